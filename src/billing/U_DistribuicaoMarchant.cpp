/*
 * Completes the base screen and item dialog for distributing an order by quantity: it supplies the
 * SQL texts, the grid columns, the dialog's product and price step, and the way a header is found
 * or created. Entering a customer reopens its distribution in the order, or leaves the screen
 * ready for a new one with the number 0. Adding, changing or deleting an item first runs Grava,
 * which settles the header the item belongs to. Reloads read the number from its field, so that
 * field has to be filled before b_executaClick.
 */
#include "billing/U_DistribuicaoMarchant.h"

#include "billing/U_DistribuicaoMarchant_SQL.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace billing {

using namespace platform::ui;
using namespace distribuicao;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

// Filled by position, so the entries must stay in the order of the struct's fields. The base
// constructor builds its queries and their insert and modify statements from them.
const TextosDistribuicao kTextosQuantidade = {"",
                                    "cliente_agente",
                                    Q_DM_Produto_SQL,
                                    Q_DM_Distribuicao_SQL,
                                    Upd_DM_Distribuicao_Insert_SQL,
                                    Upd_DM_Distribuicao_Modify_SQL,
                                    Q_DM_ItemDistribuicao_SQL,
                                    Upd_DM_Item_Insert_SQL,
                                    Upd_DM_Item_Modify_SQL};

const TextosDetalheDistribuicao kTextosDetalheQuantidade = {"", Q_DM_Disponivel_SQL, Q_DM_PesquisaProduto_SQL};

// Serves both the product query and the item query. FindField with the null test lets a column be
// absent from one of them.
void formatos(DataSet& ds) {
    for (const char* f : {"QUANTIDADE", "PESO_BRUTO"})
        if (auto* campo = ds.FindField(S(f))) campo->DisplayFormat = QStringLiteral(",0.000");
    if (auto* campo = ds.FindField(QStringLiteral("VALOR_UNITARIO"))) campo->DisplayFormat = QStringLiteral("###,##0.00");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item dialog

TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(Form* owner, TF_DistribuicaoMarchant* tela)
    : TF_DistribuicaoMarchantDetalheBase(owner, tela, kTextosDetalheQuantidade) {
    setObjectName(QStringLiteral("F_DistribuicaoMarchantDetalhe"));
    DBEdit3->SetReadOnly(true);
    SetColor(DBEdit3, clBtnFace());
    setTabOrder(DBEdit2, DBEdit3);
}

// Runs when the product code is left or picked by the search, and brings the rest of the row in
// line with it. A product without a row in the remainder query ends in produtoNaoConsta, whose
// abort skips the remaining steps, so no price is set for it.
void TF_DistribuicaoMarchantDetalhe::DBEdit1Exit(QObject*) {
    DataSet& i = item();
    auto& codigo = i.FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // Another product: the quantity being replaced no longer counts back.
    if (codigo.AsString() != produtoAoAbrir_.toString()) tela_->quantidade = 0;
    // Leaving the code blank is a way out of the dialog: the pending row is dropped and the window
    // closes without a warning.
    if (codigo.IsNull()) {
        if (i.Editing()) i.Cancel();
        Close();
        return;
    }
    if (!abreDisponivel(codigo.Value())) produtoNaoConsta();
    if (disponivel() > 0) copiaProduto();
    // disponivel() is what is free without this item, so the test can be true for a quantity that
    // is still allowed. With 10 free and an item of 30 being changed, 30 > 10 calls the limiter,
    // which adds the 30 back, gets 40 and leaves the quantity alone.
    if (i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > disponivel()) DBEdit2Exit(DBEdit2);
    Sql valor(texto(Q_DM_ValorUnitario_SQL));
    valor.Bind("SEQUENCIAL_PEDIDO", tela_->pedido());
    valor.Bind("CODIGO_PRODUTO", codigo.AsString());
    const QVariant maior = valor.Value();
    if (!i.Editing()) i.Edit();
    i.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetValue(maior);
}

// ---------------------------------------------------------------------------------------------
// Screen

TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(Form* owner)
    : TF_DistribuicaoMarchantBase(owner, QStringLiteral("F_DistribuicaoMarchant"), kTextosQuantidade) {
    semClienteMensagem_ = QStringLiteral("Por favor Informe um cliente!");
    lkCliente->ZeroIsEmpty = true;
    Label_Agente = rotulo(GroupBox_Pedido, "Label_Agente", QStringLiteral("Agente"), 424, 22, 44);
    Label_NomeAgente = rotulo(GroupBox_Pedido, "Label_NomeAgente", QString(), 470, 22, 286);
    AddColumns(DBGrid1, {{.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 300},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 60},
                         {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 100,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = QStringLiteral("Vlr Unit"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 90,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = QStringLiteral("Peso Médio"), .FieldName = QStringLiteral("PESO_BRUTO"), .Width = 90,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    AddColumns(DBGrid2, {{.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 290},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 60},
                         {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 100,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = QStringLiteral("Vlr Unit."), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 90,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    Q_ItemDistribuicao->BeforePost = [this](DataSet& ds) { Q_ItemDistribuicaoBeforePost(ds); };
    // The base has already run LigaPesquisaF3 on this field. Assigning OnKeyDown would drop the
    // handler in place, so it is kept and called first; the key is passed on by reference.
    auto f3 = Edit_Distribuicao->OnKeyDown;
    Edit_Distribuicao->OnKeyDown = [this, f3](QObject* s, int& key, Qt::KeyboardModifiers m) {
        if (f3) f3(s, key, m);
        Edit_DistribuicaoKeyDown(s, key, m);
    };
}

TF_DistribuicaoMarchantDetalheBase* TF_DistribuicaoMarchant::criaDetalhe() {
    return Form::Create<TF_DistribuicaoMarchantDetalhe>(this, this);
}

void TF_DistribuicaoMarchant::formataProduto(DataSet& ds) { formatos(ds); }
void TF_DistribuicaoMarchant::formataItens(DataSet& ds) { formatos(ds); }

QVariant TF_DistribuicaoMarchant::vinculoClientes() const {
    return Q_Pedido->IsEmpty() ? 0LL : Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger();
}

// The base opens Q_Pedido, so it has to run before the agent's name is read.
void TF_DistribuicaoMarchant::FormShow(QObject* sender) {
    TF_DistribuicaoMarchantBase::FormShow(sender);
    Label_NomeAgente->setText(Q_Pedido->IsEmpty() ? QString() : Q_Pedido->FieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).AsString());
}

// Reached through the lookup's OnAccept. When the customer has a distribution, loading it has
// filled the screen and nothing is left to do; otherwise the condition and number are reset, so
// that the previous customer's values do not stay in the fields.
void TF_DistribuicaoMarchant::Edit_ClienteExit(QObject*) {
    const long long codigo = cliente();
    if (codigo <= 0) return;
    if (CarregaDistribuicaoCliente(codigo)) return;
    Atualiza();
    AbreDistribuicao(0, codigo);
    AbreItensDistribuicao(0);
    Edit_Condicao->setText(QStringLiteral("0"));
    Label_Condicao->setText(QString());
    Edit_Distribuicao->setText(QStringLiteral("0"));
}

// leDistribuicaoCliente must come first: it puts the number into Edit_Distribuicao, and
// b_executaClick opens header and items by that field. A customer of 0 warns and aborts instead of
// returning false.
bool TF_DistribuicaoMarchant::CarregaDistribuicaoCliente(long long cliente) {
    if (cliente == 0) semCliente();
    if (!leDistribuicaoCliente(cliente)) return false;
    b_executaClick(this);
    return true;
}

void TF_DistribuicaoMarchant::b_CondicaoClick(QObject* sender) {
    if (cliente() == 0) semCliente();
    TF_DistribuicaoMarchantBase::b_CondicaoClick(sender);
}

void TF_DistribuicaoMarchant::Edit_CondicaoExit(QObject*) {
    const QString codigo = Edit_Condicao->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0") || Q_ItemDistribuicao->RowsAffected() != 0) return;
    Sql cond(texto(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", codigo);
    // A code that is not found gives a null value, stored as 0. Leaving the field does not stop
    // the clerk for it; the save does, in exigeCondicaoExistente.
    sequencial_condicao = cond.Value().toLongLong();
    if (cliente() == 0) semCliente();
    confereCondicao(codigo);
}

void TF_DistribuicaoMarchant::b_distribuicaoClick(QObject*) {
    const QVariant escolhido = pesquisa(Q_DM_PesquisaDistribuicao_SQL, {{"SEQUENCIAL_PEDIDO", pedido()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Distribuicao->setText(escolhido.toString());
    Edit_DistribuicaoExit(Edit_Distribuicao);
}

void TF_DistribuicaoMarchant::Edit_DistribuicaoExit(QObject*) {
    const long long id = distribuicaoDigitada();
    if (id == 0) return;
    Sql d(texto(Q_DM_LeDistribuicao_SQL));
    d.Bind("ID_DISTRIBUICAO_MARCHANT", id);
    Query& q = d.Open();
    if (q.IsEmpty()) {
        aviso(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"));
        return;
    }
    Edit_Cliente->setText(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString());
    Label_Cliente->setText(q.FieldByName(QStringLiteral("NOME_FANTAZIA")).AsString());
    Edit_Condicao->setText(q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString());
    Label_Condicao->setText(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    sequencial_condicao = q.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsInteger();
    sequencial_distribuicao = id;
    b_desfaz->setEnabled(true);
    // Leaving the field again with the number already loaded does not reopen the items: with 57
    // open, 57 skips the reload and 58 runs it. The customer field was filled above because
    // b_executaClick refuses to run without one.
    const bool outra = !Q_ItemDistribuicao->Active() ||
                       Q_ItemDistribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).value().toLongLong() != id;
    if (outra) b_executaClick(this);
}

void TF_DistribuicaoMarchant::Edit_DistribuicaoKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    if (distribuicaoDigitada() != sequencial_distribuicao) Edit_DistribuicaoExit(Edit_Distribuicao);
    b_adiciona->Click();
}

// Tries three sources for the header in turn: the typed number, the customer's distribution
// already in this order, and a new one. The second step keeps a customer from getting another
// header in the order when its number was not typed. The two checks come before a dataset is
// touched, so a refusal leaves no header in edit.
void TF_DistribuicaoMarchant::Grava() {
    if (cliente() == 0) semCliente();
    exigeCondicaoExistente();
    const long long id = distribuicaoDigitada();
    bool pronto = false;
    if (id != 0) {
        AbreDistribuicao(id, cliente());
        if (!Q_Distribuicao->IsEmpty()) {
            Q_Distribuicao->Edit();
            PreencheDistribuicao();
            sequencial_distribuicao = id;
            pronto = true;
        }
    }
    if (!pronto && CarregaDistribuicaoCliente(cliente())) {
        Q_Distribuicao->Edit();
        pronto = true;
    }
    if (!pronto) NovaDistribuicao();
    GravaDistribuicao();
}

// Zero and negative quantities are stopped before the post. The dialog's limiter can lead here,
// since it sets the quantity to 0 when nothing is free.
void TF_DistribuicaoMarchant::Q_ItemDistribuicaoBeforePost(DataSet& ds) {
    if (ds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0) return;
    aviso(QStringLiteral("Quantidade Informada deve ser maior que zero!"));
    rtl::Abort();
}

void RegistraDistribuicaoMarchant() {
    ScreenRegistry::Register({velmo::telas::kDistribuicaoMarchant,
                              [](Form* dono) { return Form::Create<TF_DistribuicaoMarchant>(dono); }, ModalRule::Modal, {}});
}

}  // namespace billing
