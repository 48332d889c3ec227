// The items tab of the return order: the returned products added from the work list (one item
// per product, boxes for unit rows, no price without a billing unit, the return link once), the
// unit keys, the row total, the price rules before a row is written at two decimals with ties
// to the even cent, the item limit, the re-billing's table price, the composition and the
// delete. Work list of return 9881: beef ribs by weight, sausage by the box without a billing
// unit, the ribs again, and a barbecue kit made of two cuts.
#include "DevolucaoDigitacaoPedidoFixture.h"

#include <QCoreApplication>

#include "platform/ui/Application.h"
#include <QKeyEvent>

#include "fixtures/LayoutCheck.h"
#include "invoicing/U_DevolucaoDigitacaoPedidoItens.h"
#include "invoicing/U_DevolucaoPedido.h"

namespace devolucaotest {

const char kItensDevolvidos[] =
    "UPDATE velmo_ven.produto SET peso_bruto = 10.5, peso_liquido = 10 WHERE sequencial_produto = 9471;"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_bruto, peso_liquido,"
    " permite_carregar_producao_dia) VALUES (9891, 98901, 'Linguiça caixa', 'CX', 2.5, 2, 1), (9892, 98902, 'Kit churrasco', 'KG', 5, 5, 0),"
    " (9893, 98903, 'Fraldinha do kit', 'KG', 2, 2, 1), (9894, 98904, 'Maminha do kit', 'KG', 3, 3, 0);"
    "INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade) VALUES"
    " (98901, 9892, 9893, 2), (98902, 9892, 9894, 3);"
    "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) VALUES"
    " (9881, 9471, 20, 12.34), (9881, 9891, 12, 5), (9881, 9892, 50, 40), (9881, 9893, 1, 0), (9881, 9894, 1, 0);"
    "INSERT INTO velmo_ven.temp_item_pedido (id_temp_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_caixas,"
    " tipo_unidade_medida, valor_unitario, unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento,"
    " valor_unitario_tabela) VALUES"
    " (98901, 9470, 9471, 10.5, 3, 'P', 19.9, 'KG', 10.5, 19.9, 21.5),"
    " (98902, 9470, 9891, 12, 4, 'U', 11, NULL, NULL, NULL, 12),"
    " (98903, 9470, 9471, 2, 1, 'P', 18, 'KG', 2, 18, 21.5),"
    " (98904, 9470, 9892, 5, 1, 'P', 55, 'KG', 5, 55, 50);"
    "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 0, limite_itens_pedido = 0, valor_unitario_tabela_preco = NULL;";

class DevolucaoPedidoItens : public DevolucaoDigitacaoPedido {
protected:
    void SetUp() override {
        DevolucaoDigitacaoPedido::SetUp();
        executaSql(kItensDevolvidos);
        tela.itens.Close();
        tela.itens.SetSql(QStringLiteral(
            "SELECT id_temp_item_pedido, sequencial_produto, quantidade, quantidade_caixas, tipo_unidade_medida, valor_unitario,"
            " unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento, valor_unitario_tabela, desconto,"
            " total_desconto FROM velmo_ven.temp_item_pedido WHERE sequencial_pedido = 9470 ORDER BY id_temp_item_pedido"));
        tela.itens.Open();
    }
    // A new order with the work list added.
    qint64 adiciona() {
        abre();
        t->b_adiciona->Press();
        return campo("SEQUENCIAL_PEDIDO").AsInteger();
    }
    std::string item(qint64 pedido, int produto, const char* colunas) {
        return valorSql("SELECT concat_ws('|', " + std::string(colunas) + ") FROM velmo_ven.item_pedido WHERE sequencial_pedido = " +
                        std::to_string(pedido) + " AND sequencial_produto = " + std::to_string(produto));
    }
    int linhaDoProduto(int codigo) {
        for (int r = 0; r < t->DBGrid1->ViewRowCount(); ++r)
            if (t->DBGrid1->ViewValue(r, QStringLiteral("CODIGO_PRODUTO")).toInt() == codigo) return r;
        return -1;
    }
    // Types a unit price into the ribs' row; the refusal's text, or empty when it was written.
    QString digitaUnitario(const char* valor, const QString& esperada = {}) {
        if (!esperada.isEmpty()) script.Expect("MessageDlg", esperada, int(mrOk));
        const bool gravou = t->DBGrid1->EditCell(linhaDoProduto(94701), QStringLiteral("VALOR_UNITARIO"), QString::fromLatin1(valor));
        if (!gravou && t->Q_Item_Pedido->Editing()) t->Q_Item_Pedido->Cancel();
        if (gravou) return QString();
        return esperada.isEmpty() ? QStringLiteral("(recusado sem mensagem)") : esperada;
    }
};

const char kMinimo[] = "Valor unitário não pode ser menor que ";

}  // namespace devolucaotest

using namespace devolucaotest;

TEST_F(DevolucaoPedidoItens, AddingTakesEachReturnedProductOnceWithItsLink) {
    const qint64 p = adiciona();
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = " + std::to_string(p)), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 9881 AND sequencial_pedido = " +
                    std::to_string(p) + " AND id_devolucao_pedido_refaturado IS NOT NULL"),
              1);
    // The ribs once, by weight, with the returned price; not a re-billing, so no table price.
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = " + std::to_string(p)), 3);
    EXPECT_EQ(item(p, 9471, "quantidade, valor_unitario, tipo_unidade_medida, modo_embarque, expedido, unidade_medida_faturamento,"
                            " quantidade_faturamento, valor_unitario_faturamento, coalesce(valor_unitario_tabela, -1)"),
              "10.500|19.9000|P|B|1|KG|10.500|19.9000|-1");
    // The sausage by its boxes, without a billing unit: no price; the product's flag comes along.
    EXPECT_EQ(item(p, 9891, "quantidade, valor_unitario, tipo_unidade_medida, permite_carregar_producao_dia"), "4.000|0.0000|U|1");
    // What the grid shows.
    ASSERT_EQ(t->DBGrid1->ViewRowCount(), 3);
    const int linguica = linhaDoProduto(98901);
    EXPECT_EQ(t->DBGrid1->ViewText(linguica, QStringLiteral("TIPO_UNIDADE_MEDIDA")), "UN");
    EXPECT_EQ(t->DBGrid1->ViewText(linhaDoProduto(94701), QStringLiteral("TIPO_UNIDADE_MEDIDA")), "KG");
    EXPECT_EQ(t->DBGrid1->ViewText(linhaDoProduto(94701), QStringLiteral("VALOR_TOTAL")), "208,95");
    EXPECT_EQ(t->DBGrid1->ViewText(linhaDoProduto(94701), QStringLiteral("NOME")), "Costela devolvida");
    EXPECT_EQ(t->Label_ValorTotal->Caption(), "483,95");  // 208,95 + 275,00 + 0
    EXPECT_FALSE(t->b_adiciona->isEnabled());
    EXPECT_TRUE(t->b_Composicao->isEnabled());
    EXPECT_TRUE(t->MainTable->Editing());
    EXPECT_EQ(t->DBGrid1->SelectedColumn(), t->DBGrid1->ColumnIndex(QStringLiteral("QUANTIDADE")));
    // The demo company bills by its own criterion: the billing columns show.
    EXPECT_TRUE(t->DBGrid1->Columns()[size_t(t->DBGrid1->ColumnIndex(QStringLiteral("QUANTIDADE_FATURAMENTO")))].Visible);
    EXPECT_TRUE(layout::Ok(*t));

    // The kit deleted: at once, and adding is offered again; adding again brings the kit back,
    // not the ribs, and the link stays one row.
    t->Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 9892);
    t->Itens->SpeedButton4->Press();
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = " + std::to_string(p)), 2);
    EXPECT_EQ(t->DBGrid1->ViewRowCount(), 2);
    EXPECT_TRUE(t->b_adiciona->isEnabled());
    t->b_adiciona->Press();
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = " + std::to_string(p)), 3);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_produto = 9471 AND sequencial_pedido = " +
                    std::to_string(p)),
              1);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 9881"), 1);

    // Rows are never inserted in the grid.
    EXPECT_THROW(t->Q_Item_Pedido->Append(), rtl::EAbort);
    EXPECT_EQ(t->DBGrid1->ViewRowCount(), 3);
}

TEST_F(DevolucaoPedidoItens, AddingRunsTheHeaderChecksFirst) {
    executaSql("DELETE FROM velmo_fin.cliente_representante WHERE codigo_cliente = 9882");
    abre();
    script.Expect("MessageDlg", "Esse Cliente não é desse Representante!", int(mrOk));
    t->b_adiciona->Press();
    EXPECT_TRUE(t->MainTable->Editing());
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido i JOIN velmo_ven.produto p USING (sequencial_produto)"
                    " WHERE p.sequencial_produto IN (9891, 9892)"),
              0);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 9881"), 0);
    EXPECT_TRUE(t->b_adiciona->isEnabled());
}

TEST_F(DevolucaoPedidoItens, UnitKeysAndTheRowTotal) {
    const qint64 p = adiciona();
    auto* g = t->DBGrid1;
    // N and U (either case) make it a unit item, G, K and P a weight item; other keys nothing.
    // A written row goes back to the quantity column.
    const std::pair<char, const char*> teclas[] = {{'n', "U"}, {'x', "U"}, {'g', "P"}, {'U', "U"}, {'K', "P"}, {'u', "U"}, {'p', "P"}};
    for (auto [tecla, gravada] : teclas) {
        SCOPED_TRACE(tecla);
        g->FocusViewRow(linhaDoProduto(94701));
        g->SetSelectedColumn(g->ColumnIndex(QStringLiteral("TIPO_UNIDADE_MEDIDA")));
        QKeyEvent evento(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(tecla)));
        QCoreApplication::sendEvent(g->View(), &evento);
        EXPECT_EQ(item(p, 9471, "tipo_unidade_medida"), gravada);
    }
    EXPECT_EQ(g->ViewText(linhaDoProduto(94701), QStringLiteral("TIPO_UNIDADE_MEDIDA")), "KG");
    // Elsewhere a letter is no unit key.
    g->SetSelectedColumn(g->ColumnIndex(QStringLiteral("NOME")));
    QChar n(u'n');
    t->Itens->DBGrid1KeyPress(n);
    EXPECT_EQ(item(p, 9471, "tipo_unidade_medida"), "P");

    // Leaving the quantity of a row being edited: its total at two decimals, a half to the even cent.
    auto* q = t->Q_Item_Pedido;
    q->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 9471);
    q->Edit();
    q->FieldByName(QStringLiteral("QUANTIDADE")).SetAsString(QStringLiteral("1"));
    q->FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsString(QStringLiteral("2.345"));
    t->Itens->DBGrid1ColExit(g->ColumnIndex(QStringLiteral("QUANTIDADE")));
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal().toString().toStdString(), "2.34");
    q->FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsString(QStringLiteral("2.355"));
    t->Itens->DBGrid1ColExit(g->ColumnIndex(QStringLiteral("NOME")));
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal().toString().toStdString(), "2.34");
    t->Itens->DBGrid1ColExit(g->ColumnIndex(QStringLiteral("VALOR_UNITARIO")));
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal().toString().toStdString(), "2.36");
    q->Cancel();
}

TEST_F(DevolucaoPedidoItens, PriceRulesAtTwoDecimalsAndTheItemLimit) {
    const qint64 p = adiciona();
    struct Caso {
        const char* nome;
        const char* dados;     // before typing
        const char* unitario;  // typed into the ribs' row
        const char* mensagem;  // null: written; else the refusal
        const char* gravado;   // valor_unitario, valor_unitario_tabela, valor_unitario_minimo once written
    };
    const Caso casos[] = {
        {"table prices not used: no price check", "", "1", nullptr, "1.0000|-1|-1"},
        {"minimum equal at two decimals", "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1", "12,34", nullptr,
         "12.3400|12.3400|12.3400"},
        {"one cent below the minimum", "", "12,33", "12,34 !", nullptr},
        {"a minimum of 12.345 rounds to 12.34, a half to the even cent",
         "UPDATE velmo_ven.item_preco SET preco_minimo = 12.345 WHERE sequencial_tabela_preco = 9881 AND sequencial_produto = 9471",
         "12,34", nullptr, "12.3400|12.3450|12.3450"},
        {"a minimum of 12.355 rounds to 12.36",
         "UPDATE velmo_ven.item_preco SET preco_minimo = 12.355 WHERE sequencial_tabela_preco = 9881 AND sequencial_produto = 9471",
         "12,35", "12,36 !", nullptr},
        {"base table without the product",
         "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)"
         " VALUES (9882, 9882, 'Tabela Base', 1, 'UN');"
         "UPDATE velmo_ven.tabela_preco SET tabela_preco_base = 9882 WHERE sequencial_tabela_preco = 9881",
         "30", "O Produto 94701 não está informado na Tabela Base 9882 .Verifique!", nullptr},
        {"base price above the price, no promotion",
         "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9882, 9471, 15)", "14,99",
         "15,00 !", nullptr},
        {"base price equal", "", "15", nullptr, "15.0000|12.3550|12.3550"},
        {"promotion below the base: its floor",
         "UPDATE velmo_ven.item_preco SET preco_promocao = 14.5 WHERE sequencial_tabela_preco = 9881 AND sequencial_produto = 9471",
         "14,49", "14,50 !", nullptr},
        {"promotion price reached", "", "14,5", nullptr, "14.5000|12.3550|12.3550"},
        {"product outside the table", "DELETE FROM velmo_ven.item_preco WHERE sequencial_tabela_preco = 9881 AND sequencial_produto = 9471",
         "30", "Este produto não pertence à esta tabela! ", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.dados) executaSql(c.dados);
        QString esperada;
        if (c.mensagem) {
            esperada = QString::fromUtf8(c.mensagem);
            if (esperada.endsWith(QLatin1String(" !")) && esperada.size() < 10) esperada.prepend(QString::fromUtf8(kMinimo));
        }
        const std::string antes = item(p, 9471, "valor_unitario");
        EXPECT_EQ(digitaUnitario(c.unitario, esperada).toStdString(), esperada.toStdString());
        if (c.gravado)
            EXPECT_EQ(item(p, 9471, "valor_unitario, coalesce(valor_unitario_tabela, -1), coalesce(valor_unitario_minimo, -1)"), c.gravado);
        else
            EXPECT_EQ(item(p, 9471, "valor_unitario"), antes);
        EXPECT_EQ(t->DBGrid1->ViewText(linhaDoProduto(94701), QStringLiteral("TIPO_UNIDADE_MEDIDA")), "KG");
    }

    // The limit refuses exactly at the configured number of items (3 here), not above it.
    executaSql("INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9881, 9471, 20);"
               "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 0");
    t->LimiteItensPedido = 3;
    EXPECT_EQ(digitaUnitario("21", QStringLiteral("Quantidade de itens maior que a quantidade permitida.")).toStdString(),
              "Quantidade de itens maior que a quantidade permitida.");
    t->LimiteItensPedido = 2;
    EXPECT_EQ(digitaUnitario("21").toStdString(), "");
    EXPECT_EQ(item(p, 9471, "valor_unitario"), "21.0000");

    // A table priced by condition is read with the configured cash condition when there is one.
    executaSql("UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CO', tabela_preco_base = NULL WHERE sequencial_tabela_preco = 9881;"
               "UPDATE velmo_ven.item_preco SET preco_minimo = 12.34, sequencial_condicao_pagamento = 9889"
               " WHERE sequencial_tabela_preco = 9881 AND sequencial_produto = 9471;"
               "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1");
    EXPECT_EQ(digitaUnitario("12,33").toStdString(), "");  // the order's condition has no price here
    executaSql("UPDATE velmo.config_velmo SET condicao_pagamento_vista = 9889");
    const QString piso = QString::fromUtf8(kMinimo) + QStringLiteral("12,34 !");
    EXPECT_EQ(digitaUnitario("12,32", piso).toStdString(), piso.toStdString());
    EXPECT_EQ(item(p, 9471, "valor_unitario"), "12.3300");
}

TEST_F(DevolucaoPedidoItens, TheTablePriceByKindAndCommission) {
    // Commission by composition "O": the minimum, or with "T" the table's own price.
    executaSql("INSERT INTO velmo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (9881, 'Composição', 'O');"
               "UPDATE velmo_fin.representante SET id_tipo_comissao = 9881 WHERE codigo_representante = 9881;"
               "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1");
    qint64 p = adiciona();
    EXPECT_EQ(digitaUnitario("19,9").toStdString(), "");
    EXPECT_EQ(item(p, 9471, "valor_unitario_tabela"), "12.3400");
    executaSql("UPDATE velmo.config_velmo SET valor_unitario_tabela_preco = 'T'");
    EXPECT_EQ(digitaUnitario("19,8").toStdString(), "");
    EXPECT_EQ(item(p, 9471, "valor_unitario_tabela"), "20.0000");

    // A re-billing: the returned item's table price is carried and survives every rule.
    tela.tipo_retorno = int(invoicing::TipoRetorno::Refaturamento);
    script.Expect("MessageDlg", "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", int(mrYes));
    p = adiciona();
    EXPECT_EQ(item(p, 9471, "valor_unitario_tabela"), "21.5000");
    EXPECT_EQ(digitaUnitario("19,7").toStdString(), "");
    EXPECT_EQ(item(p, 9471, "valor_unitario, valor_unitario_tabela, valor_unitario_minimo"), "19.7000|21.5000|12.3400");
}

TEST_F(DevolucaoPedidoItens, CompositionReplacesTheKitByItsParts) {
    const qint64 p = adiciona();
    // A product without components stays.
    t->Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 9471);
    script.Expect("MessageDlg", "Este produto não possui composição!", int(mrOk));
    t->b_Composicao->Press();
    EXPECT_EQ(t->DBGrid1->ViewRowCount(), 3);
    // The kit goes; its parts come at no quantity and no price, with the work list's current unit.
    t->Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 9892);
    t->b_Composicao->Press();
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_produto = 9892 AND sequencial_pedido = " +
                    std::to_string(p)),
              0);
    EXPECT_EQ(item(p, 9893, "quantidade, valor_unitario, tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia"),
              "0.000|0.0000|P|B|1");
    EXPECT_EQ(item(p, 9894, "quantidade, valor_unitario, permite_carregar_producao_dia"), "0.000|0.0000|0");
    EXPECT_EQ(t->DBGrid1->ViewRowCount(), 4);
    EXPECT_TRUE(t->MainTable->Editing());
    EXPECT_TRUE(layout::Ok(*t));

    // An item the database keeps (a shipped box holds it) stays, and the user is told in Portuguese.
    executaSql("INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto)"
               " SELECT 98901, sequencial_item_pedido, sequencial_produto FROM velmo_ven.item_pedido WHERE sequencial_produto = 9893"
               " AND sequencial_pedido = " + std::to_string(p));
    t->Itens->Reabre();
    t->Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 9893);
    EXPECT_EQ(t->Q_Item_Pedido->FieldByName(QStringLiteral("EXPEDIDO")).AsInteger(), 1);
    script.Expect("MessageDlg", "Não foi possível excluir o item: o banco de dados recusou a operação.", int(mrOk));
    t->Itens->SpeedButton4->Press();
    EXPECT_EQ(item(p, 9893, "quantidade"), "0.000");
    EXPECT_EQ(t->DBGrid1->ViewRowCount(), 4);
    EXPECT_FALSE(t->b_adiciona->isEnabled());
}

// A configuration that cannot be read stops the item with the error instead of skipping the
// price checks: nothing is written.
TEST_F(DevolucaoPedidoItens, AnUnreadablePriceTableSettingStopsTheItem) {
    const qint64 p = adiciona();
    const std::string antes = item(p, 9471, "valor_unitario");
    adminSql("ALTER TABLE velmo.config_velmo RENAME COLUMN utiliza_tabela_preco TO utiliza_tabela_preco_x");
    QString erro;
    auto anterior = platform::ui::Application::Instance().OnException;
    platform::ui::Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); };
    EXPECT_EQ(digitaUnitario("1").toStdString(), "(recusado sem mensagem)");
    platform::ui::Application::Instance().OnException = anterior;
    adminSql("ALTER TABLE velmo.config_velmo RENAME COLUMN utiliza_tabela_preco_x TO utiliza_tabela_preco");
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(item(p, 9471, "valor_unitario"), antes);
}
