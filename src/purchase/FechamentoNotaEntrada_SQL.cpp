/*
 * Keeps each statement of closing and reopening as one constant string with named parameters, so a
 * caller only binds values and reads the row or count that comes back. The checks return a number
 * or a row and leave the decision to the caller, while the updates, the insert and the procedure
 * calls do the writing. Text shared by several statements sits in macros that are undefined after
 * use, so an edit to one reaches all its users. The lines at the end register the constants in the
 * SQL catalogue. The header has to be included here, since its extern declarations give these
 * const arrays external linkage.
 */
#include "purchase/FechamentoNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// COALESCE covers null columns only; an empty table still yields no row. With no WHERE, one row
// comes back per configuration row.
const char ConfigFechamento_SQL[] =
    "SELECT COALESCE(c.valida_situacao_ne_fechamento, 0) AS valida_situacao_ne_fechamento, "
    "COALESCE(c.aprovacao_pagamento, 0) AS aprovacao_pagamento FROM velmo.config_velmo c";

// Only the parameter is normalised, so " sp " finds SP, while the stored uf must already be upper
// case and unpadded.
const char RetornaCodigoOrgaoSefaz_SQL[] = "SELECT e.codigo_orgao_sefaz FROM velmo_mat.estado e WHERE e.uf = upper(trim(:UF))";

// The field id_mdeconsultaretorno carries the access key itself under another name, not a separate
// row number.
const char qryConsultaSituacaoChave_SQL[] =
    "SELECT chave AS id_mdeconsultaretorno, situacao_nfe FROM velmo_fis.mde_consultaretorno WHERE chave = :CHAVE";

const char MarcaCanceladaMde_SQL[] = "UPDATE velmo_fis.mde_consultaretorno SET situacao_nfe = 'CANCELADA' WHERE chave = :CHAVE";

// This is a plain count, so it can exceed 1 and callers should test for more than zero. The '1' it
// looks for is the evento that InsereHistoricoManifesto_SQL writes; the two must change together.
const char ManifestoConfirmado_SQL[] =
    "SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE chave_acesso = :CHAVE AND evento = '1'";

// The quotes around T make it literal text. Without them to_char would read the TH of DDTHH24 as
// an ordinal suffix. A result looks like 2024-03-05T14:07:09, with no time zone offset.
const char DataHoraEvento_SQL[] = "SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD\"T\"HH24:MI:SS')";

// Nothing here stops a second row for the same key, so ManifestoConfirmado_SQL has to be asked
// first. Time and user come from the database session, not from the caller.
const char InsereHistoricoManifesto_SQL[] =
    "INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento, justificativa, usuario, webservice_retorno) "
    "VALUES (:CHAVE, velmo.sysdate(), '1', NULL, upper(session_user), :RETORNO)";

const char OcorrenciaPendente_SQL[] =
    "SELECT velmo_mat.pkg_nota_entrada_ocorr_item__verifica_ocorrencia_pendente(CAST(:Sequencial_Nota_Entrada AS numeric)) AS pendencias";

// The origin is matched by number and series within the same company, and the <> test keeps a note
// from being its own origin. The partner must agree too, whether the origin holds it as supplier
// or as client; a partner left null on the complementary note skips that test. With candidates 120
// and 340, the lowest, 120, is taken. In the subquery the tests on oc discard items without an
// occurrence despite the LEFT JOINs, so only existing unapproved ones count.
const char NotaOrigemComplemento_SQL[] =
    "SELECT o.sequencial_nota_entrada, "
    "(SELECT count(*) FROM velmo_mat.nota_entrada_divergencia d "
    "JOIN velmo_mat.nota_entrada_ocorr_item oi ON oi.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia "
    "LEFT JOIN velmo_mat.nota_entrada_ocorrencia neo ON neo.id_nota_entrada_ocorrencia = oi.id_nota_entrada_ocorrencia "
    "LEFT JOIN velmo_mat.ocorrencias_compras oc ON oc.id_ocorrencia_compra = neo.id_ocorrencia_compra "
    "WHERE d.sequencial_nota_entrada = o.sequencial_nota_entrada AND oc.tipo_divergencia = 'NF' AND oc.tipo_operacao = 'C' "
    "AND neo.data_aprovacao IS NULL) AS divergencias "
    "FROM velmo_mat.nota_entrada n "
    "JOIN velmo_mat.nota_entrada o ON o.nota_entrada = n.nota_complemento AND o.serie = n.serie_complemento "
    "AND o.codigo_empresa = n.codigo_empresa AND o.sequencial_nota_entrada <> n.sequencial_nota_entrada "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = o.codigo_cliente "
    "WHERE n.sequencial_nota_entrada = CAST(:NOTA AS numeric) "
    "AND (n.codigo_fornecedor IS NULL OR COALESCE(f.codigo_fornecedor, c.codigo_cliente) = n.codigo_fornecedor) "
    "AND (n.codigo_cliente IS NULL OR COALESCE(c.codigo_cliente, f.codigo_fornecedor) = n.codigo_cliente) "
    "ORDER BY o.sequencial_nota_entrada LIMIT 1";

// The complementary note goes first and the note it is tied to second. The undo below takes a
// single note.
const char VincularOcorrencia_SQL[] =
    "CALL velmo_mat.pkg_nota_entrada__vincular_ocorrencia(CAST(:p_sequencial_nota_complemento AS numeric), "
    "CAST(:p_sequencial_nota_vinculada AS numeric))";
const char DesvincularOcorrencia_SQL[] =
    "CALL velmo_mat.pkg_nota_entrada__desvincular_ocorrencia(CAST(:p_sequencial_nota_entrada AS numeric))";

// A note without a bulletin gives no row, which differs from a 0. The company limit only switches
// the check on by being above zero; the statement itself compares the difference with 1, so a
// limit of 5 and a difference of 1 give 1, and a difference of 0.9 gives 0. A company without
// parameters counts as limit zero.
const char DiferencaRecepcaoFisica_SQL[] =
    "SELECT CASE WHEN COALESCE(b.gera_recepcao_fisica, 0) = 0 AND m.quebra_peso = 1 AND COALESCE(p.limite_quebra_peso, 0) > 0 "
    "AND EXISTS (SELECT 1 FROM velmo_mat.pkg_nota_entrada__ppl_divergencia_nota(b.sequencial_nota_entrada) d "
    "WHERE d.diferenca_ajuste_manual >= 1) THEN 1 ELSE 0 END "
    "FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = b.codigo_motivo_devolucao_venda "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = b.sequencial_nota_entrada "
    "LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = n.codigo_empresa "
    "WHERE b.sequencial_nota_entrada = CAST(:NOTA AS numeric) ORDER BY b.id_boletim_ocorrencia_dev LIMIT 1";

// The inner joins need the whole chain up to the electronic note, so a return without one yields
// no row rather than a null state.
const char SituacaoNotaDevolucao_SQL[] =
    "SELECT nf.situacao FROM velmo_mat.entrada_nota_devolucao e "
    "JOIN velmo_mat.nota_devolucao d ON d.id_nota_devolucao = e.id_nota_devolucao "
    "JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = d.sequencial_nota_saida "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = s.id_nota_fiscal "
    "WHERE e.sequencial_nota_entrada = CAST(:NOTA AS numeric) ORDER BY d.id_nota_devolucao LIMIT 1";

// Needs the batch table aliased as l in the statement that uses it. A bulletin counts only if its
// order has an exit note, and IN keeps several exit notes of one order from repeating a batch.
#define VELMO_LOTES_DA_NOTA                                                                                                 \
    "WHERE l.id_boletim_ocorrencia_dev IN (SELECT b.id_boletim_ocorrencia_dev FROM velmo_ven.boletim_ocorrencia_dev b "      \
    "JOIN velmo_mat.nota_saida s ON s.sequencial_pedido = b.sequencial_pedido "                                              \
    "WHERE b.sequencial_nota_entrada = CAST(:NOTA AS numeric))"
const char EncerraLotesDevolucao_SQL[] =
    "UPDATE velmo_ven.lote_devolucao l SET data_fim_processo = velmo.sysdate(), usuario_fim_processo = upper(session_user) "
    VELMO_LOTES_DA_NOTA;
// Sharing the WHERE clause with the closing statement makes reopening reach batches by the same
// path; filter changes belong in the macro.
const char ReabreLotesDevolucao_SQL[] =
    "UPDATE velmo_ven.lote_devolucao l SET data_fim_processo = NULL, usuario_fim_processo = NULL " VELMO_LOTES_DA_NOTA;
#undef VELMO_LOTES_DA_NOTA

// The last condition leaves receptions that are already open untouched, so the affected row count
// tells how many were really reopened.
const char ReabreRecepcaoProduto_SQL[] =
    "UPDATE velmo_ven.recepcao_produto SET data_fim_processo = NULL, usuario_fim_processo = NULL "
    "WHERE nota_entrada = CAST(:NOTA_ENTRADA AS numeric) AND serie = :SERIE "
    "AND (data_fim_processo IS NOT NULL OR usuario_fim_processo IS NOT NULL)";

const char ApagarItensObsTitulo_SQL[] = "CALL velmo_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(CAST(:NOTA AS numeric))";

// The company flag picks the date compared; if it is null, nothing blocks. For a base date of 10
// March 15:00, closing is blocked for a note dated 9 March but not 10 March, because the base is
// cut to midnight. Reopening compares the full time, so a note dated 10 March 00:00 is blocked as
// well. Without the base date, a note entered on its creation day is also judged by creation time:
// with the count ended at 15:00, one created at 14:00 blocks and one at 16:00 does not. ACAO must
// match exactly, or no row returns.
const char InventarioFinalizado_SQL[] =
    "SELECT DISTINCT inv.id_inventario FROM velmo_mat.nota_entrada n "
    "JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada "
    "JOIN velmo_mat.material mt ON mt.codigo_material = i.codigo_material "
    "JOIN velmo_pcp.inventario_produto ip ON ip.codigo_material = mt.codigo_material "
    "JOIN velmo_pcp.inventario inv ON inv.id_inventario = ip.id_inventario AND inv.situacao = 2 "
    "JOIN velmo_mat.almoxarifado a ON a.codigo_almoxarifado = inv.codigo_almoxarifado AND a.codigo_empresa = n.codigo_empresa "
    "JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "AND c.atualiza_estoque_entrada = 'N' "
    "JOIN velmo_pcp.parametros p ON p.codigo_empresa = n.codigo_empresa "
    "WHERE n.sequencial_nota_entrada = CAST(:NOTA AS numeric) AND ("
    "(:ACAO = 'Fechar' AND ((p.utiliza_data_base_inventario = 1 AND n.data_entrada < date_trunc('day', inv.data_base_estoque)) "
    "OR (p.utiliza_data_base_inventario = 0 AND n.data_entrada < date_trunc('day', inv.data_fim_contagem)))) "
    "OR (:ACAO = 'Reabrir' AND ((p.utiliza_data_base_inventario = 1 AND n.data_entrada <= inv.data_base_estoque) "
    "OR (p.utiliza_data_base_inventario = 0 AND n.data_entrada < date_trunc('day', inv.data_fim_contagem)) "
    "OR (p.utiliza_data_base_inventario = 0 AND date_trunc('day', n.data_entrada) = date_trunc('day', n.data_criacao) "
    "AND n.data_criacao <= inv.data_fim_contagem)))) "
    "ORDER BY inv.id_inventario";

// Relies on the outer query naming the note n. Casting to date makes both period ends inclusive: a
// note of 31 January 18:00 falls in a period ending 31 January. The result counts item and period
// pairs, so only zero against non-zero matters.
#define VELMO_APURACAO(VISAO, TABELA)                                                                                         \
    "(SELECT count(*) FROM velmo_mat.item_entrada i JOIN " VISAO " v ON v.sequencial_item_entrada = i.sequencial_item_entrada " \
    "JOIN " TABELA " a ON a.codigo_empresa = n.codigo_empresa AND a.data_fechamento IS NOT NULL "                            \
    "AND CAST(n.data_entrada AS date) BETWEEN CAST(a.data_inicial AS date) AND CAST(a.data_final AS date) "                  \
    "WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)"
const char ApuracaoFechada_SQL[] =
    "SELECT " VELMO_APURACAO("velmo_fis.v_nota_entrada_icms", "velmo_fis.apuracao_icms") " AS apuracao_icms_ipi, "
    VELMO_APURACAO("velmo_fis.v_nota_entrada_pis_cofins", "velmo_fis.apuracao_pis_cofins") " AS apuracao_pis_cofins "
    "FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = CAST(:NOTA AS numeric)";
#undef VELMO_APURACAO

// Starting from the company keeps a row of zeros when it has no financial parameters; an unknown
// company gives no row.
const char Q_ParametrosFinanceiroAprovacao_SQL[] =
    "SELECT COALESCE(p.aprova_titulo_fechamento_nota, 0) AS aprova_titulo_fechamento_nota, "
    "COALESCE(p.permite_aprovacao_criador, 0) AS permite_aprovacao_criador "
    "FROM velmo_fis.empresa e LEFT JOIN velmo_fin.parametros p ON p.codigo_empresa = e.codigo_empresa "
    "WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// Titles linked through the note's due dates take precedence; the title's own note column is used
// only when the note has no due-date rows at all. The COALESCE calls keep titles with a null
// status or origin, which a bare comparison would drop. The outer parentheses around the OR let a
// user append further AND conditions.
#define VELMO_TITULOS_DA_NOTA                                                                                               \
    "FROM velmo_fin.titulo_pagar t LEFT JOIN velmo_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo " \
    "WHERE COALESCE(t.situacao_aprovacao, ' ') <> 'C' AND COALESCE(t.origem, ' ') NOT IN ('A', 'T') AND ("                   \
    "t.id_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM velmo_mat.vencimentos_nota v "                             \
    "WHERE v.sequencial_nota_entrada = CAST(:NOTA AS numeric)) "                                                             \
    "OR (NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = CAST(:NOTA AS numeric)) "  \
    "AND t.sequencial_nota_entrada = CAST(:NOTA AS numeric)))"
// With no titles, titulos is 0 but necessita and aprovado are null, since max over no rows is
// null.
const char TitulosAprovacaoNota_SQL[] =
    "SELECT count(*) AS titulos, max(CASE WHEN COALESCE(es.necessita_aprovacao, 0) = 1 THEN 1 ELSE 0 END) AS necessita, "
    "max(CASE WHEN t.situacao_aprovacao IN ('V', 'A') THEN 1 ELSE 0 END) AS aprovado " VELMO_TITULOS_DA_NOTA;
// Counts titles, so two matching ones give 2. A title without a species cannot match, its
// id_tipo_alcada being null.
const char AprovadorTitulosNota_SQL[] =
    "SELECT count(*) " VELMO_TITULOS_DA_NOTA
    " AND EXISTS (SELECT 1 FROM velmo_ger.tipo_alcada ta JOIN velmo_ger.alcada al ON al.id_tipo_alcada = ta.id_tipo_alcada "
    "JOIN velmo_ger.alcada_hierarquia h ON h.id_alcada = al.id_alcada "
    "JOIN velmo_rh.funcionario f ON f.codigo_funcionario = h.codigo_funcionario "
    "WHERE ta.id_tipo_alcada = es.id_tipo_alcada AND upper(f.username) = upper(session_user) AND h.tipo IN ('V', 'A'))";
#undef VELMO_TITULOS_DA_NOTA

// One entry per constant above, in the same order; a new statement needs its own line here.
VELMO_SQL_CATALOG(FechamentoNotaEntrada, ConfigFechamento_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, RetornaCodigoOrgaoSefaz_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, qryConsultaSituacaoChave_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, MarcaCanceladaMde_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, ManifestoConfirmado_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, DataHoraEvento_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, InsereHistoricoManifesto_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, OcorrenciaPendente_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, NotaOrigemComplemento_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, VincularOcorrencia_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, DesvincularOcorrencia_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, DiferencaRecepcaoFisica_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, SituacaoNotaDevolucao_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, EncerraLotesDevolucao_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, ReabreLotesDevolucao_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, ReabreRecepcaoProduto_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, ApagarItensObsTitulo_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, InventarioFinalizado_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, ApuracaoFechada_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, Q_ParametrosFinanceiroAprovacao_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, TitulosAprovacaoNota_SQL);
VELMO_SQL_CATALOG(FechamentoNotaEntrada, AprovadorTitulosNota_SQL);

}  // namespace purchase
