/*
 * Runs the item side of a load's detail: it builds the item grid, the credit box and the second
 * item tab, writes edited items, and closes or reopens the load. An edit in the main grid goes
 * through BeforePost, which derives weight and value and checks the credit limits, and then
 * AfterPost, which writes and commits that row and refreshes totals and credit. The second tab has
 * its own pair of handlers, which write by direct statements. Closing and reopening post items
 * through the same handlers, so those rules apply there too. The caption of btnEncerrar is the
 * shared state that tells an open load from a closed one, and a refusal anywhere is an rtl::Abort
 * that unwinds to the caller.
 */
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens.h"

#include <QDir>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

#include "billing/U_Faturamento.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens_SQL.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "orders/U_CreditoCliente.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;

namespace {

QString sqlItens(const char* sql) { return QString::fromUtf8(sql); }
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kReabrir = QStringLiteral("&Reabrir Romaneio");
const QString kFechar = QStringLiteral("&Fechar Romaneio");
platform::db::Database& banco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// Does not return: the abort unwinds out of the handler that called it, so a refusal raised in
// BeforePost stops the post before anything is written.
void recusa(const QString& texto) {
    MessageBox(texto, kAdvertencia, MB_ICONEXCLAMATION | MB_OK);
    rtl::Abort();
}

QString produtoTexto(DataSet& d) {
    return d.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + QStringLiteral(" - ") +
           d.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

}  // namespace

// The screen's tabs, GroupBox4 with its vertical layout, Label20, CheckBox1 and the two buttons
// must already exist, because they are filled, moved or wired here. The screen is also the QObject
// parent, so it deletes this object.
ItensSemLeitor::ItensSemLeitor(TF_Faturamento_Detalhe_Romaneio& tela) : QObject(&tela), tela_(tela) {
    setObjectName(QStringLiteral("ItensSemLeitor"));
    auto query = [this](const char* nome, const char* sql) {
        auto* q = new Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(sqlItens(sql));
        return q;
    };
    Q_Item_Pedido = query("Q_Item_Pedido", Q_Item_Pedido_SQL);
    // With cached updates a Post only changes the local row; the database sees it when AfterPost
    // calls ApplyUpdates, which uses the ModifySQL of Upd_Item_Pedido.
    Q_Item_Pedido->CachedUpdates = true;
    Upd_Item_Pedido.ModifySQL = sqlItens(Upd_Item_Pedido_Modify_SQL);
    Q_Item_Pedido->UpdateObject = &Upd_Item_Pedido;
    Q_TotalItem = query("Q_TotalItem", Q_TotalItem_SQL);
    Credito = new orders::CreditoCliente(this, {.cartaoIsento = false, .limitePedidoDaRede = false, .diaPelaRede = false,
                                                .diaEsgotadoRecusa = false});
    // Credito calls back here when it wants the credit figures loaded again, so its own reloads
    // also refresh the labels of the credit box.
    Credito->carrega = [this] { AtualizaHistCreditoCliente(); };
    // An alias of the query Credito holds, not a second query: closing it here closes it for the
    // limit checks as well.
    Q_Credito_Cliente = Credito->Q_Credito_Cliente;
    DS_Item_Pedido = new DataSource(this, QStringLiteral("DS_Item_Pedido"), Q_Item_Pedido);

    // Runs on each open, including the reopen after a box import, so the totals under the grid
    // follow the rows without a separate call.
    Q_Item_Pedido->AfterOpen = [this](DataSet& d) {
        for (const char* f : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
            d.FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral(",0.000");
        d.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).DisplayFormat = QStringLiteral(",0.00");
        AtualizaTotalItens();
    };
    // Items are not added here.
    Q_Item_Pedido->AfterInsert = [](DataSet& d) { d.Delete(); };
    // These three carry an item edit: BeforePost may refuse it, AfterPost makes it permanent, and
    // AfterScroll sets which cells the row now under the cursor lets the user edit.
    Q_Item_Pedido->BeforePost = [this](DataSet& d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido->AfterPost = [this](DataSet& d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido->AfterScroll = [this](DataSet& d) { Q_Item_PedidoAfterScroll(d); };

    // ---- the item tab ----
    auto* aba = new QVBoxLayout(tela.TabPedidoSemLeitor);
    aba->setContentsMargins(2, 2, 2, 2);
    grdFamiliaGrupoDBTableView1 = new Grid(tela.TabPedidoSemLeitor, QStringLiteral("grdFamiliaGrupoDBTableView1"), DS_Item_Pedido);
    AddColumns(grdFamiliaGrupoDBTableView1, {
        {.Caption = "Pedido", .FieldName = "DESCRICAO_PEDIDO", .Width = 0, .Visible = false},
        {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 60},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 260},
        {.Name = "grdFamiliaGrupoDBTableView1Column9", .Caption = "Em Falta", .FieldName = "CANCELADO", .Width = 60, .CheckBox = true},
        {.Caption = "Nr. Lote", .FieldName = "NUMERO_LOTE_PRODUTO", .Width = 90, .Visible = false},
        {.Caption = "Quantidade", .FieldName = "QUANTIDADE_EXPEDIDO", .Width = 80, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
        {.Caption = "Peso", .FieldName = "QUANTIDADE_PESO", .Width = 80, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 3},
        {.Caption = "Und", .FieldName = "CODIGO_UNIDADE_MEDIDA", .Width = 40},
        {.Caption = "Peso Bruto", .FieldName = "QUANTIDADE_PESO_BRUTO", .Width = 80,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 3},
    });
    AddHiddenColumns(grdFamiliaGrupoDBTableView1, {"SEQUENCIAL_ITEM_PEDIDO"});
    grdFamiliaGrupoDBTableView1->ShowFooter = true;
    AddSummaries(grdFamiliaGrupoDBTableView1, {{.Column = "QUANTIDADE_EXPEDIDO", .Decimals = 2},
                                               {.Column = "QUANTIDADE_PESO", .Decimals = 3},
                                               {.Column = "QUANTIDADE_PESO_BRUTO", .Decimals = 3}});
    // The grouping column is hidden above, since its text already heads each order's group.
    grdFamiliaGrupoDBTableView1->GroupBy({QStringLiteral("DESCRICAO_PEDIDO")});
    aba->addWidget(grdFamiliaGrupoDBTableView1, 1);
    auto* rodape = new QHBoxLayout;
    btnObterPeso = new SpeedButton(tela.TabPedidoSemLeitor, QStringLiteral("btnObterPeso"), QStringLiteral("Obter Peso"));
    btnObterPeso->setFixedWidth(90);
    btnObterPeso->OnClick = [&tela](QObject* s) { tela.btnObterPesoClick(s); };
    rodape->addWidget(btnObterPeso);
    rodape->addStretch();
    lblPesoTotal = new Label(tela.TabPedidoSemLeitor, QStringLiteral("lblPesoTotal"));
    lblValorTotal = new Label(tela.TabPedidoSemLeitor, QStringLiteral("lblValorTotal"));
    lblPesoTotal->setMinimumWidth(220);
    lblValorTotal->setMinimumWidth(180);
    rodape->addWidget(lblPesoTotal);
    rodape->addWidget(lblValorTotal);
    aba->addLayout(rodape);

    // ---- the credit box ----
    auto* caixa = qobject_cast<QVBoxLayout*>(tela.GroupBox4->layout());
    auto* g = new QGridLayout;
    caixa->insertLayout(0, g);
    g->addWidget(new Label(tela.GroupBox4, QStringLiteral("lblTitCliente"), QStringLiteral("Cliente")), 0, 1);
    g->addWidget(new Label(tela.GroupBox4, QStringLiteral("lblTitRede"), QStringLiteral("Rede")), 0, 2);
    const char* rotulos[] = {"Limite", "Tolerância", "Débito", "Ped. Pendentes", "Saldo"};
    // Six value rows but only five captions: the sixth row, at grid row 6, takes the screen's
    // Label20 as its caption, because that text switches between the order limit and the day
    // limit.
    for (int i = 0; i < 6; ++i) {
        if (i < 5) {
            auto* l = new Label(tela.GroupBox4, QStringLiteral("lblCredito%1").arg(i), QString::fromUtf8(rotulos[i]));
            l->setMinimumWidth(l->sizeHint().width());
            g->addWidget(l, i + 1, 0);
        }
        lblCliente[i] = new Label(tela.GroupBox4, QStringLiteral("lblCliente%1").arg(i));
        lblRede[i] = new Label(tela.GroupBox4, QStringLiteral("lblRede%1").arg(i));
        for (Label* l : {lblCliente[i], lblRede[i]}) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        g->addWidget(lblCliente[i], i + 1, 1);
        g->addWidget(lblRede[i], i + 1, 2);
    }
    // Label20 leaves the box's vertical layout before it joins the grid, so that two layouts do
    // not both manage it.
    caixa->removeWidget(tela.Label20);
    g->addWidget(tela.Label20, 6, 0);
    lblObservacao = new Label(tela.GroupBox4, QStringLiteral("lblObservacao"));
    g->addWidget(lblObservacao, 7, 0, 1, 3);
    lblSituacao = new Label(tela.GroupBox4, QStringLiteral("lblSituacao"));
    g->addWidget(lblSituacao, 8, 0, 1, 3);

    // ---- the other branches' tab ----
    Q_ItensSemLeitorDastrova = query("Q_ItensSemLeitorDastrova", Q_ItensSemLeitorDastrova_SQL);
    Q_ItensSemLeitorDastrova->CachedUpdates = true;
    Q_TotalItensDastrova = query("Q_TotalItensDastrova", Q_TotalItensDastrova_SQL);
    DS_ItensSemLeitorDastrova = new DataSource(this, QStringLiteral("DS_ItensSemLeitorDastrova"), Q_ItensSemLeitorDastrova);
    // Refuses a new row before it exists, where the main item query lets the row appear and
    // deletes it in AfterInsert.
    Q_ItensSemLeitorDastrova->BeforeInsert = [](DataSet&) { rtl::Abort(); };
    Q_ItensSemLeitorDastrova->BeforePost = [this](DataSet& d) { Q_ItensSemLeitorDastrovaBeforePost(d); };
    Q_ItensSemLeitorDastrova->AfterPost = [this](DataSet& d) { Q_ItensSemLeitorDastrovaAfterPost(d); };
    Q_ItensSemLeitorDastrova->AfterOpen = [](DataSet& d) {
        for (const char* f : {"PESO_EXPEDIDO", "PESO_EMBALAGEM", "PESO_BRUTO"}) d.FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral(",0.000");
        d.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDA")).DisplayFormat = QStringLiteral(",0");
    };
    auto* abaOutros = new QVBoxLayout(tela.TabPedidoSemLeitorDastrova);
    abaOutros->setContentsMargins(2, 2, 2, 2);
    grdDastrova = new Grid(tela.TabPedidoSemLeitorDastrova, QStringLiteral("grdDastrova"), DS_ItensSemLeitorDastrova);
    AddColumns(grdDastrova, {
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 60},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 240},
        {.Caption = "Und", .FieldName = "UNIDADE", .Width = 40},
        {.Caption = "Qtde. Pedido", .FieldName = "QUANTIDADE_PEDIDO", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Qtde. Expedida", .FieldName = "QUANTIDADE_EXPEDIDA", .Width = 90, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 0},
        {.Caption = "Peso Embalagem", .FieldName = "PESO_EMBALAGEM", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Peso Bruto", .FieldName = "PESO_BRUTO", .Width = 90, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 3},
    });
    AddHiddenColumns(grdDastrova, {"SEQUENCIAL_ITEM_PEDIDO", "TIPO_UNIDADE_MEDIDA"});
    // Only the ordered quantity is reformatted, since its number of decimals depends on each row's
    // unit and a single column format cannot express that.
    grdDastrova->OnGetText = [this](const Grid& gr, int record, int coluna, const QString& texto) {
        return coluna == gr.ColumnIndex(QStringLiteral("QUANTIDADE_PEDIDO")) ? QuantidadePedidoGetText(record, texto) : texto;
    };
    abaOutros->addWidget(grdDastrova, 1);
    lblTotaisDastrova = new Label(tela.TabPedidoSemLeitorDastrova, QStringLiteral("lblTotaisDastrova"));
    abaOutros->addWidget(lblTotaisDastrova);

    tela.CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    tela.b_ImportaPesos->OnClick = [this](QObject* s) { b_ImportaPesosClick(s); };
    tela.btnEncerrar->OnClick = [this](QObject* s) { btnEncerrarClick(s); };
}

// ---- show --------------------------------------------------------------------------------

void ItensSemLeitor::AbreItens() {
    // The query is closed before its parameter changes, so that the rows belong to the load now on
    // the screen. Opening it fires AfterOpen, which refreshes the totals.
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat());
    Q_Item_Pedido->Open();
    // The import controls make sense only with items to import into, and they stay hidden when the
    // screen was opened for freight.
    const bool comItens = !Q_Item_Pedido->IsEmpty() && !tela_.fat().frete;
    tela_.CheckBox1->setVisible(comItens);
    tela_.b_ImportaPesos->setVisible(comItens);
    // Called by hand so that the import button and the editable columns match the box's present
    // state even though nobody clicked it.
    CheckBox1Click(tela_.CheckBox1);
    grdFamiliaGrupoDBTableView1->SetColumnVisible(grdFamiliaGrupoDBTableView1->ColumnIndex(QStringLiteral("NUMERO_LOTE_PRODUTO")),
                                                  tela_.parametro("INF_NUMERO_LOTE_PRODUTO") == 1 || tela_.v_pedido_exportacao);
    if (tela_.v_pedido_exportacao)
        grdFamiliaGrupoDBTableView1->SetColumnEditing(grdFamiliaGrupoDBTableView1->ColumnIndex(QStringLiteral("NUMERO_LOTE_PRODUTO")), true);
    // The flag is read from the current row and applied to the whole column. When it is not 0 the
    // gross weight is typed by the user, and BeforePost then leaves it alone instead of
    // calculating it.
    const bool bruto = !Q_Item_Pedido->IsEmpty() && Q_Item_Pedido->FieldByName(QStringLiteral("INF_PESO_BRUTO_FECHA_ROMANEIO")).AsInteger() != 0;
    grdFamiliaGrupoDBTableView1->SetColumnEditing(grdFamiliaGrupoDBTableView1->ColumnIndex(QStringLiteral("QUANTIDADE_PESO_BRUTO")), bruto);
}

// Shows at most one of the two item tabs. One item with MODO_EMBARQUE "B" is enough; a load
// without such an item, or a screen opened for freight, leaves the tabs as they were. The scan
// moves the cursor, so it ends by going back to the first row.
void ItensSemLeitor::MostraAba() {
    bool granel = false;
    for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next())
        granel = granel || Q_Item_Pedido->FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString() == QLatin1String("B");
    Q_Item_Pedido->First();
    if (!granel || tela_.fat().frete) return;
    tela_.PageControl1->setVisible(true);
    tela_.GroupBox4->setVisible(true);
    // This branch of activity works on the second tab, whose rows are opened and recalculated at
    // once. The tab must be made visible first, because AtualizaItensSemLeitorDastrova returns at
    // once while it is hidden.
    if (tela_.vRamoAtividade == QLatin1String("OUTR")) {
        tela_.TabPedidoSemLeitorDastrova->SetTabVisible(true);
        tela_.paginaLembrada = 1;
        AtualizaItensSemLeitorDastrova();
        return;
    }
    tela_.TabPedidoSemLeitor->SetTabVisible(true);
    grdFamiliaGrupoDBTableView1->ExpandAll(true);
}

// The totals come from a query of the load, not from the grid, so an edit counts only once it is
// written; AfterPost therefore calls this after its commit. Fields are read by position: 0 is the
// value, 1 the weight and 2 the gross weight.
void ItensSemLeitor::AtualizaTotalItens() {
    Q_TotalItem->Close();
    Q_TotalItem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat());
    Q_TotalItem->Open();
    lblValorTotal->setText(QStringLiteral("Valor Total: ") + rtl::FormatFloat(QStringLiteral(",0.00"), Q_TotalItem->Fields(0).AsFloat()));
    lblPesoTotal->setText(QStringLiteral("Peso: ") + rtl::FormatFloat(QStringLiteral(",0.000"), Q_TotalItem->Fields(1).AsFloat()) +
                          QStringLiteral("  Bruto: ") + rtl::FormatFloat(QStringLiteral(",0.000"), Q_TotalItem->Fields(2).AsFloat()));
}

// The load's state is read from the button's caption, so a change to the text of kReabrir or to
// the way the caption is set also changes what may be edited and which action the button runs.
bool ItensSemLeitor::aberto() const { return tela_.btnEncerrar->text() != kReabrir; }

// Decides what can be edited on the current row, so it must run again after a scroll, a post, a
// click on the import box and a close or reopen. The field lambda is reached only when comItem
// holds, as an empty or closed query has no row to read.
void ItensSemLeitor::AtualizaEdicaoColunas() {
    const bool comItem = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
    auto f = [this](const char* n) { return Q_Item_Pedido->FieldByName(QString::fromLatin1(n)).AsInteger(); };
    const bool semFalta = comItem && f("CANCELADO") != 1;
    // An item of an indirect export already in its export lot keeps what was declared for it.
    const bool exportado = comItem && f("VENDA_EXPORTACAO_INDIRETA") == 1 && f("ITEM_EXPORTACAO") == 1;
    const bool edita = aberto() && !exportado && !tela_.CheckBox1->Checked();
    auto& g = *grdFamiliaGrupoDBTableView1;
    // A missing item has its quantity and weight locked, while its tick stays editable below so
    // that the user can undo it.
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"}) g.SetColumnEditing(g.ColumnIndex(QString::fromLatin1(c)), semFalta && edita);
    g.SetColumnEditing(g.ColumnIndex(QStringLiteral("CANCELADO")), edita);
    // While the import box is ticked the whole grid is read-only, so typed weights and imported
    // ones do not mix.
    g.ReadOnly = !aberto() || tela_.CheckBox1->Checked();
}

// Scrolling repaints the credit labels from the figures already loaded; it does not query them
// again. The column rules are set even when the query is empty, which locks the quantity cells.
void ItensSemLeitor::Q_Item_PedidoAfterScroll(DataSet& d) {
    if (!d.IsEmpty()) ExibeLimitesCliente();
    AtualizaEdicaoColunas();
}

// ---- credit ------------------------------------------------------------------------------

orders::PedidoCredito ItensSemLeitor::pedidoCredito() const {
    // With no current item this returns the default structure, and AtualizaHistCreditoCliente
    // recognises that case by its null customer code.
    orders::PedidoCredito p;
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return p;
    auto f = [this](const char* n) { return Q_Item_Pedido->FieldByName(QString::fromLatin1(n)).Value(); };
    p.codigoCliente = f("CODIGO_CLIENTE");
    p.codigoEmpresa = f("CODIGO_EMPRESA");
    p.sequencialPedido = f("SEQUENCIAL_PEDIDO");
    p.sequencialCategoria = f("SEQUENCIAL_CATEGORIA_PEDIDO");
    p.dataEmissao = Q_Item_Pedido->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    return p;
}

// Closing the credit query first matters on the early return: ExibeLimitesCliente then finds it
// closed and leaves the labels blank instead of showing the previous figures.
void ItensSemLeitor::AtualizaHistCreditoCliente() {
    Q_Credito_Cliente->Close();
    const orders::PedidoCredito pedido = pedidoCredito();
    {
        Sql existe(sqlItens(Q_ExisteCliente_SQL));
        // The null test comes first, so the existence query does not run without a customer.
        if (pedido.codigoCliente.isNull() || existe.Bind("CODIGO_CLIENTE", pedido.codigoCliente).Value().toLongLong() == 0) {
            ExibeLimitesCliente();
            return;
        }
    }
    Credito->Abre(pedido, tela_.vUtilizaLimiteCreditoRpl.toInt() == 1, tela_.vExecutouAtualizacaoLimiteCredCliente);
    ExibeLimitesCliente();
}

// Both columns are cleared first because only one of them is filled: the network's when the
// customer has a CGC_MATRIZ and does not ignore the head office's limit, otherwise the customer's
// own. Switching between such customers would leave stale figures in the other column.
void ItensSemLeitor::ExibeLimitesCliente() {
    for (int i = 0; i < 6; ++i) {
        lblCliente[i]->clear();
        lblRede[i]->clear();
    }
    lblObservacao->clear();
    lblSituacao->clear();
    if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return;
    const bool rede = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() &&
                      !Q_Item_Pedido->FieldByName(QStringLiteral("CGC_MATRIZ")).AsString().trimmed().isEmpty() &&
                      Q_Item_Pedido->FieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).AsInteger() != 1;
    const char* campos[] = {"VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PED_EXIBICAO",
                            "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO"};
    for (int i = 0; i < 6; ++i) {
        // Only the last row has a separate field for the network; the other five use the same
        // fields in either column.
        const char* campo = (rede && i == 5) ? "VALOR_LIMITE_PEDIDO_REDE" : campos[i];
        const QString texto = rtl::FormatFloat(QStringLiteral("#,###,###,##0.00"),
                                               Q_Credito_Cliente->FieldByName(QString::fromLatin1(campo)).AsFloat());
        (rede ? lblRede : lblCliente)[i]->setText(texto);
    }
    lblObservacao->setText(Q_Credito_Cliente->FieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO")).AsString());
    const QString situacao = Q_Credito_Cliente->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString().trimmed();
    if (!situacao.isEmpty()) lblSituacao->setText(QStringLiteral("Situação: ") + situacao);
}

// The three limit checks return true when the limit is exceeded. They ask Credito about the
// current item's order, so the cursor must be on the item being posted.
bool ItensSemLeitor::UltrapassouLimiteCredito(const rtl::Decimal& valorPendente) {
    return Credito->UltrapassouLimiteCredito(pedidoCredito(), valorPendente,
                                             tela_.vUtilizaLimiteCreditoRpl.toInt() == 1);
}

// The order's total already holds the change.
bool ItensSemLeitor::UltrapassouLimitePedido(const rtl::Decimal&) {
    // The last argument is zero because the change was already added to
    // VALOR_TOTAL_PEDIDO_FECHAMENTO in BeforePost; passing it again would count it twice.
    return Credito->UltrapassouLimitePedido(
        pedidoCredito(), Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")).AsDecimal(), rtl::Decimal());
}

// Unlike the order check, this one passes VALOR_TOTAL and the increase separately, so the increase
// must not be added to the total beforehand.
bool ItensSemLeitor::UltrapassouLimiteDia(const rtl::Decimal& valorPendente) {
    return Credito->UltrapassouLimiteDia(pedidoCredito(), Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal(),
                                         valorPendente);
}

// Two decimals as the database rounds (ROUND of numeric: halves away from zero).
rtl::Decimal ItensSemLeitor::Arredonda(const rtl::Decimal& valor) { return valor.roundHalfAwayFromZero(2); }

// Replaces the order's total on the current row with the one the database gives now, since other
// items of the order may have been written after this row was loaded. BeforePost then adds this
// item's change on top.
void ItensSemLeitor::RecalculaTotalPedido() {
    Sql s(sqlItens(Q_TotalPedido_SQL));
    Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO"))
        .SetAsDecimal(s.Bind("SEQUENCIAL_PEDIDO", Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())
                          .Open()
                          .Fields(0)
                          .AsDecimal());
}

// The database derives the gross weight from the product, the net weight and the number of boxes.
// Both amounts travel as numeric text so that they do not pass through a binary double, and the
// result goes into the row being posted.
void ItensSemLeitor::CalculaPesoBrutoItem() {
    Sql s(sqlItens(Q_PesoBrutoProduto_SQL));
    auto& d = *Q_Item_Pedido;
    d.FieldByName(QStringLiteral("QUANTIDADE_PESO_BRUTO"))
        .SetAsDecimal(s.Bind("SEQUENCIAL_PRODUTO", d.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger())
                          .Bind("PESO", d.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsNumericText())
                          .Bind("CAIXAS", d.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).AsNumericText())
                          .Open()
                          .Fields(0)
                          .AsDecimal());
}

// ---- posting an item ---------------------------------------------------------------------

void ItensSemLeitor::grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged() {
    // Only changes fields of the row in edit; the post under way writes them. Ticking sets the
    // quantities to 0 and marks the item as dispatched. Clearing the tick restores QUANTIDADE and
    // QUANTIDADE_FATURAR from QUANTIDADE_ORIGINAL but not the shipped quantity and weight: an item
    // of 10 comes back with 10 ordered and 0 shipped, and the load cannot close until both are
    // typed.
    auto& d = *Q_Item_Pedido;
    auto f = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    if (f("CANCELADO").AsInteger() != 0) {
        for (const char* c : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"}) f(c).SetValue(0);
        f("EXPEDIDO").SetValue(1);
        f("ROTULO").SetValue(QStringLiteral("CANCELADO"));
    } else {
        f("ROTULO").Clear();
        f("EXPEDIDO").SetValue(0);
        f("QUANTIDADE_FATURAR").SetValue(f("QUANTIDADE_ORIGINAL").Value());
        f("QUANTIDADE").SetValue(f("QUANTIDADE_ORIGINAL").Value());
    }
}

// Order matters here: the missing-item tick first, as it may zero the quantities, then the gross
// weight, the order's total, the item's value and last the credit limits, which need the new
// total. An abort at any point keeps the row from being written.
void ItensSemLeitor::Q_Item_PedidoBeforePost(DataSet& d) {
    auto f = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    // The missing-item tick posts at once; what it means goes into the same post.
    if (f("CANCELADO").AsInteger() != f("CANCELADO").OldValue().toInt()) grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged();
    // During an import the values are taken as given: weight, value and credit are not worked out
    // row by row.
    if (importando_) return;
    if (!tela_.v_pedido_exportacao && f("INF_PESO_BRUTO_FECHA_ROMANEIO").AsInteger() == 0) CalculaPesoBrutoItem();
    // Uses the value the row had before this edit, because RecalculaTotalPedido on the next line
    // overwrites the current one.
    const rtl::Decimal totalAntigo = f("VALOR_TOTAL_PEDIDO_FECHAMENTO").OldAsDecimal();
    RecalculaTotalPedido();
    // An item counted in units is priced by the shipped quantity; weight units, and "KG" even when
    // its type is "U", are priced by weight. At 5.00 each, 12 units weighing 30 give 60.00 when
    // priced by quantity and 150.00 when priced by weight.
    const bool porQuantidade = f("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") &&
                               f("CODIGO_UNIDADE_MEDIDA").AsString() != QLatin1String("KG");
    const rtl::Decimal valor =
        f("VALOR_UNITARIO").AsDecimal() * (porQuantidade ? f("QUANTIDADE_EXPEDIDO").AsDecimal() : f("QUANTIDADE_PESO").AsDecimal());
    const rtl::Decimal itemAntigo = f("VALOR_ITEM_PEDIDO_FECHAMENTO").OldAsDecimal();
    if (valor > rtl::Decimal()) f("VALOR_ITEM_PEDIDO_FECHAMENTO").SetAsDecimal(Arredonda(valor));
    // Only the item's difference is added, since the total just read holds the item's old value.
    // With a stored total of 500.00 and an item going from 100.00 to 120.00, the new total is
    // 520.00 and, if the row also held 500.00 before, pendente below is 20.00.
    f("VALOR_TOTAL_PEDIDO_FECHAMENTO").SetAsDecimal(f("VALOR_TOTAL_PEDIDO_FECHAMENTO").AsDecimal() + (valor - itemAntigo));
    const rtl::Decimal pendente = Arredonda(f("VALOR_TOTAL_PEDIDO_FECHAMENTO").AsDecimal() - totalAntigo);
    // A change that does not raise the order's total needs no credit, so lowering a quantity or
    // marking an item as missing passes even for a customer already over the limit.
    if (d.State() != DataSetState::Insert && !(pendente > rtl::Decimal())) return;
    Query& cliente = *tela_.Q_Cliente;
    // Reopened for each check so that the limit type is the stored one. "D" selects the day limit;
    // anything else, including no row at all, selects the order limit.
    cliente.Close();
    cliente.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat());
    cliente.Open();
    const QString tipo = cliente.IsEmpty() ? QString() : cliente.FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString();
    if (tipo == QLatin1String("P")) tela_.Label20->setText(QStringLiteral("Limite p/ Pedido"));
    else if (tipo == QLatin1String("D")) tela_.Label20->setText(QStringLiteral("Limite p/ Dia"));
    // The general credit limit is tested for both types; after it exactly one of the order and day
    // limits applies.
    if (UltrapassouLimiteCredito(pendente)) recusa(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    if (tipo != QLatin1String("D") && UltrapassouLimitePedido(pendente))
        recusa(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
    if (tipo == QLatin1String("D") && UltrapassouLimiteDia(pendente))
        recusa(QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
}

void ItensSemLeitor::Q_Item_PedidoAfterPost(DataSet& d) {
    // The item is written at once, whatever the screen does next.
    auto& db = banco();
    // The order is fixed: ApplyUpdates sends the row, commitWork makes it permanent, and only then
    // does CommitUpdates drop the cached change. If the write fails, the change is still in the
    // cache.
    d.ApplyUpdates();
    db.commitWork();
    d.CommitUpdates();
    AtualizaEdicaoColunas();
    // An import posts many rows, so totals and credit are not queried again for each one.
    if (importando_) return;
    AtualizaTotalItens();
    // Cleared before the reload, which hands this flag to Credito->Abre, so that the figures are
    // not opened under a mark left by an earlier load.
    tela_.vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaHistCreditoCliente();
}

// ---- the other branches' tab ----------------------------------------------------------

void ItensSemLeitor::ReabreItensSemLeitorDastrova() {
    // The item's key is kept, not its position, because reopening starts at the first row; Locate
    // then puts the user back on the same item.
    const QVariant item = Q_ItensSemLeitorDastrova->Active() && !Q_ItensSemLeitorDastrova->IsEmpty()
                              ? Q_ItensSemLeitorDastrova->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value()
                              : QVariant();
    const double romaneio = tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat();
    for (Query* q : {Q_ItensSemLeitorDastrova, Q_TotalItensDastrova}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
        q->Open();
    }
    if (!item.isNull()) Q_ItensSemLeitorDastrova->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
    auto& t = *Q_TotalItensDastrova;
    lblTotaisDastrova->setText(QStringLiteral("Pedido: ") + rtl::FormatFloat(QStringLiteral(",0.000"), t.Fields(0).AsFloat()) +
                               QStringLiteral(" KG  ") + rtl::FormatFloat(QStringLiteral(",0"), t.Fields(1).AsFloat()) +
                               QStringLiteral(" PC   Caixas: ") + rtl::FormatFloat(QStringLiteral(",0.000"), t.Fields(2).AsFloat()) +
                               QStringLiteral(" KG  ") + rtl::FormatFloat(QStringLiteral(",0.00"), t.Fields(3).AsFloat()));
}

// Formats the ordered quantity by the unit of its own row: type "P" shows three decimals, any
// other none. It reads the raw value by record number, so painting the grid does not move the
// cursor or fire scroll events.
QString ItensSemLeitor::QuantidadePedidoGetText(int record, const QString& texto) const {
    auto* d = Q_ItensSemLeitorDastrova;
    if (!d->Active() || record < 0 || record >= d->RecordCount()) return texto;
    const int quantidade = d->FieldByName(QStringLiteral("QUANTIDADE_PEDIDO")).Index();
    const bool peso = grdDastrova->Value(record, QStringLiteral("TIPO_UNIDADE_MEDIDA")).toString() == QLatin1String("P");
    return d->Fields(quantidade).DisplayTextOf(d->RecordRaw(record, quantidade), peso ? QStringLiteral(",0.000") : QStringLiteral(",0"));
}

// Opens the rows, posts each one unchanged so that BeforePost works out its packing weight again
// and writes it, then reopens to show the stored result. It does nothing while the tab is hidden.
void ItensSemLeitor::AtualizaItensSemLeitorDastrova() {
    if (!tela_.TabPedidoSemLeitorDastrova->TabVisible()) return;
    ReabreItensSemLeitorDastrova();
    {
        // While this flag is up AfterPost does not reopen the query. A reopen inside the loop
        // would move the cursor under it and disturb the walk. The scope ends before the last
        // reopen, and the flag drops even if a post aborts.
        rtl::FlagUp regravando(regravandoDastrova_);
        auto& d = *Q_ItensSemLeitorDastrova;
        for (d.First(); !d.Eof(); d.Next()) {
            d.Edit();
            d.Post();
        }
    }
    ReabreItensSemLeitorDastrova();
}

// The typed gross weight is also stored as the shipped weight, and the packing weight is the
// quantity times the packing of one unit: 10 units at 0.350 give 3.500. The row is written here by
// a direct statement with exact decimals, not through ApplyUpdates.
void ItensSemLeitor::Q_ItensSemLeitorDastrovaBeforePost(DataSet& d) {
    auto f = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    f("PESO_EXPEDIDO").SetValue(f("PESO_BRUTO").Value());
    const rtl::Decimal quantidade = f("QUANTIDADE_EXPEDIDA").AsDecimal();
    if (!(quantidade > rtl::Decimal())) {
        MessageDlg(QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    Sql embalagem(sqlItens(Q_PesoEmbalagemItem_SQL));
    const rtl::Decimal porUnidade =
        embalagem.Bind("ITEM", f("SEQUENCIAL_ITEM_PEDIDO").AsInteger()).Open().Fields(0).AsDecimal();
    f("PESO_EMBALAGEM").SetAsDecimal(quantidade * porUnidade);
    Sql grava(sqlItens(Q_GravaItemDastrova_SQL));
    grava.Bind("PESO", f("PESO_EXPEDIDO").AsDecimal().toString())
        .Bind("QUANTIDADE", quantidade.toString())
        .Bind("EMBALAGEM", f("PESO_EMBALAGEM").AsDecimal().toString())
        .Bind("SEQUENCIAL_ITEM_PEDIDO", f("SEQUENCIAL_ITEM_PEDIDO").AsInteger())
        .Exec();
}

// CommitUpdates only clears the cached change, since BeforePost has already written the row. The
// order's own statement runs before commitWork, so the item and its order become permanent
// together.
void ItensSemLeitor::Q_ItensSemLeitorDastrovaAfterPost(DataSet& d) {
    d.CommitUpdates();
    Sql pedido(sqlItens(Q_PedidoExpedidoDastrova_SQL));
    pedido.Bind("SEQUENCIAL_PEDIDO", d.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()).Exec();
    banco().commitWork();
    if (!regravandoDastrova_) ReabreItensSemLeitorDastrova();
}

// Posts edits still open in whichever tab is visible, so that a save does not miss the cell the
// user was typing in, and then recalculates the second tab.
void ItensSemLeitor::AntesDeGravar() {
    if (tela_.TabPedidoSemLeitor->TabVisible() && Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
    if (tela_.TabPedidoSemLeitorDastrova->TabVisible() && Q_ItensSemLeitorDastrova->Editing()) Q_ItensSemLeitorDastrova->Post();
    AtualizaItensSemLeitorDastrova();
}

// ---- closing and reopening ---------------------------------------------------------------

void ItensSemLeitor::btnEncerrarClick(QObject*) {
    // Set before fecha runs, because its check for an unfinished freight depends on this flag.
    tela_.fat().grava_romaneio = true;
    // Whatever the answer, the screen shows the load's state afterwards: the stored one, since a
    // refused close leaves the typed seal in the edit though nothing was written.
    const auto redesenha = [this] {
        const QString lacre = Sql(sqlItens(Q_LacreGravado_SQL))
                                  .Bind("SEQUENCIAL_ROMANEIO", tela_.campo("SEQUENCIAL_ROMANEIO").AsInteger())
                                  .Text();
        tela_.AtualizaSituacaoEncerramento(lacre);
        // An open load's freight buttons follow the freight's own rules, not only the seal.
        if (lacre.trimmed().isEmpty()) atualizaBotoesFrete();
        AtualizaEdicaoColunas();
    };
    try {
        // The caption is tested once, before anything changes; redesenha updates the screen only
        // after the chosen action has ended.
        if (aberto()) fecha();
        else reabre();
    } catch (...) {
        // A failure while redrawing is swallowed so that it cannot replace the refusal. The throw
        // below then raises the first exception again, as the inner handler has already finished.
        try {
            redesenha();
        } catch (...) {
            // the refusal is the one the user must see
        }
        throw;
    }
    redesenha();
}

// Closes in a fixed order: confirmation, seal, freight, item checks, missing items, the load
// itself and finally the dispatched items. Answering no returns normally, so the caller still
// redraws.
void ItensSemLeitor::fecha() {
    if (MessageDlg(QStringLiteral("Deseja fechar o Romaneio? "), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Moving the focus away and committing the pending edit brings a seal still being typed into
    // the field before it is tested.
    if (tela_.ActiveControl() == tela_.DBEdit6) tela_.SetActiveControl(tela_.DBHorarioLacre);
    tela_.DBEdit6->CommitPendingEdit();
    auto& r = tela_.rom();
    if (tela_.campo("NUMERO_LACRE").AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É necessário informar o número do lacre!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    tela_.VerificaMonitoramentoViagem();
    billing::TF_Faturamento& f = tela_.fat();
    // A null freight mode counts as 0, the case in which the freight has to be closed first when
    // the parameter is on.
    tela_.vCodigoModalidadeFrete = tela_.campo("CODIGO_MODALIDADE_FRETE").IsNull() ? 0 : int(tela_.campo("CODIGO_MODALIDADE_FRETE").AsInteger());
    if (f.Q_Parametros->Active() && !f.Q_Parametros->IsEmpty() &&
        f.Q_Parametros->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).AsInteger() == 1) {
        // With the parameter on, mode 0 requires the freight, mode 3 requires it if
        // cobrarFreteCliente says so for this load, and other modes do not.
        if (tela_.vCodigoModalidadeFrete == 0) f.frete = true;
        else if (tela_.vCodigoModalidadeFrete == 3) f.frete = f.cobrarFreteCliente(tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat());
        else f.frete = false;
    } else {
        f.frete = false;
    }
    // f.frete may just have changed, so the freight buttons are refreshed before the refusal below
    // tells the user to close the freight.
    atualizaBotoesFrete();
    if (f.grava_romaneio && f.frete && tela_.campo("DATA_FECHAMENTO_FRETE").IsNull()) {
        MessageDlg(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    auto& d = *Q_Item_Pedido;
    // A pending edit is posted first, so the checks see it and it goes through the credit rules; a
    // refusal there stops the close.
    if (d.Editing()) d.Post();
    auto c = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const bool consiste = f.Q_Parametros->Active() && !f.Q_Parametros->IsEmpty() &&
                          f.Q_Parametros->FieldByName(QStringLiteral("CONSISTE_EXPED_PESO_LIQUIDO")).AsInteger() == 1;
    // Every item is checked before any is written: a refusal leaves the load as it was.
    for (d.First(); !d.Eof(); d.Next()) {
        const bool falta = c("CANCELADO").AsInteger() == 1;
        // Zero weight or quantity is accepted only on an item marked as missing, whose amounts
        // were set to 0 by its tick.
        if (c("QUANTIDADE_PESO").AsFloat() == 0 && !falta) {
            MessageDlg(QStringLiteral("Atenção! Informe o Peso para o Produto ") + produtoTexto(d), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        if (c("QUANTIDADE_EXPEDIDO").AsFloat() == 0 && !falta) {
            MessageDlg(QStringLiteral("Atenção! Informe a Quantidade para o Produto ") + produtoTexto(d), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        // Missing items are compared too: 0 shipped against 0 expected passes, but they still need
        // a net weight, since it is the divisor.
        if (consiste) {
            const double pesoLiquido = c("PESO_LIQUIDO").AsFloat();
            if (pesoLiquido == 0) {
                MessageDlg(QStringLiteral("Atenção! Informe o Peso Líquido para o Produto ") + produtoTexto(d), MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
            // The expected count is the weight divided by the net weight of one piece, with a
            // difference of up to 1 accepted. A weight of 205 at 20 each gives 10.25: 11 shipped
            // passes, 12 is refused.
            const double prevista = c("QUANTIDADE_PESO").AsFloat() / pesoLiquido;
            const double informada = c("QUANTIDADE_EXPEDIDO").AsFloat();
            if (std::abs(informada - prevista) > 1) {
                MessageDlg(QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: ") + c("NUMERO_PEDIDO").AsString() +
                               QStringLiteral(", Produto ") + produtoTexto(d) + QStringLiteral(". Quantidade Prevista ") +
                               QString::number(std::llround(prevista + 0.4999)) + QStringLiteral(" quantidade informada ") +
                               rtl::FloatToStr(Arredonda(c("QUANTIDADE_EXPEDIDO").AsDecimal()).toDouble()),
                           MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
        }
    }
    // The tick does not change in these posts, so BeforePost does not set the marks again; they
    // are set here because reabre clears the label and restores the quantity of missing items.
    // Each Post commits its own row.
    for (d.First(); !d.Eof(); d.Next()) {
        if (c("CANCELADO").AsInteger() != 1) continue;
        d.Edit();
        c("ROTULO").SetValue(QStringLiteral("CANCELADO"));
        c("EXPEDIDO").SetValue(1);
        c("QUANTIDADE").SetValue(0);
        d.Post();
    }
    // Edit is called only from Browse, because gravaRomaneio leaves the load in edit and it may
    // already be there with the typed seal.
    if (r.State() == DataSetState::Browse) r.Edit();
    tela_.campo("DATA_LIBERACAO_FATURAMENTO").SetValue(velmo::RetornaDataServidor());
    tela_.campo("USUARIO_LIBERACAO_FATURAMENTO").SetValue(velmo::RetornaUsuario());
    gravaRomaneio();
    // Runs once the load is saved: bulk items ("B") that were really shipped and are not missing
    // become dispatched. Missing ones were marked in the loop above, and items with another mode
    // keep their mark.
    for (d.First(); !d.Eof(); d.Next()) {
        if (c("QUANTIDADE_EXPEDIDO").AsFloat() > 0 && c("MODO_EMBARQUE").AsString() == QLatin1String("B") &&
            c("CANCELADO").AsInteger() == 0) {
            d.Edit();
            c("EXPEDIDO").SetValue(1);
            d.Post();
        }
    }
}

// The reverse of fecha. The invoiced test comes before any field changes, so a refusal leaves the
// load and its items untouched.
void ItensSemLeitor::reabre() {
    if (MessageDlg(QStringLiteral("Deseja reabrir o romaneio? "), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    Sql faturado(sqlItens(Q_RomaneioFaturado_SQL));
    if (faturado.Bind("SEQUENCIAL_ROMANEIO", tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat()).Value().toLongLong() > 0) {
        MessageDlg(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    auto& r = tela_.rom();
    if (r.State() == DataSetState::Browse) r.Edit();
    // Clearing the seal is part of reopening: redesenha reads the stored seal and treats a blank
    // one as an open load.
    for (const char* n : {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"}) tela_.campo(n).Clear();
    auto& d = *Q_Item_Pedido;
    if (d.Editing()) d.Post();
    auto c = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    // Each item loses its dispatched mark. A missing bulk item also gets its ordered quantity back
    // and loses its label, but CANCELADO stays ticked, so the next close marks it as missing
    // again.
    for (d.First(); !d.Eof(); d.Next()) {
        d.Edit();
        if (c("CANCELADO").AsInteger() == 1 && c("MODO_EMBARQUE").AsString() == QLatin1String("B")) {
            c("ROTULO").Clear();
            c("QUANTIDADE").SetValue(c("QUANTIDADE_ORIGINAL").Value());
        }
        c("EXPEDIDO").SetValue(0);
        d.Post();
    }
    gravaRomaneio();
}

// Frete may be null and its tab hidden, and in either case this does nothing, so callers need not
// test first.
void ItensSemLeitor::atualizaBotoesFrete() {
    // Only a detail opened on the freight shows its buttons; elsewhere they stay as the show left them.
    if (tela_.Frete && tela_.TBS_frete->TabVisible()) tela_.Frete->HabilitaBotoesFrete();
}

// The load must be in edit or insert on entry. It is put back into edit after the write, so the
// detail can go on changing fields without asking.
void ItensSemLeitor::gravaRomaneio() {
    auto& r = tela_.rom();
    r.Post();
    r.ApplyUpdates();
    r.CommitUpdates();
    r.Edit();
}

// ---- box import --------------------------------------------------------------------------

void ItensSemLeitor::CheckBox1Click(QObject*) {
    const bool importa = tela_.CheckBox1->Checked();
    tela_.b_ImportaPesos->setEnabled(importa);
    AtualizaEdicaoColunas();
}

// A setting that cannot be read is treated like a blank one, and both fall back to the system's
// temporary folder, so the import always has a folder to look in.
QString ItensSemLeitor::PastaArquivosPesos() {
    QString pasta;
    try {
        pasta = velmo::RetornaConfig(QStringLiteral("PASTA_ARQUIVOS_PESOS")).toString().trimmed();
    } catch (const std::exception&) {
        pasta.clear();
    }
    return pasta.isEmpty() ? QDir::tempPath() : pasta;
}

// The order number is padded with zeros to six digits: 1234 gives 001234.EXP. A longer number is
// kept whole, so 1234567 gives 1234567.EXP.
QString ItensSemLeitor::ArquivoPesos(long long sequencialPedido) {
    return QStringLiteral("%1").arg(sequencialPedido, 6, 10, QLatin1Char('0')) + QStringLiteral(".EXP");
}

void ItensSemLeitor::b_ImportaPesosClick(QObject*) {
    auto etapa = [this](const QString& texto) {
        tela_.Label3->setText(texto);
        // Repainted at once because the import runs inside this click; without it the step text
        // would wait for the event loop and not be seen.
        tela_.repaint();
    };
    try {
        // A known error becomes a warning with its own message and then an abort, so the reopen
        // below happens only after an import that ended normally.
        ImportaPesosRomaneio(tela_.campo("SEQUENCIAL_ROMANEIO").AsFloat(), PastaArquivosPesos(), etapa);
    } catch (const rtl::Exception& e) {
        MessageDlg(e.message(), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // Reopened to show the rows as stored after the import. This also refreshes the totals through
    // AfterOpen, and the order groups are expanded again afterwards.
    Q_Item_Pedido->Close();
    Q_Item_Pedido->Open();
    grdFamiliaGrupoDBTableView1->ExpandAll(true);
}

}  // namespace loads
