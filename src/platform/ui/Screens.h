#pragma once
// Screens opened by name. A module registers each screen it builds: its name, its factory, its
// modal rule and the intents it takes (typed requests such as "edit the current row of this
// list"). A caller opens the name, with an intent or none, and never sets the opened screen's
// widgets or clicks its buttons. A name not registered in this build is answered with
// kTelaNaoDisponivel, so a caller works unchanged once a later build registers the screen.
#include <QString>

#include <functional>
#include <map>
#include <typeindex>

namespace platform::ui {

class Form;

extern const char kTelaNaoDisponivel[];

enum class ModalRule {
    Modal,     // shown modally and freed when it closes (also on error)
    Modeless,  // shown and left open
    Hidden,    // never shown: its intent does the work; freed afterwards (also on error)
};

struct ScreenDef {
    QString name;
    // Creates the screen (its creation handlers run) owned by `owner`, or by the application
    // when null; a screen with a global holder stores itself there.
    std::function<Form*(Form* owner)> create;
    ModalRule rule = ModalRule::Modal;

    // The screen takes Intent: `handler` runs on the new screen before it is shown.
    template <class Intent, class S>
    ScreenDef& Takes(void (S::*handler)(const Intent&)) {
        intents[std::type_index(typeid(Intent))] = [handler](Form& f, const void* i) {
            (static_cast<S&>(f).*handler)(*static_cast<const Intent*>(i));
        };
        return *this;
    }
    template <class Intent>
    ScreenDef& Takes(std::function<void(Form&, const Intent&)> handler) {
        intents[std::type_index(typeid(Intent))] = [handler](Form& f, const void* i) {
            handler(f, *static_cast<const Intent*>(i));
        };
        return *this;
    }
    // The screen takes Intent and, opened with it, is not shown: the handler does the work
    // (a list that only starts a new record of its detail, for instance); freed afterwards.
    template <class Intent, class S>
    ScreenDef& TakesHidden(void (S::*handler)(const Intent&)) {
        Takes(handler);
        hiddenIntents[std::type_index(typeid(Intent))] = true;
        return *this;
    }

    std::map<std::type_index, std::function<void(Form&, const void*)>> intents;
    std::map<std::type_index, bool> hiddenIntents{};
    // Creates the screen opened with an intent, when what a plain opening asks first (a
    // document to work on, say) comes with the intent; empty: `create`.
    std::function<Form*(Form* owner)> createForIntent{};
};

class ScreenRegistry {
public:
    // A second registration of a name replaces the first.
    static void Register(ScreenDef def);
    static void Unregister(const QString& name);
    static bool Registered(const QString& name);
    // True when `name` is registered and takes Intent: an Open with it would not be refused.
    template <class Intent>
    static bool Accepts(const QString& name) {
        return accepts(name, typeid(Intent));
    }

    // Creates the screen of `name` without showing it; null when the name is not registered.
    static Form* Create(const QString& name, Form* owner = nullptr);

    // Opens the screen by its modal rule. True once it was shown; false, after the message
    // kTelaNaoDisponivel, when the name is not registered (or does not take the intent). Errors
    // of the screen's own handlers pass on; a modal screen is freed in every case.
    static bool Open(const QString& name, Form* owner = nullptr) { return open(name, owner, nullptr, nullptr); }
    template <class Intent>
    static bool Open(const QString& name, Form* owner, const Intent& intent) {
        return open(name, owner, &typeid(Intent), &intent);
    }

    // Hands the intent to a screen of `name` created earlier (Create) and kept by the caller:
    // the screen's handler runs on it. False, after the message kTelaNaoDisponivel, when the
    // name is not registered or does not take the intent.
    template <class Intent>
    static bool Deliver(const QString& name, Form& screen, const Intent& intent) {
        return deliver(name, screen, typeid(Intent), &intent);
    }

    // The answer to a screen this build does not have.
    static void NotAvailable();

private:
    static bool accepts(const QString& name, const std::type_info& intentType);
    static bool open(const QString& name, Form* owner, const std::type_info* intentType, const void* intent);
    static bool deliver(const QString& name, Form& screen, const std::type_info& intentType, const void* intent);
};

}  // namespace platform::ui
