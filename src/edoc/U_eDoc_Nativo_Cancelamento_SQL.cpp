#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoCancelamento, Q_cancelamento_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, Q_CancelamentoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, VerificaBO_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, ExisteMDFeAtivo_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, ExisteTituloRecebidoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, DocumentoEmitidoForaSistema_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, SetUsuario_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, CancelarNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, CancelarCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, CancelarCTeDataServidor_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, SetarSituacaoNFeCancelada_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, VoltaNFeAutorizada_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, CancelarCupom_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, CancelarNotaSemNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, ValidaRetornoCancelamentoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCancelamento, SetarSituacaoCTeCancelado_SQL);

}  // namespace edoc
