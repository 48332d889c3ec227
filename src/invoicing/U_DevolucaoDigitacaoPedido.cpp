/*
 * Builds and runs the order-entry screen of a merchandise return: the header fields edit a data
 * set handed over through NovoPedido, while items, customer and credit come from the screen's own
 * queries. NovoPedido hooks that data set, so a new record gets its key and defaults on insert and
 * passes the header checks on each post. FormShow needs the order to be there already; it reads
 * parameters and permissions, opens or locks fields, and stores the entry filter that later steers
 * the checks. FormClose deletes an order left without items or with unpriced ones, and creates a
 * load only if B_GravaClick has set efetivado.
 */
#include "invoicing/U_DevolucaoDigitacaoPedido.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "invoicing/U_DevolucaoDigitacaoPedidoItens.h"
#include "invoicing/U_DevolucaoDigitacaoPedidoItens_SQL.h"
#include "invoicing/U_DevolucaoDigitacaoPedido_Comum.h"
#include "invoicing/U_DevolucaoDigitacaoPedido_SQL.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "orders/digitacao/U_DigitacaoPedido_Registro_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido_Validacao_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using namespace retorno;

// The constructor points this at the new screen itself, so it is already set while the rest of the
// construction runs.
platform::ui::GlobalForm<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

namespace {

// Reads the bytes as UTF-8, so accented letters in an SQL text survive the conversion.
QString textoRetorno(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// Builds all controls in code. The header editors are bound to DS_Pedido, which has no data set
// yet at this point: the order only arrives with NovoPedido, so nothing in here may read a field
// of it.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    setWindowTitle(QStringLiteral("Digitação Pedido"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_DevolucaoDigitacaoPedido = this;
    DS_Pedido = new DataSource(this, QStringLiteral("DS_PedidoTela"));
    ListSource = DS_Pedido;

    // Gives a query its name and text but no parameters, as those depend on the order. Q_Cliente,
    // Q_Credito_Cliente and Q_VerificaPermissao are filled in and opened when the screen is shown.
    auto novaQuery = [this](const char* nome, const char* sql) {
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(textoRetorno(sql));
        return q;
    };
    Q_Cliente = novaQuery("Q_Cliente", Q_ClienteDevolucao_SQL);
    Q_Credito_Cliente = novaQuery("Q_Credito_Cliente", Q_Credito_Cliente_SQL);
    Q_Peso = novaQuery("Q_Peso", Q_Peso_SQL);
    Q_VerificaPermissao = novaQuery("Q_VerificaPermissao", Q_VerificaPermissaoDevolucao_SQL);
    Q_Item_Pedido = novaQuery("Q_Item_Pedido", Q_Item_PedidoDevolucao_SQL);
    DS_Item_Pedido = new DataSource(this, QStringLiteral("DS_Item_Pedido"), Q_Item_Pedido);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    Panel_Cabecalho = new Panel(Panel_Client, QStringLiteral("Panel_Cabecalho"));
    Panel_Cabecalho->setMinimumHeight(262);
    v->addWidget(Panel_Cabecalho);
    auto* g = new QGridLayout(Panel_Cabecalho);
    g->setContentsMargins(6, 6, 6, 6);
    int linha = 0;
    // Places a label, a bound editor and, if botao is given, a "..." button in neighbouring
    // columns: col 3 puts the label in column 3, the editor in 4 and the button in 5. The editor
    // is the return value and the button comes back through botao, so one call sets both members.
    // Fields without a lookup pass null for the button.
    auto campo = [&](const char* rotulo, const char* nome, const char* coluna, SpeedButton** botao, const char* nomeBotao, int col,
                     QWidget* pai, QGridLayout* grade, int row) {
        grade->addWidget(new Label(pai, QString(), QString::fromUtf8(rotulo)), row, col);
        auto* e = new DBEdit(pai, QString::fromLatin1(nome), DS_Pedido, QString::fromLatin1(coluna));
        grade->addWidget(e, row, col + 1);
        if (botao) {
            *botao = new SpeedButton(pai, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
            grade->addWidget(*botao, row, col + 2);
        }
        return e;
    };
    DBEdit2 = campo("Empresa", "DBEdit2", "CODIGO_EMPRESA", &SpeedButton1, "SpeedButton1", 0, Panel_Cabecalho, g, linha);
    // The first row is shared: columns 0 to 2 take the company, 3 its name, 4 and 5 the order
    // number. That is why linha moves on only after the number has been placed.
    g->addWidget(Label_Empresa = new Label(Panel_Cabecalho, QStringLiteral("Label_Empresa")), linha, 3);
    DBEdit_NumeroPedido = campo("Pedido", "DBEdit_NumeroPedido", "NUMERO_PEDIDO", nullptr, nullptr, 4, Panel_Cabecalho, g, linha);
    DBEdit_NumeroPedido->SetReadOnly(true);
    ++linha;
    // The section has a panel of its own so that label, editor and button can be hidden in one
    // step, as FormShow does.
    Panel_Secao = new Panel(Panel_Cabecalho, QStringLiteral("Panel_Secao"));
    auto* gs = new QGridLayout(Panel_Secao);
    gs->setContentsMargins(0, 0, 0, 0);
    DBEdit9 = campo("Seção", "DBEdit9", "ID_SECAO_COMERCIAL", &b_secao, "b_secao", 0, Panel_Secao, gs, 0);
    g->addWidget(Panel_Secao, linha++, 0, 1, 3);
    DBEdit3 = campo("Categoria", "DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", &B_Categoria, "B_Categoria", 0, Panel_Cabecalho, g, linha);
    // The second field of a pair passes linha++, which still places it on the current row and
    // moves the next pair one row down. Dropping the increment would stack two pairs on the same
    // cells.
    DBEdit5 = campo("Tabela Preço", "DBEdit5", "NUMERO_TABELA", &B_TabelaPreco, "B_TabelaPreco", 3, Panel_Cabecalho, g, linha++);
    DBEdit6 = campo("Condição Pagamento", "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", &B_CondicaoPagamento, "B_CondicaoPagamento", 0,
                    Panel_Cabecalho, g, linha);
    DBEdit11 = campo("Espécie Cobrança", "DBEdit11", "ID_ESPECIE_COBRANCA", &B_EspeciePagamento, "B_EspeciePagamento", 3,
                     Panel_Cabecalho, g, linha++);
    DBEdit4 = campo("Cliente", "DBEdit4", "CODIGO_ENTIDADE_CLIENTE", &b_Cliente, "b_Cliente", 0, Panel_Cabecalho, g, linha);
    DBEdit1 = campo("Agente", "DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", &b_representante, "b_representante", 3, Panel_Cabecalho, g,
                    linha++);
    // Sales team and sales region each get a panel because FormShow shows exactly one of the two,
    // depending on the entry filter.
    Panel_EquipeVenda = new Panel(Panel_Cabecalho, QStringLiteral("Panel_EquipeVenda"));
    auto* ge = new QGridLayout(Panel_EquipeVenda);
    ge->setContentsMargins(0, 0, 0, 0);
    dbEquipeVenda = campo("Equipe Venda", "dbEquipeVenda", "CODIGO_EQUIPE_VENDA", &b_EquipeVenda, "b_EquipeVenda", 0, Panel_EquipeVenda,
                          ge, 0);
    g->addWidget(Panel_EquipeVenda, linha, 0, 1, 3);
    Panel_RegiaoVenda = new Panel(Panel_Cabecalho, QStringLiteral("Panel_RegiaoVenda"));
    auto* gr = new QGridLayout(Panel_RegiaoVenda);
    gr->setContentsMargins(0, 0, 0, 0);
    DBEdit7 = campo("Região Venda", "DBEdit7", "SEQUENCIAL_REGIAO_VENDA", &SpeedButton2, "SpeedButton2", 0, Panel_RegiaoVenda, gr, 0);
    g->addWidget(Panel_RegiaoVenda, linha++, 3, 1, 3);
    DBEdit_Emissao = campo("Data", "DBEdit_Emissao", "EMISSAO", nullptr, nullptr, 0, Panel_Cabecalho, g, linha);
    DBEdit_Emissao->SetReadOnly(true);
    g->addWidget(CheckBox_DataEntrega = new CheckBox(Panel_Cabecalho, QStringLiteral("CheckBox_DataEntrega"), QStringLiteral("Data Entrega")),
                 linha, 3);
    g->addWidget(AdrockDBDateTimeEdit1 = new DBDateEdit(Panel_Cabecalho, QStringLiteral("AdrockDBDateTimeEdit1"), DS_Pedido,
                                                        QStringLiteral("DATA_ENTREGA")),
                 linha++, 4);
    auto* botoes = new QHBoxLayout();
    botoes->addWidget(b_adiciona = new SpeedButton(Panel_Cabecalho, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona Itens")));
    botoes->addWidget(b_Composicao = new SpeedButton(Panel_Cabecalho, QStringLiteral("b_Composicao"), QStringLiteral("&Composição")));
    botoes->addStretch();
    g->addLayout(botoes, linha++, 0, 1, 6);
    b_Composicao->setEnabled(false);
    g->setColumnStretch(5, 1);

    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    TabProdutos = PageControl1->AddPage(QStringLiteral("TabProdutos"), QStringLiteral("&Produtos"));
    auto* vp = new QVBoxLayout(TabProdutos);
    DBGrid1 = new DBGrid(TabProdutos, QStringLiteral("DBGrid1"), DS_Item_Pedido);
    vp->addWidget(DBGrid1, 1);
    auto* totais = new QHBoxLayout();
    totais->addWidget(new Label(TabProdutos, QString(), QStringLiteral("Valor Total Pedido")));
    totais->addWidget(Label_ValorTotal = new Label(TabProdutos, QStringLiteral("Label_ValorTotal")));
    totais->addWidget(new Label(TabProdutos, QString(), QStringLiteral("Peso Total Pedido")));
    totais->addWidget(Label_PesoTotal = new Label(TabProdutos, QStringLiteral("Label_PesoTotal")));
    totais->addStretch();
    vp->addLayout(totais);
    TabObservacoes = PageControl1->AddPage(QStringLiteral("TabObservacoes"), QStringLiteral("&Observações"));
    auto* vo = new QVBoxLayout(TabObservacoes);
    vo->addWidget(new Label(TabObservacoes, QString(), QStringLiteral(" Obs. Expedição ")));
    vo->addWidget(DBMemo_Expedicao = new DBMemo(TabObservacoes, QStringLiteral("DBMemo_Expedicao"), DS_Pedido, QStringLiteral("OBSERVACAO")));
    vo->addWidget(new Label(TabObservacoes, QString(), QStringLiteral(" Obs. Faturamento ")));
    vo->addWidget(DBMemo_Faturamento =
                      new DBMemo(TabObservacoes, QStringLiteral("DBMemo_Faturamento"), DS_Pedido, QStringLiteral("OBSERVACAO_NOTA")));
    vo->addWidget(new Label(TabObservacoes, QString(), QStringLiteral(" Obs. Romaneio ")));
    // Unlike the two memos above, this one is not bound to the order. Its text lives only in the
    // control until FormClose passes it as OBSERVACOES of the load it creates, so it is not kept
    // if no load is made.
    vo->addWidget(Memo1 = new Memo(TabObservacoes, QStringLiteral("Memo1")));
    TabDescontos = PageControl1->AddPage(QStringLiteral("TabDescontos"), QStringLiteral("Descontos"));
    auto* gd = new QGridLayout(TabDescontos);
    // The discount labels carry names because configuraDescontos finds them by name to hide each
    // one together with its editor. Renaming one here without changing the text there would leave
    // the label visible.
    gd->addWidget(new Label(TabDescontos, QStringLiteral("Label_Promocional"), QStringLiteral("Desconto Promocional")), 0, 0);
    gd->addWidget(SpinPromocional = new DBSpinEdit(TabDescontos, QStringLiteral("SpinPromocional"), DS_Pedido,
                                                   QStringLiteral("DESCONTO_PROMOCIONAL")),
                  0, 1);
    gd->addWidget(new Label(TabDescontos, QStringLiteral("Label_Especial"), QStringLiteral("Desconto Especial")), 1, 0);
    gd->addWidget(SpinEspecial = new DBSpinEdit(TabDescontos, QStringLiteral("SpinEspecial"), DS_Pedido, QStringLiteral("DESCONTO_ESPECIAL")),
                  1, 1);
    gd->addWidget(new Label(TabDescontos, QStringLiteral("Label_Financeiro"), QStringLiteral("Desconto Financeiro")), 2, 0);
    gd->addWidget(SpinFinanceiro = new DBSpinEdit(TabDescontos, QStringLiteral("SpinFinanceiro"), DS_Pedido,
                                                  QStringLiteral("DESCONTO_DUPLICATA")),
                  2, 1);
    gd->setRowStretch(3, 1);
    gd->setColumnStretch(2, 1);

    Panel_Credito = new Panel(Panel_Client, QStringLiteral("Panel_Credito"));
    Panel_Credito->SetCaption(QStringLiteral("Situação do Cliente "));
    v->addWidget(Panel_Credito);
    auto* hc = new QHBoxLayout(Panel_Credito);
    hc->setContentsMargins(6, 4, 6, 4);
    // The caption label stays unnamed, while the value label is returned so that
    // abreSituacaoCliente can write the amount into it.
    auto valor = [&](const char* rotulo, const char* nome) {
        hc->addWidget(new Label(Panel_Credito, QString(), QString::fromUtf8(rotulo)));
        auto* l = new Label(Panel_Credito, QString::fromLatin1(nome));
        hc->addWidget(l);
        return l;
    };
    Label_LimiteCredito = valor("Limite Crédito", "Label_LimiteCredito");
    Label_Debito = valor("Débito", "Label_Debito");
    Label_Saldo = valor("Saldo", "Label_Saldo");
    Label_LimitePedido = valor("Limite p/ Pedido", "Label_LimitePedido");
    hc->addStretch();

    b_devolucao = ToolBar1->AddButton(QStringLiteral("b_devolucao"), QStringLiteral("&Devolução"));
    // Stays hidden and disabled until FormShow finds Historico_Pedido set.
    b_devolucao->setVisible(false);
    b_devolucao->setEnabled(false);
    CheckBox_DataEntrega->OnClick = [this](QObject* s) { CheckBox_DataEntregaClick(s); };
    // Receives the whole screen by reference, so it is created after the grid and the queries it
    // can reach through it.
    Itens = new ItensDevolucaoPedido(*this);
    LigaCampos();
    FirstTabField = DBEdit2;
    resize(900, 680);
}

// The order's handlers capture this screen, and the data set was handed in from outside, so it can
// go on living after the screen is gone. Without this reset its next insert or post would call
// into a destroyed object. pedido_ is null if NovoPedido never ran.
TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
    if (pedido_) {
        pedido_->AfterInsert = nullptr;
        pedido_->BeforePost = nullptr;
    }
}

// The result can be null when there is no assistant, so callers test it, as Q_PedidoAfterInsert
// does.
TF_DevolucaoMercadoriaAssistente* TF_DevolucaoDigitacaoPedido::assistente() const { return F_DevolucaoMercadoriaAssistente; }

// The company of the return screen comes first; the order's own CODIGO_EMPRESA counts only when
// that screen is absent or holds none, and with no order either the result is a null value.
// Q_PedidoAfterInsert depends on this order of preference, because it asks for the company before
// the new record has one.
QVariant TF_DevolucaoDigitacaoPedido::empresa() const {
    if (F_DevolucaoMercadoria && !F_DevolucaoMercadoria->codigo_empresa.isNull()) return F_DevolucaoMercadoria->codigo_empresa;
    return MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() : QVariant();
}

// Takes over the order to be entered. Both handlers and MainTable are set before Novo() is called,
// so that the insert it starts already finds Q_PedidoAfterInsert in place; otherwise the record
// would stay without key and defaults.
void TF_DevolucaoDigitacaoPedido::NovoPedido(const velmo::telas::NovoPedidoDevolucao& pedido) {
    pedido_ = pedido.pedido;
    pedido_->AfterInsert = [this](DataSet& d) { Q_PedidoAfterInsert(d); };
    pedido_->BeforePost = [this](DataSet& d) { Q_PedidoBeforePost(d); };
    MainTable = pedido_;
    // A fresh order counts as not saved: leaving the screen creates no load until B_GravaClick
    // sets this again.
    efetivado = false;
    Novo();
    if (b_adiciona) b_adiciona->setEnabled(true);
}

// 1. Show.
void TF_DevolucaoDigitacaoPedido::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    // sair is true only while the screen is closing. It is lowered here because the same screen
    // may be shown again after an earlier close.
    sair = false;
    if (!MainTable) return;
    auto f = [this](const char* n) -> platform::db::Field& { return MainTable->FieldByName(QString::fromLatin1(n)); };
    {
        // These two filters are read for the company that empresa() picks, which is the return's
        // company when it has one. The price-table and billing settings further down are read for
        // the company written in the order itself, hence two reads of the same text. Without a
        // parameter row the filters become 0 and an empty string.
        ConsultaRetorno parametros(Q_ParametrosVendaDevolucao_SQL, {{"codigo_empresa", empresa()}});
        auto& p = parametros.Open();
        vFiltroCategoriaVenda = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("FILTRO_CATEGORIA_PEDIDO")).AsInteger();
        vFiltro_digitacao_pedido = p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO")).AsString();
    }
    // Only "E" asks for a sales team; any other value, an empty one included, asks for a region.
    // Q_PedidoBeforePost branches on the same test, so the panel shown and the checks made have to
    // change together.
    Panel_EquipeVenda->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    Panel_RegiaoVenda->setVisible(vFiltro_digitacao_pedido != QLatin1String("E"));
    int criterioFaturamento = 0;
    {
        ConsultaRetorno parametros(Q_ParametrosVendaDevolucao_SQL, {{"codigo_empresa", f("CODIGO_EMPRESA").Value()}});
        auto& p = parametros.Open();
        tabela_preco_descentralizada = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).AsInteger();
        criterioFaturamento = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("HABILITA_CRITERIO_FATURAMENTO")).AsInteger();
    }
    // A missing or non-numeric setting turns into 0 here.
    LimiteItensPedido = velmo::RetornaConfig(QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();
    const bool inserindo = MainTable->State() == DataSetState::Insert;
    if (!inserindo) {
        // The check box is not bound to a column: whether DATA_ENTREGA holds a value is what
        // decides its state. The discounts are set up only for an existing order, since they
        // depend on the representative and customer, which a new one does not have yet.
        CheckBox_DataEntrega->setChecked(!f("DATA_ENTREGA").IsNull());
        configuraDescontos();
    } else {
        TabDescontos->SetTabVisible(false);
    }
    // This may put the focus on the delivery date; the following line moves it back to the first
    // field, so the two must stay in this order.
    configuraDataEntrega(CheckBox_DataEntrega->isChecked());
    SetActiveControl(DBEdit2);
    Panel_Secao->setVisible(false);
    Label_Empresa->SetCaption(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                       QStringLiteral("CODIGO_EMPRESA"), QString(), f("CODIGO_EMPRESA").Value())
                                  .toString());

    // Runs after the new order has its defaults, as the credit query takes customer, order key and
    // company from the record.
    abreSituacaoCliente();
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario());
    Q_VerificaPermissao->Open();
    // An order with TABELA_CLIENTE filled keeps its price table closed to changes. The disabled
    // button has a second effect: Q_PedidoBeforePost tests it and then skips the check that the
    // table belongs to the representative.
    const bool semTabelaPropria = f("TABELA_CLIENTE").IsNull();
    pintaRetorno(DBEdit5, semTabelaPropria);
    B_TabelaPreco->setEnabled(semTabelaPropria);
    // Payment terms can be changed on a new order by anyone, on an existing one only with
    // VISUALIZAR_PEDIDOS equal to 1. A user without a permission row is locked out, and IsEmpty is
    // tested first because there would be no row to read.
    const bool condicao = inserindo || (!Q_VerificaPermissao->IsEmpty() &&
                                        Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger() == 1);
    DBEdit6->setEnabled(condicao);
    B_CondicaoPagamento->setEnabled(condicao);

    PageControl1->SetActivePage(TabProdutos);
    b_devolucao->setVisible(Historico_Pedido);
    b_devolucao->setEnabled(Historico_Pedido);
    Itens->MostraColunasFaturamento(criterioFaturamento == 1);

    // The representative the user is.
    ConsultaRetorno representante(Q_RepresentanteUsuario_SQL, {{"USUARIO", velmo::RetornaUsuario()}});
    auto& r = representante.Open();
    // No row means that the user is not a representative, and the code and type members are then
    // left as they were, so they have a meaning only while this flag is true.
    vRepresentanteDigitando = !r.IsEmpty();
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = r.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat();
        vTipoRepresentante = r.FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
        // Under the team filter a new order is given to the connected representative at once.
        // Existing orders keep theirs, as the fields are written only during an insert.
        if (vFiltro_digitacao_pedido == QLatin1String("E")) {
            if (inserindo) {
                f("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(r.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
                f("CODIGO_REPRESENTANTE").SetValue(r.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
                f("NOME_FANTASIA_REPRESENTANTE").SetValue(r.FieldByName(QStringLiteral("FANTASIA")).Value());
            }
            // Types "S" and "G" may enter orders for another representative. For any other type
            // the field is read-only with the menu colour and the lookup button is disabled, so
            // the value just filled in cannot be replaced from here.
            const bool livre = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
            DBEdit1->SetReadOnly(!livre);
            SetColor(DBEdit1, livre ? clWindow() : clMenu());
            b_representante->setEnabled(livre);
        }
    } else {
        // A user who is not a representative has to choose one, so a new order starts with the
        // three fields empty; on an existing order they are kept and merely opened for editing.
        if (inserindo) {
            f("CODIGO_ENTIDADE_REPRESENTANTE").Clear();
            f("CODIGO_REPRESENTANTE").Clear();
            f("NOME_FANTASIA_REPRESENTANTE").Clear();
        }
        DBEdit1->SetReadOnly(false);
        b_representante->setEnabled(true);
    }
}

// Refreshes everything that hangs on the customer: each query is closed, given the order's present
// values and opened again, the four amounts are written to the credit panel, and the items are
// read again. The labels show the state at the time of the call and do not follow later changes of
// the record by themselves.
void TF_DevolucaoDigitacaoPedido::abreSituacaoCliente() {
    auto f = [this](const char* n) { return MainTable->FieldByName(QString::fromLatin1(n)).Value(); };
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(f("CODIGO_CLIENTE"));
    Q_Cliente->Open();
    // Any number above 0 becomes 1, so 3 gives 1 and 0 gives 0. The flag tells whether the payment
    // species is checked against the customer or against the representative; Q_PedidoBeforePost
    // works it out again before using it.
    if (!Q_Cliente->IsEmpty()) especie_pagamento_cliente = Q_Cliente->FieldByName(QStringLiteral("ESPECIES")).AsInteger() > 0 ? 1 : 0;
    Q_Credito_Cliente->Close();
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(f("CODIGO_CLIENTE"));
    Q_Credito_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(f("SEQUENCIAL_PEDIDO"));
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(f("CODIGO_EMPRESA"));
    Q_Credito_Cliente->Open();
    // Without a credit row the label is left blank, which sets "nothing known" apart from an
    // amount of zero: the 0.00 at the end of the mask still prints a zero with two decimals.
    auto valor = [this](const char* n) {
        if (Q_Credito_Cliente->IsEmpty()) return QString();
        return rtl::FormatFloat(QStringLiteral("#,###,###,##0.00"), Q_Credito_Cliente->FieldByName(QString::fromLatin1(n)).AsFloat());
    };
    Label_LimiteCredito->SetCaption(valor("LIMITE_CREDITO"));
    Label_Debito->SetCaption(valor("LIMITE_DEBITO"));
    Label_Saldo->SetCaption(valor("SALDO"));
    Label_LimitePedido->SetCaption(valor("LIMITE_PEDIDO"));
    Itens->Reabre();
}

// 5. The discounts tab.
void TF_DevolucaoDigitacaoPedido::configuraDescontos() {
    // Each discount is allowed by a flag equal to 1, and a null flag reads as 0. The special
    // discount needs two of them, the representative's and the customer's: with 1 and 0 it is off,
    // and if the promotional and granted flags are 0 as well, the whole tab disappears.
    auto f = [this](const char* n) -> platform::db::Field& { return MainTable->FieldByName(QString::fromLatin1(n)); };
    const int promocional = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("DESCONTO_PROMOCIONAL"),
                                                     QStringLiteral("CODIGO_REPRESENTANTE"), QString(), f("CODIGO_REPRESENTANTE").Value())
                                .toInt();
    const int concedido = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("DESCONTO_CONCEDIDO"),
                                                   QStringLiteral("CODIGO_REPRESENTANTE"), QString(), f("CODIGO_REPRESENTANTE").Value())
                              .toInt();
    const int especialRep = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("DESCONTO_ESPECIAL"),
                                                     QStringLiteral("CODIGO_REPRESENTANTE"), QString(), f("CODIGO_REPRESENTANTE").Value())
                                .toInt();
    const int especialCli = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"), QStringLiteral("PERMITIR_DESCONTO_ESPECIAL"),
                                                     QStringLiteral("CODIGO_CLIENTE"), QString(), f("CODIGO_CLIENTE").Value())
                                .toInt();
    const bool especial = especialCli == 1 && especialRep == 1;
    TabDescontos->SetTabVisible(promocional == 1 || concedido == 1 || especial);
    if (!TabDescontos->TabVisible()) return;
    // Hides editor and label together. While the order is being edited it also writes 0 to the
    // column, so that a discount the user can no longer see does not stay in the order. The
    // Editing() test is needed because a record that is only being browsed cannot be written.
    auto mostra = [&](const char* rotulo, QWidget* campo, bool visivel, const char* coluna) {
        campo->setVisible(visivel);
        if (auto* l = TabDescontos->findChild<QWidget*>(QString::fromLatin1(rotulo))) l->setVisible(visivel);
        if (!visivel && MainTable->Editing()) f(coluna).SetValue(0);
    };
    mostra("Label_Promocional", SpinPromocional, promocional == 1, "DESCONTO_PROMOCIONAL");
    mostra("Label_Financeiro", SpinFinanceiro, concedido == 1, "DESCONTO_DUPLICATA");
    mostra("Label_Especial", SpinEspecial, especial, "DESCONTO_ESPECIAL");
}

// Makes the delivery date follow the check box: unchecked empties DATA_ENTREGA and closes the
// editor, checked opens it. focar has an effect only when the box is checked.
void TF_DevolucaoDigitacaoPedido::configuraDataEntrega(bool focar) {
    const bool marcado = CheckBox_DataEntrega->isChecked();
    // The value is cleared only if the record is being edited and the date is filled. FormShow
    // comes through here too, when the order may just be browsed, and then nothing may be written.
    if (!marcado && MainTable && MainTable->Editing() && !MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull())
        MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
    pintaRetorno(AdrockDBDateTimeEdit1, marcado);
    if (marcado && focar) SetActiveControl(AdrockDBDateTimeEdit1);
}

// 9. "Data Entrega".
void TF_DevolucaoDigitacaoPedido::CheckBox_DataEntregaClick(QObject*) {
    configuraDataEntrega(true);
    if (CheckBox_DataEntrega->isChecked()) return;
    // With the date closed the focus needs another place: the agent on a new order, the category
    // on an existing one.
    const bool novo = MainTable && MainTable->State() == DataSetState::Insert;
    SetActiveControl(novo ? static_cast<QWidget*>(DBEdit1) : static_cast<QWidget*>(DBEdit3));
}

// 2. New-order defaults.
void TF_DevolucaoDigitacaoPedido::Q_PedidoAfterInsert(DataSet& d) {
    // Fills a record that has just been inserted. The key is set first, since the assistant, the
    // visible number and the occurrence row all use it; the fields are written through d, the data
    // set that raised the event.
    auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const QVariant codigoEmpresa = empresa();
    // A company may name a sequence of its own. When the lookup gives nothing, or only spaces, the
    // general one is used.
    QString sequencia = ConsultaRetorno(orders::Q_SequenciaPedido_SQL, {{"codigo_empresa", codigoEmpresa}}).Text().trimmed();
    if (sequencia.isEmpty()) sequencia = QStringLiteral("Velmo_Ven.SQ_Pedido");
    // The number is taken from the sequence at the insert, not at the post. An order given up
    // later leaves a gap in the numbering, and its number does not come back.
    const long long numero = velmo::RetornaSequencia(sequencia);
    f("SEQUENCIAL_PEDIDO").SetValue(numero);
    if (auto* a = assistente()) a->pedido = double(numero);
    // The visible number starts out equal to the key, stored as text: key 12345 gives "12345".
    f("NUMERO_PEDIDO").SetValue(QString::number(numero));
    f("CODIGO_EMPRESA").SetValue(codigoEmpresa);
    f("USUARIO_DIGITACAO").SetValue(velmo::RetornaUsuario());
    f("MERCADO").SetValue(QStringLiteral("I"));
    f("SITUACAO").SetValue(QStringLiteral("A"));
    // Both dates get today at 00:00, so they hold a plain day without the time of entry.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    f("DATA_CHEGADA").SetValue(hoje);
    f("DATA_EMISSAO").SetValue(hoje);
    f("ORDEM_CARREGAMENTO").SetValue(0);
    // The occurrence is written straight away, before the order itself has been posted, so it
    // exists even if the entry is then given up.
    if (velmo::RetornaConfig(QStringLiteral("CONTROLA_NUMERACAO_PEDIDO")).toInt() == 1)
        ConsultaRetorno(orders::Ins_OcorrenciaPedido_SQL, {{"SEQUENCIAL_PEDIDO", numero}, {"CODIGO_EMPRESA", codigoEmpresa}}).Exec();
}

// 3. Header checks before posting.
void TF_DevolucaoDigitacaoPedido::Q_PedidoBeforePost(DataSet& d) {
    // Runs before every post of the header, and the first check that fails stops the post. The
    // order of the steps matters: keys are looked up from the codes the user typed and written to
    // the record, and later checks read them back. The lines after each recusaRetorno count on it
    // not returning. Where the user can mend a field on the spot, the message is followed by
    // moving the focus and rtl::Abort().
    auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const bool inserindo = d.State() == DataSetState::Insert;
    const QVariant cliente = f("CODIGO_CLIENTE").Value();
    const QVariant representante = f("CODIGO_REPRESENTANTE").Value();
    // 1.
    f("FORMA_PEDIDO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                                        QStringLiteral("CODIGO_REPRESENTANTE"), QString(), representante));
    // 2. to 4.
    verificaCliente(cliente, representante, inserindo);
    // 5.
    if (f("SEQUENCIAL_REGIAO_VENDA").IsNull() || f("SEQUENCIAL_REGIAO_VENDA").AsFloat() == 0) {
        const QVariant regiao = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                                         QStringLiteral("CODIGO_CLIENTE"), QString(), cliente);
        if (regiao.isNull())
            recusaRetorno(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
                                  "informe uma região \r na tela de seleção de pedidos."),
                   MsgDlgType::mtInformation);
        f("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
    }
    // 6.
    const QString usuario = QStringLiteral("O usuário \"") + velmo::RetornaUsuario() + QStringLiteral("\"");
    if (vFiltro_digitacao_pedido != QLatin1String("E")) {
        // Outside the team filter the panel is hidden, so an id left from before is removed
        // instead of being posted unseen.
        f("ID_EQUIPE_VENDA").Clear();
    } else {
        const QString equipe = f("CODIGO_EQUIPE_VENDA").AsString().trimmed();
        // An empty code and "0" both mean that no team was entered. Any other code has to be
        // found; its id and description are then copied to the order.
        if (!equipe.isEmpty() && equipe != QLatin1String("0")) {
            ConsultaRetorno equipes(orders::Q_EquipeVendaUsuario_SQL, {{"CODIGO_EQUIPE_VENDA", equipe}});
            auto& t = equipes.Open();
            if (t.IsEmpty()) {
                MessageDlg(usuario + QStringLiteral(" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a "
                                                    "equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!"),
                           MsgDlgType::mtInformation, mbOK);
                // The focus has to be moved before rtl::Abort(), which leaves the method at once.
                SetActiveControl(dbEquipeVenda);
                rtl::Abort();
            }
            f("ID_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
            f("DESCRICAO_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
        } else {
            // With no team entered the user's teams decide: none refuses the post, exactly one is
            // filled in without asking, and more than one needs a choice. QTDE_EQP equal to 1
            // therefore passes and 3 stops with the focus on the team field.
            ConsultaRetorno equipes(Q_EquipesDoUsuario_SQL, {});
            auto& t = equipes.Open();
            if (t.IsEmpty())
                recusaRetorno(usuario + QStringLiteral(" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o "
                                                "cadastro de Equipe de Vendas por usuários."),
                       MsgDlgType::mtInformation);
            if (t.FieldByName(QStringLiteral("QTDE_EQP")).AsInteger() > 1) {
                MessageDlg(usuario + QStringLiteral(" possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a "
                                                    "Equipe de Vendas para continuar."),
                           MsgDlgType::mtInformation, mbOK);
                SetActiveControl(dbEquipeVenda);
                rtl::Abort();
            }
            f("ID_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).Value());
            f("CODIGO_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).Value());
            f("DESCRICAO_EQUIPE_VENDA").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
    }
    // 7.
    {
        // The filter is read afresh for the order's own company, because vFiltroCategoriaVenda was
        // read for the company that empresa() picked and the two can differ. It goes into the
        // query below and also picks the wording of the refusal: 0 names the agent, 1 the
        // customer, any other value both.
        const int filtro = ConsultaRetorno(Q_ParametrosVendaDevolucao_SQL, {{"codigo_empresa", f("CODIGO_EMPRESA").Value()}}).Value().toInt();
        if (ConsultaRetorno(orders::Q_CategoriaPermitida_SQL, {{"SEQUENCIAL_CATEGORIA_PEDIDO", f("SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
                                                        {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()},
                                                        {"FILTRO", filtro},
                                                        {"CODIGO_REPRESENTANTE", representante},
                                                        {"CODIGO_CLIENTE", cliente}})
                .Open()
                .IsEmpty()) {
            const char* quem = filtro == 0 ? "Agente, ou não permitida para a Empresa do Pedido!"
                               : filtro == 1 ? "Cliente, ou não permitida para a Empresa do Pedido!!"
                                             : "Agente/Cliente, ou não permitida para a Empresa do Pedido!!";
            recusaRetorno(QStringLiteral("Esta não é uma Categoria válida para o ") + QString::fromUtf8(quem), MsgDlgType::mtInformation);
        }
    }
    // 8.
    {
        // The user types a table number while the order stores a key, so the key is looked up at
        // each post and written over the earlier one. This keeps the two in step after the number
        // has been changed.
        const QVariant tabela = ConsultaRetorno(orders::Q_TabelaPrecoNumero_SQL, {{"NUMERO_TABELA", f("NUMERO_TABELA").AsString()},
                                                                           {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                                                           {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}})
                                    .Value();
        f("SEQUENCIAL_TABELA_PRECO").SetValue(tabela);
        // An enabled button means that the order has no TABELA_CLIENTE; only then must the table
        // belong to the representative. The test relies on the state set in FormShow, so enabling
        // or disabling this button elsewhere would also change which orders are accepted.
        if (B_TabelaPreco->isEnabled() &&
            ConsultaRetorno(Q_TabelaDoRepresentante_SQL, {{"SEQUENCIAL_TABELA_PRECO", tabela},
                                                   {"CODIGO_REPRESENTANTE", representante},
                                                   {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                                   {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}})
                .Open()
                .IsEmpty())
            recusaRetorno(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), MsgDlgType::mtError);
    }
    // 9.
    f("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                           QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), f("CODIGO_CONDICAO_PAGAMENTO").AsString()));
    // Reads back the key that the statement above has just derived from the typed code, so the two
    // must not be swapped: otherwise the terms of the previous post would be checked.
    if (ConsultaRetorno(Q_CondicaoDoCliente_SQL, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                           {"CODIGO_CLIENTE", cliente}})
            .Open()
            .IsEmpty())
        recusaRetorno(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);
    // 10. The customer may have been changed since the screen read its species.
    {
        // Here a customer that is not found gives 0, whereas abreSituacaoCliente leaves the flag
        // as it was.
        ConsultaRetorno dados(Q_ClienteDevolucao_SQL, {{"CODIGO_CLIENTE", cliente}});
        auto& c = dados.Open();
        especie_pagamento_cliente = !c.IsEmpty() && c.FieldByName(QStringLiteral("ESPECIES")).AsInteger() > 0 ? 1 : 0;
    }
    // A customer with species of its own is checked against those alone, and the representative's
    // are not consulted. With ESPECIES at 2 the first query decides, with 0 the second.
    if (especie_pagamento_cliente != 0) {
        if (ConsultaRetorno(Q_EspecieDoCliente_SQL, {{"ID_ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA").Value()}, {"CODIGO_CLIENTE", cliente}})
                .Open()
                .IsEmpty())
            recusaRetorno(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);
    } else if (ConsultaRetorno(Q_EspecieDoRepresentante_SQL, {{"ID_ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA").Value()},
                                                      {"CODIGO_REPRESENTANTE", representante}})
                   .Open()
                   .IsEmpty()) {
        recusaRetorno(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), MsgDlgType::mtError);
    }
    // 11.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // Falls back to 0 when the permission query is closed or empty. The Active() test covers a
        // post made before FormShow has opened it, when reading the field would not be possible.
        const int visualizar = Q_VerificaPermissao->Active() && !Q_VerificaPermissao->IsEmpty()
                                   ? Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger()
                                   : 0;
        if (ConsultaRetorno(orders::Q_AgenteRegiaoVenda_SQL, {{"CODIGO_ENTIDADE_REPRESENTANTE", f("CODIGO_ENTIDADE_REPRESENTANTE").Value()},
                                                       {"SEQUENCIAL_REGIAO_VENDA", f("SEQUENCIAL_REGIAO_VENDA").Value()},
                                                       {"VISUALIZAR", visualizar}})
                .Open()
                .IsEmpty())
            recusaRetorno(QStringLiteral("Este não é um agente válido! "), MsgDlgType::mtInformation);
    }
    // 12.
    if (ConsultaRetorno(orders::Q_ClienteDoAgente_SQL, {{"CODIGO_REPRESENTANTE", representante},
                                                 {"CODIGO_ENTIDADE_CLIENTE", f("CODIGO_ENTIDADE_CLIENTE").Value()}})
            .Open()
            .IsEmpty())
        recusaRetorno(QStringLiteral("Este Cliente não pertence ao Agente informado! "), MsgDlgType::mtInformation);
    // 13.
    velmo::InsereClausulaIn(0, f("NUMERO_PEDIDO").AsFloat());
    // 14.
    const bool temSecoes = ConsultaRetorno(orders::Q_SecoesCliente_SQL, {{"CODIGO_CLIENTE", cliente}}).Value().toInt() > 0;
    // A section is checked only for a customer that has sections. In the other cases it is
    // emptied, so changing from a customer with sections to one without does not leave the old
    // section in the order.
    if (temSecoes && !f("ID_SECAO_COMERCIAL").IsNull()) {
        if (ConsultaRetorno(orders::Q_SecaoCliente_SQL, {{"CODIGO_CLIENTE", cliente}, {"ID_SECAO_COMERCIAL", f("ID_SECAO_COMERCIAL").Value()}})
                .Open()
                .IsEmpty())
            recusaRetorno(QStringLiteral("Seção inválida para o cliente informado !"), MsgDlgType::mtError);
    } else {
        f("ID_SECAO_COMERCIAL").Clear();
    }
}

// 9. "&Grava": the header is posted even when nothing changed, and the screen closes.
void TF_DevolucaoDigitacaoPedido::B_GravaClick(QObject* sender) {
    // Set before the base class takes over, since the close that follows reads it in FormClose to
    // decide on the load.
    efetivado = true;
    // Without a change the record would not be in edit state and there would be nothing to post;
    // Edit() makes the post happen, and with it the checks of Q_PedidoBeforePost.
    if (MainTable && MainTable->Active() && !MainTable->Editing()) MainTable->Edit();
    TF_DetailGrid2::B_GravaClick(sender);
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick(QObject* sender) {
    // Forces the header into edit state as B_GravaClick does, but leaves efetivado alone, so this
    // button by itself does not lead to a load.
    if (MainTable && MainTable->Active() && !MainTable->Editing()) MainTable->Edit();
    TF_DetailGrid2::B_NovoClick(sender);
    b_adiciona->setEnabled(true);
}

// 10. Closing: an order without items goes with its return link; unpriced items are asked
// about; a saved order gets its load. All of it in one transaction, so a failure leaves the
// order as it was.
void TF_DevolucaoDigitacaoPedido::FormClose(QObject* sender, CloseAction& action) {
    // Raised before the base class handles the close. Both paths that keep the screen open lower
    // it again, and a new one would have to do the same.
    sair = true;
    TF_DetailGrid2::FormClose(sender, action);
    // The base class can refuse the close. Nothing may be deleted or created then, because the
    // user goes on working on the order.
    if (action == CloseAction::caNone) {
        sair = false;
        return;
    }
    // Without an open, filled order there is nothing to tidy up, and the key read next would have
    // no record to come from.
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    const QVariant pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    // One query returns both figures: the number of items and how many of them have a price of
    // zero.
    ConsultaRetorno itensPedido(Q_PrecosZerados_SQL, {{"SEQUENCIAL_PEDIDO", pedido}});
    auto& precos = itensPedido.Open();
    const int itens = precos.FieldByName(QStringLiteral("ITENS")).AsInteger();
    const int zerados = precos.FieldByName(QStringLiteral("ZERADOS")).AsInteger();
    // Any answer but Yes, including dismissing the question, keeps the screen open. Yes lets the
    // whole order be deleted below, even if it has been saved with B_GravaClick.
    if (zerados > 0 &&
        MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
        action = CloseAction::caNone;
        sair = false;
        return;
    }
    // Only an id above 0 stands for a return; otherwise a null is passed on.
    const QVariant devolucao = F_DevolucaoMercadoria && F_DevolucaoMercadoria->id_devolucao_pedido > 0
                                   ? QVariant(F_DevolucaoMercadoria->id_devolucao_pedido)
                                   : QVariant();
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        // An unpriced order goes whole, with its return link, as one without items does.
        if (itens == 0 || zerados > 0) {
            // The order itself goes last, after the rows that refer to it. With 3 items of which 1
            // is unpriced, all 3 are deleted with the order; with 3 priced items this block is
            // skipped, and with 0 items it always runs.
            ConsultaRetorno(Del_ItensDevolucao_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Exec();
            ConsultaRetorno(Del_DevolucaoRefaturado_SQL, {{"SEQUENCIAL_PEDIDO", pedido}, {"ID_DEVOLUCAO_PEDIDO", itens == 0 ? devolucao : QVariant()}})
                .Exec();
            ConsultaRetorno(Del_OcorrenciaDevolucao_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Exec();
            ConsultaRetorno(Del_PedidoDevolucao_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Exec();
        }
        // Leaves only the lambda, not FormClose. The deletions above still belong to the
        // transaction that ends normally, and merely the load is left out.
        if (!efetivado) return;
        // The load's number is drawn first because the insert and the later update of the orders
        // both need it.
        const long long romaneio = velmo::RetornaSequencia(QStringLiteral("Velmo_Ven.SQ_Romaneio"));
        // Stay null when the return screen is not there, so the load is created without vehicle,
        // seal and carrier.
        QVariant placa, lacre, transportadora;
        if (F_DevolucaoMercadoria) {
            placa = F_DevolucaoMercadoria->placa_veiculo;
            lacre = F_DevolucaoMercadoria->numero_lacre;
            transportadora = F_DevolucaoMercadoria->sequencial_transportadora;
        }
        // Exec() gives the number of rows created, which can be 0, as the insert also takes the
        // order's key and that order may just have been deleted above.
        const long long criados = ConsultaRetorno(Ins_RomaneioDevolucao_SQL, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                                                       {"USUARIO", velmo::RetornaUsuario()},
                                                                       {"OBSERVACOES", Memo1->toPlainText()},
                                                                       {"PLACA_VEICULO", placa},
                                                                       {"NUMERO_LACRE", lacre},
                                                                       {"SEQUENCIAL_TRANSPORTADORA", transportadora},
                                                                       {"SEQUENCIAL_PEDIDO", pedido}})
                                      .Exec();
        // The orders are tied to the load only if its row exists; otherwise they would point to a
        // number that no load has.
        if (criados > 0) ConsultaRetorno(Upd_PedidosRomaneio_SQL, {{"SEQUENCIAL_ROMANEIO", romaneio}}).Exec();
    });
}

// Enters the screen in the registry under its key as a modal screen. Takes() names NovoPedido as
// the receiver of the order, which is how MainTable gets set; a screen opened without that
// handover stops early in FormShow.
void RegistraDevolucaoDigitacaoPedido() {
    ScreenRegistry::Register(ScreenDef{velmo::telas::kDevolucaoDigitacaoPedido,
                                       [](Form* dono) { return Form::Create<TF_DevolucaoDigitacaoPedido>(dono); }, ModalRule::Modal, {}}
                                 .Takes(&TF_DevolucaoDigitacaoPedido::NovoPedido));
}

}  // namespace invoicing
