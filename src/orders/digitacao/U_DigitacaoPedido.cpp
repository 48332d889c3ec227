/*
 * Runs the order entry browser: it lists orders, opens the detail form to create or change one,
 * and fills, checks and tidies up the record through the events of MainTable. The browser and the
 * detail share that dataset and reach each other through global form pointers, so handlers test
 * whether a detail is assigned. The company row, sales parameters and user rights are loaded in
 * FormCreate and steer the later steps. Further methods reserve invoice numbers, query the
 * customer's tax registration, and cancel or delete orders. The billing screen enters through
 * EditaPedidoRomaneio, which opens the detail for a single order.
 */
#include "orders/digitacao/U_DigitacaoPedido.h"

#include <QPointer>

#include "billing/U_ConsultaClienteSefaz_SQL.h"
#include "billing/U_SEFAZ.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedido_Registro_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

GlobalForm<TF_DigitacaoPedido> F_DigitacaoPedido;

// Lets other units read a sales parameter without holding the browser. The result is 0 when no
// browser exists, so a caller cannot tell that case from a stored 0.
int ParametroVenda(const char* coluna) { return F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->ParametroVenda(coluna) : 0; }

QString ParametroVendaTexto(const char* coluna) {
    return F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->ParametroVendaTexto(coluna) : QString();
}

// Opens the parameters on first use with the company last bound to the query. Gives null when
// there is no parameter row or no such column, which the two readers below turn into 0 or an empty
// text.
platform::db::Field* TF_DigitacaoPedido::campoParametroVenda(const char* coluna) {
    if (!Q_Parametros->Active()) Q_Parametros->Open();
    return Q_Parametros->IsEmpty() ? nullptr : Q_Parametros->FindField(QString::fromLatin1(coluna));
}

int TF_DigitacaoPedido::ParametroVenda(const char* coluna) {
    auto* f = campoParametroVenda(coluna);
    return f ? int(f->AsInteger()) : 0;
}

QString TF_DigitacaoPedido::ParametroVendaTexto(const char* coluna) {
    auto* f = campoParametroVenda(coluna);
    return f ? f->AsString() : QString();
}

// Shared by FormCreate, which creates it, by the customer query, which creates it again if it is
// missing, and by FormDestroy, which frees it.
GlobalForm<billing::TF_SEFAZ> F_SEFAZ;

namespace {

QString texto(const char* sql) { return QString::fromUtf8(sql); }

// Creates a query owned by the form, with its object name and SQL set; parameters are bound later,
// before each opening.
Query* consulta(Form* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(texto(sql));
    return q;
}

platform::db::Database& banco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }


}  // namespace

TF_DigitacaoPedido::TF_DigitacaoPedido(Form* owner) : TF_EntryGrid5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedido"));
    setWindowTitle(QStringLiteral("Digitação Pedido Venda"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_DigitacaoPedido = this;
    MainTable->SetSql(texto(MainTable_SQL));
    UPD_MainTable.InsertSQL = texto(UPD_MainTable_Insert_SQL);
    UPD_MainTable.ModifySQL = texto(UPD_MainTable_Modify_SQL);
    UPD_MainTable.DeleteSQL = texto(UPD_MainTable_Delete_SQL);
    MainTable->AfterInsert = [this](DataSet& d) { MainTableAfterInsert(d); };
    MainTable->OnNewRecord = [this](DataSet& d) { MainTableNewRecord(d); };
    MainTable->BeforeEdit = [this](DataSet& d) { MainTableBeforeEdit(d); };
    MainTable->BeforePost = [this](DataSet& d) { MainTableBeforePost(d); };
    // Takes the place of the plain after-post step; the handler calls MainTableAfterPost itself,
    // and just for a real save.
    MainTable->AfterPost = [this](DataSet& d) { MainTableAfterPostPedido(d); };
    MainTable->AfterCancel = [this](DataSet& d) { MainTableAfterCancel(d); };
    MainTable->BeforeDelete = [this](DataSet& d) { MainTableBeforeDelete(d); };

    Q_Empresa = consulta(this, "Q_Empresa", Q_Empresa_SQL);
    // The same handler serves opening and scrolling, so the company's flags are set for the first
    // row as well as after each change of row.
    Q_Empresa->AfterOpen = [this](DataSet& d) { Q_EmpresaAfterScroll(d); };
    Q_Empresa->AfterScroll = [this](DataSet& d) { Q_EmpresaAfterScroll(d); };
    DsQ_Empresa = new DataSource(this, QStringLiteral("DsQ_Empresa"), Q_Empresa);
    Q_Parametros = consulta(this, "Q_Parametros", Q_Parametros_SQL);
    Q_VerificaPermissao = consulta(this, "Q_VerificaPermissao", Q_VerificaPermissao_SQL);
    Q_Funcionario = consulta(this, "Q_Funcionario", Q_Funcionario_SQL);
    Q_Observacoes = consulta(this, "Q_Observacoes", Q_Observacoes_SQL);
    // With cached updates a post stays in memory until ApplyUpdates sends it through
    // UPD_Observacoes, which the AfterPost handler below does.
    Q_Observacoes->CachedUpdates = true;
    UPD_Observacoes.ModifySQL = texto(UPD_Observacoes_SQL);
    Q_Observacoes->UpdateObject = &UPD_Observacoes;
    // Posting the observations writes them at once, in the transaction of the save that posts them.
    Q_Observacoes->AfterPost = [](DataSet& d) {
        // The cache is written first and cleared afterwards; the other way round the pending
        // change would be dropped before it reached the database.
        d.ApplyUpdates();
        d.CommitUpdates();
    };
    DS_Observacoes = new DataSource(this, QStringLiteral("DS_Observacoes"), Q_Observacoes);

    // Deleting is hidden in this browser, from the toolbar and the menu alike; an order is ended
    // through the cancel button added below.
    B_Exclui->setVisible(false);
    Exclui1->setVisible(false);
    B_Pesquisa_Principal->setText(QStringLiteral("Est&oque"));
    B_Pesquisa_Principal->setVisible(true);
    B_Carregamento = new SpeedButton(this, QStringLiteral("B_Carregamento"), QStringLiteral("&Gerar Romaneio"));
    B_Carregamento->setToolTip(QStringLiteral("Gerar Romaneio"));
    B_Cancela = new SpeedButton(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Cancela->setToolTip(QStringLiteral("Cancelar Pedido"));
    B_MoverPedido = new SpeedButton(this, QStringLiteral("B_MoverPedido"), QStringLiteral("&Mover"));
    B_MoverPedido->setToolTip(QStringLiteral("Mover o pedido para outra Empresa"));
    for (auto* b : {B_Carregamento, B_Cancela, B_MoverPedido}) ToolBar1->AddControl(b);
    lblEqpVenda = new Label(this, QStringLiteral("lblEqpVenda"));
    lbRegiaoVenda = new Label(this, QStringLiteral("lbRegiaoVenda"));
    lblEqpVenda->setVisible(false);
    lbRegiaoVenda->setVisible(false);
    // The list date starts as today. MainTableAfterInsert uses it as the earliest issue date of a
    // new order.
    Data = QDate::currentDate();
    criaLista();
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() = default;

// The company of the selected row counts first; the session's company is the fallback while the
// company query is closed or empty.
double TF_DigitacaoPedido::empresaAtual() {
    if (Q_Empresa->Active() && !Q_Empresa->IsEmpty()) return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    return velmo::RetornaEmpresa().toDouble();
}

// Order matters here: the company is located before anything that asks empresaAtual, and the
// rights are read before the cancel button is set from them.
void TF_DigitacaoPedido::FormCreate(QObject* sender) {
    TF_EntryGrid5::FormCreate(sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    const QVariant atual = velmo::RetornaEmpresa();
    // Without a session company the cursor stays on the first permitted row, and that company
    // becomes the current one.
    if (!atual.isNull()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), atual);
    empresa = (long long)empresaAtual();
    // Keeps the list's SQL as it stands at this point, before a filter is put into it.
    MainTableOriginal = MainTable->SqlText();
    F_SEFAZ = Form::Create<billing::TF_SEFAZ>(this);
    validarGravacaoPedido = true;
    BuscaPermissaoUsuario();
    // A user without a permission row is treated like one without the right: the button is
    // disabled.
    B_Cancela->setEnabled(!Q_VerificaPermissao->IsEmpty() &&
                          Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO")).AsInteger() == 1);
    LeParametrosVenda();
    vGerarRomaneioPedido = velmo::RetornaConfig(QStringLiteral("gerar_romaneio_pedido")).toInt();
    B_Carregamento->setVisible(vGerarRomaneioPedido != 0);
    // The production column and group follow the company.
    Q_EmpresaAfterScroll(*Q_Empresa);
}

// Closing first makes the query run again for the current company. The three cached settings below
// must be refreshed here too, as later code reads the fields and not the query.
void TF_DigitacaoPedido::LeParametrosVenda() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaAtual());
    Q_Parametros->Open();
    vFiltro_digitacao_pedido = ParametroVendaTexto("FILTRO_DIGITACAO_PEDIDO");
    validarTipoFreteRomaneio = ParametroVenda("VALIDAR_TIPO_FRETE_ROMANEIO");
    utilizaOrdemCarregamento = ParametroVenda("UTILIZA_ORDEM_CARREGAMENTO");
}

void TF_DigitacaoPedido::FormDestroy(QObject* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    // Freed and then cleared, so no later test of Assigned finds a pointer to a destroyed form.
    if (F_SEFAZ.Assigned()) F_SEFAZ->Free();
    F_SEFAZ.Clear();
}

void TF_DigitacaoPedido::Q_EmpresaAfterScroll(DataSet& d) {
    // With no company row the flags keep the values they had.
    if (d.IsEmpty()) return;
    ProcessoSimplificadoExpedicaoManual = d.FieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).AsInteger() == 1;
    utilizaProducaoEncomenda = d.FieldByName(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")).AsInteger();
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
    // Reads the rights afresh on each call, so B_AlteraClick judges by the permissions in force at
    // the click and not by those of the form's creation. No row means 0 for both flags, that is,
    // no right.
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario());
    Q_VerificaPermissao->Open();
    alterarPedidos = Q_VerificaPermissao->IsEmpty() ? 0 : Q_VerificaPermissao->FieldByName(QStringLiteral("ALTERAR_PEDIDOS")).AsInteger();
    visualizaPedidosUsuario =
        Q_VerificaPermissao->IsEmpty() ? 0 : Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).AsInteger();
}

// ---- the record's life cycle ---------------------------------------------------------------

void TF_DigitacaoPedido::reabreLista(double pedido) {
    // The flag marks the reopening as coming from the detail form. The scope guard lowers it even
    // if opening the list raises, so it cannot stay set for later reads.
    ChamadaTelaDetalhe = true;
    rtl::ScopeExit fim{[this] { ChamadaTelaDetalhe = false; }};
    if (MainTable->Active()) {
        MainTable->Close();
        MainTable->Open();
    }
    // Reopening puts the cursor on the first row, so the order is located again by key. A list
    // that was closed stays closed and nothing is located.
    if (MainTable->Active()) MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

void TF_DigitacaoPedido::B_NovoClick(QObject*) {
    // QPointer turns null if the detail is destroyed while it is open, so the guard below does not
    // free it twice. The global pointer is cleared in either case.
    QPointer<TF_DigitacaoPedidoDetalhe> detalhe(Form::Create<TF_DigitacaoPedidoDetalhe>(this));
    rtl::ScopeExit libera{[&detalhe] {
        if (detalhe) detalhe->Free();
        F_DigitacaoPedidoDetalhe.Clear();
    }};
    // These two flags tell a new order from a change, and they have to be set before NovoRegistro
    // hands control to the detail.
    novo = true;
    altera = false;
    detalhe->realiza_consulta = 1;
    detalhe->btnHabilitaPedido->setEnabled(false);
    detalhe->NovoRegistro(MainTable);
    // The key is read after the detail is done, so the list returns to the order just entered, or
    // passes 0 when the dataset is empty.
    reabreLista(MainTable->IsEmpty() ? 0 : MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
}

void TF_DigitacaoPedido::B_AlteraClick(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    auto v = [this](const char* c) { return MainTable->FieldByName(QString::fromLatin1(c)).AsString(); };
    // Built before the detail opens, so the text holds the customer, agent, value and terms as
    // they were before the change.
    Log = QStringLiteral("(Alteração): Pedido: ") + v("NUMERO_PEDIDO") + QStringLiteral(" - Usuário: ") + velmo::RetornaUsuario() +
          QStringLiteral("; Data: ") + velmo::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy")) +
          QStringLiteral("; Cliente: ") + v("CODIGO_CLIENTE") + QStringLiteral("-") + v("NOME_FANTASIA_CLIENTE") +
          QStringLiteral("; Agente: ") + v("CODIGO_REPRESENTANTE") + QStringLiteral("-") + v("NOME_FANTASIA_REPRESENTANTE") +
          QStringLiteral("; Valor: ") + v("VALOR_TOTAL") + QStringLiteral("; Cond Pagto: ") + v("CODIGO_CONDICAO_PAGAMENTO") +
          QStringLiteral("-") + v("DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral("; Peso: ") + v("PESO") +
          QStringLiteral("; Qtde Itens: ") + v("QUANTIA_ITENS") + QStringLiteral("; Categoria Pedido: ") + v("SEQUENCIAL_CATEGORIA_PEDIDO");
    BuscaPermissaoUsuario();
    // Kept now, because the edit and the reopening move the cursor and the key is needed at the
    // end to find the row again.
    const double pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    QPointer<TF_DigitacaoPedidoDetalhe> detalhe(Form::Create<TF_DigitacaoPedidoDetalhe>(this));
    rtl::ScopeExit libera{[&detalhe] {
        if (detalhe) detalhe->Free();
        F_DigitacaoPedidoDetalhe.Clear();
    }};
    detalhe->realiza_consulta = 1;
    detalhe->btnHabilitaPedido->setEnabled(false);
    auto direito = [this](const char* c) {
        return !Q_VerificaPermissao->IsEmpty() && Q_VerificaPermissao->FieldByName(QString::fromLatin1(c)).AsInteger() == 1;
    };
    // An order counts as shipped by its condition text or by a shipping mode above 0; one of the
    // two is enough.
    const bool expedido = v("CONDICAO_PEDIDO") == QLatin1String("EXPEDIDO") || MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE")).AsInteger() > 0;
    bool permitido = true;
    // Shipping is tested first and decides alone. A shipped and approved order needs just
    // ALTERAR_PEDIDOS; an unshipped one needs ALTERA_PEDIDO_APROVADO when its category requires
    // approval, its state is A and it is approved.
    if (expedido && !direito("ALTERAR_PEDIDOS")) {
        MessageBox(QStringLiteral("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"),
                   QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
        permitido = false;
    } else if (!expedido && v("CATG_NECESSITA_APROVACAO") == QLatin1String("S") && v("SITUACAO") == QLatin1String("A") &&
               v("SITUACAO_PED") == QLatin1String("Aprovado") && !direito("ALTERA_PEDIDO_APROVADO")) {
        MessageBox(QStringLiteral("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"),
                   QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
        permitido = false;
    }
    if (permitido) {
        altera = true;
        novo = false;
        detalhe->AlteraRegistro(MainTable);
    } else {
        // After a refusal the button is switched off, and the list is still reopened below on the
        // same order.
        B_Altera->setEnabled(false);
    }
    reabreLista(pedido);
}

// Fills a new order with its key, company, dates and defaults before the user types anything. The
// work runs on insert, so the key already exists for the rows that refer to the order.
void TF_DigitacaoPedido::MainTableAfterInsert(DataSet& d) {
    if (F_DigitacaoPedidoDetalhe.Assigned()) F_DigitacaoPedidoDetalhe->IndiceDolarTabela = 0;
    Log.clear();
    Sql seq(texto(Q_SequenciaPedido_SQL));
    auto& s = seq.Bind("codigo_empresa", empresaAtual()).Open();
    QString sequencia = s.IsEmpty() ? QString() : s.Fields(0).AsString().trimmed();
    // A company without a sequence of its own, by missing row or blank text, draws from the common
    // one.
    if (sequencia.isEmpty()) sequencia = QStringLiteral("Velmo_Ven.SQ_Pedido");
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;
    auto f = [&d](const char* c) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(c)); };
    // Drawn once and used twice: as the key and, further down, as the first order number. A second
    // draw would make the two differ.
    const long long chave = velmo::RetornaSequencia(sequencia);
    f("SEQUENCIAL_PEDIDO").SetValue(chave);
    f("CODIGO_EMPRESA").SetValue(empresaAtual());
    f("USUARIO_DIGITACAO").SetValue(velmo::RetornaUsuario());
    f("SEQUENCIAL_REGIAO_VENDA").SetValue(RegVenda().toInt());
    const QString equipe = EqpVenda().trimmed();
    // The team is filled in when the filter setting is E and a team is chosen; an empty code and
    // "0" both mean no team.
    if (vFiltro_digitacao_pedido == QLatin1String("E") && !equipe.isEmpty() && equipe != QLatin1String("0")) {
        f("CODIGO_EQUIPE_VENDA").SetValue(equipe);
        f("ID_EQUIPE_VENDA").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.EQUIPE_VENDA"), QStringLiteral("ID_EQUIPE_VENDA"),
                                                               QStringLiteral("CODIGO_EQUIPE_VENDA"), QString(), equipe));
        f("DESCRICAO_EQUIPE_VENDA").SetValue(lblEqpVenda->text());
    }
    // The server time is read once, so the creation time and the dates of the order cannot fall on
    // different sides of midnight.
    const QDateTime agora = velmo::RetornaDataServidor();
    const QDate hoje = agora.date();
    f("MERCADO").SetValue(QStringLiteral("I"));
    f("SITUACAO").SetValue(QStringLiteral("A"));
    f("DATA_CHEGADA").SetValue(QDateTime(hoje, QTime(0, 0)));
    f("CRIACAO").SetValue(agora);
    // The later of today and the list date wins: with today the 10th and the list on the 12th the
    // order is issued on the 12th, and with the list on the 8th on the 10th. The time is set to
    // midnight.
    f("DATA_EMISSAO").SetValue(QDateTime(hoje < Data ? Data : hoje, QTime(0, 0)));
    f("PERCENTUAL_FATURAMENTO").SetValue(0);
    f("PERCENTUAL_RECEBIMENTO").SetValue(0);
    f("NUMERO_PEDIDO").SetValue(chave);
    f("ORDEM_CARREGAMENTO").SetValue(0);
    f("REGIAO_VENDA").SetValue(lbRegiaoVenda->text());
    f("TIPO_FRETE").SetValue(QStringLiteral("C"));
    // These start at 0 and not at null, so sums and comparisons on a fresh order work without a
    // null test.
    for (const char* c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA", "VALOR_FRETE",
                          "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
        f(c).SetValue(0);
    f("SITUACAO_PED").SetValue(QStringLiteral("Incompleto"));
    if (!Q_Empresa->IsEmpty()) f("CODIGO_MODALIDADE_FRETE").SetValue(Q_Empresa->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value());
    f("DESCRICAO_CARTAO_SITUACAO").SetValue(QStringLiteral("Aguardando geração do link."));
    // This insert goes straight to the database while the order itself is still just a pending row
    // of the dataset.
    if (v_controla_numeracao_pedido == 1)
        Sql(texto(Ins_OcorrenciaPedido_SQL)).Bind("SEQUENCIAL_PEDIDO", chave).Bind("CODIGO_EMPRESA", empresaAtual()).Exec();
    // The two warnings come last, when the record is complete; they show a message and change
    // nothing in the order.
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

void TF_DigitacaoPedido::verificaPedidoPedentes() {
    // The parameter has to be exactly 1. An absent column or parameter row gives 0 and switches
    // the warning off, without running the query.
    if (ParametroVenda("EMITIR_ALERTA_PEDIDO_PENDENTE") != 1) return;
    Sql s(texto(Q_PedidosPendentes_SQL));
    auto& q = s.Bind("CODIGO_EMPRESA", empresaAtual()).Open();
    if (q.IsEmpty()) return;
    QString msg = QStringLiteral("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
    // The sentence about automatic cancellation is added when that parameter is on too; the number
    // of days comes from the first row found.
    if (ParametroVenda("CANCELAR_AUT_PEDIDOS") == 1)
        msg += QStringLiteral(" Não havendo atualizações o pedido será cancelado em ") +
               q.FieldByName(QStringLiteral("DIAS_CANCELAMENTO_AUTOMATICO")).AsString() + QStringLiteral(" dias!");
    MessageBox(msg, QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
}

void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
    // Works like the check above with a parameter of its own, and here the existence of a row is
    // all that counts.
    if (ParametroVenda("EMITIR_ALERT_PEDIDO_DT_FUTURA") != 1) return;
    Sql s(texto(Q_PedidosEntregaFutura_SQL));
    if (s.Bind("CODIGO_EMPRESA", empresaAtual()).Open().IsEmpty()) return;
    MessageBox(QStringLiteral("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos para evitar futuros problemas!"),
               QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
}

void TF_DigitacaoPedido::MainTableNewRecord(DataSet&) {
    if (F_DigitacaoPedidoDetalhe.Assigned()) F_DigitacaoPedidoDetalhe->DBEdit1->setEnabled(true);
}

// Entering an edit drops the selection mark, so code that edits a row just to tick it has to set
// vSelecao after Edit, or the post would be treated as a full save.
void TF_DigitacaoPedido::MainTableBeforeEdit(DataSet&) { vSelecao = false; }

void TF_DigitacaoPedido::MainTableBeforePost(DataSet&) {
    // The header validation belongs to the detail's own checks; none runs for a selection tick.
    if (vSelecao || !validarGravacaoPedido) return;
    // An exception raised by this check stops the post and leaves the record in edit state.
    if (F_DigitacaoPedidoDetalhe.Assigned()) F_DigitacaoPedidoDetalhe->ValidaCabecalhoPedido();
}

void TF_DigitacaoPedido::MainTableAfterPostPedido(DataSet& d) {
    // A selection tick, or a post made with validation switched off, skips the whole block and
    // does nothing but reset the flags below.
    if (!vSelecao && validarGravacaoPedido) {
        MainTableAfterPost(d);
        if (F_DigitacaoPedidoDetalhe.Assigned()) {
            auto& det = *F_DigitacaoPedidoDetalhe;
            // Once the order is saved, this field and the price table button are locked in the
            // open detail, and the field takes the grey of a disabled one.
            det.DBEdit5->setEnabled(false);
            platform::ui::SetColor(det.DBEdit5, QPalette().color(QPalette::Button));
            det.B_TabelaPreco->setEnabled(false);
        }
        validaDataEntrega();
    }
    // Both flags hold for one post. Resetting them makes the next save run the full checks,
    // including the one for duplicate orders.
    vSelecao = false;
    vValidouDuplicidadePedido = false;
}

void TF_DigitacaoPedido::MainTableAfterCancel(DataSet&) {
    // The observations are a separate dataset edited beside the order; without this their edit
    // would outlive the cancelled header.
    if (Q_Observacoes->Editing()) Q_Observacoes->Cancel();
}

void TF_DigitacaoPedido::MainTableBeforeDelete(DataSet& d) {
    // Removes the order's reserved invoice number before the order itself goes, with the same
    // statement that geraRegistroNumeroReservado uses.
    Sql(texto(Del_InutilizacaoPedido_SQL)).Bind("sequencial_pedido", d.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()).Exec();
}

void TF_DigitacaoPedido::validaDataEntrega() {
    if (!F_DigitacaoPedidoDetalhe.Assigned()) return;
    auto& det = *F_DigitacaoPedidoDetalhe;
    // With the box unchecked there is no date check; the focus goes to the first of four controls
    // that is visible and enabled.
    if (!det.CheckBox1->isChecked()) {
        for (QWidget* w : std::initializer_list<QWidget*>{det.DBEdit1, det.dbEquipeVenda, det.Panel_AgenteCliente, det.PageControl1})
            if (w->isVisible() && w->isEnabled()) {
                det.SetActiveControl(w);
                break;
            }
        return;
    }
    const int dias = ParametroVenda("DIAS_MAXIMO_ENTREGA");
    const bool uteis = ParametroVendaTexto("TIPO_DIAS_MAXIMO_ENTREGA") == QLatin1String("U");
    const QDate emissao = MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    const QDate entrega = MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).AsDateTime().date();
    QDate limite = emissao;
    if (uteis) {
        // Working days are counted one at a time: go one day ahead, then let the query move that
        // date on if needed. If it moves Saturday to Monday, Friday plus 2 days becomes Monday and
        // then Tuesday. A limit of 0 leaves the issue date.
        for (int i = 0; i < dias; ++i) {
            Sql s(texto(Q_VencimentoProrrogado_SQL));
            limite = s.Bind("codigo_empresa", MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat())
                         .Bind("data", QDateTime(limite.addDays(1), QTime(0, 0)))
                         .Open()
                         .Fields(0)
                         .AsDateTime()
                         .date();
        }
    } else {
        limite = emissao.addDays(dias);
    }
    // Both ends are part of the allowed range. Issued on the 10th with a limit of 5 days, delivery
    // on the 10th or the 15th passes, while the 9th and the 16th are refused with the same
    // message.
    if (entrega > limite || emissao > entrega) {
        Recusa(QStringLiteral("Data de Entrega ultrapassou o limite permitido de %1 dias%2! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!")
                   .arg(dias)
                   .arg(uteis ? QStringLiteral(" úteis") : QString()),
               MsgDlgType::mtError);
    }
}

void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
    auto f = [this](const char* c) -> platform::db::Field& { return MainTable->FieldByName(QString::fromLatin1(c)); };
    const double pedido = f("SEQUENCIAL_PEDIDO").AsFloat();
    // The order's earlier reservation is dropped first, so it cannot count against the order
    // itself, and an order whose number was cleared ends here without one.
    Sql(texto(Del_InutilizacaoPedido_SQL)).Bind("sequencial_pedido", pedido).Exec();
    if (f("NUMERO_RESERVADO_NOTA").IsNull() || f("NUMERO_RESERVADO_NOTA").AsFloat() == 0) return;
    auto recusa = [](const QString& motivo) {
        RecusaCaixa(QStringLiteral("Numeração de Nota Fiscal Reservada não permitida! ") + motivo + QStringLiteral("! Verifique!"),
                    QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
    };
    {
        Sql s(texto(Q_NumeroReservado_SQL));
        auto& q = s.Bind("serie", f("SERIE_RESERVADO_NOTA").AsString())
                      .Bind("numero", f("NUMERO_RESERVADO_NOTA").AsFloat())
                      .Bind("sequencial_pedido", pedido)
                      .Open();
        // Each row's first column is either "0", meaning no objection, or the reason to refuse,
        // which goes into the message.
        for (q.First(); !q.Eof(); q.Next())
            if (q.Fields(0).AsString() != QLatin1String("0")) recusa(q.Fields(0).AsString());
    }
    // Another station may reserve the number between the look-up and the insert: the unique
    // index refuses the second one (the failed statement undoes only itself).
    try {
        Sql(texto(Ins_NumeroReservado_SQL))
            .Bind("serie", f("SERIE_RESERVADO_NOTA").AsString())
            .Bind("numero", f("NUMERO_RESERVADO_NOTA").AsFloat())
            .Bind("sequencial_pedido", pedido)
            .Bind("codigo_empresa", f("CODIGO_EMPRESA").AsFloat())
            .Exec();
    } catch (const platform::db::DbError& e) {
        // 23505 is PostgreSQL's code for a unique violation, here a number taken in the meantime.
        // Other database errors are passed on unchanged.
        if (e.sqlState != QLatin1String("23505")) throw;
        recusa(QStringLiteral("Reservada para outro pedido"));
    }
}

// Returns "N" when there is no usable answer, "B" when the answer blocks the customer and "H"
// otherwise. A customer that is not found also gives "N".
QString TF_DigitacaoPedido::ConsultaSituacaoSefazCliente(double codigoCliente, double codigoEmpresa) {
    Sql s(texto(Q_ClienteSefaz_SQL));
    auto& cli = s.Bind("CODIGO_CLIENTE", codigoCliente).Open();
    if (cli.IsEmpty()) return QStringLiteral("N");
    // The registration query is made for type J alone; other customers are accepted without a
    // call.
    if (cli.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != QLatin1String("J")) return QStringLiteral("H");
    const QString cnpj = cli.FieldByName(QStringLiteral("CGC")).AsString();
    const QString uf = cli.FieldByName(QStringLiteral("UF")).AsString();
    // Starts with a value outside the accepted results, so it cannot be taken for an answer.
    int resultado = 9;
    QString xml;
    try {
        if (!F_SEFAZ.Assigned()) F_SEFAZ = Form::Create<billing::TF_SEFAZ>(this);
        resultado = F_SEFAZ->ConsultaCNPJ(codigoEmpresa, cnpj, uf);
        xml = F_SEFAZ->XMLCadastro.XML;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // A failed query does not stop the order: it becomes "N". An abort is let through by the
        // handler before this one.
        return QStringLiteral("N");
    }
    // A query without a usable answer leaves the order to the user's release, as at billing.
    if (resultado == -1 && F_SEFAZ->XMLCadastro.SituacaoRetorno.trimmed().isEmpty()) return QStringLiteral("N");
    // Results 0, 1 and 2 are usable, and so is -1 when it came with a situation text. Anything
    // else ends here, before a record of the query is written.
    if (resultado != -1 && resultado != 0 && resultado != 1 && resultado != 2) return QStringLiteral("N");
    const QString usuario = velmo::RetornaUsuario();
    // Each usable answer is recorded with its XML, whether or not it blocks the customer. The file
    // name joins the customer's CNPJ and the day as ddMMyyyy.
    Sql(texto(billing::kConsultaSefaz_Ocorrencia))
        .Bind("CLIENTE", codigoCliente)
        .Bind("HISTORICO", QStringLiteral("Consulta Automática Sefaz"))
        .Bind("USUARIO", usuario)
        .Bind("ARQUIVO", xml)
        .Bind("NOME_ARQUIVO", cnpj + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"))
        .Exec();
    // Result 1 alone leads to the block below; 0, 2 and an explained -1 give "H".
    if (resultado != 1) return QStringLiteral("H");
    Sql(texto(billing::kConsultaSefaz_Bloqueio)).Bind("CLIENTE", codigoCliente).Bind("USUARIO", usuario).Exec();
    return QStringLiteral("B");
}

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ() {
    auto& remessa = MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA"));
    auto& categoria = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    auto& situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_SEFAZ_REMESSA"));
    const bool temDetalhe = F_DigitacaoPedidoDetalhe.Assigned();
    // Without a remittance customer or a category there is nothing to query, so a situation left
    // from an earlier choice is cleared and its panel hidden.
    if (remessa.AsFloat() <= 0 || categoria.IsNull()) {
        situacao.Clear();
        if (temDetalhe) F_DigitacaoPedidoDetalhe->tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
        return;
    }
    const QVariant gera = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("COALESCE(GERAR_NOTA_REMESSA, 0)"),
                                                   QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria.AsString());
    // The conditions run from left to right: the category must issue a remittance note, a detail
    // must be open, and it must have the query active for that category. If one fails, the field
    // is cleared and no query is made.
    if (gera.toInt() == 1 && temDetalhe && F_DigitacaoPedidoDetalhe->ativaConsultaSEFAZ(categoria.AsFloat()))
        situacao.SetValue(ConsultaSituacaoSefazCliente(remessa.AsFloat(), empresaAtual()));
    else
        situacao.Clear();
    // The panel follows the customer's block history, a row with tipo_motivo 7, and not the letter
    // just stored. It is looked up after the query above, so it sees what that step may have
    // recorded.
    if (temDetalhe)
        F_DigitacaoPedidoDetalhe->tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(
            !velmo::RetornaValorCampo(QStringLiteral("velmo_fin.historico_bloqueio_cliente"), QStringLiteral("1"),
                                      QStringLiteral("codigo_cliente"), QStringLiteral("tipo_motivo = 7"), remessa.AsString())
                 .isNull());
}

TRetornoPedido TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido) {
    Sql s(texto(Q_Roteirizador_SQL));
    auto& q = s.Bind("PEDIDO", pedido).Bind("EMPRESA", codigoEmpresa).Open();
    TRetornoPedido r;
    // Reads the first row by column position, so the column order of the query is part of the
    // contract. With no row the default result is returned.
    if (!q.IsEmpty()) {
        r.idRoteirizador = q.Fields(0).AsInteger();
        r.idRoteirizadorPedido = q.Fields(1).AsInteger();
    }
    return r;
}

void TF_DigitacaoPedido::Cancela_Pedido(double pedido) {
    const TRetornoPedido r = verificaPedidoTemRoteirizador(int(empresaAtual()), int(pedido));
    // An id of 0 means no route planner and skips the question. An answer other than yes aborts
    // before the cancellation dialog is opened.
    if (r.idRoteirizador != 0 &&
        MessageBox(QStringLiteral("O pedido que está tentando cancelar está vinculado ao roteirizador %1, deseja realmente cancelar o pedido?")
                       .arg(r.idRoteirizador),
                   QStringLiteral("Atenção"), MB_ICONQUESTION | MB_YESNO) != IDYES)
        rtl::Abort();
    // The dialog is opened by its registered name, with the order key as a typed argument; asking
    // for the reason and cancelling happen there.
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kCancelamentoPedido), nullptr, velmo::telas::CancelaPedido{pedido});
}

void TF_DigitacaoPedido::Registra_Log_Velmo(QString& log, const QString& action, const QString& form) {
    if (velmo::RetornaConfig(QStringLiteral("ativa_log_auditoria")).toString() != QLatin1String("0")) return;
    platform::db::NaTransacaoDoChamador(banco(), [&] { Sql(texto(Ins_LogVelmo_SQL)).Bind("FORM", form).Bind("ACTION", action).Bind("OBSERVACAO", log).Exec(); });
    // Emptied after the insert has gone through, so a failure keeps the text and a second call
    // does not write the same entry again.
    log.clear();
}

// Items and integration rows are deleted before the order row they belong to. The company limits
// just the last statement; the first two go by the order key.
void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido) {
    platform::db::NaTransacaoDoChamador(banco(), [&] { Sql(texto(Del_ItensPedido_SQL)).Bind("SEQUENCIAL_PEDIDO", sequencialPedido).Exec(); });
    excluiIntegracao(codigoEmpresa, sequencialPedido);
    platform::db::NaTransacaoDoChamador(banco(), [&] {
        Sql(texto(Del_Pedido_SQL)).Bind("SEQUENCIAL_PEDIDO", sequencialPedido).Bind("CODIGO_EMPRESA", codigoEmpresa).Exec();
    });
}

void TF_DigitacaoPedido::excluiIntegracao(int, int sequencialPedido) {
    platform::db::NaTransacaoDoChamador(banco(), [&] { Sql(texto(Del_IntegracaoPedido_SQL)).Bind("SEQUENCIAL_PEDIDO", sequencialPedido).Exec(); });
}

// Expects the id of the order's row in the route planner, the second value that
// verificaPedidoTemRoteirizador returns, and not the id of the planner itself.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido) {
    platform::db::NaTransacaoDoChamador(banco(), [&] {
        Sql(texto(Del_PedidoRoteirizador_SQL)).Bind("ID", idRoteirizadorPedido).Bind("CODIGO_EMPRESA", codigoEmpresa).Exec();
    });
}

// ---- the order edit of the billing screen --------------------------------------------------

void TF_DigitacaoPedido::EditaPedidoRomaneio(const velmo::telas::EditaPedidoRomaneio& pedido) {
    // Declared first and therefore run last: the guard declared further down frees the detail
    // before the two global pointers are cleared, and this holds when an exception leaves the
    // method too.
    rtl::ScopeExit limpa{[] {
        F_DigitacaoPedidoDetalhe.Clear();
        F_DigitacaoPedido.Clear();
    }};
    origem = QStringLiteral("CA");
    MainTable->Close();
    // The markers are replaced while the query is closed and before parameters are set, since the
    // second replacement is what brings in SEQUENCIAL_PEDIDO.
    velmo::SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
    velmo::SubstituiTextoSQL(*MainTable, QStringLiteral("/*FILTRO_PEDIDO*/"),
                             QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
    auto p = [this](const char* n) -> platform::db::Param& { return MainTable->ParamByName(QString::fromLatin1(n)); };
    // The browser's other filters are set to 0, so the conditions on order, company and date
    // choose the row.
    for (const char* n : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"}) p(n).setValue(0);
    p("CODIGO_EMPRESA").setValue(pedido.codigoEmpresa);
    p("SEQUENCIAL_PEDIDO").setValue(pedido.sequencialPedido);
    p("USUARIO").setValue(velmo::RetornaUsuario());
    // Start and end are both midnight of the issue day, which matches MainTableAfterInsert, where
    // the issue date is stored without a time.
    const QDateTime dia(pedido.dataEmissao, QTime(0, 0));
    p("DATA").setValue(dia);
    p("DATA_FINAL").setValue(dia);
    MainTable->Open();
    QPointer<TF_DigitacaoPedidoDetalhe> detalhe(Form::Create<TF_DigitacaoPedidoDetalhe>(Owner()));
    rtl::ScopeExit libera{[&detalhe] {
        if (detalhe) detalhe->Free();
    }};
    // The detail works on the browser's own dataset, so its edit and save run through the
    // MainTable handlers above.
    detalhe->MainTable = MainTable;
    detalhe->MainTable->Open();
    detalhe->MainTable->Edit();
    // Set before the form is shown, so the detail knows from the start that it was called for a
    // load.
    detalhe->FEdicaoDoRomaneio = true;
    detalhe->ShowModal();
    // A detail closed without saving leaves nothing pending on the browser's row.
    if (MainTable->Editing()) MainTable->Cancel();
}

// Publishes the browser under its screen name and ties the billing screen's argument to
// EditaPedidoRomaneio. The rule is Hidden, as that method shows the detail by itself. Takes has to
// come before Register, which receives the definition by move.
void RegistraDigitacaoPedido() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kDigitacaoPedido),
                  [](Form* dono) { return static_cast<Form*>(Form::Create<TF_DigitacaoPedido>(dono)); },
                  ModalRule::Hidden, {}};
    def.Takes<velmo::telas::EditaPedidoRomaneio, TF_DigitacaoPedido>(&TF_DigitacaoPedido::EditaPedidoRomaneio);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace orders
