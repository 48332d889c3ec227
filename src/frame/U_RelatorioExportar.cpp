/*
 * Asks for a format and a path, then exports either a data set to Excel or a report to PDF. The
 * caller sets Q_Registro or ppRelatorio before the user saves; the form only borrows them. The
 * exporting is done by F_Print_Form5, which lives from FormCreate to FormDestroy.
 */
#include "frame/U_RelatorioExportar.h"

#include <QGridLayout>

#include "frame/C_Print_Form.h"
#include "platform/rtl/Errors.h"

namespace velmo {

using namespace platform::ui;

platform::ui::GlobalForm<TF_RelatorioExportar> F_RelatorioExportar;

TF_RelatorioExportar::TF_RelatorioExportar(Form* owner) : TF_Consult_Form5(owner) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Exportar")});
    // The inherited search button becomes the save button, so its click handler, B_LocalizaClick,
    // is where the export runs.
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    AddTranslation(QStringLiteral("B_Localiza"), QStringLiteral("Caption"), {QStringLiteral("&Salvar")});
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);
    resize(460, 150);

    auto* grade = new QGridLayout(Panel_Client);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Formato"));
    cxComboFormaExportar = new ComboBox(Panel_Client, QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->SetItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    Label2 = new Label(Panel_Client, QStringLiteral("Label2"), QStringLiteral("Caminho"));
    caminho = new Edit(Panel_Client, QStringLiteral("caminho"));
    b_arquivo = new SpeedButton(Panel_Client, QStringLiteral("b_arquivo"), QStringLiteral("..."));
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(cxComboFormaExportar, 1, 0);
    grade->addWidget(Label2, 0, 1);
    grade->addWidget(caminho, 1, 1);
    grade->addWidget(b_arquivo, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(2, 1);
    SaveDialog1.defaultExt = QStringLiteral("xlsx");
    b_arquivo->OnClick = [this](QObject* s) { b_arquivoClick(s); };
}

void TF_RelatorioExportar::FormCreate(QObject* sender) {
    TF_Consult_Form5::FormCreate(sender);
    // The export operations belong to the print base.
    F_Print_Form5 = Form::Create<TF_Print_Form5>(nullptr);
}

void TF_RelatorioExportar::FormDestroy(QObject* sender) {
    TF_Consult_Form5::FormDestroy(sender);
    if (F_Print_Form5.Assigned()) F_Print_Form5->Free();
}

void TF_RelatorioExportar::FormShow(QObject* sender) {
    TF_Consult_Form5::FormShow(sender);
    // Looks the item up by its text, so the list order may change. Every showing goes back to
    // Excel.
    cxComboFormaExportar->SetItemIndex(cxComboFormaExportar->Items().indexOf(QStringLiteral("Excel")));
}

void TF_RelatorioExportar::b_arquivoClick(QObject*) {
    // Cancelling the dialog leaves the path already typed as it was.
    if (DialogService::Instance().SaveDialog(SaveDialog1)) caminho->setText(SaveDialog1.fileName);
}

void TF_RelatorioExportar::B_LocalizaClick(QObject* sender) {
    TF_Consult_Form5::B_LocalizaClick(sender);
    if (caminho->Text().isEmpty()) {
        MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                   MsgDlgType::mtInformation, mbOK);
        // The form stays open with the focus on the path, ready for another attempt.
        SetActiveControl(caminho);
        return;
    }
    // These texts must match the items set in the constructor; with any other text nothing is
    // exported.
    const QString forma = cxComboFormaExportar->Text();
    if (forma == QLatin1String("PDF")) {
        // Each source is checked only for its own format, so a caller that offers just one of them
        // need not set the other.
        if (!ppRelatorio) throw rtl::Exception(QStringLiteral("Não há relatório para exportar."));
        F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->Text() + QStringLiteral(".pdf"));
    } else if (forma == QLatin1String("Excel")) {
        if (!Q_Registro) throw rtl::Exception(QStringLiteral("Não há dados para exportar."));
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->Text());
    }
}

}  // namespace velmo
