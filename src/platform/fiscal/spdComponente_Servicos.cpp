#include "platform/fiscal/spdComponente.h"

#include "platform/rtl/Clock.h"

namespace platform::fiscal {

int TspdComponente::ChamadasAutoridade() const { return canal_ ? canal_->Chamadas() : 0; }

QString TspdComponente::CertificadoVencido() {
    const QDateTime vence = VencimentoCertificado();
    if (rtl::Now().toUTC() <= vence) return {};
    return QStringLiteral("Certificado vencido em ") + vence.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

QByteArray TspdComponente::ChamaServico(const QString& servidor, const ServicoAutoridade& servico, const QByteArray& mensagem) {
    if (!canal_) canal_ = std::make_unique<CanalAutoridade>();
    const QString url = canal_->Endereco(documento_.toUpper(), servidor, Ambiente == 0 ? 1 : 2, servico, BancoDados);
    return canal_->Chama(url, servico, mensagem, CertificadoAberto());
}

QString TspdComponente::DescompactarXMLZip(const QString& aDocZip) {
    return Responde([&]() -> QString {
        const QByteArray zip = QByteArray::fromBase64(aDocZip.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (zip.isEmpty() && !aDocZip.trimmed().isEmpty())
            throw ErroParametro(QStringLiteral("O documento compactado não está em Base64."));
        return QString::fromUtf8(Gunzip(zip));
    });
}

}  // namespace platform::fiscal
