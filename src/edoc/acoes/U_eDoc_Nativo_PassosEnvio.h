#pragma once
// The steps around an NF-e send and resolve of the in-process panel: the card payments of the
// orders paid by payment link checked before the batch and captured after it, the slips of the
// sent notes generated here or registered at the slip service, the expedition files mailed to
// the customers that ask for them, and a marked note's number, series and key refreshed in the
// lists. Card and slip failures never stop the send: each is written in red and the next note
// goes on. RegistraPassosEnvioNFe fills the send's hooks at start-up.
#include <QString>

namespace platform::db {
class DataSet;
class Query;
}

namespace edoc {

class TF_eDoc_Nativo;
class TPainelEDoc;

// Before the batch: the card pre-authorisation of the selected notes about to be sent (in
// typing). A note whose check fails stays in typing, leaves the batch (the selection) and gets
// its red line; when no note is left, the send ends there.
void consultarPagamentoCartao(TPainelEDoc& painel, platform::db::Query& selecao);
// After the batch or the resolve: the card transactions of the authorised notes captured; a
// failure leaves its note in processing with a red line.
void capturarTransacaoCartao(TPainelEDoc& painel);
// The payment supplier's requests for the notes of key 1 whose customer it analyses, each one
// routine of the supplier's package. The pre-authorisations are re-validated before the batch
// (a refusal raises its translated text and stops the send); after it each note that may be
// billed has its billing sent (a refusal puts the note back in processing, so a later resolve
// sends it again) and its slips asked for; those refusals are red lines and the next note goes on.
void validarPreAutorizacaoSupplierPay(TPainelEDoc& painel);
void enviarFaturamentoSupplierPay(TPainelEDoc& painel);
void solicitarBoletosSupplierPay(TPainelEDoc& painel);
// The supplier's cancellation of a cancelled note it billed; commits with the caller's open
// transaction. A refusal puts the note in processing and raises its translated text.
void cancelarFaturamentoSupplierPay(TPainelEDoc& painel, long long idNota);
// The slips of the sent notes by the remittance type of their account: registered at the slip
// service ("PM", "PA", "PG", through the panel's BoletosPainel) or generated here ("SM", none).
void gerarBoletosNotas(TPainelEDoc& painel, platform::db::Query& notas, bool semTitulosFalha = false);
// Generation and mailing of the slips of the authorised notes of `notas` that are no duplicates
// (operation 0 send, 1 re-send). Return notes ("DE") take slips only when the company makes them,
// and then the run is the return notes' (operation 2).
void gerarEnviarBoletos(TPainelEDoc& painel, platform::db::Query& notas, int operacao, bool semTitulosFalha = false);
// The slip approval of the accounts of the notes under key 7. With semTitulosFalha (the
// document-server panel's rule) notes without titles fail it, so no slip screen is made.
bool verificarContasBoleto(bool semTitulosFalha = false);
// The remittance type of the slips of the tab the panel shows (its BoletosPainel); "SM" for a
// panel without slip lists.
QString tipoRemessaBoletos(TPainelEDoc& painel);
// The expedition file of every sent note of the selection (key 1) whose customer asks for it,
// written in `pastaTemp`.
void enviarArquivoExpedicaoEmail(TPainelEDoc& painel, const QString& pastaTemp);
// Number, series and key of the note in the current document list (and in `notas` when given).
void atualizarDadosNota(TF_eDoc_Nativo& painel, long long idNota, platform::db::Query* notas = nullptr);
void atualizarDadosNota(platform::db::DataSet* ativa, long long idNota, platform::db::Query* notas);

void RegistraPassosEnvioNFe();

}  // namespace edoc
