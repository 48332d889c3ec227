// The return bulletins and export invoices of a purchase note at 10 and at 1,000 rows: the value
// of one bulletin of that many product lines, the note's bulletin list (Q_BO) and its invoice list
// over that many bulletins and invoice lines, each in ms beside a bare query on the same session
// through libpq (a plain SUM over the bulletin's lines; each list's own statement, every value read), with
// the statements each sends; and the statements of one link (the conditional update and the
// list's reopening). Needs the test cluster (scripts/pg start test) and its template database.
// Goal: one statement per value, two per link, whatever the size; at most 3x the bare queries.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Sql.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "purchase_note_bulletins";

// Notes 3750 (10) and 3751 (1,000), copies of the demo's bulletin note: bulletins 3750 and 3751
// with that many product lines (by weight and by box), that many bulletins linked to the note,
// and that many invoices split over it.
const char kFixture[] = R"SQL(
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.id, 'nota_entrada', k.id))).*
  FROM velmo_mat.nota_entrada n, (VALUES (3750), (3751)) k(id) WHERE n.sequencial_nota_entrada = 3741;
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, codigo_cliente, data,
       operacao, sequencial_nota_entrada, nota_entrada)
SELECT 3750000 + t * 10000 + n, 124, 1, 1, date '2026-12-01', 'P', 3749 + t, 1
  FROM generate_series(1, 2) t, generate_series(1, 1000) n WHERE t = 2 OR n <= 10;
INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto,
       quantidade, peso, valor_unitario, codigo_unidade_medida)
SELECT 37500000 + t * 100000 + n, 3750000 + t * 10000 + 1, (SELECT sequencial_produto FROM velmo_ven.produto ORDER BY 1 OFFSET n % 3 LIMIT 1),
       n % 7 + 1, 1.234 * (n % 13 + 1), 3.3333, CASE WHEN n % 3 = 0 THEN 'CX' ELSE 'KG' END
  FROM generate_series(1, 2) t, generate_series(1, 1000) n WHERE t = 2 OR n <= 10;
INSERT INTO velmo_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa) VALUES (3750, 'Bench', 1);
INSERT INTO velmo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda)
SELECT 3750000 + n, 'B-' || n, 3750 FROM generate_series(1, 1000) n;
INSERT INTO velmo_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
SELECT 3750000 + t * 10000 + n, 3749 + t, 3750000 + n, 1 FROM generate_series(1, 2) t, generate_series(1, 1000) n WHERE t = 2 OR n <= 10;
ANALYZE;
)SQL";

double bareMs(PGconn* c, const std::string& sql, int vezes) {
    const auto t0 = Clock::now();
    for (int v = 0; v < vezes; ++v) PQclear(PQexec(c, sql.c_str()));
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

// The same list statement with the note's key as a libpq parameter, every value of every row read.
double bareListMs(PGconn* c, std::string sql, long long nota, int vezes) {
    for (size_t i; (i = sql.find(":SEQUENCIAL_NOTA_ENTRADA")) != std::string::npos;) sql.replace(i, 24, "$1");
    const std::string chave = std::to_string(nota);
    const char* valores[] = {chave.c_str()};
    const auto t0 = Clock::now();
    for (int v = 0; v < vezes; ++v) {
        PGresult* r = PQexecParams(c, sql.c_str(), 1, nullptr, valores, nullptr, nullptr, 0);
        size_t bytes = 0;
        for (int l = 0; l < PQntuples(r); ++l)
            for (int k = 0; k < PQnfields(r); ++k) bytes += std::string(PQgetvalue(r, l, k)).size();
        (void)bytes;
        PQclear(r);
    }
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_boletins", kQuem, kFixture, 1);
    auto& db = lib.db();
    double pior = 0;
    const int vezes = 50;
    for (int t : {1, 2}) {
        const long long nota = 3749 + t, boletim = 3750000 + t * 10000 + 1;
        const int n = t == 1 ? 10 : 1000;
        // The bulletin's value.
        long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) platform::db::Sql(purchase::ValorBoletim_SQL, {{"ID_BOLETIM_OCORRENCIA_DEV", boletim}}).Open();
        const double valor = bench::seconds(t0, Clock::now()) * 1000 / vezes;
        const double comandosValor = double(db.log().count() - antes) / vezes;
        const double valorNu = bareMs(lib.conn,
                                      "SELECT SUM(ROUND(CASE WHEN codigo_unidade_medida = 'KG' THEN peso ELSE quantidade END * valor_unitario, 2)) "
                                      "FROM velmo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = " +
                                          std::to_string(boletim),
                                      vezes);
        // The note's lists.
        const auto lista = [&](const char* texto, double& nosso, double& nu, double& comandos) {
            platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
            q.SetSql(QString::fromUtf8(texto));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
            const long long a = db.log().count();
            const auto i = Clock::now();
            for (int v = 0; v < vezes; ++v) {
                q.Close();
                q.Open();
                for (q.First(); !q.Eof(); q.Next())
                    for (int k = 0; k < q.FieldCount(); ++k) (void)q.Fields(k).AsString();
            }
            nosso = bench::seconds(i, Clock::now()) * 1000 / vezes;
            comandos = double(db.log().count() - a) / vezes;
            nu = bareListMs(lib.conn, texto, nota, vezes);
        };
        double bo = 0, boNu = 0, boComandos = 0, inv = 0, invNu = 0, invComandos = 0;
        lista(purchase::Q_BO_SQL, bo, boNu, boComandos);
        lista(purchase::Q_NotaEntradaInvoice_SQL, inv, invNu, invComandos);
        // One link: the conditional update (taken back here) and the list reopened.
        platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
        q.SetSql(QString::fromUtf8(purchase::Q_BO_SQL));
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        db.startTransaction();
        antes = db.log().count();
        platform::db::Sql(purchase::VinculaBoletim_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"ATUALIZA", 1}, {"ID_BOLETIM_OCORRENCIA_DEV", 3743}})
            .Exec();
        q.Close();
        q.Open();
        const long long comandosVinculo = db.log().count() - antes;
        db.rollback();
        std::printf("%s: %d rows: bulletin value %.3f ms (%.1f statements), bare SUM %.3f ms; bulletin list %.3f ms (%.1f statements), "
                    "bare %.3f ms; invoice list %.3f ms (%.1f statements), bare %.3f ms; one link %lld statements\n",
                    kQuem, n, valor, comandosValor, valorNu, bo, boComandos, boNu, inv, invComandos, invNu, comandosVinculo);
        if (n == 1000) pior = std::max({valorNu > 0 ? valor / valorNu : 0, boNu > 0 ? bo / boNu : 0, invNu > 0 ? inv / invNu : 0});
    }
    std::printf("ratio %.2f (ours/bare, the worst of the bulletin value, the bulletin list and the invoice list at 1,000 rows)\n", pior);
    return 0;
}
