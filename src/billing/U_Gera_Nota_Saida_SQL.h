/*
 * Carries the SQL by which the goods of a load are spread over notes: what is left is listed, a
 * product is looked up and its balance taken, a note is created, items and boxes are attached, and
 * a count tells whether anything remains. Shared macros are pasted into several texts so that
 * lists, balances and checks apply one rule. A note counts against the goods when its ORIGEM is
 * 'M' and its SITUACAO is neither 'C' nor 'R'. Goods are tracked either per order item or, for a
 * load marked DISTRIBUIR C, per product with order item 0, and the texts of the two modes must not
 * be mixed.
 */
#pragma once
// The texts of the distribution notes of a butcher load: the screen's datasets, the item's
// cached-update statements, the checks of "&Gerar Nota" and of the item save, and the routines
// of numbering, boxes, totals and closing.
namespace billing {

// Nothing is defaulted here: a company without a parameter row gives an empty result, and a null
// column arrives as null.
inline constexpr char Q_GNS_Parametros_SQL[] = R"SQL(SELECT /*PRG#4492*/ P.UTILIZA_NFE, P.IDENTIFICACAO_AMBIENTE_NFE,
       P.CONSULTA_SINTEGRA_MARCHANT
  FROM VELMO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL";

// The orders of the load the screen distributes: those the billing left without a note of their
// own (a sale of a mixed load has its note already, and its goods are not the screen's).
#define VELMO_GNS_PEDIDOS_TELA                                                                    \
    "SELECT PT.SEQUENCIAL_PEDIDO FROM VELMO_VEN.PEDIDO PT\n"                                      \
    " WHERE PT.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(PT.SITUACAO, ' ') NOT IN ('C', 'CA')\n" \
    "   AND NOT EXISTS (SELECT 1 FROM VELMO_MAT.NOTA_SAIDA NP WHERE NP.SEQUENCIAL_PEDIDO = PT.SEQUENCIAL_PEDIDO\n" \
    "                      AND COALESCE(NP.ORIGEM, ' ') <> 'M' AND COALESCE(NP.SITUACAO, ' ') NOT IN ('C', 'R'))"

// The outer query filters by load again besides the macro's own filter, so the one parameter name
// occurs twice in the text. The left join keeps an order whose representative has no record: code
// 123 then reads "000123 - " with no name after it. COALESCE is needed because joining a null with
// || would make the whole label null.
inline constexpr char Q_GNS_Pedido_SQL[] =
    "SELECT V.*,\n"
    "       LPAD(CAST(V.CODIGO_CLIENTE AS varchar), 6, '0') || ' - ' || COALESCE(V.FANTASIA, '') CLIENTE,\n"
    "       LPAD(CAST(V.CODIGO_REPRESENTANTE AS varchar), 6, '0') || ' - ' || COALESCE(R.RAZAO_SOCIAL, '') REPRESENTANTE\n"
    "  FROM VELMO_VEN.V_PEDIDO V\n"
    "  LEFT JOIN VELMO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.CODIGO_REPRESENTANTE\n"
    " WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND V.SEQUENCIAL_PEDIDO IN (" VELMO_GNS_PEDIDOS_TELA ")\n"
    " ORDER BY V.ORDEM_CARREGAMENTO, V.SEQUENCIAL_PEDIDO";

// Quantity of each product already on the screen's notes of the load that stand.
#define VELMO_GNS_NA_NOTA                                                                         \
    "SELECT I.SEQUENCIAL_PRODUTO, SUM(I.QUANTIDADE) QUANTIDADE\n"                                 \
    "  FROM VELMO_VEN.ITEM_SAIDA_PRODUTO I\n"                                                     \
    "  JOIN VELMO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"        \
    " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R')\n" \
    "   AND N.ORIGEM = 'M'\n"                                                                      \
    " GROUP BY I.SEQUENCIAL_PRODUTO"
// Quantity of each order item already on the screen's notes of the load that stand.
#define VELMO_GNS_NO_ITEM                                                                         \
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO, SUM(I.QUANTIDADE) QUANTIDADE\n"                             \
    "  FROM VELMO_VEN.ITEM_SAIDA_PRODUTO I\n"                                                     \
    "  JOIN VELMO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"        \
    " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R')\n" \
    "   AND N.ORIGEM = 'M'\n"                                                                      \
    " GROUP BY I.SEQUENCIAL_ITEM_PEDIDO"

// The goods of the screen's orders still to distribute, per order item: what was shipped less
// what the screen's notes already hold of that item.
#define VELMO_GNS_ITEM_PEDIDO \
    "SELECT * FROM (\n" \
    "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_PEDIDO,\n" \
    "       IP.QUANTIDADE_EXPEDIDO - COALESCE(NN.QUANTIDADE, 0) QUANTIDADE, IP.VALOR_UNITARIO VALOR, IP.DESCONTO,\n" \
    "       PR.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, IP.QUANTIDADE_PESO PESO,\n" \
    "       (SELECT COUNT(*) FROM VELMO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n" \
    "         TOTAL_PECAS\n" \
    "  FROM VELMO_VEN.ITEM_PEDIDO IP\n" \
    "  JOIN VELMO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n" \
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n" \
    "  LEFT JOIN (" VELMO_GNS_NO_ITEM ") NN ON NN.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n" \
    " WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0\n" \
    "   AND PE.SEQUENCIAL_PEDIDO IN (" VELMO_GNS_PEDIDOS_TELA ")) X\n" \
    " WHERE X.QUANTIDADE <> 0\n" \
    " ORDER BY X.NOME, X.SEQUENCIAL_ITEM_PEDIDO"
// The select is a macro so that Q_GNS_RestamProdutos_SQL can wrap the very same text in a count.
// With 10 shipped and 4 on standing notes the row shows 6; with 10 on notes it shows 0 and drops
// out; with 12 it stays in the list as -2, though the count, which wants more than 0, passes over
// it. An item on no note finds no joined row and COALESCE subtracts 0. PESO and TOTAL_PECAS are
// those of the whole order item and do not shrink as notes take goods.
inline constexpr char Q_GNS_ItemPedido_SQL[] = VELMO_GNS_ITEM_PEDIDO;

// The same for a load marked DISTRIBUIR C: one row per product of the load.
#define VELMO_GNS_ITEM_PEDIDO_DISTRIBUIR \
    "SELECT * FROM (\n" \
    "SELECT 0 SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, 0 SEQUENCIAL_PEDIDO,\n" \
    "       SUM(IP.QUANTIDADE_EXPEDIDO) - MAX(COALESCE(NN.QUANTIDADE, 0)) QUANTIDADE, 0 VALOR, 0 DESCONTO,\n" \
    "       PR.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, SUM(IP.QUANTIDADE_PESO) PESO,\n" \
    "       SUM((SELECT COUNT(*) FROM VELMO_VEN.ITEM_PEDIDO_LOTE L\n" \
    "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)) TOTAL_PECAS\n" \
    "  FROM VELMO_VEN.ITEM_PEDIDO IP\n" \
    "  JOIN VELMO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n" \
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n" \
    "  LEFT JOIN (" VELMO_GNS_NA_NOTA ") NN ON NN.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n" \
    " WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0\n" \
    "   AND PE.SEQUENCIAL_PEDIDO IN (" VELMO_GNS_PEDIDOS_TELA ")\n" \
    " GROUP BY IP.SEQUENCIAL_PRODUTO, PR.UNIDADE_MEDIDA, PR.CODIGO_PRODUTO, PR.DESCRICAO) X\n" \
    " WHERE X.QUANTIDADE <> 0\n" \
    " ORDER BY X.NOME"
// The quantity on notes is joined per product and so repeats on each order item of that product,
// which is why it is taken with MAX and not SUM. Two items shipping 5 and 7 with 4 already on
// notes give 12 - 4 = 8; summing would subtract the 4 twice and give 4. Order, order item, price
// and discount come back as 0 because the row stands for several orders at once.
inline constexpr char Q_GNS_ItemPedidoDistribuir_SQL[] = VELMO_GNS_ITEM_PEDIDO_DISTRIBUIR;

// The note's items, with their value and the note's sums.
inline constexpr char Q_GNS_ItemSaida_SQL[] = R"SQL(SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS,
       SUM(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL, SUM(X.PESO) OVER () PESO_TOTAL_GERAL
  FROM (SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO,
               I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO, I.PESO,
               CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Unidade' ELSE 'Peso' END DESCRICAO_TIPO_UNIDADE,
               P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO,
               ROUND((CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE I.PESO END)
                     * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * COALESCE(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL,
               I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_NATUREZA_OPERACAO
          FROM VELMO_VEN.ITEM_SAIDA_PRODUTO I
          JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) X
 ORDER BY X.ID_ITEM_SAIDA_PRODUTO)SQL";
// Order item 0, the per-product mark, is stored as null by NULLIF, so such an item counts for its
// product and for no order item. The stored total uses the formula of Q_GNS_ItemSaida_SQL, and the
// two must change together: with quantity 3, weight 42.5, price 10 and discount 5, unit 'U' gives
// 3 * 9.5 = 28.50 and another unit gives 42.5 * 9.5 = 403.75. A null discount counts as 0 and a
// null tax situation becomes '040'. The casts give the server a type even for a parameter sent as
// null.
inline constexpr char Upd_GNS_ItemSaida_Insert_SQL[] = R"SQL(INSERT INTO VELMO_VEN.ITEM_SAIDA_PRODUTO
  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, VALOR_UNITARIO,
   VALOR_UNITARIO_PAUTA, TIPO_UNIDADE_MEDIDA, SEQUENCIAL_CONTA_CORRENTE, DESCONTO, PESO, VALOR_TOTAL,
   CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO)
VALUES (CAST(:ID_ITEM_SAIDA_PRODUTO AS numeric), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), CAST(:SEQUENCIAL_PRODUTO AS numeric),
        NULLIF(CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric), 0), CAST(:QUANTIDADE AS numeric), CAST(:VALOR_UNITARIO AS numeric),
        CAST(:VALOR_UNITARIO_PAUTA AS numeric), CAST(:TIPO_UNIDADE_MEDIDA AS varchar), CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric),
        CAST(:DESCONTO AS numeric), CAST(:PESO AS numeric),
        ROUND((CASE WHEN CAST(:TIPO_UNIDADE_MEDIDA AS varchar) = 'U' THEN CAST(:QUANTIDADE AS numeric) ELSE CAST(:PESO AS numeric) END)
              * (CAST(:VALOR_UNITARIO AS numeric)
                 - CAST(:VALOR_UNITARIO AS numeric) * COALESCE(CAST(:DESCONTO AS numeric), 0) / 100), 2),
        COALESCE(CAST(:CODIGO_SITUACAO_TRIBUTARIA AS varchar), '040'), CAST(:CODIGO_NATUREZA_OPERACAO AS numeric)))SQL";
// Removing an item frees its boxes and recomputes the note.
inline constexpr char Upd_GNS_ItemSaida_Delete_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__remove_item_distribuicao(CAST(:OLD_ID_ITEM_SAIDA_PRODUTO AS numeric))";

// The product of the item dialog among the goods with boxes of the screen's orders: the first
// order item of the product that still has a balance, else its first.
inline constexpr char Q_GNS_Produto_SQL[] =
    "SELECT IP.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO,\n"
    "       PR.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA, SUM(IP.QUANTIDADE_FATURAR) QUANTIDADE, MAX(IP.VALOR_UNITARIO) VALOR,\n"
    "       MAX(COALESCE(IP.DESCONTO, 0)) DESCONTO, PR.DESCRICAO NOME, SUM(L.PESO) PESO\n"
    "  FROM VELMO_VEN.ITEM_PEDIDO IP\n"
    "  JOIN VELMO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN (SELECT LO.SEQUENCIAL_ITEM_PEDIDO, SUM(LO.PESO) PESO FROM VELMO_VEN.ITEM_PEDIDO_LOTE LO\n"
    "              GROUP BY LO.SEQUENCIAL_ITEM_PEDIDO) L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "  LEFT JOIN (" VELMO_GNS_NO_ITEM ") NN ON NN.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
    "   AND COALESCE(IP.CANCELADO, 0) = 0 AND PE.SEQUENCIAL_PEDIDO IN (" VELMO_GNS_PEDIDOS_TELA ")\n"
    "   AND (L.SEQUENCIAL_ITEM_PEDIDO IS NOT NULL OR PR.ROMANEIO_COMPOSICAO = 1)\n"
    " GROUP BY IP.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.UNIDADE_MEDIDA, PR.DESCRICAO\n"
    " ORDER BY CASE WHEN SUM(IP.QUANTIDADE_FATURAR) > MAX(COALESCE(NN.QUANTIDADE, 0)) THEN 0 ELSE 1 END, IP.SEQUENCIAL_ITEM_PEDIDO\n"
    " LIMIT 1";
// Adds up the product over the orders of the load and returns order item 0, the value by which
// Q_GNS_ProdutoNota_SQL knows to count per product. QUANTIDADE is the full shipped amount with
// nothing taken off for existing notes; that second query supplies the part to subtract. A code
// that is not on the load gives no row.
inline constexpr char Q_GNS_ProdutoDistribuir_SQL[] = R"SQL(SELECT IP.SEQUENCIAL_PRODUTO, 0 SEQUENCIAL_ITEM_PEDIDO,
       PR.UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA, SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE, 0 VALOR, 0 DESCONTO,
       PR.DESCRICAO NOME, SUM(IP.QUANTIDADE_PESO) PESO
  FROM VELMO_VEN.ITEM_PEDIDO IP
  JOIN VELMO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND COALESCE(IP.CANCELADO, 0) = 0
 GROUP BY IP.SEQUENCIAL_PRODUTO, PR.UNIDADE_MEDIDA, PR.DESCRICAO)SQL";
// What the screen's notes already hold of the dialog's goods: of its order item, or, for a load
// marked DISTRIBUIR C (item 0), of its product.
inline constexpr char Q_GNS_ProdutoNota_SQL[] =
    "SELECT COALESCE((SELECT SUM(X.QUANTIDADE) FROM (" VELMO_GNS_NA_NOTA ") X\n"
    "                  WHERE CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric) = 0 AND X.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO), 0)\n"
    "     + COALESCE((SELECT SUM(Y.QUANTIDADE) FROM (" VELMO_GNS_NO_ITEM ") Y\n"
    "                  WHERE Y.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric)), 0) QUANTIDADE";
// A product ordered in three orders appears once, with its quantities added and nothing taken off
// for existing notes. Boxes are not asked for here, whereas Q_GNS_Produto_SQL wants boxes or
// ROMANEIO_COMPOSICAO = 1, so a product listed here can still give no row there. The quoted
// aliases keep accents and capitals in the column names, and ORDER BY 2 sorts by description, so
// moving columns changes the order.
inline constexpr char Q_GNS_PesquisaProduto_SQL[] =
    "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\",\n"
    "       SUM(IP.QUANTIDADE_FATURAR) \"Quantidade\"\n"
    "  FROM VELMO_VEN.ITEM_PEDIDO IP\n"
    "  JOIN VELMO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    " WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0\n"
    "   AND PE.SEQUENCIAL_PEDIDO IN (" VELMO_GNS_PEDIDOS_TELA ")\n"
    " GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
    " ORDER BY 2";
// The reference price of the product in the configuration's reference table; none: no row.
inline constexpr char Q_GNS_ValorPauta_SQL[] = R"SQL(SELECT IPR.PRECO
  FROM VELMO_VEN.ITEM_PRECO IPR
  JOIN VELMO.CONFIG_VELMO CV ON CV.TABELA_PAUTA = IPR.SEQUENCIAL_TABELA_PRECO
 WHERE IPR.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND IPR.PRECO > 0
 LIMIT 1)SQL";
// Goes from the product to its ICMS group, and from the customer to its state and that state's
// region code, which is what DESTINO holds; the order category narrows the group's lines further.
// When several lines fit, the lowest tax situation wins, '000' before '040'. A customer whose
// state has no match, or a group without a line for the category, gives no row, and an item then
// inserted with a null situation gets '040'.
inline constexpr char Q_GNS_GrupoIcms_SQL[] = R"SQL(SELECT IG.CODIGO_SITUACAO_TRIBUTARIA, IG.CODIGO_NATUREZA_OPERACAO
  FROM VELMO_VEN.PRODUTO P
  JOIN VELMO_VEN.ITEM_GRUPO_ICMS IG ON IG.CODIGO_GRUPO_ICMS = P.CODIGO_GRUPO_ICMS
  JOIN VELMO_MAT.ESTADO E ON E.CODIGO_REGIAO_UF = IG.DESTINO
  JOIN VELMO_FIN.CLIENTE C ON C.UF = E.UF
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY IG.CODIGO_SITUACAO_TRIBUTARIA
 LIMIT 1)SQL";

// Searches and look-ups of the header.
#define VELMO_GNS_CLIENTES                                                                        \
    "  FROM VELMO_FIN.CLIENTE CL\n"                                                               \
    "  JOIN VELMO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE\n"                             \
    " WHERE EXISTS (SELECT 1 FROM VELMO_FIN.CLIENTE_REPRESENTANTE CR\n"                           \
    "                WHERE CR.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"                               \
    "                  AND (CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"                    \
    "                       OR (:DISTRIBUIR = 'C' AND CR.CODIGO_REPRESENTANTE IN\n"               \
    "                           (SELECT S.NUMERO FROM VELMO.CLAUSULA_IN S WHERE S.CHAVE = 0))))\n"
// EXISTS keeps a customer linked to several representatives down to one row. With DISTRIBUIR 'C'
// the representatives listed in CLAUSULA_IN under CHAVE 0 count as well, so that list has to be
// filled before the search runs; if it is empty, just the customers of the given representative
// come back. The code column is CODIGO_ENTIDADE, the key Q_GNS_NomeCliente_SQL takes, and not the
// CODIGO_CLIENTE that note creation expects.
inline constexpr char Q_GNS_PesquisaCliente_SQL[] =
    "SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", CL.RAZAO_SOCIAL \"Razão Social\", CL.CGC \"CNPJ\"\n"
    VELMO_GNS_CLIENTES " ORDER BY 2";
// Looks among all entities, without the representative test of the search above, so finding a name
// does not show that the customer belongs to the representative.
inline constexpr char Q_GNS_NomeCliente_SQL[] =
    "SELECT E.FANTASIA FROM VELMO_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE";
// Limited to active categories, as these are offered for a new choice.
inline constexpr char Q_GNS_PesquisaCategoria_SQL[] = R"SQL(SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO "Código",
       C.DESCRICAO "Descrição"
  FROM VELMO_VEN.CATEGORIA_PEDIDO C
 WHERE C.ATIVA = 1
 ORDER BY 2)SQL";
// Has no test on ATIVA, so a category switched off since it was chosen still shows its
// description.
inline constexpr char Q_GNS_DescricaoCategoria_SQL[] =
    "SELECT C.DESCRICAO FROM VELMO_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO";
// The customer's last block record: latest date, highest key on ties.
inline constexpr char Q_GNS_Bloqueio_SQL[] = R"SQL(SELECT H.TIPO
  FROM VELMO_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC
 LIMIT 1)SQL";
// A Sintegra query of the customer for the order: the order in characters 39 to 46 of its note.
inline constexpr char Q_GNS_Sintegra_SQL[] = R"SQL(SELECT COUNT(*)
  FROM VELMO_FIN.ANEXO_CLIENTE A
 WHERE A.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND TRIM(SUBSTR(A.OBSERVACAO, 39, 8)) ~ '^[0-9]+$'
   AND CAST(TRIM(SUBSTR(A.OBSERVACAO, 39, 8)) AS numeric) = :SEQUENCIAL_PEDIDO)SQL";
// Compares the full timestamp: a parameter at midnight matches a note stored at midnight and not
// one stored at 10:30 that day. Neither SITUACAO nor ORIGEM is tested, so notes the balances leave
// out are counted here.
inline constexpr char Q_GNS_NotaNaData_SQL[] = R"SQL(SELECT COUNT(*)
  FROM VELMO_MAT.NOTA_SAIDA N
 WHERE N.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND N.DATA_EMISSAO = CAST(:DATA_EMISSAO AS timestamp))SQL";

// Reads like a query but runs a routine, which answers with the note's key and number; opening it
// a second time calls the routine again. The casts fix the argument types so that the server can
// pick the routine even when a value is null.
inline constexpr char Q_GNS_CriaNota_SQL[] = R"SQL(SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA
  FROM velmo_ven.pkg_nota_saida__cria_nota_distribuicao(CAST(:SEQUENCIAL_ROMANEIO AS numeric),
       CAST(:SEQUENCIAL_PEDIDO AS numeric), CAST(:CODIGO_CLIENTE AS numeric), CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric),
       CAST(:DATA_SAIDA AS timestamp), CAST(:DATA_EMISSAO AS timestamp), NULL, NULL))SQL";
// The boxes the item weighs, with their sums.
inline constexpr char Q_GNS_Lotes_SQL[] = R"SQL(SELECT L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.PESO_EMBALAGEM,
       SUM(L.PESO) OVER () SOMA_PESO, SUM(L.PESO_EMBALAGEM) OVER () SOMA_PESO_EMBALAGEM
  FROM velmo_ven.pkg_nota_saida__lotes_item_distribuicao(CAST(:SEQUENCIAL_ROMANEIO AS numeric),
       CAST(:SEQUENCIAL_PRODUTO AS numeric), CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric), CAST(:QUANTIDADE AS numeric),
       CAST(:POR_PRODUTO AS boolean)) L)SQL";
// One parameter carries the whole list of boxes in PostgreSQL's array form, such as {101,102}, so
// a single call links them. The numbers are box keys, as in ID_ITEM_PEDIDO_LOTE, and the first
// argument is the key of the note's item, not of the order item.
inline constexpr char Q_GNS_VinculaLotes_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__vincula_lotes(CAST(:ID_ITEM_SAIDA_PRODUTO AS numeric), CAST(:LOTES AS numeric[]))";
// Passes the note's key and no amounts, so the routine can work just from what is stored; cached
// item changes have to be written before this call for the totals to include them.
inline constexpr char Q_GNS_Totais_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__totais_distribuicao(CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric))";
// Also works from the stored note. The parameter is written in lower case, unlike those of the
// neighbouring texts, which matters to whoever binds or renames it.
inline constexpr char Q_GNS_Tributacao_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__tributacao(CAST(:sequencial_nota_saida AS numeric))";
// The weight the screen's notes of the load hold (a mixed load's sale is not distributed here).
inline constexpr char Q_GNS_PesoRomaneio_SQL[] = R"SQL(SELECT COALESCE(SUM(I.PESO), 0) PESO
  FROM VELMO_VEN.ITEM_SAIDA_PRODUTO I
  JOIN VELMO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
 WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R')
   AND N.ORIGEM = 'M')SQL";
// The key is the load's and not a note's, so one call reaches the notes of the load and not just
// the one on screen.
inline constexpr char Q_GNS_ExcluiSemItens_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__exclui_notas_sem_itens(CAST(:SEQUENCIAL_ROMANEIO AS numeric))";
// Gives four counts in one row. The last two split the standing notes of the load without overlap:
// a null ORIGEM becomes ' ' and falls on the side of notes the orders have of their own. With two
// notes of 'M', two of null and one of another origin, NOTAS_TELA is 2 and NOTAS_PROPRIAS is 3.
// NOTAS and PEDIDOS come from database functions with rules of their own, so NOTAS should not be
// assumed to equal that sum.
inline constexpr char Q_GNS_Quantidades_SQL[] =
    "SELECT velmo_ven.quantidade_notas_romaneio(CAST(:SEQUENCIAL_ROMANEIO AS numeric)) NOTAS,"
    " velmo_ven.quantidade_pedidos_romaneio(CAST(:SEQUENCIAL_ROMANEIO AS numeric)) PEDIDOS,"
    " (SELECT COUNT(*) FROM VELMO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)"
    "   AND N.ORIGEM = 'M' AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R')) NOTAS_TELA,"
    " (SELECT COUNT(*) FROM VELMO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)"
    "   AND COALESCE(N.ORIGEM, ' ') <> 'M' AND COALESCE(N.SITUACAO, ' ') NOT IN ('C', 'R')) NOTAS_PROPRIAS";
// Takes the same load key as Q_GNS_DesfazerPedidosTela_SQL but differs in reach: this one is for
// the load's billing as a whole, the other spares orders that have notes of their own. On a mixed
// load they are not interchangeable.
inline constexpr char Q_GNS_DesfazerFaturamento_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(CAST(:SEQUENCIAL_ROMANEIO AS numeric))";
// Whether goods of the screen's orders are still without a note (DISTRIBUIR C: per product).
inline constexpr char Q_GNS_RestamProdutos_SQL[] =
    "SELECT COUNT(*) FROM (" VELMO_GNS_ITEM_PEDIDO ") R WHERE R.QUANTIDADE > 0";
// The per-item count would not do for a DISTRIBUIR C load: its note items are stored with a null
// order item, so with 10 shipped and 10 on notes the per-item balance would still read 10, while
// the balance per product reads 0. A result of 0 means nothing is left to distribute; products
// with more on notes than shipped do not add to it.
inline constexpr char Q_GNS_RestamProdutosDistribuir_SQL[] =
    "SELECT COUNT(*) FROM (" VELMO_GNS_ITEM_PEDIDO_DISTRIBUIR ") R WHERE R.QUANTIDADE > 0";
// The billing of the screen's orders undone, the load's other orders keeping their notes.
inline constexpr char Q_GNS_DesfazerPedidosTela_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__desfazer_pedidos_sem_nota(CAST(:SEQUENCIAL_ROMANEIO AS numeric))";

}  // namespace billing
