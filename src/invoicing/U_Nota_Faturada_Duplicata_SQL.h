#pragma once
// The duplicate texts of the invoiced-notes screen, one of which it keeps in
// sql_impressao_duplicata by branch and load. Each ends in its WHERE clause, so a routine appends
// its note filter ("and nf.sequencial_nota_saida in (...)") and its order.
namespace invoicing {

// The titles of the notes, through their relation rows (alias nf for the note).
extern const char Q_Impressao_Duplicata_SQL[];
// The duplicates of notes without titles: one per instalment of the order's payment condition,
// the note's number as title number and its total as amount; no title key.
extern const char Q_DuplicataSemTitulo_SQL[];
// The titles of the notes under key 1 with the billing address (the Ostravel form); no order.
extern const char Q_Impressao_Duplicata_Ostravel_SQL[];
// The remark rows of a title (parameter sequencial_titulo_receber).
extern const char Q_Titulo_Observacao_SQL[];

// The open titles of the notes under key 1, written under key 2.
extern const char Duplicata_TitulosChave2_SQL[];

}  // namespace invoicing
