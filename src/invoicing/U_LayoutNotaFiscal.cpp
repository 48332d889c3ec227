/*
 * Edits the list of invoice layouts and runs the report designer on the template of the chosen
 * one. The detail form works on the list's own rows through its data source. Opening the designer
 * goes from B_AbrirArquivoClick through DesignReport to LoadReport, which builds the report,
 * renews the pipelines and reads the stored text. Q_Template stays open after that, because
 * salvaTemplate writes back into the same row. Saving and closing come back from the designer as
 * callbacks, while DesignReport holds the transaction around the modal session.
 */
#include "invoicing/U_LayoutNotaFiscal.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "edoc/U_eDoc_SQL.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_LayoutNotaFiscal_SQL.h"
#include "platform/db/Transacao.h"
#include "platform/print/FormulariosPapel.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Query;

// Each constructor stores its own instance here, so these refer to the form of each kind created
// last.
GlobalForm<TF_LayoutNotaFiscal> F_LayoutNotaFiscal;
GlobalForm<TF_LayoutNotaFiscalDetalhe> F_LayoutNotaFiscalDetalhe;

namespace layout_nota_fiscal {

QString textoLayout(const char* t) { return QString::fromUtf8(t); }

// The order counts: AtualizaQuerysReport picks these names by index, and DestroiFonteDados removes
// the pipelines that carry them.
const char* const kPipelines[] = {"RBpp_NotaFiscal", "RBpp_ItemNota", "RBpp_Imprime_Comprovante_Retencao"};

// The panel's query, its text and each parameter's name and type, into ours.
void copiaConsulta(Query& destino, const char* textoDoPainel) {
    Query painel;
    painel.SetSql(QString::fromUtf8(textoDoPainel));
    destino.Close();
    destino.SetSql(painel.SqlText());
    // Parameters are paired by position and the shorter list ends the loop. Each one is replaced
    // by a fresh Param, so name and type come over but no value does.
    for (int i = 0; i < painel.ParamCount() && i < destino.ParamCount(); ++i)
        destino.ParamAt(i) = platform::db::Param(painel.ParamAt(i).name()).setDataType(painel.ParamAt(i).dataType());
}

}  // namespace layout_nota_fiscal

using namespace layout_nota_fiscal;

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(Form* owner) : TF_EntryGrid5(owner) {
    setObjectName(QStringLiteral("F_LayoutNotaFiscal"));
    const QString titulo = QStringLiteral("Layout Nota Fiscal");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(560, 420);
    F_LayoutNotaFiscal = this;
    MainTable->SetSql(textoLayout(Q_LayoutNotaFiscal_SQL));
    UPD_MainTable.InsertSQL = textoLayout(Upd_LayoutNotaFiscal_Insert_SQL);
    UPD_MainTable.ModifySQL = textoLayout(Upd_LayoutNotaFiscal_Modify_SQL);
    UPD_MainTable.DeleteSQL = textoLayout(Upd_LayoutNotaFiscal_Delete_SQL);
    // The key is drawn from the sequence when the row is begun, not when it is stored, so the
    // read-only code field can show it while the user is still typing.
    MainTable->OnNewRecord = [](platform::db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
            .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fis.sq_layout_nota_fiscal")));
    };
    B_Localiza->setVisible(false);
    B_Print->setVisible(false);
    auto* v = new QVBoxLayout(Panel_Client);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_MainTable);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Código", .FieldName = "ID_LAYOUT_NOTA_FISCAL", .Width = 80},
                         {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 320}});
    DBGrid1->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    v->addWidget(DBGrid1);
    Grid = DBGrid1;
    // One detail form, created with the list, serves new, change and delete.
    Detalhe = Form::Create<TF_LayoutNotaFiscalDetalhe>(this, this);
}

void TF_LayoutNotaFiscal::B_NovoClick(QObject*) { Detalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(QObject*) {
    // Changing needs a current row, so a closed or empty list ends here; a new record has no such
    // need.
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    Detalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    Detalhe->ExcluiRegistro(MainTable, true, mrNone);
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, double ax, double ay) {
    platform::print::DefineFormularioPersonalizado(FormName, ax, ay);
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString& FormName) { platform::print::SelecionaFormulario(FormName); }

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(Form* owner, TF_LayoutNotaFiscal* lista)
    : TF_DetailGrid5(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    const QString tituloDetalhe = QStringLiteral("Detalhes Layout Nota Fiscal");
    setWindowTitle(tituloDetalhe);
    AddTranslation(QString(), QStringLiteral("Caption"), {tituloDetalhe, tituloDetalhe, tituloDetalhe});
    resize(480, 220);
    F_LayoutNotaFiscalDetalhe = this;
    // The detail edits the list's current row directly, through the same data source, and keeps no
    // copy of its own.
    ListSource = lista->DS_MainTable;
    auto* g = new QGridLayout(Panel_Client);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Código")), 0, 0);
    DBEdit_Codigo = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Codigo"), ListSource, QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    DBEdit_Codigo->setReadOnly(true);
    g->addWidget(DBEdit_Codigo, 0, 1);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Descrição")), 1, 0);
    DBEdit_Descricao = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Descricao"), ListSource, QStringLiteral("DESCRICAO"));
    // The description is also what LoadReport finds the template by, with an exact match, so its
    // letter case matters beyond display.
    DBEdit_Descricao->SetCharCase(CharCase::Upper);
    DBEdit_Descricao->SetMaxLength(40);
    g->addWidget(DBEdit_Descricao, 1, 1);
    GroupBox_Layout = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Layout"), QStringLiteral("Layout"));
    auto* gl = new QVBoxLayout(GroupBox_Layout);
    B_AbrirArquivo = new Button(GroupBox_Layout, QStringLiteral("B_AbrirArquivo"), QStringLiteral("A&brir Arquivo"));
    B_AbrirArquivo->OnClick = [this](QObject* s) { B_AbrirArquivoClick(s); };
    gl->addWidget(B_AbrirArquivo);
    g->addWidget(GroupBox_Layout, 2, 0, 1, 2);
    g->setColumnStretch(1, 1);
    FirstTabField = DBEdit_Descricao;

    // These two queries have no text yet: AtualizaQuerysReport copies it from the e-document
    // statements before each design session. The voucher query has a fixed text from the start.
    Q_NotaFiscal = new Query(this, QStringLiteral("Data_Base"));
    Q_NotaFiscal->setObjectName(QStringLiteral("Q_NotaFiscal"));
    Q_ItemNota = new Query(this, QStringLiteral("Data_Base"));
    Q_ItemNota->setObjectName(QStringLiteral("Q_ItemNota"));
    Q_Imprime_Comprovante_Retencao = new Query(this, QStringLiteral("Data_Base"));
    Q_Imprime_Comprovante_Retencao->setObjectName(QStringLiteral("Q_Imprime_Comprovante_Retencao"));
    Q_Imprime_Comprovante_Retencao->SetSql(textoLayout(Q_Imprime_Comprovante_Retencao_SQL));
    Q_Template = new Query(this, QStringLiteral("Data_Base"));
    Q_Template->setObjectName(QStringLiteral("Q_Template"));
    Q_Template->SetSql(textoLayout(Q_TemplateLayout_SQL));
    // The edited template waits in the cache until salvaTemplate applies it. Upd_Template then
    // writes LAYOUT alone, by the row's id, and leaves the description untouched.
    Q_Template->CachedUpdates = true;
    Upd_Template.ModifySQL = textoLayout(Upd_TemplateLayout_Modify_SQL);
    Q_Template->UpdateObject = &Upd_Template;
}

// Defaulted here and not in the header, which forward-declares Relatorio: the unique_ptr needs the
// full type to delete it.
TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

QString TF_LayoutNotaFiscalDetalhe::descricao() {
    // Empty when no table is attached or open, which B_AbrirArquivoClick treats like a description
    // not filled in.
    return MainTable && MainTable->Active() ? MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString() : QString();
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(QObject*) {
    ExecutaOnExit();
    // A new row is stored first, so the template is saved over it.
    if (MainTable && MainTable->Editing()) {
        // LoadReport looks the row up in the database by description. A row not yet stored would
        // not be found there, and salvaTemplate would then have nothing to write to.
        Grava();
        Altera();
    }
    if (descricao().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
        // Leaves the handler after the message, so the designer does not open without a name to
        // search by; a description of blanks alone counts as missing.
        rtl::Abort();
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::NewReport() {
    // Assigning frees the report of an earlier session, so no designer may still be using it;
    // DesignReport frees its designer before it returns.
    CurrentReport = std::make_unique<platform::print::Relatorio>();
    CurrentReport->Dispositivo = QStringLiteral("Printer");
}

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() {
    // Removes just the pipelines named in kPipelines and keeps others in the vector. Without this
    // step before AtualizaQuerysReport, a second design session would offer each of them twice.
    std::erase_if(Pipelines, [](const platform::print::PipelineRelatorio& p) {
        for (const char* n : kPipelines)
            if (p.nome == QLatin1String(n)) return true;
        return false;
    });
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
    copiaConsulta(*Q_NotaFiscal, edoc::Q_NotaFiscal_SQL);
    copiaConsulta(*Q_ItemNota, edoc::Q_ItemNota_SQL);
    // The pipelines are given the form's own queries, which outlive the session, and not the
    // temporary one copiaConsulta reads from.
    Pipelines.push_back({textoLayout(kPipelines[0]), Q_NotaFiscal});
    Pipelines.push_back({textoLayout(kPipelines[1]), Q_ItemNota});
    Pipelines.push_back({textoLayout(kPipelines[2]), Q_Imprime_Comprovante_Retencao});
}

void TF_LayoutNotaFiscalDetalhe::LoadReport() {
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    const QString nome = descricao();
    Q_Template->Close();
    Q_Template->ParamByName(QStringLiteral("nome")).setAsString(nome);
    // Left open for salvaTemplate. When two layouts share a description, the one with the lowest
    // id is both read and saved.
    Q_Template->Open();
    CurrentReport->Titulo = nome;
    const QString texto = Q_Template->IsEmpty() ? QString() : Q_Template->FieldByName(QStringLiteral("LAYOUT")).AsString();
    // With no row or a blank template the designer starts from the empty report made by NewReport.
    if (!texto.trimmed().isEmpty()) CurrentReport->CarregarDefinicao(texto);
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
    LoadReport();
    auto* d = Form::Create<platform::print::DesignerRelatorio>(this, *CurrentReport, Pipelines);
    RB_Designer = d;
    // Runs on every way out, including an exception from ShowModal. The pointer is cleared because
    // DesignerClose tests it before asking anything.
    rtl::ScopeExit libera{[this, d] {
        d->Free();
        RB_Designer = nullptr;
    }};
    d->setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    d->Position = FormPosition::poScreenCenter;
    d->setWindowState(Qt::WindowMaximized);
    d->SalvarEmArquivo = true;
    d->OnSalvar = [this] { salvaTemplate(); };
    d->OnClose = [this](QObject* s, CloseAction& a) { DesignerClose(s, a); };
    auto& db = *Q_Template->database();
    // A transaction already running on the connection is joined, as a second one is not started.
    if (!db.inTransaction()) db.startTransaction();
    try {
        d->ShowModal();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
    // Asked again, since saving from the designer may already have ended the transaction begun
    // above.
    if (db.inTransaction()) db.commit();
}

void TF_LayoutNotaFiscalDetalhe::DesignerClose(QObject*, CloseAction& action) {
    // Without changes the requested close action stands and no question is asked.
    if (!RB_Designer || !RB_Designer->Modificado()) return;
    if (CurrentReport->Titulo.isEmpty()) CurrentReport->Titulo = descricao();
    const int r = MessageDlg(QStringLiteral("Deseja salvar as alterações?"), MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
    if (r == mrYes) {
        // A text that cannot be saved keeps the designer open with it.
        const CloseAction pedida = action;
        action = CloseAction::caNone;
        // An exception here skips the next line and leaves action at caNone; a normal return
        // restores the close that was asked for.
        RB_Designer->Gravar();
        action = pedida;
    } else if (r != mrNo) {
        // Cancel, or any answer besides yes and no, calls off the close. Answering no lets it go
        // on and drops the changes.
        action = CloseAction::caNone;
    }
}

void TF_LayoutNotaFiscalDetalhe::salvaTemplate() {
    auto& q = *Q_Template;
    // The query is open but empty when no row bears the description; there is then no row to
    // update, and the error names the layout.
    if (!q.Active() || q.IsEmpty())
        throw rtl::Exception(QStringLiteral("O layout \"%1\" não foi encontrado para gravar o modelo.").arg(CurrentReport->Titulo));
    q.First();
    q.Edit();
    q.FieldByName(QStringLiteral("LAYOUT")).SetValue(CurrentReport->Definicao());
    try {
        platform::db::EmTransacao(*q.database(), [&q] {
            // Post only moves the edit into the cache; ApplyUpdates is what sends it to the
            // database, so both belong in this order inside the transaction.
            q.Post();
            q.ApplyUpdates();
        });
    } catch (...) {
        // Drops the failed edit from the cache, so another attempt starts from the row as read.
        // The new text is not lost, as CurrentReport still holds it.
        q.CancelUpdates();
        throw;
    }
    // Reached only when the transaction went through; the cached change then counts as stored and
    // is not sent again by the next save.
    q.CommitUpdates();
}

}  // namespace invoicing
