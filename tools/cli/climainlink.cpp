/*
 * Owns one main-port link built from the device settings manager's configuration and info. Read
 * connects it and waits; Write lets the caller queue a write and then waits. Both waits go through
 * WaitForPass, a local event loop ended by the first of an owner notification, a link error or the
 * deadline. When verbose, the destructor prints the link's frame counters.
 */
#include "climainlink.h"

#include "config/confwrite.h"
#include "config/managerdevsettings.h"
#include "link/vkkttrans.h"
#include "ui/formresources.h"

#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

TCliMainLink::TCliMainLink(int timeoutSeconds, bool verbose)
    : FTimeoutSeconds(timeoutSeconds), FVerbose(verbose)
{
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    FLink = std::make_unique<TVkktTrans>(m.Conf(), m.Info());
}

TCliMainLink::~TCliMainLink()
{
    if (FVerbose)
        QTextStream(stderr) << "main port: " << FLink->CountersText() << "\n";
}

bool TCliMainLink::WaitForPass(QString *error)
{
    enum { TimedOut, Pass, Lost, Failed };
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(TimedOut); });
    QObject::connect(FLink.get(), &TVkktTrans::OwnerNotify, &loop,
                     [this, &loop] { loop.exit(FLink->Online() ? Pass : Lost); });
    QObject::connect(FLink.get(), &TVkktTrans::LinkError, &loop, [this, &loop](const QString &t) {
        FLinkError = t;
        loop.exit(Failed);
    });
    // The options limit the time-out to a day, so the product of 86400 and 1000, which is
    // 86,400,000, fits the int.
    deadline.start(FTimeoutSeconds * 1000);
    switch (loop.exec()) {
    case Pass:
        return true;
    case Lost:
        *error = TFormResources::Text("strtxtFormDeviceConfig_001");
        if (error->isEmpty())
            *error = QStringLiteral("Lost connection with device");
        return false;
    case Failed:
        *error = QStringLiteral("connection failed: %1").arg(FLinkError);
        return false;
    default:
        *error = QStringLiteral("the recorder did not answer within %1 s").arg(FTimeoutSeconds);
        return false;
    }
}

bool TCliMainLink::Read(QString *error)
{
    if (!FLink->Connect(false)) {
        *error = QStringLiteral("cannot open the link to the recorder");
        return false;
    }
    return WaitForPass(error);
}

bool TCliMainLink::Write(const std::function<bool(TVkktTrans &, QString *)> &queue,
                         QString *error)
{
    bool failed = false;
    // The watch is connected before queue() runs, so a failure reported during the queue or the
    // wait is caught.
    const QMetaObject::Connection watch =
        QObject::connect(FLink.get(), &TVkktTrans::WriteFailed, [&failed] { failed = true; });
    // When queue() refuses, there is no wait and its own message is kept.
    const bool passed = queue(*FLink, error) && WaitForPass(error);
    // The lambda holds a reference to a local, so the connection must not outlive this call.
    QObject::disconnect(watch);
    if (!passed)
        return false;
    // A failed write is reported only after the re-read has passed; a failed wait keeps its own
    // message.
    if (failed) {
        *error = TConfWrite::FailedText();
        return false;
    }
    return true;
}
