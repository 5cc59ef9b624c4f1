/*
 * Checks the translation files of the four interface languages. findGaps reads each .ts file
 * through readTs, merges every message name with the form resource keys, and lists, per language,
 * messages that are absent or unfinished. For every language but Polish it also lists texts
 * written with Polish letters. The main test runs this on the committed files, then again on
 * temporary copies refreshed by lupdate from the sources. The data-driven test breaks one copy in
 * a known way through editFile and expects exactly one gap.
 */
#include "ui/formresources.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Every message of the four .ts files - string-table ids and window texts alike - must carry a
// finished, non-empty text in every language, and no text outside the Polish interface may be
// Polish.
namespace {

// The order matters: findGaps pairs files[i] with kLanguages[i].
const QStringList kLanguages = {QStringLiteral("pl"), QStringLiteral("en"), QStringLiteral("de"),
                                QStringLiteral("nl")};

struct TTsFile
{
    // Set when the file cannot be read or parsed; Messages then stays empty.
    QString Error;
    QSet<QString> Messages;   // "context|source" or "#id"
    QStringList Incomplete;   // messages without a finished text
    QStringList Polish;       // messages whose text holds letters only Polish uses
};

TTsFile readTs(const QString &path)
{
    TTsFile result;
    QFile file(path);
    QDomDocument doc;
    // An unreadable or malformed file yields only Error, so every message expected elsewhere also
    // counts as missing for that language.
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
        result.Error = path + QStringLiteral(" cannot be read");
        return result;
    }
    for (QDomElement ctx = doc.documentElement().firstChildElement(QStringLiteral("context"));
         !ctx.isNull(); ctx = ctx.nextSiblingElement(QStringLiteral("context"))) {
        const QString context = ctx.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement msg = ctx.firstChildElement(QStringLiteral("message")); !msg.isNull();
             msg = msg.nextSiblingElement(QStringLiteral("message"))) {
            const QString source = msg.firstChildElement(QStringLiteral("source")).text();
            const QString id = msg.attribute(QStringLiteral("id"));
            // A message with an id is named "#id" alone, whatever its context. Others are named by
            // context and source text.
            const QString name = id.isEmpty() ? context + QLatin1Char('|') + source
                                              : QLatin1Char('#') + id;
            const QDomElement tr = msg.firstChildElement(QStringLiteral("translation"));
            // Obsolete and vanished entries are not shown by the program.
            const QString type = tr.attribute(QStringLiteral("type"));
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            result.Messages.insert(name);
            static const QRegularExpression polishLetters(
                QStringLiteral("[ąćęłńśźżĄĆĘŁŃŚŹŻ]"));
            // The Polish check reads the whole translation text, numerus forms included, whether
            // or not the message is complete.
            if (tr.text().contains(polishLetters))
                result.Polish << name;
            // Complete needs a translation element with no type attribute, so type="unfinished"
            // fails even when text is present. With numerus forms every form must be non-empty;
            // otherwise the text itself must be.
            bool complete = !tr.isNull() && type.isEmpty();
            const QDomNodeList forms = tr.elementsByTagName(QStringLiteral("numerusform"));
            if (forms.isEmpty())
                complete = complete && !tr.text().isEmpty();
            for (int i = 0; i < forms.size(); ++i)
                complete = complete && !forms.at(i).toElement().text().isEmpty();
            if (!complete)
                result.Incomplete << name;
        }
    }
    return result;
}

// Finds every gap in the translation files of the folder; empty when all four are complete.
QStringList findGaps(const QString &folder)
{
    QStringList gaps;
    QList<TTsFile> files;
    QSet<QString> all;
    for (const QString &lang : kLanguages) {
        // The result is appended even on error, so files and kLanguages stay aligned by index.
        files << readTs(folder + QStringLiteral("/vkt_%1.ts").arg(lang));
        if (!files.last().Error.isEmpty())
            gaps << files.last().Error;
        all.unite(files.last().Messages);
    }
    // Form resource keys are expected even if no file holds them, so a key absent everywhere is a
    // gap in all four languages.
    for (const QString &key : TFormResources::Keys())
        all.insert(QLatin1Char('#') + key);
    for (int i = 0; i < files.size(); ++i) {
        for (const QString &name : std::as_const(files[i].Incomplete))
            gaps << kLanguages[i] + QStringLiteral(": no text for ") + name;
        if (kLanguages[i] != QLatin1String("pl")) {
            for (const QString &name : std::as_const(files[i].Polish))
                gaps << kLanguages[i] + QStringLiteral(": Polish text for ") + name;
        }
        // A message that any one file holds is expected in all four.
        for (const QString &name : std::as_const(all))
            if (!files[i].Messages.contains(name))
                gaps << kLanguages[i] + QStringLiteral(": missing ") + name;
    }
    // Sorted so the results come out in a fixed order; the data-driven test compares against a
    // one-element list.
    gaps.sort();
    return gaps;
}

void copyTranslations(const QString &to)
{
    for (const QString &lang : kLanguages) {
        const QString name = QStringLiteral("/vkt_%1.ts").arg(lang);
        // QVERIFY in a helper returns only from the helper. The failure is recorded, but the
        // caller carries on.
        QVERIFY(QFile::copy(QStringLiteral(VKT_SOURCE_DIR "/translations") + name, to + name));
    }
}

void editFile(const QString &path, const QString &before, const QString &after)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The before text must occur. Every occurrence is replaced, and an empty after deletes it.
    QVERIFY2(text.contains(before), qPrintable(before));
    text.replace(before, after);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Brings the .ts files of the folder up to date with the sources, as update_translations does,
// so that a window text nobody has put into the files yet counts as a gap too.
bool refreshFromSources(const QString &folder, QString &error)
{
    QString lupdate;
    // Looks for lupdate in Qt's binaries folder first, then in its library executables folder.
    for (auto location : {QLibraryInfo::BinariesPath, QLibraryInfo::LibraryExecutablesPath}) {
        const QString candidate = QLibraryInfo::path(location) + QStringLiteral("/lupdate");
        if (QFileInfo(candidate).isExecutable()) {
            lupdate = candidate;
            break;
        }
    }
    if (lupdate.isEmpty()) {
        error = QStringLiteral("lupdate not found");
        return false;
    }
    // -no-obsolete drops entries gone from the sources, and -locations none keeps source
    // references out. lupdate adds new texts as unfinished, which readTs counts as gaps.
    QStringList args = {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                        QStringLiteral("-locations"), QStringLiteral("none"),
                        QStringLiteral(VKT_SOURCE_DIR "/src/core"),
                        QStringLiteral(VKT_SOURCE_DIR "/src/gui"), QStringLiteral("-ts")};
    for (const QString &lang : kLanguages)
        args << folder + QStringLiteral("/vkt_%1.ts").arg(lang);
    QProcess process;
    process.start(lupdate, args);
    // lupdate gets two minutes. A timeout or a nonzero exit code fails with its error output as
    // the message.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

class TstTranslationCompleteness : public QObject
{
    Q_OBJECT
private slots:
    void everyTextIsTranslatedInEveryLanguage();
    void aGapInOneLanguageIsFound_data();
    void aGapInOneLanguageIsFound();
};

void TstTranslationCompleteness::everyTextIsTranslatedInEveryLanguage()
{
    // First the committed files, as they are.
    QStringList gaps = findGaps(QStringLiteral(VKT_SOURCE_DIR "/translations"));
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));

    QTemporaryDir dir;
    // The refresh runs on copies, so the test never rewrites the committed files.
    copyTranslations(dir.path());
    QString error;
    QVERIFY2(refreshFromSources(dir.path(), error), qPrintable(error));
    gaps = findGaps(dir.path());
    QVERIFY2(gaps.isEmpty(),
             qPrintable(QStringLiteral("texts in the sources lack translations (run the "
                                       "update_translations target and fill them):\n")
                        + gaps.join(QLatin1Char('\n'))));
}

void TstTranslationCompleteness::aGapInOneLanguageIsFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("gap");

    // Each row names one file, an exact text to replace, its replacement, and the single gap
    // findGaps must then report.
    QTest::newRow("emptied text")
        << "vkt_de.ts" << "<translation>Fehler...</translation>" << "<translation></translation>"
        << "de: no text for #strtxtFormAppMesssages_001";
    QTest::newRow("unfinished text")
        << "vkt_nl.ts" << "<translation>Fout...</translation>"
        << "<translation type=\"unfinished\">Fout...</translation>"
        << "nl: no text for #strtxtFormAppMesssages_001";
    // Removing the whole message from one file leaves it in the other three, so it is reported
    // missing only for pl.
    QTest::newRow("removed message")
        << "vkt_pl.ts"
        << "<message id=\"strtxtFormData_003\">\n        <source>Date</source>\n"
           "        <translation>Data</translation>\n    </message>\n"
        << "" << "pl: missing #strtxtFormData_003";
    // This message has no id, so its gap is named by context and source text.
    QTest::newRow("Polish text in the English interface")
        << "vkt_en.ts" << "<translation>Export completed successfully!</translation>"
        << "<translation>Eksport zakończony pomyślnie!</translation>"
        << "en: Polish text for TFormMainVKT|Export completed successfully!";
}

void TstTranslationCompleteness::aGapInOneLanguageIsFound()
{
    QFETCH(QString, file);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, gap);

    QTemporaryDir dir;
    copyTranslations(dir.path());
    // The unedited copies must have no gap, so the single gap found afterwards comes from the edit
    // alone.
    QVERIFY(findGaps(dir.path()).isEmpty());
    editFile(dir.path() + QLatin1Char('/') + file, before, after);
    QCOMPARE(findGaps(dir.path()), QStringList{gap});
}

QTEST_GUILESS_MAIN(TstTranslationCompleteness)
#include "tst_translationcompleteness.moc"
