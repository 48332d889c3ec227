#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "integrations/Webhooks_API_Conn.h"
#include "integrations/Webhooks_API_Reclassificacao.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;
namespace {

QString texto(const char* t) { return QString::fromUtf8(t); }

const QString kApiWebhooks = QStringLiteral("QuorvaneWebhooks");
const QString kRecursoReclassificacao = QStringLiteral("Reclassificacao");

// A row of buttons over a list and its pop-up menu with the same actions.
SpeedButton* botao(QWidget* pai, QBoxLayout* l, const char* nome, const char* rotulo) {
    auto* b = new SpeedButton(pai, QString::fromLatin1(nome), texto(rotulo));
    b->setToolTip(texto(rotulo));
    b->setMinimumWidth(90);
    l->addWidget(b);
    return b;
}

DBGrid* grade(QWidget* pai, const char* nome, DataSource* ds, std::initializer_list<GridColumn> colunas) {
    auto* g = new DBGrid(pai, QString::fromLatin1(nome), ds);
    for (const GridColumn& c : colunas) g->AddColumn(c);
    return g;
}

// A tab whose content is a list with its buttons on top.
QVBoxLayout* pagina(QWidget* aba) {
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    return v;
}

QHBoxLayout* barraBotoes(QVBoxLayout* v) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    v->addLayout(h);
    return h;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(Form* owner, TF_Nota_Entrada_Novo* modulo)
    : TF_DetailGrid2(owner), modulo_(modulo) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Nota Entrada"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Nota_Entrada_Detalhe_Novo = this;
    DS_Nota_Entrada = modulo->DS_Nota_Entrada;
    ListSource = DS_Nota_Entrada;

    b_conferir_nota = ToolBar1->AddButton(QStringLiteral("b_conferir_nota"), QStringLiteral("&Fechar Nota"),
                                          QStringLiteral("Fecha/Reabre a Nota"));
    b_conferir_nota->setMinimumWidth(100);
    btnProtocolo = ToolBar1->AddButton(QStringLiteral("btnProtocolo"), QStringLiteral("Protocolo"));
    Protocolo1 = PopupMenu1->AddItem(QStringLiteral("Protocolo1"), QStringLiteral("Protocolo"));
    FecharNota1 = PopupMenu1->AddItem(QStringLiteral("FecharNota1"), QStringLiteral("Fechar Nota"));
    BaixarDivergncias1 = PopupMenu1->AddItem(QStringLiteral("BaixarDivergncias1"), texto("Baixar Divergências"));
    ReabrirDivergncias1 = PopupMenu1->AddItem(QStringLiteral("ReabrirDivergncias1"), texto("Reabrir Divergências"));
    b_conferir_nota->OnClick = [this](QObject* s) { b_conferir_notaClick(s); };
    FecharNota1->OnClick = [this](QObject*) { clicaSeHabilitado(b_conferir_nota); };
    Protocolo1->OnClick = [this](QObject*) { clicaSeHabilitado(btnProtocolo); };

    criaConsultas();
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    montaCabecalho();
    v->addWidget(Panel1);
    v->addWidget(pnlPageControl2);
    montaAbas();
    v->addWidget(PageControl1, 1);
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    v->addWidget(pnBottom);

    TimerSefaz = new Timer(this, QStringLiteral("TimerSefaz"), 6000);
    TimerSefaz->SetEnabled(false);
    FirstTabField = DBEdit1;
    resize(1280, 860);
    // A payable title opened while this screen is up takes the note's header as its default.
    payables::DefineNotaEntradaDoTitulo(modulo->Q_Nota_Entrada);
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
    payables::DefineNotaEntradaDoTitulo(nullptr);
    FormDestroy(this);
    if (moduloProprio_ && modulo_) modulo_->deleteLater();
}

platform::db::Field& TF_Nota_Entrada_Detalhe_Novo::Campo(const char* coluna) const {
    return MainTable->FieldByName(QString::fromLatin1(coluna));
}

PopupMenu* TF_Nota_Entrada_Detalhe_Novo::menuDaLista(const char* nome, QWidget* lista, std::initializer_list<ItemMenu> itens) {
    auto* menu = new PopupMenu(this, QString::fromLatin1(nome));
    for (const ItemMenu& i : itens) {
        *i.item = menu->AddItem(QString::fromLatin1(i.nome), texto(i.rotulo), i.atalho, false);
        (*i.item)->OnClick = [this, acao = i.acao](QObject* s) { (this->*acao)(s); };
    }
    AttachPopupMenu(lista, menu);
    return menu;
}

// ---- Datasets.

void TF_Nota_Entrada_Detalhe_Novo::criaConsultas() {
    // A list of a later module: named now, its statement and update texts given by that module.
    auto lista = [this](const char* nome) {
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        return q;
    };
    auto cache = [](platform::db::Query* q, platform::db::UpdateSql& upd) { velmo::LigaAtualizacao(*q, upd, "", "", ""); };
    auto fonte = [this](const char* nome, platform::db::Query* q) { return new DataSource(this, QString::fromLatin1(nome), q); };

    Q_Ordem_Compra_Entregue = velmo::CriaConsulta(this, "Q_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue_SQL);
    cache(Q_Ordem_Compra_Entregue, Upd_Ordem_Compra_Entregue);
    Q_Item_Entrada = velmo::CriaConsulta(this, "Q_Item_Entrada", Q_Item_Entrada_SQL);
    cache(Q_Item_Entrada, Upd_Item_Entrada);
    Q_Item_Entrada->AfterOpen = [](DataSet& d) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO",
                              "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_IPI",
                              "VALOR_IPI_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
        for (const char* c : {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ICMS"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("###,###,##0.0000");
        if (auto* f = d.FindField(QStringLiteral("VALOR_UNITARIO"))) f->DisplayFormat = QStringLiteral("###,##0.0000000");
        if (auto* f = d.FindField(QStringLiteral("VALOR_UNITARIO_ITEM"))) f->DisplayFormat = QStringLiteral(",0.0000000");
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("#0.0000");
    };
    Q_Titulo_Pagar = lista("Q_Titulo_Pagar");
    cache(Q_Titulo_Pagar, Upd_Titulo_Pagar);
    Q_Grid_Tributacao = lista("Q_Grid_Tributacao");
    cache(Q_Grid_Tributacao, UpdateSQL1);
    Q_Outra_Tributacao = lista("Q_Outra_Tributacao");
    cache(Q_Outra_Tributacao, Upd_Outra_Tributacao);
    Q_Frete_Nota = lista("Q_Frete_Nota");
    cache(Q_Frete_Nota, Upd_Frete_Nota);
    Q_DistribuicaoCusto = lista("Q_DistribuicaoCusto");
    cache(Q_DistribuicaoCusto, Upd_DistribuicaoCusto);
    Q_Total_Custo = lista("Q_Total_Custo");
    Q_HistoricoEquip = lista("Q_HistoricoEquip");
    cache(Q_HistoricoEquip, Upd_HistoricoEquip);
    Q_NotaEntradaInvoice = lista("Q_NotaEntradaInvoice");
    cache(Q_NotaEntradaInvoice, Upd_NotaEntradaInvoice);
    q_DocumentosRelacionados = lista("q_DocumentosRelacionados");
    cache(q_DocumentosRelacionados, UPD_DocumentosRelacionados);
    Q_TipoDocRelacionados = lista("Q_TipoDocRelacionados");
    Q_NotaEntradaAnexos = lista("Q_NotaEntradaAnexos");
    cache(Q_NotaEntradaAnexos, UPD_NotaEntradaAnexos);
    qryOrdCompAnimais = lista("qryOrdCompAnimais");
    cache(qryOrdCompAnimais, updOrdCompAnimais);
    Q_Titulo_Compensacao = lista("Q_Titulo_Compensacao");
    cache(Q_Titulo_Compensacao, Up_Titulo_Compensacao);
    platform::db::Query** semAtualizacao[] = {
        &Q_Parametros, &Q_BO, &Q_OrdemAbastecimento, &Q_CartaFrete, &Q_VerificaNotasReferenciadas, &qryTipoLigacao,
        &qryGrupoTensao, &Q_EspecieSerie, &Q_ModalidadeFrete, &Q_ModalidadeTransporte, &Q_UF, &Q_NumeroNFe, &Q_ParametrosEDoc,
        &Q_Compra, &Q_DivergenciaCompra, &Q_ItensOcorencias, &Q_DivergenciaRecepcaoFisica, &Q_DivergenciaRecepcaoFisicaDet,
        &Q_Divergencias, &Q_PermissaoBaixarDivergencias, &qryWorkflow, &qryConsultaSituacaoChave, &Qr_Ressarcimento, &Q_Empenho,
        &Q_ContaContabil, &Q_validaAlteracaoDistribuicao, &Q_VerificaLoteValidade, &Q_ItemPedidoBO, &Q_ItemNota, &Q_Atualiza_Item,
        &Q_ItensOrdemCompra, &Q_Invoice, &Q_Protocolo, &Q_ParametrosFinanceiro, &Q_TaxaDescontoContratual, &Q_VerificaTransportadora,
        &Q_GeraTituloPagar, &Q_ExcluirTitulos, &SP_ComplementoTitulo, &Q_InsereNotasRomaneioRef, &Q_ValidaNotaAlmoxarifado};
    static const char* const nomes[] = {
        "Q_Parametros", "Q_BO", "Q_OrdemAbastecimento", "Q_CartaFrete", "Q_VerificaNotasReferenciadas", "qryTipoLigacao",
        "qryGrupoTensao", "Q_EspecieSerie", "Q_ModalidadeFrete", "Q_ModalidadeTransporte", "Q_UF", "Q_NumeroNFe", "Q_ParametrosEDoc",
        "Q_Compra", "Q_DivergenciaCompra", "Q_ItensOcorencias", "Q_DivergenciaRecepcaoFisica", "Q_DivergenciaRecepcaoFisicaDet",
        "Q_Divergencias", "Q_PermissaoBaixarDivergencias", "qryWorkflow", "qryConsultaSituacaoChave", "Qr_Ressarcimento", "Q_Empenho",
        "Q_ContaContabil", "Q_validaAlteracaoDistribuicao", "Q_VerificaLoteValidade", "Q_ItemPedidoBO", "Q_ItemNota", "Q_Atualiza_Item",
        "Q_ItensOrdemCompra", "Q_Invoice", "Q_Protocolo", "Q_ParametrosFinanceiro", "Q_TaxaDescontoContratual",
        "Q_VerificaTransportadora", "Q_GeraTituloPagar", "Q_ExcluirTitulos", "SP_ComplementoTitulo", "Q_InsereNotasRomaneioRef",
        "Q_ValidaNotaAlmoxarifado"};
    static_assert(std::size(semAtualizacao) == std::size(nomes));
    for (size_t i = 0; i < std::size(nomes); ++i) *semAtualizacao[i] = lista(nomes[i]);

    DS_Ordem_Compra_Entregue = fonte("DS_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue);
    DS_Item_Entrada = fonte("DS_Item_Entrada", Q_Item_Entrada);
    DS_Titulo_Pagar = fonte("DS_Titulo_Pagar", Q_Titulo_Pagar);
    DS_Grid_Tributacao = fonte("DS_Grid_Tributacao", Q_Grid_Tributacao);
    DS_Outra_Tributacao = fonte("DS_Outra_Tributacao", Q_Outra_Tributacao);
    DS_Frete_Nota = fonte("DS_Frete_Nota", Q_Frete_Nota);
    DS_DistribuicaoCusto = fonte("DS_DistribuicaoCusto", Q_DistribuicaoCusto);
    DS_HistoricoEquip = fonte("DS_HistoricoEquip", Q_HistoricoEquip);
    DS_NotaEntradaInvoice = fonte("DS_NotaEntradaInvoice", Q_NotaEntradaInvoice);
    ds_DocumentosRelacionados = fonte("ds_DocumentosRelacionados", q_DocumentosRelacionados);
    DS_NotaEntradaAnexos = fonte("DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
    DS_Titulo_Compensacao = fonte("DS_Titulo_Compensacao", Q_Titulo_Compensacao);
    DS_Item_Entrada->OnStateChange = [this](QObject* s) { DS_Item_EntradaStateChange(s); };
}

// ---- Layout.

void TF_Nota_Entrada_Detalhe_Novo::montaCabecalho() {
    DataSource* ds = DS_Nota_Entrada;
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(2, 2, 2, 2);
    pnTopoEsquerdo = new Panel(Panel1, QStringLiteral("pnTopoEsquerdo"));
    pnTopoDireito = new Panel(Panel1, QStringLiteral("pnTopoDireito"));
    topo->addWidget(pnTopoEsquerdo, 3);
    topo->addWidget(pnTopoDireito, 2);

    auto* g = new QGridLayout(pnTopoEsquerdo);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    QWidget* pai = pnTopoEsquerdo;
    auto rotulo = [&](int l, int c, const char* t) { g->addWidget(new Label(pai, {}, texto(t)), l, c); };
    auto edit = [&](int l, int c, const char* nome, const char* campo, int largura, int colunas = 1) {
        auto* e = new DBEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        if (largura) e->setFixedWidth(largura);
        g->addWidget(e, l, c, 1, colunas, Qt::AlignLeft);
        return e;
    };
    auto busca = [&](int l, int c, const char* nome) {
        auto* b = new SpeedButton(pai, QString::fromLatin1(nome), QStringLiteral("..."));
        b->setFixedWidth(24);
        g->addWidget(b, l, c);
        return b;
    };
    auto mostra = [&](int l, int c, const char* nome, const char* campo, int colunas = 1) {
        auto* t = new DBText(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        t->setMinimumWidth(120);
        g->addWidget(t, l, c, 1, colunas);
        return t;
    };
    rotulo(0, 0, "Empresa");
    DBEdit5 = edit(0, 1, "DBEdit5", "CODIGO_EMPRESA", 60);
    b_empresa = busca(0, 2, "b_empresa");
    DBText_Empresa = mostra(0, 3, "DBText_Empresa", "RAZAO_SOCIAL_EMPRESA", 3);
    Label1 = new Label(pai, QStringLiteral("Label1"), QStringLiteral("Fornecedor"));
    g->addWidget(Label1, 1, 0);
    DBEdit1 = edit(1, 1, "DBEdit1", "CODIGO_FORNECEDOR", 60);
    b_fornecedor = busca(1, 2, "b_fornecedor");
    DBEdtCNPJPessoa = edit(1, 3, "DBEdtCNPJPessoa", "CGC_FORNECEDOR", 130);
    DBText1 = mostra(1, 4, "DBText1", "RAZAO_SOCIAL_FORNECEDOR", 2);
    rotulo(2, 0, "Categoria");
    DBEdit28 = edit(2, 1, "DBEdit28", "SEQUENCIAL_CATEGORIA_ENTRADA", 60);
    b_categoria = busca(2, 2, "b_categoria");
    mostra(2, 3, "DBText_Categoria", "NOME_CATEGORIA", 3);
    rotulo(3, 0, "Entrada");
    DBDateEdit1 = new DBDateEdit(pai, QStringLiteral("DBDateEdit1"), ds, QStringLiteral("DATA_ENTRADA"));
    DBDateEdit1->setFixedWidth(95);
    g->addWidget(DBDateEdit1, 3, 1, 1, 2, Qt::AlignLeft);
    rotulo(3, 3, "Emissão");
    dbDataEmissao = new DBDateEdit(pai, QStringLiteral("dbDataEmissao"), ds, QStringLiteral("DATA_EMISSAO"));
    dbDataEmissao->setFixedWidth(95);
    g->addWidget(dbDataEmissao, 3, 4, Qt::AlignLeft);
    rotulo(4, 0, "Número");
    DBEdit25 = edit(4, 1, "DBEdit25", "NOTA_ENTRADA", 90, 2);
    rotulo(4, 3, "Série");
    DBEdit3 = edit(4, 4, "DBEdit3", "SERIE", 40);
    rotulo(4, 5, "Espécie");
    DBEdit30 = edit(4, 6, "DBEdit30", "ESPECIE", 50);
    rotulo(5, 0, "Modelo");
    DBEdtModeloDocumento = edit(5, 1, "DBEdtModeloDocumento", "CODIGO_MODELO_DOCUMENTO", 40, 2);
    rotulo(5, 3, "Chave Acesso");
    DBEdit_ChaveAcessoNFe = edit(5, 4, "DBEdit_ChaveAcessoNFe", "CHAVE_ACESSO_NFE", 330, 3);
    rotulo(6, 0, "Moeda");
    DBEdit31 = edit(6, 1, "DBEdit31", "CODIGO_INDICE", 40, 2);
    rotulo(6, 3, "Propriedade");
    DBEdit32 = edit(6, 4, "DBEdit32", "ID_PROPRIEDADE_RURAL", 60);
    b_propriedade = busca(6, 5, "b_propriedade");
    rotulo(7, 0, "Situação");
    DBText_Situacao = mostra(7, 1, "DBText_Situacao", "DESCRICAO_SITUACAO", 3);
    LblResultadoSefaz = new Label(pai, QStringLiteral("LblResultadoSefaz"), QString());
    g->addWidget(LblResultadoSefaz, 7, 4, 1, 3);
    g->setColumnStretch(7, 1);

    auto* d = new QVBoxLayout(pnTopoDireito);
    d->setContentsMargins(4, 4, 4, 4);
    GroupBox1 = new GroupBox(pnTopoDireito, QStringLiteral("GroupBox1"), QStringLiteral("Ordem Compra"));
    auto* go = new QVBoxLayout(GroupBox1);
    go->setContentsMargins(4, 4, 4, 4);
    panel_Solicitante = new Panel(GroupBox1, QStringLiteral("panel_Solicitante"));
    auto* ps = new QHBoxLayout(panel_Solicitante);
    ps->setContentsMargins(0, 0, 0, 0);
    ps->addWidget(new Label(panel_Solicitante, {}, QStringLiteral("Solicitante")));
    DBEdit11 = new DBEdit(panel_Solicitante, QStringLiteral("DBEdit11"), ds, QStringLiteral("CODIGO_FUNCIONARIO"));
    DBEdit11->setFixedWidth(60);
    ps->addWidget(DBEdit11);
    b_solicitante = new SpeedButton(panel_Solicitante, QStringLiteral("b_solicitante"), QStringLiteral("..."));
    b_solicitante->setFixedWidth(24);
    ps->addWidget(b_solicitante);
    DBText_Solicitante = new DBText(panel_Solicitante, QStringLiteral("DBText_Solicitante"), ds, QStringLiteral("NOME"));
    ps->addWidget(DBText_Solicitante, 1);
    go->addWidget(panel_Solicitante);
    auto* bo = new QHBoxLayout;
    b_add_ordem = botao(GroupBox1, bo, "b_add_ordem", "Adiciona Ordem");
    b_exclui_ordem = botao(GroupBox1, bo, "b_exclui_ordem", "Exclui Ordem");
    bo->addStretch();
    go->addLayout(bo);
    view_OrdemCompra = grade(GroupBox1, "view_OrdemCompra", DS_Ordem_Compra_Entregue,
                             {{.Caption = "Ordem", .FieldName = "ID_ORDEM_COMPRA", .Width = 80},
                              {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 90}});
    view_OrdemCompra->setMinimumHeight(70);
    go->addWidget(view_OrdemCompra);
    PopupMenuOrdem = new PopupMenu(this, QStringLiteral("PopupMenuOrdem"));
    Adiciona1Ordem = PopupMenuOrdem->AddItem(QStringLiteral("Adiciona1Ordem"), QStringLiteral("Adiciona"), {}, false);
    Exclui1Ordem = PopupMenuOrdem->AddItem(QStringLiteral("Exclui1Ordem"), QStringLiteral("Exclui"), {}, false);
    Adiciona1Ordem->OnClick = [this](QObject* s) { Adiciona1Click(s); };
    Exclui1Ordem->OnClick = [this](QObject* s) { Exclui1Click(s); };
    AttachPopupMenu(view_OrdemCompra, PopupMenuOrdem);
    d->addWidget(GroupBox1);
    // The groups the note's category shows.
    auto grupo = [&](const char* nome, const char* titulo) {
        auto* gb = new GroupBox(pnTopoDireito, QString::fromLatin1(nome), texto(titulo));
        gb->setVisible(false);
        d->addWidget(gb);
        return gb;
    };
    GroupBox6 = grupo("GroupBox6", "Boletim Ocorrência");
    GRB_RegraFinanceira = new GroupBox(GroupBox6, QStringLiteral("GRB_RegraFinanceira"), QStringLiteral("Regra Financeira"));
    gbOrdemAbastecimento = grupo("gbOrdemAbastecimento", "Ordem Abastecimento");
    groupOrdemCompraAnimais = grupo("groupOrdemCompraAnimais", "Ordem Compra Animais");
    grbContratoDespesas = grupo("grbContratoDespesas", "Contrato Despesas");
    gbCartaFrete = grupo("gbCartaFrete", "Carta Frete");
    auto painel = [&](const char* nome) {
        auto* p = new Panel(pnTopoDireito, QString::fromLatin1(nome));
        p->setVisible(false);
        d->addWidget(p);
        return p;
    };
    PnlContaCorrente = painel("PnlContaCorrente");
    Pnl_FechamentoComissaEntidade = painel("Pnl_FechamentoComissaEntidade");
    PnRecepcao = painel("PnRecepcao");
    d->addStretch();

    pnlPageControl2 = new Panel(Panel_Client, QStringLiteral("pnlPageControl2"));
    auto* p2 = new QVBoxLayout(pnlPageControl2);
    p2->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new PageControl(pnlPageControl2, QStringLiteral("PageControl2"));
    tbsTransporte = PageControl2->AddPage(QStringLiteral("tbsTransporte"), QStringLiteral("Transporte"));
    tbsContabil = PageControl2->AddPage(QStringLiteral("tbsContabil"), texto("Contábil"));
    tbsEnergia = PageControl2->AddPage(QStringLiteral("tbsEnergia"), QStringLiteral("Energia"));
    // The category's rules show the transport tab.
    tbsTransporte->SetTabVisible(false);
    pnlPageControl2->setFixedHeight(95);
    p2->addWidget(PageControl2);
    pnlPageControl2->setVisible(false);

    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit1KeyDown(s, k); };
    DBEdtCNPJPessoa->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit1KeyDown(s, k); };
    DBEdit5->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit5KeyDown(s, k); };
    DBEdit32->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit32KeyDown(s, k); };
}

void TF_Nota_Entrada_Detalhe_Novo::montaAbas() {
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    TabSheetItens = PageControl1->AddPage(QStringLiteral("TabSheetItens"), QStringLiteral("I&tens"));
    TabSheetImpostos = PageControl1->AddPage(QStringLiteral("TabSheetImpostos"), QStringLiteral("Imp&ostos"));
    TabSheetFrete = PageControl1->AddPage(QStringLiteral("TabSheetFrete"), QStringLiteral("Rateio de Frete"));
    TabSheetCusto = PageControl1->AddPage(QStringLiteral("TabSheetCusto"), QStringLiteral("Fin&anceiro"));
    TabSheetEquipamento = PageControl1->AddPage(QStringLiteral("TabSheetEquipamento"), texto("Histórico do Bem"));
    TabInvoice = PageControl1->AddPage(QStringLiteral("TabInvoice"), QStringLiteral("Invoices"));
    tsDocumentosRelacionados = PageControl1->AddPage(QStringLiteral("tsDocumentosRelacionados"), QStringLiteral("Documentos Relacionados"));
    tabAnexos = PageControl1->AddPage(QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
    TabSheetConferencia = PageControl1->AddPage(QStringLiteral("TabSheetConferencia"), texto("Conferência"));

    // "I&tens": the search, the marks, the grid and the item buttons.
    {
        auto* v = pagina(TabSheetItens);
        auto* h = barraBotoes(v);
        GroupBox2 = new GroupBox(TabSheetItens, QStringLiteral("GroupBox2"), QStringLiteral(" Pesquisa "));
        auto* gp = new QHBoxLayout(GroupBox2);
        gp->setContentsMargins(4, 2, 4, 2);
        cbCampoPesq = new ComboBox(GroupBox2, QStringLiteral("cbCampoPesq"));
        cbCampoPesq->SetItems({texto("Código"), texto("Descrição")});
        cbCampoPesq->SetItemIndex(0);
        edtPesq = new Edit(GroupBox2, QStringLiteral("edtPesq"));
        edtPesq->setMinimumWidth(220);
        gp->addWidget(cbCampoPesq);
        gp->addWidget(edtPesq);
        h->addWidget(GroupBox2);
        b_MarcarTodos = botao(TabSheetItens, h, "b_MarcarTodos", "Marcar Todos");
        b_DesmarcarTodos = botao(TabSheetItens, h, "b_DesmarcarTodos", "Desmarcar Todos");
        h->addStretch();
        view_ItensEntrada = new DBGrid(TabSheetItens, QStringLiteral("view_ItensEntrada"), DS_Item_Entrada);
        auto& g = *view_ItensEntrada;
        const int produto = g.AddBand({.Caption = QStringLiteral("Produto"), .Fixed = GridBand::Left});
        const int geral = g.AddBand({});
        const int icms = g.AddBand({.Caption = QStringLiteral("ICMS")});
        const int st = g.AddBand({.Caption = QStringLiteral("ST")});
        const int ipi = g.AddBand({.Caption = QStringLiteral("IPI")});
        const int pis = g.AddBand({.Caption = QStringLiteral("PIS/PASEP")});
        const int cofins = g.AddBand({.Caption = QStringLiteral("COFINS")});
        const auto coluna = [&](int banda, const char* rotulo, const char* campo, int largura, bool direita = true) {
            g.AddColumn({.Caption = texto(rotulo), .FieldName = QString::fromLatin1(campo), .Width = largura,
                         .Alignment = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, .Band = banda});
        };
        g.AddColumn({.Name = QStringLiteral("view_ItensEntradaSELECIONADO"), .FieldName = QStringLiteral("SELECIONADO"), .Width = 24,
                     .CheckBox = true, .Band = produto});
        coluna(produto, "Código", "CODIGO_MATERIAL", 70, false);
        coluna(produto, "Nome", "NOME_MATERIAL", 220, false);
        // The items split into components on entry.
        g.AddColumn({.Name = QStringLiteral("view_ItensEntradaITEM_COMPOSTO"), .Caption = QStringLiteral("Composto"),
                     .FieldName = QStringLiteral("ITEM_COMPOSTO"), .Width = 70, .CheckBox = true, .Band = produto,
                     .CheckReadOnly = true});
        coluna(geral, "Nota Remessa", "NOTA_REMESSA", 80);
        coluna(geral, "Almox.", "CODIGO_ALMOXARIFADO", 50);
        coluna(geral, "Quantidade", "QUANTIDADE_CONVERSAO", 90);
        coluna(geral, "Und", "CODIGO_UNIDADE_MEDIDA", 40, false);
        coluna(geral, "Unitário", "VALOR_UNITARIO_ITEM", 100);
        g.AddColumn({.Name = QStringLiteral("view_ItensEntradaVALOR_TOTAL"), .Caption = QStringLiteral("Valor Total"),
                     .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
                     .Band = geral});
        coluna(geral, "% Desconto", "PERCENTUAL_DESCONTO", 70);
        coluna(geral, "Desconto", "VALOR_DESCONTO", 80);
        coluna(geral, "Custo Médio", "VALOR_UNITARIO", 100);
        coluna(geral, "CFOP", "CODIGO_NATUREZA_OPERACAO", 60);
        coluna(icms, "CST", "CODIGO_SITUACAO_TRIBUTARIA", 40, false);
        coluna(icms, "Base Cálculo", "BASE_CALCULO_ICMS", 90);
        coluna(icms, "Alíquota", "ICMS", 70);
        coluna(icms, "Redução", "REDUCAO_ICMS", 70);
        coluna(icms, "Valor Imposto", "VALOR_ICMS_NFE", 90);
        coluna(st, "Base Cálculo", "BASE_CALCULO_ICMS_ST", 90);
        coluna(st, "Alíquota Interna", "ALIQUOTA_ICMS_ST", 90);
        coluna(st, "Valor Imposto", "VALOR_ICMS_ST", 90);
        coluna(ipi, "CST", "SITUACAO_TRIBUTARIA_IPI", 40, false);
        coluna(ipi, "Base Cálculo", "BASE_CALCULO_IPI", 90);
        coluna(ipi, "Alíquota", "IPI", 70);
        coluna(ipi, "Valor Imposto", "VALOR_IPI_NFE", 90);
        coluna(pis, "CST", "SITUACAO_TRIBUTARIA_PIS", 40, false);
        coluna(pis, "Base Cálculo", "BASE_CALCULO_PIS", 90);
        coluna(pis, "Alíquota", "ALIQUOTA_PERCENTUAL_PIS", 70);
        coluna(cofins, "CST", "SITUACAO_TRIBUTARIA_COFINS", 40, false);
        coluna(cofins, "Base Cálculo", "BASE_CALCULO_COFINS", 90);
        coluna(cofins, "Alíquota", "ALIQUOTA_PERCENTUAL_COFINS", 70);
        g.SetMultiSelect(true);
        v->addWidget(view_ItensEntrada, 1);
        Panel7 = new Panel(TabSheetItens, QStringLiteral("Panel7"));
        auto* p7 = new QHBoxLayout(Panel7);
        p7->setContentsMargins(0, 0, 0, 0);
        b_add_item = botao(Panel7, p7, "b_add_item", "Adiciona registro ");
        b_modifica_item = botao(Panel7, p7, "b_modifica_item", "Modifica registro ");
        b_exclui_item = botao(Panel7, p7, "b_exclui_item", "Exclui registro ");
        b_Historico_OC = botao(Panel7, p7, "b_Historico_OC", "Histórico OC");
        p7->addStretch();
        v->addWidget(Panel7);
        PopupMenuItens = menuDaLista("PopupMenuItens", view_ItensEntrada,
                             {{"Adiciona3", "Adiciona", &Adiciona3, &TF_Nota_Entrada_Detalhe_Novo::Adiciona3Click, QKeySequence(Qt::Key_Insert)},
                              {"Modifica3", "Modifica", &Modifica3, &TF_Nota_Entrada_Detalhe_Novo::Modifica3Click, QKeySequence(Qt::Key_Return)},
                              {"Exclui3", "Exclui", &Exclui3, &TF_Nota_Entrada_Detalhe_Novo::Exclui3Click, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        view_ItensEntrada->OnDblClick = [this](QObject* s) { view_ItensEntradaDblClick(s); };
        view_ItensEntrada->OnCheckEditing = [this](QObject* s) { view_ItensEntradaSELECIONADOPropertiesEditValueChanged(s); };
        view_ItensEntrada->OnGroupCollapsed = [this](QObject* s) { view_ItensEntradaGroupRowCollapsed(s); };
        view_ItensEntrada->OnGroupExpanded = [this](QObject* s) { view_ItensEntradaGroupRowExpanded(s); };
        b_MarcarTodos->OnClick = [this](QObject* s) { b_MarcarTodosClick(s); };
        b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
        cbCampoPesq->OnCloseUp = [this](QObject* s) { cbCampoPesqClick(s); };
        cbCampoPesq->OnKeyPress = [this](QObject* s, QChar& k) { cbCampoPesqKeyPress(s, k); };
        edtPesq->OnChange = [this](QObject* s) { edtPesqChange(s); };
    }
    // "Imp&ostos".
    {
        auto* v = pagina(TabSheetImpostos);
        GrIcmsIpi = new GroupBox(TabSheetImpostos, QStringLiteral("GrIcmsIpi"), QStringLiteral(" ICMS/IPI/PIS/COFINS/ISS "));
        auto* gi = pagina(GrIcmsIpi);
        auto* hi = barraBotoes(gi);
        Edit1 = new ComboBox(GrIcmsIpi, QStringLiteral("Edit1"));
        Edit1->setMinimumWidth(90);
        hi->addWidget(new Label(GrIcmsIpi, {}, QStringLiteral("CFOP")));
        hi->addWidget(Edit1);
        b_adiciona_tributacao = botao(GrIcmsIpi, hi, "b_adiciona_tributacao", "Adiciona registro ");
        b_exclui_tributacao = botao(GrIcmsIpi, hi, "b_exclui_tributacao", "Exclui registro ");
        hi->addStretch();
        view_Tributacao = grade(GrIcmsIpi, "view_Tributacao", DS_Grid_Tributacao,
                                {{.Caption = "Imposto", .FieldName = "TIPO_IMPOSTO", .Width = 90},
                                 {.Caption = "Base Cálculo", .FieldName = "BASE_CALCULO", .Width = 100},
                                 {.Caption = "Alíquota", .FieldName = "ALIQUOTA", .Width = 70},
                                 {.Caption = "Valor", .FieldName = "VALOR_IMPOSTO", .Width = 100}});
        gi->addWidget(view_Tributacao, 1);
        v->addWidget(GrIcmsIpi, 1);
        GrOutrosImpostos = new GroupBox(TabSheetImpostos, QStringLiteral("GrOutrosImpostos"), QStringLiteral(" Outros Impostos "));
        auto* go = pagina(GrOutrosImpostos);
        auto* ho = barraBotoes(go);
        b_add_tributacao = botao(GrOutrosImpostos, ho, "b_add_tributacao", "Adiciona registro ");
        b_modifica_tributacao = botao(GrOutrosImpostos, ho, "b_modifica_tributacao", "Modifica registro ");
        b_del_tributacao = botao(GrOutrosImpostos, ho, "b_del_tributacao", "Exclui registro ");
        ho->addStretch();
        view_OutrosImpostos = grade(GrOutrosImpostos, "view_OutrosImpostos", DS_Outra_Tributacao,
                                    {{.Caption = "Imposto", .FieldName = "NOME_IMPOSTO", .Width = 160},
                                     {.Caption = "Valor", .FieldName = "VALOR_IMPOSTO", .Width = 100}});
        go->addWidget(view_OutrosImpostos, 1);
        v->addWidget(GrOutrosImpostos, 1);
        PopupMenuTributacao = menuDaLista("PopupMenuTributacao", view_Tributacao,
                             {{"MenuItem1", "Adiciona", &MenuItem1, &TF_Nota_Entrada_Detalhe_Novo::MenuItem1Click},
                              {"MenuItem3", "Exclui", &MenuItem3, &TF_Nota_Entrada_Detalhe_Novo::MenuItem3Click}});
        PopupMenuOutrosImpostos = menuDaLista("PopupMenuOutrosImpostos", view_OutrosImpostos,
                             {{"Adiciona5", "Adiciona", &Adiciona5, &TF_Nota_Entrada_Detalhe_Novo::Adiciona5Click},
                              {"Modifica5", "Modifica", &Modifica5, &TF_Nota_Entrada_Detalhe_Novo::Modifica5Click},
                              {"Exclui5", "Exclui", &Exclui5, &TF_Nota_Entrada_Detalhe_Novo::Exclui5Click}});
        view_OutrosImpostos->OnDblClick = [this](QObject* s) { view_OutrosImpostosDblClick(s); };
    }
    // "Rateio de Frete".
    {
        auto* v = pagina(TabSheetFrete);
        auto* h = barraBotoes(v);
        B_Adiciona_Nota = botao(TabSheetFrete, h, "B_Adiciona_Nota", "Adiciona registro ");
        B_Exclui_Nota = botao(TabSheetFrete, h, "B_Exclui_Nota", "Exclui registro ");
        h->addStretch();
        view_FreteNota = grade(TabSheetFrete, "view_FreteNota", DS_Frete_Nota,
                               {{.Caption = "Nota", .FieldName = "NOTA_ENTRADA", .Width = 90},
                                {.Caption = "Série", .FieldName = "SERIE", .Width = 50},
                                {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 100}});
        v->addWidget(view_FreteNota, 1);
        PopupMenuFrete = menuDaLista("PopupMenuFrete", view_FreteNota,
                             {{"Adiciona4", "Adiciona", &Adiciona4, &TF_Nota_Entrada_Detalhe_Novo::Adiciona4Click},
                              {"Exclui4", "Exclui", &Exclui4, &TF_Nota_Entrada_Detalhe_Novo::Exclui4Click}});
    }
    // "Fin&anceiro".
    {
        auto* v = pagina(TabSheetCusto);
        GrCusto = new GroupBox(TabSheetCusto, QStringLiteral("GrCusto"), texto(" Distribuição Financeira "));
        auto* gc = pagina(GrCusto);
        auto* hc = barraBotoes(gc);
        b_AdicionaCusto = botao(GrCusto, hc, "b_AdicionaCusto", "Adiciona registro ");
        b_ModificaCusto = botao(GrCusto, hc, "b_ModificaCusto", "Modifica registro ");
        b_ExcluiCusto = botao(GrCusto, hc, "b_ExcluiCusto", "Exclui registro ");
        hc->addStretch();
        view_DistribuicaoCusto = grade(GrCusto, "view_DistribuicaoCusto", DS_DistribuicaoCusto,
                                       {{.Caption = "Empenho", .FieldName = "CODIGO_EMPENHO", .Width = 100},
                                        {.Caption = "Objeto Custo", .FieldName = "CODIGO_OBJETO_CUSTO", .Width = 100},
                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 100}});
        gc->addWidget(view_DistribuicaoCusto, 1);
        v->addWidget(GrCusto, 1);
        GrTitulo = new GroupBox(TabSheetCusto, QStringLiteral("GrTitulo"), QStringLiteral(" Titulos a Pagar "));
        auto* gt = pagina(GrTitulo);
        pgcTitulos = new PageControl(GrTitulo, QStringLiteral("pgcTitulos"));
        tbsTituloPagar = pgcTitulos->AddPage(QStringLiteral("tbsTituloPagar"), texto(" Títulos a Pagar "));
        tbsTituloReceber = pgcTitulos->AddPage(QStringLiteral("tbsTituloReceber"), texto(" Título a Receber Compensados "));
        auto* tp = pagina(tbsTituloPagar);
        auto* ht = barraBotoes(tp);
        b_add_vencimento = botao(tbsTituloPagar, ht, "b_add_vencimento", "Adiciona registro ");
        b_modifica_vencimento = botao(tbsTituloPagar, ht, "b_modifica_vencimento", "Modifica registro ");
        b_exclui_vencimento = botao(tbsTituloPagar, ht, "b_exclui_vencimento", "Exclui registro ");
        ht->addStretch();
        view_Titulo_Pagar = grade(tbsTituloPagar, "view_Titulo_Pagar", DS_Titulo_Pagar,
                                  {{.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                                   {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 90},
                                   {.Caption = "Valor", .FieldName = "VALOR_TITULO", .Width = 100}});
        tp->addWidget(view_Titulo_Pagar, 1);
        auto* tr = pagina(tbsTituloReceber);
        view_TituloCompensacao = grade(tbsTituloReceber, "view_TituloCompensacao", DS_Titulo_Compensacao,
                                       {{.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 100}});
        tr->addWidget(view_TituloCompensacao, 1);
        gt->addWidget(pgcTitulos, 1);
        v->addWidget(GrTitulo, 1);
        PopupMenuCusto = menuDaLista("PopupMenuCusto", view_DistribuicaoCusto,
                             {{"MenuItem2", "Adiciona", &MenuItem2, &TF_Nota_Entrada_Detalhe_Novo::MenuItem2Click},
                              {"MenuItem4", "Modifica", &MenuItem4, &TF_Nota_Entrada_Detalhe_Novo::MenuItem4Click},
                              {"MenuItem5", "Exclui", &MenuItem5, &TF_Nota_Entrada_Detalhe_Novo::MenuItem5Click}});
        view_DistribuicaoCusto->OnDblClick = [this](QObject* s) { view_DistribuicaoCustoDblClick(s); };
        PopupMenuTitulos = menuDaLista("PopupMenuTitulos", view_Titulo_Pagar,
                             {{"Adiciona2", "Adiciona", &Adiciona2, &TF_Nota_Entrada_Detalhe_Novo::Adiciona2Click},
                              {"Modifica2", "Modifica", &Modifica2, &TF_Nota_Entrada_Detalhe_Novo::Modifica2Click},
                              {"Exclui2", "Exclui", &Exclui2, &TF_Nota_Entrada_Detalhe_Novo::Exclui2Click}});
        view_Titulo_Pagar->OnDblClick = [this](QObject* s) { view_Titulo_PagarDblClick(s); };
    }
    // "Histórico do Bem".
    {
        auto* v = pagina(TabSheetEquipamento);
        auto* h = barraBotoes(v);
        b_AdicionaHistorico = botao(TabSheetEquipamento, h, "b_AdicionaHistorico", "Adiciona registro ");
        b_ModificaHist = botao(TabSheetEquipamento, h, "b_ModificaHist", "Modifica registro ");
        b_ExcluiHistorico = botao(TabSheetEquipamento, h, "b_ExcluiHistorico", "Exclui registro ");
        h->addStretch();
        view_HistoricoEquip = grade(TabSheetEquipamento, "view_HistoricoEquip", DS_HistoricoEquip,
                                    {{.Caption = "Bem", .FieldName = "CODIGO_BEM", .Width = 80},
                                     {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 240}});
        v->addWidget(view_HistoricoEquip, 1);
        PopupMenuHistorico = menuDaLista("PopupMenuHistorico", view_HistoricoEquip,
                             {{"MenuItem6", "Adiciona", &MenuItem6, &TF_Nota_Entrada_Detalhe_Novo::MenuItem6Click},
                              {"MenuItem7", "Modifica", &MenuItem7, &TF_Nota_Entrada_Detalhe_Novo::MenuItem7Click},
                              {"MenuItem8", "Exclui", &MenuItem8, &TF_Nota_Entrada_Detalhe_Novo::MenuItem8Click}});
        view_HistoricoEquip->OnDblClick = [this](QObject* s) { view_HistoricoEquipDblClick(s); };
    }
    pagina(TabInvoice)->addWidget(view_Invoice = grade(TabInvoice, "view_Invoice", DS_NotaEntradaInvoice,
                                                       {{.Caption = "Invoice", .FieldName = "NUMERO_INVOICE", .Width = 100},
                                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 100}}));
    pagina(tsDocumentosRelacionados)
        ->addWidget(view_DocumentosRelacionados = grade(tsDocumentosRelacionados, "view_DocumentosRelacionados", ds_DocumentosRelacionados,
                                                        {{.Caption = "Tipo", .FieldName = "TIPO", .Width = 50},
                                                         {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 100},
                                                         {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 100}}));
    pagina(tabAnexos)->addWidget(view_Anexos = grade(tabAnexos, "view_Anexos", DS_NotaEntradaAnexos,
                                                     {{.Caption = "Arquivo", .FieldName = "NOME_ARQUIVO", .Width = 200},
                                                      {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 240}}));
    {
        auto* v = pagina(TabSheetConferencia);
        auto* h = barraBotoes(v);
        b_baixar = botao(TabSheetConferencia, h, "b_baixar", "&Baixar Divergências da Nota");
        b_reabrir = botao(TabSheetConferencia, h, "b_reabrir", "Rea&brir Divergências da Nota");
        b_EnviarAnalise = botao(TabSheetConferencia, h, "b_EnviarAnalise", "Enviar para Análise");
        h->addStretch();
        pgcConferencia = new PageControl(TabSheetConferencia, QStringLiteral("pgcConferencia"));
        tbsDivergenciaNota = pgcConferencia->AddPage(QStringLiteral("tbsDivergenciaNota"), texto("Divergências Nota"));
        tbsDivergenciaCompra = pgcConferencia->AddPage(QStringLiteral("tbsDivergenciaCompra"), texto("Divergências Ordem Compra x Nota"));
        tbsDivergenciaResolvida = pgcConferencia->AddPage(QStringLiteral("tbsDivergenciaResolvida"), texto("Divergências Resolvidas pelo Console"));
        v->addWidget(pgcConferencia, 1);
        BaixarDivergncias1->OnClick = [this](QObject*) { clicaSeHabilitado(b_baixar); };
        ReabrirDivergncias1->OnClick = [this](QObject*) { clicaSeHabilitado(b_reabrir); };
    }
    PageControl1->SetActivePage(TabSheetItens);

    // The bottom: totals, observations and the fiscal remarks.
    DataSource* ds = DS_Nota_Entrada;
    pnBottom = new Panel(Panel_Client, QStringLiteral("pnBottom"));
    auto* b = new QHBoxLayout(pnBottom);
    b->setContentsMargins(2, 2, 2, 2);
    Panel3 = new Panel(pnBottom, QStringLiteral("Panel3"));
    auto* t = new QGridLayout(Panel3);
    t->setContentsMargins(4, 4, 4, 4);
    int col = 0;
    for (auto [rot, nome, campo] : {std::tuple{"Produtos", "DBEdit_TotalProdutos", "TOTAL_PRODUTOS"},
                                    std::tuple{"Descontos", "DBEdit_Descontos", "DESCONTOS"},
                                    std::tuple{"Despesas", "DBEdit_Despesas", "DESPESAS_ACESSORIAS"},
                                    std::tuple{"Frete", "DBEdit_Frete", "FRETE"},
                                    std::tuple{"IPI", "DBEdit27", "VALOR_IPI"},
                                    std::tuple{"Total", "DBEdit10", "VALOR_TOTAL"}}) {
        t->addWidget(new Label(Panel3, {}, texto(rot)), 0, col);
        auto* e = new DBEdit(Panel3, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        e->setFixedWidth(110);
        e->setAlignment(Qt::AlignRight);
        t->addWidget(e, 1, col++);
        if (QLatin1String(campo) == QLatin1String("VALOR_TOTAL")) DBEdit10 = e;
        if (QLatin1String(campo) == QLatin1String("VALOR_IPI")) DBEdit27 = e;
    }
    DBEdit10->OnEnter = [this](QObject* s) { DBEdit10Enter(s); };
    b->addWidget(Panel3);
    Panel35 = new Panel(pnBottom, QStringLiteral("Panel35"));
    auto* o = new QHBoxLayout(Panel35);
    o->setContentsMargins(0, 0, 0, 0);
    GroupBox4 = new GroupBox(Panel35, QStringLiteral("GroupBox4"), texto(" Observação "));
    (new QVBoxLayout(GroupBox4))->addWidget(DBMemo_Observacao = new DBMemo(GroupBox4, QStringLiteral("DBMemo_Observacao"), ds,
                                                                            QStringLiteral("OBSERVACOES")));
    grpInformacoesfisco = new GroupBox(Panel35, QStringLiteral("grpInformacoesfisco"), texto(" Informações Adicionais do Fisco  "));
    (new QVBoxLayout(grpInformacoesfisco))
        ->addWidget(DBMemo_InformacoesFisco = new DBMemo(grpInformacoesfisco, QStringLiteral("DBMemo_InformacoesFisco"), ds,
                                                         QStringLiteral("OBSERVACOES_ADICIONAIS")));
    for (auto* m : {DBMemo_Observacao, DBMemo_InformacoesFisco}) m->setFixedHeight(54);
    o->addWidget(GroupBox4);
    o->addWidget(grpInformacoesfisco);
    b->addWidget(Panel35, 1);
}

// ---- Creation, show, destruction.

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    LblResultadoSefaz->setText(QString());
    for (size_t i = 0; i < kDialogosNotaEntrada.size(); ++i) {
        const QString nome = QString::fromLatin1(kDialogosNotaEntrada[i]);
        if (!ScreenRegistry::Registered(nome)) continue;
        GuardaDialogoNotaEntrada(i, ScreenRegistry::Create(nome, nullptr));
    }
    tamanho_form = 0;
    codigo_fornecedor_pesquisa_lupa = 0;
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(QObject*) {
    for (size_t i = 0; i < kDialogosNotaEntrada.size(); ++i)
        if (Form* f = DialogoCriadoNotaEntrada(i)) {
            f->Free();
            GuardaDialogoNotaEntrada(i, nullptr);
        }
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow(QObject* sender) {
    if (modulo_) payables::DefineNotaEntradaDoTitulo(modulo_->Q_Nota_Entrada);
    OnCommit = [this](bool exclusao) { EnviaReclassificacaoNotaEntrada(exclusao); };
    V_Carrega_CPF_CNPJ = false;
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    auxT = MainTable && MainTable->State() == DataSetState::Insert ? 0 : 1;
    numero_antigo = MainTable && MainTable->State() == DataSetState::Edit ? Campo("NOTA_ENTRADA").Value() : QVariant();
    reabreLista(Q_Ordem_Compra_Entregue);
    vSelecao = true;
    {
        rtl::ScopeExit fim{[this] { vSelecao = false; }};
        reabreLista(Q_Item_Entrada);
    }
    TF_DetailGrid2::FormShow(sender);
    // A stored note keeps its category and currency.
    const bool novo = auxT == 0;
    for (DBEdit* e : {DBEdit28, DBEdit31}) {
        e->setEnabled(novo);
        SetColor(e, novo ? clWindow() : clMenu());
    }
    b_categoria->setEnabled(novo);
    botoesDivergencia();
    tbsContabil->SetTabVisible(velmo::RetornaConfig(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).toInt() == 1);
    ConfiguraEnergia();
    // Paraguay's companies read the one value-added tax.
    const bool iva = modulo_ && modulo_->CODIGO_PAIS_EMPRESA().toInt() == 5860;
    GrIcmsIpi->setTitle(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    view_ItensEntrada->SetColumnCaption(view_ItensEntrada->ColumnIndex(QStringLiteral("view_ItensEntradaVALOR_TOTAL")),
                                        iva ? QStringLiteral("IVA") : QStringLiteral("Valor Total"));
    aplicaSituacao();
    exibePageControlInferior();
    if (AoMostrar) AoMostrar();
    V_Carrega_CPF_CNPJ = true;
}

void TF_Nota_Entrada_Detalhe_Novo::aplicaSituacao() {
    const QString situacao = Campo("SITUACAO").AsString();
    // The analysis lock is lifted before the state rule, so a closed note stays read-only; a
    // note awaiting analysis is locked after it, so "Enviar para Análise" stays.
    if (situacao != QLatin1String("O")) {
        HabilitaEdicaoNota(true);
        ativaDesativaTela(SituacaoEditavel(situacao));
        // After the state rule, whose writable header would otherwise free the identity fields again.
        if (SituacaoEditavel(situacao)) habilitaDesabilitaCampos();
    } else {
        ativaDesativaTela(false);
        HabilitaEdicaoNota(false);
        b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
        FecharNota1->setText(QStringLiteral("Fechar Nota"));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraEnergia() {
    // Electricity, communication and gas bills carry the supply's connection and voltage.
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    tbsEnergia->SetTabVisible(modelo == QLatin1String("06") || modelo == QLatin1String("28") || modelo == QLatin1String("29") ||
                              modelo == QLatin1String("66"));
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
    bool algum = false;
    for (TabSheet* aba : PageControl2->Pages()) algum = algum || aba->TabVisible();
    pnlPageControl2->setVisible(algum);
}

bool TF_Nota_Entrada_Detalhe_Novo::SituacaoEditavel(const QString& situacao) {
    return situacao == QLatin1String("A") || situacao == QLatin1String("D") || situacao == QLatin1String("V") ||
           situacao == QLatin1String("L");
}

void TF_Nota_Entrada_Detalhe_Novo::botoesDivergencia() {
    const QString situacao = Campo("SITUACAO").AsString();
    const bool v = situacao == QLatin1String("V");
    b_reabrir->setEnabled(false);
    b_baixar->setEnabled(v && !b_reabrir->isEnabled());
    BaixarDivergncias1->setEnabled(v);
    ReabrirDivergncias1->setEnabled(false);
    b_conferir_nota->setEnabled(situacao != QLatin1String("C") && situacao != QLatin1String("R"));
    const bool fechada = situacao == QLatin1String("F");
    btnProtocolo->setEnabled(fechada);
    Protocolo1->setEnabled(fechada);
}

bool TF_Nota_Entrada_Detalhe_Novo::possuiTitulos() {
    if (Q_Titulo_Pagar->Active()) return !Q_Titulo_Pagar->IsEmpty();
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (nota.isNull()) return false;
    return Sql(PossuiTitulosNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota.toLongLong()}}).Value().toLongLong() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
    if (!Q_Item_Entrada->Active()) reabreLista(Q_Item_Entrada);
    const bool trava = !Q_Item_Entrada->IsEmpty() || possuiTitulos();
    // Number, species, series, supplier and currency: what identifies the note once lines hang on it.
    for (DBEdit* e : {DBEdit1, DBEdtCNPJPessoa, DBEdit30, DBEdit3}) e->setEnabled(!trava);
    // The number and the currency of a stored note stay as the category edit leaves them.
    for (DBEdit* e : {DBEdit25, DBEdit31}) e->setEnabled(!trava && DBEdit28->isEnabled());
    DBDateEdit1->setReadOnly(trava);
    if (trava) DBDateEdit1->setEnabled(false);
    dbDataEmissao->setReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaEdicaoNota(bool habilita) {
    pnTopoEsquerdo->setEnabled(habilita);
    B_Grava->setEnabled(habilita);
    for (auto* aba : findChildren<TabSheet*>())
        if (aba != TabSheetConferencia && aba != tbsDivergenciaCompra && aba != TabSheetItens) aba->setEnabled(habilita);
    for (auto* g : findChildren<GroupBox*>()) g->setEnabled(habilita);
    // Lifting the lock gives the closing and the protocol back as the state allows them.
    if (habilita) {
        botoesDivergencia();
    } else {
        b_conferir_nota->setEnabled(false);
        btnProtocolo->setEnabled(false);
    }
    b_EnviarAnalise->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(QObject*) {
    TabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetItens) {
        reabreLista(Q_Item_Entrada);
        cbCampoPesq->SetItemIndex(-1);
        edtPesq->clear();
        if (TabSheetItens->isEnabled()) FocaSePuder(edtPesq);
    }
    aplicaSituacao();
    if (auxT == 0) {
        const bool titulos = possuiTitulos();
        DBDateEdit1->setEnabled(!titulos);
        DBDateEdit1->setReadOnly(titulos);
    }
    if (verificaWorkflow) verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe_Novo::reabreLista(platform::db::Query* q) {
    q->Close();
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    q->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
    const bool cliente = Devolucao == 1;
    DBEdit1->SetDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    Label1->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
}

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
    const QString situacao = Campo("SITUACAO").AsString();
    const bool fechar = status || situacao == QLatin1String("O");
    b_conferir_nota->setText(fechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->setText(fechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));
    // The header, the lists and their buttons, the totals and observations.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel7, GroupBox2, view_ItensEntrada, GrIcmsIpi, GrOutrosImpostos,
                                                      TabSheetFrete, GrCusto, GrTitulo, Panel35, Panel3})
        velmo::HabilitaControles(w, status);
    // A stored note keeps its company and category whatever its state.
    if (auxT == 1) {
        b_empresa->setEnabled(false);
        b_categoria->setEnabled(false);
    }
    cbCampoPesq->setEnabled(status);
    b_del_tributacao->setEnabled(status);
    Edit1->setEnabled(status);
    if (status && v_credito_icms_ativo_permanente == 1)
        for (QObject* o : std::initializer_list<QObject*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento, Adiciona2,
                                                          Modifica2, Exclui2})
            if (auto* b = qobject_cast<QWidget*>(o)) b->setEnabled(false);
            else static_cast<MenuItem*>(o)->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{TabSheetConferencia, TabSheetEquipamento, TabInvoice, tabAnexos})
        velmo::HabilitaControles(w, status);
    // Related documents are typed by hand only where the category allows it.
    const QVariant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    const QVariant manual = categoria.isNull() ? QVariant()
                                               : velmo::RetornaValorCampo(QStringLiteral("velmo_mat.Categoria_Nota_Entrada"),
                                                                          QStringLiteral("Permitir_Digitacao_Manual"),
                                                                          QStringLiteral("Id_Categoria_Nota_Entrada"), QString(), categoria);
    if (situacao != QLatin1String("F")) velmo::HabilitaControles(tsDocumentosRelacionados, manual.toString() == QLatin1String("1"));
    if (!status) velmo::HabilitaControles(tsDocumentosRelacionados, false);
    pnTopoEsquerdo->setEnabled(status);
    if (!status) {
        // Lines stay viewable.
        b_modifica_item->setEnabled(true);
        b_ModificaCusto->setEnabled(true);
        if (v_credito_icms_ativo_permanente != 1) b_modifica_vencimento->setEnabled(true);
    }
    botoesDivergencia();
    if (Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()) {
        const bool manualLinha = Q_Outra_Tributacao->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        b_modifica_tributacao->setEnabled(manualLinha);
        b_del_tributacao->setEnabled(manualLinha && b_del_tributacao->isEnabled());
    }
    const bool aberta = situacao == QLatin1String("A") || situacao == QLatin1String("D");
    const bool importadaAlterada = Campo("IMPORTADA").AsInteger() == 1 && MainTable->State() != DataSetState::Insert;
    if (!importadaAlterada) {
        if (aberta) b_add_ordem->setEnabled(true);
    } else {
        // What came from the supplier's XML stays as it came.
        for (QWidget* w : std::initializer_list<QWidget*>{tbsTransporte, tbsContabil, tbsEnergia, PnRecepcao, PnlContaCorrente})
            velmo::HabilitaControles(w, false);
        for (DBEdit* e : {DBEdit32, DBEdit_ChaveAcessoNFe}) e->setReadOnly(true);
        b_propriedade->setEnabled(false);
        b_add_item->setEnabled(false);
        if (situacao != QLatin1String("C") && situacao != QLatin1String("F") && situacao != QLatin1String("O") &&
            situacao != QLatin1String("R")) {
            DBEdit27->setEnabled(true);
            DBEdit27->setReadOnly(false);
        }
        b_add_ordem->setEnabled(false);
        b_exclui_ordem->setEnabled(false);
        groupOrdemCompraAnimais->setEnabled(true);
    }
    if (GRB_RegraFinanceira->isVisibleTo(this)) GRB_RegraFinanceira->setEnabled(!(PossuiBOPedidoCartao && PossuiBOPedidoCartao()));
}

// ---- Save, save and new, close.

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(QObject*) {
    if (ConferirNota) ConferirNota();
}

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(QObject*) {
    if (Verifica_Divergencia) Verifica_Divergencia();
    const QString situacao = Campo("SITUACAO").AsString();
    if (situacao != QLatin1String("F") && situacao != QLatin1String("C") && situacao != QLatin1String("R")) {
        if (GroupBox1->isVisibleTo(this) && panel_Solicitante->isVisibleTo(this) && Q_Ordem_Compra_Entregue->IsEmpty() &&
            Campo("CODIGO_FUNCIONARIO").IsNull()) {
            PageControl1->SetActivePage(PageControl1->Pages().front());
            Recusa(QStringLiteral("Informe o solicitante da ordem de compra!"), MsgDlgType::mtError, DBEdit11);
        }
        if (DBEdit1->isEnabled()) FocaSePuder(DBEdit1);
        if (Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->isEnabled()) b_conferir_nota->Click();
        const QVariant numero = Campo("NOTA_ENTRADA").Value();
        if (auxT == 1 && numero_antigo.toString() != numero.toString()) {
            Usuario = Sql(Q_UsuarioBanco_SQL, {}).Text();
            velmo::GravaLog(texto("(Alteração) Numero Antigo da Nota: ") + numero_antigo.toString() + QStringLiteral(" - ") +
                                QStringLiteral("Numero Novo da Nota: ") + numero.toString() + texto(" - Usuário: ") + Usuario +
                                QStringLiteral(" - Data: ") + velmo::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
                            QStringLiteral("update"), QStringLiteral("F_Nota_Entrada_Detalhe"));
        }
    }
    Grava();
    Close();
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(QObject* sender) {
    const QString situacao = Campo("SITUACAO").AsString();
    if (situacao != QLatin1String("F") && situacao != QLatin1String("C") && situacao != QLatin1String("R")) {
        DBEdit1->setEnabled(true);
        DBEdtCNPJPessoa->setEnabled(true);
        FocaSePuder(DBEdtCNPJPessoa);
        Edit1->clear();
        if (Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->isEnabled()) b_conferir_nota->Click();
        if (Campo("SITUACAO").AsString() == QLatin1String("D")) {
            // The closing found divergences: the note stays on the screen.
            if (!MainTable->Editing()) MainTable->Edit();
            rtl::Abort();
        }
    }
    ativaDesativaTela(true);
    TF_DetailGrid2::B_NovoClick(sender);
    SetColor(DBEdit5, clWindow());
}

void TF_Nota_Entrada_Detalhe_Novo::Grava() {
    reclassificacaoPostada_ = 0;
    try {
        TF_DetailGrid2::Grava();
    } catch (const std::exception& e) {
        if (reclassificacaoPostada_ == 0) throw;
        const qint64 nota = reclassificacaoPostada_;
        reclassificacaoPostada_ = 0;
        // The peer took the reclassification of a save that did not happen.
        integrations::TConexao conexao;
        conexao.GravaLogIntegracao(conexao.RetornaNomeServico(kApiWebhooks, kRecursoReclassificacao),
                                   integrations::CodigoOperacao(Tipo_Operacao),
                                   texto("A gravação da nota de entrada ") + QString::number(nota) +
                                       texto(" falhou depois que o WebHooks aceitou a reclassificação: ") + ExceptionMessage(e),
                                   kApiWebhooks, QString(), QString(), QString(), QString::number(nota), 409);
        throw;
    }
    reclassificacaoPostada_ = 0;
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(QObject* sender, CloseAction& action) {
    if (TabInvoice->TabVisible() && !valor_total_invoice.isNull() && MainTable && MainTable->Active() &&
        rtl::Decimal::fromString(valor_total_invoice.toString()) != Campo("VALOR_TOTAL").AsDecimal()) {
        if (MessageDlg(texto("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
            action = CloseAction::caNone;
            rtl::Abort();
        }
    }
    if (MainTable && MainTable->Active() && Campo("SITUACAO").AsString() == QLatin1String("D")) {
        if (MessageDlg(texto("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), MsgDlgType::mtConfirmation,
                       mbYes | mbNo) != mrYes) {
            action = CloseAction::caNone;
            if (!MainTable->Editing()) MainTable->Edit();
            return;
        }
    }
    TF_DetailGrid2::FormClose(sender, action);
    if (action == CloseAction::caNone) return;
    payables::DefineNotaEntradaDoTitulo(nullptr);
    for (QObject* o : findChildren<platform::db::Query*>(Qt::FindDirectChildrenOnly))
        static_cast<platform::db::Query*>(o)->Close();
    // The module shows the note as stored.
    if (modulo_ && MainTable) {
        if (MainTable->Editing()) MainTable->Cancel();
        const QVariant chave = MainTable->Active() && !MainTable->IsEmpty() ? Campo("SEQUENCIAL_NOTA_ENTRADA").Value() : QVariant();
        MainTable->Close();
        MainTable->Open();
        if (!chave.isNull()) MainTable->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
    }
    TimerSefaz->SetEnabled(false);
}

// ---- The commit step.

bool TF_Nota_Entrada_Detalhe_Novo::PossuiItemEntradaComposto(qint64 sequencial_nota_entrada) {
    return Sql(PossuiItemEntradaComposto_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial_nota_entrada}}).Value().toLongLong() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::EnviaReclassificacaoNotaEntrada(bool exclusao) {
    if (exclusao) return;
    if (!velmo::RecursoApiHabilitado(kApiWebhooks, kRecursoReclassificacao)) return;
    if (Tipo_Operacao != QLatin1String("I") && Tipo_Operacao != QLatin1String("D")) return;
    if (EnviaWebHooks != QLatin1String("S")) return;
    const qint64 nota = Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    if (!PossuiItemEntradaComposto(nota)) return;
    try {
        auto Reclassificacao = std::make_unique<integrations::TReclassificacao>();
        const QString r = Reclassificacao->Post_Reclassificacao(QString::number(nota), Tipo_Operacao, QStringLiteral("NF"),
                                                                QStringLiteral("N"));
        if (r != QLatin1String("OK")) throw rtl::Exception(r);
        EnviaWebHooks = QStringLiteral("N");
        reclassificacaoPostada_ = nota;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + ExceptionMessage(e));
    }
}

// ---- Items: search and marks.

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqClick(QObject*) {
    edtPesq->clear();
    FocaSePuder(edtPesq);
}

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqKeyPress(QObject*, QChar& key) { key = QChar(0); }

void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(QObject*) {
    const QString t = edtPesq->text();
    if (t.isEmpty() || !Q_Item_Entrada->Active()) return;
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    const int opcoes = int(platform::db::LocateOption::CaseInsensitive) | int(platform::db::LocateOption::PartialKey);
    if (cbCampoPesq->ItemIndex() == 0) {
        try {
            bool numero = false;
            const qlonglong codigo = t.trimmed().toLongLong(&numero);
            if (!numero)
                MessageDlg(texto("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no campo "
                                 "de Pesquisa"),
                           MsgDlgType::mtWarning, mbOK);
            Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL"),
                                   {nota, QString::number(numero ? codigo : 0)}, opcoes);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (...) {
            edtPesq->clear();
        }
        return;
    }
    Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL"), {nota, t}, opcoes);
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaItensEntrada(int marca) {
    auto& q = *Q_Item_Entrada;
    if (!q.Active()) return;
    const int linha = q.RecNo();
    q.DisableControls();
    rtl::ScopeExit volta{[this, &q, linha] {
        if (linha > 0 && linha <= q.RecordCount()) q.SetRecNo(linha);
        q.EnableControls();
        vSelecao = false;
    }};
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).SetValue(marca);
        vSelecao = true;
        q.Post();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DS_Item_EntradaStateChange(QObject*) {
    const int c = view_ItensEntrada->ColumnIndex(QStringLiteral("view_ItensEntradaSELECIONADO"));
    if (c >= 0) view_ItensEntrada->SetColumnCheckReadOnly(c, Q_Item_Entrada->Editing());
}

void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaSELECIONADOPropertiesEditValueChanged(QObject*) { vSelecao = true; }

void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaGroupRowCollapsed(QObject*) { b_Historico_OC->setVisible(false); }

// ---- Opening by name.

void RegistraNotaEntradaDetalhe() {
    ScreenRegistry::Register({QString::fromLatin1(kNotaEntradaDetalhe),
                              [](Form*) -> Form* {
                                  // The module lives as long as its screen shown here.
                                  auto* modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
                                  auto* tela = modulo->Detalhe();
                                  tela->moduloProprio_ = true;
                                  modulo->FormShow(modulo);
                                  const qint64 empresa = velmo::RetornaEmpresa().toLongLong();
                                  const QVariant chave = Sql(Q_UltimaNotaAberta_SQL, {{"CODIGO_EMPRESA", empresa}}).Value();
                                  modulo->AbreNotas(empresa, chave.isNull() ? -1 : chave.toLongLong());
                                  if (modulo->Q_Nota_Entrada->IsEmpty()) {
                                      MessageDlg(texto("Não há nota de entrada aberta na empresa."), MsgDlgType::mtInformation, mbOK);
                                      modulo->Free();
                                      return nullptr;
                                  }
                                  modulo->PreparaTelaAlteracao();
                                  tela->PreparaAlteracao(modulo->Q_Nota_Entrada);
                                  return tela;
                              },
                              ModalRule::Modal,
                              {}});
}

}  // namespace purchase
