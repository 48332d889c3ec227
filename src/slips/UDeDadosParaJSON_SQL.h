#pragma once
// The look-ups of the slip observation's placeholders, by title (:sequencial_titulo_receber).
namespace slips {

extern const char DadosJSON_NumeroNota_SQL[];
extern const char DadosJSON_NumeroPedido_SQL[];
extern const char DadosJSON_Titulo_SQL[];

}  // namespace slips
