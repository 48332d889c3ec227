#pragma once
// The NFC-e component of the fiscal kit, one per company, held by the e-document panel as
// `spdNFCe`: the consumer note shares the NF-e layout (model 65) and keeps its own folders.
#include "platform/fiscal/spdNFe.h"

namespace platform::fiscal {

class TspdNFCe : public TspdNFe {
public:
    TspdNFCe();
    ~TspdNFCe() override;

    // The DANFCE's print settings (the issuer's logo).
    TConfiguracaoDocumento DanfceSettings;

    // Auxiliary documents
    // The DANFCE of a processed NFC-e, as ExportarDanfe does the DANFE ("Danfce\retrato.rtm"),
    // with the consultation QR code of its infNFeSupl.
    QString ExportarDanfce(const QString& lote, const QString& xml, const QString& modelo, int formato, const QString& arquivo);
    QString ImprimirDanfce(const QString& copias, const QString& xml, const QString& impressora);

    // The authority's services
    // The consumer note's cancellation event, with the NF-e's arguments; ConsultarNF and
    // StatusDoServico are the NF-e component's, on the state's NFC-e server.
    QString CancelarNF(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                       const QDateTime& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario, const QString& aIdLote);
};

}  // namespace platform::fiscal
