#pragma once
// The webhook client: posts a JSON document to a resource of a service of the integration
// registry (VELMO_MAT.INTEGRACAO_API, INTEGRACAO_RECURSO) and writes each call to the
// integration log (VELMO_MAT.INTEGRACAO_LOG). The log rows and the resource's last state are
// written on a session of the client's own, committed at once, so they stay when the caller
// rolls its own work back; the registry lookups and the log's sequence run on the shared session
// "Data_Base". One instance per call: creating it opens that session, destroying it closes it.
// Passwords and tokens of the registry never reach a log row or a message.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::db {
class Database;
class SessaoCurta;
}

namespace integrations {

class TJsonObjeto;

// Operation letters, judged by their first character: "I" 0, "U" 1, "G" 2, "D" 3, any other 4.
int CodigoOperacao(const QString& AOperacao);

class TConexao {
public:
    // Opens the own session with the shared session's login, role (VELMO_APP_ROLE) and company;
    // raises when it cannot connect.
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // A resource of a service whose name contains ANomeApi (both without regard to case) and
    // whose URL is registered.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // The resource's path; the resource name itself when none is registered.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // The resource whose path is AServico; AServico itself when none is registered.
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    // "delete", "insert", or "update" for any other letter.
    static QString RetornaOperacao(const QString& AOperacao);
    // {"documento", "operacao", "id_integracao"}: the id is written as the number it is; a text
    // that is no number raises.
    static TJsonObjeto RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& AId_integracao);
    // {"errorCode":"404","status":"Erro","message":AMensagem} as text.
    static QString RetornaJsonErro(const QString& AMensagem);
    // The next value of a sequence; "Sequence <name> não existe!" when there is none.
    qint64 ProximaSequencia(const QString& ASequencia);
    // One log row for a call of the resource whose path is AServico (nothing when none is
    // registered): supersedes the earlier pending rows of the same resource, identifier and key,
    // and moves the resource's pointer and last message only when none was pending. Committed
    // on the own session; database errors are raised.
    void GravaLogIntegracao(const QString& AServico, int AOperacao, const QString& AMensagemErro, const QString& ANomeApi,
                            const QString& AIdentificador, const QString& AJsonRetorno, const QString& AJsonEnvio,
                            const QString& AChave, int AStatusCode);
    // Sends AJson to the resource AServico of the service ANomeApi by the method of AOperacao
    // (POST, PUT, DELETE; "G" and other letters send nothing) and logs the call under the label
    // of AMetodoLog and the key Aid_integracao. AStatusCode gets the HTTP status. With
    // AJsonRetorno "N" the reply is judged: "OK" for status "OK", an exception with its message
    // for another status; otherwise the reply is returned as it came. An error status returns
    // the error text (the error object for an empty 403) without raising; a failed connection,
    // a reply out of the expected format or a refused status is logged and raised.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico, const QString& Aid_integracao,
                        const TJsonObjeto& AJson, int& AStatusCode, const QString& AMetodoLog, const QString& AJsonRetorno);

    // The client's own session (benchmarks count its statements).
    platform::db::Database& Sessao();

private:
    void DataModuleCreate();
    QString semSegredos(QString texto) const;

    std::unique_ptr<platform::db::SessaoCurta> Conexao;
    QStringList segredos_;  // of the service last read, kept out of the log
};

}  // namespace integrations
