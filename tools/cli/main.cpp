/*
 * The entry point of vkt-cli. It answers help and version itself, then looks the first argument up
 * in the command table and parses the rest into TCliOptions. Offline commands must be given no
 * link and all other commands exactly one link, which is then written into the program settings.
 * The language of captions is loaded before the command function runs, and the command's return
 * value becomes the exit status. Every usage mistake ends with status 2 before the command is
 * reached.
 */
#include "clicommands.h"
#include "clioptions.h"
#include "helper/errorreport.h"
#include "ui/datamodulelang.h"
#include "ui/formresources.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <map>

namespace {
const char kUsage[] =
    "Usage: vkt-cli COMMAND LINK [OPTIONS]\n"
    "The VKT recorder's tools without windows.\n"
    "\n"
    "LINK := --tcp HOST:PORT | --serial PORT [--baud RATE] [--stop-bits 1|1.5|2]\n"
    "\n"
    "Commands:\n"
    "  read LINK [--json] [--language pl|en|de|nl]\n"
    "      Reads the recorder's identification and configuration and prints the parameter\n"
    "      tree: one line per parameter (group, node, caption, value), or JSON with --json.\n"
    "  save-config LINK --output FILE.cvkt\n"
    "      Reads the configuration and saves it as a device settings file.\n"
    "  load-config LINK FILE.cvkt\n"
    "      Loads a device settings file and writes it to the recorder.\n"
    "  set LINK NODE VALUE\n"
    "      Stores VALUE in parameter NODE (as `read` numbers them) and writes it: list entries\n"
    "      by their shown name, numbers, hex bytes (0D), hex lists (31,32), addresses.\n"
    "  set-clock LINK\n"
    "      Sets the recorder's clock to this computer's clock.\n"
    "  download LINK [--newest | --all | --last N | --minutes M | --from T --to T]\n"
    "           [--project FILE.pvkt] [--format txt|csv|xlsx] [--output FILE] [--iso]\n"
    "      Downloads records over device B (the newest one unless told otherwise) and writes\n"
    "      them as the data window shows them, each record in front of those received before\n"
    "      it: number, date, time and the frame in hexadecimal, or with --project the\n"
    "      project's columns, one per condition. A download that stops part-way still\n"
    "      writes the records it received, says that it is incomplete and exits non-zero.\n"
    "  decode --project FILE.pvkt [--format txt|csv|xlsx] [--output FILE] [--iso] PATH...\n"
    "      Decodes recorder data files by a project into one table, as the data window shows\n"
    "      and exports them. A folder is read as the window's \"Open\" reads it (its *.vkt\n"
    "      files, else its *.wag files, in name order); files are read in the order given. A\n"
    "      file that cannot be read is named on stderr, the others are still written, and the\n"
    "      exit status is 1.\n"
    "\n"
    "Tables: TXT separates cells with \";\"; CSV also quotes every cell and starts with a\n"
    "UTF-8 byte-order mark; XLSX is a spreadsheet workbook with date, time and number cells\n"
    "(a name ending in .xls is written as .xlsx). The format follows --format, else the\n"
    "extension of --output, else TXT. Without --output TXT and CSV go to stdout. Dates and\n"
    "times follow the locale, or ISO 8601 with --iso. On a terminal, stderr shows progress.\n"
    "\n"
    "Common options:\n"
    "  --timeout S     give up when no good reply comes from the recorder for S seconds\n"
    "                  (10; at most 86400); a download asks again until then\n"
    "  --language L    language of captions and messages (en)\n"
    "  --verbose       print the link's frame counters on stderr at the end\n"
    "  --version       prints the version and exits\n"
    "\n"
    "--from and --to take ISO 8601 (2024-05-19T07:08:09). Exit status 0 on success; on any\n"
    "failure a message on stderr and a non-zero status.\n";

using TCommand = int (*)(const TCliOptions &);
// The first argument must match a key exactly. Each function gets the parsed options and returns
// the exit status.
const std::map<QString, TCommand> kCommands = {
    {QStringLiteral("read"), &CliCommands::Read},
    {QStringLiteral("save-config"), &CliCommands::SaveConfig},
    {QStringLiteral("load-config"), &CliCommands::LoadConfig},
    {QStringLiteral("set"), &CliCommands::Set},
    {QStringLiteral("set-clock"), &CliCommands::SetClock},
    {QStringLiteral("download"), &CliCommands::Download},
    {QStringLiteral("decode"), &CliCommands::Decode},
};
// Commands that work on files only and talk to no recorder.
const QStringList kOffline = {QStringLiteral("decode")};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkt-cli"));
    // With SIGPIPE ignored, output piped into a reader that closes early yields failed writes
    // instead of ending the process without a message.
    std::signal(SIGPIPE, SIG_IGN);
    QTextStream err(stderr);
    // Errors raised through TErrorReport anywhere in the shared code reach stderr with the
    // program's name in front.
    TErrorReport::SetHandler([](const QString &text) {
        QTextStream(stderr) << "vkt-cli: " << text << "\n";
    });

    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.at(1) == QLatin1String("--help") ||
        args.at(1) == QLatin1String("help")) {
        QTextStream(stdout) << kUsage;
        // No arguments at all is a usage error (status 2), while an explicit request for help
        // succeeds.
        return args.size() < 2 ? 2 : 0;
    }
    if (args.at(1) == QLatin1String("--version")) {
        QTextStream(stdout) << "vkt-cli " << VKT_VERSION_TEXT << "\n";
        return 0;
    }
    // The command is checked before Parse, so that a misspelt command gets its own message and is
    // not reported as a bad option.
    const auto command = kCommands.find(args.at(1));
    if (command == kCommands.end()) {
        err << "vkt-cli: unknown command '" << args.at(1) << "' (see vkt-cli --help)\n";
        return 2;
    }
    TCliOptions options;
    QString error;
    if (!options.Parse(args, &error)) {
        err << "vkt-cli: " << error << " (see vkt-cli --help)\n";
        return 2;
    }
    // Only commands listed in kOffline may run without a link. For any other command, HasLink must
    // hold: --tcp was given, or a serial port name is set.
    const bool offline = kOffline.contains(args.at(1));
    if (offline && options.HasLink()) {
        err << "vkt-cli: " << args.at(1) << " talks to no recorder: drop --tcp / --serial\n";
        return 2;
    }
    if (!offline && !options.HasLink()) {
        err << "vkt-cli: " << args.at(1) << " wants a link: --tcp HOST:PORT or --serial PORT\n";
        return 2;
    }
    // Runs only after the checks above have made sure that a link was given, so ApplyLink can only
    // fail on the baud rate or the stop bits.
    if (!offline && !options.ApplyLink(&error)) {
        err << "vkt-cli: " << error << "\n";
        return 2;
    }
    // The strings and the language module live on main's stack until the command returns.
    // LanguageId maps the --language code to the numeric id that SetLanguage expects.
    TFormResources strings;
    TDataModuleLang language(&strings);
    language.SetLanguage(options.LanguageId());
    return command->second(options);
}
