#include "purchase/ItensNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The credit flags the note's category gives a new item (no row: none).
const char CategoriaNovoItem_SQL[] =
    "SELECT /*PRG #1754*/ c.credita_icms, c.credita_ipi, c.credita_diferencial_aliquota, COALESCE(c.importacao, 0) AS importacao "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The operation nature and ICMS CST of the note's stored item with the highest key.
const char UltimoItemNota_SQL[] =
    "SELECT /*PRG #1754*/ i.codigo_natureza_operacao, i.codigo_situacao_tributaria FROM velmo_mat.item_entrada i "
    "WHERE i.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY i.sequencial_item_entrada DESC LIMIT 1";

// The item's lots whose labels were printed.
const char EtiquetasImpressasItem_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.lote_validade l "
    "WHERE l.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) AND l.etiqueta_impressa = 1";

// The physical reception's stock adjustments of the item's material on the note.
const char AjusteRecepcaoItem_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.conta_corrente_estoque_ajuste a "
    "WHERE a.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND a.codigo_material = CAST(:CODIGO_MATERIAL AS varchar)";
const char ExcluiAjusteRecepcaoItem_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.conta_corrente_estoque_ajuste a "
    "WHERE a.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND a.codigo_material = CAST(:CODIGO_MATERIAL AS varchar)";

// The note's tax lines generated from its items (typed lines stay).
const char ExcluiTributacaoAutomatica_SQL[] =
    "DELETE /*PRG# 4488*/ FROM velmo_fis.tributacao_entrada t WHERE t.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND COALESCE(t.origem, 'A') = 'A'";

// The note's net and gross weight from its items with a product: the quantity of an item in
// "KG", else its boxes (or quantity) times the product's net weight unless the product counts
// what was shipped; the gross weight adds each item's packaging once. An item without a net
// weight adds nothing.
const char PesoNota_SQL[] =
    "SELECT /*PRG #1754*/ count(*) AS itens, COALESCE(sum(x.liquido), 0) AS peso_liquido_nota, "
    "COALESCE(sum(x.liquido + x.tara), 0) AS peso_bruto_nota FROM ("
    "SELECT CASE WHEN ie.codigo_unidade_medida = 'KG' THEN ie.quantidade "
    "WHEN p.apuracao_quantidade_expedida = 0 THEN COALESCE(ie.quantidade_caixa, ie.quantidade) * p.peso_liquido "
    "ELSE ie.quantidade END AS liquido, "
    "COALESCE(p.quantidade_embalagem, 1) * COALESCE(p.embalagem_individual, 0) + COALESCE(em.peso, 0) "
    "+ COALESCE(p.embalagem_coletiva, 0) AS tara "
    "FROM velmo_mat.item_entrada ie "
    "JOIN LATERAL (SELECT pr.* FROM velmo_ven.produto pr WHERE pr.codigo_material = ie.codigo_material "
    "ORDER BY pr.sequencial_produto LIMIT 1) p ON true "
    "LEFT JOIN velmo_ven.embalagem em ON em.id_embalagem = p.id_embalagem "
    "WHERE ie.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) x WHERE x.liquido IS NOT NULL";

// The taxation types of the CSTs of an item (null: the CST is not in its table).
const char TributacaoPrimeiroItem_SQL[] =
    "SELECT /*PRG #1754*/ (SELECT s.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria_ipi s "
    "WHERE s.codigo_situacao_ipi = CAST(:IPI AS varchar)) AS tipo_ipi, "
    "(SELECT s.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria s "
    "WHERE s.codigo_situacao_tributaria = CAST(:ICMS AS varchar)) AS tipo_icms, "
    "EXISTS (SELECT 1 FROM velmo_fis.situacao_tributaria s WHERE s.codigo_situacao_tributaria = CAST(:ICMS AS varchar)) AS icms_achado, "
    "(SELECT s.substituicao_tributaria FROM velmo_fis.situacao_tributaria s "
    "WHERE s.codigo_situacao_tributaria = CAST(:ICMS AS varchar)) AS st_icms, "
    "(SELECT s.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria_pis_cofins s "
    "WHERE s.codigo_situacao_pis_cofins = CAST(:PIS AS varchar)) AS tipo_pis, "
    "(SELECT s.tributado_aliquota_zero FROM velmo_fis.situacao_tributaria_pis_cofins s "
    "WHERE s.codigo_situacao_pis_cofins = CAST(:PIS AS varchar)) AS zero_pis";

// The company's warehouse with the material's stock row in it.
const char AlmoxarifadoDoMaterial_SQL[] =
    "SELECT /*PRG #1754*/ a.descricao, e.ativo FROM velmo_mat.v_almoxarifado a JOIN velmo_mat.estoque e "
    "ON e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) "
    "WHERE a.codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS numeric) AND a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The note's category distributes its items over cost objects.
const char RateioCategoria_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(c.objeto_custo_item_nota_entrada), 0) FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The item's cost-object lines: those keyed by the item (:SEQUENCIAL_ITEM_ENTRADA), and those stored
// before lines were keyed, by its note, material and warehouse.
#define LINHAS_DO_ITEM                                                                                                          \
    "(o.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) OR (o.sequencial_item_entrada IS NULL "          \
    "AND o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND o.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) " \
    "AND o.codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS numeric)))"

// The sum of an item's cost-object lines.
const char TotalRateioItem_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(o.valor), 0) AS total FROM velmo_mat.objeto_custo_item_entrada o WHERE " LINHAS_DO_ITEM;

// The first PIS/COFINS credit base and credit type a CFOP allows, with their descriptions.
const char CreditoCFOPItem_SQL[] =
    "SELECT /*PRG# 6775*/ c.codigo_base_credito, b.descricao AS descricao_base_credito, c.codigo_tipo_credito, "
    "t.descricao AS descricao_tipo_credito FROM (SELECT "
    "(SELECT min(x.codigo_base_credito) FROM velmo_fis.base_credito_cfop x WHERE x.codigo_natureza_operacao = CAST(:CFOP AS numeric)) "
    "AS codigo_base_credito, "
    "(SELECT min(y.codigo_tipo_credito) FROM velmo_fis.tipo_credito_cfop y WHERE y.codigo_natureza_operacao = CAST(:CFOP AS numeric)) "
    "AS codigo_tipo_credito) c "
    "LEFT JOIN velmo_fis.base_credito_pis_cofins b ON b.codigo_credito = c.codigo_base_credito "
    "LEFT JOIN velmo_fis.tipo_credito_pis_cofins t ON t.codigo_credito = c.codigo_tipo_credito";

// What the checks of a unit-cost refresh run read for every item at once (three arrays of one
// length, in the items' order): the factor from the entry unit to the stock unit, and the
// warehouse for the material in the company (none when it is not theirs).
const char LeiturasCustoItens_SQL[] =
    "SELECT /*PRG #1754*/ k.n, velmo_mat.pkg_conta_corrente_estoque__quantidade_convertida(k.material, 1, k.unidade) AS fator, "
    "a.existe_almoxarifado, a.descricao AS descricao_almoxarifado, a.ativo AS almoxarifado_ativo "
    "FROM unnest(CAST(:MATERIAIS AS varchar[]), CAST(:UNIDADES AS varchar[]), CAST(:ALMOXARIFADOS AS numeric[])) "
    "WITH ORDINALITY AS k (material, unidade, almoxarifado, n) "
    "LEFT JOIN LATERAL (SELECT 1 AS existe_almoxarifado, a.descricao, e.ativo FROM velmo_mat.v_almoxarifado a JOIN velmo_mat.estoque e "
    "ON e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = k.material "
    "WHERE a.codigo_almoxarifado = k.almoxarifado AND a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) LIMIT 1) a ON true "
    "ORDER BY k.n";

// What the checks before an item is stored read of the note's category (no row: all 0).
const char CategoriaVerificacaoItem_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(c.objeto_custo_item_nota_entrada), 0) AS objeto_custo_item_nota_entrada, "
    "COALESCE(max(c.importacao), 0) AS importacao, COALESCE(max(c.ressarcimento_st), 0) AS ressarcimento_st, "
    "COALESCE(max(c.nota_complemento), 0) AS nota_complemento, COALESCE(max(c.nota_transferencia_icms), 0) AS nota_transferencia_icms "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// All a post's checks read of the tables, in one statement: the note's category flags, the item's
// ICMS code (none when the code is not in the table), its warehouse for the material in the
// company (none when it is not theirs) and the factor from its entry unit to the stock unit.
const char LeiturasPostItem_SQL[] =
    "SELECT /*PRG #1754*/ c.*, s.existe_cst, s.codigo_tipo_reducao, s.substituicao_tributaria, a.existe_almoxarifado, "
    "a.descricao AS descricao_almoxarifado, a.ativo AS almoxarifado_ativo, "
    "velmo_mat.pkg_conta_corrente_estoque__quantidade_convertida(CAST(:CODIGO_MATERIAL AS varchar), 1, CAST(:UNIDADE AS varchar)) AS fator "
    "FROM (SELECT COALESCE(max(c.objeto_custo_item_nota_entrada), 0) AS objeto_custo_item_nota_entrada, "
    "COALESCE(max(c.importacao), 0) AS importacao, COALESCE(max(c.ressarcimento_st), 0) AS ressarcimento_st, "
    "COALESCE(max(c.nota_complemento), 0) AS nota_complemento, COALESCE(max(c.nota_transferencia_icms), 0) AS nota_transferencia_icms "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)) c "
    "LEFT JOIN LATERAL (SELECT 1 AS existe_cst, s.codigo_tipo_reducao, s.substituicao_tributaria FROM velmo_fis.situacao_tributaria s "
    "WHERE s.codigo_situacao_tributaria = CAST(:CST AS varchar) LIMIT 1) s ON true "
    "LEFT JOIN LATERAL (SELECT 1 AS existe_almoxarifado, a.descricao, e.ativo FROM velmo_mat.v_almoxarifado a JOIN velmo_mat.estoque e "
    "ON e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) "
    "WHERE a.codigo_almoxarifado = CAST(:CODIGO_ALMOXARIFADO AS numeric) AND a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) LIMIT 1) a "
    "ON true";

// An asset by its code.
const char BemPorCodigo_SQL[] =
    "SELECT /*PRG #1754*/ b.id_bem, b.descricao FROM velmo_fis.bem b WHERE b.codigo_bem = CAST(:CODIGO_BEM AS varchar) LIMIT 1";

// The quantity of an item's lots.
const char TotalLoteItem_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(l.quantidade), 0) FROM velmo_mat.lote_validade l "
    "WHERE l.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)";

// The return reasons of the note's bulletin lines of the item's material (no row: the material
// is not in the bulletin).
const char QuebraPesoBoletimItem_SQL[] =
    "SELECT /*PRG #1754*/ m.quebra_peso FROM velmo_ven.boletim_ocorrencia_dev_item bi "
    "JOIN velmo_ven.boletim_ocorrencia_dev b ON b.id_boletim_ocorrencia_dev = bi.id_boletim_ocorrencia_dev "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = bi.sequencial_produto "
    "JOIN velmo_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = bi.codigo_motivo_devolucao_venda "
    "WHERE b.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND p.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) "
    "ORDER BY bi.id_boletim_ocorrencia_dev_item";

// The note's bulletins bring lines of a sales order shipped loose.
const char BoletimEmbarqueSolto_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "JOIN velmo_ven.pedido pd ON pd.sequencial_pedido = b.sequencial_pedido "
    "JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = pd.sequencial_pedido AND ip.modo_embarque = 'L' "
    "WHERE b.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// The ICMS CST's reduction kind and substitution flag (no row: an unknown CST).
const char SituacaoTributariaItem_SQL[] =
    "SELECT /*PRG #1754*/ s.codigo_tipo_reducao, s.substituicao_tributaria FROM velmo_fis.situacao_tributaria s "
    "WHERE s.codigo_situacao_tributaria = CAST(:CST AS varchar)";

// An item's quantity in the material's stock unit.
const char QuantidadeConvertida_SQL[] =
    "SELECT /*PRG #1754*/ velmo_mat.pkg_conta_corrente_estoque__quantidade_convertida(CAST(:CODIGO_MATERIAL AS varchar), "
    "CAST(:QUANTIDADE AS numeric), CAST(:UNIDADE AS varchar))";

// The sum of an item's cost-object lines and of their service-order quantities.
const char RateioItemComOS_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(o.valor), 0) AS total, COALESCE(sum(COALESCE(o.quantidade_os_manutencao, 0)), 0) "
    "AS quantidade_os_manutencao, count(*) AS linhas FROM velmo_mat.objeto_custo_item_entrada o WHERE " LINHAS_DO_ITEM;

VELMO_SQL_CATALOG(ItensNotaEntrada, AlmoxarifadoDoMaterial_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, CategoriaVerificacaoItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, LeiturasPostItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, LeiturasCustoItens_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, BemPorCodigo_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, TotalLoteItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, QuebraPesoBoletimItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, BoletimEmbarqueSolto_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, SituacaoTributariaItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, QuantidadeConvertida_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, RateioItemComOS_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, CreditoCFOPItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, RateioCategoria_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, TotalRateioItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, CategoriaNovoItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, UltimoItemNota_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, EtiquetasImpressasItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, AjusteRecepcaoItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, ExcluiAjusteRecepcaoItem_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, ExcluiTributacaoAutomatica_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, PesoNota_SQL);
VELMO_SQL_CATALOG(ItensNotaEntrada, TributacaoPrimeiroItem_SQL);

}  // namespace purchase
