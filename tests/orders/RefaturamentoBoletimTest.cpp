// The re-billing routines of a return bulletin, with a plain bulletin context: bulletin 1 of
// order 9600 was re-billed by order 9601 on load 9701; orders 9602 and 9603 re-bill it again.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens.h"
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"
#include "platform/rtl/Errors.h"

using platform::db::FieldType;
using platform::db::MemTable;

namespace refaturamentoteste {

// What a bulletin screen gives the routines: its row, its load's transport and its marker.
class BoletimSimples : public orders::ContextoBoletim {
public:
    BoletimSimples() {
        for (const char* c : {"ID_BOLETIM_OCORRENCIA_DEV", "PENDENTE_REFATURAMENTO"}) boletim.AddFieldDef(QString::fromLatin1(c), FieldType::Numeric);
        boletim.AddFieldDef(QStringLiteral("DESC_RAFATURAMENTO"), FieldType::String, 10);
        for (const char* c : {"PLACA_VEICULO", "UF_PLACA", "PLACA_CARRETA", "PLACA_CARRETA2", "NUMERO_LACRE"})
            transporte.AddFieldDef(QString::fromLatin1(c), FieldType::String, 20);
        for (const char* c : {"CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) transporte.AddFieldDef(QString::fromLatin1(c), FieldType::Numeric);
        for (const char* c : {"CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA"}) pedido.AddFieldDef(QString::fromLatin1(c), FieldType::Numeric);
        pedido.AddFieldDef(QStringLiteral("DATA_EMISSAO"), FieldType::DateTime);
        for (MemTable* t : {&boletim, &transporte, &pedido}) {
            t->Open();
            t->Append();
        }
        boletim.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetValue(1);
        Pedido = &pedido;
    }
    platform::db::DataSet& Boletim() override { return boletim; }
    platform::db::DataSet& Transporte() override { return transporte; }
    bool MarcadorRefaturamentoVisivel() const override { return marcador; }
    MemTable boletim, transporte, pedido;
    bool marcador = false;
};

class RefaturamentoBoletim : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        for (int p : {9600, 9601, 9602, 9603}) pedido(p);
        sql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, refaturamento, pendente_refaturamento) "
            "  VALUES (1, 9600, 1, 1);"
            "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9701, 1);"
            "UPDATE velmo_ven.pedido SET sequencial_romaneio = 9701 WHERE sequencial_pedido = 9601;"
            "INSERT INTO velmo_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido) "
            "  VALUES (1, 9701, 9601)");
        contexto.pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(1);
        contexto.pedido.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetValue(1);
        contexto.pedido.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
        auto t = [this](const char* c, const char* v) { contexto.transporte.FieldByName(QString::fromLatin1(c)).SetValue(QString::fromLatin1(v)); };
        t("PLACA_VEICULO", "ABC1234");
        t("PLACA_CARRETA", "DEF-5678");
        t("UF_PLACA", "PR");
        t("NUMERO_LACRE", "L-77");
    }
    void pedido(int p) {
        sql(QStringLiteral("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
                           "  situacao, expedido, fechado, reentrega, data_emissao) VALUES (%1, %1, 1, 1, 1, 'A', 0, 0, 0, velmo.sysdate());"
                           "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
                           "  quantidade, valor_unitario, modo_embarque, expedido, quantidade_expedido) VALUES (%1, %1, 1, 'P', 10, 10, 'B', 1, 10)")
                .arg(p));
    }
    void sql(const char* texto) {
        for (const QString& st : QString::fromUtf8(texto).split(u';', Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) db().exec(st);
    }
    void sql(const QString& texto) { sql(texto.toUtf8().constData()); }
    QString texto(const QString& s) { return db().scalar(s).toString(); }
    BoletimSimples contexto;
};

}  // namespace refaturamentoteste

using refaturamentoteste::RefaturamentoBoletim;

TEST(PlacaRefaturamento, SevenCharactersAreSplitAfterTheThird) {
    struct Caso {
        QVariant placa, esperada;
    };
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
    orders::RelacionaPedidoRefaturado(9701, 9602, 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT sequencial_romaneio || ' ' || fechado || ' ' || ordem_carregamento FROM velmo_ven.pedido WHERE sequencial_pedido = 9602")),
              QStringLiteral("9701 1 0"));
    EXPECT_EQ(texto(QStringLiteral("SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9602")), QStringLiteral("1"));
    struct Caso {
        const char *nome, *sql;
    };
    for (const Caso& c : {Caso{"billed", "UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido IN (9601, 9602)"},
                          Caso{"cancelled note", "UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido IN (9601, 9602);"
                                                 "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES "
                                                 "(9801, 9601, 'C'), (9802, 9602, 'C')"}}) {
        SCOPED_TRACE(c.nome);
        sql(c.sql);
        EXPECT_EQ(orders::RetornaRomaneioRefaturamento(1), 0);
    }
    orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
    const QString novo = texto(QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 9603"));
    EXPECT_NE(novo, QStringLiteral("9701"));
    EXPECT_EQ(texto(QStringLiteral("SELECT codigo_empresa || '|' || to_char(data_saida, 'DD/MM/YYYY') || '|' || sequencial_regiao_venda || '|' || "
                                   "placa_veiculo || '|' || placa_carreta || '|' || COALESCE(placa_carreta2, '-') || '|' || uf_placa || '|' || "
                                   "numero_lacre || '|' || liberado || '|' || expedido || '|' || usuario_visto "
                                   "FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1")
                        .arg(novo)),
              QStringLiteral("1|10/12/2026|1|ABC 1234|DEF-5678|-|PR|L-77|1|1|") + velmo::RetornaUsuario());
    EXPECT_EQ(orders::RetornaRomaneioRefaturamento(1), novo.toLongLong());
}

TEST_F(RefaturamentoBoletim, TheUndoRemovesTheOrderItsItemsAndRelationAndLeavesTheLoad) {
    sql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9601");
    orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
    const QString novo = texto(QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 9603"));
    contexto.boletim.FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO")).SetValue(1);
    orders::DesfazRefaturamento(contexto, 9603);
    EXPECT_EQ(texto(QStringLiteral("SELECT (SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9603) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9603) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 9603) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1) || ' ' || "
                                   "(SELECT pendente_refaturamento FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 1)")
                        .arg(novo)),
              QStringLiteral("0 0 0 1 0"));
    // The bulletin row shows its state again: asked and no longer pending.
    EXPECT_EQ(contexto.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("SIM"));
    // With the marker shown the bulletin stays pending.
    sql("UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 9601;"
        "UPDATE velmo_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 1 WHERE id_boletim_ocorrencia_dev = 1");
    orders::GeraRomaneioRefaturamento(contexto, 9602, 1);
    contexto.marcador = true;
    orders::DesfazRefaturamento(contexto, 9602);
    EXPECT_EQ(texto(QStringLiteral("SELECT (SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9602) || ' ' || "
                                   "(SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9701) || ' ' || "
                                   "(SELECT pendente_refaturamento FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 1)")),
              QStringLiteral("0 1 1"));
    EXPECT_EQ(contexto.boletim.FieldByName(QStringLiteral("DESC_RAFATURAMENTO")).AsString(), QStringLiteral("NÃO"));
}

TEST_F(RefaturamentoBoletim, AFailureIsRaisedWithItsPrefixAndTheDatabasesText) {
    contexto.pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Clear();  // the load needs its company
    sql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9601");
    try {
        orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Problemas ao Gerar o Romaneio! \r"))) << e.what();
    }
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
        return texto(QStringLiteral(
            "SELECT string_agg(sequencial_produto || chr(58) || CAST(quantidade AS float8) || ' ' || COALESCE(CAST(CAST(valor_unitario AS float8) AS text), '-') || ' ' || tipo_unidade_medida || ' ' || "
            "  modo_embarque || ' ' || trava_qtde_item_refaturado || ' ' || CAST(quantidade_expedido AS float8) || ' ' || CAST(quantidade_peso AS float8) || ' ' || "
            "  expedido || ' ' || COALESCE(CAST(CAST(quantidade_faturamento AS float8) AS text), '-'), ', ' ORDER BY sequencial_produto) "
            "FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9602 AND sequencial_item_pedido <> 9602"));
    }
    QString expedido() { return texto(QStringLiteral("SELECT expedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9602")); }
    std::vector<rtl::Decimal> valores;
    std::function<bool(const rtl::Decimal&)> aceita = [this](const rtl::Decimal& v) { valores.push_back(v); return true; };
};

}  // namespace refaturamentoteste

using refaturamentoteste::ItensBoletim;

TEST_F(ItensBoletim, TheProductsStillToReBillBecomeItemsShippedOrToBeLoadedAgain) {
    struct Caso {
        int rastreabilidade;
        const char *itens, *expedido;
    };
    // Kilos take the weight, units the quantity; 2.5 shipped becomes 3 and 2.4 becomes 2; the
    // billing quantity is the weight for "KG" (or no unit), the quantity otherwise, empty without one.
    for (const Caso& c : {Caso{0, "1:12 10 P B 0 3 12 1 12, 2:2.4 3 U B 0 2 6 1 -, 3:7 - P B 0 1 7 1 -", "1"},
                          Caso{1, "1:12 10 P B 0 3 12 1 12, 2:2.4 3 U L 1 0 0 1 -, 3:7 - P L 1 0 0 1 -", "0"}}) {
        SCOPED_TRACE(c.rastreabilidade);
        sql(QStringLiteral("DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9602; UPDATE velmo_ven.pedido SET expedido = 0 "
                           "WHERE sequencial_pedido = 9602; UPDATE velmo_ven.parametros SET rastreabilidade_refaturamento = %1 WHERE codigo_empresa = 1")
                .arg(c.rastreabilidade));
        valores.clear();
        EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, aceita), 3);
        EXPECT_EQ(itens().toStdString(), c.itens);
        EXPECT_EQ(expedido(), QString::fromLatin1(c.expedido));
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
    EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, aceita), 1);
    EXPECT_EQ(itens().section(u':', 0, 0), QStringLiteral("3"));
    // A refused limit stops at that product; what was written stays.
    sql("DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (9601, 9602); UPDATE velmo_ven.boletim_ocorrencia_dev_item SET quantidade = 1");
    int vezes = 0;
    EXPECT_EQ(orders::IncluiProdutosBoletim(9602, 1, 1, [&](const rtl::Decimal&) { return ++vezes < 2; }), 1);
    EXPECT_EQ(itens().section(u':', 0, 0), QStringLiteral("1"));
}

TEST_F(ItensBoletim, AFailedLoadIsUndoneAndTheClerkReadsPortuguese) {
    sql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9601");
    struct Caso {
        const char* erro;
        QString esperada;
    };
    const QString inicio = QStringLiteral("Não foi possível incluir o pedido. \r");
    for (const Caso& c : {Caso{"Problemas ao Gerar o Romaneio! \rnull value in column \"codigo_empresa\" violates not-null constraint",
                               inicio + QStringLiteral("Problemas ao Gerar o Romaneio!\rCampo obrigatório não informado!")},
                          Caso{"Problemas ao Relacionar o Pedido com o Romaneio! \rdeadlock detected",
                               inicio + QStringLiteral("Problemas ao Relacionar o Pedido com o Romaneio!")},
                          Caso{"deadlock detected", inicio + QStringLiteral("O banco de dados recusou a operação.")}}) {
        SCOPED_TRACE(c.erro);
        orders::GeraRomaneioRefaturamento(contexto, 9603, 1);
        const QString m = QString::fromUtf8(c.erro).startsWith(u'P')
                              ? orders::FalhaRefaturamento(contexto, 9603, rtl::Exception(QString::fromUtf8(c.erro)))
                              : orders::FalhaRefaturamento(contexto, 9603, platform::db::DbError(QString::fromUtf8(c.erro)));
        EXPECT_EQ(m, c.esperada);
        EXPECT_EQ(texto(QStringLiteral("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 9603")), QStringLiteral("0"));
        pedido(9603);
    }
}
