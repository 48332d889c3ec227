/*
 * These statements tie the fuel orders of a trip to an entry invoice through one column,
 * sequencial_nota_entrada, where null means the order is free. The search offers a supplier's free
 * orders, the link fills the column, the listing reads it back and the unlink empties it.
 */
#include "purchase/AbastecimentoNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

const char Q_OrdemAbastecimento_SQL[] =
    "SELECT a.id_cte_viagem_abastecimento, a.codigo_ordem_abastecimento, a.id_cte_viagem, v.data_emissao "
    "FROM velmo_fis.cte_viagem_abastecimento a JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem = a.id_cte_viagem "
    "WHERE a.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY a.codigo_ordem_abastecimento, a.id_cte_viagem_abastecimento";

// Relies on the alias a in the enclosing statement. Search and link share it, so an order that is
// offered meets the same test again when linked.
#define VELMO_ABASTECIMENTO_LIVRE                                                                                        \
    "a.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND a.data_cancelamento IS NULL "                        \
    "AND a.sequencial_nota_entrada IS NULL"

const char PesquisaAbastecimentoNota_SQL[] =
    "SELECT a.codigo_ordem_abastecimento \"Abastecimento\", a.id_cte_viagem \"Viagem\", v.data_emissao \"Data Emissão\" "
    "FROM velmo_fis.cte_viagem_abastecimento a JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem = a.id_cte_viagem "
    "WHERE " VELMO_ABASTECIMENTO_LIVRE " ORDER BY a.codigo_ordem_abastecimento";

// Once order 50 is linked to note 900, linking it to 901 updates no row, as the column is no
// longer null.
const char VinculaAbastecimentoNota_SQL[] =
    "UPDATE velmo_fis.cte_viagem_abastecimento a SET sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "WHERE a.codigo_ordem_abastecimento = CAST(:CODIGO_ORDEM_ABASTECIMENTO AS numeric) AND " VELMO_ABASTECIMENTO_LIVRE;

#undef VELMO_ABASTECIMENTO_LIVRE

// Also matches the note, so a row since tied to another one keeps its link.
const char DesvinculaAbastecimentoNota_SQL[] =
    "UPDATE velmo_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL "
    "WHERE id_cte_viagem_abastecimento = CAST(:ID_CTE_VIAGEM_ABASTECIMENTO AS numeric) "
    "AND sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

VELMO_SQL_CATALOG(AbastecimentoNota, Q_OrdemAbastecimento_SQL);
VELMO_SQL_CATALOG(AbastecimentoNota, PesquisaAbastecimentoNota_SQL);
VELMO_SQL_CATALOG(AbastecimentoNota, VinculaAbastecimentoNota_SQL);
VELMO_SQL_CATALOG(AbastecimentoNota, DesvinculaAbastecimentoNota_SQL);

}  // namespace purchase
