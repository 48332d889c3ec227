#pragma once
// The texts of the duplicate routines printed at fixed lines and columns (Dastrova, Ostravel).
namespace printing {

// Dastrova's open titles under key 2, by title, with the customer, billing place, representative
// and bank, the rebate the title's instructions grant and the day its note left.
extern const char Duplicata_Dastrova_SQL[];
// The rural property a title's point-of-sale sale was made to (:p_sequencial_titulo_receber).
extern const char Duplicata_PropriedadeRural_SQL[];
// "REF. ACORDO COMERCIAL" for a rebated title whose orders carry a contractual discount, else empty.
extern const char Duplicata_AcordoComercial_SQL[];
// The value of a title's price index at its note's issue date; no row for a title without index.
extern const char Duplicata_ValorIndice_SQL[];

}  // namespace printing
