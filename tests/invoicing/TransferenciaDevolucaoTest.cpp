// The shipped boxes of a re-billed return moved from the wizard onto the new order (the moves
// commit, so on the box-transfer clones): a whole re-billing asks once and moves every box; No
// moves nothing.
#include "AssistenteDevolucaoFixture.h"
#include "TransferenciaCaixasFixture.h"

using namespace platform::ui;
using invoicing::TF_DevolucaoMercadoriaAssistente;

namespace {

class TransferenciaDevolucao : public caixasteste::ComCaixas {
protected:
    void TearDown() override {
        if (wiz) wiz->Free();
        tela.fecha();
        ComCaixas::TearDown();
    }
    devolucaotest::TelaDevolucao tela;
    QPointer<TF_DevolucaoMercadoriaAssistente> wiz;
};

}  // namespace

TEST_F(TransferenciaDevolucao, AWholeReBillingMovesEveryShippedBoxToTheNewOrderOnceConfirmed) {
    const struct {
        const char* caso;
        int resposta;
        const char *origem, *destino;
    } casos[] = {{"não", int(mrNo), "CX1,CX2,CX3,CY1,CY2", ""}, {"sim", int(mrYes), "", "CX1,CX2,CX3,CY1,CY2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        tela.tipo_retorno = 1;
        tela.extensao = 1;
        tela.sequencial_pedido = 9801;
        tela.abre();
        if (wiz) wiz->Free();
        wiz = Form::Create<TF_DevolucaoMercadoriaAssistente>(nullptr);
        wiz->Show();
        wiz->CurrencyEdit1->setText(QStringLiteral("947"));
        wiz->pedido = 9802;  // the order the return order entry made
        wiz->Notebook1->SetPageIndex(8);
        script.Expect("MessageDlg",
                      "Deseja exportar todas as caixas do pedido origem (9801) para o pedido destino (9802) gerado?", c.resposta);
        if (c.resposta == int(mrYes)) {
            script.Expect("MessageBox", "Deseja transferir todas caixas", int(IDYES));
        }
        wiz->SpeedButton22->Press();
        EXPECT_EQ(caixasDe(9801), c.origem);
        EXPECT_EQ(caixasDe(9802), c.destino);
        EXPECT_TRUE(wiz->isVisible());
    }
}
