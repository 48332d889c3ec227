/*
 * Hands the eleven query texts declared in the header to VELMO_SQL_CATALOG, one line each, under
 * the name ConsultaClienteSefaz; there is no other logic. The list is kept by hand, so a text
 * added to the header needs its own line here.
 */
#include "billing/U_ConsultaClienteSefaz_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_Necessaria);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_PedidosFaturamento);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_PedidosExpedicao);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_PedidosExpedicaoPedidos);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_NecessariaPedidos);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_UltimoBloqueio);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_Ocorrencia);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_Bloqueio);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_SituacaoFaturamento);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_SituacaoExpedicao);
VELMO_SQL_CATALOG(ConsultaClienteSefaz, kConsultaSefaz_LiberaSemSintegra);

}  // namespace billing
