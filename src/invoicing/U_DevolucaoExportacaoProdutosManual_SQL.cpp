#include "invoicing/U_DevolucaoExportacaoProdutosManual_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

const char Q_PedidoManual_SQL[] =
    "SELECT SEQUENCIAL_PEDIDO FROM VELMO_VEN.PEDIDO "
    "WHERE SEQUENCIAL_PEDIDO IN (SELECT c.numero FROM velmo.clausula_in c WHERE chave = 0) ORDER BY SEQUENCIAL_PEDIDO LIMIT 1";
const char Q_PesquisaPedidoManual_SQL[] =
    "SELECT p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\" "
    "FROM velmo_ven.pedido p LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_pedido IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 0)";
const char Q_ClientePedidoManual_SQL[] =
    "SELECT COALESCE(c.razao_social, '') AS razao_social FROM velmo_ven.pedido p "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente WHERE p.sequencial_pedido = CAST(:pedido AS numeric)";
const char Q_Item_PedidoManual_SQL[] =
    "SELECT pr.codigo_produto, pr.descricao, i.sequencial_item_pedido, i.quantidade_expedido, i.quantidade_peso, "
    "i.quantidade_faturar FROM velmo_ven.item_pedido i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = CAST(:sequencial_pedido AS numeric) ORDER BY pr.codigo_produto";
const char Upd_ItemManual_Modify_SQL[] =
    "UPDATE velmo_ven.item_pedido SET quantidade_expedido = CAST(:QUANTIDADE_EXPEDIDO AS numeric), "
    "quantidade_peso = CAST(:QUANTIDADE_PESO AS numeric), quantidade_faturar = CAST(:QUANTIDADE_EXPEDIDO AS numeric) "
    "WHERE sequencial_item_pedido = CAST(:OLD_SEQUENCIAL_ITEM_PEDIDO AS numeric)";

VELMO_SQL_CATALOG(DevolucaoExportacaoProdutosManual, Q_PedidoManual_SQL);
VELMO_SQL_CATALOG(DevolucaoExportacaoProdutosManual, Q_PesquisaPedidoManual_SQL);
VELMO_SQL_CATALOG(DevolucaoExportacaoProdutosManual, Q_ClientePedidoManual_SQL);
VELMO_SQL_CATALOG(DevolucaoExportacaoProdutosManual, Q_Item_PedidoManual_SQL);
VELMO_SQL_CATALOG(DevolucaoExportacaoProdutosManual, Upd_ItemManual_Modify_SQL);

}  // namespace invoicing
