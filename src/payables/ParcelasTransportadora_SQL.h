#pragma once
// The carrier instalments of a freight note.
namespace payables {

// One row per rule of the note's carrier (:sequencial_nota_entrada), by number; one row with
// empty rule columns when the carrier has none. GERA_TITULO_FRETE_AUTO, NUMERO, PERCENTUAL,
// DIAS_VENCIMENTO, CRITERIO_APROVACAO_PARCELAS ("T" when empty), ULTIMA_PARCELA, DATA_ENTRADA.
extern const char Q_VerificaTransportadora_SQL[];
// The titles of the plan (:valores, :vencimentos, :aprovadas as arrays), their keys in order;
// :especie and :posicoes (each title's number after the note's) null for the defaults.
extern const char GeraParcelasNota_SQL[];

}  // namespace payables
