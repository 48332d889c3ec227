// The billing screen's buttons that open neighbouring screens: through the screen registry, so a
// screen registered under the name opens, and a name not registered says so.
#include <QPointer>
#include <gtest/gtest.h>

#include "FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/Parametros.h"
#include "frame/U_Telas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

// Lets a test register a plain form under a neighbouring screen's name and watch how the billing
// screen opens it. The registry is reached through static calls and outlives a single test, so
// names registered here have to be taken out again in TearDown.
class TelasVizinhas : public billingtest::BibliotecaFaturamento {
protected:
    void TearDown() override {
        // Covers the names these tests register, including after a failed ASSERT that leaves a
        // test before its own Unregister. A name that is no longer registered may be passed again,
        // as happens after the first test.
        for (const char* nome : {velmo::telas::kDistribuicaoMarchant, velmo::telas::kDistribuicaoMarchantPeso,
                                 velmo::telas::kGeraNotaSaida, velmo::telas::kMultiCTe, velmo::telas::kMonitoramentoViagens})
            ScreenRegistry::Unregister(nome);
        BibliotecaFaturamento::TearDown();
    }
    // A stand-in for the neighbour: a form named after it, remembering its owner.
    ScreenDef telaSubstituta(const char* nome) {
        // The factory keeps this and the bare name pointer, so the definition may stay registered
        // only while the fixture lives, and the name must outlast the registration, as the
        // constants do.
        return {nome,
                [this, nome](Form* dono) {
                    Form* f = Form::Create<Form>(dono);
                    f->setObjectName(QString::fromUtf8(nome));
                    aberta = f;
                    return f;
                },
                ModalRule::Modal,
                {}};
    }
    void registraTela(const char* nome) { ScreenRegistry::Register(telaSubstituta(nome)); }
    // A QPointer turns null when its form is destroyed, so a null value after closing proves that
    // the screen was freed. It owns nothing.
    QPointer<Form> aberta;
};

TEST_F(TelasVizinhas, DistribuirAbreATelaDoModoDaEmpresaQuandoElaEstaRegistrada) {
    // One row per company mode, with the screen it leads to. Mode "A" expects a screen without an
    // owner and a timer that keeps running. The empty mode expects the billing form as owner and
    // the timer off while the screen is open.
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
        // Written before the screen is created. Each pass opens its own billing screen and frees
        // it at the end, so a mode does not carry over.
        db().exec("UPDATE velmo_ven.parametros SET distribuicao_marchant = :m WHERE codigo_empresa = 1", {{"m", c.modo}});
        velmo::executa_faturamento(0);
        ASSERT_TRUE(F_Faturamento.Assigned());
        TF_Faturamento& f = *F_Faturamento;
        f.b_distribuir->setVisible(true);  // as a butcher load of the list shows it
        // The later timer checks need a running timer to start from; otherwise finding it off
        // during the modal screen would mean nothing.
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
        // Owner and timer are read inside the callback because they can be observed only while the
        // screen is open. By the time Press returns, the form is gone and the timer is on again.
        script.ExpectModal(QString::fromUtf8(c.tela), [&](Form& t) {
            timerNaTela = f.Timer1->Enabled();
            donoNaTela = t.Owner();
            t.SetModalResult(mrOk);
        });
        // The list still holds the message from the unregistered press, so the check is for
        // exactly one more entry, which must be the modal screen.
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

// Trip monitoring and Multi CT-e hand the last ticked load, once every ticked one is authorised,
// to the screen registered under their name; with none registered they say so and write nothing.
TEST_F(TelasVizinhas, MonitoramentoEMultiCTeLevamORomaneioAutorizadoMarcado) {
    // Layout "T" matters at the end of the test, where the pending status is expected to go back
    // to "0".
    db().exec(parametros::vendas(
        {{"ativar_integracao_multi_cte", 1}, {"utiliza_monitoramento_viagem", 1}, {"layout_integracao", "T"}}, demo::Empresa));
    // A starting value of 'P' makes both outcomes visible: it must stay while no screen is
    // registered, and change once monitoring opens.
    db().exec(QStringLiteral("UPDATE velmo_ven.romaneio SET status_monitoramento = 'P' WHERE sequencial_romaneio = %1")
                  .arg(demo::RomaneioAutorizado));
    velmo::executa_faturamento(0);
    ASSERT_TRUE(F_Faturamento.Assigned());
    TF_Faturamento& f = *F_Faturamento;
    // The three filters together bring both the authorised load and the one only ready for billing
    // into the same list.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.B_Localiza->Press();
    auto& g = *f.cxGrid1DBTableView1;
    // Translates a load number into its current row in the view, or -1 when it is not listed. Row
    // numbers hold only until the next search.
    auto linha = [&](long long romaneio) {
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == romaneio) return r;
        return -1;
    };
    const int autorizado = linha(demo::RomaneioAutorizado), apto = linha(demo::RomaneioApto);
    ASSERT_GE(autorizado, 0);
    ASSERT_GE(apto, 0);
    auto status = [&] {
        return db().scalar(QStringLiteral("SELECT status_monitoramento FROM velmo_ven.romaneio WHERE sequencial_romaneio = %1")
                       .arg(demo::RomaneioAutorizado))
            .toString();
    };
    const QString naoAutorizado = QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\".");

    struct Caso {
        const char* nome;
        SpeedButton* botao;
        const char* tela;
        QString nenhumMarcado;
    } casos[] = {
        {"monitoramento", f.b_Monitoramento, velmo::telas::kMonitoramentoViagens,
         QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento.")},
        {"multi cte", f.b_MultiCTe, velmo::telas::kMultiCTe,
         QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous pass ends with the authorised load ticked, so the ticks are cleared before
        // the "nothing selected" message is expected.
        f.MarcaRomaneios(0);
        script.Expect("MessageDlg", c.nenhumMarcado, int(mrOk));
        c.botao->Press();
        g.SetChecked(apto, "SELECAO_EDOC", true);
        script.Expect("MessageDlg", naoAutorizado, int(mrOk));
        c.botao->Press();
        // Left ticked, this load would bring the "not authorised" message again, since all ticked
        // loads must be authorised.
        g.SetChecked(apto, "SELECAO_EDOC", false);
        g.SetChecked(autorizado, "SELECAO_EDOC", true);
        script.Expect("MessageDlg", QStringLiteral("Tela não disponível nesta versão."), int(mrOk));
        c.botao->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(status(), QStringLiteral("P"));
    }

    // Registered: each screen gets the load through its intent.
    velmo::telas::MonitoraViagem monitorada;
    velmo::telas::IntegraMultiCTe integrada;
    // Takes attaches a handler for one intent type. It copies the intent into a local variable, so
    // its content can be checked after the screen has closed.
    ScreenRegistry::Register(telaSubstituta(velmo::telas::kMonitoramentoViagens)
                                 .Takes(std::function<void(Form&, const velmo::telas::MonitoraViagem&)>(
                                     [&](Form&, const velmo::telas::MonitoraViagem& i) { monitorada = i; })));
    ScreenRegistry::Register(telaSubstituta(velmo::telas::kMultiCTe)
                                 .Takes(std::function<void(Form&, const velmo::telas::IntegraMultiCTe&)>(
                                     [&](Form&, const velmo::telas::IntegraMultiCTe& i) { integrada = i; })));
    // The first press relies on the authorised load still being ticked from the end of the loop
    // above.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script.ExpectModal(QString::fromUtf8(c.tela), [](Form& t) { t.SetModalResult(mrOk); });
        c.botao->Press();
        EXPECT_TRUE(script.Done());
        ASSERT_GE(linha(demo::RomaneioAutorizado), 0);
        g.SetChecked(linha(demo::RomaneioAutorizado), "SELECAO_EDOC", true);  // the search after monitoring unticks
    }
    EXPECT_EQ(monitorada.sequencialRomaneio, demo::RomaneioAutorizado);
    EXPECT_EQ(monitorada.codigoEmpresa, demo::Empresa);
    EXPECT_FALSE(monitorada.doFaturamento);
    EXPECT_EQ(status(), QStringLiteral("0"));  // layout T: a pending monitoring starts over
    EXPECT_EQ(integrada.sequencialRomaneio, demo::RomaneioAutorizado);
    f.Free();
}

}  // namespace
