/*
 * Lists the products cut from orders on two pages, pending and discarded, and lets the user
 * discard ticked pending cuts or recover them into the order open in the detail form. Each opening
 * of a query takes customer, order and filter afresh through BeforeOpen, so reopening is enough to
 * refresh. Ticks live in the FLAG field of the pending dataset: marca sets them in bulk, and the
 * two action handlers scan them into a list of item ids. Each handler then stores that list under
 * a shared key and runs its statement in the same transaction.
 */
#include "orders/digitacao/U_DigitacaoPedidoListaCortesProdutos.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "orders/digitacao/U_DigitacaoPedidoCortes_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using rtl::Decimal;

GlobalForm<TF_DigitacaoPedidoListaCortesProdutos> F_DigitacaoPedidoListaCortesProdutos;

namespace listacortes {

// Discarding and recovering both use this one key, so each clears the list before filling it;
// otherwise ids left by the other action could be mixed in.
constexpr int kChaveCortes = 19;

// The style sheet of both grids: white and light-grey rows, selection white on dark blue.
void estilo(Grid* g) {
    g->AlternateBackground = QColor(0xEE, 0xEE, 0xEE);
    g->OnCellStyle = [](Grid&, const GridCell& c) {
        GridCellStyle s;
        if (c.Selected) {
            s.Text = QColor(Qt::white);
            s.Background = QColor(0x0A, 0x24, 0x6A);
        }
        return s;
    };
}

}  // namespace listacortes

TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoListaCortesProdutos"));
    setWindowTitle(QStringLiteral("Lista de Cortes de Produtos"));
    resize(1180, 560);
    btnRecuperar = ToolBar1->AddButton(QStringLiteral("btnRecuperar"), QStringLiteral("&Recuperar"), QStringLiteral("Recuperar Produto"));
    btnDescartar = ToolBar1->AddButton(QStringLiteral("btnDescartar"), QStringLiteral("&Descartar"), QStringLiteral("Descartar Produto"));
    // The menu items call the same handlers as the buttons but are not enabled or disabled with
    // them. That is why the handlers test the button state themselves.
    PopupMenu3->AddItem(QStringLiteral("Recuperar1"), QStringLiteral("Recuperar "))->OnClick = [this](QObject* s) { btnRecuperarClick(s); };
    PopupMenu3->AddItem(QStringLiteral("Descartar1"), QStringLiteral("Descartar"))->OnClick = [this](QObject* s) { btnDescartarClick(s); };

    Q_Pendentes = new Query(this);
    Q_Pendentes->setObjectName(QStringLiteral("Q_Pendentes"));
    Q_Pendentes->SetSql(QString::fromUtf8(Q_Pendentes_SQL));
    // The ticks stay on this screen: the update object writes nothing.
    Q_Pendentes->CachedUpdates = true;
    Q_Pendentes->UpdateObject = &UPD_Pendentes;
    Q_Descartados = new Query(this);
    Q_Descartados->setObjectName(QStringLiteral("Q_Descartados"));
    Q_Descartados->SetSql(QString::fromUtf8(Q_Descartados_SQL));
    DS_Pendentes = new DataSource(this, QStringLiteral("DS_Pendentes"), Q_Pendentes);
    DS_Descartados = new DataSource(this, QStringLiteral("DS_Descartados"), Q_Descartados);

    auto* raiz = new QVBoxLayout(Panel_Client);
    rdgTipoFiltro = new RadioGroup(Panel_Client, QStringLiteral("rdgTipoFiltro"), QString());
    rdgTipoFiltro->SetItems({QStringLiteral("Todos"), QStringLiteral("Meu Pedido")});
    // Set while OnClick is still unassigned, so choosing the default cannot reopen the queries
    // during construction. The index itself is sent to the queries as LISTA_PEDIDOS, 0 for the
    // first item and 1 for the second, so the order of the items matters.
    rdgTipoFiltro->SetItemIndex(0);
    raiz->addWidget(rdgTipoFiltro);
    pgcCortes = new PageControl(Panel_Client, QStringLiteral("pgcCortes"));
    raiz->addWidget(pgcCortes, 1);
    tabPendentes = pgcCortes->AddPage(QStringLiteral("tabPendentes"), QStringLiteral("Pendentes"));
    tabDescartados = pgcCortes->AddPage(QStringLiteral("tabDescartados"), QStringLiteral("Descartados"));

    auto* pendentes = new QHBoxLayout(tabPendentes);
    grdPendentes = new Grid(tabPendentes, QStringLiteral("grdPendentes"), DS_Pendentes);
    grdPendentes->ShowFooter = true;
    // The values returned by AddBand are what the columns name as their band, so the bands have to
    // be created before AddColumns.
    const int produto = grdPendentes->AddBand({});
    const int corte = grdPendentes->AddBand({.Caption = QStringLiteral("Corte")});
    const int valores = grdPendentes->AddBand({});
    const int estoque = grdPendentes->AddBand({.Caption = QStringLiteral("Estoque Diponível")});
    const int datas = grdPendentes->AddBand({});
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // The hidden SEQUENCIAL_ITEM_PEDIDO column must stay in the grid: marca reads it there to find
    // the matching dataset row.
    AddColumns(grdPendentes, {
        {.Caption = QStringLiteral("..."), .FieldName = QStringLiteral("FLAG"), .Width = 28, .CheckBox = true, .Band = produto},
        {.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 60, .Band = produto},
        {.Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("DESCRICAO_PRODUTO"), .Width = 220, .Band = produto},
        {.Caption = QStringLiteral("Pedido"), .FieldName = QStringLiteral("NUMERO_PEDIDO"), .Width = 70, .Band = produto},
        {.Caption = QStringLiteral("Qtde"), .FieldName = QStringLiteral("QTDE_CORTE"), .Width = 55, .Alignment = direita, .Band = corte},
        {.Caption = QStringLiteral("KG"), .FieldName = QStringLiteral("PESO_CORTE"), .Width = 75, .Alignment = direita, .Band = corte},
        {.Caption = QStringLiteral("Unid."), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDO"), .Width = 40, .Band = valores},
        {.Caption = QStringLiteral("Vlr. Unit."), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 75, .Alignment = direita, .Band = valores},
        {.Caption = QStringLiteral("Vlr. Total Item"), .FieldName = QStringLiteral("VALOR_TOTAL_ITEM"), .Width = 85, .Alignment = direita, .Band = valores},
        {.Caption = QStringLiteral("Qtde"), .FieldName = QStringLiteral("DISPONIVEL_CAIXA"), .Width = 55, .Alignment = direita, .Band = estoque},
        {.Caption = QStringLiteral("KG"), .FieldName = QStringLiteral("DISPONIVEL_PESO"), .Width = 75, .Alignment = direita, .Band = estoque},
        {.Caption = QStringLiteral("Data Corte"), .FieldName = QStringLiteral("DATA_CORTE"), .Width = 120, .Band = datas},
        {.Caption = QStringLiteral("Usuário Corte"), .FieldName = QStringLiteral("USUARIO_CORTE"), .Width = 90, .Band = datas},
        {.FieldName = QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), .Visible = false, .Band = datas},
        {.Caption = QStringLiteral("Justificativa Corte"), .FieldName = QStringLiteral("JUSTIFICATIVA_CORTE"), .Width = 200, .Band = datas},
    });
    // A total of zero is still printed, and the decimals follow each column: whole boxes, weight
    // with three places, money with two.
    AddSummaries(grdPendentes, {
        {.Column = QStringLiteral("QTDE_CORTE"), .Decimals = 0, .EmptyWhenZero = false},
        {.Column = QStringLiteral("PESO_CORTE"), .Decimals = 3, .EmptyWhenZero = false},
        {.Column = QStringLiteral("VALOR_TOTAL_ITEM"), .Decimals = 2, .EmptyWhenZero = false},
    });
    listacortes::estilo(grdPendentes);
    pendentes->addWidget(grdPendentes, 1);
    // The three tick buttons share this panel so that AfterOpen can switch them together with one
    // call.
    pnlBotoes = new Panel(tabPendentes, QStringLiteral("pnlBotoes"));
    auto* botoes = new QVBoxLayout(pnlBotoes);
    botoes->addWidget(btnSelecionarTodos = new Button(pnlBotoes, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos")));
    botoes->addWidget(btnDesmarcarTodos = new Button(pnlBotoes, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos")));
    botoes->addWidget(btnInverterSelecao = new Button(pnlBotoes, QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter Seleção")));
    botoes->addStretch();
    pendentes->addWidget(pnlBotoes);

    auto* descartados = new QVBoxLayout(tabDescartados);
    grdDescartados = new Grid(tabDescartados, QStringLiteral("grdDescartados"), DS_Descartados);
    grdDescartados->ReadOnly = true;
    const int dProduto = grdDescartados->AddBand({});
    const int dCorte = grdDescartados->AddBand({.Caption = QStringLiteral("Corte")});
    const int dResto = grdDescartados->AddBand({});
    AddColumns(grdDescartados, {
        {.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 60, .Band = dProduto},
        {.Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("DESCRICAO_PRODUTO"), .Width = 220, .Band = dProduto},
        {.Caption = QStringLiteral("Pedido"), .FieldName = QStringLiteral("NUMERO_PEDIDO"), .Width = 70, .Band = dProduto},
        {.Caption = QStringLiteral("Qtde"), .FieldName = QStringLiteral("QTDE_CORTE"), .Width = 55, .Alignment = direita, .Band = dCorte},
        {.Caption = QStringLiteral("KG"), .FieldName = QStringLiteral("PESO_CORTE"), .Width = 75, .Alignment = direita, .Band = dCorte},
        {.Caption = QStringLiteral("Unid."), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDO"), .Width = 40, .Band = dResto},
        {.Caption = QStringLiteral("Vlr. Unit."), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 75, .Alignment = direita, .Band = dResto},
        {.Caption = QStringLiteral("Data Descarte"), .FieldName = QStringLiteral("DATA_DESCARTE"), .Width = 120, .Band = dResto},
        {.Caption = QStringLiteral("Usuário Descarte"), .FieldName = QStringLiteral("USUARIO_DESCARTE"), .Width = 100, .Band = dResto},
    });
    listacortes::estilo(grdDescartados);
    descartados->addWidget(grdDescartados);

    // Filling the parameters on the event rather than at each call covers every opening, including
    // the one at the end of btnRecuperarClick, which reopens the pending query alone.
    Q_Pendentes->BeforeOpen = [this](DataSet& d) { parametros(d); };
    Q_Descartados->BeforeOpen = [this](DataSet& d) { parametros(d); };
    auto formatos = [](DataSet& d) {
        auto f = [&d](const char* n, const char* m) {
            // One set of formats serves both queries, so a field that a result does not have is
            // passed over instead of being an error.
            if (auto* c = d.FindField(QString::fromLatin1(n))) c->DisplayFormat = QString::fromLatin1(m);
        };
        f("VALOR_UNITARIO", "###,##0.0000");
        f("VALOR_TOTAL_ITEM", "###,##0.00");
        for (const char* n : {"PESO_CORTE", "DISPONIVEL_PESO"}) f(n, "###,##0.000");
    };
    // The lambda is captured by value because formatos is a local of the constructor and this
    // event runs long after it has ended. Only the pending query controls the buttons: an empty
    // pending list disables them even when there are discarded rows.
    Q_Pendentes->AfterOpen = [this, formatos](DataSet& d) {
        const bool ha = !d.IsEmpty();
        btnRecuperar->setEnabled(ha);
        btnDescartar->setEnabled(ha);
        velmo::HabilitaControles(pnlBotoes, ha);
        formatos(d);
    };
    Q_Descartados->AfterOpen = [formatos](DataSet& d) { formatos(d); };
    rdgTipoFiltro->OnClick = [this](QObject* s) { rdgTipoFiltroClick(s); };
    btnSelecionarTodos->OnClick = [this](QObject* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](QObject* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](QObject* s) { btnInverterSelecaoClick(s); };
    btnRecuperar->OnClick = [this](QObject* s) { btnRecuperarClick(s); };
    btnDescartar->OnClick = [this](QObject* s) { btnDescartarClick(s); };
}

// The cast holds because this is attached only to Q_Pendentes and Q_Descartados, both of them
// Query objects. Attaching it to another kind of dataset would break it.
void TF_DigitacaoPedidoListaCortesProdutos::parametros(DataSet& d) {
    auto* q = static_cast<Query*>(&d);
    // Customer and order stay 0 when the detail form or its MainTable is not there, so the
    // parameters still have a value.
    QVariant cliente = 0, pedido = 0;
    if (F_DigitacaoPedidoDetalhe.Assigned() && F_DigitacaoPedidoDetalhe->MainTable) {
        cliente = F_DigitacaoPedidoDetalhe->MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
        pedido = F_DigitacaoPedidoDetalhe->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    }
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->ParamByName(QStringLiteral("LISTA_PEDIDOS")).setValue(rdgTipoFiltro->ItemIndex());
}

// Both lists are reloaded together because discarding affects what each should show. Ticks exist
// only in the open pending dataset, so reopening loses them; this also happens when the filter
// changes.
void TF_DigitacaoPedidoListaCortesProdutos::reabre() {
    for (Query* q : {Q_Pendentes, Q_Descartados}) {
        q->Close();
        q->Open();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // The form may be shown again after being left on the other page, so it is put back on the
    // pending one before loading.
    pgcCortes->SetActivePage(tabPendentes);
    reabre();
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(QObject*) { reabre(); }

// Sets FLAG to valor on the rows of the grid view when valor is 0 or 1, and flips it when
// negative. Groups are expanded first so that their rows are part of the view that is walked.
void TF_DigitacaoPedidoListaCortesProdutos::marca(int valor) {
    grdPendentes->ExpandAll(true);
    std::vector<int> registros;
    // Record numbers are gathered before the first edit, so the walk over the view is finished
    // when posting starts to change the data.
    grdPendentes->ForEachViewRow([&registros](int r) { registros.push_back(r); });
    const auto marcador = Q_Pendentes->GetBookmark();
    Q_Pendentes->DisableControls();
    // Runs on leaving the method by any path, exceptions included. Without it a failed Post would
    // leave the controls disabled and the cursor on another row. The bookmark is tested first
    // because its row may no longer be reachable.
    rtl::ScopeExit volta{[this, marcador] {
        if (Q_Pendentes->BookmarkValid(marcador)) Q_Pendentes->GotoBookmark(marcador);
        Q_Pendentes->EnableControls();
    }};
    for (int r : registros) {
        // Grid records are matched to the dataset by item id and not by position; a row that is
        // not found is skipped and the others go on.
        if (!Q_Pendentes->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), grdPendentes->Value(r, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))) continue;
        auto& flag = Q_Pendentes->FieldByName(QStringLiteral("FLAG"));
        // With valor -1 a row at 1 becomes 0 and a row at 0 becomes 1; with valor 1 or 0 the
        // present flag does not matter.
        const int novo = valor >= 0 ? valor : (flag.AsInteger() == 1 ? 0 : 1);
        Q_Pendentes->Edit();
        flag.SetValue(novo);
        Q_Pendentes->Post();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(QObject*) { marca(1); }
void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(QObject*) { marca(0); }
void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(QObject*) { marca(-1); }

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(QObject*) {
    if (!btnDescartar->isEnabled()) return;
    QList<long long> itens;
    {
        // The inner block ends before any dialog opens, so the cursor is back in place and the
        // controls are live again while the user reads the message.
        const auto marcador = Q_Pendentes->GetBookmark();
        Q_Pendentes->DisableControls();
        rtl::ScopeExit volta{[this, marcador] {
            if (Q_Pendentes->BookmarkValid(marcador)) Q_Pendentes->GotoBookmark(marcador);
            Q_Pendentes->EnableControls();
        }};
        // This goes through the dataset, not the grid view as marca does, so a ticked row counts
        // even if the grid is not displaying it.
        for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next())
            if (Q_Pendentes->FieldByName(QStringLiteral("FLAG")).AsInteger() == 1)
                itens << Q_Pendentes->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsInteger();
    }
    // Leaving here keeps the user from being asked to confirm an empty discard, and keeps the
    // statement from running with an empty list.
    if (itens.isEmpty()) {
        MessageDlg(QStringLiteral("Não há itens selecionados para realizar o descarte!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (MessageDlg(QStringLiteral("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Clearing, filling and updating share one transaction, so the update works on exactly the ids
    // just inserted and a failure does not leave half of the steps behind.
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        velmo::LimpaClausulaIn(listacortes::kChaveCortes);
        velmo::InsereClausulaInNumeros(listacortes::kChaveCortes, itens);
        platform::db::Sql(QString::fromUtf8(Upd_DescartaCortes_SQL)).Exec();
    });
    reabre();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(QObject*) {
    // The detail form is required because its order header, customer query and limit checks are
    // all used below.
    if (!btnRecuperar->isEnabled() || !F_DigitacaoPedidoDetalhe.Assigned()) return;
    TF_DigitacaoPedidoDetalhe& detalhe = *F_DigitacaoPedidoDetalhe;
    QList<long long> itens;
    int selecionados = 0;
    Decimal pendente;
    {
        const auto marcador = Q_Pendentes->GetBookmark();
        Q_Pendentes->DisableControls();
        rtl::ScopeExit volta{[this, marcador] {
            if (Q_Pendentes->BookmarkValid(marcador)) Q_Pendentes->GotoBookmark(marcador);
            Q_Pendentes->EnableControls();
        }};
        for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next()) {
            if (Q_Pendentes->FieldByName(QStringLiteral("FLAG")).AsInteger() != 1) continue;
            // Counts every ticked row, while itens takes only those with both weight and boxes
            // available. With two ticked and one of them at zero boxes, selecionados is 2, itens
            // holds one id and pendente holds only that item's total.
            ++selecionados;
            if (Q_Pendentes->FieldByName(QStringLiteral("DISPONIVEL_PESO")).AsDecimal().sign() > 0 &&
                Q_Pendentes->FieldByName(QStringLiteral("DISPONIVEL_CAIXA")).AsDecimal().sign() > 0) {
                itens << Q_Pendentes->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsInteger();
                pendente = pendente + Q_Pendentes->FieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).AsDecimal();
            }
        }
    }
    auto* cab = detalhe.MainTable;
    // The customer is read again for the entity and company in the order header, so the limit type
    // tested below belongs to this order's customer.
    detalhe.Q_Cliente->Close();
    detalhe.Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(cab->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value());
    detalhe.Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(cab->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    detalhe.Q_Cliente->Open();
    // The sum is kept in Decimal and converted once at the end, which avoids piling up rounding
    // errors item by item.
    const double valor = pendente.toDouble();
    if (detalhe.UltrapassouLimiteCredito(valor, true)) RecusaCaixa(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING | MB_OK);
    // The credit limit is tested for every customer; after it comes just one of two others. Type D
    // is held to the limit per day, and any other value, an empty one included, to the limit per
    // order.
    if (detalhe.Q_Cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString() != QLatin1String("D")) {
        if (detalhe.UltrapassouLimitePedido(valor)) RecusaCaixa(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING | MB_OK);
    } else if (detalhe.UltrapassouLimiteDia(valor)) {
        RecusaCaixa(QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING | MB_OK);
    }
    // Tests the number of ticks and not itens, so this message means that nothing was ticked, not
    // that the ticked items lack stock.
    if (selecionados == 0) {
        MessageDlg(QStringLiteral("Não há itens selecionados para recuperar!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // The id list and the recovery run in one transaction, as in the discard; the target is the
    // order in the detail form's header.
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        velmo::LimpaClausulaIn(listacortes::kChaveCortes);
        velmo::InsereClausulaInNumeros(listacortes::kChaveCortes, itens);
        platform::db::Sql(QString::fromUtf8(Exec_RecuperaCortes_SQL)).Bind("SEQUENCIAL_PEDIDO", cab->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()).Open();
    });
    // Only the pending list is refreshed since the form closes next; FormShow reloads both lists
    // when it is shown again.
    Q_Pendentes->Close();
    Q_Pendentes->Open();
    Close();
}

}  // namespace orders
