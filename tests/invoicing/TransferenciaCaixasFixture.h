#pragma once
// Orders with shipped boxes for the transfer of boxes between orders and the NF-e cancellation
// dialog: a clone of the demo as this database and a second clone as the master site (its
// conninfo in VELMO_MASTER_DSN, as an installation sets it). The moves commit, so each test has
// both databases of its own.
#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

#include <cstdlib>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Grade.h"
#include "platform/ui/Grid.h"

namespace caixasteste {

// Products: 9801 ALCATRA, 9802 PICANHA, 9803 KIT CHURRASCO (made of 9804 TRASEIRO, itself made
// of 9801), 9805 COSTELA. Orders of the plant, approved, on load 9801: 9801 (items 98011
// ALCATRA with boxes CX1-CX3 and 98012 PICANHA with CY1-CY2, both shipped by reader), 9802
// (items 98021 ALCATRA and 98022 PICANHA, no boxes) and 9803 (item 98031 KIT CHURRASCO).
inline constexpr char kPedidosComCaixas[] =
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES"
    " (9801, 98001, 'ALCATRA'), (9802, 98002, 'PICANHA'), (9803, 98003, 'KIT CHURRASCO'), (9804, 98004, 'TRASEIRO'),"
    " (9805, 98005, 'COSTELA');"
    "INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade) VALUES"
    " (9801, 9803, 9804, 1), (9802, 9804, 9801, 1);"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9801, 1);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
    " situacao, sequencial_categoria_pedido)"
    " SELECT 9800 + k, 9800 + k, 1, (SELECT min(codigo_cliente) FROM velmo_fin.cliente), 9801, 'A', 1 FROM generate_series(1, 3) k;"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque) VALUES"
    " (98011, 9801, 9801, 'L'), (98012, 9801, 9802, 'L'), (98021, 9802, 9801, NULL), (98022, 9802, 9802, NULL),"
    " (98031, 9803, 9803, NULL);"
    "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,"
    " peso, quantidade, peso_embalagem, id_lote)"
    " SELECT 980100 + k, 98011, 'CX' || k, 9801, 10 + k, 1, 0.5, 'L' || k FROM generate_series(1, 3) k"
    " UNION ALL SELECT 980200 + k, 98012, 'CY' || k, 9802, 20, 1, 0.5, NULL FROM generate_series(1, 2) k;";

// The master site: order 9901 of the plant, only there, with item 99011 ALCATRA; its boxes
// take keys from 500000.
inline constexpr char kPedidoNoMaster[] =
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES"
    " (9801, 98001, 'ALCATRA'), (9802, 98002, 'PICANHA');"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao)"
    " VALUES (9901, 9901, 1, (SELECT max(codigo_cliente) FROM velmo_fin.cliente), 'A');"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (99011, 9901, 9801);"
    "SELECT setval('velmo_ven.sq_item_pedido_lote', 500000);";

class ComCaixas : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        nomeMaster = nome + "_m";
        master = PQconnectdb(testdb::createClone(nomeMaster, true).c_str());
        ASSERT_EQ(PQstatus(master), CONNECTION_OK) << PQerrorMessage(master);
        std::string dsn = sessaoClone;
        dsn.replace(dsn.find("dbname="), std::string::npos, "dbname=" + nomeMaster);
        setenv("VELMO_MASTER_DSN", dsn.c_str(), 1);
        executaSql(kPedidosComCaixas);
        masterSql(kPedidoNoMaster);
    }
    void TearDown() override {
        BibliotecaClonada::TearDown();
        unsetenv("VELMO_MASTER_DSN");
        if (master) PQfinish(master);
        master = nullptr;
        testdb::dropClone(nomeMaster);
    }
    void masterSql(const std::string& sql) {
        PGresult* r = PQexec(master, sql.c_str());
        auto st = PQresultStatus(r);
        std::string m = PQresultErrorMessage(r);
        PQclear(r);
        ASSERT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << sql << ": " << m;
    }
    std::string noMaster(const std::string& sql) {
        PGresult* r = PQexec(master, sql.c_str());
        std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
        return out;
    }
    std::string q(const std::string& sql) { return valorSql(sql); }
    // The box numbers of an order on this database, in order ("CX1,CX2").
    std::string caixasDe(int pedido) {
        return q("SELECT coalesce(string_agg(l.numero_caixa, ',' ORDER BY l.numero_caixa), '') FROM velmo_ven.item_pedido_lote l"
                 " JOIN velmo_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE i.sequencial_pedido = " +
                 std::to_string(pedido));
    }
    int registros() { return std::stoi(q("SELECT count(*) FROM velmo_ven.controle_etiqueta")); }
    // A click on a row of a list; with Ctrl it adds the row to those picked.
    static void clica(platform::ui::Grid* g, int linha, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        testes::clicaLinha(g, linha, mods);
    }
    // The view row of a box in a list.
    static int linhaDa(platform::ui::Grid* g, const QString& caixa) {
        for (int r = 0; r < g->ViewRowCount(); ++r)
            if (g->ViewText(r, QStringLiteral("NUMERO_CAIXA")) == caixa) return r;
        return -1;
    }

    std::string nomeMaster;
    PGconn* master = nullptr;
};

}  // namespace caixasteste
