#include "integrations/Webhooks_API_Conn.h"

#include "frame/U_VELMO.h"
#include "integrations/Webhooks_API_Conn_SQL.h"
#include "integrations/Webhooks_API_Json.h"
#include "integrations/Webhooks_API_Retorno.h"
#include "platform/db/Database.h"
#include "platform/db/SessaoCurta.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/net/Net.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using platform::db::Sql;

namespace {

const QString kSequenciaLog = QStringLiteral("velmo_mat.sq_integracao_log");
const QString kBaseCompartilhada = QStringLiteral("Data_Base");

struct Estado {
    const char* situacao;
    const char* ultimaMensagem;
    int resolve;
};

// The state of a call by its status: the HTTP status, 10061 for a refused connection, 404 for
// any other failure.
Estado estadoDoStatus(int status) {
    if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
    if (status >= 300 && status <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (status >= 500 && status <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (status == 10061) return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

QString rotuloOperacao(int codigo) {
    static const char* const rotulos[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    return QString::fromUtf8(rotulos[codigo >= 0 && codigo <= 4 ? codigo : 4]);
}

}  // namespace

int CodigoOperacao(const QString& AOperacao) {
    const QChar c = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (c == u'I') return 0;
    if (c == u'U') return 1;
    if (c == u'G') return 2;
    if (c == u'D') return 3;
    return 4;
}

TConexao::TConexao() { DataModuleCreate(); }

// The shared session's login, with its connect handler (the application role by membership, the
// session's formats, the company of "DEFAULT COMPANY").
void TConexao::DataModuleCreate() {
    Conexao = std::make_unique<platform::db::SessaoCurta>(platform::db::Database::byName(kBaseCompartilhada));
}

TConexao::~TConexao() = default;

platform::db::Database& TConexao::Sessao() { return Conexao->db(); }

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return velmo::RecursoApiHabilitado(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    Sql consulta(Conexao_RetornaNomeServico_SQL, {{"API", ANomeApi}, {"RECURSO", ANomeRecurso}}, kBaseCompartilhada);
    auto& q = consulta.Open();
    return q.IsEmpty() ? ANomeRecurso : q.Fields(0).AsString();
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) {
    Sql consulta(Conexao_RetornaNomeRecurso_SQL, {{"API", ANomeApi}, {"SERVICO", AServico}}, kBaseCompartilhada);
    auto& q = consulta.Open();
    return q.IsEmpty() ? AServico : q.Fields(0).AsString();
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    switch (CodigoOperacao(AOperacao)) {
    case 3: return QStringLiteral("delete");
    case 0: return QStringLiteral("insert");
    default: return QStringLiteral("update");
    }
}

TJsonObjeto TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& AId_integracao) {
    TJsonObjeto o;
    o.Texto(QStringLiteral("documento"), ADocumento).Texto(QStringLiteral("operacao"), AOperacao);
    o.Numero(QStringLiteral("id_integracao"), AId_integracao.trimmed());
    return o;
}

QString TConexao::RetornaJsonErro(const QString& AMensagem) {
    TJsonObjeto o;
    o.Texto(QStringLiteral("errorCode"), QStringLiteral("404")).Texto(QStringLiteral("status"), QStringLiteral("Erro"));
    o.Texto(QStringLiteral("message"), AMensagem);
    return QString::fromUtf8(o.ToJson());
}

qint64 TConexao::ProximaSequencia(const QString& ASequencia) {
    const QString nome = ASequencia.trimmed();
    QVariant v;
    try {
        v = Sql(Conexao_ProximaSequencia_SQL, {{"SEQUENCIA", nome}}, kBaseCompartilhada).Value();
    } catch (const std::exception&) {
        v = QVariant();
    }
    if (!v.isValid() || v.isNull()) throw rtl::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    return v.toLongLong();
}

QString TConexao::semSegredos(QString texto) const {
    for (const QString& s : segredos_) texto.replace(s, QStringLiteral("******"));
    return texto;
}

void TConexao::GravaLogIntegracao(const QString& AServico, int AOperacao, const QString& AMensagemErro, const QString& ANomeApi,
                                  const QString& AIdentificador, const QString& AJsonRetorno, const QString& AJsonEnvio,
                                  const QString& AChave, int AStatusCode) {
    // 1, 2
    const QString rotulo = rotuloOperacao(AOperacao);
    const QString identificador = AIdentificador.isEmpty() ? rotulo : AIdentificador + u' ' + rotulo;
    const Estado estado = estadoDoStatus(AStatusCode);
    const QString mensagem = AMensagemErro.isEmpty() ? AJsonRetorno : AMensagemErro;
    // 3
    const QString recurso = RetornaNomeRecurso(ANomeApi, AServico);
    Sql consulta(Conexao_IntegracaoRecurso_SQL, {{"API", ANomeApi}, {"RECURSO", recurso}, {"SERVICO", AServico}}, Conexao->nome());
    auto& TIntegracaoRecurso = consulta.Open();
    if (TIntegracaoRecurso.IsEmpty()) return;
    const qint64 idRecurso = TIntegracaoRecurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsInteger();
    // 4
    const qint64 novo = ProximaSequencia(kSequenciaLog);
    const QDateTime agora = rtl::Now();
    platform::db::EmTransacao(Conexao->db(), [&] {
        // 6
        Sql(Conexao_InsereLog_SQL,
            {{"ID_INTEGRACAO_LOG", novo}, {"ID_INTEGRACAO_RECURSO", idRecurso}, {"TIMESTAMP_LOG", agora},
             {"IDENTIFICADOR", identificador}, {"CHAVE", AChave}, {"SITUACAO", QString::fromUtf8(estado.situacao)},
             {"JSON_ENVIO", semSegredos(AJsonEnvio)}, {"JSON_RETORNO", semSegredos(AJsonRetorno)},
             {"MENSAGEM_RETORNO", semSegredos(mensagem)}, {"RESOLVE_INTEGRACAO", estado.resolve}},
            Conexao->nome())
            .Exec();
        // 5, after the row they will point at exists.
        const long long pendentes = Sql(Conexao_ResolvePendentes_SQL,
                                        {{"ID_NOVO", novo}, {"ID_INTEGRACAO_RECURSO", idRecurso}, {"IDENTIFICADOR", identificador},
                                         {"CHAVE", AChave}},
                                        Conexao->nome())
                                        .Exec();
        // 7
        if (pendentes == 0)
            Sql(Conexao_AtualizaRecurso_SQL,
                {{"ID_INTEGRACAO_RECURSO", idRecurso}, {"PONTEIRO_INTEGRACAO", agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
                 {"ULTIMA_MENSAGEM", QString::fromUtf8(estado.ultimaMensagem)}},
                Conexao->nome())
                .Exec();
    });
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico, const QString& Aid_integracao,
                              const TJsonObjeto& AJson, int& AStatusCode, const QString& AMetodoLog, const QString& AJsonRetorno) {
    // 1
    const QByteArray corpo = AJson.ToJson();
    const QString envio = QString::fromUtf8(corpo);
    const int metodo = CodigoOperacao(AOperacao);
    const int metodoLog = CodigoOperacao(AMetodoLog);

    // 2
    Sql dados(Conexao_DadosAPI_SQL, {{"NOME", ANomeApi.toUpper()}}, Conexao->nome());
    auto& TDadosAPI = dados.Open();
    const QString url = TDadosAPI.IsEmpty() ? QString() : TDadosAPI.FieldByName(QStringLiteral("URL")).AsString();
    if (url.isEmpty()) return RetornaJsonErro(QStringLiteral("URL API não informado."));
    const QString usuario = TDadosAPI.FieldByName(QStringLiteral("USUARIO")).AsString();
    const QString senha = TDadosAPI.FieldByName(QStringLiteral("SENHA")).AsString();
    const QByteArray credencial = (usuario + u':' + senha).toUtf8().toBase64();
    segredos_.clear();
    // A short text would mask every occurrence of a common word.
    for (const QString& s : {senha, TDadosAPI.FieldByName(QStringLiteral("TOKEN")).AsString(), QString::fromLatin1(credencial)})
        if (s.size() >= 4) segredos_ << s;

    // 9, any failure but an error status: logged (404, or 10061 when nobody accepted the
    // connection) and raised; a reply kept by the format check is the row's reply.
    auto falha = [&](const QString& motivo, int status, const QString* mantido) -> QString {
        GravaLogIntegracao(AServico, metodoLog, mantido ? motivo : QString(), ANomeApi, QString(),
                           mantido ? *mantido : RetornaJsonErro(motivo), envio, Aid_integracao, status);
        throw rtl::Exception(motivo);
    };

    // 3, 4
    QString retorno;
    if (metodo == 0 || metodo == 1 || metodo == 3) {
        platform::net::HttpRequest req;
        req.method = metodo == 0 ? "POST" : metodo == 1 ? "PUT" : "DELETE";
        req.url = url + u'/' + AServico;
        req.headers = {{"Content-Type", "application/json"},
                       {"Content-Encoding", "UTF-8"},
                       {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                       {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
        if (!usuario.isEmpty() || !senha.isEmpty()) req.headers.append({"Authorization", "Basic " + credencial});
        req.body = corpo;
        platform::net::HttpResponse r;
        try {
            r = platform::net::send(req);
        } catch (const platform::net::NetError& e) {
            return falha(e.message(), e.connectionRefused() ? 10061 : 404, nullptr);
        }
        // 5, and 9 for an error status: the error text is the result, logged with the status.
        AStatusCode = int(r.status);
        const QString texto = QString::fromUtf8(r.body);
        if (r.status < 200 || r.status > 299) {
            const QString resultado =
                r.status == 403 && texto.trimmed().isEmpty() ? RetornaJsonErro(QStringLiteral("403 : Permissão negada")) : texto;
            GravaLogIntegracao(AServico, metodoLog, resultado, ANomeApi, QString(), QString(), envio, Aid_integracao, AStatusCode);
            return resultado;
        }
        retorno = texto;
    }
    // 5, 6
    const QString formato = PreparaRetorno(retorno);
    if (!formato.isEmpty()) return falha(formato, 404, &retorno);

    // 7
    GravaLogIntegracao(AServico, metodoLog, QString(), ANomeApi, QString(), retorno, envio, Aid_integracao, AStatusCode);

    // 8
    if (AJsonRetorno != QLatin1String("N")) return retorno;
    const TVeredito veredito = JulgaRetorno(retorno);
    if (veredito.recusado) return falha(veredito.texto, 404, nullptr);
    return veredito.texto;
}

}  // namespace integrations
