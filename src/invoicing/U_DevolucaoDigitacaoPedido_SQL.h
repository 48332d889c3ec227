#pragma once
// The texts of the return order entry of its own; the header checks it shares with the sales
// order entry come from there. Parameters are :name tokens.

namespace invoicing {

extern const char Q_ParametrosVendaDevolucao_SQL[];
extern const char Q_VerificaPermissaoDevolucao_SQL[];
extern const char Q_RepresentanteUsuario_SQL[];
extern const char Q_ClienteDevolucao_SQL[];
extern const char Q_PedidoMesmaData_SQL[];
extern const char Q_EquipesDoUsuario_SQL[];
extern const char Q_TabelaDoRepresentante_SQL[];
extern const char Q_CondicaoDoCliente_SQL[];
extern const char Q_EspecieDoCliente_SQL[];
extern const char Q_EspecieDoRepresentante_SQL[];
extern const char Q_Credito_Cliente_SQL[];
extern const char Q_Peso_SQL[];
extern const char Q_PrecosZerados_SQL[];
extern const char Del_DevolucaoRefaturado_SQL[];
extern const char Del_OcorrenciaDevolucao_SQL[];
extern const char Del_ItensDevolucao_SQL[];
extern const char Del_PedidoDevolucao_SQL[];
extern const char Ins_RomaneioDevolucao_SQL[];
extern const char Upd_PedidosRomaneio_SQL[];

}  // namespace invoicing
