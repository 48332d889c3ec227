#include "platform/ui/Translator.h"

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
}

void LangDispatcher::Link(Form* f) {
    std::erase_if(forms_, [](const QPointer<Form>& p) { return p.isNull(); });
    forms_.emplace_back(f);
    f->ApplyLanguage(active_);
}

}  // namespace platform::ui
