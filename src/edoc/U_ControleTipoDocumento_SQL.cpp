#include "edoc/U_ControleTipoDocumento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(ControleTipoDocumento, RetornaFusoHorarioUF_SQL);

}  // namespace edoc
