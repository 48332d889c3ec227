#pragma once
// The arithmetic of an order item's price and measures, apart from its screen: the units of a
// weighed item, the choice among the prices of the table, the rounding of a price and the
// item's total. Pure functions of exact decimals.
#include <QString>

#include "platform/rtl/Decimal.h"

namespace orders::precoitem {

// `valor` to 2 or 4 decimals, ties to even.
rtl::Decimal ArredondaValor(int casas, const rtl::Decimal& valor);

// Units of a weighed item of `quilos` at `pesoUnidade` per unit: the quotient taken to four
// decimals (ties to even), then to a whole number (halves up), at least 1; 0 when either is not
// positive.
long long UnidadesMedias(const rtl::Decimal& quilos, const rtl::Decimal& pesoUnidade);

// The first row of the price function, each price already to four decimals.
struct PrecosTabela {
    rtl::Decimal minimo, tabela, liberado, promocao, acordo;
};
struct PrecoEscolhido {
    rtl::Decimal preco;
    QString descricao;  // the origin shown beside the price; empty for the table's own
};
// Released beats agreement beats promotional beats the table (the minimum price, when positive,
// stands for the table price in the label and as the fallback).
PrecoEscolhido EscolhePreco(const PrecosTabela& p);

// The item's total: quantity × unit price (× the unit weight for units of a product priced per
// kilogram), less the discount percent; to cents (ties to even) unless in the foreign currency.
rtl::Decimal TotalItem(const rtl::Decimal& quantidade, const rtl::Decimal& unitario, const rtl::Decimal& descontoPercentual,
                       bool unidadesDeProdutoPorQuilo, const rtl::Decimal& pesoUnidade, bool moedaEstrangeira);

}  // namespace orders::precoitem
