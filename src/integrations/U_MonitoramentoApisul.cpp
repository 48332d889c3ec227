/*
 * Sends a load's trip to the monitoring service, asks for its state and cancels it, reporting to
 * the progress log on screen and to the integration log table. Envia reads the load through the
 * class's own queries, has MontaSMP turn the rows into one message, sends it and stores the number
 * and year that come back. Busca and Cancela start from that stored pair, read again through the
 * caller's Q_ValidaStatusRomaneio, and can release it. All three take the token from the caller's
 * parameters before calling the service, and pass the call through apChama, which sorts failures,
 * refusals and successes.
 */
#include "integrations/U_MonitoramentoApisul.h"

#include <QRegularExpression>

#include <functional>

#include "integrations/U_MonitoramentoApisul_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "soap/ApisulLogProd/ApisulLogProd.h"

namespace integrations {

using platform::db::Query;
using platform::db::Sql;
using platform::net::soap::Array;
using platform::net::soap::Message;
using platform::net::soap::Value;
using platform::net::soap::XsDateTime;
namespace smp = soap::apisullogprod;

namespace {

// The query is a child of `dono`, which deletes it; callers keep only a plain pointer and must not
// delete it themselves.
Query* apNovaQuery(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// Closes before binding, so a query left open by an earlier load runs again with the new values
// instead of keeping its old rows. Each name in `params` must be a parameter of the query's SQL.
void apAbre(Query* q, std::initializer_list<std::pair<const char*, QVariant>> params) {
    q->Close();
    for (const auto& [n, v] : params) q->ParamByName(QString::fromLatin1(n)).setValue(v);
    q->Open();
}

// For the queries whose parameters are exactly the company and the load number;
// Q_TipoOPeracaoApisul has another key and goes through apAbre directly.
void apAbreRomaneio(Query* q, const TMonitoramentoViagens& m) {
    apAbre(q, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_romaneio", m.vSequencialRomaneio}});
}

// Reads the current row, so inside a loop it follows Next. A closed query or one without rows
// gives an empty text rather than an error, which lets callers test for a missing value with
// isEmpty.
QString apTexto(Query* q, const char* campo) {
    return q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(campo)).AsString() : QString();
}
// Same rule as apTexto, with 0 for a closed or empty query. A caller cannot tell that 0 from a
// stored 0.
qint64 apInteiro(Query* q, const char* campo) {
    return q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(campo)).AsInteger() : 0;
}

QString apNumero(const TMonitoramentoViagens& m) { return QString::number(m.vSequencialRomaneio); }

// The registry row the login opened on the resource "SMP": the log rows go under it.
struct RegistroSmp {
    QString recurso;
    qint64 api = 0;
};
// Read once at the start of each operation, so every row that operation logs carries the same
// resource and id.
RegistroSmp apRegistro(TMonitoramentoViagens& m) {
    return {apTexto(m.Q_ParametrosIntegracao, "nome_recurso"), apInteiro(m.Q_ParametrosIntegracao, "id_integracao_api")};
}

// An empty token fails the conversion just as a non-numeric one does, so both end in the exception
// and no call goes out with a token of 0.
qint32 apToken(TMonitoramentoViagens& m) {
    bool ok = false;
    const int t = apTexto(m.Q_ParametrosIntegracao, "token").toInt(&ok);
    if (!ok)
        throw rtl::Exception(
            QStringLiteral("O token do serviço SMP não está informado como número no Console de Integração (recurso SMP)."));
    return t;
}

// `parte` only names the offending piece in the error text. An empty text is not a number either
// and throws.
qint32 apParteSmp(const QString& texto, const char* parte) {
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok) throw rtl::Exception(QStringLiteral("O %1 do SMP do romaneio (\"%2\") não é um número.").arg(QString::fromLatin1(parte), texto));
    return v;
}

// Each message of a list of the answer, "Código: <code><separador><text>".
void apLogaMensagens(TMonitoramentoViagens& m, const Message& r, const char16_t* lista, const QString& separador, CorLog cor) {
    for (const Value& item : r.get(QStringView(lista)).array()) {
        // A nil entry holds no message to read, so it is passed over before item.message() is
        // called.
        if (item.isNil()) continue;
        const Message& msg = item.message();
        m.exibirLog(QStringLiteral("Código: ") + QString::number(msg.get(u"Codigo").toInt()) + separador + msg.get(u"Mensagem").toString(), cor);
    }
}
void apLogaErros(TMonitoramentoViagens& m, const Message& r) {
    apLogaMensagens(m, r, u"MensagensErro", QStringLiteral(" - Mensagem: "), kCorVermelho);
}

using LinhaLog = std::function<void(int status, const QString& retorno)>;

// One call of the service: a failure of the call is a red "Erro: " line and a row of
// `statusFalha` before the silent abort; a refusal shows the service's errors with a 400 row of
// the progress. True when the service carried the request out (its answer in `r`).
bool apChama(TMonitoramentoViagens& m, const LinhaLog& logaLinha, int statusFalha, const std::function<Message()>& chamada, Message& r) {
    try {
        // `r` is assigned only when the call returns. If it throws, `r` keeps the empty answer the
        // caller created and the function does not return normally.
        r = chamada();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Erro: ") + platform::ui::ExceptionMessage(e);
        m.exibirLog(texto, kCorVermelho);
        logaLinha(statusFalha, texto);
        rtl::Abort();
    }
    if (r.get(u"TransacaoOk").toBool()) return true;
    // The errors are shown before TextoRetorno is read, because the row stores the progress text
    // and should include them.
    apLogaErros(m, r);
    logaLinha(400, m.TextoRetorno());
    return false;
}

// Whether the load holds an SMP; when not, the clerk is told to send it first.
bool apTemSmp(TMonitoramentoViagens& m) {
    // Reopens the query on every call. apReferencia later reads the number and year from this same
    // open row, so apTemSmp has to run first and return true.
    apAbreRomaneio(m.Q_ValidaStatusRomaneio, m);
    if (!apTexto(m.Q_ValidaStatusRomaneio, "NumeroSMP").isEmpty()) return true;
    m.exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), kCorAzul);
    return false;
}

// The query or cancellation of the load's SMP: its number and year, nothing else.
Message apReferencia(const char* classe, TMonitoramentoViagens& m) {
    Message q = smp::newMessage(classe);
    q.set(u"NumeroSMP", apParteSmp(apTexto(m.Q_ValidaStatusRomaneio, "NumeroSMP"), "número"));
    q.set(u"AnoSMP", apParteSmp(apTexto(m.Q_ValidaStatusRomaneio, "AnoSMP"), "ano"));
    return q;
}

// Turns an offset such as "-03:00" into minutes: 3 * 60 + 0 = 180, negated to -180; "+05:30" gives
// 330. The sign and two digits on each side are required. Any other text returns 0 with `ok`
// false, and since "+00:00" also returns 0, the caller must look at `ok`.
int apOffsetMinutos(const QString& fuso, bool& ok) {
    static const QRegularExpression re(QStringLiteral("^([+-])(\\d{2}):(\\d{2})$"));
    const auto mt = re.match(fuso.trimmed());
    ok = mt.hasMatch();
    if (!ok) return 0;
    const int minutos = mt.captured(2).toInt() * 60 + mt.captured(3).toInt();
    return mt.captured(1) == QLatin1String("-") ? -minutos : minutos;
}

}  // namespace

// All five queries hang from dono_, so they live exactly as long as this object and the raw
// members need no deletion.
TApisul::TApisul() : dono_(std::make_unique<QObject>()) {
    Q_RomaneioApisul = apNovaQuery(dono_.get(), "Q_RomaneioApisul", Q_RomaneioApisul_SQL);
    Q_TipoOPeracaoApisul = apNovaQuery(dono_.get(), "Q_TipoOPeracaoApisul", Q_TipoOPeracaoApisul_SQL);
    Q_VeiculoApisul = apNovaQuery(dono_.get(), "Q_VeiculoApisul", Q_VeiculoApisul_SQL);
    Q_MotoristaApisul = apNovaQuery(dono_.get(), "Q_MotoristaApisul", Q_MotoristaApisul_SQL);
    Q_LocalEntregaApisul = apNovaQuery(dono_.get(), "Q_LocalEntregaApisul", Q_LocalEntregaApisul_SQL);
}

TApisul::~TApisul() = default;

QString TApisul::obterFusoHorario(const QString& uf) { return Sql(Apisul_FusoHorario_SQL, {{"pUF", uf}}).Text(); }

// Empties the token element of a request before it is logged, keeping its tags. Group 1 is the
// opening tag, with or without prefix and attributes; group 2 is its name, repeated in the closing
// tag so that the prefixes must agree; group 3 is the closing tag. Putting back groups 1 and 3
// drops only the text between them. Every match in the request is treated, and a text without a
// token element comes back unchanged.
QString TApisul::RequisicaoSemToken(const QString& requisicao) {
    static const QRegularExpression re(QStringLiteral("(<((?:[\\w.-]+:)?token)(?:\\s[^>]*)?>)[^<]*(</\\2\\s*>)"));
    QString r = requisicao;
    return r.replace(re, QStringLiteral("\\1\\3"));
}

// Joins the departure date with the separate departure time. With no time typed, the time part of
// the date itself is used.
XsDateTime TApisul::InicioViagem(const QDateTime& dataSaida, const QString& horarioSaida, const QString& fuso) {
    XsDateTime d;
    d.date = dataSaida.date();
    const QString h = horarioSaida.trimmed();
    if (h.isEmpty()) {
        // Rebuilt from hour, minute and second so that milliseconds are left out of the value
        // sent.
        d.time = QTime(dataSaida.time().hour(), dataSaida.time().minute(), dataSaida.time().second());
    } else {
        // The formats are tried in turn, each only if the one before failed: "07:30:15", then
        // "07:30", then "7:30". A text that fits none, such as "25:00", throws instead of sending
        // an invalid time.
        d.time = QTime::fromString(h, QStringLiteral("hh:mm:ss"));
        if (!d.time.isValid()) d.time = QTime::fromString(h, QStringLiteral("hh:mm"));
        if (!d.time.isValid()) d.time = QTime::fromString(h, QStringLiteral("h:mm"));
        if (!d.time.isValid()) throw rtl::Exception(QStringLiteral("O horário de saída do romaneio (\"%1\") não é um horário válido.").arg(h));
    }
    // The start is the local time of the company's state: it travels with that state's offset.
    bool ok = false;
    const int minutos = apOffsetMinutos(fuso, ok);
    // An unreadable or empty offset leaves the zone as XsDateTime sets it by default; the date and
    // time are still sent.
    if (ok) {
        d.zone = XsDateTime::Zone::Offset;
        d.offsetMinutes = minutos;
    }
    return d;
}

// Builds the whole trip message from the load: header, vehicles, drivers and points. It only reads
// the database, and throws when the load has no row or no departure date, so a failure here
// happens before anything is sent. A list without rows is not set in the message at all.
Message TApisul::MontaSMP(TMonitoramentoViagens& m) {
    const QString numero = apNumero(m);
    apAbreRomaneio(Q_RomaneioApisul, m);
    if (Q_RomaneioApisul->IsEmpty())
        throw rtl::Exception(QStringLiteral("O romaneio %1 não tem transportadora: informe a transportadora antes de enviar o SMP.").arg(numero));
    if (Q_RomaneioApisul->FieldByName(QStringLiteral("data_saida")).IsNull())
        throw rtl::Exception(QStringLiteral("O romaneio %1 não tem data de saída: informe a data de saída antes de enviar o SMP.").arg(numero));
    const QString fuso = obterFusoHorario(apTexto(Q_RomaneioApisul, "uf"));
    const QString cnpjTransportadora = apTexto(Q_RomaneioApisul, "transportadora_cnpj");

    Message s = smp::newMessage("SMPModeloIntegracao");
    s.set(u"DataInicioViagem", InicioViagem(Q_RomaneioApisul->FieldByName(QStringLiteral("data_saida")).AsDateTime(),
                                            apTexto(Q_RomaneioApisul, "horario_saida"), fuso));
    apAbre(Q_TipoOPeracaoApisul, {{"id_tipo_operacao_transp", Q_RomaneioApisul->FieldByName(QStringLiteral("id_tipo_operacao_transp")).Value()}});
    s.set(u"IdTipoOperacao", apInteiro(Q_TipoOPeracaoApisul, "codigo_integracao_apisullog"));
    s.set(u"CNPJEmbarcador", apTexto(m.Q_Parametros, "cnpj_embarcador_apisullog"));
    s.set(u"CNPJTransportadora", cnpjTransportadora);
    s.set(u"Observacao", apTexto(Q_RomaneioApisul, "observacoes"));

    apAbreRomaneio(Q_VeiculoApisul, m);
    Array veiculos;
    for (Q_VeiculoApisul->First(); !Q_VeiculoApisul->Eof(); Q_VeiculoApisul->Next()) {
        // The row of type PLACA_VEICULO is classified 1 and is the only kind that carries a
        // tracker; every other row is classified 2 and goes without one.
        const bool cavalo = apTexto(Q_VeiculoApisul, "TIPO") == QLatin1String("PLACA_VEICULO");
        Message v = smp::newMessage("VeiculoModeloIntegracao");
        v.set(u"EmitenteCNPJ", apTexto(Q_VeiculoApisul, "transportadora_cnpj"));
        v.set(u"IdTipoClassificacao", cavalo ? 1 : 2);
        v.set(u"TipoVeiculo", apTexto(Q_VeiculoApisul, "tipofrota"));
        v.set(u"IdPerfil", 1);
        v.set(u"IdTipoFaturamento", 2);
        v.set(u"Placa", apTexto(Q_VeiculoApisul, "PLACA"));
        v.set(u"Autonomo", true);
        if (cavalo) {
            Message r = smp::newMessage("RastreadorModeloIntegracao");
            r.set(u"IdFabricante", apInteiro(Q_VeiculoApisul, "ID_FABRICANTE"));
            r.set(u"EmitenteCNPJ", apTexto(Q_VeiculoApisul, "transportadora_cnpj"));
            r.set(u"Numero", apTexto(Q_VeiculoApisul, "RASTREADOR"));
            r.set(u"IdTipoComunicacao", apInteiro(Q_VeiculoApisul, "ID_TIPO_COMUNICACAO"));
            v.set(u"Rastreadores", Array{std::move(r)});
        }
        veiculos.push_back(std::move(v));
    }
    if (!veiculos.empty()) s.set(u"Veiculos", std::move(veiculos));

    apAbreRomaneio(Q_MotoristaApisul, m);
    Array motoristas;
    for (Q_MotoristaApisul->First(); !Q_MotoristaApisul->Eof(); Q_MotoristaApisul->Next()) {
        Message d = smp::newMessage("MotoristaModeloIntegracao");
        d.set(u"Nome", apTexto(Q_MotoristaApisul, "motorista_nome"));
        d.set(u"IdTipoMotorista", 1);
        d.set(u"NumeroDocumento", apTexto(Q_MotoristaApisul, "cpf_cnpj_moto"));
        d.set(u"IdTipoDocumento", apInteiro(Q_MotoristaApisul, "TipoMotorista"));
        motoristas.push_back(std::move(d));
    }
    if (!motoristas.empty()) s.set(u"Motoristas", std::move(motoristas));

    apAbreRomaneio(Q_LocalEntregaApisul, m);
    Array pontos;
    for (Q_LocalEntregaApisul->First(); !Q_LocalEntregaApisul->Eof(); Q_LocalEntregaApisul->Next()) {
        // The first row is the origin: `pontos` is empty only until the first push_back at the end
        // of the loop. The row order of the query therefore decides which point is the origin, and
        // a pass that skipped the push would make the next row the origin too.
        const bool origem = pontos.empty();
        const QString nome = apTexto(Q_LocalEntregaApisul, "NOME_FANTASIA");
        Message p = smp::newMessage("SMPPontoModeloIntegracao");
        p.set(u"Identificador", apTexto(Q_LocalEntregaApisul, "CODIGO_CLIENTE") + QStringLiteral(" - ") + nome);
        p.set(u"Apelido", nome);
        // Only the origin joins the street and the number with a comma; delivery points send the
        // ENDERECO column alone.
        p.set(u"Endereco", origem ? apTexto(Q_LocalEntregaApisul, "ENDERECO") + u',' + apTexto(Q_LocalEntregaApisul, "NUMERO")
                                  : apTexto(Q_LocalEntregaApisul, "ENDERECO"));
        p.set(u"Cidade", apTexto(Q_LocalEntregaApisul, "MUNICIPIO"));
        p.set(u"Estado", apTexto(Q_LocalEntregaApisul, "ESTADO"));
        p.set(u"Pais", QStringLiteral("BR"));
        p.set(u"CEP", apTexto(Q_LocalEntregaApisul, "CEP"));
        p.set(u"TempoPermanencia", 1);
        p.set(u"IdTipoPontoSMP", origem ? 1 : 2);
        // Cargo belongs to the deliveries, so the origin has no Cargas. A null VALOR is sent as a
        // default Decimal.
        if (!origem) {
            Message c = smp::newMessage("SMPPontoCargaModeloIntegracao");
            c.set(u"Projeto", apTexto(Q_LocalEntregaApisul, "PROJETO"));
            c.set(u"TipoCarga", apTexto(Q_LocalEntregaApisul, "TIPO_CARGA"));
            const auto& valor = Q_LocalEntregaApisul->FieldByName(QStringLiteral("VALOR"));
            c.set(u"ValorCarga", valor.IsNull() ? rtl::Decimal() : valor.AsDecimal().normalized());
            p.set(u"Cargas", Array{std::move(c)});
        }
        pontos.push_back(std::move(p));
    }
    if (!pontos.empty()) s.set(u"Pontos", std::move(pontos));
    return s;
}

// A load that already has a year stored is reported and left alone, so repeating the command does
// not declare the trip twice. Standard exceptions raised while reading the token or building the
// message are caught here and logged as a 500 row.
void TApisul::Envia(TMonitoramentoViagens& m) {
    apAbreRomaneio(m.Q_ValidaStatusRomaneio, m);
    if (!apTexto(m.Q_ValidaStatusRomaneio, "AnoSMP").isEmpty()) {
        m.exibirLog(QStringLiteral("Romaneio já possui SMP"), kCorVerde);
        return;
    }
    const QString numero = apNumero(m);
    const RegistroSmp reg = apRegistro(m);
    // Cleared before any work, so that a failure ahead of the call does not log the request of an
    // earlier one.
    m.mmRequest.clear();
    // A function rather than a copied text: the request is filled in during the call, so it has to
    // be read when the row is written. The token is removed on the way to the log.
    auto enviado = [&m] { return RequisicaoSemToken(m.mmRequest); };
    auto logaLinha = [&](int status, const QString& retorno) {
        m.gravarLogIntegracao(reg.recurso, 0, reg.api, status, numero, enviado(), retorno, QStringLiteral("InsereSMP"));
    };
    try {
        m.exibirLog(QStringLiteral("Enviando Romaneio:") + numero, kCorPreto);
        token = apToken(m);
        const Message s = MontaSMP(m);
        Message r = smp::newMessage("RetornoInsereSMP");
        if (!apChama(m, logaLinha, 500, [&] { return smp::GetISMP(false, {}, &m.HTTPRIO)->InsereSMP(token, s); }, r)) return;
        // Number and year are stored as one text joined by a slash: 1234 and 2024 become
        // "1234/2024".
        const QString numeroSmp = QString::number(r.get(u"NumeroSMP").toInt());
        const QString anoSmp = QString::number(r.get(u"AnoSMP").toInt());
        apLogaMensagens(m, r, u"MensagensSucesso", QStringLiteral(" - "), kCorVerde);
        // The SMP is kept whenever the service gave its number, success messages or not: a load
        // left without it would be declared a second time.
        if (r.isStored(u"NumeroSMP"))
            Sql(Apisul_GravaSMP_SQL, {{"id_integracao_apisul", numeroSmp + u'/' + anoSmp}, {"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
        apLogaMensagens(m, r, u"MensagensAviso", QStringLiteral(" - "), kCorAzul);
        m.exibirLog(QStringLiteral("SMP Inserido"), kCorVerde);
        logaLinha(200, m.TextoRetorno());
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Erro: ") + platform::ui::ExceptionMessage(e);
        m.exibirLog(texto, kCorVermelho);
        logaLinha(500, texto);
    }
}

// Asks for the state of the stored SMP and shows it. Rows logged here carry an empty request text.
// Nothing in this method catches a bad token or a non-numeric number or year, so those exceptions
// reach the caller.
void TApisul::Busca(TMonitoramentoViagens& m) {
    if (!apTemSmp(m)) return;
    const QString numero = apNumero(m);
    const RegistroSmp reg = apRegistro(m);
    auto logaLinha = [&](int status, const QString& retorno) {
        m.gravarLogIntegracao(reg.recurso, 0, reg.api, status, numero, QString(), retorno, QStringLiteral("BuscaSMP"));
    };
    m.exibirLog(QStringLiteral("Iniciando Busca Romaneio:") + numero, kCorPreto);
    token = apToken(m);
    const Message consulta = apReferencia("BuscaSMPModeloIntegracao", m);
    Message r = smp::newMessage("RetornoBuscaSMP");
    if (!apChama(m, logaLinha, 500, [&] { return smp::GetISMP()->BuscaSMP(token, consulta); }, r)) return;
    const Value& dados = r.get(u"SMP");
    // An answer without the SMP gives an empty status, which matches none of the states below and
    // so releases nothing.
    const QString status = dados.isNil() ? QString() : dados.message().get(u"Status").toString();
    m.exibirLog(status, kCorVerde);
    // These three states end the SMP, so the load is released to be sent again. The comparison is
    // exact, case included. The accented text needs QStringLiteral, since QLatin1String would read
    // its UTF-8 bytes as separate characters and never match.
    if (status == QLatin1String("Cancelada") || status == QStringLiteral("Não aprovada") || status == QLatin1String("Recusada")) {
        m.exibirLog(QStringLiteral("Executando update para reutilização do SMP"), kCorAzul);
        Sql(Apisul_LiberaSMP_SQL, {{"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
        m.exibirLog(QStringLiteral("Update concluído"), kCorVerde);
    }
    logaLinha(200, m.TextoRetorno());
}

// The token is read first, so a missing one throws even for a load that has no SMP.
void TApisul::Cancela(TMonitoramentoViagens& m) {
    token = apToken(m);
    if (!apTemSmp(m)) return;
    const QString numero = apNumero(m);
    const RegistroSmp reg = apRegistro(m);
    auto logaLinha = [&](int status, const QString& retorno) {
        m.gravarLogIntegracao(reg.recurso, 0, reg.api, status, numero, QString(), retorno, QStringLiteral("CancelamentoSMP"));
    };
    m.exibirLog(QStringLiteral("Cancelando Romaneio:") + numero, kCorPreto);
    const Message cancelamento = apReferencia("CancelaSMPModeloIntegracao", m);
    Message r = smp::newMessage("RetornoCancelaSMP");
    // A failed cancellation call is logged as the client's (400), unlike the other two.
    if (!apChama(m, logaLinha, 400, [&] { return smp::GetISMP()->CancelaSMP(token, cancelamento); }, r)) return;
    // TransacaoOk, tested in apChama, only says the request was carried out. The stored SMP is
    // released on this separate confirmation, so a load whose cancellation is not confirmed keeps
    // its reference.
    if (r.get(u"SMPCancelada").toBool()) {
        Sql(Apisul_LiberaSMP_SQL, {{"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
        logaLinha(200, m.TextoRetorno());
        m.exibirLog(QStringLiteral("Cancelamento SMP Concluído"), kCorVerde);
    }
}

// Installs a factory, not an instance: each call of it creates a new TApisul with its own queries,
// owned by whoever called. It must run before the `apisul` entry is used.
void RegistraMonitoramentoApisul() {
    Plataformas().apisul = [] { return std::make_unique<TApisul>(); };
}

}  // namespace integrations
