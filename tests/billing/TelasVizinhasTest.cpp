// The billing screen's buttons that open neighbouring screens: through the screen registry, so a
// screen registered under the name opens, and a name not registered says so.
#include <QPointer>
#include <gtest/gtest.h>

#include "FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

class TelasVizinhas : public billingtest::BibliotecaFaturamento {
protected:
    void TearDown() override {
        for (const char* nome : {velmo::telas::kDistribuicaoMarchant, velmo::telas::kDistribuicaoMarchantPeso,
                                 velmo::telas::kGeraNotaSaida})
            ScreenRegistry::Unregister(nome);
        BibliotecaFaturamento::TearDown();
    }
    // A stand-in for the neighbour: a form named after it, remembering its owner.
    void registraTela(const char* nome) {
        ScreenRegistry::Register({nome,
                                  [this, nome](Form* dono) {
                                      Form* f = Form::Create<Form>(dono);
                                      f->setObjectName(QString::fromUtf8(nome));
                                      aberta = f;
                                      return f;
                                  },
                                  ModalRule::Modal,
                                  {}});
    }
    QPointer<Form> aberta;
};

TEST_F(TelasVizinhas, DistribuirAbreATelaDoModoDaEmpresaQuandoElaEstaRegistrada) {
    const struct {
        const char* modo;  // the company's DISTRIBUICAO_MARCHANT
        const char* tela;
        bool donoEAFaturamento;
        bool timerDesligadoNaTela;
    } casos[] = {
        {"A", velmo::telas::kDistribuicaoMarchant, false, false},
        {"M", velmo::telas::kDistribuicaoMarchantPeso, false, false},
        {"", velmo::telas::kGeraNotaSaida, true, true},
    };
    db().exec("UPDATE velmo_ven.parametros SET pesquisa_automatica_romaneio = 1 WHERE codigo_empresa = 1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        db().exec("UPDATE velmo_ven.parametros SET distribuicao_marchant = :m WHERE codigo_empresa = 1", {{"m", c.modo}});
        velmo::executa_faturamento(0);
        ASSERT_TRUE(F_Faturamento.Assigned());
        TF_Faturamento& f = *F_Faturamento;
        f.b_distribuir->setVisible(true);  // as a butcher load of the list shows it
        ASSERT_TRUE(f.Timer1->Enabled());

        // Nothing registered: the button says the screen is not in this version.
        script.Expect("MessageDlg", QStringLiteral("Tela não disponível nesta versão."), int(mrOk));
        f.b_distribuir->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(f.Timer1->Enabled());

        // Registered: the same button opens it, modally, and it is freed once closed.
        registraTela(c.tela);
        bool timerNaTela = true;
        Form* donoNaTela = nullptr;
        script.ExpectModal(QString::fromUtf8(c.tela), [&](Form& t) {
            timerNaTela = f.Timer1->Enabled();
            donoNaTela = t.Owner();
            t.SetModalResult(mrOk);
        });
        const size_t antes = script.shown.size();
        f.b_distribuir->Press();
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(script.shown.size(), antes + 1);
        EXPECT_EQ(script.shown.back().kind, QStringLiteral("ShowModal"));
        EXPECT_EQ(donoNaTela, c.donoEAFaturamento ? static_cast<Form*>(&f) : nullptr);
        EXPECT_EQ(timerNaTela, !c.timerDesligadoNaTela);
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_FALSE(aberta);
        ScreenRegistry::Unregister(c.tela);
        f.Free();
    }
}

}  // namespace
