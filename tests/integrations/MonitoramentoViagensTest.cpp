// The trip-monitoring screen and its work against the REST fake on 127.0.0.1, on the demo's
// authorised load 13 of company 1: the checks of each operation, the platform login and its
// token, the log rows, and the screen's buttons. The work commits on the shared session, so
// every test runs on a clone of the demo data, dropped afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/FakeRest.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Screens.h"

using fakes::FakeRest;
using integrations::CorLog;
using integrations::TMonitoramentoViagens;

namespace {

constexpr qint64 kRomaneio = 13;
// PathFind is API 9701 and Trafegus 9702, both at the test's peer; every order of the load has
// its route and point of interest; the load was never sent.
const char kInicial[] =
    "UPDATE velmo_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 9701, id_api_carga_trafegus = 9702, "
    "  codigo_pgr_padrao = 12 WHERE codigo_empresa = 1;"
    "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 13;"
    "UPDATE velmo_ven.pedido SET rota_monitoramento_id = 'R' || sequencial_pedido, rota_monitoramento_poi = 'POI1' "
    " WHERE sequencial_romaneio = 13";

// PathFind's calls as a stand-in: each records its resource and answers true; the loading
// confirmation may also make a request first and judge its status.
class PathFindDeTeste : public integrations::IPathFind {
public:
    std::vector<std::string>* chamadas = nullptr;
    std::function<void(TMonitoramentoViagens&)> aoConfirmar;
    bool ConfirmarCarregamento(TMonitoramentoViagens& m, const QString& r) override {
        chamadas->push_back(r.toStdString());
        if (aoConfirmar) aoConfirmar(m);
        return true;
    }
    bool LiberarViagem(TMonitoramentoViagens&, const QString& r) override { return anota(r); }
    bool ConsultarLiberacaoViagem(TMonitoramentoViagens&, const QString& r) override { return anota(r); }
    bool ReverterLiberacaoViagem(TMonitoramentoViagens&, const QString& r) override { return anota(r); }

private:
    bool anota(const QString& r) {
        chamadas->push_back(r.toStdString());
        return true;
    }
};

}  // namespace

class Monitoramento : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_monitora_");
        executaSql(std::string(kInicial) + ";INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES "
                   "(9701, 'PathFind', '" + peer.base() + "/pf/', 'usuario-pf', 'uuid-secreto-1', 'OP77'), "
                   "(9702, 'Trafegus', '" + peer.base() + "/tf/', 'usuario-tf', 'senha-tf-1', NULL), "
                   "(7, 'Sem login', '" + peer.base() + "/x/', 'u', 's', NULL);"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES "
                   "(97011, 9701, 'Authenticate', 'login'), (97012, 9701, 'confirmarCarregamento', 'carregamento'), "
                   "(97013, 9701, 'obterRotas', 'rotas'), (97021, 9702, 'Authenticate', 'login')");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        pathFindDaBiblioteca = integrations::Plataformas().pathFind;
        integrations::Plataformas().pathFind = [this] {
            auto p = std::make_unique<PathFindDeTeste>();
            p->chamadas = &chamadas;
            p->aoConfirmar = aoConfirmar;
            return p;
        };
    }
    void TearDown() override {
        integrations::Plataformas().pathFind = pathFindDaBiblioteca;
        rtl::ResetNow();
        if (integrations::F_IntegracaoMonitoramentoViagens) integrations::F_IntegracaoMonitoramentoViagens->Free();
        if (edoc::F_eDoc) edoc::F_eDoc->Free();
        BibliotecaClonada::TearDown();
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    void sql(const std::string& s) { executaSql(s); }
    void layout(const char* letra) { sql(std::string("UPDATE velmo_ven.parametros SET layout_integracao = '") + letra + "' WHERE codigo_empresa = 1"); }
    void estado(const char* e) { sql(std::string("UPDATE velmo_ven.romaneio SET status_monitoramento = '") + e + "' WHERE sequencial_romaneio = 13"); }
    // The log rows written by the test: identifier / situation / flag.
    QString logs(const char* colunas = "identificador || '/' || situacao || '/' || resolve_integracao") {
        return valor(std::string("SELECT COALESCE(string_agg(") + colunas + ", ' | ' ORDER BY id_integracao_log), '') "
                     "FROM velmo_mat.integracao_log WHERE id_integracao_log > " + std::to_string(primeiroLog));
    }
    // The work for the load, its parameters read; its lines with their colours are kept.
    std::unique_ptr<TMonitoramentoViagens> trabalho() {
        auto m = std::make_unique<TMonitoramentoViagens>();
        m->vCodigoEmpresa = 1;
        m->vSequencialRomaneio = kRomaneio;
        m->OnLog = [this](const QString& t, CorLog c) { linhas.push_back({t, c}); };
        m->FormShow();
        return m;
    }
    std::vector<std::string> vermelhas() const {
        std::vector<std::string> r;
        for (auto& [t, c] : linhas)
            if (c == integrations::kCorVermelho) r.push_back(t.toStdString());
        return r;
    }
    integrations::TF_IntegracaoMonitoramentoViagens* tela() {
        auto* f = platform::ui::Form::Create<integrations::TF_IntegracaoMonitoramentoViagens>(nullptr);
        integrations::F_IntegracaoMonitoramentoViagens = f;
        f->vCodigoEmpresa = 1;
        f->vSequencialRomaneio = kRomaneio;
        return f;
    }

    FakeRest peer;
    std::function<std::unique_ptr<integrations::IPathFind>()> pathFindDaBiblioteca;
    long long primeiroLog = 0;
    std::vector<std::string> chamadas;
    std::function<void(TMonitoramentoViagens&)> aoConfirmar;
    std::vector<std::pair<QString, CorLog>> linhas;
};

// Each refusal is a red line with its text, status 999, and nothing goes to the platform.
TEST_F(Monitoramento, TheCheckRefusesEachStateAndActionWithItsText) {
    struct Caso {
        const char* nome;
        const char* letra;
        const char* estado;
        const char* acao;
        const char* preparo;
        std::vector<std::string> textos;
    };
    const std::vector<Caso> casos = {
        {"P resolve before sending", "P", "0", "Resolve", "", {"Atenção, viagem não enviada, utilize o botão Envia"}},
        {"P send when released", "P", "3", "Envia", "", {"Viagem Liberada"}},
        {"P cancel not released", "P", "1", "Cancela", "", {"Atenção viagem não liberada!"}},
        {"P order without route", "P", "0", "Envia",
         "UPDATE velmo_ven.pedido SET rota_monitoramento_id = NULL, rota_monitoramento_poi = NULL WHERE sequencial_romaneio = 13 "
         "AND sequencial_pedido = (SELECT min(sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_romaneio = 13)",
         {"Atenção, pedido {min} não possui id de monitoramento informado "}},
        {"P load without points", "P", "0", "Envia", "UPDATE velmo_ven.pedido SET rota_monitoramento_poi = NULL WHERE sequencial_romaneio = 13",
         {"Atenção, pedido  não possui poi de monitoramento informado "}},
        {"P without API", "P", "0", "Envia", "UPDATE velmo_ven.parametros SET id_api_carga_pathfind = NULL WHERE codigo_empresa = 1",
         {"Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba "
          "Sistema Monitoramento"}},
        {"T send when sent", "T", "2", "Envia", "", {"Atenção Viagem Enviada!"}},
        {"T without PGR, scheduled", "T", "1", "Envia", "UPDATE velmo_ven.parametros SET codigo_pgr_padrao = NULL WHERE codigo_empresa = 1",
         {"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
          "Comerciais, aba Sistema Monitoramento",
          "Atenção Viagem Agendada, utilize a opção resolve!"}},
        {"T cancel when cancelled", "T", "3", "Cancela", "", {"Atenção, Viagem Cancelada"}},
    };
    const std::string menor = valor("SELECT min(sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_romaneio = 13").toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(kInicial);
        layout(c.letra);
        estado(c.estado);
        if (*c.preparo) sql(c.preparo);
        linhas.clear();
        auto m = trabalho();
        m->actionButton = QString::fromLatin1(c.acao);
        EXPECT_FALSE(m->ValidaParametrizacao(m->vIdApi, m->Layout()));
        std::vector<std::string> esperados;
        for (std::string t : c.textos) {
            if (auto i = t.find("{min}"); i != std::string::npos) t.replace(i, 5, menor);
            esperados.push_back(t);
        }
        EXPECT_EQ(vermelhas(), esperados);
        EXPECT_EQ(m->vStatusCode, 999);
        EXPECT_TRUE(m->vErro);
        // The whole operation stops at the check.
        m->ExecutaBotao(QString::fromLatin1(c.acao));
        EXPECT_TRUE(peer.requests().empty());
    }
    EXPECT_EQ(logs(), QString());
}

// A refused cancel leaves the flag set; the next operation starts clean and goes on.
TEST_F(Monitoramento, EveryOperationStartsWithTheErrorFlagCleared) {
    estado("1");
    sql("UPDATE velmo_mat.integracao_api SET token = 'tok-vigente', validade_token = localtimestamp + interval '1 hour' WHERE id_integracao_api = 9701");
    auto m = trabalho();
    m->ExecutaBotao(QStringLiteral("Cancela"));
    EXPECT_TRUE(m->vErro);
    m->ExecutaBotao(QStringLiteral("Resolve"));
    EXPECT_EQ(chamadas, std::vector<std::string>{"liberarViagem"});
    EXPECT_FALSE(m->vErro);
}

// No login resource: both texts, the second naming the resource and the API; a silent abort
// that the send's wrapper logs with an empty text, and nothing is sent.
TEST_F(Monitoramento, AMissingLoginResourceShowsBothTextsAndAborts) {
    sql("UPDATE velmo_ven.parametros SET id_api_carga_pathfind = 7 WHERE codigo_empresa = 1");
    auto m = trabalho();
    m->ExecutaBotao(QStringLiteral("Envia"));
    EXPECT_EQ(vermelhas(), (std::vector<std::string>{"Atenção, recurso login não parametrizado no Console de Integração",
                                                     "Atenção, recurso Authenticate não parametrizado na API 7, verifique no console de Integração.",
                                                     ""}));
    EXPECT_EQ(m->vStatusCode, 999);
    EXPECT_TRUE(chamadas.empty());
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_EQ(logs(), QString());
}

// The login sends its keys in order; the token is stored with a lifetime of 120 minutes from
// that login, which the log row shows without the password and the token. Within it no request
// is made; past it a new login is.
TEST_F(Monitoramento, TheLoginTokenIsStoredAndReusedForItsLifetime) {
    const QDateTime t0 = QDateTime(QDate(2026, 12, 19), QTime(9, 0));
    rtl::SetNowFixed(t0);
    peer.route("POST", "/pf/login", FakeRest::Answer{200, R"({"token":"tok-novo-1","expira":"x"})"});
    auto m = trabalho();
    EXPECT_TRUE(m->Autenticacao(m->vIdApi, QStringLiteral("Authenticate")));
    auto rs = peer.requests();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0].body, R"({"operationCode":"OP77","userCode":"usuario-pf","uuid":"uuid-secreto-1"})");
    EXPECT_EQ(rs[0].header("content-type"), "application/json");
    EXPECT_EQ(rs[0].header("authorization"), "");
    EXPECT_EQ(m->accessToken, QStringLiteral("tok-novo-1"));
    EXPECT_EQ(valor("SELECT token || ' ' || to_char(validade_token, 'HH24:MI') FROM velmo_mat.integracao_api WHERE id_integracao_api = 9701"),
              QStringLiteral("tok-novo-1 11:00"));
    EXPECT_EQ(logs("identificador || '/' || situacao || '/' || json_envio || '/' || json_retorno || '/' || chave"),
              QStringLiteral("Atualização Token INCLUSÃO/Integração Concluida/{\"operationCode\":\"OP77\",\"userCode\":\"usuario-pf\"}/"
                             "{\"expira\":\"x\"}/13"));
    // A later call carries the bearer token.
    m->ExecutaRest("POST", QString::fromStdString(peer.base()) + QStringLiteral("/pf/carregamento"), "{}");
    EXPECT_EQ(peer.requests().back().header("authorization"), "Bearer tok-novo-1");

    for (auto [minutos, pedidos] : {std::pair{119, 2u}, std::pair{121, 3u}}) {
        SCOPED_TRACE(minutos);
        rtl::SetNowFixed(t0.addSecs(minutos * 60));
        auto outro = trabalho();
        EXPECT_TRUE(outro->Autenticacao(outro->vIdApi, QStringLiteral("Authenticate")));
        EXPECT_EQ(peer.requests().size(), pedidos);
        EXPECT_EQ(outro->accessToken, QStringLiteral("tok-novo-1"));
    }
}

// A refused login shows the answer, logs status 999, and the expired token stays expired:
// the next operation logs in again instead of sending it.
TEST_F(Monitoramento, AFailedLoginDoesNotExtendTheOldToken) {
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    sql("UPDATE velmo_mat.integracao_api SET token = 'tok-velho', validade_token = TIMESTAMP '2026-12-19 08:00' WHERE id_integracao_api = 9701");
    peer.route("POST", "/pf/login", FakeRest::Answer{401, R"({"erro":"credencial uuid-secreto-1 recusada"})"});
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        linhas.clear();
        auto m = trabalho();
        EXPECT_FALSE(m->Autenticacao(m->vIdApi, QStringLiteral("Authenticate")));
        EXPECT_EQ(vermelhas(), std::vector<std::string>{R"(Erro ao executar {"erro":"credencial *** recusada"})"});
        EXPECT_TRUE(m->vErro);
        EXPECT_EQ(m->vIdentificador, QStringLiteral("Validação Token Pendente"));
        EXPECT_EQ(m->accessToken, QString());
        EXPECT_EQ(peer.requests().size(), static_cast<size_t>(vez));
        rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(9, 5)));
    }
    EXPECT_EQ(logs("identificador || '/' || situacao || '/' || json_retorno"),
              QStringLiteral("Atualização Token Falha INCLUSÃO/Integração Pendente (Falha)/{\"erro\":\"credencial *** recusada\"} | "
                             "Atualização Token Falha INCLUSÃO/Integração Pendente (Falha)/{\"erro\":\"credencial *** recusada\"}"));
    EXPECT_EQ(valor("SELECT token FROM velmo_mat.integracao_api WHERE id_integracao_api = 9701"), QStringLiteral("tok-velho"));
}

// Ravex logs in with the password grant as a form, values encoded, and reads "access_token".
TEST_F(Monitoramento, RavexLogsInWithThePasswordGrant) {
    sql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
        "(9703, 'Ravex', '" + peer.base() + "/rv/', 'usu@rio', 'se&nha 1');"
        "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES "
        "(97031, 9703, 'Authenticate', 'token');"
        "UPDATE velmo_ven.parametros SET layout_integracao = 'X', id_api_ravex = 9703 WHERE codigo_empresa = 1");
    peer.route("POST", "/rv/token", FakeRest::Answer{200, R"({"access_token":"rv-1","token_type":"bearer"})"});
    auto m = trabalho();
    EXPECT_TRUE(m->Autenticacao(m->vIdApi, QStringLiteral("Authenticate")));
    const auto r = peer.requests().at(0);
    EXPECT_EQ(r.body, "password=se%26nha%201&username=usu%40rio&grant_type=password");
    EXPECT_EQ(r.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(m->accessToken, QStringLiteral("rv-1"));
    EXPECT_EQ(logs("json_envio || '/' || json_retorno"), QStringLiteral("{}/{\"token_type\":\"bearer\"}"));
}

// Trafegus goes with HTTP Basic and caches nothing.
TEST_F(Monitoramento, TrafegusAuthenticatesWithBasic) {
    layout("T");
    auto m = trabalho();
    EXPECT_EQ(m->vIdApi, 9702);
    EXPECT_TRUE(m->Autenticacao(m->vIdApi, QStringLiteral("Authenticate")));
    m->ExecutaRest("GET", QString::fromStdString(peer.base()) + QStringLiteral("/tf/x"));
    EXPECT_EQ(peer.requests().at(0).header("authorization"), "Basic " + QByteArray("usuario-tf:senha-tf-1").toBase64().toStdString());
}

// The row's situation and flag by status, the received text cut at 2000 characters (the sent
// one whole), the message of Trafegus rows, and the pointer kept for "obterRotas".
TEST_F(Monitoramento, TheLogRowTakesItsSituationAndCutsTheAnswer) {
    auto m = trabalho();
    struct Caso {
        int status;
        const char* situacao;
        int resolve;
    };
    for (const Caso& c : {Caso{204, "Integração Concluida", 0}, Caso{415, "ERRO DESCONHECIDO", 1}, Caso{499, "ERRO DESCONHECIDO", 1},
                          Caso{999, "Integração Pendente (Falha)", 1}, Caso{404, "Integração Pendente (Cliente)", 1},
                          Caso{503, "Integração Pendente (Servidor)", 1}}) {
        SCOPED_TRACE(c.status);
        m->gravarLogIntegracao(QStringLiteral("confirmarCarregamento"), 2, 9701, c.status, QStringLiteral("13"), QStringLiteral("{}"),
                               QStringLiteral("{}"), QStringLiteral("Carga"));
        EXPECT_EQ(valor("SELECT situacao || '/' || resolve_integracao || '/' || identificador FROM velmo_mat.integracao_log "
                        "ORDER BY id_integracao_log DESC LIMIT 1"),
                  QStringLiteral("%1/%2/Carga CONSULTA").arg(QString::fromUtf8(c.situacao)).arg(c.resolve));
    }
    const QString longo(5000, u'a');
    m->gravarLogIntegracao(QStringLiteral("confirmarCarregamento"), 0, 9701, 200, QStringLiteral("13"), longo, longo, QString());
    EXPECT_EQ(valor("SELECT length(json_envio) || '/' || length(json_retorno) || '/' || length(mensagem_retorno) || '/' || identificador "
                    "FROM velmo_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
              QStringLiteral("5000/2000/2000/INCLUSÃO"));
    EXPECT_FALSE(valor("SELECT ponteiro_integracao FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 97012").isEmpty());

    m->gravarLogIntegracao(QStringLiteral("obterRotas"), 2, 9701, 200, QStringLiteral("13"), {}, {}, {});
    EXPECT_EQ(valor("SELECT COALESCE(ponteiro_integracao, '-') FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 97013"),
              QStringLiteral("-"));
    // A resource not registered writes nothing.
    const QString antes = logs();
    m->gravarLogIntegracao(QStringLiteral("naoExiste"), 0, 9701, 200, {}, {}, {}, {});
    EXPECT_EQ(logs(), antes);

    layout("T");
    auto t = trabalho();
    t->vMsgRetorno = QStringLiteral("Sucesso");
    t->gravarLogIntegracao(QStringLiteral("Authenticate"), 0, 9702, 200, QStringLiteral("13"), {}, QStringLiteral("{\"a\":1}"), {});
    EXPECT_EQ(valor("SELECT mensagem_retorno || '/' || json_retorno FROM velmo_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
              QStringLiteral("Sucesso/{\"a\":1}"));
}

TEST_F(Monitoramento, StatusCheckSequenceAndJsonField) {
    const std::vector<std::pair<int, const char*>> casos = {
        {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
        {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
        {402, "Falha de Comunicação"}, {405, "Falha de Comunicação"}, {499, "Falha de Comunicação"},
        {200, nullptr}, {399, nullptr}, {500, nullptr}, {0, nullptr}};
    for (auto [status, mensagem] : casos) {
        SCOPED_TRACE(status);
        QString obtida;
        try {
            TMonitoramentoViagens::verificarStatusHttp(status);
        } catch (const rtl::Exception& e) {
            obtida = e.message();
        }
        EXPECT_EQ(obtida, mensagem ? QString::fromUtf8(mensagem) : QString());
    }
    const qint64 a = TMonitoramentoViagens::Sequence(QStringLiteral(" velmo_mat.sq_integracao_log "));
    EXPECT_EQ(TMonitoramentoViagens::Sequence(QStringLiteral("velmo_mat.sq_integracao_log")), a + 1);
    try {
        TMonitoramentoViagens::Sequence(QStringLiteral("velmo_ven.x"));
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence velmo_ven.x não existe!"));
    }

    EXPECT_EQ(TMonitoramentoViagens::getCamposJsonString(QStringLiteral(R"({"lista":[{"id":5,"cidade":"São Paulo"}],"id":7})"),
                                                         QStringLiteral("id")),
              QStringLiteral("5"));
    EXPECT_EQ(TMonitoramentoViagens::getCamposJsonString(QStringLiteral(R"({"lista":[{"id":5,"cidade":"São Paulo"}],"id":7})"),
                                                         QStringLiteral("CIDADE")),
              QStringLiteral("São Paulo"));
    // An empty match does not end the search; an object never matches its own key.
    EXPECT_EQ(TMonitoramentoViagens::getCamposJsonString(QStringLiteral(R"({"id":"","d":{"id":{"x":1}},"e":{"id":"9"}})"), QStringLiteral("id")),
              QStringLiteral("9"));
    EXPECT_EQ(TMonitoramentoViagens::getCamposJsonString(QStringLiteral("[1,2]"), QStringLiteral("id")), QString());
    EXPECT_EQ(TMonitoramentoViagens::getCamposJsonString(QStringLiteral("não é json"), QStringLiteral("id")), QString());
}

// The screen: its caption by platform (the design caption for "R", API 0), and the load's data.
TEST_F(Monitoramento, TheScreenTakesThePlatformCaptionAndShowsTheLoad) {
    for (auto [letra, titulo, api] : {std::tuple{"P", "Integração Monioramento de Viagem - PathFind", 9701},
                                      std::tuple{"T", "Integração Monioramento de Viagem - Trafegus", 9702},
                                      std::tuple{"R", "Integração Monioramento de Viagem", 0}}) {
        SCOPED_TRACE(letra);
        layout(letra);
        auto* f = tela();
        f->FormShow(f);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(titulo));
        EXPECT_EQ(f->vIdApi, api);
        EXPECT_EQ(f->dbRomaneio->text(), QStringLiteral("13"));
        EXPECT_EQ(f->dbPlaca->text(), valor("SELECT replace(placa_veiculo, ' ', '') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"));
        f->Free();
    }
}

// Opened by the billing workspace for Ravex (by name, as the library registers it): no Resolve,
// Cancel in its place.
TEST_F(Monitoramento, TheBillingVariantHidesResolve) {
    layout("X");
    integrations::RegistraIntegracaoMonitoramentoViagens();
    script.ExpectModal("F_IntegracaoMonitoramentoViagens", [](platform::ui::Form& f) {
        auto& t = static_cast<integrations::TF_IntegracaoMonitoramentoViagens&>(f);
        EXPECT_EQ(t.vForm, QStringLiteral("Faturamento"));
        EXPECT_FALSE(t.btnCorrige->isVisible());
        EXPECT_TRUE(t.btnCancela->isVisible());
        EXPECT_EQ(t.btnCancela->x(), 81);
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Integração Monioramento de Viagem - Ravex"));
        f.Close();
    });
    platform::ui::ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kMonitoramentoViagens), nullptr,
                                       velmo::telas::MonitoraViagem{1, kRomaneio, true});
}

// A platform call answered 401: the send shows and logs the credentials text; the buttons are
// off while the operation runs.
TEST_F(Monitoramento, SendAfterA401ShowsTheCredentialsText) {
    sql("UPDATE velmo_mat.integracao_api SET token = 'tok-vigente', validade_token = localtimestamp + interval '1 hour' WHERE id_integracao_api = 9701");
    peer.route("POST", "/pf/carregamento", FakeRest::Answer{401, R"({"erro":"token"})"});
    auto* f = tela();
    bool ligadoDurante = true;
    aoConfirmar = [&](TMonitoramentoViagens& m) {
        ligadoDurante = f->btn_Envia->isEnabled() || f->btnCancela->isEnabled();
        m.vRecurso = QStringLiteral("confirmarCarregamento");
        m.vJsonEnvio = QStringLiteral("{\"carga\":13}");
        const auto r = m.ExecutaRest("POST", QString::fromStdString(peer.base()) + QStringLiteral("/pf/carregamento"), "{\"carga\":13}");
        TMonitoramentoViagens::verificarStatusHttp(static_cast<int>(r.status));
    };
    f->Show();
    f->btn_Envia->Press();
    EXPECT_FALSE(ligadoDurante);
    EXPECT_TRUE(f->btn_Envia->isEnabled());
    EXPECT_TRUE(f->memoRetorno->Text().contains(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API")));
    EXPECT_EQ(logs("identificador || '/' || situacao || '/' || json_envio || '/' || json_retorno"),
              QStringLiteral("INCLUSÃO/Integração Pendente (Cliente)/{\"carga\":13}/Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
    EXPECT_EQ(peer.requests().back().header("authorization"), "Bearer tok-vigente");
}

// Cancel answered No does nothing; with the document-server panel shown the lines go there.
TEST_F(Monitoramento, CancelAnsweredNoAndLinesToThePanel) {
    estado("3");
    auto* f = tela();
    f->Show();
    script.Expect("MessageDlg", "Atenção! Confirma o cancelamento?!", platform::ui::mrNo);
    f->btnCancela->Press();
    EXPECT_EQ(f->memoRetorno->Text(), QString());
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_TRUE(chamadas.empty());

    estado("0");
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    edoc::F_eDoc = painel;
    painel->Show();
    f->btnCorrige->Press();
    EXPECT_TRUE(painel->mmLog->toPlainText().contains(QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia")));
    EXPECT_EQ(f->memoRetorno->Text(), QString());
}

// The panels' unseen send: the screen is not shown, the progress comes back as text.
TEST_F(Monitoramento, TheUnseenSendGivesTheProgressText) {
    estado("2");
    QString log;
    EXPECT_FALSE(integrations::EnviaMonitoramentoSemTela(nullptr, 1, kRomaneio, log));
    EXPECT_EQ(log, QStringLiteral("Viagem em Liberação, utilize a opção Resolve"));
    EXPECT_FALSE(integrations::F_IntegracaoMonitoramentoViagens.Assigned());
}
