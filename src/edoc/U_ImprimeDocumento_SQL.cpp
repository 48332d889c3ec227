/*
 * Supplies the SQL with which the template printer finds the templates a user may reach and loads
 * a template's row, parameters and queries. Some texts are whole statements; others are pieces
 * joined around a stored search query or added to another statement's condition.
 */
#include "edoc/U_ImprimeDocumento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

// A folder shared with two of the user's groups yields the same template twice, so DISTINCT is
// needed. Only the session name is put in capitals, so the stored user must already be in capitals
// to match.
const char Q_PesquisaModelosUsuario_SQL[] =
    "/*PRG #7730*/ SELECT DISTINCT m.id_modelo_documento AS \"Código\", m.descricao AS \"Descrição\" "
    "FROM velmo.modelo_documento m "
    "JOIN velmo.grupo_documento_pasta pasta ON pasta.id_grupo_documento_pasta = m.id_grupo_documento_pasta "
    "JOIN velmo.grupo_documento_usuario grupo ON grupo.id_grupo_documento = pasta.id_grupo_documento "
    "WHERE grupo.usuario = upper(trim(session_user))";

// The same access rule as the statement above, as a condition for a table that has
// ID_GRUPO_DOCUMENTO_PASTA. IN never multiplies rows, so no DISTINCT is needed. Change both texts
// together, or the two disagree on what a user reaches.
const char CondicaoModeloUsuario_SQL[] =
    "/*PRG #7730*/ ID_GRUPO_DOCUMENTO_PASTA IN (SELECT PASTA.ID_GRUPO_DOCUMENTO_PASTA FROM VELMO.GRUPO_DOCUMENTO_PASTA PASTA "
    "JOIN VELMO.GRUPO_DOCUMENTO_USUARIO GRUPO ON GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO "
    "WHERE GRUPO.USUARIO = UPPER(TRIM(SESSION_USER)))";

// A null parametro_interno counts as 0, so that parameter still gets a field. The template's type
// is renamed because p.tipo already uses the name.
const char qryParametros_SQL[] =
    "/*PRG #7730*/ SELECT p.nome, p.label, p.tipo, p.valor_default, p.tamanho, p.ordem, p.pesquisa_descricao, "
    "p.parametro_interno, p.id_modelo_documento_query, m.tipo AS tipo_modelo "
    "FROM velmo.modelo_documento_parametro p "
    "JOIN velmo.modelo_documento m ON m.id_modelo_documento = p.id_modelo_documento "
    "WHERE p.id_modelo_documento = :ID_MODELO_DOCUMENTO AND COALESCE(p.parametro_interno, 0) = 0 "
    "ORDER BY p.ordem";

const char Q_Reports_SQL[] =
    "/*PRG #7730*/ SELECT id_modelo_documento, descricao, tipo, modelo, nome_arquivo "
    "FROM velmo.modelo_documento WHERE id_modelo_documento = :ID_MODELO_DOCUMENTO";

const char Q_ParametrosModelo_SQL[] =
    "/*PRG #7730*/ SELECT nome, tipo, valor_default, COALESCE(parametro_interno, 0) AS parametro_interno "
    "FROM velmo.modelo_documento_parametro WHERE id_modelo_documento = :ID_MODELO_DOCUMENTO ORDER BY ordem";

// The LEFT JOIN keeps masters, whose nome_master is null. Masters sort as 0: with masters 5 and 6,
// and 7 under 5, the order is 5, 6, 7.
const char Q_ConsultasModelo_SQL[] =
    "/*PRG #7730*/ SELECT q.id_modelo_documento_query, q.nome, q.comando_sql, q.id_query_master, m.nome AS nome_master "
    "FROM velmo.modelo_documento_query q "
    "LEFT JOIN velmo.modelo_documento_query m ON m.id_modelo_documento_query = q.id_query_master "
    "WHERE q.id_modelo_documento = :ID_MODELO_DOCUMENTO AND COALESCE(q.pesquisa, 0) = 0 "
    "ORDER BY COALESCE(q.id_query_master, 0), q.id_modelo_documento_query";

// preencherDocumentos looks up its datasets by these names, and this order decides how the filled
// documents are numbered.
const char Q_ConsultasMestre_SQL[] =
    "/*PRG #7730*/ SELECT q.nome FROM velmo.modelo_documento_query q "
    "WHERE q.id_modelo_documento = :ID_MODELO_DOCUMENTO AND COALESCE(q.pesquisa, 0) = 0 AND q.id_query_master IS NULL "
    "ORDER BY q.id_modelo_documento_query";

const char Q_SqlPesquisaParametro_SQL[] =
    "/*PRG #7730*/ SELECT q.comando_sql FROM velmo.modelo_documento_parametro p "
    "JOIN velmo.modelo_documento_query q ON q.id_modelo_documento_query = p.id_modelo_documento_query "
    "WHERE p.id_modelo_documento = :ID_MODELO_DOCUMENTO AND upper(p.nome) = upper(:NOME)";

// The line breaks around the stored text matter: if it ends in a "--" comment, the closing
// parenthesis must be on the next line or it would be commented out too.
const char PesquisaColunas_Inicio_SQL[] = "SELECT * FROM (\n";
const char PesquisaColunas_Fim_SQL[] = "\n) pesquisa LIMIT 0";
// %1 takes a column name, which cannot be bound, while the value is bound. The cast lets a numeric
// key 42 match the typed text "42".
const char PesquisaValor_Fim_SQL[] = "\n) pesquisa WHERE CAST(pesquisa.%1 AS varchar) = :VALORPESQUISA";

const char Q_RomaneiosNotasSelecionadas_SQL[] =
    "SELECT DISTINCT ns.sequencial_romaneio FROM velmo_mat.nota_saida ns "
    "WHERE ns.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "AND ns.sequencial_romaneio IS NOT NULL ORDER BY ns.sequencial_romaneio";

VELMO_SQL_CATALOG(ImprimeDocumento, Q_PesquisaModelosUsuario_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, qryParametros_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, Q_Reports_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, Q_ParametrosModelo_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, Q_ConsultasModelo_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, Q_ConsultasMestre_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, Q_SqlPesquisaParametro_SQL);
VELMO_SQL_CATALOG(ImprimeDocumento, Q_RomaneiosNotasSelecionadas_SQL);

}  // namespace edoc
