#pragma once
// The CT-e component of the fiscal kit, held by the e-document panel as `spdCTe`. Its calls are
// added the same way as the NF-e component's: a public call that runs its work through Responde().
#include <functional>

#include "platform/fiscal/EmailKit.h"
#include "platform/fiscal/spdComponente.h"

namespace platform::fiscal {

// Which documents of the distribution a sequence number asks for: the one of that number
// (nkEspecifico), or those after it (nkUltimo).
enum TNSUKind { nkUltimo = 0, nkEspecifico = 1 };

class TspdCTe : public TspdComponente {
public:
    TspdCTe();
    ~TspdCTe() override;

    // TX2 conversion and signing
    // The TX2 text of one CT-e ("Formato=tx2", "incluirCTe" ... "salvarCTe" and its groups) as the
    // CT-e XML of its layout (3.00 or 4.00): unsigned, already checked against the published schema.
    // Another layout, an unknown field or a wrong marker answers the EXCEPTION text naming it.
    QString GerarXMLporTX2(const QString& aTx2);
    // The CT-e signed with the company's certificate, then checked against its schema.
    QString AssinarCT(const QString& aXml);

    // Auxiliary documents
    // The DACTE of a processed CT-e (document and protocol, or a contingency CT-e not yet
    // authorised) as a PDF file; answers the file or the EXCEPTION text, leaving no file.
    QString ExportarDACTEParaPDF(const QString& xml, const QString& arquivo);
    // Prints the DACTE on the printer (the default printer when the name is empty).
    QString ImprimirDACTE(const QString& xml, const QString& impressora);
    // The mail settings the next EnviarConhecimentoTomadorAnexos uses.
    TEmailSettings EmailSettings;
    // The DACTE's print settings (the issuer's logo).
    TConfiguracaoDocumento DacteSettings;
    // One message to the settings' recipients with the PDF, the XML and the other files given;
    // answers "OK," and the server's reply, or the EXCEPTION text (never with the password).
    QString EnviarConhecimentoTomadorAnexos(const QString& pdf, const QString& xml, const QStringList& outros = {});
    // The kit's template folder, ending with "/".
    QString GetDiretorioTemplates() const;

    // The authority's services
    // Calls answer the authority's result (retCTe, retConsSitCTe, retEventoCTe, retInutCTe,
    // retConsStatServCTe) as text, a failure as the EXCEPTION text, and "Certificado vencido em
    // dd/mm/aaaa" before anything is sent when the certificate has expired. The mode chooses the
    // server: the contingency servers SVC-RS and SVC-SP, the state's for the others.
    enum TModoOperacao { moNormal = 0, moFSDA = 1, moSVCRS = 2, moSVCSP = 3, moEPEC = 4, moNFF = 5 };
    TModoOperacao ModoOperacao = moNormal;
    TModoOperacao GetModoOperacao() const { return ModoOperacao; }
    // The signed CT-e, synchronous (the message GZip-compressed as the layout asks), kept first.
    // Authorised (100, 150), the CT-e with its protocol (cteProc) is written as key + "-cte.xml"
    // into GetDiretorioXmlTomadorServico; the query of an authorised CT-e does the same when the
    // file is missing, from the signed CT-e kept by any session.
    QString EnviarCTSincrono(const QString& aXml);
    QString ConsultarCT(const QString& aChave);
    // The cancellation event; aDataHoraEvento carries its zone ("2026-12-18T10:15:00-03:00").
    QString CancelarCTEvento(const QString& aChaveCTe, const QString& aNumProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento);
    // The payer's disagreement with the service (610110), the observation of 15 to 255
    // characters, and its withdrawal (610111) naming the disagreement's protocol; the event
    // time carries its zone. Each detail is checked against its own schema before signing.
    QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                            const QString& aSequenciaEvento);
    QString CancelarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aNumProtocolo,
                              const QString& aSequenciaEvento);
    QString InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                         const QString& aNumeroInicial, const QString& aNumeroFinal, const QString& aJustificativa);
    QString StatusDoServico();
    // The national distribution of the CT-e of an interested party (aCodigoUF its state's code,
    // aCNPJCPF its CNPJ or CPF) by sequence number (up to 15 digits): retDistDFeInt, its
    // documents in docZip (DescompactarXMLZip).
    QString ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU, TNSUKind aTipoNSU);
    // The folder of the payer's copies, made on first use, ending with "/".
    QString GetDiretorioXmlTomadorServico() const;

private:
    QString ServidorCTe() const;
    // One event of the key, signed and checked, sent to the CT-e's server; `detalhe` gives the
    // content of detEvento.
    QString enviaEvento(const QString& aChaveCTe, const char* tpEvento, const QString& aDataHoraEvento, const QString& aSequenciaEvento,
                        const std::function<QString(const QString& chave)>& detalhe);
    // The CT-e's processed document, when the answer authorises it.
    void GravaProcessados(const QByteArray& resultado, const QString& chave);
};

}  // namespace platform::fiscal
