#pragma once
// The NF-e component of the fiscal kit, held by the e-document panel as `spdNFe`.
//
// Later calls (transmission, receipts, events) are added to this class the same way: a public
// call that runs its work through Responde().
#include <QHash>
#include <QString>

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

protected:
    // The NFC-e component shares the layout under its own folder.
    explicit TspdNFe(const QString& documento);

private:
    QHash<QString, nfe::Nota> notas_;
};

}  // namespace platform::fiscal
