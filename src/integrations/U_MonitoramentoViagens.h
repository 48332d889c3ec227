#pragma once
// The work of the trip-monitoring screen, shown or run unattended by the e-document panels: the
// company's platform (by its monitoring layout letter), the parameter and state check of each
// operation, the platform login with its cached token, the REST client every platform call
// shares, the integration-log row, the HTTP status check and the progress lines, and the
// dispatchers that run the platform calls in their order.
//
// The calls of each platform are interfaces (IPathFind, ITrafegus, IRavex, IApisul) that the
// platform's module registers at start-up in PlataformasMonitoramento(); a dispatcher that needs
// a platform not registered in this build refuses with a message.
//
// Passwords and tokens of the registry never reach a progress line or a log row.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/net/Net.h"
#include "platform/net/SoapClient.h"

namespace platform::db {
class Query;
}

namespace integrations {

// A colour as 0x00BBGGRR: 0 black (progress), 255 red (refusals, failures), 32768 green (success).
using CorLog = int;
inline constexpr CorLog kCorPreto = 0;
inline constexpr CorLog kCorVermelho = 255;
inline constexpr CorLog kCorVerde = 32768;
inline constexpr CorLog kCorAzul = 0xFF0000;
// The system highlight colour: a record already integrated or not found.
inline constexpr CorLog kCorDestaque = 0xD77800;

class TMonitoramentoViagens;

// PathFind: the loading confirmation and the trip release.
class IPathFind {
public:
    virtual ~IPathFind() = default;
    virtual bool ConfirmarCarregamento(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool LiberarViagem(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool ConsultarLiberacaoViagem(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool ReverterLiberacaoViagem(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
};

// Trafegus: the look-ups before the trip, its insertion, update and cancellation.
class ITrafegus {
public:
    virtual ~ITrafegus() = default;
    virtual bool BuscarVeiculoTrafegus(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool BuscarMotorista(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool BuscarAjudante(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool BuscarTransportador(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool InserirViagem(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool AtualizarViagem(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
    virtual bool CancelarViagem(TMonitoramentoViagens& m, const QString& ARecurso) = 0;
};

// Ravex over REST: the billed trip with its deliveries and notes, its cancellation, the vehicle
// and carrier, the orders, and the routing round trip; each runs after the check and the login.
class IRavex {
public:
    virtual ~IRavex() = default;
    virtual void EnviaViagem(TMonitoramentoViagens& m) = 0;
    virtual void CancelaViagem(TMonitoramentoViagens& m) = 0;
    virtual void EnviaCarga(TMonitoramentoViagens& m) = 0;
    virtual void EnviaPedidos(TMonitoramentoViagens& m) = 0;
    virtual void RoteirizadorRetorno(TMonitoramentoViagens& m) = 0;
    virtual void RoteirizadorCancelaRotas(TMonitoramentoViagens& m) = 0;
    virtual void openQuerys(TMonitoramentoViagens& m, const QString& vProcesso) = 0;
};

// The ApisulLog trip registration (SMP): what its three hidden buttons do.
class IApisul {
public:
    virtual ~IApisul() = default;
    virtual void Envia(TMonitoramentoViagens& m) = 0;
    virtual void Busca(TMonitoramentoViagens& m) = 0;
    virtual void Cancela(TMonitoramentoViagens& m) = 0;
};

// One instance of a platform's calls per screen.
struct PlataformasMonitoramento {
    std::function<std::unique_ptr<IPathFind>()> pathFind;
    std::function<std::unique_ptr<ITrafegus>()> trafegus;
    std::function<std::unique_ptr<IRavex>()> ravex;
    std::function<std::unique_ptr<IApisul>()> apisul;
};
PlataformasMonitoramento& Plataformas();

// The answer of a REST call: its status and body as they came.
struct RespostaRest {
    long status = 0;
    QByteArray corpo;
    QString texto() const { return QString::fromUtf8(corpo); }
};

class TMonitoramentoViagens : public QObject {
    Q_OBJECT
public:
    explicit TMonitoramentoViagens(QObject* owner = nullptr);
    ~TMonitoramentoViagens() override;

    // Set by the caller.
    qint64 vCodigoEmpresa = 0;
    qint64 vSequencialRomaneio = 0;
    QString vForm;
    // Chosen by FormShow: the registered service of the company's platform.
    qint64 vIdApi = 0;
    QString actionButton;
    bool vErro = false;
    bool vViagemFaturada = false;
    // Status of the last platform answer; 999 for a local refusal.
    int vStatusCode = 0;
    QString vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
    QString accessToken, vIdRota;
    qint64 vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0, vidRetornoRoteirizador = 0;
    bool vExisteTransportadora = false;
    // What the host's load planning gives the hidden Ravex actions: the vehicle of "Envia Carga"
    // and the default freight modality of the loads a routing return makes ("0" when empty).
    qint64 vCodigoVeiculoCarga = 0;
    QString vFretePadrao;

    platform::db::Query* Q_Parametros;
    platform::db::Query* Q_ParametrosIntegracao;
    platform::db::Query* Q_ValidaToken;
    platform::db::Query* Q_Romaneio;
    platform::db::Query* Q_ValidaStatusRomaneio;
    platform::db::Query* Q_BuscaAjudanteRomaneio;
    platform::db::Query* Q_ValidaRotaIdRomaneio;
    platform::db::Query* Q_ValidaRotaMonitoramentoPOI;

    // The SOAP transport of the SMP calls; its request is handed to OnRequisicaoSoap before it goes.
    platform::net::soap::HttpRio HTTPRIO;
    std::function<void(const QString& texto)> OnRequisicaoSoap;
    // The last request of that transport as it went (what the screen's hidden memo shows).
    QString mmRequest;

    // Where progress lines go when the document-server panel is not shown (the screen's memo).
    std::function<void(const QString& texto, CorLog cor)> OnLog;
    // Every line written since the work was created, as the memo holds them.
    QString TextoRetorno() const { return linhas_.join(u'\n'); }

    // The layout letter of the company's parameters ("" when the company has none).
    QString Layout() const;
    // Reads the company's parameters and chooses the service; the caption suffix of the
    // platform (" - PathFind" ...), empty for any other letter. Then loads the load's data.
    QString FormShow();
    void CarregaDadosRomaneio(qint64 CodigoEmpresa, qint64 SequencialRomaneio);

    // The dispatchers; each answers the empty text.
    QString OperacaoEnvia(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoResolve(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoCancela(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoEnviaCarga(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoEnviaPedido(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorRetorno(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaRotas(qint64 AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaPedidos(qint64 AIdAPI, const QString& AIntegracao);

    // A button's action: its name into actionButton, the report fields cleared, the dispatcher
    // run with vIdApi and the layout; any failure is shown in the progress and written to the
    // integration log (nothing raises except a failure of that log row itself).
    void ExecutaBotao(const QString& acao);

    // True when the operation may go on; each refusal is a red line, vStatusCode 999 and vErro.
    bool ValidaParametrizacao(qint64 AIdAPI, const QString& AIntegracao);
    // Puts the platform's authentication on the REST client; a missing login resource is shown
    // and ends the operation with a silent abort; a failed login answers false.
    bool Autenticacao(qint64 AIdAPI, const QString& ARecurso);
    void exibirLog(const QString& texto, CorLog cor);
    // One integration-log row for the resource of the service (nothing when it is not registered),
    // and the resource's pointer moved to now (except for "obterRotas"). Database errors raise.
    void gravarLogIntegracao(const QString& ARecurso, int AOperacao, qint64 AIdAPI, int AStatus, const QString& AChave,
                             const QString& AEnvio, const QString& ARetorno, const QString& AIdentificador);
    // Raises the status's message for a 4xx status.
    static void verificarStatusHttp(int status);
    // The next value of a sequence; "Sequence <name> não existe!" when there is none.
    static qint64 Sequence(const QString& ANome_Sequence);
    // The first value of the key, depth-first, in a JSON object; empty when none or not JSON.
    static QString getCamposJsonString(const QString& json, const QString& value);

    // One REST request with the authentication chosen by Autenticacao (none before it), a fresh
    // request each time (time-out 30 s). vStatusCode gets the answer's status; a failed
    // connection raises NetError.
    RespostaRest ExecutaRest(const QByteArray& metodo, const QString& url, const QByteArray& corpo = {},
                             const QByteArray& tipoConteudo = "application/json",
                             const QList<QPair<QByteArray, QByteArray>>& cabecalhos = {});
    // The first steps of every platform call: the start line, then the registry's resource; a
    // resource without login or not registered is refused (status 999, the member named in the
    // report fields, a red line) with a silent abort, or, levanta, by raising its text for the
    // operation's handler to show. Answers the resource's URL.
    QString RecursoPlataforma(qint64 AIdAPI, const QString& ARecurso, const QString& membro, const QString& inicio, bool levanta = false);
    // The load's monitoring state, on a statement of its own.
    void GravaStatusMonitoramento(const QString& estado);
    // The URL with every occurrence of the placeholder replaced by the value as one path segment.
    static QString SubstituiMarcador(QString url, const QString& marcador, const QString& valor);

    // Status of the last REST answer (0 before any, or after a failed connection).
    long StatusUltimaResposta() const { return statusUltimo_; }

    // The platform calls of this build (null when the platform's module is not in it).
    IPathFind* PathFind();
    ITrafegus* Trafegus();
    IRavex* Ravex();
    IApisul* Apisul();

    // A text with the registry's password and the tokens in force masked.
    QString semSegredos(QString texto) const;

private:
    enum class Autenticador { Nenhum, Basic, Bearer };
    bool autentica(qint64 AIdAPI, const QString& ARecurso);
    void recusa(const QString& topico, const QString& identificador, const QString& mensagem);
    bool iniciaOperacao(qint64 AIdAPI, const QString& AIntegracao);
    template <class T>
    T* plataforma(std::unique_ptr<T>& p, const std::function<std::unique_ptr<T>()>& f, const char* nome);

    Autenticador autenticador_ = Autenticador::Nenhum;
    QString usuarioBasic_, senhaBasic_;
    QStringList segredos_;
    long statusUltimo_ = 0;
    QStringList linhas_;
    std::unique_ptr<platform::net::Session> sessao_;
    std::unique_ptr<IPathFind> pathFind_;
    std::unique_ptr<ITrafegus> trafegus_;
    std::unique_ptr<IRavex> ravex_;
    std::unique_ptr<IApisul> apisul_;
};

}  // namespace integrations
