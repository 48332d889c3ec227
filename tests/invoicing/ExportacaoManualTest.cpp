// The shipped quantities typed by hand on the orders under key 0 of the selection table, inside
// the test's transaction: the opening without an order, the quantity to bill that follows the
// shipped quantity, and the row being edited that is written before another order is shown.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"

using namespace platform::ui;
using invoicing::TF_DevolucaoExportacaoProdutosManual;

namespace {

const char kPedidosManual[] =
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (946, 'Cliente Refaturado');"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente) VALUES"
    " (9461, '9461', 1, 946), (9462, '9462', 1, 946);"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida) VALUES"
    " (9461, 94612, 'Fraldinha', 'KG'), (9462, 94611, 'Acém', 'KG');"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
    " quantidade_faturar) VALUES (94611, 9461, 9461, 5, 5), (94612, 9461, 9462, 3, 3), (94621, 9462, 9461, 7, 7);";

class ExportacaoManual : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        executaSql(kPedidosManual);
        velmo::LimpaClausulaIn(0);
    }
    void TearDown() override {
        if (tela) tela->Free();
        BibliotecaFaturamento::TearDown();
    }
    TF_DevolucaoExportacaoProdutosManual& abre() {
        tela = Form::Create<TF_DevolucaoExportacaoProdutosManual>(nullptr);
        tela->Show();
        return *tela;
    }
    QStringList linhas() {
        QStringList r;
        for (int i = 0; i < tela->DBGrid1->ViewRowCount(); ++i)
            r << tela->DBGrid1->ViewText(i, "CODIGO_PRODUTO") + "/" + tela->DBGrid1->ViewText(i, "QUANTIDADE_EXPEDIDO");
        return r;
    }
    std::string item(int chave) {
        return valorSql("SELECT concat_ws('/', COALESCE(CAST(quantidade_expedido AS text), ''), COALESCE(CAST(quantidade_peso AS text), ''),"
                        " COALESCE(CAST(quantidade_faturar AS text), '')) FROM velmo_ven.item_pedido"
                        " WHERE sequencial_item_pedido = " + std::to_string(chave));
    }
    QPointer<TF_DevolucaoExportacaoProdutosManual> tela;
};

}  // namespace

TEST_F(ExportacaoManual, WithoutAnOrderUnderKeyZeroItOpensOnZeroAndAnEmptyGrid) {
    auto& t = abre();
    EXPECT_EQ(t.Caption(), QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    EXPECT_EQ(t.EditPedido->Value(), 0);
    EXPECT_EQ(t.DBGrid1->ViewRowCount(), 0);
    EXPECT_EQ(t.Label4->text(), QStringLiteral("-"));
    EXPECT_TRUE(layout::Ok(t));
}

TEST_F(ExportacaoManual, TheTypedShippedQuantityIsAlsoTheQuantityToBill) {
    velmo::InsereClausulaIn(0, 9461);
    auto& t = abre();
    EXPECT_EQ(t.EditPedido->Value(), 9461);
    EXPECT_EQ(t.Label4->text(), QStringLiteral("Cliente Refaturado"));
    EXPECT_EQ(linhas().join(' ').toStdString(), "94611/ 94612/");  // by product code
    ASSERT_TRUE(t.DBGrid1->EditCell(0, "QUANTIDADE_EXPEDIDO", QStringLiteral("2,5")));
    ASSERT_TRUE(t.DBGrid1->EditCell(0, "QUANTIDADE_PESO", QStringLiteral("31,75")));
    EXPECT_EQ(item(94612), "2.500/31.750/2.500");
    EXPECT_EQ(item(94611), "//5.000");
    EXPECT_EQ(linhas().join(' ').toStdString(), "94611/2,50 94612/");
    EXPECT_FALSE(t.Q_Item_Pedido->UpdatesPending());
    EXPECT_TRUE(layout::Ok(t));
}

TEST_F(ExportacaoManual, ARowBeingEditedIsWrittenBeforeAnotherOrderIsShown) {
    velmo::InsereClausulaIn(0, 9461);
    velmo::InsereClausulaIn(0, 9462);
    auto& t = abre();
    t.Q_Item_Pedido->First();
    t.Q_Item_Pedido->Edit();
    t.Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).SetValue(4);
    t.EditPedido->SetValue(9462);
    t.EditPedidoExit(t.EditPedido);
    EXPECT_EQ(item(94612), "4.000//4.000");
    EXPECT_EQ(linhas().join(' ').toStdString(), "94612/");
    // An order that does not exist changes nothing.
    t.EditPedido->SetValue(99999);
    t.EditPedidoExit(t.EditPedido);
    EXPECT_EQ(t.Label4->text(), QStringLiteral("Cliente Refaturado"));
    EXPECT_EQ(t.DBGrid1->ViewRowCount(), 1);
}
