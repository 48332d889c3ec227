#pragma once
// The texts of the return-note print engine.
namespace printing {

// The selected returns (key 0), with their entry note, customer, carrier, nature of operation and
// fiscal figures; the company of the first sale note each refers to (0: none). The variants leave
// out the substitution figures, and also the time.
extern const char Devolucoes_SQL[];
extern const char Devolucoes_Sem_Substituicao_SQL[];
extern const char Devolucoes_Sem_Hora_SQL[];
// Every column, the company read as 0: the run after its reading failed.
extern const char Devolucoes_Sem_Empresa_SQL[];
// The owner's rural property, every missing column as "0".
extern const char Propriedade_Devolucao_SQL[];
// The sale notes a return refers to.
extern const char Notas_Referenciadas_SQL[];
// A return's rows: its products by code, then the discounts of its sale notes.
extern const char Itens_Devolucao_SQL[];
// The same rows by description, each with the count of all of them (QTD_ITENS).
extern const char Itens_Devolucao_Contados_SQL[];
// Marks a return printed and sets its company's note sequence; does not commit.
extern const char Fecha_Devolucao_SQL[];

}  // namespace printing
