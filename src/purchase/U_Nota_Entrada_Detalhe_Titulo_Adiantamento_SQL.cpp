#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// Advance and contract titles of the note supplier's group (same CNPJ, same head office, the
// head office itself, its branches) and of the note company's group (the company, those it is a
// branch of, and every branch of either) with something open (not used up by notes, offsets or
// reimbursements); by the advance's purchase order.
const char Q_Titulo_Adiantamento_SQL[] =
    "WITH /*PRG 1766*/ " VELMO_GRUPOS_ADIANTAMENTO_SQL
    "SELECT x.* FROM (SELECT " VELMO_COLUNAS_ADIANTAMENTO_SQL VELMO_ORIGEM_ADIANTAMENTO_SQL ") x "
    "WHERE x.valor_aberto > 0 "
    "ORDER BY x.ano_ordem_compra NULLS FIRST, x.numero_ordem_compra NULLS FIRST, x.sequencial_titulo_pagar";

// Links a settled title to the note (its instalment row is written with it).
const char VinculaAdiantamentoNota_SQL[] =
    "UPDATE /*PRG 1766*/ velmo_fin.titulo_pagar SET sequencial_nota_entrada = CAST(:nota AS numeric) "
    "WHERE id_titulo_pagar = CAST(:titulo AS numeric) AND data_baixa IS NOT NULL";

VELMO_SQL_CATALOG(NotaEntradaTituloAdiantamento, Q_Titulo_Adiantamento_SQL);
VELMO_SQL_CATALOG(NotaEntradaTituloAdiantamento, VinculaAdiantamentoNota_SQL);

}  // namespace purchase
