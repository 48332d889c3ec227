// Adds 20 and then 200 returned products from the goods-return screen's work list to a new
// return order, as "&Adiciona Itens" does, then adds the same list again (every product already
// there): statements per item. Needs the test cluster (scripts/pg start test) and its template
// database.

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "invoicing/U_DevolucaoDigitacaoPedidoItens.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transacao.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "devolucao_pedido_itens";

// Return orders 99821 and 99822 of customer 4; 200 returned products on the work list of
// order 99820, every fifth by the box without a billing unit.
const char kDevolucao[] = R"SQL(
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao)
SELECT n, n, 1, 4, velmo.sysdate() FROM generate_series(99820, 99822) n;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, permite_carregar_producao_dia)
SELECT 998200 + n, 998200 + n, 'Produto devolvido ' || n, 'KG', n % 2 FROM generate_series(1, 200) n;
INSERT INTO velmo_ven.temp_item_pedido (id_temp_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_caixas,
  tipo_unidade_medida, valor_unitario, unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento)
SELECT 998200 + n, 99820, 998200 + n, 10, 2, CASE WHEN n % 5 = 0 THEN 'U' ELSE 'P' END, 12.5,
       CASE WHEN n % 5 = 0 THEN NULL ELSE 'KG' END, 10, 12.5 FROM generate_series(1, 200) n;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_devolucao_itens", kQuem, kDevolucao, 1);
    auto& db = lib.db();
    int rc = 0;
    double porItem[2] = {0, 0};
    int i = 0;
    for (int itens : {20, 200}) {
        const qint64 pedido = 99820 + ++i;
        platform::db::Query lista(nullptr, QStringLiteral("Data_Base"));
        lista.SetSql(QStringLiteral("SELECT * FROM velmo_ven.temp_item_pedido WHERE sequencial_pedido = 99820"
                                    " ORDER BY id_temp_item_pedido LIMIT %1").arg(itens));
        lista.Open();
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        int adicionados = 0;
        platform::db::EmTransacao(db, [&] { adicionados = invoicing::AdicionaItensDevolvidos(pedido, lista, false); });
        const double tempo = bench::seconds(t0, Clock::now());
        const double comandos = double(db.log().count() - antes);
        // The same list again: nothing is added twice.
        const long long antesDeNovo = db.log().count();
        int repetidos = 0;
        platform::db::EmTransacao(db, [&] { repetidos = invoicing::AdicionaItensDevolvidos(pedido, lista, false); });
        const double comandosDeNovo = double(db.log().count() - antesDeNovo);
        if (adicionados != itens || repetidos != 0) rc = 1;
        porItem[i - 1] = comandos / itens;
        std::printf("%d returned products: %.0f statements (%.2f per item), %.4f s (%.3f ms per item); again: %.0f statements, none added\n",
                    itens, comandos, porItem[i - 1], tempo, tempo * 1000 / itens, comandosDeNovo);
    }
    std::printf("%.2f statements per returned product (20 items), %.2f (200 items): one insert per product, plus BEGIN and COMMIT\n",
                porItem[0], porItem[1]);
    return rc;
}
