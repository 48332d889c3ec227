// Times the freight bill list of one month (the list's query with its joins, through the dataset
// layer, every row read) for a month of 10 and a month of 1,000 bills, beside a bare select of
// velmo_pec.frete_ctrc for the same month through libpq; and the cancellation of 10 and of 1,000
// selected bills as the list runs it (one package call per bill, each committed on its own)
// beside a bare CALL per bill. Works on a scratch database cloned from the migrations' template
// (scripts/test builds it); VELMO_BENCH_DSN names another maintenance database.
// Goal: ms per bill of the list and of the cancellation flat from 10 to 1,000 bills, and within a
// small factor of the bare statements.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "freight/U_Fretes_CTRC_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

// Company 1: 10 bills in May 2030 and 1,000 in June 2030, printed, with parties, cities, cargo,
// carrier, driver and vehicle.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico Bench', 'FRIG');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cascavel', 'PR'), (2, 'Curitiba', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, codigo_cidade, uf, cpf_cnpj)
SELECT g, g, 'Entidade ' || g, 'Rua ' || g, '1', 1 + g % 2, 'PR', '12.345.678/0001-' || lpad(CAST(g AS text), 2, '0')
  FROM generate_series(1, 50) g;
INSERT INTO velmo_pec.natureza_carga (id_natureza_carga, descricao) VALUES (1, 'CARNE BOVINA');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade) VALUES (1, 'Transportes Bench', 1);
INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (1, 'Motorista Bench', 1);
INSERT INTO velmo_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'CAMINHÃO');
INSERT INTO velmo_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa) VALUES (1, 1, 'AAA1B23');
INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, quempaga,
       id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga,
       codigo_natureza_operacao, peso_frete, valor_subtotal, valor_total, base_calculo, transportadora, codigo_motorista,
       codigo_veiculo, unidade_medida)
SELECT g, 1, g, '1', CASE WHEN g <= 10 THEN timestamp '2030-05-10 00:00:00' ELSE timestamp '2030-06-01 00:00:00' + (g % 30) * interval '1 day' END,
       'I', g % 2, 1 + g % 50, 1 + (g + 7) % 50, 1, 2, 1, 5353, 1000 + g, 900 + g, 950 + g, 950 + g, 1, 1, 1, 1
  FROM generate_series(1, 1010) g;
ANALYZE;
)SQL";

// Takes the vector by value, so sorting leaves the caller's samples in their order. With the 7
// timings of a month it returns index 3, the true middle; an even count would give the upper of
// the two middle values. The vector must not be empty.
static double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Clones and fills the scratch database, times the list for both months, then the cancellations,
// and drops the clone. Returns 1 if the clone cannot be created, a month lists the wrong number of
// bills or a bare statement fails.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* quem = "freight_list";
    const std::string admin = std::getenv("VELMO_BENCH_DSN")
                                  ? std::getenv("VELMO_BENCH_DSN")
                                  : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_freight_list");
    PGconn* a = bench::connect(admin, quem);
    // Keeps the server from printing a notice when the DROP ... IF EXISTS below finds no such
    // database.
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    // A database of this name left behind would make the CREATE fail; FORCE ends sessions still
    // connected to it.
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    if (!bench::run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template", quem)) {
        std::fprintf(stderr, "%s: the template database velmo_template is missing (run scripts/test)\n", quem);
        return 1;
    }
    // A PostgreSQL session cannot change database, so the clone needs its own connection, while
    // `a` stays outside it to drop it at the end.
    PGconn* conn = bench::connect(bench::withDb(admin, name), quem);
    bench::mustRun(conn, kFill, quem);
    Database db(QStringLiteral("Data_Base"));
    // The dataset layer works on the same session as the bare libpq statements, so both sides are
    // measured over one connection.
    db.setHandle(conn);
    // An odd number, so the median is one measured run, and a slow first run on cold caches does
    // not set the result.
    const int runs = 7;
    // Gathers something from every row read on both sides and is printed at the end, so the
    // reading loops cannot be optimised away.
    long long checksum = 0;

    struct Mes {
        const char* de;
        const char* ate;
        int fretes;
    };
    // Both bounds are inclusive and the bills are dated at midnight, so those of 30 June (g % 30 =
    // 29) still fall inside. The count is both the expected number of rows and the divisor for the
    // time per bill.
    const Mes meses[] = {{"2030-05-01 00:00:00", "2030-05-31 00:00:00", 10}, {"2030-06-01 00:00:00", "2030-06-30 00:00:00", 1000}};
    double listaPorFrete[2] = {0, 0}, selectPorFrete[2] = {0, 0};
    long long comandos[2] = {0, 0};
    const QByteArray bareLista =
        "SELECT * FROM velmo_pec.frete_ctrc WHERE codigo_empresa = 1 AND situacao IN ('P', 'I', 'C') "
        "AND data_emissao BETWEEN CAST($1 AS timestamp) AND CAST($2 AS timestamp) ORDER BY numero_ctrc, data_emissao";
    for (int m = 0; m < 2; ++m) {
        std::vector<double> ours, bare;
        int linhas = 0;
        // Read before the first open; the bare selects go straight to libpq and do not add to this
        // log.
        const long long antes = db.log().count();
        for (int i = 0; i < runs; ++i) {
            auto t0 = Clock::now();
            // Built anew in each run, so setting the SQL and the parameters is timed too; it is
            // destroyed only after the time has been taken.
            Query q;
            q.SetSql(QString::fromUtf8(freight::Q_Fretes_SQL));
            q.ParamByName("EMPRESA").setValue(1);
            q.ParamByName("Pendentes").setAsString("P");
            q.ParamByName("Impressos").setAsString("I");
            q.ParamByName("Cancelados").setAsString("C");
            q.ParamByName("DATA_INICIAL").setValue(QDateTime::fromString(meses[m].de, "yyyy-MM-dd HH:mm:ss"));
            q.ParamByName("DATA_FINAL").setValue(QDateTime::fromString(meses[m].ate, "yyyy-MM-dd HH:mm:ss"));
            q.Open();
            // The fields are looked up by name once per run; the same references then give the
            // values of whichever row the query stands on.
            Field& remetente = q.FieldByName("NOME_REMETENTE");
            Field& total = q.FieldByName("VALOR_TOTAL");
            // Restarted in each run, so the check after the loop sees the rows of the last run and
            // not the sum of seven.
            linhas = 0;
            for (q.First(); !q.Eof(); q.Next(), ++linhas) checksum += remetente.AsString().size() + total.AsInteger();
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        // The log grew over all the runs, so dividing by them gives the statements of one open, in
        // whole numbers.
        comandos[m] = (db.log().count() - antes) / runs;
        if (linhas != meses[m].fretes) {
            std::fprintf(stderr, "%s: %d bills listed for a month of %d\n", quem, linhas, meses[m].fretes);
            return 1;
        }
        for (int i = 0; i < runs; ++i) {
            auto t0 = Clock::now();
            const char* valores[2] = {meses[m].de, meses[m].ate};
            // Parameter types are left to the server, hence the CASTs in the text; the whole
            // result is in memory when the call returns.
            PGresult* r = PQexecParams(conn, bareLista.constData(), 2, nullptr, valores, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
                return 1;
            }
            for (int k = 0; k < PQntuples(r); ++k) checksum += PQgetlength(r, k, 0);
            PQclear(r);
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        // Turns the median of a whole run into ms per bill: 50 ms for 1,000 bills would give 0.05.
        listaPorFrete[m] = mediana(ours) / meses[m].fretes;
        selectPorFrete[m] = mediana(bare) / meses[m].fretes;
    }

    // The cancellation of the selected bills: the 10 of May, then the 1,000 of June; the bare CALL
    // runs on the same bills afterwards (cancelling again what is cancelled costs the same).
    double cancelaPorFrete[2] = {0, 0}, callPorFrete[2] = {0, 0};
    const QByteArray bareCall = "CALL velmo_pec.pkg_frete_ctrc__cancela_frete(CAST($1 AS numeric))";
    for (int m = 0; m < 2; ++m) {
        // Follows the ids given by the fill: May holds bills 1 to 10 and June 11 to 1,010.
        const int primeiro = m == 0 ? 1 : 11, n = meses[m].fretes;
        auto t0 = Clock::now();
        for (int id = primeiro; id < primeiro + n; ++id)
            ConfirmaComOTrabalhoDoChamador(db, [&] { Sql(freight::CancelaFrete_SQL, {{"id_frete_ctrc", id}}).Exec(); });
        // A single pass over the bills, so this is a mean per bill and not a median as for the
        // list.
        cancelaPorFrete[m] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
        t0 = Clock::now();
        for (int id = primeiro; id < primeiro + n; ++id) {
            const std::string v = std::to_string(id);
            const char* valor = v.c_str();
            // Outside a transaction block each CALL commits by itself, so this side also pays one
            // commit per bill. `valor` points into `v`, which has to live until the call returns.
            PGresult* r = PQexecParams(conn, bareCall.constData(), 1, nullptr, &valor, nullptr, nullptr, 0);
            // A CALL without output arguments returns no rows, so success is COMMAND_OK here and
            // not TUPLES_OK as for the select.
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
        }
        callPorFrete[m] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
    }
    // Counts bills, not calls: one cancelled by both loops counts once, so 1,010 means that all
    // were cancelled. The text is copied before PQclear frees the result it points into.
    const std::string canceladas = [&] {
        PGresult* r = PQexec(conn, "SELECT count(*) FROM velmo_pec.frete_ctrc WHERE situacao = 'C'");
        std::string s = PQgetvalue(r, 0, 0);
        PQclear(r);
        return s;
    }();

    std::printf("freight bill list of a month: 10 and 1,000 bills (%lld and %lld statements per open); %s bills cancelled "
                "(checksum %lld)\n",
                comandos[0], comandos[1], canceladas.c_str(), checksum);
    std::printf("list ms per bill: 10 bills %.3f (bare select %.3f), 1,000 bills %.3f (bare select %.3f)\n", listaPorFrete[0],
                selectPorFrete[0], listaPorFrete[1], selectPorFrete[1]);
    std::printf("list %.3f ms per bill over 1,000 (bare select %.3f); cancel %.3f ms per bill over 10 and %.3f over 1,000 "
                "(bare CALL %.3f and %.3f)\n",
                listaPorFrete[1], selectPorFrete[1], cancelaPorFrete[0], cancelaPorFrete[1], callPorFrete[0], callPorFrete[1]);
    // Closed before the drop, which has to come from the other connection because a session cannot
    // drop the database it is connected to.
    PQfinish(conn);
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    PQfinish(a);
    return 0;
}
