/*
 * Registers the SQL texts declared in the header with the SQL catalogue, one line per text, under
 * the name Faturamento_Agrupar.
 */
#include "billing/U_Faturamento_Agrupar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(Faturamento_Agrupar, kDataFat_ContingenciaPendente);
VELMO_SQL_CATALOG(Faturamento_Agrupar, kDataFat_Abrir);
VELMO_SQL_CATALOG(Faturamento_Agrupar, kDataFat_Fechar);
VELMO_SQL_CATALOG(Faturamento_Agrupar, kAgrupar_Romaneios);
VELMO_SQL_CATALOG(Faturamento_Agrupar, kFaixa_ContaCorrente);

}  // namespace billing
