// The item extras of an order under load: 50 and 500 ticked boxes reserved by the boxes dialog's
// "&Reservar", and return bulletins of 20 and 200 lines added to their re-billing orders by the
// order detail's bulletin action. Statements and time per box and per line (aim: constant).
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements and time per box and per line constant.

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "orders/BoletimTeste.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheBoletim.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheReserva.h"

using Clock = std::chrono::steady_clock;
using platform::ui::Form;

namespace {

const char kQuem[] = "reserva_boletim";

// Orders 99851 and 99852 of customer 4 with one item of 50 and 500 units of product 6, whose 50
// pallets of 10 boxes stand in the demo's cold room for sale; orders 99861 and 99862, empty, re-bill
// bulletins 99861 (20 lines) and 99862 (200 lines) of the billed order 99860, one line per product
// of 200 products of the bench, each from a sold item shipped by hand. The customer has credit to spare.
const char kFixture[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos, visualiza_criterio_expedicao)
VALUES (99851, upper(session_user), 'Bench', 1, 1, 1) ON CONFLICT DO NOTHING;
UPDATE velmo_ven.produto SET codigo_material = 'MAT4201' WHERE sequencial_produto BETWEEN 1 AND 10 AND codigo_material IS NULL;
UPDATE velmo_ven.produto SET principal = 1, tempo_incubacao = 0 WHERE sequencial_produto = 6;
UPDATE velmo.config_velmo SET multi_tabela_app_pedido = 0;
DELETE FROM velmo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 4;
UPDATE velmo_fin.cliente SET limite_credito = 100000000, limite_pedido = 0, bloqueio_limite_cliente = 0,
       sequencial_regiao_venda = COALESCE(sequencial_regiao_venda, 1), sequencial_situacao_cliente = 1 WHERE codigo_cliente = 4;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_bruto, peso_liquido, tipo_classificacao)
SELECT 99000 + n, 99000 + n, 'Corte Bench ' || n, 'KG', 1.02, 1, 'CSO' FROM generate_series(1, 200) n;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
       data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
SELECT o, o, 1, 4, 1, 1, 1, cl.sequencial_regiao_venda, CASE WHEN o = 99860 THEN 'F' ELSE 'A' END, 0, 0, 0, velmo.sysdate(), 0, 4521, 2
  FROM velmo_fin.cliente cl, unnest(ARRAY[99851, 99852, 99860, 99861, 99862]) o WHERE cl.codigo_cliente = 4;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
       quantidade, quantidade_original, valor_unitario, modo_embarque, expedido)
VALUES (9985100, 99851, 6, 'U', 50, 50, 40, 'L', 0), (9985200, 99852, 6, 'U', 500, 500, 40, 'L', 0);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
       quantidade, quantidade_original, valor_unitario, modo_embarque, expedido)
SELECT 9986000 + n, 99860, 99000 + n, 'P', 10, 10, 20, 'B', 1 FROM generate_series(1, 200) n;
INSERT INTO velmo_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado)
SELECT 998500 + k, 'C', 4821 FROM generate_series(1, 50) k;
INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, numero_caixa, id_pallet, sequencial_produto, quantidade, data_producao, data_validade)
SELECT 9985000 + k * 10 + b, 'B' || (k * 10 + b), 998500 + k, 6, 12.5, velmo.sysdate() - interval '2 days', velmo.sysdate() + interval '60 days'
  FROM generate_series(1, 50) k, generate_series(0, 9) b;
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, operacao, refaturamento,
       pendente_refaturamento) VALUES (99861, 99860, 1, 'DEV', 1, 1), (99862, 99860, 1, 'DEV', 1, 1);
INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto, sequencial_item_pedido,
       codigo_motivo_devolucao_venda, quantidade, peso, valor_unitario, codigo_unidade_medida)
SELECT b, 99000 + n, 9986000 + n, (SELECT min(codigo_motivo_devolucao_venda) FROM velmo_ven.motivo_devolucao_venda), 2, 4.5, 20, 'KG'
  FROM unnest(ARRAY[99861, 99862]) b, generate_series(1, 200) n WHERE b = 99862 OR n <= 20;
ANALYZE;
)SQL";

// What one click cost: the growth of the session's statement log and the elapsed steady-clock time
// around it. Each part keeps one per run size, and the last lines of main subtract them.
struct Medida {
    long long comandos = 0;
    double segundos = 0;
};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_reserva_boletim", kQuem, kFixture, 1);
    auto& db = lib.db();
    // Taken from the database because the fixture dates the orders with velmo.sysdate(), which
    // need not agree with this machine's clock. One INSERT creates all the bench orders, so the
    // date of 99851 serves for the others.
    const QDate hoje = db.scalar(QStringLiteral("SELECT data_emissao FROM velmo_ven.pedido WHERE sequencial_pedido = 99851")).toDateTime().date();
    int rc = 0;
    // Opens the navigator on one order, puts its table in edit state and shows a detail form
    // working on that same table. The caller frees both, the detail first, since it still points
    // at the navigator's MainTable.
    auto abre = [&](int pedido, bool boletim) {
        auto* browser = pedidoteste::abreNavegador(pedido, hoje);
        // Marks the order as coming from a bulletin; set before the detail form is created, so the
        // form finds it from the start.
        if (boletim) browser->origem = QStringLiteral("BO");
        browser->MainTable->Edit();
        auto* d = Form::Create<orders::TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = browser->MainTable;
        d->Show();
        return std::pair{browser, d};
    };

    // Boxes: every offered box ticked, then "&Reservar".
    Medida caixas[2];
    // Both the expected reservations and the divisor of the cost per box. They must match the
    // quantities of items 9985100 and 9985200 in the fixture.
    const int quantas[2] = {50, 500};
    // Box ids are 9985000 + k * 10 + b, so they start at 9985010. Cancelling from 9985060 up
    // leaves 9985010 to 9985059 in the first run: five pallets of ten, 50 boxes. The second run
    // clears the flag on all 500.
    for (int c = 0; c < 2; ++c) {
        // The smaller run is offered 50 of the boxes, the larger all 500 again.
        db.exec(QStringLiteral("UPDATE velmo_pcp.lote_entrada SET cancelado = CASE WHEN %1 = 0 AND id_lote_entrada >= 9985060 THEN 1 ELSE 0 END "
                               " WHERE id_pallet BETWEEN 998501 AND 998550").arg(c));
        // Frees the 50 boxes held by the first order before the second run asks for all 500. On
        // the first pass the condition 0 = 1 matches no row.
        db.exec(QStringLiteral("DELETE FROM velmo_ven.item_reserva_caixa WHERE sequencial_item_pedido = 9985100 AND %1 = 1").arg(c));
        auto [browser, d] = abre(99851 + c, false);
        // Modal dialogs block their caller, so each answer is registered before the click that
        // opens its dialog: product form, then box selection, then confirmation. This handler runs
        // inside AlteraRegistro below, within the same pass of the loop, so its references to c
        // and caixas are still valid.
        lib.script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](Form& f) {
            auto& t = static_cast<orders::TF_DigitacaoPedidoDetalheProduto&>(f);
            t.PageControl1->SetActivePage(t.TabSheet2);
            lib.script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheReservaCaixa"), [&](Form& w) {
                auto& s = static_cast<orders::SelecaoReserva&>(w);
                s.b_SelecionarTodos->Click();
                lib.script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), platform::ui::mrYes);
                // Counting starts with the boxes already ticked and the answer registered, so only
                // the confirmation and the storing of the reservation are measured.
                const long long antes = db.log().count();
                const auto t0 = Clock::now();
                s.B_Grava->Click();
                caixas[c] = {db.log().count() - antes, bench::seconds(t0, Clock::now())};
            });
            t.Reservas->btnReservaCaixa->Click();
            // Drops an item edit still open so that leaving the form meets no pending change. The
            // reservations are counted afterwards from their own table.
            if (t.MainTable->Editing()) t.MainTable->Cancel();
            t.B_Sair->Click();
        });
        auto* t = Form::Create<orders::TF_DigitacaoPedidoDetalheProduto>(d);
        // Works on the current row of the item query; each of these orders has a single item, so
        // no search is needed. It returns once the handler has clicked B_Sair.
        t->AlteraRegistro(d->Q_Item_Pedido);
        t->Free();
        const int reservadas = db.scalar(QStringLiteral("SELECT count(*) FROM velmo_ven.item_reserva_caixa WHERE sequencial_item_pedido = %1")
                                             .arg(c == 0 ? 9985100 : 9985200))
                                   .toInt();
        // Checked in the database, because a dialog that never opened would leave the measure at
        // zero and look fast. A mismatch sets the exit code, but the run goes on and still prints
        // its figures.
        if (reservadas != quantas[c]) {
            std::printf("reserved %d boxes of %d\n", reservadas, quantas[c]);
            rc = 1;
        }
        d->Free();
        browser->Free();
        std::printf("%d ticked boxes reserved: %lld statements, %.4f s\n", quantas[c], caixas[c].comandos, caixas[c].segundos);
    }

    // Bulletins: the products still to re-bill added through the bulletin action.
    Medida linhas[2];
    // Lines per bulletin, as the fixture's last WHERE makes them: n <= 20 for 99861 and all 200
    // for 99862. Change both together.
    const int tamanhos[2] = {20, 200};
    for (int c = 0; c < 2; ++c) {
        // Each re-billing order has the same number as its bulletin, so 99861 + c serves for both
        // here and below.
        auto [browser, d] = abre(99861 + c, true);
        // Lives to the end of the loop body, so it outlasts the detail form it is linked to, which
        // is freed before that.
        boletimteste::BoletimSimples contexto;
        contexto.boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetValue(99861 + c);
        // Must come before the click: this is where the form is given the bulletin whose number
        // was just set.
        orders::LigaBoletim(*d, contexto);
        // Opening the forms and linking the bulletin stay outside the measure. Unlike the boxes,
        // this click has no dialog answer registered.
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        d->B_AdicionaItens->Click();
        linhas[c] = {db.log().count() - antes, bench::seconds(t0, Clock::now())};
        // The order starts without items, so its item count is exactly the number of lines added.
        const int itens = db.scalar(QStringLiteral("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = %1").arg(99861 + c)).toInt();
        if (itens != tamanhos[c]) {
            std::printf("added %d items of %d\n", itens, tamanhos[c]);
            rc = 1;
        }
        d->Free();
        browser->Free();
        std::printf("bulletin of %d lines added: %lld statements, %.4f s\n", tamanhos[c], linhas[c].comandos, linhas[c].segundos);
    }

    // What one more box or line costs: the difference between the two sizes.
    const double porCaixa = double(caixas[1].comandos - caixas[0].comandos) / (quantas[1] - quantas[0]);
    // Subtracting the runs cancels the fixed cost of a click. With 0.10 s for 50 boxes and 0.55 s
    // for 500, this gives 1000 * 0.45 / 450 = 1.00 ms per box. Timing noise can even make it
    // negative.
    const double msCaixa = 1000 * (caixas[1].segundos - caixas[0].segundos) / (quantas[1] - quantas[0]);
    // The cast keeps the fraction that integer division would drop: 100 and 730 statements give
    // 630 / 180 = 3.5 per line, not 3.
    const double porLinha = double(linhas[1].comandos - linhas[0].comandos) / (tamanhos[1] - tamanhos[0]);
    const double msLinha = 1000 * (linhas[1].segundos - linhas[0].segundos) / (tamanhos[1] - tamanhos[0]);
    std::printf("%.1f statements and %.2f ms per reserved box, %.1f statements and %.2f ms per bulletin line\n", porCaixa, msCaixa, porLinha,
                msLinha);
    // Reflects only the two row counts; the costs per box and per line are printed for the reader
    // to judge.
    return rc;
}
