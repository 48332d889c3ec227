/*
 * Enters the seven CF-e SAT statements of the header in the SQL catalogue, under the name SAT.
 */
#include "edoc/U_SAT_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(SAT, Q_PDV_CUPOM_SQL);
VELMO_SQL_CATALOG(SAT, Q_PARAMETRO_PDV_SQL);
VELMO_SQL_CATALOG(SAT, Q_TagsSAT_SQL);
VELMO_SQL_CATALOG(SAT, Q_TagsSatItem_SQL);
VELMO_SQL_CATALOG(SAT, Q_TagsRecebCupom_SQL);
VELMO_SQL_CATALOG(SAT, AtualizaTX2Cupom_SQL);
VELMO_SQL_CATALOG(SAT, AtualizaSituacaoCupom_SQL);

}  // namespace edoc
