// Opens "A Distribuir" of the butcher distribution screen for an order of 500 items (100 of them
// composed, of 3 children each, with distributions already made) and prints the refresh's time
// beside the same statement run bare through libpq, and the statements one refresh sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "billing/U_DistribuicaoMarchant.h"
#include "billing/U_DistribuicaoMarchant_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"

using Clock = std::chrono::steady_clock;

static double segundos(Clock::time_point a, Clock::time_point b) { return bench::seconds(a, b); }
static PGconn* conecta(const std::string& dsn) { return bench::connect(dsn, "distribution_remaining"); }
static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "distribution_remaining"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const char* env = std::getenv("VELMO_BENCH_DSN");
    std::string dsn;
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    const std::string banco = bench::ownName("velmo_bench_distribuicao");
    bool propria = false;
    if (env) {
        dsn = env;
    } else {
        PGconn* adm = conecta(base + "postgres");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        executa(adm, "CREATE DATABASE " + banco + " TEMPLATE velmo_template");
        PQfinish(adm);
        dsn = base + banco;
        propria = true;
    }
    PGconn* conn = conecta(dsn);
    executa(conn, "BEGIN");
    // 400 plain products, 100 composed ones and their 300 children; one order of 500 items, of
    // which the composed ones are 100; the first 200 plain products half distributed.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9901, 'Frigorífico Bench');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9901, 'Agente'), (9902, 'Açougue');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_bruto)
SELECT g, 100000 + g, 'Produto ' || g, 'KG', 1.02 FROM generate_series(1, 800) g;
INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade)
SELECT (p - 401) * 3 + k, p, 500 + (p - 401) * 3 + k, k FROM generate_series(401, 500) p CROSS JOIN generate_series(1, 3) k;
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9901, 9901);
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (9901, 9901, 9901, 9901);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_faturar,
                                   valor_unitario)
SELECT g, 9901, g, 100 + g % 50, 100 + g % 50, 10 + g % 7 FROM generate_series(1, 500) g;
INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido) VALUES (9901, 9902, 9901);
INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto,
                                                  quantidade, valor_unitario)
SELECT g, 9901, g, 50, 10 FROM generate_series(1, 200) g;
ANALYZE;)SQL");
    executa(conn, "COMMIT");

    // The bare statement, the order's key in place of its parameter.
    std::string bare = billing::Q_DM_Produto_SQL;
    for (size_t at; (at = bare.find(":SEQUENCIAL_PEDIDO")) != std::string::npos;) bare.replace(at, 18, "9901");
    const int runs = 20;
    int linhas = 0;
    auto b0 = Clock::now();
    for (int i = 0; i < runs; ++i) {
        PGresult* r = PQexec(conn, bare.c_str());
        linhas = PQntuples(r);
        PQclear(r);
    }
    auto b1 = Clock::now();

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::db::Query romaneio;
    romaneio.SetSql(QStringLiteral("SELECT 9901 SEQUENCIAL_ROMANEIO"));
    romaneio.Open();
    auto* tela = platform::ui::Form::Create<billing::TF_DistribuicaoMarchant>(nullptr);
    tela->Q_Romaneio = &romaneio;
    tela->Show();
    QApplication::processEvents();
    const long long antes = db.log().count();
    auto t0 = Clock::now();
    for (int i = 0; i < runs; ++i) {
        tela->Atualiza();
        QApplication::processEvents();
        tela->repaint();
    }
    auto t1 = Clock::now();
    const long long statements = db.log().count() - antes;
    const int vistas = tela->DBGrid1->ViewRowCount();
    tela->Free();
    romaneio.Close();
    db.setHandle(nullptr);
    PQfinish(conn);
    if (propria) {
        PGconn* adm = conecta(base + "postgres");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        PQfinish(adm);
    }
    const double tela_s = segundos(t0, t1) / runs, bare_s = segundos(b0, b1) / runs;
    std::printf("rows %d (grid %d)\n", linhas, vistas);
    std::printf("bare statement %.4f s\n", bare_s);
    std::printf("screen refresh (open + paint) %.4f s\n", tela_s);
    std::printf("ratio %.2f (refresh/bare time), %lld statements per refresh\n", tela_s / bare_s, statements / runs);
    return tela_s < 1.0 ? 0 : 2;
}
