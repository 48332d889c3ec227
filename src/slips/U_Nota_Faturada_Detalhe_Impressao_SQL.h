#pragma once
// The texts of the slip dialog of the invoiced notes.
namespace slips {

// One row per bank and note of the load :romaneio whose open titles are charged by slip; the
// butcher-dealer text takes the customer from the note and adds the note's order category.
extern const char Q_NotaBoleto_SQL[];
extern const char Q_NotaBoletoMarchant_SQL[];
// The titles under an index of the load's notes (every note for :sequencial_nota_saida 0).
extern const char Q_IndiceBoleto_SQL[];
// The open slip titles of bank :banco (any for 0) with the columns the slip routines read; the
// dialog appends the note filter and the order.
extern const char Q_Impressao_Boleto_SQL[];
extern const char Impressao_Boleto_FiltroNotas_SQL[];
extern const char Impressao_Boleto_Ordem_SQL[];
// Laser: the open collection titles (bank :BANCO, any for 0) with the columns of the slip
// component and the COM route; the print appends the note filter (key 0) and the order.
extern const char Q_Impressao_Boleto_Laser_Dialogo_SQL[];
extern const char Impressao_Boleto_Laser_FiltroNotas_SQL[];
extern const char Impressao_Boleto_Laser_Ordem_SQL[];
// The account's observation when it has more than blanks, else the bank's :BANCO.
extern const char Q_Observacao_Banco_Dialogo_SQL[];
// The beneficiary company of :EMPRESA; the finance and sales parameter rows of a company.
extern const char Q_DadosCedente_Dialogo_SQL[];
extern const char Q_Parametros_Dialogo_SQL[];
extern const char Q_ParametrosFinanceiro_Dialogo_SQL[];
// The newest title with an 11-character bank number, and that number plus 1.
extern const char Q_SequenciaBoleto_SQL[];
extern const char Boleto_ProximoNumero_SQL[];
extern const char Boleto_CalculoFaturamento_SQL[];
extern const char Boleto_ImprimeLaser_SQL[];
extern const char Boleto_ProcedureBanco_SQL[];
extern const char Boleto_PesquisaBanco_SQL[];

}  // namespace slips
