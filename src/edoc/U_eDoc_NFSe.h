#pragma once
// Service notes (NFS-e) through the document server: the answer of an NFS-e query, its storing
// on the note, the resolve of notes in processing and the discard of an RPS at the server.
#include <QString>

#include "edoc/U_eDocTipos.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"

namespace platform::db {
class Query;
}
namespace platform::ui {
class Grid;
}

namespace edoc {

class TF_eDoc;

// The tab's list (Q_NFSe) and its grid (cxGridNFSeDBTb), made once per panel.
platform::db::Query& listaNFSe(TF_eDoc& p);
platform::ui::Grid& gradeNFSe(TF_eDoc& p);
// The NFS-e tab of the panel that serves the first note's company, opened on the notes (selection
// key 21, emptied again); false, after a warning, for an unknown note.
bool GerenciarNFSeNotas(const QList<long long>& ids);
// The panel's send and resolve hooks and the tab's opening, at the library's start-up.
void RegistraNFSe();

// The fields every NFS-e query asks for, in this order.
inline constexpr char CamposNFSe[] = "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

// One answer line read by the names of CamposNFSe: the situation from "situacao", the motive
// from "motivo", the note's id from "idintegracao"; "REGISTRADA" and "PENDENTE" become "D".
TRetornoManager lerRetornoNFSe(const QString& linha, const QString& delimitador);
// False when the answer reports no NFS-e ("NENHUM" in any case).
bool nfseLocalizada(const QString& resposta);

class TNFSeServidor {
public:
    explicit TNFSeServidor(TF_eDoc& painel) : p_(painel) {}

    // The tab opened on the notes under selection key `chave`, then shown modally; an empty list
    // only warns.
    void gerenciarNFSe(long long chave);
    // The ticked notes of the grid under key 1, as the selected-notes query.
    platform::db::Query& selecionarNFSe();
    // The tab's send action: the check, the status display, the batch, the slips, the ticks again;
    // an error is a red line and ends it.
    void enviarNFSeFacade(platform::db::Query& notas);
    // Each note put in processing (committed) and its RPS appended; one POST of the batch; then
    // its answer line by line. An error before the POST ends the send, the notes marked stay "P".
    void enviarLoteNFSe(platform::db::Query& notas);
    // The RPS of the record's note (general layout or the own layout of "TOLVERA") into its NFe,
    // stored on the note.
    void gerarNFSe(TNFe& nota);
    void incluirImpressoraNFSe(TNFe& nota);
    void incluirEmailsNFSe(TNFe& nota);

    // True while the NFS-e tab is visible and showing.
    bool abaNFSeVisivel() const;
    // The tab's resolve action: the selection check, the status display, the resolve, the ticks again.
    void resolverNFSeFacade(platform::db::Query& notas);
    // The tab's single mode, "Normal".
    void carregarModosNFSe();
    // The tab's status without a request: production, normal mode; only while its button is on.
    void atualizarStatusNFSe();

    QString consultarNFSePorHandle(const QString& handle);
    QString consultarNFSePorIntegracao(long long id);
    QString consultarNFSePorRps(const QString& cnpj, const QString& nrps, const QString& serie);
    // The query of an answer line that reports an RPS already at the server ("rps(N)", "série(S)").
    QString consultarNFSeExistente(const QString& linha);
    QString consultarHandleNFSe(long long id);
    void descartarNFSe(long long id);
    void gravarRetornoNFSe(const TRetornoManager& retorno);
    // The batch send's answer, each line in its own error scope: a line without handle ends it;
    // each handled line opens the key dialog with the RPS of its own note, then resolves it.
    void lerRespostaLoteNFSe(const QString& resposta, platform::db::DataSet& notas);
    // Each note of `notas` in its own error scope: by integration id, then by RPS; not found
    // puts the note back in typing.
    void resolverNFSe(platform::db::DataSet& notas);

    // Warns and answers false for no row or a note not authorised or cancelled.
    bool verificaSelecaoReenviarEmailNFSe(platform::db::DataSet& notas);
    // The check, a confirmation, then each note's e-mail; the buttons always back on.
    void gerenciaReenvioemailsNFSe(platform::db::DataSet& notas);
    // Each note's e-mail without check or confirmation.
    void gerenciaEnvioemailsNFSe(platform::db::DataSet& notas);
    // One request per invoicing address of the recipient; a failure leaves the rest unsent.
    void enviarEmailNFSe(long long id_nota_fiscal, const QString& chave_acesso, const QString& nome_dest,
                         const QString& numero_documento, long long id_entidade_dest);

private:
    QString cnpj() const;
    QString cidade() const;
    QString cidadeDescarte() const;
    QString cidadeResolve() const;
    TF_eDoc& p_;
};

}  // namespace edoc
