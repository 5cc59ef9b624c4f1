/*
 * Tests the string table TFormResources and the language dispatcher TDataModuleLang without any
 * window. TFormResources::Text is static and has texts only once a table object exists; it returns
 * Polish until a language is chosen. SetLanguage accepts 1 to 4, which the rows show to be Polish,
 * English, German and Dutch, and falls back to English for anything else. The program settings
 * singleton forwards language changes to the dispatcher while it exists. Each test builds its own
 * table and dispatcher, and init and cleanup reset the program folder and the settings singleton
 * around them.
 */
#include "helper/programfolder.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formresources.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The string table and the language dispatcher without any window.
class TstLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tableStartsEmptyThenPolish();
    void switchingRefreshesTheTable_data();
    void switchingRefreshesTheTable();
    void everyKeyHasATextInEveryLanguage();
    void germanHasTheTextsTheOriginalLacked();
    void programSettingsDriveTheDispatcher();
    void tableCreatedAfterTheSwitchReadsTheActiveLanguage();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormResources> FResources;
    std::unique_ptr<TDataModuleLang> FLang;
};

// Before each test the program folder points at a fresh temporary directory and the settings
// singleton is released, so no settings carry over from an earlier test.
void TstLanguageSwitch::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    TProgramFolder::SetPathForTests(FDir->path());
    TManagerProgSettings::ReleaseInstance();
}

// The dispatcher was handed a plain pointer to the resources, so it is destroyed first, and the
// singleton is released again after the test.
void TstLanguageSwitch::cleanup()
{
    FLang.reset();
    FResources.reset();
    TManagerProgSettings::ReleaseInstance();
}

// As the first slot in declaration order, this runs before any table object has been created. Text
// is empty until one exists, and an unknown key still gives an empty string afterwards.
void TstLanguageSwitch::tableStartsEmptyThenPolish()
{
    QVERIFY(TFormResources::Text("strtxtFormAppMesssages_001").isEmpty());
    FResources = std::make_unique<TFormResources>();
    QCOMPARE(TFormResources::Text("strtxtFormAppMesssages_001"), QStringLiteral("Błąd..."));
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    QCOMPARE(FLang->ActiveLanguage(), 1);
    QCOMPARE(TFormResources::Text("strtxtFormData_002"), QStringLiteral("Lp."));
    QVERIFY(TFormResources::Text("strtxtNoSuchKey_001").isEmpty());
}

void TstLanguageSwitch::switchingRefreshesTheTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("placeholderText");

    QTest::newRow("English") << 2 << 2 << "Error..." << "Number of frames: 12";
    QTest::newRow("German") << 3 << 3 << "Fehler..." << "Anzahl der Rahmen: 12";
    QTest::newRow("Dutch") << 4 << 4 << "Fout..." << "Aantal frames: 12";
    QTest::newRow("Polish") << 1 << 1 << "Błąd..." << "Liczba ramek: 12";
    // 0, 7 and -1 all fall outside 1 to 4, so SetLanguage returns and activates 2.
    QTest::newRow("0 falls back to English") << 0 << 2 << "Error..." << "Number of frames: 12";
    QTest::newRow("7 falls back to English") << 7 << 2 << "Error..." << "Number of frames: 12";
    QTest::newRow("-1 falls back to English") << -1 << 2 << "Error..." << "Number of frames: 12";
}

void TstLanguageSwitch::switchingRefreshesTheTable()
{
    QFETCH(int, language);
    QFETCH(int, active);
    QFETCH(QString, caption);
    QFETCH(QString, placeholderText);

    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    // Start from a language other than the expected one so that a missed refresh shows.
    FLang->SetLanguage(active == 3 ? 4 : 3);
    QCOMPARE(FLang->SetLanguage(language), active);
    QCOMPARE(FLang->ActiveLanguage(), active);
    QCOMPARE(TFormResources::Text("strtxtFormAppMesssages_001"), caption);
    // The text holds a %1 placeholder, which arg(12) fills in so the check covers the formatted
    // result.
    QCOMPARE(TFormResources::Text("strtxtFormProjects_009").arg(12), placeholderText);
    // Id-based lookups anywhere in the code follow the installed translator too.
    QCOMPARE(qtTrId("strtxtFormAppMesssages_001"), caption);
}

void TstLanguageSwitch::everyKeyHasATextInEveryLanguage()
{
    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    const QStringList keys = TFormResources::Keys();
    // The 168 keys must all be distinct, since the set has the same size as the list. For each
    // language, a text that is empty or equal to its key counts as missing.
    QCOMPARE(keys.size(), 168);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 168);
    for (int language = 1; language <= 4; ++language) {
        FLang->SetLanguage(language);
        for (const QString &key : keys) {
            const QString text = TFormResources::Text(key);
            QVERIFY2(!text.isEmpty() && text != key,
                     qPrintable(QStringLiteral("%1 in language %2").arg(key).arg(language)));
        }
    }
}

void TstLanguageSwitch::germanHasTheTextsTheOriginalLacked()
{
    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    FLang->SetLanguage(3);
    for (const char *key : {"strtxtVKTConfig_025", "strtxtVKTConfig_026",
                            "strtxtManagerDevSettings_067"}) {
        const QString german = TFormResources::Text(key);
        QVERIFY2(!german.trimmed().isEmpty(), key);
        FLang->SetLanguage(2);
        QVERIFY2(german != TFormResources::Text(key), key);
        FLang->SetLanguage(3);
    }
}

void TstLanguageSwitch::programSettingsDriveTheDispatcher()
{
    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    TManagerProgSettings &settings = TManagerProgSettings::Instance();
    // Setting the language through the settings singleton must reach the dispatcher and the table,
    // and LanguageId must report the stored number.
    QVERIFY(settings.SetLanguage(3));
    QCOMPARE(FLang->ActiveLanguage(), 3);
    QCOMPARE(TFormResources::Text("strtxtFormInfo_001"), QStringLiteral("Daten werden gespeichert..."));
    QCOMPARE(settings.LanguageId(), 3);

    // Once the dispatcher is gone the settings only record the number.
    FLang.reset();
    QVERIFY(settings.SetLanguage(2));
    // With no dispatcher left the table keeps its German text although the settings now record 2.
    QCOMPARE(TFormResources::Text("strtxtFormInfo_001"), QStringLiteral("Daten werden gespeichert..."));
}

void TstLanguageSwitch::tableCreatedAfterTheSwitchReadsTheActiveLanguage()
{
    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    FLang->SetLanguage(4);
    // UpdateStrings reloads the table from the active language, here Dutch.
    FResources->UpdateStrings();
    QCOMPARE(TFormResources::Text("strtxtFormData_005"), QStringLiteral("Gegevens [HEX]"));
}

QTEST_GUILESS_MAIN(TstLanguageSwitch)
#include "tst_languageswitch.moc"
