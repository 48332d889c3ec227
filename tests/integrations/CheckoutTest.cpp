// The card checkout client against the REST fake on 127.0.0.1, on the demo's card-paid order
// 24662 (key 4662, collection kind 4661). The client commits on its own session, so every test
// works on a clone of the demo data, dropped afterwards.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/FakeCheckout.h"
#include "fixtures/FakeRest.h"
#include "integrations/QuorvaneCheckout_API_Conn.h"
#include "integrations/U_CieloCheckout.h"
#include "integrations/U_CieloCheckout_Json.h"
#include "integrations/U_HistoricoTransacaoPagamento.h"
#include "platform/db/Database.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Screens.h"

using fakes::FakeRest;
using integrations::TAutenticacao;
using integrations::TCieloCheckoutCliente;
using integrations::TQuorvaneCheckoutConn;

namespace {

const QString kPedido = QStringLiteral("4662");
const char kLinkCriado[] = R"({"id":"lk-9","shortUrl":"https://pay.example/lk-9","price":"123456","expirationDate":"2027-01-10T12:00:00"})";

int portaSemPeer() {
    FakeRest p;
    return p.port();
}

}  // namespace

class Checkout : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_checkout_");
        // The demo's service gives way to the test's peer: the same service, its resources at
        // the peer's "/c", a token valid for an hour.
        executaSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 4661;"
                   "UPDATE velmo_mat.integracao_api SET url = '" + peer.base() + "/c/', usuario = 'loja-demo', senha = 'senha-basic-1', "
                   "  token = 'token-vigente-1', validade_token = velmo.sysdate() + interval '1 hour' WHERE id_integracao_api = 4661;"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
                   "SELECT 9700 + n, 4661, r, c FROM (VALUES (1, 'Token', 'oauth/token'), (2, 'CriarLinkPagamento', 'links'), "
                   "  (3, 'AtualizarLinkPagamento', 'links'), (4, 'ConsultarLinkPagamento', 'links'), (5, 'ExcluirLinkPagamento', 'links'), "
                   "  (6, 'ConsultarPagamentoIDLink', 'links'), (7, 'ConsultarPagamentoCheckoutOrderNumber', 'orders'), "
                   "  (8, 'CapturarTransacao', 'orders'), (9, 'CancelarTransacao', 'orders')) v(n, r, c);"
                   "UPDATE velmo_ven.pedido SET id_link = 'abc', order_number_link = 'on-1', cartao_situacao = 'P' WHERE sequencial_pedido = 4662");
        primeiroHistorico = scalar("SELECT max(id_historico_transacao_cartao) FROM velmo_ven.historico_transacao_cartao").toLongLong();
    }
    void TearDown() override {
        rtl::ResetNow();
        BibliotecaClonada::TearDown();
    }
    QString scalar(const std::string& text) { return db().scalar(QString::fromStdString(text)).toString(); }
    QString pedido(const char* colunas) {
        return scalar(std::string("SELECT ") + colunas + " FROM velmo_ven.pedido WHERE sequencial_pedido = 4662");
    }
    // The order's history rows after the demo's own pre-authorisation: operation, status, value.
    QString historico(const char* colunas = "operacao || status || ':' || COALESCE(CAST(valor AS varchar), '-')") {
        return scalar(std::string("SELECT COALESCE(string_agg(") + colunas +
                      ", ',' ORDER BY id_historico_transacao_cartao), '') FROM velmo_ven.historico_transacao_cartao "
                      "WHERE sequencial_pedido = 4662 AND id_historico_transacao_cartao > " + std::to_string(primeiroHistorico));
    }
    // The amount sent is the newest history row's; the invoiced total the order's titles'.
    void enviado(const char* valor, const char* validade = "velmo.sysdate() + interval '10 days'") {
        executaSql(std::string("INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, "
                               "vigencia_autorizacao, valor, status) VALUES (4662, 'A', velmo.sysdate(), velmo.sysdate(), ") +
                   validade + ", " + valor + ", 1)");
        primeiroHistorico = scalar("SELECT max(id_historico_transacao_cartao) FROM velmo_ven.historico_transacao_cartao").toLongLong();
    }
    void faturado(const char* valor);
    QString logs(const char* colunas = "identificador || '/' || chave || '/' || situacao || '/' || resolve_integracao") {
        return scalar(std::string("SELECT COALESCE(string_agg(") + colunas +
                      ", ' | ' ORDER BY id_integracao_log), '') FROM velmo_mat.integracao_log");
    }
    std::vector<FakeRest::Request> chamadas(bool semToken = true) {
        std::vector<FakeRest::Request> r;
        for (auto& c : peer.requests())
            if (!semToken || c.path != "/c/oauth/token") r.push_back(c);
        return r;
    }

    FakeRest peer;
    TCieloCheckoutCliente cielo;
    QString json;
    long long primeiroHistorico = 0;
};

void Checkout::faturado(const char* valor) {
    // The order's one title, linked by the key it was given (the demo has titles above it).
    executaSql(std::string("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_pedido = 4662;"
                           "WITH t AS (INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES "
                           "(99601 + (SELECT COUNT(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 99601 AND 99699), ") +
               valor + ") RETURNING sequencial_titulo_receber) "
               "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
               "SELECT sequencial_titulo_receber, 4662 FROM t");
}

// The link is created with its body (every value a text), stored on the order with its
// pre-authorisation and the customer's notification; the expired token is renewed first.
TEST_F(Checkout, CreatingTheLinkSendsItsBodyAndStoresTheLink) {
    executaSql("UPDATE velmo_mat.integracao_api SET validade_token = NULL WHERE id_integracao_api = 4661;"
               "UPDATE velmo_fin.especie_cobranca SET prec_acresc_pre_autorizado = 10 WHERE id_especie_cobranca = 4661;"
               "UPDATE velmo_ven.pedido SET id_link = NULL WHERE sequencial_pedido = 4662");
    enviado("1");
    const QString itens = scalar("SELECT CAST(velmo_ven.pkg_pedido__busca_valor_pre_autorizacao(4662) AS varchar)");
    peer.route("POST", "/c/oauth/token", FakeRest::Answer{200, R"({"access_token":"token-novo-2","token_type":"bearer","expires_in":"1800"})"});
    peer.route("POST", "/c/links", FakeRest::Answer{201, kLinkCriado});
    EXPECT_EQ(cielo.CriarLinkPagamento(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(json, QString::fromLatin1(kLinkCriado));

    const auto r = peer.requests();
    ASSERT_EQ(r.size(), 2u);
    // The token with the service's login; the link with the new token.
    EXPECT_EQ(r[0].header("authorization"), "Basic " + QByteArray("loja-demo:senha-basic-1").toBase64().toStdString());
    EXPECT_EQ(r[1].method, "POST");
    EXPECT_EQ(r[1].path, "/c/links");
    EXPECT_EQ(r[1].header("authorization"), "Bearer token-novo-2");
    EXPECT_EQ(r[1].header("content-type"), "application/json");
    // The increase of the collection kind is the order's now: 10% over the items.
    EXPECT_EQ(pedido("CAST(perc_acresc_pre_autorizado AS varchar)"), QStringLiteral("10.00"));
    const auto corpo = nlohmann::ordered_json::parse(r[1].body);
    std::vector<std::string> nomes;
    for (auto it = corpo.begin(); it != corpo.end(); ++it) {
        nomes.push_back(it.key());
        if (it.key() == "shipping") {
            EXPECT_EQ(it.value().dump(), R"({"type":"Free"})");
        } else {
            EXPECT_TRUE(it.value().is_string()) << it.key();
        }
    }
    EXPECT_EQ(nomes, (std::vector<std::string>{"Type", "name", "description", "showDescription", "price", "weight", "shipping", "SoftDescriptor"}));
    EXPECT_EQ(corpo["Type"], "Asset");
    EXPECT_EQ(corpo["name"], "Pedido (24662)");
    EXPECT_EQ(corpo["showDescription"], "true");
    EXPECT_EQ(corpo["SoftDescriptor"], "Pedido24662");
    const QString preco = scalar("SELECT CAST(CAST(round(velmo_ven.pkg_pedido__busca_valor_pre_autorizacao(4662) * 100) AS bigint) AS varchar)");
    EXPECT_EQ(QString::fromStdString(corpo["price"].get<std::string>()), preco);
    EXPECT_EQ(scalar("SELECT CAST(round(CAST('" + itens.toStdString() + "' AS numeric) * 1.10, 2) * 100 AS bigint)"), preco);
    EXPECT_TRUE(QString::fromStdString(corpo["description"].get<std::string>()).endsWith(u'|'));
    EXPECT_TRUE(corpo["weight"].get<std::string>().find_first_not_of("0123456789") == std::string::npos);

    // The order and its history; the new token kept with its validity.
    EXPECT_EQ(pedido("id_link || ' ' || url_link || ' ' || situacao || ' ' || cartao_situacao"),
              QStringLiteral("lk-9 https://pay.example/lk-9 E P"));
    EXPECT_EQ(historico("operacao || status || ':' || CAST(valor AS varchar) || ':' || CAST(vigencia_autorizacao AS varchar) || ':' || "
                        "link_preautorizacao"),
              QStringLiteral("A1:1234.56:2027-01-10 12:00:00:https://pay.example/lk-9"));
    EXPECT_EQ(scalar("SELECT texto FROM velmo.notificacao WHERE sequencial_pedido = 4662 ORDER BY id_notificacao DESC LIMIT 1"),
              QStringLiteral("Pedido 24662: https://pay.example/lk-9"));
    EXPECT_EQ(scalar("SELECT token || ' ' || CAST(validade_token > velmo.sysdate() + interval '29 minutes' AND "
                     "validade_token <= velmo.sysdate() + interval '30 minutes' AS varchar) FROM velmo_mat.integracao_api WHERE id_integracao_api = 4661"),
              QStringLiteral("token-novo-2 true"));
    // The token call is not logged; the link's call is, under the order's key.
    EXPECT_EQ(logs(), QStringLiteral("INCLUSÃO/4662/Integração Concluida/0"));
    EXPECT_EQ(logs("json_envio"), QString::fromStdString(r[1].body));
    EXPECT_EQ(scalar("SELECT ultima_mensagem FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9702"), QStringLiteral("Integração OK"));

    // A link without a date is valid for 360 hours.
    peer.route("POST", "/c/links", FakeRest::Answer{201, R"({"id":"lk-10","shortUrl":"https://pay.example/lk-10","price":100})"});
    EXPECT_EQ(cielo.CriarLinkPagamento(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(scalar("SELECT CAST(abs(EXTRACT(EPOCH FROM vigencia_autorizacao - data) - 1296000) <= 1 AS varchar) || ' ' || "
                     "CAST(valor AS varchar) FROM velmo_ven.historico_transacao_cartao "
                     "WHERE sequencial_pedido = 4662 ORDER BY id_historico_transacao_cartao DESC LIMIT 1"),
              QStringLiteral("true 1.00"));
}

// Each operation by its method, path and body; the path tail follows one "/" after the
// service's path (the URL's own trailing "/" dropped), and an empty object goes as "{}".
TEST_F(Checkout, EachOperationCallsItsResourceByItsMethodAndPath) {
    enviado("600");
    struct Caso {
        const char* nome;
        QString (TCieloCheckoutCliente::*operacao)(const QString&, QString&);
        const char* metodo;
        const char* caminho;
        const char* resposta;
        bool corpoVazio;
    };
    const Caso casos[] = {
        {"atualizar", &TCieloCheckoutCliente::AtualizarLinkPagamento, "PUT", "/c/links/abc", kLinkCriado, false},
        {"consultar link", &TCieloCheckoutCliente::ConsultarLinkPagamento, "GET", "/c/links/abc", kLinkCriado, true},
        {"pagamentos", &TCieloCheckoutCliente::ConsultarPagamentoIDLink, "GET", "/c/links/abc/payments", R"({"orders":[]})", true},
        {"por order number", &TCieloCheckoutCliente::ConsultarPagamentoCheckoutOrderNumber, "GET", "/c/orders/on-1", R"({"payment":{}})", true},
        {"captura", &TCieloCheckoutCliente::CapturarTransacao, "PUT", "/c/orders/on-1/capture", R"({"status":0})", true},
        {"estorno", &TCieloCheckoutCliente::CancelarTransacao, "PUT", "/c/orders/on-1/void", R"({"status":0})", true},
        {"excluir", &TCieloCheckoutCliente::ExcluirLinkPagamento, "DELETE", "/c/links/abc", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("UPDATE velmo_ven.pedido SET id_link = 'abc', cartao_situacao = 'P' WHERE sequencial_pedido = 4662");
        peer.route(c.metodo, c.caminho, FakeRest::Answer{200, c.resposta});
        const size_t antes = peer.requests().size();
        EXPECT_EQ((cielo.*c.operacao)(kPedido, json), QStringLiteral("OK"));
        const auto r = peer.requests();
        ASSERT_EQ(r.size(), antes + 1);
        EXPECT_EQ(r.back().method, c.metodo);
        EXPECT_EQ(r.back().target, c.caminho);
        EXPECT_EQ(r.back().header("content-type"), "application/json");
        EXPECT_EQ(r.back().header("authorization"), "Bearer token-vigente-1");
        if (c.corpoVazio) {
            // The peer reads no body of a GET; its length shows it went.
            EXPECT_EQ(r.back().header("content-length"), "2");
            if (r.back().method != "GET") {
                EXPECT_EQ(r.back().body, "{}");
            }
        } else {
            const auto corpo = nlohmann::ordered_json::parse(r.back().body);
            EXPECT_FALSE(corpo.contains("showDescription"));
            EXPECT_EQ(corpo["name"], "Pedido (24662)");
        }
    }
    EXPECT_EQ(logs("identificador"), QStringLiteral("ALTERAÇÃO | CONSULTA | CONSULTA | CONSULTA | ALTERAÇÃO | ALTERAÇÃO | EXCLUSÃO"));
    // The link read or changed is stored as created; the deleted one leaves the order.
    EXPECT_EQ(historico(), QStringLiteral("A1:1234.56,A1:1234.56,C5:-"));
    EXPECT_EQ(pedido("COALESCE(id_link, '-') || ' ' || COALESCE(url_link, '-') || ' ' || cartao_situacao"), QStringLiteral("- - C"));
}

// The order's own checks, and a resource the registry does not hold: nothing is sent.
TEST_F(Checkout, RefusalsBeforeAnyCall) {
    struct Caso {
        const char* nome;
        std::string preparo;
        QString chave;
        QString (TCieloCheckoutCliente::*operacao)(const QString&, QString&);
        QString resultado;
    };
    const std::vector<Caso> casos = {
        {"sem pedido", "", QStringLiteral("987654"), &TCieloCheckoutCliente::ConsultarLinkPagamento,
         QStringLiteral("Pedido não foi encontrado, Verifique.")},
        {"chave que não é número", "", QStringLiteral("x"), &TCieloCheckoutCliente::ConsultarLinkPagamento,
         QStringLiteral("Pedido não foi encontrado, Verifique.")},
        {"sem link", "UPDATE velmo_ven.pedido SET id_link = '  ' WHERE sequencial_pedido = 4662", kPedido,
         &TCieloCheckoutCliente::ExcluirLinkPagamento, QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.")},
        {"sem order number", "UPDATE velmo_ven.pedido SET order_number_link = NULL WHERE sequencial_pedido = 4662", kPedido,
         &TCieloCheckoutCliente::CapturarTransacao, QStringLiteral("Order Number Link não gerado para o pedido, Verifique.")},
        {"já cancelado", "UPDATE velmo_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 4662", kPedido,
         &TCieloCheckoutCliente::CancelarTransacao, QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.")},
        {"espécie sem checkout", "UPDATE velmo_fin.especie_cobranca SET tipo_integracao_api = 0 WHERE id_especie_cobranca = 4661", kPedido,
         &TCieloCheckoutCliente::ConsultarLinkPagamento,
         QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.")},
        // Not registered: nothing sent, nothing written, "OK" (the link stays on the order).
        {"recurso não registrado",
         "UPDATE velmo_fin.especie_cobranca SET tipo_integracao_api = 1 WHERE id_especie_cobranca = 4661;"
         "DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 4661 AND nome <> 'Token'",
         kPedido, &TCieloCheckoutCliente::ExcluirLinkPagamento, QStringLiteral("OK")},
        {"serviço sem URL", "UPDATE velmo_mat.integracao_api SET url = NULL WHERE id_integracao_api = 4661", kPedido,
         &TCieloCheckoutCliente::ConsultarPagamentoIDLink, QStringLiteral("OK")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("UPDATE velmo_ven.pedido SET id_link = 'abc', order_number_link = 'on-1', cartao_situacao = 'P' WHERE sequencial_pedido = 4662");
        if (!c.preparo.empty()) executaSql(c.preparo);
        EXPECT_EQ((cielo.*c.operacao)(c.chave, json), c.resultado);
        EXPECT_TRUE(json.isEmpty());
    }
    EXPECT_TRUE(peer.requests().empty());
    EXPECT_EQ(historico(), QString());
    EXPECT_EQ(logs(), QString());
    EXPECT_EQ(pedido("id_link || '/' || cartao_situacao"), QStringLiteral("abc/P"));
}

// Capture and void take the invoiced total, compared with the amount sent as whole cents: lower
// goes as "?amount=", equal without it, higher is refused before any call.
TEST_F(Checkout, CaptureAndVoidTakeTheInvoicedAmount) {
    struct Caso {
        const char* nome;
        const char* enviado;
        const char* faturado;  // null: no titles
        bool captura;
        const char* alvo;      // null: refused without a call
        QString resultado;
    };
    const QString maior =
        QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    const Caso casos[] = {
        {"menor (e o texto seria maior)", "1000.00", "999.99", true, "/c/orders/on-1/capture?amount=99999", "OK"},
        {"igual", "600.00", "600.00", true, "/c/orders/on-1/capture", "OK"},
        {"sem títulos", "600.00", nullptr, true, "/c/orders/on-1/capture", "OK"},
        {"maior", "99.99", "100.00", true, nullptr, maior},
        {"estorno menor", "600.00", "550.10", false, "/c/orders/on-1/void?amount=55010", "OK"},
        {"estorno maior", "600.00", "600.01", false, nullptr, maior},
    };
    peer.route("PUT", "/c/orders/on-1/capture", FakeRest::Answer{200, R"({"status":2})"});
    peer.route("PUT", "/c/orders/on-1/void", FakeRest::Answer{200, R"({"status":"5"})"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_pedido = 4662;"
                   "UPDATE velmo_ven.pedido SET cartao_situacao = 'P' WHERE sequencial_pedido = 4662");
        enviado(c.enviado);
        if (c.faturado) faturado(c.faturado);
        const size_t antes = peer.requests().size();
        EXPECT_EQ(c.captura ? cielo.CapturarTransacao(kPedido, json) : cielo.CancelarTransacao(kPedido, json), c.resultado);
        const auto r = peer.requests();
        ASSERT_EQ(r.size(), antes + (c.alvo ? 1 : 0));
        if (c.alvo) {
            EXPECT_EQ(r.back().target, c.alvo);
            // Card state and a row of the invoiced value.
            EXPECT_EQ(pedido("cartao_situacao"), c.captura ? QStringLiteral("A") : QStringLiteral("C"));
            EXPECT_EQ(historico(), QString::fromLatin1(c.captura ? "V2:" : "C5:") + QString::fromLatin1(c.faturado ? c.faturado : c.enviado));
        } else {
            EXPECT_EQ(historico(), QString());
        }
    }
}

// The capture's answer: statuses it refuses, with their texts, write nothing.
TEST_F(Checkout, TheCaptureRefusesTheStatusesOfAPaymentNotToBeCaptured) {
    enviado("600");
    struct Caso {
        const char* status;
        QString resultado;
    };
    const Caso casos[] = {
        {"6", QStringLiteral("Erro ao capturar a transação: Transação em processamento")},
        {"1", QStringLiteral("Erro ao capturar a transação: Transação em processamento")},
        {"3", QStringLiteral("Erro ao capturar a transação: Transação não autorizada")},
        {"4", QStringLiteral("Erro ao capturar a transação: Transação expirada")},
        {"5", QStringLiteral("Erro ao capturar a transação: Transação cancelada pelo logista")},
        {"8", QStringLiteral("Erro ao capturar a transação: Transação cancelada pelo cliente")},
        {"9", QStringLiteral("OK")},
        {"7", QStringLiteral("OK")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        peer.route("PUT", "/c/orders/on-1/capture", FakeRest::Answer{200, std::string(R"({"status":)") + c.status + "}"});
        EXPECT_EQ(cielo.CapturarTransacao(kPedido, json), c.resultado);
    }
    EXPECT_EQ(historico(), QStringLiteral("V7:600.00"));
    EXPECT_EQ(pedido("cartao_situacao"), QStringLiteral("A"));
    // An empty answer is no answer.
    peer.route("PUT", "/c/orders/on-1/capture", FakeRest::Answer{200, ""});
    EXPECT_EQ(cielo.CapturarTransacao(kPedido, json), QStringLiteral("Retorno da API vazio. Por favor verifique."));
}

// The payments of the link by their status; pending or unfinished ones write nothing.
TEST_F(Checkout, ThePaymentOfTheLinkMovesTheOrderByItsStatus) {
    enviado("600");
    struct Caso {
        const char* status;
        const char* estado;  // order state / card state / history row, or null: nothing written
    };
    const Caso casos[] = {
        {"PENDING", nullptr}, {"NOT FINISHED", nullptr}, {"Não Finalizado", nullptr}, {"refunded", nullptr},
        {"Paid", "A/A/P2:600.00"}, {"Authorized", "A/A/P7:600.00"}, {"Denied", "C/R/C3:600.00"}, {"Expired", "C/C/C4:600.00"},
        {"Voided", "C/C/C5:600.00"}, {"Chargeback", "C/C/C8:600.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        executaSql("DELETE FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4662 AND id_historico_transacao_cartao > " +
                   std::to_string(primeiroHistorico) + "; UPDATE velmo_ven.pedido SET situacao = 'E', cartao_situacao = 'P', "
                   "order_number_link = NULL WHERE sequencial_pedido = 4662");
        peer.route("GET", "/c/links/abc/payments",
                   FakeRest::Answer{200, std::string(R"({"productId":"p","orders":[{"orderNumber":"on-7","payment":{"status":")") + c.status +
                                             R"(","price":"60000","createdDate":"2026-12-01T10:00:00"}},{"orderNumber":"on-8"}]})"});
        EXPECT_EQ(cielo.ConsultarPagamentoIDLink(kPedido, json), QStringLiteral("OK"));
        if (!c.estado) {
            EXPECT_EQ(pedido("situacao || '/' || cartao_situacao || '/' || COALESCE(order_number_link, '-')"), QStringLiteral("E/P/-"));
            EXPECT_EQ(historico(), QString());
            continue;
        }
        EXPECT_EQ(pedido("situacao || '/' || cartao_situacao || '/'") + historico(), QString::fromUtf8(c.estado));
        EXPECT_EQ(pedido("order_number_link"), QStringLiteral("on-7"));
        EXPECT_EQ(historico("CAST(data_evento AS varchar)"), QStringLiteral("2026-12-01 10:00:00"));
    }
}

// A 404 without a body stands for an expired payment only when the pre-authorisation has
// lapsed: the order is cancelled and keeps its checkout order number; a valid one is an error.
TEST_F(Checkout, ALapsedLinkWithoutAnswerIsAnExpiredPayment) {
    peer.route("GET", "/c/links/abc/payments", FakeRest::Answer{404, ""});
    struct Caso {
        const char* nome;
        const char* validade;
        QString resultado;
        QString estado;
    };
    const Caso casos[] = {
        {"vigente", "velmo.sysdate() + interval '1 day'", R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", "E/P/on-1"},
        {"vigência vazia, entrega futura", "NULL", R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", "E/P/on-1"},
        {"vencida", "velmo.sysdate() - interval '1 minute'", "OK", "C/C/on-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("UPDATE velmo_ven.pedido SET situacao = 'E', cartao_situacao = 'P', data_entrega = velmo.sysdate() + interval '2 days' "
                   "WHERE sequencial_pedido = 4662; DELETE FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4662");
        enviado("600", c.validade);
        EXPECT_EQ(cielo.ConsultarPagamentoIDLink(kPedido, json), c.resultado);
        EXPECT_EQ(pedido("situacao || '/' || cartao_situacao || '/' || order_number_link"), c.estado);
    }
    EXPECT_EQ(historico("operacao || status || ':' || CAST(valor AS varchar)"), QStringLiteral("C4:0.00"));
    const auto expirado = nlohmann::ordered_json::parse(json.toStdString());
    EXPECT_EQ(expirado["orders"][0]["payment"]["status"], "EXPIRED");
    EXPECT_EQ(expirado["orders"][0]["orderNumber"], "");
    EXPECT_EQ(QString::fromStdString(expirado.dump()).left(40), QStringLiteral(R"({"$id":"1","productId":"","createdDate":)"));
    // A 404 with a body is always the error.
    peer.route("GET", "/c/links/abc/payments", FakeRest::Answer{404, R"({"message":"not found"})"});
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink(kPedido, json),
              QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"not found\"}"})"));
}

// The payment by the checkout's order number: the card state (only when it changes) and a row
// with the brand, the authorisation code and the item's price.
TEST_F(Checkout, ThePaymentByOrderNumberRecordsTheCardsData) {
    peer.route("GET", "/c/orders/on-1",
               std::vector<FakeRest::Answer>{
                   {200, R"({"cart":{"items":[{"unitPrice":"70010"},{"unitPrice":"1"}]},"payment":{"status":"Paid","brand":"Visa",)"
                         R"("authorizationCode":"A1B2","createdDate":"2026-12-02T09:00:00","finishedDate":"2026-12-02T09:05:00"}})"},
                   {200, R"({"cart":{"items":[{}]},"payment":{"status":"Pending"}})"},
                   {200, R"({"cart":{},"payment":{"status":"Denied","createdDate":"2026-12-03T09:00:00"}})"}});
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(pedido("cartao_situacao"), QStringLiteral("A"));
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(historico("operacao || status || ':' || CAST(valor AS varchar) || ':' || COALESCE(bandeira, '-') || ':' || "
                        "COALESCE(codigo_autorizacao, '-') || ':' || CAST(data_evento AS varchar) || ':' || "
                        "COALESCE(CAST(vigencia_autorizacao AS varchar), '-')"),
              QStringLiteral("F2:700.10:Visa:A1B2:2026-12-02 09:00:00:2026-12-17 09:05:00,C3:0.00:-:-:2026-12-03 09:00:00:-"));
    EXPECT_EQ(pedido("situacao || cartao_situacao"), QStringLiteral("ER"));
}

// The token: kept while valid; an empty or past validity renews it through "Token" (HTTP
// Basic); a refused or unreadable token stops the operation before its call.
TEST_F(Checkout, TheTokenIsRenewedWhenItsValidityHasPassed) {
    enviado("600");
    peer.route("GET", "/c/links/abc", FakeRest::Answer{200, R"({"id":"abc","shortUrl":"https://pay.example/abc","price":"60000"})"});
    struct Caso {
        const char* nome;
        std::string preparo;
        std::vector<FakeRest::Answer> token;  // empty: not asked
        QString resultado;
        QString tokenUsado;
    };
    const QString falha = QStringLiteral("Falha ao gerar novo token.\nFalha ao gerar o Token de Autenticação.");
    const std::vector<Caso> casos = {
        {"vigente", "", {}, "OK", "Bearer token-vigente-1"},
        {"validade vazia", "UPDATE velmo_mat.integracao_api SET validade_token = NULL WHERE id_integracao_api = 4661",
         {{200, R"({"access_token":"t-2","token_type":"bearer","expires_in":3600})"}}, "OK", "Bearer t-2"},
        {"vencido", "UPDATE velmo_mat.integracao_api SET validade_token = velmo.sysdate() - interval '1 second' WHERE id_integracao_api = 4661",
         {{201, R"({"access_token":"t-3","token_type":"bearer","expires_in":"60"})"}}, "OK", "Bearer t-3"},
        {"recusado", "UPDATE velmo_mat.integracao_api SET validade_token = NULL WHERE id_integracao_api = 4661",
         {{401, R"({"error":"invalid_client"})"}}, falha, ""},
        {"sem access_token", "", {{200, R"({"token_type":"bearer","expires_in":"60"})"}}, falha, ""},
        {"expires_in não inteiro", "", {{200, R"({"access_token":"t-4","expires_in":"1h"})"}}, falha, ""},
        {"sem recurso Token", "DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9701", {}, falha, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.empty()) executaSql(c.preparo);
        if (!c.token.empty()) peer.route("POST", "/c/oauth/token", c.token);
        const size_t antes = peer.requests().size();
        EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, json), c.resultado);
        const auto r = peer.requests();
        ASSERT_EQ(r.size(), antes + (c.token.empty() ? 0 : 1) + (c.tokenUsado.isEmpty() ? 0 : 1));
        if (!c.token.empty()) {
            EXPECT_EQ(r[antes].header("authorization"), "Basic " + QByteArray("loja-demo:senha-basic-1").toBase64().toStdString());
        }
        if (!c.tokenUsado.isEmpty()) {
            EXPECT_EQ(QString::fromStdString(r.back().header("authorization")), c.tokenUsado);
        }
    }
    // The token call is never logged: only the three link reads are.
    EXPECT_EQ(logs("identificador || resolve_integracao"), QStringLiteral("CONSULTA0 | CONSULTA0 | CONSULTA0"));
}

// The log of the client: a failed call stays pending beside the earlier pending row of the same
// key; the resource keeps its last state.
TEST_F(Checkout, EachCallIsLoggedAndAFailureLeavesTheEarlierPendingRowPending) {
    enviado("600");
    peer.route("GET", "/c/links/abc", std::vector<FakeRest::Answer>{{503, "indisponível"}, {400, ""}, {200, kLinkCriado}});
    EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, json), QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar indisponível"})"));
    EXPECT_EQ(json, QStringLiteral("indisponível"));
    EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, json), QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})"));
    EXPECT_EQ(logs(), QStringLiteral("CONSULTA/4662/Integração Pendente (Servidor)/1 | CONSULTA/4662/Integração Pendente (Cliente)/1"));
    EXPECT_EQ(cielo.ConsultarLinkPagamento(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(logs("resolve_integracao || COALESCE(CAST(id_resolve_integracao AS varchar), '-')"), QStringLiteral("1- | 1- | 0-"));
    EXPECT_EQ(logs("mensagem_retorno"),
              QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar indisponível"} | )"
                             R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "} | )") + QString::fromLatin1(kLinkCriado));
    EXPECT_EQ(scalar("SELECT ultima_mensagem FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9704"), QStringLiteral("Integração OK"));
    // A failed order leaves it as it was.
    EXPECT_EQ(historico(), QStringLiteral("A1:1234.56"));

    // Nobody listening: the network's reason, the status the caller passed, one row.
    executaSql("DELETE FROM velmo_mat.integracao_log; UPDATE velmo_mat.integracao_api SET url = 'http://127.0.0.1:" +
               std::to_string(portaSemPeer()) + "' WHERE id_integracao_api = 4661");
    EXPECT_TRUE(cielo.ConsultarLinkPagamento(kPedido, json)
                    .startsWith(QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar Falha na comunicação com 127.0.0.1)")));
    EXPECT_EQ(logs(), QStringLiteral("CONSULTA/4662/ERRO DESCONHECIDO/1"));
}

// The connection's own calls: the URL missing, another letter, the expired-payment rule as
// asked, the session it cannot open.
TEST_F(Checkout, TheConnectionAnswersWithoutRaising) {
    TQuorvaneCheckoutConn c;
    EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("4661"), QStringLiteral("consultarlinkpagamento")));
    EXPECT_FALSE(c.RecursoHabilitado(QStringLiteral("4661"), QStringLiteral("Outro")));
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("4661"), QStringLiteral("Token")), QStringLiteral("oauth/token"));
    EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("4661"), QStringLiteral("Outro")), QStringLiteral("Outro"));
    EXPECT_THROW(c.RetornaNomeServico(QStringLiteral("46x"), QStringLiteral("Token")), std::exception);
    const qint64 primeira = c.ProximaSequencia(QStringLiteral(" velmo_mat.sq_integracao_log "));
    EXPECT_EQ(c.ProximaSequencia(QStringLiteral("velmo_mat.sq_integracao_log")), primeira + 1);
    EXPECT_THROW(c.ProximaSequencia(QStringLiteral("velmo_mat.integracao_log")), std::exception);

    struct Caso {
        const char* nome;
        const char* letra;
        FakeRest::Answer resposta;
        bool verifica, vigente;
        QString resultado;
        int status;
    };
    const Caso casos[] = {
        {"PATCH por outra letra", "X", {200, R"({"ok":1})"}, false, false, "OK", 200},
        {"404 vazio, vencido", "G", {404, ""}, true, false, "OK", 404},
        {"404 vazio, vigente", "G", {404, ""}, true, true, R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", 404},
        {"404 vazio, sem verificar", "G", {404, ""}, false, false, R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", 404},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        peer.route(std::string(k.letra) == "X" ? "PATCH" : "GET", "/c/links/z", k.resposta);
        int status = 0;
        QString retorno;
        EXPECT_EQ(c.RequestJson(QStringLiteral("4661"), QString::fromLatin1(k.letra), QStringLiteral("links"), QStringLiteral("ConsultarLinkPagamento"),
                                QStringLiteral("k"), QByteArray(), QStringLiteral("z"), status, retorno, QStringLiteral("G"), TAutenticacao::OAUTH2,
                                k.verifica, k.vigente),
                  k.resultado);
        EXPECT_EQ(status, k.status);
        if (k.resultado == QLatin1String("OK") && k.status == 404) {
            EXPECT_TRUE(retorno.contains(QStringLiteral("\"status\":\"EXPIRED\"")));
        }
    }
    EXPECT_EQ(peer.requests().front().method, "PATCH");

    // No URL: the error object, status 500, one row; nothing sent.
    executaSql("UPDATE velmo_mat.integracao_api SET url = NULL WHERE id_integracao_api = 4661; DELETE FROM velmo_mat.integracao_log");
    int status = 0;
    QString retorno;
    EXPECT_EQ(c.RequestJson(QStringLiteral("4661"), QStringLiteral("G"), QStringLiteral("links"), QStringLiteral("ConsultarLinkPagamento"),
                            QStringLiteral("k"), QByteArray(), QString(), status, retorno, QStringLiteral("G"), TAutenticacao::OAUTH2),
              QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})"));
    EXPECT_EQ(status, 500);
    EXPECT_EQ(logs(), QStringLiteral("CONSULTA/k/Integração Pendente (Servidor)/1"));
    EXPECT_EQ(peer.requests().size(), 4u);

    // A session that cannot be opened.
    platform::db::Database fora(QStringLiteral("Base_Inalcancavel"));
    fora.params = {QStringLiteral("CONNINFO=host=/nao/existe dbname=x connect_timeout=1")};
    TQuorvaneCheckoutConn semBanco(QStringLiteral("Base_Inalcancavel"));
    try {
        semBanco.Sessao();
        ADD_FAILURE() << "connected";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não foi possível conectar ao banco de dados."));
    }
    EXPECT_EQ(semBanco.RequestJson(QStringLiteral("4661"), QStringLiteral("G"), QStringLiteral("links"), QString(), QStringLiteral("k"), QByteArray(),
                                   QString(), status, retorno, QStringLiteral("G"), TAutenticacao::OAUTH2),
              QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Não foi possível conectar ao banco de dados."})"));
}

// No log row holds the token, the Basic password or its credential, or card data, even from a
// service that echoes them.
TEST_F(Checkout, NoLogRowHoldsSecretsOrCardData) {
    enviado("600");
    const std::string credencial = QByteArray("loja-demo:senha-basic-1").toBase64().toStdString();
    peer.route("GET", "/c/orders/on-1",
               FakeRest::Answer{200, R"({"echo":"token-vigente-1 senha-basic-1 )" + credencial + R"(","cart":{"items":[{"unitPrice":"100"}]},)"
                                     R"("payment":{"status":"Pending","cardNumber":"4111111111111111","securityCode":"987",)"
                                     R"("card":{"holder":"FULANO DE TAL","expirationDate":"12/2030","brand":"Visa"}},)"
                                     R"("nota":"cartão 5555 5555 5555 4444 informado","access_token":"tk-eco"})"});
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber(kPedido, json), QStringLiteral("OK"));
    // The caller gets the answer as it came.
    EXPECT_TRUE(json.contains(QStringLiteral("4111111111111111")));
    const QString linhas = logs("json_envio || json_retorno || mensagem_retorno");
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& segredo : {QStringLiteral("token-vigente-1"), QStringLiteral("senha-basic-1"), QString::fromStdString(credencial),
                                   QStringLiteral("4111111111111111"), QStringLiteral("987"), QStringLiteral("FULANO"), QStringLiteral("12/2030"),
                                   QStringLiteral("5555 5555 5555 4444"), QStringLiteral("tk-eco")})
        EXPECT_FALSE(linhas.contains(segredo)) << segredo.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral(R"("brand":"Visa")")));
    EXPECT_TRUE(linhas.contains(QStringLiteral(R"("unitPrice":"100")")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("cartão ****** informado")));
    // A number that fails the card check digit is no card number.
    EXPECT_EQ(integrations::SemDadosSensiveis(QStringLiteral("pedido 4111111111111112")), QStringLiteral("pedido 4111111111111112"));
}

// The first member of a name, depth-first, only the first element of each array; accented
// texts read as they are.
TEST(CieloCheckoutCampos, AccentedTextsAreReadAsTheyAre) {
    struct Caso {
        const char* json;
        const char* campo;
        const char* valor;
    };
    const Caso casos[] = {
        {R"({"orders":[{"payment":{"descrição":"Açúcar mascavo"}}]})", "Descrição", "Açúcar mascavo"},
        {R"({"orders":[{"x":1},{"orderNumber":"segundo"}]})", "orderNumber", ""},
        {R"({"orders":[[{"orderNumber":"fundo"}]]})", "orderNumber", "fundo"},
        {R"({"nome":"João","orderNumber":"ção-1"})", "orderNumber", "ção-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(integrations::getCamposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.campo)), QString::fromUtf8(c.valor));
    }
}

// The demo's card-paid order on the main job's checkout fake: its link's payment is read, then
// captured, and the history screen lists the rows with their texts.
TEST_F(Checkout, TheDemosCardOrderIsPaidOnTheFakeAndItsHistoryListed) {
    FakeRest demo;
    fakes::ServeCheckout(demo, "/cielo");
    executaSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 4661;"
               "UPDATE velmo_mat.integracao_api SET url = '" + demo.base() + "/cielo', token = NULL WHERE id_integracao_api = 4661;"
               "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
               "SELECT 9800 + n, 4661, r, c FROM (VALUES (1, 'Token', 'oauth/token'), (2, 'ConsultarPagamentoIDLink', 'links'), "
               "  (3, 'CapturarTransacao', 'orders')) v(n, r, c);"
               "UPDATE velmo_ven.pedido SET id_link = (SELECT 'lk-24662-' || CAST(CAST(valor * 100 AS bigint) AS varchar) FROM "
               "  velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4662 ORDER BY id_historico_transacao_cartao LIMIT 1), "
               "  order_number_link = NULL WHERE sequencial_pedido = 4662;"
               "UPDATE velmo_ven.historico_transacao_cartao SET data = velmo.sysdate() - interval '1 day' WHERE sequencial_pedido = 4662;"
               "INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, status) "
               "  VALUES (4662, 'C', velmo.sysdate() + interval '1 hour', velmo.sysdate(), 0)");
    const QString valor = scalar("SELECT CAST(valor AS varchar) FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4662 "
                                 "ORDER BY id_historico_transacao_cartao LIMIT 1");
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(pedido("situacao || cartao_situacao || ' ' || order_number_link"),
              QStringLiteral("AA on-24662-") + QString::number(qRound64(valor.toDouble() * 100)));
    // The capture's row after the payment's, in the screen's order of date.
    executaSql("UPDATE velmo_ven.historico_transacao_cartao SET data = data - interval '1 minute' WHERE sequencial_pedido = 4662 AND operacao = 'P'");
    EXPECT_EQ(cielo.CapturarTransacao(kPedido, json), QStringLiteral("OK"));
    EXPECT_EQ(pedido("cartao_situacao"), QStringLiteral("A"));

    integrations::RegistraHistoricoTransacaoPagamento();
    QStringList linhas;
    script.ExpectModal("F_HistoricoTransacaoPagamento", [&linhas](platform::ui::Form& f) {
        auto& h = static_cast<integrations::TF_HistoricoTransacaoPagamento&>(f);
        EXPECT_EQ(h.windowTitle(), QStringLiteral("Histórico Transação Pagamento"));
        for (int i = 0; i < h.cxGridHistorico->ViewRowCount(); ++i)
            linhas << h.cxGridHistorico->ViewText(i, QStringLiteral("OPERACAO")) + u'/' + h.cxGridHistorico->ViewText(i, QStringLiteral("STATUS")) +
                          u'/' + h.cxGridHistorico->ViewText(i, QStringLiteral("VALOR"));
        h.B_Sair->Click();
    });
    platform::ui::ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kHistoricoTransacaoPagamento), nullptr,
                                       velmo::telas::HistoricoTransacaoPagamento{4662});
    const QString v = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], QStringLiteral("Pré-Autorização Crédito/Pendente/") + v);
    EXPECT_EQ(linhas[1], QStringLiteral("Consulta Pré-Autorização/Pago/") + v);
    EXPECT_EQ(linhas[2], QStringLiteral("Captura de Valor/Pago/") + v);
    EXPECT_EQ(linhas[3], QStringLiteral("Cancelamento/Desconhecido/"));
}
