// The purchase-commission or purchase-freight closing a note settles, by its category: chosen
// among the free closings of the note's supplier, checked when its field is left.
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/CabecalhoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::Sql;
using namespace platform::ui;

// Adds to the layout the panel already has, after whatever it holds. The cast is unchecked: that
// layout must exist and be a QHBoxLayout by the time this runs, so whoever builds the panel
// differently has to change this line too.
void TF_Nota_Entrada_Detalhe_Novo::ligaComissaoCompra() {
    auto* h = static_cast<QHBoxLayout*>(Pnl_FechamentoComissaEntidade->layout());
    DBE_ComissaoEntidade =
        new DBEdit(Pnl_FechamentoComissaEntidade, QStringLiteral("DBE_ComissaoEntidade"), DS_Nota_Entrada, QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"));
    DBE_ComissaoEntidade->setFixedWidth(80);
    h->addWidget(DBE_ComissaoEntidade);
    b_comissaoentidade = new SpeedButton(Pnl_FechamentoComissaEntidade, QStringLiteral("b_comissaoentidade"), QStringLiteral("..."));
    b_comissaoentidade->setFixedWidth(24);
    h->addWidget(b_comissaoentidade);
    h->addStretch();
    b_comissaoentidade->OnClick = [this](QObject* s) { b_comissaoentidadeClick(s); };
    DBE_ComissaoEntidade->OnExit = [this](QObject* s) { DBE_ComissaoEntidadeExit(s); };
    DBE_ComissaoEntidade->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBE_ComissaoEntidadeKeyDown(s, k); };
}

// Asks for the supplier first, since the closings offered are that supplier's, then searches by
// the kind of closing the category calls for and hands the choice to the exit check.
void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(QObject*) {
    if (Campo("CODIGO_FORNECEDOR").IsNull()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), MsgDlgType::mtWarning, mbOK);
        if (DBEdit1->isEnabled()) FocaSePuder(DBEdit1);
        return;
    }
    // One of the two flags must be on; without either there is no kind of closing to search for.
    if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
    // TIPO is "CG" for purchase commission and "FG" for purchase freight. The commission flag is
    // tested first, so with both on the search is for "CG". The exit check and the message text
    // use the same test and must be changed along with this one.
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaFechamentoCompra_SQL,
                                                      {{"TIPO", valida_comissao_compra ? QStringLiteral("CG") : QStringLiteral("FG")},
                                                       {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()},
                                                       {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}},
                                                      4, 2, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("ID_CONTA_CORRENTE_ENTIDADE").SetValue(escolha);
    // The choice is checked just like a typed number, and a refused one is cleared from the note
    // again.
    DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

// Builds the text for a closing that was not found, listing the causes the clerk can look into.
// The kind named follows valida_comissao_compra, as the query does: with the flag off both
// variable parts speak of "Frete Compra", with it on of "Comissão Compra" and "Comissão de
// Compra".
QString TF_Nota_Entrada_Detalhe_Novo::fechamentoCompraNaoLocalizado() const {
    // The line breaks as the clerk sees them.
    const QString quebra(QChar(u'\n'));
    return QString::fromUtf8("Código de Fechamento não Localizado!") + quebra + QStringLiteral("Verifique se ") +
           (valida_comissao_compra ? QString::fromUtf8("a Comissão Compra foi fechada ou ") : QStringLiteral("o Frete Compra foi fechado ou ")) +
           quebra + QString::fromUtf8("Se este fechamento já foi relacionado a um outra Nota Entrada ou ") + quebra +
           QString::fromUtf8("Se está setado a Data de Início do Processo de Fechamento de ") +
           (valida_comissao_compra ? QString::fromUtf8("Comissão de Compra") : QStringLiteral("Frete Compra")) +
           QStringLiteral(" no Config do Sistema ou ") + quebra +
           QString::fromUtf8("Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
}

// The commit comes before the query because the query takes the number from the header field. An
// empty edit is accepted, and a note whose category asks for neither kind of closing is not
// checked at all.
void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(QObject*) {
    DBE_ComissaoEntidade->CommitPendingEdit();
    if (DBE_ComissaoEntidade->text().trimmed().isEmpty() || (!valida_comissao_compra && !valida_fechamento_frete_compra)) return;
    Sql consulta(FechamentoCompra_SQL, {{"TIPO", valida_comissao_compra ? QStringLiteral("CG") : QStringLiteral("FG")},
                                        {"ID_CONTA_CORRENTE_ENTIDADE", Campo("ID_CONTA_CORRENTE_ENTIDADE").Value()},
                                        {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                        {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()}});
    auto& c = consulta.Open();
    // Empty means accepted. The supplier is compared only when a row was found, as there is no row
    // to read otherwise.
    QString recusa;
    if (c.IsEmpty()) {
        recusa = fechamentoCompraNaoLocalizado();
    } else if (c.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString() != Campo("CODIGO_FORNECEDOR").AsString()) {
        recusa = QString::fromUtf8("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!");
    }
    if (recusa.isEmpty()) return;
    // The header goes into edit only on a refusal, so leaving the field with a valid closing does
    // not by itself mark the note as being changed.
    if (!MainTable->Editing()) MainTable->Edit();
    // The number is removed before the message, so the note does not hold a refused closing while
    // the clerk is sent back to the edit.
    Campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    Recusa(recusa, MsgDlgType::mtWarning, DBE_ComissaoEntidade);
}

}  // namespace purchase
