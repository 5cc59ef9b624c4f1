/*
 * Checks the reader of recorder data files and the decoding built on it, using hand-written
 * records saved to temporary folders. Each test writes bytes, reads them back through
 * TUseVKTFile::ReadFile or ReadFrames into a TRecordList, then compares the resulting record
 * fields, kept file bytes and list positions. Other tests feed ready frames and project conditions
 * to DecodeRecord and TManagerDataVKT::DecodePart, and check that DecodePart's shared-text
 * shortcut gives the same strings as decoding each frame alone. The last test checks which files
 * of a folder count as data files, and in what order.
 */
#include "data/managerdatavkt.h"
#include "data/usevktfile.h"
#include "projects/itemcondition.h"
#include "projects/itemproject.h"

#include <algorithm>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Records written out by hand from the file layout; payloads are masked with 0x5A.
namespace {
// Kind 2, number 5, 2024-05-19 07:08:09, payload 41 42 43.
const char kKind2[] = "000000 02 00000000 05000000 E807 05 13 07 08 09 0300 1B1819 FFFFFFFF";
// Kind 3 mass record, number 7, 2024-05-19 10:00:00, mass 1234, state 1.
const char kMass7[] =
    "AAAAAA 03 00000000 07000000 00000000 E807 05 13 0A 00 00 01 0500 885E5A5A5B 00000000";
// Kind 3 frame record, number 7, 10:00:01, flag 0, payload "OK".
const char kFrame7[] = "AAAAAA 03 00000000 07000000 00000000 E807 05 13 0A 00 01 00 0200 1511 00000000";
// Kind 3 frame record, number 9, flag 0, payload 30 31.
const char kFrame9[] = "AAAAAA 03 00000000 09000000 00000000 E807 05 13 0B 00 00 00 0200 6A6B 00000000";
// Kind 3, flag 1, payload of 3 bytes "ABC": not a mass record.
const char kFlag1Abc[] =
    "AAAAAA 03 00000000 0A000000 00000000 E807 05 13 0C 00 00 01 0300 1B1819 00000000";
// Kind 3 mass record, number 11, mass -5, state 2.
const char kMassNegative[] =
    "AAAAAA 03 00000000 0B000000 00000000 E807 05 13 0C 00 00 01 0500 A1A5A5A558 00000000";
// Kind 2 record with month 13.
const char kBadDate[] = "000000 02 00000000 06000000 E807 0D 13 07 08 09 0100 1B FFFFFFFF";
// Kind 4 record laid out as the kind-2 record before it, payload "Z".
const char kKind4[] = "000000 04 00000000 08000000 E807 05 13 07 08 09 0100 00 FFFFFFFF";

// Joins several hex records into one file image; spaces inside each string are skipped by
// QByteArray::fromHex, so fields can be written apart.
QByteArray bytes(std::initializer_list<const char *> parts)
{
    QByteArray all;
    for (const char *p : parts)
        all += QByteArray::fromHex(p);
    return all;
}

// Returns an empty path when the file cannot be opened or is written short, which tests that check
// the result turn into a failure.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QString();
    return path;
}

// Every record in this file carries the date 2024-05-19, so only the time of day varies between
// expectations.
QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2024, 5, 19), QTime(h, m, s));
}
} // namespace

class TestUseVktFile : public QObject
{
    Q_OBJECT

private slots:
    void readsAKind2Record();
    void readsLayouts_data();
    void readsLayouts();
    void mergesIntoARecordAlreadyInTheList();
    void readsAFileLargerThanItsReadBlock();
    void hasMassRecords_data();
    void hasMassRecords();
    void impossibleDateNamesTheFileAndKeepsWhatWasRead();
    void missingFileIsNothing();
    void unreadableFileIsNamed();
    void readingLeavesTheFileAlone();
    void decodesConditions_data();
    void decodesConditions();
    void decodePartAddsInfoForWeighingRecords();
    void decodePartGivesEachRecordItsOwnTexts_data();
    void decodePartGivesEachRecordItsOwnTexts();
    void dataFilesOfAFolder();
};

// A lone kind-2 record: the payload comes back unmasked in FrameBytes, and RecordBytes keeps 24
// bytes for a 3-byte payload, which is 21 plus the payload length.
void TestUseVktFile::readsAKind2Record()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("a.vkt"), bytes({kKind2}));
    TRecordList records;
    QVERIFY(TUseVKTFile::ReadFile(path, records).Ok());
    QCOMPARE(records.size(), size_t(1));
    const TItemVKKT &r = records[0];
    QCOMPARE(r.FrameBytes, QByteArray("ABC"));
    QCOMPARE(r.RecordBytes,
             QByteArray::fromHex("00000002 00000000 05000000 E807 05 13 07 08 09 0300 414243"));
    QCOMPARE(r.RecordBytes.size(), 24);
    QCOMPARE(r.Number, 5);
    QCOMPARE(r.TimeStamp, at(7, 8, 9));
    QCOMPARE(r.RecordFlag, quint8(0));
    QCOMPARE(r.ListIndex, 0);
    QCOMPARE(r.RecordIndex, 0);
    QCOMPARE(r.FrameHex(), QStringLiteral("414243"));
}

// Each row: the file's records, then what the list holds as "number:flag:frame:mass:state:time".
void TestUseVktFile::readsLayouts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    // The mass record takes its frame from the following kind-3 record of the same number, so the
    // pair reads as a single record with flag 1.
    QTest::newRow("mass record then its frame record: one record")
        << bytes({kMass7, kFrame7})
        << QStringList{"7:1:OK:1234:1:10:00:00"};
    QTest::newRow("unmatched kind-3 frame record stands alone")
        << bytes({kMass7, kFrame9}) << QStringList{"7:1::1234:1:10:00:00", "9:0:01:0:0:11:00:00"};
    QTest::newRow("flag 1 with another length is a frame")
        << bytes({kFlag1Abc}) << QStringList{"10:1:ABC:0:0:12:00:00"};
    QTest::newRow("negative mass, state 2")
        << bytes({kMassNegative}) << QStringList{"11:1::-5:2:12:00:00"};
    // Chopping 3 bytes cuts into the trailing mass record, which is dropped without making the
    // read fail.
    QTest::newRow("file ending inside a record keeps the complete ones")
        << bytes({kKind2, kMass7}).chopped(3) << QStringList{"5:0:ABC:0:0:07:08:09"};
    QTest::newRow("file ending inside a header")
        << bytes({kKind2}) + QByteArray::fromHex("00000002 0000") << QStringList{"5:0:ABC:0:0:07:08:09"};
    QTest::newRow("file ending in the lead-in")
        << bytes({kKind2}) + QByteArray::fromHex("0000") << QStringList{"5:0:ABC:0:0:07:08:09"};
    // With no earlier record to borrow a layout from, an unknown kind stops the reading, so even
    // the valid record behind it is lost.
    QTest::newRow("unknown first kind ends the file") << bytes({kKind4, kKind2}) << QStringList{};
    // A record of an unknown kind is stepped over with the layout of the one before; it keeps
    // only its bytes, and the record after it reads as usual.
    QTest::newRow("unknown kind keeps the layout before it")
        << bytes({kKind2, kKind4, kKind2})
        << QStringList{"5:0:ABC:0:0:07:08:09", "0:0::0:0:", "5:0:ABC:0:0:07:08:09"};
    // An empty file reads as Ok with no records at all.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

// The time is the last field and contains colons itself, so "10:00:00" closes each line; an
// invalid TimeStamp gives an empty time, as in the unknown-kind row.
void TestUseVktFile::readsLayouts()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("a.vkt"), file);
    TRecordList records;
    QVERIFY(TUseVKTFile::ReadFile(path, records).Ok());
    QStringList got;
    for (const TItemVKKT &r : records)
        got << QStringLiteral("%1:%2:%3:%4:%5:%6")
                   .arg(r.Number)
                   .arg(r.RecordFlag)
                   .arg(QString::fromLatin1(r.FrameBytes))
                   .arg(double(r.MassValue))
                   .arg(r.MassState)
                   .arg(r.TimeStamp.time().toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(got, expected);
    // ListIndex must match each record's position in the list, including after merging.
    for (size_t i = 0; i < records.size(); ++i)
        QCOMPARE(records[i].ListIndex, qint32(i));

    // The frames-only reading gives the same records without their file bytes.
    TRecordList frames;
    QVERIFY(TUseVKTFile::ReadFrames(path, frames).Ok());
    QCOMPARE(frames.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        QVERIFY(frames[i].RecordBytes.isEmpty());
        QCOMPARE(frames[i].FrameBytes, records[i].FrameBytes);
        QCOMPARE(frames[i].Number, records[i].Number);
        QCOMPARE(frames[i].TimeStamp, records[i].TimeStamp);
        QCOMPARE(frames[i].RecordFlag, records[i].RecordFlag);
        QCOMPARE(frames[i].MassValue, records[i].MassValue);
        QCOMPARE(frames[i].MassState, records[i].MassState);
        QCOMPARE(frames[i].ListIndex, records[i].ListIndex);
    }
}

// The second file holds only the frame record for number 7. It joins the mass record read from the
// first file instead of adding a third entry, and the mass record's 10:00:00 time is kept rather
// than the frame's 10:00:01.
void TestUseVktFile::mergesIntoARecordAlreadyInTheList()
{
    QTemporaryDir dir;
    const QString first = writeFile(dir, QStringLiteral("a.vkt"), bytes({kMass7, kKind2}));
    const QString second = writeFile(dir, QStringLiteral("b.vkt"), bytes({kFrame7}));
    TRecordList records;
    QVERIFY(TUseVKTFile::ReadFile(first, records).Ok());
    QVERIFY(TUseVKTFile::ReadFile(second, records).Ok());
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records[0].Number, 7);
    QCOMPARE(records[0].FrameBytes, QByteArray("OK"));
    QCOMPARE(records[0].TimeStamp, at(10, 0, 0));
}

// Records of every payload length up to 3000 bytes and a 65535-byte one: several read blocks,
// records cut by their edges, each frame exactly as written.
void TestUseVktFile::readsAFileLargerThanItsReadBlock()
{
    QByteArray file;
    QList<QByteArray> frames;
    // Payload lengths 0, 7, …, 2996 give 429 frames; the two added below bring the total to 431
    // records.
    for (int n = 0; n < 3000; n += 7) {
        frames << QByteArray(n, char('a' + n % 26));
    }
    frames << QByteArray(65535, 'z') << QByteArray("end");
    for (int i = 0; i < frames.size(); ++i) {
        const QByteArray &f = frames[i];
        // Each record is built like kKind2 with the record number and payload length written as
        // two little-endian bytes; 65535 is the largest length two bytes can hold.
        QByteArray r = QByteArray::fromHex("000000 02 00000000");
        r += char(i & 0xFF);
        r += char(i >> 8);
        r += QByteArray::fromHex("0000 E807 05 13 07 08 09");
        r += char(f.size() & 0xFF);
        r += char(f.size() >> 8);
        for (const char c : f)
            r += char(c ^ 0x5A);
        r += QByteArray::fromHex("FFFFFFFF");
        file += r;
    }
    // The payloads alone add up to 642642 + 65535 bytes, so the file passes 600 KiB and spans many
    // reads.
    QVERIFY(file.size() > 600 * 1024);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("big.vkt"), file);
    TRecordList records;
    QVERIFY(TUseVKTFile::ReadFile(path, records).Ok());
    QCOMPARE(records.size(), size_t(frames.size()));
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(records[size_t(i)].Number, i);
        QCOMPARE(records[size_t(i)].FrameBytes, frames[i]);
        QCOMPARE(records[size_t(i)].RecordBytes.size(), 21 + frames[i].size());
    }
}

void TestUseVktFile::hasMassRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");
    QTest::newRow("a weighing pair") << bytes({kKind2, kMass7, kFrame7}) << true;
    QTest::newRow("flag 1 carrying a frame") << bytes({kFlag1Abc}) << true;
    QTest::newRow("frames only") << bytes({kKind2, kFrame9, kKind2}) << false;
    // Removing one byte spoils the mass record, so the only complete record left is the kind-2
    // one.
    QTest::newRow("mass record cut short") << bytes({kKind2, kMass7}).chopped(1) << false;
    // Reading stops at the impossible date, so the mass record behind it is never reached.
    QTest::newRow("mass record behind an impossible date") << bytes({kBadDate, kMass7}) << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

// Whether reading the file gives a record flagged 1, the "Info" column's condition.
void TestUseVktFile::hasMassRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("a.vkt"), file);
    // HasMassRecords must agree with a full read. The read's result is ignored because the
    // bad-date row fails yet still yields the records read before the fault.
    QCOMPARE(TUseVKTFile::HasMassRecords(path), expected);
    TRecordList records;
    (void)TUseVKTFile::ReadFile(path, records);
    QCOMPARE(std::any_of(records.begin(), records.end(),
                         [](const TItemVKKT &r) { return r.RecordFlag == 1; }),
             expected);
    // A missing file counts as having no mass records.
    QVERIFY(!TUseVKTFile::HasMassRecords(dir.filePath(QStringLiteral("none.vkt"))));
}

// The message must name the file. The record before the bad one is kept, and the one after it is
// not read.
void TestUseVktFile::impossibleDateNamesTheFileAndKeepsWhatWasRead()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("bad.vkt"), bytes({kKind2, kBadDate, kKind2}));
    TRecordList records;
    const TResult result = TUseVKTFile::ReadFile(path, records);
    QVERIFY(!result.Ok());
    QVERIFY2(result.Message().contains(path), qPrintable(result.Message()));
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].Number, 5);
}

// A file that does not exist is not an error; it simply adds no records.
void TestUseVktFile::missingFileIsNothing()
{
    QTemporaryDir dir;
    TRecordList records;
    QVERIFY(TUseVKTFile::ReadFile(dir.filePath(QStringLiteral("none.vkt")), records).Ok());
    QVERIFY(records.empty());
}

void TestUseVktFile::unreadableFileIsNamed()
{
    // A folder where a file is expected cannot be read as one.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("folder.vkt"));
    QVERIFY(QDir().mkdir(path));
    TRecordList records;
    const TResult result = TUseVKTFile::ReadFile(path, records);
    QVERIFY(!result.Ok());
    QVERIFY(result.Message().contains(path));
}

// Both the contents and the modification time are checked, so a reader that opened the file for
// writing or rewrote it would be caught.
void TestUseVktFile::readingLeavesTheFileAlone()
{
    QTemporaryDir dir;
    const QByteArray content = bytes({kMass7, kFrame7, kKind2});
    const QString path = writeFile(dir, QStringLiteral("a.vkt"), content);
    const QDateTime modified = QFileInfo(path).lastModified();
    TRecordList records;
    QVERIFY(TUseVKTFile::ReadFile(path, records).Ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

namespace {
// One condition row: the byte range and the code type that select how the bytes are shown.
struct TCond
{
    int Start;
    int Stop;
    int CodeType;
};

// Builds owned conditions named C0, C1, … in order, as the project keeps them.
std::vector<std::unique_ptr<TItemCondition>> conditionsOf(const QList<TCond> &list)
{
    std::vector<std::unique_ptr<TItemCondition>> conditions;
    for (const TCond &c : list) {
        auto condition = std::make_unique<TItemCondition>();
        condition->Name = QStringLiteral("C%1").arg(conditions.size());
        condition->StartByte = c.Start;
        condition->StopByte = c.Stop;
        condition->CodeType = c.CodeType;
        conditions.push_back(std::move(condition));
    }
    return conditions;
}
} // namespace
// Needed so that QList<TCond> can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<TCond>)

void TestUseVktFile::decodesConditions_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<TCond>>("conditions");
    QTest::addColumn<QStringList>("values");

    const QByteArray ten = QByteArray::fromHex("00010203040506070809");
    // Code type 1 shows each byte as two hex digits followed by a space; the range 2..4 includes
    // both ends.
    QTest::newRow("hex range") << ten << QList<TCond>{{2, 4, 1}} << QStringList{"02 03 04 "};
    QTest::newRow("stop at the last byte") << ten << QList<TCond>{{9, 9, 1}} << QStringList{"09 "};
    QTest::newRow("past the end stops the record")
        << ten << QList<TCond>{{0, 1, 1}, {0, 10, 1}, {0, 1, 1}}
        << QStringList{"00 01 ", "?????", ""};
    QTest::newRow("stop 0 runs to the end") << ten << QList<TCond>{{8, 0, 1}}
                                            << QStringList{"08 09 "};
    // Code type 0 decodes bytes through a single-byte code page, so 0xB9 becomes a Polish letter
    // rather than its Latin-1 character.
    QTest::newRow("text in the narrow code page")
        << QByteArray("ST,GS,\xB9kg", 9) << QList<TCond>{{6, 0, 0}}
        << QStringList{QStringLiteral("ąkg")};
    QTest::newRow("zero and control bytes kept as characters")
        << QByteArray("A\0\r\n", 4) << QList<TCond>{{0, 0, 0}}
        << QStringList{QString::fromLatin1("A\0\r\n", 4)};
    // Code types other than 0 and 1 give an empty text but do not stop the conditions that follow.
    QTest::newRow("other code type is empty") << ten << QList<TCond>{{0, 1, 2}}
                                              << QStringList{""};
    QTest::newRow("start after stop is empty, the next decodes")
        << ten << QList<TCond>{{5, 3, 1}, {7, 0, 1}} << QStringList{"", "07 08 09 "};
    // On an empty frame a "to the end" range is empty, while a range naming byte 1 lies past the
    // end.
    QTest::newRow("empty frame") << QByteArray() << QList<TCond>{{0, 0, 0}, {0, 1, 0}}
                                 << QStringList{"", "?????"};
}

void TestUseVktFile::decodesConditions()
{
    QFETCH(QByteArray, frame);
    QFETCH(QList<TCond>, conditions);
    QFETCH(QStringList, values);
    const auto list = conditionsOf(conditions);
    // Decoding must not write the worked-out end back into the conditions, for example turning a
    // stop of 0 into the frame's last index.
    QCOMPARE(TUseVKTFile::DecodeRecord(frame, list), values);
    // The project's conditions are not touched by decoding.
    for (size_t i = 0; i < list.size(); ++i)
        QCOMPARE(list[i]->StopByte, conditions.at(qsizetype(i)).Stop);
}

// MassState 7 has no name and gives an empty Info text. The record with flag 0 gets only its
// condition values, with no Info column.
void TestUseVktFile::decodePartAddsInfoForWeighingRecords()
{
    TItemProject project;
    TRecordList records(4);
    for (int i = 0; i < 4; ++i) {
        records[size_t(i)].FrameBytes = "12.5";
        records[size_t(i)].MassState = quint8(i);
        records[size_t(i)].RecordFlag = i == 3 ? 0 : 1;
    }
    records[2].MassState = 7;
    // With no conditions DecodePart adds nothing and returns false, leaving Values empty.
    QVERIFY(!TManagerDataVKT::DecodePart(project, records)); // no conditions: no "Info"
    QVERIFY(records[0].Values.isEmpty());

    project.Conditions = conditionsOf({{0, 0, 0}});
    QVERIFY(TManagerDataVKT::DecodePart(project, records));
    QCOMPARE(records[0].Values, QStringList({"12.5", "Normal"}));
    QCOMPARE(records[1].Values, QStringList({"12.5", "Stab"}));
    QCOMPARE(records[2].Values, QStringList({"12.5", ""}));
    QCOMPARE(records[3].Values, QStringList({"12.5"}));

    TRecordList plain(1);
    // A default record is not a weighing record, so no Info column is added and DecodePart returns
    // false.
    QVERIFY(!TManagerDataVKT::DecodePart(project, plain));
    QCOMPARE(TManagerDataVKT::InfoText(2), QStringLiteral("Max"));
}

// A part is decoded record after record, a record sharing the texts of the one before it where
// their bytes agree: every record must read as if decoded alone.
void TestUseVktFile::decodePartGivesEachRecordItsOwnTexts_data()
{
    QTest::addColumn<QList<QByteArray>>("frames");
    // Rows pair neighbours that share leading bytes but differ in length or tail, so any text
    // wrongly reused from the previous record would show.
    QTest::newRow("alike frames") << QList<QByteArray>{"ST,GS,12.5kg", "ST,GS,12.5kg", "ST,GS,12.6kg"};
    QTest::newRow("a short frame between long ones")
        << QList<QByteArray>{"ST,GS,12.5kg", "ST", "ST,GS,12.5kg", "ST,G"};
    // "to the end" ranges change with the length even where the first bytes agree.
    QTest::newRow("growing frames") << QList<QByteArray>{"ST,GS", "ST,GS,1", "ST,GS,12", "ST,GS,12"};
    QTest::newRow("empty frames") << QList<QByteArray>{"", "ST,GS,12.5kg", "", ""};
}

void TestUseVktFile::decodePartGivesEachRecordItsOwnTexts()
{
    QFETCH(QList<QByteArray>, frames);
    TItemProject project;
    // State 0-1, a range past the short frames that stops decoding, an empty range, the tail in
    // hexadecimal, the state again after the stop.
    project.Conditions = conditionsOf({{0, 1, 0}, {3, 6, 0}, {5, 4, 0}, {6, 0, 1}, {0, 1, 0}});
    // No record is flagged 1, so DecodePart's return value does not matter here; only the Values
    // it fills are compared.
    TRecordList records(size_t(frames.size()));
    for (qsizetype i = 0; i < frames.size(); ++i)
        records[size_t(i)].FrameBytes = frames[i];
    TManagerDataVKT::DecodePart(project, records);
    for (qsizetype i = 0; i < frames.size(); ++i)
        QCOMPARE(records[size_t(i)].Values,
                 TUseVKTFile::DecodeRecord(frames[i], project.Conditions));
}

// Data files are matched by extension regardless of case and sorted without regard to case; a
// folder named like a data file is skipped.
void TestUseVktFile::dataFilesOfAFolder()
{
    QTemporaryDir dir;
    for (const char *name : {"b.vkt", "A.VKT", "c.vkt", "x.wag", "notes.txt"})
        QVERIFY(!writeFile(dir, QString::fromLatin1(name), "x").isEmpty());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.vkt")));
    QStringList names;
    for (const QString &p : TManagerDataVKT::DataFilesOf(dir.path()))
        names << QFileInfo(p).fileName();
    // Once .vkt files exist, the .wag file is left out.
    QCOMPARE(names, QStringList({"A.VKT", "b.vkt", "c.vkt"}));

    QTemporaryDir wag;
    QVERIFY(!writeFile(wag, QStringLiteral("2.wag"), "x").isEmpty());
    QVERIFY(!writeFile(wag, QStringLiteral("1.wag"), "x").isEmpty());
    names.clear();
    // A folder with only .wag files lists those instead, in name order.
    for (const QString &p : TManagerDataVKT::DataFilesOf(wag.path()))
        names << QFileInfo(p).fileName();
    QCOMPARE(names, QStringList({"1.wag", "2.wag"}));

    QTemporaryDir empty;
    QVERIFY(TManagerDataVKT::DataFilesOf(empty.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestUseVktFile)
#include "tst_usevktfile.moc"
