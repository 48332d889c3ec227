#include "orders/U_CheckoutCartao.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/rtl/Errors.h"

namespace orders {

namespace {
FabricaCheckoutCartao& fabricaCheckout() {
    static FabricaCheckoutCartao f;
    return f;
}
}  // namespace

void DefineFabricaCheckoutCartao(FabricaCheckoutCartao fabrica) { fabricaCheckout() = std::move(fabrica); }

std::unique_ptr<CheckoutCartao> CriaCheckoutCartao() {
    if (!fabricaCheckout()) throw rtl::Exception(QStringLiteral("Checkout de cartão não disponível nesta versão."));
    return fabricaCheckout()();
}

QString getCamposJsonString(const QString& json, const QString& campo) {
    const QJsonDocument d = QJsonDocument::fromJson(json.toUtf8());
    if (!d.isObject()) return {};
    const QJsonValue v = d.object().value(campo);
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'f', 0);
    return {};
}

}  // namespace orders
