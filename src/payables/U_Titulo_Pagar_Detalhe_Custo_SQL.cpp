/*
 * Assembles, at compile time, the SQL that reads, writes and checks the cost lines of a payable
 * title; nothing is executed here. String macros hold the shared FROM and WHERE parts, so a search
 * list and the look-up of a single code apply the same restriction. Many statements come in two
 * forms: the Unificado ones go through the chart of accounts, the others through the links in
 * empenho_conta. A caller has to stay on one side for search, look-up and line check, or a code
 * offered by one could be refused by another. Values reach the statements as named parameters,
 * cast in the SQL.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

// Both arguments must be string literals, since they are joined to the text around them. Code 12
// with text 'Frete ' gives '(12) Frete'. A NULL code gives NULL, which is what an unmatched LEFT
// JOIN produces, and a NULL text also makes the whole label NULL because || passes NULL on.
#define CUSTO_CODIGO_TEXTO(codigo, texto) \
    "CASE WHEN " codigo " IS NULL THEN NULL ELSE '(' || trim(CAST(" codigo " AS varchar)) || ') ' || trim(" texto ") END"

// The codes come from the line itself and the labels from the joined tables. With LEFT JOIN a line
// without commitment, object or history still appears, only with NULL labels. The line's id as
// second sort key keeps lines of the same object in a steady order.
const char Q_Custo_Titulo_Pagar_SQL[] =
    "SELECT /*PRG #4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar, c.codigo_empenho, c.codigo_objeto_custo, "
    "c.valor, c.origem, c.observacao, c.id_historico, "
    CUSTO_CODIGO_TEXTO("o.codigo_objeto_custo", "o.descricao") " AS descricao_objeto_custo, "
    CUSTO_CODIGO_TEXTO("e.codigo_empenho", "e.descricao") " AS descricao_empenho, "
    "h.codigo_historico, h.descricao AS descricao_historico "
    "FROM velmo_fin.custo_titulo_pagar c "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo "
    "LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = c.codigo_empenho "
    "LEFT JOIN velmo_fis.historico h ON h.id_historico = c.id_historico "
    "WHERE c.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric) "
    "ORDER BY c.codigo_objeto_custo, c.id_custo_titulo_pagar";

// The id arrives ready from the caller; the statement does not draw one. An empty VALOR is stored
// as 0, while the other parameters are stored as NULL when they are NULL.
const char Upd_Custo_Titulo_Pagar_Insert_SQL[] =
    "INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
    "codigo_objeto_custo, valor, origem, observacao, id_historico) VALUES (CAST(:ID_CUSTO_TITULO_PAGAR AS numeric), "
    "CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_OBJETO_CUSTO AS numeric), "
    "COALESCE(CAST(:VALOR AS numeric), 0), CAST(:ORIGEM AS varchar), CAST(:OBSERVACAO AS varchar), "
    "CAST(:ID_HISTORICO AS numeric))";
// The title and origem are left out of the SET list, so a line stays with its title and keeps the
// origin it was inserted with. The row is found by the key alone, not by the former values of its
// other columns.
const char Upd_Custo_Titulo_Pagar_Modify_SQL[] =
    "UPDATE velmo_fin.custo_titulo_pagar SET codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric), "
    "codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric), valor = CAST(:VALOR AS numeric), "
    "observacao = CAST(:OBSERVACAO AS varchar), id_historico = CAST(:ID_HISTORICO AS numeric) "
    "WHERE id_custo_titulo_pagar = CAST(:OLD_ID_CUSTO_TITULO_PAGAR AS numeric)";
// A key that matches no row deletes nothing and raises no error.
const char Upd_Custo_Titulo_Pagar_Delete_SQL[] =
    "DELETE FROM velmo_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = CAST(:OLD_ID_CUSTO_TITULO_PAGAR AS numeric)";

// Starting from the title with a LEFT JOIN gives one row even when there are no lines: 0
// distributed, the whole value left, 0 lines. COUNT must name the line's id, because COUNT(*)
// would count that empty joined row as 1. A title of 1000 with lines of 600 and 150 gives 750, 250
// and 2; lines above the title's value make a_distribuir negative.
const char Q_Total_Custo_SQL[] =
    "SELECT COALESCE(SUM(c.valor), 0) AS valor_distribuido, t.valor - COALESCE(SUM(c.valor), 0) AS a_distribuir, "
    "COUNT(c.id_custo_titulo_pagar) AS linhas FROM velmo_fin.titulo_pagar t "
    "LEFT JOIN velmo_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.id_titulo_pagar "
    "WHERE t.id_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric) GROUP BY t.id_titulo_pagar, t.valor";

// Being a bare COUNT, it returns one row in any case, with 0 when the account and the object are
// not linked.
const char Q_ObjetoDaConta_SQL[] =
    "SELECT COUNT(*) FROM velmo_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = "
    "CAST(:codigo_conta_contabil AS numeric) AND x.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)";

// The company's own accounts and those of the companies it is a branch of.
#define CUSTO_CONTA_DA_EMPRESA(cc)                                                               \
    "(" cc ".codigo_empresa = CAST(:codigo_empresa AS numeric) OR " cc ".codigo_empresa IN "  \
    "(SELECT f.codigo_empresa FROM velmo_fis.filial f WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))"
// Sorts the company's own account (0) before one of a company it is a branch of (1), then keeps
// the first. Use it together with CUSTO_CONTA_DA_EMPRESA, which can let through the same account
// number from both.
#define CUSTO_CONTA_DA_EMPRESA_PRIMEIRO(cc) \
    "ORDER BY CASE WHEN " cc ".codigo_empresa = CAST(:codigo_empresa AS numeric) THEN 0 ELSE 1 END LIMIT 1"

// Relies on the surrounding query naming empenho as e and grupo_empenho as g.
#define CUSTO_EMPENHO_FINANCEIRO "e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('D', 'I')"
// The argument is an SQL expression written as a literal. EXISTS is used instead of a join so that
// several links between the user and one object do not repeat the outer row. A NULL object matches
// no link and therefore fails the test.
#define CUSTO_OBJETO_DO_USUARIO(objeto)                                                                             \
    "EXISTS (SELECT 1 FROM velmo_ger.objeto_custo_funcionario ocf JOIN velmo_rh.funcionario fu "                 \
    "ON fu.codigo_funcionario = ocf.codigo_funcionario WHERE ocf.codigo_objeto_custo = " objeto                  \
    " AND fu.username = CAST(:usuario AS varchar))"

// The commitment is tied to the chart by number: the account's conta equals the commitment's code.
// Accounts for which possui_filhos is not 0 are dropped. The user is not tested on this side. The
// text ends inside the WHERE clause, so a statement may add further AND conditions after it.
#define CUSTO_EMPENHO_UNIFICADO                                                                                      \
    "FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "  \
    "JOIN velmo_fis.conta_contabil cc ON cc.conta = e.codigo_empenho WHERE " CUSTO_EMPENHO_FINANCEIRO " AND "       \
    CUSTO_CONTA_DA_EMPRESA("cc") " AND velmo_fis.pkg_conta_contabil__possui_filhos(cc.codigo_conta_contabil) = 0"
// Here the link must belong to :codigo_empresa itself; unlike the chart form, companies it is a
// branch of are not considered. A commitment yields one row for each linked object the user may
// use, which is why the statements built on it use DISTINCT or LIMIT 1.
#define CUSTO_EMPENHO_DO_USUARIO                                                                                     \
    "FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "  \
    "JOIN velmo_ger.empenho_conta ec ON ec.codigo_empenho = e.codigo_empenho "                                      \
    "AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric) WHERE " CUSTO_EMPENHO_FINANCEIRO " AND "              \
    CUSTO_OBJETO_DO_USUARIO("ec.codigo_objeto_custo")

// DISTINCT removes the repetition that arises when both the company and one it is a branch of have
// an account with the commitment's number. The quoted aliases, accents included, become the names
// of the result's columns.
const char Pesquisa_Empenho_Unificado_SQL[] =
    "SELECT /*PRG #4046*/ DISTINCT e.descricao \"Descrição\", cc.conta \"Conta Contábil\" " CUSTO_EMPENHO_UNIFICADO;
// A commitment linked to three objects of the user comes out of the joins three times; DISTINCT
// leaves it once.
const char Pesquisa_Empenho_SQL[] =
    "SELECT /*PRG #4046*/ DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Código Empenho\" " CUSTO_EMPENHO_DO_USUARIO;
// Gives the code back when the commitment may be used and no row when it may not. LIMIT 1 covers
// the number existing in more than one of the accepted companies.
const char Q_Empenho_Unificado_SQL[] =
    "SELECT /*PRG #4046*/ cc.conta " CUSTO_EMPENHO_UNIFICADO " AND cc.conta = CAST(:codigo_empenho AS numeric) LIMIT 1";
// No row means the code is unknown, inactive, of another kind, or not linked for this company to
// an object of the user. LIMIT 1 absorbs the row per linked object.
const char Q_Empenho_SQL[] =
    "SELECT /*PRG #4046*/ e.codigo_empenho " CUSTO_EMPENHO_DO_USUARIO
    " AND e.codigo_empenho = CAST(:codigo_empenho AS numeric) LIMIT 1";

// With :restringe at 0 the account is ignored; with another value, or NULL, the object must be
// linked to it. The parentheses around the OR are needed: AND binds tighter, so without them an
// object linked to the account would pass even if inactive or not the user's.
#define CUSTO_OBJETO_UNIFICADO                                                                                          \
    "FROM velmo_ger.objeto_custo o WHERE o.ativo = 1 AND " CUSTO_OBJETO_DO_USUARIO("o.codigo_objeto_custo")            \
    " AND (CAST(:restringe AS numeric) = 0 OR EXISTS (SELECT 1 FROM velmo_fis.conta_contabil_objeto_custo x "           \
    "WHERE x.codigo_objeto_custo = o.codigo_objeto_custo AND x.codigo_conta_contabil = CAST(:codigo_conta_contabil AS numeric)))"
// The link has to match commitment, company and object together. A link whose object is NULL
// offers no object here.
#define CUSTO_OBJETO_DO_EMPENHO                                                                                           \
    "FROM velmo_ger.objeto_custo o WHERE o.ativo = 1 AND " CUSTO_OBJETO_DO_USUARIO("o.codigo_objeto_custo")              \
    " AND EXISTS (SELECT 1 FROM velmo_ger.empenho_conta ec WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo "         \
    "AND ec.codigo_empenho = CAST(:codigo_empenho AS numeric) AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric))"

// Sorts by the first column, the description. The ORDER BY stands here and not in the macro
// because the look-up has to append an AND to the same text.
const char Pesquisa_Objeto_Unificado_SQL[] =
    "SELECT /*PRG #4046*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\" " CUSTO_OBJETO_UNIFICADO " ORDER BY 1";
const char Pesquisa_Objeto_SQL[] =
    "SELECT /*PRG #4046*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\" " CUSTO_OBJETO_DO_EMPENHO " ORDER BY 1";
// Returns the finished label and not the code, so a row serves both as proof that the object is
// allowed and as the text to show. The lone blank between the two macros keeps END and FROM from
// running together.
const char Q_Objeto_Unificado_SQL[] =
    "SELECT /*PRG #4046*/ " CUSTO_CODIGO_TEXTO("o.codigo_objeto_custo", "o.descricao") " " CUSTO_OBJETO_UNIFICADO
    " AND o.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)";
// Applies the restriction of Pesquisa_Objeto_SQL to one code; an object outside the user's or the
// commitment's links gives no row.
const char Q_Objeto_SQL[] =
    "SELECT /*PRG #4046*/ " CUSTO_CODIGO_TEXTO("o.codigo_objeto_custo", "o.descricao") " " CUSTO_OBJETO_DO_EMPENHO
    " AND o.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)";

// The database function chooses the account number; this query then reads its description,
// preferring the company's own account. Number 4110 described as 'Fretes' gives '4110 - Fretes'.
// If the function returns NULL, the comparison fails and there is no row.
const char Q_ContaEmpenho_SQL[] =
    "SELECT /*PRG #4046*/ CAST(cc.conta AS varchar) || ' - ' || cc.descricao FROM velmo_fis.conta_contabil cc "
    "WHERE cc.conta = velmo_fin.procura_conta_empenho(CAST(:codigo_empenho AS numeric), CAST(:codigo_empresa AS numeric), "
    "CAST(:codigo_objeto_custo AS numeric)) AND " CUSTO_CONTA_DA_EMPRESA("cc") " " CUSTO_CONTA_DA_EMPRESA_PRIMEIRO("cc");

const char Pesquisa_Historico_SQL[] =
    "SELECT /*PRG #6101*/ h.codigo_historico \"Código\", h.descricao \"Descrição\" FROM velmo_fis.historico h ORDER BY h.descricao";
// Translates the code a user knows into id_historico, the value the cost line stores and
// Q_Custo_Titulo_Pagar_SQL joins on.
const char Q_Historico_SQL[] =
    "SELECT /*PRG #6101*/ h.id_historico, h.descricao FROM velmo_fis.historico h "
    "WHERE h.codigo_historico = CAST(:codigo_historico AS numeric)";

// Two empty outcomes are possible and differ: no row when the name does not exist, and a row with
// NULL when the parameter has no number.
const char Q_ParametroContabil_SQL[] =
    "SELECT /*PRG #6101*/ p.valor_n FROM velmo_fis.parametro_contabil p WHERE p.nome = CAST(:nome AS varchar)";

VELMO_SQL_CATALOG(TituloPagarCusto, Q_Custo_Titulo_Pagar_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Upd_Custo_Titulo_Pagar_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Upd_Custo_Titulo_Pagar_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Upd_Custo_Titulo_Pagar_Delete_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_Total_Custo_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_ObjetoDaConta_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Pesquisa_Empenho_Unificado_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Pesquisa_Empenho_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_Empenho_Unificado_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_Empenho_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Pesquisa_Objeto_Unificado_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Pesquisa_Objeto_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_Objeto_Unificado_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_Objeto_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_ContaEmpenho_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Pesquisa_Historico_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_Historico_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_ParametroContabil_SQL);

// An unknown username gives no row, which a caller must tell apart from a row holding 0 or NULL.
const char Q_PermiteDistribuicao_SQL[] =
    "SELECT /*PRG #4050*/ f.permite_excluir_distrib_fin FROM velmo_rh.funcionario f WHERE f.username = CAST(:usuario AS varchar)";
// Compares the note's entry date with the cut-off in the configuration row of lowest id. The
// cut-off day itself counts, the day before does not. Without a configuration row, a cut-off or an
// entry date, the count is 0, as it is when title or note has an origin other than 'M'.
const char Q_CustoDaNotaTravado_SQL[] =
    "SELECT /*PRG #4044*/ count(*) FROM velmo_fin.titulo_pagar t "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "CROSS JOIN (SELECT c.data_sistema_custo_ne FROM velmo.config_velmo c ORDER BY c.id LIMIT 1) c "
    "WHERE t.id_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric) AND t.origem = 'M' AND n.origem = 'M' "
    "AND c.data_sistema_custo_ne IS NOT NULL AND n.data_entrada IS NOT NULL AND n.data_entrada >= c.data_sistema_custo_ne";
// Two scalar subqueries without an outer FROM, so there is one row whatever they find. The
// COALESCE on the flag works only on a species that was found: an unknown species gives NULL, not
// 0. The sum is 0 for a title without lines.
const char Q_RateioTitulo_SQL[] =
    "SELECT /*PRG #4044*/ (SELECT COALESCE(e.obrigatorio_rateio_custo_pagar, 0) FROM velmo_fin.especie_titulo e "
    "WHERE e.codigo_especie = CAST(:codigo_especie AS varchar) ORDER BY e.sequencial_especie_titulo LIMIT 1) AS obrigatorio, "
    "(SELECT COALESCE(sum(c.valor), 0) FROM velmo_fin.custo_titulo_pagar c "
    "WHERE c.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)) AS soma";
// A missing term counts as -1, so it wins over non-negative ones: terms of 10, 5 and NULL give -1,
// while 10 and 5 give 5. With no matching row at all the result is one row holding NULL.
const char Q_PrazoMinimoEmpenhoLinha_SQL[] =
    "SELECT /*PRG #4044*/ min(COALESCE(pe.dias_minimo_vencimento, -1)) FROM velmo_fin.parametros_empenho pe "
    "WHERE pe.codigo_empenho = CAST(:codigo_empenho AS numeric) AND pe.codigo_empresa = CAST(:codigo_empresa AS numeric)";

VELMO_SQL_CATALOG(TituloPagarCusto, Q_PermiteDistribuicao_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_CustoDaNotaTravado_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_RateioTitulo_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_PrazoMinimoEmpenhoLinha_SQL);

// What the checks before a line is stored need, in one reading (:usuario, :codigo_empresa, and
// :codigo_empenho and :codigo_objeto_custo bound as 0 when empty): the billing calculation, the
// clerk's cost objects that reach the commitment and the one of the line, whether the commitment
// is valid for the line's object, the number of objects of the commitment's account (0 outside
// the unified chart) and whether the commitment's group is of expenses or non-operating items.
#define CUSTO_CHECA_CALCULO \
    "SELECT /*PRG #4044*/ (SELECT COALESCE(c.calculo_faturamento, '') FROM velmo.config_velmo c ORDER BY c.id LIMIT 1) AS calculo_faturamento, "
// Has neither a trailing comma nor a FROM of its own, so it must close the select list. It tests
// only the group's type, not whether the commitment is active.
#define CUSTO_CHECA_GRUPO                                                                                                   \
    "(SELECT count(*) FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho " \
    "WHERE e.codigo_empenho = CAST(:codigo_empenho AS numeric) AND g.tipo IN ('D', 'I')) AS grupo_despesa"
// The argument is added inside the subquery's WHERE and must be "" or start with " AND". The
// column's alias is left to the statement using it. Link rows are counted, so the result is meant
// as zero or more than zero.
#define CUSTO_CHECA_USUARIO_EMPENHO(extra)                                                                                  \
    "(SELECT count(*) FROM velmo_ger.objeto_custo_funcionario ocf JOIN velmo_rh.funcionario fu "                             \
    "ON fu.codigo_funcionario = ocf.codigo_funcionario JOIN velmo_ger.empenho_conta ec ON ec.codigo_objeto_custo = ocf.codigo_objeto_custo " \
    "WHERE fu.username = CAST(:usuario AS varchar) AND ec.codigo_empenho = CAST(:codigo_empenho AS numeric) "                \
    "AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric)" extra ")"
// A link without an object is read as object 0, so it matches a line whose empty object is bound
// as 0. The constant 0 for objetos_conta gives this statement the same columns as the unified one,
// letting one reader handle both.
const char Q_ChecaLinhaCusto_SQL[] =
    CUSTO_CHECA_CALCULO CUSTO_CHECA_USUARIO_EMPENHO("") " AS empenho_usuario, "
    CUSTO_CHECA_USUARIO_EMPENHO(" AND ocf.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)") " AS objeto_usuario, "
    "(SELECT count(*) FROM velmo_ger.empenho_conta ec JOIN velmo_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho "
    "WHERE ec.codigo_empenho = CAST(:codigo_empenho AS numeric) AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "AND COALESCE(ec.codigo_objeto_custo, 0) = CAST(:codigo_objeto_custo AS numeric) AND e.ativo = 1 "
    "AND e.tipo_empenho_financeiro = 1) AS empenho_objeto, 0 AS objetos_conta, " CUSTO_CHECA_GRUPO;
// Refers to cc, the account found by the enclosing statement, so it works only where that alias
// exists. Unlike the form for commitments, it also requires the object to be active.
#define CUSTO_CHECA_USUARIO_CONTA(extra)                                                                                      \
    "(SELECT count(*) FROM velmo_ger.objeto_custo_funcionario ocf JOIN velmo_rh.funcionario fu "                               \
    "ON fu.codigo_funcionario = ocf.codigo_funcionario JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = ocf.codigo_objeto_custo " \
    "JOIN velmo_fis.conta_contabil_objeto_custo x ON x.codigo_objeto_custo = ocf.codigo_objeto_custo "                          \
    "WHERE fu.username = CAST(:usuario AS varchar) AND o.ativo = 1 AND x.codigo_conta_contabil = cc.codigo_conta_contabil" extra ")"
// The one-row table with a LEFT JOIN LATERAL ON true guarantees a row even when no account
// matches. The account code is then NULL and the counts that depend on it are 0, while the
// calculation and the group count are still filled.
const char Q_ChecaLinhaCustoUnificado_SQL[] =
    CUSTO_CHECA_CALCULO CUSTO_CHECA_USUARIO_CONTA("") " AS empenho_usuario, "
    CUSTO_CHECA_USUARIO_CONTA(" AND ocf.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)") " AS objeto_usuario, "
    "(SELECT count(*) FROM velmo_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil "
    "AND x.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)) AS empenho_objeto, "
    "(SELECT count(*) FROM velmo_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) "
    "AS objetos_conta, " CUSTO_CHECA_GRUPO " "
    "FROM (SELECT 1) um LEFT JOIN LATERAL (SELECT cc.codigo_conta_contabil FROM velmo_fis.conta_contabil cc "
    "WHERE cc.conta = CAST(:codigo_empenho AS numeric) AND " CUSTO_CONTA_DA_EMPRESA("cc") " " CUSTO_CONTA_DA_EMPRESA_PRIMEIRO("cc")
    ") cc ON true";

VELMO_SQL_CATALOG(TituloPagarCusto, Q_ChecaLinhaCusto_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, Q_ChecaLinhaCustoUnificado_SQL);

// The lines are written inside the database, so a result of Q_Custo_Titulo_Pagar_SQL read before
// the call does not contain them and has to be read again.
const char GeraCustoTituloPagar_SQL[] =
    "CALL velmo_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(CAST(:nota AS numeric), CAST(:titulo AS numeric))";
// Touches the value column only; a key without a title updates nothing.
const char AtualizaValorTituloCusto_SQL[] =
    "UPDATE /*PRG #4044*/ velmo_fin.titulo_pagar SET valor = CAST(:valor AS numeric) WHERE id_titulo_pagar = CAST(:titulo AS numeric)";

VELMO_SQL_CATALOG(TituloPagarCusto, GeraCustoTituloPagar_SQL);
VELMO_SQL_CATALOG(TituloPagarCusto, AtualizaValorTituloCusto_SQL);

}  // namespace payables
