// Puts 10, 100 and 1,000 of the browser's orders on a new load through the add-order screen and
// prints, for each, the statements the add sent and its time per order (flat is the aim).
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements and time per order flat from 10 to 1,000 orders.
#include <libpq-fe.h>

#include <QItemSelectionModel>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "loads/U_AdicionaPedidoRomaneio.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "add_orders"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // With VELMO_BENCH_DSN set, the named database is used as it stands: it is neither created
    // here nor dropped at the end, and the rows inserted below stay in it.
    const char* env = std::getenv("VELMO_BENCH_DSN");
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    const std::string banco = bench::ownName("velmo_bench_pedidos");
    std::string dsn = env ? env : base + banco;
    if (!env) {
        PGconn* adm = bench::connect(base + "postgres", "add_orders");
        // A database left by an interrupted run would make the CREATE fail. The two statements go
        // in separate calls because PostgreSQL refuses both inside a transaction block, which a
        // single multi-statement string would form.
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        executa(adm, "CREATE DATABASE " + banco + " TEMPLATE velmo_template");
        PQfinish(adm);
    }
    PGconn* conn = bench::connect(dsn, "add_orders");
    // One company, one customer, 1,000 closed orders of one item each.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9902, 'Frigorífico Bench');
INSERT INTO velmo_ven.parametros (codigo_empresa, frete_padrao, utiliza_ordem_entrega) VALUES (9902, 0, 0);
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9902, 'Cliente');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_liquido) VALUES (9902, 9902, 'Corte', 'KG', 1);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado, data_emissao)
SELECT 990000 + g, g, 9902, 9902, 'A', 1, date_trunc('day', velmo.sysdate()) FROM generate_series(1, 1000) g;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso,
                                   tipo_unidade_medida, valor_unitario)
SELECT 990000 + g, 990000 + g, 9902, 10, 10, 'P', 5 FROM generate_series(1, 1000) g;
ANALYZE;)SQL");

    // The dataset layer shares the connection that executa uses, but what executa sends goes
    // straight through libpq.
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    orders::DigitacaoPedido digitacao;
    digitacao.empresa = 9902;
    digitacao.vFiltro_digitacao_pedido = QStringLiteral("R");
    // The orders carry today's date; a day's margin on each side keeps them in the range if
    // midnight passes during the run.
    digitacao.data = digitacao.dataEdit = QDate::currentDate().addDays(-1);
    digitacao.dataFinal = digitacao.dataFinalEdit = QDate::currentDate().addDays(1);
    std::string linha;
    int falhas = 0;
    for (int n : {10, 100, 1000}) {
        // Each round starts with all 1,000 orders off any load, so the 100 round does not find 10
        // already taken. Orders are detached before the loads are deleted, so none is left naming
        // a deleted load.
        executa(conn, "UPDATE velmo_ven.pedido SET sequencial_romaneio = NULL WHERE codigo_empresa = 9902; "
                      "DELETE FROM velmo_ven.romaneio WHERE codigo_empresa = 9902;");
        auto* tela = platform::ui::Form::Create<loads::TF_AdicionaPedidoRomaneio>(nullptr, digitacao);
        tela->Show();
        const auto l0 = Clock::now();
        tela->FormShow(tela);
        const double lista = bench::seconds(l0, Clock::now()) * 1000.0;
        auto* v = tela->DBGrid1->View();
        // Select without Clear adds each row to those already selected, so n rows end up marked.
        // This happens before the count and the clock are read, so marking is not part of the
        // add's figures.
        for (int r = 0; r < n; ++r)
            v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The log's count is a running total, hence the difference taken after the click.
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        tela->b_AdicionaClick(tela->b_Adiciona);
        const auto t1 = Clock::now();
        const long long statements = db.log().count() - antes;
        const int naCarga = tela->DBGrid2->ViewRowCount();
        // A round that put too few or too many orders on the load still prints its figures, but
        // makes the exit status 2.
        if (naCarga != n) ++falhas;
        tela->Free();
        char parte[200];
        // Seconds become milliseconds per order: 0.05 s for 100 orders prints as 0.50 ms.
        std::snprintf(parte, sizeof parte, "%s%d orders: %lld statements (%.1f per order), %.2f ms per order (list opened in %.0f ms)",
                      linha.empty() ? "" : "; ", n, statements, double(statements) / n, bench::seconds(t0, t1) * 1000.0 / n, lista);
        linha += parte;
    }
    // db outlives the connection, so it lets go of the handle before PQfinish frees it. The
    // session must also be closed before the DROP below, which PostgreSQL refuses while anyone is
    // connected.
    db.setHandle(nullptr);
    PQfinish(conn);
    if (!env) {
        PGconn* adm = bench::connect(base + "postgres", "add_orders");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        PQfinish(adm);
    }
    std::printf("%s\n", linha.c_str());
    return falhas == 0 ? 0 : 2;
}
