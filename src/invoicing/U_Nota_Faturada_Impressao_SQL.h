#pragma once
// The texts of the print actions of the invoiced-notes screen.
namespace invoicing {

// The value check: the order's note value and the sums (truncated and exact) of its titles.
extern const char Q_ConferePedido_SQL[];
extern const char Q_ConfereTitulo_SQL[];
// The proposed first form number: the company's next NF-e number, its highest note of a series
// and species plus one, or the last number of its pre-printed forms plus one.
extern const char Proposta_NFe_SQL[];
extern const char Proposta_Nota_Serie_SQL[];
extern const char Proposta_Formulario_SQL[];
// A note of the company, series and species with that number exists.
extern const char Nota_Mesmo_Numero_SQL[];
// The document without fiscal validity: its notes under key 0, their titles and items, and
// the marking of those notes as printed.
extern const char Q_Doc_SQL[];
extern const char Q_Tit_SQL[];
extern const char Q_Item_Doc_SQL[];
extern const char Marca_Doc_Impresso_SQL[];

// Prescriptions: the issued ones of the notes under key 1 (the list) and those under key 0 (to
// print), the products of a note whose ordered item has no crop, whether a note has any, the
// agronomists with an open record, and the issue of a note's prescriptions.
extern const char Q_ReceituarioB_SQL[];
extern const char Q_Receituario_SQL[];
extern const char Produtos_Sem_Cultura_SQL[];
extern const char Nota_Tem_Receituario_SQL[];
extern const char Pesquisa_Agronomo_SQL[];
extern const char Imprime_Receituario_SQL[];

}  // namespace invoicing
