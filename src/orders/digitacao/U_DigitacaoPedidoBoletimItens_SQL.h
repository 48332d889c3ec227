/*
 * Declares the SQL texts that write a bulletin's products into a re-billing order, so that the
 * code running them can share the definitions.
 */
#pragma once
namespace orders {
extern const char Q_boletim_ocorrencia_dev_item_SQL[];
extern const char spQuantidadeRefaturar_SQL[];
extern const char Q_ItemProdutoPedido_SQL[];
extern const char Ins_ItemRefaturado_SQL[];
extern const char Upd_PedidoExpedido_SQL[];
}  // namespace orders
namespace orders {
extern const char Q_Composicao_SQL[];
extern const char Ins_ItemComposicao_SQL[];
extern const char Upd_BoletimPendente_SQL[];
}  // namespace orders
