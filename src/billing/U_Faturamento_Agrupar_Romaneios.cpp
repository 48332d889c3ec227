/*
 * Shows the loads to be merged in a read-only grid and, once the user confirms, runs the merge in
 * a database transaction. The grid is for display: the merge statement takes no parameters and
 * reads the loads from selection key 14, so the caller must put the same loads in both before
 * showing the dialog. The dialog closes after a successful merge and stays open when an error is
 * thrown.
 */
#include "billing/U_Faturamento_Agrupar_Romaneios.h"

#include <QVBoxLayout>

#include "billing/U_Faturamento_Agrupar_SQL.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(Form* owner, DataSource* romaneios)
    : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Agrupar_Romaneios"));
    const QString titulo = QStringLiteral("Agrupar Romaneios");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(760, 360);
    // The base form's save button serves as the merge button, so its click arrives in
    // B_GravaClick.
    B_Grava->setText(QStringLiteral("&Agrupar"));
    B_Sair->setText(QStringLiteral("&Cancelar"));
    AddTranslation(QStringLiteral("B_Grava"), QStringLiteral("Caption"),
                   {QStringLiteral("&Agrupar"), QStringLiteral("&Agrupar"), QStringLiteral("&Group")});
    AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Caption"),
                   {QStringLiteral("&Cancelar"), QStringLiteral("&Cancelar"), QStringLiteral("&Cancel")});
    // The rows are the caller's finished list, so both ways of adding a record are hidden.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);

    auto* l = new QVBoxLayout(Panel_Client);
    // The data source comes from the caller and must stay alive as long as this grid.
    viewRomaneio = new Grid(Panel_Client, QStringLiteral("viewRomaneio"), romaneios);
    viewRomaneio->ReadOnly = true;
    viewRomaneio->ShowFooter = true;
    AddColumns(viewRomaneio, {
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Data", .FieldName = "DATA_ROMANEIO", .Width = 120},
        {.Caption = "Pedidos", .FieldName = "PEDIDOS", .Width = 60},
        {.Caption = "Notas Fiscais", .FieldName = "NOTAS_FISCAIS", .Width = 80},
        {.Caption = "Placa", .FieldName = "PLACA_VEICULO", .Width = 70},
        {.Caption = "Transportadora", .FieldName = "SEQUENCIAL_TRANSPORTADORA", .Width = 90},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 220},
    });
    AddHiddenColumns(viewRomaneio, {"CODIGO_EMPRESA"});
    AddSummaries(viewRomaneio, {
        {.Column = "PEDIDOS", .kind = GridSummary::Sum, .Decimals = 0, .MinDigits = 2},
        {.Column = "NOTAS_FISCAIS", .kind = GridSummary::Sum, .Decimals = 0, .MinDigits = 2},
    });
    viewRomaneio->SortBy({QStringLiteral("SEQUENCIAL_ROMANEIO")});
    l->addWidget(viewRomaneio);
}

void TF_Faturamento_Agrupar_Romaneios::B_GravaClick(QObject*) {
    platform::db::DataSet* lista = viewRomaneio->DataSet();
    // Without loads there is nothing to merge, and the method leaves before asking.
    if (!lista || !lista->Active() || lista->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // A transaction that is already open is joined, and the commit or rollback below then ends
    // that one, including the work already done in it.
    if (!db.inTransaction()) db.startTransaction();
    try {
        // Opened as a query because the statement is a SELECT whose function does the merging; the
        // returned value is not used.
        platform::db::Sql(QString::fromUtf8(kAgrupar_Romaneios)).Open();
        if (db.inTransaction()) db.commit();
    } catch (...) {
        // The state is asked again because the transaction may have ended with the error.
        // Rethrowing passes the error on and skips Close.
        if (db.inTransaction()) db.rollback();
        throw;
    }
    Close();
}

}  // namespace billing
