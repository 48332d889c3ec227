#pragma once
// The company's A1 certificate: a PKCS#12 file and its password. The password is used to open the
// file and is never written into a message, a log or an answer.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

namespace platform::fiscal {

class Certificado {
public:
    // Raises ErroKit naming the file (never the password) when the file cannot be read, the
    // password does not open it, or it holds no key with its certificate.
    static Certificado Abre(const QString& arquivo, const QString& senha);

    QDateTime vencimento() const { return vencimento_; }
    QString titular() const { return titular_; }
    // The private key (PKCS#8, DER) and the certificate (DER), for the signer.
    const QByteArray& chaveDer() const { return chave_; }
    const QByteArray& certificadoDer() const { return certificado_; }

    Certificado(const Certificado&) = default;
    Certificado& operator=(const Certificado&) = default;
    ~Certificado();

private:
    Certificado() = default;
    QByteArray chave_, certificado_;
    QDateTime vencimento_;
    QString titular_;
};

}  // namespace platform::fiscal
