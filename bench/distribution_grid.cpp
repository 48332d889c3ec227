// A chain order of 100 items (a copy of demo order 24810) with 50 stores: its distribution grid
// rebuilt, and the store dialog's confirmation of 50 new stores. Statements and time of each,
// which should not grow with the stores or the items. Needs the test cluster (scripts/pg start
// test) and its template database.
// Goal: statements and time that do not grow with the stores or the items.

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "PedidoBench.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhesRedeLojas.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "distribution_grid";

const char kPedido[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)
VALUES (99810, upper(session_user), 'Bench', 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc_matriz)
SELECT 99900 + k, 'Loja Bench ' || to_char(k, 'FM00'), 'BENCH ' || k, '22.222.222/0001-91' FROM generate_series(1, 50) k;
INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(NULL::velmo_ven.pedido, to_jsonb(p) || jsonb_build_object('sequencial_pedido', 99810, 'numero_pedido', 99810))).*
  FROM velmo_ven.pedido p WHERE p.sequencial_pedido = 4810;
INSERT INTO velmo_ven.item_pedido
SELECT (jsonb_populate_record(NULL::velmo_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
         'sequencial_item_pedido', 99810000 + n, 'sequencial_pedido', 99810))).*
  FROM velmo_ven.item_pedido i, generate_series(1, 100) n WHERE i.sequencial_item_pedido = 481001;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_distribuicao", kQuem, kPedido, 1);
    auto& db = lib.db();
    auto* browser = pedidoteste::abreNavegador(99810, bench::emissaoPedido(db, 99810));
    auto* d = bench::abreDetalhePedido(browser, false);
    const int vezes = 5;
    long long confirmacao = 0, reconstrucao = 0;
    double tConfirmacao = 0, tReconstrucao = 0;
    for (int v = 0; v < vezes; ++v) {
        db.exec(QStringLiteral("DELETE FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_pedido = 99810"));
        auto* lojas = platform::ui::Form::Create<orders::TF_DigitacaoPedidoDetalhesRedeLojas>(d);
        lojas->Show();
        platform::ui::Grid& g = *lojas->cxGridRedesLojas;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewValue(r, QStringLiteral("CODIGO_CLIENTE")).toLongLong() > 99900) g.SetChecked(r, QStringLiteral("SELECIONADO"), true);
        long long antes = db.log().count();
        auto t0 = Clock::now();
        lojas->GravaLojasSelecionadas();
        tConfirmacao += bench::seconds(t0, Clock::now());
        confirmacao += db.log().count() - antes;
        lojas->Free();
        antes = db.log().count();
        t0 = Clock::now();
        d->MontaGradeDistribuicaoRede();
        tReconstrucao += bench::seconds(t0, Clock::now());
        reconstrucao += db.log().count() - antes;
    }
    const long long colunas = db.scalar(QStringLiteral("SELECT count(l) FROM unnest(velmo_ven.pkg_distribuicao_rede__lojas(99810)) l")).toLongLong();
    d->Free();
    browser->Free();
    std::printf("50-store confirmation (100 items): %lld statements, %.4f s\n", confirmacao / vezes, tConfirmacao / vezes);
    std::printf("grid rebuild (100 items, %lld stores): %lld statements, %.4f s\n", colunas, reconstrucao / vezes, tReconstrucao / vezes);
    std::printf("statements per 50-store confirmation %lld, per grid rebuild %lld (100 items)\n", confirmacao / vezes, reconstrucao / vezes);
    return colunas == 50 ? 0 : 1;
}
