#pragma once
// The texts of the forms that print the order's item rows (Gelmaro): their own note query over the
// screen's key list, the carrier's registry, and the marks of a printed note.
namespace printing {

extern const char Notas_Gelmaro_SQL[];
// The carrier's entity: person type and document.
extern const char Entidade_Transportadora_SQL[];
// State "I"; with the screen's form control also series "U".
extern const char Marca_Nota_Situacao_SQL[];
extern const char Marca_Nota_Formulario_SQL[];

}  // namespace printing
