// "Ordem Compra Animais" of the purchase-note screen: the cattle purchase orders the note settles.
// Adding one saves the note first (so it has its key, without the demand for an order the link
// is about to meet) and writes the link at once; removing one deletes it at once.
#include <QBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/OrdensGadoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSet;
using namespace platform::ui;

// Holds the links between the note and its cattle orders as pending changes in a dataset and
// writes them straight after each action. Adding and removing both end in gravaOrdensGado, which
// applies the changes in a transaction and either confirms or drops them. A link needs the note's
// key, so adding saves the header first, with the order check switched off for that one save. The
// wiring here has to run before the list is opened.
void TF_Nota_Entrada_Detalhe_Novo::ligaOrdensGado() {
    velmo::LigaAtualizacao(*qryOrdCompAnimais, updOrdCompAnimais, updOrdCompAnimais_Insert_SQL, "", updOrdCompAnimais_Delete_SQL);
    qryOrdCompAnimais->SetSql(QString::fromUtf8(qryOrdCompAnimais_SQL));
    qryOrdCompAnimais->AfterInsert = [this](DataSet& d) { qryOrdCompAnimaisAfterInsert(d); };
    qryOrdCompAnimais->AfterOpen = [](DataSet& d) { qryOrdCompAnimaisAfterOpen(d); };
    view_OrdCompAnimais =
        new DBGrid(groupOrdemCompraAnimais, QStringLiteral("view_OrdCompAnimais"), new DataSource(this, QStringLiteral("ds_OrdCompAnimais"), qryOrdCompAnimais));
    view_OrdCompAnimais->AddColumns({{.Caption = QString::fromUtf8("Núumero"), .FieldName = QStringLiteral("ID_ORDEM_COMPRA_GADO"), .Width = 70},
                                     {.Caption = QStringLiteral("Pecuarista"), .FieldName = QStringLiteral("PECUARISTA"), .Width = 200},
                                     {.Caption = QStringLiteral("Propriedade"), .FieldName = QStringLiteral("PROPRIEDADE"), .Width = 160},
                                     {.Caption = QStringLiteral("Valor Total"), .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 90,
                                      .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    view_OrdCompAnimais->setMinimumHeight(70);
    // The cast is unchecked, so the group's layout has to be a QHBoxLayout. Position 0 puts the
    // grid ahead of what the layout already holds, and the stretch of 1 lets it take spare width.
    static_cast<QHBoxLayout*>(groupOrdemCompraAnimais->layout())->insertWidget(0, view_OrdCompAnimais, 1);
    menuDaLista("PopupMenuOrdCompAnimais", view_OrdCompAnimais,
                {{"AdicionaOrdCompAnimais", "Adiciona", &AdicionaOrdCompAnimais, &TF_Nota_Entrada_Detalhe_Novo::AdicionaOrdCompAnimaisClick,
                  QKeySequence(Qt::Key_Insert)},
                 {"ExcluiOrdCompAnimais", "Exclui", &ExcluiOrdCompAnimais, &TF_Nota_Entrada_Detalhe_Novo::ExcluiOrdCompAnimaisClick,
                  QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    btnAdicionaOc->OnClick = [this](QObject* s) { btnAdicionaOcClick(s); };
    btnExcluiOc->OnClick = [this](QObject* s) { btnExcluiOcClick(s); };
}

// Fills the link's own key and the note's key; the order's key is left to btnAdicionaOcClick,
// which sets it before posting.
void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ORD_COMP_GADO")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_entrada_ord_comp_gado")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
}

void TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimaisAfterOpen(DataSet& d) {
    if (auto* f = d.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
}

// Writes whatever is pending in the list, an insert or a delete alike. Afterwards nothing is
// pending, whether it worked or not.
void TF_Nota_Entrada_Detalhe_Novo::gravaOrdensGado() {
    auto& d = *qryOrdCompAnimais;
    try {
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&d] { d.ApplyUpdates(); });
    } catch (...) {
        // Drops the refused change, so it is not sent again with the next link; the error then
        // goes on to the caller.
        d.CancelUpdates();
        throw;
    }
    // Reached only after the transaction has succeeded. Confirming earlier would forget the
    // pending changes while the database could still roll them back.
    d.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(QObject*) {
    if (!btnAdicionaOc->isEnabled()) return;
    // 1. The note saved without the demand for an order, which this link is to meet.
    if (!MainTable->Editing()) MainTable->Edit();
    {
        // Lowered for this one save only: a note whose first order is being added has none yet and
        // would otherwise be refused.
        valida_ordem_compra_animais = false;
        // Raises the flag again even when Grava throws; left down, later saves would skip the
        // demand for an order. The inner block ends right after the save, so the search below
        // already runs with the check on.
        rtl::ScopeExit valida{[this] { valida_ordem_compra_animais = true; }};
        Grava();
    }
    if (!MainTable->Editing()) MainTable->Edit();
    FocaSePuder(view_OrdCompAnimais);
    // 4. Also when nothing is chosen or the link fails.
    rtl::ScopeExit recarrega{[this] { reabreLista(qryOrdCompAnimais); }};
    // The insert below needs an open list, and a note saved just now for the first time may not
    // have had one.
    if (!qryOrdCompAnimais->Active()) reabreLista(qryOrdCompAnimais);
    // 2.
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaOrdemCompraGadoNota_SQL,
                                                      {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}, 1, 4, 1);
    // A null or empty choice means that no order was picked. The note stays saved and no link is
    // made.
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // 3. The link is written now, not with the note's next save.
    auto& d = *qryOrdCompAnimais;
    // Insert fires qryOrdCompAnimaisAfterInsert, which fills both keys, so only the order is set
    // here.
    d.Insert();
    d.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(escolha);
    d.Post();
    gravaOrdensGado();
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(QObject*) {
    auto& d = *qryOrdCompAnimais;
    if (!btnExcluiOc->isEnabled() || !d.Active() || d.IsEmpty()) return;
    // Anything but an explicit yes, closing the question included, keeps the link.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // Takes the row out of the list only; gravaOrdensGado deletes it in the database and, if that
    // fails, cancels the change.
    d.Delete();
    gravaOrdensGado();
}

}  // namespace purchase
