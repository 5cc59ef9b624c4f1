#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <memory>

// A key/value store on an XML file, used the way an ini file is used: a key is a path of element
// names joined by "/", its value the text of the element at the end of the path. Missing elements
// are made on reads as well as on writes; the file is written back on destruction when anything
// changed. A store lives for the length of one operation of its caller.
class TIniXml final
{
public:
    explicit TIniXml(const QString &fileName);
    ~TIniXml();
    Q_DISABLE_COPY_MOVE(TIniXml)

    // The error that made the store unusable (a file that is not well-formed XML, an invalid
    // element name); empty while all is well. A store with an error never writes its file.
    QString Error() const { return FError; }
    bool NotReady() const { return FNotReady; }
    QString FileName() const { return FFileName; }

    QString ReadString(const QString &path);
    int ReadInteger(const QString &path);
    bool ReadBool(const QString &path);
    double ReadFloat(const QString &path);
    bool ReadChildNames(const QString &path, QStringList &names);

    bool WriteString(const QString &path, const QString &value);
    bool WriteInteger(const QString &path, int value);
    bool WriteBool(const QString &path, bool value);
    bool WriteFloat(const QString &path, double value);
    bool DeleteChild(const QString &parentPath, const QString &childName);

    // Writes the document now when it changed; the destructor calls it. False when the write
    // failed (the old file stays whole).
    bool Flush();

    static void SplitPath(QChar delimiter, const QString &path, QStringList &parts);
    // Reads a fraction written under any locale: both "," and "." are taken as the separator.
    static bool ParseFloat(const QString &text, double &value);
    static QString FormatFloat(double value);

private:
    bool GetNode(const QString &path, QDomElement &element, QString &text);
    bool ReadText(const QString &path, QString &text);
    void Fail(const QString &error);

    QString FFileName;
    std::unique_ptr<QDomDocument> FDocument;
    bool FNotReady = true;
    bool FChanged = false;
    QChar FDelimiter = QLatin1Char('/');
    QString FError;
};
