// The webhook client and the reclassification posts against a REST peer on 127.0.0.1. The
// client's log commits on a session of its own, so every test works on a database of its own,
// cloned from the demo data and dropped afterwards.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Servicos.h"
#include "fixtures/FakeRest.h"
#include "frame/U_Biblioteca.h"
#include "integrations/Webhooks_API_Conn.h"
#include "integrations/Webhooks_API_Json.h"
#include "integrations/Webhooks_API_Reclassificacao.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using fakes::FakeRest;
using integrations::TConexao;
using integrations::TJsonObjeto;
using platform::ui::mrOk;
using platform::ui::mrYes;

namespace {

const char kOk[] = R"({"status":"OK","message":"x"})";
const QString kForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por favor verifique!");

// A port nobody listens on: one the system gave a peer that is gone.
int portaLivre() {
    FakeRest p;
    return p.port();
}

}  // namespace

class Webhook : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_webhook_");
        // The demo's own webhook service (at the main job's peer) gives way to the test's.
        executaSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 9950;"
                   "DELETE FROM velmo_mat.integracao_api WHERE id_integracao_api = 9950");
    }
    void TearDown() override {
        billing::RegistraReclassificacao({});
        rtl::ResetNow();
        BibliotecaClonada::TearDown();
    }
    QString scalar(const std::string& text) { return db().scalar(QString::fromStdString(text)).toString(); }

    // The webhook service at that address, with its resource "Reclassificacao".
    void registra(const std::string& url, const std::string& usuario = "", const std::string& senha = "") {
        executaSql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (9850, "
                   "'QuorvaneWebhooks', " + (url.empty() ? std::string("NULL") : "'" + url + "'") + ", '" + usuario + "', '" + senha + "');"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
                   "VALUES (9850, 9850, 'Reclassificacao', 'Reclassificacao')");
    }
    // A post of a small document through the client, as the reclassification makes it.
    QString posta(const QString& chave = QStringLiteral("77"), const QString& retorno = QStringLiteral("N"),
                  const QString& operacao = QStringLiteral("I"), std::optional<QString>* erro = nullptr, int* status = nullptr) {
        TConexao c;
        TJsonObjeto corpo = TConexao::RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("insert"), chave);
        int s = status ? *status : -1;
        try {
            const QString r = c.RequestJson(QStringLiteral("QuorvaneWebhooks"), operacao, QStringLiteral("Reclassificacao"), chave, corpo, s,
                                            QStringLiteral("I"), retorno);
            if (status) *status = s;
            return r;
        } catch (const std::exception& e) {
            if (status) *status = s;
            if (erro) *erro = QString::fromUtf8(e.what());
            else ADD_FAILURE() << e.what();
            return {};
        }
    }
    // The log rows, oldest first: state/pending/message.
    QString logs(const char* colunas = "situacao || '/' || resolve_integracao") {
        return scalar(std::string("SELECT COALESCE(string_agg(") + colunas +
                      ", ' | ' ORDER BY id_integracao_log), '') FROM velmo_mat.integracao_log");
    }
    int pendentes() { return scalar("SELECT COUNT(*) FROM velmo_mat.integracao_log WHERE resolve_integracao = 1").toInt(); }

    // Load 1 reclassifies: the stock accounts its items 1011 (order 101) and 1021 (order 102)
    // are drawn from are of products 1001 and 2001, whose material has an EFD item type; their
    // batches are of products 1002 (two), 1001 (the same product: not sent) and 1003. Order 102
    // is the older one.
    void reclassificaRomaneio1(bool soIguais = false) {
        executaSql(
            "INSERT INTO velmo_fis.tipo_item_efd VALUES ('00', 'Mercadoria para Revenda') ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd) VALUES ('MR1', 'KG', '00');"
            "UPDATE velmo_ven.produto SET codigo_material = 'MR1' WHERE sequencial_produto IN (1, 7);"
            "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa) "
            "VALUES (9851, 1, 1), (9852, 7, 1);"
            "UPDATE velmo_ven.item_pedido SET seq_conta_corrente_entrada = 9851 WHERE sequencial_item_pedido = 1011;"
            "UPDATE velmo_ven.item_pedido SET seq_conta_corrente_entrada = 9852 WHERE sequencial_item_pedido = 1021;"
            "UPDATE velmo_ven.pedido SET data_emissao = TIMESTAMP '2026-03-04 05:06:07' WHERE sequencial_pedido = 102;"
            "UPDATE velmo_ven.pedido SET data_emissao = TIMESTAMP '2026-03-05 08:00:00' WHERE sequencial_pedido = 101;");
        if (soIguais)
            executaSql("INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, "
                       "codigo_almoxarifado) VALUES (98513, 1011, 1, 3.000, 5), (98521, 1021, 7, 1.5, 5)");
        else
            executaSql("INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, "
                       "codigo_almoxarifado) VALUES (98511, 1011, 2, 10.5, 5), (98512, 1011, 2, 12.25, 5), (98513, 1011, 1, 3.000, 5), "
                       "(98521, 1021, 3, 7.000, 5)");
    }

    FakeRest peer;
};

// Every call leaves one row whose state follows the status; a refused connection is raised.
TEST_F(Webhook, EachCallIsLoggedWithTheStateOfItsStatus) {
    struct Caso {
        const char* nome;
        int status;  // 0: nobody listening
        std::string corpo;
        QString resultado;
        QString erro;
        QString linha;
        QString ultima;
    };
    const std::vector<Caso> casos = {
        {"2xx", 201, kOk, "OK", "", "Integração Concluida/0", "Integração OK"},
        {"400", 400, "pedido inválido", "pedido inválido", "", "Integração Pendente (Cliente)/1", "Integração com pendências"},
        {"503", 503, "", "", "", "Integração Pendente (Servidor)/1", "Integração com pendências"},
        {"recusada", 0, "", "", "Falha na comunicação com 127.0.0.1: não foi possível conectar ao servidor",
         "Conexão Recusada (Servidor não está online)/1", "Não Houve Integração"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        registra(c.status ? peer.base() : "http://127.0.0.1:" + std::to_string(portaLivre()));
        if (c.status) peer.route("POST", "/Reclassificacao", FakeRest::Answer{c.status, c.corpo});
        std::optional<QString> erro;
        int status = -1;
        EXPECT_EQ(posta(QStringLiteral("77"), QStringLiteral("N"), QStringLiteral("I"), &erro, &status), c.resultado);
        EXPECT_TRUE(erro.value_or("").startsWith(c.erro)) << erro.value_or("").toStdString();
        EXPECT_EQ(erro.has_value(), !c.erro.isEmpty());
        if (c.status) {
            EXPECT_EQ(status, c.status);
        }
        EXPECT_EQ(logs(), c.linha);
        EXPECT_EQ(logs("identificador || '/' || chave || '/' || id_integracao_recurso"), QStringLiteral("INCLUSÃO/77/9850"));
        EXPECT_EQ(scalar("SELECT ultima_mensagem FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9850"), c.ultima);
        if (!c.status) {
            EXPECT_TRUE(logs("mensagem_retorno").contains(R"({"errorCode":"404","status":"Erro","message":"Falha na comunicação)"));
        }
        executaSql("DELETE FROM velmo_mat.integracao_log; DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9850;"
                   "DELETE FROM velmo_mat.integracao_api WHERE id_integracao_api = 9850");
    }
}

// A new call for the same resource, identifier and key resolves the pending one; the resource's
// pointer moves only on a call that found nothing pending.
TEST_F(Webhook, ALaterCallResolvesThePendingRowAndThePointerMovesOnlyWhenNoneWasPending) {
    registra(peer.base());
    peer.route("POST", "/Reclassificacao", std::vector<FakeRest::Answer>{{503, ""}, {400, "x"}, {500, ""}, {200, kOk}});
    const QStringList momentos = {"2026-05-01T10:00:00", "2026-05-01T11:00:00", "2026-05-01T12:00:00", "2026-05-01T13:00:00"};
    const std::vector<int> esperados = {1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        rtl::SetNowFixed(QDateTime::fromString(momentos[i], Qt::ISODate));
        posta();
        EXPECT_EQ(pendentes(), esperados[size_t(i)]) << i;
        EXPECT_EQ(scalar("SELECT ponteiro_integracao FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9850"),
                  "01/05/2026 10:00:00")
            << i;
    }
    // Each row points at the one that resolved it; another key is not touched.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_mat.integracao_log a JOIN velmo_mat.integracao_log b "
                     "ON b.id_integracao_log = a.id_resolve_integracao WHERE b.id_integracao_log > a.id_integracao_log"),
              "3");
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{503, ""});
    posta(QStringLiteral("78"));
    posta(QStringLiteral("77"));
    EXPECT_EQ(pendentes(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_mat.integracao_log WHERE timestamp_log = TIMESTAMP '2026-05-01 13:00:00'"), "3");
}

// How the reply is judged, by the reply flag.
TEST_F(Webhook, TheReplyIsJudgedByItsStatusOrReturnedWhole) {
    registra(peer.base());
    const std::string erro = R"({"status":"Erro","message":"m"})";
    struct Caso {
        const char* nome;
        int status;
        std::string corpo;
        QString flag;
        QString resultado;
        QString excecao;
        QString linhas;
        QString mensagens;
    };
    const QString objetoM = R"({"errorCode":"404","status":"Erro","message":"m"})";
    const std::vector<Caso> casos = {
        {"recusado, N", 200, erro, "N", "", "m", "Integração Concluida/0 | Integração Pendente (Cliente)/1",
         QString::fromStdString(erro) + " | " + objetoM},
        {"recusado, outra marca", 200, erro, "S", QString::fromStdString(erro), "", "Integração Concluida/0", QString::fromStdString(erro)},
        {"mensagem em português", 200, R"({"status":"OK","mensagem":"x"})", "N", "OK", "", "Integração Concluida/0", kOk},
        {"fora do padrão", 200, R"({"ok":true})", "N", "", kForaDoPadrao, "Integração Pendente (Cliente)/1", kForaDoPadrao},
        {"sem status", 200, R"({"message":"y","statuses":1})", "N", R"({"message":"y","statuses":1})", "", "Integração Concluida/0",
         R"({"message":"y","statuses":1})"},
        {"403 vazio", 403, "", "N", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})", "",
         "Integração Pendente (Cliente)/1", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        peer.route("POST", "/Reclassificacao", FakeRest::Answer{c.status, c.corpo});
        std::optional<QString> excecao;
        int status = -1;
        EXPECT_EQ(posta(QStringLiteral("77"), c.flag, QStringLiteral("I"), &excecao, &status), c.resultado);
        EXPECT_EQ(excecao.value_or(""), c.excecao);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(logs(), c.linhas);
        EXPECT_EQ(logs("mensagem_retorno"), c.mensagens);
        executaSql("DELETE FROM velmo_mat.integracao_log");
    }
    // The reply that failed the format check is kept as the row's reply.
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, R"({"ok":true})"});
    std::optional<QString> excecao;
    posta(QStringLiteral("77"), QStringLiteral("N"), QStringLiteral("I"), &excecao);
    EXPECT_EQ(logs("json_retorno"), R"({"ok":true})");
}

// The address, the method by the operation's first letter, the headers and a missing URL.
TEST_F(Webhook, TheRequestGoesToTheServicesPathWithItsHeadersAndNoSecretIsLogged) {
    registra(peer.base() + "/", "velmo", "s3nh4-secreta");
    // The server echoes what it got, credentials included.
    const std::string credencial = QByteArray("velmo:s3nh4-secreta").toBase64().toStdString();
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{400, "senha s3nh4-secreta, Basic " + credencial});
    int status = -1;
    EXPECT_EQ(posta(QStringLiteral("77"), QStringLiteral("N"), QStringLiteral("I"), nullptr, &status),
              QString::fromStdString("senha s3nh4-secreta, Basic " + credencial));
    ASSERT_EQ(peer.requests().size(), 1u);
    const auto r = peer.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/Reclassificacao");
    EXPECT_EQ(r.body, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":77})");
    EXPECT_EQ(r.header("authorization"), "Basic " + credencial);
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_EQ(r.header("content-encoding"), "UTF-8");
    EXPECT_EQ(r.header("accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(r.header("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(logs("concat(json_envio, json_retorno, mensagem_retorno)"), "{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\","
                                                                       "\"id_integracao\":77}senha ******, Basic ******");

    // "U" puts, "D" deletes; "i" and "G" send nothing, and the empty reply fails the format check.
    peer.route("PUT", "/Reclassificacao", FakeRest::Answer{200, kOk});
    peer.route("DELETE", "/Reclassificacao", FakeRest::Answer{200, kOk});
    EXPECT_EQ(posta(QStringLiteral("77"), QStringLiteral("N"), QStringLiteral("Update")), "OK");
    EXPECT_EQ(posta(QStringLiteral("77"), QStringLiteral("N"), QStringLiteral("D")), "OK");
    for (const char* letra : {"i", "G"}) {
        std::optional<QString> erro;
        posta(QStringLiteral("77"), QStringLiteral("N"), QString::fromLatin1(letra), &erro);
        EXPECT_EQ(erro.value_or(""), kForaDoPadrao) << letra;
    }
    ASSERT_EQ(peer.requests().size(), 3u);
    EXPECT_EQ(peer.requests()[1].method, "PUT");
    EXPECT_EQ(peer.requests()[2].method, "DELETE");
    EXPECT_EQ(peer.requests()[2].body, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":77})");

    // Without a URL: the error object, nothing sent or logged, the status left alone.
    executaSql("DELETE FROM velmo_mat.integracao_log; UPDATE velmo_mat.integracao_api SET url = NULL");
    status = 5;
    EXPECT_EQ(posta(QStringLiteral("77"), QStringLiteral("N"), QStringLiteral("I"), nullptr, &status),
              R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(status, 5);
    EXPECT_EQ(peer.requests().size(), 3u);
    EXPECT_EQ(logs(), "");
}

// The client's session is the shared session's login in the application role, on its company.
TEST_F(Webhook, TheClientsSessionTakesTheRoleAndTheCompany) {
    auto& principal = db();
    principal.params.removeIf([](const QString& l) { return l.startsWith(QLatin1String("DEFAULT COMPANY"), Qt::CaseInsensitive); });
    principal.params << QStringLiteral("DEFAULT COMPANY=2");
    qputenv("VELMO_APP_ROLE", "velmo_app");
    std::unique_ptr<TConexao> c;
    try {
        c = std::make_unique<TConexao>();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    qunsetenv("VELMO_APP_ROLE");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Sessao().scalar(QStringLiteral("SELECT current_user || '/' || current_setting('velmo.empresa', true)")).toString(),
              QStringLiteral("velmo_app/2"));
    EXPECT_EQ(c->Sessao().scalar(QStringLiteral("SELECT session_user")).toString(), scalar("SELECT session_user"));
}

TEST_F(Webhook, TheRegistryLookupsAndTheSequence) {
    registra(peer.base());
    executaSql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (9851, 'Outra', NULL);"
               "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
               "VALUES (9851, 9851, 'Token', 'oauth/token')");
    TConexao c;
    EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("webhooks"), QStringLiteral("RECLASSIFICACAO")));
    EXPECT_FALSE(c.RecursoHabilitado(QStringLiteral("Outra"), QStringLiteral("Token")));
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("reclassificacao")), "Reclassificacao");
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("Outro")), "Outro");
    EXPECT_EQ(c.RetornaNomeRecurso(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("RECLASSIFICACAO")), "Reclassificacao");
    EXPECT_EQ(c.RetornaNomeRecurso(QStringLiteral("Outra"), QStringLiteral("oauth/token")), "oauth/token");
    for (auto [letra, texto] : std::vector<std::pair<const char*, const char*>>{
             {"D", "delete"}, {"I", "insert"}, {"U", "update"}, {"G", "update"}, {"i", "update"}, {"", "update"}})
        EXPECT_EQ(TConexao::RetornaOperacao(QString::fromLatin1(letra)), texto) << letra;
    const qint64 a = c.ProximaSequencia(QStringLiteral(" velmo_mat.sq_integracao_log "));
    EXPECT_EQ(c.ProximaSequencia(QStringLiteral("velmo_mat.sq_integracao_log")), a + 1);
    try {
        c.ProximaSequencia(QStringLiteral("velmo_mat.integracao_log"));
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sequence velmo_mat.integracao_log não existe!");
    }
    EXPECT_THROW(TConexao::RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("insert"), QStringLiteral("1, \"x\": 2")),
                 std::exception);
    // A path registered for no resource is sent but not logged.
    peer.route("POST", "/outro", FakeRest::Answer{200, kOk});
    int status = 0;
    EXPECT_EQ(c.RequestJson(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("I"), QStringLiteral("outro"), QStringLiteral("1"),
                            TConexao::RetornaHeadJson(QStringLiteral("x"), QStringLiteral("insert"), QStringLiteral("1")), status,
                            QStringLiteral("I"), QStringLiteral("N")),
              "OK");
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(logs(), "");
}

// A load with two qualifying orders posts one body: the older order's header with every item
// of the load whose origin is not its destination.
TEST_F(Webhook, ALoadsReclassificationPostsTheFirstHeaderWithAllItsItems) {
    registra(peer.base());
    reclassificaRomaneio1();
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, R"({"status":"OK","mensagem":"x"})"});
    integrations::TReclassificacao r;
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")), "OK");
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].body,
              R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":1,"dados":{"codigo_empresa":1,)"
              R"("data":"2026-03-04 05:06:07","documento":"ROM1","itens":[)"
              R"({"codigo_produto_origem":1002,"codigo_almoxarifado_origem":5,"id_endereco_origem":" ","codigo_produto_destino":1001,)"
              R"("codigo_almoxarifado_destino":5,"id_endereco_destino":" ","quantidade":2,"peso":22.750},)"
              R"({"codigo_produto_origem":1003,"codigo_almoxarifado_origem":5,"id_endereco_origem":" ","codigo_produto_destino":2001,)"
              R"("codigo_almoxarifado_destino":5,"id_endereco_destino":" ","quantidade":1,"peso":7.000}]}})");
    EXPECT_EQ(logs("identificador || '/' || chave || '/' || situacao"), QStringLiteral("INCLUSÃO/1/Integração Concluida"));
    // "D" is posted too, with its own operation and label.
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("1"), QStringLiteral("D"), QStringLiteral("FAT"), QStringLiteral("N")), "OK");
    EXPECT_NE(peer.requests()[1].body.find(R"("operacao":"delete")"), std::string::npos);
    EXPECT_EQ(peer.requests()[1].method, "POST");
    EXPECT_EQ(logs("identificador"), QStringLiteral("INCLUSÃO | EXCLUSÃO"));
    // A refusal is the server's message; an id that is no number finds nothing to send.
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, R"({"status":"Erro","message":"Produto sem saldo"})"});
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")),
              "Produto sem saldo");
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("um"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")), "OK");
    EXPECT_EQ(peer.requests().size(), 3u);
}

TEST_F(Webhook, NothingIsSentWithoutTheResourceAHeaderOrAnItemThatChanges) {
    reclassificaRomaneio1(true);
    integrations::TReclassificacao r;
    // No service registered.
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")), "OK");
    registra(peer.base());
    // No header (a load with no qualifying order), then only items whose origin is their destination.
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("2"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")), "OK");
    EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")),
              "Não foi encontrado o item para a Reclassificacao informada: 1");
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_EQ(logs(), "");
}

// The log is the client's own session's: the caller's rollback keeps it.
TEST_F(Webhook, TheCallersRollbackKeepsTheLogRows) {
    registra("http://127.0.0.1:" + std::to_string(portaLivre()));
    reclassificaRomaneio1();
    db().startTransaction();
    integrations::TReclassificacao r;
    EXPECT_TRUE(r.Post_Reclassificacao(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N"))
                    .startsWith("Falha na comunicação com 127.0.0.1"));
    db().rollback();
    EXPECT_EQ(logs(), "Conexão Recusada (Servidor não está online)/1");
}

// The billing run posts the load's reclassification through this module and bills it.
TEST_F(Webhook, TheBillingRunOfAReclassifyingLoadBills) {
    registra(peer.base());
    reclassificaRomaneio1();
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, kOk});
    integrations::RegistraReclassificacao();
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& f = *billing::F_Faturamento;
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
    f.Q_Romaneio->Edit();
    f.Q_Romaneio->FieldByName("SELECAO_EDOC").SetAsInteger(1);
    f.Q_Romaneio->Post();
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
    f.b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'F'"), "3");
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_NE(peer.requests()[0].body.find(R"("documento":"ROM1")"), std::string::npos);
    EXPECT_EQ(logs(), "Integração Concluida/0");
}

// The other kinds of document: a reclassifying production table ("OP"), an incoming note whose
// reception brings the children of a composition the note's material is the parent of ("NF"),
// and a production table whose order has deboning weighings of a product with a composition
// ("EP"); each posts its header and items, and a document of another kind finds nothing.
TEST_F(Webhook, ProductionTablesAndIncomingNotesPostTheirItems) {
    registra(peer.base());
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, kOk});
    executaSql(
        "INSERT INTO velmo_fis.tipo_item_efd VALUES ('00', 'Mercadoria para Revenda') ON CONFLICT DO NOTHING;"
        "INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd) VALUES ('MR1', 'KG', '00'), "
        "('MP1', 'KG', NULL), ('MR4', 'KG', NULL), ('MC6', 'KG', NULL);"
        "UPDATE velmo_ven.produto SET codigo_material = 'MR1' WHERE sequencial_produto = 1;"
        "UPDATE velmo_ven.produto SET codigo_material = 'MR4', romaneio_composicao = 0 WHERE sequencial_produto = 4;"
        "UPDATE velmo_ven.produto SET codigo_material = 'MC6' WHERE sequencial_produto = 6;"
        // OP 9860: order of product 1001 (EFD), its item of 1002 with two batches.
        "INSERT INTO velmo_pcp.tabela_pcp VALUES (9860, 1, TIMESTAMP '2026-02-01 10:00:00', 'C'), (9861, 1, TIMESTAMP '2026-02-01 10:00:00', 'D'),"
        "  (9880, 1, TIMESTAMP '2026-02-03 08:00:00', 'D');"
        "INSERT INTO velmo_pcp.ordem_producao VALUES (9860, 9860, 1), (9861, 9861, 1), (9880, 9880, 5);"
        "INSERT INTO velmo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (9860, 9860, 2), (9861, 9861, 2);"
        "INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, peso, codigo_almoxarifado) VALUES "
        "  (9861, 9860, 4.5, 3), (9862, 9860, 5.5, 3), (9863, 9861, 1, 3);"
        // NF 9870: note 555/1 of supplier 4201 brings material MP1, the parent (product 9871) of
        // product 1004, received twice.
        "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (9871, 9871, 'MP1');"
        "INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade) VALUES "
        "  (9870, 9871, 4, 2), (9881, 5, 6, 1);"
        "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor, data_entrada) "
        "  VALUES (9870, 1, 555, '1', 4201, TIMESTAMP '2026-02-02 09:00:00');"
        "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (9870, 9870, 'MP1');"
        "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, codigo_fornecedor) "
        "  VALUES (9870, 1, TIMESTAMP '2026-02-02 09:00:00', 555, '1', 4201);"
        "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso, quantidade, "
        "  codigo_almoxarifado) VALUES (9871, 9870, 4, 6.25, 3, 2), (9872, 9870, 4, 1.75, 0, 2);"
        // EP 9880: order of product 1005 with two weighings; the table's reclassifying exit of
        // its child 1006.
        "INSERT INTO velmo_pec.pesagem_desossa VALUES (9881, 9880, 5, 100.5, 7), (9882, 9880, 5, 99.5, 7);"
        "INSERT INTO velmo_ven.tipo_movimento_produto VALUES (98, 'Reclassificação (saída)', 'R', 'S'), (99, 'Transferência', 'T', 'S');"
        "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa, quantidade, "
        "  id_tabela_pcp, codigo_tipo_movimento, quantidade_peso, codigo_almoxarifado) VALUES "
        "  (9881, 6, 1, 2, 9880, 98, 200, 8), (9882, 6, 1, 2, 9880, 99, 200, 8);");
    struct Caso {
        const char* tipo;
        const char* id;
        std::string dados;  // "" when nothing is sent
    };
    const std::vector<Caso> casos = {
        {"OP", "9860",
         R"({"codigo_empresa":1,"data":"2026-02-01 10:00:00","documento":"OP9860","itens":[{"codigo_produto_origem":1001,)"
         R"("codigo_almoxarifado_origem":3,"id_endereco_origem":" ","codigo_produto_destino":1002,"codigo_almoxarifado_destino":3,)"
         R"("id_endereco_destino":" ","quantidade":2,"peso":10.000}]})"},
        {"OP", "9861", ""},  // not a reclassifying table
        {"NF", "9870",
         R"({"codigo_empresa":1,"data":"2026-02-02 09:00:00","documento":"NE9870","itens":[{"codigo_produto_origem":"MP1",)"
         R"("codigo_almoxarifado_origem":2,"id_endereco_origem":" ","codigo_produto_destino":"MR4","codigo_almoxarifado_destino":2,)"
         R"("id_endereco_destino":" ","quantidade":4.000,"peso":8.000}]})"},
        {"EP", "9880",
         R"({"codigo_empresa":1,"data":"2026-02-03 08:00:00","documento":"EP9880","itens":[{"codigo_produto_origem":"MC6",)"
         R"("codigo_almoxarifado_origem":7,"id_endereco_origem":" ","codigo_produto_destino":1005,"codigo_almoxarifado_destino":7,)"
         R"("id_endereco_destino":" ","quantidade":2,"peso":200.000}]})"},
        {"FAT", "9880", ""},
        {"XX", "9860", ""},
    };
    integrations::TReclassificacao r;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.id);
        const size_t antes = peer.requests().size();
        EXPECT_EQ(r.Post_Reclassificacao(QString::fromLatin1(c.id), QStringLiteral("U"), QString::fromLatin1(c.tipo), QStringLiteral("N")),
                  "OK");
        if (c.dados.empty()) {
            EXPECT_EQ(peer.requests().size(), antes);
            continue;
        }
        ASSERT_EQ(peer.requests().size(), antes + 1);
        EXPECT_EQ(peer.requests().back().body,
                  std::string(R"({"documento":"Reclassificacao","operacao":"update","id_integracao":)") + c.id + R"(,"dados":)" + c.dados + "}");
    }
    EXPECT_EQ(logs("identificador"), QStringLiteral("ALTERAÇÃO | ALTERAÇÃO | ALTERAÇÃO"));
}
