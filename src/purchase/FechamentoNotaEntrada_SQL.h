#pragma once
// The statements of closing and reopening a purchase note ("&Fechar Nota" / "&Reabrir Nota"):
// the settings it reads, the checks in their order, the writes that go with the note's save, and
// the tax authority's traces (the manifestation history and the distribution's situation row).
namespace purchase {

// VALIDA_SITUACAO_NE_FECHAMENTO and APROVACAO_PAGAMENTO of the configuration (0 without them).
extern const char ConfigFechamento_SQL[];
// The organ code of a state (:UF) at the national services.
extern const char RetornaCodigoOrgaoSefaz_SQL[];
// qryConsultaSituacaoChave: the distribution's row of the access key (:CHAVE).
extern const char qryConsultaSituacaoChave_SQL[];
extern const char MarcaCanceladaMde_SQL[];
// 1 when the key (:CHAVE) already has a confirmation of the operation.
extern const char ManifestoConfirmado_SQL[];
// The server's date and time as the event wants it ("yyyy-mm-ddThh:mi:ss").
extern const char DataHoraEvento_SQL[];
extern const char InsereHistoricoManifesto_SQL[];
// PENDENCIAS: the console's occurrences of the note (:Sequencial_Nota_Entrada) not finished.
extern const char OcorrenciaPendente_SQL[];
// The origin note of a complementary note (:NOTA) and its unapproved complement occurrences.
extern const char NotaOrigemComplemento_SQL[];
extern const char VincularOcorrencia_SQL[];
extern const char DesvincularOcorrencia_SQL[];
// 1 when the note's (:NOTA) first bulletin weighs its return and the reception differs beyond the limit.
extern const char DiferencaRecepcaoFisica_SQL[];
// The NF-e state of the return note tied to the entry note (:NOTA), first row.
extern const char SituacaoNotaDevolucao_SQL[];
// The return batches of the note's (:NOTA) bulletins ended now, or started again.
extern const char EncerraLotesDevolucao_SQL[];
extern const char ReabreLotesDevolucao_SQL[];
// The product reception of the note's number (:NOTA_ENTRADA) and series (:SERIE) open again.
extern const char ReabreRecepcaoProduto_SQL[];
extern const char ApagarItensObsTitulo_SQL[];
// The finished inventories that block the note (:NOTA) for :ACAO ("Fechar", "Reabrir").
extern const char InventarioFinalizado_SQL[];
// APURACAO_ICMS_IPI and APURACAO_PIS_COFINS: the note's (:NOTA) rows in closed apurations.
extern const char ApuracaoFechada_SQL[];
// Q_ParametrosFinanceiro: the company's (:CODIGO_EMPRESA) payables approval settings.
extern const char Q_ParametrosFinanceiroAprovacao_SQL[];
// TITULOS, NECESSITA (a title needs approval) and APROVADO (a title is approved) of the note (:NOTA).
extern const char TitulosAprovacaoNota_SQL[];
// 1 when the database user approves or endorses a species of the note's (:NOTA) titles.
extern const char AprovadorTitulosNota_SQL[];

}  // namespace purchase
