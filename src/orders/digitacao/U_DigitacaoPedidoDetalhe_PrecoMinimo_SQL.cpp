/*
 * Prices a whole order's items in one round trip: the callers send the items as parallel arrays,
 * which are turned back into rows, and the price function runs once for each. One shared fragment
 * feeds both the query that only shows minimum prices and the update that stores them, so the two
 * price by the same rule. A third text looks for a price release that already covers an item.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_PrecoMinimo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// WITH ORDINALITY numbers the rows from 1 in array order, which lets a caller find its item again.
// Arrays of unequal length would be padded with nulls, so all six must have the same count. An
// item for which the function returns no row drops out of the result.
#define PRECO_DOS_ITENS                                                                                               \
    "  FROM unnest(CAST(:TABELAS AS numeric[]), CAST(:PRODUTOS AS numeric[]), CAST(:LINHAS AS numeric[]), "             \
    "              CAST(:QUANTIDADES AS numeric[]), CAST(:ITENS AS numeric[]), CAST(:CAMPANHAS AS numeric[])) "            \
    "       WITH ORDINALITY X(TABELA, PRODUTO, LINHA, QUANTIDADE, ITEM, CAMPANHA, ORDEM) "                                 \
    " CROSS JOIN LATERAL velmo_ven.pkg_tabela_preco__ppl_tabela_preco(X.TABELA, X.PRODUTO, CAST(:EMPRESA AS numeric), "  \
    "       CAST(:CLIENTE AS numeric), CAST(:CONDICAO AS numeric), CAST(:DATA AS timestamp), X.LINHA, CAST(:REGIAO AS numeric), " \
    "       CAST(:REPRESENTANTE AS numeric), CAST(:ESPECIE AS numeric), CAST(:SECAO AS numeric), 0, X.QUANTIDADE, X.ITEM, "    \
    "       X.CAMPANHA) F "

const char Q_PrecoMinimoItens_SQL[] =
    "SELECT /*PRG#270*/ X.ORDEM, F.PRECO_MINIMO, F.PRECO_MINIMO_TABELA, F.PESO_MINIMO_NEGOCIADO " PRECO_DOS_ITENS " ORDER BY X.ORDEM";

const char Q_AtualizaPrecoMinimoItens_SQL[] =
    "UPDATE /*PRG#270*/ VELMO_VEN.ITEM_PEDIDO I SET VALOR_UNITARIO = P.PRECO_MINIMO, PESO_MINIMO_NEGOCIADO = P.PESO_MINIMO_NEGOCIADO, "
    "       VALOR_UNITARIO_TABELA = P.PRECO_MINIMO_TABELA, VALOR_UNITARIO_MINIMO = P.PRECO_MINIMO "
    "  FROM (SELECT X.ITEM, F.PRECO_MINIMO, F.PRECO_MINIMO_TABELA, F.PESO_MINIMO_NEGOCIADO " PRECO_DOS_ITENS ") P "
    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = P.ITEM AND P.PRECO_MINIMO > 0";

// A release made for this very item sorts ahead of a general one with a null item, and the caller
// reads the first row. A null in any other parameter matches nothing.
const char Q_LiberacaoPrecoItem_SQL[] =
    "SELECT /*PRG#270*/ L.ID_LIBERACAO_PRECO FROM VELMO_VEN.LIBERACAO_PRECO L "
    " WHERE L.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) AND L.CODIGO_REPRESENTANTE = CAST(:CODIGO_REPRESENTANTE AS numeric) "
    "   AND L.SEQUENCIAL_TABELA_PRECO = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric) "
    "   AND L.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric) AND L.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) "
    "   AND L.DATA_VENCIMENTO = CAST(:DATA_VENCIMENTO AS timestamp) AND L.PESO_MINIMO_LIBERACAO = CAST(:QUANTIDADE AS numeric) "
    "   AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL OR L.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric)) "
    " ORDER BY L.SEQUENCIAL_ITEM_PEDIDO NULLS LAST";

VELMO_SQL_CATALOG(DigitacaoPedidoDetalhe, Q_PrecoMinimoItens_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoDetalhe, Q_AtualizaPrecoMinimoItens_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoDetalhe, Q_LiberacaoPrecoItem_SQL);

}  // namespace orders
