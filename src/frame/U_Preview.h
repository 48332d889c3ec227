#pragma once
// TF_Preview: the one preview screen of the reports: pages, zoom, print; modal and maximised.
#include "frame/NumEdit.h"
#include "platform/print/ReportViewer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace velmo {

class TF_Preview : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Preview(platform::ui::Form* owner = nullptr);
    // Shows the report until the user closes the screen; the report is neither changed nor freed.
    void Execute(platform::print::Relatorio& report);

    platform::print::VisualizadorRelatorio* ppViewer1;
    platform::ui::Label* L_Status;
    platform::ui::ToolBar* ToolBar1;
    platform::ui::SpeedButton* B_Sair;
    platform::ui::SpeedButton* B_Imprime;
    platform::ui::SpeedButton* SpeedButton3;
    platform::ui::SpeedButton* SpeedButton4;
    platform::ui::SpeedButton* SpeedButton5;
    platform::ui::SpeedButton* SpeedButton6;
    TNumEdit* NumEdit1;
    platform::ui::ComboBox* AdrockComboBox1;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem* Imprime1;
    platform::ui::MenuItem* Irparapgina1;
    platform::ui::MenuItem* Zoom1;
    platform::ui::MenuItem* Sair1;
    bool Executed = false;

    void FormShow(QObject*);
    void B_SairClick(QObject*);
    void B_ImprimeClick(QObject*);
    void NumEdit1Enter(QObject*);
    void NumEdit1Exit(QObject*);
    void NumEdit1KeyDown(QObject*, int& key, Qt::KeyboardModifiers shift);
    void AdrockComboBox1Change(QObject*);
    void ppViewer1PageChange(int pagina);
    void ppViewer1StatusChange(const QString& status);
};

extern platform::ui::GlobalForm<TF_Preview> F_Preview;

// Creates the preview into F_Preview, shows the report until the user closes it, and releases
// the preview.
void VisualizaRelatorio(platform::print::Relatorio& report);

}  // namespace velmo
