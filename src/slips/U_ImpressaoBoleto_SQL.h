#pragma once
// The statements of the pre-printed slip routines.
namespace slips {

// The title's bank number and the printed state (:numero_titulo_banco, :sequencial_titulo_receber).
extern const char Boleto_GravaNumero_SQL[];
// The remarks of a title (:seq).
extern const char Boleto_Observacao_SQL[];

}  // namespace slips
