/*
 * Holds the SQL texts behind the lines of an indirect-export item and registers each of them in
 * the SQL catalog. The listing query supplies the rows, and the Insert, Modify and Delete texts
 * write them back, taking parameters named after its columns. A parameter prefixed OLD_ carries
 * the key by which the stored row is found. The remaining texts answer single questions about the
 * configuration, the order category, the purchase notes, the weight and the exported total.
 * Parameters are cast in the text, so the server knows their type even when the value is null.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoExportacao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The left joins keep a line in the list even when its note or supplier is not found; those
// columns are then null. The quantity bought is a subquery and not a join, because a note may hold
// the same material on several rows: entries of 600 and 400 give one line with 1000, where a join
// would show the line twice.
const char Q_ItemPedidoExportacao_SQL[] =
    "SELECT /*PRG# 271*/ t.id_item_pedido_exportacao, t.sequencial_item_pedido, t.sequencial_nota_entrada, t.codigo_material, "
    "       t.quantidade_exportada, t.numero_re, n.nota_entrada, n.especie, n.serie, n.data_entrada, "
    "       f.codigo_fornecedor || '-' || f.razao_social fornecedor, "
    "       (SELECT sum(i.quantidade) FROM velmo_mat.item_entrada i "
    "         WHERE i.sequencial_nota_entrada = t.sequencial_nota_entrada AND i.codigo_material = t.codigo_material) quantidade "
    "  FROM velmo_ven.item_pedido_exportacao t "
    "  LEFT JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "  LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    " WHERE t.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    " ORDER BY t.id_item_pedido_exportacao";

// The order and product of a line are the item's.
const char Upd_ItemPedidoExportacao_Insert_SQL[] =
    "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_pedido, "
    "       sequencial_produto, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) "
    "SELECT CAST(:id_item_pedido_exportacao AS numeric), i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_produto, "
    "       CAST(:sequencial_nota_entrada AS numeric), CAST(:codigo_material AS varchar), CAST(:quantidade_exportada AS numeric), "
    "       CAST(:numero_re AS varchar) "
    "  FROM velmo_ven.item_pedido i WHERE i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)";

// The order and product columns keep what the insert copied from the item; only the item, note,
// material, quantity and R.E. are rewritten here.
const char Upd_ItemPedidoExportacao_Modify_SQL[] =
    "UPDATE velmo_ven.item_pedido_exportacao SET sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric), "
    "       sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric), codigo_material = CAST(:codigo_material AS varchar), "
    "       quantidade_exportada = CAST(:quantidade_exportada AS numeric), numero_re = CAST(:numero_re AS varchar) "
    " WHERE id_item_pedido_exportacao = CAST(:OLD_id_item_pedido_exportacao AS numeric)";

// Deletes by key alone, so a line that is already gone affects zero rows and raises no SQL error.
const char Upd_ItemPedidoExportacao_Delete_SQL[] =
    "DELETE FROM velmo_ven.item_pedido_exportacao WHERE id_item_pedido_exportacao = CAST(:OLD_id_item_pedido_exportacao AS numeric)";

const char Q_UtilizaExportacao_SQL[] = "SELECT /*PRG# 271*/ utiliza_exportacao FROM velmo.config_velmo";

// A null category matches nothing, since comparing with null is never true, so the result is then
// empty and not a row of nulls.
const char Q_CategoriaExportacao_SQL[] =
    "SELECT /*PRG# 271*/ venda_exportacao_indireta, sub_operacao FROM velmo_ven.categoria_pedido "
    " WHERE sequencial_categoria_pedido = CAST(:sequencial_categoria_pedido AS numeric)";

// Purchase lines of the item's material bought for export (CFOP 1501/2501) with a balance left:
// bought, less what issued export notes took, less what orders not cancelled hold.
const char Q_NotasExportacao_SQL[] =
    "SELECT * FROM (SELECT /*PRG# 271*/ t.sequencial_nota_entrada \"Código\", t.data_entrada \"Data Entrada\", t.especie \"Espécie\", "
    "       t.serie \"Série\", t.nota_entrada \"Documento\", f.codigo_fornecedor || '-' || f.razao_social \"Fornecedor\", "
    "       i.quantidade \"Quantidade Compra\", i.codigo_unidade_medida \"Unidade Medida\", "
    "       i.quantidade "
    "       - COALESCE((SELECT sum(ine.quantidade_exportada) FROM velmo_mat.item_nota_exportacao ine "
    "                     JOIN velmo_mat.item_nota_servico ins ON ins.sequencial_item_nota_servico = ine.sequencial_item_nota_servico "
    "                     JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = ins.sequencial_nota_saida "
    "                    WHERE ns.situacao = 'I' AND ine.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "                      AND ins.codigo_material = i.codigo_material), 0) "
    "       - COALESCE((SELECT sum(ipe.quantidade_exportada) FROM velmo_ven.item_pedido_exportacao ipe "
    "                     JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = ipe.sequencial_item_pedido "
    "                     JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido "
    "                    WHERE pe.situacao <> 'C' AND ipe.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "                      AND ipe.codigo_material = i.codigo_material), 0) \"Saldo\" "
    "  FROM velmo_mat.nota_entrada t "
    "  JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = t.id_nota_fiscal "
    "  JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "  JOIN velmo_ven.produto p ON p.codigo_material = i.codigo_material "
    "  JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    " WHERE p.codigo_produto = CAST(:codigo_produto AS numeric) AND trunc(i.codigo_natureza_operacao) IN (1501, 2501) "
    "   AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido_exportacao x WHERE x.codigo_material = i.codigo_material "
    "                      AND x.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "                      AND x.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric))) TMP "
    " WHERE \"Saldo\" > 0";

// The truncation lets a code with decimals count, so 1501.02 is taken as 1501. The join to the
// entry items repeats the note once for each qualifying item: three such items give three equal
// rows. An empty result means that the note does not exist, has no matching supplier or has no
// item under these two codes.
const char Q_NotaEntradaExportacao_SQL[] =
    "SELECT /*PRG# 271*/ n.nota_entrada, n.data_entrada, n.serie, f.codigo_fornecedor || '-' || f.razao_social fornecedor "
    "  FROM velmo_mat.nota_entrada n, velmo_mat.fornecedor f, velmo_mat.item_entrada i "
    " WHERE n.codigo_fornecedor = f.codigo_fornecedor AND n.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) "
    "   AND n.sequencial_nota_entrada = i.sequencial_nota_entrada AND trunc(i.codigo_natureza_operacao) IN (1501, 2501)";

// The item's own average stock weight wins and the product's net weight is the fallback: 12.48 and
// 12.5 give 12.48, null and 12.5 give 12.5. Only null falls back, so a stored average of zero is
// returned as zero.
const char Q_PesoMedioExportacao_SQL[] =
    "SELECT /*PRG# 271*/ COALESCE(it.peso_medio_estoque, pr.peso_liquido) peso_medio FROM velmo_ven.item_pedido it, velmo_ven.produto pr "
    " WHERE it.sequencial_produto = pr.sequencial_produto AND it.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)";

// The difference is the exported total minus :QTDE, so it is negative while goods are still to be
// assigned: lines of 400.5 and 599.5 against 1200 give a total of 1000 and a difference of -200.
// Being an aggregate without grouping it returns one row even for an item with no lines, with
// total 0 and difference -QTDE. The sum is rounded to three decimals but :QTDE is not, so zero
// needs a quantity given to three decimals at most.
const char Q_TotalExportado_SQL[] =
    "SELECT /*PRG# 271*/ COALESCE(round(sum(quantidade_exportada), 3), 0) total, "
    "       COALESCE(round(sum(quantidade_exportada), 3), 0) - CAST(:QTDE AS numeric) totalExportado "
    "  FROM velmo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)";

// The macro takes the constant's own identifier, so renaming a text means changing its line below
// as well, and a new text needs a line of its own.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoExportacao, n)
CATALOGO(Q_ItemPedidoExportacao_SQL);
CATALOGO(Upd_ItemPedidoExportacao_Insert_SQL);
CATALOGO(Upd_ItemPedidoExportacao_Modify_SQL);
CATALOGO(Upd_ItemPedidoExportacao_Delete_SQL);
CATALOGO(Q_UtilizaExportacao_SQL);
CATALOGO(Q_CategoriaExportacao_SQL);
CATALOGO(Q_NotasExportacao_SQL);
CATALOGO(Q_NotaEntradaExportacao_SQL);
CATALOGO(Q_PesoMedioExportacao_SQL);
CATALOGO(Q_TotalExportado_SQL);
#undef CATALOGO

}  // namespace orders
