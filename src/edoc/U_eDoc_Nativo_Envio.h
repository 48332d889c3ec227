#pragma once
// The NF-e send and resolve of the in-process panel: the ticked notes in typing are marked in
// processing (committed before anything is sent), written as TX2, converted, signed and sent to the
// authority as one batch; the batch's receipt is queried until it is processed, and receipt,
// XML, protocol and state are stored on every note. Notes left in processing are resolved later,
// from their shared receipt or one by one.
//
// The panel's send and resolve buttons reach these through the panel's hooks (filled by
// RegistraEnvioNFeNativo at start-up). The steps that other modules own (card payments, slips,
// pallet voucher, trip exports, the payment supplier, the e-mail after authorisation, the storing
// of a cancellation) are hooks of GanchosEnvio() and do nothing while empty.
#include <QString>

#include <functional>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "frame/U_RetornoSefaz.h"

namespace platform::db {
class Query;
}

namespace edoc {

class TF_eDoc_Nativo;

struct GanchosEnvioNFe {
    using Acao = std::function<void(TF_eDoc_Nativo&, platform::db::Query& selecao)>;
    using AcaoNota = std::function<void(TF_eDoc_Nativo&, long long idNota)>;
    // Load tab, before the batch: the payment supplier's pre-authorisation of the load's notes and
    // the card pre-authorisation of the orders; after it: the billing sent to the supplier, its
    // slips asked for and the card transactions captured.
    Acao ValidarPreAutorizacaoSupplierPay, ValidarPreAutorizacaoCartao, EnviarFaturamentoSupplierPay, SolicitarBoletosSupplierPay,
        CapturarCartao;
    // The slips of the sent notes, generated or registered.
    Acao GerarBoletos;
    // The pallet voucher of the selection's current note.
    Acao ValePallet;
    // After the batch: the SOAP trip export, the traceability export, the REST trip monitoring.
    Acao EnviarIntegracaoMonitoramento, EnviarSafeTrace, EnviarMonitoramentoTrafegus;
    // The notes of the selection in "A" mailed without progress lines.
    Acao EmailAposAutorizacao;
    // The expedition-file e-mails of the selected notes (load tab, after the send button).
    Acao EmailExpedicao;
    // Number, series and access key of a marked note refreshed in the panel's lists.
    AcaoNota AtualizaNotaListas;
    // The payment supplier's cancellation of one resolved note.
    AcaoNota CancelarSupplierPay;
    // A "C" answer stored on its note (protocol, date and XML of the cancellation).
    std::function<void(TF_eDoc_Nativo&, const TRetornoManager&)> SetarNFeCancelada;
};
GanchosEnvioNFe& GanchosEnvio();

// The state writers, each one statement (or routine) on "Data_Base". Each failure raises its
// message, a carriage return and the database's message. Those marked "commits" commit the
// work with the caller's open transaction.
// State "P" and the transmitting user; commits.
void setarNFeProcessamento(long long idNota);
// The send's marking: "P" only for a note still in "D"; commits. A note that another station
// marked meanwhile is refused with the send's state message, nothing written.
void marcarNFeEnvio(long long idNota);
// "A" with protocol and authorisation date, only for a record in "A"; commits.
void setarNFeAutorizada(const TRetornoManager& retorno);
// The same, only for a note that holds its authorised XML (nfeProc); false, nothing written, for
// one without it; commits.
bool setarNFeAutorizadaComXml(const TRetornoManager& retorno);
// What the clerk reads of a document the authority authorised whose authorised XML could not be
// built: it stays in processing for a resolve.
QString SemXmlAutorizado(const QString& documento, const TRetornoManager& r);
// The XML on the note; nothing for an empty text; no commit of its own.
void gravarXmlNFe(long long idNota, const QString& xml);
// The receipt number, written in replication mode (switched off again also on error); commits.
void gravarReciboNFe(long long idNota, const QString& recibo);
// State "D"; commits.
void setarNFeDigitacao(long long idNota);
// The denial routine; commits.
void setarNFeDenegada(long long idNota);
// The carrier check routine; no commit of its own.
void validarRegraTransportadora(long long idNota);

// A query answer that does not read as XML but carries its tags: cStat (as the readers leave it,
// in `situacao`, and in `codigoRetorno`), nProt, chNFe and xMotivo taken from the raw text.
TRetornoManager retornoPorTags(const QString& resposta);

class EnvioNFe {
public:
    explicit EnvioNFe(TF_eDoc_Nativo& painel);

    // --- send
    void enviarNFeFacade(platform::db::Query& selecao);
    // "E" send or "R" resolve: warns and answers false when the selection may not go on.
    bool validarSelecaoOperacao(platform::db::Query& selecao, QChar operacao);
    void enviarLoteNFe(platform::db::Query& selecao, TRetornoManager& retorno);
    // One note sent on its own after its EPEC registration.
    void enviarNFe(const QString& idNota, TRetornoManager& retorno);
    void completarRetornoNFe(const TRetornoManager& entrada, TRetornoManager& retorno, long long idNota);
    void tratarRetornoNFe(long long idNota, const TRetornoManager& entrada, TRetornoManager& retorno, const QString& formaEmissao);
    void gravarSituacaoNFe(TRetornoManager& retorno, bool enviaEPEC);
    // Ticks the notes of the selection again in the visible list.
    void remarcarNotas(platform::db::Query& selecao);
    // Whether the forwarding-order load lacks the buyer's note key or its closed remittance.
    bool verificarChaveAdquirente(long long sequencialRomaneio);

    // --- resolve
    void resolverNFeFacade(platform::db::Query& selecao);
    void consultarNFe(const QString& chave, TRetornoManager& retorno, long long idNota);
    void resolverNFe(long long idNota, const QString& chave, TRetornoManager& saida, const TRetornoManager& entrada);
    // The kit's authorised XML of the key (its "-nfe.xml"), when there is one, on the note.
    void gravarArquivoDestinatario(long long idNota, const QString& chave);

private:
    TF_eDoc_Nativo& p_;
    bool abaRomaneio() const;
    void gancho(const GanchosEnvioNFe::Acao& g, platform::db::Query& selecao);
};

// The carrier e-mail of the notes of `notas` in "A": per load and carrier that takes it, one
// notification per address of the carrier (ten notes at most each, the rest in the next), each
// with its files when `anexar` is given (called per note with the notification, the key and the
// note's XML, in the notification's transaction). Failures of one address are written and the
// next is tried.
using AnexosNotificacao = std::function<void(long long idNotificacao, const QString& chave, const QString& xml)>;
void EnviarEmailTransportadora(TPainelEDoc& painel, platform::db::Query& notas, const AnexosNotificacao& anexar);
// The in-process panel's: the notes' XML and DANFE attached.
void EnviarEmailTransportadora(TF_eDoc_Nativo& painel, platform::db::Query& notas);

// The in-process panel's monitoring and load-export buttons; called at the library's start-up.
void RegistraIntegracoesPainelNativo();

// What the send button does after the send on the load tab: the carrier e-mail and the
// expedition-file e-mails of the selected notes.
void enviarEmailsRomaneio(TF_eDoc_Nativo& painel);

// Fills the panel's send and resolve hooks; called at the library's start-up.
void RegistraEnvioNFeNativo();

}  // namespace edoc
