/*
 * Holds the SQL texts of the order item entry screen, most of them complete statements that are
 * registered in the SQL catalog at the end. The three Q_TabelaPreco_ pieces are fragments instead:
 * they are joined around a list of tables built elsewhere, in the order start, list, end and then
 * the optional negotiated filter. Several checks answer by the mere presence of a row, so an empty
 * result is a meaningful answer. Rights that depend on the person are looked up through
 * session_user and not through a parameter, which requires a database session opened under the
 * user's own name.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// Both names are put in upper case, so the match ignores case. A database user with no employee
// row gets an empty result, not a row of denied rights.
const char Q_Parametro_Funcionario_SQL[] =
    "SELECT /*PRG# 271*/ PERMITE_VISUALIZAR_COMISSAO, MODO_ALTERACAO_COMISSAO, PERMITE_DESATIVAR_VALIDACAO, VISUALIZA_CRITERIO_EXPEDICAO "
    "  FROM VELMO_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(session_user)";
// The representative is an inner join, so an order without one returns nothing. The commission
// type and the company parameters are left joins, and their columns are null when the row is
// missing. The configuration value is taken from the row with the lowest ID.
const char Q_Comissao_SQL[] =
    "SELECT /*PRG# 271*/ (SELECT C.UTILIZA_COMISSAO_PEDIDO FROM VELMO.CONFIG_VELMO C ORDER BY C.ID LIMIT 1) UTILIZA_COMISSAO_PEDIDO, "
    "       R.ID_TIPO_COMISSAO, T.COMPOSICAO, PA.ALTERA_COMISSAO_ITEM_PEDIDO "
    "  FROM VELMO_VEN.PEDIDO P JOIN VELMO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE "
    "  LEFT JOIN VELMO_FIN.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO "
    "  LEFT JOIN VELMO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
    " WHERE P.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric)";
// The default warehouse is returned only if the view lists it for the same company. A default of
// 10 that belongs to another company gives an empty result, just as if the company had no default.
const char Q_AlmoxarifadoPadrao_SQL[] =
    "SELECT P.ALMOXARIFADO_PADRAO FROM VELMO_VEN.PARAMETROS P WHERE EXISTS (SELECT 1 FROM VELMO_MAT.V_ALMOXARIFADO A "
    " WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO AND A.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)) "
    "   AND P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// The number returned is the one passed in; what counts is whether a row comes back, which tells
// that the order is linked to a return as a re-billed order.
const char Q_Refaturamento_SQL[] =
    "SELECT dpr.sequencial_pedido FROM VELMO_VEN.DEVOLUCAO_PEDIDO dp, VELMO_VEN.DEVOLUCAO_PEDIDO_REFATURADO dpr "
    " WHERE dp.id_devolucao_pedido = dpr.id_devolucao_pedido AND dpr.sequencial_pedido = CAST(:sequencial_pedido AS numeric)";
// With :CO at 0 the condition is ignored, so a product priced under three conditions gives three
// rows. A null :CO does not switch the filter off, because null <> 1 is not true. A null or zero
// :NOTA_DEVOLUCAO does switch off the note filter.
const char Q_ProdutoNaTabela_SQL[] =
    "select i.* from VELMO_VEN.item_preco i, VELMO_VEN.produto p "
    " where sequencial_tabela_preco = CAST(:sequencial_tabela_preco AS numeric) and i.sequencial_produto = p.sequencial_produto "
    "   and p.codigo_produto = CAST(:codigo_produto AS numeric) "
    "   and (CAST(:CO AS integer) <> 1 OR i.sequencial_condicao_pagamento = CAST(:sequencial_condicao_pagamento AS numeric)) "
    "   and (COALESCE(CAST(:NOTA_DEVOLUCAO AS numeric), 0) <= 0 OR P.CODIGO_PRODUTO IN (SELECT pr.codigo_produto "
    "        from VELMO_VEN.produto pr, VELMO_MAT.material m, VELMO_MAT.item_entrada ie WHERE ie.codigo_material = m.codigo_material "
    "         AND m.codigo_material = pr.codigo_material AND ie.sequencial_nota_entrada = CAST(:NOTA_DEVOLUCAO AS numeric)))";
// The unit code prefers the weight unit, while the description is joined on the unit of measure. A
// product with weight unit KG and unit of measure CX therefore returns the code KG with the
// description of CX. The left join keeps the product when its unit has no description row.
const char Q_ProdutoPadroes_SQL[] =
    "SELECT p.tipo_unidade_expedicao, un.descricao desc_unidade_produto, forma_expedicao_padrao, "
    "       COALESCE(p.codigo_unidade_peso, p.codigo_unidade_medida) codigo_unidade_medida, m.tipo_material, "
    "       COALESCE(permite_producao_encomenda, 0) permite_producao_encomenda "
    "  FROM VELMO_VEN.produto p JOIN VELMO_MAT.material m ON m.codigo_material = p.codigo_material "
    "  LEFT JOIN VELMO_MAT.unidade_medida un ON un.unidade_medida = p.codigo_unidade_medida "
    " WHERE p.codigo_produto = CAST(:codigo_produto AS numeric)";
// A row comes back only when the representative is linked to the product's line, so empty means
// that the line is not theirs.
const char Q_LinhaRepresentante_SQL[] =
    "select l.* from VELMO_VEN.produto p, VELMO_VEN.linha_representante l where p.sequencial_linha = l.sequencial_linha "
    "   and l.codigo_representante = CAST(:codigo_representante AS numeric) and p.codigo_produto = CAST(:codigo_produto AS numeric)";
const char Q_ProdutoCarregar_SQL[] =
    "Select permite_carregar_producao_dia, tipo_classificacao, descricao from VELMO_VEN.produto "
    " Where codigo_produto = CAST(:codigo_produto AS numeric)";
const char Q_MaterialProduto_SQL[] =
    "SELECT codigo_material FROM VELMO_VEN.produto WHERE codigo_produto = CAST(:codigo_produto AS numeric)";
// Reads the type of the latest entry in the material's block history. A material without history
// gives no row, since the maximum is then null, and two entries with the same latest date give two
// rows in no fixed order.
const char Q_Verifica_SQL[] =
    "SELECT TIPO FROM VELMO_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = CAST(:codigo_material AS varchar) "
    "   AND DATA = (SELECT MAX(DATA) FROM VELMO_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = CAST(:codigo_material AS varchar))";
// Narrower than Q_LinhaRepresentante_SQL: the link must also carry a discount other than zero. A
// null discount fails the comparison and counts as none.
const char Q_LinhaDesconto_SQL[] =
    "Select P.Sequencial_linha From VELMO_VEN.Produto P, VELMO_VEN.Linha_Representante L Where P.Codigo_produto = CAST(:codigo_produto AS numeric) "
    "   and P.Sequencial_Linha = L.Sequencial_linha and L.Desconto <> 0 and L.Codigo_Representante = CAST(:Codigo_Representante AS numeric)";
const char Q_Linha_SQL[] =
    "select sequencial_linha from VELMO_VEN.produto where codigo_produto = CAST(:codigo_produto AS numeric)";
// Uses the same unit preference as Q_ProdutoPadroes_SQL, weight unit first; keep the two in step.
const char Q_ProdutoChave_SQL[] =
    "select sequencial_produto, COALESCE(codigo_unidade_peso, codigo_unidade_medida) codigo_unidade_medida from VELMO_VEN.produto "
    " where codigo_produto = CAST(:codigo_produto AS numeric)";
// The function is evaluated on the product's row, so an unknown product code gives an empty result
// and the function is not called.
const char Q_ComissaoProduto_SQL[] =
    "Select VELMO_VEN.pkg_pedido__comissao(CAST(:sequencial_pedido AS numeric), p.sequencial_produto, "
    "       CAST(:sequencial_tabela_preco AS numeric)) Comissao from VELMO_VEN.produto p where p.codigo_produto = CAST(:codigo_produto AS numeric)";
// Finds the codes this client used for the product in other orders of the company, newest first,
// so the first row is the one to take. If order 810 had A1 and order 905 had B7, B7 comes first.
// There is no limit in the text, so later rows are older codes.
const char Q_CodigoProdutoClienteAnterior_SQL[] =
    "SELECT I.CODIGO_PRODUTO_CLIENTE FROM VELMO_VEN.ITEM_PEDIDO I JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    " WHERE PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) AND P.SEQUENCIAL_PEDIDO <> CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    "   AND P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND P.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) "
    "   AND I.CODIGO_PRODUTO_CLIENTE IS NOT NULL "
    " ORDER BY P.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC";
// An aggregate without grouping returns one row even when the item does not exist. In that case
// both sums are null, because the COALESCE works on each row inside the sum and not on its result.
const char Q_Expedido_SQL[] =
    "SELECT SUM(COALESCE(QUANTIDADE_PESO, 0)) PESO_LIQUIDO, SUM(COALESCE(QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE "
    "  FROM VELMO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = CAST(:chave AS numeric)";
const char Q_PesoProduto_SQL[] =
    "SELECT peso_liquido \"peso\" FROM VELMO_VEN.produto WHERE Codigo_Produto = CAST(:cod AS numeric)";
// Unlike Q_PesoProduto_SQL, which reads the fixed net weight, this asks the database function for
// a weight that takes company, issue date and warehouse.
const char Q_PesoMedioProduto_SQL[] =
    "SELECT VELMO_VEN.pkg_item_pedido__peso_medio(p.sequencial_produto, CAST(:codigo_empresa AS numeric), CAST(:data_emissao AS timestamp), "
    "       CAST(:codigo_almoxarifado AS numeric)) peso FROM VELMO_VEN.produto p WHERE p.codigo_produto = CAST(:codigo_produto AS numeric)";
// A table without a kind, or whose kind leaves the permission null, counts as 1, allowed. An
// unknown table gives no row at all.
const char Q_PermiteAlterarPreco_SQL[] =
    "select COALESCE(tp.permitir_alterar_preco, 1) Permissao from VELMO_VEN.tabela_preco tab "
    "  LEFT JOIN VELMO_VEN.tipo_tabela tp ON tab.Id_Tipo_Tabela = tp.Id_Tipo_Tabela "
    " where tab.sequencial_tabela_preco = CAST(:sequencial AS numeric)";
const char Q_BloqueiaFormaExpedicao_SQL[] =
    "SELECT BLOQUEIA_FORMA_EXPEDICAO FROM VELMO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// Only the presence of a row matters: it says that the current user is listed for this company.
const char Q_UsuarioFormaExpedicao_SQL[] =
    "SELECT 1 FROM VELMO_VEN.USUARIO_FORMA_EXPEDICAO WHERE UPPER(USUARIO) = UPPER(session_user) "
    "   AND CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// The configured stock version picks one of the two branches, so they never both return rows. A
// null or missing version counts as 1 and takes the first; 2 takes the second, which uses the
// shipping date and not the company; a version such as 3 returns nothing. Column names come from
// the first SELECT, so the second must keep the same order: boxes, weight, unit.
const char Q_Estoque_venda_SQL[] =
    "SELECT S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO, "
    "       COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA "
    "  FROM VELMO_VEN.PRODUTO PR, VELMO_MAT.PKG_SALDO_ESTOQUE__PPL_SALDO_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric), "
    "       CAST(:CODIGO_ALMOXARIFADO AS numeric), PR.CODIGO_MATERIAL, CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) S "
    " WHERE S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) "
    "   AND COALESCE((SELECT C.VERSAO_ESTOQUE_COMERCIAL FROM VELMO.CONFIG_VELMO C ORDER BY C.ID LIMIT 1), 1) = 1 "
    "UNION ALL "
    "SELECT S.QUANTIDADE_DISPONIVEL, S.PESO_DISPONIVEL, COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) "
    "  FROM VELMO_VEN.PRODUTO PR, VELMO_MAT.PKG_SALDO_ESTOQUE__PPL_SALDO_COMERCIAL_DISPONIVEL(CAST(:CODIGO_ALMOXARIFADO AS numeric), "
    "       PR.CODIGO_MATERIAL, CAST(date_trunc('day', velmo.sysdate()) AS timestamp), CAST(:DATA_EMBARQUE AS timestamp)) S "
    " WHERE S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) "
    "   AND (SELECT C.VERSAO_ESTOQUE_COMERCIAL FROM VELMO.CONFIG_VELMO C ORDER BY C.ID LIMIT 1) = 2";
// The weight is derived from the available quantity: 40 units of 12.5 give 500. A product without
// a net weight shows 0, while a null from the function stays null in both columns.
const char Q_Disponibilidade_SQL[] =
    "SELECT D.DISPONIVEL, D.DISPONIVEL * COALESCE(PR.PESO_LIQUIDO, 0) DISPONIVEL_PESO, "
    "       COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA "
    "  FROM VELMO_VEN.PRODUTO PR, (SELECT VELMO_VEN.PKG_DISPONIBILIDADE_PRODUTO__ESTOQUE_DISPONIVEL_COTA(CAST(:p_codigo_empresa AS numeric), "
    "       CAST(:p_sequencial_produto AS numeric), CAST(:p_sequencial_regiao_venda AS numeric), CAST(:p_sequencial_setor_venda AS numeric), "
    "       CAST(:p_data AS timestamp), CAST(:p_id_campanha_fifo AS numeric)) DISPONIVEL) D "
    " WHERE PR.SEQUENCIAL_PRODUTO = CAST(:p_sequencial_produto AS numeric)";
const char Q_CriterioFaturamento_SQL[] =
    "SELECT habilita_criterio_faturamento FROM VELMO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";

// The item's own price table: the header's list of tables of kind "P" wrapped as TMP.
const char Q_TabelaPreco_Inicio[] = "SELECT TMP.* FROM (";
// Closes the parenthesis opened by Q_TabelaPreco_Inicio, so the inner list must expose the columns
// tested here. Null counts as 0 on both sides: a table with no variation matches an order holding
// 0 or null. The text ends inside the WHERE so that a further AND can follow.
const char Q_TabelaPreco_Fim[] =
    ") TMP WHERE COALESCE(TMP.VARIACAO_UNIDADE_VENDIDA, 0) = COALESCE(CAST(:VARIACAO_UNIDADE_VENDIDA AS numeric), 0)";
// Valid only when appended after Q_TabelaPreco_Fim. The comparison is plain, so a null on either
// side matches no table.
const char Q_TabelaPreco_Negociada[] = " AND TMP.TIPO_QTDE_NEGOCIADA = CAST(:TIPO_QTDE_NEGOCIADA AS varchar)";
// Whether a payment condition is accepted depends on the table's price type: UN takes any, CA
// needs the condition listed for the table, and CO needs at least one item priced under it. Any
// other type returns nothing and so counts as not accepted.
const char Q_TabelaItemCondicao_SQL[] =
    "SELECT /*PRG# 271*/ 1 FROM VELMO_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = CAST(:NUMERO_TABELA AS varchar) "
    "   AND (T.TIPO_PRECO = 'UN' "
    "        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM VELMO_VEN.TABELA_PRECO_CONDICAO C "
    "             WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "
    "               AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric))) "
    "        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM VELMO_VEN.ITEM_PRECO I "
    "             WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "
    "               AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric))))";
// The current status is that of the latest occurrence; the ID settles which is later when two
// share the same date.
const char Q_TabelaItemSituacao_SQL[] =
    "SELECT /*PRG# 271*/ O.SITUACAO FROM VELMO_VEN.OCORRENCIA_TABELA_PRECO O "
    "  JOIN VELMO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO "
    " WHERE T.NUMERO_TABELA = CAST(:NUMERO_TABELA AS varchar) ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC LIMIT 1";
// A client with tables of their own may use only those; the representative's tables serve just
// clients that have none. If client 50 is linked to table 7 and the representative to table 9, an
// order for client 50 passes with 7 and not with 9. With :DESCENTRALIZADA at 1 the table must also
// belong to the order's company.
const char Q_TabelaItemDono_SQL[] =
    "SELECT /*PRG# 271*/ 1 FROM VELMO_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = CAST(:NUMERO_TABELA AS varchar) "
    "   AND (CAST(:DESCENTRALIZADA AS integer) <> 1 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)) "
    "   AND ((EXISTS (SELECT 1 FROM VELMO_VEN.TABELA_PRECO_REPRESENTANTE R WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "
    "                   AND R.CODIGO_REPRESENTANTE = CAST(:CODIGO_REPRESENTANTE AS numeric)) "
    "         AND NOT EXISTS (SELECT 1 FROM VELMO_FIN.CLIENTE_TABELA_PRECO C WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric))) "
    "        OR EXISTS (SELECT 1 FROM VELMO_FIN.CLIENTE_TABELA_PRECO C WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "
    "                   AND C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)))";
const char Pesq_ProdutoFaturamento_SQL[] =
    "SELECT /*PRG# 271*/ Descricao \"Descrição\", Codigo_Produto \"Cod. Produto\" FROM VELMO_VEN.Produto ORDER BY DESCRICAO";
// The conversion units of a product; :CODIGO_UNIDADE_FATURAMENTO empty lists them all.
const char Pesq_UnidadeFaturamento_SQL[] =
    "SELECT /*PRG #271*/ U.DESCRICAO \"Descrição\", U.UNIDADE_MEDIDA \"Código\" "
    "  FROM VELMO_MAT.UNIDADE_MEDIDA U, VELMO_MAT.CONVERSAO_UNIDADE C, VELMO_VEN.PRODUTO P "
    " WHERE U.UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
    "   AND P.CODIGO_PRODUTO = CAST(:codigo_produto AS numeric)";
// Repeats the joins of the search list above and adds the unit, so a typed unit is found exactly
// when the list would offer it. Change both together.
const char Q_UnidadeFaturamento_SQL[] =
    "SELECT /*PRG #271*/ U.DESCRICAO FROM VELMO_MAT.UNIDADE_MEDIDA U, VELMO_MAT.CONVERSAO_UNIDADE C, VELMO_VEN.PRODUTO P "
    " WHERE U.UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
    "   AND P.CODIGO_PRODUTO = CAST(:codigo_produto AS numeric) AND C.UNIDADE_MEDIDA_CONVERSAO = CAST(:CODIGO_UNIDADE_FATURAMENTO AS varchar)";

#undef CATALOGO
// The three Q_TabelaPreco_ fragments have no line below, as none of them is a statement by itself.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoDetalheProduto, n)
CATALOGO(Q_Parametro_Funcionario_SQL);
CATALOGO(Q_Comissao_SQL);
CATALOGO(Q_AlmoxarifadoPadrao_SQL);
CATALOGO(Q_Refaturamento_SQL);
CATALOGO(Q_ProdutoNaTabela_SQL);
CATALOGO(Q_ProdutoPadroes_SQL);
CATALOGO(Q_LinhaRepresentante_SQL);
CATALOGO(Q_ProdutoCarregar_SQL);
CATALOGO(Q_MaterialProduto_SQL);
CATALOGO(Q_Verifica_SQL);
CATALOGO(Q_LinhaDesconto_SQL);
CATALOGO(Q_Linha_SQL);
CATALOGO(Q_ProdutoChave_SQL);
CATALOGO(Q_ComissaoProduto_SQL);
CATALOGO(Q_CodigoProdutoClienteAnterior_SQL);
CATALOGO(Q_Expedido_SQL);
CATALOGO(Q_PesoProduto_SQL);
CATALOGO(Q_PesoMedioProduto_SQL);
CATALOGO(Q_PermiteAlterarPreco_SQL);
CATALOGO(Q_BloqueiaFormaExpedicao_SQL);
CATALOGO(Q_UsuarioFormaExpedicao_SQL);
CATALOGO(Q_Estoque_venda_SQL);
CATALOGO(Q_Disponibilidade_SQL);
CATALOGO(Q_CriterioFaturamento_SQL);
CATALOGO(Q_TabelaItemCondicao_SQL);
CATALOGO(Q_TabelaItemSituacao_SQL);
CATALOGO(Q_TabelaItemDono_SQL);
CATALOGO(Pesq_ProdutoFaturamento_SQL);
CATALOGO(Pesq_UnidadeFaturamento_SQL);
CATALOGO(Q_UnidadeFaturamento_SQL);
#undef CATALOGO

}  // namespace orders
