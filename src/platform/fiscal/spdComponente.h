#pragma once
// What every component of the fiscal kit shares (NF-e, NFC-e, CT-e, MDF-e): the company's
// set-up, its certificate and the answering of calls. Calls answer texts, as the panel reads
// them; a failure is answered, not thrown, as "EXCEPTION", the delimiter, the failure's class
// name, the delimiter and its message (the panel's validaException unwraps it). The
// certificate's password reaches no answer, message or log.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/fiscal/Certificado.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Autoridade.h"
#include "platform/os/IniText.h"

namespace platform::fiscal {

// The print settings of an auxiliary document (DANFE, DACTE, DAMDFE, DANFCE).
struct TConfiguracaoDocumento {
    // The issuer's logo file printed on the document; empty: none.
    QString LogotipoEmitente;
};

class TspdComponente {
public:
    virtual ~TspdComponente();
    TspdComponente(const TspdComponente&) = delete;
    TspdComponente& operator=(const TspdComponente&) = delete;

    // Set-up, as the factory prepares the component.
    QString CNPJ;
    QString UF;
    QString CaminhoCertificado;
    void SetSenhaCertificado(const QString& senha);
    // The certificate's file and password at once; raises ErroCertificado, naming the file only,
    // when a file is named and does not exist.
    void DefineCertificado(const QString& caminho, const QString& senha);
    // Whether the kit refreshes its server-address file by itself; the set-up switches it off.
    bool AtualizarArquivoServidores = true;
    // The settings file of the component: "[DEFAULT]" with CNPJ, UF, CaminhoCertificado, and the
    // auxiliary document's section ("DANFE", "DACTE", "DAMDFE" or "DANFCE") with LogotipoEmitente;
    // every other key is kept for the callers (Configuracao). Raises ErroConfiguracao when the
    // file cannot be read.
    void LoadConfig(const QString& arquivo);
    QString Configuracao(const QString& secao, const QString& chave) const;
    // The field delimiter of the EXCEPTION answers (the company's edoc_delimitador).
    QString Delimitador = QStringLiteral("|");
    // The company's certificate, state and CNPJ from its e-document parameters
    // (velmo_nfe.parametros, velmo_fis.empresa). Raises ErroKit when the company has no row.
    void CarregarEmpresa(qint64 codigoEmpresa, const QString& databaseName = QStringLiteral("Data_Base"));

    // The certificate's expiry; raises ErroKit when the certificate cannot be read.
    QDateTime VencimentoCertificado();

    // A distribution answer's docZip document: base64, then GZip; the EXCEPTION text when it is neither.
    QString DescompactarXMLZip(const QString& aDocZip);

protected:
    // The auxiliary document's print settings and the section that holds them in LoadConfig.
    void DefineImpressao(TConfiguracaoDocumento* impressao, const QString& secao) {
        impressao_ = impressao;
        secaoImpressao_ = secao;
    }
    // `documento` names the component's own folder under the kit's data folder ("nfe", "cte"...).
    explicit TspdComponente(const QString& documento);
    // A folder of the component under the user's data folder, made on first use, ending with "/".
    QString PastaKit(const QString& nome) const;
    // Runs a call: its text, or the EXCEPTION text of its failure.
    QString Responde(const std::function<QString()>& chamada) const;
    QString Excecao(const QString& classe, const QString& mensagem) const;
    const Certificado& CertificadoAberto();

    // The authority's services
public:
    // The environment the calls go to: 0 production, 1 homologation.
    int Ambiente = 1;
    int GetAmbiente() const { return Ambiente; }
    // The database of the service addresses (velmo_nfe.endereco_servico_autoridade).
    QString BancoDados = QStringLiteral("Data_Base");
    // Round trips made to the authority by this component.
    int ChamadasAutoridade() const;

protected:
    // "Certificado vencido em dd/mm/aaaa" when the certificate has expired by the local clock,
    // else empty: every call answers it before anything is sent.
    QString CertificadoVencido();
    // One call of a service of the component's document kind on a server; the result as text.
    QByteArray ChamaServico(const QString& servidor, const ServicoAutoridade& servico, const QByteArray& mensagem);
    // The layouts' tpAmb: 1 production, 2 homologation.
    QString TpAmb() const { return Ambiente == 0 ? QStringLiteral("1") : QStringLiteral("2"); }
    // The signed documents of a call by key, kept before they are sent, in one statement
    // (velmo_nfe.documento_assinado of BancoDados; only in this component when it has no
    // database), and found again by any component of any session, those of many keys in one
    // statement: the authorised XML is built from them and the protocol.
    void GuardaAssinados(const QHash<QString, QByteArray>& documentos);
    QHash<QString, QByteArray> Assinados(const QStringList& chaves) const;
    // The processed document (nfeProc, cteProc, mdfeProc) of a kept signed document and the
    // authority's protocol entry, written whole as `arquivo`, checked against its published
    // schema first; false, and nothing written, when there is no signed document.
    bool GravaProcessado(const QByteArray& assinado, const QByteArray& protocolo, const QString& arquivo);

private:
    std::unique_ptr<CanalAutoridade> canal_;
    QHash<QString, QByteArray> assinados_;

private:
    TConfiguracaoDocumento* impressao_ = nullptr;
    QString secaoImpressao_;
    os::IniText configuracao_;
    QString documento_;
    QString senha_;
    std::optional<Certificado> certificado_;
    QString certificadoDe_;
};

}  // namespace platform::fiscal
