/*
 * Checks TConfParameters, the editing layer that maps numbered tree nodes onto TVKTConf fields.
 * Store parses text for a node and reports an error plus which write the change needs; EditText
 * shows the current value. List nodes accept an entry's name in any of the shipped languages, or
 * its id. Refused input must leave the configuration frame, the network frame and the shown text
 * unchanged. The whole test case runs under a Polish default locale, so decimals are shown with a
 * comma.
 */
#include "config/confimage.h"
#include "config/confparameters.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QTest>

using P = TConfParameters;
// Registered so the enums can serve as QTest data columns.
Q_DECLARE_METATYPE(P::TError)
Q_DECLARE_METATYPE(P::TWrite)

class TestConfParameters : public QObject
{
    Q_OBJECT

private slots:
    // Polish uses a decimal comma, which gives the shown texts "3,5" and "0,500" in store_data.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    // Restores the C locale for whatever runs after this test case.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void store_data();
    void store();
    void refusedInputChangesNothing_data();
    void refusedInputChangesNothing();
    void everyTreeNodeHasAnEditorAndAWrite();
    void secondEndCharNeedsTheFirst();
    void maskFromTicks();
    void storedValueReachesTheImage();
    void listEntryByNameInAnyLanguageOrById_data();
    void listEntryByNameInAnyLanguageOrById();
    void languageSwitchKeepsTheSelectedEntry();
};

// Names are matched first, in any language and ignoring surrounding spaces. Only when no name
// matches is the text taken as an id. So "9600" on node 300 is a rate name (entry 7), "5" names no
// rate and becomes id 5, and "1" on node 309 becomes id 1.
void TestConfParameters::listEntryByNameInAnyLanguageOrById_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry"); // -1: refused
    QTest::newRow("Polish") << 309 << "1. tryb pracy - rejestracja ciągła" << 0;
    QTest::newRow("English") << 309 << "2nd working mode - recording on request/demand" << 1;
    QTest::newRow("German") << 309 << " 1. Betriebsart - kontinuierliche Aufzeichnung" << 0;
    QTest::newRow("Dutch") << 309 << "2e werkmodus - registratie op aanvraag" << 1;
    QTest::newRow("an id where no name matches") << 309 << "1" << 1;
    QTest::newRow("9600 is the rate, not an id") << 300 << "9600" << 7;
    QTest::newRow("5 is no rate: the id of 2400") << 300 << "5" << 5;
    QTest::newRow("neither name nor id") << 300 << "9601" << -1;
    // Node 303 is the timeout, which has no value list, so lookup refuses it.
    QTest::newRow("not a list") << 303 << "1" << -1;
}

void TestConfParameters::listEntryByNameInAnyLanguageOrById()
{
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(int, entry);
    TVKTConf conf;
    QCOMPARE(P::FindEntryId(conf, node, text), entry);
    // Refused texts stop after the lookup; the remaining rows also store the entry and read it
    // back.
    if (entry < 0)
        return;
    QCOMPARE(P::Store(conf, node, text).Error, P::TError::None);
    QCOMPARE(P::SelectedEntryId(conf, node), entry);
}

// Switching language changes only the shown name; the selected id and the encoded frame stay the
// same.
void TestConfParameters::languageSwitchKeepsTheSelectedEntry()
{
    TVKTConf conf;
    QCOMPARE(P::StoreEntry(conf, 309, 1).Error, P::TError::None);
    QByteArray before;
    QVERIFY(TConfImage::BuildConfigurationWrite(conf, 107, before));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/vkt_de.qm")));
    QCoreApplication::installTranslator(&german);
    // The lists are refilled while the German translator is installed. The names stay German after
    // the translator is removed, as EditText shows below.
    conf.FillValueLists();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(P::SelectedEntryId(conf, 309), 1);
    QCOMPARE(P::EditText(conf, 309), QStringLiteral("2. Betriebsart - Aufzeichnung auf Anforderung"));
    QByteArray after;
    QVERIFY(TConfImage::BuildConfigurationWrite(conf, 107, after));
    QCOMPARE(after, before);
    // Node 309 has no entry 7, so StoreEntry refuses it instead of changing the selection.
    QCOMPARE(P::StoreEntry(conf, 309, 7).Error, P::TError::NoSuchEntry);
}

// The shown column shows how input is normalized: "A" becomes "0A", "02, 3" becomes "02,03", "1,5"
// for stop bits ends on "2", and extra address parts are dropped.
void TestConfParameters::store_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<P::TWrite>("write");
    QTest::addColumn<QString>("shown"); // EditText afterwards
    const auto cfg = P::TWrite::Configuration;
    QTest::newRow("300 baud by name") << 300 << "115200" << cfg << "115200";
    QTest::newRow("301 \"1,5\" ends on \"2\"") << 301 << "1,5" << cfg << "2";
    QTest::newRow("340 devb stop bits") << 340 << " 0,5 " << cfg << "0,5";
    QTest::newRow("319 break") << 319 << "120" << cfg << "120";
    QTest::newRow("303 timeout") << 303 << "65535" << cfg << "65535";
    QTest::newRow("304 hex byte 0d") << 304 << "0d" << cfg << "0D";
    QTest::newRow("304 one digit") << 304 << "A" << cfg << "0A";
    QTest::newRow("320 five bytes") << 320 << "31,32,33,0D,0A" << cfg << "31,32,33,0D,0A";
    QTest::newRow("320 empty clears") << 320 << "" << cfg << "";
    QTest::newRow("325 five bytes") << 325 << "02, 3" << cfg << "02,03";
    QTest::newRow("333 3.5 stores 35") << 333 << "3.5" << cfg << "3,5";
    QTest::newRow("333 comma") << 333 << "0,7" << cfg << "0,7";
    QTest::newRow("329 multiplier") << 329 << "2" << cfg << "2";
    QTest::newRow("329 fraction") << 329 << "0,5" << cfg << "0,500";
    QTest::newRow("332 negative") << 332 << "-20" << cfg << "-20";
    QTest::newRow("334 frames") << 334 << "255" << cfg << "255";
    QTest::newRow("312 mask codes")
        << 312 << "[ReData, strsave, DelUSBTab]" << cfg << "ReData, StrSave, DelUSBTab";
    QTest::newRow("331 options") << 331 << "FirstStable,AllStable" << cfg
                                 << "FirstStable, AllStable";
    QTest::newRow("316 none") << 316 << "" << cfg << "";
    QTest::newRow("342 address") << 342 << " 10.0.0.1 " << P::TWrite::Network << "10.0.0.1";
    QTest::newRow("343 five parts")
        << 343 << "255.255.0.0.9" << P::TWrite::Network << "255.255.0.0";
    QTest::newRow("349 port") << 349 << "4001" << P::TWrite::Network << "4001";
    QTest::newRow("311 file number") << 311 << "305419896" << P::TWrite::FileNumber << "305419896";
    // 4294967297 is 2^32 + 1; only the low 32 bits are kept, which leaves 1.
    QTest::newRow("311 low 32 bits") << 311 << "4294967297" << P::TWrite::FileNumber << "1";
    QTest::newRow("310 clock") << 310 << "" << P::TWrite::SetClock << "";
}

void TestConfParameters::store()
{
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(P::TWrite, write);
    QFETCH(QString, shown);
    TVKTConf conf;
    conf.SetBfforCount(2);
    const P::TResult result = P::Store(conf, node, text);
    QCOMPARE(result.Error, P::TError::None);
    QCOMPARE(result.Write, write);
    QCOMPARE(P::WriteOf(node), write);
    QCOMPARE(P::EditText(conf, node), shown);
}

void TestConfParameters::refusedInputChangesNothing_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("text");
    QTest::addColumn<P::TError>("error");
    QTest::newRow("320 21 bytes")
        << 320 << "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14"
        << P::TError::TooManyBytes;
    QTest::newRow("325 six bytes") << 325 << "1,2,3,4,5,6" << P::TError::TooManyBytes;
    QTest::newRow("326 not hex") << 326 << "0G" << P::TError::NotANumber;
    QTest::newRow("342 300") << 342 << "192.168.1.300" << P::TError::InvalidAddress;
    QTest::newRow("345 three parts") << 345 << "10.0.1" << P::TError::InvalidAddress;
    QTest::newRow("300 no such rate") << 300 << "9601" << P::TError::NoSuchEntry;
    QTest::newRow("312 no such code") << 312 << "ReData, Nothing" << P::TError::NoSuchEntry;
    QTest::newRow("303 above 65535") << 303 << "65536" << P::TError::OutOfRange;
    QTest::newRow("349 negative port") << 349 << "-1" << P::TError::OutOfRange;
    QTest::newRow("322 above a byte") << 322 << "256" << P::TError::OutOfRange;
    QTest::newRow("332 words") << 332 << "many" << P::TError::NotANumber;
    QTest::newRow("333 too long") << 333 << "25,6" << P::TError::OutOfRange;
    QTest::newRow("304 three digits") << 304 << "0D0" << P::TError::NotANumber;
    QTest::newRow("328 format is shown only") << 328 << "%d" << P::TError::NotEditable;
    QTest::newRow("201 identification") << 201 << "x" << P::TError::UnknownNode;
    QTest::newRow("341 unknown") << 341 << "1" << P::TError::UnknownNode;
}

// Snapshots of the version 107 configuration frame, the network frame and the shown text are taken
// before the refused Store and compared after it.
void TestConfParameters::refusedInputChangesNothing()
{
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(P::TError, error);
    TVKTConf conf;
    conf.SetBfforCount(2);
    // Gives the network frame defined content, so the network comparison is meaningful.
    conf.ResetNetworkDefaults();
    QByteArray before;
    QVERIFY(TConfImage::BuildConfigurationWrite(conf, 107, before));
    const QByteArray netBefore = TConfImage::BuildNetworkWrite(conf);
    const QString shownBefore = P::EditText(conf, node);
    const P::TResult result = P::Store(conf, node, text);
    QCOMPARE(result.Error, error);
    QCOMPARE(result.Write, P::TWrite::None);
    QByteArray after;
    QVERIFY(TConfImage::BuildConfigurationWrite(conf, 107, after));
    QCOMPARE(after, before);
    QCOMPARE(TConfImage::BuildNetworkWrite(conf), netBefore);
    QCOMPARE(P::EditText(conf, node), shownBefore);
    // Each error code has a non-empty message.
    QVERIFY(!P::ErrorText(error, QStringLiteral("Caption")).isEmpty());
}

void TestConfParameters::everyTreeNodeHasAnEditorAndAWrite()
{
    // The node numbers skip 341, 344 and 346 to 348; 341 is refused as unknown in
    // refusedInputChangesNothing_data.
    const int nodes[] = {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314,
                         315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329,
                         330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 342, 343, 345, 349};
    TVKTConf conf;
    for (int node : nodes) {
        QVERIFY2(P::EditorOf(node) != P::TEditor::None, qPrintable(QString::number(node)));
        QVERIFY(P::WriteOf(node) != P::TWrite::None);
        const bool hasList =
            P::EditorOf(node) == P::TEditor::List || P::EditorOf(node) == P::TEditor::Mask;
        // A value list exists exactly for list and mask editors.
        QCOMPARE(P::ValueListOf(conf, node) != nullptr, hasList);
    }
    QCOMPARE(P::EditorOf(200), P::TEditor::None);
    QCOMPARE(P::EditorOf(100), P::TEditor::None);
}

void TestConfParameters::secondEndCharNeedsTheFirst()
{
    TVKTConf conf;
    // The second end character is refused while the first is still zero, which matches
    // end-character mode 0 in the image.
    QCOMPARE(P::Store(conf, 305, QStringLiteral("0A")).Error, P::TError::NotEditable);
    QCOMPARE(conf.SECOND_END_CHAR, quint8(0));
    QVERIFY(P::Store(conf, 304, QStringLiteral("0d")).Ok());
    QVERIFY(P::Store(conf, 305, QStringLiteral("0a")).Ok());
    QCOMPARE(conf.SECOND_END_CHAR, quint8(0x0A));
    QCOMPARE(conf.EndCharMode(), quint8(3));
}

void TestConfParameters::maskFromTicks()
{
    TVKTConf conf;
    // Both bytes start at 0xFF, so the results show they are overwritten rather than combined with
    // old bits.
    quint8 low = 0xFF;
    quint8 high = 0xFF;
    // Twelve events: items 1 and 10 ticked.
    QList<bool> ticks(12, false);
    ticks[1] = true;
    ticks[10] = true;
    TValueList twelve;
    for (int i = 0; i < 12; ++i) {
        auto item = std::make_unique<TItemDBBase>(i, QString::number(i));
        // Each item copies the Data of the matching event entry, which MaskFromTicks turns into
        // the bits shown below.
        item->Data = conf.On1ActionList[size_t(i)]->Data;
        twelve.push_back(std::move(item));
    }
    P::MaskFromTicks(twelve, ticks, low, high);
    // Ticks 1 and 10 give low 0x01 and high 0x02.
    QCOMPARE(low, quint8(0x01));
    QCOMPARE(high, quint8(0x02));

    // The options list has fewer than nine entries: every tick adds to byte 0.
    QList<bool> tags(7, false);
    tags[2] = tags[4] = true;
    P::MaskFromTicks(conf.AddTagList, tags, low, high);
    // Ticks 2 and 4 set bits 1 and 3: 0x02 | 0x08 = 0x0A.
    QCOMPARE(low, quint8(0x0A));
    QCOMPARE(high, quint8(0));
    QVERIFY(P::StoreMask(conf, 331, low, high).Ok());
    QCOMPARE(TVKTConf::MaskText(conf.AddTagList), QStringLiteral("[SaveRAW, DoNotStop]"));
    // Node 300 is a baud list, not a mask, so StoreMask refuses it.
    QCOMPARE(P::StoreMask(conf, 300, 1, 0).Error, P::TError::NotEditable);
}

// Values stored through the editing layer appear in the encoded frame: 128000 at position 3, and
// count 3 plus "123" at 38.
void TestConfParameters::storedValueReachesTheImage()
{
    TVKTConf conf;
    QVERIFY(P::Store(conf, 320, QStringLiteral("31,32,33")).Ok());
    QVERIFY(P::Store(conf, 300, QStringLiteral("128000")).Ok());
    QByteArray frame;
    QVERIFY(TConfImage::BuildConfigurationWrite(conf, 107, frame));
    QCOMPARE(frame.mid(3, 4), QByteArray::fromHex("00F40100"));
    QCOMPARE(frame.mid(38, 5), QByteArray::fromHex("0331323300"));
}

QTEST_GUILESS_MAIN(TestConfParameters)
#include "tst_confparameters.moc"
