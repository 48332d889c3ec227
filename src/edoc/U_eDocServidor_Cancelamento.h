#pragma once
// Cancelling authorised NF-e, NFS-e and CT-e on the document-server panel. Each document is
// marked "P" (committed, so other stations see it in processing), its database cancellation runs
// in a transaction, the server is asked to cancel it, and only a document the server then reports
// cancelled commits the transaction and gets its protocol, date and cancellation XML; a refused
// or failed request rolls the database cancellation back and leaves the document "P" for a
// resolve. A failure ends the run: the documents after it are not processed.
#include <QDateTime>
#include <QVariant>
#include <QSet>
#include <QString>

#include "frame/U_RetornoSefaz.h"

namespace platform::db {
class Query;
}

namespace edoc {

class TF_eDoc;

class CancelamentoServidor {
public:
    explicit CancelamentoServidor(TF_eDoc& painel);

    // --- NF-e and NFS-e
    // Aborts after its warning when the selection may not be cancelled; notes under a return
    // occurrence are told of and left out of the run.
    void verificaSelecaoCancelamento(platform::db::Query& selecao);
    void gerenciaCancelamento(platform::db::Query& selecao);
    void cancelarNFe(const QString& chave, long long id_nota);
    // The server's current state of the note after its answer (the situation "C" exactly when
    // the server reports it cancelled); the answer's message into the result message.
    TRetornoManager validaRetornoCancelamento(const QString& retorno, long long id_nota, const QString& chave);
    // Protocol, date ("dd/mm/yyyy hh:mm:ss") and XML on the note, "C"; commits. The database
    // cancellation runs first only when it was never committed (a resolve after a lost run).
    void setarSituacaoNFeCancelada(long long id_nota_fiscal, const QString& chave_acesso, const QString& numero_protocolo_cancelamento,
                                   const QString& data_cancelamento);
    // The note's cancellation XML from the server; empty on any failure.
    QString retornarXMLCancelamentoNFe(const QString& chave);
    // A note of a company that issues no NF-e: its database cancellation, committed.
    void cancelarNotaSemNFe(long long id_nota);

    // --- CT-e
    void verificaSelecaoCancelamentoCTe(platform::db::Query& selecao);
    void gerenciaCancelamentoCTe(platform::db::Query& selecao);
    void cancelarCTe(long long id_cte);
    void setarCTeProcessamento(long long id_cte);
    // Raises the answer's message for a code other than 101 and 135; otherwise writes the
    // cancellation on the CT-e in the open transaction and answers the code.
    QString validaRetornoCancelamentoCTe(const QString& retorno, long long id_cte);
    // Kind "N": state, XML and date of the server's record, committed; kind "R" also the
    // database cancellation at the server's date.
    void setarSituacaoCTeCancelado(long long id_cte, const QString& chave_acesso, const QString& tipo);
    // After the CT-e cancel run, however it ended: the cargo-insurance endorsement of the selected
    // CT-e (a cancelled one has its endorsement cancelled) and the pending ones, then the selection
    // ticked again.
    void finalizarCancelamentoCTe();

    // The dialog's reprint choice preset: 0 whole cancellation, 1 the printed form only.
    int imprime = 0;
    // "1" when an outgoing note is among the notes (the dialog's reprint check).
    QString vNotaSaidaCancelamento = QStringLiteral("0");
    // The message of the last server answer.
    QString vMensagemRetorno;
    // Notes left out of the run by the selection check.
    QSet<long long> notasIgnoradas;

private:
    TF_eDoc& p_;
    platform::db::Query* selecao_ = nullptr;
    QString justificativaCTe_;
    void mostraDialogo();
    bool usaNFe();
    void reabreParametrosVendas(const QVariant& empresa);
};

// Fills the server panel's hook that stores a "C" answer of a resolve.
void RegistraCancelamentoServidor();

}  // namespace edoc
