#include "edoc/U_PainelEDoc_Comum_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(painelEDoc, Q_OrdemCompra_SQL);
VELMO_SQL_CATALOG(painelEDoc, Q_NotasDestinadas_SQL);
VELMO_SQL_CATALOG(painelEDoc, SituacaoDataFaturamento_SQL);
VELMO_SQL_CATALOG(painelEDoc, InformaGuiaRecolhimento_SQL);
VELMO_SQL_CATALOG(painelEDoc, GuiasOrdemCompra_SQL);
VELMO_SQL_CATALOG(painelEDoc, SaidaNotasSelecao_SQL);
VELMO_SQL_CATALOG(painelEDoc, SetarFormaEmissao_SQL);

}  // namespace edoc
