#pragma once
// The texts of a load's freight: its price table, distance, charges, the per-order grids and the
// writes around them, the freight retention, and the small dialogs of the load detail.
namespace loads {

// The price-table rows of a load (SEQUENCIAL_ROMANEIO) at a distance (DISTANCIA_KM), first row first.
extern const char Q_TabelaPreco_SQL[];
// The trip's kilometres of a load (SEQUENCIAL_ROMANEIO).
extern const char Q_Distancia_km_SQL[];
// Kind of the load's price table, its tariff freight and its trip kilometres (SEQUENCIAL_ROMANEIO).
extern const char Qr_TipoTabelaFrete_SQL[];
// The stored freight of a load (SEQUENCIAL_ROMANEIO).
extern const char Q_ValorFrete_SQL[];
// The carrier's charges for a load's values (SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA,
// ID_SETOR_ENTREGA, PAGAR_ENTREGA, CODIGO_VEICULO, QUANTIDADE_PEDIDO).
extern const char Q_ValoresTelaAutomatico_SQL[];
// The price type of the carrier's item for the load's sector (SEQUENCIAL_ROMANEIO).
extern const char Q_VerificaTipoTabelaFrete_SQL[];
// The manual grid: one row per order of a load (SEQUENCIAL_ROMANEIO), and its write.
extern const char Q_PedidoFrete_SQL[];
extern const char Q_PedidoFrete_Modify_SQL[];
// The automatic grid, and its write.
extern const char Q_FretePedidoAutomatico_SQL[];
extern const char Q_FretePedidoAutomatico_Modify_SQL[];
// Highest freight and number of containers of a load's orders (SEQUENCIAL_ROMANEIO).
extern const char Q_FreteContainer_SQL[];
// 1 when the load (SEQUENCIAL_ROMANEIO) has its freight closed as stored, 0 otherwise.
extern const char Q_FreteFechadoGravado_SQL[];
// The freight calculations of a load (SEQUENCIAL_ROMANEIO).
extern const char Q_CalcularFreteAutomatico_SQL[];
extern const char Q_CalcularFreteManual_SQL[];
// Whether a confirmed user (USUARIO) may change a sale's freight.
extern const char Q_PermissaoFreteUsuario_SQL[];
// The five retention columns of one order.
extern const char Q_GravaRetencaoICMSFrete_SQL[];
// Pallets: the orders of a load (P_ROMANEIO), the classes of an order's items (SEQUENCIAL_PEDIDO),
// the writes of an order's and a load's pallets.
extern const char Q_ControlePallet_Pedidos_SQL[];
extern const char Q_ControlePallet_Classificacao_SQL[];
extern const char Q_ControlePallet_GravaPedido_SQL[];
extern const char Q_ControlePallet_GravaRomaneio_SQL[];
// The boxes of a load's orders (SEQUENCIAL_ROMANEIO).
extern const char Q_Item_Pedido_Lote_SQL[];
// The choices of a toll voucher.
extern const char Q_TipoValePedagio_SQL[];
extern const char Q_CombinacaoVeicular_SQL[];

}  // namespace loads
