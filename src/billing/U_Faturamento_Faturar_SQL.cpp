/*
 * Passes nine of the header's billing-run SQL constants to the catalog macro under the group
 * Faturamento_Faturar. Only the constants' names appear here, so rewording a statement in the
 * header needs no edit in this list.
 */
#include "billing/U_Faturamento_Faturar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_FaturamentoMestre);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_Faturamento);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_Atualiza_Nr_Titulo);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_GeraNotaMarchant);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_Atualiza_Nr_Titulo_Marchant);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_GeraMDFeAutomatico);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_MdfeMestre);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_Mdfe);
VELMO_SQL_CATALOG(Faturamento_Faturar, kFaturar_LinhaDigitavel);

}  // namespace billing
