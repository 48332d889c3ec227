#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include <QColor>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace integrations {

using namespace platform::ui;

GlobalForm<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;

namespace {

const QString kCaption = QStringLiteral("Integração Monioramento de Viagem");

Button* botao(QWidget* pai, const char* nome, const QString& caption, int left, bool visivel) {
    auto* b = new Button(pai, QString::fromLatin1(nome), caption);
    b->setGeometry(left, 8, 75, 25);
    b->setVisible(visivel);
    return b;
}

}  // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(Form* owner)
    : Form(owner),
      Trabalho(new TMonitoramentoViagens(this)),
      vCodigoEmpresa(Trabalho->vCodigoEmpresa),
      vSequencialRomaneio(Trabalho->vSequencialRomaneio),
      vForm(Trabalho->vForm),
      vIdApi(Trabalho->vIdApi),
      vViagemFaturada(Trabalho->vViagemFaturada),
      vErro(Trabalho->vErro),
      vStatusCode(Trabalho->vStatusCode),
      actionButton(Trabalho->actionButton) {
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    setWindowTitle(kCaption);
    resize(720, 480);
    DS_Romaneio = new DataSource(this, QStringLiteral("DS_Romaneio"), Trabalho->Q_Romaneio);

    auto* raiz = new QVBoxLayout(this);
    Panel1 = new Panel(this, QStringLiteral("Panel1"));
    Panel1->setFixedHeight(64);
    auto* topo = new QGridLayout(Panel1);
    lbRomaneio = new Label(Panel1, QStringLiteral("lbRomaneio"), QStringLiteral("Romaneio"));
    lbTransportador = new Label(Panel1, QStringLiteral("lbTransportador"), QStringLiteral("Motorista"));
    lbPlaca = new Label(Panel1, QStringLiteral("lbPlaca"), QStringLiteral("Placa"));
    dbRomaneio = new DBText(Panel1, QStringLiteral("dbRomaneio"), DS_Romaneio, QStringLiteral("sequencial_romaneio"));
    dbCodTransportador = new DBText(Panel1, QStringLiteral("dbCodTransportador"), DS_Romaneio, QStringLiteral("id_entidade_motorista"));
    dbTransportador = new DBText(Panel1, QStringLiteral("dbTransportador"), DS_Romaneio, QStringLiteral("nome"));
    dbPlaca = new DBText(Panel1, QStringLiteral("dbPlaca"), DS_Romaneio, QStringLiteral("placa_veiculo"));
    topo->addWidget(lbRomaneio, 0, 0);
    topo->addWidget(lbTransportador, 0, 1, 1, 2);
    topo->addWidget(lbPlaca, 0, 3);
    topo->addWidget(dbRomaneio, 1, 0);
    topo->addWidget(dbCodTransportador, 1, 1);
    topo->addWidget(dbTransportador, 1, 2);
    topo->addWidget(dbPlaca, 1, 3);
    topo->setColumnStretch(2, 1);
    raiz->addWidget(Panel1);

    PanelBotoes = new Panel(this, QStringLiteral("PanelBotoes"));
    PanelBotoes->setFixedHeight(41);
    btn_Envia = botao(PanelBotoes, "btn_Envia", QStringLiteral("Envia"), 4, true);
    btnCorrige = botao(PanelBotoes, "btnCorrige", QStringLiteral("Resolve"), 81, true);
    btnCancela = botao(PanelBotoes, "btnCancela", QStringLiteral("Cancela"), 158, true);
    btnEnviaCarga = botao(PanelBotoes, "btnEnviaCarga", QStringLiteral("Envia Carga"), 235, false);
    btnEnviaPedidos = botao(PanelBotoes, "btnEnviaPedidos", QStringLiteral("Envia Pedidos"), 312, false);
    btnProcessaRetorno = botao(PanelBotoes, "btnProcessaRetorno", QStringLiteral("Processa Retorno"), 389, false);
    btnCancelaRota = botao(PanelBotoes, "btnCancelaRota", QStringLiteral("Cancelar Rotas"), 466, false);
    btnApisulEnvia = botao(PanelBotoes, "btnApisulEnvia", QStringLiteral("Envia Apisul"), 543, false);
    btnApisulCancela = botao(PanelBotoes, "btnApisulCancela", QStringLiteral("Cancela Apisul"), 543, false);
    btnApisulBusca = botao(PanelBotoes, "btnApisulBusca", QStringLiteral("Busca Apisul"), 543, false);
    raiz->addWidget(PanelBotoes);

    GroupBox1 = new GroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral(" Progresso "));
    auto* progresso = new QVBoxLayout(GroupBox1);
    memoRetorno = new Memo(GroupBox1, QStringLiteral("memoRetorno"));
    memoRetorno->setReadOnly(true);
    progresso->addWidget(memoRetorno);
    mmRequest = new Memo(GroupBox1, QStringLiteral("mmRequest"));
    mmRequest->setVisible(false);
    raiz->addWidget(GroupBox1, 1);

    OnShow = [this](QObject* s) { FormShow(s); };
    btn_Envia->OnClick = [this](QObject* s) { btn_EnviaClick(s); };
    btnCorrige->OnClick = [this](QObject* s) { btnCorrigeClick(s); };
    btnCancela->OnClick = [this](QObject* s) { btnCancelaClick(s); };
    btnEnviaCarga->OnClick = [this](QObject* s) { btnEnviaCargaClick(s); };
    btnEnviaPedidos->OnClick = [this](QObject* s) { btnEnviaPedidosClick(s); };
    btnProcessaRetorno->OnClick = [this](QObject* s) { btnProcessaRetornoClick(s); };
    btnCancelaRota->OnClick = [this](QObject* s) { btnCancelaRotaClick(s); };
    btnApisulEnvia->OnClick = [this](QObject*) { Trabalho->Apisul()->Envia(*Trabalho); };
    btnApisulCancela->OnClick = [this](QObject*) { Trabalho->Apisul()->Cancela(*Trabalho); };
    btnApisulBusca->OnClick = [this](QObject*) { Trabalho->Apisul()->Busca(*Trabalho); };
    Trabalho->OnLog = [this](const QString& t, CorLog c) { exibirLog(t, c); };
    Trabalho->OnRequisicaoSoap = [this](const QString& r) { HTTPRIOBeforeExecute(QString(), r); };
}

void TF_IntegracaoMonitoramentoViagens::Recebe(const velmo::telas::MonitoraViagem& pedido) {
    vCodigoEmpresa = pedido.codigoEmpresa;
    vSequencialRomaneio = pedido.sequencialRomaneio;
    if (pedido.doFaturamento) {
        vForm = QStringLiteral("Faturamento");
        btnCorrige->setVisible(false);
        btnCancela->move(81, btnCancela->y());
    }
}

void TF_IntegracaoMonitoramentoViagens::FormShow(QObject*) {
    const QString sufixo = Trabalho->FormShow();
    // The caption goes on the instance the callers hold.
    TF_IntegracaoMonitoramentoViagens* tela = F_IntegracaoMonitoramentoViagens.Assigned() ? F_IntegracaoMonitoramentoViagens.get() : this;
    if (!sufixo.isEmpty()) tela->setWindowTitle(kCaption + sufixo);
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(qint64, qint64) {
    // PathFind shows the driver's code; the others the driver's entity.
    dbCodTransportador->SetDataField(Trabalho->Layout() == QLatin1String("P") ? QStringLiteral("codigo_motorista")
                                                                              : QStringLiteral("id_entidade_motorista"));
}

void TF_IntegracaoMonitoramentoViagens::executa(const QString& acao) {
    QList<Button*> botoes = PanelBotoes->findChildren<Button*>();
    QList<Button*> desligados;
    for (Button* b : botoes)
        if (b->isEnabled()) {
            b->setEnabled(false);
            desligados << b;
        }
    try {
        Trabalho->ExecutaBotao(acao);
    } catch (...) {
        for (Button* b : desligados) b->setEnabled(true);
        throw;
    }
    for (Button* b : desligados) b->setEnabled(true);
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(QObject*) { executa(QStringLiteral("Envia")); }
void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(QObject*) { executa(QStringLiteral("Resolve")); }
void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(QObject*) {
    if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    executa(QStringLiteral("Cancela"));
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(QObject*) { executa(QStringLiteral("Envia Carga")); }
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(QObject*) { executa(QStringLiteral("Envia Pedido")); }
void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(QObject*) { executa(QStringLiteral("Processa Retorno")); }
void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(QObject*) { executa(QStringLiteral("Cancela Rota")); }

void TF_IntegracaoMonitoramentoViagens::EnviaCarga(qint64 codigoVeiculo) {
    Trabalho->vCodigoVeiculoCarga = codigoVeiculo;
    btnEnviaCargaClick(this);
}
void TF_IntegracaoMonitoramentoViagens::EnviaPedidos() { btnEnviaPedidosClick(this); }
void TF_IntegracaoMonitoramentoViagens::ProcessaRetorno(const QString& fretePadrao) {
    Trabalho->vFretePadrao = fretePadrao;
    btnProcessaRetornoClick(this);
}
void TF_IntegracaoMonitoramentoViagens::CancelaRota(qint64 idRota) {
    Trabalho->vidRetornoRoteirizador = idRota;
    btnCancelaRotaClick(this);
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, CorLog cor) {
    const QColor c(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    const QString linha = texto.toHtmlEscaped();
    memoRetorno->appendHtml(cor == kCorPreto ? QStringLiteral("<span style=\"color:#000000\">%1</span>").arg(linha)
                                             : QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>").arg(c.name(), linha));
    memoRetorno->repaint();
}

void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const QString&, const QString& SOAPRequest) { mmRequest->SetText(SOAPRequest); }

bool EnviaMonitoramentoSemTela(Form* dono, qint64 codigoEmpresa, qint64 sequencialRomaneio, QString& log) {
    auto* tela = Form::Create<TF_IntegracaoMonitoramentoViagens>(dono);
    F_IntegracaoMonitoramentoViagens = tela;
    bool faturada = false;
    try {
        tela->vCodigoEmpresa = codigoEmpresa;
        tela->vSequencialRomaneio = sequencialRomaneio;
        tela->FormShow(tela);
        tela->btn_EnviaClick(tela);
        faturada = tela->vViagemFaturada;
        log = tela->memoRetorno->Text();
    } catch (const std::exception& e) {
        log = tela->memoRetorno->Text();
        tela->Free();
        throw rtl::Exception(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: %1. Erro: %2")
                                 .arg(sequencialRomaneio)
                                 .arg(ExceptionMessage(e)));
    }
    tela->Free();
    return faturada;
}

void RegistraIntegracaoMonitoramentoViagens() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kMonitoramentoViagens), [](Form* dono) {
                      auto* f = Form::Create<TF_IntegracaoMonitoramentoViagens>(dono);
                      F_IntegracaoMonitoramentoViagens = f;
                      return f;
                  },
                  ModalRule::Modal, {}};
    def.Takes(&TF_IntegracaoMonitoramentoViagens::Recebe);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace integrations
