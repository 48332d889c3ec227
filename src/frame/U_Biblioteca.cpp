/*
 * Starts the library inside a host application, takes over the host's database session and
 * releases everything again. DBSync is the way in: it makes sure the search dialogs, the error
 * form and the data module exist, attaches the host's connection and loads the session parameters
 * and language from it. LibExit undoes this and clears the started flag, so that a later DBSync
 * can build it all anew. The remaining functions open registered screens and see to it that a
 * modal one is freed when it closes.
 */
#include "frame/U_Biblioteca.h"

#include <QApplication>

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screens.h"

namespace velmo {

using namespace platform::ui;
using platform::db::Sql;

namespace {
// Set by InicializaBiblioteca and cleared by LibExit; while it is set, the singletons are not
// created a second time.
bool g_iniciada = false;
// Three hours, the widest difference between the two clocks that the billing accepts.
constexpr qint64 kDiferencaMaximaRelogiosMs = 3LL * 60 * 60 * 1000;
}

bool BibliotecaInicializada() { return g_iniciada; }

// Without a QApplication it returns with the flag still clear, so a later call can do the work.
void InicializaBiblioteca() {
    if (g_iniciada || !QApplication::instance()) return;
    g_iniciada = true;
    F_PesquisaGlobal = Form::Create<TF_PesquisaGlobal>(nullptr);
    F_PesquisaGlobal2 = Form::Create<TF_PesquisaGlobal2>(nullptr);
    F_PesquisaGlobal5 = Form::Create<TF_PesquisaGlobal5>(nullptr);
    // The report search dialog outlives LibExit: a new start keeps the one there is.
    if (!F_PesquisaGlobal5Report) F_PesquisaGlobal5Report = Form::Create<TF_PesquisaGlobal5Report>(nullptr);
    F_Erro = Form::Create<TF_Erro>(nullptr);
    // The data module is owned by the application object (findable by its name there).
    DataModule_Library = new TDataModule_Library(QApplication::instance());
    // The short date format "dd/mm/yyyy" is the run-time library's fixed Brazilian format.
}

// Strips the marker from each name: a row "*BDE*LANGUAGE" with value 2 becomes "LANGUAGE=2". The
// rows are deleted once read, so the next call returns an empty string unless the host has written
// new ones.
QString RetornaParametrosSessaoBDE() {
    QStringList lines;
    Sql consulta(QString::fromUtf8(SessaoBDE_SQL));
    auto& q = consulta.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("NAME")).AsString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + u'=' + q.FieldByName(QStringLiteral("C_VALUE")).AsString();
    }
    q.Close();
    Sql(QString::fromUtf8(LimpaSessaoBDE_SQL), QStringLiteral("data_base")).Exec();
    return lines.join(u'\n');
}

// Needs the QApplication to exist, because the data module used below is created only then. May be
// called again with another handle.
void DBSync(PGconn* handle) {
    InicializaBiblioteca();
    Application::Instance().HandleNeeded();
    Application::Instance().OnException = [](QObject* sender, const std::exception& e) {
        if (F_Erro) F_Erro->Translate(sender, e);
        else QApplication::beep();
    };
    auto& db = *DataModule_Library->Database1;
    db.close();
    // The parameters are read through the host's own connection, so it is attached for the
    // reading, detached, and attached again once params holds the new values.
    db.setHandle(handle);
    QString linhas = RetornaParametrosSessaoBDE();
    db.setHandle(nullptr);
    // Splitting an empty string would give a list with one empty entry, which would pass for fresh
    // parameters below.
    QStringList novos = linhas.isEmpty() ? QStringList() : linhas.split(u'\n');
    // A repeated DBSync without fresh rows keeps the parameters it had.
    if (!novos.isEmpty() || db.params.isEmpty()) db.params = novos;
    db.setHandle(handle);
    // The host's session waits no longer than a session the library opens itself.
    if (db.connected()) AplicaLimitesSessao(db);
    bool ok = false;
    // A missing or non-numeric LANGUAGE selects language 1.
    int lang = db.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok) lang = 1;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(lang);
}

void LibExit() {
    // The global is cleared before the form is freed, so code that runs during the release no
    // longer finds the form through it.
    auto freeForm = [](auto& holder) {
        auto* f = holder.get();
        holder.Clear();
        if (f) f->Free();
    };
    freeForm(F_PesquisaGlobal);
    freeForm(F_PesquisaGlobal2);
    freeForm(F_PesquisaGlobal5);
    freeForm(F_Erro);
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    // Deleting the module also takes it off the application object's list of children, so Qt does
    // not delete it again at exit.
    delete dm;
    Application::Instance().OnException = nullptr;
    g_iniciada = false;
}

// A null factory withdraws the screen, after which executa_faturamento answers with its message.
void RegistraFaturamento(FabricaFaturamento fabrica) {
    if (!fabrica) {
        ScreenRegistry::Unregister(telas::kFaturamento);
        return;
    }
    // The host chooses modal or modeless, so ExibeFaturamento shows it, not the registry.
    ScreenRegistry::Register({telas::kFaturamento, [fabrica](Form*) { return fabrica(); }, ModalRule::Modal, {}});
}

void executa_faturamento(unsigned char modal) {
    if (!ScreenRegistry::Registered(telas::kFaturamento)) {
        MessageDlg(QStringLiteral("O faturamento de saída não está disponível nesta versão da biblioteca."),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    ExibeFaturamento(ScreenRegistry::Create(telas::kFaturamento), modal);
}

bool AbreTelaModal(const QString& nome) {
    if (!ScreenRegistry::Registered(nome)) {
        ScreenRegistry::NotAvailable();
        return false;
    }
    // The QPointer turns null if the form is destroyed while it is shown, so the scope exit does
    // not free it twice. The scope exit also covers an exception.
    QPointer<Form> tela(ScreenRegistry::Create(nome));
    rtl::ScopeExit libera{[&tela] {
        if (tela) tela->Free();
    }};
    if (tela) Dispatch(tela, [&] { tela->ShowModal(); });
    return true;
}

void ExibeFaturamento(Form* tela, unsigned char modal) {
    if (!tela) return;
    if (!modal) {
        tela->Show();
        return;
    }
    // Set up before the clock check, so that the early return below frees the screen as well.
    QPointer<Form> guarda(tela);
    rtl::ScopeExit libera{[&guarda] {
        if (guarda) guarda->Free();
    }};
    const QDateTime servidor = RetornaDataServidor();
    const QDateTime local = rtl::Now();
    // The difference counts in both directions and the limit itself still passes: with a local
    // time of 10:00:00, a server at 13:00:00 is accepted and one at 13:00:01 or 06:59:59 is
    // refused.
    if (qAbs(local.msecsTo(servidor)) > kDiferencaMaximaRelogiosMs) {
        MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    tela->ShowModal();
}

}  // namespace velmo
