#pragma once
// The statements of a freight note's carried notes: the list and its update texts, and the
// look-ups of the line dialog.
namespace purchase {

extern const char Q_Frete_Nota_SQL[];
extern const char Upd_Frete_Nota_Insert_SQL[];
extern const char Upd_Frete_Nota_Modify_SQL[];
extern const char Upd_Frete_Nota_Delete_SQL[];
extern const char ProximoFreteNota_SQL[];
extern const char DataEntradaNotaRateio_SQL[];
extern const char NotasDoNumeroFornecedor_SQL[];
extern const char PesquisaFornecedorFrete_SQL[];
extern const char PesquisaNotasFornecedorFrete_SQL[];
extern const char PesquisaNotasMesmoNumero_SQL[];

}  // namespace purchase
