#pragma once
// The NFS-e tab of the in-process panel. Service notes go through the document server's HTTP
// interface as on the document-server panel (the same RPS, batch, answers, resolve and e-mail of
// TNFSe); what is the panel's own are its twins: the login of its document-server client when
// the tab opens, its parameters, log, selection, state helpers and printer rule.
#include "edoc/U_eDoc_NFSe.h"

namespace edoc {

class TNFSeNativo : public TNFSe {
public:
    explicit TNFSeNativo(TF_eDoc_Nativo& painel);

    // The company's parameters reopened and the panel's document-server client logged in with
    // them (its point-of-sale set-up may not have run); a refused login is told by each request.
    void gerenciarNFSe(long long chave) override;
    bool abaNFSeVisivel() const override;
    void carregarModosNFSe() override;
    void atualizarStatusNFSe() override;
    // "IMPRESSORA=" only when the user's preference is neither 0 nor 1.
    void incluirImpressoraNFSe(TNFe& nota) override;
    void incluirEmailsNFSe(TNFe& nota) override;
    // The client's login for the company of the tab's list, its address and delimiter taken by
    // the panel; the failure's text, empty when logged in.
    QString entrarServidor();

protected:
    TClienteServidorEdoc& cliente() override;
    platform::db::Query& parametros() override;
    void validaException(const QString& resposta) override;
    bool validarSelecaoOperacao(platform::db::Query& notas, QChar operacao) override;
    void limparProgresso() override;
    void gerarBoletosNotas(platform::db::Query& notas) override;
    // The active list reopened and the notes ticked again; an error is a black line.
    void remarcarSelecao(platform::db::DataSet& notas) override;
    void atualizarNumeracaoNota(platform::db::Query& notas) override;
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& prefixo) override;
    void habilitarBotoes(bool habilitar, bool manter) override;
    void setarSituacaoNFeCancelada(const TRetornoManager& retorno) override;
    platform::ui::Grid& grade() override;
    platform::db::Query& notasSelecionadas() override;

private:
    TF_eDoc_Nativo& p_;
};

}  // namespace edoc
