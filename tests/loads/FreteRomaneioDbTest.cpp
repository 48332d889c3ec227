// The freight of a load against the real database on the demo rows: the price table and its
// bonuses, the carrier's charges, the share of each order in manual mode, both calculations and
// the km-band tariff.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/TesteBanco.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete_SQL.h"
#include "platform/db/Sql.h"

using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Fixture for the freight tests. Whatever a case changes stays inside the transaction open on
// `conn`: the cases isolate themselves with SAVEPOINT and ROLLBACK TO, which PostgreSQL accepts
// only within a transaction block.
class FreteDb : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        aplicaDemo();
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        // The Database object works on the fixture's own connection instead of opening one.
        // PostgreSQL shows uncommitted rows only to the session that wrote them, so on another
        // connection the queries would miss what executaSql has just changed.
        db->setHandle(conn);
    }
    // Load 1's three orders weigh these gross kilos (one weighed item each) on a vehicle of this capacity.
    void pesos(int capacidade, int p101, int p102, int p103) {
        // Every item of the three orders is zeroed before one item of each gets its weight;
        // otherwise the demo's other items would add to the order. With pesos(20000, 5000, 5000,
        // 5000) the load weighs exactly 15,000 kg on a vehicle of 20,000.
        executaSql("UPDATE velmo_fro.equipamento SET capacidade_carga = " + std::to_string(capacidade) + " WHERE codigo_equipamento = 1;"
                   "UPDATE velmo_ven.item_pedido SET quantidade_peso_bruto = 0 WHERE sequencial_pedido IN (101, 102, 103);"
                   "UPDATE velmo_ven.item_pedido SET quantidade_peso_bruto = CASE sequencial_pedido WHEN 101 THEN " +
                   std::to_string(p101) + " WHEN 102 THEN " + std::to_string(p102) + " ELSE " + std::to_string(p103) +
                   " END WHERE sequencial_item_pedido IN (1011, 1021, 1031)");
    }
    // Opens the price table query for load 1 at the given distance. The distance goes from text to
    // Decimal without passing through a double. The rows are reached through `s`, so the caller
    // keeps that Sql alive while it reads the returned Query.
    Query& tabelaPreco(Sql& s, const char* distancia) {
        s.Bind("SEQUENCIAL_ROMANEIO", 1);
        s.Param(QStringLiteral("DISTANCIA_KM")).setAsDecimal(Decimal::fromString(QString::fromLatin1(distancia)));
        return s.Open();
    }
    // The first row's value of a column, without trailing zeros.
    static std::string primeira(Query& q, const char* campo) {
        // Needs at least one row. Normalizing makes 0.0850 and 0.085 compare equal, so
        // expectations don't depend on the scale of the column.
        q.First();
        return q.FieldByName(QString::fromLatin1(campo)).AsDecimal().normalized().toString().toStdString();
    }
    // Runs statements that may fail and returns the server's primary message, or an empty string
    // on success. A failed statement aborts the whole PostgreSQL transaction, so the savepoint is
    // what lets the test go on. On failure the rollback also undoes the statements that came
    // before the failing one in `sql`; on success RELEASE keeps their changes.
    std::string erro(const std::string& sql) {
        executaSql("SAVEPOINT s");
        PGresult* r = PQexec(conn, sql.c_str());
        std::string out;
        if (PQresultStatus(r) == PGRES_FATAL_ERROR) out = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        PQclear(r);
        executaSql(out.empty() ? "RELEASE SAVEPOINT s" : "ROLLBACK TO SAVEPOINT s");
        return out;
    }
};

}  // namespace

// Each case adjusts the demo rows, opens the price table and compares the row count and one column
// of the first row. The km bonus pays the distance beyond the band's start: (180 - 100) x 1.50 =
// 120, and nothing at 80 km. With a second band from 150 km there are two rows, and the first
// still shows 120. In the weight-band case two bands hold the load's weight and 310 wins over 250,
// while the 999 band starts at 200,000 kg and is out of reach.
TEST_F(FreteDb, PriceTableRowsBonusesAndWeightBands) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* distancia;
        int linhas;
        const char* campo;
        const char* esperado;
    } casos[] = {
        {"a band from 100 km at 1.50 per km, 180 km away", "", "180", 1, "BONUS_KM", "120"},
        {"the same band at 80 km adds nothing", "", "80", 1, "BONUS_KM", "0"},
        {"the fleet price is the row's value", "", "180", 1, "VALOR", "0.085"},
        {"several bands: one row each, the first shown",
         "INSERT INTO velmo_ven.preco_frete_faixa_km (id_preco_frete_faixa_km, id_preco_frete_destino_frota, faixa_km_inicial,"
         " valor_bonus_km) VALUES (9, 1, 150, 2.00)", "180", 2, "BONUS_KM", "120"},
        {"a maximum weight below the load's gross weight adds the weight bonus",
         "UPDATE velmo_ven.preco_frete_destino_frota SET peso_maximo = 1000 WHERE id_preco_frete_destino_frota = 1", "180", 1,
         "BONUS_PESO", "16"},
        {"above the load's gross weight it adds nothing", "", "180", 1, "BONUS_PESO", "0"},
        {"a weight-band item takes the highest band holding the net weight",
         "UPDATE velmo_ven.preco_frete_destino_item SET tipo_valor = 'K' WHERE id_preco_frete_destino_item = 1;"
         "INSERT INTO velmo_ven.preco_frete_faixa_kg (id_preco_frete_faixa_kg, id_preco_frete_destino_frota, peso_inicial,"
         " peso_final, valor) VALUES (1, 1, 0, 100000, 250.00), (2, 1, 0, 100000, 310.00), (3, 1, 200000, 300000, 999.00)",
         "180", 1, "VALOR", "310"},
        {"the load's own sector comes before its customers'",
         "UPDATE velmo_fin.cliente SET id_setor_entrega = 2", "180", 1, "VALOR", "0.085"},
        {"a load in no sector of the table has no row",
         "UPDATE velmo_fin.cliente SET id_setor_entrega = 2;"
         "UPDATE velmo_ven.romaneio SET id_setor_entrega = NULL WHERE sequencial_romaneio = 1", "180", 0, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undone at the end of the case, so each adjustment starts from the same demo rows and the
        // inserted ids can't collide.
        executaSql("SAVEPOINT caso");
        if (*c.ajuste) executaSql(c.ajuste);
        Sql s(QString::fromUtf8(loads::Q_TabelaPreco_SQL));
        Query& q = tabelaPreco(s, c.distancia);
        EXPECT_EQ(q.RecordCount(), c.linhas);
        // The case without rows has no column to compare, because primeira would have no row to
        // read.
        if (c.campo) EXPECT_EQ(primeira(q, c.campo), c.esperado);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
    // With the cases rolled back, the texts and the total are read on the plain demo rows.
    Sql s(QString::fromUtf8(loads::Q_TabelaPreco_SQL));
    Query& q = tabelaPreco(s, "180");
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_TABELA")).AsString(), QStringLiteral("1 - Oeste do Paraná por peso"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_TIPO_VALOR")).AsString(), QStringLiteral("Peso"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("LABEL_PESO_ACIMA")).AsString(), QStringLiteral("(Acima Peso Combinado 12.000,000 Kg)"));
    // The row's value plus its km bonus: 0.085 + 120. The weight bonus adds 0 here, since the load
    // is below the maximum weight.
    EXPECT_EQ(primeira(q, "VALOR_TOTAL_FRETE"), "120.085");
}

// The unloading part is plain arithmetic and uses no query. The 12.00 is applied per 1,000 kg of
// the capacity, or of the load when that is heavier: 20 x 12 = 240 and 22 x 12 = 264. When the
// capacity is disregarded only the weight counts: 15 x 12 = 180.
TEST_F(FreteDb, UnloadingAndDeliveryCharges) {
    struct Descarga {
        const char* nome;
        int capacidade, peso;
        bool desconsidera;
        const char* esperado;
    } descargas[] = {
        {"charged on the capacity", 20000, 15000, false, "240.00"},
        {"capacity disregarded", 20000, 15000, true, "180.00"},
        {"a load above the capacity", 20000, 22000, false, "264.00"},
    };
    for (const Descarga& d : descargas) {
        SCOPED_TRACE(d.nome);
        EXPECT_EQ(loads::ValorDescarga(Decimal::fromString(u"12.00"), d.capacidade, d.peso, d.desconsidera).roundHalfEven(2).toString(),
                  QString::fromLatin1(d.esperado));
    }
    // Two orders are free, so with three orders one is charged, giving 50.00. With two orders, or
    // with PAGAR_ENTREGA at 0, the result is zero.
    struct Entrega {
        const char* nome;
        int pedidos, pagar;
        const char* esperado;
    } entregas[] = {
        {"three orders, two free, charge ticked", 3, 1, "50.00"},
        {"two orders are free", 2, 1, "0"},
        {"charge not ticked", 3, 0, "0"},
    };
    for (const Entrega& e : entregas) {
        SCOPED_TRACE(e.nome);
        Sql s(QString::fromUtf8(loads::Q_ValoresTelaAutomatico_SQL));
        Query& q = s.Bind("SEQUENCIAL_TRANSPORTADORA", 1).Bind("CODIGO_EMPRESA", 1).Bind("ID_SETOR_ENTREGA", 1)
                       .Bind("PAGAR_ENTREGA", e.pagar).Bind("CODIGO_VEICULO", 1).Bind("QUANTIDADE_PEDIDO", e.pedidos).Open();
        ASSERT_FALSE(q.IsEmpty());
        // Both sides are normalized, so "50.00" matches 50 at whatever scale the query returns.
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_ENTREGA")).AsDecimal().normalized().toString(),
                  Decimal::fromString(QString::fromLatin1(e.esperado)).normalized().toString());
        // The unloading value and the label are the same in every case: neither the number of
        // orders nor the delivery tick changes them.
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_DESCARGA")).AsDecimal().toString(), QStringLiteral("0.01"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("LABEL_FRETE")).AsString(), QStringLiteral("Valor Frete (Kg)"));
    }
}

// The rate applies to the capacity while the load fits, and each order takes its share by weight,
// plus its own extra expense. In the first case 20,000 x 0.10 = 2,000, a third of it is 666.67,
// and order 101 adds 10: 676.67. The load's total adds up the rounded shares, 3 x 666.67 + 10 =
// 2,010.01. At 25,000 kg the load exceeds the capacity, so order 101 pays 5,000 x 0.10 + 10 = 510.
TEST_F(FreteDb, ManualShareOfEachOrder) {
    struct Caso {
        const char* nome;
        const char* taxa;
        int p102, p103;
        const char* frete101;
        const char* totalRomaneio;
    } casos[] = {
        {"a load within the capacity spreads the capacity's freight", "0.1000", 5000, 5000, "676.67", "2010.01"},
        {"an overloaded load pays the rate on the order's weight", "0.1000", 10000, 10000, "510.00", "2510.00"},
        {"a rate of four decimals is kept whole on the orders", "0.0850", 5000, 5000, "576.67", "1710.01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        pesos(20000, 5000, c.p102, c.p103);
        executaSql(std::string("UPDATE velmo_ven.romaneio SET valor_frete_tabela = ") + c.taxa + " WHERE sequencial_romaneio = 1;"
                   "UPDATE velmo_ven.pedido SET despesa_adicional = CASE sequencial_pedido WHEN 101 THEN 10 ELSE 0 END"
                   " WHERE sequencial_romaneio = 1");
        executaSql("CALL velmo_ven.pkg_romaneio__calcular_frete_manual(1)");
        // The order stores both the amount payable and the rate, and the rate must keep its four
        // decimals.
        EXPECT_EQ(valorSql("SELECT valor_frete_pagar || '/' || valor_frete FROM velmo_ven.pedido WHERE sequencial_pedido = 101"),
                  std::string(c.frete101) + "/" + c.taxa);
        // The load's total is stored with four decimals, hence the two zeros added to the expected
        // text.
        EXPECT_EQ(valorSql("SELECT valor_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"),
                  std::string(c.totalRomaneio) + "00");
        // The query behind the order list has to show the same freight that the procedure stored.
        Sql depois(QString::fromUtf8(loads::Q_PedidoFrete_SQL));
        Query& d = depois.Bind("SEQUENCIAL_ROMANEIO", 1).Open();
        ASSERT_TRUE(d.Locate("SEQUENCIAL_PEDIDO", 101));
        EXPECT_EQ(d.FieldByName(QStringLiteral("FRETE_PEDIDO")).AsDecimal().toString().toStdString(), c.frete101);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
    // The zero in fourth place is the order's weight: an order without weight gets no freight, and
    // not even the extra 10 is added.
    EXPECT_EQ(valorSql("SELECT velmo_ven.pkg_romaneio__frete_pedido(0.10, 20000, 15000, 0, 10)"), "0");
}

// Here the rate applies to the weight and not to the capacity: 15,000 x 0.10 = 1,500, plus the
// toll of 30, makes 1,530, or 510 for each of three equal orders. Only order 101 has
// cobrar_frete_venda set, so only its valor_frete receives the amount; the other two stay at zero.
TEST_F(FreteDb, AutomaticCalculationSpreadsByWeightAndRefusesWhatItMayNot) {
    pesos(20000, 5000, 5000, 5000);
    executaSql("UPDATE velmo_ven.romaneio SET valor_frete_tabela = 0.10, valor_pedagio = 30, valor_seguro = 0,"
               " valor_descarga = 0, despesa_adicional_frete = 0 WHERE sequencial_romaneio = 1;"
               "UPDATE velmo_ven.pedido SET cobrar_frete_venda = CASE sequencial_pedido WHEN 101 THEN 1 ELSE 0 END"
               " WHERE sequencial_romaneio = 1");
    executaSql("CALL velmo_ven.pkg_romaneio__calcular_frete_automatico(1)");
    EXPECT_EQ(valorSql("SELECT string_agg(valor_frete_pagar || '/' || valor_frete, ' ' ORDER BY sequencial_pedido)"
                       " FROM velmo_ven.pedido WHERE sequencial_romaneio = 1"),
              "510.00/510.0000 510.00/0.0000 510.00/0.0000");
    EXPECT_EQ(valorSql("SELECT valor_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "1530.0000");
    // The change to 'K' and the call run under one savepoint in erro, so the refusal also takes
    // the 'K' back and the closed-freight checks below start from the former price table.
    EXPECT_EQ(erro("UPDATE velmo_ven.preco_frete_destino_item SET tipo_valor = 'K';"
                   "CALL velmo_ven.pkg_romaneio__calcular_frete_automatico(1)"),
              "Tabela Preço Frete configurada como \"Faixa Kg\": o frete é calculado no Fechamento Frete Venda.");
    executaSql("UPDATE velmo_ven.romaneio SET data_fechamento_frete = velmo.sysdate() WHERE sequencial_romaneio = 1");
    for (const char* rotina : {"calcular_frete_automatico", "calcular_frete_manual"}) {
        SCOPED_TRACE(rotina);
        EXPECT_EQ(erro(std::string("CALL velmo_ven.pkg_romaneio__") + rotina + "(1)"),
                  "O frete deste romaneio está fechado e não pode ser recalculado.");
    }
}

// Before the tariff exists both functions return 0. Afterwards the load pays the band's final
// distance times its value per km, not the distance travelled: 180 km falls in the band up to 300,
// so 300 x 1.80 = 540, and 120 km falls in the band up to 150, so 150 x 2.00 = 300.
TEST_F(FreteDb, KmBandTariffGivesItsKindAndTheLoadsFreight) {
    EXPECT_EQ(valorSql("SELECT velmo_ven.pkg_frete_destino_faixa_km__tipo_calculo_tabela_frete(1)"), "0");
    EXPECT_EQ(valorSql("SELECT velmo_ven.pkg_frete_destino_faixa_km__valor_frete_romaneio(1)"), "0");
    executaSql("INSERT INTO velmo_ven.preco_frete_destino (id_preco_frete_destino, descricao, tipo_calculo_frete) VALUES (2, 'Tarifa', 1);"
               "INSERT INTO velmo_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_preco_frete_destino, id_setor_entrega,"
               " tipo_valor) VALUES (2, 2, 1, 'V');"
               "INSERT INTO velmo_ven.preco_frete_destino_frota (id_preco_frete_destino_frota, id_preco_frete_destino_item, codigo_tipo)"
               " VALUES (3, 2, 1);"
               "INSERT INTO velmo_ven.preco_frete_faixa_km (id_preco_frete_faixa_km, id_preco_frete_destino_frota, faixa_km_inicial,"
               " distancia_final, valor_km) VALUES (3, 3, 0, 150, 2.00), (4, 3, 150.001, 300, 1.80);"
               "UPDATE velmo_ven.calculo_frete SET id_preco_frete_destino = 2 WHERE id_calculo_frete = 1");
    struct Caso {
        const char* nome;
        const char* km;
        const char* valor;
    } casos[] = {
        {"the sector's 180 km fall in the second band", "0", "540.00"},
        {"the route planner's kilometres come first", "120", "300.00"},
        {"beyond every band", "400", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A value of 0 means no planned route, and the sector's 180 km are used instead.
        executaSql(std::string("UPDATE velmo_ven.romaneio SET km_total_viagem_roteirizacao = ") + c.km + " WHERE sequencial_romaneio = 1");
        EXPECT_EQ(valorSql("SELECT velmo_ven.pkg_frete_destino_faixa_km__tipo_calculo_tabela_frete(1)"), "1");
        EXPECT_EQ(valorSql("SELECT velmo_ven.pkg_frete_destino_faixa_km__valor_frete_romaneio(1)"), c.valor);
    }
    // The last case leaves 400 km on the load, which is beyond every band, yet the query gives
    // 540: it uses the distance passed as a parameter. Both bands exist, but only one row comes
    // back.
    Sql s(QString::fromUtf8(loads::Q_TabelaPreco_SQL));
    Query& q = tabelaPreco(s, "180");
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_VALOR")).AsString(), QStringLiteral("V"));
    EXPECT_EQ(primeira(q, "VALOR"), "540");
}

// Only the last case is an exact tie: 5% of 100.10 is 5.005, which goes to the even 5.00 where
// rounding half up would give 5.01. 5% of 100.35 is 5.0175 and rounds up to 5.02 either way.
TEST(FreteRetencao, IcmsOnFreightRoundsHalfToEven) {
    struct Caso {
        const char *base, *aliquota, *esperado;
    } casos[] = {{"1000.00", "12", "120.00"}, {"1234.56", "12", "148.15"}, {"100.35", "5", "5.02"}, {"100.10", "5", "5.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(loads::TPedidoFrete::Retencao(Decimal::fromString(QString::fromLatin1(c.base)),
                                                Decimal::fromString(QString::fromLatin1(c.aliquota))).toString(),
                  QString::fromLatin1(c.esperado));
    }
}
