#pragma once
// The texts of the forms that print the order's item rows (Gelmaro, Ostravel): their own note query
// over the screen's key list, the carrier's registry, and the marks of a printed note.
namespace printing {

extern const char Notas_Gelmaro_SQL[];
// The carrier's entity: person type and document.
extern const char Entidade_Transportadora_SQL[];
// State "I"; with the screen's form control also series "U".
extern const char Marca_Nota_Situacao_SQL[];
extern const char Marca_Nota_Formulario_SQL[];
// Ostravel: the addressee from the note's rural property when it has one, the carrier's entity and
// the load's driver, the titles' index factor (1 for "REAL" in any case, or without an index row).
extern const char Notas_Ostravel_SQL[];
// The stock movements of the order's batches stamped with the note's number.
extern const char Documento_Lotes_Pedido_SQL[];

}  // namespace printing
