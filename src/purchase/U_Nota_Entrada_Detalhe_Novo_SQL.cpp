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

VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Item_Entrada_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiTitulosNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_Ordem_Compra_Entregue_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, PossuiItemEntradaComposto_SQL);
VELMO_SQL_CATALOG(NotaEntradaDetalhe, Q_UsuarioBanco_SQL);

}  // namespace purchase
