// The header checks of a save after a category change, for orders of 1, 20 and 200 items of the
// demo data (copies of order 205): statements and time per save, which should not grow with the
// items. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements and time per save that do not grow with the items.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "PedidoBench.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "header_save";

// Orders 99601, 99602 and 99603 of company 3 with 1, 20 and 200 items, copied from demo order 205
// after these rows (its customer released from its block, category 2 allowed for its representative).
const char kPreparo[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)
VALUES (99601, upper(session_user), 'Bench', 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)
VALUES (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 4, velmo.sysdate(), 'L');
INSERT INTO velmo_ven.categoria_pedido_representante VALUES (2, 1, 0) ON CONFLICT DO NOTHING;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_cabecalho", kQuem, std::string(kPreparo) + bench::copiasPedido205(99600) + "ANALYZE;\n", 3);
    auto& db = lib.db();
    const QDate emissao = bench::emissaoPedido(db, 99601);
    const int vezes = 10;
    int rc = 0;
    double ultimo = 0;
    for (int c = 1; c <= 3; ++c) {
        const int pedido = 99600 + c;
        auto* browser = pedidoteste::abreNavegador(pedido, emissao);
        // abreNavegador lists the demo company's orders: this one is of company 3.
        browser->MainTable->Close();
        browser->MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(3);
        browser->MainTable->Open();
        auto* m = browser->MainTable;
        auto* d = bench::abreDetalhePedido(browser, true);
        long long comandos = 0;
        double tempo = 0;
        for (int v = 0; v < vezes; ++v) {
            m->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(v % 2 == 0 ? 2 : 1);
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            try {
                d->ValidaCabecalhoPedido();
            } catch (const rtl::EAbort&) {
                rc = 1;
            }
            tempo += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
        }
        d->Free();
        browser->Free();
        const int itens = c == 1 ? 1 : c == 2 ? 20 : 200;
        ultimo = double(comandos) / vezes;
        std::printf("order of %d items: %lld statements per header save, %.4f s\n", itens, comandos / vezes, tempo / vezes);
    }
    std::printf("statements per header save after a category change (200 items): %.0f\n", ultimo);
    return rc;
}
