#pragma once
// The MDF-e component of the fiscal kit, held by the e-document panel as `spdMDFe`. Its calls are
// added the same way as the NF-e component's: a public call that runs its work through Responde().
#include <QDateTime>

#include "platform/fiscal/EmailKit.h"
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

    // Issuing: TX2 to XML, signature, send, query, events, DAMDFE and mail
    // Every call answers a text: the XML, the authority's answer (retMDFe, retConsSitMDFe,
    // retEventoMDFe), or the EXCEPTION text of its failure; the calls that reach the authority
    // answer "Certificado vencido em dd/mm/aaaa" before anything is sent once the certificate
    // has expired.
    // The manifest's TX2 text as the MDF-e XML (unsigned), checked against the published schemas
    // of the MDF-e and of its road modal. In contingency the manifest must be of emission type 2.
    QString ConverterTx2ParaXml(const QString& aTx2);
    // The manifest signed over infMDFe with the company's certificate, checked again; a manifest
    // in contingency gets the signature parameter of its QR code.
    QString AssinarMDFe(const QString& aXml);
    // The signed manifest to the synchronous reception, kept first. Authorised (100), the
    // manifest with its protocol (mdfeProc) is written as key + "-mdfe.xml" into
    // DiretorioXmlDestinatario(); the query of an authorised manifest does the same when the file
    // is missing, from the signed manifest kept by any session. In
    // contingency nothing is sent: the answer (cStat 999) tells that the manifest was registered
    // in contingency ("REGISTRADA").
    QString EnviarMDFeSincrono(const QString& aXml);
    QString ConsultarMDFe(const QString& aChave);
    // The cancellation event (110111). The event time carries its zone, or takes aFusoHorario.
    QString CancelarMDFe(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa, const QString& aDataHoraEvento,
                         const QString& aSequenciaEvento, const QString& aFusoHorario);
    // The closing event (110112) in the given state (IBGE code) and municipality on the closing
    // date ("aaaa-mm-dd"); aEncerramentoPorTerceiro empty, or "1" for a closing on another
    // party's behalf.
    QString EncerrarMDFe(const QString& aChave, const QString& aProtocolo, const QString& aDataHoraEvento, const QString& aSequenciaEvento,
                         const QString& aDataEncerramento, const QString& aCodigoUF, const QString& aCodigoMunicipio,
                         const QString& aFusoHorario, const QString& aEncerramentoPorTerceiro);
    // The certificate's expiry; raises ErroKit when the certificate cannot be read.
    QDateTime GetVencimentoCertificado() { return VencimentoCertificado(); }
    // The folder of the authorised manifests, ending with "/": the kit's own unless one was set.
    QString DiretorioXmlDestinatario() const;
    void SetDiretorioXmlDestinatario(const QString& pasta);
    // The DAMDFE of the manifest's XML as a file: template empty (the kit's layout) or
    // "Damdfe\retrato.rtm", format 1 (PDF). Answers the file, or the EXCEPTION text leaving no file.
    QString ExportarMDFe(const QString& aXml, const QString& aModelo, int aFormato, const QString& aArquivo);
    // The mail settings EnviaEmailXMLMDFe uses.
    TEmailSettings EmailSettings;
    // The DAMDFE's print settings (the issuer's logo).
    TConfiguracaoDocumento DAMDFESettings;
    // One message with the XML and the PDF to the address given (the settings' recipient when it
    // is empty) and the settings' copies; answers "OK," and the server's reply, or the
    // EXCEPTION text (never with the password).
    QString EnviaEmailXMLMDFe(const QString& aXml, const QString& aPdf, const QString& aDestinatario);

private:
    QString diretorioXml_;
    // The manifest's processed document, when the answer authorises it.
    void GravaProcessados(const QByteArray& resultado, const QString& chave);
};

}  // namespace platform::fiscal
