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

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ContaEstoqueDocReferenciado_SQL);

}  // namespace purchase
