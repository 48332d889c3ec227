#pragma once
// The CT-e component of the fiscal kit, held by the e-document panel as `spdCTe`. Its calls are
// added the same way as the NF-e component's: a public call that runs its work through Responde().
#include "platform/fiscal/EmailKit.h"
#include "platform/fiscal/spdComponente.h"

namespace platform::fiscal {

class TspdCTe : public TspdComponente {
public:
    TspdCTe();
    ~TspdCTe() override;

    // Auxiliary documents
    // The DACTE of a processed CT-e (document and protocol, or a contingency CT-e not yet
    // authorised) as a PDF file; answers the file or the EXCEPTION text, leaving no file.
    QString ExportarDACTEParaPDF(const QString& xml, const QString& arquivo);
    // Prints the DACTE on the printer (the default printer when the name is empty).
    QString ImprimirDACTE(const QString& xml, const QString& impressora);
    // The mail settings the next EnviarConhecimentoTomadorAnexos uses.
    TEmailSettings EmailSettings;
    // One message to the settings' recipients with the PDF, the XML and the other files given;
    // answers "OK," and the server's reply, or the EXCEPTION text (never with the password).
    QString EnviarConhecimentoTomadorAnexos(const QString& pdf, const QString& xml, const QStringList& outros = {});
    // The kit's template folder, ending with "/".
    QString GetDiretorioTemplates() const;
};

}  // namespace platform::fiscal
