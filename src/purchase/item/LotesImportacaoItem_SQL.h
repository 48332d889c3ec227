#pragma once
// The statements of an item's lots and of its import data: the proposal of the database, the
// product look-ups of a new lot, the total a post would reach, the additions of the declaration
// and the look-ups of the import page.
namespace purchase::item {

extern const char GeraLoteValidade_SQL[];
extern const char ContaProdutosMaterial_SQL[];
extern const char PesquisaProdutoLote_SQL[];
extern const char PesquisaProdutoLoteOutraUnidade_SQL[];
extern const char ProdutoNovoLote_SQL[];
extern const char TotalLoteComLinha_SQL[];
extern const char Q_Adicao_SQL[];
extern const char Upd_Adicao_Insert_SQL[];
extern const char Upd_Adicao_Modify_SQL[];
extern const char Upd_Adicao_Delete_SQL[];
extern const char PesquisaUFDesembaraco_SQL[];
extern const char NomeUFDesembaraco_SQL[];
extern const char PesquisaFornecedorAtivo_SQL[];
extern const char FornecedorAtivo_SQL[];
extern const char PesquisaEntidade_SQL[];
extern const char NomeEntidade_SQL[];

}  // namespace purchase::item
