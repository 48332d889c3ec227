#include "edoc/U_eDocServidor.h"

#include <QRegularExpression>
#include <QUrl>

#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "platform/net/Net.h"
#include "platform/rtl/Errors.h"

namespace edoc {

using platform::db::Query;

namespace {

int setting(const char* nome, int padrao) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nome, &ok);
    return ok && v > 0 ? v : padrao;
}

// A login value that would break the cookie line or add a header of its own.
bool valorSeguro(const QString& v) {
    for (const QChar c : v)
        if (c == u';' || c == u'&' || c == u'=' || c == u'\r' || c == u'\n') return false;
    return true;
}

// Raises when a login value would break the cookie line, naming the field.
void confereLogin(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha) {
    const struct {
        const char* nome;
        const QString& valor;
    } login[] = {{"CNPJ", cnpj}, {"Grupo", grupo}, {"Usuario", usuario}, {"Senha", senha}};
    for (const auto& l : login)
        if (!valorSeguro(l.valor))
            throw rtl::Exception(QStringLiteral("Atenção! %1 do eDoc contém caractere não permitido (; & = ou quebra de linha)!")
                                     .arg(QString::fromLatin1(l.nome)));
}

}  // namespace

TClienteServidorEdoc::TClienteServidorEdoc(QObject* dono) {
    Q_Parametros = new Query(dono);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->SetSql(QString::fromUtf8(Q_Parametros_SQL));
    erroCarga_ = QStringLiteral("Atenção! Parâmetros do eDoc não carregados!");
}

bool TClienteServidorEdoc::enderecoDoServidor(const QString& endereco) const {
    const QUrl origem(ServerURL), url(endereco.trimmed());
    const auto porta = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return !ServerURL.isEmpty() && url.isValid() && !url.host().isEmpty() && url.scheme() == origem.scheme() &&
           url.host().compare(origem.host(), Qt::CaseInsensitive) == 0 && porta(url) == porta(origem);
}

int TClienteServidorEdoc::tempoLimiteConsultaMs() { return setting("VELMO_EDOC_TIMEOUT_MS", 12000); }
int TClienteServidorEdoc::tempoLimiteEnvioMs() { return setting("VELMO_EDOC_ENVIO_TIMEOUT_MS", 120000); }

bool TClienteServidorEdoc::chegaAutoridade(const QString& caminho) {
    QString p = caminho.section(u'?', 0, 0);
    const QString ultimo = p.section(u'/', -1);
    for (const char* c : {"envia", "resolve", "cancela", "encerra", "inutiliza"})
        if (ultimo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TClienteServidorEdoc::limpa(const QString& erro) {
    ServerURL.clear();
    delimitador.clear();
    cookie_.clear();
    autenticacao_.clear();
    erroCarga_ = erro;
}

QString TClienteServidorEdoc::carregar(const QVariant& codigoEmpresa, const QVariant& pCnpj) {
    try {
        Q_Parametros->Close();
        Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
        Q_Parametros->Open();
        if (Q_Parametros->IsEmpty()) throw rtl::Exception(QStringLiteral("Atenção! Empresa sem parâmetros do eDoc!"));
        auto campo = [&](const char* nome) { return Q_Parametros->FieldByName(QString::fromLatin1(nome)); };
        struct Checagem {
            const char* coluna;
            const char* texto;
        };
        static const Checagem checagens[] = {
            {"EDOC_HOST", "Atenção! Host não configurado!"},       {"EDOC_PORTA", "Atenção! Porta não configurada!"},
            {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},     {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
            {"EDOC_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
        };
        for (const Checagem& c : checagens)
            if (campo(c.coluna).IsNull()) throw rtl::Exception(QString::fromUtf8(c.texto));
        const QString cnpj = pCnpj.isNull() || !pCnpj.isValid() ? campo("CNPJ").AsString() : pCnpj.toString();
        const QString erro = carregarLogin(campo("EDOC_HOST").AsString(), campo("EDOC_PORTA").AsString(), cnpj, campo("EDOC_GRUPO").AsString(),
                                           campo("EDOC_USUARIO").AsString(), campo("EDOC_SENHA").AsString());
        if (!erro.isEmpty()) return erro;
        delimitador = campo("EDOC_DELIMITADOR").AsString();
        return {};
    } catch (const std::exception& e) {
        limpa(QString::fromUtf8(e.what()));
    }
    return erroCarga_;
}

void TClienteServidorEdoc::definirLogin(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo,
                                        const QString& usuario, const QString& senha, const QString& delimitadorLogin) {
    confereLogin(cnpj, grupo, usuario, senha);
    ServerURL = EnderecoServidorEdoc(host, porta);
    cookie_ = CookieServidorEdoc(cnpj, grupo, usuario, senha);
    delimitador = delimitadorLogin;
    erroCarga_.clear();
}

QString TClienteServidorEdoc::carregarLogin(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo,
                                            const QString& usuario, const QString& senha) {
    try {
        confereLogin(cnpj, grupo, usuario, senha);
    } catch (const std::exception& e) {
        limpa(QString::fromUtf8(e.what()));
        return erroCarga_;
    }
    ServerURL = EnderecoServidorEdoc(host, porta);
    cookie_ = CookieServidorEdoc(cnpj, grupo, usuario, senha);
    erroCarga_.clear();
    return {};
}

QString TClienteServidorEdoc::carregarAutenticacaoBasica(const QString& host, const QString& porta, const QString& cnpj, const QString& grupo,
                                                         const QString& usuario, const QString& senha) {
    const struct {
        const char* nome;
        const QString& valor;
    } login[] = {{"CNPJ", cnpj}, {"Grupo", grupo}, {"Usuario", usuario}, {"Senha", senha}};
    for (const auto& l : login)
        // A line break would end the header and start one of its own.
        if (l.valor.contains(u'\r') || l.valor.contains(u'\n')) {
            limpa(QStringLiteral("Atenção! %1 do servidor de XML contém caractere não permitido (quebra de linha)!").arg(QString::fromLatin1(l.nome)));
            return erroCarga_;
        }
    ServerURL = EnderecoServidorEdoc(host, porta);
    cookie_.clear();
    autenticacao_ = {{"encode", "true"},
                     {"cnpj", cnpj.toUtf8()},
                     {"grupo", grupo.toUtf8()},
                     {"Authorization", "Basic " + (usuario + u':' + senha).toUtf8().toBase64()}};
    erroCarga_.clear();
    return {};
}

QByteArray TClienteServidorEdoc::envia(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo,
                                       bool envioAutoridade) {
    if (!carregado()) throw rtl::Exception(erroCarga_);
    platform::net::HttpRequest rq;
    rq.method = metodo;
    const bool comEsquema = caminho.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                            caminho.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    rq.url = comEsquema ? caminho : ServerURL + caminho;
    if (autenticacao_.isEmpty()) rq.headers = {{"Cookie", cookie_.toUtf8()}};
    else
        for (const auto& h : autenticacao_) rq.headers.push_back(h);
    rq.headers.push_back({"Accept", "*/*"});
    rq.headers.push_back({"Content-Language", "pt-br"});
    rq.headers.push_back({"Content-Type", metodo == "POST" ? "application/x-www-form-urlencoded" : "text/html"});
    rq.body = corpo;
    const int limite = envioAutoridade || chegaAutoridade(caminho) ? tempoLimiteEnvioMs() : tempoLimiteConsultaMs();
    rq.timeoutMs = limite;
    rq.connectTimeoutMs = qMin(limite, 10000);
    platform::net::HttpResponse r;
    try {
        r = platform::net::send(rq);
    } catch (const platform::net::NetError& e) {
        throw rtl::Exception(QStringLiteral("Falha na comunicação com o Manager eDoc: ") + e.message());
    }
    if (r.status >= 400)
        throw rtl::Exception(QStringLiteral("O Manager eDoc respondeu HTTP %1: %2")
                                 .arg(r.status)
                                 .arg(QString::fromUtf8(r.body).left(300)));
    return r.body;
}

QByteArray TClienteServidorEdoc::getBytes(const QString& caminho, bool envioAutoridade) {
    return envia("GET", caminho, {}, envioAutoridade);
}

QString TClienteServidorEdoc::get(const QString& caminho, bool envioAutoridade) {
    return QString::fromUtf8(getBytes(caminho, envioAutoridade));
}

QString TClienteServidorEdoc::post(const QString& caminho, const QStringList& campos, bool envioAutoridade) {
    return QString::fromUtf8(envia("POST", caminho, campos.join(u'&').toUtf8(), envioAutoridade));
}

QString TClienteServidorEdoc::postInteiro(const QString& caminho, const QStringList& campos) {
    // The list as one text, its lines separated by CR LF, encoded whole.
    return QString::fromUtf8(envia("POST", caminho, codifica(campos.join(QStringLiteral("\r\n"))).toUtf8(), false));
}

QString TClienteServidorEdoc::valorConfiguracao(const QString& resposta, const QString& nome) {
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0 && linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1).trimmed();
    }
    return {};
}

QString TClienteServidorEdoc::retornarNumeracaoAutomatica(const QString& tipo) {
    static const QStringList tipos{QStringLiteral("NFCE"), QStringLiteral("NFE"), QStringLiteral("MDFE"), QStringLiteral("CTE")};
    if (!tipos.contains(tipo)) return {};
    const QString resposta = get(QStringLiteral("/VoruzizEROVad/") + tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
    return valorConfiguracao(resposta, QStringLiteral("NumeroAutomatico")).trimmed();
}

QString TClienteServidorEdoc::codifica(const QString& texto) { return platform::net::formEncode(texto); }

bool TClienteServidorEdoc::validaExceptionSemRetornarExcecao(const QString& retorno) {
    return retorno.toUpper().contains(QLatin1String("EXCEPTION"));
}

void TClienteServidorEdoc::validaException(const QString& retorno) const {
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    const QString& d = delimitador;
    const qsizetype primeiro = d.isEmpty() ? -1 : retorno.indexOf(d);
    if (primeiro < 0) throw rtl::Exception(u' ' + retorno);
    QString resto = retorno.mid(primeiro + d.size());
    const qsizetype segundo = resto.indexOf(d);
    if (segundo < 0) throw rtl::Exception(u' ' + resto);
    throw rtl::Exception(resto.left(segundo) + u' ' + resto.mid(segundo + d.size()));
}

}  // namespace edoc
