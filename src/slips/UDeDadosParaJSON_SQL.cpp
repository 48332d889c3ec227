/*
 * Defines three queries that look up data by a title's :sequencial_titulo_receber, and enters them
 * in the DadosParaJSON catalogue.
 */
#include "slips/UDeDadosParaJSON_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

// A title may be related to several notes; the ORDER BY makes LIMIT 1 pick the one with the lowest
// sequence every time. The order query below follows the same rule.
const char DadosJSON_NumeroNota_SQL[] =
    "SELECT /*PRG#9070*/ n.nota_saida FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
    "WHERE r.sequencial_titulo_receber = :sequencial_titulo_receber ORDER BY n.sequencial_nota_saida LIMIT 1";
const char DadosJSON_NumeroPedido_SQL[] =
    "SELECT /*PRG#9070*/ p.numero_pedido FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido "
    "WHERE r.sequencial_titulo_receber = :sequencial_titulo_receber ORDER BY p.sequencial_pedido LIMIT 1";
const char DadosJSON_Titulo_SQL[] =
    "SELECT /*PRG#9070*/ t.codigo_cliente, t.codigo_representante FROM velmo_fin.titulo_receber t "
    "WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber";

VELMO_SQL_CATALOG(DadosParaJSON, DadosJSON_NumeroNota_SQL);
VELMO_SQL_CATALOG(DadosParaJSON, DadosJSON_NumeroPedido_SQL);
VELMO_SQL_CATALOG(DadosParaJSON, DadosJSON_Titulo_SQL);

}  // namespace slips
