/*
 * Checks the parameter tree that TVKTConfStructure::BuildTree lays out for a device version, and
 * the captions and value texts that UpdateTreeTexts then fills in from a TVKTConf and a TVKTInfo.
 * The shape helper flattens a tree into one id list, so each version's layout is compared against
 * concatenated per-group lists. Texts are checked only after BuildTree followed by
 * UpdateTreeTexts, and a rebuild is expected to drop earlier groups and texts. A Polish default
 * locale is set for the whole run, so decimal values are expected with a comma.
 */
#include "config/confimage.h"
#include "config/vktconf.h"
#include "config/vktconfstructure.h"
#include "link/vktinfo.h"
#include "ui/datamodulelang.h"
#include "ui/formresources.h"

#include <QLocale>
#include <QTest>

namespace {
// Ids of a tree: each group as 100 followed by its parameters.
QList<int> shape(const TVKTConfStructure &tree)
{
    // Groups are walked in order, then their items in order; -1 follows any item that has
    // sub-items, so a nested layout can never equal a flat list, and every expected list below is
    // flat.
    QList<int> ids;
    for (const auto &group : tree.Groups) {
        ids << group->Id;
        for (const auto &item : group->Items) {
            ids << item->Id;
            if (!item->Items.empty())
                ids << -1;
        }
    }
    return ids;
}

// Expected ids per group, each led by the group id 100, concatenated to form a version's layout;
// the fourth group lives in shapes_data because it comes in two forms.
const QList<int> kG1 = {100, 300, 301};
const QList<int> kG2 = {100, 302, 303, 304, 305};
const QList<int> kG3 = {100, 306, 310, 311};
const QList<int> kG5 = {100, 309};
const QList<int> kG6 = {100, 312, 313, 314, 315, 316, 317};
const QList<int> kG7 = {100, 318, 319, 320};
const QList<int> kG8 = {100, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 332, 333, 334};
const QList<int> kG9 = {100, 335, 336};
const QList<int> kG10 = {100, 339, 340};
const QList<int> kG11 = {100, 342, 343, 345, 349};
// Ids 200 to 206 are the nodes identificationTexts fills from TVKTInfo; this group closes every
// non-empty layout.
const QList<int> kG12 = {100, 200, 201, 202, 203, 204, 205, 206};
} // namespace

class TestParameterTree : public QObject
{
    Q_OBJECT

private slots:
    // Polish formatting gives texts such as 1,0 and 3,5 [s]; the C locale is restored so the
    // default does not outlast the run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void shapes_data();
    void shapes();
    void captionsComeFromTheStringTable();
    void defaultValueTextsForVersion107_data();
    void defaultValueTextsForVersion107();
    void identificationTexts();
    void rebuildStartsAfresh();
    void englishCaptionsAndTexts();
};

void TestParameterTree::shapes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("ids");
    const QList<int> g4 = {100, 307, 308};
    const QList<int> g4s = {100, 307, 308, 337};
    // Version 20: 3 + 5 + 4 + 3 + 2 + 8 = 25 ids in six groups, the count checked in shapes.
    const QList<int> v20 = kG1 + kG2 + kG3 + g4 + kG5 + kG12;
    QTest::newRow("20") << 20 << v20;
    // Groups are added by version: 6 from 21, 7 from 27, 8 and 9 from 33, and item 337 in group 4
    // from 48.
    for (int v : {21, 22, 23})
        QTest::addRow("%d", v) << v << kG1 + kG2 + kG3 + g4 + kG5 + kG6 + kG12;
    // An empty tree, yet shapes expects CanDecode to accept this version.
    QTest::newRow("24 itself: empty") << 24 << QList<int>{};
    QTest::newRow("27") << 27 << kG1 + kG2 + kG3 + g4 + kG5 + kG6 + kG7 + kG12;
    for (int v : {33, 39, 40, 41, 43})
        QTest::addRow("%d", v) << v << kG1 + kG2 + kG3 + g4 + kG5 + kG6 + kG7 + kG8 + kG9 + kG12;
    for (int v : {48, 49, 52, 53})
        QTest::addRow("%d", v) << v << kG1 + kG2 + kG3 + g4s + kG5 + kG6 + kG7 + kG8 + kG9 + kG12;
    for (int v : {54, 104, 106})
        QTest::addRow("%d", v) << v
                               << kG1 + kG2 + kG3 + g4s + kG5 + kG6 + kG7 + kG8 + QList<int>{338} +
                                      kG9 + kG12;
    // Groups 10 and 11 join here, giving the twelve groups checked in shapes.
    for (int v : {107, 108, 109, 110, 111})
        QTest::addRow("%d", v) << v
                               << kG1 + kG2 + kG3 + g4s + kG5 + kG6 + kG7 + kG8 + QList<int>{338} +
                                      kG9 + kG10 + kG11 + kG12;
    // Versions 0 and 105 have no layout: the tree stays empty and CanDecode refuses them.
    QTest::newRow("0") << 0 << QList<int>{};
    QTest::newRow("105") << 105 << QList<int>{};
}

void TestParameterTree::shapes()
{
    QFETCH(int, version);
    QFETCH(QList<int>, ids);
    TVKTConfStructure tree;
    tree.BuildTree(version);
    QCOMPARE(shape(tree), ids);
    // The configuration window asks for a tree exactly when the version has a layout.
    QCOMPARE(TConfImage::CanDecode(version), !ids.isEmpty() || version == 24);
    if (version == 20)
        QCOMPARE(int(tree.Groups.size()), 6);
    if (version == 107)
        QCOMPARE(int(tree.Groups.size()), 12);
}

void TestParameterTree::captionsComeFromTheStringTable()
{
    TVKTConfStructure tree;
    tree.BuildTree(107);
    // Without a translation installed, a text is its own key: the keys are checked here.
    QCOMPARE(tree.Groups[10]->Caption, qtTrId("strtxtManagerDevSettings_069")); // Ethernet
    // In the 107 layout Groups[3] holds 307, 308 and 337, Groups[9] holds 339 and 340, and
    // Groups[11] holds 200 to 206.
    QCOMPARE(tree.Groups[3]->Items[0]->Caption, qtTrId("strtxtManagerDevSettings_014"));
    QCOMPARE(tree.Groups[3]->Items[1]->Caption, qtTrId("strtxtManagerDevSettings_013"));
    QCOMPARE(tree.Groups[9]->Items[0]->Caption, qtTrId("strtxtManagerDevSettings_001"));
    QCOMPARE(tree.Groups[11]->Caption, qtTrId("strtxtManagerDevSettings_017"));
    // FindNode reaches item 338 inside group 8, so it searches items as well as groups.
    QCOMPARE(tree.FindNode(338)->Caption, qtTrId("strtxtManagerDevSettings_067"));
    // BuildTree alone leaves every group's value text empty.
    for (const auto &group : tree.Groups)
        QVERIFY(group->ValueText.isEmpty());
}

void TestParameterTree::defaultValueTextsForVersion107_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    // Texts for a default TVKTConf and TVKTInfo; not every node is listed, and some defaults
    // render as an empty string.
    const std::pair<int, const char *> rows[] = {
        {300, "9600 [bps]"}, {301, "1,0"},        {302, "256 [b]"},  {303, "25 [ms]"},
        {304, "00 [HEX]"},   {305, "00 [HEX]"},   {306, "1 [MB]"},   {307, "30 [s]"},
        {308, "0 [s]"},      {337, "1,0 [s]"},    {310, ""},         {311, "0"},
        {314, "0"},          {317, "0"},          {319, "5 [s]"},    {318, "0 [s]"},
        {320, ""},           {322, "0"},          {325, ""},         {326, ""},
        {328, "%s"},         {329, "1"},          {332, "400 [kg]"}, {333, "3,5 [s]"},
        {334, "4"},          {335, "60000 [kg]"}, {336, "400 [kg]"}, {338, "0 [kg]"},
        {339, "9600 [bps]"}, {340, "1,0"},        {342, "0.0.0.0"},  {343, "0.0.0.0"},
        {345, "0.0.0.0"},    {349, "0"},
    };
    for (const auto &[id, text] : rows)
        QTest::addRow("%d", id) << id << QString::fromUtf8(text);
}

void TestParameterTree::defaultValueTextsForVersion107()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    TVKTConf conf;
    TVKTInfo info;
    TVKTConfStructure tree;
    tree.BuildTree(107);
    tree.UpdateTreeTexts(conf, info);
    const TConfRoot *node = tree.FindNode(id);
    // FindNode returns null for an id outside the layout; this stops the row before the
    // dereference.
    QVERIFY(node);
    QCOMPARE(node->ValueText, text);
}

void TestParameterTree::identificationTexts()
{
    TVKTConf conf;
    TVKTInfo info;
    info.ProgramId = QStringLiteral("01.0258.07/2.10");
    info.ProgramVersion = QStringLiteral("v107");
    info.ProgramDate = QStringLiteral("2011.03.22  14:05.09");
    info.BootloaderVersion = QStringLiteral("v3");
    info.SerialNumber = QStringLiteral("-1");
    TVKTConfStructure tree;
    tree.BuildTree(20);
    tree.UpdateTreeTexts(conf, info);
    QCOMPARE(tree.FindNode(200)->ValueText, info.ProgramId);
    // Version and date are joined by a comma and two spaces; node 204 keeps that separator even
    // with only the bootloader version set, giving "v3,  ".
    QCOMPARE(tree.FindNode(201)->ValueText, QStringLiteral("v107,  2011.03.22  14:05.09"));
    QCOMPARE(tree.FindNode(204)->ValueText, QStringLiteral("v3,  "));
    QCOMPARE(tree.FindNode(206)->ValueText, QStringLiteral("-1"));

    // The flag bytes set here should read back at node 312 as the bracketed list below.
    conf.SetTransScrOn1(0x05, 0x01);
    conf.DEVICE_CLOCK = QStringLiteral("2011.03.22  14:05:09");
    // The same tree is rebuilt for version 23, which adds group 6 with node 312; node 310 in group
    // 3 shows DEVICE_CLOCK as given.
    tree.BuildTree(23);
    tree.UpdateTreeTexts(conf, info);
    QCOMPARE(tree.FindNode(312)->ValueText, QStringLiteral("[ReData, StrSave, DelUSBTab]"));
    QCOMPARE(tree.FindNode(310)->ValueText, conf.DEVICE_CLOCK);
}

void TestParameterTree::rebuildStartsAfresh()
{
    TVKTConf conf;
    TVKTInfo info;
    TVKTConfStructure tree;
    tree.BuildTree(107);
    tree.UpdateTreeTexts(conf, info);
    // The rebuild drops the twelve groups and the earlier texts: node 300 returns with an empty
    // value text, and 342, found only in group 11, is gone.
    tree.BuildTree(20);
    QCOMPARE(int(tree.Groups.size()), 6);
    QVERIFY(tree.FindNode(300)->ValueText.isEmpty());
    QVERIFY(!tree.FindNode(342));
    tree.BuildTree(24);
    QVERIFY(tree.Groups.empty());
}

void TestParameterTree::englishCaptionsAndTexts()
{
    TFormResources resources;
    TDataModuleLang lang(&resources);
    // The language is set before BuildTree because captions are taken at build time.
    lang.SetLanguage(TDataModuleLang::LangEnglish);
    TVKTConf conf;
    TVKTInfo info;
    TVKTConfStructure tree;
    tree.BuildTree(107);
    tree.UpdateTreeTexts(conf, info);
    QCOMPARE(tree.Groups[10]->Caption, QStringLiteral("Ethernet"));
    QCOMPARE(tree.Groups[0]->Caption,
             QStringLiteral("Communication port (RS 232 ) settings to record data"));
    QCOMPARE(tree.Groups[11]->Caption, QStringLiteral("VKT - information"));
    QCOMPARE(tree.FindNode(300)->Caption, QStringLiteral("Baud rate"));
    QCOMPARE(tree.FindNode(339)->Caption, QStringLiteral("Baud rate"));
    QCOMPARE(tree.FindNode(307)->Caption, QStringLiteral("Proper functioning"));
    QCOMPARE(tree.FindNode(308)->Caption, QStringLiteral("Data reception"));
    QCOMPARE(tree.FindNode(318)->Caption, QStringLiteral("Recording with time interval"));
    QCOMPARE(tree.FindNode(349)->Caption, QStringLiteral("TCP Port "));
    QCOMPARE(tree.FindNode(206)->Caption, QStringLiteral("Producer serial number"));
    // Value texts follow the same language; trailing spaces belong to the expected strings.
    QCOMPARE(tree.FindNode(309)->ValueText,
             QStringLiteral("1st working mode - continuous recording "));
    QCOMPARE(tree.FindNode(312)->ValueText, QStringLiteral("Lack of action"));
    QCOMPARE(tree.FindNode(331)->ValueText, QStringLiteral("Lack of options"));
    QCOMPARE(tree.FindNode(330)->ValueText, QStringLiteral("Displaying scale reading "));
    QCOMPARE(tree.FindNode(327)->ValueText, QStringLiteral("0: scanf"));

    // Captions follow the language in force at the last build.
    lang.SetLanguage(TDataModuleLang::LangGerman);
    QCOMPARE(tree.Groups[10]->Caption, QStringLiteral("Ethernet"));
    tree.BuildTree(107);
    // Only a difference from the English caption is checked; the German text itself is not pinned
    // down.
    QVERIFY(tree.Groups[0]->Caption !=
            QStringLiteral("Communication port (RS 232 ) settings to record data"));
}

// Runs the slots without a GUI application; the moc include serves the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(TestParameterTree)
#include "tst_parametertree.moc"
