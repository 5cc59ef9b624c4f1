#include "data/itemvkkt.h"
#include "data/usevktfile.h"
#include "projects/itemcondition.h"

#include <QTest>

namespace {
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
    void copyHasItsOwnConditions();
};

void TestRecordDecoder::decodesConditions_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<TCond>>("conditions");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("stops");

    const QByteArray ten = QByteArray::fromHex("00010203040506070809");
    QTest::newRow("hex range") << ten << QList<TCond>{{2, 4, 1}} << QStringList{"02 03 04 "}
                               << QList<int>{4};
    QTest::newRow("stop at the last byte") << ten << QList<TCond>{{9, 9, 1}} << QStringList{"09 "}
                                           << QList<int>{9};
    QTest::newRow("past the end stops the record")
        << ten << QList<TCond>{{0, 1, 1}, {0, 10, 1}, {0, 1, 1}}
        << QStringList{"00 01 ", "?????", "old"} << QList<int>{1, 10, 1};
    QTest::newRow("stop 0 runs to the end and is kept")
        << ten << QList<TCond>{{8, 0, 1}} << QStringList{"08 09 "} << QList<int>{9};
    QTest::newRow("text in the narrow code page")
        << QByteArray("ST,GS,\xB9kg", 9) << QList<TCond>{{6, 0, 0}} << QStringList{QStringLiteral("ąkg")}
        << QList<int>{8};
    QTest::newRow("other code type leaves the value") << ten << QList<TCond>{{0, 1, 2}}
                                                      << QStringList{"old"} << QList<int>{1};
    QTest::newRow("start after stop gives nothing") << ten << QList<TCond>{{5, 3, 1}}
                                                    << QStringList{""} << QList<int>{3};
}

void TestRecordDecoder::decodesConditions()
{
    QFETCH(QByteArray, frame);
    QFETCH(QList<TCond>, conditions);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, stops);
    TItemVKKT record;
    record.FrameBytes = frame;
    for (const TCond &c : conditions) {
        auto condition = std::make_unique<TItemCondition>();
        condition->StartByte = c.Start;
        condition->StopByte = c.Stop;
        condition->CodeType = c.CodeType;
        condition->Value = QStringLiteral("old");
        record.Conditions.push_back(std::move(condition));
    }
    TUseVKTFile::DecodeRecord(record);
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(record.Conditions[size_t(i)]->Value, values.at(i));
        QCOMPARE(record.Conditions[size_t(i)]->StopByte, stops.at(i));
    }
}

void TestRecordDecoder::copyHasItsOwnConditions()
{
    TItemVKKT record;
    record.Number = 7;
    record.FrameBytes = "AB";
    record.Conditions.push_back(std::make_unique<TItemCondition>());
    record.Conditions.back()->Name = QStringLiteral("Mass");
    TItemVKKT copy;
    copy.Assign(record);
    QCOMPARE(copy.Number, 7);
    QCOMPARE(copy.Conditions.size(), size_t(1));
    QVERIFY(copy.Conditions[0].get() != record.Conditions[0].get());
    QCOMPARE(copy.Conditions[0]->Name, QStringLiteral("Mass"));
}

QTEST_GUILESS_MAIN(TestRecordDecoder)
#include "tst_recorddecoder.moc"
