#pragma once
// The query texts of the billing screen that are plain SQL. Parameters are :name tokens bound by
// the dataset layer; each value is cast in the text, so a parameter bound as text, number or
// date-time reads the same.

#include "platform/db/SqlConcat.h"

// The order statistics of loads, one row per master load (ROMANEIO_MESTRE): the common table
// expressions PED, NOTA, ENTREGA and ESTATISTICA, for a query that names before them ROM (the
// loads whose orders count, with their master) and LISTA (the loads it lists). The load list and
// the load chooser of the load building count orders with this one text.
namespace billing {
inline constexpr char kEstatisticaRomaneio_SQL[] = R"SQL(PED AS (
  SELECT ROM.ROMANEIO_MESTRE, ROM.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.SITUACAO, P.REENTREGA,
         P.DESPESA_ADICIONAL, EC.TIPO TIPO_ESPECIE, CP.GERA_DOC_SEM_VALIDADE_FISCAL, CP.OBRIGA_CONFERENCIA_PESAGEM
    FROM ROM
    JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = ROM.SEQUENCIAL_ROMANEIO
    LEFT JOIN VELMO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
    LEFT JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   WHERE ROM.ROMANEIO_MESTRE IN (SELECT COALESCE(L.SEQUENCIAL_ROMANEIO_MESTRE, L.SEQUENCIAL_ROMANEIO) FROM LISTA L)
     AND EXISTS (SELECT 1 FROM VELMO_VEN.ITEM_PEDIDO IP
                  WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IP.QUANTIDADE_FATURAR > 0)
),
NOTA AS (
  SELECT COALESCE(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,
         COUNT(*) NOTAS,
         COUNT(*) FILTER (WHERE N.SITUACAO IN ('C', 'R', 'I')) NOTAS_CRI,
         COUNT(*) FILTER (WHERE N.SITUACAO = 'G') NOTAS_G
    FROM VELMO_MAT.NOTA_SAIDA N
   WHERE COALESCE(N.ORIGEM, ' ') <> 'M'
     AND COALESCE(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO) IN (SELECT PED.SEQUENCIAL_PEDIDO FROM PED)
   GROUP BY COALESCE(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO)
),
ENTREGA AS (
  SELECT CE.SEQUENCIAL_PEDIDO, CE.SEQUENCIAL_ROMANEIO, COUNT(*) ENTREGAS
    FROM VELMO_VEN.CONTROLE_PEDIDO_ENTREGAS CE
   WHERE CE.SITUACAO = 'F'
     AND CE.SEQUENCIAL_PEDIDO IN (SELECT PED.SEQUENCIAL_PEDIDO FROM PED)
   GROUP BY CE.SEQUENCIAL_PEDIDO, CE.SEQUENCIAL_ROMANEIO
),
ESTATISTICA AS (
  SELECT PED.ROMANEIO_MESTRE,
         COUNT(*) FILTER (WHERE PED.TIPO_ESPECIE = 'CA') QUANTIDADE_DUPLICATAS,
         COUNT(*) FILTER (WHERE PED.TIPO_ESPECIE = 'CO') QUANTIDADE_BOLETOS,
         SUM(CASE WHEN PED.SITUACAO <> 'F' THEN 0
                  WHEN PED.REENTREGA = 0 THEN 1
                  ELSE COALESCE(E.ENTREGAS, 0) END) PEDIDOS_FATURADOS,
         COUNT(*) FILTER (WHERE PED.SITUACAO <> 'C') PEDIDOS,
         SUM(COALESCE(PED.DESPESA_ADICIONAL, 0)) DESPESA_ADICIONAL_PEDIDO,
         SUM(CASE WHEN COALESCE(PED.REENTREGA, 0) = 0 THEN COALESCE(N.NOTAS, 0)
                  ELSE COALESCE(E.ENTREGAS, 0) END) NOTAS_FISCAIS,
         SUM(CASE WHEN COALESCE(PED.REENTREGA, 0) = 0
                  THEN COALESCE(N.NOTAS_CRI, 0)
                       + CASE WHEN COALESCE(PED.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0 THEN COALESCE(N.NOTAS_G, 0) ELSE 0 END
                  ELSE COALESCE(E.ENTREGAS, 0) END) NOTAS_IMPRESSAS,
         MAX(PED.OBRIGA_CONFERENCIA_PESAGEM) OBRIGA_CONFERENCIA_PESAGEM
    FROM PED
    LEFT JOIN NOTA N ON N.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
    LEFT JOIN ENTREGA E ON E.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
                       AND E.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO
   GROUP BY PED.ROMANEIO_MESTRE
)
)SQL";
}  // namespace billing

namespace billing {

// The load list with its order statistics and the computed state TIPO_ROMANEIO (A ready to bill,
// P pending, F billed, I authorised). Parameters DATA_INICIAL, DATA_FINAL (date-times),
// CODIGO_EMPRESA (0 = every company), PENDENTES, APTOS, FATURADOS, AURORIZADOS (1 shows that
// state). One statement for the whole list.
extern const char* const Q_Romaneio_SQL;

// The company selector: the companies the user may see and "<Todas>" (code 0).
extern const char Q_Empresa_SQL[];

// The sales parameters of one company (CODIGO_EMPRESA).
extern const char Q_Parametros_SQL[];

// The default billing date of a company (codigo_empresa).
extern const char Q_DataFaturamento_SQL[];

// The billing-date control row of a company (CODIGO_EMPRESA) and date (DATA_FATURAMENTO).
extern const char Q_ControleDataFaturamento_SQL[];

// The NF-e state counters of a company (CODIGO_EMPRESA) on a billing date (DATA_FATURAMENTO).
extern const char Q_Painel_SQL[];

// Orders of a load (SEQUENCIAL_ROMANEIO) with a note observation.
extern const char Q_ObservacaoFaturamento_SQL[];

// The manifest list: loads of the period whose notes are all authorised, with their MDF-e.
// Parameters DATA_INICIAL, DATA_FINAL (dates), CODIGO_EMPRESA (0 = all), SEM_MDFE, ABERTO,
// EMITIDO, DENEGADO, CANCELADO, ENCERRADO.
extern const char Q_MDFe_SQL[];

// The note consultation: notes of a company (empresa) issued in the period (data_inicial,
// data_final) whose state is among the key-0 values of the selection table, with an access key.
extern const char Q_ConsultaNFe_SQL[];

// U_DocumentosInconsistentes
// The company's automatic notes with their NF-e, load list and order. The billing date is a day:
// a note's exit time does not matter, as in the counters. The printed-note figures of a row are
// those of all the notes of its load list's orders; the dates span the whole list.
extern const char Q_DocumentosInconsistentes_SQL[];

// U_Faturamento_Detalhe
// The orders of a load and its child loads (SEQUENCIAL_ROMANEIO), in loading order.
extern const char Q_PedidosDoRomaneio_SQL[];
// Sends an order (SEQUENCIAL_PEDIDO) back to the expedition.
extern const char Upd_VoltaExpedicao_SQL[];

// U_Faturamento_OrdemCarregamento
// The delivery place is the note's rural property when it has one, else the customer's address.
extern const char Q_Ordem_Carregamento_SQL[];

// U_FaturamentoAntecipadoContainer
// The candidate notes of a load (parameter sequencial_romaneio): authorised, or in typing
// outside the normal emission form, of a customer of the load's orders, not yet used as an
// advance, whose order has no container. The screen adds one criterion and the order.
extern const char Q_NotasCandidatas_SQL[];

// U_Faturamento
// The notes in state G or I of the loads from ROMANEIO_INICIAL to ROMANEIO_FINAL, for the delivery orders.
extern const char Q_NotasOrdemEntrega_SQL[];

// U_Faturamento_Consulta_Pedidos
// The orders of a load and its child loads (sequencial_romaneio), all ticked.
extern const char Q_PedidosConsulta_SQL[];

// U_Faturamento_Impressao_Parametros
// How many orders of the loads from ROMANEIO_INICIAL to ROMANEIO_FINAL have prices linked to an index.
extern const char Q_PedidosIndexados_SQL[];

// U_VerificaPeso
// Whether a user (usuario) may close an expedition item.
extern const char Q_EncerraItemExpedicao_SQL[];
// Whether a user (usuario) may release an expedition.
extern const char Q_LiberaExpedicao_SQL[];
// The weight release of the loads of a weighing (id_pesagem) by a user with a justification.
extern const char Upd_LiberacaoPeso_SQL[];
// The mail account of a company (codigo_empresa) for billing mail.
extern const char Q_ContaEmailEmpresa_SQL[];
// The personal addresses of the superiors of a user (usuario).
extern const char Q_EmailSuperiores_SQL[];
// Whether a user (USERNAME) may release a divergent loading.
extern const char Q_LiberaCarregamentoDivergente_SQL[];

// U_Faturamento_Romaneio
// The orders a load may take: approved, shipped, on no load, every item shipped, newest first; the
// marker /*FILTRO_ADICIONADOS*/ leaves out the orders of the load being built.
extern const char* const Q_PedidosExpedidos_SQL;
// The orders of a load (SEQUENCIAL_ROMANEIO) of a company (CODIGO_EMPRESA, 0 = all), in loading order.
extern const char* const Q_BuscaPedidosRomaneio_SQL;
// The loads a load building may take up, with the order statistics of the load list over all
// dates: "Novo" first, then the company's loads (codigo_empresa, 0 = all) still pending or ready.
extern const char* const Q_RomaneiosNaoFaturados_SQL;
// A load (SEQUENCIAL_ROMANEIO) of a company (CODIGO_EMPRESA, 0 = all) with its carrier, crew and vehicle.
extern const char Q_BuscaRomaneio_SQL[];
// The row of the load list, written back by key (OLD_SEQUENCIAL_ROMANEIO).
extern const char Upd_Romaneio_SQL[];
// The entity of a carrier (CODIGO).
extern const char Q_EntidadeTransportadora_SQL[];
// The entity of an employee (CODIGO): driver or deliverer.
extern const char Q_EntidadeFuncionario_SQL[];
// The freight modalities the NF-e version (PRIMEIRO_DIGITO_VERSAO) allows.
extern const char Q_ModalidadePadrao_SQL[];
// The order rights of a user (USUARIO).
extern const char Q_VerificaPermissao_SQL[];
// The cost object of an order's (SEQUENCIAL_PEDIDO) category.
extern const char Q_ObjetoCustoPedido_SQL[];
// Whether a carrier (SEQUENCIAL_TRANSPORTADORA) makes transport documents, and whether it is a third party.
extern const char Q_TransportadoraTerceiro_SQL[];
// The default freight modality of a company (CODIGO_EMPRESA).
extern const char Q_FretePadrao_SQL[];
// The last loading order of a load (SEQUENCIAL_ROMANEIO).
extern const char Q_MaiorOrdemCarregamento_SQL[];
// Takes an order (sequencial_pedido) off its load (sequencial_romaneio).
extern const char Upd_DesvinculaPedidoRomaneio_SQL[];
// An order's situation (SEQUENCIAL_PEDIDO), its row locked until the transaction ends.
extern const char Sel_TravaSituacaoPedido_SQL[];
// A new load with the orders' data, dated by the server.
extern const char Ins_Romaneio_SQL[];
// A new load with everything the user typed.
extern const char Ins_RomaneioCompleto_SQL[];
// Whether a company (codigo_empresa) loads in reverse delivery order.
extern const char Q_UtilizaOrdemEntrega_SQL[];
// Reverses the loading order of a load's (SEQUENCIAL_ROMANEIO) orders.
extern const char Upd_InverteOrdemCarregamento_SQL[];
// Closes the expedition of a load (SEQUENCIAL_ROMANEIO) with its transport data.
extern const char Upd_FechaRomaneio_SQL[];
// The default driver and deliverer and the plates of a vehicle (CODIGO).
extern const char Q_EquipamentoPadrao_SQL[];
// The items read by reader of a load (romaneio) whose expedition is still open.
extern const char Q_ItensLeitorAbertos_SQL[];
// The multi CT-e integration, its layout and the plate request of a company (CODIGO_EMPRESA).
extern const char Q_ParametrosMultiCte_SQL[];
// How many orders of a load (ROMANEIO) are not shipped.
extern const char Q_PedidosNaoExpedidos_SQL[];
// The hooks a load (ROMANEIO) ships, from its items without lots and its lots.
extern const char Q_GanchosRomaneio_SQL[];
// The key of a delivery sector (CODIGO).
extern const char Q_SetorEntrega_SQL[];
// The state, issuer carrier and balance of a CT-e order (ID).
extern const char Q_CtePedido_SQL[];
// Whether a return note (NOTA) belongs to the warehouse (ARMAZEM) and to no other load than ROMANEIO.
extern const char Q_NotaRetornoArmazem_SQL[];
// The description, capacity and state of a vehicle (codigo).
extern const char Q_VeiculoRomaneio_SQL[];
// How many orders of a load (ROMANEIO) ship pallets but declare none.
extern const char Q_PalletsRomaneio_SQL[];
// How many items of a load (ROMANEIO) or of its child loads have a weight, shipped or billed quantity.
extern const char Q_ItensComQuantidade_SQL[];

}  // namespace billing
