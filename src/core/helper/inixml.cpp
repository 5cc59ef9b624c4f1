/*
 * Keeps a small XML settings file as a tree of TNode elements and reads and writes values by key
 * paths such as "GROUP/KEY". The constructor loads the whole file into the tree, or starts an
 * empty CONFIGURATION root when the file is missing. A load failure sets FError and FNotReady,
 * after which every read and write returns false or empty. Writes change only the tree and set
 * FChanged. Flush then writes the whole tree back through QSaveFile in a fixed layout, so nothing
 * reaches the disk before Flush.
 */
#include "inixml.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>

// An element of the document. Look-ups by name go through an index once an element has more
// than a few children, so that reading a file is linear in its size whatever its width. The
// index keys view the children's names, which never change.
struct TIniXml::TNode
{
    // A node holds text, children or both; an element holding only child elements has empty Text.
    explicit TNode(QString name) : Name(std::move(name)) {}

    QString Name;
    QString Text;
    std::vector<std::unique_ptr<TNode>> Children;

    TNode *Child(QStringView name) const
    {
        // Up to eight children are searched in order; the first child of a name is the one found.
        if (Children.size() <= kLinearLimit) {
            for (const auto &c : Children)
                if (c->Name == name)
                    return c.get();
            return nullptr;
        }
        // The index is built on the first wide look-up and then kept up to date by Append, Remove
        // and Clear. It keeps the first child of each name, as the linear search does.
        if (!FIndexed) {
            FIndex.clear();
            FIndex.reserve(qsizetype(Children.size()));
            for (const auto &c : Children)
                if (!FIndex.contains(QStringView(c->Name)))
                    FIndex.insert(QStringView(c->Name), c.get());
            FIndexed = true;
        }
        return FIndex.value(name, nullptr);
    }

    TNode *Append(std::unique_ptr<TNode> child)
    {
        TNode *added = child.get();
        Children.push_back(std::move(child));
        // A later child of a name already indexed is not entered, so look-ups keep finding the
        // first.
        if (FIndexed && !FIndex.contains(QStringView(added->Name)))
            FIndex.insert(QStringView(added->Name), added);
        return added;
    }

    void Remove(TNode *child)
    {
        const auto it = std::find_if(Children.begin(), Children.end(),
                                     [child](const auto &c) { return c.get() == child; });
        if (it == Children.end())
            return;
        std::unique_ptr<TNode> removed = std::move(*it);
        Children.erase(it);
        // The index is touched only when the removed child was the one it pointed to. A second
        // child of the same name is never in the index.
        if (FIndexed && FIndex.value(QStringView(removed->Name)) == child) {
            FIndex.remove(QStringView(removed->Name));
            // The next child of the same name, if any, is now the first.
            for (const auto &c : Children)
                if (c->Name == removed->Name) {
                    FIndex.insert(QStringView(c->Name), c.get());
                    break;
                }
        }
    }

    void Clear()
    {
        // The index goes first: its keys view names inside the children about to be destroyed.
        FIndex.clear();
        FIndexed = false;
        Children.clear();
    }

private:
    static constexpr size_t kLinearLimit = 8;
    mutable QHash<QStringView, TNode *> FIndex;
    mutable bool FIndexed = false;
};

namespace {
// The text written for a file that was never changed and holds only an empty root.
const char kNewFile[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<CONFIGURATION>\r\n"
                        "</CONFIGURATION>\r\n";
const QString kRoot = QStringLiteral("CONFIGURATION");

// Calls part() with each component of a key path: "/" and blanks separate components.
template <typename F>
bool forEachPart(QStringView path, QChar delimiter, F part)
{
    // Empty components are skipped, so "A//B " gives A and B. An empty path gives no part, and
    // Find then returns the root.
    qsizetype start = -1;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        const bool separator = i == path.size() || path[i] == delimiter || path[i].isSpace();
        if (!separator) {
            if (start < 0)
                start = i;
            continue;
        }
        // A part returning false stops the walk, and forEachPart returns false.
        if (start >= 0 && !part(path.mid(start, i - start)))
            return false;
        start = -1;
    }
    return true;
}

bool isValidElementName(const QString &name)
{
    // Only names typed into a key path are checked; names read from a file are taken as they are.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_:][A-Za-z0-9_:.\\-]*$"));
    return re.match(name).hasMatch();
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendEscaped(QString &out, const QString &text)
{
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        const QChar c = *it;
        // A surrogate pair is copied whole. A lone surrogate falls to the default branch and is
        // dropped, as it is no XML character.
        if (c.isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            out += c;
            out += *++it;
            continue;
        }
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        // A raw carriage return would be turned into a line feed when the file is read back; the
        // character reference keeps it.
        case '\r': out += QLatin1String("&#xd;"); break;
        default:
            // A character XML cannot hold would make the file unreadable: it is left out.
            if (isXmlChar(c.unicode()))
                out += c;
        }
    }
}

// The layout the program has always written: two blanks of indent a level, an element holding
// only text on one line, an empty element as <X/>.
void appendNode(QString &out, const TIniXml::TNode &node, int level)
{
    // Level 1 gives two blanks, level 2 four.
    const QString indent(level * 2, QLatin1Char(' '));
    out += indent;
    out += QLatin1Char('<');
    out += node.Name;
    if (node.Children.empty()) {
        if (node.Text.isEmpty()) {
            out += QLatin1String("/>\n");
            return;
        }
        out += QLatin1Char('>');
        appendEscaped(out, node.Text);
    } else {
        out += QLatin1Char('>');
        // Text of an element with children comes right after its start tag, before the line break.
        appendEscaped(out, node.Text);
        out += QLatin1Char('\n');
        for (const auto &c : node.Children)
            appendNode(out, *c, level + 1);
        out += indent;
    }
    out += QLatin1String("</");
    out += node.Name;
    out += QLatin1String(">\n");
}
} // namespace

TIniXml::TIniXml(const QString &fileName) : FFileName(fileName.trimmed())
{
    Load();
}

TIniXml::~TIniXml() = default;

void TIniXml::Load()
{
    const QFileInfo info(FFileName);
    // A missing file is no error: it gives an empty root and a ready document, and FFileExisted
    // stays false.
    FFileExisted = info.exists();
    if (!FFileExisted) {
        FRoot = std::make_unique<TNode>(kRoot);
        FNotReady = false;
        return;
    }
    if (info.size() > MaxFileSize) {
        Fail(tr("The file %1 is larger than %2 MB; it is not a settings file of this program.")
                 .arg(FFileName)
                 .arg(MaxFileSize / (1024 * 1024)));
        return;
    }
    QFile in(FFileName);
    if (!in.open(QIODevice::ReadOnly)) {
        Fail(tr("The file %1 could not be read: %2").arg(FFileName, in.errorString()));
        return;
    }
    // Reading one byte over the limit catches a file that grew, or whose size was misreported,
    // after the size check.
    const QByteArray bytes = in.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        Fail(tr("The file %1 is larger than %2 MB; it is not a settings file of this program.")
                 .arg(FFileName)
                 .arg(MaxFileSize / (1024 * 1024)));
        return;
    }
    QXmlStreamReader xml(bytes);
    std::unique_ptr<TNode> root;
    std::vector<TNode *> open;
    // A file repeats a handful of element names many times over: each is made once and shared.
    std::deque<QString> nameStore;
    QHash<QStringView, QString> names;
    const auto nameOf = [&nameStore, &names](QStringView view) {
        const auto it = names.constFind(view);
        if (it != names.cend())
            return *it;
        nameStore.push_back(view.toString());
        names.insert(QStringView(nameStore.back()), nameStore.back());
        return nameStore.back();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= size_t(MaxDepth)) {
                Fail(tr("The file %1 is nested deeper than %2 levels; it is not a settings file "
                        "of this program.")
                         .arg(FFileName)
                         .arg(MaxDepth));
                return;
            }
            auto node = std::make_unique<TNode>(nameOf(xml.name()));
            TNode *added = node.get();
            if (open.empty())
                root = std::move(node);
            else
                open.back()->Append(std::move(node));
            // The reader reports unbalanced tags as errors, so each EndElement has a node here to
            // pop.
            open.push_back(added);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        // Text can arrive in several pieces, such as around entities or CDATA, so each piece is
        // appended. Whitespace inside CDATA counts as content.
        case QXmlStreamReader::Characters:
            // Whitespace between elements is layout, not content.
            if (!open.empty() && (xml.isCDATA() || !xml.isWhitespace()))
                open.back()->Text += xml.text();
            break;
        default:
            break;
        }
    }
    // On failure FRoot stays unset. A file with no element at all gets its own message.
    if (xml.hasError() || !root) {
        Fail(tr("%1 is not a valid XML file: %2 (line %3, column %4)")
                 .arg(info.fileName(),
                      xml.hasError() ? xml.errorString() : tr("no document element"))
                 .arg(xml.lineNumber())
                 .arg(xml.columnNumber()));
        return;
    }
    FRoot = std::move(root);
    FNotReady = false;
}

TResult TIniXml::Status() const
{
    return FError.isEmpty() ? TResult::Success() : TResult::Failure(FError);
}

void TIniXml::Fail(const QString &error)
{
    FError = error;
    FNotReady = true;
}

QString TIniXml::RootName() const
{
    return FRoot ? FRoot->Name : QString();
}

TResult TIniXml::Flush()
{
    if (!FError.isEmpty())
        return TResult::Failure(FError);
    if (!FRoot)
        return TResult::Failure(tr("The file %1 could not be written.").arg(FFileName));
    // An unchanged document whose file exists is not rewritten.
    if (!FChanged && QFileInfo::exists(FFileName))
        return TResult::Success();
    QByteArray bytes;
    // A document never changed, whose file is missing and which holds only an empty CONFIGURATION
    // root, gets the fixed text. Any other document is written out from the tree.
    if (!FChanged && FRoot->Children.empty() && FRoot->Text.isEmpty() && FRoot->Name == kRoot) {
        bytes = kNewFile;
    } else {
        QString text = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>\n");
        appendNode(text, *FRoot, 0);
        bytes = text.toUtf8();
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // old file as it was.
    QSaveFile out(FFileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return TResult::Failure(
            tr("The file %1 could not be written: %2").arg(FFileName, out.errorString()));
    FChanged = false;
    FFileExisted = true;
    return TResult::Success();
}

void TIniXml::SplitPath(QChar delimiter, const QString &path, QStringList &parts)
{
    parts.clear();
    forEachPart(path, delimiter, [&parts](QStringView part) {
        parts << part.toString();
        return true;
    });
}

const TIniXml::TNode *TIniXml::Find(const QString &path) const
{
    const TNode *current = FRoot.get();
    forEachPart(path, FDelimiter, [&current](QStringView part) {
        current = current->Child(part);
        return current != nullptr;
    });
    return current;
}

TIniXml::TNode *TIniXml::Make(const QString &path)
{
    TNode *current = FRoot.get();
    // An invalid name stops the walk, and Fail leaves the whole document not ready for any later
    // read or write. Components made before the invalid one stay in the tree.
    const bool made = forEachPart(path, FDelimiter, [this, &current](QStringView part) {
        TNode *child = current->Child(part);
        if (!child) {
            const QString name = part.toString();
            if (!isValidElementName(name)) {
                Fail(tr("\"%1\" is not a valid element name.").arg(name));
                return false;
            }
            child = current->Append(std::make_unique<TNode>(name));
            FChanged = true;
        }
        current = child;
        return true;
    });
    return made ? current : nullptr;
}

bool TIniXml::HasKey(const QString &path) const
{
    return FRoot && !FNotReady && Find(path);
}

bool TIniXml::ReadText(const QString &path, QString &text) const
{
    if (!FRoot || FNotReady)
        return false;
    const TNode *node = Find(path);
    // Only an element without children holds a value; its text is trimmed.
    if (!node || !node->Children.empty())
        return false;
    text = node->Text.trimmed();
    return true;
}

QString TIniXml::ReadString(const QString &path) const
{
    QString text;
    return ReadText(path, text) ? text : QString();
}

int TIniXml::ReadInteger(const QString &path) const
{
    QString text;
    if (!ReadText(path, text))
        return 0;
    bool ok = false;
    // Text that is no whole number gives 0, like a missing key: "12.5" gives 0.
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

bool TIniXml::ReadBool(const QString &path) const
{
    QString text;
    if (!ReadText(path, text))
        return false;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    // True only for a whole number of 1 or more: "2" is true, while "-1" and "yes" are false.
    return ok && v >= 1;
}

bool TIniXml::ParseFloat(const QString &text, double &value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // A file written under a decimal-comma locale must not read as 0 under a decimal-point one.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale reads the text after commas have become points: "1,5" gives 1.5, but "1.234,5"
    // becomes "1.234.5" and fails.
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok)
        value = v;
    return ok;
}

QString TIniXml::FormatFloat(double value)
{
    // The default locale may write a decimal comma, which ParseFloat reads back.
    QLocale loc;
    // A group separator would make the text unreadable for ParseFloat.
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits, with exponent form for very large or small values.
    return loc.toString(value, 'g', 15);
}

double TIniXml::ReadFloat(const QString &path) const
{
    QString text;
    double v = 0;
    if (!ReadText(path, text) || !ParseFloat(text, v))
        return 0;
    return v;
}

bool TIniXml::ReadChildNames(const QString &path, QStringList &names) const
{
    names.clear();
    if (!FRoot || FNotReady)
        return false;
    // A missing path still returns true, with the list left empty.
    if (const TNode *node = Find(path)) {
        names.reserve(qsizetype(node->Children.size()));
        for (const auto &c : node->Children)
            names << c->Name;
    }
    return true;
}

bool TIniXml::WriteString(const QString &path, const QString &value)
{
    if (!FRoot || FNotReady)
        return false;
    // Make may have added elements even when the text stays the same. FChanged is then already
    // set.
    TNode *node = Make(path);
    if (!node)
        return false;
    if (node->Text != value) {
        node->Text = value;
        FChanged = true;
    }
    return true;
}

bool TIniXml::WriteInteger(const QString &path, int value)
{
    return WriteString(path, QString::number(value));
}

bool TIniXml::WriteBool(const QString &path, bool value)
{
    return WriteString(path, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniXml::WriteFloat(const QString &path, double value)
{
    return WriteString(path, FormatFloat(value));
}

bool TIniXml::DeleteChild(const QString &parentPath, const QString &childName)
{
    if (!FRoot || FNotReady)
        return false;
    TNode *parent = const_cast<TNode *>(Find(parentPath));
    if (!parent)
        return false;
    // Only the first child of that name is removed. The name is used whole, not split into path
    // components.
    TNode *child = parent->Child(childName.trimmed());
    if (!child)
        return false;
    parent->Remove(child);
    FChanged = true;
    return true;
}

bool TIniXml::DeleteChildren(const QString &path)
{
    if (!FRoot || FNotReady)
        return false;
    TNode *node = const_cast<TNode *>(Find(path));
    if (!node)
        return false;
    // The node's own text stays. A node that had no children counts as success without marking a
    // change.
    if (!node->Children.empty()) {
        node->Clear();
        FChanged = true;
    }
    return true;
}
