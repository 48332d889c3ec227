/*
 * Supplies the read-only lookups behind the import grid's checks. Callers bind named parameters,
 * which the statements cast to the column types. Three lookups stop at one row, since the caller
 * needs a single value or just proof that a row exists; the rate lookup has no limit and its
 * caller reads the first row. The header has to stay included here: a const array at namespace
 * scope is private to its source unless an extern declaration comes first, and users elsewhere
 * would not link.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Grade_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The entry natures of the supplier's direction (own state DE, other FE), unless the category
// takes the company's state as an interstate exception.
const char Q_CfopEstadoV3_SQL[] =
    "SELECT /* PRG# 1753 */ n.codigo_natureza_operacao FROM velmo_mat.natureza_operacao n "
    "WHERE n.operacao = 'E' AND CAST(n.codigo_natureza_operacao AS varchar) = CAST(:CFOP AS varchar) "
    "AND (CAST(:EXCECAO AS integer) = 1 OR n.tipo_natureza = CASE WHEN COALESCE((SELECT e.uf FROM velmo_mat.fornecedor f "
    "JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE velmo.so_numero(e.cpf_cnpj) = velmo.so_numero(CAST(:CNPJ AS varchar)) ORDER BY f.codigo_fornecedor LIMIT 1), '') = "
    "(SELECT em.uf FROM velmo_fis.empresa em WHERE em.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) THEN 'DE' ELSE 'FE' END) "
    "LIMIT 1";

// The situation's kind of taxation and its rates (non-cumulative first).
const char Q_AliquotasPisCofinsV3_SQL[] =
    "SELECT /* PRG# 1753 */ s.codigo_tipo_tributacao, COALESCE(s.aliq_pis_nao_cumulativo, s.aliq_pis_cumulativo) AS aliq_pis, "
    "COALESCE(s.aliq_cofins_nao_cumulativo, s.aliq_cofins_cumulativo) AS aliq_cofins "
    "FROM velmo_fis.situacao_tributaria_pis_cofins s WHERE s.operacao = 'E' "
    "AND s.codigo_situacao_pis_cofins = CAST(:CODIGO AS varchar)";

// A printed storage remittance of the supplier's entity carrying the item's material.
const char Q_NotaRemessaV3_SQL[] =
    "SELECT /* PRG# 1753 */ ns.sequencial_nota_saida FROM velmo_mat.nota_saida ns "
    "JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "JOIN velmo_mat.fornecedor f ON f.id_entidade = c.id_entidade "
    "WHERE ns.situacao = 'I' AND cp.remessa_armazenagem = 1 "
    "AND f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND ns.nota_saida = CAST(:NOTA_REMESSA AS numeric) "
    "AND EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida AND p.codigo_material = CAST(:MATERIAL AS varchar)) "
    "ORDER BY ns.sequencial_nota_saida LIMIT 1";

// The selected 1 only signals that a row was found. The balance is left out on purpose of the
// test, so a material with zero stock in the warehouse still counts as allowed there.
const char Q_EstoqueAlmoxarifadoV3_SQL[] =
    "SELECT /* PRG# 1753 */ 1 FROM velmo_mat.estoque e WHERE e.codigo_almoxarifado = CAST(:ALMOXARIFADO AS numeric) "
    "AND e.codigo_material = CAST(:MATERIAL AS varchar) LIMIT 1";

// The entries share the NotaEntradaDeParaV3 group with the order cost queries, so statement names
// have to stay distinct across both sources.
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_CfopEstadoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_AliquotasPisCofinsV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_NotaRemessaV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_EstoqueAlmoxarifadoV3_SQL);

}  // namespace purchase
