#include "platform/fiscal/Autoridade.h"

#include <QHash>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <zlib.h>

#include "platform/db/Sql.h"
#include "platform/fiscal/Autoridade_SQL.h"
#include "platform/fiscal/RespostaAutoridade.h"
#include "platform/net/Net.h"
#include "platform/net/SoapClient.h"

namespace platform::fiscal {

namespace {

// The PEM texts of the certificate and its key, in memory only; the key's bytes are wiped when
// the call ends.
struct ParPem {
    QByteArray certificado, chave;
    ~ParPem() {
        if (!chave.isEmpty()) OPENSSL_cleanse(chave.data(), size_t(chave.size()));
    }
};

QByteArray DoBio(BIO* b) {
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    QByteArray r(p, int(n));
    BIO_free(b);
    return r;
}

void Pem(const Certificado& c, ParPem& par) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(c.certificadoDer().constData());
    X509* x = d2i_X509(nullptr, &p, long(c.certificadoDer().size()));
    const unsigned char* k = reinterpret_cast<const unsigned char*>(c.chaveDer().constData());
    EVP_PKEY* chave = d2i_AutoPrivateKey(nullptr, &k, long(c.chaveDer().size()));
    if (!x || !chave) {
        X509_free(x);
        EVP_PKEY_free(chave);
        throw ErroCertificado(QStringLiteral("O certificado digital não pôde ser preparado para a conexão segura."));
    }
    BIO* bc = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bc, x);
    par.certificado = DoBio(bc);
    BIO* bk = BIO_new(BIO_s_secmem());
    PEM_write_bio_PrivateKey(bk, chave, nullptr, nullptr, 0, nullptr, nullptr);
    par.chave = DoBio(bk);
    X509_free(x);
    EVP_PKEY_free(chave);
}

}  // namespace

CanalAutoridade::CanalAutoridade() = default;
CanalAutoridade::~CanalAutoridade() = default;

QString CanalAutoridade::Endereco(const QString& documento, const QString& servidor, int tpAmb, const ServicoAutoridade& servico,
                                  const QString& databaseName) const {
    const QString base = qEnvironmentVariable("VELMO_FISCAL_AUTORIDADE").trimmed();
    if (!base.isEmpty()) {
        if (!base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            throw ErroConfiguracao(QStringLiteral("A SEFAZ só é acessada por conexão segura: VELMO_FISCAL_AUTORIDADE deve começar por https:// (%1).").arg(base));
        QString b = base;
        while (b.endsWith(u'/')) b.chop(1);
        return b + u'/' + documento.toLower() + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(servidor)) + u'/' +
               QString::fromLatin1(servico.nome);
    }
    platform::db::Sql q(kAutoridade_EnderecoServico,
                        {{"DOCUMENTO", documento}, {"UF", servidor}, {"AMBIENTE", tpAmb}, {"SERVICO", QString::fromLatin1(servico.nome)}},
                        databaseName);
    const QString url = q.Text().trimmed();
    if (url.isEmpty())
        throw ErroConfiguracao(QStringLiteral("O endereço do serviço %1 (%2, %3, ambiente de %4) não está cadastrado "
                                              "(velmo_nfe.endereco_servico_autoridade).")
                                   .arg(QString::fromLatin1(servico.nome), documento, servidor,
                                        tpAmb == 1 ? QStringLiteral("produção") : QStringLiteral("homologação")));
    return url;
}

QByteArray CanalAutoridade::Chama(const QString& url, const ServicoAutoridade& servico, const QByteArray& mensagem,
                                  const Certificado& certificado) {
    QByteArray dados = SemDeclaracao(mensagem);
    if (servico.compactado) dados = Gzip(dados).toBase64();
    const QByteArray envelope =
        QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                   "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                   "<soap12:Body><") +
        servico.mensagem + " xmlns=\"" + servico.wsdl + "\">" + dados + "</" + servico.mensagem + "></soap12:Body></soap12:Envelope>";
    ParPem par;
    Pem(certificado, par);
    net::HttpRequest rq;
    rq.method = "POST";
    rq.url = url;
    rq.body = envelope;
    rq.headers = {{"Content-Type", QByteArray("application/soap+xml; charset=utf-8; action=\"") + servico.wsdl + '/' + servico.operacao + '"'}};
    rq.timeoutMs = net::soap::callTimeoutMs();
    rq.connectTimeoutMs = net::soap::connectTimeoutMs();
    rq.clientCertPem = par.certificado;
    rq.clientKeyPem = par.chave;
    if (!sessao_) sessao_ = std::make_unique<net::Session>();
    net::HttpResponse rs;
    ++chamadas_;
    try {
        rs = sessao_->send(rq);
    } catch (const net::NetError& e) {
        throw ErroComunicacao(e.message());
    }
    const QString host = QUrl(url).host();
    // A fault comes with status 500; any other answer than 200 is no result.
    if (rs.status != 200 && !(rs.status == 500 && rs.body.contains("Fault")))
        throw ErroComunicacao(QStringLiteral("O serviço %1 da SEFAZ em %2 respondeu com o código HTTP %3.")
                                  .arg(QString::fromLatin1(servico.nome), host)
                                  .arg(rs.status));
    return autoridade::Resultado(rs.body);
}

QString EscapaXml(const QString& texto) { return texto.toHtmlEscaped(); }

QString Digitos(const QString& valor, const QString& campo, int tamanho) {
    const QString v = valor.trimmed();
    bool ok = !v.isEmpty() && (tamanho == 0 || v.size() == tamanho);
    for (QChar c : v) ok = ok && c >= u'0' && c <= u'9';
    if (!ok)
        throw ErroParametro(tamanho ? QStringLiteral("%1 deve ter %2 dígitos: \"%3\".").arg(campo).arg(tamanho).arg(v)
                                    : QStringLiteral("%1 deve ter só dígitos: \"%2\".").arg(campo, v));
    return v;
}

QString FusoHorario(const QString& fuso) {
    QString f = fuso.trimmed();
    f.remove(u':');
    const QChar sinal = f.isEmpty() ? QChar() : f.at(0);
    QString resto = f.mid(1);
    bool ok = (sinal == u'-' || sinal == u'+') && !resto.isEmpty() && resto.size() <= 4;
    for (QChar c : resto) ok = ok && c.isDigit();
    if (ok && resto.size() <= 2) resto = resto.rightJustified(2, u'0') + QStringLiteral("00");
    ok = ok && resto.size() == 4 && resto.left(2).toInt() <= 14 && resto.mid(2).toInt() < 60;
    if (!ok) throw ErroParametro(QStringLiteral("Fuso horário inválido: \"%1\" (use por exemplo -03:00).").arg(fuso));
    return sinal + resto.left(2) + u':' + resto.mid(2);
}

void GravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    // Written beside it and renamed: a reader never finds half a file.
    QTemporaryFile f(caminho + QStringLiteral(".XXXXXX"));
    bool ok = f.open() && f.write(conteudo) == conteudo.size() && f.flush();
    if (ok) {
        QFile::remove(caminho);
        ok = f.rename(caminho);
    }
    if (!ok) throw ErroConfiguracao(QStringLiteral("O arquivo %1 não pôde ser gravado.").arg(caminho));
    f.setAutoRemove(false);
}

QByteArray SemDeclaracao(const QByteArray& xml) {
    QByteArray r = xml.trimmed();
    if (r.startsWith("<?xml")) r = r.mid(r.indexOf("?>") + 2).trimmed();
    return r;
}

QString CodigoUF(const QString& uf) {
    static const QHash<QString, QString> codigos = {
        {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
        {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
        {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
        {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
    return codigos.value(uf.trimmed().toUpper());
}

QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ErroConfiguracao(QStringLiteral("A compactação GZip não pôde ser iniciada."));
    QByteArray r(int(deflateBound(&z, uLong(dados.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(r.size());
    const int rc = deflate(&z, Z_FINISH);
    r.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw ErroConfiguracao(QStringLiteral("A compactação GZip da mensagem falhou."));
    return r;
}

QByteArray Gunzip(const QByteArray& dados) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) throw ErroKit("EspdRetornoException", QStringLiteral("A descompactação GZip não pôde ser iniciada."));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    QByteArray r;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_OK || rc == Z_STREAM_END) r.append(buf, qsizetype(sizeof buf - z.avail_out));
        // A text that grows past the answer limit is refused, not kept.
        if (r.size() > 256 * 1024 * 1024) rc = Z_MEM_ERROR;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) throw ErroKit("EspdRetornoException", QStringLiteral("O conteúdo compactado (GZip) não pôde ser lido."));
    return r;
}

}  // namespace platform::fiscal
