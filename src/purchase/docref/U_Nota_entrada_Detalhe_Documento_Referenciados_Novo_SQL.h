/*
 * Declares SQL texts as constant character arrays and defines none of them, so including it adds
 * no copy of the text. The extern matters: in C++ a const object at namespace scope otherwise has
 * internal linkage. The arrays are declared without a size, so sizeof cannot be applied to them
 * through this header.
 */
#pragma once
// The look-ups and searches of the referenced-document dialog of a purchase note.
namespace purchase::docref {

extern const char Q_modeloDocumentoFiscal_SQL[];
extern const char PesquisaCnpjEntrada_SQL[];
extern const char NomeDoCnpj_SQL[];
extern const char PesquisaNotaEntrada_SQL[];
extern const char Q_BuscaNota_SQL[];
extern const char LeNotaEntrada_SQL[];
extern const char PesquisaRomaneio_SQL[];
extern const char RomaneioDaParte_SQL[];
extern const char PesquisaNotaSaida_SQL[];
extern const char LeNotaSaida_SQL[];
extern const char PesquisaFornecedorRecebimento_SQL[];
extern const char NomeFornecedor_SQL[];
extern const char PesquisaNotaProdutor_SQL[];
extern const char LeNotaProdutor_SQL[];
extern const char PesquisaRecebimento_SQL[];
extern const char FreteRecebimento_SQL[];
extern const char PesquisaPecuarista_SQL[];
extern const char Pecuarista_SQL[];
extern const char PrimeiraPropriedade_SQL[];
extern const char PesquisaPropriedade_SQL[];
extern const char DescricaoPropriedade_SQL[];
extern const char EntidadeDaParte_SQL[];
extern const char PesquisaCTe_SQL[];
extern const char LeCTe_SQL[];

}  // namespace purchase::docref
