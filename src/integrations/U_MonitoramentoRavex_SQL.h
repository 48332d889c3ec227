#pragma once
// The texts of the Ravex calls of the trip-monitoring work: the order with its customer, delivery
// place, weights and items; the billed trip with its deliveries, notes and items; the vehicle
// with its type and owner; the ids the platform gives back; and the routing return that turns a
// planned route into a load.

namespace integrations {

extern const char Q_ValidaClienteRavex_SQL[];
extern const char Q_Pedido_Ravex_SQL[];
extern const char Q_Peso_Ravex_SQL[];
extern const char Q_ItemPedido_Ravex_SQL[];
extern const char Q_PedidoIntegracao_Ravex_SQL[];
extern const char Q_ViagemFaturada_Ravex_SQL[];
extern const char Q_Entregas_Ravex_SQL[];
extern const char Q_NotasFiscais_Ravex_SQL[];
extern const char Q_ItensNotasFiscais_Ravex_SQL[];
extern const char Q_TipoVeiculo_Ravex_SQL[];
extern const char Q_Veiculo_Ravex_SQL[];
extern const char Q_PedidosSelecionados_Ravex_SQL[];

extern const char Ravex_GravaTipoCliente_SQL[];
extern const char Ravex_GravaUfLocalEntrega_SQL[];
extern const char Ravex_GravaUfCliente_SQL[];
extern const char Ravex_GravaCidadeLocalEntrega_SQL[];
extern const char Ravex_GravaCidadeCliente_SQL[];
extern const char Ravex_GravaCliente_SQL[];
extern const char Ravex_GravaProduto_SQL[];
extern const char Ravex_GravaPedido_SQL[];
extern const char Ravex_GravaItemPedido_SQL[];
extern const char Ravex_GravaTipoFrota_SQL[];
extern const char Ravex_GravaProprietario_SQL[];
extern const char Ravex_GravaEquipamento_SQL[];
extern const char Ravex_GravaViagem_SQL[];
extern const char Ravex_GravaEntrega_SQL[];
extern const char Ravex_GravaNota_SQL[];
extern const char Ravex_GravaItemNota_SQL[];
extern const char Ravex_LimpaEntregas_SQL[];
extern const char Ravex_LimpaNotas_SQL[];
extern const char Ravex_LimpaItensNotas_SQL[];
extern const char Ravex_MarcaPedidoIntegracao_SQL[];
extern const char Ravex_InserePedidoIntegracao_SQL[];

extern const char Ravex_VeiculoPlaca_SQL[];
extern const char Ravex_InsereInconsistencia_SQL[];
extern const char Ravex_InsereRetorno_SQL[];
extern const char Ravex_InsereRomaneio_SQL[];
extern const char Ravex_InsereRetornoPedido_SQL[];
extern const char Ravex_VinculaPedido_SQL[];
extern const char Ravex_PedidoDaEmpresa_SQL[];
extern const char Ravex_PedidoVinculado_SQL[];
extern const char Ravex_PedidoCancelado_SQL[];

}  // namespace integrations
