#include "platform/ui/Screens.h"

#include <QPointer>
#include <QScopeGuard>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace platform::ui {

const char kTelaNaoDisponivel[] = "Tela não disponível nesta versão.";

namespace {

std::map<QString, ScreenDef>& screens() {
    static std::map<QString, ScreenDef> s;
    return s;
}

const ScreenDef* find(const QString& name) {
    auto it = screens().find(name);
    return it == screens().end() || !it->second.create ? nullptr : &it->second;
}

}  // namespace

void ScreenRegistry::Register(ScreenDef def) {
    const QString name = def.name;
    screens()[name] = std::move(def);
}

void ScreenRegistry::Unregister(const QString& name) { screens().erase(name); }

bool ScreenRegistry::Registered(const QString& name) { return find(name) != nullptr; }

bool ScreenRegistry::accepts(const QString& name, const std::type_info& intentType) {
    const ScreenDef* def = find(name);
    return def && def->intents.count(std::type_index(intentType)) > 0;
}

Form* ScreenRegistry::Create(const QString& name, Form* owner) {
    const ScreenDef* def = find(name);
    return def ? def->create(owner) : nullptr;
}

void ScreenRegistry::NotAvailable() {
    MessageDlg(QString::fromUtf8(kTelaNaoDisponivel), MsgDlgType::mtInformation, mbOK);
}

bool ScreenRegistry::deliver(const QString& name, Form& screen, const std::type_info& intentType, const void* intent) {
    const ScreenDef* def = find(name);
    std::function<void(Form&, const void*)> take;
    if (def)
        if (auto it = def->intents.find(std::type_index(intentType)); it != def->intents.end()) take = it->second;
    if (!take) {
        NotAvailable();
        return false;
    }
    take(screen, intent);
    return true;
}

bool ScreenRegistry::open(const QString& name, Form* owner, const std::type_info* intentType, const void* intent) {
    const ScreenDef* def = find(name);
    const std::function<void(Form&, const void*)>* take = nullptr;
    if (def && intentType) {
        auto it = def->intents.find(std::type_index(*intentType));
        if (it != def->intents.end()) take = &it->second;
        else def = nullptr;
    }
    if (!def) {
        NotAvailable();
        return false;
    }
    // Copied: the screen's handlers may register or unregister screens while it is open.
    const ModalRule rule =
        intentType && def->hiddenIntents.count(std::type_index(*intentType)) ? ModalRule::Hidden : def->rule;
    const auto takeIntent = take ? *take : std::function<void(Form&, const void*)>();
    QPointer<Form> screen(take && def->createForIntent ? def->createForIntent(owner) : def->create(owner));
    if (!screen) return false;
    if (rule == ModalRule::Modeless) {
        if (takeIntent) takeIntent(*screen, intent);
        screen->Show();
        return true;
    }
    auto free = qScopeGuard([&screen] {
        if (screen) screen->Free();
    });
    if (takeIntent) takeIntent(*screen, intent);
    if (rule == ModalRule::Hidden) return true;
    if (screen) screen->ShowModal();
    return true;
}

}  // namespace platform::ui
