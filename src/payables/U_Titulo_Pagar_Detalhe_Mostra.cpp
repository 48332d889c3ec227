// The payable title screen's show step: the title's lists and histories, the tabs that show only
// with rows, and the locks by state, approval, origin and caller; the tab change.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_GerarParcelasContasPagar_SQL.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;

platform::ui::GlobalForm<Form> F_GerarParcelasContasPagar, F_Titulo_Pagar_Detalhe_Ocorrencia, F_Titulo_Pagar_Detalhe_Anexos;

namespace {

// A grid of a history tab, filling its tab, rows read-only.
DBGrid* gradeDaPagina(QWidget* pagina, const char* nome, DataSource* ds, std::initializer_list<GridColumn> colunas) {
    // The page is handed over as the grid's parent, so the callers keep the returned pointer for
    // access and add the grid to a layout themselves.
    auto* g = new DBGrid(pagina, QString::fromLatin1(nome), ds);
    g->ReadOnly = true;
    AddColumns(g, colunas);
    return g;
}

// Sets the display format of the named fields. A name the dataset doesn't have is skipped, so a
// query may lack one of the columns without failing here.
void dinheiro(DataSet& d, std::initializer_list<const char*> campos, const QString& formato = QStringLiteral(",0.00")) {
    for (const char* n : campos)
        if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = formato;
}

// A caption and its value, side by side in h.
DBText* valorRotulado(QWidget* pai, QHBoxLayout& h, const char* rotulo, const char* nome, DataSource* ds, const char* campo) {
    h.addWidget(new Label(pai, QString(), QString::fromUtf8(rotulo)));
    // The value is bound to the field, so it follows the dataset's current row by itself. Only the
    // value gets an object name; the caption label stays unnamed.
    auto* t = new DBText(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    t->setMinimumWidth(90);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h.addWidget(t);
    return t;
}

// Reopens a query on a new parameter value. Closing comes first because an open query would go on
// showing the rows of the old value.
void reabre(platform::db::Query& q, const char* parametro, const QVariant& valor) {
    q.Close();
    q.ParamByName(QString::fromLatin1(parametro)).setValue(valor);
    q.Open();
}

// Enabled and in the editable look, or disabled in button face.
void habilita(QWidget* w, bool sim) {
    // Null controls are tolerated. Read-only state and colour change for a DBEdit only; radio
    // groups, buttons and other widgets are just enabled or disabled. Enabling an edit here also
    // clears a read-only flag set earlier.
    if (!w) return;
    w->setEnabled(sim);
    if (auto* e = dynamic_cast<DBEdit*>(w)) {
        e->SetReadOnly(!sim);
        SetColor(e, sim ? clWindow() : clBtnFace());
    }
}

// True while the title's fields may be written, in a new record or a change. Browsing answers
// false, and the callers use that to avoid assigning to a field outside editing.
bool editando(const DataSet& t) { return t.State() == DataSetState::Insert || t.State() == DataSetState::Edit; }

}  // namespace

// Builds the history tabs once: queries, data sources, grids and handlers. The queries created
// here are not opened; abreListas and FormShow do that with the title's key, so handlers may refer
// to widgets created later in this method.
void TF_Titulo_Pagar_Detalhe::montaHistoricos() {
    montaHistoricoPagamento();
    montaOcorrencias();
    montaAnexos();
    // Nota Entrada / Compensação.
    Q_NotaEntrada = velmo::CriaConsulta(this, "Q_NotaEntrada", Q_NotaEntrada_SQL);
    DS_NotaEntrada = new DataSource(this, QStringLiteral("DS_NotaEntrada"), Q_NotaEntrada);
    {
        auto* v = new QVBoxLayout(TabSheet6);
        Q_Total = velmo::CriaConsulta(this, "Q_Total", Q_Total_SQL);
        // Formatting hangs on AfterOpen so that it is applied again each time FormShow reopens the
        // query for another title.
        Q_Total->AfterOpen = [](DataSet& d) {
            dinheiro(d, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, QStringLiteral("##,###,##0.00"));
        };
        DS_Total = new DataSource(this, QStringLiteral("DS_Total"), Q_Total);
        // Holds the advance's totals. FormShow shows it for origin "A" only, together with
        // gbTipoBaixa; for other origins the tab is left with the note grid.
        p_Total = new Panel(TabSheet6, QStringLiteral("p_Total"));
        {
            auto* h = new QHBoxLayout(p_Total);
            DBText_ValorAdiantamento = valorRotulado(p_Total, *h, "Valor Título", "DBText_ValorAdiantamento", DS_Total, "VALOR_ADIANTAMENTO");
            DBText_Compensado = valorRotulado(p_Total, *h, "Compensado", "DBText_Compensado", DS_Total, "T_COMPENSADO");
            DBText_Ressarcido = valorRotulado(p_Total, *h, "Ressarcido", "DBText_Ressarcido", DS_Total, "T_RESARCIDO");
            DBText_Saldo = valorRotulado(p_Total, *h, "Saldo", "DBText_Saldo", DS_Total, "SALDO");
            h->addStretch(1);
        }
        v->addWidget(p_Total);
        gbNotaEntrada = new GroupBox(TabSheet6, QStringLiteral("gbNotaEntrada"), QStringLiteral("Nota Entrada"));
        auto* nv = new QVBoxLayout(gbNotaEntrada);
        auto* h = new QHBoxLayout;
        b_Vencimentos = new SpeedButton(gbNotaEntrada, QStringLiteral("b_Vencimentos"), QStringLiteral("&Vencimentos"));
        b_AnexosNota = new SpeedButton(gbNotaEntrada, QStringLiteral("b_AnexosNota"), QStringLiteral(" &Anexos"));
        h->addWidget(b_Vencimentos);
        h->addWidget(b_AnexosNota);
        h->addStretch(1);
        nv->addLayout(h);
        DBGrid_NotaEntrada = gradeDaPagina(gbNotaEntrada, "DBGrid_NotaEntrada", DS_NotaEntrada,
                                           {{.Caption = "Nota Entrada", .FieldName = "NOTA_ENTRADA", .Width = 80},
                                            {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 55},
                                            {.Caption = "Série", .FieldName = "SERIE", .Width = 45},
                                            {.Caption = "Data Entrada", .FieldName = "DATA_ENTRADA", .Width = 80},
                                            {.Caption = "Data Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
                                            {.Caption = "Categoria", .FieldName = "DESC_CATEGORIA", .Width = 150},
                                            {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 85, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                            {.Caption = "Valor Pago", .FieldName = "VALOR_PAGO", .Width = 85, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                            {.Caption = "Valor Adiantamento", .FieldName = "ADIANTAMENTO", .Width = 95, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                            {.Caption = "Ordem Compra", .FieldName = "ORDEM_COMPRA", .Width = 120}});
        // VALOR_PAGO is the one column given a summary; the note's total and the advance amount
        // have none.
        DBGrid_NotaEntrada->Summaries.push_back({.Column = QStringLiteral("VALOR_PAGO")});
        DBGrid_NotaEntrada->ShowFooter = true;
        nv->addWidget(DBGrid_NotaEntrada, 1);
        v->addWidget(gbNotaEntrada, 1);
        gbTipoBaixa = new GroupBox(TabSheet6, QStringLiteral("gbTipoBaixa"), QStringLiteral("Tipo Baixa"));
        Q_TipoBaixa = velmo::CriaConsulta(this, "Q_TipoBaixa", Q_TipoBaixa_SQL);
        Q_TipoBaixa->AfterOpen = [](DataSet& d) { dinheiro(d, {"VALOR_PAGO"}); };
        DS_TipoBaixa = new DataSource(this, QStringLiteral("DS_TipoBaixa"), Q_TipoBaixa);
        (new QVBoxLayout(gbTipoBaixa))
            ->addWidget(DBGrid_TipoBaixa = gradeDaPagina(gbTipoBaixa, "DBGrid_TipoBaixa", DS_TipoBaixa,
                                                         {{.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_PAGAR", .Width = 70},
                                                          {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                                                          {.Caption = "Fornecedor", .FieldName = "FORNECEDOR", .Width = 220},
                                                          {.Caption = "Data Baixa", .FieldName = "DATA_BAIXA", .Width = 85},
                                                          {.Caption = "Valor Pago", .FieldName = "VALOR_PAGO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter}}));
        v->addWidget(gbTipoBaixa, 1);
        // Assigned after the buttons exist, because the handler uses b_AnexosNota. A title without
        // a note has no attachments to show, so an empty result disables that button.
        Q_NotaEntrada->AfterOpen = [this](DataSet& d) {
            dinheiro(d, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"});
            b_AnexosNota->setEnabled(!d.IsEmpty());
        };
        b_Vencimentos->OnClick = [this](QObject* s) { b_VencimentosClick(s); };
        b_AnexosNota->OnClick = [this](QObject* s) { b_AnexosNotaClick(s); };
    }
    // Histórico Cancelamento PagFor.
    Q_HistoricoCancelamentoPagFor = velmo::CriaConsulta(this, "Q_HistoricoCancelamentoPagFor", Q_HistoricoCancelamentoPagFor_SQL);
    DS_HistoricoCancelamentoPagFor = new DataSource(this, QStringLiteral("DS_HistoricoCancelamentoPagFor"), Q_HistoricoCancelamentoPagFor);
    (new QVBoxLayout(TabSheet7))
        ->addWidget(DBGrid6 = gradeDaPagina(TabSheet7, "DBGrid6", DS_HistoricoCancelamentoPagFor,
                                            {{.Caption = "Chave", .FieldName = "SEQUENCIAL_PAGAMENTO", .Width = 60},
                                             {.Caption = "Número Pagamento", .FieldName = "NUMERO_PAGAMENTO", .Width = 100},
                                             {.Caption = "Data Pagamento", .FieldName = "DATA_PAGAMENTO", .Width = 85},
                                             {.Caption = "Modalidade", .FieldName = "MODALIDADE", .Width = 150},
                                             {.Caption = "Retorno", .FieldName = "RETORNO", .Width = 75},
                                             {.Caption = "Data Baixa", .FieldName = "DATA_BAIXA", .Width = 85},
                                             {.Caption = "Usuário", .FieldName = "USUARIO_CANCELAMENTO", .Width = 90},
                                             {.Caption = "Data", .FieldName = "DATA_CANCELAMENTO", .Width = 120}}));
    montaConversao();
    // Títulos de Adiantamento: the advance titles that paid this one, and what they paid in all.
    Q_TitulosAdiantamento = velmo::CriaConsulta(this, "Q_TitulosAdiantamento", Q_TitulosAdiantamento_SQL);
    // The part after the semicolon is the form for negative amounts, which keeps the minus sign in
    // front of the grouped number.
    Q_TitulosAdiantamento->AfterOpen = [](DataSet& d) { dinheiro(d, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, QStringLiteral(",0.00;-,0.00")); };
    DS_TitulosAdiantamento = new DataSource(this, QStringLiteral("DS_TitulosAdiantamento"), Q_TitulosAdiantamento);
    {
        auto* v = new QVBoxLayout(tabTitulosAdiantamento);
        v->addWidget(DBGrid_TitulosAdiantamento = gradeDaPagina(
                         tabTitulosAdiantamento, "DBGrid_TitulosAdiantamento", DS_TitulosAdiantamento,
                         {{.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_ADIANTAMENTO", .Width = 70},
                          {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                          {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                          {.Caption = "Data Baixa", .FieldName = "DATA_BAIXA", .Width = 85},
                          {.Caption = "Fornecedor", .FieldName = "FORNECEDOR", .Width = 220},
                          {.Caption = "Valor Pago", .FieldName = "VALOR_PAGO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter}}),
                     1);
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        // The total is a column of the same query, read from its current row; nothing is summed on
        // the screen.
        DBText_TotalPago = valorRotulado(tabTitulosAdiantamento, *h, "Total Pago", "DBText_TotalPago", DS_TitulosAdiantamento, "TOTAL_PAGO");
        v->addLayout(h);
    }
    // Hist. Cancelamento Baixa.
    Q_HistoricoCancelamento = velmo::CriaConsulta(this, "Q_HistoricoCancelamento", Q_HistoricoCancelamento_SQL);
    Q_HistoricoCancelamento->AfterOpen = [](DataSet& d) { dinheiro(d, {"VALOR"}, QStringLiteral("##,###,##0.00")); };
    DS_HistoricoCancelamento = new DataSource(this, QStringLiteral("DS_HistoricoCancelamento"), Q_HistoricoCancelamento);
    (new QVBoxLayout(tbHistoricoCancelamentoBaixa))
        ->addWidget(DBGrid_HistoricoCancelamento = gradeDaPagina(tbHistoricoCancelamentoBaixa, "DBGrid_HistoricoCancelamento", DS_HistoricoCancelamento,
                                                                 {{.Caption = "Cancelamento", .FieldName = "DATA_CANCELAMENTO", .Width = 120},
                                                                  {.Caption = "Usuário", .FieldName = "USUARIO_CANCELAMENTO", .Width = 90},
                                                                  {.Caption = "Baixa", .FieldName = "DATA_BAIXA", .Width = 85},
                                                                  {.Caption = "Valor", .FieldName = "VALOR", .Width = 85, .Alignment = Qt::AlignRight | Qt::AlignVCenter}}));
    // Histórico Aprovação.
    Q_Parametros = velmo::CriaConsulta(this, "Q_Parametros", Q_Parametros_SQL);
    // This list doesn't decide whether its tab shows: abreListas reads that from Q_Parametros,
    // opened for the title's company.
    Q_HistoricoAprovacao = velmo::CriaConsulta(this, "Q_HistoricoAprovacao", Q_HistoricoAprovacao_SQL);
    DS_HistoricoAprovacao = new DataSource(this, QStringLiteral("DS_HistoricoAprovacao"), Q_HistoricoAprovacao);
    (new QVBoxLayout(tbsHistoricoAprovacao))
        ->addWidget(DBGrid_HistoricoAprovacao = gradeDaPagina(tbsHistoricoAprovacao, "DBGrid_HistoricoAprovacao", DS_HistoricoAprovacao,
                                                              {{.Caption = "Tipo", .FieldName = "TIPO_DESCRICAO", .Width = 110},
                                                               {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 110},
                                                               {.Caption = "Data", .FieldName = "DATA", .Width = 130}}));
}

// Opens the due dates of the note on the grid's current row. Without an open query, a row or a key
// of at least 1, the click does nothing.
void TF_Titulo_Pagar_Detalhe::b_VencimentosClick(QObject*) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    const qint64 nota = Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    if (nota < 1) return;
    ScreenRegistry::Open(QString::fromLatin1(kTituloPagarVencimentosNotas), this, VencimentosNotaEntrada{nota});
}

// Brings a control's page to the front and answers the same control, so the call can be used
// inside a focus or message expression. A null control passes straight through.
QWidget* TF_Titulo_Pagar_Detalhe::NaFrente(QWidget* controle) {
    // Climbs from the control to this form and selects each tab page met on the way, so a control
    // on nested page controls is uncovered at every level.
    for (QWidget* w = controle; w && w != this; w = w->parentWidget())
        if (auto* aba = qobject_cast<TabSheet*>(w)) aba->Pages()->setCurrentWidget(aba);
    return controle;
}

// Reopens the title's dependent lists with the key of the current title row. It runs inside
// FormShow after the base show, and decides the visibility of the PagFor cancellation and approval
// tabs at the same time.
void TF_Titulo_Pagar_Detalhe::abreListas() {
    const QVariant chave = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    AbreCustos();
    AbreModalidades();
    AbreAnexos();
    reabre(*Q_HistoricoOcorrencia, "sequencial_titulo_pagar", chave);
    reabre(*Q_HistoricoCancelamentoPagFor, "sequencial_titulo_pagar", chave);
    // Visibility is set right after the reopening, since IsEmpty must speak of this title's rows
    // and not of the title shown before.
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor->IsEmpty());
    // The approval parameter belongs to the title's company, not to the title, hence the different
    // key. It must be open before its first column is read below.
    reabre(*Q_Parametros, "codigo_empresa", lista_->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    reabre(*Q_HistoricoAprovacao, "sequencial_titulo_pagar", chave);
    // The approval tab depends on the company's parameter, not on rows: a value of 1 hides it, 2
    // shows it even when the history is empty.
    tbsHistoricoAprovacao->SetTabVisible(Q_Parametros->Fields(0).AsInteger() > 1);
    reabre(*Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR", chave);
    reabre(*Q_TipoBaixa, "CHAVE", chave);
}

// Prepares the screen for the current title. The order matters because later steps override
// earlier ones: travaPorEstado sets the locks by state and approval, AtivaDesativaControle opens
// or closes on top of them, the collecting company gets its exceptions, travaPorOrigem takes back
// what the origin forbids, and the colours are painted from the result.
void TF_Titulo_Pagar_Detalhe::FormShow(QObject* sender) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const auto campo = [&t](const char* n) -> platform::db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // Tells whether the title is being handled from an entry note. The lock methods then leave the
    // enabling of the origin group alone.
    const bool notaAberta = NotaEntradaDoTitulo() != nullptr;
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    // A copy taken before step 10, which may write "M" into an empty origin. Code further down in
    // this method still sees the old value, while the lock methods read the field again and see
    // the new one.
    const QString origem = campo("ORIGEM").AsString();
    desvinculaNotas_ = false;
    moedaAoEntrar_ = campo("CODIGO_INDICE").Value();
    // 1. An advance's balance.
    reabre(*Q_Total, "Chave", chave);
    // 2. The note tab, or the advance's compensation tab.
    const bool adiantamento = origem == QLatin1String("A");
    // Both parts of the compensation view go together: for origin "A" the totals and the
    // settlement grid appear and the tab is renamed. Setting them on each show also undoes the
    // previous title's choice.
    p_Total->setVisible(adiantamento);
    gbTipoBaixa->setVisible(adiantamento);
    TabSheet6->SetCaption(adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
    // 3.
    const bool metodoC = velmo::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    if (lbEmissao) lbEmissao->setText(metodoC ? QStringLiteral("Movimento") : QStringLiteral("Emissão"));
    // 4. The first field, focused by the base show.
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit_EmpresaLocal->isEnabled() ? DBEdit_EmpresaLocal
                    : DBEdit_Empresa->isEnabled() ? DBEdit_Empresa
                                                  : DBEdit_Especie;
    // FirstTabField has to be chosen before this call. The locks come after it, so the isEnabled
    // tests above see the controls as they were before this show, not as this title will leave
    // them.
    TF_DetailGrid2::FormShow(sender);
    // 5.
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Panel12->setVisible(plano_contas_unificado == 1);
    // MainTable must point to the list's title query, which this screen shares with lista_; the
    // record edited here is the list's current row.
    MainTable = &t;
    PageControl1->SetActivePage(TabSheet1);
    // The other amounts copy the format of VALOR, so changing that one format changes them all.
    // Fields absent from the query are skipped.
    const QString formato = campo("VALOR").DisplayFormat;
    for (const char* n : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
        if (platform::db::Field* f = t.FindField(QString::fromLatin1(n))) f->DisplayFormat = formato;
    // The flag is only raised here, never lowered: a true set before the show survives even when
    // the title's own field isn't 1. travaPorOrigem reads it to lock the screen.
    v_nota_entrada_fechado = campo("NOTA_ENTRADA_FECHADA").AsInteger() == 1 || v_nota_entrada_fechado;
    // 6. The currency labels: the national symbol, the foreign panels by the title's currency.
    const QVariant nacional = velmo::RetornaConfig(QStringLiteral("MOEDA_NACIONAL"));
    const QString cifraNacional = platform::db::Sql(Q_CifraIndice_SQL).Bind("codigo_indice", nacional).Text();
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional") + QStringLiteral(" (") + cifraNacional + QStringLiteral(") "));
    // The caption is written from scratch on each show. The symbol appended further down therefore
    // doesn't pile up from one title to the next.
    lbMoedaEstrangeira->SetCaption(campo("CIFRA").AsString());
    const QVariant moeda = campo("CODIGO_INDICE").Value();
    // Currencies are compared as text, since the configuration value and the field may carry
    // different types. A title without a currency counts as national.
    const bool estrangeira = !moeda.isNull() && moeda.toString() != nacional.toString();
    AjustaPainelMoeda(estrangeira);
    // Must be open before the next three reads. The two currencies it gives also feed the
    // captions, the visibility of the totals and the parameters of Q_Resumo.
    reabre(*Q_ConfigVelmo, "sequencial_titulo_pagar", chave);
    const int contaInternacional = Q_ConfigVelmo->FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger();
    const QVariant internacional1 = Q_ConfigVelmo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value();
    const QVariant internacional2 = Q_ConfigVelmo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value();
    const QString cifraEstrangeira1 =
        platform::db::Sql(Q_CifraIndice_SQL).Bind("codigo_indice", velmo::RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1"))).Text();
    const auto cifra = [](const QVariant& m) { return platform::db::Sql(Q_CifraIndice_SQL).Bind("codigo_indice", m).Text(); };
    // No foreign total at all; only the first foreign currency's; or those of the title's payments.
    const bool nenhuma = cifraEstrangeira1.isEmpty() && contaInternacional == 0 && internacional1.isNull();
    // Traced with a symbol found for MOEDA_ESTRANGEIRA1: account 0 and MOEDA_INTERNACIONAL1 null
    // make nenhuma false and soPrimeira true, so one total is shown. With MOEDA_INTERNACIONAL1
    // filled, both are false and the title's own currencies name the totals. With no symbol,
    // account 0 and a null currency, nenhuma is true and both totals are hidden.
    const bool soPrimeira = !nenhuma && contaInternacional != 1 && internacional1.isNull();
    if (soPrimeira) {
        LbEstrangeira1->SetCaption(QStringLiteral("Liquidado (") + cifraEstrangeira1 + QStringLiteral(") "));
    } else if (!nenhuma) {
        lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + QStringLiteral(" ") + cifra(internacional1));
        LbEstrangeira1->SetCaption(QStringLiteral("Liquidado (") + cifra(internacional1) + QStringLiteral(") "));
        LbEstrangeira2->SetCaption(QStringLiteral("Liquidado (") + cifra(internacional2) + QStringLiteral(") "));
    }
    // Visibility is decided apart from the captions. With account 1 and MOEDA_INTERNACIONAL1 null,
    // the captions above are written but the first total stays hidden, because neither side of
    // this condition holds.
    const bool primeira = soPrimeira || (!nenhuma && !internacional1.isNull());
    const bool segunda = !nenhuma && !soPrimeira && !internacional2.isNull();
    // Caption and value are switched as a pair, and on every show, so a total hidden for one title
    // comes back for the next.
    for (QWidget* w : std::initializer_list<QWidget*>{LbEstrangeira1, DBText_Liquidado1E}) w->setVisible(primeira);
    for (QWidget* w : std::initializer_list<QWidget*>{LbEstrangeira2, DBText_Liquidado2E}) w->setVisible(segunda);
    // 7.
    const QVariant estrangeira1 = velmo::RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    // The day's quote shows only for a third currency. With 1 as national and 2 as
    // MOEDA_ESTRANGEIRA1, a title in 1 or 2 hides it and one in 3 shows it; a title without a
    // currency hides it too.
    const bool cotacao = !moeda.isNull() && moeda.toString() != nacional.toString() && moeda.toString() != estrangeira1.toString();
    lbCotacaoDia->setVisible(cotacao);
    DBText_CotacaoDia->setVisible(cotacao);
    // 8. The settlements on the server's day, the liquidated totals.
    Q_Baixa->Close();
    // The statement is set again before the parameters, so the query starts from sql_baixa
    // whatever text it held before.
    Q_Baixa->SetSql(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("sequencial")).setValue(chave);
    // The day comes from the server, so a wrong clock on the workstation doesn't matter. It is
    // passed as midnight, without the time of day.
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).setValue(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
    Q_Baixa->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("sequencial")).setValue(chave);
    // These are the currencies read from Q_ConfigVelmo, so the totals are computed for the same
    // currencies the captions name.
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional1")).setValue(internacional1);
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional2")).setValue(internacional2);
    Q_Resumo->Open();
    Q_Cotacao->Close();
    // The origin group shows the record's origin.
    Q_Cotacao->ParamByName(QStringLiteral("origem")).setValue(origem);
    Q_Cotacao->ParamByName(QStringLiteral("valor_cambio")).setValue(campo("VALOR_CAMBIO").Value());
    // An empty issue date goes through as null. Otherwise the time is cut off: a value at 15:20 is
    // passed as 00:00 of the same day.
    Q_Cotacao->ParamByName(QStringLiteral("data_emissao"))
        .setValue(campo("DATA_EMISSAO").IsNull() ? QVariant() : QVariant(QDateTime(campo("DATA_EMISSAO").AsDateTime().date(), QTime(0, 0))));
    Q_Cotacao->ParamByName(QStringLiteral("codigo_indice")).setValue(moeda);
    Q_Cotacao->Open();
    // 9. The lists, and the tabs that show only with rows.
    abreListas();
    // 10.
    if (editando(t) && origem.isEmpty()) campo("ORIGEM").SetValue(QStringLiteral("M"));
    // 11.
    if (!chave.isNull() && platform::db::Sql(Q_PedidoCheque_SQL).Bind("sequencial_titulo_pagar", chave).Value().toInt() == 1)
        MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), MsgDlgType::mtInformation, mbOK);
    // 12, 13.
    travaPorEstado(notaAberta);
    // 14.
    gerou_parcela = 0;
    // 15. A new instalment of the note: its due dates as the note says, the companies' exits.
    if (notaAberta) {
        const AcaoNotaEntrada acao = AcaoNotaEntradaDoTitulo();
        // Without a due date supplied by the note, a new instalment starts with both due dates
        // empty, so the clerk has to type them. "AdicionaImpostoRetido" keeps its dates, and
        // nothing is cleared when the title isn't being edited.
        if (acao.flag == QLatin1String("Adiciona") && acao.InsereDataVencimentoTitulo.isEmpty() && editando(t)) {
            campo("DATA_VENCIMENTO_ORIGINAL").Clear();
            campo("DATA_VENCIMENTO").Clear();
        }
        if (acao.flag == QLatin1String("Adiciona") || acao.flag == QLatin1String("AdicionaImpostoRetido")) {
            // The exit handlers are called directly because the clerk hasn't been in these fields
            // to leave them. Focus is set last, on the original due date.
            DBEdit_EmpresaLocalExit(DBEdit_EmpresaLocal);
            DBEdit_EmpresaExit(DBEdit_Empresa);
            SetActiveControl(DBEdit_VencimentoOriginal);
        }
    }
    // 16.
    AtivaDesativaControle();
    // 17. The collecting company of an integrated title, or by the days left to its due date.
    if (metodoC) {
        // Has to come after AtivaDesativaControle, which closes the collecting company and the
        // supplier in its locked branch; done earlier, this exception would be lost.
        if (!campo("NUMERO_RECNO_DATAFLEX").IsNull()) {
            for (QWidget* w : {static_cast<QWidget*>(DBEdit_EmpresaLocal), static_cast<QWidget*>(DBEdit_Fornecedor)}) habilita(w, true);
        }
        if (editando(t) && !chave.isNull()) {
            // The original due date comes from the record on screen, so a date changed but not yet
            // saved counts. g stays a named variable because r is only a reference to the query it
            // answers.
            platform::db::Sql g(Q_RecnoPrazo_SQL, {{QStringLiteral("sequencial_titulo_pagar"), chave},
                                                   {QStringLiteral("data_vencimento_original"), campo("DATA_VENCIMENTO_ORIGINAL").Value()}});
            platform::db::Query& r = g.Open();
            if (!r.IsEmpty()) {
                // Three cases: a filled NUMERO_RECNO_DATAFLEX opens the field; otherwise a title
                // being changed goes by the days left; an insert leaves the field as it was.
                if (!r.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).IsNull()) {
                    habilita(DBEdit_EmpresaLocal, true);
                } else if (t.State() == DataSetState::Edit) {
                    // With DIAS at 2 the collecting company can still be changed; at 1, 0 or below
                    // it is locked.
                    habilita(DBEdit_EmpresaLocal, r.FieldByName(QStringLiteral("DIAS")).AsInteger() > 1);
                }
                // Overrules the count of days: with DIAS at 0 the field still opens when the
                // list's titulo flag is set or the approval state is "N". It only opens, so a
                // field already open isn't affected.
                if (t.State() == DataSetState::Edit &&
                    (lista_->titulo || r.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("N")))
                    habilita(DBEdit_EmpresaLocal, true);
            }
        }
    }
    // 18. Returns mode: the new title took the return's company, customer and amount when it
    // was inserted; no further title from here.
    if (lista_->utiliza_devolucao == 1) {
        // Button and menu item are two ways to the same action, so both are switched off.
        // travaPorOrigem runs later but doesn't enable them again.
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        if (DBEdit_Numero->isEnabled()) SetActiveControl(DBEdit_Numero);
    }
    // 19. A title with settlements keeps its currency.
    if (DBEdit_Moeda->isEnabled()) habilita(DBEdit_Moeda, Q_Baixa->IsEmpty());
    // 20.
    if (t.State() == DataSetState::Insert) habilita(DBEdit_Empresa, true);
    // 21.
    AplicaLocalCobrancaUsuario();
    // 22. The cost grid's account column.
    for (size_t i = 0; i < DBGrid_Custo->Columns().size(); ++i)
        if (DBGrid_Custo->Columns()[i].FieldName == QLatin1String("DESCRICAO_EMPENHO"))
            DBGrid_Custo->SetColumnCaption(int(i), plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // 23-30.
    lista_->AjustaOrigens();
    camposDaOrigem();
    // Runs after the state locks and the exceptions above, so the origin has the last word on the
    // controls it touches.
    travaPorOrigem(notaAberta);
    // 28. The conversion's destinations.
    reabre(*Q_ConversaoOrigem, "sequencial_titulo_pagar", chave);
    reabre(*Q_ConversaoDestino, "sequencial_titulo_pagar", chave);
    // The tab depends on the destinations alone; a title that has only a conversion origin doesn't
    // show it.
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
    reabre(*Q_TitulosAdiantamento, "sequencial_titulo_pagar", chave);
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
    // 31.
    pintaEditaveis();
    // Comes after the painting because it may change the issue date's state once more, and it sets
    // that field's colour itself.
    HabilitaCampoEmissao();
    // 32.
    reabre(*Q_HistoricoCancelamento, "sequencial_titulo", chave);
    VerificaTituloCompensado();
}

// Leaves the rule for the issue date to the list, which judges the current title. Being called
// near the end of FormShow, it replaces the enabling that the earlier lock steps gave this field.
void TF_Titulo_Pagar_Detalhe::HabilitaCampoEmissao() {
    const bool emissao = lista_->habilitarDataEmissao(*lista_->Q_TituloPagar);
    DBEdit_Emissao->setEnabled(emissao);
    SetColor(DBEdit_Emissao, emissao ? clWindow() : clBtnFace());
}

// Sets the locks by record state and approval. There are three cases: a new title, approval in use
// with a state other than "A" or "V", and approval in use with "A" or "V". A stored title with
// approval switched off matches none, and its header is left as it was.
void TF_Titulo_Pagar_Detalhe::travaPorEstado(bool notaAberta) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const auto campo = [&t](const char* n) -> platform::db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // Read from the field again, because FormShow may have just written "M" into an empty origin.
    const QString origem = campo("ORIGEM").AsString();
    const bool replicacao = velmo::RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    const bool aprovacao = velmo::RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    const QString situacao = campo("SITUACAO_APROVACAO").AsString();
    const bool notaVisivel = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    // Shared by the insert case and the not-yet-approved case, so both open the same header
    // fields. The company is left out because its rule differs between them.
    const std::initializer_list<QWidget*> cabecalho = {DBEdit_Especie, DBEdit_Numero, DBEdit_VencimentoOriginal, DBEdit_Vencimento,
                                                       DBEdit_Moeda, DBEdit_Valor, DBEdit_Fornecedor};
    if (t.State() == DataSetState::Insert) {
        // When the title is handled from a note, the origin group is skipped here and in the other
        // cases; this method doesn't decide whether it is enabled.
        if (!notaAberta) RG_Origem->setEnabled(true);
        for (QWidget* w : cabecalho) habilita(w, true);
        habilita(DBEdit_Empresa, true);
        TabSheet6->SetTabVisible(notaVisivel);
    } else if (aprovacao && situacao != QLatin1String("A") && situacao != QLatin1String("V")) {
        // Not yet approved: the header opens as for a new title, and the discount fields with it.
        // The company also depends on replication, unlike in an insert.
        if (!notaAberta) RG_Origem->setEnabled(true);
        for (QWidget* w : cabecalho) habilita(w, true);
        for (QWidget* w : {DBEdit_Desconto, DBEdit_TipoDesconto, DBEdit_DataDesconto}) habilita(w, true);
        TabSheet6->SetTabVisible(notaVisivel);
        habilita(DBEdit_Empresa, !replicacao);
    } else if (aprovacao) {
        // In this branch the approval state is "A" or "V". Origins other than "P" lose dates,
        // amount, supplier and discount but keep the number and the two observations; "P" keeps
        // its header open.
        if (origem != QLatin1String("P")) {
            for (QWidget* w : {DBEdit_EmpresaLocal, DBEdit_Especie, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Moeda,
                               DBEdit_Valor, DBEdit_Fornecedor, DBEdit_Desconto, DBEdit_DataDesconto})
                habilita(w, false);
            // Set by hand instead of through habilita, since this field takes the menu colour when
            // locked and habilita would paint it in button face.
            DBEdit_TipoDesconto->setEnabled(false);
            SetColor(DBEdit_TipoDesconto, clMenu());
            if (!notaAberta) RG_Origem->setEnabled(false);
            habilita(DBEdit_Numero, true);
            TabSheet6->SetTabVisible(true);
            for (DBEdit* e : {DBEdit_Observacao, DBEdit_ObservacaoPagfor}) e->SetReadOnly(false);
        } else {
            if (!notaAberta) RG_Origem->setEnabled(true);
            for (QWidget* w : {DBEdit_Especie, DBEdit_Numero, DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Moeda, DBEdit_Valor})
                habilita(w, true);
            TabSheet6->SetTabVisible(false);
        }
        habilita(DBEdit_Empresa, !replicacao);
        const QVariant direito =
            platform::db::Sql(Q_AlteraDistribuicao_SQL).Bind("usuario", velmo::RetornaUsuario().trimmed()).Value();
        // An invalid answer leaves altera_distribuicao and the three buttons untouched. A valid
        // but null one counts as 0 and switches them off.
        if (direito.isValid()) {
            // Kept in a member because AtivaDesativaControle uses it again, when it locks the
            // screen, to decide the same three buttons.
            altera_distribuicao = !direito.isNull() && direito.toInt() != 0;
            for (QWidget* b : {b_adiciona, b_modifica, b_exclui}) b->setEnabled(altera_distribuicao);
        }
    }
    // 13. A title brought in by the integration may change its origin.
    if (!campo("DATA_INTEGRACAO").IsNull() && campo("NUMERO_RECNO_DATAFLEX").AsInteger() != 0 && !notaAberta) RG_Origem->setEnabled(true);
}

// Opens or closes the whole screen by AtivaOuDesativa. FormShow calls it after travaPorEstado, so
// what it sets replaces the state locks on the same controls; the open branch returns early and
// the rest of the method is the closed one.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    const bool notaAberta = NotaEntradaDoTitulo() != nullptr;
    const bool replicacao = velmo::RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    // One list for both branches: a field added here is opened and closed alike. The date, amount
    // and supplier fields are absent because only the closed branch touches them.
    const std::initializer_list<QWidget*> valores = {DBEdit_Moeda, DBEdit_PercMulta, DBEdit_PercJuros, DBEdit_Juros, DBEdit_Multa,
                                                     DBEdit_MoraDiaria, DBEdit_DescontoDiario, DBEdit_Banco, DBEdit_NumeroBanco,
                                                     DBEdit_Despesas, DBEdit_TaxaBoleto};
    // Decides the company by replication alone, for both branches. FormShow opens it again
    // afterwards for a new title.
    habilita(DBEdit_Empresa, !replicacao);
    if (AtivaOuDesativa) {
        habilita(DBEdit_EmpresaLocal, true);
        if (!notaAberta) {
            // ReadOnly is separate from the enabled state that travaPorEstado sets; the origin can
            // be changed only when the group is both enabled and not read-only.
            RG_Origem->ReadOnly = false;
            // Shown first and taken away later: travaPorOrigem hides it again for a contract's
            // title.
            B_Novo->setVisible(true);
            Novo1->setEnabled(true);
        }
        // "G&erar Parcelas" stays as the caller left it: a change or a return offers none.
        for (QWidget* w : std::initializer_list<QWidget*>{b_adiciona, b_modifica, b_exclui, b_AdicionaOcorrencia,
                                                          b_ExcluiOcorrencia, DBGrid_Anexos})
            w->setEnabled(true);
        for (MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->setEnabled(true);
        for (QWidget* w : valores) habilita(w, true);
        habilita(DBEdit_Numero, true);
        for (DBEdit* e : {DBEdit_Observacao, DBEdit_ObservacaoPagfor}) {
            e->setEnabled(true);
            e->SetReadOnly(false);
            SetColor(e, clWindow());
        }
        return;
    }
    habilita(DBEdit_EmpresaLocal, false);
    if (!notaAberta) RG_Origem->ReadOnly = true;
    // Instalments may still be generated from a closed screen. travaPorOrigem switches this off
    // again for an advance, a closed note or a retained tax.
    b_parcela->setEnabled(true);
    // Cost lines follow the user's right and not the closed state, so someone allowed to change
    // the distribution can do so on a locked title.
    for (QWidget* b : {b_adiciona, b_modifica, b_exclui}) b->setEnabled(altera_distribuicao);
    for (MenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->setEnabled(false);
    B_Novo->setEnabled(false);
    for (QWidget* w : valores) habilita(w, false);
    for (QWidget* w : {DBEdit_Especie, DBEdit_Fornecedor, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Valor,
                       DBEdit_Desconto, DBEdit_DataDesconto, DBEdit_Numero})
        habilita(w, false);
    DBEdit_TipoDesconto->setEnabled(false);
    SetColor(DBEdit_TipoDesconto, clMenu());
    for (DBEdit* e : {DBEdit_Observacao, DBEdit_ObservacaoPagfor}) {
        // Read-only instead of disabled, so a long observation can still be scrolled and copied.
        e->SetReadOnly(true);
        SetColor(e, clMenu());
    }
}

// Applies the locks that depend on where the title came from. Apart from a few named exceptions it
// only takes away, which is why it runs after the steps that open controls.
void TF_Titulo_Pagar_Detalhe::travaPorOrigem(bool notaAberta) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const auto campo = [&t](const char* n) -> platform::db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
    const QString origem = campo("ORIGEM").AsString();
    // 24. A payroll title: only the electronic-payment observation.
    if (origem == QLatin1String("L")) {
        // habilita is used for the whole list so that the edits also become read-only and grey.
        // DBEdit_ObservacaoPagfor is left out on purpose and opened just after.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 DBEdit_Numero, DBEdit_Fornecedor, DBEdit_EmpresaLocal, DBEdit_Especie, DBEdit_Contrato, DBEdit_Empresa, DBEdit_Moeda,
                 DBEdit_Valor, DBEdit_PercMulta, DBEdit_PercJuros, DBEdit_Juros, DBEdit_Multa, DBEdit_MoraDiaria, DBEdit_Despesas,
                 DBEdit_NumeroBanco, DBEdit_DescontoDiario, DBEdit_Banco, DBEdit_TaxaBoleto, DBEdit_Documento, DBEdit_Emissao,
                 DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_DataDesconto, DBEdit_Observacao, DBEdit_TipoDesconto,
                 DBEdit_Desconto, RG_Origem})
            habilita(w, false);
        DBEdit_ObservacaoPagfor->setEnabled(true);
        // Needed because AtivaDesativaControle may have made this field read-only, and enabling
        // alone wouldn't let the clerk type.
        DBEdit_ObservacaoPagfor->SetReadOnly(false);
    }
    // 25. The exchange closing; an advance keeps its origin, supplier and instalments.
    AjustaFechamentoCambio();
    // The item's position is looked up from the letter, so radio item and origin code stay matched
    // if the order of the letters changes. The advance can be picked only when
    // AdiantamentoFornecedorDetalhe allows it.
    RG_Origem->SetItemEnabled(int(LetrasOrigem().indexOf(u'A')), AdiantamentoFornecedorDetalhe);
    if (origem == QLatin1String("A")) {
        RG_Origem->setEnabled(false);
        habilita(DBEdit_Fornecedor, false);
        b_parcela->setEnabled(false);
    }
    // 26. A closed note's or a retained tax's title: only the lines' "Modifica".
    const bool retido = !campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull();
    if (v_nota_entrada_fechado || retido) {
        // Everything is disabled in bulk first and the exceptions are given back below; in the
        // opposite order they would be wiped out. The header panel is found by its object name, so
        // renaming it breaks this lookup.
        velmo::HabilitaControles(findChild<QWidget*>(QStringLiteral("Panel_Cabecalho")), false);
        velmo::HabilitaControles(PageControl1, false);
        for (QWidget* b : {b_modifica, SpeedButton2}) b->setEnabled(true);
        for (QWidget* b : {b_adiciona, b_exclui, SpeedButton1, SpeedButton3, b_parcela}) b->setEnabled(false);
        // A closed note wins when both conditions hold: the discount is locked too, and the
        // exceptions for a retained tax are not given.
        if (v_nota_entrada_fechado) {
            for (QWidget* w : {DBEdit_Desconto, DBEdit_TipoDesconto}) habilita(w, false);
        } else {
            // A retained tax on a note that isn't closed still accepts observations and
            // occurrences. Both the enabled state and the read-only flag must be set, as either
            // one alone would block typing.
            for (DBEdit* e : {DBEdit_Observacao, DBEdit_ObservacaoPagfor}) {
                e->setEnabled(true);
                e->SetReadOnly(false);
            }
            // SpeedButton3 was switched off a few lines up for both cases and comes back for this
            // one only.
            for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(TabSheet5),
                               static_cast<QWidget*>(b_AdicionaOcorrencia), static_cast<QWidget*>(b_ExcluiOcorrencia)})
                w->setEnabled(true);
        }
    }
    // 27.
    habilita_origem_previsao();
    // 29. A contract's title offers no new title.
    const bool contrato = origem == QLatin1String("T");
    // Keeps a button that is already hidden hidden: the new state is visible only when the origin
    // isn't "T" and the button was visible before.
    B_Novo->setVisible(!contrato && B_Novo->isVisible());
    if (contrato) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
        // The shortcut is removed as well, so the key combination is free while a contract's title
        // is shown. The other branch puts back the one kept in atalhoNovo_.
        Novo1->setShortcut(QKeySequence());
    } else {
        Novo1->setShortcut(atalhoNovo_);
    }
    // Called after the visibility is settled, so the toolbar is laid out with the buttons that
    // remain.
    ToolBar1->PlaceInOrder();
    // 30. A note's title keeps its company and supplier.
    if (origem == QLatin1String("M"))
        for (QWidget* w : {DBEdit_Empresa, DBEdit_Fornecedor}) habilita(w, false);
}

// Paints each header field by its real enabled state. Qt reports a field inside a disabled parent
// as disabled, so fields closed through their panel turn grey too. It must run after the locks, or
// the colours would show an earlier state.
void TF_Titulo_Pagar_Detalhe::pintaEditaveis() {
    for (DBEdit* e : {DBEdit_Empresa, DBEdit_Especie, DBEdit_Numero, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento,
                      DBEdit_Valor, DBEdit_Fornecedor, DBEdit_Moeda})
        SetColor(e, e->isEnabled() ? clWindow() : clBtnFace());
}

// Undoes what a show may have changed, from captions and panels to single fields and the "new"
// commands, so one title's locks don't carry over to the next.
void TF_Titulo_Pagar_Detalhe::liberaControles() {
    for (Label* l : {LbNacional, LbEstrangeira1, LbEstrangeira2}) l->SetCaption(QStringLiteral("Liquidado"));
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    // The panels are opened before the fields, since in Qt a child can't become enabled while its
    // parent is disabled.
    velmo::HabilitaControles(findChild<QWidget*>(QStringLiteral("Panel_Cabecalho")), true);
    velmo::HabilitaControles(PageControl1, true);
    // The fields go through habilita again to clear the read-only flag and restore the colour. The
    // issue date isn't listed; HabilitaCampoEmissao decides it at the next show.
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBEdit_Numero, DBEdit_Fornecedor, DBEdit_EmpresaLocal, DBEdit_Especie, DBEdit_Contrato, DBEdit_Empresa, DBEdit_Moeda,
             DBEdit_Valor, DBEdit_PercMulta, DBEdit_PercJuros, DBEdit_Juros, DBEdit_Multa, DBEdit_MoraDiaria, DBEdit_Despesas,
             DBEdit_NumeroBanco, DBEdit_DescontoDiario, DBEdit_Banco, DBEdit_TaxaBoleto, DBEdit_Documento, DBEdit_VencimentoOriginal,
             DBEdit_Vencimento, DBEdit_DataDesconto, DBEdit_Observacao, DBEdit_ObservacaoPagfor, DBEdit_TipoDesconto, DBEdit_Desconto})
        habilita(w, true);
    RG_Origem->setEnabled(true);
    // These three stay read-only even when everything else is released.
    for (DBEdit* e : {DBEdit_Razao, DBEdit_Abatimento, DBEdit_ValorLiquido}) e->SetReadOnly(true);
    B_Novo->setVisible(true);
    B_Novo->setEnabled(true);
    Novo1->setEnabled(true);
    ToolBar1->PlaceInOrder();
}

// Refreshes a page at the moment it is opened, because its content may depend on values changed on
// another page since the show.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(QObject*) {
    TabSheet* p = PageControl1->ActivePage();
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (p == TabSheet4) {
        // Read again, on the line the clerk was on.
        const QVariant linha = Q_Titulo_Modalidade->Active() && !Q_Titulo_Modalidade->IsEmpty()
                                   ? Q_Titulo_Modalidade->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).Value()
                                   : QVariant();
        AbreModalidades();
        // If the line no longer exists after the reload, nothing more is done about it.
        if (!linha.isNull()) Q_Titulo_Modalidade->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), linha);
    } else if (p == tabAnexos) {
        tabAnexosShow(p);
  } else if (p == TabSheet2) {
        GeraCustoTituloPagar();
    } else if (p == TabSheet3) {
        const QVariant moeda = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
        // The same test as in FormShow, repeated because the clerk may have changed the currency
        // since then.
        AjustaPainelMoeda(!moeda.isNull() && moeda.toString() != velmo::RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString());
        platform::db::Field* aberto = t.FindField(QStringLiteral("VALOR_ABERTO"));
        platform::db::Field* hoje = t.FindField(QStringLiteral("COTACAO_HOJE"));
        // A title with nothing left open gets a quote of 0. Three things are required: both fields
        // present, an open amount of exactly 0, and a title being edited, so just looking at the
        // page in browse writes nothing.
        if (aberto && hoje && aberto->AsDecimal() == rtl::Decimal(0) && editando(t)) hoje->SetValue(0);
    } else if (p == tbFavorecido) {
        platform::db::Field* tipo = t.FindField(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"));
        // A missing field gives an empty person type, and anything other than "J" is labelled CPF.
        const QString pessoa = tipo ? tipo->AsString() : QString();
        lbDocumentoFavorecido->SetCaption(pessoa == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        if (platform::db::Field* documento = t.FindField(QStringLiteral("CGC_FAVORECIDO"))) {
            // The mask comes from the database by person type. It is put on the field, not on the
            // edit, so the edit has to be refreshed to show the document in it.
            platform::db::Sql aux(Q_Aux_SQL, {{QStringLiteral("TIPO_ENTIDADE"), pessoa}});
            documento->EditMask = aux.Open().FieldByName(QStringLiteral("MASCARA")).AsString();
            DBEdit_CgcFavorecido->refresh();
        }
    }
}

}  // namespace payables

namespace payables {

// Replaces the title on screen with its stored row, then reopens the cost lines and locks the
// header. Changes not yet saved are dropped. An inserted title is refused because it has no stored
// row to read.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!t.Active() || t.IsEmpty() || t.State() == DataSetState::Insert) return;
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // 3. Whatever happened above, the lines follow the title and its header stays locked.
    const auto depois = [this, &t] {
        AbreCustos();
        // With a note behind the title, only the cost lines are reopened; the header and the note
        // tab keep the state they have.
        if (NotaEntradaDoTitulo()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{RG_Origem, DBEdit_Empresa, DBEdit_Especie, DBEdit_Numero,
                                                          DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Moeda, DBEdit_Valor,
                                                          DBEdit_Fornecedor, b_Empresa, B_Especie, b_indice, b_Fornecedor})
            habilita(w, false);
        // Read when the lambda runs, after the stored row was copied, so the tab follows the
        // reloaded origin and not the one on screen before.
        const QString origem = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
        TabSheet6->SetTabVisible(origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A"));
    };
    try {
        // 1.
        platform::db::Sql gravado(Q_RecarregaTitulo_SQL, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}});
        // r is only a reference to the query gravado answers, so gravado must stay in scope until
        // the copy ends.
        platform::db::Query& r = gravado.Open();
        // 2. The stored row becomes the record's own: nothing to save, nothing written.
        if (!r.IsEmpty()) {
            // Remembered before Cancel, which ends the editing, so the title can be put back into
            // edit at the end. Since inserts returned earlier, this means a change of a stored
            // title.
            const bool emEdicao = editando(t);
            if (emEdicao) t.Cancel();
            // Pending changes are discarded before the copy, or they could still be sent to the
            // database over the reloaded values.
            if (t.UpdatesPending()) t.CancelUpdates();
            // RecNo counts from 1 and the row index from 0, so record 5 is index 4. It is taken
            // after the cancelling, when the current record is settled.
            const int registro = t.RecNo() - 1;
            // Columns are matched by name, so their order in the two queries may differ, and one
            // that the title doesn't have is skipped. SetShownValue replaces the shown value
            // without an assignment that would count as a change to save.
            for (int i = 0; i < r.FieldCount(); ++i)
                if (platform::db::Field* f = t.FindField(r.Fields(i).FieldName())) t.SetShownValue(registro, f->Index(), r.Fields(i).Value());
            if (emEdicao) t.Edit();
        }
    } catch (...) {
        // The follow-up also runs after a failure. A second error in it is swallowed so that the
        // first one, which explains the problem, is the one rethrown below.
        try {
            depois();
        } catch (...) {
        }
        throw;
    }
    // Placed outside the try block: an error here reaches the caller at once, and the follow-up
    // isn't run a second time by the handler.
    depois();
}

}  // namespace payables
