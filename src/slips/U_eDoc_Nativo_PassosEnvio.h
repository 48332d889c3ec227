#pragma once
// The steps around an NF-e send and resolve of the in-process panel: the card payments of the
// orders paid by payment link checked before the batch and captured after it, the slips of the
// sent notes generated here or registered at the slip service, the expedition files mailed to
// the customers that ask for them, and a marked note's number, series and key refreshed in the
// lists. Card and slip failures never stop the send: each is written in red and the next note
// goes on. RegistraPassosEnvioNFe fills the send's hooks at start-up.
#include <QString>

namespace platform::db {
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
// The slips of the sent notes by the remittance type of their account: registered at the slip
// service ("PM", "PA", "PG") or generated here ("SM", none).
void gerarBoletosNotas(TPainelEDoc& painel, platform::db::Query& notas);
// Generation and mailing of the slips of the authorised notes of `notas` that are no duplicates
// (operation 0 send, 1 re-send).
void gerarEnviarBoletos(TPainelEDoc& painel, platform::db::Query& notas, int operacao);
// The slip approval of the accounts of the notes under key 7.
bool verificarContasBoleto();
// The remittance type of the default account of the slips of the notes under key 1.
QString retornarTipoRemessaBoleto();
// Registers the slips of the notes under key 1 at the slip service and fetches their PDFs;
// empties keys 9, 10, 12 and 13.
void incluirBoletosPlugBoleto(TPainelEDoc& painel);
// The expedition file of every sent note of the selection (key 1) whose customer asks for it,
// written in `pastaTemp`.
void enviarArquivoExpedicaoEmail(TPainelEDoc& painel, const QString& pastaTemp);
// Number, series and key of the note in the current document list (and in `notas` when given).
void atualizarDadosNota(TF_eDoc_Nativo& painel, long long idNota, platform::db::Query* notas = nullptr);

void RegistraPassosEnvioNFe();

}  // namespace edoc
