#pragma once
// The apportionment of a purchase note's discount and accessory expenses over its items.
namespace purchase {

// The header's three apportioned amounts and its total stored with the run (:nota,
// :total_produtos, :descontos, :despesas, :valor_total).
extern const char GravaTotaisRateioNota_SQL[];
// The highest hand-change flag of the note's items (null as 0) and how many items it has:
// TRIBUTACAO_ALTERADA_MANUAL, QTD_ITENS.
extern const char TributacaoManualItens_SQL[];
// What the note's items carry of their own discounts (:sequencial_nota_entrada).
extern const char DescontoItensNota_SQL[];
// The note's items with what their ICMS and shares are computed from (:nota), by key.
extern const char ItensRateioNota_SQL[];
// Every item's new shares, ICMS, cleared hand-change and release flags, from parallel arrays
// (:itens, :despesas, :descontos, :aliquotas, :reducoes, :bases, :valores), with its unit cost
// for the discount apportioned and the products value (:desconto_unitario, :total_produtos; a
// discount of 0 keeps it); and their cost-object lines moved from the old shares
// (:despesas_antes, :descontos_antes) to the new.
extern const char Q_Atualiza_Item_SQL[];
extern const char AtualizaDistribuicaoFinanc_SQL[];
// The rounding residue of the note (:nota, :descontos, :despesas): the item of largest total
// (lowest key on a tie) with DIFERENCA_DESCONTO and DIFERENCA_DESPESAS_ACESSORIAS; no row when
// the items do not add up to the note's products and services or nothing is apportioned.
extern const char DiferencaRateio_SQL[];
// The residue put on that item (:item, :nota, :diferenca_desconto, :diferenca_despesas).
extern const char AjustaDiferencaRateio_SQL[];
// The item's (:item) cost objects brought back to its value: the difference on the line of
// highest key.
extern const char AjustaObjetoCustoItem_SQL[];

}  // namespace purchase
