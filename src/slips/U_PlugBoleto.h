#pragma once
// The online slip service: its addresses, the HTTP client every exchange uses, the registration
// of the slips of receivable titles (linking each title to its slip at the service), the discard,
// the PDFs fetched and stored or printed, and the exchange log, one row per title.
//
// Settings (environment of the installation): VELMO_PLUGBOLETO_API_PRODUCAO,
// VELMO_PLUGBOLETO_API_HOMOLOGACAO, VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO and
// VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO (scheme and host of the four bases),
// VELMO_PLUGBOLETO_CNPJ_SH and VELMO_PLUGBOLETO_TOKEN_SH (the software house) and
// VELMO_PLUGBOLETO_CNPJ_SANDBOX (the assignor sent when the titles carry no CNPJ).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "platform/net/Net.h"
#include "platform/rtl/Errors.h"
#include "slips/U_PlugBoletoRespostas.h"

class QTextEdit;

namespace platform::db {
class DataSet;
}

namespace slips {

class TServicosPlugBoleto {
public:
    const QString& Producao() const { return FProducao; }
    void SetProducao(const QString& v) { FProducao = v; }

    QString UploadArquivoRetornoRemessa() const;
    QString ConsultaArquivoRetornoRemessa() const;
    QString IncluiServicoBoleto() const;
    QString DescartaServicoBoleto() const;
    QString ConsultaBoleto() const;
    QString SolicitandoPDF() const;
    QString ProtocoloPDF() const;
    QString GeraArquivoRemessa() const;
    QString GeraArquivoRemessaBaixa() const;
    QString ConsultaRemessaBaixa() const;
    QString ConsultaRemessaAlteracao() const;
    QString GeraArquivoRemessaAlteracao() const;
    QString IncluiContaCorrente() const;
    QString AlteraContaCorrente() const;
    QString IncluiConvenioConta() const;
    QString AlteraConvenioConta() const;

private:
    QString FProducao;
};

// An answer outside the 200s: its code and its text.
class EIdHTTPProtocolException : public rtl::Exception {
public:
    EIdHTTPProtocolException(long code, const QString& text);
    long ErrorCode;
    QString ErrorMessage;
};

// The client of one routine: JSON content type, an empty basic authorization and the service's
// headers in their order; bodies go out in Windows-1252 (a character it cannot hold as "?").
class THttpPlugBoleto {
public:
    platform::net::Headers Headers;
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 30000;
    long ResponseCode = 0;

    // The answer's bytes; raises EIdHTTPProtocolException outside the 200s and NetError when
    // the service cannot be reached.
    QByteArray Get(const QString& url);
    QByteArray Post(const QString& url, const QString& body);

private:
    QByteArray envia(const QByteArray& method, const QString& url, const QByteArray& body);
};

// An answer's bytes as text (UTF-8, or Windows-1252 when they are not UTF-8).
QString TextoResposta(const QByteArray& bytes);

std::unique_ptr<THttpPlugBoleto> CriaHttpPlugBoleto(platform::db::DataSet* dados);
// Producao from the column conta_homologada, "0" without it.
void DefineAmbientePlugBoleto(platform::db::DataSet* dados, TServicosPlugBoleto& servicos);

struct tLogBoleto {
    qint64 sequencial_ttulo_receber = 0;
    QString json_envio, json_retorno, resultado, mensagem;
};
// One log row; a failure of its own is ignored and leaves the caller's transaction usable.
void GravaLogPlugBoleto(const tLogBoleto& log);

// Registers every title of `titulos` without an identifier; `observacoes` yields
// OBSERVACAO_BOLETO per title. With a memo the error and success lines go to it; without one,
// refusals 400/403 are warned at once and the other error lines raised together at the end.
// Any other failure ends the batch after the title's log row. Leaves `titulos` at its end.
void IncluiBoletosPlugBoleto(platform::db::DataSet* titulos, platform::db::DataSet* observacoes, QTextEdit* memo);
void AtualizaIntegracaoTitulo(qint64 titulo, const QString& idIntegracao, const QString& tipoRemessa);
QString RetornaTipoRemessaConta(const QVariant& conta);
// Discards the slip at the service and, once it is discarded, unlinks the title that held it.
void DescartaBoletoPlugBoleto(platform::db::DataSet* dados, const QString& idIntegracao);
// One paragraph in the colour given (a BGR colour value; 0 plain black, others bold).
void AdicionaLinhaMemo(QTextEdit* memo, const QString& texto, int cor);

struct TDadosBoleto {
    qint64 sequencialTitulo = 0;
    QString valorBoleto;   // exact decimal text
    QString nomeArquivo, origem, justificativa;
    QByteArray arquivoBoleto;
};

// State query, print request and download per registered title; the PDF stored for "E-DOC"
// (once per title) and "TITULOS_RECEBER" (always). Stops at the first failing title, raising its
// error after its log row. Leaves `titulos` at its end.
void GeraPDFBoletoPlugBoleto(platform::db::DataSet* titulos, const QString& origem, const QString& contexto,
                             const QString& justificativa);
// One print request for every registered slip of `titulos`, the PDF written to
// pasta + "QUORVANEPlugBoleto.pdf" (the temporary folder when `pasta` is empty) and printed
// ("Print") or opened ("Open"). A refusal of the service is warned and aborts the action.
void ImprimeBoletosPlugBoleto(platform::db::DataSet* titulos, const QString& modo, QTextEdit* memo, const QString& pasta);
// One slip history row; a failed insert is shown, not raised.
void GravaBoletoPDF(const TDadosBoleto& dados, const QString& origem, const QString& justificativa);
bool BoletoJaGravado(qint64 titulo);

}  // namespace slips
