/*
 * Holds the SQL of the outgoing-note screens as constant texts and enters them in a catalog at the
 * end. Macros spell the net price, the item's value and the shared columns, and they count on
 * fixed table aliases in the statements that use them. The item, totals and title queries each
 * have a second form for METODO_C. The Upd_ texts write cached rows back, with parameters named
 * after the dataset's columns and the row found by the OLD_ value of its key. The remaining texts
 * are lookups, searches and calls of stored procedures.
 */
#include "invoicing/U_Faturamento_Nota_Saida_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// Unit price less the percentage discount: 20.00 with 10 gives 18.00. A null discount counts as 0,
// as it would otherwise turn the whole value null. The outer parentheses let the macro stand
// inside a product, and the item table must have the alias i.
#define VELMO_PRECO_LIQUIDO "(i.valor_unitario - (i.valor_unitario * (COALESCE(i.desconto, 0) / 100)))"
// Weighed items: by the weighings' sum when the product is sold by the kilo and the item has no
// unit of its own, by the product's gross weight when the item's unit is KG, else by quantity.
#define VELMO_VALOR_PESADO(soma)                                                                 \
    "round(" VELMO_PRECO_LIQUIDO " * CASE WHEN i.codigo_unidade_medida IS NULL AND pr.unidade_medida = 'KG' "  \
    "THEN " soma " WHEN i.codigo_unidade_medida = 'KG' THEN COALESCE(pr.peso_bruto, 0) ELSE i.quantidade END, 2)"
// Value of an item without weighings. Type U counts by quantity; any other type, null included,
// counts by the item's own weight, unless the item has a unit of its own, which brings it back to
// quantity. A weight of 12.5 at a net price of 18.00 gives 225.00.
#define VELMO_VALOR_SEM_PESAGEM                                                                  \
    "round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade "                             \
    "ELSE CASE WHEN i.codigo_unidade_medida IS NULL THEN i.peso ELSE i.quantidade END END * " VELMO_PRECO_LIQUIDO ", 2)"
// Shared because both halves of the UNION ALL in Q_Item_Saida_SQL need the same columns in the
// same order. The text ends in a comma, so quantity and value must follow it, and it needs the
// aliases i for the item and pr for the product.
#define VELMO_COLUNAS_ITEM                                                                       \
    "i.id_item_saida_produto, i.sequencial_nota_saida, i.sequencial_produto, i.valor_unitario, "  \
    "i.valor_unitario_pauta, i.tipo_unidade_medida, i.sequencial_conta_corrente, i.desconto, i.peso, " \
    "i.codigo_natureza_operacao, i.aliquota_icms, i.aliquota_reducao, i.codigo_unidade_medida, "   \
    "pr.codigo_produto, pr.descricao AS descricao_produto, pr.especie_volume, pr.marca, "                      \
    "CAST(CASE WHEN i.tipo_unidade_medida = 'U' THEN 'Unidade' ELSE 'Peso' END AS varchar(10)) AS descricao_tipo_unidade, "
// One row per item with its weights summed, so that joining it does not repeat an item that has
// several weighings.
#define VELMO_PESAGENS                                                                           \
    "(SELECT lo.id_item_saida_produto, sum(lo.peso) AS peso FROM velmo_ven.item_saida_produto_lote lo " \
    "GROUP BY lo.id_item_saida_produto)"

// The first half takes items without weighings and shows their own quantity; the second takes
// weighed items and shows the sum as the quantity, so weighings of 10 and 12.5 give 22.5. NOT
// EXISTS and the inner join keep an item out of the other half, which is why UNION ALL needs no
// duplicate removal. The outer SELECT lets one ORDER BY sort both halves.
const char Q_Item_Saida_SQL[] =
    "SELECT /*PRG#4492*/ * FROM ("
    "SELECT " VELMO_COLUNAS_ITEM "i.quantidade, " VELMO_VALOR_SEM_PESAGEM " AS valor_total "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_nota_saida = :sequencial_nota_saida AND NOT EXISTS "
    "(SELECT 1 FROM velmo_ven.item_saida_produto_lote lo WHERE lo.id_item_saida_produto = i.id_item_saida_produto) "
    "UNION ALL "
    "SELECT " VELMO_COLUNAS_ITEM "l.peso AS quantidade, " VELMO_VALOR_PESADO("l.peso") " AS valor_total "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "JOIN " VELMO_PESAGENS " l ON l.id_item_saida_produto = i.id_item_saida_produto "
    "WHERE i.sequencial_nota_saida = :sequencial_nota_saida) itens "
    "/* Clausula ORDER BY */ ORDER BY id_item_saida_produto";

// Takes no account of the weighings: the quantity is the item's own, and a product sold by the
// kilo without an item unit is valued by the weight on the item.
const char Q_Item_Saida_MetodoC_SQL[] =
    "SELECT /*PRG#4492*/ " VELMO_COLUNAS_ITEM "i.quantidade, " VELMO_VALOR_PESADO("i.peso") " AS valor_total "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_nota_saida = :sequencial_nota_saida "
    "/* Clausula ORDER BY */ ORDER BY i.id_item_saida_produto";

// Partial sums are always added, an absent one counting 0.
const char Q_Totais_SQL[] =
    "SELECT /*PRG#4492*/ t.total_produtos, t.total_descontos, "
    "t.total_produtos - t.total_descontos + CAST(:valor_frete AS numeric) + CAST(:valor_ipi AS numeric) AS total_nota FROM ("
    "SELECT COALESCE((SELECT sum(round(i.quantidade * " VELMO_PRECO_LIQUIDO ", 2)) "
    "  FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = :sequencial_nota_saida AND NOT EXISTS "
    "  (SELECT 1 FROM velmo_ven.item_saida_produto_lote lo WHERE lo.id_item_saida_produto = i.id_item_saida_produto)), 0) "
    "+ COALESCE((SELECT sum(" VELMO_VALOR_PESADO("l.peso") ") FROM velmo_ven.item_saida_produto i "
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "  JOIN " VELMO_PESAGENS " l ON l.id_item_saida_produto = i.id_item_saida_produto "
    "  WHERE i.sequencial_nota_saida = :sequencial_nota_saida), 0) AS total_produtos, "
    "COALESCE((SELECT sum(d.valor) FROM velmo_mat.nota_saida_desconto d "
    "  WHERE d.sequencial_nota_saida = :sequencial_nota_saida), 0) AS total_descontos) t";

// Differs from Q_Totais_SQL in taking weights from the item, leaving out discounts of type ES and
// adding the ICMS substitution. Products of 1000, discounts of 50, freight of 30, IPI of 20 and
// substitution of 10 give 1010. Amounts that do not apply must be passed as 0, as parametrosTotais
// does, since a single null would make the total null. A discount with a null type is left out as
// well, because <> is not true for null.
const char Q_Totais_MetodoC_SQL[] =
    "SELECT /*PRG#4492*/ t.total_produtos, t.total_descontos, "
    "t.total_produtos - t.total_descontos + CAST(:valor_frete AS numeric) + CAST(:valor_ipi AS numeric) "
    "+ CAST(:icms_substituicao AS numeric) AS total_nota FROM ("
    "SELECT COALESCE((SELECT sum(" VELMO_VALOR_PESADO("i.peso") ") FROM velmo_ven.item_saida_produto i "
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "  WHERE i.sequencial_nota_saida = :sequencial_nota_saida), 0) AS total_produtos, "
    "COALESCE((SELECT sum(d.valor) FROM velmo_mat.nota_saida_desconto d "
    "  WHERE d.sequencial_nota_saida = :sequencial_nota_saida AND d.tipo <> 'ES'), 0) AS total_descontos) t";

// valor_total repeats the sum of all the note's discounts on each row, so the list carries its own
// total; a note without discounts gives no row and so no total. SF and IC are described here
// although tipoDesconto never returns them. A type outside the list gets a null description.
const char Q_Desconto_Nota_SQL[] =
    "SELECT /*PRG#4492*/ d.id_nota_saida_desconto, d.sequencial_nota_saida, d.tipo, d.valor, "
    "CAST(CASE d.tipo WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido' "
    "WHEN 'TR' THEN 'Troca' WHEN 'SF' THEN 'Suframa' WHEN 'IC' THEN 'ICMS Dispensado' END AS varchar(20)) AS descricao_tipo, "
    "sum(d.valor) OVER () AS valor_total "
    "FROM velmo_mat.nota_saida_desconto d WHERE d.sequencial_nota_saida = :sequencial_nota_saida "
    "ORDER BY d.id_nota_saida_desconto";

// Sums every discount type, ES included, unlike the METODO_C totals. There is one row even for a
// note without discounts, with 0.
const char Q_Total_Desconto_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(sum(nd.valor), 0) AS total_desconto FROM velmo_mat.nota_saida_desconto nd "
    "WHERE nd.sequencial_nota_saida = :sequencial_nota_saida";

// The LEFT JOIN keeps a tax line whose type has no entry in tipo_imposto; only its description is
// then null.
const char Q_Tributacao_Saida_SQL[] =
    "SELECT /*PRG#4492*/ t.id_tributacao_saida, t.tipo_imposto, ti.descricao AS descricao_imposto, t.tipo_tributacao, "
    "CAST(CASE t.tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras' "
    "WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição' END AS varchar(20)) AS descricao_tributacao, "
    "t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_debitado "
    "FROM velmo_fis.tributacao_saida t LEFT JOIN velmo_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = t.tipo_imposto "
    "WHERE t.sequencial_nota_saida = :sequencial_nota_saida ORDER BY t.tipo_imposto, t.tipo_tributacao";

// A null tipo_tributacao sums all taxations of the tax, otherwise only the given one counts. The
// cast gives the parameter a type in the IS NULL test, where nothing else would tell it.
const char Imposto_Nota_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(sum(t.imposto_debitado), 0) FROM velmo_fis.tributacao_saida t "
    "WHERE t.sequencial_nota_saida = :sequencial_nota_saida AND t.tipo_imposto = :tipo_imposto "
    "AND (CAST(:tipo_tributacao AS numeric) IS NULL OR t.tipo_tributacao = :tipo_tributacao)";

// A note without an order, or an order without a category, leaves the joins empty; max then yields
// null and the result is 0. The aggregate also ensures exactly one row.
const char Frete_Valor_Fixo_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(max(cp.frete_valor_fixo), 0) FROM velmo_mat.nota_saida n "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "WHERE n.sequencial_nota_saida = :sequencial_nota_saida";

// Tests whether the order, given by its number, belongs to the given romaneio: a row means yes, no
// row means no.
const char Q_ValidaPedido_SQL[] =
    "SELECT /*PRG#4492*/ 1 FROM velmo_ven.pedido p "
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
    "WHERE p.numero_pedido = :pedido AND r.sequencial_romaneio = :romaneio";

// Template of the two title queries. contador is an extra column and must bring its own leading
// comma, or be empty; vinculo is the condition on the link's order. The note is joined by the
// parameter alone, so that vinculo can compare its order with the link's. A link that names no
// note is accepted too and then rests on vinculo only. In the METODO_C form contador is the number
// of listed titles plus 1, the same on each row: three titles give 4, and an empty list gives no
// row to read it from.
#define VELMO_TITULOS(contador, vinculo)                                                        \
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber AS sequencial_titulo_receber, t.codigo_banco, t.data_emissao, "      \
    "t.data_vencimento, t.numero_titulo, t.valor, t.data_baixa, t.valor_recebido, t.valor - t.valor_baixado AS saldo, " \
    "t.id_especie_cobranca, ec.descricao AS descricao_especie_cobranca, t.codigo_representante, "                 \
    "rp.razao_social AS razao_social_representante, t.codigo_empresa_local AS codigo_empresa, "                   \
    "t.codigo_empenho" contador " "                                                        \
    "FROM velmo_fin.titulo_receber t "                                                                            \
    "JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "                \
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = :sequencial_nota_saida "                           \
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "                  \
    "LEFT JOIN velmo_fin.representante rp ON rp.codigo_representante = t.codigo_representante "                   \
    "WHERE (r.sequencial_nota_saida = n.sequencial_nota_saida OR r.sequencial_nota_saida IS NULL) AND " vinculo " " \
    "ORDER BY t.numero_titulo"

// An empty order on both sides counts as equal.
const char Q_Titulos_SQL[] =
    VELMO_TITULOS("", "COALESCE(r.sequencial_pedido, 0) = COALESCE(n.sequencial_pedido, 0)");
// A link without order matches; one with an order must name the note's (0 when it has none).
const char Q_Titulos_MetodoC_SQL[] =
    VELMO_TITULOS(", count(*) OVER () + 1 AS contador",
                  "(r.sequencial_pedido IS NULL OR r.sequencial_pedido = COALESCE(n.sequencial_pedido, 0))");

// What a collection species gives the titles made with it.
const char Especie_Titulo_Cobranca_SQL[] =
    "SELECT /*PRG#4492*/ ec.sequencial_especie_titulo, et.codigo_especie, ec.codigo_empenho "
    "FROM velmo_fin.especie_cobranca ec "
    "LEFT JOIN velmo_fin.especie_titulo et ON et.sequencial_especie_titulo = ec.sequencial_especie_titulo "
    "WHERE ec.id_especie_cobranca = :especie";
// Goes from the condition's code to its key; Codigo_Condicao_SQL goes the other way. An unknown
// code gives no row.
const char Condicao_Por_Codigo_SQL[] =
    "SELECT /*PRG#4492*/ c.sequencial_condicao_pagamento FROM velmo_ven.condicao_pagamento c "
    "WHERE c.codigo_condicao_pagamento = :codigo";
const char Codigo_Condicao_SQL[] =
    "SELECT /*PRG#4492*/ c.codigo_condicao_pagamento FROM velmo_ven.condicao_pagamento c "
    "WHERE c.sequencial_condicao_pagamento = :sequencial";
// COALESCE turns a null setting into 0; a company without a row in parametros gives no row.
const char Utiliza_Selo_Fiscal_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(p.utiliza_selo_fiscal, 0) FROM velmo_ven.parametros p WHERE p.codigo_empresa = :empresa";

// The latest history entry decides, and among entries of the same date the one with the highest
// id. Only type B blocks, and a client without history counts as not blocked, so there is always
// one row with true or false.
const char Cliente_Bloqueado_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE((SELECT h.tipo = 'B' FROM velmo_fin.historico_bloqueio_cliente h "
    "WHERE h.codigo_cliente = :codigo_cliente ORDER BY h.data DESC, h.id_historico_bloqueio DESC LIMIT 1), false)";

// Finds the ICMS rule by the product's tax group, the note's order category and the region of the
// client's state. The joins are all inner, so no row comes back when one of these is missing. If
// several rules fit, the lowest codigo_situacao_tributaria wins. A null rate or reduction reads as
// 0, while the operation code may be null.
const char Grupo_Icms_Item_SQL[] =
    "SELECT /*PRG#4492*/ ig.codigo_natureza_operacao, COALESCE(ig.aliquota, 0) AS aliquota, "
    "COALESCE(ig.reducao, 0) AS reducao "
    "FROM velmo_ven.produto pr "
    "JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = pr.codigo_grupo_icms "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = :sequencial_nota_saida "
    "  AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "JOIN velmo_mat.estado e ON e.uf = c.uf AND e.codigo_regiao_uf = ig.destino "
    "WHERE pr.sequencial_produto = :sequencial_produto "
    "ORDER BY ig.codigo_situacao_tributaria LIMIT 1";

// Takes the product's price from the table that config_velmo names in tabela_pauta. Prices of 0 or
// less are passed over, and a product without a price there gives 0, not an empty result.
const char Preco_Pauta_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE((SELECT ip.preco FROM velmo_ven.item_preco ip "
    "JOIN velmo.config_velmo cf ON cf.tabela_pauta = ip.sequencial_tabela_preco "
    "WHERE ip.sequencial_produto = :sequencial_produto AND ip.preco > 0 LIMIT 1), 0)";

// Without weighings this still returns a row, with 0 and 0, and divergenciaPesagens reads the
// count of 0 as nothing to compare.
const char Pesagens_Item_SQL[] =
    "SELECT /*PRG#4492*/ count(1) AS quantidade, COALESCE(sum(lo.peso), 0) AS peso "
    "FROM velmo_ven.item_saida_produto_lote lo WHERE lo.id_item_saida_produto = :id_item_saida_produto";

// Clears the mark and the link to the item together, so that the order's lots are free again. A
// second run finds nothing, as the link it searches by is already null.
const char Libera_Caixas_Item_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL "
    "WHERE id_item_saida_produto = :id_item_saida_produto AND distribuido = 1";

// The casts give each parameter a type even when its value is null. The product goes in by its key
// sequencial_produto, not by the code typed in the dialog, so that key must be in the row before
// it is written.
const char Upd_Item_Saida_Insert_SQL[] =
    "INSERT INTO /*PRG#4492*/ velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
    "sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto, peso, valor_unitario_pauta, "
    "codigo_natureza_operacao, aliquota_icms, aliquota_reducao, valor_total) VALUES (CAST(:ID_ITEM_SAIDA_PRODUTO AS numeric), "
    "CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), CAST(:SEQUENCIAL_PRODUTO AS numeric), CAST(:QUANTIDADE AS numeric), "
    "CAST(:VALOR_UNITARIO AS numeric), CAST(:TIPO_UNIDADE_MEDIDA AS varchar), CAST(:DESCONTO AS numeric), "
    "CAST(:PESO AS numeric), CAST(:VALOR_UNITARIO_PAUTA AS numeric), CAST(:CODIGO_NATUREZA_OPERACAO AS numeric), "
    "CAST(:ALIQUOTA_ICMS AS numeric), CAST(:ALIQUOTA_REDUCAO AS numeric), CAST(:VALOR_TOTAL AS numeric))";
// The product and the note are not among the columns set, so a stored item keeps both; this agrees
// with FormShow, which disables the product code on existing items. Columns that the query shows
// but this text does not name, such as codigo_unidade_medida, keep their stored values.
const char Upd_Item_Saida_Modify_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_ven.item_saida_produto SET quantidade = CAST(:QUANTIDADE AS numeric), "
    "valor_unitario = CAST(:VALOR_UNITARIO AS numeric), tipo_unidade_medida = CAST(:TIPO_UNIDADE_MEDIDA AS varchar), "
    "desconto = CAST(:DESCONTO AS numeric), peso = CAST(:PESO AS numeric), "
    "valor_unitario_pauta = CAST(:VALOR_UNITARIO_PAUTA AS numeric), "
    "codigo_natureza_operacao = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric), aliquota_icms = CAST(:ALIQUOTA_ICMS AS numeric), "
    "aliquota_reducao = CAST(:ALIQUOTA_REDUCAO AS numeric), valor_total = CAST(:VALOR_TOTAL AS numeric) "
    "WHERE id_item_saida_produto = CAST(:OLD_ID_ITEM_SAIDA_PRODUTO AS numeric)";
// Removes only the item row. The order lots tied to it are released by a statement of their own,
// Libera_Caixas_Item_SQL.
const char Upd_Item_Saida_Delete_SQL[] =
    "DELETE FROM /*PRG#4492*/ velmo_ven.item_saida_produto WHERE id_item_saida_produto = CAST(:OLD_ID_ITEM_SAIDA_PRODUTO AS numeric)";

// A discount left without a value is stored as 0, here and in the update, so valor is not written
// as null.
const char Upd_Desconto_Nota_Insert_SQL[] =
    "INSERT INTO /*PRG#4492*/ velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
    "VALUES (CAST(:ID_NOTA_SAIDA_DESCONTO AS numeric), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), CAST(:TIPO AS varchar), "
    "COALESCE(CAST(:VALOR AS numeric), 0))";
// Changes type and value only; the discount stays with the note it was inserted for.
const char Upd_Desconto_Nota_Modify_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_mat.nota_saida_desconto SET tipo = CAST(:TIPO AS varchar), "
    "valor = COALESCE(CAST(:VALOR AS numeric), 0) WHERE id_nota_saida_desconto = CAST(:OLD_ID_NOTA_SAIDA_DESCONTO AS numeric)";
const char Upd_Desconto_Nota_Delete_SQL[] =
    "DELETE FROM /*PRG#4492*/ velmo_mat.nota_saida_desconto WHERE id_nota_saida_desconto = CAST(:OLD_ID_NOTA_SAIDA_DESCONTO AS numeric)";

// lo.* also brings numero_caixa and data_producao, which the weighings grid does not show but the
// insert and update below write back. Sorting by the key keeps the rows in a fixed order.
const char Q_Item_Lote_SQL[] =
    "SELECT /*PRG#4492*/ lo.* FROM velmo_ven.item_saida_produto_lote lo "
    "WHERE lo.id_item_saida_produto = :id_item_saida_produto ORDER BY lo.id_item_saida_produto_lote";
// The key is the one b_adicionaClick drew from the sequence, not a default of the table. A
// weighing posted without a weight is stored as 0.
const char Upd_Item_Lote_Insert_SQL[] =
    "INSERT INTO /*PRG#4492*/ velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, "
    "id_lote, peso, numero_caixa, data_producao) VALUES (CAST(:ID_ITEM_SAIDA_PRODUTO_LOTE AS numeric), "
    "CAST(:ID_ITEM_SAIDA_PRODUTO AS numeric), CAST(:ID_LOTE AS numeric), COALESCE(CAST(:PESO AS numeric), 0), "
    "CAST(:NUMERO_CAIXA AS numeric), CAST(:DATA_PRODUCAO AS timestamp))";
// Rewrites all these columns, changed or not, so the dataset must hold each of them; dropping one
// from Q_Item_Lote_SQL would leave its parameter without a source.
const char Upd_Item_Lote_Modify_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_ven.item_saida_produto_lote SET id_item_saida_produto = CAST(:ID_ITEM_SAIDA_PRODUTO AS numeric), "
    "id_lote = CAST(:ID_LOTE AS numeric), peso = COALESCE(CAST(:PESO AS numeric), 0), "
    "numero_caixa = CAST(:NUMERO_CAIXA AS numeric), data_producao = CAST(:DATA_PRODUCAO AS timestamp) "
    "WHERE id_item_saida_produto_lote = CAST(:OLD_ID_ITEM_SAIDA_PRODUTO_LOTE AS numeric)";
// Deletes one weighing by its key. The note's net weight is not touched here; b_excluiClick
// corrects it after the deletion has been written.
const char Upd_Item_Lote_Delete_SQL[] =
    "DELETE FROM /*PRG#4492*/ velmo_ven.item_saida_produto_lote "
    "WHERE id_item_saida_produto_lote = CAST(:OLD_ID_ITEM_SAIDA_PRODUTO_LOTE AS numeric)";

// This and the next two texts leave the work to stored procedures. What a procedure changes
// appears in an open dataset only after it is read again.
const char Calcula_Peso_B_SQL[] = "CALL velmo_ven.pkg_nota_saida__calcula_peso_b(:sequencial)";
// The arguments are matched by position, so note, agent, species and condition must keep this
// order whatever the parameters are called.
const char Gera_Titulo_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__gera_titulo(:sequencial_nota_saida, :agente, :especie, :condicao)";
const char Tributacao_SQL[] = "CALL velmo_ven.pkg_nota_saida__tributacao(:sequencial_nota_saida)";

// The quoted aliases keep their accents and capitals in the result's column names. ORDER BY 1
// sorts by the first column, the order number, so moving columns changes the sorting.
const char Pesquisa_Pedido_Romaneio_SQL[] =
    "SELECT /*PRG#4492*/ p.numero_pedido AS \"Número\", p.data_emissao AS \"Data Emissão\", p.codigo_cliente AS \"Cliente\", "
    "c.razao_social AS \"Razão Social\" FROM velmo_ven.pedido p "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_romaneio = :romaneio ORDER BY 1";
// Leaves out blocked clients by the rule of Cliente_Bloqueado_SQL, repeated here for each client,
// so the two must be changed together. A null representante lists the clients of all
// representatives; otherwise EXISTS keeps those linked to the given one, without repeating a
// client linked to it twice.
const char Pesquisa_Cliente_Nota_SQL[] =
    "SELECT /*PRG#4492*/ c.nome_fantazia AS \"Fantasia\", c.razao_social AS \"Razão Social\", c.codigo_cliente AS \"Código\" "
    "FROM velmo_fin.cliente c "
    "WHERE NOT COALESCE((SELECT h.tipo = 'B' FROM velmo_fin.historico_bloqueio_cliente h "
    "  WHERE h.codigo_cliente = c.codigo_cliente ORDER BY h.data DESC, h.id_historico_bloqueio DESC LIMIT 1), false) "
    "AND (CAST(:representante AS numeric) IS NULL OR EXISTS (SELECT 1 FROM velmo_fin.cliente_representante cr "
    "  WHERE cr.codigo_cliente = c.codigo_cliente AND cr.codigo_representante = CAST(:representante AS numeric))) "
    "ORDER BY 2";
// Here and in the three searches that follow, the key is the first column and the name the second,
// and the list is sorted by the name.
const char Pesquisa_Categoria_Nota_SQL[] =
    "SELECT /*PRG#4492*/ cp.sequencial_categoria_pedido AS \"Código\", cp.descricao AS \"Descrição\" "
    "FROM velmo_ven.categoria_pedido cp ORDER BY 2";
const char Pesquisa_Transportadora_Nota_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_transportadora AS \"Código\", t.razao_social AS \"Razão Social\" "
    "FROM velmo_ven.transportadora t ORDER BY 2";
const char Pesquisa_Especie_Cobranca_SQL[] =
    "SELECT /*PRG#4492*/ ec.id_especie_cobranca AS \"Código\", ec.descricao AS \"Descrição\" "
    "FROM velmo_fin.especie_cobranca ec ORDER BY 2";
const char Pesquisa_Agente_Venda_SQL[] =
    "SELECT /*PRG#4492*/ r.codigo_representante AS \"Código\", r.razao_social AS \"Nome\" "
    "FROM velmo_fin.representante r ORDER BY 2";
// Lists the conditions linked to the client's situation; a client without a situation gets none.
// DISTINCT removes repeats of a condition linked more than once. The result carries the
// condition's code, so Condicao_Por_Codigo_SQL is needed to get from it to the key.
const char Pesquisa_Condicao_Cliente_SQL[] =
    "SELECT /*PRG#4492*/ DISTINCT cp.codigo_condicao_pagamento AS \"Código\", cp.descricao AS \"Descrição\" "
    "FROM velmo_ven.condicao_pagamento cp "
    "JOIN velmo_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento "
    "JOIN velmo_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente "
    "WHERE c.codigo_cliente = :codigo_cliente ORDER BY 2";
// b_produtoClick passes null for METODO_C or for a note without an order, and the search then
// covers all products. With an order, EXISTS lists a product once even if several of the order's
// items hold it.
const char Pesquisa_Produto_Nota_SQL[] =
    "SELECT /*PRG#4492*/ pr.descricao AS \"Descrição\", pr.codigo_produto AS \"Código\" FROM velmo_ven.produto pr "
    "WHERE CAST(:sequencial_pedido AS numeric) IS NULL OR EXISTS (SELECT 1 FROM velmo_ven.item_pedido ip "
    "  WHERE ip.sequencial_pedido = CAST(:sequencial_pedido AS numeric) AND ip.sequencial_produto = pr.sequencial_produto) "
    "ORDER BY 1";
// Reads the representative from the order itself; an unknown order gives no row.
const char Representante_Pedido_Nota_SQL[] =
    "SELECT /*PRG#4492*/ p.codigo_representante FROM velmo_ven.pedido p WHERE p.sequencial_pedido = :sequencial_pedido";

// Every text defined above has one line here under the same group name, so a new statement needs
// its own line to be in the catalog.
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Item_Saida_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Item_Saida_MetodoC_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Totais_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Totais_MetodoC_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Desconto_Nota_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Total_Desconto_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Tributacao_Saida_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Imposto_Nota_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Frete_Valor_Fixo_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_ValidaPedido_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Titulos_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Titulos_MetodoC_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Especie_Titulo_Cobranca_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Condicao_Por_Codigo_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Codigo_Condicao_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Utiliza_Selo_Fiscal_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Cliente_Bloqueado_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Grupo_Icms_Item_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Preco_Pauta_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesagens_Item_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Libera_Caixas_Item_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Item_Saida_Insert_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Item_Saida_Modify_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Item_Saida_Delete_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Desconto_Nota_Insert_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Desconto_Nota_Modify_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Desconto_Nota_Delete_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Q_Item_Lote_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Item_Lote_Insert_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Item_Lote_Modify_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Upd_Item_Lote_Delete_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Calcula_Peso_B_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Gera_Titulo_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Tributacao_SQL);

VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Pedido_Romaneio_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Cliente_Nota_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Categoria_Nota_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Transportadora_Nota_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Especie_Cobranca_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Agente_Venda_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Condicao_Cliente_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Pesquisa_Produto_Nota_SQL);
VELMO_SQL_CATALOG(FaturamentoNotaSaida, Representante_Pedido_Nota_SQL);

}  // namespace invoicing
