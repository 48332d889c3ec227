/*
 * Holds the SQL texts that work out a customer's credit position and the figures tested against
 * the credit limits. Two interchangeable queries give the position under the same column names:
 * one calls database functions for live figures, the other reads the newest replicated history
 * row. Both are assembled from shared string macros, so a change to a macro alters each query that
 * uses it. The remaining texts refresh that history, read a category's blocking flag, total the
 * day's other orders and log an occurrence. The macros exist only up to the #undef block, so a new
 * text that needs them must stand above it.
 */
#include "orders/U_CreditoCliente_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The value of an item of an order: shipped items by what was shipped (weight, shipped quantity,
// or the ordered quantity when that is 0), the others by the ordered quantity; unit items of a
// product sold by the kilo through the product's net weight. UN is the product's unit.
#define VALOR_ITEM_CREDITO(UN)                                                                                         \
    "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " UN " = 'KG' "                                                        \
    "     THEN CASE WHEN I.EXPEDIDO = 1 "                                                                             \
    "               THEN COALESCE(NULLIF(I.QUANTIDADE_PESO, 0), COALESCE(I.QUANTIDADE, 0) * COALESCE(PR.PESO_LIQUIDO, 0)) " \
    "               ELSE COALESCE(I.QUANTIDADE, 0) * COALESCE(PR.PESO_LIQUIDO, 0) END "                                  \
    "     WHEN I.TIPO_UNIDADE_MEDIDA = 'U' "                                                                            \
    "     THEN CASE WHEN I.EXPEDIDO = 1 THEN COALESCE(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), COALESCE(I.QUANTIDADE, 0)) "    \
    "               ELSE COALESCE(I.QUANTIDADE, 0) END "                                                                \
    "     ELSE CASE WHEN I.EXPEDIDO = 1 THEN COALESCE(NULLIF(I.QUANTIDADE_PESO, 0), COALESCE(I.QUANTIDADE, 0)) "        \
    "               ELSE COALESCE(I.QUANTIDADE, 0) END END * COALESCE(I.VALOR_UNITARIO, 0)"
// The result is compared with 'KG' inside VALOR_ITEM_CREDITO. If both columns are null the
// comparison is not true, and a unit item falls through to the branch that values it by plain
// quantity.
#define UNIDADE_PRODUTO "COALESCE(PR.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE_MEDIDA)"
// Looks at the weight unit before the sales unit. A product with weight unit 'KG' and sales unit
// 'CX' is therefore converted through its net weight here, but counted by quantity with
// UNIDADE_PRODUTO.
#define UNIDADE_PESO_PRODUTO "COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.UNIDADE_MEDIDA)"

// Opens an outer SELECT, so the text that follows must supply a subquery aliased X exposing the
// four amounts used here. The nesting is needed because SQL does not let one select item refer to
// the alias of another in the same list.
#define CREDITO_TOTAIS                                                                                                  \
    "SELECT X.*, "                                                                                                     \
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO "
// Ends with a comma, so more columns must follow it, and it needs the customer table under the
// alias C. TRANSLATE with an empty target deletes the listed characters in PostgreSQL:
// '12.345-6/x' becomes '123456X' after UPPER. The limit of the chain comes from the customer whose
// CGC equals this one's CGC_MATRIZ; ORDER BY makes the pick repeatable when several match, and 0
// stands for none.
#define CREDITO_CLIENTE                                                                                                 \
    "UPPER(TRIM(TRANSLATE(COALESCE(C.INSCRICAO_ESTADUAL, ''), '.-/', ''))) INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA, "  \
    "C.CODIGO_CLIENTE, C.FORMA_ANALISE_CREDITO, "                                                                      \
    "(SELECT SC.DESCRICAO FROM VELMO_FIN.SITUACAO_CLIENTE SC "                                                         \
    "  WHERE SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE) DESCRICAO_SITUACAO, "                     \
    "COALESCE(C.BLOQUEIO_LIMITE_CLIENTE, 0) BLOQUEIO_LIMITE_CLIENTE, "                                                 \
    "COALESCE(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO, "                                                               \
    "COALESCE((SELECT M.LIMITE_PEDIDO FROM VELMO_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ "                            \
    "           ORDER BY M.CODIGO_CLIENTE LIMIT 1), 0) VALOR_LIMITE_PEDIDO_REDE, "                                    \
    "SUBSTR(VELMO_VEN.PKG_PEDIDO__VENCIMENTO_TITULOS(CAST(:DATA_ENTREGA AS timestamp), "                               \
    "       CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric), CAST(:CODIGO_EMPRESA AS numeric)), 1, 100) VENCIMENTOS, "
// A left join keeps the customer's row when the category parameter is null or matches nothing.
// CP.TOLERANCIA is then null, and the queries read it as a tolerance of 0 percent.
#define CATEGORIA_CREDITO                                                                                               \
    "  LEFT JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric) "

// The lateral subquery names the three function results once, so the amounts below can reuse them,
// and turns null into 0 because a single null would blank every sum. With credit 10000, tolerance
// 5, debt 3000 and pending orders 1200, the tolerance is 500, the total debt 4200 and the
// available amount 10000 + 500 - 3000 - 1200 = 6300. The fixed ' ' and 1 at the end fill the two
// update status columns that the history query computes.
const char Q_CreditoCliente_SQL[] =
    CREDITO_TOTAIS
    "  FROM (SELECT /*PRG#270*/ " CREDITO_CLIENTE
    "               L.CREDITO VALOR_CREDITO_TOTAL, "
    "               ROUND(L.CREDITO * COALESCE(CP.TOLERANCIA, 0) / 100, 2) VALOR_TOLERANCIA_CTG, "
    "               L.DEBITO VALOR_DEBITO_FINANCEIRO, L.PENDENTES VALOR_DEBITO_PEDIDOS_PENDENTES, "
    "               L.PENDENTES VALOR_DEBITO_PED_EXIBICAO, L.DEBITO + L.PENDENTES VALOR_DEBITO_TOTAL, "
    "               L.CREDITO + ROUND(L.CREDITO * COALESCE(CP.TOLERANCIA, 0) / 100, 2) - L.DEBITO - L.PENDENTES VALOR_DISPONIVEL, "
    "               CAST(' ' AS varchar) OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO "
    "          FROM VELMO_FIN.CLIENTE C " CATEGORIA_CREDITO
    "          CROSS JOIN LATERAL (SELECT COALESCE(VELMO_FIN.PKG_CLIENTE__LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) CREDITO, "
    "                                     COALESCE(VELMO_FIN.PKG_CLIENTE__VALOR_DEBITO(C.CODIGO_CLIENTE), 0) DEBITO, "
    "                                     COALESCE(VELMO_FIN.PKG_CLIENTE__PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) PENDENTES) L "
    "         WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)) X";

// Lateral H picks one history row, the latest by date and then by highest id. Without any history
// the customer still comes back, with zero amounts, status 0 and the outdated-limit text. Lateral
// PV values the order on screen, and only if that order belongs to this customer; otherwise its
// SUM is null and counts as 0. With debt 3000, pending 1200 and an order worth 500,
// VALOR_DEBITO_TOTAL is 3700. Keep the column names in step with Q_CreditoCliente_SQL.
const char Q_CreditoClienteRPL_SQL[] =
    CREDITO_TOTAIS
    "  FROM (SELECT /*PRG#270*/ " CREDITO_CLIENTE
    "               COALESCE(H.VALOR_LIMITE_CREDITO, 0) VALOR_CREDITO_TOTAL, "
    "               ROUND(COALESCE(H.VALOR_LIMITE_CREDITO, 0) * COALESCE(CP.TOLERANCIA, 0) / 100, 2) VALOR_TOLERANCIA_CTG, "
    "               COALESCE(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO, "
    "               COALESCE(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES, "
    "               COALESCE(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO, "
    "               COALESCE(H.VALOR_DEBITO_FINANCEIRO, 0) + COALESCE(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) - COALESCE(PV.VALOR, 0) VALOR_DEBITO_TOTAL, "
    "               COALESCE(H.VALOR_LIMITE_CREDITO, 0) - COALESCE(H.VALOR_DEBITO_FINANCEIRO, 0) - COALESCE(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) "
    "                 + ROUND(COALESCE(H.VALOR_LIMITE_CREDITO, 0) * COALESCE(CP.TOLERANCIA, 0) / 100, 2) VALOR_DISPONIVEL, "
    "               CASE WHEN H.ID_HISTORICO_LIMITE_CREDITO_RPL IS NULL THEN 'LIMITE DESATUALIZADO!!!' "
    "                    ELSE COALESCE(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') END OBSERVACAO_ATUALIZACAO, "
    "               CASE WHEN H.ID_HISTORICO_LIMITE_CREDITO_RPL IS NULL THEN 0 ELSE COALESCE(H.SITUACAO_ATUALIZACAO, 0) END SITUACAO_ATUALIZACAO "
    "          FROM VELMO_FIN.CLIENTE C " CATEGORIA_CREDITO
    "          LEFT JOIN LATERAL (SELECT HH.* FROM VELMO_VEN.HISTORICO_LIMITE_CREDITO_RPL HH "
    "                              WHERE HH.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
    "                              ORDER BY HH.DATA_ATUALIZACAO DESC, HH.ID_HISTORICO_LIMITE_CREDITO_RPL DESC LIMIT 1) H ON TRUE "
    "          LEFT JOIN LATERAL (SELECT SUM(" VALOR_ITEM_CREDITO(UNIDADE_PRODUTO) ") VALOR "
    "                               FROM VELMO_VEN.ITEM_PEDIDO I "
    "                               JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
    "                               JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "                              WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    "                                AND P.CODIGO_CLIENTE = C.CODIGO_CLIENTE) PV ON TRUE "
    "         WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)) X";

// The arguments are positional, so their order must match the procedure's parameters. The third
// one is the constant 0 and has no token to bind.
const char Q_AtualizaHistCredito_SQL[] =
    "CALL VELMO_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(CAST(:P_CODIGO_CLIENTE AS numeric), CAST(:P_EMPRESA_LOCAL AS numeric), 0)";

// A null flag reads as 0, but an unknown or null category gives no row at all, so a reader has to
// handle an empty result as well as 0.
const char Q_CategoriaBloqueio_SQL[] =
    "SELECT COALESCE(CP.BLOQUEIO_POR_LIMITE, 0) FROM VELMO_VEN.CATEGORIA_PEDIDO CP "
    " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric)";

// An aggregate without GROUP BY returns exactly one row, and COALESCE makes it 0 when no order
// matches. Each item is rounded before summing: two items of 10.005 give 10.01 + 10.01 = 20.02,
// not 20.01. P_SEQUENCIAL_PEDIDO must not be null, since a comparison with null would exclude
// every order. In chain mode the head is matched by its own CGC and the other members by a shared
// CGC_MATRIZ.
const char Q_Pedidos_Dia_SQL[] =
    "SELECT /*PRG#270*/ COALESCE(SUM(ROUND(" VALOR_ITEM_CREDITO(UNIDADE_PESO_PRODUTO) ", 2)), 0) VALOR_TOTAL "
    "  FROM VELMO_VEN.PEDIDO P "
    "  JOIN VELMO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    " WHERE P.SEQUENCIAL_PEDIDO <> CAST(:P_SEQUENCIAL_PEDIDO AS numeric) AND P.SITUACAO <> 'C' "
    "   AND CAST(P.DATA_EMISSAO AS date) = CAST(:P_DATA_EMISSAO AS date) "
    "   AND (CASE WHEN COALESCE(CAST(:LIMITE_REDE AS numeric), 0) > 0 "
    "             THEN P.CODIGO_CLIENTE IN (SELECT R.CODIGO_CLIENTE FROM VELMO_FIN.CLIENTE R, VELMO_FIN.CLIENTE A "
    "                                         WHERE A.CODIGO_CLIENTE = CAST(:P_CODIGO_CLIENTE AS numeric) "
    "                                           AND ((R.CGC_MATRIZ = A.CGC_MATRIZ AND R.CGC <> A.CGC_MATRIZ) "
    "                                                OR R.CGC = A.CGC_MATRIZ)) "
    "             ELSE P.CODIGO_CLIENTE = CAST(:P_CODIGO_CLIENTE AS numeric) END)";

// USUARIO is a parameter too; when it is null, the upper-cased database session user is recorded
// instead. The key comes from the sequence and both dates from velmo.sysdate(), so the caller
// supplies neither.
const char Ins_OcorrenciaCliente_SQL[] =
    "INSERT INTO VELMO_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, "
    "       TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO) "
    "VALUES (nextval('velmo_fin.sq_ocorrencia_cliente'), CAST(:CODIGO_CLIENTE AS numeric), velmo.sysdate(), 'O', 0, "
    "        CAST(:HISTORICO AS varchar), velmo.sysdate(), COALESCE(CAST(:USUARIO AS varchar), upper(session_user)))";

#undef VALOR_ITEM_CREDITO
#undef UNIDADE_PRODUTO
#undef UNIDADE_PESO_PRODUTO
#undef CREDITO_TOTAIS
#undef CREDITO_CLIENTE
#undef CATEGORIA_CREDITO

// Every text defined above has its own entry under CreditoCliente; add a line here together with a
// new text.
VELMO_SQL_CATALOG(CreditoCliente, Q_CreditoCliente_SQL);
VELMO_SQL_CATALOG(CreditoCliente, Q_CreditoClienteRPL_SQL);
VELMO_SQL_CATALOG(CreditoCliente, Q_AtualizaHistCredito_SQL);
VELMO_SQL_CATALOG(CreditoCliente, Q_CategoriaBloqueio_SQL);
VELMO_SQL_CATALOG(CreditoCliente, Q_Pedidos_Dia_SQL);
VELMO_SQL_CATALOG(CreditoCliente, Ins_OcorrenciaCliente_SQL);

}  // namespace orders
