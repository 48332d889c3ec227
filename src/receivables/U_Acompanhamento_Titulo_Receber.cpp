/*
 * Builds a small dialog with a memo and a date field, both bound to columns of the data source the
 * caller passes in, so edits go to that dataset's current row. The tick box is bound to no column:
 * showing the form derives it from whether the row already has a date. Showing and clicking then
 * share one step that opens or closes the date field.
 */
#include "receivables/U_Acompanhamento_Titulo_Receber.h"

#include <QGridLayout>

namespace receivables {

using namespace platform::ui;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(Form* owner, DataSource* Ds_Comentario)
    : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    const QString titulo = QString::fromUtf8("Acompanhamento de Cobrança");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    ListSource = Ds_Comentario;

    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QString::fromUtf8("Comentários")), 0, 0, 1, 2);
    DBRichEdit_Comentario = new DBMemo(Panel_Client, QStringLiteral("DBRichEdit_Comentario"), Ds_Comentario, QStringLiteral("COMENTARIO"));
    g->addWidget(DBRichEdit_Comentario, 1, 0, 1, 2);
    CB_ProximoAcompanhamento = new CheckBox(Panel_Client, QStringLiteral("CB_ProximoAcompanhamento"),
                                            QString::fromUtf8("Próximo Acompanhamento em"));
    g->addWidget(CB_ProximoAcompanhamento, 2, 0);
    DBDateEdit_ProximaOcorrencia =
        new DBDateEdit(Panel_Client, QStringLiteral("DBDateEdit_ProximaOcorrencia"), Ds_Comentario, QStringLiteral("DATA_PROX_OCORRENCIA"));
    // Measured in the control's own font plus 24 pixels, so a full date fits at whatever font size
    // is in use.
    DBDateEdit_ProximaOcorrencia->setFixedWidth(DBDateEdit_ProximaOcorrencia->fontMetrics().horizontalAdvance(QStringLiteral("99/99/99999")) + 24);
    g->addWidget(DBDateEdit_ProximaOcorrencia, 2, 1, Qt::AlignLeft);
    g->setRowStretch(1, 1);
    CB_ProximoAcompanhamento->OnClick = [this](QObject* s) { CB_ProximoAcompanhamentoClick(s); };
    FirstTabField = DBRichEdit_Comentario;
    resize(560, 320);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // MainTable may be null or closed; both count as no date, and the order of the tests keeps
    // FieldByName from running then.
    const bool temData = MainTable && MainTable->Active() && !MainTable->FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).IsNull();
    CB_ProximoAcompanhamento->SetChecked(temData);
    // Called outright because the tick may not have changed, and the date field must still match
    // it.
    habilitaData();
}

// Unticking keeps a date already typed: it is saved with the comment.
void TF_Acompanhamento_Titulo_Receber::CB_ProximoAcompanhamentoClick(QObject*) { habilitaData(); }

void TF_Acompanhamento_Titulo_Receber::habilitaData() {
    const bool on = CB_ProximoAcompanhamento->Checked();
    DBDateEdit_ProximaOcorrencia->setEnabled(on);
    SetColor(DBDateEdit_ProximaOcorrencia, on ? clWindow() : clBtnFace());
}

}  // namespace receivables
