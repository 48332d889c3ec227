#pragma once
// The texts of the return order's header fields: the lists their search buttons offer and the
// reads of their exit checks. Texts the sales order entry has with the same meaning come from
// there. Parameters are :name tokens.

namespace invoicing {

// Companies the user may use.
extern const char Pesq_EmpresaDevolucao_SQL[];
// Regions: all (VISUALIZAR not 0) or the user's.
extern const char Pesq_RegiaoDevolucao_SQL[];
// Filter "E": agents in a team of the user, of that team when EQUIPE is given.
extern const char Pesq_AgenteEquipeDevolucao_SQL[];
// Filter "R": representatives of the region (REGIAO), of the user's regions unless VISUALIZAR.
extern const char Pesq_AgenteRegiaoDevolucao_SQL[];
// The categories of the representative (FILTRO 0), the customer (1) or both (2, 3), open to
// the company, defaults first.
extern const char Pesq_CategoriaDevolucao_SQL[];
// The representative's tables not cancelled, of the company when DESCENTRALIZADA is 1.
extern const char Pesq_TabelaDevolucao_SQL[];
extern const char Q_TabelaNumeroDevolucao_SQL[];
// The customer's own table, not cancelled, described within the company when decentralised.
extern const char Q_TabelaPropriaCliente_SQL[];
// Conditions allowed for the customer's situation, with their number.
extern const char Pesq_CondicaoDevolucao_SQL[];
extern const char Q_CondicoesClienteDevolucao_SQL[];
extern const char Pesq_EspecieClienteDevolucao_SQL[];
extern const char Pesq_EspecieRepresentanteDevolucao_SQL[];
// The customer's default species, with their number.
extern const char Q_EspeciePadraoCliente_SQL[];
extern const char Q_SecaoDevolucao_SQL[];
// The customer of an entity code.
extern const char Q_ClienteEntidadeDevolucao_SQL[];

}  // namespace invoicing
