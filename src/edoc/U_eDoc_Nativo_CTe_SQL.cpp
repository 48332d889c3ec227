#include "edoc/U_eDoc_Nativo_CTe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoCTe, Q_Cte_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_Viagem_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_ViagemCteNfe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_CTeSelecionado_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, ValidaSelecaoOperacaoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_VerificaFat_NFe_CTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_buscaNotaporCte_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, SetarSituacaoCTeDigitacao_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, SetarSituacaoCTeAutorizado_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, SetarFormaEmissaoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, GravarXmlCTe_SQL);

}  // namespace edoc
