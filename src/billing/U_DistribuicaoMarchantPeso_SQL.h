/*
 * Builds the SQL of the distribution by weight as compile-time strings, so the pieces that several
 * texts share are macros pasted between literals. Most texts are bound to one order through
 * :SEQUENCIAL_PEDIDO and subtract or list what its distributions already hold. A row goes from the
 * remaining-weight query to a header, then to its items, and the insert and modify parameters
 * carry the names of the columns that the matching select returns. The customer texts share one
 * eligibility rule, so the search and the check of a typed code accept the same customers.
 */
#pragma once
// The texts of the butcher distribution by weight that differ from the one by quantity: what
// remains by weight with its three averages, the header with its collection species, the items
// with their weight, the customers through the order customer's agents, and the item dialog's
// availability without composition expansion.
#include "billing/U_DistribuicaoMarchant_SQL.h"

namespace billing {

// A complete block comment ending in a newline, so a text joined after it starts on its own line
// and runs unchanged.
inline constexpr char kDMP_Marca[] = "/*PRG#8768*/\n";
// Differs from the mark above only in its number, which keeps the two kinds of statement apart
// when their text is read.
inline constexpr char kDMP_MarcaDetalhe[] = "/*PRG#8769*/\n";

// A divisor whose integer part is 0 counts as 1.
#define VELMO_DMP_DIVISOR(X) "CASE WHEN TRUNC(" X ") = 0 THEN 1 ELSE " X " END"
// Quantity loaded less quantity distributed; the COALESCE makes a product with no distribution yet
// count as 0 instead of turning the result null. With 10 loaded and 4 distributed it gives 6. As a
// divisor, 6 stays 6 and 2.5 stays 2.5, but 0.6 truncates to 0 and is replaced by 1, which also
// avoids a division by zero.
#define VELMO_DMP_RESTA "T.QUANTIDADE - COALESCE(D.QUANTIDADE, 0)"
// Has no parentheses of its own, so the query below adds them before dividing; without them only
// the COALESCE would be divided. With 250 loaded, 90 given and 6 of 10 pieces left, the remaining
// average is (250 - 90) / 6, about 26.67, while the loaded average is 250 / 10 = 25. The query
// filters on the quantity alone: a row leaves when no quantity remains, whatever weight is left,
// and a negative remainder keeps it in the list.
#define VELMO_DMP_PESO_RESTA "T.PESO_DISTRIBUICAO - COALESCE(D.PESO_MARCHANT, 0)"

// What remains by weight: per product and loaded weight (the weight of the item's boxes; of the
// composition's children when the product is loaded by its composition).
inline constexpr char Q_DMP_Produto_SQL[] =
    "SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA,\n"
    "       " VELMO_DMP_RESTA " QUANTIDADE, T.QUANTIDADE QUANTIDADE_DISTRIBUICAO, T.VALOR_UNITARIO,\n"
    "       T.PESO_DISTRIBUICAO, " VELMO_DMP_PESO_RESTA " PESO_A_DISTRIBUIR,\n"
    "       (" VELMO_DMP_PESO_RESTA ") / " VELMO_DMP_DIVISOR(VELMO_DMP_RESTA) " PESO_MEDIO_DISTRIBUIR,\n"
    "       T.PESO_DISTRIBUICAO / " VELMO_DMP_DIVISOR("T.QUANTIDADE") " PESO_MEDIO_EMBARCADO,\n"
    "       PR.PESO_BRUTO PESO_MEDIO_PRODUTO\n"
    "  FROM (SELECT X.SEQUENCIAL_PRODUTO, X.PESO_DISTRIBUICAO, SUM(X.QUANTIDADE_FATURAR) QUANTIDADE,\n"
    "               MAX(X.VALOR_UNITARIO) VALOR_UNITARIO\n"
    "          FROM (SELECT I.SEQUENCIAL_PRODUTO, I.QUANTIDADE_FATURAR, I.VALOR_UNITARIO,\n"
    "                       COALESCE((SELECT SUM(L.PESO) FROM VELMO_VEN.ITEM_PEDIDO_LOTE L\n"
    "                                  WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                                    AND CASE WHEN COALESCE(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
    "                                             THEN L.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO_FILHO\n"
    "                                                                             FROM VELMO_VEN.COMPOSICAO C\n"
    "                                                                            WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
    "                                             ELSE COALESCE(L.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO) = I.SEQUENCIAL_PRODUTO\n"
    "                                        END), 0) PESO_DISTRIBUICAO\n"
    "                  FROM VELMO_VEN.ITEM_PEDIDO I\n"
    "                  JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X\n"
    "         GROUP BY X.SEQUENCIAL_PRODUTO, X.PESO_DISTRIBUICAO) T\n"
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN (SELECT DI.SEQUENCIAL_PRODUTO, SUM(DI.QUANTIDADE) QUANTIDADE, SUM(DI.PESO_MARCHANT) PESO_MARCHANT\n"
    "               FROM VELMO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI\n"
    "               JOIN VELMO_VEN.DISTRIBUICAO_MARCHANT DM ON DM.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT\n"
    "              WHERE DM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "              GROUP BY DI.SEQUENCIAL_PRODUTO) D ON D.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
    " WHERE " VELMO_DMP_RESTA " <> 0\n"
    " ORDER BY PR.CODIGO_PRODUTO";

// The order's items by ordered quantity per product and unit value, less what the order's
// distributions hold; no composition expansion.
#define VELMO_DMP_DISPONIVEL                                                                                   \
    "SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, T.VALOR_UNITARIO,\n"                       \
    "       T.QUANTIDADE - COALESCE(D.QUANTIDADE, 0) QUANTIDADE\n"                                            \
    "  FROM (SELECT I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, SUM(I.QUANTIDADE) QUANTIDADE\n"                    \
    "          FROM VELMO_VEN.ITEM_PEDIDO I\n"                                                                \
    "         WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"                                               \
    "         GROUP BY I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO) T\n"                                           \
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"                           \
    "  LEFT JOIN (" VELMO_DM_DISTRIBUIDO ") D ON D.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"               \
    " WHERE T.QUANTIDADE - COALESCE(D.QUANTIDADE, 0) <> 0\n"
// The shared text ends inside its WHERE with a newline, so a further condition can be added with
// AND. Anything put after that WHERE in the macro, such as an ORDER BY, would break this text.
inline constexpr char Q_DMP_Disponivel_SQL[] = VELMO_DMP_DISPONIVEL "   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO";
// Wraps the shared text because it returns a row per unit value, while the search shows one per
// product. With nothing distributed yet, 5 at one price and 3 at another appear as a single line
// with 8. ORDER BY 2 sorts by the description, so the column order matters.
inline constexpr char Q_DMP_PesquisaProduto_SQL[] =
    "SELECT X.CODIGO_PRODUTO \"Código\", X.DESCRICAO \"Descrição\", SUM(X.QUANTIDADE) \"Quantidade\"\n"
    "  FROM (" VELMO_DMP_DISPONIVEL ") X\n GROUP BY X.CODIGO_PRODUTO, X.DESCRICAO\n ORDER BY 2";

// The unit value of the first order item of a product code.
inline constexpr char Q_DMP_ValorUnitario_SQL[] = R"SQL(SELECT I.VALOR_UNITARIO
  FROM VELMO_VEN.ITEM_PEDIDO I
  JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND CAST(P.CODIGO_PRODUTO AS varchar) LIKE :CODIGO_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)SQL";

// The items of the order's distributions of one product code, with their weight over all rows.
inline constexpr char Q_DMP_ValidaDistribuicao_SQL[] = R"SQL(SELECT DI.ID_DISTRIBUICAO_MARCHANT_ITEM, DI.QUANTIDADE, DI.PESO_MARCHANT,
       SUM(DI.PESO_MARCHANT) OVER () PESO_DISTRIBUIDO
  FROM VELMO_VEN.DISTRIBUICAO_MARCHANT_ITEM DI
  JOIN VELMO_VEN.DISTRIBUICAO_MARCHANT DM ON DM.ID_DISTRIBUICAO_MARCHANT = DI.ID_DISTRIBUICAO_MARCHANT
  JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO
 WHERE DM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)SQL";

// The header with its collection species.
inline constexpr char Q_DMP_Distribuicao_SQL[] = R"SQL(SELECT D.ID_DISTRIBUICAO_MARCHANT, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO,
       D.SEQUENCIAL_CONDICAO_PAGAMENTO, D.ID_ESPECIE_COBRANCA
  FROM VELMO_VEN.DISTRIBUICAO_MARCHANT D
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND D.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT)SQL";
// The key is a parameter, so it must be known before the insert runs. The species is a plain value
// with no check in this text; whether it may be used is answered by Q_DMP_Especie_SQL.
inline constexpr char Upd_DMP_Distribuicao_Insert_SQL[] = R"SQL(INSERT INTO VELMO_VEN.DISTRIBUICAO_MARCHANT
  (ID_DISTRIBUICAO_MARCHANT, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)
VALUES (:ID_DISTRIBUICAO_MARCHANT, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA))SQL";
// Finds the row by the key it had when read, the OLD_ parameter, and does not change that key. The
// four other columns are all written, so each parameter needs its value even when only one was
// edited.
inline constexpr char Upd_DMP_Distribuicao_Modify_SQL[] = R"SQL(UPDATE VELMO_VEN.DISTRIBUICAO_MARCHANT
   SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
 WHERE ID_DISTRIBUICAO_MARCHANT = :OLD_ID_DISTRIBUICAO_MARCHANT)SQL";

// The items with their weight.
inline constexpr char Q_DMP_ItemDistribuicao_SQL[] = R"SQL(SELECT I.ID_DISTRIBUICAO_MARCHANT_ITEM, I.ID_DISTRIBUICAO_MARCHANT, I.SEQUENCIAL_PRODUTO,
       P.CODIGO_PRODUTO, P.DESCRICAO, P.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,
       I.PESO_MARCHANT
  FROM VELMO_VEN.DISTRIBUICAO_MARCHANT_ITEM I
  JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.ID_DISTRIBUICAO_MARCHANT = :ID_DISTRIBUICAO_MARCHANT
 ORDER BY I.ID_DISTRIBUICAO_MARCHANT_ITEM)SQL";
// Stores only the product's key; the code, description and unit that the select above returns come
// from its join with PRODUTO and have no column here. An item needs the key of its header, so the
// header's key must be settled first.
inline constexpr char Upd_DMP_Item_Insert_SQL[] = R"SQL(INSERT INTO VELMO_VEN.DISTRIBUICAO_MARCHANT_ITEM
  (ID_DISTRIBUICAO_MARCHANT_ITEM, ID_DISTRIBUICAO_MARCHANT, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO_MARCHANT)
VALUES (:ID_DISTRIBUICAO_MARCHANT_ITEM, :ID_DISTRIBUICAO_MARCHANT, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
        :PESO_MARCHANT))SQL";
// The header key is not in the SET list, so a modified item stays in the distribution it was
// inserted into. Quantity and weight are written together, which keeps the sums of the
// remaining-weight query in step with the edit.
inline constexpr char Upd_DMP_Item_Modify_SQL[] = R"SQL(UPDATE VELMO_VEN.DISTRIBUICAO_MARCHANT_ITEM
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
       PESO_MARCHANT = :PESO_MARCHANT
 WHERE ID_DISTRIBUICAO_MARCHANT_ITEM = :OLD_ID_DISTRIBUICAO_MARCHANT_ITEM)SQL";

// The customers of every agent that serves the order's customer, not blocked by their latest
// block-history row.
#define VELMO_DMP_CLIENTES_ELEGIVEIS                                                                          \
    "  FROM VELMO_FIN.CLIENTE CL\n"                                                                           \
    "  JOIN VELMO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE\n"                                         \
    "  JOIN VELMO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"                    \
    " WHERE CR.CODIGO_REPRESENTANTE IN (SELECT A.CODIGO_REPRESENTANTE FROM VELMO_FIN.CLIENTE_REPRESENTANTE A\n" \
    "                                    WHERE A.CODIGO_CLIENTE = :CODIGO_CLIENTE_PEDIDO)\n"                  \
    "   AND COALESCE((SELECT H.TIPO FROM VELMO_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"                            \
    "                  WHERE H.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"                                          \
    "                  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B'\n"
// DISTINCT is needed because the join gives a row per agent: a customer served by two agents of
// the order's customer would be listed twice. The latest block row is the one with the highest
// date and, on equal dates, the highest id; only type B there excludes the customer. One with no
// history gets a blank from the COALESCE and stays. If the order's customer has no agent, the list
// is empty.
inline constexpr char Q_DMP_PesquisaCliente_SQL[] =
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", CL.RAZAO_SOCIAL \"Razão Social\",\n"
    "       CL.CGC \"CNPJ\"\n" VELMO_DMP_CLIENTES_ELEGIVEIS " ORDER BY 2";
// Applies the same rule to one entity code: a row means the customer may be chosen, no row means
// it may not. LIMIT 1 does the work of DISTINCT here, as one match is enough. The macro ends
// inside its WHERE, which is why the condition starts with AND.
inline constexpr char Q_DMP_ClienteElegivel_SQL[] =
    "SELECT E.CODIGO_ENTIDADE\n" VELMO_DMP_CLIENTES_ELEGIVEIS "   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE LIMIT 1";
// Looks up by CODIGO_CLIENTE, not by the entity code that the customer search shows, so the two
// must not be swapped. It does not test eligibility, so the name of a customer blocked since the
// distribution was made is still found.
inline constexpr char Q_DMP_RazaoCliente_SQL[] =
    "SELECT RAZAO_SOCIAL FROM VELMO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";

// The chosen customer's distributions of the order.
inline constexpr char Q_DMP_PesquisaDistribuicao_SQL[] = R"SQL(SELECT D.ID_DISTRIBUICAO_MARCHANT "Código Distribuição", D.CODIGO_CLIENTE "Código_Cliente",
       CL.RAZAO_SOCIAL "Razão Social"
  FROM VELMO_VEN.DISTRIBUICAO_MARCHANT D
  JOIN VELMO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = D.CODIGO_CLIENTE
 WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY 1)SQL";

// Collection species: the search, the description, and whether it may be used (a bank slip
// species only with a current account configured for it).
inline constexpr char Q_DMP_PesquisaEspecie_SQL[] = R"SQL(SELECT ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição"
  FROM VELMO_FIN.ESPECIE_COBRANCA
 ORDER BY 2)SQL";
// An unknown species gives no row, which differs from a row with CONFIGURADA 0. Type CO gives 1
// only if at least one account row exists for the species, otherwise 0; another type gives 1
// without needing an account. A null type becomes a blank through the COALESCE, so it also gives
// 1; compared directly, null would not satisfy the <> test.
inline constexpr char Q_DMP_Especie_SQL[] = R"SQL(SELECT E.DESCRICAO,
       CASE WHEN COALESCE(E.TIPO, ' ') <> 'CO'
              OR EXISTS (SELECT 1 FROM VELMO_FIN.CONTA_CORRENTE_ESPECIE C WHERE C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA)
            THEN 1 ELSE 0 END CONFIGURADA
  FROM VELMO_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)SQL";

}  // namespace billing
