/*
 * Holds the SQL text for listing, searching and checking orders, plus one function that builds a
 * search condition at run time. The Q_ constants are statements with named parameters, while
 * CondicaoPesquisa and the two kFiltro constants yield fragments starting with AND, which only
 * work after an existing WHERE in a query that exposes PEDIDO. Several queries match
 * upper(session_user), so their result depends on the database login of the connection. The
 * statements, but not the fragments, are passed to VELMO_SQL_CATALOG at the end.
 */
#include "orders/digitacao/U_DigitacaoPedido_Lista_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// PESO_LIQUIDO takes the recorded weight once an item is shipped with a weight above zero.
// Otherwise a 'U' item multiplies quantity by average stock weight, and NULLIF makes a zero
// average fall back to the product weight: 10 units, average 0, product 2.5 gives 25. The LEFT
// JOIN on TRUE keeps the items when the configuration table is empty, and LIMIT 1 stops it from
// multiplying them. TEM_ITEM_LOTE is a count, not a 0/1 flag.
const char Q_ItemPedido_SQL[] =
    "SELECT /*PRG# 0263*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, "
    "       COALESCE(I.QUANTIDADE, 0) QUANTIDADE, "
    "       CASE WHEN I.EXPEDIDO = 1 AND I.QUANTIDADE_PESO > 0 THEN I.QUANTIDADE_PESO "
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(I.QUANTIDADE, 0) * COALESCE(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), PR.PESO_LIQUIDO, 0) "
    "            ELSE COALESCE(I.QUANTIDADE, 0) END PESO_LIQUIDO, "
    "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Und' ELSE 'Peso' END TIPO_UNIDADE, I.VALOR_UNITARIO, "
    "       VELMO_VEN.PKG_ITEM_PEDIDO__CALCULAR_VALOR_TOTAL(I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_PESO, I.VALOR_UNITARIO, "
    "         I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE, I.PESO_MEDIO_ESTOQUE, PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, "
    "         PR.PESO_LIQUIDO, CFG.CODIGO_PAIS_EMPRESA, P.CODIGO_INDICE, CFG.MOEDA_ESTRANGEIRA1, 2) VALOR_TOTAL, "
    "       COALESCE(I.QUANTIDADE_ORIGINAL, 0) QUANTIDADE_ORIGINAL, I.TIPO_UNIDADE_MEDIDA, I.EXPEDIDO, I.QUANTIDADE_CORTE, "
    "       I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.PESO_MINIMO_EXPEDICAO, PR.CODIGO_MATERIAL, "
    "       (SELECT COUNT(*) FROM VELMO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) TEM_ITEM_LOTE "
    "  FROM VELMO_VEN.ITEM_PEDIDO I "
    "  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "  JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
    "  LEFT JOIN (SELECT * FROM VELMO.CONFIG_VELMO LIMIT 1) CFG ON TRUE "
    " WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

const char Q_ConfigPedido_SQL[] =
    " select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from velmo.config_velmo";

// An empty result means either that the team does not exist or that the session user is not linked
// to it.
const char Q_EquipeVendaUsuarioLista_SQL[] =
    " SELECT /*PRG #0263*/ EQP.DESCRICAO "
    "   FROM VELMO_VEN.EQUIPE_VENDA EQP, "
    "        VELMO_VEN.EQUIPE_VENDA_USUARIO EQP_U "
    "  WHERE EQP.CODIGO_EQUIPE_VENDA = EQP_U.CODIGO_EQUIPE_VENDA "
    "    AND EQP_U.USUARIO = upper(session_user) "
    "    AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA ";
const char Q_RegiaoUsuario_SQL[] =
    "SELECT /*PRG# 0263*/ R.NOME FROM VELMO_FIN.REGIAO_VENDA R "
    " WHERE R.SEQUENCIAL_REGIAO_VENDA = CAST(:REGIAO AS numeric) "
    "   AND EXISTS (SELECT 1 FROM VELMO_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA "
    "                  AND U.USUARIO = upper(session_user))";

const char Q_PesquisaClienteRazao_SQL[] =
    "SELECT DISTINCT C.CODIGO_CLIENTE \"Código\",  C.RAZAO_SOCIAL \"Razão Social\"   FROM  VELMO_FIN.CLIENTE C ";
const char Q_PesquisaClienteFantasia_SQL[] =
    "SELECT DISTINCT C.CODIGO_CLIENTE \"Código\",  C.NOME_FANTAZIA \"Nome Fantasia\"   FROM  VELMO_FIN.CLIENTE C ";
// ORDER BY 2 sorts by description; DISTINCT requires the sort key to be in the select list.
const char Q_PesquisaEquipeVenda_SQL[] =
    "SELECT DISTINCT EQP.CODIGO_EQUIPE_VENDA \"Código\", EQP.DESCRICAO \"Descrição\" "
    "  FROM VELMO_VEN.EQUIPE_VENDA EQP JOIN VELMO_VEN.EQUIPE_VENDA_USUARIO U ON U.CODIGO_EQUIPE_VENDA = EQP.CODIGO_EQUIPE_VENDA "
    " WHERE U.USUARIO = upper(session_user) ORDER BY 2";
const char Q_PesquisaRegiaoTodas_SQL[] =
    "SELECT 0 \"Código\", '< Todas >' \"Nome\" "
    " UNION ALL SELECT R.SEQUENCIAL_REGIAO_VENDA, R.NOME FROM VELMO_FIN.REGIAO_VENDA R";
// A user linked to no region still gets the row with code 0.
const char Q_PesquisaRegiaoUsuario_SQL[] =
    "SELECT 0 \"Código\", '< Todas >' \"Nome\" "
    " UNION ALL SELECT R.SEQUENCIAL_REGIAO_VENDA, R.NOME FROM VELMO_FIN.REGIAO_VENDA R "
    " WHERE EXISTS (SELECT 1 FROM VELMO_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA "
    "                 AND U.USUARIO = upper(session_user))";

const char Q_PermiteGerarRomaneio_SQL[] =
    "SELECT PERMITE_GERAR_ROM_TELA_PEDIDO     FROM VELMO_RH.FUNCIONARIO   WHERE USERNAME = upper(session_user) ";
// Nothing limits this to one row: the same order number may match in several other companies.
const char Q_PedidoMovido_SQL[] =
    " SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_EMPRESA_MOVIDO  "
    "   FROM VELMO_VEN.PEDIDO P  "
    "  WHERE P.NUMERO_PEDIDO  = CAST(:NUMERO_PEDIDO AS numeric)   "
    "    AND P.CODIGO_EMPRESA <> CAST(:CODIGO_EMPRESA AS numeric)  "
    "    AND P.CODIGO_EMPRESA_MOVIDO IS NOT NULL ";

// Returns an empty string for an out-of-range index, so appending the result then adds no
// condition. The value stays a bound parameter; only text from the fixed tables enters the SQL.
// Field 0 with operator 3 gives " AND PEDIDO.NUMERO_PEDIDO = CAST(:VALOR_PESQUISA AS numeric)".
QString CondicaoPesquisa(int campo, int operador) {
    // Column, marker-free: how each field compares; numeric columns match a pattern as text.
    struct Campo {
        // A null comoNumero marks a field compared as text, the only case that reads coluna.
        const char *coluna, *comoTexto, *comoNumero;
    };
    // Callers select by position, so reordering rows changes the meaning of campo, and adding one
    // means raising the limit of 6 below. The CASE on CODIGO_EQUIPE_VENDA casts only all-digit
    // codes; others become NULL and match no comparison, not even <>.
    static const Campo campos[] = {
        {"PEDIDO.NUMERO_PEDIDO", "CAST(PEDIDO.NUMERO_PEDIDO AS varchar)", "PEDIDO.NUMERO_PEDIDO"},
        {"SEQUENCIAL_CATEGORIA_PEDIDO", "CAST(SEQUENCIAL_CATEGORIA_PEDIDO AS varchar)", "SEQUENCIAL_CATEGORIA_PEDIDO"},
        {"PEDIDO.SEQUENCIAL_ROMANEIO", "CAST(PEDIDO.SEQUENCIAL_ROMANEIO AS varchar)", "PEDIDO.SEQUENCIAL_ROMANEIO"},
        {"CODIGO_CLIENTE", "CAST(CODIGO_CLIENTE AS varchar)", "CODIGO_CLIENTE"},
        {"CGC_CLIENTE", "CGC_CLIENTE", nullptr},
        {"CODIGO_EQUIPE_VENDA", "CODIGO_EQUIPE_VENDA",
         "CASE WHEN CODIGO_EQUIPE_VENDA ~ '^[0-9]+$' THEN CAST(CODIGO_EQUIPE_VENDA AS numeric) END"},
        {"SEQUENCIAL_REGIAO_VENDA", "CAST(SEQUENCIAL_REGIAO_VENDA AS varchar)", "SEQUENCIAL_REGIAO_VENDA"},
    };
    static const char* const operadores[] = {" LIKE ", " LIKE ", " LIKE ", " = ", " < ", " <= ", " > ", " >= ", " <> "};
    if (campo < 0 || campo > 6 || operador < 0 || operador > 8) return {};
    const Campo& c = campos[campo];
    // Operators 0 to 2 produce identical SQL, so any wildcards must already be in the bound value.
    if (operador <= 2) return QStringLiteral(" AND %1 LIKE :VALOR_PESQUISA").arg(QString::fromLatin1(c.comoTexto));
    if (!c.comoNumero)
        return QStringLiteral(" AND %1%2:VALOR_PESQUISA").arg(QString::fromLatin1(c.coluna), QString::fromLatin1(operadores[operador]));
    return QStringLiteral(" AND %1%2CAST(:VALOR_PESQUISA AS numeric)")
        .arg(QString::fromLatin1(c.comoNumero), QString::fromLatin1(operadores[operador]));
}

const char Q_BoletimPedido_SQL[] =
    "SELECT /*PRG# 0263*/ ID_BOLETIM_OCORRENCIA_DEV FROM VELMO_VEN.BOLETIM_PEDIDO_REFATURADO "
    " WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
// COALESCE makes a note with null SITUACAO count as active; a bare NULL <> 'C' would drop it.
const char Q_NotasAtivasPedido_SQL[] =
    "SELECT /*PRG# 0263*/ COUNT(1) FROM VELMO_MAT.NOTA_SAIDA "
    " WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) AND COALESCE(SITUACAO, ' ') <> 'C'";

// TIPO_DATA 0 filters by issue date, any other number by billing date, which leaves out orders
// whose DATA_FATURAMENTO is null. Truncating to the day makes both ends inclusive: an order at
// 18:30 on the 5th matches a DATA_FINAL of 08:00 that day.
const char kFiltroDataPedidos[] =
    " AND CASE WHEN CAST(:TIPO_DATA AS integer) = 0 THEN date_trunc('day', PEDIDO.DATA_EMISSAO) "
    "          ELSE date_trunc('day', PEDIDO.DATA_FATURAMENTO) END "
    "     BETWEEN date_trunc('day', CAST(:DATA AS timestamp)) AND date_trunc('day', CAST(:DATA_FINAL AS timestamp))";
// The wanted order ids must be in CLAUSULA_IN under CHAVE 2 before the query runs; with none
// there, no order matches. EXISTS keeps repeated ids from duplicating orders.
const char kFiltroClausulaInPedidos[] =
    " AND EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ";

VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_ItemPedido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_ConfigPedido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_EquipeVendaUsuarioLista_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_RegiaoUsuario_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PesquisaClienteRazao_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PesquisaClienteFantasia_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PesquisaEquipeVenda_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PesquisaRegiaoTodas_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PesquisaRegiaoUsuario_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PermiteGerarRomaneio_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_PedidoMovido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_BoletimPedido_SQL);
VELMO_SQL_CATALOG(DigitacaoPedidoLista, Q_NotasAtivasPedido_SQL);

}  // namespace orders
