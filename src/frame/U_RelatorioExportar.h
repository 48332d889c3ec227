#pragma once
// TF_RelatorioExportar: asks for the file and the format (spreadsheet or PDF) of an export and
// runs it through the print base's export operations.
#include "frame/C_Single_Form.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"

namespace platform::print {
class Relatorio;
}

namespace velmo {

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(platform::ui::Form* owner = nullptr);

    platform::ui::Label* Label1;
    platform::ui::ComboBox* cxComboFormaExportar;
    platform::ui::Label* Label2;
    platform::ui::Edit* caminho;
    platform::ui::SpeedButton* b_arquivo;
    platform::ui::FileRequest SaveDialog1;

    platform::db::DataSet* Q_Registro = nullptr;
    platform::print::Relatorio* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormCreate(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void b_arquivoClick(QObject* sender);
    void B_LocalizaClick(QObject* sender) override;
};

extern platform::ui::GlobalForm<TF_RelatorioExportar> F_RelatorioExportar;

}  // namespace velmo
