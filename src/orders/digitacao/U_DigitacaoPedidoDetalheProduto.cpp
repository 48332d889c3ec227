/*
 * Lets the clerk enter or change one item of an order. The constructor builds the pages and binds
 * the edits to the order detail's item source; FormShow then shows and locks controls according to
 * company settings, order state and item. Leaving the product code validates it and fills in unit,
 * price and stock, while leaving quantity or price recalculates the total and may save and open
 * the next item. Members carry state between these steps: the Old_ values reveal a change, xPeso
 * takes the average weight from CalculaMedia to Valor_Total, and Gravou stops a second save.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCampanha.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheReserva.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto_SQL.h"
#include "orders/digitacao/U_PrecoItemPedido.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

// The constructor points this at the instance it is building, so it refers to the screen created
// last.
GlobalForm<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;

namespace itemproduto {

using Vinculos = std::initializer_list<std::pair<const char*, QVariant>>;

// Gives a query a new text and runs it. The parameters are set after SetSql because they belong to
// the new text, and the query has to be closed before either changes.
void reabre(Query* q, const char* sql, Vinculos vinculos) {
    q->Close();
    q->SetSql(QString::fromUtf8(sql));
    for (auto& [nome, valor] : vinculos) q->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    q->Open();
}

}  // namespace itemproduto


// Builds the whole screen in code. The data source is fetched first because the bound edits
// receive it as they are made. The helpers Criterios, Reservas, Campanha and Exportacao come last,
// since they are handed this screen and its widgets must exist by then.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalheProduto"));
    setWindowTitle(QStringLiteral("Detalhe Itens"));
    resize(720, 560);
    F_DigitacaoPedidoDetalheProduto = this;
    // With no order detail open the source is null, and the edits and ListSource are left unbound.
    DataSource* fonte = F_DigitacaoPedidoDetalhe.Assigned() ? F_DigitacaoPedidoDetalhe->DSQ_Item_Pedido : nullptr;
    ListSource = fonte;

    auto* raiz = new QVBoxLayout(Panel_Client);
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Critério Expedição"));
    TabSheet3 = PageControl1->AddPage(QStringLiteral("TabSheet3"), QStringLiteral("Critério Faturamento"));
    tabObs = PageControl1->AddPage(QStringLiteral("tabObs"), QStringLiteral("Observação"));
    TabSheetExport = PageControl1->AddPage(QStringLiteral("TabSheetExport"), QStringLiteral("Exportação"));

    auto* geral = new QVBoxLayout(TabSheet1);
    // The small builders below put a widget into its layout as they create it, so the order of the
    // calls is the order on the screen.
    auto painel = [&](const char* nome) {
        auto* p = new Panel(TabSheet1, QString::fromLatin1(nome));
        geral->addWidget(p);
        return p;
    };
    auto linha = [](Panel* p) { return new QHBoxLayout(p); };
    // Captions carry accents and are read as UTF-8; object and column names are plain ASCII, for
    // which Latin-1 is enough.
    auto rotulo = [](QWidget* pai, QLayout* l, const char* nome, const char* texto) {
        auto* r = new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
        l->addWidget(r);
        return r;
    };
    auto edit = [&](QWidget* pai, QLayout* l, const char* nome, const char* campo, bool leitura = false) {
        auto* e = new DBEdit(pai, QString::fromLatin1(nome), fonte, QString::fromLatin1(campo));
        e->setReadOnly(leitura);
        l->addWidget(e);
        return e;
    };

    pnlTabelaPreco = painel("pnlTabelaPreco");
    // Starts hidden; FormShow shows it when MULTI_TABELA_APP_PEDIDO is 1.
    pnlTabelaPreco->setVisible(false);
    pnlProduto = painel("pnlProduto");
    auto* lp = linha(pnlProduto);
    rotulo(pnlProduto, lp, "lblProduto", "Produto");
    Codigo_Produto = edit(pnlProduto, lp, "Codigo_Produto", "CODIGO_PRODUTO");
    B_Produto = new SpeedButton(pnlProduto, QStringLiteral("B_Produto"), QStringLiteral("..."));
    lp->addWidget(B_Produto);
    DBText1 = edit(pnlProduto, lp, "DBText1", "NOME", true);
    PnlItemPedidoCampanhaFIFO = painel("PnlItemPedidoCampanhaFIFO");
    auto* lc = linha(PnlItemPedidoCampanhaFIFO);
    rotulo(PnlItemPedidoCampanhaFIFO, lc, "lblCampanha", "Campanha");
    edtI_CamanhaFIFO = edit(PnlItemPedidoCampanhaFIFO, lc, "edtI_CamanhaFIFO", "ID_CAMPANHA_FIFO");
    B_Campanha = new SpeedButton(PnlItemPedidoCampanhaFIFO, QStringLiteral("B_Campanha"), QStringLiteral("..."));
    lc->addWidget(B_Campanha);
    edit(PnlItemPedidoCampanhaFIFO, lc, "DBText13", "DESCRICAO_CAMPANHA", true);
    pnlProdutoCliente = painel("pnlProdutoCliente");
    auto* lpc = linha(pnlProdutoCliente);
    rotulo(pnlProdutoCliente, lpc, "lblItemPedidoCliente", "Item Pedido Cliente");
    edtItemPedidoCliente = edit(pnlProdutoCliente, lpc, "edtItemPedidoCliente", "CODIGO_ITEM_PEDIDO_CLIENTE");
    rotulo(pnlProdutoCliente, lpc, "lblCodigoProdutoCliente", "Código Produto Cliente");
    edtCodigoProdutoCliente = edit(pnlProdutoCliente, lpc, "edtCodigoProdutoCliente", "CODIGO_PRODUTO_CLIENTE");

    pnlItemPedidoUnidade = painel("pnlItemPedidoUnidade");
    auto* lu = new QGridLayout(pnlItemPedidoUnidade);
    dbRgTipoUnidadeMedida = new DBRadioGroup(pnlItemPedidoUnidade, QStringLiteral("dbRgTipoUnidadeMedida"), QStringLiteral("Tipo de Medida"),
                                             fonte, QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    dbRgTipoUnidadeMedida->SetItems({QStringLiteral("Unidade"), QStringLiteral("Quilos")});
    // Values runs parallel to the items: "Unidade" stores U and "Quilos" stores P. Stored items
    // may hold UN or KG instead, which FormShow translates into these two.
    dbRgTipoUnidadeMedida->Values = {QStringLiteral("U"), QStringLiteral("P")};
    AdrockDBRadioGroup2 = new DBRadioGroup(pnlItemPedidoUnidade, QStringLiteral("AdrockDBRadioGroup2"), QStringLiteral("Forma de Expedição"),
                                           fonte, QStringLiteral("MODO_EMBARQUE"));
    AdrockDBRadioGroup2->SetItems({QStringLiteral("Leitor"), QStringLiteral("Manual")});
    // "Leitor" stores L and "Manual" stores B. AdrockDBRadioGroup2Click relies on the position as
    // well, taking index 0 as the reader, so the order must not change on its own.
    AdrockDBRadioGroup2->Values = {QStringLiteral("L"), QStringLiteral("B")};
    rgTipoVenda = new DBRadioGroup(pnlItemPedidoUnidade, QStringLiteral("rgTipoVenda"), QStringLiteral("Tipo Venda"), fonte,
                                   QStringLiteral("PRODUTO_ENCOMENDA"));
    rgTipoVenda->SetItems({QStringLiteral("Estoque"), QStringLiteral("Por Encomenda")});
    rgTipoVenda->Values = {QStringLiteral("0"), QStringLiteral("1")};
    lblTipoVenda = new Label(pnlItemPedidoUnidade, QStringLiteral("lblTipoVenda"), QStringLiteral("Tipo Venda"));
    lu->addWidget(dbRgTipoUnidadeMedida, 0, 0, 3, 1);
    lu->addWidget(AdrockDBRadioGroup2, 0, 1, 3, 1);
    lu->addWidget(lblTipoVenda, 0, 2);
    lu->addWidget(rgTipoVenda, 1, 2, 2, 1);
    auto* quantidade = new QHBoxLayout;
    rotulo(pnlItemPedidoUnidade, quantidade, "lblQuantidade", "Quantidade");
    DBEdit2 = edit(pnlItemPedidoUnidade, quantidade, "DBEdit2", "QUANTIDADE");
    DBText5 = edit(pnlItemPedidoUnidade, quantidade, "DBText5", "DESC_UNIDADE", true);
    lu->addLayout(quantidade, 3, 0, 1, 3);
    pnlRefaturamento = new Panel(pnlItemPedidoUnidade, QStringLiteral("pnlRefaturamento"));
    auto* lr = new QHBoxLayout(pnlRefaturamento);
    rotulo(pnlRefaturamento, lr, "lblQtdeExpedido", "Unidade");
    edtQtdeExpedido = edit(pnlRefaturamento, lr, "edtQtdeExpedido", "QUANTIDADE_EXPEDIDO");
    pnlRefaturamento->setVisible(false);
    lu->addWidget(pnlRefaturamento, 4, 0, 1, 3);
    gbEstoqueVirtual = new GroupBox(pnlItemPedidoUnidade, QStringLiteral("gbEstoqueVirtual"), QStringLiteral("Estoque Comercial"));
    gbEstoqueDisponibilidade = new GroupBox(pnlItemPedidoUnidade, QStringLiteral("gbEstoqueDisponibilidade"), QStringLiteral("Estoque Vendas (Cota)"));
    // Both stock queries are created without SQL; the text arrives the first time they are opened
    // through reabre. They must exist before the data sources that are built on them.
    Q_Estoque_venda = new Query(this);
    Q_Estoque_venda->setObjectName(QStringLiteral("Q_Estoque_venda"));
    Q_Disponibilidade = new Query(this);
    Q_Disponibilidade->setObjectName(QStringLiteral("Q_Disponibilidade"));
    DSQ_Estoque_venda = new DataSource(this, QStringLiteral("DSQ_Estoque_venda"), Q_Estoque_venda);
    DS_Disponibilidade = new DataSource(this, QStringLiteral("DS_Disponibilidade"), Q_Disponibilidade);
    // Describes one of the two stock boxes, which share a layout of volumes, quantity, unit and
    // refresh button. botaoOut is the address of the member that receives the button, so the
    // handlers can be attached to it further down.
    struct Estoque {
        GroupBox* caixa;
        DataSource* fonte;
        const char *volumes, *peso, *botao;
        SpeedButton** botaoOut;
    };
    for (const Estoque& e : {Estoque{gbEstoqueVirtual, DSQ_Estoque_venda, "DISPONIVEL_CAIXA", "DISPONIVEL_PESO", "btnAtualizaEstoque", &btnAtualizaEstoque},
                             Estoque{gbEstoqueDisponibilidade, DS_Disponibilidade, "DISPONIVEL", "DISPONIVEL_PESO", "SpeedButton1", &SpeedButton1}}) {
        auto* l = new QHBoxLayout(e.caixa);
        l->addWidget(new Label(e.caixa, QString(), QStringLiteral("Volumes")));
        auto* v = new DBEdit(e.caixa, QString(), e.fonte, QString::fromLatin1(e.volumes));
        v->setReadOnly(true);
        l->addWidget(v);
        l->addWidget(new Label(e.caixa, QString(), QStringLiteral("Quantidade")));
        auto* p = new DBEdit(e.caixa, QString(), e.fonte, QString::fromLatin1(e.peso));
        p->setReadOnly(true);
        l->addWidget(p);
        auto* u = new DBEdit(e.caixa, QString(), e.fonte, QStringLiteral("UNIDADE_MEDIDA"));
        u->setReadOnly(true);
        l->addWidget(u);
        *e.botaoOut = new SpeedButton(e.caixa, QString::fromLatin1(e.botao), QStringLiteral("↻"));
        (*e.botaoOut)->setToolTip(QStringLiteral("Atualizar Situação do Cliente"));
        l->addWidget(*e.botaoOut);
    }
    lu->addWidget(gbEstoqueVirtual, 5, 0, 1, 3);
    lu->addWidget(gbEstoqueDisponibilidade, 6, 0, 1, 3);

    pnlItemPedidoQtdeAuxiliar = painel("pnlItemPedidoQtdeAuxiliar");
    auto* la = linha(pnlItemPedidoQtdeAuxiliar);
    rotulo(pnlItemPedidoQtdeAuxiliar, la, "lblQtdeAuxiliar", "Quantidade Auxiliar");
    DBEdit10 = edit(pnlItemPedidoQtdeAuxiliar, la, "DBEdit10", "QUANTIDADE_AUXILIAR");
    DBText12 = edit(pnlItemPedidoQtdeAuxiliar, la, "DBText12", "DESC_UNIDADE_PRODUTO", true);
    pnlItemPedidoValores = painel("pnlItemPedidoValores");
    auto* lv = new QGridLayout(pnlItemPedidoValores);
    lv->addWidget(new Label(pnlItemPedidoValores, QStringLiteral("lblUnitario"), QStringLiteral("Unitário")), 0, 0);
    lv->addWidget(DBEdit3 = new DBEdit(pnlItemPedidoValores, QStringLiteral("DBEdit3"), fonte, QStringLiteral("VALOR_UNITARIO")), 0, 1);
    lv->addWidget(lb_descricao_preco = new Label(pnlItemPedidoValores, QStringLiteral("lb_descricao_preco")), 0, 2, 1, 2);
    lv->addWidget(new Label(pnlItemPedidoValores, QStringLiteral("lblDesconto"), QStringLiteral("Desconto")), 1, 0);
    lv->addWidget(DBEdit5 = new DBEdit(pnlItemPedidoValores, QStringLiteral("DBEdit5"), fonte, QStringLiteral("DESCONTO")), 1, 1);
    // While the discount edit is hidden, DBEdit3Exit treats the price as the last field and saves
    // the item from there.
    DBEdit5->setVisible(false);
    lv->addWidget(Label9 = new Label(pnlItemPedidoValores, QStringLiteral("Label9"), QStringLiteral("Comissão")), 2, 0);
    lv->addWidget(DBEdit1 = new DBEdit(pnlItemPedidoValores, QStringLiteral("DBEdit1"), fonte, QStringLiteral("COMISSAO")), 2, 1);
    lv->addWidget(Label12 = new Label(pnlItemPedidoValores, QStringLiteral("Label12"), QStringLiteral("%")), 2, 2);
    lv->addWidget(new Label(pnlItemPedidoValores, QStringLiteral("lblTotalItem"), QStringLiteral("Total do Item")), 3, 0);
    lv->addWidget(DBText3 = new DBEdit(pnlItemPedidoValores, QStringLiteral("DBText3"), fonte, QStringLiteral("VALOR_TOTAL")), 3, 1);
    lv->addWidget(new Label(pnlItemPedidoValores, QStringLiteral("lblTotalPedido"), QStringLiteral("Total do Pedido")), 3, 2);
    lv->addWidget(DBText4 = new DBEdit(pnlItemPedidoValores, QStringLiteral("DBText4"), fonte, QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")), 3, 3);
    lv->addWidget(lbDescMedia = new Label(pnlItemPedidoValores, QStringLiteral("lbDescMedia"), QStringLiteral("Peso Médio")), 4, 0);
    lv->addWidget(lbMedia = new Label(pnlItemPedidoValores, QStringLiteral("lbMedia"), QStringLiteral("0")), 4, 1);
    DBText3->setReadOnly(true);
    DBText4->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12}) w->setVisible(false);
    pnlDesativarValidacaoOrdemVenda = painel("pnlDesativarValidacaoOrdemVenda");
    pnlDesativarValidacaoOrdemVenda->setVisible(false);
    geral->addStretch();

    auto* fat = new QGridLayout(TabSheet3);
    // One row of the billing page. The out pointer names the member that receives the edit, and
    // leitura marks the columns that are shown but not typed.
    struct CampoFat {
        const char *rotulo, *nome, *campo;
        DBEdit** out;
        bool leitura;
    };
    int l = 0;
    for (const CampoFat& c : {CampoFat{"Produto Faturamento", "DBEdit4", "CODIGO_PRODUTO_FATURAMENTO", &DBEdit4, false},
                              CampoFat{"", "DBTextNomeFaturamento", "NOME_PRODUTO_FATURAMENTO", &DBTextNomeFaturamento, true},
                              CampoFat{"Código Unidade Medida", "DBEdit6", "UNIDADE_MEDIDA_FATURAMENTO", &DBEdit6, false},
                              CampoFat{"", "DBTextDescUnidadeFat", "DESC_UNIDADE_MEDIDA_FAT", &DBTextDescUnidadeFat, true},
                              CampoFat{"Quantidade Faturamento", "DBEdit7", "QUANTIDADE_FATURAMENTO", &DBEdit7, false},
                              CampoFat{"Valor Unitário Faturamento", "DBEdit8", "VALOR_UNITARIO_FATURAMENTO", &DBEdit8, false},
                              CampoFat{"Total Pedido", "DBTextTotalFaturamento", "VALOR_TOTAL_FATURAMENTO", &DBTextTotalFaturamento, true}}) {
        fat->addWidget(new Label(TabSheet3, QString(), QString::fromUtf8(c.rotulo)), l, 0);
        *c.out = new DBEdit(TabSheet3, QString::fromLatin1(c.nome), fonte, QString::fromLatin1(c.campo));
        (*c.out)->setReadOnly(c.leitura);
        fat->addWidget(*c.out, l++, 1);
    }
    // After seven rows l is 7, the first free row; giving it the stretch keeps the filled rows
    // together at the top.
    fat->setRowStretch(l, 1);
    auto* obs = new QVBoxLayout(tabObs);
    obs->addWidget(DBMemo1 = new DBMemo(tabObs, QStringLiteral("DBMemo1"), fonte, QStringLiteral("OBSERVACAO")));
    Panel5expindireta = new Panel(TabSheetExport, QStringLiteral("Panel5expindireta"));

    Q_Parametro_Funcionario = new Query(this);
    Q_Parametro_Funcionario->setObjectName(QStringLiteral("Q_Parametro_Funcionario"));
    Q_Parametro_Funcionario->SetSql(QString::fromUtf8(Q_Parametro_Funcionario_SQL));
    Q_Comissao = new Query(this);
    Q_Comissao->setObjectName(QStringLiteral("Q_Comissao"));
    Q_Comissao->SetSql(QString::fromUtf8(Q_Comissao_SQL));

    Codigo_Produto->OnEnter = [this](QObject* s) { Codigo_ProdutoEnter(s); };
    Codigo_Produto->OnExit = [this](QObject* s) { Codigo_ProdutoExit(s); };
    B_Produto->OnClick = [this](QObject* s) { B_ProdutoClick(s); };
    dbRgTipoUnidadeMedida->OnClick = [this](QObject* s) { dbRgTipoUnidadeMedidaClick(s); };
    dbRgTipoUnidadeMedida->OnExit = [this](QObject* s) { dbRgTipoUnidadeMedidaExit(s); };
    AdrockDBRadioGroup2->OnClick = [this](QObject* s) { AdrockDBRadioGroup2Click(s); };
    // The three quantity edits share their handlers, which compare the QUANTIDADE column whichever
    // edit was left.
    for (DBEdit* q : {DBEdit2, edtQtdeExpedido, DBEdit10}) {
        q->OnEnter = [this](QObject* s) { DBEdit2Enter(s); };
        q->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    }
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit7->OnExit = [this](QObject*) { CalculaValorFaturamento(); };
    DBEdit8->OnExit = [this](QObject*) { CalculaValorFaturamento(); };
    btnAtualizaEstoque->OnClick = [this](QObject*) {
        // Closed before the test, so old figures disappear even when there is no product to look
        // up.
        Q_Estoque_venda->Close();
        if (!item("CODIGO_PRODUTO").AsString().isEmpty()) Estoque_Vendas(item("CODIGO_PRODUTO").AsFloat());
    };
    SpeedButton1->OnClick = [this](QObject*) {
        // The text is empty until reabreDisponibilidade has run once. After that, reopening
        // repeats the query with the values bound last.
        if (!Q_Disponibilidade->SQL().isEmpty()) {
            Q_Disponibilidade->Close();
            Q_Disponibilidade->Open();
        }
    };
    CriaTabelaPrecoEFaturamento();
    Criterios = new CriterioExpedicaoItem(*this);
    Reservas = new ReservaItem(*this);
    Campanha = new CampanhaItem(*this);
    Exportacao = new ExportacaoItem(*this);
    // The quantity on the export page depends on what was typed on the others, so it is brought up
    // to date at a change of page.
    PageControl1->OnChange = [this](QObject*) { Exportacao->AtualizaQuantidade(); };
    FirstTabField = Codigo_Produto;
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() { Reservas->AtualizaDadosReserva(); }

Field& TF_DigitacaoPedidoDetalheProduto::item(const char* nome) const { return MainTable->FieldByName(QString::fromLatin1(nome)); }
// The header comes from the browser's dataset, not from the detail screen's own member.
// F_DigitacaoPedido must be assigned, as nothing here tests it.
Field& TF_DigitacaoPedidoDetalheProduto::pedido(const char* nome) const {
    return F_DigitacaoPedido->MainTable->FieldByName(QString::fromLatin1(nome));
}
// This and itemEditando answer false when there is no MainTable, so callers can use them without
// testing it first.
bool TF_DigitacaoPedidoDetalheProduto::novoItem() const { return MainTable && MainTable->State() == platform::db::DataSetState::Insert; }
bool TF_DigitacaoPedidoDetalheProduto::itemEditando() const { return MainTable && MainTable->Editing(); }

void TF_DigitacaoPedidoDetalheProduto::FormCreate(QObject* sender) {
    TF_DetailGrid5::FormCreate(sender);
    FirstTabField = Codigo_Produto;
    // FormShow brings the panel back for an item whose ID_CAMPANHA_FIFO is above zero.
    PnlItemPedidoCampanhaFIFO->setVisible(false);
}

// Runs when the screen opens and again from B_NovoClick after an item is saved, so whatever one
// item locks or shows must be undone here for the next. Later blocks override earlier ones: order
// state and re-billing first, then new or stored item, then the right to change the order, then
// the campaign, and the shipping mode last. Moving a block changes which rule wins.
void TF_DigitacaoPedidoDetalheProduto::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    if (!MainTable || !F_DigitacaoPedido.Assigned() || !F_DigitacaoPedidoDetalhe.Assigned()) return;
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    TF_DigitacaoPedidoDetalhe& detalhe = *F_DigitacaoPedidoDetalhe;
    const bool novo = novoItem();
    lblTipoVenda->setVisible(detalhe.vProducaoSobEncomenda);
    rgTipoVenda->setVisible(detalhe.vProducaoSobEncomenda);
    vMultiTabelaAppPedido = velmo::RetornaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    pnlTabelaPreco->setVisible(vMultiTabelaAppPedido);
    if (vMultiTabelaAppPedido) PreparaTabelasPreco(novo);
    else Q_TabelaPreco->Close();
    // The price table chosen in the list wins; with the list switched off, empty or null, the
    // order's own table is used. Price lookup, product search and the right to change prices all
    // work from this one value.
    const Field* daLista = vMultiTabelaAppPedido && !Q_TabelaPreco->IsEmpty() ? &Q_TabelaPreco->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")) : nullptr;
    vSequencialTabelaPreco = daLista && !daLista->IsNull() ? daLista->AsFloat() : pedido("SEQUENCIAL_TABELA_PRECO").AsFloat();
    const QVariant empresa = pedido("CODIGO_EMPRESA").Value();
    // A company without a default warehouse yields 0. CalculaMedia and Estoque_Vendas both use
    // this code.
    Codigo_Almoxarifado = Sql(Q_AlmoxarifadoPadrao_SQL, {{"CODIGO_EMPRESA", empresa}}).Value().toDouble();
    // Kept so that Codigo_ProdutoExit can tell a new code from one that was left as it was.
    Old_produto = item("CODIGO_PRODUTO").AsString();
    // A new item has no product yet to ask the availability for.
    if (!novo) reabreDisponibilidade();
    detalhe.old_sequencial_produto = sequencial_produto = item("SEQUENCIAL_PRODUTO").AsFloat();
    PageControl1->SetActivePage(TabSheet1);
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
    if (PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
    if (!novo) {
        // UN and KG match neither option of the radio group, so they are rewritten as U and P. Any
        // other value stays as stored.
        const QString tipo = item("TIPO_UNIDADE_MEDIDA").AsString();
        if (tipo == QLatin1String("UN")) defineTipoMedida(QStringLiteral("U"));
        else if (tipo == QLatin1String("KG")) defineTipoMedida(QStringLiteral("P"));
    }
    // Also fills lbMedia, whose text CalculaPrecoItem later reads back as a number.
    CalculaMedia();
    // An order that came from another one is locked just like a closed one.
    const bool fechadoOuFilho = pedido("FECHADO").AsInteger() == 1 || !pedido("SEQUENCIAL_PEDIDO_ORIGEM").AsString().isEmpty();
    if (fechadoOuFilho) {
        for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, DBEdit2, DBEdit3})
            w->setEnabled(false);
        pnlRefaturamento->setVisible(false);
        Panel5expindireta->setEnabled(false);
    } else {
        // Either sign is enough to treat the order as a re-billing: a row found for the order, or
        // a browser opened with origin "BO".
        const bool refaturamento = !Sql(Q_Refaturamento_SQL, {{"sequencial_pedido", pedido("SEQUENCIAL_PEDIDO").Value()}}).Open().IsEmpty() ||
                                   browser.origem == QLatin1String("BO");
        if (refaturamento) {
            for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, AdrockDBRadioGroup2}) w->setEnabled(false);
            // The shipped units matter for an item sold by weight. The test on P works for an item
            // stored as KG because the translation above has already run.
            pnlRefaturamento->setVisible(item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("P"));
            // With the flag at 1 neither the quantity nor the shipped units can be typed.
            const bool trava = item("TRAVA_QTDE_ITEM_REFATURADO").AsInteger() == 1;
            DBEdit2->setEnabled(!trava);
            edtQtdeExpedido->setEnabled(!trava);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, DBEdit2}) w->setEnabled(true);
            AdrockDBRadioGroup2->setEnabled(!browser.ProcessoSimplificadoExpedicaoManual);
            pnlRefaturamento->setVisible(false);
            Panel5expindireta->setEnabled(true);
        }
    }
    if (!novo) Quantidade = item("QUANTIDADE").AsFloat();
    // mostraComissao can show these three but not hide them, so they are hidden first; otherwise
    // the next item would inherit the previous one's state.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12}) w->setVisible(false);
    Q_Parametro_Funcionario->Close();
    // Must be open before mostraComissao, which reads the user's permission from it.
    Q_Parametro_Funcionario->Open();
    if (!novo) {
        itemproduto::reabre(Q_Comissao, Q_Comissao_SQL, {{"sequencial_pedido", pedido("SEQUENCIAL_PEDIDO").Value()}});
        mostraComissao();
    }
    pnlDesativarValidacaoOrdemVenda->setVisible(Q_Parametro_Funcionario->FieldByName(QStringLiteral("PERMITE_DESATIVAR_VALIDACAO")).AsInteger() == 1);
    Criterios->Mostra(Q_Parametro_Funcionario->FieldByName(QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO")).AsInteger() == 1);
    AtualizaDadosReserva();
    vVisualizaCriterioFat = Sql(Q_CriterioFaturamento_SQL, {{"CODIGO_EMPRESA", empresa}}).Value().toInt();
    TabSheet3->SetTabVisible(vVisualizaCriterioFat == 1);
    lb_descricao_preco->setText(QString());
    // The condition groups as (new item or U), so a new item starts in UN whatever its field
    // holds.
    vUnidadeMedida = novo || item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") ? QStringLiteral("UN") : QStringLiteral("KG");
    // A stored item that is not shipped by reader hides both stock boxes; otherwise just one
    // shows, chosen by vValidarCotaEstoqueComercial. This has to come before Estoque_Vendas, which
    // does nothing while its box is hidden.
    if (!novo && item("MODO_EMBARQUE").AsString() != QLatin1String("L")) {
        gbEstoqueVirtual->setVisible(false);
        gbEstoqueDisponibilidade->setVisible(false);
    } else {
        gbEstoqueDisponibilidade->setVisible(detalhe.vValidarCotaEstoqueComercial);
        gbEstoqueVirtual->setVisible(!detalhe.vValidarCotaEstoqueComercial);
    }
    if (novo) Q_Estoque_venda->Close();
    else Estoque_Vendas(item("CODIGO_PRODUTO").AsFloat());
    if (!novo) {
        // Product, measure and shipping mode are fixed once an item is stored. A new item on an
        // open order gets them back, even after the re-billing block above has locked them.
        for (QWidget* w : std::initializer_list<QWidget*>{dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, Codigo_Produto, B_Produto}) w->setEnabled(false);
    } else if (!fechadoOuFilho) {
        for (QWidget* w : std::initializer_list<QWidget*>{dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto}) w->setEnabled(true);
        AdrockDBRadioGroup2->setEnabled(!browser.ProcessoSimplificadoExpedicaoManual);
    }
    // Allows this item to be saved. B_NovoClick sets the flag just before calling here, so it too
    // ends up false for the next item.
    Gravou = false;
    pnlProdutoCliente->setVisible(detalhe.vExigeInfPedidoCompraXML == 1);
    pnlItemPedidoQtdeAuxiliar->setVisible(detalhe.vExigeInfQtdeAuxiliar == 1 && item("MODO_EMBARQUE").AsString() == QLatin1String("B"));
    HabilitaEdicao();
    Exportacao->ConfiguraExportacao();
    // A campaign item keeps its campaign and its price. The quantity stays open unless the order
    // is closed.
    if (item("ID_CAMPANHA_FIFO").AsFloat() > 0) {
        edtI_CamanhaFIFO->setEnabled(false);
        B_Campanha->setEnabled(false);
        DBEdit3->setEnabled(false);
        if (pedido("FECHADO").AsInteger() == 1) DBEdit2->setEnabled(false);
        PnlItemPedidoCampanhaFIFO->setVisible(true);
    }
    // Sets the shipping mode control both ways, so its answer replaces what the blocks above
    // decided for it.
    HabilitaFormaExpedicao();
    if (browser.ProcessoSimplificadoExpedicaoManual) AdrockDBRadioGroup2->setEnabled(false);
    // A stored item has its product locked, so the work starts at the quantity.
    if (!novo && PodeFocar(DBEdit2)) SetActiveControl(DBEdit2);
}

// A bulletin order that is not yet "Faturado" may have its items saved but gets no new ones from
// this screen. In all other cases the pages and the toolbar follow the order's right to be
// changed.
void TF_DigitacaoPedidoDetalheProduto::HabilitaEdicao() {
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    if (browser.origem == QLatin1String("BO") && pedido("SITUACAO_PED").AsString() != QLatin1String("Faturado")) {
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(true);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{TabSheet2, TabSheet3, tabObs, ToolBar1})
            velmo::HabilitaControles(w, F_DigitacaoPedidoDetalhe->alterarPedido());
    }
    // Comes after the toolbar has been switched, so the clerk can leave even an order that may not
    // be changed.
    B_Sair->setEnabled(true);
    // isVisibleTo asks whether the panel is shown within its form, which holds even while the form
    // itself is not on the screen; isVisible would be false then.
    if (F_DigitacaoPedidoDetalhe->pnlNotaDevolucao->isVisibleTo(F_DigitacaoPedidoDetalhe.get())) AdrockDBRadioGroup2->setEnabled(false);
}

// The commission appears when two flags are both 1: the order's, from Q_Comissao, and the user's,
// from Q_Parametro_Funcionario. A closed or empty Q_Comissao counts as no.
void TF_DigitacaoPedidoDetalheProduto::mostraComissao() {
    const bool ver = Q_Comissao->Active() && !Q_Comissao->IsEmpty() &&
                     Q_Comissao->FieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).AsInteger() == 1 &&
                     Q_Parametro_Funcionario->FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).AsInteger() == 1;
    if (ver)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12}) w->setVisible(true);
}

void TF_DigitacaoPedidoDetalheProduto::reabreDisponibilidade() {
    itemproduto::reabre(Q_Disponibilidade, Q_Disponibilidade_SQL,
           {{"p_codigo_empresa", pedido("CODIGO_EMPRESA").Value()}, {"p_sequencial_produto", item("SEQUENCIAL_PRODUTO").Value()},
            {"p_sequencial_regiao_venda", pedido("SEQUENCIAL_REGIAO_VENDA").Value()},
            {"p_sequencial_setor_venda", QVariant()}, {"p_data", pedido("DATA_EMISSAO").Value()},
            {"p_id_campanha_fifo", item("ID_CAMPANHA_FIFO").Value()}});
    // Holds the bound controls until the method ends, so they come back with the formats already
    // in place.
    platform::db::ControlsOff formato(*Q_Disponibilidade);
    for (const char* f : {"DISPONIVEL", "DISPONIVEL_PESO"}) Q_Disponibilidade->FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral(",0.000");
}

// For a stored item FormShow has locked the product code, so the quantity is the field that can be
// corrected.
QWidget* TF_DigitacaoPedidoDetalheProduto::EditAposMensagem() const {
    return novoItem() ? static_cast<QWidget*>(Codigo_Produto) : static_cast<QWidget*>(DBEdit2);
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() { FocaSePuder(EditAposMensagem()); }

// ---------------------------------------------------------------------------------------------
// Saving and leaving

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(QObject* sender) {
    // Moving the focus makes the edit being left run its exit handler, which brings totals up to
    // date before the save.
    if (PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
    // Tested after the focus move because that exit handler may be DBEdit3Exit, which can save the
    // item itself; a second save would follow otherwise.
    if (Gravou) return;
    if (item("CODIGO_PRODUTO").AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Informe os dados antes de gravar !"), MsgDlgType::mtWarning, mbOK);
        FocaEditAposMensagem();
        return;
    }
    // May abort the action, so it runs before the total is written and before Gravou is set.
    Exportacao->validaQuantidadeExpIndireta();
    Valor_Total();
    // Set before the save, so a click or exit event that arrives during it returns at once. A
    // failure clears the flag, reads the stock again and passes the error on.
    Gravou = true;
    try {
        TF_DetailGrid5::B_GravaClick(sender);
    } catch (...) {
        if (!Codigo_Produto->text().isEmpty()) Estoque_Vendas(Codigo_Produto->text().toDouble());
        Gravou = false;
        throw;
    }
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(QObject* sender) {
    // Without a product there is nothing to save; the clerk is just taken to the code.
    if (item("CODIGO_PRODUTO").AsString().isEmpty()) {
        if (PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
        return;
    }
    Exportacao->validaQuantidadeExpIndireta();
    // A stored item has the code locked, but the next item begins with it.
    if (!Codigo_Produto->isEnabled()) Codigo_Produto->setEnabled(true);
    Valor_Total();
    if (item("ID_CAMPANHA_FIFO").AsFloat() == 0) PnlItemPedidoCampanhaFIFO->setVisible(false);
    try {
        // The order matters: pending exit work first, then the save, then the blank item. A
        // refusal at any step skips the rest, so an item that was not saved is not replaced by an
        // empty one.
        ExecutaOnExit();
        Grava();
        Novo();
        Gravou = true;
        // Sets the screen up for the blank item and puts Gravou back to false.
        FormShow(sender);
    } catch (const std::exception&) {
        // The checks have shown their messages; the screen stays on the item.
        if (!Codigo_Produto->text().isEmpty()) Estoque_Vendas(Codigo_Produto->text().toDouble());
        Gravou = false;
    }
}

// Called from the exit handlers of the last fields, so it has to do nothing for a blank code, a
// locked code or a stored item. Its callers enable Codigo_Produto just before, since the test here
// would otherwise stop the save.
void TF_DigitacaoPedidoDetalheProduto::GravaENovo() {
    if (!Codigo_Produto->text().trimmed().isEmpty() && Codigo_Produto->isEnabled() && novoItem()) B_NovoClick(B_Novo);
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(QObject* sender) {
    // Cleared first so that an earlier refusal does not count. The inherited exit can lead to
    // FormClose, which sets the flag when the export quantity is refused, and the screen then
    // stays open with its changes kept.
    saidaRecusada_ = false;
    TF_DetailGrid5::B_SairClick(sender);
    if (saidaRecusada_) return;
    // Changes that were not saved are dropped before the close.
    if (MainTable) MainTable->CancelUpdates();
    Close();
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(QObject* sender) {
    TF_DetailGrid5::FormActivate(sender);
    Exportacao->ConfiguraExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(QObject* sender, CloseAction& action) {
    // EAbort is the one error taken as a refusal: the close is called off and B_SairClick learns
    // of it through the flag. Any other error goes on to the caller.
    try {
        Exportacao->validaQuantidadeExpIndireta();
    } catch (const rtl::EAbort&) {
        saidaRecusada_ = true;
        action = CloseAction::caNone;
        return;
    }
    TF_DetailGrid5::FormClose(sender, action);
    if (action == CloseAction::caNone || !MainTable || !F_DigitacaoPedidoDetalhe.Assigned()) return;
    TF_DigitacaoPedidoDetalhe& detalhe = *F_DigitacaoPedidoDetalhe;
    if (MainTable->Active()) item("QUANTIDADE").DisplayFormat = QStringLiteral("###,###,##0.000");
    detalhe.inseriu = true;
    // The focus goes to the first of these four that can take it, in this order.
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe.DBEdit1, detalhe.dbEquipeVenda, detalhe.Panel_AgenteCliente, detalhe.PageControl1})
        if (PodeFocar(w)) {
            detalhe.SetActiveControl(w);
            break;
        }
    // Reopened for the current order so the detail lists its stored items. While a row is still
    // being edited this is skipped, since closing the dataset would interrupt the edit.
    if (!MainTable->Editing()) {
        MainTable->Close();
        MainTable->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido("SEQUENCIAL_PEDIDO").Value());
        MainTable->Open();
    }
}

// ---------------------------------------------------------------------------------------------
// Product

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(QObject*) {
    Old_produto = item("CODIGO_PRODUTO").AsString();
    // Undoes the lock that a campaign item puts on the price.
    DBEdit3->setEnabled(true);
}

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(QObject*) {
    if (!B_Produto->isEnabled()) return;
    SetActiveControl(Codigo_Produto);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    // These two conditions are used twice, first to add a clause and then to bind its parameter.
    // They must stay the same in both places, or a placeholder goes without a value or a value
    // without a placeholder.
    const bool co = pedido("TIPO_PRECO").AsString() == QLatin1String("CO");
    const double nota = pedido("NOTA_DEVOLUCAO").AsFloat();
    QString texto = QStringLiteral(
        "SELECT /*PRG# 271*/ substr(descricao, 1, 70) \"Descrição\", Codigo_Produto \"Código\" FROM VELMO_VEN.Produto P, "
        "VELMO_VEN.LINHA_REPRESENTANTE L, VELMO_VEN.ITEM_PRECO I WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA "
        "AND L.CODIGO_REPRESENTANTE = CAST(:codigo_representante AS numeric) AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
        "AND I.SEQUENCIAL_TABELA_PRECO = CAST(:sequencial_tabela_preco AS numeric) ");
    if (co) texto += QStringLiteral("AND i.sequencial_condicao_pagamento = CAST(:sequencial_condicao_pagamento AS numeric) ");
    if (nota > 0)
        texto += QStringLiteral("AND P.CODIGO_PRODUTO IN (SELECT pr.codigo_produto from VELMO_VEN.produto pr, VELMO_MAT.material m, "
                                "VELMO_MAT.item_entrada ie WHERE ie.codigo_material = m.codigo_material AND m.codigo_material = pr.codigo_material "
                                "AND ie.sequencial_nota_entrada = CAST(:NOTA_DEVOLUCAO AS numeric)) ");
    texto += QStringLiteral("Group by Descricao, Codigo_Produto ORDER BY \"Descrição\"");
    p->Query->Close();
    p->Query->SetSql(texto);
    p->Query->ParamByName(QStringLiteral("codigo_representante")).setValue(pedido("CODIGO_REPRESENTANTE").Value());
    // The table picked on this screen is used, which may differ from the one in the order header.
    p->Query->ParamByName(QStringLiteral("sequencial_tabela_preco")).setValue(vSequencialTabelaPreco);
    if (co) p->Query->ParamByName(QStringLiteral("sequencial_condicao_pagamento")).setValue(pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
    if (nota > 0) p->Query->ParamByName(QStringLiteral("NOTA_DEVOLUCAO")).setValue(nota);
    const QVariant escolhido = p->Open(texto, 2, 1, 3, velmo::pgWordSearch);
    // A search closed without a choice leaves the item untouched.
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    item("CODIGO_PRODUTO").SetValue(escolhido);
    // Called directly so that a product picked from the list passes the same checks as a typed
    // one.
    Codigo_ProdutoExit(Codigo_Produto);
}

// Validates the code and then fills the item from it. The checks on price table, agent's line and
// blocked material come before the price, the commission and the stock, so those are worked out
// for a product that has passed. The product and line keys are set midway because the price
// calculation reads them from the members.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(QObject*) {
    if (!MainTable || !F_DigitacaoPedido.Assigned() || !F_DigitacaoPedidoDetalhe.Assigned()) return;
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    TF_DigitacaoPedidoDetalhe& detalhe = *F_DigitacaoPedidoDetalhe;
    Q_Disponibilidade->Close();
    const QString codigo = item("CODIGO_PRODUTO").AsString();
    if (!codigo.isEmpty()) {
        New_produto = codigo;
        const double nota = pedido("NOTA_DEVOLUCAO").AsFloat();
        // One SQL text covers the cases for which B_ProdutoClick adds clauses: the CO flag and the
        // return note go in as values, with 0 when they do not apply.
        Sql tabela(Q_ProdutoNaTabela_SQL, {{"sequencial_tabela_preco", vSequencialTabelaPreco}, {"codigo_produto", codigo},
                                               {"CO", pedido("TIPO_PRECO").AsString() == QLatin1String("CO") ? 1 : 0},
                                               {"sequencial_condicao_pagamento", pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                               {"NOTA_DEVOLUCAO", nota}});
        if (tabela.Open().IsEmpty()) {
            item("CODIGO_PRODUTO").Clear();
            item("NOME").Clear();
            if (PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
            Recusa(QStringLiteral("Este produto não pertence à tabela de preço selecionada ! "), MsgDlgType::mtWarning);
        }
        // Defaults are for a new item whose code really changed. Passing through the field again
        // with the same code therefore keeps the measure and mode chosen by the clerk, and an
        // order with a return note gets no defaults.
        if (novoItem() && New_produto != Old_produto && nota <= 0) {
            Sql padroes(Q_ProdutoPadroes_SQL, {{"codigo_produto", codigo}});
            auto& p = padroes.Open();
            if (!p.IsEmpty()) {
                auto pf = [&p](const char* n) -> Field& { return p.FieldByName(QString::fromLatin1(n)); };
                QString modo;
                // Type "S" or the simplified process forces manual shipping and locks the choice.
                // Otherwise the reader is used when it is the product's default and the export box
                // is not in use: a default of L with the export page and its box showing still
                // gives B.
                if (pf("TIPO_MATERIAL").AsString() == QLatin1String("S") || browser.ProcessoSimplificadoExpedicaoManual) {
                    AdrockDBRadioGroup2->setEnabled(false);
                    modo = QStringLiteral("B");
                } else {
                    modo = pf("FORMA_EXPEDICAO_PADRAO").AsString() == QLatin1String("L") && !(TabSheetExport->TabVisible() && !Exportacao->GroupBoxExp->isHidden()) ? QStringLiteral("L")
                                                                                                                          : QStringLiteral("B");
                }
                item("MODO_EMBARQUE").SetAsString(modo);
                item("PRODUTO_ENCOMENDA").SetValue(detalhe.vProducaoSobEncomenda ? pf("PERMITE_PRODUCAO_ENCOMENDA").AsInteger() : 0);
                item("DESC_UNIDADE_PRODUTO").SetValue(pf("DESC_UNIDADE_PRODUTO").Value());
                // Goes through defineTipoMedida because a plain write could set off the click
                // handler, which clears the quantity. A null default leaves the measure as it is.
                if (!pf("TIPO_UNIDADE_EXPEDICAO").IsNull()) defineTipoMedida(pf("TIPO_UNIDADE_EXPEDICAO").AsString());
                item("CODIGO_UNIDADE_MEDIDA").SetValue(pf("CODIGO_UNIDADE_MEDIDA").Value());
            }
        }
        if (Sql(Q_LinhaRepresentante_SQL, {{"codigo_representante", pedido("CODIGO_REPRESENTANTE").Value()}, {"codigo_produto", codigo}})
                .Open()
                .IsEmpty()) {
            MessageDlg(QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\r\nVerifique as preferências do "
                                      "cadastro do agente."),
                       MsgDlgType::mtWarning, mbOK);
            // This refusal clears the code and ends the handler normally, unlike the blocked
            // material below, which aborts.
            item("CODIGO_PRODUTO").Clear();
            if (PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
            return;
        }
        Sql carregar(Q_ProdutoCarregar_SQL, {{"codigo_produto", codigo}});
        auto& c = carregar.Open();
        // Old_produto was taken on entering the field. For a different product the slaughter
        // destination is kept when its classification is "CCO" and cleared otherwise.
        if (codigo != Old_produto && !c.IsEmpty()) {
            item("PERMITE_CARREGAR_PRODUCAO_DIA").SetValue(c.FieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).Value());
            if (c.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString() != QLatin1String("CCO")) {
                item("ID_DESTINO_ABATE").Clear();
                item("DESCRICAO_DESTINO_ABATE").Clear();
            }
        }
        item("NOME").SetValue(c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("DESCRICAO")).Value());
        const QString material = Sql(Q_MaterialProduto_SQL, {{"codigo_produto", codigo}}).Text();
        if (Sql(Q_Verifica_SQL, {{"codigo_material", material}}).Text() == QLatin1String("B")) {
            MessageBox(QStringLiteral("Não é possível realizar esta operação com um material bloqueado"),
                                    QStringLiteral("Material bloqueado"), MB_ICONEXCLAMATION);
            if (PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
            // Raises instead of returning, so an action that led here, such as a save, stops as
            // well. The code stays in the field.
            rtl::Abort();
        }
        const bool desconto =
            !Sql(Q_LinhaDesconto_SQL, {{"codigo_produto", codigo}, {"Codigo_Representante", pedido("CODIGO_REPRESENTANTE").Value()}}).Open().IsEmpty();
        // The discount can be typed when a row is found for this product and agent; grey marks it
        // as locked.
        DBEdit5->setEnabled(desconto);
        SetColor(DBEdit5, desconto ? clWindow() : QColor(Qt::lightGray));
        // This key and sequencial_produto just below are inputs of CalculaPrecoItem, so both have
        // to be current before any price is asked for.
        detalhe.sequencial_linha = int(Sql(Q_Linha_SQL, {{"codigo_produto", codigo}}).Value().toLongLong());
        Sql chave(Q_ProdutoChave_SQL, {{"codigo_produto", codigo}});
        auto& k = chave.Open();
        // An unknown product resets the key to 0 instead of keeping the previous product's.
        sequencial_produto = k.IsEmpty() ? 0 : k.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        const QVariant unidade = k.IsEmpty() ? QVariant() : k.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).Value();
        if (!k.IsEmpty()) {
            item("SEQUENCIAL_PRODUTO").SetValue(sequencial_produto);
            // The query was closed on entry. It reads the product key from the item, so it is
            // reopened after that key has been written.
            reabreDisponibilidade();
        }
        // True when the table allows price changes and the order's CONDICAO_DESCONTO_ACRESCER is
        // not 1; the price is then left for the clerk to type.
        const bool precoLivre = AlteraPreco && pedido("CONDICAO_DESCONTO_ACRESCER").AsInteger() != 1;
        // With a quantity negotiated per item the price is recalculated on each pass. A new item
        // gets one unless the price is free. A stored item gets one when its code differs from the
        // stored code, or when the price is null and not free.
        if (browser.vQtdeNegociadaPorItem) {
            item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
        } else if (novoItem()) {
            if (detalhe.vExigeInfQtdeAuxiliar == 1) item("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
            if (!precoLivre) item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
        } else if (codigo != item("CODIGO_PRODUTO").OldAsString() || (!precoLivre && item("VALOR_UNITARIO").IsNull())) {
            item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
        }
        itemproduto::reabre(Q_Comissao, Q_Comissao_SQL, {{"sequencial_pedido", pedido("SEQUENCIAL_PEDIDO").Value()}});
        if (!Q_Comissao->IsEmpty() && Q_Comissao->FieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).AsInteger() == 1 &&
            Q_Parametro_Funcionario->Active() && Q_Parametro_Funcionario->FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).AsInteger() == 1) {
            const double comissao = Sql(Q_ComissaoProduto_SQL, {{"sequencial_pedido", pedido("SEQUENCIAL_PEDIDO").Value()},
                                                                    {"sequencial_tabela_preco", item("SEQUENCIAL_TABELA_PRECO").Value()},
                                                                    {"codigo_produto", codigo}})
                                        .Value()
                                        .toDouble();
            if (!MainTable->Editing()) MainTable->Edit();
            // A commission already in a stored item is kept. OldComissao takes the product's value
            // in either case, as the mark that ValidaPermissaoUsuario measures changes against.
            if (novoItem() || item("COMISSAO").IsNull()) item("COMISSAO").SetValue(comissao);
            OldComissao = comissao;
            mostraComissao();
        }
        // A code that is not a number converts to 0, for which Estoque_Vendas returns without a
        // query.
        Estoque_Vendas(codigo.toDouble());
        // Suggests the code this customer used for the product before; one already filled in is
        // not replaced.
        if (detalhe.vExigeInfPedidoCompraXML == 1 && item("CODIGO_PRODUTO_CLIENTE").AsString().isEmpty()) {
            const QString anterior = Sql(Q_CodigoProdutoClienteAnterior_SQL,
                                             {{"CODIGO_PRODUTO", codigo}, {"SEQUENCIAL_PEDIDO", pedido("SEQUENCIAL_PEDIDO").Value()},
                                              {"CODIGO_EMPRESA", pedido("CODIGO_EMPRESA").Value()}, {"CODIGO_CLIENTE", pedido("CODIGO_CLIENTE").Value()}})
                                         .Text();
            if (!anterior.isEmpty()) item("CODIGO_PRODUTO_CLIENTE").SetAsString(anterior);
        }
    }
    // Outside the test on the code, so both calls run for an empty product too.
    Campanha->OfereceCampanha();
    HabilitaFormaExpedicao();
}

// Compares the quantity with what has already been shipped, in units for U or UN and in net weight
// otherwise. With 120.000 shipped, 100 is refused and 120 passes. No shipment row counts as zero,
// and orders opened from a bulletin are exempt. The refusal is an exception, so the caller does
// not go on to recalculate.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
    if (!MainTable) return;
    Sql s(Q_Expedido_SQL, {{"chave", item("SEQUENCIAL_ITEM_PEDIDO").Value()}});
    auto& q = s.Open();
    const bool unidades = item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") || item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("UN");
    const Decimal expedido = q.IsEmpty() ? Decimal() : q.FieldByName(unidades ? QStringLiteral("QUANTIDADE") : QStringLiteral("PESO_LIQUIDO")).AsDecimal();
    if (expedido.sign() > 0 && F_DigitacaoPedido->origem != QLatin1String("BO") && item("QUANTIDADE").AsDecimal() < expedido)
        throw rtl::Exception(QStringLiteral("Este Item está Expedido. Somente quantidades maiores do que a expedida (") +
                            rtl::FormatFloat(QStringLiteral("###,###,##0.000"), expedido) + QStringLiteral(") serão aceitas."));
}

// Checks a new commission against OldComissao. Mode 0 refuses a lower value and mode 1 a higher
// one: with an old value of 5 and mode 0, 4 is refused and 6 accepted. A null or different mode
// accepts both, as does a user who may not see commissions.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double Value) {
    if (!Q_Parametro_Funcionario->Active()) Q_Parametro_Funcionario->Open();
    if (Q_Parametro_Funcionario->FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).AsInteger() != 1) return true;
    const auto modo = Q_Parametro_Funcionario->FieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO"));
    if (modo.IsNull()) return true;
    if (modo.AsInteger() == 0 && Value < OldComissao) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para reduzir o percentual de comissão!"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    if (modo.AsInteger() == 1 && Value > OldComissao) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para aumentar o percentual de comissão!"), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    return true;
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela) {
    Sql s(Q_PermiteAlterarPreco_SQL, {{"sequencial", tabela}});
    auto& q = s.Open();
    // A table with no row in the query counts as one whose prices may be changed.
    return q.IsEmpty() || q.Fields(0).AsInteger() == 1;
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
    const QVariant empresa = pedido("CODIGO_EMPRESA").Value();
    // When the company blocks the change, just the users found by the second query may make it.
    // When it does not, the order's own flag decides.
    if (Sql(Q_BloqueiaFormaExpedicao_SQL, {{"CODIGO_EMPRESA", empresa}}).Value().toInt() == 1)
        return !Sql(Q_UsuarioFormaExpedicao_SQL, {{"CODIGO_EMPRESA", empresa}}).Open().IsEmpty();
    return pedido("BLOQUEIA_FORMA_EXPEDICAO").AsInteger() == 0;
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
    if (F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual) AdrockDBRadioGroup2->setEnabled(false);
    else AdrockDBRadioGroup2->setEnabled(PermiteAlterarFormaExpedicao());
}

void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(QObject*) {
    // Index 0 is the reader, which has no auxiliary quantity. For manual shipping the panel
    // appears when vExigeInfQtdeAuxiliar is 1.
    if (AdrockDBRadioGroup2->ItemIndex() == 0) {
        pnlItemPedidoQtdeAuxiliar->setVisible(false);
    } else if (F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual) {
        AdrockDBRadioGroup2->setEnabled(false);
    } else if (F_DigitacaoPedidoDetalhe->vExigeInfQtdeAuxiliar == 1) {
        pnlItemPedidoQtdeAuxiliar->setVisible(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Measures, prices and totals

void TF_DigitacaoPedidoDetalheProduto::defineTipoMedida(const QString& tipo) {
    // A bound radio group clicks only when the user chooses: the value written here is no choice.
    Notify clique = dbRgTipoUnidadeMedida->OnClick;
    // The handler is taken off during the write because it would clear QUANTIDADE.
    dbRgTipoUnidadeMedida->OnClick = nullptr;
    // Puts the handler back even if the write throws. It holds clique by reference, which works
    // because clique is declared earlier and so destroyed later.
    rtl::ScopeExit volta{[this, &clique] { dbRgTipoUnidadeMedida->OnClick = clique; }};
    item("TIPO_UNIDADE_MEDIDA").SetAsString(tipo);
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(QObject*) {
    // The number has no meaning in the other measure: 10 units would otherwise turn into 10 kilos.
    if (itemEditando()) item("QUANTIDADE").Clear();
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(QObject*) {
    if (itemEditando()) {
        item("QUANTIDADE").DisplayFormat = QStringLiteral("###,###,##0.000");
        // Anything but U is labelled as kilos.
        item("DESC_UNIDADE").SetAsString(item("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("U") ? QStringLiteral("QUILOS")
                                                                                                     : QStringLiteral("UNIDADE"));
        // The label switches between average weight and average units with the measure, so it is
        // worked out again.
        CalculaMedia();
    }
    const QString nome = Sql(Q_ProdutoCarregar_SQL, {{"codigo_produto", item("CODIGO_PRODUTO").AsString()}}).Open().FieldByName(QStringLiteral("DESCRICAO")).AsString();
    if (itemEditando()) item("NOME").SetAsString(nome);
}

// Works out the average for the item and leaves it in xPeso, MediaPeso, MediaQuantidade and the
// text of lbMedia. Real shipped figures are preferred; without them the product's average weight
// is used. The members are reset first, so a closed dataset leaves zeros and not the previous
// item's values.
void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
    xPeso = MediaPeso = 0;
    MediaQuantidade = 0;
    if (!MainTable || !MainTable->Active()) return;
    const bool unidades = item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") || item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("UN");
    const bool porQuilo = item("CODIGO_UNIDADE_MEDIDA").AsString() == QLatin1String("KG");
    Sql s(Q_Expedido_SQL, {{"chave", item("SEQUENCIAL_ITEM_PEDIDO").Value()}});
    auto& e = s.Open();
    const Decimal pesoExpedido = e.IsEmpty() ? Decimal() : e.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsDecimal();
    const Decimal unidadesExpedidas = e.IsEmpty() ? Decimal() : e.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    Decimal peso = pesoExpedido;
    const Decimal quantidade = item("QUANTIDADE").AsDecimal();
    // Needs both figures above zero or below, not zero, because the units are the divisor. For an
    // item sold in units, 250 kilos shipped in 100 units give 2.5000 as the average. For one sold
    // by weight, xPeso keeps the full 250 and the label shows the 100 units.
    if (item("EXPEDIDO_ITEM").AsInteger() == 1 && !pesoExpedido.isZero() && !unidadesExpedidas.isZero()) {
        MediaPeso = pesoExpedido.toDouble();
        if (!unidades) {
            lbDescMedia->setText(QStringLiteral("Unidade Média :"));
            MediaQuantidade = unidadesExpedidas.roundHalfEven(0).toInt64();
            lbMedia->setText(rtl::FormatFloat(QStringLiteral(",0"), Decimal(MediaQuantidade)));
        } else {
            lbDescMedia->setText(QStringLiteral("Peso Médio :"));
            peso = pesoExpedido.divide(unidadesExpedidas, 4);
            lbMedia->setText(porQuilo ? rtl::FormatFloat(QStringLiteral(",0.000"), peso) : QStringLiteral("0,000"));
        }
        xPeso = peso.toDouble();
        return;
    }
    // With reserved stock in use the average comes from the company's warehouse at the server's
    // date. If that is null or zero, the weight registered for the product is used instead.
    const bool reservado = ParametroVenda("UTILIZA_ESTOQUE_RESERVADO") == 1;
    const QString codigo = item("CODIGO_PRODUTO").AsString();
    QVariant lido;
    if (!codigo.isEmpty()) {
        lido = reservado ? Sql(Q_PesoMedioProduto_SQL, {{"codigo_empresa", pedido("CODIGO_EMPRESA").Value()},
                                                            {"data_emissao", velmo::RetornaDataServidor()},
                                                            {"codigo_almoxarifado", Codigo_Almoxarifado}, {"codigo_produto", codigo}})
                               .Value()
                         : Sql(Q_PesoProduto_SQL, {{"cod", codigo}}).Value();
        if ((lido.isNull() || lido.toDouble() == 0) && reservado) lido = Sql(Q_PesoProduto_SQL, {{"cod", codigo}}).Value();
    }
    // A missing weight becomes zero, which also makes the products below zero.
    peso = lido.isNull() ? Decimal() : Decimal::fromVariant(lido);
    xPeso = peso.toDouble();
    // Expected weight of the whole line: an average of 2.5 and a quantity of 10 give 25.
    MediaPeso = (peso * quantidade).toDouble();
    if (!unidades) {
        lbDescMedia->setText(QStringLiteral("Unidade Média :"));
        // Here the quantity is a weight, so the number of units is estimated from it and the
        // average weight.
        MediaQuantidade = precoitem::UnidadesMedias(quantidade, peso);
        lbMedia->setText(rtl::FormatFloat(QStringLiteral(",0"), Decimal(MediaQuantidade)));
    } else {
        lbDescMedia->setText(QStringLiteral("Peso Médio :"));
        // For a product not measured in KG the label shows zero. CalculaPrecoItem then finds no
        // positive factor and falls back to 1.
        lbMedia->setText(porQuilo ? rtl::FormatFloat(QStringLiteral(",0.000"), peso) : QStringLiteral("0,000"));
    }
}

// Looks up the prices for this item through the detail screen and returns the one EscolhePreco
// selects, showing its description beside the price. It writes no item field itself; callers store
// the result in VALOR_UNITARIO.
double TF_DigitacaoPedidoDetalheProduto::CalculaPrecoItem() {
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    TF_DigitacaoPedidoDetalhe& detalhe = *F_DigitacaoPedidoDetalhe;
    lb_descricao_preco->setText(QString());
    // The factor is read from the label's text. If that is not a positive number the average is
    // calculated once more, and after that 1 is used so the quantity is not multiplied by zero.
    double fator = 0;
    if (!rtl::TryStrToFloat(lbMedia->text(), fator) || fator <= 0) {
        CalculaMedia();
        if (!rtl::TryStrToFloat(lbMedia->text(), fator) || fator <= 0) fator = 1;
    }
    double peso = 0, prevista = 0;
    if (browser.vExibirQtdeNegociadaMixProduto) {
        // In this mode the lookup goes by the expected quantity, the larger of the item total and
        // the order's forecast, and the weight stays 0.
        prevista = std::max(item("TOTAL_QUANTIDADE_ITEM").AsFloat(), pedido("QUANTIDADE_PREVISTA").AsFloat());
    } else {
        const double q = item("QUANTIDADE").AsFloat();
        // Turns the quantity into weight: 10 units with a factor of 2.5 give 25, while an item in
        // P already holds kilos and passes unchanged.
        peso = item("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("P") ? q * fator : q;
    }
    // The company open in the browser comes first; the order's own serves when that query is
    // closed or its code is null.
    const double empresa = browser.Q_Empresa->Active() && !browser.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()
                               ? browser.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                               : pedido("CODIGO_EMPRESA").AsFloat();
    detalhe.AbrePrecoTabela(vSequencialTabelaPreco, sequencial_produto, empresa,
                            pedido("CODIGO_CLIENTE").AsFloat(), pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat(), detalhe.sequencial_linha,
                            pedido("SEQUENCIAL_REGIAO_VENDA").AsFloat(), pedido("CODIGO_REPRESENTANTE").AsFloat(),
                            pedido("ID_ESPECIE_COBRANCA").AsFloat(), pedido("ID_SECAO_COMERCIAL").AsFloat(), peso, prevista,
                            item("SEQUENCIAL_ITEM_PEDIDO").AsFloat(), item("ID_CAMPANHA_FIFO").AsFloat(), pedido("DATA_EMISSAO").AsDateTime());
    auto& ppl = *detalhe.Q_PPL_TABELA_PRECO;
    // Prices are rounded to four places before they are compared, so differences beyond that do
    // not affect the choice.
    auto preco = [&ppl](const char* n) { return precoitem::ArredondaValor(4, ppl.FieldByName(QString::fromLatin1(n)).AsDecimal()); };
    const precoitem::PrecosTabela precos{preco("PRECO_MINIMO"), preco("PRECO_TABELA"), preco("PRECO_LIBERADO"), preco("PRECO_PROMOCAO"),
                                         preco("PRECO_ACORDO")};
    // The minimum price is the reference when there is one. A minimum of 11.00 with a table price
    // of 12.50 keeps 11.00; a minimum of 0 keeps 12.50.
    v_preco_tabela = (precos.minimo.sign() > 0 ? precos.minimo : precos.tabela).toDouble();
    const precoitem::PrecoEscolhido escolhido = precoitem::EscolhePreco(precos);
    lb_descricao_preco->setText(escolhido.descricao);
    return escolhido.preco.toDouble();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(QObject*) {
    vUnidadeMedida = item("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("U") ? QStringLiteral("KG") : QStringLiteral("UN");
    // A quantity makes no sense before the product, so the clerk is sent back to the code.
    if (Codigo_Produto->text().isEmpty() && PodeFocar(Codigo_Produto)) SetActiveControl(Codigo_Produto);
    // Compared in DBEdit2Exit to tell whether the quantity changed.
    Old_quantidade = item("QUANTIDADE").AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(QObject*) {
    // Comes first, because it throws for a quantity below what was shipped and so keeps price and
    // total as they were.
    if (ActiveControl()) VerificaExpedicao();
    New_quantidade = item("QUANTIDADE").AsFloat();
    // Passing through the field without a change must not replace a price typed by hand.
    if (!itemEditando() || New_quantidade == Old_quantidade) return;
    const bool precoLivre = AlteraPreco && pedido("CONDICAO_DESCONTO_ACRESCER").AsInteger() != 1;
    if (F_DigitacaoPedido->vQtdeNegociadaPorItem) item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
    else if (novoItem()) {
        if (F_DigitacaoPedidoDetalhe->vExigeInfQtdeAuxiliar == 1 && !precoLivre) item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
    } else if (!precoLivre && item("VALOR_UNITARIO").IsNull()) {
        item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
    }
    // A campaign price depends on the quantity, so it is looked up again after any change,
    // whatever the branches above decided.
    if (item("ID_CAMPANHA_FIFO").AsFloat() != 0) item("VALOR_UNITARIO").SetValue(CalculaPrecoItem());
    Valor_Total();
}

// Recalculates the line total from the current fields. It is called at the exit of price,
// discount, commission and changed quantities, and once more before a save.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
    if (!MainTable || !MainTable->Active()) return;
    // Refreshes xPeso, which the total below takes as the average weight.
    CalculaMedia();
    // Sold in units but measured in kilos: 10 units averaging 2.5 are 25 kilos to charge, so the
    // total needs the average weight. An item in P is already a weight and must not be multiplied
    // again.
    const bool porQuilo = item("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("P") && item("CODIGO_UNIDADE_MEDIDA").AsString() == QLatin1String("KG");
    const double indice = F_DigitacaoPedidoDetalhe->IndiceDolarTabela;
    const bool estrangeira = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860 &&
                             velmo::RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == indice;
    const Decimal total = precoitem::TotalItem(item("QUANTIDADE").AsDecimal(), item("VALOR_UNITARIO").AsDecimal(), item("DESCONTO").AsDecimal(), porQuilo,
                                               Decimal::fromDouble(xPeso), estrangeira);
    // The total can be asked for while the item is just being browsed, so the edit is opened
    // before the write.
    if (!MainTable->Editing()) MainTable->Edit();
    item("VALOR_TOTAL").SetAsDecimal(total);
}

// Ends a simple entry: once the price is left, the item is saved without a click, and a new item
// leads straight to the next one.
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(QObject*) {
    Valor_Total();
    // No automatic save when there is more to fill in, such as discount, commission or the export
    // page, when price or quantity is missing, or in a bulletin order.
    if (F_DigitacaoPedido->origem == QLatin1String("BO") || DBEdit5->isVisible() || DBEdit1->isVisible() || item("VALOR_UNITARIO").AsFloat() <= 0 ||
        item("QUANTIDADE").AsFloat() <= 0 || TabSheetExport->TabVisible())
        return;
    // GravaENovo and the focus move in B_GravaClick both need the code enabled. It follows the
    // search button, so a locked product stays locked.
    if (!Codigo_Produto->isEnabled()) Codigo_Produto->setEnabled(B_Produto->isEnabled());
    if (novoItem()) GravaENovo();
    else B_GravaClick(B_Grava);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit5Exit(QObject*) {
    Valor_Total();
    // With the commission visible there is one more field to come, and DBEdit1Exit does the
    // saving.
    if (!DBEdit1->isVisible() && item("VALOR_UNITARIO").AsFloat() > 0) {
        Codigo_Produto->setEnabled(true);
        GravaENovo();
    }
}

// The commission is the last field when it shows, so leaving it saves a new item; GravaENovo makes
// the remaining tests.
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(QObject*) {
    Valor_Total();
    Codigo_Produto->setEnabled(true);
    GravaENovo();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
    if (!itemEditando()) return;
    // Plain quantity times unit price, with no discount or average weight: 4 at 2.50 make 10.00.
    item("VALOR_TOTAL_FATURAMENTO").SetAsDecimal(item("QUANTIDADE_FATURAMENTO").AsDecimal() * item("VALOR_UNITARIO_FATURAMENTO").AsDecimal());
}

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double codigoProduto) {
    // The query is spared when its box is hidden, so the box must be shown before this is called.
    // A code of 0 stands for no usable product.
    if (!gbEstoqueVirtual->isVisibleTo(this) || codigoProduto == 0) return;
    // The stock is asked for the shipping date, then the delivery date, and with neither set for
    // today at midnight by the server's clock.
    QVariant embarque = pedido("DATA_EMBARQUE").Value();
    if (embarque.isNull()) embarque = pedido("DATA_ENTREGA").Value();
    if (embarque.isNull()) embarque = QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0));
    // Both codes are held as doubles and are passed as whole-number text, so 1234.0 goes in as
    // 1234 without decimals or an exponent.
    itemproduto::reabre(Q_Estoque_venda, Q_Estoque_venda_SQL,
           {{"CODIGO_EMPRESA", pedido("CODIGO_EMPRESA").Value()}, {"CODIGO_ALMOXARIFADO", QString::number(qlonglong(Codigo_Almoxarifado))},
            {"CODIGO_PRODUTO", QString::number(qlonglong(codigoProduto))}, {"DATA_EMBARQUE", embarque}});
    // The stock edits show the quantities under the format once the controls come back.
    platform::db::ControlsOff formato(*Q_Estoque_venda);
    for (const char* f : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"}) Q_Estoque_venda->FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral(",0.000");
}

}  // namespace orders
