/*
 * Builds and runs the edit screen of one item of an entry note. The constructor creates the
 * datasets, lays out the pages and connects the events, in that order; FormShow then prepares
 * everything for the current row of MainTable, which the controls edit through ListSource. Each
 * save passes through gravaItem, except the provisional store PageControl1Change makes when a new
 * item turns to a lower page; gravadoProvisorio_ keeps that row's key so that closing can undo it.
 * mostrando_ separates the page changes made by the show from the clerk's. The form object is
 * reused from one item to the next, so the show also resets what the last one left.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QGridLayout>
#include <QHash>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMoveEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <tuple>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/BensItemEntrada_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Sql;

namespace {

QString utf8(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& base() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// What one bound control of a page is.
enum class Tipo { Edit, Mostra, Marca, Memo };

// edit and marca are optional out-pointers: montaPagina stores the created control through them,
// so a member passed here is usable only once its page is built. Edit and Mostra fill edit, Marca
// fills marca, and Memo fills neither.
struct Controle {
    Tipo tipo;
    const char* nome;
    const char* rotulo;
    const char* campo;
    DBEdit** edit = nullptr;
    DBCheckBox** marca = nullptr;
};

// The controls one under the other, two to a line: caption, then the control.
void montaPagina(QWidget* pagina, DataSource* ds, std::initializer_list<Controle> controles, int porLinha = 3) {
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    int i = 0;
    for (const Controle& c : controles) {
        // Each entry takes two grid columns, caption and control. With three to a line, the sixth
        // entry (i = 5) lands on row 1, columns 4 and 5.
        const int linha = i / porLinha, coluna = (i % porLinha) * 2;
        ++i;
        const QString nome = QString::fromLatin1(c.nome), campo = QString::fromLatin1(c.campo);
        if (c.tipo == Tipo::Marca) {
            auto* m = new DBCheckBox(pagina, nome, utf8(c.rotulo), ds, campo);
            // The check box carries its own caption, so it spans both columns and needs no Label.
            g->addWidget(m, linha, coluna, 1, 2);
            if (c.marca) *c.marca = m;
            continue;
        }
        g->addWidget(new Label(pagina, QString(), utf8(c.rotulo)), linha, coluna);
        if (c.tipo == Tipo::Memo) {
            auto* m = new DBMemo(pagina, nome, ds, campo);
            m->setFixedHeight(34);
            g->addWidget(m, linha, coluna + 1);
            continue;
        }
        auto* e = new DBEdit(pagina, nome, ds, campo);
        e->setMinimumWidth(90);
        if (c.tipo == Tipo::Mostra) {
            e->setReadOnly(true);
            SetColor(e, clMenu());
            // Without focus the field is skipped by Tab and by the mouse; read-only alone would
            // still let the caret in.
            e->setFocusPolicy(Qt::NoFocus);
        }
        g->addWidget(e, linha, coluna + 1);
        if (c.edit) *c.edit = e;
    }
    // The spare height goes to a row under the last one used, which keeps the controls packed at
    // the top: ten entries at three a line use rows 0 to 3, and row 4 stretches. The column after
    // the last control takes the spare width in the same way.
    g->setRowStretch(i / porLinha + 1, 1);
    g->setColumnStretch(porLinha * 2, 1);
}

// The format a numeric column of the item is shown in, by its kind; empty for flags and codes.
QString formatoDoCampo(const QString& nome) {
    // The lists are matched as substrings, so the order of the tests below decides.
    // VALOR_UNITARIO_ITEM contains both VALOR_UNITARIO and VALOR and must reach the unit prices
    // first to get seven decimals; PERCENTUAL_DESCONTO_ITEM is caught by PERCENTUAL among the
    // rates and gets four.
    static const char* const quantidades[] = {"QUANTIDADE"};
    static const char* const unitarios[] = {"VALOR_UNITARIO"};
    static const char* const taxas[] = {"ALIQUOTA", "PERCENTUAL", "REDUCAO_ICMS", "DIFERENCIAL_ALIQUOTA", "TAXA_DEPRECIACAO",
                                        "ICMS_DIFERIDO", "ADREMICMS"};
    static const char* const valores[] = {"VALOR", "BASE_", "DESCONTO_NOTA", "DESPESAS", "DIFAL_BASE", "DIFAL_VALOR", "PREV_BASE",
                                          "PREV_RETENCAO", "PREV_TOTAL", "IOF", "QBCMONO", "VICMSMONO", "IMPORT_VALOR"};
    auto tem = [&nome](const auto& lista) {
        for (const char* p : lista)
            if (nome.contains(QLatin1String(p))) return true;
        return false;
    };
    // These two are rates and are compared whole: as substrings they would also catch amounts such
    // as VALOR_ICMS_NFE or BASE_CALCULO_IPI.
    if (nome == QLatin1String("ICMS") || nome == QLatin1String("IPI")) return QStringLiteral(",0.0000");
    // Tested before the rates, because BASE_DIFERENCIAL_ALIQUOTA contains ALIQUOTA and would
    // otherwise be shown with four decimals instead of two.
    if (nome.startsWith(QLatin1String("BASE_"))) return QStringLiteral(",0.00");
    // Also ahead of the rates, whose ALIQUOTA would take these columns and lose the percent sign.
    if (nome.startsWith(QLatin1String("PREV_ALIQUOTA"))) return QStringLiteral(",0.00 %");
    if (tem(quantidades)) return QStringLiteral(",0.0000");
    if (tem(unitarios)) return QStringLiteral(",0.0000000");
    if (tem(taxas)) return QStringLiteral(",0.0000");
    if (tem(valores)) return QStringLiteral(",0.00");
    return {};
}

}  // namespace

// The order of the calls matters. criaConsultas makes the data sources that montaTela hands to
// grids and lookups, and the handlers below are set on controls that do not exist before
// montaTela. A control added to a page must be created there before anything here refers to it.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(Form* owner)
    : purchase::TF_Nota_Entrada_Detalhe_Item_Novo(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Item Entrada"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    criaConsultas();
    montaTela();
    resize(1120, 515);
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    ligaLotes();
    ligaImportacao();
    ligaPrevidencia();
    ligaDistribuicao();
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    Edit1->OnExit = [this](QObject* s) { Edit1Exit(s); };
    b_material->OnClick = [this](QObject* s) { b_fornecedorClick(s); };
    // montaTela keeps no member for this button, so it is found by its object name; renaming it
    // there would leave it without a handler and with no error.
    if (auto* b = findChild<SpeedButton*>(QStringLiteral("btnNotaRemessa"))) b->OnClick = [this](QObject* s) { btnNotaRemessaClick(s); };
    edtNotaRemessa->OnExit = [this](QObject* s) { edtNotaRemessaExit(s); };
    ligaRecalculo();
    ligaRecalculoQuandoMuda();
    ligaRecalculoIvaSt();
    // The CSTs as they were on entering their edits; leaving them compares.
    DBEdit20->OnEnter = [this](QObject*) { sit_trib_Old = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed(); };
    DBEdit20->OnExit = [this](QObject*) { DBEdit20Exit(); };
    DBEdit38->OnEnter = [this](QObject*) { sitTribIPIOld = Campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed(); };
    DBEdit38->OnExit = [this](QObject*) { DBEdit38Exit(); };
    DBEdit51->OnEnter = [this](QObject*) { sit_trib_pis_cofins_old = Campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed(); };
    DBEdit11->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
    b_almoxarifado->OnClick = [this](QObject* s) { b_almoxarifadoClick(s); };
    b_add_obj_custo_empenho->OnClick = [this](QObject* s) { b_add_obj_custo_empenhoClick(s); };
    // F3 runs the edit's lookup; the remittance button tests its own state.
    for (auto [e, b, testa] : {std::tuple<DBEdit*, SpeedButton*, bool>{DBEdit1, b_material, true}, {DBEdit11, b_almoxarifado, true},
                               {edtNotaRemessa, findChild<SpeedButton*>(QStringLiteral("btnNotaRemessa")), false}})
        if (b)
            e->OnKeyDown = [b = b, testa = testa](QObject*, int& key, Qt::KeyboardModifiers) {
                // testa is true for the product and warehouse buttons, so F3 does nothing while
                // they are disabled. For the remittance button the state is not looked at here and
                // the click goes through.
                if (key != Qt::Key_F3 || (testa && !b->isEnabled())) return;
                // key arrives by reference; setting it to zero reports the keystroke as used.
                key = 0;
                b->Click();
            };
    ligaCodigos();
    ligaPatrimonio();
    ligaLiberacoes();
    ligaDifal();
    ligaDesoneracao();
    btnVisualizaRegrasImpostos->OnClick = [this](QObject*) { btnVisualizaRegrasImpostosClick(); };
    btnVisualizaRegrasImpostos->setToolTip(QStringLiteral("Visualizar Regras de Impostos"));
}

// FormCreate makes these dialogs without an owner, so nothing else in this class releases them. A
// pointer is null when the dialog's name was not registered.
TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() {
    for (Form* f : {dlgObjetoCusto_, dlgAdicao_, dlgRegras_})
        if (f) f->Free();
}

// ---- Datasets.

void TF_Nota_Entrada_Detalhe_Item_Novo::criaConsultas() {
    // A dataset whose statement the page that lists it gives.
    auto lista = [this](const char* nome) {
        // The dataset starts without a statement. reabre passes over it while its text is blank,
        // so the show may ask for it before its page has supplied the SQL.
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        return q;
    };
    auto cache = [](platform::db::Query* q, platform::db::UpdateSql& upd) { velmo::LigaAtualizacao(*q, upd, "", "", ""); };
    auto fonte = [this](const char* nome, platform::db::Query* q) { return new DataSource(this, QString::fromLatin1(nome), q); };

    Q_Unidade = velmo::CriaConsulta(this, "Q_Unidade", Q_Unidade_SQL);
    Q_Categoria = velmo::CriaConsulta(this, "Q_Categoria", Q_Categoria_SQL);
    Q_Objeto_Custo_Empenho = velmo::CriaConsulta(this, "Q_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho_SQL);
    cache(Q_Objeto_Custo_Empenho, UPD_Objeto_Custo_Empenho);
    // The formats are set each time the query opens, so they hold after every reabre and not just
    // after the first opening.
    Q_Objeto_Custo_Empenho->AfterOpen = [this](platform::db::DataSet& q) {
        for (const auto& [campo, formato] : {std::pair{"VALOR", ",0.00"}, std::pair{"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
                                             std::pair{"KM_ATUAL", "##,###,##0"}, std::pair{"QUANTIDADE_OS_MANUTENCAO", "###,###,##0.00"}})
            q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QString::fromLatin1(formato);
    };
    Q_Total_Custo = lista("Q_Total_Custo");
    Q_Viagem_Despesa = lista("Q_Viagem_Despesa");
    Q_VerificaOrdemServicoIndustrial = lista("Q_VerificaOrdemServicoIndustrial");
    Q_LoteValidade = velmo::CriaConsulta(this, "Q_LoteValidade", Q_LoteValidade_SQL);
    // The modify statement bound here is the default. FormShow swaps it for a narrower one when
    // the note's origin allows just the expiry date to change.
    velmo::LigaAtualizacao(*Q_LoteValidade, Upd_LoteValidade, Upd_LoteValidade_Insert_SQL, Upd_LoteValidade_Modify_SQL,
                           Upd_LoteValidade_Delete_SQL);
    Q_LoteValidade->AfterOpen = [](platform::db::DataSet& q) {
        q.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral("###,###,##0.000");
    };
    Q_TotalLote = velmo::CriaConsulta(this, "Q_TotalLote", Q_TotalLote_SQL);
    Q_TotalLote->AfterOpen = [](platform::db::DataSet& q) {
        q.FieldByName(QStringLiteral("TOTAL_LOTE")).DisplayFormat = QStringLiteral("###,###,##0.000");
    };
    Q_Bem = lista("Q_Bem");
    Q_Bens = lista("Q_Bens");
    Q_Localizacao_Bem = lista("Q_Localizacao_Bem");
    cache(Q_Localizacao_Bem, Upd_Localizacao_Bem);
    Q_SeriePlaca = lista("Q_SeriePlaca");
    cache(Q_SeriePlaca, UPD_SeriePlaca);
    Q_CiapBem = lista("Q_CiapBem");
    cache(Q_CiapBem, upd_CiapBem);
    Q_NF_Complementar = lista("Q_NF_Complementar");
    Q_NF_Origem = lista("Q_NF_Origem");
    Q_NF_Item = lista("Q_NF_Item");
    Q_BaseCreditoCFOP = lista("Q_BaseCreditoCFOP");
    Q_FormatoICMSSTRetido = lista("Q_FormatoICMSSTRetido");
    Q_Adicao = lista("Q_Adicao");
    cache(Q_Adicao, Upd_Adiciao);
    Q_ValidaNotaAlmoxarifado = velmo::CriaConsulta(this, "Q_ValidaNotaAlmoxarifado", Q_ValidaNotaAlmoxarifado_SQL);

    // fonte takes the query pointer by value, so each source has to be made after its query. Moved
    // above the queries, these lines would bind whatever the members held before.
    DS_Unidade = fonte("DS_Unidade", Q_Unidade);
    DS_Objeto_Custo_Empenho = fonte("DS_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho);
    DS_Total_Custo = fonte("DS_Total_Custo", Q_Total_Custo);
    DS_LoteValidade = fonte("DS_LoteValidade", Q_LoteValidade);
    DS_TotalLote = fonte("DS_TotalLote", Q_TotalLote);
    DS_Localizacao_Bem = fonte("DS_Localizacao_Bem", Q_Localizacao_Bem);
    DS_SeriePlaca = fonte("DS_SeriePlaca", Q_SeriePlaca);
    DS_CiapBem = fonte("DS_CiapBem", Q_CiapBem);
    DS_FormatoICMSSTRetido = fonte("DS_FormatoICMSSTRetido", Q_FormatoICMSSTRetido);
    DS_Adicao = fonte("DS_Adicao", Q_Adicao);
}

// ---- Layout.

void TF_Nota_Entrada_Detalhe_Item_Novo::montaTela() {
    // The controls edit the note screen's item row: the source is bound when a row is opened.
    ListSource = new DataSource(this, QStringLiteral("DS_Item_Entrada"), nullptr);
    DataSource* ds = ListSource;
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* topo = new QVBoxLayout(Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->setSpacing(3);
    v->addWidget(Panel1);

    // The code row: product, shipment note, manufacturer code and direct application, placed
    // one after the other.
    pnCodigo = new Panel(Panel1, QStringLiteral("pnCodigo"));
    // The row has a fixed height and no layout of its own: its four panels are placed by hand, so
    // that a hidden one leaves no gap. A panel added here must also join the two loops that place
    // them, below and in posicionaPainelNotaRemessa.
    pnCodigo->setFixedHeight(28);
    topo->addWidget(pnCodigo);
    auto linha = [](QWidget* p) {
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(2, 2, 2, 2);
        h->setSpacing(4);
        return h;
    };
    auto botao = [](QWidget* p, QHBoxLayout* h, const char* nome) {
        auto* b = new SpeedButton(p, QString::fromLatin1(nome), QStringLiteral("..."));
        b->setFixedWidth(24);
        h->addWidget(b);
        return b;
    };
    pnProduto = new Panel(pnCodigo, QStringLiteral("pnProduto"));
    {
        auto* h = linha(pnProduto);
        h->addWidget(new Label(pnProduto, {}, utf8("Código Produto")));
        DBEdit1 = new DBEdit(pnProduto, QStringLiteral("DBEdit1"), ds, QStringLiteral("CODIGO_MATERIAL"));
        DBEdit1->setFixedWidth(80);
        h->addWidget(DBEdit1);
        b_material = botao(pnProduto, h, "b_material");
        h->addWidget(new Label(pnProduto, {}, utf8("Cód. Fornecedor")));
        Edit1 = new Edit(pnProduto, QStringLiteral("Edit1"));
        Edit1->setFixedWidth(80);
        h->addWidget(Edit1);
        h->addWidget(new Label(pnProduto, {}, utf8("Descrição")));
        auto* nome = new DBEdit(pnProduto, QStringLiteral("DBEditNomeMaterial"), ds, QStringLiteral("NOME_MATERIAL"));
        nome->setReadOnly(true);
        nome->setFocusPolicy(Qt::NoFocus);
        SetColor(nome, clMenu());
        nome->setFixedWidth(150);
        h->addWidget(nome);
    }
    pnNotaRemessa = new Panel(pnCodigo, QStringLiteral("pnNotaRemessa"));
    {
        auto* h = linha(pnNotaRemessa);
        h->addWidget(new Label(pnNotaRemessa, {}, QStringLiteral("Nota Remessa")));
        auto* e = edtNotaRemessa = new DBEdit(pnNotaRemessa, QStringLiteral("DBEditNotaRemessa"), ds, QStringLiteral("NOTA_REMESSA"));
        e->setReadOnly(true);
        e->setFixedWidth(70);
        h->addWidget(e);
        botao(pnNotaRemessa, h, "btnNotaRemessa");
    }
    pnCodigoFabricante = new Panel(pnCodigo, QStringLiteral("pnCodigoFabricante"));
    {
        auto* h = linha(pnCodigoFabricante);
        h->addWidget(new Label(pnCodigoFabricante, {}, utf8("Código Fabricante")));
        edtCodigoFabricante = new Edit(pnCodigoFabricante, QStringLiteral("edtCodigoFabricante"));
        edtCodigoFabricante->setFixedWidth(100);
        h->addWidget(edtCodigoFabricante);
    }
    pnAplicacaoDireta = new Panel(pnCodigo, QStringLiteral("pnAplicacaoDireta"));
    {
        auto* h = linha(pnAplicacaoDireta);
        cbAplicacaoDireta = new DBCheckBox(pnAplicacaoDireta, QStringLiteral("cbAplicacaoDireta"), utf8("Aplicação Direta"), ds,
                                           QStringLiteral("APLICACAO_DIRETA"));
        h->addWidget(cbAplicacaoDireta);
    }
    // Hidden before the loop runs, so that the loop does not reserve its width.
    pnNotaRemessa->setVisible(false);
    {
        // Left to right, each panel after the last visible one.
        int x = 0;
        for (Panel* p : {pnProduto, pnNotaRemessa, pnCodigoFabricante, pnAplicacaoDireta}) {
            p->adjustSize();
            p->setGeometry(x, 0, p->sizeHint().width(), 28);
            // isVisibleTo tells whether the panel would show if pnCodigo did, which already holds
            // while the window is being built. isVisible would be false for all four and leave
            // them piled at x = 0. A hidden panel still gets a position but does not move x on.
            if (p->isVisibleTo(pnCodigo)) x += p->width();
        }
    }
    // The values panel, and right of it the stock and tax groups.
    auto* meio = new QHBoxLayout;
    meio->setSpacing(4);
    topo->addLayout(meio);
    pnValores = new Panel(Panel1, QStringLiteral("pnValores"));
    meio->addWidget(pnValores);
    {
        auto* g = new QGridLayout(pnValores);
        g->setContentsMargins(2, 2, 2, 2);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        QWidget* p = pnValores;
        auto rotulo = [&](int l, int c, const char* t) {
            auto* r = new Label(p, {}, utf8(t));
            g->addWidget(r, l, c);
            return r;
        };
        auto edit = [&](int l, int c, const char* nome, const char* campo, bool mostra = false) {
            auto* e = new DBEdit(p, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
            e->setFixedWidth(90);
            if (mostra) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                SetColor(e, clMenu());
            }
            g->addWidget(e, l, c);
            return e;
        };
        rotulo(0, 0, "Almoxarifado");
        DBEdit11 = edit(0, 1, "DBEdit11", "CODIGO_ALMOXARIFADO");
        {
            auto* h = new QHBoxLayout;
            b_almoxarifado = new SpeedButton(p, QStringLiteral("b_almoxarifado"), QStringLiteral("..."));
            b_almoxarifado->setFixedWidth(24);
            h->addWidget(b_almoxarifado);
            auto* nome = new DBText(p, QStringLiteral("DBTextAlmoxarifado"), ds, QStringLiteral("NOME_ALMOXARIFADO"));
            h->addWidget(nome, 1);
            g->addLayout(h, 0, 2, 1, 4);
        }
        rotulo(1, 0, "Quantidade Compra");
        DBEdit13 = edit(1, 1, "DBEdit13", "QUANTIDADE_CONVERSAO");
        DBLookupComboBoxUnidade = new DBLookupComboBox(p, QStringLiteral("DBLookupComboBoxUnidade"), ds,
                                                       QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
        // The units offered come from Q_Unidade, which FormShow reopens with the item's material,
        // so the list follows the product. The unit code serves both as the stored key and as the
        // text shown.
        DBLookupComboBoxUnidade->ListSource = DS_Unidade;
        DBLookupComboBoxUnidade->KeyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
        DBLookupComboBoxUnidade->ListField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
        DBLookupComboBoxUnidade->setFixedWidth(70);
        g->addWidget(DBLookupComboBoxUnidade, 1, 2);
        rotulo(1, 3, "Quantidade Estoque");
        DBEditQuantidadeEstoque = edit(1, 4, "DBEditQuantidadeEstoque", "QUANTIDADE_UND");
        g->addWidget(new DBText(p, QStringLiteral("DBTextUnidadeEntrada"), ds, QStringLiteral("DESC_UNIDADE_ENTRADA")), 1, 5);
        // The caption is kept in a member because FormShow hides it together with DBEdit19 when
        // the category does not count boxes or the stock quantity is typed by hand.
        lblQuantidadeCaixa = rotulo(2, 0, "Quantidade Caixas / Peças");
        DBEdit19 = edit(2, 1, "DBEdit19", "QUANTIDADE_CAIXA");
        rotulo(2, 3, "Valor Unitário");
        DBEdit3 = edit(2, 4, "DBEdit3", "VALOR_UNITARIO_ITEM");
        rotulo(3, 0, "Desconto");
        DBEdit12 = edit(3, 1, "DBEdit12", "PERCENTUAL_DESCONTO_ITEM");
        DBEdit17 = edit(3, 2, "DBEdit17", "VALOR_DESCONTO_ITEM");
        rotulo(3, 3, "Valor Total");
        DBEdit14 = edit(3, 4, "DBEdit14", "VALOR_MERCADORIA");
        rotulo(4, 0, "Valor IPI");
        DBEdit15 = edit(4, 1, "DBEdit15", "VALOR_IPI");
        rotulo(4, 3, "Frete");
        DBEdit46 = edit(4, 4, "DBEdit46", "VALOR_FRETE");
        rotulo(5, 0, "Despesas Acessórias");
        edit(5, 1, "DBEditDespesasAcessorias", "DESPESAS_ACESSORIAS", true);
        rotulo(5, 3, "Desconto Nota");
        edit(5, 4, "DBEditDescontoNota", "DESCONTO_NOTA", true);
        rotulo(6, 0, "Detalhes");
        DBMemoDetalhes = new DBMemo(p, QStringLiteral("DBMemoDetalhes"), ds, QStringLiteral("DETALHES"));
        DBMemoDetalhes->setFixedHeight(34);
        g->addWidget(DBMemoDetalhes, 6, 1, 1, 5);
        for (int l = 0; l < 6; ++l) g->setRowMinimumHeight(l, 22);
        g->setColumnMinimumWidth(0, 150);
        g->setColumnMinimumWidth(3, 118);
        // Leaving a value edit recomputes the goods value, the item total and the unit cost.
        for (DBEdit* e : {DBEdit3, DBEdit12, DBEdit17})
            e->OnExit = [this](QObject* s) {
                // The three run in this order because each works on what the one before has left
                // in the row.
                Valor_Total_Item(s);
                Valor_Total();
                Valor_Unitario(s);
            };
        DBEdit14->OnExit = [this](QObject* s) {
            // Valor_Unitario_Item runs here in place of Valor_Total_Item, because VALOR_MERCADORIA
            // is now the figure the clerk typed. The two steps after it are the same as for the
            // price edits.
            Valor_Unitario_Item(s);
            Valor_Total();
            Valor_Unitario(s);
        };
        for (DBEdit* e : {DBEdit15, DBEdit46})
            e->OnExit = [this](QObject* s) {
                // IPI and freight change neither the price nor the goods value, so just the item
                // total and the unit cost follow.
                Valor_Total();
                Valor_Unitario(s);
            };
        for (DBEdit* e : {DBEdit3, DBEdit14}) e->OnEnter = [this](QObject*) { verificaBoletimNotaEntrada(); };
        DBEdit13->OnEnter = [this](QObject* s) { DBEdit13Enter(s); };
        DBEdit13->OnExit = [this](QObject* s) { DBEdit13Exit(s); };
        // Leaving the unit list runs the quantity's handler, so a unit changed on its own is dealt
        // with like a changed quantity.
        DBLookupComboBoxUnidade->OnExit = [this](QObject* s) { DBEdit13Exit(s); };
    }

    auto* grupos = new QVBoxLayout;
    grupos->setSpacing(2);
    meio->addLayout(grupos, 1);
    grpEstoque = new GroupBox(Panel1, QStringLiteral("grpEstoque"), QStringLiteral("Estoque"));
    // Each group as high as its rows, so the tax group's title never runs over the cost row.
    grpEstoque->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grupos->addWidget(grpEstoque);
    {
        auto* g = new QGridLayout(grpEstoque);
        g->setContentsMargins(4, 2, 4, 2);
        g->setVerticalSpacing(2);
        auto marca = [&](int l, int c, const char* nome, const char* rotulo, const char* campo) {
            auto* m = new DBCheckBox(grpEstoque, QString::fromLatin1(nome), utf8(rotulo), ds, QString::fromLatin1(campo));
            g->addWidget(m, l, c);
            return m;
        };
        cbIcms = marca(0, 0, "cbIcms", "ICMS (-)", "CREDITA_ICMS");
        cbIpi = marca(0, 1, "cbIpi", "IPI (-)", "CREDITA_IPI");
        cbPis = marca(0, 2, "cbPis", "PIS (-)", "CREDITA_PIS");
        cbCofins = marca(1, 0, "cbCofins", "COFINS (-)", "CREDITA_COFINS");
        cbIcmsSt = marca(1, 1, "cbIcmsSt", "ICMS ST (+)", "CREDITA_ICMS_ST");
        cbxDifAliquota = marca(1, 2, "cbxDifAliquota", "DIF (+)", "CREDITA_DIFERENCIAL_ALIQUOTA");
        g->addWidget(new Label(grpEstoque, QStringLiteral("lblCustoMedio"), utf8("Custo Médio Unitário")), 2, 0);
        // This shows VALOR_UNITARIO, a different column from the price VALOR_UNITARIO_ITEM in
        // DBEdit3. FormShow keeps its value on opening in ValorUnitarioAntigo, and carregaPares
        // keeps it in Custo_medio_unit_old.
        auto* custo = new DBEdit(grpEstoque, QStringLiteral("DBEditCustoMedio"), ds, QStringLiteral("VALOR_UNITARIO"));
        custo->setReadOnly(true);
        custo->setFocusPolicy(Qt::NoFocus);
        SetColor(custo, clMenu());
        g->addWidget(custo, 2, 1, 1, 2);
    }
    grpTributacao = new GroupBox(Panel1, QStringLiteral("grpTributacao"), utf8("Tributação"));
    grpTributacao->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grupos->addWidget(grpTributacao);
    grupos->addStretch(1);
    {
        auto* g = new QGridLayout(grpTributacao);
        g->setContentsMargins(4, 2, 4, 2);
        g->addWidget(new Label(grpTributacao, {}, QStringLiteral("CFOP")), 0, 0);
        DBEdit18 = new DBEdit(grpTributacao, QStringLiteral("DBEdit18"), ds, QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
        DBEdit18->setFixedWidth(70);
        g->addWidget(DBEdit18, 0, 1);
        auto* b = new SpeedButton(grpTributacao, QStringLiteral("b_cfop"), QStringLiteral("..."));
        b->setFixedWidth(24);
        g->addWidget(b, 0, 2);
        g->addWidget(new DBText(grpTributacao, QStringLiteral("DBTextCFOP"), ds, QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")), 0, 3);
        g->addWidget(new Label(grpTributacao, {}, utf8("Código NCM")), 1, 0);
        auto* ncm = new DBEdit(grpTributacao, QStringLiteral("DBEditNCM"), ds, QStringLiteral("CODIGO_NCM"));
        ncm->setReadOnly(true);
        ncm->setFocusPolicy(Qt::NoFocus);
        SetColor(ncm, clMenu());
        ncm->setFixedWidth(90);
        g->addWidget(ncm, 1, 1, 1, 2);
        cbNaoConsideraDesconto = new DBCheckBox(grpTributacao, QStringLiteral("cbNaoConsideraDesconto"),
                                                utf8("Não Considerar Desconto nos Impostos"), ds, QStringLiteral("NAO_CONSIDERA_DESCONTO"));
        g->addWidget(cbNaoConsideraDesconto, 1, 3);
        cbNaoConsideraDesconto->OnClick = [this](QObject* s) { cbNaoConsideraDescontoClick(s); };
        btnVisualizaRegrasImpostos = new SpeedButton(grpTributacao, QStringLiteral("btnVisualizaRegrasImpostos"),
                                                     QStringLiteral("Visualizar Regras de Impostos"));
        btnVisualizaRegrasImpostos->setVisible(false);
        g->addWidget(btnVisualizaRegrasImpostos, 2, 3);
        g->setColumnStretch(3, 1);
    }

    // The tax pages.
    PageControl2 = new PageControl(Panel_Client, QStringLiteral("PageControl2"));
    v->addWidget(PageControl2, 1);
    tsICMS = PageControl2->AddPage(QStringLiteral("tsICMS"), QStringLiteral("ICMS"));
    tsMonofasica = PageControl2->AddPage(QStringLiteral("tsMonofasica"), utf8("Tributação Monofásica"));
    tsICMSST = PageControl2->AddPage(QStringLiteral("tsICMSST"), QStringLiteral("ICMS ST"));
    tsIPI = PageControl2->AddPage(QStringLiteral("tsIPI"), QStringLiteral("IPI"));
    tsPISCOFINS = PageControl2->AddPage(QStringLiteral("tsPISCOFINS"), QStringLiteral("PIS/COFINS"));
    tsISS = PageControl2->AddPage(QStringLiteral("tsISS"), QStringLiteral("ISS"));
    tsIVA = PageControl2->AddPage(QStringLiteral("tsIVA"), QStringLiteral("IVA"));
    tsDIFAL = PageControl2->AddPage(QStringLiteral("tsDIFAL"), QStringLiteral("DIFAL"));
    tsPrevidencia = PageControl2->AddPage(QStringLiteral("tsPrevidencia"), utf8("Previdência"));
    DBEdit* DBEdit4 = nullptr;
    // Controls the class refers to directly are given an out-pointer; the others are reached by
    // object name where needed. liberacoes, for example, looks up chkLiberadoICMS and
    // chkLiberadaBaseICMS by the strings written here, so those names have to match its list.
    montaPagina(tsICMS, ds,
                {{Tipo::Edit, "DBEdit20", "Sit. Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA", &DBEdit20},
                 {Tipo::Mostra, "DBEditDescSitTrib", "", "DESCRICAO_SITUACAO_TRIBUTARIA"},
                 {Tipo::Edit, "DBEdit4", "Alíquota", "ICMS", &DBEdit4},
                 {Tipo::Edit, "DBEdit16", "Aliquota Redução", "REDUCAO_ICMS"},
                 {Tipo::Edit, "DBEdit43", "Base Cálculo", "BASE_CALCULO_ICMS"},
                 {Tipo::Edit, "DBEdit44", "Valor Imposto", "VALOR_ICMS_NFE"},
                 {Tipo::Edit, "edtIcmsDiferido", "ICMS Diferido", "ICMS_DIFERIDO"},
                 {Tipo::Edit, "Edt_ValorIcmsDestacadoNfe", "ICMS Destacado Nota", "VALOR_ICMS_DESTACADO_NFE"},
                 {Tipo::Marca, "chkLiberadoICMS", "Alterar o valor do imposto", "LIBERADO_VALOR_ICMS_NFE1"},
                 {Tipo::Marca, "chkLiberadaBaseICMS", "Alterar a base de cálculo", "TRIBUTACAO_ALTERADA_MANUAL"},
                 {Tipo::Edit, "Edt_AliquotaDesoneracao", "Alíq. Desoneração", "ALIQUOTA_DESONERACAO"},
                 {Tipo::Edit, "Edt_ValorDesoneracao", "Valor Desoneração", "VALOR_DESONERACAO"},
                 {Tipo::Marca, "chkLiberadaValorDesoneracao", "Alterar o valor da desoneração", "LIBERA_VALOR_DESONERACAO1"},
                 {Tipo::Marca, "dbCheckImprimeObsLivros", "Imprime na OBS. dos Livros", "IMPRIME_OBS_LIVROS", nullptr, &dbCheckImprimeObsLivros},
                 {Tipo::Edit, "DBEditCSTOBS", "CST Nota", "IMPRIME_OBS_CST_ICMS_NOTA"},
                 {Tipo::Mostra, "DBEditDescCSTOBS", "", "DESC_CST_OBS_ICMS"},
                 {Tipo::Edit, "DBEditObsAliq", "Alíquota", "IMPRIME_OBS_ALIQUOTA_ICMS"},
                 {Tipo::Edit, "DBEditObsAliqRed", "Alíquota Redução", "IMPRIME_OBS_ALIQUOTA_REDUCAO"},
                 {Tipo::Edit, "DBEditObsBase", "Base Cálculo", "IMPRIME_OBS_BASE_CALCULO_ICMS"},
                 {Tipo::Edit, "DBEditObsValor", "Valor ICMS", "IMPRIME_OBS_VALOR_ICMS"},
                 {Tipo::Edit, "DBEditBASEDIFERENCIAL", "Base Dif. Alíquota", "BASE_DIFERENCIAL_ALIQUOTA"},
                 {Tipo::Marca, "CKLIBERABASEDIF", "Alterar a base", "LIBERA_BASE_DIF_ALIQUOTA"},
                 {Tipo::Edit, "DBEdit45", "Diferencial de Alíquota", "DIFERENCIAL_ALIQUOTA"},
                 {Tipo::Edit, "DBEdit37", "Aliq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO"},
                 {Tipo::Edit, "Edt_AliquotaEstadoOrigem", "Alíquota Origem", "ALIQUOTA_ESTADO_ORIGEM"},
                 {Tipo::Mostra, "DBEditValorDifAliquota", "Valor Dif. Alíquota", "VALOR_DIFERENCIAL_ALIQUOTA", &DBEditValorDifAliquota},
                 {Tipo::Marca, "DBCheckPautaICMS", "Base ICMS Calculada com Pauta", "MODALIDADE_ICMS", nullptr, &DBCheckPautaICMS}},
                4);
    montaPagina(tsMonofasica, ds,
                {{Tipo::Edit, "BEdt_qBCMonoReten", "Base Cálculo", "QBCMONORETEN"},
                 {Tipo::Edit, "BEdt_adRemICMSReten", "Valor ad rem", "ADREMICMSRETEN"},
                 {Tipo::Edit, "Edt_vICMSMonoReten", "Valor ICMS", "VICMSMONORETEN"},
                 {Tipo::Edit, "Edt_PercentualDestino", "Percentual Destino", "PERCENTUAL_DESTINO"},
                 {Tipo::Edit, "DBEditMotRedAdRem", "Motivo Redução ad rem", "MOTREDADREM"},
                 {Tipo::Marca, "CkB_Libera_qBCMonoReten", "Alterar a base de cálculo", "LIBERA_QBCMONORETEN"},
                 {Tipo::Marca, "CkB_LiberavICMSMonoReten", "Alterar o valor do imposto", "LIBERA_VICMSMONORETEN"},
                 {Tipo::Edit, "Edt_qBCMonoRet", "Base Cálculo Retido", "QBCMONORET"},
                 {Tipo::Edit, "Edt_adRemICMSRet", "Valor ad rem Retido", "ADREMICMSRET"},
                 {Tipo::Edit, "Edt_vICMSMonoRet", "Valor ICMS Retido", "VICMSMONORET"},
                 {Tipo::Marca, "CkB_LiberaqBCMonoRet", "Alterar a base de cálculo", "LIBERA_QBCMONORET"},
                 {Tipo::Marca, "CkB_LiberavICMSMonoRet", "Alterar o valor do imposto", "LIBERA_VICMSMONORET"}});
    // All the ST figures are shown read-only. The first four entries use the columns of the
    // retained tax and the next four those of the other ST, with the same captions, and at four to
    // a line each set fills its own row.
    montaPagina(tsICMSST, ds,
                {{Tipo::Mostra, "DbEdtBaseCalculoSAproveitamentoICMSST", "Base Cálculo", "BASE_CALCULO_ICMS_ST_RETIDO"},
                 {Tipo::Mostra, "DbEdtAliquotaSAproveitamentoICMSST", "Alíquota", "ALIQUOTA_ICMS_ST_RETIDO"},
                 {Tipo::Mostra, "DbEdtAliquotaRedSAproveitamentoICMSST", "Alíquota Redução", "ALIQUOTA_RED_ICMS_ST_RETIDO"},
                 {Tipo::Mostra, "DbEdtValorSAproveitamentoICMSST", "Valor", "VALOR_ICMS_ST_RETIDO"},
                 {Tipo::Mostra, "DbEdtBaseCalculoAproveitamentoICMSST", "Base Cálculo", "BASE_CALCULO_ICMS_ST"},
                 {Tipo::Mostra, "DbEdtAliquotaAproveitamentoICMSST", "Alíquota", "ALIQUOTA_ICMS_ST"},
                 {Tipo::Mostra, "DbEdtAliquotaRedAproveitamentoICMSST", "Alíquota Redução", "ALIQUOTA_REDUCAO_ICMS_ST"},
                 {Tipo::Mostra, "DbEdtValorAproveitamentoICMSST", "Valor", "VALOR_ICMS_ST"},
                 {Tipo::Marca, "DBCheckPautaICMSST", "Base ICMS ST Calculada com Pauta", "MODALIDADE_ICMS_ST", nullptr, &DBCheckPautaICMSST}},
                4);
    {
        // "Formato" of the retained ST, a lookup of its own list.
        auto* g = static_cast<QGridLayout*>(tsICMSST->layout());
        // The nine controls above take rows 0 to 2 at four to a line, so row 3 is the first free
        // one. Adding entries to that list moves this limit.
        g->addWidget(new Label(tsICMSST, {}, QStringLiteral("Formato")), 3, 0);
        DBLCBFormatoICMSST = new DBLookupComboBox(tsICMSST, QStringLiteral("DBLCBFormatoICMSST"), ds, QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
        DBLCBFormatoICMSST->ListSource = DS_FormatoICMSSTRetido;
        DBLCBFormatoICMSST->KeyField = QStringLiteral("CODIGO");
        DBLCBFormatoICMSST->ListField = QStringLiteral("DESCRICAO");
        g->addWidget(DBLCBFormatoICMSST, 3, 1, 1, 3);
    }
    montaPagina(tsIPI, ds,
                {{Tipo::Edit, "DBEdit38", "Sit. Tributária", "SITUACAO_TRIBUTARIA_IPI", &DBEdit38},
                 {Tipo::Mostra, "DBEditDescSitIPI", "", "DESCRICAO_SITUACAO_IPI"},
                 {Tipo::Edit, "DBEdit5", "Alíquota", "IPI"},
                 {Tipo::Edit, "DBEdit47", "Base Cálculo", "BASE_CALCULO_IPI"},
                 {Tipo::Edit, "DBEdit48", "Valor Imposto", "VALOR_IPI_NFE"},
                 {Tipo::Marca, "chkLiberadoIPI", "Alterar o valor do imposto", "LIBERADO_VALOR_IPI_NFE1"}});
    montaPagina(tsPISCOFINS, ds,
                {{Tipo::Edit, "DBEdit49", "Base de Crédito", "CODIGO_BASE_CREDITO"},
                 {Tipo::Mostra, "DBEditDescBaseCredito", "", "DESCRICAO_BASE_CREDITO"},
                 {Tipo::Edit, "DBEdit50", "Tipo de Crédito", "CODIGO_TIPO_CREDITO"},
                 {Tipo::Mostra, "DBEditDescTipoCredito", "", "DESCRICAO_TIPO_CREDITO"},
                 {Tipo::Edit, "DBEdit51", "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS", &DBEdit51},
                 {Tipo::Mostra, "DBEditDescSitPisCofins", "", "DESCRICAO_SITUACAO_PIS_COFINS"},
                 {Tipo::Edit, "DBEdit52", "Base Cálculo Pis", "BASE_CALCULO_PIS"},
                 {Tipo::Edit, "Edt_BaseCalculoCofins", "Base Cálculo COFINS", "BASE_CALCULO_COFINS"},
                 {Tipo::Edit, "DBEdit53", "Alíquota PIS", "ALIQUOTA_PERCENTUAL_PIS"},
                 {Tipo::Edit, "DBEdit54", "Alíquota COFINS", "ALIQUOTA_PERCENTUAL_COFINS"},
                 {Tipo::Edit, "DBEdit56", "Valor PIS", "VALOR_PIS_NFE"},
                 {Tipo::Edit, "DBEdit57", "Valor COFINS", "VALOR_COFINS_NFE"},
                 {Tipo::Marca, "DBCheckCreditoPresumido", "Crédito Presumido", "CREDITO_PRESUMIDO_PIS_COFINS"},
                 {Tipo::Marca, "chkLiberadoPIS", "Alterar o valor do PIS", "LIBERADO_VALOR_PIS_NFE1"},
                 {Tipo::Marca, "chkLiberadoCOFINS", "Alterar o valor do COFINS", "LIBERADO_VALOR_COFINS_NFE1"}},
                4);
    montaPagina(tsISS, ds,
                {{Tipo::Edit, "DBEdit58", "Base de Cálculo", "BASE_CALCULO_ISS"},
                 {Tipo::Edit, "DBEdit59", "Alíquota ISS", "ALIQUOTA_ISS"},
                 {Tipo::Edit, "DBEdit60", "Valor ISS", "VALOR_ISS"},
                 {Tipo::Marca, "chkLiberadoISS", "Alterar o valor do imposto", "LIBERADO_VALOR_ISS1"}});
    // The first four edits use the same columns as the ICMS page (situation, rate, base and
    // value). FormShow makes one of the two pages visible, by the company's country, so the clerk
    // does not meet the same value under two names.
    montaPagina(tsIVA, ds,
                {{Tipo::Edit, "DBEditRubro", "Rubro", "CODIGO_SITUACAO_TRIBUTARIA"},
                 {Tipo::Edit, "DBEditAliquotaIVA", "Alíquota", "ICMS"},
                 {Tipo::Edit, "DBEditBaseIVA", "Base Cálculo", "BASE_CALCULO_ICMS"},
                 {Tipo::Edit, "DBEditImpostoIVA", "Valor Imposto", "VALOR_ICMS_NFE"},
                 {Tipo::Edit, "DBEditInciso", "Inciso", "IVA_INCISO"},
                 {Tipo::Edit, "DBEditCasilla", "Casilla", "IVA_CAIXA"}});
    montaPagina(tsDIFAL, ds,
                {{Tipo::Edit, "edtDifaBaseCalcUFTermino", "Base Calc. UF Término", "DIFAL_BASE_ICMS_DESTINO"},
                 {Tipo::Edit, "edtDifaAliquotaUFDestino", "Alíquota UF Término", "DIFAL_ALIQUOTA_ICMS_DESTINO"},
                 {Tipo::Edit, "edtDifaPercentualPartilha", "Percentual Partilha", "DIFAL_PERCENTUAL_PARTILHA"},
                 {Tipo::Edit, "edtAliquotaReducaoUfDest", "Alíq. Redução UF Término", "DIFAL_ALIQUOTA_REDUCAO_DESTINO"},
                 {Tipo::Edit, "edtDifaAliquotaInterEstadual", "Alíquota InterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL"},
                 {Tipo::Edit, "edtDifaValorICMSInicio", "Valor ICMS Início", "DIFAL_VALOR_ICMS_INICIO"},
                 {Tipo::Edit, "edtDifaValorICMSDestino", "Valor ICMS Término", "DIFAL_VALOR_ICMS_DESTINO"},
                 {Tipo::Edit, "edtDifaPercentualPobreza", "% Combate Pobreza", "DIFAL_PERCENTUAL_POBREZA"},
                 {Tipo::Edit, "edtDifaValorCombatePobreza", "Valor Combate Pobreza", "DIFAL_VALOR_COMBATE_POBREZA"}});
    montaPrevidencia();
    // These three start hidden. FormShow turns tsIVA on or off by the company's country, and on
    // each show it also runs ConfiguraTributacaoMonofasica and HabilitaAbaDifal.
    tsIVA->SetTabVisible(false);
    tsDIFAL->SetTabVisible(false);
    tsMonofasica->SetTabVisible(false);

    // The lower pages.
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    PageControl1->setMinimumHeight(200);
    v->addWidget(PageControl1, 1);
    tsDistribuicao = PageControl1->AddPage(QStringLiteral("tsDistribuicao"), utf8("Distribuição Financeira"));
    tsLoteValidade = PageControl1->AddPage(QStringLiteral("tsLoteValidade"), QStringLiteral("Lote Validade"));
    tsPatrimonio = PageControl1->AddPage(QStringLiteral("tsPatrimonio"), utf8("Patrimônio"));
    tsImportacao = PageControl1->AddPage(QStringLiteral("tsImportacao"), utf8("Importação"));
    // The builders from here on fill pages added just above, so the AddPage calls must stay ahead
    // of them.
    montaLotes();
    montaDistribuicao();
    {
        auto* v2 = new QVBoxLayout(tsPatrimonio);
        v2->setContentsMargins(2, 2, 2, 2);
        pgcPatrimonio = new PageControl(tsPatrimonio, QStringLiteral("pgcPatrimonio"));
        v2->addWidget(pgcPatrimonio);
        tsSeriePlaca = pgcPatrimonio->AddPage(QStringLiteral("tsSeriePlaca"), utf8("Série e Placa (Registro)"));
        tsDepreciacao = pgcPatrimonio->AddPage(QStringLiteral("tsDepreciacao"), utf8("Depreciação"));
        tsLocalizacao = pgcPatrimonio->AddPage(QStringLiteral("tsLocalizacao"), utf8("Localização"));
        tsCIAP = pgcPatrimonio->AddPage(QStringLiteral("tsCIAP"), QStringLiteral("CIAP"));
        tsComplemento = pgcPatrimonio->AddPage(QStringLiteral("tsComplemento"), QStringLiteral("Complemento"));
        tsAgregado = pgcPatrimonio->AddPage(QStringLiteral("tsAgregado"), QStringLiteral("Agregado"));
        // The general asset panel, above the sub-pages.
        pnBemGeral = new Panel(tsPatrimonio, QStringLiteral("pnBemGeral"));
        // Inserted at index 0 because pgcPatrimonio is already in the layout; a plain addWidget
        // would put the panel under the sub-pages.
        v2->insertWidget(0, pnBemGeral);
        // The first two edits share one caption on purpose: configuraPatrimonio shows DBEdit34
        // (CODIGO_BEM_INICIAL) in modes A and T and DBEdit29 (CODIGO_BEM) in mode R, hiding the
        // other each time.
        montaPagina(pnBemGeral, ds,
                    {{Tipo::Edit, "DBEdit34", "Código do Bem", "CODIGO_BEM_INICIAL", &DBEdit34},
                     {Tipo::Edit, "DBEdit29", "Código do Bem", "CODIGO_BEM", &DBEdit29},
                     {Tipo::Edit, "DBEdit21", "Descrição", "DESCRICAO_BEM", &DBEdit21},
                     {Tipo::Edit, "DBEdit22", "Categoria do Bem", "ID_CATEGORIA_BEM"},
                     {Tipo::Mostra, "DBText7", "", "DESC_CATEGORIA"},
                     {Tipo::Edit, "DBEdit25", "Marca", "CODIGO_MARCA_BEM"},
                     {Tipo::Mostra, "DBText10", "", "DESC_MARCA_BEM"},
                     {Tipo::Edit, "DBEdit24", "Modelo", "CODIGO_MODELO_BEM"},
                     {Tipo::Mostra, "DBText9", "", "DESC_MODELO_BEM"}},
                    5);
        montaPagina(tsDepreciacao, ds,
                    {{Tipo::Edit, "DBEditValorBaseDepreciacao", "Valor Base Depreciação", "VALOR_BASE_DEPRECIACAO_BEM"},
                     {Tipo::Edit, "DBEdit31", "Taxa Anual", "TAXA_DEPRECIACAO_BEM", &DBEdit31},
                     {Tipo::Edit, "DBEdit27", "Vida Útil", "VIDA_UTIL_BEM", &DBEdit27},
                     {Tipo::Edit, "DBEdit32", "Acumulada", "VALOR_DEPRECIACAO_ACUMULADA", &DBEdit32}});
        auto* v3 = new QVBoxLayout(tsLocalizacao);
        v3->setContentsMargins(2, 2, 2, 2);
        pgcLocalizacao = new PageControl(tsLocalizacao, QStringLiteral("pgcLocalizacao"));
        v3->addWidget(pgcLocalizacao);
        tsObjetoCusto = pgcLocalizacao->AddPage(QStringLiteral("tsObjetoCusto"), QStringLiteral("Objeto Custo"));
        tsGeral = pgcLocalizacao->AddPage(QStringLiteral("tsGeral"), QStringLiteral("Geral"));
        montaPagina(tsGeral, ds,
                    {{Tipo::Edit, "DBEdit23", "Objeto Custo", "CODIGO_OBJETO_CUSTO_BEM", &DBEdit23},
                     {Tipo::Mostra, "DBText8", "", "DESC_OBJETO_CUSTO"},
                     {Tipo::Edit, "DBEdit28", "Local", "ID_LOCAL_BEM"},
                     {Tipo::Mostra, "DBText11", "", "DESC_LOCAL"},
                     {Tipo::Edit, "DBEdit33", "Responsável", "RESPONSAVEL_BEM"},
                     {Tipo::Memo, "DBMemoObservacaoLocal", "Observações", "OBSERVACAO_LOCAL_BEM"}},
                    6);
        montaPagina(tsComplemento, ds, {{Tipo::Memo, "DBMemoComplemento", "Complemento", "COMPLEMENTO_BEM"}});
        montaPagina(tsAgregado, ds,
                    {{Tipo::Edit, "DBEdit35", "Bem a ser Agregado", "CODIGO_AGREGADO"}, {Tipo::Mostra, "DBText12", "", "DESC_AGREGADO"}});
    }
    montaPatrimonio();
    montaImportacao();
    // The pages later parts of the item fill are there but hidden until their show rule says so.
    for (TabSheet* t : {tsDistribuicao, tsLoteValidade, tsPatrimonio, tsImportacao}) t->SetTabVisible(false);
    // A starting value; FormShow chooses again among the product, warehouse and quantity edits
    // according to which are enabled.
    FirstTabField = DBEdit1;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::montaLotes() {
    auto* v2 = new QVBoxLayout(tsLoteValidade);
    v2->setContentsMargins(2, 2, 2, 2);
    auto* barra = new QHBoxLayout;
    b_AdicionaLote = new SpeedButton(tsLoteValidade, QStringLiteral("b_AdicionaLote"), QStringLiteral("Adiciona"));
    b_ModificaLote = new SpeedButton(tsLoteValidade, QStringLiteral("b_ModificaLote"), QStringLiteral("Modifica"));
    b_ExcluiLote = new SpeedButton(tsLoteValidade, QStringLiteral("b_ExcluiLote"), QStringLiteral("Exclui"));
    for (SpeedButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) barra->addWidget(b);
    barra->addStretch(1);
    v2->addLayout(barra);
    DBGrid2 = new DBGrid(tsLoteValidade, QStringLiteral("DBGrid2"), DS_LoteValidade);
    // The order of the columns is relied on: FormShow opens typing from index 4 (Qtde) onwards and
    // closes indexes 0 to 3. A column inserted before Qtde would make the unit typeable unless
    // that limit moves too.
    AddColumns(DBGrid2, {{.Caption = utf8("Nº Lote"), .FieldName = QStringLiteral("ID_LOTE_VALIDADE"), .Width = 70},
                         {.Caption = utf8("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 220},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), .Width = 80},
                         {.Caption = QStringLiteral("Qtde"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 90, .Editing = true,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 3},
                         {.Caption = QStringLiteral("Validade"), .FieldName = QStringLiteral("DATA_VALIDADE"), .Width = 90, .Editing = true,
                          .EditMask = QStringLiteral("99/99/9999;_")},
                         {.Caption = utf8("N° Lote Fábrica"), .FieldName = QStringLiteral("NUMERO_LOTE_FABRICA"), .Width = 110, .Editing = true},
                         {.Caption = QStringLiteral("At./Cert."), .FieldName = QStringLiteral("DOCUMENTO"), .Width = 90, .Editing = true},
                         {.Caption = QStringLiteral("Pureza"), .FieldName = QStringLiteral("REFERENCIA"), .Width = 80, .Editing = true},
                         {.Caption = utf8("Germinação"), .FieldName = QStringLiteral("REFERENCIA2"), .Width = 80, .Editing = true}});
    v2->addWidget(DBGrid2, 1);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new Label(tsLoteValidade, {}, QStringLiteral("Total do Lote")));
    // The total comes from its own query, Q_TotalLote, and not from the rows of the grid, so it
    // changes when that query is reopened. The unit beside it is the item's, read through
    // ListSource.
    DBTextTotalLote = new DBText(tsLoteValidade, QStringLiteral("DBTextTotalLote"), DS_TotalLote, QStringLiteral("TOTAL_LOTE"));
    DBTextTotalLote->setMinimumWidth(90);
    DBTextTotalLote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(DBTextTotalLote);
    total->addWidget(new DBText(tsLoteValidade, QStringLiteral("DBTextUnidadeLote"), ListSource, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    v2->addLayout(total);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::montaDistribuicao() {
    auto* v2 = new QVBoxLayout(tsDistribuicao);
    v2->setContentsMargins(2, 2, 2, 2);
    // The distribution tables of the unified chart of accounts.
    Panel5 = new Panel(tsDistribuicao, QStringLiteral("Panel5"));
    {
        auto* h = new QHBoxLayout(Panel5);
        h->setContentsMargins(2, 2, 2, 2);
        h->addWidget(new Label(Panel5, {}, QStringLiteral("Tabela")));
        Edit2 = new Edit(Panel5, QStringLiteral("Edit2"));
        Edit2->setFixedWidth(70);
        h->addWidget(Edit2);
        SpeedButton1 = new SpeedButton(Panel5, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
        SpeedButton2 = new SpeedButton(Panel5, QStringLiteral("SpeedButton2"), QStringLiteral("Aplicar"));
        h->addWidget(SpeedButton1);
        h->addWidget(SpeedButton2);
        Label29 = new Label(Panel5, QStringLiteral("Label29"));
        QFont f = Label29->font();
        f.setBold(true);
        Label29->setFont(f);
        SetFontColor(Label29, QColor(0, 0, 128));
        h->addWidget(Label29, 1);
    }
    // Stays hidden until FormShow reads plano_contas_unificado as 1; the same setting renames the
    // Empenho column of the grid below.
    Panel5->setVisible(false);
    v2->addWidget(Panel5);
    auto* corpo = new QHBoxLayout;
    v2->addLayout(corpo, 1);
    cxGridDistribuicao = new DBGrid(tsDistribuicao, QStringLiteral("cxGridDistribuicao"), DS_Objeto_Custo_Empenho);
    // The lines are not typed into the grid: the buttons at its right add, modify and remove them.
    cxGridDistribuicao->ReadOnly = true;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(cxGridDistribuicao,
               {{.Caption = QStringLiteral("Objeto Custo"), .FieldName = QStringLiteral("CODIGO_OBJETO_CUSTO"), .Width = 80},
                {.Caption = utf8("Descrição"), .FieldName = QStringLiteral("DESCRICAO_OBJETO_CUSTO"), .Width = 180},
                {.Caption = QStringLiteral("Empenho"), .FieldName = QStringLiteral("CODIGO_EMPENHO"), .Width = 80},
                {.Caption = utf8("Descrição"), .FieldName = QStringLiteral("DESCRICAO_EMPENHO"), .Width = 180},
                {.Caption = QStringLiteral("Bem"), .FieldName = QStringLiteral("CODIGO_BEM"), .Width = 70},
                {.Caption = QStringLiteral("Valor"), .FieldName = QStringLiteral("VALOR"), .Width = 90, .Alignment = direita},
                {.Caption = QStringLiteral("Qtde. Comb"), .FieldName = QStringLiteral("QUANTIDADE_COMBUSTIVEL"), .Width = 80, .Visible = false,
                 .Alignment = direita},
                {.Caption = QStringLiteral("Km Atual"), .FieldName = QStringLiteral("KM_ATUAL"), .Width = 70, .Visible = false, .Alignment = direita},
                {.Caption = QStringLiteral("OS"), .FieldName = QStringLiteral("NUM_OS_SERVICO"), .Width = 70, .Visible = false},
                {.Caption = QStringLiteral("Qtde. OS"), .FieldName = QStringLiteral("QUANTIDADE_OS_MANUTENCAO"), .Width = 70, .Visible = false,
                 .Alignment = direita}});
    // The footer adds up the VALOR column, giving the clerk the distributed sum without another
    // query.
    cxGridDistribuicao->Summaries = {{.Column = QStringLiteral("VALOR")}};
    cxGridDistribuicao->ShowFooter = true;
    corpo->addWidget(cxGridDistribuicao, 1);
    auto* botoes = new QVBoxLayout;
    // Captions and hints pass through fromLatin1, unlike the rest of the screen, which uses utf8
    // for accented text. An accented caption given here would come out garbled.
    auto botao = [&](const char* nome, const char* rotulo, const char* dica) {
        auto* b = new SpeedButton(tsDistribuicao, QString::fromLatin1(nome), QString::fromLatin1(rotulo));
        b->setToolTip(QString::fromLatin1(dica));
        b->setMinimumWidth(80);
        botoes->addWidget(b);
        return b;
    };
    b_add_obj_custo_empenho = botao("b_add_obj_custo_empenho", "Adiciona", "Adiciona um novo registro");
    b_modify_obj_custo_empenho = botao("b_modify_obj_custo_empenho", "Modifica", "Edita o registro corrente");
    b_exc_obj_custo_empenho = botao("b_exc_obj_custo_empenho", "Exclui", "Exclui o registro corrente");
    btnDespesa = botao("btnDespesa", "Despesa", "Incluir despesas de viagem");
    botoes->addStretch(1);
    corpo->addLayout(botoes);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bloqueiaColunasLote(bool flag) {
    // false does not unlock anything, it leaves the grid as it is. The caller must therefore set
    // the normal editing state first, as FormShow does just before its call.
    if (!flag) return;
    const int validade = DBGrid2->ColumnIndex(QStringLiteral("DATA_VALIDADE"));
    // Each column's editing flag becomes true just for DATA_VALIDADE, so the columns that were
    // typeable before are closed in the same pass.
    for (int i = 0; i < int(DBGrid2->Columns().size()); ++i) DBGrid2->SetColumnEditing(i, i == validade);
}

// ---- Helpers.

platform::db::Field& TF_Nota_Entrada_Detalhe_Item_Novo::Campo(const char* coluna) const {
    // Meant for columns the row must have. For a column some lists may lack, use valor, which
    // answers with a null value instead.
    return MainTable->FieldByName(QString::fromLatin1(coluna));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::reabre(platform::db::Query* q) {
    // A list whose page gives no statement yet stays closed.
    if (!q || q->SqlText().trimmed().isEmpty()) return;
    // Closed first so that the new parameter values take effect: the query is then run again for
    // the current item instead of keeping the rows of the last one.
    q->Close();
    // The lists name the item's material and warehouse shortly.
    static const QHash<QString, QString> apelidos = {{QStringLiteral("MATERIAL"), QStringLiteral("CODIGO_MATERIAL")},
                                                    {QStringLiteral("ALMOXARIFADO"), QStringLiteral("CODIGO_ALMOXARIFADO")},
                                                    {QStringLiteral("ITEM_ENTRADA"), QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")},
                                                    {QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_DESCONTO_ITEM")}};
    platform::db::Params& ps = q->ParamsList();
    for (int i = 0; i < ps.count(); ++i) {
        const QString nome = ps[i].name().toUpper();
        // A parameter takes the item column of its own name unless apelidos gives another:
        // :MATERIAL reads CODIGO_MATERIAL, while :CODIGO_NCM would read CODIGO_NCM. A name with no
        // column in the row becomes null without any error, so a misspelt parameter shows up as an
        // empty list. The temporary Latin-1 text lives until the end of this statement, long
        // enough for valor.
        ps[i].setValue(valor(apelidos.value(nome, nome).toLatin1().constData()));
    }
    q->Open();
}

QVariant TF_Nota_Entrada_Detalhe_Item_Novo::valor(const char* coluna) const {
    // Null comes back for a missing table, a missing column and a null field alike; the caller
    // cannot tell them apart.
    auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->Value() : QVariant();
}

// A query that does not exist or is closed counts as empty too, so a caller that needs to tell no
// rows from not yet opened must test Active itself.
bool TF_Nota_Entrada_Detalhe_Item_Novo::vazia(platform::db::Query* q) { return !q || !q->Active() || q->IsEmpty(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::buscaCreditoCategoria(int& icms, int& ipi) {
    // Both are zeroed before anything can return, so a missing header or a category without a row
    // means no credit and not the values of the previous item.
    icms = ipi = 0;
    auto* cab = NotaCabecalho();
    if (!cab) return;
    Sql consulta(Q_CreditoCategoria_SQL,
                 {{"SEQUENCIAL_CATEGORIA_ENTRADA", cab->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
    auto& q = consulta.Open();
    if (q.IsEmpty()) return;
    icms = int(q.FieldByName(QStringLiteral("CREDITA_ICMS")).AsInteger());
    ipi = int(q.FieldByName(QStringLiteral("CREDITA_IPI")).AsInteger());
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ProdutoMonofasico() {
    const QVariant produto = Sql(Q_ProdutoDoMaterial_SQL, {{"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").Value()}}).Value();
    // A material with no product ends here as false, and the second lookup is not made. The answer
    // must be exactly 1 to count.
    return !produto.isNull() && velmo::ProdutoTributacaoMonofasica(QStringLiteral("P"), produto.toLongLong()) == 1;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::carregaPares() {
    auto v = [this](const char* c) { return decimal(c); };
    auto t = [this](const char* c) { return Campo(c).AsString(); };
    // Old and New start equal, so a later comparison finds a difference just where something was
    // changed after the load. FormShow calls this after it has filled an empty
    // ALIQUOTA_ESTADO_ORIGEM; called earlier, it would record the blank rate as the old value and
    // the filling would look like an edit.
    valor_total_Old = valor_total_New = v("VALOR_MERCADORIA");
    valor_frete_Old = valor_frete_New = v("VALOR_FRETE");
    quantidade_Old = quantidade_new = v("QUANTIDADE_CONVERSAO");
    valor_unitario_Old = valor_unitario_new = v("VALOR_UNITARIO_ITEM");
    valor_ipi_Old = valor_ipi_New = v("VALOR_IPI");
    desconto_Old = desconto_New = v("PERCENTUAL_DESCONTO_ITEM");
    qtde_caixas_Old = qtde_caixas_New = v("QUANTIDADE_CAIXA");
    base_Old = base_New = v("BASE_CALCULO_ICMS");
    aliq_Old = aliq_New = v("ICMS");
    aliq_red_Old = aliq_red_New = v("REDUCAO_ICMS");
    valorDescontoOld = valorDescontoNew = v("VALOR_DESCONTO_ITEM");
    valorBaseCiapOld = valorBaseCiapNew = v("VALOR_BASE_CIAP_BEM");
    Custo_medio_unit_old = Custo_medio_unit_new = v("VALOR_UNITARIO");
    aliq_Desoneracao_Old = aliq_Desoneracao_New = v("ALIQUOTA_DESONERACAO");
    aliq_estado_origem_old = aliq_estado_origem_new = v("ALIQUOTA_ESTADO_ORIGEM");
    aliq_icms_interno_old = aliq_icms_interno_new = v("ALIQUOTA_ICMS_INTERNO");
    qBCMonoReten_Old = qBCMonoReten_New = v("QBCMONORETEN");
    adRemICMSReten_Old = adRemICMSReten_New = v("ADREMICMSRETEN");
    vICMSMonoReten_Old = vICMSMonoReten_New = v("VICMSMONORETEN");
    qBCMonoRet_Old = qBCMonoRet_New = v("QBCMONORET");
    adRemICMSRet_Old = adRemICMSRet_New = v("ADREMICMSRET");
    vICMSMonoRet_Old = vICMSMonoRet_New = v("VICMSMONORET");
    PercentualDestino_Old = PercentualDestino_New = v("PERCENTUAL_DESTINO");
    sit_trib_Old = sit_trib_New = t("CODIGO_SITUACAO_TRIBUTARIA");
    sitTribIPIOld = sitTribIPINew = t("SITUACAO_TRIBUTARIA_IPI");
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = t("SITUACAO_TRIBUTARIA_PIS");
    codBemOld = codBemNew = t("CODIGO_BEM_INICIAL");
    // These two are plain reference values without a New partner. quantidade_Old holds the same
    // purchase quantity, but as part of a pair.
    qtd_compra_old = v("QUANTIDADE_CONVERSAO");
    qtd_estoque_old = v("QUANTIDADE_UND");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::posicionaPainelNotaRemessa() {
    auto* nota = NotaDetalhe();
    // Without a note screen the panel is hidden, the same as when the note does not track
    // remittance returns.
    pnNotaRemessa->setVisible(nota && nota->vRealizaApontamentoRetornoNotaRemessa == 1);
    // The panels are placed again because showing or hiding the remittance panel moves those after
    // it. With widths of 600, 150 and 200 the manufacturer panel starts at 750 when the remittance
    // panel shows and at 600 when it does not.
    int x = 0;
    for (Panel* p : {pnProduto, pnNotaRemessa, pnCodigoFabricante, pnAplicacaoDireta}) {
        p->setGeometry(x, 0, p->sizeHint().width(), 28);
        if (p->isVisibleTo(pnCodigo)) x += p->width();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::configuraPatrimonio() {
    // controle_patrimonial and vOperacaoControlePatrimonial must be set before this runs; FormShow
    // reads both from the category just ahead of the call.
    const bool ativo = controle_patrimonial == 1;
    if (!ativo) {
        tsAgregado->SetTabVisible(false);
        tsObjetoCusto->SetTabVisible(false);
        return;
    }
    const QString modo = vOperacaoControlePatrimonial;
    // Modes A and T share the branch that enters a new asset code; they differ in the accumulated
    // depreciation edit, shown for T, and in the Agregado page, possible for A.
    const bool aquisicao = modo == QLatin1String("A") || modo == QLatin1String("T");
    if (aquisicao) {
        DBEdit34->setVisible(true);
        DBEdit29->setVisible(false);
        DBEdit21->setReadOnly(false);
        tsDepreciacao->SetTabVisible(true);
        DBEdit32->setVisible(modo == QLatin1String("T"));
        pgcPatrimonio->SetActivePage(tsSeriePlaca);
        // An aggregate needs mode A and a quantity of exactly 1; with 2 units, or none typed yet,
        // the page stays hidden.
        tsAgregado->SetTabVisible(modo == QLatin1String("A") && Campo("QUANTIDADE_CONVERSAO").AsFloat() == 1.0);
        tsObjetoCusto->SetTabVisible(true);
        tsGeral->SetTabVisible(false);
        // The cost object is not typed on the general page in these modes: that page is hidden and
        // tsObjetoCusto takes its place.
        DBEdit23->setEnabled(false);
        tsSeriePlaca->SetTabVisible(true);
        tsCIAP->SetTabVisible(true);
        // The initial code can be typed while the row has none; once filled it is locked at the
        // next opening.
        DBEdit34->setEnabled(Campo("CODIGO_BEM_INICIAL").AsString().isEmpty());
    } else if (modo == QLatin1String("R")) {
        DBEdit34->setVisible(false);
        DBEdit29->setVisible(true);
        // In mode R the asset is picked by CODIGO_BEM, so its description is shown and not edited,
        // and the pages for series, CIAP and the aggregate are hidden.
        DBEdit21->setReadOnly(true);
        tsDepreciacao->SetTabVisible(false);
        DBEdit32->setVisible(true);
        tsAgregado->SetTabVisible(false);
        tsObjetoCusto->SetTabVisible(false);
        tsGeral->SetTabVisible(true);
        DBEdit23->setEnabled(true);
        tsSeriePlaca->SetTabVisible(false);
        tsCIAP->SetTabVisible(false);
        // The front page is moved to tsLocalizacao because tsSeriePlaca, the front page in the
        // other modes, has just been hidden.
        pgcPatrimonio->SetActivePage(tsLocalizacao);
        DBEdit29->setEnabled(valor("CODIGO_BEM").toString().isEmpty());
    }
    // The depreciation page stays for an item whose asset category depreciates; the rate and
    // life the category fixes are the asset page's.
    if (pnBemGeral->isVisibleTo(tsPatrimonio)) {
        // This overrules the choice made by mode above: in mode R the depreciation page was
        // hidden, yet it returns when CALCULAR_DEPRECIACAO is 1, and in mode A it disappears when
        // the flag is not 1.
        if (valor("CALCULAR_DEPRECIACAO").toInt() == 1) {
            tsDepreciacao->SetTabVisible(true);
            Sql consulta(Q_TaxaDepreciacaoCategoria_SQL, {{"id_categoria", valor("ID_CATEGORIA_BEM")}});
            auto& q = consulta.Open();
            // A category rate other than zero locks both rate and useful life. No row or a zero
            // rate leaves them free: 10 locks the two edits, 0 opens them.
            const bool daCategoria = !q.IsEmpty() && !q.FieldByName(QStringLiteral("TAXA_DEPRECIACAO")).AsDecimal().isZero();
            DBEdit27->setEnabled(!daCategoria);
            DBEdit31->setEnabled(!daCategoria);
        } else {
            tsDepreciacao->SetTabVisible(false);
        }
    }
    // The Tag is 0 just while the handler is called from here and goes back to 1 afterwards, which
    // lets it tell this call from a click by the clerk.
    cbGerarCIAP->setProperty("Tag", 0);
    cbGerarCIAPClick();
    cbGerarCIAP->setProperty("Tag", 1);
    ajustaGradesPatrimonio();
}

// Also false when no table is attached, so it can be asked before the first row is opened.
bool TF_Nota_Entrada_Detalhe_Item_Novo::inserindo() const { return MainTable && MainTable->State() == DataSetState::Insert; }

// This and the next accessor may give null, so the code here tests the pointer before using it and
// falls back to a default.
TF_Nota_Entrada_Detalhe_Novo* TF_Nota_Entrada_Detalhe_Item_Novo::NotaDetalhe() const { return F_Nota_Entrada_Detalhe_Novo.get(); }

TF_Nota_Entrada_Novo* TF_Nota_Entrada_Detalhe_Item_Novo::NotaCabecalho() const { return F_Nota_Entrada_Novo.get(); }

Form& TF_Nota_Entrada_Detalhe_Item_Novo::AbreDialogo(const char* nome) {
    const QString n = QString::fromLatin1(nome);
    // Nothing is created here: the name picks one of the three dialogs FormCreate made, so the
    // same instance is returned on each call.
    Form* f = n == QLatin1String("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo") ? dlgObjetoCusto_
              : n == QLatin1String("TF_NotaEntradaDetalheItemAdicao_Novo")                 ? dlgAdicao_
              : n == QLatin1String("TF_Nota_Entrada_Detalhe_Item_RegrasImposto")           ? dlgRegras_
                                                                                           : nullptr;
    if (!f) {
        ScreenRegistry::NotAvailable();
        // The method returns a reference and has none to give for an unknown or unregistered name,
        // so it tells the clerk and leaves by Abort. Code after a call to AbreDialogo may
        // therefore take the dialog for granted.
        rtl::Abort();
    }
    return *f;
}

// ---- Creation.

void TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(QObject* sender) {
    purchase::TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(sender);
    auto cria = [](const char* nome) -> Form* {
        const QString n = QString::fromLatin1(nome);
        // The test on Registered leaves the pointer null for a dialog that is not registered, so
        // the item screen itself still opens and the notice comes when AbreDialogo is asked for
        // that dialog. With no owner given, the destructor has to free what is created.
        return ScreenRegistry::Registered(n) ? ScreenRegistry::Create(n, nullptr) : nullptr;
    };
    dlgObjetoCusto_ = cria("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo");
    dlgAdicao_ = cria("TF_NotaEntradaDetalheItemAdicao_Novo");
    dlgRegras_ = cria("TF_Nota_Entrada_Detalhe_Item_RegrasImposto");
}

// ---- The interface the note screen calls: each is filled by the rule of its own page.

std::vector<DBCheckBox*> TF_Nota_Entrada_Detalhe_Item_Novo::liberacoes() const {
    // The boxes are matched by the names given in montaTela and a name that is not found is
    // skipped. Renaming a box there silently takes it out of this list.
    std::vector<DBCheckBox*> r;
    for (const char* n : {"chkLiberadaBaseICMS", "chkLiberadoICMS", "chkLiberadoIPI", "chkLiberadoCOFINS", "chkLiberadoPIS", "chkLiberadoISS"})
        if (auto* c = findChild<DBCheckBox*>(QString::fromLatin1(n))) r.push_back(c);
    return r;
}

// ---- Show.

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(QObject* sender) {
    if (!MainTable || !MainTable->Active()) return;
    // Set for the whole show because tabs hidden or brought forward below change the current page.
    // Without it PageControl1Change would store a new item before the clerk had typed anything.
    // ScopeExit clears it on every way out, an exception included.
    mostrando_ = true;
    rtl::ScopeExit fimMostra{[this] { mostrando_ = false; }};
    // The code tables the show consults, once a code for the show.
    const purchase::taxrules::LeiturasDaExecucao leituras;
    auto* cab = NotaCabecalho();
    auto* nota = NotaDetalhe();
    // A missing header or column reads as null, which turns into 0 or an empty text below.
    // SITUACAO then matches none of the closed states, and the item opens as editable.
    auto cabecalho = [cab](const char* c) -> QVariant {
        if (!cab) return {};
        auto* f = cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c));
        return f ? f->Value() : QVariant();
    };
    auto campo = [this](const char* c) -> QVariant {
        auto* f = MainTable->FindField(QString::fromLatin1(c));
        return f ? f->Value() : QVariant();
    };
    const bool novoItem = inserindo();
    // Whatever changes the ICMS value, the highlighted ICMS follows (the screen may go before the list).
    if (auto* f = MainTable->FindField(QStringLiteral("VALOR_ICMS_NFE")))
        f->OnChange = [self = QPointer<TF_Nota_Entrada_Detalhe_Item_Novo>(this)](platform::db::Field&) {
            if (self) self->ValorIcmsMudou();
        };
    // A new row the list gave no key yet takes the next item key and the note's.
    if (novoItem && Campo("SEQUENCIAL_ITEM_ENTRADA").IsNull()) {
        // The key is drawn from the sequence now and not at the save, so that what hangs on the
        // item can refer to it while the row is still new. B_NovoClick comes through here too,
        // when it runs the show for the next item.
        Campo("SEQUENCIAL_ITEM_ENTRADA").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_item_entrada")));
        Campo("SEQUENCIAL_NOTA_ENTRADA").SetValue(cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
        // Just the nulls become 0; a value the list already put in the new row is kept.
        for (const char* c : {"VALOR_TOTAL", "DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "PRECOCE"})
            if (Campo(c).IsNull()) Campo(c).SetValue(0);
    }
    // Amounts, quantities and rates the list left without a format are shown in the Brazilian form.
    bool formatou = false;
    for (int i = 0; i < MainTable->FieldCount(); ++i) {
        platform::db::Field& f = MainTable->Fields(i);
        if (!f.DisplayFormat.isEmpty() || (f.DataType() != platform::db::FieldType::Float && f.DataType() != platform::db::FieldType::Numeric))
            continue;
        f.DisplayFormat = formatoDoCampo(f.FieldName().toUpper());
        // Columns formatoDoCampo does not know stay without a format and do not count. Since
        // formats already set are skipped, a second show over the same fields usually finds
        // nothing to do and the controls are not bound again.
        formatou = formatou || !f.DisplayFormat.isEmpty();
    }
    if (formatou) {
        // The controls read their texts again in the new formats.
        ListSource->SetDataSet(nullptr);
        ListSource->SetDataSet(MainTable);
    }
    const QString situacao = cabecalho("SITUACAO").toString().left(1);
    // The two flags do different work: fechada (F or O) locks the screen and the save buttons at
    // step 37, while semEdicao, which adds C and R, just keeps step 4 from enabling the controls.
    const bool fechada = situacao == QLatin1String("F") || situacao == QLatin1String("O");
    const bool semEdicao = fechada || situacao == QLatin1String("C") || situacao == QLatin1String("R");
    const bool pais5860 = cab && cab->CODIGO_PAIS_EMPRESA().toInt() == 5860;
    const QString origem = cabecalho("ORIGEM").toString();

    // 1.
    ValorUnitarioAntigo = decimal("VALOR_UNITARIO");
    reabre(Q_FormatoICMSSTRetido);
    // 2.
    executaVerificaSituacao = false;
    vCalculaQtdeEstoque = true;
    // The form object serves one item after another, so everything the last item's rules left in
    // these members is cleared before the new row is examined.
    V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
    V_CodigoSituacaoTributaria.clear();
    V_TributacaoMonofasica = V_SituacaoTributariaIcmsOrigemMonofasica = false;
    v_aliquota_adrem_icms = v_indice_mistura = rtl::Decimal();
    V_CteDifal = CalculaDifalCte();
    V_Categoria_CreditaICMS = V_Categoria_CreditaIPI = 0;
    // 3.
    bool itensBoletim = false;
    // The stock quantity is typed by hand when this setting is 1 and the query below brings no
    // rows; otherwise it is calculated. Step 45 uses the same two facts to open or lock the edit,
    // so the two places must agree.
    if (nota && nota->vInformarQtdeAuxMovEstoque == 1) {
        // The query belongs to the note screen, but reabre fills its parameters from this item's
        // row.
        reabre(nota->Q_ItemPedidoBO);
        itensBoletim = nota->Q_ItemPedidoBO->Active() && !nota->Q_ItemPedidoBO->IsEmpty();
        if (!itensBoletim) vCalculaQtdeEstoque = false;
    }
    // 4.
    if (!semEdicao) {
        if (cabecalho("IMPORTADA").toInt() == 1) {
            // For an imported note both panels are locked whole and then three controls are opened
            // again: the unit, the box count and the IPI value. The order cannot be turned round,
            // as the panel lock would close them again.
            velmo::HabilitaControles(pnCodigo, false);
            velmo::HabilitaControles(pnValores, false);
            for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBoxUnidade, DBEdit19, DBEdit15}) {
                w->setEnabled(true);
                // The unit list is no DBEdit, so the cast gives null and it is just enabled; the
                // two edits also need their read-only state and colour put back.
                if (auto* e = dynamic_cast<DBEdit*>(w)) {
                    e->setReadOnly(false);
                    SetColor(e, clWindow());
                }
            }
        } else {
            // Everything is enabled here because an earlier item of a closed note may have left
            // these panels locked. The steps below then close single controls again.
            for (QWidget* w : std::initializer_list<QWidget*>{Panel1, PageControl1, pnCodigo, pnValores, DBLCBFormatoICMSST})
                velmo::HabilitaControles(w, true);
        }
    }
    // 5.
    for (DBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, cbIcmsSt, cbxDifAliquota}) c->setVisible(!pais5860);
    // With the six credit boxes hidden just the cost row is left, so the group shrinks from 89 to
    // 45.
    grpEstoque->setFixedHeight(pais5860 ? 45 : 89);
    for (TabSheet* t : {tsICMS, tsICMSST, tsIPI, tsPISCOFINS, tsISS}) t->SetTabVisible(!pais5860);
    tsIVA->SetTabVisible(pais5860);
    PageControl2->SetActivePage(pais5860 ? tsIVA : tsICMS);
    // 6.
    buscaCreditoCategoria(V_Categoria_CreditaICMS, V_Categoria_CreditaIPI);
    // 7.
    if (Campo("ALIQUOTA_ESTADO_ORIGEM").AsString().trimmed().isEmpty() && campo("ALIQUOTAESTADOORIGEM").toDouble() > 0)
        Campo("ALIQUOTA_ESTADO_ORIGEM").SetValue(campo("ALIQUOTAESTADOORIGEM"));
    // 8.
    carregaPares();
    // 9.
    // The CST's tax type: the row's when its list brings one, else the CST's own.
    {
        const QString cst = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
        const QVariant tipo = campo("CODIGO_TIPO_TRIBUTACAO");
        // An empty CST gives -1 without any lookup. A type brought by the row saves the query on
        // the CST table, and a CST that table does not know ends as 0.
        V_CodigoTipoTributacao = cst.isEmpty()      ? -1
                                 : !tipo.isNull() ? tipo.toInt()
                                                  : purchase::taxrules::LeiturasDaExecucao::Le(Q_TipoTributacaoIcms_SQL, {{"SITUACAO_ICMS", cst}})->primeiro().toInt();
    }
    HabilitaIcmsDestacadoNfe(V_CodigoTipoTributacao);
    // Held false since step 2, while the pairs and the tax type were still being loaded; from here
    // on they belong to this item.
    executaVerificaSituacao = true;
    // 10.
    abreCategoria(cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // A category without a row answers 0, so whatever depends on one of its flags stays off.
    auto categoria = [this](const char* c) { return Q_Categoria->IsEmpty() ? 0 : int(Q_Categoria->FieldByName(QString::fromLatin1(c)).AsInteger()); };
    for (QWidget* w : {DBCheckPautaICMS, DBCheckPautaICMSST}) w->setVisible(categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1);
    // 11.
    if (!novoItem) {
        // Run just for a stored item, whose three tax situations are already in the row.
        verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          Campo("SITUACAO_TRIBUTARIA_PIS").AsString());
        dbCheckImprimeObsLivrosClick();
    }
    // 12.
    Cfop_Old = CFOP_new = Campo("CODIGO_NATUREZA_OPERACAO").AsFloat();
    codBemOld = codBemNew = Campo("CODIGO_BEM_INICIAL").AsString();
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // 13.
    static const QStringList monofasicas = {QStringLiteral("002"), QStringLiteral("015"), QStringLiteral("053"), QStringLiteral("061")};
    // The codes are compared as text, zeros included: "002" matches and "2" would not. Both flags
    // start from the same test.
    V_TributacaoMonofasica = V_SituacaoTributariaIcmsOrigemMonofasica = monofasicas.contains(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed());
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    // 14.
    Panel5->setVisible(plano_contas_unificado == 1);
    // The caption is set in both cases, not just for the unified chart, because the grid may still
    // carry the title of an earlier show.
    cxGridDistribuicao->SetColumnCaption(cxGridDistribuicao->ColumnIndex(QStringLiteral("CODIGO_EMPENHO")),
                                         plano_contas_unificado == 1 ? utf8("Conta Contábil") : QStringLiteral("Empenho"));
    // 15.
    if (novoItem) cbAplicacaoDireta->setEnabled(true);
    // A starting state; step 18 decides again whether the product may be changed.
    DBEdit1->setEnabled(true);
    // 16.
    if (!nota || nota->solicita_boletim_ocorrencia == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit11, b_almoxarifado}) w->setEnabled(novoItem);
    // 17.
    if (nota && nota->Estoque == 0 && vazia(nota->Q_Ordem_Compra_Entregue) && vazia(nota->Q_BO)) {
        // With no stock control and neither delivered purchase orders nor occurrence reports,
        // quantities and price make no sense for the item: they are closed and set to 0 in the
        // row. vazia counts a list never opened as empty, so an unopened order list leads here
        // too.
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) w->setEnabled(false);
        for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM",
                              "VALOR_DESCONTO_ITEM"})
            Campo(c).SetValue(0);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) w->setEnabled(true);
    }
    // 18. The distribution lines looked at are those of the previous opening, as they stand now.
    const bool semLinhas = vazia(Q_Objeto_Custo_Empenho);
    // Without a note screen the item is treated as one that moves stock, which puts the focus on a
    // quantity and not on the unit.
    const int estoque = nota ? nota->Estoque : 1;
    // The target is just chosen here; it receives the focus after the inherited show has run, and
    // then only if the steps in between left it enabled and visible.
    QWidget* foco = nullptr;
    if (velmo::RetornaConfig(QStringLiteral("compra_grade")).toInt() != 1) {
        // A product that already has distribution lines is locked, since the lines were made for
        // it. A new item overrides this a few lines down.
        DBEdit1->setEnabled(semLinhas);
        b_material->setEnabled(!Campo("CODIGO_MATERIAL").ReadOnly);
        if (novoItem) {
            DBEdit1->setEnabled(true);
            b_material->setEnabled(true);
            foco = DBEdit1;
        } else if (DBEdit19->isVisibleTo(this)) {
            // The box count comes first when it is visible. When the note moves no stock, the
            // quantities were closed or matter less, so the unit list is the target instead.
            foco = estoque == 1 ? static_cast<QWidget*>(DBEdit19) : DBLookupComboBoxUnidade;
        } else if (origem != QLatin1String("R")) {
            foco = estoque == 1 ? static_cast<QWidget*>(DBEdit13) : DBLookupComboBoxUnidade;
        } else {
            // Origin R works on the lots, so no edit is chosen and the lot page comes forward.
            PageControl1->SetActivePage(tsLoteValidade);
        }
    } else if (novoItem) {
        DBEdit1->setEnabled(semLinhas);
        b_material->setEnabled(true);
        foco = DBEdit1;
    } else {
        // In grid mode a stored item keeps its product, so the focus falls on the warehouse or, if
        // that is closed, on the purchase quantity.
        DBEdit1->setEnabled(false);
        b_material->setEnabled(false);
        foco = DBEdit11->isEnabled() ? static_cast<QWidget*>(DBEdit11) : DBEdit13->isEnabled() ? DBEdit13 : nullptr;
    }
    // 19.
    if (novoItem && isVisible()) {
        HabilitaObservacaoLivros(false);
        dbCheckImprimeObsLivros->setEnabled(false);
    }
    // 20.
    FirstTabField = DBEdit1->isEnabled() ? static_cast<QWidget*>(DBEdit1)
                    : DBEdit11->isEnabled() ? static_cast<QWidget*>(DBEdit11)
                    : DBEdit13->isEnabled() ? DBEdit13
                                            : nullptr;
    purchase::TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(sender);
    // Tested again because the controls may have been closed after foco was chosen, and focus on a
    // hidden or disabled control would be lost.
    if (foco && foco->isEnabled() && foco->isVisibleTo(this)) SetActiveControl(foco);
    // 21.
    if (Campo("UTILIZACAO").AsString().isEmpty()) Campo("UTILIZACAO").SetValue(QStringLiteral("C"));
    // 22.
    reabre(Q_Localizacao_Bem);
    reabre(Q_Adicao);
    Q_Unidade->Close();
    Q_Unidade->ParamByName(QStringLiteral("MATERIAL")).setValue(Campo("CODIGO_MATERIAL").Value());
    Q_Unidade->Open();
    // Rounded to the four decimals the quantity is shown with, so a later comparison is not upset
    // by digits nobody sees: 2.34565 is kept as 2.3457.
    Qtde_Old = Campo("QUANTIDADE_CONVERSAO").AsDecimal().roundHalfAwayFromZero(4);
    UNIDADE_MEDIDA_OLD = Campo("CODIGO_UNIDADE_MEDIDA").AsString();
    // 23.
    reabre(Q_Objeto_Custo_Empenho);
    // These reopenings come after step 18 on purpose, because that step looks at the distribution
    // lines as they stood before. A query still without a statement is passed over by reabre.
    reabre(Q_Viagem_Despesa);
    reabre(Q_Total_Custo);
    // 24.
    Novo = false;
    // 25.
    const int objetoCusto = Sql(Q_ObjetoCustoCategoria_SQL, {{"CATEGORIA_ENTRADA", cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}}).Value().toInt();
    // Either source is enough: a category that asks for cost objects, or an item marked as direct
    // application. An item with the mark shows the page even if its category does not ask for it.
    const bool distribuicao = objetoCusto != 0 || Campo("APLICACAO_DIRETA").AsInteger() == 1;
    tsDistribuicao->SetTabVisible(distribuicao);
    // MostraDistribuicao is a callback set by the page's own code and may be empty, hence the
    // test.
    if (distribuicao && MostraDistribuicao) MostraDistribuicao();
    // 26.
    tsLoteValidade->SetTabVisible(campo("UTILIZA_LOTE_VALIDADE").toString() == QLatin1String("S") && cabecalho("TRANSFERENCIA").toInt() == 0 &&
                                  !QStringList{QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("O")}.contains(situacao));
    // 27.
    reabre(Q_LoteValidade);
    reabre(Q_TotalLote);
    ClickAdiciona = false;
    tagLoteValidade_ = 0;
    // 28.
    const bool caixas = Sql(Q_UtilizaQuantidadeCaixa_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}}).Value().toInt() == 1;
    lblQuantidadeCaixa->setVisible(caixas);
    // Not the last word on the box count: step 45 hides it again when the stock quantity is typed
    // by hand.
    DBEdit19->setVisible(caixas);
    // 29.
    const bool recepcao = origem == QLatin1String("R");
    // For origin R the item is already settled and the lots are too, apart from their expiry date.
    // So the upper panel, the distribution and the adding and removing of lots are closed, while
    // modifying a lot stays open.
    Panel1->setEnabled(!recepcao);
    tsDistribuicao->setEnabled(!recepcao);
    b_AdicionaLote->setEnabled(!recepcao);
    b_ExcluiLote->setEnabled(!recepcao);
    b_ModificaLote->setEnabled(true);
    // The lot's key, product and unit are never typed; the rest is until the rule below says so.
    for (int i = 0; i < int(DBGrid2->Columns().size()); ++i) DBGrid2->SetColumnEditing(i, i >= 4);
    bloqueiaColunasLote(recepcao);
    // Chosen together with the column lock above, so that the statement writes what the grid lets
    // the clerk change. Both branches assign it because Upd_LoteValidade outlives the item.
    Upd_LoteValidade.ModifySQL = QString::fromUtf8(recepcao ? Upd_LoteValidade_ModifyValidade_SQL : Upd_LoteValidade_Modify_SQL);
    // 30.
    if (!novoItem)
        DBMemoDetalhes->setEnabled(Sql(Q_TipoMaterial_SQL, {{"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").Value()}}).Value().toString() ==
                                   QLatin1String("S"));
    // 31.
    posicionaPainelNotaRemessa();
    VerificaAplicacaoDireta();
    // 32.
    grpTributacao->setVisible(cabecalho("CODIGO_PAIS").toInt() == 55 || cabecalho("CODIGO_PAIS").isNull() || pais5860);
    // 33.
    controle_patrimonial = categoria("CONTROLE_PATRIMONIAL");
    // Just the first letter is kept, which is what configuraPatrimonio compares with A, T and R.
    // When the category does not control assets, the field is not read and the mode is empty.
    vOperacaoControlePatrimonial =
        controle_patrimonial == 1 ? Q_Categoria->FieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).AsString().left(1) : QString();
    tsPatrimonio->SetTabVisible(controle_patrimonial == 1);
    configuraPatrimonio();
    // 34.
    if (tsObjetoCusto->TabVisible()) pgcLocalizacao->SetActivePage(tsObjetoCusto);
    // When the distribution page is visible it wins the front place, over the lot page step 18 may
    // have chosen. mostrando_ keeps this change from counting as the clerk's.
    if (tsDistribuicao->TabVisible()) PageControl1->SetActivePage(tsDistribuicao);
    PageControl2->SetActivePage(pais5860 ? tsIVA : tsICMS);
    // 35.
    tsImportacao->SetTabVisible(categoria("IMPORTACAO") == 1);
    MostraIntermediador();
    // 37.
    if (fechada) {
        // Placed after the steps that enable single controls, such as the product, warehouse and
        // quantity edits; done earlier, those steps would open parts of a closed note again.
        velmo::HabilitaControles(Panel1, false);
        velmo::HabilitaControles(PageControl1, false);
        velmo::HabilitaControles(DBLCBFormatoICMSST, false);
    } else if (Campo("APLICACAO_DIRETA").AsInteger() == 1) {
        velmo::HabilitaControles(PageControl1, true);
    }
    // The state of B_Grava is more than a button's look: B_SairClick and FormClose take a disabled
    // B_Grava as the sign of a read-only item and leave without asking or saving.
    for (QWidget* w : std::initializer_list<QWidget*>{B_Grava, B_Novo}) w->setEnabled(!fechada);
    Grava1->setEnabled(!fechada);
    Novo1->setEnabled(!fechada);
    // 38.
    if (!novoItem)
        Campo("NUMERO_PARCELA_CIAP_BEM").SetValue(Sql(Q_NumeroParcelaCiap_SQL, {{"ITEM_ENTRADA", Campo("SEQUENCIAL_ITEM_ENTRADA").Value()}}).Value());
    else if (Campo("NUMERO_PARCELA_CIAP_BEM").IsNull())
        Campo("NUMERO_PARCELA_CIAP_BEM").SetValue(0);
    // 39.
    if (!novoItem) reabre(Q_SeriePlaca);
    // 40.
    btnDespesa->setEnabled(velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("UTILIZA_DESPESA_VIAGEM"),
                                                    QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"), QString(),
                                                    cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"))
                               .toInt() == 1);
    // 41.
    AjustaForm();
    // AjustaForm comes this late because the window's height depends on which lower tabs the steps
    // above have left visible.
    validaBaseCiap = true;
    // The lot page in front from the start is opened as if the clerk had turned to it.
    if (!novoItem && PageControl1->ActivePage() == tsLoteValidade && ConfiguraPaginaLote) ConfiguraPaginaLote();
    // 42.
    if (nota && nota->DBEdit8) {
        // A discount given on the whole note closes the item's own discount edits. With DESCONTOS
        // at 50.00 and DBEdit8 enabled both are locked; with 0.00, or with DBEdit8 disabled, they
        // are free.
        const bool livre = !nota->DBEdit8->isEnabled() || nota->MainTable->FieldByName(QStringLiteral("DESCONTOS")).AsDecimal().isZero();
        DBEdit12->setEnabled(livre);
        DBEdit17->setEnabled(livre);
    }
    // 43. The category's flag above is overruled here, as the distribution page's own state decides.
    btnDespesa->setEnabled(b_exc_obj_custo_empenho->isEnabled());
    // 45.
    if (!nota || nota->vInformarQtdeAuxMovEstoque != 1 || itensBoletim) {
        // The calculated case: the edit just shows the result, out of the Tab order and in grey.
        // The other branch undoes each of these settings, since the form may have been in either
        // state before.
        DBEditQuantidadeEstoque->setReadOnly(true);
        DBEditQuantidadeEstoque->setFocusPolicy(Qt::NoFocus);
        SetColor(DBEditQuantidadeEstoque, clBtnFace());
        vCalculaQtdeEstoque = true;
    } else {
        DBEditQuantidadeEstoque->setReadOnly(false);
        DBEditQuantidadeEstoque->setFocusPolicy(Qt::StrongFocus);
        SetColor(DBEditQuantidadeEstoque, clWindow());
        lblQuantidadeCaixa->setVisible(false);
        DBEdit19->setVisible(false);
        // The box count is hidden in this mode, so its value is cleared from the row, and its pair
        // is zeroed with it so that the clearing does not pass for a change by the clerk.
        Campo("QUANTIDADE_CAIXA").Clear();
        qtde_caixas_Old = qtde_caixas_New = rtl::Decimal();
        vCalculaQtdeEstoque = false;
    }
    // 46.
    chkLiberadoICMSClick();
    // The click handlers are called by hand so that the controls that depend on each box follow
    // the value just loaded, with no click needed.
    CKLIBERABASEDIFClick();
    // 48.
    DBEdit20Exit();
    // Leaving an edit is imitated in the same way for the tax situations. These calls need the Old
    // values that carregaPares set in step 8.
    DBEdit38Exit();
    DBEdit51Exit();
    // 49.
    HabilitaAbaDifal();
    totalizaRetencaoPrevidencia();
    pgcPrevidencia->SetActivePage(tsRetencaoPrincipal);
    VerificaImpostoEntradaAutomatico();
    AtualizaIcmsDestacadoNfe();
    chkPossuiContribuicaoClick();
    // The two release boxes follow the contribution box and make sense just while it is ticked.
    chkLiberaRetencaoPrincipal->setEnabled(chkPossuiContribuicao->isChecked());
    chkLiberaRetencaoAdicional->setEnabled(chkPossuiContribuicao->isChecked());
    // 50.
    HabilitaDesoneracao(categoria("POSSUI_REGIME_ESPECIAL"));
    // 51.
    DBEditValorDifAliquota->setEnabled(false);
    AtualizaDiferencialAliquota();
    MarcaCreditaDiferencialAliquota();
    // 52.
    DBCheckPautaICMS->setEnabled(false);
    // Step 10 may show the two boxes, but they merely inform: the clerk cannot tick them.
    DBCheckPautaICMSST->setEnabled(false);
}

// ---- Save, next, leave, close.

void TF_Nota_Entrada_Detalhe_Item_Novo::gravaItem() {
    // 1-2.
    Valor_Total();
    // The total and the unit cost are worked out again before storing, so the saved row does not
    // depend on the exit handler of the last edit having run.
    Valor_Unitario(this);
    if (auto* d = NotaDetalhe()) {
        // The note screen's totals query is closed and reopened with this item's note key, so that
        // it is on the right note before the store.
        d->Q_Total_Custo->Close();
        d->Q_Total_Custo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
        d->Q_Total_Custo->Open();
    }
    // 3.
    if (MainTable->Editing()) MainTable->UpdateRecord();
    auto vazio = [this](const char* c) {
        const platform::db::Field& f = Campo(c);
        // Null, blank and "0" all mean not informed, because a code column may arrive as any of
        // the three.
        return f.IsNull() || f.AsString().trimmed().isEmpty() || f.AsString().trimmed() == QLatin1String("0");
    };
    if (Campo("PREV_POSSUI_CONTRIBUICAO").AsInteger() == 1 && (vazio("CODIGO_TIPO_IMPOSTO") || vazio("CODIGO_TIPO_SERVICO"))) {
        MessageDlg(utf8("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"),
                   MsgDlgType::mtWarning, mbOK);
        // Leaves before Grava, so nothing is stored. The callers stop as well: B_GravaClick does
        // not reach Close, and FormClose keeps the window open.
        rtl::Abort();
    }
    // 4.
    Grava();
    // Cleared after Grava has returned: from then on the row is a saved item and closing must not
    // delete it. If Grava throws, the key stays and the provisional row can still be undone.
    gravadoProvisorio_ = 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(QObject*) {
    gravaItem();
    // Reached when gravaItem has succeeded; an exception leaves the window open with the data in
    // place. FormClose then runs and should find nothing pending.
    Close();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(QObject* sender) {
    Novo = true;
    gravaItem();
    // The qualified name calls the inherited method that starts a new row; plain Novo is this
    // class's flag, set above for the length of the save.
    purchase::TF_Nota_Entrada_Detalhe_Item_Novo::Novo();
    // The window is already open, so the show is run by hand to prepare the screen for the new
    // row: key, defaults, tabs and the Old values.
    if (OnShow) OnShow(sender);
    Novo = false;
    // Done after the show, which may have left the warehouse or the product closed; a new item
    // needs both.
    DBEdit11->setEnabled(true);
    b_almoxarifado->setEnabled(true);
    Campo("CODIGO_MATERIAL").ReadOnly = false;
    b_material->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(QObject* sender) {
    if (!B_Grava->isEnabled() && MainTable) {
        // A read-only item: what was changed is dropped without a question.
        MainTable->CancelUpdates();
        if (MainTable->Editing()) MainTable->Cancel();
    }
    purchase::TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::desfazGravacaoProvisoria() {
    const qint64 chave = gravadoProvisorio_;
    // The key is taken and cleared before the deletes, so a second call during the same close
    // finds 0 and does nothing.
    gravadoProvisorio_ = 0;
    if (!chave) return;
    platform::db::EmTransacao(base(), [chave] {
        // The order matters: the distribution lines and the asset go before the item they belong
        // to. Inside one transaction a failure in any of them leaves all three as they were.
        for (const char* sql : {ExcluiObjetoCustoItemProvisorio_SQL, ExcluirBem_SQL, ExcluiItemProvisorio_SQL})
            Sql(sql, {{"SEQUENCIAL_ITEM_ENTRADA", chave}}).Exec();
    });
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(QObject* sender, CloseAction& action) {
    // No table, updates switched off or a read-only item: there is nothing to ask, but an item
    // stored just for turning the page is still removed.
    if (!MainTable || NO_Update || !B_Grava->isEnabled()) {
        desfazGravacaoProvisoria();
        return;
    }
    // The asset page may refuse the close; caNone keeps the window open and nothing has been saved
    // or dropped yet.
    if (!fechaPatrimonio()) {
        action = CloseAction::caNone;
        return;
    }
    if (MainTable->Editing()) MainTable->UpdateRecord();
    // The row counts when the clerk changed it (not what the show wrote), or a new one was typed.
    const bool pendente = MainTable->Editing() ? (inserindo() ? velmo::RegistroAlterado(MainTable) : alteradoPeloUsuario())
                                               : MainTable->UpdatesPending();
    // A provisional item brings up the question even when nothing was changed since, because the
    // clerk never confirmed it.
    if (pendente || gravadoProvisorio_) {
        const int r = MessageDlg(utf8("Dados alterados. Deseja gravar o registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
        if (r == mrCancel) {
            action = CloseAction::caNone;
            return;
        }
        if (r == mrYes) {
            try {
                gravaItem();
            } catch (...) {
                // The close is cancelled before the exception goes on, so after a failed or
                // aborted save the window stays open with what was typed.
                action = CloseAction::caNone;
                throw;
            }
        } else {
            if (inserindo()) Campo("CODIGO_MATERIAL").Clear();
            Cancela();
            if (MainTable->Editing()) MainTable->Cancel();
            // Answering No also deletes the item that turning the page had stored; cancelling the
            // edit alone would leave that row in the database.
            desfazGravacaoProvisoria();
        }
    }
    // Closed queries count as empty for vazia, so after this the next opening starts step 18
    // without the lines of this item. The early returns above skip this and leave the queries as
    // they are.
    for (platform::db::Query* q : {Q_Adicao, Q_BaseCreditoCFOP, Q_Bens, Q_Categoria, Q_CiapBem, Q_FormatoICMSSTRetido, Q_Localizacao_Bem,
                                   Q_LoteValidade, Q_NF_Complementar, Q_NF_Item, Q_NF_Origem, Q_Objeto_Custo_Empenho, Q_SeriePlaca,
                                   Q_Unidade, Q_Total_Custo, Q_TotalLote, Q_ValidaNotaAlmoxarifado, Q_Viagem_Despesa,
                                   Q_VerificaOrdemServicoIndustrial})
        q->Close();
    (void)sender;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(QObject*) {
    // Pages the show hides or shows move the current page: only the clerk's change counts.
    if (mostrando_) return;
    // A new item is stored before a lower page works on what hangs on it; it stays the clerk's
    // to keep or drop when the screen closes.
    if (inserindo()) {
        // The key is read before Grava and remembered after it, so a store that fails leaves
        // nothing marked for undoing. gravaItem is not used here because it would clear the mark
        // and treat the item as confirmed.
        const qint64 chave = Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger();
        Grava();
        gravadoProvisorio_ = chave;
        Altera();
    }
    // The lot page's callback runs for each page the clerk turns to, not just for the lots, and
    // may be empty.
    if (ConfiguraPaginaLote) ConfiguraPaginaLote();
}

// ---- Size and place.

QRect TF_Nota_Entrada_Detalhe_Item_Novo::Monitor() const {
    // A rectangle set in monitor_ takes precedence over the real screen; the fixed size at the end
    // serves when there is no screen at all.
    if (monitor_.isValid()) return monitor_;
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
    return QRect(0, 0, 1600, 1000);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::mantemNoMonitor(int margem) {
    // On a 1600 by 1000 monitor, a form of 1120 by 742 at (700, 400) with margem 30 goes past both
    // edges: x becomes 1600 - 1120 = 480 and y becomes 1000 - 742 - 30 = 228. margem is kept free
    // at the bottom.
    const QRect m = Monitor();
    int x = pos().x(), y = pos().y();
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x + width() > m.width()) x = m.width() - width();
    if (y + height() > m.height() - margem) y = m.height() - height() - margem;
    if (QPoint(x, y) == pos()) return;
    // move raises moveEvent, which calls this method again; the flag stops that. Without it the
    // margin of 0 used there would be applied in the middle of this adjustment.
    ajustando_ = true;
    rtl::ScopeExit fim{[this] { ajustando_ = false; }};
    move(x, y);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm() {
    bool inferior = false;
    // TabVisible is asked, not whether the page is on screen, since just one page is in front at a
    // time. One visible tab is enough to show the lower half and use the taller height.
    for (TabSheet* t : {tsDistribuicao, tsLoteValidade, tsPatrimonio, tsImportacao}) inferior = inferior || t->TabVisible();
    PageControl1->setVisible(inferior);
    const int altura = inferior ? 742 : 515;
    // setFixedHeight at the last show fixed the minimum as well as the maximum. The minimum is
    // released first, or going from 742 down to 515 would be stopped at 742.
    setMinimumHeight(0);
    resize(width(), altura);
    setFixedHeight(altura);
    mantemNoMonitor(30);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::moveEvent(QMoveEvent* e) {
    purchase::TF_Nota_Entrada_Detalhe_Item_Novo::moveEvent(e);
    // A move by the clerk is held to the monitor with no margin at the bottom, while AjustaForm
    // keeps 30 free. Moves made by mantemNoMonitor itself are let through.
    if (!ajustando_) mantemNoMonitor(0);
}

// ---- Registration.

void RegistraItemNotaEntrada() {
    // The screen is opened by this name, so it has to match the one callers ask for. Unlike the
    // dialogs of FormCreate, it is created with the owner the caller gives.
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Item_Novo>(dono); }});
}

}  // namespace purchase::item
