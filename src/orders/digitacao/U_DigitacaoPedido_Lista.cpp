// The order browser shown as a list: filters, the search, the two-level grid with its colours,
// footer, selection and export, and the buttons that open the stock, print, load, move and
// cancel dialogs.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "frame/Rotinas.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "loads/U_AdicionaPedidoRomaneio.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedido_Lista_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido_Registro_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace lista_pedidos {

// Index i here belongs to cbSituacoes[i], filled in criaLista, so both orders must change
// together; index 3, "Em Expedição", pairs with cbEmExpedicao. The words are also compared with
// SITUACAO_PED in the search and looked up in CorSituacao, so they must match the values the query
// returns.
const char* const kSituacoes[] = {"Incompleto", "Pendente", "Expedido", "Em Expedição", "Aprovado", "Cancelado", "Faturado", "Reprovado"};
// Paired by index with cbProducao in the same way, and compared with DESCRICAO_SITUACAO_PRODUCAO.
const char* const kProducao[] = {"Planejamento", "Produzindo", "Finalizado", "Estoque"};

// Literals here contain accented letters in UTF-8; a Latin-1 conversion would break them.
QString fs(const char* s) { return QString::fromUtf8(s); }

// The names of the ticked boxes, each " 'name' ", separated by ",".
QString listaMarcados(const std::vector<CheckBox*>& caixas, const char* const* nomes, int& marcados) {
    QStringList l;
    // Reset here, so the count is right whatever the caller's variable held.
    marcados = 0;
    for (size_t i = 0; i < caixas.size(); ++i)
        if (caixas[i]->Checked()) {
            ++marcados;
            // With Pendente and Faturado ticked the result is " 'Pendente' , 'Faturado' " and
            // marcados is 2. With nothing ticked the result is empty, so callers must test the
            // count before building an IN list from it.
            l << QStringLiteral(" '%1' ").arg(fs(nomes[i]));
        }
    return l.join(u',');
}

// Accepts an optional minus, digits and one optional decimal part with a comma or a dot: "12",
// "-3,5" and "10.25" pass. "1.234,56", "5," and an empty text fail, so thousands separators are
// refused.
bool numero(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    return re.match(t).hasMatch();
}

}  // namespace lista_pedidos

using namespace lista_pedidos;

// Gives the text colour of a situation to both the filter boxes and the grid rows. An unknown
// situation yields an invalid QColor, which the grid's style callback takes as "keep the default
// colour".
QColor TF_DigitacaoPedido::CorSituacao(const QString& s) {
    if (s == QLatin1String("Incompleto")) return QColor(0xFF, 0x00, 0x00);
    if (s == QLatin1String("Pendente")) return QColor(0x1E, 0x90, 0xFF);
    if (s == QLatin1String("Aprovado")) return QColor(0x00, 0x00, 0xFF);
    // QStringLiteral is needed for this accented text: QLatin1String would read each UTF-8 byte as
    // a character of its own and the comparison would fail.
    if (s == QStringLiteral("Em Expedição")) return QColor(0x00, 0xFF, 0x80);
    if (s == QLatin1String("Expedido")) return QColor(0x00, 0x80, 0x00);
    if (s == QLatin1String("Faturado")) return QColor(0x80, 0x80, 0x80);
    if (s == QLatin1String("Cancelado")) return QColor(0x8C, 0x00, 0x8C);
    if (s == QLatin1String("Reprovado")) return QColor(0xFF, 0x6F, 0x28);
    return {};
}

// Builds the list page once and wires its handlers. MainTable, DS_MainTable, PopupMenu1, the
// toolbar buttons, lblEqpVenda and lbRegiaoVenda are used here without being created, so they must
// exist before this runs. Settings that depend on the user or the company are left to FormShow.
void TF_DigitacaoPedido::criaLista() {
    Q_ItemPedido = new Query(this);
    Q_ItemPedido->setObjectName(QStringLiteral("Q_ItemPedido"));
    Q_ItemPedido->SetSql(fs(Q_ItemPedido_SQL));
    Q_ItemPedido->CachedUpdates = true;
    DS_ItemPedido = new DataSource(this, QStringLiteral("DS_ItemPedido"), Q_ItemPedido);
    // A copy of the item query's text, kept so that MainTableAfterOpenLista can put it back each
    // time the list opens with rows.
    SqlItemPedido = Q_ItemPedido->SqlText();
    MainTable->AfterOpen = [this](DataSet& d) { MainTableAfterOpenLista(d); };
    MainTable->AfterScroll = [this](DataSet& d) { MainTableAfterScrollLista(d); };

    auto* corpo = new QWidget(Panel_Client);
    Panel::SetAlign(corpo, Align::Client);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);

    // ---- the filter panel ----
    pnFiltro = new Panel(corpo, QStringLiteral("pnFiltro"));
    auto* f = new QGridLayout(pnFiltro);
    f->setContentsMargins(2, 2, 2, 2);
    auto rotulo = [this](const char* nome, const char* texto) { return new Label(pnFiltro, fs(nome), fs(texto)); };
    ComboEmpresa = new ComboBox(pnFiltro, QStringLiteral("ComboEmpresa"));
    ComboEmpresa->setMinimumWidth(260);
    ComboEmpresa->OnCloseUp = [this](QObject* s) { ComboEmpresaCloseUp(s); };
    lblPeriodo = rotulo("lblPeriodo", "Período");
    ComboPeriodo = new ComboBox(pnFiltro, QStringLiteral("ComboPeriodo"));
    // The item's position is what counts: B_LocalizaClick hands the index to
    // Rotinas::DatasDoPeriodo, and ComboPeriodoCloseUp compares it with PeriodoPersonalizado.
    // Reordering or inserting entries changes the dates that are searched.
    ComboPeriodo->SetItems({QStringLiteral("Hoje"), QStringLiteral("Ontem"), QStringLiteral("Esta Semana"), QStringLiteral("Semana Passada"),
                            QStringLiteral("Este Mês"), QStringLiteral("Mês Passado"), QStringLiteral("Periodo Personalizado")});
    ComboPeriodo->SetItemIndex(0);
    ComboPeriodo->OnCloseUp = [this](QObject* s) { ComboPeriodoCloseUp(s); };
    lblData = rotulo("lblData", "até");
    DataInicial = new DateEdit(pnFiltro, QStringLiteral("Data"));
    DataFinal = new DateEdit(pnFiltro, QStringLiteral("DataFinal"));
    // The first period is preselected, so the date fields start hidden; ComboPeriodoCloseUp shows
    // them for the custom period.
    for (QWidget* w : std::initializer_list<QWidget*>{lblData, DataInicial, DataFinal}) w->setVisible(false);
    ComboTipoData = new ComboBox(pnFiltro, QStringLiteral("ComboTipoData"));
    ComboTipoData->SetItems({QStringLiteral("Emitidos"), QStringLiteral("Faturados")});
    ComboTipoData->SetItemIndex(0);
    ComboCampo = new ComboBox(pnFiltro, QStringLiteral("ComboCampo"));
    // The positions must agree with the field constants (NumeroPedido, Romaneio, Cliente and so
    // on) and with the marcadores table in B_LocalizaClick, which is indexed by the same number.
    ComboCampo->SetItems({QStringLiteral("Número Pedido"), QStringLiteral("Categoria"), QStringLiteral("Romaneio"), QStringLiteral("Cliente"),
                          QStringLiteral("CNPJ/CPF Cliente"), QStringLiteral("Equipe de Venda"), QStringLiteral("Região de Venda")});
    ComboCampo->SetItemIndex(NumeroPedido);
    ComboCampo->OnCloseUp = [this](QObject* s) { ComboCampoCloseUp(s); };
    ComboOperador = new ComboBox(pnFiltro, QStringLiteral("ComboOperador"));
    // Positions 0 to 2 are text patterns and 3 to 8 are comparisons. B_LocalizaClick separates the
    // two groups with operador > 2, and 3, "=", is the default set here and in ComboCampoCloseUp.
    ComboOperador->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                             QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
    ComboOperador->SetItemIndex(3);
    Word_Search = new Edit(pnFiltro, QStringLiteral("Word_Search"));
    Word_Search->SetCharCase(CharCase::Upper);
    Word_Search->setMinimumWidth(160);
    Word_Search->OnChange = [this](QObject* s) { Word_SearchChange(s); };
    Word_Search->OnEnter = [this](QObject* s) { Word_SearchEnter(s); };
    Word_Search->OnExit = [this](QObject* s) { Word_SearchExit(s); };
    Word_Search->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { Word_SearchKeyDown(s, k); };
    // Makes a hidden strip with a "..." button and the label that shows the name found. The button
    // is returned through the reference, so the member is set before its OnClick is assigned
    // below. The label must exist before the call, which is why lblCliente is created just above
    // the first one.
    auto painelPesquisa = [this](const char* nome, SpeedButton*& botao, const char* nomeBotao, Label* rotuloDele) {
        auto* p = new Panel(pnFiltro, fs(nome));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        botao = new SpeedButton(p, fs(nomeBotao), QStringLiteral("..."));
        rotuloDele->setParent(p);
        // Qt hides a widget when its parent changes, so the label has to be shown again
        // explicitly.
        rotuloDele->setVisible(true);
        h->addWidget(botao);
        h->addWidget(rotuloDele, 1);
        p->setVisible(false);
        return p;
    };
    lblCliente = new Label(pnFiltro, QStringLiteral("lblCliente"));
    pnPesquisaCliente = painelPesquisa("pnPesquisaCliente", btnPesquisaCliente, "btnPesquisaCliente", lblCliente);
    pnPesquisaEquipe = painelPesquisa("pnPesquisaEquipe", btnPesqEquipeVendas, "btnPesqEquipeVendas", lblEqpVenda);
    pnPesquisaRegiao = painelPesquisa("pnPesquisaRegiao", btnPesqRegiaoVenda, "btnPesqRegiaoVenda", lbRegiaoVenda);
    btnPesquisaCliente->OnClick = [this](QObject* s) { btnPesquisaClienteClick(s); };
    btnPesqEquipeVendas->OnClick = [this](QObject* s) { btnPesqEquipeVendasClick(s); };
    btnPesqRegiaoVenda->OnClick = [this](QObject* s) { btnPesqRegiaoVendaClick(s); };
    pnAguardandoLiberacao = new Panel(pnFiltro, QStringLiteral("pnAguardandoLiberacao"));
    auto* hl = new QHBoxLayout(pnAguardandoLiberacao);
    hl->setContentsMargins(0, 0, 0, 0);
    cb_somente_aguardando_liberacao = new CheckBox(pnAguardandoLiberacao, QStringLiteral("cb_somente_aguardando_liberacao"),
                                                   QStringLiteral("Somente Pedidos aguardando li&beração de preço"));
    // A click searches again at once, so FormShow blocks the box's signals while it clears the
    // tick.
    cb_somente_aguardando_liberacao->OnClick = [this](QObject*) { B_Localiza->Click(); };
    hl->addWidget(cb_somente_aguardando_liberacao);
    pnAguardandoLiberacao->setVisible(false);

    f->addWidget(rotulo("lblEmpresa", "Empresa"), 0, 0);
    f->addWidget(ComboEmpresa, 0, 1, 1, 3);
    f->addWidget(lblPeriodo, 0, 4);
    f->addWidget(ComboPeriodo, 0, 5);
    f->addWidget(ComboTipoData, 0, 6);
    f->addWidget(DataInicial, 0, 7);
    f->addWidget(lblData, 0, 8);
    f->addWidget(DataFinal, 0, 9);
    f->addWidget(rotulo("lblCampo", "Pesquisar por"), 1, 0);
    f->addWidget(ComboCampo, 1, 1);
    f->addWidget(ComboOperador, 1, 2);
    f->addWidget(Word_Search, 1, 3);
    // The three strips share one cell of the layout. They do not overlap on screen because
    // ComboCampoCloseUp shows at most the one belonging to the chosen field.
    f->addWidget(pnPesquisaCliente, 1, 4, 1, 3);
    f->addWidget(pnPesquisaEquipe, 1, 4, 1, 3);
    f->addWidget(pnPesquisaRegiao, 1, 4, 1, 3);
    f->addWidget(pnAguardandoLiberacao, 1, 7, 1, 3);
    // Columns 0 to 9 hold the filters; the empty column 10 takes the spare width so that they stay
    // together on the left.
    f->setColumnStretch(10, 1);

    // ---- the situation and production groups ----
    auto* grupos = new QHBoxLayout;
    gbSituacoes = new GroupBox(corpo, QStringLiteral("gbSituacoes"));
    gbSituacoes->SetCaption(QStringLiteral("Situações"));
    auto* gs = new QGridLayout(gbSituacoes);
    gs->setContentsMargins(4, 2, 4, 2);
    // linha and coluna give the place on the screen, which is independent of the array position.
    // That lets the arrays keep the order of kSituacoes and kProducao while the boxes are laid out
    // differently.
    struct Caixa {
        const char *nome, *texto;
        int linha, coluna;
    };
    // In the search's order; the captions and places as the screen shows them.
    const Caixa situacoes[] = {{"cbIncompletos", " Incompletos", 0, 0}, {"cbPendentes", " Pendentes", 0, 1},
                               {"cbExpedidos", " Expedidos", 1, 3},     {"cbEmExpedicao", " Em Expedição", 0, 3},
                               {"cbAprovados", " Aprovados", 0, 2},     {"cbCancelados", " Cancelados", 1, 1},
                               {"cbFaturados", " Faturados", 1, 0},     {"cbReprovados", " Reprovados", 1, 2}};
    for (const Caixa& c : situacoes) {
        auto* cb = new CheckBox(gbSituacoes, fs(c.nome), fs(c.texto));
        // The tick is set before the handler is attached. cbSituacaoClick uses cbTodasSituacoes,
        // which does not exist until after this loop.
        cb->setChecked(true);
        cb->OnClick = [this](QObject* s) { cbSituacaoClick(s); };
        gs->addWidget(cb, c.linha, c.coluna);
        cbSituacoes.push_back(cb);
    }
    // Colours the captions like the grid rows, so the filter boxes also serve as a legend; the
    // shared index picks the right name.
    for (size_t i = 0; i < cbSituacoes.size(); ++i) SetFontColor(cbSituacoes[i], CorSituacao(fs(kSituacoes[i])));
    cbTodasSituacoes = new CheckBox(gbSituacoes, QStringLiteral("cbTodasSituacoes"), QStringLiteral(" &Todas Situações "));
    cbTodasSituacoes->setChecked(true);
    cbTodasSituacoes->OnClick = [this](QObject* s) { cbTodasSituacoesClick(s); };
    gs->addWidget(cbTodasSituacoes, 0, 4, 2, 1);
    gbProducao = new GroupBox(corpo, QStringLiteral("gbProducao"));
    gbProducao->SetCaption(QStringLiteral("Produção"));
    auto* gp = new QGridLayout(gbProducao);
    gp->setContentsMargins(4, 2, 4, 2);
    const Caixa producao[] = {{"cbPlanejamento", "Planejamento", 0, 0}, {"cbProduzindo", "Produzindo", 0, 1},
                              {"cbFinalizado", " Finalizado", 1, 0},    {"cbEstoque", " Estoque", 1, 1}};
    for (const Caixa& c : producao) {
        auto* cb = new CheckBox(gbProducao, fs(c.nome), fs(c.texto));
        cb->setChecked(true);
        cb->OnClick = [this](QObject* s) { cbProducaoClick(s); };
        gp->addWidget(cb, c.linha, c.coluna);
        cbProducao.push_back(cb);
    }
    cbProducaoEncomenda = new CheckBox(gbProducao, QStringLiteral("cbProducaoEncomenda"), QStringLiteral("&Produção sob Encomenda"));
    cbProducaoEncomenda->setChecked(true);
    cbProducaoEncomenda->OnClick = [this](QObject* s) { cbProducaoEncomendaClick(s); };
    gp->addWidget(cbProducaoEncomenda, 0, 2, 2, 1);
    // Hidden until FormShow finds that production to order is in use. B_LocalizaClick tests this
    // same state before it applies the production filter.
    gbProducao->setVisible(false);
    cxButton1 = new Button(corpo, QStringLiteral("cxButton1"), QStringLiteral("Salvar Filtros"));
    cxButton1->setVisible(false);
    cxButton1->OnClick = [this](QObject* s) { cxButton1Click(s); };
    grupos->addWidget(gbSituacoes);
    grupos->addWidget(gbProducao);
    grupos->addStretch();

    // ---- the grid ----
    grd_Pedido = new platform::ui::Grid(corpo, QStringLiteral("grd_Pedido"), DS_MainTable);
    // A second name for the same grid, not another object.
    cxGridBandTV = grd_Pedido;
    grd_Pedido->AlternateBackground = QColor(0xF0, 0xF0, 0xF0);
    // AddBand returns the band's index, which the columns below refer to through .Band. The left
    // and right bands are fixed, so company, number, situation and the print tick remain in view
    // while the others scroll.
    const int fixa = grd_Pedido->AddBand({.Fixed = GridBand::Left});
    const int bPedido = grd_Pedido->AddBand({.Caption = QStringLiteral("Pedido")});
    const int bCondicoes = grd_Pedido->AddBand({.Caption = QStringLiteral("Condições Comerciais")});
    const int bCliente = grd_Pedido->AddBand({.Caption = QStringLiteral("Cliente")});
    const int bFaturamento = grd_Pedido->AddBand({.Caption = QStringLiteral("Faturamento")});
    const int bCriacao = grd_Pedido->AddBand({.Caption = QStringLiteral("Criação")});
    const int bAlteracao = grd_Pedido->AddBand({.Caption = QStringLiteral("Alteração")});
    const int bCancelamento = grd_Pedido->AddBand({.Caption = QStringLiteral("Cancelamento")});
    const int direita = grd_Pedido->AddBand({.Fixed = GridBand::Right});
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    // Columns with a .Name are addressed by it, as FormShow does to change a caption or the
    // visibility. Those without one are addressed by field name, as the "PESO" summary does.
    // Renaming either means changing those uses too.
    AddColumns(grd_Pedido, {
        {.Name = "view_PedidoCODIGO_EMPRESA", .Caption = "Emp.", .FieldName = "CODIGO_EMPRESA", .Width = 40, .Band = fixa},
        {.Name = "view_PedidoNUMERO_PEDIDO", .Caption = "Nº Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 80, .Band = fixa},
        {.Name = "view_PedidoSITUACAO_PED", .Caption = "Situação", .FieldName = "SITUACAO_PED", .Width = 90, .Band = fixa},
        {.Name = "view_PedidoENCOMENDA", .Caption = "Encomenda", .FieldName = "DESCRICAO_SITUACAO_PRODUCAO", .Width = 90, .Visible = false, .Band = fixa},
        {.Caption = "Categoria", .FieldName = "SEQUENCIAL_CATEGORIA_PEDIDO", .Width = 70, .Band = bPedido},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70, .Band = bPedido},
        {.Caption = "Data Entrega", .FieldName = "DATA_ENTREGA", .Width = 80, .Band = bPedido},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60, .Band = bPedido},
        {.Name = "view_PedidoNOME_CLIENTE", .Caption = "Nome", .FieldName = "NOME_CLIENTE", .Width = 200, .Band = bPedido},
        {.Caption = "Peso Total", .FieldName = "PESO", .Width = 90, .Alignment = dir, .Band = bPedido},
        {.Caption = "Desconto", .FieldName = "TOTAL_DESCONTOS", .Width = 70, .Alignment = dir, .Band = bPedido},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL_GRID", .Width = 90, .Alignment = dir, .Band = bPedido},
        {.Caption = "Agente Vendas", .FieldName = "CODIGO_REPRESENTANTE", .Width = 70, .Band = bCondicoes},
        {.Name = "view_PedidoNOME_REPRESENTANTE", .Caption = "Nome", .FieldName = "NOME_FANTASIA_REPRESENTANTE", .Width = 150, .Band = bCondicoes},
        {.Caption = "Tabela de Preço", .FieldName = "DESCRICAO_TABELA_PRECO", .Width = 140, .Band = bCondicoes},
        {.Caption = "Condição Pagamento", .FieldName = "DESCRICAO_CONDICAO_PAGAMENTO", .Width = 140, .Band = bCondicoes},
        {.Caption = "Espécie Cobrança", .FieldName = "DESCRICAO_ESPECIE_COBRANCA", .Width = 140, .Band = bCondicoes},
        {.Caption = "Tipo Pessoa", .FieldName = "TIPO_PESSOA", .Width = 70, .Band = bCliente},
        {.Caption = "CNPJ/CPF", .FieldName = "CGC_CLIENTE", .Width = 120, .Band = bCliente},
        {.Caption = "CEP", .FieldName = "CLIENTE_CEP", .Width = 70, .Band = bCliente},
        {.Caption = "Cidade", .FieldName = "CLIENTE_CIDADE", .Width = 120, .Band = bCliente},
        {.Caption = "UF", .FieldName = "CLIENTE_UF", .Width = 30, .Band = bCliente},
        {.Caption = "Região de Venda", .FieldName = "REGIAO_VENDA", .Width = 120, .Band = bCliente},
        {.Caption = "Modelo", .FieldName = "MODELO_NF", .Width = 50, .Band = bFaturamento},
        {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 50, .Band = bFaturamento},
        {.Caption = "Nota Fiscal", .FieldName = "NR_NF", .Width = 70, .Band = bFaturamento},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40, .Band = bFaturamento},
        {.Name = "view_PedidoDATA_FATURAMENTO", .Caption = "Data", .FieldName = "DATA_FATURAMENTO", .Width = 80, .Band = bFaturamento},
        {.Name = "view_PedidoSITUACAO_NF", .Caption = "Situação", .FieldName = "SITUACAO_NF", .Width = 80, .Band = bFaturamento},
        {.Name = "view_PedidoUSUARIO_CRIACAO", .Caption = "Usuário", .FieldName = "USUARIO_CRIACAO", .Width = 80, .Band = bCriacao},
        {.Name = "view_PedidoDATA_CRIACAO", .Caption = "Data", .FieldName = "DATA_CRIACAO_TRATADA", .Width = 110, .Band = bCriacao},
        {.Name = "view_PedidoUSUARIO_ALTERACAO", .Caption = "Usuário", .FieldName = "USUARIO_ALTERACAO", .Width = 80, .Band = bAlteracao},
        {.Name = "view_PedidoDATA_ALTERACAO", .Caption = "Data", .FieldName = "DATA_ALTERACAO", .Width = 110, .Band = bAlteracao},
        {.Name = "view_PedidoUSUARIO_CANCELAMENTO", .Caption = "Usuário", .FieldName = "USUARIO_CANCELAMENTO", .Width = 80, .Band = bCancelamento},
        {.Name = "view_PedidoDATA_CANCELAMENTO", .Caption = "Data", .FieldName = "DATA_CANCELAMENTO", .Width = 110, .Band = bCancelamento},
        {.Name = "view_PedidoSELECIONA", .Caption = "Imprime", .FieldName = "SELECIONA", .Width = 55, .CheckBox = true, .Band = direita},
    });
    // The fields the screen's rules read of a row; the user cannot show them.
    AddHiddenColumns(grd_Pedido, {"SEQUENCIAL_PEDIDO", "QUANTIA_ITENS", "TOTAL_PEDIDO", "QTD_PEDIDOS"});
    // The OncePer key handles the repeated rows: an order with weight 100 listed for two notes
    // adds 100 to the footer, not 200.
    grd_Pedido->ShowFooter = true;
    // An order listed once per note counts once.
    grd_Pedido->Summaries = {
        {.Column = QStringLiteral("view_PedidoNUMERO_PEDIDO"), .Decimals = 0, .Suffix = QStringLiteral(" Pedidos"),
         .Field = QStringLiteral("QTD_PEDIDOS")},
        {.Column = QStringLiteral("PESO"), .Decimals = 3, .OncePer = QStringLiteral("SEQUENCIAL_PEDIDO")},
        {.Column = QStringLiteral("TOTAL_DESCONTOS"), .Decimals = 2, .OncePer = QStringLiteral("SEQUENCIAL_PEDIDO")},
        {.Column = QStringLiteral("VALOR_TOTAL_GRID"), .Decimals = 2, .OncePer = QStringLiteral("SEQUENCIAL_PEDIDO")},
    };
    grd_Pedido->OnCellStyle = [](platform::ui::Grid& g, const GridCell& c) {
        GridCellStyle st;
        // Selected cells return early with white on dark blue; the situation colours would be hard
        // to read on that background.
        if (c.Selected) {
            st.Text = QColor(Qt::white);
            st.Background = QColor(0x0A, 0x24, 0x6A);
            return st;
        }
        // The colour comes from the record's SITUACAO_PED and not from the cell being drawn, so
        // the whole row takes the colour of its situation.
        const QColor cor = CorSituacao(g.Value(c.Record, QStringLiteral("SITUACAO_PED")).toString());
        if (cor.isValid()) st.Text = cor;
        return st;
    };
    grd_Pedido->OnFocusedRecordChanged = [this](QObject*) { focoPedidoMudou(); };
    // Goes through the button's enabled state, so a double click cannot open an order for which
    // focoPedidoMudou has disabled editing.
    grd_Pedido->OnDblClick = [this](QObject*) {
        if (B_Altera->isEnabled()) B_Altera->Click();
    };
    // A tick of "Imprime" is a selection post: the header checks do not run for it.
    grd_Pedido->OnValidate = [this](platform::ui::Grid&, const GridCell&, QVariant&, QString&) { vSelecao = true; };
    // Items hang under their order by SEQUENCIAL_PEDIDO, the key on both levels. HasDetails reads
    // QUANTIA_ITENS from the order row, so the grid can tell whether an order has items without
    // looking at the item query. That column and the key must therefore stay among the hidden
    // columns above.
    grd_Pedido->SetDetail({
        .DataSet = Q_ItemPedido,
        .MasterKey = QStringLiteral("SEQUENCIAL_PEDIDO"),
        .DetailKey = QStringLiteral("SEQUENCIAL_PEDIDO"),
        .Columns = {{.Name = QStringLiteral("view_ItemPedidoCODIGO_PRODUTO"), .Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                    {.Name = QStringLiteral("view_ItemPedidoNOME"), .Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("NOME"), .Width = 240},
                    {.Name = QStringLiteral("view_ItemPedidoQUANTIDADE"), .Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 80, .Alignment = dir},
                    {.Name = QStringLiteral("view_ItemPedidoPESO_LIQUIDO"), .Caption = QStringLiteral("Peso"), .FieldName = QStringLiteral("PESO_LIQUIDO"), .Width = 80, .Alignment = dir},
                    {.Name = QStringLiteral("view_ItemPedidoTIPO_UNIDADE"), .Caption = QStringLiteral("Und."), .FieldName = QStringLiteral("TIPO_UNIDADE"), .Width = 45},
                    {.Name = QStringLiteral("view_ItemPedidoVALOR_UNITARIO"), .Caption = QStringLiteral("Unitário"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 80, .Alignment = dir},
                    {.Name = QStringLiteral("view_ItemPedidoVALOR_TOTAL"), .Caption = QStringLiteral("Total"), .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 90, .Alignment = dir},
                    {.Name = QStringLiteral("view_ItemPedidoQUANTIDADE_ORIGINAL"), .Caption = QStringLiteral("Qtde Original"), .FieldName = QStringLiteral("QUANTIDADE_ORIGINAL"), .Width = 90, .Alignment = dir}},
        .Summaries = {{.Column = QStringLiteral("view_ItemPedidoVALOR_TOTAL"), .Decimals = 2},
                      {.Column = QStringLiteral("view_ItemPedidoQUANTIDADE"), .Decimals = 3},
                      {.Column = QStringLiteral("view_ItemPedidoPESO_LIQUIDO"), .Decimals = 3},
                      {.Column = QStringLiteral("view_ItemPedidoQUANTIDADE_ORIGINAL"), .Decimals = 3}},
        .HasDetails = [](platform::ui::Grid& g, int r) { return g.Value(r, QStringLiteral("QUANTIA_ITENS")).toInt() > 0; },
    });
    // Formats are put on the fields after each opening: three decimals for quantities and weight,
    // two for money.
    Q_ItemPedido->AfterOpen = [](DataSet& d) {
        for (const char* c : {"QUANTIDADE", "PESO_LIQUIDO", "QUANTIDADE_ORIGINAL"}) d.FieldByName(fs(c)).DisplayFormat = QStringLiteral(",0.000");
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"}) d.FieldByName(fs(c)).DisplayFormat = QStringLiteral(",0.00");
    };

    // ---- the bottom bar ----
    pnBotoes = new Panel(corpo, QStringLiteral("pnBotoes"));
    auto* hb = new QHBoxLayout(pnBotoes);
    hb->setContentsMargins(0, 0, 0, 0);
    // The action is copied into the button's handler, so it outlives this method. Actions that
    // capture this read members at click time, which is why the export action can name
    // btnExportarExcel before that member has been assigned.
    auto botao = [this, hb](const char* nome, const char* texto, std::function<void()> acao) {
        auto* b = new Button(pnBotoes, fs(nome), fs(texto));
        b->OnClick = [acao](QObject*) { acao(); };
        hb->addWidget(b);
        return b;
    };
    btnSelecionarTodos = botao("btnSelecionarTodos", "Selecionar Todos", [this] { MarcaPedidos(1); });
    btnDesmarcarTodos = botao("btnDesmarcarTodos", "Desmarcar Todos", [this] { MarcaPedidos(0); });
    btnInverterSelecao = botao("btnInverterSelecao", "Inverter Seleção", [this] { InvertePedidos(); });
    btnExportarExcel = botao("btnExportarExcel", "Exportar para Excel", [this] { ExportarExcelClick(btnExportarExcel); });
    btnExpandir = botao("btnExpandir", "Expandir Ítens", [this] { grd_Pedido->ExpandAll(true); });
    btnRetrair = botao("btnRetrair", "Retrair Ítens", [this] { grd_Pedido->ExpandAll(false); });
    hb->addStretch();

    v->addWidget(pnFiltro);
    v->addLayout(grupos);
    v->addWidget(grd_Pedido, 1);
    v->addWidget(pnBotoes);

    Localiza1 = PopupMenu1->AddItem(QStringLiteral("Localiza1"), QStringLiteral("Localiza"));
    // The menu entry clicks the button instead of calling the handler, so both ways of searching
    // follow the same path.
    Localiza1->OnClick = [this](QObject*) { B_Localiza->Click(); };
    Estoque1 = PopupMenu1->AddItem(QStringLiteral("Estoque1"), QStringLiteral("Estoque"));
    Estoque1->OnClick = [this](QObject* s) { B_Pesquisa_PrincipalClick(s); };
    B_Pesquisa_Principal->OnClick = [this](QObject* s) { B_Pesquisa_PrincipalClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_Carregamento->OnClick = [this](QObject* s) { B_CarregamentoClick(s); };
    B_MoverPedido->OnClick = [this](QObject* s) { B_MoverPedidoClick(s); };
    ToolBar1->PlaceInOrder();
    resize(1280, 720);
}

// The dataset's own record numbers of the rows the grid shows, in its order.

// ---- show ---------------------------------------------------------------------------------

void TF_DigitacaoPedido::FormShow(QObject* sender) {
    // Takes the current item query text as the copy to restore later, replacing the one kept by
    // criaLista.
    SqlItemPedido = Q_ItemPedido->SqlText();
    origem = QStringLiteral("CA");
    // Today is the server's date, so a workstation with a wrong clock still opens on the right
    // day. The date fields are filled before the base class's FormShow, so whatever that runs
    // already finds them set.
    const QDate hoje = velmo::RetornaDataServidor().date();
    DataInicial->SetDate(hoje);
    DataFinal->SetDate(hoje);
    TF_EntryGrid5::FormShow(sender);
    ToolBar1->PlaceInOrder();
    Log.clear();
    ComboEmpresa->blockSignals(true);
    {
        QStringList nomes;
        int atual = 0;
        // Read before the loop below starts moving Q_Empresa.
        const double empresa = empresaAtual();
        for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) {
            // The names are added in row order, so a combo index is the company's record number
            // minus one. If the current company is the third row, atual is 2. If no row matches,
            // atual stays 0 and the first company is chosen.
            if (Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() == empresa) atual = int(nomes.size());
            nomes << Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        }
        ComboEmpresa->SetItems(nomes);
        ComboEmpresa->SetItemIndex(atual);
        // The loop leaves the query past its last row, so it must be put back on the chosen
        // company; record numbers start at 1, hence index 2 goes to record 3.
        if (!Q_Empresa->IsEmpty()) Q_Empresa->SetRecNo(atual + 1);
    }
    ComboEmpresa->blockSignals(false);
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaAtual());
    Sql cfg(fs(Q_ConfigPedido_SQL));
    auto& c = cfg.Open();
    // Without a configuration row the two members keep the values they had.
    if (!c.IsEmpty()) {
        v_controla_numeracao_pedido = c.Fields(0).AsInteger();
        vCalculoFaturamento = c.Fields(1).AsString();
    }
    // Closed and opened again so that the permission read below is fresh at each showing.
    Q_Funcionario->Close();
    Q_Funcionario->Open();
    // Without the block, clearing the tick could run the box's OnClick, which starts a search in
    // the middle of the show.
    cb_somente_aguardando_liberacao->blockSignals(true);
    cb_somente_aguardando_liberacao->setChecked(false);
    cb_somente_aguardando_liberacao->blockSignals(false);
    // The filter for orders awaiting price release is offered if the employee row exists and has
    // PERMITE_LIBERAR_PRECO_VENDA = 1.
    pnAguardandoLiberacao->setVisible(!Q_Funcionario->IsEmpty() &&
                                      Q_Funcionario->FieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA")).AsInteger() == 1);
    ChamadaTelaDetalhe = false;
    // The EAbort handler comes first so that a deliberate abort still reaches the caller instead
    // of being treated like a preference that could not be loaded.
    try {
        velmo::CarregaPreferenciaUsuario(objectName(), gbSituacoes);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The saved ticks are a convenience: the designed ones stay.
    }
    // The production column and the production filter group appear together, depending on
    // utilizaProducaoEncomenda being 1.
    const bool encomenda = utilizaProducaoEncomenda == 1;
    grd_Pedido->SetColumnVisible(grd_Pedido->ColumnIndex(QStringLiteral("view_PedidoENCOMENDA")), encomenda);
    gbProducao->setVisible(encomenda);
    // TIPO_NOME_CLIENTE "R" means the registered name is shown, and another value the trade name.
    // Word_SearchExit and btnPesquisaClienteClick test the same flag, so caption, label and lookup
    // agree on which name is used.
    const int nome = grd_Pedido->ColumnIndex(QStringLiteral("view_PedidoNOME_CLIENTE"));
    if (!Q_Empresa->IsEmpty())
        grd_Pedido->SetColumnCaption(nome, Q_Empresa->FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString() == QLatin1String("R")
                                               ? QStringLiteral("Razão Social")
                                               : QStringLiteral("Nome Fantasia"));
}

// ---- search -------------------------------------------------------------------------------

bool TF_DigitacaoPedido::pesquisaPorChave() const {
    // True for a search by order number or load with a text typed in. Such a search ignores the
    // period and the situations: B_LocalizaClick leaves those filters out and
    // HabilitaFiltrosPeriodo greys their controls. With "Número Pedido" chosen and an empty box it
    // is false, and the period applies.
    return (ComboCampo->ItemIndex() == NumeroPedido || ComboCampo->ItemIndex() == Romaneio) && !Word_Search->text().trimmed().isEmpty();
}

void TF_DigitacaoPedido::B_LocalizaClick(QObject* sender) {
    TF_EntryGrid5::B_LocalizaClick(sender);
    MainTable->Close();
    // Starts from the original text each time: the previous search has already consumed the
    // markers and left its own conditions in their place.
    MainTable->SetSql(MainTableOriginal);
    const int campo = ComboCampo->ItemIndex();
    const int operador = ComboOperador->ItemIndex();
    QString texto = Word_Search->text().trimmed();
    // A team is searched by digits alone: "12-A" becomes "12". If no digit is left the text is
    // empty, and the search runs as if nothing had been typed.
    if (campo == EquipeVenda) texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    QVariant valor;
    if (!texto.isEmpty()) {
        static const char* const marcadores[] = {"/*FILTRO_PEDIDO*/", "/*FILTRO*/", "/*FILTRO_ROMANEIO*/", "/*FILTRO*/",
                                                 "/*FILTRO*/",        "/*FILTRO*/", "/*FILTRO*/"};
        // Comparison operators work on numbers, except for the CNPJ/CPF, which is compared as
        // text. So "=" with "AB" on a client gets the warning, while "Contendo" with "AB" does
        // not.
        const bool comparaNumero = operador > 2 && campo != CnpjCliente;
        if (comparaNumero && !numero(texto)) {
            Recusa(QStringLiteral("Informe um número para pesquisar por \"%1\".").arg(ComboCampo->Text()), MsgDlgType::mtWarning);
        }
        // For the text "12", operators 0, 1 and 2 give "%12%", "12%" and "%12". For a numeric
        // comparison the decimal comma becomes a dot, so "3,5" is passed as "3.5".
        switch (operador) {
        case 0: valor = QStringLiteral("%") + texto + QStringLiteral("%"); break;
        case 1: valor = texto + QStringLiteral("%"); break;
        case 2: valor = QStringLiteral("%") + texto; break;
        default: valor = comparaNumero ? QVariant(QString(texto).replace(u',', u'.')) : QVariant(texto); break;
        }
        velmo::SubstituiTextoSQL(*MainTable, fs(marcadores[campo]), CondicaoPesquisa(campo, operador));
    }
    // Searches by key skip this block, so an order is found whatever its date or situation.
    if (!pesquisaPorChave()) {
        velmo::SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_DATA*/"), fs(kFiltroDataPedidos));
        QDate ini, fim;
        const QDate hoje = velmo::RetornaDataServidor().date();
        // A false result means that the period has no dates of its own, and the two date fields
        // supply them.
        if (!Rotinas::DatasDoPeriodo(ComboPeriodo->ItemIndex(), hoje, ini, fim)) {
            ini = DataInicial->Date();
            fim = DataFinal->Date();
        }
        DigitacaoPedido::data = ini;
        dataFinal = fim;
        // These parameters are set in the same branch that inserts kFiltroDataPedidos. Both dates
        // are passed at midnight, so the value itself does not carry the end of the last day.
        MainTable->ParamByName(QStringLiteral("TIPO_DATA")).setValue(ComboTipoData->ItemIndex());
        MainTable->ParamByName(QStringLiteral("DATA")).setValue(QDateTime(ini, QTime(0, 0)));
        MainTable->ParamByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(fim, QTime(0, 0)));
        int marcados = 0;
        const QString lista = listaMarcados(cbSituacoes, kSituacoes, marcados);
        // The filter is added for 1 to 7 ticks out of 8. With all ticked it would exclude nothing,
        // and with none the IN list would be empty and the SQL invalid, so in both cases no
        // situation filter is applied. The 7 must follow the number of boxes.
        if (marcados >= 1 && marcados <= 7)
            velmo::SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_SITUACAO*/"),
                                     QStringLiteral(" AND (SITUACAO_PED IN ( ") + lista + QStringLiteral(" ) ) "));
    }
    // Not tied to the kind of search, so it also narrows a search by number. isHidden is used
    // because it reports whether the group itself was hidden; isVisible would also be false while
    // a parent is not on screen.
    if (cbProducaoEncomenda->Checked() && !gbProducao->isHidden()) {
        int marcados = 0;
        const QString lista = listaMarcados(cbProducao, kProducao, marcados);
        // The same rule for four boxes: 1 to 3 ticks filter, none or all four do not.
        if (marcados >= 1 && marcados <= 3)
            velmo::SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_PRODUCAO_ENCOMENDA*/"),
                                     QStringLiteral(" AND (DESCRICAO_SITUACAO_PRODUCAO IN ( ") + lista + QStringLiteral(" ) ) "));
    }
    // VALOR_PESQUISA belongs to the condition inserted above for a non-empty text, so it is bound
    // under the same test.
    if (!texto.isEmpty()) MainTable->ParamByName(QStringLiteral("VALOR_PESQUISA")).setValue(valor);
    // HabilitaFiltrosPeriodo disables this box in a search by key. Its tick then stays on screen
    // but counts as 0 here.
    MainTable->ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"))
        .setValue(cb_somente_aguardando_liberacao->isEnabled() && cb_somente_aguardando_liberacao->Checked() ? 1 : 0);
    // Refreshes the permissions that the cancel button's test reads at the end of this method.
    BuscaPermissaoUsuario();
    for (const char* p : {"CONSULTA", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"}) MainTable->ParamByName(fs(p)).setValue(0);
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaAtual());
    MainTable->ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario());
    // Remembers what this search used. B_Pesquisa_PrincipalClick later opens the stock query with
    // dataEdit, even if the date field has been changed in the meantime.
    empresa = (long long)empresaAtual();
    dataEdit = DataInicial->Date();
    dataFinalEdit = DataFinal->Date();
    MainTable->Open();
    MainTable->First();
    // Sets the button for the row the list opens on; focoPedidoMudou applies the same conditions
    // when the focus moves. A missing permission row counts as no permission.
    const bool cancelar = !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO")).AsInteger() == 1;
    B_Cancela->setEnabled(!MainTable->IsEmpty() && !pedidoCancelado() && cancelar);
}

// An order counts as cancelled when its three status fields all say so; one of them alone is not
// enough. A closed or empty list gives false.
bool TF_DigitacaoPedido::pedidoCancelado() {
    if (!MainTable->Active() || MainTable->IsEmpty()) return false;
    auto t = [this](const char* c) { return MainTable->FieldByName(fs(c)).AsString(); };
    return t("SITUACAO") == QLatin1String("C") && t("SITUACAO_PEDIDO") == QLatin1String("CA") && t("CONDICAO_PEDIDO") == QLatin1String("CANCELADO");
}

// Repeats the current search after a dialog may have changed orders. The flag tells
// Word_SearchKeyDown not to open an order as a result of the search, and ScopeExit clears it even
// if the search throws.
void TF_DigitacaoPedido::pesquisaDeNovo() {
    ChamadaTelaDetalhe = true;
    rtl::ScopeExit fim{[this] { ChamadaTelaDetalhe = false; }};
    B_Localiza->Click();
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(QObject*) {
    // The combo was filled in the row order of Q_Empresa, so index 0 is record 1. The move has to
    // come before the click, because the search and the sale parameters are meant for the newly
    // chosen company.
    if (ComboEmpresa->ItemIndex() >= 0 && !Q_Empresa->IsEmpty()) Q_Empresa->SetRecNo(ComboEmpresa->ItemIndex() + 1);
    B_Localiza->Click();
    LeParametrosVenda();
}

// Changing the period does not search by itself; it shows or hides the date fields and moves the
// focus. The fields are made visible first, so that the initial date can take the focus.
void TF_DigitacaoPedido::ComboPeriodoCloseUp(QObject*) {
    const bool personalizado = ComboPeriodo->ItemIndex() == Rotinas::PeriodoPersonalizado;
    for (QWidget* w : std::initializer_list<QWidget*>{lblData, DataInicial, DataFinal}) w->setVisible(personalizado);
    SetActiveControl(personalizado ? static_cast<QWidget*>(DataInicial) : static_cast<QWidget*>(grd_Pedido));
}

// Greys the filters that a search by key leaves out, so the screen shows what the next search will
// use. Word_SearchChange calls it whenever the text or the field changes.
void TF_DigitacaoPedido::HabilitaFiltrosPeriodo() {
    const bool on = !pesquisaPorChave();
    for (QWidget* w : std::initializer_list<QWidget*>{lblPeriodo, ComboTipoData, ComboPeriodo, DataInicial, DataFinal, lblData,
                                                      cb_somente_aguardando_liberacao, gbSituacoes})
        w->setEnabled(on);
}

void TF_DigitacaoPedido::ComboCampoCloseUp(QObject*) {
    Word_Search->setText(QString());
    for (Label* l : {lblCliente, lblEqpVenda, lbRegiaoVenda}) l->setText(QString());
    pnPesquisaCliente->setVisible(ComboCampo->ItemIndex() == Cliente);
    pnPesquisaEquipe->setVisible(ComboCampo->ItemIndex() == EquipeVenda);
    pnPesquisaRegiao->setVisible(ComboCampo->ItemIndex() == RegiaoVenda);
    // Called directly because clearing a box that was already empty raises no change event, and
    // the filters, equipeVenda and regiaoVenda still have to follow the new field.
    Word_SearchChange(Word_Search);
    ComboOperador->SetItemIndex(3);
    SetActiveControl(Word_Search);
}

// Keeps equipeVenda and regiaoVenda in step with the search box. When the chosen field is another
// one they go back to "0": typing 7 under "Região de Venda" gives regiaoVenda "7" and equipeVenda
// "0".
void TF_DigitacaoPedido::Word_SearchChange(QObject*) {
    HabilitaFiltrosPeriodo();
    const QString t = Word_Search->text().trimmed();
    equipeVenda = ComboCampo->ItemIndex() == EquipeVenda ? t : QStringLiteral("0");
    regiaoVenda = ComboCampo->ItemIndex() == RegiaoVenda && !t.isEmpty() ? t : QStringLiteral("0");
}

void TF_DigitacaoPedido::Word_SearchEnter(QObject*) {
    // Loads the permissions on entering the box, since Word_SearchExit needs VISUALIZAR_PEDIDOS
    // when the user leaves it with a region typed in.
    if (ComboCampo->ItemIndex() == EquipeVenda || ComboCampo->ItemIndex() == RegiaoVenda) BuscaPermissaoUsuario();
}

// Enter on either part of the keyboard, or Tab, starts the search; an empty box does nothing, so
// Tab can still be used to move on.
void TF_DigitacaoPedido::Word_SearchKeyDown(QObject*, int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab) return;
    if (Word_Search->text().trimmed().isEmpty()) return;
    Word_SearchChange(Word_Search);
    B_Localiza->Click();
    // Set while pesquisaDeNovo is refreshing the list; an order must not be opened from there.
    if (ChamadaTelaDetalhe) return;
    // A number found once opens at once; an order listed once per note counts its rows.
    if (ComboCampo->ItemIndex() == NumeroPedido && ComboOperador->ItemIndex() == 3 && MainTable->Active() && MainTable->RecordCount() == 1)
        B_Altera->Click();
}

// Shows the name that belongs to the typed code beside the box. It does not search. An empty text
// clears the client and region labels, and a team that the query does not find clears its own.
void TF_DigitacaoPedido::Word_SearchExit(QObject*) {
    Word_SearchChange(Word_Search);
    const QString t = Word_Search->text().trimmed();
    switch (ComboCampo->ItemIndex()) {
    case Cliente: {
        if (t.isEmpty()) {
            lblCliente->setText(QString());
            break;
        }
        const bool razao = !Q_Empresa->IsEmpty() && Q_Empresa->FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString() == QLatin1String("R");
        // The text is looked up as a client code, so it must be a number; part of a name typed for
        // a "Contendo" search just clears the label.
        lblCliente->setText(numero(t) ? velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"),
                                                                 razao ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("NOME_FANTAZIA"),
                                                                 QStringLiteral("CODIGO_CLIENTE"), QString(), t)
                                            .toString()
                                      : QString());
        break;
    }
    case EquipeVenda: {
        Sql s(fs(Q_EquipeVendaUsuarioLista_SQL));
        auto& q = s.Bind("CODIGO_EQUIPE_VENDA", t).Open();
        lblEqpVenda->setText(q.IsEmpty() ? QString() : q.Fields(0).AsString());
        break;
    }
    case RegiaoVenda: {
        // VISUALIZAR_PEDIDOS other than 0 lets the user look up any region by its code. Otherwise
        // the name comes from Q_RegiaoUsuario_SQL, and a region that it does not return leaves the
        // label empty. No permission row means the restricted way.
        const bool todas = !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger() != 0;
        if (t.isEmpty() || !numero(t)) {
            lbRegiaoVenda->setText(QString());
        } else if (todas) {
            lbRegiaoVenda->setText(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                                            QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), t)
                                       .toString());
        } else {
            Sql s(fs(Q_RegiaoUsuario_SQL));
            auto& q = s.Bind("REGIAO", RegVenda().toInt()).Open();
            lbRegiaoVenda->setText(q.IsEmpty() ? QString() : q.Fields(0).AsString());
        }
        break;
    }
    default: break;
    }
}

// Takes the value picked in a lookup window. Null leaves the current text as it was; otherwise the
// text is replaced and Word_SearchExit is called to show the name, since the focus may not have
// been in the box.
void TF_DigitacaoPedido::posicionaPesquisa(const QVariant& valor) {
    if (valor.isNull()) return;
    Word_Search->setText(valor.toString());
    Word_SearchExit(Word_Search);
}

void TF_DigitacaoPedido::btnPesquisaClienteClick(QObject*) {
    // The lookup offers the kind of name that the grid and the label show for this company.
    const bool razao = !Q_Empresa->IsEmpty() && Q_Empresa->FieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).AsString() == QLatin1String("R");
    posicionaPesquisa(velmo::F_PesquisaGlobal5->Open(fs(razao ? Q_PesquisaClienteRazao_SQL : Q_PesquisaClienteFantasia_SQL), 1, 2, 1,
                                                     velmo::pgWordSearch));
}

void TF_DigitacaoPedido::btnPesqEquipeVendasClick(QObject*) {
    posicionaPesquisa(velmo::F_PesquisaGlobal5->Open(fs(Q_PesquisaEquipeVenda_SQL), 1, 2, 1, velmo::pgWordSearch));
}

void TF_DigitacaoPedido::btnPesqRegiaoVendaClick(QObject*) {
    // The same permission test as in Word_SearchExit, so the lookup does not offer a region list
    // wider than the one the label accepts.
    const bool todas = !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger() != 0;
    posicionaPesquisa(velmo::F_PesquisaGlobal5->Open(fs(todas ? Q_PesquisaRegiaoTodas_SQL : Q_PesquisaRegiaoUsuario_SQL), 1, 2, 1,
                                                     velmo::pgWordSearch));
}

// ---- situation and production boxes --------------------------------------------------------

void TF_DigitacaoPedido::cbTodasSituacoesClick(QObject*) {
    for (CheckBox* c : cbSituacoes) {
        // Without the block, ticking the first box could run cbSituacaoClick while others are
        // still off. That would clear cbTodasSituacoes, and the rest of this loop would copy the
        // cleared state.
        c->blockSignals(true);
        c->setChecked(cbTodasSituacoes->Checked());
        c->blockSignals(false);
    }
}

// Brings the "all" box in line with the single ones: it is ticked when all eight are. Signals are
// blocked because unticking one box would otherwise pass through cbTodasSituacoesClick and untick
// the rest.
void TF_DigitacaoPedido::cbSituacaoClick(QObject*) {
    const bool todas = std::all_of(cbSituacoes.begin(), cbSituacoes.end(), [](CheckBox* c) { return c->Checked(); });
    cbTodasSituacoes->blockSignals(true);
    cbTodasSituacoes->setChecked(todas);
    cbTodasSituacoes->blockSignals(false);
}

void TF_DigitacaoPedido::cbProducaoEncomendaClick(QObject*) {
    for (CheckBox* c : cbProducao) {
        // When the boxes are being cleared, cbProducaoClick would answer the last one by ticking
        // another, so its signals are held back here.
        c->blockSignals(true);
        c->setChecked(cbProducaoEncomenda->Checked());
        c->blockSignals(false);
    }
}

// Keeps at least one production box ticked after a click on one of them: when the last tick is
// removed, the next box in the list is ticked instead.
void TF_DigitacaoPedido::cbProducaoClick(QObject* sender) {
    if (std::any_of(cbProducao.begin(), cbProducao.end(), [](CheckBox* c) { return c->Checked(); })) return;
    const auto i = std::find(cbProducao.begin(), cbProducao.end(), sender);
    if (i == cbProducao.end()) return;
    // The modulo wraps round at the end: clearing "Estoque", index 3, gives (3 + 1) % 4 = 0 and
    // ticks "Planejamento".
    CheckBox* proxima = cbProducao[size_t((i - cbProducao.begin() + 1) % int(cbProducao.size()))];
    proxima->blockSignals(true);
    proxima->setChecked(true);
    proxima->blockSignals(false);
}

void TF_DigitacaoPedido::cxButton1Click(QObject*) {
    // Saves the situation group under the form's object name, the same pair that FormShow loads;
    // the period, the search text and the production boxes are not included.
    if (MessageDlg(QStringLiteral("Deseja salvar as personalização de filtros da tela?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        velmo::GravaPreferenciaUsuario(objectName(), gbSituacoes);
}

// ---- grid ---------------------------------------------------------------------------------

void TF_DigitacaoPedido::MainTableAfterOpenLista(DataSet& d) {
    Ativa_Desativa_Botoes();
    // The formats are applied when the result has the list's money columns; a result without
    // DESCONTO_PROMOCIONAL skips them, as FieldByName would be asked for fields that may be
    // absent.
    if (d.FindField(QStringLiteral("DESCONTO_PROMOCIONAL"))) {
        d.FieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).DisplayFormat = QStringLiteral(",0.000000");
        for (const char* c : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE", "TOTAL_DESCONTOS", "VALOR_TOTAL_GRID"})
            d.FieldByName(fs(c)).DisplayFormat = QStringLiteral(",0.00");
        d.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral(",0.000");
        for (const char* c : {"DATA_ENTREGA", "DATA_FATURAMENTO"}) d.FieldByName(fs(c)).DisplayFormat = QStringLiteral("dd/mm/yyyy");
        d.FieldByName(QStringLiteral("DATA_ALTERACAO")).DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    }
    // An empty list has no order for the items to belong to, so the item query is closed.
    // Otherwise it gets its original text back before the list goes to its first row.
    if (d.IsEmpty()) {
        Q_ItemPedido->Close();
    } else {
        Q_ItemPedido->SetSql(SqlItemPedido);
        d.First();
    }
}

void TF_DigitacaoPedido::MainTableAfterScrollLista(DataSet& d) {
    const bool movido = !d.IsEmpty() && d.FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() != QLatin1String("CANCELADO") &&
                        !d.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO")).IsNull();
    // The caption also carries the state: B_MoverPedidoClick compares it with "&Mover" to decide
    // between moving and undoing a move. A change to this text must be made there too.
    B_MoverPedido->setText(movido ? QStringLiteral("Desfazer &Mover") : QStringLiteral("&Mover"));
}

// Sets the buttons for the order in focus. On an empty list it refreshes the permissions and
// leaves the buttons as they are.
void TF_DigitacaoPedido::focoPedidoMudou() {
    BuscaPermissaoUsuario();
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // The order has left when it is on a load and that load is marked as dispatched. An order
    // without a load, or on one not yet dispatched, can still go to the loading dialog.
    const bool saiu = !MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull() &&
                      MainTable->FieldByName(QStringLiteral("ROM_EXPEDIDO")).AsInteger() != 0;
    B_Carregamento->setEnabled(!saiu);
    // A cancelled order overrides both the load test above and the user's permission to cancel.
    if (pedidoCancelado()) {
        B_Cancela->setEnabled(false);
        B_Carregamento->setEnabled(false);
    } else {
        B_Cancela->setEnabled(!Q_VerificaPermissao->IsEmpty() &&
                              Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO")).AsInteger() == 1);
    }
    // An order that comes from a contract cannot be changed from this list, which also stops the
    // double click on the grid.
    B_Altera->setEnabled(MainTable->FieldByName(QStringLiteral("ID_CONTRATO")).IsNull());
}

void TF_DigitacaoPedido::emCadaLinhaDoGrid(const std::function<void(int)>& f) {
    // The record numbers are collected before the first call, because the callback may move the
    // dataset or post a row, and that could change the view while it is being walked.
    std::vector<int> registros;
    grd_Pedido->ForEachViewRow([&](int r) { registros.push_back(r); });
    for (int r : registros) f(r);
}

// Writes the tick of every shown row whose new value (from its current one) differs, each as a
// selection post; the list keeps its row.
void TF_DigitacaoPedido::marcaLinhas(const std::function<int(int atual)>& novo) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // The row is remembered because the loop moves the dataset to each row that it changes. The
    // exit block goes back to it and ends the selection mode even when a post fails.
    const int linha = MainTable->RecNo();
    rtl::ScopeExit fim{[this, linha] {
        if (MainTable->Active() && !MainTable->IsEmpty()) MainTable->SetRecNo(linha);
        vSelecao = false;
    }};
    // Declared after fim and therefore destroyed before it: the controls are live again when the
    // row is restored, so the grid can follow.
    platform::db::ControlsOff quieto(*MainTable);
    emCadaLinhaDoGrid([&](int r) {
        const int atual = grd_Pedido->Value(r, QStringLiteral("SELECIONA")).toInt();
        const int valor = novo(atual);
        // Rows that already have the wanted value are not posted, so ticking all when most are
        // ticked writes just the remaining ones.
        if (valor == atual) return;
        // The grid counts records from 0 and the dataset from 1, so grid record 0 is dataset
        // record 1.
        MainTable->SetRecNo(r + 1);
        MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("SELECIONA")).SetValue(valor);
        vSelecao = true;
        MainTable->Post();
    });
}

void TF_DigitacaoPedido::MarcaPedidos(int valor) {
    marcaLinhas([valor](int) { return valor; });
}

void TF_DigitacaoPedido::InvertePedidos() {
    // Anything other than 1, including an empty tick, counts as not ticked and becomes 1.
    marcaLinhas([](int atual) { return atual == 1 ? 0 : 1; });
}

// Counts ticks among the rows the grid shows; a ticked order hidden by a grid filter is not
// counted.
int TF_DigitacaoPedido::ContaPedidosMarcados() {
    int n = 0;
    emCadaLinhaDoGrid([&](int r) { n += grd_Pedido->Value(r, QStringLiteral("SELECIONA")).toString() == QLatin1String("1") ? 1 : 0; });
    return n;
}

void TF_DigitacaoPedido::ExportarExcelClick(QObject*) {
    // Nothing to export until the list's query has been kept and opened.
    if (MainTableOriginal.isEmpty() || !MainTable->Active()) return;
    // What the grid shows: its visible columns under their captions, its rows as filtered.
    velmo::ExportaGridExcel(*grd_Pedido);
}

// ---- buttons ------------------------------------------------------------------------------

void TF_DigitacaoPedido::B_PrintClick(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    setEnabled(false);
    // The exit block lifts the grid's filter from the dataset and enables the form again even if
    // the report screen throws.
    rtl::ScopeExit fim{[this] {
        grd_Pedido->ApplyFilterToDataSet(false);
        setEnabled(true);
    }};
    // Emptied first, since the loading dialog fills the same list and its orders would otherwise
    // be printed too.
    velmo::LimpaClausulaIn(2);
    grd_Pedido->ExpandAll(false);
    grd_Pedido->ApplyFilterToDataSet(true);
    if (ContaPedidosMarcados() > 0) {
        emCadaLinhaDoGrid([&](int r) {
            if (grd_Pedido->Value(r, QStringLiteral("SELECIONA")).toString() == QLatin1String("1"))
                velmo::InsereClausulaIn(2, grd_Pedido->Value(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong());
        });
    } else {
        // AsInteger is read from the dataset's current row, not from the grid, because no row was
        // chosen by a tick.
        velmo::InsereClausulaIn(2, MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
    }
    ScreenRegistry::Open(fs(velmo::telas::kParametroRelatorioPedido), this,
                         velmo::telas::ImprimePedidos{fs(kFiltroClausulaInPedidos),
                                                      MainTable->FieldByName(QStringLiteral("MODELO_IMPRESSAO_PEDIDO")).AsString(),
                                                      Q_Empresa->IsEmpty() ? QString()
                                                                           : Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()});
}

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(QObject*) {
    // Uses the initial date of the last search; before the first search dataEdit is not valid and
    // the date field is used instead.
    ScreenRegistry::Open(fs(velmo::telas::kConsultaSaldoPedido), this,
                         velmo::telas::ConsultaSaldoPedido{(long long)empresaAtual(), dataEdit.isValid() ? dataEdit : DataInicial->Date(),
                                                           RegVenda(), EqpVenda()});
}

// The checks run from the general to the particular: the user's confirmation, a bulletin tied to
// the order, then the notes of a billed order. The cancelling itself is left to Cancela_Pedido,
// after all of them have passed.
void TF_DigitacaoPedido::B_CancelaClick(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja cancelar o pedido selecionado ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Kept in a variable because the list is reopened at the end and needs the key to return to
    // this order.
    const double pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    {
        Sql s(fs(Q_BoletimPedido_SQL));
        auto& b = s.Bind("SEQUENCIAL_PEDIDO", pedido).Open();
        if (!b.IsEmpty()) {
            MessageDlg(QStringLiteral("Não é possivel Cancelar o Pedido %1, ele esta vinculado ao Boletim de Ocorrencia %2")
                           .arg(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString(), b.Fields(0).AsString()),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
    }
    // A billed order can be cancelled once it has no active note left, and it asks for a second
    // confirmation. With one active note the method stops at the warning.
    if (MainTable->FieldByName(QStringLiteral("CONDICAO_PEDIDO")).AsString() == QLatin1String("FATURADO")) {
        Sql s(fs(Q_NotasAtivasPedido_SQL));
        if (s.Bind("SEQUENCIAL_PEDIDO", pedido).Open().Fields(0).AsInteger() > 0) {
            MessageDlg(QStringLiteral("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "), MsgDlgType::mtWarning, mbOK);
            return;
        }
        if (MessageDlg(QStringLiteral("Confirma o cancelamento do pedido?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    }
    Cancela_Pedido(pedido);
    reabreLista(pedido);
}

void TF_DigitacaoPedido::B_CarregamentoClick(QObject*) {
    // Honours the state set by focoPedidoMudou even when the handler is called without a click on
    // the button.
    if (!B_Carregamento->isEnabled()) return;
    {
        Sql s(fs(Q_PermiteGerarRomaneio_SQL));
        auto& q = s.Open();
        // The permission has to be exactly 1; no row and a null both count as refused.
        if (q.IsEmpty() || q.Fields(0).IsNull() || q.Fields(0).AsInteger() != 1) {
            Recusa(QStringLiteral("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"), MsgDlgType::mtWarning);
        }
    }
    // Starts an empty list under key 2. If the order list is closed or empty it stays empty, and
    // the dialog then does not narrow its queries.
    velmo::LimpaClausulaIn(2);
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        setEnabled(false);
        // This block ends before a dialog is created, so the form is enabled again by then; a
        // disabled owner would also disable a child window in Qt.
        rtl::ScopeExit fim{[this] {
            if (MainTable->Active()) MainTable->First();
            setEnabled(true);
        }};
        // Passes on the rows that the grid shows, ticked or not; the ticks matter for printing,
        // not here.
        emCadaLinhaDoGrid([&](int r) {
            const QString chave = grd_Pedido->Value(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toString();
            if (chave.isEmpty()) return;
            velmo::InsereClausulaIn(2, chave.toLongLong());
        });
    }
    // Declared before the dialog, so it runs last: the list is searched again when the dialog has
    // been freed and the global pointer cleared.
    rtl::ScopeExit depois{[this] { pesquisaDeNovo(); }};
    const auto abre = [&](auto* dialogo) {
        // The QPointer turns null if the dialog is destroyed while it is open, and the exit block
        // then does not free it a second time.
        QPointer<Form> guarda(dialogo);
        rtl::ScopeExit libera{[&guarda] {
            if (guarda) guarda->Free();
        }};
        // The dialog narrows its order queries at "/*FILTRO_PEDIDOS*/" to the orders under key 2
        // when its show finds any there.
        dialogo->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
        dialogo->ShowModal();
    };
    // The two dialogs are unrelated types to this code, so abre is generic; each must offer
    // vFiltro_digitacao_pedido and ShowModal. The global pointer is set before the dialog opens
    // and cleared after it is freed, so it is not left pointing at a deleted form.
    if (utilizaOrdemCarregamento != 0) {
        auto* d = Form::Create<loads::TF_AdicionaPedidoRomaneioCarregamento>(this, *this);
        loads::F_AdicionaPedidoRomaneioCarregamento = d;
        rtl::ScopeExit limpa{[] { loads::F_AdicionaPedidoRomaneioCarregamento.Clear(); }};
        abre(d);
    } else {
        auto* d = Form::Create<loads::TF_AdicionaPedidoRomaneio>(this, *this);
        loads::F_AdicionaPedidoRomaneio = d;
        rtl::ScopeExit limpa{[] { loads::F_AdicionaPedidoRomaneio.Clear(); }};
        abre(d);
    }
}

// Four conditions stop a move: the order is on a load, is cancelled, is still open (FECHADO = 0),
// or has already been moved. The first three are read from the current row, and the last needs a
// query.
void TF_DigitacaoPedido::B_MoverPedidoClick(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    auto f = [this](const char* c) -> platform::db::Field& { return MainTable->FieldByName(fs(c)); };
    if (f("SEQUENCIAL_ROMANEIO").AsFloat() > 0) {
        MessageDlg(QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio ") +
                       f("SEQUENCIAL_ROMANEIO").AsString() + QStringLiteral("! Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (f("CONDICAO_PEDIDO").AsString() == QLatin1String("CANCELADO")) {
        MessageDlg(QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (f("FECHADO").AsInteger() == 0) {
        MessageDlg(QStringLiteral("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    {
        Sql s(fs(Q_PedidoMovido_SQL));
        // Looks for the order by number and company and not by key; a row found names the
        // companies of the earlier move for the message.
        auto& q = s.Bind("NUMERO_PEDIDO", f("NUMERO_PEDIDO").AsString()).Bind("CODIGO_EMPRESA", f("CODIGO_EMPRESA").AsFloat()).Open();
        if (!q.IsEmpty()) {
            Recusa(QStringLiteral("Atenção, este pedido foi movido da Empresa ") + q.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO")).AsString() +
                       QStringLiteral(" para a empresa ") + q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString() +
                       QStringLiteral(". Desfaça a movimentação inicial para que seja possível movê-lo para outra empresa."),
                   MsgDlgType::mtWarning);
        }
    }
    // Placed after the checks, so a refused move does not cause a new search, while closing the
    // move screen does, whatever was done there.
    rtl::ScopeExit depois{[this] { pesquisaDeNovo(); }};
    ScreenRegistry::Open(fs(velmo::telas::kMoverPedido), this,
                         velmo::telas::MovePedido{MainTable, ComboEmpresa->Text(), B_MoverPedido->text() != QLatin1String("&Mover")});
}

}  // namespace orders
