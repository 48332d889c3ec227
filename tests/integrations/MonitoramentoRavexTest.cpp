// Ravex's calls against the REST fake's Ravex mode on 127.0.0.1, on a clone of the demo with
// company 1 on layout "X": the orders with their master data, the billed load 15 (orders 124 and
// 125, notes 1124 and 1125 with three items each) sent and cancelled, the vehicle, and the
// routing return that makes loads of the planned routes.
#include <gtest/gtest.h>

#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/FakeRavex.h"
#include "fixtures/FakeRest.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_MonitoramentoRavex.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/rtl/Clock.h"

using fakes::FakeRavex;
using fakes::FakeRest;
using integrations::CorLog;
using integrations::kCorDestaque;
using integrations::kCorVerde;
using integrations::kCorVermelho;
using integrations::TMonitoramentoViagens;
using json = nlohmann::json;

namespace {

// Rows of (id, nome, path) that SetUp splices into a VALUES list. The code looks a resource up by
// nome and builds its address from the path: a ":name" part is replaced, so 'estados/:sigla/:pais'
// goes out as estados/PR/Brasil, and a path ending in a slash gets the key appended, as in
// viagens/identificador/15. Id 99030 is also the row whose pointer the routing fixture sets and
// reads.
const char kRecursosRavex[] =
    "(99011, 'Authenticate', 'token'), (99012, 'enviarGrupoReferencia', 'gruposReferencia'), "
    "(99013, 'obterEstado', 'estados/:sigla/:pais'), (99014, 'obterCidade', 'cidades/:estadoId/:nome'), "
    "(99015, 'enviarPontoReferencia', 'pontosReferencia'), (99016, 'enviarProdutos', 'produtos'), "
    "(99017, 'enviarPedido', 'pedidos'), (99018, 'enviarItensPedido', 'pedidos/:id_pedido/itens'), "
    "(99019, 'enviarTipoVeiculo', 'tiposVeiculo'), (99020, 'localizarTransportadora', 'transportadoras/'), "
    "(99021, 'enviarVeiculo', 'veiculos'), (99022, 'alterarVeiculoRavex', 'veiculos/'), "
    "(99023, 'localizarViagemFaturadaIdentificador', 'viagens/identificador/'), (99024, 'enviarViagemFaturada', 'viagens'), "
    "(99025, 'localizarEntrega', 'viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'), "
    "(99026, 'enviarEntregas', 'viagens/:id_viagem_monitoramento/entregas'), "
    "(99027, 'enviarNotasFiscais', 'viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas'), "
    "(99028, 'enviarItensNotasFiscais', "
    "        'viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'), "
    "(99029, 'cancelarViagemFaturada', 'viagens/:id_viagem_monitoramento/cancelar'), (99030, 'obterRotas', 'rotas?'), "
    "(99031, 'obterItensRota', 'rotas/:id_rota/itens'), (99032, 'cancelarRota', 'rotas/:roteiro_integracao_ravex/cancelar'), "
    "(99033, 'cancelarPedido', 'rotas/:roteiro_integracao_ravex/pedidos/cancelar'), "
    "(99034, 'alterarPontoReferencia', 'pontosReferencia/')";

}  // namespace

// Fixture for the calls made for company 1. Each run builds a fresh TMonitoramentoViagens, so what
// one run leaves for the next lies in the cloned database, in the fake's request list and in
// linhas. Tests compare the three: what was sent, what was stored and what was shown.
class MonitoramentoRavex : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_ravex_");
        integrations::RegistraMonitoramentoRavex();
        // The API row needs the fake's address, so the SQL is built at run time. Its url ends in a
        // slash because the resource paths have none in front, and its user and password must
        // equal those given to the FakeRavex member, or the login would not match. Customers 1 and
        // 2 start without a Ravex id, and type 991 has none either.
        executaSql(
            "UPDATE velmo_ven.parametros SET layout_integracao = 'X', id_api_ravex = 9901, id_empresa_ravex = 'UN-7', "
            "       id_embarcador_ravex = 'EMB-3' WHERE codigo_empresa = 1;"
            "INSERT INTO velmo_fin.tipo_cliente (id_tipo_cliente, descricao) VALUES (991, 'Varejo');"
            "UPDATE velmo_fin.cliente SET id_tipo_cliente = 991, latitude = '-25.5', longitude = '-49.25', id_integracao_ravex = NULL "
            "       WHERE codigo_cliente IN (1, 2);"
            "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (9901, 'Ravex', '" +
            peer.base() + "/ravex/', 'usuario-rx', 'senha-rx');"
            "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
            "SELECT v.id, 9901, v.nome, v.sp FROM (VALUES " + kRecursosRavex + ") v(id, nome, sp)");
        // High-water mark of the log table, taken before any run. The clone may bring log rows of
        // its own, and logs() reports just those above this id; COALESCE gives 0 for an empty
        // table.
        primeiroLog = valor("SELECT COALESCE(max(id_integracao_log), 0) FROM velmo_mat.integracao_log").toLongLong();
    }
    // The tests count on a NULL column reading as an empty text here, which is why "has an id" is
    // checked as "differs from an empty string".
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    std::string texto(const std::string& sql) { return valor(sql).toStdString(); }
    // Runs one button as the screen would. Company, load and OnLog are set before FormShow;
    // prepara comes after it, so a test's own values are the last ones set before the button acts.
    // An import changes vSequencialRomaneio, so the number is copied out afterwards for tests that
    // need the new load.
    void executa(const char* acao, const std::function<void(TMonitoramentoViagens&)>& prepara = {}) {
        TMonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.vSequencialRomaneio = 15;
        // Lines pile up over all runs of a test. A check after a second run can therefore be met
        // by a line of the first, unless the test clears linhas in between.
        m.OnLog = [this](const QString& t, CorLog c) { linhas.push_back({t.toStdString(), c}); };
        m.FormShow();
        if (prepara) prepara(m);
        m.ExecutaBotao(QString::fromLatin1(acao));
        romaneio = m.vSequencialRomaneio;
    }
    ::testing::AssertionResult mostrou(const std::string& texto, CorLog cor) const {
        // Text and colour must both match exactly. On failure the lines shown so far are listed
        // with their colour numbers, so a right text in the wrong colour is easy to spot.
        std::string todas;
        for (auto& [t, c] : linhas) {
            if (t == texto && c == cor) return ::testing::AssertionSuccess();
            todas += "\n  [" + std::to_string(c) + "] " + t;
        }
        return ::testing::AssertionFailure() << "not shown: " << texto << "; lines:" << todas;
    }
    // The platform calls after the login: "METHOD path".
    std::vector<std::string> chamadas() {
        // Cuts the seven characters of "/ravex/", so "/ravex/pedidos" becomes "POST pedidos". The
        // login is left out because a run may log in without sending anything else. The list
        // covers the whole test, so a test with several runs notes its size first and looks at
        // what came after. The query string is not part of path; it has to be read from target.
        std::vector<std::string> r;
        for (auto& q : peer.requests())
            if (q.path != "/ravex/token") r.push_back(q.method + " " + q.path.substr(7));
        return r;
    }
    // Body of the n-th matching request, counted from 0. The && chain lowers n only when method
    // and path match: with n = 1 the first match compares 1 with 0 and leaves n at 0, and the
    // second match is returned. Without a match the test is marked failed but goes on with a null
    // json.
    json corpo(const std::string& metodo, const std::string& caminho, size_t n = 0) {
        for (auto& q : peer.requests())
            if (q.method == metodo && q.path == "/ravex/" + caminho && n-- == 0) return json::parse(q.body);
        ADD_FAILURE() << "no request " << metodo << " " << caminho;
        return json();
    }
    // The log rows of the test: resource / identifier.
    std::string logs() {
        // Rows are joined in the order they were written, so a test can compare the whole trail
        // with one text; no rows gives an empty text. Login rows are dropped because they say
        // nothing about the operation under test.
        return texto("SELECT COALESCE(string_agg(r.nome || '/' || l.identificador, ' | ' ORDER BY l.id_integracao_log), '') "
                     "FROM velmo_mat.integracao_log l JOIN velmo_mat.integracao_recurso r USING (id_integracao_recurso) "
                     "WHERE l.id_integracao_log > " + std::to_string(primeiroLog) + " AND r.nome <> 'Authenticate'");
    }
    // "Envia Pedido" takes its orders from the list under key 1. The old entries go first, so the
    // order given is the only one selected, and it stays selected for later runs of the same test.
    void selecionaPedido(long long pedido) {
        db().exec("DELETE FROM velmo.clausula_in WHERE chave = 1");
        db().exec("INSERT INTO velmo.clausula_in (chave, numero) VALUES (1, :n)", {{"n", pedido}});
    }

    // Must stay declared before ravex: members are built in declaration order, and ravex is given
    // this peer when it is built.
    FakeRest peer;
    FakeRavex ravex{peer, "/ravex", "usuario-rx", "senha-rx"};
    long long primeiroLog = 0;
    // Load number left by the last executa: 15 unless the run put another one in its place.
    qint64 romaneio = 0;
    std::vector<std::pair<std::string, CorLog>> linhas;
};

// An order lacking every id: each call in its order with the bearer token, each id stored, the
// order marked sent; the delivery place with its own city takes the state and city ids.
TEST_F(MonitoramentoRavex, AnOrderLackingEveryIdSendsItsMasterDataInOrderAndStoresEachId) {
    // Both cities lie under the same state id but differ in name, so the city look-up's path shows
    // which address was used: the customer's or the delivery place's.
    ravex.conheceCidade("UF-PR", "Cascavel", "CID-9");
    ravex.conheceCidade("UF-PR", "Curitiba", "CID-41");
    struct Caso {
        const char* nome;
        bool localEntrega;
        std::string cidadeId;
    };
    for (const Caso& k : std::vector<Caso>{{"customer's address", false, "CID-9"}, {"delivery place of its own", true, "CID-41"}}) {
        SCOPED_TRACE(k.nome);
        // Each pass starts with every id empty again, since a stored id would keep its record from
        // being sent and the call list would be shorter. Dropping the pedido_integracao row makes
        // the order count as unsent.
        executaSql("UPDATE velmo_fin.cliente SET id_integracao_ravex = NULL, id_uf_ravex = NULL, id_cidade_ravex = NULL WHERE codigo_cliente = 1;"
                   "UPDATE velmo_fin.tipo_cliente SET id_integracao_ravex = NULL;"
                   "UPDATE velmo_ven.produto SET id_integracao_ravex = NULL;"
                   "UPDATE velmo_ven.pedido SET id_integracao_ravex = NULL, sequencial_local_entrega = NULL WHERE sequencial_pedido = 124;"
                   "UPDATE velmo_ven.item_pedido SET id_integracao_ravex = NULL WHERE sequencial_pedido = 124;"
                   "DELETE FROM velmo_ven.pedido_integracao WHERE sequencial_pedido = 124");
        // The delivery place lies in another city than the customer, so the second pass expects
        // Curitiba and CID-41 where the first expects Cascavel and CID-9.
        if (k.localEntrega)
            executaSql("INSERT INTO velmo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, cep) "
                       "VALUES (99124, 1, 'Rua das Entregas', '77', 'Rebouças', 2, '80230010') ON CONFLICT DO NOTHING;"
                       "UPDATE velmo_ven.pedido SET sequencial_local_entrega = 99124 WHERE sequencial_pedido = 124");
        const size_t antes = chamadas().size();
        linhas.clear();
        selecionaPedido(124);
        executa("Envia Pedido");
        std::vector<std::string> c = chamadas();
        // Drops the calls of the earlier pass, so the positions below start at 0 in both passes.
        c.erase(c.begin(), c.begin() + static_cast<long>(antes));
        const std::string cidade = k.localEntrega ? "Curitiba" : "Cascavel";
        // Eleven calls: group, state, city and reference point (4), three products, the order, and
        // its three items. This is an ASSERT because the lines below index into the list and would
        // read past its end if it were shorter.
        ASSERT_EQ(c.size(), 11u) << ::testing::PrintToString(c);
        EXPECT_EQ(c[0], "POST gruposReferencia");
        EXPECT_EQ(c[1], "GET estados/PR/Brasil");
        EXPECT_EQ(c[2], "GET cidades/UF-PR/" + cidade);
        EXPECT_EQ(c[3], "POST pontosReferencia");
        for (int i = 4; i < 7; ++i) EXPECT_EQ(c[i], "POST produtos");
        EXPECT_EQ(c[7], "POST pedidos");
        // The item path contains the id Ravex gave the order, so the order has to be sent and its
        // id known before the first item can go.
        const std::string idPedido = texto("SELECT id_integracao_ravex FROM velmo_ven.pedido WHERE sequencial_pedido = 124");
        for (int i = 8; i < 11; ++i) EXPECT_EQ(c[i].rfind("POST pedidos/" + idPedido + "/itens", 0), 0u) << c[i];
        EXPECT_EQ(peer.requests().back().header("authorization"), "Bearer " + ravex.token());

        // corpo counts from the start of the test, so the second pass needs match 1: antes is 0 in
        // the first pass and 11 in the second.
        EXPECT_EQ(corpo("POST", "gruposReferencia", antes ? 1 : 0)["nome"], "Varejo");
        EXPECT_NE(texto("SELECT id_integracao_ravex FROM velmo_fin.tipo_cliente WHERE id_tipo_cliente = 991"), "");
        // State and city ids are stored on the row whose address was used, the customer's or the
        // delivery place's. The reference point's id goes to the customer in both passes.
        const std::string onde = k.localEntrega ? "velmo_fin.local_entrega WHERE sequencial_local_entrega = 99124"
                                                : "velmo_fin.cliente WHERE codigo_cliente = 1";
        EXPECT_EQ(texto("SELECT id_uf_ravex || '/' || id_cidade_ravex FROM " + onde), "UF-PR/" + k.cidadeId);
        EXPECT_NE(texto("SELECT id_integracao_ravex FROM velmo_fin.cliente WHERE codigo_cliente = 1"), "");
        EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.produto WHERE sequencial_produto IN (1, 2, 6) AND id_integracao_ravex IS NOT NULL"), "3");
        EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 124 AND id_integracao_ravex IS NOT NULL"), "3");
        // Three columns run together into one text. A NULL in any of them would make the whole
        // concatenation NULL and fail the check.
        EXPECT_EQ(texto("SELECT situacao_pedido || situacao_integracao || nome_arquivo FROM velmo_ven.pedido_integracao WHERE sequencial_pedido = 124"),
                  "FEAPI");
        EXPECT_TRUE(mostrou("Pedido 124 integrado com sucesso...", kCorVerde));
    }
    // Sent once, the order has nothing more to send.
    const size_t antes = chamadas().size();
    executa("Envia Pedido");
    EXPECT_EQ(chamadas().size(), antes);
}

// Three products send the sum of their weights, gross and net, as texts with a decimal point.
TEST_F(MonitoramentoRavex, TheOrderSendsTheSumsOfItsProductsWeights) {
    // Ids for customer, type and products are preset, so the master data needs no sending. Net is
    // made gross minus 2 on each item; with three items the two sums differ by 6, and mixing up
    // the two weights would fail the test.
    executaSql("UPDATE velmo_fin.cliente SET id_integracao_ravex = 'PR-1', id_uf_ravex = 'UF-PR', id_cidade_ravex = 'CID-9' WHERE codigo_cliente = 1;"
               "UPDATE velmo_fin.tipo_cliente SET id_integracao_ravex = 'GR-1';"
               "UPDATE velmo_ven.produto SET id_integracao_ravex = 'P-' || sequencial_produto;"
               "UPDATE velmo_ven.item_pedido SET quantidade_peso = quantidade_peso_bruto - 2 WHERE sequencial_pedido = 124");
    selecionaPedido(124);
    executa("Envia Pedido");
    const json p = corpo("POST", "pedidos");
    // The expected sums are taken from the database as text. A json number never equals a string,
    // so these comparisons check the type as well as the digits.
    const std::string bruto = texto("SELECT sum(quantidade_peso_bruto) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 124");
    const std::string liquido = texto("SELECT sum(quantidade_peso) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 124");
    EXPECT_EQ(p["pesoBruto"], bruto);
    EXPECT_EQ(p["pesoLiquido"], liquido);
    EXPECT_EQ(p["unidadeId"], "UN-7");
    EXPECT_EQ(p["pontoReferenciaId"], "PR-1");
    EXPECT_TRUE(p["valorPedido"].is_string());
}

// A city Ravex does not know leaves the reference point unsent, with the message that says why.
TEST_F(MonitoramentoRavex, ACityRavexDoesNotKnowStopsTheReferencePoint) {
    // The group already has its id and the fake was taught no city, so the state look-up works and
    // the city look-up is where the order stops.
    executaSql("UPDATE velmo_fin.tipo_cliente SET id_integracao_ravex = 'GR-1'");
    selecionaPedido(124);
    executa("Envia Pedido");
    EXPECT_TRUE(mostrou("Cidade não encontrada", kCorDestaque));
    EXPECT_TRUE(mostrou("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex e envie novamente.",
                        kCorVermelho));
    const auto c = chamadas();
    ASSERT_FALSE(c.empty());
    // With the city look-up as the last call, neither the reference point nor a product nor the
    // order went out. The order also gets no sent mark, so it can be sent again once the city is
    // known.
    EXPECT_EQ(c.back().rfind("GET cidades/", 0), 0u);
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.pedido_integracao WHERE sequencial_pedido = 124"), "0");
}

// Dates go as UTC with milliseconds; a decimal comma goes as a point; the text stays a text.
TEST_F(MonitoramentoRavex, DatesGoAsUtcAndCommasAsPoints) {
    // São Paulo is three hours behind UTC on this date, so 14:07:09.123 becomes 17:07:09.123Z.
    // tzset makes the C library read the changed variable, and the zone is taken away again only
    // after the conversion, so that it does not carry over into the tests that follow in this
    // process.
    setenv("TZ", "America/Sao_Paulo", 1);
    tzset();
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
    EXPECT_EQ(integrations::DataIsoRavex(local).toStdString(), "2024-03-05T17:07:09.123Z");
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(integrations::NumeroRavex(QStringLiteral("1234,56")).toStdString(), "1234.56");
    EXPECT_EQ(integrations::NumeroRavex(QStringLiteral("1234.56")).toStdString(), "1234.56");
    // With a comma present the point is a thousands separator and is dropped; without one, as in
    // the case above, the point is the decimal mark and stays.
    EXPECT_EQ(integrations::NumeroRavex(QStringLiteral("1.234,56")).toStdString(), "1234.56");
}

// The vehicle's type sends its capacity in kilograms as "peso" and in cubic metres as "cubagem";
// the carrier found gives its id, and the vehicle goes with it.
TEST_F(MonitoramentoRavex, TheCargoSendsTheTypeInKilogramsTheCarrierAndTheVehicle) {
    // The carrier has no Ravex id yet, only the tax number under which the fake is told to know
    // it. That number is the key of the look-up.
    executaSql("INSERT INTO velmo_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES (71, 'Transportes Iguaçu', '12345678000190');"
               "UPDATE velmo_fro.tipo_frota SET capacidade_kg = 14000.5, capacidade_m3 = 48.2 WHERE codigo_tipo = 1;"
               "UPDATE velmo_fro.equipamento SET codigo_proprietario = 71, tara = 6200 WHERE codigo_equipamento = 1");
    ravex.conheceTransportadora("12345678000190", "TR-71");
    executa("Envia Carga", [](TMonitoramentoViagens& m) { m.vCodigoVeiculoCarga = 1; });
    const json tipo = corpo("POST", "tiposVeiculo");
    // The capacities arrive as texts with three decimals, so 14000.5 is sent as "14000.500" and
    // not as a json number.
    EXPECT_EQ(tipo["peso"], "14000.500");
    EXPECT_EQ(tipo["cubagem"], "48.200");
    EXPECT_EQ(tipo["ehCavalo"], false);
    EXPECT_EQ(texto("SELECT id_integracao_ravex FROM velmo_fro.proprietario WHERE codigo_proprietario = 71"), "TR-71");
    const json v = corpo("POST", "veiculos");
    EXPECT_EQ(v["transportadoraId"], "TR-71");
    // The vehicle's body carries the ids of its type and its carrier, so both must have been
    // obtained and stored before the vehicle is sent.
    EXPECT_EQ(v["tipoVeiculoId"], texto("SELECT id_integracao_ravex FROM velmo_fro.tipo_frota WHERE codigo_tipo = 1"));
    EXPECT_EQ(v["placa"], "AXB3F21");
    EXPECT_NE(texto("SELECT id_integracao_ravex FROM velmo_fro.equipamento WHERE codigo_equipamento = 1"), "");
    EXPECT_TRUE(mostrou("Veículo enviado com sucesso...", kCorVerde));

    // A carrier Ravex does not know: said so, and its vehicle is not sent.
    executaSql("UPDATE velmo_fro.proprietario SET id_integracao_ravex = NULL, cnpj_cpf = '99999999000199' WHERE codigo_proprietario = 71;"
               "UPDATE velmo_fro.equipamento SET id_integracao_ravex = NULL WHERE codigo_equipamento = 1");
    const size_t antes = chamadas().size();
    executa("Envia Carga", [](TMonitoramentoViagens& m) { m.vCodigoVeiculoCarga = 1; });
    EXPECT_TRUE(mostrou("Transportadora não localizada", kCorDestaque));
    const auto c = chamadas();
    EXPECT_EQ(std::vector<std::string>(c.begin() + static_cast<long>(antes), c.end()),
              std::vector<std::string>{"GET transportadoras/99999999000199"});
}

// The billed trip from scratch: the trip, a delivery per order, each note under its order's
// delivery and each item under its note, every id stored; a note without CT-e has no CT-e members.
TEST_F(MonitoramentoRavex, TheBilledTripSendsTheTripDeliveriesNotesAndItems) {
    // The customers' reference points are preset, so the list of calls begins with the trip
    // itself.
    executaSql("UPDATE velmo_fin.cliente SET id_integracao_ravex = 'PR-' || codigo_cliente WHERE codigo_cliente IN (1, 2)");
    executa("Envia");
    const auto c = chamadas();
    const std::string viagem = texto("SELECT id_viagem_monitoramento FROM velmo_ven.romaneio WHERE sequencial_romaneio = 15");
    ASSERT_NE(viagem, "");
    // The trip is looked up by its load number before it is created.
    EXPECT_EQ(c[0], "GET viagens/identificador/15");
    EXPECT_EQ(c[1], "POST viagens");
    int entregas = 0, notas = 0, itens = 0;
    // Sorts the calls by path: a delivery is the exact path ending in /entregas, a note has /notas
    // but no /itens, an item has both. The delivery look-up ends in an order's key and falls in
    // none of the three. Two notes with three items each give 6.
    for (const std::string& x : c) {
        if (x == "POST viagens/" + viagem + "/entregas") ++entregas;
        if (x.find("/notas") != std::string::npos && x.find("/itens") == std::string::npos) ++notas;
        if (x.find("/notas/") != std::string::npos && x.find("/itens") != std::string::npos) ++itens;
    }
    EXPECT_EQ(entregas, 2);
    EXPECT_EQ(notas, 2);
    EXPECT_EQ(itens, 6);
    const std::string entrega124 = texto("SELECT id_entrega_monitoramento FROM velmo_ven.pedido WHERE sequencial_pedido = 124");
    const json nota = corpo("POST", "viagens/" + viagem + "/entregas/" + entrega124 + "/notas");
    // The document number of the note is sent, 3124, and not its key 1124.
    EXPECT_EQ(nota["numero"], "3124");
    // Its items go under the id the note was given.
    const std::string nota1124 = texto("SELECT id_integracao_monitoramento FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 1124");
    EXPECT_EQ(std::count(c.begin(), c.end(), "POST viagens/" + viagem + "/entregas/" + entrega124 + "/notas/" + nota1124 + "/itens"), 3);
    EXPECT_FALSE(nota.contains("numeroCte"));
    EXPECT_FALSE(nota.contains("dataEmissaoCte"));
    EXPECT_FALSE(nota.contains("valorCte"));
    // The note's "numeroPedido" carries the delivery id stored on the order, not the order number
    // 124.
    EXPECT_EQ(nota["numeroPedido"], entrega124);
    EXPECT_EQ(nota["remetenteId"], "EMB-3");
    const json trip = corpo("POST", "viagens");
    EXPECT_EQ(trip["embarcadorId"], "EMB-3");
    EXPECT_EQ(trip["tipo"], "DIS");
    // Only the trailing Z is checked, the mark of a UTC time, since the hour depends on the data
    // and the zone.
    EXPECT_EQ(trip["estimativaInicio"].get<std::string>().back(), 'Z');
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15 AND id_integracao_monitoramento IS NOT NULL"), "2");
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida) "
                    "WHERE n.sequencial_romaneio = 15 AND i.id_integracao_monitoramento IS NOT NULL"),
              "6");
    EXPECT_TRUE(mostrou("Notas Fiscal Concluída", kCorVerde));
}

// Everything integrated: each row says so and nothing is sent.
TEST_F(MonitoramentoRavex, ATripAllIntegratedSaysSoForEachRowAndSendsNothing) {
    // Every level has an id, each from its own key, such as E-124 and N-1124. A stored id is what
    // makes a record count as integrated.
    executaSql("UPDATE velmo_ven.romaneio SET id_viagem_monitoramento = 'V-1' WHERE sequencial_romaneio = 15;"
               "UPDATE velmo_ven.pedido SET id_entrega_monitoramento = 'E-' || sequencial_pedido WHERE sequencial_romaneio = 15;"
               "UPDATE velmo_mat.nota_saida SET id_integracao_monitoramento = 'N-' || sequencial_nota_saida WHERE sequencial_romaneio = 15;"
               "UPDATE velmo_ven.item_saida_produto SET id_integracao_monitoramento = 'I' WHERE sequencial_nota_saida IN (1124, 1125)");
    executa("Envia");
    // Look-ups are allowed even when everything is integrated; what must not appear is a call that
    // creates or changes something.
    for (const auto& x : chamadas()) EXPECT_EQ(x.rfind("GET ", 0), 0u) << x;
    EXPECT_TRUE(mostrou("Viagem já está integrado com Ravex", kCorDestaque));
    EXPECT_TRUE(mostrou("Entrega do pedido: 124 já está integrado com Ravex", kCorDestaque));
    EXPECT_TRUE(mostrou("Entrega do pedido: 125 já está integrado com Ravex", kCorDestaque));
    EXPECT_TRUE(mostrou("Nota Fiscal Documento: 3124 Série: 1 já está integrado com Ravex", kCorDestaque));
    EXPECT_TRUE(mostrou("Item Nota Fiscal: 28 já está integrado com Ravex", kCorDestaque));
    EXPECT_TRUE(mostrou("Notas Fiscal Concluída", kCorVerde));
}

// A refused note item shows the answer and the note's next item goes on.
TEST_F(MonitoramentoRavex, ARefusedNoteItemIsShownAndTheNextGoesOn) {
    // Trip, deliveries, notes and the items of note 1125 have ids, so the three items of note 1124
    // are the only records left to send, all to one path known in advance.
    executaSql("UPDATE velmo_ven.romaneio SET id_viagem_monitoramento = 'V-1' WHERE sequencial_romaneio = 15;"
               "UPDATE velmo_ven.pedido SET id_entrega_monitoramento = 'E-' || sequencial_pedido WHERE sequencial_romaneio = 15;"
               "UPDATE velmo_mat.nota_saida SET id_integracao_monitoramento = 'N-' || sequencial_nota_saida WHERE sequencial_romaneio = 15;"
               "UPDATE velmo_ven.item_saida_produto SET id_integracao_monitoramento = 'I' WHERE sequencial_nota_saida = 1125");
    const std::string caminho = "/ravex/viagens/V-1/entregas/E-124/notas/N-1124/itens";
    // The answers are used in turn and the last one repeats: item one is refused, items two and
    // three both get IT-2. The refusal also comes with status 200, so it is the "success" member
    // that decides.
    peer.route("POST", caminho,
               std::vector<FakeRest::Answer>{{200, R"({"success":false,"message":"Produto inexistente"})"}, {200, R"({"success":true,"data":"IT-2"})"}});
    executa("Envia");
    EXPECT_TRUE(mostrou(R"({"success":false,"message":"Produto inexistente"})", kCorVermelho));
    // The dash stands for an id that is still NULL: a refused item stores nothing, so it does not
    // count as integrated. Sorting by the item key makes the positions follow the order of the
    // answers.
    EXPECT_EQ(texto("SELECT string_agg(coalesce(id_integracao_monitoramento, '-'), ',' ORDER BY id_item_saida_produto) "
                    "FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = 1124"),
              "-,IT-2,IT-2");
    EXPECT_TRUE(mostrou("Notas Fiscal Concluída", kCorVerde));
}

// A delivery look-up the registry lacks is refused, and nothing more is sent.
TEST_F(MonitoramentoRavex, ARegistryRefusalOfTheDeliveryLookUpSendsNothing) {
    // The trip has its id already, so the deliveries come next, and their look-up is the resource
    // taken out of the registry.
    executaSql("UPDATE velmo_ven.romaneio SET id_viagem_monitoramento = 'V-1' WHERE sequencial_romaneio = 15;"
               "DELETE FROM velmo_mat.integracao_recurso WHERE nome = 'localizarEntrega'");
    executa("Envia");
    EXPECT_TRUE(mostrou("Atenção, recurso login não parametrizado no Console de Integração", kCorVermelho));
    // The trip look-up runs even though the trip has an id. The missing resource is noticed before
    // a request is made, so the peer sees no delivery call.
    EXPECT_EQ(chamadas(), std::vector<std::string>{"GET viagens/identificador/15"});
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 15 AND id_entrega_monitoramento IS NOT NULL"), "0");
}

// The cancel clears every id of the trip; "success" false shows the answer and clears nothing.
TEST_F(MonitoramentoRavex, TheCancelClearsEveryIdOnlyWhenAccepted) {
    const char* integrado =
        "UPDATE velmo_ven.romaneio SET id_viagem_monitoramento = 'V-1' WHERE sequencial_romaneio = 15;"
        "UPDATE velmo_ven.pedido SET id_entrega_monitoramento = 'E' WHERE sequencial_romaneio = 15;"
        "UPDATE velmo_mat.nota_saida SET id_integracao_monitoramento = 'N' WHERE sequencial_romaneio = 15;"
        "UPDATE velmo_ven.item_saida_produto SET id_integracao_monitoramento = 'I' WHERE sequencial_nota_saida IN (1124, 1125)";
    // count(column) skips NULLs, so the text gives the ids still stored as
    // trip/deliveries/notes/items: "1/2/2/6" with everything integrated, "0/0/0/0" once cleared.
    const std::string ids =
        "SELECT (SELECT count(id_viagem_monitoramento) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 15) || '/' || "
        "(SELECT count(id_entrega_monitoramento) FROM velmo_ven.pedido WHERE sequencial_romaneio = 15) || '/' || "
        "(SELECT count(id_integracao_monitoramento) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15) || '/' || "
        "(SELECT count(id_integracao_monitoramento) FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida IN (1124, 1125))";
    executaSql(integrado);
    // A refusal under status 200. The trip keeps V-1, which the second cancel below needs to build
    // the same path.
    peer.route("PUT", "/ravex/viagens/V-1/cancelar", FakeRest::Answer{200, R"({"success":false,"message":"Viagem em andamento"})"});
    executa("Cancela");
    EXPECT_TRUE(mostrou(R"({"success":false,"message":"Viagem em andamento"})", kCorVermelho));
    EXPECT_EQ(texto(ids), "1/2/2/6");

    peer.route("PUT", "/ravex/viagens/V-1/cancelar", FakeRest::Answer{200, R"({"success":true,"data":"V-1"})"});
    executa("Cancela");
    EXPECT_EQ(json::parse(peer.requests().back().body), json({{"motivoId", 20020}}));
    EXPECT_TRUE(mostrou("Viagem Faturada cancelada com sucesso", kCorVerde));
    EXPECT_EQ(texto(ids), "0/0/0/0");
    // Two cancels ran but there is one row, from the accepted one; the refused cancel is shown on
    // the screen and not logged.
    EXPECT_EQ(logs(), "cancelarViagemFaturada/Cancelamento Viagem Faturada Concluído INCLUSÃO");
}

// The two updates no operation calls: the reference point without its city, stored by the "id"
// of the answer; the vehicle with its own type.
TEST_F(MonitoramentoRavex, TheUpdatesOfAReferencePointAndAVehicle) {
    // The vehicle's id holds a space on purpose, to show that ids are percent-encoded when put
    // into a path.
    executaSql("UPDATE velmo_fin.cliente SET id_integracao_ravex = 'PR-1' WHERE codigo_cliente = 1;"
               "UPDATE velmo_fro.tipo_frota SET id_integracao_ravex = 'TV-1' WHERE codigo_tipo = 1;"
               "INSERT INTO velmo_fro.proprietario (codigo_proprietario, descricao, id_integracao_ravex) VALUES (72, 'Frota própria', 'TR-72');"
               "UPDATE velmo_fro.equipamento SET codigo_proprietario = 72, id_integracao_ravex = 'VE 1' WHERE codigo_equipamento = 1");
    // The two answers differ in shape: here "data" is an object and the id is its "id" member,
    // while for the vehicle "data" is the id itself.
    peer.route("PUT", "/ravex/pontosReferencia/PR-1", FakeRest::Answer{200, R"({"success":true,"data":{"id":"PR-1b"}})"});
    peer.route("PUT", "/ravex/veiculos/VE 1", FakeRest::Answer{200, R"({"success":true,"data":"VE-2"})"});
    // No button leads to these updates, so the test does by hand what executa leaves to the
    // button: log in, open the queries, call the method.
    TMonitoramentoViagens m;
    m.vCodigoEmpresa = 1;
    m.vSequencialRomaneio = 15;
    m.OnLog = [this](const QString& t, CorLog c) { linhas.push_back({t.toStdString(), c}); };
    m.FormShow();
    ASSERT_TRUE(m.Autenticacao(m.vIdApi, QStringLiteral("Authenticate")));
    integrations::TRavex t;
    // The order number must be set before openQuerys, which opens the queries on it; the customer
    // to update is reached through that order.
    m.vSequencialPedido = 124;
    t.openQuerys(m, QStringLiteral("EnviaPedidoRavex"));
    EXPECT_TRUE(t.alterarPontoReferencia(m, QStringLiteral("alterarPontoReferencia")));
    const json ponto = corpo("PUT", "pontosReferencia/PR-1");
    EXPECT_FALSE(ponto.contains("cidadeId"));
    // Customer type 991 was never given a Ravex id, and the group is still sent, as an empty text.
    // The city is different: its member is absent.
    EXPECT_EQ(ponto["grupoReferenciaId"], "");
    EXPECT_EQ(texto("SELECT id_integracao_ravex FROM velmo_fin.cliente WHERE codigo_cliente = 1"), "PR-1b");
    EXPECT_TRUE(mostrou("Ponto de Referência alterado com sucesso...", kCorVerde));

    // A query reads its parameter when it opens, so it is closed, pointed at vehicle 1 and opened
    // again.
    t.Q_Veiculo->Close();
    t.Q_Veiculo->ParamByName(QStringLiteral("codigo_equipamento")).setValue(1);
    t.Q_Veiculo->Open();
    EXPECT_TRUE(t.alterarVeiculoRavex(m, QStringLiteral("alterarVeiculoRavex")));
    // target is the address as sent, with the space encoded as %20; path, which corpo compares, is
    // the decoded form.
    EXPECT_EQ(peer.requests().back().target, "/ravex/veiculos/VE%201");
    const json v = corpo("PUT", "veiculos/VE 1");
    EXPECT_EQ(v["tipoVeiculoId"], "TV-1");
    EXPECT_EQ(v["spot"], true);
    EXPECT_EQ(texto("SELECT id_integracao_ravex FROM velmo_fro.equipamento WHERE codigo_equipamento = 1"), "VE-2");
}

// Adds what the route import reads: a pointer saying from when to ask for routes, and vehicles to
// match by plate. The base SetUp has to run first, because it inserts the resource row that holds
// the pointer.
class RoteirizacaoRavex : public MonitoramentoRavex {
protected:
    void SetUp() override {
        MonitoramentoRavex::SetUp();
        // Vehicle 2's plate is stored with a space, while the tests' routes write it as ABC-1234
        // and ABC1234, so matching has to ignore the separators. Vehicle 3 would match DEF-5678
        // but is inactive.
        executaSql("UPDATE velmo_mat.integracao_recurso SET ponteiro_integracao = '01/03/2024 08:00:00' WHERE id_integracao_recurso = 99030;"
                   "UPDATE velmo_fro.equipamento SET numero_placa = 'ABC 1234' WHERE codigo_equipamento = 2;"
                   "UPDATE velmo_fro.equipamento SET numero_placa = 'DEF5678', ativo_inativo = 'I' WHERE codigo_equipamento = 3");
    }
    std::string ponteiro() { return texto("SELECT ponteiro_integracao FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 99030"); }
    // Only loads made by an import have id_retorno_roteirizador filled, which sets them apart from
    // the loads the clone brings along.
    int novosRomaneios() { return valor("SELECT count(*) FROM velmo_ven.romaneio WHERE id_retorno_roteirizador IS NOT NULL").toInt(); }
};

// The screen's routing intent runs the import with the freight modality given; its progress
// shows in the memo.
TEST_F(RoteirizacaoRavex, TheScreensRoutingIntentShowsItsProgress) {
    // A route is its id, plate, distance in metres and pairs of order number and loading position.
    ravex.planeja({{"R-7", "AXB3F21", 1500, {{7001, 1}}}});
    auto* f = platform::ui::Form::Create<integrations::TF_IntegracaoMonitoramentoViagens>(nullptr);
    integrations::F_IntegracaoMonitoramentoViagens = f;
    f->vCodigoEmpresa = 1;
    f->vSequencialRomaneio = 15;
    f->FormShow(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Integração Monioramento de Viagem - Ravex"));
    // isVisibleTo tells whether the button would be seen if the form were shown, so the form need
    // not be on screen. The return button is hidden in this mode, so the test calls
    // ProcessaRetorno directly.
    EXPECT_FALSE(f->btnProcessaRetorno->isVisibleTo(f));
    EXPECT_TRUE(f->btn_Envia->isVisibleTo(f));
    f->ProcessaRetorno(QStringLiteral("2"));
    EXPECT_TRUE(f->memoRetorno->Text().contains(QStringLiteral("Roteirização id: R-7 concluída...")));
    EXPECT_EQ(texto("SELECT codigo_modalidade_frete FROM velmo_ven.romaneio WHERE id_integracao_ravex = 'R-7'"), "2");
    f->Free();
}

// No route planned: the notice, one log row, the pointer kept; the window goes as UTC.
TEST_F(RoteirizacaoRavex, NoRouteKeepsThePointer) {
    executa("Processa Retorno");
    EXPECT_TRUE(mostrou("Nenhuma Roteirização Disponível...", kCorDestaque));
    // The two spaces after "id:" are where the route id would stand; without a route it is empty.
    EXPECT_EQ(logs(), "obterRotas/Roteirização id:  concluída... INCLUSÃO");
    EXPECT_EQ(ponteiro(), "01/03/2024 08:00:00");
    const auto q = peer.requests().back();
    const QDateTime inicio = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
    // The start of the window is the stored pointer, read as day/month/year in local time, then
    // turned to UTC and percent-encoded because of its colons. The expected value goes through the
    // same conversion, so the check holds in any time zone.
    EXPECT_NE(q.target.find("pDataInicial=" + QUrl::toPercentEncoding(integrations::DataIsoRavex(inicio)).toStdString()), std::string::npos)
        << q.target;
    EXPECT_EQ(novosRomaneios(), 0);
}

// Two routes make two released loads with their distance in km and their orders in loading
// order (a null order keeps the previous one's); the pointer moves; the plate is found without
// its hyphen.
TEST_F(RoteirizacaoRavex, TwoRoutesMakeTwoLoadsWithTheirOrdersLinked) {
    // -1 stands for a null loading position: order 4681 follows 7001, which has 2, and so gets 2
    // as well. The distances are in metres, so 123456 is stored as 123.456 km and 5000 as 5.000.
    ravex.planeja({{"R-1", "ABC-1234", 123456, {{7001, 2}, {4681, -1}}}, {"R-2", "AXB3F21", 5000, {{7002, 1}}}});
    executa("Processa Retorno", [](TMonitoramentoViagens& m) { m.vFretePadrao = QStringLiteral("1"); });
    EXPECT_EQ(novosRomaneios(), 2);
    EXPECT_EQ(texto("SELECT string_agg(id_integracao_ravex || ':' || codigo_veiculo || ':' || km_final || ':' || km_total_viagem_roteirizacao "
                    "|| ':' || liberado || expedido || tipo_transporte || frete || codigo_modalidade_frete, ' ' ORDER BY sequencial_romaneio) "
                    "FROM velmo_ven.romaneio WHERE id_retorno_roteirizador IS NOT NULL"),
              "R-1:2:123.456:123.456:10PRE1 R-2:1:5.000:5.000:10PRE1");
    // The "=true" part shows that the order row points at the same load as the return row it came
    // from, so both sides of the link are checked. Sorting by the return row's key keeps the order
    // in which the orders were read.
    EXPECT_EQ(texto("SELECT string_agg(rp.sequencial_pedido || '@' || rp.ordem_carregamento || '=' || (p.sequencial_romaneio = r.sequencial_romaneio), ' ' "
                    "ORDER BY rp.id_retorno_roteirizador_pedido) FROM velmo_ven.retorno_roteirizador_pedido rp "
                    "JOIN velmo_ven.pedido p USING (sequencial_pedido) JOIN velmo_ven.romaneio r USING (id_retorno_roteirizador)"),
              "7001@2=true 4681@2=true 7002@1=true");
    EXPECT_NE(ponteiro(), "01/03/2024 08:00:00");
    EXPECT_TRUE(mostrou("Roteirização id: R-2 concluída...", kCorVerde));
}

// An inactive vehicle: the inconsistency row, the message, no load.
TEST_F(RoteirizacaoRavex, AnInactiveVehicleGivesAnInconsistencyAndNoLoad) {
    ravex.planeja({{"R-3", "DEF-5678", 1000, {{7001, 1}}}});
    executa("Processa Retorno");
    EXPECT_TRUE(mostrou("Atenção! Veículo não cadastrado, verifique no console de integração", kCorVermelho));
    // The inconsistency keeps the plate as the route wrote it, hyphen included, and order 0,
    // because the route fails at its vehicle before any order is handled.
    EXPECT_EQ(texto("SELECT descricao_inconsistencia || '/' || placa || '/' || sequencial_pedido FROM velmo_ven.retorno_roteirizador_inconsis"),
              "Veículo não cadastrado./DEF-5678/0");
    EXPECT_EQ(novosRomaneios(), 0);
    // The pointer stays, so the next run asks from the same moment and gets the route again once
    // the vehicle can be used.
    EXPECT_EQ(ponteiro(), "01/03/2024 08:00:00");
}

// An order of another company, one already on a load and a cancelled one: three red lines and
// log rows, the other order linked, the load kept, and the run ends with that route.
TEST_F(RoteirizacaoRavex, RefusedOrdersAreSkippedTheLoadKeptAndTheRunEnded) {
    executaSql("UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 4521");
    // Order 106 belongs to another company, 124 is already on load 15, 4521 was just cancelled and
    // 7001 is free. The second route has a valid plate and a free order, so its absence below
    // shows that the run stopped after the first.
    ravex.planeja({{"R-4", "ABC1234", 2000, {{106, 1}, {124, 2}, {4521, 3}, {7001, 4}}}, {"R-5", "AXB3F21", 100, {{7002, 1}}}});
    executa("Processa Retorno");
    EXPECT_TRUE(mostrou("Pedido não é da empresa corrente", kCorVermelho));
    EXPECT_TRUE(mostrou("Pedido já está vinculado a um romaneio", kCorVermelho));
    // The message names the new load, which is known only through the number that executa copied
    // back from the run.
    EXPECT_TRUE(mostrou("O Pedido 4521 está cancelado e não será vinculado ao Romaneio " + std::to_string(romaneio), kCorVermelho));
    EXPECT_EQ(novosRomaneios(), 1);
    EXPECT_EQ(texto("SELECT string_agg(CAST(sequencial_pedido AS varchar), ',') FROM velmo_ven.pedido WHERE sequencial_romaneio = " + std::to_string(romaneio)),
              "7001");
    // One row for each refused order, in the order of the route, then the row that closes the
    // route. The first two share a general text; the cancelled order's row repeats its message.
    EXPECT_EQ(logs(), "obterItensRota/Atualização de Ítens Rotas Pendente INCLUSÃO | obterItensRota/Atualização de Ítens Rotas Pendente INCLUSÃO | "
                      "obterItensRota/O Pedido 4521 está cancelado e não será vinculado ao Romaneio " +
                          std::to_string(romaneio) + " INCLUSÃO | obterItensRota/Atualização de Ítens Rotas Concluído INCLUSÃO");
    EXPECT_EQ(ponteiro(), "01/03/2024 08:00:00");
}

// The route cancel sends the route it is given, and nothing without one.
TEST_F(RoteirizacaoRavex, TheRouteCancelNeedsTheRoute) {
    executa("Cancela Rota");
    EXPECT_TRUE(mostrou("Atenção! Rota não informada para o cancelamento da roteirização.", kCorVermelho));
    // The missing route is noticed before a request is made, so no call but the login can have
    // gone out.
    EXPECT_TRUE(chamadas().empty());
    executa("Cancela Rota", [](TMonitoramentoViagens& m) { m.vidRetornoRoteirizador = 812; });
    // The list covers both runs and still holds just two calls: the route's cancel, then the
    // cancel of its orders.
    EXPECT_EQ(chamadas(), (std::vector<std::string>{"PUT rotas/812/cancelar", "PUT rotas/812/pedidos/cancelar"}));
    EXPECT_TRUE(mostrou("Roteirização Cancelada com sucesso...", kCorVerde));
}

// The main job's demo: company 3's load 15601 sent to the demo peer's Ravex and cancelled, and
// the two routes it plans imported as loads of the free orders.
class MonitoramentoRavexDemo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_ravexdemo_");
        integrations::RegistraMonitoramentoRavex();
        // The demo data already has its Ravex API row, so only the host part of the url is
        // exchanged and the path behind it stays. The fake's user and password must therefore be
        // those of that row.
        executaSql("UPDATE velmo_mat.integracao_api SET url = replace(url, 'http://127.0.0.1:18950', '" + peer.base() +
                   "') WHERE id_integracao_api = 1560");
        ravex.planeja({{"R-DEMO-1", "BCD-4E56", 187400, {{15623, 1}, {15624, 2}}}, {"R-DEMO-2", "AXB3F21", 95250, {{15625, 1}}}});
    }
    std::string texto(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString().toStdString(); }
    void executa(const char* acao) {
        TMonitoramentoViagens m;
        m.vCodigoEmpresa = 3;
        m.vSequencialRomaneio = 15601;
        // Drops the colour, so the check on linhas goes by text alone.
        m.OnLog = [this](const QString& t, CorLog) { linhas << t; };
        m.FormShow();
        m.ExecutaBotao(QString::fromLatin1(acao));
    }
    FakeRest peer;
    FakeRavex ravex{peer, "/ravex", "velmo-demo", "senha-demo-ravex"};
    QStringList linhas;
};

TEST_F(MonitoramentoRavexDemo, TheDemoLoadIsSentAndCancelledAndItsRoutesImported) {
    // The steps build on each other: the cancel needs the trip id the send stored. The import runs
    // last, on orders that are not part of load 15601.
    executa("Envia");
    EXPECT_TRUE(linhas.contains(QStringLiteral("Notas Fiscal Concluída"))) << linhas.join(u'\n').toStdString();
    EXPECT_NE(texto("SELECT id_viagem_monitoramento FROM velmo_ven.romaneio WHERE sequencial_romaneio = 15601"), "");
    EXPECT_EQ(texto("SELECT count(id_integracao_monitoramento) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15601"), "2");
    executa("Cancela");
    EXPECT_EQ(texto("SELECT count(id_viagem_monitoramento) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 15601"), "0");
    executa("Processa Retorno");
    // Joining through the order's own load number gives one entry per linked order, so R-DEMO-1
    // appears twice, for 15623 and 15624, each time with 187400 metres as 187.400 km.
    EXPECT_EQ(texto("SELECT string_agg(r.id_integracao_ravex || ':' || r.km_final || ':' || p.sequencial_pedido, ' ' ORDER BY p.sequencial_pedido) "
                    "FROM velmo_ven.romaneio r JOIN velmo_ven.pedido p USING (sequencial_romaneio) WHERE r.codigo_empresa = 3 "
                    "AND r.id_retorno_roteirizador IS NOT NULL"),
              "R-DEMO-1:187.400:15623 R-DEMO-1:187.400:15624 R-DEMO-2:95.250:15625");
}
