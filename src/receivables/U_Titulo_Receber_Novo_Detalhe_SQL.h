#pragma once
// The texts of the receivable title detail: what its show reads, and the read-only history of the
// title's money (settlements, currencies, sums, rate, bordereau, commissions, cancellations).
namespace receivables {

// The configuration switches the show reads, in one row.
extern const char Q_ConfiguracaoDetalhe_SQL[];
// The document a title came from (:SEQUENCIAL).
extern const char Q_DocumentoOrigem_SQL[];
// The company's financial parameters (:CODIGO_EMPRESA).
extern const char Q_ParametrosFinanceiros_SQL[];
// The company's sales parameters (:CODIGO_EMPRESA).
extern const char Q_ParametrosVendas_SQL[];
// The customer's CNPJ (:CODIGO_CLIENTE).
extern const char Q_ClienteCgc_SQL[];
// The kind of a collection species (:ID_ESPECIE_COBRANCA).
extern const char Q_TipoEspecieCobranca_SQL[];
// The stored title's integration marks and origin (:SEQUENCIAL).
extern const char Q_TituloIntegracao_SQL[];
// Whether the title reimburses a supplier advance (:SEQUENCIAL).
extern const char Q_AdiantamentoResarcimento_SQL[];
// How many of the title's instructions manage a field (:SEQUENCIAL, :CAMPO).
extern const char Q_InstrucaoAlteraCampo_SQL[];
// The currency symbols of the summary (:SEQUENCIAL).
extern const char Q_CifrasResumo_SQL[];
// Every settlement of the title from its five sources (:SEQUENCIAL).
extern const char Q_Baixa_SQL[];
// The first and second foreign currency the title was settled in (:SEQUENCIAL).
extern const char Q_ConfigVelmo_SQL[];
// The settled sums by currency (:SEQUENCIAL, :MOEDA_INTERNACIONAL1, :MOEDA_INTERNACIONAL2).
extern const char Q_Resumo_SQL[];
// The rate of a new title's index on its issue date.
extern const char Q_Cotacao_SQL[];
// The bordereau of the title in its current portfolio (:SEQUENCIAL, :SEQUENCIAL_TITULO_RECEBER).
extern const char Q_Bordero_SQL[];
// The agents' commissions of a title (:CHAVE).
extern const char Q_Comissao_SQL[];
// The cancelled settlements of a title (:CHAVE).
extern const char Q_HistCancelamentoBaixa_SQL[];
// The titles a conversion moved this title's commission to (:SEQUENCIAL).
extern const char Q_Comissao_Transferida_SQL[];
// The title's observation rows, the free columns under the names the tab shows (:SEQUENCIAL_TITULO_RECEBER).
extern const char Q_Observacao_SQL[];
// The title's slips, newest first (:SEQUENCIAL_TITULO_RECEBER).
extern const char qryTituloReceberBoleto_SQL[];
// The title's follow-up comments, newest first, each cut to 200 characters (:SEQUENCIAL_TITULO_RECEBER).
extern const char Q_Comentario_SQL[];

}  // namespace receivables
