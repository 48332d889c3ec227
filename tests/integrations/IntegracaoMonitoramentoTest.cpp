// The SOAP trip export of the demo's load 13 (company 1, on a clone) against a fake trip service
// on 127.0.0.1: the trip built from the load's notes, the stored copies, the load's state and the
// cancellation, with the refusals that leave the load as it was.
#include <gtest/gtest.h>

#include <QLocale>

#include <string>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "fixtures/FakeSoap.h"
#include "fixtures/Gabarito.h"
#include "frame/U_VELMO.h"
#include "integrations/LinhasPainel.h"
#include "integrations/U_IntegracaoMonitoramento.h"
#include "platform/rtl/Clock.h"

using fakes::FakeSoap;

namespace {

// The load's city and sales region, which the trip's header needs.
const char kViagemCompleta[] =
    "INSERT INTO velmo_fin.cep (cep, codigo_cidade) SELECT e.cep, (SELECT MIN(id_cidade) FROM velmo_fin.cidade) FROM velmo_fis.empresa e"
    " WHERE e.codigo_empresa = 1 AND NOT EXISTS (SELECT 1 FROM velmo_fin.cep c WHERE c.cep = e.cep);"
    "UPDATE velmo_ven.romaneio SET status_monitoramento = 'P', sequencial_regiao_venda = COALESCE(sequencial_regiao_venda,"
    " (SELECT MIN(sequencial_regiao_venda) FROM velmo_fin.regiao_venda)) WHERE sequencial_romaneio = 13;";

// The same constant builds the address written to the parameters and names the route the fake
// peers answer on, so the two cannot drift apart.
const std::string kCaminho = "/sivirafull/Service.asmx";

// Builds a full SOAP reply by splicing the operation name into the Response and Result tags:
// resposta("ImportarViagem", 57, "ok") holds
// <ImportarViagemResult><Id>57</Id><Mensagem>ok</Mensagem>. The text goes in unescaped, so a
// caller must not pass & or <. Identificador is fixed at 13, even when the trip went out under
// another load number.
std::string resposta(const char* operacao, int id, const char* texto) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<soap:Body><") + operacao + "Response xmlns=\"http://tempuri.org/sivirafull/Service.asmx\"><" + operacao + "Result><Id>" +
           std::to_string(id) + "</Id><Mensagem>" + texto + "</Mensagem><Identificador>13</Identificador></" + operacao + "Result></" +
           operacao + "Response></soap:Body></soap:Envelope>";
}

}  // namespace

// Each test gets its own clone with load 13 pending and company 1 pointed at the member peer.
// Tests that need a separate request count start a further FakeSoap and rewrite web_service_url.
class ViagemRavex : public billingtest::BibliotecaClonada {
protected:
    // The order matters: the clone must exist before any SQL runs, and url must be filled before
    // parametriza() writes it into the parameters. The last script puts the load in state 'P', the
    // start from which the later "P|-" checks are read.
    void SetUp() override {
        iniciaClone("t_viagem_ravex_");
        url = QString::fromStdString(peer.url(kCaminho));
        parametriza();
        executaSql(kViagemCompleta);
    }
    // The panel form is global and the clock may have been fixed by a test, so both are put back
    // here; otherwise a fixed date would reach the tests that run afterwards in the same process.
    // The base class goes last, as it went first in SetUp.
    void TearDown() override {
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        rtl::ResetNow();
        BibliotecaClonada::TearDown();
    }
    // Writes the complete set of monitoring parameters, not just the address, so a test can call
    // it again to undo whatever a case changed. The cancellation code '7' is the one later looked
    // for in the cancellation request.
    void parametriza() {
        executaSql("UPDATE velmo_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = '" +
                   url.toStdString() +
                   "', web_service_usuario = 'frigorifico', web_service_senha = 's3nha-secreta', codigo_cancelamento = '7' "
                   " WHERE codigo_empresa = 1");
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    // Gives state and protocol as one text, such as "A|57" or "P|-". Both COALESCEs are needed: in
    // SQL a NULL on either side of || makes the whole result NULL, so a load without a protocol
    // would lose its state too.
    QString estado() { return valor("SELECT COALESCE(status_monitoramento, '-') || '|' || COALESCE(CAST(protocolo_envio_moni AS varchar), '-') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"); }
    // protocolo separates three outcomes: above 0 is the accepted trip's id, 0 is an answer
    // without a trip, and -1 means that no usable answer was obtained, either because nothing was
    // sent or because the service returned a fault.
    struct Envio {
        QString envio, retorno, mensagem;
        int protocolo = 0;
    };
    // Sends for company 1 and collects the output parameters in a fresh Envio, so no text or
    // protocol of an earlier call can satisfy a later check. It calls the integration directly,
    // without the panels' checks on notes, carrier and state.
    Envio envia(qint64 romaneio = 13) {
        Envio e;
        integrations::EnviaViagemMonitoramento(e.envio, e.retorno, e.protocolo, 1, romaneio, true, e.mensagem);
        return e;
    }
    FakeSoap peer;
    QString url;
};

// An accepted trip is stored with its copies, the server time, the user and the trip id; an
// answer with id 0 leaves it pending with the service's text.
TEST_F(ViagemRavex, TheAnswerDecidesTheLoadsState) {
    // Two answers are scripted for the same action: the first send gets id 57, the second id 0.
    peer.script(kCaminho, "http://tempuri.org/sivirafull/Service.asmx/ImportarViagem", {{200, resposta("ImportarViagem", 57, "Viagem importada")}, {200, resposta("ImportarViagem", 0, "Placa inválida")}});
    // Taken before the first send and compared at the end of the test: the trip's numbers are
    // written with a decimal point, and producing them must not leave the application's default
    // locale changed.
    const QLocale antes;
    Envio e = envia();
    EXPECT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    EXPECT_EQ(e.mensagem, QStringLiteral("57 - Viagem importada"));
    EXPECT_EQ(estado(), QStringLiteral("A|57"));
    // The boolean cast and the user are joined into one value, so a single comparison covers both
    // columns: a missing date would give "false" in front of the user.
    EXPECT_EQ(valor("SELECT CAST(data_envio_monitoramento IS NOT NULL AS varchar) || usuario_envio_monitoramento FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"),
              QStringLiteral("true") + velmo::RetornaUsuario());
    EXPECT_EQ(valor("SELECT xml_envio_monitoramento FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"), e.envio);
    EXPECT_TRUE(e.envio.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\"")));
    // Senha stays in the copy as an empty element, so the structure is kept while the value is
    // left out.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<ImportarViagem xmlns=\"") + url + QStringLiteral("\"><Login xmlns=\"\">frigorifico</Login><Senha xmlns=\"\"></Senha><Viagem><Identificador>13</Identificador>")))
        << e.envio.toStdString();
    // The stored answer is rewritten as well: the peer sends an ImportarViagemResult element, but
    // the copy names it ImportarViagemResponse, nested in the outer element of the same name, and
    // its namespace is the configured address.
    EXPECT_TRUE(e.retorno.contains(QStringLiteral("<ImportarViagemResponse xmlns=\"") + url +
                                   QStringLiteral("\"><ImportarViagemResponse><Id>57</Id><Mensagem>Viagem importada</Mensagem><Identificador>13</Identificador></ImportarViagemResponse></ImportarViagemResponse>")))
        << e.retorno.toStdString();
    // The password goes only in the body sent.
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_NE(peer.requests()[0].body.find("s3nha-secreta"), std::string::npos);
    EXPECT_FALSE(e.envio.contains(QStringLiteral("s3nha")));

    // The load is already "A|57" here and is still sent, because this direct call does not skip
    // accepted loads as the panels' step does. The answer with id 0 then takes the load back to
    // 'P' and clears the protocol 57.
    e = envia();
    EXPECT_EQ(e.protocolo, 0);
    EXPECT_EQ(e.mensagem, QStringLiteral("0 - Placa inválida"));
    EXPECT_EQ(estado(), QStringLiteral("P|-"));
    EXPECT_EQ(QLocale().decimalPoint(), antes.decimalPoint());
}

// The parameter checks, in order, and the refusals: nothing sent, the load as it was.
TEST_F(ViagemRavex, RefusalsSendNothing) {
    // The peer would accept a trip, so a request that slipped through would show up as protocol 57
    // instead of -1.
    peer.route(kCaminho, "", {200, resposta("ImportarViagem", 57, "ok")});
    // The first two rows, monitoring switched off and another layout, end without a message. The
    // next three name the missing parameter; the fourth clears user and password together and
    // expects the user's message, which proves that the user is checked first. The last keeps the
    // parameters whole and fails on the load itself.
    struct Caso {
        const char* sql;
        qint64 romaneio;
        const char* mensagem;
    } casos[] = {
        {"UPDATE velmo_ven.parametros SET utiliza_monitoramento_viagem = 0", 13, ""},
        {"UPDATE velmo_ven.parametros SET layout_integracao = 'X'", 13, ""},
        {"UPDATE velmo_ven.parametros SET web_service_url = NULL", 13, "URL do webservice não está parametrizado!"},
        {"UPDATE velmo_ven.parametros SET web_service_usuario = NULL, web_service_senha = NULL", 13, "O Usuário do webservice não está parametrizado!"},
        {"UPDATE velmo_ven.parametros SET web_service_senha = ''", 13, "A Senha do webservice não está parametrizado!"},
        {"SELECT 1", 999999, "Falha no envio do XML. Erro: Dados da viagem não encontrados para o Romaneio 999999."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        // Restores the full parameters before each case, so only that row's change is in force and
        // the cases do not add up.
        parametriza();
        executaSql(c.sql);
        const Envio e = envia(c.romaneio);
        EXPECT_EQ(e.protocolo, -1);
        EXPECT_EQ(e.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(e.envio.isEmpty());
    }
    // One check after the loop covers all the cases, since they share the peer and the load.
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_EQ(estado(), QStringLiteral("P|-"));
}

// A fault of the service, and the cancellation: "C" for an id above 0, a load number that is no
// number refused before the service is called.
TEST_F(ViagemRavex, FaultsAndCancellation) {
    // The fault comes with HTTP status 500, and its faultstring must still reach the user, behind
    // the same prefix that local failures get.
    peer.route(kCaminho, "", {500, "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                                    "<faultcode>soap:Server</faultcode><faultstring>Servidor indisponível</faultstring></soap:Fault></soap:Body></soap:Envelope>"});
    const Envio e = envia();
    EXPECT_EQ(e.protocolo, -1);
    EXPECT_TRUE(e.mensagem.startsWith(QStringLiteral("Falha no envio do XML. Erro: "))) << e.mensagem.toStdString();
    EXPECT_TRUE(e.mensagem.contains(QStringLiteral("Servidor indisponível"))) << e.mensagem.toStdString();
    EXPECT_EQ(estado(), QStringLiteral("P|-"));

    // A second peer starts with an empty request list; the first has already received the faulted
    // send, which would spoil the counts below.
    FakeSoap cancela;
    cancela.route(kCaminho, "", {200, resposta("CancelarViagem", 57, "Viagem cancelada")});
    executaSql("UPDATE velmo_ven.parametros SET web_service_url = '" + cancela.url(kCaminho) + "'");
    QString retorno, mensagem;
    // Starts at 0 so that the -1 expected after the refusal can only have been written by the
    // call.
    int id = 0;
    // "12a" fails as a load number, and the empty request list proves that this happens before the
    // service is contacted.
    integrations::CancelaViagemMonitoramento(57, QStringLiteral("12a"), QString(), 1, retorno, id, true, mensagem);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Falha no envio do XML. Erro: "))) << mensagem.toStdString();
    EXPECT_TRUE(cancela.requests().empty());

    // The load is still "P|-", so the trip to cancel comes from the argument 57 and not from the
    // load's row. retorno, id and mensagem are reused, and the checks below see them overwritten.
    integrations::CancelaViagemMonitoramento(57, QStringLiteral("13"), QString(), 1, retorno, id, true, mensagem);
    EXPECT_EQ(id, 57);
    EXPECT_EQ(mensagem, QStringLiteral("57 - Viagem cancelada"));
    // State and date check share one value: "Ctrue" is state 'C' followed by a cancellation date
    // that is not NULL.
    EXPECT_EQ(valor("SELECT status_monitoramento || CAST(data_cancelamento_moni IS NOT NULL AS varchar) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"),
              QStringLiteral("Ctrue"));
    ASSERT_EQ(cancela.requests().size(), 1u);
    // The 7 is codigo_cancelamento from parametriza(), sent as the reason of the cancellation.
    EXPECT_NE(cancela.requests()[0].body.find("<Anomalia>7</Anomalia>"), std::string::npos) << cancela.requests()[0].body;
    EXPECT_TRUE(retorno.contains(QStringLiteral("<CancelarViagemResponse><Id>57</Id>")));
}

// Both panels' step after a send, for the loads of the selected notes: a blank line and the load
// before, green when accepted, red with the message else; a load with a pending note (or one
// without a state), of a carrier without monitoring or already accepted is skipped without a
// line; a transshipment goes under its master's number; a load whose notes were all cancelled
// has its trip taken back, one with a note still authorised or pending keeps it.
TEST_F(ViagemRavex, BothPanelsReportEachLoadsTrip) {
    // Installs the callbacks through which the panels reach this integration. The assertions that
    // follow end the test at once if one is empty, before any case tries to call it.
    integrations::RegistraIntegracaoMonitoramentoPainel();
    ASSERT_TRUE(edoc::GanchosEnvio().EnviarIntegracaoMonitoramento);
    ASSERT_TRUE(edoc::PassosAposEnvio().EnviarViagemMonitoramento);
    ASSERT_TRUE(edoc::PassosAposEnvio().CancelarViagemMonitoramento);
    // One row is a change to the common starting data plus what the step must then leave behind.
    // Load 13 has the notes 4121 and 4122, so changing one of them tests a mixed load, while an
    // update without a note number changes both.
    struct Caso {
        const char* nome;
        const char* sql;
        int idResposta;
        bool cancela;
        // An empty list stands for a skipped load and therefore also means that no request is
        // expected.
        std::vector<std::pair<const char*, edoc::TColor>> linhas;
        // The protocol survives a cancellation, so the cancelled load reads "C|57" and not "C|-".
        const char* estado;
    } casos[] = {
        {"accepted", "", 57, false,
         {{" ", edoc::clBlack}, {"Iniciando o envio do XML da Viagem... Romaneio: 13", edoc::clBlack}, {"Envio do XML Concluído!", edoc::clGreen}, {"57 - ok", edoc::clGreen}},
         "A|57"},
        {"protocol 0", "", 0, false,
         {{" ", edoc::clBlack}, {"Iniciando o envio do XML da Viagem... Romaneio: 13", edoc::clBlack}, {"Erro: 0 - ok", edoc::clRed}},
         "P|-"},
        {"pending note", "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_romaneio = 13 AND nota_saida = 4122", 57, false, {}, "P|-"},
        {"note without a state", "UPDATE velmo_mat.nota_saida SET situacao = NULL WHERE sequencial_romaneio = 13 AND nota_saida = 4122", 57, false, {},
         "P|-"},
        {"carrier without monitoring", "UPDATE velmo_ven.transportadora SET utiliza_sistema_monitoramento = 0", 57, false, {}, "P|-"},
        {"already accepted", "UPDATE velmo_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 57 WHERE sequencial_romaneio = 13", 57,
         false, {}, "A|57"},
        {"transshipment",
         "INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 16601))).*"
         "  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 13;"
         "UPDATE velmo_ven.romaneio SET transbordo_carga = 1, sequencial_romaneio_mestre = 16601 WHERE sequencial_romaneio = 13",
         57, false,
         {{" ", edoc::clBlack}, {"Iniciando o envio do XML da Viagem... Romaneio: 16601", edoc::clBlack}, {"Envio do XML Concluído!", edoc::clGreen}, {"57 - ok", edoc::clGreen}},
         "P|-"},
        {"cancelled notes",
         "UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_romaneio = 13;"
         "UPDATE velmo_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 57 WHERE sequencial_romaneio = 13",
         57, true,
         {{"", edoc::clBlack}, {"Iniciando o cancelamento da Integração da Viagem...", edoc::clBlack},
          {"Integração Viagem Cancelada! 57 - ok", edoc::clGreen}, {"57 - ok", edoc::clGreen}},
         "C|57"},
        {"cancellation with a pending note",
         "UPDATE velmo_mat.nota_saida SET situacao = CASE nota_saida WHEN 4122 THEN 'G' ELSE 'C' END WHERE sequencial_romaneio = 13;"
         "UPDATE velmo_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 57 WHERE sequencial_romaneio = 13",
         57, true, {}, "A|57"},
        {"one of two notes cancelled",
         "UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_romaneio = 13 AND nota_saida = 4121;"
         "UPDATE velmo_ven.romaneio SET status_monitoramento = 'M', protocolo_envio_moni = 57 WHERE sequencial_romaneio = 13",
         57, true, {}, "M|57"},
        {"cancellation with an approved note",
         "UPDATE velmo_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 57 WHERE sequencial_romaneio = 13", 57, true, {},
         "A|57"},
    };
    // The whole table runs once for each panel on the same clone, so every case must start by
    // undoing the one before it.
    for (const bool servidor : {false, true})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (servidor ? " (document server)" : " (in-process)"));
            // Puts back everything a case may have changed: state, protocol and transshipment
            // fields of the load, its carrier's monitoring flag and both notes as 'I'. The link to
            // the master is cleared before load 16601 is deleted, and that deletion lets the
            // second pass insert 16601 again.
            executaSql(
                "UPDATE velmo_ven.romaneio SET status_monitoramento = 'P', protocolo_envio_moni = NULL, transbordo_carga = 0,"
                " sequencial_romaneio_mestre = NULL WHERE sequencial_romaneio = 13;"
                "DELETE FROM velmo_ven.romaneio WHERE sequencial_romaneio = 16601;"
                "UPDATE velmo_ven.transportadora SET utiliza_sistema_monitoramento = 1 WHERE sequencial_transportadora ="
                " (SELECT sequencial_transportadora FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13);"
                "UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 13;");
            if (*c.sql) executaSql(c.sql);
            // A new peer for each case keeps the request count to that case alone. The reply must
            // carry the name of the operation being tested, since its tags are built from it.
            FakeSoap servico;
            servico.route(kCaminho, "", {200, resposta(c.cancela ? "CancelarViagem" : "ImportarViagem", c.idResposta, "ok")});
            // Each peer has its own address, so the parameter has to be rewritten before the step
            // runs.
            executaSql("UPDATE velmo_ven.parametros SET web_service_url = '" + servico.url(kCaminho) + "' WHERE codigo_empresa = 1");
            // Clears the selection first, or the note added by the previous case would stay in it.
            // The list holds a note id, not a load number: the step has to find the load, or its
            // master, from the note.
            velmo::LimpaClausulaIn(1);
            velmo::InsereClausulaInNumeros(
                1, QList<long long>{valor("SELECT MIN(id_nota_fiscal) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13").toLongLong()});
            // The two callables run the same step on the two panel classes: the first through the
            // panel's own methods, the second through the registered hooks. c.cancela picks
            // between send and cancellation in both.
            const auto l = integrationstest::linhasDoPasso(
                script, servidor, 13, [&](edoc::TF_eDoc& p) { c.cancela ? p.cancelarViagemMonitoramento() : p.enviarViagemMonitoramento(); },
                [&](edoc::TF_eDoc_Nativo& p) {
                    // The hooks take a query argument; this one is handed over without any SQL, so
                    // the step cannot rely on rows from it.
                    platform::db::Query selecao;
                    if (c.cancela) edoc::GanchosCancelamento().CancelarIntegracaoMonitoramento(p, selecao);
                    else edoc::GanchosEnvio().EnviarIntegracaoMonitoramento(p, selecao);
                });
            // The table holds UTF-8 literals with accents, so they are converted to QString pairs
            // of the type the panel's lines have; the comparison then covers text, colour, order
            // and number of lines at once.
            std::vector<std::pair<QString, edoc::TColor>> esperadas;
            for (const auto& [t, cor] : c.linhas) esperadas.emplace_back(QString::fromUtf8(t), cor);
            EXPECT_EQ(l, esperadas);
            // Exactly one request for a reported load also rules out a trip sent twice.
            EXPECT_EQ(servico.requests().size(), c.linhas.empty() ? 0u : 1u);
            // estado() reads load 13, while the transshipment's trip goes under 16601, so that
            // row's state is not compared.
            if (std::string(c.nome) != "transshipment") EXPECT_EQ(estado(), QString::fromLatin1(c.estado));
        }
}

// The monitoring button asks first; No sends nothing, Yes sends the ticked notes' load.
TEST_F(ViagemRavex, TheMonitoringButtonAsksBeforeSending) {
    integrations::RegistraIntegracaoMonitoramentoPainel();
    executaSql(
        "UPDATE velmo_ven.transportadora SET utiliza_sistema_monitoramento = 1 WHERE sequencial_transportadora ="
        " (SELECT sequencial_transportadora FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13);"
        "UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 13;");
    // One peer serves both rounds of the loop, so its request count runs on from the first to the
    // second.
    FakeSoap servico;
    servico.route(kCaminho, "", {200, resposta("ImportarViagem", 57, "ok")});
    executaSql("UPDATE velmo_ven.parametros SET web_service_url = '" + servico.url(kCaminho) + "' WHERE codigo_empresa = 1");
    // No must come first: it has to leave 0 requests and "P|-", which would no longer hold once
    // Yes had sent the trip. Inside the loop the name resposta means the button pressed and hides
    // the helper that builds replies, which is why the reply is routed beforehand.
    for (const int resposta : {int(platform::ui::mrNo), int(platform::ui::mrYes)}) {
        SCOPED_TRACE(resposta);
        // The billing screen opens the panel on the load; the clerk ticks its notes and presses
        // the button.
        velmo::LimpaClausulaIn(14);
        // This list takes load numbers, unlike list 1 in the panel test above, which takes note
        // ids.
        velmo::InsereClausulaInNumeros(14, QList<long long>{13});
        auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
        std::vector<std::pair<QString, edoc::TColor>> l;
        // The checks on the button sit inside the modal callback; this flag proves that the
        // callback ran, since a panel that never opened would skip them silently.
        bool visto = false;
        // The company has no document-server parameters: the panel says so twice and opens.
        script.Expect("MessageBox", QStringLiteral("Atenção! Empresa sem parâmetros do eDoc!"), int(platform::ui::mrOk));
        script.Expect("MessageDlg", QStringLiteral("Não foi possível localizar o certificado digital."), int(platform::ui::mrOk));
        // The callback runs while gerenciarRomaneio() is showing the form, so the locals it
        // captures by reference are still alive.
        script.ExpectModal("F_eDoc", [&](platform::ui::Form& f) {
            visto = true;
            auto& p = static_cast<edoc::TF_eDoc&>(f);
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            // The question is announced only now, after the two opening messages, and answered
            // with this round's button.
            script.Expect("MessageDlg", QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), resposta);
            EXPECT_TRUE(p.BtnMonitoramento->isVisible());
            p.BtnMonitoramento->Click();
            // The lines are copied out before the panel closes, because the form is freed before
            // they are checked.
            l = integrationstest::linhasPainel(p.RichProgresso);
            // An untouched progress box can read as a single empty line; turning that into an
            // empty list lets l.empty() mean that nothing was reported.
            if (l.size() == 1 && l.front().first.isEmpty()) l.clear();
            p.Close();
        });
        painel->gerenciarRomaneio();
        // The form was created without an owner, so the test frees it itself, once in each round.
        painel->Free();
        EXPECT_TRUE(visto);
        const bool sim = resposta == int(platform::ui::mrYes);
        EXPECT_EQ(servico.requests().size(), sim ? 1u : 0u);
        EXPECT_EQ(estado(), QString::fromLatin1(sim ? "A|57" : "P|-"));
        EXPECT_EQ(l.empty(), !sim);
    }
}

// The deliveries: the notes of one customer's orders without delivery place go to one delivery
// whose weight is the one-decimal sum; an order to a registered place makes a delivery of its own.
TEST_F(ViagemRavex, DeliveriesAreGroupedByPlace) {
    peer.route(kCaminho, "http://tempuri.org/sivirafull/Service.asmx/ImportarViagem", {200, resposta("ImportarViagem", 57, "ok")});
    // Gives both notes known gross weights and moves the second order to the first order's
    // customer, so that the two notes share one place of delivery.
    executaSql(
        "UPDATE velmo_mat.nota_saida SET peso_bruto = 1000.25 WHERE sequencial_romaneio = 13 AND nota_saida = 4121;"
        "UPDATE velmo_mat.nota_saida SET peso_bruto = 234.31 WHERE sequencial_romaneio = 13 AND nota_saida = 4122;"
        "UPDATE velmo_ven.pedido SET codigo_cliente = (SELECT p.codigo_cliente FROM velmo_ven.pedido p JOIN velmo_mat.nota_saida n"
        "  ON n.sequencial_pedido = p.sequencial_pedido WHERE n.nota_saida = 4121 AND n.sequencial_romaneio = 13)"
        " WHERE sequencial_pedido = (SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE nota_saida = 4122 AND sequencial_romaneio = 13);");
    Envio e = envia();
    ASSERT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    EXPECT_EQ(e.envio.count(QStringLiteral("<Entrega>")), 1);
    // 1000.25 + 234.31 = 1234.56, written with one decimal and a point as 1234.6.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<Peso>1234.6</Peso>"))) << e.envio.toStdString();
    // The trip's value: the one-decimal sum of its notes, right after the load's weight.
    const QString valor = this->valor("SELECT CAST(ROUND(SUM(valor_total), 1) AS varchar) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13 AND situacao = 'I'");
    // The neighbouring tags tie the match to the trip's header, so an equal amount elsewhere in
    // the request cannot satisfy it.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("</Peso><Valor>") + valor + QStringLiteral("</Valor><Cubagem>0</Cubagem><ViagemPrioritaria>"))) << valor.toStdString();

    // The place is registered for the customer of note 4122's order and linked to that order only,
    // so 4121 stays at the customer's own address.
    executaSql(
        "INSERT INTO velmo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_local)"
        " SELECT 16501, p.codigo_cliente, 'Rodovia BR-277', 'km 590', 'Distrito Industrial', 'CD-OESTE' FROM velmo_ven.pedido p"
        " JOIN velmo_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido WHERE n.nota_saida = 4122 AND n.sequencial_romaneio = 13;"
        "UPDATE velmo_ven.pedido SET sequencial_local_entrega = 16501"
        " WHERE sequencial_pedido = (SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE nota_saida = 4122 AND sequencial_romaneio = 13);");
    e = envia();
    ASSERT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    EXPECT_EQ(e.envio.count(QStringLiteral("<Entrega>")), 2);
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<Codigo>CD-OESTE</Codigo>"))) << e.envio.toStdString();
    // Street and number of the place are joined with a blank into one Endereco.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<Endereco>Rodovia BR-277 km 590</Endereco>")));
    // Once the notes are split, each delivery rounds its own weight: 1000.25 becomes 1000.3 and
    // 234.31 becomes 234.3.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<Peso>1000.3</Peso>")));
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<Peso>234.3</Peso>")));
    EXPECT_EQ(e.envio.count(QStringLiteral("<Numero>4121</Numero>")), 1) << "a note in one delivery only";
}

// The service numbers a note's items in one byte: a note of 256 items is refused by name before
// anything is sent, and the load stays as it was.
TEST_F(ViagemRavex, ANoteOverTheItemLimitIsRefused) {
    peer.route(kCaminho, "http://tempuri.org/sivirafull/Service.asmx/ImportarViagem", {200, resposta("ImportarViagem", 57, "ok")});
    // Copies one item of note 4121 under 252 new ids, 1650001 to 1650252. The note already has
    // three items, so it reaches exactly 255.
    executaSql(
        "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)"
        " SELECT 1650000 + g, i.sequencial_nota_saida, i.sequencial_produto, 1, 1, 1"
        "   FROM (SELECT * FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida ="
        "          (SELECT sequencial_nota_saida FROM velmo_mat.nota_saida WHERE nota_saida = 4121 AND sequencial_romaneio = 13) LIMIT 1) i"
        "   CROSS JOIN generate_series(1, 252) g;");
    Envio e = envia();
    ASSERT_EQ(e.protocolo, 57) << "255 items still go: " << e.mensagem.toStdString();
    // Numbering starts at 1, so the last of 255 items carries 255, the highest value one byte can
    // hold.
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<Sequencia>255</Sequencia>")));
    // The first send left the load accepted, so it is put back to pending; otherwise the final
    // state check could not show that the refusal changed nothing. The 256th item uses the id
    // 1651000, outside the range inserted before.
    executaSql("UPDATE velmo_ven.romaneio SET status_monitoramento = 'P', protocolo_envio_moni = NULL WHERE sequencial_romaneio = 13;"
               "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)"
               " SELECT 1651000, sequencial_nota_saida, sequencial_produto, 1, 1, 1 FROM velmo_ven.item_saida_produto WHERE id_item_saida_produto = 1650001;");
    e = envia();
    EXPECT_EQ(e.protocolo, -1);
    EXPECT_EQ(e.mensagem, QStringLiteral("Falha no envio do XML. Erro: A Nota Fiscal 4121 tem mais de 255 itens; o serviço de monitoramento aceita até 255."));
    // The count still includes the accepted send, so 1 means that the second call sent nothing.
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(estado(), QStringLiteral("P|-"));
}

// An item's batch dates come from the batches of its order; its days of validity count from the
// clock, truncated.
TEST_F(ViagemRavex, ItemsCarryTheirBatchValidity) {
    peer.route(kCaminho, "http://tempuri.org/sivirafull/Service.asmx/ImportarViagem", {200, resposta("ImportarViagem", 57, "ok")});
    // Gives batch 16011 known dates and ties it to the first item of note 4121's order; the link
    // is made on the order's item, not on the note's.
    executaSql(
        "UPDATE velmo_pcp.lote_entrada SET data_producao = '2026-12-10 08:00', data_validade = '2027-01-19 12:00' WHERE id_lote_entrada = 16011;"
        "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso)"
        " SELECT 1650001, ip.sequencial_item_pedido, 16011, 12.5 FROM velmo_ven.item_pedido ip"
        "   JOIN velmo_mat.nota_saida n ON n.sequencial_pedido = ip.sequencial_pedido"
        "  WHERE n.nota_saida = 4121 AND n.sequencial_romaneio = 13 ORDER BY ip.sequencial_item_pedido LIMIT 1;");
    // From 2026-12-20 00:00 to 2027-01-19 12:00 is 30.5 days, so DiasValidade must be 30; rounding
    // up would give 31. The clock has to be fixed before the send that reads it.
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
    const Envio e = envia();
    ASSERT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    EXPECT_TRUE(e.envio.contains(QStringLiteral("<ValidoAte>2027-01-19 12:00:00</ValidoAte><FabricadoEm>2026-12-10 08:00:00</FabricadoEm><DiasValidade>30</DiasValidade>")))
        << e.envio.toStdString();
}

// A transshipment load's notes join its master's trip; a master that hands its goods over sends
// only those of its transshipment loads.
TEST_F(ViagemRavex, TransshipmentLoadsJoinTheirMastersTrip) {
    peer.route(kCaminho, "", {200, resposta("ImportarViagem", 57, "ok")});
    // Copies load 13 through jsonb with only three fields replaced, so the script need not list
    // the table's columns. Note 4122 then moves to the new load 16601, whose master is 13, and
    // 4121 stays behind.
    executaSql(
        "INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 16601,"
        "  'sequencial_romaneio_mestre', 13, 'transbordo_carga', 1))).* FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 13;"
        "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = 16601 WHERE sequencial_romaneio = 13 AND nota_saida = 4122;");
    Envio e = envia();
    ASSERT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    EXPECT_EQ(e.envio.count(QStringLiteral("<Numero>4121</Numero>")), 1) << e.envio.toStdString();
    EXPECT_EQ(e.envio.count(QStringLiteral("<Numero>4122</Numero>")), 1) << e.envio.toStdString();

    // With possui_romaneio_transbordo set, the same data gives a different trip: the master's own
    // note 4121 drops out and only 4122, from load 16601, remains.
    executaSql("UPDATE velmo_ven.romaneio SET possui_romaneio_transbordo = 1, status_monitoramento = 'P', protocolo_envio_moni = NULL"
               " WHERE sequencial_romaneio = 13");
    e = envia();
    ASSERT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    EXPECT_EQ(e.envio.count(QStringLiteral("<Numero>4121</Numero>")), 0) << e.envio.toStdString();
    EXPECT_EQ(e.envio.count(QStringLiteral("<Numero>4122</Numero>")), 1) << e.envio.toStdString();
}

// The stored request, byte for byte, on fixed dates and clock; the address the test's peer got
// stands as "URL".
TEST_F(ViagemRavex, TheStoredRequestIsTheGoldenText) {
    peer.route(kCaminho, "", {200, resposta("ImportarViagem", 57, "ok")});
    // Pins the departure, delivery and batch dates, so that the text does not depend on the day
    // the test runs.
    executaSql(
        "UPDATE velmo_mat.nota_saida SET data_saida = '2026-12-18 06:30' WHERE sequencial_romaneio = 13;"
        "UPDATE velmo_ven.pedido SET data_entrega = '2026-12-19 00:00' WHERE sequencial_pedido IN"
        "  (SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13);"
        "UPDATE velmo_pcp.lote_entrada SET data_producao = '2026-12-10 08:00', data_validade = '2027-01-19 12:00' WHERE id_lote_entrada = 16011;"
        "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso)"
        " SELECT 1650001, ip.sequencial_item_pedido, 16011, 12.5 FROM velmo_ven.item_pedido ip"
        "   JOIN velmo_mat.nota_saida n ON n.sequencial_pedido = ip.sequencial_pedido"
        "  WHERE n.nota_saida = 4121 AND n.sequencial_romaneio = 13 ORDER BY ip.sequencial_item_pedido LIMIT 1;");
    // With this clock the batch has 32 days and 4 hours 45 minutes left, which truncates to 32
    // days of validity.
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 18), QTime(7, 15)));
    const Envio e = envia();
    ASSERT_EQ(e.protocolo, 57) << e.mensagem.toStdString();
    QString texto = e.envio;
    // Replaces every occurrence of the address, which the request also uses as the operation's
    // namespace; a single one left over would make the comparison depend on the peer.
    texto.replace(url, QStringLiteral("URL"));
    // The comparison is made on UTF-8 bytes, so a changed blank, tag order or number format in the
    // request also calls for a new golden text.
    gabarito::Confere(QStringLiteral("integracao/viagem_ravex_13.xml"), texto.toUtf8());
}
