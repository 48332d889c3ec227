// The order print dialog on 200 orders of 20 items: each band report laid out (as the preview
// shows it) and the dot-matrix page, in pages per second, beside the order and item queries
// run bare. Needs the test cluster (scripts/pg start test) and its template database.
#include <libpq-fe.h>

#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "orders/relatorios/U_DigitacaoPedidoParametroRelatorio.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "order_reports";

// Order keys run from 9937001 to 9937200, and an item's key is its order's key times 100 plus k,
// so items of different orders can't collide: order 9937001 with k = 20 gives item 993700120,
// product 3, quantity 30 at 40. The last insert lists the 200 orders under key 2 of clausula_in,
// which the dialog's filter reads.
const char kPedidos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos)
VALUES (99371, upper(session_user), 'Bench', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, sequencial_regiao_venda, situacao, fechado, expedido, reentrega, data_emissao)
SELECT 9937000 + g, 9937000 + g, 1, 1, 1, 1, (SELECT min(sequencial_regiao_venda) FROM velmo_fin.regiao_venda),
       'A', 1, 0, 0, date_trunc('day', velmo.sysdate())
  FROM generate_series(1, 200) g;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_peso, expedido, modo_embarque, tipo_unidade_medida, valor_unitario)
SELECT (9937000 + g) * 100 + k, 9937000 + g, 1 + k % 3, 10 + k, 0, 0, 'L', 'P', 20 + k
  FROM generate_series(1, 200) g CROSS JOIN generate_series(1, 20) k;
INSERT INTO velmo.clausula_in (chave, numero) SELECT 2, 9937000 + g FROM generate_series(1, 200) g;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dir;
    // Points the Epson destination at a file in the temporary directory, which is deleted with its
    // contents when main returns.
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), dir.filePath(QStringLiteral("lpt1.prn")));
    bench::Biblioteca lib("velmo_bench_relatorios", kQuem, kPedidos, 1);
    auto* d = platform::ui::Form::Create<orders::TF_DigitacaoPedidoParametroRelatorio>(nullptr);
    // The filter uses the alias P of the dialog's order query and must keep the same key 2 that
    // kPedidos fills; with another key no order would match.
    d->ImprimePedidos({QStringLiteral(" AND EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = P.SEQUENCIAL_PEDIDO) "), {}, {}});
    d->Q_Pedidos->Open();
    std::string linha;
    int paginasTotal = 0;
    for (auto* r : {d->Report1, d->Report2, d->RepModeloB}) {
        // Each report has its own clock, and the page count is read only after it stops.
        const auto t0 = Clock::now();
        r->Gerar();
        const double s = bench::seconds(t0, Clock::now());
        paginasTotal += r->TotalPaginas();
        char parte[160];
        std::snprintf(parte, sizeof parte, "%s %d pages %.1f pages/s; ", r->objectName().toUtf8().constData(), r->TotalPaginas(),
                      r->TotalPaginas() / s);
        linha += parte;
    }
    d->RadioGroup1->SetItemIndex(orders::TF_DigitacaoPedidoParametroRelatorio::VendaMatricial);
    d->RadioGroup2->SetItemIndex(orders::TF_DigitacaoPedidoParametroRelatorio::DoisPorPagina);
    const auto m0 = Clock::now();
    // Calls the button's handler directly, so the measured time is that of the whole handler with
    // the two choices set above.
    d->B_ImprimeClick(d->B_Imprime);
    const double sm = bench::seconds(m0, Clock::now());
    const int pm = int(d->RDprint1->Paginas().size());
    // The two queries bare: the orders, then each order's items.
    const auto q0 = Clock::now();
    // The query is still open from before the reports, so it is closed to have its opening counted
    // here.
    d->Q_Pedidos->Close();
    d->Q_Pedidos->Open();
    for (d->Q_Pedidos->First(); !d->Q_Pedidos->Eof(); d->Q_Pedidos->Next()) {
        d->Q_ItemPedido->Close();
        // A double holds these seven-digit keys exactly. With one item opening per order, the loop
        // makes 200 openings besides that of the orders.
        d->Q_ItemPedido->ParamByName(QStringLiteral("sequencial_pedido")).setValue(d->Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
        d->Q_ItemPedido->Open();
    }
    const double sq = bench::seconds(q0, Clock::now());
    d->Free();
    std::printf("order prints of 200 orders of 20 items: %sdot-matrix %d pages %.1f pages/s (%.0f ms); the two queries bare: %.0f ms\n",
                linha.c_str(), pm, pm / sm, sm * 1000, sq * 1000);
    // Exit code 2 means that the three band reports together, or the dot-matrix print, gave no
    // page.
    return paginasTotal > 0 && pm > 0 ? 0 : 2;
}
