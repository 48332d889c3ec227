#pragma once
// The application object of the library: the owner of the screens created "through the
// application", the application's exception handler, and the one dispatcher through which every
// event handler of a screen runs. No exception crosses Qt's event loop: a silent abort ends the
// action quietly, anything else goes to the exception handler (the error form, once DBSync has
// installed it).
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace platform::ui {

class Form;

// The handler signature of most events: the sender.
using Notify = std::function<void(QObject* sender)>;

// The text of an exception as the user reads it (the server's message for a database error).
QString ExceptionMessage(const std::exception& e);

class Application : public QObject {
    Q_OBJECT
public:
    static Application& Instance();

    // The exception handler (Application.OnException): sender and exception.
    std::function<void(QObject* sender, const std::exception& e)> OnException;

    // Runs one handler: true when it ended normally, false after a silent abort or an error
    // (which went to HandleException). Nothing escapes.
    bool Dispatch(QObject* sender, const std::function<void()>& handler);
    // Shows an exception: through OnException when set, else a plain error dialog.
    void HandleException(QObject* sender, const std::exception& e);

    // Lets Qt process pending events (Application.ProcessMessages).
    static void ProcessMessages();
    // The same at most every 50 ms: a long run that writes a line per document keeps its screen
    // painted and answering without painting it once a line.
    static void ProcessMessagesThrottled();

    // The forms owned by the application object, in creation order (alive ones only).
    std::vector<Form*> Forms() const;
    void adopt(Form* f);
    void forget(Form* f);
    // Frees every form the application object owns (the library's unload).
    void DestroyOwnedForms();

    // Window handle of the application (DBSync's first step); nothing to do on Qt but kept.
    void HandleNeeded() {}

private:
    Application();
    std::vector<QPointer<Form>> forms_;
    int depth_ = 0;
};

// Free functions of the VCL idiom.
inline bool Dispatch(QObject* sender, const std::function<void()>& f) { return Application::Instance().Dispatch(sender, f); }

}  // namespace platform::ui
