#include "inixml.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
const char kNewFile[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<CONFIGURATION>\r\n"
                        "</CONFIGURATION>\r\n";

bool isValidElementName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_:][A-Za-z0-9_:.\\-]*$"));
    return re.match(name).hasMatch();
}

bool holdsOnlyText(const QDomElement &e, QString &text)
{
    text.clear();
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isText())
            return false;
        text += n.toText().data();
    }
    return true;
}
} // namespace

TIniXml::TIniXml(const QString &fileName) : FFileName(fileName.trimmed())
{
    if (!QFileInfo::exists(FFileName)) {
        QSaveFile out(FFileName);
        if (!out.open(QIODevice::WriteOnly) || out.write(kNewFile) < 0 || !out.commit())
            return; // inert: defaults and false from here on
    }
    QFile in(FFileName);
    if (!in.open(QIODevice::ReadOnly)) {
        Fail(in.errorString());
        return;
    }
    auto doc = std::make_unique<QDomDocument>();
    QString message;
    int line = 0;
    int column = 0;
    if (!doc->setContent(&in, &message, &line, &column)) {
        Fail(QStringLiteral("%1: %2 (line %3, column %4)")
                 .arg(QFileInfo(FFileName).fileName(), message)
                 .arg(line)
                 .arg(column));
        return;
    }
    if (doc->documentElement().isNull()) {
        Fail(QStringLiteral("%1: no document element").arg(QFileInfo(FFileName).fileName()));
        return;
    }
    FDocument = std::move(doc);
    FNotReady = false;
}

TIniXml::~TIniXml()
{
    Flush();
}

void TIniXml::Fail(const QString &error)
{
    FError = error;
    FNotReady = true;
}

bool TIniXml::Flush()
{
    if (!FDocument || !FChanged || !FError.isEmpty())
        return true;
    // Unbuffered: a buffered write that runs out of room in the final flush is not reported by
    // commit(), which then puts a truncated file in place of the old one.
    QSaveFile out(FFileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    QByteArray bytes = FDocument->toByteArray(2);
    if (!bytes.startsWith("<?xml"))
        bytes.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (out.write(bytes) != bytes.size() || !out.commit())
        return false;
    FChanged = false;
    return true;
}

void TIniXml::SplitPath(QChar delimiter, const QString &path, QStringList &parts)
{
    parts.clear();
    QString current;
    for (QChar c : path) {
        if (c == delimiter || c.isSpace()) {
            if (!current.isEmpty())
                parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        parts << current;
}

bool TIniXml::GetNode(const QString &path, QDomElement &element, QString &text)
{
    FNotReady = true;
    QDomElement current = FDocument->documentElement();
    QStringList parts;
    SplitPath(FDelimiter, path.trimmed(), parts);
    for (const QString &part : parts) {
        QDomElement child = current.firstChildElement(part);
        if (child.isNull()) {
            if (!isValidElementName(part)) {
                Fail(QStringLiteral("'%1' is not a valid element name").arg(part));
                return false;
            }
            child = FDocument->createElement(part);
            current.appendChild(child);
            FChanged = true;
        }
        current = child;
    }
    element = current;
    if (!holdsOnlyText(element, text))
        text.clear();
    FNotReady = false;
    return true;
}

bool TIniXml::ReadText(const QString &path, QString &text)
{
    if (!FDocument || FNotReady)
        return false;
    QDomElement e;
    if (!GetNode(path, e, text))
        return false;
    if (!holdsOnlyText(e, text))
        return false;
    text = text.trimmed();
    return true;
}

QString TIniXml::ReadString(const QString &path)
{
    QString text;
    return ReadText(path, text) ? text : QString();
}

int TIniXml::ReadInteger(const QString &path)
{
    QString text;
    if (!ReadText(path, text))
        return 0;
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

bool TIniXml::ReadBool(const QString &path)
{
    QString text;
    if (!ReadText(path, text))
        return false;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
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
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok)
        value = v;
    return ok;
}

QString TIniXml::FormatFloat(double value)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value, 'g', 15);
}

double TIniXml::ReadFloat(const QString &path)
{
    QString text;
    double v = 0;
    if (!ReadText(path, text) || !ParseFloat(text, v))
        return 0;
    return v;
}

bool TIniXml::ReadChildNames(const QString &path, QStringList &names)
{
    names.clear();
    if (!FDocument || FNotReady)
        return false;
    QDomElement e;
    QString text;
    if (!GetNode(path, e, text))
        return false;
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            names << n.nodeName().trimmed();
    }
    return true;
}

bool TIniXml::WriteString(const QString &path, const QString &value)
{
    if (!FDocument || FNotReady)
        return false;
    QDomElement e;
    QString text;
    if (!GetNode(path, e, text))
        return false;
    QString current;
    const bool plain = holdsOnlyText(e, current);
    if (plain && current == value && (e.hasChildNodes() || value.isEmpty()))
        return true;
    for (QDomNode n = e.firstChild(); !n.isNull();) {
        QDomNode next = n.nextSibling();
        if (n.isText())
            e.removeChild(n);
        n = next;
    }
    if (!value.isEmpty())
        e.appendChild(FDocument->createTextNode(value));
    FChanged = true;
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
    if (!FDocument)
        return false;
    QDomElement parent = FDocument->documentElement();
    if (!parentPath.trimmed().isEmpty()) {
        QString text;
        if (!GetNode(parentPath, parent, text))
            return false;
    }
    QDomElement child = parent.firstChildElement(childName.trimmed());
    if (child.isNull())
        return false;
    parent.removeChild(child);
    FChanged = true;
    return true;
}
