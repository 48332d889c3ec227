// The reception comparison of a purchase note's conference page: the screen's statement opened
// through the dataset layer and every row read, for notes of 10 and 1,000 items each received
// on one line, beside the bare call of the comparison function through libpq; and the
// statements one open sends. Needs the test cluster (scripts/pg start test) and its template
// database, or VELMO_BENCH_DSN naming a database with the schema.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "purchase/ConferenciaNotaEntrada_SQL.h"

using Clock = std::chrono::steady_clock;

// Both sides run on one connection. In each round the bare call goes first and the dataset second,
// and each side keeps its own fastest round, so a slow round on either side drops out of the
// ratio.
int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Declared first so that it is destroyed last, after the query and the database object that
    // work on its database.
    bench::OwnDatabase banco("velmo_bench_conferencia", "purchase_note_conference");
    PGconn* conn = bench::connect(banco.dsn(), "purchase_note_conference");
    // Note 9920 with 10 items, note 9921 with 1,000; each product received on one line short of a box.
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9901, 'Frigorífico Bench') ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (9901, 'Fornecedor Bench');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao)
SELECT 'B' || lpad(g::text, 5, '0'), 'KG', 'MATERIAL ' || g FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material)
SELECT 990000 + g, 990000 + g, 'Produto ' || g, 'KG', 'B' || lpad(g::text, 5, '0') FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor, situacao)
VALUES (9920, 9901, 9920, '1', 9901, 'D'), (9921, 9901, 9921, '1', 9901, 'D');
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, quantidade_caixa)
SELECT 990000 + g, CASE WHEN g <= 10 THEN 9920 ELSE 9921 END, 'B' || lpad(g::text, 5, '0'), 20, 2 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, codigo_fornecedor)
VALUES (9920, 9901, current_date, 9920, '1', 9901), (9921, 9901, current_date, 9921, '1', 9901);
INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso, quantidade)
SELECT 990000 + g, CASE WHEN g <= 10 THEN 9920 ELSE 9921 END, 990000 + g, 19.5, 1 FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                   "purchase_note_conference");
    // The Database borrows the connection opened above, so both sides share one session; this
    // function still closes it. The query finds the Database by the name "Data_Base", so the two
    // names must match.
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
    q.SetSql(QString::fromUtf8(purchase::Q_DivergenciaRecepcaoFisica_SQL));
    const int runs = 8;
    double figura10 = 0, figura1000 = 0;
    for (const int nota : {9920, 9921}) {
        // The key is written into the text here, while the screen's statement takes it as a
        // parameter. The text is built once per note, outside the timed part.
        const std::string bare = "SELECT * FROM velmo_mat.pkg_nota_entrada__ppl_divergencia_nota(" + std::to_string(nota) + ")";
        // Starting values in seconds, far above any real run, so the first round replaces them.
        double melhorBare = 1e9, melhorNosso = 1e9;
        long long linhas = 0, statements = 0;
        for (int i = 0; i < runs; ++i) {
            auto b0 = Clock::now();
            PGresult* r = PQexec(conn, bare.c_str());
            const int n = PQntuples(r), c = PQnfields(r);
            std::size_t bytes = 0;
            // libpq returns text values ended by a zero byte, and an SQL NULL as an empty string,
            // so strlen holds for each cell. The pointers are valid only until PQclear, which is
            // why the reading comes before it.
            for (int l = 0; l < n; ++l)
                for (int k = 0; k < c; ++k) bytes += std::strlen(PQgetvalue(r, l, k));
            PQclear(r);
            melhorBare = std::min(melhorBare, bench::seconds(b0, Clock::now()));
            (void)bytes;
            // Read before the clock starts, and compared again after it stops, so that counting
            // statements adds nothing to the time.
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            // The query is still open from the previous round; closing it makes Open run the
            // statement again with the note's key.
            q.Close();
            q.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).setValue(nota);
            q.Open();
            // Reset each round, so the printed figure is the rows of one open and not the sum of
            // eight.
            linhas = 0;
            for (q.First(); !q.Eof(); q.Next()) {
                (void)q.FieldByName(QStringLiteral("QUANTIDADE_DIFERENCA")).AsString();
                ++linhas;
            }
            melhorNosso = std::min(melhorNosso, bench::seconds(t0, Clock::now()));
            statements = db.log().count() - antes;
        }
        q.Close();
        // With 0.0020 s bare and 0.0050 s ours the ratio is 2.50. It goes to the figure of the
        // note just measured.
        const double ratio = melhorNosso / melhorBare;
        (nota == 9920 ? figura10 : figura1000) = ratio;
        std::printf("note of %lld items: bare %.4f s, ours %.4f s, %lld statement(s) per open, ratio %.2f\n", linhas, melhorBare,
                    melhorNosso, statements, ratio);
    }
    // Detached before PQfinish, because the Database object lives until main returns and would
    // otherwise hold a freed connection.
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("ratio %.2f (ours/bare reception comparison at 1,000 items; %.2f at 10)\n", figura1000, figura10);
    return 0;
}
