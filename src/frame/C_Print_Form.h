#pragma once
// The print dialogs: a small screen where the user sets a report's parameters and then previews
// or prints it. The descendant binds its own click handlers to B_Visualiza and B_Imprime in its
// constructor; at creation the base puts them behind a guard so that a report is not started a
// second time while it runs. Generation 5 also exports a dataset to a spreadsheet and a report
// to a PDF file.
#include <memory>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

class QPrinter;

namespace platform::db {
class DataSet;
}
namespace platform::print {
class Relatorio;
}

namespace velmo {

class TF_Print_Form : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Print_Form(platform::ui::Form* owner = nullptr) : TF_Print_Form(owner, 1) {}

    platform::ui::PopupMenu* PopupMenu1 = nullptr;  // generation 1 only
    platform::ui::MenuItem* Visualiza1 = nullptr;
    platform::ui::MenuItem* Imprime1 = nullptr;
    platform::ui::MenuItem* Sair1 = nullptr;
    platform::ui::ToolBar* ToolBar1;
    platform::ui::SpeedButton* B_Visualiza;
    platform::ui::SpeedButton* B_Imprime;
    platform::ui::SpeedButton* B_Sair;
    platform::ui::DialogoImpressao PrintDialog1;

    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    virtual void B_SairClick(QObject* sender);
    virtual void B_ConfiguraClick(QObject* sender);
    virtual void B_VisualizaClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);

protected:
    TF_Print_Form(platform::ui::Form* owner, int generation);
    void resizeEvent(QResizeEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    int generation_;

private:
    void acaoProtegida(QObject* sender, const platform::ui::Notify& handler);
    bool BotaoClicado = false;
    platform::ui::Notify EventoVisualizaFilho;
    platform::ui::Notify EventoImprimeFilho;
};

class TF_Print_Form5 : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Print_Form5(platform::ui::Form* owner = nullptr);

    platform::ui::SpeedButton* B_Exportar;
    platform::ui::SpeedButton* B_Envia;

    // For descendants.
    platform::db::DataSet* MainTable = nullptr;
    platform::print::Relatorio* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    void FormShow(QObject* sender) override;
    void ToolButton6Click(QObject* sender);

    // The preview screen on the report, released afterwards (also after an error).
    void Preview(QObject* Sender, platform::print::Relatorio& Report);
    // Spreadsheet, cell by cell: widths follow the texts, each value typed by how its text reads
    // (number, date, text); the header row comes with the first record, so an empty dataset
    // gives an empty sheet. NumeroTotalColunas 0 means every field.
    void exportar_excel(platform::db::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Spreadsheet by field type, sheet "Relatório", header row always; offers to open it.
    void exportar_excel2(platform::db::DataSet& Q_Registro, const QString& caminho);
    // The report printed to a PDF file.
    void exportar_pdf(platform::print::Relatorio& ppRelatorio, const QString& caminho);
    // The export dialog on the dataset and the report.
    void exportar_relatorio(platform::db::DataSet* Q_Registro, platform::print::Relatorio* ppRelatorio,
                            int NumeroTotalColunas);

private:
    // Opens a spreadsheet in the desktop's program for it; warns when none starts.
    void abrePlanilha(const QString& arquivo);
};

extern platform::ui::GlobalForm<TF_Print_Form5> F_Print_Form5;

}  // namespace velmo
