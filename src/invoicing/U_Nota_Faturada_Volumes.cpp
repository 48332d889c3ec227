#include "invoicing/U_Nota_Faturada_Volumes.h"

namespace invoicing {

using namespace platform::ui;

GlobalForm<TF_Nota_Faturada_Volumes> F_Nota_Faturada_Volumes;

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(Form* owner, DataSource* lista) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Faturada_Volumes"));
    const QString titulo = QStringLiteral("Alterar Volumes Nota Fiscal Saída");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(620, 400);
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), lista);
    Panel::SetAlign(DBGrid1, Align::Client);
    AddColumns(DBGrid1, {
        {.Caption = "No. Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 80},
        {.Caption = "No. Nota", .FieldName = "NOTA_SAIDA", .Width = 80},
        {.Caption = "Razão Social Cliente", .FieldName = "RAZAO_SOCIAL", .Width = 300},
        {.Caption = "Volume", .FieldName = "QUANTIDADE_VOLUMES", .Width = 80, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 0},
    });
    FirstTabField = DBGrid1;
}

void TF_Nota_Faturada_Volumes::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    DBGrid1->setFocus();
}

}  // namespace invoicing
