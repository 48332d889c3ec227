#pragma once
// The texts of the promissory note.
namespace receivables {

// One note per title of selection key 0, with its customer and company; the month's name in
// Portuguese from a fixed list, whatever the server's locale.
extern const char Q_Relatorio_Nota_Promissoria_SQL[];
// The titles whose bank receipts the note's title stands for; one empty row when none.
extern const char Q_Titulos_Nota_Promissoria_SQL[];

}  // namespace receivables
