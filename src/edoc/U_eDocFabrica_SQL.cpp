#include "edoc/U_eDocFabrica_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocFabrica, ParametrosEDoc_SQL);

}  // namespace edoc
