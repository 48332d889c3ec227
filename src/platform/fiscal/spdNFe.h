#pragma once
// The NF-e component of the fiscal kit, held by the e-document panel as `spdNFe`.
//
// Later calls (transmission, receipts, events) are added to this class the same way: a public
// call that runs its work through Responde().
#include <QHash>
#include <QString>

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
    // One message to the settings' recipients with the PDF, the XML and the other files given;
    // answers "OK," and the server's reply, or the EXCEPTION text (never with the password).
    QString EnviarNotaDestinatarioAnexos(const QString& pdf, const QString& xml, const QStringList& outros = {});

protected:
    // The NFC-e component shares the layout under its own folder.
    explicit TspdNFe(const QString& documento);

private:
    QHash<QString, nfe::Nota> notas_;
    TEmailSettings emailSettings_;
};

}  // namespace platform::fiscal
