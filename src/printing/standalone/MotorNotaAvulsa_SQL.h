#pragma once
// The texts of the stand-alone invoice print engine.
namespace printing {

// The hand-made notes (ORIGEM 'M') selected under key 0, with their customer (or the note's rural
// property), carrier, company and fiscal figures; variants without the time and the substitution,
// the second with the carrier's person type.
extern const char Notas_Avulsas_SQL[];
extern const char Notas_Avulsas_Sem_Hora_SQL[];
extern const char Notas_Avulsas_Tipo_Transportadora_SQL[];
// Without the company (no SIF, time or substitution), with the order category's public-body sale.
extern const char Notas_Avulsas_Sem_Empresa_SQL[];
extern const char Notas_Avulsas_Entidade_SQL[];
// Every column with the freight's ICMS rate and the order; a company's print parameters.
extern const char Notas_Avulsas_Frete_SQL[];
extern const char Parametros_Empresa_Avulsa_SQL[];
extern const char Empresa_Sem_Sequencia_Avulsa_SQL[];
// Addressed to the stand-alone screen's rural property (`propriedade`), else to the customer.
extern const char Notas_Avulsas_Propriedade_SQL[];
// A note's lines, then its ICMS-group texts as rows of their own.
extern const char Itens_Observacoes_Avulsa_SQL[];
// A note's titles by due date, as stored.
extern const char Parcelas_Gravadas_Avulsa_SQL[];
// A note's lines; the unit is the product's weight unit, else the line's; or always the line's.
extern const char Itens_Avulsa_SQL[];
extern const char Itens_Avulsa_Unidade_Linha_SQL[];
// A note's product lines (kind 'P', the line's unit) and its service lines (kind 'S'); the
// services' total and largest ISS rate with the note's ISS (tax 11), in one row.
extern const char Itens_Avulsa_Produtos_SQL[];
extern const char Servicos_Avulsa_SQL[];
extern const char Totais_Servico_Avulsa_SQL[];
// The selected hand-made notes with their companies.
extern const char Empresas_Avulsas_SQL[];
// A note's titles by due date, numbered as the note's closing stores them.
extern const char Parcelas_Avulsa_SQL[];
// The ICMS-group observations of a note's lines.
extern const char Observacoes_Grupo_Avulsa_SQL[];
extern const char Observacoes_Grupo_Regime_Avulsa_SQL[];
extern const char Vencimentos_Avulsa_SQL[];
// The ICMS summary (tax 1, taxation 1) and the fiscal classifications of a note.
extern const char Resumo_Icms_Avulsa_SQL[];
extern const char Classificacoes_Avulsa_SQL[];
// The same with a pair of empty cells for the lines whose product has no classification.
extern const char Classificacoes_Avulsa_Sem_Cadastro_SQL[];
// Marks a note printed and renumbers its titles; does not commit.
extern const char Fecha_Avulsa_SQL[];
// The items by product code with their classification, then the ICMS-group texts as rows.
extern const char Itens_Observacoes_Produto_Avulsa_SQL[];
extern const char Serie_Formulario_Avulsa_SQL[];

}  // namespace printing
