/*
 * Enters the SQL texts of the send steps in the SQL catalogue, under the single group name
 * eDocNativoPassosEnvio; the wording itself stays in the header.
 */
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

// The list matches the header's constants one for one, though not in the same order. An entry
// refers to its constant by name, so renaming or dropping a text there means changing its line
// here too.
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_VendasCartao_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_HistoricoTransacaoCartao_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, RetiraNotaSelecao_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_Documentos_Financeiros_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, ContasBoleto_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, ComplementoPlugBoleto_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, ClienteExpedicao_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_VerificaLayoutExp_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_LayoutArquivoCampos_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, DadosNota_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, NotasExpedicao_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_SupplierPayClientes_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_SupplierPayPreAutorizacao_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_SupplierPayFaturamento_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_SupplierPayBoletos_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_SupplierPayCancelamento_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, Q_SupplierNotaCancelamento_SQL);
VELMO_SQL_CATALOG(eDocNativoPassosEnvio, OrigemNotas_SQL);

}  // namespace edoc
