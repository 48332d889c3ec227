#pragma once
// The statements the third-generation import screen refreshes its items from the listed orders with.
namespace purchase {

// Per material of :MATERIAIS (active ones only), where its items take their warehouse and direct
// application from: with :ORDENS listed, the first item of the material on them (a direct
// first order, :DIRETA 1: the item's application kind and the material's warehouse, of the
// company's orders; else the purchase request behind it); without orders, the material's
// own. APLICACAO_DIRETA null: nothing read; CODIGO_EMPRESA: the company of the warehouse read.
// NO_BOLETIM 0: the material is no product of the bulletin :BOLETIM (null: none asked).
extern const char Q_ItensOrdensCompraV3_SQL[];

}  // namespace purchase
