#pragma once
// The texts of the slip screen of the invoiced notes.
namespace slips {

// The load's notes charged by slip, not cancelled or denied (:romaneio); the butcher-dealer text
// takes the notes of the load's orders wherever they were billed.
extern const char Q_NotaBoleto_SQL[];
extern const char Q_NotaBoletoMarchant_SQL[];
// The titles under an index of the load's notes (every note for :sequencial_nota_saida 0).
extern const char Q_IndiceBoleto_SQL[];

}  // namespace slips
