// "Histórico do Bem" of the purchase-note screen: a free-text line per asset the note's items were
// charged to, added, changed and deleted through its dialog; only an apportioned asset is taken.
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {
// The cast is not checked at run time, so the name given to DialogoNotaEntrada and the class named
// in the cast have to be changed together.
TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo& dialogoHistorico() {
    return static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(
        DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"));
}
}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ligaVinculos() {
    ligaHistoricoEquipamento();
    ligaInvoices();
    ligaBoletins();
    ligaComissao();
}

// The handlers hold a bare pointer to this screen, so the query and the three buttons must not
// fire them once the screen is gone.
void TF_Nota_Entrada_Detalhe_Novo::ligaHistoricoEquipamento() {
    velmo::LigaAtualizacao(*Q_HistoricoEquip, Upd_HistoricoEquip, Upd_HistoricoEquip_Insert_SQL, Upd_HistoricoEquip_Modify_SQL,
                           Upd_HistoricoEquip_Delete_SQL);
    Q_HistoricoEquip->SetSql(QString::fromUtf8(Q_HistoricoEquip_SQL));
    Q_HistoricoEquip->AfterInsert = [this](DataSet& d) { Q_HistoricoEquipAfterInsert(d); };
    Q_HistoricoEquip->BeforePost = [this](DataSet& d) { Q_HistoricoEquipBeforePost(d); };
    // The list shows the short OBSERVACAO, which Q_HistoricoEquipBeforePost cuts from the full
    // text.
    view_HistoricoEquip->AddColumn({.Caption = QString::fromUtf8("Observação"), .FieldName = QStringLiteral("OBSERVACAO"), .Width = 360});
    b_AdicionaHistorico->OnClick = [this](QObject* s) { b_AdicionaHistoricoClick(s); };
    b_ModificaHist->OnClick = [this](QObject* s) { b_ModificaHistClick(s); };
    b_ExcluiHistorico->OnClick = [this](QObject* s) { b_ExcluiHistoricoClick(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick(QObject*) {
    if (!b_AdicionaHistorico->isEnabled()) return;
    // The line names the note: it is stored first.
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    // The key is read after Grava has stored the header and set before Open, so a list opened here
    // reads the lines of this note.
    Q_HistoricoEquip->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    if (!Q_HistoricoEquip->Active()) Q_HistoricoEquip->Open();
    dialogoHistorico().NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick(QObject*) {
    if (!b_ModificaHist->isEnabled() || !Q_HistoricoEquip->Active() || Q_HistoricoEquip->IsEmpty()) return;
    dialogoHistorico().AlteraRegistro(Q_HistoricoEquip);
    reabreLista(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick(QObject*) {
    if (!b_ExcluiHistorico->isEnabled() || !Q_HistoricoEquip->Active() || Q_HistoricoEquip->IsEmpty()) return;
    dialogoHistorico().ExcluiRegistro(Q_HistoricoEquip);
}

// Ties the new line to the note and gives it its own key from the sequence. The note's key comes
// from the header, which is why b_AdicionaHistoricoClick runs Grava before the dialog starts a
// line.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    d.FieldByName(QStringLiteral("ID_HISTORICO_NOTA_EQUIPAMENTO"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
}

// A line without an asset is refused before any query runs. Otherwise BemRateadoNaNota_SQL is
// asked about this note and asset, and a null answer means the asset has no apportionment here, so
// the line is refused too.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(DataSet& d) {
    const QVariant bem = d.FieldByName(QStringLiteral("ID_BEM")).Value();
    if (bem.isNull() ||
        Sql(BemRateadoNaNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"ID_BEM", bem}}).Value().isNull())
        Recusa(QString::fromUtf8("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"), MsgDlgType::mtInformation,
               dialogoHistorico().DBEdit4);
    // OBSERVACAO is rewritten at each post, so it follows later changes of the text. A text of 55
    // characters stays whole in OBSERVACOES and leaves its first 40 here; one of 40 or fewer is
    // copied entire.
    d.FieldByName(QStringLiteral("OBSERVACAO")).SetValue(d.FieldByName(QStringLiteral("OBSERVACOES")).AsString().left(40));
}

}  // namespace purchase
