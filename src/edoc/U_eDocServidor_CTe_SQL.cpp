/*
 * Registers the five query texts declared in the matching header with the SQL catalogue, all of
 * them under the single name eDocServidorCTe.
 */
#include "edoc/U_eDocServidor_CTe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocServidorCTe, Q_Cte_Servidor_SQL);
VELMO_SQL_CATALOG(eDocServidorCTe, Q_Viagem_Servidor_SQL);
VELMO_SQL_CATALOG(eDocServidorCTe, Q_ViagemCteNfe_Servidor_SQL);
VELMO_SQL_CATALOG(eDocServidorCTe, Q_CTeSelecionado_Servidor_SQL);
VELMO_SQL_CATALOG(eDocServidorCTe, Q_EnvEmail_SQL);

}  // namespace edoc
