// The order detail's credit from the replicated history (company 1 with UTILIZA_LIMITE_CREDITO_RPL
// 1), on a clone of the demo data: the history refresh's tries and pauses, once per customer,
// and a refresh inside an open transaction that leaves that transaction whole.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

// Fixture for the replicated credit history on a cloned database with two connections: the forms
// work through db(), while setup and checks go through the admin connection, which sees only
// committed data. Tests install a history procedure with procedimento(), open the order with
// abre() and read with chamadas() how often it was called.
class CreditoReplicado : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The employee row takes its name from the login the forms use, in upper case. The counter
        // is a sequence because PostgreSQL does not undo nextval on rollback, so calls that fail
        // still count. The grant lets the forms' login advance it from inside the procedure.
        adminSql("UPDATE velmo_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = 1;"
                 "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
                 "  SELECT 9801, upper(u.usename), 'Digitador', 1, 1 FROM pg_user u WHERE u.usename = '" + usuario() + "';"
                 "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (1, 1) "
                 "  ON CONFLICT DO NOTHING;"
                 "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
                 "  sequencial_categoria_pedido, id_especie_cobranca, situacao, expedido, reentrega, data_emissao) VALUES "
                 "  (9601, 9601, 1, 1, 1, 1, 1, 'E', 0, 0, date_trunc('day', velmo.sysdate()));"
                 "DROP SEQUENCE IF EXISTS t_tentativas; CREATE SEQUENCE t_tentativas; GRANT USAGE ON SEQUENCE t_tentativas TO PUBLIC;");
    }
    void TearDown() override {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        // The fixed clock is shared by the whole program, so leaving it set would carry over into
        // later tests.
        rtl::ResetNow();
        BibliotecaClonada::TearDown();
    }
    std::string usuario() { return PQuser(conn); }
    // Returns the first column of the first row, read from outside the forms' transaction. No row
    // and SQL NULL both come back as an empty string.
    std::string valor(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // The history update: each call counts in t_tentativas, then `corpo` runs.
    void procedimento(const std::string& corpo) {
        // RESTART puts the count back to zero. The call is numbered in DECLARE, before corpo runs,
        // so a body that raises is still counted and can use n to behave differently on each try.
        adminSql("ALTER SEQUENCE t_tentativas RESTART;"
                 "CREATE OR REPLACE PROCEDURE velmo_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, "
                 "p_empresa_local numeric, INOUT p_atualizou numeric DEFAULT NULL) LANGUAGE plpgsql AS $$ "
                 "DECLARE n bigint := nextval('t_tentativas'); BEGIN " + corpo + " END $$");
    }
    // A restarted sequence already shows last_value 1, the same as after its first call. is_called
    // tells them apart: false means 0 calls, true with 1 means one.
    int chamadas() { return std::stoi(valor("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM t_tentativas")); }
    TF_DigitacaoPedidoDetalhe& abre() {
        // The date is the server's, as in the order's data_emissao, and not the test clock, which
        // may be pinned to another day.
        browser = pedidoteste::abreNavegador(9601, db().scalar("SELECT CAST(velmo.sysdate() AS timestamp(0))").toDateTime().date());
        auto* m = browser->MainTable;
        m->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = m;
        d->Show();
        return *d;
    }
    void fecha() {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        browser = nullptr;
    }
    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

TEST_F(CreditoReplicado, TheHistoryIsTriedAtMostThreeTimesPausingOnlyAfterAnErrorOncePerCustomer) {
    struct Caso {
        const char* nome;
        std::string corpo;
        int chamadas, pausas;
        bool aviso;
    };
    // An answer of 0 is tried again at once, while an error costs one second each time, even after
    // the third try. The warning is for the case where no try succeeded in running; three answers
    // of 0 give none.
    const Caso casos[] = {
        {"answering 0", "p_atualizou := 0;", 3, 0, false},
        {"raising twice, then 1", "IF n <= 2 THEN RAISE EXCEPTION 'ocupado'; END IF; p_atualizou := 1;", 3, 2, false},
        {"raising every time", "RAISE EXCEPTION 'ocupado';", 3, 3, true},
        {"answering 1 at once", "p_atualizou := 1;", 1, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        procedimento(c.corpo);
        const QDateTime inicio(QDate(2026, 3, 2), QTime(9, 0, 0));
        // With the clock pinned, the pauses can be read from how far it has moved. Two errors
        // leave it at 09:00:02.
        rtl::SetNowFixed(inicio);
        // Queued before the form opens, because opening it already runs the refresh.
        if (c.aviso) script.Expect("MessageDlg", QStringLiteral("Não foi possível atualizar o histórico de crédito do cliente 1"), int(mrOk));
        auto& d = abre();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(chamadas(), c.chamadas);
        EXPECT_EQ(inicio.secsTo(rtl::Now()), c.pausas);
        EXPECT_TRUE(d.dbObsAtualizacaoLimiteCredito->isVisible());
        EXPECT_TRUE(d.btnAtualizaLimiteCredito->isVisible());
        // The same customer again: no new refresh.
        d.CarregaCreditoCliente();
        EXPECT_EQ(chamadas(), c.chamadas);
        fecha();
    }
    // Another customer is refreshed once more; the refresh button asks before a second refresh.
    procedimento("p_atualizou := 1;");
    // procedimento() has just reset the counter, so the single call seen here belongs to this new
    // form.
    auto& d = abre();
    EXPECT_EQ(chamadas(), 1);
    d.MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE").SetValue(2);
    d.CarregaCreditoCliente();
    EXPECT_EQ(chamadas(), 2);
    // The first question confirms the refresh and the second warns that it was done recently.
    // Answering No to the second must leave the count at 2; two Yes answers bring it to 3.
    script.Expect("MessageBox", QStringLiteral("Deseja sincronizar os dados do cliente"), int(IDYES));
    script.Expect("MessageBox", QStringLiteral("O cliente deste pedido já atualizou os dados recentemente."), int(IDNO));
    d.btnAtualizaLimiteCredito->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(chamadas(), 2);
    script.Expect("MessageBox", QStringLiteral("Deseja sincronizar os dados do cliente"), int(IDYES));
    script.Expect("MessageBox", QStringLiteral("O cliente deste pedido já atualizou os dados recentemente."), int(IDYES));
    d.btnAtualizaLimiteCredito->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(chamadas(), 3);
}

TEST_F(CreditoReplicado, ARefreshInsideAnOpenTransactionLeavesItWholeAndUncommitted) {
    // Answering 0 makes each refresh use its three tries, so the counts go from 3 to 6.
    procedimento("p_atualizou := 0;");
    auto& d = abre();
    EXPECT_EQ(chamadas(), 3);
    // A save under way: its first write, then a credit test that refreshes the history again.
    db().startTransaction();
    db().exec("UPDATE velmo_ven.pedido SET observacao_nota = 'gravando' WHERE sequencial_pedido = 9601");
    // Clearing the flag and closing the credit query makes the next credit test load the credit
    // again, and with it refresh the history.
    d.vExecutouAtualizacaoLimiteCredCliente = false;
    d.Q_Credito_Cliente->Close();
    // The result is ignored; the call is made for the refresh it sets off.
    d.UltrapassouLimiteCredito(1, false);
    EXPECT_EQ(chamadas(), 6);
    EXPECT_TRUE(db().inTransaction());
    // The admin connection must not see 'gravando' yet. If it did, the refresh would have
    // committed the caller's first write, and the rollback below could no longer take it back.
    EXPECT_EQ(valor("SELECT COALESCE(observacao_nota, '') FROM velmo_ven.pedido WHERE sequencial_pedido = 9601"), "");
    // A later step of the save fails: nothing of it is stored.
    db().rollback();
    EXPECT_EQ(valor("SELECT COALESCE(observacao_nota, '') FROM velmo_ven.pedido WHERE sequencial_pedido = 9601"), "");
}

TEST_F(CreditoReplicado, AnUnreadableLimitRefusesTheValueAndSaysSo) {
    adminSql("UPDATE velmo_ven.parametros SET utiliza_limite_credito_rpl = 0 WHERE codigo_empresa = 1");
    auto& d = abre();
    // Replaced after the form has opened, so the failure first appears in the limit tests and not
    // while loading the order.
    adminSql("CREATE OR REPLACE FUNCTION velmo_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric) RETURNS numeric "
             "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'limite em manutenção'; END $$");
    for (int teste = 0; teste < 2; ++teste) {
        SCOPED_TRACE(teste == 0 ? "credit" : "per order");
        // Closed on each pass so that the limit is read again and the error comes up for both
        // tests.
        d.Q_Credito_Cliente->Close();
        script.Expect("MessageBox", QStringLiteral("Não foi possível ler o limite de crédito do cliente! A alteração não foi gravada."),
                      int(mrOk));
        // Raising stops the save. Returning false would let the value through as if it were within
        // the limit.
        EXPECT_THROW(teste == 0 ? d.UltrapassouLimiteCredito(1, false) : d.UltrapassouLimitePedido(1), rtl::EAbort);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Advertência ::."));
    }
}
