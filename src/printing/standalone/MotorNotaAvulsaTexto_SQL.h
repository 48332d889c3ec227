#pragma once
// The texts of Coprenta's stand-alone invoice text file.
namespace printing {

// The hand-made notes (ORIGEM 'M') selected under key 0 with their customer's own record.
extern const char Notas_Coprenta_SQL[];
// A note's rows: its items, then its discounts, then its titles grouped by due date and value.
extern const char Linhas_Coprenta_SQL[];
// Marks the notes printed; the stored number prints in either form mode, so nothing else is written.
extern const char Marca_Coprenta_SQL[];

}  // namespace printing
