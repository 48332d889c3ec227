#include "invoicing/U_Nota_Faturada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// The body rows of Dastrova's forms: the items (weight of their weighing rows, value less the
// item discount), the note's discounts, then one row per tax group whose text applies.
const char Q_Item_Nota_Dastrova_SQL[] =
    "WITH nota AS (SELECT /*PRG#4492*/ n.sequencial_nota_saida, c.decreto_49113 FROM velmo_mat.nota_saida n "
    "  JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "  WHERE n.sequencial_nota_saida = CAST(:SEQ_NOTA AS numeric)), "
    "itens AS (SELECT i.*, pr.codigo_produto, pr.codigo_grupo_icms, pr.descricao_faturamento, pr.descricao, "
    "  pr.unidade_medida_peso, pr.unidade_medida, "
    "  COALESCE((SELECT sum(l.peso) FROM velmo_ven.item_pedido_lote l WHERE l.id_item_saida_produto = i.id_item_saida_produto), "
    "   i.peso) AS peso_pesagens, "
    "  i.valor_unitario * (1 - COALESCE(i.desconto, 0) / 100) AS valor_liquido "
    "  FROM nota JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida "
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto) "
    "SELECT 1 AS tipo, i.id_item_saida_produto, "
    " CAST(CASE WHEN g.observacao IS NOT NULL THEN '(' || g.codigo_grupo_icms || ')' END AS varchar(20)) AS codigo_grupo, "
    " i.codigo_produto, CAST(COALESCE(i.descricao_faturamento, i.descricao) AS varchar(120)) AS nome_produto, i.quantidade, "
    " i.codigo_situacao_tributaria, "
    " CAST(COALESCE(NULLIF(i.codigo_unidade_medida, ''), i.unidade_medida_peso, i.unidade_medida) AS varchar(6)) "
    "  AS codigo_unidade_medida, i.peso_pesagens AS peso_liquido, i.valor_liquido AS valor_unitario, "
    " round(i.peso_pesagens * i.valor_liquido, 2) AS valor_total_produto, i.aliquota_icms, i.aliquota_ipi, i.valor_ipi, "
    " CAST(NULL AS varchar(1100)) AS observacao "
    "FROM itens i LEFT JOIN velmo_ven.grupo_icms g ON g.codigo_grupo_icms = i.codigo_grupo_icms "
    "UNION ALL SELECT 2, 0, NULL, NULL, CAST(CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' "
    "  WHEN 'ES' THEN 'DESCONTO ESPECIAL' WHEN 'CO' THEN 'DESCONTO CONCEDIDO' ELSE 'DESCONTO PROMOCIONAL **' END "
    "  AS varchar(120)), NULL, NULL, NULL, NULL, NULL, d.valor, NULL, NULL, NULL, NULL "
    "FROM nota JOIN velmo_mat.desconto_nota_saida d ON d.sequencial_nota_saida = nota.sequencial_nota_saida "
    " AND d.tipo_desconto IN ('PR', 'ES', 'CO', 'TR') "
    "UNION ALL SELECT 3, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    " CAST('(' || g.codigo_grupo_icms || ') ' || g.observacao AS varchar(1100)) "
    "FROM velmo_ven.grupo_icms g CROSS JOIN nota "
    "WHERE g.codigo_grupo_icms IN (SELECT i.codigo_grupo_icms FROM itens i) AND g.observacao IS NOT NULL "
    " AND (g.decreto_49113 = 0 OR nota.decreto_49113 = 1) "
    "ORDER BY 1, 2, 5, 15";

VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Nota_Dastrova_SQL);

}  // namespace invoicing
