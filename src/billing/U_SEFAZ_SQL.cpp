/*
 * Enters the five taxpayer-registry statements in the SQL catalog under the name SEFAZ.
 */
#include "billing/U_SEFAZ_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(SEFAZ, kSefaz_Parametros);
VELMO_SQL_CATALOG(SEFAZ, kSefaz_CacheLe);
VELMO_SQL_CATALOG(SEFAZ, kSefaz_CacheGrava);
VELMO_SQL_CATALOG(SEFAZ, kSefaz_InscricaoCliente);
VELMO_SQL_CATALOG(SEFAZ, kSefaz_Cidade);

}  // namespace billing
