#pragma once
// The NF-e component of the fiscal kit, held by the e-document panel as `spdNFe`.
//
// Later calls (transmission, receipts, events) are added to this class the same way: a public
// call that runs its work through Responde().
#include <QDateTime>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "platform/fiscal/EmailKit.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/spdComponente.h"

namespace platform::fiscal {

// The kinds of text the conversion takes; the panel hands dataset-written TX2.
enum TTipoLayout { lkTXTDataSet = 0 };

class TspdNFe : public TspdComponente {
public:
    TspdNFe();
    ~TspdNFe() override;

    // The batch TX2 (documents one after another) as the XML of the batch (enviNFe, idLote 1,
    // one NFe per document, unsigned), each document already checked against the published schema.
    QString ConverterLoteParaXml(const QString& lote, TTipoLayout tipo, const QString& versaoEsquema, bool exportar);
    // Every NF-e of the XML signed with the company's certificate, then checked against the schema.
    QString AssinarNota(const QString& xml);

    // The folders of the kit under the user's data folder, made on first use, ending with "/".
    QString GetDiretorioXmlDestinatario() const;
    QString GetDiretorioTemplates() const;

    // What the last conversion learnt of a note besides its XML ("ignorarmodo", printer, e-mail
    // lines), for the transmission; null for a key it did not convert.
    const nfe::Nota* NotaConvertida(const QString& chave) const;

    // Auxiliary documents
    // The DANFE of a processed NF-e (document and protocol) as a PDF file: batch "1", the XML,
    // the template ("Danfe\retrato.rtm", or a path ending so; empty: that one), format 1 (PDF),
    // the target file, and whether the note is a third party's (printed the same way). Answers
    // the file, or the EXCEPTION text: not an authorised NF-e, an unknown template, another
    // format. A failure leaves no file.
    QString ExportarDanfe(const QString& lote, const QString& xml, const QString& modelo, int formato, const QString& arquivo,
                          bool cnpjTerceiro = false);
    // Prints the DANFE on the printer (the default printer when the name is empty), one job per
    // copy; answers "" or the EXCEPTION text.
    QString ImprimirDanfe(const QString& copias, const QString& xml, const QString& impressora);
    // The mail settings the next EnviarNotaDestinatarioAnexos uses.
    TEmailSettings& GetEmailSettings() { return emailSettings_; }
    // The DANFE's print settings (the issuer's logo).
    TConfiguracaoDocumento DanfeSettings;
    // One message to the settings' recipients with the PDF, the XML and the other files given;
    // answers "OK," and the server's reply, or the EXCEPTION text (never with the password).
    QString EnviarNotaDestinatarioAnexos(const QString& pdf, const QString& xml, const QStringList& outros = {});

    // The authority's services
    // Every call answers the authority's result (retEnviNFe, retConsReciNFe, retConsSitNFe,
    // retEnvEvento, retInutNFe, retConsStatServ) as text, a failure as the EXCEPTION text, and
    // "Certificado vencido em dd/mm/aaaa" before anything is sent when the certificate has expired.
    // The mode chooses the server: the state's, a contingency server (SVC-AN, SVC-RS) or, for
    // EPEC, the national environment.
    enum TModoOperacao { moNormal = 0, moSVCAN = 1, moSVCRS = 2, moEPEC = 3 };
    TModoOperacao ModoOperacao = moNormal;
    // The signed batch (enviNFe, or one NFe) under batch number aLote, asynchronous: cStat 103
    // and nRec. Compressed sending is not offered (aCompactado must be false). In EPEC each note
    // is registered instead (cStat 124 when registered); notes converted with "ignorarmodo" go to
    // the state's server whatever the mode.
    QString EnviarNF(const QString& aLote, const QString& aXml, bool aCompactado);
    // The batch's outcome. Each authorised (or denied) note whose signed document was kept when
    // it was sent (by any component, in any session) is written with its protocol (nfeProc) as
    // key + "-nfe.xml" into GetDiretorioXmlDestinatario.
    QString ConsultarRecibo(const QString& aRecibo);
    // One note's situation by its access key (writes "-nfe.xml" as above when it is authorised).
    QString ConsultarNF(const QString& aChave);
    // The cancellation event: the date-time (no zone) joined with the zone ("-03:00") into
    // dhEvento. Registered (135, 155) it writes the processed event (procEventoNFe) as key +
    // "-caneve.xml" into GetDiretorioXmlDestinatario.
    QString CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                              const QDateTime& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                              const QString& aIdLote);
    // Voiding of a range of numbers (aAno two digits, aCNPJ of the issuer, aModelo "55"/"65").
    QString InutilizarNF(const QString& aLote, const QString& aAno, const QString& aCNPJ, const QString& aModelo,
                         const QString& aSerie, const QString& aNumeroInicial, const QString& aNumeroFinal,
                         const QString& aJustificativa);
    // The service status (cStat 107 in operation).
    QString StatusDoServico();
    // The national distribution of one access key's documents to the interested party
    // (distDFeInt with consChNFe; aCodigoOrgao the party's state code, aCNPJ its CNPJ or CPF):
    // retDistDFeInt, its documents in docZip.
    QString ConsultarDistribuicaoDFeChave(const QString& aCodigoOrgao, const QString& aCNPJ, const QString& aChave);
    // The recipient's manifestation of a supplier's NF-e at the national environment: type 1
    // confirmation of the operation (210200), 2 ignorance (210220), 3 operation not done
    // (210240, the only one that carries the justification), 4 awareness (210210); the date and
    // time ("yyyy-mm-ddThh:mm:ss") joined with the zone; signed, checked against its schema and
    // sent to aOrgao ("91"). Answers retEnvEvento.
    QString EnviarManifestacaoDestinatario(int aTipo, const QString& aChave, const QString& aCNPJ, const QString& aJustificativa,
                                           const QString& aDataHora, int aSequencia, const QString& aFusoHorario,
                                           const QString& aOrgao);

protected:
    // The server of the calls: the state's, or the one the mode names.
    QString ServidorNFe() const;

private:
    void GravaProcessadas(const QByteArray& resultado);
    // The EPEC registration of each note at the national environment, answered as a send whose
    // notes read code 124 ("EPEC recebido...") when registered, or the authority's refusal.
    QString RegistraEpec(const std::vector<std::pair<QString, QByteArray>>& notas);

protected:
    // The NFC-e component shares the layout under its own folder.
    explicit TspdNFe(const QString& documento);

private:
    QHash<QString, nfe::Nota> notas_;
    TEmailSettings emailSettings_;
};

}  // namespace platform::fiscal
