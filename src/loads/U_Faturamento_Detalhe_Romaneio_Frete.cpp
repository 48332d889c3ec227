/*
 * Runs the freight side of the load detail: the tab with the price table and the amounts, the two
 * per-order grids, and the calculate, close and change buttons. The parameter
 * CALCULA_FRETE_AUTOMATICO splits the flow: in manual mode leaving the rate field or posting an
 * order leads to the calculation, while in automatic mode it waits for the button. The calculation
 * itself runs in the database from the saved load, so the load is saved and put back into edit
 * before it, and the lists are reopened after it. Reopening an order list also copies its total
 * into the load while the freight is open. A filled closing date freezes these values.
 */
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

QString sqlFrete(const char* sql) { return QString::fromUtf8(sql); }

// Amounts show two decimals and rates four, so 0.125 appears as a rate with its digits kept, as
// 0.1250.
const char kFormatoValor[] = "##,###,##0.00";
const char kFormatoTaxa[] = "#,###,###,##0.0000";

// A column the query does not return is skipped. The formats affect what is shown, not the stored
// value.
void formataFrete(DataSet& d, std::initializer_list<std::pair<const char*, const char*>> formatos) {
    for (const auto& [campo, formato] : formatos)
        if (Field* f = d.FindField(QString::fromLatin1(campo))) f->DisplayFormat = QString::fromLatin1(formato);
}

// Does not return: the abort unwinds the caller, so the code after a call runs only if its check
// passed.
void erroFrete(const QString& texto) {
    MessageDlg(texto, MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

// Whatever answer is not Yes, such as closing the box, counts as a refusal.
bool perguntaFrete(const QString& texto) { return MessageDlg(texto, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes; }

}  // namespace

// ---- retention and unloading ---------------------------------------------------------------

Decimal TPedidoFrete::Retencao(const Decimal& base, const Decimal& aliquota) {
    // Multiplies before dividing, then rounds once, a half going to the even cent. A base of
    // 100.50 at 5 gives 5.025 and becomes 5.02, while 100.70 at 5 gives 5.035 and becomes 5.04.
    return (aliquota * base).divide(Decimal(100), 12).roundHalfEven(2);
}

// Works on FBase and FAliquota, which the caller must fill first; storing also needs FSeqPedido
// and FCFOP. With pGravar false it just returns the amount and the order stays untouched.
Decimal TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
    const Decimal valor = Retencao(FBase, FAliquota);
    if (pGravar) {
        Sql s(sqlFrete(Q_GravaRetencaoICMSFrete_SQL));
        s.Param(QStringLiteral("BASE")).setAsDecimal(FBase);
        s.Param(QStringLiteral("ALIQUOTA")).setAsDecimal(FAliquota);
        s.Param(QStringLiteral("VALOR")).setAsDecimal(valor);
        // The CFOP goes out as text, unlike the three amounts above, which are bound as decimals.
        s.Bind("CFOP", FCFOP.normalized().toString());
        s.Bind("SEQUENCIAL_PEDIDO", FSeqPedido);
        s.Exec();
    }
    return valor;
}

// Charges the larger of capacity and gross weight, unless the capacity is to be ignored. At 50 per
// tonne with capacity 12000 and gross weight 9000 the result is 0.05 * 12000 = 600; ignoring the
// capacity gives 450, and a gross weight of 13000 gives 650. Both weights are in kilograms, as the
// division by 1000 shows, and the result is not rounded here.
Decimal ValorDescarga(const Decimal& porTonelada, const Decimal& capacidade, const Decimal& pesoBruto, bool desconsiderarCapacidade) {
    const Decimal peso = (capacidade >= pesoBruto && !desconsiderarCapacidade) ? capacidade : pesoBruto;
    return porTonelada.divide(Decimal(1000), 10) * peso;
}

// ---- construction --------------------------------------------------------------------------

FreteRomaneio::FreteRomaneio(TF_Faturamento_Detalhe_Romaneio& tela) : QObject(&tela), t_(tela) {
    // This object is a child of the load detail, and the queries and sources below are created
    // with that screen as owner, so they live as long as it does.
    setObjectName(QStringLiteral("FreteRomaneio"));
    auto query = [this](const char* nome, const char* sql) {
        auto* q = new Query(&t_, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(sqlFrete(sql));
        return q;
    };
    Q_TabelaPreco = query("Q_TabelaPreco", Q_TabelaPreco_SQL);
    Q_Distancia_km = query("Q_Distancia_km", Q_Distancia_km_SQL);
    Qr_TipoTabelaFrete = query("Qr_TipoTabelaFrete", Qr_TipoTabelaFrete_SQL);
    Q_ValorFrete = query("Q_ValorFrete", Q_ValorFrete_SQL);
    Q_ValoresTelaAutomatico = query("Q_ValoresTelaAutomatico", Q_ValoresTelaAutomatico_SQL);
    Q_VerificaTipoTabelaFrete = query("Q_VerificaTipoTabelaFrete", Q_VerificaTipoTabelaFrete_SQL);
    Q_PedidoFrete = query("Q_PedidoFrete", Q_PedidoFrete_SQL);
    Q_FretePedidoAutomatico = query("Q_FretePedidoAutomatico", Q_FretePedidoAutomatico_SQL);
    // The two order lists are edited in a cache and written by their own update statements. Only
    // ModifySQL is set, as orders are changed here but not added or removed.
    for (auto [q, modify] : {std::pair{Q_PedidoFrete, Q_PedidoFrete_Modify_SQL},
                             std::pair{Q_FretePedidoAutomatico, Q_FretePedidoAutomatico_Modify_SQL}}) {
        auto* u = new platform::db::UpdateSql;
        u->ModifySQL = sqlFrete(modify);
        q->CachedUpdates = true;
        q->UpdateObject = u;
        // The query holds a raw pointer to its UpdateSql. Deleting that object on the query's
        // destroyed signal frees it no earlier than the query itself goes.
        connect(q, &QObject::destroyed, [u] { delete u; });
    }
    Q_TabelaPreco->AfterOpen = [](DataSet& d) {
        // The table's value is a rate per kg on a table by weight: four decimals, as the load's rate.
        formataFrete(d, {{"CAPACIDADE_CARGA", ",0.000"}, {"CAPACIDADE_KG", ",0.000"}, {"VALOR", kFormatoTaxa},
                    {"VALOR_BONUS_KM", kFormatoValor}, {"BONUS_KM", kFormatoValor}, {"BONUS_PESO", kFormatoValor},
                    {"VALOR_TOTAL_FRETE", kFormatoValor}, {"VALOR_KM", kFormatoValor}, {"DISTANCIA_KM_VIAGEM", kFormatoValor}});
    };
    Q_Distancia_km->AfterOpen = [](DataSet& d) { formataFrete(d, {{"DISTANCIA_KM", "#,###,###,##0.00"}}); };
    Q_ValorFrete->AfterOpen = [](DataSet& d) { formataFrete(d, {{"VALOR_FRETE", kFormatoTaxa}}); };
    // Besides the formats, each opening of the manual list passes the orders' total on to the
    // load. A plain reopening can therefore change the load's freight.
    Q_PedidoFrete->AfterOpen = [this](DataSet& d) {
        formataFrete(d, {{"VALOR_FRETE", kFormatoTaxa}, {"VALOR_FRETE_PAGAR", kFormatoTaxa}, {"FRETE_ALIQUOTA_ICMS_RETENCAO", "#0.00"},
                    {"DESPESA_ADICIONAL", kFormatoValor}, {"PESO_BRUTO", kFormatoValor}, {"FRETE_PEDIDO", kFormatoValor},
                    {"FRETE_BASE_ICMS_RETENCAO", ",0.00;-,0.00"}, {"FRETE_VALOR_ICMS_RETENCAO", kFormatoValor},
                    {"FRETE_CFOP_RETENCAO", ",0.00;-,0.00"}});
        guardaTotal(Q_PedidoFrete, "TOTAL_FRETE_PAGAR");
    };
    // The automatic list does the same, but its total comes under another column name.
    Q_FretePedidoAutomatico->AfterOpen = [this](DataSet& d) {
        formataFrete(d, {{"VALOR_FRETE", ",0.0000"}, {"VALOR_FRETE_PAGAR", ",0.00"}, {"DESPESA_ADICIONAL", ",0.00"}, {"PESO_BRUTO", ",0.00"}});
        guardaTotal(Q_FretePedidoAutomatico, "VALOR_FRETE_PAGAR_TOTAL");
    };
    // The old share flag must be taken before the post, because aposPostManual compares it with
    // the new one to decide on a recalculation.
    Q_PedidoFrete->BeforePost = [this](DataSet& d) { oldRateioFreteManual = d.FieldByName(QStringLiteral("RATEIO_FRETE")).OldValue(); };
    Q_PedidoFrete->AfterPost = [this](DataSet&) { aposPostManual(); };
    // In automatic mode a posted row is written at once and the cache emptied. No recalculation
    // follows, since that is left to the calculate button.
    Q_FretePedidoAutomatico->AfterPost = [](DataSet& d) {
        d.ApplyUpdates();
        d.CommitUpdates();
    };

    DS_TabelaPreco = new DataSource(&t_, QStringLiteral("DS_TabelaPreco"), Q_TabelaPreco);
    DS_Distancia_km = new DataSource(&t_, QStringLiteral("DS_Distancia_km"), Q_Distancia_km);
    DS_ValorFrete = new DataSource(&t_, QStringLiteral("DS_ValorFrete"), Q_ValorFrete);
    DS_PedidoFrete = new DataSource(&t_, QStringLiteral("DS_PedidoFrete"), Q_PedidoFrete);
    DS_FretePedidoAutomatico = new DataSource(&t_, QStringLiteral("DS_FretePedidoAutomatico"), Q_FretePedidoAutomatico);
    // These two sources show queries that belong to the load detail; this class creates just the
    // sources.
    DS_PesoBruto = new DataSource(&t_, QStringLiteral("DS_PesoBruto"), t_.Q_PesoBruto);
    DS_Pesagem = new DataSource(&t_, QStringLiteral("DS_Pesagem"), t_.Q_Pesagem);
    // Null when the billing screen does not exist; the editors of the load's amounts are then
    // unbound.
    DataSource* ds = billing::F_Faturamento ? billing::F_Faturamento->ds_Romaneio : nullptr;

    // ---- the tab "Frete" ----
    TabSheet* aba = t_.TBS_frete;
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(4, 4, 4, 4);
    auto rotulo = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* l = new Label(pai, QString::fromLatin1(nome), texto);
        l->setMinimumWidth(l->sizeHint().width());
        return l;
    };
    // For values that are looked up and not typed: read-only, grey and without focus, so the Tab
    // key passes them by.
    auto mostra = [](QWidget* pai, const char* nome, DataSource* fonte, const char* campo) {
        auto* e = new DBEdit(pai, QString::fromLatin1(nome), fonte, QString::fromLatin1(campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        SetColor(e, clBtnFace());
        return e;
    };
    pnlTopoFrete = new Panel(aba, QStringLiteral("pnlTopoFrete"));
    Panel::SetAlign(pnlTopoFrete, Align::None);
    v->addWidget(pnlTopoFrete);
    auto* topo = new QVBoxLayout(pnlTopoFrete);
    topo->setContentsMargins(0, 0, 0, 0);
    gbTabelaPreco = new GroupBox(pnlTopoFrete, QStringLiteral("gbTabelaPreco"), QStringLiteral("Tabela Frete"));
    topo->addWidget(gbTabelaPreco);
    auto* g = new QGridLayout(gbTabelaPreco);
    g->addWidget(rotulo(gbTabelaPreco, "lblTabela", QStringLiteral("Tabela")), 0, 0);
    g->addWidget(edtDescricaoTabela = mostra(gbTabelaPreco, "edtDescricaoTabela", DS_TabelaPreco, "DESCRICAO_TABELA"), 0, 1, 1, 3);
    g->addWidget(rotulo(gbTabelaPreco, "lblFrota", QStringLiteral("Frota")), 0, 4);
    g->addWidget(edtDescricaoFrota = mostra(gbTabelaPreco, "edtDescricaoFrota", DS_TabelaPreco, "DESCRICAO_FROTA"), 0, 5, 1, 3);
    g->addWidget(rotulo(gbTabelaPreco, "lblTipoValor", QStringLiteral("Tipo")), 1, 0);
    g->addWidget(edtTipoValor = mostra(gbTabelaPreco, "edtTipoValor", DS_TabelaPreco, "DESCRICAO_TIPO_VALOR"), 1, 1);
    g->addWidget(rotulo(gbTabelaPreco, "lblValorTabela", QStringLiteral("Valor")), 1, 2);
    g->addWidget(edtValorTabela = mostra(gbTabelaPreco, "edtValorTabela", DS_TabelaPreco, "VALOR"), 1, 3);
    g->addWidget(lblValorKm = new Label(gbTabelaPreco, QStringLiteral("lblValorKm")), 1, 4, 1, 4);
    g->addWidget(rotulo(gbTabelaPreco, "lblCapacidade", QStringLiteral("Capacidade")), 2, 0);
    // Both capacity fields share one grid cell. AjustaPainelTabela shows one of them and hides the
    // other, depending on whether the load has a vehicle.
    g->addWidget(edtCapacidade = mostra(gbTabelaPreco, "edtCapacidade", DS_TabelaPreco, "CAPACIDADE_CARGA"), 2, 1);
    g->addWidget(edtCapacidadeKg = mostra(gbTabelaPreco, "edtCapacidadeKg", DS_TabelaPreco, "CAPACIDADE_KG"), 2, 1);
    g->addWidget(rotulo(gbTabelaPreco, "lblDistancia", QStringLiteral("Distância Km")), 2, 2);
    g->addWidget(edtDistancia = mostra(gbTabelaPreco, "edtDistancia", DS_Distancia_km, "DISTANCIA_KM"), 2, 3);
    g->addWidget(lblFaixa = rotulo(gbTabelaPreco, "lblFaixa", QStringLiteral("Faixa:")), 2, 4);
    g->addWidget(edtFaixaKm = mostra(gbTabelaPreco, "edtFaixaKm", DS_TabelaPreco, "DISTANCIA_KM_VIAGEM"), 2, 5);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(lblKm = rotulo(gbTabelaPreco, "lblKm", QStringLiteral("Km")));
        h->addWidget(lblRS = rotulo(gbTabelaPreco, "lblRS", QStringLiteral("R$")));
        g->addLayout(h, 2, 6);
    }
    {
        auto* h = new QHBoxLayout;
        h->addWidget(edtValorKm = mostra(gbTabelaPreco, "edtValorKm", DS_TabelaPreco, "VALOR_KM"));
        h->addWidget(lblPorKm = rotulo(gbTabelaPreco, "lblPorKm", QStringLiteral("por Km")));
        g->addLayout(h, 2, 7);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // Shown only for a table of type "FB". Its first field repeats the column VALOR, which
    // edtValorTabela shows for other types.
    pnlBonus = new Panel(pnlTopoFrete, QStringLiteral("pnlBonus"));
    Panel::SetAlign(pnlBonus, Align::None);
    topo->addWidget(pnlBonus);
    {
        auto* b = new QGridLayout(pnlBonus);
        b->setContentsMargins(0, 0, 0, 0);
        b->addWidget(rotulo(pnlBonus, "lblValorFechado", QStringLiteral("Valor Fechado")), 0, 0);
        b->addWidget(edtValorFechado = mostra(pnlBonus, "edtValorFechado", DS_TabelaPreco, "VALOR"), 0, 1);
        b->addWidget(rotulo(pnlBonus, "lblBonusKm", QStringLiteral("Bônus KM")), 0, 2);
        b->addWidget(edtBonusKm = mostra(pnlBonus, "edtBonusKm", DS_TabelaPreco, "BONUS_KM"), 0, 3);
        b->addWidget(rotulo(pnlBonus, "lblBonusPeso", QStringLiteral("Bônus Peso")), 0, 4);
        b->addWidget(edtBonusPeso = mostra(pnlBonus, "edtBonusPeso", DS_TabelaPreco, "BONUS_PESO"), 0, 5);
        b->addWidget(rotulo(pnlBonus, "lblTotalTabela", QStringLiteral("Total Frete")), 0, 6);
        b->addWidget(edtTotalTabela = mostra(pnlBonus, "edtTotalTabela", DS_TabelaPreco, "VALOR_TOTAL_FRETE"), 0, 7);
        b->addWidget(lblPesoAcima = new Label(pnlBonus, QStringLiteral("lblPesoAcima")), 1, 0, 1, 8);
    }

    auto* valores = new GroupBox(aba, QStringLiteral("gbFretes"), QStringLiteral("Fretes"));
    v->addWidget(valores);
    auto* f = new QGridLayout(valores);
    // Unlike the fields made by mostra, these write straight into the billing screen's load row.
    auto edita = [ds](QWidget* pai, const char* nome, const char* campo) {
        return new DBNumberEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    f->addWidget(LbValorFrete = rotulo(valores, "LbValorFrete", QStringLiteral("Valor Frete (Kg)")), 0, 0);
    f->addWidget(edtValorFrete = edita(valores, "edtValorFrete", "VALOR_FRETE_TABELA"), 0, 1);
    f->addWidget(rotulo(valores, "lblPedagio", QStringLiteral("Valor Pedágio")), 0, 2);
    f->addWidget(edtValorPedagio = edita(valores, "edtValorPedagio", "VALOR_PEDAGIO"), 0, 3);
    f->addWidget(rotulo(valores, "lblSeguro", QStringLiteral("Valor Seguro")), 1, 0);
    f->addWidget(edtValorSeguro = edita(valores, "edtValorSeguro", "VALOR_SEGURO"), 1, 1);
    f->addWidget(rotulo(valores, "lblDescarga", QStringLiteral("Valor Descarga")), 1, 2);
    f->addWidget(edtValorDescarga = edita(valores, "edtValorDescarga", "VALOR_DESCARGA"), 1, 3);
    f->addWidget(rotulo(valores, "lblDespesaAdicional", QStringLiteral("Despesa Adicional")), 2, 0);
    f->addWidget(edtDespesaAdicional = edita(valores, "edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE"), 2, 1);
    cbPagarEntrega = new DBCheckBox(valores, QStringLiteral("cbPagarEntrega"), QStringLiteral("Pagar Taxa No. Entregas"), ds,
                                    QStringLiteral("PAGAR_ENTREGA"));
    f->addWidget(cbPagarEntrega, 2, 2, 1, 2);
    f->addWidget(rotulo(valores, "lblPesoBruto", QStringLiteral("Peso Bruto Romaneio")), 3, 0);
    f->addWidget(edtPesoBruto = mostra(valores, "edtPesoBruto", DS_PesoBruto, "PESO_BRUTO"), 3, 1);
    f->addWidget(rotulo(valores, "lblTotalFrete", QStringLiteral("Total Frete")), 3, 2);
    f->addWidget(edtTotalFrete = mostra(valores, "edtTotalFrete", DS_ValorFrete, "VALOR_FRETE"), 3, 3);
    f->addWidget(rotulo(valores, "lblPesoLiquido", QStringLiteral("Peso Liquido Romaneio")), 4, 0);
    f->addWidget(edtPesoLiquido = mostra(valores, "edtPesoLiquido", DS_PesoBruto, "PESO_LIQUIDO"), 4, 1);
    f->addWidget(rotulo(valores, "lblPesoBalancao", QStringLiteral("Peso Balanção")), 4, 2);
    f->addWidget(edtPesoBalancao = mostra(valores, "edtPesoBalancao", DS_Pesagem, "PESO_LIQUIDO"), 4, 3);
    f->addWidget(lblValorEntrega = new Label(valores, QStringLiteral("lblValorEntrega")), 5, 0, 1, 4);
    pnlBotoesFrete = new Panel(aba, QStringLiteral("pnlBotoesFrete"));
    Panel::SetAlign(pnlBotoesFrete, Align::None);
    v->addWidget(pnlBotoesFrete);
    {
        auto* h = new QHBoxLayout(pnlBotoesFrete);
        h->setContentsMargins(0, 0, 0, 0);
        b_AlterarFrete = new SpeedButton(pnlBotoesFrete, QStringLiteral("b_AlterarFrete"), QStringLiteral("&Alterar"));
        b_AlterarFrete->setFixedWidth(90);
        h->addWidget(b_AlterarFrete);
        h->addStretch();
    }
    v->addStretch();

    // ---- the per-order grids ----
    auto grade = [this](TabSheet* aba, const char* nome, DataSource* fonte, bool manual) {
        // Both order grids are built the same way; the manual flag decides the extra columns and
        // what may be typed.
        auto* l = new QVBoxLayout(aba);
        l->setContentsMargins(2, 2, 2, 2);
        auto* gr = new Grid(aba, QString::fromLatin1(nome), fonte);
        colunasGrid(gr, manual);
        gr->EnterMovesToNextCell = true;
        l->addWidget(gr);
        return gr;
    };
    cxGrid1 = grade(t_.TabSheet2, "cxGrid1", DS_PedidoFrete, true);
    grdFreteAutomatico = grade(t_.TabFreteAutomatico, "grdFreteAutomatico", DS_FretePedidoAutomatico, false);
    // "Frete à Receber Cliente" only for the orders whose customer is charged (and, automatic, an open freight).
    auto porCliente = [this](bool manual) {
        // Returns the validator for one grid. The manual flag is captured by value because the
        // returned function outlives this call.
        return [this, manual](Grid& gr, const GridCell& c, QVariant&, QString& erro) {
            // Other columns pass unchecked, and the typed value is not altered in any case; the
            // check can only refuse it.
            if (gr.Columns()[size_t(c.Column)].FieldName != QLatin1String("VALOR_FRETE")) return;
            const bool habilita = gr.Value(c.Record, QStringLiteral("HABILITA_FRETE_CLIENTE")).toInt() != 0;
            if (!habilita || (!manual && Fechado())) erro = QStringLiteral("Frete à receber do cliente não editável para este pedido.");
        };
    };
    cxGrid1->OnValidate = porCliente(true);
    // The shares are worked out from the load as saved: entering the grid saves it first, and
    // leaving it writes what is still typed.
    cxGrid1->OnEnter = [this](QObject*) {
        // A load that is not being edited has nothing unsaved, so the grid can be entered as it
        // is.
        if (!t_.rom().Editing()) return;
        t_.Grava();
        // Saving ends the edit state, and the screen expects to go on editing, so the load is put
        // back into edit. The same pair of calls recurs below.
        t_.rom().Edit();
    };
    cxGrid1->OnExit = [this](QObject*) {
        // Posting the typed row here fires BeforePost and AfterPost, and with them aposPostManual,
        // before the list is closed and read again.
        Q_PedidoFrete->CheckBrowseMode();
        reabre(Q_PedidoFrete);
        visibilidadeColunas(cxGrid1);
    };
    grdFreteAutomatico->OnValidate = porCliente(false);

    // These two buttons sit on the load detail, but their work is done here.
    t_.b_CalcularFrete->OnClick = [this](QObject* s) { b_CalcularFreteClick(s); };
    t_.b_FecharFrete->OnClick = [this](QObject* s) { b_FecharFreteClick(s); };
    b_AlterarFrete->OnClick = [this](QObject* s) { b_AlterarFreteClick(s); };
    edtValorFrete->OnExit = [this](QObject* s) { DBEdit101Exit(s); };
}

// Sets up the columns common to both grids, then the ICMS retention columns for the manual one.
// The additional expenses can be typed only in the manual grid, which is the one whose post
// carries their total to the load.
void FreteRomaneio::colunasGrid(Grid* g, bool manual) {
    AddColumns(g, {
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Categoria", .FieldName = "DESCRICAO_CATEGORIA", .Width = 120},
        {.Caption = "Cliente", .FieldName = "CLIENTE", .Width = 200},
        {.Caption = "Cidade", .FieldName = "CIDADE_CLIENTE", .Width = 110},
        {.Caption = "UF", .FieldName = "UF_CLIENTE", .Width = 30},
        {.Caption = "Peso Bruto", .FieldName = "PESO_BRUTO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Frete à Receber Cliente", .FieldName = "VALOR_FRETE", .Width = 110, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 4},
        {.Caption = "Frete à Pagar Transp.", .FieldName = "VALOR_FRETE_PAGAR", .Width = 110,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Rateio Frete", .FieldName = "RATEIO_FRETE", .Width = 70, .CheckBox = true},
        {.Caption = "Despesas Adicionais", .FieldName = "DESPESA_ADICIONAL", .Width = 100, .Editing = manual,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
    });
    if (manual) {
        // Named so that visibilidadeColunas can find them and show or hide them as a group.
        AddColumns(g, {
            {.Name = "cxGrid1FRETE_PEDIDO", .Caption = "Frete Pedido", .FieldName = "FRETE_PEDIDO", .Width = 90,
             .Alignment = Qt::AlignRight | Qt::AlignVCenter},
            {.Name = "cxGrid1BASE_RETENCAO", .Caption = "Base Retenção ICMS", .FieldName = "FRETE_BASE_ICMS_RETENCAO", .Width = 100,
             .Editing = true, .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
            {.Name = "cxGrid1ALIQUOTA_RETENCAO", .Caption = "Alíquota Retenção", .FieldName = "FRETE_ALIQUOTA_ICMS_RETENCAO",
             .Width = 80, .Editing = true, .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
            {.Name = "cxGrid1VALOR_RETIDO", .Caption = "Valor ICMS Retido", .FieldName = "FRETE_VALOR_ICMS_RETENCAO", .Width = 100,
             .Alignment = Qt::AlignRight | Qt::AlignVCenter},
            {.Name = "cxGrid1CFOP_RETENCAO", .Caption = "Nat. Operação", .FieldName = "FRETE_CFOP_RETENCAO", .Width = 80,
             .Editing = true},
        });
        // Hidden columns carry values the code needs by record, such as HABILITA_FRETE_CLIENTE for
        // the validator.
        AddHiddenColumns(g, {"SEQUENCIAL_PEDIDO", "HABILITA_FRETE_CLIENTE", "PEDIDO_INTERESTADUAL", "COBRAR_FRETE_VENDA"});
    } else {
        AddHiddenColumns(g, {"SEQUENCIAL_PEDIDO", "HABILITA_FRETE_CLIENTE", "COBRAR_FRETE_VENDA"});
    }
    g->ShowFooter = true;
    AddSummaries(g, {{.Column = "PESO_BRUTO"}, {.Column = "VALOR_FRETE_PAGAR"}});
}

// ---- helpers -------------------------------------------------------------------------------

Field& FreteRomaneio::campo(const char* nome) const { return t_.campo(nome); }
// The load number travels as a double, which holds whole numbers exactly up to 2^53.
double FreteRomaneio::romaneio() const { return campo("SEQUENCIAL_ROMANEIO").AsFloat(); }

// Closes and opens a query for the current load. The parameter is set only where the query has it,
// so this also serves a query without one. Q_TabelaPreco needs a distance as well and is opened by
// abreTabelaPreco instead.
void FreteRomaneio::reabre(Query* q) {
    q->Close();
    if (q->ParamsList().find(QStringLiteral("SEQUENCIAL_ROMANEIO")))
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
    q->Open();
}

// A value other than 0 counts as automatic here, whereas AtualizaValoresTela and the automatic
// part of HabilitaBotoesFrete act on exactly 1.
bool FreteRomaneio::Automatico() const { return t_.parametro("CALCULA_FRETE_AUTOMATICO") != 0; }
// The closing date alone decides; b_FecharFreteClick fills and clears it.
bool FreteRomaneio::Fechado() const { return !campo("DATA_FECHAMENTO_FRETE").IsNull(); }

// While the freight is open the load keeps the sum its orders pay.
void FreteRomaneio::guardaTotal(Query* q, const char* total) {
    // A closed freight keeps its value, an empty list has no total to read, and a load outside
    // edit is not put into edit just for this.
    if (Fechado() || q->IsEmpty() || !t_.rom().Editing()) return;
    // The query delivers the total as a column, so reading the current row is enough.
    campo("VALOR_FRETE").SetAsDecimal(q->FieldByName(QString::fromLatin1(total)).AsDecimal());
}

// Retention applies when four things hold: manual mode, the parameter set to 1, FRETE equal to
// "E", and at least one interstate order in the load. The cheap tests come first, so the order
// list is opened only if they pass.
bool FreteRomaneio::ReterICMSFrete() {
    if (t_.parametro("CALCULA_FRETE_AUTOMATICO") != 0 || t_.parametro("RETENCAO_ICMS_FRETE") != 1) return false;
    if (campo("FRETE").AsString() != QLatin1String("E")) return false;
    if (!Q_PedidoFrete->Active()) reabre(Q_PedidoFrete);
    return !Q_PedidoFrete->IsEmpty() && Q_PedidoFrete->FieldByName(QStringLiteral("POSSUI_PEDIDO_INTERESTADUAL")).AsInteger() > 0;
}

// Which columns show depends on the freight modality and on the current row of the list, so
// callers reopen the list before this. With a closed or empty list the customer's freight column
// is hidden.
void FreteRomaneio::visibilidadeColunas(Grid* g) {
    DataSet& d = *g->Source()->DataSet();
    const bool emitente = t_.vCodigoModalidadeFrete == 0;
    const bool cobra = d.Active() && !d.IsEmpty() && d.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger() > 0;
    g->SetColumnVisible(g->ColumnIndex(QStringLiteral("VALOR_FRETE_PAGAR")), emitente);
    g->SetColumnVisible(g->ColumnIndex(QStringLiteral("RATEIO_FRETE")), emitente);
    g->SetColumnVisible(g->ColumnIndex(QStringLiteral("VALOR_FRETE")), cobra);
    // The retention columns exist in the manual grid alone.
    if (g == cxGrid1)
        for (const char* c : {"cxGrid1BASE_RETENCAO", "cxGrid1ALIQUOTA_RETENCAO", "cxGrid1VALOR_RETIDO", "cxGrid1CFOP_RETENCAO"})
            g->SetColumnVisible(g->ColumnIndex(QString::fromLatin1(c)), t_.vReterICMSFrete);
}

// ---- show and page -------------------------------------------------------------------------

void FreteRomaneio::AoExibir() {
    // Shows the load in the mode the parameter sets. Each mode has its own grid page, and the
    // order of the calls below matters because later ones read what earlier ones prepared.
    const bool automatico = Automatico();
    // In automatic mode these amounts are filled by AtualizaValoresTela, so they are locked; the
    // button made visible below opens the dialog for changing them.
    for (DBEdit* e : {edtValorFrete, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
        e->SetReadOnly(automatico);
        SetColor(e, automatico ? clBtnFace() : clWindow());
    }
    b_AlterarFrete->setVisible(automatico);
    t_.b_CalcularFrete->setVisible(automatico);
    t_.TabFreteAutomatico->SetTabVisible(automatico);
    t_.TabSheet2->SetTabVisible(!automatico);
    t_.PanelSetorEntrega->setVisible(automatico);
    t_.PanelNumeroRomaneio->setVisible(true);
    t_.PageControl1->setVisible(true);
    const int m = t_.vCodigoModalidadeFrete;
    const bool painel = m == 0 || m == 3;
    t_.Panel9->setVisible(painel);
    if (automatico) {
        // Must come first: AtualizaValoresTela does nothing while this list is closed and passes
        // its row count on as the number of orders.
        reabre(Q_FretePedidoAutomatico);
        AtualizaValoresTela();
        HabilitaBotoesFrete();
        AtualizaFrete();
    } else {
        // Worked out before AtualizaFrete, which ends in visibilidadeColunas and there reads this
        // flag for the retention columns.
        t_.vReterICMSFrete = ReterICMSFrete();
        AtualizaFrete();
        HabilitaBotoesFrete();
        // In manual mode the rate can be typed for modalities 0 and 3 only.
        edtValorFrete->setEnabled(painel);
        SetColor(edtValorFrete, painel ? clWindow() : clMenu());
    }
    // Set after HabilitaBotoesFrete, which may turn the button visible but does not hide it, so
    // the last word on visibility is here.
    t_.b_FecharFrete->setVisible(t_.parametro("VALIDAR_FRETE_PREV_REALIZADO") != 1);
    t_.PageControl1->SetActivePage(automatico ? t_.TabFreteAutomatico : t_.TabSheet2);
    // "Total Frete" shows the load's freight from the start, also the one just calculated.
    reabre(Q_ValorFrete);
}

// Refreshes the tab from the load's present state. The price table is opened before
// AjustaPainelTabela, which arranges the panel by that table's first row.
void FreteRomaneio::AoMudarPagina() {
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    reabre(Qr_TipoTabelaFrete);
    abreTabelaPreco();
    AjustaPainelTabela();
}

// The distance is read first because it is a parameter of the price table; with no distance row,
// zero is passed.
void FreteRomaneio::abreTabelaPreco() {
    reabre(Q_Distancia_km);
    Q_TabelaPreco->Close();
    Q_TabelaPreco->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
    Q_TabelaPreco->ParamByName(QStringLiteral("DISTANCIA_KM"))
        .setAsDecimal(Q_Distancia_km->IsEmpty() ? Decimal() : Q_Distancia_km->Fields(0).AsDecimal());
    Q_TabelaPreco->Open();
    // The panel and its fields show the current row, so the first one is chosen explicitly.
    Q_TabelaPreco->First();
}

// Arranges the price table by TIPO_VALOR: "M" replaces the value with a factor text, "FB" opens
// the bonus panel, and "V" shows the band's distance and value per km. With the query closed or
// empty the type is an empty text, none of the three applies, and the plain layout results.
void FreteRomaneio::AjustaPainelTabela() {
    const QString tipoValor = Q_TabelaPreco->Active() && !Q_TabelaPreco->IsEmpty()
                                  ? Q_TabelaPreco->FieldByName(QStringLiteral("TIPO_VALOR")).AsString() : QString();
    const bool km = tipoValor == QLatin1String("M");
    edtValorTabela->setVisible(!km);
    lblValorKm->setVisible(km);
    if (km) {
        const QString fator = Q_TabelaPreco->FieldByName(QStringLiteral("FATOR")).AsString();
        const QString tipo = Q_TabelaPreco->FieldByName(QStringLiteral("TIPO")).AsString();
        if (tipo == QLatin1String("R")) lblValorKm->setText(QStringLiteral("- Fator:") + fator + QStringLiteral(" Peso Real(Bruto) qdo acima da capacidade"));
        else if (tipo == QLatin1String("C")) lblValorKm->setText(QStringLiteral("- Fator:") + fator + QStringLiteral(" Capacidade Frota"));
    }
    const bool bonus = tipoValor == QLatin1String("FB");
    pnlBonus->setVisible(bonus);
    // The heights are fixed, so they are switched along with the bonus panel to make or take back
    // its room.
    pnlTopoFrete->setFixedHeight(bonus ? 177 : 119);
    gbTabelaPreco->setFixedHeight(bonus ? 165 : 96);
    if (bonus) {
        // Overrides the visibility set above for "FB", since the bonus panel shows the same value
        // itself.
        edtValorTabela->setVisible(false);
        edtTipoValor->setVisible(false);
        lblPesoAcima->setText(Q_TabelaPreco->FieldByName(QStringLiteral("LABEL_PESO_ACIMA")).AsString());
    } else {
        edtTipoValor->setVisible(true);
    }
    // Without a vehicle the field in that cell is CAPACIDADE_KG; with one it is CAPACIDADE_CARGA.
    const bool semVeiculo = campo("CODIGO_VEICULO").AsFloat() <= 0;
    edtCapacidade->setVisible(!semVeiculo);
    edtCapacidadeKg->setVisible(semVeiculo);
    const bool tarifa = tipoValor == QLatin1String("V");
    for (QWidget* w : std::initializer_list<QWidget*>{lblFaixa, edtFaixaKm, lblKm, lblRS, edtValorKm, lblPorKm}) w->setVisible(tarifa);
}

// ---- screen values and enabling ------------------------------------------------------------

void FreteRomaneio::AtualizaValoresTela() {
    // Works only in automatic mode, with the load in edit, as it writes into it, and with the
    // order list open, as it counts its rows. Otherwise the permissions and amounts stay as they
    // were.
    if (!t_.Q_Parametros->Active() || !t_.rom().Editing() || !Q_FretePedidoAutomatico->Active() ||
        t_.parametro("CALCULA_FRETE_AUTOMATICO") != 1)
        return;
    // Cleared before the query runs, so an empty result leaves the four amounts locked and not
    // with the permissions of an earlier carrier or company.
    vPermiteAlterarPedagio = vPermiteAlterarSeguro = vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
    Query& q = *Q_ValoresTelaAutomatico;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(campo("SEQUENCIAL_TRANSPORTADORA").Value());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
    q.ParamByName(QStringLiteral("ID_SETOR_ENTREGA")).setValue(campo("ID_SETOR_ENTREGA").Value());
    // Read from the check box and not from the load's field, so the value on the screen counts.
    q.ParamByName(QStringLiteral("PAGAR_ENTREGA")).setValue(cbPagarEntrega->isChecked() ? 1 : 0);
    q.ParamByName(QStringLiteral("CODIGO_VEICULO")).setValue(campo("CODIGO_VEICULO").Value());
    q.ParamByName(QStringLiteral("QUANTIDADE_PEDIDO")).setValue(Q_FretePedidoAutomatico->RecordCount());
    q.Open();
    reabre(Qr_TipoTabelaFrete);
    // No matching row: the permissions stay off and the load's amounts are left alone.
    if (q.IsEmpty()) return;
    formataFrete(q, {{"VALOR_DESCARGA", ",0.00"}, {"VALOR_ENTREGA", ",0.00"}});
    auto um = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsInteger() == 1; };
    // An expense can be changed only if the setup both uses it and allows its change; one flag
    // without the other keeps it locked. The freight dialog reads these four results when it is
    // shown.
    vPermiteAlterarPedagio = um("UTILIZA_DESPESAS_PEDAGIO") && um("PERMITE_ALTERAR_PEDAGIO");
    vPermiteAlterarSeguro = um("UTILIZA_DESPESAS_SEGURO") && um("PERMITE_ALTERAR_SEGURO");
    vPermiteAlterarDescarga = um("UTILIZA_DESPESAS_DESCARGA") && um("PERMITE_ALTERAR_DESCARGA");
    vPermiteAlterarDespAdic = um("UTILIZA_DESPESAS_ADICIONAIS") && um("PERMITE_ALTERAR_DESP_ADICIO");
    LbValorFrete->setText(q.FieldByName(QStringLiteral("LABEL_FRETE")).AsString());
    lblValorEntrega->setText(QStringLiteral("Taxa Entrega: ") + q.FieldByName(QStringLiteral("VALOR_ENTREGA")).DisplayText());
    // From here on the load's amounts are overwritten with the table's. A closed freight must keep
    // its own, and a written justification marks amounts that were changed on purpose.
    if (Fechado() || !campo("JUSTIFICATIVA_ALTERACAO_FRETE").AsString().trimmed().isEmpty()) return;
    // A first column equal to 1 means that the rate comes from the km band; otherwise the rate
    // from the query above is used.
    const bool tarifa = !Qr_TipoTabelaFrete->IsEmpty() && Qr_TipoTabelaFrete->Fields(0).AsInteger() == 1;
    campo("VALOR_FRETE_TABELA").SetAsDecimal(tarifa ? Qr_TipoTabelaFrete->FieldByName(QStringLiteral("VALOR_FRETE_ROMANEIO_FAIXA_KM")).AsDecimal()
                                                     : q.FieldByName(QStringLiteral("VALOR_FRETE")).AsDecimal());
    campo("VALOR_PEDAGIO").SetAsDecimal(q.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsDecimal());
    campo("VALOR_SEGURO").SetAsDecimal(q.FieldByName(QStringLiteral("VALOR_SEGURO")).AsDecimal());
    campo("DESPESA_ADICIONAL_FRETE").SetAsDecimal(q.FieldByName(QStringLiteral("VALOR_DESPESAS_ADICIONAIS")).AsDecimal());
    // The weight is read again so that the unloading charge is worked out from the orders the load
    // has now.
    t_.Q_PesoBruto->Close();
    t_.Q_PesoBruto->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
    t_.Q_PesoBruto->Open();
    // The rate per tonne goes in undivided, as ValorDescarga does the division by 1000. The
    // setup's flag can make it charge the gross weight even below the capacity.
    campo("VALOR_DESCARGA").SetAsDecimal(ValorDescarga(q.FieldByName(QStringLiteral("VALOR_DESCARGA_TONELADA")).AsDecimal(),
                                                       campo("CAPACIDADE_CARGA").AsDecimal(),
                                                       t_.Q_PesoBruto->FieldByName(QStringLiteral("PESO_BRUTO")).AsDecimal(),
                                                       um("DESCONSIDERAR_CAPACIDADE")));
}

// Sets buttons, panels and editable columns from four facts: the mode, the modality, the
// employee's permission and whether the freight is closed. It must run again after a change to one
// of them, as after closing or reopening.
void FreteRomaneio::HabilitaBotoesFrete() {
    // A closed or empty employee query counts as no permission.
    const bool permissao = t_.Q_Funcionario->Active() && !t_.Q_Funcionario->IsEmpty() &&
                           t_.Q_Funcionario->Fields(0).AsInteger() == 1;
    const bool emitente = campo("CODIGO_MODALIDADE_FRETE").AsInteger() == 0;
    const bool fechado = Fechado();
    const bool modoFrete = billing::F_Faturamento && billing::F_Faturamento->frete;
    const bool mostraFechar = t_.parametro("VALIDAR_FRETE_PREV_REALIZADO") == 0;
    SpeedButton* fechar = t_.b_FecharFrete;
    // Column editing is changed only while the billing screen is in its freight mode; otherwise
    // the grid keeps its settings.
    auto colunas = [this, modoFrete](bool editaveis) {
        if (!modoFrete) return;
        for (const char* c : {"VALOR_FRETE", "RATEIO_FRETE"})
            grdFreteAutomatico->SetColumnEditing(grdFreteAutomatico->ColumnIndex(QString::fromLatin1(c)), editaveis);
    };
    const int modo = t_.parametro("CALCULA_FRETE_AUTOMATICO");
    if (modo == 1) {
        fechar->setText(QStringLiteral("Fechar Frete"));
        // For a modality other than 0 the freight buttons and tab are off, but the panel stays
        // usable.
        if (!emitente) {
            for (QWidget* w : std::initializer_list<QWidget*>{t_.b_CalcularFrete, fechar, b_AlterarFrete, t_.TBS_frete}) w->setEnabled(false);
            t_.Panel1->setEnabled(true);
            colunas(true);
        } else if (permissao && !fechado) {
            // Open freight and permission: everything is available, and the price table is
            // reloaded because the tab can now be used.
            for (QWidget* w : std::initializer_list<QWidget*>{t_.b_CalcularFrete, fechar, b_AlterarFrete, t_.TBS_frete}) w->setEnabled(true);
            if (mostraFechar) fechar->setVisible(true);
            reabre(Qr_TipoTabelaFrete);
            abreTabelaPreco();
            AjustaPainelTabela();
            t_.Panel1->setEnabled(true);
            colunas(true);
        } else if (permissao) {
            // A closed freight with permission leaves one action, reopening it, which uses the
            // same button under another caption.
            t_.b_CalcularFrete->setEnabled(false);
            fechar->setText(QStringLiteral("Reabrir Frete"));
            fechar->setEnabled(true);
            if (mostraFechar) fechar->setVisible(true);
            b_AlterarFrete->setEnabled(false);
            t_.TBS_frete->setEnabled(false);
            t_.Panel1->setEnabled(false);
            colunas(false);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{t_.b_CalcularFrete, fechar, b_AlterarFrete, t_.TBS_frete}) w->setEnabled(false);
            t_.Panel1->setEnabled(false);
            colunas(true);
        }
        // This runs after the branches and overrides them: with a single order, modality 0 or 3
        // and freight mode on, the share column is editable whatever was set above.
        const int m = t_.vCodigoModalidadeFrete;
        if ((m == 0 || m == 3) && Q_FretePedidoAutomatico->Active() && Q_FretePedidoAutomatico->RecordCount() == 1 && modoFrete)
            grdFreteAutomatico->SetColumnEditing(grdFreteAutomatico->ColumnIndex(QStringLiteral("RATEIO_FRETE")), true);
    } else if (modo == 0 && emitente) {
        // The manual mode touches the closing button alone. Without permission the caption stays
        // "Fechar Frete" and the button is disabled, even if the freight is closed.
        fechar->setText(permissao && fechado ? QStringLiteral("Reabrir Frete") : QStringLiteral("Fechar Frete"));
        fechar->setEnabled(permissao);
        if (permissao && mostraFechar) fechar->setVisible(true);
    }
}

// ---- freight per order ---------------------------------------------------------------------

void FreteRomaneio::AtualizaFrete() {
    // In automatic mode nothing is calculated here; the list is read again and its columns
    // adjusted.
    if (Automatico()) {
        reabre(Q_FretePedidoAutomatico);
        visibilidadeColunas(grdFreteAutomatico);
        return;
    }
    reabre(Qr_TipoTabelaFrete);
    const bool tarifa = !Qr_TipoTabelaFrete->IsEmpty() && Qr_TipoTabelaFrete->Fields(0).AsInteger() == 1;
    // A closed freight is not calculated again, with a rate or without: the load keeps the freight
    // it was closed with and its orders keep what they hold.
    if (Fechado()) {
        reabre(Q_PedidoFrete);
        visibilidadeColunas(cxGrid1);
        return;
    }
    // A null rate means that none was given yet. Without a km band the freight becomes zero; with
    // one, the band's rate is put into the load and saved. This call then ends without a
    // calculation, and the next one finds the rate filled.
    if (campo("VALOR_FRETE_TABELA").IsNull()) {
        if (!tarifa) {
            campo("VALOR_FRETE").SetAsDecimal(Decimal());
        } else if (t_.rom().Editing()) {
            campo("VALOR_FRETE_TABELA").SetAsDecimal(Qr_TipoTabelaFrete->FieldByName(QStringLiteral("VALOR_FRETE_ROMANEIO_FAIXA_KM")).AsDecimal());
            t_.Grava();
            t_.rom().Edit();
        }
        reabre(Q_PedidoFrete);
        visibilidadeColunas(cxGrid1);
        return;
    }
    // Without a positive rate or a vehicle there is nothing to calculate, so the load's freight is
    // set to zero. Unlike a null rate, a typed zero is not replaced by the band's rate.
    if (campo("VALOR_FRETE_TABELA").AsDecimal() <= Decimal() || campo("CODIGO_VEICULO").AsFloat() <= 0) {
        campo("VALOR_FRETE").SetAsDecimal(Decimal());
        reabre(Q_PedidoFrete);
        visibilidadeColunas(cxGrid1);
        return;
    }
    // The calculation is given just the load number, so an unsaved rate or vehicle would not reach
    // it.
    if (t_.rom().Editing()) {
        t_.Grava();
        t_.rom().Edit();
    }
    // Posts an order still being typed, so that its values are stored before the calculation.
    Q_PedidoFrete->CheckBrowseMode();
    // The grid shows what the orders hold even when the calculation fails.
    rtl::ScopeExit reabreGrid{[this] {
        // Runs when the method is left, so after the calculation below and also if that throws.
        reabre(Q_PedidoFrete);
        visibilidadeColunas(cxGrid1);
    }};
    Sql(sqlFrete(Q_CalcularFreteManual_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio()).Exec();
}

// Follows each post in the manual list: writes the row, then lets a changed expense total or share
// flag trigger a new calculation. For a load holding 30 of expenses whose orders now add up to 45,
// both expense fields of the load become 45 and the freight is calculated again.
void FreteRomaneio::aposPostManual() {
    Q_PedidoFrete->ApplyUpdates();
    Q_PedidoFrete->CommitUpdates();
    // Taken before the list is reopened, because afterwards the current row may be a different
    // order.
    const QVariant rateio = Q_PedidoFrete->FieldByName(QStringLiteral("RATEIO_FRETE")).Value();
    // Read again to get the expense total with the row just written included.
    reabre(Q_PedidoFrete);
    if (t_.rom().Editing()) {
        t_.Grava();
        t_.rom().Edit();
    }
    const Decimal total = Q_PedidoFrete->IsEmpty() ? Decimal() : Q_PedidoFrete->FieldByName(QStringLiteral("DESPESA_ADICIONAL_TOTAL")).AsDecimal();
    // The comparison avoids a needless recalculation. If the load has no such field, only the
    // share flag is looked at.
    if (Field* pedido = t_.rom().FindField(QStringLiteral("DESPESA_ADICIONAL_PEDIDO")); pedido && pedido->AsDecimal() != total) {
        // Also when the row was saved just before (the screen closing): the load takes the orders' total.
        if (!t_.rom().Editing()) t_.rom().Edit();
        pedido->SetAsDecimal(total);
        campo("DESPESA_ADICIONAL_FRETE").SetAsDecimal(total);
        AtualizaFrete();
    } else if (rateio != oldRateioFreteManual) {
        // The expenses are unchanged, but another split of the freight among the orders still
        // needs the calculation.
        AtualizaFrete();
    }
    reabre(Q_PedidoFrete);
}

// Works out and stores the retention of the interstate orders. An order's own rate or CFOP, if
// above zero, goes before the default: a freight of 800 with no own rate and a default of 12
// stores 96.00, and with an own rate of 7 it stores 56.00.
void PreencheRetencaoPedidos(DataSet& pedidos, const Decimal& aliquotaPadrao, const Decimal& cfopPadrao, TPedidoFrete& pedido) {
    int linha = 0;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next(), ++linha) {
        // The loop header advances linha on skipped orders too, so FIndexGrid is the position in
        // the whole list and not among the interstate orders.
        if (pedidos.FieldByName(QStringLiteral("PEDIDO_INTERESTADUAL")).AsInteger() != 1) continue;
        pedido.FSeqPedido = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
        pedido.FIndexGrid = linha;
        pedido.FBase = pedidos.FieldByName(QStringLiteral("FRETE_PEDIDO")).AsDecimal();
        const Decimal aliquota = pedidos.FieldByName(QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO")).AsDecimal();
        pedido.FAliquota = aliquota > Decimal() ? aliquota : aliquotaPadrao;
        // Declared anew for each order, so a number read for one cannot carry over to the next.
        Decimal cfop;
        Decimal::tryParse(pedidos.FieldByName(QStringLiteral("FRETE_CFOP_RETENCAO")).AsString().trimmed(), cfop);
        pedido.FCFOP = cfop > Decimal() ? cfop : cfopPadrao;
        // Writes straight to the database and not through the list, which therefore still shows
        // the old values until it is reopened.
        pedido.CalcularManualRetencaoICMSFrete(true);
    }
}

// Supplies the defaults from the parameters, the CFOP being kept there as text, and reopens the
// list to show what was stored.
void FreteRomaneio::PreencheRetencaoICMSFrete() {
    Decimal cfopPadrao;
    Decimal::tryParse(t_.parametroTexto("RETENCAO_ICMS_FRETE_CFOP").trimmed(), cfopPadrao);
    PreencheRetencaoPedidos(*Q_PedidoFrete, t_.Q_Parametros->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA")).AsDecimal(),
                            cfopPadrao, cPedidoFrete);
    reabre(Q_PedidoFrete);
}

// Leaving the rate field drives the manual calculation: commit, vehicle check, container check,
// calculation, retention. In automatic mode only the shown total is refreshed.
void FreteRomaneio::DBEdit101Exit(QObject*) {
    // Puts the typed rate into the field first, as the steps below read the field and not the
    // editor.
    edtValorFrete->CommitPendingEdit();
    // The billing screen must exist at this point, as the pointer is used without a test.
    billing::F_Faturamento->grava_romaneio = false;
    if (!Automatico()) {
        if (campo("CODIGO_VEICULO").AsFloat() <= 0) {
            MessageDlg(QStringLiteral("ATENÇÃO! É necessário informar o veículo."), MsgDlgType::mtWarning, mbOK);
            // Stops before the container question and the calculation, neither of which makes
            // sense without a vehicle.
            rtl::Abort();
        }
        validarFreteContainer(false);
        AtualizaFrete();
        // Comes after AtualizaFrete because the retention takes FRETE_PEDIDO as its base, which
        // that call has just refreshed.
        if (t_.vReterICMSFrete) PreencheRetencaoICMSFrete();
    }
    reabre(Q_ValorFrete);
}

// Compares the freight typed on the container with the load's and, if they differ, lets the user
// take over the container's. A load without a container, or with equal values, passes without a
// question.
void FreteRomaneio::validarFreteContainer(bool recalcularTotal) {
    Sql s(sqlFrete(Q_FreteContainer_SQL));
    Query& q = s.Bind("SEQUENCIAL_ROMANEIO", romaneio()).Open();
    if (q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() < 1) return;
    Field& frete = campo("VALOR_FRETE");
    const Decimal container = q.FieldByName(QStringLiteral("VALOR_FRETE")).AsDecimal();
    if (container == frete.AsDecimal()) return;
    // Both amounts are shown in the same format, with two decimals if the field has none of its
    // own, so the user compares like with like.
    const QString formato = frete.DisplayFormat.isEmpty() ? QStringLiteral(",0.00") : frete.DisplayFormat;
    const QString texto = QStringLiteral("O Valor do Frete informado no Container(") +
                          frete.DisplayTextOf(container.toString(), formato) +
                          QStringLiteral(") está diferente do valor informado no Fechamento dessa tela(") + frete.DisplayText(formato) +
                          QStringLiteral(").\rDeseja usar o valor informado no Container?");
    // Declining leaves the load's freight as it is; the callers go on either way.
    if (MessageBox(texto, QStringLiteral(".:: Atenção ::."), MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    if (!t_.rom().Editing()) t_.rom().Edit();
    frete.SetAsDecimal(container);
    // DBEdit101Exit and b_CalcularFreteClick pass false, since each goes on to its own
    // calculation.
    if (recalcularTotal) AtualizaFrete();
}

// ---- the buttons ---------------------------------------------------------------------------

void FreteRomaneio::b_CalcularFreteClick(QObject*) {
    // Calculates the freight in automatic mode. The refusals come before the calculation, and the
    // stored closing is checked before the load is saved.
    if (!perguntaFrete(QStringLiteral("Deseja calcular o frete ?"))) return;
    const QString fechado = QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
                                           "operação deverá ser desfeito o fechamento do mesmo !");
    // Another station may have closed the freight since this one read the load: neither the save
    // below nor the calculation may undo that closing.
    if (Sql(sqlFrete(Q_FreteFechadoGravado_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio()).Value().toInt() > 0)
        erroFrete(fechado);
    // The calculation works from the stored load, so what is on the screen is saved first.
    if (t_.rom().Editing()) {
        t_.Grava();
        t_.rom().Edit();
    }
    // Type "K" is refused here, as its freight is calculated by weight band in another program.
    reabre(Q_VerificaTipoTabelaFrete);
    if (!Q_VerificaTipoTabelaFrete->IsEmpty() && Q_VerificaTipoTabelaFrete->Fields(0).AsString() == QLatin1String("K"))
        erroFrete(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no "
                            "programa de Fechamento Frete Venda."));
    // The first test looked at the stored load; this one looks at the row on this screen, which
    // may itself carry a closing date.
    if (Fechado())
        erroFrete(fechado);
    // The message uses the label's present caption, which AtualizaValoresTela may have replaced,
    // so it names the field as the user sees it.
    if (campo("VALOR_FRETE_TABELA").AsDecimal().isZero())
        erroFrete(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o ") + LbValorFrete->text() +
             QStringLiteral(", existente no quadro \"Fretes\" !"));
    validarFreteContainer(false);
    // Posts an order still being typed before the calculation, so that the reopening below does
    // not lose it.
    Q_FretePedidoAutomatico->CheckBrowseMode();
    Sql(sqlFrete(Q_CalcularFreteAutomatico_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio()).Exec();
    // Reads again what the calculation may have changed. Opening the order list also puts the new
    // total into the load, which is in edit if it was so before.
    reabre(Q_FretePedidoAutomatico);
    reabre(Qr_TipoTabelaFrete);
    reabre(Q_Distancia_km);
    reabre(Q_ValorFrete);
    MessageDlg(QStringLiteral("Frete Calculado !"), MsgDlgType::mtInformation, mbOK);
    abreTabelaPreco();
}

// One button both closes and reopens the freight, depending on its present state. Carrier and
// vehicle are demanded in both directions.
void FreteRomaneio::b_FecharFreteClick(QObject*) {
    if (campo("SEQUENCIAL_TRANSPORTADORA").AsFloat() <= 0) {
        MessageDlg(QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (campo("CODIGO_VEICULO").AsFloat() <= 0) {
        MessageDlg(QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // Kept in a variable because the question and the action must refer to the same state.
    const bool fechado = Fechado();
    if (!perguntaFrete(fechado ? QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?")
                          : QStringLiteral("Deseja fechar o cálculo do frete ?")))
        return;
    if (!t_.rom().Editing()) t_.rom().Edit();
    if (fechado) {
        // Date and user are cleared together, just as they are set together below; Fechado looks
        // at the date alone.
        campo("DATA_FECHAMENTO_FRETE").Clear();
        campo("USUARIO_FECHAMENTO_FRETE").Clear();
    } else {
        campo("DATA_FECHAMENTO_FRETE").SetValue(velmo::RetornaDataServidor());
        campo("USUARIO_FECHAMENTO_FRETE").SetValue(velmo::RetornaUsuario());
    }
    // Saved at once, so that other stations see the closing, as b_CalcularFreteClick checks the
    // stored state.
    t_.Grava();
    t_.rom().Edit();
    // Run after the change so that the caption and the locks follow the new state.
    HabilitaBotoesFrete();
}

// Lets an authorised user change the freight amounts of an automatic load. It saves the load, asks
// for a login, checks that user's permission and then opens the freight dialog on the same load
// row.
void FreteRomaneio::b_AlterarFreteClick(QObject*) {
    if (t_.rom().Editing()) {
        t_.Grava();
        t_.rom().Edit();
    }
    using velmo::F_Login_Confirmacao;
    F_Login_Confirmacao = Form::Create<velmo::TF_Login_Confirmacao>(&t_);
    // A QPointer turns null if the login form is destroyed while it is shown, so the tests below
    // do not touch a deleted object.
    QPointer<velmo::TF_Login_Confirmacao> login(F_Login_Confirmacao.get());
    rtl::ScopeExit libera{[&login] {
        // Runs on every way out, including a cancelled login and the abort for missing permission,
        // so neither the form nor the global reference stays behind.
        if (login) login->Free();
        F_Login_Confirmacao.Clear();
    }};
    login->ShowModal();
    // A login that was cancelled or failed ends here without a message.
    if (!login || !login->conectou) return;
    Sql s(sqlFrete(Q_PermissaoFreteUsuario_SQL));
    // The permission is that of the user who has just logged in, who may be different from the one
    // working on the screen.
    if (s.Bind("USUARIO", login->current_user).Value().toInt() == 0)
        erroFrete(QStringLiteral("Usuário sem permissão para alterar o frete !"));
    billing::TF_Faturamento& f = *billing::F_Faturamento;
    // Raised while the freight dialog is open, for the billing screen to see.
    f.GravandoFreteRomaneio = true;
    // Declared after libera, so it runs before it: the flag is lowered and the load put back into
    // edit first, then the login form is freed. This also happens if opening the dialog throws.
    rtl::ScopeExit volta{[&f, this] {
        f.GravandoFreteRomaneio = false;
        if (!t_.rom().Editing()) t_.rom().Edit();
    }};
    // The dialog is registered as modal and edits this same query, so the flag covers the whole
    // time the user works in it.
    ScreenRegistry::Open(velmo::telas::kDetalheRomaneioFrete, &t_, velmo::telas::AlteraRegistro{f.Q_Romaneio});
}

}  // namespace loads
