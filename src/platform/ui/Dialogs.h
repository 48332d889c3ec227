#pragma once
// The one service through which message dialogs, input boxes, file, folder and printer dialogs
// and modal screens are shown. On screen it uses Qt's dialogs; in tests it answers from a
// script and records every dialog (kind, caption, text, buttons, answer); a dialog the script
// does not expect is a failure.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace platform::ui {

class Form;

enum class MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// Buttons of MessageDlg (a set).
enum MsgDlgBtn : int {
    mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64,
    mbAll = 128, mbNoToAll = 256, mbYesToAll = 512, mbHelp = 1024
};
// Flags and answers of Application.MessageBox (the Windows values).
enum : int {
    MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_RETRYCANCEL = 5,
    MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
    IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7
};

struct DialogRecord {
    QString kind;      // "MessageDlg", "ShowMessage", "MessageBox", "InputBox", "InputQuery",
                       // "OpenDialog", "SaveDialog", "SelectFolder", "PrintDialog", "PrinterSetup", "ShowModal"
    QString caption;   // title (the form's name for ShowModal)
    QString text;      // message or prompt
    QString icon;      // "warning", "error", "information", "confirmation", "question", ""
    QStringList buttons;
    QString answer;    // the button pressed, the text typed, the file chosen, the modal result
    QString folder{};  // the folder a file or folder dialog starts in
    QString offered{}; // the text an input dialog offers before the user types
};

// A file or folder request.
struct FileRequest {
    QString title, filter, defaultExt, initialDir, fileName;
    // An open dialog that lets the user pick several files: all of them in fileNames (the first
    // also in fileName). A script answers it with a QStringList.
    bool multiSelect = false;
    QStringList fileNames{};
};

// The test side: expectations in order, each answering one dialog.
class DialogScript {
public:
    struct Step {
        QString kind;
        QString textContains;          // empty: any text
        QVariant answer;               // button/modal result (int), text (QString), bool, file name
        std::function<void(Form&)> drive;  // for ShowModal: sets fields and presses buttons
        std::function<void()> whileShown;  // runs while the dialog is up, before it is answered
        // PrintDialog confirmed: the user's choice in it (another printer, a file to print to).
        std::function<void(QPrinter&)> printer{};
    };
    DialogScript& Expect(const QString& kind, const QString& textContains, const QVariant& answer,
                         std::function<void()> whileShown = {});
    DialogScript& ExpectModal(const QString& formName, std::function<void(Form&)> drive);
    // A print dialog confirmed after `choice` edited its printer, or cancelled (no choice).
    DialogScript& ExpectPrint(bool confirm, std::function<void(QPrinter&)> choice = {});
    bool Done() const { return steps.empty(); }

    std::deque<Step> steps;
    std::vector<DialogRecord> shown;
    std::vector<QString> failures;
    // Called for each failure (a test sets it to report at once); failures are kept anyway.
    std::function<void(const QString&)> onFailure;

    // internal
    Step* next(const DialogRecord& r);
    void fail(const QString& why);
};

class DialogService {
public:
    static DialogService& Instance();
    // Installs a script (null: the screen's dialogs again).
    void SetScript(DialogScript* s) { script_ = s; }
    DialogScript* Script() const { return script_; }

    int MessageDlg(const QString& msg, MsgDlgType type, int buttons, int defaultButton = 0);
    void ShowMessage(const QString& msg);
    int MessageBox(const QString& text, const QString& caption, int flags);
    QString InputBox(const QString& caption, const QString& prompt, const QString& def);
    bool InputQuery(const QString& caption, const QString& prompt, QString& value);
    bool OpenDialog(FileRequest& r);
    bool SaveDialog(FileRequest& r);
    bool SelectFolder(const QString& title, QString& folder);
    // The printer choice (page range allowed). With a printer, the dialog edits it and the user's
    // choice stays in it; a script leaves it as the test set it.
    bool PrintDialog(QPrinter* printer = nullptr);
    bool PrinterSetup();
    int RunModal(Form& f);

private:
    DialogScript* script_ = nullptr;
};

// The VCL names.
inline int MessageDlg(const QString& m, MsgDlgType t, int b, int def = 0) { return DialogService::Instance().MessageDlg(m, t, b, def); }
inline void ShowMessage(const QString& m) { DialogService::Instance().ShowMessage(m); }
inline int MessageBox(const QString& text, const QString& caption, int flags) { return DialogService::Instance().MessageBox(text, caption, flags); }
inline QString InputBox(const QString& c, const QString& p, const QString& d) { return DialogService::Instance().InputBox(c, p, d); }
inline bool InputQuery(const QString& c, const QString& p, QString& v) { return DialogService::Instance().InputQuery(c, p, v); }

// Whether a control can take the focus now: enabled and shown on its window.
bool PodeFocar(const QWidget* w);
// Makes w the active control of its screen (the control left runs its exit) when it can take
// the focus; false when it cannot or the control left refused.
bool FocaSePuder(QWidget* w);
// A refused action: its message (MessageDlg, OK), the focus back on `foco` when it can take it,
// then the silent abort.
[[noreturn]] void Recusa(const QString& texto, MsgDlgType tipo = MsgDlgType::mtWarning, QWidget* foco = nullptr);
// The same through Application.MessageBox, with its caption and icon.
[[noreturn]] void RecusaCaixa(const QString& texto, const QString& titulo, int flags, QWidget* foco = nullptr);

// A screen's print dialog component: the printer choice, page numbers allowed. The printer the
// user chose, with its pages and copies, stays here for the report to be printed on.
struct DialogoImpressao {
    DialogoImpressao();
    ~DialogoImpressao();
    bool Execute();
    QPrinter& Printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

// Installs a script for a scope.
class ScopedDialogScript {
public:
    explicit ScopedDialogScript(DialogScript& s) : prev_(DialogService::Instance().Script()) { DialogService::Instance().SetScript(&s); }
    ~ScopedDialogScript() { DialogService::Instance().SetScript(prev_); }

private:
    DialogScript* prev_;
};

// The folder a file or folder dialog starts in: the one asked for, else the last one the user
// chose in such a dialog, else the user's documents folder.
QString PastaInicialDialogo(const QString& pedida = QString());
// Remembers the folder of a file (or a folder) the user chose, for the next dialog.
void LembraPastaDialogo(const QString& arquivoOuPasta);

QString ModalResultName(int r);
// The text a dialog's button shows in the session's language ("Yes" gives "&Sim", "&Sí", "&Yes").
QString DialogButtonCaption(const QString& button);

}  // namespace platform::ui
