/*
 * Holds the three campaign queries, which share one validity test: both ends and the order's date
 * are cut to the day before they are compared. An order of 10 March 14:30 thus still fits a
 * campaign ending 10 March 00:00. The availability query adds the representative, the price table
 * and the product through EXISTS, so several matches in those tables do not multiply the campaign,
 * and LIMIT 1 is enough because its caller tests for a row.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCampanha_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// Validity is by day: a campaign ending on the order's date still holds for it.
const char Q_CampanhaDisponivel_SQL[] =
    "SELECT /*PRG# 271*/ cf.id_campanha_fifo FROM velmo_ven.campanha_fifo cf "
    " WHERE cf.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "   AND date_trunc('day', CAST(:date_referencia AS timestamp)) "
    "       BETWEEN date_trunc('day', cf.data_vigencia_inicial) AND date_trunc('day', cf.data_vigencia_final) "
    "   AND EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo_representante cr "
    "                 JOIN velmo_fin.representante r ON r.codigo_representante = cr.codigo_representante "
    "                 JOIN velmo_ven.entidade e ON e.id_entidade = r.id_entidade "
    "                WHERE cr.id_campanha_fifo = cf.id_campanha_fifo AND e.codigo_entidade = CAST(:codigo_entidade_representante AS numeric)) "
    "   AND EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo_tabela_preco ct "
    "                 JOIN velmo_ven.tabela_preco tp ON tp.sequencial_tabela_preco = ct.sequencial_tabela_preco "
    "                WHERE ct.id_campanha_fifo = cf.id_campanha_fifo AND tp.numero_tabela = CAST(:numero_tabela AS varchar)) "
    "   AND EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo_item ci "
    "                WHERE ci.id_campanha_fifo = cf.id_campanha_fifo AND ci.sequencial_produto = CAST(:sequencial_produto AS numeric)) "
    " LIMIT 1";

// The first column is the code that the search hands back to the item, so the column order
// matters. The newest start date comes first. Representative and price table are not part of this
// filter.
const char Q_PesquisaCampanha_SQL[] =
    "SELECT /*PRG# 271*/ campanha.id_campanha_fifo \"Código\", campanha.descricao \"Descrição\", "
    "       campanha.data_vigencia_inicial \"Vigência Inicial\", campanha.data_vigencia_final \"Vigência Final\" "
    "  FROM velmo_ven.campanha_fifo campanha "
    " WHERE EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo_item cfi "
    "                WHERE cfi.id_campanha_fifo = campanha.id_campanha_fifo AND cfi.sequencial_produto = CAST(:sequencial_produto AS numeric)) "
    "   AND date_trunc('day', CAST(:data_emissao AS timestamp)) "
    "       BETWEEN date_trunc('day', campanha.data_vigencia_inicial) AND date_trunc('day', campanha.data_vigencia_final) "
    "   AND campanha.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    " ORDER BY campanha.data_vigencia_inicial DESC";

// The item's product arrives as a code, while the campaign's items hold its sequential number,
// hence the step through produto. The constant 1 just signals a match; a null campaign or date
// matches nothing and yields no row.
const char Q_CampanhaVigente_SQL[] =
    "SELECT /*PRG# 271*/ 1 FROM velmo_ven.campanha_fifo campanha "
    " WHERE EXISTS (SELECT 1 FROM velmo_ven.produto p, velmo_ven.campanha_fifo_item cfi "
    "                WHERE cfi.sequencial_produto = p.sequencial_produto AND cfi.id_campanha_fifo = campanha.id_campanha_fifo "
    "                  AND p.codigo_produto = CAST(:codigo_produto AS numeric)) "
    "   AND date_trunc('day', CAST(:data_emissao AS timestamp)) "
    "       BETWEEN date_trunc('day', campanha.data_vigencia_inicial) AND date_trunc('day', campanha.data_vigencia_final) "
    "   AND campanha.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "   AND campanha.id_campanha_fifo = CAST(:id_campanha_fifo AS numeric)";

// Puts the texts in the catalogue under one group name; a new query of this file needs its own
// line below.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoCampanha, n)
CATALOGO(Q_CampanhaDisponivel_SQL);
CATALOGO(Q_PesquisaCampanha_SQL);
CATALOGO(Q_CampanhaVigente_SQL);
#undef CATALOGO

}  // namespace orders
