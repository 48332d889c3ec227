#pragma once
// The statements of the collection-instruction screen, its detail dialog and its confirmation.
namespace receivables {

extern const char Q_Empresa_Instrucao_SQL[];
extern const char Q_Titulo_Instrucao_SQL[];
extern const char Q_Titulo_Vencimento_SQL[];
extern const char Q_Titulo_Emissao_SQL[];
extern const char Q_PastasFechadas_SQL[];
extern const char Q_PastasFechadasEspecie_SQL[];
extern const char Q_Parametro_Instrucao_SQL[];
extern const char Q_InstrucaoCatalogo_SQL[];
extern const char Q_TipoComplemento_SQL[];
extern const char PesquisaInstrucaoTela_SQL[];
extern const char PesquisaEspecieCobrancaInstrucao_SQL[];
extern const char PesquisaEspecieTituloInstrucao_SQL[];
extern const char Q_EspecieCobranca_SQL[];
extern const char Q_EmpresaLocal_SQL[];
extern const char PesquisaEmpresaLocal_SQL[];
extern const char Q_ContasCandidatas_SQL[];
extern const char Q_ContaCorrenteDados_SQL[];
extern const char Q_LinhaEspecie_SQL[];
extern const char Ins_InstrucaoTitulo_SQL[];
extern const char Ins_InstrucoesTitulo_SQL[];
extern const char Q_RelacionaInstrucoes_SQL[];
extern const char Upd_TituloMoraMulta_SQL[];
// Goods-return mode: the company's instruction codes, the species' electronic collection, the
// link of a written row to the return, the instructed total of an order, and the undoing of
// one return's rows.
extern const char Q_Parametros_Financeiro_SQL[];
extern const char Q_CobrancaEletronica_SQL[];
extern const char Q_VerificaInstrucao_SQL[];
extern const char Del_InstrucoesDevolucao_SQL[];
// The line appended to the order's title text after a confirmation (a condition, not a statement).
extern const char Q_ExclusaoConfirmados_SQL[];

}  // namespace receivables
