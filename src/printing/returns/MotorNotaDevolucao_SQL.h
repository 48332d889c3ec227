#pragma once
// The texts of the return-note print engine.
namespace printing {

// The selected returns (key 0), with their entry note, customer, carrier, nature of operation and
// fiscal figures; the company of the first sale note each refers to (0: none). The variants leave
// out the substitution figures, and also the time.
extern const char Devolucoes_SQL[];
extern const char Devolucoes_Sem_Substituicao_SQL[];
extern const char Devolucoes_Sem_Hora_SQL[];
// Without the time and the substitution figures, with the carrier's person type.
extern const char Devolucoes_Tipo_Transportadora_SQL[];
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
// The rows by code with the sale notes' body observations among the discounts; with the IPI.
extern const char Itens_Devolucao_Observacoes_SQL[];
extern const char Itens_Devolucao_Observacoes_Ipi_SQL[];
// The product rows alone, by item.
extern const char Itens_Devolucao_Produtos_SQL[];
// The entry note's ICMS breakdown (tax 1, taxation 3).
extern const char Resumo_Icms_Entrada_SQL[];
// The company's next form number under its form lock (held until the transaction ends).
extern const char Numero_Formulario_Devolucao_SQL[];
// A company of the selection without a sequence row whose returns would be numbered.
extern const char Empresa_Sem_Sequencia_Devolucao_SQL[];
// A series' next number under its numbering lock; a company of the selection without notes of
// the series; the number stored on the return's entry note.
extern const char Numero_Serie_Devolucao_SQL[];
extern const char Empresa_Sem_Serie_Devolucao_SQL[];
extern const char Numero_Serie_Nota_Entrada_SQL[];
// Marks a return printed and sets its company's note sequence; does not commit.
extern const char Fecha_Devolucao_SQL[];
// Ostravel: the returns in entry-note order with the client's address as stored, the return's note
// type, the sale notes it refers to ("/" between their numbers), their volumes and the rural property
// of the first of them; its item rows with their lots, the tax-group observations and the references
// row (bound: none without a sale note); the closing with the lots stamped, the number and the
// sequence written only for a number drawn.
extern const char Devolucoes_Ostravel_SQL[];
// The company's next form number, a number ending in six zeros skipped.
extern const char Numero_Formulario_Devolucao_Salto_SQL[];
extern const char Itens_Devolucao_Lotes_SQL[];
extern const char Fecha_Devolucao_Lotes_SQL[];

}  // namespace printing
