// The billing-date check of the document-server panel over loads of 10 and 1,000 normal notes,
// an open date that matches them all, beside a bare read of the control row per note; prints
// the time and the statements per note.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: one statement per note; time per note near the bare read.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_billing_date"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_billing_date", "edoc_billing_date");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_billing_date");
    executa(conn, "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9905, 'Frigorífico Bench', 'SP', "
                  "'99.888.777/0001-66');"
                  "INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
                  "VALUES (99051, 9905, '2025-05-10', 'A'); ANALYZE;");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    painel->parametroControleDataFaturamento(1, QStringLiteral("10/05/2025"), 9905);

    std::string linha;
    int falhas = 0;
    for (const int n : {10, 1000}) {
        // The load list as the send walks it: normal notes leaving on the billing date.
        painel->Q_Romaneio->Close();
        painel->Q_Romaneio->SetSql(QStringLiteral("SELECT g AS id_nota_fiscal, 0 AS sel, 1 AS forma_emissao, DATE '2025-05-10' AS data_saida_entrada, 0.0 AS valor_total, 0.0 AS peso_bruto, 1 AS sequencial_romaneio "
                                                  "FROM generate_series(1, %1) g").arg(n));
        painel->Q_Romaneio->Open();
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        painel->aplicarDataFaturamentoControlada();
        auto t1 = Clock::now();
        const double statements = double(db.log().count() - antes) / n;
        if (statements != 1.0) ++falhas;

        // The bare read: the control row of the date, once per note.
        const char* valores[2] = {"9905", "2025-05-10"};
        auto t2 = Clock::now();
        for (int v = 0; v < n; ++v) {
            PGresult* r = PQexecParams(conn,
                                       "SELECT situacao FROM velmo_fis.controle_data_faturamento WHERE codigo_empresa = $1::numeric "
                                       "AND data_faturamento = $2::date",
                                       2, nullptr, valores, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) ++falhas;
            PQclear(r);
        }
        auto t3 = Clock::now();
        const double msRun = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t2, t3) * 1000 / n;
        std::printf("%4d notes: billing-date check %.3f ms per note, bare read %.3f ms per note, %.1f statements per note\n", n, msRun,
                    msBare, statements);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare ms per note, 1,000 notes checked against the billing date: %.3f/%.3f), %.1f statements per note",
                          msBare > 0 ? msRun / msBare : 0.0, msRun, msBare, statements);
            linha = b;
        }
    }
    painel->Free();
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
