// The minimum prices of an order priced by its mix quantity, "&Calcular" and the price release of
// an item, on a clone of the demo data (the header's save commits). Order 9700 of customer 1 and
// representative 1 (entity 5001) is on table 9701, priced by the quantity sold and negotiated
// per order ("P"), with a forecast of 1.000; its items 97001 and 97002 sell 400 units each of
// products 1 and 2. Both cost 100,00 with a minimum of 90,00, which moves by -2,00 from 901 to
// 1.100 units and by -5,00 above; product 2 has its own table 9702 where the minimum is 80,00.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

// The tests change their rows with executaSql before calling abre(), because the forms load the
// order when they open.
class PrecoMinimoPedido : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Item 97001 has no table of its own (NULL) and is priced by the order's table 9701, while
        // 97002 names 9702. The bands end at 900, 1100 and 5000, and the three discount columns
        // belong to them in the same order.
        executaSql(
            "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos, "
            "  permite_liberar_preco_venda, permite_prec_fora_fx_liberacao) VALUES (9801, upper(session_user), 'Digitador', 1, 1, 1, 1) "
            "  ON CONFLICT DO NOTHING;"
            "UPDATE velmo_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1 WHERE codigo_cliente = 1;"
            "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco, "
            "  variacao_unidade_vendida, tipo_qtde_negociada) VALUES (9701, 9701, 'Tabela Mix', 1, 'UN', 1, 'P'), "
            "  (9702, 9702, 'Tabela Mix Picanha', 1, 'UN', 1, 'P');"
            "INSERT INTO velmo_ven.tabela_preco_representante VALUES (1, 9701) ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, faixa1, faixa2, faixa3, "
            "  vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3) VALUES "
            "  (9701, 1, 100, 90, 900, 1100, 5000, 0, -2, -5), (9701, 2, 100, 90, 900, 1100, 5000, 0, -2, -5), "
            "  (9702, 2, 100, 80, 900, 1100, 5000, 0, -2, -5);"
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
            "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega, "
            "  data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento, quantidade_prevista) "
            "  VALUES (9700, 9700, 1, 1, 1, 1, 1, 1, 'A', 0, 0, 0, date_trunc('day', velmo.sysdate()), 0, 9701, 2, 1000);"
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
            "  quantidade, quantidade_original, valor_unitario, modo_embarque, expedido, sequencial_tabela_preco) VALUES "
            "  (97001, 9700, 1, 'U', 400, 400, 95, 'L', 0, NULL), (97002, 9700, 2, 'U', 400, 400, 95, 'L', 0, 9702);");
    }
    void TearDown() override {
        // The detail form goes first because it works on the browser's MainTable. Both checks
        // cover a test that stopped before the forms were created.
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaClonada::TearDown();
    }
    TF_DigitacaoPedidoDetalhe& abre() {
        // The order is dated with the server's day, so the browser is opened on that day too and
        // not on the local clock's.
        browser = pedidoteste::abreNavegador(9700, hojeNoServidor());
        // The dataset is put into edit state so that the header fields can be changed, by the form
        // and by the tests through cabecalho().
        browser->MainTable->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        // Both forms share one dataset, and it is assigned before Show so that the detail opens on
        // order 9700.
        d->MainTable = browser->MainTable;
        d->Show();
        return *d;
    }
    // The "Preço Mínimo" cells of the grid, in its order.
    std::string minimos(TF_DigitacaoPedidoDetalhe& d) {
        std::string s;
        for (int i = 0; i < d.cxGridItens->ViewRowCount(); ++i) s += (i ? " " : "") + d.cxGridItens->ViewText(i, "PRECO_MINIMO").toStdString();
        return s;
    }
    // Gives a header field of the dataset shared by both forms, so a value set here is what the
    // detail form works with. It needs abre() first.
    platform::db::Field& cabecalho(const char* n) { return browser->MainTable->FieldByName(QString::fromLatin1(n)); }
    orders::TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

TEST_F(PrecoMinimoPedido, TheGridsMinimumPricesFollowTheForecastOrTheItemsTotal) {
    auto& d = abre();
    ASSERT_TRUE(d.gbQtdeNegociadaMixProduto->isVisible());
    // Each item by its own table; the forecast of 1.000 above the items' 800.
    EXPECT_EQ(minimos(d), "88,0000 78,0000");
    struct Caso {
        const char* prevista;
        const char* minimos;
        const char* restante;
    };
    // The larger of the forecast and the items' total of 800 picks the band. 1000 lies in the
    // second: 90 - 2 = 88 and 80 - 2 = 78, with 200 remaining. With 700 the total of 800 decides,
    // so the minimums stay whole and the remainder is 0, not negative. 1200 lies in the third,
    // which takes off 5 and leaves 400.
    const Caso casos[] = {{"1000", "88,0000 78,0000", "200"}, {"700", "90,0000 80,0000", "0"}, {"1200", "85,0000 75,0000", "400"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prevista);
        cabecalho("QUANTIDADE_PREVISTA").SetAsString(QString::fromLatin1(c.prevista));
        // The exit handler is called as if the user had left the field; it recalculates the
        // minimums and the remaining quantity from the forecast just set.
        d.edtQuantidadePrevistaExit(d.edtQuantidadePrevista);
        EXPECT_EQ(minimos(d), c.minimos);
        // normalized() drops trailing zeros, so the comparison does not depend on the scale of the
        // field.
        EXPECT_EQ(cabecalho("RESTANTE_MIX_PRODUTO").AsDecimal().normalized().toString().toStdString(), c.restante);
    }
    EXPECT_TRUE(d.QuantidadePrevista_OK);
    cabecalho("QUANTIDADE_PREVISTA").SetAsString(QStringLiteral("0"));
    d.edtQuantidadePrevistaExit(d.edtQuantidadePrevista);
    // A forecast of zero is not accepted, and the handler reports it through this flag.
    EXPECT_FALSE(d.QuantidadePrevista_OK);
    // The stored prices are still 95 after the recalculations: leaving the field changes what the
    // grid shows and does not touch the items.
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(valor_unitario AS text), ' ' ORDER BY valor_unitario) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9700"),
              "95.0000 95.0000")
        << "the grid's values only";
    // A closed order keeps what the grid shows and calls no price function.
    cabecalho("FECHADO").SetAsInteger(1);
    // The order is closed just in the open dataset. An unchanged statement count shows that the
    // method ran no query at all.
    const auto antes = db().log().count();
    d.CalculaPrecoMinimoItens();
    EXPECT_EQ(db().log().count(), antes);
}

TEST_F(PrecoMinimoPedido, CalcularAsksForTheForecastAndPricesEachItemByItsOwnTable) {
    // Table 9702 loses its minimum and its discounts before the form loads, which leaves item
    // 97002 without a minimum price to apply.
    executaSql("UPDATE velmo_ven.item_preco SET preco_minimo = 0, vlr_desconto_faixa = 0, vlr_desconto_faixa2 = 0, vlr_desconto_faixa3 = 0 "
               " WHERE sequencial_tabela_preco = 9702");
    auto& d = abre();
    ASSERT_TRUE(d.btnCalcular->isEnabled());
    // Declined: nothing changes.
    script.Expect("MessageDlg", QStringLiteral("A Quantidade Prevista Negociada não foi atingida"), int(mrNo));
    d.btnCalcular->Click();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(cabecalho("QUANTIDADE_PREVISTA").AsDecimal().normalized().toString(), QStringLiteral("1000"));
    // With yes the forecast is lowered to the 800 actually sold and saved with the order, which
    // brings the remaining quantity to 0.
    script.Expect("MessageDlg", QStringLiteral("A Quantidade Prevista Negociada não foi atingida"), int(mrYes));
    d.btnCalcular->Click();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT quantidade_prevista FROM velmo_ven.pedido WHERE sequencial_pedido = 9700"), "800.0000");
    EXPECT_EQ(cabecalho("RESTANTE_MIX_PRODUTO").AsDecimal().normalized().toString(), QStringLiteral("0"));
    // 800 units: item 1 at its table's minimum; item 2's own table has none, so it keeps its price.
    EXPECT_EQ(valorSql("SELECT string_agg(valor_unitario || '/' || COALESCE(CAST(valor_unitario_minimo AS text), '-'), ' ' "
                       "  ORDER BY sequencial_item_pedido) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9700"),
              "90.0000/90.0000 95.0000/-");
    // The grid shows the new price without the form being opened again.
    EXPECT_EQ(d.cxGridItens->ViewText(0, "VALOR_UNITARIO"), QStringLiteral("90,0000"));
}

TEST_F(PrecoMinimoPedido, TheItemsReleaseIsPreferredAndANewOneCarriesTheForecast) {
    // A forecast of 800 equals the items' total, so nothing remains and a release is allowed. The
    // two releases share customer, representative, table and product; what sets 96202 apart is
    // that it names item 97001.
    executaSql("UPDATE velmo_ven.pedido SET quantidade_prevista = 800 WHERE sequencial_pedido = 9700;"
               "INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, peso_minimo_liberacao, "
               "  sequencial_item_pedido) VALUES "
               "  (96201, 1, 1, 1, 9701, 1, 100, 94, date_trunc('day', velmo.sysdate()), 800, NULL), "
               "  (96202, 1, 1, 1, 9701, 1, 100, 93, date_trunc('day', velmo.sysdate()), 800, 97001)");
    auto& d = abre();
    // The release made for this item is the one opened, with the item's price.
    d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 97001);
    // The checks run inside the callback, while the dialog is open, and pressing B_Sair there
    // closes it so that the handler can return.
    script.ExpectModal("F_LiberacaoPrecoDetalhe", [](Form& f) {
        auto& l = static_cast<orders::TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_EQ(orders::F_LiberacaoPreco->MainTable->FieldByName("ID_LIBERACAO_PRECO").AsInteger(), 96202);
        EXPECT_EQ(l.DBEdit4->text(), QStringLiteral("95,0000"));
        EXPECT_FALSE(l.DBEdit2->isEnabled());
        // Nothing changed: left without the record question.
        l.B_Sair->Press();
    });
    d.btnLiberarPrecoVendaClick(d.btnLiberarPrecoVenda);
    EXPECT_TRUE(script.Done());
    // The list must be empty once the dialog is closed, since the same global form serves the next
    // item.
    EXPECT_TRUE(orders::F_LiberacaoPreco->Detalhe->vLiberacaoTelaPedido.empty());
    // Item 2 has none: a new release for it, carrying the order's forecast.
    d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 97002);
    script.ExpectModal("F_LiberacaoPrecoDetalhe", [](Form& f) {
        auto& l = static_cast<orders::TF_LiberacaoPrecoDetalhe&>(f);
        auto* m = orders::F_LiberacaoPreco->MainTable;
        // The insert state tells a new release from an existing one that was merely opened.
        EXPECT_EQ(m->State(), platform::db::DataSetState::Insert);
        EXPECT_EQ(m->FieldByName("PESO_MINIMO_LIBERACAO").AsDecimal().normalized().toString(), QStringLiteral("800"));
        EXPECT_EQ(m->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsInteger(), 97002);
        EXPECT_EQ(l.DBText2->text(), QStringLiteral("Picanha Bovina Resfriada"));
        l.B_Sair->Press();
    });
    // Leaving a new release brings up the question whether to save it. The answer no means that
    // nothing is stored.
    script.Expect("MessageDlg", QStringLiteral("Deseja gravar"), int(mrNo));
    d.btnLiberarPrecoVendaClick(d.btnLiberarPrecoVenda);
    EXPECT_TRUE(script.Done());
    // A remaining quantity refuses it.
    cabecalho("QUANTIDADE_PREVISTA").SetAsString(QStringLiteral("1000"));
    // Raising the forecast to 1000 leaves 1000 - 800 = 200 remaining. The handler then answers
    // with the message, and no dialog is scripted because none may open.
    d.edtQuantidadePrevistaExit(d.edtQuantidadePrevista);
    script.Expect("MessageDlg", QStringLiteral("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"),
                  int(mrOk));
    d.btnLiberarPrecoVendaClick(d.btnLiberarPrecoVenda);
    EXPECT_TRUE(script.Done());
}

TEST_F(PrecoMinimoPedido, ANewReleaseOfATableNegotiatedByItemCarriesTheItemsQuantity) {
    // Just the order's table 9701 is switched to 'I', and that is enough for item 97002 although
    // it is priced by 9702. The forecast of 700 matches the items' 400 + 300, so the remaining
    // quantity does not block the release.
    executaSql("UPDATE velmo_ven.tabela_preco SET tipo_qtde_negociada = 'I' WHERE sequencial_tabela_preco = 9701;"
               "UPDATE velmo_ven.pedido SET quantidade_prevista = 700 WHERE sequencial_pedido = 9700;"
               "UPDATE velmo_ven.item_pedido SET quantidade = 300 WHERE sequencial_item_pedido = 97002");
    auto& d = abre();
    d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 97002);
    // The expected quantity is read from the item's own row before the dialog opens. The check
    // after it makes sure that it differs from the forecast; with equal values the test could not
    // tell which one was carried over.
    const QString fator = d.Q_Item_Pedido->FieldByName("QUANTIDADE_ITEM_FATOR").AsDecimal().normalized().toString();
    EXPECT_NE(fator, QStringLiteral("700")) << "not the forecast";
    script.ExpectModal("F_LiberacaoPrecoDetalhe", [fator](Form& f) {
        auto& l = static_cast<orders::TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_EQ(orders::F_LiberacaoPreco->MainTable->FieldByName("PESO_MINIMO_LIBERACAO").AsDecimal().normalized().toString(), fator);
        l.B_Sair->Press();
    });
    script.Expect("MessageDlg", QStringLiteral("Deseja gravar"), int(mrNo));
    d.btnLiberarPrecoVendaClick(d.btnLiberarPrecoVenda);
    EXPECT_TRUE(script.Done());
}
