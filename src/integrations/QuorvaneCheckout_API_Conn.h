#pragma once
// The REST client of the card checkout: services of the integration registry found by their id,
// every method (POST, PUT, GET, DELETE, PATCH), a path tail after the resource's path, HTTP Basic
// or a bearer token, and each call written to the integration log. It works on a session of its
// own (the shared session's login, role and company), opened on first use and committed statement
// by statement, so the log and the writers of the checkout stay when the caller rolls back.
// RequestJson never raises: its result is "OK" or the error object. Passwords, tokens and card
// data never reach a log row.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::db {
class Database;
class SessaoCurta;
}

namespace integrations {

enum class TAutenticacao { BASIC, OAUTH2 };

// The text with the registry's secrets given and any card data (card numbers, security codes,
// card holders, tokens of the JSON members that carry them) masked as "******".
QString SemDadosSensiveis(const QString& texto, const QStringList& segredos = {});

class TQuorvaneCheckoutConn {
public:
    // The session is opened on the first statement, beside the session named so.
    explicit TQuorvaneCheckoutConn(const QString& sessaoPrincipal = QStringLiteral("Data_Base"));
    ~TQuorvaneCheckoutConn();
    TQuorvaneCheckoutConn(const TQuorvaneCheckoutConn&) = delete;
    TQuorvaneCheckoutConn& operator=(const TQuorvaneCheckoutConn&) = delete;

    // The own session; "Não foi possível conectar ao banco de dados." when it cannot be opened.
    platform::db::Database& Sessao();
    QString NomeSessao();

    // A resource of that name (without regard to case) registered for the service, whose URL is set.
    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    // The resource's path; the resource name itself when none is registered. The id must be a
    // whole number.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
    // The answer that stands for the payments of a link whose authorisation has lapsed.
    static QString RetornaJsonPagamentoExpirado();
    // The next value of a sequence, on the own session; "Sequence <name> não existe!" otherwise.
    qint64 ProximaSequencia(const QString& ASequencia);
    // One log row of a call of the resource (none when the resource is not registered for the
    // service); earlier pending rows stay pending. Failures are silent.
    void GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& AIdentificador, const QString& AJsonRetorno,
                            const QString& AJsonEnvio, const QString& AChave, int AStatusCode, int AOperacao);
    // Sends AJson by the method of AOperacao to the service path AServico (+ "/" + AParametro),
    // authenticated as asked, and logs the call under ARecurso, the key Aid_integracao and the
    // label of AMetodoLog. AJsonRetorno gets the answer, AStatusCode the HTTP status (500 for a
    // service without URL; unchanged when no answer came). With AVerificaVigencia and no
    // ADataVigente, a 404 without body stands for the expired payment's answer.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico, const QString& ARecurso,
                        const QString& Aid_integracao, const QByteArray& AJson, const QString& AParametro, int& AStatusCode,
                        QString& AJsonRetorno, const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia = false,
                        bool ADataVigente = false);

    // The statements of every checkout session closed so far in the process (benchmarks count them).
    static long long ComandosEnviados();

private:
    qint64 idServico(const QString& AIdAPI) const;
    QString principal_;
    std::unique_ptr<platform::db::SessaoCurta> FDConnection;
    QStringList segredos_;  // of the service last read, kept out of the log
};

}  // namespace integrations
