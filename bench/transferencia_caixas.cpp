// Moves 100 and 1,000 shipped boxes with ">>" of the box-transfer screen, to another order on
// this database and to an order of the master site (a second database, both committing in one
// two-phase commit), and back again. Prints the time, the boxes per second and the statements
// per box on both sites. Needs the test cluster (scripts/pg start test) and its template.
#include <libpq-fe.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "transferencia_caixas";

const char kProdutoPedidos[] =
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (9851, 98501, 'ALCATRA BENCH')"
    " ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_categoria_pedido)"
    " SELECT k, k, 1, (SELECT min(codigo_cliente) FROM velmo_fin.cliente), 'A', 1 FROM (VALUES (%1), (%2)) v (k);"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
    " SELECT k * 10 + 1, k, 9851 FROM (VALUES (%1), (%2)) v (k);";

std::string pedidos(int a, int b) {
    return QString::fromLatin1(kProdutoPedidos).arg(a).arg(b).toStdString();
}

std::string caixas(int n) {
    return "DELETE FROM velmo_ven.controle_etiqueta; DELETE FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido IN (98511, 98521);"
           "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, peso,"
           " quantidade) SELECT 9850000 + k, 98511, 'B' || k, 9851, 10, 1 FROM generate_series(1, " + std::to_string(n) + ") k;"
           "ANALYZE velmo_ven.item_pedido_lote;";
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::OwnDatabase masterDb("velmo_bench_transferencia_master", kQuem);
    {
        PGconn* m = bench::connect(masterDb.dsn(), kQuem);
        bench::loadDemo(m, kQuem);
        bench::mustRun(m, pedidos(9951, 9952), kQuem);
        PQfinish(m);
    }
    setenv("VELMO_MASTER_DSN", masterDb.dsn().c_str(), 1);
    bench::Biblioteca lib("velmo_bench_transferencia", kQuem, pedidos(9851, 9852), 1);
    auto& local = lib.db();
    auto& script = lib.script;
    int rc = 0;
    double porSegundo = 0;
    std::map<std::pair<int, int>, std::array<long long, 2>> porMovimento;
    for (int n : {100, 1000}) {
        for (int destino : {9852, 9951}) {
            bench::mustRun(lib.conn, caixas(n), kQuem);
            auto* tela = platform::ui::Form::Create<invoicing::TF_ExportacaoProdutosExpedidos>(nullptr);
            tela->nedtPedOrigem->SetValue(9851);
            tela->nedtPedOrigemExit(tela->nedtPedOrigem);
            tela->nedtPedDestino->SetValue(destino);
            tela->nedtPedDestinoExit(tela->nedtPedDestino);
            tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
            tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
            auto& master = *velmo::DataModule_Library->Master();
            const char* onde = destino == 9852 ? "this database" : "the master";
            for (int volta = 0; volta < 2; ++volta) {
                script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Deseja transferir todas caixas"), int(platform::ui::IDYES));
                const long long antes = local.log().count() + master.log().count();
                const auto t0 = Clock::now();
                try {
                    if (volta == 0) tela->btnOrigemDestinoTodosClick(nullptr);
                    else tela->btnDestinoOrigemTodosClick(nullptr);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "%s: %s\n", kQuem, e.what());
                    return 1;
                }
                const double s = bench::seconds(t0, Clock::now());
                const long long comandos = local.log().count() + master.log().count() - antes;
                const int deixadas = tela->Q_Origem->RecordCount();
                if ((volta == 0 && deixadas != 0) || (volta == 1 && deixadas != n)) {
                    std::fprintf(stderr, "%s: %d boxes left in the origin\n", kQuem, deixadas);
                    rc = 1;
                }
                if (volta == 0 && destino == 9951 && n == 1000) porSegundo = n / s;
                std::printf("%4d boxes %s %s: %.3f s, %.0f boxes/s, %lld statements (%.2f per box)\n", n, volta == 0 ? "to" : "back from",
                            onde, s, n / s, comandos, double(comandos) / n);
                porMovimento[{destino, volta}][n == 100 ? 0 : 1] = comandos;
            }
            tela->Free();
        }
    }
    if (!script.Done()) {
        std::fprintf(stderr, "%s: the dialogs did not come as expected\n", kQuem);
        rc = 1;
    }
    std::printf("boxes per second, 1,000 boxes to the master: %.0f\n", porSegundo);
    // The goal: a move's statements do not grow with its boxes.
    for (const auto& [movimento, comandos] : porMovimento)
        std::printf("statements a move %s %s: %lld for 100 boxes, %lld for 1,000 (goal: the same)\n", movimento.second == 0 ? "to" : "back from",
                    movimento.first == 9852 ? "this database" : "the master", comandos[0], comandos[1]);
    return rc;
}
