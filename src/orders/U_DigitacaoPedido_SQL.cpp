/*
 * Holds the SQL texts behind putting an order on a load: the mix of freight modalities, the
 * customer's open debts, the guarded link and the lookup of the load an order is on. The service
 * functions of the order screens bind the :name tokens and interpret an empty result, so changing
 * when a query returns no row changes their verdict.
 */
#include "orders/U_DigitacaoPedido_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The window count runs after GROUP BY, so it counts groups, not orders. Orders with modalities 1,
// 1 and 2 give two rows, each with Registros = 2. A load without orders gives no row.
const char Q_ModalidadesFreteRomaneio_SQL[] =
    " select p.codigo_modalidade_frete "
    "       ,count(*) over() Registros "
    "   from velmo_ven.pedido p "
    "  where p.sequencial_romaneio = :sequencial_romaneio "
    " group by p.codigo_modalidade_frete ";
// The parameter test sits in both halves, so a company without VALIDA_CLIENTE_DEV_ROMANEIO = 1
// gets no rows. A title due today is not overdue yet, because the limit is midnight at the start
// of today. Cheques have no due date test; a type 2 movement with a known return reason selects
// them, and EXISTS keeps several movements from repeating a cheque. The oldest due date must stay
// first, since the caller quotes only the first row.
const char Q_ClienteInadimplente_SQL[] =
    "SELECT X.CODIGO_CLIENTE, X.RAZAO_SOCIAL, X.DOCUMENTO, X.DATA_VENCIMENTO, X.VALOR "
    "  FROM (SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO DOCUMENTO, T.DATA_VENCIMENTO, T.VALOR "
    "          FROM VELMO_FIN.TITULO_RECEBER T "
    "          JOIN VELMO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA "
    "          JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
    "         WHERE T.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) "
    "           AND T.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA AS numeric) "
    "           AND E.TIPO IN ('CO', 'CA') "
    "           AND T.DATA_BAIXA IS NULL "
    "           AND T.DATA_VENCIMENTO < CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) "
    "           AND EXISTS (SELECT 1 FROM VELMO_VEN.PARAMETROS P "
    "                        WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND P.VALIDA_CLIENTE_DEV_ROMANEIO = 1) "
    "        UNION ALL "
    "        SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CAST(CH.NUMERO_CHEQUE AS varchar), CH.VENCIMENTO, CH.VALOR "
    "          FROM VELMO_FIN.CHEQUE_PRE CH "
    "          JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE "
    "         WHERE CH.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) "
    "           AND CH.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA AS numeric) "
    "           AND CH.DATA_BAIXA IS NULL "
    "           AND EXISTS (SELECT 1 FROM VELMO_FIN.MOVIMENTO_CHEQUE_PRE M "
    "                         JOIN VELMO_FIN.MOTIVO_DEVOLUCAO MD ON MD.CODIGO_MOTIVO_DEVOLUCAO = M.CODIGO_MOTIVO_DEVOLUCAO "
    "                        WHERE M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2) "
    "           AND EXISTS (SELECT 1 FROM VELMO_VEN.PARAMETROS P "
    "                        WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND P.VALIDA_CLIENTE_DEV_ROMANEIO = 1) "
    "       ) X "
    " ORDER BY X.DATA_VENCIMENTO";

// The load condition belongs in the UPDATE itself, so that two stations cannot both pass a
// separate check and then write. Zero updated rows means another load holds the order or the order
// does not exist. Repeating the link to the same load succeeds and rewrites user, time and loading
// position.
const char Upd_VinculaPedidoRomaneio_SQL[] =
    "update /*PRG# 0231*/ velmo_ven.pedido set sequencial_romaneio = :sequencial_romaneio, "
    "       usuario_inclusao_romaneio = :usuario, data_inclusao_romaneio = :data, "
    "       ordem_carregamento = :ordem "
    " where sequencial_pedido = :sequencial_pedido "
    "   and (sequencial_romaneio is null or sequencial_romaneio = :sequencial_romaneio)";
// An existing order on no load gives one row holding null, while an unknown order gives no row.
// The reader takes the value by position, so it must stay the first column.
const char Q_OutroRomaneio_SQL[] =
    "SELECT P.SEQUENCIAL_ROMANEIO FROM VELMO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO";

VELMO_SQL_CATALOG(DigitacaoPedido, Q_ModalidadesFreteRomaneio_SQL);
VELMO_SQL_CATALOG(DigitacaoPedido, Upd_VinculaPedidoRomaneio_SQL);
VELMO_SQL_CATALOG(DigitacaoPedido, Q_OutroRomaneio_SQL);
VELMO_SQL_CATALOG(DigitacaoPedido, Q_ClienteInadimplente_SQL);

}  // namespace orders
