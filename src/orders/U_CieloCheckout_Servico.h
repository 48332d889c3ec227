#pragma once
// The card-payment checkout client the order screens call, built apart and registered when it is
// linked in (as the billing run's neighbours are). Its operations take the order key as text and
// give back the service's JSON answer; they return "OK" or the error text and never raise. The
// client works on a connection of its own, so the order must be committed before a call.
#include <QString>

#include <functional>
#include <memory>

namespace orders {

class TCieloCheckout {
public:
    virtual ~TCieloCheckout() = default;
    // Creates the order's payment link and records it ("OK" means the link exists and is stored).
    virtual QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    // The payment made through the order's link (the checkout's order number kept on the order).
    virtual QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    // The same payment by the checkout's order number, as the invoicing reads it.
    virtual QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    // Captures the invoiced amount (never more than the amount sent).
    virtual QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) = 0;
};

using FabricaCieloCheckout = std::function<std::unique_ptr<TCieloCheckout>()>;

// An empty factory takes the registration back.
void RegistraCieloCheckout(FabricaCieloCheckout fabrica);
// Null while no client is linked in.
std::unique_ptr<TCieloCheckout> CriaCieloCheckout();

}  // namespace orders
