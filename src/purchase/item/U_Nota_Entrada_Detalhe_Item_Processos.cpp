/*
 * Runs a grid editor over one query, keyed by the item, type and company held in the form's
 * fields. Showing the form loads the rows; adding appends a row, and the process search fills it
 * from a second read limited to the company. A post passes the checks first, and posts and deletes
 * both end in gravaAlteracoes, which sends the change out. The dataset events wired in the
 * constructor carry the key filling, the checks and the writing, so they must be in place before
 * the first open.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/item/PrevidenciaItem_SQL.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::DataSet;

// Stores the keys and builds the widgets; no row is read until FormShow. The key fields are public
// and read at that moment, so they can still be set between creation and showing.
TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(Form* owner, qint64 pSequencialItemEntrada,
                                                                               const QString& pTipo, qint64 pCodigoEmpresa)
    : Form(owner), FSequencialItemEntrada(pSequencialItemEntrada), FCodigoEmpresa(pCodigoEmpresa), FTipo(pTipo) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Processos"));
    setWindowTitle(QString::fromUtf8("Valores não retidos por Processos Administrativos/Judiciais"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(900, 320);
    qryItemProcesso = velmo::CriaConsulta(this, "qryItemProcesso", Q_ItemProcesso_SQL);
    // Ties the insert, modify and delete statements to the query; the ApplyUpdates call in
    // gravaAlteracoes depends on them.
    velmo::LigaAtualizacao(*qryItemProcesso, updItemProcesso, Upd_ItemProcesso_Insert_SQL, Upd_ItemProcesso_Modify_SQL,
                           Upd_ItemProcesso_Delete_SQL);
    dsItemProcesso = new DataSource(this, QStringLiteral("dsItemProcesso"), qryItemProcesso);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto* barra = new Panel(this, QStringLiteral("pnlBotoes"));
    auto* h = new QHBoxLayout(barra);
    h->setContentsMargins(2, 2, 2, 2);
    btnAdiciona = new SpeedButton(barra, QStringLiteral("btnAdiciona"), QStringLiteral("Adiciona"));
    btnAdiciona->setToolTip(QStringLiteral("Adiciona um novo registro"));
    btnExclui = new SpeedButton(barra, QStringLiteral("btnExclui"), QStringLiteral("Exclui   "));
    btnExclui->setToolTip(QStringLiteral("Exclui o registro corrente"));
    btnSair = new SpeedButton(barra, QStringLiteral("btnSair"), QStringLiteral("&Sair"));
    for (auto* b : {btnAdiciona, btnExclui}) h->addWidget(b);
    h->addStretch(1);
    h->addWidget(btnSair);
    v->addWidget(barra);

    cxGridProcessos = new DBGrid(this, QStringLiteral("cxGridProcessos"), dsItemProcesso);
    // Only the amount is marked as editable. The process number is chosen through its button,
    // which runs the same search as Adiciona, and the other columns show what that search copies
    // in.
    cxGridProcessos->AddColumns({
        {.Name = QStringLiteral("colProcesso"), .Caption = QStringLiteral("Processo"), .FieldName = QStringLiteral("NUMERO_PROCESSO"), .Width = 170,
         .OnButtonClick = [this](Grid&, int) { pesquisaProcesso(); }, .ButtonWidth = 20},
        {.Name = QStringLiteral("colTipo"), .Caption = QStringLiteral("Tipo"), .FieldName = QStringLiteral("DESCRICAO_TIPO_PROCESSO"), .Width = 100},
        {.Name = QStringLiteral("colCodigoIndicativo"), .Caption = QString::fromUtf8("Código Indicativo"), .FieldName = QStringLiteral("CODIGO_SUSPENSAO"), .Width = 110},
        {.Name = QStringLiteral("colIndicativo"), .Caption = QString::fromUtf8("Indicativo de Suspensão"), .FieldName = QStringLiteral("DESCRICAO_INDICATIVO_SUSPENSAO"), .Width = 220},
        {.Name = QStringLiteral("colDataDecisao"), .Caption = QString::fromUtf8("Data Decisão"), .FieldName = QStringLiteral("DATA_DECISAO"), .Width = 90},
        {.Name = QStringLiteral("colValor"), .Caption = QStringLiteral("Valor Retido"), .FieldName = QStringLiteral("VALOR"), .Width = 100, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
    });
    cxGridProcessos->Summaries = {{.Column = QStringLiteral("VALOR"), .Suffix = {}, .EmptyWhenZero = false}};
    cxGridProcessos->ShowFooter = true;
    v->addWidget(cxGridProcessos, 1);

    // Posts and deletes share one handler, so both kinds of change reach the database by the same
    // path.
    qryItemProcesso->OnNewRecord = [this](DataSet& q) { qryItemProcessoNewRecord(q); };
    qryItemProcesso->BeforePost = [this](DataSet& q) { qryItemProcessoBeforePost(q); };
    qryItemProcesso->AfterPost = [this](DataSet& q) { gravaAlteracoes(q); };
    qryItemProcesso->AfterDelete = [this](DataSet& q) { gravaAlteracoes(q); };
    // Set at each open, when the fields can be found by name. The mask's groups take 7+2+4+1+2+4 =
    // 20 digits, with dots between them.
    qryItemProcesso->AfterOpen = [](DataSet& q) {
        q.FieldByName(QStringLiteral("NUMERO_PROCESSO")).EditMask = QStringLiteral("9999999\\.99\\.9999\\.9\\.99\\.9999;0;_");
        q.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("R$ ,0.00");
    };
    OnShow = [this](QObject* s) { FormShow(s); };
    btnAdiciona->OnClick = [this](QObject*) { btnAdicionaClick(); };
    btnExclui->OnClick = [this](QObject*) { btnExcluiClick(); };
    btnSair->OnClick = [this](QObject*) { btnSairClick(); };
}

// Closing first makes Open run again with the parameters just set, so showing the form a second
// time rereads the rows for the current keys.
void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(QObject*) {
    qryItemProcesso->Close();
    qryItemProcesso->ParamByName(QStringLiteral("sequencial_item_entrada")).setValue(FSequencialItemEntrada);
    qryItemProcesso->ParamByName(QStringLiteral("tipo")).setValue(FTipo);
    qryItemProcesso->ParamByName(QStringLiteral("codigo_empresa")).setValue(FCodigoEmpresa);
    qryItemProcesso->Open();
}

// The key is drawn as the row is appended, so a row cancelled afterwards has already used up a
// number. Item and type repeat the values FormShow filtered by, which keeps the new row inside the
// set on screen.
void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoNewRecord(DataSet& q) {
    q.FieldByName(QStringLiteral("ID_ITEM_ENTRADA_PROCESSO")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_item_entrada_processo")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetValue(FSequencialItemEntrada);
    q.FieldByName(QStringLiteral("TIPO")).SetValue(FTipo);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnAdicionaClick() {
    if (!qryItemProcesso->Active()) return;
    // Settles a row still being edited before another is appended. If the checks in BeforePost
    // abort that post, no new row is started.
    qryItemProcesso->CheckBrowseMode();
    qryItemProcesso->Append();
    // The appended row is in edit state here, so leaving the search without a choice cancels it
    // and no blank row remains.
    pesquisaProcesso();
}

// Serves Adiciona, where a row was just appended, and the column button, where the row may only be
// browsed; hence the tests of Editing() before Cancel and Edit. The search yields just an id, and
// the values to show come from the second read.
void TF_Nota_Entrada_Detalhe_Item_Processos::pesquisaProcesso() {
    auto& q = *qryItemProcesso;
    if (!q.Active()) return;
    const QVariant id = velmo::PesquisaPalavras5(PesquisaProcessoSuspensao_SQL, {{"codigo_empresa", FCodigoEmpresa}}, 1, 2, 3);
    if (id.isNull() || id.toString().isEmpty()) {
        if (q.Editing()) q.Cancel();
        return;
    }
    // Reads the chosen id together with the company, so an id that has no row for this company is
    // refused.
    platform::db::Sql leitura(ProcessoSuspensao_SQL, {{"id", id}, {"codigo_empresa", FCodigoEmpresa}});
    auto& s = leitura.Open();
    if (s.IsEmpty()) {
        // The cancel comes before the message and the Abort, because Abort leaves the method and
        // nothing after it runs.
        if (q.Editing()) q.Cancel();
        MessageDlg(QString::fromUtf8("O processo informado não pertence à empresa da nota."), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // A browsed row enters edit state only after the choice has passed the check, so a refused one
    // leaves it untouched.
    if (!q.Editing()) q.Edit();
    // The id is what BeforePost checks again; the copied fields fill the grid at once without
    // reopening the query. Nothing is posted here, so the amount can still be typed.
    q.FieldByName(QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO")).SetValue(id);
    for (const char* c : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO", "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
        q.FieldByName(QString::fromLatin1(c)).SetValue(s.FieldByName(QString::fromLatin1(c)).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(DataSet& q) {
    const bool comProcesso = !q.FieldByName(QStringLiteral("NUMERO_PROCESSO")).AsString().trimmed().isEmpty();
    // With a process number present, an amount of 0 or -5 is refused and 0.01 passes. Abort stops
    // the post, so AfterPost and its write are not reached.
    if (comProcesso && q.FieldByName(QStringLiteral("VALOR")).AsDecimal() <= rtl::Decimal()) {
        MessageDlg(QStringLiteral("O valor retido não foi informado"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // The store refuses another company's process too; this says so before it is tried.
    platform::db::Sql leitura(ProcessoSuspensao_SQL, {{"id", q.FieldByName(QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO")).Value()},
                                                      {"codigo_empresa", FCodigoEmpresa}});
    if (leitura.Open().IsEmpty()) {
        MessageDlg(QString::fromUtf8("O processo informado não pertence à empresa da nota."), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
}

// ApplyUpdates sends the pending change and CommitUpdates then clears it from the cache, so the
// order matters. If ApplyUpdates throws, CommitUpdates is skipped.
void TF_Nota_Entrada_Detalhe_Item_Processos::gravaAlteracoes(DataSet& q) {
    q.ApplyUpdates();
    q.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnExcluiClick() {
    auto& q = *qryItemProcesso;
    if (!q.Active() || q.IsEmpty()) return;
    // Fires AfterDelete, so the deletion is written at once with no separate save step.
    q.Delete();
    cxGridProcessos->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnSairClick() {
    auto& q = *qryItemProcesso;
    // Posts an open edit so that an amount typed just before leaving is kept. When BeforePost
    // aborts, Close is not reached and the form stays open.
    if (q.Active() && q.Editing()) q.Post();
    Close();
}

// Returns zero while the query is closed or has no rows. Rows of 100.00 and 50.50 give 150.50.
rtl::Decimal TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
    auto& q = *qryItemProcesso;
    rtl::Decimal total;
    if (!q.Active()) return total;
    // Keeps the bound controls quiet during the walk and returns to the current row afterwards,
    // since the loop itself ends past the last row.
    platform::db::ControlsOff quieto(q, platform::db::ControlsOff::KeepRecord);
    for (q.First(); !q.Eof(); q.Next()) total = total + q.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    return total;
}

// Makes the form available under its class name. The factory passes only the owner, so item, type
// and company start at their declared defaults.
void RegistraProcessosItemNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Item_Processos>(dono); }});
}

}  // namespace purchase::item
