// Writes the item groups of the NF-e text (TX2NFe::gerarTX2ItensNFe) for notes of 10 and 1,000
// items, each item with an export row, a drawback-only export row, a fuel-origin row, a drawback
// act on its order item and a share of two purchase notes of its order's container, and prints
// the time per item beside the same statements sent bare (recorded with their values from a
// writing of ours, each prepared once and run through libpq, every row read as its lines: the
// least the same work needs) and the statements per item.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare statements per item; the statements of a note the same for 10 and
// 1,000 items (none per item).
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Reenvio.h"
#include "BenchDb.h"
#include "NotasTX2Bench.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_tx2_parts"); }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_tx2_parts", "edoc_tx2_parts");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_tx2_parts");
    bench::notasTX2(conn, "edoc_tx2_parts");
    executa(conn, R"SQL(
INSERT INTO velmo_nfe.exportacao_item_nota (id_exportacao_item_nota, id_nota_fiscal, id_item_nota, numero_drawback,
       numero_registro_exportacao, chave_nfe_exportacao, quantidade_exportada)
SELECT 2 * g + k, CASE WHEN g <= 10 THEN 990010 ELSE 990011 END, 99000000 + g, CASE WHEN k = 1 THEN '20260000001' END,
       CASE WHEN k = 0 THEN '260000000001' END, CASE WHEN k = 0 THEN '41261245678912000155550010000000101000000101' END,
       CASE WHEN k = 0 THEN 10 END
  FROM generate_series(1, 1010) g CROSS JOIN generate_series(0, 1) k;
INSERT INTO velmo_nfe.origem_combustivel_item (id_origem_combustivel_item, id_nota_fiscal, id_item_nota, indicador_importacao,
       codigo_uf_origem, percentual_origem)
SELECT g, CASE WHEN g <= 10 THEN 990010 ELSE 990011 END, 99000000 + g, 0, 41, 100 FROM generate_series(1, 1010) g;
-- Both notes sell from orders of an indirect-export category: each item's order item has a
-- drawback act, each order a container bought through two purchase notes.
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, sub_operacao, venda_exportacao_indireta) VALUES (9904, 'EXP', 1);
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido)
VALUES (990010, 9904, 9904, 9904), (990011, 9904, 9904, 9904);
UPDATE velmo_mat.nota_saida SET sequencial_pedido = sequencial_nota_saida WHERE sequencial_nota_saida IN (990010, 990011);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, numero_drawback)
SELECT 99000000 + g, CASE WHEN g <= 10 THEN 990010 ELSE 990011 END, 9904, '20260000002' FROM generate_series(1, 1010) g;
UPDATE velmo_ven.item_saida_produto SET sequencial_item_pedido = id_item_saida_produto WHERE id_item_saida_produto BETWEEN 99000001 AND 99001010;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, chave_acesso)
VALUES (990010, 9904, 10, '41261244555666000199550010000000101000000108'), (990011, 9904, 11, '41261244555666000199550010000000111000000115');
INSERT INTO velmo_ven.container (id_container, sequencial_pedido, exportacao_indireta) VALUES (990010, 990010, 1), (990011, 990011, 1);
INSERT INTO velmo_ven.container_export_indireta (id_container_export_indireta, id_container, sequencial_nota_entrada, numero_re)
SELECT 2 * c + k, c, 990010 + k, NULL FROM (VALUES (990010), (990011)) v(c) CROSS JOIN generate_series(0, 1) k;
ANALYZE;)SQL");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    edoc::TX2NFe escritor(QStringLiteral("Homologação"));

    PGconn* nua = bench::connect(dsn, "edoc_tx2_parts");
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, "edoc_tx2_parts");
    reenvio.naSessaoDe(db);
    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [nota, n] : {std::pair{990010LL, 10}, std::pair{990011LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sGrupos = 0, sLeitura = 0;
        long long enviados = 0;
        std::vector<platform::db::SentStatement> comandos;
        for (int v = 0; v < vezes; ++v) {
            QStringList l;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            escritor.gerarTX2ItensNFe(l, nota, 9904);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sGrupos += bench::seconds(t0, t1);
            if (l.count(QStringLiteral("INCLUIRPARTE=LA18")) != n || l.count(QStringLiteral("INCLUIRITEM")) != n ||
                l.count(QStringLiteral("INCLUIRPARTE=ExportInd")) != 2 * n)
                ++falhas;

            // The bare text: the statements of the first writing sent again through libpq.
            if (v == 0) {
                bench::GravaEnviadas grava(db, comandos);
                QStringList w;
                escritor.gerarTX2ItensNFe(w, nota, 9904);
            }
            std::string texto;
            auto t2 = Clock::now();
            reenvio.envia(comandos, texto);
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (texto.empty()) ++falhas;
        }
        statements[i++] = enviados;
        const double msGrupos = sGrupos * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d items: item groups %.3f ms per item, bare statements %.3f ms per item, %.3f statements per item\n", n, msGrupos,
                    msLeitura, double(enviados) / n);
        if (n == 1000) {
            char b[220];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare per item, item groups of a note of 1,000 items against their statements sent bare), "
                          "%.3f statements per item",
                          msLeitura > 0 ? msGrupos / msLeitura : 0.0, double(enviados) / n);
            linha = b;
        }
    }
    reenvio.solta();
    PQfinish(nua);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per note differ: %lld for 10 items, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
