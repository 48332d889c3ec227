#include "edoc/U_AverbacaoSeguro_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(AverbacaoSeguro, CarregaEnvioAverbacao_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, Q_CTeAverbacaoPendente_SQL);
VELMO_SQL_CATALOG(AverbacaoSeguro, GravaAverbacaoCTe_SQL);

}  // namespace edoc
