#pragma once
// The cargo manifests of one company in the ticked situations: new, changed and deleted through
// the detail screen, cancelled, released back to generated and printed on the manifest
// stationery. Generated manifests are the ones that can change; every action also needs the
// user's right. Opened by name (kManifestoCarga); the freight list starts a new manifest of its
// current bill through NovoManifestoFretes, without the list being shown.
#include "frame/C_EntryGrid2.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace platform::print {
class DotMatrixPrinter;
}

namespace freight {

class TF_ManifestoCarga : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCarga(Form* owner = nullptr);

    platform::db::Query* Q_ManifestoCarga;
    platform::db::UpdateSql upd_ManifestoCarga;
    platform::ui::DataSource* DS_ManifestoCarga;
    platform::db::Query* Q_Empresa;
    platform::ui::DataSource* DS_Empresa;
    platform::print::DotMatrixPrinter* RDprint;

    platform::ui::Panel* Panel_Filtro;
    platform::ui::DBLookupComboBox* DBLookupComboBox1;  // "Empresa"
    platform::ui::CheckBox *CheckBox_Geradas, *CheckBox_Impressos, *CheckBox_Cancelados;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton *B_Cancela, *B_Libera;

    // True while the screen serves the freight list.
    bool frete = false;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // The list again with the combo's company and the ticked situations.
    void Atualizar();
    QVariant Empresa() const;
    // The intent of the freight list: a new manifest of its company and current bill.
    void NovoDoFrete(const NovoManifestoFretes& pedido);

    // "&Novo", "&Altera", "&Exclui" and the grid's double click: the detail on the list's row.
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override { B_NovoClick(sender); }
    void B_ExcluiClick(QObject* sender) override { B_NovoClick(sender); }
    // The current manifest's bill on the manifest stationery; the manifest is then printed ("I").
    void B_PrintClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender);
    void B_LiberaClick(QObject* sender);

    void Q_ManifestoCargaAfterInsert(platform::db::DataSet& ds);
    void Q_ManifestoCargaAfterScroll(platform::db::DataSet& ds);
    void Q_ManifestoCargaBeforePost(platform::db::DataSet& ds);
    platform::ui::GridCellStyle DBGrid1DrawColumnCell(const platform::ui::GridCell& cell);

private:
    long long idAtual() const;
    long long numeroCtrcFrete_ = 0;
};

extern platform::ui::GlobalForm<TF_ManifestoCarga> F_ManifestoCarga;

// Registers the list under its name.
void RegistraManifestoCarga();

}  // namespace freight
