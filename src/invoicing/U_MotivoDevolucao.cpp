/*
 * Keeps the list of return reasons, shown by active or inactive, and the detail form that edits
 * one of them. Both forms work on the list's query, which holds changes as cached updates. Reabre
 * is the one place that opens this query: showing the list, switching the filter and closing the
 * detail all pass through it. The "Sim"/"Não" columns of the grid are filled by the query's event
 * handlers from the numeric flags. RegistraMotivoDevolucao makes the list available through the
 * screen registry.
 */
#include "invoicing/U_MotivoDevolucao.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_MotivoDevolucao_SQL.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;

// Set by the constructors, so they refer to the form of each kind created last.
platform::ui::GlobalForm<TF_MotivoDevolucao> F_MotivoDevolucao;
platform::ui::GlobalForm<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

namespace {
QString textoMotivo(const char* t) { return QString::fromUtf8(t); }
// Any nonzero flag reads as "Sim", so 1 and 2 give the same text; 0 gives "Não".
QString simNao(const platform::db::Field& marca) { return marca.AsInteger() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); }
}  // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_MotivoDevolucao"));
    setWindowTitle(QStringLiteral("Motivo Devolução"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_MotivoDevolucao = this;
    Q_MotivoDevolucao = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_MotivoDevolucao->setObjectName(QStringLiteral("Q_MotivoDevolucao"));
    Q_MotivoDevolucao->SetSql(textoMotivo(Q_MotivoDevolucao_SQL));
    // Posted rows wait in the cache until they are applied, and then go out through the three
    // statements of Upd_MotivoDevolucao.
    Q_MotivoDevolucao->CachedUpdates = true;
    Upd_MotivoDevolucao.InsertSQL = textoMotivo(Upd_MotivoDevolucao_Insert_SQL);
    Upd_MotivoDevolucao.ModifySQL = textoMotivo(Upd_MotivoDevolucao_Modify_SQL);
    Upd_MotivoDevolucao.DeleteSQL = textoMotivo(Upd_MotivoDevolucao_Delete_SQL);
    Q_MotivoDevolucao->UpdateObject = &Upd_MotivoDevolucao;
    Q_MotivoDevolucao->AfterInsert = [this](DataSet& d) { Q_MotivoDevolucaoAfterInsert(d); };
    Q_MotivoDevolucao->BeforePost = [this](DataSet& d) { Q_MotivoDevolucaoBeforePost(d); };
    DS_MotivoDevolucao = new DataSource(this, QStringLiteral("DS_MotivoDevolucao"), Q_MotivoDevolucao);

    Panel_Filtro = new Panel(Panel_Client, QStringLiteral("Panel_Filtro"));
    Panel_Filtro->resize(600, 80);
    Panel::SetAlign(Panel_Filtro, Align::Top);
    auto* h = new QHBoxLayout(Panel_Filtro);
    h->setContentsMargins(6, 2, 6, 2);
    rdgAtivos = new RadioGroup(Panel_Filtro, QStringLiteral("rdgAtivos"), QStringLiteral("Situação"));
    rdgAtivos->SetItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    // Chosen before OnClick is assigned, so setting the initial filter cannot run Reabre while the
    // form is still being built.
    rdgAtivos->SetItemIndex(0);
    rdgAtivos->setMinimumSize(220, 72);
    h->addWidget(rdgAtivos);
    h->addStretch();
    rdgAtivos->OnClick = [this](QObject* s) { rdgAtivosClick(s); };

    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_MotivoDevolucao);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    AddColumns(DBGrid1, {{.Caption = "Código", .FieldName = "CODIGO_MOTIVO_DEVOLUCAO_VENDA", .Width = 60},
                         {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 300},
                         {.Caption = "Quebra de Peso", .FieldName = "DESCRICAO_QUEBRA_PESO", .Width = 100},
                         {.Caption = "Confirmar Motivo", .FieldName = "DESCRICAO_CONFIRMAR", .Width = 110}});
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { OnCliqueTitulo(g, c); };
    // A double-click presses the change button, so both ways in share the same checks.
    DBGrid1->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    resize(680, 460);
}

void TF_MotivoDevolucao::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    // The button handlers test MainTable and pass it to the detail, so it has to point at the
    // query before any of them runs.
    MainTable = Q_MotivoDevolucao;
    try {
        Detalhe = Form::Create<TF_MotivoDevolucaoDetalhe>(this, this);
    } catch (...) {
        Detalhe = nullptr;
    }
}

void TF_MotivoDevolucao::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    // The query is opened on each show and not in the constructor, so the list starts from current
    // data under the filter then selected.
    Reabre();
}

void TF_MotivoDevolucao::FormDestroy(QObject* sender) {
    TF_EntryGrid2::FormDestroy(sender);
    // The test covers a detail that could not be created in FormCreate; clearing the pointer keeps
    // a second call from freeing it again.
    if (Detalhe) Detalhe->Free();
    Detalhe = nullptr;
}

void TF_MotivoDevolucao::Reabre() {
    // A new parameter value takes effect only on the next opening, hence close, set, open. Nothing
    // here brings back the row that was current before.
    Q_MotivoDevolucao->Close();
    Q_MotivoDevolucao->ParamByName(QStringLiteral("ATIVO")).setValue(Ativo());
    Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::rdgAtivosClick(QObject*) {
    Reabre();
    // Focus goes back to the grid, so the arrow keys move through the new rows and do not change
    // the filter.
    SetActiveControl(DBGrid1);
}

void TF_MotivoDevolucao::B_NovoClick(QObject* sender) {
    TF_EntryGrid2::B_NovoClick(sender);
    Detalhe->NovoRegistro(MainTable);
}

void TF_MotivoDevolucao::B_AlteraClick(QObject* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    // The base handler has already run at this point, even for an empty list; only the detail is
    // withheld when there is no row to change.
    if (MainTable->IsEmpty()) return;
    Detalhe->AlteraRegistro(MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    if (MainTable->IsEmpty()) return;
    Detalhe->ExcluiRegistro(MainTable);
}

void TF_MotivoDevolucao::B_PrintClick(QObject* sender) {
    // Set ahead of the base call, which does the printing and is told here which grid to use.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(sender);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_ven.sq_motivo_devolucao_venda")));
    // A new reason starts active, to be confirmed and without weight loss. The two texts are set
    // to match the flags, 0 as "Não" and 1 as "Sim", because BeforePost works them out only when
    // the row is posted.
    d.FieldByName(QStringLiteral("QUEBRA_PESO")).SetValue(0);
    d.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO")).SetValue(1);
    d.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).SetValue(QStringLiteral("Sim"));
    d.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).SetValue(QStringLiteral("Não"));
    d.FieldByName(QStringLiteral("ATIVO")).SetValue(1);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(DataSet& d) {
    // Worked out again at each post, so the grid's texts follow flags changed in the detail
    // without a new read. With QUEBRA_PESO 1 and CONFIRMAR_MOTIVO 0 the row shows "Sim" and "Não".
    d.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).SetValue(simNao(d.FieldByName(QStringLiteral("QUEBRA_PESO"))));
    d.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).SetValue(simNao(d.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))));
}

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(Form* owner, TF_MotivoDevolucao* lista)
    : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    setWindowTitle(QStringLiteral("Motivo Devolução Detalhe"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_MotivoDevolucaoDetalhe = this;
    // Starts without a dataset. The controls below are bound to it by field name, and the rows
    // come from the table the list passes when it opens a record.
    DS_Motivo = new DataSource(this, QStringLiteral("DS_Motivo"));
    ListSource = DS_Motivo;
    Q_Setor = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Setor->setObjectName(QStringLiteral("Q_Setor"));
    Q_Setor->SetSql(textoMotivo(Q_Setor_SQL));
    DS_Setor = new DataSource(this, QStringLiteral("DS_Setor"), Q_Setor);

    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Código")), 0, 0);
    g->addWidget(DBEdit_Codigo = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Codigo"), DS_Motivo,
                                            QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")),
                 0, 1);
    // The code comes from the sequence in Q_MotivoDevolucaoAfterInsert, so the user can neither
    // change it nor land on it.
    DBEdit_Codigo->SetReadOnly(true);
    DBEdit_Codigo->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label2"), QStringLiteral("Descrição")), 1, 0);
    g->addWidget(DBEdit_Descricao = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Descricao"), DS_Motivo, QStringLiteral("DESCRICAO")),
                 1, 1, 1, 2);
    DBEdit_Descricao->SetMaxLength(100);
    g->addWidget(DBCheckBox_QuebraPeso = new DBCheckBox(Panel_Client, QStringLiteral("DBCheckBox_QuebraPeso"),
                                                        QStringLiteral("Quebra de Peso"), DS_Motivo, QStringLiteral("QUEBRA_PESO")),
                 2, 1);
    g->addWidget(DBCheckBox_Confirmar = new DBCheckBox(Panel_Client, QStringLiteral("DBCheckBox_Confirmar"),
                                                       QStringLiteral("Confirmar Motivo na Recepção Física"), DS_Motivo,
                                                       QStringLiteral("CONFIRMAR_MOTIVO")),
                 3, 1, 1, 2);
    g->addWidget(DBCheckBox_Ativo = new DBCheckBox(Panel_Client, QStringLiteral("DBCheckBox_Ativo"), QStringLiteral("Ativo"), DS_Motivo,
                                                   QStringLiteral("ATIVO")),
                 4, 1);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Setor Ocorrência")), 5, 0);
    DBLookupComboBox_Setor = new DBLookupComboBox(Panel_Client, QStringLiteral("DBLookupComboBox_Setor"), DS_Motivo,
                                                  QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    // The combo shows DESCRICAO from Q_Setor but stores the sector's id in the reason's field of
    // the same name.
    DBLookupComboBox_Setor->ListSource = DS_Setor;
    DBLookupComboBox_Setor->KeyField = QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO");
    DBLookupComboBox_Setor->ListField = QStringLiteral("DESCRICAO");
    g->addWidget(DBLookupComboBox_Setor, 5, 1, 1, 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(6, 1);
    FirstTabField = DBEdit_Descricao;
    resize(520, 280);
}

void TF_MotivoDevolucaoDetalhe::FormShow(QObject* sender) {
    FirstTabField = DBEdit_Descricao;
    TF_DetailGrid2::FormShow(sender);
    auto* q = lista_->Q_MotivoDevolucao;
    // A weight-loss reason once saved stays one.
    DBCheckBox_QuebraPeso->setEnabled(q->State() == platform::db::DataSetState::Insert ||
                                      q->FieldByName(QStringLiteral("QUEBRA_PESO")).AsInteger() != 1);
    // Read again on each show, as this form is reused and the sectors may have changed since the
    // last time.
    Q_Setor->Close();
    Q_Setor->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    // With caNone the detail stays open, so it must keep its sector list, and reopening the list's
    // query would take away the row being edited.
    if (action == CloseAction::caNone) return;
    Q_Setor->Close();
    // Rereading applies the filter to what was just saved: a reason made inactive leaves the list
    // while "Ativo" is selected.
    lista_->Reabre();
    lista_->SetActiveControl(lista_->DBGrid1);
}

void RegistraMotivoDevolucao() {
    // Only a factory is registered: no form is built until the registry calls it with an owner,
    // and the list creates its own detail in FormCreate.
    ScreenRegistry::Register({velmo::telas::kMotivoDevolucao, [](Form* dono) { return Form::Create<TF_MotivoDevolucao>(dono); },
                              ModalRule::Modal, {}});
}

}  // namespace invoicing
