#pragma once
// The NFC-e component of the fiscal kit, one per company, held by the e-document panel as
// `spdNFCe`: the consumer note shares the NF-e layout (model 65) and keeps its own folders.
#include "platform/fiscal/spdNFe.h"

namespace platform::fiscal {

class TspdNFCe : public TspdNFe {
public:
    TspdNFCe();
    ~TspdNFCe() override;

    // The authority's services
    // The consumer note's cancellation event, with the NF-e's arguments; ConsultarNF and
    // StatusDoServico are the NF-e component's, on the state's NFC-e server.
    QString CancelarNF(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                       const QDateTime& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario, const QString& aIdLote);
};

}  // namespace platform::fiscal
