/*
 * Shows the orders of a load in a read-only grid and lets the user send one back to expedition.
 * The constructor builds the button, the query and the grid. Showing the form reads the billing
 * mode, which decides whether the button is visible, and the scroll handler decides from the
 * current row whether it is enabled. The click checks the row again, writes the change, commits it
 * and reads the orders anew.
 */
#include "billing/U_Faturamento_Detalhe.h"

#include <QVBoxLayout>

#include "billing/U_Faturamento_SQL.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;

GlobalForm<TF_Faturamento_Detalhe> F_Faturamento_Detalhe;

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Detalhe"));
    const QString titulo = QStringLiteral("Detalhe do Romaneio");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(900, 420);
    b_volta_expedicao = ToolBar1->AddButton(QStringLiteral("b_volta_expedicao"), QStringLiteral("&Voltar para Expedição"),
                                            QStringLiteral("Continuar Expedição"));
    b_volta_expedicao->resize(150, b_volta_expedicao->height());
    b_volta_expedicao->Tag = 0;
    B_Sair->Tag = 1;
    b_volta_expedicao->OnClick = [this](QObject* s) { b_volta_expedicaoClick(s); };

    Q_Pedido = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->SetSql(QString::fromUtf8(Q_PedidosDoRomaneio_SQL));
    Q_Pedido->AfterScroll = [this](platform::db::DataSet& ds) { Q_PedidoAfterScroll(ds); };
    ds_Pedido = new DataSource(this, QStringLiteral("ds_Pedido"), Q_Pedido);

    auto* l = new QVBoxLayout(Panel_Client);
    cxGrid1DBTableView1 = new Grid(Panel_Client, QStringLiteral("cxGrid1DBTableView1"), ds_Pedido);
    cxGrid1DBTableView1->ReadOnly = true;
    auto* g = cxGrid1DBTableView1;
    AddColumns(g, {
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Número Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 90},
        {.Caption = "Sequência", .FieldName = "ORDEM_CARREGAMENTO", .Width = 65},
        {.Caption = "Data Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
        {.Caption = "Data Chegada", .FieldName = "DATA_CHEGADA", .Width = 120},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL_CLIENTE", .Width = 200},
        {.Caption = "Agente", .FieldName = "CODIGO_REPRESENTANTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL_REPRESENTANTE", .Width = 180},
        {.Caption = "Situação", .FieldName = "SITUACAO_PEDIDO", .Width = 80},
    });
    l->addWidget(g);
}

// The mode is read at each showing, so a changed setting counts the next time the form is shown.
// The closing call applies the enabling rule to the row that is already current, without waiting
// for a scroll.
void TF_Faturamento_Detalhe::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    v_forma_faturamento = velmo::RetornaConfig(QStringLiteral("FORMA_FATURAMENTO")).toString();
    b_volta_expedicao->setVisible(v_forma_faturamento == QLatin1String("P"));
    velmo::OrdenaBotoesToolBar(ToolBar1);
    Q_PedidoAfterScroll(*Q_Pedido);
}

void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(platform::db::DataSet& ds) {
    // isVisibleTo asks whether the button would show once the form does, so the rule also works
    // before the window itself is on screen.
    if (!b_volta_expedicao->isVisibleTo(this)) return;
    // An order with SITUACAO "F" and EXPEDIDO 1 still enables the button; the click then explains
    // that the billing must be undone first. With "C", or with EXPEDIDO 0, the button stays
    // disabled.
    bool pode = ds.Active() && !ds.IsEmpty() && ds.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("C") &&
                ds.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() != 0;
    b_volta_expedicao->setEnabled(pode);
}

void TF_Faturamento_Detalhe::b_volta_expedicaoClick(QObject*) {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
    if (Q_Pedido->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("F")) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"),
                   MsgDlgType::mtInformation, mbOK);
        // The abort leaves by exception, so a billed order does not reach the update below.
        rtl::Abort();
    }
    // The key is copied before the query is closed, because it is needed again to find the row
    // after reopening.
    const QVariant pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    platform::db::Sql comando(QString::fromUtf8(Upd_VoltaExpedicao_SQL));
    comando.Bind("SEQUENCIAL_PEDIDO", pedido).Exec();
    // The order goes back to expedition at once, as a block that commits by itself.
    if (auto* db = comando.query().database()) db->commitWork();
    // Reopening makes the grid show the order's new state, and Locate puts the cursor back on the
    // same order instead of the first one.
    Q_Pedido->Close();
    Q_Pedido->Open();
    Q_Pedido->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

}  // namespace billing
