/*
 * Checks TUseVKTFile::DecodeRecord, which turns one raw frame into one text per condition, each
 * condition picking a byte range and a code type. Each data row builds its conditions from TCond
 * triples and compares the whole list of texts, so the results follow the order of the conditions.
 */
#include "data/itemvkkt.h"
#include "data/usevktfile.h"
#include "projects/itemcondition.h"

#include <QTest>

namespace {
// One condition as start byte, stop byte and code type. In these rows code type 1 gives
// hexadecimal pairs, 0 gives text and 2 gives an empty string. Both ends are inclusive: 2..4 gives
// three pairs.
struct TCond
{
    int Start;
    int Stop;
    int CodeType;
};
} // namespace
Q_DECLARE_METATYPE(QList<TCond>)

class TestRecordDecoder : public QObject
{
    Q_OBJECT

private slots:
    void decodesConditions_data();
    void decodesConditions();
};

void TestRecordDecoder::decodesConditions_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<TCond>>("conditions");
    QTest::addColumn<QStringList>("values");

    // Ten bytes whose values equal their positions, so each hex pair names the byte it came from.
    const QByteArray ten = QByteArray::fromHex("00010203040506070809");
    QTest::newRow("hex range") << ten << QList<TCond>{{2, 4, 1}} << QStringList{"02 03 04 "};
    QTest::newRow("stop at the last byte") << ten << QList<TCond>{{9, 9, 1}} << QStringList{"09 "};
    QTest::newRow("past the end stops the record")
        << ten << QList<TCond>{{0, 1, 1}, {0, 10, 1}, {0, 1, 1}}
        << QStringList{"00 01 ", "?????", ""};
    // Stop 0 runs to the last byte, so 8..0 gives bytes 8 and 9.
    QTest::newRow("stop 0 runs to the end") << ten << QList<TCond>{{8, 0, 1}}
                                            << QStringList{"08 09 "};
    QTest::newRow("text in the narrow code page")
        << QByteArray("ST,GS,\xB9kg", 9) << QList<TCond>{{6, 0, 0}}
        << QStringList{QStringLiteral("ąkg")};
    QTest::newRow("zero and control bytes kept as characters")
        << QByteArray("A\0\r\n", 4) << QList<TCond>{{0, 0, 0}}
        << QStringList{QString::fromLatin1("A\0\r\n", 4)};
    QTest::newRow("other code type is empty") << ten << QList<TCond>{{0, 1, 2}}
                                              << QStringList{""};
    // Start 5 after stop 3 gives an empty text, but unlike a range past the end it does not stop
    // the record: the next condition still decodes all ten bytes.
    QTest::newRow("start after stop gives nothing") << ten << QList<TCond>{{5, 3, 1}, {0, 0, 1}}
                                                    << QStringList{"", "00 01 02 03 04 05 06 07 08 09 "};
    QTest::newRow("empty frame: stop 0 gives nothing") << QByteArray() << QList<TCond>{{0, 0, 0}}
                                                       << QStringList{""};
}

void TestRecordDecoder::decodesConditions()
{
    QFETCH(QByteArray, frame);
    QFETCH(QList<TCond>, conditions);
    QFETCH(QStringList, values);
    // DecodeRecord takes the conditions as a list of owned pointers, so each triple becomes a heap
    // TItemCondition.
    std::vector<std::unique_ptr<TItemCondition>> list;
    for (const TCond &c : conditions) {
        auto condition = std::make_unique<TItemCondition>();
        condition->StartByte = c.Start;
        condition->StopByte = c.Stop;
        condition->CodeType = c.CodeType;
        list.push_back(std::move(condition));
    }
    QCOMPARE(TUseVKTFile::DecodeRecord(frame, list), values);
}

QTEST_GUILESS_MAIN(TestRecordDecoder)
#include "tst_recorddecoder.moc"
