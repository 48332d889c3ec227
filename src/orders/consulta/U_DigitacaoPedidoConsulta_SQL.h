#pragma once
// The statements of the order browser's move and cancellation dialogs.
namespace orders {

extern const char Q_EmpresaDestino_SQL[];
extern const char Q_EmpresaPermitida_SQL[];
extern const char Blk_MoverPedidoEmpresa_SQL[];
extern const char Del_ItensPedidoMovido_SQL[];
extern const char Del_IntegracaoPedidoMovido_SQL[];
extern const char Del_PedidoMovido_SQL[];
extern const char Upd_ReativaPedidoOrigem_SQL[];
extern const char Q_MotivoCancelamento_SQL[];
extern const char Q_PedidoCartao_SQL[];
extern const char Blk_CancelarPedido_SQL[];

}  // namespace orders
