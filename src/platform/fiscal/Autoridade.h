#pragma once
// The tax authority's web services as the kit reaches them: SOAP 1.2 over HTTPS with the
// company's certificate as client certificate (its key handed to the TLS layer in memory, never
// written to a file), the authority's certificate verified, time-outs on every call. The address
// of a service is the row of velmo_nfe.endereco_servico_autoridade for the document kind, server
// (a state, or a contingency server: "SVC-AN", "SVC-RS", "SVC-SP", the national "AN"),
// environment and service; the setting VELMO_FISCAL_AUTORIDADE points every service at one
// https base address instead, as base/documento/servidor/servico (tests, demo).
#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/fiscal/Certificado.h"
#include "platform/fiscal/Erros.h"

namespace platform::net {
class Session;
}

namespace platform::fiscal {

// The authority could not be reached or did not answer as its services do.
inline ErroKit ErroComunicacao(const QString& m) { return ErroKit("EspdComunicacaoException", m); }

// A call's argument does not fit what the authority takes (a key that is not 44 digits...).
inline ErroKit ErroParametro(const QString& m) { return ErroKit("EspdParametroException", m); }

struct ServicoAutoridade {
    const char* nome;      // the service in the address table and the base address' path
    const char* wsdl;      // the namespace of its message element
    const char* operacao;  // the SOAP action's operation
    const char* mensagem;  // the element that carries the message
    bool compactado;       // the message goes GZip-compressed in Base64
};

namespace servicos {
inline constexpr ServicoAutoridade NFeAutorizacao{"NFeAutorizacao4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4",
                                                  "nfeAutorizacaoLote", "nfeDadosMsg", false};
inline constexpr ServicoAutoridade NFeRetAutorizacao{"NFeRetAutorizacao4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRetAutorizacao4",
                                                     "nfeRetAutorizacaoLote", "nfeDadosMsg", false};
inline constexpr ServicoAutoridade NFeConsultaProtocolo{"NFeConsultaProtocolo4",
                                                        "http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4", "nfeConsultaNF",
                                                        "nfeDadosMsg", false};
inline constexpr ServicoAutoridade NFeRecepcaoEvento{"NFeRecepcaoEvento4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4",
                                                     "nfeRecepcaoEvento", "nfeDadosMsg", false};
inline constexpr ServicoAutoridade NFeDistribuicaoDFe{"NFeDistribuicaoDFe", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe",
                                                      "nfeDistDFeInteresse", "nfeDadosMsg", false};
inline constexpr ServicoAutoridade NFeInutilizacao{"NFeInutilizacao4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeInutilizacao4",
                                                   "nfeInutilizacaoNF", "nfeDadosMsg", false};
inline constexpr ServicoAutoridade NFeStatusServico{"NFeStatusServico4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4",
                                                    "nfeStatusServicoNF", "nfeDadosMsg", false};
inline constexpr ServicoAutoridade CTeRecepcaoSinc{"CTeRecepcaoSincV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoSincV4",
                                                   "cteRecepcao", "cteDadosMsg", true};
inline constexpr ServicoAutoridade CTeConsulta{"CTeConsultaV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeConsultaV4", "cteConsultaCT",
                                               "cteDadosMsg", false};
inline constexpr ServicoAutoridade CTeRecepcaoEvento{"CTeRecepcaoEventoV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoEventoV4",
                                                     "cteRecepcaoEvento", "cteDadosMsg", false};
inline constexpr ServicoAutoridade CTeInutilizacao{"CTeInutilizacaoV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeInutilizacaoV4",
                                                   "cteInutilizacaoCT", "cteDadosMsg", false};
inline constexpr ServicoAutoridade CTeStatusServico{"CTeStatusServicoV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeStatusServicoV4",
                                                    "cteStatusServicoCT", "cteDadosMsg", false};
inline constexpr ServicoAutoridade CTeDistribuicaoDFe{"CTeDistribuicaoDFe", "http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe",
                                                      "cteDistDFeInteresse", "cteDadosMsg", false};
inline constexpr ServicoAutoridade MDFeStatusServico{"MDFeStatusServico", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico",
                                                     "mdfeStatusServicoMDF", "mdfeDadosMsg", false};
}  // namespace servicos

class CanalAutoridade {
public:
    CanalAutoridade();
    ~CanalAutoridade();
    CanalAutoridade(const CanalAutoridade&) = delete;
    CanalAutoridade& operator=(const CanalAutoridade&) = delete;

    // `documento` is "NFE", "NFCE", "CTE" or "MDFE"; `tpAmb` 1 production, 2 homologation.
    // Raises ErroConfiguracao when the setting is not https or the table has no such row.
    QString Endereco(const QString& documento, const QString& servidor, int tpAmb, const ServicoAutoridade& servico,
                     const QString& databaseName) const;
    // Posts the message (an XML text) and answers the service's result as text. A failed
    // connection, a time-out, a refused certificate or an answer that is no SOAP result raises
    // ErroComunicacao naming the host, never the certificate's password.
    QByteArray Chama(const QString& url, const ServicoAutoridade& servico, const QByteArray& mensagem, const Certificado& certificado);
    // Calls made over this channel: one round trip each.
    int Chamadas() const { return chamadas_; }

private:
    std::unique_ptr<net::Session> sessao_;
    int chamadas_ = 0;
};

// The XML text of a value (&, <, >, quotes escaped).
QString EscapaXml(const QString& texto);
// The published code of a state ("SP" → "35"); empty for an unknown state.
QString CodigoUF(const QString& uf);
// Only digits, exactly `tamanho` of them (any when 0); ErroParametro naming `campo` otherwise.
QString Digitos(const QString& valor, const QString& campo, int tamanho = 0);
// A zone as the layouts write it ("-03:00") from "-03:00", "-0300", "-03" or "-3".
QString FusoHorario(const QString& fuso);
// Writes a file whole or not at all.
void GravaArquivo(const QString& caminho, const QByteArray& conteudo);
// The text without its XML declaration.
QByteArray SemDeclaracao(const QByteArray& xml);

// GZip of a text, and the text of a GZip (ErroKit when it is none).
QByteArray Gzip(const QByteArray& dados);
QByteArray Gunzip(const QByteArray& dados);

}  // namespace platform::fiscal
