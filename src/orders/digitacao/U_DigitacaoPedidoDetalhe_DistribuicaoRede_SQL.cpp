/*
 * Builds the SQL texts that read, generate and write a chain order's store distribution, then
 * passes each one to VELMO_SQL_CATALOG under one group name. The repeated store columns come from
 * list macros that apply a fragment macro to a run of column numbers, and the compiler joins the
 * adjacent literals into one text. Commas and operators live inside the fragments, so where a list
 * may stand in a statement depends on the fragment it expands. The helper macros are undefined at
 * the end and do not leak into other code.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_DistribuicaoRede_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// The 50 store columns (and the 15 with a legal name), one macro call per column number.
#define DR_LOJAS_2_50(X)                                                                                                  \
    X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) \
    X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41)    \
    X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50)
// Column 1 is kept apart because the UPDATE writes it by hand, without a leading comma, and
// expands only columns 2 to 50.
#define DR_LOJAS(X) X(1) DR_LOJAS_2_50(X)
#define DR_RAZOES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15)

// Ends in a comma, so another select item must follow the expanded list. DR_CODIGO(3) gives
// "D.CODIGO_CLIENTE_3, ".
#define DR_CODIGO(k) "D.CODIGO_CLIENTE_" #k ", "
// A scalar subquery instead of a join: an unused store column yields a NULL name and the item's
// row is kept.
#define DR_RAZAO(k) "(SELECT C.RAZAO_SOCIAL FROM VELMO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_" #k ") RAZAO_SOCIAL_" #k ", "
#define DR_FANTASIA(k) \
    "(SELECT C.NOME_FANTAZIA FROM VELMO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE_" #k ") NOME_FANTASIA_" #k ", "
#define DR_QUANTIDADE(k) "D.QUANTIDADE_" #k ", "
// Begins with the plus sign, which is why the query puts a 0 before the list. COALESCE keeps one
// empty store from turning the whole total into NULL.
#define DR_SOMA(k) " + COALESCE(D.QUANTIDADE_" #k ", 0)"
#define DR_GRAVA(k) ", QUANTIDADE_" #k " = CAST(:QUANTIDADE_" #k " AS numeric)"

// The average weight of a unit of the item: its stock's, else the product's net weight.
#define DR_PESO_MEDIO "COALESCE(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0)"

const char Q_ItemDistribuicaoRede_SQL[] =
    "SELECT /*PRG#270*/ D.ID_PEDIDO_DISTRIBUICAO_REDE, I.SEQUENCIAL_ITEM_PEDIDO, "
    DR_LOJAS(DR_CODIGO) DR_RAZOES(DR_RAZAO) DR_LOJAS(DR_FANTASIA) DR_LOJAS(DR_QUANTIDADE)
    "       0" DR_LOJAS(DR_SOMA) " TOTAL_DISTRIBUIDO, "
    "       PR.CODIGO_PRODUTO, PR.DESCRICAO, "
    "       CASE WHEN I.EXPEDIDO = 1 THEN COALESCE(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE) "
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * " DR_PESO_MEDIO " "
    "            ELSE COALESCE(I.QUANTIDADE, 0) END PESO_ITEM, "
    // By weight without an average weight there is no count of units: one is shown.
    "       CASE WHEN I.EXPEDIDO = 1 THEN COALESCE(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE) "
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(I.QUANTIDADE, 1) "
    "            WHEN I.QUANTIDADE / NULLIF(" DR_PESO_MEDIO ", 0) >= 1 THEN I.QUANTIDADE / " DR_PESO_MEDIO " "
    "            ELSE 1 END QUANTIDADE_ITEM, "
    "       I.QUANTIDADE, "
    "       CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' END TIPO_UNIDADE_MEDIDA "
    "  FROM VELMO_VEN.ITEM_PEDIDO I "
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "  LEFT JOIN VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
    " WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// Only quantities are written; the store codes stay as they are. A NULL row id matches nothing, so
// the statement then changes no row.
const char Upd_ItemDistribuicaoRede_SQL[] =
    "UPDATE VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE SET QUANTIDADE_1 = CAST(:QUANTIDADE_1 AS numeric)" DR_LOJAS_2_50(DR_GRAVA)
    " WHERE ID_PEDIDO_DISTRIBUICAO_REDE = CAST(:OLD_ID_PEDIDO_DISTRIBUICAO_REDE AS numeric)";

// The store columns in use of the order: COLUNA, CODIGO_CLIENTE.
#define DR_COLUNAS_DO_PEDIDO                                                                             \
    "SELECT K.K COLUNA, L.CODIGO_CLIENTE "                                                                \
    "  FROM generate_series(1, 50) K(K) "                                                                  \
    " CROSS JOIN LATERAL (SELECT MAX(CAST(to_jsonb(D) ->> ('codigo_cliente_' || K.K) AS numeric)) CODIGO_CLIENTE " \
    "                       FROM VELMO_VEN.PEDIDO_DISTRIBUICAO_REDE D "                                   \
    "                      WHERE D.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)) L "          \
    " WHERE L.CODIGO_CLIENTE IS NOT NULL "

const char Bloco_GeraLinhasDistribuicaoRede_SQL[] =
    "CALL VELMO_VEN.PKG_DISTRIBUICAO_REDE__GERA_LINHAS(CAST(:SEQUENCIAL_PEDIDO AS numeric))";

// The chain is found by the head office's CGC: the customer's CGC_MATRIZ or, when that is blank,
// its own CGC, so the order may belong to the head office or to a branch. SELECIONADO and
// OLD_SELECAO start equal, and a difference between them later marks a changed choice. The latest
// block record decides the situation, the higher id winning on equal dates; a customer without
// history counts as 'D'.
const char Q_RedesLojas_SQL[] =
    "SELECT /*PRG#270*/ CASE WHEN S.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO, CASE WHEN S.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO, "
    "       COUNT(S.COLUNA) OVER () QTDE_ADICIONADA, S.COLUNA, C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL, "
    "       COALESCE(B.TIPO, 'D') SITUACAO_CLIENTE, CASE WHEN B.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END DESCRICAO_SIT_CLIENTE "
    "  FROM VELMO_VEN.PEDIDO P "
    "  JOIN VELMO_FIN.CLIENTE O ON O.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
    "  JOIN VELMO_FIN.CLIENTE C ON C.CGC_MATRIZ = COALESCE(NULLIF(TRIM(O.CGC_MATRIZ), ''), O.CGC) "
    "  LEFT JOIN (" DR_COLUNAS_DO_PEDIDO ") S ON S.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
    "  LEFT JOIN LATERAL (SELECT H.TIPO FROM VELMO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
    "                      ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1) B ON true "
    " WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    " ORDER BY S.COLUNA NULLS LAST, C.RAZAO_SOCIAL, C.CODIGO_CLIENTE";

// Both lists travel as array text and are cast here; "{}" is a valid empty list.
const char Bloco_GravaLojasSelecionadas_SQL[] =
    "CALL VELMO_VEN.PKG_DISTRIBUICAO_REDE__GRAVA_LOJAS(CAST(:SEQUENCIAL_PEDIDO AS numeric), "
    "     CAST(:INCLUIDAS AS numeric[]), CAST(:EXCLUIDAS AS numeric[]))";

#undef CATALOGO
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoDistribuicaoRede, n)
CATALOGO(Q_ItemDistribuicaoRede_SQL);
CATALOGO(Upd_ItemDistribuicaoRede_SQL);
CATALOGO(Bloco_GeraLinhasDistribuicaoRede_SQL);
CATALOGO(Q_RedesLojas_SQL);
CATALOGO(Bloco_GravaLojasSelecionadas_SQL);
#undef CATALOGO
#undef DR_LOJAS_2_50
#undef DR_LOJAS
#undef DR_RAZOES
#undef DR_CODIGO
#undef DR_RAZAO
#undef DR_FANTASIA
#undef DR_QUANTIDADE
#undef DR_SOMA
#undef DR_GRAVA
#undef DR_PESO_MEDIO
#undef DR_COLUNAS_DO_PEDIDO

}  // namespace orders
