// The NF-e and NFC-e components' auxiliary documents: DANFE and DANFCE exported, printed and
// mailed.
#include "platform/fiscal/DocumentosAuxiliares.h"
#include "platform/fiscal/spdNFCe.h"

namespace platform::fiscal {

QString TspdNFe::ExportarDanfe(const QString& lote, const QString& xml, const QString& modelo, int formato, const QString& arquivo,
                               bool cnpjTerceiro) {
    // The batch and the third party's flag change nothing in the layout.
    Q_UNUSED(lote);
    Q_UNUSED(cnpjTerceiro);
    return Responde([&] { return ExportaAuxiliar(xml, modelo, LeiauteAuxiliar::Danfe, formato, arquivo); });
}

QString TspdNFe::ImprimirDanfe(const QString& copias, const QString& xml, const QString& impressora) {
    return Responde([&] {
        ImprimeAuxiliar(xml, LeiauteAuxiliar::Danfe, copias, impressora, PastaKit(QStringLiteral("Impressao")));
        return QString();
    });
}

QString TspdNFe::EnviarNotaDestinatarioAnexos(const QString& pdf, const QString& xml, const QStringList& outros) {
    return Responde([&] { return QStringLiteral("OK,") + EnviaAnexos(emailSettings_, QStringList{pdf, xml} + outros); });
}

QString TspdNFCe::ExportarDanfce(const QString& lote, const QString& xml, const QString& modelo, int formato, const QString& arquivo) {
    Q_UNUSED(lote);
    return Responde([&] { return ExportaAuxiliar(xml, modelo, LeiauteAuxiliar::Danfce, formato, arquivo); });
}

QString TspdNFCe::ImprimirDanfce(const QString& copias, const QString& xml, const QString& impressora) {
    return Responde([&] {
        ImprimeAuxiliar(xml, LeiauteAuxiliar::Danfce, copias, impressora, PastaKit(QStringLiteral("Impressao")));
        return QString();
    });
}

}  // namespace platform::fiscal
