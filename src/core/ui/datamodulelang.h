#pragma once

#include <QObject>
#include <QString>

class QTranslator;
class TFormResources;

// The language dispatcher: switches every window's texts and the string table at once.
// Languages are numbered 1 Polski, 2 English, 3 Deutsch, 4 Dutch; Polish is where it starts.
// While it exists it is the one that TManagerProgSettings::SetLanguage drives.
class TDataModuleLang final : public QObject
{
    Q_OBJECT
public:
    enum : int { LangPolish = 1, LangEnglish = 2, LangGerman = 3, LangDutch = 4 };

    explicit TDataModuleLang(TFormResources *resources, QObject *parent = nullptr);
    ~TDataModuleLang() override;
    Q_DISABLE_COPY_MOVE(TDataModuleLang)

    int ActiveLanguage() const { return FActiveLanguage; }
    // Installs the language's translations, re-labels every window and refreshes the string
    // table. A number outside 1..4 gives English. Returns the language now active.
    int SetLanguage(int languageId);

    // "pl", "en", "de", "nl"; English for a number outside 1..4.
    static QString LanguageCode(int languageId);
    static TDataModuleLang *Current();

signals:
    void LanguageChanged(int languageId);

private:
    void RemoveTranslators();

    TFormResources *FResources = nullptr;
    QTranslator *FTranslator = nullptr;
    QTranslator *FQtTranslator = nullptr;
    int FActiveLanguage = 0;
};
