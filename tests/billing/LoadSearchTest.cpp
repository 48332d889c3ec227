/*
 * Tests the load search of the billing screen against a real database connection. Each test
 * describes its loads as plain case structs, and the fixture writes them as loads, orders, items,
 * notes and return notes, then runs the query built by billingtest::preparaBuscaRomaneios and
 * compares the rows. Load numbers returned at writing time tie a result row back to its case. The
 * tests cover the state letter of a load, the company and state filters, master and child loads,
 * row order, computed columns and the monitoring text.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>

#include <map>
#include <optional>

#include "FaturamentoTeste.h"
#include "billing/U_Faturamento_SQL.h"
#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"

using namespace platform::db;

namespace {

// The day the fixture loads leave on, and the period every search here asks for.
const QDate kDia(2030, 1, 15);

// One order of a fixture load: its situation, its notes (situation and origin), redelivery rows.
struct NotaCaso {
    // Stored as given. In the cases below a load whose notes are all "I", "R" or "C" is expected
    // in state 'I', while a "G" holds it at 'F' unless the category has no fiscal validity.
    const char* situacao;
    // With "M" the note does not make a billed load count as printed: the hand-made note case has
    // situation "I" and still expects 'F'.
    const char* origem = "A";
    bool contaOrdem = false;   // linked through sq_pedido_remessa_conta_ordem
    bool devolvida = false;    // has a return note
};
// The cases fill these structs by position, so inserting or reordering a field silently shifts the
// meaning of the values in the tables below. Add new fields at the end, with a default.
struct PedidoCaso {
    const char* situacao;
    std::vector<NotaCaso> notas = {};
    // Must be a category that SetUp() inserts, which is 1 or 2.
    int categoria = 1;         // 2: documents without fiscal validity
    // Works together with entregasFaturadas: with reentrega 1 and no 'F' row an order in "F"
    // counts as not billed again (state 'A' in the cases), and with one 'F' row the load reaches
    // 'I'.
    int reentrega = 0;
    int entregasFaturadas = 0; // rows of controle_pedido_entregas in 'F' for this load
    // False writes QUANTIDADE_FATURAR as 0. A load whose only order is like that is expected to be
    // missing from the search.
    bool temFaturar = true;    // an item with QUANTIDADE_FATURAR > 0
};
struct RomaneioCaso {
    // Never written to the database; it only labels failure messages.
    const char* nome;
    // The expectation is not stored either, and only the state rule tests read it through casos().
    std::optional<char> estado;   // expected TIPO_ROMANEIO; empty: not listed
    std::vector<PedidoCaso> pedidos;
    // False is written as an empty string, not as null.
    bool placa = false, uf = false, lacre = false;
    int modalidade = 0;
    bool liberado = false;
    // The company row must exist beforehand: SetUp() creates 901 and 902, and the monitoring test
    // inserts its own.
    int empresa = 901;
    const char* data = "2030-01-15 10:00:00";
    int transbordo = 0;
    const char* situacao = "A";
    // Must point to an earlier case, because grava() looks the number up in the list it is still
    // filling.
    int mestre = -1;              // index of the master load among the cases
};

}  // namespace

// Fixture that gives each test a Database over the test connection, the reference rows the cases
// rely on, and the helpers to write loads and search them. GoogleTest builds a new object per
// test, so the key counter starts again each time.
class LoadSearch : public testdb::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        // Parent rows for everything grava() writes: companies 901 and 902, client 901, product
        // 901 and the two categories. Those codes stay below 5001, where the generated keys begin.
        db->exec("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES "
                 "(901, 'Frigorífico Teste', 'FRIG'), (902, 'Outra Empresa', 'OUTR')");
        db->exec("INSERT INTO velmo_fin.cliente (codigo_cliente, uf, razao_social) VALUES (901, 'SP', 'Cliente Teste')");
        db->exec("INSERT INTO velmo_ven.produto (sequencial_produto, descricao) VALUES (901, 'Alcatra')");
        db->exec("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) "
                 "VALUES (1, 'Venda', 0), (2, 'Bonificação', 1)");
    }
    void TearDown() override {
        // The order matters: desfaz() runs while the Database object still exists, and that
        // object, which was given the handle of conn, is destroyed before desconecta().
        desfaz();
        db.reset();
        desconecta();
    }

    // One counter serves every table, so a number is never shared by, say, a load and an order,
    // and a mixed-up join cannot match by chance. Keys only grow, so a later case has a higher
    // load number, which the ordering test depends on.
    long long next() { return ++key_; }

    // Writes the cases; returns the load number of each.
    std::vector<long long> grava(const std::vector<RomaneioCaso>& casos) {
        // Result i belongs to case i.
        std::vector<long long> numeros;
        for (auto& c : casos) {
            long long rom = next();
            numeros.push_back(rom);
            Params p{{"rom", rom},
                     {"emp", c.empresa},
                     {"data", c.data},
                     {"placa", c.placa ? "ABC1D23" : ""},
                     {"uf", c.uf ? "SP" : ""},
                     {"lacre", c.lacre ? "L-778" : ""},
                     {"mod", c.modalidade},
                     {"lib", c.liberado ? "SUPERVISOR" : ""},
                     {"transb", c.transbordo},
                     {"sit", c.situacao},
                     {"mestre", c.mestre >= 0 ? QVariant(numeros[size_t(c.mestre)]) : QVariant()}};
            // The explicit casts fix the SQL type of values bound as text, and of mestre, which is
            // null for a load without a master.
            db->exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, "
                     "numero_lacre, codigo_modalidade_frete, usuario_liberacao_faturamento, transbordo_carga, situacao, "
                     "sequencial_romaneio_mestre) VALUES (:rom, :emp, CAST(:data AS timestamp), :placa, :uf, :lacre, "
                     "CAST(:mod AS numeric), :lib, CAST(:transb AS numeric), :sit, CAST(:mestre AS numeric))", p);
            for (auto& pc : c.pedidos) {
                long long ped = next();
                db->exec("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                         "sequencial_categoria_pedido, situacao, sequencial_romaneio, reentrega) VALUES "
                         "(:ped, :ped, :emp, 901, CAST(:cat AS numeric), :sit, :rom, CAST(:re AS numeric))",
                         {{"ped", ped}, {"emp", c.empresa}, {"cat", pc.categoria}, {"sit", pc.situacao},
                          {"rom", rom}, {"re", pc.reentrega}});
                // Each order gets exactly one item of quantity 10, with either 10 or 0 left to
                // bill.
                db->exec("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                         "quantidade, quantidade_faturar) VALUES (:it, :ped, 901, 10, CAST(:qf AS numeric))",
                         {{"it", next()}, {"ped", ped}, {"qf", pc.temFaturar ? 10 : 0}});
                for (int i = 0; i < pc.entregasFaturadas; ++i)
                    db->exec("INSERT INTO velmo_ven.controle_pedido_entregas VALUES (:id, :ped, :rom, 'F')",
                             {{"id", next()}, {"ped", ped}, {"rom", rom}});
                for (auto& n : pc.notas) {
                    // Only one of the two order columns is filled. A normal note has the order in
                    // sequencial_pedido; with contaOrdem that column is null and the order goes to
                    // sq_pedido_remessa_conta_ordem, so the search can reach the note only through
                    // the second link.
                    long long nota = next();
                    // a note by account order carries another order in sequencial_pedido
                    db->exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                             "sequencial_pedido, sq_pedido_remessa_conta_ordem, sequencial_romaneio, situacao, origem, "
                             "data_saida) VALUES (:n, :n, :emp, CAST(:sp AS numeric), CAST(:co AS numeric), :rom, :sit, "
                             ":orig, CAST(:data AS timestamp))",
                             {{"n", nota}, {"emp", c.empresa}, {"sp", n.contaOrdem ? QVariant() : QVariant(ped)},
                              {"co", n.contaOrdem ? QVariant(ped) : QVariant()}, {"rom", rom}, {"sit", n.situacao},
                              {"orig", n.origem}, {"data", c.data}});
                    if (n.devolvida)
                        db->exec("INSERT INTO velmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) "
                                 "VALUES (:d, :n)", {{"d", next()}, {"n", nota}});
                }
            }
        }
        return numeros;
    }

    // The columns of one result row that the tests compare; estado is the first character of
    // TIPO_ROMANEIO.
    struct Linha {
        char estado;
        long long pedidos, faturados, notas, impressas;
    };
    // Runs the search for the single day kDia and returns the rows by load number. Company 0 means
    // all companies, and the four flags are the state ticks in the order P, A, F, I. The map sorts
    // by number, so a test that cares about row order passes ordem, which receives the numbers as
    // the query delivered them.
    std::map<long long, Linha> pesquisa(int empresa, int pendentes = 1, int aptos = 1, int faturados = 1, int autorizados = 1,
                                        std::vector<long long>* ordem = nullptr) {
        Query q;
        billingtest::preparaBuscaRomaneios(q, kDia, kDia, empresa, {pendentes, aptos, faturados, autorizados});
        // Only Open() lies between the two readings, so statements holds what the search itself
        // sent and not the inserts before it.
        long long antes = db->log().count();
        q.Open();
        statements = db->log().count() - antes;
        std::map<long long, Linha> out;
        for (q.First(); !q.Eof(); q.Next()) {
            long long rom = q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
            out[rom] = {q.FieldByName("TIPO_ROMANEIO").AsString().at(0).toLatin1(), q.FieldByName("PEDIDOS").AsInteger(),
                        q.FieldByName("PEDIDOS_FATURADOS").AsInteger(), q.FieldByName("NOTAS_FISCAIS").AsInteger(),
                        q.FieldByName("NOTAS_IMPRESSAS").AsInteger()};
            if (ordem) ordem->push_back(rom);
        }
        return out;
    }

    std::unique_ptr<Database> db;
    long long key_ = 5000;
    // Statements sent by the latest pesquisa() call; each call overwrites it.
    long long statements = 0;
};

namespace {

// The shared table of state rules. It expects 'A' when plate, plate state and seal are all
// present, when modality 9 has a seal, or when the load is released. Once every order is billed
// these no longer count: the released load with an unprinted note expects 'F'. The 902 load must
// stay last and be the only one of its company, since the company filter test compares it with
// numeros.back().
const std::vector<RomaneioCaso>& casos() {
    // Reading example: {"F", {{"I"}}, 1, 1, 0} is a billed order with one note in "I", category 1,
    // marked for redelivery and without an 'F' delivery row. The values after the orders are
    // plate, plate state, seal, modality, release, company, date, transshipment, situation and
    // master.
    static const std::vector<RomaneioCaso> c = {
        {"pending order, no plate", 'P', {{"A"}}},
        {"plate, plate state and seal filled", 'A', {{"A"}}, true, true, true},
        {"seal missing", 'P', {{"A"}}, true, true, false},
        {"plate state missing", 'P', {{"A"}}, true, false, true},
        {"modality 9 with seal, no plate", 'A', {{"A"}}, false, false, true, 9},
        {"modality 9 without seal", 'P', {{"A"}}, false, false, false, 9},
        {"released for billing before any note", 'A', {{"A"}}, false, false, false, 0, true},
        {"released, billed, note not printed", 'F', {{"F", {{"G"}}}}, false, false, false, 0, true},
        {"one order billed, one pending, all data", 'A', {{"F", {{"I"}}}, {"A"}}, true, true, true},
        {"all billed, one note printed, one not", 'F', {{"F", {{"I"}}}, {"F", {{"G"}}}}, true, true, true},
        {"all billed, every note printed", 'I', {{"F", {{"I"}}}, {"F", {{"R"}}}}, true, true, true},
        {"all billed, every note cancelled", 'I', {{"F", {{"C"}, {"C"}}}}},
        {"note G counts printed without fiscal validity", 'I', {{"F", {{"G"}}, 2}}},
        {"note G of a category with fiscal validity", 'F', {{"F", {{"G"}}, 1}}},
        {"all billed, no notes", 'F', {{"F"}}},
        {"only a hand-made note", 'F', {{"F", {{"I", "M"}}}}},
        {"note by account order", 'I', {{"F", {{"I", "A", true}}}}},
        {"cancelled order does not count", 'I', {{"F", {{"I"}}}, {"C"}}},
        {"redelivery not yet billed again", 'A', {{"F", {{"I"}}, 1, 1, 0}}, true, true, true},
        {"redelivery billed again", 'I', {{"F", {{"I"}}, 1, 1, 1}}, true, true, true},
        {"nothing to bill on its orders", std::nullopt, {{"A", {}, 1, 0, 0, false}}},
        {"only cancelled orders", std::nullopt, {{"C"}}},
        {"a note with a return note", std::nullopt, {{"F", {{"I", "A", false, true}}}}},
        {"transshipment load", std::nullopt, {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 10:00:00", 1},
        {"cancelled load", std::nullopt, {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 10:00:00", 0, "C"},
        {"last second of the period", 'P', {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 23:59:59"},
        {"first second after the period", std::nullopt, {{"A"}}, false, false, false, 0, false, 901, "2030-01-16 00:00:00"},
        {"other company", 'P', {{"A"}}, false, false, false, 0, false, 902},
    };
    return c;
}

}  // namespace

TEST_F(LoadSearch, EachStateRuleAtItsBoundaryInOneStatement) {
    auto numeros = grava(casos());
    auto linhas = pesquisa(0);
    // The count must stay at one however many loads are listed, so a query per row would fail
    // here.
    EXPECT_EQ(statements, 1);
    for (size_t i = 0; i < casos().size(); ++i) {
        auto& c = casos()[i];
        auto it = linhas.find(numeros[i]);
        if (!c.estado) {
            EXPECT_EQ(it, linhas.end()) << c.nome << " is listed";
            continue;
        }
        // ASSERT, not EXPECT, because the next check dereferences the iterator.
        ASSERT_NE(it, linhas.end()) << c.nome << " is not listed";
        EXPECT_EQ(it->second.estado, *c.estado) << c.nome;
    }
    // Catches rows that belong to no case. Of the 28 cases 6 expect no listing, so 22 rows must
    // come back.
    EXPECT_EQ(linhas.size(), size_t(std::count_if(casos().begin(), casos().end(), [](auto& c) { return bool(c.estado); })));
}

TEST_F(LoadSearch, CompanyFilterAndStateTicks) {
    auto numeros = grava(casos());
    auto todas = pesquisa(0);
    auto frig = pesquisa(901);
    auto outra = pesquisa(902);
    // The two company searches must split the full list without loss: 21 rows for 901 and 1 for
    // 902 make the 22 of the unfiltered search.
    EXPECT_EQ(frig.size() + outra.size(), todas.size());
    ASSERT_EQ(outra.size(), 1u);
    EXPECT_EQ(outra.begin()->first, numeros.back());

    for (char estado : {'P', 'A', 'F', 'I'}) {
        // Ticks exactly one state per pass; for 'A' the flags are 0, 1, 0, 0.
        auto so = pesquisa(0, estado == 'P', estado == 'A', estado == 'F', estado == 'I');
        ASSERT_FALSE(so.empty()) << estado;
        // The expected count comes from the search with all ticks on, so this checks that a tick
        // only selects rows and never changes a state.
        size_t esperado = 0;
        for (auto& [rom, l] : todas) esperado += l.estado == estado;
        EXPECT_EQ(so.size(), esperado) << estado;
        for (auto& [rom, l] : so) EXPECT_EQ(l.estado, estado);
    }
    // No tick at all means an empty result, not an unfiltered one.
    EXPECT_TRUE(pesquisa(0, 0, 0, 0, 0).empty());
}

TEST_F(LoadSearch, ChildLoadsAreListedAndCountIntoTheirMaster) {
    // master: one billed order with a printed note; child: one pending order
    auto n = grava({{"master", 'P', {{"F", {{"I"}}}}},
                    {"child", 'P', {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 11:00:00", 0, "A", 0},
                    {"alone", 'I', {{"F", {{"I"}}}}}});
    // The child's last value, 0, makes the first case its master. Both rows must then show the
    // family totals: 1 + 1 orders, 1 billed, 1 note.
    auto l = pesquisa(901);
    ASSERT_EQ(l.count(n[0]), 1u);
    ASSERT_EQ(l.count(n[1]), 1u);
    for (long long rom : {n[0], n[1]}) {
        EXPECT_EQ(l[rom].pedidos, 2) << rom;
        EXPECT_EQ(l[rom].faturados, 1) << rom;
        EXPECT_EQ(l[rom].notas, 1) << rom;
        // The master's own order is billed and printed, which alone would give 'I'; the child's
        // pending order pulls both loads back to 'P'.
        EXPECT_EQ(l[rom].estado, 'P') << rom;
    }
    // Control case: the same order as the master's, but without a child.
    EXPECT_EQ(l[n[2]].estado, 'I');

    // Linha does not carry the master columns, so they are read from a second query. RM is 1 on
    // the master and 0 on the child.
    Query q;
    billingtest::preparaBuscaRomaneios(q, kDia, kDia, 901);
    q.Open();
    ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", n[0]));
    EXPECT_EQ(q.FieldByName("RM").AsInteger(), 1);
    ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", n[1]));
    EXPECT_EQ(q.FieldByName("RM").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO_MESTRE").AsInteger(), n[0]);
}

TEST_F(LoadSearch, OrderedByDateThenNumberDescending) {
    auto n = grava({{"a", 'P', {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 08:00:00"},
                    {"b", 'P', {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 09:00:00"},
                    {"c", 'P', {{"A"}}, false, false, false, 0, false, 901, "2030-01-15 09:00:00"}});
    std::vector<long long> ordem;
    pesquisa(901, 1, 1, 1, 1, &ordem);
    // Dates ascend, and numbers descend within the same date and time. The 08:00 load comes first;
    // the two at 09:00 tie, so the later written n[2] precedes n[1].
    EXPECT_EQ(ordem, (std::vector<long long>{n[0], n[2], n[1]}));
}

TEST_F(LoadSearch, ComputedColumnsAndMonitoringTexts) {
    // Layout 'T' selects the set of monitoring texts; with the status '2' set below it gives
    // "Efetivada".
    db->exec("INSERT INTO velmo_ven.parametros (codigo_empresa, layout_integracao) VALUES (901, 'T')");
    db->exec("INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, gera_mdfe_automatico) "
             "VALUES (901, 'Transportes Teste', 1)");
    auto n = grava({{"x", 'A', {{"A"}}, true, true, true}});
    db->exec("UPDATE velmo_ven.romaneio SET status_monitoramento = '2', sequencial_transportadora = 901, "
             "valor_frete = 0.5, observacoes = 'Entregar pela manhã' WHERE sequencial_romaneio = :r", {{"r", n[0]}});
    db->exec("UPDATE velmo_ven.pedido SET despesa_adicional = 12.50 WHERE sequencial_romaneio = :r", {{"r", n[0]}});
    Query q;
    billingtest::preparaBuscaRomaneios(q, kDia, kDia, 0);
    q.Open();
    // The search covers all companies, so this also proves that joining carrier, parameters and
    // order does not multiply the single load.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("MONITORAMENTO").AsString(), QString::fromUtf8("Efetivada"));
    EXPECT_EQ(q.FieldByName("GERA_MDFE_AUTOMATICO").AsString(), QString::fromUtf8("Sim"));
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), QString::fromUtf8("Transportes Teste"));
    EXPECT_EQ(q.FieldByName("OBSERVACOES_ROMANEIO").AsString(), QString::fromUtf8("Entregar pela manhã"));
    // The freight value 0.5 adds nothing at capacity 0, which leaves the order's additional
    // expense of 12.50; a flat addition would give 13.
    EXPECT_EQ(q.FieldByName("TOTAL_FRETE_ROMANEIO").AsNumericText(), "12.5000");   // no vehicle: capacity 0
    EXPECT_EQ(q.FieldByName("SITUACAO_MULTI_CTE").AsString(), "Pendente");
    EXPECT_EQ(q.FieldByName("SELECAO_EDOC").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("CAPACIDADE_CARGA").AsNumericText(), "0");
    // The load was written at 10:00, but this column carries only the day, at midnight.
    EXPECT_EQ(q.FieldByName("DATA_ROMANEIO").AsDateTime(), QDateTime(QDate(2030, 1, 15), QTime(0, 0)));
}

TEST_F(LoadSearch, MonitoringTextByLayoutAndStatus) {
    // One load per case, each of its own company so that each has its own layout.
    struct Caso {
        const char* layout;
        const char* status;
        const char* texto;   // nullptr: no text
        // The three ids that matter for layout "X". False is written as an empty string, so an
        // empty id has to count as missing.
        bool ravex = false, viagem = false, entrega = true;
    };
    // The same status reads differently per layout: "2" is "Viagem em Liberacao" under P,
    // "Efetivada" under T and "Pendente de envio" under A. Layout X goes by the ids and needs all
    // three for "Enviada". Layout R and a null layout give a null column even though a status is
    // set.
    const std::vector<Caso> casos = {
        {"P", "1", "Carregamento Confirmado"}, {"P", "2", "Viagem em Liberacao"}, {"P", "3", "Viagem Liberada"},
        {"P", "4", "Pendente"}, {"P", nullptr, "Pendente"},
        {"T", "1", "Agendada"}, {"T", "2", "Efetivada"}, {"T", "3", "Cancelada"}, {"T", nullptr, "Pendente"},
        {"A", "1", "SMP inserida com sucesso"}, {"A", "7", "SMP em processamento"}, {"A", "2", "Pendente de envio"},
        {"A", nullptr, "Pendente de envio"},
        {"X", "1", "Pendente", false, true, true},      // never sent: no integration id
        {"X", nullptr, "Enviada", true, true, true},
        {"X", nullptr, "Pendente", true, false, true},  // no trip id
        {"X", nullptr, "Pendente", true, true, false},  // an order without a delivery id
        {"R", "1", nullptr}, {nullptr, "1", nullptr},
    };
    std::vector<std::pair<long long, const Caso*>> gravados;
    // Incremented before use, so the 19 cases take companies 911 to 929, clear of the two from
    // SetUp().
    int empresa = 910;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "layout " << (c.layout ? c.layout : "nulo") << " status " << (c.status ? c.status : "nulo")
                     << " ravex " << c.ravex << " viagem " << c.viagem << " entrega " << c.entrega);
        ++empresa;
        db->exec("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (:e, 'Empresa', 'FRIG')",
                 {{"e", empresa}});
        db->exec("INSERT INTO velmo_ven.parametros (codigo_empresa, layout_integracao) VALUES (:e, :l)",
                 {{"e", empresa}, {"l", c.layout ? QVariant(c.layout) : QVariant()}});
        RomaneioCaso r{"monitoring", 'P', {{"A"}}};
        r.empresa = empresa;
        long long rom = grava({r})[0];
        // grava() does not write the monitoring columns, so they are set afterwards on the load
        // and, below, on its order.
        db->exec("UPDATE velmo_ven.romaneio SET status_monitoramento = :s, id_integracao_ravex = :rx, id_viagem_monitoramento = :v "
                 "WHERE sequencial_romaneio = :r",
                 {{"s", c.status ? QVariant(c.status) : QVariant()}, {"rx", c.ravex ? "RX-1" : ""}, {"v", c.viagem ? "V-1" : ""},
                  {"r", rom}});
        db->exec("UPDATE velmo_ven.pedido SET id_entrega_monitoramento = :d WHERE sequencial_romaneio = :r",
                 {{"d", c.entrega ? "E-1" : ""}, {"r", rom}});
        // The pointer stays valid because casos is const and outlives gravados' use.
        gravados.emplace_back(rom, &c);
    }
    // One search reads all the loads, so each row must pick up the layout of its own company.
    Query q;
    billingtest::preparaBuscaRomaneios(q, kDia, kDia, 0);
    q.Open();
    for (auto& [rom, c] : gravados) {
        SCOPED_TRACE(std::string(c->layout ? c->layout : "none") + " " + (c->status ? c->status : "-") + " " +
                     (c->texto ? c->texto : "(empty)"));
        ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", rom));
        const Field& f = q.FieldByName("MONITORAMENTO");
        // Without an expected text the column must be null; an empty string would not pass.
        if (c->texto) EXPECT_EQ(f.AsString(), QString::fromUtf8(c->texto));
        else EXPECT_TRUE(f.IsNull());
    }
}
