#pragma once
// The texts of the outgoing-invoice print engine.
namespace printing {

// The selection the engine appends to the screen's note query: key 0 and the screen's list,
// the list bound as an array.
extern const char Selecao_Notas_SQL[];
// The next form number of the company from the note-number table, under its lock.
extern const char Selecao_Nota_Unica_SQL[];
extern const char Numero_Formulario_SQL[];
extern const char Numero_Formulario_Meskor_SQL[];
// The named blocks' readings.
extern const char Origem_Mercadoria_SQL[];
extern const char Pauta_Fiscal_SQL[];
extern const char Ncm_Nota_SQL[];
extern const char Motorista_Romaneio_SQL[];
// The load's driver with the document and person type of the driver's entity.
extern const char Motorista_Documento_SQL[];
// A row when the company has its form numbering in the note-number table.
extern const char Sequencia_Formulario_Empresa_SQL[];
extern const char Uf_Empresa_Nota_SQL[];
extern const char Marca_Nota_Serie_SQL[];
extern const char Observacao_Pedido_SQL[];
extern const char Numero_Contrato_SQL[];
extern const char Inscricao_Formatada_SQL[];
extern const char Porta_Tipo_Faturamento_SQL[];
extern const char Tipo_Pessoa_Cliente_SQL[];
extern const char Primeiro_Titulo_Pedido_SQL[];
// The fixed-capacity forms: the public-body ICMS discount, the reduced-base lines, the series.
extern const char Icms_Orgao_Publico_SQL[];
extern const char Base_Reduzida_SQL[];
extern const char Serie_Controlada_SQL[];
// The stand-alone service invoice's NF-e row, once printed.
extern const char Marca_Nfe_Avulsa_SQL[];
// The note query of the forms that read the rural property (LayoutNotaSaida::consultaNotas).
extern const char Notas_Propriedade_Antes_SQL[];
extern const char Notas_Propriedade_Depois_SQL[];

}  // namespace printing
