/*
 * Builds the rows of a return and the tax-group remarks of a sale note as two query texts,
 * registered for the return engine. The first joins products, discounts and SUFRAMA rows by UNION
 * ALL, so its three branches must keep the same twenty columns in the same order. Column 20
 * carries the sale note in every branch, giving the second query its key whichever row comes
 * first. A product in KG is worth weight times unit value, any other quantity times unit value:
 * 250 kg at 4.00 gives 1000.00, 10 pieces at 4.00 give 40.00.
 */
#include "printing/returns/DevolucaoCfopReverso_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// Column 11 is the product code and column 1 the item (or discount) key: products by code, the
// discounts by key, the SUFRAMA rows (no key) last.
const char Itens_Devolucao_Cfop_Reverso_SQL[] =
    "SELECT DISTINCT i.id_devolucao_cliente_item, i.id_devolucao_cliente_nota, i.sequencial_produto, "
    "i.quantidade_devolvida AS quantidade, i.valor_unitario, i.peso_devolvido AS peso, "
    "CASE WHEN COALESCE(ip.unidade_medida_faturamento, p.codigo_unidade_medida, p.unidade_medida) = 'KG' "
    "     THEN i.peso_devolvido * i.valor_unitario ELSE i.quantidade_devolvida * i.valor_unitario END AS valor_total_produto, "
    "CAST(COALESCE(ip.descricao_faturamento, p.descricao_faturamento, p.descricao) AS varchar(120)) AS descricao_produto, "
    "CAST(COALESCE(sp.codigo_unidade_medida, p.codigo_unidade_medida, p.unidade_medida) AS varchar(6)) AS codigo_unidade_medida, "
    "CAST(g.codigo_situacao_tributaria AS varchar(3)) AS codigo_situacao_tributaria, p.codigo_produto, "
    "CAST(g.observacao AS varchar(500)) AS observacao, g.aliquota AS aliquota_icms, sp.desconto, ns.nota_saida, "
    "CAST(0 AS numeric) AS valor_desconto, CAST(p.codigo_classificacao_fiscal AS varchar(10)) AS classificacao_fiscal, "
    "p.embalagem, "
    "CAST(CASE WHEN nr.codigo_natureza_reversa = trunc(nr.codigo_natureza_reversa) "
    "     THEN to_char(nr.codigo_natureza_reversa, 'FM9999') ELSE to_char(nr.codigo_natureza_reversa, 'FM9999.9') END "
    "  AS varchar(10)) AS codigo_natureza_operacao, ns.sequencial_nota_saida "
    "FROM velmo_ven.devolucao_cliente_item i "
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "LEFT JOIN velmo_fin.cliente cs ON cs.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_mat.estado es ON es.uf = cs.uf "
    "LEFT JOIN LATERAL (SELECT s.desconto, s.codigo_unidade_medida FROM velmo_ven.item_saida_produto s "
    "   WHERE s.sequencial_nota_saida = ns.sequencial_nota_saida AND s.sequencial_produto = i.sequencial_produto "
    "   ORDER BY s.id_item_saida_produto LIMIT 1) sp ON true "
    // One order item a returned item: two lines of the order for one product must not double it.
    "JOIN LATERAL (SELECT x.unidade_medida_faturamento, x.descricao_faturamento FROM velmo_ven.item_pedido x "
    "   WHERE x.sequencial_pedido = ns.sequencial_pedido "
    "     AND COALESCE(x.sequencial_produto_faturamento, x.sequencial_produto) = i.sequencial_produto "
    "   ORDER BY x.sequencial_item_pedido LIMIT 1) ip ON true "
    "JOIN LATERAL (SELECT x.codigo_situacao_tributaria, x.observacao, x.aliquota, x.codigo_natureza_operacao "
    "   FROM velmo_ven.item_grupo_icms x "
    "   WHERE x.codigo_grupo_icms = p.codigo_grupo_icms AND x.destino = es.codigo_regiao_uf "
    "     AND x.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "
    "   ORDER BY x.codigo_situacao_tributaria LIMIT 1) g ON true "
    // A code may stand for natures of several kinds: the sale's own ('S') first.
    "JOIN LATERAL (SELECT n.codigo_natureza_reversa FROM velmo_mat.natureza_operacao n "
    "   WHERE n.codigo_natureza_operacao = g.codigo_natureza_operacao "
    "   ORDER BY CASE WHEN n.tipo_natureza = 'S' THEN 0 ELSE 1 END, n.tipo_natureza LIMIT 1) nr ON true "
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) "
    "UNION ALL "
    "SELECT d.id_nota_saida_desconto, NULL, NULL, NULL, NULL, NULL, d.valor, "
    "CAST(CASE d.tipo WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' "
    "     WHEN 'SF' THEN 'DESCONTO DE ' ELSE '' END || COALESCE(trim(to_char(d.percentual, '990.00')), '') || '%' "
    "  || CASE WHEN d.tipo = 'SF' THEN ' (Art. 84 do anexo I do RICMS)' ELSE '' END AS varchar(120)), "
    "NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, d.sequencial_nota_saida "
    "FROM velmo_mat.nota_saida_desconto d "
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = d.sequencial_nota_saida "
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) AND COALESCE(d.tipo, ' ') <> 'ES' "
    "UNION ALL "
    "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, CAST('Cod. Suframa: ' || c.suframa AS varchar(120)), "
    "NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, ns.sequencial_nota_saida "
    "FROM velmo_ven.devolucao_cliente_nota dn "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) AND cp.valida_suframa = 1 "
    "AND trim(c.suframa) <> '' AND CAST(c.data_validade_suframa AS date) >= CAST(ns.data_emissao AS date) "
    "ORDER BY 11, 1";

// Carriage returns go before the cut, so they use up none of the 450 characters: a text of 460
// with 12 of them keeps all its other 448. DISTINCT compares the shortened texts, so two remarks
// that differ only in carriage returns or past the cut give one row. A tax-group row must match
// the product's group, the region of the customer's state and the note's order category together;
// dropping one of these would bring in remarks of other destinations or categories. Null remarks
// and those of spaces alone fail the rtrim test, and a note without matches gives no rows.
const char Observacoes_Grupo_Devolucao_SQL[] =
    "SELECT DISTINCT CAST(substr(replace(g.observacao, chr(13), ''), 1, 450) AS varchar(450)) AS observacao "
    "FROM velmo_mat.nota_saida ns "
    "JOIN velmo_ven.item_saida_produto s ON s.sequencial_nota_saida = ns.sequencial_nota_saida "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = s.sequencial_produto "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "JOIN velmo_mat.estado es ON es.uf = c.uf "
    "JOIN velmo_ven.item_grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms AND g.destino = es.codigo_regiao_uf "
    " AND g.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "
    "WHERE ns.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) AND rtrim(g.observacao) <> '' "
    "ORDER BY 1";

// Both texts are registered under the engine's name, after their definitions because the macro
// names the arrays. Their extern declarations in the header matter too: a const array at namespace
// scope is otherwise local to its source file, and the engine could not link to it. A change to a
// column alias or a `:parameter` name must be made in the code that binds and reads the query as
// well.
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Cfop_Reverso_SQL);
// This text takes one sale note, `:sequencial_nota_saida`, while the items text takes the whole
// return, `:id_devolucao_cliente`, in each of its three branches. The two keys are not
// interchangeable: a return may refer to several sale notes, and this query reads the items of the
// sale, not just those returned.
VELMO_SQL_CATALOG(MotorNotaDevolucao, Observacoes_Grupo_Devolucao_SQL);

}  // namespace printing
