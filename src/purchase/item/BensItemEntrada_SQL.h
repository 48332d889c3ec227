#pragma once
// The statements of an item's fixed assets and of their CIAP credit: the unit rows with serial
// and plate, the spread of the units over cost objects, the asset register's routines, the
// look-ups of the asset page and the instalments.
namespace purchase::item {

extern const char Q_SeriePlaca_SQL[];
extern const char UPD_SeriePlaca_Modify_SQL[];
extern const char Q_Localizacao_Bem_SQL[];
extern const char Upd_Localizacao_Bem_Insert_SQL[];
extern const char Upd_Localizacao_Bem_Modify_SQL[];
extern const char Upd_Localizacao_Bem_Delete_SQL[];
extern const char Q_CiapBem_SQL[];
extern const char upd_CiapBem_Modify_SQL[];
extern const char Q_Bem_SQL[];
extern const char Q_Bens_SQL[];
extern const char GeraItemEntradaBem_SQL[];
extern const char ExcluirBem_SQL[];
extern const char IncluirBem_SQL[];
extern const char CodigoBemDeOutroItem_SQL[];
extern const char CodigoBemDeOutroItemEmpresa_SQL[];
extern const char ProximoCodigoBem_SQL[];
extern const char RetornaIdBem_SQL[];
extern const char AtualizaBem_SQL[];
extern const char AtualizaCodigoBemInicialItem_SQL[];
extern const char DistribuiObjetoCustoBens_SQL[];
extern const char ExcluiCiapItem_SQL[];
extern const char GerarParcelaCiap_SQL[];
extern const char CategoriaBem_SQL[];
extern const char MarcaBem_SQL[];
extern const char ModeloBem_SQL[];
extern const char ObjetoCustoAtivo_SQL[];
extern const char LocalBem_SQL[];
extern const char SequenciaLocalizacaoBem_SQL[];
extern const char PesquisaBem_SQL[];
extern const char PesquisaCategoriaBem_SQL[];
extern const char PesquisaMarcaBem_SQL[];
extern const char PesquisaModeloBem_SQL[];
extern const char PesquisaObjetoCustoAtivo_SQL[];
extern const char PesquisaLocalObjetoCusto_SQL[];
extern const char PesquisaLocalDistribuicao_SQL[];
extern const char PesquisaFuncionario_SQL[];

}  // namespace purchase::item
