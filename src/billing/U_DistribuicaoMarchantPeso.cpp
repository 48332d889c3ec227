/*
 * Shares out a load's order among customers by weight, adding a charge species and a choice of
 * average weight to the common distribution screen. Leaving the customer field drives the screen:
 * it shows the distribution the customer already has or opens header and items for none, then runs
 * the execute step. Saving checks condition and species first, then edits the header shown or
 * inserts a new one. The item dialog writes into the screen's current item row and reads the
 * screen's remaining list and radio group to turn a quantity into a weight. A posted item
 * refreshes that list, so later weights follow what is left.
 */
#include "billing/U_DistribuicaoMarchantPeso.h"

#include "platform/rtl/Decimal.h"

#include "billing/U_DistribuicaoMarchantPeso_SQL.h"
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

// Filled by position, and the members are all plain strings, so two entries swapped here still
// compile and fail only when the statement runs. Keep the order of TextosDistribuicao.
const TextosDistribuicao kTextosPeso = {kDMP_Marca,
                                    "cliente_agentes_cliente",
                                    Q_DMP_Produto_SQL,
                                    Q_DMP_Distribuicao_SQL,
                                    Upd_DMP_Distribuicao_Insert_SQL,
                                    Upd_DMP_Distribuicao_Modify_SQL,
                                    Q_DMP_ItemDistribuicao_SQL,
                                    Upd_DMP_Item_Insert_SQL,
                                    Upd_DMP_Item_Modify_SQL};

const TextosDetalheDistribuicao kTextosDetalhePeso = {kDMP_MarcaDetalhe, Q_DMP_Disponivel_SQL, Q_DMP_PesquisaProduto_SQL};

// A field the dataset does not have is skipped, so a statement may drop a column without breaking
// the screen's opening.
void formato(DataSet& ds, std::initializer_list<const char*> campos, const char* formato) {
    for (const char* f : campos)
        if (auto* campo = ds.FindField(S(f))) campo->DisplayFormat = S(formato);
}

// The band defaults to 0 for DBGrid2, which defines no bands; DBGrid1 passes the index AddBand
// returned.
GridColumn numerica(const char* titulo, const char* campo, int largura, int banda = 0) {
    return {.Caption = S(titulo), .FieldName = S(campo), .Width = largura, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
            .Band = banda};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item dialog

TF_DistribuicaoMarchantDetalhePeso::TF_DistribuicaoMarchantDetalhePeso(Form* owner, TF_DistribuicaoMarchantPeso* tela)
    : TF_DistribuicaoMarchantDetalheBase(owner, tela, kTextosDetalhePeso), peso_(tela) {
    setObjectName(QStringLiteral("F_DistribuicaoMarchantDetalhePeso"));
    resize(520, 232);
    Q_valida_distribuicao = new Query(this);
    // The statement is set once; DBEdit2Exit just closes it, binds the product again and reopens
    // it.
    Q_valida_distribuicao->SetSql(texto(Q_DMP_ValidaDistribuicao_SQL));
    Label5 = rotulo(Panel_Client, "Label5", QStringLiteral("Peso"), 12, 144, 90);
    DBEdit5 = new DBEdit(Panel_Client, QStringLiteral("DBEdit5"), tela->DS_ItemDistribuicao, QStringLiteral("PESO_MARCHANT"));
    DBEdit5->setGeometry(110, 140, 120, 22);
    // The two calls chain quantity, weight and unit value. The weight worked out on leaving the
    // quantity is thus the next field reached, where it can be corrected before the price.
    setTabOrder(DBEdit2, DBEdit5);
    setTabOrder(DBEdit5, DBEdit3);
    // Enter in the unit value saves and opens the next item.
    DBEdit3->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
        // Clearing the key marks Enter as handled, so it does not act a second time after the
        // click.
        key = 0;
        B_Novo->Click();
    };
}

// Checks the product code and fills in what follows from it. A code the order does not have ends
// in produtoNaoConsta, which never returns, so the lines after it can rely on an open availability
// row.
void TF_DistribuicaoMarchantDetalhePeso::DBEdit1Exit(QObject*) {
    DataSet& i = item();
    auto& codigo = i.FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // An empty code is the way out of the run of items that Enter keeps going: the pending row is
    // cancelled before closing, so no item without a product stays behind.
    if (codigo.IsNull()) {
        if (i.Editing()) i.Cancel();
        Close();
        return;
    }
    if (!abreDisponivel(codigo.Value())) produtoNaoConsta();
    if (disponivel() > 0) copiaProduto();
    auto& valor = i.FieldByName(QStringLiteral("VALOR_UNITARIO"));
    // A unit value other than zero is kept, also when the code field is left again, so a price
    // already typed is not overwritten. Null and 0 both count as missing and are filled from the
    // order.
    if (!valor.IsNull() && valor.AsFloat() != 0) return;
    Sql primeiro(texto(Q_DMP_ValorUnitario_SQL));
    primeiro.Bind("SEQUENCIAL_PEDIDO", tela_->pedido());
    primeiro.Bind("CODIGO_PRODUTO", codigo.AsString());
    const QVariant v = primeiro.Value();
    if (!i.Editing()) i.Edit();
    valor.SetValue(v);
}

// Caps the quantity, then proposes quantity times the chosen average as the weight. The cap has to
// come first, because the weight is taken from the row's quantity: with 10 typed, 8 free and an
// average of 12.5 the weight is 100.000, not 125.000.
void TF_DistribuicaoMarchantDetalhePeso::DBEdit2Exit(QObject*) {
    limitaQuantidade(ShowMessage);
    DataSet& i = item();
    // Closed before binding so that Open runs the statement again for this product instead of
    // keeping the previous answer.
    Q_valida_distribuicao->Close();
    Q_valida_distribuicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(tela_->pedido());
    Q_valida_distribuicao->ParamByName(QStringLiteral("CODIGO_PRODUTO"))
        .setAsInteger(i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsInteger());
    Q_valida_distribuicao->Open();
    // The first item of a product keeps the weight typed.
    if (Q_valida_distribuicao->IsEmpty() || Q_valida_distribuicao->FieldByName(QStringLiteral("PESO_DISTRIBUIDO")).AsFloat() <= 0)
        return;
    DataSet& restante = *tela_->Q_Produto;
    // With the list closed or empty there is no average to multiply by, and the weight in the row
    // stays as it is.
    if (!restante.Active() || restante.IsEmpty()) return;
    // Decimal all the way, since a double could fall just under a half and round the wrong way: 3
    // x 12.3455 is exactly 37.0365 and must give 37.037.
    const rtl::Decimal qtde = i.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    const auto media = [&](const char* campo) { return restante.FieldByName(S(campo)).AsDecimal(); };
    const rtl::Decimal um = rtl::Decimal::fromUnits(1, 0);
    rtl::Decimal peso;
    // For a quantity of 0.5 and an average of 20, Distribuido gives 20.000 while the other choices
    // give 10.000; from 1 upwards all multiply alike, 2.5 giving 50.000. The default branch takes
    // the product's own average, and also catches an index without a case, such as no selection.
    switch (peso_->RadioGroup_Peso->ItemIndex()) {
        case TF_DistribuicaoMarchantPeso::Embarcado: peso = qtde * media("PESO_MEDIO_EMBARCADO"); break;
        // Less than one piece still takes a whole average.
        case TF_DistribuicaoMarchantPeso::Distribuido: peso = (qtde < um ? um : qtde) * media("PESO_MEDIO_DISTRIBUIR"); break;
        default: peso = qtde * media("PESO_MEDIO_PRODUTO"); break;
    }
    if (!i.Editing()) i.Edit();
    // Exact, to the grams the column keeps, as the database rounds a stored weight.
    i.FieldByName(QStringLiteral("PESO_MARCHANT")).SetAsDecimal(peso.roundHalfAwayFromZero(3));
}

// ---------------------------------------------------------------------------------------------
// Screen

TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(Form* owner)
    : TF_DistribuicaoMarchantBase(owner, QStringLiteral("F_DistribuicaoMarchantPeso"), kTextosPeso) {
    semClienteMensagem_ = QStringLiteral("Informe um Cliente !");
    // The new id goes into the hidden field; the controls stay hidden until the customer is left.
    reabreItensAoAdicionar_ = false;
    resize(780, 704);
    // The species stands where the screen by quantity shows the agent.
    Label_CaptionEspecie = rotulo(GroupBox_Pedido, "Label_CaptionEspecie", QStringLiteral("Espécie Cobrança"), 424, 22, 104);
    Edit_Especie = codigo(GroupBox_Pedido, "Edit_Especie", 530, 18, 60, true);
    b_especie = botaoPesquisa(GroupBox_Pedido, "b_especie", 592, 18);
    Label_especie = rotulo(GroupBox_Pedido, "Label_especie", QString(), 620, 22, 136);
    Label_Cliente->resize(270, Label_Cliente->height());

    RadioGroup_Peso = new RadioGroup(Panel_Client, QStringLiteral("RadioGroup_Peso"), QStringLiteral("Distribuição por peso:"));
    RadioGroup_Peso->setGeometry(8, 126, 764, 98);
    // The captions must stand in the order of the enumerators, because DBEdit2Exit compares
    // ItemIndex with them. The items are set before the initial index, which refers to them.
    RadioGroup_Peso->SetItems({QStringLiteral("Peso Médio Produto"), QStringLiteral("Peso Médio Embarcado"),
                               QStringLiteral("Peso Médio Distribuído")});
    RadioGroup_Peso->SetItemIndex(ProdutoMedio);
    RadioGroup_Peso->setToolTip(QStringLiteral(
        "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total do produto / quantidade - "
        "Peso Médio Distribuído = Peso que falta distribuir do romaneio / pela quantidade restante"));
    // Both groups are placed below the radio group, which ends at 126 + 98 = 224.
    GroupBox_Produto->move(8, 230);
    GroupBox_Distribuicao->move(8, 426);

    // The bands are added before the columns because each column stores the index AddBand returns.
    // The first has no caption; the second heads the three averages.
    const int faixa = DBGrid1->AddBand({});
    const int media = DBGrid1->AddBand({.Caption = QStringLiteral("Média Peso")});
    AddColumns(DBGrid1, {{.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 60, .Band = faixa},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 185, .Band = faixa},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 55,
                          .Band = faixa},
                         numerica("Quantidade", "QUANTIDADE", 75, faixa), numerica("Vlr Unit", "VALOR_UNITARIO", 70, faixa),
                         numerica("Peso a Distribuir", "PESO_A_DISTRIBUIR", 95, faixa),
                         numerica("Produto", "PESO_MEDIO_PRODUTO", 60, media), numerica("Embarcado", "PESO_MEDIO_EMBARCADO", 65, media),
                         numerica("Distribuído", "PESO_MEDIO_DISTRIBUIR", 65, media)});
    AddColumns(DBGrid2, {{.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 240},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 60},
                         numerica("Quantidade", "QUANTIDADE", 90), numerica("Vlr Unit.", "VALOR_UNITARIO", 80),
                         numerica("Peso", "PESO_MARCHANT", 90)});

    // After an item is saved what remains is read again.
    Q_ItemDistribuicao->AfterPost = [this](DataSet&) { Atualiza(); };
    LigaPesquisaF3(Edit_Especie, b_especie);
    // Assigning OnKeyDown replaces the handler already there, so the one present after
    // LigaPesquisaF3 is kept and called first. The key is passed by reference, so a key cleared by
    // the first handler reaches the second as cleared.
    auto f3 = Edit_Especie->OnKeyDown;
    Edit_Especie->OnKeyDown = [this, f3](QObject* s, int& key, Qt::KeyboardModifiers m) {
        if (f3) f3(s, key, m);
        Edit_EspecieKeyDown(s, key, m);
    };
    b_especie->OnClick = [this](QObject* s) { b_especieClick(s); };
    Edit_Especie->OnExit = [this](QObject* s) { Edit_EspecieExit(s); };
}

TF_DistribuicaoMarchantDetalheBase* TF_DistribuicaoMarchantPeso::criaDetalhe() {
    // The screen is passed twice: as the owner of the dialog and as the screen whose rows it
    // edits.
    return Form::Create<TF_DistribuicaoMarchantDetalhePeso>(this, this);
}

void TF_DistribuicaoMarchantPeso::formataProduto(DataSet& ds) {
    // The format concerns what is shown. The dialog computes from the field's decimal value, so a
    // weight may differ from one worked out by hand with the two decimals in the grid.
    formato(ds, {"PESO_DISTRIBUICAO", "PESO_A_DISTRIBUIR", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_DISTRIBUIR"}, ",0.00");
    formato(ds, {"QUANTIDADE"}, "0.##");
    formato(ds, {"VALOR_UNITARIO"}, "###,##0.00");
}

void TF_DistribuicaoMarchantPeso::formataItens(DataSet& ds) {
    formato(ds, {"QUANTIDADE"}, ",0.000");
    formato(ds, {"VALOR_UNITARIO"}, "###,##0.00");
    formato(ds, {"PESO_MARCHANT"}, "##,##0.000");
}

QVariant TF_DistribuicaoMarchantPeso::vinculoClientes() const {
    // Customers are tied to the order through the order's own customer code; without an order row
    // the parameter is 0 and no field is read.
    return Q_Pedido->IsEmpty() ? 0LL : Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger();
}

// 0 stands for no species given. The species is optional, and the methods that use it skip their
// work on 0.
long long TF_DistribuicaoMarchantPeso::especie() const { return numero(Edit_Especie->text()); }

// Visibility here is state, not just looks: Grava edits an existing header only while the
// distribution field is visible, and Enter in the species field goes straight to adding an item
// only while it is hidden.
void TF_DistribuicaoMarchantPeso::mostraDistribuicao(bool visivel) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label_CaptionDistribuicao, Edit_Distribuicao, b_distribuicao}) w->setVisible(visivel);
}

void TF_DistribuicaoMarchantPeso::FormShow(QObject* sender) {
    TF_DistribuicaoMarchantBase::FormShow(sender);
    Label_especie->setText(QString());
    mostraDistribuicao(false);
}

void TF_DistribuicaoMarchantPeso::Edit_ClienteExit(QObject*) {
    // Abort leaves the whole handler, not just the lambda, so nothing below a refusal runs and no
    // return is needed after the calls.
    const auto recusa = [this](const char* mensagem) {
        MessageDlg(S(mensagem), MsgDlgType::mtError, mbOK);
        velmo::FocaControle(Edit_Cliente);
        rtl::Abort();
    };
    // An empty code is looked up as 0, which no customer has.
    if (lkCliente->IsEmpty()) recusa("Cliente bloqueado!");
    const long long codigo = cliente();
    if (codigo <= 0) recusa("Cliente inexistente!");
    Atualiza();
    if (leDistribuicaoCliente(codigo)) {
        mostraDistribuicao(true);
        b_desfaz->setEnabled(true);
    } else {
        // Header and items are opened for distribution 0, so they no longer hold the rows of the
        // customer shown before.
        AbreDistribuicao(0, codigo);
        AbreItensDistribuicao(0);
        Label_Condicao->setText(QString());
        mostraDistribuicao(false);
    }
    b_executaClick(this);
}

void TF_DistribuicaoMarchantPeso::Edit_CondicaoExit(QObject*) {
    const QString codigo = Edit_Condicao->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    if (Q_ItemDistribuicao->RowsAffected() != 0) {
        aviso(QStringLiteral("Informe uma Condição de Pagamento! "));
        velmo::FocaControle(Edit_Condicao);
        return;
    }
    Sql cond(texto(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", codigo);
    // A code without a condition gives 0 here, as an invalid or null QVariant converts to 0.
    sequencial_condicao = cond.Value().toLongLong();
    confereCondicao(codigo);
}

void TF_DistribuicaoMarchantPeso::b_distribuicaoClick(QObject*) {
    const QVariant escolhido =
        pesquisa(Q_DMP_PesquisaDistribuicao_SQL, {{"SEQUENCIAL_PEDIDO", pedido()}, {"CODIGO_CLIENTE", cliente()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Distribuicao->setText(escolhido.toString());
    // Setting the text by code does not count as leaving the field, so the exit handler is called
    // by hand; b_especieClick does the same.
    Edit_DistribuicaoExit(Edit_Distribuicao);
}

void TF_DistribuicaoMarchantPeso::Edit_DistribuicaoExit(QObject*) {
    if (distribuicaoDigitada() != 0) b_desfaz->setEnabled(true);
}

void TF_DistribuicaoMarchantPeso::b_especieClick(QObject*) {
    velmo::FocaControle(Edit_Especie);
    const QVariant escolhido = pesquisa(Q_DMP_PesquisaEspecie_SQL, {});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Especie->setText(escolhido.toString());
    Edit_EspecieExit(Edit_Especie);
}

void TF_DistribuicaoMarchantPeso::Edit_EspecieExit(QObject*) {
    if (especie() == 0) return;
    Sql e(texto(Q_DMP_Especie_SQL));
    e.Bind("ID_ESPECIE_COBRANCA", especie());
    Label_especie->setText(e.Text());
}

void TF_DistribuicaoMarchantPeso::Edit_EspecieKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // isVisibleTo asks whether the field would show if the form did, so the answer does not depend
    // on the form being on screen at that moment. With a distribution shown, the key is left
    // untouched.
    if (Edit_Distribuicao->isVisibleTo(this)) return;
    key = 0;
    b_adiciona->Click();
}

// Lets 0 pass, and refuses a species that is not registered or whose CONFIGURADA is not 1. A
// refusal aborts, which also stops the save that called it.
void TF_DistribuicaoMarchantPeso::exigeEspecieConfigurada() {
    if (especie() == 0) return;
    Sql e(texto(Q_DMP_Especie_SQL));
    e.Bind("ID_ESPECIE_COBRANCA", especie());
    Query& q = e.Open();
    const char* recusa = nullptr;
    if (q.IsEmpty()) recusa = "Espécie de Cobrança não cadastrada! Verifique! ";
    else if (q.FieldByName(QStringLiteral("CONFIGURADA")).AsInteger() != 1)
        recusa = "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! ";
    if (!recusa) return;
    aviso(S(recusa));
    velmo::FocaControle(Edit_Especie);
    rtl::Abort();
}

void TF_DistribuicaoMarchantPeso::PreencheDistribuicao() {
    TF_DistribuicaoMarchantBase::PreencheDistribuicao();
    // Needs the header already in edit or insert state. With no species typed the column is not
    // written, so an edited header keeps the one it has.
    if (especie() != 0) Q_Distribuicao->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsInteger(especie());
}

// Both checks come before the header is opened or changed, so a refusal leaves nothing half done.
void TF_DistribuicaoMarchantPeso::Grava() {
    exigeCondicaoExistente();
    exigeEspecieConfigurada();
    const long long id = distribuicaoDigitada();
    if (Edit_Distribuicao->isVisibleTo(this) && id != 0) AbreDistribuicao(id, cliente());
    // Tested again after opening, because the id may bring no row for this customer; the save then
    // inserts a new header instead of editing an empty dataset.
    if (Edit_Distribuicao->isVisibleTo(this) && id != 0 && !Q_Distribuicao->IsEmpty()) {
        Q_Distribuicao->Edit();
        PreencheDistribuicao();
        sequencial_distribuicao = id;
    } else {
        NovaDistribuicao();
    }
    GravaDistribuicao();
}

void TF_DistribuicaoMarchantPeso::Q_ItemDistribuicaoAfterInsert(DataSet& ds) {
    TF_DistribuicaoMarchantBase::Q_ItemDistribuicaoAfterInsert(ds);
    // A new item starts at weight 0 rather than null. For the first item of a product DBEdit2Exit
    // proposes nothing, so 0 stands until a weight is typed.
    ds.FieldByName(QStringLiteral("PESO_MARCHANT")).SetAsFloat(0);
}

// Has to run before the screen can be opened through the registry. It builds no form itself: the
// lambda creates one, with the owner it is given, when it is called.
void RegistraDistribuicaoMarchantPeso() {
    ScreenRegistry::Register({velmo::telas::kDistribuicaoMarchantPeso,
                              [](Form* dono) { return Form::Create<TF_DistribuicaoMarchantPeso>(dono); }, ModalRule::Modal, {}});
}

}  // namespace billing
