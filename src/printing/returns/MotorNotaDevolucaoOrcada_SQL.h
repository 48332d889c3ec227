#pragma once
// The texts of the return forms paged by a line plan (Dastrova's and Gelmaroe's).
namespace printing {

// The selected returns (key 0) in entry-note order, the recipient column by column from the entry
// note's rural property, else the customer's (nothing of the registration, postal code and state
// of a customer abroad); no volumes.
extern const char Devolucoes_Dastrova_SQL[];
// The selected returns (key 0) in entry-note order, the customer's name and document as stored, and
// the volumes of the sale notes each refers to (null: none).
extern const char Devolucoes_Gelmaroe_SQL[];
// A return's product rows by item, each worth its quantity times its unit value, with the sale
// line's IPI (null when the sale line has none).
extern const char Itens_Devolucao_Ipi_SQL[];
// A return's product rows by product code, worth the same, with the tax group's observation and
// the product's fiscal classification.
extern const char Itens_Devolucao_Por_Codigo_SQL[];

}  // namespace printing
