/*
 * Holds the SQL of the Palvint forms as constants and enters each one in the catalog under
 * MotorNotaSaida. The texts run from reading the series and marking the note with it to the
 * observations, quotation, guideline prices and due dates that go on the form. Parameters are
 * bound by name and cast inside the text, so a renamed parameter must change in its caller too.
 * This header has to be included here: a const array at namespace scope is private to its unit
 * unless an extern declaration precedes it.
 */
#include "printing/MotorNotaSaidaPalvint_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

const char Serie_Parametros_SQL[] =
    "SELECT /*PRG#6197*/ serie FROM velmo_ven.parametros WHERE codigo_empresa = CAST(:codigo_empresa AS numeric)";
const char Marca_Nota_Com_Serie_SQL[] =
    "CALL /*PRG#6197*/ velmo_mat.marca_nota_impressa_com_serie(CAST(:sequencial_nota_saida AS numeric), "
    "CAST(:serie AS varchar))";
// Carriage returns are removed before the cut, so they do not use up the 85 characters. A note
// without an order gives no row.
const char Observacao_Corpo_Pedido_SQL[] =
    "SELECT /*PRG#6197*/ substr(REPLACE(p.observacao_corpo_nota, CHR(13), ''), 1, 85) AS observacao "
    "FROM velmo_ven.pedido p JOIN velmo_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido "
    "WHERE n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";
// concat, not ||: a currency without a description still prints its label.
const char Cotacao_Pedido_SQL[] =
    "SELECT /*PRG#6197*/ concat('COTACAO ', m.descricao, ' R$') AS desc_cotacao, c.valor_taxa_cambio AS valor_cotacao "
    "FROM velmo_ven.container_produto cp "
    "JOIN velmo_ven.container c ON c.id_container = cp.id_container "
    "JOIN velmo_ven.invoice i ON i.id_invoice = c.id_invoice "
    "JOIN velmo_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda "
    "JOIN velmo_fin.indice m ON m.codigo_indice = o.codigo_moeda "
    "WHERE c.sequencial_pedido = CAST(:sequencial_pedido AS numeric) ORDER BY cp.id_container_produto LIMIT 1";
// DISTINCT makes one row per product even when it fills several item rows, and LIMIT 1 in each
// lateral part keeps it at one. The joins on true keep a product that has no price or no rate,
// with NULL in those columns. Of several matching rates, the one with the lowest tax situation
// code wins.
const char Pauta_Reducao_Nota_SQL[] =
    "SELECT /*PRG#6197*/ pr.sequencial_produto, t.preco, r.aliquota, r.reducao "
    "FROM (SELECT DISTINCT i.sequencial_produto FROM velmo_ven.item_saida_produto i "
    "      WHERE i.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)) pr "
    "LEFT JOIN LATERAL (SELECT tp.preco FROM velmo_ven.item_tabela_preco tp "
    "  WHERE tp.sequencial_produto = pr.sequencial_produto AND tp.preco > 0 "
    "    AND tp.sequencial_tabela_preco = (SELECT c.tabela_pauta FROM velmo.config_velmo c WHERE c.id = 1) LIMIT 1) t ON true "
    "LEFT JOIN LATERAL (SELECT ig.aliquota, ig.reducao "
    "  FROM velmo_mat.nota_saida n JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "  JOIN velmo_fin.cliente cl ON cl.codigo_cliente = p.codigo_cliente "
    "  JOIN velmo_mat.estado e ON e.uf = cl.uf "
    "  JOIN velmo_ven.produto prd ON prd.sequencial_produto = pr.sequencial_produto "
    "  JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = prd.codigo_grupo_icms "
    "   AND ig.sequencial_categoria_pedido = p.sequencial_categoria_pedido AND ig.destino = e.codigo_regiao_uf "
    "  WHERE n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) "
    "  ORDER BY ig.codigo_situacao_tributaria LIMIT 1) r ON true";

// DISTINCT works on the shortened text, so groups whose first 150 characters agree come out once.
// A NULL observation fails the comparison with '' and drops out like a blank one.
const char Observacao_Quimica_SQL[] =
    "SELECT /*PRG#6811*/ DISTINCT CAST(substr(replace(g.observacao, chr(13), ''), 1, 150) AS varchar(150)) AS observacao "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
    "JOIN velmo_ven.pedido pd ON pd.sequencial_pedido = n.sequencial_pedido "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = CASE WHEN CAST(:pelo_pedido AS integer) = 1 THEN pd.codigo_cliente "
    " ELSE n.codigo_cliente END "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) AND trim(g.observacao) <> '' "
    " AND (g.regime_ricms_decreto_49113 = 0 OR (g.regime_ricms_decreto_49113 = 1 AND c.regime_ricms_decreto_49113 = 1)) "
    "ORDER BY 1";
// Titles are numbered before they are grouped: three titles due on the 10th, 20th and 20th give
// the 10th with 1 and the 20th with 3.
const char Vencimentos_Nota_SQL[] =
    "SELECT /*PRG#6811*/ v.data_vencimento, max(v.rn) AS num FROM ("
    " SELECT t.data_vencimento, row_number() OVER (ORDER BY t.sequencial_titulo_receber) AS rn "
    " FROM velmo_fin.relacionamento_titulo_receber r "
    " JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    " WHERE r.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)) v "
    "GROUP BY v.data_vencimento ORDER BY v.data_vencimento";

VELMO_SQL_CATALOG(MotorNotaSaida, Observacao_Quimica_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Vencimentos_Nota_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Serie_Parametros_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Marca_Nota_Com_Serie_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Observacao_Corpo_Pedido_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Cotacao_Pedido_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Pauta_Reducao_Nota_SQL);

}  // namespace printing
