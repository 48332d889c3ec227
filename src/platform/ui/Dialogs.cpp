/*
 * Shows the program's dialogs and modal forms, either on screen through Qt or from a script that
 * answers them in advance. With a script set, each call builds a DialogRecord, passes it to
 * DialogScript::next, reads the answer from the step at the front of the queue, pops that step and
 * writes the answer back into the record. Without a script the same request goes to a Qt dialog.
 * Button names such as "Yes" are the common currency between both paths, turned into mr or ID
 * results only on return. File dialogs and printing to a file share one remembered folder in
 * QSettings.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QPrintDialog>
#include <QFileInfo>
#include <QDir>
#include <QStandardPaths>
#include <QSettings>
#include <QPrinter>
#include <QPageSetupDialog>

#include <cstdio>

#include "platform/rtl/Abort.h"
#include "platform/ui/Form.h"
#include "platform/ui/Translator.h"

namespace platform::ui {

// Language 2 picks Spanish, 3 English and any other number Portuguese, so "Yes" gives "&Sí",
// "&Yes" or "&Sim". A name outside the table comes back unchanged.
QString DialogButtonCaption(const QString& button) {
    struct Row { const char* id; const char* pt; const char* es; const char* en; };
    static const Row rows[] = {
        {"Yes", "&Sim", "&Sí", "&Yes"}, {"No", "&Não", "&No", "&No"}, {"OK", "OK", "Aceptar", "OK"},
        {"Cancel", "Cancelar", "Cancelar", "Cancel"}, {"Abort", "&Abortar", "&Abortar", "&Abort"},
        {"Retry", "&Repetir", "&Reintentar", "&Retry"}, {"Ignore", "&Ignorar", "&Ignorar", "&Ignore"},
        {"All", "&Todos", "&Todos", "&All"}, {"NoToAll", "N&ão para Todos", "N&o a todos", "N&o to All"},
        {"YesToAll", "Sim para &Todos", "Sí a &todos", "Yes to &All"}};
    const int lang = LangDispatcher::Main().ActiveLanguage();
    for (const Row& r : rows)
        if (button == QLatin1String(r.id)) return QString::fromUtf8(lang == 2 ? r.es : lang == 3 ? r.en : r.pt);
    return button;
}

// The position in the array is the result number, so the order must not change: 6 is "Yes".
// resultOf searches this same mapping backwards. A number outside 0 to 11 becomes its digits, "12"
// for 12.
QString ModalResultName(int r) {
    static const char* names[] = {"None", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "All", "NoToAll", "YesToAll", "Close"};
    return r >= 0 && r <= 11 ? QString::fromLatin1(names[r]) : QString::number(r);
}

// Adds a step at the back of the queue; steps are used strictly in the order they were added. For
// a message the answer may be a button name or a modal result number. An empty textContains
// accepts any text.
DialogScript& DialogScript::Expect(const QString& kind, const QString& textContains, const QVariant& answer,
                                   std::function<void()> whileShown) {
    steps.push_back({kind, textContains, answer, {}, std::move(whileShown)});
    return *this;
}

// The answer is read as a bool. The choice callback runs only when confirm is true and the caller
// handed PrintDialog a printer to fill.
DialogScript& DialogScript::ExpectPrint(bool confirm, std::function<void(QPrinter&)> choice) {
    Step s{QStringLiteral("PrintDialog"), {}, confirm, {}, {}};
    s.printer = std::move(choice);
    steps.push_back(std::move(s));
    return *this;
}

// The form name travels in the step's textContains, but next() compares it whole with the form's
// object name, not as a part of it.
DialogScript& DialogScript::ExpectModal(const QString& formName, std::function<void(Form&)> drive) {
    steps.push_back({QStringLiteral("ShowModal"), formName, {}, std::move(drive)});
    return *this;
}

// Records the failure before telling the listener. When the listener returns, the dialog still
// goes on with a fallback answer.
void DialogScript::fail(const QString& why) {
    failures.push_back(why);
    if (onFailure) onFailure(why);
}

// The record is stored before the step is checked, so callers can fill in shown.back().answer even
// when null comes back. A match returns the front step without removing it: the caller reads it
// first and pops it afterwards. A mismatch leaves the step queued for the next dialog.
DialogScript::Step* DialogScript::next(const DialogRecord& r) {
    shown.push_back(r);
    QString what = QStringLiteral("%1 \"%2\": \"%3\"").arg(r.kind, r.caption, r.text);
    if (steps.empty()) {
        fail(QStringLiteral("unexpected dialog: ") + what);
        return nullptr;
    }
    Step& s = steps.front();
    // For ShowModal the record's caption holds the object name and must be equal; for the other
    // kinds the text only has to contain the expected part.
    bool ok = s.kind == r.kind &&
              (s.textContains.isEmpty() || (r.kind == QLatin1String("ShowModal") ? r.caption == s.textContains
                                                                                 : r.text.contains(s.textContains)));
    if (!ok) {
        fail(QStringLiteral("expected %1 \"%2\" but got ").arg(s.kind, s.textContains) + what);
        return nullptr;
    }
    // Runs before the answer is taken. It must leave this step at the front of the queue, because
    // its address is returned right after.
    if (s.whileShown) s.whileShown();
    return &s;
}

DialogService& DialogService::Instance() {
    static DialogService s;
    return s;
}

namespace {

// The names come in table order, whatever the order of the flags: mbNo | mbYes gives "Yes", "No".
// That order is the one shown on screen, and it decides which name value(0) picks for a default.
QStringList dlgButtons(int b) {
    QStringList out;
    const std::pair<int, const char*> all[] = {{mbYes, "Yes"}, {mbNo, "No"}, {mbOK, "OK"}, {mbCancel, "Cancel"},
                                               {mbAbort, "Abort"}, {mbRetry, "Retry"}, {mbIgnore, "Ignore"},
                                               {mbAll, "All"}, {mbNoToAll, "NoToAll"}, {mbYesToAll, "YesToAll"}};
    for (auto& [bit, n] : all)
        if (b & bit) out << QString::fromLatin1(n);
    return out;
}

// Inverse of ModalResultName, ignoring case: "yes" gives 6. An unknown name gives mrNone.
int resultOf(const QString& name) {
    for (int r = 0; r <= 11; ++r)
        if (ModalResultName(r).compare(name, Qt::CaseInsensitive) == 0) return r;
    return mrNone;
}

QString iconName(MsgDlgType t) {
    switch (t) {
    case MsgDlgType::mtWarning: return QStringLiteral("warning");
    case MsgDlgType::mtError: return QStringLiteral("error");
    case MsgDlgType::mtInformation: return QStringLiteral("information");
    case MsgDlgType::mtConfirmation: return QStringLiteral("confirmation");
    default: return {};
    }
}

// Titles follow the same language numbers as the button captions. A type without a title of its
// own shows the application name.
QString dlgCaption(MsgDlgType t) {
    const int lang = LangDispatcher::Main().ActiveLanguage();
    auto pick = [lang](const char* pt, const char* es, const char* en) {
        return QString::fromUtf8(lang == 2 ? es : lang == 3 ? en : pt);
    };
    switch (t) {
    case MsgDlgType::mtWarning: return pick("Aviso", "Advertencia", "Warning");
    case MsgDlgType::mtError: return pick("Erro", "Error", "Error");
    case MsgDlgType::mtInformation: return pick("Informação", "Información", "Information");
    case MsgDlgType::mtConfirmation: return pick("Confirmação", "Confirmación", "Confirm");
    default: return QCoreApplication::applicationName();
    }
}

// The low four bits choose the button set and the next four the icon: 0x24 is read as 4 here and
// as 0x20 in boxIcon. An unlisted set falls back to a lone OK.
QStringList boxButtons(int flags) {
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {"OK", "Cancel"};
    case MB_ABORTRETRYIGNORE: return {"Abort", "Retry", "Ignore"};
    case MB_YESNOCANCEL: return {"Yes", "No", "Cancel"};
    case MB_YESNO: return {"Yes", "No"};
    case MB_RETRYCANCEL: return {"Retry", "Cancel"};
    default: return {"OK"};
    }
}

QString boxIcon(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QStringLiteral("error");
    case MB_ICONQUESTION: return QStringLiteral("question");
    case MB_ICONWARNING: return QStringLiteral("warning");
    case MB_ICONINFORMATION: return QStringLiteral("information");
    default: return {};
    }
}

// These are the ID numbers of MessageBox, not the mr numbers of MessageDlg. Case counts here,
// unlike in resultOf, so a scripted name must be spelled exactly; an unlisted name gives 0.
int boxId(const QString& b) {
    if (b == "OK") return IDOK;
    if (b == "Cancel") return IDCANCEL;
    if (b == "Abort") return IDABORT;
    if (b == "Retry") return IDRETRY;
    if (b == "Ignore") return IDIGNORE;
    if (b == "Yes") return IDYES;
    if (b == "No") return IDNO;
    return 0;
}

// Qt has no plain "All", so it borrows YesToAll. The choice affects only the button's role and
// place: showBox replaces the caption and recognises the click by the button's pointer.
QMessageBox::StandardButton qtButton(const QString& b) {
    if (b == "Yes") return QMessageBox::Yes;
    if (b == "No") return QMessageBox::No;
    if (b == "OK") return QMessageBox::Ok;
    if (b == "Cancel") return QMessageBox::Cancel;
    if (b == "Abort") return QMessageBox::Abort;
    if (b == "Retry") return QMessageBox::Retry;
    if (b == "Ignore") return QMessageBox::Ignore;
    if (b == "All") return QMessageBox::YesToAll;
    if (b == "NoToAll") return QMessageBox::NoToAll;
    if (b == "YesToAll") return QMessageBox::YesToAll;
    return QMessageBox::Ok;
}


QMessageBox::Icon qtIcon(const QString& icon) {
    if (icon == "warning") return QMessageBox::Warning;
    if (icon == "error") return QMessageBox::Critical;
    if (icon == "information") return QMessageBox::Information;
    if (icon == "confirmation" || icon == "question") return QMessageBox::Question;
    return QMessageBox::NoIcon;
}

// The answer of a dialog the script did not expect: the most cautious button.
QString cautious(const QStringList& buttons) {
    // Tried from left to right: Yes/No/Cancel answers "Cancel" and Yes/No answers "No". If none of
    // these is offered, the first button answers, or an empty string for no buttons.
    for (const char* b : {"Cancel", "No", "Abort", "Ignore", "OK"})
        if (buttons.contains(QString::fromLatin1(b))) return QString::fromLatin1(b);
    return buttons.value(0);
}

// Returns the name of the clicked button, not its translated caption. def is such a name too;
// empty or not among the buttons, it sets no default.
QString showBox(const DialogRecord& r, const QString& def) {
    QMessageBox box(qtIcon(r.icon), r.caption, r.text, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<std::pair<QAbstractButton*, QString>> shown;
    for (const QString& b : r.buttons) {
        QPushButton* pb = box.addButton(qtButton(b));
        pb->setText(DialogButtonCaption(b));
        shown.emplace_back(pb, b);
        if (b == def) box.setDefaultButton(pb);
    }
    box.exec();
    // If the box ends without one of these buttons being the clicked one, the last button in the
    // list counts as the answer.
    for (auto& [pb, id] : shown)
        if (box.clickedButton() == pb) return id;
    return r.buttons.isEmpty() ? QString() : r.buttons.last();
}

}  // namespace

int DialogService::MessageDlg(const QString& msg, MsgDlgType type, int buttons, int defaultButton) {
    DialogRecord r{QStringLiteral("MessageDlg"), dlgCaption(type), msg, iconName(type), dlgButtons(buttons), {}};
    QString answer;
    if (script_) {
        auto* s = script_->next(r);
        if (s) {
            // A string answer is taken as the button name and anything else as a modal result, so
            // 6 becomes "Yes". The answer is not compared with the buttons the box offers.
            answer = s->answer.typeId() == QMetaType::QString ? s->answer.toString() : ModalResultName(s->answer.toInt());
            // Popped only after the answer was copied, since s points into the queue.
            script_->steps.pop_front();
        } else {
            answer = cautious(r.buttons);
        }
        script_->shown.back().answer = answer;
    } else {
        // defaultButton is an mb flag and 0 means none. With several flags set, the first in table
        // order wins.
        answer = showBox(r, defaultButton ? dlgButtons(defaultButton).value(0) : QString());
    }
    return resultOf(answer == "OK" ? QStringLiteral("OK") : answer);
}

// A scripted step only confirms that the message appeared; its answer is ignored and "OK" is
// recorded.
void DialogService::ShowMessage(const QString& msg) {
    DialogRecord r{QStringLiteral("ShowMessage"), QCoreApplication::applicationName(), msg, {}, {"OK"}, {}};
    if (script_) {
        if (script_->next(r)) script_->steps.pop_front();
        script_->shown.back().answer = QStringLiteral("OK");
        return;
    }
    showBox(r, {});
}

int DialogService::MessageBox(const QString& text, const QString& caption, int flags) {
    DialogRecord r{QStringLiteral("MessageBox"), caption, text, boxIcon(flags), boxButtons(flags), {}};
    QString answer;
    if (script_) {
        auto* s = script_->next(r);
        if (s) {
            answer = s->answer.typeId() == QMetaType::QString ? s->answer.toString() : ModalResultName(s->answer.toInt());
            script_->steps.pop_front();
        } else {
            answer = cautious(r.buttons);
        }
        script_->shown.back().answer = answer;
    } else {
        // The third-button flag is tested first. The index counts within the button set: 1 in
        // Yes/No is "No". An index past the end gives an empty name and therefore no default.
        int defIdx = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
        answer = showBox(r, r.buttons.value(defIdx));
    }
    return boxId(answer);
}

// value changes only when the result is true. In a script, a null answer means Cancel, as does a
// dialog that matches no step.
bool DialogService::InputQuery(const QString& caption, const QString& prompt, QString& value) {
    DialogRecord r{QStringLiteral("InputQuery"), caption, prompt, {}, {"OK", "Cancel"}, {}};
    r.offered = value;
    if (script_) {
        auto* s = script_->next(r);
        bool ok = false;
        if (s) {
            ok = !s->answer.isNull();
            if (ok) value = s->answer.toString();
            script_->steps.pop_front();
        }
        script_->shown.back().answer = ok ? value : QStringLiteral("Cancel");
        return ok;
    }
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(caption);
    d.setLabelText(prompt);
    d.setTextValue(value);
    d.setOkButtonText(DialogButtonCaption(QStringLiteral("OK")));
    d.setCancelButtonText(DialogButtonCaption(QStringLiteral("Cancel")));
    if (d.exec() != QDialog::Accepted) return false;
    value = d.textValue();
    return true;
}

// Scripted, it is recorded under its own kind, so a step must expect "InputBox" and not
// "InputQuery". Cancel, a null answer or an unmatched step all return def.
QString DialogService::InputBox(const QString& caption, const QString& prompt, const QString& def) {
    QString v = def;
    if (script_) {
        DialogRecord r{QStringLiteral("InputBox"), caption, prompt, {}, {"OK", "Cancel"}, {}};
        r.offered = def;
        auto* s = script_->next(r);
        if (s) {
            if (!s->answer.isNull()) v = s->answer.toString();
            script_->steps.pop_front();
        }
        script_->shown.back().answer = v;
        return v;
    }
    return InputQuery(caption, prompt, v) ? v : def;
}

// Takes the requested folder as given, without checking that it exists; then the remembered one if
// it is still a folder, then the documents folder, then home.
QString PastaInicialDialogo(const QString& pedida) {
    if (!pedida.trimmed().isEmpty()) return pedida;
    const QString ultima = QSettings().value(QStringLiteral("Dialogos/UltimaPasta")).toString();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir()) return ultima;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

// An existing folder is stored itself and any other path by its parent: "/a/b.txt" stores "/a". A
// blank path keeps what was remembered.
void LembraPastaDialogo(const QString& arquivoOuPasta) {
    if (arquivoOuPasta.trimmed().isEmpty()) return;
    const QFileInfo info(arquivoOuPasta);
    const QString pasta = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings().setValue(QStringLiteral("Dialogos/UltimaPasta"), pasta);
}

namespace {
// The request is changed only when the result is true, and each accepted choice also updates the
// remembered folder.
bool fileDialog(DialogScript* script, const QString& kind, FileRequest& f, bool save) {
    const QString inicio = PastaInicialDialogo(f.initialDir);
    if (script) {
        DialogRecord r{kind, f.title, f.filter, {}, {"OK", "Cancel"}, {}, inicio};
        auto* s = script->next(r);
        bool ok = false;
        if (s) {
            // A single string is treated as a list of one. A null answer, an empty list or an
            // empty first name counts as Cancel.
            const QStringList nomes = s->answer.typeId() == QMetaType::QStringList ? s->answer.toStringList() : QStringList{s->answer.toString()};
            ok = !s->answer.isNull() && !nomes.isEmpty() && !nomes.first().isEmpty();
            if (ok) {
                f.fileName = nomes.first();
                f.fileNames = nomes;
            }
            script->steps.pop_front();
        }
        script->shown.back().answer = ok ? f.fileName : QStringLiteral("Cancel");
        if (ok) LembraPastaDialogo(f.fileName);
        return ok;
    }
    QString filter = f.filter;
    // Qt separates filters with ";;", so "A (*.a)|B (*.b)" becomes "A (*.a);;B (*.b)".
    filter.replace(u'|', QStringLiteral(";;"));
    // Only the file part of a proposed name is kept: "/x/y.pdf" with start folder "/docs" opens at
    // "/docs/y.pdf".
    const QString onde = f.fileName.isEmpty() ? inicio : QDir(inicio).filePath(QFileInfo(f.fileName).fileName());
    if (!save && f.multiSelect) {
        const QStringList nomes = QFileDialog::getOpenFileNames(QApplication::activeWindow(), f.title, onde, filter);
        if (nomes.isEmpty()) return false;
        f.fileNames = nomes;
        f.fileName = nomes.first();
        LembraPastaDialogo(f.fileName);
        return true;
    }
    QString name = save ? QFileDialog::getSaveFileName(QApplication::activeWindow(), f.title, onde, filter)
                        : QFileDialog::getOpenFileName(QApplication::activeWindow(), f.title, onde, filter);
    if (name.isEmpty()) return false;
    // The extension is added only to a name without a suffix: with "pdf", "report" becomes
    // "report.pdf" while "report.txt" stays. defaultExt is given without the dot.
    if (save && !f.defaultExt.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += u'.' + f.defaultExt;
    f.fileName = name;
    f.fileNames = {name};
    LembraPastaDialogo(name);
    return true;
}
}  // namespace

bool DialogService::OpenDialog(FileRequest& r) { return fileDialog(script_, QStringLiteral("OpenDialog"), r, false); }
bool DialogService::SaveDialog(FileRequest& r) { return fileDialog(script_, QStringLiteral("SaveDialog"), r, true); }

// The scripted path goes through fileDialog, which already remembers the folder; the on-screen
// path has to do it here. On Cancel, folder keeps its value.
bool DialogService::SelectFolder(const QString& title, QString& folder) {
    if (script_) {
        FileRequest f{title, {}, {}, folder, {}};
        if (!fileDialog(script_, QStringLiteral("SelectFolder"), f, false)) return false;
        folder = f.fileName;
        return true;
    }
    QString d = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, PastaInicialDialogo(folder));
    if (d.isEmpty()) return false;
    folder = d;
    LembraPastaDialogo(d);
    return true;
}

bool DialogService::PrintDialog(QPrinter* escolhida) {
    if (script_) {
        DialogRecord r{QStringLiteral("PrintDialog"), {}, {}, {}, {"OK", "Cancel"}, {}};
        auto* s = script_->next(r);
        bool ok = s && s->answer.toBool();
        // Must run before the pop, because the callback belongs to the step.
        if (ok && escolhida && s->printer) s->printer(*escolhida);
        if (s) script_->steps.pop_front();
        script_->shown.back().answer = ok ? "OK" : "Cancel";
        return ok;
    }
    QPrinter local;
    // Without a caller's printer the dialog works on a local one, and the settings chosen end with
    // this call.
    QPrinter* printer = escolhida ? escolhida : &local;
    QPrintDialog d(printer, QApplication::activeWindow());
    d.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Printing to a file starts in the last folder chosen or the documents folder, not in the
    // folder the program was started from; the file keeps the name the dialog gave it.
    if (printer->outputFileName().isEmpty()) {
        // Looks for the line edit named "filename" inside Qt's own print dialog. Where the dialog
        // has none, nothing is adjusted. A printer that already has an output file keeps it.
        if (auto* arquivo = d.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            const QString nome = QFileInfo(arquivo->text()).fileName();
            const QDir pasta(PastaInicialDialogo());
            // With no name proposed, the trailing slash leaves the folder ready for one to be
            // typed after it.
            arquivo->setText(nome.isEmpty() ? pasta.absolutePath() + u'/' : pasta.filePath(nome));
        }
    }
    if (d.exec() != QDialog::Accepted) return false;
    // Only a PDF written to a file updates the remembered folder; printing on paper leaves it
    // alone.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        LembraPastaDialogo(printer->outputFileName());
    return true;
}

bool DialogService::PrinterSetup() {
    if (script_) {
        DialogRecord r{QStringLiteral("PrinterSetup"), {}, {}, {}, {"OK", "Cancel"}, {}};
        auto* s = script_->next(r);
        bool ok = s && s->answer.toBool();
        if (s) script_->steps.pop_front();
        script_->shown.back().answer = ok ? "OK" : "Cancel";
        return ok;
    }
    QPrinter printer;
    QPageSetupDialog d(&printer, QApplication::activeWindow());
    return d.exec() == QDialog::Accepted;
}

int DialogService::RunModal(Form& form) {
    // The form's handlers may delete it. The QPointer turns null then, and it is tested after the
    // handlers before the form is touched again; a deleted form counts as mrCancel.
    QPointer<Form> f(&form);
    form.setWindowModality(Qt::ApplicationModal);
    form.placeForShow();
    form.show();
    form.raise();
    form.activateWindow();
    if (form.OnShow) form.OnShow(&form);
    if (f && form.OnActivate) form.OnActivate(&form);
    if (!f) return mrCancel;
    // A form that set its result in OnShow or OnActivate is already finished: it skips this
    // notice, the script step and the event loop.
    if (form.modalResult_ == mrNone) form.notifyShown();
    if (!f) return mrCancel;
    if (script_) {
        DialogRecord r{QStringLiteral("ShowModal"), form.objectName(), form.windowTitle(), {}, {}, {}};
        // Driving the form may open further dialogs that append their own records, so this form's
        // record is found again by index and not with back().
        size_t at = script_->shown.size();
        if (form.modalResult_ == mrNone) {
            DialogScript::Step* s = script_->next(r);
            std::function<void(Form&)> drive;
            if (s) {
                drive = s->drive;
                // The drive function is copied out and the step popped before it runs, so that
                // dialogs opened by the form find their own steps at the front of the queue.
                script_->steps.pop_front();
            }
            if (drive) drive(form);
        } else {
            // A form that closed itself while being shown is still recorded, but uses up no step.
            script_->shown.push_back(r);
        }
        // A form still open after its drive, or one that matched no step, is reported and closed
        // as cancelled, so a script never waits for a user.
        if (f && form.modalResult_ == mrNone) {
            script_->fail(QStringLiteral("modal screen %1 left open by the script").arg(form.objectName()));
            form.modalResult_ = mrCancel;
            form.endModal();
        }
        int res = f ? form.modalResult_ : int(mrCancel);
        // The size is checked again because the list may have been shortened while the form was
        // driven.
        if (at < script_->shown.size()) script_->shown[at].answer = ModalResultName(res);
        return res;
    }
    if (form.modalResult_ == mrNone) {
        QEventLoop loop;
        form.loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        // loop_ points to a local variable, so it must be cleared before that loop goes out of
        // scope.
        if (f) form.loop_ = nullptr;
    }
    if (f) {
        form.hide();
        form.setWindowModality(Qt::NonModal);
    }
    return f ? form.modalResult_ : int(mrCancel);
}

DialogoImpressao::DialogoImpressao() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
DialogoImpressao::~DialogoImpressao() = default;

// The dialog writes into the printer this object owns, so the choice is still there after the
// call.
bool DialogoImpressao::Execute() { return DialogService::Instance().PrintDialog(printer_.get()); }

// Visibility is judged relative to the window: a control in a window not yet shown can qualify,
// one on a hidden page cannot. Null gives false.
bool PodeFocar(const QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(w->window()); }

bool FocaSePuder(QWidget* w) {
    if (!PodeFocar(w)) return false;
    // The nearest enclosing Form sets the focus through its active control and its result is
    // returned. Only a widget outside any Form takes the focus directly.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* tela = qobject_cast<Form*>(p)) return tela->SetActiveControl(w);
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

// Abort comes last, so the message has been answered and the focus moved before the current action
// is given up. A null foco leaves the focus alone.
void Recusa(const QString& texto, MsgDlgType tipo, QWidget* foco) {
    MessageDlg(texto, tipo, mbOK);
    if (foco) FocaSePuder(foco);
    rtl::Abort();
}

// Same order as Recusa, for callers that need their own title and MessageBox flags. The button
// chosen is not looked at: any answer leads to Abort.
void RecusaCaixa(const QString& texto, const QString& titulo, int flags, QWidget* foco) {
    MessageBox(texto, titulo, flags);
    if (foco) FocaSePuder(foco);
    rtl::Abort();
}

}  // namespace platform::ui
