/*
 * Serves the cost distribution of a purchase note: writing its lines, testing whether they may
 * change, applying an apportionment table, and searching or checking the commitment, cost object
 * and account of a line. Shared conditions are macros pasted into searches and checks alike, so
 * editing one changes every statement built on it. Two regimes run side by side: with the unified
 * chart a commitment is the number of a childless account, otherwise empenho_conta ties
 * commitment, cost object and company. The macros rely on fixed aliases (c, e, o) and bring their
 * own parameters, such as :empresa, :nota and :usuario, which must be bound too.
 */
#include "purchase/DistribuicaoCustoNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The key is supplied by the caller. This is the only one of the three write statements that sets
// the note and origem; a later update leaves both as inserted.
const char Upd_DistribuicaoCusto_Insert_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo, "
    "codigo_empenho, codigo_conta_contabil, valor, origem) VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, "
    ":CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)";
// Finds the line by its old key. Neither the key nor the note is in the SET list, so a line cannot
// move to another note this way. If the line is already gone, the update touches no row and raises
// no error.
const char Upd_DistribuicaoCusto_Modify_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.nota_entrada_custo SET codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, codigo_empenho = :CODIGO_EMPENHO, "
    "codigo_conta_contabil = :CODIGO_CONTA_CONTABIL, valor = :VALOR WHERE id_nota_entrada_custo = :OLD_ID_NOTA_ENTRADA_CUSTO";
const char Upd_DistribuicaoCusto_Delete_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = :OLD_ID_NOTA_ENTRADA_CUSTO";

// Counts the note's cost lines of a commitment that also has item-level cost objects on the same
// note. EXISTS keeps several item rows from multiplying the count: two cost lines and five item
// rows give 2, and no item rows give 0. A null commitment also gives 0.
const char Q_validaAlteracaoDistribuicao_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.nota_entrada_custo c "
    "WHERE c.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND c.codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric) "
    "AND EXISTS (SELECT 1 FROM velmo_mat.objeto_custo_item_entrada o WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada "
    "AND o.codigo_empenho = c.codigo_empenho)";

// User names are compared without regard to case. A name with no employee gives no row, while an
// employee whose flag was never set gives a row with null.
const char PermiteDistribuicaoNota_SQL[] =
    "SELECT /*PRG #4050*/ f.permite_excluir_distrib_fin FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(CAST(:usuario AS varchar))";

// Every payable of the note, not only the one the grid shows.
const char TitulosAprovadosNota_SQL[] =
    "SELECT /*PRG #4044*/ count(*) FROM velmo_fin.titulo_pagar t "
    "WHERE t.sequencial_nota_entrada = CAST(:nota AS numeric) AND t.situacao_aprovacao IN ('A', 'V') AND COALESCE(t.origem, '') <> 'P' "
    "AND EXISTS (SELECT 1 FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(CAST(:usuario AS varchar)) "
    "AND COALESCE(f.alterar_distribuicao, 0) = 0)";

const char DescricaoTabelaRateio_SQL[] =
    "SELECT /*PRG #1754*/ t.descricao FROM velmo_ger.tabela_rateio t WHERE t.id_tabela_rateio = CAST(:tabela AS numeric)";

const char PesquisaTabelaRateio_SQL[] =
    "SELECT /*PRG #1754*/ t.id_tabela_rateio AS \"Tabela\", t.descricao AS \"Descrição\" FROM velmo_ger.tabela_rateio t "
    "ORDER BY t.id_tabela_rateio";

// The whole apportionment runs inside the database function, which gets only the table and the
// note; the lines it handles do not pass through Upd_DistribuicaoCusto_Insert.
const char IncluirNotaEntradaCusto_SQL[] =
    "SELECT velmo_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(CAST(:tabela AS numeric), CAST(:nota AS numeric))";

VELMO_SQL_CATALOG(DistribuicaoCustoNota, Upd_DistribuicaoCusto_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Upd_DistribuicaoCusto_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Upd_DistribuicaoCusto_Delete_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Q_validaAlteracaoDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PermiteDistribuicaoNota_SQL);
// Titles count only for a user whose alterar_distribuicao is 0 or null; for one with the flag at 1
// the result is 0 however many are approved. COALESCE on origem keeps titles with a null origin in
// the count.
VELMO_SQL_CATALOG(DistribuicaoCustoNota, TitulosAprovadosNota_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, DescricaoTabelaRateio_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaTabelaRateio_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, IncluirNotaEntradaCusto_SQL);

// The company's accounts: its own and those of the companies it is a branch of.
#define CONTA_DA_EMPRESA(c, empresa)                                                                                            \
    "(" c ".codigo_empresa = CAST(" empresa " AS numeric) OR " c ".codigo_empresa IN (SELECT fi.codigo_empresa "           \
    "FROM velmo_fis.filial fi WHERE fi.codigo_empresa_filial = CAST(" empresa " AS numeric)))"
// The accounts the note's references leave to its cost lines.
#define CONTA_DA_NOTA(c) "velmo_mat.pkg_nota_entrada__conta_permitida(CAST(:nota AS numeric), " c ".codigo_conta_contabil)"
// Takes the alias as a string literal, which the compiler joins with its neighbours:
// SEM_FILHOS("c") passes c.codigo_conta_contabil to the function.
#define SEM_FILHOS(c) "velmo_fis.pkg_conta_contabil__possui_filhos(" c ".codigo_conta_contabil) = 0"
// The cost objects (o) of a user (the connected user, :usuario).
#define OBJETO_DE(usuario)                                                                                                      \
    "FROM velmo_ger.objeto_custo o JOIN velmo_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = o.codigo_objeto_custo " \
    "JOIN velmo_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario AND upper(f.username) = upper(" usuario ") "
// The user arrives as a parameter here, while VerificaLinhaCusto gives the same macro
// session_user. The macro ends after its joins, so the text that follows must open its own WHERE.
#define OBJETO_DO_USUARIO OBJETO_DE("CAST(:usuario AS varchar)")
// Commitments (e) of an expense group, active and financial, that a cost object of the user
// reaches through a company row.
#define EMPENHO_DO_USUARIO                                                                                                      \
    "FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('D', 'I') " \
    "WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND EXISTS (SELECT 1 FROM velmo_ger.empenho_conta ec "              \
    "JOIN velmo_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = ec.codigo_objeto_custo "                      \
    "JOIN velmo_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario AND upper(f.username) = upper(CAST(:usuario AS varchar)) " \
    "WHERE ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa = CAST(:empresa AS numeric))"
// With the unified chart: commitments (e) of an expense group, active and financial, that are the
// number of a childless account (c) of the company the note allows.
#define CONTA_UNIFICADA                                                                                                         \
    "FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('D', 'I') " \
    "JOIN velmo_fis.conta_contabil c ON c.conta = e.codigo_empenho "                                                        \
    "WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND " CONTA_DA_EMPRESA("c", ":empresa") " AND " SEM_FILHOS("c")     \
    " AND " CONTA_DA_NOTA("c")
// With the unified chart: the user's cost objects (o), only those tied to the account (:conta)
// when one is given.
#define OBJETO_UNIFICADO                                                                                                        \
    OBJETO_DO_USUARIO "WHERE (CAST(:conta AS numeric) IS NULL OR EXISTS (SELECT 1 FROM velmo_fis.conta_contabil_objeto_custo x " \
    "WHERE x.codigo_objeto_custo = o.codigo_objeto_custo AND x.codigo_conta_contabil = CAST(:conta AS numeric)))"
// The user's cost objects (o) with a company row of the commitment (:empenho) for the company.
#define OBJETO_DO_EMPENHO                                                                                                       \
    OBJETO_DO_USUARIO "WHERE EXISTS (SELECT 1 FROM velmo_ger.empenho_conta ec WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo " \
    "AND ec.codigo_empenho = CAST(:empenho AS numeric) AND ec.codigo_empresa = CAST(:empresa AS numeric))"
// The accounts of a commitment, in the order they are taken: the one the commitment names, its
// company row's for the cost object when it names none, the one numbered like the commitment.
#define CONSULTA_CONTA                                                                                                          \
    "SELECT 1 AS ordem, c.conta, c.codigo_conta_contabil, c.descricao FROM velmo_ger.empenho e "                             \
    "JOIN velmo_fis.conta_contabil c ON c.codigo_conta_contabil = e.codigo_conta_contabil "                                 \
    "WHERE e.codigo_empenho = CAST(:codigo_empenho AS numeric) "                                                            \
    "UNION ALL SELECT 2, c.conta, c.codigo_conta_contabil, c.descricao FROM velmo_ger.empenho e "                           \
    "JOIN velmo_ger.empenho_conta ec ON ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric) " \
    "AND ec.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric) "                                                   \
    "JOIN velmo_fis.conta_contabil c ON c.conta = ec.conta AND " CONTA_DA_EMPRESA("c", ":codigo_empresa")                   \
    " WHERE e.codigo_empenho = CAST(:codigo_empenho AS numeric) AND e.codigo_conta_contabil IS NULL "                       \
    "UNION ALL SELECT 3, c.conta, c.codigo_conta_contabil, c.descricao FROM velmo_fis.conta_contabil c "                    \
    "WHERE c.conta = CAST(:codigo_empenho AS numeric) AND " CONTA_DA_EMPRESA("c", ":codigo_empresa")

// The unified chart's answers for the account (conta) of the line's commitment.
#define OBJETO_NA_CONTA(conta)                                                                                                  \
    "(SELECT count(*) FROM velmo_ger.objeto_custo o JOIN velmo_fis.conta_contabil_objeto_custo x "                            \
    "ON x.codigo_objeto_custo = o.codigo_objeto_custo AND x.codigo_conta_contabil = " conta " "                               \
    "WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric) AND o.ativo = 1)"
// Counts pairs of commitment and account, so it is to be read as zero or not zero. If a branch and
// the company it belongs to both have an allowed childless account with the commitment's number,
// the result is 2.
#define EMPENHO_VALIDO                                                                                                          \
    "(SELECT count(*) FROM velmo_ger.empenho e JOIN velmo_fis.conta_contabil c ON c.conta = e.codigo_empenho "               \
    "WHERE e.codigo_empenho = CAST(:empenho AS numeric) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND "               \
    CONTA_DA_EMPRESA("c", ":empresa") " AND " SEM_FILHOS("c") " AND " CONTA_DA_NOTA("c") ")"

// A line's checks read the note's rule for every account they test: the referenced note's own
// line with the account answers at once, without the rule's routine; childless written out, so
// that the plan kept for the statement holds it.
#define SEM_FILHOS_AQUI(c) "NOT EXISTS (SELECT 1 FROM velmo_fis.conta_contabil sf WHERE sf.codigo_conta_contabil_pai = " c ".codigo_conta_contabil)"
// The outer parentheses matter: the macro is joined to other conditions with AND, and a bare OR
// would let a related note's line override them. A note without related documents finds nothing in
// the EXISTS and depends on the routine alone.
#define CONTA_DA_NOTA_AQUI(c)                                                                                                   \
    "(EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos rd JOIN velmo_mat.nota_entrada_custo rc "                       \
    "ON rc.sequencial_nota_entrada = rd.nota_entrada_relacionada AND rc.codigo_conta_contabil = " c ".codigo_conta_contabil " \
    "WHERE rd.sequencial_nota_entrada = CAST(:nota AS numeric)) OR " CONTA_DA_NOTA(c) ")"

// Returns exactly one row whatever is found, because it starts from a one-row subquery and its
// laterals either count or are joined ON true. objeto_permitido is 1 while the object or the
// commitment is still missing, as there is no pair to check yet. Otherwise it is a count to be
// read as zero or not zero: in the unified chart one matching object times two allowed accounts
// gives 2, and times no account gives 0. Outside the unified chart objeto_na_conta and
// empenho_valido are null, not 0.
const char VerificaLinhaCusto_SQL[] =
    "SELECT /*PRG #1754*/ CASE WHEN CAST(:objeto AS numeric) IS NULL OR CAST(:empenho AS numeric) IS NULL THEN 1 "
    // The unified chart: the user's active cost object with a childless account numbered like the
    // commitment that the note allows (uc, counted once for this and the commitment's answer).
    "WHEN CAST(:unificado AS numeric) = 1 THEN (SELECT count(*) " OBJETO_DE("session_user")
    "JOIN velmo_ger.empenho e ON e.codigo_empenho = CAST(:empenho AS numeric) "
    "WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric) AND o.ativo = 1) * uc.contas "
    // Otherwise: the user's cost object with a company row of the commitment.
    "ELSE (SELECT count(*) " OBJETO_DE("session_user") "JOIN velmo_ger.empenho_conta ec ON ec.codigo_objeto_custo = o.codigo_objeto_custo "
    "AND ec.codigo_empenho = CAST(:empenho AS numeric) AND ec.codigo_empresa = CAST(:empresa AS numeric) "
    "WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric)) END AS objeto_permitido, "
    "(SELECT g.tipo FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "
    "WHERE e.codigo_empenho = CAST(:empenho AS numeric)) AS tipo_grupo, c.codigo_conta_contabil, c.possui_filhos, "
    // The unified chart: the account the commitment's account search takes first, and the
    // answers for it, so that the common line needs no second statement.
    "u.conta_unificada, CASE WHEN CAST(:unificado AS numeric) = 1 THEN " OBJETO_NA_CONTA("u.conta_unificada") " END AS objeto_na_conta, "
    "CASE WHEN CAST(:unificado AS numeric) = 1 THEN (SELECT count(*) FROM velmo_ger.empenho e WHERE e.codigo_empenho = CAST(:empenho AS numeric) "
    "AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1) * uc.contas END AS empenho_valido "
    "FROM (SELECT 1) um LEFT JOIN LATERAL (SELECT cc.codigo_conta_contabil AS conta_unificada FROM velmo_fis.conta_contabil cc "
    "WHERE CAST(:unificado AS numeric) = 1 AND cc.conta = CAST(:empenho AS numeric) AND " CONTA_DA_EMPRESA("cc", ":empresa")
    " ORDER BY CASE WHEN cc.codigo_empresa = CAST(:empresa AS numeric) THEN 0 ELSE 1 END, cc.codigo_conta_contabil LIMIT 1) u ON true "
    "CROSS JOIN LATERAL (SELECT count(*) AS contas FROM velmo_fis.conta_contabil c WHERE CAST(:unificado AS numeric) = 1 "
    "AND c.conta = CAST(:empenho AS numeric) AND " CONTA_DA_EMPRESA("c", ":empresa") " AND " SEM_FILHOS_AQUI("c") " AND "
    CONTA_DA_NOTA_AQUI("c") ") uc "
    "LEFT JOIN LATERAL (SELECT c.codigo_conta_contabil, CASE WHEN " SEM_FILHOS_AQUI("c") " THEN 0 ELSE 1 END AS possui_filhos "
    "FROM velmo_fis.conta_contabil c WHERE c.conta = CAST(:conta AS numeric) AND " CONTA_DA_EMPRESA("c", ":empresa")
    " ORDER BY c.codigo_conta_contabil LIMIT 1) c ON true";

// Gives the last two answers of VerificaLinhaCusto for an account passed by its key, instead of
// the one found from the commitment's number. A null :conta_contabil matches no link, so
// objeto_na_conta is 0.
const char VerificaLinhaCustoUnificada_SQL[] =
    "SELECT /*PRG #1754*/ " OBJETO_NA_CONTA("CAST(:conta_contabil AS numeric)") " AS objeto_na_conta, " EMPENHO_VALIDO " AS empenho_valido";

// Returns the routine's code unchanged; Q_ConsultaContaReferenciada calls the same routine and
// goes on only for codes 1 and 2.
const char Q_VerificaNotasReferenciadas_SQL[] =
    "SELECT /*PRG #1754*/ velmo_mat.pkg_nota_entrada__verificanotareferenciada(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) AS referenciada";

// The macro ends inside its WHERE clause, so further conditions are added with AND. No row means
// that the commitment is unknown, inactive, not financial, of another group type or out of the
// user's reach; the query does not tell which.
const char EmpenhoDoUsuario_SQL[] =
    "SELECT /*PRG# 7093*/ e.descricao " EMPENHO_DO_USUARIO " AND e.codigo_empenho = CAST(:empenho AS numeric)";

// LIMIT 1 is needed because the join to the accounts repeats the commitment when its number exists
// both in the company and in one it is a branch of. The user plays no part here: the limits are
// the company and the note.
const char ContaUnificadaDaNota_SQL[] =
    "SELECT /*PRG# 7093*/ e.descricao " CONTA_UNIFICADA " AND e.codigo_empenho = CAST(:empenho AS numeric) LIMIT 1";

// ativo is returned, not filtered, so an inactive cost object (a row with ativo other than 1) can
// be told from one the user may not use (no row).
const char ObjetoCustoDoUsuario_SQL[] =
    "SELECT /*PRG #1754*/ o.descricao, o.ativo " OBJETO_DO_EMPENHO " AND o.codigo_objeto_custo = CAST(:objeto AS numeric)";

// The OR inside the macro is parenthesised, so the object's code is still tested when :conta is
// null and the account condition falls away.
const char ObjetoCustoUnificadoDoUsuario_SQL[] =
    "SELECT /*PRG #1754*/ o.descricao, o.ativo " OBJETO_UNIFICADO " AND o.codigo_objeto_custo = CAST(:objeto AS numeric)";

// When the number exists in several reachable companies the lowest key wins, whichever company
// owns it. The note's own rule for accounts is not applied, so :nota is not needed.
const char ContaAtivaDaEmpresa_SQL[] =
    "SELECT /*PRG #1754*/ c.codigo_conta_contabil, c.descricao FROM velmo_fis.conta_contabil c "
    "WHERE c.conta = CAST(:conta AS numeric) AND c.ativa = 1 AND " SEM_FILHOS("c") " AND " CONTA_DA_EMPRESA("c", ":empresa")
    " ORDER BY c.codigo_conta_contabil LIMIT 1";

// UNION ALL promises no order, hence the ordem column and the sort outside. Up to three sources
// answer and the first row has priority. The same account can come twice: if commitment 500 names
// the account numbered 500, it is returned with ordem 1 and again with ordem 3.
const char Q_ConsultaConta_SQL[] = "SELECT /*PRG #1754*/ q.conta, q.codigo_conta_contabil, q.descricao FROM (" CONSULTA_CONTA ") q ORDER BY q.ordem";

// The note's rule is applied to each candidate, so a lower-ranked account can come first: if the
// account named by the commitment is not allowed but the one with its number is, the latter heads
// the list. For other codes of the routine there are no rows. The note is bound as
// :sequencial_nota_entrada, not :nota.
const char Q_ConsultaContaReferenciada_SQL[] =
    "SELECT /*PRG #1754*/ q.conta, q.codigo_conta_contabil, q.descricao FROM (" CONSULTA_CONTA ") q "
    "WHERE velmo_mat.pkg_nota_entrada__verificanotareferenciada(CAST(:sequencial_nota_entrada AS numeric)) IN (1, 2) "
    "AND velmo_mat.pkg_nota_entrada__conta_permitida(CAST(:sequencial_nota_entrada AS numeric), q.codigo_conta_contabil) ORDER BY q.ordem";

// DISTINCT removes the repeats that ContaUnificadaDaNota avoids with LIMIT 1. Both use the same
// macro, so a commitment listed here also passes that check for the same company and note.
const char PesquisaContaUnificada_SQL[] =
    "SELECT /*PRG# 7093*/ DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Conta Contábil\" " CONTA_UNIFICADA " ORDER BY 1";

// Shares its conditions with EmpenhoDoUsuario, so for the same user and company a listed
// commitment is found by that check as well.
const char PesquisaEmpenhoDoUsuario_SQL[] =
    "SELECT /*PRG# 7093*/ DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Código Empenho\" " EMPENHO_DO_USUARIO " ORDER BY 1";

// Inactive objects are hidden from the search, although ObjetoCustoUnificadoDoUsuario still finds
// them when typed.
const char PesquisaObjetoUnificado_SQL[] =
    "SELECT /*PRG #1754*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\" " OBJETO_UNIFICADO " AND o.ativo = 1 ORDER BY 1";

// Needs the commitment first: with a null :empenho no company row matches and the list is empty.
const char PesquisaObjetoDoEmpenho_SQL[] =
    "SELECT /*PRG #1754*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\" " OBJETO_DO_EMPENHO " AND o.ativo = 1 ORDER BY 1";

// Unlike ContaAtivaDaEmpresa, this list also applies the note's rule, so it can be shorter than
// the set of accounts that check finds.
const char PesquisaContaDaNota_SQL[] =
    "SELECT /*PRG #1754*/ c.conta \"Conta\", c.classificacao \"Classificação\", c.descricao \"Descrição\" FROM velmo_fis.conta_contabil c "
    "WHERE c.ativa = 1 AND " SEM_FILHOS("c") " AND " CONTA_DA_EMPRESA("c", ":empresa") " AND " CONTA_DA_NOTA("c") " ORDER BY 2";

// The inner query exists so that its quoted alias can be used in the outer WHERE. With :unificado
// = 0 the account test is skipped; with 1, or with null, a commitment needs a childless account
// with its number. Neither the user nor the note limits this list.
const char PesquisaEmpenhoNota_SQL[] =
    "SELECT /*PRG #1754*/ p.* FROM (SELECT e.descricao \"Descrição\", e.codigo_empenho \"Código\" FROM velmo_ger.empenho e "
    "WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1) p WHERE CAST(:unificado AS numeric) = 0 OR EXISTS (SELECT 1 "
    "FROM velmo_fis.conta_contabil c WHERE c.conta = p.\"Código\" AND " SEM_FILHOS("c") " AND " CONTA_DA_EMPRESA("c", ":empresa") ") "
    "ORDER BY 1";

// A null :conta lists all active cost objects; otherwise only those linked to that account remain.
// There is no join to the user, unlike in PesquisaObjetoUnificado.
const char PesquisaObjetoCustoNota_SQL[] =
    "SELECT /*PRG #1754*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\" FROM velmo_ger.objeto_custo o WHERE o.ativo = 1 "
    "AND (CAST(:conta AS numeric) IS NULL OR EXISTS (SELECT 1 FROM velmo_fis.conta_contabil_objeto_custo x "
    "WHERE x.codigo_objeto_custo = o.codigo_objeto_custo AND x.codigo_conta_contabil = CAST(:conta AS numeric))) ORDER BY 1";

// The company's notes as origin of a complementary note; with a partner, only that partner's.
#define NOTA_ORIGEM_DE                                                                                                          \
    "FROM velmo_mat.nota_entrada n JOIN velmo_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada " \
    "LEFT JOIN velmo_mat.fornecedor fo ON fo.codigo_fornecedor = n.codigo_fornecedor "                                     \
    "LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente WHERE n.codigo_empresa = CAST(:empresa AS numeric) "
// The filter repeats the COALESCE of the partner column, so the code searched is the code shown. A
// note with supplier 10 and client 20 is found here under 10 only, and in
// PesquisaNotaOrigemCliente under 20 only.
const char PesquisaNotaOrigemFornecedor_SQL[] =
    "SELECT /*PRG #1754*/ n.nota_entrada \"N° NF\", n.serie \"Série\", COALESCE(n.codigo_fornecedor, n.codigo_cliente) \"Fornecedor\", "
    "COALESCE(fo.razao_social, cl.razao_social) \"Razão Social\", n.sequencial_nota_entrada \"Chave NF\", COALESCE(fo.cgc, cl.cgc) \"CGC\" "
    NOTA_ORIGEM_DE "AND (CAST(:parceiro AS numeric) IS NULL OR COALESCE(n.codigo_fornecedor, n.codigo_cliente) = CAST(:parceiro AS numeric)) "
    "ORDER BY n.sequencial_nota_entrada DESC";
// Reverses the precedence to client before supplier, in the code, the name and the filter
// together; changing one alone would show a partner other than the one searched for.
const char PesquisaNotaOrigemCliente_SQL[] =
    "SELECT /*PRG #1754*/ n.nota_entrada \"N° NF\", n.serie \"Série\", COALESCE(n.codigo_cliente, n.codigo_fornecedor) \"Cliente\", "
    "COALESCE(cl.razao_social, fo.razao_social) \"Razão Social\", n.sequencial_nota_entrada \"Chave NF\" "
    NOTA_ORIGEM_DE "AND (CAST(:parceiro AS numeric) IS NULL OR COALESCE(n.codigo_cliente, n.codigo_fornecedor) = CAST(:parceiro AS numeric)) "
    "ORDER BY n.sequencial_nota_entrada DESC";
// Looks the note up by key without testing its company. fornecedor falls back to the client's
// code, while codigo_cliente is read from the joined client row and is null when there is none.
const char NotaOrigem_SQL[] =
    "SELECT /*PRG #1754*/ n.nota_entrada, n.serie, COALESCE(n.codigo_fornecedor, n.codigo_cliente) AS fornecedor, cl.codigo_cliente "
    "FROM velmo_mat.nota_entrada n LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente "
    "WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)";

VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaNotaOrigemFornecedor_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaNotaOrigemCliente_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, NotaOrigem_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaEmpenhoNota_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaObjetoCustoNota_SQL);
// In VerificaLinhaCusto, conta_unificada prefers the company's own account to one of a company it
// is a branch of, and is found without testing children or the note's rule; it can therefore be
// filled while empenho_valido is 0. codigo_conta_contabil and possui_filhos describe the typed
// :conta instead, and both are null when that number is not found.
VELMO_SQL_CATALOG(DistribuicaoCustoNota, VerificaLinhaCusto_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, VerificaLinhaCustoUnificada_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Q_VerificaNotasReferenciadas_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, EmpenhoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ContaUnificadaDaNota_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ObjetoCustoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ObjetoCustoUnificadoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ContaAtivaDaEmpresa_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Q_ConsultaConta_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Q_ConsultaContaReferenciada_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaContaUnificada_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaEmpenhoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaObjetoUnificado_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaObjetoDoEmpenho_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaContaDaNota_SQL);

}  // namespace purchase
