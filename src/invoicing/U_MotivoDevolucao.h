#pragma once
// The reasons of goods returns (VELMO_VEN.MOTIVO_DEVOLUCAO_VENDA): the list of the active or of
// the inactive ones and its detail, which edits the list's row. A weight-loss reason keeps its
// mark once saved. The list owns the detail; opened by name (velmo::telas::kMotivoDevolucao).
#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucao(Form* owner = nullptr);

    platform::db::Query* Q_MotivoDevolucao;
    platform::db::UpdateSql Upd_MotivoDevolucao;
    platform::ui::DataSource* DS_MotivoDevolucao;
    platform::ui::Panel* Panel_Filtro;
    platform::ui::RadioGroup* rdgAtivos;  // "Ativo" 1, "Inativo" 0
    platform::ui::DBGrid* DBGrid1;
    TF_MotivoDevolucaoDetalhe* Detalhe = nullptr;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void rdgAtivosClick(QObject* sender);
    // The list of the chosen radio item, reopened.
    void Reabre();
    int Ativo() const { return rdgAtivos->ItemIndex() == 1 ? 0 : 1; }

private:
    void Q_MotivoDevolucaoAfterInsert(platform::db::DataSet& ds);
    void Q_MotivoDevolucaoBeforePost(platform::db::DataSet& ds);
};

class TF_MotivoDevolucaoDetalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_MotivoDevolucaoDetalhe(Form* owner, TF_MotivoDevolucao* lista);

    platform::ui::DataSource* DS_Motivo;
    platform::db::Query* Q_Setor;
    platform::ui::DataSource* DS_Setor;
    platform::ui::DBEdit *DBEdit_Codigo, *DBEdit_Descricao;
    platform::ui::DBCheckBox *DBCheckBox_QuebraPeso, *DBCheckBox_Confirmar, *DBCheckBox_Ativo;
    platform::ui::DBLookupComboBox* DBLookupComboBox_Setor;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;

private:
    TF_MotivoDevolucao* lista_;
};

extern platform::ui::GlobalForm<TF_MotivoDevolucao> F_MotivoDevolucao;
extern platform::ui::GlobalForm<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

// Registers the list under its name.
void RegistraMotivoDevolucao();

}  // namespace invoicing
