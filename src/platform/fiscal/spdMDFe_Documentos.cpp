// The MDF-e component's DAMDFE as a file and the mail of the manifest's files.
#include "platform/fiscal/DocumentosAuxiliares.h"
#include "platform/fiscal/spdMDFe.h"

namespace platform::fiscal {

QString TspdMDFe::ExportarMDFe(const QString& aXml, const QString& aModelo, int aFormato, const QString& aArquivo) {
    return Responde([&] { return ExportaAuxiliar(aXml, aModelo, LeiauteAuxiliar::Damdfe, aFormato, aArquivo); });
}

QString TspdMDFe::EnviaEmailXMLMDFe(const QString& aXml, const QString& aPdf, const QString& aDestinatario) {
    return Responde([&] {
        TEmailSettings s = EmailSettings;
        if (!aDestinatario.trimmed().isEmpty()) s.EmailDestinatario = aDestinatario.trimmed();
        return QStringLiteral("OK,") + EnviaAnexos(s, QStringList{aXml, aPdf});
    });
}

}  // namespace platform::fiscal
