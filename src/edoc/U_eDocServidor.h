#pragma once
// The document server's HTTP client of the e-document panels: the company's server parameters,
// the login cookie, GET and form POST requests under "/VoruzizEROVad/", and the error answers.
// A failed parameter load clears the address, the cookie and the delimiter, so no request of
// that panel leaves until a load succeeds; each is refused with the load's text. The cookie and
// the password never appear in an error text.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"

namespace edoc {

// The tab of the panel that reads an answer: its rules differ for MDF-e, CT-e (and trips) and NFS-e.
enum class TAbaRetorno { Outra, MDFe, CTe, NFSe };

// One answer line of a document query read into the record: fields in the order of the query,
// separated by the delimiter, the server's situation word turned into the stored letter.
// Raises "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! ".
TRetornoManager lerRetornoConsulta(const QString& retorno, std::int64_t id, const QString& delimitador,
                                   TAbaRetorno aba = TAbaRetorno::Outra);
// The authorised XML of an answer's XML field: its first nine characters dropped, cut after the
// "</cteProc>" (CT-e side) or "</nfeProc>" closing tag.
QString extrairXMLProc(const QString& campo, bool cte);
// The description of a situation letter (the database's).
QString descricaoSituacao(const QString& situacao);
// The contingency mark of a mode for an answer line ("FS-DA", "CONTINGENCIA", "DPEC", "EPEC"; empty: none).
QString marcaContingencia(const QString& modo, const QString& linha);
// One document's answer with the contingency rules; `consultar` reads it by key when given.
// Raises "Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ".
TRetornoManager lerRetornoDocumento(std::int64_t id, const QString& chave, const QString& modo, const QString& linha,
                                    const QString& delimitador, TAbaRetorno aba,
                                    const std::function<TRetornoManager(const QString&, std::int64_t)>& consultar = {});

class TClienteServidorEdoc {
public:
    explicit TClienteServidorEdoc(QObject* dono = nullptr);

    platform::db::Query* Q_Parametros;

    // "http://" + host + ":" + port; "https://" (with the peer checked) when the host says so.
    QString ServerURL;
    QString delimitador;

    // Loads and checks the company's parameters; answers the failure's text, empty when loaded.
    // pCnpj Null: the company's own tax number.
    QString carregar(const QVariant& codigoEmpresa, const QVariant& pCnpj);
    bool carregado() const { return !cookie_.isEmpty() || !autenticacao_.isEmpty(); }
    // Takes a login read elsewhere (the point of sale's parameters), with the checks of carregar
    // on its values; raises on a refused value and leaves the client as it was.
    void definirLogin(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo,
                      const QString& usuario, const QString& senha, const QString& delimitadorLogin);
    // The address and the login cookie from values read elsewhere (the CT-e voiding's emitter);
    // the same login checks; answers the failure's text, empty when loaded.
    QString carregarLogin(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo, const QString& usuario,
                          const QString& senha);

    // The same address with the server's basic authentication instead of the cookie: the headers
    // "encode" = "true", "cnpj" and "grupo", and the user and password in "Authorization". A
    // value with a line break is refused (answered, as carregarLogin does); the password is
    // never in an error text.
    QString carregarAutenticacaoBasica(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo,
                                       const QString& usuario, const QString& senha);

    // The requests: a path gets ServerURL in front; an address with its scheme goes as it is.
    // Transport failures, time-outs and HTTP error statuses raise rtl::Exception. envioAutoridade:
    // the request waits on the tax authority (the longer time-out).
    QString get(const QString& caminho, bool envioAutoridade = false);
    QByteArray getBytes(const QString& caminho, bool envioAutoridade = false);
    // Lines "name=value", joined with "&"; values go as given (the caller encodes them).
    QString post(const QString& caminho, const QStringList& campos, bool envioAutoridade = false);
    // The whole list of lines encoded as one piece and posted as one line (the e-mail request).
    QString postInteiro(const QString& caminho, const QStringList& campos);

    // NumeroAutomatico of the server's configuration of the kind ("NFCE", "NFE", "MDFE", "CTE");
    // empty for another kind.
    QString retornarNumeracaoAutomatica(const QString& tipo);

    static QString codifica(const QString& texto);
    // The address is on the server itself: the scheme, host and port of ServerURL.
    bool enderecoDoServidor(const QString& endereco) const;
    // The value of a "name=value" line of a configuration answer (names compared ignoring case).
    static QString valorConfiguracao(const QString& resposta, const QString& nome);
    // Whether the path reaches the tax authority (envia, resolve, cancela, encerra, inutiliza).
    static bool chegaAutoridade(const QString& caminho);
    static int tempoLimiteConsultaMs();
    static int tempoLimiteEnvioMs();

    // Raises "name message" of an error answer; " " + the answer without a delimiter.
    void validaException(const QString& retorno) const;
    static bool validaExceptionSemRetornarExcecao(const QString& retorno);

private:
    QByteArray envia(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo, bool envioAutoridade);
    void limpa(const QString& erro);
    QString cookie_;
    QString erroCarga_;
    // Basic authentication: the headers sent instead of the cookie (the password among them).
    QList<std::pair<QByteArray, QByteArray>> autenticacao_;
};

}  // namespace edoc
