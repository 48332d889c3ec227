#include "frame/U_Biblioteca.h"

#include <QApplication>

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace velmo {

using namespace platform::ui;
using platform::db::Query;

namespace {
bool g_iniciada = false;
FabricaFaturamento g_fabricaFaturamento = nullptr;
// Three hours, the widest difference between the two clocks that the billing accepts.
constexpr qint64 kDiferencaMaximaRelogiosMs = 3LL * 60 * 60 * 1000;
}

bool BibliotecaInicializada() { return g_iniciada; }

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

QString RetornaParametrosSessaoBDE() {
    QStringList lines;
    Query q(nullptr, QStringLiteral("data_base"));
    q.SetSql(QStringLiteral("select * from velmo.velmo_session where name like '*BDE*%' order by n_value"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("NAME")).AsString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + u'=' + q.FieldByName(QStringLiteral("C_VALUE")).AsString();
    }
    q.Close();
    Query d(nullptr, QStringLiteral("data_base"));
    d.SetSql(QStringLiteral("delete from velmo.velmo_session where name like '*BDE*%'"));
    d.ExecSQL();
    return lines.join(u'\n');
}

void DBSync(PGconn* handle) {
    InicializaBiblioteca();
    Application::Instance().HandleNeeded();
    Application::Instance().OnException = [](QObject* sender, const std::exception& e) {
        if (F_Erro) F_Erro->Translate(sender, e);
        else QApplication::beep();
    };
    auto& db = *DataModule_Library->Database1;
    db.close();
    db.setHandle(handle);
    QString linhas = RetornaParametrosSessaoBDE();
    db.setHandle(nullptr);
    QStringList novos = linhas.isEmpty() ? QStringList() : linhas.split(u'\n');
    // A repeated DBSync without fresh rows keeps the parameters it had.
    if (!novos.isEmpty() || db.params.isEmpty()) db.params = novos;
    db.setHandle(handle);
    // The host's session waits no longer than a session the library opens itself.
    if (db.connected()) AplicaLimitesSessao(db);
    bool ok = false;
    int lang = db.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok) lang = 1;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(lang);
}

void LibExit() {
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
    delete dm;
    Application::Instance().OnException = nullptr;
    g_iniciada = false;
}

void RegistraFaturamento(FabricaFaturamento fabrica) { g_fabricaFaturamento = fabrica; }

void executa_faturamento(unsigned char modal) {
    if (!g_fabricaFaturamento) {
        MessageDlg(QStringLiteral("O faturamento de saída não está disponível nesta versão da biblioteca."),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    ExibeFaturamento(g_fabricaFaturamento(), modal);
}

void ExibeFaturamento(Form* tela, unsigned char modal) {
    if (!tela) return;
    if (!modal) {
        tela->Show();
        return;
    }
    QPointer<Form> guarda(tela);
    struct Libera {
        QPointer<Form>& f;
        ~Libera() {
            if (f) f->Free();
        }
    } libera{guarda};
    const QDateTime servidor = RetornaDataServidor();
    const QDateTime local = rtl::Now();
    if (qAbs(local.msecsTo(servidor)) > kDiferencaMaximaRelogiosMs) {
        MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    tela->ShowModal();
}

}  // namespace velmo
