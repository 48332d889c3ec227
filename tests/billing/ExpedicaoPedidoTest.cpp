// The billing screen's " Expedição " tab on the demo company of the simplified expedition (a
// clone, since each typed item and the conclusion commit): finding an order, typing its shipped
// values and concluding its expedition.
#include <gtest/gtest.h>

#include "fixtures/Aba.h"
#include "FaturamentoTeste.h"
#include "billing/U_Faturamento.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using billing::F_Faturamento;

namespace {
constexpr int kEmpresaExpedicao = 3;
}

class ExpedicaoPedido : public billingtest::BibliotecaClonada {
protected:
    billing::TF_Faturamento& abre() {
        db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        return *F_Faturamento;
    }
    // Types the number and presses Enter in the number edit; false when the search stopped.
    bool localiza(billing::TF_Faturamento& f, const QString& numero) {
        f.edtPedidoExpedicao->setText(numero);
        try {
            f.btnLocalizaPedidosClick(f.edtPedidoExpedicao);
        } catch (const rtl::EAbort&) {
            return false;
        }
        return true;
    }
    QString itens(const std::string& coluna, long long pedido) {
        return db().scalar(QString::fromStdString("SELECT string_agg(CAST(" + coluna + " AS text), ',' ORDER BY sequencial_item_pedido) "
                                                  "FROM velmo_ven.item_pedido WHERE sequencial_pedido = " + std::to_string(pedido)))
            .toString();
    }
};

TEST_F(ExpedicaoPedido, AnOrderIsRefusedOrOpenedAsItsCompanyAndStateSay) {
    // 206 billed after its expedition; 101 belongs to the plant.
    adminSql("UPDATE velmo_ven.pedido SET situacao = 'F', expedido = 1 WHERE sequencial_pedido = 206; "
             "UPDATE velmo_ven.pedido SET expedido = 1 WHERE sequencial_pedido = 207; "
             "UPDATE velmo_ven.item_pedido SET expedido = 1 WHERE sequencial_pedido = 207 AND sequencial_item_pedido <> 2071;");
    auto& f = abre();
    ASSERT_EQ(f.CodigoSelecionado(), kEmpresaExpedicao);
    struct Caso {
        const char* nome;
        int empresa;
        const char* numero;
        const char* mensagem;  // the warning, or the question (answered `resposta`)
        int resposta;
        int linhas;  // items shown afterwards (-1: the order is closed)
    } casos[] = {
        {"empty number", 3, "  ", "Informe o número do pedido!", int(mrOk), -1},
        {"another company's order", 3, "101", "Pedido não encontrado!", int(mrOk), -1},
        {"an order under <Todas>", 0, "205", "Pedido não encontrado!", int(mrOk), -1},
        {"not a number", 3, "20 5", "Pedido não encontrado!", int(mrOk), -1},
        {"billed and shipped", 3, "206", "Pedido já faturado. Nenhuma alteração será permitida.", int(mrOk), -1},
        {"all shipped, No", 3, "201", "Pedido já foi expedido. Deseja alterar os dados de expedição?", int(mrNo), -1},
        {"all shipped, Yes", 3, "201", "Pedido já foi expedido. Deseja alterar os dados de expedição?", int(mrYes), 3},
        {"shipped but an item is not", 3, "207", nullptr, 0, 3},
        {"waiting for its expedition", 3, "205", nullptr, 0, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (f.CodigoSelecionado() != c.empresa) ASSERT_TRUE(f.EscolheEmpresa(c.empresa));
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), c.resposta);
        EXPECT_EQ(localiza(f, QString::fromUtf8(c.numero)), c.linhas >= 0);
        EXPECT_TRUE(script.Done());
        if (c.linhas < 0) {
            EXPECT_FALSE(f.Q_Pedido->Active());
            EXPECT_FALSE(f.Q_Item_Pedido->Active());
        } else {
            EXPECT_EQ(f.viewPedidoExpedicao->ViewRowCount(), c.linhas);
            EXPECT_EQ(f.edtClientePedidoExpedicao->text().isEmpty(), false);
        }
    }
}

TEST_F(ExpedicaoPedido, TypedItemsAreWrittenAtOnceAndTheConclusionShipsEveryItem) {
    // One item of 205 loads loose: it is not typed here but is concluded with the others.
    adminSql("UPDATE velmo_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_item_pedido = 2053;");
    auto& f = abre();
    ASSERT_TRUE(localiza(f, QStringLiteral("205")));
    auto& g = *f.viewPedidoExpedicao;
    ASSERT_EQ(g.ViewRowCount(), 2);
    EXPECT_EQ(g.ViewText(0, "CODIGO_PRODUTO"),
              db().scalar("SELECT CAST(p.codigo_produto AS text) FROM velmo_ven.item_pedido i JOIN velmo_ven.produto p "
                          "ON p.sequencial_produto = i.sequencial_produto WHERE i.sequencial_item_pedido = 2051").toString());
    const QString vendido = g.ViewText(0, "QUANTIDADE_PESO_PEDIDO");
    EXPECT_FALSE(vendido.isEmpty());
    // The editable columns stand out, more strongly on the alternate rows.
    const int colPeso = g.ColumnIndex("QUANTIDADE_PESO");
    EXPECT_EQ(g.CellStyle(0, colPeso).Background, QColor(0xFF, 0xFF, 0xD5));
    EXPECT_FALSE(g.CellStyle(0, g.ColumnIndex("DESCRICAO")).Background.has_value());

    QString expedidoAntes = itens("quantidade_expedido", 205), pesoAntes = itens("quantidade_peso", 205);
    struct Caso {
        const char* nome;
        const char* coluna;
        const char* texto;
        const char* recusa;
        const char* expedido;  // quantidade_expedido of the first item afterwards (null: unchanged)
        const char* peso;      // quantidade_peso of the first item afterwards (null: unchanged)
    } casos[] = {
        {"a cleared quantity", "QUANTIDADE_EXPEDIDO", "", "A \"quantidade\" não pode ser menor que zero!", nullptr, nullptr},
        {"a negative quantity", "QUANTIDADE_EXPEDIDO", "-1", "A \"quantidade\" não pode ser menor que zero!", nullptr, nullptr},
        {"a cleared weight", "QUANTIDADE_PESO", "", "O \"peso\" não pode ser menor zero!", nullptr, nullptr},
        {"a quantity", "QUANTIDADE_EXPEDIDO", "12,5", nullptr, "12.500", nullptr},
        {"a weight of 0", "QUANTIDADE_PESO", "0", nullptr, nullptr, "0.000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
        EXPECT_EQ(g.EditCell(0, c.coluna, QString::fromUtf8(c.texto)), c.recusa == nullptr);
        EXPECT_TRUE(script.Done());
        const QString expedido = itens("quantidade_expedido", 205), peso = itens("quantidade_peso", 205);
        if (c.expedido) EXPECT_EQ(expedido.section(',', 0, 0), QString::fromUtf8(c.expedido));
        else EXPECT_EQ(expedido, expedidoAntes);
        if (c.peso) EXPECT_EQ(peso.section(',', 0, 0), QString::fromUtf8(c.peso));
        else EXPECT_EQ(peso, pesoAntes);
        expedidoAntes = expedido;
        pesoAntes = peso;
    }
    EXPECT_EQ(itens("quantidade_faturar", 205).section(',', 0, 0), "12.500");
    EXPECT_EQ(itens("expedido", 205), "0,0,0");

    script.Expect("MessageDlg", "Deseja concluir a expedição do pedido?", int(mrNo));
    f.btnConcluirExpedicao->Click();
    EXPECT_EQ(itens("expedido", 205), "0,0,0");
    // F5 concludes as the button does; every item, whatever its boarding mode.
    script.Expect("MessageDlg", "Deseja concluir a expedição do pedido?", int(mrYes));
    f.PressKey(Qt::Key_F5);
    EXPECT_EQ(itens("expedido", 205), "1,1,1");
    EXPECT_EQ(db().scalar("SELECT CAST(expedido AS text) FROM velmo_ven.pedido WHERE sequencial_pedido = 205").toString(), "1");
    EXPECT_FALSE(f.Q_Item_Pedido->Active());
    EXPECT_TRUE(f.edtPedidoExpedicao->text().isEmpty());
    // The concluded order now waits on the load-building tab with the demo's shipped ones.
    ASSERT_TRUE(testes::clicaAba(f.tbsRomaneio));
    bool naMontagem = false;
    for (int r = 0; r < f.viewPedidosExpedidos->ViewRowCount(); ++r)
        naMontagem |= f.viewPedidosExpedidos->ViewValue(r, "SEQUENCIAL_PEDIDO").toLongLong() == 205;
    EXPECT_TRUE(naMontagem);
    ASSERT_TRUE(testes::clicaAba(f.tbsExpedicao));

    // A later change of a concluded order's item sends it back to not shipped; the order, shipped
    // whole, opens after the question.
    script.Expect("MessageDlg", "Pedido já foi expedido. Deseja alterar os dados de expedição?", int(mrYes));
    ASSERT_TRUE(localiza(f, QStringLiteral("205")));
    EXPECT_TRUE(g.EditCell(1, "QUANTIDADE_PESO", QStringLiteral("100")));
    EXPECT_EQ(itens("expedido", 205), "1,0,1");
}

TEST_F(ExpedicaoPedido, EditingTheOrderSaysItsScreenIsNotAvailable) {
    auto& f = abre();
    ASSERT_TRUE(localiza(f, QStringLiteral("205")));
    script.Expect("MessageDlg", "Tela não disponível nesta versão.", int(mrOk));
    f.btnEditarPedido->Click();
}
