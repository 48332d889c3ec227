#pragma once
// The statements of a purchase note's purchase orders: the list of the note's links and its
// update, the order search, lookup and check (one set of conditions for the three), the item
// generation, the header amounts and the order history of an item.
namespace purchase {

// Q_Ordem_Compra_Entregue: the note's links (:SEQUENCIAL_NOTA_ENTRADA) with their orders and
// the payment condition (PRAZO_PAGAMENTO).
extern const char Q_Ordem_Compra_Entregue_SQL[];
// Upd_Ordem_Compra_Entregue: a link is written and found by its three columns.
extern const char Upd_Ordem_Compra_Entregue_Insert_SQL[];
extern const char Upd_Ordem_Compra_Entregue_Modify_SQL[];
extern const char Upd_Ordem_Compra_Entregue_Delete_SQL[];
// The orders the note may deliver: of the company (:codigo_empresa) and the supplier's group
// (:fornecedor, a CNPJ), sent, approved, open, with an approved item still to receive, tied to
// no open note; values at the rate of the note's issue date (:data_emissao). The second column
// ("Documento") is the order's number as typed.
extern const char PesquisaOrdemCompraNota_SQL[];
// The same order by its number (:numero_ordem, trimmed): date, year, number, process and value.
extern const char OrdemCompraDaNota_SQL[];
// The same order with what a link copies from it (year, number, commitment, payment condition).
extern const char OrdemCompraDoVinculo_SQL[];
// An order by its key (:ordem, "year/number"): year, number, commitment and payment condition.
extern const char OrdemCompraPorChave_SQL[];
// The note's (:nota) stored links, counted.
extern const char VinculosOrdemCompraNota_SQL[];
// The note's (:nota) stored items, counted.
extern const char ItensLancadosNota_SQL[];
// The items of one order (:sequencial_nota, :ano, :ordem) and of all the note's orders
// (:sequencial_nota); each commits by itself.
extern const char GeraItemEntradaOrdem_SQL[];
extern const char GeraItemEntradaNota_SQL[];
// The sums of the note's (:nota) orders for the header: DESCONTO, IPI, ACRESCIMO, PRODUTOS,
// SERVICOS.
extern const char TotaisOrdensCompraNota_SQL[];
// The material (:material) as one of the note's (:nota) orders bought it; null when none did.
extern const char MaterialNasOrdensDaNota_SQL[];
// Q_ItensOrdemCompra: the items of the note's (:sequencial_nota_entrada) orders of one material
// (:codigo_material), first order first.
extern const char Q_ItensOrdemCompra_SQL[];
// Q_Notas: the notes that delivered an order (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA) with its
// items of a material (:CODIGO_MATERIAL), highest number first.
extern const char Q_Notas_SQL[];

}  // namespace purchase
