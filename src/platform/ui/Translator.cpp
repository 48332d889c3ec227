#include "platform/ui/Translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/ui/Form.h"

namespace platform::ui {

LangDispatcher& LangDispatcher::Main() {
    static LangDispatcher* d = new LangDispatcher();
    return *d;
}

void LangDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > 3) language = 1;
    active_ = language;
    std::erase_if(forms_, [](const QPointer<Form>& p) { return p.isNull(); });
    for (auto& f : forms_)
        if (f) f->ApplyLanguage(active_);
    InstalaTraducaoQt(active_);
}

bool InstalaTraducaoQt(int language) {
    static QPointer<QTranslator> atual;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (atual) {
        QCoreApplication::removeTranslator(atual);
        delete atual;
    }
    // Qt's own dialogs (files, folders, printers, buttons) in the session's language; English
    // is Qt's own.
    const char* nome = language == 1 ? "qtbase_pt_BR" : language == 2 ? "qtbase_es" : nullptr;
    if (!nome) return true;
    auto* traducao = new QTranslator(app);
    if (!traducao->load(QString::fromLatin1(nome), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    atual = traducao;
    return true;
}

void LangDispatcher::Link(Form* f) {
    std::erase_if(forms_, [](const QPointer<Form>& p) { return p.isNull(); });
    forms_.emplace_back(f);
    f->ApplyLanguage(active_);
}

}  // namespace platform::ui
