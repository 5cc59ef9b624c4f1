#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// Stateless conversions between bytes, hexadecimal text, flags and narrow (Windows-1250) text,
// and a few file-system chores shared by the whole program.
class THelpFunctions final
{
public:
    THelpFunctions() = delete;

    static bool IsBitClear(quint8 value, int bit);
    static std::array<bool, 8> ByteToFlags(quint8 value);
    // Spaces are skipped without ending a pair ("3 1" is 0x31); an invalid pair gives 0; a single
    // character alone is one byte; a last odd character is dropped.
    static QByteArray HexTextToBytes(const QString &text);
    static QString BytesToHexText(const QByteArray &bytes);
    // The low width bytes of value, lowest first, as the recorder exchanges its numbers.
    static QByteArray LittleEndianBytes(qint64 value, int width);
    static void AppendLittleEndian(QByteArray &bytes, qint64 value, int width);

    // Narrow text: one character per byte in the Windows-1250 code page, every byte value kept.
    static QString BytesToNarrowText(const QByteArray &bytes);
    // An empty text gives the single byte 0x20.
    static QByteArray NarrowTextToBytes(const QString &text);
    static void SplitText(QChar separator, const QString &text, QStringList &parts);

    // Number of serial ports; the list, when given, receives their names sorted.
    static int SerialPortList(QStringList *names = nullptr);
    static QString TempExportFolder();
    static QString ProgramVersionText();

    // Appends the full path of every entry matching mask in folder (only the first with
    // firstOnly); the list stays unchanged when the folder does not exist.
    static void ListFiles(QStringList &list, const QString &folder, bool firstOnly,
                          const QString &mask);
    static bool DeleteFolderTree(const QString &folder);
    static bool CreateFolderPath(const QString &path);
    // Stored relative paths use the backslash form; both separators are accepted when read.
    static QString ToNativeRelative(const QString &stored);
    static QString ToStoredRelative(const QString &path);
};
