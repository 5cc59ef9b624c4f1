#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

// The program-wide string table: every text the code composes at run time (messages, column
// captions, configuration labels) lives under a strtxt... key. The program reads the texts from
// one string variable per key, which UpdateStrings fills with the texts of the active language.
// The main window creates one table at start; before that every variable is empty.
//
// Placeholders are written %1, %2 ... and filled with QString::arg by the caller.
class TFormResources final : public QObject
{
    Q_OBJECT
public:
    // Fills the variables once in the design language (Polish).
    explicit TFormResources(QObject *parent = nullptr);
    ~TFormResources() override;
    Q_DISABLE_COPY_MOVE(TFormResources)

    // Reads every key's text in the active language into its variable. A key that the active
    // language lacks gets its English text, so no label is ever left blank.
    void UpdateStrings();

    // The string variable of a key; empty for an unknown key or before a table exists.
    static QString Text(const char *key);
    static QString Text(const QString &key);
    // Every key of the table, in table order.
    static QStringList Keys();
    // The table that exists at the moment, or nullptr.
    static TFormResources *Current();

private:
    void Fill(const QTranslator *source);

    QTranslator *FEnglish = nullptr;
};
