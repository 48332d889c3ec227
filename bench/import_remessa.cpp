// Imports a 5,000-line warehouse return file of one load (checks on the server and the import
// applied) and prints its lines per second and the statements the import sends, per import and
// per line (the figure: a constant count per import, whatever the file's length). Needs the test
// cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a
// database with the schema.
// Goal: a constant count of statements per import, whatever the file's length.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

#include "BenchDb.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArmazem.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLinhas = 5000;
const char* kQuem = "import_remessa";

// Line `n`: order 9904, product 9904 or 9905, one box each, weights varying with n.
QByteArray linha(int n) {
    const QByteArray produto = n % 2 ? "009904" : "009905";
    return "009904" + produto + "000001" + QByteArray::number(10 + n % 20).rightJustified(6, '0') + ".500" +
           QByteArray::number(n).rightJustified(12, '0') + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_remessa", kQuem);
    PGconn* conn = bench::connect(banco.dsn(), kQuem);
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9904, 'Frigorífico Bench');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9904, 'Cliente');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_liquido) VALUES
  (9904, 9904, 'Corte A', 'KG', 1), (9905, 9905, 'Corte B', 'KG', 1);
INSERT INTO velmo_ven.layout_imp_registro (id_layout_imp_registro, id_layout_imp, tamanho_linha) VALUES (9904, 9904, 40);
INSERT INTO velmo_ven.layout_imp_campo (id_layout_imp_registro, nome, posicao_inicial, tamanho) VALUES
  (9904, 'SEQUENCIAL_PEDIDO', 1, 6), (9904, 'CODIGO_PRODUTO', 7, 6), (9904, 'QUANTIDADE', 13, 6), (9904, 'PESO', 19, 10),
  (9904, 'CODIGO_BARRA', 29, 12);
INSERT INTO velmo_ven.armazem_exportacao (id_armazem_exportacao, id_layout_integracao_ret_fat) VALUES (9904, 9904);
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, local_expedicao, id_armazem_exportacao)
VALUES (9904, 9904, 'A', 9904);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio)
VALUES (9904, 9904, 9904, 9904, 'A', 9904);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_expedido,
                                   quantidade_peso, tipo_unidade_medida, valor_unitario, modo_embarque)
VALUES (99041, 9904, 9904, 2500, 2500, 50000, 'P', 5, 'L'), (99042, 9904, 9905, 2500, 2500, 50000, 'P', 5, 'L');
ANALYZE;)SQL", kQuem);

    QByteArray arquivo;
    for (int n = 1; n <= kLinhas; ++n) arquivo += linha(n);
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const long long antes = db.log().count();
    const auto t0 = Clock::now();
    db.startTransaction();
    const auto layout = loads::LayoutRetornoArmazenagem(9904);
    loads::ImportaArquivoRemessa(9904, arquivo, layout);
    db.commit();
    const double segundos = bench::seconds(t0, Clock::now());
    const long long statements = db.log().count() - antes;
    db.setHandle(nullptr);
    PGresult* r = PQexec(conn, "SELECT count(*) FROM velmo_ven.romaneio_divergencia WHERE sequencial_romaneio = 9904");
    const int divergencias = PQntuples(r) ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    PQfinish(conn);
    std::printf("warehouse return import of %d lines (%d inconsistencies): %.0f lines/s, %lld statements per import (%.4f per line)\n",
                kLinhas, divergencias, kLinhas / segundos, statements, double(statements) / kLinhas);
    return 0;
}
