#pragma once
// One cargo manifest of the list: its number, date, observation and bill, and its items, the
// outgoing notes of the bill's note list (fetched by the notes button or F8; a note already on
// the manifest is not added again). Saving posts, applies and commits the list's row.
#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace freight {

class TF_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_ManifestoCargaDetalhe(Form* owner, TF_ManifestoCarga* lista);

    platform::ui::DataSource* DS_Manifesto;
    platform::db::Query* Q_ManifestoCargaItem;
    platform::db::UpdateSql upd_ManifestoCargaItem;
    platform::ui::DataSource* DS_ManifestoCargaItem;
    platform::ui::DBEdit *DBEdit_NumeroManifesto, *DBEdit_FreteCTRC;
    platform::ui::DBDateEdit* DBDateEdit_DataEmissao;
    platform::ui::DBMemo* DBMemo_Observacao;
    platform::ui::SpeedButton *B_PesquisaFrete, *B_Notas, *B_ExcluiItem;
    platform::ui::DBGrid* DBGrid_Itens;

    // The note list of the bill linked last.
    QString notas;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    // "Frete CTRC" left: the bill of that number (of the manifest's company) is linked.
    void FreteCTRCExit();
    void B_PesquisaFreteClick(QObject* sender);
    // Saves the manifest and adds one item per note of the bill's list not yet on it.
    void B_NotasClick(QObject* sender);
    void B_ExcluiItemClick(QObject* sender);
    void AbreItens();

private:
    platform::db::Field& campo(const char* nome);
    QVariant empresa();
    TF_ManifestoCarga* lista_;
};

}  // namespace freight
