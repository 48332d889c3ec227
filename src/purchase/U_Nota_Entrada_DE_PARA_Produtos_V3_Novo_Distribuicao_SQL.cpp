#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Distribuicao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The stock account (as the account number the lines use) of each item of a related incoming
// note, by its material's family and group for the note's company, with the item's value.
const char Q_ContaEstoqueDocReferenciado_SQL[] =
    "SELECT /* PRG# 1753 */ c.conta, i.valor_total FROM velmo_mat.nota_entrada n "
    "JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada "
    "LEFT JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material "
    "LEFT JOIN velmo_mat.grupo_conta_contabil g ON g.codigo_empresa = n.codigo_empresa AND g.codigo_familia = m.codigo_familia "
    "AND g.codigo_grupo = m.codigo_grupo "
    "LEFT JOIN velmo_fis.conta_contabil c ON c.codigo_conta_contabil = g.conta_estoque "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "ORDER BY i.sequencial_item_entrada";

// The listed orders' accounts and cost objects of each material, with each group's share of the
// material's order value: a direct first order's items by their own cost lines, otherwise by
// their purchase requests'. A material whose groups are worth nothing has no share.
const char Q_RateioOrdemCompraV3_SQL[] =
    "WITH /* PRG# 1753 */ ic AS (SELECT i.id_item_compra, i.codigo_material, i.valor_total FROM velmo_mat.item_compra i "
    "WHERE (i.ano_ordem_compra || '/' || i.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) "
    "AND i.codigo_material = ANY (CAST(:MATERIAIS AS varchar[]))), "
    "g AS (SELECT x.codigo_material, x.codigo_empenho, x.codigo_objeto_custo, sum(x.valor) AS valor FROM ("
    "SELECT ic.codigo_material, c.codigo_empenho, c.codigo_objeto_custo, c.valor FROM ic "
    "JOIN velmo_mat.item_compra_custo c ON c.id_item_compra = ic.id_item_compra WHERE CAST(:DIRETA AS integer) = 1 "
    "UNION ALL SELECT ic.codigo_material, s.codigo_empenho, s.codigo_objeto_custo, ic.valor_total FROM ic "
    "LEFT JOIN velmo_mat.solicitacao_compra s ON s.id_item_compra = ic.id_item_compra WHERE CAST(:DIRETA AS integer) <> 1) x "
    "GROUP BY x.codigo_material, x.codigo_empenho, x.codigo_objeto_custo) "
    "SELECT r.codigo_material, r.codigo_empenho, e.descricao AS desc_empenho, r.codigo_objeto_custo, "
    "o.descricao AS desc_objeto_custo, r.rateio FROM ("
    "SELECT g.*, g.valor / NULLIF(sum(g.valor) OVER (PARTITION BY g.codigo_material), 0) AS rateio FROM g) r "
    "LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = r.codigo_empenho "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = r.codigo_objeto_custo "
    "WHERE r.rateio IS NOT NULL ORDER BY r.codigo_material, r.codigo_empenho, r.codigo_objeto_custo";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ContaEstoqueDocReferenciado_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_RateioOrdemCompraV3_SQL);

}  // namespace purchase
