#pragma once
// The translation dispatcher (TsiLangDispatcher): languages 1 Portuguese, 2 Spanish, 3 English.
// Every form links itself when it is created and takes the active language; switching the
// language re-captions every linked form that is open.
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

namespace platform::ui {

class Form;

class LangDispatcher : public QObject {
    Q_OBJECT
public:
    static LangDispatcher& Main();
    QStringList LangNames{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    int ActiveLanguage() const { return active_; }
    // Values outside 1..3 give 1.
    void SetActiveLanguage(int language);
    void Link(Form* f);

private:
    int active_ = 1;
    std::vector<QPointer<Form>> forms_;
};

// Loads Qt's own translation of its dialogs for the language (1 Portuguese, 2 Spanish; 3 is
// Qt's English) in place of the one loaded before; false when the translation is not installed.
// Switching the active language does it.
bool InstalaTraducaoQt(int language);

}  // namespace platform::ui
