/*
 * Passes the lookup's four SQL texts to VELMO_SQL_CATALOG under the name CEP.
 */
#include "billing/U_CEP_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(CEP, Q_Cidade_SQL);
VELMO_SQL_CATALOG(CEP, kCEP_InsereCidade);
VELMO_SQL_CATALOG(CEP, Q_CEP_SQL);
VELMO_SQL_CATALOG(CEP, kCEP_InsereCep);

}  // namespace billing
