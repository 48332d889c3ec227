/*
 * Lists the texts of the distribution by weight under the catalog name DistribuicaoMarchantPeso,
 * taking the constants from the included header and holding no SQL of its own.
 */
#include "billing/U_DistribuicaoMarchantPeso_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_Produto_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_Disponivel_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_PesquisaProduto_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_ValorUnitario_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_ValidaDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_Distribuicao_SQL);
// Header and items have an insert and a modify text here but no delete; the delete texts are
// listed under DistribuicaoMarchant.
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Upd_DMP_Distribuicao_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Upd_DMP_Distribuicao_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_ItemDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Upd_DMP_Item_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Upd_DMP_Item_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_PesquisaDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_PesquisaEspecie_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchantPeso, Q_DMP_Especie_SQL);

}  // namespace billing
