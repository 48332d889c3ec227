// The items shipped without a reader on the load detail (load 4 of the demo: open, no seal,
// orders 108 and 109 of customers 1 and 5): each typed change is written at once after the
// customer's credit and limits accept it, the credit-history update, the missing-item tick, and
// closing and reopening the load. Every item post commits, so each test runs on a clone.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <map>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "loads/DetalheTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Demo.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Dialogos.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArmazem.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;
using loads::ItensSemLeitor;
using loads::TF_Faturamento_Detalhe_Romaneio;

namespace {

// Prepares rows with administrator SQL, opens the load detail from the billing list and works its
// items as a clerk would, then reads the committed values back on the administrator's connection.
// The body of a test runs as the modal handler, so a dialog has to be queued before the action
// that raises it. Where a test loops over cases, they share one clone: each case opens the screens
// anew and finds the rows the earlier ones left, so its setup either resets them or builds on
// them.
constexpr int kRomaneio = demo::RomaneioSemLacre;
// With the fixture's 10.00 a kilo and 100 kg the item starts at 1,000.00, and each kilo added or
// taken off moves it by 10.00.
constexpr int kItem = 1081;  // order 108, product 2001

// Holds the SQL helpers and `abre`, through which the tests reach the detail. `abre` frees the
// billing screen at its end, so it can be called again in the same test and will read the rows
// changed in between.
class DetalheItens : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        loads::RegistraDetalheRomaneio();
        // One item of 10.00 a kilo weighing 100 kg; the customer and the category block by limit.
        adminSql("UPDATE velmo_ven.item_pedido SET valor_unitario = 10, quantidade_peso = 100, quantidade_expedido = 100, "
                 "quantidade = 100, quantidade_original = 100 WHERE sequencial_item_pedido = 1081;"
                 "UPDATE velmo_fin.cliente SET bloqueio_limite_cliente = 1, tipo_limite_pedido = 'P', limite_pedido = 0 "
                 " WHERE codigo_cliente = 1;"
                 "UPDATE velmo_ven.categoria_pedido SET bloqueio_por_limite = 1, tolerancia = 0;");
        // Comes after the item is priced, because the limit is worked out from the debt and
        // pending orders as they stand at that moment. A million free keeps credit out of the way
        // in the tests that are about something else.
        disponivel(1000000);
    }
    // Frees a detail left open by a test that stopped early, while the clone is still there, and
    // puts back the clock that the credit-history test fixes, which would otherwise carry into
    // later tests.
    void TearDown() override {
        if (loads::F_Faturamento_Detalhe_Romaneio) loads::F_Faturamento_Detalhe_Romaneio->Free();
        ScreenRegistry::Unregister(velmo::telas::kDetalheRomaneio);
        rtl::ResetNow();
        BibliotecaClonada::TearDown();
    }
    // Customer 1's credit leaves exactly this much available.
    void disponivel(double valor) {
        // Available credit is the limit less debt and pending orders, so the limit is set to their
        // sum plus `valor`: with a debt of 300, 1,000 pending and 50 wanted it becomes 1,350. The
        // sum is taken once; a later change of weight is not followed.
        adminSql("UPDATE velmo_fin.cliente SET limite_credito = velmo_fin.pkg_cliente__valor_debito(1) + "
                 "velmo_fin.pkg_cliente__pedidos_pendentes(1, 0, 0) + " + std::to_string(valor) + " WHERE codigo_cliente = 1");
    }
    std::string valor(const std::string& sql) {
        // Gives the first column of the first row as text, or an empty string when there is no
        // row. Numbers keep the scale of their column, so 100 kg reads as 100.000 and the
        // comparisons must spell out the zeros.
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    std::string item(const std::string& coluna, int id = kItem) {
        return valor("SELECT COALESCE(CAST(" + coluna + " AS text), '') FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = " +
                     std::to_string(id));
    }
    std::string romaneio(const std::string& coluna) {
        return valor("SELECT COALESCE(CAST(" + coluna + " AS text), '') FROM velmo_ven.romaneio WHERE sequencial_romaneio = " +
                     std::to_string(kRomaneio));
    }
    // Today's list with every state, the load ticked, "F&echamento" pressed; `drive` works the detail.
    // `pergunta`: leaving asks whether to save the load row, when the clerk changed it (the list's
    // tick that opened the detail is no change of the detail's).
    void abre(const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive, bool pergunta = false) {
        loadstest::marcaRomaneio(kRomaneio);
        TF_Faturamento& f = *F_Faturamento;
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio", [this, drive, pergunta](Form& t) {
            auto& d = static_cast<TF_Faturamento_Detalhe_Romaneio&>(t);
            drive(d);
            // The handler may have closed the detail itself; B_Sair is pressed only when it is
            // still open.
            if (d.isVisible()) {
                // Answering No drops the pending load row but not the items, whose posts were
                // already committed one by one.
                if (pergunta) script.Expect("MessageDlg", QStringLiteral("Deseja gravar o registro?"), int(mrNo));
                d.B_Sair->Press();
            }
        });
        f.b_fechamento->Press();
        EXPECT_TRUE(script.Done());
        F_Faturamento->Free();
    }
    // The grid row of an item.
    static int linha(ItensSemLeitor& i, int id) {
        // Group headings take up view rows too, so an item's index is not its record number. Look
        // the row up again after a change rather than keeping the index; -1 means the item is not
        // shown.
        auto& g = *i.grdFamiliaGrupoDBTableView1;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (!g.IsGroupRow(r) && g.ViewValue(r, "SEQUENCIAL_ITEM_PEDIDO").toLongLong() == id) return r;
        return -1;
    }
};

}  // namespace

TEST_F(DetalheItens, TheTabShowsTheLoadsBulkItemsByOrderWithTheCreditBox) {
    abre([](TF_Faturamento_Detalhe_Romaneio& t) {
        ItensSemLeitor& i = *t.Itens;
        EXPECT_TRUE(t.TabPedidoSemLeitor->TabVisible());
        EXPECT_EQ(t.PageControl1->ActivePage(), t.TabPedidoSemLeitor);
        EXPECT_EQ(i.Q_Item_Pedido->RecordCount(), 6);
        auto& g = *i.grdFamiliaGrupoDBTableView1;
        int grupos = 0, itens = 0;
        // Eight view rows are expected: a heading for each of the two orders and six items. The
        // conditional yields the counter itself, which the ++ then raises.
        for (int r = 0; r < g.ViewRowCount(); ++r) (g.IsGroupRow(r) ? grupos : itens)++;
        EXPECT_EQ(grupos, 2);
        EXPECT_EQ(itens, 6);
        const int r = linha(i, kItem);
        ASSERT_GE(r, 0);
        // A decimal comma and three places: one hundred kilos, not a hundred thousand.
        EXPECT_EQ(g.ViewText(r, "QUANTIDADE_PESO"), QStringLiteral("100,000"));
        EXPECT_TRUE(g.ColumnEditable(g.ColumnIndex("QUANTIDADE_PESO")));
        EXPECT_TRUE(t.CheckBox1->isVisibleTo(&t));
        EXPECT_FALSE(i.lblCliente[0]->text().isEmpty());
        EXPECT_EQ(i.lblSituacao->text(), QStringLiteral("Situação: LIBERADO"));
        EXPECT_TRUE(i.lblSituacao->isVisibleTo(&t));
        EXPECT_TRUE(i.lblValorTotal->text().startsWith(QStringLiteral("Valor Total: ")));
    });
}

TEST_F(DetalheItens, ATypedWeightIsCheckedAgainstTheCustomersCreditAndLimits) {
    struct Caso {
        const char* nome;
        std::string prepara;
        const char* peso;
        const char* recusa;  // null: written
    };
    // Raising 100 kg to 110 adds 10 kg at 10.00, that is 100.00, which 50.00 of credit cannot
    // cover. The second case lowers the weight with the credit limit at 0 and still passes, so
    // only growth is checked. With ample credit, a type P limit of 0 counts as no limit, one of 10
    // is far below an order holding this item at 1,100.00, and a limit of 1 under type D lets the
    // same weight through.
    const Caso casos[] = {
        {"growth of 100.00 with 50.00 available", "", "110", "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
        {"lowering a weight never checks", "UPDATE velmo_fin.cliente SET limite_credito = 0 WHERE codigo_cliente = 1", "90", nullptr},
        {"a per-order limit of 0 never refuses", "UPDATE velmo_fin.cliente SET limite_credito = 9999999 WHERE codigo_cliente = 1",
         "110", nullptr},
        {"a per-order limit below the order's total refuses",
         "UPDATE velmo_fin.cliente SET limite_credito = 9999999, limite_pedido = 10 WHERE codigo_cliente = 1", "110",
         "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
        {"a used-up day limit does not refuse",
         "UPDATE velmo_fin.cliente SET limite_credito = 9999999, limite_pedido = 1, tipo_limite_pedido = 'D' WHERE codigo_cliente = 1",
         "110", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Order matters: the weight goes back to 100 first, then the credit is worked out from it,
        // and the case's own SQL comes last so that it can override the limit.
        adminSql("UPDATE velmo_ven.item_pedido SET quantidade_peso = 100 WHERE sequencial_item_pedido = 1081");
        disponivel(50);
        if (!c.prepara.empty()) adminSql(c.prepara);
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            ItensSemLeitor& i = *t.Itens;
            if (c.recusa) script.Expect("MessageBox", QString::fromUtf8(c.recusa), int(mrOk));
            const bool aceito = i.grdFamiliaGrupoDBTableView1->EditCell(linha(i, kItem), "QUANTIDADE_PESO", QString::fromLatin1(c.peso));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(aceito, c.recusa == nullptr);
            if (c.recusa) {
                EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Advertência ::."));
                // A refusal leaves the row in edit with the typed weight still in it; the Cancel
                // below has to drop it before `abre` leaves the detail.
                EXPECT_TRUE(i.Q_Item_Pedido->Editing());
                EXPECT_EQ(i.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO").AsFloat(), QString::fromLatin1(c.peso).toDouble());
                i.Q_Item_Pedido->Cancel();
            }
        });
        EXPECT_EQ(item("quantidade_peso"), c.recusa ? "100.000" : std::string(c.peso) + ".000");
        // `disponivel` sets the credit limit again at each turn but not the per-order limit or its
        // type, so these are put back here.
        adminSql("UPDATE velmo_fin.cliente SET limite_pedido = 0, tipo_limite_pedido = 'P' WHERE codigo_cliente = 1");
    }
}

TEST_F(DetalheItens, AnUnreadableLimitRefusesTheChange) {
    disponivel(50);
    abre([this](TF_Faturamento_Detalhe_Romaneio& t) {
        ItensSemLeitor& i = *t.Itens;
        // Replaced only once the detail is open, so that the failure is met by the check on the
        // typed weight and not by the opening.
        adminSql("CREATE OR REPLACE FUNCTION velmo_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric) RETURNS numeric "
                 "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'limite em manutenção'; END $$");
        script.Expect("MessageBox", QStringLiteral("Não foi possível ler o limite de crédito do cliente!"), int(mrOk));
        // One kilo more is 10.00 against 50.00 available: a limit that could be read would have
        // let it through.
        EXPECT_FALSE(i.grdFamiliaGrupoDBTableView1->EditCell(linha(i, kItem), "QUANTIDADE_PESO", QStringLiteral("101")));
        EXPECT_TRUE(i.Q_Item_Pedido->Editing());
        i.Q_Item_Pedido->Cancel();
    });
    EXPECT_EQ(item("quantidade_peso"), "100.000");
}

TEST_F(DetalheItens, TheCreditHistoryIsTriedAtMostThreeTimesPausingOnlyAfterAnError) {
    struct Caso {
        const char* nome;
        std::string procedimento;  // the body of the history update
        int chamadas;
        int pausas;
        bool aviso;
    };
    // Up to three calls are made until one answers 1. An answer of 0 brings the next call at once,
    // while an error costs a pause, the last one included: raising every time gives three calls,
    // three pauses and the warning. In the second case the sequence yields 1 and 2, which raise,
    // then 3, which answers; nextval is not undone by the failed call, so the count goes on.
    const Caso casos[] = {
        {"answering 0", "p_atualizou := 0;", 3, 0, false},
        {"raising twice, then 1",
         "IF nextval('t_tentativas') <= 2 THEN RAISE EXCEPTION 'ocupado'; END IF; p_atualizou := 1;", 3, 2, false},
        {"raising every time", "RAISE EXCEPTION 'ocupado';", 3, 3, true},
        {"answering 1 at once", "p_atualizou := 1;", 1, 0, false},
    };
    adminSql("UPDATE velmo_ven.parametros SET utiliza_limite_credito_rpl = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new sequence starts the count at 1 again for each case; the grant lets roles other
        // than the administrator's call nextval from inside the procedure.
        adminSql("DROP SEQUENCE IF EXISTS t_tentativas; CREATE SEQUENCE t_tentativas; GRANT USAGE ON SEQUENCE t_tentativas TO PUBLIC;"
                 "CREATE OR REPLACE PROCEDURE velmo_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, "
                 "p_empresa_local numeric, INOUT p_atualizou numeric DEFAULT NULL) LANGUAGE plpgsql AS $$ BEGIN " +
                 c.procedimento + " END $$");
        const QDateTime inicio(QDate(2026, 3, 2), QTime(9, 0, 0));
        // With the clock fixed, it moves only by the pauses, one second each, so the seconds gone
        // by give their number.
        rtl::SetNowFixed(inicio);
        // Cleared after the setup and before the opening, so that only the calls made on the way
        // to the handler are counted.
        db().log().clear();
        // Queued ahead of the detail, as the update runs while the detail is opening and its
        // warning comes first.
        if (c.aviso) script.Expect("MessageDlg", QStringLiteral("Não foi possível atualizar o histórico de crédito do cliente 1"), int(mrOk));
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            int chamadas = 0;
            for (const QString& s : db().log().statements())
                if (s.contains(QStringLiteral("ATUALIZA_HIST_CREDITO_CLIENTE"), Qt::CaseInsensitive)) ++chamadas;
            EXPECT_EQ(chamadas, c.chamadas);
            EXPECT_EQ(inicio.secsTo(rtl::Now()), c.pausas);
            EXPECT_TRUE(t.Itens->Q_Credito_Cliente->Active());
            // The same text is expected in all four cases, even where the update answered 1.
            EXPECT_EQ(t.Itens->lblObservacao->text(), QStringLiteral("LIMITE DESATUALIZADO!!!"));
        });
    }
}

TEST_F(DetalheItens, ACustomerMissingFromTheCustomerTableLeavesTheBoxEmptyAndCallsNothing) {
    // The parameter is set as in the test above, so the lack of calls comes from the missing
    // customer. The foreign key has to go before the orders can point to 999, a code without a row
    // in the customer table.
    adminSql("UPDATE velmo_ven.parametros SET utiliza_limite_credito_rpl = 1;"
             "ALTER TABLE velmo_ven.pedido DROP CONSTRAINT pedido_codigo_cliente_fkey;"
             "UPDATE velmo_ven.pedido SET codigo_cliente = 999 WHERE sequencial_romaneio = 4");
    db().log().clear();
    abre([this](TF_Faturamento_Detalhe_Romaneio& t) {
        for (const QString& s : db().log().statements())
            EXPECT_FALSE(s.contains(QStringLiteral("ATUALIZA_HIST_CREDITO_CLIENTE"), Qt::CaseInsensitive)) << s.toStdString();
        EXPECT_FALSE(t.Itens->Q_Credito_Cliente->Active());
        for (auto* l : t.Itens->lblCliente) EXPECT_TRUE(l->text().isEmpty());
    });
}

TEST_F(DetalheItens, EmFaltaZeroesTheItemAndUntickingRestoresTheOrderedQuantity) {
    // The ordered 120 differs from the current 100, so the final 120.000 shows that unticking
    // restores the ordered quantity and not the one before the tick.
    adminSql("UPDATE velmo_ven.item_pedido SET quantidade_original = 120, expedido = 1 WHERE sequencial_item_pedido = 1081");
    abre([this](TF_Faturamento_Detalhe_Romaneio& t) {
        ItensSemLeitor& i = *t.Itens;
        auto& g = *i.grdFamiliaGrupoDBTableView1;
        g.SetChecked(linha(i, kItem), "CANCELADO", true);
        // Flag and label are joined without a separator: 1 and CANCELADO when ticked, 0 and an
        // empty label afterwards. The item counts as shipped while missing, with its quantities
        // zeroed, and goes back to not shipped once unticked.
        EXPECT_EQ(item("cancelado") + item("rotulo") + "/" + item("quantidade") + "/" + item("quantidade_peso") + "/" +
                      item("quantidade_expedido") + "/" + item("expedido"),
                  "1CANCELADO/0.000/0.000/0.000/1");
        EXPECT_EQ(g.ViewText(linha(i, kItem), "QUANTIDADE_PESO"), QStringLiteral("0,000"));
        EXPECT_FALSE(g.ColumnEditable(g.ColumnIndex("QUANTIDADE_PESO")));
        g.SetChecked(linha(i, kItem), "CANCELADO", false);
        EXPECT_EQ(item("cancelado") + item("rotulo") + "/" + item("quantidade") + "/" + item("expedido"), "0/120.000/0");
        EXPECT_TRUE(g.ColumnEditable(g.ColumnIndex("QUANTIDADE_PESO")));
    });
}

TEST_F(DetalheItens, ClosingChecksEveryItemBeforeWritingAnyAndStampsTheRelease) {
    struct Caso {
        const char* nome;
        std::string prepara;
        const char* lacre;
        const char* erro;  // null: closed
    };
    // Each case builds on the rows of the one before, so they cannot be reordered. The second
    // takes the weight from 1092; the third gives it back and turns on the net-weight check, where
    // 23 kg at 2 kg a piece is 11.5, named as 12 in the message, against the 10 on the item. The
    // last turns the check off and closes with those same figures.
    const Caso casos[] = {
        {"no seal", "", "", "Atenção! É necessário informar o número do lacre!"},
        {"an item without weight is named", "UPDATE velmo_ven.item_pedido SET quantidade_peso = 0 WHERE sequencial_item_pedido = 1092",
         "L-77", "Atenção! Informe o Peso para o Produto 1004 - Fraldinha Bovina Resfriada"},
        {"quantity against net weight",
         "UPDATE velmo_ven.parametros SET consiste_exped_peso_liquido = 1;"
         "UPDATE velmo_ven.item_pedido SET quantidade_peso = 100, quantidade_expedido = 100 WHERE sequencial_item_pedido = 1092;"
         "UPDATE velmo_ven.produto SET peso_liquido = 2 WHERE sequencial_produto = 7;"
         "UPDATE velmo_ven.item_pedido SET quantidade_expedido = 10, quantidade_peso = 23 WHERE sequencial_item_pedido = 1081",
         "L-77", "Quantidade Prevista 12 quantidade informada 10"},
        {"a closed load", "UPDATE velmo_ven.parametros SET consiste_exped_peso_liquido = 0", "L-77", nullptr},
    };
    // The items of both orders start as not shipped, with 1083 cancelled but not yet labelled, so
    // that a write made by the closing can be seen.
    adminSql("UPDATE velmo_ven.item_pedido SET cancelado = 1, expedido = 0 WHERE sequencial_item_pedido = 1083;"
             "UPDATE velmo_ven.item_pedido SET expedido = 0 WHERE sequencial_pedido IN (108, 109) AND sequencial_item_pedido <> 1083");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.prepara.empty()) adminSql(c.prepara);
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            if (*c.lacre) t.DBEdit6->TypeText(QString::fromUtf8(c.lacre));
            script.Expect("MessageDlg", QStringLiteral("Deseja fechar o Romaneio?"), int(mrYes));
            if (c.erro) script.Expect("MessageDlg", QString::fromUtf8(c.erro), int(mrOk));
            t.btnEncerrar->Press();
            EXPECT_TRUE(script.Done());
            // A refused close saved nothing: the load is shown open, its fields free, the seal as typed.
            EXPECT_EQ(t.btnEncerrar->text(), c.erro ? QStringLiteral("&Fechar Romaneio") : QStringLiteral("&Reabrir Romaneio"));
            EXPECT_EQ(t.DBEdit6->isReadOnly(), c.erro == nullptr);
            if (c.erro) EXPECT_EQ(t.DBEdit6->Text(), QString::fromUtf8(c.lacre));
            // Drops the seal typed on the load row. The question on leaving is still expected in
            // the refused cases, so `abre` gets true for them.
            if (c.erro) F_Faturamento->Q_Romaneio->Cancel();
        }, c.erro != nullptr);
        if (c.erro) {
            EXPECT_EQ(romaneio("data_liberacao_faturamento"), "");
            // An empty label followed by 0: the refusal left the cancelled item untouched, and the
            // next check shows the same for 1082, which has nothing wrong with it.
            EXPECT_EQ(item("rotulo", 1083) + item("expedido", 1083), "0");
            EXPECT_EQ(item("expedido", 1082), "0");
        } else {
            EXPECT_EQ(romaneio("numero_lacre"), "L-77");
            EXPECT_NE(romaneio("data_liberacao_faturamento"), "");
            EXPECT_EQ(romaneio("usuario_liberacao_faturamento"), velmo::RetornaUsuario().toStdString());
            // Closing finishes the cancelled item too: labelled, zeroed and marked as shipped. The
            // count after it then finds no item of either order left unshipped.
            EXPECT_EQ(item("rotulo", 1083) + item("expedido", 1083) + "/" + item("quantidade", 1083), "CANCELADO1/0.000");
            EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (108, 109) AND expedido = 0"), "0");
        }
    }
}

TEST_F(DetalheItens, ReopeningIsRefusedForABilledOrderAndOtherwiseUndoesTheClosing) {
    // Sets the load up as closed, with the cancelled 1083 keeping an ordered quantity of 80 and
    // the billing date put on order 109 alone: one billed order is enough to refuse.
    adminSql("UPDATE velmo_ven.romaneio SET numero_lacre = 'L-77', data_liberacao_faturamento = now(), "
             "usuario_liberacao_faturamento = 'X' WHERE sequencial_romaneio = 4;"
             "UPDATE velmo_ven.item_pedido SET cancelado = 1, rotulo = 'CANCELADO', quantidade = 0, quantidade_original = 80, "
             "expedido = 1 WHERE sequencial_item_pedido = 1083;"
             "UPDATE velmo_ven.pedido SET data_faturamento = now() WHERE sequencial_pedido = 109");
    // The refused try comes first because it leaves the load closed, which the second one needs.
    for (const bool faturado : {true, false}) {
        SCOPED_TRACE(faturado ? "a billed order" : "unbilled");
        if (!faturado) adminSql("UPDATE velmo_ven.pedido SET data_faturamento = NULL WHERE sequencial_pedido = 109");
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
            script.Expect("MessageDlg", QStringLiteral("Deseja reabrir o romaneio?"), int(mrYes));
            if (faturado)
                script.Expect("MessageDlg", QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"), int(mrOk));
            t.btnEncerrar->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.btnEncerrar->text(), faturado ? QStringLiteral("&Reabrir Romaneio") : QStringLiteral("&Fechar Romaneio"));
        });
        if (faturado) {
            EXPECT_EQ(romaneio("numero_lacre"), "L-77");
        } else {
            EXPECT_EQ(romaneio("numero_lacre") + romaneio("data_liberacao_faturamento") + romaneio("usuario_liberacao_faturamento"), "");
            // The label is gone, the quantity is back at the ordered 80 and the item is unshipped,
            // so the text begins directly with the quantity.
            EXPECT_EQ(item("rotulo", 1083) + item("quantidade", 1083) + "/" + item("expedido", 1083), "80.000/0");
            EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (108, 109) AND expedido = 1"), "0");
        }
    }
}

TEST_F(DetalheItens, TheOtherBranchesTabWritesTheTypedGrossWeightLessThePackaging) {
    // The branch code decides which of the two item tabs is shown. Item 1082 is set as not
    // shipped, and order 108 is then expected to be unshipped once the detail is open.
    adminSql("UPDATE velmo_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1;"
             "UPDATE velmo_ven.produto SET peso_embalagem = 0.5 WHERE sequencial_produto = 7;"
             "UPDATE velmo_ven.item_pedido SET expedido = 0 WHERE sequencial_item_pedido = 1082");
    abre([this](TF_Faturamento_Detalhe_Romaneio& t) {
        ItensSemLeitor& i = *t.Itens;
        EXPECT_TRUE(t.TabPedidoSemLeitorDastrova->TabVisible());
        EXPECT_FALSE(t.TabPedidoSemLeitor->TabVisible());
        auto& g = *i.grdDastrova;
        EXPECT_EQ(g.ViewRowCount(), 6);
        int r = -1;
        for (int k = 0; k < g.ViewRowCount(); ++k)
            if (g.ViewValue(k, "SEQUENCIAL_ITEM_PEDIDO").toLongLong() == kItem) r = k;
        ASSERT_GE(r, 0);
        // At show every item was written again: 100 kg net and 50 kg of packaging.
        EXPECT_EQ(g.ViewText(r, "PESO_BRUTO"), QStringLiteral("150,000"));
        EXPECT_EQ(valor("SELECT expedido FROM velmo_ven.pedido WHERE sequencial_pedido = 108"), "0");
        script.Expect("MessageDlg", QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"), int(mrOk));
        EXPECT_FALSE(g.EditCell(r, "QUANTIDADE_EXPEDIDA", QStringLiteral("0")));
        i.Q_ItensSemLeitorDastrova->Cancel();
        // Packaging is 100 pieces at 0.5 kg, or 50 kg, so a typed gross weight of 120 leaves 70
        // net. The Cancel before it dropped the refused 0, which is why the pieces still count as
        // 100.
        EXPECT_TRUE(g.EditCell(r, "PESO_BRUTO", QStringLiteral("120")));
        EXPECT_EQ(item("quantidade_peso") + "/" + item("quantidade_peso_bruto") + "/" + item("quantidade_expedido"), "70.000/120.000/100.000");
    });
}

TEST_F(DetalheItens, AnIndirectExportItemAlreadyInItsExportLotCannotBeEdited) {
    struct Caso {
        const char* nome;
        int indireta;
        bool editavel;
    } casos[] = {{"an indirect export", 1, false}, {"a sale of the category's own", 0, true}};
    // The export row is there in both cases and only the category's flag changes, so it takes the
    // two together to lock the item.
    adminSql("INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, "
             "quantidade_exportada) SELECT 4001, sequencial_pedido, sequencial_produto, 100 FROM velmo_ven.item_pedido "
             "WHERE sequencial_item_pedido = 1081");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_ven.categoria_pedido SET venda_exportacao_indireta = " + std::to_string(c.indireta) +
                 " WHERE sequencial_categoria_pedido = 1");
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            ItensSemLeitor& i = *t.Itens;
            auto& g = *i.grdFamiliaGrupoDBTableView1;
            // Each item decides as it becomes the current one; the other order's items have no export lot.
            for (const auto& [id, editavel] : {std::pair{kItem, c.editavel}, std::pair{1091, true}}) {
                ASSERT_TRUE(i.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", id));
                for (const char* coluna : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
                    EXPECT_EQ(g.ColumnEditable(g.ColumnIndex(coluna)), editavel) << id << " " << coluna;
            }
        });
    }
}

TEST_F(DetalheItens, TheOtherBranchesTabShowsOrderedQuantitiesWithTheirUnitsDecimals) {
    adminSql("UPDATE velmo_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1;"
             "UPDATE velmo_ven.item_pedido SET quantidade = 100.25 WHERE sequencial_item_pedido = 1081;"
             "UPDATE velmo_ven.item_pedido SET tipo_unidade_medida = 'U', quantidade = 7 WHERE sequencial_item_pedido = 1082");
    abre([](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& g = *t.Itens->grdDastrova;
        EXPECT_EQ(t.PageControl1->ActivePage(), t.TabPedidoSemLeitorDastrova);
        ASSERT_TRUE(g.isVisibleTo(&t));
        // Keyed by item, so the order of the rows does not matter. An item absent from the grid
        // yields an empty string and fails the comparison below.
        std::map<long long, QString> pedida;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            pedida[g.ViewValue(r, "SEQUENCIAL_ITEM_PEDIDO").toLongLong()] = g.ViewText(r, "QUANTIDADE_PEDIDO");
        EXPECT_EQ(pedida[kItem], QStringLiteral("100,250"));  // kilos to the gram
        EXPECT_EQ(pedida[1082], QStringLiteral("7"));         // whole pieces
    });
}

TEST_F(DetalheItens, ThePalletAndDetailsButtonsOpenTheirDialogsOnTheLoad) {
    // Both boxes belong to item 1091: 10 kg with 2 units and 15 kg with 3 make the 25 kg, 5 units
    // and 5 kg a unit checked in the details dialog.
    adminSql("UPDATE velmo_ven.parametros SET ativar_controle_pallet = 1;"
             "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, quantidade, "
             "numero_caixa) VALUES (4001, 1091, '0000123400000000010040010000260301', 10, 2, '00001234001'), "
             "(4002, 1091, '0000123400000000010040150000260301', 15, 3, '00001234002');"
             "UPDATE velmo_ven.romaneio SET local_expedicao = 'A' WHERE sequencial_romaneio = " + std::to_string(kRomaneio));  // shipped from the warehouse
    abre([this](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(t.btnControlePallet->isVisibleTo(&t));
        script.ExpectModal("F_ControlePallet", [&t](Form& d) {
            auto& p = static_cast<loads::TF_ControlePallet&>(d);
            EXPECT_EQ(p.Owner(), &t);
            auto& g = *p.grdPedidos;
            ASSERT_EQ(g.ViewRowCount(), 2);
            // The two orders may be listed either way round, so the row of 109 is searched for;
            // the pallets typed there also have to reach the load's own field.
            const int r = g.ViewValue(0, "SEQUENCIAL_PEDIDO").toLongLong() == 109 ? 0 : 1;
            EXPECT_TRUE(g.EditCell(r, QStringLiteral("QUANTIDADE_PALLET"), QStringLiteral("2")));
            p.SpeedButton1->Press();
        });
        t.btnControlePallet->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.DBEdit5->Text(), QStringLiteral("2"));
        // The warehouse tab's details: the load's boxes, their bar codes and the weight per unit.
        ASSERT_TRUE(testes::clicaAba(t.TabExpedicaoArmazem));
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio_Remessa", [](Form& d) {
            auto& r = static_cast<loads::TF_Faturamento_Detalhe_Romaneio_Remessa&>(d);
            EXPECT_EQ(r.Q_Item_Pedido_Lote->RecordCount(), 2);
            QStringList codigos;
            for (int k = 0; k < r.grdCaixas->ViewRowCount(); ++k)
                if (!r.grdCaixas->IsGroupRow(k)) codigos << r.grdCaixas->ViewText(k, QStringLiteral("ID_LOTE"));
            // The 15 kg box comes first although it was inserted second, so the order of the list
            // is part of what is checked.
            EXPECT_EQ(codigos, QStringList({QStringLiteral("0000123400000000010040150000260301"),
                                            QStringLiteral("0000123400000000010040010000260301")}));
            EXPECT_EQ(r.lblPesoTotal->text() + "|" + r.lblQuantidade->text() + "|" + r.lblMedia->text(),
                      QStringLiteral("25,000|5|5,000"));
            r.B_Sair->Press();
        });
        t.Armazem->B_DetalhesClick(nullptr);
        EXPECT_TRUE(script.Done());
    }, true);
    // Leaving was answered No, yet both values are stored: the pallet counts had been written
    // before that question.
    EXPECT_EQ(romaneio("quantidade_pallet") + "|" + valor("SELECT quantidade_pallet FROM velmo_ven.pedido WHERE sequencial_pedido = 109"),
              "2|2");
}

// With importa_pesos_pedido the bulk items nobody weighed take the orders' weights at show
// (unit items: ordered quantity at the product's net weight; weight items: one box of the
// ordered kilos); a weighed item keeps its weight, and the load closes with nothing typed.
TEST_F(DetalheItens, TheOrdersWeightsAreImportedAtShowAndTheLoadClosesWithoutTyping) {
    // The general reset comes first and the exceptions follow. 1082 becomes 12 units of 1.250 kg,
    // which gives 15 kg; 1081 stays a weight item and takes one box of its 100 ordered kilos; 1093
    // is marked as weighed, with 77 kg in 3, and has to keep both figures.
    adminSql("UPDATE velmo_ven.parametros SET importa_pesos_pedido = 1, consiste_exped_peso_liquido = 0;"
             "UPDATE velmo_ven.item_pedido SET quantidade_peso = 0, quantidade_expedido = 0, quantidade_peso_bruto = NULL, "
             "expedido = 0 WHERE sequencial_pedido IN (108, 109);"
             "UPDATE velmo_ven.item_pedido SET tipo_unidade_medida = 'U', quantidade = 12 WHERE sequencial_item_pedido = 1082;"
             "UPDATE velmo_ven.produto SET peso_liquido = 1.250 WHERE sequencial_produto = "
             "(SELECT sequencial_produto FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1082);"
             "UPDATE velmo_ven.item_pedido SET quantidade_peso = 77, quantidade_expedido = 3, expedido = 1 WHERE sequencial_item_pedido = 1093;"
             "UPDATE velmo_ven.pedido SET expedido = 0 WHERE sequencial_pedido IN (108, 109)");
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        ItensSemLeitor& i = *t.Itens;
        auto& g = *i.grdFamiliaGrupoDBTableView1;
        EXPECT_EQ(g.ViewText(linha(i, kItem), "QUANTIDADE_PESO"), QStringLiteral("100,000"));
        EXPECT_EQ(g.ViewText(linha(i, 1082), "QUANTIDADE_PESO"), QStringLiteral("15,000"));
        EXPECT_EQ(g.ViewText(linha(i, 1082), "QUANTIDADE_EXPEDIDO"), QStringLiteral("12,00"));
        t.DBEdit6->TypeText(QStringLiteral("L-90"));
        script.Expect("MessageDlg", QStringLiteral("Deseja fechar o Romaneio?"), int(mrYes));
        t.btnEncerrar->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
    });
    EXPECT_EQ(item("quantidade_expedido") + "/" + item("quantidade_peso") + "/" + item("expedido"), "1.000/100.000/1");
    EXPECT_EQ(item("quantidade_expedido", 1082) + "/" + item("quantidade_peso", 1082), "12.000/15.000");
    // The gross weight was set to NULL in the setup, so a value here shows that it was filled in
    // along with the net weight.
    EXPECT_NE(item("quantidade_peso_bruto", 1082), "");
    EXPECT_EQ(item("quantidade_expedido", 1093) + "/" + item("quantidade_peso", 1093), "3.000/77.000");
    EXPECT_EQ(valor("SELECT string_agg(CAST(expedido AS text), ',' ORDER BY sequencial_pedido) FROM velmo_ven.pedido "
                    "WHERE sequencial_pedido IN (108, 109)"),
              "1,1");
    EXPECT_NE(romaneio("data_liberacao_faturamento"), "");
}

// "Obter Peso" copies the weighing's net weight into the current item (the user posts it); it
// asks for a weighing first and names a missing one; with no items it does nothing.
TEST_F(DetalheItens, ObterPesoCopiesTheWeighingsNetWeightIntoTheCurrentItem) {
    // The gross 21,345.5 less the tare of 9,000 gives the net 12,345.5; the three figures differ,
    // so copying the wrong one would show.
    adminSql("INSERT INTO velmo_pec.pesagem (id_pesagem, placa, uf_placa, codigo_empresa, tara, peso_bruto, peso_liquido, "
             "data_criacao, data_peso_bruto) VALUES (7401, 'ABC1D23', 'PR', 1, 9000, 21345.5, 12345.5, now(), now())");
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        ItensSemLeitor& i = *t.Itens;
        ASSERT_TRUE(i.btnObterPeso->isVisibleTo(&t));
        i.grdFamiliaGrupoDBTableView1->FocusViewRow(linha(i, kItem));
        script.Expect("MessageDlg",
                      QStringLiteral("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!"),
                      int(mrOk));
        i.btnObterPeso->Press();
        EXPECT_TRUE(script.Done());
        // A number without a weighing, for the second message. Setting it also changes the load
        // row, which is why `abre` is told to expect the question on leaving.
        F_Faturamento->Q_Romaneio->FieldByName("ID_PESAGEM").SetValue(7499);
        script.Expect("MessageDlg", QStringLiteral("Atenção: A Pesagem informada não foi localizada. Por favor verifique!"), int(mrOk));
        i.btnObterPeso->Press();
        EXPECT_TRUE(script.Done());
        F_Faturamento->Q_Romaneio->FieldByName("ID_PESAGEM").SetValue(7401);
        i.btnObterPeso->Press();
        EXPECT_TRUE(i.Q_Item_Pedido->Editing());
        EXPECT_EQ(i.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO").AsNumericText(), QStringLiteral("12345.500"));
        EXPECT_FALSE(i.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO").IsNull());
        // The button only fills the row, and this post stores it. The growth of 12,245.5 kg is
        // worth 122,455.00, within the million the fixture leaves free.
        i.Q_Item_Pedido->Post();
    }, true);
    EXPECT_EQ(item("quantidade_peso"), "12345.500");
}

// An item's value and the order's pending change are exact and rounded as the database rounds:
// amounts whose binary doubles fall below the half.
TEST_F(DetalheItens, TheItemValueIsRoundedAsTheDatabaseRoundsIt) {
    // 1.0050 at one kilo is exactly 1.005 and rounds to 1.01, while its nearest double lies just
    // under the half and would give 1.00. With weights of 3 and 5 the half appears only in the
    // product: 2.6750 x 3 is 8.025, which becomes 8.03.
    const struct {
        const char *preco, *peso;
    } casos[] = {{"1.0050", "1"}, {"2.6750", "1"}, {"1.1150", "1"}, {"0.3350", "3"}, {"1.0050", "5"}, {"2.6750", "3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.preco) + " x " + c.peso);
        // The weight goes back to 100 each time, so typing 1, 3 or 5 is a reduction and the credit
        // check does not refuse it.
        adminSql(std::string("UPDATE velmo_ven.item_pedido SET valor_unitario = ") + c.preco +
                 ", quantidade_peso = 100 WHERE sequencial_item_pedido = 1081");
        // The expected value is worked out by PostgreSQL itself, in numeric arithmetic that rounds
        // halves away from zero.
        const std::string esperado = valor(std::string("SELECT CAST(ROUND(CAST(") + c.preco + " AS numeric) * " + c.peso + ", 2) AS text)");
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            ItensSemLeitor& i = *t.Itens;
            ASSERT_TRUE(i.grdFamiliaGrupoDBTableView1->EditCell(linha(i, kItem), "QUANTIDADE_PESO", QString::fromLatin1(c.peso)));
            i.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", kItem);
            EXPECT_EQ(i.Q_Item_Pedido->FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO").AsDecimal().toString().toStdString(), esperado);
        });
        EXPECT_EQ(item("quantidade_peso"), std::string(c.peso) + ".000");
    }
}
