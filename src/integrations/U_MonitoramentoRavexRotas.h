#pragma once
// The readers of Ravex's routing answers: the planned routes (id, the vehicle's plate, the
// distance in km) and a route's orders with their loading order. Pure functions of the answer's
// text: an answer that is not a JSON object with a "data" array gives nothing, a member of the
// wrong kind is read as absent.
#include <QString>

#include <optional>
#include <vector>

#include "platform/rtl/Decimal.h"

namespace integrations {

struct RotaRavex {
    QString id, placa;
    rtl::Decimal km;  // the platform's metres / 1000, three places
};
struct ItemRotaRavex {
    qint64 pedido = 0;
    std::optional<qint64> ordemCarregamento;  // none when the platform sent null
};

std::vector<RotaRavex> LeRotasRavex(const QString& texto);
std::vector<ItemRotaRavex> LeItensRotaRavex(const QString& texto);

}  // namespace integrations
