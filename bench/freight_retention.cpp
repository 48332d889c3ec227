// Recalculates the manual freight of a load and fills the ICMS retained on the freight of its
// interstate orders, as the load detail does when its freight rate is left, for loads of 10 and
// of 200 interstate orders: the statements and the time per order (the calculation is one call
// whatever the number of orders; the retention is one statement per order). Needs the test
// cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a
// database with the schema.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

const char* kQuem = "freight_retention";

// A load `romaneio` of `pedidos` orders of customers in another state, 100 kg each, on a truck.
std::string carga(int romaneio, int pedidos) {
    const std::string r = std::to_string(romaneio), n = std::to_string(pedidos);
    return "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, valor_frete_tabela, frete) VALUES (" + r +
           ", 9921, 9921, 0.10, 'E');"
           "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
           " sequencial_romaneio, situacao, ordem_carregamento) SELECT " + r + " * 1000 + g, 9921, 9921, 9921, " + r + ", 'A', g "
           " FROM generate_series(1, " + n + ") g;"
           "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar, "
           " quantidade_peso, quantidade_peso_bruto, tipo_unidade_medida, valor_unitario, desconto) SELECT " + r +
           " * 1000 + g, " + r + " * 1000 + g, 9921, 100, 100, 100, 'P', 10, 0 FROM generate_series(1, " + n + ") g;";
}

struct Medida {
    long long statements = 0;
    double segundos = 0;
};

Medida recalcula(platform::db::Database& db, int romaneio) {
    const long long antes = db.log().count();
    const auto t0 = Clock::now();
    platform::db::Sql(QString::fromUtf8(loads::Q_CalcularFreteManual_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio).Exec();
    platform::db::Sql grade(QString::fromUtf8(loads::Q_PedidoFrete_SQL));
    platform::db::Query& q = grade.Bind("SEQUENCIAL_ROMANEIO", romaneio).Open();
    loads::TPedidoFrete pedido;
    loads::PreencheRetencaoPedidos(q, rtl::Decimal(12), rtl::Decimal(6932), pedido);
    return {db.log().count() - antes, bench::seconds(t0, Clock::now())};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_freight_retention", kQuem);
    PGconn* conn = bench::connect(banco.dsn(), kQuem);
    bench::mustRun(conn, "BEGIN;"
                         "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf) VALUES (9921, 'Frigorífico Bench', 'PR');"
                         "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (9921, 'Atacado Bench', 'SC');"
                         "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (9921, 'Venda');"
                         "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida) "
                         " VALUES (9921, 99921, 'Carcaça', 'KG');"
                         "INSERT INTO velmo_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg) VALUES (9921, 'Carreta', 27000);"
                         "INSERT INTO velmo_fro.equipamento (codigo_equipamento, codigo_tipo, capacidade_carga) VALUES (9921, 9921, 27000);" +
                             carga(9921, 10) + carga(9922, 200) + "ANALYZE; COMMIT",
                   kQuem);
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    recalcula(db, 9921);  // warm-up
    const int runs = 5;
    Medida poucos, muitos;
    for (int i = 0; i < runs; ++i) {
        const Medida a = recalcula(db, 9921), b = recalcula(db, 9922);
        poucos.statements = a.statements;
        poucos.segundos += a.segundos;
        muitos.statements = b.statements;
        muitos.segundos += b.segundos;
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    const double porPedido10 = poucos.segundos / runs / 10, porPedido200 = muitos.segundos / runs / 200;
    std::printf("10 orders: %lld statements, %.6f s per order\n", poucos.statements, porPedido10);
    std::printf("200 orders: %lld statements, %.6f s per order\n", muitos.statements, porPedido200);
    std::printf("%.2f statements per order (10 orders: %.2f), %.0f orders per second on 200\n", muitos.statements / 200.0,
                poucos.statements / 10.0, 1.0 / porPedido200);
    // One statement per order plus a fixed few: the count grows by exactly the added orders.
    return muitos.statements - poucos.statements == 190 ? 0 : 2;
}
