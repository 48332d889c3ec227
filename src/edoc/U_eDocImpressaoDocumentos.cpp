#include "edoc/U_eDocImpressaoDocumentos.h"

#include <QVBoxLayout>

#include "edoc/U_eDocImpressaoDocumentos_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;

platform::ui::GlobalForm<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;

VELMO_SQL_CATALOG(eDocImpressaoDocumentos, ppQ_Reports_SQL);

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(Form* owner, ImprimeCartaFrete cartaFrete)
    : TF_Print_Form5(owner), cartaFrete_(std::move(cartaFrete)) {
    setObjectName(QStringLiteral("F_eDocImpressaoDocumentos"));
    setWindowTitle(QStringLiteral("Impressão de Documentos"));
    F_eDocImpressaoDocumentos = this;
    resize(360, 150);
    auto* corpo = new QWidget(this);
    auto* l = new QVBoxLayout(corpo);
    chkCartaFrete = new CheckBox(corpo, QStringLiteral("chkCartaFrete"), QStringLiteral("Carta Frete"));
    l->addWidget(chkCartaFrete);
    l->addStretch(1);
    corpo->setGeometry(8, 40, 340, 100);
    ppQ_Reports = new Query(this);
    ppQ_Reports->setObjectName(QStringLiteral("ppQ_Reports"));
    ppQ_Reports->SetSql(QString::fromUtf8(ppQ_Reports_SQL));
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
}

void TF_eDocImpressaoDocumentos::FormShow(QObject* sender) {
    TF_Print_Form5::FormShow(sender);
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    chkCartaFrete->setEnabled(false);
    chkCartaFrete->SetChecked(false);
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        if (ppQ_Reports->FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CA")) continue;
        chkCartaFrete->setEnabled(true);
        chkCartaFrete->SetChecked(true);
    }
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject* sender) {
    // 1.
    if (!chkCartaFrete->Checked()) {
        MessageDlg(QStringLiteral("É Necessário Informar um Tipo de Documento!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // 2. Any entry blocks the run, whichever boxes are ticked.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        if (ppQ_Reports->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A") &&
            ppQ_Reports->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            MessageDlg(QStringLiteral("O CT-e ") + ppQ_Reports->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                           QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                       MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
    }
    // 4.
    if (chkCartaFrete->Checked() && cartaFrete_) cartaFrete_(sender == B_Visualiza);
    // 6.
    MessageBox(QStringLiteral("Processo Concluído!"), QStringLiteral(".:: Aviso ::."), MB_OK | MB_ICONINFORMATION);
}

}  // namespace edoc
