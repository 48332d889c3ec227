#pragma once
// The texts of the order's minimum prices and of an item's price release.

namespace orders {

// The price function over the items given as parallel arrays (TABELAS, PRODUTOS, LINHAS,
// QUANTIDADES, ITENS, CAMPANHAS, numeric[] as text) and the header's keys: ORDEM (1-based
// position in the arrays), PRECO_MINIMO, PRECO_MINIMO_TABELA, PESO_MINIMO_NEGOCIADO.
extern const char Q_PrecoMinimoItens_SQL[];
// The same prices written into the items whose minimum price is positive.
extern const char Q_AtualizaPrecoMinimoItens_SQL[];
// The release of an order item: the item's own before a general one.
extern const char Q_LiberacaoPrecoItem_SQL[];

}  // namespace orders
