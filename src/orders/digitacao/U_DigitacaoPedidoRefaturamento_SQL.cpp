/*
 * Holds the statement texts that the re-billing routines run, and enters them in the SQL catalog.
 * The stored functions are called through SELECT, which is why their callers use Open and not
 * Exec. The named parameters must match the names bound by the callers, and the CASTs give each
 * one a fixed type even when its value is null.
 */
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// Relations whose order has situation 'F', or has a note in situation 'C', are skipped. Of those
// left, the one with the lowest relation id decides: if ids 5 and 8 both qualify, the load of 5 is
// returned.
const char Q_RomaneioRefaturamento_SQL[] =
    "SELECT /*PRG# 8339*/ b.sequencial_romaneio FROM velmo_ven.boletim_pedido_refaturado b "
    " WHERE b.id_boletim_ocorrencia_dev = CAST(:id_boletim AS numeric) "
    "   AND NOT EXISTS (SELECT 1 FROM velmo_ven.pedido p WHERE p.sequencial_pedido = b.sequencial_pedido AND p.situacao = 'F') "
    "   AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida n WHERE n.sequencial_pedido = b.sequencial_pedido AND n.situacao = 'C') "
    " ORDER BY b.id_boletim_pedido_refaturado LIMIT 1";

// The load is created with liberado and expedido already 1. Its date is the database's current
// time, while data_saida comes from the order's issue date.
const char Ins_RomaneioRefaturamento_SQL[] =
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda, usuario_visto, "
    "       placa_veiculo, numero_lacre, sequencial_transportadora, liberado, uf_placa, placa_carreta, placa_carreta2, codigo_veiculo, expedido) "
    "VALUES (CAST(:sequencial_romaneio AS numeric), CAST(:codigo_empresa AS numeric), velmo.sysdate(), CAST(:data_saida AS timestamp), "
    "        CAST(:sequencial_regiao_venda AS numeric), CAST(:usuario_visto AS varchar), CAST(:placa_veiculo AS varchar), "
    "        CAST(:numero_lacre AS varchar), CAST(:sequencial_transportadora AS numeric), 1, CAST(:uf_placa AS varchar), "
    "        CAST(:placa_carreta AS varchar), CAST(:placa_carreta2 AS varchar), CAST(:codigo_veiculo AS numeric), 1)";

const char Exec_LigaRomaneioRefaturamento_SQL[] =
    "SELECT /*PRG# 8339*/ velmo_ven.pkg_boletim_pedido_refaturado__liga_romaneio(CAST(:sequencial_pedido AS numeric), "
    "       CAST(:sequencial_romaneio AS numeric))";

const char Exec_RelacionaPedidoRefaturado_SQL[] =
    "SELECT /*PRG# 8339*/ velmo_ven.pkg_boletim_pedido_refaturado__relaciona(CAST(:sequencial_romaneio AS numeric), "
    "       CAST(:sequencial_pedido AS numeric), CAST(:id_boletim AS numeric))";

const char Exec_DesfazRefaturamento_SQL[] =
    "SELECT /*PRG# 8321*/ velmo_ven.pkg_boletim_pedido_refaturado__desfaz(CAST(:sequencial_pedido AS numeric), "
    "       CAST(:id_boletim AS numeric), CAST(:limpa_pendente AS numeric))";

// 'SIM' needs refaturamento = 1 and pendente_refaturamento = 0; a null in either falls to ELSE and
// gives 'NÃO'. The alias desc_rafaturamento is the field name the caller looks up, so its spelling
// must stay.
const char Q_SituacaoRefaturamento_SQL[] =
    "SELECT /*PRG# 8339*/ pendente_refaturamento, "
    "       CASE WHEN refaturamento = 1 AND pendente_refaturamento = 0 THEN 'SIM' ELSE 'NÃO' END desc_rafaturamento "
    "  FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = CAST(:id_boletim AS numeric)";

const char Exec_ExcluiPedidoRefaturado_SQL[] =
    "SELECT /*PRG#270*/ velmo_ven.pkg_boletim_pedido_refaturado__exclui_pedido(CAST(:sequencial_pedido AS numeric))";

// A text added above needs its own CATALOGO line below; the macro supplies the unit name for each
// entry.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoRefaturamento, n)
CATALOGO(Q_RomaneioRefaturamento_SQL);
CATALOGO(Ins_RomaneioRefaturamento_SQL);
CATALOGO(Exec_LigaRomaneioRefaturamento_SQL);
CATALOGO(Exec_RelacionaPedidoRefaturado_SQL);
CATALOGO(Exec_DesfazRefaturamento_SQL);
CATALOGO(Q_SituacaoRefaturamento_SQL);
CATALOGO(Exec_ExcluiPedidoRefaturado_SQL);
#undef CATALOGO

}  // namespace orders
