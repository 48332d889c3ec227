#pragma once
// The texts of the order browser. Parameters are :name tokens bound by the dataset layer.

namespace orders {

// The company's orders the user (USUARIO) may see, one row per order, in four layers: the order
// columns of a region branch and a team branch, the situation texts, then the totals and the
// echoed parameters. Markers: /*FILTRO_DATA*/, /*FILTRO_PEDIDO*/, /*FILTRO_ROMANEIO*/ per branch;
// /*FILTRO*/, /*FILTRO_SITUACAO*/, /*FILTRO_PRODUCAO_ENCOMENDA*/ outside.
extern const char MainTable_SQL[];
extern const char UPD_MainTable_Insert_SQL[];
extern const char UPD_MainTable_Modify_SQL[];
extern const char UPD_MainTable_Delete_SQL[];

extern const char Q_Empresa_SQL[];
extern const char Q_Parametros_SQL[];
extern const char Q_VerificaPermissao_SQL[];
extern const char Q_Funcionario_SQL[];
extern const char Q_Observacoes_SQL[];
extern const char UPD_Observacoes_SQL[];

// The company's own order sequence, when it has one.
extern const char Q_SequenciaPedido_SQL[];
extern const char Ins_OcorrenciaPedido_SQL[];
// The user's earlier open orders (pending) and those with a future delivery.
extern const char Q_PedidosPendentes_SQL[];
extern const char Q_PedidosEntregaFutura_SQL[];
extern const char Q_VencimentoProrrogado_SQL[];
extern const char Del_InutilizacaoPedido_SQL[];
extern const char Q_NumeroReservado_SQL[];
extern const char Ins_NumeroReservado_SQL[];
extern const char Q_ClienteSefaz_SQL[];
extern const char Q_Roteirizador_SQL[];
extern const char Ins_LogVelmo_SQL[];
extern const char Del_ItensPedido_SQL[];
extern const char Del_IntegracaoPedido_SQL[];
extern const char Del_Pedido_SQL[];
extern const char Del_PedidoRoteirizador_SQL[];

}  // namespace orders
