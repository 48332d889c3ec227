/*
 * Lists the orders of a load and offers the button that starts the billing run. The form does not
 * bill by itself: it calls the faturar function that the billing screen has set, then reads the
 * list again and closes. The query gets its text here, while its sequencial_romaneio parameter and
 * its first opening are left to the code that shows the form.
 */
#include "billing/U_Faturamento_Consulta_Pedidos.h"

#include <QVBoxLayout>

#include "billing/U_Faturamento_SQL.h"

namespace billing {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Faturamento_Consulta_Pedidos> F_Faturamento_Consulta_Pedidos;

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Consulta_Pedidos"));
    const QString titulo = QStringLiteral("Pedidos");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(860, 420);
    b_faturar = ToolBar1->AddButton(QStringLiteral("b_faturar"), QStringLiteral("&Faturar"),
                                    QStringLiteral("Faturar Romaneio e gerar as Notas Fiscais"));
    Q_Pedidos = new platform::db::Query(this);
    Q_Pedidos->SetSql(QString::fromUtf8(Q_PedidosConsulta_SQL));
    DS_Pedidos = new DataSource(this, QStringLiteral("DS_Pedidos"), Q_Pedidos);
    // Together with the read-only grid, this keeps the list for viewing: typing does not put the
    // query into edit mode.
    DS_Pedidos->AutoEdit = false;
    auto* lay = new QVBoxLayout(Panel_Client);
    lay->setContentsMargins(0, 0, 0, 0);
    cxGrid1DBTableView1 = new Grid(Panel_Client, QStringLiteral("cxGrid1DBTableView1"), DS_Pedidos);
    cxGrid1DBTableView1->ReadOnly = true;
    lay->addWidget(cxGrid1DBTableView1);
    AddColumns(cxGrid1DBTableView1, {
        {.Name = "cxPedido", .Caption = "Pedidos", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 70},
        {.Name = "cxCategoria", .Caption = "Categoria", .FieldName = "SEQUENCIAL_CATEGORIA_PEDIDO", .Width = 70},
        {.Name = "cxEmissao", .Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Name = "cxCliente", .Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 70},
        {.Name = "cxRazaoSocial", .Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 240},
        {.Name = "cxSituacao", .Caption = "Situação", .FieldName = "SITUACAO", .Width = 80},
        {.Name = "cxAgente", .Caption = "Agente", .FieldName = "AGENTE", .Width = 200},
    });
    b_faturar->OnClick = [this](QObject* s) { b_faturarClick(s); };
}

// Without a faturar function the click just refreshes the list and closes the form. An exception
// from the run skips both steps.
void TF_Faturamento_Consulta_Pedidos::b_faturarClick(QObject*) {
    // A refused check of the run ends the action here and the list stays open.
    if (faturar) faturar();
    // Closing and opening runs the query again with the parameter it already has, so the orders
    // are read as the billing run left them.
    Q_Pedidos->Close();
    Q_Pedidos->Open();
    Close();
}

}  // namespace billing
