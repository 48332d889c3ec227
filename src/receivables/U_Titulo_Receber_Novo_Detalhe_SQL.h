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
extern const char Q_RelatorioTituloReceber_SQL[], Upd_TituloReceberAnexo_SQL[], Upd_SituacaoAprovacao_SQL[];
extern const char Q_AtualizaTitulo_SQL[];
extern const char Upd_Observacao_Insert_SQL[], Upd_Observacao_Modify_SQL[], Upd_Observacao_Delete_SQL[];
// The title's slips, newest first (:SEQUENCIAL_TITULO_RECEBER).
extern const char qryTituloReceberBoleto_SQL[];
// The title's follow-up comments, newest first, each cut to 200 characters (:SEQUENCIAL_TITULO_RECEBER).
extern const char Q_Comentario_SQL[];
extern const char Upd_Comentario_Insert_SQL[], Upd_Comentario_Modify_SQL[], Upd_Comentario_Delete_SQL[];
extern const char QParametroVenda_SQL[];
extern const char Q_Conversao_SQL[], Q_Origem_SQL[], Q_Destino_SQL[];
extern const char GeraBoletoPefin_SQL[], ExcluiTituloPefin_SQL[], DesfazTituloPefin_SQL[];
extern const char Q_OrigemSerasa_SQL[], Q_BoletoSerasa_SQL[], Upd_BoletoSerasa_Modify_SQL[];

// ---- the header's lookups, searches and account checks ----
// The company's financial parameters, whole (:codigo_empresa).
extern const char Q_Parametro_SQL[];
// The ledger account of a title account in the company or its parent, with its cost objects
// (:codigo_empenho, :codigo_empresa).
// The searches of the header's code edits; the typed word is :wordsearch.
extern const char PesquisaCliente_SQL[];
extern const char PesquisaEmitente_SQL[];
// With :filtra 1 only the agents of the title's customer (:codigo_cliente).
extern const char PesquisaRepresentante_SQL[];
// With :unificado 1 only last-level ledger accounts of the company or its parent (:codigo_empresa).
extern const char PesquisaEmpenho_SQL[];
// With :restrito 1 only the cost objects linked to the ledger account (:codigo_conta_contabil).
extern const char PesquisaObjetoCusto_SQL[];
extern const char PesquisaEspecieTitulo_SQL[];
extern const char PesquisaEspecieCobranca_SQL[];
extern const char PesquisaBanco_SQL[];
extern const char PesquisaIndice_SQL[];
extern const char PesquisaEmpresa_SQL[];
// The accounts of the bank (:codigo_banco), of the local company or its parent when :empresa_local is 1 (:codigo_empresa).
extern const char PesquisaContaCorrente_SQL[];
// A client's name, CNPJ and entity (:codigo_cliente); an agent's (:codigo_representante).
extern const char Q_ClienteCabecalho_SQL[];
extern const char Q_RepresentanteCabecalho_SQL[];
// A cost object's description and state (:codigo_objeto_custo).
extern const char Q_ObjetoCustoCabecalho_SQL[];
// The account's children, state and finance flag in the company or its parent (:codigo_empenho, :codigo_empresa).
extern const char Q_EmpenhoUnificado_SQL[];
// The account's own state and finance flag (:codigo_empenho).
extern const char Q_EmpenhoProprio_SQL[];
// The collection species' kind, bank, interest and fine (:id_especie_cobranca).
extern const char Q_EspecieCobrancaCabecalho_SQL[];
// The bank's default account, of the company or its parent when :empresa_local is 1 (:codigo_banco, :codigo_empresa).
extern const char Q_ContaPadraoBanco_SQL[];
// How many accounts of the bank have the number (:codigo_banco, :conta, :empresa_local, :codigo_empresa).
extern const char Q_ContaNumeroQuantas_SQL[];
// The account of the bank with the number, under the same restriction as the count.
extern const char Q_ContaNumero_SQL[];
// An account's number and name by key (:sequencial_conta_corrente).
extern const char Q_ContaPorChave_SQL[];
// The account by key of the title's bank, with its correspondent (:sequencial_conta_corrente, :codigo_banco).
extern const char Q_ValidaContaCorrente_SQL[];
// The name of the first account with a number (:numero_conta).
extern const char Q_NomeContaPorNumero_SQL[];
// Whether an account is active ("S") (:sequencial_conta_corrente).
extern const char Q_ContaAtiva_SQL[];
// The rate text of an index today (:codigo_indice).
extern const char Q_CotacaoDia_SQL[];
// An index's value on the server's date, 1 without one (:indice).
extern const char Q_ValorIndiceHoje_SQL[];
// The stored title's open value times the index on the due date (:sequencial, :indice, :data).
extern const char Q_ValorLucroPerda_SQL[];

}  // namespace receivables
