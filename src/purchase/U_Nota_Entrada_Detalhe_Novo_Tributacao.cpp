// The note's main tax lines on "Imp&ostos": the manual ICMS/IPI lines added through their dialog
// and removed, their defaults and what they take from the CFOP shown, the buttons the current
// line allows, and the CFOP a clicked line brings into the combo.
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/TributacaoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "frame/U_VELMO.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

// Has to run once the list query, its data source, the grid and both buttons exist, since it
// dereferences each of them. Every handler captures this, so the form must live as long as the
// controls can raise events.
void TF_Nota_Entrada_Detalhe_Novo::ligaEventosTributacao() {
    Q_Grid_Tributacao->AfterInsert = [this](DataSet& d) { Q_Grid_TributacaoAfterInsert(d); };
    Q_Grid_Tributacao->BeforePost = [this](DataSet& d) { Q_Grid_TributacaoBeforePost(d); };
    b_adiciona_tributacao->OnClick = [this](QObject* s) { b_adiciona_tributacaoClick(s); };
    b_exclui_tributacao->OnClick = [this](QObject* s) { b_exclui_tributacaoClick(s); };
    view_Tributacao->OnFocusedRecordChanged = [this](QObject* s) { view_TributacaoCellClick(s); };
    DS_Grid_Tributacao->OnDataChange = [this](QObject* s) { ds_grid_tributacaoDataChange(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange(QObject*) {
    // A read-only note keeps its lines as they are, whatever line is current.
    if (!MainTable || !MainTable->Active() || !SituacaoEditavel(Campo("SITUACAO").AsString())) return;
    auto& q = *Q_Grid_Tributacao;
    const bool linha = q.Active() && !q.IsEmpty();
    // With the items tab shown, only a current line whose ORIGEM is not "A" can be removed; lines
    // inserted by hand get "M" in Q_Grid_TributacaoAfterInsert and so qualify. The add button
    // keeps the state it had.
    if (TabSheetItens->TabVisible()) {
        b_exclui_tributacao->setEnabled(linha && q.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A"));
    } else if (linha) {
        b_exclui_tributacao->setEnabled(true);
    } else {
        b_adiciona_tributacao->setEnabled(true);
        // On an empty list the remove button stays on too: b_exclui_tributacaoClick then answers
        // with its own warning.
        b_exclui_tributacao->setEnabled(true);
    }
    // The menu entries copy the buttons, so they are set last, after the branch above has decided.
    MenuItem1->setEnabled(b_adiciona_tributacao->isEnabled());
    MenuItem3->setEnabled(b_exclui_tributacao->isEnabled());
}

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(QObject*) {
    if (!b_adiciona_tributacao->isEnabled()) return;
    if (Edit1->currentText().trimmed().isEmpty()) {
        MessageDlg(QString::fromUtf8("Informe a Natureza de Operação!"), MsgDlgType::mtError, mbOK);
        SetActiveControl(Edit1);
        return;
    }
    auto& dialogo = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Tributacao_Novo"));
    // The header is put in edit before Grava and again after it, because a save can leave it
    // browsing and the dialog is meant to work over a note still in edit. The save comes before
    // NovoRegistro, as the new line takes the note's key from the header.
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    dialogo.rtipoimposto->setEnabled(true);
    dialogo.PnlTributacao->setVisible(true);
    dialogo.NovoRegistro(Q_Grid_Tributacao);
    PageControl1Change(this);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fis.sq_tributacao_entrada")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    // Amounts start at zero rather than null, so a line posted without typing them still holds
    // numbers.
    for (const char* c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        d.FieldByName(QString::fromLatin1(c)).SetValue(0);
    d.FieldByName(QStringLiteral("ORIGEM")).SetValue(QStringLiteral("M"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(DataSet& d) {
    bool numero = false;
    const qlonglong cfop = Edit1->currentText().trimmed().toLongLong(&numero);
    // The combo can hold any text. "1102" parses and is stored as 1102; an empty or non-numeric
    // text fails the parse and leaves the line's CFOP as it was.
    if (numero) d.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(cfop);
    d.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).SetValue(Label32->text());
    static const char* const tipos[] = {"Tributado", "Isentas", "Outras", "Diferença"};
    const int tipo = int(d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger());
    // The types count from 1 and the array from 0: type 1 takes tipos[0], "Tributado", and type 4
    // takes tipos[3], "Diferença". Any other type leaves TRIBUTACAO unchanged, and the range test
    // keeps the index inside the array.
    if (tipo >= 1 && tipo <= 4) d.FieldByName(QStringLiteral("TRIBUTACAO")).SetValue(QString::fromUtf8(tipos[tipo - 1]));
    auto& observacoes = d.FieldByName(QStringLiteral("OBSERVACOES"));
    // The standard remark is proposed only for a new line with a blank remark. Text typed by the
    // clerk is kept, and a remark cleared later on a stored line does not come back.
    if (d.State() == platform::db::DataSetState::Insert && observacoes.AsString().trimmed().isEmpty())
        observacoes.SetValue(Observacao_Imposto(Edit1->currentText().trimmed(), d.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value(),
                                                d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).Value(), Campo("CODIGO_EMPRESA").Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(QObject*) {
    if (!b_exclui_tributacao->isEnabled()) return;
    if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) {
        MessageBox(QString::fromUtf8("Não existe Tributação gerada para ser removida!"), QString::fromUtf8(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        rtl::Abort();
    }
    auto& dialogo = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Tributacao_Novo"));
    dialogo.ExcluiRegistro(Q_Grid_Tributacao);
    // The list is read again after the dialog's removal, before PageControl1Change refreshes the
    // page from it.
    reabreLista(Q_Grid_Tributacao);
    PageControl1Change(this);
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(QObject*) {
    auto& q = *Q_Grid_Tributacao;
    if (!q.Active() || q.IsEmpty()) return;
    const auto& linha = q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    if (linha.IsNull()) return;
    bool numero = false;
    const qlonglong mostrado = Edit1->currentText().trimmed().toLongLong(&numero);
    const qlonglong cfop = linha.AsInteger();
    // Skips the lookup when the combo already shows this CFOP, so moving between lines of the same
    // CFOP runs no query. A combo without a number counts as 0: with an empty combo, a line with
    // 1102 is loaded, while a line with 0 changes nothing.
    if (cfop == 0 || cfop == (numero ? mostrado : 0)) return;
    Edit1->setEditText(QString::number(cfop));
    Label32->setText(Sql(NomeNaturezaOperacao_SQL, {{"CFOP", cfop}}).Value().toString());
}

}  // namespace purchase
