// Times the billing run of the billing screen on loads of 1, 10, 100 and 400 orders (three
// items each) and counts the statements it sends through the dataset layer. The run is the
// screen's for a "FRIG" company: the family's billing procedure with the billing date, the note
// numbering, the title renumbering, the carrier's manifest check and the manifest, in one transaction. It also
// counts the PL routine calls the server makes, the work the client's count cannot see. Works on
// a scratch database cloned from the migrations' template; VELMO_BENCH_DSN names another
// maintenance database.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "billing/U_Faturamento_Faturar_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

static bool run(PGconn* c, const std::string& sql) { return bench::run(c, sql, "billing_run"); }
using bench::withDb;

static long long value(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    long long v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? atoll(PQgetvalue(r, 0, 0)) : -1;
    if (v < 0) std::fprintf(stderr, "billing_run: %s\n", PQresultErrorMessage(r));
    PQclear(r);
    return v;
}

static const int kSizes[] = {1, 10, 100, 400};
static const int kRuns = 3;

// One FRIG company issuing NF-e in production (so titles are renumbered), a carrier of the
// company's own CNPJ that asks for the manifest, 50 customers, 5 products; for each size three
// ready loads (key size * 10 + run) of that many approved orders with three items each. The
// company has billed before: 20,000 notes with their NF-e, items and titles, analyzed. On
// tables analyzed while nearly empty the run's cached plans scan them whole for every note
// (numbering, note totals, key checks) and the run turns quadratic.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf)
VALUES (1, 'Frigorífico Bench', 'FRIG', '12.345.678/0001-95', 'PR');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, serie, especie, distribuicao_marchant)
VALUES (1, 1, 1, '1', 'NF', 'M');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Boleto Bancário', 'CO');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf)
SELECT g, 'Cliente ' || g, 'PR' FROM generate_series(1, 50) g;
INSERT INTO velmo_ven.produto (sequencial_produto, descricao, unidade_medida)
SELECT g, 'Corte ' || g, 'KG' FROM generate_series(1, 5) g;
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (1, 'Venda', '1', 'NF');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, gera_mdfe_automatico)
VALUES (1, 'Transportes Bench', '12.345.678/0001-95', 1);
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_transportadora, expedido)
SELECT s * 10 + k, 1, velmo.sysdate(), 'A', 1, 1
  FROM unnest(ARRAY[1, 10, 100, 400]) s CROSS JOIN generate_series(1, 3) k;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              id_especie_cobranca, situacao, expedido, sequencial_romaneio, ordem_carregamento, valor_frete)
SELECT r.sequencial_romaneio * 1000 + g, r.sequencial_romaneio * 1000 + g, 1, 1 + g % 50, 1, 1, 'A', 1,
       r.sequencial_romaneio, g, 0
  FROM velmo_ven.romaneio r CROSS JOIN LATERAL generate_series(1, r.sequencial_romaneio / 10) g;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar,
                                   expedido, modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT p.sequencial_pedido * 10 + k, p.sequencial_pedido, 1 + (p.sequencial_pedido + k) % 5, 100 + k, 100 + k,
       100.250 + k, 102.300 + k, 100.250 + k, 1, 'B', 'P', 39.90 + k, 0
  FROM velmo_ven.pedido p CROSS JOIN generate_series(1, 3) k;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie,
                                   data_emissao)
SELECT g, 1, 'A', 1, g, 'NF', '1', velmo.sysdate() - interval '1 day' FROM generate_series(1, 20000) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                                  especie, serie, data_saida, data_emissao, valor_total, situacao, origem, id_nota_fiscal)
SELECT g, g, 1, 1 + g % 50, 1, 'NF', '1', velmo.sysdate() - interval '1 day', velmo.sysdate() - interval '1 day', 100, 'I', 'A', g
  FROM generate_series(1, 20000) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto, tipo_unidade_medida, valor_total)
SELECT (g - 1) * 3 + k, g, k, 1, 1, 100, 0, 'P', 100 FROM generate_series(1, 20000) g CROSS JOIN generate_series(1, 3) k;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
                                      id_especie_cobranca, data_emissao, data_vencimento, valor)
SELECT g, g || '-1', 1, 1, 1 + g % 50, 1, velmo.sysdate() - interval '1 day', velmo.sysdate(), 300 FROM generate_series(1, 20000) g;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) SELECT g, g FROM generate_series(1, 20000) g;
SELECT setval('velmo_mat.sq_nota_saida', 20000), setval('velmo_ven.sq_item_saida_produto', 60000),
       setval('velmo_fin.sq_titulo_receber', 20000);
ANALYZE;
)SQL";

struct Medida {
    double ms = 0;
    long long statements = 0;
    long long rotinas = 0;
};

// One billing run of a load as the screen's does it, with the screen's own statement texts; the routine calls are read on the side,
// through libpq, inside the run's transaction (the server keeps them per transaction).
static Medida fatura(Database& db, PGconn* conn, long long romaneio) {
    Medida m;
    const long long antes = db.log().count();
    const QDateTime data(QDate::currentDate(), QTime(0, 0));
    auto t0 = Clock::now();
    db.startTransaction();
    const long long rotinas0 = value(conn, "SELECT COALESCE(sum(calls), 0) FROM pg_stat_xact_user_functions");
    try {
        Query f(nullptr, QStringLiteral("Data_Base"));
        f.SetSql(QString::fromUtf8(billing::kFaturar_FaturamentoMestre));
        f.ParamByName(QStringLiteral("seq_romaneio")).setAsInteger(romaneio);
        f.ParamByName(QStringLiteral("data")).setValue(data);
        f.ParamByName(QStringLiteral("notas_distribuicao")).setValue(false);
        f.ExecSQL();
        Query nn(nullptr, QStringLiteral("Data_Base"));
        nn.SetSql(QString::fromUtf8(billing::kFaturar_NumeraNotas));
        nn.ParamByName(QStringLiteral("seq_romaneio")).setAsInteger(romaneio);
        nn.ExecSQL();
        Query t(nullptr, QStringLiteral("Data_Base"));
        t.SetSql(QString::fromUtf8(billing::kFaturar_Atualiza_Nr_Titulo));
        t.ParamByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
        t.ExecSQL();
        Query g(nullptr, QStringLiteral("Data_Base"));
        g.SetSql(QString::fromUtf8(billing::kFaturar_GeraMDFeAutomatico));
        g.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(1);
        g.Open();
        if (!g.IsEmpty() && g.Fields(0).AsInteger() == 1) {
            Query md(nullptr, QStringLiteral("Data_Base"));
            md.SetSql(QString::fromUtf8(billing::kFaturar_MdfeMestre));
            md.ParamByName(QStringLiteral("seq_romaneio")).setAsInteger(romaneio);
            md.ExecSQL();
        }
        g.Close();
        m.rotinas = value(conn, "SELECT COALESCE(sum(calls), 0) FROM pg_stat_xact_user_functions") - rotinas0;
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
    m.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    m.statements = db.log().count() - antes;
    return m;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string admin = std::getenv("VELMO_BENCH_DSN") ? std::getenv("VELMO_BENCH_DSN")
                                                        : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_billing_run");
    PGconn* a = PQconnectdb(admin.c_str());
    if (PQstatus(a) != CONNECTION_OK) {
        std::fprintf(stderr, "billing_run: %s", PQerrorMessage(a));
        return 1;
    }
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    if (!run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template")) {
        std::fprintf(stderr, "billing_run: the template database velmo_template is missing (run scripts/test)\n");
        return 1;
    }
    PGconn* conn = PQconnectdb(withDb(admin, name).c_str());
    int rc = 0;
    if (PQstatus(conn) != CONNECTION_OK || !run(conn, kFill) || !run(conn, "SET track_functions = 'pl'")) {
        rc = 1;
    } else {
        Database db(QStringLiteral("Data_Base"));
        db.setHandle(conn);
        std::printf("billing run (FRIG: family billing with date, title renumbering, manifest; one transaction), median of %d\n",
                    kRuns);
        std::printf("%7s %10s %10s %11s %12s %15s\n", "orders", "run ms", "ms/order", "statements", "stmts/order",
                    "routines/order");
        Medida ultima;
        try {
            for (int n : kSizes) {
                std::vector<Medida> ms;
                for (int k = 1; k <= kRuns; ++k) ms.push_back(fatura(db, conn, n * 10 + k));
                std::sort(ms.begin(), ms.end(), [](const Medida& x, const Medida& y) { return x.ms < y.ms; });
                const Medida& m = ms[kRuns / 2];
                // Every load is billed: a note and a title per order, all orders billed, one manifest.
                const long long notas = value(conn, "SELECT count(*) FROM velmo_mat.nota_saida n JOIN velmo_fin.relacionamento_titulo_receber t "
                                                    "ON t.sequencial_nota_saida = n.sequencial_nota_saida WHERE div(n.sequencial_romaneio, 10) = " +
                                                        std::to_string(n));
                const long long abertos = value(conn, "SELECT count(*) FROM velmo_ven.pedido WHERE situacao <> 'F' AND div(sequencial_romaneio, 10) = " +
                                                          std::to_string(n));
                const long long mdfes = value(conn, "SELECT count(*) FROM velmo_fis.mdfe WHERE div(sequencial_romaneio, 10) = " + std::to_string(n));
                if (notas != (long long)n * kRuns || abertos != 0 || mdfes != kRuns) {
                    std::fprintf(stderr, "billing_run: %d orders: %lld notes with titles, %lld orders unbilled, %lld manifests\n", n,
                                 notas, abertos, mdfes);
                    rc = 1;
                }
                std::printf("%7d %10.1f %10.3f %11lld %12.3f %15.2f\n", n, m.ms, m.ms / n, m.statements,
                            double(m.statements) / n, double(m.rotinas) / n);
                ultima = m;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "billing_run: %s\n", e.what());
            rc = 1;
        }
        const int n = kSizes[std::size(kSizes) - 1];
        std::printf("per order: %.1f ms, %.3g statements (%d orders)\n", ultima.ms / n, double(ultima.statements) / n, n);
        db.setHandle(nullptr);
    }
    PQfinish(conn);
    run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    PQfinish(a);
    return rc;
}
