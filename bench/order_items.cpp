// Opens the items of orders of 10, 100 and 1,000 items on the order detail, as its "&Produtos"
// tab does (the item query with its derived columns and totals, and the order's weight), and
// prints the statements and the time of one opening beside the item query run bare: the
// statements should not grow with the items.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the statements of one opening the same for 10, 100 and 1,000 items.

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
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Itens_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "order_items";

// Orders 99601 to 99603 of company 1 emitted today with 10, 100 and 1,000 items of the demo's
// products, half weighed and half in units; the session user sees every order.
const char kPedidos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos)
VALUES (99601, upper(session_user), 'Bench', 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)
VALUES (99601, 99601, 'Tabela Bench', 1, 'UN');
DO $$
DECLARE itens int[] := ARRAY[10, 100, 1000];
BEGIN
  FOR c IN 1..3 LOOP
    INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
           sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
           data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
    VALUES (99600 + c, 99600 + c, 1, 1, 1, 1, 1, 1, 'A', 0, 0, 0, velmo.sysdate(), 0, 99601, 1);
    INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
           quantidade, quantidade_original, valor_unitario, modo_embarque, expedido)
    SELECT (99600 + c) * 10000 + n, 99600 + c, (n % 10) + 1, CASE WHEN n % 2 = 0 THEN 'P' ELSE 'U' END,
           n % 7 + 1.5, n % 7 + 1.5, 10.1234, 'L', 0
      FROM generate_series(1, itens[c]) n;
  END LOOP;
END $$;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_itens", kQuem, kPedidos, 1);
    auto& db = lib.db();
    const QDate hoje = bench::emissaoPedido(db, 99601);

    const int vezes = 10;
    int rc = 0;
    double ultimo = 0;
    for (int c = 1; c <= 3; ++c) {
        const long long pedido = 99600 + c;
        const int itens = c == 1 ? 10 : c == 2 ? 100 : 1000;
        auto* browser = pedidoteste::abreNavegador(int(pedido), hoje);
        auto* d = bench::abreDetalhePedido(browser, true, false);
        long long comandos = 0, comandosBare = 0;
        double tempo = 0, tempoBare = 0;
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            d->ReabreItensPedido();
            tempo += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            if (d->Q_Item_Pedido->RecordCount() != itens) rc = 1;

            platform::db::Query q(nullptr);
            q.SetSql(QString::fromUtf8(orders::Q_Item_Pedido_SQL));
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
            const long long antesBare = db.log().count();
            auto t1 = Clock::now();
            q.Open();
            tempoBare += bench::seconds(t1, Clock::now());
            comandosBare += db.log().count() - antesBare;
        }
        d->Free();
        browser->Free();
        ultimo = double(comandos) / vezes;
        std::printf("order of %d items: %.0f statements per opening, %.4f s; item query alone: %lld statements, %.4f s\n", itens, ultimo,
                    tempo / vezes, comandosBare / vezes, tempoBare / vezes);
    }
    std::printf("statements per items opening (1000 items): %.0f\n", ultimo);
    return rc;
}
