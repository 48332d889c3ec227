/*
 * Builds the detail screen of a payable title and handles its saving, its payment lines and its
 * closing. Its edits are bound to the list's dataset, so there is no copy of the title here: a
 * save posts the row, applies the cached update, takes over what the database derived and returns
 * to edit. Payment lines live in a dataset of their own, reread after each change to refresh the
 * amount still uncovered and the buttons that depend on it. When a goods return drives the module
 * (utiliza_devolucao 1), saving and closing take separate branches.
 */
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_GerarParcelasContasPagar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Verifica.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Screens.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;

platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {
QString textoPagar(const char* t) { return QString::fromUtf8(t); }

// The search button beside the edit of line `linha`, and the description shown after it.
SpeedButton* lupa(QGridLayout& g, QWidget* pai, int linha, const char* nome) {
    // Without focus the button is no Tab stop, and a click on it leaves the cursor in the edit it
    // belongs to.
    auto* b = new SpeedButton(pai, QString::fromLatin1(nome), QStringLiteral("..."));
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    g.addWidget(b, linha, 2);
    return b;
}
DBText* descricao(QGridLayout& g, QWidget* pai, int linha, const char* nome, DataSource* ds, const char* campo) {
    auto* t = new DBText(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    t->setMinimumWidth(230);
    g.addWidget(t, linha, 3);
    return t;
}
// Finds a caption by its place in column 0 of the grid, since the field builder is not asked for
// the labels it makes. An empty cell gives null.
QWidget* rotuloDa(QGridLayout& g, int linha) { return g.itemAtPosition(linha, 0) ? g.itemAtPosition(linha, 0)->widget() : nullptr; }
}  // namespace

// The steps depend on each other: the header and pages need the list's data source, which the list
// has set by now, and the secondary forms come last because they receive this screen as their
// parent object. The list passed in must outlive the screen, as its dataset is read through lista_
// everywhere.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(Form* owner, TF_Titulo_Pagar* lista) : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
    F_Titulo_Pagar_Detalhe = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DataSource* ds = lista->DS_TituloPagar;
    B_Novo->setToolTip(QStringLiteral("Grava e insere um novo registro"));
    B_Grava->setToolTip(QStringLiteral("Grava e fecha a tela"));
    B_Sair->setToolTip(QStringLiteral("Fechar a tela"));
    b_parcela = ToolBar1->AddButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
    b_parcela->setToolTip(QStringLiteral("Gera as parcelas do Título"));
    // The caption's bold text needs more than the bar's button width.
    b_parcela->resize(b_parcela->fontMetrics().horizontalAdvance(QStringLiteral("Gerar Parcelas")) + 16, b_parcela->height());
    ToolBar1->PlaceInOrder();
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(8, 8, 8, 8);
    montaCabecalho(*v, ds);
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    montaPaginas(ds);
    Q_Baixa = velmo::CriaConsulta(this, "Q_Baixa", Q_Baixa_SQL);
    // Keeps the statement with its filter marker still in it. ValorBaixadoSemModalidade puts a
    // filter in a copy of this text, so one replacement does not spoil the next.
    sql_baixa = Q_Baixa->SqlText();
    Q_ValorAtualizado = velmo::CriaConsulta(this, "Q_ValorAtualizado", Q_ValorAtualizado_SQL);
    Q_Conversao = velmo::CriaConsulta(this, "Q_Conversao", Q_Conversao_SQL);
    montaHistoricos();
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    ligaCabecalho();
    FirstTabField = DBEdit_Numero;
    resize(1280, 800);
    nao_gravou = false;
    atalhoNovo_ = Novo1->shortcut();
    // The return values of these two are not kept: the rest of the code reaches the forms through
    // their global variables. This one has no owner, so the destructor has to free it.
    Form::Create<TF_Titulo_Pagar_Detalhe_Custo>(nullptr, this);
    Form::Create<TF_Titulo_Pagar_Detalhe_Modalidade>(this, this);
    F_GerarParcelasContasPagar = Form::Create<TF_GerarParcelasContasPagar>(nullptr, this);
    b_parcela->OnClick = [this](QObject* s) { b_parcelaClick(s); };
    // The dialogs of the occurrences and attachments, when this build has them.
    for (auto [nome, variavel] : {std::pair{"TF_Titulo_Pagar_Detalhe_Ocorrencia", &F_Titulo_Pagar_Detalhe_Ocorrencia},
                                  std::pair{"TF_Titulo_Pagar_Detalhe_Anexos", &F_Titulo_Pagar_Detalhe_Anexos}})
        if (ScreenRegistry::Registered(QString::fromLatin1(nome))) *variavel = ScreenRegistry::Create(QString::fromLatin1(nome), nullptr);
}

// Frees the secondary forms by hand, because several were created without an owner. Each global is
// cleared after the Free so that no later test finds a pointer to a destroyed form; the test
// before it covers dialogs that were not registered and so were not created.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->Free();
    F_Titulo_Pagar_Detalhe_Custo.Clear();
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->Free();
    F_Titulo_Pagar_Detalhe_Modalidade.Clear();
    for (GlobalForm<Form>* f : {&F_GerarParcelasContasPagar, &F_Titulo_Pagar_Detalhe_Ocorrencia, &F_Titulo_Pagar_Detalhe_Anexos}) {
        if (*f) (*f)->Free();
        f->Clear();
    }
}

void TF_Titulo_Pagar_Detalhe::montaCabecalho(QVBoxLayout& v, DataSource* ds) {
    auto* cab = new Panel(Panel_Client, QStringLiteral("Panel_Cabecalho"));
    v.addWidget(cab);
    auto* h = new QHBoxLayout(cab);
    h->setContentsMargins(0, 0, 0, 0);
    auto* g1 = new QGridLayout;
    auto* g2 = new QGridLayout;
    velmo::MontaCamposDetalhe(*g1, cab, ds,
                              {{"Empresa", "DBEdit_Empresa", "CODIGO_EMPRESA", &DBEdit_Empresa},
                               {"Local Cobrança", "DBEdit_EmpresaLocal", "CODIGO_EMPRESA_LOCAL", &DBEdit_EmpresaLocal},
                               {"Espécie", "DBEdit_Especie", "CODIGO_ESPECIE", &DBEdit_Especie},
                               {"Número", "DBEdit_Numero", "NUMERO_TITULO", &DBEdit_Numero},
                               {"Contrato", "DBEdit_Contrato", "ID_CONTRATO", &DBEdit_Contrato}});
    // The return value is the first free row. Four fields fill rows 0 to 3, so the sales order
    // label lands in row 4, below the amount.
    const int r2 = velmo::MontaCamposDetalhe(*g2, cab, ds,
                                             {{"Fornecedor", "DBEdit_Fornecedor", "CODIGO_FORNECEDOR", &DBEdit_Fornecedor},
                                              {"Razão Social", "DBEdit_Razao", "RAZAO_SOCIAL_FORNECEDOR", &DBEdit_Razao},
                                              {"Moeda", "DBEdit_Moeda", "CODIGO_INDICE", &DBEdit_Moeda},
                                              {"Valor", "DBEdit_Valor", "VALOR", &DBEdit_Valor}});
    lblOrdemVenda = new Label(cab, QStringLiteral("lblOrdemVenda"));
    g2->addWidget(lblOrdemVenda, r2, 1);
    // The row numbers given to lupa and descricao follow the order of the field lists above:
    // company 0, collecting company 1, species 2, contract 4. Inserting or moving a field there
    // shifts the rows, and the numbers here have to move with it or a button ends up beside the
    // wrong edit.
    b_Empresa = lupa(*g1, cab, 0, "b_Empresa");
    DBText_RazaoEmpresa = descricao(*g1, cab, 0, "DBText_RazaoEmpresa", ds, "RAZAO_SOCIAL_EMPRESA");
    B_Local = lupa(*g1, cab, 1, "B_Local");
    DBText_RazaoLocal = descricao(*g1, cab, 1, "DBText_RazaoLocal", ds, "RAZAO_SOCIAL_LOCAL");
    B_Especie = lupa(*g1, cab, 2, "B_Especie");
    DBText_DescricaoEspecie = descricao(*g1, cab, 2, "DBText_DescricaoEspecie", ds, "DESCRICAO_ESPECIE_TITULO");
    B_Contrato = lupa(*g1, cab, 4, "B_Contrato");
    lbContrato = rotuloDa(*g1, 4);
    g1->setColumnStretch(3, 1);
    b_Fornecedor = lupa(*g2, cab, 0, "b_Fornecedor");
    b_indice = lupa(*g2, cab, 2, "b_indice");
    DBText_DescricaoIndice = descricao(*g2, cab, 2, "DBText_DescricaoIndice", ds, "DESCRICAO_INDICE");
    // Codes are short: the room goes to what they name.
    for (DBEdit* e : {DBEdit_Empresa, DBEdit_EmpresaLocal, DBEdit_Especie, DBEdit_Contrato, DBEdit_Fornecedor, DBEdit_Moeda})
        e->setMaximumWidth(90);
    DBEdit_Razao->SetReadOnly(true);
    DBEdit_Razao->setFocusPolicy(Qt::NoFocus);
    h->addLayout(g1, 2);
    h->addLayout(g2, 3);
    RG_Origem = new RadioGroup(cab, QStringLiteral("RG_Origem"), QStringLiteral("Origem"));
    // The group shows where the title came from; the user cannot change it by clicking.
    RG_Origem->ReadOnly = true;
    QStringList origens = {QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                           QStringLiteral("Outras Despesas"), QStringLiteral("Previsões")};
    // The optional entry goes in before the last two, so positions depend on the configuration:
    // "Conversão" is item 5 without it and item 6 with it. Code that picks an item by index must
    // allow for that shift.
    if (velmo::RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1) origens << QStringLiteral("Acadêmico");
    origens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
    RG_Origem->SetItems(origens);
    h->addWidget(RG_Origem);
}

void TF_Titulo_Pagar_Detalhe::montaPaginas(DataSource* ds) {
    // Documento: dates, amounts, bank and observations in two columns.
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
    {
        auto* v = new QVBoxLayout(TabSheet1);
        auto* h = new QHBoxLayout;
        auto* g1 = new QGridLayout;
        auto* g2 = new QGridLayout;
        velmo::MontaCamposDetalhe(*g1, TabSheet1, ds,
                                  {{"Emissão", "DBEdit_Emissao", "DATA_EMISSAO", &DBEdit_Emissao},
                                   {"Vencimento Original", "DBEdit_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", &DBEdit_VencimentoOriginal},
                                   {"Vencimento", "DBEdit_Vencimento", "DATA_VENCIMENTO", &DBEdit_Vencimento},
                                   {"Desconto", "DBEdit_Desconto", "DESCONTO", &DBEdit_Desconto},
                                   {"Tipo Desconto", "DBEdit_TipoDesconto", "TIPO_DESCONTO", &DBEdit_TipoDesconto},
                                   {"Data Limite Desconto", "DBEdit_DataDesconto", "DATA_DESCONTO", &DBEdit_DataDesconto},
                                   {"Desconto Diário", "DBEdit_DescontoDiario", "DESCONTO_DIARIO", &DBEdit_DescontoDiario},
                                   {"Abatimento", "DBEdit_Abatimento", "ABATIMENTO", &DBEdit_Abatimento},
                                   {"Valor Líquido", "DBEdit_ValorLiquido", "VALOR_LIQUIDO", &DBEdit_ValorLiquido}});
        // The end row is kept to find the last field again: ten fields fill rows 0 to 9, the
        // result is 10, and "Documento" is at 10 - 1 = 9. A field added after "Documento" would
        // take over its button and label. The bank's row, 7, is written out below and must follow
        // the order as well.
        const int fimDocumento = velmo::MontaCamposDetalhe(*g2, TabSheet1, ds,
                                  {{"% Multa", "DBEdit_PercMulta", "JUROS_MULTA", &DBEdit_PercMulta},
                                   {"Multa", "DBEdit_Multa", "MULTA", &DBEdit_Multa},
                                   {"% Juros", "DBEdit_PercJuros", "JUROS_MORA", &DBEdit_PercJuros},
                                   {"Mora Diária", "DBEdit_MoraDiaria", "MORA_DIARIA", &DBEdit_MoraDiaria},
                                   {"Juros", "DBEdit_Juros", "VALOR_JUROS", &DBEdit_Juros},
                                   {"Despesas", "DBEdit_Despesas", "DESPESAS", &DBEdit_Despesas},
                                   {"Taxa Boleto", "DBEdit_TaxaBoleto", "TAXA_BOLETO", &DBEdit_TaxaBoleto},
                                   {"Banco", "DBEdit_Banco", "CODIGO_BANCO", &DBEdit_Banco},
                                   {"Nº Título Banco", "DBEdit_NumeroBanco", "NUMERO_TITULO_BANCO", &DBEdit_NumeroBanco},
                                   {"Documento", "DBEdit_Documento", "DOCUMENTO", &DBEdit_Documento}});
        lbEmissao = qobject_cast<QLabel*>(g1->itemAtPosition(0, 0) ? g1->itemAtPosition(0, 0)->widget() : nullptr);
        b_Banco = lupa(*g2, TabSheet1, 7, "b_Banco");
        DBText_NomeBanco = descricao(*g2, TabSheet1, 7, "DBText_NomeBanco", ds, "NOME_BANCO");
        b_Matricula = lupa(*g2, TabSheet1, fimDocumento - 1, "b_Matricula");
        lbDocumento = rotuloDa(*g2, fimDocumento - 1);
        g2->setColumnStretch(3, 1);
        // Both amounts are shown and not typed: besides being read-only they take no focus and
        // carry the button-face colour, so Tab passes over them.
        for (DBEdit* e : {DBEdit_Abatimento, DBEdit_ValorLiquido}) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            SetColor(e, clBtnFace());
        }
        h->addLayout(g1, 1);
        h->addLayout(g2, 1);
        v->addLayout(h);
        auto* g3 = new QGridLayout;
        const int r3 = velmo::MontaCamposDetalhe(*g3, TabSheet1, ds,
                                                 {{"Observação", "DBEdit_Observacao", "OBSERVACAO", &DBEdit_Observacao},
                                                  {"Observação PagFor", "DBEdit_ObservacaoPagfor", "OBSERVACAO_PAGFOR", &DBEdit_ObservacaoPagfor}});
        lbCotacaoDia = new Label(TabSheet1, QStringLiteral("lbCotacaoDia"), QStringLiteral("Cotação Dia"));
        DBText_CotacaoDia = new DBText(TabSheet1, QStringLiteral("DBText_CotacaoDia"), ds, QStringLiteral("COTACAO_DIA"));
        g3->addWidget(lbCotacaoDia, r3, 0);
        g3->addWidget(DBText_CotacaoDia, r3, 1);
        g3->setColumnStretch(1, 1);
        v->addLayout(g3);
        pnlFechamentoCambio = new Panel(TabSheet1, QStringLiteral("pnlFechamentoCambio"));
        {
            auto* gf = new QGridLayout(pnlFechamentoCambio);
            gf->setContentsMargins(0, 0, 0, 0);
            gf->addWidget(new Label(pnlFechamentoCambio, QString(), QStringLiteral("Fechamento Câmbio")), 0, 0);
            DBEdit_DataFechamentoCambio = new DBDateEdit(pnlFechamentoCambio, QStringLiteral("DBEdit_DataFechamentoCambio"), ds,
                                                         QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
            DBEdit_ValorFechamentoCambio = new DBEdit(pnlFechamentoCambio, QStringLiteral("DBEdit_ValorFechamentoCambio"), ds,
                                                      QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
            gf->addWidget(DBEdit_DataFechamentoCambio, 0, 1);
            gf->addWidget(DBEdit_ValorFechamentoCambio, 0, 2);
            gf->setColumnStretch(3, 1);
        }
        v->addWidget(pnlFechamentoCambio);
        // Shown for a title settled by offset against receivables.
        pnlOrdemVenda = new Panel(TabSheet1, QStringLiteral("pnlOrdemVenda"));
        {
            auto* ho = new QHBoxLayout(pnlOrdemVenda);
            ho->setContentsMargins(0, 0, 0, 0);
            ho->addWidget(new Label(pnlOrdemVenda, QString(), QStringLiteral("Ordem de Venda")));
            edtOrdemExp = new DBEdit(pnlOrdemVenda, QStringLiteral("edtOrdemExp"), ds, QStringLiteral("ID_ORDEM_VENDA"));
            ho->addWidget(edtOrdemExp);
            btnOrdemVenda = new SpeedButton(pnlOrdemVenda, QStringLiteral("btnOrdemVenda"), QStringLiteral("..."));
            btnOrdemVenda->setFixedWidth(24);
            ho->addWidget(btnOrdemVenda);
            ho->addStretch(1);
        }
        // Starts hidden, since it concerns just the titles settled by offset.
        pnlOrdemVenda->setVisible(false);
        v->addWidget(pnlOrdemVenda);
        v->addStretch(1);
    }
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Distribuição Financeira"));
    {
        auto* g = new QGridLayout(TabSheet2);
        // Both builders share one grid layout: the allocation table takes its top row and the cost
        // lines start in row 1 below it.
        montaTabelaRateio(*g, 0);
        montaCusto(*g, 1);
    }
    tbFavorecido = PageControl1->AddPage(QStringLiteral("tbFavorecido"), QStringLiteral("Favorecido"));
    {
        auto* v = new QVBoxLayout(tbFavorecido);
        auto* g = new QGridLayout;
        const int r = velmo::MontaCamposDetalhe(*g, tbFavorecido, ds,
                                                {{"Favorecido", "DBEdit_Favorecido", "CODIGO_FAVORECIDO", &DBEdit_Favorecido},
                                                 {"Razão Social", "DBEdit_RazaoFavorecido", "RAZAO_FAVORECIDO", &DBEdit_RazaoFavorecido}});
        // The favoured party's account as the title's list composes it; the payment lines keep
        // their own favoured name and document.
        lbDocumentoFavorecido = new Label(tbFavorecido, QStringLiteral("lbDocumentoFavorecido"), QStringLiteral("CNPJ"));
        DBEdit_CgcFavorecido = new DBEdit(tbFavorecido, QStringLiteral("DBEdit_CgcFavorecido"), ds, QStringLiteral("CGC_FAVORECIDO"));
        g->addWidget(lbDocumentoFavorecido, r, 0);
        g->addWidget(DBEdit_CgcFavorecido, r, 1);
        // Starts at r + 1 because row r was filled by hand with the document line. Two fields came
        // first, so r is 2, the document is in row 2 and the bank, branch and account take rows 3
        // to 5.
        velmo::MontaCamposDetalhe(*g, tbFavorecido, ds,
                                  {{"Banco", "DBEdit_BancoFav", "BANCO_FAV", &DBEdit_BancoFav},
                                   {"Agência", "DBEdit_AgenciaFav", "CODIGO_AGENCIA_FAV", &DBEdit_AgenciaFav},
                                   {"Conta", "DBEdit_ContaFav", "CONTA_CORRENTE_FAV", &DBEdit_ContaFav}},
                                  r + 1);
        // The favoured party's code stays open for typing; what describes that party is for
        // display and cannot be edited.
        for (DBEdit* e : {DBEdit_RazaoFavorecido, DBEdit_CgcFavorecido, DBEdit_BancoFav, DBEdit_AgenciaFav, DBEdit_ContaFav}) e->SetReadOnly(true);
        btnFavorecido = lupa(*g, tbFavorecido, 0, "btnFavorecido");
        g->setColumnStretch(1, 1);
        v->addLayout(g);
        v->addStretch(1);
    }
    TabSheet4 = PageControl1->AddPage(QStringLiteral("TabSheet4"), QStringLiteral("Modalidade Pagamento"));
    montaModalidades(*new QVBoxLayout(TabSheet4), ds);
    // From here on just the pages and their captions are made, in the order the tabs appear.
    TabSheet3 = PageControl1->AddPage(QStringLiteral("TabSheet3"), QStringLiteral("Histórico Pagamento"));
    TabSheet5 = PageControl1->AddPage(QStringLiteral("TabSheet5"), QStringLiteral("Ocorrências"));
    tabAnexos = PageControl1->AddPage(QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
    TabSheet6 = PageControl1->AddPage(QStringLiteral("TabSheet6"), QStringLiteral("Nota Entrada"));
    TabSheet7 = PageControl1->AddPage(QStringLiteral("TabSheet7"), QStringLiteral("Histórico Cancelamento PagFor"));
    tbs_Conversao = PageControl1->AddPage(QStringLiteral("tbs_Conversao"), QStringLiteral("Conversão"));
    tabTitulosAdiantamento = PageControl1->AddPage(QStringLiteral("tabTitulosAdiantamento"), QStringLiteral("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa =
        PageControl1->AddPage(QStringLiteral("tbHistoricoCancelamentoBaixa"), QStringLiteral("Hist. Cancelamento Baixa"));
    tbsHistoricoAprovacao = PageControl1->AddPage(QStringLiteral("tbsHistoricoAprovacao"), QStringLiteral("Histórico Aprovação"));
}

// Sets up the payment lines: their dataset with its update statements and handlers, the query for
// their totals, the grid and its three buttons. The handlers are attached before anything opens
// the dataset, so the first opening already computes the uncovered amount and sets the buttons.
void TF_Titulo_Pagar_Detalhe::montaModalidades(QVBoxLayout& v, DataSource* ds) {
    Q_Titulo_Modalidade = velmo::CriaConsulta(this, "Q_Titulo_Modalidade", Q_Titulo_Modalidade_SQL);
    velmo::LigaAtualizacao(*Q_Titulo_Modalidade, Upd_Titulo_Modalidade, Upd_Titulo_Modalidade_Insert_SQL,
                           Upd_Titulo_Modalidade_Modify_SQL, Upd_Titulo_Modalidade_Delete_SQL);
    Q_Titulo_Modalidade->AfterInsert = [this](DataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade->BeforePost = [this](DataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };
    Q_Titulo_Modalidade->AfterOpen = [this](DataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
    Q_Total_Modalidade = velmo::CriaConsulta(this, "Q_Total_Modalidade", Q_Total_Modalidade_SQL);
    DS_Titulo_Modalidade = new DataSource(this, QStringLiteral("DS_Titulo_Modalidade"), Q_Titulo_Modalidade);
    DS_Total_Modalidade = new DataSource(this, QStringLiteral("DS_Total_Modalidade"), Q_Total_Modalidade);
    {
        auto* g = new QGridLayout;
        velmo::MontaCamposDetalhe(*g, TabSheet4, ds, {{"Valor Carteira", "DBEdit_ValorCarteira", "VALOR_CARTEIRA", &DBEdit_ValorCarteira}});
        // The amount is worked out in Q_Titulo_ModalidadeAfterOpen, so it is not open to typing.
        DBEdit_ValorCarteira->SetReadOnly(true);
        DBEdit_ValorCarteira->setFocusPolicy(Qt::NoFocus);
        SetColor(DBEdit_ValorCarteira, clBtnFace());
        g->setColumnStretch(2, 1);
        v.addLayout(g);
    }
    auto* quadro = new GroupBox(TabSheet4, QStringLiteral("GroupBox_Modalidade"), QStringLiteral("Modalidades de Pagamento"));
    auto* qv = new QVBoxLayout(quadro);
    auto* botoes = new QHBoxLayout;
    SpeedButton1 = new SpeedButton(quadro, QStringLiteral("SpeedButton1"), QStringLiteral("&Adicionar"));
    SpeedButton2 = new SpeedButton(quadro, QStringLiteral("SpeedButton2"), QStringLiteral("Alte&rar"));
    SpeedButton3 = new SpeedButton(quadro, QStringLiteral("SpeedButton3"), QStringLiteral("Excl&ui"));
    for (SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) botoes->addWidget(b);
    botoes->addStretch(1);
    qv->addLayout(botoes);
    DBGrid_Modalidade = new DBGrid(quadro, QStringLiteral("DBGrid_Modalidade"), DS_Titulo_Modalidade);
    // Lines are changed through the buttons and the dialog, not in the grid cells.
    DBGrid_Modalidade->ReadOnly = true;
    // Wide enough for the longest bank names and forms of payment the banks' lists hold.
    AddColumns(DBGrid_Modalidade, {{.Caption = "Banco", .FieldName = "BANCO_MODALIDADE", .Width = 290},
                                   {.Caption = "Forma de Lançamento", .FieldName = "DESCRICAO_MODALIDADE", .Width = 360},
                                   {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    qv->addWidget(DBGrid_Modalidade);
    v.addWidget(quadro);
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    DBGrid_Modalidade->OnDblClick = [this](QObject*) { SpeedButton2->Click(); };
}

// Locks or unlocks the screen as a whole. Edits become read-only, so their text can still be
// selected and copied, while buttons are disabled.
void TF_Titulo_Pagar_Detalhe::AtivaControles(bool ativa) {
    for (DBEdit* e : {DBEdit_Numero, DBEdit_Especie, DBEdit_Fornecedor, DBEdit_Emissao, DBEdit_Vencimento, DBEdit_Valor,
                      DBEdit_Desconto, DBEdit_DataDesconto, DBEdit_Observacao})
        e->SetReadOnly(!ativa);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Grava, SpeedButton1, SpeedButton2, SpeedButton3, b_adiciona, b_modifica, b_exclui})
        w->setEnabled(ativa);
    // The loop above has just set the add button outright, so the note that ligaAdiciona had
    // switched it off no longer holds. Clearing it before the recalculation matters when locking:
    // were it still true, a title with an uncovered amount would get the button back although the
    // screen is locked.
    desligouAdiciona_ = false;
    if (Q_Titulo_Modalidade->Active()) habilitaAdicionaModalidade();
}

// What the lines still have to cover: the title's updated value (p), which already nets every
// settlement, less what its lines launched, were not rejected and are not settled yet (r).
TF_Titulo_Pagar_Detalhe::Carteira TF_Titulo_Pagar_Detalhe::carteira() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    Carteira c;
    const platform::db::Field& atualizado = t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"));
    // A null updated value means the title has not been valued by the list query, as after an
    // insert; its face value stands in.
    c.p = atualizado.IsNull() ? t.FieldByName(QStringLiteral("VALOR")).AsDecimal() : atualizado.AsDecimal();
    c.vazia = !Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty();
    // The total is read afresh at each call, since lines may have been saved or removed since the
    // last one. The query has to be closed before the new key takes effect.
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Modalidade->Open();
    // Example: a title of 1300 with 300 settled has p = 1000. Lines launched for 700, of which 300
    // are the settled ones, leave 700 - 300 = 400 still to be paid, so r = 1000 - 400 = 600.
    // Without the subtraction the settled 300 would count twice.
    c.r = c.p - (Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal() -
                 Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsDecimal());
    return c;
}

// Does nothing while no title is open or the list is empty, because there would be no row to read
// amounts from.
void TF_Titulo_Pagar_Detalhe::habilitaAdicionaModalidade() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!t.Active() || t.IsEmpty()) return;
    ligaAdiciona(carteira());
}

// Switches the add button off once the lines cover the title or the purchase note is closed. It
// records having done so and later switches back on just what it switched off itself; a button
// disabled for another reason, such as a locked screen, stays disabled.
void TF_Titulo_Pagar_Detalhe::ligaAdiciona(const Carteira& c) {
    if (c.r <= rtl::Decimal() || v_nota_entrada_fechado) {
        if (SpeedButton1->isEnabled()) {
            SpeedButton1->setEnabled(false);
            desligouAdiciona_ = true;
        }
    } else if (desligouAdiciona_) {
        SpeedButton1->setEnabled(true);
        desligouAdiciona_ = false;
    }
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(DataSet& d) {
    for (const char* n : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The lines can be opened while no title is current; the formats are set by then and there is
    // nothing to compute.
    if (!t.Active() || t.IsEmpty()) return;
    const Carteira c = carteira();
    ligaAdiciona(c);
    const bool vazia = c.vazia;
    // A settled title keeps what it holds.
    if (t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && (vazia || c.p > rtl::Decimal())) {
        // Without lines the whole updated value is uncovered, otherwise the remainder, with zero
        // as the floor. For p = 1000, open lines of 400 give 600, and open lines of 1200 give 0
        // instead of -200.
        const rtl::Decimal valor = std::max(vazia ? c.p : c.r, rtl::Decimal());
        platform::db::Field& campo = t.FieldByName(QStringLiteral("VALOR_CARTEIRA"));
        // SetShownValue fills the row without putting the title in edit, so merely opening the
        // lines does not make it look changed. It counts rows from zero and RecNo from one, hence
        // the - 1. An equal amount is not written again.
        if (campo.IsNull() || campo.AsDecimal() != valor) t.SetShownValue(t.RecNo() - 1, campo.Index(), valor.toString());
    }
    // Once a title has payment lines its favoured party can no longer be exchanged here, as the
    // lines keep their own. The flag works as for the add button: controls that were already off
    // are not claimed, and they come back after the last line is gone just when this method
    // disabled them.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Favorecido, btnFavorecido}) {
        if (!vazia && w->isEnabled()) {
            w->setEnabled(false);
            desligouFavorecido_ = true;
        }
    }
    if (vazia && desligouFavorecido_) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Favorecido, btnFavorecido}) w->setEnabled(true);
        desligouFavorecido_ = false;
    }
}

// Reopens the lines and their total for the title the list stands on. Opening the lines fires
// Q_Titulo_ModalidadeAfterOpen, which sets the total's parameter itself through carteira, so it
// does not matter that the total comes second in the loop.
void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
    const QVariant titulo = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    for (platform::db::Query* q : {Q_Titulo_Modalidade, Q_Total_Modalidade}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(titulo);
        q->Open();
    }
}

// Stores the title in the middle of the work and leaves it in edit. The exit handlers run first so
// that values they derive are saved too. Post and ApplyUpdates share one transaction; if either
// raises, the lines after it are skipped.
void TF_Titulo_Pagar_Detalhe::gravaTitulo() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    ExecutaOnExit();
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&t] {
        if (t.Editing()) t.Post();
        t.ApplyUpdates();
    });
    // Called after the transaction has ended, so a failed write does not drop the cached change.
    // It also has to precede releGravado, which then works on a row with nothing pending.
    t.CommitUpdates();
    releGravado(t);
    t.Edit();
}

// The values the database derives for a stored title (its state text, approval, due date)
// become the row's own, so going back to edit after a save finds nothing changed.
void TF_Titulo_Pagar_Detalhe::releGravado(platform::db::Query& titulo) {
    // A row being edited is left alone, since overwriting it would lose what the user has typed.
    if (!titulo.Active() || titulo.IsEmpty() || titulo.Editing()) return;
    platform::db::Sql gravado(Q_TituloGravado_SQL, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                                     titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    platform::db::Query& r = gravado.Open();
    if (r.IsEmpty()) return;
    // The shown values are addressed by a zero-based row, while RecNo starts at one. Columns are
    // matched by name, and one the title's dataset does not have is passed over.
    const int registro = titulo.RecNo() - 1;
    for (int i = 0; i < r.FieldCount(); ++i)
        if (platform::db::Field* f = titulo.FindField(r.Fields(i).FieldName())) titulo.SetShownValue(registro, f->Index(), r.Fields(i).Value());
}

// A payment line refers to its title by key, so a title still being inserted has to be stored
// before a line can be. For a title that already exists nothing is saved here and false is
// returned; its open changes wait for the normal save.
bool TF_Titulo_Pagar_Detalhe::gravaTituloNovo() {
    if (lista_->Q_TituloPagar->State() != platform::db::DataSetState::Insert) return false;
    gravaTitulo();
    return true;
}

// Runs an action on the lines and reads them again whether it succeeds or fails, so the grid and
// amounts match the database. On failure an error from the second reading is swallowed: the final
// throw passes on the action's own error, which is the one that explains what happened.
void TF_Titulo_Pagar_Detalhe::comReleitura(const std::function<void()>& acao) {
    try {
        acao();
    } catch (...) {
        try {
            AbreModalidades();
        } catch (...) {
        }
        throw;
    }
    AbreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(QObject*) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    comReleitura([this, tela] {
        // The return below leaves just the lambda, so comReleitura still rereads the lines
        // afterwards. After a first save the lines are reopened before the dialog starts, because
        // the query was last opened without this title's stored key.
        if (lista_->utiliza_devolucao != 1) {
            if (gravaTituloNovo()) AbreModalidades();
            tela->NovoRegistro(Q_Titulo_Modalidade);
            return;
        }
        // For a goods return the title is saved each time, new or not. The lines are reopened
        // before Insert and not after it, since closing the dataset would discard the new line.
        gravaTitulo();
        AbreModalidades();
        Q_Titulo_Modalidade->Insert();
        tela->ShowModal();
    });
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(QObject*) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    // Leaves when there is no line to change; without this the dialog would open with no current
    // row.
    if (!Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty()) return;
    comReleitura([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            gravaTituloNovo();
            tela->AlteraRegistro(Q_Titulo_Modalidade);
            return;
        }
        // The lines are not reopened between the save and Edit, unlike when adding, so the line
        // the user picked is still the current one.
        gravaTitulo();
        Q_Titulo_Modalidade->Edit();
        tela->ShowModal();
    });
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(QObject*) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    if (!Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty()) return;
    comReleitura([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            gravaTituloNovo();
            tela->ExcluiRegistro(Q_Titulo_Modalidade);
            return;
        }
        gravaTitulo();
        platform::db::Query& m = *Q_Titulo_Modalidade;
        // The goods-return branch deletes without the dialog: the removal is cached and applied in
        // one transaction, and the cache is cleared after it has gone through. The other branch
        // leaves the deletion to the dialog's ExcluiRegistro.
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&m] {
            m.Delete();
            m.ApplyUpdates();
        });
        m.CommitUpdates();
    });
}

// Gives a new line its key, its title and starting values, and proposes as its amount what the
// title still has uncovered. It relies on the title being the list's current row.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(DataSet& d) {
    const auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The key is drawn from the sequence on insertion, so a line given up leaves a gap in the
    // numbering.
    f("ID_TITULO_PAGAR_MODALIDADE").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_pagar_modalidade")));
    f("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // Code and description are set as a pair, since the grid shows the description and the row
    // stores the code.
    f("MODALIDADE_PAGAMENTO").SetValue(QStringLiteral("01"));
    f("DESCRICAO_MODALIDADE").SetValue(QStringLiteral("Crédito Conta Corrente"));
    for (const char* n : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"}) f(n).SetValue(0);
    f("CODIGO_INDICE").SetValue(1);
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Modalidade->Open();
    const rtl::Decimal lancado = Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
    const rtl::Decimal baixado = Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsDecimal();
    // A title saved from this detail has not been read again: its updated value is its value.
    const platform::db::Field& atualizado = t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"));
    const rtl::Decimal valor = atualizado.IsNull() ? t.FieldByName(QStringLiteral("VALOR")).AsDecimal() : atualizado.AsDecimal();
    // Same reckoning as in carteira, so that one line can settle the rest: a value of 1000 with
    // 700 launched and 300 of that settled proposes 1000 - (700 - 300) = 600.
    f("VALOR").SetAsDecimal(valor - (lancado - baixado));
    const QString tipoConta = platform::db::Sql(textoPagar(Q_TipoContaFornecedor_SQL))
                                  .Bind("codigo_fornecedor", t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value())
                                  .Value()
                                  .toString();
    // "2" is kept; another answer, including no supplier row or a null type, becomes "1".
    f("TIPO_CONTA").SetValue(tipoConta == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

// The per-bank posting checks belong to the title's rules; the slip-field grid reaches the row
// before it is posted, and no line carries a slip code or PIX key its bank would refuse.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(DataSet& linha) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    // Lines may be posted with or without the dialog. Just when the dialog edits this very dataset
    // can it point to the offending column or run its own check of the payment data; otherwise the
    // plain check is used.
    const bool naTela = tela && tela->MainTable == &linha;
    // An empty message means the check passed. Nothing returns after the message is raised, so
    // stopping the post rests on Recusa itself, and the order of the calls below decides which
    // problem the user hears of first.
    const auto recusa = [&](const modalidade::RecusaPagamento& r) {
        if (r.mensagem.isEmpty()) return;
        if (naTela) tela->RecusaNaColuna(r);
        platform::ui::Recusa(r.mensagem, r.aviso ? platform::ui::MsgDlgType::mtWarning : platform::ui::MsgDlgType::mtError);
    };
    recusa(modalidade::VerificaBancoPagamento(linha));
    if (tela) tela->SetaValorCampoBoleto(true);
    if (naTela) tela->ConfereDadosPagamento();
    else recusa(modalidade::ConfereDadosPagamento(linha));
    recusa(valorAcimaDoTitulo(linha));
    // Without the dialog there is no payment layout to pass, and the bank's rules get an empty
    // string.
    recusa(modalidade::VerificaRegrasBanco(linha, *lista_->Q_TituloPagar, tela ? tela->leiaute_pagfor : QString()));
}

// The title's lines together never pay more than the title: the launched amount (rejected
// lines left out, settled ones counted apart), this line's old amount replaced by its new one.
modalidade::RecusaPagamento TF_Titulo_Pagar_Detalhe::valorAcimaDoTitulo(DataSet& linha) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // Read again because the total comes from the database: it holds the saved lines, not the one
    // about to be posted.
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Modalidade->Open();
    const platform::db::Field& valor = linha.FieldByName(QStringLiteral("VALOR"));
    // Example with a title of 1000 and saved lines of 600 and 300: changing the 300 to 450 gives
    // 900 + 450 - 300 = 1050 and is refused, while changing it to 400 gives exactly 1000 and
    // passes. A new line has no old amount in the total, so nothing is taken off.
    rtl::Decimal total = Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal() -
                         Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsDecimal() + valor.AsDecimal();
    if (linha.State() == platform::db::DataSetState::Edit) total = total - valor.OldAsDecimal();
    // The title's liquid value; a title saved from this detail and not read again has its value.
    rtl::Decimal liquido = t.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    // The last of the names that is filled wins: VALOR_LIQUIDO before VALOR_ATUALIZADO, and VALOR
    // when both are null.
    for (const char* n : {"VALOR_ATUALIZADO", "VALOR_LIQUIDO"})
        if (const platform::db::Field* f = t.FindField(QString::fromLatin1(n)); f && !f->IsNull()) liquido = f->AsDecimal();
    // Both sides are rounded to cents before comparing, so a fraction below a cent, such as
    // 1000.004 against 1000.00, does not refuse the line.
    if (total.roundHalfEven(2) > liquido.roundHalfEven(2))
        return {QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), QStringLiteral("VALOR"), true};
    return {};
}

namespace {

// True while the row can take values, for a new title as well as a changed one. Callers test it
// before UpdateRecord, Post or Cancel.
bool emEdicao(const platform::db::DataSet& t) {
    return t.State() == platform::db::DataSetState::Insert || t.State() == platform::db::DataSetState::Edit;
}

// Reads an amount as zero when the column is missing, null or negative. The net value calculation
// can then add and subtract without testing, and a negative discount cannot raise the amount.
rtl::Decimal positivo(platform::db::DataSet& t, const char* campo) {
    platform::db::Field* f = t.FindField(QString::fromLatin1(campo));
    if (!f || f->IsNull()) return {};
    const rtl::Decimal v = f->AsDecimal();
    return v > 0 ? v : rtl::Decimal{};
}

// Gives an invalid date when the column is missing or null; callers test for that before
// comparing.
QDate dataDe(platform::db::DataSet& t, const char* campo) {
    platform::db::Field* f = t.FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsDate() : QDate();
}

}  // namespace

// What any edit holds, focused or not, reaches the record before a check reads it: a check
// that saw the stored value would pass a text the save then writes.
void TF_Titulo_Pagar_Detalhe::confirmaDigitado() {
    // The exit handlers go first because they may still change fields; UpdateRecord then moves the
    // text of the bound edits into the record.
    ExecutaOnExit();
    if (platform::db::Query& t = *lista_->Q_TituloPagar; emEdicao(t)) t.UpdateRecord();
}

// Saves the title and ends in edit, so the screen can go on or close. When the post is refused the
// row is still in edit, but when ApplyUpdates fails the post has already ended it; the handler
// therefore returns to edit if needed, ignores an error in doing so, and passes on the first one.
void TF_Titulo_Pagar_Detalhe::Gravar(platform::db::Query& titulo) {
    try {
        if (emEdicao(titulo)) titulo.Post();
        titulo.ApplyUpdates();
        titulo.CommitUpdates();
        releGravado(titulo);
        titulo.Edit();
    } catch (...) {
        try {
            if (!emEdicao(titulo)) titulo.Edit();
        } catch (...) {
        }
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::Grava() {
    // VerificaPrazoMinimo reads the dates from the record, so the edits have to be written to it
    // first.
    if (platform::db::Query& t = *lista_->Q_TituloPagar; emEdicao(t)) t.UpdateRecord();
    // The check has already told the user why; Abort ends the save without a second message.
    if (!VerificaPrazoMinimo()) rtl::Abort();
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject* sender) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    confirmaDigitado();
    // The number is trimmed first, so one made of blanks counts as missing.
    if (t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), MsgDlgType::mtError, DBEdit_Numero);
    if (t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::mtError,
               DBEdit_Especie);
    // Back to edit even when nothing was changed, since the save that follows expects a row in
    // edit.
    if (!emEdicao(t)) t.Edit();
    if (lista_->utiliza_devolucao != 1) {
        TF_DetailGrid2::B_GravaClick(sender);
        return;
    }
    if (!VerificaPrazoMinimo()) rtl::Abort();
    // This branch does not go through Grava, which is why the minimum term was checked just above.
    // Gravar leaves the title in edit with the stored values, so the Close that follows finds no
    // change and does not ask again.
    Gravar(t);
    Close();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(QObject* sender) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!emEdicao(t)) t.Edit();
    TF_DetailGrid2::B_NovoClick(sender);
    // Done after the inherited handler, which stores the old title and starts the new one: a lock
    // left over from the previous title must not carry over to it.
    b_parcela->setEnabled(true);
    for (DBEdit* e : {DBEdit_Desconto, DBEdit_DataDesconto, DBEdit_Observacao}) e->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::FormClose(QObject*, CloseAction& action) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // Once the screen does close, the locks it took when shown go and a record still in edit is cancelled.
    const auto fim = [this, &t] {
        AtivaControles(true);
        liberaControles();
        if (emEdicao(t)) t.Cancel();
    };
    // With no open dataset, no cached updates or a screen that does not update, there is nothing
    // to ask about. A goods return is excepted from NO_Update and goes on to the question.
    if (!t.Active() || !t.CachedUpdates || (NO_Update && lista_->utiliza_devolucao != 1)) {
        fim();
        return;
    }
    // What the focused control holds counts as typed; its exit checks run only with a save, so
    // that a refused field never keeps the screen from closing.
    if (emEdicao(t)) t.UpdateRecord();
    // The row being edited counts only when it holds a change; the cache counts otherwise.
    const bool alterado = emEdicao(t) ? velmo::RegistroAlterado(&t) : t.UpdatesPending();
    bool abandonou = false;
    if (alterado) {
        const bool devolucao = lista_->utiliza_devolucao == 1;
        // A goods return offers yes and no; the third answer, which keeps the screen open, exists
        // just outside that mode.
        const int r = MessageDlg(pergunta("IDS_1"), MsgDlgType::mtConfirmation, devolucao ? mbYes | mbNo : mbYes | mbNo | mbCancel);
        if (r == mrYes) {
            try {
                if (devolucao) {
                    // Gravar does not look at the minimum term, whereas Grava in the other branch
                    // checks it itself.
                    if (!VerificaPrazoMinimo()) rtl::Abort();
                    Gravar(t);
                } else {
                    Grava();
                }
            } catch (...) {
                // Set before the error goes on, so a failed save leaves the screen open with the
                // typed values.
                action = CloseAction::caNone;
                throw;
            }
        } else if (r == mrNo) {
            // In returns mode the wizard keeps what it cached; otherwise the changes go.
            if (!devolucao) Cancela();
            nao_gravou = true;
            abandonou = !devolucao;
        } else {
            action = CloseAction::caNone;
            return;
        }
    }
    // The conditions are tested from left to right, and Verifica_Rateio runs just when a
    // distribution has to be balanced. After a "yes" the title has been saved by this point; an
    // unbalanced distribution then keeps the screen open and does not undo the save.
    if (AtivaOuDesativa) {
        // The distribution must add up (the note screen checks its own). Changes just given up
        // leave nothing to balance, and after a cancelled insert the list stands on another title.
        if (!abandonou && !NotaEntradaDoTitulo() && !Verifica_Rateio()) {
            action = CloseAction::caNone;
            return;
        }
        // Instalments were made as titles of their own: the list shows every company's open titles again.
        if (gerou_parcela == 1) {
            platform::db::Query& q = *lista_->Q_TituloPagar;
            // The edit is cancelled before the dataset is closed and opened with the new filter.
            // The call to fim further down then finds no row in edit.
            if (emEdicao(q)) q.Cancel();
            q.Close();
            q.ParamByName(QStringLiteral("CHAVE")).setValue(0);
            q.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
            q.ParamByName(QStringLiteral("ABERTO")).setValue(QStringLiteral("S"));
            q.ParamByName(QStringLiteral("LIQUIDADO")).setValue(QStringLiteral("N"));
            q.ParamByName(QStringLiteral("VENCIDO")).setValue(QStringLiteral("N"));
            q.Open();
        }
    }
    fim();
}

// Tells whether the due date leaves at least the required number of days, and shows the message
// itself when it does not. It returns true when there is nothing to judge: no open title or a
// missing issue or due date.
bool TF_Titulo_Pagar_Detalhe::VerificaPrazoMinimo() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!t.Active() || (t.IsEmpty() && !emEdicao(t))) return true;
    const auto valor = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)).Value(); };
    if (valor("DATA_EMISSAO").isNull() || valor("DATA_VENCIMENTO").isNull()) return true;
    platform::db::Sql prazo(Q_PrazoMinimo_SQL, {{"codigo_empresa_local", valor("CODIGO_EMPRESA_LOCAL")},
                                                {"data_emissao", valor("DATA_EMISSAO")},
                                                {"data_vencimento", valor("DATA_VENCIMENTO")}});
    platform::db::Query& linha = prazo.Open();
    int minimo = linha.FieldByName(QStringLiteral("DIAS_MINIMO_VENCIMENTO")).AsInteger();
    const int dias = linha.FieldByName(QStringLiteral("DIAS")).AsInteger();
    const QVariant chave = valor("SEQUENCIAL_TITULO_PAGAR");
    if (!chave.isNull()) {
        const QVariant m = platform::db::Sql(Q_PrazoMinimoEmpenho_SQL, {{"codigo_empresa", valor("CODIGO_EMPRESA")},
                                                                         {"sequencial_titulo_pagar", chave}})
                               .Value();
        // A term found for the commitment replaces the company's one. With 5 days for the company,
        // a value of 10 demands 10 and a value of 0 lifts the rule, while null or a negative
        // number leaves the 5.
        if (!m.isNull() && m.toInt() >= 0) minimo = m.toInt();
    }
    // A term equal to the minimum passes: with 5 required, 5 days are accepted and 4 are not.
    if (minimo <= 0 || dias >= minimo) return true;
    if (!chave.isNull()) {
        // A title that came from a conversion is exempt. This is looked up last, so the query runs
        // just for titles that would otherwise be refused. A title without a key skips it.
        Q_Conversao->Close();
        Q_Conversao->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chave);
        Q_Conversao->Open();
        if (!Q_Conversao->IsEmpty()) return true;
    }
    ShowMessage(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo));
    NaFrente(DBEdit_Vencimento);
    // Focus moves to the due date just when the edit can take it; the refusal stands either way.
    if (DBEdit_Vencimento->isEnabled() && DBEdit_Vencimento->isVisibleTo(this)) SetActiveControl(DBEdit_Vencimento);
    return false;
}

// Refreshes both shown amounts from different sources: the updated value is calculated by the
// database for the stored title, the net value here from the fields of the record, changes not yet
// saved included. Outside edit the query is still refreshed, but no field is assigned.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    Q_ValorAtualizado->Close();
    Q_ValorAtualizado->ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_ValorAtualizado->Open();
    if (!emEdicao(t)) return;
    t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).SetValue(Q_ValorAtualizado->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).Value());
    t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsDecimal(ValorLiquidoTitulo());
}

rtl::Decimal TF_Titulo_Pagar_Detalhe::ValorLiquidoTitulo() {
    // The server's date is used, so a workstation with a wrong clock does not shift fines and
    // discounts.
    return ValorLiquidoTitulo(*lista_->Q_TituloPagar, velmo::RetornaDataServidor().date());
}

// Works out what paying the title on the given day costs. It reads just the record and the date
// passed in, so a caller can value another dataset or another day. A title with a settlement date
// is worth zero.
rtl::Decimal TF_Titulo_Pagar_Detalhe::ValorLiquidoTitulo(platform::db::DataSet& t, const QDate& hoje) {
    if (!dataDe(t, "DATA_BAIXA").isNull()) return {};
    const rtl::Decimal valor = t.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    const rtl::Decimal abatimento = positivo(t, "ABATIMENTO");
    const rtl::Decimal base = valor - abatimento;
    // A title due on a weekend is paid on the Monday without being late.
    const QDate original = dataDe(t, "DATA_VENCIMENTO_ORIGINAL");
    // The shift applies on a Monday alone. A title due on Saturday has Monday as its reference on
    // that Monday and is not late; on Tuesday the reference is Saturday again and the title is 3
    // days late.
    QDate referencia = original;
    if (referencia.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        if (referencia.dayOfWeek() == Qt::Saturday) referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday) referencia = referencia.addDays(1);
    }
    // Without a due date nothing is late.
    const bool atrasado = referencia.isValid() && hoje > referencia;
    // The fine is charged once, the daily interest per day late: 2.00 a day for 3 days adds 6.00.
    // VALOR_JUROS, read next, is a fixed amount and counts whether the title is late or not.
    const rtl::Decimal multa = atrasado ? positivo(t, "MULTA") : rtl::Decimal{};
    const rtl::Decimal mora = atrasado ? positivo(t, "MORA_DIARIA") * rtl::Decimal(referencia.daysTo(hoje)) : rtl::Decimal{};
    const rtl::Decimal juros = positivo(t, "VALOR_JUROS");
    rtl::Decimal desconto;
    const QDate dataDesconto = dataDe(t, "DATA_DESCONTO");
    // The discount still holds on its limit day and ends the day after. Without a limit date none
    // is given.
    if (dataDesconto.isValid() && dataDesconto >= hoje) {
        const rtl::Decimal d = positivo(t, "DESCONTO");
        // A percentage is taken of the full value, before the rebate: 5 % of 1000 is 5 * 1000 /
        // 100 = 50.00. Otherwise the field holds the amount itself.
        if (t.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString() == QLatin1String("%"))
            desconto = (d * valor).divide(100, 2);
        else
            desconto = d;
    }
    // Paid for each day before the original due date, without the weekend shift: 1.50 a day and 10
    // days early give 15.00. On the due date itself it is zero.
    const rtl::Decimal diario = original.isValid() && original > hoje ? positivo(t, "DESCONTO_DIARIO") * rtl::Decimal(hoje.daysTo(original))
                                                                       : rtl::Decimal{};
    const rtl::Decimal atualizado = base + multa + mora + juros;
    rtl::Decimal liquido;
    // A rebate limits which discounts add up. With a value of 1000, a discount of 50 and 15 for
    // early payment, no rebate gives 1000 - 50 - 15 = 935. With a rebate of 100 the discount of 50
    // shuts out the daily one: 900 - 50 = 850. With the rebate and no discount the daily one
    // counts: 900 - 15 = 885.
    if (abatimento <= 0)
        liquido = atualizado - desconto - diario;
    else if (desconto <= 0)
        liquido = atualizado - diario;
    else
        liquido = atualizado - desconto;
    // The slip fee is added at the end, so neither discounts nor lateness affect it.
    return positivo(t, "TAXA_BOLETO") + liquido;
}

// Adds up the settlements selected by the filter that is put in place of the marker. With no rows
// the result is zero.
rtl::Decimal TF_Titulo_Pagar_Detalhe::ValorBaixadoSemModalidade() {
    QString texto = sql_baixa;
    texto.replace(QStringLiteral("/*FILTRO*/"), QString::fromLatin1(Q_Baixa_SemModalidade_Filtro));
    // The text is exchanged before the parameters are set, because they belong to the new
    // statement. Q_Baixa keeps this filtered text afterwards, so other uses of the query have to
    // set their own.
    Q_Baixa->SetSql(texto);
    Q_Baixa->ParamByName(QStringLiteral("sequencial")).setValue(lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // Midnight of the server's day, so the time of the call plays no part in the comparison.
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).setValue(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
    Q_Baixa->Open();
    rtl::Decimal soma;
    // Lives until the method returns and so covers the whole loop, which moves through the rows of
    // a dataset that controls may be showing.
    platform::db::ControlsOff quieto(*Q_Baixa, platform::db::ControlsOff::KeepRecord);
    for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next()) {
        const rtl::Decimal v = Q_Baixa->FieldByName(QStringLiteral("VALOR_BRUTO")).AsDecimal();
        // A reversal is subtracted: settlements of 500 and 200 with a reversal of 200 leave 500.
        soma += Q_Baixa->FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0 ? -v : v;
    }
    return soma;
}

}  // namespace payables
