#include "platform/fiscal/Kit_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace platform::fiscal {

VELMO_SQL_CATALOG(Kit, kKit_ParametrosEmpresa);
VELMO_SQL_CATALOG(Kit, kKit_GuardaAssinados);
VELMO_SQL_CATALOG(Kit, kKit_DocumentosAssinados);

}  // namespace platform::fiscal
