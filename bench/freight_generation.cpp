// Times the generation of freight bills from selected invoiced notes as the generation screen
// runs it (key 1 of the selection table emptied and filled with the notes in one statement, then
// the freight package's call, all committed together) for 10 and for 1,000 selected notes,
// beside the least the same work needs, bare through libpq: the notes under key 1, then one
// insert of the bills and one of their transported notes (the package's own columns, its look-ups
// of company, numbering and series left out), undone after the clock stops; and counts the
// statements per note through the dataset layer's log. Works on a scratch database cloned from the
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

// The bills of the notes under key 1 and their transported notes, bare: the rows the package
// writes, with its joins of note, customer, recipient, company and load.
static const char kBareFretes[] = R"SQL(
WITH notas AS (
  SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.nota_saida, ns.serie, ns.data_emissao, ns.valor_total, ns.id_nota_fiscal,
         cli.id_entidade destinatario, COALESCE(des.codigo_cidade, cli.codigo_cidade) cidade_entrega,
         row_number() OVER (ORDER BY ns.sequencial_nota_saida) n
    FROM velmo.clausula_in c JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = c.numero
    LEFT JOIN velmo_fin.cliente cli ON cli.codigo_cliente = ns.codigo_cliente
    LEFT JOIN velmo_ven.entidade des ON des.id_entidade = cli.id_entidade
   WHERE c.chave = 1
), fretes AS (
  INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao,
         situacao_cte, liberado, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, nota_propria,
         propriedade_rural_remetente, propriedade_rural_destinatario, codigo_frete, tipo_preco, quempaga, id_entidade_remetente,
         id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, peso_frete, peso_fatura, total_fatura,
         unidade_medida, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, valor_total, base_calculo,
         aliquota, valor_icms, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada,
         total_nf_transportada, modelo_nf_transportada, codigo_veiculo, placa, uf_placa, marca_veiculo, codigo_motorista)
  SELECT nextval('velmo_pec.sq_frete_ctrc'), n.codigo_empresa, 900000 + n.n, 'U', date_trunc('day', now()), date_trunc('day', now()),
         'P', 'D', 0, 0, 'N', 0, 'P', 'I', 1, 0, 0, 0, 1, 0, 1, n.destinatario, emp.codigo_cidade, n.cidade_entrega, 1,
         12000, 12000, n.valor_total, 1, 850, 0, 0, 0, 0, 850, 850, 0, 0, n.sequencial_nota_saida, n.nota_saida, n.serie,
         n.data_emissao, n.valor_total, CASE WHEN n.id_nota_fiscal IS NOT NULL THEN '55' ELSE '1A' END,
         r.codigo_veiculo, r.placa_veiculo, r.uf_placa, r.marca_veiculo, r.codigo_motorista
    FROM notas n JOIN velmo_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
    LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 2
   ORDER BY n.n
  RETURNING id_frete_ctrc, sequencial_nota_saida
)
INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, modelo_nf,
       serie, numero_documento, data_emissao, valor_produtos, valor_total_nf)
SELECT nextval('velmo_pec.sq_frete_ctrc_nota'), f.id_frete_ctrc, n.sequencial_nota_saida, 1,
       CASE WHEN n.id_nota_fiscal IS NOT NULL THEN '55' ELSE '1A' END, n.serie, n.nota_saida, n.data_emissao, n.valor_total,
       n.valor_total
  FROM fretes f JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = f.sequencial_nota_saida
)SQL";

// Takes the vector by value, so sorting leaves the caller's samples in their order. An odd count
// gives the true middle: 7 samples give index 3, 3 samples give index 1. An even count would give
// the upper of the two middle values, and an empty vector must not be passed, as index 0 would not
// exist.
static double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// For each case the kit's rounds run first and stay committed, then the bare rounds run and are
// rolled back. The bare inserts therefore meet tables that already hold the kit's bills, and the
// bill count at the end sees the kit's work alone.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* quem = "freight_generation";
    const std::string admin = std::getenv("VELMO_BENCH_DSN")
                                  ? std::getenv("VELMO_BENCH_DSN")
                                  : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_freight_generation");
    PGconn* a = bench::connect(admin, quem);
    // Silences the notice PostgreSQL gives when DROP DATABASE IF EXISTS finds nothing to drop.
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    // CREATE DATABASE fails when the name is taken, so a leftover of the same name goes first;
    // FORCE ends sessions still connected to it.
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    if (!bench::run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template", quem)) {
        std::fprintf(stderr, "%s: the template database velmo_template is missing (run scripts/test)\n", quem);
        return 1;
    }
    // The scratch database gets a connection of its own. The admin one stays open beside it
    // because PostgreSQL refuses to drop the database a session is connected to.
    PGconn* conn = bench::connect(bench::withDb(admin, name), quem);
    bench::mustRun(conn, kFill, quem);
    Database db(QStringLiteral("Data_Base"));
    // The dataset layer works on the same connection that the bare statements use directly, so
    // both sides are measured in one server session with the same settings.
    db.setHandle(conn);

    struct Caso {
        long long romaneio;
        int primeira, notas, vezes;
    };
    // The ranges must match how kFill shares out the notes: 1 to 10 belong to load 1, and 11 to
    // 1010 (11 + 1000 - 1) to load 2. The repeat counts are odd so that the median is a real
    // middle sample; the large case repeats less because each round makes 1,000 bills.
    const Caso casos[] = {{1, 1, 10, 7}, {2, 11, 1000, 3}};
    double porNota[2] = {0, 0}, barePorNota[2] = {0, 0}, comandosPorNota[2] = {0, 0};
    // One array parameter carries all the notes, so the bare side also fills the key in a single
    // statement whatever their number. The key must stay 1, the one kBareFretes selects by.
    const QByteArray bareInsert =
        "INSERT INTO velmo.clausula_in_sessao (chave, numero) SELECT 1, n FROM unnest(CAST($1 AS numeric[])) n";
    for (int c = 0; c < 2; ++c) {
        const Caso& k = casos[c];
        QList<long long> notas;
        for (int n = k.primeira; n < k.primeira + k.notas; ++n) notas << n;
        std::vector<double> ours, bare;
        // Taken before the kit's rounds and compared right after them, so the difference covers
        // these rounds and not the fill.
        const long long antes = db.log().count();
        for (int i = 0; i < k.vezes; ++i) {
            auto t0 = Clock::now();
            // The clock stops after this call returns, so the time of the kit includes the commit.
            // Every round generates from the same notes again and adds another bill for each one.
            ConfirmaComOTrabalhoDoChamador(db, [&] {
                // Emptying the key has to come before filling it: numbers left under key 1 would
                // otherwise be selected along with this round's notes.
                velmo::LimpaClausulaIn(1);
                velmo::InsereClausulaInNumeros(1, notas);
                // Weights and the freight value travel as decimal text, which avoids binary
                // rounding. The 12000 and 850 here are also written as literals in kBareFretes;
                // change them together, or the two sides store different bills.
                Sql(freight::GerarFrete_SQL, {{"sequencial_romaneio", k.romaneio}, {"id_entidade_remetente", 1},
                                              {"id_preco_frete", 0}, {"id_natureza_carga", 1}, {"quem_paga", 0},
                                              {"observacao", QString()}, {"sequencial_transportadora", 0},
                                              {"considerar_peso", QStringLiteral("12000.000")}, {"valor_frete", QStringLiteral("850.00")},
                                              {"peso_nota", QStringLiteral("12000.000")}, {"tipo_frete", 1}})
                    .Exec();
            });
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        // Averages over rounds, then over notes. If a generation took 5 statements, this would
        // give 0.5 for 10 notes and 0.005 for 1,000, so a constant number per generation shows as
        // a figure falling a hundredfold.
        comandosPorNota[c] = double(db.log().count() - antes) / k.vezes / k.notas;
        QStringList textos;
        for (long long n : notas) textos << QString::number(n);
        // Builds a PostgreSQL array literal such as {11,12,13}, which the CAST in bareInsert turns
        // into numerics. It is made once, outside the clock.
        const QByteArray lista = "{" + textos.join(u',').toLatin1() + "}";
        for (int i = 0; i < k.vezes; ++i) {
            // BEGIN stays outside the clock and the ROLLBACK below comes after it stops, so the
            // bare time holds the two statements without a commit. Undoing each round also lets
            // the next reuse the same bill numbers, 900001 onwards; only the sequences keep
            // advancing.
            PQclear(PQexec(conn, "BEGIN"));
            auto t0 = Clock::now();
            // The pointer refers to the buffer of lista, which must stay alive and unchanged
            // during the call. No length is passed because the parameter goes as zero-terminated
            // text.
            const char* valor = lista.constData();
            PGresult* r = PQexecParams(conn, bareInsert.constData(), 1, nullptr, &valor, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            // Bills and their transported notes are written by one statement, whose second insert
            // reads the ids returned by the first. The status checked is that of the whole
            // statement, so a failure in either insert stops the run.
            r = PQexec(conn, kBareFretes);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            PQclear(PQexec(conn, "ROLLBACK"));
        }
        porNota[c] = mediana(ours) / k.notas;
        barePorNota[c] = mediana(bare) / k.notas;
    }
    // Runs after the last rollback, and kFill inserts no bills, so what it counts comes from the
    // kit's rounds. The lambda copies the text out before PQclear frees the result that holds it.
    const std::string fretes = [&] {
        PGresult* r = PQexec(conn, "SELECT count(*) FROM velmo_pec.frete_ctrc WHERE situacao = 'P'");
        std::string s = PQgetvalue(r, 0, 0);
        PQclear(r);
        return s;
    }();
    // One bill per note and round is expected: 10 * 7 + 1000 * 3 = 3070. Without this check, a
    // generation that skipped notes would pass for a fast one.
    if (fretes != std::to_string(10 * casos[0].vezes + 1000 * casos[1].vezes)) {
        std::fprintf(stderr, "%s: %s bills made\n", quem, fretes.c_str());
        return 1;
    }

    std::printf("freight bills generated from 10 and 1,000 selected notes: %s bills made; %.3f and %.3f statements per note\n",
                fretes.c_str(), comandosPorNota[0], comandosPorNota[1]);
    std::printf("generation ms per note: 10 notes %.3f (bare key and bill inserts %.3f), 1,000 notes %.3f (bare %.3f)\n",
                porNota[0], barePorNota[0], porNota[1], barePorNota[1]);
    // Above 1 the kit is slower: 0.30 ms against 0.10 ms per note would print 3.00.
    std::printf("ratio %.2f (ours/bare inserts of the notes under key 1 and of their bills, ms per note over 1,000 notes)\n", porNota[1] / barePorNota[1]);
    // The scratch connection is closed before its database is dropped through the admin
    // connection.
    PQfinish(conn);
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    PQfinish(a);
    return 0;
}
