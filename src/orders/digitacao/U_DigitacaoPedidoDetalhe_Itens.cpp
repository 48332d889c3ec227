// The "&Produtos" tab of the order detail: the items grid, its totals and weight, adding,
// changing and deleting items through the item entry screen, and the enabling of the item
// buttons by the order's state.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Itens_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace itenspedido {

QString texto(const char* sql) { return QString::fromUtf8(sql); }

// The click handler of an item button, detached while its action runs and put back on every exit.
struct CliqueDesligado {
    explicit CliqueDesligado(SpeedButton* b) : botao(b), clique(b->OnClick) { b->OnClick = nullptr; }
    ~CliqueDesligado() { botao->OnClick = clique; }
    SpeedButton* botao;
    Notify clique;
};

}  // namespace itenspedido


void TF_DigitacaoPedidoDetalhe::CriaGradeComissao() {
    auto* l = new QVBoxLayout(tabComissao);
    cxGridComissao = new Grid(tabComissao, QStringLiteral("cxGridComissao"), DSQ_ItemComissao);
    cxGridComissao->ReadOnly = true;
    cxGridComissao->ShowFooter = true;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(cxGridComissao, {
        {.Caption = QStringLiteral("Data Criação"), .FieldName = QStringLiteral("DATA_CRIACAO"), .Width = 90},
        {.Caption = QStringLiteral("Data Liberação"), .FieldName = QStringLiteral("DATA_LIBERACAO"), .Width = 90},
        {.Caption = QStringLiteral("Espécie"), .FieldName = QStringLiteral("NOME"), .Width = 160},
        {.Caption = QStringLiteral("Operação"), .FieldName = QStringLiteral("OPERACAO"), .Width = 60},
        {.Caption = QStringLiteral("Documento"), .FieldName = QStringLiteral("DOCUMENTO"), .Width = 90},
        {.Caption = QStringLiteral("Título Liberação"), .FieldName = QStringLiteral("SEQUENCIAL_TITULO_LIBERACAO"), .Width = 90},
        {.Caption = QStringLiteral("Valor Base"), .FieldName = QStringLiteral("VALOR_BASE"), .Width = 90, .Alignment = direita},
        {.Caption = QStringLiteral("Aliquota (%)"), .FieldName = QStringLiteral("ALIQUOTA_COMISSAO"), .Width = 70, .Alignment = direita},
        {.Caption = QStringLiteral("Valor Comissão"), .FieldName = QStringLiteral("VALOR_COMISSAO"), .Width = 90, .Alignment = direita},
    });
    l->addWidget(cxGridComissao);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new Label(tabComissao, QStringLiteral("lblComissaoTotal"), QStringLiteral("Total Comissão")));
    auto* valor = new DBEdit(tabComissao, QStringLiteral("DBTextComissaoTotal"), DSQ_ItemComissao, QStringLiteral("VALOR_COMISSAO_TOTAL"));
    valor->setReadOnly(true);
    valor->setFocusPolicy(Qt::NoFocus);
    total->addWidget(valor);
    l->addLayout(total);
}

void TF_DigitacaoPedidoDetalhe::AbreComissaoPedido() {
    // The order's key comes from the current item: an order without items lists nothing.
    Q_ItemComissao->Close();
    Q_ItemComissao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setValue(Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() ? Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value() : QVariant());
    Q_ItemComissao->Open();
}

void TF_DigitacaoPedidoDetalhe::CriaGradeItens() {
    Q_Item_Pedido = new Query(this);
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetSql(itenspedido::texto(Q_Item_Pedido_SQL));
    Q_Item_Pedido->CachedUpdates = true;
    UpdQ_Item_Pedido.InsertSQL = itenspedido::texto(UpdQ_Item_Pedido_Insert_SQL);
    UpdQ_Item_Pedido.ModifySQL = itenspedido::texto(UpdQ_Item_Pedido_Modify_SQL);
    UpdQ_Item_Pedido.DeleteSQL = itenspedido::texto(UpdQ_Item_Pedido_Delete_SQL);
    Q_Item_Pedido->UpdateObject = &UpdQ_Item_Pedido;
    DSQ_Item_Pedido = new DataSource(this, QStringLiteral("DSQ_Item_Pedido"), Q_Item_Pedido);
    Q_Peso = new Query(this);
    Q_Peso->setObjectName(QStringLiteral("Q_Peso"));
    Q_Peso->SetSql(itenspedido::texto(Q_Peso_SQL));
    DSQ_Peso = new DataSource(this, QStringLiteral("DSQ_Peso"), Q_Peso);
    Q_ItemComissao = new Query(this);
    Q_ItemComissao->setObjectName(QStringLiteral("Q_ItemComissao"));
    Q_ItemComissao->SetSql(itenspedido::texto(Q_ItemComissao_SQL));
    Q_ItemComissao->CachedUpdates = true;
    DSQ_ItemComissao = new DataSource(this, QStringLiteral("DSQ_ItemComissao"), Q_ItemComissao);
    Q_PPL_TABELA_PRECO = new Query(this);
    Q_PPL_TABELA_PRECO->setObjectName(QStringLiteral("Q_PPL_TABELA_PRECO"));
    Q_PPL_TABELA_PRECO->SetSql(itenspedido::texto(Q_PPL_TABELA_PRECO_SQL));

    Q_Item_Pedido->BeforeOpen = [this](DataSet&) {
        if (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->Q_Funcionario->Active())
            vPERMITE_LIBERAR_PRECO_VENDA = F_DigitacaoPedido->Q_Funcionario->FieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA")).AsInteger() == 1;
        if (v_codigo_pais_empresa == 5860 || velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860)
            Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).setValue(IndiceDolarTabela);
        else
            IndiceDolarTabela = 0;
    };
    Q_Item_Pedido->AfterOpen = [this](DataSet& d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido->BeforeInsert = [this](DataSet& d) { Q_Item_PedidoBeforeInsert(d); };
    Q_Item_Pedido->AfterInsert = [this](DataSet& d) { Q_Item_PedidoAfterInsert(d); };
    Q_Item_Pedido->BeforeDelete = [this](DataSet& d) { Q_Item_PedidoBeforeDelete(d); };
    Q_Item_Pedido->AfterDelete = [this](DataSet& d) { Q_Item_PedidoAfterDelete(d); };
    Q_Item_Pedido->AfterScroll = [this](DataSet& d) { Q_Item_PedidoAfterScroll(d); };
    Q_Peso->AfterOpen = [this](DataSet&) { Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).DisplayFormat = QStringLiteral("#,###,###,##0.000"); };
    Q_ItemComissao->AfterOpen = [this](DataSet&) {
        for (const char* f : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
            Q_ItemComissao->FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral("###,###0.00");
    };

    // The tab: the grid and its message on the left, the item buttons on the right.
    auto* produtos = static_cast<QHBoxLayout*>(Tab_Produto->layout());
    auto* esquerda = new QVBoxLayout;
    // The forecast of an order priced by the mix of its products.
    gbQtdeNegociadaMixProduto = new GroupBox(Tab_Produto, QStringLiteral("gbQtdeNegociadaMixProduto"),
                                             QStringLiteral("Quantidade Negociada Por Pedido (Mix de Produtos)"));
    auto* mix = new QHBoxLayout(gbQtdeNegociadaMixProduto);
    mix->addWidget(new Label(gbQtdeNegociadaMixProduto, QStringLiteral("lblQuantidadePrevista"), QStringLiteral("Quantidade Prevista")));
    DataSource* cabecalho = F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->DS_MainTable : nullptr;
    mix->addWidget(edtQuantidadePrevista = new DBEdit(gbQtdeNegociadaMixProduto, QStringLiteral("edtQuantidadePrevista"), cabecalho,
                                                      QStringLiteral("QUANTIDADE_PREVISTA")));
    mix->addWidget(new Label(gbQtdeNegociadaMixProduto, QStringLiteral("lblRestante"), QStringLiteral("Restante")));
    mix->addWidget(DBText9 = new DBEdit(gbQtdeNegociadaMixProduto, QStringLiteral("DBText9"), cabecalho, QStringLiteral("RESTANTE_MIX_PRODUTO")));
    DBText9->setReadOnly(true);
    DBText9->setFocusPolicy(Qt::NoFocus);
    mix->addWidget(btnCalcular = new SpeedButton(gbQtdeNegociadaMixProduto, QStringLiteral("btnCalcular"), QStringLiteral("&Calcular")));
    mix->addStretch();
    gbQtdeNegociadaMixProduto->setVisible(false);
    esquerda->addWidget(gbQtdeNegociadaMixProduto);
    cxGridItens = new Grid(Tab_Produto, QStringLiteral("cxGridItens"), DSQ_Item_Pedido);
    cxGridItens->ReadOnly = true;
    cxGridItens->ShowFooter = true;
    AddColumns(cxGridItens, {
        {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 60},
        {.Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("NOME"), .Width = 220},
        {.Caption = QStringLiteral("Validade"), .FieldName = QStringLiteral("DATA_VALIDADE"), .Width = 70},
        {.Name = QStringLiteral("cxGridItensDBTVUNIDADES_VENDIDAS"), .Caption = QStringLiteral("Nº Itens"), .FieldName = QStringLiteral("QUANTIDADE_ITEM_FATOR"),
         .Width = 60, .Visible = false, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
         .Hint = QStringLiteral("Base de calculo para variação de preços por unidade vendida")},
        {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE_ITEM"), .Width = 70, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = QStringLiteral("Peso"), .FieldName = QStringLiteral("PESO_ITEM"), .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = QStringLiteral("Und"), .FieldName = QStringLiteral("TIPO_UNIDADE_MEDIDA"), .Width = 35},
        {.Caption = QStringLiteral("Unitário"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Name = QStringLiteral("cxGridItensDBTVPRECO_MINIMO"), .Caption = QStringLiteral("Preço Mínimo"), .FieldName = QStringLiteral("PRECO_MINIMO"),
         .Width = 80, .Visible = false,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = QStringLiteral("Total"), .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = QStringLiteral("Qtde Original"), .FieldName = QStringLiteral("QUANTIDADE_ORIGINAL"), .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("QUANTIDADE_EXPEDIDO"), .Width = 70, .Visible = false, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.FieldName = QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), .Visible = false},
        {.FieldName = QStringLiteral("SEQUENCIAL_PRODUTO"), .Visible = false},
        {.FieldName = QStringLiteral("TOTAL_QUANTIDADE_ITEM"), .Visible = false},
        {.FieldName = QStringLiteral("SEQUENCIAL_LINHA"), .Visible = false},
        {.FieldName = QStringLiteral("ID_CAMPANHA_FIFO"), .Visible = false},
        {.FieldName = QStringLiteral("SEQUENCIAL_TABELA_PRECO"), .Visible = false},
        {.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("NUMERO_TABELA"), .Width = 50},
        {.Caption = QStringLiteral("Tabela de Preço"), .FieldName = QStringLiteral("DESCRICAO_TABELA"), .Width = 150},
    });
    AddSummaries(cxGridItens, {
        {.Column = QStringLiteral("PESO_ITEM"), .Decimals = 3, .EmptyWhenZero = false},
        {.Column = QStringLiteral("VALOR_TOTAL"), .Decimals = 2, .EmptyWhenZero = false},
        {.Column = QStringLiteral("QUANTIDADE_ORIGINAL"), .Decimals = 3, .EmptyWhenZero = false},
        {.Column = QStringLiteral("cxGridItensDBTVUNIDADES_VENDIDAS"), .Decimals = 0},
        {.Decimals = 0, .Field = QStringLiteral("QUANTIDADE_ITEM")},
        {.Decimals = 0, .Field = QStringLiteral("QUANTIDADE_ITEM_FATOR")},
    });
    cxGridItens->OnCellStyle = [this](Grid&, const GridCell& c) {
        auto& q = *Q_Item_Pedido;
        auto mostrado = [&q, &c](const char* nome) {
            auto& f = q.FieldByName(QString::fromLatin1(nome));
            return f.DisplayTextOf(q.RecordRaw(c.Record, f.Index()));
        };
        const bool marca = vPERMITE_LIBERAR_PRECO_VENDA && !q.Editing();
        bool abaixo = false;
        GridCellStyle s = EstiloItem(mostrado("ROTULO"), mostrado("QUANTIDADE"), mostrado("QUANTIDADE_CORTE"), mostrado("VALOR_UNITARIO"),
                                     mostrado("PRECO_MINIMO"), c.Selected, marca, &abaixo);
        if (abaixo) pnlMensagemGrid->setVisible(true);
        return s;
    };
    cxGridItens->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    CriaGradeComissao();
    esquerda->addWidget(cxGridItens, 1);
    pnlMensagemGrid = new Panel(Tab_Produto, QStringLiteral("pnlMensagemGrid"));
    auto* mensagem = new QHBoxLayout(pnlMensagemGrid);
    auto* aviso = new Label(pnlMensagemGrid, QStringLiteral("lblMensagemGrid"), QStringLiteral("* Preço unitário venda menor que o preço mínimo permitido"));
    aviso->setStyleSheet(QStringLiteral("color: red"));
    mensagem->addWidget(aviso);
    pnlMensagemGrid->setVisible(false);
    esquerda->addWidget(pnlMensagemGrid);
    auto* peso = new QHBoxLayout;
    peso->addStretch();
    peso->addWidget(new Label(Tab_Produto, QStringLiteral("lblPeso"), QStringLiteral("Peso")));
    auto* pesoPedido = new DBEdit(Tab_Produto, QStringLiteral("DBTextPeso"), DSQ_Peso, QStringLiteral("PESO_BRUTO"));
    pesoPedido->setReadOnly(true);
    peso->addWidget(pesoPedido);
    esquerda->addLayout(peso);
    lblPesoPedido = nullptr;
    produtos->insertLayout(0, esquerda, 1);

    Panel2 = new Panel(Tab_Produto, QStringLiteral("Panel2"));
    auto* botoes = new QVBoxLayout(Panel2);
    for (SpeedButton* b : {B_Adiciona, B_Altera, B_Exclui, btnLiberarPrecoVenda, btnCortarProdutoPedido, btnListaCortesProdutos}) {
        produtos->removeWidget(b);
        b->setParent(Panel2);
        botoes->addWidget(b);
    }
    gbAdicionaItensBO = new Panel(Panel2, QStringLiteral("gbAdicionaItensBO"));
    auto* bo = new QVBoxLayout(gbAdicionaItensBO);
    bo->addWidget(B_AdicionaItens = new SpeedButton(gbAdicionaItensBO, QStringLiteral("B_AdicionaItens"), QStringLiteral("Inclui Produto do Boletim de Ocorrência")));
    bo->addWidget(b_Composicao = new SpeedButton(gbAdicionaItensBO, QStringLiteral("b_Composicao"), QStringLiteral("Inclui Produto Composição")));
    gbAdicionaItensBO->setVisible(false);
    botoes->addWidget(gbAdicionaItensBO);
    botoes->addStretch();
    produtos->insertWidget(1, Panel2);

    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    PopupMenu5 = new PopupMenu(this, QStringLiteral("PopupMenu5"));
    PopupMenu5->AddItem(QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert))->OnClick =
        [this](QObject* s) { if (B_Adiciona->OnClick) B_Adiciona->OnClick(s); };
    PopupMenu5->AddItem(QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    PopupMenu5->AddItem(QStringLiteral("Exclui2"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete))->OnClick =
        [this](QObject* s) { if (B_Exclui->OnClick) B_Exclui->OnClick(s); };
}

GridRowStyle TF_DigitacaoPedidoDetalhe::EstiloItem(const QString& rotulo, const QString& quantidade, const QString& quantidadeCorte,
                                                   const QString& unitario, const QString& precoMinimo, bool selecionada, bool marcaPrecoMinimo,
                                                   bool* abaixoDoMinimo) {
    GridRowStyle s;
    s.Text = QColor(Qt::black);
    auto numero = [](const QString& t, double& v) { return rtl::TryStrToFloat(t.trimmed(), v); };
    double q = 0, corte = 0;
    if (rotulo == QLatin1String("CANCELADO")) s.Text = QColor(Qt::red);
    else if (numero(quantidade, q) && q == 0 && numero(quantidadeCorte, corte) && corte > 0) s.Text = QColor(Qt::darkGreen);
    if (selecionada) {
        s.Text = QColor(Qt::white);
        s.Background = QColor(10, 36, 106);
    }
    if (abaixoDoMinimo) *abaixoDoMinimo = false;
    double preco = 0, minimo = 0;
    if (marcaPrecoMinimo && numero(unitario, preco) && numero(precoMinimo, minimo) && preco < minimo) {
        s.Text = QColor(Qt::red);
        if (abaixoDoMinimo) *abaixoDoMinimo = true;
    }
    return s;
}

void TF_DigitacaoPedidoDetalhe::ConfiguraUpdateItemPedido() {
    vUpdateItemPedido = itenspedido::texto(ParametroVenda("ALTERA_COMISSAO_ITEM_PEDIDO") != 0 ? Q_UpdateItemPedido_SQL : UpdQ_Item_Pedido_Modify_SQL);
    UpdQ_Item_Pedido.ModifySQL = vUpdateItemPedido;
}

void TF_DigitacaoPedidoDetalhe::ReabreItensPedido() {
    const QVariant pedido = MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value() : QVariant();
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    Q_Item_Pedido->Open();
    Q_Peso->Close();
    Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    Q_Peso->Open();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(DataSet& d) {
    auto formato = [&d](const char* f, const char* m) { d.FieldByName(QString::fromLatin1(f)).DisplayFormat = QString::fromLatin1(m); };
    formato("DESCONTO", "#,###,###,##0.00");
    formato("VALOR_UNITARIO", "###,##0.0000");
    formato("VALOR_UNITARIO_FATURAMENTO", "###,##0.0000");
    for (const char* f : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"}) formato(f, "###,##0.00");
    for (const char* f : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"}) formato(f, "###,###0.000");
    if (auto* original = d.FindField(QStringLiteral("QUANTIDADE_ORIGINAL"))) original->DisplayFormat = QStringLiteral("###,###0.000");
    formato("QUANTIDADE_ITEM", "###,##0.#");
    const bool estrangeira = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860 &&
                             velmo::RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == IndiceDolarTabela;
    formato("VALOR_TOTAL", estrangeira ? "###,###0.000" : "#,###,###,##0.00");
    formato("VALOR_TOTAL_GERAL_PEDIDO", estrangeira ? "###,##0.000" : "###,##0.00");
    for (auto& s : cxGridItens->Summaries)
        if (s.Column == QLatin1String("VALOR_TOTAL")) s.Decimals = estrangeira ? 3 : 2;
    if (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto && MainTable && MainTable->Editing() &&
        MainTable->FindField(QStringLiteral("RESTANTE_MIX_PRODUTO"))) {
        const rtl::Decimal restante = MainTable->FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsDecimal() -
                                      d.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsDecimal().roundHalfEven(0);
        MainTable->FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).SetAsDecimal(restante.sign() < 0 ? rtl::Decimal() : restante);
    }
    pnlMensagemGrid->setVisible(false);
    CalculaPrecoMinimoItens();
    Q_Item_PedidoAfterScroll(d);
}

double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double seqPedido) {
    Sql s(itenspedido::texto(Q_QuantidadeItensPedido_SQL));
    s.Bind("PEDIDO", seqPedido);
    return s.Value().toDouble();
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
    if (velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() != QLatin1String("5860") || !MainTable ||
        !F_DigitacaoPedido.Assigned())
        return;
    Sql s(itenspedido::texto(Q_IndiceDolar_SQL));
    s.Bind("NUMERO_TABELA", MainTable->FieldByName(QStringLiteral("NUMERO_TABELA")).AsString());
    // The browser's company; its list's company while the company query stands on no row.
    QVariant empresa = F_DigitacaoPedido->Q_Empresa->Active() ? F_DigitacaoPedido->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                              : QVariant();
    if (empresa.isNull()) empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    s.Bind("CODIGO_EMPRESA", empresa);
    auto& q = s.Open();
    IndiceDolarTabela = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat();
}

bool TF_DigitacaoPedidoDetalhe::PossuiPedidosDistribuidos() {
    if (!MainTable || !campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty() || MainTable->FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger() != 1)
        return false;
    return velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PEDIDO"), QStringLiteral("COUNT(*)"), QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"),
                                    QString(), MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value())
               .toInt() > 0;
}

bool TF_DigitacaoPedidoDetalhe::alterarPedido() {
    if (!MainTable) return false;
    const QString condicao = campo("CONDICAO_PEDIDO");
    if (!campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty()) return false;
    if (MainTable->FieldByName(QStringLiteral("FECHADO")).AsInteger() == 1) return false;
    if (campo("SITUACAO_PED") == QLatin1String("Faturado")) return false;
    if (MainTable->FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsInteger() == 1) return false;
    if (condicao == QLatin1String("FATURADO")) return false;
    if (condicao == QLatin1String("CANCELADO") && !PossuiPedidosDistribuidos()) return false;
    return campo("NUMERO_LACRE").isEmpty();
}

void TF_DigitacaoPedidoDetalhe::AbrePrecoTabela(double tabela, double produto, double empresa, double cliente, double condicao, double linha,
                                                double regiao, double representante, double especie, double secao, double peso,
                                                double quantidadePrevista, double item, double campanha, const QDateTime& data) {
    auto* q = Q_PPL_TABELA_PRECO;
    q->Close();
    const std::pair<const char*, QVariant> valores[] = {
        {"SEQ_TABELA_PRECO", tabela}, {"SEQ_PRODUTO", produto}, {"CODIGO_EMPRESA", empresa}, {"CODIGO_CLIENTE", cliente},
        {"SEQ_CONDICAO_PAGAMENTO", condicao}, {"SEQUENCIAL_LINHA", linha}, {"SEQUENCIAL_REGIAO_VENDA", regiao},
        {"CODIGO_REPRESENTANTE", representante}, {"SEQ_ESPECIE_COBRANCA", especie}, {"ID_SECAO_COMERCIAL", secao}, {"PESO", peso},
        {"QUANTIDADE_PREVISTA", quantidadePrevista}, {"SEQUENCIAL_ITEM_PEDIDO", item}, {"ID_CAMPANHA_FIFO", campanha}, {"DATA", data}};
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    q->Open();
}

// ---------------------------------------------------------------------------------------------
// The item dataset's events

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(DataSet&) {
    if (campo("SITUACAO_SINTEGRA") == QLatin1String("B")) {
        Recusa(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"), MsgDlgType::mtError);
    }
    if (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto &&
        MainTable->FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsFloat() <= 0) {
        Recusa(QStringLiteral("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de "
                              "Produtos) e não foi informado a Quantidade Prevista!"),
               MsgDlgType::mtError);
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(DataSet& d) {
    auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    f("SEQUENCIAL_ITEM_PEDIDO").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_ven.SQ_ITEM_PEDIDO")));
    f("SEQUENCIAL_PEDIDO").SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    f("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("U"));
    for (const char* n : {"DESCONTO", "PRODUTO_ENCOMENDA", "PRECO_CUSTO", "DESATIVAR_CONTRATO"}) f(n).SetValue(0);
    const bool manual = (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual) || pnlNotaDevolucao->isVisibleTo(this);
    f("MODO_EMBARQUE").SetAsString(manual ? QStringLiteral("B") : QStringLiteral("L"));
    f("PERMITE_CARREGAR_PRODUCAO_DIA").SetValue(velmo::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_J") ? 1 : 0);
    CarregaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(DataSet& d) {
    // The item's export lines and distribution row go in the transaction of the item's own delete,
    // so a failure leaves all of them; the totals come from reopening the items.
    old_sequencial_produto = d.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    const QVariant item = d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    Sql exportacao(itenspedido::texto(Del_ItemPedidoExportacao_SQL));
    exportacao.Bind("sequencial_item_pedido", item);
    exportacao.Exec();
    Sql distribuicao(itenspedido::texto(Del_ItemDistribuicaoRede_SQL));
    distribuicao.Bind("SEQUENCIAL_ITEM_PEDIDO", item);
    distribuicao.Exec();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(DataSet&) {
    HabilitaCondicaoPagamento();
    vExecutouAtualizacaoLimiteCredCliente = false;
    CarregaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(DataSet&) {
    if (!MainTable || !F_DigitacaoPedido.Assigned()) return;
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    const bool filho = !campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty();
    const bool lotes = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() && Q_Item_Pedido->FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() > 0;
    auto cortes = [this](bool on) {
        btnListaCortesProdutos->setEnabled(on);
        btnCortarProdutoPedido->setEnabled(on);
    };
    if (MainTable->FieldByName(QStringLiteral("FECHADO")).AsInteger() == 1 || filho) {
        B_Adiciona->setEnabled(false);
        B_Exclui->setEnabled(false);
        B_Altera->setEnabled(true);
        cortes(false);
        cxGridItens->setEnabled(false);
        return;
    }
    const QString calculo = velmo::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    if (calculo == QLatin1String("METODO_C")) return;
    const bool faturado = campo("SITUACAO_PED") == QLatin1String("Faturado");
    const bool refaturado = MainTable->FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsInteger() == 1;
    const bool bo = browser.origem == QLatin1String("BO");
    auto livre = [&] {
        if (filho) return;
        velmo::HabilitaControles(Panel2, true);
        cxGridItens->setEnabled(true);
    };
    if (velmo::RetornaConfig(QStringLiteral("FORMA_FATURAMENTO")).toString() == QLatin1String("R")) {
        if ((campo("NUMERO_LACRE").isEmpty() && browser.origem == QLatin1String("CA")) ||
            (MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE")).AsFloat() > 0 && !faturado && !refaturado)) {
            B_Adiciona->setEnabled(true);
            if (lotes) {
                B_Altera->setEnabled(true);
                B_Exclui->setEnabled(false);
                cxGridItens->setEnabled(false);
                cortes(false);
            } else {
                livre();
            }
        } else if (bo && !faturado) {
            B_Adiciona->setEnabled(false);
            B_Altera->setEnabled(true);
            B_Exclui->setEnabled(true);
            cortes(false);
            if (!filho) cxGridItens->setEnabled(true);
        } else {
            B_Altera->setEnabled(true);
            cortes(true);
        }
    } else if (campo("CONDICAO_PEDIDO") == QLatin1String("FATURADO") || (refaturado && !bo)) {
        B_Adiciona->setEnabled(false);
        B_Exclui->setEnabled(false);
        cortes(false);
        cxGridItens->setEnabled(false);
    } else if (bo) {
        B_Adiciona->setEnabled(false);
        B_Altera->setEnabled(true);
        B_Exclui->setEnabled(true);
        cortes(false);
        if (!filho) cxGridItens->setEnabled(true);
    } else if (lotes) {
        B_Altera->setEnabled(true);
        B_Exclui->setEnabled(false);
        cortes(false);
    } else {
        livre();
    }
}

// ---------------------------------------------------------------------------------------------
// Adding, changing and deleting items

void TF_DigitacaoPedidoDetalhe::TravaPartesPorItens() {
    const bool comItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
    DBEdit1->setEnabled(!comItens);
    DBEdit4->setEnabled(!comItens);
    SetColor(DBEdit1, comItens ? clMenu() : clWindow());
    SetColor(DBEdit4, comItens ? clMenu() : clWindow());
    B_Cliente->setEnabled(!comItens);
    if (comItens) {
        b_representante->setEnabled(false);
        realiza_consulta = 0;
    } else if (vFiltro_digitacao_pedido == QLatin1String("E") && vRepresentanteDigitando) {
        b_representante->setEnabled(vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G"));
    } else {
        b_representante->setEnabled(true);
    }
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(QObject*) {
    if (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto) {
        const QString prevista = edtQuantidadePrevista->text().trimmed();
        if (prevista.isEmpty() || prevista == QLatin1String("0")) {
            MessageDlg(QStringLiteral("Por favor Informe a Quantidade Prevista, não pode ser 0"), MsgDlgType::mtInformation, mbOK);
            return;
        }
    }
    Visualiza_Descontos();
    itenspedido::CliqueDesligado desligado(B_Adiciona);
    auto* tela = Form::Create<TF_DigitacaoPedidoDetalheProduto>(this);
    rtl::ScopeExit fim{[this, tela] {
        Q_Peso->Close();
        Q_Peso->Open();
        tela->Free();
        F_DigitacaoPedidoDetalheProduto.Clear();
        ReabreItensPedido();
        TravaPartesPorItens();
    }};
    if (!B_Adiciona->isEnabled()) return;
    if (MainTable->Editing()) {
        modifica_item = false;
        Grava();
        if (!MainTable->Editing()) MainTable->Edit();
    }
    Q_Item_Pedido->CancelUpdates();
    tela->NovoRegistro(Q_Item_Pedido);
}

void TF_DigitacaoPedidoDetalhe::acaoItem(SpeedButton* botao, bool alteracao,
                                         const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& acao) {
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) {
        realiza_consulta = 1;
        return;
    }
    realiza_consulta = 0;
    itenspedido::CliqueDesligado desligado(botao);
    auto* tela = Form::Create<TF_DigitacaoPedidoDetalheProduto>(this);
    rtl::ScopeExit fim{[this, tela] {
        Q_Peso->Close();
        Q_Peso->Open();
        tela->Free();
        F_DigitacaoPedidoDetalheProduto.Clear();
    }};
    if (!botao->isEnabled()) return;
    const QVariant atual = Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    if (MainTable->Editing()) {
        if (alteracao) modifica_item = true;
        // A change of an order that may no longer be altered drops the header's changes.
        if (!alteracao || alterarPedido()) Grava();
        else MainTable->Cancel();
        if (!MainTable->Editing()) MainTable->Edit();
    }
    // The header's save may have reopened the items: stay on the item that was chosen.
    if (Q_Item_Pedido->Active()) Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), atual);
    rtl::ScopeExit reabre{[this] { ReabreItensPedido(); }};
    acao(*tela);
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick(QObject*) {
    acaoItem(B_Altera, true, [this](TF_DigitacaoPedidoDetalheProduto& tela) { tela.AlteraRegistro(Q_Item_Pedido); });
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(QObject*) {
    acaoItem(B_Exclui, false, [this](TF_DigitacaoPedidoDetalheProduto& tela) { tela.ExcluiRegistro(Q_Item_Pedido, true, 0); });
}

}  // namespace orders
