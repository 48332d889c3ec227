// The MDF-e component's conversion and signature, and its folder of authorised manifests.
#include "platform/fiscal/spdMDFe.h"

#include <QDir>
#include <QRegularExpression>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Mdfe.h"

namespace platform::fiscal {

namespace {

constexpr char kDeclaracao[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The signature parameter of a contingency manifest's QR code: the access key signed with the
// issuer's key (RSA-SHA1), in Base64.
QByteArray AssinaChave(const QString& chave, const Certificado& c) {
    const unsigned char* k = reinterpret_cast<const unsigned char*>(c.chaveDer().constData());
    EVP_PKEY* pkey = d2i_AutoPrivateKey(nullptr, &k, long(c.chaveDer().size()));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const QByteArray dados = chave.toLatin1();
    QByteArray assinatura;
    size_t n = 0;
    bool ok = pkey && ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, pkey) == 1 &&
              EVP_DigestSign(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(dados.constData()), size_t(dados.size())) == 1;
    if (ok) {
        assinatura.resize(qsizetype(n));
        ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(assinatura.data()), &n,
                            reinterpret_cast<const unsigned char*>(dados.constData()), size_t(dados.size())) == 1;
        assinatura.resize(qsizetype(n));
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
    if (!ok) throw ErroAssinatura(QStringLiteral("A chave de acesso do QR Code não pôde ser assinada com o certificado digital."));
    return assinatura.toBase64();
}

QString TextoEntre(const QByteArray& xml, const char* abre, const char* fecha) {
    const qsizetype i = xml.indexOf(abre);
    if (i < 0) return {};
    const qsizetype ini = i + qsizetype(qstrlen(abre));
    const qsizetype fim = xml.indexOf(fecha, ini);
    return fim < 0 ? QString() : QString::fromUtf8(xml.mid(ini, fim - ini)).trimmed();
}

}  // namespace

QString TspdMDFe::ConverterTx2ParaXml(const QString& aTx2) {
    return Responde([&] {
        const mdfe::Manifesto m = mdfe::Converter(aTx2);
        if (ModoOperacao == moContingencia && m.tpEmis != QLatin1String("2"))
            throw ErroTx2(QStringLiteral("Em contingência o MDF-e é emitido com o tipo de emissão 2: o campo tpEmis_15 traz \"%1\".").arg(m.tpEmis));
        const QByteArray xml = m.xml.toUtf8();
        mdfe::Valida(mdfe::ComAssinaturaVazia(xml));
        return QString::fromLatin1(kDeclaracao) + m.xml;
    });
}

QString TspdMDFe::AssinarMDFe(const QString& aXml) {
    return Responde([&] {
        QByteArray xml = SemDeclaracao(aXml.toUtf8());
        const Certificado& c = CertificadoAberto();
        if (TextoEntre(xml, "<tpEmis>", "</tpEmis>") == QLatin1String("2")) {
            const qsizetype fim = xml.indexOf("</qrCodMDFe>");
            if (fim >= 0 && !xml.mid(0, fim).contains("&amp;sign=")) {
                static const QRegularExpression reId(QStringLiteral("Id=\"MDFe([0-9]{44})\""));
                const QString chave = reId.match(QString::fromUtf8(xml)).captured(1);
                if (chave.isEmpty()) throw ErroAssinatura(QStringLiteral("O XML não é um MDF-e com a sua chave de acesso."));
                xml.insert(fim, "&amp;sign=" + AssinaChave(chave, c));
            }
        }
        const QByteArray assinado = SemDeclaracao(AssinaXml(xml, c, mdfe::kAssinadoMDFe));
        mdfe::Valida(assinado);
        return QString::fromLatin1(kDeclaracao) + QString::fromUtf8(assinado);
    });
}

QString TspdMDFe::DiretorioXmlDestinatario() const {
    if (diretorioXml_.isEmpty()) return PastaKit(QStringLiteral("XmlDestinatario"));
    if (!QDir().mkpath(diretorioXml_)) throw ErroConfiguracao(QStringLiteral("A pasta %1 não pôde ser criada.").arg(diretorioXml_));
    return diretorioXml_.endsWith(u'/') ? diretorioXml_ : diretorioXml_ + u'/';
}

void TspdMDFe::SetDiretorioXmlDestinatario(const QString& pasta) { diretorioXml_ = pasta.trimmed(); }

}  // namespace platform::fiscal
