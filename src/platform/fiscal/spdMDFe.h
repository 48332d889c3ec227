#pragma once
// The MDF-e component of the fiscal kit, held by the e-document panel as `spdMDFe`. Its calls are
// added the same way as the NF-e component's: a public call that runs its work through Responde().
#include "platform/fiscal/spdComponente.h"

namespace platform::fiscal {

class TspdMDFe : public TspdComponente {
public:
    TspdMDFe();
    ~TspdMDFe() override;

    // Auxiliary documents
    // Prints the DAMDFE of a processed MDF-e on the printer (the default printer when the name
    // is empty); answers "" or the EXCEPTION text.
    QString ImprimirMDFe(const QString& xml, const QString& impressora);

    // The authority's services
    // The MDF-e authority has no contingency server: both modes ask the same service.
    enum TModoOperacao { moNormal = 0, moContingencia = 1 };
    TModoOperacao ModoOperacao = moNormal;
    // The service status (retConsStatServMDFe, cStat 107 in operation), or the EXCEPTION text,
    // or "Certificado vencido em dd/mm/aaaa" before anything is sent.
    QString StatusDoServicoMDFe();
};

}  // namespace platform::fiscal
