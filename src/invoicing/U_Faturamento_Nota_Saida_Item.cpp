/*
 * Runs the dialog in which one item of an outgoing note is edited together with its weighings. The
 * item row belongs to the note screen and is reached through item(), while the weighings sit in
 * the dialog's own cached query, opened for the item's key when the form is shown. Leaving
 * quantity, price or discount, or clicking the unit choice, recomputes the item's total. Posting a
 * weighing first moves the note's net weight and then writes the row to the database. The new-item
 * button and, outside METODO_C, closing the form compare the stored weighings with the item, and
 * an abort stops both when they differ.
 */
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"
#include "invoicing/U_Faturamento_Nota_Saida_SQL.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Faturamento_Nota_Saida_Item> F_Faturamento_Nota_Saida_Item;

namespace {
QString textoItem(const char* t) { return QString::fromUtf8(t); }
}  // namespace

// Builds the form in code: the weighings query, then the controls, then the handlers. nota is
// dereferenced at once and kept as a plain pointer, so it must not be null and must stay alive as
// long as the dialog is used.
TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(Form* owner, TF_Faturamento_Nota_Saida* nota)
    : TF_DetailGrid2(owner), nota_(nota) {
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida_Item"));
    const QString titulo = QStringLiteral("Detalhes Item");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(560, 420);
    F_Faturamento_Nota_Saida_Item = this;
    DataSource* ds = nota_->DS_Item_Saida;

    Q_Item_Lote = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Item_Lote->setObjectName(QStringLiteral("Q_Item_Lote"));
    Q_Item_Lote->SetSql(textoItem(Q_Item_Lote_SQL));
    // A Post or Delete stays in memory until gravaPesagens applies the cache with the three
    // statements below.
    Q_Item_Lote->CachedUpdates = true;
    Upd_Item_Lote.InsertSQL = textoItem(Upd_Item_Lote_Insert_SQL);
    Upd_Item_Lote.ModifySQL = textoItem(Upd_Item_Lote_Modify_SQL);
    Upd_Item_Lote.DeleteSQL = textoItem(Upd_Item_Lote_Delete_SQL);
    Q_Item_Lote->UpdateObject = &Upd_Item_Lote;
    DS_Item_Lote = new DataSource(this, QStringLiteral("DS_Item_Lote"), Q_Item_Lote);
    Q_Item_Lote->AfterOpen = [](DataSet& d) { d.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral(",0.000"); };
    // Edit remembers the weight as it was and insert remembers 0, so that BeforePost can pass on
    // just the change: a weighing taken from 10 to 12.5 raises the note's net weight by 2.5.
    Q_Item_Lote->BeforeEdit = [this](DataSet& d) { pesoAntes_ = d.FieldByName(QStringLiteral("PESO")).AsDecimal(); };
    Q_Item_Lote->BeforeInsert = [this](DataSet&) { pesoAntes_ = rtl::Decimal(); };
    Q_Item_Lote->BeforePost = [this](DataSet& d) { ajustaPesoLiquido(pesoAntes_, d.FieldByName(QStringLiteral("PESO")).AsDecimal()); };
    // Each post is written at once, not held until the form closes. Verifica_Pesagens counts rows
    // in the database and relies on this.
    Q_Item_Lote->AfterPost = [this](DataSet&) { gravaPesagens(); };

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // Every edit made here is bound to the note screen's item source, so typing in the dialog
    // changes that screen's own row.
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo) {
        return new DBEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Produto")), 0, 0);
    {
        auto* caixa = new QWidget(Panel_Client);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        h->addWidget(DBEdit1 = edit(caixa, "DBEdit1", "CODIGO_PRODUTO"), 1);
        h->addWidget(b_produto = new SpeedButton(caixa, QStringLiteral("b_produto"), QStringLiteral("...")));
        b_produto->setFixedWidth(24);
        g->addWidget(caixa, 0, 1);
    }
    g->addWidget(Label_Descricao = new Label(Panel_Client, QStringLiteral("Label_Descricao")), 0, 2, 1, 2);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label2"), QStringLiteral("Quantidade")), 1, 0);
    g->addWidget(DBEdit3 = edit(Panel_Client, "DBEdit3", "QUANTIDADE"), 1, 1);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Valor Unitário")), 1, 2);
    g->addWidget(DBEdit4 = edit(Panel_Client, "DBEdit4", "VALOR_UNITARIO"), 1, 3);
    g->addWidget(Label_Desconto = new Label(Panel_Client, QStringLiteral("Label_Desconto"), QStringLiteral("Desconto")), 2, 0);
    g->addWidget(DBEdit5 = edit(Panel_Client, "DBEdit5", "DESCONTO"), 2, 1);
    g->addWidget(Label_Desconto_Pc = new Label(Panel_Client, QStringLiteral("Label_Desconto_Pc"), QStringLiteral("%")), 2, 2);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label4"), QStringLiteral("Peso")), 3, 0);
    g->addWidget(DBEdit2 = edit(Panel_Client, "DBEdit2", "PESO"), 3, 1);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label5"), QStringLiteral("Valor Total")), 4, 0);
    g->addWidget(Label_Valor_Total = new Label(Panel_Client, QStringLiteral("Label_Valor_Total")), 4, 1);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label6"), QStringLiteral("Valor Unit. Pauta")), 4, 2);
    g->addWidget(Label_Pauta = new Label(Panel_Client, QStringLiteral("Label_Pauta")), 4, 3);
    AdrockDBRadioGroup1 = new DBRadioGroup(Panel_Client, QStringLiteral("AdrockDBRadioGroup1"), QString(), ds,
                                           QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    AdrockDBRadioGroup1->SetItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    // Values pair with the captions by position: index 0 is P and index 1 is U. Valor_Total and
    // Verifica_Pesagens test these indexes, so the order must hold.
    AdrockDBRadioGroup1->Values = {QStringLiteral("P"), QStringLiteral("U")};
    g->addWidget(AdrockDBRadioGroup1, 5, 0, 1, 4);

    GroupBox_Pesagens = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Pesagens"), QStringLiteral("Pesagens"));
    v->addWidget(GroupBox_Pesagens, 1);
    auto* h = new QHBoxLayout(GroupBox_Pesagens);
    DBGrid1 = new DBGrid(GroupBox_Pesagens, QStringLiteral("DBGrid1"), DS_Item_Lote);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Lote", .FieldName = "ID_LOTE", .Width = 90}, {.Caption = "Peso", .FieldName = "PESO", .Width = 90}});
    h->addWidget(DBGrid1, 1);
    auto* b = new QVBoxLayout;
    b->addWidget(b_adiciona = new SpeedButton(GroupBox_Pesagens, QStringLiteral("b_adiciona"), QStringLiteral("Adiciona")));
    b->addWidget(b_modifica = new SpeedButton(GroupBox_Pesagens, QStringLiteral("b_modifica"), QStringLiteral("Modifica")));
    b->addWidget(b_exclui = new SpeedButton(GroupBox_Pesagens, QStringLiteral("b_exclui"), QStringLiteral("Exclui")));
    b->addStretch();
    h->addLayout(b);

    for (DBEdit* e : {DBEdit3, DBEdit4, DBEdit5}) e->OnExit = [this](QObject*) { Valor_Total(); };
    AdrockDBRadioGroup1->OnClick = [this](QObject*) { Valor_Total(); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    // F3 stands for a press of the search button. The key is set to 0 so that it counts as
    // handled, and the enabled test keeps the search shut on an existing item, whose button
    // FormShow disables.
    DBEdit1->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        if (b_produto->isEnabled()) b_produto->Click();
    };
    b_produto->OnClick = [this](QObject* s) { b_produtoClick(s); };
    PopupMenu_Pesagens = new PopupMenu(this, QStringLiteral("PopupMenu_Pesagens"));
    Adiciona2 = PopupMenu_Pesagens->AddItem(QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), {}, false);
    Modifica2 = PopupMenu_Pesagens->AddItem(QStringLiteral("Modifica2"), QStringLiteral("Modifica"), {}, false);
    Exclui2 = PopupMenu_Pesagens->AddItem(QStringLiteral("Exclui2"), QStringLiteral("Exclui"), {}, false);
    Modifica2->setVisible(false);
    // The menu entries press the buttons instead of calling the handlers, so they obey the same
    // enabled state.
    Adiciona2->OnClick = [this](QObject*) {
        if (b_adiciona->isEnabled()) b_adiciona->Click();
    };
    Exclui2->OnClick = [this](QObject*) {
        if (b_exclui->isEnabled()) b_exclui->Click();
    };
    AttachPopupMenu(DBGrid1, PopupMenu_Pesagens);
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    FirstTabField = DBEdit1;
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

TF_Faturamento_Nota_Saida_Item::~TF_Faturamento_Nota_Saida_Item() = default;

// This is the note screen's item query itself, not a copy: an edit begun here puts that screen's
// row in edit.
DataSet& TF_Faturamento_Nota_Saida_Item::item() const { return *nota_->Q_Item_Saida; }
// Reads from the row on which the list's note query stands, so the dialog keeps no note data of
// its own. The reference also allows writing.
Field& TF_Faturamento_Nota_Saida_Item::notaCampo(const char* nome) const {
    return nota_->Lista()->Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome));
}
// Asks again on each call, from the company of the current note, so the answer follows the note.
bool TF_Faturamento_Nota_Saida_Item::frig() const {
    return velmo::RetornaRamoAtividade(notaCampo("CODIGO_EMPRESA").AsInteger()) == QLatin1String("FRIG");
}

void TF_Faturamento_Nota_Saida_Item::FormShow(QObject* sender) {
    // A FRIG item is weighed on the item itself: the weighings stay out of view.
    const bool ramoFrig = frig();
    GroupBox_Pesagens->setVisible(!ramoFrig);
    DBEdit2->setEnabled(ramoFrig);
    resize(width(), ramoFrig ? 218 : 420);
    // The product can be chosen only while the item is a new row. On an existing item the code and
    // its search are disabled, and input starts at the quantity.
    const bool novo = item().State() == platform::db::DataSetState::Insert;
    DBEdit1->setEnabled(novo);
    b_produto->setEnabled(novo);
    FirstTabField = novo ? static_cast<QWidget*>(DBEdit1) : static_cast<QWidget*>(DBEdit3);
    // FirstTabField is settled before the base handler runs, so that handler meets the choice for
    // this item and not the one left from the previous show.
    TF_DetailGrid2::FormShow(sender);
    // The parameter takes effect at opening, so the query is closed, given the item's key and
    // opened again. Otherwise the grid would keep the weighings of the item shown before.
    Q_Item_Lote->Close();
    Q_Item_Lote->ParamByName(QStringLiteral("id_item_saida_produto")).setValue(item().FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value());
    Q_Item_Lote->Open();
    // The discount is hidden for every note, yet the field keeps its value and Valor_Total still
    // takes it off.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit5, Label_Desconto, Label_Desconto_Pc}) w->setVisible(false);
    // These labels are plain text, not bound to the item, so they are filled by hand. Later the
    // description follows DBEdit1Exit and the total follows Valor_Total.
    Label_Descricao->setText(item().FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString());
    Label_Valor_Total->setText(item().FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText());
    Label_Pauta->setText(item().FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).DisplayText());
}

// Looks the description up by the trimmed text in the edit, not by the field, and changes only the
// label.
void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(QObject*) {
    Label_Descricao->setText(velmo::RetornaValorCampo(QStringLiteral("velmo_ven.produto"), QStringLiteral("descricao"),
                                                      QStringLiteral("codigo_produto"), QString(), DBEdit1->text().trimmed())
                                 .toString());
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(QObject*) {
    // Outside method C a note with an order sells only that order's products.
    QVariant pedido;
    if (nota_->calculo_faturamento != QLatin1String("METODO_C") && notaCampo("SEQUENCIAL_PEDIDO").AsInteger() > 0)
        pedido = notaCampo("SEQUENCIAL_PEDIDO").Value();
    const QVariant codigo = velmo::PesquisaPalavras(Pesquisa_Produto_Nota_SQL, {{"sequencial_pedido", pedido}}, 2);
    // Without a chosen product the item is left as it was and does not enter edit.
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!item().Editing()) item().Edit();
    item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(codigo);
    SetActiveControl(DBEdit1);
    // Called directly because the exit handler would otherwise wait until the user leaves the
    // field.
    DBEdit1Exit(DBEdit1);
}

// Recomputes the total through valorTotalItem and puts it in the row and on the label. It does
// nothing unless the item is being edited, so passing through the fields of an untouched item
// neither starts an edit nor changes its total.
void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
    auto& d = item();
    if (!d.Editing()) return;
    ValoresItem v;
    v.frig = frig();
    // The stored P or the first choice is enough to make this a weight item, which valorTotalItem
    // heeds only for FRIG: 12.5 of weight at 4.00 without discount gives 50.00 whatever the
    // quantity.
    v.porPeso = d.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString() == QLatin1String("P") ||
                AdrockDBRadioGroup1->ItemIndex() == 0;
    v.quantidade = d.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    v.peso = d.FieldByName(QStringLiteral("PESO")).AsDecimal();
    v.valorUnitario = d.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal();
    v.desconto = d.FieldByName(QStringLiteral("DESCONTO")).AsDecimal();
    d.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsDecimal(valorTotalItem(v));
    Label_Valor_Total->setText(d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText());
}

// Compares the item with the weighings stored in the database, not with those in the grid, so
// callers run postaPesagem first. A mismatch shows the message, leaves the item in edit and
// aborts; an item without weighings passes.
void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
    // The focus moves only if the product code can take it; on an existing item that field is
    // disabled.
    if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
    Sql s(textoItem(Pesagens_Item_SQL));
    s.Bind("id_item_saida_produto", item().FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value());
    auto& q = s.Open();
    Pesagens p;
    // With Unidade chosen the number of weighings is compared with the item's quantity, otherwise
    // the sum of their weights is.
    p.porUnidade = AdrockDBRadioGroup1->ItemIndex() == 1;
    p.quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    p.peso = q.FieldByName(QStringLiteral("PESO")).AsDecimal();
    const QString erro = divergenciaPesagens(p, item().FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal());
    if (erro.isEmpty()) return;
    MessageDlg(erro, MsgDlgType::mtError, mbOK);
    if (!item().Editing()) item().Edit();
    // Throws EAbort, which ends the caller too; FormClose catches it by type to keep the form
    // open.
    rtl::Abort();
}

// Works on the note's own row, putting it in edit when needed. Nothing is posted here, so the new
// weight is saved only when the note is.
void TF_Faturamento_Nota_Saida_Item::ajustaPesoLiquido(const rtl::Decimal& antes, const rtl::Decimal& depois) {
    auto& n = *nota_->Lista()->Q_Nota_Fiscal;
    if (!n.Editing()) n.Edit();
    Field& liquido = n.FieldByName(QStringLiteral("PESO_LIQUIDO"));
    liquido.SetAsDecimal(pesoLiquidoAjustado(liquido.AsDecimal(), antes, depois));
}

void TF_Faturamento_Nota_Saida_Item::gravaPesagens() { GravaCache(*Q_Item_Lote); }

// Finishes a weighing still being typed, so that its net weight change and its write happen before
// the stored rows are counted. A closed query or a row already posted is left alone.
void TF_Faturamento_Nota_Saida_Item::postaPesagem() {
    if (Q_Item_Lote->Active() && Q_Item_Lote->Editing()) Q_Item_Lote->Post();
}

void TF_Faturamento_Nota_Saida_Item::b_adicionaClick(QObject*) {
    SetActiveControl(DBGrid1);
    if (item().Editing()) {
        // An item in edit goes through Grava before a weighing refers to it by key, then returns
        // to edit so that the user can go on with it.
        Grava();
        item().Edit();
    }
    Q_Item_Lote->Append();
    // Both keys are set in code because the grid shows only lot and weight. The row's own key is
    // drawn before the post, since the insert sends it and later changes find the row by it.
    Q_Item_Lote->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_ven.sq_item_saida_produto_lote")));
    Q_Item_Lote->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).SetValue(item().FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value());
}

void TF_Faturamento_Nota_Saida_Item::b_modificaClick(QObject*) {
    SetActiveControl(DBGrid1);
    // Edit fires BeforeEdit, which notes the weight the later post is measured against. An empty
    // list has no row to change.
    if (!Q_Item_Lote->IsEmpty()) Q_Item_Lote->Edit();
}

void TF_Faturamento_Nota_Saida_Item::b_excluiClick(QObject*) {
    if (Q_Item_Lote->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Read before Delete, while the row is still current.
    const rtl::Decimal peso = Q_Item_Lote->FieldByName(QStringLiteral("PESO")).AsDecimal();
    Q_Item_Lote->Delete();
    try {
        gravaPesagens();
    } catch (...) {
        // A failed write drops the pending deletion, so the weighing returns to the grid, and the
        // rethrow skips the net weight change below.
        Q_Item_Lote->CancelUpdates();
        throw;
    }
    // A new weight of 0 takes the whole weighing off: a net weight of 100 less a weighing of 12.5
    // leaves 87.5.
    ajustaPesoLiquido(peso, rtl::Decimal());
}

// The base handler starts the next item only if the check has not aborted. Unlike in FormClose,
// the check runs here for every calculation method.
void TF_Faturamento_Nota_Saida_Item::B_NovoClick(QObject* sender) {
    postaPesagem();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(sender);
}

void TF_Faturamento_Nota_Saida_Item::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    // The base handler may already have refused the close; then nothing is posted, checked or
    // reopened.
    if (action == CloseAction::caNone) return;
    postaPesagem();
    if (nota_->calculo_faturamento != QLatin1String("METODO_C")) {
        try {
            Verifica_Pesagens();
        } catch (const rtl::EAbort&) {
            // The refusal is set before the exception goes on, and the rethrow skips the reopening
            // below. Exceptions of other types pass with the action the base handler left.
            action = CloseAction::caNone;
            throw;
        }
    }
    // Q_Item_Saida_SQL derives quantity and value from the stored weighings, so a changed weighing
    // reaches the note's item list only by reading it again.
    nota_->Q_Item_Saida->Close();
    nota_->Q_Item_Saida->Open();
}

}  // namespace invoicing
