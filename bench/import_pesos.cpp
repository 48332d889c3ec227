// Imports a 5,000-box file of one order through the load detail's box import and prints its rows
// per second beside a bare COPY of the same rows (the ratio is the figure to compare) and the
// statements per box. Needs the test cluster (scripts/pg start test) and its template database,
// or VELMO_BENCH_DSN naming a database with the schema.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kCaixas = 5000;
const char* kQuem = "import_pesos";

// Line `n` of the file: a generated box number, weights varying with n.
QByteArray linha(int n) {
    QByteArray l(75, ' ');
    auto poe = [&l](int posicao, const QByteArray& t) { l.replace(posicao - 1, t.size(), t); };
    poe(1, "009903");
    poe(8, "00000000");
    poe(17, "000");
    poe(29, "9903");
    poe(39, QByteArray::number(10 + n % 20).rightJustified(4, '0') + "," + QByteArray::number(n % 1000).rightJustified(3, '0'));
    poe(48, "000,500");
    poe(56, "001");
    poe(63, "20260302");
    poe(72, "1405");
    return l + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_pesos", kQuem);
    PGconn* conn = bench::connect(banco.dsn(), kQuem);
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9903, 'Frigorífico Bench');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9903, 'Cliente');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_liquido) VALUES (9903, 9903, 'Corte', 'KG', 1);
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9903, 9903);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio)
VALUES (9903, 9903, 9903, 9903, 'A', 9903);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, tipo_unidade_medida,
                                   valor_unitario, modo_embarque)
VALUES (9903, 9903, 9903, 100, 'P', 5, 'B');
ANALYZE;)SQL", kQuem);

    QTemporaryDir pasta;
    {
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("009903.EXP")));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        for (int n = 1; n <= kCaixas; ++n) f.write(linha(n));
    }
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const long long antes = db.log().count();
    const auto t0 = Clock::now();
    loads::ImportaPesosRomaneio(9903, pasta.path());
    const double importa = bench::seconds(t0, Clock::now());
    const long long statements = db.log().count() - antes;
    db.setHandle(nullptr);

    // The same rows by a bare COPY, the floor of what writing them costs.
    bench::mustRun(conn, "DELETE FROM velmo_ven.item_pedido_lote", kQuem);
    const auto c0 = Clock::now();
    PGresult* inicio = PQexec(conn, "COPY velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, "
                                    "numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem) FROM STDIN");
    const bool aberto = PQresultStatus(inicio) == PGRES_COPY_IN;
    PQclear(inicio);
    if (!aberto) return 2;
    for (int n = 1; n <= kCaixas; ++n) {
        const std::string r = std::to_string(n) + "\t9903\t" + std::to_string(n) + "\t12.345\t99903001234\t2026-03-02 14:05\t9903\t1\t"
                              "2026-03-02 14:05\t0.5\n";
        PQputCopyData(conn, r.data(), int(r.size()));
    }
    PQputCopyEnd(conn, nullptr);
    PGresult* res = PQgetResult(conn);
    const bool copiou = PQresultStatus(res) == PGRES_COMMAND_OK;
    PQclear(res);
    const double copia = bench::seconds(c0, Clock::now());
    PQfinish(conn);
    if (!copiou) return 2;
    std::printf("box import of %d boxes: %.0f rows/s, bare COPY %.0f rows/s (ratio %.1f; goal at most 2), %.4f statements per box\n", kCaixas,
                kCaixas / importa, kCaixas / copia, importa / copia, double(statements) / kCaixas);
    return 0;
}
