// The order browser's search over 100,000 orders of 10 items of one company, narrowed to one
// month: the search's time and statements beside the same SQL run bare; then "Selecionar Todos"
// on 1,000 listed orders, in statements per row (a tick is not written: 0 is the aim).
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: no statement per ticked row.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "orders/digitacao/U_DigitacaoPedido.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "order_browser";

// Company 9936: 100,000 orders over 10 months (10,000 a month), 10 items each, 1,000 of them today.
const char kPedidos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos)
VALUES (99361, upper(session_user), 'Bench', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9936, 'Frigorífico Navegador');
INSERT INTO velmo_ven.parametros (codigo_empresa, frete_padrao) VALUES (9936, 0);
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(session_user), 9936);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, sequencial_regiao_venda, situacao, fechado, expedido, reentrega, data_emissao)
SELECT 9936000000 + g, 9936000000 + g, 9936, 1, 1, 1, (SELECT min(sequencial_regiao_venda) FROM velmo_fin.regiao_venda),
       'A', 1, 0, 0,
       CASE WHEN g <= 1000 THEN date_trunc('day', velmo.sysdate())
            ELSE date_trunc('day', velmo.sysdate()) - ((g % 300) + 31) * interval '1 day' END
  FROM generate_series(1, 100000) g;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_peso, expedido, modo_embarque, tipo_unidade_medida, valor_unitario)
SELECT (9936000000 + g) * 10 + k, 9936000000 + g, 1 + k % 3, 10 + k, 0, 0, 'L', 'P', 20 + k
  FROM generate_series(1, 100000) g CROSS JOIN generate_series(0, 9) k;
CREATE INDEX IF NOT EXISTS bench_pedido_empresa_emissao ON velmo_ven.pedido (codigo_empresa, data_emissao);
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_navegador", kQuem, kPedidos, 9936);
    auto& db = lib.db();
    auto* tela = platform::ui::Form::Create<orders::TF_DigitacaoPedido>(nullptr);
    tela->Show();
    tela->ComboPeriodo->SetItemIndex(4);  // "Este Mês"
    // The month's search, three times; the best counts.
    double melhor = 1e9;
    long long statements = 0;
    int linhas = 0;
    for (int i = 0; i < 3; ++i) {
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        tela->B_Localiza->Click();
        const double s = bench::seconds(t0, Clock::now());
        statements = db.log().count() - antes;
        linhas = tela->MainTable->RecordCount();
        if (s < melhor) melhor = s;
    }
    // The same statement, as the search left it, run bare.
    double bare = 1e9;
    for (int i = 0; i < 3; ++i) {
        platform::db::Query q(nullptr);
        q.SetSql(tela->MainTable->SqlText());
        for (int p = 0; p < tela->MainTable->ParamCount(); ++p)
            q.ParamByName(tela->MainTable->ParamAt(p).name()).setValue(tela->MainTable->ParamAt(p).value());
        const auto t0 = Clock::now();
        q.Open();
        const double s = bench::seconds(t0, Clock::now());
        if (s < bare) bare = s;
    }
    // Today's 1,000 orders ticked.
    tela->ComboPeriodo->SetItemIndex(0);
    tela->B_Localiza->Click();
    const int hoje = tela->MainTable->RecordCount();
    const long long antes = db.log().count();
    const auto t0 = Clock::now();
    tela->MarcaPedidos(1);
    const double marca = bench::seconds(t0, Clock::now());
    const long long porMarca = db.log().count() - antes;
    const int marcados = tela->ContaPedidosMarcados();
    tela->Free();
    std::printf("order browser search of one month (%d orders of 100,000, 10 items each): %.0f ms, %lld statements per search; "
                "the same SQL bare: %.0f ms; Selecionar Todos on %d rows: %.0f ms, %.3f statements per row\n",
                linhas, melhor * 1000, statements, bare * 1000, hoje, marca * 1000, hoje ? double(porMarca) / hoje : 0.0);
    return marcados == hoje && hoje == 1000 ? 0 : 2;
}
