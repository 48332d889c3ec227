// Trafegus's calls against the REST fake on 127.0.0.1, on a clone of the demo's load 13 of
// company 1: the records found or registered before a trip, the trip made effective and
// cancelled, the record updates, and the application code every request carries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/FakeRest.h"
#include "integrations/U_MonitoramentoTrafegus.h"
#include "integrations/U_MonitoramentoViagens.h"

using fakes::FakeRest;
using integrations::CorLog;
using integrations::TMonitoramentoViagens;

namespace {

// The load's carrier has a formatted CNPJ (its slash must stay inside one path segment); the
// load has no helper; its driver has a CPF.
const char kInicialTf[] =
    "UPDATE velmo_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 9802, codigo_pgr_padrao = 12 WHERE codigo_empresa = 1;"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (9802, 'Transportes Teste', '12.345.678/0001-90');"
    "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL, id_viagem_trafegus = '98765', codigo_entregador = NULL, codigo_entregador2 = NULL, "
    "  sequencial_transportadora = 9802 WHERE sequencial_romaneio = 13;"
    "UPDATE velmo_rh.funcionario SET cpf = '11122233344', id_motorista_trafegus = NULL "
    " WHERE codigo_funcionario = (SELECT codigo_motorista FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13)";

const char* const kRecursos[][2] = {
    {"Authenticate", "login"},           {"BuscarVeiculo", "veiculo/"},         {"EnviarVeiculo", "veiculo"},
    {"BuscarMotorista", "motorista/"},   {"EnviarMotorista", "motorista"},      {"BuscarAjudante", "ajudante/"},
    {"EnviarAjudante", "ajudante"},      {"BuscarTransportador", "transp/"},    {"EnviarTransportador", "transp"},
    {"AtualizarViagem", "viagem/:id_viagem/status"}, {"cancelarViagem", "viagem/:id_viagem/status"},
    {"AtualizarMotorista", "motorista/"}, {"AtualizarAjudante", "ajudante/"},   {"AtualizarVeiculo", "veiculo/"},
};

}  // namespace

class MonitoramentoTrafegus : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_trafegus_");
        integrations::RegistraMonitoramentoTrafegus();
        qputenv("VELMO_TRAFEGUS_APP", "123");
        std::string sql = std::string(kInicialTf) +
                          ";INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
                          "(9802, 'Trafegus', '" + peer.base() + "/tf/', 'usuario-tf', 'senha-tf');"
                          "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES ";
        int id = 98020;
        for (const auto& r : kRecursos) {
            sql += id == 98020 ? "" : ", ";
            ++id;
            sql += "(" + std::to_string(id) + ", 9802, '" + r[0] + "', '" + r[1] + "')";
        }
        executaSql(sql);
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        placa = valor("SELECT replace(coalesce(r.placa_veiculo, e.numero_placa), ' ', '') FROM velmo_ven.romaneio r "
                      "JOIN velmo_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo WHERE r.sequencial_romaneio = 13")
                    .toStdString();
    }
    void TearDown() override {
        qunsetenv("VELMO_TRAFEGUS_APP");
        BibliotecaClonada::TearDown();
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    QString estado() { return valor("SELECT COALESCE(status_monitoramento, '0') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13"); }
    void poeEstado(const char* e) {
        executaSql(std::string("UPDATE velmo_ven.romaneio SET status_monitoramento = '") + e + "' WHERE sequencial_romaneio = 13");
    }
    // The log rows of the test: resource / identifier / situation.
    QString logs() {
        return valor("SELECT COALESCE(string_agg(r.nome || '/' || l.identificador || '/' || l.situacao, ' | ' ORDER BY l.id_integracao_log), '') "
                     "FROM velmo_mat.integracao_log l JOIN velmo_mat.integracao_recurso r USING (id_integracao_recurso) "
                     "WHERE l.id_integracao_log > " + std::to_string(primeiroLog));
    }
    std::unique_ptr<TMonitoramentoViagens> trabalho() {
        auto m = std::make_unique<TMonitoramentoViagens>();
        m->vCodigoEmpresa = 1;
        m->vSequencialRomaneio = 13;
        m->OnLog = [this](const QString& t, CorLog c) { linhas.push_back({t.toStdString(), c}); };
        m->FormShow();
        return m;
    }
    void executa(const char* acao) { trabalho()->ExecutaBotao(QString::fromLatin1(acao)); }
    ::testing::AssertionResult mostrou(const std::string& texto, CorLog cor) const {
        std::string todas;
        for (auto& [t, c] : linhas) {
            if (t == texto && c == cor) return ::testing::AssertionSuccess();
            todas += "\n  [" + std::to_string(c) + "] " + t;
        }
        return ::testing::AssertionFailure() << "not shown; lines:" << todas;
    }
    std::vector<std::string> caminhos() {
        std::vector<std::string> r;
        for (auto& q : peer.requests()) r.push_back(q.method + " " + q.target);
        return r;
    }

    FakeRest peer;
    long long primeiroLog = 0;
    std::string placa;
    std::vector<std::pair<std::string, CorLog>> linhas;
};

// Envia finds or registers each record in turn, with the application code and Basic on every
// request; the codes the platform gives are kept on the vehicle and the driver.
TEST_F(MonitoramentoTrafegus, SendFindsOrRegistersTheRecordsBeforeTheTrip) {
    peer.route("GET", "/tf/veiculo/" + placa, FakeRest::Answer{200, "{}"});
    peer.route("POST", "/tf/veiculo", FakeRest::Answer{200, R"({"veiculo":[{"codigo_veiculo":"V77"}]})"});
    peer.route("GET", "/tf/motorista/11122233344", FakeRest::Answer{200, R"({"motorista":[{"codigo":555}]})"});
    peer.route("GET", "/tf/transp/12.345.678/0001-90", FakeRest::Answer{200, R"({"transportador":[]})"});
    peer.route("POST", "/tf/transp", FakeRest::Answer{200, R"({"codigo_transportador":"T1"})"});
    executa("Envia");

    EXPECT_EQ(caminhos(), (std::vector<std::string>{"GET /tf/veiculo/" + placa, "POST /tf/veiculo", "GET /tf/motorista/11122233344",
                                                    "GET /tf/transp/12.345.678%2F0001-90", "POST /tf/transp"}));
    for (auto& q : peer.requests()) {
        EXPECT_EQ(q.header("x-app-trafegus"), "123") << q.target;
        EXPECT_EQ(q.header("authorization"), "Basic " + QByteArray("usuario-tf:senha-tf").toBase64().toStdString()) << q.target;
    }
    const auto r = peer.requests();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].header("content-length"), "2");
    const auto veiculo = nlohmann::json::parse(r[1].body);
    EXPECT_EQ(veiculo["veiculo"][0]["placa"], placa);
    EXPECT_EQ(r[4].body,
              R"({"transportador":[{"documento_transportador":"12.345.678/0001-90","tipo_pessoa":"pjur","nome":"Transportes Teste","razao_social":"Transportes Teste"}]})");

    EXPECT_EQ(valor("SELECT e.id_integracao_trafegus FROM velmo_fro.equipamento e JOIN velmo_ven.romaneio r ON r.codigo_veiculo = e.codigo_equipamento "
                    "WHERE r.sequencial_romaneio = 13"),
              "V77");
    EXPECT_EQ(valor("SELECT f.id_motorista_trafegus FROM velmo_rh.funcionario f JOIN velmo_ven.romaneio r ON r.codigo_motorista = f.codigo_funcionario "
                    "WHERE r.sequencial_romaneio = 13"),
              "555");
    EXPECT_TRUE(mostrou("Veículo enviado com sucesso!", integrations::kCorVerde));
    EXPECT_TRUE(mostrou("Motorista encontrado, iniciando atualização do motorista", integrations::kCorVerde));
    EXPECT_TRUE(mostrou("Transportador enviado com sucesso!", integrations::kCorVerde));
    EXPECT_TRUE(logs().startsWith(QString::fromStdString("EnviarVeiculo/EnviarVeiculo Placa: " + placa + " INCLUSÃO/Integração Concluida | "
                                                          "BuscarMotorista/BuscarMotorista Romaneio: 13 CONSULTA/Integração Concluida | "
                                                          "EnviarTransportador/EnviarTransportador Romaneio: 13 INCLUSÃO/Integração Concluida")))
        << logs().toStdString();
}

// A driver search answered 401 fails with the answer and the credentials text; a refused
// driver send shows the errors, logs 999 and the carrier is not searched.
TEST_F(MonitoramentoTrafegus, AFailedDriverStepStopsTheSend) {
    struct Caso {
        const char* nome;
        FakeRest::Answer busca, envio;
        std::vector<std::string> vermelhas;
        std::string log;
    };
    const std::vector<Caso> casos = {
        {"search 401", {401, R"({"error":["negado"]})"}, {200, "{}"},
         {"Atenção! Falha na Busca de Motorista - {\"error\":[\"negado\"]}", "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
         "BuscarMotorista/BuscarMotorista Romaneio: 13 INCLUSÃO/Integração Pendente (Cliente)"},
        {"send refused", {200, "{}"}, {200, R"({"error":["CPF inválido","Nome"]})"},
         {"Falha! [\"CPF inválido\",\"Nome\"]"},
         "EnviarMotorista/EnviarMotorista Romaneio: 13 INCLUSÃO/Integração Pendente (Falha)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        FakeRest p;
        executaSql("UPDATE velmo_mat.integracao_api SET url = '" + p.base() + "/tf/' WHERE id_integracao_api = 9802");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        p.route("GET", "/tf/veiculo/" + placa, FakeRest::Answer{200, R"({"codigo":"V1"})"});
        p.route("GET", "/tf/motorista/11122233344", k.busca);
        p.route("POST", "/tf/motorista", k.envio);
        executa("Envia");
        for (const auto& v : k.vermelhas) EXPECT_TRUE(mostrou(v, integrations::kCorVermelho));
        EXPECT_TRUE(logs().contains(QString::fromStdString(k.log))) << logs().toStdString();
        for (auto& q : p.requests()) EXPECT_EQ(q.path.find("/tf/transp"), std::string::npos) << q.path;
    }
}

// Resolve makes the trip effective only on 201; Cancel cancels it; the trip id is in the URL.
TEST_F(MonitoramentoTrafegus, TheTripIsMadeEffectiveOrCancelledOnlyOn201) {
    struct Caso {
        const char* acao;
        const char* antes;
        int status;
        const char* depois;
        std::string texto;
        CorLog cor;
        int novo;
        std::string log;
    };
    const std::vector<Caso> casos = {
        {"Resolve", "1", 201, "2", "Viagem Efetivada com sucesso!", integrations::kCorVerde, 1, "AtualizarViagem/Efetivando viagem INCLUSÃO/Integração Concluida"},
        {"Resolve", "1", 200, "1", R"({"mensagem":["aguarde"]})", integrations::kCorVermelho, 1, "AtualizarViagem/Efetivando viagem INCLUSÃO/Integração Concluida"},
        {"Cancela", "2", 201, "3", "Viagem Cancelada com sucesso!", integrations::kCorVerde, 2, "cancelarViagem/Cancelamento viagem INCLUSÃO/Integração Concluida"},
        {"Cancela", "2", 200, "2", R"({"mensagem":["aguarde"]})", integrations::kCorVermelho, 2, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.acao) + " " + std::to_string(k.status));
        poeEstado(k.antes);
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        peer.route("PUT", "/tf/viagem/98765/status", FakeRest::Answer{k.status, R"({"mensagem":["aguarde"]})"});
        executa(k.acao);
        EXPECT_EQ(estado().toStdString(), k.depois);
        EXPECT_TRUE(mostrou(k.texto, k.cor));
        EXPECT_EQ(logs().toStdString(), k.log);
        const auto r = peer.requests();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.back().body, " {\"status_viagem\":{\"id_novo_status\":" + std::to_string(k.novo) + "}}");
    }
}

// Without the application code nothing is sent and the line names the setting.
TEST_F(MonitoramentoTrafegus, WithoutTheApplicationCodeNothingIsSent) {
    for (const char* v : {"", "12", "12a4"}) {
        SCOPED_TRACE(v);
        qputenv("VELMO_TRAFEGUS_APP", v);
        linhas.clear();
        executa("Envia");
        EXPECT_TRUE(mostrou("Atenção, código de aplicação da Trafegus não configurado: informe os três dígitos fornecidos pela plataforma na "
                            "configuração VELMO_TRAFEGUS_APP.",
                            integrations::kCorVermelho));
    }
    EXPECT_TRUE(peer.requests().empty());
}

// The record updates: each PUTs the bare object to its key and keeps the code of the answer;
// the helper's update carries the helper's own name.
TEST_F(MonitoramentoTrafegus, TheRecordUpdatesSendTheirOwnRecord) {
    executaSql("UPDATE velmo_rh.funcionario SET id_motorista_trafegus = 555 "
               " WHERE codigo_funcionario = (SELECT codigo_motorista FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13);"
               "UPDATE velmo_ven.romaneio SET codigo_entregador = (SELECT min(codigo_funcionario) FROM velmo_rh.funcionario "
               "  WHERE codigo_funcionario <> (SELECT codigo_motorista FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13)) "
               " WHERE sequencial_romaneio = 13;"
               "UPDATE velmo_rh.funcionario SET cpf = '99988877766', nome = 'Ajudante Um', id_entidade = COALESCE(id_entidade, 9803) "
               " WHERE codigo_funcionario = (SELECT codigo_entregador FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13)");
    peer.route("PUT", "/tf/motorista/555", FakeRest::Answer{200, R"({"codigo":556})"});
    peer.route("PUT", "/tf/ajudante/99988877766", FakeRest::Answer{200, R"({"codigo_embarcador":"701"})"});
    peer.route("PUT", "/tf/veiculo/" + placa, FakeRest::Answer{200, R"({"veiculo":{"codigo":"V9"}})"});
    auto m = trabalho();
    integrations::TTrafegus t;
    EXPECT_TRUE(t.AtualizarMotorista(*m, QStringLiteral("AtualizarMotorista")));
    EXPECT_TRUE(t.AtualizarAjudante(*m, QStringLiteral("AtualizarAjudante")));
    EXPECT_TRUE(t.AtualizarVeiculo(*m, QStringLiteral("AtualizarVeiculo")));

    const auto r = peer.requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(r[1].body).dump(), R"({"cpf_ajudante":"99988877766","nome":"Ajudante Um"})");
    EXPECT_EQ(valor("SELECT f.id_motorista_trafegus FROM velmo_rh.funcionario f JOIN velmo_ven.romaneio r ON r.codigo_motorista = f.codigo_funcionario "
                    "WHERE r.sequencial_romaneio = 13"),
              "556");
    EXPECT_EQ(valor("SELECT f.id_motorista_trafegus FROM velmo_rh.funcionario f JOIN velmo_ven.romaneio r ON r.codigo_entregador = f.codigo_funcionario "
                    "WHERE r.sequencial_romaneio = 13"),
              "701");
    EXPECT_EQ(valor("SELECT e.id_integracao_trafegus FROM velmo_fro.equipamento e JOIN velmo_ven.romaneio r ON r.codigo_veiculo = e.codigo_equipamento "
                    "WHERE r.sequencial_romaneio = 13"),
              "V9");
}

// A load with two helpers searches and registers the first one only, under its own entity.
TEST_F(MonitoramentoTrafegus, OnlyTheFirstHelperIsSearchedAndRegistered) {
    executaSql("UPDATE velmo_ven.romaneio r SET codigo_entregador = f.a, codigo_entregador2 = f.b FROM ("
               "  SELECT min(codigo_funcionario) a, max(codigo_funcionario) b FROM velmo_rh.funcionario "
               "   WHERE codigo_funcionario <> (SELECT codigo_motorista FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13)) f "
               " WHERE r.sequencial_romaneio = 13;"
               "UPDATE velmo_rh.funcionario SET cpf = '99988877766', nome = 'Ajudante Um' "
               " WHERE codigo_funcionario = (SELECT codigo_entregador FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13)");
    peer.route("GET", "/tf/veiculo/" + placa, FakeRest::Answer{200, R"({"codigo":"V1"})"});
    peer.route("GET", "/tf/motorista/11122233344", FakeRest::Answer{200, R"({"codigo":555})"});
    peer.route("GET", "/tf/ajudante/99988877766", FakeRest::Answer{200, "{}"});
    peer.route("POST", "/tf/ajudante", FakeRest::Answer{200, R"({"ajudante":[{"codigo_embarcador":"701"}]})"});
    peer.route("GET", "/tf/transp/12.345.678/0001-90", FakeRest::Answer{200, R"({"codigo":"T1"})"});
    executa("Envia");

    const auto c = caminhos();
    ASSERT_GE(c.size(), 5u);
    EXPECT_EQ(c[2], "GET /tf/ajudante/99988877766");
    EXPECT_EQ(c[3], "POST /tf/ajudante");
    EXPECT_EQ(peer.requests()[3].body, R"({"ajudante":[{"cpf_ajudante":"99988877766","nome":"Ajudante Um"}]})");
    EXPECT_TRUE(mostrou("Ajudante enviado com sucesso!", integrations::kCorVerde));
    EXPECT_EQ(valor("SELECT f.id_motorista_trafegus FROM velmo_rh.funcionario f JOIN velmo_ven.romaneio r ON r.codigo_entregador = f.codigo_funcionario "
                    "WHERE r.sequencial_romaneio = 13"),
              "701");
}
