// The re-billing routines of a return bulletin, with a plain bulletin context: bulletin 1 of
// order 9600 was re-billed by order 9601 on load 9701; orders 9602 and 9603 re-bill it again.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_VELMO.h"
#include "orders/BoletimTeste.h"
#include "orders/LancamentoItemTeste.h"
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheBoletim.h"
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"
#include "platform/rtl/Errors.h"

namespace refaturamentoteste {

using boletimteste::BoletimSimples;

// Base state for the routines that give a re-billing order its load. Google Test builds a new
// fixture object for each test, so the context starts fresh every time, while the database rows
// are written again by SetUp. Order 9601 is open and on load 9701, so a test that wants a new load
// must first make 9601 unusable, for example by setting its situation to F.
class RefaturamentoBoletim : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Each order number is also used as the order's own item id, so order 9602 owns item 9602.
        // Later queries and updates rely on that equality.
        for (int p : {9600, 9601, 9602, 9603}) pedido(p);
        // The load is inserted before the order and the relation that name it. Both links are
        // needed for the tests: the order's own sequencial_romaneio and the relation row that ties
        // 9601 to bulletin 1.
        sql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, refaturamento, pendente_refaturamento) "
            "  VALUES (1, 9600, 1, 1);"
            "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9701, 1);"
            "UPDATE velmo_ven.pedido SET sequencial_romaneio = 9701 WHERE sequencial_pedido = 9601;"
            "INSERT INTO velmo_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido) "
            "  VALUES (1, 9701, 9601)");
        // These header values reappear in a newly created load: the issue date 10 December 2026
        // comes back as its departure date, next to company 1 and region 1.
        contexto.pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(1);
        contexto.pedido.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetValue(1);
        contexto.pedido.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
        // Shorthand for filling the transport fields as strings. The second trailer plate is left
        // unset on purpose of the later check, which reads it as a dash.
        auto t = [this](const char* c, const char* v) { contexto.transporte.FieldByName(QString::fromLatin1(c)).SetValue(QString::fromLatin1(v)); };
        t("PLACA_VEICULO", "ABC1234");
        t("PLACA_CARRETA", "DEF-5678");
        t("UF_PLACA", "PR");
        t("NUMERO_LACRE", "L-77");
    }
    // Writes an open order with one item: product 1, quantity 10 at price 10, kind P, mode B,
    // already shipped. A single arg call replaces every %1, so the number lands in the order id,
    // the order number and the item id alike.
    void pedido(int p) {
        sql(QStringLiteral("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
                           "  situacao, expedido, fechado, reentrega, data_emissao) VALUES (%1, %1, 1, 1, 1, 'A', 0, 0, 0, velmo.sysdate());"
                           "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
                           "  quantidade, valor_unitario, modo_embarque, expedido, quantidade_expedido) VALUES (%1, %1, 1, 'P', 10, 10, 'B', 1, 10)")
                .arg(p));
    }
    // Runs the statements one by one, cutting the text at every semicolon. A semicolon inside an
    // SQL string literal would therefore break the statement in two. Blank pieces, such as the one
    // after a trailing semicolon, are skipped.
    void sql(const char* texto) {
        for (const QString& st : QString::fromUtf8(texto).split(u';', Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) db().exec(st);
    }
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call.
    void sql(const QString& texto) { sql(texto.toUtf8().constData()); }
    // A NULL result becomes an empty string. In PostgreSQL one NULL operand makes a whole || chain
    // NULL, which is why the queries wrap nullable columns in COALESCE.
    QString texto(const QString& s) { return db().scalar(s).toString(); }
    BoletimSimples contexto;
};

}  // namespace refaturamentoteste

using refaturamentoteste::RefaturamentoBoletim;

TEST(PlacaRefaturamento, SevenCharactersAreSplitAfterTheThird) {
    struct Caso {
        QVariant placa, esperada;
    };
    // The length is judged after trimming: " ABC1D23 " has nine characters, seven once trimmed,
    // and is split into "ABC 1D23". Eight characters with a hyphen and five characters come back
    // as they were, and a null plate stays null instead of turning into an empty text.
    for (const Caso& c : {Caso{QStringLiteral("ABC1234"), QStringLiteral("ABC 1234")}, Caso{QStringLiteral("A1B2C3D"), QStringLiteral("A1B 2C3D")},
                          Caso{QStringLiteral(" ABC1D23 "), QStringLiteral("ABC 1D23")}, Caso{QStringLiteral("ABC-1234"), QStringLiteral("ABC-1234")},
                          Caso{QStringLiteral("AB123"), QStringLiteral("AB123")}, Caso{QVariant(), QVariant()}}) {
        SCOPED_TRACE(c.placa.toString().toStdString());
        EXPECT_EQ(orders::FormataPlaca(c.placa), c.esperada);
    }
}

TEST_F(RefaturamentoBoletim, AnOpenReBillingReusesItsLoadABilledOneOrOneWithACancelledNoteGetsANewOne) {
    // 9601 still open: its load is the bulletin's; the relation is written once.
    orders::GeraRomaneioRefaturamento(contexto, 9602, 1);
    // Relates the order a second time, with the load it has just been given. The count below must
    // still be 1, so a repeated call may not add a row.
    orders::RelacionaPedidoRefaturado(9701, 9602, 1);
    // The order was created with fechado 0, so the 1 read here shows that giving it a load also
    // closes it; its loading position is 0.
    EXPECT_EQ(texto(QStringLiteral("SELECT sequencial_romaneio || ' ' || fechado || ' ' || ordem_carregamento FROM velmo_ven.pedido WHERE sequencial_pedido = 9602")),
              QStringLiteral("9701 1 0"));
    EXPECT_EQ(texto(QStringLiteral("SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9602")), QStringLiteral("1"));
    struct Caso {
        const char *nome, *sql;
    };
    // Both 9601 and 9602 have to change, since 9602 now shares load 9701 and would offer it again
    // if left usable. The second case first puts the situation back to A, so that the cancelled
    // notes alone, and not the billing of the first case, explain the result.
    for (const Caso& c : {Caso{"billed", "UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido IN (9601, 9602)"},
                          Caso{"cancelled note", "UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido IN (9601, 9602);"
                                                 "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES "
                                                 "(9801, 9601, 'C'), (9802, 9602, 'C')"}}) {
        SCOPED_TRACE(c.nome);
        sql(c.sql);
        // Zero stands for "no load to reuse"; it is the answer that makes the next call create
        // one.
        EXPECT_EQ(orders::RetornaRomaneioRefaturamento(1), 0);
    }
    orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
    // The id of the new load is not known beforehand, so it is read back from the order.
    const QString novo = texto(QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 9603"));
    EXPECT_NE(novo, QStringLiteral("9701"));
    // Compares the whole load row in one string. The seven-character vehicle plate arrives split
    // as "ABC 1234", while the eight-character trailer plate "DEF-5678" is stored unchanged. The
    // new load is already released and shipped, and carries the current user as the one who
    // approved it.
    EXPECT_EQ(texto(QStringLiteral("SELECT codigo_empresa || '|' || to_char(data_saida, 'DD/MM/YYYY') || '|' || sequencial_regiao_venda || '|' || "
                                   "placa_veiculo || '|' || placa_carreta || '|' || COALESCE(placa_carreta2, '-') || '|' || uf_placa || '|' || "
                                   "numero_lacre || '|' || liberado || '|' || expedido || '|' || usuario_visto "
                                   "FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1")
                        .arg(novo)),
              QStringLiteral("1|10/12/2026|1|ABC 1234|DEF-5678|-|PR|L-77|1|1|") + velmo::RetornaUsuario());
    // Order 9603 is open and has no cancelled note, so the bulletin now offers the load of 9603.
    // This also shows that creating the load wrote the relation to the bulletin.
    EXPECT_EQ(orders::RetornaRomaneioRefaturamento(1), novo.toLongLong());
}

TEST_F(RefaturamentoBoletim, TheUndoRemovesTheOrderItsItemsRelationAndTheLoadNoOtherOrderIsOn) {
    // With 9601 billed, 9603 gets a load of its own. Being alone on it is what lets the undo
    // delete that load.
    sql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9601");
    orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
    const QString novo = texto(QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 9603"));
    // The context's bulletin row is set to pending as the starting point; the undo is expected to
    // clear the flag in the database and refresh the description held in this row.
    contexto.boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).SetValue(1);
    orders::DesfazRefaturamento(contexto, 9603);
    // The five figures are, in order, the remaining orders, items, relations and loads, then the
    // bulletin's pending flag.
    EXPECT_EQ(texto(QStringLiteral("SELECT (SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9603) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9603) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9603) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1) || ' ' || "
                                   "(SELECT pendente_refaturamento FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 1)")
                        .arg(novo)),
              QStringLiteral("0 0 0 0 0"));
    // The bulletin row shows its state again: asked and no longer pending.
    EXPECT_EQ(contexto.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("SIM"));
    // With the marker shown the bulletin stays pending; the load 9601 is still on stays.
    sql("UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 9601;"
        "UPDATE velmo_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 1 WHERE id_boletim_ocorrencia_dev = 1");
    // Since 9601 is open again, 9602 joins load 9701 instead of getting a new one. That puts two
    // orders on the same load, the case in which the undo must spare it.
    orders::GeraRomaneioRefaturamento(contexto, 9602, 1);
    contexto.marcador = true;
    orders::DesfazRefaturamento(contexto, 9602);
    // Reads as order gone, load 9701 kept because 9601 still points to it, and bulletin still
    // pending because of the marker.
    EXPECT_EQ(texto(QStringLiteral("SELECT (SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9602) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9701) || ' ' || "
                                   "(SELECT pendente_refaturamento FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 1)")),
              QStringLiteral("0 1 1"));
    // The same field read SIM after the first undo; with the bulletin left pending it reads NÃO.
    EXPECT_EQ(contexto.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("NÃO"));
}

TEST_F(RefaturamentoBoletim, AFailureIsRaisedWithItsPrefixAndTheDatabasesText) {
    // Clearing the company has an effect only if a load row is inserted. Billing 9601 in the next
    // statement rules out reuse and forces that insert.
    contexto.pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Clear();  // the load needs its company
    sql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9601");
    try {
        orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
        // FAIL returns from the test at once, so the relation check below is reached only when an
        // exception was caught.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // Only the prefix is compared, as the text after it comes from the database. The full
        // message is printed if the comparison fails.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Problemas ao Gerar o Romaneio! \r"))) << e.what();
    }
    // The failed load must not leave 9603 tied to the bulletin.
    EXPECT_EQ(texto(QStringLiteral("SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9603")), QStringLiteral("0"));
}

namespace refaturamentoteste {

// Bulletin 1 (company 1) of order 9600 re-billed by the open order 9602 of customer 1, order 9601
// still without items. Its lines:
// product 1 in kilos from sold item 9600 (shipped by hand), product 2 from a unit item loaded by
// reader, product 3 without a sold item, product 4 destined to another customer.
class ItensBoletim : public RefaturamentoBoletim {
public:
    void SetUp() override {
        RefaturamentoBoletim::SetUp();
        // The items of 9601 and 9602 are deleted because the base fixture gives each of them
        // product 1, which would count as re-billed already. The sold item 9600 gets a billing
        // quantity of 4, while 9610 has none; this difference decides whether the new item
        // receives a billing quantity at all. Product 2 names customer 1, the customer of the
        // order, and product 4 names customer 2, so product 4 must be left out.
        sql("UPDATE velmo_ven.boletim_ocorrencia_dev SET codigo_empresa = 1, operacao = 'DEV' WHERE id_boletim_ocorrencia_dev = 1;"
            "INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (9901, 'Avaria');"
            "UPDATE velmo_ven.item_pedido SET quantidade_faturamento = 4, unidade_medida_faturamento = 'CX', valor_unitario_tabela = 11 "
            " WHERE sequencial_item_pedido = 9600;"
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
            "  quantidade, valor_unitario, modo_embarque, expedido) VALUES (9610, 9600, 2, 'U', 5, 3, 'L', 1);"
            "INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto, sequencial_item_pedido, "
            "  codigo_motivo_devolucao_venda, quantidade, peso, valor_unitario, codigo_unidade_medida, cliente_destino_refaturamento) VALUES "
            "  (1, 1, 9600, 9901, 2.5, 12, 10, NULL, NULL), (1, 2, 9610, 9901, 2.4, 6, 3, 'UN', 1), (1, 3, NULL, 9901, 1, 7, 5, 'KG', NULL),"
            "  (1, 4, NULL, 9901, 1, 1, 1, NULL, 2);"
            "DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (9601, 9602)");
    }
    QString itens() {
        // Per item: product, quantity, price, kind, mode, quantity lock, shipped quantity, weight,
        // shipped flag and billing quantity. chr(58) yields the colon that the tests split on, and
        // the float8 casts drop trailing zeros. string_agg skips NULL, so an item with a NULL in a
        // column without COALESCE would vanish from the list. Item 9602, the one the base fixture
        // creates, is excluded.
        return texto(QStringLiteral(
            "SELECT string_agg(sequencial_produto || chr(58) || CAST(quantidade AS float8) || ' ' || COALESCE(CAST(CAST(valor_unitario AS float8) AS text), '-') || ' ' || tipo_unidade_medida || ' ' || "
            "  modo_embarque || ' ' || trava_qtde_item_refaturado || ' ' || CAST(quantidade_expedido AS float8) || ' ' || CAST(quantidade_peso AS float8) || ' ' || "
            "  expedido || ' ' || COALESCE(CAST(CAST(quantidade_faturamento AS float8) AS text), '-'), ', ' ORDER BY sequencial_produto) "
            "FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9602 AND sequencial_item_pedido <> 9602"));
    }
    QString expedido() { return texto(QStringLiteral("SELECT expedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9602")); }
    std::vector<rtl::Decimal> valores;
    // Stands in for the credit check: it receives the value of each product, records it and
    // returns true to let the run go on. Returning false stops the run at that product.
    std::function<bool(const rtl::Decimal&)> aceita = [this](const rtl::Decimal& v) { valores.push_back(v); return true; };
};

}  // namespace refaturamentoteste

using refaturamentoteste::ItensBoletim;

TEST_F(ItensBoletim, TheProductsStillToReBillBecomeItemsShippedOrToBeLoadedAgain) {
    struct Caso {
        // With 0 everything counts as shipped by hand and the order is marked shipped. With 1,
        // product 2 (sold item loaded by reader) and product 3 (no sold item) turn to mode L with
        // the quantity locked and nothing shipped, so the order stays unshipped. Product 1 was
        // shipped by hand and is the same in both cases.
        int rastreabilidade;
        // Example for product 1: weight 12 as quantity, price 10, kind P, mode B, lock 0, 2.5
        // rounded to 3 shipped, weight 12, shipped 1, billing quantity 12. The last figure is the
        // weight and not the 4 of the sold item, because the bulletin line has no unit. Products 2
        // and 3 end in a dash, having no sold billing quantity to replace.
        const char *itens, *expedido;
    };
    // Kilos take the weight, units the quantity; 2.5 shipped becomes 3 and 2.4 becomes 2; the
    // billing quantity is the weight for "KG" (or no unit), the quantity otherwise, empty without one.
    for (const Caso& c : {Caso{0, "1:12 10 P B 0 3 12 1 12, 2:2.4 3 U B 0 2 6 1 -, 3:7 - P B 0 1 7 1 -", "1"},
                          Caso{1, "1:12 10 P B 0 3 12 1 12, 2:2.4 3 U L 1 0 0 1 -, 3:7 - P L 1 0 0 1 -", "0"}}) {
        SCOPED_TRACE(c.rastreabilidade);
        // The items of the previous case must go, otherwise their products would count as present
        // and the second case would add nothing.
        sql(QStringLiteral("DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9602; UPDATE velmo_ven.pedido SET expedido = 0 "
                           "WHERE sequencial_pedido = 9602; UPDATE velmo_ven.parametros SET rastreabilidade_refaturamento = %1 WHERE codigo_empresa = 1")
                .arg(c.rastreabilidade));
        valores.clear();
        // The result is the number of items added: products 1, 2 and 3, without the one destined
        // to customer 2.
        EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, aceita), 3);
        EXPECT_EQ(itens().toStdString(), c.itens);
        EXPECT_EQ(expedido(), QString::fromLatin1(c.expedido));
        // Asserted rather than expected, because the next check indexes the vector. The first
        // value is 12 kilos at 10, hence 120.
        ASSERT_EQ(valores.size(), 3u);
        EXPECT_EQ(valores[0], rtl::Decimal(120));
    }
    // A second run adds nothing: the order has the products already.
    EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, aceita), 0);
}

TEST_F(ItensBoletim, WhatIsAlreadyReBilledOrRefusedIsNotAdded) {
    // Order 9601 re-bills all of product 1; product 2 has weight but no quantity left.
    sql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
        "  quantidade, valor_unitario, modo_embarque, expedido) VALUES (9620, 9601, 1, 'P', 12, 10, 'B', 1);"
        "UPDATE velmo_ven.boletim_ocorrencia_dev_item SET quantidade = 0 WHERE sequencial_produto = 2");
    // Product 1 needs 12 and order 9601 already has 12. Product 2 is sold in units, so its
    // quantity of 0 decides and its weight of 6 does not help. Product 3 is the one left.
    EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, aceita), 1);
    EXPECT_EQ(itens().section(u':', 0, 0), QStringLiteral("3"));
    // A refused limit stops at that product; what was written stays.
    sql("DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (9601, 9602); UPDATE velmo_ven.boletim_ocorrencia_dev_item SET quantidade = 1");
    // Deleting the items of 9601 makes product 1 available again. The callback then returns true
    // on the first call and false on the second, so product 1 is written, product 2 is refused and
    // product 3 is not reached; the returned count is 1.
    int vezes = 0;
    EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, [&](const rtl::Decimal&) { return ++vezes < 2; }), 1);
    EXPECT_EQ(itens().section(u':', 0, 0), QStringLiteral("1"));
}

TEST_F(ItensBoletim, AFailedLoadIsUndoneAndTheClerkReadsPortuguese) {
    // Forces a load of its own for 9603 in every round, so each failure has a freshly created load
    // to undo.
    sql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9601");
    struct Caso {
        const char* erro;
        QString esperada;
    };
    const QString inicio = QStringLiteral("Não foi possível incluir o pedido. \r");
    // Three ways the message is built: a known prefix followed by a not-null violation keeps the
    // prefix and adds the Portuguese reason; a prefix followed by an unrecognised text keeps the
    // prefix alone; a database error without a prefix gives the general refusal. The raw English
    // text does not reach the clerk in any of them.
    for (const Caso& c : {Caso{"Problemas ao Gerar o Romaneio! \rnull value in column \"codigo_empresa\" violates not-null constraint",
                               inicio + QStringLiteral("Problemas ao Gerar o Romaneio!\rCampo obrigatório não informado!")},
                          Caso{"Problemas ao Relacionar o Pedido com o Romaneio! \rdeadlock detected",
                               inicio + QStringLiteral("Problemas ao Relacionar o Pedido com o Romaneio!")},
                          Caso{"deadlock detected", inicio + QStringLiteral("O banco de dados recusou a operação.")}}) {
        SCOPED_TRACE(c.erro);
        orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
        // Texts that start with P carry a routine's prefix and are passed as the general exception
        // type; the bare database text is passed as a database error.
        const QString m = QString::fromUtf8(c.erro).startsWith(u'P')
                              ? orders::FalhaRefaturamento(contexto, 9603, rtl::Exception(QString::fromUtf8(c.erro)))
                              : orders::FalhaRefaturamento(contexto, 9603, platform::db::DbError(QString::fromUtf8(c.erro)));
        EXPECT_EQ(m, c.esperada);
        EXPECT_EQ(texto(QStringLiteral("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9603")), QStringLiteral("0"));
        // The undo has deleted the order, so it is created again with its item for the next round.
        pedido(9603);
    }
}

namespace refaturamentoteste {

// The order detail in the bulletin's re-billing, on the item fixture's open order 9500 of
// customer 1: bulletin 1 of the billed order 9600 brought back product 1 in kilos (sold item
// shipped by hand), product 2 in units (sold item loaded by reader) and product 3 without a sold
// item, so without a price. Product 9 is made of products 1, 2 and 3.
class BoletimTela : public lancamentoteste::LancamentoItem {
public:
    void SetUp() override {
        LancamentoItem::SetUp();
        // This fixture does not derive from the ones above and has to write order 9600 and its
        // bulletin itself. Customer 1 matches the open order 9500, and no order is related to the
        // bulletin yet, so the first press of the button creates a load.
        sql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
            "  situacao, expedido, fechado, reentrega, data_emissao) VALUES (9600, 9600, 1, 1, 9101, 'F', 1, 1, 0, velmo.sysdate());"
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
            "  quantidade, valor_unitario, modo_embarque, expedido) VALUES (9600, 9600, 1, 'P', 12, 10, 'B', 1), (9610, 9600, 2, 'U', 5, 3, 'L', 1);"
            "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, refaturamento, pendente_refaturamento, "
            "  codigo_empresa, operacao) VALUES (1, 9600, 1, 1, 1, 'DEV');"
            "INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (9901, 'Avaria');"
            "INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto, sequencial_item_pedido, "
            "  codigo_motivo_devolucao_venda, quantidade, peso, valor_unitario, codigo_unidade_medida, cliente_destino_refaturamento) VALUES "
            "  (1, 1, 9600, 9901, 2.5, 12, 10, NULL, NULL), (1, 2, 9610, 9901, 2.4, 6, 3, 'UN', 1), (1, 3, NULL, 9901, 1, 7, 5, 'KG', NULL);"
            "INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade) VALUES "
            "  (9901, 9, 1, 1), (9902, 9, 2, 1), (9903, 9, 3, 2)");
        contexto.transporte.FieldByName(QStringLiteral("PLACA_VEICULO")).SetValue(QStringLiteral("ABC1234"));
    }
    void TearDown() override {
        // The constraint would go on refusing items of order 9500 if it stayed on the table, so it
        // is dropped before the base clean-up. IF EXISTS covers the tests that do not add it.
        adminSql("ALTER TABLE velmo_ven.item_pedido DROP CONSTRAINT IF EXISTS teste_falha_item");
        LancamentoItem::TearDown();
    }
    // The screen on order 9500, in the bulletin mode unless told otherwise.
    TF_DigitacaoPedidoDetalhe& abreBoletim(bool modo = true) {
        // Closes what an earlier call opened, the detail before the browser, since the detail is
        // created with the browser and works on its table. A reference returned by an earlier call
        // is invalid from here on.
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        browser = pedidoteste::abreNavegador(lancamentoteste::PedidoLancamento, hojeNoServidor());
        // The origin is set before the detail is created, so the screen can find it while it is
        // being built and shown. The context is connected after Show.
        if (modo) browser->origem = QStringLiteral("BO");
        browser->MainTable->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = browser->MainTable;
        d->Show();
        if (modo) orders::LigaBoletim(*d, contexto);
        return *d;
    }
    // The order's items: product, quantity, price, kind, mode, shipped.
    QString itens() {
        // Ordering by product and then quantity keeps the text stable when a product appears
        // twice, as it does after a composition is expanded.
        return texto(
            "SELECT string_agg(sequencial_produto || chr(58) || CAST(quantidade AS float8) || ' ' || COALESCE(CAST(CAST(valor_unitario AS float8) AS text), '-') "
            "  || ' ' || tipo_unidade_medida || ' ' || modo_embarque || ' ' || COALESCE(CAST(expedido AS text), '-'), ', ' ORDER BY sequencial_produto, quantidade) "
            "FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500");
    }
    QString pedido(const char* coluna) {
        // The column name is pasted into the query as it stands. The cast allows columns of
        // different types, and a NULL, such as an order without a load, reads as an empty string.
        return texto(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_ven.pedido WHERE sequencial_pedido = 9500").arg(QString::fromLatin1(coluna)));
    }
    // A check that makes the database refuse one product's item on order 9500.
    void recusaProduto(int produto) {
        // The condition fails only when both the order is 9500 and the product is the given one,
        // so other orders and products pass. NOT VALID leaves existing rows unchecked but still
        // applies to new ones. The name is fixed, so the constraint has to be dropped before
        // another product can be refused.
        adminSql("ALTER TABLE velmo_ven.item_pedido ADD CONSTRAINT teste_falha_item CHECK (sequencial_pedido <> 9500 OR sequencial_produto <> " +
                 std::to_string(produto) + ") NOT VALID");
    }
    BoletimSimples contexto;
};

}  // namespace refaturamentoteste

using refaturamentoteste::BoletimTela;

TEST_F(BoletimTela, TheModeShowsItsPanelAndAddsTheProductsStillToReBillOnANewLoad) {
    item(9501, 3, "P", "1", "5");  // product 3 is on the order already
    auto& d = abreBoletim();
    EXPECT_TRUE(d.gbAdicionaItensBO->isVisible());
    EXPECT_TRUE(d.B_AdicionaItens->isEnabled());
    EXPECT_TRUE(d.b_Composicao->isEnabled());
    for (const char* entrada : {"IncluirProdutoBoletim2", "IncluirProdutoComposicao2"}) {
        // The entries are looked up by object name, and the lookup returns null if they do not
        // exist; hence the assertion before the pointer is used.
        auto* e = d.PopupMenu5->findChild<platform::ui::MenuItem*>(QString::fromLatin1(entrada));
        ASSERT_TRUE(e) << entrada;
        EXPECT_TRUE(e->isVisible()) << entrada;
    }
    EXPECT_TRUE(d.cxGridItens->Columns()[size_t(d.cxGridItens->ColumnIndex(QStringLiteral("QUANTIDADE_EXPEDIDO")))].Visible);
    // Products 1 and 2 are added. Product 3 keeps the quantity 1 and price 5 entered by hand,
    // although the bulletin has 7 kilos of it: being on the order is enough to be left alone.
    d.B_AdicionaItens->Press();
    // Kilos take the weight, units the quantity; without traceability everything counts as shipped.
    EXPECT_EQ(itens().toStdString(), "1:12 10 P B 1, 2:2.4 3 U B 1, 3:1 5 P L 0");
    EXPECT_EQ(pedido("expedido"), QStringLiteral("1"));
    const QString carga = pedido("sequencial_romaneio");
    EXPECT_EQ(texto(QStringLiteral("SELECT placa_veiculo FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1").arg(carga)), QStringLiteral("ABC 1234"));
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 3);
    // The context works on the screen's own order table, so both see the same row.
    EXPECT_EQ(contexto.Pedido, d.MainTable);
    EXPECT_TRUE(layout::OkAt(d, QSize(1180, 760)));
    // Again: the open order keeps its load, the relation stays one row, nothing is added twice.
    d.B_AdicionaItens->Press();
    EXPECT_EQ(pedido("sequencial_romaneio"), carga);
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9500"), QStringLiteral("1"));
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 3);
    // Outside the mode the panel, its entries and the column are hidden.
    auto& fora = abreBoletim(false);
    EXPECT_FALSE(fora.gbAdicionaItensBO->isVisible());
    EXPECT_FALSE(fora.cxGridItens->Columns()[size_t(fora.cxGridItens->ColumnIndex(QStringLiteral("QUANTIDADE_EXPEDIDO")))].Visible);
    // The panel and the column exist outside the mode and are merely invisible, while this menu
    // entry is not there at all.
    EXPECT_FALSE(fora.PopupMenu5->findChild<platform::ui::MenuItem*>(QStringLiteral("IncluirProdutoBoletim2")));
}

TEST_F(BoletimTela, ARefusedOrFailedProductStopsTheRestIsShownAndTheOrderIsNotShipped) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char *dialogo, *mensagem;
        int resposta;
    };
    const Caso casos[] = {
        {"the database refuses product 2", [this] { recusaProduto(2); }, "MessageDlg", "Não foi possível incluir os produtos. \r", mrOk},
        {"the credit limit refuses product 2",
         [this] {
             // Drops the constraint left by the first case, so that here the credit limit alone is
             // what refuses product 2.
             adminSql("ALTER TABLE velmo_ven.item_pedido DROP CONSTRAINT IF EXISTS teste_falha_item");
             // The limit is set to the customer's present debt and pending orders plus 121.
             // Product 1 fits with 12 x 10 = 120; product 2 adds 2.4 x 3 = 7.2, which makes 127.2
             // and exceeds it. The tolerance is 0, so nothing softens the limit.
             sql("UPDATE velmo_fin.cliente SET bloqueio_limite_cliente = 1, tipo_limite_pedido = 'P', limite_pedido = 0, cgc_matriz = NULL "
                 " WHERE codigo_cliente = 1;"
                 "UPDATE velmo_ven.categoria_pedido SET bloqueio_por_limite = 1, tolerancia = 0 WHERE sequencial_categoria_pedido = 1;"
                 "UPDATE velmo_fin.cliente SET limite_credito = velmo_fin.pkg_cliente__valor_debito(1) + "
                 "  velmo_fin.pkg_cliente__pedidos_pendentes(1, 0, 0) + 121 WHERE codigo_cliente = 1");
         },
         "MessageBox", "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", IDOK},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the order before the case is prepared, because the credit limit is computed from
        // what is pending at that moment.
        sql("DELETE FROM velmo_ven.boletim_pedido_refaturado; DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500;"
            "UPDATE velmo_ven.pedido SET expedido = 0, sequencial_romaneio = NULL WHERE sequencial_pedido = 9500");
        c.prepara();
        auto& d = abreBoletim();
        // The answer is registered before the button is pressed, since the dialog comes up during
        // the press.
        script.Expect(QString::fromLatin1(c.dialogo), QString::fromUtf8(c.mensagem), c.resposta);
        d.B_AdicionaItens->Press();
        // What was written before the refusal stays, and product 3 is not tried after product 2
        // has failed.
        EXPECT_EQ(itens().toStdString(), "1:12 10 P B 1");
        // The one item present is marked as shipped, yet the order is not, because the run did not
        // finish.
        EXPECT_EQ(pedido("expedido"), QStringLiteral("0"));
        EXPECT_EQ(d.cxGridItens->ViewRowCount(), 1);
    }
}

TEST_F(BoletimTela, TheCompositionReplacesTheItemByItsComponentsOrChangesNothing) {
    // Product 9 at 2 x 10 contributes 20 to the total. Product 1 is also entered on its own and
    // must survive the replacement next to the component of the same product.
    item(9501, 9, "U", "2", "10");
    item(9502, 1, "P", "1", "10");
    auto& d = abreBoletim();
    const rtl::Decimal total = cabecalho("VALOR_TOTAL").AsDecimal();
    const std::string antes = "1:1 10 P L 0, 9:2 10 U L 0";
    // A product without composition: told so, the item stays.
    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 9502));
    script.Expect("MessageDlg", QStringLiteral("Este produto não possui composição!"), mrOk);
    d.b_Composicao->Press();
    EXPECT_EQ(itens().toStdString(), antes);
    // One component refused: the error is shown and the item is not replaced.
    recusaProduto(3);
    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 9501));
    script.Expect("MessageDlg", QStringLiteral("Não foi possível incluir os produtos. \r"), mrOk);
    d.b_Composicao->Press();
    // Product 3 is the one refused, yet no item of products 1 and 2 is left behind either: the
    // replacement takes effect as a whole or not at all.
    EXPECT_EQ(itens().toStdString(), antes);
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsDecimal(), total);
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 2);
    // Three components: three items at 0 shipped by hand, with the replaced item's kind.
    adminSql("ALTER TABLE velmo_ven.item_pedido DROP CONSTRAINT teste_falha_item");
    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 9501));
    d.b_Composicao->Press();
    // The quantities of the composition (1, 1 and 2) are not carried over; each component starts
    // at 0. Kind U comes from the replaced item, and the older product 1 in kilos is untouched.
    EXPECT_EQ(itens().toStdString(), "1:0 0 U B 0, 1:1 10 P L 0, 2:0 0 U B 0, 3:0 0 U B 0");
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 9501"), QStringLiteral("0"));
    // The total falls by exactly the replaced item's 2 x 10, as components at 0 add nothing.
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsDecimal(), total - rtl::Decimal(20));
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 4);
}

TEST_F(BoletimTela, ClosingInTheModeLeavesTheLastBulletinPendingWhileGoodsShippedByHandAreOnIt) {
    // Order 9500 is related to two bulletins, neither pending, so the test can tell which of them
    // the closing marks.
    sql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, refaturamento, pendente_refaturamento) "
        "  VALUES (2, 9600, 1, 0);"
        "INSERT INTO velmo_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (1, 9500), (2, 9500)");
    item(9501, 1, "P", "2", "10");
    struct Caso {
        const char* nome;
        bool modo;
        // The pending flags are listed by bulletin id, so "0 1" means that bulletin 2 is pending
        // and bulletin 1 is not.
        const char *embarque, *pendentes;
    };
    for (const Caso& c : {Caso{"in the mode, shipped by hand", true, "B", "0 1"}, Caso{"in the mode, to be loaded", true, "L", "0 0"},
                          Caso{"outside the mode", false, "B", "0 0"}}) {
        SCOPED_TRACE(c.nome);
        // The previous round closed the order and may have marked a bulletin, so both are reset
        // before the screen is opened and reads them.
        sql(QStringLiteral("UPDATE velmo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 9500;"
                           "UPDATE velmo_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0 WHERE id_boletim_ocorrencia_dev IN (1, 2);"
                           "UPDATE velmo_ven.item_pedido SET modo_embarque = '%1' WHERE sequencial_item_pedido = 9501")
                .arg(QString::fromLatin1(c.embarque)));
        auto& d = abreBoletim(c.modo);
        d.B_FecharPedido->Press();
        EXPECT_EQ(pedido("fechado"), QStringLiteral("1"));
        EXPECT_EQ(texto("SELECT string_agg(CAST(pendente_refaturamento AS text), ' ' ORDER BY id_boletim_ocorrencia_dev) "
                        "FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (1, 2)"),
                  QString::fromLatin1(c.pendentes));
    }
}

TEST_F(BoletimTela, LeavingWithAnItemWithoutPriceAsksAndYesDeletesTheOrderWithItsLoad) {
    {
        // Every item priced: the screen closes without a question, the order stays.
        item(9501, 1, "P", "2", "10");
        auto& d = abreBoletim();
        // No answer is registered here, as no question is expected when the only item has a price.
        d.B_Sair->Press();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(pedido("sequencial_pedido"), QStringLiteral("9500"));
        sql("DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500");
    }
    auto& d = abreBoletim();
    d.B_AdicionaItens->Press();  // product 3 comes without a price
    // Read now because the order row, the only place the test gets the load's number from, is gone
    // after the deletion.
    const QString carga = pedido("sequencial_romaneio");
    ASSERT_FALSE(carga.isEmpty());
    const QString pergunta = QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");
    // Answering no keeps the screen open and the order complete; two commas in the list mean three
    // items.
    script.Expect("MessageDlg", pergunta, mrNo);
    d.B_Sair->Press();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(itens().count(u','), 2);
    script.Expect("MessageDlg", pergunta, mrYes);
    d.B_Sair->Press();
    EXPECT_FALSE(d.isVisible());
    // Remaining orders, items, relations and loads. The load goes too, since 9500 was the only
    // order on it.
    EXPECT_EQ(texto(QStringLiteral("SELECT (SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9500) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9500) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1)")
                        .arg(carga)),
              QStringLiteral("0 0 0 0"));
}

TEST_F(BoletimTela, ACustomerBlockedAtTheTaxAuthorityGetsNothingAndOneNotConsultedOnlyOnYes) {
    struct Caso {
        const char *sintegra, *mensagem;
        int resposta;
        int itens;
        const char* depois;
    };
    const QString naoConsultado = QStringLiteral("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?");
    // Situation B stops the run with a plain message. Situation N asks first: no leaves the order
    // empty and the situation at N, while yes adds the three products and changes the situation to
    // F.
    for (const Caso& c : {Caso{"B", "Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.", mrOk, 0, "B"},
                          Caso{"N", nullptr, IDNO, 0, "N"}, Caso{"N", nullptr, IDYES, 3, "F"}}) {
        SCOPED_TRACE(std::string(c.sintegra) + " " + std::to_string(c.resposta));
        // Written before the screen is opened, so that its order table is loaded with the
        // situation under test.
        sql(QStringLiteral("DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500;"
                           "UPDATE velmo_ven.pedido SET situacao_sintegra = '%1' WHERE sequencial_pedido = 9500")
                .arg(QString::fromLatin1(c.sintegra)));
        auto& d = abreBoletim();
        // A null message marks the cases with the question, which comes through MessageBox and is
        // answered with IDNO or IDYES; the blocking notice comes through MessageDlg.
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), c.resposta);
        else script.Expect("MessageBox", naoConsultado, c.resposta);
        d.B_AdicionaItens->Press();
        EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500").toInt(), c.itens);
        EXPECT_EQ(cabecalho("SITUACAO_SINTEGRA").AsString(), QString::fromLatin1(c.depois));
    }
}
