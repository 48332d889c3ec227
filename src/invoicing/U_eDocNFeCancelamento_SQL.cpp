#include "invoicing/U_eDocNFeCancelamento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

VELMO_SQL_CATALOG(eDocNFeCancelamento, Q_ParametrosCancelamento_SQL);
VELMO_SQL_CATALOG(eDocNFeCancelamento, Q_ValidaRecepcaoFisica_SQL);
VELMO_SQL_CATALOG(eDocNFeCancelamento, SQLRecepcaoFisica_SQL);
VELMO_SQL_CATALOG(eDocNFeCancelamento, Q_ValidaPedidoDestino_SQL);
VELMO_SQL_CATALOG(eDocNFeCancelamento, SQLPedidoDestino_SQL);

}  // namespace invoicing
