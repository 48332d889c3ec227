/*
 * Names the CT-e voiding statements to the SQL catalog macro under the group InutilizacaoCTe, so a
 * text added to the header needs its own line here to join them.
 */
#include "invoicing/U_Inutilizacao_CTe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

VELMO_SQL_CATALOG(InutilizacaoCTe, Q_inutilizacaoCTe_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, Upd_inutilizacaoCTe_Insert_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, Q_Empresa_Inutilizacao_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, Q_EmitentePadrao_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, Q_Inutilizacoes_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, Q_ParametrosInutilizacao_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, EmitenteCTeDescricao_SQL);
VELMO_SQL_CATALOG(InutilizacaoCTe, EmitenteCTePesquisa_SQL);

}  // namespace invoicing
