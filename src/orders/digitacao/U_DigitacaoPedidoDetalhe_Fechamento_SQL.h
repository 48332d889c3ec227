#pragma once
// The texts of closing and reopening an order on the order detail: its situation, the closing
// and reopening blocks, and the reopening's checks. Every value is a bound parameter.

namespace orders {

// One row for :SEQUENCIAL_PEDIDO: SITUACAO_PED, SITUACAO_PEDIDO, CONDICAO_PEDIDO and what they come from.
extern const char Q_BuscaSituacao_SQL[];
extern const char Q_SituacaoGravada_SQL[];
// :SEQUENCIAL_PEDIDO, :SITUACAO_PRODUCAO; the package's text when the order may not be closed.
extern const char Bloco_FechaPedido_SQL[];
// :SEQUENCIAL_PEDIDO, :DISTRIBUICAO (1 a distribution parent).
extern const char Bloco_ReabrePedido_SQL[];
extern const char Upd_RevalidarPedido_SQL[];
extern const char Q_FilhoEmRomaneio_SQL[];
extern const char Q_FilhoMovido_SQL[];
extern const char Q_PermiteReabrir_SQL[];
extern const char Q_EspecieCobrancaPedido_SQL[];
extern const char Q_OrdemTransferencia_SQL[];
extern const char Q_RomaneioLacrado_SQL[];
extern const char Q_NotaEmDigitacao_SQL[];
extern const char Q_NotaAutorizada_SQL[];
extern const char Q_PedidoFilhoDistribuicao_SQL[];
extern const char Q_EspeciesPermitidas_SQL[];

}  // namespace orders
