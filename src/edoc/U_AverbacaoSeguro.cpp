#include "edoc/U_AverbacaoSeguro.h"

#include "edoc/U_AverbacaoSeguro_SQL.h"
#include "platform/db/Sql.h"
#include "platform/net/SoapXml.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"

namespace edoc {

namespace {

// A service that echoes the request into its fault or error page must not put the insurer's
// account on a clerk's screen: its login and password (of four characters or more, so that a
// short one does not mangle the text) are masked.
QString semConta(QString texto, const TEnvioAverbacao& envio) {
    for (const QString& segredo : {envio.senha, envio.usuario})
        if (segredo.size() >= 4) texto.replace(segredo, QStringLiteral("******"));
    return texto;
}

}  // namespace

TEnvioAverbacao CarregaEnvioAverbacao(long long id_cte) {
    TEnvioAverbacao e;
    platform::db::Sql sql(CarregaEnvioAverbacao_SQL, {{QStringLiteral("id_cte"), id_cte}});
    platform::db::Query& q = sql.Open();
    if (q.Eof()) return e;
    e.utilizaWebService = q.FieldByName(QStringLiteral("utiliza_web_service")).AsInteger() == 1;
    e.usuario = q.FieldByName(QStringLiteral("usuario_web_service")).AsString();
    e.senha = q.FieldByName(QStringLiteral("senha_web_service")).AsString();
    e.codAtm = q.FieldByName(QStringLiteral("codigo_atm")).AsString();
    e.xmlCte = q.FieldByName(QStringLiteral("arquivo_cte")).AsString();
    e.xmlCteCancel = q.FieldByName(QStringLiteral("xml_cancelamento")).AsString();
    e.retorno = e.utilizaWebService ? 1 : 0;
    return e;
}

TXMLAverbacao EnviaAverbacaoCTe(int tipo, long long id_cte) {
    const TEnvioAverbacao envio = CarregaEnvioAverbacao(id_cte);
    if (!envio.utilizaWebService) {
        TXMLAverbacao r;
        r.tipoRetorno = envio.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
        return r;
    }
    QString resposta;
    try {
        auto servico = soap::averbacao::GetATMWebSvrPortType(false, QString(), nullptr);
        resposta = servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm, tipo == 1 ? envio.xmlCteCancel : envio.xmlCte);
    } catch (const platform::net::soap::SoapFault& f) {
        const QString m = semConta(f.message(), envio);
        if (m == f.message()) throw;
        throw platform::net::soap::SoapFault(f.code, semConta(f.text, envio), semConta(f.detail, envio), f.httpStatus);
    } catch (const platform::net::NetError& e) {
        const QString m = semConta(e.message(), envio);
        if (m == e.message()) throw;
        throw platform::net::NetError(m, e.curlCode, e.httpStatus);
    }
    return LeRetornoAverbacao(resposta);
}

}  // namespace edoc
