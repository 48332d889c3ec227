#include "edoc/U_eDoc_Nativo_Expedicao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoExpedicao, RetornarFormatoLayout_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, Q_emailExpedicao_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, CamposDisponiveis_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, Q_LocalizaFormatoCampo_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, FormatarLayout_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, AutoTextoExpedicao_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, NumeroPedidoNota_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, QryInserirNotificacoes_SQL);
VELMO_SQL_CATALOG(eDocNativoExpedicao, QryInserirAnexoNotificacaoExp_SQL);

}  // namespace edoc
