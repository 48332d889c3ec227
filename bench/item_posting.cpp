// Posts an item into orders already holding 0, 49 and 199 items (the 1st, 50th and 200th item)
// through the item posting rules and the write after the post, and recovers 10 and 100 ticked
// cuts of the cuts list: statements and time per post (aim: flat) and statements per recovery
// (aim: constant). Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements and time per post flat; statements per recovery constant.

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
#include "orders/digitacao/U_DigitacaoPedidoListaCortesProdutos.h"
#include "platform/rtl/Abort.h"

using Clock = std::chrono::steady_clock;

namespace {

// Runs two measurements on one scratch library filled by kPedidos. The first opens each of three
// orders in the item detail form and posts five items into it, with the clock and the statement
// count around the post alone. The second opens the list of cuts over a detail form, ticks
// everything and recovers it, once for 10 cuts and once for 100, then checks the recovered
// quantity in the database. The figures are just printed: the exit code turns 1 on a refused post
// or a wrong recovered sum, not on a missed aim.
const char kQuem[] = "item_posting";

// Orders 99701-99703 of customer 4 on the demo's table 4521 with 0, 49 and 199 items; orders
// 99711 and 99712 of the same customer with 10 and 100 cut items of the export beef, whose boxes
// are free in the production stock; the products carry a material, the customer credit to spare.
const char kPedidos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)
VALUES (99701, upper(session_user), 'Bench', 1, 1) ON CONFLICT DO NOTHING;
UPDATE velmo_ven.produto SET codigo_material = 'MAT4201' WHERE sequencial_produto BETWEEN 1 AND 10 AND codigo_material IS NULL;
UPDATE velmo_fin.cliente SET limite_credito = 100000000, limite_pedido = 0, bloqueio_limite_cliente = 0 WHERE codigo_cliente = 4;
INSERT INTO velmo_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data, quantidade, peso)
VALUES (0, 'MAT4201', date_trunc('day', velmo.sysdate()), 100000, 1000000) ON CONFLICT DO NOTHING;
DO $$
DECLARE itens int[] := ARRAY[0, 49, 199];
BEGIN
  FOR c IN 1..5 LOOP
    INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
           sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
           data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
    SELECT CASE WHEN c <= 3 THEN 99700 + c ELSE 99707 + c END, 99700 + c, 1, 4, 1, 1, 1, cl.sequencial_regiao_venda, 'A', 0, 0, 0,
           velmo.sysdate(), 0, 4521, 2 FROM velmo_fin.cliente cl WHERE cl.codigo_cliente = 4;
    IF c <= 3 THEN
      INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
             quantidade, quantidade_original, valor_unitario, modo_embarque, expedido)
      SELECT (99700 + c) * 1000 + n, 99700 + c, (n % 10) + 1, 'P', 2, 2, 40, 'L', 0 FROM generate_series(1, itens[c]) n;
    ELSE
      INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
             quantidade, quantidade_original, valor_unitario, modo_embarque, expedido, quantidade_corte, data_corte, usuario_corte)
      SELECT (99707 + c) * 1000 + n, 99707 + c, 4201, 'U', 0, 5, 41.9, 'L', 1, 5, velmo.sysdate(), 'BENCH'
        FROM generate_series(1, CASE WHEN c = 4 THEN 10 ELSE 100 END) n;
    END IF;
  END LOOP;
END $$;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    // Declared before lib, so it is destroyed after it.
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_lancamento", kQuem, kPedidos, 1);
    auto& db = lib.db();
    // kPedidos gives all its orders velmo.sysdate() as data_emissao, so the date of one order
    // serves to open the browser for each of them.
    const QDate hoje = bench::emissaoPedido(db, 99701);
    int rc = 0;
    double ultimoPost = 0;
    const int vezes = 5;
    for (int c = 1; c <= 3; ++c) {
        // One more than the items kPedidos put in the order (0, 49, 199). It names the first of
        // the five posts; the mean also covers the four after it, such as items 201 to 204 of
        // order 99703.
        const int ordem = c == 1 ? 1 : c == 2 ? 50 : 200;
        auto* browser = pedidoteste::abreNavegador(99700 + c, hoje);
        auto* d = bench::abreDetalhePedido(browser, true);
        auto* q = d->Q_Item_Pedido;
        long long comandos = 0;
        double tempo = 0;
        for (int v = 0; v < vezes; ++v) {
            q->Append();
            auto f = [q](const char* n) -> platform::db::Field& { return q->FieldByName(QString::fromLatin1(n)); };
            f("CODIGO_PRODUTO").SetValue(1001);
            f("SEQUENCIAL_PRODUTO").SetValue(1);
            f("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("P"));
            f("QUANTIDADE").SetValue(2);
            f("VALOR_UNITARIO").SetAsNumeric(QStringLiteral("33.5"));
            // Agrees with the quantity and unit price above: 2 x 33.5 = 67.
            f("VALOR_TOTAL").SetAsNumeric(QStringLiteral("67"));
            // The same number kPedidos gives the orders as sequencial_tabela_preco; change the two
            // together.
            d->sequencial_linha = 4521;
            // Read after the fields are filled, so that anything sent while setting them stays out
            // of the figure.
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            try {
                q->Post();
            } catch (const std::exception& e) {
                std::printf("refused: %s\n", e.what());
                // Drops the refused row so that the next pass starts from a fresh Append. The
                // refused post's time and statements still enter the means.
                q->Cancel();
                rc = 1;
            }
            tempo += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
        }
        // The detail form was opened from the browser, so it goes first.
        d->Free();
        browser->Free();
        // Overwritten for each order: after the loop it holds the mean of order 99703, which the
        // closing line prints for the 200th item.
        ultimoPost = double(comandos) / vezes;
        std::printf("item %d of its order: %.0f statements per post, %.4f s\n", ordem, ultimoPost, tempo / vezes);
    }
    double ultimaRecuperacao = 0;
    for (int c = 0; c < 2; ++c) {
        const int cortes = c == 0 ? 10 : 100;
        // Both passes open order 99701, while the cuts being recovered belong to 99711 or 99712.
        auto* browser = pedidoteste::abreNavegador(99701, hoje);
        auto* d = bench::abreDetalhePedido(browser, true);
        // Only this run's order of cuts is pending.
        db.exec(QStringLiteral("UPDATE velmo_ven.item_pedido SET data_descarte = CASE WHEN sequencial_pedido = %1 THEN NULL ELSE velmo.sysdate() END, "
                               " usuario_descarte = CASE WHEN sequencial_pedido = %1 THEN NULL ELSE 'BENCH' END WHERE quantidade_corte > 0")
                    .arg(c == 0 ? 99711 : 99712));
        // Created after the update above, so the list can read no state in which the other order's
        // cuts are still pending.
        auto* lista = platform::ui::Form::Create<orders::TF_DigitacaoPedidoListaCortesProdutos>(d);
        orders::F_DigitacaoPedidoListaCortesProdutos = lista;
        lista->Show();
        // Ticking happens before the count and the clock start; what follows measures the recovery
        // alone.
        lista->btnSelecionarTodosClick(lista->btnSelecionarTodos);
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        lista->btnRecuperarClick(lista->btnRecuperar);
        const double tempo = bench::seconds(t0, Clock::now());
        // Taken before the check query below, which would otherwise add itself to the count. It is
        // the total for the whole recovery, not divided by the number of cuts, because the aim is
        // a constant total.
        ultimaRecuperacao = double(db.log().count() - antes);
        const QString resgatado = db.scalar(QStringLiteral("SELECT CAST(sum(quantidade_resgatada) AS text) FROM velmo_ven.item_pedido "
                                                           " WHERE sequencial_pedido = %1").arg(c == 0 ? 99711 : 99712)).toString();
        // Each cut row was seeded with quantidade_corte 5, so 10 cuts must give back 50 and 100
        // cuts 500. A text that is no number converts to 0 and fails as well.
        if (resgatado.toDouble() != cortes * 5) rc = 1;
        // The list was created with d as its owner, so it is freed before d.
        lista->Free();
        // Keeps the global from referring to the freed list until the next pass assigns a new one.
        orders::F_DigitacaoPedidoListaCortesProdutos.Clear();
        d->Free();
        browser->Free();
        std::printf("recovery of %d ticked cuts: %.0f statements, %.4f s\n", cortes, ultimaRecuperacao, tempo);
    }
    std::printf("statements per item post (200th item): %.0f; per recovery of 100 cuts: %.0f\n", ultimoPost, ultimaRecuperacao);
    return rc;
}
