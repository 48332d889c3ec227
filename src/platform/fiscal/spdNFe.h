#pragma once
// The NF-e component of the fiscal kit, held by the e-document panel as `spdNFe`. Calls answer
// texts, as the panel reads them; a failure is answered, not thrown, as "EXCEPTION", the
// delimiter, the failure's class name, the delimiter and its message (the panel's validaException
// unwraps it). The certificate's password reaches no answer, message or log.
//
// Later calls (transmission, receipts, events) are added to this class the same way: a public
// call that runs its work through Responde().
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/fiscal/Certificado.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Nfe.h"

namespace platform::fiscal {

// The kinds of text the conversion takes; the panel hands dataset-written TX2.
enum TTipoLayout { lkTXTDataSet = 0 };

class TspdNFe {
public:
    TspdNFe();
    virtual ~TspdNFe();
    TspdNFe(const TspdNFe&) = delete;
    TspdNFe& operator=(const TspdNFe&) = delete;

    // Set-up, as the factory prepares the component.
    QString CNPJ;
    QString UF;
    QString CaminhoCertificado;
    void SetSenhaCertificado(const QString& senha);
    // The field delimiter of the EXCEPTION answers (the company's edoc_delimitador).
    QString Delimitador = QStringLiteral("|");
    // The company's certificate, state and CNPJ from its e-document parameters
    // (velmo_nfe.parametros, velmo_fis.empresa). Raises ErroKit when the company has no row.
    void CarregarEmpresa(qint64 codigoEmpresa, const QString& databaseName = QStringLiteral("Data_Base"));

    // The batch TX2 (documents one after another) as the XML of the batch (enviNFe, idLote 1,
    // one NFe per document, unsigned), each document already checked against the published schema.
    QString ConverterLoteParaXml(const QString& lote, TTipoLayout tipo, const QString& versaoEsquema, bool exportar);
    // Every NF-e of the XML signed with the company's certificate, then checked against the schema.
    QString AssinarNota(const QString& xml);

    // The certificate's expiry; raises ErroKit when the certificate cannot be read.
    QDateTime VencimentoCertificado();
    // The folders of the kit under the user's data folder, made on first use, ending with "/".
    QString GetDiretorioXmlDestinatario() const;
    QString GetDiretorioTemplates() const;

    // What the last conversion learnt of a note besides its XML ("ignorarmodo", printer, e-mail
    // lines), for the transmission; null for a key it did not convert.
    const nfe::Nota* NotaConvertida(const QString& chave) const;

protected:
    // Runs a call: its text, or the EXCEPTION text of its failure.
    QString Responde(const std::function<QString()>& chamada) const;
    QString Excecao(const QString& classe, const QString& mensagem) const;
    const Certificado& CertificadoAberto();

private:
    QString senha_;
    std::optional<Certificado> certificado_;
    QString certificadoDe_;
    QHash<QString, nfe::Nota> notas_;
};

}  // namespace platform::fiscal
