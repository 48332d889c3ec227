// The document-server panel's steps around an NF-e send that are shared with the in-process
// panel: card pre-authorisations and captures, the carrier e-mail, the loads handed to trip
// monitoring and traceability, and the load grid's spreadsheet export.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;
using namespace platform::ui;

namespace {


const QString kConfirmaMonitoramento = QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?");

// The REST trip monitoring runs for companies whose sales parameters follow trips on layout "T".
bool usaMonitoramentoRest(long long empresa) {
    Sql parametros(Q_ValidaMonitoramentoInegracao_SQL, {{"CODIGO_EMPRESA", empresa}});
    Query& m = parametros.Open();
    return !m.IsEmpty() && m.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1 &&
           m.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString().trimmed() == QLatin1String("T");
}

}  // namespace

void TF_eDoc::consultarPagamentoCartao(Query& selecao) {
    if (auto& f = PassosAposEnvio().ConsultarPagamentoCartao) f(*this, selecao);
}

void TF_eDoc::capturarTransacaoCartao() {
    if (auto& f = PassosAposEnvio().CapturarTransacaoCartao) f(*this);
}

void TF_eDoc::EnviarEmailTransportadora(Query& notas) { edoc::EnviarEmailTransportadora(*this, notas, {}); }

void TF_eDoc::enviarViagemMonitoramento() {
    if (auto& f = PassosAposEnvio().EnviarViagemMonitoramento) f(*this, empresaAtiva());
}

void TF_eDoc::cancelarViagemMonitoramento() {
    if (auto& f = PassosAposEnvio().CancelarViagemMonitoramento) f(*this, empresaAtiva());
}

void TF_eDoc::enviarSafeTrace() {
    if (auto& f = PassosAposEnvio().EnviarSafeTrace) f(*this, empresaAtiva());
}

void TF_eDoc::integrarMonitoramentoViagem() {
    if (auto& f = PassosAposEnvio().IntegrarMonitoramentoViagem) f(*this, empresaAtiva());
}

void TF_eDoc::integrarCargasAposEnvio() {
    if (utilizaSistemaMonitoramento) enviarViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviarSafeTrace();
    if (usaMonitoramentoRest(empresaAtiva())) integrarMonitoramentoViagem();
}

void TF_eDoc::BtnMonitoramentoClick(QObject*) {
    if (!BtnMonitoramento->isEnabled()) return;
    if (MessageDlg(kConfirmaMonitoramento, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    selecionarNFe();
    enviarViagemMonitoramento();
}

void TF_eDoc::btnExportaRomaneioExcelClick(QObject*) {
    if (platform::db::TemLinhas(Q_Romaneio)) velmo::ExportaGridExcel(*DBTVRomaneio);
}

// The in-process panel's buttons of the same steps.
void RegistraIntegracoesPainelNativo() {
    // The panel's own guards ran before: its button was enabled to be clicked.
    Ganchos().Monitoramento = [](TF_eDoc_Nativo& p) {
        if (MessageDlg(kConfirmaMonitoramento, MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
        Query* selecao = p.selecionarNFe();
        if (selecao && GanchosEnvio().EnviarIntegracaoMonitoramento) GanchosEnvio().EnviarIntegracaoMonitoramento(p, *selecao);
    };
    Ganchos().ExportaRomaneioExcel = [](TF_eDoc_Nativo& p) {
        if (platform::db::TemLinhas(p.Q_Romaneio)) velmo::ExportaGridExcel(*p.DBTVRomaneio);
    };
}

}  // namespace edoc
