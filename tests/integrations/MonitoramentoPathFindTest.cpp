// PathFind's calls against the REST fake on 127.0.0.1, on a clone of the demo's load 13 of
// company 1: the loading confirmation and release of a send, the release query of Resolve, the
// reversal of Cancel, each with the load's state and its log row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/FakeRest.h"
#include "integrations/U_MonitoramentoPathFind.h"
#include "integrations/U_MonitoramentoViagens.h"

using fakes::FakeRest;
using integrations::CorLog;
using integrations::TMonitoramentoViagens;

namespace {

// Every order of load 13 on the route "R 9/a" (a blank and a slash: it must stay one path
// segment), each with a point of its own.
const char kInicialPf[] =
    "UPDATE velmo_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 9801 WHERE codigo_empresa = 1;"
    "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 13;"
    "UPDATE velmo_ven.pedido p SET rota_monitoramento_id = 'R 9/a', rota_monitoramento_poi = 'POI' || o.n "
    "  FROM (SELECT sequencial_pedido, row_number() OVER (ORDER BY sequencial_pedido) n FROM velmo_ven.pedido "
    "        WHERE sequencial_romaneio = 13) o WHERE o.sequencial_pedido = p.sequencial_pedido";

const std::string kRotaNaUrl = "/pf/rotas/R%209%2Fa";

}  // namespace

class MonitoramentoPathFind : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_pathfind_");
        // The library registers the platform when the host starts it; the test has no host.
        integrations::RegistraMonitoramentoPathFind();
        executaSql(std::string(kInicialPf) +
                   ";INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES "
                   "(9801, 'PathFind', '" + peer.base() + "/pf/', 'usuario-pf', 'uuid-pf', 'OP98');"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES "
                   "(98011, 9801, 'Authenticate', 'login'), (98012, 9801, 'confirmarCarregamento', 'carregamento'), "
                   "(98013, 9801, 'consultarliberacaoViagem', 'rotas/:idRoute/liberar'), "
                   "(98014, 9801, 'liberarViagem', 'rotas/:idRoute/liberar'), "
                   "(98015, 9801, 'consultaliberacaoViagem', 'rotas/:idRoute/status?r=:idRoute'), "
                   "(98016, 9801, 'reverterliberacaoViagem', 'rotas/:idRoute/reverter')");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        peer.route("POST", "/pf/login", FakeRest::Answer{200, R"({"token":"tk-pf-98"})"});
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    QString estado() { return valor("SELECT COALESCE(status_monitoramento, '0') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"); }
    void poeEstado(const char* e) {
        executaSql(std::string("UPDATE velmo_ven.romaneio SET status_monitoramento = '") + e + "' WHERE sequencial_romaneio = 13");
    }
    // The log rows of the test: resource / identifier / status situation.
    QString logs() {
        return valor("SELECT COALESCE(string_agg(r.nome || '/' || l.identificador || '/' || l.situacao, ' | ' ORDER BY l.id_integracao_log), '') "
                     "FROM velmo_mat.integracao_log l JOIN velmo_mat.integracao_recurso r USING (id_integracao_recurso) "
                     "WHERE l.id_integracao_log > " + std::to_string(primeiroLog) + " AND r.nome <> 'Authenticate'");
    }
    void executa(const char* acao) {
        TMonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.vSequencialRomaneio = 13;
        m.OnLog = [this](const QString& t, CorLog c) { linhas.push_back({t.toStdString(), c}); };
        m.FormShow();
        m.ExecutaBotao(QString::fromLatin1(acao));
    }
    ::testing::AssertionResult mostrou(const std::string& texto, CorLog cor) const {
        std::string todas;
        for (auto& [t, c] : linhas) {
            if (t == texto && c == cor) return ::testing::AssertionSuccess();
            todas += "\n  [" + std::to_string(c) + "] " + t;
        }
        return ::testing::AssertionFailure() << "not shown; lines:" << todas;
    }
    std::vector<FakeRest::Request> chamadas() {
        std::vector<FakeRest::Request> r;
        for (auto& q : peer.requests())
            if (q.path != "/pf/login") r.push_back(q);
        return r;
    }

    FakeRest peer;
    long long primeiroLog = 0;
    std::vector<std::pair<std::string, CorLog>> linhas;
};

// Envia confirms the loading with every point in one route and then asks for the release.
TEST_F(MonitoramentoPathFind, SendConfirmsTheLoadingAndAsksForTheRelease) {
    peer.route("POST", "/pf/carregamento", FakeRest::Answer{200, R"({"ok":true})"});
    peer.route("POST", "/pf/rotas/R 9/a/liberar", FakeRest::Answer{202, R"({})"});
    executa("Envia");

    const auto c = chamadas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].header("authorization"), "Bearer tk-pf-98");
    const auto corpo = nlohmann::json::parse(c[0].body);
    const int pedidos = valor("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 13").toInt();
    ASSERT_TRUE(corpo.is_array());
    ASSERT_EQ(corpo.size(), 1u);
    EXPECT_EQ(corpo[0]["idRoute"], "R 9/a");
    ASSERT_EQ(corpo[0]["pois"].size(), static_cast<size_t>(pedidos));
    EXPECT_EQ(corpo[0]["pois"][0], "POI1");
    EXPECT_EQ(c[1].target, kRotaNaUrl + "/liberar");
    EXPECT_EQ(c[1].body, "{}");
    EXPECT_EQ(c[1].header("authorization"), "Bearer tk-pf-98");

    EXPECT_EQ(estado(), "2");
    EXPECT_TRUE(mostrou("Carregamento de Pedidos confirmado", integrations::kCorVerde));
    EXPECT_TRUE(mostrou("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de "
                        "monitoramento",
                        integrations::kCorDestaque));
    EXPECT_EQ(logs().toStdString(),
              "confirmarCarregamento/Confirmação de Careregamento Concluído INCLUSÃO/Integração Concluida | "
              "consultarliberacaoViagem/Liberação de Viagem Concluído INCLUSÃO/Integração Concluida");
}

// A refused confirmation stops the send; a refused release keeps the confirmed state; both are
// logged under the confirmation with the platform's status.
TEST_F(MonitoramentoPathFind, ARefusedStepStopsTheSendWithItsText) {
    struct Caso {
        const char* nome;
        int confirma, libera;
        std::string texto, estado, log;
        size_t chamadas;
    };
    const std::vector<Caso> casos = {
        {"confirmation refused", 400, 202,
         "Atenção! Falha na Confirmação do Carregamento de Pedidos - {\"erro\":\"x\"}, verique no console de integração", "0",
         "confirmarCarregamento/Confirmação de Careregamento Pendente INCLUSÃO/Integração Pendente (Cliente)", 1},
        {"release answered 500", 200, 500, "Atenção! Falha na Liberação da Viagem - {\"erro\":\"x\"}", "1",
         "confirmarCarregamento/Confirmação de Careregamento Concluído INCLUSÃO/Integração Concluida | "
         "confirmarCarregamento/Liberação de Viagem Pendente INCLUSÃO/Integração Pendente (Servidor)",
         2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        poeEstado("0");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        const size_t antes = chamadas().size();
        peer.route("POST", "/pf/carregamento", FakeRest::Answer{k.confirma, R"({"erro":"x"})"});
        peer.route("POST", "/pf/rotas/R 9/a/liberar", FakeRest::Answer{k.libera, R"({"erro":"x"})"});
        executa("Envia");
        EXPECT_TRUE(mostrou(k.texto, integrations::kCorVermelho));
        EXPECT_EQ(estado().toStdString(), k.estado);
        EXPECT_EQ(logs().toStdString(), k.log);
        EXPECT_EQ(chamadas().size() - antes, k.chamadas);
    }
}

// Resolve on a requested release asks for it; only "DONE" moves the trip to released.
TEST_F(MonitoramentoPathFind, ResolveQueriesTheReleaseAndOnlyDoneReleases) {
    struct Caso {
        const char* resposta;
        const char* estado;
        std::string texto;
        CorLog cor;
        bool log;
    };
    const std::vector<Caso> casos = {
        {R"({"status":"DONE"})", "3", "Processo de Liberação de Viagem Concluído", integrations::kCorVerde, true},
        {R"({"status":"PENDING"})", "2", "Processo de Liberação Viagem pendente no Pathfind", integrations::kCorDestaque, false},
        {R"([1])", "2", "Atenção! Falha na Liberação da Viagem - [1]", integrations::kCorVermelho, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.resposta);
        poeEstado("2");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        peer.route("GET", "/pf/rotas/R 9/a/status", FakeRest::Answer{200, k.resposta});
        executa("Resolve");
        EXPECT_EQ(estado().toStdString(), k.estado);
        EXPECT_TRUE(mostrou(k.texto, k.cor));
        const QString l = logs();
        EXPECT_EQ(l.contains(QStringLiteral("consultaliberacaoViagem/Processo de Liberação de Viagem Concluído")), k.log) << l.toStdString();
    }
    const auto c = chamadas();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back().method, "GET");
    // Every occurrence of the placeholder is replaced; the body is the empty object also on GET.
    EXPECT_EQ(c.back().target, kRotaNaUrl + "/status?r=R%209%2Fa");
    // The peer leaves a GET's body unread: its length shows it went.
    EXPECT_EQ(c.back().header("content-length"), "2");
    EXPECT_EQ(c.back().header("content-type"), "application/json");
}

// Cancel on a released trip reverts it; another status is shown with the answer.
TEST_F(MonitoramentoPathFind, CancelRevertsTheReleaseOnlyWhenReverted) {
    struct Caso {
        const char* resposta;
        const char* estado;
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {R"({"status":"REVERTED"})", "0", "Liberação de Viagem Cancelada"},
        {R"({"status":"DONE"})", "3", "statuscode: 200 error: {\"status\":\"DONE\"}"},
        {R"(falhou)", "3", "Atenção! Falha no Cancelamento da Liberação da Viagem - falhou"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.resposta);
        poeEstado("3");
        linhas.clear();
        peer.route("POST", "/pf/rotas/R 9/a/reverter", FakeRest::Answer{200, k.resposta});
        executa("Cancela");
        EXPECT_EQ(estado().toStdString(), k.estado);
        EXPECT_TRUE(mostrou(k.texto, k.estado == std::string("0") ? integrations::kCorVerde : integrations::kCorVermelho));
    }
}

// A release resource missing from the registry is refused before any request of its own (the
// registry gives no login for it either).
TEST_F(MonitoramentoPathFind, AMissingReleaseResourceIsRefusedWithItsName) {
    executaSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 98013");
    peer.route("POST", "/pf/carregamento", FakeRest::Answer{200, R"({})"});
    executa("Envia");
    EXPECT_TRUE(mostrou("Atenção, recurso login não parametrizado no Console de Integração", integrations::kCorVermelho));
    EXPECT_EQ(chamadas().size(), 1u);
    EXPECT_EQ(estado(), "1");
}
