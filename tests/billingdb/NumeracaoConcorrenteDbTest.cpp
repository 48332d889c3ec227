// Note numbering under concurrent billing: the runs of one series queue only for their numbers, runs
// of other companies never wait on them, and numbers stay contiguous and unique through commits
// and rollbacks. Each test works on committed rows of a database of its own, billing with the run's
// own statement texts, each session as the library's login role with its lock time-out.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "billing/U_Faturamento_Faturar_SQL.h"
#include "fixtures/TestDb.h"

namespace {

constexpr int kEmpresas = 4;
constexpr int kRomaneiosPorEmpresa = 12;  // 10 for the crowd, 2 for the queue tests
constexpr int kPedidosPorRomaneio = 2;

// Companies 961..964 issuing NF-e in production, series "1" each; 961 has billed before (note 100)
// and, with 962, asks for the manifest. Loads e*100+k, orders of two items each.
std::string fixture() {
    std::string s = "BEGIN;";
    for (int e = 961; e < 961 + kEmpresas; ++e) {
        const std::string E = std::to_string(e);
        const std::string cgc = "11.111.111/0" + E + "-00";
        s += "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc) VALUES (" + E +
             ", 'Empresa " + E + "', 'OUTR', '" + cgc + "');"
             "INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, especie, serie)"
             " VALUES (" + E + ", 1, 1, 'NF', '1');"
             "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (" + E + ", 'Cliente " + E + "', 'PR');"
             "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, gera_mdfe_automatico)"
             " VALUES (" + E + ", 'Transportes " + E + "', '" + cgc + "', " + (e <= 962 ? "1" : "0") + ");";
    }
    s += "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (961, 'Venda');"
         "INSERT INTO velmo_ven.produto (sequencial_produto, descricao, unidade_medida) VALUES (961, 'Kg', 'KG');"
         "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie, situacao, origem)"
         " VALUES (96100, 100, 961, 'NF', '1', 'I', 'A');";
    s += R"SQL(
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora)
SELECT e * 100 + k, e, e FROM generate_series(961, 960 + %E%) e CROSS JOIN generate_series(1, %R%) k;
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              sequencial_romaneio, situacao, valor_frete, ordem_carregamento)
SELECT r.sequencial_romaneio * 10 + p, r.codigo_empresa, r.codigo_empresa, 961, r.sequencial_romaneio, 'A', 1.50, p
  FROM velmo_ven.romaneio r CROSS JOIN generate_series(1, %P%) p WHERE r.codigo_empresa BETWEEN 961 AND 964;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
                                   quantidade_peso, tipo_unidade_medida, valor_unitario, desconto, cancelado)
SELECT pe.sequencial_pedido * 10 + i, pe.sequencial_pedido, 961, 2, 2.5, 'P', 10, 0, 0
  FROM velmo_ven.pedido pe CROSS JOIN generate_series(1, 2) i WHERE pe.codigo_empresa BETWEEN 961 AND 964;
COMMIT;)SQL";
    auto troca = [&s](const std::string& de, int por) {
        for (auto p = s.find(de); p != std::string::npos; p = s.find(de)) s.replace(p, de.size(), std::to_string(por));
    };
    troca("%E%", kEmpresas);
    troca("%R%", kRomaneiosPorEmpresa);
    troca("%P%", kPedidosPorRomaneio);
    return s;
}

// Every row the run writes waits 30 ms first, as on a busy server.
const char kAtraso[] = R"SQL(
CREATE SCHEMA atraso;
CREATE FUNCTION atraso.escrita() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_sleep(0.03);
  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;
  RETURN NEW;
END $$;
DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['velmo_mat.nota_saida', 'velmo_ven.item_saida_produto', 'velmo_fin.titulo_receber',
                           'velmo_fin.relacionamento_titulo_receber', 'velmo_nfe.nota_fiscal', 'velmo_ven.pedido',
                           'velmo_fis.mdfe'] LOOP
    EXECUTE format('CREATE TRIGGER t_atraso BEFORE INSERT OR UPDATE OR DELETE ON %s FOR EACH ROW '
                   'EXECUTE FUNCTION atraso.escrita()', t);
  END LOOP;
END $$;
)SQL";

// A statement text of the run with its parameters written in (numbers only).
std::string comParametros(std::string sql, const std::map<std::string, long long>& p) {
    for (const auto& [nome, valor] : p)
        for (auto pos = sql.find(":" + nome); pos != std::string::npos; pos = sql.find(":" + nome))
            sql.replace(pos, nome.size() + 1, std::to_string(valor));
    return sql;
}

// The outcome of one statement: "" or the primary error message.
std::string executa(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string out;
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) {
        const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        out = m ? m : PQerrorMessage(c);
    }
    PQclear(r);
    return out;
}

std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0)
                                                                                : std::string("erro: ") + PQresultErrorMessage(r);
    PQclear(r);
    return out;
}

// The run's statements up to its numbers, for a company that is not FRIG: the billing procedure,
// the numbering, the title renumbering, the manifest when the company's carrier asks for it.
std::string faturaAteNumerar(PGconn* c, long long romaneio, long long empresa) {
    const std::map<std::string, long long> p{{"seq_romaneio", romaneio}, {"ROMANEIO", romaneio}, {"EMPRESA", empresa}};
    for (const char* sql : {billing::kFaturar_Faturamento, billing::kFaturar_NumeraNotas, billing::kFaturar_Atualiza_Nr_Titulo}) {
        const std::string erro = executa(c, comParametros(sql, p));
        if (!erro.empty()) return erro;
    }
    if (valor(c, comParametros(billing::kFaturar_GeraMDFeAutomatico, p)) == "1") return executa(c, comParametros(billing::kFaturar_Mdfe, p));
    return {};
}

}  // namespace

class NumeracaoConcorrente : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        nome = "t_numeracao_" + std::to_string(getpid()) + "_" + std::to_string(++n);
        admin = PQconnectdb(testdb::createClone(nome).c_str());
        ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
        sessao = testdb::conninfo();
        sessao.replace(sessao.find("dbname="), std::string::npos, "dbname=" + nome);
        ASSERT_EQ(executa(admin, fixture()), "");
    }
    void TearDown() override {
        for (PGconn* c : sessoes) PQfinish(c);
        if (admin) PQfinish(admin);
        testdb::dropClone(nome);
    }
    // A station's session: the login role, the library's lock time-out (VELMO_LOCK_TIMEOUT's default).
    PGconn* estacao() {
        PGconn* c = PQconnectdb(sessao.c_str());
        EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        EXPECT_EQ(executa(c, "SET lock_timeout = '10s'"), "");
        sessoes.push_back(c);
        return c;
    }
    // Waits until the session of pid waits on a numbering lock.
    void esperaNaFila(PGconn* c) {
        const std::string sql = "SELECT wait_event FROM pg_stat_activity WHERE pid = " + std::to_string(PQbackendPID(c));
        for (int i = 0; i < 500; ++i) {
            if (valor(admin, sql) == "advisory") return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "session " << PQbackendPID(c) << " never queued";
    }
    static std::string resultado(PGconn* c) {
        std::string out;
        while (PGresult* r = PQgetResult(c)) {
            if (PQresultStatus(r) == PGRES_FATAL_ERROR) out = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            PQclear(r);
        }
        return out;
    }
    // Per company: note count, lowest, highest and distinct numbers, and whether every NF-e and
    // title carries its note's number.
    std::string numeros(const std::string& empresas) {
        return valor(admin, "SELECT string_agg(x, ' ' ORDER BY x) FROM (SELECT n.codigo_empresa || ':' || count(*) || '/' ||"
                            " min(n.nota_saida) || '-' || max(n.nota_saida) || '/' || count(DISTINCT n.nota_saida) || '/' ||"
                            " bool_and(n.id_nota_fiscal IS NULL OR (f.numero_documento = n.nota_saida AND t.numero_titulo = n.nota_saida || '-1')) x"
                            " FROM velmo_mat.nota_saida n LEFT JOIN velmo_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal"
                            " LEFT JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida"
                            " LEFT JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
                            " WHERE n.codigo_empresa IN (" + empresas + ") GROUP BY n.codigo_empresa) y");
    }

    std::string nome, sessao;
    PGconn* admin = nullptr;
    std::vector<PGconn*> sessoes;
};

// 40 stations bill 40 loads of 4 companies at once, every write slowed: all bill, none is turned
// away by the lock time-out, and each series is numbered without a gap or a repeat.
TEST_F(NumeracaoConcorrente, FortyBillingsOfFourCompaniesAllBillWithContiguousNumbers) {
    ASSERT_EQ(executa(admin, kAtraso), "");
    constexpr int kRuns = kEmpresas * 10;
    std::vector<PGconn*> c;
    for (int i = 0; i < kRuns; ++i) c.push_back(estacao());
    std::vector<std::string> erros(kRuns);
    std::vector<double> segundos(kRuns);
    std::latch largada(kRuns);
    std::vector<std::thread> t;
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i)
        t.emplace_back([&, i] {
            const long long empresa = 961 + i % kEmpresas;
            const long long romaneio = empresa * 100 + 1 + i / kEmpresas;
            largada.arrive_and_wait();
            const auto t0 = std::chrono::steady_clock::now();
            std::string erro = executa(c[i], "BEGIN");
            if (erro.empty()) erro = faturaAteNumerar(c[i], romaneio, empresa);
            if (erro.empty()) erro = executa(c[i], "COMMIT");
            else executa(c[i], "ROLLBACK");
            erros[i] = erro;
            segundos[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        });
    for (auto& th : t) th.join();
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    double pior = 0;
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_EQ(erros[i], "") << "station " << i;
        pior = std::max(pior, segundos[i]);
    }
    std::printf("%d concurrent billings, 30 ms per write: %.2f s in all, the slowest %.2f s\n", kRuns, total, pior);

    EXPECT_EQ(numeros("961, 962, 963, 964"), "961:21/100-120/21/true 962:20/1-20/20/true 963:20/1-20/20/true 964:20/1-20/20/true");
    EXPECT_EQ(valor(admin, "SELECT count(*) || '/' || min(id_mdfe) || '-' || max(id_mdfe) || '/' || count(DISTINCT sequencial_romaneio)"
                           " FROM velmo_fis.mdfe"),
              "20/1-20/20");
    EXPECT_EQ(valor(admin, "SELECT count(*) FROM velmo_ven.pedido WHERE codigo_empresa BETWEEN 961 AND 964 AND situacao <> 'F'"),
              std::to_string(kEmpresas * 2 * kPedidosPorRomaneio));  // the two loads per company left for the other test
}

// Two billings of one series: the second writes its notes at once, queues only for its numbers,
// and bills after the first; a billing of another company meanwhile neither waits nor makes wait,
// nor does a write to another note of the queued series. A billing undone gives its numbers to the
// next one: none is lost.
TEST_F(NumeracaoConcorrente, TwoBillingsOfOneSeriesQueueAndBothBillAndARollbackLeavesNoGap) {
    PGconn* a = estacao();
    PGconn* b = estacao();
    PGconn* outra = estacao();
    ASSERT_EQ(executa(a, "BEGIN"), "");
    ASSERT_EQ(faturaAteNumerar(a, 96101, 961), "");
    ASSERT_EQ(executa(b, "BEGIN"), "");
    ASSERT_TRUE(PQsendQuery(b, comParametros(billing::kFaturar_Faturamento, {{"seq_romaneio", 96102}}).c_str()));
    EXPECT_EQ(resultado(b), "");  // its notes, with no number yet: no wait
    ASSERT_TRUE(PQsendQuery(b, comParametros(billing::kFaturar_NumeraNotas, {{"seq_romaneio", 96102}}).c_str()));
    esperaNaFila(b);

    // Another company (without manifests: their key is one for all) bills and commits while both are
    // open; a write to a note of the queued series passes.
    ASSERT_EQ(executa(outra, "SET lock_timeout = '1s'"), "");
    ASSERT_EQ(executa(outra, "BEGIN"), "");
    EXPECT_EQ(faturaAteNumerar(outra, 96301, 963), "");
    EXPECT_EQ(executa(outra, "UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 96100"), "");
    EXPECT_EQ(executa(outra, "COMMIT"), "");

    ASSERT_EQ(executa(a, "COMMIT"), "");
    EXPECT_EQ(resultado(b), "");
    EXPECT_EQ(executa(b, "COMMIT"), "");
    EXPECT_EQ(numeros("961, 963"), "961:5/100-104/5/true 963:2/1-2/2/true");

    // Undone while the next one waits: the next takes the same numbers.
    ASSERT_EQ(executa(a, "BEGIN"), "");
    ASSERT_EQ(faturaAteNumerar(a, 96103, 961), "");
    EXPECT_EQ(valor(a, "SELECT string_agg(CAST(nota_saida AS text), ',' ORDER BY nota_saida) FROM velmo_mat.nota_saida"
                       " WHERE sequencial_romaneio = 96103"),
              "105,106");
    ASSERT_EQ(executa(b, "BEGIN"), "");
    ASSERT_TRUE(PQsendQuery(b, (comParametros(billing::kFaturar_Faturamento, {{"seq_romaneio", 96104}}) + ";" +
                                comParametros(billing::kFaturar_NumeraNotas, {{"seq_romaneio", 96104}}))
                                   .c_str()));
    esperaNaFila(b);
    ASSERT_EQ(executa(a, "ROLLBACK"), "");
    EXPECT_EQ(resultado(b), "");
    EXPECT_EQ(executa(b, "COMMIT"), "");
    EXPECT_EQ(valor(admin, "SELECT string_agg(CAST(nota_saida AS text), ',' ORDER BY nota_saida) FROM velmo_mat.nota_saida"
                           " WHERE sequencial_romaneio = 96104"),
              "105,106");
    EXPECT_EQ(numeros("961"), "961:7/100-106/7/true");
}
