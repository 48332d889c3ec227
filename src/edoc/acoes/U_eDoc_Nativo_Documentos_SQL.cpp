#include "edoc/acoes/U_eDoc_Nativo_Documentos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoDocumentos, Q_Impressao_Duplicata_EDoc_SQL);
VELMO_SQL_CATALOG(eDocNativoDocumentos, Q_Impressao_Duplicata_MetodoC_EDoc_SQL);
VELMO_SQL_CATALOG(eDocNativoDocumentos, Q_Duplicata_Marchant_EDoc_SQL);
VELMO_SQL_CATALOG(eDocNativoDocumentos, Q_VerificaMarchant_EDoc_SQL);
VELMO_SQL_CATALOG(eDocNativoDocumentos, QVoucher_SQL);
VELMO_SQL_CATALOG(eDocNativoDocumentos, Q_Relatorio_SQL);
VELMO_SQL_CATALOG(eDocNativoDocumentos, Q_ValePallet_SQL);

}  // namespace edoc
