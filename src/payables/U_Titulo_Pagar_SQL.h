#pragma once
// The payable-title list and its detail.
namespace payables {

// The titles of a company: the one of :Chave, or all of them for 0.
extern const char Q_TituloPagar_SQL[];
extern const char Q_Empresa_SQL[];
extern const char Upd_TituloPagar_Insert_SQL[];
extern const char Upd_TituloPagar_Modify_SQL[];
extern const char Upd_TituloPagar_Delete_SQL[];
// The supplier's legal name; no row for an unknown supplier.
extern const char Q_Fornecedor_SQL[];
// The payment lines of a title (:sequencial_titulo_pagar), the supplier's account shown where a
// line leaves it empty, with the bank names, the paying bank's layout and the title's totals.
extern const char Q_Titulo_Modalidade_SQL[];
extern const char Upd_Titulo_Modalidade_Insert_SQL[];
extern const char Upd_Titulo_Modalidade_Modify_SQL[];
extern const char Upd_Titulo_Modalidade_Delete_SQL[];
// What the title's lines already pay: launched less rejected, and the settled part of it.
extern const char Q_Total_Modalidade_SQL[];
extern const char Q_TipoContaFornecedor_SQL[];
// The code lists of a paying bank (:codigo_banco).
extern const char Q_ModalidadePagFor_SQL[];
extern const char Q_FinalidadeDocPagto_SQL[];
extern const char Q_CompTipoServicoPagto_SQL[];
extern const char Q_FinalidadeTedPagto_SQL[];
extern const char Q_Grid_SQL[];

}  // namespace payables
