#pragma once
// The payable-title list and its detail.
namespace payables {

// The titles the user may see, with their joined and computed values; the criteria blocks
// A, B, C, D, E, F, U, U2 and 01 are switched by the list's opening.
extern const char Q_TituloPagar_SQL[];
extern const char Q_Empresa_SQL[];
extern const char Upd_TituloPagar_Insert_SQL[];
extern const char Upd_TituloPagar_Modify_SQL[];
extern const char Upd_TituloPagar_Delete_SQL[];
extern const char Q_BloqueiaAlteracaoTitulo_SQL[];
extern const char Q_Ocorrencias_SQL[];
extern const char Q_ValidaEmpresa_SQL[];
extern const char Q_FuncionarioTituloPagar_SQL[];
extern const char Q_DiasEmissaoTituloAvulso_SQL[];
extern const char Q_EmpresaLocalTitPagar_SQL[];
extern const char Q_EspecieUsuario_SQL[];
extern const char Q_EspeciePorCodigo_SQL[];
extern const char Q_EspeciePorChave_SQL[];
extern const char Q_EspeciePermitida_SQL[];
extern const char Q_EspecieNota_SQL[];
extern const char Q_IndiceEmpresa_SQL[];
extern const char Q_FornecedorSituacao_SQL[];
extern const char Q_MatriculaEmpresa_SQL[];
extern const char Q_ParametroVencimentoFuturo_SQL[];
extern const char Q_ContratoFornecedor_SQL[];
extern const char Q_DescricaoTitulo_SQL[];
extern const char Q_ContaFavorecido_SQL[];
extern const char Q_TituloGravado_SQL[];
extern const char Q_OrdemVendaTitulo_SQL[];
extern const char Q_EspecieNecessitaAprovacao_SQL[];
// The supplier's legal name; no row for an unknown supplier.
extern const char Q_Fornecedor_SQL[];
// The payment lines of a title (:sequencial_titulo_pagar), the supplier's account shown where a
// line leaves it empty (not on a PIX transfer, which pays a key: it shows the account it stores),
// with the bank names, the paying bank's layout and the title's totals.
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
extern const char Q_ConfigBoleto_SQL[];
extern const char Q_CamposBoleto_SQL[];
extern const char Q_PesquisaTipoCodBar_SQL[];
extern const char Q_PesquisaInss_SQL[];
extern const char Q_PesquisaInssHsbc_SQL[];
extern const char Q_ParametroInss_SQL[];

// The payment-modality screen's bank fields and layout.
// The supplier's account bank of a line (:titulo, :titulo_modalidade, as text): the stored
// line's, else the supplier's, else its entity's first active account's.
extern const char Q_BancoFornecedorModalidade_SQL[];
extern const char Q_BancoFornecedorSantander_SQL[];
// Banks by name (:WordSearch); the paying bank only among banks with electronic payment files.
extern const char Q_PesquisaBanco_SQL[];
extern const char Q_PesquisaBancoRemessa_SQL[];
// A bank's default bar-code type (:codigo_banco).
extern const char Q_TipoCodBarPadrao_SQL[];
// The Citibank branches ("Código", "Filial"), and the wrapper that reads one (:codigo_filial).
extern const char Q_FilialCitiBank_SQL[];
extern const char Q_FilialCitiBank_Inicio_SQL[];
extern const char Q_FilialCitiBank_Fim_SQL[];
// The slip-field grid's one row (:descricao_campo, :nome_campo, :valor_campo).
extern const char Q_Boleto_SQL[];
// The GPS payment codes ("Código", "Descrição", "Tipo documento"); their rows come with the
// Unibanco searches.
extern const char Q_TipoDocUnb_SQL[];
// The paying company (:codigo_empresa).
extern const char Q_EmpresaLocal_SQL[];

// The serial bar-code reader's parameters of a station (:codigo_empresa, :estacao upper case).
extern const char Q_ParametroPerifericos_SQL[];
// The supplier's bank account (:banco, :agencia, :digito_agencia, :conta, :digito_conta) or PIX
// key (:tipo_chave, :chave_pix) of supplier :fornecedor, with one log row (:form, :action) per
// column changed; one row: ALTERADOS and REGISTRADOS.
extern const char Upd_FornecedorConta_SQL[];
extern const char Upd_FornecedorPix_SQL[];
// 1 when the session's user may change suppliers.
extern const char Q_PermiteAlterarFornecedor_SQL[];

// The title's settlements (:sequencial, :HOJE): direct payments, their reversals (ESTORNO 1) and
// invoice payments, in date order; "/*FILTRO*/" stands after the direct payments' key condition.
extern const char Q_Baixa_SQL[];
// What the marker above becomes for the settlements without a payment modality.
extern const char Q_Baixa_SemModalidade_Filtro[];
// The title's updated value today on the server (:sequencial_titulo_pagar).
extern const char Q_ValorAtualizado_SQL[];
// Conversion items whose destination is the title (:sequencial_titulo_pagar).
extern const char Q_Conversao_SQL[];
// The collecting company's minimum due term and the days from issue to due date
// (:codigo_empresa_local, :data_emissao, :data_vencimento); 0 and 0 without a row.
// The configuration's display mask of a CNPJ ("J") or a CPF (any other person type).
extern const char Q_Aux_SQL[];
extern const char Q_PrazoMinimo_SQL[];
// The smallest minimum due term of the commitments the title is charged to, under the title's
// company (:codigo_empresa, :sequencial_titulo_pagar); null without a commitment rule.
extern const char Q_PrazoMinimoEmpenho_SQL[];

// The purchase notes the title pays (:SEQUENCIAL_TITULO_PAGAR): its own note, the notes whose
// due-date rows name it, the notes of the cattle settlements it pays.
extern const char Q_NotaEntrada_SQL[];
// Cancelled electronic payments of the title, newest first (:sequencial_titulo_pagar).
extern const char Q_HistoricoCancelamentoPagFor_SQL[];
// Cancelled settlements of the title, newest first (:sequencial_titulo).
extern const char Q_HistoricoCancelamento_SQL[];
// Creation and approval rows of the title (:sequencial_titulo_pagar).
extern const char Q_HistoricoAprovacao_SQL[];
// The most approvals a title of the company needs (:codigo_empresa; 0 or none: all companies).
extern const char Q_Parametros_SQL[];
// The title's occurrences (:sequencial_titulo_pagar).
extern const char Q_HistoricoOcorrencia_SQL[];
// The stored title's cheque request flag (:sequencial_titulo_pagar).
extern const char Q_PedidoCheque_SQL[];
// The employee's right to change an approved title's distribution (:usuario).
extern const char Q_AlteraDistribuicao_SQL[];
// The configuration's international-currency switch and the title's first two non-national
// payment currencies (:sequencial_titulo_pagar).
extern const char Q_ConfigVelmo_SQL[];
// The title's liquidated totals by currency (:sequencial, :moeda_internacional1, :moeda_internacional2).
extern const char Q_Resumo_SQL[];
// The destination titles of the conversion the title took part in (:sequencial_titulo_pagar).
extern const char Q_ConversaoDestino_SQL[];
extern const char Q_ConversaoOrigem_SQL[];
// The stored integration number and approval, and the days from today to a due date
// (:sequencial_titulo_pagar, :data_vencimento_original).
extern const char Q_RecnoPrazo_SQL[];

// The symbol of a currency (:codigo_indice).
extern const char Q_CifraIndice_SQL[];

// The balance of an advance title (:Chave): its value, what offset it, what receivables paid back
// of it, and what is left; no row for another title.
extern const char Q_Total_SQL[];
// The title's rate (:origem, :valor_cambio, :codigo_indice, :data_emissao): a contract's own,
// else its currency's on the issue day; null for a currency without a rate by then.
extern const char Q_Cotacao_SQL[];
// The advance titles that paid the title (:sequencial_titulo_pagar), with the total.
extern const char Q_TitulosAdiantamento_SQL[];
// The titles an advance paid (:CHAVE).
extern const char Q_TipoBaixa_SQL[];

// The header's searches and lookups: permitted companies, the user's collecting company of a
// company (:codigo_empresa), the user's species, active suppliers and one of them with its
// standing (:codigo_fornecedor), contracts of the supplier, enrolments of the company, sales
// orders, the supplier's favoured parties, currencies, banks (:wordsearch).
extern const char Q_PesquisaEmpresaPagar_SQL[];
extern const char Q_EmpresaPermitida_SQL[];
extern const char Q_LocalCobrancaUsuario_SQL[];
extern const char Q_PesquisaEspeciePagar_SQL[];
extern const char Q_EspecieDoUsuario_SQL[];
extern const char Q_PesquisaFornecedorPagar_SQL[];
extern const char Q_FornecedorTitulo_SQL[];
extern const char Q_PesquisaContratoPagar_SQL[];
extern const char Q_PesquisaMatricula_SQL[];
extern const char Q_PesquisaOrdemVenda_SQL[];
extern const char Q_PesquisaFavorecido_SQL[];
extern const char Q_FavorecidoConta_SQL[];
extern const char Q_PesquisaIndicePagar_SQL[];
extern const char Q_PesquisaBancoPagar_SQL[];
extern const char Q_MoedaNacional_SQL[];
// A currency's rate on a day (:INDICE, :DATA); null for a currency without a rate by then.
extern const char Q_CotacaoDoDia_SQL[];

// The title's links to its purchase notes, undone (:SEQUENCIAL_TITULO_PAGAR).
extern const char Upd_DesvinculaNotaTitulo_SQL[];
extern const char Del_VencimentosNotaTitulo_SQL[];

}  // namespace payables
