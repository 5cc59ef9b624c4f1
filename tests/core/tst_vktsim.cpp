/*
 * Runs the simulator program at VKT_SIM_PATH as a separate process and checks what it produces
 * from outside. The help text must name every option, and the sample files it writes must have the
 * expected byte layout. Started through TSimProcess from a saved device settings file, it must
 * answer a configuration read over TCP with the matching reply. Asked for a firmware version it
 * has no layout for, it must still report READY. Each test starts its own simulator, so the tests
 * do not depend on one another.
 */
#include "config/managerdevsettings.h"
#include "data/vktfileformat.h"
#include "link/framecodec.h"
#include "simprocess.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

class TestVktSim : public QObject
{
    Q_OBJECT

private slots:
    void helpDocumentsEveryOption();
    void writesSampleDataFiles();
    void startsFromADeviceSettingsFile();
    void servesAFirmwareWithoutLayout();
};

void TestVktSim::helpDocumentsEveryOption()
{
    QProcess p;
    p.start(QStringLiteral(VKT_SIM_PATH), {QStringLiteral("--help")});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    // Each option must appear word for word in the help output; QVERIFY2 prints the missing option
    // as the failure message.
    for (const char *o : {"--tcp", "--pty", "--firmware", "--config", "--serial-number", "--records",
                          "--start", "--interval", "--long-frame", "--bad-length", "--bad-date",
                          "--chunk", "--corrupt-every", "--delay", "--late-reply", "--late-by",
                          "--late-count",
                          "--silent-after", "--drop-after", "--reject-writes", "--short-bootloader",
                          "--trace", "--write-files", "--file-records"})
        QVERIFY2(help.contains(QLatin1String(o)), o);
}

void TestVktSim::writesSampleDataFiles()
{
    QTemporaryDir dir;
    QProcess p;
    // Two records per file: the frame file then holds two frame records, and the weighing file
    // holds a mass record followed by the frame of the same number.
    p.start(QStringLiteral(VKT_SIM_PATH), {QStringLiteral("--write-files"), dir.path(),
                                           QStringLiteral("--file-records"), QStringLiteral("2")});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);

    QFile frames(dir.filePath(QStringLiteral("00000001.vkt")));
    QVERIFY(frames.open(QIODevice::ReadOnly));
    const QByteArray f = frames.readAll();
    // The payload length is little-endian in bytes 19 and 20. It follows the 8-byte header, the
    // 4-byte number and the 7-byte time stamp, so the payload itself starts at offset 21.
    const int l = quint8(f.at(19)) | (quint8(f.at(20)) << 8);
    QCOMPARE(quint8(f.at(3)), VktFile::KindFrame);
    QCOMPARE(quint8(f.at(8)), quint8(1)); // record number 1
    // Both frame records carry a payload of the same length, so the file is exactly twice the size
    // of one record.
    QCOMPARE(f.size(), 2 * (21 + l + VktFile::TrailerSize));
    QByteArray payload = f.mid(21, l);
    // The payload is stored XOR-masked, so XOR with the same mask restores the text.
    for (char &c : payload)
        c = char(quint8(c) ^ VktFile::PayloadMask);
    QCOMPARE(payload, QByteArray("US,GS,0001.000 kg\r\n"));

    QFile weighing(dir.filePath(QStringLiteral("00000002.vkt")));
    QVERIFY(weighing.open(QIODevice::ReadOnly));
    const QByteArray w = weighing.readAll();
    // A mass record (flag 1, 31 bytes and the trailer), then the frame of the same number.
    QCOMPARE(quint8(w.at(3)), VktFile::KindWeighing);
    QCOMPARE(quint8(w.at(23)), VktFile::FlagMass);
    // Offset of the second record in the weighing file: one mass record plus its trailer.
    const qsizetype second = VktFile::MassRecordSize + VktFile::TrailerSize;
    QCOMPARE(quint8(w.at(second + 3)), VktFile::KindWeighing);
    QCOMPARE(quint8(w.at(second + 23)), quint8(0));
    // Byte 8 is the low byte of the record number, so the frame has the same number as the mass
    // record before it.
    QCOMPARE(w.at(second + 8), w.at(8));
    // The first mass byte at offset 26, once unmasked, must equal the low byte of 1000, which is
    // 232.
    QCOMPARE(quint8(w.at(26)) ^ VktFile::PayloadMask, 1000 & 0xFF);
}

void TestVktSim::startsFromADeviceSettingsFile()
{
    QTemporaryDir dir;
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    // Defaults are restored first, so the saved file differs from a default one only in the baud
    // rate id.
    m.ResetDefaults();
    m.Conf().SetIdBaudRate(9); // 19200
    const QString file = dir.filePath(QStringLiteral("fast.cvkt"));
    QVERIFY(m.SaveToFile(file));
    // The singleton is released once the file is written, so these settings do not carry over into
    // later tests.
    TManagerDevSettings::ReleaseInstance();

    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--config"), file,
                                         QStringLiteral("--firmware"), QStringLiteral("20")}));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), sim.Port());
    QVERIFY(socket.waitForConnected(3000));
    socket.write(TFrameCodec::ReadConfigurationRequest());
    QByteArray reply;
    // Reads until 25 bytes have arrived, or until 3 s pass with no new data. A short reply then
    // fails the size check that follows.
    while (reply.size() < 25 && socket.waitForReadyRead(3000))
        reply += socket.readAll();
    QCOMPARE(reply.size(), 25); // the version-20 layout
    QVERIFY(TFrameCodec::HasValidChecksum(reply));
    // The four bytes from offset 3 must match what the saved settings file should produce.
    QCOMPARE(reply.mid(3, 4), QByteArray("\x00\x4B\x00\x00", 4));
}

// A firmware version the program has no layout for is served too, with the newest image, so
// that the program's answer to such a recorder can be seen.
void TestVktSim::servesAFirmwareWithoutLayout()
{
    QProcess p;
    p.start(QStringLiteral(VKT_SIM_PATH), {QStringLiteral("--tcp"), QStringLiteral("0"),
                                           QStringLiteral("--firmware"), QStringLiteral("99")});
    QVERIFY(p.waitForStarted(5000));
    QByteArray out;
    // The macro re-evaluates its expression until it holds or 5 s pass. Each try appends the newly
    // read output, so READY still matches when it arrives split across reads.
    QTRY_VERIFY_WITH_TIMEOUT((out += p.readAllStandardOutput()).contains("READY"), 5000);
    // The simulator keeps serving once it is ready, so the test kills it and waits for it to exit.
    p.kill();
    p.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestVktSim)
#include "tst_vktsim.moc"
