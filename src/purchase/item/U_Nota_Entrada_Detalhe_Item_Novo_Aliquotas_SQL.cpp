/*
 * Holds the SQL that the item's rate and base methods run, each statement written to return at
 * most the one row its caller reads. Null switches and rates are turned into 0 inside most of the
 * SQL, so callers can compare plain numbers. The two rate look-ups choose among several candidate
 * rows by ORDER BY and LIMIT 1, so their sort order decides which rate wins. Every statement is
 * also entered in the SQL catalog under one common name.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Aliquotas_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The product's classification first, the material's when the product has none.
const char CreditoPresumidoPisCofins_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(cp.credito_presumido_pis_cofins, cm.credito_presumido_pis_cofins) / 100 AS credito "
    "FROM velmo_mat.material m "
    "LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "LEFT JOIN velmo_ven.produto p ON p.codigo_material = m.codigo_material "
    "LEFT JOIN velmo_fis.classificacao_fiscal cp ON cp.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal "
    "WHERE m.codigo_material = CAST(:MATERIAL AS varchar) ORDER BY p.sequencial_produto LIMIT 1";
// A row without company applies to every company.
const char AliquotaObservacaoImposto_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(o.aliquota, 0) AS aliquota FROM velmo_mat.observacao_imposto o "
    "WHERE o.sequencial_natureza_operacao = CAST(:CFOP AS numeric) AND o.codigo_tipo_imposto = CAST(:IMPOSTO AS numeric) "
    "AND COALESCE(o.codigo_empresa, CAST(:EMPRESA AS numeric)) = CAST(:EMPRESA AS numeric) "
    "ORDER BY o.codigo_empresa NULLS LAST, o.id_observacao_imposto LIMIT 1";
// The inner join means a note without a category returns no row, which BuscaBaseICMS reads as no
// computed base. Null flags count as 0, so an ordinary category gives 1.
const char BaseIcmsNota_SQL[] =
    "SELECT /*PRG #1757*/ CASE WHEN COALESCE(c.importacao, 0) = 1 OR COALESCE(c.nota_complemento, 0) = 1 THEN 0 ELSE 1 END AS calcula "
    "FROM velmo_mat.nota_entrada n JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "WHERE n.sequencial_nota_entrada = CAST(:NOTA AS numeric)";
// A null flag reads as 0, the same as a supplier without a court order.
const char LiminarFornecedor_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(f.liminar_excluir_icms_base_pis, 0) AS liminar FROM velmo_mat.fornecedor f "
    "WHERE f.codigo_fornecedor = CAST(:FORNECEDOR AS numeric)";
// The aliases repeat the item's own DEDUZ_ field names, though the ICMS columns of the company are
// named differently; AtualizaBasePisCofinsLiminar reads the result by these aliases.
const char DeducoesBasePisCofinsEmpresa_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(e.deduz_icms_pis, 0) AS deduz_icms_base_pis, COALESCE(e.deduz_icms_cofins, 0) AS deduz_icms_base_cofins, "
    "COALESCE(e.deduz_fecp_base_pis, 0) AS deduz_fecp_base_pis, COALESCE(e.deduz_fecp_base_cofins, 0) AS deduz_fecp_base_cofins "
    "FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:EMPRESA AS numeric)";

VELMO_SQL_CATALOG(NotaEntradaItemAliquotas, CreditoPresumidoPisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemAliquotas, AliquotaObservacaoImposto_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemAliquotas, BaseIcmsNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemAliquotas, LiminarFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemAliquotas, DeducoesBasePisCofinsEmpresa_SQL);

}  // namespace purchase::item
