/*
 * Holds the statements that read and write the expedition criteria of one order item, and two sums
 * in units for that item. The insert, update and delete texts work on one criterion row, and their
 * parameters carry the same names as the columns the reading query returns. Both sums take the
 * item's key and leave out quantities of items not held in units, so their results are in the same
 * measure.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The automatico column is only read: neither the insert nor the update below writes it, so a
// value set in the dataset would not reach the table through them.
const char Q_CriterioExpedicao_SQL[] =
    "SELECT /*PRG# 271*/ cp.id_criterio_expedicao, cp.sequencial_item_pedido, cp.data_inicial, cp.data_final, cp.quantidade, "
    "       cp.usuario_criacao, cp.automatico, cp.numero_lote, cp.criterio "
    "  FROM velmo_ven.criterio_expedicao cp WHERE cp.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    " ORDER BY cp.id_criterio_expedicao";

const char Upd_CriterioExpedicao_Insert_SQL[] =
    "INSERT INTO velmo_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, "
    "       usuario_criacao, numero_lote, criterio) "
    "VALUES (:id_criterio_expedicao, :sequencial_item_pedido, :data_inicial, :data_final, :quantidade, :usuario_criacao, :numero_lote, :criterio)";

// The row is found by the key's value before the edit (OLD_), because SET writes the key column as
// well.
const char Upd_CriterioExpedicao_Modify_SQL[] =
    "UPDATE velmo_ven.criterio_expedicao SET id_criterio_expedicao = :id_criterio_expedicao, sequencial_item_pedido = :sequencial_item_pedido, "
    "       data_inicial = :data_inicial, data_final = :data_final, quantidade = :quantidade, usuario_criacao = :usuario_criacao, "
    "       numero_lote = :numero_lote, criterio = :criterio "
    " WHERE id_criterio_expedicao = CAST(:OLD_id_criterio_expedicao AS numeric)";

const char Upd_CriterioExpedicao_Delete_SQL[] =
    "DELETE FROM velmo_ven.criterio_expedicao WHERE id_criterio_expedicao = CAST(:OLD_id_criterio_expedicao AS numeric)";

// An item in kilos counts 0; a composed product its units times each component's quantity.
const char Q_PesoCriterio_SQL[] =
    "SELECT /*PRG# 271*/ SUM(T.quantidade) quantidade FROM ( "
    "  SELECT sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE 0 END) quantidade "
    "    FROM velmo_ven.item_pedido i, velmo_ven.produto p "
    "   WHERE i.sequencial_produto = p.sequencial_produto AND i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    "     AND NOT EXISTS (SELECT 1 FROM velmo_ven.composicao c WHERE c.sequencial_produto = p.sequencial_produto) "
    "  UNION ALL "
    "  SELECT sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE 0 END * c.quantidade) "
    "    FROM velmo_ven.item_pedido i, velmo_ven.produto p, velmo_ven.composicao c "
    "   WHERE i.sequencial_produto = p.sequencial_produto AND c.sequencial_produto = p.sequencial_produto "
    "     AND i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)) T";

// The CASE has no ELSE, so an item not in units gives NULL here and not 0, and so does an item
// without criteria; the reader must accept a null sum.
const char Q_QuantidadeCriterios_SQL[] =
    "SELECT sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN c.quantidade END) quantidade "
    "  FROM velmo_ven.criterio_expedicao c, velmo_ven.item_pedido i "
    " WHERE c.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) AND c.sequencial_item_pedido = i.sequencial_item_pedido";

// The macro only shortens the registrations below and is undefined after them. Each text is listed
// by name, so a new one needs its own line.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoCriterioExpedicao, n)
CATALOGO(Q_CriterioExpedicao_SQL);
CATALOGO(Upd_CriterioExpedicao_Insert_SQL);
CATALOGO(Upd_CriterioExpedicao_Modify_SQL);
CATALOGO(Upd_CriterioExpedicao_Delete_SQL);
CATALOGO(Q_PesoCriterio_SQL);
CATALOGO(Q_QuantidadeCriterios_SQL);
#undef CATALOGO

}  // namespace orders
