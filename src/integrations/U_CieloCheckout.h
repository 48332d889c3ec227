#pragma once
// The card-payment checkout client: each operation reads the order on the checkout connection
// (a session of its own), renews the service's token when it has expired, calls one resource of
// the checkout (when the integration registry enables it) and records the answer on the order
// and in its card-transaction history, committed at once. Results are "OK" or the error text;
// nothing is raised.
#include <QByteArray>
#include <QString>

#include <functional>

#include "orders/U_CieloCheckout_Servico.h"

namespace integrations {

class TQuorvaneCheckoutConn;

class TCieloCheckoutCliente : public orders::TCieloCheckout {
public:
    TCieloCheckoutCliente();
    ~TCieloCheckoutCliente() override;
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) override;

    // Fixes on the order its collection kind's pre-authorisation increase (key empty or "0": nothing).
    static void AtualizaPercentualPreAutorizacao(const QString& AIdPedido, TQuorvaneCheckoutConn& conexao);
    // The stored token while valid, else a new one from the resource "Token" (HTTP Basic),
    // stored with its validity; "Falha ao gerar novo token." when none comes.
    static void VerificaToken(const QString& AIdPedido, qint64 AIdIntegracao, TQuorvaneCheckoutConn& conexao);
    // The order's latest pre-authorisation (its delivery date when none has a validity) has not lapsed.
    static bool AutorizacaoVigente(const QString& AIdPedido, TQuorvaneCheckoutConn& conexao);

    struct Pedido;

private:
    struct Operacao {
        const char* recurso = "";
        const char* letra = "G";  // the method, and the log's label
        bool exigeLink = false, exigeOrderNumber = false, verificaVigencia = false;
        std::function<QString(const Pedido&)> verifica;   // a refusal before the call, or empty
        std::function<QString(const Pedido&)> parametro;  // after the resource's path
        std::function<QByteArray(const Pedido&)> corpo;   // "{}" when not given
        std::function<void(TQuorvaneCheckoutConn&, const Pedido&, const QString&)> grava;
        bool atualizaPercentual = false;  // before the order is read
    };
    QString executa(const QString& AIdPedido, QString& AJsonRetorno, const Operacao& op);
};

// Makes the order screens' checkout this client.
void RegistraCieloCheckout();

}  // namespace integrations
