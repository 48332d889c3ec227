#pragma once
// The bank list and its record screen: the reference pair of the list/record protocol. The
// list hands its own query to the record screen, which edits that very row.
#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "platform/ui/DataControls.h"

namespace velmo {

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe(Form* owner = nullptr);
    platform::ui::DataSource* DS_Banco;
    platform::ui::DBEdit *DBE_Codigo, *DBE_Nome, *DBE_Nome_Reduzido, *DBE_Site;
    platform::ui::DBCheckBox* DBC_Ativo;
    void Novo() override;
    void FormShow(QObject* sender) override;
};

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

    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;

private:
    TF_Banco_Detalhe* detalhe();
};

extern platform::ui::GlobalForm<TF_Banco> F_Banco;

}  // namespace velmo
