/*
 * Gives the SQL that lists destination companies, moves an order through a procedure, undoes the
 * move with three deletes and an update, and cancels an order with a reason. The undo statements
 * depend on one another, so the caller runs them in one transaction. The two CALL texts are left
 * out of the catalogue entries at the end.
 */
#include "orders/consulta/U_DigitacaoPedidoConsulta_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// TO_CHAR with '09' keeps a leading place for the sign, so company 5 reads "( 05) " followed by
// its name. Sorting by this label therefore follows the padded code.
const char Q_EmpresaDestino_SQL[] =
    "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL "
    "  FROM VELMO_FIS.EMPRESA E "
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VELMO.EMPRESAS_PERMITIDAS P WHERE P.USUARIO = upper(session_user)) "
    "   AND E.CODIGO_EMPRESA <> CAST(:CODIGO_EMPRESA_ORIGEM AS numeric) "
    " ORDER BY 2";
// The count is 2 when the user may work in both companies. DISTINCT keeps repeated permission rows
// from raising it, and the same company bound twice gives at most 1.
const char Q_EmpresaPermitida_SQL[] =
    "SELECT COUNT(DISTINCT P.CODIGO_EMPRESA) FROM VELMO.EMPRESAS_PERMITIDAS P "
    " WHERE P.USUARIO = upper(session_user) AND P.CODIGO_EMPRESA IN (CAST(:EMPRESA1 AS numeric), CAST(:EMPRESA2 AS numeric))";
const char Blk_MoverPedidoEmpresa_SQL[] =
    "CALL VELMO_VEN.PKG_PEDIDO__MOVER_PEDIDO_EMPRESA(CAST(:SEQUENCIAL_PEDIDO_ORIGEM AS numeric), CAST(:CODIGO_EMPRESA_DESTINO AS numeric))";
const char Del_ItensPedidoMovido_SQL[] =
    "DELETE FROM VELMO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
const char Del_IntegracaoPedidoMovido_SQL[] =
    "DELETE FROM VELMO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
// The company is a second condition: a key whose row belongs to another company deletes nothing.
const char Del_PedidoMovido_SQL[] =
    "DELETE FROM VELMO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    "   AND CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// Finds the source order by company and number, not by key, and clears the cancellation date and
// reason along with restoring the state. The caller checks that one row changed.
const char Upd_ReativaPedidoOrigem_SQL[] =
    " UPDATE VELMO_VEN.PEDIDO      "
    "    SET SITUACAO = :SITUACAO, "
    "        DATA_CANCELAMENTO = NULL, "
    "        SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL "
    "  WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) "
    "    AND NUMERO_PEDIDO  = CAST(:NUMERO_PEDIDO AS numeric) ";

// Reason 1 is kept out of the list, and the added row with key 0 is the "nothing chosen" entry
// that the dialog refuses.
const char Q_MotivoCancelamento_SQL[] =
    "SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO FROM VELMO_VEN.MOTIVO_CANCELAMENTO WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1 "
    " UNION ALL SELECT 0, ' ' "
    " ORDER BY 1";
const char Q_PedidoCartao_SQL[] =
    "SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API "
    "  FROM VELMO_VEN.PEDIDO P JOIN VELMO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA "
    " WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
const char Blk_CancelarPedido_SQL[] =
    "CALL /*PRG# 0263*/ velmo_ven.pkg_pedido__cancelar(CAST(:sequencial_pedido AS numeric), CAST(:data AS timestamp), "
    "CAST(:sequencial_motivo AS numeric))";

VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Q_EmpresaDestino_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Q_EmpresaPermitida_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Del_ItensPedidoMovido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Del_IntegracaoPedidoMovido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Del_PedidoMovido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Upd_ReativaPedidoOrigem_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Q_MotivoCancelamento_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoConsulta, Q_PedidoCartao_SQL);

}  // namespace orders
