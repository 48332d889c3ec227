// "Rateio de Frete" of the purchase-note screen: the notes whose freight this note carries,
// added through the line dialog (which edits the list's current row) and deleted after the
// question; a carried note entered on another day is linked only when the clerk confirms.
#include "frame/MontagemTela.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/FreteNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Frete_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

// Wires the freight list before its first use: its update statements, its query text, its row
// handlers and the two buttons. Opening the list is left to the other methods, which first need
// the note's key as a parameter.
void TF_Nota_Entrada_Detalhe_Novo::ligaRateioFrete() {
    velmo::LigaAtualizacao(*Q_Frete_Nota, Upd_Frete_Nota, Upd_Frete_Nota_Insert_SQL, Upd_Frete_Nota_Modify_SQL, Upd_Frete_Nota_Delete_SQL);
    Q_Frete_Nota->SetSql(QString::fromUtf8(Q_Frete_Nota_SQL));
    Q_Frete_Nota->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    Q_Frete_Nota->AfterInsert = [this](DataSet& d) { Q_Frete_NotaAfterInsert(d); };
    Q_Frete_Nota->BeforePost = [this](DataSet& d) { Q_Frete_NotaBeforePost(d); };
    B_Adiciona_Nota->OnClick = [this](QObject* s) { B_Adiciona_NotaClick(s); };
    B_Exclui_Nota->OnClick = [this](QObject* s) { B_Exclui_NotaClick(s); };
}

// The dialog is built at the first call and kept in dialogoFrete_, so adding and deleting work
// through the same instance.
TF_Nota_Entrada_Frete_Novo* TF_Nota_Entrada_Detalhe_Novo::dialogoFrete() {
    if (!dialogoFrete_) dialogoFrete_ = new TF_Nota_Entrada_Frete_Novo(this, this);
    return dialogoFrete_;
}

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(QObject*) {
    if (!B_Adiciona_Nota->isEnabled()) return;
    // The carried rows name the freight note: it is stored first.
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    // Editing is entered again when Grava() took the table out of it, so the clerk can go on
    // changing the note after the dialog.
    if (!MainTable->Editing()) MainTable->Edit();
    // The key is read after Grava(), so the list is bound to the note as it was stored.
    Q_Frete_Nota->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    dialogoFrete()->NovoRegistro(Q_Frete_Nota);
    reabreLista(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(QObject*) {
    if (!B_Exclui_Nota->isEnabled()) return;
    // A closed or empty list has no current row for the dialog to delete.
    if (!Q_Frete_Nota->Active() || Q_Frete_Nota->IsEmpty()) return;
    dialogoFrete()->ExcluiRegistro(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA")).SetValue(Sql(ProximoFreteNota_SQL, {}).Value());
    // Two notes meet in this row: SEQUENCIAL_NOTA_FRETE is the note on the screen, while
    // SEQUENCIAL_NOTA_ENTRADA is the carried one and stays unset here. In the main table the
    // second name means the screen's own note.
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(DataSet& d) {
    const QVariant carregada = d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    if (carregada.isNull())
        Recusa(QStringLiteral("Nota de Entrada não localizada para este Fornecedor!"), MsgDlgType::mtInformation);
    Sql nota(DataEntradaNotaRateio_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", carregada}});
    auto& q = nota.Open();
    if (q.IsEmpty()) Recusa(QStringLiteral("Nota de Entrada não localizada para este Fornecedor!"), MsgDlgType::mtInformation);
    // Only the days are compared: 08:00 and 17:30 of the same day raise no question.
    const QDate entrada = q.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date();
    const QDate doFrete = Campo("DATA_ENTRADA").AsDateTime().date();
    if (entrada == doFrete) return;
    const QString pergunta = QStringLiteral("A nota entrada ") + q.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() +
                             QStringLiteral(" a qual irá fazer o rateio possui data entrada ") + entrada.toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" diferente da nota do frete ") + doFrete.toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(", deseja prosseguir ?");
    // Only mrYes lets the handler end normally; any other result goes to rtl::Abort().
    if (MessageDlg(pergunta, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) rtl::Abort();
}

}  // namespace purchase
