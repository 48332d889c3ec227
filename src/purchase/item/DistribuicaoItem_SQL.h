#pragma once
// The statements of a purchase-note item's cost distribution: its lines' update, the amount left,
// the checks a line passes whichever dialog stores it, the bulk lines from an allocation table, and
// the line dialog's look-ups. An item's lines are those keyed by it (:ITEM_ENTRADA); lines stored
// before they were keyed belong to its note, material and warehouse.
namespace purchase::item {

// UPD_Objeto_Custo_Empenho.
extern const char Upd_Objeto_Custo_Empenho_Insert_SQL[];
extern const char Upd_Objeto_Custo_Empenho_Modify_SQL[];
extern const char Upd_Objeto_Custo_Empenho_Delete_SQL[];
// Q_Total_Custo: the item's (:ITEM_ENTRADA) distributed and remaining amounts, its own discount as
// the screen holds it (:valor_desconto).
extern const char Q_Total_Custo_SQL[];
// The other lines of the item than :ID_OBJETO_CUSTO_ITEM_ENTRADA, as stored: their sum.
extern const char SomaOutrasLinhas_SQL[];
// What decides a line's checks, for the note (:SEQUENCIAL_NOTA_ENTRADA): INFORMAR_EQUIPAMENTO,
// EXIGE_OS_MNT_APLICACAO_DIRETA, TIPO_OS_APLICACAO_DIRETA, the note's SITUACAO and company.
extern const char Q_INFORMAR_EQUIPAMENTO_SQL[];
// The asset coded :codigo_bem of the note company's (:empresa) group: its key and write-off.
extern const char BemDoGrupo_SQL[];
// The first asset of the cost object (:objeto): its write-off.
extern const char BemDoObjetoCusto_SQL[];
// Unified chart: objeto_na_conta, the active cost object (:objeto) tied to the account
// (:conta_contabil); conta_valida, the commitment (:empenho) of an expense group, active and
// financial, numbered like a childless account of the company (:empresa) the note (:nota) allows.
extern const char ContaDaLinha_SQL[];
// Q_VerificaOrdemServicoIndustrial: the maintenance orders of the purchase requests of the orders
// delivered on the note (:sequencial_nota_entrada); order 0 lists them all.
extern const char Q_VerificaOrdemServicoIndustrial_SQL[];
// The category's (:CATEGORIA_ENTRADA) INFORMAR_EQUIPAMENTO_ITEM.
extern const char InformarEquipamentoCategoria_SQL[];
// Every line of the item.
extern const char ExcluiLinhasItem_SQL[];
// The item's lines from the allocation table (:tabela): null, or the refusal.
extern const char IncluirDistribuicaoEntrada_SQL[];

// Direct application: the commitment (:empenho) the material's (:codigo_material) group allows, that
// the note (:nota) allows: its description; and the search, only of expense groups.
extern const char EmpenhoAplicacaoDireta_SQL[];
extern const char PesquisaEmpenhoAplicacaoDireta_SQL[];
// The assets of fleet equipment in use and of industrial objects, for the search.
extern const char PesquisaBemLinha_SQL[];
// The asset coded :codigo_bem of the note company's (:empresa) group, of the fleet or of industry:
// its description, key, plate and state.
extern const char BemDaLinha_SQL[];
// Q_ObjCusto: the asset's (:ID_BEM) cost object.
extern const char Q_ObjCusto_SQL[];
// The open maintenance orders, for the search; the order (:os) open or closed: its description.
extern const char PesquisaOrdemManutencao_SQL[];
extern const char OrdemManutencao_SQL[];
// The open fleet orders of the equipment of the asset coded :codigo_bem, for the search; the open
// order (:os) of that equipment: its opening.
extern const char PesquisaOrdemFrotas_SQL[];
extern const char OrdemFrotas_SQL[];

}  // namespace purchase::item
