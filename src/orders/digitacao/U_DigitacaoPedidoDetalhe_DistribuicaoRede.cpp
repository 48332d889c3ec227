// The chain-store distribution of an order on the order detail: the tick and its tab, the grid
// of the items with one column per chosen store, the check that an item's stores never receive
// more than its quantity, and the store dialog.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_DistribuicaoRede_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;

namespace distribuicaorede {

// The number of store slots. The query must supply QUANTIDADE_k, CODIGO_CLIENTE_k and
// NOME_FANTASIA_k for each k from 1 to this number, as the loops read them by name.
constexpr int Lojas = 50;
// The item columns' band, fixed at the left, and the stores' band.
constexpr int BandaLojas = 1;
// A store column is asked 80 pixels but keeps its minimum of 100, where its code and 11 letters
// of its name fit.
constexpr int LarguraLoja = 80, LarguraMinimaLoja = 100;

const QString TextoExcedeu = QStringLiteral(
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.");

// Slots count from 1. The same name serves as the field and as the key that finds the grid column:
// quantidade(7) is QUANTIDADE_7 in both.
QString quantidade(int k) { return QStringLiteral("QUANTIDADE_%1").arg(k); }

// A typed or stored quantity; empty counts as nothing.
rtl::Decimal valor(const QVariant& v) {
    // The text is parsed first, to keep the decimal digits as they were typed; going through a
    // double is the fallback, and there a text that is no number becomes 0.
    const QString t = v.toString().trimmed();
    if (v.isNull() || t.isEmpty()) return {};
    rtl::Decimal d;
    if (rtl::Decimal::tryParse(t, d)) return d;
    return rtl::Decimal::fromDouble(v.toDouble());
}

}  // namespace distribuicaorede

// Sets up the query, the tab's controls and their handlers, but opens no data; that waits for
// MostraDistribuicaoRede, the tick or the store dialog. The store columns are all created here,
// once, and later only shown or hidden.
void TF_DigitacaoPedidoDetalhe::CriaDistribuicaoRede() {
    using namespace distribuicaorede;
    Q_ItemDistribuicaoRede = new platform::db::Query(this);
    Q_ItemDistribuicaoRede->setObjectName(QStringLiteral("Q_ItemDistribuicaoRede"));
    Q_ItemDistribuicaoRede->SetSql(QString::fromUtf8(Q_ItemDistribuicaoRede_SQL));
    UPD_ItemDistribuicaoRede.ModifySQL = QString::fromUtf8(Upd_ItemDistribuicaoRede_SQL);
    // With cached updates a post stays in memory until Q_ItemDistribuicaoRedeAfterPost sends it
    // through the update text. Only a modify text is set, as the rows themselves come from
    // GeraLinhasDistribuicaoRede.
    Q_ItemDistribuicaoRede->CachedUpdates = true;
    Q_ItemDistribuicaoRede->UpdateObject = &UPD_ItemDistribuicaoRede;
    Q_ItemDistribuicaoRede->BeforePost = [this](DataSet& d) { Q_ItemDistribuicaoRedeBeforePost(d); };
    Q_ItemDistribuicaoRede->AfterPost = [this](DataSet& d) { Q_ItemDistribuicaoRedeAfterPost(d); };
    Q_ItemDistribuicaoRede->AfterOpen = [this](DataSet& d) { Q_ItemDistribuicaoRedeAfterOpen(d); };
    DS_ItemDistribuicaoRede = new DataSource(this, QStringLiteral("DS_ItemDistribuicaoRede"), Q_ItemDistribuicaoRede);

    auto* aba = new QVBoxLayout(tabDistribuicaoRede);
    auto* topo = new Panel(tabDistribuicaoRede, QStringLiteral("pnlDistribuicaoRede"));
    auto* botoes = new QHBoxLayout(topo);
    botoes->setContentsMargins(0, 0, 0, 0);
    btnDestinos = new SpeedButton(topo, QStringLiteral("btnDestinos"), QStringLiteral("Destinos"));
    btnDestinos->setToolTip(QStringLiteral("Adicionar Clientes Distribuição"));
    botoes->addWidget(btnDestinos);
    botoes->addStretch();
    aba->addWidget(topo);

    auto* g = cxGridDistribuicaoRede = new Grid(tabDistribuicaoRede, QStringLiteral("cxGridDistribuicaoRede"), DS_ItemDistribuicaoRede);
    // The order of these two calls sets the band numbers: the fixed one is 0 and the stores' is 1,
    // which BandaLojas relies on.
    g->AddBand({.Fixed = GridBand::Left});
    g->AddBand({.Caption = QStringLiteral("Distribuição")});
    AddColumns(g, {
        {.Name = "cxGridDistribuicaoRedeDBBTVCODIGO_PRODUTO", .Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 61},
        {.Name = "cxGridDistribuicaoRedeDBBTVDESCRICAO", .Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 205},
        {.Name = "cxGridDistribuicaoRedeDBBTVQUANTIDADE_ITEM", .Caption = "Qtde", .FieldName = "QUANTIDADE_ITEM", .Width = 74,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Name = "cxGridDistribuicaoRedeDBBTVPESO_ITEM", .Caption = "Peso", .FieldName = "PESO_ITEM", .Width = 78,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Name = "cxGridDistribuicaoRedeDBBTVTIPO_UNIDADE_MEDIDA", .Caption = "Und.", .FieldName = "TIPO_UNIDADE_MEDIDA", .Width = 30},
        {.Name = "cxGridDistribuicaoRedeDBBTVTOTAL_DISTRIBUIDO", .Caption = "Total   Distribuido", .FieldName = "TOTAL_DISTRIBUIDO",
         .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Name = "cxGridDistribuicaoRedeDBBTVID_PEDIDO_DISTRIBUICAO_REDE", .FieldName = "ID_PEDIDO_DISTRIBUICAO_REDE", .Visible = false,
         .Band = BandaLojas},
    });
    for (int k = 1; k <= Lojas; ++k)
        g->AddColumn({.Name = QStringLiteral("cxGridDistribuicaoRedeDBBTV") + quantidade(k), .FieldName = quantidade(k), .Width = 100,
                      .Visible = false, .Editing = true, .Alignment = Qt::AlignCenter, .Decimals = 3, .Band = BandaLojas});
    g->SetHeaderLines(2);
    g->EnterMovesToNextCell = true;
    g->EditableBackground = QColor(255, 255, 128);
    // The slot number is what follows the 11 characters of "QUANTIDADE_": QUANTIDADE_12 gives 12.
    // The data set is first moved to the row of the cell, since the total is added up from the
    // current record; grid records count from 0 and record numbers from 1, hence the + 1.
    g->OnValidate = [this](Grid& grade, const GridCell& c, QVariant& valor, QString& erro) {
        const QString campo = grade.Columns()[size_t(c.Column)].FieldName;
        if (!campo.startsWith(QLatin1String("QUANTIDADE_"))) return;
        Q_ItemDistribuicaoRede->SetRecNo(c.Record + 1);
        cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(campo.mid(11).toInt(), valor, erro);
    };
    g->OnExit = [this](QObject* s) { cxGridDistribuicaoRedeExit(s); };
    aba->addWidget(g, 1);

    // The tick is made by CriaPainelCredito, so that must have run before; otherwise nothing is
    // found here and the tick has no handler.
    if (auto* rede = findChild<DBCheckBox*>(QStringLiteral("ckbDistribuicaoRede")))
        rede->OnClick = [this](QObject* s) { ckbDistribuicaoRedeClick(s); };
    btnDestinos->OnClick = [this](QObject* s) { btnDestinosClick(s); };
}

// Closing first makes the query run again with the current order's number, which also picks up
// rows generated since the last opening.
void TF_DigitacaoPedidoDetalhe::AbreItemDistribuicaoRede() {
    Q_ItemDistribuicaoRede->Close();
    Q_ItemDistribuicaoRede->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    Q_ItemDistribuicaoRede->Open();
}

// Brings the tab in line with the flag held in the header; no header counts as not distributed.
void TF_DigitacaoPedidoDetalhe::MostraDistribuicaoRede() {
    const bool distribuido = MainTable && MainTable->FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger() == 1;
    if (distribuido) AbreItemDistribuicaoRede();
    else Q_ItemDistribuicaoRede->Close();
    tabDistribuicaoRede->SetTabVisible(distribuido);
}

// Locks or frees the store columns alone; the grid stays enabled so that a locked distribution can
// be scrolled.
void TF_DigitacaoPedidoDetalhe::AplicaSituacaoDistribuicaoRede(bool editavel) {
    for (int k = 1; k <= distribuicaorede::Lojas; ++k)
        cxGridDistribuicaoRede->SetColumnEditing(cxGridDistribuicaoRede->ColumnIndex(distribuicaorede::quantidade(k)), editavel);
    // A closed order's distribution is still read.
    cxGridDistribuicaoRede->setEnabled(true);
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(QObject* sender) {
    auto* rede = qobject_cast<QCheckBox*>(sender);
    // Clicks from a disabled box are ignored, so the tab follows only a tick that can be changed.
    if (!rede || !rede->isEnabled() || !MainTable) return;
    // The box writes the flag itself while the header is edited; unticking keeps the rows.
    if (rede->isChecked()) {
        tabDistribuicaoRede->SetTabVisible(true);
        AbreItemDistribuicaoRede();
    } else {
        Q_ItemDistribuicaoRede->Close();
        tabDistribuicaoRede->SetTabVisible(false);
    }
}

// Saves the header, runs the store dialog and rebuilds the grid, even if the dialog ends with an
// exception.
void TF_DigitacaoPedidoDetalhe::btnDestinosClick(QObject*) {
    if (MainTable->Editing()) {
        // The dialog reads the order's items from the database.
        Grava();
        // Saving ends the edit, so the header is put back into it and the user carries on where
        // they were.
        MainTable->Edit();
    }
    // Scope guards run in reverse order of declaration: the dialog is freed first and the grid
    // rebuilt afterwards. Swapping the two declarations would rebuild the grid while the dialog
    // still exists.
    rtl::ScopeExit remonta{[this] { MontaGradeDistribuicaoRede(); }};
    auto* lojas = Form::Create<TF_DigitacaoPedidoDetalhesRedeLojas>(this);
    F_DigitacaoPedidoDetalhesRedeLojas = lojas;
    // The guarded pointer turns null if the dialog has already been destroyed, which keeps the
    // guard below from freeing it twice.
    QPointer<TF_DigitacaoPedidoDetalhesRedeLojas> vivo(lojas);
    rtl::ScopeExit libera{[&vivo] {
        if (vivo) vivo->Free();
        F_DigitacaoPedidoDetalhesRedeLojas.Clear();
    }};
    lojas->ShowModal();
}

void TF_DigitacaoPedidoDetalhe::GeraLinhasDistribuicaoRede() {
    // The lines are committed at once, with whatever the caller's transaction holds.
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        platform::db::Sql(QString::fromUtf8(Bloco_GeraLinhasDistribuicaoRede_SQL))
            .Bind("SEQUENCIAL_PEDIDO", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value())
            .Exec();
    });
}

// Generates the rows before opening the query, so new items and stores are in the result. Then it
// hides every store column and shows only those in use, because a store shown before may have been
// removed in the dialog.
void TF_DigitacaoPedidoDetalhe::MontaGradeDistribuicaoRede() {
    using namespace distribuicaorede;
    GeraLinhasDistribuicaoRede();
    AbreItemDistribuicaoRede();
    Grid* g = cxGridDistribuicaoRede;
    for (int k = 1; k <= Lojas; ++k) g->SetColumnVisible(g->ColumnIndex(quantidade(k)), false);
    g->SetBandVisible(BandaLojas, false);
    // With no items the method ends here, leaving the stores' band hidden.
    if (!Q_ItemDistribuicaoRede->Active() || Q_ItemDistribuicaoRede->IsEmpty()) return;
    // The first row decides the columns for the whole grid, which relies on an order's rows
    // holding the same store in the same slot.
    Q_ItemDistribuicaoRede->First();
    int mostradas = 0;
    for (int k = 1; k <= Lojas; ++k) {
        const QString loja = Q_ItemDistribuicaoRede->FieldByName(QStringLiteral("CODIGO_CLIENTE_%1").arg(k)).AsString();
        // An empty slot is skipped and does not end the loop: with slots 1, 2 and 4 filled, three
        // columns are shown.
        if (loja.isEmpty()) continue;
        const int col = g->ColumnIndex(quantidade(k));
        // The carriage return splits the caption over the two header lines, the code above and the
        // name below, cut to 11 letters: "NOME FANTASIA" becomes "NOME FANTAS".
        g->SetColumnCaption(col, loja + u'\r' + Q_ItemDistribuicaoRede->FieldByName(QStringLiteral("NOME_FANTASIA_%1").arg(k)).AsString().left(11));
        g->SetColumnVisible(col, true);
        ++mostradas;
    }
    if (mostradas == 0) return;
    g->SetBandVisible(BandaLojas, true);
    g->SetAutoWidth(false);
    // Three stores ask for 80 * 3 = 240 pixels. The loop below then widens each visible column
    // still under 100, so the band can end up wider than asked.
    g->SetBandWidth(BandaLojas, LarguraLoja * mostradas);
    for (int k = 1; k <= Lojas; ++k) {
        const int col = g->ColumnIndex(quantidade(k));
        if (!g->View()->isColumnHidden(col) && g->Columns()[size_t(col)].Width < LarguraMinimaLoja) g->SetColumnWidth(col, LarguraMinimaLoja);
    }
}

// Adds up the current row's stores as if novoValor were already in slot coluna. With 4, 3 and 2
// stored, a 5 typed in slot 2 gives 4 + 5 + 2 = 11. The sum is kept in decimals, so fractions do
// not drift, and becomes a double only on return. No open row gives 0.
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const QVariant& novoValor, int coluna) {
    auto& d = *Q_ItemDistribuicaoRede;
    if (!d.Active() || d.IsEmpty()) return 0;
    rtl::Decimal total;
    for (int k = 1; k <= distribuicaorede::Lojas; ++k)
        total = total + distribuicaorede::valor(k == coluna ? novoValor : d.FieldByName(distribuicaorede::quantidade(k)).Value());
    return total.toDouble();
}

// Refuses a typed value by filling erro, before it reaches the record. Reaching the quantity
// exactly is allowed: with 10 on the item, a total of 10 passes and 10.001 does not.
void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int coluna, QVariant& valor, QString& erro) {
    const double total = calculaTotalDistribuido(valor, coluna);
    if (rtl::Decimal::fromDouble(total) > Q_ItemDistribuicaoRede->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal())
        erro = distribuicaorede::TextoExcedeu;
}

// Checks the whole row again as it is posted, now from the values in the record, and stores their
// sum as the total distributed.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(DataSet& d) {
    rtl::Decimal soma;
    for (int k = 1; k <= distribuicaorede::Lojas; ++k) soma = soma + d.FieldByName(distribuicaorede::quantidade(k)).AsDecimal();
    if (d.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal() < soma) {
        MessageDlg(distribuicaorede::TextoExcedeu, MsgDlgType::mtError, mbOK);
        const int coluna = cxGridDistribuicaoRede->SelectedColumn();
        // Enter moves on to the next cell, so the selection steps back one column towards the
        // quantity just typed; in the first column it stays.
        if (coluna > 0) cxGridDistribuicaoRede->SetSelectedColumn(coluna - 1);
        // Abort stops the post, so the row is not saved and TOTAL_DISTRIBUIDO keeps its earlier
        // value.
        rtl::Abort();
    }
    d.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).SetAsDecimal(soma);
}

// Each posted row goes to the database at once. The cache is cleared only after the update has
// been applied; the other way round there would be nothing left to send.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(DataSet& d) {
    d.ApplyUpdates();
    d.CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(DataSet& d) {
    d.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).DisplayFormat = QStringLiteral("###,###0.000");
    d.FieldByName(QStringLiteral("PESO_ITEM")).DisplayFormat = QStringLiteral("###,###0.000");
    d.FieldByName(QStringLiteral("QUANTIDADE_ITEM")).DisplayFormat = QStringLiteral("###,##0.#");
}

// Leaving the grid posts a row still being edited, so its last quantity is not lost. That post
// runs the same check and can be refused.
void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(QObject*) {
    if (Q_ItemDistribuicaoRede->Active() && Q_ItemDistribuicaoRede->Editing()) Q_ItemDistribuicaoRede->Post();
}

}  // namespace orders
