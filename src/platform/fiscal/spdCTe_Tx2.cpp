// The CT-e component's conversion of TX2 text and signing.
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Cte.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/spdCTe.h"

namespace platform::fiscal {

QString TspdCTe::GerarXMLporTX2(const QString& aTx2) {
    return Responde([&] { return QString::fromUtf8(cte::Converter(aTx2).xml); });
}

QString TspdCTe::AssinarCT(const QString& aXml) {
    return Responde([&] {
        const QByteArray xml = aXml.toUtf8();
        const QString versao = cte::VersaoCTe(xml);
        if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00"))
            throw ErroAssinatura(QStringLiteral("O XML a assinar não é um CT-e dos leiautes 3.00 ou 4.00 (versão \"%1\").").arg(versao));
        const QByteArray assinado = AssinaXml(xml, CertificadoAberto(), kAssinadoCTe);
        ValidaEsquema(assinado, cte::EsquemaCTe(versao));
        return QString::fromUtf8(assinado);
    });
}

}  // namespace platform::fiscal
