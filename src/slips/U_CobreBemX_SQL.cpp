/*
 * Defines the one look-up of a bank's receipt template; the query filters out a null template
 * itself, before any caller sees it.
 */
#include "slips/U_CobreBemX_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

const char Q_HTMLBoletoCobreBemX_SQL[] =
    "SELECT B.HTML_BOLETO_COBREBEMX             \n"
    "  FROM VELMO_FIN.BANCO B                   \n"
    " WHERE B.CODIGO_BANCO = :BANCO             \n"
    "   AND B.HTML_BOLETO_COBREBEMX IS NOT NULL ";

VELMO_SQL_CATALOG(CobreBemX, Q_HTMLBoletoCobreBemX_SQL);

}  // namespace slips
