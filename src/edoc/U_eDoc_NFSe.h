#pragma once
// Service notes (NFS-e) through the document server, on the NFS-e tab of both e-document panels:
// the RPS, the batch send, the answer of an NFS-e query and its storing on the note, the resolve
// of notes in processing, the discard of an RPS at the server and the e-mail. TNFSeServidor is
// the document-server panel's side; the in-process panel's is TNFSeNativo (U_eDoc_Nativo_NFSe).
#include <QString>

#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDocServidor.h"
#include "edoc/U_eDocTipos.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"

namespace platform::db {
class Query;
}
namespace edoc::cancelamento {
struct DadosBanco;
}
namespace platform::ui {
class Grid;
}

namespace edoc {

class TF_eDoc;
class TF_eDoc_Nativo;
struct AbaMarcavel;

// The tab's list (Q_NFSe) and its grid (cxGridNFSeDBTb), made once per panel.
platform::db::Query& listaNFSe(TF_eDoc& p);
platform::ui::Grid& gradeNFSe(TF_eDoc& p);
platform::db::Query& listaNFSe(TF_eDoc_Nativo& p);
platform::ui::Grid& gradeNFSe(TF_eDoc_Nativo& p);
// The tab's row of either panel's tick table: the buttons tick, clear and invert its list.
AbaMarcavel abaMarcavelNFSe(TF_eDoc& p);
AbaMarcavel abaMarcavelNFSe(TF_eDoc_Nativo& p);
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

// The NFS-e routines both panels share: the RPS, the batch send and its answer, the queries, the
// resolve, the discard and the e-mail. What differs by panel (its client, parameters, log, state
// helpers and widgets) each panel's class supplies.
class TNFSe {
public:
    explicit TNFSe(TPainelEDoc& painel) : log_(painel) {}
    virtual ~TNFSe() = default;

    // The tab opened on the notes under selection key `chave`, then shown modally; an empty list
    // only warns.
    virtual void gerenciarNFSe(long long chave) = 0;
    // True while the NFS-e tab is visible and showing.
    virtual bool abaNFSeVisivel() const = 0;
    // The tab's single mode, "Normal".
    virtual void carregarModosNFSe() = 0;
    // The tab's status without a request: production, normal mode; only while its button is on.
    virtual void atualizarStatusNFSe() = 0;
    // The printer line of the panel's rule.
    virtual void incluirImpressoraNFSe(TNFe& nota) = 0;
    virtual void incluirEmailsNFSe(TNFe& nota) = 0;

    // The ticked notes of the grid under key 1, as the selected-notes query.
    platform::db::Query& selecionarNFSe();
    // The ticked notes of the tab's grid, their receivable titles filed under selection key 10
    // (either panel's selecionarNFe on this tab).
    QList<long long> notasMarcadas();
    // The tab's send action: the check, the status display (document-server panel), the batch,
    // the slips, the ticks again; an error is a red line and ends it.
    void enviarNFSeFacade(platform::db::Query& notas);
    // Each note put in processing (committed) and its RPS appended; one POST of the batch; then
    // its answer line by line. An error before the POST ends the send, the notes marked stay "P".
    void enviarLoteNFSe(platform::db::Query& notas);
    // The RPS of the record's note (general layout or the own layout of "TOLVERA") into its NFe,
    // stored on the note.
    void gerarNFSe(TNFe& nota);

    // The tab's resolve action: the selection check, the status display (document-server panel),
    // the resolve, the ticks again.
    void resolverNFSeFacade(platform::db::Query& notas);

    QString consultarNFSePorHandle(const QString& handle);
    QString consultarNFSePorIntegracao(long long id);
    QString consultarNFSePorRps(const QString& cnpj, const QString& nrps, const QString& serie);
    // The query of an answer line that reports an RPS already at the server ("rps(N)", "série(S)").
    QString consultarNFSeExistente(const QString& linha);
    QString consultarHandleNFSe(long long id);
    void descartarNFSe(long long id);
    // One authorised service note (`nota`: its cancellation row, already marked in processing)
    // cancelled here and at the server: the database cancellation with the dialog's answers and
    // the request in one transaction, committed only when the server answers without error; the
    // note is then "C" at the server's date and the log says "Cancelamento de NFSe feito com
    // sucesso!". `pedido` turns true once the request is on its way. A failure rolls back and is
    // raised.
    void cancelarNFSe(platform::db::DataSet& nota, const cancelamento::DadosBanco& dados, bool& pedido);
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

protected:
    // The panel's document-server client and the company's parameters (cnpj, cidade, codigo_empresa).
    virtual TClienteServidorEdoc& cliente() = 0;
    virtual platform::db::Query& parametros() = 0;
    virtual void validaException(const QString& resposta) = 0;
    virtual bool validarSelecaoOperacao(platform::db::Query& notas, QChar operacao) = 0;
    // Before a send or resolve: the document-server panel refreshes the status display.
    virtual void antesDaAcao(platform::db::Query&) {}
    virtual void limparProgresso() = 0;
    virtual void gerarBoletosNotas(platform::db::Query& notas) = 0;
    virtual void remarcarSelecao(platform::db::DataSet& notas) = 0;
    virtual void atualizarNumeracaoNota(platform::db::Query& notas) = 0;
    virtual void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& prefixo) = 0;
    virtual void habilitarBotoes(bool habilitar, bool manter) = 0;
    virtual void setarSituacaoNFeCancelada(const TRetornoManager& retorno) = 0;
    virtual platform::ui::Grid& grade() = 0;
    virtual platform::db::Query& notasSelecionadas() = 0;

    QString cnpj();
    QString cidade();
    QString cidadeDescarte();
    QString cidadeResolve();
    void exibirLog(const QString& texto, TColor cor) { log_.exibirLog(texto, cor); }

    TPainelEDoc& log_;
};

class TNFSeServidor : public TNFSe {
public:
    explicit TNFSeServidor(TF_eDoc& painel);

    void gerenciarNFSe(long long chave) override;
    bool abaNFSeVisivel() const override;
    void carregarModosNFSe() override;
    void atualizarStatusNFSe() override;
    void incluirImpressoraNFSe(TNFe& nota) override;
    void incluirEmailsNFSe(TNFe& nota) override;

protected:
    TClienteServidorEdoc& cliente() override;
    platform::db::Query& parametros() override;
    void validaException(const QString& resposta) override;
    bool validarSelecaoOperacao(platform::db::Query& notas, QChar operacao) override;
    void antesDaAcao(platform::db::Query& notas) override;
    void limparProgresso() override;
    void gerarBoletosNotas(platform::db::Query& notas) override;
    void remarcarSelecao(platform::db::DataSet& notas) override;
    void atualizarNumeracaoNota(platform::db::Query& notas) override;
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& prefixo) override;
    void habilitarBotoes(bool habilitar, bool manter) override;
    void setarSituacaoNFeCancelada(const TRetornoManager& retorno) override;
    platform::ui::Grid& grade() override;
    platform::db::Query& notasSelecionadas() override;

private:
    TF_eDoc& p_;
};

}  // namespace edoc
