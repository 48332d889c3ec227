// Times the invoiced-notes screen's list of a 300-note load (the list and its total, as each
// show re-opens them), the body rows of 200 of its notes and the header rows of 200 notes (one
// open of the print routines' header query over the selection table), through the dataset layer and bare
// through libpq, and counts the statements an open sends. Works on a scratch database cloned
// from the migrations' template (scripts/test builds it); VELMO_BENCH_DSN names another
// maintenance database.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "invoicing/U_Nota_Faturada_SQL.h"
#include "platform/db/DataSet.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

// One load of 300 orders with a note each (three items, two discounts), in the four states.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico Bench', 'FRIG');
INSERT INTO velmo_ven.parametros (codigo_empresa) VALUES (1);
INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, alterar_nota_saida) VALUES (1, 'Bench', upper(session_user), 1);
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cascavel', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, codigo_cidade, uf, cgc)
SELECT g, g, 'Entidade ' || g, 'Rua ' || g, '1', 1, 'PR', '12.345.678/0001-' || lpad(g::text, 2, '0') FROM generate_series(1, 300) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, id_entidade, codigo_cidade)
SELECT g, 'Cliente ' || g, 'C' || g, 'PR', g, 1 FROM generate_series(1, 300) g;
INSERT INTO velmo_fin.representante (codigo_representante, razao_social, nome_fantasia) VALUES (1, 'Representante', 'Rep');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Boleto', 'CO');
INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (1, '030', '30 dias');
INSERT INTO velmo_ven.parcela_condicao_pagamento (sequencial_condicao_pagamento, parcela, dias) VALUES (1, 1, 30);
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao) SELECT g, 1000 + g, 'Produto ' || g FROM generate_series(1, 3) g;
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, numero_lacre) VALUES (1, 1, timestamp '2030-06-30 12:00:00', 'L1');
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, situacao, sequencial_romaneio,
                              codigo_representante, id_especie_cobranca, sequencial_condicao_pagamento, ordem_carregamento)
SELECT g, g, 1, g, 1, 'F', 1, 1, 1, 1, g FROM generate_series(1, 300) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio, codigo_cliente,
                                  sequencial_categoria_pedido, especie, serie, situacao, origem, valor_total, observacoes_corpo, data_emissao)
SELECT g, 5000 + g, 1, g, 1, g, 1, 'NF', '1', (ARRAY['G', 'I', 'C', 'R'])[1 + g % 4], 'A', 100 + g, repeat('obs ', 50), timestamp '2030-06-30 00:00:00'
  FROM generate_series(1, 300) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, desconto)
SELECT n * 10 + p, n, p, 2, 10 + p, 20, 0 FROM generate_series(1, 300) n CROSS JOIN generate_series(1, 3) p;
INSERT INTO velmo_mat.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto, percentual, valor)
SELECT n * 10 + k, n, (ARRAY['PR', 'IC'])[k], 5, 1 FROM generate_series(1, 300) n CROSS JOIN generate_series(1, 2) k;
ANALYZE;
)SQL";

// Takes the vector by value, so sorting leaves the caller's samples in run order. The middle index
// gives element 3 of seven samples and element 1 of three; an even count would give the upper of
// the two middle values. An empty vector has no element to return, so callers pass at least one
// sample.
static double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A host that begins with a slash is read by libpq as the directory of a Unix socket, so the
    // default reaches the server running under the source tree without a TCP port.
    const std::string admin = std::getenv("VELMO_BENCH_DSN")
                                  ? std::getenv("VELMO_BENCH_DSN")
                                  : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_notas_faturadas");
    // This session stays on the maintenance database to the end, because PostgreSQL refuses to
    // drop a database from a session connected to it.
    PGconn* a = bench::connect(admin, "notas_faturadas");
    // Without this, dropping a database that does not exist would print a notice on each first
    // run.
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    // FORCE ends sessions still open on a leftover copy, which would otherwise make the drop fail.
    // The drop and the create go out as separate commands because neither may run inside a
    // transaction block.
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", "notas_faturadas");
    if (!bench::run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template", "notas_faturadas")) {
        std::fprintf(stderr, "notas_faturadas: the template database velmo_template is missing (run scripts/test)\n");
        return 1;
    }
    // The dataset layer and the bare libpq calls share this one session, so both meet the same
    // settings, the same data and the same server process.
    PGconn* conn = bench::connect(bench::withDb(admin, name), "notas_faturadas");
    bench::mustRun(conn, kFill, "notas_faturadas");
    Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    // An odd count makes the median a time that was really measured.
    const int runs = 7;
    // Adds up something from the rows read and is printed at the end, so the reading loops have a
    // visible result and cannot be optimised away. The two sides add different things (values and
    // text sizes here, field lengths there), so it does not compare their results.
    long long checksum = 0;
    int linhas = 0, corpo = 0;

    // The list and its total, as the screen opens them for the load.
    std::vector<double> ours, bare;
    const long long antes = db.log().count();
    // Each run builds both queries anew, so a sample holds setting the SQL, binding the parameter,
    // opening and reading every row.
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        Query lista, total;
        lista.SetSql(QString::fromUtf8(invoicing::Q_Nota_Fiscal_SQL));
        lista.ParamByName("romaneio").setAsFloat(1);
        lista.Open();
        total.SetSql(QString::fromUtf8(invoicing::Q_Total_SQL));
        total.ParamByName("romaneio").setAsFloat(1);
        total.Open();
        // The fields are looked up by name once per open; the references then follow the current
        // row, which keeps name lookups out of the row loop.
        Field& nota = lista.FieldByName("NOTA_SAIDA");
        Field& situacao = lista.FieldByName("DESCRICAO_SITUACAO");
        // Restarted in each run so that the printed figure is the last run's row count; 300 listed
        // notes would otherwise add up to 2100 over seven runs.
        linhas = 0;
        for (lista.First(); !lista.Eof(); lista.Next(), ++linhas) checksum += nota.AsInteger() + situacao.AsString().size();
        checksum += total.FieldByName("TOTAL").AsInteger();
        // The sample is taken while both queries are still alive, so their destruction is not part
        // of it.
        ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // Counts the list and the total together, as one run opens both. The division is whole: 14
    // statements over seven runs give 2, and 15 would give 2 as well.
    const long long porAbertura = (db.log().count() - antes) / runs;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        for (const char* texto : {invoicing::Q_Nota_Fiscal_SQL, invoicing::Q_Total_SQL}) {
            // The translation to PostgreSQL's syntax is done inside the timed part, so the bare
            // side pays for it in each run too.
            const QByteArray sql = parseSql(QString::fromUtf8(texto)).pgSql;
            const char* valor = "1";
            // One text value is bound with its type left to the server, so the translated SQL may
            // refer to $1 and no further parameter. The final 0 asks for results as text.
            PGresult* r = PQexecParams(conn, sql.constData(), 1, nullptr, &valor, nullptr, nullptr, 0);
            // A failed query comes back quickly and without rows; stopping here keeps such a time
            // out of the samples.
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                std::fprintf(stderr, "notas_faturadas: %s\n", PQresultErrorMessage(r));
                return 1;
            }
            // Reading one column is enough, since PQexecParams returns after the whole result has
            // arrived and the transfer of the other columns is already in the time.
            for (int k = 0; k < PQntuples(r); ++k) checksum += PQgetlength(r, k, 0);
            PQclear(r);
        }
        bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }

    // The body rows of 200 notes, one open per note as the print routines do.
    std::vector<double> oursCorpo, bareCorpo;
    // Three runs suffice for a median, as each already sums 200 opens. Both sides are timed in the
    // same pass, one after the other.
    for (int i = 0; i < 3; ++i) {
        auto t0 = Clock::now();
        Query q;
        // The text is set once per run and just the parameter changes from note to note, so what
        // is measured is mostly the repeated open.
        q.SetSql(QString::fromUtf8(invoicing::Q_Item_Nota_Frig_SQL));
        corpo = 0;
        for (int n = 1; n <= 200; ++n) {
            q.Close();
            q.ParamByName("SEQUENCIAL_NOTA_SAIDA").setAsFloat(n);
            q.Open();
            // Looked up again after each open instead of keeping a reference across Close.
            Field& d = q.FieldByName("DESCRICAO");
            for (q.First(); !q.Eof(); q.Next(), ++corpo) checksum += d.AsString().size();
        }
        oursCorpo.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        t0 = Clock::now();
        // Translated once for the 200 notes, matching the single SetSql on the other side, and
        // still inside the timed part.
        const QByteArray sql = parseSql(QString::fromUtf8(invoicing::Q_Item_Nota_Frig_SQL)).pgSql;
        for (int n = 1; n <= 200; ++n) {
            // The string must live until the call returns, because valor points into its buffer.
            const std::string v = std::to_string(n);
            const char* valor = v.c_str();
            PGresult* r = PQexecParams(conn, sql.constData(), 1, nullptr, &valor, nullptr, nullptr, 0);
            // Columns are numbered from 0 here, so a change to the select list of
            // Q_Item_Nota_Frig_SQL changes which one is read.
            for (int k = 0; k < PQntuples(r); ++k) checksum += PQgetlength(r, k, 2);
            PQclear(r);
        }
        bareCorpo.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // The header rows of 200 notes, selected under key 0 as the routines of the FRIG companies do.
    bench::mustRun(conn, "DELETE FROM velmo.clausula_in WHERE chave = 0;"
                         "INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, g FROM generate_series(1, 200) g;",
                   "notas_faturadas");
    // The conditions are appended as plain text, so Q_Imprime_Nota_SQL has to end inside its WHERE
    // clause, with no ORDER BY or GROUP BY of its own. The selection sits in the table, so the
    // statement needs no parameter and keeps its length however many notes are chosen.
    const QString cabecalho = QString::fromUtf8(invoicing::Q_Imprime_Nota_SQL) +
                              " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0)"
                              " ORDER BY NOTA_SAIDA.NOTA_SAIDA";
    std::vector<double> oursNota, bareNota;
    int notas = 0;
    const long long antesNota = db.log().count();
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        Query q;
        q.SetSql(cabecalho);
        q.Open();
        Field& endereco = q.FieldByName("ENDERECO_CLIENTE");
        Field& cnpj = q.FieldByName("CGC_CLIENTE");
        notas = 0;
        for (q.First(); !q.Eof(); q.Next(), ++notas) checksum += endereco.AsString().size() + cnpj.AsString().size();
        oursNota.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    const long long porCabecalho = (db.log().count() - antesNota) / runs;
    // Translated once ahead of the loop, unlike the list's SQL, so the bare header samples contain
    // no translation time, while the other side sets its SQL again in each run.
    const QByteArray sqlNota = parseSql(cabecalho).pgSql;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        PGresult* r = PQexecParams(conn, sqlNota.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "notas_faturadas: %s\n", PQresultErrorMessage(r));
            return 1;
        }
        // Read by position, counted from 0, so these indexes depend on the order of the select
        // list. An index past the last column would give length 0 and a libpq notice, not an
        // error.
        for (int k = 0; k < PQntuples(r); ++k) checksum += PQgetlength(r, k, 39) + PQgetlength(r, k, 41);
        PQclear(r);
        bareNota.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }

    const double o = mediana(ours), b = mediana(bare), oc = mediana(oursCorpo), bc = mediana(bareCorpo);
    const double on = mediana(oursNota), bn = mediana(bareNota);
    std::printf("invoiced notes of a 300-note load: %d notes listed; body rows of 200 notes: %d rows; header rows: %d notes\n",
                linhas, corpo, notas);
    std::printf("list open ours %.1f ms, bare libpq %.1f ms; body rows ours %.1f ms, bare %.1f ms; "
                "header of 200 notes ours %.1f ms, bare %.1f ms (checksum %lld)\n",
                o, b, oc, bc, on, bn, checksum);
    // Above 1 the dataset layer is the slower side: medians of 6 ms and 4 ms print 1.50.
    std::printf("ratio %.2f (ours/bare list open), body rows ratio %.2f, header ratio %.2f, %lld statements per open, "
                "%lld per header open\n",
                o / b, oc / bc, on / bn, porAbertura, porCabecalho);
    // The working session ends before the drop, which goes over the maintenance connection.
    PQfinish(conn);
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", "notas_faturadas");
    PQfinish(a);
    return 0;
}
