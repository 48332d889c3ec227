/*
 * Holds the SQL behind the code edits of a purchase item and enters each statement in the SQL
 * catalogue. The lookups return a code and a description by column position, and the other queries
 * supply what an exit or a rate calculation needs once a code is known. Values such as the CFOP,
 * CST and company arrive as bound parameters with an explicit cast. The header must stay included
 * here: a const array is local to its file in C++ unless an extern declaration comes first.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Codigos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The caller takes the code as the second column; swapping the two would write the description
// into the CST.
const char PesquisaCstIcms_SQL[] =
    "SELECT /*PRG #1757*/ descricao \"Descrição\", codigo_situacao_tributaria \"Código\" FROM velmo_fis.situacao_tributaria "
    "ORDER BY descricao";
// Restricted to operation E, so codes of other operations are not offered on a purchase.
const char PesquisaCstIpi_SQL[] =
    "SELECT /*PRG #1757*/ descricao \"Descrição\", codigo_situacao_ipi \"Código\" FROM velmo_fis.situacao_tributaria_ipi "
    "WHERE operacao = 'E' ORDER BY descricao";
// The code comes first here, unlike the two lookups above, and the caller asks for column 1
// accordingly.
const char PesquisaCstPisCofins_SQL[] =
    "SELECT /*PRG #4489*/ codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\" FROM velmo_fis.situacao_tributaria_pis_cofins "
    "WHERE operacao = 'E' ORDER BY codigo_situacao_pis_cofins";
// The credits the item's CFOP allows; the CFOP is bound, never written into the text.
const char PesquisaBaseCredito_SQL[] =
    "SELECT /*PRG #1757*/ b.codigo_credito \"Código\", b.descricao \"Descrição\" FROM velmo_fis.base_credito_pis_cofins b "
    "JOIN velmo_fis.base_credito_cfop c ON c.codigo_base_credito = b.codigo_credito "
    "WHERE c.codigo_natureza_operacao = CAST(:CFOP AS numeric) ORDER BY b.codigo_credito";
// The inner join lists just the types linked to the CFOP. A null CFOP equals no row, so an item
// without one gets an empty list.
const char PesquisaTipoCredito_SQL[] =
    "SELECT /*PRG #1757*/ t.codigo_credito \"Código\", t.descricao \"Descrição\" FROM velmo_fis.tipo_credito_pis_cofins t "
    "JOIN velmo_fis.tipo_credito_cfop c ON c.codigo_tipo_credito = t.codigo_credito "
    "WHERE c.codigo_natureza_operacao = CAST(:CFOP AS numeric) ORDER BY t.codigo_credito";
const char Q_DescricaoCstPisCofins_SQL[] =
    "SELECT /*PRG #1757*/ descricao FROM velmo_fis.situacao_tributaria_pis_cofins "
    "WHERE codigo_situacao_pis_cofins = CAST(:CODIGO AS varchar) AND operacao = 'E'";
// The CST's tax type and the company's default rates by its regime (null: non-cumulative).
const char Q_CstPisCofinsEmpresa_SQL[] =
    "SELECT /*PRG #1757*/ s.codigo_tipo_tributacao, COALESCE(s.incide_custo_medio, 0) AS incidencia_custo_medio, "
    "CASE WHEN COALESCE(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliq_pis_nao_cumulativo ELSE s.aliq_pis_cumulativo END "
    "AS aliq_pis_default, "
    "CASE WHEN COALESCE(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliq_cofins_nao_cumulativo ELSE s.aliq_cofins_cumulativo END "
    "AS aliq_cofins_default, "
    "COALESCE(s.possui_excecao_base_pis_cofins, 0) AS possui_excecao_base_pis_cofins, "
    "COALESCE(s.deduz_icms_base_pis, 0) AS deduz_icms_base_pis, COALESCE(s.deduz_icms_base_cofins, 0) AS deduz_icms_base_cofins, "
    "COALESCE(s.deduz_fecp_base_pis, 0) AS deduz_fecp_base_pis, COALESCE(s.deduz_fecp_base_cofins, 0) AS deduz_fecp_base_cofins "
    "FROM velmo_fis.situacao_tributaria_pis_cofins s JOIN velmo_fis.empresa e ON e.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "WHERE s.codigo_situacao_pis_cofins = CAST(:CODIGO AS varchar)";
// Returns at most one row: the lowest product sequence, then the lowest order category, so the
// choice is repeatable when several match. Missing rates become 0 and a missing motredadrem
// becomes 9, but a product without a matching ICMS group gives no row at all.
const char Q_GrupoIcmsMonofasico_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(i.aliquota, 0) AS aliquota, COALESCE(i.adremicmsret, 0) AS adremicmsret, "
    "COALESCE(i.reducao, 0) AS reducao, COALESCE(i.motredadrem, 9) AS motredadrem, COALESCE(i.icms_diferido, 0) AS icms_diferido, "
    "COALESCE(i.aliquota_destino, 0) AS aliquota_destino, COALESCE(pr.indice_mistura, 0) AS indice_mistura "
    "FROM velmo_ven.produto pr JOIN velmo_mat.material m ON m.codigo_material = pr.codigo_material "
    "JOIN velmo_ven.item_grupo_icms i ON i.codigo_grupo_icms = pr.codigo_grupo_icms "
    "WHERE pr.codigo_material = CAST(:MATERIAL AS varchar) AND i.destino = CAST(:DESTINO AS numeric) "
    "AND i.codigo_situacao_tributaria = CAST(:CST AS varchar) ORDER BY pr.sequencial_produto, i.sequencial_categoria_pedido LIMIT 1";

// A new statement needs three entries: its text above, its extern line in the header and its line
// in this list.
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, PesquisaCstIcms_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, PesquisaCstIpi_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, PesquisaCstPisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, PesquisaBaseCredito_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, PesquisaTipoCredito_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, Q_DescricaoCstPisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, Q_CstPisCofinsEmpresa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemCodigos, Q_GrupoIcmsMonofasico_SQL);

}  // namespace purchase::item
