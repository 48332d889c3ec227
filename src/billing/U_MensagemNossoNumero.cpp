/*
 * Tells whether the own-number range of an account has run out, and warns the clerk in a modal
 * window when it is ending or over. AcabouFaixaNN reads the range, works out the next number and
 * picks the wording; a local helper builds the window, fills it and frees it. The answer is true
 * just when the next number lies beyond the limit, so a warning can appear while the answer is
 * still false.
 */
#include "billing/U_MensagemNossoNumero.h"

#include <QPointer>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Agrupar_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;

GlobalForm<TF_MensagemNossoNumero> F_MensagemNossoNumero;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_MensagemNossoNumero"));
    const QString titulo = QStringLiteral("Limite da Faixa de Nosso Número atingido ...");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(520, 300);
    auto* l = new QVBoxLayout(Panel_Client);
    lblMensagem = new Label(Panel_Client, QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    l->addWidget(lblMensagem, 1);
    lblObservacao = new Label(Panel_Client, QStringLiteral("lblObservacao"),
                              QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                                             "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                                             "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
    lblObservacao->setAlignment(Qt::AlignCenter);
    l->addWidget(lblObservacao);
    btnOk = new Button(Panel_Client, QStringLiteral("btnOk"), QStringLiteral("&Ok"));
    btnOk->ModalResult = mrOk;
    l->addWidget(btnOk, 0, Qt::AlignHCenter);
}

namespace {

// Blocks until the clerk closes the window, so the caller's numbering waits meanwhile. The account
// is kept on the form beside the text.
void MostraMensagemNossoNumero(const QString& mensagem, const QVariant& conta) {
    F_MensagemNossoNumero = Form::Create<TF_MensagemNossoNumero>(nullptr);
    // QPointer turns null if the window is destroyed while it is open, so the release below does
    // not free it twice; the scope guard also covers an exception from ShowModal.
    QPointer<TF_MensagemNossoNumero> tela(F_MensagemNossoNumero.get());
    rtl::ScopeExit libera{[&tela] {
        if (tela) tela->Free();
    }};
    tela->lblMensagem->setText(mensagem);
    tela->SeqNumeroConta = conta;
    tela->ShowModal();
}

}  // namespace

bool TF_Faturamento::AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente) {
    bool acabou = false;
    // The slip service numbers on whatever this answers: a failure is shown, never raised.
    try {
        platform::db::Sql consulta(QString::fromUtf8(kFaixa_ContaCorrente));
        auto& q = consulta.Bind("CODIGO_BANCO", CodigoBanco).Bind("SEQ_CONTA_CORRENTE", SeqContaCorrente).Open();
        // No row, or no upper limit, means there is no range to check, so the answer is false
        // without a message.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).IsNull()) return false;
        // Just 'C' counts numbers per account; a null or other value uses the bank's counter, and
        // the messages then leave out the account.
        const bool porBanco = q.FieldByName(QStringLiteral("TIPO_NUMERACAO_BOLETO")).AsString() != QLatin1String("C");
        const long long atual =
            q.FieldByName(porBanco ? QStringLiteral("NUMERO_BOLETO_BANCO") : QStringLiteral("NUMERO_BOLETO_CONTA")).AsInteger();
        const long long proximo = atual + 1;
        const long long fim = q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).AsInteger();
        const QString conta = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString() + QStringLiteral("-") +
                              q.FieldByName(QStringLiteral("DIGITO")).AsString() + QStringLiteral("(") +
                              q.FieldByName(QStringLiteral("NOME")).AsString() + QStringLiteral(")");
        const QString numeros = QStringLiteral("\nNosso-Número: \n Atual  -> ") + QString::number(proximo) +
                                QStringLiteral("\n Limite -> ") + QString::number(fim) +
                                QStringLiteral("\n\nEntre em contato com o Banco ") +
                                q.FieldByName(QStringLiteral("NOME_BANCO")).AsString() + QStringLiteral(", para obter uma nova faixa.");
        // With a limit of 1000: last used 998 makes 999 and is not yet the end; 999 makes 1000,
        // the last valid number, which gives the "acabou" text but answers false; 1000 makes 1001
        // and answers true. This text ignores FLAG_MENSAGEM. The earlier warning needs that flag
        // at 1: with a margin of 50 it starts once 950 is used.
        if (proximo >= fim) {
            // Set before the window opens, so if showing it fails the method still answers true.
            acabou = proximo > fim;
            MostraMensagemNossoNumero(QStringLiteral("A faixa de nosso-número ") +
                                          (porBanco ? QStringLiteral("acabou!")
                                                    : QStringLiteral("da conta corrente ") + conta + QStringLiteral(" acabou!")) +
                                          numeros,
                                      SeqContaCorrente);
        } else if (atual + q.FieldByName(QStringLiteral("QUANTIDADE_RESTA_MSG")).AsInteger() >= fim &&
                   q.FieldByName(QStringLiteral("FLAG_MENSAGEM")).AsInteger() == 1) {
            MostraMensagemNossoNumero(QStringLiteral("A faixa de nosso-número atual ") +
                                          (porBanco ? QStringLiteral("está acabando!!")
                                                    : QStringLiteral("da conta corrente ") + conta + QStringLiteral(" está acabando!!")) +
                                          numeros,
                                      SeqContaCorrente);
        }
    } catch (const std::exception& e) {
        // Only the database's own refusals are worded for the clerk; other texts stay technical.
        const auto* erro = dynamic_cast<const platform::db::DbError*>(&e);
        QString texto = QStringLiteral("Não foi possível verificar a faixa de nosso-número da conta corrente.");
        // P0001 is the PostgreSQL code for an error raised by a database routine's own RAISE.
        if (erro && (erro->sqlState == QLatin1String("P0001") || !erro->serverMessage.isEmpty()))
            texto += QStringLiteral("\n") + erro->message();
        // The error box may itself throw, and that is swallowed too, because an exception leaving
        // here would stop the slip numbering.
        try {
            MessageDlg(texto, MsgDlgType::mtError, mbOK);
        } catch (...) {
        }
    }
    return acabou;
}

}  // namespace billing
