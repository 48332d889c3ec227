#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

platform::ui::GlobalForm<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;

namespace {
QString textoManual(const char* t) { return QString::fromUtf8(t); }
}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    setWindowTitle(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    F_DevolucaoExportacaoProdutosManual = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    Q_Item_Pedido = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetSql(textoManual(Q_Item_PedidoManual_SQL));
    Q_Item_Pedido->CachedUpdates = true;
    Upd_Item.ModifySQL = textoManual(Upd_ItemManual_Modify_SQL);
    Q_Item_Pedido->UpdateObject = &Upd_Item;
    Q_Item_Pedido->AfterOpen = [](DataSet& d) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
    };
    // The grid only changes the order's items: a row appended by the grid goes away at once.
    Q_Item_Pedido->AfterInsert = [](DataSet& d) { d.Cancel(); };
    // Each typed row is written at once; a refused write keeps the row as typed.
    Q_Item_Pedido->AfterPost = [](DataSet& d) {
        auto& q = static_cast<platform::db::Query&>(d);
        try {
            q.ApplyUpdates();
        } catch (const platform::db::DbError&) {
            MessageDlg(textoManual("Não foi possível gravar as quantidades do item. Verifique a quantidade e o peso digitados."),
                       MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        q.CommitUpdates();
    };
    DS_Item = new DataSource(this, QStringLiteral("DS_Item"), Q_Item_Pedido);

    auto* v = new QVBoxLayout(Panel_Client);
    auto* linha = new QHBoxLayout();
    linha->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Pedido")));
    EditPedido = new velmo::TNumEdit(Panel_Client, QStringLiteral("EditPedido"));
    EditPedido->SetDecimals(0);
    EditPedido->SetShowSeparator(false);
    EditPedido->setFixedWidth(100);
    linha->addWidget(EditPedido);
    b_pedido = new SpeedButton(Panel_Client, QStringLiteral("b_pedido"), QStringLiteral("..."));
    linha->addWidget(b_pedido);
    Label4 = new Label(Panel_Client, QStringLiteral("Label4"), QStringLiteral("-"));
    linha->addWidget(Label4, 1);
    v->addLayout(linha);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Item);
    AddColumns(DBGrid1, {{.Caption = "Código", .FieldName = "CODIGO_PRODUTO", .Width = 70},
                         {.Caption = "Produto", .FieldName = "DESCRICAO", .Width = 260},
                         {.Caption = "Quantidade", .FieldName = "QUANTIDADE_EXPEDIDO", .Width = 90, .Editing = true,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2},
                         {.Caption = "Peso", .FieldName = "QUANTIDADE_PESO", .Width = 90, .Editing = true,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2}});
    DBGrid1->SetColumnEditing(0, false);
    DBGrid1->SetColumnEditing(1, false);
    v->addWidget(DBGrid1, 1);
    EditPedido->OnExit = [this](QObject* s) { EditPedidoExit(s); };
    b_pedido->OnClick = [this](QObject* s) { b_pedidoClick(s); };
    LigaPesquisaF3(EditPedido, b_pedido);
    OnClose = [this](QObject*, CloseAction&) { postaEmEdicao(); };
    resize(640, 420);
}

void TF_DevolucaoExportacaoProdutosManual::postaEmEdicao() {
    if (Q_Item_Pedido->Active() && Q_Item_Pedido->State() == platform::db::DataSetState::Edit) Q_Item_Pedido->Post();
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    const QVariant primeiro = Sql(textoManual(Q_PedidoManual_SQL)).Value();
    EditPedido->SetValue(primeiro.isNull() ? 0 : primeiro.toDouble());
    if (!primeiro.isNull()) EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(QObject*) {
    const QVariant escolhido = velmo::PesquisaPalavras(Q_PesquisaPedidoManual_SQL, {});
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    EditPedido->SetValue(escolhido.toDouble());
    EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(QObject*) {
    postaEmEdicao();
    const qint64 pedido = qint64(EditPedido->Value());
    if (pedido == 0) return;
    Sql cliente(textoManual(Q_ClientePedidoManual_SQL));
    auto& q = cliente.Bind("pedido", pedido).Open();
    if (q.IsEmpty()) return;
    Label4->SetCaption(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().isEmpty()
                           ? QStringLiteral("-")
                           : q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
    Q_Item_Pedido->Open();
}

}  // namespace invoicing
