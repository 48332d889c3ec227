#include "platform/fiscal/Certificado.h"

#include <QFile>
#include <QFileInfo>
#include <openssl/asn1.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal {

namespace {

struct Senha {
    QByteArray bytes;
    ~Senha() {
        if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
};

QByteArray Der(int (*i2d)(const void*, unsigned char**), const void* obj) {
    unsigned char* p = nullptr;
    const int n = i2d(obj, &p);
    if (n <= 0) return {};
    QByteArray r(reinterpret_cast<const char*>(p), n);
    OPENSSL_free(p);
    return r;
}

}  // namespace

Certificado::~Certificado() {
    if (!chave_.isEmpty() && chave_.isDetached()) OPENSSL_cleanse(chave_.data(), static_cast<size_t>(chave_.size()));
}

Certificado Certificado::Abre(const QString& arquivo, const QString& senhaTexto) {
    if (arquivo.trimmed().isEmpty())
        throw ErroCertificado(QStringLiteral("O certificado digital da empresa não está configurado (caminho_certificado)."));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroCertificado(QStringLiteral("O arquivo do certificado digital não pôde ser aberto: %1.").arg(arquivo));
    const QByteArray dados = f.readAll();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(dados.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, dados.size());
    if (!p12) {
        ERR_clear_error();
        throw ErroCertificado(QStringLiteral("O arquivo %1 não é um certificado digital PKCS#12 (A1).").arg(arquivo));
    }
    Senha senha{senhaTexto.toUtf8()};
    const char* s = senha.bytes.constData();
    if (!PKCS12_verify_mac(p12, s, static_cast<int>(senha.bytes.size()))) {
        PKCS12_free(p12);
        ERR_clear_error();
        throw ErroCertificado(QStringLiteral("A senha do certificado digital não confere (arquivo %1).").arg(arquivo));
    }
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    const int ok = PKCS12_parse(p12, s, &chave, &cert, nullptr);
    PKCS12_free(p12);
    if (!ok || !chave || !cert) {
        EVP_PKEY_free(chave);
        X509_free(cert);
        ERR_clear_error();
        throw ErroCertificado(QStringLiteral("O certificado digital %1 não traz a chave privada com o seu certificado.").arg(arquivo));
    }
    Certificado c;
    c.chave_ = Der([](const void* o, unsigned char** out) { return i2d_PrivateKey(static_cast<const EVP_PKEY*>(o), out); }, chave);
    c.certificado_ = Der([](const void* o, unsigned char** out) { return i2d_X509(static_cast<const X509*>(o), out); }, cert);
    struct tm t {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t) == 1)
        c.vencimento_ = QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                                  Qt::UTC);
    char nome[512] = {};
    X509_NAME_oneline(X509_get_subject_name(cert), nome, sizeof nome - 1);
    c.titular_ = QString::fromUtf8(nome);
    EVP_PKEY_free(chave);
    X509_free(cert);
    if (c.chave_.isEmpty() || c.certificado_.isEmpty())
        throw ErroCertificado(QStringLiteral("O certificado digital %1 não pôde ser lido.").arg(arquivo));
    return c;
}

}  // namespace platform::fiscal
