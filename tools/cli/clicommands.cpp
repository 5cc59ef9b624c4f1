/*
 * Runs the command-line subcommands that read, save, load and change the recorder's configuration,
 * each over its own link. Every command opens a TCliMainLink and reads the device through it, then
 * works on the shared TManagerDevSettings singleton. buildTree turns the configuration that was
 * read into a parameter tree for that firmware version, and printTree prints it as text or JSON.
 * Writes go through link.Write with a callback that queues one TConfWrite. Each command returns 0
 * on success, or 1 after reporting the error through TErrorReport.
 */
#include "clicommands.h"

#include "climainlink.h"
#include "clioptions.h"
#include "config/confimage.h"
#include "config/confparameters.h"
#include "config/confwrite.h"
#include "config/managerdevsettings.h"
#include "config/vktconfstructure.h"
#include "helper/errorreport.h"
#include "link/vkkttrans.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {
// Reports the error and gives the exit code 1, so a command can simply return fail(...).
int fail(const QString &text)
{
    TErrorReport::ReportError(text);
    return 1;
}

// A version without a configuration layout has nothing to show or save: refused, not taken as
// an empty or default configuration.
bool hasLayout(QString *error)
{
    // The version comes from the identification already read, so this check must follow link.Read.
    const int version = TManagerDevSettings::Instance().Info().VersionNumber;
    if (TConfImage::CanDecode(version))
        return true;
    *error = QStringLiteral("the recorder's firmware version %1 has no known configuration "
                            "layout; its configuration cannot be read")
                 .arg(version);
    return false;
}

// Builds the parameter tree for the version read and fills its value texts.
void buildTree()
{
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    const int version = m.Info().VersionNumber;
    // The shape of the tree depends on the version; UpdateTreeTexts then fills each parameter's
    // ValueText from the values read.
    m.BuildTree(TVKTConfStructure::TreeVersion(version));
    m.UpdateTreeTexts();
}

QJsonObject identification(const TVKTInfo &i)
{
    return {
        {QStringLiteral("ProgramId"), i.ProgramId},
        {QStringLiteral("ProgramVersion"), i.ProgramVersion},
        {QStringLiteral("VersionNumber"), i.VersionNumber},
        {QStringLiteral("ProgramDate"), i.ProgramDate},
        {QStringLiteral("ProgramText"), i.ProgramText},
        {QStringLiteral("BootloaderId"), i.BootloaderId},
        {QStringLiteral("BootloaderVersion"), i.BootloaderVersion},
        {QStringLiteral("BootloaderDate"), i.BootloaderDate},
        {QStringLiteral("BootloaderText"), i.BootloaderText},
        {QStringLiteral("SerialNumber"), i.SerialNumber},
    };
}

void printTree(bool json)
{
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    QTextStream out(stdout);
    // JSON nests the parameters under their groups; plain output prints one identification field
    // per line, then one tab-separated line per parameter with group caption, id, caption and
    // value.
    if (json) {
        QJsonArray groups;
        for (const auto &g : m.Structure().Groups) {
            QJsonArray parameters;
            for (const auto &p : g->Items)
                parameters.append(QJsonObject{{QStringLiteral("id"), p->Id},
                                              {QStringLiteral("caption"), p->Caption},
                                              {QStringLiteral("value"), p->ValueText}});
            groups.append(QJsonObject{{QStringLiteral("caption"), g->Caption},
                                      {QStringLiteral("parameters"), parameters}});
        }
        const QJsonObject root{{QStringLiteral("identification"), identification(m.Info())},
                               {QStringLiteral("groups"), groups}};
        out << QJsonDocument(root).toJson(QJsonDocument::Indented);
        return;
    }
    const TVKTInfo &i = m.Info();
    // The same fields in the same order as identification(), with VersionNumber turned into text.
    const std::pair<const char *, QString> fields[] = {
        {"ProgramId", i.ProgramId},
        {"ProgramVersion", i.ProgramVersion},
        {"VersionNumber", QString::number(i.VersionNumber)},
        {"ProgramDate", i.ProgramDate},
        {"ProgramText", i.ProgramText},
        {"BootloaderId", i.BootloaderId},
        {"BootloaderVersion", i.BootloaderVersion},
        {"BootloaderDate", i.BootloaderDate},
        {"BootloaderText", i.BootloaderText},
        {"SerialNumber", i.SerialNumber},
    };
    for (const auto &[name, value] : fields)
        out << name << ": " << value << "\n";
    for (const auto &g : m.Structure().Groups) {
        for (const auto &p : g->Items)
            out << g->Caption << "\t" << p->Id << "\t" << p->Caption << "\t" << p->ValueText
                << "\n";
    }
}

// The write through the one write path; a refusal carries its message.
bool queueWrite(TVkktTrans &link, TConfParameters::TWrite write, QString *error)
{
    // On a refusal, the message is copied into error for link.Write to report.
    const TResult sent = TConfWrite::Queue(link, write);
    if (!sent.Ok())
        *error = sent.Message();
    return sent.Ok();
}
} // namespace

namespace CliCommands {
int Read(const TCliOptions &options)
{
    TCliMainLink link(options.TimeoutSeconds, options.Verbose);
    QString error;
    // If the read fails there is nothing to print.
    if (!link.Read(&error))
        return fail(error);
    buildTree();
    // The identification was read: it is printed whatever follows.
    printTree(options.Json);
    // Checked after printing, so an unknown layout still exits with 1 once the identification has
    // been shown.
    if (!hasLayout(&error))
        return fail(error);
    return 0;
}

int SaveConfig(const TCliOptions &options)
{
    // Checked before the link opens, so a missing argument causes no device traffic.
    if (options.Output.isEmpty())
        return fail(QStringLiteral("save-config wants --output FILE.cvkt"));
    TCliMainLink link(options.TimeoutSeconds, options.Verbose);
    QString error;
    // hasLayout runs only after a successful read, and either failure leaves its message in error.
    if (!link.Read(&error) || !hasLayout(&error))
        return fail(error);
    const TResult saved = TManagerDevSettings::Instance().SaveToFile(options.Output);
    return saved ? 0 : fail(saved.Message());
}

int LoadConfig(const TCliOptions &options)
{
    if (options.Positional.size() != 1)
        return fail(QStringLiteral("load-config wants one FILE.cvkt"));
    const QString file = options.Positional.first();
    // A wrong path gets a plain message before the file's content is examined.
    if (!QFileInfo(file).isFile())
        return fail(QStringLiteral("no such file: %1").arg(file));
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    // A refused file never reaches the recorder: it is checked before the link is opened.
    const TResult checked = m.CheckFile(file);
    if (!checked)
        return fail(checked.Message());
    TCliMainLink link(options.TimeoutSeconds, options.Verbose);
    QString error;
    if (!link.Read(&error) || !hasLayout(&error))
        return fail(error);
    // Loaded after the read, then sent back to the device as one Configuration write.
    const TResult loaded = m.LoadFromFile(file);
    if (!loaded)
        return fail(loaded.Message());
    if (!link.Write([](TVkktTrans &l, QString *e) {
            return queueWrite(l, TConfParameters::TWrite::Configuration, e);
        }, &error))
        return fail(error);
    return 0;
}

int Set(const TCliOptions &options)
{
    if (options.Positional.size() != 2)
        return fail(QStringLiteral("set wants NODE and VALUE"));
    bool ok = false;
    // NODE must be a whole number; anything else fails before the link is opened.
    const int node = options.Positional.at(0).toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("NODE is a parameter number such as 300, not '%1'")
                        .arg(options.Positional.at(0)));
    TCliMainLink link(options.TimeoutSeconds, options.Verbose);
    QString error;
    if (!link.Read(&error))
        return fail(error);
    buildTree();
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    const TConfRoot *root = m.Structure().FindNode(node);
    // A node that is missing from this version's tree, or is not editable, is reported along with
    // the version that was read.
    if (!root || !TConfParameters::IsEditable(m.Conf(), node))
        return fail(QStringLiteral("the recorder (version %1) has no parameter %2")
                        .arg(m.Info().VersionNumber)
                        .arg(node));
    // Store parses the value text into the configuration that was read and returns which write
    // carries it; a parse error becomes text that names the parameter's caption.
    const TConfParameters::TResult result =
        TConfParameters::Store(m.Conf(), node, options.Positional.at(1));
    if (!result.Ok())
        return fail(TConfParameters::ErrorText(result.Error, root->Caption));
    // The lambda captures result by reference and runs inside link.Write, while result is still in
    // scope.
    if (!link.Write([&result](TVkktTrans &l, QString *e) { return queueWrite(l, result.Write, e); },
                    &error))
        return fail(error);
    // The texts are refreshed after the write, and the node is looked up again, so the printed
    // value is the stored one.
    m.UpdateTreeTexts();
    QTextStream(stdout) << root->Caption << "\t" << m.Structure().FindNode(node)->ValueText << "\n";
    return 0;
}

int SetClock(const TCliOptions &options)
{
    TCliMainLink link(options.TimeoutSeconds, options.Verbose);
    QString error;
    if (!link.Read(&error))
        return fail(error);
    // No tree is needed here: after the read it queues the clock write and then prints
    // DEVICE_CLOCK from the configuration.
    if (!link.Write([](TVkktTrans &l, QString *e) {
            return queueWrite(l, TConfParameters::TWrite::SetClock, e);
        }, &error))
        return fail(error);
    QTextStream(stdout) << TManagerDevSettings::Instance().Conf().DEVICE_CLOCK << "\n";
    return 0;
}
} // namespace CliCommands
