/*
 * Maps each write kind to its queued transfer on the link and reports success, or a translated
 * failure text. A configuration write that the link declines queues a configuration read instead
 * of a write.
 */
#include "confwrite.h"

#include "link/vkkttrans.h"

TResult TConfWrite::Queue(TVkktTrans &link, TConfParameters::TWrite write)
{
    using TWrite = TConfParameters::TWrite;
    switch (write) {
    case TWrite::Configuration:
        // A false result means nothing was queued, so the read below is the only thing that
        // reaches the link.
        if (link.QueueConfigurationWrite())
            return TResult::Success();
        link.QueueRead(TVkktTrans::TypeConfiguration);
        return TResult::Failure(QCoreApplication::translate(
            "TConfigurationWrite", "This recorder's firmware version cannot be configured by this "
                                   "program. Nothing was sent."));
    case TWrite::Network:
        link.QueueNetworkWrite();
        return TResult::Success();
    case TWrite::FileNumber:
        link.QueueFileNumberWrite();
        return TResult::Success();
    case TWrite::SetClock:
        link.QueueSetClock();
        return TResult::Success();
    // None, like any value that matches no case, falls through to the unknown-node error.
    case TWrite::None:
        break;
    }
    return TResult::Failure(TConfParameters::ErrorText(TConfParameters::TError::UnknownNode, {}));
}

QString TConfWrite::FailedText()
{
    return tr("An error occurred while writing the settings! Try writing them again.");
}
