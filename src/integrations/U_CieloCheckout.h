#pragma once
// The card-payment checkout client: each operation reads the order on a session of its own,
// renews the service's token when it has expired, calls one resource of the checkout (when the
// integration registry enables it) and records the answer on the order and in its card-transaction
// history, committed at once. Results are "OK" or the error text; nothing is raised.
#include <QByteArray>
#include <QString>

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "orders/U_CieloCheckout_Servico.h"

namespace platform::db {
class SessaoCurta;
}

namespace integrations {

class TCieloCheckoutCliente : public orders::TCieloCheckout {
public:
    TCieloCheckoutCliente();
    ~TCieloCheckoutCliente() override;
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;

private:
    struct Pedido;
    struct Operacao {
        const char* recurso = "";
        QByteArray metodo = "GET";
        bool exigeLink = false, exigeOrderNumber = false;
        std::function<QString(const Pedido&)> verifica;  // a refusal before the call, or empty
        std::function<QString(const Pedido&)> caminho;   // after the resource's path
        std::function<nlohmann::json(const Pedido&)> corpo;
        std::function<void(platform::db::SessaoCurta&, const Pedido&, const QString&)> grava;
    };
    QString executa(const QString& AIdPedido, QString& AJsonRetorno, const Operacao& op);
    // The stored token while valid, else a new one from the resource "Token", stored at once.
    QString verificaToken(platform::db::SessaoCurta& sessao, long long idIntegracao);
    QString urlServico(platform::db::SessaoCurta& sessao, long long idIntegracao);
};

// Makes the order screens' checkout this client.
void RegistraCieloCheckout();

}  // namespace integrations
