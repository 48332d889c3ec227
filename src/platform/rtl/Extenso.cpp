/*
 * Spells an amount in Portuguese words in two steps: Extenso rounds the value to cents and parts
 * it into whole units and cents, then inteiro cuts the whole part into groups of a thousand that
 * grupo words one by one. The range checks in Extenso are what keep inteiro within its five
 * groups. Negative or too large values are refused before any text is built.
 */
#include "platform/rtl/Extenso.h"

#include "platform/rtl/Errors.h"

namespace rtl {

namespace extenso_detail {

// Entry 0 is there to keep index and number equal; grupo tests for zero before looking it up.
const char* const unidades[] = {"",      "um",       "dois",    "três",     "quatro",   "cinco",  "seis",
                                "sete",  "oito",     "nove",    "dez",      "onze",     "doze",   "treze",
                                "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const dezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta",
                               "oitenta", "noventa"};
const char* const centenas[] = {"",           "cento",     "duzentos",   "trezentos",  "quatrocentos",
                                "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 … 999
QString grupo(int n) {
    // Only the bare hundred is "cem"; 101 goes through the table and gives "cento e um".
    if (n == 100) return QStringLiteral("cem");
    QString out;
    auto add = [&](const char* w) {
        if (!out.isEmpty()) out += QStringLiteral(" e ");
        out += QString::fromUtf8(w);
    };
    if (n >= 100) add(centenas[n / 100]);
    int r = n % 100;
    if (r >= 20) {
        add(dezenas[r / 10]);
        if (r % 10) add(unidades[r % 10]);
    } else if (r > 0) {
        add(unidades[r]);
    }
    return out;
}

struct Escala {
    const char* singular;
    const char* plural;
};
// index = power of a thousand
const Escala escalas[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"},
                          {"trilhão", "trilhões"}};

// Whole number in words, 0 < n < 10^15.
QString inteiro(long long n) {
    int g[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        g[i] = int(n % 1000);
        n /= 1000;
    }
    // n must be above zero, since this search ends only on a non-zero group; Extenso calls with
    // reais > 0.
    int last = 0;  // lowest non-zero group
    while (g[last] == 0) ++last;
    QString out;
    for (int i = 4; i >= 0; --i) {
        if (g[i] == 0) continue;
        QString part;
        if (i == 1 && g[i] == 1)
            part = QStringLiteral("mil");  // "mil", never "um mil"
        else {
            part = grupo(g[i]);
            if (i > 0)
                part += u' ' + QString::fromUtf8(g[i] == 1 ? escalas[i].singular : escalas[i].plural);
        }
        if (!out.isEmpty()) {
            // "e" before the last group when it is below a hundred or a round hundred.
            bool e = (i == last) && (g[i] < 100 || g[i] % 100 == 0);
            // 1200 gives "mil e duzentos" and 1005 "mil e cinco", but 1234 gives "mil duzentos e
            // trinta e quatro".
            out += e ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        out += part;
    }
    return out;
}

}  // namespace extenso_detail

using namespace extenso_detail;

QString Extenso(const Decimal& valor, const MoedaExtenso& moeda) {
    if (valor.isNegative())
        throw EConvertError(QStringLiteral("Valor negativo não pode ser escrito por extenso: %1").arg(valor.toString()));
    // Rounding comes before the size check because it can reach the limit: 999999999999999.995
    // becomes a quatrillion.
    Decimal c = valor.roundHalfAwayFromZero(2);
    if (c >= Decimal::fromString(u"1000000000000000"))
        throw EConvertError(QStringLiteral("Valor muito grande para ser escrito por extenso: %1").arg(valor.toString()));
    // The limit above keeps this product under 10^17, well inside 64 bits.
    long long cents = (c * Decimal(100)).toInt64();
    long long reais = cents / 100;
    int centavos = int(cents % 100);
    QString out;
    if (reais > 0) {
        out = inteiro(reais);
        // "um milhão de reais", "dois bilhões de reais": whole millions take "de".
        if (reais >= 1000000 && reais % 1000000 == 0) out += QStringLiteral(" de");
        out += u' ' + (reais == 1 ? moeda.singular : moeda.plural);
    }
    if (centavos > 0) {
        if (!out.isEmpty()) out += QStringLiteral(" e ");
        out += grupo(centavos) + u' ' + (centavos == 1 ? moeda.centavoSingular : moeda.centavoPlural);
    }
    // Neither part produced words, as for 0.004, which rounds to zero.
    if (out.isEmpty()) out = QStringLiteral("zero ") + moeda.plural;
    return out;
}

}  // namespace rtl
