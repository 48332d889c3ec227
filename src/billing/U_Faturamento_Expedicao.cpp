// The " Expedição " tab of the billing screen: the user finds an order, types the shipped
// quantity and weight of its items (each written at once, back to not shipped) and concludes
// the order's expedition, after which it can go on a load.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Expedicao_SQL.h"
#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {

// The editable "Expedido" columns over the grid's alternate rows and over the others.
const QColor kExpedidoAlternado(0xFF, 0xFF, 0xB3);
const QColor kExpedido(0xFF, 0xFF, 0xD5);
const QColor kLinhaAlternada(0xF4, 0xF4, 0xF4);

// These must equal the names the grid gives its columns, because the cell colours compare with
// them and the focus code looks the columns up by them. Each is the grid's name followed by the
// field's, so renaming either means changing these too.
const char kColQuantidade[] = "viewPedidoExpedicaoQUANTIDADE_EXPEDIDO";
const char kColPeso[] = "viewPedidoExpedicaoQUANTIDADE_PESO";

}  // namespace

// Builds the queries and their data sources first, since the header fields and the grid take a
// data source when they are constructed. The order query drives the item query through its scroll
// handler.
void TF_Faturamento::montaExpedicao() {
    Q_Pedido = new Query(this, QStringLiteral("Data_Base"));
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->SetSql(QString::fromUtf8(Q_PedidoExpedicao_SQL));
    Q_Pedido->CachedUpdates = true;
    Q_Item_Pedido = new Query(this, QStringLiteral("Data_Base"));
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetSql(QString::fromUtf8(Q_ItemPedidoExpedicao_SQL));
    // Posting a row only puts it in the cache; the AfterPost handler sends it to the database
    // through the update object set below.
    Q_Item_Pedido->CachedUpdates = true;
    Upd_Item_Pedido = new platform::db::UpdateSql;
    Upd_Item_Pedido->ModifySQL = QString::fromUtf8(Upd_ItemPedidoExpedicao_SQL);
    Q_Item_Pedido->UpdateObject = Upd_Item_Pedido;
    // The update object is given no parent, so it is deleted when the form is destroyed. The
    // pointer is captured by value because the form's own members no longer exist when QObject
    // emits destroyed.
    connect(this, &QObject::destroyed, this, [u = Upd_Item_Pedido] { delete u; });
    ds_Pedido = new DataSource(this, QStringLiteral("ds_Pedido"), Q_Pedido);
    ds_Item_Pedido = new DataSource(this, QStringLiteral("ds_Item_Pedido"), Q_Item_Pedido);
    Q_Pedido->AfterScroll = [this](DataSet& ds) { Q_PedidoAfterScroll(ds); };
    Q_Item_Pedido->BeforePost = [this](DataSet& ds) { Q_Item_PedidoBeforePost(ds); };
    Q_Item_Pedido->AfterPost = [this](DataSet& ds) { Q_Item_PedidoAfterPost(ds); };
    Q_Item_Pedido->AfterOpen = [this](DataSet& ds) { Q_Item_PedidoAfterOpen(ds); };

    auto* l = new QVBoxLayout(tbsExpedicao);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new Label(tbsExpedicao, QStringLiteral("lblPedidoExpedicao"), QStringLiteral("Pedido")));
    edtPedidoExpedicao = new Edit(tbsExpedicao, QStringLiteral("edtPedidoExpedicao"));
    edtPedidoExpedicao->setMaximumWidth(140);
    edtPedidoExpedicao->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) {
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return;
        // Zero marks the key as handled, so Enter starts the search and does nothing further.
        k = 0;
        btnLocalizaPedidosClick(s);
    };
    linha->addWidget(edtPedidoExpedicao);
    btnLocalizaPedidos = new SpeedButton(tbsExpedicao, QStringLiteral("btnLocalizaPedidos"), QStringLiteral("Localizar"));
    btnLocalizaPedidos->OnClick = [this](QObject* s) { btnLocalizaPedidosClick(s); };
    linha->addWidget(btnLocalizaPedidos);
    // Each entry holds the address of the member that receives the new field, so one loop can
    // create the read-only header fields and store them on the form.
    struct Cabecalho {
        const char *nome, *rotulo, *campo;
        platform::ui::DBEdit** edit;
        int largura;
    };
    for (const Cabecalho& c : {Cabecalho{"edtDataPedidoExpedicao", "Data", "DATA_EMISSAO", &edtDataPedidoExpedicao, 90},
                               Cabecalho{"edtCategoriaPedidoExpedicao", "Categoria", "DESCRICAO_CATEGORIA", &edtCategoriaPedidoExpedicao, 160},
                               Cabecalho{"edtClientePedidoExpedicao", "Cliente", "NOME_CLIENTE", &edtClientePedidoExpedicao, 240},
                               Cabecalho{"edtAgentePedidoExpedicao", "Agente Vendas", "NOME_REPRESENTANTE", &edtAgentePedidoExpedicao, 200}}) {
        // The label takes the field's name with its first three letters replaced:
        // edtDataPedidoExpedicao gives lblDataPedidoExpedicao.
        linha->addWidget(new Label(tbsExpedicao, QString::fromLatin1(c.nome).replace(0, 3, QStringLiteral("lbl")),
                                   QString::fromUtf8(c.rotulo)));
        *c.edit = new platform::ui::DBEdit(tbsExpedicao, QString::fromLatin1(c.nome), ds_Pedido, QString::fromLatin1(c.campo));
        (*c.edit)->setReadOnly(true);
        (*c.edit)->setMinimumWidth(c.largura);
        linha->addWidget(*c.edit);
    }
    linha->addStretch();
    l->addLayout(linha);

    viewPedidoExpedicao = new Grid(tbsExpedicao, QStringLiteral("viewPedidoExpedicao"), ds_Item_Pedido);
    viewPedidoExpedicao->AddBand({});
    // The returned indexes tie the columns to their bands. Both bands have a "Peso" and a
    // "Quantidade" column, so the band caption is what tells sold from shipped.
    const int vendido = viewPedidoExpedicao->AddBand({.Caption = QStringLiteral("Vendido")});
    const int expedido = viewPedidoExpedicao->AddBand({.Caption = QStringLiteral("Expedido")});
    viewPedidoExpedicao->ShowFooter = true;
    // Only the two columns under "Expedido" accept typing; the sold figures stay beside them for
    // comparison.
    AddColumns(viewPedidoExpedicao, {
        {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 70},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 260},
        {.Caption = "Peso", .FieldName = "QUANTIDADE_PESO_PEDIDO", .Width = 90, .Band = vendido},
        {.Caption = "Quantidade", .FieldName = "QUANTIDADE_UND_PEDIDO", .Width = 90, .Band = vendido},
        {.Caption = "Quantidade", .FieldName = "QUANTIDADE_EXPEDIDO", .Width = 90, .Editing = true, .Decimals = 2, .Band = expedido},
        {.Caption = "Peso", .FieldName = "QUANTIDADE_PESO", .Width = 90, .Editing = true, .Decimals = 3, .Band = expedido},
    });
    viewPedidoExpedicao->Summaries = {
        {.Column = QStringLiteral("QUANTIDADE_PESO_PEDIDO"), .Decimals = 3},
        {.Column = QStringLiteral("QUANTIDADE_UND_PEDIDO"), .Decimals = 0},
        {.Column = QStringLiteral("QUANTIDADE_EXPEDIDO"), .Decimals = 0},
        {.Column = QStringLiteral("QUANTIDADE_PESO"), .Decimals = 3},
    };
    viewPedidoExpedicao->AlternateBackground = kLinhaAlternada;
    // Colours just the two editable columns, with a slightly stronger yellow on alternate rows.
    // Other cells return the default style and so keep the grid's own background.
    viewPedidoExpedicao->OnCellStyle = [](Grid& g, const GridCell& c) {
        GridCellStyle st;
        const QString nome = g.Columns()[size_t(c.Column)].Name;
        if (nome == QLatin1String(kColQuantidade) || nome == QLatin1String(kColPeso)) {
            st.Background = c.Alternate ? kExpedidoAlternado : kExpedido;
            st.Text = g.palette().color(QPalette::WindowText);
        }
        return st;
    };
    l->addWidget(viewPedidoExpedicao, 1);

    auto* botoes = new QHBoxLayout;
    btnConcluirExpedicao = new Button(tbsExpedicao, QStringLiteral("btnConcluirExpedicao"), QStringLiteral("&Concluir Expedição"));
    btnConcluirExpedicao->setToolTip(QStringLiteral("Concluir Expedição do Pedido"));
    btnConcluirExpedicao->OnClick = [this](QObject* s) { btnConcluirExpedicaoClick(s); };
    btnEditarPedido = new Button(tbsExpedicao, QStringLiteral("btnEditarPedido"), QStringLiteral("&Editar Pedido"));
    btnEditarPedido->setToolTip(QStringLiteral("Realizar alterações no pedido selecionado"));
    btnEditarPedido->OnClick = [this](QObject* s) { btnEditarPedidoClick(s); };
    botoes->addStretch();
    botoes->addWidget(btnEditarPedido);
    botoes->addWidget(btnConcluirExpedicao);
    l->addLayout(botoes);
}

// The items are closed before the order they belong to. Closing both empties the tab, so no edit
// can go to an order that was refused or concluded.
void TF_Faturamento::FechaPedidoExpedicao() {
    Q_Item_Pedido->Close();
    Q_Pedido->Close();
}

// Opens the order whose number was typed, provided its state allows expedition, and leaves the
// cursor on the shipped quantity. Any refusal leaves the tab with no order open.
void TF_Faturamento::btnLocalizaPedidosClick(QObject*) {
    // Ends in an abort, so a call to it does not return and the checks below need no else branch.
    auto recusa = [this](const QString& texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        FechaPedidoExpedicao();
        SetActiveControl(edtPedidoExpedicao);
        rtl::Abort();
    };
    const QString numero = edtPedidoExpedicao->text().trimmed();
    if (numero.isEmpty()) recusa(QStringLiteral("Informe o número do pedido!"));
    bool ehNumero = false;
    const long long pedido = numero.toLongLong(&ehNumero);
    // The previous order is closed before the search, so its data does not stay on screen beside
    // another number.
    FechaPedidoExpedicao();
    // A text that is no number finds no order, like an unknown number.
    if (ehNumero) {
        Q_Pedido->ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(CodigoSelecionado());
        Q_Pedido->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(CodigoSelecionado());
        Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido);
        Q_Pedido->Open();
    }
    // The test on ehNumero comes first because the query was not opened for such a text; the
    // emptiness check applies only to a search that ran.
    if (!ehNumero || Q_Pedido->IsEmpty()) recusa(QStringLiteral("Pedido não encontrado!"));

    const QString situacao = Q_Pedido->FieldByName(QStringLiteral("SITUACAO")).AsString();
    const QString naoAprovado = QStringLiteral("Pedido deve estar com situação \"Aprovado\".");
    // An order marked as shipped is refused when billed ("F") or in any situation other than "A".
    // One not marked as shipped just has to be in "A".
    if (Q_Pedido->FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1) {
        if (situacao == QLatin1String("F")) recusa(QStringLiteral("Pedido já faturado. Nenhuma alteração será permitida."));
        if (situacao != QLatin1String("A")) recusa(naoAprovado);
        // Asks only when every item counts as shipped. With 5 items and 5 shipped the user must
        // confirm; with 5 and 3 the expedition is still under way and the order opens without a
        // question.
        if (Q_Pedido->FieldByName(QStringLiteral("QUANTIA_ITENS")).AsInteger() ==
                Q_Pedido->FieldByName(QStringLiteral("COUNT_EXPEDIDO")).AsInteger() &&
            MessageDlg(QStringLiteral("Pedido já foi expedido. Deseja alterar os dados de expedição?"), MsgDlgType::mtConfirmation,
                       mbYes | mbNo) != mrYes) {
            // Answering no is treated like a refusal, but without a second message.
            FechaPedidoExpedicao();
            SetActiveControl(edtPedidoExpedicao);
            rtl::Abort();
        }
    } else if (situacao != QLatin1String("A")) {
        recusa(naoAprovado);
    }
    SetActiveControl(viewPedidoExpedicao);
    viewPedidoExpedicao->SetSelectedColumn(viewPedidoExpedicao->ColumnIndex(QString::fromLatin1(kColQuantidade)));
}

// Loads the items of the current order. They are closed first, so an empty order query leaves no
// items of the previous order in the grid.
void TF_Faturamento::Q_PedidoAfterScroll(DataSet& ds) {
    Q_Item_Pedido->Close();
    if (ds.IsEmpty()) return;
    Q_Item_Pedido->ParamByName(QStringLiteral("sequencial_pedido"))
        .setAsInteger(ds.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
    Q_Item_Pedido->Open();
}

// Sets display masks only, two decimals for units and three for weights; the stored values are not
// rounded. FindField returns null for a column the query does not have, and that column is
// skipped.
void TF_Faturamento::Q_Item_PedidoAfterOpen(DataSet& ds) {
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_UND_PEDIDO"})
        if (auto* f = ds.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    for (const char* c : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_PEDIDO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS",
                          "QUANTIDADE_QUILOS_BRUTO"})
        if (auto* f = ds.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.000");
}

// Rejects a row whose shipped quantity or weight is null or negative; zero is accepted. Quantity
// is checked first, so when both are wrong the message is about the quantity.
void TF_Faturamento::Q_Item_PedidoBeforePost(DataSet& ds) {
    auto recusa = [this, &ds](const QString& texto, const char* coluna) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        // Cancel drops everything typed in the row, and the abort at the end keeps the post from
        // going on. The cursor is put on the offending column in between.
        ds.Cancel();
        SetActiveControl(viewPedidoExpedicao);
        viewPedidoExpedicao->SetSelectedColumn(viewPedidoExpedicao->ColumnIndex(QString::fromLatin1(coluna)));
        rtl::Abort();
    };
    auto& quantidade = ds.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"));
    if (quantidade.IsNull() || quantidade.AsFloat() < 0)
        recusa(QStringLiteral("A \"quantidade\" não pode ser menor que zero!"), kColQuantidade);
    auto& peso = ds.FieldByName(QStringLiteral("QUANTIDADE_PESO"));
    if (peso.IsNull() || peso.AsFloat() < 0) recusa(QStringLiteral("O \"peso\" não pode ser menor zero!"), kColPeso);
}

void TF_Faturamento::Q_Item_PedidoAfterPost(DataSet& ds) {
    // Written at once: a failed write stays with the screen's error handling, the change undone.
    try {
        ds.ApplyUpdates();
        // Marks the written row as done, so the next post sends only its own change.
        ds.CommitUpdates();
    } catch (...) {
        // Without this the failed change would stay in the cache and be sent again with the next
        // row.
        ds.CancelUpdates();
        throw;
    }
}

// Marks the order's expedition as concluded and empties the tab for the next number. When the
// transaction fails, the exception leaves before the closing steps, so the order stays open on
// screen.
void TF_Faturamento::btnConcluirExpedicaoClick(QObject*) {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja concluir a expedição do pedido?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    const long long pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
    // Both statements run in one transaction, so the order is not concluded with only one of them
    // applied. The key is read beforehand and captured by value.
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [pedido] {
        Sql(QString::fromUtf8(Q_ConcluiExpedicao_SQL)).Bind("SEQUENCIAL_PEDIDO", pedido).Exec();
        Sql(QString::fromUtf8(Q_ConcluiExpedicaoPedido_SQL)).Bind("SEQUENCIAL_PEDIDO", pedido).Exec();
    });
    AtualizaSituacaoDataFaturamento();
    AtualizaPainel();
    FechaPedidoExpedicao();
    edtPedidoExpedicao->clear();
    SetActiveControl(edtPedidoExpedicao);
}

void TF_Faturamento::btnEditarPedidoClick(QObject*) {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
    // The company comes from the parameter the order was searched with, not from the current
    // selection, which may have changed since. All three values are copied before the search
    // closes the query.
    const velmo::telas::EditaPedidoRomaneio pedido{
        Q_Pedido->ParamByName(QStringLiteral("CODIGO_EMPRESA")).value().toLongLong(),
        Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(),
        Q_Pedido->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date()};
    // The order is searched again afterwards, also when the order screens failed.
    auto procuraDeNovo = [this] {
        // Repeats the search with the number still in the edit box. It may now refuse the order,
        // having shown its own message; that abort is swallowed so it neither ends this handler
        // early nor replaces an error of the order screen.
        try {
            btnLocalizaPedidosClick(nullptr);
        } catch (const rtl::EAbort&) {
        }
        if (viewPedidoExpedicao && viewPedidoExpedicao->isVisible()) SetActiveControl(viewPedidoExpedicao);
    };
    try {
        platform::ui::ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kDigitacaoPedido), this, pedido);
    } catch (...) {
        // Refreshes the tab before the error goes on, because the order may have been changed
        // before the screen failed.
        procuraDeNovo();
        throw;
    }
    procuraDeNovo();
}

}  // namespace billing
