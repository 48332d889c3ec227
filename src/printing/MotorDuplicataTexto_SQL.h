#pragma once
// The texts of the duplicate routines of the text forms.
namespace printing {

// The notes' filter and order the routines append to the screen's duplicate text.
extern const char Duplicata_FiltroNotas_SQL[];
extern const char Duplicata_Ordem_SQL[];
// The same filter over the notes under another key (:CHAVE_NOTAS), for callers other than the
// invoiced-notes screen.
extern const char Duplicata_FiltroChave_SQL[];
// A title's duplicate printed, only while it waits (:p_sequencial_titulo_receber).
extern const char Duplicata_Marca_SQL[];
// The Vandrusel rows: the notes' titles of species "CA" and the instalments of notes without titles.
extern const char Duplicata_Vandrusel_SQL[];

}  // namespace printing
