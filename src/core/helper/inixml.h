#pragma once

#include "result.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A key/value store on an XML file, used the way an ini file is used: a key is a path of element
// names joined by "/", its value the text of the element at the end of the path. Reading never
// changes anything: a missing key reads as its default and is not made. The file is written only
// by an explicit Flush() after a write changed the document, always as UTF-8 with a declaration
// that says so. A store lives for the length of one operation of its caller.
class TIniXml final
{
    Q_DECLARE_TR_FUNCTIONS(TIniXml)
public:
    // No settings file of the program comes near these; anything beyond is refused unread.
    static constexpr int MaxDepth = 16;
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit TIniXml(const QString &fileName);
    ~TIniXml();
    Q_DISABLE_COPY_MOVE(TIniXml)

    // The error that made the store unusable (a file that is not well-formed XML, one nested too
    // deep or too large, an invalid element name); empty while all is well. A store with an
    // error never writes its file.
    QString Error() const { return FError; }
    TResult Status() const;
    bool NotReady() const { return FNotReady; }
    QString FileName() const { return FFileName; }
    // Whether the file existed when the store was made.
    bool FileExisted() const { return FFileExisted; }
    // The name of the document element ("CONFIGURATION" for a file the store creates).
    QString RootName() const;
    bool HasKey(const QString &path) const;

    QString ReadString(const QString &path) const;
    int ReadInteger(const QString &path) const;
    bool ReadBool(const QString &path) const;
    double ReadFloat(const QString &path) const;
    // True unless the store is unusable; a missing element gives an empty list.
    bool ReadChildNames(const QString &path, QStringList &names) const;

    bool WriteString(const QString &path, const QString &value);
    bool WriteInteger(const QString &path, int value);
    bool WriteBool(const QString &path, bool value);
    bool WriteFloat(const QString &path, double value);
    bool DeleteChild(const QString &parentPath, const QString &childName);
    // Removes every child of the element at path; false when there is no such element.
    bool DeleteChildren(const QString &path);

    // Writes the document when a write changed it, or when the file does not exist yet (a new
    // store without changes makes the empty three-line file). The old file stays whole when the
    // write fails.
    TResult Flush();

    static void SplitPath(QChar delimiter, const QString &path, QStringList &parts);
    // Reads a fraction written under any locale: both "," and "." are taken as the separator.
    static bool ParseFloat(const QString &text, double &value);
    static QString FormatFloat(double value);

    struct TNode;

private:
    void Load();
    const TNode *Find(const QString &path) const;
    TNode *Make(const QString &path);
    bool ReadText(const QString &path, QString &text) const;
    void Fail(const QString &error);

    QString FFileName;
    std::unique_ptr<TNode> FRoot;
    bool FFileExisted = false;
    bool FNotReady = true;
    bool FChanged = false;
    QChar FDelimiter = QLatin1Char('/');
    QString FError;
};
