/*
 * Moves sales orders between a list of open orders and one load (romaneio), keeps the sequence in
 * which the load's orders are loaded, and sends the load to expedition. sequencial_romaneio is the
 * state shared by the handlers: empty means no load is shown, and the first add fills it through
 * CriaOuSelecionaRomaneio. FormShow must run before the other handlers, since it picks the SQL of
 * the list and sets FIsEquipe, on which the query parameters depend. One flag,
 * variante_.carregamento, switches the same code to the SQL and the rules of a second screen,
 * called the twin below.
 */
#include "loads/U_AdicionaPedidoRomaneio.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <utility>

#include "billing/U_ConsultaClienteSefaz.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "loads/U_AdicionaPedidoRomaneio_SQL.h"
#include "loads/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace loads {

using namespace platform::ui;
using platform::db::Database;
using platform::db::DataSet;
using platform::db::Sql;

GlobalForm<TF_AdicionaPedidoRomaneio> F_AdicionaPedidoRomaneio;
GlobalForm<TF_AdicionaPedidoRomaneioCarregamento> F_AdicionaPedidoRomaneioCarregamento;

namespace {

// A plain SQL comment inside the list texts, without effect while it stays there. FormShow puts
// kFiltroSelecionados in its place when orders are ticked, so the marker has to stand where an AND
// condition fits and where P is the order table's alias.
const char kMarcador[] = "/*FILTRO_PEDIDOS*/";
const char kFiltroSelecionados[] =
    " AND EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = P.SEQUENCIAL_PEDIDO) ";
const char kSelecione[] = "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
const char kUmPorMarchant[] = " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ";

// The same connection name that Q_Pedidos and Q_Pedido_Romaneio are created with.
Database& base() { return Database::byName(QStringLiteral("Data_Base")); }

// Joins keys for SQL that takes a list as one text: 12 and 15 give "12,15". An empty vector gives
// an empty text, so callers check for that first.
QString chaves(const std::vector<long long>& v) {
    QStringList l;
    for (long long k : v) l << QString::number(k);
    return l.join(u',');
}

// Shows the message and then leaves the caller by exception. Code after a call to it does not run,
// which is why the checks below need no return.
void para(const QString& texto, MsgDlgType tipo) {
    MessageDlg(texto, tipo, mbOK);
    rtl::Abort();
}

}  // namespace

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(Form* owner, orders::DigitacaoPedido& digitacao)
    : TF_AdicionaPedidoRomaneio(owner, digitacao, Variante{}) {}

// Builds the widgets and wires the events but opens no query; the list is opened by FormShow. The
// variant given here settles the object name, caption, load query and columns, and nothing in this
// unit changes it afterwards.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(Form* owner, orders::DigitacaoPedido& digitacao, Variante variante)
    : TF_Single_Form5(owner), digitacao_(digitacao), variante_(variante) {
    setObjectName(variante.carregamento ? QStringLiteral("F_AdicionaPedidoRomaneioCarregamento")
                                        : QStringLiteral("F_AdicionaPedidoRomaneio"));
    const QString titulo = variante.carregamento ? QStringLiteral("-") : QStringLiteral("Adiciona Pedido ao Romaneio");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    vFiltro_digitacao_pedido = digitacao.vFiltro_digitacao_pedido;
    resize(1100, 640);

    Q_Pedidos = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Pedidos->setObjectName(QStringLiteral("Q_Pedidos"));
    Q_Pedido_Romaneio = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Pedido_Romaneio->setObjectName(QStringLiteral("Q_Pedido_Romaneio"));
    // The text of the load query depends on the variant alone and can be set now. That of
    // Q_Pedidos also depends on the sales filter and on the ticked orders, so it waits for
    // FormShow.
    Q_Pedido_Romaneio->SetSql(QString::fromUtf8(variante.carregamento ? Q_Pedido_RomaneioCarregamento_SQL : Q_Pedido_Romaneio_SQL));
    ds_Pedidos = new DataSource(this, QStringLiteral("ds_Pedidos"), Q_Pedidos);
    ds_Pedido_Romaneio = new DataSource(this, QStringLiteral("ds_Pedido_Romaneio"), Q_Pedido_Romaneio);
    // Attached before anything opens the queries, so the very first opening already gets its
    // parameters, display formats and button states.
    Q_Pedidos->BeforeOpen = [this](DataSet& ds) { Q_PedidosBeforeOpen(ds); };
    Q_Pedidos->AfterOpen = [this](DataSet& ds) { Q_PedidosAfterOpen(ds); };
    Q_Pedido_Romaneio->AfterOpen = [this](DataSet& ds) { Q_Pedido_RomaneioAfterOpen(ds); };
    Q_Pedido_Romaneio->AfterScroll = [this](DataSet& ds) { Q_Pedido_RomaneioAfterScroll(ds); };

    auto* raiz = new QVBoxLayout(Panel_Client);
    auto* filtros = new QHBoxLayout;
    chkMeusPedidos = new CheckBox(Panel_Client, QStringLiteral("chkMeusPedidos"), QStringLiteral("Visualizar Somente  meus Pedidos"));
    chkMeusPedidos->OnClick = [this](QObject* s) { chkMeusPedidosClick(s); };
    // Hidden in the twin, where Q_PedidosBeforeOpen returns without sending the value of this box.
    chkMeusPedidos->setVisible(!variante.carregamento);
    CHK_FiltroData = new CheckBox(Panel_Client, QStringLiteral("CHK_FiltroData"), QStringLiteral("Data Entrega"));
    CHK_FiltroData->OnClick = [this](QObject* s) { CHK_FiltroDataClick(s); };
    DataInicialFiltro = new DateEdit(Panel_Client, QStringLiteral("DataInicialFiltro"));
    DataFinalFiltro = new DateEdit(Panel_Client, QStringLiteral("DataFinalFiltro"));
    B_Filtrar = new Button(Panel_Client, QStringLiteral("B_Filtrar"), QStringLiteral("Filtrar"));
    B_Filtrar->OnClick = [this](QObject* s) { B_FiltrarClick(s); };
    rdgNomeSocialRazaoSocial = new RadioGroup(Panel_Client, QStringLiteral("rdgNomeSocialRazaoSocial"), QStringLiteral("Identificar clientes por"));
    rdgNomeSocialRazaoSocial->SetItems({QStringLiteral("Nome Fantasia"), QStringLiteral("Razão Social")});
    // The index is set before OnClick is attached: the handler works on DBGrid1 and DBGrid2, which
    // do not exist yet at this point.
    rdgNomeSocialRazaoSocial->SetItemIndex(0);
    rdgNomeSocialRazaoSocial->OnClick = [this](QObject* s) { rdgNomeSocialRazaoSocialPropertiesChange(s); };
    for (QWidget* w : std::initializer_list<QWidget*>{chkMeusPedidos, CHK_FiltroData, DataInicialFiltro, DataFinalFiltro, B_Filtrar,
                                                       rdgNomeSocialRazaoSocial})
        filtros->addWidget(w);
    filtros->addStretch();
    raiz->addLayout(filtros);

    auto* meio = new QHBoxLayout;
    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral("Pedidos"));
    auto* l1 = new QVBoxLayout(GroupBox1);
    DBGrid1 = new Grid(GroupBox1, QStringLiteral("DBGrid1"), ds_Pedidos);
    DBGrid1->ReadOnly = true;
    DBGrid1->SetMultiSelect(true);
    DBGrid1->setToolTip(QString::fromUtf8(kSelecione));
    const bool twin = variante.carregamento;
    // The twin shows the delivery date ahead of the emission date and takes the freight from
    // FRETE. The client column has a Name because its FieldName changes at run time;
    // rdgNomeSocialRazaoSocialPropertiesChange finds it by that name.
    AddColumns(DBGrid1, {
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = twin ? "Entrega" : "Emissão", .FieldName = twin ? "DATA_ENTREGA" : "DATA_EMISSAO", .Width = 80},
        {.Caption = twin ? "Emissão" : "Entrega", .FieldName = twin ? "DATA_EMISSAO" : "DATA_ENTREGA", .Width = 80},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 80},
        {.Caption = "Código", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Name = "DBGrid1CLIENTE", .Caption = "Nome Fantasia Cliente", .FieldName = "FANTASIA", .Width = 180},
        {.Caption = "Local de Entrega", .FieldName = "LOCAL_ENTREGA", .Width = 200},
        {.Caption = "Frete", .FieldName = twin ? "FRETE" : "CODIGO_MODALIDADE_FRETE", .Width = 50},
        {.Caption = "CEP", .FieldName = "CEP", .Width = 70},
        {.Caption = "Cidade", .FieldName = "CIDADE", .Width = 100},
        {.Caption = "UF", .FieldName = "UF", .Width = 30},
        {.Caption = "Bairro", .FieldName = "BAIRRO", .Width = 100},
        {.Caption = "Tipo Comissão", .FieldName = "DESCRICAO_COMPOSICAO", .Width = 90, .Visible = !twin},
        {.Name = "DBGrid1PREVISAO", .Caption = "Previsão Embarque", .FieldName = "DATA_ENTREGA", .Width = 90},
        {.Caption = "Peso Pedido", .FieldName = "PESO_TOTAL_PEDIDO", .Width = 90},
    });
    // Not shown to the user but needed by the code: separa reads SEQUENCIAL_PEDIDO, COMPOSICAO and
    // QTDE_MARCHANT from this grid by record.
    AddHiddenColumns(DBGrid1, {"SEQUENCIAL_PEDIDO", "COMPOSICAO", "QTDE_MARCHANT", "CODIGO_EMPRESA"});
    // Title clicks are wired on this grid only. In the twin, CliqueTitulo carries the chosen order
    // over to the load's grid.
    DBGrid1->OnTitleClick = [this](Grid& g, int c) { CliqueTitulo(g, c); };
    l1->addWidget(DBGrid1);
    meio->addWidget(GroupBox1, 1);

    auto* setas = new QVBoxLayout;
    auto botao = [this](const char* nome, const char* texto) {
        return new Button(Panel_Client, QString::fromLatin1(nome), QString::fromUtf8(texto));
    };
    b_Adiciona = botao("b_Adiciona", ">");
    b_Adiciona_Todos = botao("b_Adiciona_Todos", ">>");
    b_Remove = botao("b_Remove", "<");
    b_Remove_Todos = botao("b_Remove_Todos", "<<");
    b_Adiciona->OnClick = [this](QObject* s) { b_AdicionaClick(s); };
    b_Adiciona_Todos->OnClick = [this](QObject* s) { b_Adiciona_TodosClick(s); };
    b_Remove->OnClick = [this](QObject* s) { b_RemoveClick(s); };
    b_Remove_Todos->OnClick = [this](QObject* s) { b_Remove_TodosClick(s); };
    setas->addStretch();
    for (auto* b : {b_Adiciona, b_Adiciona_Todos, b_Remove, b_Remove_Todos}) setas->addWidget(b);
    setas->addStretch();
    meio->addLayout(setas);

    GroupBox2 = new GroupBox(Panel_Client, QStringLiteral("GroupBox2"), QStringLiteral("Romaneio"));
    auto* l2 = new QVBoxLayout(GroupBox2);
    DBGrid2 = new Grid(GroupBox2, QStringLiteral("DBGrid2"), ds_Pedido_Romaneio);
    DBGrid2->ReadOnly = true;
    DBGrid2->SetMultiSelect(true);
    AddColumns(DBGrid2, {
        {.Caption = "Ord.", .FieldName = "ORDEM_CARREGAMENTO", .Width = 40},
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 80},
        {.Caption = "Código", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Name = "DBGrid2CLIENTE", .Caption = "Nome Fantasia Cliente", .FieldName = "FANTASIA", .Width = 180},
        {.Caption = "Local de Entrega", .FieldName = "LOCAL_ENTREGA", .Width = 200},
        {.Caption = "Frete", .FieldName = twin ? "FRETE" : "CODIGO_MODALIDADE_FRETE", .Width = 50},
        {.Caption = "Previsão Embarque", .FieldName = "DATA_ENTREGA", .Width = 90},
        {.Caption = "Cidade", .FieldName = "CIDADE", .Width = 100},
        {.Caption = "UF", .FieldName = "UF", .Width = 30},
        {.Caption = "Bairro", .FieldName = "BAIRRO", .Width = 100},
        {.Caption = "Peso Pedido", .FieldName = "PESO_TOTAL_PEDIDO", .Width = 90},
    });
    // SEQUENCIAL_PEDIDO is the key that the remove handlers collect from the selected records and
    // that adiciona gathers into clausula_in.
    AddHiddenColumns(DBGrid2, {"SEQUENCIAL_PEDIDO", "SITUACAO", "POSICAO"});
    l2->addWidget(DBGrid2, 1);
    auto* resumo = new QHBoxLayout;
    Label4 = new Label(GroupBox2, QStringLiteral("Label4"), QStringLiteral("0"));
    Label5 = new Label(GroupBox2, QStringLiteral("Label5"), QStringLiteral("0.000"));
    resumo->addWidget(new Label(GroupBox2, QStringLiteral("Label3"), QStringLiteral("Pedidos:")));
    resumo->addWidget(Label4);
    resumo->addWidget(new Label(GroupBox2, QStringLiteral("Label6"), QStringLiteral("Peso:")));
    resumo->addWidget(Label5);
    resumo->addStretch();
    l2->addLayout(resumo);
    auto* obs = new QHBoxLayout;
    obs->addWidget(new Label(GroupBox2, QStringLiteral("Label2"), QStringLiteral("Observações")));
    Edit1 = new Edit(GroupBox2, QStringLiteral("Edit1"));
    obs->addWidget(Edit1, 1);
    l2->addLayout(obs);
    meio->addWidget(GroupBox2, 1);

    auto* ordem = new QVBoxLayout;
    b_Sobe = botao("b_Sobe", "Subir");
    b_Desce = botao("b_Desce", "Descer");
    b_Sobe->OnClick = [this](QObject* s) { b_SobeClick(s); };
    b_Desce->OnClick = [this](QObject* s) { b_DesceClick(s); };
    ordem->addStretch();
    ordem->addWidget(b_Sobe);
    ordem->addWidget(b_Desce);
    ordem->addStretch();
    meio->addLayout(ordem);
    raiz->addLayout(meio, 1);

    auto* rodape = new QHBoxLayout;
    b_Romaneio = botao("b_Romaneio", "Romaneio");
    b_Romaneio->OnClick = [this](QObject* s) { b_RomaneioClick(s); };
    b_Enviar = botao("b_Enviar", "&Enviar Expedição");
    b_Enviar->OnClick = [this](QObject* s) { b_EnviarClick(s); };
    rodape->addWidget(b_Romaneio);
    rodape->addStretch();
    rodape->addWidget(b_Enviar);
    raiz->addLayout(rodape);

    OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
    // Has to come last: it writes to the labels, buttons and edit created above, and brings the
    // form to the state of having no load.
    semRomaneio();
}

// ---- showing and the lists ---------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // Starts each showing afresh. existe_romaneio turns true again when an existing load is picked
    // in CriaOuSelecionaRomaneio or, in the twin, in b_RomaneioClick.
    existe_romaneio = FIsRegiao = FIsEquipe = false;
    // The ticked orders are the rows of clausula_in under key 2, the same key kFiltroSelecionados
    // tests. A single row is enough to narrow the plain screen's list.
    const bool marcados = Sql(QStringLiteral("SELECT count(*) FROM velmo.clausula_in WHERE chave = 2")).Value().toLongLong() > 0;
    QString texto;
    const bool twin = variante_.carregamento;
    // "R" selects the list by sales region; whatever other value the filter holds selects the list
    // by sales team. The two flags record the choice for the parameters and for B_FiltrarClick.
    if (vFiltro_digitacao_pedido != QLatin1String("R")) {
        texto = QString::fromUtf8(twin ? Q_PedidosEquipeCarregamento_SQL : Q_PedidosEquipe_SQL);
        FIsEquipe = true;
    } else {
        texto = QString::fromUtf8(twin ? Q_PedidosRegiaoCarregamento_SQL : Q_PedidosRegiao_SQL);
        FIsRegiao = true;
    }
    // The orders ticked in the browser narrow the list, whatever their dates.
    if (marcados && !variante_.carregamento) texto.replace(QLatin1String(kMarcador), QLatin1String(kFiltroSelecionados));
    // Kept with the tick filter already in it, so chkMeusPedidosClick can come back to exactly
    // this text after a sort or a date filter has replaced it.
    FSQLRomaneio = texto;
    Q_Pedidos->SetSql(texto);
    // 0 turns the date condition off when orders were ticked, 1 leaves it on. A text without this
    // parameter is left as it is.
    if (auto* p = Q_Pedidos->ParamsList().find(QStringLiteral("FILTRAR_DATA"))) p->setAsInteger(marcados ? 0 : 1);
    AtribuiParametrosPedidos();
    // With visualizaPedidosUsuario at 1 the box is ticked and locked; otherwise it starts unticked
    // and the user may change it. It is set before the list opens because Q_PedidosBeforeOpen
    // reads it.
    const bool soMeus = digitacao_.visualizaPedidosUsuario == 1;
    chkMeusPedidos->SetChecked(soMeus);
    chkMeusPedidos->setEnabled(!soMeus);
    abreListaPedidos();
    HabilitaBotaoRomaneio();
    DataInicialFiltro->setEnabled(CHK_FiltroData->Checked());
    DataFinalFiltro->setEnabled(CHK_FiltroData->Checked());
    B_Filtrar->setEnabled(CHK_FiltroData->Checked());
    // Called directly so that both grids agree with the option chosen at the moment, even if
    // nobody clicks it.
    rdgNomeSocialRazaoSocialPropertiesChange(rdgNomeSocialRazaoSocial);
}

// Must run after the SQL is set, because the parameter looked up depends on the text: the team
// texts are given CODIGO_EQUIPE_VENDA, the region texts SEQUENCIAL_REGIAO_VENDA. FIsEquipe
// therefore has to match the text in use.
void TF_AdicionaPedidoRomaneio::AtribuiParametrosPedidos() {
    if (FIsEquipe)
        Q_Pedidos->ParamByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setAsString(digitacao_.EqpVenda());
    else
        Q_Pedidos->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setAsInteger(digitacao_.RegVenda().toLongLong());
    Q_Pedidos->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(digitacao_.empresa);
    // The twin takes its period from the dataEdit pair of the order-entry state, the plain screen
    // from the data pair.
    const QDate de = variante_.carregamento ? digitacao_.dataEdit : digitacao_.data;
    const QDate ate = variante_.carregamento ? digitacao_.dataFinalEdit : digitacao_.dataFinal;
    Q_Pedidos->ParamByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(de, QTime(0, 0)));
    // The end is the last second of the day, so orders with a time on the final day are included:
    // a period from the 10th to the 12th runs from the 10th 00:00:00 to the 12th 23:59:59.
    Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(ate, QTime(23, 59, 59)));
}

// The query is closed first so that the new text and parameter values are the ones executed.
void TF_AdicionaPedidoRomaneio::abreListaPedidos() {
    Q_Pedidos->Close();
    Q_Pedidos->Open();
}

// Filled in at each opening rather than in AtribuiParametrosPedidos, so a reload from any handler
// follows the check box as it stands. Texts without the parameter are passed over.
void TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen(DataSet&) {
    if (variante_.carregamento) return;
    if (Q_Pedidos->ParamsList().find(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")))
        Q_Pedidos->ParamByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).setAsInteger(chkMeusPedidos->Checked() ? 1 : 0);
}

// Formats are put on again after each opening, and a column missing from the text in use is
// skipped. With an empty list there is nothing to add, so both add buttons go off.
void TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen(DataSet& ds) {
    if (auto* f = ds.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral(",0.00");
    if (auto* f = ds.FindField(QStringLiteral("PESO_TOTAL_PEDIDO"))) f->DisplayFormat = QStringLiteral("###,###0.000");
    b_Adiciona->setEnabled(!ds.IsEmpty());
    b_Adiciona_Todos->setEnabled(!ds.IsEmpty());
}

// Shows the load held in sequencial_romaneio. The total labels come from a query of their own, so
// they are refreshed here together with the grid.
void TF_AdicionaPedidoRomaneio::abreRomaneio() {
    Q_Pedido_Romaneio->Close();
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(digitacao_.empresa);
    Q_Pedido_Romaneio->ParamByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneioAtual());
    Q_Pedido_Romaneio->Open();
    atualizaResumo();
}

// Sets the remove buttons from whether the load holds orders at all; Q_Pedido_RomaneioAfterScroll
// then narrows this by the order that is current.
void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(DataSet& ds) {
    if (auto* f = ds.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral(",0.00");
    if (auto* f = ds.FindField(QStringLiteral("PESO_TOTAL_PEDIDO"))) f->DisplayFormat = QStringLiteral("###,###0.000");
    b_Remove->setEnabled(!ds.IsEmpty());
    b_Remove_Todos->setEnabled(!ds.IsEmpty());
    // The twin keeps its close button off while its load holds orders.
    if (variante_.carregamento) B_Sair->setEnabled(ds.IsEmpty());
}

// Follows the current order of the load. Once boxes of it were expedited, with QDTE_EXPEDIDO above
// 0, both remove buttons go off until the user moves to an order without any.
void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll(DataSet& ds) {
    if (ds.IsEmpty()) return;
    const bool semCaixas = ds.FieldByName(QStringLiteral("QDTE_EXPEDIDO")).AsInteger() <= 0;
    b_Remove->setEnabled(semCaixas);
    b_Remove_Todos->setEnabled(semCaixas);
    // The order numbered 1 cannot go up and the one with the highest number cannot go down: in a
    // load numbered 1 to 4, order 4 has only the up button. The highest number is read from the
    // database at each move.
    const long long ordemAtual = ds.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
    b_Sobe->setEnabled(ordemAtual != 1);
    b_Desce->setEnabled(ordemAtual != maiorOrdem(romaneioAtual()));
}

// Reads the first column of the summary by position, so Q_ResumoRomaneio_SQL must keep the highest
// loading number there. The other users of that text read their columns by name.
int TF_AdicionaPedidoRomaneio::maiorOrdem(long long romaneio) {
    return int(Sql(QString::fromUtf8(Q_ResumoRomaneio_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio).Open().Fields(0).AsInteger());
}

// The order count comes from the summary in both variants, but the twin computes the weight with a
// separate query and leaves the PESO column of the summary unread.
void TF_AdicionaPedidoRomaneio::atualizaResumo() {
    Sql s(QString::fromUtf8(Q_ResumoRomaneio_SQL));
    auto& q = s.Bind("SEQUENCIAL_ROMANEIO", romaneioAtual()).Open();
    Label4->setText(q.FieldByName(QStringLiteral("PEDIDOS")).AsString());
    const double peso = variante_.carregamento ? Sql(QString::fromUtf8(Q_PesoRomaneioCarregamento_SQL))
                                                     .Bind("SEQUENCIAL_ROMANEIO", romaneioAtual())
                                                     .Value()
                                                     .toDouble()
                                               : q.FieldByName(QStringLiteral("PESO")).AsFloat();
    Label5->setText(rtl::FormatFloat(QStringLiteral("###,###,##0.000"), peso) + QStringLiteral(" KG"));
}

// Brings the form back to having no load. It changes only the screen: the load in the database
// keeps whatever orders it has, which lets b_EnviarClick call this after the load was sent.
void TF_AdicionaPedidoRomaneio::semRomaneio() {
    sequencial_romaneio.clear();
    Q_Pedido_Romaneio->Close();
    GroupBox2->SetCaption(QStringLiteral("Romaneio"));
    Label4->setText(QStringLiteral("0"));
    Label5->setText(QStringLiteral("0.000"));
    // Without a load there is nothing to decide at closing, so the close button is allowed again;
    // comRomaneio turns it off.
    B_Sair->setEnabled(true);
    b_Enviar->setEnabled(false);
    b_Remove->setEnabled(false);
    b_Remove_Todos->setEnabled(false);
    Edit1->clear();
}

// Expects sequencial_romaneio to be filled already, as the caption is built from it. The user now
// has to send the load or take the orders off before the close button returns.
void TF_AdicionaPedidoRomaneio::comRomaneio() {
    GroupBox2->SetCaption(QStringLiteral(" Romaneio Número - ") + sequencial_romaneio);
    B_Sair->setEnabled(false);
    b_Enviar->setEnabled(true);
}

// The button for choosing a load appears only while the same query that feeds its search returns
// rows. It is called again after a load was sent or emptied, since that changes the answer.
void TF_AdicionaPedidoRomaneio::HabilitaBotaoRomaneio() {
    const bool tem = Sql(QString::fromUtf8(Q_RomaneiosUsuario_SQL)).Open().RecordCount() > 0;
    b_Romaneio->setVisible(tem);
    b_Romaneio->setEnabled(tem);
}

// ---- the route planner's lock ------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::VerificaPermissaoRoteirizacao(long long romaneio) {
    // Lets the change through when the load has no route planning, or when it has and the user's
    // permission reads 1. Otherwise it warns, naming the planner, and aborts, so callers must ask
    // before they change any state.
    Sql s(QString::fromUtf8(Q_VerificaRoteirizacao_SQL));
    auto& q = s.Bind("SEQUENCIAL_ROMANEIO", romaneio).Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("POSSUI_ROTEIRIZACAO")).AsInteger() != 1) return;
    if (Sql(QString::fromUtf8(Q_PermiteAlterarIntegrado_SQL)).Value().toInt() == 1) return;
    para(QStringLiteral("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no ") +
             q.FieldByName(QStringLiteral("ROTEIRIZADOR")).AsString() + QStringLiteral("! Verifique!"),
         MsgDlgType::mtWarning);
}

// The same rule as VerificaPermissaoRoteirizacao, but it disables the six buttons instead of
// aborting. It first turns them all on, so it has to run after the queries were reopened, or their
// handlers would set the buttons over its result.
void TF_AdicionaPedidoRomaneio::HabilitaBotoesRoteirizacao(long long romaneio) {
    const std::initializer_list<Button*> seis{b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce};
    for (auto* b : seis) b->setEnabled(true);
    Sql s(QString::fromUtf8(Q_VerificaRoteirizacao_SQL));
    auto& q = s.Bind("SEQUENCIAL_ROMANEIO", romaneio).Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("POSSUI_ROTEIRIZACAO")).AsInteger() == 1 &&
        Sql(QString::fromUtf8(Q_PermiteAlterarIntegrado_SQL)).Value().toInt() != 1)
        for (auto* b : seis) b->setEnabled(false);
}

// ---- the load ----------------------------------------------------------------------------

QVariant TF_AdicionaPedidoRomaneio::RetornaObjetoCustoPedido(long long pedido) {
    // The value is returned as it comes, because a null is bound as null when the load is created,
    // while ValidaObjetoCustoRomaneio reads it as a number, where null counts as 0.
    return Sql(QString::fromUtf8(Q_ObjetoCustoPedido_SQL)).Bind("SEQUENCIAL_PEDIDO", pedido).Value();
}

// Fills sequencial_romaneio with a new or an existing load, or aborts and leaves it empty. It
// works on the current record of Q_Pedidos, so the caller has to locate the order that should give
// the load its data.
void TF_AdicionaPedidoRomaneio::CriaOuSelecionaRomaneio() {
    auto f = [this](const char* c) -> platform::db::Field& { return Q_Pedidos->FieldByName(QString::fromLatin1(c)); };
    // A new load takes company, departure date, region, cost object and freight kind from the
    // current order.
    auto cria = [&] {
        QVariant modalidade = f("CODIGO_MODALIDADE_FRETE").Value();
        // An order without a freight kind gets the company's default, and 0 when the company has
        // none either.
        if (f("CODIGO_MODALIDADE_FRETE").IsNull()) {
            Sql p(QString::fromUtf8(Q_FretePadraoEmpresa_SQL));
            auto& q = p.Bind("CODIGO_EMPRESA", f("CODIGO_EMPRESA").AsInteger()).Open();
            modalidade = q.IsEmpty() || q.Fields(0).IsNull() ? QVariant(0) : q.Fields(0).Value();
        }
        // The key is drawn from the sequence before the insert, so it is known here without
        // reading the new row back.
        const long long chave = velmo::RetornaSequencia(QStringLiteral("Velmo_Ven.SQ_Romaneio"));
        const QVariant objeto = RetornaObjetoCustoPedido(f("SEQUENCIAL_PEDIDO").AsInteger());
        Sql(QString::fromUtf8(Ins_RomaneioPedido_SQL))
            .Bind("SEQUENCIAL_ROMANEIO", chave)
            .Bind("CODIGO_EMPRESA", f("CODIGO_EMPRESA").AsInteger())
            .Bind("DATA_SAIDA", f("DATA_EMISSAO").Value())
            .Bind("SEQUENCIAL_REGIAO_VENDA", f("SEQUENCIAL_REGIAO_VENDA").Value())
            .Bind("CODIGO_OBJETO_CUSTO", objeto)
            .Bind("CODIGO_MODALIDADE_FRETE", modalidade)
            .Exec();
        // Set only after the insert went through: if the insert throws, the form still counts as
        // having no load.
        sequencial_romaneio = QString::number(chave);
        codigo_empresa = int(f("CODIGO_EMPRESA").AsInteger());
    };
    // Without the right to alter orders (alterarPedidos other than 1) the question is not asked
    // and a new load is created at once. With it, Yes creates one and any other answer leads to
    // choosing an existing load.
    if (digitacao_.alterarPedidos != 1 ||
        MessageDlg(QStringLiteral("Deseja gerar um novo romaneio? "), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
        cria();
        return;
    }
    QPointer<TF_DigitacaoPedidoSelecionaRomaneio> dialogo(Form::Create<TF_DigitacaoPedidoSelecionaRomaneio>(this));
    // Frees the dialog on the way out, including the aborts below. The QPointer turns null if the
    // dialog was deleted on closing, so it is not freed twice.
    rtl::ScopeExit libera{[&dialogo] {
        if (dialogo) dialogo->Free();
    }};
    // Given before ShowModal, so that the dialog already has the filter when it appears.
    dialogo->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    dialogo->ShowModal();
    // Closed by its window's box, the dialog chose nothing either.
    if (!dialogo || dialogo->cancela || dialogo->romaneioEscolhido <= 0) rtl::Abort();
    // Both checks on the chosen load come before sequencial_romaneio is touched, so a refusal
    // leaves the form without a load instead of showing one that may not be changed.
    const long long escolhido = dialogo->romaneioEscolhido;
    VerificaPermissaoRoteirizacao(escolhido);
    if (Sql(QString::fromUtf8(Q_Marchant_SQL)).Bind("SEQUENCIAL_ROMANEIO", escolhido).Value().toLongLong() > 0)
        para(QString::fromUtf8(kUmPorMarchant), MsgDlgType::mtError);
    sequencial_romaneio = QString::number(escolhido);
    // Tells adiciona to number the new orders after those already on the load instead of numbering
    // the load again.
    existe_romaneio = true;
}

// Links the orders one at a time; pedidos and ordens run in parallel. An order that is refused is
// skipped and the rest go on, so one call may include some orders and leave others. Skipping does
// not shift the numbers: of 5, 6 and 7, refusing the second leaves 5 and 7.
void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<long long>& pedidos, const std::vector<int>& ordens,
                                                      long long romaneio) {
    for (size_t k = 0; k < pedidos.size(); ++k) {
        const long long pedido = pedidos[k];
        // The list may have been read again since the key was collected. The checks below read the
        // current record, so an order that cannot be found is passed over.
        if (!Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)) continue;
        // Matters only when production to order is in use and the order has a production state.
        // "ES" and "FI" pass; another state gives a message and the order stays off the load.
        const QString producao = Q_Pedidos->FieldByName(QStringLiteral("SITUACAO_PRODUCAO")).AsString();
        if (!producao.isEmpty() && digitacao_.utilizaProducaoEncomenda == 1 && producao != QLatin1String("ES") &&
            producao != QLatin1String("FI")) {
            MessageDlg(QStringLiteral("Atenção! Pedido ") + QString::number(pedido) +
                           QStringLiteral(" está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio."),
                       MsgDlgType::mtInformation, mbOK);
            continue;
        }
        const long long numero = Q_Pedidos->FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsInteger();
        // A false result leaves this order out without a further message from here, and the loop
        // goes on with the next.
        if (!digitacao_.validaClienteInadimplenteRomaneio(double(Q_Pedidos->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger()),
                                                          double(Q_Pedidos->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()), this))
            continue;
        // Another station may have put the order on a load since the list was read.
        if (!orders::vinculaPedidoRomaneio(pedido, romaneio, digitacao_.inclusao.usuarioInclusaoRomaneio,
                                           digitacao_.inclusao.dataInclusaoRomaneio, ordens[k]))
            MessageDlg(orders::mensagemPedidoEmOutroRomaneio(numero, pedido), MsgDlgType::mtError, mbOK);
    }
}

// Splits the chosen records in two. An order counts as Marchant only with COMPOSICAO "R" and a
// QTDE_MARCHANT above 0, so "R" with 0 goes to the others. lista collects the Marchant keys for
// the message.
void TF_AdicionaPedidoRomaneio::separa(const std::vector<int>& registros, std::vector<long long>& marchant,
                                       std::vector<long long>& outros, QString& lista) {
    for (int r : registros) {
        const long long pedido = DBGrid1->Value(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
        const bool ehMarchant = DBGrid1->Value(r, QStringLiteral("COMPOSICAO")).toString() == QLatin1String("R") &&
                                DBGrid1->Value(r, QStringLiteral("QTDE_MARCHANT")).toLongLong() > 0;
        if (ehMarchant) {
            marchant.push_back(pedido);
            // The separator follows each key, the last one too, because the message goes on right
            // after it: 12 and 15 give "12, 15, " and then the rest of the sentence.
            lista += QString::number(pedido) + QStringLiteral(", ");
        } else {
            outros.push_back(pedido);
        }
    }
}

// Puts the given records of DBGrid1 on the load, creating or choosing the load first if none is
// shown. The rule behind the branches is that a Marchant order has a load to itself. registros
// must not be empty, since front() is taken from one of the two groups; both callers check this.
void TF_AdicionaPedidoRomaneio::adiciona(const std::vector<int>& registros) {
    clausula_in.clear();
    std::vector<long long> marchant, outros;
    QString lista;
    separa(registros, marchant, outros, lista);
    const QString deixados = QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: ") +
                             lista + QStringLiteral("não serão incluidos no romaneio!");
    const bool twin = variante_.carregamento;
    // The twin takes one butcher-agent order alone, and nothing with it.
    if (twin && (marchant.size() > 1 || (!marchant.empty() && !outros.empty())))
        para(QString::fromUtf8(kUmPorMarchant), MsgDlgType::mtError);
    // Remembered now, because CriaOuSelecionaRomaneio fills sequencial_romaneio and the numbering
    // further down still has to know which case this was.
    const bool novo = sequencial_romaneio.isEmpty();
    if (novo) {
        // Several Marchant orders alone are refused, since each needs a load of its own. If other
        // orders were chosen with them, those go on the new load and the Marchant ones are named
        // as left out; a single Marchant order alone is accepted.
        if (marchant.size() > 1 && outros.empty()) para(QString::fromUtf8(kUmPorMarchant), MsgDlgType::mtError);
        if (!marchant.empty() && !outros.empty()) MessageDlg(deixados, MsgDlgType::mtInformation, mbOK);
        // The load takes the order that was current, or the first of those added.
        const std::vector<long long>& escolhidos = outros.empty() ? marchant : outros;
        // Makes this order the current record, from which CriaOuSelecionaRomaneio takes the data
        // of a new load.
        Q_Pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), escolhidos.front());
        CriaOuSelecionaRomaneio();
    } else if (twin) {
        // In the twin, a load that already carries a Marchant order refuses a further order when
        // the list's current record has COMPOSICAO "R".
        if (Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty() &&
            Q_Pedido_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsInteger() > 0 &&
            Q_Pedidos->FieldByName(QStringLiteral("COMPOSICAO")).AsString() == QLatin1String("R"))
            para(QStringLiteral("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! "), MsgDlgType::mtInformation);
    } else {
        // On the plain screen a load that already carries a Marchant order takes no further order
        // of any kind.
        if (Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty() &&
            Q_Pedido_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsInteger() > 0)
            para(QStringLiteral("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "), MsgDlgType::mtInformation);
        // The load shown holds other orders or none, so Marchant orders are left out with a
        // message. If nothing else was chosen there is no work left, and the handler ends here.
        if (!marchant.empty()) {
            MessageDlg(deixados, MsgDlgType::mtInformation, mbOK);
            if (outros.empty()) rtl::Abort();
        }
    }
    comRomaneio();
    const long long carga = romaneioAtual();
    // The numbering continues from the highest number on the load: with 4 on it, two orders added
    // to a picked load get 5 and 6.
    ordem_carregamento = maiorOrdem(carga);
    // When outros is empty exactly one Marchant order is left, because the checks above have
    // stopped every case with more, so taking the front loses none.
    const std::vector<long long> incluir = outros.empty() ? std::vector<long long>{marchant.front()} : outros;
    std::vector<int> ordens;
    sequencialPedidosIncluir = incluir;
    count = int(incluir.size());
    for (long long p : incluir) {
        clausula_in += (clausula_in.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(p);
        // On a new load the orders take their places below by the load's order.
        ordens.push_back(existe_romaneio ? ++ordem_carregamento : 0);
    }
    // Done before any order is linked, so a difference in cost object stops the whole addition and
    // not just part of it.
    if (twin) ValidaObjetoCustoRomaneio(incluir, carga);
    IncluiPedidosRomaneio(incluir, ordens, carga);
    // Picked among existing loads the orders keep the numbers given; else the load is numbered
    // again in its order, the new ones last (the twin's shown load: each new one takes the
    // number of the load's orders).
    if (!existe_romaneio) {
        if (twin && !novo)
            Sql(QString::fromUtf8(Upd_OrdemQuantidadePedidos_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Bind("PEDIDOS", chaves(incluir)).Exec();
        else
            Sql(QString::fromUtf8(Upd_RenumeraPosicao_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Exec();
    }
    // Both lists are read again: the orders just linked leave the one and appear in the other, and
    // orders refused on the way stay where they were.
    abreListaPedidos();
    abreRomaneio();
    // Moves to the end of the load, where the orders just added are expected.
    if (!Q_Pedido_Romaneio->IsEmpty()) Q_Pedido_Romaneio->Last();
    QStringList doRomaneio;
    for (int r = 0; r < DBGrid2->ViewRowCount(); ++r) doRomaneio << DBGrid2->ViewValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toString();
    // Until here clausula_in held the keys just added; from now on it holds those of the whole
    // load in the order the grid shows them, for instance "12,15,18".
    clausula_in = doRomaneio.join(u',');
    // Last, because reopening the load has just set the same buttons through its own handlers.
    HabilitaBotoesRoteirizacao(carga);
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(QObject*) {
    const std::vector<int> registros = DBGrid1->SelectedRecords();
    if (registros.empty()) para(QString::fromUtf8(kSelecione), MsgDlgType::mtError);
    adiciona(registros);
}

// Reads the list again first, so that it adds the orders open now and not those open when the
// screen was last refreshed. An empty list ends it quietly.
void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(QObject*) {
    AtribuiParametrosPedidos();
    abreListaPedidos();
    if (Q_Pedidos->IsEmpty()) return;
    if (variante_.carregamento && Q_Pedidos->FieldByName(QStringLiteral("QTDE_MARCHANT")).AsInteger() > 1)
        para(QString::fromUtf8(kUmPorMarchant), MsgDlgType::mtError);
    // Record numbers start at 0 and cover the whole result, whatever is selected in the grid.
    std::vector<int> todos;
    for (int r = 0; r < Q_Pedidos->RecordCount(); ++r) todos.push_back(r);
    // Every order goes through the same inclusion as a single add.
    adiciona(todos);
}

// ---- taking orders off -------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::retira(const std::vector<long long>& pedidos) {
    // Taken once at the start, because semRomaneio at the end clears the value romaneioAtual
    // reads. The caller makes sure that pedidos is not empty.
    const long long carga = romaneioAtual();
    const QString lista = chaves(pedidos);
    Database& db = base();
    // The check for invoiced orders and the removal share one transaction, so no order can be
    // invoiced between the two.
    db.startTransaction();
    try {
        // Locked before their situation is read: a billing run that holds them ends first.
        Sql faturados(QString::fromUtf8(Q_PedidosFaturados_SQL));
        auto& q = faturados.Bind("PEDIDOS", lista).Open();
        if (!q.IsEmpty()) {
            // The key is read before the rollback, while the result is still at hand. The rollback
            // comes before the message, so no row stays locked while the window waits for the
            // user.
            const QString chave = q.Fields(0).AsString();
            db.rollback();
            para(QStringLiteral("Operação não Permitida! O Pedido (") + chave + QStringLiteral("), está Faturado!"), MsgDlgType::mtError);
        }
        Sql(QString::fromUtf8(Upd_RetiraPedidos_SQL)).Bind("PEDIDOS", lista).Bind("SEQUENCIAL_ROMANEIO", carga).Exec();
        db.commit();
    } catch (const rtl::EAbort&) {
        // This is the abort raised by para above, after the rollback was already done, so it is
        // only passed on.
        throw;
    } catch (...) {
        // Any other failure undoes the removal as a whole. The test covers a failure that came
        // when the transaction had already ended.
        if (db.inTransaction()) db.rollback();
        throw;
    }
    abreListaPedidos();
    // Orders remain if one has a loading number or, failing that, if the summary counts any:
    // orders without a number keep the load alive too.
    if (maiorOrdem(carga) > 0 || Sql(QString::fromUtf8(Q_ResumoRomaneio_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Open()
                                         .FieldByName(QStringLiteral("PEDIDOS")).AsInteger() > 0) {
        // Closes the gap left by the orders taken off before the load is shown again.
        Sql(QString::fromUtf8(Upd_RenumeraPosicao_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Exec();
        abreRomaneio();
        return;
    }
    // The last order has gone, so the empty load is deleted, with the text of the variant in use,
    // and the form goes back to having no load.
    Sql(QString::fromUtf8(variante_.carregamento ? Del_RomaneioVazioCarregamento_SQL : Del_RomaneioVazio_SQL))
        .Bind("SEQUENCIAL_ROMANEIO", carga)
        .Exec();
    semRomaneio();
    HabilitaBotaoRomaneio();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick(QObject*) {
    sequencial_pedido = 0;
    romaneio = 0;
    const std::vector<int> registros = DBGrid2->SelectedRecords();
    if (registros.empty()) para(QString::fromUtf8(kSelecione), MsgDlgType::mtError);
    // Keys are collected before retira starts, because it reloads the grid and the record numbers
    // would then point elsewhere.
    std::vector<long long> pedidos;
    for (int r : registros) pedidos.push_back(DBGrid2->Value(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong());
    retira(pedidos);
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(QObject*) {
    if (!Q_Pedido_Romaneio->Active()) return;
    std::vector<long long> pedidos;
    for (int r = 0; r < Q_Pedido_Romaneio->RecordCount(); ++r)
        // The twin leaves the orders whose boxes were read.
        if (!variante_.carregamento || DBGrid2->Value(r, QStringLiteral("QDTE_EXPEDIDO")).toLongLong() <= 0)
            pedidos.push_back(DBGrid2->Value(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong());
    // In the twin this happens when boxes were read for every order of the load; nothing is
    // changed then.
    if (pedidos.empty()) return;
    retira(pedidos);
    // retira has cleared the number if the load was emptied and deleted. If it is still set,
    // orders stayed behind, and the screen lets go of the load while those orders remain on it in
    // the database.
    if (!sequencial_romaneio.isEmpty()) {
        semRomaneio();
        HabilitaBotaoRomaneio();
    }
}

// ---- the loading order -------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::ReposicionaRegistro(long long pedido) {
    // Reopening puts the cursor back at the start. Finding the order again keeps it current, so
    // that repeated clicks go on moving the same one.
    abreRomaneio();
    Q_Pedido_Romaneio->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

// Moves the current order one step earlier. The key is read before anything runs, since the reload
// afterwards needs it to find the order again.
void TF_AdicionaPedidoRomaneio::b_SobeClick(QObject*) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    const long long pedido = Q_Pedido_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
    // Run with Open, not Exec, so the text has to return a result. The commit comes before the
    // reload, which then shows the settled numbers.
    Sql(QString::fromUtf8(Q_AdiantaOrdem_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneioAtual()).Bind("SEQUENCIAL_PEDIDO", pedido).Open();
    base().commitWork();
    ReposicionaRegistro(pedido);
}

// The counterpart of b_SobeClick: the same steps with Q_RetardaOrdem_SQL.
void TF_AdicionaPedidoRomaneio::b_DesceClick(QObject*) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    const long long pedido = Q_Pedido_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
    Sql(QString::fromUtf8(Q_RetardaOrdem_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneioAtual()).Bind("SEQUENCIAL_PEDIDO", pedido).Open();
    base().commitWork();
    ReposicionaRegistro(pedido);
}

// ---- sending -----------------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::b_EnviarClick(QObject*) {
    // Sends the load: freight check, status check of the clients, then the update in a
    // transaction. The load is let go on screen only after the commit, so a failure leaves it
    // shown and it can be sent again.
    const long long carga = romaneioAtual();
    if (carga <= 0) return;
    if (!digitacao_.ValidaTipoFretePedidoRomaneio(double(carga))) rtl::Abort();
    // The company is read from the load itself rather than from the order-entry state, because a
    // load chosen from the search was not necessarily created here.
    const long long empresa = Sql(QStringLiteral("SELECT codigo_empresa FROM velmo_ven.romaneio WHERE sequencial_romaneio = :r"))
                                  .Bind("r", carga)
                                  .Value()
                                  .toLongLong();
    // The status check shows its window and questions before any order row is locked.
    if (variante_.carregamento || velmo::ConsultaSefazObrigatoria(QStringLiteral("ROMANEIO"), empresa, 0))
        billing::ConfereClientesSefaz(billing::TF_ConsultaClienteSefaz::Geracao::Expedicao, carga, QStringLiteral("Expedição"));
    Database& db = base();
    // If a transaction is already open the work joins it, and the commit below ends it; a new one
    // is started only when there is none.
    if (!db.inTransaction()) db.startTransaction();
    try {
        if (!variante_.carregamento) enviaOrdemEntrega(db, empresa, carga);
        // The remarks typed by the user are saved in the same statement that sends the load.
        // semRomaneio empties the edit, so it must not run before this.
        Sql(QString::fromUtf8(Upd_EnviaExpedicao_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Bind("OBSERVACOES", Edit1->text()).Exec();
        db.commit();
    } catch (const rtl::EAbort&) {
        // The abort comes from enviaOrdemEntrega, which has already rolled back before showing its
        // message.
        throw;
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
    semRomaneio();
    HabilitaBotaoRomaneio();
}

// Runs inside the transaction of b_EnviarClick, and only for the plain screen. A value of 1 in the
// first column has the load's order go through Upd_InverteOrdem_SQL before the load is sent;
// another value leaves it as it is.
void TF_AdicionaPedidoRomaneio::enviaOrdemEntrega(Database& db, long long empresa, long long carga) {
    Sql p(QString::fromUtf8(Q_UtilizaOrdemEntrega_SQL));
    auto& q = p.Bind("CODIGO_EMPRESA", empresa).Open();
    if (q.IsEmpty()) {
        // Without a parameter row for the company the sending is refused. The transaction is ended
        // first, so nothing stays locked behind the message.
        db.rollback();
        para(QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "),
             MsgDlgType::mtWarning);
    }
    if (q.Fields(0).AsInteger() == 1) Sql(QString::fromUtf8(Upd_InverteOrdem_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Exec();
}

// Stops at the first order whose cost object differs from the load's. An empty one reads as 0 on
// both sides, so an order without a cost object fits a load without one but not a load with 7.
void TF_AdicionaPedidoRomaneio::ValidaObjetoCustoRomaneio(const std::vector<long long>& pedidos, long long carga) {
    const long long doRomaneio =
        Sql(QString::fromUtf8(Q_ObjetoCustoRomaneio_SQL)).Bind("SEQUENCIAL_ROMANEIO", carga).Value().toLongLong();
    for (long long p : pedidos)
        if (RetornaObjetoCustoPedido(p).toLongLong() != doRomaneio)
            para(QStringLiteral("A categoria do pedido (") + QString::number(p) +
                     QStringLiteral(") não possui o mesmo objeto de custo do romaneio!"),
                 MsgDlgType::mtError);
}

// With no load open, or an empty one, closing goes ahead. Otherwise the twin refuses to close, and
// the plain screen has the user send the load or take its orders off, so that it is not left half
// done.
void TF_AdicionaPedidoRomaneio::FormCloseQuery(QObject*, bool& canClose) {
    if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
    if (variante_.carregamento) {
        canClose = false;
        return;
    }
    try {
        if (MessageDlg(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) ==
            mrYes)
            b_EnviarClick(this);
        else
            b_Remove_TodosClick(this);
    } catch (...) {
        // A refusal or an error keeps the screen open on its load.
        canClose = false;
        // Passed on after closing was refused, so the message or error still reaches whoever
        // handles it.
        throw;
    }
}

// Brings back an earlier load of the user. The permission is checked before sequencial_romaneio
// changes, so a refusal keeps the load shown before.
void TF_AdicionaPedidoRomaneio::b_RomaneioClick(QObject*) {
    const QVariant v = velmo::F_PesquisaGlobal5->Open(QString::fromUtf8(Q_RomaneiosUsuario_SQL), 1, 1, 0, velmo::pgWordSearch);
    // Leaving the search without a choice gives no value, and nothing changes.
    if (v.isNull() || !v.isValid()) return;
    const long long escolhido = v.toLongLong();
    VerificaPermissaoRoteirizacao(escolhido);
    sequencial_romaneio = QString::number(escolhido);
    // In the twin, orders added to a load picked here are numbered after the existing ones; on the
    // plain screen the load is numbered again after each addition.
    if (variante_.carregamento) existe_romaneio = true;
    // The sequence counts: opening the load sets the buttons by its contents, comRomaneio then
    // turns the close button off, and the route lock has the last word on the six buttons.
    abreRomaneio();
    comRomaneio();
    HabilitaBotoesRoteirizacao(escolhido);
}

// ---- filters -----------------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(QObject*) {
    // The base text again (a delivery-date filter ends here); the parameters keep their values.
    Q_Pedidos->SetSql(FSQLRomaneio);
    AtribuiParametrosPedidos();
    abreListaPedidos();
    HabilitaBotaoRomaneio();
}

// Only prepares the fields. Ticking the box proposes today for both dates and unticking empties
// them, but the list stays as it is until B_Filtrar is clicked.
void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(QObject*) {
    const bool on = CHK_FiltroData->Checked();
    if (on) {
        DataInicialFiltro->SetDate(QDate::currentDate());
        DataFinalFiltro->SetDate(QDate::currentDate());
    } else {
        DataInicialFiltro->SetDate(QDate());
        DataFinalFiltro->SetDate(QDate());
    }
    DataInicialFiltro->setEnabled(on);
    DataFinalFiltro->setEnabled(on);
    B_Filtrar->setEnabled(on);
}

// Swaps in the text with the delivery-date condition. FSQLRomaneio is left alone, which is what
// lets chkMeusPedidosClick go back to the unfiltered list.
void TF_AdicionaPedidoRomaneio::B_FiltrarClick(QObject*) {
    Q_Pedidos->Close();
    const bool twin = variante_.carregamento;
    // Four texts, by team or region and by variant. The flags set in FormShow choose the row, so
    // the text always fits the parameter that AtribuiParametrosPedidos fills next.
    Q_Pedidos->SetSql(QString::fromUtf8(FIsEquipe ? (twin ? Q_PedidoEquipeFiltroDataCarregamento_SQL : Q_PedidoEquipeFiltroData_SQL)
                                                  : (twin ? Q_PedidoRegiaoFiltroDataCarregamento_SQL : Q_PedidoRegiaoFiltroData_SQL)));
    AtribuiParametrosPedidos();
    // The delivery dates come on top of the general period set just before. The end again reaches
    // to the last second, so the same day in both fields covers that whole day.
    Q_Pedidos->ParamByName(QStringLiteral("DATA_INICIAL_FILTRO")).setAsDateTime(QDateTime(DataInicialFiltro->Date(), QTime(0, 0)));
    Q_Pedidos->ParamByName(QStringLiteral("DATA_FINAL_FILTRO")).setAsDateTime(QDateTime(DataFinalFiltro->Date(), QTime(23, 59, 59)));
    abreListaPedidos();
}

namespace {

// The sort markers: the lines from "/* Clausula ORDER BY */" on give way to the column's order;
// a text without them is wrapped once. The field comes from our own column list.
void ordenaPor(platform::db::Query& q, const QString& campo) {
    QStringList linhas = q.SQL();
    // indexOf with a regular expression asks for a match of the whole line, hence the ".*" on both
    // sides.
    const int i = linhas.indexOf(QRegularExpression(QStringLiteral(".*/\\* Clausula ORDER BY \\*/.*")));
    // A second click finds the marker written by the first and cuts from there, so the text does
    // not grow with each sort.
    if (i >= 0) {
        linhas = linhas.mid(0, i);
    } else {
        // The whole query becomes a subquery, so that the order can name a result column whatever
        // tables and aliases the inner text uses.
        linhas.prepend(QStringLiteral("SELECT * FROM ("));
        linhas << QStringLiteral(") Y") << QStringLiteral("/* Clausula WHERE */");
    }
    // PostgreSQL folds unquoted names to lower case, so the quoted name has to be in lower case to
    // match: VALOR_TOTAL becomes ORDER BY "valor_total".
    linhas << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY \"") + campo.toLower() + u'"';
    q.SetSqlLines(linhas);
}

}  // namespace

// Sorts in the database by the field of the clicked column, so the list is read again. For the
// client column this is the field shown at the moment, the trade name or the company name.
void TF_AdicionaPedidoRomaneio::CliqueTitulo(Grid& grid, int column) {
    const QString campo = grid.Columns()[size_t(column)].FieldName;
    ordenaPor(*Q_Pedidos, campo);
    abreListaPedidos();
    // The twin orders its load grid by the same column.
    if (variante_.carregamento && Q_Pedido_Romaneio->Active() && Q_Pedido_Romaneio->FindField(campo)) {
        ordenaPor(*Q_Pedido_Romaneio, campo);
        Q_Pedido_Romaneio->Close();
        Q_Pedido_Romaneio->Open();
    }
}

// Switches the client column of both grids between trade name and company name. Both fields come
// with the rows already read, so the grids are only redrawn and no query is opened.
void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(QObject*) {
    const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
    for (auto [grade, nome] : {std::pair{DBGrid1, "DBGrid1CLIENTE"}, std::pair{DBGrid2, "DBGrid2CLIENTE"}}) {
        const int c = grade->ColumnIndex(QString::fromLatin1(nome));
        // A grid without a column of that name is left as it is.
        if (c < 0) continue;
        grade->Columns()[size_t(c)].FieldName = razao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("FANTASIA");
        grade->SetColumnCaption(c, razao ? QStringLiteral("Razão Social") : QStringLiteral("Nome Fantasia"));
        grade->Reload();
    }
}

}  // namespace loads
