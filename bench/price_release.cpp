// Saves 500 rows of the release spreadsheet (a released price typed into each, 2 % under the
// table) and refreshes the minimum prices of an order of 200 items: statements and time per saved
// row, and statements per refresh (aim: one, not one per item). Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: one statement per refresh, not one per item.

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "PedidoBench.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "price_release";

// 500 standard products priced 100,00 on customer 1's table 9001, the user's range 0-5 %; order
// 99801 of customer 4 on table 4521 with 200 items.
const char kFixture[] = R"SQL(
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_bruto, peso_liquido, tipo_classificacao)
SELECT 990000 + n, 9900000 + n, 'Produto de planilha ' || n, 'KG', 1, 1, 'CSO' FROM generate_series(1, 500) n;
INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)
SELECT 9001, 990000 + n, 100, 100 FROM generate_series(1, 500) n;
DELETE FROM velmo_ven.liberacao_preco_produto;
INSERT INTO velmo_ven.liberacao_preco_produto SELECT n, 990000 + n FROM generate_series(1, 500) n;
INSERT INTO velmo_ven.faixa_liberacao_preco VALUES (99801, 0, 5, 'P') ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.faixa_liberacao_preco_user VALUES (99801, upper(session_user)) ON CONFLICT DO NOTHING;
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)
VALUES (99801, upper(session_user), 'Bench', 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
       data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
SELECT 99801, 99801, 1, 4, 1, 1, 1, cl.sequencial_regiao_venda, 'A', 0, 0, 0, velmo.sysdate(), 0, 4521, 2
  FROM velmo_fin.cliente cl WHERE cl.codigo_cliente = 4;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
       quantidade, quantidade_original, valor_unitario, modo_embarque, expedido)
SELECT 99801000 + n, 99801, (n % 10) + 1, 'P', 2, 2, 40, 'L', 0 FROM generate_series(1, 200) n;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_liberacao", kQuem, kFixture, 1);
    auto& db = lib.db();
    // A failed check sets rc to 1 and the run goes on, so the figures are still printed and the
    // failure shows in the exit code.
    int rc = 0;

    auto* planilha = platform::ui::Form::Create<orders::TF_LiberacaoPrecoProduto>(nullptr);
    planilha->Show();
    planilha->NumEdit2->SetValue(1);
    // The exit handler is called directly, since nothing here moves the focus out of the field.
    planilha->NumEdit2Exit(planilha->NumEdit2);
    auto t0 = Clock::now();
    planilha->b_executeClick(planilha->b_execute);
    const double abertura = bench::seconds(t0, Clock::now());
    auto* g = planilha->DTVProduto;
    const int linhas = g->ViewRowCount();
    // Taken after the spreadsheet has opened, so its loading counts neither in the statements nor
    // in the time per row.
    long long antes = db.log().count();
    t0 = Clock::now();
    // The typed 98 against the table's 100 is 2 % under, inside the 0 to 5 range the fixture gives
    // the user. An edit that is turned down marks the run as failed but does not stop the loop.
    for (int i = 0; i < linhas; ++i)
        if (!g->EditCell(i, QStringLiteral("PRECO_LIBERADO"), QStringLiteral("98"))) rc = 1;
    const double tempo = bench::seconds(t0, Clock::now());
    // 1,500 statements over 500 rows would give 3.0. An empty spreadsheet gives 0 instead of a
    // division by zero, and the check on 500 rows then fails the run.
    const double porLinha = linhas ? double(db.log().count() - antes) / linhas : 0;
    // Read back from the table, so that an edit the grid accepted but did not store is noticed.
    // The select comes after porLinha is worked out and so is not part of it.
    const long long gravadas = db.scalar(QStringLiteral("SELECT count(*) FROM velmo_ven.liberacao_preco WHERE preco_liberado = 98")).toLongLong();
    if (linhas != 500 || gravadas != 500) rc = 1;
    std::printf("spreadsheet of %d rows opened in %.3f s; %lld releases stored: %.1f statements and %.2f ms per row\n", linhas, abertura,
                gravadas, porLinha, linhas ? tempo * 1000 / linhas : 0);
    planilha->Free();

    auto* browser = pedidoteste::abreNavegador(99801, bench::emissaoPedido(db, 99801));
    auto* d = bench::abreDetalhePedido(browser, true);
    const int itens = d->Q_Item_Pedido->RecordCount();
    const int vezes = 5;
    // Opening the order and its detail is left out of both measures, which start here.
    antes = db.log().count();
    t0 = Clock::now();
    // Five refreshes are averaged: 5 statements in all print as 1 per refresh, while one statement
    // per item would print as 200.
    for (int v = 0; v < vezes; ++v) d->CalculaPrecoMinimoItens();
    const double refresco = bench::seconds(t0, Clock::now()) / vezes;
    const double porRefresco = double(db.log().count() - antes) / vezes;
    // The closing line names 200 items as fixed text, so another count has to fail the run.
    if (itens != 200) rc = 1;
    std::printf("minimum prices of %d items: %.0f statements, %.4f s per refresh\n", itens, porRefresco, refresco);
    // The detail is freed before the browser it was opened from.
    d->Free();
    browser->Free();
    std::printf("statements per spreadsheet row: %.1f (%.2f ms); per minimum-price refresh of 200 items: %.0f\n", porLinha,
                linhas ? tempo * 1000 / linhas : 0, porRefresco);
    return rc;
}
