// The panel's emission mode (the mode list and the kit components' operation mode), the status of
// the authority's normal and contingency servers, the communication-failure panel and the alert
// of the EPEC notes still waiting for their authorisation.
#include <QGridLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QVBoxLayout>

#include <climits>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDoc_Nativo_Modo_SQL.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocServidor.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::fiscal::TspdCTe;
using platform::fiscal::TspdMDFe;
using platform::fiscal::TspdNFe;

namespace {

// The states served by each contingency server.
const char kSvcAnNFe[] = "AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP, TO";
const char kSvcRsNFe[] = "AM, BA, GO, MA, MS, MT, PE, PR";
const char kSvcSpCTe[] = "AP, PE, RR, SP, PR, MG";
const char kSvcRsCTe[] = "AC, AL, AM, BA, CE, DF, ES, GO, MA, PA, PB, PI, RJ, RN, RO, SC, SE, TO, MT, MS, RS";
const char kTodasCTe[] = "AP, PE, RR, SP, PR, MG,AC, AL, AM, BA, CE, DF, ES, GO, MA, PA, PB, PI, RJ, RN, RO, SC, SE, TO, MT, MS, RS";

const char kEmOperacao[] = "Serviço em operação";
const char kSemStatus[] = "Não foi possível verificar o status do serviço";
const char kConsultando[] = "Consultando Status do Serviço...";

// A state is one of a list's codes; a blank state is in none.
bool naLista(const QString& uf, const char* lista) {
    const QString u = uf.trimmed().toUpper();
    if (u.isEmpty()) return false;
    for (const QString& item : QString::fromLatin1(lista).split(u','))
        if (item.trimmed() == u) return true;
    return false;
}

void informa(const QString& texto) { MessageDlg(texto, MsgDlgType::mtInformation, mbOK); }

QString ambiente(int a) { return a == 0 ? QStringLiteral("Produção") : QStringLiteral("Homologação"); }

}  // namespace

void TF_eDoc_Nativo::montaModoEDespacho() {
    // The contingency server's line under the environment and the normal server's, with its caption.
    auto* ge = static_cast<QGridLayout*>(GroupBoxEdoc->layout());
    ge->removeWidget(lblSefaz);
    ge->removeWidget(lblScan);
    ge->removeWidget(lblAmbiente);
    Label22 = new Label(GroupBoxEdoc, QStringLiteral("Label22"), QStringLiteral("Situação SVC-AN"));
    ge->addWidget(lblAmbiente, 1, 0);
    ge->addWidget(lblSefaz, 1, 1, 1, 3);
    ge->addWidget(Label22, 2, 0);
    ge->addWidget(lblScan, 2, 1, 1, 3);
    ge->removeWidget(GroupBoxMotivoContingencia);
    ge->addWidget(GroupBoxMotivoContingencia, 3, 0, 1, 4);
    // Tight rows: the print-only layout of a cancelled note has little height.
    ge->setVerticalSpacing(2);
    pnlAlerta->layout()->setContentsMargins(4, 0, 4, 0);

    pnlStatusComunicacaoManager = new Panel(Panel_Client, QStringLiteral("pnlStatusComunicacaoManager"));
    auto* hf = new QVBoxLayout(pnlStatusComunicacaoManager);
    MemoMensagemFalhaComunicacao = new Memo(pnlStatusComunicacaoManager, QStringLiteral("MemoMensagemFalhaComunicacao"));
    MemoMensagemFalhaComunicacao->setReadOnly(true);
    MemoMensagemFalhaComunicacao->setMinimumHeight(80);
    hf->addWidget(MemoMensagemFalhaComunicacao);
    pnlStatusComunicacaoManager->hide();
    static_cast<QVBoxLayout*>(Panel_Client->layout())->insertWidget(1, pnlStatusComunicacaoManager);

    TimerAtualizaStatus = new Timer(this, QStringLiteral("TimerAtualizaStatus"), 180000);
    TimerAtualizaStatus->SetEnabled(true);
    TimerStandBy = new Timer(this, QStringLiteral("TimerStandBy"), 60000);

    Q_VerificaControle = new platform::db::Query(this);
    Q_VerificaControle->setObjectName(QStringLiteral("Q_VerificaControle"));
    Q_VerificaControle->SetSql(QString::fromUtf8(Q_VerificaControle_SQL));
    Q_VerificaControle->BeforeOpen = [this](platform::db::DataSet& d) { Q_VerificaControleBeforeOpen(d); };

    comboModo->OnChange = [this](QObject* s) { comboModoChange(s); };
    comboModo->OnCloseUp = [this](QObject* s) { comboModoCloseUp(s); };
    btnAtualizaStatus->OnClick = [this](QObject* s) { btnAtualizaStatusClick(s); };
    btnContingencia->OnClick = [this](QObject* s) { btnContingenciaClick(s); };
    btnContingencia->setToolTip(QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    btnExporta->OnClick = [this](QObject*) { executaAcao([this] { exportarXmlFacade(); }); };
    btnReenvia->OnClick = [this](QObject* s) { btnReenviaClick(s); };
    TimerAtualizaStatus->OnTimer = [this](QObject* s) { TimerAtualizaStatusTimer(s); };
    TimerStandBy->OnTimer = [this](QObject* s) { TimerStandByTimer(s); };
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

// ---- the NF-e mode -------------------------------------------------------------------------

TFormaEmissao TF_eDoc_Nativo::formaEmissaoAtual() {
    const QString t = comboModo->Text();
    TFormaEmissao f;
    if (t == QLatin1String("FS-DA")) f = {5, QStringLiteral("FS-DA"), {}};
    else if (t == QLatin1String("SVC-AN")) f = {6, QStringLiteral("SVC-AN"), {}};
    else if (t == QLatin1String("SVC-RS")) f = {7, QStringLiteral("SVC-RS"), {}};
    else if (t == QLatin1String("EPEC")) f = {4, QStringLiteral("EPEC"), {}};
    else f = {1, QStringLiteral("Normal"), {}};
    f.MotivoContingencia = motivoContingencia();
    return f;
}

QString TF_eDoc_Nativo::motivoContingencia() { return ComboBoxMotivoContingencia->Text(); }

void TF_eDoc_Nativo::carregarMotivosContingencia(const QString& motivos) {
    ComboBoxMotivoContingencia->SetItems(motivosContingencia(motivos));
    ComboBoxMotivoContingencia->SetItemIndex(-1);
}

void TF_eDoc_Nativo::setarFormaEmissao(long long idNota, int formaEmissao, const QString&) {
    // The motive is the list's, whatever the caller has.
    gravarFormaEmissaoNota(idNota, formaEmissao, motivoContingencia());
}

void TF_eDoc_Nativo::aplicarFormaEmissao(TNFe& nfe) {
    const TFormaEmissao forma = formaEmissaoAtual();
    nfe.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissao(nfe.id_nota, forma.codigo, forma.MotivoContingencia);
}

void TF_eDoc_Nativo::alterarModoEmissao(const QString& modo) {
    mudaModo(modo, [this](const QString& m) {
        if (!spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
        if (m == QLatin1String("NORMAL")) spdNFe->ModoOperacao = TspdNFe::moNormal;
        else if (m == QLatin1String("EPEC")) spdNFe->ModoOperacao = TspdNFe::moEPEC;
        else if (m == QLatin1String("SVC-AN")) spdNFe->ModoOperacao = TspdNFe::moSVCAN;
        else if (m == QLatin1String("SVC-RS")) spdNFe->ModoOperacao = TspdNFe::moSVCRS;
        return spdNFe->ModoOperacao != TspdNFe::moNormal;
    });
}

void TF_eDoc_Nativo::mudaModo(const QString& modo, const std::function<bool(const QString& maiusculo)>& aplica) {
    try {
        const QString m = modo.toUpper();
        const bool contingencia = aplica(m);
        if (m == QLatin1String("NORMAL")) ComboBoxMotivoContingencia->SetItemIndex(-1);
        GroupBoxMotivoContingencia->setVisible(contingencia);
        if (contingencia)
            informa(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r' +
                    QStringLiteral("Informe o Motivo da Contingência."));
        else
            informa(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") + u'\r' +
                       ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
    }
}

void TF_eDoc_Nativo::comboModoChange(QObject*) {
    if (vPermiteContigenciaFSDA) return;
    // A marked item is not taken: back to the last one accepted.
    const int i = comboModo->ItemIndex();
    if (i >= 0 && comboModo->itemData(i).toInt() == 1) {
        comboModo->SetItemIndex(comboModo->Tag >= 0 ? comboModo->Tag : 0);
        modoRecusado_ = true;
    }
}

void TF_eDoc_Nativo::comboModoCloseUp(QObject*) {
    const int aceito = comboModo->Tag >= 0 ? comboModo->Tag : 0;
    const bool recusado = modoRecusado_;
    modoRecusado_ = false;
    if (!vPermiteContigenciaFSDA && (recusado || comboModo->Text().startsWith(QLatin1String("FS-DA")))) {
        comboModo->SetItemIndex(aceito);
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // Not confirmed: the list goes back to the mode the component is in.
    if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
        comboModo->SetItemIndex(aceito);
        return;
    }
    // Accepted also when the EPEC control restarted after the change refuses.
    rtl::ScopeExit aceita{[this] { comboModo->Tag = comboModo->ItemIndex(); }};
    alterarModoEmissaoFacade();
}

void TF_eDoc_Nativo::comboModoDrawItem(QPainter& canvas, int indice, const QRect& rect, bool selecionado) {
    desenhaItemModo(canvas, *comboModo, indice, rect, selecionado, comboModo->itemText(indice).startsWith(QLatin1String("FS-DA")));
}

void TF_eDoc_Nativo::estiloListaModos() {
    estiloDesenhado(*comboModo, !vPermiteContigenciaFSDA, QStringLiteral("ItemModoEmissao"),
                    [this](QPainter& c, int i, const QRect& r, bool s) { comboModoDrawItem(c, i, r, s); });
}

void TF_eDoc_Nativo::desabilitarItemModo(ComboBox* combo, int indice, bool marcar) {
    if (!combo || vPermiteContigenciaFSDA || !marcar || indice < 0 || indice >= combo->count() || combo->itemData(indice).toInt() == 1)
        return;
    if (combo->ItemIndex() == indice) combo->Tag = -1;
    combo->setItemData(indice, 1);
    combo->setItemText(indice, combo->itemText(indice) + QStringLiteral(" (Desabilitado)"));
}

// ---- mode lists ----------------------------------------------------------------------------

void TF_eDoc_Nativo::carregarModosEmissaoNFe() {
    QStringList itens{QStringLiteral("Normal")};
    const QString uf = spdNFe ? spdNFe->UF : QString();
    if (naLista(uf, kSvcAnNFe)) {
        itens << QStringLiteral("SVC-AN");
        Label22->SetCaption(QStringLiteral("Situação SVC-AN"));
    } else if (naLista(uf, kSvcRsNFe)) {
        itens << QStringLiteral("SVC-RS");
        Label22->SetCaption(QStringLiteral("Situação SVC-RS"));
    }
    itens << QStringLiteral("EPEC");
    comboModo->SetItems(itens);
}

void TF_eDoc_Nativo::carregarModosEmissaoNFCe() { comboModo->SetItems({QStringLiteral("Normal")}); }

void TF_eDoc_Nativo::carregarModosEmissaoCTe() {
    QStringList itens{QStringLiteral("Normal"), QStringLiteral("FS-DA")};
    const QString uf = spdCTe ? spdCTe->UF : QString();
    if (naLista(uf, kSvcSpCTe)) {
        itens << QStringLiteral("SVC-SP");
        Label22->SetCaption(QStringLiteral("Situação SVC-SP"));
    }
    if (naLista(uf, kSvcRsCTe)) {
        itens << QStringLiteral("SVC-RS");
        Label22->SetCaption(QStringLiteral("Situação SVC-RS"));
    }
    itens << QStringLiteral("EPEC") << QStringLiteral("NFF");
    comboModo->SetItems(itens);
    // The CT-e lists load before the panel shows: the company's FS-DA permission is read here, so
    // the item is marked (and refused) from the first opening on.
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaAtiva());
    estiloListaModos();
    desabilitarItemModo(comboModo, 1, true);
}

void TF_eDoc_Nativo::prepararModoEmissao(bool nfce) {
    if (nfce) {
        carregarModosEmissaoNFCe();
        comboModo->SetItemIndex(0);
        comboModo->Tag = 0;
        atualizarSituacaoSefazNFCe();
        GroupBoxMotivoContingencia->hide();
        lblAmbiente->SetCaption(ambiente(spdNFCe ? spdNFCe->GetAmbiente() : 1));
        return;
    }
    carregarModosEmissaoNFe();
    comboModo->SetItemIndex(0);
    comboModo->Tag = 0;
    atualizarSituacaoSefazNFe();
    GroupBoxMotivoContingencia->setVisible(spdNFe && spdNFe->ModoOperacao != TspdNFe::moNormal);
    lblAmbiente->SetCaption(ambiente(spdNFe ? spdNFe->GetAmbiente() : 1));
}

// ---- service status ------------------------------------------------------------------------

namespace {

// One status query into a label: "Serviço em operação" for 107, else the answer's reason; a
// query that fails or answers no status, the failure text. The answer's code, empty on failure.
QString situacaoServidor(TF_eDoc_Nativo& painel, Label& rotulo, const std::function<QString()>& consulta) {
    try {
        const QString resposta = consulta();
        painel.verificarCertificadoVencido(resposta);
        const TRetornoManager r = ParseSefazReturnSimples(resposta);
        // An answer that carries no status is a failed query.
        if (r.situacao.trimmed().isEmpty()) throw rtl::Exception(QStringLiteral("resposta sem status do serviço"));
        rotulo.SetCaption(r.situacao == QLatin1String("107") ? QString::fromUtf8(kEmOperacao) : r.descricaoRetorno);
        return r.situacao;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        rotulo.SetCaption(QString::fromUtf8(kSemStatus));
        return {};
    }
}

}  // namespace

void TF_eDoc_Nativo::atualizarSituacaoSefazNFe() {
    if (!spdNFe) return;
    TspdNFe& c = *spdNFe;
    const TspdNFe::TModoOperacao lembrado = c.ModoOperacao;
    rtl::ScopeExit volta{[&c, lembrado] { c.ModoOperacao = lembrado; }};
    c.ModoOperacao = TspdNFe::moNormal;
    const QString codigo = situacaoServidor(*this, *lblSefaz, [&c] { return c.StatusDoServico(); });
    if (codigo == QLatin1String("107")) {
        lblScan->SetCaption(QStringLiteral("Status do serviço não consultado - SEFAZ em Operação"));
        return;
    }
    if (naLista(c.UF, kSvcAnNFe)) c.ModoOperacao = TspdNFe::moSVCAN;
    else if (naLista(c.UF, kSvcRsNFe)) c.ModoOperacao = TspdNFe::moSVCRS;
    situacaoServidor(*this, *lblScan, [&c] { return c.StatusDoServico(); });
}

void TF_eDoc_Nativo::atualizarSituacaoSefazNFCe() {
    platform::fiscal::TspdNFCe* c = spdNFCe;
    if (!c) return;
    situacaoServidor(*this, *lblSefaz, [c] { return c->StatusDoServico(); });
}

void TF_eDoc_Nativo::atualizarSituacaoSefazCTe() {
    if (!spdCTe) return;
    TspdCTe& c = *spdCTe;
    const TspdCTe::TModoOperacao lembrado = c.ModoOperacao;
    // A state without a contingency server leaves the component in normal mode.
    bool restaura = true;
    rtl::ScopeExit volta{[&c, lembrado, &restaura] {
        if (restaura) c.ModoOperacao = lembrado;
    }};
    c.ModoOperacao = TspdCTe::moNormal;
    situacaoServidor(*this, *lblSefaz, [&c] { return c.StatusDoServico(); });
    if (!naLista(c.UF, kTodasCTe)) {
        restaura = false;
        lblScan->SetCaption(QStringLiteral("UF não possui servidor de SCAN"));
        return;
    }
    if (naLista(c.UF, kSvcSpCTe)) c.ModoOperacao = TspdCTe::moSVCSP;
    else if (naLista(c.UF, kSvcRsCTe)) c.ModoOperacao = TspdCTe::moSVCRS;
    situacaoServidor(*this, *lblScan, [&c] { return c.StatusDoServico(); });
}

void TF_eDoc_Nativo::atualizarSituacaoSefazMDFe() {
    if (!spdMDFe) return;
    TspdMDFe& c = *spdMDFe;
    const TspdMDFe::TModoOperacao lembrado = c.ModoOperacao;
    rtl::ScopeExit volta{[&c, lembrado] { c.ModoOperacao = lembrado; }};
    c.ModoOperacao = TspdMDFe::moNormal;
    situacaoServidor(*this, *lblSefaz, [&c] { return c.StatusDoServicoMDFe(); });
    c.ModoOperacao = TspdMDFe::moContingencia;
    situacaoServidor(*this, *lblScan, [&c] { return c.StatusDoServicoMDFe(); });
}

void TF_eDoc_Nativo::consultarStatusServico() {
    if (velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 || !btnAtualizaStatus->isEnabled()) return;
    const QString modo = formaEmissaoAtual().descricao;
    if (modo == QLatin1String("FS-DA") || modo == QLatin1String("EPEC")) return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QString::fromUtf8(kConsultando), clBlack);
    atualizarSituacaoSefazNFe();
    try {
        // With an expired certificate the button stays off (no timer gives it back) and the
        // memo keeps its line.
        if (spdNFe && !(spdNFe->VencimentoCertificado() < velmo::RetornaDataServidor())) {
            TimerAtualizaStatus->SetEnabled(spdNFe->ModoOperacao != TspdNFe::moEPEC);
            RichProgresso->clear();
        } else {
            TimerAtualizaStatus->SetEnabled(false);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

void TF_eDoc_Nativo::TimerAtualizaStatusTimer(QObject*) {
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc_Nativo::btnAtualizaStatusClick(QObject*) {
    if (!btnAtualizaStatus->isEnabled()) return;
    bool liberado = true;
    executaAcao([this, &liberado] {
        // The status routines test the button and leave it off until their timer: its state
        // afterwards is theirs, not the frame's.
        btnAtualizaStatus->setEnabled(true);
        consultarStatusFacade();
        liberado = btnAtualizaStatus->isEnabled();
    });
    btnAtualizaStatus->setEnabled(liberado);
    if (!pnlStatusComunicacaoManager->isHidden()) habilitaBotoes(false, true);
}

TFormaEmissao TF_eDoc_Nativo::formaEmissaoCTeSelecionada() {
    const QString t = comboModo->Text().toUpper();
    TFormaEmissao f{1, QStringLiteral("Normal"), {}};
    if (t.startsWith(QLatin1String("FS-DA"))) f = {5, QStringLiteral("FS-DA"), {}};
    else if (t == QLatin1String("SVC-RS")) f = {7, QStringLiteral("SVC-RS"), {}};
    else if (t == QLatin1String("SVC-SP")) f = {8, QStringLiteral("SVC-SP"), {}};
    // EPEC is the published CT-e layout's emission form 4.
    else if (t == QLatin1String("EPEC")) f = {4, QStringLiteral("EPEC"), {}};
    else if (t == QLatin1String("NFF")) f = {3, QStringLiteral("NFF"), {}};
    f.MotivoContingencia = motivoContingencia();
    return f;
}

void TF_eDoc_Nativo::alterarModoEmissaoCTe(const QString& modo) {
    mudaModo(modo, [this](const QString& m) {
        if (!spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
        if (m == QLatin1String("NORMAL")) spdCTe->ModoOperacao = TspdCTe::moNormal;
        else if (m == QLatin1String("FS-DA")) spdCTe->ModoOperacao = TspdCTe::moFSDA;
        else if (m == QLatin1String("SVC-SP")) spdCTe->ModoOperacao = TspdCTe::moSVCSP;
        else if (m == QLatin1String("SVC-RS")) spdCTe->ModoOperacao = TspdCTe::moSVCRS;
        else if (m == QLatin1String("EPEC")) spdCTe->ModoOperacao = TspdCTe::moEPEC;
        else if (m == QLatin1String("NFF")) spdCTe->ModoOperacao = TspdCTe::moNFF;
        // FS-DA asks for its motive at the send, as the other contingencies do.
        return spdCTe->ModoOperacao != TspdCTe::moNormal;
    });
}

void TF_eDoc_Nativo::consultarStatusServicoCTe() {
    if (!btnAtualizaStatus->isEnabled()) return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QString::fromUtf8(kConsultando), clBlack);
    atualizarSituacaoSefazCTe();
    try {
        TimerAtualizaStatus->SetEnabled(spdCTe && !(velmo::RetornaDataServidor() > spdCTe->VencimentoCertificado()));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

// ---- communication failure -----------------------------------------------------------------

void TF_eDoc_Nativo::exibirFalhaComunicacao(bool exibir, const QString& texto) {
    edoc::exibirFalhaComunicacao({MemoMensagemFalhaComunicacao, pnlStatusComunicacaoManager, GroupBoxProgresso, GroupBoxEdoc}, exibir, texto,
                                 [this](bool habilitar, bool manter) { habilitaBotoes(habilitar, manter); });
}

bool TF_eDoc_Nativo::verificarCertificadoVencido(const QString& resposta) {
    const QString aviso = textoCertificadoVencido(resposta);
    exibirFalhaComunicacao(!aviso.isEmpty(), aviso);
    return !aviso.isEmpty();
}

// ---- EPEC contingency ----------------------------------------------------------------------

void TF_eDoc_Nativo::TrataIndicadoresContingencia(const TFormaEmissao& forma) {
    if (!Q_Parametros->Active()) abrirParametros();
    if (forma.codigo != 1 || Q_Parametros->IsEmpty() || Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() != 1)
        return;
    long long pendentes = 0;
    try {
        pendentes = platform::db::Sql(DocumentosEPECPendentes_SQL, {{"CODIGO_EMPRESA", empresaAtiva()}}).Value().toLongLong();
        lblTextoDocumentosPendentes->SetCaption(QStringLiteral("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(pendentes));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // A count that fails hides the alert, as no count does.
        pendentes = 0;
    }
    pnlAlerta->setVisible(pendentes > 0);
    pnlAlerta->setEnabled(pendentes > 0);
}

void TF_eDoc_Nativo::HabilitarControleContingenciaEPEC(bool Habilitar) {
    // 1.
    if (!Q_Parametros->Active()) abrirParametros();
    // Switching off only stops the timer: the close of the panel calls it, and a warning there
    // would end the close handler half-way.
    if (!Habilitar) {
        TimerStandBy->SetEnabled(false);
        return;
    }
    const bool ativo = !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() == 1;
    // 2.
    if (ativo) {
        const long long minutos = Q_Parametros->FieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO")).AsInteger();
        if (minutos <= 0) {
            TimerStandBy->SetEnabled(false);
            MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                       MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
        TimerStandBy->SetInterval(int(std::min<long long>(minutos * 60000, INT_MAX)));
    } else {
        // 3.
        Habilitar = false;
    }
    // 4.
    TimerStandBy->SetEnabled(Habilitar);
}

QString TF_eDoc_Nativo::retornaModoCTe() {
    // 1. The document server's client on the company's host and port (the panel's ServerURL),
    // with TLS where the host asks for it.
    TClienteServidorEdoc cliente;
    const QString falha = cliente.carregar(empresaAtiva(), QVariant());
    if (!falha.isEmpty()) throw rtl::Exception(falha);
    const QString resposta = cliente.get(QStringLiteral("/VoruzizEROVad/cte/modo?getconfig"));
    validaException(resposta);
    const ModoCTeServidor modo = lerModoCTe(resposta);
    if (!modo.contingencia) return QStringLiteral("NORMAL");
    lblAmbiente->SetCaption(modo.homologacao ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    comboModo->SetItemIndex(1);
    GroupBoxMotivoContingencia->show();
    return QStringLiteral("CONTINGENCIA");
}

void TF_eDoc_Nativo::TimerStandByTimer(QObject*) { TrataIndicadoresContingencia(formaEmissaoAtual()); }

void TF_eDoc_Nativo::btnContingenciaClick(QObject*) {
    if (formaEmissaoAtual().descricao.toUpper() != QLatin1String("NORMAL")) {
        MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    ScreenRegistry::Open(QStringLiteral("TF_eDocContingenciaEPEC"), this);
}

}  // namespace edoc
