#pragma once
// The generation-5 list screen: its own main query with cached updates, buttons enabled by the
// rights and by whether the list has a current row, and the structured filter whose criteria
// rows the screen remembers while it is open.
#include "frame/C_EntryGrid2.h"
#include "platform/ui/DataControls.h"

namespace velmo {

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(Form* owner = nullptr);

    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1;
    platform::db::Query* MainTable;
    platform::ui::DataSource* DS_MainTable;
    platform::db::UpdateSql UPD_MainTable;
    platform::db::Query* Q_Criterio_Filtro2;
    platform::db::UpdateSql Upd_Criterio;
    platform::ui::SpeedButton *B_Novo, *B_Altera, *B_Exclui, *B_Localiza, *B_Pesquisa_Principal, *B_Filtro, *B_Print, *B_Sair;

    QObject* Report = nullptr;
    platform::ui::DBGrid* Grid = nullptr;
    platform::ui::Grid* cxGridTV = nullptr;
    platform::ui::Grid* cxGridBandTV = nullptr;
    QList<QObject*> ReportFields;
    QString Log_Velmo;

    bool NoInsert() const { return NO_Insert; }
    bool NoUpdate() const { return NO_Update; }
    bool NoDelete() const { return NO_Delete; }

    void Ativa_Desativa_Botoes();

    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormClose(QObject* sender, platform::ui::CloseAction& action);
    virtual void FormDestroy(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    void B_SairClick(QObject* sender) override;
    virtual void B_NovoClick(QObject*) {}
    virtual void B_AlteraClick(QObject*) {}
    virtual void B_ExcluiClick(QObject*) {}
    virtual void B_LocalizaClick(QObject* sender);
    virtual void B_FiltroClick(QObject* sender);
    virtual void B_PrintClick(QObject* sender);
    virtual void Novo1Click(QObject*) { B_Novo->Click(); }
    virtual void Altera1Click(QObject*) { B_Altera->Click(); }
    virtual void Exclui1Click(QObject*) { B_Exclui->Click(); }
    virtual void Filtro1Click(QObject*) { B_Filtro->Click(); }
    virtual void Imprime1Click(QObject*) { B_Print->Click(); }
    virtual void Sair1Click(QObject*) { B_Sair->Click(); }
    virtual void CliqueTitulo(platform::ui::Grid& grid, int column);
    // A grid-pack view: the direction follows the view's current sort of that column.
    virtual void CliqueTituloCxGrid(platform::ui::Grid& view, int column, bool ordenadaAscendente);
    void MainTableAfterOpen(platform::db::DataSet&) { Ativa_Desativa_Botoes(); }
    void MainTableAfterPost(platform::db::DataSet&) { Ativa_Desativa_Botoes(); }
    void MainTableAfterDelete(platform::db::DataSet&) { Ativa_Desativa_Botoes(); }

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
};

// The statement of the remembered criteria rows (five blank columns, no row).
QString SqlCriterios();

}  // namespace velmo
