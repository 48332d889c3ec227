/*
 * Keeps the SQL text of the entry-tax rules as constants: the search for the rule that fits an
 * item best, the DIFAL form for one item or a whole run, the viewer's read of an applied rule by
 * its key, and the small lookups behind the item checks. The searches share one pattern: an inner
 * select gives each candidate a rank and the outer one keeps the lowest. Conditions shared by
 * several statements are macros pasted into the literals at compile time, so a change in one
 * reaches each statement that uses it. Parameter names and result column names or positions are
 * the contract with the calling code, and renaming one here means changing its reader too.
 */
#include "purchase/taxrules/U_RegraImpostoEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::taxrules {

// Each lookup is one statement and one pass over the category's rules: each rule tagged with the
// most specific priority level it meets (none: not a candidate), the lowest level first (within a
// level, the oldest rule). A rule is valid on its first and last day; an empty bound is open. One
// pass rather than a select per level keeps the statement cheap to plan, as it is on every call;
// every level asks for the item's classification or none, which the index reaches.
#define REGRA_CANDIDATA                                                                      \
    "AND (data_inicial IS NULL OR CAST(data_inicial AS date) <= CAST(:DATA_ENTRADA AS date)) " \
    "AND (data_final IS NULL OR CAST(data_final AS date) >= CAST(:DATA_ENTRADA AS date)) "                 \
    "AND (id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL OR id_classificacao_fiscal IS NULL OR id_classificacao_fiscal = 0) "

// A zero or null natureza, enquadramento or classification in a rule means any, and the eight
// levels rank which of the three are set. With natureza 1, enquadramento 2 and classification 500,
// a rule set to 1 and 2 without classification gets level 2 and beats a rule that has only
// classification 500, which gets level 6. A rule set to natureza 3 meets no WHEN, gets a null
// prioridade and is dropped by the outer WHERE.
const char BuscaParametroImpostoEntradaICMS_SQL[] =
    "SELECT /*PRG #1757*/ * FROM (SELECT CASE "
    "WHEN natureza_estabelecimento = :NATUREZA_ESTABELECIMENTO AND enquadramento_estabelecimento = :ENQUADRAMENTO_ESTABELECIMENTO "
    "AND id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL THEN 1 "
    "WHEN natureza_estabelecimento = :NATUREZA_ESTABELECIMENTO AND enquadramento_estabelecimento = :ENQUADRAMENTO_ESTABELECIMENTO "
    "AND COALESCE(id_classificacao_fiscal, 0) = 0 THEN 2 "
    "WHEN natureza_estabelecimento = :NATUREZA_ESTABELECIMENTO AND COALESCE(enquadramento_estabelecimento, 0) = 0 "
    "AND id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL THEN 3 "
    "WHEN COALESCE(natureza_estabelecimento, 0) = 0 AND enquadramento_estabelecimento = :ENQUADRAMENTO_ESTABELECIMENTO "
    "AND id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL THEN 4 "
    "WHEN natureza_estabelecimento = :NATUREZA_ESTABELECIMENTO AND COALESCE(enquadramento_estabelecimento, 0) = 0 "
    "AND COALESCE(id_classificacao_fiscal, 0) = 0 THEN 5 "
    "WHEN COALESCE(natureza_estabelecimento, 0) = 0 AND COALESCE(enquadramento_estabelecimento, 0) = 0 "
    "AND id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL THEN 6 "
    "WHEN COALESCE(natureza_estabelecimento, 0) = 0 AND enquadramento_estabelecimento = :ENQUADRAMENTO_ESTABELECIMENTO "
    "AND COALESCE(id_classificacao_fiscal, 0) = 0 THEN 7 "
    "WHEN COALESCE(natureza_estabelecimento, 0) = 0 AND COALESCE(enquadramento_estabelecimento, 0) = 0 "
    "AND COALESCE(id_classificacao_fiscal, 0) = 0 THEN 8 END AS prioridade, "
    "id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento, "
    "enquadramento_estabelecimento, data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, "
    "aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao, "
    "usuario_alteracao, data_alteracao, id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st, "
    "credita_diferencial_aliquota, formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, "
    "motivo_reducao_ad_rem AS motredadrem, CASE WHEN codigo_situacao_tributaria = '015' THEN aliquota ELSE 0 END AS "
    "adremicmsreten, aliquota_ad_rem_icms_ret_ant AS adremicmsret, aliquota_destino AS percentual_destino "
    "FROM velmo_fis.parametro_imp_ent_icms WHERE sequencial_categoria_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA "
    "AND uf_origem = :UF_ORIGEM AND uf_destino = :UF_DESTINO " REGRA_CANDIDATA
    ") regra WHERE prioridade IS NOT NULL ORDER BY prioridade, 2 LIMIT 1";

// The result starts with prioridade, so the rule key is the second column; that is the 2 in ORDER
// BY, and it makes the lowest key win within a level. The other columns follow the table layout
// the callers index by position, so a column added or moved in the middle shifts the ones after
// it. CASE stops at the first WHEN that holds: a rule of the item's classification gets level 1
// when its entity matches too, and level 2 otherwise.
const char BuscaParametroImpostoEntradaIPI_SQL[] =
    "SELECT /*PRG #1757*/ * FROM (SELECT CASE "
    "WHEN id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL AND id_entidade = :ID_ENTIDADE THEN 1 "
    "WHEN id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL THEN 2 "
    "WHEN COALESCE(id_classificacao_fiscal, 0) = 0 THEN 3 END AS prioridade, "
    "id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final, codigo_situacao_tributaria, "
    "aliquota, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_ipi, debita_ipi "
    "FROM velmo_fis.parametro_imp_ent_ipi WHERE sequencial_categoria_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA " REGRA_CANDIDATA
    ") regra WHERE prioridade IS NOT NULL ORDER BY prioridade, 2 LIMIT 1";

// An empty framing argument matches only rules without framing at the first two levels.
const char BuscaParametroImpostoEntradaPISCOFINS_SQL[] =
    "SELECT /*PRG #1757*/ * FROM (SELECT CASE "
    "WHEN id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL AND COALESCE(enquadramento_estabelecimento, 0) = "
    "COALESCE(CAST(:ENQUADRAMENTO_ESTABELECIMENTO AS numeric), 0) AND COALESCE(id_entidade, 0) = :ID_ENTIDADE THEN 1 "
    "WHEN id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL AND COALESCE(enquadramento_estabelecimento, 0) = "
    "COALESCE(CAST(:ENQUADRAMENTO_ESTABELECIMENTO AS numeric), 0) AND COALESCE(id_entidade, 0) = 0 THEN 2 "
    "WHEN id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL AND COALESCE(enquadramento_estabelecimento, 0) = 0 "
    "AND id_entidade = :ID_ENTIDADE THEN 3 "
    "WHEN id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL THEN 4 "
    "WHEN COALESCE(id_classificacao_fiscal, 0) = 0 THEN 5 END AS prioridade, "
    "id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, data_inicial, "
    "data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, "
    "credito_presumido, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, "
    "credita_pis, credita_cofins FROM velmo_fis.parametro_imp_ent_piscofins "
    "WHERE sequencial_categoria_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA " REGRA_CANDIDATA
    ") regra WHERE prioridade IS NOT NULL ORDER BY prioridade, 2 LIMIT 1";
#undef REGRA_CANDIDATA

// The DIFAL form: a matching ICMS rule (only with the rules in use: a start date of the automatic
// entry taxes and the unified note on), the classification's exception, the supplier's choice, in
// that order. An empty column of a rule matches anything; a set one matches an empty or equal
// argument. The settings are read here so that a form costs one statement. The item's own values
// (CST, material, classification, CFOP) are the macro's arguments.
#define FORMA_DIFAL_CANDIDATAS(CST, MATERIAL, CLASSIFICACAO, CFOP) \
    "SELECT CASE WHEN COALESCE(r.natureza_estabelecimento, 0) <> 0 AND COALESCE(r.enquadramento_estabelecimento, 0) <> 0 "     \
    "AND COALESCE(r.id_classificacao_fiscal, 0) <> 0 THEN 0 "                                                                  \
    "WHEN COALESCE(r.natureza_estabelecimento, 0) <> 0 AND COALESCE(r.enquadramento_estabelecimento, 0) <> 0 THEN 1 "          \
    "WHEN COALESCE(r.natureza_estabelecimento, 0) <> 0 AND COALESCE(r.id_classificacao_fiscal, 0) <> 0 THEN 2 "                \
    "WHEN COALESCE(r.enquadramento_estabelecimento, 0) <> 0 AND COALESCE(r.id_classificacao_fiscal, 0) <> 0 THEN 3 "           \
    "WHEN COALESCE(r.natureza_estabelecimento, 0) <> 0 THEN 4 WHEN COALESCE(r.id_classificacao_fiscal, 0) <> 0 THEN 5 "        \
    "WHEN COALESCE(r.enquadramento_estabelecimento, 0) <> 0 THEN 6 ELSE 7 END AS ordem, r.difal_forma_calculo AS forma "       \
    "FROM velmo_fis.parametro_imp_ent_icms r "                                                                                 \
    "WHERE (SELECT c.inicio_imposto_entrada_auto IS NOT NULL AND COALESCE(c.ativa_nota_entrada_unificada, 0) > 0 "             \
    "FROM velmo.config_velmo c LIMIT 1) AND r.uf_origem = :UF_ORIGEM AND r.uf_destino = :UF_DESTINO "                          \
    "AND r.sequencial_categoria_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA "                                                      \
    "AND (CAST(:DATA_ENTRADA AS date) >= CAST(COALESCE(r.data_inicial, velmo.sysdate()) AS date) OR r.data_inicial IS NULL) "  \
    "AND (CAST(:DATA_ENTRADA AS date) <= CAST(COALESCE(r.data_final, velmo.sysdate()) AS date) OR r.data_final IS NULL) "      \
    "AND (COALESCE(r.natureza_estabelecimento, 0) = 0 OR COALESCE(CAST(:NATUREZA AS numeric), 0) = 0 "                         \
    "OR r.natureza_estabelecimento = CAST(:NATUREZA AS numeric)) "                                                             \
    "AND (COALESCE(r.enquadramento_estabelecimento, 0) = 0 OR COALESCE(CAST(:ENQUADRAMENTO AS numeric), 0) = 0 "               \
    "OR r.enquadramento_estabelecimento = CAST(:ENQUADRAMENTO AS numeric)) "                                                   \
    "AND (COALESCE(r.id_classificacao_fiscal, 0) = 0 OR COALESCE(" CLASSIFICACAO ", 0) = 0 "                                   \
    "OR r.id_classificacao_fiscal = " CLASSIFICACAO ") "                                                                       \
    "AND (COALESCE(r.codigo_natureza_operacao, 0) = 0 OR COALESCE(" CFOP ", 0) = 0 "                                           \
    "OR r.codigo_natureza_operacao = " CFOP ") "                                                                               \
    "AND (COALESCE(NULLIF(r.codigo_situacao_tributaria, ''), '0') = '0' OR COALESCE(NULLIF(" CST ", ''), '0') = '0' "          \
    "OR r.codigo_situacao_tributaria = " CST ") "                                                                              \
    "UNION ALL "                                                                                                               \
    "SELECT 9, c.forma_calculo_difal FROM velmo_mat.material m "                                                               \
    "JOIN velmo_fis.classificacao_fiscal c ON c.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "                  \
    "WHERE m.codigo_material = " MATERIAL " AND COALESCE(c.possui_excecao_regra_difal, 0) = 1 "                                \
    "UNION ALL "                                                                                                               \
    "SELECT 10, f.forma_calculo_difal FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:FORNECEDOR AS numeric)"
// Candidates rank 0 to 7 for ICMS rules, 9 for the classification's exception and 10 for the
// supplier, and the lowest is taken. The ICMS ranks keep the order of levels 1 to 8 of the ICMS
// rule search, so the two should change together. A candidate wins by being there, not by having a
// form: a matching rule with a null form still hides the exception and the supplier. The macro's
// arguments are joined to the text as adjacent literals, so they must be string literals. The
// casts give bare parameters the type that the array columns of the run's statement already have.
const char RetornaFormaCalculoDifal_SQL[] =
    "SELECT /*PRG #1757*/ forma FROM ("
    FORMA_DIFAL_CANDIDATAS("CAST(:CST AS varchar)", "CAST(:MATERIAL AS varchar)", "CAST(:CLASSIFICACAO AS numeric)", "CAST(:CFOP AS numeric)")
    ") difal ORDER BY ordem LIMIT 1";

// The DIFAL form of each item of a run (four arrays of one length, in the items' order): the
// first candidate of each, null with none.
const char RetornaFormasCalculoDifal_SQL[] =
    "SELECT /*PRG #1757*/ k.n, (SELECT forma FROM ("
    FORMA_DIFAL_CANDIDATAS("k.cst", "k.material", "k.classificacao", "k.cfop")
    ") difal ORDER BY ordem LIMIT 1) AS forma "
    "FROM unnest(CAST(:CSTS AS varchar[]), CAST(:MATERIAIS AS varchar[]), CAST(:CLASSIFICACOES AS numeric[]), CAST(:CFOPS AS numeric[])) "
    "WITH ORDINALITY AS k (cst, material, classificacao, cfop, n) ORDER BY k.n";
#undef FORMA_DIFAL_CANDIDATAS

// The applied rules as the viewer shows them, each by its key.
const char Q_RegraICMS_SQL[] =
    "SELECT /*PRG #1757*/ r.*, c.descricao AS descricao_categoria, cf.codigo_ncm, "
    "CASE r.natureza_estabelecimento WHEN 1 THEN 'Distribuidor' WHEN 2 THEN 'Fabricante' WHEN 3 THEN 'Operador Logístico' "
    "WHEN 4 THEN 'Importador' ELSE '' END AS descricao_natureza, "
    "CASE r.enquadramento_estabelecimento WHEN 1 THEN 'Consumidor' WHEN 2 THEN 'Simples Nacional' ELSE '' END AS descricao_enquadramento, "
    "CASE WHEN r.difal_forma_calculo = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END AS descricao_difal_forma_calculo, "
    "CASE WHEN COALESCE(st.tributacao_monofasica, 0) = 1 THEN 'Sim' ELSE 'Não' END AS monofasica, "
    "COALESCE(r.motivo_reducao_ad_rem, 9) AS motredadrem, "
    "CASE WHEN COALESCE(r.motivo_reducao_ad_rem, 9) = 9 THEN 'Outros' ELSE 'Transporte coletivo de passageiros' END AS descricao_motredadrem, "
    "COALESCE(r.aliquota_destino, 0) AS percentual_destino, COALESCE(r.aliquota_ad_rem_icms_ret_ant, 0) AS adremicmsret "
    "FROM velmo_fis.parametro_imp_ent_icms r "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = r.sequencial_categoria_entrada "
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = r.id_classificacao_fiscal "
    "LEFT JOIN velmo_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = r.codigo_situacao_tributaria "
    "WHERE r.id_parametro_imp_ent_icms = :ID_PARAMETRO";

// Several suppliers can share one entity, and a plain join would then return the rule once for
// each of them. The lateral select takes only the lowest supplier code: for an entity with
// suppliers 12 and 57, the name and document of 12. LEFT JOIN with ON true keeps a rule that has
// no entity or no supplier, with both columns null. The text expects the rule table under the
// alias r, and its result under f, in the statement it is pasted into; its trailing space
// separates it from the next join.
#define FORNECEDOR_DA_ENTIDADE \
    "LEFT JOIN LATERAL (SELECT f.razao_social, f.cgc FROM velmo_mat.fornecedor f WHERE f.id_entidade = r.id_entidade " \
    "ORDER BY f.codigo_fornecedor LIMIT 1) f ON true "

// The joins are all left joins, so the rule is still shown when its category, supplier or
// classification is absent; only an unknown key gives no row. The macro has to stand after the
// rule table, because its lateral select reads r.id_entidade.
const char Q_RegraIPI_SQL[] =
    "SELECT /*PRG #1757*/ r.*, c.descricao AS descricao_categoria, f.razao_social, f.cgc, cf.codigo_ncm "
    "FROM velmo_fis.parametro_imp_ent_ipi r "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = r.sequencial_categoria_entrada " FORNECEDOR_DA_ENTIDADE
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = r.id_classificacao_fiscal "
    "WHERE r.id_parametro_imp_ent_ipi = :ID_PARAMETRO";

// The enquadramento codes have their own meaning here: 1 reads as Pessoa Jurídica, while the same
// 1 in the ICMS viewer statement reads as Consumidor. The two CASE lists must therefore stay
// separate. A null or unlisted code gives an empty text rather than null.
const char Q_RegraPISCOFINS_SQL[] =
    "SELECT /*PRG #1757*/ r.*, c.descricao AS descricao_categoria, f.razao_social, f.cgc, cf.codigo_ncm, "
    "CASE r.enquadramento_estabelecimento WHEN 1 THEN 'Pessoa Jurídica' WHEN 2 THEN 'Pessoa Física' WHEN 3 THEN 'Consumidor Final' "
    "ELSE '' END AS descricao_enquadramento "
    "FROM velmo_fis.parametro_imp_ent_piscofins r "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = r.sequencial_categoria_entrada " FORNECEDOR_DA_ENTIDADE
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = r.id_classificacao_fiscal "
    "WHERE r.id_parametro_imp_ent_piscofins = :ID_PARAMETRO";

// Whether a note's category is one of customer returns.
const char Q_CategoriaDevolucao_SQL[] =
    " SELECT /*PRG #1757*/ N.IMPRIME_NOTA_DEVOLUCAO, N.NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO, DEVOLUCAO "
    "   FROM VELMO_MAT.CATEGORIA_NOTA_ENTRADA N WHERE N.ID_CATEGORIA_NOTA_ENTRADA = :CODIGO_CATEGORIA ";

// The fiscal classification and NCM of a material.
const char Q_ClassificacaoMaterial_SQL[] =
    "SELECT /*PRG #1757*/ m.codigo_classificacao_fiscal, cf.codigo_ncm FROM velmo_mat.material m "
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "WHERE m.codigo_material = :CODIGO_MATERIAL";

// The statements of this source are all passed to the catalog macro under the one group name, here
// and in the second block near the end. A statement added to this source needs its own entry,
// placed after its definition.
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_RegraICMS_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_RegraIPI_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_RegraPISCOFINS_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_CategoriaDevolucao_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_ClassificacaoMaterial_SQL);
// The tax checks of an item.
const char Q_RessarcimentoSTCategoria_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(ressarcimento_st, 0) FROM velmo_mat.categoria_nota_entrada WHERE id_categoria_nota_entrada = :CATEGORIA";
// A null tax type is read as 0, which the ICMS check treats like any type other than 1, so no rate
// or value is demanded. An unknown CST is a different case: it gives no row, and the check refuses
// it.
const char Q_SituacaoTributariaICMS_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(codigo_tipo_tributacao, 0) AS codigo_tipo_tributacao, diferimento FROM velmo_fis.situacao_tributaria "
    "WHERE codigo_situacao_tributaria = :CODIGO";
// The operation comes back as a column instead of being a condition, so the check can tell an
// unknown code (no row) from a code that exists but is not for entries, and show a different
// message for each. The zero-rate flag is needed beside the type because a type 1 code with the
// flag set must not be asked for a rate above zero.
const char Q_SituacaoTributariaIPI_SQL[] =
    "SELECT /*PRG #1757*/ operacao, codigo_tipo_tributacao, tributado_aliquota_zero FROM velmo_fis.situacao_tributaria_ipi "
    "WHERE codigo_situacao_ipi = :CODIGO";
// The column names are the same as in the IPI statement although the table and its key differ, so
// both checks read their rows by the same names. One row serves both PIS and Cofins, which share
// the situation code.
const char Q_SituacaoTributariaPISCOFINS_SQL[] =
    "SELECT /*PRG #1757*/ operacao, codigo_tipo_tributacao, tributado_aliquota_zero FROM velmo_fis.situacao_tributaria_pis_cofins "
    "WHERE codigo_situacao_pis_cofins = :CODIGO";
// The ordering puts an entry row first, so a CFOP that has both an entry row and another one is
// accepted as an entry. When there is no entry row, some other row still comes back, and its
// operacao lets the check say that the CFOP is not for entries instead of calling it invalid.
// Filtering on 'E' in the WHERE would merge those two answers.
const char Q_CFOPEntrada_SQL[] =
    "SELECT /*PRG #1757*/ codigo_natureza_operacao, operacao FROM velmo_mat.natureza_operacao WHERE codigo_natureza_operacao = :CFOP "
    "ORDER BY CASE WHEN operacao = 'E' THEN 0 ELSE 1 END LIMIT 1";
// The join with the CFOP table is the permission itself: a credit type that exists but is not
// linked to the CFOP gives no row. The description is selected twice on purpose: the accented
// alias is a different name from descricao, and the check reads the plain one to fill the screen.
// The cast compares the code as a number, so a code written '01' matches the argument 1; a code
// that is not numeric would make the cast fail.
const char Q_TipoCreditoCFOP_SQL[] =
    "SELECT /*PRG #1757*/ t.codigo_credito AS \"Código\", t.descricao AS \"Descrição\", t.descricao "
    "FROM velmo_fis.tipo_credito_pis_cofins t JOIN velmo_fis.tipo_credito_cfop c ON c.codigo_tipo_credito = t.codigo_credito "
    "WHERE c.codigo_natureza_operacao = :CFOP AND CAST(t.codigo_credito AS numeric) = :CODIGO ORDER BY t.codigo_credito";
// This has the same shape as the credit type statement because one helper runs both: it passes
// CFOP and CODIGO and reads descricao. A change to those names has to be made in both statements.
const char Q_BaseCreditoCFOP_SQL[] =
    "SELECT /*PRG #1757*/ b.codigo_credito AS \"Código\", b.descricao AS \"Descrição\", b.descricao "
    "FROM velmo_fis.base_credito_pis_cofins b JOIN velmo_fis.base_credito_cfop c ON c.codigo_base_credito = b.codigo_credito "
    "WHERE c.codigo_natureza_operacao = :CFOP AND CAST(b.codigo_credito AS numeric) = :CODIGO ORDER BY b.codigo_credito";
// The flag is a scalar subselect rather than a join, so the supplier's entity type comes back even
// when the CST is not registered, with the flag null. A supplier without an entity gives no row at
// all. The check treats both as no objection and refuses only on a flag that is present and zero.
// The subselect must find one row at most, since a second one would be an error in PostgreSQL.
const char Q_PessoaFisicaPISCOFINS_SQL[] =
    "SELECT /*PRG #1757*/ e.tipo_entidade, (SELECT s.permite_pessoa_fisica FROM velmo_fis.situacao_tributaria_pis_cofins s "
    "WHERE s.codigo_situacao_pis_cofins = :CODIGO) AS permite_pessoa_fisica "
    "FROM velmo_mat.fornecedor f JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade WHERE f.codigo_fornecedor = :FORNECEDOR";

// These are the statements of the item checks, followed by the DIFAL and rule searches.
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_RessarcimentoSTCategoria_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_SituacaoTributariaICMS_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_SituacaoTributariaIPI_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_SituacaoTributariaPISCOFINS_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_CFOPEntrada_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_TipoCreditoCFOP_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_BaseCreditoCFOP_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, Q_PessoaFisicaPISCOFINS_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, RetornaFormaCalculoDifal_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, RetornaFormasCalculoDifal_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, BuscaParametroImpostoEntradaICMS_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, BuscaParametroImpostoEntradaIPI_SQL);
VELMO_SQL_CATALOG(RegraImpostoEntrada, BuscaParametroImpostoEntradaPISCOFINS_SQL);

}  // namespace purchase::taxrules
