#include "edoc/U_eDoc_Nativo_Modo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoModo, DocumentosEPECPendentes_SQL);
VELMO_SQL_CATALOG(eDocNativoModo, Q_VerificaControle_SQL);

}  // namespace edoc
