#include "edoc/U_eDoc_SQL.h"

#include "edoc/U_eDocServidor_SQL.h"
#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocServidor, DiasAteData_SQL);
VELMO_SQL_CATALOG(eDocServidor, UnidadeTributadaDiferente_SQL);
VELMO_SQL_CATALOG(eDocServidor, ApuracaoSigSifFechada_SQL);
VELMO_SQL_CATALOG(eDocServidor, DescricaoSituacao_SQL);
VELMO_SQL_CATALOG(eDocServidor, EmailsDestinatario_SQL);
VELMO_SQL_CATALOG(eDocServidor, NumeroLoteNFe_SQL);
VELMO_SQL_CATALOG(eDocServidor, NumeracaoNotaServidor_SQL);

}  // namespace edoc
