/*
 * Passes each SQL text of the export unit's header to the catalog macro under the group
 * eDocNativoExportacao; a text added to that header needs its own line here to be listed.
 */
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoExportacao, ParametrosExportaNFSe_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, ArquivoNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, DesfazerFaturamento_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, RestituirIcmsStRetido_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, ExcluirControleIcmsStRetido_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, PedidoFaturadoNota_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, Q_Observacoes_SQL);
VELMO_SQL_CATALOG(eDocNativoExportacao, upd_Observacoes_Modify_SQL);

}  // namespace edoc
