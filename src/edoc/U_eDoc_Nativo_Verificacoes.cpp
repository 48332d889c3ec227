// The smaller steps of the in-process panel that its actions lean on: the buyer's-key check of a
// load's send, the CT-e grid ticks that decide the buttons, the commitment term, the technical
// notes' dates and the coupon helpers the point of sale calls.
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "edoc/U_eDoc_Nativo_Verificacoes_SQL.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Application.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

// The version as a number's text, which the look-up reads back as a number.
QString versaoNotaTecnicaNativo(double versao) { return QString::number(versao, 'f', 4); }

QDateTime vigenciaNotaTecnicaNativo(const QString& conexao, const QString& codigo, const QString& modelo, const QString& ambiente,
                                    double versao, long long empresa) {
    const QVariant v = Sql(VigenciaNotaTecnicaNativo_SQL,
                           {{"CODIGO", codigo},
                            {"VERSAO", versaoNotaTecnicaNativo(versao)},
                            {"MODELO", modelo},
                            {"AMBIENTE", ambiente},
                            {"EMPRESA", empresa}},
                           conexao)
                           .Value();
    return v.isValid() && !v.isNull() ? v.toDateTime() : QDateTime();
}

QString colunaIntermediadorCupom(long long categoria, const char* coluna) {
    Sql s(IntermediadorCategoriaCupomNativo_SQL, {{"CATEGORIA", categoria}});
    Query& q = s.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(coluna)).AsString();
}

}  // namespace

void habilitarBotoesPelaEspecieCTe(DataSet& q, const BotoesSelecaoCTe& b) {
    q.Last();
    const bool vazio = q.IsEmpty();
    const QString especie = vazio ? QString() : q.FieldByName(QStringLiteral("ESPECIE")).AsString().trimmed();
    if (especie.compare(QLatin1String("CTe"), Qt::CaseInsensitive) == 0) {
        b.habilitarTodos(true);
    } else if (especie.compare(QLatin1String("CT"), Qt::CaseInsensitive) == 0) {
        // A paper transport document is only printed.
        b.imprime->setEnabled(true);
        b.preview->setEnabled(true);
        for (platform::ui::Button* botao : b.soEmitidos) botao->setEnabled(false);
        b.termo->hide();
    } else {
        b.habilitarTodos(false);
    }
    if (!vazio && q.FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).AsInteger() == 1) b.cancela->setEnabled(true);
}

bool TF_eDoc_Nativo::verificarChaveAdquirentePendente(long long sequencial_romaneio) {
    try {
        return Sql(ChaveAdquirentePendente_SQL, {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio}}).Value().toLongLong() > 0;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(velmo::TraduzMensagem(platform::ui::ExceptionMessage(e)), clRed);
        return false;
    }
}

int TF_eDoc_Nativo::retornarDocumentoForaSistema(long long id_cte) { return cancelamento::retornaDocumentoEmitidoForaSistema(id_cte); }

void TF_eDoc_Nativo::cxGridDBTViagemSelPropertiesEditValueChanged(QObject*) {
    // 1.
    velmo::LimpaClausulaIn(1);
    selecionarCTeViagem();
    habilitarBotoesSelecaoCTe();
}

void TF_eDoc_Nativo::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject*) {
    // 1.
    velmo::LimpaClausulaIn(1);
    selecionarCTeAvulso();
    habilitarBotoesSelecaoCTe();
}

void TF_eDoc_Nativo::habilitarBotoesSelecaoCTe() {
    Query& q = *Q_CTeSelecionado;
    q.Close();
    q.Open();
    // 2. and 3.
    habilitarBotoesPelaEspecieCTe(q, {btnImprime, btnPreview, btnCancela,
                                      {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza, btnDocumentos, BtnCertificados},
                                      btnTermoCompromisso, [this](bool h) { habilitaBotoes(h, h); }});
}

void TF_eDoc_Nativo::btnTermoCompromissoClick(QObject*) {
    imprimirTermoCompromisso(*Q_ParametrosVendas, empresaAtiva(), [this] { selecionarNFe(); });
}

QDateTime TF_eDoc_Nativo::dataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                                  long long empresa) {
    return vigenciaNotaTecnicaNativo(QStringLiteral("Data_Base"), codigo, modelo, ambiente, versao, empresa);
}

QDateTime TF_eDoc_Nativo::dataVigenciaNotaTecnicaCupom(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                                       long long empresa) {
    return vigenciaNotaTecnicaNativo(NFCe.Q_NFCe->DatabaseName, codigo, modelo, ambiente, versao, empresa);
}

long long TF_eDoc_Nativo::retornarCategoriaCupom(long long id_cupom) {
    return Sql(CategoriaCupomNativo_SQL, {{"ID_CUPOM", id_cupom}}).Value().toLongLong();
}

QString TF_eDoc_Nativo::retornarCNPJIntermediadorCupom(long long categoria) { return colunaIntermediadorCupom(categoria, "CNPJ_INTERMEDIADOR"); }

QString TF_eDoc_Nativo::retornarPerfilIntermediadorCupom(long long categoria) {
    return colunaIntermediadorCupom(categoria, "IDENTIFICACAO_PERFIL");
}

QDateTime TF_eDoc_Nativo::dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, long long id_mdfe) {
    return edoc::dataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe, lblAmbiente->text());
}

bool TF_eDoc_Nativo::notaTecnicaVigente(const QString& codigo, double versao, long long id_mdfe) {
    return edoc::notaTecnicaVigente(codigo, versao, id_mdfe, lblAmbiente->text());
}

bool TF_eDoc_Nativo::notaTecnica2021001Vigente(long long id_mdfe) { return edoc::notaTecnica2021001Vigente(id_mdfe, lblAmbiente->text()); }

void TF_eDoc_Nativo::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, qint64 id_cupom) {
    NFCe.GravarXMLRetornoSefaz(XMLEnvio_RetornadoSEFAZ, RetornoSEFAZ, id_cupom);
}

void TF_eDoc_Nativo::setarCupomNaoTransmitido(qint64 id_cupom) { NFCe.setarCupomNaoTransmitido(id_cupom); }

QString TF_eDoc_Nativo::retornarNumeracaoAutomatica(const QString& tipo) { return NFCe.IdHTTP1.retornarNumeracaoAutomatica(tipo); }

void TF_eDoc_Nativo::Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs) {
    edoc::Registra_Log_Retorno(form, action, obs);
}

void RegistraVerificacoesNativo() {
    Ganchos().TermoCompromisso = [](TF_eDoc_Nativo& p) { p.btnTermoCompromissoClick(p.btnTermoCompromisso); };
}

}  // namespace edoc
