// The Trafegus trip of the demo's load 13 of company 1 (on a clone): the send from the vehicle to
// the trip made effective, the trip document, the failures of the trip's answer, and the
// e-document panel's unseen send of its listed loads.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "fixtures/FakeRest.h"
#include "integrations/LinhasPainel.h"
#include "frame/U_VELMO.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_MonitoramentoTrafegus.h"
#include "integrations/U_MonitoramentoTrafegusViagem.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"

using fakes::FakeRest;
using integrations::CorLog;
using integrations::TMonitoramentoViagens;
using ojson = nlohmann::ordered_json;

namespace {

// Company 1 on Trafegus; the load's carrier has a CNPJ, the load no helper, its driver a CPF;
// its two orders (customers 1 and 2, Cascavel PR) are loaded in the order 121, 122.
const char kInicialTv[] =
    "UPDATE velmo_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 9803, codigo_pgr_padrao = 12 WHERE codigo_empresa = 1;"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (9803, 'Transportes Teste', '12345678000190');"
    "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL, id_viagem_trafegus = NULL, codigo_entregador = NULL, codigo_entregador2 = NULL, "
    "  sequencial_transportadora = 9803, placa_veiculo = 'ABC 1D23', polyline_roteirizador = 'poly-13' WHERE sequencial_romaneio = 13;"
    "UPDATE velmo_rh.funcionario SET cpf = '11122233344', id_motorista_trafegus = NULL, id_entidade = NULL "
    " WHERE codigo_funcionario = (SELECT codigo_motorista FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13);"
    "UPDATE velmo_fis.empresa SET nome_fantasia = 'Vale do Iguaçu', endereco = 'Rua A', numero = '10', bairro = 'Centro', codigo_cidade = 1 "
    " WHERE codigo_empresa = 1;"
    "UPDATE velmo_fin.cliente SET latitude = '-24.9555551234', longitude = '-53.4552' WHERE codigo_cliente = 1;"
    "INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (98031, 1);"
    "INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida) VALUES "
    "  (98031, 98031, 121, 1121);"
    "INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, situacao, numero_documento, valor_prestacao_servico_total) VALUES "
    "  (98031, 98031, 'A', 501, 300.50), (98032, 98031, 'A', 502, 120.00), (98033, 98031, 'D', 503, 1.00)";

const char* const kRecursosTv[][2] = {
    {"Authenticate", "login"},         {"BuscarVeiculo", "veiculo/"},         {"EnviarVeiculo", "veiculo"},
    {"BuscarMotorista", "motorista/"}, {"EnviarMotorista", "motorista"},      {"BuscarAjudante", "ajudante/"},
    {"BuscarTransportador", "transp/"}, {"EnviarTransportador", "transp"},    {"InserirViagem", "viagem"},
    {"enviarViagem", "viagem"},        {"AtualizarViagem", "viagem/:id_viagem/status"},
};

}  // namespace

class TrafegusViagem : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_tfviagem_");
        integrations::RegistraMonitoramentoTrafegus();
        qputenv("VELMO_TRAFEGUS_APP", "321");
        std::string sql = std::string(kInicialTv) +
                          ";INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
                          "(9803, 'Trafegus', '" + peer.base() + "/tf/', 'usuario-tf', 'senha-tf');"
                          "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES ";
        int id = 98030;
        for (const auto& r : kRecursosTv) {
            sql += id == 98030 ? "" : ", ";
            ++id;
            sql += "(" + std::to_string(id) + ", 9803, '" + r[0] + "', '" + r[1] + "')";
        }
        executaSql(sql);
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        rtl::SetNowFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0)));
    }
    void TearDown() override {
        qunsetenv("VELMO_TRAFEGUS_APP");
        rtl::ResetNow();
        if (integrations::F_IntegracaoMonitoramentoViagens) integrations::F_IntegracaoMonitoramentoViagens->Free();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        BibliotecaClonada::TearDown();
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    QString carga(const char* coluna) {
        return valor(std::string("SELECT COALESCE(CAST(") + coluna + " AS varchar), '-') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13");
    }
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
    ojson documento() { return ojson::parse(integrations::DocumentoViagemTrafegus(*trabalho()).toStdString()); }
    // The records found, so that the send reaches the trip.
    void registrosEncontrados(FakeRest& p) {
        p.route("GET", "/tf/veiculo/ABC1D23", FakeRest::Answer{200, R"({"codigo":"V1"})"});
        p.route("GET", "/tf/motorista/11122233344", FakeRest::Answer{200, R"({"codigo":555})"});
        p.route("GET", "/tf/transp/12345678000190", FakeRest::Answer{200, R"({"codigo":"T1"})"});
    }
    ::testing::AssertionResult mostrou(const std::string& texto, CorLog cor) const {
        std::string todas;
        for (auto& [t, c] : linhas) {
            if (t == texto && c == cor) return ::testing::AssertionSuccess();
            todas += "\n  [" + std::to_string(c) + "] " + t;
        }
        return ::testing::AssertionFailure() << "not shown; lines:" << todas;
    }
    std::vector<std::string> caminhos(FakeRest& p) {
        std::vector<std::string> r;
        for (auto& q : p.requests()) r.push_back(q.method + " " + q.target);
        return r;
    }

    FakeRest peer;
    long long primeiroLog = 0;
    std::vector<std::pair<std::string, CorLog>> linhas;
};

// The whole send: vehicle registered, driver found, no helper, carrier registered, trip posted
// and made effective; a 200 to the effective step leaves the trip scheduled.
TEST_F(TrafegusViagem, TheSendRegistersTheTripAndMakesItEffective) {
    for (int efetiva : {201, 200}) {
        SCOPED_TRACE(efetiva);
        FakeRest p;
        executaSql("UPDATE velmo_mat.integracao_api SET url = '" + p.base() + "/tf/' WHERE id_integracao_api = 9803;"
                   "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL, id_viagem_trafegus = NULL WHERE sequencial_romaneio = 13");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        p.route("GET", "/tf/veiculo/ABC1D23", FakeRest::Answer{200, "{}"});
        p.route("POST", "/tf/veiculo", FakeRest::Answer{200, R"({"veiculo":[{"codigo_veiculo":"V77"}]})"});
        p.route("GET", "/tf/motorista/11122233344", FakeRest::Answer{200, R"({"motorista":[{"codigo":555}]})"});
        p.route("GET", "/tf/transp/12345678000190", FakeRest::Answer{200, "{}"});
        p.route("POST", "/tf/transp", FakeRest::Answer{200, R"({"codigo_transportador":"T1"})"});
        // Messages before the id do not hide it.
        p.route("POST", "/tf/viagem", FakeRest::Answer{200, R"({"viagem":{"mensagem":["Viagem incluída"],"cod_viagem":98765}})"});
        p.route("PUT", "/tf/viagem/98765/status", FakeRest::Answer{efetiva, R"({"mensagem":["recebida"]})"});
        auto m = trabalho();
        m->ExecutaBotao(QStringLiteral("Envia"));

        EXPECT_EQ(caminhos(p), (std::vector<std::string>{"GET /tf/veiculo/ABC1D23", "POST /tf/veiculo", "GET /tf/motorista/11122233344",
                                                         "GET /tf/transp/12345678000190", "POST /tf/transp", "POST /tf/viagem",
                                                         "PUT /tf/viagem/98765/status"}));
        for (auto& q : p.requests()) {
            EXPECT_EQ(q.header("x-app-trafegus"), "321") << q.target;
            EXPECT_EQ(q.header("authorization"), "Basic " + QByteArray("usuario-tf:senha-tf").toBase64().toStdString()) << q.target;
        }
        const ojson viagem = ojson::parse(p.requests()[5].body)["viagem"][0];
        EXPECT_EQ(viagem["viag_codigo_externo"], "13");
        EXPECT_EQ(viagem["coordenadas"], "poly-13");
        EXPECT_EQ(viagem["veiculos"], ojson::parse(R"([{"placa":"ABC 1D23"}])"));
        EXPECT_EQ(viagem["motoristas"], ojson::parse(R"([{"cpf_moto":"11122233344"}])"));
        EXPECT_TRUE(mostrou("Veículo enviado com sucesso!", integrations::kCorVerde));
        EXPECT_TRUE(mostrou("Viagem enviado com sucesso!", integrations::kCorVerde));
        EXPECT_TRUE(m->vViagemFaturada);
        EXPECT_EQ(carga("id_viagem_trafegus"), "98765");
        const QString inclusao = QStringLiteral("InserirViagem/InserirViagem Romaneio: 13 INCLUSÃO/Integração Concluida | ");
        if (efetiva == 201) {
            EXPECT_EQ(carga("status_monitoramento"), "2");
            EXPECT_TRUE(mostrou("Viagem Efetivada com sucesso!", integrations::kCorVerde));
        } else {
            EXPECT_EQ(carga("status_monitoramento"), "1");
            EXPECT_TRUE(mostrou(R"({"mensagem":["recebida"]})", integrations::kCorVermelho));
            EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.integracao_log l JOIN velmo_mat.integracao_recurso r USING (id_integracao_recurso) "
                            "WHERE r.nome = 'AtualizarViagem' AND l.id_integracao_log > " + std::to_string(primeiroLog)),
                      "1");
        }
        EXPECT_TRUE(logs().contains(inclusao + QStringLiteral("AtualizarViagem/Efetivando viagem INCLUSÃO/Integração Concluida"))) << logs().toStdString();
    }
}

// The trip document: its members in order, the origin by city name, the deliveries by IBGE code
// in loading order, each customer's authorised CT-e with their notes, the forecasts from the
// clock, the cargo value with a point.
TEST_F(TrafegusViagem, TheDocumentCarriesTheLoadInThePlatformsOrder) {
    executaSql("UPDATE velmo_mat.nota_saida SET valor_total = CASE sequencial_nota_saida WHEN 1121 THEN 1000.25 ELSE 234.25 END "
               " WHERE sequencial_romaneio = 13;"
               "UPDATE velmo_fin.cliente SET nome_fantazia = 'AÇOUGUE SÃO JOÃO DOS LEÕES E FILHOS LTDA', cep = '85812-000', "
               "  endereco = '  Avenida Brasil  ', numero = ' 1500 ' WHERE codigo_cliente = 2");
    const ojson d = documento();
    ASSERT_EQ(d["viagem"].size(), 1u);
    const ojson& v = d["viagem"][0];
    std::vector<std::string> membros;
    for (auto it = v.begin(); it != v.end(); ++it) membros.push_back(it.key());
    EXPECT_EQ(membros, (std::vector<std::string>{"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo", "documento_transportador",
                                                 "viag_valor_carga", "veiculos", "motoristas", "viag_previsao_inicio", "viag_previsao_fim",
                                                 "coordenadas", "origem", "locais", "destino"}));
    EXPECT_EQ(v["viag_ttra_codigo"], "1");
    EXPECT_EQ(v["viag_pgpg_codigo"], "12");
    EXPECT_EQ(v["documento_transportador"], "12345678000190");
    EXPECT_EQ(v["viag_valor_carga"], "1234.5");
    EXPECT_EQ(v["viag_previsao_inicio"], "2026-03-01T10:10:00");
    EXPECT_EQ(v["viag_previsao_fim"], "2026-03-02T10:00:00");
    EXPECT_EQ(v["coordenadas"], "poly-13");
    EXPECT_EQ(v["origem"]["vloc_descricao"], "Vale do Iguaçu");
    EXPECT_EQ(v["origem"]["cida_descricao_ibge"], "Cascavel");
    EXPECT_EQ(v["origem"]["logradouro"], "Rua A");

    ASSERT_EQ(v["locais"].size(), 2u);
    const ojson& primeiro = v["locais"][0];
    const ojson& segundo = v["locais"][1];
    EXPECT_EQ(primeiro["cida_descricao_ibge"], "4104808");
    EXPECT_EQ(primeiro["refe_latitude"], "-24.955555");
    EXPECT_EQ(primeiro["conhecimentos"], ojson::parse(R"([
        {"vlco_numero":"501","vlco_valor":"300.5","notas_fiscais":[{"vnfi_numero":"4121","vnfi_pedido":"121","vnfi_valor":"1000.25"}]},
        {"vlco_numero":"502","vlco_valor":"120","notas_fiscais":[{"vnfi_numero":"4121","vnfi_pedido":"121","vnfi_valor":"1000.25"}]}])"));
    EXPECT_FALSE(segundo.contains("conhecimentos"));
    EXPECT_EQ(segundo["vloc_descricao"], "ACOUGUE SAO JOAO DOS LEOES E F");
    EXPECT_EQ(segundo["logradouro"], "Avenida Brasil,1500");
    EXPECT_EQ(segundo["cep"], "85812000");
    // The last delivery is the order loaded first, with its CT-e.
    EXPECT_EQ(v["destino"]["vloc_descricao"], primeiro["vloc_descricao"]);
    ASSERT_TRUE(v["destino"].contains("conhecimentos"));
    EXPECT_EQ(v["destino"]["conhecimentos"].size(), 1u);
    EXPECT_EQ(v["destino"]["conhecimentos"][0]["vlco_numero"], "501");
}

// The rules of the document that move with the load's data.
TEST_F(TrafegusViagem, TheDocumentFollowsTheLoadsData) {
    struct Caso {
        const char* nome;
        const char* preparo;
        std::function<void(const ojson&)> confere;
    };
    const std::vector<Caso> casos = {
        {"a note to another state", "UPDATE velmo_fin.cliente SET uf = 'SC' WHERE codigo_cliente = 2",
         [](const ojson& d) { EXPECT_EQ(d["viagem"][0]["viag_ttra_codigo"], "2"); }},
        {"the other order loaded first", "UPDATE velmo_ven.pedido SET ordem_carregamento = 3 WHERE sequencial_pedido = 121",
         [](const ojson& d) {
             const ojson& v = d["viagem"][0];
             EXPECT_EQ(v["destino"]["vloc_descricao"], "Boi Nobre");
             EXPECT_FALSE(v["destino"].contains("conhecimentos"));
             EXPECT_EQ(v["locais"][0]["vloc_descricao"], "Boi Nobre");
         }},
        {"a customer abroad", "UPDATE velmo_fin.cidade SET uf = 'EX' WHERE id_cidade = 1",
         [](const ojson& d) { EXPECT_TRUE(d["viagem"][0]["locais"].empty()); }},
        {"a delivery place", "INSERT INTO velmo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, cep) "
                             "VALUES (98031, 2, 'Rua da Entrega', '7', 'Vila', 1, '85800-100');"
                             "UPDATE velmo_ven.pedido SET sequencial_local_entrega = 98031 WHERE sequencial_pedido = 122",
         [](const ojson& d) {
             EXPECT_EQ(d["viagem"][0]["locais"][1]["logradouro"], "Rua da Entrega,7");
             EXPECT_EQ(d["viagem"][0]["locais"][1]["cep"], "85800100");
         }},
        {"no carrier", "UPDATE velmo_ven.romaneio SET sequencial_transportadora = NULL WHERE sequencial_romaneio = 13",
         [](const ojson& d) { EXPECT_EQ(d.dump(), R"({"viagem":[{}]})"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql(std::string("BEGIN;") + c.preparo);
        c.confere(documento());
        executaSql("ROLLBACK");
    }
}

// An answer without a trip id, or a failed post: the messages in red, the load as it was, and
// the trip is not made effective.
TEST_F(TrafegusViagem, AFailedTripAnswerLeavesTheLoadAsItWas) {
    struct Caso {
        const char* nome;
        FakeRest::Answer resposta;
        std::vector<std::string> vermelhas;
        std::string log;
    };
    const std::vector<Caso> casos = {
        {"no id, errors", {200, R"({"error":["Placa inválida"]})"}, {R"(["Placa inválida"])"},
         "InserirViagem/InserirViagem Romaneio: 13 INCLUSÃO/Integração Pendente (Falha)"},
        {"no id, messages first", {200, R"({"mensagem":["Sem PGR"],"error":["x"]})"}, {R"(["Sem PGR"])"},
         "InserirViagem/InserirViagem Romaneio: 13 INCLUSÃO/Integração Pendente (Falha)"},
        {"refused 400", {400, R"({"mensagem":["Dados inválidos"]})"},
         {R"(Atenção! Falha no Envio de Viagem - ["Dados inválidos"])", "Falha de Comunicação, verifique a URL no Cadastro de API"},
         "enviarViagem/InserirViagem Romaneio: 13 INCLUSÃO/Integração Pendente (Cliente)"},
        {"not JSON", {502, "<html>Bad gateway</html>", "text/html"},
         {"Atenção! Falha no Envio de Viagem - <html>Bad gateway</html>", "<html>Bad gateway</html>"},
         "enviarViagem/InserirViagem Romaneio: 13 INCLUSÃO/Integração Pendente (Servidor)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        FakeRest p;
        executaSql("UPDATE velmo_mat.integracao_api SET url = '" + p.base() + "/tf/' WHERE id_integracao_api = 9803");
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
        linhas.clear();
        registrosEncontrados(p);
        p.route("POST", "/tf/viagem", k.resposta);
        auto m = trabalho();
        m->ExecutaBotao(QStringLiteral("Envia"));
        std::vector<std::string> vermelhas;
        for (auto& [t, c] : linhas)
            if (c == integrations::kCorVermelho) vermelhas.push_back(t);
        EXPECT_EQ(vermelhas, k.vermelhas);
        EXPECT_TRUE(logs().endsWith(QString::fromStdString(k.log))) << logs().toStdString();
        EXPECT_FALSE(m->vViagemFaturada);
        EXPECT_EQ(carga("id_viagem_trafegus"), "-");
        EXPECT_EQ(carga("status_monitoramento"), "-");
        EXPECT_EQ(caminhos(p).back(), "POST /tf/viagem");
    }
}

// Without the application code the trip is not posted.
TEST_F(TrafegusViagem, WithoutTheApplicationCodeTheTripIsNotPosted) {
    qunsetenv("VELMO_TRAFEGUS_APP");
    auto m = trabalho();
    integrations::TTrafegus t;
    EXPECT_THROW(t.InserirViagem(*m, QStringLiteral("InserirViagem")), rtl::EAbort);
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_EQ(m->vStatusCode, 999);
}

using integrationstest::linhasPainel;

// After a batch the panel sends the trip of each listed load that is due, its lines in the
// panel's log; a load that fails is reported and the others go on.
TEST_F(TrafegusViagem, ThePanelSendsTheTripsOfItsLoadsUnseen) {
    executaSql("UPDATE velmo_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1");
    registrosEncontrados(peer);
    peer.route("POST", "/tf/viagem", FakeRest::Answer{200, R"({"cod_viagem":"77"})"});
    peer.route("PUT", "/tf/viagem/77/status", FakeRest::Answer{201, "{}"});
    ASSERT_TRUE(edoc::GanchosEnvio().EnviarMonitoramentoTrafegus);
    for (const char* caso : {"sent", "failed"}) {
        SCOPED_TRACE(caso);
        const bool falha = std::string(caso) == "failed";
        if (falha)
        {
            executaSql("UPDATE velmo_ven.romaneio SET status_monitoramento = '0', id_viagem_trafegus = NULL WHERE sequencial_romaneio = 13");
            adminSql("ALTER TABLE velmo_ven.romaneio RENAME COLUMN polyline_roteirizador TO polyline_fora");
        }
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{13, 9});
        auto* painel = platform::ui::Form::Create<edoc::TF_eDoc_Nativo>(nullptr);
        edoc::F_eDoc_Nativo = painel;
        // Opened on the loads by the billing screen; the step runs there after a batch.
        std::vector<std::pair<QString, edoc::TColor>> l;
        script.ExpectModal("F_eDoc_Nativo", [&](platform::ui::Form& f) {
            platform::db::Query selecao;
            edoc::GanchosEnvio().EnviarMonitoramentoTrafegus(*painel, selecao);
            l = linhasPainel(*painel);
            f.Close();
        });
        painel->gerenciarRomaneio();
        EXPECT_TRUE(script.Done());
        ASSERT_GE(l.size(), 3u);
        EXPECT_EQ(l[0].first, "Iniciando Integração");
        EXPECT_EQ(l[1].first, " ");
        if (!falha) {
            EXPECT_EQ(l[2], std::make_pair(QStringLiteral("Envio da Integração Concluída!"), edoc::clGreen));
            QStringList resto;
            for (size_t i = 3; i < l.size(); ++i) resto << l[i].first;
            EXPECT_TRUE(resto.contains(QStringLiteral("Viagem enviado com sucesso!"))) << resto.join(u'|').toStdString();
            EXPECT_EQ(carga("status_monitoramento"), "2");
        } else {
            EXPECT_TRUE(l[2].first.startsWith(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 13. Erro: ")))
                << l[2].first.toStdString();
            EXPECT_EQ(l[2].second, edoc::clRed);
            adminSql("ALTER TABLE velmo_ven.romaneio RENAME COLUMN polyline_fora TO polyline_roteirizador");
        }
        // Load 9 is of a company that does not follow its trips.
        EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& x) { return x.first == " "; }), 1);
        painel->Free();
    }
}
