/*
 * Brings a supplier's electronic document (NF-e or CT-e) into an import screen that prepares an
 * entry note. ExecutaWS parses the XML, checks it against its schema and keeps the bound root;
 * leaving the category field then runs buscaDeParaCategoria, which fills RxMemoryData with a row
 * per NF-e item or per freight charge. A row pairs the document's codes (DE) with the company's
 * (PARA), taken from learned mappings, import parameters or the automatic entry-tax rules. The
 * document must be read and the category's query opened before that pass. Whatever differs between
 * import generations, such as layouts, extra columns and tax readers, comes from geracao_.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "payables/ParcelasTransportadora.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Esquema.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "frame/Rotinas.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Impostos.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::FieldType;
using platform::db::MemTable;
using platform::db::Query;
using platform::db::Sql;
using platform::fiscal::NoXml;
using rtl::Decimal;

// buscaDeParaCategoria takes the item path when this is exactly "NFe" and the freight path for any
// other text. leDocumento does not read it: it tests its own parameter against "NFE", so the two
// spellings are not interchangeable. Being a global, it is shared by the screens open at the same
// time.
QString EspecieDocumentoXML;
GlobalForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// HabilitaDesabilitaColunasImpostoAuto resolves these names with ColumnIndex, so each has to match
// a FieldName given to the item grid in montaTela. DE and PARA columns are both listed. The size
// is part of the type: a thirteenth name needs the class declaration changed too.
const char* const TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::kColunasImposto[12] = {
    "CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
    "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"};

namespace {

// Captions carry accents and are UTF-8 literals; fromLatin1, used for plain object and field
// names, would turn each accented letter into two wrong characters.
QString txt(const char* s) { return QString::fromUtf8(s); }

// A size of 0 means 20 characters for a String and no size for the other types: {"ProdutoDe", S}
// becomes a text of 20, {"DescricaoProdutoPara", S, 60} keeps its 60, and {"ProdutoQtde", N}
// passes 0.
void Define(MemTable* t, std::initializer_list<DefCampo> campos) {
    for (const DefCampo& c : campos) t->AddFieldDef(QString::fromLatin1(c.nome), c.tipo, c.tamanho ? c.tamanho : (c.tipo == FieldType::String ? 20 : 0));
}
void Define(MemTable* t, const std::vector<DefCampo>& campos) {
    // The braces select the initializer-list overload above, which is a better match for {c} than
    // a vector; without them there would be no overload taking a single field. An empty vector,
    // for a generation with nothing to add, defines nothing.
    for (const DefCampo& c : campos) Define(t, {c});
}

constexpr FieldType S = FieldType::String, N = FieldType::Numeric, I = FieldType::Integer, M = FieldType::Memo, D = FieldType::Date;

// The item table's fields; the auxiliary table has them all but the grouping mark, with a
// shorter own description.
const DefCampo kCamposItem[] = {
    {"ProdutoDe", S},        {"ProdutoDescricao", M, 40}, {"ProdutoQtde", N},         {"ProdutoUnitario", N},
    {"ProdutoValor", N},     {"ProdutoValorLiquido", N},  {"UnidadeMedida", S},       {"ProdutoPara", S},
    {"DescricaoProdutoPara", S, 60}, {"UnidadeMaterial", S}, {"QuantidadeCompra", N}, {"FatorConversao", N},
    {"UnidadeEstoque", S},   {"QuantidadeConvertida", N}, {"AplicacaoDireta", I},     {"CodigoAlmoxarifado", N},
    {"AgruparMaterial", S},  {"CfopDe", S},               {"CfopPara", S},            {"IcmsDe", S},
    {"IcmsPara", S},         {"AliquotaIcms", N},         {"IpiDe", S},               {"IpiPara", S},
    {"AliquotaIPI", N},      {"CofinsDe", S},             {"CofinsPara", S},          {"AliquotaPis", N},
    {"AliquotaCofins", N},   {"ReducaoIcms", N},          {"BaseCalculoIcms", N},     {"BaseCalculoIcmsST", N},
    {"AliquotaIcmsST", N},   {"ValorIcmsST", N},          {"BaseCalculoIPI", N},      {"ValorIPI", N},
    {"BaseCalculoPIS", N},   {"BaseCalculoCofins", N},    {"ValorPIS", N},            {"ValorCofins", N},
    {"DescontoItem", N},     {"ValorFrete", N},           {"DespesasAcessorias", N},  {"ValorIcms", N},
    {"id_item", I},          {"id_parametro_imp_ent_ICMS", N}, {"id_parametro_imp_ent_IPI", N},
    {"id_parametro_imp_ent_PISCOFINS", N},
};

}  // namespace

// Cuts by position, so it expects an ISO date first and ignores a time after it:
// "2024-03-15T10:20:00-03:00" gives "15" + "/" + "03" + "/" + "2024". Nothing is validated; an
// empty text gives "//".
QString DataXML(const QString& data) { return data.mid(8, 2) + u'/' + data.mid(5, 2) + u'/' + data.left(4); }

// An empty or blank text is an absent figure and gives zero, while a text that is not a number
// raises EConvertError quoting the text as received. Callers that must tell "absent" from "zero"
// have to test the text themselves, as Figura does.
Decimal ValorXML(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    Decimal v;
    if (!Decimal::tryParse(t, v)) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return v;
}

void TXMLDocumentoFornecedor::SetActive(bool on) {
    // Parsing happens on the change from inactive to active, so new XML is picked up only after
    // Active has gone back to false. Active is set after Carrega: if the parse throws, the
    // document is not marked as loaded.
    if (on && !Active) Documento.Carrega(XML);
    Active = on;
}

// ---- Creation.

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(Form* owner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner, kGeracaoV2) {
    // The global is set here and not in the constructor delegated to, so a screen built directly
    // with another geracao leaves it pointing where it was.
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = this;
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(Form* owner, const GeracaoImportacao& geracao)
    : TF_DetailGrid5(owner), geracao_(geracao) {
    setObjectName(QString::fromLatin1(geracao.nomeObjeto));
    const QString titulo = QString::fromUtf8(geracao.titulo);
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    // The tables come before the screen because montaTela hands their pointers to the data
    // sources, and the grids are built on those.
    criaTabelas();
    montaTela();
    resize(1280, 760);
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
    // The viewer is created with a null owner in FormCreate, so no owner releases it. The pointer
    // is null when the viewer's screen is not registered.
    if (regrasImposto_) regrasImposto_->Free();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::criaTabelas() {
    auto tabela = [this](const char* nome) {
        auto* t = new MemTable(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->CortaTextos = true;
        return t;
    };
    RxMemoryData = tabela("RxMemoryData");
    for (const DefCampo& c : kCamposItem) Define(RxMemoryData, {c});
    Define(RxMemoryData, geracao_.camposItem);
    RxMemoryDataAux = tabela("RxMemoryDataAux");
    for (const DefCampo& c : kCamposItem) {
        if (qstrcmp(c.nome, "AgruparMaterial") == 0) continue;
        Define(RxMemoryDataAux, {qstrcmp(c.nome, "DescricaoProdutoPara") == 0 ? DefCampo{c.nome, S, 40} : c});
    }
    Define(RxMemoryDataAux, geracao_.camposItemAux);
    RxMTitulos = tabela("RxMTitulos");
    Define(RxMTitulos, {{"Fornecedor", N}, {"RazaoSocial", S, 100}, {"NumeroDuplicata", S, 7}, {"DataVencimento", D},
                        {"Valor", N}, {"Sequencial", I}, {"Aprovado", I}});
    Define(RxMTitulos, geracao_.camposTitulo);
    RxMemoryDocRelacionados = tabela("RxMemoryDocRelacionados");
    Define(RxMemoryDocRelacionados, {{"Mod", S}, {"Nota", N}, {"DataEmissao", S, 100}, {"especie", S, 7}, {"serie", S, 19},
                                     {"chaveacesso", S, 44}, {"Valor", S}});
    Define(RxMemoryDocRelacionados, geracao_.camposDocumento);
    RxMDistribuicaoCusto = tabela("RxMDistribuicaoCusto");
    RxMDistribuicaoCustoAux = tabela("RxMDistribuicaoCustoAux");
    for (MemTable* t : {RxMDistribuicaoCusto, RxMDistribuicaoCustoAux})
        Define(t, {{"CodigoContaContabil", N}, {"ContaContabil", S, 100}, {"CodigoObjetoCusto", S, 7}, {"ObjetoCusto", S, 19},
                   {"Valor", N}, {"ProdutoPara", S}, {"CodigoAlmoxarifado", N}, {"id_item", I}, {"DaOrdemCompra", I}});
    RxMemoryOrdemCompra = tabela("RxMemoryOrdemCompra");
    Define(RxMemoryOrdemCompra, {{"NUMERO_ORDEM_COMPRA", S, 15}});

    // New item rows start with their rates at 0; the rates show two decimals.
    RxMemoryData->OnNewRecord = [](DataSet& d) {
        // Figura skips a figure the document does not give, so without these zeros a missing rate
        // would stay null in the row. "AliquotaIcmsST" gets its zero here although it has no
        // display format below.
        for (const char* c : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
            d.FieldByName(QString::fromLatin1(c)).SetValue(0);
    };
    RxMemoryData->AfterOpen = [this](DataSet& d) {
        for (const char* c : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",00.00");
        // The handler also runs when the mapping pass writes ProdutoPara, not just when the user
        // types it. It may post the row, which is why mapeiaItemNFe and mapeiaFrete test Editing
        // right after setting this field.
        d.FieldByName(QStringLiteral("ProdutoPara")).OnChange = [this](Field&) { rxmDataProdutoChange(); };
        d.FieldByName(QStringLiteral("FatorConversao")).OnChange = [this](Field& f) { RxMemoryDataFatorConversaoChange(f); };
        // The PARA validators act on values written by code as well. A refusal raised as EAbort
        // during the automatic rules is caught there per tax, so the remaining taxes of the row
        // are still looked up.
        d.FieldByName(QStringLiteral("CfopPara")).OnValidate = [this](Field& f) { RxMemoryDataCfopParaValidate(f); };
        d.FieldByName(QStringLiteral("IcmsPara")).OnValidate = [this](Field& f) { RxMemoryDataIcmsParaValidate(f); };
        d.FieldByName(QStringLiteral("IpiPara")).OnValidate = [this](Field& f) { RxMemoryDataIpiParaValidate(f); };
        d.FieldByName(QStringLiteral("CofinsPara")).OnValidate = [this](Field& f) { RxMemoryDataCofinsParaValidate(f); };
        d.FieldByName(QStringLiteral("IcmsPara")).OnChange = [this](Field& f) { RxMemoryDataIcmsParaChange(f); };
        d.FieldByName(QStringLiteral("IpiPara")).OnChange = [this](Field& f) { RxMemoryDataIpiParaChange(f); };
        d.FieldByName(QStringLiteral("CofinsPara")).OnChange = [this](Field& f) { RxMemoryDataCofinsParaChange(f); };
    };
    RxMTitulos->AfterOpen = [this](DataSet& d) {
        d.FieldByName(QStringLiteral("Fornecedor")).OnChange = [this](Field& f) { RxMTitulosfornecedorChange(f); };
        d.FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral("###,###,###,##0.00");
    };
    // Opened last, after the fields are defined and the AfterOpen handlers assigned. Opened
    // earlier, RxMemoryData and RxMTitulos would miss the handlers that AfterOpen hangs on their
    // fields, and rows would be filled without validation or completion.
    for (MemTable* t : {RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMemoryDocRelacionados, RxMDistribuicaoCusto,
                        RxMDistribuicaoCustoAux, RxMemoryOrdemCompra})
        t->Open();

    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        // With a null sql the query is created without a text, and whoever opens it must set one
        // first: edt_CategoriaEntradaExit does so for q_CategoriaEntrada.
        if (sql) q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    Q_ParametrosMateriais = consulta("Q_ParametrosMateriais", Q_ParametrosMateriais_SQL);
    Q_VerificaTransportadora = consulta("Q_VerificaTransportadora", Q_VerificaTransportadora_SQL);
    Q_BuscaNfe = consulta("Q_BuscaNfe", Q_BuscaNfe_SQL);
    // The category and the stock locations are read by the mapping pass.
    q_CategoriaEntrada = consulta("q_CategoriaEntrada", nullptr);
    Q_Almoxarifado = consulta("Q_Almoxarifado", nullptr);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::montaTela() {
    DS_RxMemoryData = new DataSource(this, QStringLiteral("DS_RxMemoryData"), RxMemoryData);
    DS_RxMTitulos = new DataSource(this, QStringLiteral("DS_RxMTitulos"), RxMTitulos);
    DS_RxMemoryDocRelacionados = new DataSource(this, QStringLiteral("DS_RxMemoryDocRelacionados"), RxMemoryDocRelacionados);
    DS_RxMDistribuicaoCusto = new DataSource(this, QStringLiteral("DS_RxMDistribuicaoCusto"), RxMDistribuicaoCusto);

    B_Novo->SetCaption(QStringLiteral("&Imprimir Divergencias"));
    B_Novo->setVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Importar"));
    pnlGerandoNota = new Panel(this, QStringLiteral("pnlGerandoNota"));
    pnlGerandoNota->SetCaption(QStringLiteral("Aguarde, criando nota!"));
    platform::ui::SetColor(pnlGerandoNota, QColor(Qt::white));
    pnlGerandoNota->resize(250, 60);
    pnlGerandoNota->hide();

    auto* raiz = new QVBoxLayout(Panel_Client);
    raiz->setContentsMargins(4, 4, 4, 4);

    // The header: document, emitter, value, orders, dates and category.
    pnlCabecalho = new Panel(Panel_Client, QStringLiteral("pnlCabecalho"));
    auto* g = new QGridLayout(pnlCabecalho);
    auto rotulo = [&](const char* nome, const char* texto) { return new Label(pnlCabecalho, QString::fromLatin1(nome), txt(texto)); };
    g->addWidget(rotulo("lblNotaEntrada", "Nota Entrada"), 0, 0);
    L_Documento = rotulo("L_Documento", "");
    g->addWidget(L_Documento, 0, 1);
    g->addWidget(rotulo("lblRemetente", "Remetente"), 0, 2);
    L_Remetente = rotulo("L_Remetente", "");
    L_Remetente->setMinimumWidth(180);
    g->addWidget(L_Remetente, 0, 3, 1, 3);
    g->addWidget(rotulo("lblValor", "Valor"), 0, 6);
    L_Valor = rotulo("L_Valor", "");
    g->addWidget(L_Valor, 0, 7);

    g->addWidget(rotulo("lblDataEntrada", "Data Entrada"), 1, 0);
    edt_Data = new DateEdit(pnlCabecalho, QStringLiteral("edt_Data"));
    edt_Data->setFixedWidth(100);
    edt_Data->OnChange = [this](QObject*) { atualizaDica(); };
    g->addWidget(edt_Data, 1, 1);
    g->addWidget(rotulo("lblCategoriaEntrada", "Categoria de Entrada"), 1, 2);
    auto* cat = new QHBoxLayout;
    edt_CategoriaEntrada = new velmo::TNumEdit(pnlCabecalho, QStringLiteral("edt_CategoriaEntrada"));
    edt_CategoriaEntrada->SetDecimals(0);
    edt_CategoriaEntrada->SetShowSeparator(true);
    edt_CategoriaEntrada->setFixedWidth(80);
    // Leaving the field is what validates the category and builds the rows; typing in it just
    // refreshes the hint, so a half-typed number starts no lookup.
    edt_CategoriaEntrada->OnExit = [this](QObject* o) { edt_CategoriaEntradaExit(o); };
    edt_CategoriaEntrada->OnChange = [this](QObject* o) { edt_CategoriaEntradaChange(o); };
    cat->addWidget(edt_CategoriaEntrada);
    b_Pesquisa = new SpeedButton(pnlCabecalho, QStringLiteral("b_Pesquisa"), QStringLiteral("..."));
    b_Pesquisa->setToolTip(QStringLiteral("Pesquisa Categoria de Entrada"));
    b_Pesquisa->OnClick = [this](QObject* o) { b_PesquisaClick(o); };
    edt_CategoriaEntrada->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        // The key is cleared before the click, so F3 counts as consumed by the time the search
        // opens.
        key = 0;
        b_Pesquisa->Click();
    };
    cat->addWidget(b_Pesquisa);
    lblCategoria = rotulo("lblCategoria", "");
    lblCategoria->setMinimumWidth(100);
    cat->addWidget(lblCategoria, 1);
    g->addLayout(cat, 1, 3, 1, 3);
    g->addWidget(rotulo("lblDataEmissao", "Data Emissão"), 1, 6);
    edt_DataEmi = new DateEdit(pnlCabecalho, QStringLiteral("edt_DataEmi"));
    edt_DataEmi->setFixedWidth(100);
    g->addWidget(edt_DataEmi, 1, 7);

    Label2 = rotulo("Label2", "Ordem Compra");
    g->addWidget(Label2, 2, 0);
    Memo_OrdemCompra = new Memo(pnlCabecalho, QStringLiteral("Memo_OrdemCompra"));
    Memo_OrdemCompra->setEnabled(false);
    Memo_OrdemCompra->setFixedHeight(44);
    g->addWidget(Memo_OrdemCompra, 2, 1, 1, 3);
    auto* oc = new QVBoxLayout;
    B_OrdemCompra = new SpeedButton(pnlCabecalho, QStringLiteral("B_OrdemCompra"), QStringLiteral("..."));
    B_OrdemCompra->setToolTip(QStringLiteral("Pesquisa Ordem de Compra"));
    B_LimpaOC = new SpeedButton(pnlCabecalho, QStringLiteral("B_LimpaOC"), QStringLiteral("X"));
    B_LimpaOC->setToolTip(QStringLiteral("Limpar"));
    oc->addWidget(B_OrdemCompra);
    oc->addWidget(B_LimpaOC);
    g->addLayout(oc, 2, 4);
    btnPreview = new SpeedButton(pnlCabecalho, QStringLiteral("btnPreview"), QStringLiteral("&DANFE"));
    g->addWidget(btnPreview, 2, 6);
    btnVisualizaRegrasImpostos = new SpeedButton(pnlCabecalho, QStringLiteral("btnVisualizaRegrasImpostos"), QStringLiteral("Regras"));
    btnVisualizaRegrasImpostos->setToolTip(QStringLiteral("Visualizar Regras de Impostos"));
    btnVisualizaRegrasImpostos->setVisible(false);
    g->addWidget(btnVisualizaRegrasImpostos, 2, 7);
    lbPreenchimento = rotulo("lbPreenchimento", "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos");
    lbPreenchimento->setStyleSheet(QStringLiteral("color: #c00000;"));
    lbPreenchimento->setVisible(false);
    g->addWidget(lbPreenchimento, 3, 0, 1, 8);
    g->setColumnStretch(5, 1);
    raiz->addWidget(pnlCabecalho);

    // Titles and referenced documents side by side.
    auto* meio = new QHBoxLayout;
    grpTituloPagar = new GroupBox(Panel_Client, QStringLiteral("grpTituloPagar"), QStringLiteral("Títulos a Pagar"));
    auto* gt = new QHBoxLayout(grpTituloPagar);
    cxGridTitulos = new Grid(grpTituloPagar, QStringLiteral("cxGridTitulos"), DS_RxMTitulos);
    AddColumns(cxGridTitulos, {{.Caption = "Fornecedor", .FieldName = "Fornecedor", .Width = 80, .Editing = true,
                                .OnButtonClick = [this](Grid& g, int) { cxGrid2DBTableView1FornedeorPropertiesButtonClick(&g); },
                                .ButtonWidth = 18},
                               {.Caption = "Razão Social", .FieldName = "RazaoSocial", .Width = 220},
                               {.Caption = "Número", .FieldName = "NumeroDuplicata", .Width = 70, .Editing = true},
                               {.Caption = "Data Vencimento", .FieldName = "DataVencimento", .Width = 100, .Editing = true},
                               {.Caption = "Valor", .FieldName = "Valor", .Width = 100, .Editing = true, .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
                               {.Caption = "Sequencial", .FieldName = "Sequencial", .Visible = false},
                               {.Caption = "Aprovado", .FieldName = "Aprovado", .Visible = false}});
    cxGridTitulos->Summaries.push_back({.Column = QStringLiteral("Valor"), .Decimals = 2});
    cxGridTitulos->ShowFooter = true;
    gt->addWidget(cxGridTitulos, 1);
    pTituloPagar = new Panel(grpTituloPagar, QStringLiteral("pTituloPagar"));
    auto* pb = new QVBoxLayout(pTituloPagar);
    sbInserirTitulo = new SpeedButton(pTituloPagar, QStringLiteral("sbInserirTitulo"), QStringLiteral("+"));
    sbInserirTitulo->setToolTip(QStringLiteral("Inclui Titulo"));
    sbExcluirTitulo = new SpeedButton(pTituloPagar, QStringLiteral("sbExcluirTitulo"), QStringLiteral("-"));
    sbExcluirTitulo->setToolTip(QStringLiteral("Exclui Titulo"));
    pb->addWidget(sbInserirTitulo);
    pb->addWidget(sbExcluirTitulo);
    pb->addStretch();
    gt->addWidget(pTituloPagar);
    meio->addWidget(grpTituloPagar, 3);

    grpDocReferenciados = new GroupBox(Panel_Client, QStringLiteral("grpDocReferenciados"), QStringLiteral("Documentos Referenciados"));
    auto* gd = new QHBoxLayout(grpDocReferenciados);
    cxGridDocReferenciados = new Grid(grpDocReferenciados, QStringLiteral("cxGridDocReferenciados"), DS_RxMemoryDocRelacionados);
    AddColumns(cxGridDocReferenciados, {{.Caption = "Modelo", .FieldName = "Mod", .Width = 50},
                                        {.Caption = "Nota", .FieldName = "Nota", .Width = 70},
                                        {.Caption = "Data Emissão", .FieldName = "DataEmissao", .Width = 90},
                                        {.Caption = "Espécie", .FieldName = "especie", .Width = 50},
                                        {.Caption = "Série", .FieldName = "serie", .Width = 40},
                                        {.Caption = "Chave Acesso", .FieldName = "chaveacesso", .Width = 300},
                                        {.Caption = "Valor", .FieldName = "Valor", .Width = 80}});
    cxGridDocReferenciados->ReadOnly = true;
    gd->addWidget(cxGridDocReferenciados);
    meio->addWidget(grpDocReferenciados, 2);
    grpTituloPagar->setMaximumHeight(150);
    grpDocReferenciados->setMaximumHeight(150);
    raiz->addLayout(meio);

    // The item grid in its six bands.
    cxGrid1DBBandedTableView1 = new Grid(Panel_Client, QStringLiteral("cxGrid1DBBandedTableView1"), DS_RxMemoryData);
    auto& gi = *cxGrid1DBBandedTableView1;
    QStringList bandas;
    for (const char* b : {"Itens", "Material", "CFOP", "ICMS", "IPI", "PIS/COFINS"}) bandas << txt(b);
    // A generation's band goes in after the one it names; the columns follow their band.
    if (geracao_.banda) bandas.insert(bandas.indexOf(txt(geracao_.bandaDepois)) + 1, txt(geracao_.banda));
    // The columns below give their band as an index into this fixed list. It must keep the order
    // of the six base bands even when a generation adds one to bandas.
    const QStringList bandasV2{txt("Itens"), txt("Material"), txt("CFOP"), txt("ICMS"), txt("IPI"), txt("PIS/COFINS")};
    for (const QString& b : bandas) gi.AddBand({.Caption = b});
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<GridColumn> colunas{
             {.Caption = "Código", .FieldName = "ProdutoDe", .Width = 70},
             {.Caption = "Descrição", .FieldName = "ProdutoDescricao", .Width = 180},
             {.Caption = "Qtde", .FieldName = "ProdutoQtde", .Width = 70, .Alignment = direita},
             {.Caption = "Unitário", .FieldName = "ProdutoUnitario", .Width = 80, .Alignment = direita},
             {.Caption = "Valor Bruto", .FieldName = "ProdutoValor", .Width = 90, .Alignment = direita},
             {.Caption = "Valor Líquido", .FieldName = "ProdutoValorLiquido", .Width = 90, .Alignment = direita},
             {.Caption = "Und", .FieldName = "UnidadeMedida", .Width = 40},
             {.Caption = "Código", .FieldName = "ProdutoPara", .Width = 70, .Editing = true, .Band = 1},
             {.Caption = "Descrição", .FieldName = "DescricaoProdutoPara", .Width = 180, .Band = 1},
             {.Caption = "Und", .FieldName = "UnidadeMaterial", .Width = 40, .Editing = true, .Band = 1},
             {.Caption = "Qtde Compra", .FieldName = "QuantidadeCompra", .Width = 80, .Alignment = direita, .Band = 1},
             {.Caption = "Fator", .FieldName = "FatorConversao", .Width = 60, .Editing = true, .Alignment = direita, .Decimals = 6, .Band = 1},
             {.Caption = "Und Estoque", .FieldName = "UnidadeEstoque", .Width = 60, .Band = 1},
             {.Caption = "Qtde Estoque", .FieldName = "QuantidadeConvertida", .Width = 80, .Alignment = direita, .Band = 1},
             {.Caption = "Ap.D", .FieldName = "AplicacaoDireta", .Width = 40, .Band = 1},
             {.Caption = "Almox", .FieldName = "CodigoAlmoxarifado", .Width = 50, .Editing = true, .Band = 1},
             {.Caption = "Agrupar Qtde*", .FieldName = "AgruparMaterial", .Width = 70, .CheckBox = true, .Band = 1},
             {.Caption = "DE", .FieldName = "CfopDe", .Width = 50, .Band = 2},
             {.Caption = "PARA", .FieldName = "CfopPara", .Width = 50, .Editing = true, .Band = 2},
             {.Caption = "DE", .FieldName = "IcmsDe", .Width = 45, .Band = 3},
             {.Caption = "PARA", .FieldName = "IcmsPara", .Width = 45, .Editing = true, .Band = 3},
             {.Caption = "Alíq.", .FieldName = "AliquotaIcms", .Width = 50, .Editing = true, .Alignment = direita, .Band = 3},
             {.Caption = "DE", .FieldName = "IpiDe", .Width = 45, .Band = 4},
             {.Caption = "PARA", .FieldName = "IpiPara", .Width = 45, .Editing = true, .Band = 4},
             {.Caption = "Alíq.", .FieldName = "AliquotaIPI", .Width = 50, .Editing = true, .Alignment = direita, .Band = 4},
             {.Caption = "DE", .FieldName = "CofinsDe", .Width = 45, .Band = 5},
             {.Caption = "PARA", .FieldName = "CofinsPara", .Width = 45, .Editing = true, .Band = 5},
             {.Caption = "Alíq.PIS", .FieldName = "AliquotaPis", .Width = 55, .Editing = true, .Alignment = direita, .Band = 5},
             {.Caption = "Alíq.COF", .FieldName = "AliquotaCofins", .Width = 55, .Editing = true, .Alignment = direita, .Band = 5}};
    // Translates the base index into the real one through the band's caption. With an extra band
    // after "Material", a column written with Band 2 reads bandasV2[2] = "CFOP", which now sits at
    // 3 in bandas; without an extra band each index maps to itself.
    for (GridColumn& c : colunas) c.Band = int(bandas.indexOf(bandasV2[c.Band]));
    for (const ColunaGeracao& e : geracao_.colunas) {
        // The new column goes right after the one named in depois, or to the end when no column
        // has that name. The search runs over the list as it stands, so an added column can follow
        // one added before it; two that name the same column end up in reverse order of their
        // declaration.
        auto pos = std::find_if(colunas.begin(), colunas.end(), [&](const GridColumn& c) { return c.FieldName == QLatin1String(e.depois); });
        GridColumn c{.Caption = txt(e.titulo), .FieldName = QString::fromLatin1(e.campo), .Width = e.largura, .CheckBox = e.marca,
                     .Editing = e.edita, .Alignment = e.direita ? direita : Qt::AlignLeft | Qt::AlignVCenter, .Decimals = e.casas,
                     .Band = int(bandas.indexOf(txt(e.banda)))};
        colunas.insert(pos == colunas.end() ? pos : pos + 1, c);
    }
    // Done after the generation's columns are inserted and by field name, because by now the
    // column's position depends on what was added before it.
    if (geracao_.aplicacaoDiretaMarca)
        for (GridColumn& c : colunas)
            if (c.FieldName == QLatin1String("AplicacaoDireta")) {
                c.Caption = txt("Aplicação Direta");
                c.CheckBox = c.CheckReadOnly = true;
            }
    for (GridColumn c : colunas) {
        // The name is built from the field, so a field used by two columns would give two columns
        // the same name.
        c.Name = QStringLiteral("cxGrid1DBBandedTableView1") + c.FieldName;
        c.Sortable = false;
        // The lookup columns carry their button beside the value.
        if (const auto botao = botaoDaColuna(c.FieldName)) {
            // The handler is a pointer to a member of this class, kept by value in the lambda; it
            // is null for columns without a lookup, and those get no button.
            c.OnButtonClick = [this, botao](Grid& g, int) { (this->*botao)(&g); };
            c.ButtonWidth = 18;
        }
        gi.AddColumn(c);
    }
    gi.OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) { cxGrid1DBBandedTableView1EditKeyDown(key); };
    auto* itens = new QVBoxLayout;
    itens->addWidget(cxGrid1DBBandedTableView1, 1);
    itens->addWidget(new Label(Panel_Client, QStringLiteral("lblAgrupar"), QStringLiteral("*Agrupar Qtde: Não somar a quantidade ao fazer a importação")));
    raiz->addLayout(itens, 1);

    GBDistribuicao = new GroupBox(Panel_Client, QStringLiteral("GBDistribuicao"), QStringLiteral("Distribuição Financeira"));
    auto* gf = new QHBoxLayout(GBDistribuicao);
    cxGridDistribuicao = new Grid(GBDistribuicao, QStringLiteral("cxGridDistribuicao"), DS_RxMDistribuicaoCusto);
    AddColumns(cxGridDistribuicao,
               {{.Caption = "Código", .FieldName = "CodigoContaContabil", .Width = 70, .Editing = true,
                 .OnButtonClick = [this](Grid& g, int) { cxGrid5DBCodigoContaContabilPropertiesButtonClick(&g); }, .ButtonWidth = 18},
                {.Caption = "Conta Contábil", .FieldName = "ContaContabil", .Width = 220},
                {.Caption = "Código", .FieldName = "CodigoObjetoCusto", .Width = 60, .Editing = true,
                 .OnButtonClick = [this](Grid& g, int) { cxGrid5DBCodObjetoCustoPropertiesButtonClick(&g); }, .ButtonWidth = 18},
                {.Caption = "Objeto Custo", .FieldName = "ObjetoCusto", .Width = 160},
                {.Caption = "Valor", .FieldName = "Valor", .Width = 90, .Editing = true, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
                 .Decimals = 2}});
    cxGridDistribuicao->Summaries.push_back({.Column = QStringLiteral("Valor"), .Decimals = 2});
    cxGridDistribuicao->ShowFooter = true;
    cxGridDistribuicao->setFixedHeight(100);
    gf->addWidget(cxGridDistribuicao, 1);
    auto* bd = new QVBoxLayout;
    BIncluirDistribuicao = new SpeedButton(GBDistribuicao, QStringLiteral("BIncluirDistribuicao"), QStringLiteral("+"));
    BIncluirDistribuicao->setToolTip(QStringLiteral("Inclui Distribuição Financeira"));
    BExcluirDistribuicao = new SpeedButton(GBDistribuicao, QStringLiteral("BExcluirDistribuicao"), QStringLiteral("-"));
    BExcluirDistribuicao->setToolTip(QStringLiteral("Exclui Distribuição Financeira"));
    bd->addWidget(BIncluirDistribuicao);
    bd->addWidget(BExcluirDistribuicao);
    bd->addStretch();
    gf->addLayout(bd);
    raiz->addWidget(GBDistribuicao);
    cxGrid1DBBandedTableView1->setMinimumHeight(geracao_.alturaItensCTe);
    FirstTabField = edt_Data;
    ligaSecoes();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(QObject* sender) {
    TF_DetailGrid5::FormCreate(sender);
    Confere = false;
    ExisteRegraCTE = false;
    ExisteRegraNFE = false;
    // The entry-tax rule viewer the rule button shows; this screen frees the one it made.
    const QString viewer = QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto");
    // Checked before creating because the viewer is a separate screen that may not be registered;
    // the pointer then stays null and has to be tested before use.
    regrasImposto_ = ScreenRegistry::Registered(viewer) ? ScreenRegistry::Create(viewer, nullptr) : nullptr;
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // The automatic-tax flag is worked out from the date the field holds at this moment, before
    // the note's data is loaded. ImportaCTe calls this method itself, so what is added here also
    // runs for a screen that is not visible.
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
}

// ---- Step A.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(const QString& sEspecie) {
    // The bindings of the previous document are dropped before the new one is read, and Active
    // goes to false so that SetActive parses the XML again instead of keeping the old tree.
    DocXML = {};
    DocXMLCTe = {};
    XMLDocument1.Active = false;
    try {
        leDocumento(sEspecie);
    } catch (...) {
        // Whatever step failed, the screen is left with no document rather than a half-read one,
        // and the original exception goes on to the caller. CNPJEmitente and CNPJDestinatario are
        // not reset here.
        XMLDocument1.Active = false;
        DocXML = {};
        DocXMLCTe = {};
        throw;
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::leDocumento(const QString& sEspecie) {
    // The order is parse, find the root, accept the version, validate, and only then bind DocXML
    // or DocXMLCTe. A document refused on the way therefore never reaches the mapping pass.
    XMLDocument1.SetActive(true);
    const bool nfe = sEspecie == QLatin1String("NFE");
    // Any kind other than "NFE", in exactly this spelling, is read as a CT-e and looked for under
    // "cteProc".
    const NoXml raiz = XMLDocument1.Documento.Vincula(nfe ? "nfeProc" : "cteProc");
    // A supplier's document is read only once its layout's published schema accepts it.
    const QString versao = raiz.Atributo("versao");
    const std::vector<QString>& lidas = nfe ? geracao_.versoesNFe : geracao_.versoesCTe;
    // An empty list means the generation sets no limit of its own, and the version goes straight
    // to the schema lookup. With a list, a version outside it leaves esquema empty and gets the
    // same refusal as a version that has no schema.
    const bool lida = lidas.empty() || std::find(lidas.begin(), lidas.end(), versao) != lidas.end();
    const QString esquema = lida ? platform::fiscal::EsquemaDocumentoFornecedor(raiz.Nome(), versao) : QString();
    if (esquema.isEmpty())
        throw platform::fiscal::ErroEsquema(
            QStringLiteral("O documento <%1> na versão \"%2\" não é lido por esta importação.").arg(raiz.Nome(), versao));
    // Validation works on the raw bytes in XML, not on the parsed tree, so both must come from the
    // same load.
    platform::fiscal::ValidaEsquema(XMLDocument1.XML, esquema);
    if (!nfe) {
        DocXMLCTe = raiz;
        const NoXml inf = raiz.Filho("CTe/infCte");
        CNPJDestinatario = inf.Texto("dest/CNPJ");
        // The receiver may be a person, identified by CPF instead of CNPJ; the member then holds
        // the CPF under the CNPJ name. The NF-e branch does the same for the emitter.
        if (CNPJDestinatario.isEmpty()) CNPJDestinatario = inf.Texto("dest/CPF");
        CNPJEmitente = inf.Texto("emit/CNPJ");
    } else {
        DocXML = raiz;
        const NoXml inf = raiz.Filho("NFe/infNFe");
        CNPJDestinatario = inf.Texto("dest/CNPJ");
        if (CNPJDestinatario.isEmpty()) CNPJDestinatario = inf.Texto("dest/CPF");
        CNPJEmitente = inf.Texto("emit/CNPJ");
        if (CNPJEmitente.isEmpty()) CNPJEmitente = inf.Texto("emit/CPF");
    }
}

// ---- Step B.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
    // Read again on each call, because the date test below may have turned the flag off for an
    // earlier entry date.
    vImpostoEntradaAutomatico = velmo::UtilizaImpostoEntradaAutomatico();
    if (vImpostoEntradaAutomatico) {
        vDataImpostoEntradaAutomatico = velmo::RetornaInicioImpostoEntradaAutomatico();
        const QDate inicio = vDataImpostoEntradaAutomatico.toDateTime().date();
        // The start day itself counts: with a start of 01/03/2024, an entry on 29/02/2024 uses the
        // learned mappings and one on 01/03/2024 uses the automatic rules.
        const QDate entrada = edt_Data->Date();
        // An empty entry date counts as long before any start.
        if (!entrada.isValid() || entrada < inicio) {
            vImpostoEntradaAutomatico = false;
            btnVisualizaRegrasImpostos->setVisible(false);
        } else {
            btnVisualizaRegrasImpostos->setVisible(true);
        }
    } else {
        btnVisualizaRegrasImpostos->setVisible(false);
    }
}

// ---- The category and the mapping pass.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDica() {
    bool ok = false;
    // The edit shows thousand separators, so "1.234" must lose its dot to read as 1234. An empty
    // text fails the conversion and keeps the hint visible.
    const long long categoria = edt_CategoriaEntrada->text().remove(u'.').toLongLong(&ok);
    // A negative number is no category either: the rows still wait for one.
    lbPreenchimento->setVisible(!edt_Data->Date().isValid() || !ok || categoria <= 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaChange(QObject*) { atualizaDica(); }

// Reads the typed category, shows its description and returns the number, with 0 for a text that
// is not one. The description is looked up just for a positive number; otherwise the label is
// cleared, so it cannot keep the name of an earlier category.
double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::mostraCategoria() {
    const double categoria = Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0);
    const QVariant descricao =
        categoria > 0 ? velmo::RetornaValorCampo(QStringLiteral("velmo_mat.categoria_nota_entrada"), QStringLiteral("descricao"),
                                                 QStringLiteral("id_categoria_nota_entrada"), QString(), qint64(categoria))
                      : QVariant();
    lblCategoria->setText(descricao.toString());
    return categoria;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit(QObject*) {
    const double categoria = mostraCategoria();
    // The rows are built once: old_Categoria is 0 until a category is accepted, and later exits
    // skip this block, even with another number typed. Running it again would append the
    // document's items a second time, since the pass does not empty RxMemoryData.
    if (categoria > 0 && old_Categoria == 0) {
        auto& q = *q_CategoriaEntrada;
        q.Close();
        q.SetSql(QString::fromUtf8(Q_CategoriaEntradaV2_SQL));
        q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(qint64(categoria));
        q.Open();
        if (q.Eof()) {
            MessageBox(nNF + QStringLiteral(" - Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."),
                       MB_OK | MB_ICONINFORMATION);
            SetActiveControl(edt_CategoriaEntrada);
            rtl::Abort();
        }
        // Both must be set before the pass: carregaAprendidos and the rule lookups take the
        // category from FSeqCategoriaEntrada, not from the edit. The query opened above also stays
        // open, because the pass reads the category's flags from its current row.
        FSeqCategoriaEntrada = qint64(categoria);
        old_Categoria = categoria;
        buscaDeParaCategoria();
        atualizaOrdensCompraXML();
    }
    // Outside the block above, so the titles are generated again on each exit with a positive
    // category. An unknown category never gets here, as Abort has already left the method.
    if (categoria > 0) geraTitulosAutomaticos();
    atualizaDica();
    HabilitaDesabilitaColunasImpostoAuto();
}

// Loads the category's learned mappings in one query and spreads them over the maps by TABELA: 0
// is CFOP, 1 ICMS, 2 IPI and 3 PIS/COFINS, the numbers callers pass to aprendido. The mask keeps
// the index within 0 to 3.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaAprendidos() {
    for (auto& t : aprendidos_) t.clear();
    Sql consulta(Q_AprendidosCategoria_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", FSeqCategoriaEntrada.toLongLong()}});
    Query& q = consulta.Open();
    Field &tabela = q.FieldByName(QStringLiteral("TABELA")), &de = q.FieldByName(QStringLiteral("DE")), &para = q.FieldByName(QStringLiteral("PARA"));
    // The first row of a value wins, as a lookup of the value alone would find it.
    for (; !q.Eof(); q.Next()) aprendidos_[tabela.AsInteger() & 3].try_emplace(de.AsString(), para.AsString());
}

// de must already be in the form it was learned in, which is what NormalizaChaveDePara gives; the
// comparison is exact. A value never learned gives an empty text, the same as one learned as
// empty.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::aprendido(int tabela, const QString& de) const {
    const auto& t = aprendidos_[tabela];
    const auto i = t.find(de);
    return i == t.end() ? QString() : i->second;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaMateriaisFornecedor(const QStringList& codigos) {
    materiaisFornecedor_.clear();
    // The map is emptied before this return, so a document without codes does not inherit the
    // materials of an earlier one.
    if (codigos.isEmpty()) return;
    qint64 fornecedor = codFornec;
    // A supplier that has been chosen is taken as it is, with no check by CNPJ. Otherwise the
    // emitter's CNPJ decides, and codFornec is just the fallback.
    if (!fornecedorEscolhido_) {
        // Two suppliers under the emitter's CNPJ would make the supplier's codes mean two things.
        Sql porCnpj(Q_FornecedoresCnpj_SQL, {{"CNPJ", CNPJEmitente}});
        Query& f = porCnpj.Open();
        if (f.FieldByName(QStringLiteral("FORNECEDORES")).AsInteger() > 1) {
            MessageBox(nNF + QStringLiteral(" - Há mais de um fornecedor cadastrado com o CNPJ ") + CNPJEmitente +
                           QStringLiteral(". Corrija o cadastro de fornecedores e informe a categoria novamente."),
                       QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
            rtl::Abort();
        }
        // With no supplier registered under the CNPJ the code is null and codFornec stays in use.
        if (!f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).IsNull()) fornecedor = f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
    }
    Sql consulta(Q_MaterialFornecedorXML_SQL,
                 {{"CODIGO_FORNECEDOR", fornecedor}, {"CODIGOS", platform::db::ArrayText(codigos)}});
    Query& q = consulta.Open();
    // When the query brings two materials for one supplier code, the first row stands and the
    // later ones are ignored, so the query's order decides which material is proposed.
    for (; !q.Eof(); q.Next())
        materiaisFornecedor_.try_emplace(q.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(),
                                         MaterialFornecedor{q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(),
                                                            q.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).AsInteger()});
}

namespace {

// The supplier's texts as the learned keys and the grid take them: the "-1" marks dropped.
QString SemMenosUm(QString t) { return t.remove(QStringLiteral("-1")); }

// A figure of the document into a number column, only when the document gives it.
void Figura(DataSet& d, const char* campo, const QString& texto) {
    // An absent figure leaves the column as it is, null or the 0 of a new row, while "0.00" writes
    // a real zero.
    if (!texto.isEmpty()) d.FieldByName(QString::fromLatin1(campo)).SetValue(ValorXML(texto).toString());
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
    // Without a positive category there is nothing to look the mappings up by, so the pass ends
    // before it touches any table or cache.
    if (Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0) <= 0) return;
    // The grid shows the rows once they are all built.
    platform::db::ControlsOff quieto(*RxMemoryData);
    // What the pass reads is read once for all rows, and forgotten after it.
    ++lotes_;
    // The cache key holds just the tax and the fiscal classification. Category, date, states and
    // supplier are taken as constant within a pass, so results must not survive from one pass to
    // the next.
    regrasDoLote_.clear();
    // Runs on the way out by exception too, which keeps the batch count balanced with the
    // increment above and leaves no stale materials behind.
    rtl::ScopeExit esquece([this] {
        materiaisFornecedor_.clear();
        regrasDoLote_.clear();
        fimLote();
    });
    carregaAprendidos();
    if (EspecieDocumentoXML == QLatin1String("NFe")) {
        // Taken from the category's row while the query is open; 0 when there is none, so a value
        // from an earlier category does not linger.
        calcula_qtd = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof()
                          ? q_CategoriaEntrada->FieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).AsFloat()
                          : 0;
        const NoXml inf = DocXML.Filho("NFe/infNFe");
        QStringList codigos;
        inf.ParaCada("det", [&](const NoXml& det) {
            codigos << NormalizaChaveDePara(ChaveDePara::CodigoFornecedor, det.Texto("prod/cProd"));
        });
        // The items are walked twice: here to collect the codes for a single query, and below to
        // build the rows. Three items with codes A, B and A ask for A and B once and still give
        // three rows.
        codigos.removeDuplicates();
        try {
            carregaMateriaisFornecedor(codigos);
        } catch (const rtl::EAbort&) {
            // Nothing was built: once the register is put right, leaving the category runs the pass.
            old_Categoria = 0;
            throw;
        }
        // The materials found are loaded together before any row exists. This has to precede
        // mapeiaItemNFe, which writes ProdutoPara and so sets off the completion of the row.
        QStringList materiais;
        for (const auto& [codigo, m] : materiaisFornecedor_) materiais << m.material;
        carregaMateriais(materiais);
        inf.ParaCada("det", [&](const NoXml& det) { mapeiaItemNFe(det); });
    } else {
        const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
        // Doubles as the row number and as the sign that a row was made: it stays 0 when the
        // document has no Comp or when the generation wants a single freight row.
        int numero = 0;
        if (!geracao_.cteUmaLinhaFrete)
            inf.Filho("vPrest").ParaCada("Comp", [&](const NoXml& comp) {
                mapeiaFrete(numero++, comp.Texto("xNome"), comp.Texto("vComp"));
            });
        // The fallback is one row for the whole service value. Components of 100.00 and 20.00 give
        // rows 0 and 1; with cteUmaLinhaFrete, or with no component, vTPrest 120.00 gives the
        // single row 0 named "FRETE".
        if (numero == 0) mapeiaFrete(0, QStringLiteral("FRETE"), inf.Texto("vPrest/vTPrest"));
    }
    btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
}

// Appends a row and fills it with the item's own figures, leaving it unposted: the caller goes on
// filling and must post it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereValoresDocumento(const NoXml& det) {
    auto& d = *RxMemoryData;
    auto campo = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const NoXml prod = det.Filho("prod");
    d.Append();
    campo("ProdutoDe").SetValue(prod.Texto("cProd"));
    const QString descricao = prod.Texto("xProd");
    // Generations that set this flag get the description as it looks when its UTF-8 bytes are read
    // as Windows-1252, so "Ç" shows as two characters. Texts compared with this column must follow
    // the same form.
    campo("ProdutoDescricao").SetValue(geracao_.descricaoUtf8LidoComoAnsi ? rtl::Utf8LidoComoWindows1252(descricao) : descricao);
    bool inteiro = false;
    const qint64 item = det.Atributo("nItem").toLongLong(&inteiro);
    // The number identifies the row, so an item without a whole nItem stops the import instead of
    // entering as 0.
    if (!inteiro) throw rtl::EConvertError(QStringLiteral("'%1' não é um número de item válido").arg(det.Atributo("nItem")));
    campo("id_item").SetValue(item);
    campo("ProdutoQtde").SetValue(ValorXML(prod.Texto("qCom")).toString());
    campo("UnidadeMedida").SetValue(prod.Texto("uCom"));
    campo("ProdutoUnitario").SetValue(ValorXML(prod.Texto("vUnCom")).toString());
    const Decimal valor = ValorXML(prod.Texto("vProd"));
    campo("ProdutoValor").SetValue(valor.toString());
    // Freight, discount and other expenses are optional in the layout: when absent their columns
    // stay null, unlike quantity and values, which ValorXML turns into zero.
    Figura(d, "ValorFrete", prod.Texto("vFrete"));
    Figura(d, "DescontoItem", prod.Texto("vDesc"));
    Figura(d, "DespesasAcessorias", prod.Texto("vOutro"));
    Decimal liquido = valor;
    const Decimal desconto = campo("DescontoItem").AsDecimal(), despesas = campo("DespesasAcessorias").AsDecimal();
    // Net value is gross less discount plus other expenses: 100.00 with vDesc 10.00 and vOutro
    // 5.00 gives 95.00. Freight is kept in its own column and does not enter. An amount that is
    // not above zero changes nothing.
    if (desconto > Decimal()) liquido = liquido - desconto;
    if (despesas > Decimal()) liquido = liquido + despesas;
    campo("ProdutoValorLiquido").SetValue(liquido.toString());
}

// Builds one grid row from an item: the document's values, then the material, then the taxes. The
// material comes first because it settles IdClassificacaoFiscal, by which the automatic rules are
// looked up.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::mapeiaItemNFe(const NoXml& det) {
    auto& d = *RxMemoryData;
    auto campo = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const NoXml prod = det.Filho("prod");
    insereValoresDocumento(det);
    // One row is added per item that names an order, so an order quoted by three items appears
    // three times in this table. edt_CategoriaEntradaExit calls atualizaOrdensCompraXML after the
    // pass, when all of them have been gathered.
    if (const QString pedido = prod.Texto("xPed"); !pedido.isEmpty()) {
        RxMemoryOrdemCompra->Append();
        RxMemoryOrdemCompra->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(pedido);
        RxMemoryOrdemCompra->Post();
    }
    const QString cfop = prod.Texto("CFOP");
    campo("CfopDe").SetValue(cfop);
    // The key must be built exactly as when the codes were collected for the query: " 123 " was
    // asked for as "123", and looked up untrimmed it would not be found.
    const auto aprendida = materiaisFornecedor_.find(NormalizaChaveDePara(ChaveDePara::CodigoFornecedor, prod.Texto("cProd")));
    if (aprendida != materiaisFornecedor_.end()) {
        // Set before the product, since writing ProdutoPara runs its change handler and the rules
        // further down read this member.
        IdClassificacaoFiscal = aprendida->second.classificacaoFiscal;
        // Completing the row from its material may post it: the row goes on being filled.
        campo("ProdutoPara").SetValue(aprendida->second.material);
        if (!d.Editing()) d.Edit();
    } else {
        // The member outlives the row: without this reset, an item with no learned material would
        // be taxed by the classification of the item before it.
        IdClassificacaoFiscal = 0;
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(c).Clear();
    }

    const NoXml imposto = det.Filho("imposto");
    // The reader depends on the generation, because the ICMS groups and texts that count differ
    // between them; IPI, PIS and COFINS have one reader for all.
    const TextosImposto icms = geracao_.leIcmsNFe(imposto.Filho("ICMS"));
    // The grid gets the document's text without its "-1" mark, while the lookups below start from
    // the unaltered text and normalise it. An IPI of "50" is therefore shown as "50" but looked up
    // as "050".
    campo("IcmsDe").SetValue(SemMenosUm(icms.situacao));
    const TextosImposto ipi = retornaIPIItem(imposto.Filho("IPI"));
    campo("IpiDe").SetValue(SemMenosUm(ipi.situacao));
    const TextosImposto cofins = retornaCOFINSItem(imposto.Filho("COFINS"));
    const TextosImposto pis = retornaPISItem(imposto.Filho("PIS"));
    // The PIS/COFINS situation is looked up and shown as the COFINS one.
    campo("CofinsDe").SetValue(SemMenosUm(cofins.situacao));
    // With the automatic rules off, the situations come from what was learned and the rates, bases
    // and values from the document. With them on, none of the document's tax bases and values is
    // copied to the row; the rules give situations and rates.
    if (!vImpostoEntradaAutomatico) {
        campo("CfopPara").SetValue(aprendido(0, cfop));
        campo("IcmsPara").SetValue(aprendido(1, NormalizaChaveDePara(ChaveDePara::SituacaoIcms, icms.situacao)));
        campo("IpiPara").SetValue(aprendido(2, NormalizaChaveDePara(ChaveDePara::SituacaoIpi, ipi.situacao)));
        Figura(d, "AliquotaCofins", cofins.aliquota);
        Figura(d, "BaseCalculoCofins", cofins.base);
        Figura(d, "ValorCofins", cofins.valor);
        Figura(d, "AliquotaPis", pis.aliquota);
        Figura(d, "BaseCalculoPIS", pis.base);
        Figura(d, "ValorPIS", pis.valor);
        campo("CofinsPara").SetValue(
            aprendido(3, NormalizaChaveDePara(ChaveDePara::SituacaoPisCofins, cofins.situacao)));
        Figura(d, "AliquotaIcms", icms.aliquota);
        Figura(d, "AliquotaIcmsST", icms.aliquotaST);
        Figura(d, "AliquotaIPI", ipi.aliquota);
        Figura(d, "BaseCalculoIcms", icms.base);
        Figura(d, "BaseCalculoIcmsST", icms.baseST);
        Figura(d, "BaseCalculoIPI", ipi.base);
        Figura(d, "ValorIcms", icms.valor);
        Figura(d, "ValorIcmsST", icms.valorST);
        Figura(d, "ValorIPI", ipi.valor);
    } else {
        aplicaRegrasAutomaticas(true);
    }
    // Closes the row opened in insereValoresDocumento. It runs after the automatic rules even when
    // one was missing, so the item stays in the grid to be completed by hand.
    d.Post();
}

// Looks up the ICMS, IPI and PIS/COFINS rules for the row being edited and writes what they give.
// The row must be in edit or insert state with IdClassificacaoFiscal already set. reducaoIcms is
// true for NF-e items and false for freight, whose row then gets no base reduction.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::aplicaRegrasAutomaticas(bool reducaoIcms) {
    using namespace purchase::taxrules;
    auto& d = *RxMemoryData;
    auto campo = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const qint64 categoria = FSeqCategoriaEntrada.toLongLong();
    // In a return the other party is the customer, not the supplier, and the rules are searched
    // under that role.
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof() &&
                           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1;
    const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
    const QString enquadramentoDescricao = devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
    const QDateTime entrada(edt_Data->Date(), QTime(0, 0));
    // The texts of a missing rule are made only when one is missing.
    auto produto = [&] {
        const QString descricaoCategoria = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof()
                                               ? q_CategoriaEntrada->FieldByName(QStringLiteral("Descrição")).AsString()
                                               : QString();
        return QStringLiteral("\r Produto: ") + campo("ProdutoPara").AsString() + QStringLiteral(" - ") + campo("ProdutoDescricao").AsString() +
               QStringLiteral("\r Categoria: ") + QString::number(categoria) + QStringLiteral(" - ") + descricaoCategoria;
    };
    auto estados = [&] {
        return QStringLiteral("\r UF Origem: ") + UF + QStringLiteral("\r UF Destino: ") + UfEmpresa + QStringLiteral("\r Natureza: ") +
               QString::number(NaturezaEstabelecimento) + QStringLiteral("\r Enquadramento: ") + enquadramentoDescricao;
    };
    auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    // A missing rule is told and the next one is looked up; a failing lookup is told with its
    // reason and the screen is asked to close. The row keeps what the block wrote.
    auto bloco = [&](int indice, const char* imposto, const std::function<TRetornaRegra()>& busca, const std::function<QString()>& falta,
                     const std::function<void(const TRetornaRegra&)>& aplica) {
        try {
            // Ten items of one classification cost three lookups, one per tax, instead of thirty.
            // An argument that starts to vary from row to row would have to join this key, or rows
            // would receive each other's rule.
            const auto chave = std::pair{indice, qint64(IdClassificacaoFiscal)};
            auto lida = regrasDoLote_.find(chave);
            // A lookup that finds no rule is remembered too, so it is not repeated, though the
            // warning still appears for each row. One that throws is not stored, because busca()
            // runs before emplace, and the next row tries again.
            if (lida == regrasDoLote_.end()) lida = regrasDoLote_.emplace(chave, busca()).first;
            // Held as a copy, so the result does not depend on the cache while the field handlers
            // triggered by aplica run.
            const TRetornaRegra r = lida->second;
            if (!RegraEncontrada(r)) {
                MessageDlg(falta(), MsgDlgType::mtWarning, mbOK);
                return;
            }
            aplica(r);
        } catch (const rtl::EAbort&) {
            // The field that refused has shown why.
        } catch (const std::exception& e) {
            // The application's own exceptions carry their text as a QString; for the others
            // what() is read as UTF-8.
            const QString razao = dynamic_cast<const rtl::Exception*>(&e) ? static_cast<const rtl::Exception&>(e).message() : QString::fromUtf8(e.what());
            MessageDlg(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: \r").arg(QString::fromLatin1(imposto)) + razao,
                       MsgDlgType::mtError, mbOK);
            // A screen driven hidden, as by ImportaCTe, is not closed. Close does not leave this
            // method either: the blocks for the remaining taxes still run.
            if (isVisible()) Close();
        }
    };
    // The ICMS rule is also the one that gives the CFOP: when it is missing, the automatic rules
    // leave CfopPara unwritten. The numbers inside aplica are positions in this lookup's result
    // and differ from those of the other two.
    bloco(
        0, "ICMS",
        [&] { return BuscaParametroImpostoEntradaICMS(categoria, UF, UfEmpresa, NaturezaEstabelecimento, enquadramento, IdClassificacaoFiscal, entrada); },
        [&] {
            return QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ") + produto() + estados() +
                   QStringLiteral("\r Data Entrada: ") + edt_Data->text();
        },
        [&](const TRetornaRegra& r) {
            campo("id_parametro_imp_ent_ICMS").SetValue(r.at(0));
            // A null situation is written as an empty text, clearing the column, whereas a null
            // rate below is skipped and leaves the rate as it was.
            campo("CfopPara").SetValue(texto(r.value(8)));
            campo("IcmsPara").SetValue(texto(r.value(9)));
            if (!r.value(10).isNull()) campo("AliquotaIcms").SetValue(texto(r.value(10)));
            if (reducaoIcms && !r.value(11).isNull()) campo("ReducaoIcms").SetValue(texto(r.value(11)));
        });
    // IPI is searched by supplier and classification, without the states, so its missing-rule text
    // names those instead of the origin and destination.
    bloco(
        1, "IPI", [&] { return BuscaParametroImpostoEntradaIPI(categoria, IdClassificacaoFiscal, IdEntidade, entrada); },
        [&] {
            return QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ") + produto() +
                   QStringLiteral("\r Fornecedor: ") + QString::number(IdEntidade) + QStringLiteral(" - ") + L_Remetente->text() +
                   QStringLiteral("\r Data Entrada: ") + edt_Data->text() + QStringLiteral("\rClassificação Fiscal: ") +
                   QString::number(IdClassificacaoFiscal);
        },
        [&](const TRetornaRegra& r) {
            campo("id_parametro_imp_ent_IPI").SetValue(r.at(0));
            campo("IpiPara").SetValue(texto(r.value(5)));
            if (!r.value(6).isNull()) campo("AliquotaIPI").SetValue(texto(r.value(6)));
        });
    // One rule serves both taxes: a single situation goes to CofinsPara, and the two rates are
    // written separately, each only if the rule has it.
    bloco(
        2, "PISCOFINS", [&] { return BuscaParametroImpostoEntradaPISCOFINS(categoria, IdClassificacaoFiscal, enquadramento, IdEntidade, entrada); },
        [&] { return QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: ") + produto() + estados(); },
        [&](const TRetornaRegra& r) {
            campo("id_parametro_imp_ent_PISCOFINS").SetValue(r.at(0));
            campo("CofinsPara").SetValue(texto(r.value(8)));
            if (!r.value(9).isNull()) campo("AliquotaPis").SetValue(texto(r.value(9)));
            if (!r.value(10).isNull()) campo("AliquotaCofins").SetValue(texto(r.value(10)));
        });
}

// Builds the row of one freight charge. The figures come from the charge, the material and taxes
// from the category's import parameter for that description; without a parameter, from the learned
// mappings. The automatic rules, when on, have the last word on situations and rates.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::mapeiaFrete(int numero, const QString& descricao, const QString& valor) {
    auto& d = *RxMemoryData;
    auto campo = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
    d.Append();
    campo("ProdutoDe").Clear();
    // Freight rows are numbered from 0 in document order, while NF-e rows carry the document's
    // nItem.
    campo("id_item").SetValue(numero);
    campo("ProdutoDescricao").SetValue(descricao);
    const QString v = ValorXML(valor).toString();
    campo("ProdutoUnitario").SetValue(v);
    campo("ProdutoValor").SetValue(v);
    campo("ProdutoValorLiquido").SetValue(v);
    // The quantity is fixed at 1, which makes unit, gross and net value the same figure: a charge
    // of 120.00 is 1 x 120.00.
    campo("ProdutoQtde").SetValue(1);
    // The parameter is found by category and by the charge's name as the document writes it, so
    // charges named differently by two carriers need a parameter each.
    Sql consulta(Q_BuscaParametroImport_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", FSeqCategoriaEntrada.toLongLong()}, {"DESCRICAO", descricao}});
    Query& p = consulta.Open();
    const QString cfop = inf.Texto("ide/CFOP");
    const TextosImposto icms = geracao_.leIcmsCTe(inf.Filho("imp"));
    auto texto = [&p](const char* c) { return p.FieldByName(QString::fromLatin1(c)).AsString(); };
    if (!p.Eof()) {
        IdClassificacaoFiscal = p.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).AsInteger();
        campo("UnidadeMedida").SetValue(texto("UNIDADE_MEDIDA"));
        // May complete and post the row, hence the return to edit mode just below, without which
        // the next fields could not be written.
        campo("ProdutoPara").SetValue(texto("CODIGO_MATERIAL"));
        if (!d.Editing()) d.Edit();
        // Written after ProdutoPara so that the parameter's own description stands over whatever
        // the completion of the material put there.
        campo("DescricaoProdutoPara").SetValue(texto("MATERIAL_DESCRICAO_DE"));
        campo("CfopDe").SetValue(cfop);
        campo("IcmsDe").SetValue(SemMenosUm(icms.situacao));
        campo("IcmsPara").SetValue(texto("CST_ICMS"));
        campo("IpiPara").SetValue(texto("CST_IPI"));
        campo("CofinsPara").SetValue(texto("CST_PIS_COFINS"));
        // A rate the parameter leaves null keeps the 0 of the new row, so it cannot be told apart
        // from a rate set to 0.
        for (auto [para, col] : {std::pair{"AliquotaIPI", "ALIQUOTA_IPI"}, {"AliquotaPis", "ALIQUOTA_PIS"},
                                 {"AliquotaCofins", "ALIQUOTA_COFINS"}, {"AliquotaIcms", "ALIQUOTA_ICMS"}})
            if (!p.FieldByName(QString::fromLatin1(col)).IsNull()) campo(para).SetValue(p.FieldByName(QString::fromLatin1(col)).AsNumericText());
        if (!vImpostoEntradaAutomatico) {
            // Unlike the ICMS situation below, the learned CFOP is written even when there is
            // none, and the field is then left empty.
            campo("CfopPara").SetValue(aprendido(0, cfop));
            // The learned situation replaces the parameter's only when there is one.
            const QString icmsPara = aprendido(1, NormalizaChaveDePara(ChaveDePara::SituacaoIcms, icms.situacao));
            if (!icmsPara.isEmpty()) campo("IcmsPara").SetValue(icmsPara);
        } else {
            // Runs after the parameter's values, so a rule that is found replaces the situations
            // just written and a missing one leaves them in place.
            aplicaRegrasAutomaticas(false);
        }
    } else {
        // No parameter for this charge: the classification of the previous row must not be used
        // for it, and the product is left for the user to fill in.
        IdClassificacaoFiscal = 0;
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(c).Clear();
        campo("CfopDe").SetValue(cfop);
        campo("IcmsDe").SetValue(SemMenosUm(icms.situacao));
        if (!vImpostoEntradaAutomatico) {
            campo("CfopPara").SetValue(aprendido(0, cfop));
            campo("IcmsPara").SetValue(aprendido(1, NormalizaChaveDePara(ChaveDePara::SituacaoIcms, icms.situacao)));
            // A freight document carries no IPI: it enters as "053" at 0.
            campo("IpiDe").SetValue(QStringLiteral("053"));
            // The literal is already in the three-digit form of the learned IPI keys, so it needs
            // no normalising. IpiPara is left untouched when nothing was learned for it.
            if (const QString ipiPara = aprendido(2, QStringLiteral("053")); !ipiPara.isEmpty()) campo("IpiPara").SetValue(ipiPara);
            campo("CofinsDe").Clear();
            campo("CofinsPara").Clear();
            for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
                campo(c).SetValue(0);
            Figura(d, "AliquotaIcms", icms.aliquota);
            Figura(d, "AliquotaIcmsST", icms.aliquotaST);
            Figura(d, "BaseCalculoIcms", icms.base);
            Figura(d, "BaseCalculoIcmsST", icms.baseST);
            Figura(d, "ValorIcms", icms.valor);
            Figura(d, "ValorIcmsST", icms.valorST);
            for (const char* c : {"AliquotaIPI", "BaseCalculoIPI", "ValorIPI"}) campo(c).SetValue(0);
        } else {
            // The rates are not in the list of zeros that follows, since the rules may just have
            // set them; bases and values are zeroed because the rules do not give them.
            aplicaRegrasAutomaticas(false);
            for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(c).SetValue(0);
        }
    }
    // A charge has no freight, discount or expenses of its own, and unlike an NF-e item, where an
    // absent figure stays null, these are written as zero in both branches.
    for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(c).SetValue(0);
    campo("UnidadeMedida").Clear();
    d.Post();
}

// ---- Step D.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaColunasImpostoAuto() {
    auto& g = *cxGrid1DBBandedTableView1;
    if (!vImpostoEntradaAutomatico) {
        for (const char* c : kColunasImposto) g.SetSelectedColumn(g.ColumnIndex(QString::fromLatin1(c)));
        return;
    }
    // With the automatic rules on, a selection resting on a tax column moves to ProdutoDe, away
    // from figures the rules supply. A selection on any other column stays where it is.
    const int atual = g.SelectedColumn();
    for (const char* c : kColunasImposto)
        if (g.ColumnIndex(QString::fromLatin1(c)) == atual) {
            g.SetSelectedColumn(g.ColumnIndex(QStringLiteral("ProdutoDe")));
            break;
        }
}

// ---- The title's supplier.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosfornecedorChange(Field& f) {
    // Clearing the code stops here and looks nothing up, so the name already in RazaoSocial
    // remains.
    if (f.IsNull()) return;
    f.Owner()->FieldByName(QStringLiteral("RazaoSocial")).SetValue(razaoSocialFornecedorTitulo(f.AsInteger()));
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::razaoSocialFornecedorTitulo(qint64 codigo) {
    // The titles of one loading are all of the emitter: its name is read once for them.
    if (fornecedorLido_ && fornecedorLido_->first == codigo) return fornecedorLido_->second;
    Sql consulta(Q_RazaoSocialFornecedor_SQL, {{"CODIGO_FORNECEDOR", codigo}});
    Query& q = consulta.Open();
    // An unknown code ends in Abort after the message, so no name is written and nothing is
    // remembered for it.
    if (q.Eof()) {
        MessageBox(nNF + QStringLiteral(" - Fornecedor não existe!"), QStringLiteral("Títulos"), MB_OK | MB_ICONINFORMATION);
        rtl::Abort();
    }
    const std::pair<qint64, QString> lido{codigo, q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()};
    // Remembered only while titles are being loaded. A code typed by the user is not stored,
    // though one equal to the stored code is still answered from memory.
    if (carregandoTitulos_) fornecedorLido_ = lido;
    return lido.second;
}

// True just for a flag of exactly 1; a null flag converts to 0 and means no order is required.
bool categoriaExigeOrdemCompra(double categoria) {
    return Sql(Q_CategoriaExigeOrdemCompra_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}}).Value().toInt() == 1;
}

// ---- Opened by the XML import dialog.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ImportaDocumento(const velmo::telas::ImportaXmlDocumento& pedido) {
    CodigoEmpresa = pedido.codigoEmpresa;
    // This caller does not send the company's state, so it is read here; ImportaCTe receives it
    // with the request. The ICMS rules use it as the destination state.
    UfEmpresa = Sql(Q_UfEmpresa_SQL, {{"CODIGO_EMPRESA", CodigoEmpresa}}).Text();
    // An empty access key does not erase the one the screen already has.
    if (!pedido.chaveAcesso.isEmpty()) nChaveAcesso = pedido.chaveAcesso;
    nEspecie = pedido.especie;
    // Deactivated before the text is replaced, so the parsed tree is never marked as current for
    // XML it did not come from.
    XMLDocument1.Active = false;
    XMLDocument1.XML = pedido.xml.toUtf8();
    ExecutaWS(nEspecie);
    // Must follow ExecutaWS, which fills both numbers from the document. The callback is optional,
    // and without it codigo_fornecedor keeps its value.
    if (pedido.confere) codigo_fornecedor = pedido.confere(CNPJEmitente, CNPJDestinatario);
    // Assigned last: if reading or checking the document throws, the callback of this request is
    // not left behind on the screen.
    AposGravarNota = pedido.aposGravar;
}

// ---- Driven hidden by the freight entry: the screen's checks and questions still appear.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ImportaCTe(const velmo::telas::ImportaXmlCTe& pedido) {
    // Replays, without the user, the steps of a manual import: read, show, dates, category, save.
    // The order matters, as each step uses what the one before it left on the screen.
    CodigoEmpresa = pedido.codigoEmpresa;
    UfEmpresa = pedido.ufEmpresa;
    nChaveAcesso = pedido.chaveAcesso;
    nEspecie = pedido.especie;
    XMLDocument1.Active = false;
    XMLDocument1.XML = pedido.xml.toUtf8();
    ExecutaWS(nEspecie);
    // The screen is not displayed, so the loading normally done when it appears has to be called
    // here, after the document was read.
    FormShow(this);
    edt_DataEmi->SetDate(pedido.dataEmissao);
    // The entry date goes in before the category, because the automatic rules take it from this
    // field while the rows are built.
    edt_Data->SetDate(pedido.dataEntrada);
    edt_CategoriaEntrada->SetValue(double(pedido.categoriaEntrada));
    // Setting the value by code does not leave the field, so the exit handler is called directly.
    // An unknown category aborts here, and the save below is then not reached.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
    B_GravaClick(B_Grava);
}

// ---- Registration.

void RegistraNotaEntradaDeParaV2() {
    // The screen can be created in two ways: opened on its own it goes through
    // AbreDocumentoArmazenado with the V2 query of stored documents, while a request that brings
    // its document creates it directly.
    ScreenDef def{QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV2),
                  [](Form* dono) { return AbreDocumentoArmazenado<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(dono, Q_DocumentosFornecedorV2_SQL); },
                  ModalRule::Modal, {}};
    // The dialog brings its document: nothing to ask first.
    def.createForIntent = [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(dono); };
    def.Takes(&TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ImportaDocumento);
    // ImportaCTe is registered as a hidden request, unlike ImportaDocumento above, because it does
    // the whole import itself, up to the save.
    def.TakesHidden(&TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ImportaCTe);
    ScreenRegistry::Register(def);
}

}  // namespace purchase
