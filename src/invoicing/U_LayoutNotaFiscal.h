#pragma once
// The invoice layouts (VELMO_FIS.LAYOUT_NOTA_FISCAL) the e-document panels print notes with: the
// list, its detail, and on the detail the designer of a layout's template, stored as the band
// report's text in LAYOUT of the row found by its description. The designer offers a layout the
// pipelines "RBpp_NotaFiscal" (one note), "RBpp_ItemNota" (its items) and
// "RBpp_Imprime_Comprovante_Retencao" (a VAT-withholding voucher); it runs in one transaction
// of the shared connection, committed when the template is saved and when the designer closes.
// The list also gives the current printer a paper form (SetCustomForm), for the panels that
// create it only for that.
#include <memory>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "frame/C_EntryGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/print/ReportDesigner.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace platform::print {
class Relatorio;
}

namespace invoicing {

class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public velmo::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscal(Form* owner = nullptr);

    platform::ui::DBGrid* DBGrid1;
    TF_LayoutNotaFiscalDetalhe* Detalhe;

    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;

    // A paper form of that name, ax by ay centimetres, on the current printer, replacing one of the
    // same name, and chosen; nothing without a printer.
    void SetCustomForm(const QString& FormName, double ax, double ay);
    // Chooses a form by name on the current printer.
    void SetFormToPrinter(const QString& FormName);
};

class TF_LayoutNotaFiscalDetalhe : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_LayoutNotaFiscalDetalhe(Form* owner, TF_LayoutNotaFiscal* lista);
    ~TF_LayoutNotaFiscalDetalhe() override;

    platform::ui::DBEdit *DBEdit_Codigo, *DBEdit_Descricao;
    platform::ui::GroupBox* GroupBox_Layout;
    platform::ui::Button* B_AbrirArquivo;
    platform::db::Query *Q_NotaFiscal, *Q_ItemNota, *Q_Imprime_Comprovante_Retencao, *Q_Template;
    platform::db::UpdateSql Upd_Template;

    std::unique_ptr<platform::print::Relatorio> CurrentReport;
    platform::print::DesignerRelatorio* RB_Designer = nullptr;
    // The pipelines offered to the layout being designed.
    std::vector<platform::print::PipelineRelatorio> Pipelines;

    void B_AbrirArquivoClick(QObject* sender);
    void NewReport();
    void LoadReport();
    void DesignReport();
    void AtualizaQuerysReport();
    void DestroiFonteDados();
    void DesignerClose(QObject* sender, platform::ui::CloseAction& action);

private:
    // The designer's text into LAYOUT of the template row.
    void salvaTemplate();
    QString descricao();
    TF_LayoutNotaFiscal* lista_;
};

extern platform::ui::GlobalForm<TF_LayoutNotaFiscal> F_LayoutNotaFiscal;
extern platform::ui::GlobalForm<TF_LayoutNotaFiscalDetalhe> F_LayoutNotaFiscalDetalhe;

}  // namespace invoicing
