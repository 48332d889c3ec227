// The station's serial bar-code reader: its port opened from the station's parameters when the
// screen shows, each code read put into the bar-code edit of the line's paying bank and form,
// and the lights beside those edits.
#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>

#include <functional>
#include <map>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::Field;
using platform::serial::ComLed;
using platform::serial::ComPort;
using platform::serial::FlowControl;
using platform::serial::Parity;
using platform::serial::StopBits;

namespace {

QString lt(const char* t) { return QString::fromUtf8(t); }

// Each light, the bar-code edit it stands beside, and its label: its own (written by its
// handler) or a fixed one.
struct LuzLeitor {
    const char* luz;
    const char* edit;
    const char* rotulo;
    bool proprio;  // the label its handler writes
};
const LuzLeitor kLuzes[] = {
    {"ComLed1", "ed_Codigo_Barra", "lblCodBarBrd", true},
    {"ComLed2", "edtCodBarHSBC", "lblCodBarHSBC", true},
    {"ComLed3", "edtCodBarBB", "lblCodBarBrasil", true},
    {"ComLed4", "edtCodBarReal", "lblCodBarraReal", true},
    {"ComLed5", "edtCodBarUnb", "lblCodBarraUnb", true},
    {"ComLed6", "edtCodBarCtb", "lblCodBarraCtb", true},
    {"ComLed7", "edtCodBarItau", "lblCodBarraItau", true},
    {"ComLed8", "edtCodBarSantander", "lblCodBarraSantander", true},
    {"ComLed9", "edtCodBarBradesco", "lblLeitorBradesco", false},
    {"ComLed10", "edtCodBarraBradescoCtaTriComCodigoBarra", "lblLeitorBradescoCtaTri", false},
    {"ComLed11", "edtCodBarraSantanderCtaTriComCodigoBarra", "lblLeitorSantanderCtaTri", false},
    {"ComLed12", "edtSofisaCodBarraTT", "lblLeitorSofisa", false},
    {"ComLed13", "edtBanrisulCodBarraTT", "lblLeitorBanrisul", false},
    {"ComLed14", "edtSafraCodBarraTT", "lblLeitorSafra", false},
    {"ComLedSicoob", "EdtCodBarraSicoob", "LblCodBarSicoob", true},
    {"ComLedCtoSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra", "LblCodBarCtoSicoob", true},
};

// Which edit receives a code: by paying bank, for the bill and tax form ("11") and any other.
struct DestinoLeitor {
    long long banco;
    int leiaute;  // bank 237: 1 "CNAB 240", -1 any other layout, 0 not asked
    const char* contas;
    const char* outras;
};
const DestinoLeitor kDestinos[] = {
    {1, 0, "edtCodBarBB", "edtCodBarBB"},
    {33, 0, "edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander"},
    {41, 0, "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT"},
    {237, 1, "edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco"},
    {237, -1, "ed_Codigo_Barra", "ed_Codigo_Barra"},
    {341, 0, "edtCodBarItau", "edtCodBarItau"},
    {356, 0, "edtCodBarReal", "edtCodBarReal"},
    {399, 0, "edtCodBarHSBC", "edtCodBarHSBC"},
    {409, 0, "edtCodBarUnb", "edtCodBarUnb"},
    {422, 0, "edtSafraCodBarraTT", "edtSafraCodBarraTT"},
    {637, 0, "EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT"},
    {745, 0, "edtCodBarCtb", "edtCodBarCtb"},
    {756, 0, "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob"},
};

// Puts `w` right after `edit` in the edit's line.
void aoLadoDoEdit(QWidget* edit, std::initializer_list<QWidget*> ws) {
    QLayout* l = edit && edit->parentWidget() ? edit->parentWidget()->layout() : nullptr;
    if (qobject_cast<QGridLayout*>(l)) return modalidade::AoLadoDe(edit, ws);
    QBoxLayout* caixa = nullptr;
    int i = -1;
    // The edit may stand in a line nested in the page's layout.
    std::function<bool(QLayout*)> procura = [&](QLayout* lay) {
        if (!lay) return false;
        for (int k = 0; k < lay->count(); ++k) {
            QLayoutItem* it = lay->itemAt(k);
            if (it->widget() == edit) {
                caixa = qobject_cast<QBoxLayout*>(lay);
                i = k;
                return caixa != nullptr;
            }
            if (it->layout() && procura(it->layout())) return true;
        }
        return false;
    };
    if (!procura(l)) return;
    for (QWidget* w : ws) caixa->insertWidget(++i, w);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaLeitor() {
    ComPortLeitor = new ComPort(this, QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = new platform::serial::ComDataPacket(this, QStringLiteral("ComDataPacketLeitor"));
    ComDataPacketLeitor->SetComPort(ComPortLeitor);
    ComDataPacketLeitor->OnPacket = [this](QObject* s, const QString& str) {
        Dispatch(this, [&] { ComDataPacketLeitorPacket(s, str); });
    };
    Q_ParametroPerifericos = velmo::CriaConsulta(this, "Q_ParametroPerifericos", Q_ParametroPerifericos_SQL);
    B_Leitor->setToolTip(QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    B_Leitor->OnClick = [this](QObject* s) { B_LeitorClick(s); };
    using Handler = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject*, bool);
    const std::map<QString, Handler> handlers = {
        {QStringLiteral("ComLed1"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {QStringLiteral("ComLed12"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {QStringLiteral("ComLed13"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {QStringLiteral("ComLed14"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change},
        {QStringLiteral("ComLed2"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change},
        {QStringLiteral("ComLed3"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change},
        {QStringLiteral("ComLed4"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change},
        {QStringLiteral("ComLed5"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change},
        {QStringLiteral("ComLed6"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change},
        {QStringLiteral("ComLed7"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {QStringLiteral("ComLed9"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {QStringLiteral("ComLed10"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {QStringLiteral("ComLed11"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change},
        {QStringLiteral("ComLed8"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change},
        {QStringLiteral("ComLedSicoob"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange},
        {QStringLiteral("ComLedCtoSicoob"), &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange},
    };
    for (const LuzLeitor& l : kLuzes) {
        auto* edit = Componente<QLineEdit>(lt(l.edit));
        if (!edit) continue;
        auto* luz = new ComLed(edit->parentWidget(), lt(l.luz));
        auto* rotulo = new Label(edit->parentWidget(), lt(l.rotulo),
                                 QLatin1String(l.rotulo) == QLatin1String("lblCodBarBrd") ? QStringLiteral("Leitor CodBar desativado")
                                                                                          : QStringLiteral("Leitor CodBar"));
        aoLadoDoEdit(edit, {luz, rotulo});
        luz->SetComPort(ComPortLeitor);
        const Handler h = handlers.at(lt(l.luz));
        luz->OnChange = [this, h](QObject* s, bool on) { Dispatch(this, [&] { (this->*h)(s, on); }); };
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rotuloLeitor(const char* rotulo, bool lit) {
    if (auto* l = Componente<Label>(lt(rotulo)))
        l->SetCaption(lit ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change(QObject*, bool lit) { rotuloLeitor("lblCodBarBrd", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change(QObject*, bool lit) { rotuloLeitor("lblCodBarHSBC", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change(QObject*, bool lit) { rotuloLeitor("lblCodBarBrasil", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change(QObject*, bool lit) { rotuloLeitor("lblCodBarraReal", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change(QObject*, bool lit) { rotuloLeitor("lblCodBarraUnb", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change(QObject*, bool lit) { rotuloLeitor("lblCodBarraCtb", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change(QObject*, bool lit) { rotuloLeitor("lblCodBarraItau", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change(QObject*, bool lit) { rotuloLeitor("lblCodBarraSantander", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange(QObject*, bool lit) { rotuloLeitor("LblCodBarSicoob", lit); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange(QObject*, bool lit) { rotuloLeitor("LblCodBarCtoSicoob", lit); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitor() {
    try {
        // 1.
        ComPortLeitor->Close();
        // 2.
        Q_ParametroPerifericos->Close();
        const QVariant empresa = velmo::RetornaEmpresa();
        Q_ParametroPerifericos->ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa.isNull() ? QVariant() : QVariant(empresa.toLongLong()));
        QString estacao;
        Q_ParametroPerifericos->ParamByName(QStringLiteral("estacao")).setValue(velmo::RetornaNomeEstacao(estacao).toUpper());
        Q_ParametroPerifericos->Open();
        // 4.
        if (Q_ParametroPerifericos->IsEmpty()) return;
        // 3.
        auto& q = *Q_ParametroPerifericos;
        ComPortLeitor->SetPort(q.FieldByName(QStringLiteral("PORTA_LEITOR")).AsString());
        const long long velocidade = q.FieldByName(QStringLiteral("BITS_SEGUNDOS_LEITOR")).AsInteger();
        for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
            if (velocidade == v) ComPortLeitor->SetBaudRate(v);
        const long long dados = q.FieldByName(QStringLiteral("BITS_DADOS_LEITOR")).AsInteger();
        if (dados >= 5 && dados <= 8) ComPortLeitor->SetDataBits(int(dados));
        // Read as a number, an empty column is 0: two stop bits.
        const platform::db::Field& parada = q.FieldByName(QStringLiteral("BITS_PARADA_LEITOR"));
        const double p = parada.IsNull() ? 0 : parada.AsFloat();
        ComPortLeitor->SetStopBits(p == 1 ? StopBits::One : p == 1.5 ? StopBits::OneAndHalf : StopBits::Two);
        const QString paridade = q.FieldByName(QStringLiteral("PARIDADE_LEITOR")).AsString();
        ComPortLeitor->SetParity(paridade == QLatin1String("Nenhum")        ? Parity::None
                                 : paridade == QLatin1String("Par")         ? Parity::Even
                                 : paridade == QStringLiteral("Ímpar")      ? Parity::Odd
                                 : paridade == QLatin1String("Marca")       ? Parity::Mark
                                                                            : Parity::Space);
        const QString fluxo = q.FieldByName(QStringLiteral("CONTROLE_FLUXO_LEITOR")).AsString();
        if (fluxo == QLatin1String("Nenhum")) ComPortLeitor->SetFlowControl(FlowControl::None);
        else if (fluxo == QLatin1String("Hardware")) ComPortLeitor->SetFlowControl(FlowControl::Hardware);
        else if (fluxo == QLatin1String("Software")) ComPortLeitor->SetFlowControl(FlowControl::Software);
        ComDataPacketLeitor->StartString.clear();
        ComDataPacketLeitor->StopString = QStringLiteral("\r\n");
        ComPortLeitor->Open();
    } catch (const std::exception&) {
        // 5.
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas configurações no cadastro de "
                                  "parâmetros ou no botão \"Leitor\" desta Tela!"),
                   MsgDlgType::mtError, mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(QObject*) {
    try {
        ComPortLeitor->Close();
        ComPortLeitor->ShowSetupDialog();
        if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
    } catch (const std::exception&) {
        // The clerk tries again through the button; the lights show the port closed.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(QObject*, const QString& str) {
    // 1.
    const QString codigo = rtl::Trim(str);
    // 2.
    if (!MainTable || !MainTable->Active()) return;
    Field* bancoCampo = campo("CODIGO_BANCO_MODALIDADE");
    const long long banco = bancoCampo && !bancoCampo->IsNull() ? bancoCampo->AsInteger() : 0;
    const bool contas = campo("MODALIDADE_PAGAMENTO")->AsString() == QLatin1String("11");
    const int leiaute = leiaute_pagfor == QLatin1String("CNAB 240") ? 1 : -1;
    // 3.
    for (const DestinoLeitor& d : kDestinos) {
        if (d.banco != banco || (d.leiaute != 0 && d.leiaute != leiaute)) continue;
        if (auto* e = Componente<QLineEdit>(lt(contas ? d.contas : d.outras))) e->setText(codigo);
        return;
    }
    // 4.
    MessageDlg(QStringLiteral("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"), MsgDlgType::mtError, mbOK);
}

}  // namespace payables
