// The SMP trip registration against the SOAP fake on 127.0.0.1 (HTTPS, the test CA trusted), on a
// clone of the demo's load 13 of company 1 with a tractor, two trailers, a tracker, a legal-entity
// driver and a third customer: the SMP declared, read back and cancelled, and the load's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_MonitoramentoApisul.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/net/SoapXml.h"
#include "soap/ApisulLogProd/ApisulLogProd.h"

namespace monitoramento_apisul_teste {

using fakes::FakeSoap;
using integrations::CorLog;
using integrations::TMonitoramentoViagens;
using platform::net::soap::Array;
using platform::net::soap::Message;
using platform::net::soap::Value;
namespace smp = soap::apisullogprod;

// The fake answers by path and SOAP action together; the action is the prefix below followed by
// the operation's name, such as InsereSMP.
const std::string kCaminho = "/ApisulLog.Integracao.SMP.svc";
const std::string kAcao = "http://tempuri.org/ISMP/";

// Several values are stored untidily on purpose: the token has blanks around it, one trailer plate
// has a hyphen and the other a blank, and the requests must carry them cleaned. The load starts
// with no state and no SMP. Order 9901 is made by copying order 121 through a temporary table,
// then given customer 5 and loading position 3.
const char kInicialAp[] =
    "UPDATE velmo_ven.parametros SET layout_integracao = 'A', id_api_apisul = 9810, cnpj_embarcador_apisullog = '12345678000195' "
    " WHERE codigo_empresa = 1;"
    "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, usuario, senha, token) VALUES (9810, 'ApisulLog', 'apisul', 'senha-ap', ' 4711 ');"
    "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) VALUES (98101, 9810, 'SMP');"
    "UPDATE velmo_ven.tipo_operacao_transp SET codigo_integracao_apisullog = 5 WHERE id_tipo_operacao_transp = 2;"
    "UPDATE velmo_ven.romaneio SET placa_carreta = 'BCD-4E57', placa_carreta2 = 'BCD 4E58', horario_saida = '06:45', "
    "  observacoes = 'Carga refrigerada', id_tipo_operacao_transp = 2, status_monitoramento = NULL, id_integracao_apisul = NULL "
    " WHERE sequencial_romaneio = 13;"
    "UPDATE velmo_fro.equipamento SET numero_rastreador = 'RST-889', id_fabricante_rastreador = 12, id_tipo_comunicacao_rastreador = 3 "
    " WHERE codigo_equipamento = 2;"
    "UPDATE velmo_ven.entidade SET tipo_pessoa = 'J', cpf_cnpj = '11222333000181' WHERE id_entidade = 32;"
    "UPDATE velmo_mat.nota_saida SET valor_total = 1234.50 WHERE sequencial_pedido = 121;"
    "CREATE TEMP TABLE p_ap AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 121;"
    "UPDATE p_ap SET sequencial_pedido = 9901, numero_pedido = 9901, codigo_cliente = 5, ordem_carregamento = 3;"
    "INSERT INTO velmo_ven.pedido SELECT * FROM p_ap;"
    "DROP TABLE p_ap";

// Each test scripts the fake service with responde, presses a button with executa, and then looks
// at three traces: the requests the fake received, the progress lines and the load's row with its
// log.
class MonitoramentoApisul : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_apisul_");
        // The provider is registered before any screen object is made, and the base row of the log
        // is taken after the set-up SQL, so the tests see only rows written by their own actions.
        integrations::RegistraMonitoramentoApisul();
        executaSql(kInicialAp);
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    // State and SMP in one string. An untouched or freed load reads "0 -", a declared one "7
    // 98765/2026".
    QString smpDoRomaneio() {
        return valor("SELECT COALESCE(status_monitoramento, '0') || ' ' || COALESCE(id_integracao_apisul, '-') FROM velmo_ven.romaneio "
                     "WHERE sequencial_romaneio = 13");
    }
    // Puts the load in the state a successful send leaves, so the query and the cancellation can
    // be tested without sending first. The value must have the form number/year, as the export
    // splits it for the service.
    void poeSmp(const char* smp) {
        executaSql(std::string("UPDATE velmo_ven.romaneio SET status_monitoramento = '7', id_integracao_apisul = '") + smp +
                   "' WHERE sequencial_romaneio = 13");
    }
    // The log rows of the test: identifier / situation.
    QString logs() {
        // Rows are listed oldest first, and no rows give an empty string instead of NULL, so
        // "nothing was logged" can be compared directly.
        return valor("SELECT COALESCE(string_agg(l.identificador || '/' || l.situacao, ' | ' ORDER BY l.id_integracao_log), '') "
                     "FROM velmo_mat.integracao_log l WHERE l.id_integracao_log > " + std::to_string(primeiroLog));
    }
    // The argument becomes part of the SQL text, so it has to be a column name or expression of
    // the log table.
    QString ultimoLog(const char* coluna) {
        return valor(std::string("SELECT ") + coluna + " FROM velmo_mat.integracao_log WHERE id_integracao_log > " + std::to_string(primeiroLog) +
                     " ORDER BY id_integracao_log DESC LIMIT 1");
    }
    // Each call works with a new object, so what one action knows of an earlier one can only come
    // from the database. Company, load and log callback are set before FormShow. The progress
    // lines are appended to those already collected; a test that wants only new ones clears them
    // first.
    void executa(const char* acao) {
        TMonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.vSequencialRomaneio = 13;
        m.OnLog = [this](const QString& t, CorLog c) { linhas.push_back({t.toStdString(), c}); };
        m.FormShow();
        m.ExecutaBotao(QString::fromLatin1(acao));
    }
    ::testing::AssertionResult mostrou(const std::string& texto, CorLog cor) const {
        // Text and colour must match on the same line; the position is not checked. On failure the
        // message lists each line with its colour, so the log shows what came instead.
        std::string todas;
        for (auto& [t, c] : linhas) {
            if (t == texto && c == cor) return ::testing::AssertionSuccess();
            todas += "\n  [" + std::to_string(c) + "] " + t;
        }
        return ::testing::AssertionFailure() << "not shown; lines:" << todas;
    }
    // Drops the colours, for the tests that compare the exact sequence of lines.
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (auto& l : linhas) r.push_back(l.first);
        return r;
    }
    // The service's answer to an operation.
    void responde(const char* op, const Message& resultado, int status = 200) {
        // The answer is written from the same service definition the client reads with, so it has
        // the right element names and order. The operation must exist in that definition, since
        // the result is dereferenced at once.
        const auto& o = *platform::net::soap::findOperation(smp::ISMPDef(), QString::fromLatin1(op));
        peer.route(kCaminho, kAcao + op, {status, platform::net::soap::writeResponse(smp::module(), smp::ISMPDef(), o, resultado).toStdString()});
    }
    // What the service read of the operation's request: token and message.
    std::vector<Value> lido(const FakeSoap::Request& r, const char* op) {
        // Decodes the raw body back into typed arguments: index 0 is the token and index 1 the
        // message. The tests thus check values, not the layout of the XML.
        const auto& o = *platform::net::soap::findOperation(smp::ISMPDef(), QString::fromLatin1(op));
        return platform::net::soap::readRequest(smp::module(), smp::ISMPDef(), o, QByteArray::fromStdString(r.body));
    }
    static Message mensagem(int codigo, const char* texto) {
        Message m = smp::newMessage("RetornoMensagem");
        m.set(u"Codigo", codigo);
        m.set(u"Mensagem", QString::fromUtf8(texto));
        return m;
    }
    // Lists only members that were set, in the order the class declares them. A member left out of
    // the request can therefore be told from one sent empty or as zero.
    static QStringList membros(const Message& m) {
        QStringList r;
        for (const auto& mb : m.cls().members)
            if (m.isStored(QString::fromLatin1(mb.name))) r << QString::fromLatin1(mb.name);
        return r;
    }

    // Members are built in the order they are declared, and host needs the address of peer, so
    // peer has to stay first.
    FakeSoap peer{FakeSoap::Mode::Https};
    // The fake's certificate comes from a test authority, so the client is pointed at that
    // authority's file for the HTTPS connection to be accepted.
    fixtures::Ajuste ca{"VELMO_CA_FILE", FakeSoap::caFile()};
    fixtures::Ajuste host{"VELMO_SERVICO_SMP", peer.base()};
    // Highest log id before the action under test. Tests with several steps move it forward so
    // that each step sees its own rows only.
    long long primeiroLog = 0;
    std::vector<std::pair<std::string, CorLog>> linhas;
};

// The SMP carries the tractor with its tracker and the two trailers, the legal-entity driver, the
// company and the customers from the last loaded to the first; the load keeps "number/year" in
// state 7, and the log's copy of the request has its token emptied.
TEST_F(MonitoramentoApisul, SendDeclaresTheTripAndKeepsTheSmp) {
    // Success and warning messages travel in separate lists, and the screen colours them apart:
    // green for code 1 and blue for code 7 below.
    Message r = smp::newMessage("RetornoInsereSMP");
    r.set(u"TransacaoOk", true);
    r.set(u"NumeroSMP", 98765);
    r.set(u"AnoSMP", 2026);
    r.set(u"IdSMP", qint64(5));
    r.set(u"MensagensSucesso", Array{mensagem(1, "SMP inserida")});
    r.set(u"MensagensAviso", Array{mensagem(7, "Rastreador sem sinal")});
    responde("InsereSMP", r);
    executa("Envia");

    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].action, kAcao + "InsereSMP");
    const auto args = lido(rq[0], "InsereSMP");
    EXPECT_EQ(args[0].toInt(), 4711);
    const Message& s = args[1].message();
    // The complete list is compared, so a member added to or missing from the declaration fails
    // here even if no later check reads it.
    EXPECT_EQ(membros(s).join(u' ').toStdString(),
              "CNPJEmbarcador CNPJTransportadora DataInicioViagem IdTipoOperacao Motoristas Observacao Pontos Veiculos");
    // The day is read from the load rather than written down; only the hour, 06:45, and the offset
    // are fixed by this test.
    const QString dia = valor("SELECT to_char(data_saida, 'YYYY-MM-DD') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13");
    EXPECT_EQ(s.get(u"DataInicioViagem").toDateTime().toString(), dia + QStringLiteral("T06:45:00-03:00"));
    EXPECT_EQ(s.get(u"IdTipoOperacao").toInt(), 5);
    EXPECT_EQ(s.get(u"CNPJEmbarcador").toString(), QStringLiteral("12345678000195"));
    // The carrier's number keeps its punctuation, while the shipper's above is plain digits: each
    // is sent as it is stored.
    EXPECT_EQ(s.get(u"CNPJTransportadora").toString(), QStringLiteral("32.456.789/0001-86"));
    EXPECT_EQ(s.get(u"Observacao").toString(), QStringLiteral("Carga refrigerada"));

    const Array& v = s.get(u"Veiculos").array();
    ASSERT_EQ(v.size(), 3u);
    const char* placas[] = {"BCD4E56", "BCD4E57", "BCD4E58"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(placas[i]);
        const Message& x = v[i].message();
        EXPECT_EQ(x.get(u"Placa").toString(), QString::fromLatin1(placas[i]));
        // The tractor comes first with class 1, the two trailers after it with class 2. The plates
        // are checked without the hyphen and the blank they were stored with.
        EXPECT_EQ(x.get(u"IdTipoClassificacao").toInt(), i == 0 ? 1 : 2);
        EXPECT_EQ(x.get(u"TipoVeiculo").toString(), QStringLiteral("Carreta Frigorífica"));
        EXPECT_EQ(x.get(u"IdPerfil").toInt(), 1);
        EXPECT_EQ(x.get(u"IdTipoFaturamento").toInt(), 2);
        EXPECT_TRUE(x.get(u"Autonomo").toBool());
        // The tracker was set only on the tractor's equipment. For the trailers the list must be
        // absent, not present and empty.
        EXPECT_EQ(x.isStored(u"Rastreadores"), i == 0);
    }
    const Array& rastreadores = v[0].message().get(u"Rastreadores").array();
    ASSERT_EQ(rastreadores.size(), 1u);
    const Message& t = rastreadores[0].message();
    EXPECT_EQ(t.get(u"Numero").toString(), QStringLiteral("RST-889"));
    EXPECT_EQ(t.get(u"IdFabricante").toInt(), 12);
    EXPECT_EQ(t.get(u"IdTipoComunicacao").toInt(), 3);
    EXPECT_EQ(t.get(u"EmitenteCNPJ").toString(), QStringLiteral("32.456.789/0001-86"));

    const Array& d = s.get(u"Motoristas").array();
    ASSERT_EQ(d.size(), 1u);
    // Document type 2 goes with the driver being stored as a legal entity, tipo_pessoa "J", with a
    // 14-digit number.
    EXPECT_EQ(d[0].message().get(u"IdTipoDocumento").toInt(), 2);
    EXPECT_EQ(d[0].message().get(u"IdTipoMotorista").toInt(), 1);
    EXPECT_EQ(d[0].message().get(u"NumeroDocumento").toString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(d[0].message().get(u"Nome").toString(), QStringLiteral("Marcos Vinícius Oliveira"));

    const Array& p = s.get(u"Pontos").array();
    // One origin and three delivery points: customers 5, 2 and 1. The copied order 9901 is what
    // brings in the third.
    ASSERT_EQ(p.size(), 4u);
    const Message& origem = p[0].message();
    EXPECT_EQ(origem.get(u"IdTipoPontoSMP").toInt(), 1);
    // The origin is of type 1 and has no cargo list at all; each delivery is of type 2 and has one
    // cargo.
    EXPECT_FALSE(origem.isStored(u"Cargas"));
    EXPECT_EQ(origem.get(u"Identificador").toString(), QStringLiteral("1 - Frigorífico Vale do Iguaçu Ltda"));
    // Customer 5 comes first because its order has loading position 3, the last one loaded. For it
    // only the code is compared, not the name.
    const char* clientes[] = {"5 - ", "2 - Açougue Boi Nobre Ltda", "1 - Supermercado Bom Preço Ltda"};
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(clientes[i - 1]);
        const Message& x = p[i].message();
        EXPECT_TRUE(x.get(u"Identificador").toString().startsWith(QString::fromUtf8(clientes[i - 1])));
        EXPECT_EQ(x.get(u"IdTipoPontoSMP").toInt(), 2);
        EXPECT_EQ(x.get(u"Pais").toString(), QStringLiteral("BR"));
        EXPECT_EQ(x.get(u"TempoPermanencia").toInt(), 1);
        const Array& c = x.get(u"Cargas").array();
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].message().get(u"Projeto").toString(), QStringLiteral("DEMAIS PERCURSOS"));
        EXPECT_EQ(c[0].message().get(u"TipoCarga").toString(), QStringLiteral("DIVERSOS"));
    }
    EXPECT_EQ(p[3].message().get(u"Endereco").toString(), QStringLiteral("Avenida Brasil,1520"));
    EXPECT_EQ(p[3].message().get(u"CEP").toString(), QStringLiteral("85801000"));
    // The amount was stored as 1234.50 and travels without the trailing zero. The next check looks
    // at the raw body, to make sure the decimal point does not turn into a comma.
    EXPECT_EQ(p[3].message().get(u"Cargas").array()[0].message().get(u"ValorCarga").toDecimal().toString(), QStringLiteral("1234.5"));
    EXPECT_NE(rq[0].body.find(">1234.5</"), std::string::npos);

    EXPECT_EQ(smpDoRomaneio(), QStringLiteral("7 98765/2026"));
    EXPECT_TRUE(mostrou("Enviando Romaneio:13", integrations::kCorPreto));
    EXPECT_TRUE(mostrou("Código: 1 - SMP inserida", integrations::kCorVerde));
    EXPECT_TRUE(mostrou("Código: 7 - Rastreador sem sinal", integrations::kCorAzul));
    EXPECT_TRUE(mostrou("SMP Inserido", integrations::kCorVerde));
    // The send wrote a single log row, as concluded, even though the service also gave a warning.
    EXPECT_EQ(logs(), QStringLiteral("InsereSMP INCLUSÃO/Integração Concluida"));
    const QString envio = ultimoLog("json_envio");
    // The token element stays in the logged request but is empty. Looking for a plate as well
    // proves that the rest of the request was kept.
    EXPECT_NE(envio.indexOf(QStringLiteral("<token></token>")), -1) << envio.toStdString();
    EXPECT_EQ(envio.indexOf(QStringLiteral("4711")), -1);
    EXPECT_NE(envio.indexOf(QStringLiteral("BCD4E58")), -1);
    EXPECT_EQ(ultimoLog("chave"), QStringLiteral("13"));

    // The load now holds an SMP: a second send goes nowhere.
    linhas.clear();
    executa("Envia");
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(textos(), (std::vector<std::string>{"Executando Autenticação", "Romaneio já possui SMP"}));
}

// An insertion accepted without success messages still keeps its SMP, so the next send does not
// declare the trip again.
TEST_F(MonitoramentoApisul, AnAcceptedInsertionWithoutSuccessMessagesKeepsItsSmp) {
    // The answer has only the acceptance, number and year. The load must keep 555/2026 on the
    // strength of the acceptance flag, with no message list to lean on.
    Message r = smp::newMessage("RetornoInsereSMP");
    r.set(u"TransacaoOk", true);
    r.set(u"NumeroSMP", 555);
    r.set(u"AnoSMP", 2026);
    responde("InsereSMP", r);
    executa("Envia");
    EXPECT_EQ(smpDoRomaneio(), QStringLiteral("7 555/2026"));
    EXPECT_TRUE(mostrou("SMP Inserido", integrations::kCorVerde));
}

// A refusal shows every error and writes one 400 row with the progress; a fault shows its text
// and writes 500 rows; the load stays as it was.
TEST_F(MonitoramentoApisul, ARefusedOrFailedSendLeavesTheLoadUnchanged) {
    {
        Message r = smp::newMessage("RetornoInsereSMP");
        r.set(u"TransacaoOk", false);
        // Two errors in one answer: both are shown, yet they share one log row, whose return
        // column holds the progress lines joined by line breaks.
        r.set(u"MensagensErro", Array{mensagem(11, "Placa inválida"), mensagem(12, "Motorista bloqueado")});
        responde("InsereSMP", r);
        executa("Envia");
        EXPECT_TRUE(mostrou("Código: 11 - Mensagem: Placa inválida", integrations::kCorVermelho));
        EXPECT_TRUE(mostrou("Código: 12 - Mensagem: Motorista bloqueado", integrations::kCorVermelho));
        EXPECT_EQ(logs(), QStringLiteral("InsereSMP INCLUSÃO/Integração Pendente (Cliente)"));
        EXPECT_EQ(ultimoLog("json_retorno"),
                  QStringLiteral("Executando Autenticação\nEnviando Romaneio:13\nCódigo: 11 - Mensagem: Placa inválida\nCódigo: 12 - Mensagem: Motorista bloqueado"));
        EXPECT_EQ(smpDoRomaneio(), QStringLiteral("0 -"));
    }
    // The refusal above wrote a log row, so the base moves past it. The second half then sees only
    // what the fault writes.
    primeiroLog = valor("SELECT max(id_integracao_log) FROM velmo_mat.integracao_log").toLongLong();
    linhas.clear();
    // Replaces the answer for the same action with a SOAP 1.1 fault at status 500, so the client
    // fails in the call itself instead of reading a refusal.
    peer.route(kCaminho, kAcao + "InsereSMP",
               {500, platform::net::soap::writeFault(platform::net::soap::Version::Soap11, "s:Server", "Token expirado").toStdString()});
    executa("Envia");
    // The call's failure, then the guard's own line for the silent abort that follows it.
    EXPECT_TRUE(mostrou("Erro: O serviço recusou a chamada: Token expirado", integrations::kCorVermelho));
    EXPECT_TRUE(mostrou("Erro: Operation aborted", integrations::kCorVermelho));
    // Two rows here, against one for the refusal, matching the two error lines shown above. In
    // both cases the load still reads "0 -" and can be sent again.
    EXPECT_EQ(logs(), QStringLiteral("InsereSMP INCLUSÃO/Integração Pendente (Servidor) | InsereSMP INCLUSÃO/Integração Pendente (Servidor)"));
    EXPECT_EQ(smpDoRomaneio(), QStringLiteral("0 -"));
}

// The query sends only the SMP's number and year; a refused SMP frees the load, another status
// keeps it; the cancellation frees it when the service cancelled it.
TEST_F(MonitoramentoApisul, QueryAndCancelFollowTheServicesAnswer) {
    struct Caso {
        const char* acao;
        const char* op;
        const char* status;  // BuscaSMP: the SMP's status; CancelaSMP: "" not cancelled
        std::string depois;
        std::vector<std::string> vistas;
        std::string log;
    };
    // "Recusada" is the status that frees the load, so its lines include the update; "Em viagem"
    // only shows the status. A cancellation the service did not carry out shows no closing line
    // and writes no log row.
    const std::vector<Caso> casos = {
        {"Resolve", "BuscaSMP", "Recusada", "0 -",
         {"Iniciando Busca Romaneio:13", "Recusada", "Executando update para reutilização do SMP", "Update concluído"},
         "BuscaSMP INCLUSÃO/Integração Concluida"},
        {"Resolve", "BuscaSMP", "Em viagem", "7 98765/2026", {"Iniciando Busca Romaneio:13", "Em viagem"}, "BuscaSMP INCLUSÃO/Integração Concluida"},
        {"Cancela", "CancelaSMP", "sim", "0 -", {"Cancelando Romaneio:13", "Cancelamento SMP Concluído"},
         "CancelamentoSMP INCLUSÃO/Integração Concluida"},
        {"Cancela", "CancelaSMP", "", "7 98765/2026", {"Cancelando Romaneio:13"}, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.acao) + " " + k.status);
        // Each case starts from a load that holds an SMP, because the case before may have freed
        // it. The log base and the lines are reset for the same reason.
        poeSmp("98765/2026");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        const size_t antes = peer.requests().size();
        Message r = smp::newMessage(std::string(k.op) == "BuscaSMP" ? "RetornoBuscaSMP" : "RetornoCancelaSMP");
        r.set(u"TransacaoOk", true);
        // The two operations answer in different shapes: the query returns a nested message with
        // the status as text, the cancellation a plain yes or no.
        if (std::string(k.op) == "BuscaSMP") {
            Message dados = smp::newMessage("SMPModeloIntegracao");
            dados.set(u"Status", QString::fromUtf8(k.status));
            r.set(u"SMP", dados);
        } else {
            r.set(u"SMPCancelada", *k.status != '\0');
        }
        responde(k.op, r);
        executa(k.acao);
        const auto rq = peer.requests();
        ASSERT_EQ(rq.size(), antes + 1);
        const auto args = lido(rq.back(), k.op);
        EXPECT_EQ(args[0].toInt(), 4711);
        // The stored "98765/2026" is split into number 98765 and year 2026, and the message holds
        // nothing else.
        EXPECT_EQ(membros(args[1].message()).join(u' '), QStringLiteral("AnoSMP NumeroSMP"));
        EXPECT_EQ(args[1].message().get(u"NumeroSMP").toInt(), 98765);
        EXPECT_EQ(args[1].message().get(u"AnoSMP").toInt(), 2026);
        EXPECT_EQ(smpDoRomaneio().toStdString(), k.depois);
        std::vector<std::string> vistas;
        // The authentication line is left out so that the table of cases lists only what differs
        // between them.
        for (auto& t : textos())
            if (t != "Executando Autenticação") vistas.push_back(t);
        EXPECT_EQ(vistas, k.vistas);
        EXPECT_EQ(logs().toStdString(), k.log);
    }
    // A refusal of the query shows its errors and leaves the load.
    poeSmp("98765/2026");
    linhas.clear();
    // Here the service refuses the query itself, which is different from reporting an SMP as
    // refused: the first shows an error and keeps 98765/2026, the second frees the load.
    Message recusa = smp::newMessage("RetornoBuscaSMP");
    recusa.set(u"TransacaoOk", false);
    recusa.set(u"MensagensErro", Array{mensagem(40, "SMP não encontrada")});
    responde("BuscaSMP", recusa);
    executa("Resolve");
    EXPECT_TRUE(mostrou("Código: 40 - Mensagem: SMP não encontrada", integrations::kCorVermelho));
    EXPECT_EQ(smpDoRomaneio(), QStringLiteral("7 98765/2026"));
}

// Without an SMP the query and the cancellation say so and call nothing.
TEST_F(MonitoramentoApisul, QueryAndCancelOfALoadWithoutSmpAskForASend) {
    for (const char* acao : {"Resolve", "Cancela"}) {
        SCOPED_TRACE(acao);
        linhas.clear();
        executa(acao);
        EXPECT_TRUE(mostrou("Romaneio não possui SMP, necessita ser enviado", integrations::kCorAzul));
    }
    // The check comes after both actions, so neither the query nor the cancellation reached the
    // service.
    EXPECT_TRUE(peer.requests().empty());
}

// On the screen: the ApisulLog caption, the progress in the memo and the request, token and all,
// in the hidden request memo; the log keeps it without the token.
TEST_F(MonitoramentoApisul, TheScreenShowsTheProgressAndKeepsTheRequest) {
    Message r = smp::newMessage("RetornoInsereSMP");
    r.set(u"TransacaoOk", true);
    r.set(u"NumeroSMP", 321);
    r.set(u"AnoSMP", 2026);
    responde("InsereSMP", r);
    auto* f = platform::ui::Form::Create<integrations::TF_IntegracaoMonitoramentoViagens>(nullptr);
    integrations::F_IntegracaoMonitoramentoViagens = f;
    // Company and load are set before the form is shown, as executa does before FormShow.
    f->vCodigoEmpresa = 1;
    f->vSequencialRomaneio = 13;
    f->Show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Integração Monioramento de Viagem - ApisulLog"));
    // The provider's own send button stays hidden; the common button sends for ApisulLog as well.
    EXPECT_FALSE(f->btnApisulEnvia->isVisible());
    f->btn_Envia->Press();
    // The memo shows the same progress lines the callback gets in the other tests, here without
    // success messages, as the answer had none.
    EXPECT_EQ(f->memoRetorno->Text(), QStringLiteral("Executando Autenticação\nEnviando Romaneio:13\nSMP Inserido"));
    EXPECT_FALSE(f->mmRequest->isVisible());
    // The request on the screen object still has its token, while the logged copy checked below
    // does not. The clearing must therefore work on a copy made for the log.
    EXPECT_NE(f->mmRequest->Text().indexOf(QStringLiteral(">4711</token>")), -1) << f->mmRequest->Text().toStdString();
    EXPECT_EQ(ultimoLog("json_envio").indexOf(QStringLiteral("4711")), -1);
    EXPECT_EQ(smpDoRomaneio(), QStringLiteral("7 321/2026"));
    f->Free();
}

// The start of the trip: the departure date, the hour "hh:mm:ss" and the state's offset.
TEST(MonitoramentoApisulInicio, TheStartCarriesTheDepartureHourAndTheStatesOffset) {
    // The departure has an hour of its own, 05:00. It counts only when the separate hour is empty,
    // as in the last case; otherwise just the date is taken from it.
    const QDateTime saida(QDate(2026, 12, 19), QTime(5, 0, 0));
    // A one-digit hour is padded, so "6:05" gives 06:05:00, and given seconds are kept. An empty
    // offset leaves the time without one instead of assuming a zone.
    struct Caso {
        const char* horario;
        const char* fuso;
        const char* esperado;
    } casos[] = {
        {"06:45", "-03:00", "2026-12-19T06:45:00-03:00"},
        {"6:05", "-04:00", "2026-12-19T06:05:00-04:00"},
        {"22:10:30", "", "2026-12-19T22:10:30"},
        {"", "-03:00", "2026-12-19T05:00:00-03:00"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.horario);
        EXPECT_EQ(integrations::TApisul::InicioViagem(saida, QString::fromLatin1(k.horario), QString::fromLatin1(k.fuso)).toString(),
                  QString::fromLatin1(k.esperado));
    }
    // An hour that can't be read raises an error; it does not fall back to the departure's own
    // hour as an empty one does.
    EXPECT_THROW(integrations::TApisul::InicioViagem(saida, QStringLiteral("7h"), QString()), std::exception);
    // The token is emptied with or without a namespace prefix, and its attributes stay. The
    // element "tokens" only begins with the same letters and must keep its 2.
    EXPECT_EQ(integrations::TApisul::RequisicaoSemToken(QStringLiteral("<a><token>4711</token><NS1:token x=\"1\">9</NS1:token><tokens>2</tokens></a>")),
              QStringLiteral("<a><token></token><NS1:token x=\"1\"></NS1:token><tokens>2</tokens></a>"));
}

}  // namespace monitoramento_apisul_teste
