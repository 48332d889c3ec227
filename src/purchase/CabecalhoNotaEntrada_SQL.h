#pragma once
// The statements of a purchase note's document model, its purchase commission or freight
// closing, its freight cities and its freight letter.
namespace purchase {

// Document model.
extern const char ModeloDocumentoEfd_SQL[];

// Purchase commission ('CG') and purchase freight ('FG') closings.
extern const char PesquisaFechamentoCompra_SQL[];
extern const char FechamentoCompra_SQL[];

// Freight cities and the freight letter.
extern const char PesquisaCidadeFrete_SQL[];
extern const char Q_CartaFrete_SQL[];

}  // namespace purchase
