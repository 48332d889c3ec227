#pragma once
// A carrier's instalment plan applied to a freight amount: the one routine every screen that
// makes a carrier's payable titles calls, so that their instalments never disagree.
#include <vector>

#include "platform/rtl/Decimal.h"

namespace payables {

struct RegraParcela {
    int numero = 0;
    rtl::Decimal percentual;
    int diasVencimento = 0;
};

struct Parcela {
    int numero = 0;
    rtl::Decimal valor;
    int diasVencimento = 0;
    bool aprovado = false;  // pre-approved
};

// Each instalment but the last is its percentage of the total, rounded to 2 decimals with
// halves away from zero; the last takes what remains, so the instalments add up to the total.
// An instalment of 0 or less is left out. With the approval criterion "S" and several
// instalments, the first is pre-approved. `regras` in the order of their numbers.
std::vector<Parcela> ParcelasTransportadora(const rtl::Decimal& total, const std::vector<RegraParcela>& regras,
                                            const QString& criterioAprovacao);

}  // namespace payables
