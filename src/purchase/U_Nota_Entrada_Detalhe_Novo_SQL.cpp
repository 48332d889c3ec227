/*
 * Holds the SQL text behind the purchase-note screen and enters each statement in the
 * NotaEntradaDetalhe catalogue at the end. The statements go from the item list and its taxes
 * through payables, costs, category rules and divergences to the lookups of suppliers, clients and
 * carriers. Pieces used by more than one statement are macros that the compiler joins to the
 * neighbouring literals, so each piece must bring its own commas and closing space and relies on
 * the table aliases of the statement around it. Values come in as named parameters, and a
 * statement may repeat one name in several places. Checks mostly answer with a count or a flag,
 * while lookups return columns under the headings the clerk sees.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The parts of the item list that an apportionment of the header's amounts moves, shared with
// the statement that reads them again in place.
#define VELMO_ITEM_ICMS \
    "i.aliquota_icms AS icms, i.base_icms AS base_calculo_icms, i.valor_icms AS valor_icms_nfe, i.reducao_base_icms AS reducao_icms, "
// The ending 1 keeps these apart from the raw columns of the same name, which both item statements
// also select. A release stored as null is therefore null in liberado_valor_iss but 0 in
// liberado_valor_iss1.
#define VELMO_ITEM_LIBERADOS \
    "COALESCE(i.liberado_valor_icms_nfe, 0) AS liberado_valor_icms_nfe1, COALESCE(i.liberado_valor_ipi_nfe, 0) AS liberado_valor_ipi_nfe1, " \
    "COALESCE(i.liberado_valor_pis_nfe, 0) AS liberado_valor_pis_nfe1, COALESCE(i.liberado_valor_cofins_nfe, 0) AS liberado_valor_cofins_nfe1, " \
    "COALESCE(i.liberado_valor_iss, 0) AS liberado_valor_iss1, COALESCE(i.libera_valor_desoneracao, 0) AS libera_valor_desoneracao1, "
// Header amounts, repeated on each item row, under names ending in _nota so that they do not
// collide with the item's own columns. They need the alias n, and a null in the header stays null
// here.
#define VELMO_ITEM_TOTAIS_NOTA \
    "n.total_produtos AS total_produtos_nota, n.desconto_valor AS descontos_nota, n.despesas_acessorias AS despesas_acessorias_nota, " \
    "n.valor_frete AS frete_nota, "
// Needs the alias vi from VELMO_ITEM_ICMS_VIEW. That join is a LEFT one, so an item without a row
// in the view arrives with nulls, which become 0 here.
#define VELMO_ITEM_ISENTAS_OUTRAS \
    "COALESCE(vi.valor_icms_isentas, 0) AS valor_icms_isentas, COALESCE(vi.valor_icms_outras, 0) AS valor_icms_outras, " \
    "COALESCE(vi.valor_ipi_isentas, 0) AS valor_ipi_isentas, COALESCE(vi.valor_ipi_outras, 0) AS valor_ipi_outras, "
// The item's row of the view read by its key (OFFSET 0 keeps the planner from turning it back
// into a join): a plan kept from when the items were few read the view of every item of every
// note at each list opened.
#define VELMO_ITEM_ICMS_VIEW \
    "LEFT JOIN LATERAL (SELECT v.* FROM velmo_fis.v_nota_entrada_icms v WHERE v.sequencial_item_entrada = i.sequencial_item_entrada " \
    "OFFSET 0) vi ON true "
// The cost function is called once with the array of all the note's materials, and its rows are
// then matched to the items by material. Being a LEFT JOIN, it keeps an item whose material gets
// no cost, with custo_medio null. The piece uses :SEQUENCIAL_NOTA_ENTRADA itself, so a statement
// that includes it must be given that parameter, and it needs the alias i.
#define VELMO_ITEM_CUSTO_MEDIO \
    "LEFT JOIN (SELECT c.codigo_material, c.custo_medio FROM velmo_mat.nota_entrada nd " \
    "CROSS JOIN LATERAL velmo_mat.custo_medio_materiais(ARRAY(SELECT x.codigo_material FROM velmo_mat.item_entrada x " \
    "WHERE x.sequencial_nota_entrada = nd.sequencial_nota_entrada), CAST(velmo.sysdate() AS timestamp), nd.codigo_empresa) c " \
    "WHERE nd.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) cm " \
    "ON cm.codigo_material = i.codigo_material "

// The note's items with their material, warehouse and unit; the tick of the grid starts at 0.
// The tax fields whose values the NF-e text of an entry note already keeps are read from those
// columns under the names the screen uses.
const char Q_Item_Entrada_SQL[] =
    "SELECT /*PRG #1754*/ 0 AS selecionado, i.*, " VELMO_ITEM_ICMS
    "i.modalidade_base_icms AS modalidade_icms, i.base_icms_st AS base_calculo_icms_st, "
    "i.modalidade_base_st AS modalidade_icms_st, i.aliquota_ipi AS ipi, i.situacao_ipi AS situacao_tributaria_ipi, "
    "i.base_ipi AS base_calculo_ipi, i.situacao_pis AS situacao_tributaria_pis, i.base_pis AS base_calculo_pis, "
    "i.percentual_pis AS aliquota_percentual_pis, i.valor_pis AS valor_pis_nfe, i.situacao_cofins AS situacao_tributaria_cofins, "
    "i.base_cofins AS base_calculo_cofins, i.percentual_cofins AS aliquota_percentual_cofins, i.valor_cofins AS valor_cofins_nfe, "
    VELMO_ITEM_LIBERADOS
    "COALESCE(p.descricao_faturamento, m.descricao) AS nome_material, m.unidade_medida AS unidade_estoque, "
    "a.descricao AS nome_almoxarifado, n.codigo_empresa, " VELMO_ITEM_TOTAIS_NOTA
    "n.codigo_fornecedor, "
    // The descriptions of the item's codes, shown beside them and refreshed by their exits.
    "(SELECT max(no.nome) FROM velmo_mat.natureza_operacao no WHERE no.codigo_natureza_operacao = i.codigo_natureza_operacao "
    "AND no.operacao = 'E') AS descricao_natureza_operacao, "
    "(SELECT st.descricao FROM velmo_fis.situacao_tributaria st WHERE st.codigo_situacao_tributaria = i.codigo_situacao_tributaria) "
    "AS descricao_situacao_tributaria, "
    "(SELECT so.descricao FROM velmo_fis.situacao_tributaria so WHERE so.codigo_situacao_tributaria = i.imprime_obs_cst_icms_nota) "
    "AS desc_cst_obs_icms, "
    "(SELECT si.descricao FROM velmo_fis.situacao_tributaria_ipi si WHERE si.codigo_situacao_ipi = i.situacao_ipi) AS descricao_situacao_ipi, "
    "(SELECT sp.descricao FROM velmo_fis.situacao_tributaria_pis_cofins sp WHERE sp.codigo_situacao_pis_cofins = i.situacao_pis "
    "AND sp.operacao = 'E') AS descricao_situacao_pis_cofins, "
    "(SELECT bc.descricao FROM velmo_fis.base_credito_pis_cofins bc WHERE bc.codigo_credito = i.codigo_base_credito) AS descricao_base_credito, "
    "(SELECT tc.descricao FROM velmo_fis.tipo_credito_pis_cofins tc WHERE tc.codigo_credito = i.codigo_tipo_credito) AS descricao_tipo_credito, "
    "substr(i.codigo_material || ' - ' || m.descricao, 1, 200) AS material, "
    "substr(to_char(i.codigo_almoxarifado, 'FM0009') || ' - ' || a.descricao, 1, 50) AS almoxarifado, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.composicao c WHERE c.sequencial_produto = p.sequencial_produto) THEN 1 ELSE 0 END "
    "AS possui_composicao, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_mat.item_entrada_composto ic WHERE ic.sequencial_item_entrada = i.sequencial_item_entrada) "
    "THEN 1 ELSE 0 END AS item_composto, "
    "ns.nota_saida AS nota_remessa, "
    "cm.custo_medio, " VELMO_ITEM_ISENTAS_OUTRAS
    "COALESCE(vp.base_pis_mi, 0) AS base_pis_mi, COALESCE(vp.base_pis_nt, 0) AS base_pis_nt, COALESCE(vp.base_pis_ex, 0) AS base_pis_ex, "
    "COALESCE(vp.valor_pis_mi, 0) AS valor_pis_mi, COALESCE(vp.valor_pis_nt, 0) AS valor_pis_nt, COALESCE(vp.valor_pis_ex, 0) AS valor_pis_ex, "
    "COALESCE(vp.base_cofins_mi, 0) AS base_cofins_mi, COALESCE(vp.base_cofins_nt, 0) AS base_cofins_nt, "
    "COALESCE(vp.base_cofins_ex, 0) AS base_cofins_ex, COALESCE(vp.valor_cofins_mi, 0) AS valor_cofins_mi, "
    "COALESCE(vp.valor_cofins_nt, 0) AS valor_cofins_nt, COALESCE(vp.valor_cofins_ex, 0) AS valor_cofins_ex, "
    "COALESCE(vp.base_pis_mi + vp.base_pis_nt + vp.base_pis_ex, 0) AS base_credito_pis, "
    "COALESCE(vp.valor_pis_mi + vp.valor_pis_nt + vp.valor_pis_ex, 0) AS valor_credito_pis, "
    "COALESCE(vp.base_cofins_mi + vp.base_cofins_nt + vp.base_cofins_ex, 0) AS base_credito_cofins, "
    "COALESCE(vp.valor_cofins_mi + vp.valor_cofins_nt + vp.valor_cofins_ex, 0) AS valor_credito_cofins, "
    // The import page's exporter, intermediary and clearance state, by name.
    "(SELECT max(fe.codigo_fornecedor) FROM velmo_mat.fornecedor fe WHERE fe.id_entidade = i.id_entidade_exportador) "
    "AS codigo_fornecedor_exportador, "
    "(SELECT max(fe.razao_social) FROM velmo_mat.fornecedor fe WHERE fe.id_entidade = i.id_entidade_exportador) "
    "AS razao_fornecedor_exportador, "
    "(SELECT ei.nome FROM velmo_ven.entidade ei WHERE ei.id_entidade = i.import_id_entidade_inter) AS nome_intermediador, "
    "(SELECT eu.nome FROM velmo_mat.estado eu WHERE eu.uf = i.uf_desembaraco AND eu.uf <> 'EX') AS uf_desembaraco_descricao, "
    "(SELECT cc.conta FROM velmo_mat.nota_entrada_custo c JOIN velmo_fis.conta_contabil cc "
    "ON cc.codigo_conta_contabil = c.codigo_conta_contabil WHERE c.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "ORDER BY c.id_nota_entrada_custo LIMIT 1) AS codigo_conta_contabil, "
    // The asset page's codes and descriptions, by the item's keys.
    "(SELECT bb.codigo_bem FROM velmo_fis.bem bb WHERE bb.id_bem = i.id_bem) AS codigo_bem, "
    "(SELECT ca.descricao FROM velmo_fis.categoria ca WHERE ca.id_categoria = i.id_categoria_bem) AS desc_categoria, "
    "(SELECT mb.codigo_marca_bem FROM velmo_fis.marca_bem mb WHERE mb.id_marca_bem = i.id_marca_bem) AS codigo_marca_bem, "
    "(SELECT mb.descricao FROM velmo_fis.marca_bem mb WHERE mb.id_marca_bem = i.id_marca_bem) AS desc_marca_bem, "
    "(SELECT mo.codigo_modelo_bem FROM velmo_fis.modelo_bem mo WHERE mo.id_modelo_bem = i.id_modelo_bem) AS codigo_modelo_bem, "
    "(SELECT mo.descricao FROM velmo_fis.modelo_bem mo WHERE mo.id_modelo_bem = i.id_modelo_bem) AS desc_modelo_bem, "
    "(SELECT ob.descricao FROM velmo_ger.objeto_custo ob WHERE ob.codigo_objeto_custo = i.codigo_objeto_custo_bem) AS desc_objeto_custo, "
    "(SELECT lo.descricao FROM velmo_fis.local lo WHERE lo.id_local = i.id_local_bem) AS desc_local, "
    "(SELECT ba.codigo_bem FROM velmo_fis.bem ba WHERE ba.id_bem = i.id_agregado) AS codigo_agregado, "
    "(SELECT ba.descricao FROM velmo_fis.bem ba WHERE ba.id_bem = i.id_agregado) AS desc_agregado, "
    // The social-security retention: its type and service class by name, the processes' sums;
    // the totals are the screen's.
    "(SELECT ti.descricao FROM velmo_fis.tipo_imposto ti WHERE ti.codigo_tipo_imposto = i.codigo_tipo_imposto) AS descricao_tipo_imposto, "
    "(SELECT ti.permitir_aliquotas_diversas FROM velmo_fis.tipo_imposto ti WHERE ti.codigo_tipo_imposto = i.codigo_tipo_imposto) "
    "AS permitir_aliquotas_diversas, "
    "(SELECT cs.descricao FROM velmo_fis.v_reinf_classificacao_servicos cs WHERE cs.codigo = i.codigo_tipo_servico) AS descricao_tipo_servico, "
    "(SELECT COALESCE(sum(pp.valor), 0) FROM velmo_mat.item_entrada_processo pp WHERE pp.sequencial_item_entrada = i.sequencial_item_entrada "
    "AND pp.tipo = 'P') AS prev_valor_processo_principal, "
    "(SELECT COALESCE(sum(pa.valor), 0) FROM velmo_mat.item_entrada_processo pa WHERE pa.sequencial_item_entrada = i.sequencial_item_entrada "
    "AND pa.tipo = 'A') AS prev_valor_processo_adicional, "
    "CAST(0 AS numeric(15,2)) AS prev_total_principal, CAST(0 AS numeric(15,2)) AS prev_total_adicional, "
    "CAST(0 AS numeric(15,2)) AS prev_total_geral "
    "FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material "
    "JOIN velmo_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado "
    "LEFT JOIN LATERAL (SELECT pr.sequencial_produto, pr.descricao_faturamento FROM velmo_ven.produto pr "
    "WHERE pr.codigo_material = i.codigo_material ORDER BY pr.sequencial_produto LIMIT 1) p ON true "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida "
    VELMO_ITEM_CUSTO_MEDIO
    VELMO_ITEM_ICMS_VIEW
    "LEFT JOIN LATERAL (SELECT v.* FROM velmo_fis.v_nota_entrada_pis_cofins v WHERE v.sequencial_item_entrada = i.sequencial_item_entrada "
    "OFFSET 0) vp ON true "
    "WHERE i.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND i.codigo_almoxarifado > 0 "
    "ORDER BY i.sequencial_item_entrada";

// What an apportionment of the header's amounts writes on the items (their shares, ICMS, the
// cleared releases and hand-change flag, the unit value) and what the list works out from it,
// under the list's names, for the list to take in place.
const char Q_Item_Entrada_Rateio_SQL[] =
    "SELECT /*PRG #1754*/ i.sequencial_item_entrada, i.despesas_acessorias, i.acrescimo_nota, i.desconto_nota, i.aliquota_icms, "
    "i.reducao_base_icms, i.base_icms, i.valor_icms, i.tributacao_alterada_manual, i.liberado_valor_icms_nfe, i.liberado_valor_ipi_nfe, "
    "i.liberado_valor_pis_nfe, i.liberado_valor_cofins_nfe, i.liberado_valor_iss, i.valor_unitario, " VELMO_ITEM_ICMS VELMO_ITEM_LIBERADOS
    VELMO_ITEM_TOTAIS_NOTA VELMO_ITEM_ISENTAS_OUTRAS "cm.custo_medio "
    "FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    VELMO_ITEM_CUSTO_MEDIO
    VELMO_ITEM_ICMS_VIEW
    "WHERE i.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND i.codigo_almoxarifado > 0";

// A composed-item row of the note: its item, both materials and their products, the stock
// account of the composed row and the EFD item type of its material.
const char PossuiItemEntradaComposto_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.item_entrada_composto ic "
    "JOIN velmo_mat.item_entrada ie ON ie.sequencial_item_entrada = ic.sequencial_item_entrada "
    "JOIN velmo_mat.material mi ON mi.codigo_material = ie.codigo_material "
    "JOIN velmo_ven.produto pi ON pi.codigo_material = mi.codigo_material "
    "JOIN velmo_mat.material mc ON mc.codigo_material = ic.codigo_material "
    "JOIN velmo_ven.produto pc ON pc.codigo_material = mc.codigo_material "
    "JOIN velmo_mat.conta_corrente_estoque cce ON cce.id_conta_corrente_estoque = ic.id_conta_corrente_estoque "
    "JOIN velmo_fis.tipo_item_efd t ON t.codigo_tipo_item_efd = mc.codigo_tipo_item_efd "
    "WHERE ie.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// session_user is the login of the connection and, unlike current_user, does not change with SET
// ROLE or inside a function that runs with its owner's rights. The upper case makes it comparable
// with names folded the same way.
const char Q_UsuarioBanco_SQL[] = "SELECT /*PRG #1754*/ upper(CAST(session_user AS varchar))";

// Counts instalment rows only. A title that points to the note without an instalment row, which
// Q_Titulo_Pagar_SQL does list, leaves this count at 0.
const char PossuiTitulosNota_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA";

// The note's payables in two halves: the titles of the note without an instalment row for it
// (at their value) and the titles its instalment rows name (at what the row applies to the
// note); each half carries its own total. By due date.
const char Q_Titulo_Pagar_SQL[] =
    "SELECT /*PRG #1754*/ t.id_titulo_pagar AS sequencial_titulo_pagar, t.numero_titulo, t.data_vencimento, i.cifra, "
    "t.mora_diaria, t.multa, t.valor AS valor_titulo, sum(t.valor) OVER () AS valor_total, t.valor, t.valor_pago, t.despesas, "
    "t.abatimento, t.desconto, t.codigo_empresa, t.origem, t.sequencial_tributacao_entrada, t.data_pagamento, "
    "CAST(NULL AS numeric) AS sequencial_vencimento "
    "FROM velmo_fin.titulo_pagar t LEFT JOIN velmo_fin.indice i ON i.codigo_indice = t.codigo_indice "
    "WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar "
    "AND v.sequencial_nota_entrada = t.sequencial_nota_entrada) "
    "UNION ALL "
    "SELECT t.id_titulo_pagar, t.numero_titulo, t.data_vencimento, i.cifra, t.mora_diaria, t.multa, v.valor_pago, "
    "sum(v.valor_pago) OVER (), t.valor, t.valor_pago, t.despesas, t.abatimento, t.desconto, t.codigo_empresa, t.origem, "
    "t.sequencial_tributacao_entrada, t.data_pagamento, v.sequencial_vencimento "
    "FROM velmo_mat.vencimentos_nota v JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar "
    "LEFT JOIN velmo_fin.indice i ON i.codigo_indice = t.codigo_indice "
    "WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY 3, 1";

// The note's ICMS, IPI, PIS, COFINS and ISS lines (no ISS for a freight note), taxation types 1
// to 5, with the tax's label ("IVA" for ICMS where the company's country is 5860).
const char Q_Grid_Tributacao_SQL[] =
    "SELECT /*PRG #1754*/ v.sequencial_tributacao_entrada, v.sequencial_nota_entrada, v.codigo_tipo_imposto, "
    "v.codigo_tipo_tributacao, v.tributacao, v.codigo_natureza_operacao, v.descricao_natureza_operacao, v.base_calculo, "
    "v.aliquota, v.imposto_creditado, v.imposto_calculado, v.reducao_base_icms, v.aliquota_icms_corresp, v.id_tributacao_base, "
    "v.observacoes, v.origem, "
    "CAST(CASE v.codigo_tipo_imposto WHEN 1 THEN CASE WHEN c.codigo_pais_empresa = 5860 THEN 'IVA' ELSE 'ICMS' END "
    "WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS' END AS varchar(10)) AS tipo_imposto "
    "FROM velmo_fis.v_tributacao_entrada v "
    "LEFT JOIN (SELECT max(codigo_pais_empresa) AS codigo_pais_empresa FROM velmo.config_velmo) c ON true "
    "WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND (v.codigo_tipo_imposto IN (1, 2, 3, 4) OR (v.codigo_tipo_imposto = 11 AND COALESCE(CAST(:FRETE AS numeric), 0) = 0)) "
    "AND v.codigo_tipo_tributacao BETWEEN 1 AND 5 "
    "ORDER BY 17, v.codigo_natureza_operacao, v.codigo_tipo_tributacao, v.sequencial_tributacao_entrada";

// Whether the note has tax lines.
const char PossuiTributacao_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = :nota";

// The note's key is the only input, so changes still held on the screen and not yet stored are out
// of the procedure's reach. The parameter is called :sequencial_nota, not :SEQUENCIAL_NOTA_ENTRADA
// as in the queries.
const char GeraTributacaoItem_SQL[] = "CALL velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(CAST(:sequencial_nota AS numeric))";

// The operation natures of the note's tax lines, for Edit1.
const char NaturezasTributacao_SQL[] =
    "SELECT /*PRG #1754*/ DISTINCT CAST(codigo_natureza_operacao AS bigint) FROM velmo_fis.tributacao_entrada "
    "WHERE sequencial_nota_entrada = :nota AND codigo_natureza_operacao IS NOT NULL ORDER BY 1";

// The note's financial cost distribution with its commitment, cost object and ledger account.
const char Q_DistribuicaoCusto_SQL[] =
    "SELECT /*PRG #1754*/ c.id_nota_entrada_custo, c.sequencial_nota_entrada, c.codigo_objeto_custo, c.codigo_empenho, "
    "c.codigo_conta_contabil, c.valor, c.origem, e.descricao AS descricao_empenho, o.descricao AS descricao_objeto_custo, "
    "cc.descricao AS descricao_conta_contabil, cc.conta "
    "FROM velmo_mat.nota_entrada_custo c "
    "LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = c.codigo_empenho "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo "
    "LEFT JOIN velmo_fis.conta_contabil cc ON cc.codigo_conta_contabil = c.codigo_conta_contabil "
    "WHERE c.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) ORDER BY c.id_nota_entrada_custo";

// What is distributed and what is left: of the note's total, or, for a zero-valued ICMS-transfer
// note, of the ICMS it credits.
const char Q_Total_Custo_SQL[] =
    "SELECT /*PRG #1754*/ d.valor_distribuido, "
    "CASE WHEN COALESCE(n.valor_total, 0) = 0 AND COALESCE(cat.nota_transferencia_icms, 0) = 1 THEN "
    "(SELECT COALESCE(sum(t.imposto_creditado), 0) FROM velmo_fis.tributacao_entrada t "
    "WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada AND t.tipo_imposto = 1 AND t.tipo_tributacao <> 2 "
    "AND t.imposto_creditado > 0) ELSE COALESCE(n.valor_total, 0) END - d.valor_distribuido AS a_distribuir "
    "FROM (SELECT CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AS nota) k "
    "LEFT JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = k.nota "
    "LEFT JOIN velmo_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "CROSS JOIN LATERAL (SELECT COALESCE(sum(c.valor), 0) AS valor_distribuido FROM velmo_mat.nota_entrada_custo c "
    "WHERE c.sequencial_nota_entrada = k.nota) d";

// Takes the same :sequencial_nota parameter as the tax procedure, and it too can work only from
// what is already stored.
const char GeraCustoNotaFrete_SQL[] = "CALL velmo_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(CAST(:sequencial_nota AS numeric))";

// The energy tab's lookups.
const char qryTipoLigacao_SQL[] =
    "SELECT /*PRG #1754*/ codigo_tipo_ligacao, descricao FROM velmo_fis.v_tipo_ligacao ORDER BY codigo_tipo_ligacao";
const char qryGrupoTensao_SQL[] =
    "SELECT /*PRG #1754*/ codigo_grupo_tensao, descricao FROM velmo_fis.v_grupo_tensao ORDER BY codigo_grupo_tensao";

// The company's sales and financial parameters the note reads (one row, defaults without them).
const char Q_Parametros_SQL[] =
    "SELECT /*PRG #1754*/ e.codigo_empresa, p.fechamento_frete_faturamento, "
    "COALESCE(fp.utiliza_compensacao_financeira, 0) AS utiliza_compensacao_financeira, "
    "COALESCE(p.controla_numeracao_nota, 0) AS controla_numeracao_nota, p.serie_materia_prima, p.especie_materia_prima, "
    "p.serie_devolucao_saida, p.especie_devolucao_saida, p.serie_nfe_ent_produtor_rural, p.especie_nfe_ent_produtor_rural, "
    "p.versao_xml_nfe "
    "FROM velmo_fis.empresa e LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = e.codigo_empresa "
    "LEFT JOIN velmo_fin.parametros fp ON fp.codigo_empresa = e.codigo_empresa "
    "WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The kinds of a note's related documents.
const char Q_TipoDocRelacionados_SQL[] =
    "SELECT /*PRG #1754*/ v.tipo, v.descricao FROM (VALUES ('NE', 'Nota Entrada', 1), ('NS', 'Nota Saída', 2), "
    "('RG', 'Recebimento de Gado', 3), ('NP', 'Nota Fiscal Produtor', 4), ('CT', 'CT-e', 5)) v (tipo, descricao, ordem) "
    "ORDER BY v.ordem";

// The entry category's rules that shape the screen (no row without a category).
const char Q_CategoriaRegras_SQL[] =
    "SELECT /*PRG #1754*/ c.obrigatorio_ordem_compra, c.contrato_despesa, c.valida_comissao, c.valida_comissao_compra, "
    "c.valida_fechamento_frete_compra, c.solicitar_boletim_ocorrencia, c.exige_ordem_abastecimento, c.efd_registroc100, "
    "c.obrigatorio_titulo_pagar, c.realizar_apontamento_ret_rem "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The company's automatic reimbursement of advances and its defaults for energy bills.
const char Q_ParametroMateriais_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(p.ressarcimento_automatico, 'N') AS ressarcimento_automatico, p.codigo_tipo_ligacao, "
    "p.codigo_grupo_tensao FROM velmo_mat.parametro_materiais p WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The divergence-approval workflow is active for purchase notes (0 without a group).
const char UtilizaWorkflow_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(g.ativo), 0) FROM velmo_ger.grupo_workflow g WHERE g.id_tabela_base = 1";

// The item sums the header carries (each 0 without items or values).
const char SomaItensNota_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(i.valor_icms_st), 0) AS substituicao_icms, COALESCE(sum(i.valor_frete), 0) AS frete, "
    "COALESCE(sum(i.valor_imposto_importacao), 0) AS valor_imposto_importacao, "
    "COALESCE(sum(i.vicmsmonoreten), 0) AS vicmsmonoreten, COALESCE(sum(i.qbcmonoreten), 0) AS qbcmonoreten "
    "FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// The ICMS a note credits, substitution lines and lines that credit nothing left out.
const char ValorNotaTransferenciaICMS_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(t.imposto_creditado), 0) FROM velmo_fis.tributacao_entrada t "
    "WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND t.tipo_imposto = 1 "
    "AND COALESCE(t.tipo_tributacao, 0) <> 2 AND t.imposto_creditado > 0";

// 1 when the category does not let a purchase order be issued after the note.
const char ValidarEmissaoCompra_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(c.validar_emissao_ordem_compra), 0) FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The document model's default species and series, its series format and the default series
// formatted (a numeric series only).
const char Q_EspecieSerie_SQL[] =
    "SELECT /*PRG #1754*/ m.serie_padrao, m.especie_padrao, m.formato_serie, "
    "CASE WHEN m.formato_serie IS NOT NULL AND m.serie_padrao ~ '^[0-9]+$' "
    "THEN ltrim(to_char(CAST(m.serie_padrao AS numeric), m.formato_serie)) END AS serie_formatada "
    "FROM velmo_fis.modelo_documento_efd m WHERE m.codigo = CAST(:CODIGO AS varchar) ORDER BY m.id_modelo_documento_efd LIMIT 1";

// A typed series in the model's format (unchanged when it is not a number).
const char SerieFormatada_SQL[] =
    "SELECT /*PRG #1754*/ CASE WHEN CAST(:SERIE AS varchar) ~ '^[0-9]+$' "
    "THEN ltrim(to_char(CAST(CAST(:SERIE AS varchar) AS numeric), m.formato_serie)) ELSE CAST(:SERIE AS varchar) END AS serie_formatada "
    "FROM velmo_fis.modelo_documento_efd m WHERE m.codigo = CAST(:CODIGO AS varchar) AND m.formato_serie IS NOT NULL "
    "ORDER BY m.id_modelo_documento_efd LIMIT 1";

// The model of the note is an electronic document.
const char ModeloEletronico_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(m.eletronico), 0) FROM velmo_fis.modelo_documento_efd m "
    "WHERE m.id_modelo_documento_efd = CAST(:ID_MODELO_DOCUMENTO_EFD AS numeric)";

// A row with a null company serves every company, and the company's own row wins over it because
// of NULLS LAST. With one row for company 3 and one with null, company 3 gets its own text and
// company 5 gets the general one. LIMIT 1 then keeps a single text, and no row comes back when
// neither exists.
const char Observacao_Imposto_SQL[] =
    "SELECT /*PRG #1754*/ OBSERVACAO FROM VELMO_MAT.OBSERVACAO_IMPOSTO "
    "WHERE sequencial_natureza_operacao = CAST(:CFOP AS numeric) AND codigo_tipo_imposto = CAST(:TIPO_IMPOSTO AS numeric) "
    "AND codigo_tipo_tributacao = CAST(:TIPO_TRIBUTACAO AS numeric) "
    "AND COALESCE(codigo_empresa, CAST(:CODIGO_EMPRESA AS numeric)) = CAST(:CODIGO_EMPRESA AS numeric) "
    "ORDER BY codigo_empresa NULLS LAST LIMIT 1";

// The open advances of the note's supplier group in the note company's group, with what is left
// to offset of each and the total.
const char Qr_Ressarcimento_SQL[] =
    "SELECT /*PRG #1754*/ x.*, sum(x.saldo_compensar) OVER () AS total_saldo_compensar FROM ("
    "SELECT y.*, y.valor - y.ressarcimento_aberto AS saldo_adiantamento, y.valor_aberto - y.ressarcimento_aberto AS saldo_compensar "
    "FROM (SELECT t.id_titulo_pagar AS sequencial_titulo_pagar, t.codigo_empresa, t.numero_titulo, t.valor, "
    "t.valor - (COALESCE((SELECT sum(v.valor_pago) FROM velmo_mat.vencimentos_nota v "
    "WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar), 0) "
    "+ velmo_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(t.id_titulo_pagar) "
    "+ velmo_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(a.id_adiantamento_fornecedor)) AS valor_aberto, "
    "velmo_fin.pkg_adiantamento_fornecedor__ressarcimento_aberto(a.id_adiantamento_fornecedor) AS ressarcimento_aberto "
    "FROM velmo_fin.titulo_pagar t "
    "JOIN velmo_fin.adiantamento_fornecedor a ON a.id_adiantamento_fornecedor = t.id_adiantamento_fornecedor "
    "JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "WHERE t.origem IN ('A', 'T') "
    "AND (t.sequencial_nota_entrada IS NULL OR t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "
    "AND (f.cgc = CAST(:CGC_FORNECEDOR AS varchar) OR f.cgc_matriz = CAST(:CGC_FORNECEDOR AS varchar) "
    "OR f.cgc = (SELECT n.cgc_matriz FROM velmo_mat.fornecedor n WHERE n.cgc = CAST(:CGC_FORNECEDOR AS varchar) "
    "AND n.cgc_matriz IS NOT NULL LIMIT 1)) "
    "AND (t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "OR t.codigo_empresa IN (SELECT fi.codigo_empresa FROM velmo_fis.filial fi WHERE fi.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric)) "
    "OR t.codigo_empresa IN (SELECT fi.codigo_empresa_filial FROM velmo_fis.filial fi WHERE fi.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)))"
    ") y) x WHERE x.saldo_compensar > 0 ORDER BY x.sequencial_titulo_pagar";

// An aggregate without GROUP BY returns exactly one row, so a company without parameters and a
// null flag both read as 0.
const char GerarTituloPagarDifal_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(p.gerar_titulo_pagar_difal), 0) FROM velmo_mat.parametro_materiais p "
    "WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The note's payables tied to its ICMS rate-difference lines, and whether anything was settled of each.
#define TITULOS_DIFAL_NOTA                                                                                           \
    "t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND t.sequencial_tributacao_entrada IN "  \
    "(SELECT te.id_tributacao_entrada FROM velmo_fis.tributacao_entrada te "                                         \
    "WHERE te.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND te.tipo_tributacao = 4 "       \
    "AND te.diferencial_aliquota IS NOT NULL AND te.tipo_imposto = 1)"
// The outer parentheses let NOT cover both conditions in ExcluiTitulosDifal_SQL. The COALESCE
// matters there too: with a null valor_pago the bare comparison would be null, NOT null is still
// null, and an unpaid title would escape the deletion. The piece needs the title table under the
// alias t.
#define TITULO_PAGO "(COALESCE(t.valor_pago, 0) <> 0 OR EXISTS (SELECT 1 FROM velmo_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = t.id_titulo_pagar))"
// Gives one text naming the settled titles, or null when there are none. A title without a number
// is named by its id: ids 12 (no number) and 15 (number 884-A) give "12, 884-A".
const char TitulosDifalPagos_SQL[] =
    "SELECT /*PRG #1754*/ string_agg(COALESCE(t.numero_titulo, CAST(t.id_titulo_pagar AS varchar)), ', ' ORDER BY t.id_titulo_pagar) "
    "FROM velmo_fin.titulo_pagar t WHERE " TITULOS_DIFAL_NOTA " AND " TITULO_PAGO;
// Exactly the complement of TitulosDifalPagos_SQL, since both use the same two macros: a title of
// these lines is either named there as settled or deleted here. Change the conditions in the
// macros, not in one statement, or the two will drift apart.
const char ExcluiTitulosDifal_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_fin.titulo_pagar t WHERE " TITULOS_DIFAL_NOTA " AND NOT " TITULO_PAGO;

// The category as the clerk may take it: active and, when it lists its users, listed for this one.
const char Q_CategoriaPermitida_SQL[] =
    "SELECT /*PRG #1754*/ c.descricao, c.nota_complemento FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) AND c.ativa = 1 "
    "AND (COALESCE(c.utiliza_permissao_usuario, 0) = 0 OR EXISTS (SELECT 1 FROM velmo_mat.categoria_entrada_usuario u "
    "WHERE u.id_categoria_nota_entrada = c.id_categoria_nota_entrada AND upper(u.username) = upper(CAST(session_user AS varchar))))";

// The flags come as stored, so a null reaches the caller, whereas Q_CategoriaCompleta_SQL turns
// the same three into 0. An unknown category gives no row.
const char Q_CategoriaFlags_SQL[] =
    "SELECT /*PRG #1754*/ N.IMPRIME_NOTA_DEVOLUCAO, N.NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO FROM velmo_mat.categoria_nota_entrada n "
    "WHERE n.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The category row with its document model (every flag null as 0).
const char Q_CategoriaCompleta_SQL[] =
    "SELECT /*PRG #1754*/ c.descricao, COALESCE(c.nota_complemento, 0) AS nota_complemento, "
    "COALESCE(c.imprime_nota_devolucao, 0) AS imprime_nota_devolucao, COALESCE(c.nota_transferencia_icms, 0) AS nota_transferencia_icms, "
    "COALESCE(c.nfe_estorno, 0) AS nfe_estorno, COALESCE(c.frete, 0) AS frete, COALESCE(c.estoque, 0) AS estoque, "
    "COALESCE(c.livro_fiscal, 0) AS livro_fiscal, COALESCE(c.conta_debito, 0) AS conta_debito, "
    "COALESCE(c.incluir_esc_pis_cofins, 0) AS incluir_esc_pis_cofins, COALESCE(c.solicita_numero_recepcao, 0) AS solicita_numero_recepcao, "
    "COALESCE(c.efd_registroc100, 0) AS efd_registroc100, COALESCE(c.devolucao, 0) AS devolucao, "
    "COALESCE(c.informar_equipamento_item, 0) AS informar_equipamento_item, COALESCE(c.utiliza_invoice, 0) AS utiliza_invoice, "
    "COALESCE(c.solicitar_boletim_ocorrencia, 0) AS solicitar_boletim_ocorrencia, COALESCE(c.registro_88_grf, 0) AS registro_88_grf, "
    "COALESCE(c.importacao, 0) AS importacao, COALESCE(c.portaria_cat108_2013, 0) AS portaria_cat108_2013, "
    "COALESCE(c.valida_comissao, 0) AS valida_comissao, COALESCE(c.valida_comissao_compra, 0) AS valida_comissao_compra, "
    "COALESCE(c.valida_fechamento_frete_compra, 0) AS valida_fechamento_frete_compra, "
    "COALESCE(c.exige_ordem_compra_animais, 0) AS exige_ordem_compra_animais, COALESCE(c.relacionar_documentos, 0) AS relacionar_documentos, "
    "COALESCE(c.credito_icms_ativo_permanente, 0) AS credito_icms_ativo_permanente, "
    "COALESCE(c.possui_recepcao_fisica, 0) AS possui_recepcao_fisica, COALESCE(c.possui_recepcao_material, 0) AS possui_recepcao_material, "
    "COALESCE(c.credito_ciap, 0) AS credito_ciap, COALESCE(c.exige_os_mnt_aplicacao_direta, 0) AS exige_os_mnt_aplicacao_direta, "
    "COALESCE(c.contrato_despesa, 0) AS contrato_despesa, COALESCE(c.exige_ordem_abastecimento, 0) AS exige_ordem_abastecimento, "
    "COALESCE(c.informar_qtde_aux_mov_estoque, 0) AS informar_qtde_aux_mov_estoque, "
    "COALESCE(c.obrigatorio_titulo_pagar, 0) AS obrigatorio_titulo_pagar, COALESCE(c.realizar_apontamento_ret_rem, 0) AS realizar_apontamento_ret_rem, "
    "COALESCE(c.nfe_produtor_rural, 0) AS nfe_produtor_rural, COALESCE(c.utiliza_quantidade_caixa, 0) AS utiliza_quantidade_caixa, "
    "c.obrigatorio_ordem_compra, c.tipo_frete, c.id_modalidade_transporte, c.id_modelo_documento_efd, "
    "m.codigo, m.descricao AS descricao_modelo, m.formato_serie, "
    "CASE WHEN m.formato_serie IS NOT NULL AND m.serie_padrao ~ '^[0-9]+$' "
    "THEN ltrim(to_char(CAST(m.serie_padrao AS numeric), m.formato_serie)) ELSE m.serie_padrao END AS serie_padrao "
    "FROM velmo_mat.categoria_nota_entrada c "
    "LEFT JOIN velmo_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The next NF-e number of the company for a kind of note, drawn in the save's transaction.
const char Q_NumeroNFe_SQL[] =
    "SELECT /*PRG #1753*/ VELMO_MAT.GERAR_NUMERO_NFE(CAST(:CODIGO_EMPRESA AS numeric), CAST(:TIPO_NOTA AS varchar)) AS numero_nota";

// The next number of the company's own return notes (its outgoing notes and its notes of origin "D").
const char ProximoNumeroDevolucao_SQL[] =
    "SELECT /*PRG #1754*/ velmo_mat.proximo_numero_nota(CAST(:CODIGO_EMPRESA AS numeric), CAST(:ESPECIE AS varchar), "
    "CAST(:SERIE AS varchar)) AS nota_saida";


// The NF-e freight modalities: 0-4 and 9, every one from layout version 4 on. The note keeps
// "C" for the issuer's (0), "F" for the recipient's (1) and the code for the others.
const char Q_ModalidadeFrete_SQL[] =
    "SELECT m.codigo_modalidade_frete, "
    "left(CAST(m.codigo_modalidade_frete AS varchar) || ' - ' || m.descricao, 120) AS descricao, "
    "CASE m.codigo_modalidade_frete WHEN 0 THEN 'C' WHEN 1 THEN 'F' ELSE CAST(m.codigo_modalidade_frete AS varchar) END AS codigo "
    "FROM velmo_fis.modalidade_frete_nfe m "
    "WHERE m.codigo_modalidade_frete IN (0, 1, 2, 3, 4, 9) "
    "OR (left(COALESCE(CAST(:VERSAO_XML_NFE AS varchar), ''), 1) ~ '^[0-9]$' "
    "AND CAST(left(CAST(:VERSAO_XML_NFE AS varchar), 1) AS integer) > 3) "
    "ORDER BY m.codigo_modalidade_frete";

// The freight type and transport modality a category imposes (no row when it imposes neither).
const char Q_ModalidadeTransporte_SQL[] =
    "SELECT c.id_categoria_nota_entrada AS sequencial_categoria_entrada, c.tipo_frete, c.id_modalidade_transporte, "
    "mt.codigo_modalidade_transporte "
    "FROM velmo_mat.categoria_nota_entrada c "
    "LEFT JOIN velmo_mat.modalidade_transporte mt ON mt.id_modalidade_transporte = c.id_modalidade_transporte "
    "WHERE c.id_categoria_nota_entrada = CAST(:sequencial_categoria_entrada AS numeric) "
    "AND (trim(COALESCE(c.tipo_frete, '')) <> '' OR c.id_modalidade_transporte IS NOT NULL)";

// Turns a transport modality's code into its id and tells whether it uses a plate. The code is
// compared as text, so a leading zero counts: "01" and "1" are different codes.
const char ModalidadeTransporte_SQL[] =
    "SELECT id_modalidade_transporte, descricao_modalidade_transp, utiliza_placa FROM velmo_mat.modalidade_transporte "
    "WHERE codigo_modalidade_transporte = CAST(:codigo AS varchar)";

// The column is put in upper case but the pattern is not, so :WordSearch must arrive in upper case
// and with its own % signs; without them LIKE asks for the whole description. The headings are
// quoted because PostgreSQL would otherwise fold them to lower case.
const char PesquisaModalidadeTransporte_SQL[] =
    "SELECT /*PRG#4407*/ codigo_modalidade_transporte \"Código\", descricao_modalidade_transp \"Descrição\" "
    "FROM velmo_mat.modalidade_transporte WHERE upper(descricao_modalidade_transp) LIKE CAST(:WordSearch AS varchar) "
    "ORDER BY descricao_modalidade_transp";

// Besides the name, brings the carrier's registered plate, the plate's state and its entity, all
// from one row. An unknown or null code gives no row.
const char Transportadora_SQL[] =
    "SELECT razao_social, placa_veiculo, uf_placa, id_entidade FROM velmo_ven.transportadora "
    "WHERE sequencial_transportadora = CAST(:codigo AS numeric)";

// Follows the same :WordSearch rule as the transport modality search, but the name is the first
// column and the code the second. Code that reads the choice by position must not treat the two
// searches alike.
const char PesquisaTransportadora_SQL[] =
    "SELECT /*PRG#4407*/ razao_social \"Razão Social\", sequencial_transportadora \"Código\" "
    "FROM velmo_ven.transportadora WHERE upper(razao_social) LIKE CAST(:WordSearch AS varchar) ORDER BY razao_social";


// The note's divergences on the conference tab. With the purchase console only those the console
// holds no pending occurrence for; one it accepted counts as resolved.
const char Q_Compra_SQL[] =
    "SELECT d.descricao AS ocorrencia, d.valor_a, d.valor_b, d.tipo, d.id_nota_entrada_divergencia, "
    "CASE WHEN n.situacao IN ('F', 'C', 'R') OR d.situacao = 'R' OR oi.situacao = 'A' THEN 'R' ELSE 'P' END AS situacao, "
    "n.situacao AS situacao_nota "
    "FROM velmo_mat.nota_entrada_divergencia d "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada "
    "LEFT JOIN LATERAL (SELECT min(i.situacao) AS situacao, count(*) AS itens FROM velmo_mat.nota_entrada_ocorr_item i "
    "WHERE i.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia) oi ON true "
    "WHERE d.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) "
    "AND (COALESCE(CAST(:console AS numeric), 0) = 0 OR oi.itens = 0 OR oi.situacao = 'A') "
    "ORDER BY d.id_nota_entrada_divergencia";

// The open divergences the viewer shows: unresolved and held by no console occurrence.
const char Q_CompraDivergenciasAbertas_SQL[] =
    "SELECT d.descricao AS ocorrencia, d.valor_a, d.valor_b, d.tipo FROM velmo_mat.nota_entrada_divergencia d "
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.situacao <> 'R' "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ocorr_item i WHERE i.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia) "
    "ORDER BY d.id_nota_entrada_divergencia";

// The note's key goes in as :SEQUENCIAL_NOTA, as in the other divergence statements around it,
// while the lists of the same tab ask for the longer name. A wrong name would leave the parameter
// unset.
const char ValidarNota_SQL[] = "CALL velmo_mat.pkg_nota_entrada__validar_nota(CAST(:SEQUENCIAL_NOTA AS numeric))";
// Shares the :SEQUENCIAL_NOTA parameter of ValidarNota_SQL and, like it, sees only the stored note
// and titles.
const char ConcatenaObsTitulos_SQL[] = "CALL velmo_mat.pkg_nota_entrada__concatena_obs_titulos(CAST(:SEQUENCIAL_NOTA AS numeric))";

// The note's unresolved occurrences ("O") and advertences ("A").
const char ContaDivergencias_SQL[] =
    "SELECT count(*) FILTER (WHERE tipo = 'O') AS ocorrencias, count(*) FILTER (WHERE tipo = 'A') AS advertencias "
    "FROM velmo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) AND situacao <> 'R'";

// The note's physical-reception divergences.
const char Q_Divergencias_SQL[] =
    "SELECT count(*) FROM velmo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) "
    "AND tipo_divergencia = 'RF'";

// Above 0 when the user is listed for the company. Case is ignored on both sides, but blanks are
// trimmed only from the parameter: " clerk1 " finds a stored "CLERK1".
const char Q_PermissaoBaixarDivergencias_SQL[] =
    "SELECT count(*) FROM velmo_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND upper(usuario) = upper(trim(CAST(:USUARIO AS varchar)))";

// A setting of the whole company, apart from the list of users read by
// Q_PermissaoBaixarDivergencias_SQL. It is 0 when the company has no parameter row or the flag is
// null.
const char PermiteBaixarDivergencia_SQL[] =
    "SELECT COALESCE(max(permite_baixar_divergencia_ne), 0) FROM velmo_mat.parametro_materiais "
    "WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// Read from nota_entrada_parametros, not from parametro_materiais as the flag above. A company
// without a row there gets 0.
const char FormaBaixarDivergencia_SQL[] =
    "SELECT COALESCE(max(forma_baixar_divergencia), 0) FROM velmo_mat.nota_entrada_parametros "
    "WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The note's approval requests, the latest first.
const char qryWorkflow_SQL[] =
    "SELECT w.data, w.usuario, CASE w.situacao WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado' WHEN 'V' THEN 'Vistado' "
    "ELSE 'Pendente' END AS situacao, w.justificativa FROM velmo_mat.aprovacao_divergencia_workflow w "
    "WHERE w.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY w.data DESC, w.id_aprovacao_diverg_workflow DESC";

// Opens a request in state "P", which qryWorkflow_SQL then shows as "Pendente". The key comes from
// the sequence, and the date and user from the database session, so the workstation's clock and
// anything typed on the screen play no part in them.
const char InsereAprovacaoWorkflow_SQL[] =
    "INSERT INTO velmo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario, "
    "situacao, justificativa) VALUES (nextval('velmo_mat.sq_aprovacao_diverg_workflow'), CAST(:SEQUENCIAL_NOTA AS numeric), "
    "velmo.sysdate(), session_user, 'P', CAST(:JUSTIFICATIVA AS varchar))";

// Who authorised a write-off, beside the session user the note records.
const char LogBaixaDivergencia_SQL[] =
    "INSERT INTO velmo.log_velmo (usuario, data, form, action, observacao) VALUES (session_user, velmo.sysdate(), "
    "'F_Nota_Entrada_Detalhe_Novo', 'baixa_divergencia', CAST(:OBSERVACAO AS varchar))";

// Takes the user and the time from the database session, the same sources that the workflow and
// log inserts write, so values shown on the screen agree with the stored ones whatever the
// workstation's clock says.
const char UsuarioDataServidor_SQL[] = "SELECT session_user AS usuario, velmo.sysdate() AS data";


// The company of the note, when the user may use it.
const char EmpresaPermitida_SQL[] =
    "SELECT /*PRG #1754*/ e.razao_social, e.uf, p.codigo_pais FROM velmo_fis.empresa e "
    "LEFT JOIN velmo_fis.pais p ON p.id_pais = e.id_pais "
    "WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND velmo.permissao_empresa(e.codigo_empresa) = 1";

// The table has no alias, so the filter names it as empresa. Giving it one would make that
// reference invalid in PostgreSQL.
const char PesquisaEmpresa_SQL[] =
    "select /*PRG #1754*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from velmo_fis.empresa "
    "where velmo.permissao_empresa(empresa.codigo_empresa) = 1 order by codigo_empresa";

// The active categories the user may use.
const char PesquisaCategoria_SQL[] =
    "SELECT /*PRG #1754*/ c.descricao \"Descrição\", c.id_categoria_nota_entrada \"Código\" FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.ativa = 1 AND (COALESCE(c.utiliza_permissao_usuario, 0) = 0 OR EXISTS (SELECT 1 FROM velmo_mat.categoria_entrada_usuario u "
    "WHERE u.id_categoria_nota_entrada = c.id_categoria_nota_entrada AND upper(u.username) = upper(CAST(session_user AS varchar)))) ORDER BY 1";

// ORDER BY 1 means the first output column, here the description, so moving the columns would also
// change the sort.
const char PesquisaMoeda_SQL[] = "SELECT /*PRG #1754*/ descricao \"Descrição\", codigo_indice \"Código\" FROM velmo_fin.indice ORDER BY 1";

// The inner join leaves out employees whose entity is not in v_entidade. As in the other searches
// by :WordSearch, the name is put in upper case and the pattern has to come that way already.
const char PesquisaSolicitante_SQL[] =
    "SELECT /*PRG #1754*/ f.nome \"Nome\", f.codigo_funcionario \"Código\" FROM velmo_rh.funcionario f "
    "JOIN velmo_ven.v_entidade e ON e.id_entidade = f.id_entidade WHERE upper(f.nome) LIKE CAST(:WordSearch AS varchar) ORDER BY 1";

// The receptions of the company and of the supplier's entity that no note holds yet (by number
// and series, or by link); :ATUAL is the note's own stored reception, which it keeps.
const char RecepcaoLivre_SQL[] =
    "SELECT r.id_recepcao_produto \"Código Recepção\", r.data_recepcao \"Data\", r.numero_romaneio \"Nº Romaneio\" "
    "FROM velmo_ven.recepcao_produto r JOIN velmo_mat.fornecedor rf ON rf.codigo_fornecedor = r.codigo_fornecedor "
    "WHERE r.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND rf.id_entidade = (SELECT f.id_entidade FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) "
    "AND (CAST(:ID_RECEPCAO_PRODUTO AS numeric) IS NULL OR r.id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS numeric)) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n WHERE n.nota_entrada = r.nota_entrada AND n.serie = r.serie "
    "AND n.sequencial_nota_entrada IS DISTINCT FROM CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "
    "AND (r.id_recepcao_produto IS NOT DISTINCT FROM CAST(:ATUAL AS numeric) OR NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n "
    "WHERE n.id_recepcao_produto = r.id_recepcao_produto)) "
    "ORDER BY r.id_recepcao_produto";

// Sending a note's divergences for analysis and undoing it, each from the state read.
const char EnviaAnalise_SQL[] =
    "update VELMO_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' "
    "where sequencial_nota_entrada = CAST(:id_nota_entrada AS numeric) AND situacao = CAST(:situacao_lida AS varchar)";
// Acts only on a note in state "O", so a second run finds nothing and cannot overwrite the state
// just restored. A note sent from state X holds X in SITUACAO_ANTERIOR and "O" in SITUACAO, and
// this puts X back. Both assignments read the row as it was before the update, so clearing the
// saved state does not lose it.
const char DesfazEnvioAnalise_SQL[] =
    "update VELMO_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = '' "
    "where sequencial_nota_entrada = CAST(:id_nota_entrada AS numeric) AND situacao = 'O'";
// Counts the note's divergences that have left state "P". A row with a null state is not counted,
// because comparing null with "P" is not true.
const char DivergenciaResolvida_SQL[] =
    "SELECT count(*) FROM velmo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) "
    "AND situacao <> 'P'";


// The incoming operation natures of one kind (DE within the state, FE other state, EI import;
// null: every kind, for a freight note).
const char PesquisaNatureza_SQL[] =
    "SELECT /*PRG #1754*/ n.nome \"Descrição\", n.codigo_natureza_operacao \"Código\" FROM velmo_mat.natureza_operacao n "
    "WHERE n.operacao = 'E' AND (CAST(:TIPO_NATUREZA AS varchar) IS NULL OR n.tipo_natureza = CAST(:TIPO_NATUREZA AS varchar)) "
    "ORDER BY n.nome";

// One code may have several rows, and this settles on one, incoming first. The comparison gives
// true or false, and DESC puts true first. The COALESCE is needed because PostgreSQL sorts nulls
// first under DESC, which would let a row without an operation beat the "E" one. Among equals the
// lowest tipo_natureza wins.
const char Natureza_SQL[] =
    "SELECT n.tipo_natureza, n.nome FROM velmo_mat.natureza_operacao n WHERE n.codigo_natureza_operacao = CAST(:CODIGO AS numeric) "
    "ORDER BY COALESCE(n.operacao = 'E', false) DESC, n.tipo_natureza LIMIT 1";

// Does not filter on ativo, so the caller can tell an unknown code (no row) from an inactive
// commitment (a row with its flag).
const char EmpenhoAtivo_SQL[] =
    "SELECT /*PRG #1754*/ ativo, tipo_empenho_financeiro FROM velmo_ger.empenho WHERE codigo_empenho = CAST(:CODIGO AS numeric)";

// As with the commitment, an unknown cost object gives no row and an inactive one gives a row that
// says so.
const char ObjetoCustoAtivo_SQL[] = "SELECT ativo FROM velmo_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:CODIGO AS numeric)";

// ---- The counterpart: supplier or client, and its rural properties.

// The suppliers of the code, or of the CNPJ (code 0; its digits, however it is stored), with the state
// of their entity.
const char CarregaFornecedor_SQL[] =
    "SELECT /*PRG #1754*/ f.codigo_fornecedor, f.razao_social, f.cgc, e.uf, f.id_entidade FROM velmo_mat.fornecedor f "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "OR regexp_replace(f.cgc, '[^0-9]', '', 'g') = NULLIF(regexp_replace(CAST(:CGC_FORNECEDOR AS varchar), '[^0-9]', '', 'g'), '') "
    "ORDER BY f.codigo_fornecedor";

// The clients of the code, or of the CNPJ (code 0).
const char CarregaCliente_SQL[] =
    "SELECT /*PRG #1754*/ codigo_cliente, razao_social, uf, cgc, id_entidade FROM velmo_fin.cliente "
    "WHERE codigo_cliente = CAST(:codigo_cliente AS numeric) "
    "OR regexp_replace(cgc, '[^0-9]', '', 'g') = NULLIF(regexp_replace(CAST(:CGC_CLIENTE AS varchar), '[^0-9]', '', 'g'), '') ORDER BY codigo_cliente";

// The choice among the suppliers sharing a CNPJ.
const char PesquisaFornecedorCNPJ_SQL[] =
    "SELECT /*PRG #1754*/ f.codigo_fornecedor \"Código\", f.razao_social \"Razão Social\", e.endereco \"Endereço\", e.uf \"UF\" "
    "FROM velmo_mat.fornecedor f LEFT JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE regexp_replace(f.cgc, '[^0-9]', '', 'g') = regexp_replace(CAST(:CGC AS varchar), '[^0-9]', '', 'g') ORDER BY f.codigo_fornecedor";

// A supplier's name and state by code.
const char FornecedorPorCodigo_SQL[] =
    "SELECT /*PRG #1754*/ f.razao_social, e.uf FROM velmo_mat.fornecedor f LEFT JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)";

// The supplier's country, entity type and rural property.
const char PaisEntidadeFornecedor_SQL[] =
    "SELECT /*PRG #1754*/ P.CODIGO_PAIS, E.TIPO_ENTIDADE, MAX(PR.ID_PROPRIEDADE_RURAL) PROPRIEDADE_RURAL "
    "FROM VELMO_MAT.FORNECEDOR F LEFT JOIN VELMO_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE "
    "JOIN VELMO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE LEFT JOIN VELMO_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS "
    "WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) GROUP BY P.CODIGO_PAIS, E.TIPO_ENTIDADE";

// The rural properties of the client's entity.
const char PropriedadesCliente_SQL[] =
    " SELECT /*PRG #6753*/ count(*) FROM VELMO_VEN.V_PROPRIEDADE_RURAL p JOIN VELMO_FIN.CLIENTE c ON c.id_entidade = p.id_entidade "
    "WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)";

// A rural property with the state of its postal code's city.
const char PropriedadeUF_SQL[] =
    "SELECT /*PRG #6753*/ p.*, c.uf AS uf_cidade FROM VELMO_VEN.V_PROPRIEDADE_RURAL p "
    "LEFT JOIN VELMO_FIN.CEP ce ON ce.cep = p.cep LEFT JOIN VELMO_FIN.CIDADE c ON ce.codigo_cidade = c.id_cidade "
    "WHERE p.id_propriedade_rural = CAST(:id_propriedade_rural AS numeric)";

// The rural properties of the party's entity (the supplier's, or the client's).
const char PesquisaPropriedade_SQL[] =
    "SELECT /*PRG #1754*/ p.id_propriedade_rural \"Código\", p.inscricao_produtor \"Inscrição\", p.descricao \"Nome\", "
    "p.endereco \"Endereço\" FROM VELMO_VEN.V_PROPRIEDADE_RURAL p "
    "WHERE p.id_entidade = (SELECT f.id_entidade FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) "
    "OR p.id_entidade = (SELECT c.id_entidade FROM velmo_fin.cliente c WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)) "
    "ORDER BY p.id_propriedade_rural";

// The parties of the lookup, with an entity: suppliers, or clients.
const char PesquisaFornecedores_SQL[] =
    "SELECT /*PRG #1754*/ f.razao_social \"Razão Social\", f.codigo_fornecedor \"Código\", f.cgc \"CGC\", f.nome_fantasia \"Fantasia\" "
    "FROM velmo_mat.fornecedor f JOIN velmo_ven.v_entidade e ON e.id_entidade = f.id_entidade ORDER BY 1";
// Gives the same four headings in the same order as the supplier search, so either can feed the
// same lookup. The client table spells its column nome_fantazia and the supplier table
// nome_fantasia; both spellings are needed as they are.
const char PesquisaClientes_SQL[] =
    "SELECT /*PRG #1754*/ c.razao_social \"Razão Social\", c.codigo_cliente \"Código\", c.cgc \"CGC\", c.nome_fantazia \"Fantasia\" "
    "FROM velmo_fin.cliente c JOIN velmo_ven.v_entidade e ON e.id_entidade = c.id_entidade ORDER BY 1";

// The carrier registration of the party's entity (the client's, or the supplier's).
const char TransportadoraDaParte_SQL[] =
    "SELECT /*PRG #1754*/ t.sequencial_transportadora, t.razao_social, t.id_entidade FROM velmo_ven.transportadora t "
    "JOIN velmo_ven.entidade e ON e.id_entidade = t.id_entidade "
    "WHERE e.id_entidade = COALESCE((SELECT c.id_entidade FROM velmo_fin.cliente c WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)), "
    "(SELECT f.id_entidade FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric))) "
    "ORDER BY t.sequencial_transportadora LIMIT 1";

// One row per item depends on the lateral p: a material sold as several products would repeat the
// item, so only the product with the lowest key is joined. Its billing description, when there is
// one, replaces the material's own in nome_material. Items whose warehouse is null, 0 or negative
// are left out. Warehouse 7 is shown with the prefix "0007 - ", since the format pads to four
// digits.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Item_Entrada_SQL);
// Has no ORDER BY, so its rows must be matched to the open list by sequencial_item_entrada, never
// by position. It keeps the list's warehouse filter, and it takes the calculated columns from the
// same macros, so both statements work them out alike.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Item_Entrada_Rateio_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiTitulosNota_SQL);
// Uses inner joins all along, so a composed row counts only when its item, both materials, their
// products, the stock account and the EFD type all exist. A material with several products
// multiplies the count: 2 products on the item and 3 on the composed material turn one row into 6.
// The result therefore tells whether there are any, not how many.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiItemEntradaComposto_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_UsuarioBanco_SQL);
// A title falls in one half only, because the first leaves out titles that have an instalment row
// for the note. The window sums run before the union: a title of 500 without instalments shows a
// total of 500, while an instalment applying 300 of a title of 1000 shows 300 in both valor_titulo
// and valor_total. A title with two instalment rows appears twice, told apart by
// sequencial_vencimento. ORDER BY 3, 1 counts output columns, the due date and the title's id, so
// new columns belong after them.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Titulo_Pagar_SQL);
// ORDER BY 17 points at the last output column, the tax's label, so a column added before it would
// silently change the sort. A null :FRETE counts as 0 and keeps the ISS lines. The max() over the
// configuration yields a single row, so that join cannot repeat tax lines.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Grid_Tributacao_SQL);
// Counts all tax lines of the note, without the grid's filters on tax and taxation type, so a
// count above 0 does not promise that the grid has rows.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiTributacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, GeraTributacaoItem_SQL);
// The cast turns the code into a whole number before DISTINCT, so a stored 1102.00 comes out once,
// as 1102. Lines without a nature are skipped, so no empty entry reaches the list.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, NaturezasTributacao_SQL);
// The LEFT JOINs keep a cost row that has no commitment, cost object or ledger account, with its
// descriptions null. With inner joins such a row would vanish from the grid while
// Q_Total_Custo_SQL went on summing it.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_DistribuicaoCusto_SQL);
// Starts from the parameter itself, so there is one row even for a note not stored yet, with 0 in
// both columns. A note of 1000 with 400 distributed leaves 600. A transfer note with total 0 that
// credits 120 and has 50 distributed leaves 70. When more is distributed than there is,
// a_distribuir turns negative.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Total_Custo_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, GeraCustoNotaFrete_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, qryTipoLigacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, qryGrupoTensao_SQL);
// Starts from the company, so a company without sales or financial parameters still gives its row.
// Only the two flags with a COALESCE then read as 0; the series, species, freight and layout
// version columns stay null, and the caller has to expect that. An unknown company gives no row.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Parametros_SQL);
// The list is written in the statement and needs no table. The column ordem serves only the sort,
// so a new kind needs its own value there.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_TipoDocRelacionados_SQL);
// Unlike in Q_CategoriaCompleta_SQL, the rules come without a COALESCE, so a rule never filled in
// arrives as null and not as 0.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_CategoriaRegras_SQL);
// The "N" replaces a null in an existing row only. A company without a row gets no result at all,
// so the caller still needs its own default.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_ParametroMateriais_SQL);
// The max() looks at all groups on that base table, so one active group is enough to give 1.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, UtilizaWorkflow_SQL);
// Sums all items of the note with no filter on the warehouse, so it can take in items that
// Q_Item_Entrada_SQL does not show.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, SomaItensNota_SQL);
// The COALESCE keeps lines without a taxation type, which a bare comparison with 2 would drop.
// Credits of 80 on type 1, 30 on type 2 and 0 on type 3 give 80.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ValorNotaTransferenciaICMS_SQL);
// Returns 0 for an unknown category as well as for one that does not ask for the check, so the two
// cases cannot be told apart here.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ValidarEmissaoCompra_SQL);
// The CASE tries the pattern first, because casting a series such as "U" to a number would fail;
// such a series gives a null serie_formatada. to_char leaves room for a sign, which ltrim removes:
// with the format "000", series "1" becomes " 001" and then "001". When several models share the
// code, the one with the lowest id is taken.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_EspecieSerie_SQL);
// A series that is not a number comes back as typed, but a model that is unknown or has no format
// gives no row at all. The caller must handle that second case itself and not read it as an empty
// series.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, SerieFormatada_SQL);
// Looks the model up by its id, while the series statements use its code. A null or unknown id
// gives 0, not electronic.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ModeloEletronico_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Observacao_Imposto_SQL);
// For an advance of 1000 with 200 in instalments, 100 compensated and 50 reimbursed, valor_aberto
// is 650. If 150 of reimbursement is open, saldo_compensar is 500 and saldo_adiantamento 850. The
// nested levels exist because a column's alias cannot be used in the same level or in its WHERE.
// The total is taken after that WHERE, so it sums only the advances with something left.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Qr_Ressarcimento_SQL);
// The parameter table read here also supplies Q_ParametroMateriais_SQL, but this one always
// answers with a row, 0 by default.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, GerarTituloPagarDifal_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, TitulosDifalPagos_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ExcluiTitulosDifal_SQL);
// No row means the category is refused, whether it is unknown, inactive or closed to the user. A
// null permission flag counts as open to everyone. PesquisaCategoria_SQL applies the same test, so
// a change here must be made there too, or the search would offer categories that this check turns
// down.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_CategoriaPermitida_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_CategoriaFlags_SQL);
// The switches default to 0, but obrigatorio_ordem_compra, tipo_frete and the transport and
// document model ids stay null when unset, so "not filled in" can still be seen. The default
// series is formatted only when it is all digits and the model has a format; otherwise it comes as
// stored. A category without a document model still gives its row, because of the LEFT JOIN.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_CategoriaCompleta_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_NumeroNFe_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ProximoNumeroDevolucao_SQL);
// Only the first character of the layout version is read: "4.00" gives 4, above 3, and lists all
// modalities, while "3.10" gives 3 and lists the six named codes. A null version fails the digit
// pattern and also gives the six. In codigo, 0 becomes "C", 1 becomes "F" and 9 stays "9".
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_ModalidadeFrete_SQL);
// A freight type made only of blanks counts as none. When the category imposes just the freight
// type, the LEFT JOIN still gives the row, with the transport code null.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_ModalidadeTransporte_SQL);
// Needs the code, which Q_ModalidadeTransporte_SQL supplies for a category that imposes a
// modality.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ModalidadeTransporte_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaModalidadeTransporte_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Transportadora_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaTransportadora_SQL);
// The lateral count has no GROUP BY, so it yields a row even without console items, with itens 0,
// and the filter relies on that. min() answers "A" as soon as one item is accepted, because no
// other capital letter sorts before it. With :console 1, a divergence whose only item is "P" is
// hidden and one with an "A" item is listed as resolved. With :console 0 or null nothing is
// hidden. A note in state F, C or R shows all its divergences as resolved.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Compra_SQL);
// Any console item hides the divergence here, an accepted one included, whereas Q_Compra_SQL shows
// the accepted ones as resolved. The two lists can therefore differ for the same note.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_CompraDivergenciasAbertas_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ValidarNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ConcatenaObsTitulos_SQL);
// Both counts come from one pass and always in one row, 0 and 0 for a note without open
// divergences. A divergence of another type enters neither count.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ContaDivergencias_SQL);
// Does not look at the state, so divergences already resolved are counted as well.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Divergencias_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_PermissaoBaixarDivergencias_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PermiteBaixarDivergencia_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, FormaBaixarDivergencia_SQL);
// A state other than R, A or V, null included, is shown as "Pendente". The id in the sort puts the
// later request first when two carry the same date.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, qryWorkflow_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, InsereAprovacaoWorkflow_SQL);
// The form and action are fixed words, so a search of the log for write-offs depends on them
// staying as they are. The user column holds the session's login, which leaves only :OBSERVACAO to
// carry the person who authorised.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, LogBaixaDivergencia_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, UsuarioDataServidor_SQL);
// No row covers both an unknown company and one the user may not use, so a message built on it
// cannot say which. A company without a country keeps its row, with codigo_pais null.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, EmpresaPermitida_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaEmpresa_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaCategoria_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaMoeda_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaSolicitante_SQL);
// Serves both as the list, with a null :ID_RECEPCAO_PRODUTO, and as the check of one typed
// reception. On a new note :SEQUENCIAL_NOTA_ENTRADA is null, and IS DISTINCT FROM then counts
// every stored note as another one, where a plain <> would give null and let a taken reception
// through. :ATUAL lifts only the test by link; the test by number and series still applies,
// leaving out the note itself.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, RecepcaoLivre_SQL);
// The state the screen read is part of the WHERE, so if another user has changed the note
// meanwhile, no row is updated and the affected count is 0. SITUACAO_ANTERIOR receives the state
// from before the update, not the new "O", because the right-hand sides read the old row.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, EnviaAnalise_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, DesfazEnvioAnalise_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, DivergenciaResolvida_SQL);
// Shows only incoming natures, while Natureza_SQL also accepts a typed code that exists under
// another operation.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaNatureza_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Natureza_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, EmpenhoAtivo_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, ObjetoCustoAtivo_SQL);
// Punctuation is dropped on both sides, so "12.345/0001" finds "123450001". NULLIF turns a CNPJ
// without digits into null, which matches nothing; without it an empty one would match all
// suppliers whose stored number has no digits either. Several suppliers may come back for one
// CNPJ, and PesquisaFornecedorCNPJ_SQL lists them for the choice.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, CarregaFornecedor_SQL);
// Compares the CNPJ as the supplier statement does, including the guard against an empty one, but
// takes the state from the client's own row and not from the entity.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, CarregaCliente_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaFornecedorCNPJ_SQL);
// Unlike the search by CNPJ, this takes the code alone. A supplier without an entity is still
// found, with a null state.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, FornecedorPorCodigo_SQL);
// MAX and GROUP BY fold several rural properties into one row with the highest id, so a value
// there does not mean it is the only property. It is null when there are none. A supplier without
// an entity gives no row, because that join is an inner one, while a missing country only leaves
// codigo_pais null.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PaisEntidadeFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PropriedadesCliente_SQL);
// The state comes through the postal code's city and is named uf_cidade to stand apart from the
// property's own columns. An unknown postal code leaves it null but keeps the property.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PropriedadeUF_SQL);
// A null or unknown code makes its subquery null, which matches nothing, so the party that does
// not apply is passed as null. With both codes filled, the properties of both entities would be
// listed together.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaPropriedade_SQL);
// The inner join drops suppliers whose entity is not in v_entidade, so a supplier can be found by
// code in FornecedorPorCodigo_SQL and still be absent from this list.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaFornecedores_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PesquisaClientes_SQL);
// The client's entity comes first, and the supplier's is used only when there is no client or the
// client has no entity. The two are not tried in turn: a client with an entity but no carrier
// registration gives no row, even if the supplier has one. Of several registrations the one with
// the lowest key is taken.
VELMO_SQL_CATALOG(NotaEntradaDetalhe, TransportadoraDaParte_SQL);

}  // namespace purchase
