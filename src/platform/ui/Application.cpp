/*
 * Keeps the list of application-owned forms and runs event handlers so that their exceptions stop
 * here. Dispatch turns an EAbort into a plain false and hands other exceptions to HandleException,
 * which uses OnException or a message box and falls back to stderr when showing the error fails
 * too. The forms are held by QPointer, so one deleted elsewhere turns null and is skipped.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "platform/db/Database.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace platform::ui {

QString ExceptionMessage(const std::exception& e) {
    if (auto* d = dynamic_cast<const platform::db::DbError*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

namespace {
void cleanupAtQuit() { Application::Instance().DestroyOwnedForms(); }
}  // namespace

Application::Application() {
    setObjectName(QStringLiteral("Application"));
    // The forms go with the application object, before Qt's own widgets go.
    qAddPostRoutine(cleanupAtQuit);
}

Application& Application::Instance() {
    static Application* app = new Application();  // lives as long as the process
    return *app;
}

bool Application::Dispatch(QObject* sender, const std::function<void()>& handler) {
    if (!handler) return true;
    ++depth_;
    rtl::ScopeExit depth{[this] { --depth_; }};
    try {
        handler();
        return true;
    } catch (const rtl::EAbort&) {
        return false;
    } catch (const std::exception& e) {
        HandleException(sender, e);
        return false;
    } catch (...) {
        std::runtime_error e("Erro desconhecido");
        HandleException(sender, e);
        return false;
    }
}

void Application::HandleException(QObject* sender, const std::exception& e) {
    if (dynamic_cast<const rtl::EAbort*>(&e)) return;
    try {
        if (OnException) {
            OnException(sender, e);
            return;
        }
        // Before DBSync installs the error form: a plain error box, through the dialog service.
        MessageDlg(ExceptionMessage(e), MsgDlgType::mtError, mbOK);
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& inner) {
        // The handler itself failed: the error is not lost.
        std::fprintf(stderr, "velmo: %s (while showing: %s)\n", inner.what(), e.what());
    } catch (...) {
        std::fprintf(stderr, "velmo: %s\n", e.what());
    }
}

void Application::ProcessMessages() { QCoreApplication::processEvents(); }

void Application::ProcessMessagesThrottled() {
    static QElapsedTimer ultima;
    // The first call goes straight through, as the timer is not yet valid. The 50 ms count from
    // the end of the last processing: calls 20 and 40 ms after it return at once, one at 60 ms
    // runs.
    if (ultima.isValid() && ultima.elapsed() < 50) return;
    QCoreApplication::processEvents();
    ultima.restart();
}

std::vector<Form*> Application::Forms() const {
    std::vector<Form*> out;
    for (auto& p : forms_)
        if (p) out.push_back(p.data());
    return out;
}

void Application::adopt(Form* f) { forms_.emplace_back(f); }

void Application::forget(Form* f) {
    // Null entries go as well, so forms deleted without a call here do not pile up.
    std::erase_if(forms_, [f](const QPointer<Form>& p) { return !p || p.data() == f; });
}

void Application::DestroyOwnedForms() {
    // Works on a copy, last adopted first, so a form that leaves forms_ while being freed does not
    // disturb the loop.
    auto list = Forms();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->Free();
    forms_.clear();
}

}  // namespace platform::ui
