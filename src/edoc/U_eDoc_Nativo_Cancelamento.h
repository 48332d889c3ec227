#pragma once
// Cancelling authorised NF-e, NFC-e, NFS-e and CT-e on the in-process panel. Each document is marked "P"
// (committed, so other stations see it in processing), its database cancellation runs in a
// transaction, the kit sends the authority's cancellation event, and only an event the authority
// confirms commits the transaction and marks the document "C"; a refused or failed event rolls
// the database cancellation back and leaves the document "P" for a resolve. A service note is
// cancelled at the document server instead of the kit, by the rule both panels share (TNFSe).
//
// The panel's cancel button reaches cancelarFacade through the panel's hook (RegistraCancelamentoNativo
// at start-up). What other modules own runs through GanchosCancelamento() and is skipped while
// empty: the insurance endorsement after a CT-e cancellation (whose place, when empty, is the
// re-marking of the CT-e) and the trip-monitoring cancellation.
#include <QDateTime>
#include <QVariant>
#include <QSet>
#include <QString>

#include <functional>

#include "frame/U_RetornoSefaz.h"

class QObject;

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db
namespace platform::ui {
class Form;
}

namespace edoc {

class TF_eDoc_Nativo;

// The checks and database steps of a cancellation that both panels run alike.
namespace cancelamento {
// What the database step of a note's cancellation takes from the dialog; the note's own
// reception and destination order (its row of the selection) count when the dialog spoke of
// several documents.
struct DadosBanco {
    QString justificativa, motivo;
    int reimprime = 0, recepcaoFisica = 0, pedidoDestino = 0;
    bool variosDocumentosComLeitor = false;
    QVariant recepcaoNota, pedidoNota;
};
// The database step in the caller's transaction (the session user set first); an empty
// justification becomes the note's stored one, else "Erro na Digitação da Nota Fiscal". The
// package's refusal is raised worded by the message package.
void cancelarNotaFiscalBanco(long long idNota, const QDateTime& dataCancelamento, const DadosBanco& d);
// A cancellation that failed before its event was asked for leaves the note as it was: the
// processing mark goes back to "A"; commits.
void voltaNFeAutorizada(long long idNota);
// State "C" with the protocol, date ("dd/mm/yyyy hh:mm:ss") and XML, in replication mode; commits.
void gravarNFeCancelada(const QString& protocolo, const QString& data, const QString& xml, long long idNota);
// The CT-e's database step in the caller's transaction; an empty justification is replaced as for notes.
void cancelarCTeBanco(long long idCte, const QString& dataCancelamento, QString& justificativa);
// "P" by the session's user; commits.
void setarCTeProcessamento(long long idCte);
// Kind "N": state, XML (the old one kept when empty) and date, committed; kind "R" then also
// runs the database step at the server's date, committed.
void gravarCTeCancelado(const QString& tipo, const QString& data, const QString& xml, long long idCte);
bool VerificaBO(long long idNota);
// The selection checks, walked from the selection's current row; a refusal is a warning and a
// silent abort. Notes: one under a return occurrence is told of and put in `ignoradas`, left out
// of the run; the answer is "1" when an outgoing note is among them, else "0". `formaEmissao` is
// asked only when a SCAN document is selected.
QString verificaSelecaoNFe(platform::db::Query& selecao, const std::function<short()>& formaEmissao, bool sigsifFechada,
                           bool guiaRecolhimento, QSet<long long>& ignoradas);
void verificaSelecaoCTe(platform::db::Query& selecao, const std::function<short()>& formaEmissao);
bool existeMDFeAtivo(long long idNota, long long idCte, QString& descricao);
bool existeTituloRecebido(long long idCte);
bool documentoEmitidoForaSistema(long long idCte);
// The category's flag as a number: 1 issued outside, 0 otherwise (also when not set).
inline int retornaDocumentoEmitidoForaSistema(long long idCte) { return documentoEmitidoForaSistema(idCte) ? 1 : 0; }
}  // namespace cancelamento

struct GanchosCancelamentoEDoc {
    using AcaoSelecao = std::function<void(TF_eDoc_Nativo&, platform::db::Query& selecao)>;
    // After the CT-e cancellation dialog is released: the endorsement and the re-marking.
    AcaoSelecao AposCancelamentoCTe;
    // After the notes' cancellation, for a company that uses trip monitoring.
    AcaoSelecao CancelarIntegracaoMonitoramento;
};
GanchosCancelamentoEDoc& GanchosCancelamento();

class CancelamentoEDoc {
public:
    explicit CancelamentoEDoc(TF_eDoc_Nativo& painel);

    // The unit variables the dialog's callback fills.
    QString vJustificativaCancelamento, vMotivoCancelamento;
    int vReimprimeNota = 0, vRecepcaoFisica = 0, vPedidoDestino = 0;
    bool vCancelar = false, vVariosDocumentosComLeitor = false;
    QString vNotaSaidaCancelamento = QStringLiteral("0");

    // --- dispatch and dialog callback
    void cancelarFacade();
    // Copies the dialog's answers; any sender that is not the dialog is ignored.
    void InformacoesDoCancelamento(QObject* sender);

    // --- NF-e
    // Aborts after its warning when the selection may not be cancelled; notes under a return
    // occurrence are told of and left out of the loop.
    void verificaSelecaoCancelamento(platform::db::Query& selecao);
    void gerenciaCancelamento(platform::db::Query& selecao);
    void cancelarNFe(long long idNota);
    // State "C" with the protocol, date ("dd/mm/yyyy hh:mm:ss") and event XML; commits.
    void setarSituacaoNFeCancelada(const QString& protocolo, const QString& data, const QString& xml, long long idNota);
    // The database step in the caller's transaction; the package's refusal is raised worded by
    // the message package.
    void cancelarNFeBanco(long long idNota, const QDateTime& dataCancelamento);
    // A resolve that found the note cancelled at the authority: the database step first when it
    // never committed here, then the state "C".
    void gravarCancelamentoResolvido(const TRetornoManager& retorno);
    // The same for a CT-e: its state, XML and date, and its database step when that was lost.
    void gravarCancelamentoCTeResolvido(const TRetornoManager& retorno);

    // --- CT-e
    void verificaSelecaoCancelamentoCTe(platform::db::Query& selecao);
    void cancelarCTesSelecionados(platform::db::Query& selecao);
    void cancelarCTe(long long idCte);
    void setarCTeProcessamento(long long idCte);
    // Raises the answer's message for a code other than 101 and 135; otherwise writes the
    // cancellation on the CT-e in the open transaction and a green line.
    void validaRetornoCancelamentoCTe(const QString& protocolo, const QString& codigoRetorno, QString& codigoSaida, const QString& data,
                                      long long idCte, const QString& justificativa, const QString& mensagem);
    // Kind "N": state, XML (the old one kept when empty) and date, committed; kind "R" then also
    // runs the database step at the server's date, committed.
    void setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, const QString& data, const QStringList& xml, long long idCte);
    void cancelarCTeBanco(long long idCte, const QString& dataCancelamento);

    // --- the checks and database steps the panel offers around a cancellation
    // Whether the note (or CT-e) is in a manifest neither in typing nor cancelled; its state's
    // text in `descricao`.
    bool existeMDFeAtivo(long long idNota, long long idCte, QString& descricao);
    bool existeTituloRecebido(long long idCte);
    bool documentoEmitidoForaSistema(long long idCte);
    bool VerificaBO(long long idNota);
    void cancelarCupomBanco(long long idCupom);
    void cancelarNotaSemNFe(long long idNota);

    // Notes left out of the loop by the selection check.
    QSet<long long> notasIgnoradas;
    // The print mode the dialog starts with (1: only the forms of printed notes are cancelled).
    int imprime = 0;
    // The dialog made for the panel's selection, handed to `rotina` (which shows it) and freed after.
    void mostraDialogo(const std::function<void()>& rotina);

private:
    TF_eDoc_Nativo& p_;
    platform::db::Query* selecao_ = nullptr;
    platform::ui::Form* dialogo_ = nullptr;
    QString descricaoMDFe_;
    // What the database step takes from the dialog for one note.
    cancelamento::DadosBanco dadosBanco(long long idNota) const;
};

// Fills the panel's cancel hook and the send module's hook for a "C" answer; called at the
// library's start-up.
void RegistraCancelamentoNativo();

}  // namespace edoc
