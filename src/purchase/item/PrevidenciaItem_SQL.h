#pragma once
// The statements of a service item's social-security retention: its tax type and service class,
// the two amounts the database computes, and the item's suspension processes.
namespace purchase::item {

extern const char PesquisaTipoImpostoPrevidencia_SQL[];
extern const char TipoImpostoPrevidencia_SQL[];
extern const char PesquisaTipoServicoPrevidencia_SQL[];
extern const char CalculaPrevidencia_SQL[];
extern const char Q_ItemProcesso_SQL[];
extern const char Upd_ItemProcesso_Insert_SQL[];
extern const char Upd_ItemProcesso_Modify_SQL[];
extern const char Upd_ItemProcesso_Delete_SQL[];
extern const char PesquisaProcessoSuspensao_SQL[];
extern const char ProcessoSuspensao_SQL[];

}  // namespace purchase::item
