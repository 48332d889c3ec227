/*
 * Lists the texts of the distribution by quantity under the catalog name DistribuicaoMarchant,
 * with the constants coming from the included header. Here too the file holds no SQL, so a changed
 * statement is edited in the header and a renamed one in both places.
 */
#include "billing/U_DistribuicaoMarchant_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_Pedido_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_Produto_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_Disponivel_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_PesquisaProduto_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_ValorUnitario_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_Distribuicao_SQL);
// The header has the full set of insert, modify and delete texts, and so do the items further
// down.
VELMO_SQL_CATALOG(DistribuicaoMarchant, Upd_DM_Distribuicao_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Upd_DM_Distribuicao_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Upd_DM_Distribuicao_Delete_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_ItemDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Upd_DM_Item_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Upd_DM_Item_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Upd_DM_Item_Delete_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_DistribuicaoCliente_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_Condicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_CondicaoPermitida_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_PesquisaCondicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_PesquisaDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_LeDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_ContaItens_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_ContaDistribuicoesItens_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_ExcluiSemItens_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_DesfazItens_SQL);
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_Desfaz_SQL);
// The names here start with Q_DM_ or Upd_DM_ and those by weight with Q_DMP_ or Upd_DMP_; the
// weight header includes this header in the same namespace, so equal names would collide.
VELMO_SQL_CATALOG(DistribuicaoMarchant, Q_DM_TravaPedido_SQL);

}  // namespace billing
