// The return detail over the returned order of the goods-return fixture (title 9470, agent 947)
// and a return order 9480: two discounted items (one with a reason) and one without discount;
// the agent's current account holds a credit row and a reversal row ("D") of the order.
#include "AssistenteDevolucaoFixture.h"

#include "fixtures/LayoutCheck.h"
#include "invoicing/U_AprovacaoTituloPagarDetalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using namespace platform::ui;
using invoicing::TF_AprovacaoTituloPagarDetalhe;
using namespace devolucaotest;

namespace {

const char kRetorno[] =
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
    " data_emissao) VALUES (9480, '9480', 1, 947, 947, velmo.sysdate());"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto,"
    " quantidade_devolvida, codigo_motivo_devolucao, tipo_devolucao) VALUES"
    " (94801, 9480, 9471, 10, 5, 2, 947, 'D'), (94802, 9480, 9472, 4, 0, 0, NULL, 'R'), (94803, 9480, 9472, 3, 3, 1, NULL, 'R');"
    "INSERT INTO velmo_fin.especie_comissao (id_especie_comissao, nome, operacao) VALUES (9481, 'Comissão venda', 'C'),"
    " (9482, 'Estorno devolução', 'D');"
    "INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, id_especie_comissao, data_criacao,"
    " data, operacao, documento, valor_base, aliquota_comissao, valor, usuario) VALUES"
    " (94801, 9480, 9481, velmo.sysdate(), velmo.sysdate(), 'C', 'NF 9470', 1000, 3, 30, 'ANA'),"
    " (94802, 9480, 9482, velmo.sysdate(), velmo.sysdate(), 'D', 'DEV 9480', 200, 3, 6, 'ANA');"
    "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento, data, usuario,"
    " usuario_criacao, observacao) VALUES (9470, 902, 'Devolvido', velmo.sysdate(), 'ANA', 'BETO', repeat('x', 300));";

class DetalheDevolucao : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        executaSql(kDevolucao);
        executaSql(kRetorno);
        receivables::RegistraTituloReceberNovo();
    }
    void TearDown() override {
        if (d) d->Free();
        BibliotecaFaturamento::TearDown();
    }
    TF_AprovacaoTituloPagarDetalhe& abre(qint64 pedido) {
        if (d) d->Free();
        d = Form::Create<TF_AprovacaoTituloPagarDetalhe>(nullptr);
        EXPECT_EQ(d->titulo_historico, 0);
        d->Abre(9470, pedido);
        d->Show();
        return *d;
    }
    // The texts a column shows, by its field.
    static QStringList coluna(const Grid& g, const char* campo) {
        QStringList l;
        for (int r = 0; r < g.ViewRowCount(); ++r) l << g.ViewText(r, QString::fromUtf8(campo));
        return l;
    }
    TF_AprovacaoTituloPagarDetalhe* d = nullptr;
};

}  // namespace

TEST_F(DetalheDevolucao, ShowsTheTitleItsInstructionsTheReturnedItemsAndTheCommission) {
    auto& t = abre(9480);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Detalhes da Devolução"));
    EXPECT_EQ(t.DBEdit_Pedido->text(), "9470");
    EXPECT_EQ(t.DBEdit_NotaFiscal->text(), "9470");
    EXPECT_EQ(t.DBEdit_Titulo->text(), "9470-1");
    EXPECT_EQ(t.DBEdit_Agente->text(), QStringLiteral(" 00000947 - Agente Devolução"));
    EXPECT_EQ(t.PageControl1->currentWidget(), t.TabInstrucoes);
    EXPECT_FALSE(t.b_imprime->isEnabled());
    EXPECT_FALSE(t.Pedido1->isEnabled());
    EXPECT_EQ(coluna(*t.GridInstrucoes, "USERNAME"), QStringList{QStringLiteral("BETO")});
    EXPECT_EQ(coluna(*t.GridInstrucoes, "DESCRICAO"), QStringList{QStringLiteral("Devolução integral")});
    EXPECT_EQ(coluna(*t.GridInstrucoes, "OBSERVACAO_mostrar").value(0).size(), 250);
    // Discounted items only, each with the order's debit row; the item without a reason shows none.
    EXPECT_EQ(coluna(*t.GridItens, "Produto"), (QStringList{QStringLiteral("Costela devolvida"), QStringLiteral("Picanha devolvida")}));
    EXPECT_EQ(coluna(*t.GridItens, "Desconto"), (QStringList{QStringLiteral("5,00"), QStringLiteral("3,00")}));
    EXPECT_EQ(coluna(*t.GridItens, "Qtd Devolvida"), (QStringList{QStringLiteral("2,00"), QStringLiteral("1,00")}));
    EXPECT_EQ(coluna(*t.GridItens, "Motivo"), (QStringList{QStringLiteral("Avaria na entrega"), QString()}));
    EXPECT_EQ(coluna(*t.GridItens, "tipo_devolução"), (QStringList{QStringLiteral("Devolução"), QStringLiteral("Refaturamento")}));
    EXPECT_EQ(t.Q_Comissao->FieldByName(QStringLiteral("Desc. Comissão")).AsFloat(), 6.0);
    // The "D" row counts only in the reversal.
    EXPECT_EQ(coluna(*t.GridContaCorrente, "TIPO"), (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(coluna(*t.GridContaCorrente, "VALOR_BASE"), (QStringList{QStringLiteral("1.000,00"), QStringLiteral("200,00")}));
    EXPECT_EQ(t.Label_TotalValorBase->Caption(), "1.000,00");
    EXPECT_EQ(t.Label_Comissao->Caption(), "30,00");
    EXPECT_EQ(t.Label_ExtornoComissao->Caption(), "6,00");
    EXPECT_TRUE(layout::Ok(t));
}

TEST_F(DetalheDevolucao, AnOrderWithoutDiscountsShowsEmptyPages) {
    // Each item once when the order has no debit rows; none at all without a discount.
    executaSql("DELETE FROM velmo_fin.conta_corrente_agente WHERE sequencial_pedido = 9480");
    auto& t = abre(9480);
    EXPECT_EQ(coluna(*t.GridItens, "Produto").size(), 2);
    EXPECT_EQ(t.Q_Comissao->FieldByName(QStringLiteral("Desc. Comissão")).AsFloat(), 0.0);
    EXPECT_EQ(t.GridContaCorrente->ViewRowCount(), 0);
    EXPECT_EQ(t.Label_ExtornoComissao->Caption(), "0,00");
    abre(9470);
    EXPECT_EQ(d->GridItens->ViewRowCount(), 0);
    EXPECT_TRUE(layout::Ok(*d));
}

TEST_F(DetalheDevolucao, TheTitleOpensReadOnly) {
    auto& t = abre(9480);
    bool visto = false;
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&visto](Form& f) {
        auto& r = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(f);
        visto = true;
        EXPECT_EQ(r.DBEdit_Numero->Text().toStdString(), "9470-1");
        EXPECT_TRUE(r.DBEdit_Numero->isReadOnly());
        EXPECT_FALSE(r.DBEdit_Valor->isEnabled());
        EXPECT_FALSE(r.B_Grava->isEnabled());
        EXPECT_FALSE(r.Novo1->isVisible());
        EXPECT_FALSE(r.b_del_instrucao->isEnabled());
        r.B_Sair->Click();
    });
    t.b_detalhe->Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(receivables::F_Titulo_Receber_Novo.Assigned());
}
