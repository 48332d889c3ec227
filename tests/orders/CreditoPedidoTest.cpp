// The customer's credit on the order detail (order 9601 of customer 1, issued 40 days ago on a day
// without other orders, no items yet, on demo data in the test's transaction): the panel's figures, the customer and chain columns, the due
// dates, and the credit, per-order and per-day limit tests.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/U_CreditoCliente.h"
#include "orders/U_Solicita_Alteracao_Limite_Credito.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

// Fixture for the credit checks of one open order. SetUp seeds the rows and fixes the credit left
// at 50,00, and each test then calls abre() to get the browser and the detail form over one shared
// MainTable. A test that opens the form more than once must free both forms first, because abre()
// overwrites the browser pointer that TearDown relies on.
class CreditoPedido : public billingtest::BibliotecaFaturamento {
public:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // Customer 2 heads customer 1's chain; both block by limit, as the category does.
        executaSql(
            "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
            "  VALUES (9801, upper(session_user), 'Digitador', 1, 1);"
            "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'Cartão de Crédito', 'CT');"
            "UPDATE velmo_fin.cliente SET bloqueio_limite_cliente = 1, tipo_limite_pedido = 'P', limite_pedido = 0, "
            "  cgc_matriz = NULL WHERE codigo_cliente IN (1, 2);"
            "UPDATE velmo_ven.categoria_pedido SET bloqueio_por_limite = 1, tolerancia = 0 WHERE sequencial_categoria_pedido = 1;"
            "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (1, 1), (1, 3) "
            "  ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
            "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_condicao_pagamento, situacao, expedido, reentrega, "
            "  data_emissao, data_entrega) VALUES "
            "  (9601, 9601, 1, 1, 1, 1, 1, 3, 'E', 0, 0, date_trunc('day', velmo.sysdate()) - interval '40 days', "
            "   date_trunc('day', velmo.sysdate()) + interval '1 day');");
        // Comes after the inserts because the limit is worked out from customer 1's debt and
        // pending orders as they stand at this moment. Changing either later moves the balance
        // away from 50,00.
        disponivel(50);
    }
    void TearDown() override {
        // The detail goes before the browser, since it was created from the browser and works on
        // its MainTable. Both are checked first because several tests free them on their own.
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaFaturamento::TearDown();
    }
    // Customer 1's credit leaves exactly this much available.
    void disponivel(double valor) {
        // The limit is built backwards from what is already used. With a debt of 300, pending
        // orders of 200 and valor 50 the limit becomes 550, so the tests don't depend on the demo
        // data's own amounts.
        executaSql("UPDATE velmo_fin.cliente SET limite_credito = velmo_fin.pkg_cliente__valor_debito(1) + "
                   "velmo_fin.pkg_cliente__pedidos_pendentes(1, 0, 0) + " + std::to_string(valor) + " WHERE codigo_cliente = 1");
    }
    // The browser is opened on the order's issue date, 40 days back, to match the row from SetUp.
    // MainTable is put in edit and handed to the detail before Show, so the form opens on the
    // order already being changed.
    TF_DigitacaoPedidoDetalhe& abre() {
        browser = pedidoteste::abreNavegador(9601, hojeNoServidor().addDays(-40));
        auto* m = browser->MainTable;
        m->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = m;
        d->Show();
        return *d;
    }
    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

// Asks one limit test per case for a value about to be added. All three limits are inclusive:
// reaching the limit passes and going over it is refused. Each case changes the data under a
// savepoint, so it starts again from SetUp's rows.
TEST_F(CreditoPedido, TheLimitTestsOfAValueAddedToTheOrder) {
    enum Teste { Credito, Pedido, Dia };
    struct Caso {
        const char* nome;
        // SQL run before the form opens. Empty means the case uses the rows from SetUp as they
        // are.
        std::string prepara;
        Teste teste;
        double pendente;
        bool ultrapassou;
    };
    // Order 9602 of the same day holds 1.000,00 of customer 1 (10 kg at 100,00).
    const std::string outroPedidoDoDia =
        "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido, "
        "  reentrega, data_emissao) VALUES (9602, 9602, 1, 1, 'A', 0, 0, date_trunc('day', velmo.sysdate()) - interval '40 days' + interval '2 hours');"
        "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, "
        "  quantidade_peso, valor_unitario, tipo_unidade_medida) VALUES (96021, 9602, 1, 10, 0, 10, 100, 'P');"
        "UPDATE velmo_fin.cliente SET tipo_limite_pedido = 'D', limite_pedido = 1000 WHERE codigo_cliente = 1;";
    // Billing kind 3 is the one SetUp inserts with type 'CT'. The text ends in a semicolon so that
    // a case can append another statement to it.
    const std::string cartao = "UPDATE velmo_ven.pedido SET id_especie_cobranca = 3 WHERE sequencial_pedido = 9601;";
    // Customer 1 keeps its own per-order limit of 0 from SetUp, so the 500 can only come from
    // customer 2. The -1 case overrides that 0 on customer 1 and no longer looks to the head.
    const std::string cabeca = "UPDATE velmo_fin.cliente SET cgc_matriz = '45.678.123/0001-14' WHERE codigo_cliente = 1;"
                               "UPDATE velmo_fin.cliente SET limite_pedido = 500 WHERE codigo_cliente = 2;";
    // The day cases add the other order to the pending value. 10 kg at 100,00 plus 10 is 1.010,00,
    // over the limit of 1.000,00. At 99,00 the sum is 990,00 plus 10, exactly the limit, and
    // passes. Order 9602 is issued two hours after 9601, so the day must be compared without its
    // time.
    const Caso casos[] = {
        {"a value equal to the balance passes", "", Credito, 50.00, false},
        {"one cent more fails", "", Credito, 50.01, true},
        {"a card order passes the credit test", cartao, Credito, 5000, false},
        {"a customer that does not block passes", "UPDATE velmo_fin.cliente SET bloqueio_limite_cliente = 0 WHERE codigo_cliente = 1",
         Credito, 5000, false},
        {"a category that does not block passes",
         "UPDATE velmo_ven.categoria_pedido SET bloqueio_por_limite = 0 WHERE sequencial_categoria_pedido = 1", Credito, 5000, false},
        {"a per-order limit of 0 takes the chain head's 500", cabeca, Pedido, 500, false},
        {"one cent over the chain head's 500 fails", cabeca, Pedido, 500.01, true},
        {"a per-order limit of -1 is no limit, even with the head's",
         cabeca + "UPDATE velmo_fin.cliente SET limite_pedido = -1 WHERE codigo_cliente = 1", Pedido, 100000, false},
        {"a card order passes the per-order test",
         cartao + "UPDATE velmo_fin.cliente SET limite_pedido = 10 WHERE codigo_cliente = 1", Pedido, 11, false},
        {"the day's other 1.000,00 and 10 more are refused", outroPedidoDoDia, Dia, 10, true},
        {"a card order is still held to the day's limit", outroPedidoDoDia + cartao, Dia, 10, true},
        {"990,00 of the day and 10 more pass",
         outroPedidoDoDia + "UPDATE velmo_ven.item_pedido SET valor_unitario = 99 WHERE sequencial_item_pedido = 96021", Dia, 10, false},
        {"a cancelled order of the day does not count",
         outroPedidoDoDia + "UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 9602", Dia, 10, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same name is reused on each pass. PostgreSQL lets a new savepoint hide the older
        // one, so the rollback at the end of the pass goes back to this point.
        executaSql("SAVEPOINT caso");
        if (!c.prepara.empty()) executaSql(c.prepara);
        // Opened after the case's SQL, so that the form loads the changed customer, category and
        // order.
        auto& d = abre();
        bool ultrapassou = false;
        // Only the chosen test is called, because the others would often disagree. The -1 case
        // adds 100.000 and must pass the per-order test, although just 50,00 of credit is left.
        switch (c.teste) {
            case Credito: ultrapassou = d.UltrapassouLimiteCredito(c.pendente, false); break;
            case Pedido: ultrapassou = d.UltrapassouLimitePedido(c.pendente); break;
            case Dia: ultrapassou = d.UltrapassouLimiteDia(c.pendente); break;
        }
        // An EXPECT and not an ASSERT, so a failing case still frees its forms and rolls back
        // before the next one runs.
        EXPECT_EQ(ultrapassou, c.ultrapassou);
        d.Free();
        browser->Free();
        // Cleared so that TearDown does not free the browser a second time.
        browser = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(CreditoPedido, ThePanelShowsTheCustomerOrTheChainColumnAndTheDueDates) {
    auto& d = abre();
    // Chooses between the customer's own column, whose controls end in C, and the chain's, which
    // end in R. Customer 1 has no chain head yet, so the C balance must show.
    d.ConfiguraPainelCreditoRede();
    EXPECT_TRUE(d.dbSaldoC->isVisible());
    EXPECT_FALSE(d.dbSaldoR->isVisible());
    EXPECT_EQ(d.dbSaldoC->text(), QStringLiteral("50,00"));
    EXPECT_EQ(d.dbTolLimiteCreditoC->text(), QStringLiteral("0,00"));
    // SetUp sets delivery for tomorrow, and the order's payment condition falls due 28 and 35 days
    // after it. A delivery on 10 March gives 07/04 and 14/04. The issue date, 40 days back, plays
    // no part.
    const QDate entrega = hojeNoServidor().addDays(1);
    EXPECT_EQ(d.dbVencimentos->text(), entrega.addDays(28).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                                           entrega.addDays(35).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(d.btnAtualizaLimiteCredito->isVisible());
    EXPECT_FALSE(d.pnlLogoAnaliseCredito->isVisible());
    d.Free();
    browser->Free();
    browser = nullptr;

    // In a chain that is not ignored the chain column shows, the balance in red when none is left.
    executaSql("UPDATE velmo_fin.cliente SET cgc_matriz = '45.678.123/0001-14' WHERE codigo_cliente = 1;"
               "UPDATE velmo_fin.cliente SET limite_pedido = 500 WHERE codigo_cliente = 2;");
    disponivel(0);
    auto& r = abre();
    r.ConfiguraPainelCreditoRede();
    EXPECT_TRUE(r.dbSaldoR->isVisible());
    EXPECT_FALSE(r.dbSaldoC->isVisible());
    // Only the balance changes column. The customer's own debt stays on view beside the chain's
    // figures.
    EXPECT_TRUE(r.dbDebitoC->isVisible());
    // This is customer 2's limit, as customer 1's own is still 0.
    EXPECT_EQ(r.dbLimitePedidoR->text(), QStringLiteral("500,00"));
    EXPECT_EQ(platform::ui::FontColorOf(r.dbSaldoR), QColor(Qt::red));
    EXPECT_TRUE(r.B_SolicitaCredito->isVisible());
    EXPECT_TRUE(r.B_SolicitaCredito->isEnabled());
}

// Visibility and enabling are checked apart: losing the right greys the button out, while
// switching off the company's control or having no permission row hides it.
TEST_F(CreditoPedido, TheRequestButtonFollowsTheCompanysControlAndTheUsersRight) {
    struct Caso {
        const char* nome;
        const char* prepara;
        // habilitado is compared only when the button is visible, so its value in the hidden cases
        // has no effect.
        bool visivel, habilitado;
    };
    const Caso casos[] = {
        {"control on, right given", "", true, true},
        {"control on, no right", "UPDATE velmo_ven.permissao_analise_credito SET solicitar_credito = 0", true, false},
        {"control off", "UPDATE velmo_ven.parametros SET ativar_controle_anali_credito = 0 WHERE codigo_empresa = 1", false, true},
        {"no permission row", "DELETE FROM velmo_ven.permissao_analise_credito", false, false},
        {"analysed by an outside supplier: its logo, never the button",
         "UPDATE velmo_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 1", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        // Tests the first character, so an empty string runs no SQL and the case relies on the
        // demo data having the control on and the right given.
        if (*c.prepara) executaSql(c.prepara);
        auto& d = abre();
        EXPECT_EQ(d.B_SolicitaCredito->isVisible(), c.visivel);
        if (c.visivel) EXPECT_EQ(d.B_SolicitaCredito->isEnabled(), c.habilitado);
        d.Free();
        browser->Free();
        browser = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(CreditoPedido, TheOccurrenceRowIsWrittenInTheCallersTransaction) {
    auto& d = abre();
    d.GravaOcorrenciaCliente(QStringLiteral("Pedido habilitado pelo usuário"), 1);
    // The newest row is taken because the customer may already have others. The columns are joined
    // into one text, and since joining with NULL gives NULL, a column left unfilled also fails the
    // comparison.
    EXPECT_EQ(valorSql("SELECT tipo_consulta || '/' || tipo_ocorrencia || '/' || historico || '/' || (usuario = upper(session_user)) "
                       "  FROM velmo_fin.ocorrencia_cliente WHERE codigo_cliente = 1 ORDER BY sequencial_ocorrencia_cliente DESC LIMIT 1"),
              "O/0/Pedido habilitado pelo usuário/true");
}

TEST_F(CreditoPedido, TheCreditRequestNeedsACustomer) {
    auto& d = abre();
    // The browser's table is the detail's table too, so the form sees the customer as empty at
    // once.
    browser->MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE").Clear();
    script.Expect("MessageDlg", QStringLiteral("É Necessário Selecionar um Cliente Para Solicitar Crédito"), int(mrOk));
    // The handler must stop by raising EAbort after the message. A plain return would not satisfy
    // this test.
    EXPECT_THROW(d.B_SolicitaCreditoClick(d.B_SolicitaCredito), rtl::EAbort);
    EXPECT_TRUE(script.Done());
}

TEST_F(CreditoPedido, TheCreditRequestOpensTheRequestForTheOrdersCustomer) {
    orders::RegistraSolicitaLimiteCredito();
    // Counted beforehand, so requests already in the demo data don't matter.
    const std::string antes = valorSql("SELECT count(*) FROM velmo_fin.limite_solicitacao");
    auto& d = abre();
    // Runs while the request form is open and must close it, or the click below would not return.
    // Pressing B_Sair raises the unsaved changes question, which is why that answer is queued
    // after this expectation.
    script.ExpectModal("F_Solicita_Alteracao_Limite_Credito_Detalhe", [](Form& f) {
        auto& s = static_cast<orders::TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
        EXPECT_EQ(s.DBE_Codigo->text(), QStringLiteral("1"));
        EXPECT_FALSE(s.DBE_Codigo->isEnabled());
        EXPECT_EQ(s.DBT_Origem->text(), QStringLiteral("Pedido Desktop"));
        s.B_Sair->Press();
    });
    // Leaving without saving: the question of unsaved changes, answered No.
    script.Expect("MessageDlg", QString(), int(mrNo));
    d.B_SolicitaCreditoClick(d.B_SolicitaCredito);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.limite_solicitacao"), antes);
}
