#include "platform/fiscal/Kit_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace platform::fiscal {

VELMO_SQL_CATALOG(Kit, kKit_ParametrosEmpresa);

}  // namespace platform::fiscal
