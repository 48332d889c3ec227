#include "edoc/U_AverbacaoSeguro_Painel_SQL.h"
#include "edoc/U_AverbacaoSeguro_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(AverbacaoSeguro, CarregaEnvioAverbacao_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, Q_CtePendenteAverbacaoSeguro_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, SetarAverbacaoPendente_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, SetarAverbacaoAverbada_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, SetarAverbacaoViagem_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, SetarAverbacaoCancelada_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, Q_MDFeSeguroSemAverbacao_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, Q_insereAverbacao_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, Q_MDFeAverbacaoNumero_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, Q_ExcluiAverbacao_SQL);

}  // namespace edoc
