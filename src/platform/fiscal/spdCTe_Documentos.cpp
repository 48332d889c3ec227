// The CT-e and MDF-e components' auxiliary documents: DACTE exported, printed and mailed,
// DAMDFE printed.
#include "platform/fiscal/DocumentosAuxiliares.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"

namespace platform::fiscal {

QString TspdCTe::ExportarDACTEParaPDF(const QString& xml, const QString& arquivo) {
    return Responde([&] { return ExportaAuxiliar(xml, QString(), LeiauteAuxiliar::Dacte, 1, arquivo); });
}

QString TspdCTe::ImprimirDACTE(const QString& xml, const QString& impressora) {
    return Responde([&] {
        ImprimeAuxiliar(xml, LeiauteAuxiliar::Dacte, QString(), impressora, PastaKit(QStringLiteral("Impressao")));
        return QString();
    });
}

QString TspdCTe::EnviarConhecimentoTomadorAnexos(const QString& pdf, const QString& xml, const QStringList& outros) {
    return Responde([&] { return QStringLiteral("OK,") + EnviaAnexos(EmailSettings, QStringList{pdf, xml} + outros); });
}

QString TspdCTe::GetDiretorioTemplates() const { return PastaKit(QStringLiteral("Templates")); }

QString TspdMDFe::ImprimirMDFe(const QString& xml, const QString& impressora) {
    return Responde([&] {
        ImprimeAuxiliar(xml, LeiauteAuxiliar::Damdfe, QString(), impressora, PastaKit(QStringLiteral("Impressao")));
        return QString();
    });
}

}  // namespace platform::fiscal
