#pragma once
// The texts of the engine's blocks for the Palvint family of forms.
namespace printing {

// The sales parameters' series of a company (the form refuses a note without one).
extern const char Serie_Parametros_SQL[];
// The note marked printed under the series read before its job opened.
extern const char Marca_Nota_Com_Serie_SQL[];
// The order's body note, without carriage returns, cut to 85.
extern const char Observacao_Corpo_Pedido_SQL[];
// The exchange quotation of the order's export containers.
extern const char Cotacao_Pedido_SQL[];
// Per product of the note, in one reading: its price in the configuration's guideline table (only
// above 0), and the ICMS rate and base reduction of its group for the order's category and the
// destination region of the customer's state.
extern const char Pauta_Reducao_Nota_SQL[];

// Palvint Quimica's ICMS-group observations (150 characters): the groups outside the decree
// 49.113 regime, and those under it for a customer under it; the customer is the order's with
// `pelo_pedido` 1 (butcher or distribution loads), else the note's.
extern const char Observacao_Quimica_SQL[];
// The due dates of the note's titles, one row per date in date order, with the highest row
// number (in title order) of the date's titles as NUM.
extern const char Vencimentos_Nota_SQL[];

}  // namespace printing
