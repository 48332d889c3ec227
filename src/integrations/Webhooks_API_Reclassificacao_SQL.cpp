#include "integrations/Webhooks_API_Reclassificacao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

#define ID "CAST(:ID_RECLASSIFICACAO AS numeric)"
// The members of an item, from an origin, a destination and one warehouse.
#define ITEM(origem, destino, almoxarifado, quantidade, peso)                                          \
    "SELECT " origem " \"codigo_produto_origem\", " almoxarifado " \"codigo_almoxarifado_origem\", "    \
    "       CAST(' ' AS varchar) \"id_endereco_origem\", " destino " \"codigo_produto_destino\", "      \
    "       " almoxarifado " \"codigo_almoxarifado_destino\", CAST(' ' AS varchar) \"id_endereco_destino\", " \
    "       " quantidade " \"quantidade\", " peso " \"peso\" "
// A product whose material has an EFD item type.
#define PRODUTO_EFD(p)                                                                       \
    " JOIN VELMO_MAT.MATERIAL M_" p " ON M_" p ".CODIGO_MATERIAL = " p ".CODIGO_MATERIAL "   \
    " JOIN VELMO_FIS.TIPO_ITEM_EFD TE_" p " ON TE_" p ".CODIGO_TIPO_ITEM_EFD = M_" p ".CODIGO_TIPO_ITEM_EFD "

// "OP": a reclassifying production table ('C'); each order's product becomes the product of the
// table's items, batch by batch.
const char Reclassificacao_CabecalhoOP_SQL[] =
    "SELECT T.CODIGO_EMPRESA \"codigo_empresa\", T.DATA_CRIACAO \"data\", 'OP' || CAST(T.ID_TABELA_PCP AS varchar) \"documento\" "
    "  FROM VELMO_PCP.TABELA_PCP T "
    " WHERE T.ID_TABELA_PCP = " ID " AND T.OPERACAO = 'C' "
    "   AND EXISTS (SELECT 1 FROM VELMO_PCP.ORDEM_PRODUCAO O JOIN VELMO_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO "
    PRODUTO_EFD("PO") " WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP) "
    "   AND EXISTS (SELECT 1 FROM VELMO_PCP.ITEM_TABELA_PCP IT JOIN VELMO_PCP.LOTE_ENTRADA L ON L.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP "
    "                WHERE IT.ID_TABELA_PCP = T.ID_TABELA_PCP) "
    " ORDER BY 2, 3";
const char Reclassificacao_ItensOP_SQL[] =
    ITEM("PO.CODIGO_PRODUTO", "PI.CODIGO_PRODUTO", "L.CODIGO_ALMOXARIFADO", "COUNT(*)", "COALESCE(SUM(L.PESO), 0)")
    "  FROM VELMO_PCP.TABELA_PCP T "
    "  JOIN VELMO_PCP.ORDEM_PRODUCAO O ON O.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "  JOIN VELMO_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO " PRODUTO_EFD("PO")
    "  JOIN VELMO_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "  JOIN VELMO_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO "
    "  JOIN VELMO_PCP.LOTE_ENTRADA L ON L.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP "
    " WHERE T.ID_TABELA_PCP = " ID " AND T.OPERACAO = 'C' AND PO.CODIGO_PRODUTO <> PI.CODIGO_PRODUTO "
    " GROUP BY PO.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, PI.CODIGO_PRODUTO "
    " ORDER BY 1, 4";

// "NF": the reception of an incoming note (same number, series and supplier) of products that
// belong to a composition whose parent material the note brings.
#define RECEPCAO_DA_NOTA                                                                                   \
    "  JOIN VELMO_VEN.RECEPCAO_PRODUTO RP ON RP.NOTA_ENTRADA = N.NOTA_ENTRADA "                            \
    "   AND RP.SERIE IS NOT DISTINCT FROM N.SERIE AND RP.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR "         \
    "  JOIN VELMO_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO "
#define COMPOSICAO_DA_NOTA(produto)                                                                         \
    "  FROM VELMO_VEN.COMPOSICAO C JOIN VELMO_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO " \
    " WHERE " produto " IN (C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_FILHO) "                             \
    "   AND EXISTS (SELECT 1 FROM VELMO_MAT.ITEM_ENTRADA IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA " \
    "                  AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)"
const char Reclassificacao_CabecalhoNF_SQL[] =
    "SELECT N.CODIGO_EMPRESA \"codigo_empresa\", N.DATA_ENTRADA \"data\", 'NE' || CAST(N.SEQUENCIAL_NOTA_ENTRADA AS varchar) \"documento\" "
    "  FROM VELMO_MAT.NOTA_ENTRADA N "
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = " ID
    "   AND EXISTS (SELECT 1 FROM VELMO_MAT.NOTA_ENTRADA N2 " RECEPCAO_DA_NOTA
    "                WHERE N2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
    "                  AND EXISTS (SELECT 1 " COMPOSICAO_DA_NOTA("IR.SEQUENCIAL_PRODUTO") ")) "
    " ORDER BY 2, 3";
const char Reclassificacao_ItensNF_SQL[] =
    ITEM("X.ORIGEM", "X.DESTINO", "X.CODIGO_ALMOXARIFADO", "SUM(X.QUANTIDADE)", "COALESCE(SUM(X.PESO), 0)")
    "  FROM (SELECT (SELECT MAX(PP.CODIGO_MATERIAL) " COMPOSICAO_DA_NOTA("R.SEQUENCIAL_PRODUTO") ") ORIGEM, "
    "               R.CODIGO_MATERIAL DESTINO, IR.CODIGO_ALMOXARIFADO, IR.PESO, "
    "               CASE WHEN R.ROMANEIO_COMPOSICAO = 1 "
    "                    THEN COALESCE((SELECT SUM(C.QUANTIDADE) FROM VELMO_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO), 0) "
    "                    WHEN R.CONTA_QUANTIDADE_EXPEDIDA = 0 THEN 1 "
    "                    ELSE COALESCE(NULLIF(IR.QUANTIDADE, 0), 1) END QUANTIDADE "
    "          FROM VELMO_MAT.NOTA_ENTRADA N " RECEPCAO_DA_NOTA
    "          JOIN VELMO_VEN.PRODUTO R ON R.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO "
    "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = " ID ") X "
    " WHERE X.ORIGEM <> X.DESTINO "
    " GROUP BY X.ORIGEM, X.CODIGO_ALMOXARIFADO, X.DESTINO "
    " ORDER BY 1, 4";
#undef RECEPCAO_DA_NOTA
#undef COMPOSICAO_DA_NOTA

// "FAT": the orders of a load with an item drawn from the stock account of a product whose
// material has an EFD item type, and with batches: each batch's product becomes the account's.
const char Reclassificacao_CabecalhoFAT_SQL[] =
    "SELECT P.CODIGO_EMPRESA \"codigo_empresa\", P.DATA_EMISSAO \"data\", 'ROM' || CAST(P.SEQUENCIAL_ROMANEIO AS varchar) \"documento\" "
    "  FROM VELMO_VEN.PEDIDO P "
    " WHERE P.SEQUENCIAL_ROMANEIO = " ID
    "   AND EXISTS (SELECT 1 FROM VELMO_VEN.ITEM_PEDIDO IP "
    "                 JOIN VELMO_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE_PRODUTO = IP.SEQ_CONTA_CORRENTE_ENTRADA "
    "                 JOIN VELMO_VEN.PRODUTO PE ON PE.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO " PRODUTO_EFD("PE")
    "                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "                  AND EXISTS (SELECT 1 FROM VELMO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)) "
    " ORDER BY 2, 3";
const char Reclassificacao_ItensFAT_SQL[] =
    ITEM("PL.CODIGO_PRODUTO", "PE.CODIGO_PRODUTO", "L.CODIGO_ALMOXARIFADO", "COUNT(*)", "COALESCE(SUM(L.PESO), 0)")
    "  FROM VELMO_VEN.PEDIDO P "
    "  JOIN VELMO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "  JOIN VELMO_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE_PRODUTO = IP.SEQ_CONTA_CORRENTE_ENTRADA "
    "  JOIN VELMO_VEN.PRODUTO PE ON PE.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO " PRODUTO_EFD("PE")
    "  JOIN VELMO_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
    "  JOIN VELMO_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = COALESCE(L.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_PRODUTO) "
    " WHERE P.SEQUENCIAL_ROMANEIO = " ID " AND PL.CODIGO_PRODUTO <> PE.CODIGO_PRODUTO "
    " GROUP BY PL.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, PE.CODIGO_PRODUTO "
    " ORDER BY 1, 4";

// "EP": a production table whose order has deboning weighings of a product with a composition;
// the children's reclassifying exits ('R', 'S') of the table become the order's product, in
// the weighed product's warehouse.
const char Reclassificacao_CabecalhoEP_SQL[] =
    "SELECT T.CODIGO_EMPRESA \"codigo_empresa\", T.DATA_CRIACAO \"data\", 'EP' || CAST(T.ID_TABELA_PCP AS varchar) \"documento\" "
    "  FROM VELMO_PCP.TABELA_PCP T "
    " WHERE T.ID_TABELA_PCP = " ID
    "   AND EXISTS (SELECT 1 FROM VELMO_PCP.ORDEM_PRODUCAO O "
    "                 JOIN VELMO_PEC.PESAGEM_DESOSSA W ON W.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO "
    "                WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "                  AND EXISTS (SELECT 1 FROM VELMO_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = W.SEQUENCIAL_PRODUTO)) "
    " ORDER BY 2, 3";
const char Reclassificacao_ItensEP_SQL[] =
    ITEM("X.ORIGEM", "X.DESTINO", "X.ALMOXARIFADO_PRODUTO", "COUNT(*)", "COALESCE(SUM(X.PESO), 0)")
    "  FROM (SELECT DISTINCT PF.CODIGO_MATERIAL ORIGEM, PO.CODIGO_PRODUTO DESTINO, M.CODIGO_ALMOXARIFADO ALMOXARIFADO_COMPOSICAO, "
    "               W.CODIGO_ALMOXARIFADO ALMOXARIFADO_PRODUTO, W.ID_PESAGEM_DESOSSA, W.PESO "
    "          FROM VELMO_PCP.TABELA_PCP T "
    "          JOIN VELMO_PCP.ORDEM_PRODUCAO O ON O.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "          JOIN VELMO_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO "
    "          JOIN VELMO_PEC.PESAGEM_DESOSSA W ON W.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO "
    "          JOIN VELMO_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = W.SEQUENCIAL_PRODUTO "
    "          JOIN VELMO_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO "
    "          JOIN VELMO_VEN.CONTA_CORRENTE_PRODUTO M ON M.ID_TABELA_PCP = T.ID_TABELA_PCP "
    "           AND M.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO "
    "          JOIN VELMO_VEN.TIPO_MOVIMENTO_PRODUTO TM ON TM.CODIGO_TIPO_MOVIMENTO = M.CODIGO_TIPO_MOVIMENTO "
    "         WHERE T.ID_TABELA_PCP = " ID " AND TM.CLASSIFICACAO = 'R' AND TM.OPERACAO = 'S' "
    "           AND M.QUANTIDADE > 0 AND M.QUANTIDADE_PESO > 0) X "
    " WHERE X.ORIGEM <> CAST(X.DESTINO AS varchar) "
    " GROUP BY X.ORIGEM, X.ALMOXARIFADO_COMPOSICAO, X.ALMOXARIFADO_PRODUTO, X.DESTINO "
    " ORDER BY 1, 4";
#undef ID
#undef ITEM
#undef PRODUTO_EFD

#define CATALOGO(n) VELMO_SQL_CATALOG(WebhooksReclassificacao, n)
CATALOGO(Reclassificacao_CabecalhoOP_SQL);
CATALOGO(Reclassificacao_ItensOP_SQL);
CATALOGO(Reclassificacao_CabecalhoNF_SQL);
CATALOGO(Reclassificacao_ItensNF_SQL);
CATALOGO(Reclassificacao_CabecalhoFAT_SQL);
CATALOGO(Reclassificacao_ItensFAT_SQL);
CATALOGO(Reclassificacao_CabecalhoEP_SQL);
CATALOGO(Reclassificacao_ItensEP_SQL);
#undef CATALOGO

}  // namespace integrations
