// Records a goods return against an order of 500 items with 50 and then 500 items on the work
// list, as the wizard's "Atualiza Pedido Devolvido" does, and undoes it: statements per item and
// time per return. Needs the test cluster (scripts/pg start test) and its template database.

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "invoicing/U_DevolucaoPedido.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "devolucao_pedido";

// Order 99801 of customer 4 with 500 billed items of one product each; a return reason.
const char kPedido[] = R"SQL(
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao)
VALUES (99801, '99801', 1, 4, velmo.sysdate());
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida)
SELECT 998000 + n, 998000 + n, 'Produto devolução ' || n, 'KG' FROM generate_series(1, 500) n;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_faturar)
SELECT 998000 + n, 99801, 998000 + n, 10, 10 FROM generate_series(1, 500) n;
INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (99801, 'Bench');
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_devolucao", kQuem, kPedido, 1);
    auto& db = lib.db();
    int rc = 0;
    double porItem = 0;
    for (int itens : {50, 500}) {
        invoicing::Devolucao d{.sequencial_pedido = 99801, .codigo_motivo = 99801, .tipo_devolucao = QStringLiteral("D")};
        for (int n = 1; n <= itens; ++n) d.itens.push_back({998000 + n, rtl::Decimal(1), rtl::Decimal(0)});
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        const qint64 id = invoicing::AtualizaPedidoDevolvido(d);
        const double tempo = bench::seconds(t0, Clock::now());
        const double comandos = double(db.log().count() - antes);
        const int gravados = db.scalar(QStringLiteral("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 99801"
                                                      " AND quantidade_devolvida = 1")).toInt();
        if (gravados != itens) rc = 1;
        invoicing::DesfazDevolucao(id);
        porItem = comandos / itens;
        std::printf("return of %d items: %.0f statements (%.2f per item), %.4f s (%.3f ms per item)\n", itens, comandos, porItem,
                    tempo, tempo * 1000 / itens);
    }
    std::printf("%.2f statements per returned item (500 items), one call per item plus the return\n", porItem);
    return rc;
}
