#include "edoc/U_eDoc_Nativo_Envio_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoEnvio, MarcarNFeEnvio_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, SetarNFeProcessamento_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, SetarNFeAutorizada_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, SetarNFeAutorizadaComXml_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, GravarXmlNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, GravarReciboNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, HabilitaReplicacao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, DesabilitaReplicacao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, SetarNFeDigitacao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, DenegarNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, ValidaRegraTransportadora_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, DescricaoSituacaoNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, NotasForaDaSituacao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, ChaveAdquirentePendente_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, Q_ValidaMonitoramentoInegracao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, NotasDoRecibo_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, Q_Transportadora_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, QryAutoTexto_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, Q_DadosEmailTransp_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, Q_InserirNotificacao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, QryInserirAnexoNotificacao_SQL);
VELMO_SQL_CATALOG(eDocNativoEnvio, ProximaNotificacao_SQL);

}  // namespace edoc
