#pragma once
// What the order screens use of the card-payment checkout client: each operation takes the order
// key as text and a text that receives the service's JSON answer, and gives "OK" or the error
// text (ordinary failures are answers, not exceptions). The checkout module installs its
// client's factory; without one the screens have no checkout to call.
#include <QString>

#include <functional>
#include <memory>

namespace orders {

class CheckoutCartao {
public:
    virtual ~CheckoutCartao() = default;
    virtual QString ConsultarPagamentoIDLink(const QString& idPedido, QString& jsonRetorno) = 0;
    virtual QString CancelarTransacao(const QString& idPedido, QString& jsonRetorno) = 0;
    virtual QString ExcluirLinkPagamento(const QString& idPedido, QString& jsonRetorno) = 0;
};

using FabricaCheckoutCartao = std::function<std::unique_ptr<CheckoutCartao>()>;
void DefineFabricaCheckoutCartao(FabricaCheckoutCartao fabrica);
// A new client for one call; raises "Checkout de cartão não disponível nesta versão." without one.
std::unique_ptr<CheckoutCartao> CriaCheckoutCartao();

// The field's text of a JSON object text; empty when it cannot be parsed or lacks the field.
QString getCamposJsonString(const QString& json, const QString& campo);

}  // namespace orders
