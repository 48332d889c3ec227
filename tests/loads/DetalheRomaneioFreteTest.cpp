// The freight of the load detail opened by the billing screen's freight action, on a clone of the
// demo data (its saves commit): what the freight tab shows and enables, calculating, closing and
// changing the freight, the ICMS retention of interstate orders, and the small dialogs.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <functional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Demo.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Parametros.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Dialogos.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;
using loads::TF_Faturamento_Detalhe_Romaneio;

namespace {

const char kTelaFrete[] = "F_Faturamento_Detalhe_Romaneio";

// Tests write parameters and rows first, open the detail through abreFrete, and read the outcome
// with gravado. That order matters: the detail works out what it enables when it opens, so a
// setting changed afterwards is not reflected on its buttons, which one test uses on purpose to
// play a second station.
class FreteTela : public billingtest::BibliotecaClonada {
protected:
    // The base set-up goes first because the UPDATE below needs the cloned database to be in
    // place.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        loads::RegistraDetalheRomaneio();
        // An open load: its seal would lock the freight.
        sql("UPDATE velmo_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 1");
    }
    // Registrations sit in the static ScreenRegistry and would outlive this test, so the names are
    // taken out again before the base tears down the clone.
    void TearDown() override {
        for (const char* n : {velmo::telas::kDetalheRomaneio, velmo::telas::kDetalheRomaneioFrete, velmo::telas::kControlePallet,
                              velmo::telas::kDetalheRomaneioRemessa, velmo::telas::kDetalheRomaneioValePedagio})
            ScreenRegistry::Unregister(n);
        BibliotecaClonada::TearDown();
    }
    void sql(const std::string& s) { db().exec(QString::fromStdString(s)); }
    // The test's own user as an employee who may (or may not) close a sale's freight.
    void permissao(int permite) {
        // An upsert on username: the first call for a user with no employee row inserts one, later
        // calls change just the permission. Tests can therefore call this repeatedly, once per
        // case, with 0 or 1.
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, permite_fechamento_frete_venda) "
                  "VALUES (9901, 'Usuário do Teste', :u, :p) ON CONFLICT (username) DO UPDATE SET permite_fechamento_frete_venda = :p",
                  {{"u", velmo::RetornaUsuario()}, {"p", permite}});
    }
    // The freight action on load 1; `drive` works the detail while shown and closes it.
    void abreFrete(const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive) {
        // An ASSERT that fails in here returns from this helper only; the calling test carries on
        // with its next statement.
        velmo::executa_faturamento(0);
        ASSERT_TRUE(F_Faturamento.Assigned());
        TF_Faturamento& f = *F_Faturamento;
        // With all four status filters ticked the load stays in the list whichever of those states
        // a test has put it in, so the Locate below can find it.
        for (auto* b : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados, f.cbPendentes}) b->SetChecked(true);
        ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
        // The expectation has to be queued before the key press, because the detail is modal:
        // PressKey returns only after drive has run and the detail has closed.
        script.ExpectModal(kTelaFrete, [drive](Form& t) { drive(static_cast<TF_Faturamento_Detalhe_Romaneio&>(t)); });
        f.PressKey(Qt::Key_T, Qt::ControlModifier);
        // Catches a key press that opened no detail, in which case drive, and with it the checks
        // of the test, would never have run.
        EXPECT_TRUE(script.Done());
        f.Free();
    }
    // Reads the first column of the first row over the libpq connection, so tests see what reached
    // the database and not what a screen's dataset holds. A NULL, no row and a failed statement
    // all come back as empty text. The value is copied into v before PQclear, which frees the
    // memory PQgetvalue points to.
    std::string gravado(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQntuples(r) && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // Manual freight of 0.10 per kg on load 1, for a user who may close the freight.
    void freteManual() {
        // Must run before abreFrete, since opening the detail in manual mode calculates the
        // freight. The freight is 0.10 × the vehicle's 20,000 kg = 2,000, and each order carries
        // 5,000 of the 15,000 kg, so its share is 666.67.
        sql(parametros::vendas("calcula_frete_automatico", 0, demo::Empresa));
        permissao(1);
        pesos();
        sql("UPDATE velmo_ven.romaneio SET valor_frete_tabela = 0.10 WHERE sequencial_romaneio = 1");
    }
    // Load 1 weighs 5,000 kg per order on a vehicle of 20,000 kg.
    void pesos() {
        sql("UPDATE velmo_fro.equipamento SET capacidade_carga = 20000 WHERE codigo_equipamento = 1");
        // The whole 5,000 kg goes on the item whose number ends in 1 and the order's other items
        // get 0, so the order's total does not depend on how many items it has.
        sql("UPDATE velmo_ven.item_pedido SET quantidade_peso_bruto = CASE WHEN sequencial_item_pedido % 10 = 1 THEN 5000 ELSE 0 END "
            "WHERE sequencial_pedido IN (101, 102, 103)");
    }
};

}  // namespace

TEST_F(FreteTela, EnablingFollowsModeModalityPermissionAndTheClosedFreight) {
    // The first four values are set up in the database, the rest is what the screen must then
    // show. Modality 0 is the freight borne by the issuer. The last three columns, and calcular,
    // are compared in automatic mode only; in the manual rows they have no effect.
    struct Caso {
        const char* nome;
        int automatico, modalidade, permite;
        bool fechado;
        bool calcular, fechar;
        const char* legenda;
        bool alterar, aba, cabecalho;
    } casos[] = {
        {"automatic, modality 1", 1, 1, 1, false, false, false, "Fechar Frete", false, false, true},
        {"automatic, issuer, permission, open", 1, 0, 1, false, true, true, "Fechar Frete", true, true, true},
        {"automatic, issuer, permission, closed", 1, 0, 1, true, false, true, "Reabrir Frete", false, false, false},
        {"automatic, issuer, no permission", 1, 0, 0, false, false, false, "Fechar Frete", false, false, false},
        {"manual, issuer, permission, open", 0, 0, 1, false, false, true, "Fechar Frete", false, true, true},
        {"manual, issuer, permission, closed", 0, 0, 1, true, false, true, "Reabrir Frete", false, true, true},
        {"manual, issuer, no permission", 0, 0, 0, false, false, false, "Fechar Frete", false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(parametros::vendas("calcula_frete_automatico", c.automatico, demo::Empresa));
        // Modality and closing date are both written for each case, NULL included, so no case
        // inherits the closed freight of the one before it.
        sql("UPDATE velmo_ven.romaneio SET codigo_modalidade_frete = " + std::to_string(c.modalidade) +
            ", data_fechamento_frete = " + (c.fechado ? "velmo.sysdate()" : "NULL") + " WHERE sequencial_romaneio = 1");
        permissao(c.permite);
        abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
            loads::FreteRomaneio& fr = *t.Frete;
            if (c.automatico) EXPECT_EQ(t.b_CalcularFrete->isEnabled(), c.calcular);
            EXPECT_EQ(t.b_FecharFrete->isEnabled(), c.fechar);
            EXPECT_EQ(t.b_FecharFrete->text(), QString::fromLatin1(c.legenda));
            // isHidden reports the button's own flag. isVisible would also be false merely because
            // the tab holding the button is not the current one.
            EXPECT_EQ(!fr.b_AlterarFrete->isHidden(), c.automatico == 1);
            if (c.automatico) {
                EXPECT_EQ(fr.b_AlterarFrete->isEnabled(), c.alterar);
                EXPECT_EQ(t.TBS_frete->isEnabled(), c.aba);
                EXPECT_EQ(t.Panel1->isEnabled(), c.cabecalho);
            }
            // The orders of the load in the grid of the mode.
            Grid* grade = c.automatico ? fr.grdFreteAutomatico : fr.cxGrid1;
            ASSERT_TRUE(testes::clicaAba(c.automatico ? t.TabFreteAutomatico : t.TabSheet2));
            // isVisibleTo asks whether the grid would show within the detail, which holds only
            // once its tab page has been brought to the front, hence the tab click before it.
            EXPECT_TRUE(grade->isVisibleTo(&t));
            EXPECT_EQ(grade->ViewRowCount(), 3);
            ASSERT_TRUE(testes::clicaAba(t.TBS_frete));
            // The price table, distance and value type must appear in both modes, so these checks
            // stand outside the automatic branch.
            EXPECT_EQ(fr.edtDescricaoTabela->text(), QStringLiteral("1 - Oeste do Paraná por peso"));
            EXPECT_EQ(fr.edtDistancia->text(), QStringLiteral("180,00"));
            EXPECT_EQ(fr.edtTipoValor->text(), QStringLiteral("Peso"));
            t.B_Grava->Press();
        });
    }
}

// Opening the freight of a load in manual mode calculates it from the load's rate, shows a closed
// one as it was closed and otherwise what the orders pay; the load's stored freight to pay is
// written by the calculation only, never by showing or saving the screen.
TEST_F(FreteTela, OpeningTheManualFreightCalculatesItFromTheRateAndShowsAClosedOneAsItIs) {
    sql(parametros::vendas("calcula_frete_automatico", 0, demo::Empresa));
    permissao(1);
    // The cases build on each other and cannot be reordered. The first leaves the orders paying
    // 1,190; the second closes the load at 1,100; the third clears just the closing date, so the
    // orders' 1,190 is shown while 1,100 stays stored; the fourth empties what the orders pay,
    // which shows 0 and still leaves 1,100 stored.
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* mostrado;  // the load's freight to pay while the screen is open
        // Read after the detail has been saved. Where it differs from mostrado, the amount on
        // screen was for display and must not have reached the load.
        const char* gravado;
    } casos[] = {
        // 0.0850 per kg on the vehicle's 14,000 kg.
        {"the demo load with its rate", "", "1.190,0000", "1190.0000"},
        {"a closed freight without a rate",
         "UPDATE velmo_ven.romaneio SET valor_frete_tabela = NULL, valor_frete = 1100, data_fechamento_frete = velmo.sysdate() "
         "WHERE sequencial_romaneio = 1",
         "1.100,0000", "1100.0000"},
        {"an open freight without a rate: what its orders pay",
         "UPDATE velmo_ven.romaneio SET data_fechamento_frete = NULL WHERE sequencial_romaneio = 1", "1.190,0000", "1100.0000"},
        {"an open freight without a rate, its orders paying nothing",
         "UPDATE velmo_ven.pedido SET valor_frete_pagar = NULL WHERE sequencial_romaneio = 1", "0,0000", "1100.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty ajuste marks the case that runs on the demo load unchanged; the same test
        // further down picks that case for the detailed checks of the freight tab.
        if (*c.ajuste) sql(c.ajuste);
        abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
            // The detail has no copy of the load: it works on the billing screen's Q_Romaneio, so
            // the amount can be read there while the detail is still open.
            EXPECT_EQ(F_Faturamento->Q_Romaneio->FieldByName("VALOR_FRETE").DisplayText(), QString::fromLatin1(c.mostrado));
            if (!*c.ajuste) {
                // The manual mode's orders, then the freight tab, as the clerk goes.
                ASSERT_TRUE(testes::clicaAba(t.TabSheet2));
                ASSERT_TRUE(testes::clicaAba(t.TBS_frete));
                // The total and the weights in the Brazilian formats.
                EXPECT_EQ(t.Frete->edtTotalFrete->text(), QStringLiteral("1.190,0000"));
                // The load's gross weight is far below the 14,000 kg the freight is based on:
                // 0.0850 × 2,228.19 would give about 189, not 1,190.
                EXPECT_EQ(t.Frete->edtPesoBruto->text(), QStringLiteral("2.228,190"));
                // The table's rate per kg whole, not rounded as money.
                EXPECT_EQ(t.Frete->edtValorTabela->text(), QStringLiteral("0,0850"));
                layout::SavePicture(t, QStringLiteral("romaneio_frete_manual.png"));
            }
            t.B_Grava->Press();
        });
        EXPECT_EQ(gravado("SELECT valor_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), c.gravado);
    }
}

TEST_F(FreteTela, CalculatingRefusesWhatItMayNotAndSpreadsTheFreight) {
    sql(parametros::vendas("calcula_frete_automatico", 1, demo::Empresa));
    permissao(1);
    pesos();
    // Both refusals come after the user has confirmed the question, so each case scripts the
    // question first and the refusal second.
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* erro;
    } casos[] = {
        {"a weight-band table", "UPDATE velmo_ven.preco_frete_destino_item SET tipo_valor = 'K'",
         "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no programa de "
         "Fechamento Frete Venda."},
        {"a carrier without a fleet price",
         "UPDATE velmo_ven.preco_frete_destino_frota SET valor = 0",
         "ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Kg), existente no quadro \"Fretes\" !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // These statements have no WHERE and change the whole table, so the value type and the
        // rate are put back after the case. Without that the next case would meet the wrong
        // refusal, and the successful calculation below would have no 0.0850 to work with.
        sql(c.ajuste);
        abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
            script.Expect("MessageDlg", QStringLiteral("Deseja calcular o frete ?"), int(mrYes));
            script.Expect("MessageDlg", QString::fromUtf8(c.erro), int(mrOk));
            t.b_CalcularFrete->Press();
            EXPECT_TRUE(script.Done());
            t.B_Grava->Press();
        });
        sql("UPDATE velmo_ven.preco_frete_destino_item SET tipo_valor = 'P'");
        sql("UPDATE velmo_ven.preco_frete_destino_frota SET valor = 0.0850 WHERE id_preco_frete_destino_frota = 1");
    }
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        script.Expect("MessageDlg", QStringLiteral("Deseja calcular o frete ?"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Frete Calculado !"), int(mrOk));
        t.b_CalcularFrete->Press();
        EXPECT_TRUE(script.Done());
        // 0.0850 per kg on 15,000 kg, toll 35 and insurance 20, unloading 12 per tonne on the capacity.
        EXPECT_EQ(t.Frete->edtTotalFrete->text(), QStringLiteral("1.570,0000"));
        // A third of 1,570.00 is 523.33, and three times that is 1,569.99. The stored sum checked
        // below is exactly 1,570.00, so the remaining cent has to land on one of the other orders.
        EXPECT_EQ(t.Frete->grdFreteAutomatico->ViewText(0, QStringLiteral("VALOR_FRETE_PAGAR")), QStringLiteral("523,33"));
        t.B_Grava->Press();
    });
    // The vehicle's 20 tonnes at 12 each make 240 of unloading, although the load weighs only 15
    // tonnes. With 0.0850 × 15,000 = 1,275 and 35 + 20 for toll and insurance this gives the total
    // of 1,570.
    EXPECT_EQ(gravado("SELECT valor_descarga FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "240.00");
    EXPECT_EQ(gravado("SELECT sum(valor_frete_pagar) FROM velmo_ven.pedido WHERE sequencial_romaneio = 1"), "1570.00");
    // Another station closes the load's freight while this one has it open.
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The button was enabled when the detail opened and stays so, as the closing is written
        // behind the screen's back. The refusal can therefore come only from looking at the
        // database again when the button is pressed.
        ASSERT_TRUE(t.b_CalcularFrete->isEnabled());
        sql("UPDATE velmo_ven.romaneio SET data_fechamento_frete = velmo.sysdate() WHERE sequencial_romaneio = 1");
        script.Expect("MessageDlg", QStringLiteral("Deseja calcular o frete ?"), int(mrYes));
        script.Expect("MessageDlg",
                      QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
                                     "operação deverá ser desfeito o fechamento do mesmo !"),
                      int(mrOk));
        t.b_CalcularFrete->Press();
        // The refused calculation must leave the other station's closing date alone. This is read
        // before B_Grava, so it shows the effect of the button itself.
        EXPECT_FALSE(gravado("SELECT CAST(data_fechamento_frete AS text) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1").empty());
        EXPECT_TRUE(script.Done());
        t.B_Grava->Press();
    });
}

TEST_F(FreteTela, ClosingAndReopeningTheFreightSetAndClearDateAndUser) {
    sql(parametros::vendas("calcula_frete_automatico", 1, demo::Empresa));
    permissao(1);
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        script.Expect("MessageDlg", QStringLiteral("Deseja fechar o cálculo do frete ?"), int(mrYes));
        t.b_FecharFrete->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.b_FecharFrete->text(), QStringLiteral("Reabrir Frete"));
        EXPECT_FALSE(t.b_CalcularFrete->isEnabled());
        // The detail has not been saved at this point: closing the freight writes date and user
        // straight away and does not wait for B_Grava.
        EXPECT_NE(gravado("SELECT data_fechamento_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "");
        EXPECT_EQ(gravado("SELECT usuario_fechamento_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"),
                  velmo::RetornaUsuario().toStdString());
        script.Expect("MessageDlg", QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?"), int(mrYes));
        t.b_FecharFrete->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.b_FecharFrete->text(), QStringLiteral("Fechar Frete"));
        t.B_Grava->Press();
    });
    // Both columns are folded into one text, which is empty only if neither the date nor the user
    // is left, so one comparison covers the pair.
    EXPECT_EQ(gravado("SELECT COALESCE(CAST(data_fechamento_frete AS text), '') || COALESCE(usuario_fechamento_frete, '') "
                      "FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"),
              "");
    // Without a vehicle the warning is the only message scripted: it comes in place of the
    // question whether to close the freight.
    sql("UPDATE velmo_ven.romaneio SET codigo_veiculo = NULL WHERE sequencial_romaneio = 1");
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        script.Expect("MessageDlg", QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."), int(mrOk));
        t.b_FecharFrete->Press();
        EXPECT_TRUE(script.Done());
        t.B_Grava->Press();
    });
}

TEST_F(FreteTela, ChangingTheFreightNeedsASupervisorWithThePermission) {
    sql(parametros::vendas("calcula_frete_automatico", 1, demo::Empresa));
    permissao(1);
    // The session user has the permission through permissao(1), and still the second employee is
    // refused below. What counts is the permission of whoever confirms the login, not that of the
    // user running the screen.
    sql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, permite_fechamento_frete_venda) VALUES "
        "(9902, 'Supervisor', 'SUPERV_FRETE', 1), (9903, 'Conferente', 'CONFERENTE_FRETE', 0)");
    // Queues the answer to the next confirmation login: a null usuario cancels it, a name confirms
    // it as that user. It must be called before the button that opens the login is pressed.
    auto login = [this](const char* usuario) {
        script.ExpectModal("F_Login_Confirmacao", [usuario](Form& f) {
            auto& l = static_cast<velmo::TF_Login_Confirmacao&>(f);
            if (!usuario) {
                l.B_Cancela->Press();
                // Returns at once so that the cancelled login is not turned into a confirmed one
                // by the mrOk below.
                return;
            }
            // The test connection itself is the login's own test; here it stands confirmed.
            l.conectou = true;
            l.current_user = QString::fromLatin1(usuario);
            l.SetModalResult(mrOk);
        });
    };
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(testes::clicaAba(t.TBS_frete));
        login(nullptr);
        t.Frete->b_AlterarFrete->Press();
        EXPECT_TRUE(script.Done());
        login("CONFERENTE_FRETE");
        script.Expect("MessageDlg", QStringLiteral("Usuário sem permissão para alterar o frete !"), int(mrOk));
        t.Frete->b_AlterarFrete->Press();
        EXPECT_TRUE(script.Done());
        login("SUPERV_FRETE");
        // Filled in while the values dialog is open, because the flag on the billing screen is
        // raised only for that time; after the dialog has closed it must be down again.
        bool gravando = false;
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio_Frete", [&](Form& d) {
            auto& v = static_cast<loads::TF_Faturamento_Detalhe_Romaneio_Frete&>(d);
            gravando = F_Faturamento->GravandoFreteRomaneio;
            EXPECT_EQ(v.lblValorFrete->text(), QStringLiteral("Valor Frete (Kg)"));
            EXPECT_TRUE(v.edtValorSeguro->isReadOnly());  // the demo's calculation lets the toll change, not the insurance
            EXPECT_FALSE(v.edtValorPedagio->isReadOnly());
            v.edtValorFrete->TypeText(QStringLiteral("0,0900"));
            v.memJustificativa->setPlainText(QStringLiteral("Acordo com a transportadora"));
            // setPlainText changes the text without any typing, so the pending edit is committed
            // explicitly before the dialog is saved.
            v.memJustificativa->CommitPendingEdit();
            v.B_Grava->Press();
        });
        t.Frete->b_AlterarFrete->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(gravando);
        EXPECT_FALSE(F_Faturamento->GravandoFreteRomaneio);
        // Saving the dialog must leave the load in edit state, since the detail below it is still
        // open and working on the same record.
        EXPECT_TRUE(F_Faturamento->Q_Romaneio->Editing());
        t.B_Grava->Press();
    });
    // In SQL a concatenation with NULL is NULL, which gravado returns as empty text, so the
    // comparison also fails if only one of the two values was stored.
    EXPECT_EQ(gravado("SELECT valor_frete_tabela || '|' || justificativa_alteracao_frete FROM velmo_ven.romaneio "
                      "WHERE sequencial_romaneio = 1"),
              "0.0900|Acordo com a transportadora");
}

TEST_F(FreteTela, ContainerFreightDifferentFromTheLoadsAsksEqualAsksNothing) {
    sql(parametros::vendas("calcula_frete_automatico", 1, demo::Empresa));
    permissao(1);
    // Order 101 belongs to load 1, so its container's 900 is the amount compared with the freight
    // of the load.
    sql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container, valor_frete) "
        "VALUES (9901, 101, 'MSKU1234565', 900)");
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        platform::db::Field& frete = F_Faturamento->Q_Romaneio->FieldByName("VALOR_FRETE");
        // The field is set directly to equal the container's 900. No message is scripted, so the
        // check must pass in silence.
        frete.SetAsDecimal(rtl::Decimal(900));
        t.Frete->validarFreteContainer(false);
        EXPECT_TRUE(script.Done());
        frete.SetAsDecimal(rtl::Decimal(800));
        script.Expect("MessageBox",
                      QStringLiteral("O Valor do Frete informado no Container(900,0000) está diferente do valor informado no "
                                     "Fechamento dessa tela(800,0000).\rDeseja usar o valor informado no Container?"),
                      IDYES);
        // Answering yes copies the container's amount over the load's, turning 800 into 900. The
        // text quotes both amounts with four decimals, the container's first.
        t.Frete->validarFreteContainer(false);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(frete.AsDecimal(), rtl::Decimal(900));
        t.B_Grava->Press();
    });
}

TEST_F(FreteTela, RetentionFillsInterstateOrdersAfterTheRateIsTyped) {
    // The company's own rate of 12 is deliberately different from the 7 of order 102, so the
    // result tells which of the two was used.
    sql(parametros::vendas({{"calcula_frete_automatico", 0}, {"retencao_icms_frete", 1}, {"retencao_icms_frete_aliquota", 12},
                            {"retencao_icms_frete_cfop", "5932"}},
                           demo::Empresa));
    permissao(1);
    pesos();
    struct Caso {
        const char* nome;
        // The state of customer 2 decides the case: with PR no order leaves the state, with SC
        // order 102 does. The interstate case has to run last, because the stored values are
        // checked after the loop.
        const char* ufCliente2;
        bool colunas;
    } casos[] = {{"orders within the state", "PR", false}, {"an interstate order", "SC", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(std::string("UPDATE velmo_fin.cliente SET uf = '") + c.ufCliente2 + "' WHERE codigo_cliente = 2");
        // Order 102 keeps its own rate of 7; the other orders take the company's.
        sql("UPDATE velmo_ven.pedido SET frete_aliquota_icms_retencao = CASE sequencial_pedido WHEN 102 THEN 7 ELSE 0 END, "
            "frete_base_icms_retencao = NULL, frete_valor_icms_retencao = NULL WHERE sequencial_romaneio = 1");
        abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
            loads::FreteRomaneio& fr = *t.Frete;
            // The flag and the column of retained amounts go together: one interstate order is
            // enough to show them for the whole load.
            EXPECT_EQ(t.vReterICMSFrete, c.colunas);
            EXPECT_EQ(fr.cxGrid1->Columns()[size_t(fr.cxGrid1->ColumnIndex(QStringLiteral("cxGrid1VALOR_RETIDO")))].Visible, c.colunas);
            ASSERT_TRUE(testes::clicaAba(t.TBS_frete));
            fr.edtValorFrete->TypeText(QStringLiteral("0,10"));
            // The recalculation hangs on leaving the rate field, so the exit handler is called
            // directly after the typing. 0.10 on 20,000 kg makes the load's freight 2,000.
            fr.DBEdit101Exit(fr.edtValorFrete);
            EXPECT_EQ(fr.cxGrid1->ViewRowCount(), 3);
            t.B_Grava->Press();
        });
    }
    // 2,000 / 15,000 × 5,000 = 666.67 at 7 %.
    EXPECT_EQ(gravado("SELECT string_agg(sequencial_pedido || ':' || COALESCE(CAST(frete_valor_icms_retencao AS text), '-') || '/' || "
                      "COALESCE(frete_cfop_retencao, '-'), ' ' ORDER BY sequencial_pedido) FROM velmo_ven.pedido "
                      "WHERE sequencial_romaneio = 1"),
              "101:-/- 102:46.67/5932 103:-/-");
    EXPECT_EQ(gravado("SELECT frete_base_icms_retencao || '/' || frete_valor_servico_retencao || '/' || frete_aliquota_icms_retencao "
                      "FROM velmo_ven.pedido WHERE sequencial_pedido = 102"),
              "666.67/666.67/7.0000");
}

TEST_F(FreteTela, AutomaticModeNeverShowsTheRetention) {
    // The retention is switched on and customer 2 is moved out of the state, the same conditions
    // that show the columns in manual mode. What differs is the mode, and that alone must keep
    // them away.
    sql(parametros::vendas({{"calcula_frete_automatico", 1}, {"retencao_icms_frete", 1}}, demo::Empresa));
    sql("UPDATE velmo_fin.cliente SET uf = 'SC' WHERE codigo_cliente = 2");
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_FALSE(t.vReterICMSFrete);
        EXPECT_FALSE(t.TabSheet2->TabVisible());
        t.B_Grava->Press();
    });
}

TEST_F(FreteTela, PalletsBoxesAndTollVoucherDialogs) {
    // Order 102 holds bone-in cuts only; 101 boneless ones.
    int total = -1;
    script.ExpectModal("F_ControlePallet", [&](Form& d) {
        auto& p = static_cast<loads::TF_ControlePallet&>(d);
        Grid& g = *p.grdPedidos;
        ASSERT_EQ(g.ViewRowCount(), 3);
        // Messages raised by an edit are answered while EditCell runs, so they are scripted
        // beforehand, one for each refused edit and in the order of the edits.
        script.Expect("MessageDlg",
                      QStringLiteral("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas Produtos "
                                     "Carne com Osso!"),
                      int(mrOk));
        g.EditCell(1, QStringLiteral("QUANTIDADE_PALLET"), QStringLiteral("4"));
        // The refused 4 must not stay in the cell: row 1, order 102, falls back to 0.
        EXPECT_EQ(g.ViewText(1, QStringLiteral("QUANTIDADE_PALLET")), QStringLiteral("0"));
        script.Expect("MessageDlg", QStringLiteral("Informe um valor maior que zero!"), int(mrOk));
        // A typed zero is refused by the cell itself, so EditCell returns false. The 3 typed next
        // into the same cell is accepted and is the whole total of the load.
        EXPECT_FALSE(g.EditCell(0, QStringLiteral("QUANTIDADE_PALLET"), QStringLiteral("0")));
        EXPECT_TRUE(g.EditCell(0, QStringLiteral("QUANTIDADE_PALLET"), QStringLiteral("3")));
        EXPECT_TRUE(script.Done());
        p.SpeedButton1->Press();
    });
    // The request carries the number of the load and a callback that receives the total when the
    // dialog is confirmed.
    ScreenRegistry::Open(velmo::telas::kControlePallet, nullptr,
                         velmo::telas::ControlePalletRomaneio{1, [&total](QObject*, int n) { total = n; }});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(total, 3);
    EXPECT_EQ(gravado("SELECT quantidade_pallet FROM velmo_ven.pedido WHERE sequencial_pedido = 101") + "|" +
                  gravado("SELECT quantidade_pallet FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"),
              "3|3");
    // All zeros write nothing.
    sql("UPDATE velmo_ven.pedido SET quantidade_pallet = NULL WHERE sequencial_romaneio = 4");
    // The 7 is there to be overwritten if the dialog stored its sum regardless: with no pallets on
    // the orders, confirming must leave it and not write 0. The request also passes an empty
    // callback, which has to be tolerated.
    sql("UPDATE velmo_ven.romaneio SET quantidade_pallet = 7 WHERE sequencial_romaneio = 4");
    script.ExpectModal("F_ControlePallet", [](Form& d) { static_cast<loads::TF_ControlePallet&>(d).SpeedButton1->Press(); });
    ScreenRegistry::Open(velmo::telas::kControlePallet, nullptr, velmo::telas::ControlePalletRomaneio{4, {}});
    EXPECT_EQ(gravado("SELECT quantidade_pallet FROM velmo_ven.romaneio WHERE sequencial_romaneio = 4"), "7");
    // A load without boxes averages 0.
    script.ExpectModal("F_Faturamento_Detalhe_Romaneio_Remessa", [](Form& d) {
        auto& r = static_cast<loads::TF_Faturamento_Detalhe_Romaneio_Remessa&>(d);
        EXPECT_EQ(r.grdCaixas->ViewRowCount(), 0);
        EXPECT_EQ(r.lblMedia->text(), QStringLiteral("0,000"));
        r.B_Sair->Press();
    });
    ScreenRegistry::Open(velmo::telas::kDetalheRomaneioRemessa, nullptr, velmo::telas::CaixasRomaneio{1});
    EXPECT_TRUE(script.Done());
}

TEST_F(FreteTela, TollVoucherAndFreightValuesDialogsOpenOnTheirRows) {
    sql("INSERT INTO velmo_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio, fornecedor_cnpj, tipo, valor) "
        "VALUES (9901, 1, '12.345.678/0001-95', '02', 48.30)");
    platform::db::Query vales(nullptr, QStringLiteral("Data_Base"));
    // The demo load has vouchers of its own: the list holds only this one.
    vales.SetSql(QStringLiteral("SELECT V.* FROM VELMO_FIS.ROMANEIO_VALE_PEDAGIO V WHERE V.SEQUENCIAL_ROMANEIO = 1 "
                                "AND V.ID_ROMANEIO_VALE_PEDAGIO = 9901"));
    // With cached updates an edit is held in the dataset and written through the ModifySQL of the
    // update object. The OLD_ parameter carries the key as it was read, so the row is found by its
    // stored identity, and the voucher number is the one column written.
    vales.CachedUpdates = true;
    platform::db::UpdateSql escrita;
    escrita.ModifySQL = QStringLiteral("UPDATE VELMO_FIS.ROMANEIO_VALE_PEDAGIO SET NUM_COMPROVANTE = :NUM_COMPROVANTE "
                                       "WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
    vales.UpdateObject = &escrita;
    vales.Open();
    script.ExpectModal("F_Faturamento_Detalhe_RomaneioValePedagio", [](Form& d) {
        auto& v = static_cast<loads::TF_Faturamento_Detalhe_RomaneioValePedagio&>(d);
        EXPECT_EQ(v.edtFornecedorCnpj->Text(), QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(v.cmbTipo->currentText(), QStringLiteral("02 - Cupom"));
        EXPECT_EQ(v.cmbCombinacao->count(), 9);
        v.edtNumComprovante->TypeText(QStringLiteral("vp-771"));
        // Lower-case input is turned to capitals as it is typed, and the stored value checked
        // below is the capital form.
        EXPECT_EQ(v.edtNumComprovante->Text(), QStringLiteral("VP-771"));
        v.B_Grava->Press();
    });
    // The dialog edits the current row of the dataset handed to it, so the caller opens and
    // positions that dataset first.
    ScreenRegistry::Open(velmo::telas::kDetalheRomaneioValePedagio, nullptr, velmo::telas::AlteraRegistro{&vales});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(gravado("SELECT num_comprovante FROM velmo_fis.romaneio_vale_pedagio WHERE id_romaneio_vale_pedagio = 9901"), "VP-771");
    // Without the detail's calculation the freight value keeps its own caption, and nothing may change beside it.
    script.ExpectModal("F_Faturamento_Detalhe_Romaneio_Frete", [](Form& d) {
        auto& v = static_cast<loads::TF_Faturamento_Detalhe_Romaneio_Frete&>(d);
        EXPECT_EQ(v.lblValorFrete->text(), QStringLiteral("Valor Frete (KG)"));
        EXPECT_FALSE(v.B_Novo->isVisible());
        v.B_Sair->Press();
    });
    // The billing screen is opened by itself, without the detail, so no calculation stands behind
    // the dialog. Its caption then ends in (KG), whereas the dialog opened from the detail shows
    // (Kg).
    velmo::executa_faturamento(0);
    TF_Faturamento& f = *F_Faturamento;
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
    ScreenRegistry::Open(velmo::telas::kDetalheRomaneioFrete, nullptr, velmo::telas::AlteraRegistro{f.Q_Romaneio});
    EXPECT_TRUE(script.Done());
    f.Free();
}

TEST_F(FreteTela, AnAdditionalExpenseTypedInTheManualGridRecalculatesTheShares) {
    freteManual();
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        Grid& g = *t.Frete->cxGrid1;
        ASSERT_TRUE(testes::clicaAba(t.TabSheet2));
        ASSERT_EQ(g.ViewRowCount(), 3);
        // 2,000 × 5,000 / 15,000 = 666.67, the share before any expense. The 10.00 typed below is
        // added to this order alone, giving 676.67.
        EXPECT_EQ(g.ViewText(0, QStringLiteral("FRETE_PEDIDO")), QStringLiteral("666,67"));
        EXPECT_TRUE(g.EditCell(0, QStringLiteral("DESPESA_ADICIONAL"), QStringLiteral("10,00")));
        EXPECT_EQ(g.ViewText(0, QStringLiteral("FRETE_PEDIDO")), QStringLiteral("676,67"));
        EXPECT_EQ(g.ViewText(0, QStringLiteral("VALOR_FRETE_PAGAR")), QStringLiteral("676,6700"));
        t.B_Grava->Press();
    });
    // The load's freight is the sum of the rounded shares plus the expense: 3 × 666.67 = 2,000.01,
    // and 10.00 more makes 2,010.01, a cent above the plain 2,010.
    EXPECT_EQ(gravado("SELECT despesa_adicional_frete || '|' || valor_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"),
              "10.00|2010.0100");
}

TEST_F(FreteTela, TheManualGridSavesTheLoadOnEntryAndWritesWhatIsLeftTypedOnLeavingOrClosing) {
    freteManual();
    // Emptied first, so that the 12.00 read later can only come from the save under test.
    sql("UPDATE velmo_ven.romaneio SET valor_seguro = NULL WHERE sequencial_romaneio = 1");
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        loads::FreteRomaneio& fr = *t.Frete;
        platform::db::DataSet& carga = *F_Faturamento->Q_Romaneio;
        platform::db::DataSet& pedidos = *fr.Q_PedidoFrete;
        ASSERT_TRUE(testes::clicaAba(t.TabSheet2));
        carga.FieldByName("VALOR_SEGURO").SetAsDecimal(rtl::Decimal(12));
        // Entering the grid is what stores the load: the insurance was merely set in the dataset,
        // and no save button has been pressed. Afterwards the load must be in edit state again so
        // that the clerk can go on.
        ASSERT_TRUE(t.SetActiveControl(fr.cxGrid1));
        EXPECT_EQ(gravado("SELECT valor_seguro FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "12.00");
        EXPECT_TRUE(carga.Editing());
        // A change still pending in the grid's row is written when the grid is left ...
        ASSERT_TRUE(pedidos.Locate("SEQUENCIAL_PEDIDO", 101));
        pedidos.Edit();
        pedidos.FieldByName("DESPESA_ADICIONAL").SetAsDecimal(rtl::Decimal(10));
        // Clearing the active control counts as leaving the grid, which posts the row still being
        // edited and recalculates its share: 666.67 + 10 = 676.67. The insurance of 12 does not
        // enter into it.
        ASSERT_TRUE(t.SetActiveControl(nullptr));
        EXPECT_FALSE(pedidos.Editing());
        EXPECT_EQ(gravado("SELECT despesa_adicional || '|' || valor_frete_pagar FROM velmo_ven.pedido WHERE sequencial_pedido = 101"),
                  "10.00|676.67");
        // The order is located again because the recalculation may have moved the dataset. RecNo
        // counts from 1 and the grid's rows from 0, hence the minus 1.
        ASSERT_TRUE(pedidos.Locate("SEQUENCIAL_PEDIDO", 101));
        EXPECT_EQ(fr.cxGrid1->ViewText(pedidos.RecNo() - 1, QStringLiteral("FRETE_PEDIDO")), QStringLiteral("676,67"));
        // ... and when the screen closes with it.
        ASSERT_TRUE(pedidos.Locate("SEQUENCIAL_PEDIDO", 102));
        pedidos.Edit();
        pedidos.FieldByName("DESPESA_ADICIONAL").SetAsDecimal(rtl::Decimal(5));
        // Order 102 is still in edit state here, so closing the detail has to post it: 666.67 + 5
        // = 671.67. The load's additional expense then adds up both orders, 10 + 5 = 15.
        t.B_Grava->Press();
    });
    EXPECT_EQ(gravado("SELECT despesa_adicional || '|' || valor_frete_pagar FROM velmo_ven.pedido WHERE sequencial_pedido = 102"),
              "5.00|671.67");
    EXPECT_EQ(gravado("SELECT despesa_adicional_frete FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "15.00");
}

TEST_F(FreteTela, ReopeningTheLoadLeavesTheFreightButtonsAsTheFreightAllows) {
    sql(parametros::vendas("calcula_frete_automatico", 0, demo::Empresa));
    struct Caso {
        const char* nome;
        int permite;
        bool fechar;
    } casos[] = {{"without the permission", 0, false}, {"with the permission", 1, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        permissao(c.permite);
        // The seal makes this a closed load, which SetUp had opened. It is set again for each
        // case, because the case before has removed it by reopening.
        sql("UPDATE velmo_ven.romaneio SET numero_lacre = 'L-1', codigo_modalidade_frete = 0, data_fechamento_frete = NULL "
            "WHERE sequencial_romaneio = 1");
        abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
            // A stale remittance button is set right again: the load has no remittance notes.
            t.Remessas->b_FecharRemessa->setEnabled(true);
            // While the load is sealed the freight button is off with or without the permission;
            // after reopening, the permission alone tells the two cases apart.
            EXPECT_FALSE(t.b_FecharFrete->isEnabled());
            script.Expect("MessageDlg", QStringLiteral("Deseja reabrir o romaneio?"), int(mrYes));
            t.btnEncerrar->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
            EXPECT_EQ(t.b_FecharFrete->isEnabled(), c.fechar);
            EXPECT_EQ(t.b_FecharFrete->text(), QStringLiteral("Fechar Frete"));
            EXPECT_FALSE(t.Remessas->b_FecharRemessa->isEnabled());
            t.B_Grava->Press();
        });
        EXPECT_EQ(gravado("SELECT COALESCE(numero_lacre, '') FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "");
    }
}

TEST_F(FreteTela, EnterInACellEditorOfTheManualGridWritesTheExpenseAndMovesOn) {
    freteManual();
    abreFrete([&](TF_Faturamento_Detalhe_Romaneio& t) {
        Grid& g = *t.Frete->cxGrid1;
        ASSERT_TRUE(testes::clicaAba(t.TabSheet2));
        ASSERT_TRUE(t.SetActiveControl(&g));
        ASSERT_TRUE(t.Frete->Q_PedidoFrete->Locate("SEQUENCIAL_PEDIDO", 101));
        const int coluna = g.ColumnIndex(QStringLiteral("DESPESA_ADICIONAL"));
        const QModelIndex cel = g.View()->model()->index(t.Frete->Q_PedidoFrete->RecNo() - 1, coluna);
        g.View()->setCurrentIndex(cel);
        g.View()->edit(cel);
        // The open editor is a child of the view's viewport, so finding one proves that the cell
        // really went into editing.
        auto* editor = g.View()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        editor->setText(QStringLiteral("10"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // Qt's item delegates put off committing on Enter until the event loop runs, so the queued
        // work has to be processed before the result can be checked.
        QApplication::processEvents();
        EXPECT_EQ(gravado("SELECT despesa_adicional || '|' || valor_frete_pagar FROM velmo_ven.pedido WHERE sequencial_pedido = 101"),
                  "10.00|676.67");
        // indexWidget also returns an open editor, so null means that Enter left no editor open on
        // the cell that is now current.
        EXPECT_EQ(g.View()->indexWidget(g.View()->currentIndex()), nullptr);
        t.B_Grava->Press();
    });
}
