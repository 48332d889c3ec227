/*
 * Enters the texts of the e-document statements in the SQL catalog, grouped under the name
 * Faturamento_EDoc.
 */
#include "billing/U_Faturamento_EDoc_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(Faturamento_EDoc, kEDoc_InsereRomaneiosFilhos);
VELMO_SQL_CATALOG(Faturamento_EDoc, kEDoc_TransportadoraPropria);
VELMO_SQL_CATALOG(Faturamento_EDoc, kEDoc_ParametrosNFe);
VELMO_SQL_CATALOG(Faturamento_EDoc, kEDoc_NotasExportacao);

}  // namespace billing
