/*
 * Builds the detail screen of a purchase note and carries its rules from opening to closing. The
 * constructor creates datasets and controls and connects their events; FormShow then reads the
 * note, and DBEdit28Exit turns the category's flags into visible tabs, groups and members that
 * later methods read. Tab changes reopen lists and may save the header together with generated
 * rows. The field SITUACAO decides what can be edited, through aplicaSituacao and
 * ativaDesativaTela, and the workflow lock comes on top. Lookups write a field and then run the
 * same exit routine as typing.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

#include <QApplication>
#include <QGridLayout>

#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_ContaContabil.h"
#include "frame/U_ContaContabil_SQL.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "integrations/Webhooks_API_Conn.h"
#include "integrations/Webhooks_API_Reclassificacao.h"
#include "payables/U_Titulo_Pagar.h"
#include "purchase/TitulosPagarNota.h"
#include "purchase/TitulosPagarNota_SQL.h"
#include "purchase/OutraTributacaoNotaEntrada_SQL.h"
#include "purchase/TributacaoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "frame/U_Login_Confirmacao.h"
#include "purchase/U_Consulta_Divergencia_Baixar.h"
#include "purchase/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/OrdemCompraNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;

// The constructor stores the screen here. Dialogs such as the equipment history one reach the note
// they belong to through this holder, without being handed a pointer.
platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;
namespace {

// Captions and messages with accents are UTF-8 literals and must go through this conversion; read
// as Latin-1, each accented letter would come out as two characters. Names of objects and columns
// are plain ASCII, which is why they use fromLatin1 elsewhere.
QString texto(const char* t) { return QString::fromUtf8(t); }

// The connection is looked up by name at each use and not kept, so the routines that open a
// transaction work on whatever connection holds that name at that moment.
platform::db::Database& conexao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The two names work as a pair: EnviaReclassificacaoNotaEntrada asks with them whether the
// resource is enabled, and Grava names the service in the log with them when a save fails after
// the post.
const QString kApiWebhooks = QStringLiteral("QuorvaneWebhooks");
const QString kRecursoReclassificacao = QStringLiteral("Reclassificacao");

// A row of buttons over a list and its pop-up menu with the same actions.
SpeedButton* botao(QWidget* pai, QBoxLayout* l, const char* nome, const char* rotulo) {
    // The button is a child of pai, which owns it, while the layout only places it. The same text
    // serves as caption and tooltip, so a caption cut off at the width of 90 can still be read by
    // hovering.
    auto* b = new SpeedButton(pai, QString::fromLatin1(nome), texto(rotulo));
    b->setToolTip(texto(rotulo));
    b->setMinimumWidth(90);
    l->addWidget(b);
    return b;
}

DBGrid* grade(QWidget* pai, const char* nome, DataSource* ds, std::initializer_list<GridColumn> colunas) {
    // The grid is returned without being placed: the caller adds it to a layout and sets what
    // differs, such as ReadOnly or the footer. Columns are added in the order of the list given.
    auto* g = new DBGrid(pai, QString::fromLatin1(nome), ds);
    for (const GridColumn& c : colunas) g->AddColumn(c);
    return g;
}

// A tab whose content is a list with its buttons on top.
QVBoxLayout* pagina(QWidget* aba) {
    // Passing the widget to the layout's constructor installs the layout on it, so this is called
    // once for a widget. Later code relies on that layout being there, for instance when a group
    // box is moved into a tab through layout()->addWidget. Group boxes use the same helper as
    // tabs.
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    return v;
}

QHBoxLayout* barraBotoes(QVBoxLayout* v) {
    // The row is created without a parent because addLayout hands it to the column layout, which
    // then owns it.
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    v->addLayout(h);
    return h;
}

}  // namespace

// The order inside is a chain: datasets first, then the controls that bind to their data sources,
// then the routines that connect events to those controls. modulo must not be null, since its data
// source is read at once; the later tests of modulo_ do not cover this constructor.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(Form* owner, TF_Nota_Entrada_Novo* modulo)
    : TF_DetailGrid2(owner), modulo_(modulo) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Nota Entrada"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Nota_Entrada_Detalhe_Novo = this;
    // The header is not a copy. The screen edits the module's own data source, so what is typed
    // here is the row the note list shows, and FormClose has to cancel and read it again to drop
    // unsaved changes.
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

    // Must run before the layout is built: the grids and edits take the data source pointers by
    // value, and a source not yet created would be stored in them as null.
    criaConsultas();
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    montaCabecalho();
    v->addWidget(Panel1);
    v->addWidget(pnlPageControl2);
    montaAbas();
    montaOrdemCompra();
    montaRateio();
    v->addWidget(PageControl1, 1);
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    v->addWidget(pnBottom);

    // The timer is created switched off, and FormClose switches it off again, so it does not keep
    // running once the screen has been closed.
    TimerSefaz = new Timer(this, QStringLiteral("TimerSefaz"), 6000);
    TimerSefaz->SetEnabled(false);
    ligaChaveAcesso();
    ligaVinculos();
    ligaCabecalho();
    ligaContrato();
    ligaOrdensGado();
    ligaAbastecimento();
    FirstTabField = DBEdit1;
    resize(1280, 860);
    // A payable title opened while this screen is up takes the note's header as its default.
    payables::DefineNotaEntradaDoTitulo(modulo->Q_Nota_Entrada);
    // The lambda reads flag and InsereDataVencimentoTitulo when the payables ask, not now, so they
    // see the current values. It holds this, which is why the destructor has to take it back.
    payables::DefineAcaoNotaEntrada([this] { return payables::AcaoNotaEntrada{flag, InsereDataVencimentoTitulo}; });
    // These members are replaceable steps. Code that uses them, such as B_GravaClick and
    // b_conferir_notaClick, tests that they are filled before the call, and the default given here
    // is the screen's own routine.
    verificaWorkflow = [this] { verificaWorkflowNota(); };
    Verifica_Divergencia = [this] { VerificaDivergenciaNota(); };
    ConferirNota = [this] { FechaOuReabreNota(); };
    atualizaDadosCustoMedioUnitario = [this] { AtualizaCustoMedioItens(); };
    // "Processar": a note the XML import has just written is the one it keeps the key of.
    GeraTributacao = [this] {
        RegeraTributacaoItens(velmo::NotaGeradaPorXML ? QVariant(SequenceNotaEntradaImportacao) : QVariant());
    };
    b_baixar->OnClick = [this](QObject* s) { b_baixarClick(s); };
    b_reabrir->OnClick = [this](QObject* s) { b_reabrirClick(s); };
    b_EnviarAnalise->OnClick = [this](QObject* s) { b_EnviarAnaliseClick(s); };
}

// The two payables hooks go first because they point at this screen and at the module's header.
// FormDestroy is called directly to free the dialogs, which have no parent to free them. A module
// created just for this screen goes with it, by deleteLater, so its deletion waits until this
// destructor is over.
TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
    payables::DefineNotaEntradaDoTitulo(nullptr);
    payables::DefineAcaoNotaEntrada(nullptr);
    FormDestroy(this);
    if (moduloProprio_ && modulo_) modulo_->deleteLater();
}

// Short access to a header column. There is no test of MainTable here, so handlers that may run
// without a dataset test it themselves before the first call. Columns that a header query may lack
// are read with FindField instead, whose null result the callers check.
platform::db::Field& TF_Nota_Entrada_Detalhe_Novo::Campo(const char* coluna) const {
    return MainTable->FieldByName(QString::fromLatin1(coluna));
}

PopupMenu* TF_Nota_Entrada_Detalhe_Novo::menuDaLista(const char* nome, QWidget* lista, std::initializer_list<ItemMenu> itens) {
    auto* menu = new PopupMenu(this, QString::fromLatin1(nome));
    // item is the address of a member pointer, and the created menu item is written through it, so
    // the members end up naming the entries. The handler copies the method pointer by value,
    // because the initializer list no longer exists when the user opens the menu.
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
        // The query gets a name and a connection but no statement. Until one is given, temTexto
        // answers false for it, and reabreLista and reabreNaAba leave it closed instead of
        // failing.
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        return q;
    };
    // Attaches an update object with three empty statements, which leaves the insert, update and
    // delete texts to be filled later by whoever owns the list.
    auto cache = [](platform::db::Query* q, platform::db::UpdateSql& upd) { velmo::LigaAtualizacao(*q, upd, "", "", ""); };
    auto fonte = [this](const char* nome, platform::db::Query* q) { return new DataSource(this, QString::fromLatin1(nome), q); };

    Q_Ordem_Compra_Entregue = velmo::CriaConsulta(this, "Q_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue_SQL);
    velmo::LigaAtualizacao(*Q_Ordem_Compra_Entregue, Upd_Ordem_Compra_Entregue, Upd_Ordem_Compra_Entregue_Insert_SQL,
                           Upd_Ordem_Compra_Entregue_Modify_SQL, Upd_Ordem_Compra_Entregue_Delete_SQL);
    Q_Item_Entrada = velmo::CriaConsulta(this, "Q_Item_Entrada", Q_Item_Entrada_SQL);
    velmo::LigaAtualizacao(*Q_Item_Entrada, Upd_Item_Entrada, item::Upd_Item_Entrada_Insert_SQL, item::Upd_Item_Entrada_Modify_SQL,
                           item::Upd_Item_Entrada_Delete_SQL);
    // Connected right after the query exists, so the handlers are in place before the first
    // opening of the list.
    ligaEventosItens();
    Q_Titulo_Pagar = velmo::CriaConsulta(this, "Q_Titulo_Pagar", Q_Titulo_Pagar_SQL);
    cache(Q_Titulo_Pagar, Upd_Titulo_Pagar);
    Q_Titulo_Pagar->AfterOpen = [](DataSet& d) { Q_Titulo_PagarAfterOpen(d); };
    Q_Titulo_Pagar->AfterScroll = [this](DataSet&) { Q_Titulo_PagarAfterScroll(*this); };
    Q_Grid_Tributacao = velmo::CriaConsulta(this, "Q_Grid_Tributacao", Q_Grid_Tributacao_SQL);
    // The fields can be reached once the dataset is open, so the display formats are set here:
    // four decimals for the rates, two for the amounts. A value of 1234.5 shows with two decimals
    // as an amount and with four as a rate. FindField skips a column the statement does not
    // return.
    Q_Grid_Tributacao->AfterOpen = [](DataSet& d) {
        for (const char* c : {"ALIQUOTA_ICMS_CORRESP", "ALIQUOTA"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("#,###,###,##0.0000");
        for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    };
    velmo::LigaAtualizacao(*Q_Grid_Tributacao, UpdateSQL1, UpdateSQL1_Insert_SQL, UpdateSQL1_Modify_SQL, UpdateSQL1_Delete_SQL);
    Q_Outra_Tributacao = velmo::CriaConsulta(this, "Q_Outra_Tributacao", Q_Outra_Tributacao_SQL);
    velmo::LigaAtualizacao(*Q_Outra_Tributacao, Upd_Outra_Tributacao, Upd_Outra_Tributacao_Insert_SQL, Upd_Outra_Tributacao_Modify_SQL,
                           Upd_Outra_Tributacao_Delete_SQL);
    Q_Frete_Nota = lista("Q_Frete_Nota");
    cache(Q_Frete_Nota, Upd_Frete_Nota);
    Q_DistribuicaoCusto = velmo::CriaConsulta(this, "Q_DistribuicaoCusto", Q_DistribuicaoCusto_SQL);
    cache(Q_DistribuicaoCusto, Upd_DistribuicaoCusto);
    Q_Total_Custo = velmo::CriaConsulta(this, "Q_Total_Custo", Q_Total_Custo_SQL);
    Q_HistoricoEquip = lista("Q_HistoricoEquip");
    cache(Q_HistoricoEquip, Upd_HistoricoEquip);
    Q_NotaEntradaInvoice = lista("Q_NotaEntradaInvoice");
    cache(Q_NotaEntradaInvoice, Upd_NotaEntradaInvoice);
    q_DocumentosRelacionados = lista("q_DocumentosRelacionados");
    cache(q_DocumentosRelacionados, UPD_DocumentosRelacionados);
    Q_TipoDocRelacionados = velmo::CriaConsulta(this, "Q_TipoDocRelacionados", Q_TipoDocRelacionados_SQL);
    Q_NotaEntradaAnexos = lista("Q_NotaEntradaAnexos");
    cache(Q_NotaEntradaAnexos, UPD_NotaEntradaAnexos);
    qryOrdCompAnimais = lista("qryOrdCompAnimais");
    cache(qryOrdCompAnimais, updOrdCompAnimais);
    Q_Titulo_Compensacao = velmo::CriaConsulta(this, "Q_Titulo_Compensacao", Q_TitulosCompensadosNota_SQL);
    Q_Titulo_Compensacao->AfterOpen = [](DataSet& d) { Q_Titulo_CompensacaoAfterOpen(d); };
    cache(Q_Titulo_Compensacao, Up_Titulo_Compensacao);
    // An array of addresses of members, filled in the loop below. Entry i belongs to entry i of
    // the list of names that follows, so a query added to one must be added at the same place in
    // the other.
    platform::db::Query** semAtualizacao[] = {
        &Q_BO, &Q_OrdemAbastecimento, &Q_CartaFrete, &Q_VerificaNotasReferenciadas, &Q_EspecieSerie, &Q_UF, &Q_NumeroNFe, &Q_ParametrosEDoc,
        &Q_DivergenciaCompra, &Q_ItensOcorencias, &Q_DivergenciaRecepcaoFisica, &Q_DivergenciaRecepcaoFisicaDet,
        &Q_Divergencias, &Q_PermissaoBaixarDivergencias, &qryConsultaSituacaoChave, &Qr_Ressarcimento, &Q_Empenho,
        &Q_ContaContabil, &Q_validaAlteracaoDistribuicao, &Q_VerificaLoteValidade, &Q_ItemPedidoBO, &Q_ItemNota, &Q_Atualiza_Item,
        &Q_ItensOrdemCompra, &Q_Invoice, &Q_Protocolo, &Q_ParametrosFinanceiro, &Q_TaxaDescontoContratual, &Q_VerificaTransportadora,
        &Q_GeraTituloPagar, &Q_ExcluirTitulos, &SP_ComplementoTitulo, &Q_InsereNotasRomaneioRef, &Q_ValidaNotaAlmoxarifado};
    static const char* const nomes[] = {
        "Q_BO", "Q_OrdemAbastecimento", "Q_CartaFrete", "Q_VerificaNotasReferenciadas", "Q_EspecieSerie", "Q_UF", "Q_NumeroNFe", "Q_ParametrosEDoc",
        "Q_DivergenciaCompra", "Q_ItensOcorencias", "Q_DivergenciaRecepcaoFisica", "Q_DivergenciaRecepcaoFisicaDet",
        "Q_Divergencias", "Q_PermissaoBaixarDivergencias", "qryConsultaSituacaoChave", "Qr_Ressarcimento", "Q_Empenho",
        "Q_ContaContabil", "Q_validaAlteracaoDistribuicao", "Q_VerificaLoteValidade", "Q_ItemPedidoBO", "Q_ItemNota", "Q_Atualiza_Item",
        "Q_ItensOrdemCompra", "Q_Invoice", "Q_Protocolo", "Q_ParametrosFinanceiro", "Q_TaxaDescontoContratual",
        "Q_VerificaTransportadora", "Q_GeraTituloPagar", "Q_ExcluirTitulos", "SP_ComplementoTitulo", "Q_InsereNotasRomaneioRef",
        "Q_ValidaNotaAlmoxarifado"};
    // Compares the lengths of the two lists at compile time. It does not see a swapped order,
    // which would give a query the object name of its neighbour.
    static_assert(std::size(semAtualizacao) == std::size(nomes));
    for (size_t i = 0; i < std::size(nomes); ++i) *semAtualizacao[i] = lista(nomes[i]);
    Q_Parametros = velmo::CriaConsulta(this, "Q_Parametros", Q_Parametros_SQL);
    Q_Compra = velmo::CriaConsulta(this, "Q_Compra", Q_Compra_SQL);
    // The parameter is bound in the BeforeOpen handler, so code that closes and opens this query,
    // wherever it does so, gets the current console setting without having to know about it. The
    // freight and transport mode queries below work the same way.
    Q_Compra->BeforeOpen = [this](platform::db::DataSet&) { Q_CompraBeforeOpen(); };
    qryWorkflow = velmo::CriaConsulta(this, "qryWorkflow", qryWorkflow_SQL);
    DS_Workflow = fonte("DS_Workflow", qryWorkflow);
    Q_ModalidadeFrete = velmo::CriaConsulta(this, "Q_ModalidadeFrete", Q_ModalidadeFrete_SQL);
    Q_ModalidadeFrete->BeforeOpen = [this](platform::db::DataSet&) { Q_ModalidadeFreteBeforeOpen(); };
    Q_ModalidadeTransporte = velmo::CriaConsulta(this, "Q_ModalidadeTransporte", Q_ModalidadeTransporte_SQL);
    Q_ModalidadeTransporte->BeforeOpen = [this](platform::db::DataSet&) { Q_ModalidadeTransporteBeforeOpen(); };
    qryTipoLigacao = velmo::CriaConsulta(this, "qryTipoLigacao", qryTipoLigacao_SQL);
    qryGrupoTensao = velmo::CriaConsulta(this, "qryGrupoTensao", qryGrupoTensao_SQL);

    // The data sources come after the queries because fonte receives the query pointer by value.
    // Moved above, they would keep a null and the grids bound to them would stay empty.
    DS_Ordem_Compra_Entregue = fonte("DS_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue);
    DS_Item_Entrada = fonte("DS_Item_Entrada", Q_Item_Entrada);
    DS_Titulo_Pagar = fonte("DS_Titulo_Pagar", Q_Titulo_Pagar);
    DS_Grid_Tributacao = fonte("DS_Grid_Tributacao", Q_Grid_Tributacao);
    DS_ModalidadeFrete = fonte("DS_ModalidadeFrete", Q_ModalidadeFrete);
    DS_Outra_Tributacao = fonte("DS_Outra_Tributacao", Q_Outra_Tributacao);
    DS_Frete_Nota = fonte("DS_Frete_Nota", Q_Frete_Nota);
    DS_DistribuicaoCusto = fonte("DS_DistribuicaoCusto", Q_DistribuicaoCusto);
    DS_HistoricoEquip = fonte("DS_HistoricoEquip", Q_HistoricoEquip);
    DS_NotaEntradaInvoice = fonte("DS_NotaEntradaInvoice", Q_NotaEntradaInvoice);
    ds_DocumentosRelacionados = fonte("ds_DocumentosRelacionados", q_DocumentosRelacionados);
    DS_NotaEntradaAnexos = fonte("DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
    DS_Titulo_Compensacao = fonte("DS_Titulo_Compensacao", Q_Titulo_Compensacao);
    ds_TipoDocRelacionados = fonte("ds_TipoDocRelacionados", Q_TipoDocRelacionados);
    DS_DivergenciaRecepcaoFisica = fonte("DS_DivergenciaRecepcaoFisica", Q_DivergenciaRecepcaoFisica);
    DS_DivergenciaRecepcaoFisicaDet = fonte("DS_DivergenciaRecepcaoFisicaDet", Q_DivergenciaRecepcaoFisicaDet);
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
    // Small builders that place a control at row l and column c of the header grid and bind it to
    // the header. A search row follows one pattern: for the company the edit is at (0, 1), its
    // search button at (0, 2) and the name at (0, 3). A width of 0 leaves the control its natural
    // width.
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
    // Grey placeholders laid over the empty party edits; never tab stops.
    auto transparente = [&](DBEdit* sob, const char* nome, const char* t) {
        auto* e = new Edit(sob, QString::fromLatin1(nome));
        e->setText(texto(t));
        e->setFrame(false);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        QPalette cores = e->palette();
        cores.setColor(QPalette::Text, QColor(128, 128, 128));
        e->setPalette(cores);
        // The placeholder is a child of the edit, and this layout makes it fill the edit and
        // follow its size, less one pixel for the frame. It starts hidden;
        // AlternaCamposTransparentes decides when both placeholders show.
        auto* l = new QHBoxLayout(sob);
        l->setContentsMargins(1, 1, 1, 1);
        l->addWidget(e);
        e->setVisible(false);
        return e;
    };
    edtCodTransparente = transparente(DBEdit1, "edtCodTransparente", "Código");
    edtCNPJTransparente = transparente(DBEdtCNPJPessoa, "edtCNPJTransparente", "CNPJ");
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
    // The number row: the document and the complement number trade places by the configuration.
    pnNumero = new Panel(pai, QStringLiteral("pnNumero"));
    pnNumero->setFixedHeight(26);
    pnNumero->setMinimumWidth(500);
    g->addWidget(pnNumero, 4, 0, 1, 8);
    // Fixed positions are used in this row instead of a layout, because configuraDocumento moves
    // DBEdit25 and DBEdit30 between the left positions 240 and 316. A layout would put them back
    // at its next pass.
    auto noNumero = [&](QWidget* w, int left, int largura) {
        w->setGeometry(left, 2, largura, 22);
        return w;
    };
    noNumero(new Label(pnNumero, {}, texto("Número")), 0, 64);
    DBEdit4 = new DBEdit(pnNumero, QStringLiteral("DBEdit4"), ds, QStringLiteral("NOTA_ENTRADA"));
    noNumero(DBEdit4, 70, 90);
    noNumero(new Label(pnNumero, {}, texto("Série")), 166, 30);
    DBEdit3 = new DBEdit(pnNumero, QStringLiteral("DBEdit3"), ds, QStringLiteral("SERIE"));
    noNumero(DBEdit3, 196, 40);
    DBEdit25 = new DBEdit(pnNumero, QStringLiteral("DBEdit25"), ds, QStringLiteral("DOCUMENTO"));
    noNumero(DBEdit25, 240, 62);
    Label29 = new Label(pnNumero, QStringLiteral("Label29"), QStringLiteral("a"));
    noNumero(Label29, 305, 10);
    DBEdit30 = new DBEdit(pnNumero, QStringLiteral("DBEdit30"), ds, QStringLiteral("NUMERO_COMPLEMENTO"));
    noNumero(DBEdit30, 316, 62);
    noNumero(new Label(pnNumero, {}, texto("Espécie")), 390, 44);
    DBEdit2 = new DBEdit(pnNumero, QStringLiteral("DBEdit2"), ds, QStringLiteral("ESPECIE"));
    noNumero(DBEdit2, 436, 50);
    setTabOrder(DBEdit4, DBEdit3);
    rotulo(5, 0, "Modelo");
    DBEdtModeloDocumento = edit(5, 1, "DBEdtModeloDocumento", "CODIGO_MODELO_DOCUMENTO", 40, 2);
    rotulo(5, 3, "Chave Acesso");
    // Panels of what an imported note keeps as its XML brought it.
    auto painelLinha = [&](int l, int c, int colunas, const char* nome) {
        auto* p = new Panel(pai, QString::fromLatin1(nome));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        g->addWidget(p, l, c, 1, colunas, Qt::AlignLeft);
        return std::pair{p, h};
    };
    {
        auto [p, h] = painelLinha(5, 4, 3, "Panel25");
        Panel25 = p;
        DBEdit_ChaveAcessoNFe = new DBEdit(p, QStringLiteral("DBEdit_ChaveAcessoNFe"), ds, QStringLiteral("CHAVE_ACESSO_NFE"));
        DBEdit_ChaveAcessoNFe->setFixedWidth(330);
        h->addWidget(DBEdit_ChaveAcessoNFe);
        // Shown by the note list while its current note is an imported one.
        imgChaveValidaSefaz = new Label(p, QStringLiteral("imgChaveValidaSefaz"), QString::fromUtf8("✔"));
        imgChaveValidaSefaz->setToolTip(QString::fromUtf8("Nota Importada, válida no SEFAZ"));
        SetFontColor(imgChaveValidaSefaz, QColor(0, 0x80, 0));
        imgChaveValidaSefaz->setVisible(false);
        h->addWidget(imgChaveValidaSefaz);
    }
    rotulo(6, 0, "Moeda");
    DBEdit31 = edit(6, 1, "DBEdit31", "CODIGO_INDICE", 40);
    b_moeda = busca(6, 2, "b_moeda");
    {
        // The rural property shows with its label and name only for a party that has one.
        auto [p, h] = painelLinha(6, 3, 3, "panel_propriedade");
        panel_propriedade = p;
        h->addWidget(new Label(p, {}, QStringLiteral("Propriedade Rural")));
        DBEdit32 = new DBEdit(p, QStringLiteral("DBEdit32"), ds, QStringLiteral("ID_PROPRIEDADE_RURAL"));
        DBEdit32->setFixedWidth(60);
        h->addWidget(DBEdit32);
        b_propriedade = new SpeedButton(p, QStringLiteral("b_propriedade"), QStringLiteral("..."));
        b_propriedade->setFixedWidth(24);
        h->addWidget(b_propriedade);
        auto* nome = new DBText(p, QStringLiteral("DBText_Propriedade"), ds, QStringLiteral("DESC_PROPRIEDADE_RURAL"));
        nome->setMinimumWidth(180);
        h->addWidget(nome);
    }
    rotulo(7, 0, "Situação");
    DBText_Situacao = mostra(7, 1, "DBText_Situacao", "DESCRICAO_SITUACAO", 3);
    // The supplier document's state at the tax authority.
    montaPainelChaveAcesso(pai);
    g->addWidget(PnConsultaChaveAcesso, 7, 4, 1, 4);
    // The destination state of a freight note; the origin note of a complementary note.
    {
        auto [p, h] = painelLinha(6, 6, 2, "pnNFOrigem");
        Label63 = new Label(p, QStringLiteral("Label63"), QStringLiteral("UF Destino"));
        h->addWidget(Label63);
        DBLookupComboBox1 = new DBLookupComboBox(p, QStringLiteral("DBLookupComboBox1"), ds, QStringLiteral("UF_DESTINO"));
        DBLookupComboBox1->setFixedWidth(60);
        h->addWidget(DBLookupComboBox1);
        LblNFOrigem = new Label(p, QStringLiteral("LblNFOrigem"), QStringLiteral("NF Origem"));
        h->addWidget(LblNFOrigem);
        dbNFOrigem = new DBEdit(p, QStringLiteral("dbNFOrigem"), ds, QStringLiteral("NOTA_COMPLEMENTO"));
        dbNFOrigem->setFixedWidth(80);
        h->addWidget(dbNFOrigem);
        b_NF_Origem = new SpeedButton(p, QStringLiteral("b_NF_Origem"), QStringLiteral("..."));
        b_NF_Origem->setFixedWidth(24);
        h->addWidget(b_NF_Origem);
        LblSerieComplemento = new Label(p, QStringLiteral("LblSerieComplemento"), texto("Série"));
        h->addWidget(LblSerieComplemento);
        dbSerieOrigem = new DBEdit(p, QStringLiteral("dbSerieOrigem"), ds, QStringLiteral("SERIE_COMPLEMENTO"));
        dbSerieOrigem->setFixedWidth(40);
        h->addWidget(dbSerieOrigem);
    }
    // These start hidden until the category is read. DBEdit28Exit shows the destination state for
    // a freight category, and the origin note with its series for a category of complementary
    // notes.
    for (QWidget* w : std::initializer_list<QWidget*>{Label63, DBLookupComboBox1, LblNFOrigem, dbNFOrigem, b_NF_Origem,
                                                      LblSerieComplemento, dbSerieOrigem})
        w->setVisible(false);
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
    b_add_ordem = botao(GroupBox1, bo, "b_add_ordem", "Adiciona registro ");
    b_exclui_ordem = botao(GroupBox1, bo, "b_exclui_ordem", "Exclui registro ");
    b_add_ordem->OnClick = [this](QObject* s) { b_add_ordemClick(s); };
    b_exclui_ordem->OnClick = [this](QObject* s) { b_exclui_ordemClick(s); };
    bo->addStretch();
    go->addLayout(bo);
    view_OrdemCompra = grade(GroupBox1, "view_OrdemCompra", DS_Ordem_Compra_Entregue,
                             {{.Caption = "Ano", .FieldName = "ANO_ORDEM_COMPRA", .Width = 45},
                              {.Caption = "Número", .FieldName = "NUMERO_ORDEM_COMPRA", .Width = 60},
                              {.Caption = "Conta Contábil", .FieldName = "CODIGO_EMPENHO", .Width = 90},
                              {.Caption = "Prazo Pagamento", .FieldName = "PRAZO_PAGAMENTO", .Width = 160}});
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
    // The rule group is a child of GroupBox6, so hiding that group hides it too. That is why later
    // code asks isVisibleTo(this), which takes the parents into account, before it enables or
    // disables the options.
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
    {
        auto* r = new QHBoxLayout(PnRecepcao);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(new Label(PnRecepcao, {}, texto("Recepção Produto")));
        DBEdit16 = new DBEdit(PnRecepcao, QStringLiteral("DBEdit16"), ds, QStringLiteral("ID_RECEPCAO_PRODUTO"));
        DBEdit16->setFixedWidth(70);
        r->addWidget(DBEdit16);
        SpeedButton7 = new SpeedButton(PnRecepcao, QStringLiteral("SpeedButton7"), QStringLiteral("..."));
        SpeedButton7->setFixedWidth(24);
        r->addWidget(SpeedButton7);
        r->addStretch();
        // The screen's own shortcut to the same search.
        SpeedButton5 = new SpeedButton(this, QStringLiteral("SpeedButton5"), QString());
        SpeedButton5->setVisible(false);
    }
    // The occurrence bulletins' buttons and the financial rule of a return.
    {
        auto* l = new QVBoxLayout(GroupBox6);
        l->setContentsMargins(4, 2, 4, 2);
        auto* h = new QHBoxLayout;
        SpeedButton8 = botao(GroupBox6, h, "SpeedButton8", "Adiciona registro ");
        SpeedButton9 = botao(GroupBox6, h, "SpeedButton9", "Exclui registro ");
        h->addStretch();
        l->addLayout(h);
        auto* r = new QVBoxLayout(GRB_RegraFinanceira);
        r->setContentsMargins(2, 2, 2, 2);
        cxDB_RegraFinanceira = new DBRadioGroup(GRB_RegraFinanceira, QStringLiteral("cxDB_RegraFinanceira"), QString(), ds,
                                                QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO"));
        cxDB_RegraFinanceira->SetItems({QStringLiteral("Reembolso"), texto("Compensação")});
        // Values pairs with the items by position: "Reembolso" stores R and "Compensação" stores C
        // in the header column. A change in the order of one list needs the same change in the
        // other.
        cxDB_RegraFinanceira->Values = {QStringLiteral("R"), QStringLiteral("C")};
        // Both rules stay readable when the bulletins' tab is short.
        cxDB_RegraFinanceira->setMinimumHeight(cxDB_RegraFinanceira->sizeHint().height());
        r->addWidget(cxDB_RegraFinanceira);
        l->addWidget(GRB_RegraFinanceira);
        PopupMenuBO = new PopupMenu(this, QStringLiteral("PopupMenuBO"));
        MenuItem9 = PopupMenuBO->AddItem(QStringLiteral("MenuItem9"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), false);
        MenuItem11 = PopupMenuBO->AddItem(QStringLiteral("MenuItem11"), QStringLiteral("Exclui"),
                                          QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
        MenuItem9->OnClick = [this](QObject*) { clicaSeHabilitado(SpeedButton8); };
        MenuItem11->OnClick = [this](QObject*) { clicaSeHabilitado(SpeedButton9); };
        AttachPopupMenu(GroupBox6, PopupMenuBO);
    }
    {
        auto* h = new QHBoxLayout(groupOrdemCompraAnimais);
        h->setContentsMargins(4, 2, 4, 2);
        btnAdicionaOc = botao(groupOrdemCompraAnimais, h, "btnAdicionaOc", "Adiciona registro ");
        btnExcluiOc = botao(groupOrdemCompraAnimais, h, "btnExcluiOc", "Exclui registro ");
        h->addStretch();
    }
    // The expense contract and its instalment.
    {
        auto* h = new QHBoxLayout(grbContratoDespesas);
        h->setContentsMargins(4, 2, 4, 2);
        h->addWidget(new Label(grbContratoDespesas, {}, QStringLiteral("Contrato")));
        edtContrato = new DBEdit(grbContratoDespesas, QStringLiteral("edtContrato"), ds, QStringLiteral("ID_CONTRATO"));
        edtContrato->setFixedWidth(60);
        h->addWidget(edtContrato);
        btnContrato = new SpeedButton(grbContratoDespesas, QStringLiteral("btnContrato"), QStringLiteral("..."));
        h->addWidget(btnContrato);
        h->addWidget(new Label(grbContratoDespesas, {}, QStringLiteral("Parcela")));
        edtParcela = new DBEdit(grbContratoDespesas, QStringLiteral("edtParcela"), ds, QStringLiteral("NUMERO_TITULO"));
        edtParcela->setFixedWidth(60);
        h->addWidget(edtParcela);
        btnParcela = new SpeedButton(grbContratoDespesas, QStringLiteral("btnParcela"), QStringLiteral("..."));
        h->addWidget(btnParcela);
        edtDataVencimento = new DBDateEdit(grbContratoDespesas, QStringLiteral("edtDataVencimento"), ds, QStringLiteral("VENCIMENTO_PARCELA"));
        edtDataVencimento->setFixedWidth(95);
        h->addWidget(edtDataVencimento);
        h->addStretch();
        edtParcela->OnExit = [this](QObject* s) { edtParcelaExit(s); };
    }
    {
        auto* h = new QHBoxLayout(Pnl_FechamentoComissaEntidade);
        h->setContentsMargins(4, 2, 4, 2);
        Lb_ComissaoEntidade = new Label(Pnl_FechamentoComissaEntidade, QStringLiteral("Lb_ComissaoEntidade"), texto("Fechamento Comissão Compra"));
        h->addWidget(Lb_ComissaoEntidade);
    }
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
    auto painelDaAba = [](TabSheet* aba, const char* nome) {
        auto* p = new Panel(aba, QString::fromLatin1(nome));
        auto* v = new QVBoxLayout(aba);
        v->setContentsMargins(2, 2, 2, 2);
        v->addWidget(p);
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(4, 2, 4, 2);
        return std::pair{p, h};
    };
    {
        auto [p, h] = painelDaAba(tbsTransporte, "PnlTransporte");
        PnlTransporte = p;
        Label16 = new Label(p, QStringLiteral("Label16"), QStringLiteral("Transportadora"));
        h->addWidget(Label16);
        DBEdit13 = new DBEdit(p, QStringLiteral("DBEdit13"), ds, QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
        DBEdit13->setFixedWidth(60);
        h->addWidget(DBEdit13);
        b_transportadora = new SpeedButton(p, QStringLiteral("b_transportadora"), QStringLiteral("..."));
        b_transportadora->setFixedWidth(24);
        h->addWidget(b_transportadora);
        DBText18 = new DBText(p, QStringLiteral("DBText18"), ds, QStringLiteral("RAZAO_SOCIAL"));
        DBText18->setMinimumWidth(120);
        h->addWidget(DBText18);
        Label18 = new Label(p, QStringLiteral("Label18"), texto("Placa Veículo / UF"));
        h->addWidget(Label18);
        DBEdit14 = new DBEdit(p, QStringLiteral("DBEdit14"), ds, QStringLiteral("PLACA_VEICULO"));
        DBEdit14->setFixedWidth(90);
        h->addWidget(DBEdit14);
        DBEdit15 = new DBEdit(p, QStringLiteral("DBEdit15"), ds, QStringLiteral("UF_PLACA"));
        DBEdit15->setFixedWidth(36);
        h->addWidget(DBEdit15);
        Pn_ModalidadeFrete = new Panel(p, QStringLiteral("Pn_ModalidadeFrete"));
        auto* mf = new QHBoxLayout(Pn_ModalidadeFrete);
        mf->setContentsMargins(0, 0, 0, 0);
        Label17 = new Label(Pn_ModalidadeFrete, QStringLiteral("Label17"), texto("Modalidade Frete"));
        mf->addWidget(Label17);
        DBLookupComboBox2 = new DBLookupComboBox(Pn_ModalidadeFrete, QStringLiteral("DBLookupComboBox2"), ds, QStringLiteral("TIPO_FRETE"));
        DBLookupComboBox2->ListSource = DS_ModalidadeFrete;
        DBLookupComboBox2->KeyField = QStringLiteral("CODIGO");
        DBLookupComboBox2->ListField = QStringLiteral("DESCRICAO");
        DBLookupComboBox2->setMinimumWidth(230);
        mf->addWidget(DBLookupComboBox2);
        h->addWidget(Pn_ModalidadeFrete);
        Pn_ModalidadeTransporte = new Panel(p, QStringLiteral("Pn_ModalidadeTransporte"));
        auto* mt = new QHBoxLayout(Pn_ModalidadeTransporte);
        mt->setContentsMargins(0, 0, 0, 0);
        Label20 = new Label(Pn_ModalidadeTransporte, QStringLiteral("Label20"), texto("Modalidade Transporte"));
        mt->addWidget(Label20);
        DBEdit17 = new DBEdit(Pn_ModalidadeTransporte, QStringLiteral("DBEdit17"), ds, QStringLiteral("CODIGO_MODALIDADE_TRANSPORTE"));
        DBEdit17->setFixedWidth(50);
        mt->addWidget(DBEdit17);
        b_modalidade = new SpeedButton(Pn_ModalidadeTransporte, QStringLiteral("b_modalidade"), QStringLiteral("..."));
        b_modalidade->setFixedWidth(24);
        mt->addWidget(b_modalidade);
        DBText19 = new DBText(Pn_ModalidadeTransporte, QStringLiteral("DBText19"), ds, QStringLiteral("DESCRICAO_MODALIDADE_TRANSP"));
        DBText19->setMinimumWidth(80);
        mt->addWidget(DBText19);
        h->addWidget(Pn_ModalidadeTransporte);
        h->addStretch();
    }
    {
        auto [p, h] = painelDaAba(tbsContabil, "PnlOBjCustoEmpenho");
        PnlOBjCustoEmpenho = p;
        h->addWidget(new Label(p, {}, QStringLiteral("Empenho")));
        DBEdit23 = new DBEdit(p, QStringLiteral("DBEdit23"), ds, QStringLiteral("CODIGO_EMPENHO"));
        DBEdit23->setFixedWidth(80);
        h->addWidget(DBEdit23);
        b_empenho = new SpeedButton(p, QStringLiteral("b_empenho"), QStringLiteral("..."));
        b_empenho->setFixedWidth(24);
        h->addWidget(b_empenho);
        h->addWidget(new DBText(p, QStringLiteral("DBText_Empenho"), ds, QStringLiteral("DESCRICAO_EMPENHO")), 1);
        h->addWidget(new Label(p, {}, QStringLiteral("Objeto Custo")));
        DBEdit24 = new DBEdit(p, QStringLiteral("DBEdit24"), ds, QStringLiteral("CODIGO_OBJETO_CUSTO"));
        DBEdit24->setFixedWidth(60);
        h->addWidget(DBEdit24);
        b_objeto_custo = new SpeedButton(p, QStringLiteral("b_objeto_custo"), QStringLiteral("..."));
        b_objeto_custo->setFixedWidth(24);
        h->addWidget(b_objeto_custo);
        h->addWidget(new DBText(p, QStringLiteral("DBText_ObjetoCusto"), ds, QStringLiteral("DESCRICAO_OBJETO_CUSTO")), 1);
    }
    {
        auto [p, h] = painelDaAba(tbsEnergia, "pnlNotaEnergiaEletrica");
        pnlNotaEnergiaEletrica = p;
        // p and h are copied into named captures because they come from a structured binding,
        // which C++17 does not let a lambda capture directly. Each combo gets its own data source
        // for the list, named after the combo with "_Lista" added, apart from the header source
        // that holds the chosen code.
        auto lookup = [&, p = p, h = h](const char* rot, const char* nome, const char* campo, platform::db::Query* lista, const char* chave) {
            h->addWidget(new Label(p, {}, texto(rot)));
            auto* c = new DBLookupComboBox(p, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
            c->ListSource = new DataSource(this, QString::fromLatin1(nome) + QStringLiteral("_Lista"), lista);
            c->KeyField = QString::fromLatin1(chave);
            c->ListField = QStringLiteral("DESCRICAO");
            c->setMinimumWidth(240);
            h->addWidget(c);
            return c;
        };
        DBLookupTipoLigacao = lookup("Tipo Ligação", "DBLookupTipoLigacao", "CODIGO_TIPO_LIGACAO", qryTipoLigacao, "CODIGO_TIPO_LIGACAO");
        DBLookupGrupoTensao = lookup("Grupo Tensão", "DBLookupGrupoTensao", "CODIGO_GRUPO_TENSAO", qryGrupoTensao, "CODIGO_GRUPO_TENSAO");
        h->addStretch();
    }
    // The lower panel has a fixed height and begins hidden. exibePageControlInferior shows it as
    // soon as one of its three tabs is visible, so an empty page control never takes room from the
    // lists.
    pnlPageControl2->setFixedHeight(95);
    p2->addWidget(PageControl2);
    pnlPageControl2->setVisible(false);

    // Several exit handlers compare their sender with the edit. Left by the user, the edit commits
    // its text first; called from a search button with another sender, that commit is skipped
    // because the lookup has already written the field. The handlers therefore pass the sender on
    // and must not replace it.
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit1KeyDown(s, k); };
    DBEdit1->OnEnter = [this](QObject* s) { DBEdit1Enter(s); };
    DBEdtCNPJPessoa->OnEnter = [this](QObject* s) { DBEdit1Enter(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdtCNPJPessoa->OnExit = [this](QObject* s) { DBEdtCNPJPessoaExit(s); };
    edtCodTransparente->OnEnter = [this](QObject* s) { edtCodTransparenteEnter(s); };
    edtCNPJTransparente->OnEnter = [this](QObject* s) { edtCNPJTransparenteEnter(s); };
    edtCodTransparente->OnExit = [this](QObject*) { AlternaCamposTransparentes(); };
    edtCNPJTransparente->OnExit = [this](QObject*) { AlternaCamposTransparentes(); };
    b_fornecedor->OnClick = [this](QObject* s) { b_fornecedorClick(s); };
    b_propriedade->OnClick = [this](QObject* s) { b_propriedadeClick(s); };
    DBEdit32->OnExit = [this](QObject* s) { DBEdit32Exit(s); };
    DBEdit28->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit28KeyDown(s, k); };
    DBEdit28->OnExit = [this](QObject* s) { DBEdit28Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdtCNPJPessoa->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit1KeyDown(s, k); };
    DBEdit5->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit5KeyDown(s, k); };
    DBEdit32->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit32KeyDown(s, k); };
    DBEdit13->OnExit = [this](QObject* s) { DBEdit13Exit(s); };
    DBEdit13->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit13KeyDown(s, k); };
    DBEdit17->OnExit = [this](QObject* s) { DBEdit17Exit(s); };
    DBEdit17->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit17KeyDown(s, k); };
    b_transportadora->OnClick = [this](QObject* s) { b_transportadoraClick(s); };
    b_empresa->OnClick = [this](QObject* s) { b_empresaClick(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    b_categoria->OnClick = [this](QObject* s) { b_categoriaClick(s); };
    b_moeda->OnClick = [this](QObject* s) { b_moedaClick(s); };
    // The member has the same name as a free function, so the namespace is written out; without it
    // the name would mean the member itself. Keeping the step in a member lets b_moedaClick run
    // the same exit after a search.
    DBEdit31Exit = [this] { purchase::DBEdit31Exit(*this); };
    DBEdit31->OnExit = [this](QObject*) { DBEdit31Exit(); };
    DBEdit31->OnKeyDown = [this](QObject*, int& k, Qt::KeyboardModifiers) {
        buscaComF3(k, b_moeda);
    };
    b_solicitante->OnClick = [this](QObject* s) { b_solicitanteClick(s); };
    DBEdit11->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit11->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit11KeyDown(s, k); };
    SpeedButton7->OnClick = [this](QObject* s) { SpeedButton7Click(s); };
    SpeedButton5->OnClick = [this](QObject* s) { SpeedButton7Click(s); };
    DBEdit16->OnExit = [this](QObject* s) { DBEdit16Exit(s); };
    DBEdit23->OnExit = [this](QObject* s) { DBEdit23Exit(s); };
    DBEdit23->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit23KeyDown(s, k); };
    DBEdit24->OnExit = [this](QObject* s) { DBEdit24Exit(s); };
    DBEdit24->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit24KeyDown(s, k); };
    b_empenho->OnClick = [this](QObject* s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](QObject* s) { b_objeto_custoClick(s); };
    b_modalidade->OnClick = [this](QObject* s) { b_modalidadeClick(s); };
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
        // AddBand returns the index that the columns below refer to. The first band is fixed at
        // the left, so code and name stay in view while the tax bands are scrolled.
        const int produto = g.AddBand({.Caption = QStringLiteral("Produto"), .Fixed = GridBand::Left});
        const int geral = g.AddBand({});
        const int icms = g.AddBand({.Caption = QStringLiteral("ICMS")});
        const int st = g.AddBand({.Caption = QStringLiteral("ST")});
        const int ipi = g.AddBand({.Caption = QStringLiteral("IPI")});
        const int difal = g.AddBand({.Caption = QStringLiteral("DIFAL")});
        const int pis = g.AddBand({.Caption = QStringLiteral("PIS/PASEP")});
        const int cofins = g.AddBand({.Caption = QStringLiteral("COFINS")});
        const auto coluna = [&](int banda, const char* rotulo, const char* campo, int largura, bool direita = true) {
            g.AddColumn({.Caption = texto(rotulo), .FieldName = QString::fromLatin1(campo), .Width = largura,
                         .Alignment = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, .Band = banda});
        };
        // This column has an explicit name because DS_Item_EntradaStateChange looks it up to lock
        // the mark while the list is being edited. The total column further down is named for a
        // like reason: FormShow changes its caption by that name.
        g.AddColumn({.Name = QStringLiteral("view_ItensEntradaSELECIONADO"), .FieldName = QStringLiteral("SELECIONADO"), .Width = 24,
                     .CheckBox = true, .Band = produto});
        coluna(produto, "Código", "CODIGO_MATERIAL", 70, false);
        coluna(produto, "Nome", "NOME_MATERIAL", 220, false);
        // The items split into components on entry.
        g.AddColumn({.Name = QStringLiteral("view_ItensEntradaITEM_COMPOSTO"), .Caption = QStringLiteral("Composto"),
                     .FieldName = QStringLiteral("ITEM_COMPOSTO"), .Width = 70, .CheckBox = true, .Band = produto,
                     .CheckReadOnly = true});
        coluna(geral, "Cód. Fabricante", "CODIGO_MATERIAL_FORNECEDOR", 90, false);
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
        coluna(geral, "% Acréscimo", "PERCENTUAL_ACRESCIMO", 70);
        coluna(geral, "Acréscimo", "VALOR_ACRESCIMO", 80);
        coluna(geral, "Custo Médio", "VALOR_UNITARIO", 100);
        coluna(geral, "CFOP", "CODIGO_NATUREZA_OPERACAO", 60);
        coluna(geral, "Conta Contábil", "CODIGO_CONTA_CONTABIL", 100, false);
        // The two columns are in the grid but not shown. They are generated from the field name,
        // so for ICMS the column is called view_ItensEntradaOcultaICMS and does not clash with the
        // visible rate column on the same field.
        for (const char* oculta : {"ICMS", "SEQUENCIAL_ITEM_ENTRADA"}) {
            g.AddColumn({.Name = QStringLiteral("view_ItensEntradaOculta") + QString::fromLatin1(oculta), .FieldName = QString::fromLatin1(oculta),
                         .Width = 60, .Visible = false, .Band = geral});
        }
        coluna(icms, "CST", "CODIGO_SITUACAO_TRIBUTARIA", 40, false);
        coluna(icms, "Base Cálculo", "BASE_CALCULO_ICMS", 90);
        coluna(icms, "Alíquota", "ICMS", 70);
        coluna(icms, "Redução", "REDUCAO_ICMS", 70);
        coluna(icms, "Valor Imposto", "VALOR_ICMS_NFE", 90);
        coluna(icms, "Isentas", "VALOR_ICMS_ISENTAS", 90);
        coluna(icms, "Outras", "VALOR_ICMS_OUTRAS", 90);
        coluna(st, "Base Cálculo", "BASE_CALCULO_ICMS_ST", 90);
        coluna(st, "Alíquota Interna", "ALIQUOTA_ICMS_ST", 90);
        coluna(st, "Redução", "ALIQUOTA_REDUCAO_ICMS_ST", 70);
        coluna(st, "Valor Imposto", "VALOR_ICMS_ST", 90);
        coluna(ipi, "CST", "SITUACAO_TRIBUTARIA_IPI", 40, false);
        coluna(ipi, "Base Cálculo", "BASE_CALCULO_IPI", 90);
        coluna(ipi, "Alíquota", "IPI", 70);
        coluna(ipi, "Valor Imposto", "VALOR_IPI_NFE", 90);
        coluna(ipi, "Isentas", "VALOR_IPI_ISENTAS", 90);
        coluna(ipi, "Outras", "VALOR_IPI_OUTRAS", 90);
        coluna(difal, "Base Cálculo", "DIFAL_BASE_ICMS_DESTINO", 90);
        coluna(difal, "Alíquota Interna", "DIFAL_ALIQUOTA_ICMS_DESTINO", 90);
        coluna(difal, "Redução", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", 70);
        coluna(difal, "Alíquota ICMS", "DIFAL_ALIQUOTA_INTERESTADUAL", 80);
        coluna(difal, "Valor Remetente", "DIFAL_VALOR_ICMS_INICIO", 90);
        coluna(difal, "Valor Destinatário", "DIFAL_VALOR_ICMS_DESTINO", 100);
        coluna(difal, "Fundo Combate Pobreza", "DIFAL_VALOR_COMBATE_POBREZA", 120);
        // PIS and COFINS have the same set of columns, so the field names are put together from
        // the tax name. For PIS the three marks MI, NT and EX become BASE_PIS_MI, BASE_PIS_NT and
        // BASE_PIS_EX. A column added here appears in both bands and needs a field for both taxes.
        for (auto [banda, t] : {std::pair{pis, "PIS"}, std::pair{cofins, "COFINS"}}) {
            const QString s = QString::fromLatin1(t);
            const auto col = [&, banda = banda](const char* rotulo, const QString& campo, int largura, bool direita = true) {
                g.AddColumn({.Caption = texto(rotulo), .FieldName = campo, .Width = largura,
                             .Alignment = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, .Band = banda});
            };
            col("CST", QStringLiteral("SITUACAO_TRIBUTARIA_") + s, 40, false);
            col("Base Cálculo", QStringLiteral("BASE_CALCULO_") + s, 90);
            col("Alíquota", QStringLiteral("ALIQUOTA_PERCENTUAL_") + s, 70);
            for (const char* m : {"MI", "NT", "EX"}) col(m, QStringLiteral("BASE_") + s + QStringLiteral("_") + QString::fromLatin1(m), 80);
            col("Base Crédito", QStringLiteral("BASE_CREDITO_") + s, 90);
            col("Valor Crédito", QStringLiteral("VALOR_CREDITO_") + s, 90);
        }
        g.SetMultiSelect(true);
        v->addWidget(view_ItensEntrada, 1);
        Panel7 = new Panel(TabSheetItens, QStringLiteral("Panel7"));
        auto* p7 = new QHBoxLayout(Panel7);
        p7->setContentsMargins(0, 0, 0, 0);
        b_add_item = botao(Panel7, p7, "b_add_item", "Adiciona registro ");
        b_modifica_item = botao(Panel7, p7, "b_modifica_item", "Modifica registro ");
        b_exclui_item = botao(Panel7, p7, "b_exclui_item", "Exclui registro ");
        b_Historico_OC = botao(Panel7, p7, "b_Historico_OC", "Histórico OC");
        // The item screen edits the list's row in place; the list is read again when it returns.
        b_add_item->OnClick = [this](QObject* s) { b_add_itemClick(s); };
        b_modifica_item->OnClick = [this](QObject* s) { b_modifica_itemClick(s); };
        b_exclui_item->OnClick = [this](QObject* s) { b_exclui_itemClick(s); };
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
        // The box can be typed in as well as chosen from. tributacaoDaAba fills its list with the
        // operation natures of the note's tax lines, and Edit1Exit checks whatever text is in it
        // when it is left.
        Edit1->setEditable(true);
        Edit1->setMinimumWidth(90);
        hi->addWidget(new Label(GrIcmsIpi, {}, texto("Natureza Operação")));
        hi->addWidget(Edit1);
        Label32 = new Label(GrIcmsIpi, QStringLiteral("Label32"), QString());
        Label32->setMinimumWidth(200);
        hi->addWidget(Label32);
        SpeedButton1 = new SpeedButton(GrIcmsIpi, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
        SpeedButton1->setFixedWidth(24);
        // The button is created after Label32 but has to stand before it, between the box and the
        // name of the nature, hence the insertion at the label's index.
        hi->insertWidget(hi->indexOf(Label32), SpeedButton1);
        b_gera_tributacao = botao(GrIcmsIpi, hi, "b_gera_tributacao", "Processar");
        // Off until a nature is given. Edit1Exit and AtualizaTributacao switch it on when the text
        // is neither empty nor "0".
        b_gera_tributacao->setEnabled(false);
        Edit1->OnExit = [this](QObject* s) { Edit1Exit(s); };
        Edit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { Edit1KeyDown(s, k); };
        SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
        // Regenerating changes rows in the database, so the tax lists are read again straight
        // after it; otherwise the grids would go on showing the old lines.
        b_gera_tributacao->OnClick = [this](QObject*) {
            if (GeraTributacao) GeraTributacao();
            AtualizaTributacao();
        };
        b_adiciona_tributacao = botao(GrIcmsIpi, hi, "b_adiciona_tributacao", "Adiciona registro ");
        b_exclui_tributacao = botao(GrIcmsIpi, hi, "b_exclui_tributacao", "Exclui registro ");
        hi->addStretch();
        view_Tributacao = grade(GrIcmsIpi, "view_Tributacao", DS_Grid_Tributacao,
                                {{.Caption = "Tipo Imposto", .FieldName = "TIPO_IMPOSTO", .Width = 90},
                                 {.Caption = "Natureza", .FieldName = "CODIGO_NATUREZA_OPERACAO", .Width = 70},
                                 {.Caption = "Descrição", .FieldName = "DESCRICAO_NATUREZA_OPERACAO", .Width = 200},
                                 {.Caption = "Tipo", .FieldName = "TRIBUTACAO", .Width = 90},
                                 {.Caption = "Base Cálculo", .FieldName = "BASE_CALCULO", .Width = 100,
                                  .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 {.Caption = "Alíquota", .FieldName = "ALIQUOTA", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 {.Caption = "Valor Imposto", .FieldName = "IMPOSTO_CREDITADO", .Width = 100,
                                  .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 {.Caption = "Observações", .FieldName = "OBSERVACOES", .Width = 200}});
        gi->addWidget(view_Tributacao, 1);
        ligaEventosTributacao();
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
                                     {.Caption = "Base Cálculo", .FieldName = "BASE_CALCULO", .Width = 100,
                                      .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                     {.Caption = "Alíquota", .FieldName = "ALIQUOTA", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                     {.Caption = "Valor", .FieldName = "IMPOSTO_CREDITADO", .Width = 100,
                                      .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
        go->addWidget(view_OutrosImpostos, 1);
        ligaEventosOutrosImpostos();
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
                               {{.Caption = "Esp.", .FieldName = "ESPECIE", .Width = 50},
                                {.Caption = "Nota Entrada", .FieldName = "NOTA_ENTRADA", .Width = 90},
                                {.Caption = "Série", .FieldName = "SERIE", .Width = 50},
                                {.Caption = "Fornecedor", .FieldName = "CODIGO_FORNECEDOR", .Width = 80},
                                {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 280},
                                {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 100}});
        view_FreteNota->ReadOnly = true;
        v->addWidget(view_FreteNota, 1);
        ligaRateioFrete();
        PopupMenuFrete = menuDaLista("PopupMenuFrete", view_FreteNota,
                             {{"Adiciona4", "Adiciona", &Adiciona4, &TF_Nota_Entrada_Detalhe_Novo::Adiciona4Click, QKeySequence(Qt::Key_Insert)},
                              {"Exclui4", "Exclui", &Exclui4, &TF_Nota_Entrada_Detalhe_Novo::Exclui4Click, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    }
    // "Fin&anceiro".
    {
        auto* v = pagina(TabSheetCusto);
        GrCusto = new GroupBox(TabSheetCusto, QStringLiteral("GrCusto"), texto(" Distribuição Financeira "));
        auto* gc = pagina(GrCusto);
        pnDistribuicaoFinanceiraTopo = new Panel(GrCusto, QStringLiteral("pnDistribuicaoFinanceiraTopo"));
        {
            auto* h = new QHBoxLayout(pnDistribuicaoFinanceiraTopo);
            h->setContentsMargins(0, 0, 0, 0);
            L_Empenho = new Label(pnDistribuicaoFinanceiraTopo, QStringLiteral("L_Empenho"), QStringLiteral("Empenho"));
            h->addWidget(L_Empenho);
            h->addWidget(new DBText(pnDistribuicaoFinanceiraTopo, QStringLiteral("DBText_EmpenhoNota"), DS_Nota_Entrada,
                                    QStringLiteral("DESCRICAO_EMPENHO")), 1);
        }
        gc->addWidget(pnDistribuicaoFinanceiraTopo);
        auto* hc = barraBotoes(gc);
        b_AdicionaCusto = botao(GrCusto, hc, "b_AdicionaCusto", "Adiciona registro ");
        b_ModificaCusto = botao(GrCusto, hc, "b_ModificaCusto", "Modifica registro ");
        b_ExcluiCusto = botao(GrCusto, hc, "b_ExcluiCusto", "Exclui registro ");
        hc->addStretch();
        view_DistribuicaoCusto = grade(GrCusto, "view_DistribuicaoCusto", DS_DistribuicaoCusto,
                                       {{.Caption = "Cód.", .FieldName = "CODIGO_EMPENHO", .Width = 60},
                                        {.Name = "view_DistribuicaoCustoDESCRICAO_EMPENHO", .Caption = "Emprenho",
                                         .FieldName = "DESCRICAO_EMPENHO", .Width = 180},
                                        {.Caption = "Cód.", .FieldName = "CODIGO_OBJETO_CUSTO", .Width = 60},
                                        {.Caption = "Objeto Custo", .FieldName = "DESCRICAO_OBJETO_CUSTO", .Width = 160},
                                        {.Name = "view_DistribuicaoCustoCONTA", .Caption = "Cód.", .FieldName = "CONTA", .Width = 70},
                                        {.Name = "view_DistribuicaoCustoDESCRICAO_CONTA_CONTABIL", .Caption = "Conta Contábil",
                                         .FieldName = "DESCRICAO_CONTA_CONTABIL", .Width = 180},
                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
        gc->addWidget(view_DistribuicaoCusto, 1);
        montaDistribuicao(hc, gc);
        v->addWidget(GrCusto, 1);
        // The payables; with receivables offset against the note they go into the first page of pgcTitulos.
        GrTitulo = new GroupBox(TabSheetCusto, QStringLiteral("GrTitulo"), QStringLiteral(" Titulos a Pagar "));
        auto* gt = pagina(GrTitulo);
        auto* ht = barraBotoes(gt);
        b_add_vencimento = botao(GrTitulo, ht, "b_add_vencimento", "Adiciona registro ");
        b_modifica_vencimento = botao(GrTitulo, ht, "b_modifica_vencimento", "Modifica registro ");
        b_exclui_vencimento = botao(GrTitulo, ht, "b_exclui_vencimento", "Exclui registro ");
        b_add_vencimento->OnClick = [this](QObject*) { AdicionaTituloPagarNota(*this); };
        b_modifica_vencimento->OnClick = [this](QObject*) { ModificaTituloPagarNota(*this); };
        b_exclui_vencimento->OnClick = [this](QObject*) { ExcluiTituloPagarNota(*this); };
        ht->addStretch();
        view_Titulo_Pagar = grade(GrTitulo, "view_Titulo_Pagar", DS_Titulo_Pagar,
                                  {{.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 90},
                                   {.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                                   {.Caption = "Moeda", .FieldName = "CIFRA", .Width = 50},
                                   {.Caption = "Mora Diária", .FieldName = "MORA_DIARIA", .Width = 80,
                                    .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                   {.Caption = "Multa", .FieldName = "MULTA", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                   {.Caption = "Valor", .FieldName = "VALOR_TITULO", .Width = 100,
                                    .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
        view_Titulo_Pagar->Summaries = {{.Column = QStringLiteral("VALOR_TITULO")}};
        view_Titulo_Pagar->ShowFooter = true;
        gt->addWidget(view_Titulo_Pagar, 1);
        v->addWidget(GrTitulo, 1);
        pgcTitulos = new PageControl(TabSheetCusto, QStringLiteral("pgcTitulos"));
        tbsTituloPagar = pgcTitulos->AddPage(QStringLiteral("tbsTituloPagar"), texto(" Títulos a Pagar "));
        tbsTituloReceber = pgcTitulos->AddPage(QStringLiteral("tbsTituloReceber"), texto(" Título a Receber Compensados "));
        // The first page gets a layout but no content here. configuraTitulosReceber moves GrTitulo
        // into it when receivables are offset against the note, and finds the layout through the
        // page.
        pagina(tbsTituloPagar);
        auto* tr = pagina(tbsTituloReceber);
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        view_TituloCompensacao = grade(tbsTituloReceber, "view_TituloCompensacao", DS_Titulo_Compensacao,
                                       {{.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                                        {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 70},
                                        {.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 90},
                                        {.Caption = "Moeda", .FieldName = "CIFRA", .Width = 50},
                                        {.Caption = "Mora Diária", .FieldName = "MORA_DIARIA", .Width = 80, .Alignment = direita},
                                        {.Caption = "Multa", .FieldName = "MULTA", .Width = 80, .Alignment = direita},
                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Alignment = direita},
                                        {.Caption = "Valor Aberto", .FieldName = "VALOR_ABERTO", .Width = 90, .Alignment = direita},
                                        {.Caption = "Valor Compensado", .FieldName = "VALOR_COMPENSADO", .Width = 110, .Alignment = direita}});
        view_TituloCompensacao->Summaries = {{.Column = QStringLiteral("VALOR_ABERTO")}, {.Column = QStringLiteral("VALOR")},
                                             {.Column = QStringLiteral("VALOR_COMPENSADO")}};
        view_TituloCompensacao->ShowFooter = true;
        tr->addWidget(view_TituloCompensacao, 1);
        v->addWidget(pgcTitulos, 1);
        // Both stay hidden until configuraTitulosReceber has read the company's parameters; until
        // then the payables stand directly on the financial tab.
        tbsTituloReceber->SetTabVisible(false);
        pgcTitulos->setVisible(false);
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
    // The grid is created inside the call and kept in view_Invoice by the same expression, since
    // this tab needs no button row of its own.
    pagina(TabInvoice)->addWidget(view_Invoice = grade(TabInvoice, "view_Invoice", DS_NotaEntradaInvoice,
                                                       {{.Caption = "Invoice", .FieldName = "NUMERO_INVOICE", .Width = 100},
                                                        {.Caption = "Valor", .FieldName = "VALOR", .Width = 100}}));
    // "Documentos Relacionados": the kind of the documents, the manual apportionment and the list.
    {
        auto* v = pagina(tsDocumentosRelacionados);
        auto* h = barraBotoes(v);
        h->addWidget(new Label(tsDocumentosRelacionados, {}, QStringLiteral("Tipo")));
        dbcomboTipo = new DBLookupComboBox(tsDocumentosRelacionados, QStringLiteral("dbcomboTipo"), DS_Nota_Entrada,
                                           QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"));
        dbcomboTipo->ListSource = ds_TipoDocRelacionados;
        dbcomboTipo->KeyField = QStringLiteral("TIPO");
        dbcomboTipo->ListField = QStringLiteral("DESCRICAO");
        dbcomboTipo->setMinimumWidth(180);
        h->addWidget(dbcomboTipo);
        checkRateioManual = new DBCheckBox(tsDocumentosRelacionados, QStringLiteral("checkRateioManual"), QStringLiteral("Rateio Manual"),
                                           DS_Nota_Entrada, QStringLiteral("RATEIO_MANUAL"));
        h->addWidget(checkRateioManual);
        Panel22 = new Panel(tsDocumentosRelacionados, QStringLiteral("Panel22"));
        auto* p22 = new QHBoxLayout(Panel22);
        p22->setContentsMargins(0, 0, 0, 0);
        B_AdicionaDocumento = botao(Panel22, p22, "B_AdicionaDocumento", "Adiciona registro ");
        B_ModificaDocumento = botao(Panel22, p22, "B_ModificaDocumento", "Modifica registro ");
        B_ExcluiDocumento = botao(Panel22, p22, "B_ExcluiDocumento", "Exclui registro ");
        h->addWidget(Panel22);
        h->addStretch();
        constexpr auto direita = Qt::AlignRight | Qt::AlignVCenter;
        view_DocumentosRelacionados = grade(tsDocumentosRelacionados, "view_DocumentosRelacionados", ds_DocumentosRelacionados,
                                            {{.Name = "view_DocRelacionadosRateio", .Caption = "Rateio", .FieldName = "VALOR_RATEIO",
                                              .Width = 90, .Alignment = direita},
                                             {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 60},
                                             {.Caption = "Série", .FieldName = "SERIE", .Width = 50},
                                             {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 90},
                                             {.Name = "view_DocRelacionadosDATA_ENTRADA", .Caption = "Data Entrada", .FieldName = "DATA_ENTRADA",
                                              .Width = 90},
                                             {.Name = "view_DocRelacionadosDATA_EMISSAO", .Caption = "Data Emissão", .FieldName = "DATA_EMISSAO",
                                              .Width = 90},
                                             {.Caption = "Cliente/Fornecedor", .FieldName = "CLIENTE_FORNECEDOR", .Width = 220},
                                             {.Caption = "Valor Documento", .FieldName = "VALOR_TOTAL", .Width = 100, .Alignment = direita},
                                             {.Name = "view_DocRelacionadosVALOR_FRETE", .Caption = "Valor Frete", .FieldName = "VALOR_FRETE",
                                              .Width = 90, .Alignment = direita},
                                             {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 80}});
        view_DocumentosRelacionados->Summaries = {{.Column = "VALOR_RATEIO"}, {.Column = "VALOR_TOTAL"}, {.Column = "VALOR_FRETE"}};
        view_DocumentosRelacionados->ShowFooter = true;
        view_DocumentosRelacionados->ReadOnly = true;
        pmDocumentosRelacionados =
            menuDaLista("pmDocumentosRelacionados", view_DocumentosRelacionados,
                        {{"B_InsereDocRef", "Adiciona", &B_InsereDocRef, &TF_Nota_Entrada_Detalhe_Novo::MenuItem16Click, QKeySequence(Qt::Key_Insert)},
                         {"B_ModificaDocRef", "Modifica", &B_ModificaDocRef, &TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick,
                          QKeySequence(Qt::ALT | Qt::Key_Return)},
                         {"B_ExcluiDocRef", "Exclui", &B_ExcluiDocRef, &TF_Nota_Entrada_Detalhe_Novo::MenuItem17Click,
                          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        // Called once the grid, the kind combo and the buttons of this tab exist, because it
        // connects their events.
        ligaDocumentosRelacionados();
        v->addWidget(view_DocumentosRelacionados, 1);
    }
    // "Anexos": the attachment buttons over the list.
    {
        auto* v = pagina(tabAnexos);
        auto* h = barraBotoes(v);
        Panel26 = new Panel(tabAnexos, QStringLiteral("Panel26"));
        auto* p26 = new QHBoxLayout(Panel26);
        p26->setContentsMargins(0, 0, 0, 0);
        B_AdicionaAnexos = botao(Panel26, p26, "B_AdicionaAnexos", "Adiciona Anexo");
        B_ModificaAnexos = botao(Panel26, p26, "B_ModificaAnexos", "Modifica Anexo");
        B_ExcluiAnexos = botao(Panel26, p26, "B_ExcluiAnexos", "Exclui Anexo");
        h->addWidget(Panel26);
        h->addStretch();
        view_Anexos = grade(tabAnexos, "view_Anexos", DS_NotaEntradaAnexos,
                            {{.Caption = "Origem", .FieldName = "ORIGEM", .Width = 160},
                             {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 240},
                             {.Caption = "Arquivo", .FieldName = "NOME_ARQUIVO", .Width = 200,
                              .OnButtonClick = [this](Grid& g, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(&g); },
                              .Link = true}});
        ligaAnexos();
        v->addWidget(view_Anexos, 1);
    }
    {
        auto* v = pagina(TabSheetConferencia);
        auto* h = barraBotoes(v);
        b_baixar = botao(TabSheetConferencia, h, "b_baixar", "&Baixar Divergências da Nota");
        b_reabrir = botao(TabSheetConferencia, h, "b_reabrir", "Rea&brir Divergências da Nota");
        b_EnviarAnalise = botao(TabSheetConferencia, h, "b_EnviarAnalise", "Enviar para Análise");
        b_baixar->setToolTip(QStringLiteral("Baixa as divergências da nota"));
        b_reabrir->setToolTip(QStringLiteral("Liberar alteração nota"));
        {
            Panel36 = new Panel(TabSheetConferencia, QStringLiteral("Panel36"));
            auto* p = new QHBoxLayout(Panel36);
            p->setContentsMargins(0, 0, 0, 0);
            p->addWidget(new Label(Panel36, {}, QStringLiteral("Data Baixa")));
            p->addWidget(new DBText(Panel36, QStringLiteral("DBText_DataBaixa"), DS_Nota_Entrada, QStringLiteral("DATA_BAIXA_DIVERGENCIA")));
            h->addWidget(Panel36);
            pnlWorkflow = new Panel(TabSheetConferencia, QStringLiteral("pnlWorkflow"));
            auto* w = new QHBoxLayout(pnlWorkflow);
            w->setContentsMargins(0, 0, 0, 0);
            for (auto [rotulo, campo] : {std::pair{"Workflow", "SITUACAO"}, {"Data", "DATA"}, {"Usuário", "USUARIO"}, {"Justificativa", "JUSTIFICATIVA"}}) {
                w->addWidget(new Label(pnlWorkflow, {}, texto(rotulo)));
                auto* t = new DBText(pnlWorkflow, QStringLiteral("DBText_Workflow") + QString::fromLatin1(campo), DS_Workflow, QString::fromLatin1(campo));
                t->setMinimumWidth(80);
                w->addWidget(t);
            }
            pnlWorkflow->setVisible(false);
            h->addWidget(pnlWorkflow, 1);
        }
        h->addStretch();
        pgcConferencia = new PageControl(TabSheetConferencia, QStringLiteral("pgcConferencia"));
        tbsDivergenciaNota = pgcConferencia->AddPage(QStringLiteral("tbsDivergenciaNota"), texto("Divergências Nota"));
        tbsDivergenciaCompra = pgcConferencia->AddPage(QStringLiteral("tbsDivergenciaCompra"), texto("Divergências Ordem Compra x Nota"));
        tbsDivergenciaResolvida = pgcConferencia->AddPage(QStringLiteral("tbsDivergenciaResolvida"), texto("Divergências Resolvidas pelo Console"));
        v->addWidget(pgcConferencia, 1);
        // The physical reception against the note: product, note, reception, the adjustments and the
        // notes that settle the difference.
        pagina(tbsDivergenciaNota);
        pagina(tbsDivergenciaCompra);
        pagina(tbsDivergenciaResolvida);
        // The group is built on the first page, but PageControl1Change moves it to the purchase
        // page when the divergence console is in use. That move goes through the page's layout,
        // which is why that page was given one above.
        grpRecepcaoFisica = new GroupBox(tbsDivergenciaNota, QStringLiteral("grpRecepcaoFisica"), texto(" Recepção Física "));
        auto* gr = pagina(grpRecepcaoFisica);
        view_RecepcaoFisica = new DBGrid(grpRecepcaoFisica, QStringLiteral("view_RecepcaoFisica"), DS_DivergenciaRecepcaoFisica);
        auto& g = *view_RecepcaoFisica;
        // The position in titulos is the number the pairs below use. Entry 3 of pares, for
        // example, puts its quantity and weight columns under "Refaturamento". A title inserted in
        // the middle shifts the numbers after it, so pares must be changed with it.
        int bandas[10];
        const char* const titulos[] = {"Produto", "Nota Fiscal", "Recepção", "Refaturamento", "Ajus.Entrada(-)", "Ajus.Saída(+)",
                                       "NF Saída", "NF Compl.", "NF Dev.", "Diferença"};
        for (int i = 0; i < 10; ++i)
            bandas[i] = g.AddBand({.Caption = texto(titulos[i]), .Fixed = i == 0 ? GridBand::Left : GridBand::None});
        // The column name is a fixed prefix plus the field, as in view_RecepcaoFisicaTOLERANCIA.
        // layoutRecepcaoFisica and PageControl1Change build the same names to find the columns
        // again, so the prefix is shared by three places.
        const auto coluna = [&](int banda, const char* rotulo, const char* campo, int largura) {
            g.AddColumn({.Name = QStringLiteral("view_RecepcaoFisica") + QString::fromLatin1(campo), .Caption = texto(rotulo),
                         .FieldName = QString::fromLatin1(campo), .Width = largura,
                         .Alignment = (banda == bandas[0] ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, .Band = banda});
        };
        coluna(bandas[0], "Código", "CODIGO_MATERIAL", 70);
        coluna(bandas[0], "Produto", "NOME_MATERIAL", v_larguracoluna);
        coluna(bandas[0], "Tolerância", "TOLERANCIA", 70);
        const struct {
            int banda;
            const char* quantidade;
            const char* peso;
        } pares[] = {{1, "QUANTIDADE_NOTA", "PESO_NOTA"},           {2, "QUANTIDADE_RECEPCAO", "PESO_RECEPCAO"},
                     {3, "QUANTIDADE_REFATURAMENTO", "PESO_REFATURAMENTO"}, {4, "QUANTIDADE_AJUSTE_ENTRADA", "PESO_AJUSTE_ENTRADA"},
                     {5, "QUANTIDADE_AJUSTE_SAIDA", "PESO_AJUSTE_SAIDA"}, {6, "QUANTIDADE_NF_SAIDA", "PESO_NF_SAIDA"},
                     {7, "QUANTIDADE_COMPLEMENTO", "PESO_COMPLEMENTO"}, {8, "QUANTIDADE_DEVOLUCAO", "PESO_DEVOLUCAO"},
                     {9, "QUANTIDADE_DIFERENCA", "PESO_DIFERENCA"}};
        // Each entry gives a band its two measures, pieces and kilos. layoutRecepcaoFisica may
        // later hide the quantity column and give the weight column the caption "Quantidade".
        for (const auto& p : pares) {
            coluna(bandas[p.banda], "Qtde", p.quantidade, 70);
            coluna(bandas[p.banda], "Kg", p.peso, 80);
        }
        gr->addWidget(view_RecepcaoFisica, 3);
        lvl_RecepcaoFisica2 = grade(grpRecepcaoFisica, "lvl_RecepcaoFisica2", DS_DivergenciaRecepcaoFisicaDet,
                                    {{.Caption = "Componente", .FieldName = "CODIGO_MATERIAL", .Width = 80},
                                     {.Caption = "Produto", .FieldName = "NOME_MATERIAL", .Width = 200},
                                     {.Caption = "Qtde", .FieldName = "QUANTIDADE", .Width = 70},
                                     {.Caption = "Peso", .FieldName = "PESO", .Width = 80}});
        gr->addWidget(lvl_RecepcaoFisica2, 1);
        tbsDivergenciaNota->layout()->addWidget(grpRecepcaoFisica);
        // A page shown runs its show handler, then the page control's change.
        pgcConferencia->OnChange = [this](QObject* s) {
            TabSheet* p = pgcConferencia->ActivePage();
            if (p == tbsDivergenciaNota) tbsDivergenciaNotaShow(p);
            else if (p == tbsDivergenciaCompra) tbsDivergenciaCompraShow(p);
            else if (p == tbsDivergenciaResolvida) tbsDivergenciaResolvidaShow(p);
            pgcConferenciaChange(s);
        };
        BaixarDivergncias1->OnClick = [this](QObject*) { clicaSeHabilitado(b_baixar); };
        ReabrirDivergncias1->OnClick = [this](QObject*) { clicaSeHabilitado(b_reabrir); };
        // Connects the events of the conference tab, so it comes after the grids and buttons of
        // that tab have been created.
        ligaConferencia();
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
    // One loop creates the eight totals from a table: the caption goes to row 0 and the edit to
    // row 1 of the same column, and col moves on after the edit is placed. The order of the table
    // is the order on the screen.
    for (auto [rot, nome, campo] : {std::tuple{"Produtos", "DBEdit7", "TOTAL_PRODUTOS"},
                                    std::tuple{"Descontos", "DBEdit8", "DESCONTOS"},
                                    std::tuple{"Despesas", "DBEdit9", "DESPESAS_ACESSORIAS"},
                                    std::tuple{"Serviços", "DBEdit29", "VALOR_SERVICO"},
                                    std::tuple{"Frete", "DBEdit6", "FRETE"},
                                    std::tuple{"IPI", "DBEdit27", "VALOR_IPI"},
                                    std::tuple{"ICMS ST", "DBEdit26", "SUBSTITUICAO_ICMS"},
                                    std::tuple{"Total", "DBEdit10", "VALOR_TOTAL"}}) {
        t->addWidget(new Label(Panel3, {}, texto(rot)), 0, col);
        auto* e = new DBEdit(Panel3, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        e->setFixedWidth(82);
        e->setAlignment(Qt::AlignRight);
        t->addWidget(e, 1, col++);
        // The loop variable is generic, so these tests hand each edit to the member that the exit
        // handlers and the category rules use. A total added to the table without its test here
        // would have no member pointing at it.
        if (QLatin1String(campo) == QLatin1String("VALOR_TOTAL")) DBEdit10 = e;
        if (QLatin1String(campo) == QLatin1String("VALOR_IPI")) DBEdit27 = e;
        if (QLatin1String(nome) == QLatin1String("DBEdit7")) DBEdit7 = e;
        if (QLatin1String(nome) == QLatin1String("DBEdit8")) DBEdit8 = e;
        if (QLatin1String(nome) == QLatin1String("DBEdit9")) DBEdit9 = e;
        if (QLatin1String(nome) == QLatin1String("DBEdit29")) DBEdit29 = e;
        if (QLatin1String(nome) == QLatin1String("DBEdit6")) DBEdit6 = e;
        if (QLatin1String(nome) == QLatin1String("DBEdit26")) DBEdit26 = e;
    }
    DBEdit26->OnExit = [this](QObject* s) { DBEdit26Exit(s); };
    DBEdit29->OnExit = [this](QObject* s) { DBEdit29Exit(s); };
    DBEdit10->OnEnter = [this](QObject* s) { DBEdit10Enter(s); };
    // The freight total comes from the freight apportionment.
    DBEdit6->setEnabled(false);
    SetColor(DBEdit6, clMenu());
    // The exits of products, expenses and discounts do more than add up the total: they also ask
    // for the items' taxes to be recalculated when the value really changed.
    DBEdit7->OnExit = [this](QObject* s) { DBEdit7Exit(s); };
    DBEdit6->OnExit = [this](QObject* s) { DBEdit6Exit(s); };
    DBEdit9->OnExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBEdit8->OnExit = [this](QObject* s) { DBEdit8Exit(s); };
    DBEdit27->OnExit = [this](QObject* s) { DBEdit27Exit(s); };
    b->addWidget(Panel3);
    Panel35 = new Panel(pnBottom, QStringLiteral("Panel35"));
    auto* colunas = new QVBoxLayout(Panel35);
    colunas->setContentsMargins(0, 0, 0, 0);
    colunas->setSpacing(2);
    // Weights and volumes over the observations.
    auto* pesos = new QHBoxLayout;
    pesos->setSpacing(12);
    colunas->addLayout(pesos);
    auto* o = new QHBoxLayout;
    colunas->addLayout(o);
    // Returns the panel with its edits in the order of the list, so the callers below take them by
    // index: e[0] is the first caption's edit. Reordering a list without its indexes would swap
    // two fields.
    auto pares = [&](const char* nome, std::initializer_list<std::tuple<const char*, const char*, const char*>> campos) {
        auto* p = new Panel(Panel35, QString::fromLatin1(nome));
        auto* gp = new QHBoxLayout(p);
        gp->setContentsMargins(0, 0, 0, 0);
        std::vector<DBEdit*> edits;
        for (auto [rot, nomeEdit, campo] : campos) {
            gp->addWidget(new Label(p, {}, texto(rot)));
            auto* e = new DBEdit(p, QString::fromLatin1(nomeEdit), ds, QString::fromLatin1(campo));
            e->setFixedWidth(70);
            gp->addWidget(e);
            edits.push_back(e);
        }
        pesos->addWidget(p);
        return std::pair{p, edits};
    };
    {
        auto [p, e] = pares("PnlPeso", {{"Peso Líquido", "DBEdit_PesoLiquido", "PESO_LIQUIDO"}, {"Peso Bruto", "DBEdit_PesoBruto", "PESO_BRUTO"}});
        PnlPeso = p;
        DBEdit_PesoLiquido = e[0];
        DBEdit_PesoBruto = e[1];
    }
    {
        auto [p, e] = pares("PnlQuantVol", {{"Volumes", "DBEdit12", "QUANTIDADE_VOLUMES"}, {"Espécie", "DBEdit18", "ESPECIE_VOLUMES"}});
        PnlQuantVol = p;
        DBEdit12 = e[0];
        DBEdit18 = e[1];
        // The two captions were created without names inside pares, so they are found again as the
        // direct Label children of the panel, in the order of creation: first the volumes, then
        // the species. They are needed as members because the transport rules enable and disable
        // them.
        const auto rotulos = p->findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly);
        lblQtdVolumes = rotulos.value(0);
        lblEspVol = rotulos.value(1);
        lblQtdVolumes->setObjectName(QStringLiteral("lblQtdVolumes"));
        lblEspVol->setObjectName(QStringLiteral("lblEspVol"));
    }
    pesos->addStretch();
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
    // The base class runs first. The screens registered under the names of kDialogosNotaEntrada
    // are then created here, one time for this screen, and stored by position.
    TF_DetailGrid2::FormCreate(sender);
    LblResultadoSefaz->setText(QString());
    for (size_t i = 0; i < kDialogosNotaEntrada.size(); ++i) {
        const QString nome = QString::fromLatin1(kDialogosNotaEntrada[i]);
        // A dialog that is not registered leaves its place empty. The screen still opens, and the
        // action that needs that dialog is refused later by DialogoNotaEntrada.
        if (!ScreenRegistry::Registered(nome)) continue;
        // Created with a null owner, so nothing else frees the dialog: FormDestroy has to do it.
        GuardaDialogoNotaEntrada(i, ScreenRegistry::Create(nome, nullptr));
    }
    tamanho_form = 0;
    codigo_fornecedor_pesquisa_lupa = 0;
}

// Frees the dialogs and empties their holders. A second run finds the holders null and does
// nothing, so it does no harm that the destructor calls this directly.
void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(QObject*) {
    for (size_t i = 0; i < kDialogosNotaEntrada.size(); ++i)
        if (Form* f = DialogoCriadoNotaEntrada(i)) {
            f->Free();
            GuardaDialogoNotaEntrada(i, nullptr);
        }
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow(QObject* sender) {
    // Set again at each showing, because FormClose takes the default header away from the payables
    // when the screen is closed.
    if (modulo_) payables::DefineNotaEntradaDoTitulo(modulo_->Q_Nota_Entrada);
    // 1-2.
    V_Carrega_CPF_CNPJ = false;
    setWindowState(windowState() | Qt::WindowMaximized);
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    // The generation a tab change saves with runs first, then the reclassification post, so a
    // failed generation never leaves a post at the peer.
    OnCommit = [this](bool exclusao) {
        // The step runs inside the save. geracaoNaGravacao_ is filled only while gravaComGeracao
        // is saving, so an ordinary save goes straight on to the reclassification post. A deletion
        // generates nothing, and the generation joins the transaction already open instead of
        // starting its own.
        if (!exclusao && geracaoNaGravacao_) {
            const qint64 nota = Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
            platform::db::NaTransacaoDoChamador(conexao(), [&] { geracaoNaGravacao_(nota); });
        }
        EnviaReclassificacaoNotaEntrada(exclusao);
    };
    utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = DBEdit1;
    // 3.
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR").AsString();
    pnlPageControl2->setFixedHeight(95);
    // The base show runs after the first group of members has been reset. What follows reads the
    // header row, whose state tells a new note from a stored one.
    TF_DetailGrid2::FormShow(sender);
    // 4.
    quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = vNF_Frete = 0;
    // auxT is 0 for a note being inserted and 1 otherwise. Later rules read this number and not
    // the dataset's state, which changes between browse and edit while the screen is open: the
    // cost group, the currency and category locks and the log of a changed number all depend on
    // it.
    auxT = MainTable && MainTable->State() == DataSetState::Insert ? 0 : 1;
    // The party codes as they were at opening. The exits of the party edits compare with them and
    // suggest a carrier only when the party has changed.
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE").AsInteger();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR").AsInteger();
    // 5.
    GERAR_ITEM_ENTRADA = quint8(velmo::RetornaConfig(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt());
    // 6.
    const qint64 empresa = Campo("CODIGO_EMPRESA").AsInteger();
    const QVariant frete = Campo("EH_FRETE").Value();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Parametros->Open();
    // Two ways of opening are mixed on purpose here. reabreLista reads at once, for lists that the
    // next steps look into, such as the tax lines and the cost lines. reabreNaAba puts off the
    // reading of a list tied to a tab until that tab is shown.
    reabreNaAba(Q_NotaEntradaAnexos);
    reabreLista(Q_Ordem_Compra_Entregue);
    reabreLista(Q_Titulo_Pagar);
    vSelecao = true;
    {
        // The flag is on while the item list is opened, and the guard switches it off also when
        // the opening throws. A flag left on would go on marking later work as a selection.
        rtl::ScopeExit fim{[this] { vSelecao = false; }};
        reabreLista(Q_Item_Entrada);
    }
    reabreLista(Q_Frete_Nota);
    // reabreLista fills the note's key and nothing else, so the second parameter of this query has
    // to be set before it is called.
    Q_Grid_Tributacao->ParamByName(QStringLiteral("FRETE")).setValue(frete);
    reabreLista(Q_Grid_Tributacao);
    for (auto* q : {qryTipoLigacao, qryGrupoTensao})
        reabreNaAba(q, [q] {
            q->Close();
            q->Open();
        });
    // 7.
    ConfiguraEnergia();
    // 8.
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("BASE_CALCULO"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("IMPOSTO_CREDITADO"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("ALIQUOTA"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.0000");
    // The operation natures are whole codes (1102), as Edit1 lists them.
    if (!Q_Grid_Tributacao->IsEmpty())
        Edit1->setEditText(QString::number(Q_Grid_Tributacao->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsInteger()));
    // 9.
    if (temTexto(Q_Outra_Tributacao)) {
        // The country of the note's company, which the header row reads through the company.
        Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).setValue(Campo("CODIGO_PAIS").Value());
        Q_Outra_Tributacao->ParamByName(QStringLiteral("frete")).setValue(frete);
    }
    reabreNaAba(Q_Outra_Tributacao);
    reabreLista(Q_DistribuicaoCusto);
    reabreLista(q_DocumentosRelacionados);
    reabreNaAba(Q_TipoDocRelacionados, [this] {
        Q_TipoDocRelacionados->Close();
        Q_TipoDocRelacionados->Open();
    });
    // 10.
    configuraDocumentosRelacionados();
    // 11.
    {
        // The current cost line can be removed unless its ORIGEM is "A". An empty list counts as
        // manual too, which leaves the button on.
        const bool manual = Q_DistribuicaoCusto->IsEmpty() ||
                            Q_DistribuicaoCusto->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        b_ExcluiCusto->setEnabled(manual);
        MenuItem5->setEnabled(manual);
    }
    reabreNaAba(Q_Total_Custo);
    reabreLista(Q_NotaEntradaInvoice);
    // 12.
    if (!Edit1->Text().isEmpty() && MainTable->State() == DataSetState::Edit) {
        // The nature is checked again only if the box could take the focus; otherwise just the old
        // name is wiped. This way a closed note or a hidden tax group is not stopped by a check
        // the clerk could not answer.
        if (Edit1->isEnabled() && Edit1->isVisibleTo(this)) Edit1Exit(Edit1);
        else Label32->clear();
    } else {
        Label32->clear();
    }
    // 13.
    PageControl1->SetActivePage(TabSheetItens);
    pgcConferencia->SetActivePage(tbsDivergenciaNota);
    tbsDivergenciaNotaShow(tbsDivergenciaNota);
    // 14-15.
    configuraDocumento();
    configuraOrigem();
    // 16.
    DBEdit28Exit(this);
    // 17. A stored note keeps its category and currency.
    {
        // The choice depends on auxT and not on the dataset's state, because a stored note in edit
        // must keep these two fields closed as well.
        const bool novo = auxT == 0;
        for (DBEdit* e : {DBEdit28, DBEdit31}) {
            e->setEnabled(novo);
            SetColor(e, novo ? clWindow() : clMenu());
        }
        b_categoria->setEnabled(novo);
        b_moeda->setEnabled(novo);
        if (novo) {
            // The candidates are tried in this order and the first one that accepts the focus ends
            // the search. The category comes first because the rest of the screen takes its shape
            // from it.
            for (QWidget* w : std::initializer_list<QWidget*>{DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30})
                if (FocaSePuder(w)) break;
        } else if (!FocaSePuder(DBEdit4)) {
            FocaSePuder(TabSheetItens);
        }
    }
    // 18-19.
    botoesDivergencia();
    // The number as stored, kept for B_GravaClick, which writes a log entry when the note is saved
    // with another one. It is null for a note being inserted, where there is no earlier number to
    // compare.
    numero_antigo = MainTable && MainTable->State() == DataSetState::Edit ? Campo("NOTA_ENTRADA").Value() : QVariant();
    // 20-21.
    configuraCusto();
    configuraPlanoContas();
    // 22-23.
    leCategoria();
    botoesBoletim();
    // 24.
    utiliza_workflow = UtilizaWorkflowNotaEntrada();
    // The requester is asked for when three things hold together: the workflow is in use, the
    // category does not demand a purchase order, and the note is not an expense contract.
    // DBEdit28Exit applies the same test when the category changes.
    panel_Solicitante->setVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    // 25-26.
    if (tbsTransporte->TabVisible()) ExibePlacaVeiculo(Campo("UTILIZA_PLACA").AsInteger() == 1);
    configuraComissao();
    // 27.
    reabreLista(Q_BO);
    reabreLista(Q_OrdemAbastecimento);
    reabreLista(qryOrdCompAnimais);
    valida_ordem_compra_animais = true;
    // The values the totals start from. The exits of products, expenses and discounts compare with
    // the new_ members, so leaving an edit without changing it does not set off a recalculation of
    // the items.
    new_despesas_acessorias = old_despesas_acessorias = Campo("DESPESAS_ACESSORIAS").AsDecimal();
    new_total_produtos = old_total_produtos = Campo("TOTAL_PRODUTOS").AsDecimal();
    new_descontos = old_descontos = Campo("DESCONTOS").AsDecimal();
    // Called with item 0, a discount of zero and "N", which sets the state of the discount edit
    // without writing a sum into the header.
    if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, rtl::Decimal(), QStringLiteral("N"));
    // 28. Paraguay's companies read the one value-added tax.
    {
        const bool iva = modulo_ && modulo_->CODIGO_PAIS_EMPRESA().toInt() == 5860;
        GrIcmsIpi->setTitle(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
        if (iva)
            view_ItensEntrada->SetColumnCaption(view_ItensEntrada->ColumnIndex(QStringLiteral("view_ItensEntradaVALOR_TOTAL")),
                                                QStringLiteral("IVA"));
        // For a party of entity type "E" the number's format and mask are removed, so the number
        // is shown and typed as it is. CarregaFornecedor applies the same rule when the supplier
        // changes.
        if (auto* tipo = MainTable->FindField(QStringLiteral("TIPO_ENTIDADE")); tipo && tipo->AsString() == QLatin1String("E")) {
            auto& numero = Campo("NOTA_ENTRADA");
            numero.DisplayFormat.clear();
            numero.EditMask.clear();
        }
    }
    // 29.
    reabreLista(Q_VerificaNotasReferenciadas);
    // Without a freight letter the query is closed and the group hidden. Otherwise the letter is
    // read by its own key, which differs from the note's key, so reabreLista cannot open it.
    if (Campo("SEQUENCIAL_CARTA_FRETE").IsNull()) {
        Q_CartaFrete->Close();
        gbCartaFrete->setVisible(false);
    } else {
        if (temTexto(Q_CartaFrete)) {
            Q_CartaFrete->Close();
            Q_CartaFrete->ParamByName(QStringLiteral("sequencial_carta_frete")).setValue(Campo("SEQUENCIAL_CARTA_FRETE").Value());
            Q_CartaFrete->Open();
        }
        gbCartaFrete->setVisible(true);
    }
    // 30.
    AtualizaExibicaoFornecedor();
    if (verificaWorkflow) verificaWorkflow();
    habilitaDesabilitaCampos();
    // 31 and 37: the state rule with the analysis lock (see aplicaSituacao for their order).
    aplicaSituacao();
    // The workflow's lock of a request awaiting its answer holds over the state rule, which
    // would free the header again.
    if (verificaWorkflow && !travadosWorkflow_.empty()) verificaWorkflow();
    // Comes after the category, energy and state rules, because it looks at which lower tabs they
    // left visible.
    exibePageControlInferior();
    // 32.
    if (temTexto(Q_EspecieSerie)) {
        Q_EspecieSerie->Close();
        Q_EspecieSerie->ParamByName(QStringLiteral("CODIGO")).setValue(Campo("CODIGO_MODELO_DOCUMENTO").Value());
        Q_EspecieSerie->Open();
    }
    // The options are locked when the hook reports a card order among the bulletins. An empty hook
    // counts as no such order, so the options stay open.
    if (GRB_RegraFinanceira->isVisibleTo(this)) cxDB_RegraFinanceira->setEnabled(!(PossuiBOPedidoCartao && PossuiBOPedidoCartao()));
    // 33.
    v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsInteger();
    // The state of the last key query belongs to the note shown before. It is reset here, icons
    // and buttons included, before AtualizaPainelChaveAcesso sets the panel for the current note.
    ErroChaveAcessoSefaz = QStringLiteral("N");
    v_ChaveAcessoNfe.clear();
    SincronizaTecnoSpeed = 0;
    SBResultadoSefazErro->setVisible(false);
    SBResultadoSefazOk->setVisible(false);
    SBSinconizaSEFAZ->setEnabled(false);
    SBConsultaSEFAZ->setEnabled(false);
    // 34.
    AtualizaPainelChaveAcesso();
    AtualizaBotaoHistoricoOC();
    AtualizaPropriedadeRural();
    // 35.
    if (encontrouDivergencia) {
        // When divergences were found before the screen was shown, it opens on the conference tab.
        // The change handler is called directly so that the divergence lists are read for this
        // first view too.
        PageControl1->SetActivePage(TabSheetConferencia);
        PageControl1Change(PageControl1);
    }
    // 36.
    V_Carrega_CPF_CNPJ = true;
    // 38.
    if (velmo::NotaGeradaPorXML && contrato_despesa == 1 && modulo_) {
        // A note taken from an XML for an expense contract receives the title number the module
        // kept. The instalment's exit is then run by hand, as if the number had been typed, so the
        // data that depends on it follows.
        if (!MainTable->Editing()) MainTable->Edit();
        Campo("NUMERO_TITULO").SetValue(modulo_->v_numero_titulo);
        edtParcelaExit(edtParcela);
    }
    // 39-40.
    configuraTitulosReceber();
    RetornaRessarcimentoAutomatico(V_Ressarcimento_Automatico);
    // The hook comes last, when the lists, locks and tabs are settled, so it can rely on a
    // finished screen.
    if (AoMostrar) AoMostrar();
}

// Tells whether a query has received its statement. It is the common test before opening lists
// that were created empty in criaConsultas.
bool TF_Nota_Entrada_Detalhe_Novo::temTexto(platform::db::Query* q) { return !q->SqlText().trimmed().isEmpty(); }

// The related documents' kind is fixed once the note has any; the manual apportionment only for entry notes.
void TF_Nota_Entrada_Detalhe_Novo::configuraDocumentosRelacionados() {
    if (q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty()) {
        dbcomboTipo->setEnabled(false);
        checkRateioManual->setEnabled(false);
    } else {
        const bool entrada = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == QLatin1String("NE");
        checkRateioManual->setVisible(entrada);
        checkRateioManual->setEnabled(entrada);
    }
    // The apportionment column makes sense only for the manual way, so it is hidden when the
    // note's flag is 0.
    if (Campo("RATEIO_MANUAL").AsInteger() == 0)
        view_DocumentosRelacionados->SetColumnVisible(view_DocumentosRelacionados->ColumnIndex(QStringLiteral("view_DocRelacionadosRateio")),
                                                      false);
    const QString situacao = Campo("SITUACAO").AsString();
    if (situacao != QLatin1String("F") && situacao != QLatin1String("C")) velmo::HabilitaControles(tsDocumentosRelacionados, true);
}

// The document and the complement number beside the note number, and the accounting tab.
void TF_Nota_Entrada_Detalhe_Novo::configuraDocumento() {
    // Places the two numbers beside the series by two settings. With the document in use, it
    // stands at 240 and the complement at 316, with the "a" between them. Without it, the document
    // is hidden, the complement moves to 240 and the "a" goes away. The tab order is chained pair
    // by pair to follow the positions.
    const bool complemento = velmo::RetornaConfig(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    DBEdit30->setVisible(complemento);
    Label29->setVisible(complemento);
    const auto coloca = [](QWidget* w, int left) { w->move(left, w->y()); };
    if (velmo::RetornaConfig(QStringLiteral("Documento_Nota_Entrada")).toInt() == 1) {
        DBEdit25->setVisible(true);
        coloca(DBEdit25, 240);
        coloca(DBEdit30, 316);
        // Asks whether the edit would be visible inside its panel. isVisible() would answer false
        // while the screen itself is not yet shown, and this method also runs during the show.
        Label29->setVisible(DBEdit30->isVisibleTo(pnNumero));
        setTabOrder(DBEdit3, DBEdit25);
        setTabOrder(DBEdit25, DBEdit30);
        setTabOrder(DBEdit30, DBEdit2);
    } else {
        DBEdit25->setVisible(false);
        Label29->setVisible(false);
        coloca(DBEdit30, 240);
        coloca(DBEdit25, 316);
        setTabOrder(DBEdit3, DBEdit30);
        setTabOrder(DBEdit30, DBEdit25);
        setTabOrder(DBEdit25, DBEdit2);
    }
    tbsContabil->SetTabVisible(velmo::RetornaConfig(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).toInt() == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::botoesTitulos(bool adiciona, bool modifica, bool exclui) {
    // Each button has a menu entry for the same action, and the two are switched together here so
    // that a locked button cannot be reached through the menu.
    b_add_vencimento->setEnabled(adiciona);
    Adiciona2->setEnabled(adiciona);
    b_modifica_vencimento->setEnabled(modifica);
    Modifica2->setEnabled(modifica);
    b_exclui_vencimento->setEnabled(exclui);
    Exclui2->setEnabled(exclui);
}

// A note the reception made ("R") takes neither payables nor items here.
void TF_Nota_Entrada_Detalhe_Novo::configuraOrigem() {
    // Two conditions close the payables here: a note that came from the reception, and a category
    // that gives ICMS credit on fixed assets. The grid itself stays enabled for viewing.
    // aplicaSituacao runs this again after the state rule, which would have opened the buttons.
    const bool recepcao = Campo("ORIGEM").AsString() == QLatin1String("R");
    const bool titulos = !recepcao && v_credito_icms_ativo_permanente == 0;
    botoesTitulos(titulos, titulos, titulos);
    view_Titulo_Pagar->setEnabled(true);
    GroupBox1->setEnabled(!recepcao);
    b_add_item->setEnabled(!recepcao);
    b_exclui_item->setEnabled(!recepcao);
}

// The financial cost distribution from the date the cost system starts.
void TF_Nota_Entrada_Detalhe_Novo::configuraCusto() {
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    // A new note has no reliable entry date yet, so the setting alone decides: with a start date
    // configured, the cost group shows and the payables' buttons wait. For a stored note the entry
    // date is compared with the start, and an entry on the start itself counts.
    if (auxT == 0) {
        GrCusto->setVisible(!inicio.isNull());
        if (!inicio.isNull()) {
            view_Titulo_Pagar->setEnabled(true);
            botoesTitulos(false, false, false);
        }
        return;
    }
    const QVariant entrada = Campo("DATA_ENTRADA").Value();
    GrCusto->setVisible(!inicio.isNull() && !entrada.isNull() && inicio.toDateTime() <= entrada.toDateTime());
}

// The unified chart of accounts names the commitment by its ledger account.
void TF_Nota_Entrada_Detalhe_Novo::configuraPlanoContas() {
    // With the unified chart the cost lines are named by ledger account, so the commitment column
    // changes its caption and the separate account columns are hidden as repeated information. The
    // panel on top shows only when the note has no items tab.
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    auto& g = *view_DistribuicaoCusto;
    pnDistribuicaoFinanceiraTopo->setVisible(unificado && !TabSheetItens->TabVisible());
    const QString rotulo = unificado ? texto("Conta Contábil") : QStringLiteral("Empenho");
    L_Empenho->setText(rotulo);
    g.SetColumnCaption(g.ColumnIndex(QStringLiteral("view_DistribuicaoCustoDESCRICAO_EMPENHO")), rotulo);
    g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DistribuicaoCustoCONTA")), !unificado);
    g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DistribuicaoCustoDESCRICAO_CONTA_CONTABIL")), !unificado);
    // For a stored note the cost object rule of its account is applied at once, so the edit opens
    // already locked or free without the clerk having to leave the account field.
    if (auxT == 1 && unificado) verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
}

// The category's rules that shape the screen; a note without a category needs a purchase order.
void TF_Nota_Entrada_Detalhe_Novo::leCategoria() {
    // c refers to the dataset inside consulta, so consulta must stay alive until the last flag has
    // been read.
    Sql consulta(Q_CategoriaRegras_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    auto& c = consulta.Open();
    const bool tem = !c.IsEmpty();
    const auto inteiro = [&](const char* coluna) { return tem ? int(c.FieldByName(QString::fromLatin1(coluna)).AsInteger()) : 0; };
    const QVariant obriga = tem ? c.FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).Value() : QVariant();
    // A null counts as 1 also when the category exists but leaves this flag empty. The other flags
    // read here go the opposite way: without a category row they are 0, that is, switched off.
    obriga_ordem_compra = obriga.isNull() ? 1 : obriga.toInt();
    contrato_despesa = inteiro("CONTRATO_DESPESA");
    valida_comissao = inteiro("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = inteiro("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = inteiro("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    solicita_boletim_ocorrencia = inteiro("SOLICITAR_BOLETIM_OCORRENCIA");
    exige_ordem_abastecimento = inteiro("EXIGE_ORDEM_ABASTECIMENTO");
    utiliza_registroc100 = inteiro("EFD_REGISTROC100");
    vObrigatorioTituloPagar = inteiro("OBRIGATORIO_TITULO_PAGAR");
    vRealizaApontamentoRetornoNotaRemessa = inteiro("REALIZAR_APONTAMENTO_RET_REM");
}

// The agent's current account, or the purchase commission or freight closing of the party.
void TF_Nota_Entrada_Detalhe_Novo::configuraComissao() {
    // The cases are tried in order, so a category that validates the agent's commission shows the
    // current account even if it also has one of the purchase flags. With both purchase flags set,
    // the caption names the commission and not the freight.
    if (valida_comissao) {
        PnlContaCorrente->setVisible(true);
        Pnl_FechamentoComissaEntidade->setVisible(false);
    } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
        PnlContaCorrente->setVisible(false);
        Pnl_FechamentoComissaEntidade->setVisible(true);
        Lb_ComissaoEntidade->setText(valida_comissao_compra ? texto("Fechamento Comissão Compra") : QStringLiteral("Fechamento Frete Compra"));
    } else {
        PnlContaCorrente->setVisible(false);
        Pnl_FechamentoComissaEntidade->setVisible(false);
    }
}

// Receivables offset against the note: the payables move into the first page of pgcTitulos.
void TF_Nota_Entrada_Detalhe_Novo::configuraTitulosReceber() {
    // Needs an open parameter row with the compensation flag at 1 and a note that is no return. If
    // the parameters are closed or empty the answer is no, and the payables stay on the financial
    // tab.
    const bool compensa = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                          Q_Parametros->FieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA")).AsInteger() == 1 &&
                          Campo("DEVOLUCAO").AsInteger() == 0;
    tbsTituloReceber->SetTabVisible(compensa);
    pgcTitulos->setVisible(compensa);
    alturaCusto();
    // The cast is correct because pagina gave this tab a vertical box layout; another kind of
    // layout there would make it undefined.
    auto* abaCusto = static_cast<QBoxLayout*>(TabSheetCusto->layout());
    if (compensa) {
        reabreLista(Q_Titulo_Compensacao);
        // Adding a widget to another layout takes it out of the old one and gives it a new parent.
        // The test of the parent avoids moving the group again each time this method runs.
        if (GrTitulo->parentWidget() != tbsTituloPagar) tbsTituloPagar->layout()->addWidget(GrTitulo);
        GrTitulo->setTitle(QString());
    } else {
        GrTitulo->setTitle(texto(" Títulos a Pagar "));
        // Index 1 puts the payables back behind the cost group, which is at 0, and before
        // pgcTitulos, with the same stretch they had when the tab was built.
        if (GrTitulo->parentWidget() != TabSheetCusto) abaCusto->insertWidget(1, GrTitulo, 1);
    }
}

// Bulletins are added to a stored note of a category that asks for them.
void TF_Nota_Entrada_Detalhe_Novo::botoesBoletim() {
    const bool bo = auxT == 1 && solicita_boletim_ocorrencia == 1;
    SpeedButton8->setEnabled(bo);
    SpeedButton9->setEnabled(bo);
}

void TF_Nota_Entrada_Detalhe_Novo::RetornaRessarcimentoAutomatico(QString& valor) {
    // The setting is a text: "N" switches the compensation off, and GeraRessarcimentoAutomatico
    // asks the clerk when it is "P". No parameter row and an empty value both end as "N", so the
    // callers need to test just one value for off.
    Sql consulta(Q_ParametroMateriais_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    auto& p = consulta.Open();
    valor = p.IsEmpty() ? QStringLiteral("N") : p.FieldByName(QStringLiteral("RESSARCIMENTO_AUTOMATICO")).AsString();
    if (valor.isEmpty()) valor = QStringLiteral("N");
}

void TF_Nota_Entrada_Detalhe_Novo::aplicaSituacao() {
    const QString situacao = Campo("SITUACAO").AsString();
    // The sending for analysis offers what the note's state allows.
    b_EnviarAnalise->setText(situacao == QLatin1String("O") ? QStringLiteral("Desfazer Envio") : texto("Enviar para Análise"));
    // The analysis lock is lifted before the state rule, so a closed note stays read-only; a
    // note awaiting analysis is locked after it, so "Enviar para Análise" stays.
    // The access-key panel's buttons are its own (the state rule would free them with the header).
    const bool consulta = SBConsultaSEFAZ->isEnabled(), sincroniza = SBSinconizaSEFAZ->isEnabled();
    if (situacao != QLatin1String("O")) {
        HabilitaEdicaoNota(true);
        ativaDesativaTela(SituacaoEditavel(situacao));
        // The access-key buttons are given back only if they were enabled before the state rule
        // ran and the note can be edited. Without the two saved values the rule would switch on a
        // query button that the key panel had left off.
        SBConsultaSEFAZ->setEnabled(consulta && SituacaoEditavel(situacao));
        SBSinconizaSEFAZ->setEnabled(sincroniza && SituacaoEditavel(situacao));
        // After the state rule, whose writable header and lists would otherwise free the identity
        // fields and the items and payables of a note the reception made.
        if (SituacaoEditavel(situacao)) {
            habilitaDesabilitaCampos();
            if (Campo("ORIGEM").AsString() == QLatin1String("R")) configuraOrigem();
            botoesBoletim();
        }
    } else {
        // For a note in analysis the order is the reverse of the branch above: first the controls
        // go read-only, then the analysis lock is laid over them.
        ativaDesativaTela(false);
        HabilitaEdicaoNota(false);
        b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
        FecharNota1->setText(QStringLiteral("Fechar Nota"));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraEnergia() {
    // Electricity, communication and gas bills carry the supply's connection and voltage.
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    const bool energia = modelo == QLatin1String("06") || modelo == QLatin1String("28") || modelo == QLatin1String("29") ||
                         modelo == QLatin1String("66");
    auto& ligacao = Campo("CODIGO_TIPO_LIGACAO");
    auto& tensao = Campo("CODIGO_GRUPO_TENSAO");
    if (!energia) {
        if (MainTable->Editing()) {
            // The zero is written only where the field holds something else. Writing it
            // unconditionally would mark a note as changed merely because it was shown.
            if (ligacao.IsNull() || ligacao.AsInteger() != 0) ligacao.SetValue(0);
            if (tensao.IsNull() || tensao.AsInteger() != 0) tensao.SetValue(0);
        }
        tbsEnergia->SetTabVisible(false);
        return;
    }
    tbsEnergia->SetTabVisible(true);
    // The tab is shown for viewing too, but the defaults are filled in only while the header is
    // being edited.
    if (!MainTable->Editing()) return;
    Sql consulta(Q_ParametroMateriais_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    auto& p = consulta.Open();
    if (p.IsEmpty()) return;
    // A value already typed is kept.
    for (auto [campo, coluna] : {std::pair{&ligacao, "CODIGO_TIPO_LIGACAO"}, std::pair{&tensao, "CODIGO_GRUPO_TENSAO"}}) {
        const QVariant padrao = p.FieldByName(QString::fromLatin1(coluna)).Value();
        // A default goes in when the field is null or 0 and the company's parameter is above 0; a
        // parameter of 0 or null leaves the field alone.
        if ((campo->IsNull() || campo->AsInteger() == 0) && padrao.toLongLong() > 0) campo->SetValue(padrao);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
    // Looks at the tabs' own visibility setting and not at the widgets on the screen, so the
    // result is right even while the whole panel is hidden, which is when it matters.
    bool algum = false;
    for (TabSheet* aba : PageControl2->Pages()) algum = algum || aba->TabVisible();
    pnlPageControl2->setVisible(algum);
}

bool TF_Nota_Entrada_Detalhe_Novo::SituacaoEditavel(const QString& situacao) {
    // The states in which the note accepts changes. D and V are the results of a validation with
    // divergences or with warnings, so such a note stays open for correction. F, C, R and O are
    // not among them, nor is an empty state.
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
    // The button is off for C and R but stays on for F, because for a closed note it carries the
    // caption for reopening. The protocol goes the other way and needs a closed note.
    b_conferir_nota->setEnabled(situacao != QLatin1String("C") && situacao != QLatin1String("R"));
    const bool fechada = situacao == QLatin1String("F");
    btnProtocolo->setEnabled(fechada);
    Protocolo1->setEnabled(fechada);
}

bool TF_Nota_Entrada_Detalhe_Novo::possuiTitulos() {
    // An open list answers first, without a query, and so counts the rows as the screen holds
    // them. With the list closed the rows are counted in the database, and a note that has no key
    // yet has none.
    if (Q_Titulo_Pagar->Active()) return !Q_Titulo_Pagar->IsEmpty();
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (nota.isNull()) return false;
    return Sql(PossuiTitulosNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota.toLongLong()}}).Value().toLongLong() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
    // The two lists are opened if needed, because whether they are empty decides the lock. Once
    // the note has an item or a payable, the supplier, species, series and dates that identify it
    // are closed; when the last line is gone, the next run opens them again.
    if (!Q_Item_Entrada->Active()) reabreLista(Q_Item_Entrada);
    if (!Q_Titulo_Pagar->Active()) reabreLista(Q_Titulo_Pagar);
    const bool trava = !Q_Item_Entrada->IsEmpty() || possuiTitulos();
    // What identifies the note once lines hang on it.
    for (DBEdit* e : {DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa, DBEdit2, DBEdit3}) e->setEnabled(!trava);
    // The number and the currency of a stored note stay as the category edit leaves them.
    for (DBEdit* e : {DBEdit4, DBEdit31}) e->setEnabled(!trava && DBEdit28->isEnabled());
    DBDateEdit1->setEnabled(!trava);
    DBDateEdit1->setReadOnly(trava);
    dbDataEmissao->setReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaEdicaoNota(bool habilita) {
    pnTopoEsquerdo->setEnabled(habilita);
    B_Grava->setEnabled(habilita);
    // findChildren goes down through nested page controls too. The items and the conference stay
    // enabled, so the lists can be looked through and the buttons of the analysis can still be
    // used.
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
    // Enabled last and in both directions: in a locked note this button is the way back, since it
    // undoes the sending.
    b_EnviarAnalise->setEnabled(true);
}

// ---- The tab change.

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(QObject*) {
    // Order matters in this handler. Lists are reopened first, a save with generated rows may
    // follow, then the state rules lock or free the controls, and the workflow lock comes last,
    // because each of these steps would overwrite what an earlier one set.
    TabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetConferencia) TabSheetConferenciaShow(aba);
    // State and key are read once, before the steps below, which decide by this value even if a
    // save has happened meanwhile.
    const QString situacao = Campo("SITUACAO").AsString();
    const qint64 nota = Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    // 1-2.
    reabreLista(Q_VerificaNotasReferenciadas);
    if (aba == TabSheetImpostos && GrIcmsIpi->isVisibleTo(this)) tributacaoDaAba();
    // 3. An empty note's items from its purchase orders, with the save the generation reads.
    const auto geraItens = [this, &situacao] {
        // Items are generated only for an empty list and only where the setting is 1, so coming
        // back to the tab does not add them twice. A note that is not closed is saved together
        // with the generation; a closed one gets the rows without its header being touched.
        if (!Q_Item_Entrada->IsEmpty() || GERAR_ITEM_ENTRADA != 1) return;
        if (situacao != QLatin1String("F")) {
            gravaComGeracao([this](qint64 n) { GeraItensEntrada(n); });
        } else {
            const qint64 n = Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
            platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { GeraItensEntrada(n); });
        }
        reabreLista(Q_Item_Entrada);
    };
    if (aba == TabSheetItens) {
        reabreLista(Q_Item_Entrada);
        geraItens();
        // No search column is chosen at this point. edtPesqChange treats anything but index 0 as a
        // search by name, so typing straight away looks for the description.
        cbCampoPesq->SetItemIndex(-1);
        edtPesq->clear();
        if (TabSheetItens->isEnabled()) FocaSePuder(edtPesq);
        // The column of the delivery note appears only for categories that record the return of
        // goods sent out.
        view_ItensEntrada->SetColumnVisible(view_ItensEntrada->ColumnIndex(QStringLiteral("NOTA_REMESSA")),
                                            vRealizaApontamentoRetornoNotaRemessa == 1);
    }
    // 4-5.
    view_RecepcaoFisica->SetColumnWidth(view_RecepcaoFisica->ColumnIndex(QStringLiteral("view_RecepcaoFisicaNOME_MATERIAL")), v_larguracoluna);
    habilitaDesabilitaCampos();
    layoutRecepcaoFisica();
    // 6.
    if (aba == TabSheetConferencia) {
        // Two of these three queries call the note's key by another parameter name than the one
        // reabreLista sets, so the three are opened here with the name beside each query.
        const std::pair<platform::db::Query*, const char*> listas[] = {{Q_Compra, "sequencial_nota_entrada"},
                                                                       {Q_DivergenciaRecepcaoFisica, "p_sequencial_nota_entrada"},
                                                                       {Q_DivergenciaRecepcaoFisicaDet, "p_sequencial_nota"}};
        for (auto [q, parametro] : listas) {
            if (!temTexto(q)) continue;
            q->Close();
            q->ParamByName(QString::fromLatin1(parametro)).setValue(nota);
            q->Open();
        }
        // The grid of components has content only when the note has composed items.
        lvl_RecepcaoFisica2->setVisible(existemItensCompostos());
        const bool console = modulo_ && modulo_->Q_NotaEntradaParametro->Active() && !modulo_->Q_NotaEntradaParametro->IsEmpty() &&
                             modulo_->Q_NotaEntradaParametro->FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).AsInteger() == 1;
        TabSheet* destino = console ? tbsDivergenciaCompra : tbsDivergenciaNota;
        // With the console in use the physical reception is shown beside the purchase divergences,
        // otherwise on the note's own page. The test of the parent avoids moving the group when it
        // is already there.
        if (grpRecepcaoFisica->parentWidget() != destino) destino->layout()->addWidget(grpRecepcaoFisica);
        pgcConferenciaChange(pgcConferencia);
    }
    // 7.
    if (aba == TabSheetEquipamento) reabreLista(Q_HistoricoEquip);
    // 8. The cost lines are generated with the save they read, in one transaction.
    if (aba == TabSheetCusto) {
        const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
        const QVariant entrada = Campo("DATA_ENTRADA").Value();
        // The same test as in configuraCusto, made again because the entry date may have been
        // changed since the screen was shown.
        const bool custo = !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() <= entrada.toDateTime();
        GrCusto->setVisible(custo);
        alturaCusto();
        if (custo) {
            // Kept as a function of the key, so the same statement can run inside the save of an
            // open note or in a transaction of its own for a closed one.
            const auto gera = [](qint64 n) { Sql(GeraCustoNotaFrete_SQL, {{"sequencial_nota", n}}).Exec(); };
            if (situacao != QLatin1String("F")) gravaComGeracao(gera);
            else platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { gera(nota); });
        }
        reabreLista(Q_DistribuicaoCusto);
        reabreLista(Q_Total_Custo);
        if (tbsTituloReceber->TabVisible()) reabreLista(Q_Titulo_Compensacao);
    }
    // 9.
    if (TabSheetItens->TabVisible()) {
        if (Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty()) {
            const bool manual = Q_Grid_Tributacao->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
            b_exclui_tributacao->setEnabled(manual);
            MenuItem11->setEnabled(manual);
        }
    } else if (Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty()) {
        MenuItem11->setEnabled(true);
        b_exclui_tributacao->setEnabled(true);
        // The items follow the taxes of a note without an items tab, under the same conditions.
        reabreLista(Q_Item_Entrada);
        geraItens();
    } else {
        MenuItem9->setEnabled(true);
        MenuItem11->setEnabled(true);
        b_adiciona_tributacao->setEnabled(true);
        b_exclui_tributacao->setEnabled(true);
    }
    // 10.
    if (auxT == 0) {
        const bool titulos = possuiTitulos();
        DBDateEdit1->setEnabled(!titulos);
        DBDateEdit1->setReadOnly(titulos);
    }
    // 11-12.
    if (aba == TabSheetImpostos) reabreLista(Q_Outra_Tributacao);
    aplicaSituacao();
    // 13.
    if (aba == TabSheetCusto) {
        // Read after aplicaSituacao, since the buttons are set from the open list and the state
        // rule would otherwise switch them again.
        reabreLista(Q_Titulo_Pagar);
        controlaBotoesTitulosPagar();
        // The distribution holds the payables the state rules just opened.
        reabreLista(Q_Total_Custo);
    }
    // 14.
    if (aba == tsDocumentosRelacionados) {
        if (!Q_Parametros->Active()) {
            Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Campo("CODIGO_EMPRESA").Value());
            Q_Parametros->Open();
        }
        if (q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty()) {
            dbcomboTipo->setEnabled(false);
            checkRateioManual->setEnabled(false);
        }
        const QString tipo = Campo("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
        auto& g = *view_DocumentosRelacionados;
        const bool freteFaturamento = !Q_Parametros->IsEmpty() &&
                                      Q_Parametros->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).AsInteger() == 1;
        // The freight column needs three things at once: documents of kind "NS", a freight note,
        // and the company's setting for closing freight by billing. Of the two date columns one
        // shows: the emission date for kind "CT", the entry date for the others.
        g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DocRelacionadosVALOR_FRETE")),
                           tipo == QLatin1String("NS") && Campo("EH_FRETE").AsInteger() == 1 && freteFaturamento);
        g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DocRelacionadosDATA_EMISSAO")), tipo == QLatin1String("CT"));
        g.SetColumnVisible(g.ColumnIndex(QStringLiteral("view_DocRelacionadosDATA_ENTRADA")), tipo != QLatin1String("CT"));
    }
    // 15. The attachments of payables are only viewed here.
    if (aba == tabAnexos && SituacaoEditavel(situacao)) {
        // Changing and deleting is offered only if the current attachment is of type "N"; an empty
        // or closed list switches both buttons off.
        const bool daNota = Q_NotaEntradaAnexos->Active() && !Q_NotaEntradaAnexos->IsEmpty() &&
                            Q_NotaEntradaAnexos->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
        B_ModificaAnexos->setEnabled(daNota);
        B_ExcluiAnexos->setEnabled(daNota);
    }
    // 16.
    if (verificaWorkflow) verificaWorkflow();
}

// The note's tax lines, generated from its stored items when it has none (committed by itself),
// and the operation natures they carry in Edit1.
void TF_Nota_Entrada_Detalhe_Novo::tributacaoDaAba() {
    // The count decides whether lines are generated, so lines that already exist are left as they
    // are. Afterwards the natures are read from the database, the first one is put into the box,
    // and AtualizaTributacao opens the lists for it.
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (Sql(PossuiTributacao_SQL, {{"nota", nota}}).Value().toLongLong() == 0)
        platform::db::ConfirmaComOTrabalhoDoChamador(conexao(), [&] { Sql(GeraTributacaoItem_SQL, {{"sequencial_nota", nota}}).Exec(); });
    QStringList naturezas;
    Sql consulta(NaturezasTributacao_SQL, {{"nota", nota}});
    for (auto& n = consulta.Open(); !n.Eof(); n.Next()) naturezas << n.Fields(0).AsString();
    Edit1->SetItems(naturezas);
    Edit1->setEditText(naturezas.isEmpty() ? QString() : naturezas.front());
    if (Edit1->Text().isEmpty()) Label32->clear();
    AtualizaTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::gravaComGeracao(const std::function<void(qint64)>& geracao) {
    // The function is parked in a member because the save calls it from OnCommit, inside its own
    // transaction. The guard empties the member also when the save fails; otherwise the next
    // ordinary save would generate the rows a second time.
    geracaoNaGravacao_ = geracao;
    rtl::ScopeExit fim{[this] { geracaoNaGravacao_ = nullptr; }};
    // Edit mode is forced before the save so that it runs even if nothing was typed, and again
    // after it, so the clerk can go on typing.
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
}

// With the divergences reported, only what is left over shows: the outgoing note settles it; in
// full, the complement and return notes.
void TF_Nota_Entrada_Detalhe_Novo::layoutRecepcaoFisica() {
    auto& g = *view_RecepcaoFisica;
    const auto coluna = [&g](const char* campo) { return g.ColumnIndex(QStringLiteral("view_RecepcaoFisica") + QString::fromLatin1(campo)); };
    const auto banda = [&g](const char* titulo) {
        // Bands are found by caption, with -1 when there is none of that name, so the captions set
        // in montaAbas and the ones used below must stay equal.
        const auto& b = g.Bands();
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].Caption == QString::fromUtf8(titulo)) return int(i);
        return -1;
    };
    const bool divergencia = solicita_boletim_ocorrencia == 1 && PageControl1->ActivePage() == TabSheetConferencia;
    g.SetBandVisible(banda("NF Saída"), divergencia);
    g.SetBandVisible(banda("NF Compl."), !divergencia);
    g.SetBandVisible(banda("NF Dev."), !divergencia);
    for (const char* c : {"QUANTIDADE_NF_SAIDA", "PESO_NF_SAIDA"}) g.SetColumnVisible(coluna(c), divergencia);
    for (const char* c : {"QUANTIDADE_COMPLEMENTO", "PESO_COMPLEMENTO", "QUANTIDADE_DEVOLUCAO", "PESO_DEVOLUCAO"})
        g.SetColumnVisible(coluna(c), !divergencia);
    const int tolerancia = coluna("TOLERANCIA");
    const int produto = coluna("NOME_MATERIAL");
    if (divergencia) {
        // The product column takes over the room of the hidden tolerance column: with the 193 set
        // in FormShow and a tolerance of 70 it becomes 263. Both branches set the width from the
        // same base and not from the current width, so repeated calls do not make the column grow.
        g.SetColumnWidth(produto, v_larguracoluna + g.Columns()[size_t(tolerancia)].Width);
        g.Columns()[size_t(tolerancia)].Band = -1;
        g.SetColumnVisible(tolerancia, false);
    } else {
        g.SetColumnWidth(produto, v_larguracoluna);
        g.Columns()[size_t(tolerancia)].Band = 0;
        g.SetColumnVisible(tolerancia, true);
    }
    // A category that receives material counts pieces: its weight columns carry the quantity
    // and the quantity columns go.
    const struct {
        const char* quantidade;
        const char* peso;
    } medidas[] = {{"QUANTIDADE_NOTA", "PESO_NOTA"},
                   {"QUANTIDADE_RECEPCAO", "PESO_RECEPCAO"},
                   {"QUANTIDADE_COMPLEMENTO", "PESO_COMPLEMENTO"},
                   {"QUANTIDADE_DEVOLUCAO", "PESO_DEVOLUCAO"},
                   {"QUANTIDADE_DIFERENCA", "PESO_DIFERENCA"}};
    for (const auto& m : medidas) {
        const int q = coluna(m.quantidade);
        const int p = coluna(m.peso);
        // For material receptions the quantity column is hidden. In the other case it is shown
        // only if its weight column is visible, so the complement and return columns that were
        // hidden above do not come back here.
        if (recepcaoMaterial_) g.SetColumnVisible(q, false);
        else if (g.Columns()[size_t(p)].Visible) g.SetColumnVisible(q, true);
        g.SetColumnCaption(p, recepcaoMaterial_ ? QStringLiteral("Quantidade") : QStringLiteral("Kg"));
    }
}

// ---- The divergence tabs.

void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(QObject*) {
    // The purchase and the resolved divergences come from the console, so their tabs show only
    // where the company uses it. Without the module or its parameter row the console counts as
    // unused.
    const bool console = modulo_ && modulo_->Q_NotaEntradaParametro->Active() && !modulo_->Q_NotaEntradaParametro->IsEmpty() &&
                         modulo_->Q_NotaEntradaParametro->FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).AsInteger() == 1;
    tbsDivergenciaCompra->SetTabVisible(console);
    tbsDivergenciaResolvida->SetTabVisible(console);
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaNotaShow(QObject*) {
    // The purchase tab puts a filter on the same dataset. It is taken off here, or this page would
    // go on showing pending rows alone.
    Q_Compra->SetFilter(QString());
    Q_Compra->SetFiltered(false);
}

void TF_Nota_Entrada_Detalhe_Novo::tbsDivergenciaCompraShow(QObject*) {
    // Pending purchase divergences only.
    if (Q_Compra->Active()) {
        // The filter keeps the rows whose Situacao is P. The dataset stays open, so no new query
        // runs and leaving the page just removes the filter.
        Q_Compra->SetFilter(QStringLiteral("Situacao = 'P' "));
        Q_Compra->SetFiltered(true);
    }
    b_EnviarAnalise->setEnabled(true);
}

// ---- Routines the later modules fill in.

// ---- Totals and header helpers.

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(QObject*) {
    // Nothing is calculated for an import category under the CAT 108 rule; the total stays as it
    // is. The dataset is put into edit here, so callers need not do it.
    if (v_nf_importacao_cat108 || !MainTable || !MainTable->Active()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // A missing value counts as 0; any other failure reaches the clerk (the total is never
    // silently zeroed).
    const auto v = [this](const char* c) { return Campo(c).IsNull() ? rtl::Decimal() : Campo(c).AsDecimal(); };
    // Products, freight, expenses, IPI, the two retained ICMS amounts and services are added, and
    // the discounts taken off. With products 1000, freight 50, IPI 30, discounts 80 and the rest
    // null, the total is 1000.
    Campo("VALOR_TOTAL").SetAsDecimal(v("TOTAL_PRODUTOS") + v("FRETE") + v("DESPESAS_ACESSORIAS") + v("VALOR_IPI") +
                                      v("VICMSMONORETEN") + v("SUBSTITUICAO_ICMS") + v("VALOR_SERVICO") - v("DESCONTOS"));
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
    // The sums are read before the header goes into edit, then overwrite five header columns with
    // what the items add up to. The header is saved and put back into edit, so the caller finds it
    // ready for further typing.
    Sql consulta(SomaItensNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    auto& s = consulta.Open();
    if (!MainTable->Editing()) MainTable->Edit();
    for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "VALOR_IMPOSTO_IMPORTACAO", "VICMSMONORETEN", "QBCMONORETEN"})
        Campo(c).SetAsDecimal(s.FieldByName(QString::fromLatin1(c)).AsDecimal());
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
}

rtl::Decimal TF_Nota_Entrada_Detalhe_Novo::ValorNotaTransferenciaICMS(qint64 SequencialNotaEntrada) {
    // A key of 0 or below stands for a note that is not stored; the answer is then zero without a
    // query.
    if (SequencialNotaEntrada <= 0) return {};
    return rtl::Decimal::fromString(
        Sql(ValorNotaTransferenciaICMS_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada}}).Value().toString());
}

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
    // The category is taken from the module's header row when there is a module, and otherwise
    // from the screen's own dataset.
    const QVariant categoria = modulo_ ? modulo_->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()
                                       : Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    return Sql(ValidarEmissaoCompra_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}}).Value().toInt() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const QVariant& codigo_empenho) {
    // The statement is given at the first use and kept for later calls.
    if (Q_ContaContabil->SqlText().isEmpty()) Q_ContaContabil->SetSql(QString::fromUtf8(velmo::ContaContabilObjetoCusto_SQL));
    const auto trava = [this](bool travado) {
        b_objeto_custo->setEnabled(!travado);
        DBEdit24->SetReadOnly(travado);
    };
    // The helper looks up the cost object of the account and tells which case applies. With a
    // single one the field is locked, and so it is when the account has no cost centre. With
    // several the clerk may choose, but not on a closed note, where the lock stays as it was.
    switch (velmo::AplicaObjetoCustoDaConta(*Q_ContaContabil, *MainTable, codigo_empenho, Campo("CODIGO_EMPRESA").Value())) {
    case velmo::ObjetoCustoDaConta::Unico:
        trava(true);
        break;
    case velmo::ObjetoCustoDaConta::Escolha:
        if (Campo("SITUACAO").AsString() != QLatin1String("F")) trava(false);
        break;
    case velmo::ObjetoCustoDaConta::SemCentroCusto:
        trava(true);
        break;
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(QObject*) {
    // Replaces the typed series by the form the document model prescribes. An empty edit is left
    // alone, and so is a series for which the query returns no row. The text is committed before
    // the formatted value is written, or the pending text could overwrite it later.
    if (!MainTable || !MainTable->Editing()) return;
    const QString serie = DBEdit3->text().trimmed();
    if (serie.isEmpty()) return;
    DBEdit3->CommitPendingEdit();
    Sql consulta(SerieFormatada_SQL, {{"SERIE", serie}, {"CODIGO", Campo("CODIGO_MODELO_DOCUMENTO").Value()}});
    auto& f = consulta.Open();
    if (f.IsEmpty()) return;
    const QString formatada = f.FieldByName(QStringLiteral("SERIE_FORMATADA")).AsString();
    Campo("SERIE").SetValue(formatada);
    DBEdit3->refresh();
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePlacaVeiculo(bool Exibe) {
    // Hides or shows the plate, its state and their shared caption together. The values in the
    // fields are not touched.
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, DBEdit14, DBEdit15}) w->setVisible(Exibe);
}

// ---- Service routines.

QVariant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(const QVariant& CFOP, const QVariant& Tipo_Imposto,
                                                          const QVariant& Tipo_Tributacao, const QVariant& Codigo_empresa) {
    Sql consulta(Observacao_Imposto_SQL, {{"CFOP", CFOP}, {"TIPO_IMPOSTO", Tipo_Imposto}, {"TIPO_TRIBUTACAO", Tipo_Tributacao},
                                          {"CODIGO_EMPRESA", Codigo_empresa}});
    auto& o = consulta.Open();
    // Without a matching row the result is an empty text and not a null, so callers can use it as
    // text directly.
    return o.IsEmpty() ? QVariant(QString()) : QVariant(o.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
}

void TF_Nota_Entrada_Detalhe_Novo::Qr_RessarcimentoBeforeOpen() {
    // Called by hand before the query is opened. It supplies the statement at the first use and
    // binds the supplier's CNPJ, the company and the note from the header as they are now.
    if (Qr_Ressarcimento->SqlText().isEmpty()) Qr_Ressarcimento->SetSql(QString::fromUtf8(Qr_Ressarcimento_SQL));
    Qr_Ressarcimento->ParamByName(QStringLiteral("CGC_FORNECEDOR")).setValue(Campo("CGC_FORNECEDOR").Value());
    Qr_Ressarcimento->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Campo("CODIGO_EMPRESA").Value());
    Qr_Ressarcimento->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::GeraRessarcimentoAutomatico() {
    rtl::Decimal valor;
    // Whatever happens in this block, VALOR_RESSARCIMENTO is written at the end. With the setting
    // at "N", no advance found, or the question refused, the value written is zero, so an older
    // amount does not survive.
    if (V_Ressarcimento_Automatico != QLatin1String("N")) {
        Qr_Ressarcimento->Close();
        Qr_RessarcimentoBeforeOpen();
        Qr_Ressarcimento->Open();
        if (!Qr_Ressarcimento->IsEmpty()) {
            // Read before the loop below, which walks the cursor to the end of the dataset. The
            // loop adds the balances for the question: two advances of 300 and 200 are announced
            // as 500.
            valor = Qr_Ressarcimento->FieldByName(QStringLiteral("TOTAL_SALDO_COMPENSAR")).AsDecimal();
            if (V_Ressarcimento_Automatico == QLatin1String("P") && Campo("VALOR_RESSARCIMENTO").AsDecimal().isZero()) {
                // The question names the balance of all the advances it offsets, not of one row.
                rtl::Decimal saldo;
                Qr_Ressarcimento->First();
                while (!Qr_Ressarcimento->Eof()) {
                    saldo += Qr_Ressarcimento->FieldByName(QStringLiteral("SALDO_ADIANTAMENTO")).AsDecimal();
                    Qr_Ressarcimento->Next();
                }
                const auto f = [](const rtl::Decimal& d) { return rtl::FormatFloat(QStringLiteral("#,###,##0.00"), d); };
                const QString pergunta = texto("O(s) adiantamentos(s) selecionados(s) de (R$ ") + f(saldo) +
                                         texto(") ultrapassam o Valor do Acerto (R$ ") + f(Campo("VALOR_TOTAL").AsDecimal()) +
                                         texto("), restando um Saldo a Compensar de (R$ ") + f(valor) +
                                         texto(").  Deseja gerar um ressarcimento neste valor?");
                if (MessageDlg(pergunta, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) valor = rtl::Decimal();
            }
        }
    }
    // The module's header may have been saved meanwhile, so edit mode is ensured before the write.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("VALOR_RESSARCIMENTO").SetAsDecimal(valor);
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(qint64 codigo_empresa, qint64 sequencial_nota_entrada) {
    // Does nothing for a company whose setting does not generate DIFAL payables.
    if (Sql(GerarTituloPagarDifal_SQL, {{"CODIGO_EMPRESA", codigo_empresa}}).Value().toInt() != 1) return;
    // The paid titles are listed before the deletion and reported after it, so the clerk learns
    // which ones remained while the others are already gone.
    const QString pagos = Sql(TitulosDifalPagos_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial_nota_entrada}}).Text();
    Sql(ExcluiTitulosDifal_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial_nota_entrada}}).Exec();
    if (!pagos.isEmpty())
        MessageDlg(texto("Os títulos de DIFAL ") + pagos + texto(" já possuem pagamento e não foram excluídos."), MsgDlgType::mtWarning,
                   mbOK);
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
    const bool eletronico =
        Campo("IMPRIME_NOTA").AsInteger() == 0 &&
        Sql(ModeloEletronico_SQL, {{"ID_MODELO_DOCUMENTO_EFD", Campo("ID_MODELO_DOCUMENTO_EFD").Value()}}).Value().toInt() == 1;
    // The key can be typed when the company does not print the note itself and the model is an
    // electronic one. The first test comes before the query, so a note of the company's own does
    // not cost a read.
    DBEdit_ChaveAcessoNFe->setEnabled(eletronico);
    SetColor(DBEdit_ChaveAcessoNFe, eletronico ? clWindow() : clMenu());
}

bool TF_Nota_Entrada_Detalhe_Novo::UtilizaNovaDevolucaoFinanceira() {
    // Without a configured start the new return is not in use. Only the date parts are compared,
    // so a note entered on the starting day counts whatever its hour, and a note without an entry
    // date does not.
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    if (inicio.isNull()) return false;
    const QVariant entrada = Campo("DATA_ENTRADA").Value();
    return !entrada.isNull() && entrada.toDateTime().date() >= inicio.toDateTime().date();
}

// ---- Category rules.

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(QObject* sender) {
    // Runs when the edit is left, after a search, and during the show. Flags that later routines
    // need are loaded in step 1 even for a note that is only being viewed; everything that writes
    // into the header comes after the test for edit mode.
    if (!MainTable || !MainTable->Active()) return;
    const QVariant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    // 1.
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Campo("CODIGO_EMPRESA").Value());
    Q_Parametros->Open();
    {
        Sql leitura(Q_CategoriaFlags_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        auto& f = leitura.Open();
        if (!f.IsEmpty()) {
            v_atualiza_boletim = f.FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO")).AsInteger() == 0;
            NFE_transferenciaICMS = int(f.FieldByName(QStringLiteral("NOTA_TRANSFERENCIA_ICMS")).AsInteger());
            NFeEstorno = int(f.FieldByName(QStringLiteral("NFE_ESTORNO")).AsInteger());
        }
    }
    // 2.
    if (!MainTable->Editing()) return;
    // New and stored notes part here: defaults from the category go into a new note, while a
    // stored one keeps the values it was saved with.
    const bool novo = MainTable->State() == DataSetState::Insert;
    // 3.
    tsDocumentosRelacionados->SetTabVisible(false);
    // 4.
    if (novo || Campo("SEQUENCIAL_CATEGORIA_ENTRADA").OldValue().toString() != categoria.toString()) {
        // Read for a new note, or when the category differs from the stored one. A category the
        // query does not return leaves the name empty, which shows the clerk that it was not
        // accepted.
        Sql leitura(Q_CategoriaPermitida_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
        auto& c = leitura.Open();
        if (!c.IsEmpty()) {
            Campo("NOME_CATEGORIA").SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
            Campo("NOTA_COMPLEMENTO").SetValue(c.FieldByName(QStringLiteral("NOTA_COMPLEMENTO")).Value());
        } else {
            Campo("NOME_CATEGORIA").SetValue(QString());
            Campo("NOTA_COMPLEMENTO").Clear();
        }
    }
    // 5.
    Sql leitura(Q_CategoriaCompleta_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    auto& c = leitura.Open();
    const auto n = [&](const char* col) { return int(c.FieldByName(QString::fromLatin1(col)).AsInteger()); };
    // The extra quantity is asked for only under the billing calculation METODO_M; otherwise the
    // category's flag is ignored.
    vInformarQtdeAuxMovEstoque = !c.IsEmpty() && modulo_ && modulo_->vCalculoFaturamento == QLatin1String("METODO_M")
                                     ? n("INFORMAR_QTDE_AUX_MOV_ESTOQUE")
                                     : 0;
    // Forgets the numbering of the category chosen before. The steps below set it again where the
    // company numbers the note itself, and NumeraNotaPropria reads it at the save.
    tipoNumeracaoNota.clear();
    // 6.
    if (!c.IsEmpty()) {
        // 7.
        vNFE_Produtor_Rural = n("NFE_PRODUTOR_RURAL");
        utiliza_registroc100 = n("EFD_REGISTROC100");
        vObrigatorioTituloPagar = n("OBRIGATORIO_TITULO_PAGAR");
        vRealizaApontamentoRetornoNotaRemessa = n("REALIZAR_APONTAMENTO_RET_REM");
        utilizaQuantidadeCaixa = n("UTILIZA_QUANTIDADE_CAIXA");
        valida_comissao = n("VALIDA_COMISSAO") == 1;
        valida_comissao_compra = n("VALIDA_COMISSAO_COMPRA") == 1;
        valida_fechamento_frete_compra = n("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
        vNF_Frete = n("FRETE");
        FsolicitarBoletimOcorrencia = n("SOLICITAR_BOLETIM_OCORRENCIA");
        // 8.
        if (novo) Campo("EH_FRETE").SetValue(n("FRETE"));
        // Written for stored notes as well, since ExibeChaveAcesso reads it below to decide
        // whether the access key can be typed.
        Campo("IMPRIME_NOTA").SetValue(n("IMPRIME_NOTA_DEVOLUCAO"));
        if (novo) {
            Campo("CREDITO_CIAP").SetValue(n("CREDITO_CIAP"));
            Campo("EXIGE_OS_MNT_APLICACAO_DIRETA").SetValue(n("EXIGE_OS_MNT_APLICACAO_DIRETA"));
            // The model, its description and the default series go in together, and only if the
            // category names a model; otherwise the ones already there remain.
            if (!c.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).IsNull()) {
                Campo("CODIGO_MODELO_DOCUMENTO").SetValue(c.FieldByName(QStringLiteral("CODIGO")).Value());
                if (auto* f = MainTable->FindField(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO")))
                    f->SetValue(c.FieldByName(QStringLiteral("DESCRICAO_MODELO")).Value());
                Campo("ID_MODELO_DOCUMENTO_EFD").SetValue(c.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).Value());
                Campo("SERIE").SetValue(c.FieldByName(QStringLiteral("SERIE_PADRAO")).Value());
            }
            v_codigo_modelo_documento_old = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
        }
        // 9.
        ExibeChaveAcesso();
        // 10.
        v_credito_icms_ativo_permanente = n("CREDITO_ICMS_ATIVO_PERMANENTE");
        // Kept as a function because later steps write species and series again. For a rural
        // producer's note it has to be applied after each of them, so that the producer's own
        // values are the last ones written.
        const auto produtorRural = [&] {
            Campo("ESPECIE").SetValue(Q_Parametros->FieldByName(QStringLiteral("ESPECIE_NFE_ENT_PRODUTOR_RURAL")).Value());
            Campo("SERIE").SetValue(Q_Parametros->FieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).Value());
        };
        if (vNFE_Produtor_Rural == 1 && !Q_Parametros->IsEmpty()) produtorRural();
        // 11.
        const bool ativo = n("CREDITO_ICMS_ATIVO_PERMANENTE") == 1;
        // A note that only credits the ICMS of fixed assets has no amounts of its own: its five
        // totals are closed, painted grey and set to zero. With another category they are opened
        // and the values stay.
        for (DBEdit* e : {DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10}) {
            e->setEnabled(!ativo);
            SetColor(e, ativo ? clMenu() : clWindow());
        }
        if (ativo)
            for (const char* col : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"}) Campo(col).SetValue(0);
        const bool titulos = !ativo && v_credito_icms_ativo_permanente == 0;
        botoesTitulos(titulos, titulos, titulos);
        view_Titulo_Pagar->setEnabled(true);
        // 12.
        grpInformacoesfisco->setFixedWidth(qRound(GroupBox4->width() / 2.0));
        grpInformacoesfisco->setVisible(NFE_transferenciaICMS == 1);
        // 13.
        PnRecepcao->setVisible(n("SOLICITA_NUMERO_RECEPCAO") == 1);
        Estoque = n("ESTOQUE");
        // 14. Only a freight note carries others' freight.
        const bool frete = n("FRETE") == 1;
        TabSheetFrete->SetTabVisible(frete);
        if (frete) pnDistribuicaoFinanceiraTopo->setVisible(true);
        Label63->setVisible(frete);
        DBLookupComboBox1->setVisible(frete);
        // The destination state belongs to freight notes. It is cleared only if it holds a value,
        // so that choosing an ordinary category does not write to the field for nothing.
        if (!frete && !Campo("UF_DESTINO").IsNull()) Campo("UF_DESTINO").Clear();
        // 15.
        if (n("LIVRO_FISCAL") == 0 && n("CONTA_DEBITO") == 0) {
            TabSheetImpostos->SetTabVisible(false);
        } else {
            TabSheetImpostos->SetTabVisible(true);
            // The tax tab has two parts with separate conditions: the upper one follows the fiscal
            // book or the PIS and COFINS flag, the lower one the debit account. The tab as a whole
            // is hidden when neither the fiscal book nor the debit account applies.
            GrIcmsIpi->setVisible(n("LIVRO_FISCAL") == 1 || n("INCLUIR_ESC_PIS_COFINS") == 1);
            GrOutrosImpostos->setVisible(n("CONTA_DEBITO") == 1);
        }
        // 16.
        TabSheetEquipamento->SetTabVisible(n("INFORMAR_EQUIPAMENTO_ITEM") == 1);
        TabInvoice->SetTabVisible(n("UTILIZA_INVOICE") == 1);
        // 17.
        const auto mostra = [](std::initializer_list<QWidget*> ws, bool v) {
            for (QWidget* w : ws) w->setVisible(v);
        };
        // Each rule also hides the groups of the others, so a category chosen after another
        // never keeps the previous one's group.
        if (n("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
            // The rules are tried in a fixed order: bulletin, supply order, expense contract, and
            // last the purchase order group for the rest. A category with two of the flags gets
            // the first one. Members such as contrato_despesa are set along with the groups,
            // because later checks read them and not the screen.
            GroupBox6->setVisible(true);
            mostra({GroupBox1, gbOrdemAbastecimento, grbContratoDespesas}, false);
            solicita_boletim_ocorrencia = 1;
            exige_ordem_abastecimento = 0;
            contrato_despesa = 0;
            GRB_RegraFinanceira->setVisible(UtilizaNovaDevolucaoFinanceira());
        } else if (n("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
            mostra({GroupBox6, GRB_RegraFinanceira, GroupBox1, grbContratoDespesas}, false);
            gbOrdemAbastecimento->setVisible(true);
            solicita_boletim_ocorrencia = 0;
            exige_ordem_abastecimento = 1;
            contrato_despesa = 0;
        } else if (n("CONTRATO_DESPESA") == 1) {
            grbContratoDespesas->setVisible(true);
            mostra({GroupBox1, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento, gbCartaFrete, groupOrdemCompraAnimais}, false);
            solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
            contrato_despesa = 1;
        } else {
            mostra({grbContratoDespesas, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento}, false);
            GroupBox1->setVisible(true);
            solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
            contrato_despesa = 0;
        }
        // 18.
        if (n("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
            // The animal orders come after the chain above and override it: they hide the purchase
            // orders and the bulletins and switch the bulletin rule off.
            mostra({GroupBox6, GRB_RegraFinanceira, GroupBox1}, false);
            solicita_boletim_ocorrencia = 0;
            groupOrdemCompraAnimais->setVisible(true);
        } else {
            groupOrdemCompraAnimais->setVisible(false);
        }
        // 19.
        tbsContabil->SetTabVisible(velmo::RetornaConfig(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt() == 1);
        // 20.
        const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
        const bool documentoFrete = modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67");
        auto& placa = Campo("PLACA_VEICULO");
        // The transport tab is needed for the categories flagged here and for the models 57, 63
        // and 67. In the other case the plate's mask is removed with the tab, so a hidden field
        // does not hold a value to a pattern.
        if (n("REGISTRO_88_GRF") != 1 && n("IMPORTACAO") != 1 && n("NFE_ESTORNO") != 1 && !documentoFrete && NFeEstorno != 1) {
            tbsTransporte->SetTabVisible(false);
            placa.EditMask.clear();
            PnlQuantVol->setVisible(false);
        } else {
            tbsTransporte->SetTabVisible(true);
            placa.EditMask = QStringLiteral("LLL 0A00");
            if (n("IMPORTACAO") == 1 || NFeEstorno == 1) PnlQuantVol->setVisible(true);
        }
        DBEdit14->refresh();
        // 21.
        const std::initializer_list<QWidget*> controlesFrete{Label18,  DBEdit14, DBEdit15,     DBEdit13, Label16, b_transportadora,
                                                             Label20,  b_modalidade, DBText18, DBText19, DBEdit17};
        if (!frete || tbsTransporte->TabVisible()) {
            if (tbsTransporte->TabVisible()) mostra(controlesFrete, true);
        } else {
            PnlTransporte->setVisible(true);
            mostra(controlesFrete, false);
        }
        // 22.
        if (n("DEVOLUCAO") == 1) {
            // A return is made out to a client, so the same three controls are bound to the
            // client's columns. modoFornecedor reads the mode back from this binding. The code of
            // the other side is cleared, so a note does not carry a supplier and a client at once.
            Label1->setText(QStringLiteral("Cliente"));
            DBEdit1->SetDataField(QStringLiteral("CODIGO_CLIENTE"));
            DBEdtCNPJPessoa->SetDataField(QStringLiteral("CGC_CLIENTE"));
            DBText1->SetDataField(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
            if (!Campo("CODIGO_FORNECEDOR").IsNull()) Campo("CODIGO_FORNECEDOR").Clear();
        } else {
            Label1->setText(QStringLiteral("Fornecedor"));
            DBEdit1->SetDataField(QStringLiteral("CODIGO_FORNECEDOR"));
            DBEdtCNPJPessoa->SetDataField(QStringLiteral("CGC_FORNECEDOR"));
            DBText1->SetDataField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
            if (!Campo("CODIGO_CLIENTE").IsNull()) Campo("CODIGO_CLIENTE").Clear();
        }
        const QString situacao = modulo_ ? modulo_->Q_Nota_Entrada->FieldByName(QStringLiteral("SITUACAO")).AsString() : QString();
        // The model's species and series go to a new note only: showing a stored note again never
        // rewrites the series it was saved with.
        const auto especieSerie = [&](bool especieSempre) {
            // Species and series of the model are looked up for a new note only. If the model
            // gives both a default and a formatted series, the formatted one is written second and
            // stays.
            if (!novo) return;
            Sql m(Q_EspecieSerie_SQL, {{"CODIGO", Campo("CODIGO_MODELO_DOCUMENTO").Value()}});
            auto& e = m.Open();
            if (e.IsEmpty()) return;
            if (!e.FieldByName(QStringLiteral("SERIE_PADRAO")).IsNull()) Campo("SERIE").SetValue(e.FieldByName(QStringLiteral("SERIE_PADRAO")).Value());
            if ((especieSempre || novo) && !e.FieldByName(QStringLiteral("ESPECIE_PADRAO")).IsNull())
                Campo("ESPECIE").SetValue(e.FieldByName(QStringLiteral("ESPECIE_PADRAO")).Value());
            if (!e.FieldByName(QStringLiteral("SERIE_FORMATADA")).IsNull())
                Campo("SERIE").SetValue(e.FieldByName(QStringLiteral("SERIE_FORMATADA")).Value());
            if (vNFE_Produtor_Rural == 1 && !Q_Parametros->IsEmpty()) produtorRural();
        };
        // 23. The number of an own return is drawn in the save, under the numbering lock.
        const bool propria = n("IMPRIME_NOTA_DEVOLUCAO") == 1;
        // The note counts as an NF-e of the company when the module has NF-e switched on and the
        // category prints its own note. Without a module it does not.
        const bool nfe = modulo_ && modulo_->utiliza_nfe == 1 && propria;
        if (novo && n("DEVOLUCAO") == 1 && propria && !nfe) {
            if (!Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() == 1) {
                // The numbering settings supply series and species, and "DEV" marks that the save
                // must draw a number. The mark is not set if a number is already there, so a
                // number typed earlier is respected.
                Campo("SERIE").SetValue(Q_Parametros->FieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).Value());
                Campo("ESPECIE").SetValue(Q_Parametros->FieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).Value());
                if (Campo("NOTA_ENTRADA").IsNull()) tipoNumeracaoNota = QStringLiteral("DEV");
            } else if (situacao != QLatin1String("F")) {
                especieSerie(true);
            }
        }
        // 24.
        const bool complemento = n("NOTA_COMPLEMENTO") == 1;
        // The origin note and its series are shown for complementary categories. For the others
        // they are hidden and emptied, so a reference left from an earlier choice is not saved
        // unseen.
        mostra({LblNFOrigem, dbNFOrigem, b_NF_Origem, LblSerieComplemento, dbSerieOrigem}, complemento);
        if (!complemento) {
            if (!Campo("NOTA_COMPLEMENTO").IsNull()) Campo("NOTA_COMPLEMENTO").Clear();
            if (!Campo("SERIE_COMPLEMENTO").IsNull()) Campo("SERIE_COMPLEMENTO").Clear();
        }
        // 25. The NF-e number is only announced here; the save draws it once.
        const std::initializer_list<DBEdit*> numero{DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
        if (nfe) {
            if (novo && !Q_Parametros->IsEmpty()) {
                const bool devolucao = n("DEVOLUCAO") == 1;
                // The kind is chosen in this order: a rural producer's note is "NEP" even if it is
                // a return, another return is "DS", and the rest are "NE".
                tipoNumeracaoNota = vNFE_Produtor_Rural == 1 ? QStringLiteral("NEP") : devolucao ? QStringLiteral("DS") : QStringLiteral("NE");
                Campo("SERIE").SetValue(Q_Parametros->FieldByName(devolucao ? QStringLiteral("SERIE_DEVOLUCAO_SAIDA") : QStringLiteral("SERIE_MATERIA_PRIMA")).Value());
                Campo("ESPECIE").SetValue(
                    Q_Parametros->FieldByName(devolucao ? QStringLiteral("ESPECIE_DEVOLUCAO_SAIDA") : QStringLiteral("ESPECIE_MATERIA_PRIMA")).Value());
                // Has to come after the two writes above, which would otherwise leave the general
                // series and species on a rural producer's note.
                if (vNFE_Produtor_Rural == 1) produtorRural();
                // The number is emptied because the save assigns it. The edits of the number row
                // are locked below for the same reason, for stored notes too.
                Campo("NOTA_ENTRADA").Clear();
                Campo("ORIGEM").SetValue(QStringLiteral("D"));
            }
            for (DBEdit* e : numero) e->setEnabled(false);
        } else {
            // 26.
            if (novo) Campo("ORIGEM").SetValue(QStringLiteral("M"));
            for (DBEdit* e : numero) e->setEnabled(true);
            // The own return numbering keeps the series it numbers in.
            if (situacao != QLatin1String("F") && tipoNumeracaoNota.isEmpty()) especieSerie(false);
        }
        // 27.
        tsDocumentosRelacionados->SetTabVisible(n("RELACIONAR_DOCUMENTOS") == 1);
        // 28.
        if (n("POSSUI_RECEPCAO_FISICA") != 1 && n("SOLICITAR_BOLETIM_OCORRENCIA") != 1 && n("POSSUI_RECEPCAO_MATERIAL") != 1) {
            grpRecepcaoFisica->setVisible(false);
        } else {
            grpRecepcaoFisica->setVisible(true);
            // Set before the layout call, which reads it to decide between pieces and kilos.
            recepcaoMaterial_ = n("POSSUI_RECEPCAO_MATERIAL") == 1;
            layoutRecepcaoFisica();
        }
        // 29.
        v_nf_importacao_cat108 = n("IMPORTACAO") == 1 && n("PORTARIA_CAT108_2013") == 1;
    }
    // 30.
    if (!c.IsEmpty() && !c.FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).IsNull())
        obriga_ordem_compra = int(c.FieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).AsInteger());
    // 31.
    utiliza_workflow = UtilizaWorkflowNotaEntrada();
    panel_Solicitante->setVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    // 32.
    // At least 220, and what its rows need: the expense-contract group takes its room inside the
    // right column, which the header's layout counts, so the page below keeps its own room.
    Panel1->setMinimumHeight(220);
    // The maximum is lifted so the header panel can grow when a group with more rows is shown.
    Panel1->setMaximumHeight(QWIDGETSIZE_MAX);
    // 33.
    configuraComissao();
    // 34.
    {
        const bool bo = MainTable->Editing() && solicita_boletim_ocorrencia == 1;
        // Bulletins need both a category that asks for them and a header in edit.
        SpeedButton8->setEnabled(bo);
        SpeedButton9->setEnabled(bo);
    }
    // 35.
    // A note numbered by the company keeps the species of its numbering, so the next number of
    // that scope counts it.
    if (novo && tipoNumeracaoNota.isEmpty() && Campo("CODIGO_MODELO_DOCUMENTO").AsString() == QLatin1String("55"))
        Campo("ESPECIE").SetValue(QStringLiteral("NFe"));
    // 36.
    if (sender == DBEdit28)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
            if (FocaSePuder(w)) break;
    // 37.
    ConfiguraEnergia();
    // The energy and transport tabs have just been decided, so the panel that holds them is shown
    // or hidden at this point.
    exibePageControlInferior();
    ConfiguraTransporte();
    // Stays below ConfiguraTransporte, which compares the current category with this member to see
    // whether it has changed. Updated earlier, the member would make each change look like none,
    // and the freight type of the new category would not be written.
    v_sequencial_categoria_entrada_old = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsInteger();
    AtualizaPainelChaveAcesso();
}

// ---- Divergences.

int TF_Nota_Entrada_Detalhe_Novo::consoleDivergencia() const {
    // Answers 0, the same as for a company without the console, when the module or its parameter
    // row is not available.
    if (!modulo_ || !modulo_->Q_NotaEntradaParametro->Active() || modulo_->Q_NotaEntradaParametro->IsEmpty()) return 0;
    return int(modulo_->Q_NotaEntradaParametro->FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).AsInteger());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CompraBeforeOpen() {
    // Run by the query's BeforeOpen event, so the rows fit the console setting at each opening.
    Q_Compra->ParamByName(QStringLiteral("console")).setValue(consoleDivergencia());
}

std::pair<qint64, qint64> TF_Nota_Entrada_Detalhe_Novo::validaNota() {
    // Lets the database validate the stored note and then counts what it found. The first number
    // is the divergences that must be solved, the second the warnings that may be written off. It
    // sees only what has been saved, so callers save pending input first where it matters.
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    Sql(ValidarNota_SQL, {{"SEQUENCIAL_NOTA", nota}}).Exec();
    Sql contagem(ContaDivergencias_SQL, {{"SEQUENCIAL_NOTA", nota}});
    auto& c = contagem.Open();
    return {c.FieldByName(QStringLiteral("OCORRENCIAS")).AsInteger(), c.FieldByName(QStringLiteral("ADVERTENCIAS")).AsInteger()};
}

// Validates the note and sets its state from the two counts. One or more mandatory divergences
// give D, otherwise one or more warnings give V, and with neither the note becomes F. The state is
// set in the header in edit mode and is not saved here; the caller's save stores it.
void TF_Nota_Entrada_Detalhe_Novo::VerificaDivergenciaNota() {
    // 1.
    gravaPendente();
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    // 2 and 4.
    auto [ocorrencias, advertencias] = validaNota();
    // 3. The replication mode lasts the routine's own transaction only.
    Sql(ConcatenaObsTitulos_SQL, {{"SEQUENCIAL_NOTA", nota}}).Exec();
    // 5. A cost refresh that fails leaves the note with advertences, not the clerk with an error.
    if (Campo("IMPORTADA").AsInteger() == 1 && atualizaDadosCustoMedioUnitario) {
        // The refresh may throw after the validation has succeeded. The failure is turned into one
        // warning, so a note that would have been closed ends as V, while one with mandatory
        // divergences still ends as D.
        try {
            atualizaDadosCustoMedioUnitario();
        } catch (const std::exception&) {
            if (advertencias == 0) advertencias = 1;
            encontrouDivergencia = true;
        }
    }
    // 6.
    if (!MainTable->Editing()) MainTable->Edit();
    const bool importando = velmo::ImportacaoXMLEmAndamento;
    // The physical reception is part of this check only with the console in use. It is a function
    // because both the closed case and the divergence case need it.
    const auto reabreRecepcao = [this] {
        if (consoleDivergencia() != 1) return;
        reabreRecepcaoFisica();
    };
    // 7.
    if (ocorrencias > 0) {
        Campo("SITUACAO").SetValue(QStringLiteral("D"));
        Campo("DESCRICAO_SITUACAO").SetValue(texto("DIVERGÊNCIAS"));
        if (importando) encontrouDivergencia = true;
    } else if (advertencias > 0) {
        Campo("SITUACAO").SetValue(QStringLiteral("V"));
        Campo("DESCRICAO_SITUACAO").SetValue(texto("ADVERTÊNCIAS"));
        if (importando) encontrouDivergencia = true;
    } else {
        Campo("SITUACAO").SetValue(QStringLiteral("F"));
        Campo("DESCRICAO_SITUACAO").SetValue(QStringLiteral("FECHADA"));
        reabreLista(Q_Compra);
        reabreRecepcao();
        // Arms the reclassification post. The next save reads this mark in its commit step and
        // sets it back once the peer has accepted.
        EnviaWebHooks = QStringLiteral("S");
    }
    // 8.
    if (V_Ressarcimento_Automatico != QLatin1String("N")) GeraRessarcimentoAutomatico();
    // 9.
    if (ocorrencias > 0 || advertencias > 0) {
        // An import does not open a dialog; it leaves a flag, and the screen opens on the
        // conference tab by it. Otherwise the list of divergences is shown, provided the console
        // is not in use, the dialog exists, and it could load rows for this note.
        if (importando) {
            encontrouDivergencia = true;
        } else if (auto* v = qobject_cast<TF_Consulta_Divergencia_Detalhe_Novo*>(F_Consulta_Divergencia_Detalhe_Novo.get());
                   consoleDivergencia() == 0 && v && v->AbreDivergencias(nota.toLongLong())) {
            v->ShowModal();
        }
        reabreLista(Q_Compra);
        reabreRecepcao();
    }
    // 10.
    const bool advertencia = Campo("SITUACAO").AsString() == QLatin1String("V");
    b_baixar->setEnabled(advertencia && !b_reabrir->isEnabled());
    BaixarDivergncias1->setEnabled(advertencia);
    ReabrirDivergncias1->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
    // The note is validated again at this moment, so a divergence that arose after the state was
    // set still stops the write-off. Warnings do not count here.
    if (validaNota().first > 0) {
        MessageDlg(texto("É necessário resolver todas as divergências do tipo \"Obrigatório!\""), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
    // 1-2.
    const auto [ocorrencias, advertencias] = validaNota();
    // A request to the workflow is refused while mandatory divergences remain; the abort ends the
    // whole action.
    if (ocorrencias > 0) {
        MessageDlg(texto("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""),
                   MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    // 3-4.
    if (advertencias == 0) return;
    F_Consulta_Divergencia_Baixar = Form::Create<TF_Consulta_Divergencia_Baixar>(this);
    // The pointer turns null by itself if the dialog is destroyed while it runs, so neither the
    // guard nor the test after ShowModal touches a dead object. The guard also empties the global
    // holder on each way out.
    QPointer<TF_Consulta_Divergencia_Baixar> dialogo(F_Consulta_Divergencia_Baixar.get());
    rtl::ScopeExit libera{[&dialogo] {
        if (dialogo) dialogo->Free();
        F_Consulta_Divergencia_Baixar.Clear();
    }};
    if (dialogo->ShowModal() != mrOk || !dialogo) return;
    const QString justificativa = dialogo->Justificativa();
    // The reason goes into the header as well as into the request. Leaving the dialog without
    // confirming ends above, before anything has been written.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("JUSTIFICATIVA_BAIXA_DIVERGEN").SetValue(justificativa);
    // The request stands on its own, whatever becomes of the header's edit.
    platform::db::EmTransacao(conexao(), [&] {
        Sql(InsereAprovacaoWorkflow_SQL, {{"SEQUENCIAL_NOTA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"JUSTIFICATIVA", justificativa}})
            .Exec();
    });
    // The header is saved after the request is committed, then put back into edit.
    if (MainTable->Editing()) {
        Grava();
        if (!MainTable->Editing()) MainTable->Edit();
    }
}

// Locks the screen while a request awaits its answer, and takes the lock back later.
// travadosWorkflow_ remembers what was switched off, so the unlocking knows what to switch on
// again.
void TF_Nota_Entrada_Detalhe_Novo::travaWorkflow(bool trava) {
    FecharNota1->setEnabled(!trava);
    BaixarDivergncias1->setEnabled(!trava);
    ReabrirDivergncias1->setEnabled(trava);
    if (trava) {
        const auto desliga = [this](QWidget* w, bool pinta) {
            // A control that is already off is not recorded. It therefore stays off when the lock
            // is lifted, and a second lock in a row does not record the same control twice.
            if (!w->isEnabled()) return;
            w->setEnabled(false);
            if (pinta) SetColor(w, clMenu());
            travadosWorkflow_.emplace_back(w);
        };
        // Goes through the whole screen by type: inputs are switched off and greyed, the radio
        // group and the buttons only switched off. New, save, exit and reopen are spared, so the
        // clerk can still leave the screen or ask for the note back.
        for (QWidget* w : findChildren<QWidget*>()) {
            if (dynamic_cast<DBEdit*>(w) || dynamic_cast<DBLookupComboBox*>(w) || dynamic_cast<Memo*>(w) || dynamic_cast<QComboBox*>(w) ||
                dynamic_cast<Edit*>(w))
                desliga(w, true);
            else if (dynamic_cast<DBRadioGroup*>(w))
                desliga(w, false);
            else if (auto* b = dynamic_cast<SpeedButton*>(w); b && b != B_Novo && b != B_Grava && b != B_Sair && b != b_reabrir)
                desliga(w, false);
        }
        b_reabrir->setEnabled(true);
        return;
    }
    // What the lock took is given back; what other rules locked stays locked.
    for (const QPointer<QWidget>& w : travadosWorkflow_) {
        if (!w) continue;
        w->setEnabled(true);
        // The colour is restored for those kinds of control that were painted when they were
        // locked.
        if (!dynamic_cast<SpeedButton*>(w.data()) && !dynamic_cast<DBRadioGroup*>(w.data())) SetColor(w, clWindow());
    }
    travadosWorkflow_.clear();
    b_reabrir->setEnabled(false);
    const QString situacao = Campo("SITUACAO").AsString();
    const bool inserindo = MainTable->State() == platform::db::DataSetState::Insert;
    // Writing off is possible with divergences, or with warnings once the note has been stored.
    b_baixar->setEnabled(situacao == QLatin1String("D") || (situacao == QLatin1String("V") && !inserindo));
}

void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflowNota() {
    // Chooses between the two ways of writing off. With the setting at 0 a plain write-off applies
    // and its date is shown. Otherwise the latest workflow request is read and decides over the
    // lock. It is called after the state rules, since they would free what it locks.
    if (!MainTable) return;
    // 1-2.
    const int forma = Sql(FormaBaixarDivergencia_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}}).Value().toInt();
    if (forma == 0) {
        b_reabrir->setEnabled(false);
        b_reabrir->setVisible(false);
        ReabrirDivergncias1->setEnabled(false);
        Panel36->setVisible(true);
        pnlWorkflow->setVisible(false);
        return;
    }
    // 3.
    b_reabrir->setVisible(true);
    Panel36->setVisible(false);
    pnlWorkflow->setVisible(true);
    qryWorkflow->Close();
    qryWorkflow->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    qryWorkflow->Open();
    // 4.
    if (b_conferir_nota->text() != QLatin1String("&Fechar Nota")) {
        // The button's caption serves as the state here: another text than "&Fechar Nota" means
        // that ativaDesativaTela treated the note as closed, and then the lock is not looked at.
        // The caption must be changed in both places together.
        b_reabrir->setEnabled(false);
        return;
    }
    // 5. The latest request decides.
    const QString situacao = qryWorkflow->IsEmpty() ? QString() : qryWorkflow->FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
    if (situacao.isEmpty() || situacao == QLatin1String("Reprovado")) {
        // No request, or a rejected one, gives the note back to the clerk. The access-key edit is
        // then set by its own rule, because the unlocking may have opened it. A request that is
        // pending or seen locks the screen; another status leaves it as it is.
        travaWorkflow(false);
        ExibeChaveAcesso();
    } else if (situacao == QLatin1String("Pendente") || situacao == QLatin1String("Vistado")) {
        travaWorkflow(true);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(QObject*) {
    // The note is validated again first; the lock is then set from the latest request.
    Sql(ValidarNota_SQL, {{"SEQUENCIAL_NOTA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}).Exec();
    verificaWorkflowNota();
}

// Writes off the warnings of a note after a row of checks: reception divergences, the supervisor's
// permission, the workflow, and the mandatory divergences. The webhook mark is switched off at the
// start, so an attempt that stops at one of these checks does not leave a post armed.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(QObject*) {
    // 1.
    EnviaWebHooks = QStringLiteral("N");
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    const QVariant empresa = Campo("CODIGO_EMPRESA").Value();
    // 2.
    if (Sql(Q_Divergencias_SQL, {{"SEQUENCIAL_NOTA", nota}}).Value().toLongLong() > 0 &&
        velmo::RetornaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt() == 2)
        Recusa(texto("Não é possível baixar divergências do tipo Recepção Física."), MsgDlgType::mtWarning);
    // 3. The supervisor who authorises the write-off, by a test connection of his own.
    QString supervisor;
    // The confirmation is asked for only where the company's setting demands it. Without it
    // supervisor stays empty, and the log step in the save writes nothing.
    if (Sql(PermiteBaixarDivergencia_SQL, {{"CODIGO_EMPRESA", empresa}}).Value().toInt() == 1) {
        using velmo::F_Login_Confirmacao;
        F_Login_Confirmacao = Form::Create<velmo::TF_Login_Confirmacao>(this);
        QPointer<velmo::TF_Login_Confirmacao> login(F_Login_Confirmacao.get());
        rtl::ScopeExit libera{[&login] {
            if (login) login->Free();
            F_Login_Confirmacao.Clear();
        }};
        bool permitido = false;
        // Both kinds of failure end the action: an abort and an error in the login or the query
        // count as no authorisation. The name is trimmed and put in capitals before the permission
        // is looked up.
        try {
            login->ShowModal();
            if (!login || !login->conectou) return;
            supervisor = login->Usuario->text().trimmed().toUpper();
            permitido = Sql(Q_PermissaoBaixarDivergencias_SQL, {{"CODIGO_EMPRESA", empresa}, {"USUARIO", supervisor}}).Value().toLongLong() > 0;
        } catch (const rtl::EAbort&) {
            return;
        } catch (const std::exception&) {
            return;
        }
        if (!permitido) {
            MessageDlg(texto("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\nVerifique em Parâmetros de Materiais, aba Compras, "
                             "sub-aba Usuários!"),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
    }
    // 4.
    if (Sql(FormaBaixarDivergencia_SQL, {{"CODIGO_EMPRESA", empresa}}).Value().toInt() != 0) {
        // Where the workflow is in use, the write-off becomes a request. The note is not closed
        // here; the screen is locked or left open by what the request now says.
        verificaAdvertencia();
        verificaWorkflowNota();
        return;
    }
    // 5.
    verificaAdvertenciaObrigatoria();
    F_Consulta_Divergencia_Baixar = Form::Create<TF_Consulta_Divergencia_Baixar>(this);
    QPointer<TF_Consulta_Divergencia_Baixar> dialogo(F_Consulta_Divergencia_Baixar.get());
    rtl::ScopeExit libera{[&dialogo] {
        if (dialogo) dialogo->Free();
        F_Consulta_Divergencia_Baixar.Clear();
    }};
    if (dialogo->ShowModal() == mrOk && dialogo) {
        // User and time come from the database server, so the clock of the workstation has no part
        // in the record.
        Sql servidor(UsuarioDataServidor_SQL, {});
        auto& u = servidor.Open();
        if (!MainTable->Editing()) MainTable->Edit();
        Campo("USUARIO_BAIXA_DIVERGENCIA").SetValue(u.FieldByName(QStringLiteral("USUARIO")).Value());
        Campo("DATA_BAIXA_DIVERGENCIA").SetValue(u.FieldByName(QStringLiteral("DATA")).Value());
        Campo("JUSTIFICATIVA_BAIXA_DIVERGEN").SetValue(dialogo->Justificativa());
        Campo("DESCRICAO_SITUACAO").SetValue(QStringLiteral("FECHADA"));
        Campo("SITUACAO").SetValue(QStringLiteral("F"));
        EnviaWebHooks = QStringLiteral("S");
        Tipo_Operacao = QStringLiteral("I");
        // Runs after the state is set and before the save, so the compensation is stored in the
        // same save as the write-off.
        if (V_Ressarcimento_Automatico != QLatin1String("N")) GeraRessarcimentoAutomatico();
        // The supervisor's authorisation is written with the write-off, in its transaction.
        gravaComGeracao([&supervisor](qint64 sequencial) {
            if (supervisor.isEmpty()) return;
            Sql(LogBaixaDivergencia_SQL, {{"OBSERVACAO", QStringLiteral("Nota ") + QString::number(sequencial) +
                                                            QStringLiteral(": divergências baixadas com autorização de ") + supervisor}})
                .Exec();
        });
    }
    // Done also when the dialog was cancelled: the screen is set from the state the note has at
    // that point, and F, C and R make it read-only.
    const QString situacao = Campo("SITUACAO").AsString();
    ativaDesativaTela(situacao != QLatin1String("F") && situacao != QLatin1String("C") && situacao != QLatin1String("R"));
}

// ---- Company, category, currency, requester, reception; sending for analysis.

// A value picked in a lookup goes into its field; the caller then runs the field's exit, so a
// picked value passes the checks of a typed one. False when nothing was picked.
bool TF_Nota_Entrada_Detalhe_Novo::aplicaEscolha(const QVariant& escolha, const char* campo, DBEdit* edicao) {
    // An empty choice changes nothing and answers false, which keeps the caller from running the
    // exit. Otherwise edit mode is ensured, the field written and the edit redrawn.
    if (escolha.isNull() || escolha.toString().isEmpty()) return false;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo(campo).SetValue(escolha);
    edicao->refresh();
    return true;
}

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(QObject*) {
    // Moving the focus first makes the control being left run its own exit. If that refuses, the
    // search does not open.
    if (!SetActiveControl(DBEdit5)) return;
    const QVariant escolha = velmo::PesquisaPalavras(PesquisaEmpresa_SQL, {}, 1);
    // The button is passed as sender, so the exit does not commit the edit's text; the field
    // already holds the picked code.
    if (aplicaEscolha(escolha, "CODIGO_EMPRESA", DBEdit5)) DBEdit5Exit(b_empresa);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(QObject* sender) {
    if (!MainTable || !MainTable->Editing()) return;
    if (sender == DBEdit5) DBEdit5->CommitPendingEdit();
    // 1-2.
    Sql leitura(EmpresaPermitida_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}});
    auto& e = leitura.Open();
    if (e.IsEmpty()) {
        // The code is emptied before the refusal, so a company that is not allowed does not stay
        // on the note if the clerk walks away from the message.
        Campo("CODIGO_EMPRESA").Clear();
        Recusa(QStringLiteral("Empresa não permitida ou não cadastrada!"), MsgDlgType::mtError, DBEdit5);
    }
    // 3.
    Campo("RAZAO_SOCIAL_EMPRESA").SetValue(e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    // State and country travel with the company because other rules read them from the header: the
    // operation nature compares the states, and the other taxes take the country as a parameter.
    Campo("UF_EMPRESA").SetValue(e.FieldByName(QStringLiteral("UF")).Value());
    Campo("CODIGO_PAIS").SetValue(e.FieldByName(QStringLiteral("CODIGO_PAIS")).Value());
    // 4-5. A key already typed is checked again for the new company.
    AtualizaPainelChaveAcesso();
    if (!Campo("CHAVE_ACESSO_NFE").AsString().trimmed().isEmpty()) {
        // The remembered key and error are forgotten first; otherwise the key's exit could take it
        // for one already checked.
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        if (DBEdit_ChaveAcessoNFeExit) DBEdit_ChaveAcessoNFeExit();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(QObject*) {
    // 1. Whatever follows, the requester goes with the category.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("CODIGO_FUNCIONARIO").Clear();
    Campo("NOME").Clear();
    // 2-4.
    if (!SetActiveControl(DBEdit28)) return;
    // A cancelled search leaves the category as it was.
    const QVariant escolha = velmo::PesquisaPalavras(PesquisaCategoria_SQL, {}, 2);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(escolha);
    DBEdit28->refresh();
    // With the button as sender the exit applies the category's rules but does not move the focus
    // on, which it does only when the edit itself was left.
    DBEdit28Exit(b_categoria);
}

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(QObject*) {
    if (!SetActiveControl(DBEdit31)) return;
    const QVariant escolha = velmo::PesquisaPalavras(PesquisaMoeda_SQL, {}, 2);
    if (aplicaEscolha(escolha, "CODIGO_INDICE", DBEdit31) && DBEdit31Exit) DBEdit31Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(QObject*) {
    if (!SetActiveControl(DBEdit11)) return;
    const QVariant escolha = velmo::PesquisaPalavras1(PesquisaSolicitante_SQL, 2);
    if (aplicaEscolha(escolha, "CODIGO_FUNCIONARIO", DBEdit11)) DBEdit11Exit(b_solicitante);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(QObject* sender) {
    if (!MainTable) return;
    if (sender == DBEdit11) DBEdit11->CommitPendingEdit();
    // Leaving the edit unchanged must not put the note into edit. The name has to be there as
    // well, otherwise the lookup below is still needed.
    if (!MainTable->Editing() && DBEdit11->text().trimmed() == Campo("CODIGO_FUNCIONARIO").AsString() && !Campo("NOME").IsNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // 1-2.
    const QVariant codigo = Campo("CODIGO_FUNCIONARIO").Value();
    // The name is written whatever the lookup returns, so an unknown code wipes the old name
    // instead of leaving it beside a new code. The check for an inactive person follows only if a
    // name was found.
    const QVariant nome = velmo::RetornaValorCampo(QStringLiteral("velmo_rh.funcionario"), QStringLiteral("nome"),
                                                   QStringLiteral("codigo_funcionario"), QString(), codigo);
    Campo("NOME").SetValue(nome);
    if (nome.isNull() || nome.toString().isEmpty()) return;
    // 3.
    const QVariant entidade = velmo::RetornaValorCampo(QStringLiteral("velmo_rh.funcionario"), QStringLiteral("id_entidade"),
                                                       QStringLiteral("codigo_funcionario"), QString(), codigo);
    // A requester without an entity passes; one whose entity is inactive is refused with the focus
    // back on the code.
    if (!entidade.isNull() && velmo::EntidadeAtiva(entidade.toLongLong()) == 0)
        Recusa(texto("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               DBEdit11);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(QObject*) {
    // The search uses the same statement as the check in DBEdit16Exit, here with a null reception
    // so that it lists the free ones. ATUAL carries the reception the stored note already has; for
    // a new note it is null.
    const QVariant escolha =
        velmo::PesquisaPalavras5(RecepcaoLivre_SQL,
                                 {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()},
                                  {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()},
                                  {"ID_RECEPCAO_PRODUTO", QVariant()},
                                  {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                  {"ATUAL", MainTable->State() == platform::db::DataSetState::Insert ? QVariant()
                                                                                                     : Campo("ID_RECEPCAO_PRODUTO").OldValue()}},
                                 1, 1, 1);
    if (aplicaEscolha(escolha, "ID_RECEPCAO_PRODUTO", DBEdit16)) DBEdit16Exit(DBEdit16);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(QObject*) {
    if (!MainTable) return;
    DBEdit16->CommitPendingEdit();
    auto& recepcao = Campo("ID_RECEPCAO_PRODUTO");
    // An empty reception is accepted, since the category decides elsewhere whether one is needed.
    if (recepcao.IsNull()) return;
    // 1-2. A stored note keeps its own unchanged reception.
    const bool insere = MainTable->State() == platform::db::DataSetState::Insert;
    // The old value lets the statement accept the reception that this note already occupies, which
    // would otherwise count as taken.
    const QVariant atual = insere ? QVariant() : recepcao.OldValue();
    const bool achou = !Sql(RecepcaoLivre_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()},
                                                {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()},
                                                {"ID_RECEPCAO_PRODUTO", recepcao.Value()},
                                                {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                {"ATUAL", atual}})
                           .Value()
                           .isNull();
    // 3.
    if (!achou) {
        if (!MainTable->Editing()) MainTable->Edit();
        // Emptied before the refusal, so the wrong number is not saved.
        recepcao.Clear();
        Recusa(texto("Recepção do Produto não informada no Sistema!"), MsgDlgType::mtWarning, DBEdit16);
    }
}

// ---- The counterpart: supplier or client, placeholders, rural property, the CT-e's carrier.

namespace {
// The client's columns, emptied when a supplier is loaded, so the note does not keep data of both
// parties. They are cleared through FindField, which skips a column the header does not have.
const char* const kCamposCliente[] = {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                                      "UF_CLIENTE_FORNECEDOR"};
const char* const kCamposContrato[] = {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA",
                                     "SEQUENCIAL_TITULO_PAGAR"};
const char* const kCamposFornecedor[] = {"CODIGO_FORNECEDOR",         "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                                         "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR",   "CGC_FORNECEDOR"};
// Reduces a document number to its digits: "12.345/0001" becomes "123450001". The search and the
// comparison with the last loaded CNPJ both use this form, so typing with or without punctuation
// gives the same result.
QString digitos(const QString& t) {
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}
}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::modoFornecedor() const {
    // The mode is not kept in a variable of its own. It is read from the column the code edit is
    // bound to, which the category rules switch, so binding and mode cannot drift apart.
    return DBEdit1->DataField.compare(QStringLiteral("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) == 0;
}

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(QObject*) {
    // The header panel keeps the height its layout gives it (fixed heights would clip our rows).
    if (!DBEdit1->isEnabled() || !DBEdit1->isVisibleTo(this)) return;
    // 1.
    if (!SetActiveControl(DBEdit1)) return;
    // This must come after the focus change: entering the edit stores the current code in this
    // member. The "0" makes CarregaFornecedor load the supplier even if the same code is picked
    // again.
    vCGCFornecedorold = QStringLiteral("0");
    // 2-3.
    const bool fornecedor = modoFornecedor();
    const QVariant escolha = velmo::PesquisaPalavras5(fornecedor ? PesquisaFornecedores_SQL : PesquisaClientes_SQL, {}, 2, 1, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // 4.
    codigo_fornecedor_pesquisa_lupa = escolha.toLongLong();
    const QString tabela = fornecedor ? QStringLiteral("velmo_mat.fornecedor") : QStringLiteral("velmo_fin.cliente");
    const QString chave = fornecedor ? QStringLiteral("codigo_fornecedor") : QStringLiteral("codigo_cliente");
    // The code is read back from the table, which gives null if it does not exist there. That
    // result, and not the picked value, is what remains in the field further down.
    const QVariant valor = velmo::RetornaValorCampo(tabela, chave, chave, QString(), escolha);
    // The text shown before the change is taken now, because the writes below replace it; step 5
    // needs it to see whether the party is another one.
    const QString mostrado = DBEdit1->text().trimmed();
    if (!MainTable->Editing()) MainTable->Edit();
    auto& codigo = Campo(DBEdit1->DataField.toUtf8().constData());
    codigo.SetValue(escolha);
    if (auto* e = MainTable->FindField(QStringLiteral("ID_ENTIDADE")))
        e->SetValue(velmo::RetornaValorCampo(tabela, QStringLiteral("id_entidade"), chave, QString(), escolha));
    // 5. The origin note belonged to the party shown before.
    const bool outroComOrigem = !valor.isNull() && valor.toString() != mostrado && !mostrado.isEmpty() && dbNFOrigem->isVisibleTo(this);
    if (outroComOrigem)
        MessageDlg(texto("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), MsgDlgType::mtWarning, mbYes);
    // 6.
    codigo.SetValue(valor);
    DBEdit1->refresh();
    DBEdit1Exit(b_fornecedor);
    // Cleared after the party is loaded, as the warning announced: the origin note belonged to the
    // party before.
    if (outroComOrigem) {
        Campo("NOTA_COMPLEMENTO").Clear();
        Campo("SERIE_COMPLEMENTO").Clear();
    }
}

// Used by the code and the CNPJ edit alike. It remembers the supplier at entry, so that leaving
// without a change loads nothing again.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(QObject*) {
    vCGCFornecedorold = Campo("CODIGO_FORNECEDOR").AsString();
    AlternaCamposTransparentes();
}

// A placeholder in front is shown over its edit; sent behind, it is hidden.
void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter(QObject*) {
    // The edit takes the focus first: hiding the focused placeholder would hand it elsewhere.
    if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
    edtCodTransparente->setVisible(false);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter(QObject*) {
    if (DBEdtCNPJPessoa->isEnabled() && DBEdtCNPJPessoa->isVisibleTo(this)) SetActiveControl(DBEdtCNPJPessoa);
    edtCNPJTransparente->setVisible(false);
}

void TF_Nota_Entrada_Detalhe_Novo::AlternaCamposTransparentes(QObject* saindo) {
    if (!MainTable || !MainTable->Active()) return;
    // The placeholders show only when code and document are both empty and neither edit has the
    // focus. Both appear or disappear together, so filling one of the fields is enough to remove
    // them.
    const bool vazios = Campo(DBEdit1->DataField.toUtf8().constData()).AsString().trimmed().isEmpty() &&
                        Campo(DBEdtCNPJPessoa->DataField.toUtf8().constData()).AsString().trimmed().isEmpty();
    // A click on a placeholder enters the edit under it; an edit being left has the focus no more.
    const QWidget* foco = ActiveControl() == saindo ? nullptr : ActiveControl();
    const bool frente = vazios && foco != DBEdit1 && foco != DBEdtCNPJPessoa;
    for (auto [transparente, edicao] : {std::pair<QWidget*, QWidget*>{edtCodTransparente, DBEdit1}, {edtCNPJTransparente, DBEdtCNPJPessoa}}) {
        // The edit keeps the focus its placeholder had.
        if (!frente && transparente->hasFocus()) edicao->setFocus(Qt::OtherFocusReason);
        transparente->setVisible(frente);
    }
    // The party may have changed on the way here, so the rural property panel is set again for the
    // one now in the header.
    VerificaPropriedadeRural();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(QObject* sender) {
    if (!MainTable) return;
    if (sender == DBEdtCNPJPessoa) DBEdtCNPJPessoa->CommitPendingEdit();
    const bool fornecedor = modoFornecedor();
    // The placeholders and the last loaded code follow, also when a lookup refuses the party.
    rtl::ScopeExit final{[this] {
        vCGCFornecedorold = Campo("CODIGO_FORNECEDOR").AsString();
        AlternaCamposTransparentes(DBEdtCNPJPessoa);
    }};
    // 1.
    if (!MainTable->Editing()) {
        // Outside edit there is nothing to load; just the mark of the last search is dropped, and
        // the guard above still brings the placeholders up to date.
        codigo_fornecedor_pesquisa_lupa = 0;
        return;
    }
    // 2.
    if (Campo(DBEdtCNPJPessoa->DataField.toUtf8().constData()).AsString().trimmed().isEmpty())
        Campo(fornecedor ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Clear();
    // 3-4.
    ctrl = DBEdtCNPJPessoa;
    // ctrl was set just before and tells the loader to search by document and not by code.
    if (fornecedor) CarregaFornecedor();
    else CarregaCliente();
    // 5-6.
    atualizaUfDaPropriedade();
    // The state of the property has replaced the party's by now. The carrier is suggested only if
    // one of the two codes differs from the last known one.
    if (Campo("CODIGO_CLIENTE").AsInteger() != v_codigo_cliente_old || Campo("CODIGO_FORNECEDOR").AsInteger() != v_codigo_fornecedor_old)
        SugereTransportadoraCTe();
    // Updated after the suggestion, because SugereTransportadoraCTe makes the same comparison
    // itself and would otherwise find no change.
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE").AsInteger();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR").AsInteger();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(QObject* sender) {
    if (!MainTable) return;
    // The text is committed only if the edit itself was left; after a search the field has already
    // been written.
    if (sender == DBEdit1) DBEdit1->CommitPendingEdit();
    // 2. The final step runs whatever the checks did.
    rtl::ScopeExit final{[this] {
        vCGCFornecedorold = Campo("CODIGO_FORNECEDOR").AsString();
        codigo_fornecedor_pesquisa_lupa = 0;
        AlternaCamposTransparentes(DBEdit1);
    }};
    // 1.
    if (!MainTable->Editing()) return;
    const bool fornecedor = modoFornecedor();
    // An emptied code takes the document along. Without this the loader would find no code while
    // the old CNPJ stayed on the screen. The exit of the CNPJ edit does the same in the other
    // direction.
    if (Campo(DBEdit1->DataField.toUtf8().constData()).AsString().trimmed().isEmpty())
        Campo(DBEdtCNPJPessoa->DataField.toUtf8().constData()).Clear();
    // Tells the loader that the search goes by code.
    ctrl = DBEdit1;
    if (fornecedor) CarregaFornecedor();
    else CarregaCliente();
    atualizaUfDaPropriedade();
    if (Campo("CODIGO_CLIENTE").AsInteger() != v_codigo_cliente_old || Campo("CODIGO_FORNECEDOR").AsInteger() != v_codigo_fornecedor_old)
        SugereTransportadoraCTe();
    v_codigo_cliente_old = Campo("CODIGO_CLIENTE").AsInteger();
    v_codigo_fornecedor_old = Campo("CODIGO_FORNECEDOR").AsInteger();
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaUfDaPropriedade() {
    // A party with a rural property is taxed by the state of the property's city, so this runs
    // after the loaders, which write the state of the party's own address. Without a property, or
    // if it is not found, that state stays.
    if (Campo("ID_PROPRIEDADE_RURAL").IsNull()) return;
    Sql leitura(PropriedadeUF_SQL, {{"id_propriedade_rural", Campo("ID_PROPRIEDADE_RURAL").Value()}});
    auto& p = leitura.Open();
    if (!p.IsEmpty()) Campo("UF_CLIENTE_FORNECEDOR").SetValue(p.FieldByName(QStringLiteral("UF_CIDADE")).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaFornecedor() {
    // Finds the supplier by code or document, refuses an inactive one, and fills its columns. The
    // party columns are emptied before the result is looked at, so an unknown supplier, a
    // cancelled choice and a refusal all leave the note without one.
    if (!MainTable || !MainTable->Editing()) return;
    auto& codigo = Campo("CODIGO_FORNECEDOR");
    // The origin decides which key is used. From the document side the code goes into the query as
    // 0 with the digits of the CNPJ; from the code side the document is null.
    const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
    const QString cnpj = digitos(Campo("CGC_FORNECEDOR").AsString());
    // 1. The party loaded last is not searched again; from the CNPJ side a new CNPJ always is.
    if (codigo.AsString() == vCGCFornecedorold && codigo.AsInteger() != 0 && (!porCnpj || cnpj == vCNPJFornecedorold)) return;
    // 2.
    const auto limpa = [this](const char* c) {
        if (auto* f = MainTable->FindField(QString::fromLatin1(c))) f->Clear();
    };
    for (const char* c : kCamposCliente) limpa(c);
    for (const char* c : kCamposContrato) limpa(c);
    // 3.
    Sql busca(CarregaFornecedor_SQL, {{"CODIGO_FORNECEDOR", porCnpj ? QVariant(0) : codigo.Value()},
                                      {"CGC_FORNECEDOR", porCnpj ? QVariant(cnpj) : QVariant()}});
    auto& f = busca.Open();
    // 4.
    for (const char* c : kCamposFornecedor) limpa(c);
    // Emptied with the columns, so that after a failed search the same CNPJ is searched again when
    // it is typed once more.
    vCNPJFornecedorold.clear();
    if (f.IsEmpty()) return;
    QVariant escolhido, nome, uf, entidade;
    // Taken from the first row before a choice is asked for; the rows of a search by CNPJ share
    // this document.
    const QVariant documento = f.FieldByName(QStringLiteral("CGC")).Value();
    // One row is taken as it is. With several suppliers under the same CNPJ the clerk chooses one,
    // and the entity is then read for the chosen code, since it may differ between them.
    if (f.RecordCount() == 1) {
        // 5.
        escolhido = f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        nome = f.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value();
        uf = f.FieldByName(QStringLiteral("UF")).Value();
        entidade = f.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    } else {
        // 6. The supplier chosen among those of the CNPJ passes the same check.
        PesquisaFornecedorPorCNPJ(documento.toString(), escolhido, uf, nome);
        if (escolhido.isNull()) return;
        entidade = velmo::RetornaValorCampo(QStringLiteral("velmo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                            QStringLiteral("codigo_fornecedor"), QString(), escolhido);
    }
    QWidget* foco = porCnpj ? static_cast<QWidget*>(DBEdtCNPJPessoa) : static_cast<QWidget*>(DBEdit1);
    // The check stands before the writes below, so an inactive supplier leaves empty fields. The
    // two edits are redrawn first, to show them empty under the message.
    if (!entidade.isNull() && velmo::EntidadeAtiva(entidade.toLongLong()) == 0) {
        DBEdit1->refresh();
        DBEdtCNPJPessoa->refresh();
        Recusa(texto("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               foco);
    }
    codigo.SetValue(escolhido);
    Campo("CODIGO_CLIENTE_FORNECEDOR").SetValue(escolhido);
    Campo("RAZAO_SOCIAL_FORNECEDOR").SetValue(nome);
    Campo("NOME_CLIENTE_FORNECEDOR").SetValue(nome);
    Campo("UF_CLIENTE_FORNECEDOR").SetValue(uf);
    Campo("CGC_FORNECEDOR").SetValue(documento);
    if (auto* e = MainTable->FindField(QStringLiteral("ID_ENTIDADE"))) e->SetValue(entidade);
    // Kept as digits only, to be compared with what is typed next in the CNPJ edit.
    vCNPJFornecedorold = digitos(documento.toString());
    // 7-10.
    Sql leitura(PaisEntidadeFornecedor_SQL, {{"CODIGO_FORNECEDOR", escolhido}});
    auto& d = leitura.Open();
    // The rural property is offered if the query finds one for this supplier; otherwise the panel
    // is hidden and an earlier property removed.
    HabilitaPropriedadeRural(!d.IsEmpty() && !d.FieldByName(QStringLiteral("PROPRIEDADE_RURAL")).IsNull());
    auto& placa = Campo("PLACA_VEICULO");
    // The plate's pattern is applied for a supplier of country 55 and removed for others, whose
    // plates may have another form.
    placa.EditMask = !d.IsEmpty() && d.FieldByName(QStringLiteral("CODIGO_PAIS")).AsInteger() == 55 ? QStringLiteral("LLL 0A00") : QString();
    auto& numero = Campo("NOTA_ENTRADA");
    // A party of entity type "E" may have document numbers of another shape, so format and mask
    // are removed. For the others the company's mask is put back, because the supplier before may
    // have been one of those. Without a parameter row the present mask stays.
    if (!d.IsEmpty() && d.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("E")) {
        numero.DisplayFormat.clear();
        numero.EditMask.clear();
    } else if (modulo_ && modulo_->Q_NotaEntradaParametro->Active() && !modulo_->Q_NotaEntradaParametro->IsEmpty()) {
        const QString mascara = modulo_->Q_NotaEntradaParametro->FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
        numero.DisplayFormat = mascara;
        numero.EditMask = mascara;
    }
    DBEdit1->refresh();
    DBEdtCNPJPessoa->refresh();
}

void TF_Nota_Entrada_Detalhe_Novo::PesquisaFornecedorPorCNPJ(const QString& cnpj, QVariant& codigo, QVariant& uf, QVariant& nome) {
    // The three results are emptied first, so after a cancelled search the caller sees a null code
    // and stops. If the code is chosen but its row is not found, name and state remain null.
    codigo = uf = nome = QVariant();
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaFornecedorCNPJ_SQL, {{"CGC", cnpj}}, 1, 2, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    codigo = escolha;
    Sql leitura(FornecedorPorCodigo_SQL, {{"CODIGO_FORNECEDOR", escolha}});
    auto& f = leitura.Open();
    if (f.IsEmpty()) return;
    nome = f.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value();
    uf = f.FieldByName(QStringLiteral("UF")).Value();
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaCliente() {
    // V_Carrega_CPF_CNPJ is off while FormShow is preparing the screen, so a client is not
    // searched again then; step 36 of the show switches it on.
    if (!V_Carrega_CPF_CNPJ || !MainTable || !MainTable->Editing()) return;
    // 1.
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR"})
        if (auto* f = MainTable->FindField(QString::fromLatin1(c))) f->Clear();
    // 2.
    const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
    // As with the supplier, a search by document sends 0 as the code, and a search by code sends a
    // null document.
    Sql busca(CarregaCliente_SQL, {{"codigo_cliente", porCnpj ? QVariant(0) : Campo("CODIGO_CLIENTE").Value()},
                                   {"CGC_CLIENTE", porCnpj ? QVariant(digitos(Campo("CGC_CLIENTE").AsString())) : QVariant()}});
    auto& c = busca.Open();
    const auto limpaCliente = [this] {
        for (const char* f : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                              "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"})
            if (auto* campo = MainTable->FindField(QString::fromLatin1(f))) campo->Clear();
    };
    if (c.IsEmpty()) {
        // 4.
        limpaCliente();
    } else {
        // 3. An inactive client leaves nothing of itself on the note.
        const auto& entidade = c.FieldByName(QStringLiteral("ID_ENTIDADE"));
        // The client's columns are emptied before the refusal, and the focus goes to the edit the
        // search came from. A client without an entity is not checked.
        if (!entidade.IsNull() && velmo::EntidadeAtiva(entidade.AsInteger()) == 0) {
            limpaCliente();
            DBEdit1->refresh();
            DBEdtCNPJPessoa->refresh();
            Recusa(texto("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
                   porCnpj ? static_cast<QWidget*>(DBEdtCNPJPessoa) : static_cast<QWidget*>(DBEdit1));
        }
        // Code and name are written twice: into the client's own columns and into the pair shared
        // with suppliers, which rules that do not care about the kind of party read.
        Campo("CODIGO_CLIENTE").SetValue(c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        Campo("CODIGO_CLIENTE_FORNECEDOR").SetValue(c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        Campo("RAZAO_SOCIAL_CLIENTE").SetValue(c.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        Campo("NOME_CLIENTE_FORNECEDOR").SetValue(c.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        Campo("UF_CLIENTE_FORNECEDOR").SetValue(c.FieldByName(QStringLiteral("UF")).Value());
        Campo("CGC_CLIENTE").SetValue(c.FieldByName(QStringLiteral("CGC")).Value());
    }
    DBEdit1->refresh();
    DBEdtCNPJPessoa->refresh();
    // 5.
    VerificaPropriedadeCliente();
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool Value) {
    // Switching the property off also removes one that is already on the note, since it belonged
    // to another party. Edit mode is entered only if there is something to remove, so showing a
    // note without a property leaves it unchanged.
    if (!Value && MainTable && MainTable->Active() &&
        (!Campo("ID_PROPRIEDADE_RURAL").IsNull() || !Campo("DESC_PROPRIEDADE_RURAL").IsNull())) {
        if (!MainTable->Editing()) MainTable->Edit();
        Campo("ID_PROPRIEDADE_RURAL").Clear();
        Campo("DESC_PROPRIEDADE_RURAL").Clear();
    }
    panel_propriedade->setVisible(Value);
    DBEdit32->setEnabled(Value);
    DBEdit32->SetReadOnly(!Value);
    b_propriedade->setEnabled(Value);
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeFornecedor() {
    // The same condition as in CarregaFornecedor, for the occasions when the supplier is not
    // loaded again.
    Sql leitura(PaisEntidadeFornecedor_SQL, {{"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()}});
    auto& d = leitura.Open();
    HabilitaPropriedadeRural(!d.IsEmpty() && !d.FieldByName(QStringLiteral("PROPRIEDADE_RURAL")).IsNull());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeCliente() {
    // For a client the number of its properties decides; one is enough to show the panel.
    HabilitaPropriedadeRural(Sql(PropriedadesCliente_SQL, {{"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()}}).Value().toLongLong() > 0);
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeRural() {
    if (!MainTable || !MainTable->Active()) return;
    if (modoFornecedor()) VerificaPropriedadeFornecedor();
    else VerificaPropriedadeCliente();
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(QObject*) {
    if (!SetActiveControl(DBEdit32)) return;
    const bool fornecedor = modoFornecedor();
    const QVariant escolha =
        velmo::PesquisaPalavras5(PesquisaPropriedade_SQL,
                                 {{"CODIGO_FORNECEDOR", fornecedor ? Campo("CODIGO_FORNECEDOR").Value() : QVariant()},
                                  {"CODIGO_CLIENTE", fornecedor ? QVariant() : Campo("CODIGO_CLIENTE").Value()}},
                                 1, 4, 1);
    if (aplicaEscolha(escolha, "ID_PROPRIEDADE_RURAL", DBEdit32)) DBEdit32Exit(b_propriedade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(QObject* sender) {
    if (!MainTable || !MainTable->Editing()) return;
    if (sender == DBEdit32) DBEdit32->CommitPendingEdit();
    auto& propriedade = Campo("ID_PROPRIEDADE_RURAL");
    // An emptied property takes its description along and is not checked further.
    if (propriedade.IsNull()) {
        Campo("DESC_PROPRIEDADE_RURAL").Clear();
        return;
    }
    // Only a property of the note's party: another owner's is refused.
    Sql leitura(PropriedadeUF_SQL, {{"id_propriedade_rural", propriedade.Value()}});
    auto& p = leitura.Open();
    if (p.IsEmpty()) return;
    const bool fornecedor = modoFornecedor();
    const QVariant dono = velmo::RetornaValorCampo(fornecedor ? QStringLiteral("velmo_mat.fornecedor") : QStringLiteral("velmo_fin.cliente"),
                                                   QStringLiteral("id_entidade"),
                                                   fornecedor ? QStringLiteral("codigo_fornecedor") : QStringLiteral("codigo_cliente"),
                                                   QString(), Campo(fornecedor ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Value());
    // The owner is compared through the entity, which the property and the party have in common,
    // whether the party is a supplier or a client. Both fields are emptied before the refusal.
    if (p.FieldByName(QStringLiteral("ID_ENTIDADE")).Value().toString() != dono.toString()) {
        propriedade.Clear();
        Campo("DESC_PROPRIEDADE_RURAL").Clear();
        DBEdit32->refresh();
        Recusa(texto("Propriedade Rural inválida para o Pecuarista informado ! "), MsgDlgType::mtError, DBEdit32);
    }
    // From here on the note's state is that of the property's city. Edit1Exit compares it with the
    // company's state, so the choice of the property can change which operation natures are
    // accepted.
    Campo("UF_CLIENTE_FORNECEDOR").SetValue(p.FieldByName(QStringLiteral("UF_CIDADE")).Value());
    Campo("DESC_PROPRIEDADE_RURAL").SetValue(p.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// Proposes the carrier that belongs to the same entity as the party. It applies to documents of
// model 57 with the transport tab visible, and only if the party has changed since the last run.
void TF_Nota_Entrada_Detalhe_Novo::SugereTransportadoraCTe() {
    if (!MainTable || !MainTable->Editing()) return;
    // 1.
    if (Campo("CODIGO_MODELO_DOCUMENTO").AsString() != QLatin1String("57") || !tbsTransporte->TabVisible()) return;
    if (Campo("CODIGO_FORNECEDOR").AsInteger() == v_codigo_fornecedor_old && Campo("CODIGO_CLIENTE").AsInteger() == v_codigo_cliente_old)
        return;
    const bool inserindo = MainTable->State() == DataSetState::Insert;
    auto& transportadora = Campo("SEQUENCIAL_TRANSPORTADORA");
    // 2-3. The party's entity is the carrier's.
    const bool cliente = !Campo("CODIGO_CLIENTE").AsString().trimmed().isEmpty();
    // A client on the note has priority; the supplier is used when the client's code is empty.
    const qint64 parte = cliente ? Campo("CODIGO_CLIENTE").AsInteger() : Campo("CODIGO_FORNECEDOR").AsInteger();
    // Without a party, a new note loses the suggested carrier, while a stored one keeps what it
    // has.
    if (parte <= 0) {
        if (inserindo && !transportadora.IsNull()) {
            transportadora.Clear();
            Campo("RAZAO_SOCIAL").Clear();
        }
        return;
    }
    // 4.
    Sql leitura(TransportadoraDaParte_SQL, {{"CODIGO_CLIENTE", cliente ? QVariant(parte) : QVariant()},
                                            {"CODIGO_FORNECEDOR", cliente ? QVariant() : QVariant(parte)}});
    auto& t = leitura.Open();
    // A party that is no carrier empties the field. If the found carrier equals the present one,
    // neither branch writes anything.
    if (t.IsEmpty()) {
        // 6.
        transportadora.Clear();
        Campo("RAZAO_SOCIAL").Clear();
    } else if (const QVariant achada = t.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value();
               achada.toString() != transportadora.AsString()) {
        // 5.
        if (inserindo || transportadora.IsNull() ||
            MessageDlg(texto("Deseja alterar a Transportadora da aba de Transporte ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
            // A new note or an empty field is filled without asking; a carrier already chosen on a
            // stored note is replaced only if the clerk agrees.
            transportadora.SetValue(achada);
            // The name comes with the carrier, also where the carrier edit's own check is off.
            Campo("RAZAO_SOCIAL").SetValue(t.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        }
    }
    DBEdit13->refresh();
    // The carrier's exit is run to bring in the plate and its state and to check that the carrier
    // is active.
    DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::recarregaCabecalho() {
    // The key is kept before the dataset is closed, because afterwards there is no current row to
    // read it from; Locate then returns to the same note. The controls are held still meanwhile,
    // and the guard frees them also if the opening fails.
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    auto& q = *modulo_->Q_Nota_Entrada;
    q.DisableControls();
    rtl::ScopeExit volta{[&q] { q.EnableControls(); }};
    q.Close();
    q.Open();
    q.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(QObject*) {
    // Nothing happens without a module, whose header is reloaded below, or while updates are
    // barred.
    if (!MainTable || !modulo_ || NO_Update) return;
    const QString caption = b_EnviarAnalise->text();
    // The direction is read from the button's caption, which aplicaSituacao sets by the note's
    // state. A caption that is neither of the two ends the action, so the texts here and there
    // have to match.
    const bool envia = caption == texto("Enviar para Análise");
    if (!envia && caption != QLatin1String("Desfazer Envio")) return;
    if (MessageDlg(envia ? texto("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?")
                         : texto("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();
    // What the clerk typed is saved first; a failing save stops here.
    if (MainTable->Editing() || MainTable->UpdatesPending()) Grava();
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    // The sending cannot be undone once a divergence has been resolved in the console; that
    // resolution has to be undone first.
    if (!envia && Sql(DivergenciaResolvida_SQL, {{"SEQUENCIAL_NOTA", nota}}).Value().toLongLong() > 0)
        Recusa(texto("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!"),
               MsgDlgType::mtError);
    // Each update starts from the state read here: a note another user changed meanwhile is refused.
    const long long linhas = envia ? Sql(EnviaAnalise_SQL, {{"id_nota_entrada", nota}, {"situacao_lida", Campo("SITUACAO").Value()}}).Exec()
                                   : Sql(DesfazEnvioAnalise_SQL, {{"id_nota_entrada", nota}}).Exec();
    // The update counts the rows it changed. Anything but one means that the note was no longer in
    // the state seen on this screen, and the clerk is told to open it again.
    if (linhas != 1) Recusa(texto("A nota foi alterada por outro usuário. Por favor, reabra a nota."), MsgDlgType::mtError);
    b_EnviarAnalise->setText(envia ? QStringLiteral("Desfazer Envio") : texto("Enviar para Análise"));
    // The update went past the dataset, so the header is read again before the locks are set from
    // it.
    recarregaCabecalho();
    HabilitaEdicaoNota(!envia);
    ativaDesativaTela(!envia);
    b_EnviarAnalise->setEnabled(true);
    b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
    FecharNota1->setText(QStringLiteral("Fechar Nota"));
}

// ---- Ledger account, cost object, operation nature, totals.

void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit(QObject* sender) {
    if (!MainTable || !MainTable->Editing()) return;
    if (sender == DBEdit23) DBEdit23->CommitPendingEdit();
    // Taken after the commit, so the description, the cost object rule and the check below all
    // work with the code just typed.
    const QVariant codigo = Campo("CODIGO_EMPENHO").Value();
    // 1.
    Campo("DESCRICAO_EMPENHO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_ger.Empenho"), QStringLiteral("Descricao"),
                                                                 QStringLiteral("Codigo_Empenho"), QString(), codigo));
    // 2.
    if (DBEdit23->text().trimmed().isEmpty()) return;
    // With the unified chart the same field is a ledger account. The messages change their wording
    // accordingly, and the rule for the cost object applies.
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(codigo);
    Sql leitura(EmpenhoAtivo_SQL, {{"CODIGO", codigo}});
    auto& e = leitura.Open();
    if (e.IsEmpty()) return;
    // Two separate refusals: a code that is switched off, and one that is active but not meant for
    // financial use. In both the focus returns to the edit.
    if (e.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
        Recusa(unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"), MsgDlgType::mtWarning,
               DBEdit23);
    if (e.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
        Recusa(unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!") : QStringLiteral("Empenho não ativado para Financeiro!!"),
               MsgDlgType::mtWarning, DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit(QObject* sender) {
    if (!MainTable || !MainTable->Editing()) return;
    if (sender == DBEdit24) DBEdit24->CommitPendingEdit();
    // Read after the commit. The description is written even if the lookup finds nothing, so an
    // old text does not stay beside a new code.
    const QVariant codigo = Campo("CODIGO_OBJETO_CUSTO").Value();
    // 1.
    Campo("DESCRICAO_OBJETO_CUSTO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_GER.Objeto_Custo"), QStringLiteral("Descricao"),
                                                                      QStringLiteral("Codigo_Objeto_Custo"), QString(), codigo));
    // 2. An unknown cost object is refused as an inactive one.
    if (DBEdit24->text().trimmed().isEmpty()) return;
    const QVariant ativo = Sql(ObjetoCustoAtivo_SQL, {{"CODIGO", codigo}}).Value();
    if (ativo.isNull() || ativo.toInt() == 0) Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), MsgDlgType::mtWarning, DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(QObject*) {
    if (!SetActiveControl(Edit1)) return;
    const QString ufEmpresa = Campo("UF_EMPRESA").AsString(), ufParte = Campo("UF_CLIENTE_FORNECEDOR").AsString();
    QVariant tipo;
    if (Campo("EH_FRETE").AsInteger() != 1)
        tipo = ufEmpresa == ufParte ? QStringLiteral("DE") : ufParte == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaNatureza_SQL, {{"TIPO_NATUREZA", tipo}}, 2, 1, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    Edit1->setEditText(escolha.toString());
    // The exit is called with the button as sender and checks the chosen nature just as it checks
    // a typed one.
    Edit1Exit(SpeedButton1);
}

// Shows the message and marks that a divergence was found. The abort happens only if the box can
// take the focus; otherwise the method returns, so the caller has to be ready to go on after it.
void TF_Nota_Entrada_Detalhe_Novo::recusaCfop(const QString& mensagem, bool abaImpostos) {
    if (abaImpostos) PageControl1->SetActivePage(TabSheetImpostos);
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    encontrouDivergencia = true;
    if (Edit1->isEnabled() && Edit1->isVisibleTo(this)) {
        FocaSePuder(Edit1);
        rtl::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(QObject*) {
    // This local name hides the helper texto() inside the method, which is why the messages below
    // are built with QStringLiteral.
    const QString texto = Edit1->currentText().trimmed();
    // 1.
    b_gera_tributacao->setEnabled(!texto.isEmpty() && texto != QLatin1String("0"));
    // "0", the list's first item, names no operation nature.
    if (texto.isEmpty() || texto == QLatin1String("0") || !MainTable) return;
    // 2. A text that is no number is refused as the datasets refuse one.
    bool numero = false;
    // The whole text must be a number; "1102a" is refused as well. The box can be typed in freely,
    // so it offers no check of its own.
    const qlonglong codigo = texto.toLongLong(&numero);
    if (!numero) {
        MessageDlg(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto), MsgDlgType::mtError, mbOK);
        FocaSePuder(Edit1);
        rtl::Abort();
    }
    Sql leitura(Natureza_SQL, {{"CODIGO", codigo}});
    auto& n = leitura.Open();
    if (n.IsEmpty()) {
        recusaCfop(QStringLiteral("CFOP inexistente !"), false);
        return;
    }
    // 3. A company of country 5860 is never refused for the states.
    if (Campo("EH_FRETE").AsInteger() == 0 && velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) {
        // The kind stored for the nature is compared with the two states. In the same state it
        // must be "DE", with a party abroad "EI", and between two states "FE". Freight notes are
        // left out of this comparison.
        const QString tipo = n.FieldByName(QStringLiteral("TIPO_NATUREZA")).AsString().trimmed();
        const QString ufEmpresa = Campo("UF_EMPRESA").AsString(), ufParte = Campo("UF_CLIENTE_FORNECEDOR").AsString();
        const auto verifica = [&]() -> bool {
            if (ufEmpresa == ufParte && tipo != QLatin1String("DE")) {
                recusaCfop(QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"), false);
                return false;
            }
            if (ufParte == QLatin1String("EX") && tipo != QLatin1String("EI")) {
                recusaCfop(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"), false);
                return false;
            }
            if (ufEmpresa != ufParte && ufParte != QLatin1String("EX") && tipo != QLatin1String("FE")) {
                recusaCfop(QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!"), true);
                return false;
            }
            return true;
        };
        verifica();
    }
    Label32->setText(n.FieldByName(QStringLiteral("NOME")).AsString());
    // The list is closed before the freight parameter changes, then opened for the current note.
    Q_Grid_Tributacao->Close();
    Q_Grid_Tributacao->ParamByName(QStringLiteral("FRETE")).setValue(Campo("EH_FRETE").AsInteger());
    reabreLista(Q_Grid_Tributacao);
    // The formats are set after the opening, when the fields can be found. The rate gets four
    // decimals, the two amounts get two.
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("BASE_CALCULO"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("IMPOSTO_CREDITADO"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("ALIQUOTA"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.0000");
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaTributacao() {
    // An empty box means the note has no nature to show, so the lists are left as they are.
    if (Edit1->currentText().trimmed().isEmpty()) return;
    // 1-3.
    Q_Grid_Tributacao->Close();
    Q_Grid_Tributacao->ParamByName(QStringLiteral("FRETE")).setValue(Campo("EH_FRETE").AsInteger());
    reabreLista(Q_Grid_Tributacao);
    // The other taxes need two parameters besides the note's key, and both are set while the query
    // is closed.
    if (temTexto(Q_Outra_Tributacao)) {
        Q_Outra_Tributacao->Close();
        Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).setValue(Campo("CODIGO_PAIS").Value());
        Q_Outra_Tributacao->ParamByName(QStringLiteral("frete")).setValue(Campo("EH_FRETE").AsInteger());
        reabreLista(Q_Outra_Tributacao);
    }
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("BASE_CALCULO"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("IMPOSTO_CREDITADO"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    if (auto* f = Q_Grid_Tributacao->FindField(QStringLiteral("ALIQUOTA"))) f->DisplayFormat = QStringLiteral("#,###,###,##0.0000");
    // 4.
    const QString texto = Edit1->currentText().trimmed();
    b_gera_tributacao->setEnabled(!texto.isEmpty() && texto != QLatin1String("0"));
    // 5-6.
    if (!Q_Grid_Tributacao->IsEmpty()) {
        // The box takes the nature of the first tax line as a whole number, the form in which the
        // list and the check expect it.
        Edit1->setEditText(QString::number(Q_Grid_Tributacao->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsInteger()));
        Edit1Exit(Edit1);
    }
    if (!Edit1->currentText().trimmed().isEmpty()) Edit1Exit(Edit1);
}

void TF_Nota_Entrada_Detalhe_Novo::totalAlterado(QObject* sender) {
    // The common exit of the totals that only feed the sum: the text is committed and the total
    // calculated again. A sender that is no data edit skips the commit.
    if (!MainTable || !MainTable->Editing()) return;
    if (auto* e = dynamic_cast<DBEdit*>(sender)) e->CommitPendingEdit();
    Valor_Total(sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    DBEdit7->CommitPendingEdit();
    const rtl::Decimal valor = Campo("TOTAL_PRODUTOS").IsNull() ? rtl::Decimal() : Campo("TOTAL_PRODUTOS").AsDecimal();
    // A total of zero or below neither changes the note's total nor reaches the items.
    if (valor <= rtl::Decimal()) return;
    Valor_Total(DBEdit7);
    // Leaving the edit unchanged reprocesses nothing.
    if (valor == new_total_produtos) return;
    // The member is updated before the call, since the three members are passed on together. If
    // the products go from 1000 to 1200, the items are recalculated with 1200 and the expenses and
    // discounts last known.
    new_total_produtos = valor;
    if (RecalculaImpostoItens) RecalculaImpostoItens(new_total_produtos, new_despesas_acessorias, new_descontos);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    DBEdit9->CommitPendingEdit();
    const rtl::Decimal valor = Campo("DESPESAS_ACESSORIAS").IsNull() ? rtl::Decimal() : Campo("DESPESAS_ACESSORIAS").AsDecimal();
    // The sum is made again only if there are products. The comparison after it decides separately
    // about the items, so expenses can be passed on to them even without a new total.
    if (Campo("TOTAL_PRODUTOS").AsDecimal() > rtl::Decimal()) Valor_Total(DBEdit9);
    if (valor == new_despesas_acessorias) return;
    new_despesas_acessorias = valor;
    if (RecalculaImpostoItens) RecalculaImpostoItens(new_total_produtos, new_despesas_acessorias, new_descontos);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    DBEdit8->CommitPendingEdit();
    const rtl::Decimal valor = Campo("DESCONTOS").IsNull() ? rtl::Decimal() : Campo("DESCONTOS").AsDecimal();
    // A note discount and the items' own discounts exclude each other.
    if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->habilitaDescontoItem(valor <= rtl::Decimal());
    // As with the expenses, the total needs products above zero, while a changed discount goes on
    // to the items in either case.
    if (Campo("TOTAL_PRODUTOS").AsDecimal() > rtl::Decimal()) Valor_Total(DBEdit8);
    if (valor == new_descontos) return;
    new_descontos = valor;
    if (RecalculaImpostoItens) RecalculaImpostoItens(new_total_produtos, new_despesas_acessorias, new_descontos);
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraTransporte() {
    if (!tbsTransporte->TabVisible()) return;
    // 1.
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString();
    if (modelo != QLatin1String("57") && modelo != QLatin1String("63") && modelo != QLatin1String("67")) {
        // For other models the transport fields have no special rule and are simply open.
        HabilitaTransporte();
        return;
    }
    // 2.
    if (!MainTable || !MainTable->Editing()) return;
    // Everything is closed first and then opened piece by piece, so a branch that opens nothing
    // leaves the panel locked.
    DesabilitaTransporte();
    // Closed and opened again because the category may have changed; the BeforeOpen handler puts
    // the current one into the query.
    Q_ModalidadeTransporte->Close();
    Q_ModalidadeTransporte->Open();
    const QString situacao = Campo("SITUACAO").AsString();
    // 3.
    if (Q_ModalidadeTransporte->IsEmpty()) {
        // A category without a transport mode leaves the fields to the clerk, unless the note is
        // closed.
        if (situacao == QLatin1String("F")) DesabilitaTransporte();
        else HabilitaTransporte();
        return;
    }
    // True when the category or the model differs from the last one dealt with. The category's
    // values are written only then, so what the clerk changed afterwards is not overwritten at the
    // next showing.
    const bool mudou = v_sequencial_categoria_entrada_old != Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsInteger() ||
                       v_codigo_modelo_documento_old != modelo;
    // A value the category imposes is written only when it differs, so showing a note again does
    // not mark it changed.
    const auto impoe = [this](const char* coluna, const QVariant& valor) {
        auto& f = Campo(coluna);
        if (f.AsString() != valor.toString()) f.SetValue(valor);
    };
    // 4.
    const QString tipoFrete = Q_ModalidadeTransporte->FieldByName(QStringLiteral("TIPO_FRETE")).AsString().trimmed();
    // Locks the freight type with its caption and colour. It is a function because
    // HabilitaTransporte, called further down, opens these controls again.
    const auto travaTipoFrete = [this] {
        Label17->setEnabled(false);
        SetColor(DBLookupComboBox2, clMenu());
        Pn_ModalidadeFrete->setEnabled(false);
    };
    if (!tipoFrete.isEmpty()) {
        travaTipoFrete();
        // The combo needs its list open to show the description of the code written next.
        if (!Q_ModalidadeFrete->Active()) Q_ModalidadeFrete->Open();
        if (mudou) impoe("TIPO_FRETE", tipoFrete);
    } else {
        Pn_ModalidadeFrete->setEnabled(true);
        Label17->setEnabled(true);
        SetColor(DBLookupComboBox2, clWindow());
    }
    // 5.
    if (!Q_ModalidadeTransporte->FieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).IsNull()) {
        if (mudou) {
            // The mode comes from the category. Its exit is run with another sender than the edit,
            // which loads the description and the plate rule without committing the edit's text.
            impoe("CODIGO_MODALIDADE_TRANSPORTE", Q_ModalidadeTransporte->FieldByName(QStringLiteral("CODIGO_MODALIDADE_TRANSPORTE")).Value());
            DBEdit17->refresh();
            DBEdit17Exit(this);
        }
        if (situacao != QLatin1String("C") && situacao != QLatin1String("F") && situacao != QLatin1String("R")) {
            HabilitaTransporte();
            // The freight type the category imposes stays locked beside the freed panel.
            if (!tipoFrete.isEmpty()) travaTipoFrete();
        }
    } else {
        // The category imposes no mode, so the mode alone is opened for the clerk.
        Label20->setEnabled(true);
        SetColor(DBEdit17, clWindow());
        Pn_ModalidadeTransporte->setEnabled(true);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaTransporte() {
    // The counterpart of DesabilitaTransporte: it frees the panel with its children and gives the
    // edits their normal colour.
    velmo::HabilitaControles(PnlTransporte, true);
    for (QWidget* w : std::initializer_list<QWidget*>{PnlTransporte, Pn_ModalidadeFrete, Label16, Label18, lblQtdVolumes, lblEspVol, DBText18,
                                                      DBText19})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Pn_ModalidadeTransporte, Label17, Label20}) w->setEnabled(Pn_ModalidadeFrete->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit12, DBEdit18})
        SetColor(w, clWindow());
}

void TF_Nota_Entrada_Detalhe_Novo::DesabilitaTransporte() {
    // Closes the panels, captions and both search buttons, and greys the edits. DBEdit13Exit looks
    // at the carrier's button, so closing it here also switches off the carrier's check.
    for (QWidget* w : std::initializer_list<QWidget*>{PnlTransporte, Pn_ModalidadeFrete, Pn_ModalidadeTransporte, Label17, Label20, Label16,
                                                      Label18, lblQtdVolumes, lblEspVol, DBText18, DBText19, b_modalidade, b_transportadora})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, DBEdit17, DBEdit13, DBEdit14, DBEdit15, DBEdit12, DBEdit18})
        SetColor(w, clMenu());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen() {
    QString versao;
    // The list of freight modes depends on the version of the NF-e layout. It is taken from the
    // company's parameters, and "3.10" is used when they are closed, empty or without a version.
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty()) versao = Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML_NFE")).AsString();
    Q_ModalidadeFrete->ParamByName(QStringLiteral("VERSAO_XML_NFE")).setValue(versao.trimmed().isEmpty() ? QStringLiteral("3.10") : versao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeTransporteBeforeOpen() {
    // Binds the category currently in the header, so reopening the query is enough after a change
    // of category.
    Q_ModalidadeTransporte->ParamByName(QStringLiteral("sequencial_categoria_entrada"))
        .setValue(Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(QObject*) {
    // Leaving a field whose exit refuses its value ends the search.
    if (!SetActiveControl(DBEdit13)) return;
    const QVariant escolha = velmo::PesquisaPalavras1(PesquisaTransportadora_SQL, 2);
    // Passes the carrier's edit as sender, as if the code had been typed.
    if (aplicaEscolha(escolha, "SEQUENCIAL_TRANSPORTADORA", DBEdit13)) DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(QObject*) {
    // A locked transport panel has its search button off, and the check is then skipped: the code
    // came from elsewhere and the clerk could not correct it here.
    if (!MainTable || !MainTable->Editing() || !b_transportadora->isEnabled()) return;
    DBEdit13->CommitPendingEdit();
    auto& codigo = Campo("SEQUENCIAL_TRANSPORTADORA");
    // 1.
    if (codigo.IsNull() || codigo.AsDecimal() <= rtl::Decimal(0)) {
        Campo("RAZAO_SOCIAL").Clear();
        return;
    }
    // 2.
    Sql leitura(Transportadora_SQL, {{"codigo", codigo.Value()}});
    auto& t = leitura.Open();
    if (t.IsEmpty()) Recusa(texto("Tranportadora não encontrada ou não cadastrada!"), MsgDlgType::mtWarning, DBEdit13);
    // The vehicle's plate and state come with the carrier and replace the ones on the note.
    Campo("PLACA_VEICULO").SetValue(t.FieldByName(QStringLiteral("PLACA_VEICULO")).Value());
    Campo("UF_PLACA").SetValue(t.FieldByName(QStringLiteral("UF_PLACA")).Value());
    Campo("RAZAO_SOCIAL").SetValue(t.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    // 3.
    const auto& entidade = t.FieldByName(QStringLiteral("ID_ENTIDADE"));
    // A carrier without an entity passes; one whose entity is inactive is refused.
    if (!entidade.IsNull() && velmo::EntidadeAtiva(entidade.AsInteger()) == 0)
        Recusa(texto("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError,
               DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(QObject*) {
    if (!SetActiveControl(DBEdit17)) return;
    const QVariant escolha = velmo::PesquisaPalavras1(PesquisaModalidadeTransporte_SQL, 1);
    if (aplicaEscolha(escolha, "CODIGO_MODALIDADE_TRANSPORTE", DBEdit17)) DBEdit17Exit(DBEdit17);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(QObject* sender) {
    if (!MainTable || !MainTable->Editing()) return;
    if (sender == DBEdit17) DBEdit17->CommitPendingEdit();
    // Trimmed, so an edit holding just blanks counts as empty and clears the mode.
    const QString codigo = Campo("CODIGO_MODALIDADE_TRANSPORTE").AsString().trimmed();
    // 2. The plate edits keep their visibility.
    if (codigo.isEmpty()) {
        Campo("ID_MODALIDADE_TRANSPORTE").Clear();
        Campo("DESCRICAO_MODALIDADE_TRANSP").SetValue(QString());
        Campo("UTILIZA_PLACA").SetValue(0);
        return;
    }
    // 1.
    Sql leitura(ModalidadeTransporte_SQL, {{"codigo", codigo}});
    auto& m = leitura.Open();
    if (m.IsEmpty()) Recusa(texto("Modalidade de Transporte não encontrada!"), MsgDlgType::mtWarning, DBEdit17);
    // The edit shows a code, while the note refers to the mode by its key; both are kept together
    // here, with the flag that says whether a plate is used.
    Campo("ID_MODALIDADE_TRANSPORTE").SetValue(m.FieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).Value());
    Campo("DESCRICAO_MODALIDADE_TRANSP").SetValue(m.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")).Value());
    Campo("UTILIZA_PLACA").SetValue(m.FieldByName(QStringLiteral("UTILIZA_PLACA")).Value());
    // The plate edits follow the mode just chosen.
    ExibePlacaVeiculo(m.FieldByName(QStringLiteral("UTILIZA_PLACA")).AsInteger() == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::NumeraNotaPropria() {
    // Draws a number only for a note being inserted that the category rules marked with "DEV". A
    // note with a number keeps it, so running this twice does not use up a second one. The next
    // number is looked up within company, species and series.
    if (!MainTable || MainTable->State() != DataSetState::Insert || tipoNumeracaoNota != QLatin1String("DEV")) return;
    if (!Campo("NOTA_ENTRADA").IsNull()) return;
    Campo("NOTA_ENTRADA").SetValue(Sql(ProximoNumeroDevolucao_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()},
                                                                   {"ESPECIE", Campo("ESPECIE").Value()},
                                                                   {"SERIE", Campo("SERIE").Value()}})
                                       .Value());
}

// The workflow's switch is one value for the whole system, read anew at each call.
int TF_Nota_Entrada_Detalhe_Novo::UtilizaWorkflowNotaEntrada() { return Sql(UtilizaWorkflow_SQL, {}).Value().toInt(); }

void TF_Nota_Entrada_Detalhe_Novo::reabreLista(platform::db::Query* q) {
    // A list whose statement its module has not given yet stays closed.
    if (!temTexto(q)) return;
    // A reopen its tab was waiting for is this one.
    if (TabSheet* aba = abaDaLista(q); aba && aba->Ready(q)) return;
    // Closing first forces a new read; the parameter is set while the query is closed, and the
    // opening then uses the note now in the header. Lists with further parameters need them set
    // before this method is called.
    q->Close();
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    q->Open();
}

// No step of the show or of the closing reads these lists; their tab's handlers and its change
// reopen them, so a screen used hidden (the import's closing) never reads them.
TabSheet* TF_Nota_Entrada_Detalhe_Novo::abaDaLista(const platform::db::Query* q) const {
    // Built at each call from the members, so it holds the pointers as they are now. A list added
    // here is no longer read during the show but waits for its tab.
    const std::pair<const platform::db::Query*, TabSheet*> listas[] = {
        {Q_NotaEntradaAnexos, tabAnexos},
        {Q_Outra_Tributacao, TabSheetImpostos},
        {Q_Total_Custo, TabSheetCusto},
        {Q_TipoDocRelacionados, tsDocumentosRelacionados},
        {qryTipoLigacao, tbsEnergia},
        {qryGrupoTensao, tbsEnergia},
        {Q_DivergenciaRecepcaoFisica, TabSheetConferencia},
        {Q_DivergenciaRecepcaoFisicaDet, TabSheetConferencia}};
    for (const auto& [lista, aba] : listas)
        if (lista == q) return aba;
    // Null means that the list is tied to no tab; reabreNaAba then opens it at once and
    // reabreLista reads it without asking a tab.
    return nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::reabreNaAba(platform::db::Query* q, std::function<void()> abre) {
    if (!temTexto(q)) return;
    // Without a function of its own the list is opened by the note's key. Queries that take no
    // such parameter, such as the supply types, bring their own opening.
    if (!abre)
        abre = [this, q] {
            q->Close();
            q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
            q->Open();
        };
    // The opening is handed to the tab, which keeps it until it is shown. It runs later, so it
    // reads the note's key at that time and not now.
    if (TabSheet* aba = abaDaLista(q)) aba->WhenShown(q, std::move(abre));
    else abre();
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
    // Binds the party's code, document and name to the client's columns for a return and to the
    // supplier's otherwise. It changes the binding alone; the codes in the header are left as they
    // are.
    const bool cliente = Devolucao == 1;
    DBEdit1->SetDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->SetDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->SetDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    Label1->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
}

// Frees or locks the screen as a whole by status, then corrects single controls by the note's
// state, the category and the origin. The order matters: the broad steps come first, and each
// exception after them must hold against what they set.
void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
    const QString situacao = Campo("SITUACAO").AsString();
    // 1.
    const bool fechar = status || situacao == QLatin1String("O");
    b_conferir_nota->setText(fechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->setText(fechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));
    // 2. The header, the lists and their buttons, the totals and observations.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel7, GroupBox2, view_ItensEntrada, GrIcmsIpi, GrOutrosImpostos,
                                                      TabSheetFrete, pnDistribuicaoFinanceiraTopo, GrCusto, GrTitulo, pgcTitulos,
                                                      Panel35, Panel3})
        velmo::HabilitaControles(w, status);
    // The cities of the freight follow the same status as the rest of the note.
    velmo::HabilitaControles(pnCidadesFrete, status);
    // A stored note keeps its company, category and currency whatever its state.
    if (auxT == 1) {
        b_empresa->setEnabled(false);
        b_categoria->setEnabled(false);
        b_moeda->setEnabled(false);
    }
    // These controls are set one by one after the containers above, so they end with the same
    // status.
    cbCampoPesq->setEnabled(status);
    b_del_tributacao->setEnabled(status);
    Edit1->setEnabled(status);
    // 3.
    if (status && v_credito_icms_ativo_permanente == 1) botoesTitulos(false, false, false);
    // 4.
    for (QWidget* w : std::initializer_list<QWidget*>{TabSheetConferencia, TabSheetEquipamento, TabInvoice, Panel26})
        velmo::HabilitaControles(w, status);
    // 5. Related documents are typed by hand only where the category allows it.
    const QVariant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    // The setting is read from the category; without a category the value is null, which counts as
    // not allowed.
    const QVariant manual = categoria.isNull() ? QVariant()
                                               : velmo::RetornaValorCampo(QStringLiteral("velmo_mat.Categoria_Nota_Entrada"),
                                                                          QStringLiteral("Permitir_Digitacao_Manual"),
                                                                          QStringLiteral("Id_Categoria_Nota_Entrada"), QString(), categoria);
    if (situacao != QLatin1String("F")) velmo::HabilitaControles(tsDocumentosRelacionados, manual.toString() == QLatin1String("1"));
    // A read-only note's related documents stay as they are, whatever the category allows.
    if (!status) velmo::HabilitaControles(tsDocumentosRelacionados, false);
    else if (q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty()) travaTipoDocumentos();
    // 6.
    pnTopoEsquerdo->setEnabled(status);
    velmo::HabilitaControles(Panel22, status);
    // 7. Lines stay viewable.
    if (!status) {
        // On a locked note these buttons open the line for viewing. The payables stay closed for a
        // category that credits the ICMS of fixed assets.
        b_modifica_item->setEnabled(true);
        b_ModificaCusto->setEnabled(true);
        if (v_credito_icms_ativo_permanente != 1) b_modifica_vencimento->setEnabled(true);
    }
    // 8.
    botoesDivergencia();
    // 9. The expense contract while the note is open.
    const bool aberta = situacao == QLatin1String("A") || situacao == QLatin1String("D");
    for (QWidget* w : std::initializer_list<QWidget*>{edtContrato, btnContrato, edtParcela, btnParcela, edtDataVencimento})
        w->setEnabled(aberta);
    // 10.
    if (Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()) {
        // A tax line whose ORIGEM is "A" can be neither changed nor deleted. Deleting also
        // requires that the button was left on above, so a locked note does not get it back here.
        const bool manualLinha = Q_Outra_Tributacao->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
        b_modifica_tributacao->setEnabled(manualLinha);
        b_del_tributacao->setEnabled(manualLinha && b_del_tributacao->isEnabled());
    }
    // 11.
    const bool importadaAlterada = Campo("IMPORTADA").AsInteger() == 1 && MainTable->State() != DataSetState::Insert;
    if (!importadaAlterada) {
        if (aberta) b_add_ordem->setEnabled(true);
    } else {
        // What came from the supplier's XML stays as it came.
        for (QWidget* w : std::initializer_list<QWidget*>{panel_propriedade, Panel25, PnlTransporte, PnlOBjCustoEmpenho, PnlPeso,
                                                          pnlNotaEnergiaEletrica, PnRecepcao, PnlContaCorrente, PnlQuantVol})
            velmo::HabilitaControles(w, false);
        b_add_item->setEnabled(false);
        // The IPI total stays open on an imported note unless its state is C, F, O or R.
        if (situacao != QLatin1String("C") && situacao != QLatin1String("F") && situacao != QLatin1String("O") &&
            situacao != QLatin1String("R")) {
            DBEdit27->setEnabled(true);
            DBEdit27->setReadOnly(false);
        }
        b_add_ordem->setEnabled(false);
        for (SpeedButton* b : {b_add_ordem, b_exclui_ordem, btnAdicionaOc, btnExcluiOc}) b->OnClick = nullptr;
        groupOrdemCompraAnimais->setEnabled(true);
    }
    // 12.
    btnAdicionaOc->setEnabled(groupOrdemCompraAnimais->isEnabled());
    btnExcluiOc->setEnabled(groupOrdemCompraAnimais->isEnabled());
    if (GroupBox1->isEnabled()) {
        b_add_ordem->OnClick = [this](QObject* s) { b_add_ordemClick(s); };
        b_exclui_ordem->OnClick = [this](QObject* s) { b_exclui_ordemClick(s); };
    }
    if (groupOrdemCompraAnimais->isEnabled()) {
        btnAdicionaOc->OnClick = [this](QObject* s) { btnAdicionaOcClick(s); };
        btnExcluiOc->OnClick = [this](QObject* s) { btnExcluiOcClick(s); };
    }
    // 13.
    if (GRB_RegraFinanceira->isVisibleTo(this)) cxDB_RegraFinanceira->setEnabled(!(PossuiBOPedidoCartao && PossuiBOPedidoCartao()));
}

// ---- Save, save and new, close.

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(QObject*) {
    // The work is behind a replaceable member; an empty one makes the button do nothing.
    if (ConferirNota) ConferirNota();
}

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(QObject*) {
    // A function and not a value, because the divergence check and the closing below change the
    // state, and each test must see the new one. The states F, C and R count as closed.
    const auto fechada = [this] {
        const QString situacao = Campo("SITUACAO").AsString();
        return situacao == QLatin1String("F") || situacao == QLatin1String("C") || situacao == QLatin1String("R");
    };
    // The requester is asked for before the validation saves anything, so a refused save writes nothing.
    if (!fechada() && GroupBox1->isVisibleTo(this) && panel_Solicitante->isVisibleTo(this) && Q_Ordem_Compra_Entregue->IsEmpty() &&
        Campo("CODIGO_FUNCIONARIO").IsNull()) {
        // The first tab is brought to the front before the requester's edit is given the focus in
        // the refusal.
        PageControl1->SetActivePage(PageControl1->Pages().front());
        Recusa(QStringLiteral("Informe o solicitante da ordem de compra!"), MsgDlgType::mtError, DBEdit11);
    }
    if (Verifica_Divergencia) Verifica_Divergencia();
    if (!fechada()) {
        if (DBEdit1->isEnabled()) FocaSePuder(DBEdit1);
        // Saving tries to close the note too, unless its divergences were already written off or
        // the closing is not allowed in this state.
        if (Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->isEnabled()) b_conferir_nota->Click();
        const QVariant numero = Campo("NOTA_ENTRADA").Value();
        // Only a stored note has an earlier number. The two are compared as text, and a difference
        // is logged with the user and the server's date before the save.
        if (auxT == 1 && numero_antigo.toString() != numero.toString()) {
            Usuario = Sql(Q_UsuarioBanco_SQL, {}).Text();
            velmo::GravaLog(texto("(Alteração) Numero Antigo da Nota: ") + numero_antigo.toString() + QStringLiteral(" - ") +
                                QStringLiteral("Numero Novo da Nota: ") + numero.toString() + texto(" - Usuário: ") + Usuario +
                                QStringLiteral(" - Data: ") + velmo::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy")),
                            QStringLiteral("update"), QStringLiteral("F_Nota_Entrada_Detalhe"));
        }
    }
    // The save comes after the state has been decided, so the state is stored with it; the screen
    // is closed only if the save did not throw.
    Grava();
    Close();
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(QObject* sender) {
    const QString situacao = Campo("SITUACAO").AsString();
    if (situacao != QLatin1String("F") && situacao != QLatin1String("C") && situacao != QLatin1String("R")) {
        // The party edits may be locked because the note has lines. They are opened so that the
        // focus can move there and the control being left runs its exit.
        DBEdit1->setEnabled(true);
        DBEdtCNPJPessoa->setEnabled(true);
        FocaSePuder(DBEdtCNPJPessoa);
        Edit1->clear();
        // The present note is closed first, on the same conditions as in B_GravaClick.
        if (Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->isEnabled()) b_conferir_nota->Click();
        if (Campo("SITUACAO").AsString() == QLatin1String("D")) {
            // The closing found divergences: the note stays on the screen.
            if (!MainTable->Editing()) MainTable->Edit();
            rtl::Abort();
        }
    }
    // The screen is freed before the base class starts the new note, since the last one may have
    // left it locked.
    ativaDesativaTela(true);
    TF_DetailGrid2::B_NovoClick(sender);
    // The company's edit gets its normal colour again for the new note.
    SetColor(DBEdit5, clWindow());
}

void TF_Nota_Entrada_Detalhe_Novo::Grava() {
    // The member is set to 0 before the save and filled by the commit step once the peer has
    // accepted a post. After a failure it tells whether the peer already knows about a save that
    // did not happen.
    reclassificacaoPostada_ = 0;
    // Checked before anything is written, so a wrong sum of the invoices stops the save at the
    // start.
    verificaSomaInvoices();
    try {
        TF_DetailGrid2::Grava();
    } catch (const std::exception& e) {
        if (reclassificacaoPostada_ == 0) {
            // A duplicate link gets its own message; another error goes on unchanged through the
            // rethrow.
            recusaVinculoDuplicado(e);
            throw;
        }
        const qint64 nota = reclassificacaoPostada_;
        // Emptied before the log is written, so an error while logging does not leave the key
        // behind for a later failure.
        reclassificacaoPostada_ = 0;
        // The peer took the reclassification of a save that did not happen.
        integrations::TConexao conexao;
        conexao.GravaLogIntegracao(conexao.RetornaNomeServico(kApiWebhooks, kRecursoReclassificacao),
                                   integrations::CodigoOperacao(Tipo_Operacao),
                                   texto("A gravação da nota de entrada ") + QString::number(nota) +
                                       texto(" falhou depois que o WebHooks aceitou a reclassificação: ") + ExceptionMessage(e),
                                   kApiWebhooks, QString(), QString(), QString(), QString::number(nota), 409);
        // The original error still reaches the clerk; the log entry only adds a trace.
        throw;
    }
    // After a successful save there is nothing to report, so the key is dropped.
    reclassificacaoPostada_ = 0;
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(QObject* sender, CloseAction& action) {
    // The sum is compared only if the invoice tab is in use and a sum is known. The clerk may go
    // on with a difference; refusing keeps the screen open and aborts.
    if (TabInvoice->TabVisible() && !valor_total_invoice.isNull() && MainTable && MainTable->Active() &&
        rtl::Decimal::fromVariant(valor_total_invoice) != Campo("VALOR_TOTAL").AsDecimal()) {
        if (MessageDlg(texto("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
            action = CloseAction::caNone;
            rtl::Abort();
        }
    }
    // With divergences left the clerk is asked again. Here a refusal returns without an abort and
    // puts the note back into edit, so the correction can start at once.
    if (MainTable && MainTable->Active() && Campo("SITUACAO").AsString() == QLatin1String("D")) {
        if (MessageDlg(texto("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), MsgDlgType::mtConfirmation,
                       mbYes | mbNo) != mrYes) {
            action = CloseAction::caNone;
            if (!MainTable->Editing()) MainTable->Edit();
            return;
        }
    }
    TF_DetailGrid2::FormClose(sender, action);
    // The base class may have kept the screen open; then nothing below may run, because it would
    // close the datasets under a visible screen.
    if (action == CloseAction::caNone) return;
    payables::DefineNotaEntradaDoTitulo(nullptr);
    // Direct children only: these are the screen's own queries. The header belongs to the module
    // and is dealt with below.
    for (QObject* o : findChildren<platform::db::Query*>(Qt::FindDirectChildrenOnly))
        static_cast<platform::db::Query*>(o)->Close();
    // The module shows the note as stored.
    if (modulo_ && MainTable) {
        // Unsaved typing is dropped, then the header is closed and opened so that the note list
        // shows the stored row. The key is read before the closing, since no row is current
        // afterwards.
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
    // At least one composed item is needed for a reclassification to be sent.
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
        // Any answer but "OK" becomes an exception. It is thrown inside the commit step, so the
        // save fails with it instead of storing a note the peer has refused.
        if (r != QLatin1String("OK")) throw rtl::Exception(r);
        // The mark is taken back once the peer has accepted, so the next save does not send the
        // same note again. The key is noted for Grava at the same moment.
        EnviaWebHooks = QStringLiteral("N");
        reclassificacaoPostada_ = nota;
    } catch (const rtl::EAbort&) {
        // An abort is passed on as it is; wrapped like the other errors, it would turn a silent
        // stop into a message.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Erro ao comunicar com o WebHooks ") + ExceptionMessage(e));
    }
}

// ---- Items: search and marks.

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqClick(QObject*) {
    // A new search column starts with an empty text, and the focus goes straight to where the
    // clerk types.
    edtPesq->clear();
    FocaSePuder(edtPesq);
}

// Typed characters are swallowed, so the column is chosen from the list and not written.
void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqKeyPress(QObject*, QChar& key) { key = QChar(0); }

void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(QObject*) {
    const QString t = edtPesq->text();
    // Runs at each change of the text. An emptied text or a closed list leaves the cursor where it
    // is.
    if (t.isEmpty() || !Q_Item_Entrada->Active()) return;
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    const int opcoes = int(platform::db::LocateOption::CaseInsensitive) | int(platform::db::LocateOption::PartialKey);
    if (cbCampoPesq->ItemIndex() == 0) {
        try {
            bool numero = false;
            const qlonglong codigo = t.trimmed().toLongLong(&numero);
            // A text that is no number gives a warning, and the search goes on with 0 as the code.
            // A number is turned back into text, so "007" is searched as "7".
            if (!numero)
                MessageDlg(texto("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no campo "
                                 "de Pesquisa"),
                           MsgDlgType::mtWarning, mbOK);
            Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL"),
                                   {nota, QString::number(numero ? codigo : 0)}, opcoes);
        } catch (const rtl::EAbort&) {
            // An abort is let through; another failure of the search just empties the text.
            throw;
        } catch (...) {
            edtPesq->clear();
        }
        return;
    }
    // The name search ignores case and accepts the beginning of a name, so "par" can stop at
    // "Parafuso". It is used for each index but 0, also when no column has been chosen.
    Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL"), {nota, t}, opcoes);
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaItensEntrada(int marca) {
    auto& q = *Q_Item_Entrada;
    if (!q.Active()) return;
    // The position is kept by row number, because the loop moves the cursor through the list. The
    // guard returns to it, if that row still exists, and frees the grid even when a post fails.
    const int linha = q.RecNo();
    q.DisableControls();
    rtl::ScopeExit volta{[this, &q, linha] {
        if (linha > 0 && linha <= q.RecordCount()) q.SetRecNo(linha);
        q.EnableControls();
        vSelecao = false;
    }};
    // Each row is edited and posted on its own. vSelecao is on during the post, so that a handler
    // can tell a mark from a change of the item, and the guard switches it off at the end.
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).SetValue(marca);
        vSelecao = true;
        q.Post();
    }
}

// While the item list is being edited, the mark column is read-only. The item screen edits the
// current row in place, so a click on a mark would otherwise write into its unfinished changes.
// The column unlocks when the list returns to browsing.
void TF_Nota_Entrada_Detalhe_Novo::DS_Item_EntradaStateChange(QObject*) {
    const int c = view_ItensEntrada->ColumnIndex(QStringLiteral("view_ItensEntradaSELECIONADO"));
    if (c >= 0) view_ItensEntrada->SetColumnCheckReadOnly(c, Q_Item_Entrada->Editing());
}

// Notes that the coming change of the row is a mark and not an edit of the item.
void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaSELECIONADOPropertiesEditValueChanged(QObject*) { vSelecao = true; }

// A collapsed group has no single item in view, so the button for one item's order record is
// hidden.
void TF_Nota_Entrada_Detalhe_Novo::view_ItensEntradaGroupRowCollapsed(QObject*) { b_Historico_OC->setVisible(false); }

// ---- Opening by name.

void RegistraNotaEntradaDetalhe() {
    // The dialogs register themselves before the note screen does. Its FormCreate creates them by
    // name, and one that has not been registered by then is left out.
    RegistraConsultaDivergencia();
    RegistraTributacaoNotaEntrada();
    RegistraOutraTributacaoNotaEntrada();
    RegistraCustoNotaEntrada();
    RegistraAnexosNotaEntrada();
    RegistraOrdemCompraNotaEntrada();
    RegistraHistoricoEquipamentoNotaEntrada();
    ScreenRegistry::Register({QString::fromLatin1(kNotaEntradaDetalhe),
                              [](Form*) -> Form* {
                                  // The module lives as long as its screen shown here.
                                  auto* modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
                                  auto* tela = modulo->Detalhe();
                                  // Tells the destructor that the module was created for this
                                  // screen and has to go with it. A screen opened from the note
                                  // list leaves the flag off, since there the module outlives it.
                                  tela->moduloProprio_ = true;
                                  modulo->FormShow(modulo);
                                  // The clerk names the note by its code; the latest open one is offered.
                                  const qint64 empresa = velmo::RetornaEmpresa().toLongLong();
                                  const QVariant ultima = Sql(Q_UltimaNotaAberta_SQL, {{"CODIGO_EMPRESA", empresa}}).Value();
                                  QString codigo = ultima.isNull() ? QString() : ultima.toString();
                                  // The latest open note is only a proposal in the input.
                                  // Cancelling frees the module again and returns null, so no
                                  // screen is opened.
                                  if (!InputQuery(QStringLiteral("Nota de Entrada"), texto("Código"), codigo)) {
                                      modulo->Free();
                                      return nullptr;
                                  }
                                  codigo = codigo.trimmed();
                                  bool numero = false;
                                  const qint64 chave = codigo.toLongLong(&numero);
                                  // A text that is no positive number is sent as -1, a key that is
                                  // not expected to match a note, so the wrong input ends in the
                                  // message below and not in an error.
                                  modulo->AbreNotas(empresa, numero && chave > 0 ? chave : -1);
                                  if (modulo->Q_Nota_Entrada->IsEmpty()) {
                                      // Two messages for two cases: an empty input means that no
                                      // open note could be offered, otherwise the typed code is
                                      // named.
                                      MessageDlg(codigo.isEmpty() ? texto("Não há nota de entrada aberta na empresa.")
                                                                  : texto("Nota de entrada ") + codigo + texto(" não encontrada na empresa."),
                                                 MsgDlgType::mtInformation, mbOK);
                                      modulo->Free();
                                      return nullptr;
                                  }
                                  // The module is prepared for a change before the screen takes
                                  // its header, since both work on the same row.
                                  modulo->PreparaTelaAlteracao();
                                  tela->PreparaAlteracao(modulo->Q_Nota_Entrada);
                                  return tela;
                              },
                              ModalRule::Modal,
                              {}});
}

}  // namespace purchase
