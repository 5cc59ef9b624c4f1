/*
 * Stateless helpers that turn bytes into hexadecimal text, flags, little-endian numbers and
 * Windows-1250 text and back. Each works on its own arguments. The rest are small file-system and
 * system chores: listing, creating and deleting folders, serial port names, a temporary export
 * folder and the program version. Stored paths use backslashes and are turned to forward slashes
 * before any Qt file call.
 */
#include "helpfunctions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

bool THelpFunctions::IsBitClear(quint8 value, int bit)
{
    // Only the low three bits of bit count, so bit 9 tests bit 1.
    return (value & (1u << (bit & 7))) == 0;
}

std::array<bool, 8> THelpFunctions::ByteToFlags(quint8 value)
{
    std::array<bool, 8> flags{};
    // flags[0] is the lowest bit: 0x05 gives true, false, true and then false.
    for (int i = 0; i < 8; ++i)
        flags[i] = (value >> i) & 1;
    return flags;
}

QByteArray THelpFunctions::HexTextToBytes(const QString &text)
{
    QByteArray result;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return result;
    QString pair;
    const auto flush = [&] {
        bool ok = false;
        const uint v = pair.toUInt(&ok, 16);
        result.append(char(ok ? v & 0xFF : 0));
        pair.clear();
    };
    for (QChar c : t) {
        if (c == QLatin1Char(' '))
            continue;
        pair += c;
        // A text of one character is the only case that flushes a single digit: "A" gives the byte
        // 0x0A.
        if (pair.size() == 2 || t.size() == 1)
            flush();
    }
    return result;
}

QString THelpFunctions::BytesToHexText(const QByteArray &bytes)
{
    // No separators between bytes: the bytes 0x0A and 0xFF give "0AFF".
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray THelpFunctions::LittleEndianBytes(qint64 value, int width)
{
    QByteArray bytes;
    AppendLittleEndian(bytes, value, width);
    return bytes;
}

void THelpFunctions::AppendLittleEndian(QByteArray &bytes, qint64 value, int width)
{
    // The value is taken as unsigned, so a negative number gives its two's-complement bytes: -1
    // with width 2 gives FF FF.
    for (int i = 0; i < width; ++i)
        bytes.append(char((quint64(value) >> (8 * i)) & 0xFF));
}

QString THelpFunctions::BytesToNarrowText(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1250");
    // Without this code page Latin-1 is used instead, which still keeps one character for each
    // byte.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray THelpFunctions::NarrowTextToBytes(const QString &text)
{
    if (text.isEmpty())
        return QByteArray(1, ' ');
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

void THelpFunctions::SplitText(QChar separator, const QString &text, QStringList &parts)
{
    parts.clear();
    // An empty text gives an empty list, not the single empty part that split would return.
    if (text.isEmpty())
        return;
    parts = text.split(separator);
}

int THelpFunctions::SerialPortList(QStringList *names)
{
    QStringList found;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &p : ports)
        found << p.portName();
    // A plain string sort, so "COM10" comes before "COM2".
    std::sort(found.begin(), found.end());
    if (names)
        *names = found;
    return found.size();
}

QString THelpFunctions::TempExportFolder()
{
    QString p = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (p.isEmpty())
        p = QDir::tempPath();
    QDir().mkpath(p);
    // The trailing slash lets callers append a file name directly.
    return p + QLatin1Char('/');
}

QString THelpFunctions::ProgramVersionText()
{
    // VKT_VERSION_TEXT must be defined as a string literal when this file is compiled.
    return QStringLiteral(VKT_VERSION_TEXT);
}

void THelpFunctions::ListFiles(QStringList &list, const QString &folder, bool firstOnly,
                               const QString &mask)
{
    QDir dir(ToNativeRelative(folder));
    if (!dir.exists())
        return;
    // An empty mask means every entry. "*.*" becomes "*" so that names without a dot match too.
    const QString m = mask.isEmpty() ? QStringLiteral("*") : mask;
    const QFileInfoList entries =
        dir.entryInfoList(QStringList{m == QLatin1String("*.*") ? QStringLiteral("*") : m},
                          QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                          QDir::Name);
    for (const QFileInfo &fi : entries) {
        list << fi.absoluteFilePath();
        // With firstOnly the entry taken is the first in name order.
        if (firstOnly)
            break;
    }
}

bool THelpFunctions::DeleteFolderTree(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return true;
    // Make read-only entries removable first.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile::setPermissions(p, QFile::permissions(p) | QFile::WriteOwner | QFile::ReadOwner |
                                     QFile::ExeOwner);
    }
    return dir.removeRecursively();
}

bool THelpFunctions::CreateFolderPath(const QString &path)
{
    QString p = ToNativeRelative(path);
    // Trailing slashes are cut, but a lone "/" stays.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p.isEmpty())
        return false;
    // True only if a directory stands at the path afterwards: a file of that name gives false.
    return QDir().mkpath(p) && QFileInfo(p).isDir();
}

QString THelpFunctions::ToNativeRelative(const QString &stored)
{
    QString p = stored;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString THelpFunctions::ToStoredRelative(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}
