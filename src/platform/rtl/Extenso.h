#pragma once
#include <QString>

#include "platform/rtl/Decimal.h"

namespace rtl {

// The currency words of an amount in words.
struct MoedaExtenso {
    QString singular = QStringLiteral("real");
    QString plural = QStringLiteral("reais");
    QString centavoSingular = QStringLiteral("centavo");
    QString centavoPlural = QStringLiteral("centavos");
};

// The amount in words in Portuguese, in lower case: "mil duzentos e trinta e quatro reais e
// setenta e oito centavos", "um milhão de reais", "zero reais". The amount is taken to the
// cent (half away from zero). Negative amounts and amounts of a quatrillion or more raise
// EConvertError.
QString Extenso(const Decimal& valor, const MoedaExtenso& moeda = MoedaExtenso());

// The amount-in-words component: set Value, read Text.
class TExtenso {
public:
    Decimal Value;
    MoedaExtenso Moeda;
    QString Text() const { return Extenso(Value, Moeda); }
};

}  // namespace rtl
