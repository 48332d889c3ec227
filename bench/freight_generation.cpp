// Times the generation of freight bills from selected invoiced notes as the generation screen
// runs it (key 1 of the selection table emptied and filled with the notes in one statement, then
// the freight package's call, all committed together) for 10 and for 1,000 selected notes,
// beside a bare insert of the same notes under key 1 through libpq; and counts the statements
// per note through the dataset layer's log. Works on a scratch database cloned from the
// migrations' template (scripts/test builds it); VELMO_BENCH_DSN names another maintenance
// database.
// Goal: ms per note flat from 10 to 1,000 notes, and a constant number of statements per
// generation (not one per note).
#include <libpq-fe.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "frame/U_VELMO.h"
#include "freight/U_GerarFrete_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

// Company 1 with its own entity as sender; load 1 with 10 notes and load 2 with 1,000, each of
// a customer with its entity and city.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc) VALUES (1, 'Frigorífico Bench', 'FRIG', '12.345.678/0001-95');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cascavel', 'PR'), (2, 'Curitiba', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, codigo_cidade, cpf_cnpj)
SELECT g, g, 'Entidade ' || g, 1 + g % 2, CASE WHEN g = 1 THEN '12.345.678/0001-95' END FROM generate_series(1, 50) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, id_entidade, codigo_cidade)
SELECT g, 'Cliente ' || g, g, 2 FROM generate_series(2, 50) g;
INSERT INTO velmo_pec.natureza_carga (id_natureza_carga, descricao) VALUES (1, 'CARNE BOVINA');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa) VALUES (1, 1, 'AAA1B23', 'PR'), (2, 1, 'AAA1B23', 'PR');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente,
       especie, serie, valor_total, situacao, origem)
SELECT g, g, 1, CASE WHEN g <= 10 THEN 1 ELSE 2 END, 2 + g % 49, 'NF', '1', 1000 + g, 'G', 'A' FROM generate_series(1, 1010) g;
ANALYZE;
)SQL";

static double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* quem = "freight_generation";
    const std::string admin = std::getenv("VELMO_BENCH_DSN")
                                  ? std::getenv("VELMO_BENCH_DSN")
                                  : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = "velmo_bench_freight_generation";
    PGconn* a = bench::connect(admin, quem);
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    if (!bench::run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template", quem)) {
        std::fprintf(stderr, "%s: the template database velmo_template is missing (run scripts/test)\n", quem);
        return 1;
    }
    PGconn* conn = bench::connect(bench::withDb(admin, name), quem);
    bench::mustRun(conn, kFill, quem);
    Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);

    struct Caso {
        long long romaneio;
        int primeira, notas, vezes;
    };
    const Caso casos[] = {{1, 1, 10, 7}, {2, 11, 1000, 3}};
    double porNota[2] = {0, 0}, barePorNota[2] = {0, 0}, comandosPorNota[2] = {0, 0};
    const QByteArray bareInsert =
        "INSERT INTO velmo.clausula_in_sessao (chave, numero) SELECT 1, n FROM unnest(CAST($1 AS numeric[])) n";
    for (int c = 0; c < 2; ++c) {
        const Caso& k = casos[c];
        QList<long long> notas;
        for (int n = k.primeira; n < k.primeira + k.notas; ++n) notas << n;
        std::vector<double> ours, bare;
        const long long antes = db.log().count();
        for (int i = 0; i < k.vezes; ++i) {
            auto t0 = Clock::now();
            ConfirmaComOTrabalhoDoChamador(db, [&] {
                velmo::LimpaClausulaIn(1);
                velmo::InsereClausulaInNumeros(1, notas);
                Sql(freight::GerarFrete_SQL, {{"sequencial_romaneio", k.romaneio}, {"id_entidade_remetente", 1},
                                              {"id_preco_frete", 0}, {"id_natureza_carga", 1}, {"quem_paga", 0},
                                              {"observacao", QString()}, {"sequencial_transportadora", 0},
                                              {"considerar_peso", QStringLiteral("12000.000")}, {"valor_frete", QStringLiteral("850.00")},
                                              {"peso_nota", QStringLiteral("12000.000")}, {"tipo_frete", 1}})
                    .Exec();
            });
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        comandosPorNota[c] = double(db.log().count() - antes) / k.vezes / k.notas;
        QStringList textos;
        for (long long n : notas) textos << QString::number(n);
        const QByteArray lista = "{" + textos.join(u',').toLatin1() + "}";
        for (int i = 0; i < k.vezes; ++i) {
            auto t0 = Clock::now();
            const char* valor = lista.constData();
            PGresult* r = PQexecParams(conn, bareInsert.constData(), 1, nullptr, &valor, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            PQclear(PQexec(conn, "DELETE FROM velmo.clausula_in_sessao WHERE sessao = velmo.sessao()"));
        }
        porNota[c] = mediana(ours) / k.notas;
        barePorNota[c] = mediana(bare) / k.notas;
    }
    const std::string fretes = [&] {
        PGresult* r = PQexec(conn, "SELECT count(*) FROM velmo_pec.frete_ctrc WHERE situacao = 'P'");
        std::string s = PQgetvalue(r, 0, 0);
        PQclear(r);
        return s;
    }();
    if (fretes != std::to_string(10 * casos[0].vezes + 1000 * casos[1].vezes)) {
        std::fprintf(stderr, "%s: %s bills made\n", quem, fretes.c_str());
        return 1;
    }

    std::printf("freight bills generated from 10 and 1,000 selected notes: %s bills made; %.3f and %.3f statements per note\n",
                fretes.c_str(), comandosPorNota[0], comandosPorNota[1]);
    std::printf("generation ms per note: 10 notes %.3f (bare insert under key 1 %.3f), 1,000 notes %.3f (bare insert %.3f)\n",
                porNota[0], barePorNota[0], porNota[1], barePorNota[1]);
    std::printf("ratio %.2f (ours/bare insert of the notes under key 1, ms per note over 1,000 notes)\n", porNota[1] / barePorNota[1]);
    PQfinish(conn);
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    PQfinish(a);
    return 0;
}
