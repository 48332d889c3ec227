#pragma once
// The texts of the screens that put the order browser's orders on loads.

namespace loads {

// The orders that may go on a load, by sales region (SEQUENCIAL_REGIAO_VENDA, 0: any) or by
// sales team (CODIGO_EQUIPE_VENDA, "0": any): CODIGO_EMPRESA, FILTRAR_DATA with DATA and
// DATA_FINAL, VISUALIZA_PEDIDOS_USUARIO; the marker /*FILTRO_PEDIDOS*/ narrows them.
extern const char* const Q_PedidosRegiao_SQL;
extern const char* const Q_PedidosEquipe_SQL;
// The same lists with the delivery dates DATA_INICIAL_FILTRO .. DATA_FINAL_FILTRO.
extern const char* const Q_PedidoRegiaoFiltroData_SQL;
extern const char* const Q_PedidoEquipeFiltroData_SQL;
// The orders of a load (ROMANEIO) of a company (CODIGO_EMPRESA), in loading order.
extern const char* const Q_Pedido_Romaneio_SQL;
// The loading-order twin's lists (any situation but cancelled, always the period) and load grid
// (orders without a place first, the boxes read per order), and its load weight.
extern const char* const Q_PedidosRegiaoCarregamento_SQL;
extern const char* const Q_PedidosEquipeCarregamento_SQL;
extern const char* const Q_PedidoRegiaoFiltroDataCarregamento_SQL;
extern const char* const Q_PedidoEquipeFiltroDataCarregamento_SQL;
extern const char* const Q_Pedido_RomaneioCarregamento_SQL;
extern const char Q_PesoRomaneioCarregamento_SQL[];
// A load's (SEQUENCIAL_ROMANEIO) cost object, 0 for none.
extern const char Q_ObjetoCustoRomaneio_SQL[];
// The load's (SEQUENCIAL_ROMANEIO) highest loading order, orders and weight.
extern const char Q_ResumoRomaneio_SQL[];
// The butcher-agent orders of a load (SEQUENCIAL_ROMANEIO).
extern const char Q_Marchant_SQL[];
// Whether a load's (SEQUENCIAL_ROMANEIO) orders were integrated with a route planner, and which.
extern const char Q_VerificaRoteirizacao_SQL[];
// PERMITE_ALTERAR_ROM_INTEGRADO of the session user.
extern const char Q_PermiteAlterarIntegrado_SQL[];
// The cost object of an order's (SEQUENCIAL_PEDIDO) category.
extern const char Q_ObjetoCustoPedido_SQL[];
// A company's (CODIGO_EMPRESA) default freight modality; no row without parameters.
extern const char Q_FretePadraoEmpresa_SQL[];
// A new load.
extern const char Ins_RomaneioPedido_SQL[];
// Orders (PEDIDOS, a key array) of a load taken off it; gives the keys of the billed ones first.
extern const char Q_PedidosFaturados_SQL[];
extern const char Upd_RetiraPedidos_SQL[];
// Every order of a load (SEQUENCIAL_ROMANEIO) numbered 1, 2, 3 ... in the load's order.
extern const char Upd_RenumeraPosicao_SQL[];
// The orders (PEDIDOS) just put on a load all take the number of the load's orders.
extern const char Upd_OrdemQuantidadePedidos_SQL[];
// The orders of a load numbered so that the last loaded becomes the first.
extern const char Upd_InverteOrdem_SQL[];
// An emptied load of the session user deleted.
extern const char Del_RomaneioVazio_SQL[];
extern const char Del_RomaneioVazioCarregamento_SQL[];
// The moves of the loading order (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO).
extern const char Q_AdiantaOrdem_SQL[];
extern const char Q_RetardaOrdem_SQL[];
// UTILIZA_ORDEM_ENTREGA of a company (CODIGO_EMPRESA); no row without parameters.
extern const char Q_UtilizaOrdemEntrega_SQL[];
// The load goes to expedition with its observation.
extern const char Upd_EnviaExpedicao_SQL[];
// The session user's loads not yet sent to expedition.
extern const char Q_RomaneiosUsuario_SQL[];
// The loads the selection dialog offers, by region or by team granted to the session user; an
// optional SEQUENCIAL_ROMANEIO (0: any).
extern const char Q_SelecionaRomaneioRegiao_SQL[];
extern const char Q_SelecionaRomaneioEquipe_SQL[];

}  // namespace loads
