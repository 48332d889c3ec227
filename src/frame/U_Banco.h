#pragma once
// The bank list and its record screen: the list hands its own query to the record screen,
// which edits that very row; the update statements address a bank by its old code, so the
// code itself can change.
#include "frame/C_EntryGrid2.h"
#include "frame/U_Banco_Detalhe.h"
#include "platform/ui/DataControls.h"

namespace velmo {

class TF_Banco : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(Form* owner = nullptr);
    platform::db::Query* Q_Banco;
    platform::db::UpdateSql UPD_Banco;
    platform::ui::DataSource* DS_Banco;
    platform::ui::DBGrid* DBGrid1;
    // The one record screen this list reuses for every row.
    TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

    void FormCreate(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    // The defaults of a new bank.
    void Q_BancoAfterInsert(platform::db::DataSet& ds);
    // The first remittance number is never below 1.
    void Q_BancoBeforePost(platform::db::DataSet& ds);
};

extern platform::ui::GlobalForm<TF_Banco> F_Banco;

// Registers the bank list under telas::kBanco.
void RegistraBanco();

}  // namespace velmo
