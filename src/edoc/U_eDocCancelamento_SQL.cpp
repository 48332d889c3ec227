/*
 * Enters five of the cancellation dialog's SQL texts in the catalog under the group
 * eDocCancelamento; the statements themselves stay in the header.
 */
#include "edoc/U_eDocCancelamento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocCancelamento, Q_ParametrosCancelamento_SQL);
VELMO_SQL_CATALOG(eDocCancelamento, Q_ValidaRecepcaoFisica_SQL);
VELMO_SQL_CATALOG(eDocCancelamento, SQLRecepcaoFisica_SQL);
VELMO_SQL_CATALOG(eDocCancelamento, Q_ValidaPedidoDestino_SQL);
VELMO_SQL_CATALOG(eDocCancelamento, SQLPedidoDestino_SQL);

}  // namespace edoc
