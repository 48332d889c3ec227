// The billing procedures against the real database: notes, items, titles and the load state
// after billing, refusals that leave nothing behind, two sessions billing at once, the title
// renumbering rules, the butcher notes, early billing, manifests and the weight difference.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <chrono>
#include <map>
#include <thread>

#include "billing/U_Faturamento_SQL.h"
#include "fixtures/Demo.h"
#include "fixtures/TesteBanco.h"
#include "fixtures/Parametros.h"
#include "platform/db/DataSet.h"

using namespace platform::db;

namespace {

// Rows of a query as "a|b|c" lines, for exact comparisons of decimals as the database writes them.
std::vector<std::string> linhas(Database& db, const QString& sql, const Params& p = {}) {
    // The query goes through db, so it runs in the test's open transaction and sees rows that are
    // not committed. A query that finds nothing gives an empty vector, which fails an ElementsAre
    // that expects rows.
    Result r = db.exec(sql, p);
    std::vector<std::string> out;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        std::string l;
        for (int j = 0; j < PQnfields(r.get()); ++j) {
            // The bar goes before each field except the first, so a row of n fields has exactly
            // n-1 bars. PQgetvalue returns an empty string for NULL, so NULLs appear as bars in a
            // row: "040|||||||" is 040 followed by seven NULL or empty fields.
            if (j) l += "|";
            l += PQgetvalue(r.get(), i, j);
        }
        out.push_back(l);
    }
    return out;
}

// For queries that yield one value. Tests that check several rows this way fold them into one
// string with string_agg and an ORDER BY in the SQL, so one comparison covers both the values and
// their order.
std::string texto(Database& db, const QString& sql, const Params& p = {}) {
    return db.scalar(sql, p).toString().toStdString();
}

}  // namespace

// Everything inside one transaction on the demo data, rolled back at the end.
class BillingDemo : public testdb::TesteBanco {
protected:
    // The base SetUp must come first, because conn is used right after it. db is then put on that
    // same connection instead of opening its own, so that db->exec, bruto and erro share one
    // transaction and see each other's uncommitted rows.
    void SetUp() override {
        TesteBanco::SetUp();
        aplicaDemo();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
    }
    // The order matters: the transaction is undone while the connection is still open, then db
    // goes, so no wrapper still holds conn when the connection is closed.
    void TearDown() override {
        desfaz();
        db.reset();
        desconecta();
    }

    // The error of one statement, undone to a savepoint so the transaction goes on.
    std::string erro(const QString& sql) {
        // In PostgreSQL a failed statement aborts the transaction, and later ones are refused
        // until a rollback. The savepoint limits the damage to this one statement, so a test can
        // check several refusals in a row and still query its data.
        bruto("SAVEPOINT s");
        PGresult* r = PQexec(conn, sql.toUtf8().constData());
        std::string out;
        // The primary message is the text of the error alone, without severity, context or
        // SQLSTATE, so tests can compare it exactly. It is copied into out before PQclear frees
        // the result.
        if (PQresultStatus(r) == PGRES_FATAL_ERROR) out = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        PQclear(r);
        // An empty out means that the statement succeeded: its effects then stay in the
        // transaction, and the caller sees "" instead of the message it expected. After a ROLLBACK
        // TO the savepoint still exists, and the next call simply sets a newer one of the same
        // name.
        bruto(out.empty() ? "RELEASE SAVEPOINT s" : "ROLLBACK TO SAVEPOINT s");
        return out;
    }

    // Several statements at once (fixture rows).
    void bruto(const char* sql) {
        // PQexec takes several statements separated by semicolons and stops at the first that
        // fails, so checking the one result it returns covers them all. The expected status is
        // PGRES_COMMAND_OK, so the text must not end in a SELECT, which returns rows; a CALL
        // without output parameters is fine.
        PGresult* r = PQexec(conn, sql);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    }

    // The load list's own query on the loads of today and yesterday, every state shown.
    void abreLista(Query& q) {
        // The day is taken from the database's clock, not the test machine's, so the range still
        // holds when the two differ in date or time zone. It runs from yesterday 00:00:00 to today
        // 23:59:59.
        QDate hoje = db->scalar(QStringLiteral("SELECT CAST(velmo.sysdate() AS date)")).toDate();
        q.SetSql(QString::fromUtf8(billing::Q_Romaneio_SQL));
        q.ParamByName("DATA_INICIAL").setAsDateTime(QDateTime(hoje.addDays(-1), QTime(0, 0, 0)));
        q.ParamByName("DATA_FINAL").setAsDateTime(QDateTime(hoje, QTime(23, 59, 59)));
        // With 0 here the list is not narrowed to one company: the tests look up loads of
        // different companies in the same result.
        q.ParamByName("CODIGO_EMPRESA").setAsInteger(0);
        for (auto n : {"PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"}) q.ParamByName(n).setAsInteger(1);
        q.Open();
    }

    // TIPO_ROMANEIO of each load of today and yesterday.
    std::map<long long, char> estados() {
        // Each call runs the list query again, so a state read after billing is current. Looking
        // up a load that is not listed with [] yields the character 0, which matches neither 'A'
        // nor 'F', so a missing load fails the comparison.
        Query q;
        abreLista(q);
        std::map<long long, char> out;
        for (q.First(); !q.Eof(); q.Next())
            out[q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger()] =
                q.FieldByName("TIPO_ROMANEIO").AsString().at(0).toLatin1();
        return out;
    }

    // Adds up notes, note items, receivable titles, NF-e rows and orders in state F. Tests take
    // the sum before a refused call and compare it afterwards; a row left in one of these tables,
    // or an order turned to F, raises it.
    long long contagem() {
        return db->scalar(QStringLiteral(
                   "SELECT (SELECT count(*) FROM velmo_mat.nota_saida) + (SELECT count(*) FROM velmo_ven.item_saida_produto)"
                   " + (SELECT count(*) FROM velmo_fin.titulo_receber) + (SELECT count(*) FROM velmo_nfe.nota_fiscal)"
                   " + (SELECT count(*) FROM velmo_ven.pedido WHERE situacao = 'F')"))
            .toLongLong();
    }

    // Created in SetUp on the fixture's conn and released in TearDown before that connection
    // closes.
    std::unique_ptr<Database> db;
};

// Bills one load through each of the two procedures, then follows the result from notes to items,
// titles, orders and finally the load list. The expected lines rest on the demo data's prices,
// weights and highest note numbers, so changing those changes this test.
TEST_F(BillingDemo, ReadyLoadsGetNotesItemsTitlesAndShowAsBilled) {
    // Both loads must show as A before billing; otherwise an F at the end would prove nothing,
    // hence ASSERT.
    ASSERT_EQ(estados()[demo::RomaneioAptoDistribuidora], 'A');
    ASSERT_EQ(estados()[demo::RomaneioApto], 'A');
    // company 2 (not FRIG) bills the load alone on its billing date; company 1 (FRIG) the load
    // and its children on the date given
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento(CAST(:r AS numeric))"), {{"r", 3}});
    // The date is passed with a time, 13:45, but the notes are expected at 00:00: billing keeps
    // the day and drops the time.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_mestre(CAST(:r AS numeric), CAST(:d AS timestamp))"),
             {{"r", 1}, {"d", "2030-02-01 13:45:00"}});

    // Load 3 is billed without a date, so its notes carry the database's current day. The total of
    // order 106 shows why the rounded item values are summed: 12666.23 + 15996.15 + 19645.58 =
    // 48307.96, while the unrounded products add up to 48307.95. Note 4124 appears twice because
    // companies 1 and 2 number separately. Gross weight is 2% over net here, as in 870.500 and
    // 887.910.
    std::string hoje = texto(*db, QStringLiteral("SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD')"));
    // numbers follow the highest of each company and series; totals are the items' rounded values
    EXPECT_THAT(linhas(*db, QStringLiteral(
                    "SELECT n.sequencial_romaneio, n.nota_saida, n.especie, n.serie, n.sequencial_pedido, n.codigo_cliente,"
                    " to_char(n.data_saida, 'YYYY-MM-DD HH24:MI'), n.total_produtos, n.valor_frete, n.valor_total,"
                    " n.peso_bruto, n.peso_liquido, n.situacao, n.origem, n.sequencial_transportadora, f.situacao,"
                    " f.numero_documento"
                    " FROM velmo_mat.nota_saida n JOIN velmo_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal"
                    " WHERE n.sequencial_romaneio IN (1, 3) ORDER BY n.sequencial_pedido")),
                ::testing::ElementsAre(
                    "1|4123|NF|1|101|1|2030-02-01 00:00|39135.46|0.00|39135.46|887.910|870.500|G|A|1|D|4123",
                    "1|4124|NF|1|102|2|2030-02-01 00:00|12677.86|0.00|12677.86|613.530|601.500|G|A|1|D|4124",
                    "1|4125|NF|1|103|5|2030-02-01 00:00|33023.26|0.00|33023.26|726.750|712.500|G|A|1|D|4125",
                    "3|4124|NF|1|106|6|" + hoje + " 00:00|48307.96|0.00|48307.96|1066.410|1045.500|G|A|1|D|4124",
                    "3|4125|NF|1|107|7|" + hoje + " 00:00|53402.86|0.00|53402.86|1179.630|1156.500|G|A|1|D|4125"));
    // weight times price, half a cent away from zero (12666.225 and 19645.575)
    EXPECT_THAT(linhas(*db, QStringLiteral(
                    "SELECT i.sequencial_produto, i.quantidade, i.peso, i.valor_unitario, i.tipo_unidade_medida, i.valor_total"
                    " FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida)"
                    " WHERE n.sequencial_pedido = 106 ORDER BY i.sequencial_item_pedido")),
                ::testing::ElementsAre("6|295.250|295.250|42.9000|P|12666.23", "1|348.500|348.500|45.9000|P|15996.15",
                                       "2|401.750|401.750|48.9000|P|19645.58"));
    // One title per note, in a single instalment, numbered with the note number and "-1" and worth
    // the note's total. The join through the relationship table also checks that the title is tied
    // to both the note and its order.
    EXPECT_THAT(linhas(*db, QStringLiteral(
                    "SELECT t.numero_titulo, t.parcela, t.valor, t.codigo_cliente, t.id_especie_cobranca, r.sequencial_pedido"
                    " FROM velmo_fin.titulo_receber t JOIN velmo_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber)"
                    " JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida"
                    " WHERE n.sequencial_romaneio = 3 ORDER BY 1")),
                ::testing::ElementsAre("4124-1|1|48307.96|6|1|106", "4125-1|1|53402.86|7|2|107"));
    // Each order gives its state and the day of its billing date, so "F01" is state F and the 1st,
    // from the 2030-02-01 passed to the call.
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT string_agg(situacao || to_char(data_faturamento, 'DD'), ',' ORDER BY "
                                        "sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_romaneio = 1")),
              "F01,F01,F01");
    // The list is read once for the three checks. The third load took part in neither call and
    // must still be A, which shows that billing did not spread to other loads.
    auto e = estados();
    EXPECT_EQ(e[demo::RomaneioApto], 'F');
    EXPECT_EQ(e[demo::RomaneioAptoDistribuidora], 'F');
    EXPECT_EQ(e[demo::RomaneioAptoOntem], 'A');  // untouched
}

// Each billed item takes its product's ICMS group for the order's category and the region of the
// customer's state: situation, operation, rate and reduction, then its base (the value less the
// reduction) and tax; each note gets its ICMS rows by operation, rate and taxation. An item whose
// product no group rules keeps the exempt default and no operation.
TEST_F(BillingDemo, BilledItemsAreTaxedByTheirIcmsGroupAndEachNoteGetsItsIcmsRows) {
    // load 3 (customers of São Paulo, region 2, category 1): product 1 stays on the demo's group
    // (000, 12 %), product 2 gets a group with half the base, 6 an exempt one, 3 none
    bruto("INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, descricao) VALUES (9402, 'Reduzido'), (9406, 'Isento');"
          "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
          " codigo_situacao_tributaria, codigo_natureza_operacao, aliquota, reducao) VALUES"
          " (9402, 1, 2, '020', 6101, 12, 50), (9402, 1, 1, '000', 5101, 18, 0), (9406, 1, 2, '040', 6101, NULL, NULL);"
          "UPDATE velmo_ven.produto SET codigo_grupo_icms = CASE sequencial_produto WHEN 2 THEN 9402 WHEN 6 THEN 9406 END"
          " WHERE sequencial_produto IN (2, 3, 6)");
    // The CASE above has no ELSE, so product 3 ends up with a NULL group. Group 9402 also has a
    // row for region 1 at 18%, which must not be picked for these region 2 customers. Expected for
    // product 2 of order 106: 19645.58 less 50% is 9822.79, and 12% of that is 1178.73. The exempt
    // product 6 has NULL rate and reduction in its group but 0.0000 on the item, with base and tax
    // left NULL.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento(CAST(:r AS numeric))"), {{"r", 3}});
    // order, product: situation, operation, rate, reduction, base mode, reduced base, ICMS
    // (17694.45 / 2 = 8847.225, half a cent away from zero)
    EXPECT_THAT(linhas(*db, QStringLiteral(
                    "SELECT n.sequencial_pedido, i.sequencial_produto, i.codigo_situacao_tributaria, i.codigo_natureza_operacao,"
                    " i.aliquota_icms, i.aliquota_reducao, i.modalidade_base_icms, i.reducao_base_icms, i.base_icms, i.valor_icms"
                    " FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida)"
                    " WHERE n.sequencial_romaneio = 3 ORDER BY 1, 2")),
                ::testing::ElementsAre("106|1|000|6101|12.0000|0.0000|3|0.0000|15996.15|1919.54",
                                       "106|2|020|6101|12.0000|50.0000|3|50.0000|9822.79|1178.73",
                                       "106|6|040|6101|0.0000|0.0000||||",
                                       "107|1|000|6101|12.0000|0.0000|3|0.0000|14253.53|1710.42",
                                       "107|2|020|6101|12.0000|50.0000|3|50.0000|8847.23|1061.67",
                                       "107|3|040|||||||"));
    // tax type 1 rows: taxed (1) with the reduced bases, exempt (2) with the item's value
    EXPECT_THAT(linhas(*db, QStringLiteral(
                    "SELECT n.sequencial_pedido, t.tipo_imposto, t.tipo_tributacao, t.codigo_natureza_operacao, t.base_calculo,"
                    " t.aliquota, t.imposto_debitado FROM velmo_fis.tributacao_saida t JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida)"
                    " WHERE n.sequencial_romaneio = 3 ORDER BY 1, 3")),
                ::testing::ElementsAre("106|1|1|6101.0|25818.94|12.0000|3098.27", "106|1|2|6101.0|12666.23|0.0000|0.00",
                                       "107|1|1|6101.0|23100.76|12.0000|2772.09"));
    // the totals and titles stay the items' values: ICMS is inside the price
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT string_agg(CAST(valor_total AS text), ',' ORDER BY sequencial_pedido)"
                                        " FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 3")),
              "48307.96,53402.86");
    // taxing a note again recomputes it from its items without doubling its rows
    const QString nota = QString::fromStdString(texto(*db, QStringLiteral(
        "SELECT sequencial_nota_saida FROM velmo_mat.nota_saida WHERE sequencial_pedido = 106")));
    // Changes one item behind the note's back, so that the recomputed rows must differ from the
    // first ones. If the old values came back, the procedure would not have read the items again.
    db->exec(QStringLiteral("UPDATE velmo_ven.item_saida_produto SET valor_total = 100.00 WHERE sequencial_nota_saida = %1"
                            " AND sequencial_produto = 1").arg(nota));
    // Called directly on a note that billing has already taxed, so this is its second run over the
    // same items.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__tributacao(%1)").arg(nota));
    // The taxed row is now 100.00 + 9822.79 = 9922.79, with tax 12.00 + 1178.73 = 1190.73. The
    // exempt row is unchanged, and two rows in all show that the earlier ones were replaced, not
    // added to.
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT t.tipo_tributacao, t.base_calculo, t.imposto_debitado"
                                           " FROM velmo_fis.tributacao_saida t WHERE t.sequencial_nota_saida = %1 ORDER BY 1").arg(nota)),
                ::testing::ElementsAre("1|9922.79|1190.73", "2|12666.23|0.00"));
}

// The note follows its NF-e: authorised, it reads printed and the load counts it among its
// authorised notes; back in typing, generated again; marked in processing for a cancellation,
// still printed; cancelled, cancelled.
TEST_F(BillingDemo, AnOutgoingNoteFollowsTheAuthorisationOfItsNfe) {
    // Billing the load gives the two notes, each with its NF-e, that the steps below work on.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento(CAST(:r AS numeric))"), {{"r", demo::RomaneioAptoDistribuidora}});
    const QString notas = QStringLiteral("SELECT string_agg(n.situacao, '' ORDER BY n.sequencial_nota_saida) FROM velmo_mat.nota_saida n "
                                         "WHERE n.sequencial_romaneio = %1").arg(demo::RomaneioAptoDistribuidora);
    // Changes the state of one NF-e only, the one with the lowest id among the load's notes. The
    // test never updates the note itself, so any change in the note's state is made by the
    // database in response. The second note is the control: its letter must stay G throughout.
    const QString muda = QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET situacao = :s WHERE id_nota_fiscal = "
                                        "(SELECT min(n.id_nota_fiscal) FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = %1)")
                             .arg(demo::RomaneioAptoDistribuidora);
    // Opens the list anew for each reading, so the counts are current. The check inside is EXPECT
    // and not ASSERT because ASSERT returns without a value, which does not compile in a lambda
    // that returns a string.
    const auto autorizadas = [&] {
        Query q;
        abreLista(q);
        EXPECT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioAptoDistribuidora));
        return q.FieldByName("NOTAS_IMPRESSAS").AsString().toStdString() + "/" + q.FieldByName("NOTAS_FISCAIS").AsString().toStdString();
    };
    // Starting point: two generated notes, none authorised. The table below is written for exactly
    // two notes, so the test stops here if that is not so.
    ASSERT_EQ(texto(*db, notas), "GG");
    EXPECT_EQ(autorizadas(), "0/2");
    // The steps build on each other, so their order is part of the test. P comes twice with
    // different results: from a note still generated it leaves G, but after an authorisation it
    // leaves I. In the last step the note turns to C while the load's count stays at 1/2, so a
    // cancelled note is not taken off the count.
    const struct {
        const char* nfe;
        const char* notas;
        const char* autorizadas;
    } passos[] = {{"P", "GG", "0/2"}, {"A", "IG", "1/2"}, {"D", "GG", "0/2"}, {"A", "IG", "1/2"}, {"P", "IG", "1/2"}, {"C", "CG", "1/2"}};
    for (const auto& p : passos) {
        SCOPED_TRACE(p.nfe);
        db->exec(muda, {{"s", p.nfe}});
        EXPECT_EQ(texto(*db, notas), p.notas);
        EXPECT_EQ(autorizadas(), p.autorizadas);
    }
}

// Bills master load 6 together with its child 7 in one call, then checks that the family cannot be
// billed again.
TEST_F(BillingDemo, FrigFamilyIsBilledLoadByLoadWithTheDate) {
    // Gives the master load its vehicle plate, the plate's state and a seal number before its
    // state in the list is checked.
    db->exec(QStringLiteral("UPDATE velmo_ven.romaneio SET placa_veiculo = 'AXB3F21', uf_placa = 'PR', numero_lacre = '1'"
                            " WHERE sequencial_romaneio = 6"));
    ASSERT_EQ(estados()[demo::RomaneioMestrePendente], 'A');
    // One call covers both loads: order 111 on load 6 and order 112 on load 7 each get a note. The
    // numbers run on across the family, 4123 then 4124, and both notes carry the date passed.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_mestre(6, CAST('2030-03-04' AS timestamp))"));
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT sequencial_romaneio, sequencial_pedido, nota_saida, "
                                           "to_char(data_saida, 'YYYY-MM-DD') FROM velmo_mat.nota_saida "
                                           "WHERE sequencial_romaneio IN (6, 7) ORDER BY 1")),
                ::testing::ElementsAre("6|111|4123|2030-03-04", "7|112|4124|2030-03-04"));
    // The child load must show as billed too, although only the master's number was passed.
    auto e = estados();
    EXPECT_EQ(e[demo::RomaneioMestrePendente], 'F');
    EXPECT_EQ(e[demo::RomaneioFilhoPendente], 'F');
    // the family again: billed
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_mestre(6, CAST('2030-03-04' AS timestamp))")),
              "O Romaneio 6 já está faturado!");
}

// Goes through the refusals of both billing procedures: unknown load, load already billed, load
// without an approved order, and a configuration gap found while billing.
TEST_F(BillingDemo, RefusalsWriteNothing) {
    // With this order also in state E, load 8 has orders but none that is approved, which is the
    // case behind the "não possui pedido aprovado" message.
    db->exec(QStringLiteral("UPDATE velmo_ven.pedido SET situacao = 'E' WHERE sequencial_pedido = 113"));  // load 8: E, E
    // Bills load 3 first, so that the same call in the table below meets a load that is already
    // billed.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento(3)"));
    // Taken after load 3 is billed, so its notes and titles are part of the baseline.
    long long antes = contagem();
    struct Caso {
        const char* sql;
        const char* mensagem;
    };
    // The unknown load is tried with and without a date, and through the master procedure as well,
    // so that each entry point is seen to give the same message.
    for (const Caso& c : std::vector<Caso>{
             {"CALL velmo_ven.pkg_nota_saida__faturamento(999999)", "Romaneio 999999 não encontrado!"},
             {"CALL velmo_ven.pkg_nota_saida__faturamento(999999, CAST('2030-01-01' AS timestamp))",
              "Romaneio 999999 não encontrado!"},
             {"CALL velmo_ven.pkg_nota_saida__faturamento(3)", "O Romaneio 3 já está faturado!"},
             {"CALL velmo_ven.pkg_nota_saida__faturamento(9)", "O Romaneio 9 já está faturado!"},
             {"CALL velmo_ven.pkg_nota_saida__faturamento(8)", "O Romaneio 8 não possui pedido aprovado para faturar!"},
             {"CALL velmo_ven.pkg_nota_saida__faturamento_mestre(8, NULL)",
              "O Romaneio 8 não possui pedido aprovado para faturar!"},
             {"CALL velmo_ven.pkg_nota_saida__faturamento_mestre(999999, NULL)", "Romaneio 999999 não encontrado!"},
         }) {
        // erro returns "" when a call goes through, so a refusal that does not happen shows up
        // here as a message mismatch.
        EXPECT_EQ(erro(QString::fromUtf8(c.sql)), c.mensagem) << c.sql;
        EXPECT_EQ(contagem(), antes) << c.sql;
    }
    // a failure half-way (no series for the second order's category) leaves no note of the first
    db->exec(parametros::vendas({{"especie", nullptr}, {"serie", nullptr}}, demo::Empresa));
    // Both sources of the series are now empty for this category: the company's parameters in the
    // statement above and the category's own series here. The expected message names the two
    // together, company 1 and category 2.
    db->exec(QStringLiteral("UPDATE velmo_ven.categoria_pedido SET serie = NULL WHERE sequencial_categoria_pedido = 2"));
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento(2)")),
              "Espécie e série da nota fiscal não configuradas para a empresa 1 e a categoria 2!");
    EXPECT_EQ(contagem(), antes);
}

// Bills a butcher load in its two stages: first the agent's order, marked as billed without a
// note, then one note for each customer who receives part of it.
TEST_F(BillingDemo, ButcherLoadGetsTheDistributionNotes) {
    // load 5: the agent's order 110, distributed to customers 2 (by weight) and 3
    bruto("INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido,"
        " id_especie_cobranca) VALUES (1, 2, 110, 2), (2, 3, 110, NULL);"
        "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant,"
        " sequencial_produto, quantidade, valor_unitario, peso_marchant) VALUES"
        " (1, 1, 1, 10, 30.00, 100.125), (2, 1, 2, 4, 41.11, 50.500), (3, 2, 3, 0, 9.99, 0)");
    // This insert has no column list, so the values follow the table's column order: item 4 of
    // distribution 2, product 3, quantity 2, price 10.005, weight 20.000. Item 3 of the same
    // distribution has neither quantity nor weight and must not appear on the note.
    db->exec(QStringLiteral("INSERT INTO velmo_ven.distribuicao_marchant_item VALUES (4, 2, 3, 2, 10.005, 20.000)"));
    // Makes product 3 billed by the piece: 2 x 10.005 = 20.01. By weight the same row would give
    // 20.000 x 10.005 = 200.10, so the expected total tells the two ways apart.
    db->exec(QStringLiteral("UPDATE velmo_ven.produto SET unidade_medida = 'UN' WHERE sequencial_produto = 3"));
    // The last argument, true, says that the distribution notes will be made afterwards. That is
    // what lets order 110 be billed here without its own note.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp), true)"));
    // the agent's order is billed without a note of its own
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 110")), "F");
    // No note at this stage. The two notes counted at the end can therefore come only from the
    // distribution call.
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 5")), "0");

    // Reads the distributions of load 5 and writes a note for each. In the first, 3003.75 +
    // 2076.06 = 5079.81 and 100.125 + 50.500 = 150.625 net. Its title takes collection type 2 from
    // the distribution, while the second, with NULL there, gets type 1. The join on
    // sequencial_nota_saida checks that each distribution now points to its note.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__gera_nota_marchant(5, CAST('2030-05-06' AS timestamp))"));
    // 100.125 x 30.00 + 50.5 x 41.11 (2076.055); 2 units x 10.005 (20.01)
    EXPECT_THAT(linhas(*db, QStringLiteral(
                    "SELECT n.nota_saida, n.codigo_cliente, n.sequencial_pedido, n.total_produtos, n.valor_total,"
                    " n.peso_liquido, t.numero_titulo, t.valor, t.id_especie_cobranca, d.id_distribuicao_marchant"
                    " FROM velmo_mat.nota_saida n"
                    " JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida"
                    " JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
                    " JOIN velmo_ven.distribuicao_marchant d ON d.sequencial_nota_saida = n.sequencial_nota_saida"
                    " WHERE n.sequencial_romaneio = 5 ORDER BY 1")),
                ::testing::ElementsAre("4123|2|110|5079.81|5079.81|150.625|4123-1|5079.81|2|1",
                                       "4124|3|110|20.01|20.01|20.000|4124-1|20.01|1|2"));
    // taxed by the ICMS group of the demo's cuts for the receiving customers (Paraná)
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT i.tipo_unidade_medida, i.valor_total, i.codigo_situacao_tributaria,"
                                           " i.codigo_natureza_operacao, i.base_icms, i.valor_icms FROM velmo_ven.item_saida_produto i"
                                           " JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida)"
                                           " WHERE n.sequencial_romaneio = 5 ORDER BY n.nota_saida, i.id_item_saida_produto")),
                ::testing::ElementsAre("P|3003.75|000|5101|3003.75|360.45", "P|2076.06|000|5101|2076.06|249.13",
                                       "U|20.01|000|5101|20.01|2.40"));
    // Both distributions already have their notes, so a second run finds nothing left to bill and
    // is refused instead of billing the customers twice.
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__gera_nota_marchant(5, NULL)")),
              "O Romaneio 5 não possui distribuição marchant a faturar!");
    // Still one note for each of the two customers after the refused run.
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 5")), "2");
}

// A butcher order is billed without a note of its own only when the caller makes the distribution
// notes afterwards (for the master load) and the order has a distribution those notes bill; anywhere
// else it gets its own note and title, so that no billed order is left without a note.
TEST_F(BillingDemo, ButcherOrderGetsItsOwnNoteUnlessItsDistributionNotesFollow) {
    // One case is some rows to prepare, the billing call, and the order to look at with the number
    // of notes it should have. Numbers are kept as text because they are put into the SQL or
    // compared with texto's result.
    struct Caso {
        const char* nome;
        std::vector<const char*> prepara;
        const char* chamada;
        const char* pedido;
        const char* notas;   // notes of the order
    };
    // Distributes order 110 to customer 2. Without an item this row gives the distribution notes
    // nothing to bill, so the cases pair it with an item row.
    const char* distribui110 =
        "INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido) VALUES (1, 2, 110)";
    // A distribution item with both quantity and weight, for the cases where the distribution can
    // be billed.
    const char* item110 =
        "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto,"
        " quantidade, valor_unitario, peso_marchant) VALUES (1, 1, 1, 10, 30.00, 100.125)";
    // The expected 0 needs three things at once: the call passes true, the order has a
    // distribution with something to bill, and the order is on the load passed, not on a child.
    // Leaving out the flag counts as false. In "marked to distribute" the item has quantity 3 and
    // weight 0, so quantity alone is enough; with both at 0 the order gets its own note.
    const std::vector<Caso> casos = {
        {"distribution notes follow", {distribui110, item110},
         "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp), true)", "110", "0"},
        {"distribution notes follow, order not distributed", {},
         "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp), true)", "110", "1"},
        {"distribution notes follow, distribution without quantity or weight",
         {distribui110, "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant,"
                        " sequencial_produto, quantidade, valor_unitario, peso_marchant) VALUES (1, 1, 1, 0, 30.00, 0)"},
         "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, NULL, true)", "110", "1"},
        {"no distribution notes follow", {distribui110, item110},
         "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp), false)", "110", "1"},
        {"caller says nothing", {distribui110, item110}, "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, NULL)", "110", "1"},
        {"marked to distribute",
         {"UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 1",
          "INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido) VALUES (1, 2, 101)",
          "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto,"
          " quantidade, valor_unitario, peso_marchant) VALUES (1, 1, 1, 3, 30.00, 0)"},
         "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(1, NULL, true)", "101", "0"},
        {"single load on a date", {distribui110, item110},
         "CALL velmo_ven.pkg_nota_saida__faturamento(5, CAST('2030-05-06' AS timestamp), true)", "110", "0"},
        {"single load", {distribui110, item110}, "CALL velmo_ven.pkg_nota_saida__faturamento(5)", "110", "1"},
        {"butcher order on a child load",
         {"UPDATE velmo_ven.pedido SET codigo_cliente = 8, codigo_representante = 2 WHERE sequencial_pedido = 112",
          "INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido) VALUES (1, 2, 112)",
          "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto,"
          " quantidade, valor_unitario, peso_marchant) VALUES (1, 1, 1, 3, 30.00, 0)"},
         "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(6, NULL, true)", "112", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the same demo state. Without this the second case would find load
        // 5 already billed, and the distribution rows, which reuse id 1, would be inserted twice.
        bruto("SAVEPOINT caso");
        for (const char* s : c.prepara) bruto(s);
        // The call goes through bruto, so an error in it is reported as a test failure with its
        // SQL. The checks below are about calls that must succeed.
        bruto(c.chamada);
        const QString pedido = QString::fromLatin1(c.pedido);
        // The order must be billed in all the cases; what differs is whether it has a note of its
        // own.
        EXPECT_EQ(texto(*db, "SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = " + pedido), "F");
        EXPECT_EQ(texto(*db, "SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_pedido = " + pedido), c.notas);
        // a note of its own comes with its title of the note's total
        EXPECT_EQ(texto(*db, "SELECT count(*) FROM velmo_mat.nota_saida n JOIN velmo_fin.relacionamento_titulo_receber r"
                             " ON r.sequencial_nota_saida = n.sequencial_nota_saida JOIN velmo_fin.titulo_receber t"
                             " ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE t.valor = n.valor_total AND n.valor_total > 0"
                             " AND n.sequencial_pedido = " + pedido),
                  c.notas);
        // Undoes the case's rows and its billing. If a statement failed and aborted the
        // transaction, this also makes it usable again for the next case.
        bruto("ROLLBACK TO SAVEPOINT caso");
    }
}

// Early billing uses a note issued before the load: instead of writing a new one, it ties that
// note to the load's order for the same customer and marks the order as billed.
TEST_F(BillingDemo, EarlyBillingTiesTheLoadsOrdersToTheEarlierNote) {
    // load 2: orders 104 (customer 3) and 105 (customer 4); note 1118 of customer 3 is authorised
    long long antes = contagem();
    // The second argument is the note's sequencial_nota_saida, 1121, while the message shows its
    // printed number, 4121. The load exists and has approved orders, but none for this note's
    // customer.
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_antecipado(2, 1121)")),
              "O Romaneio 2 não possui pedido aprovado do cliente da Nota Fiscal Antecipada 4121!");
    // This message repeats the id passed, 1115, and not a printed number, since it also covers a
    // note that was not found.
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_antecipado(2, 1115)")),  // NF-e in typing
              "Nota Fiscal Antecipada 1115 não encontrada ou não disponível para o faturamento antecipado!");
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_antecipado(999999, 1118)")),
              "Romaneio 999999 não encontrado!");
    EXPECT_EQ(contagem(), antes);

    // Same load as in the first refusal, now with a note whose customer does have an order on it.
    db->exec(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_antecipado(2, 1118)"));
    // The link is kept on the note, which records the order it served. That link is also what
    // makes a second use detectable.
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT sequencial_pedido_faturado FROM velmo_mat.nota_saida "
                                        "WHERE sequencial_nota_saida = 1118")),
              "104");
    // Order 105 belongs to another customer and stays approved, so the load is only partly billed
    // and its remaining order can still be billed.
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT string_agg(sequencial_pedido || situacao, ',' ORDER BY sequencial_pedido)"
                                        " FROM velmo_ven.pedido WHERE sequencial_romaneio = 2")),
              "104F,105A");
    // The load itself gains no note: order 104 is covered by the earlier one.
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 2")), "0");
    // The refusal names the printed number and the order that already took the note. It comes
    // before any search for another order of that customer.
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_ven.pkg_nota_saida__faturamento_antecipado(2, 1118)")),
              "A Nota Fiscal Antecipada 4118 já foi utilizada no pedido 104!");
}

// Two separate subjects on the demo loads: manifests, which must not be created twice for a load,
// and the weight difference, which must not overwrite a release already given.
TEST_F(BillingDemo, ManifestPerLoadOnceAndWeightDifferenceOnUnreleasedLoads) {
    // The master call covers load 6 and its child 7, which gives the two new manifests at the end
    // of the expected list, in state D and without a number yet.
    db->exec(QStringLiteral("CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio_mestre(6, 1)"));
    // Load 6 has just received its manifest from the call above, so this call must add nothing.
    db->exec(QStringLiteral("CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(6, 1)"));
    db->exec(QStringLiteral("CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(11, 1)"));  // has an authorised one
    // The view is read without a filter, so the list also holds the manifests of the demo data,
    // and adding one there changes it. Load 11 appears once, with its authorised manifest 310.
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT id_mdfe, codigo_empresa, sequencial_romaneio, situacao, numero_mdfe"
                                           " FROM velmo_fis.v_mdfe ORDER BY id_mdfe")),
                ::testing::ElementsAre("1|1|11|A|310", "21401|3|15601|A|132", "22911|3|229101|A|133", "213002|1|9|D|315",
                                       "213003|2|1550|D|121", "213004|3|15601|D|131", "213005|1|6|D|", "213006|1|7|D|"));
    EXPECT_EQ(erro(QStringLiteral("CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(999999, 1)")),
              "Romaneio 999999 não encontrado!");

    // Puts loads 1, 2 and 4 on one weighing, all with a difference, a user and a justification.
    // The CASE has no ELSE, so only load 2 gets a release date; that date is what separates a
    // released load from the others.
    bruto("INSERT INTO velmo_pec.pesagem (id_pesagem, codigo_empresa, data_criacao) VALUES (1, 1, velmo.sysdate());"
        "UPDATE velmo_ven.romaneio SET id_pesagem = 1, diferenca_peso = 5, usuario_liberacao_peso = 'ANA',"
        " justificativa_liberacao_peso = 'ok', data_liberacao_peso = CASE WHEN sequencial_romaneio = 2"
        " THEN velmo.sysdate() END WHERE sequencial_romaneio IN (1, 2, 4)");
    // Takes the new difference and the weighing, not a load, so one call reaches the loads that
    // share the weighing.
    db->exec(QStringLiteral("CALL velmo_ven.registra_diferenca_peso(-151.5, 1)"));
    // Loads 1 and 4 take the new difference and lose user and justification, because those
    // belonged to the old value. Load 2 keeps its 5.000 and its release data, so the difference
    // that was accepted stays on record.
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT sequencial_romaneio, diferenca_peso, usuario_liberacao_peso,"
                                           " justificativa_liberacao_peso FROM velmo_ven.romaneio WHERE id_pesagem = 1"
                                           " ORDER BY 1")),
                ::testing::ElementsAre("1|-151.500||", "2|5.000|ANA|ok", "4|-151.500||"));
}

// The renumbering after billing, on notes and titles written here.
TEST_F(BillingDemo, TitleRenumberingRules) {
    // Each title stands for one rule. Order 119 is moved to category 1 so that titles 5 and 7 have
    // a single reason to stay unchanged: the printed note for one, the generated text for the
    // other. Title 3 has an ICMS-ST amount equal to its value, 40.5, while title 4 has 1 out of 10
    // and counts as an ordinary title.
    bruto(
        "UPDATE velmo_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1;"
        // load 11 (master) and its child 12 hold orders 118, 119 and 120 (category 2, no fiscal value)
        "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
        " sequencial_romaneio, sequencial_categoria_pedido, especie, serie, situacao) VALUES"
        " (5001, 7001, 1, 118, 11, 1, 'NF', '9', 'G'), (5002, 7002, 1, 119, 11, 1, 'NF', '9', 'I'),"
        " (5003, 7003, 1, 120, 12, 2, 'NF', '9', 'G'), (5004, 7004, 1, 118, 11, 1, 'NF', '8', 'G'),"
        " (5005, 7005, 1, 119, 11, 1, 'NF', '8', 'G');"
        "UPDATE velmo_ven.pedido SET sequencial_categoria_pedido = 1 WHERE sequencial_pedido = 119;"
        "INSERT INTO velmo_mat.arquivo_texto_nfe VALUES (1, 5005, velmo.sysdate());"
        "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_icmsst_antecipado) VALUES"
        " (1, '999-1', 100, NULL), (2, 'SEM TRACO', 100, 0), (3, '12-2/3', 40.5, 40.5), (4, '7001-4', 10, 1),"
        " (5, '1-1', 10, NULL), (6, '1-1', 10, NULL), (7, '1-1', 10, NULL), (8, NULL, 10, NULL);"
        "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES"
        " (1, 5001), (2, 5001), (3, 5004), (4, 5001), (5, 5002), (6, 5003), (7, 5005), (8, 5004)");
    // ctid is the physical place of a row version. In PostgreSQL an UPDATE writes a new version
    // elsewhere even when the values are the same, so comparing ctid shows a rewrite that the
    // title number alone would hide.
    auto ctid4 = texto(*db, QStringLiteral("SELECT CAST(ctid AS text) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4"));
    // Takes the load and finds the titles through its notes. Title 1 becomes 7001-1: the number of
    // its note, 7001, followed by the "-1" of the old 999-1. In title 3 the cut is at the first
    // "-", so "-2/3" is kept whole.
    db->exec(QStringLiteral("CALL velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_romaneio(11)"));
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT sequencial_titulo_receber, numero_titulo FROM velmo_fin.titulo_receber"
                                           " WHERE sequencial_titulo_receber <= 8 ORDER BY 1")),
                ::testing::ElementsAre("1|7001-1",                      // the part from the first "-"
                                       "2|7001",                        // no "-": the note number alone
                                       "3|ICMS Antecipado / 7004-2/3",  // the whole title is ICMS-ST
                                       "4|7001-4",                      // already right
                                       "5|1-1",                         // note printed
                                       "6|1-1",                         // category without fiscal value
                                       "7|1-1",                         // NF-e text already generated
                                       "8|7004"));
    EXPECT_EQ(texto(*db, QStringLiteral("SELECT CAST(ctid AS text) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4")),
              ctid4);  // not rewritten

    // the butcher variant: the load's own orders only, each title by its own note, payable titles too
    bruto("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
        " sequencial_romaneio, sequencial_categoria_pedido, especie, serie, situacao) VALUES"
        " (5006, 7006, 1, 120, 12, 1, 'NF', '7', 'G'), (5007, 7007, 1, 118, 11, 1, 'NF', '7', 'G');"
        "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) VALUES"
        " (11, '50-1', 5), (12, '51-1', 5), (13, '52-1', 5);"
        "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES"
        " (11, 5006), (12, 5007), (13, 5001);"
        "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, valor) VALUES"
        " (1, 'COM 12-3', 1), (2, 'ABC', 1), (3, 'X9Y', 1), (4, 'COM-9', 1);"
        "INSERT INTO velmo_fin.relacionamento_titulo_pagar VALUES (1, 5007), (2, 5007), (3, 5007), (4, 5006)");
    // Unlike the call above, this one leaves the orders of child load 12 alone: notes 5001 and
    // 5007 belong to load 11, note 5006 to load 12.
    db->exec(QStringLiteral("CALL velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_marchant(11)"));
    // Titles 12 and 13 belong to the same order, 118, but to different notes, so they get
    // different numbers, 7007 and 7001.
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT sequencial_titulo_receber, numero_titulo FROM velmo_fin.titulo_receber"
                                           " WHERE sequencial_titulo_receber BETWEEN 11 AND 13 ORDER BY 1")),
                ::testing::ElementsAre("11|50-1",     // note of the child load's order
                                       "12|7007-1", "13|7001-1"));
    // The letters of a payable title are kept and its digits and spaces dropped, then the note
    // number follows: "COM 12-3" becomes "COM7007-3". A title without a "-" also gets a number at
    // the end. Title 4 hangs on the child load's note and stays as it was. The query has no
    // filter, so a payable title added to the demo data changes this list.
    EXPECT_THAT(linhas(*db, QStringLiteral("SELECT id_titulo_pagar, numero_titulo FROM velmo_fin.titulo_pagar ORDER BY 1")),
                ::testing::ElementsAre("1|COM7007-3", "2|ABC7007-2", "3|XY7007-3", "4|COM-9", "3310|3310-1/4", "3690|HP-3690", "3691|HP-3691",
                                       "3692|HP-3692", "3720|AN-3720", "3921|3921/1", "3922|3921/2", "3923|3921/A", "4150|4150-1", "4151|4150-2", "4152|4151-1", "4520|A4520", "5100|5100-1", "5101|5100-2", "25501|SA-1001", "25502|SA-1002", "25503|SA-1003", "25504|SA-1004",
                                       "25505|SA-1005", "25506|SA-1006",
                                       "25507|SA-1007", "25508|SA-1008", "25509|SA-1009", "25510|SA-1010", "26801|OR-2681", "26802|OR-2682",
                                       "26803|OR-2683", "26804|OR-2684", "26805|OR-2685", "26806|OR-2686", "26807|OR-2687", "26808|OR-2688",
                                       "26809|OR-2689", "27811|US-2781", "27812|EU-2782", "45831|4583-1", "45832|ADT-4583", "99501|NF 88120", "99511|NF 88190", "99591|NF 4471", "99741|NF 88230", "99751|NF 88311", "303001|AD-3030", "400001|AD-4000"));  // the demo's payable titles, not the load's
}

// Two sessions at once, on committed rows of their own (removed afterwards).
class BillingConcurrent : public testdb::TesteBanco {
protected:
    // Sessions race to commit: the rows are committed and removed around each test.
    BillingConcurrent() : TesteBanco(false) {}
    // Cleaning first removes rows that an interrupted run may have left committed, which would
    // otherwise clash with the keys inserted here.
    void SetUp() override {
        TesteBanco::SetUp();
        limpa();
        // The rows are committed because other sessions see only committed data. Both loads belong
        // to company 951 with series 7, so they compete for the same note numbers. Item 9512 has
        // quantity 3 and weight 3.3 to show that type U is billed by quantity: 3 x 0.835 rounds to
        // 2.51, while by weight it would be 2.76. Freight is set on one order and NULL on the
        // others, which must read 0.00.
        executaSql(
            "BEGIN;"
            "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (951, 'Conc', 'OUTR');"
            "INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, especie, serie)"
            " VALUES (951, 1, 1, 'NF', '7');"
            "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (951, 'Cliente Conc', 'PR');"
            "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (951, 'Venda');"
            "INSERT INTO velmo_ven.produto (sequencial_produto, descricao, unidade_medida) VALUES (951, 'Kg', 'KG'),"
            " (952, 'Peça', 'UN');"
            "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (951, 951), (952, 951);"
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,"
            " sequencial_romaneio, situacao, valor_frete, ordem_carregamento) VALUES"
            " (951, 951, 951, 951, 951, 'A', 15.00, 1), (952, 951, 951, 951, 951, 'A', NULL, 2),"
            " (953, 951, 951, 951, 952, 'A', NULL, 1);"
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " quantidade_faturar, quantidade_peso, tipo_unidade_medida, valor_unitario, desconto, cancelado) VALUES"
            " (9511, 951, 951, 10.555, 10.555, 'P', 12.3456, 2.5, 0), (9512, 951, 952, 3, 3.3, 'U', 0.835, 0, 0),"
            " (9513, 951, 952, 9, 9, 'U', 1, 0, 1), (9514, 951, 952, 0, 0, 'U', 1, 0, 0),"
            " (9521, 952, 951, 1, 1, 'P', 1, 0, 0), (9531, 953, 951, 2, 2, 'P', 2, 0, 0);"
            "COMMIT;");
    }
    // There is no rollback to rely on here, so the rows are deleted explicitly, before the base
    // class tears down.
    void TearDown() override {
        limpa();
        TesteBanco::TearDown();
    }

    // The ids of the notes and titles made by billing are not known beforehand, so they are found
    // through company 951. Links and items are located by way of the notes and must therefore go
    // before them. Everything runs in one transaction, so a failing delete leaves none of the
    // others applied.
    static void limpa() {
        testdb::exec(
            "BEGIN;"
            "DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida IN"
            " (SELECT sequencial_nota_saida FROM velmo_mat.nota_saida WHERE codigo_empresa = 951);"
            "DELETE FROM velmo_fin.titulo_receber WHERE codigo_empresa_local = 951;"
            "DELETE FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida IN"
            " (SELECT sequencial_nota_saida FROM velmo_mat.nota_saida WHERE codigo_empresa = 951);"
            "DELETE FROM velmo_mat.nota_saida WHERE codigo_empresa = 951;"
            "DELETE FROM velmo_nfe.nota_fiscal WHERE codigo_empresa = 951;"
            "DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (951, 952, 953);"
            "DELETE FROM velmo_ven.pedido WHERE codigo_empresa = 951;"
            "DELETE FROM velmo_ven.romaneio WHERE codigo_empresa = 951;"
            "DELETE FROM velmo_ven.produto WHERE sequencial_produto IN (951, 952);"
            "DELETE FROM velmo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 951;"
            "DELETE FROM velmo_fin.cliente WHERE codigo_cliente = 951;"
            "DELETE FROM velmo_ven.parametros WHERE codigo_empresa = 951;"
            "DELETE FROM velmo_fis.empresa WHERE codigo_empresa = 951;"
            "COMMIT;");
    }

    // Sends a statement on the given connection and waits for it to end. It therefore suits only
    // statements that do not have to wait for another of the test's sessions; those are sent with
    // PQsendQuery.
    static void run(PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    }
    // Waits until the session of pid waits on a lock (it is then queued behind the first).
    static void esperaBloqueio(int pid) {
        // Looks up to 500 times with 10 ms between looks, so it gives up after about 5 seconds.
        // Polling the actual lock wait, instead of sleeping a fixed time, guarantees that the
        // session is queued before the test goes on.
        for (int i = 0; i < 500; ++i) {
            if (testdb::scalar("SELECT wait_event_type FROM pg_stat_activity WHERE pid = " + std::to_string(pid)) == "Lock")
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Records a failure but does not stop the test, which goes on to commit the first session
        // and close the connections.
        ADD_FAILURE() << "session " << pid << " never waited";
    }
    // The outcome of a statement sent with PQsendQuery: "" or the primary error message.
    static std::string resultado(PGconn* c) {
        std::string out;
        // libpq accepts no new command on a connection until PQgetResult has returned null, so the
        // loop reads to the end even after an error. It also blocks until the statement has
        // finished, so whatever holds it up must be released first.
        while (PGresult* r = PQgetResult(c)) {
            if (PQresultStatus(r) == PGRES_FATAL_ERROR) out = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            PQclear(r);
        }
        return out;
    }
};

// Session a bills a load and keeps its transaction open, b tries the same load, and c tries
// another load of the same company and series. Once a commits, b must be refused and c must carry
// on with the next free number.
TEST_F(BillingConcurrent, OneSessionBillsTheLoadTheOtherIsRefusedAndNumbersNeverRepeat) {
    // Three connections are needed because each session has its own transaction, and a libpq
    // connection runs one command at a time.
    PGconn* a = testdb::connect();
    PGconn* b = testdb::connect();
    PGconn* c = testdb::connect();
    run(a, "BEGIN");
    // Finished but not committed: a now holds the locks that the other two will run into, and its
    // notes are still invisible to them.
    run(a, "CALL velmo_ven.pkg_nota_saida__faturamento(951)");
    run(b, "BEGIN");
    // PQsendQuery returns at once. With PQexec this thread would wait for b, b for a's commit, and
    // that commit comes further down in this same thread, so the test would hang.
    ASSERT_TRUE(PQsendQuery(b, "CALL velmo_ven.pkg_nota_saida__faturamento(951)"));  // the same load
    // Makes sure that b is already waiting when a commits. If b started only afterwards, it would
    // see a finished billing and the race would not be tested.
    esperaBloqueio(PQbackendPID(b));
    run(c, "BEGIN");
    ASSERT_TRUE(PQsendQuery(c, "CALL velmo_ven.pkg_nota_saida__faturamento(952)"));  // another load, same series
    // c asks for a different load and must still wait: numbering within one company and series is
    // done by one session at a time, which is what prevents repeats.
    esperaBloqueio(PQbackendPID(c));
    // Ends a's transaction and releases its locks, which lets the waiting sessions move on.
    run(a, "COMMIT");
    // b must look at the load's state as a left it, not as it was when b began to wait; otherwise
    // it would bill the load a second time.
    EXPECT_EQ(resultado(b), "O Romaneio 951 já está faturado!");
    // The error aborted b's transaction, and this ends it. It comes before c's result is read,
    // because that read blocks and c could otherwise be waiting for something b still holds.
    run(b, "ROLLBACK");
    // An empty result means that c's billing went through.
    EXPECT_EQ(resultado(c), "");
    // Makes c's notes visible to the query below. Company 951 started without notes, so the
    // numbers must be 1 and 2 from a and 3 from c, without a gap for the refused session.
    run(c, "COMMIT");
    PQfinish(a);
    PQfinish(b);
    PQfinish(c);

    // 10.555 x (12.3456 - 2.5%) = 127.0501; 3 x 0.835 = 2.505 -> 2.51; freight 15.00. The cancelled
    // item and the item with nothing to bill stay out.
    EXPECT_EQ(testdb::scalar(
                  "SELECT string_agg(n.sequencial_romaneio || '/' || n.sequencial_pedido || '/' || n.nota_saida || '/' ||"
                  " n.total_produtos || '/' || n.valor_frete || '/' || n.valor_total || '/' || t.numero_titulo || '/' ||"
                  " t.valor || '/' || (SELECT string_agg(CAST(i.valor_total AS text), '+' ORDER BY i.sequencial_item_pedido)"
                  " FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida), ' '"
                  " ORDER BY n.nota_saida)"
                  " FROM velmo_mat.nota_saida n"
                  " JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida"
                  " JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
                  " WHERE n.codigo_empresa = 951"),
              "951/951/1/129.56/15.00/144.56/1-1/144.56/127.05+2.51 951/952/2/1.00/0.00/1.00/2-1/1.00/1.00 "
              "952/953/3/4.00/0.00/4.00/3-1/4.00/4.00");
}
