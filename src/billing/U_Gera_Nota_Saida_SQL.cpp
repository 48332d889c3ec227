/*
 * Hands the SQL constants of the distribution-note screen to VELMO_SQL_CATALOG under the group
 * GeraNotaSaida, one entry per constant; the texts themselves are in the header, so a wording
 * change needs nothing here, while a new or renamed constant needs its entry changed too.
 */
#include "billing/U_Gera_Nota_Saida_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace billing {

VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Parametros_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Pedido_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ItemPedido_SQL);
// Twin of the per-order-item text above, for loads marked DISTRIBUIR C. The two give the same
// columns, so a column added to one belongs in the other.
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ItemPedidoDistribuir_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ItemSaida_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Upd_GNS_ItemSaida_Insert_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Upd_GNS_ItemSaida_Delete_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Produto_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ProdutoDistribuir_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ProdutoNota_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_PesquisaProduto_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ValorPauta_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_GrupoIcms_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_PesquisaCliente_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_NomeCliente_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_PesquisaCategoria_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_DescricaoCategoria_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Bloqueio_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Sintegra_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_NotaNaData_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_CriaNota_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Lotes_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_VinculaLotes_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Totais_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Tributacao_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_PesoRomaneio_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_ExcluiSemItens_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_Quantidades_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_DesfazerFaturamento_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_DesfazerPedidosTela_SQL);
// Counts over the same select that fills the list of goods to distribute, so this entry and
// Q_GNS_ItemPedido_SQL change together whenever the shared macro changes.
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_RestamProdutos_SQL);
VELMO_SQL_CATALOG(GeraNotaSaida, Q_GNS_RestamProdutosDistribuir_SQL);

}  // namespace billing
