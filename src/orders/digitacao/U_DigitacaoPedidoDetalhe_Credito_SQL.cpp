/*
 * Holds the two queries that the credit panel runs once a customer's figures are open, and
 * registers each one in the SQL catalogue.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Credito_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The test on form 2 is repeated here, so a customer analysed in another way yields no row and no
// logo.
const char Q_LogoAnaliseCredito_SQL[] =
    "SELECT /*PRG#270*/ T.ID_TIPO_ANALISE_CREDITO, T.SUPPLIER_LOGOTIPO "
    "  FROM VELMO_FIN.CLIENTE C JOIN VELMO_FIN.TIPO_ANALISE_CREDITO T ON T.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO "
    " WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) AND C.FORMA_ANALISE_CREDITO = 2";

// The inner join gives no row to a user without a permission record in the company, which hides
// the request button. USUARIO must be held in upper case to match.
const char Q_ValidaBotaoSolicitaCredito_SQL[] =
    "SELECT /*PRG#270*/ COALESCE(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO, "
    "       COALESCE(AC.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO "
    "  FROM VELMO_VEN.PARAMETROS P JOIN VELMO_VEN.PERMISSAO_ANALISE_CREDITO AC ON AC.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
    " WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND AC.USUARIO = upper(session_user)";

VELMO_SQL_CATALOG(DigitacaoPedidoDetalheCredito, Q_LogoAnaliseCredito_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoDetalheCredito, Q_ValidaBotaoSolicitaCredito_SQL);

}  // namespace orders
