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
VELMO_SQL_CATALOG(eDocNativoCTe, SetarSituacaoCTeAutorizadoComXml_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, SetarFormaEmissaoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, GravarXmlCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, MarcarCTeEnvio_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, SetarCTeProcessamento_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, HabilitaReplicacaoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, DesabilitaReplicacaoCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, SetarSituacaoCTeDenegado_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, CancelarCTeDenegado_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_email_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, DesfaturarCTeRomaneio_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, DesfaturarCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_DadosViagem_SQL);
VELMO_SQL_CATALOG(eDocNativoCTe, Q_ObservacoesCTe_SQL);

}  // namespace edoc
