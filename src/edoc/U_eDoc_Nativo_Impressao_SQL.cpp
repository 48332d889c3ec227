#include "edoc/U_eDoc_Nativo_Impressao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoImpressao, Q_XMLMDeExportados_SQL);

}  // namespace edoc
