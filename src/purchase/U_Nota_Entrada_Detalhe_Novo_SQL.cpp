#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The note's items with their material, warehouse and unit; the tick of the grid starts at 0.
// The tax fields whose values the NF-e text of an entry note already keeps are read from those
// columns under the names the screen uses.
const char Q_Item_Entrada_SQL[] =
    "SELECT /*PRG #1754*/ 0 AS selecionado, i.*, "
    "i.aliquota_icms AS icms, i.base_icms AS base_calculo_icms, i.valor_icms AS valor_icms_nfe, "
    "i.reducao_base_icms AS reducao_icms, i.modalidade_base_icms AS modalidade_icms, i.base_icms_st AS base_calculo_icms_st, "
    "i.modalidade_base_st AS modalidade_icms_st, i.aliquota_ipi AS ipi, i.situacao_ipi AS situacao_tributaria_ipi, "
    "i.base_ipi AS base_calculo_ipi, i.situacao_pis AS situacao_tributaria_pis, i.base_pis AS base_calculo_pis, "
    "i.percentual_pis AS aliquota_percentual_pis, i.valor_pis AS valor_pis_nfe, i.situacao_cofins AS situacao_tributaria_cofins, "
    "i.base_cofins AS base_calculo_cofins, i.percentual_cofins AS aliquota_percentual_cofins, i.valor_cofins AS valor_cofins_nfe, "
    "COALESCE(i.liberado_valor_icms_nfe, 0) AS liberado_valor_icms_nfe1, COALESCE(i.liberado_valor_ipi_nfe, 0) AS liberado_valor_ipi_nfe1, "
    "COALESCE(i.liberado_valor_pis_nfe, 0) AS liberado_valor_pis_nfe1, COALESCE(i.liberado_valor_cofins_nfe, 0) AS liberado_valor_cofins_nfe1, "
    "COALESCE(i.liberado_valor_iss, 0) AS liberado_valor_iss1, COALESCE(i.libera_valor_desoneracao, 0) AS libera_valor_desoneracao1, "
    "COALESCE(p.descricao_faturamento, m.descricao) AS nome_material, m.unidade_medida AS unidade_estoque, "
    "a.descricao AS nome_almoxarifado, n.codigo_empresa, n.total_produtos AS total_produtos_nota, "
    "n.desconto_valor AS descontos_nota, n.despesas_acessorias AS despesas_acessorias_nota, n.valor_frete AS frete_nota, "
    "n.codigo_fornecedor, "
    "substr(i.codigo_material || ' - ' || m.descricao, 1, 200) AS material, "
    "substr(to_char(i.codigo_almoxarifado, 'FM0009') || ' - ' || a.descricao, 1, 50) AS almoxarifado, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.composicao c WHERE c.sequencial_produto = p.sequencial_produto) THEN 1 ELSE 0 END "
    "AS possui_composicao, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_mat.item_entrada_composto ic WHERE ic.sequencial_item_entrada = i.sequencial_item_entrada) "
    "THEN 1 ELSE 0 END AS item_composto, "
    "ns.nota_saida AS nota_remessa "
    "FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material "
    "JOIN velmo_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado "
    "LEFT JOIN LATERAL (SELECT pr.sequencial_produto, pr.descricao_faturamento FROM velmo_ven.produto pr "
    "WHERE pr.codigo_material = i.codigo_material ORDER BY pr.sequencial_produto LIMIT 1) p ON true "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida "
    "WHERE i.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND i.codigo_almoxarifado > 0 "
    "ORDER BY i.sequencial_item_entrada";

// The purchase orders the note delivers.
const char Q_Ordem_Compra_Entregue_SQL[] =
    "SELECT /*PRG #1754*/ o.id_ordem_compra_entregue, o.sequencial_nota_entrada, o.id_ordem_compra, o.data_emissao "
    "FROM velmo_mat.v_ordem_compra_entregue o WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY o.id_ordem_compra";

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

const char Q_UsuarioBanco_SQL[] = "SELECT /*PRG #1754*/ upper(CAST(session_user AS varchar))";

const char PossuiTitulosNota_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA";

// The note's payables: the titles of the note not listed among its instalments (at their value)
// and the titles its instalments name (at what the instalment pays), by due date.
const char Q_Titulo_Pagar_SQL[] =
    "SELECT /*PRG #1754*/ t.id_titulo_pagar AS sequencial_titulo_pagar, t.numero_titulo, t.data_vencimento, t.valor AS valor_titulo, "
    "t.valor, t.data_pagamento, CAST(NULL AS numeric) AS sequencial_vencimento "
    "FROM velmo_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar "
    "AND v.sequencial_nota_entrada = t.sequencial_nota_entrada) "
    "UNION ALL "
    "SELECT t.id_titulo_pagar, t.numero_titulo, COALESCE(v.data_vencimento, t.data_vencimento), t.valor, v.valor_pago, "
    "t.data_pagamento, v.sequencial_vencimento "
    "FROM velmo_mat.vencimentos_nota v JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar "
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

const char GeraCustoNotaFrete_SQL[] = "CALL velmo_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(CAST(:sequencial_nota AS numeric))";

// The energy tab's lookups.
const char qryTipoLigacao_SQL[] =
    "SELECT /*PRG #1754*/ codigo_tipo_ligacao, descricao FROM velmo_fis.v_tipo_ligacao ORDER BY codigo_tipo_ligacao";
const char qryGrupoTensao_SQL[] =
    "SELECT /*PRG #1754*/ codigo_grupo_tensao, descricao FROM velmo_fis.v_grupo_tensao ORDER BY codigo_grupo_tensao";

// The company's sales and financial parameters the note reads (one row, defaults without them).
const char Q_Parametros_SQL[] =
    "SELECT /*PRG #1754*/ e.codigo_empresa, p.fechamento_frete_faturamento, "
    "COALESCE(fp.utiliza_compensacao_financeira, 0) AS utiliza_compensacao_financeira "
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

VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Item_Entrada_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiTitulosNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Ordem_Compra_Entregue_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiItemEntradaComposto_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_UsuarioBanco_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Titulo_Pagar_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Grid_Tributacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiTributacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, GeraTributacaoItem_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, NaturezasTributacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_DistribuicaoCusto_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Total_Custo_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, GeraCustoNotaFrete_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, qryTipoLigacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, qryGrupoTensao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Parametros_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_TipoDocRelacionados_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_CategoriaRegras_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_ParametroMateriais_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, UtilizaWorkflow_SQL);

}  // namespace purchase
