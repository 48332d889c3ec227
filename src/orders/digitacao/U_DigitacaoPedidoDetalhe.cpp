/*
 * Builds the order detail screen, prepares it for the order being shown and handles its closing.
 * The constructor creates the controls once and binds them to the data sources of the order
 * browser form, which owns the order's record and its observations. Each showing then sets values,
 * visibility and permissions from that record, the sales parameters and the user's rights. Those
 * steps depend on their order, because later ones override what earlier ones enabled. Flags set
 * there, such as exibeMensagem and the _OK checks, are shared by the form's methods and start
 * afresh with each order shown.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"

namespace orders {

using namespace platform::ui;

GlobalForm<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;

namespace {

// One header line: caption, code edit, search button, description.
struct LinhaCabecalho {
    // The captions are read as UTF-8 because of their accents, the other names as Latin-1. A null
    // descricao means a line without a description edit, and then campoDescricao and descricaoOut
    // are not used.
    const char *rotulo, *edit, *campo, *botao, *descricao, *campoDescricao;
    // These point to the form's own members, so the loop that builds the lines also fills the
    // members the other methods use.
    DBEdit** editOut;
    SpeedButton** botaoOut;
    DBEdit** descricaoOut;
};

}  // namespace

// Panel_Client's grid has the header at the left of the first row and the customer's situation at
// its right. The tabs fill the second row, which takes the spare height, and the observations are
// in the third. Visibility set here is a starting state that FormShow settles for each order.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalhe"));
    setWindowTitle(QStringLiteral("Detalhe Pedido"));
    resize(1180, 760);
    // The global is set before the controls are built, so code reached from the calls at the end
    // of this constructor already finds this form through it.
    F_DigitacaoPedidoDetalhe = this;
    // Null when the browser form doesn't exist; the controls are then built without a source.
    DataSource* fonte = ds();

    B_FecharPedido = ToolBar1->AddButton(QStringLiteral("B_FecharPedido"), QStringLiteral("&Fechar"), QStringLiteral("Fechar Pedido"));

    // The header beside the customer's situation; the tabs and the observations take the whole
    // width below them, so the items grid shows its columns without scrolling.
    auto* cliente = new QGridLayout(Panel_Client);
    auto* esquerda = new QVBoxLayout;
    cliente->addLayout(esquerda, 0, 0);
    cliente->setColumnStretch(0, 1);

    Panel_Abaixo_DbEdits = new Panel(Panel_Client, QStringLiteral("Panel_Abaixo_DbEdits"));
    auto* grade = new QGridLayout(Panel_Abaixo_DbEdits);
    int linha = 0;
    auto rotulo = [&](const char* nome, const char* texto, int l, int c) {
        grade->addWidget(new Label(Panel_Abaixo_DbEdits, QString::fromLatin1(nome), QString::fromUtf8(texto)), l, c);
    };
    // Creates the edit without placing it, because the callers give it different columns and
    // spans.
    auto edit = [&](const char* nome, const char* campoNome) {
        auto* e = new DBEdit(Panel_Abaixo_DbEdits, QString::fromLatin1(nome), fonte, QString::fromLatin1(campoNome));
        return e;
    };
    rotulo("lblNumeroPedido", "Pedido", linha, 0);
    grade->addWidget(edtNumeroPedido = edit("edtNumeroPedido", "NUMERO_PEDIDO"), linha, 1);
    grade->addWidget(txtSituacaoPedido = edit("txtSituacaoPedido", "SITUACAO_PED"), linha, 3);
    rotulo("lblDataEmissao", "Data", linha, 4);
    grade->addWidget(edtDataEmissao = edit("edtDataEmissao", "DATA_EMISSAO"), linha, 5);
    ++linha;
    rotulo("lblRegiaoVenda", "Região de Venda", linha, 0);
    grade->addWidget(edtRegiaoVenda = edit("edtRegiaoVenda", "REGIAO_VENDA"), linha, 1, 1, 3);
    rotulo("lblCriacao", "Criação", linha, 4);
    grade->addWidget(edtCriacao = edit("edtCriacao", "CRIACAO"), linha, 5);
    ++linha;
    rotulo("lblEmpresa", "Empresa", linha, 0);
    grade->addWidget(edtEmpresa = edit("edtEmpresa", "RAZAO_SOCIAL_EMPRESA"), linha, 1, 1, 5);
    for (DBEdit* e : {edtNumeroPedido, txtSituacaoPedido, edtRegiaoVenda, edtEmpresa, edtDataEmissao, edtCriacao}) e->setReadOnly(true);
    ++linha;
    // The order of this table is the order of the lines on the screen, and each entry takes one
    // grid row.
    const LinhaCabecalho linhas[] = {
        {"Equipe Venda", "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", "b_EquipeVenda", "edtDescricaoEquipe", "DESCRICAO_EQUIPE_VENDA", &dbEquipeVenda, &b_EquipeVenda, &edtDescricaoEquipe},
        {"Agente", "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", "b_representante", "edtNomeRepresentante", "NOME_FANTASIA_REPRESENTANTE", &DBEdit1, &b_representante, &edtNomeRepresentante},
        {"Cliente", "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", "B_Cliente", "edtNomeCliente", "NOME_CLIENTE", &DBEdit4, &B_Cliente, &edtNomeCliente},
        {"Seção", "DBEdit9", "ID_SECAO_COMERCIAL", "b_secao", nullptr, nullptr, &DBEdit9, &b_secao, nullptr},
        {"Categoria", "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", "B_Categoria", "edtCategoria", "DESCRICAO_CATEGORIA", &DBEdit3, &B_Categoria, &edtCategoria},
        {"Tabela Preço", "DBEdit5", "NUMERO_TABELA", "B_TabelaPreco", "edtTabela", "DESCRICAO_TABELA_PRECO", &DBEdit5, &B_TabelaPreco, &edtTabela},
        {"Condição Pagamento", "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", "B_CondicaoPagamento", "edtCondicao", "DESCRICAO_CONDICAO_PAGAMENTO", &DBEdit6, &B_CondicaoPagamento, &edtCondicao},
        {"Espécie Cobrança", "DBEdit11", "ID_ESPECIE_COBRANCA", "B_EspeciePagamento", "edtEspecie", "DESCRICAO_ESPECIE_COBRANCA", &DBEdit11, &B_EspeciePagamento, &edtEspecie},
    };
    for (const LinhaCabecalho& l : linhas) {
        // The label's object name is "lbl" plus the edit's name, for example lbldbEquipeVenda.
        // FormShow finds that label by this name, so renaming the edit in the table would leave
        // the label out of the show and hide step without an error.
        grade->addWidget(new Label(Panel_Abaixo_DbEdits, QStringLiteral("lbl") + QString::fromLatin1(l.edit), QString::fromUtf8(l.rotulo)), linha, 0);
        *l.editOut = edit(l.edit, l.campo);
        grade->addWidget(*l.editOut, linha, 1);
        *l.botaoOut = new SpeedButton(Panel_Abaixo_DbEdits, QString::fromLatin1(l.botao), QStringLiteral("..."));
        grade->addWidget(*l.botaoOut, linha, 2);
        // Seção is the line without a description, so its fourth column stays empty.
        if (l.descricao) {
            *l.descricaoOut = edit(l.descricao, l.campoDescricao);
            (*l.descricaoOut)->setReadOnly(true);
            grade->addWidget(*l.descricaoOut, linha, 3, 1, 3);
        }
        ++linha;
    }
    // The panels the other screens of the order show or hide stand for their lines.
    Panel_EquipeVenda = new Panel(Panel_Abaixo_DbEdits, QStringLiteral("Panel_EquipeVenda"));
    Panel_AgenteCliente = new Panel(Panel_Abaixo_DbEdits, QStringLiteral("Panel_AgenteCliente"));
    Panel_Secao = new Panel(Panel_Abaixo_DbEdits, QStringLiteral("Panel_Secao"));
    Panel4 = new Panel(Panel_Abaixo_DbEdits, QStringLiteral("Panel4"));
    pnlNotaDevolucao = new Panel(Panel_Abaixo_DbEdits, QStringLiteral("pnlNotaDevolucao"));
    for (Panel* p : {Panel_EquipeVenda, Panel_AgenteCliente, Panel_Secao, Panel4, pnlNotaDevolucao}) p->setVisible(false);
    pnlDataEntrega = new Panel(Panel_Abaixo_DbEdits, QStringLiteral("pnlDataEntrega"));
    auto* entrega = new QHBoxLayout(pnlDataEntrega);
    CheckBox1 = new CheckBox(pnlDataEntrega, QStringLiteral("CheckBox1"), QStringLiteral("Data Entrega"));
    AdrockDBDateTimeEdit1 = new DBDateEdit(pnlDataEntrega, QStringLiteral("AdrockDBDateTimeEdit1"), fonte, QStringLiteral("DATA_ENTREGA"));
    // Starts disabled because CheckBox1 starts unticked; HabilitaDataEntrega keeps the two in step
    // from then on.
    AdrockDBDateTimeEdit1->setEnabled(false);
    entrega->addWidget(CheckBox1);
    entrega->addWidget(AdrockDBDateTimeEdit1);
    entrega->addStretch();
    grade->addWidget(pnlDataEntrega, linha++, 0, 1, 6);
    esquerda->addWidget(Panel_Abaixo_DbEdits);

    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    Tab_Produto = PageControl1->AddPage(QStringLiteral("Tab_Produto"), QStringLiteral("&Produtos"));
    auto* produtos = new QHBoxLayout(Tab_Produto);
    B_Adiciona = new SpeedButton(Tab_Produto, QStringLiteral("B_Adiciona"), QStringLiteral("Inclui Itens Pedido"));
    B_Altera = new SpeedButton(Tab_Produto, QStringLiteral("B_Altera"), QStringLiteral("Altera Itens Pedido"));
    B_Exclui = new SpeedButton(Tab_Produto, QStringLiteral("B_Exclui"), QStringLiteral("Exclui Itens Pedido"));
    btnListaCortesProdutos = new SpeedButton(Tab_Produto, QStringLiteral("btnListaCortesProdutos"), QStringLiteral("Lista de Cortes de Produtos"));
    btnCortarProdutoPedido = new SpeedButton(Tab_Produto, QStringLiteral("btnCortarProdutoPedido"), QStringLiteral("Cortar Produto do Pedido"));
    btnLiberarPrecoVenda = new SpeedButton(Tab_Produto, QStringLiteral("btnLiberarPrecoVenda"), QStringLiteral("Liberar Preço de Venda"));
    for (auto* b : {B_Adiciona, B_Altera, B_Exclui, btnListaCortesProdutos, btnCortarProdutoPedido, btnLiberarPrecoVenda})
        produtos->addWidget(b);
    produtos->addStretch();
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("&Descontos"));
    Tab_LocalEntrega = PageControl1->AddPage(QStringLiteral("Tab_LocalEntrega"), QStringLiteral("&Entrega"));
    auto* local = new QGridLayout(Tab_LocalEntrega);
    pnlOrdem = new Panel(Tab_LocalEntrega, QStringLiteral("pnlOrdem"));
    auto* ordem = new QHBoxLayout(pnlOrdem);
    ordem->addWidget(new Label(pnlOrdem, QStringLiteral("lblOrdem"), QStringLiteral("Ordem Carregamento")));
    ordem->addWidget(DBEdit10 = new DBEdit(pnlOrdem, QStringLiteral("DBEdit10"), fonte, QStringLiteral("ORDEM_CARREGAMENTO")));
    local->addWidget(pnlOrdem, 0, 0, 1, 2);
    local->addWidget(new Label(Tab_LocalEntrega, QStringLiteral("lblPedidoCliente"), QStringLiteral("Pedido Cliente")), 0, 2);
    DBEdit12 = new DBEdit(Tab_LocalEntrega, QStringLiteral("DBEdit12"), fonte, QStringLiteral("PEDIDO_CLIENTE"));
    DBEdit12->setToolTip(QStringLiteral("Tamanho máximo de 15 posições - TecnoSpeed"));
    local->addWidget(DBEdit12, 0, 3);
    pnlNumeroReservado = new Panel(Tab_LocalEntrega, QStringLiteral("pnlNumeroReservado"));
    pnlNumeroReservado->setVisible(false);
    PgC_LocalEntrega = new PageControl(Tab_LocalEntrega, QStringLiteral("PgC_LocalEntrega"));
    TbS_Local = PgC_LocalEntrega->AddPage(QStringLiteral("TbS_Local"), QStringLiteral("Local"));
    TbS_HistoricoReentrega = PgC_LocalEntrega->AddPage(QStringLiteral("TbS_HistoricoReentrega"), QStringLiteral("Histórico Reentrega"));
    local->addWidget(PgC_LocalEntrega, 2, 0, 1, 4);
    local->setRowStretch(2, 1);
    TabFretes = PageControl1->AddPage(QStringLiteral("TabFretes"), QStringLiteral("&Fretes"));
    Tab_Exp = PageControl1->AddPage(QStringLiteral("Tab_Exp"), QStringLiteral("E&xportação"));
    tabRemessaContaOrdem = PageControl1->AddPage(QStringLiteral("tabRemessaContaOrdem"), QStringLiteral("Remessa por Conta e Ordem"));
    auto* remessa = new QVBoxLayout(tabRemessaContaOrdem);
    tabRemessaContaOrdemPanelSituacaoSEFAZ = new Panel(tabRemessaContaOrdem, QStringLiteral("tabRemessaContaOrdemPanelSituacaoSEFAZ"));
    tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
    remessa->addWidget(tabRemessaContaOrdemPanelSituacaoSEFAZ);
    remessa->addStretch();
    tabDistribuicaoRede = PageControl1->AddPage(QStringLiteral("tabDistribuicaoRede"), QStringLiteral("Distribuição Rede"));
    tabComissao = PageControl1->AddPage(QStringLiteral("tabComissao"), QStringLiteral("Comissão"));
    // Assigned after the pages are added, so adding them can't reach PageControl1Change while the
    // observation memos it uses don't exist yet.
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    cliente->addWidget(PageControl1, 1, 0, 1, 2);
    cliente->setRowStretch(1, 1);

    pnObervacao = new Panel(Panel_Client, QStringLiteral("pnObervacao"));
    auto* obs = new QHBoxLayout(pnObervacao);
    // The observations have a data source apart from the order's. What is typed in the memos is
    // therefore posted separately, by GravaObservacoesPedido or B_SairClick.
    DataSource* observacoes = F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->DS_Observacoes : nullptr;
    struct Caixa {
        const char *nome, *titulo, *memo, *campoNome;
        GroupBox** caixa;
        DBMemo** memoOut;
    };
    // The captions don't match the field names one to one: the shipping box writes OBSERVACAO,
    // while the billing box writes OBSERVACAO_NOTA. As in the header table, the last two pointers
    // fill the form's members.
    for (const Caixa& c : {Caixa{"gbObservacaoPedido", "Observação Pedido", "memoObservacaoPedido", "OBSERVACAO_PEDIDO", &gbObservacaoPedido, &memoObservacaoPedido},
                           Caixa{"gbObservacaoExpedicao", "Observação Expedição", "memoObservacaoExpedicao", "OBSERVACAO", &gbObservacaoExpedicao, &memoObservacaoExpedicao},
                           Caixa{"gbObservacaoCorpoNota", "Observação Corpo Nota", "memoObservacaoCorpoNota", "OBSERVACAO_CORPO_NOTA", &gbObservacaoCorpoNota, &memoObservacaoCorpoNota},
                           Caixa{"gbObservacaoFaturamento", "Observação Faturamento", "memoObservacaoFaturamento", "OBSERVACAO_NOTA", &gbObservacaoFaturamento, &memoObservacaoFaturamento}}) {
        *c.caixa = new GroupBox(pnObervacao, QString::fromLatin1(c.nome), QString::fromUtf8(c.titulo));
        auto* l = new QVBoxLayout(*c.caixa);
        *c.memoOut = new DBMemo(*c.caixa, QString::fromLatin1(c.memo), observacoes, QString::fromLatin1(c.campoNome));
        l->addWidget(*c.memoOut);
        obs->addWidget(*c.caixa);
    }
    // A few lines each: the items need the height more.
    pnObervacao->setMaximumHeight(fontMetrics().height() * 6 + 40);
    cliente->addWidget(pnObervacao, 2, 0, 1, 2);

    auto* direita = new QVBoxLayout;
    cliente->addLayout(direita, 0, 1);
    gbSituacaoCliente = new GroupBox(Panel_Client, QStringLiteral("gbSituacaoCliente"), QStringLiteral("Situação Cliente"));
    auto* situacao = new QVBoxLayout(gbSituacaoCliente);
    pnlSituacao = new Panel(gbSituacaoCliente, QStringLiteral("pnlSituacao"));
    pnlVencimentos = new Panel(gbSituacaoCliente, QStringLiteral("pnlVencimentos"));
    auto* venc = new QHBoxLayout(pnlVencimentos);
    B_SolicitaCredito = new SpeedButton(pnlVencimentos, QStringLiteral("B_SolicitaCredito"), QStringLiteral("Solicitar &Crédito"));
    B_SolicitaCredito->setVisible(false);
    venc->addWidget(B_SolicitaCredito);
    pnlSituacaoPagamento = new Panel(gbSituacaoCliente, QStringLiteral("pnlSituacaoPagamento"));
    Panel5 = new Panel(gbSituacaoCliente, QStringLiteral("Panel5"));
    for (Panel* p : {pnlSituacao, pnlVencimentos, pnlSituacaoPagamento, Panel5}) situacao->addWidget(p);
    direita->addWidget(gbSituacaoCliente);
    gbConsultaSefaz = new GroupBox(Panel_Client, QStringLiteral("gbConsultaSefaz"), QStringLiteral("Situação Cliente Sefaz"));
    auto* sefaz = new QVBoxLayout(gbConsultaSefaz);
    txtSituacaoConsultaSefaz = new Label(gbConsultaSefaz, QStringLiteral("txtSituacaoConsultaSefaz"));
    btnHabilitaPedido = new SpeedButton(gbConsultaSefaz, QStringLiteral("btnHabilitaPedido"), QStringLiteral("&Habilitar Pedido"));
    sefaz->addWidget(txtSituacaoConsultaSefaz);
    sefaz->addWidget(btnHabilitaPedido);
    direita->addWidget(gbConsultaSefaz);
    direita->addStretch();

    CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    FirstTabField = DBEdit1;
    // These calls come last, when the panels and tabs created above exist for them to use.
    CriaCamposCabecalho();
    CriaGradeItens();
    LigaLancamentoItens();
    CriaFechamento();
    CriaPainelCredito();
    CriaDistribuicaoRede();
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() = default;

// The source belongs to the browser form. Null is returned when that form doesn't exist, which
// lets the constructor run without it.
DataSource* TF_DigitacaoPedidoDetalhe::ds() const {
    return F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->DS_MainTable : nullptr;
}

// Gives an empty text when there is no main table, so comparisons with a code are simply false and
// callers don't have to test for the table first.
QString TF_DigitacaoPedidoDetalhe::campo(const char* nome) const {
    return MainTable ? MainTable->FieldByName(QString::fromLatin1(nome)).AsString() : QString();
}

// This and alteraPedido are not opposites: both are false when the table is missing or in another
// state, such as browsing. Code that tests !novoPedido() therefore covers more cases than code
// that tests alteraPedido().
bool TF_DigitacaoPedidoDetalhe::novoPedido() const { return MainTable && MainTable->State() == platform::db::DataSetState::Insert; }
bool TF_DigitacaoPedidoDetalhe::alteraPedido() const { return MainTable && MainTable->State() == platform::db::DataSetState::Edit; }

// Cuts the value to two decimals and then adds a cent when the third decimal is 5 or more, so
// despite its name it rounds: 1.234 gives 1.23 and 1.236 gives 1.24.
double TF_DigitacaoPedidoDetalhe::Truncar(double Valor) {
    const double produto = std::floor(Valor * 100.0 + 0.0001);
    // The small margin makes up for decimals that binary numbers hold slightly too low. 1.005
    // times 1000 comes out just under 1005; with the margin the third decimal is read as 5 and the
    // result is 1.01. Without it the digit would be 4 and the result 1.00.
    const int terceira = int(std::floor(Valor * 1000.0 + 0.001)) % 10;
    return (produto + (terceira >= 5 ? 1 : 0)) / 100.0;
}

// Two conditions must hold: the company requires the query for orders, and the category asks for
// it. The company is tested first, which saves the category lookup when the answer is already no.
// The category is a parameter and not read from the record, so the caller decides which one is
// tested.
bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoria) {
    const double empresa = MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : 0;
    if (!velmo::ConsultaSefazObrigatoria(QStringLiteral("PEDIDO"), (long long)empresa, 0)) return false;
    // A category whose setting is null counts as 1, so it takes part in the query unless it is set
    // otherwise.
    const QVariant consulta = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CATEGORIA_PEDIDO"),
                                                       QStringLiteral("COALESCE(CONSULTA_SIT_CLIENTE_SEFAZ, 1)"),
                                                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), qlonglong(categoria));
    return consulta.toInt() == 1;
}

// FormShow hooks this to OnCommit. Nothing is posted when the order is being deleted, nor when the
// observations are not in edit, since there would be no pending change to write.
void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool exclusao) {
    if (exclusao || !F_DigitacaoPedido.Assigned()) return;
    if (F_DigitacaoPedido->Q_Observacoes->State() == platform::db::DataSetState::Edit) F_DigitacaoPedido->Q_Observacoes->Post();
}

void TF_DigitacaoPedidoDetalhe::FormCreate(QObject* sender) {
    // These flags get their values before the base class's FormCreate, so whatever that call runs
    // finds them set.
    FConsultaRomaneio = false;
    FEdicaoDoRomaneio = false;
    v_gerado_automatico_ordem_transferencia = false;
    TF_DetailGrid5::FormCreate(sender);
    promocional_ate = especial_ate = financeiro_ate = 0;
    CriaLiberacaoPreco();
}

// Prepares the whole screen again at each showing, so nothing set for the previous order remains
// in force. Without the main table or the browser form it stops early, because nearly all the
// steps below read one of them.
void TF_DigitacaoPedidoDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    OnCommit = [this](bool exclusao) { GravaObservacoesPedido(exclusao); };
    if (!MainTable || !F_DigitacaoPedido.Assigned()) return;
    TF_DigitacaoPedido& browser = *F_DigitacaoPedido;
    vProducaoSobEncomenda = browser.utilizaProducaoEncomenda == 1;
    // 3. The items' own price tables, for companies that sell from several.
    const bool multiTabela = velmo::RetornaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    for (const char* coluna : {"NUMERO_TABELA", "DESCRICAO_TABELA"})
        cxGridItens->SetColumnVisible(cxGridItens->ColumnIndex(QString::fromLatin1(coluna)), multiTabela);
    // Automatic width is switched off while the two price table columns are shown and comes back
    // when they are hidden.
    cxGridItens->SetAutoWidth(!multiTabela);
    // 5. The observations of this order, in edit so that the memos write into them.
    auto* obs = browser.Q_Observacoes;
    // Closed and opened again because the query holds the previous order's observations until it
    // runs with the new key.
    obs->Close();
    obs->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    obs->Open();
    if (!obs->Editing()) obs->Edit();
    ValidaIndiceDolar();
    vExigeInfPedidoCompraXML = vExigeInfQtdeAuxiliar = 0;
    // GravandoPedido is cleared and the two closing flags are raised for the new showing.
    // exibeMensagem matters in FormClose, where false skips the base class's closing step.
    GravandoPedido = false;
    permiteFechar = exibeMensagem = true;
    // 8 and 38: the negotiated quantity and the columns of a table that varies by units sold.
    aplicaVariacaoTabela(campo("TIPO_QTDE_NEGOCIADA"), int(MainTable->FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger()));
    // A new order is left out because it has no stored customer whose state could be looked up.
    // The export tab is shown when that state is EX.
    if (!novoPedido()) {
        vUf_Cliente = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"), QStringLiteral("UF"), QStringLiteral("CODIGO_CLIENTE"),
                                               QString(), campo("CODIGO_CLIENTE")).toString();
        Tab_Exp->SetTabVisible(vUf_Cliente == QLatin1String("EX"));
    }
    ConfiguraAbasCategoria();
    ConfiguraUpdateItemPedido();
    const int corte = ParametroVenda("CORTE_AUTOMATICO_PEDIDO");
    for (auto* b : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
        b->setEnabled(corte != 0);
        b->setVisible(corte != 0);
    }
    // The menu items are found by object name and follow the two buttons above. A name that isn't
    // found is skipped.
    for (const char* nome : {"ListaCortes2", "CortarProduto2"})
        if (auto* item = PopupMenu5->findChild<MenuItem*>(QString::fromLatin1(nome))) item->setVisible(corte != 0);
    const int corpo = ParametroVenda("PED_EXIBIR_OBS_CORPO");
    const int faturamento = ParametroVenda("PED_EXIBIR_OBS_FATURAMENTO");
    gbObservacaoCorpoNota->setVisible(corpo == 1);
    gbObservacaoFaturamento->setVisible(faturamento == 1);
    // The divisor counts the boxes shown: two fixed ones plus one for each parameter that is 1.
    // With a panel 1200 wide and both on, the share is 1200 / 4 = 300 and each box gets a minimum
    // of 150. The + 2 also keeps the divisor from being zero when both are off.
    const int largura = pnObervacao->width() / (corpo + faturamento + 2);
    for (auto* g : {gbObservacaoPedido, gbObservacaoExpedicao, gbObservacaoCorpoNota, gbObservacaoFaturamento}) g->setMinimumWidth(largura / 2);
    vFiltro_digitacao_pedido = browser.vFiltro_digitacao_pedido;
    vFiltroCategoriaVenda = ParametroVenda("FILTRO_CATEGORIA_PEDIDO");
    v_codigo_pais_empresa = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble();
    CarregaLimitesLancamento();
    Panel_EquipeVenda->setVisible(false);
    const bool porEquipe = vFiltro_digitacao_pedido == QLatin1String("E");
    // The sales team line is shown or hidden through its four controls, as its panel stays hidden.
    // The test for null covers the label, which is looked up by name.
    for (QWidget* w : std::initializer_list<QWidget*>{dbEquipeVenda, b_EquipeVenda, edtDescricaoEquipe,
                                                      Panel_Abaixo_DbEdits->findChild<QWidget*>(QStringLiteral("lbldbEquipeVenda"))})
        if (w) w->setVisible(porEquipe);
    pnlNumeroReservado->setVisible(false);
    vUtilizaReplicacaoDados = velmo::RetornaConfig(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt();
    vcodClienteAntigo = MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsFloat();
    v_UF_Cliente = campo("UF");
    pnlOrdem->setVisible(browser.vGerarRomaneioPedido == 0);
    // The checks start as not passed, so a result from the previous order can't be taken for this
    // one. Those that start as passed are set right below, and NotaDevolucao_Ok is settled again
    // further down.
    modifica_item = inseriu = Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK =
        Secao_OK = false;
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    DataEntrega_OK = ParametroVenda("LAYOUT_EXPORTACAO_DADOS") != 3;
    // The category can be changed unless the order's SITUACAO is F or the order has an order of
    // origin. The edit, its button and its colour follow the same answer.
    const bool categoriaLivre = campo("SITUACAO") != QLatin1String("F") && campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty();
    DBEdit3->setEnabled(categoriaLivre);
    B_Categoria->setEnabled(categoriaLivre);
    SetColor(DBEdit3, categoriaLivre ? clWindow() : clMenu());
    Panel_Secao->setVisible(false);
    // The else branch covers a new order and also one that is merely being viewed. Both hide the
    // discounts and the remittance tabs.
    if (alteraPedido()) {
        carregaEspeciePagamentoCliente();
        Visualiza_Descontos();
        vExigeInfQtdeAuxiliar = MainTable->FieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).AsInteger();
        ConfiguraNumeroReservado();
    } else {
        TabSheet1->SetTabVisible(false);
        tabRemessaContaOrdem->SetTabVisible(false);
    }
    // Cleared before CarregaCreditoCliente, so this order's credit is not taken as already updated
    // by the previous one.
    vExecutouAtualizacaoLimiteCredCliente = false;
    CarregaCreditoCliente();
    ConfiguraPainelCreditoRede();
    ReabreItensPedido();
    sair = false;
    CheckBox1->setChecked(!MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
    // The tick must match the record before this call. HabilitaDataEntrega clears the stored date
    // when the box is unticked and the table is being edited, so calling it with a tick left from
    // another order could erase this order's delivery date.
    HabilitaDataEntrega();
    btnHabilitaPedido->setEnabled(campo("SITUACAO_SINTEGRA") == QLatin1String("N"));
    txtSituacaoConsultaSefaz->setText(campo("DESCRICAO_SITUACAO_SINTEGRA"));
    ConfiguraCamposFrete();
    CarregaRepresentanteConectado();
    TabFretes->SetTabVisible(true);
    CarregaModalidadeFrete();
    // Called directly after the freight modes are loaded, so the controls that depend on the
    // choice follow it as they do when the user closes the list.
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    if (!novoPedido()) {
        // No delivery place in the record means the customer's main address. The two options are
        // set as opposites, and the list and button for choosing a place are enabled just for the
        // other address.
        const bool principal = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).IsNull();
        check_enderecoprincipal->setChecked(principal);
        check_outro->setChecked(!principal);
        DBLookupComboBox2->setEnabled(!principal);
        B_Local_Entrega->setEnabled(!principal);
        abreLocalEntrega(0, principal ? 0 : 1);
        preencheLabelsLocal();
    }
    // 31. Representative and customer are fixed once the order exists.
    const bool fixos = alteraPedido();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_representante, DBEdit4, B_Cliente}) w->setEnabled(!fixos);
    SetColor(DBEdit1, fixos ? clMenu() : clWindow());
    SetColor(DBEdit4, fixos ? clMenu() : clWindow());
    // Narrows what the loop above has just enabled. On an order that isn't being edited, with
    // entry by sales team and a representative typing, the search button stays enabled for types S
    // and G and is disabled for the others.
    if (!fixos && porEquipe && vRepresentanteDigitando)
        b_representante->setEnabled(vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G"));
    B_Altera->setEnabled(true);
    // 32. The occurrence bulletin's items come only with the bulletin.
    gbAdicionaItensBO->setVisible(false);
    velmo::HabilitaControles(gbAdicionaItensBO, false);
    for (const char* nome : {"IncluirProdutoBoletim2", "IncluirProdutoComposicao2"})
        if (auto* item = PopupMenu5->findChild<MenuItem*>(QString::fromLatin1(nome))) item->setVisible(false);
    cxGridItens->SetColumnVisible(cxGridItens->ColumnIndex(QStringLiteral("QUANTIDADE_EXPEDIDO")), false);
    // A failure while finding out whether the query applies hides its box and does not stop the
    // order from opening.
    try {
        gbConsultaSefaz->setVisible(ativaConsultaSEFAZ(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat()));
    } catch (const std::exception&) {
        gbConsultaSefaz->setVisible(false);
    }
    AjustaPainelSituacaoCliente();
    // An order in edit with a return note shows the note's panel and withdraws the
    // NotaDevolucao_Ok given above; any other order keeps it.
    const bool devolucao = alteraPedido() && !campo("NOTA_DEVOLUCAO").isEmpty();
    pnlNotaDevolucao->setVisible(devolucao);
    NotaDevolucao_Ok = !devolucao;
    VerificaOrdemTransferencia(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    BloqueiaPedidoTransferencia();
    AtualizaEstadoFechamento();
    // 37 and 39: the price release by the user's right, then the items' minimum prices.
    auto* funcionario = browser.Q_Funcionario;
    if (!funcionario->Active()) funcionario->Open();
    // No employee record counts as not having the right.
    vPERMITE_LIBERAR_PRECO_VENDA =
        !funcionario->IsEmpty() && funcionario->FieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA")).AsInteger() == 1;
    // The button's caption serves as a state here: prices can be released while it reads "&Fechar"
    // and the order has no order of origin. Changing that caption elsewhere, even by one
    // character, would disable the release.
    btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == QLatin1String("&Fechar") && campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty());
    btnLiberarPrecoVenda->setVisible(vPERMITE_LIBERAR_PRECO_VENDA);
    CalculaPrecoMinimoItens();
    MostraDistribuicaoRede();
    // Comes after the separate enabling steps above, so what it sets by the order's situation
    // prevails over them. The charge type lock and the customer's order number are settled after
    // it for the same reason.
    AplicaSituacaoPedido();
    atualizaCorSituacaoPedido();
    AjustaAlturaPaineis();
    // With this parameter at 1 the charge type and its button are locked here, after the other
    // steps that may have enabled them.
    if (ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA") == 1) travaCampo(DBEdit11, B_EspeciePagamento, true);
    // 44. A child order whose note has no authorized NF-e still takes the customer's order number.
    if (PermiteAlterarPedidoCliente()) {
        DBEdit12->setEnabled(true);
        DBEdit12->setReadOnly(false);
    }
    if (Tab_LocalEntrega->TabVisible()) PageControl1->SetActivePage(Tab_LocalEntrega);
    // Activated last, so the order opens on its products even though the delivery tab was active
    // just before.
    PageControl1->SetActivePage(Tab_Produto);
    pnlSituacaoPagamento->setVisible(campo("TIPO_ESPECIE_COBRANCA") == QLatin1String("CT"));
    lbSituacaoPagamento->setText(campo("DESCRICAO_CARTAO_SITUACAO"));
    // Called a second time because the payment panel's visibility has just been settled, and the
    // height of the box depends on it.
    AjustaPainelSituacaoCliente();
    vValidarCotaEstoqueComercial = MainTable->FieldByName(QStringLiteral("UTILIZA_COTA_ESTOQUE")).AsInteger() == 1;
    AbreHistoricoReentrega();
    HabilitaObservacoesPedidoFilho();
}

// Sets the heights from the inside out: first the two inner panels, then the box that adds them
// up. FormShow calls it again whenever a panel it measures may have changed.
void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente() {
    // isVisibleTo tells whether the button would be seen once the form is, while isVisible would
    // be false for as long as the form itself is not on screen. With the button hidden, its height
    // is taken off the 35: a button 25 high leaves 10, and one of 40 leaves 0.
    pnlVencimentos->setFixedHeight(B_SolicitaCredito->isVisibleTo(this) ? 35 : std::max(0, 35 - B_SolicitaCredito->height()));
    // The figures' rows need their own height in this font; the box grows with what it shows.
    pnlSituacao->setFixedHeight(std::max(116, pnlSituacao->sizeHint().height()));
    // Starts from 168 and adds the panels that show. With a payment panel 30 high and the due
    // dates panel at 35 the box gets 233, or more if its contents ask for it.
    gbSituacaoCliente->setFixedHeight(std::max(168 + (pnlSituacaoPagamento->isVisibleTo(this) ? pnlSituacaoPagamento->height() : 0) +
                                                   (pnlVencimentos->isVisibleTo(this) ? pnlVencimentos->height() : 0),
                                               gbSituacaoCliente->sizeHint().height()));
}

// Makes the date edit follow the tick box and drops the date when the box is unticked. FormShow
// and the box's click both use it.
void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
    const bool marcado = CheckBox1->isChecked();
    AdrockDBDateTimeEdit1->setEnabled(marcado);
    SetColor(AdrockDBDateTimeEdit1, marcado ? clWindow() : clMenu());
    // The field is cleared only while the table is being edited, because a field can't be changed
    // in a table that is just being viewed. A date already null is left alone.
    if (!marcado && MainTable && MainTable->Editing() && !MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull())
        MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
}

// The date is settled first, so the customer's credit is loaded with the delivery date as it now
// stands.
void TF_DigitacaoPedidoDetalhe::CheckBox1Click(QObject*) {
    HabilitaDataEntrega();
    CarregaCreditoCliente();
}

// The charge type is checked at each activation and not just at the first showing, so it is looked
// at again when the user comes back from another window.
void TF_DigitacaoPedidoDetalhe::FormActivate(QObject* sender) {
    TF_DetailGrid5::FormActivate(sender);
    verificaEspecieNaAtivacao();
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change(QObject*) {
    // The two observations stay open until the order has a billing date. Without a main table they
    // are left open as well.
    const bool livre = !MainTable || MainTable->FieldByName(QStringLiteral("DATA_FATURAMENTO")).IsNull();
    memoObservacaoPedido->setEnabled(livre);
    memoObservacaoCorpoNota->setEnabled(livre);
    // The commission and network distribution tabs are filled when the user opens them, so their
    // work is repeated at each visit and reflects the order at that moment.
    if (PageControl1->ActivePage() == tabComissao) AbreComissaoPedido();
    if (PageControl1->ActivePage() == tabDistribuicaoRede) MontaGradeDistribuicaoRede();
    // Runs after the memos were enabled above, so the rule for child orders is applied on top of
    // the one for billed orders.
    HabilitaObservacoesPedidoFilho();
}

// The base class may refuse the closing by setting caNone, and then nothing here may change,
// because the form stays open. When exibeMensagem is false the base step is skipped and the action
// received stands.
void TF_DigitacaoPedidoDetalhe::FormClose(QObject* sender, CloseAction& action) {
    if (exibeMensagem) TF_DetailGrid5::FormClose(sender, action);
    if (action == CloseAction::caNone) return;
    // Raised just around ValidaFecharAutomatico, so code it reaches can tell that the form is
    // closing.
    saindo_ = true;
    ValidaFecharAutomatico();
    saindo_ = false;
    sair = true;
    // FormShow disables these four for an order in edit; they are given back here so that the form
    // is not left with them locked.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_representante, DBEdit4, B_Cliente}) w->setEnabled(true);
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(QObject* sender) {
    // For a child order of a network distribution the observations still in edit are posted here,
    // before leaving, and don't wait for a commit of the order.
    if (PedidoFilhoDistribuicaoRede() && F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->Q_Observacoes->Editing())
        F_DigitacaoPedido->Q_Observacoes->Post();
    GravandoPedido = false;
    // Set before the base call, so the closing it starts already finds that the user chose to
    // leave.
    sair = true;
    TF_DetailGrid5::B_SairClick(sender);
}

}  // namespace orders
