#pragma once
// "Integração Monioramento de Viagem": sends one load and its trip to the monitoring platform of
// its company and follows the load's monitoring state. Opened modally by the billing workspace;
// the e-document panels run it unseen through EnviaMonitoramentoSemTela. The work itself is
// TMonitoramentoViagens; the screen shows the load, the buttons and the progress.
#include <QString>

#include "frame/U_Telas.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

namespace integrations {

class TF_IntegracaoMonitoramentoViagens : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_IntegracaoMonitoramentoViagens(Form* owner = nullptr);

    TMonitoramentoViagens* Trabalho;
    // The work's fields under the screen's names, for the callers.
    qint64& vCodigoEmpresa;
    qint64& vSequencialRomaneio;
    QString& vForm;
    qint64& vIdApi;
    bool& vViagemFaturada;
    bool& vErro;
    int& vStatusCode;
    QString& actionButton;

    platform::ui::Panel* Panel1;
    platform::ui::Label *lbRomaneio, *lbTransportador, *lbPlaca;
    platform::ui::DBText *dbRomaneio, *dbCodTransportador, *dbTransportador, *dbPlaca;
    platform::ui::DataSource* DS_Romaneio;
    platform::ui::Panel* PanelBotoes;
    platform::ui::Button *btn_Envia, *btnCorrige, *btnCancela, *btnEnviaCarga, *btnEnviaPedidos, *btnProcessaRetorno, *btnCancelaRota;
    platform::ui::Button *btnApisulEnvia, *btnApisulCancela, *btnApisulBusca;
    platform::ui::GroupBox* GroupBox1;
    platform::ui::Memo* memoRetorno;
    platform::ui::Memo* mmRequest;

    void FormShow(QObject* sender);
    void CarregaDadosRomaneio(qint64 CodigoEmpresa, qint64 SequencialRomaneio);
    void btn_EnviaClick(QObject* sender);
    void btnCorrigeClick(QObject* sender);
    void btnCancelaClick(QObject* sender);
    void btnEnviaCargaClick(QObject* sender);
    void btnEnviaPedidosClick(QObject* sender);
    void btnProcessaRetornoClick(QObject* sender);
    void btnCancelaRotaClick(QObject* sender);
    void exibirLog(const QString& texto, CorLog cor);
    void HTTPRIOBeforeExecute(const QString& MethodName, const QString& SOAPRequest);
    void memoRetornoPropertiesChange(QObject*) {}

    // The billing workspace's request: company and load; for its Ravex variant no Resolve
    // button and Cancel in its place.
    void Recebe(const velmo::telas::MonitoraViagem& pedido);
    // The hidden Ravex actions with what the host's load planning gives them: the vehicle of the
    // cargo send, the default freight modality of the loads a routing return makes, and the
    // route to cancel (0: none, nothing is sent).
    void EnviaCarga(qint64 codigoVeiculo);
    void EnviaPedidos();
    void ProcessaRetorno(const QString& fretePadrao);
    void CancelaRota(qint64 idRota);

private:
    // Runs one button's action with every button disabled, so none is pressed mid-operation.
    void executa(const QString& acao);
};

extern platform::ui::GlobalForm<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;

// The panels' unseen send of one load: the screen created (owned by `dono`) but not shown, its
// show handler and send run; `log` gets the progress text. True when the trip was registered.
// A failure raises "Falha ao enviar o integração da Viagem Monitoramento do Romaneio: <load>.
// Erro: <message>".
bool EnviaMonitoramentoSemTela(platform::ui::Form* dono, qint64 codigoEmpresa, qint64 sequencialRomaneio, QString& log);

void RegistraIntegracaoMonitoramentoViagens();

}  // namespace integrations
