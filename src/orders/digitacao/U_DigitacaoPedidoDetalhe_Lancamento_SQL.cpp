/*
 * Holds the SQL texts for posting an order item as constant arrays and enters each one in the SQL
 * catalogue under the DigitacaoPedidoLancamento group. The texts are PostgreSQL with named
 * parameters, and each parameter is cast where it is used, so its type does not depend on how the
 * caller binds it. Nearly all are lookups keyed by product, order, item or representative;
 * Ins_DistribuicaoRedeItem_SQL is the one insert. A lookup that finds nothing usually returns no
 * row, while those built on a plain count still return one, so a caller must know which kind it is
 * reading.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Lancamento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The product leads to its line and the line to the representative's own row. No row comes back
// when the product is unknown or the representative has no entry for that line.
const char Q_LinhaRepresentanteItem_SQL[] =
    "select /*PRG#270*/ l.* from velmo_ven.produto p, velmo_ven.linha_representante l "
    " where p.sequencial_linha = l.sequencial_linha and l.codigo_representante = CAST(:codigo_representante AS numeric) "
    "   and p.codigo_produto = CAST(:codigo_produto AS numeric)";

// Takes the product's visible code but returns its internal key as SEQUENCIAL. The inner join
// means a product without a matching material yields no row, even if it has a net weight.
const char Q_ProdutoPesoLiquido_SQL[] =
    "SELECT /*PRG#270*/ P.sequencial_produto SEQUENCIAL, P.PESO_LIQUIDO, M.TIPO_MATERIAL "
    "  FROM VELMO_VEN.Produto p, VELMO_MAT.MATERIAL M "
    " WHERE (p.Codigo_Produto = CAST(:cod AS numeric)) AND m.codigo_material = p.codigo_material";

const char Q_CALCULA_FATOR_SQL[] =
    "SELECT velmo_ven.pkg_item_preco__calcula_fator(CAST(:sequencial_tabela_preco AS numeric), CAST(:sequencial_produto AS numeric), "
    "       CAST(:quantidade AS numeric)) quantidade_fator";

const char Q_ItemPrecoTabela_SQL[] =
    "select /*PRG#270*/ * from velmo_ven.item_preco where sequencial_produto = CAST(:sequencial_produto AS numeric) "
    "   and sequencial_tabela_preco = CAST(:sequencial_tabela_preco AS numeric)";

// The left join keeps an item that has no lots, and COUNT over the lot's key then gives 0 instead
// of 1. An item with three lots still comes back as one row, with tem_item_lote = 3. The product
// join adds no column but drops an item whose product is missing.
const char Q_ExpedicaoItem_SQL[] =
    "SELECT /*PRG#270*/ ip.expedido, ip.quantidade_expedido, ip.quantidade_peso, COUNT(ipl.id_item_pedido_lote) tem_item_lote "
    "  FROM velmo_ven.item_pedido ip "
    "  LEFT JOIN velmo_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido "
    "  JOIN velmo_ven.produto p ON p.sequencial_produto = ip.sequencial_produto "
    " WHERE ip.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    " GROUP BY ip.expedido, ip.quantidade_expedido, ip.quantidade_peso";

// Returns a 1 for each lot of the item, so only the presence of a row carries meaning; an item
// without lots gives an empty result.
const char Q_VerificaExpedicao_SQL[] =
    "SELECT /*PRG#270*/ 1 FROM VELMO_VEN.ITEM_PEDIDO_LOTE IL WHERE IL.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric)";

// A platform order already grouped: a distribution holds its items and a note of it stands.
const char Q_PedidoAgrupadoPlataforma_SQL[] =
    "SELECT /*PRG #270*/ X.TEM_DISTRIBUICAO, X.TEM_NOTA "
    "  FROM (SELECT COUNT(*) TEM_DISTRIBUICAO, "
    "               CASE WHEN COUNT(CASE WHEN COALESCE(N.SITUACAO, 'X') <> 'C' THEN 1 END) > 0 THEN 1 ELSE 0 END TEM_NOTA "
    "          FROM VELMO_VEN.DISTRIBUICAO_PEDIDO D "
    "          JOIN VELMO_VEN.ITEM_DISTRIBUICAO_PEDIDO I ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO "
    "          LEFT JOIN VELMO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO "
    "         WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)) X "
    " WHERE X.TEM_DISTRIBUICAO <> 0 AND X.TEM_NOTA = 1";

// Matches the order on the distribution itself, so it finds the order attached to the grouping.
// Q_PedidoAgrupadoPlataforma_SQL matches the distribution's items instead, and so finds the orders
// that were grouped.
const char Q_PedidoGeradoAgrupamento_SQL[] =
    "SELECT /*PRG #270*/ D.SEQUENCIAL_PEDIDO FROM VELMO_VEN.DISTRIBUICAO_PEDIDO D WHERE D.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";

const char Q_SituacaoPedidoItem_SQL[] =
    "SELECT P.SITUACAO FROM VELMO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";

// The third argument is fixed at 0; the product, weight and quantity come from the caller.
const char Q_PesoBrutoRefaturar_SQL[] =
    "SELECT velmo_ven.peso_bruto_produto(CAST(:p_sequencial_produto AS numeric), CAST(:p_peso_refaturar AS numeric), 0, "
    "       CAST(:p_quantidade_refaturar AS numeric)) qtde_peso_bruto";

// Counts the order's other items and adds one for the current item, so the result is the same
// whether or not that item is already stored: four others give 5. The item key must not be null,
// because a comparison with null matches no row.
const char Q_ItensNota_SQL[] =
    "select count(1) + 1 quantidade_itens from velmo_ven.item_pedido where sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "   and sequencial_item_pedido <> CAST(:sequencial_item_pedido AS numeric)";

// Reaches the commission type through the representative; one with no type assigned returns no
// row.
const char Q_TipoComissao_SQL[] =
    "select /*PRG#270*/ t.composicao from velmo_fin.tipo_comissao t, velmo_fin.representante r "
    " where t.id_tipo_comissao = r.id_tipo_comissao and r.codigo_representante = CAST(:codigo_representante AS numeric)";

// The arguments are positional, so their order here has to follow the function's signature. The
// call has no FROM clause and returns its result in the column valor_tabela.
const char Q_ValorTabela_SQL[] =
    "SELECT /*PRG#270*/ VELMO_VEN.PKG_TABELA_PRECO__VALOR_UNITARIO_TABELA(CAST(:SEQUENCIAL_TABELA_PRECO AS numeric), "
    "       CAST(:SEQUENCIAL_PRODUTO AS numeric), CAST(:SEQUENCIAL_LINHA AS numeric), CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric), "
    "       CAST(:CODIGO_CLIENTE AS numeric), CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric)) valor_tabela";

// The stores (every CODIGO_CLIENTE_n) of the first distribution row of another item of the order,
// none when there is none; the quantities stay empty. Nothing when the item has its row.
const char Ins_DistribuicaoRedeItem_SQL[] =
    "INSERT INTO VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE "
    "SELECT N.* "
    "  FROM (SELECT 1) UM "
    "  LEFT JOIN LATERAL (SELECT D.* FROM VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE D "
    "                      WHERE D.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    "                        AND D.SEQUENCIAL_ITEM_PEDIDO <> CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric) "
    "                      ORDER BY D.SEQUENCIAL_ITEM_PEDIDO LIMIT 1) R ON true "
    " CROSS JOIN LATERAL jsonb_populate_record(CAST(NULL AS VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE), "
    "       COALESCE((SELECT jsonb_object_agg(E.KEY, E.VALUE) FROM jsonb_each(to_jsonb(R)) E WHERE E.KEY LIKE 'codigo\\_cliente\\_%'), "
    "                CAST('{}' AS jsonb)) "
    "       || jsonb_build_object('id_pedido_distribuicao_rede', nextval('velmo_ven.sq_pedido_distribuicao_rede'), "
    "                             'sequencial_item_pedido', CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric), "
    "                             'sequencial_pedido', CAST(:SEQUENCIAL_PEDIDO AS numeric))) N "
    " WHERE NOT EXISTS (SELECT 1 FROM VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE X "
    "                    WHERE X.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric))";

// Groups by the same concatenation it selects, because the lot count needs every other selected
// column in the GROUP BY. As in Q_ExpedicaoItem_SQL, tem_item_lote is 0 for an item without lots.
const char Q_ItemEmExpedicao_SQL[] =
    "SELECT /*PRG#270*/ ip.expedido, p.codigo_produto || ' - ' || p.descricao descricao, COUNT(ipl.id_item_pedido_lote) tem_item_lote "
    "  FROM velmo_ven.item_pedido ip "
    "  LEFT JOIN velmo_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido "
    "  JOIN velmo_ven.produto p ON p.sequencial_produto = ip.sequencial_produto "
    " WHERE ip.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    " GROUP BY p.codigo_produto || ' - ' || p.descricao, ip.expedido";

// The COALESCE turns a null flag into 0, but a user with no employee row yields an empty result,
// not 0. Only the parameter is trimmed and upper-cased, so the stored USERNAME has to be in upper
// case to match.
const char Q_LiberaPedidoSemSintegra_SQL[] =
    "SELECT /*PRG#270*/ COALESCE(F.LIBERA_PEDIDO_SEM_SINTEGRA, 0) FROM VELMO_RH.FUNCIONARIO F "
    " WHERE F.USERNAME = upper(trim(CAST(:USUARIO AS varchar)))";

// Fixes the group name so that each entry below gives only the text's identifier. It is undefined
// after the list to keep the short name out of later code. A text added above needs its own entry
// here.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoLancamento, n)
CATALOGO(Q_LinhaRepresentanteItem_SQL);
CATALOGO(Q_ProdutoPesoLiquido_SQL);
CATALOGO(Q_CALCULA_FATOR_SQL);
CATALOGO(Q_ItemPrecoTabela_SQL);
CATALOGO(Q_ExpedicaoItem_SQL);
CATALOGO(Q_VerificaExpedicao_SQL);
CATALOGO(Q_PedidoAgrupadoPlataforma_SQL);
CATALOGO(Q_PedidoGeradoAgrupamento_SQL);
CATALOGO(Q_SituacaoPedidoItem_SQL);
CATALOGO(Q_PesoBrutoRefaturar_SQL);
CATALOGO(Q_ItensNota_SQL);
CATALOGO(Q_TipoComissao_SQL);
CATALOGO(Q_ValorTabela_SQL);
CATALOGO(Ins_DistribuicaoRedeItem_SQL);
CATALOGO(Q_ItemEmExpedicao_SQL);
CATALOGO(Q_LiberaPedidoSemSintegra_SQL);
#undef CATALOGO

}  // namespace orders
