// The commission settlement a representative's purchase note pays: chosen among the closed
// settlements of the representative who is the note's supplier, checked when its field is left,
// and dropped when the clerk types another supplier.
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

namespace purchase {

using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

// PnlContaCorrente must have no layout yet, while DBEdit1 and DBEdtCNPJPessoa must already exist,
// as their change events are taken over here. Both supplier edits share one handler, so typing in
// either drops the links in the same way.
void TF_Nota_Entrada_Detalhe_Novo::ligaComissao() {
    auto* h = new QHBoxLayout(PnlContaCorrente);
    h->setContentsMargins(4, 2, 4, 2);
    h->addWidget(new Label(PnlContaCorrente, QStringLiteral("Label_ContaCorrente"), QString::fromUtf8("Fechamento Comissão")));
    DBContaCorrente = new DBEdit(PnlContaCorrente, QStringLiteral("DBContaCorrente"), DS_Nota_Entrada, QStringLiteral("ID_CONTA_CORRENTE_AGENTE"));
    DBContaCorrente->setFixedWidth(80);
    h->addWidget(DBContaCorrente);
    SbtContaCorrente = new SpeedButton(PnlContaCorrente, QStringLiteral("SbtContaCorrente"), QStringLiteral("..."));
    SbtContaCorrente->setFixedWidth(24);
    h->addWidget(SbtContaCorrente);
    h->addStretch();
    SbtContaCorrente->OnClick = [this](QObject* s) { SbtContaCorrenteClick(s); };
    DBContaCorrente->OnExit = [this](QObject* s) { DBContaCorrenteExit(s); };
    DBEdit1->OnChange = [this](QObject* s) { DBEdit1Change(s); };
    DBEdtCNPJPessoa->OnChange = [this](QObject* s) { DBEdit1Change(s); };
}

// The supplier comes first because the search is limited to that supplier's settlements. When it
// is missing, focus goes to DBEdit1, provided that edit is enabled.
void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(QObject*) {
    if (Campo("CODIGO_FORNECEDOR").IsNull()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), MsgDlgType::mtWarning, mbOK);
        if (DBEdit1->isEnabled()) FocaSePuder(DBEdit1);
        return;
    }
    // With valida_comissao off the note takes no settlement, and the button ends here without a
    // message.
    if (!valida_comissao) return;
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaComissaoFechada_SQL,
                                                      {{"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()},
                                                       {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}},
                                                      4, 2, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("ID_CONTA_CORRENTE_AGENTE").SetValue(escolha);
    // The chosen settlement passes the same check as a typed one, so there is one place where it
    // is accepted or refused.
    DBContaCorrenteExit(DBContaCorrente);
}

// Commits the typed text, then asks the database for that settlement. An empty edit is accepted,
// so whether a settlement is compulsory is not decided here. An accepted settlement returns
// without touching the header again.
void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(QObject*) {
    DBContaCorrente->CommitPendingEdit();
    if (DBContaCorrente->text().trimmed().isEmpty() || !valida_comissao) return;
    Sql consulta(ComissaoFechada_SQL, {{"ID_CONTA_CORRENTE_AGENTE", Campo("ID_CONTA_CORRENTE_AGENTE").Value()},
                                       {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                       {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()}});
    auto& c = consulta.Open();
    // Stays null while the settlement is good. The two refusals differ: no row was found, or the
    // row belongs to a supplier other than the note's, both codes being compared as text.
    const char* recusa = nullptr;
    if (c.IsEmpty())
        recusa = "Comissão de Fechamento inválida ou não foi fechada a comissão!";
    else if (c.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString() != Campo("CODIGO_FORNECEDOR").AsString())
        recusa = "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!";
    if (!recusa) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // Cleared before the message, so the refused number is already out of the note when Recusa
    // takes over and points the clerk back to the edit.
    Campo("ID_CONTA_CORRENTE_AGENTE").Clear();
    Recusa(QString::fromUtf8(recusa), MsgDlgType::mtWarning, DBContaCorrente);
}

// Focus tells typing from code: a change made while the edit lacks focus is ignored. A null sender
// also ends here, since the cast then gives null.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(QObject* sender) {
    auto* edicao = qobject_cast<QWidget*>(sender);
    // Only the clerk's typing: a partner the code writes keeps the links.
    if (!edicao || !edicao->hasFocus() || !MainTable || !MainTable->Editing()) return;
    // The null tests spare needless writes. With settlement 15 on the note, the first key typed
    // clears it, and the following keys find nothing left to clear. The second field serves both
    // purchase commission and purchase freight, so either flag is enough.
    if (valida_comissao && !Campo("ID_CONTA_CORRENTE_AGENTE").IsNull()) Campo("ID_CONTA_CORRENTE_AGENTE").Clear();
    if ((valida_comissao_compra || valida_fechamento_frete_compra) && !Campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull())
        Campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
}

}  // namespace purchase
