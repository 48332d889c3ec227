/*
 * Carries a service item's social-security retention from the choice of a tax type to the
 * processes that suspend it. The tax type and the suspension each have a search and a look-up by
 * key with the same conditions, so a typed key can't reach what the list would not offer; a
 * condition changed in one must change in the other. The item's processes are read one type at a
 * time and written by the three Upd_ItemProcesso statements. The reads of processes are held to
 * one company through reinf_empresa_processos, so a stored row whose process falls outside it
 * isn't listed.
 */
#include "purchase/item/PrevidenciaItem_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The social-security retention types usable on entry notes and on the note's category.
const char PesquisaTipoImpostoPrevidencia_SQL[] =
    "SELECT /*PRG #229*/ t.codigo_tipo_imposto AS \"Código\", t.descricao AS \"Nome\" FROM velmo_fis.tipo_imposto t "
    "WHERE t.entrada = 1 AND t.reinf_retencao_previdenciaria = 1 "
    "AND (COALESCE(t.permitir_todas_categorias, 1) = 1 OR EXISTS (SELECT 1 FROM velmo_fis.tipo_imposto_categoria_entrada c "
    "WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto AND c.id_categoria_nota_entrada = CAST(:categoria AS numeric))) "
    "ORDER BY t.codigo_tipo_imposto";

// One such type by its code, with its rates.
const char TipoImpostoPrevidencia_SQL[] =
    "SELECT /*PRG #229*/ t.descricao, t.reinf_aliquota_principal, t.reinf_aliquota_cprb, t.reinf_aliquota_15_anos, "
    "t.reinf_aliquota_20_anos, t.reinf_aliquota_25_anos, t.permitir_aliquotas_diversas FROM velmo_fis.tipo_imposto t "
    "WHERE t.codigo_tipo_imposto = CAST(:codigo AS numeric) AND t.entrada = 1 AND t.reinf_retencao_previdenciaria = 1 "
    "AND (COALESCE(t.permitir_todas_categorias, 1) = 1 OR EXISTS (SELECT 1 FROM velmo_fis.tipo_imposto_categoria_entrada c "
    "WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto AND c.id_categoria_nota_entrada = CAST(:categoria AS numeric)))";

// Takes no parameter and sets no order, so the rows come in whatever order the database yields.
// The quoted aliases are the column titles of the result.
const char PesquisaTipoServicoPrevidencia_SQL[] =
    "select codigo \"Código\", descricao \"Descrição\" from velmo_fis.v_reinf_classificacao_servicos t";

// The function is read like a table because it gives back two values in one row, the principal
// amount and the additional one. Its arguments go by position, in pairs of base and rate: the
// principal pair first, then those of 15, 20 and 25 years. All are numeric, so two swapped
// arguments would raise no error and only give wrong amounts. The casts keep a null base or rate
// typed as numeric.
const char CalculaPrevidencia_SQL[] =
    "SELECT /*PRG #229*/ p_valor_principal, p_valor_adicional FROM velmo_mat.pkg_item_entrada__calcular_impostos_previdencia("
    "CAST(:p_prev_base_calculo AS numeric), CAST(:p_prev_aliquota AS numeric), "
    "CAST(:p_prev_base_15_anos AS numeric), CAST(:p_prev_aliquota_15_anos AS numeric), "
    "CAST(:p_prev_base_20_anos AS numeric), CAST(:p_prev_aliquota_20_anos AS numeric), "
    "CAST(:p_prev_base_25_anos AS numeric), CAST(:p_prev_aliquota_25_anos AS numeric))";

// The item's processes of one type, of the processes its company may cite.
const char Q_ItemProcesso_SQL[] =
    "SELECT /*PRG #229*/ ip.id_item_entrada_processo, ip.sequencial_item_entrada, ip.tipo, ip.id_reinf_processo_suspensao, ip.valor, "
    "p.numero_processo, tp.descricao AS descricao_tipo_processo, s.codigo_suspensao, "
    "ind.descricao AS descricao_indicativo_suspensao, s.data_decisao "
    "FROM velmo_mat.item_entrada_processo ip "
    "JOIN velmo_fis.reinf_processo_suspensao s ON s.id_reinf_processo_suspensao = ip.id_reinf_processo_suspensao "
    "JOIN velmo_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo "
    "LEFT JOIN velmo_fis.v_reinf_indicativo_suspensao ind ON ind.codigo = s.codigo_indicativo_suspensao "
    "LEFT JOIN velmo_fis.v_reinf_tipo_processo tp ON tp.codigo = p.codigo_tipo_processo "
    "WHERE ip.sequencial_item_entrada = CAST(:sequencial_item_entrada AS numeric) AND ip.tipo = :tipo "
    "AND p.codigo_empresa = velmo_fis.reinf_empresa_processos(CAST(:codigo_empresa AS numeric)) "
    "ORDER BY ip.id_item_entrada_processo";
// A null amount is stored as 0, so a sum over the rows needs no null handling for those written
// here. The key is bound by the caller. The process number and the descriptions that
// Q_ItemProcesso_SQL returns belong to other tables and have no place in the insert.
const char Upd_ItemProcesso_Insert_SQL[] =
    "INSERT /*PRG #229*/ INTO velmo_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, "
    "id_reinf_processo_suspensao, valor) VALUES (CAST(:ID_ITEM_ENTRADA_PROCESSO AS numeric), CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), "
    ":TIPO, CAST(:ID_REINF_PROCESSO_SUSPENSAO AS numeric), COALESCE(CAST(:VALOR AS numeric), 0))";
// The row is found by the key it was read with, and that key is not in the SET, so a changed
// ID_ITEM_ENTRADA_PROCESSO would not be stored. The suspension, the type and the item are
// rewritten on each save, so all of them must be bound even when only the amount changed. A null
// amount becomes 0, as in the insert.
const char Upd_ItemProcesso_Modify_SQL[] =
    "UPDATE /*PRG #229*/ velmo_mat.item_entrada_processo SET valor = COALESCE(CAST(:VALOR AS numeric), 0), "
    "id_reinf_processo_suspensao = CAST(:ID_REINF_PROCESSO_SUSPENSAO AS numeric), tipo = :TIPO, "
    "sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) "
    "WHERE id_item_entrada_processo = CAST(:OLD_ID_ITEM_ENTRADA_PROCESSO AS numeric)";
// Names only the link between item and suspension: the suspension and its process stay in their
// own tables, where other items may cite them.
const char Upd_ItemProcesso_Delete_SQL[] =
    "DELETE /*PRG #229*/ FROM velmo_mat.item_entrada_processo WHERE id_item_entrada_processo = CAST(:OLD_ID_ITEM_ENTRADA_PROCESSO AS numeric)";

// The suspensions the clerk may pick: those of the processes the note's company may cite.
const char PesquisaProcessoSuspensao_SQL[] =
    "SELECT /*PRG #229*/ s.id_reinf_processo_suspensao AS \"ID\", p.numero_processo AS \"Numero Processo\", "
    "s.codigo_suspensao AS \"Indicativo Suspensão\", "
    "CASE p.codigo_tipo_processo WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END AS \"Tipo Processo\", "
    "p.inicio_validade AS \"Inicio Validade\", p.fim_validade AS \"Fim Validade\" "
    "FROM velmo_fis.reinf_processo_suspensao s JOIN velmo_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo "
    "WHERE p.codigo_empresa = velmo_fis.reinf_empresa_processos(CAST(:codigo_empresa AS numeric)) "
    "ORDER BY p.numero_processo, s.codigo_suspensao";

// A chosen suspension with what the row shows of it; none when it is not the company's.
const char ProcessoSuspensao_SQL[] =
    "SELECT /*PRG #229*/ p.numero_processo, tp.descricao AS descricao_tipo_processo, s.codigo_suspensao, "
    "ind.descricao AS descricao_indicativo_suspensao, s.data_decisao "
    "FROM velmo_fis.reinf_processo_suspensao s JOIN velmo_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo "
    "LEFT JOIN velmo_fis.v_reinf_indicativo_suspensao ind ON ind.codigo = s.codigo_indicativo_suspensao "
    "LEFT JOIN velmo_fis.v_reinf_tipo_processo tp ON tp.codigo = p.codigo_tipo_processo "
    "WHERE s.id_reinf_processo_suspensao = CAST(:id AS numeric) "
    "AND p.codigo_empresa = velmo_fis.reinf_empresa_processos(CAST(:codigo_empresa AS numeric))";

// One line for each constant defined above, under the group PrevidenciaItem; a new statement needs
// its own line here.
VELMO_SQL_CATALOG(PrevidenciaItem, PesquisaTipoImpostoPrevidencia_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, TipoImpostoPrevidencia_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, PesquisaTipoServicoPrevidencia_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, CalculaPrevidencia_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, Q_ItemProcesso_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, Upd_ItemProcesso_Insert_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, Upd_ItemProcesso_Modify_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, Upd_ItemProcesso_Delete_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, PesquisaProcessoSuspensao_SQL);
VELMO_SQL_CATALOG(PrevidenciaItem, ProcessoSuspensao_SQL);

}  // namespace purchase::item
