#include "payables/ParcelasTransportadora.h"

#include <QString>

namespace payables {

std::vector<Parcela> ParcelasTransportadora(const rtl::Decimal& total, const std::vector<RegraParcela>& regras,
                                            const QString& criterioAprovacao) {
    std::vector<Parcela> r;
    const bool aprova = criterioAprovacao == QLatin1String("S") && regras.size() > 1;
    rtl::Decimal acumulado;
    for (size_t i = 0; i < regras.size(); ++i) {
        const RegraParcela& g = regras[i];
        rtl::Decimal valor;
        if (i + 1 < regras.size()) {
            valor = (total * g.percentual).divide(rtl::Decimal::fromUnits(100, 0), 2, rtl::Rounding::HalfAwayFromZero);
            acumulado += valor;
        } else {
            valor = total - acumulado;
        }
        if (valor <= rtl::Decimal()) continue;
        r.push_back({g.numero, valor, g.diasVencimento, aprova && i == 0});
    }
    return r;
}

}  // namespace payables
