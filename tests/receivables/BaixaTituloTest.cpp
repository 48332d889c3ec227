// Settling the open titles of a goods return by type, on a clone of the demo: the type rule and
// the grid's selection, the refusals, the work rows' amounts and accounts, the direct receipt
// through the line dialog and the bank deposit with its movement and receipts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "receivables/TelaLiquidacaoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using namespace platform::ui;
using receivables::TF_Recebimento_Titulo;
using receivables::TF_Recebimento_Titulo_Banco;
using receivables::TF_Recebimento_Titulo_Banco_Detalhe;

namespace {

// Drives the settlement screen through the script and checks results by SQL. The usual path is
// abre, then tipo, marca and a press of b_baixar. The press runs the modal dialog to its end, so
// checks placed after it see what the dialog left behind.
class BaixaTitulo : public receivablestest::TelaLiquidacao {
protected:
    // Joins the title keys in the order the grid shows them, so expected orders can be taken from
    // the screen instead of being written into the test. A grid without rows gives an empty
    // string.
    static QString chavesDe(Grid& g) {
        QStringList v;
        for (int i = 0; i < g.ViewRowCount(); ++i) v << g.ViewText(i, "SEQUENCIAL_TITULO_RECEBER");
        return v.join(',');
    }
    // The session's work rows in the order written.
    std::string linhas(const std::string& colunas) {
        // The argument is pasted in as an SQL expression and must yield text. string_agg skips
        // nulls, so a row whose expression is null drops out unseen; callers therefore wrap
        // nullable columns in COALESCE. Two rows come back as "a;b".
        return valorSql("SELECT string_agg(" + colunas + ", ';' ORDER BY id_work_recebimento) FROM velmo_fin.work_recebimento_sessao "
                        "WHERE sessao = velmo.sessao()");
    }
    // Settles the titles by the bank type (2), the bank dialog driven while shown.
    void banco(TF_Recebimento_Titulo& r, std::initializer_list<int> chaves, const std::function<void(TF_Recebimento_Titulo_Banco&)>& drive) {
        // Order matters here: the type is typed before the titles are marked, and the modal is
        // announced before the press that opens it. `drive` has to leave the dialog closed, so a
        // refused B_OK must be followed by B_Cancela.
        tipo(r, "2");
        marca(r, chaves);
        // The cast is unchecked and rests on the form name given to ExpectModal, so the name and
        // the class must be changed together.
        script.ExpectModal("F_Recebimento_Titulo_Banco", [&](Form& f) { drive(static_cast<TF_Recebimento_Titulo_Banco&>(f)); });
        r.b_baixar->Press();
    }
    // For count queries, which return a number even when no row matches. std::stoi throws on empty
    // text, so a query that can come back empty does not belong here.
    int conta(const std::string& sql) { return std::stoi(valorSql(sql)); }
};

TEST_F(BaixaTitulo, TheTypeDecidesTheButtonAndHowManyTitlesAreSettled) {
    // Type 17 exists but has the kind 'X', which the screen does not accept. That separates it
    // from code 99 below, which has no row: the unknown code just turns the button off, the
    // unsupported kind also brings a message.
    adminSql("INSERT INTO velmo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (17, 'Estorno', 'X')");
    abre([&](TF_Recebimento_Titulo& r) {
        // Count of dialogs shown so far; finding it unchanged after "0" and "99" proves that both
        // were turned down without a message.
        const size_t antes = script.shown.size();
        tipo(r, "0");
        EXPECT_FALSE(r.b_baixar->isEnabled());
        tipo(r, "99");  // no such type: silently off
        EXPECT_FALSE(r.b_baixar->isEnabled());
        EXPECT_EQ(script.shown.size(), antes);
        // The script gets just the opening words of the message; the full text, with the list of
        // permitted kinds after the \r, is compared once it has been shown.
        script.Expect("MessageDlg", QStringLiteral("Tipo de baixa inválida !"), int(mrOk));
        tipo(r, "17");
        EXPECT_EQ(script.shown.back().text, QStringLiteral("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque "
                                                           "Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."));
        EXPECT_FALSE(r.b_baixar->isEnabled());
        tipo(r, "2");
        EXPECT_TRUE(r.b_baixar->isEnabled());
        EXPECT_EQ(r.Label_TipoBaixa->text(), QStringLiteral("Banco"));
        // A code typed over without leaving the field.
        r.Edit3->setText(QStringLiteral("0"));
        script.Expect("MessageDlg", QStringLiteral("Tipo de baixa inválida !"), int(mrOk));
        // The button is still enabled from type 2, because setText did not run the check made on
        // leaving the field. The press has to read the code again itself; it answers with the
        // short message, without the list, and turns the button off.
        r.b_baixar->Press();
        EXPECT_EQ(script.shown.back().text, QStringLiteral("Tipo de baixa inválida !"));
        EXPECT_FALSE(r.b_baixar->isEnabled());

        // "B": the marked titles in list order, whatever the order of the clicks.
        const QString lista = chavesDe(*r.DBGrid3);
        layout::SavePicture(r, "recebimento_titulo_baixar.png");
        banco(r, {16303, 16301, 16302}, [&](TF_Recebimento_Titulo_Banco& b) {
            QStringList esperadas;
            // Filters the order read from the grid down to the three marked keys. The marks are
            // made as 16303, 16301, 16302, so work rows written in click order would differ from a
            // list sorted by key.
            for (const QString& k : lista.split(','))
                if (k == u"16301" || k == u"16302" || k == u"16303") esperadas << k;
            EXPECT_EQ(b.DBGrid1->ViewRowCount(), 3);
            // Read while the dialog is still open, which shows that the work rows are written
            // before it appears and not when it is confirmed.
            EXPECT_EQ(QString::fromStdString(linhas("CAST(sequencial_titulo_receber AS text)")).replace(';', ','), esperadas.join(','));
            EXPECT_EQ(b.Edit_Documento->text(), QStringLiteral("DIVERSOS"));
            b.B_Cancela->Press();
        });

        // "D": one title, the current one, even with several marked.
        tipo(r, "2");
        // Both marks are made under type 2, which settles several titles, and the type is changed
        // to 1 afterwards. That way the one-title type meets a grid that still has two rows
        // marked.
        marca(r, {16302, 16301});
        tipo(r, "1");
        script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
            EXPECT_TRUE(d.DBEdit_Data->isEnabled());
            d.B_Sair->Press();
        });
        // The current key is noted before the press. Comparing it with the whole aggregated text
        // also rules out a second work row, which would show up as "key;key".
        const QString atual = r.Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString();
        r.b_baixar->Press();
        EXPECT_EQ(linhas("CAST(sequencial_titulo_receber AS text)"), atual.toStdString());
        // Leaving the detail with B_Sair writes no receipt, although the work row is already
        // there.
        EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.recebimento_fatura WHERE sequencial_titulo_receber = " + atual.toStdString()), 0);
    });
}

TEST_F(BaixaTitulo, RefusalsNameTheirCauseAndSettleNothing) {
    // One broken condition per case: `preparo` is the SQL that breaks it, and `tipo` and `chaves`
    // are what the clerk then enters. In the species case the keys are marked as 16302, 16301, yet
    // the message names 16301 first.
    const struct {
        const char* caso;
        const char* preparo;
        const char* tipo;
        std::initializer_list<int> chaves;
        const char* mensagem;
    } casos[] = {
        {"species", "INSERT INTO velmo_fin.tipo_baixa_especie_cobranca (id_especie_cobranca, codigo_tipo_baixa) VALUES (1, 2)", "2",
         {16302, 16301}, "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): LQ16301-1, LQ16302-1!"},
        {"parameters", "DELETE FROM velmo_fin.parametros WHERE codigo_empresa = 1", "2", {16301},
         "Atenção! É preciso configurar a tabela de parâmetros financeiros!"},
        {"customers", "UPDATE velmo_fin.titulo_receber SET codigo_cliente = 2 WHERE sequencial_titulo_receber = 16302", "6",
         {16301, 16302}, "ATENÇÃO: Os titulos devem ser do mesmo cliente !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre([&](TF_Recebimento_Titulo& r) {
            // Run after the screen is open, so the refusal has to come from data read later than
            // the opening, not from values loaded with the screen.
            adminSql(c.preparo);
            tipo(r, c.tipo);
            marca(r, c.chaves);
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            r.b_baixar->Press();
            EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
        });
        EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.movimento_bancario WHERE origem = 'R'"), 0);
        // The cases share one clone, so the change is undone before the next one starts. The
        // parameters row comes back with just its company, the other columns at their defaults,
        // and the customers case runs on that bare row.
        adminSql("DELETE FROM velmo_fin.tipo_baixa_especie_cobranca;"
                 "INSERT INTO velmo_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
                 "UPDATE velmo_fin.titulo_receber SET codigo_cliente = 1 WHERE sequencial_titulo_receber = 16302");
    }
}

TEST_F(BaixaTitulo, EachWorkRowCarriesItsSurchargesDiscountsAndAccounts) {
    // Accounts 17011 to 17014 belong to company 1 and 17015 to company 17 alone. The discount of
    // 10 is a percentage and the rebate of 15 an amount: on title 16302, worth 2,400.00, they give
    // 240.00 and 15.00.
    adminSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (17, 'OUTRA') ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
             "(17011, 1, 71001, 'JUROS'), (17012, 1, 71002, 'MULTAS'), (17013, 1, 71003, 'DESCONTOS'), (17014, 1, 71004, 'ABATIMENTOS'),"
             "(17015, 17, 71099, 'SO NA OUTRA');"
             "UPDATE velmo_fin.parametros SET rec_acrescimo1 = 17011, rec_acrescimo2 = 17012, rec_desconto1 = 17013, rec_desconto2 = 17014 "
             "WHERE codigo_empresa = 1;"
             "UPDATE velmo_fin.titulo_receber SET data_desconto = NULL, desconto = 10, abatimento = 15 "
             "WHERE sequencial_titulo_receber IN (16301, 16302)");
    // Fine and interest grow with the days overdue, so the expected figures are asked of the
    // database for today instead of being fixed. The cast to two decimals gives the same text form
    // as the work rows.
    const std::string multa = valorSql("SELECT CAST(velmo_fin.pkg_titulo_receber__valor_multa(16301, CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) AS numeric(8,2))");
    const std::string mora = valorSql("SELECT CAST(velmo_fin.pkg_titulo_receber__valor_mora(16301, CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) AS numeric(8,2))");
    const std::string juros = valorSql("SELECT CAST(" + multa + " + " + mora + " AS numeric(8,2))");
    const struct {
        const char* caso;
        // A piece of a SET clause, pasted in after the reset below. It may also replace an
        // account, as the last case does with rec_acrescimo1.
        const char* parametros;  // flags of company 1
        // An SQL expression put into the statement without quotes, so both NULL and a date
        // calculation work.
        const char* titulo;      // the title's discount date
        int chave;
        bool integral;
        // In the first case surcharge 1 takes fine plus interest and surcharge 2 the interest
        // again, giving accounts "17011 17012 - -". An amount of zero leaves its account empty. In
        // the last case the fine stays in surcharge 1 but its account is empty, since 17015 is not
        // an account of the title's company.
        std::string esperado;  // acrescimo1 acrescimo2 desconto1 desconto2 | accounts
    } casos[] = {
        {"overdue: fine to 1, interest to 1 and 2", "rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_acrescimo2_mora = 1", "NULL",
         16301, false, juros + " " + mora + " 0.00 0.00|17011 17012 - -"},
        {"not overdue: no fine or interest", "rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_acrescimo2_mora = 1", "NULL", 16302,
         false, "0.00 0.00 0.00 0.00|- - - -"},
        {"on the discount date, both routes count twice", "rec_desconto1_desconto_ate = 1, rec_desconto2_desconto_ate = 1",
         "date_trunc('day', velmo.sysdate())", 16302, false, "0.00 0.00 240.00 240.00|- - 17013 17014"},
        {"a day after: only the rebate", "rec_desconto1_desconto_ate = 1, rec_desconto2_abatimento = 1",
         "date_trunc('day', velmo.sysdate()) - interval '1 day'", 16302, false, "0.00 0.00 0.00 15.00|- - - 17014"},
        {"integral return", "rec_acrescimo1_multa = 1, rec_desconto2_abatimento = 1", "NULL", 16301, true,
         "0.00 0.00 0.00 0.00|- - - -"},
        {"account known only in another company", "rec_acrescimo1_multa = 1, rec_acrescimo1 = 17015", "NULL", 16301, false,
         multa + " 0.00 0.00 0.00|- - - -"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Clears the flags and restores surcharge account 1 before the case sets its own, so the
        // cases do not depend on their order. The discount date is changed just for the case's
        // title, which is enough because no other title is marked.
        adminSql(std::string("UPDATE velmo_fin.parametros SET rec_acrescimo1_multa = 0, rec_acrescimo1_mora = 0, rec_acrescimo2_multa = 0, "
                             "rec_acrescimo2_mora = 0, rec_desconto1_desconto_ate = 0, rec_desconto2_desconto_ate = 0, "
                             "rec_desconto1_abatimento = 0, rec_desconto2_abatimento = 0, rec_acrescimo1 = 17011 WHERE codigo_empresa = 1;"
                             "UPDATE velmo_fin.parametros SET ") + c.parametros + " WHERE codigo_empresa = 1;"
                 "UPDATE velmo_fin.titulo_receber SET data_desconto = " + c.titulo + " WHERE sequencial_titulo_receber = " +
                 std::to_string(c.chave));
        abre([&](TF_Recebimento_Titulo& r) {
            // Cancelling is enough: the work rows are filled before the dialog shows and can still
            // be read after it closes.
            banco(r, {c.chave}, [&](TF_Recebimento_Titulo_Banco& b) { b.B_Cancela->Press(); });
            // concat_ws leaves nulls out, which would shift the later accounts to the left; the
            // '-' keeps the four positions fixed.
            EXPECT_EQ(linhas("acrescimo1 || ' ' || acrescimo2 || ' ' || desconto1 || ' ' || desconto2 || '|' || "
                             "concat_ws(' ', COALESCE(CAST(conta_acrescimo1 AS text), '-'), COALESCE(CAST(conta_acrescimo2 AS text), '-'), "
                             "COALESCE(CAST(conta_desconto1 AS text), '-'), COALESCE(CAST(conta_desconto2 AS text), '-'))"),
                      c.esperado);
            // In an integral return the gross and net values are zero as well, not just the
            // surcharges and discounts.
            if (c.integral) EXPECT_EQ(linhas("valor_bruto || ' ' || valor_liquido"), "0.00 0.00");
        }, c.integral);
    }
}

TEST_F(BaixaTitulo, ADirectSettlementWritesOneReceiptWithEmptyAccountsLeftEmpty) {
    abre([&](TF_Recebimento_Titulo& r) {
        tipo(r, "1");
        // Type 1 settles the current row, so the title is chosen by clicking its row and not by
        // marking it.
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid3, *r.Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER", 16301));
        script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f);
            // Saved with nothing typed, so the receipt holds exactly what the screen prepared for
            // the dialog.
            d.B_Grava->Press();
        });
        r.b_baixar->Press();
    });
    // Fine and interest go to surcharge 1 with its account; the lines without an amount have none.
    EXPECT_EQ(valorSql("SELECT count(*) || ' ' || min(codigo_tipo_baixa) || ' ' || min(conta_acrescimo1) || ' ' || "
                       "count(conta_acrescimo2) || count(conta_desconto1) || count(conta_desconto2) || ' ' || "
                       "bool_and(acrescimo1 > 0) FROM velmo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 16301"),
              "1 1 17001 000 true");
}

TEST_F(BaixaTitulo, ABankDepositWritesOneMovementAndOneReceiptPerTitleOrNothing) {
    adminSql("UPDATE velmo.config_velmo SET utiliza_empresa_local = 1");
    // Counts over the whole clone, so the checks below rely on no movement of origin 'R' being
    // there beforehand.
    const std::string movimentos = "SELECT count(*) FROM velmo_fin.movimento_bancario WHERE origem = 'R'";
    // One title: its number; the account of the type's default, of the title's local company.
    abre([&](TF_Recebimento_Titulo& r) {
        // Cancelled after its fields are checked, so the single movement found further down can
        // come from the second dialog alone.
        banco(r, {16302}, [&](TF_Recebimento_Titulo_Banco& b) {
            EXPECT_EQ(b.windowTitle(), QStringLiteral("Recebimento Título"));
            layout::SavePicture(b, "recebimento_titulo_banco.png");
            EXPECT_EQ(b.Edit_Documento->text(), QStringLiteral("LQ16302-1"));
            // The field shows the account's number, while the movement written below refers to its
            // account by the key 4701.
            EXPECT_EQ(b.Edit_Conta->text(), QStringLiteral("45120"));
            EXPECT_EQ(b.Label_NomeConta->text(), QStringLiteral("Cobrança Bradesco"));
            EXPECT_EQ(b.Label_Historico->text(), QStringLiteral("DEPÓSITO EM CONTA"));
            EXPECT_EQ(b.Label_Total->text(), QStringLiteral("2.400,00"));
            b.B_Cancela->Press();
        });
        // Two: "DIVERSOS"; confirmed, one movement of the company of the last row and two receipts.
        banco(r, {16301, 16302}, [&](TF_Recebimento_Titulo_Banco& b) {
            EXPECT_EQ(b.Edit_Documento->text(), QStringLiteral("DIVERSOS"));
            b.B_OK->Press();
        });
    });
    // Besides the count and the header fields, this checks that the movement's value equals the
    // sum of the net values of the receipts tied to it.
    EXPECT_EQ(valorSql("SELECT count(*) || ' ' || min(m.documento) || ' ' || min(m.codigo_empresa) || ' ' || min(m.sequencial_conta_corrente) "
                       "|| ' ' || min(m.codigo_historico) || ' ' || bool_and(m.valor = (SELECT sum(valor_liquido) FROM velmo_fin.recebimento_titulo "
                       "x WHERE x.sequencial_movimento_bancario = m.sequencial_movimento_bancario)) FROM velmo_fin.movimento_bancario m "
                       "WHERE m.origem = 'R'"),
              "1 DIVERSOS 1 4701 101 true");
    // COALESCE spells out the empty account. Without it the concatenation would be null and
    // string_agg would drop the title from the result.
    EXPECT_EQ(valorSql("SELECT string_agg(r.sequencial_titulo_receber || ':' || COALESCE(CAST(r.conta_desconto1 AS text), 'null'), ',' "
                       "ORDER BY r.sequencial_titulo_receber) FROM velmo_fin.recebimento_titulo r JOIN velmo_fin.movimento_bancario m "
                       "ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario WHERE m.origem = 'R'"),
              "16301:null,16302:null");

    // A receipt refused on the second title: no movement, no receipt.
    adminSql("DELETE FROM velmo_fin.recebimento_titulo WHERE sequencial_movimento_bancario IN "
             "(SELECT sequencial_movimento_bancario FROM velmo_fin.movimento_bancario WHERE origem = 'R');"
             "DELETE FROM velmo_fin.movimento_bancario WHERE origem = 'R';"
             "CREATE FUNCTION velmo_fin.t_recebimento_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             " IF NEW.sequencial_titulo_receber = 16302 THEN RAISE EXCEPTION 'recebimento recusado'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER t_recebimento_falha BEFORE INSERT ON velmo_fin.recebimento_titulo FOR EACH ROW"
             " EXECUTE FUNCTION velmo_fin.t_recebimento_falha()");
    // The trigger lets 16301 through and refuses 16302, so the settlement fails with part of its
    // work already accepted.
    abre([&](TF_Recebimento_Titulo& r) {
        banco(r, {16301, 16302}, [&](TF_Recebimento_Titulo_Banco& b) {
            script.ExpectModal("F_Erro", [](Form& e) {
                EXPECT_TRUE(static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().contains("recebimento recusado"));
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
            b.B_OK->Press();
            // After the failure the dialog stays open but its transaction has ended. This holds
            // when the dialog began the transaction itself; the caller's own is treated
            // differently further down.
            EXPECT_TRUE(b.isVisible());
            EXPECT_FALSE(db().inTransaction());
            b.B_Cancela->Press();
        });
    });
    EXPECT_EQ(conta(movimentos), 0);
    // The receipts of the earlier run were deleted above, so a row here could only be one for
    // 16301 that survived the failed settlement.
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 16301"), 0);
    // Dropped at once, because the blocks below settle titles in the same clone.
    adminSql("DROP TRIGGER t_recebimento_falha ON velmo_fin.recebimento_titulo; DROP FUNCTION velmo_fin.t_recebimento_falha()");

    abre([&](TF_Recebimento_Titulo& r) {
        // Every line removed: refused, nothing written.
        banco(r, {16301, 16302}, [&](TF_Recebimento_Titulo_Banco& b) {
            for (int i = 0; i < 2; ++i) {
                // One answer is queued per press, as B_Exclui asks for each line it removes. After
                // the second line the total is 0,00 and B_OK has nothing left to settle.
                script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
                b.B_Exclui->Press();
            }
            EXPECT_EQ(b.Label_Total->text(), QStringLiteral("0,00"));
            script.Expect("MessageDlg", QStringLiteral("Falta Dados !"), int(mrOk));
            b.B_OK->Press();
            b.B_Cancela->Press();
        });
        // Inside the caller's open transaction: a cancelled dialog leaves it open, a confirmed one
        // too, with the settlement in it.
        db().startTransaction();
        // This change marks the caller's work. If either dialog committed, 'DO CHAMADOR' would
        // outlive the rollback; finding "LQ16303-1" again proves that neither did.
        executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo = 'DO CHAMADOR' WHERE sequencial_titulo_receber = 16303");
        banco(r, {16301}, [&](TF_Recebimento_Titulo_Banco& b) { b.B_Cancela->Press(); });
        EXPECT_TRUE(db().inTransaction());
        banco(r, {16301}, [&](TF_Recebimento_Titulo_Banco& b) { b.B_OK->Press(); });
        EXPECT_TRUE(db().inTransaction());
        // Has to be read before the rollback, which takes the movement away together with the
        // caller's change; the count after the screen closes is 0 again.
        EXPECT_EQ(conta(movimentos), 1);
        db().rollback();
        EXPECT_EQ(valorSql("SELECT numero_titulo FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 16303"), "LQ16303-1");
    });
    EXPECT_EQ(conta(movimentos), 0);

    // Numbered documents: the reserved key, unique per account and species.
    adminSql("UPDATE velmo.config_velmo SET gera_doc_sequencial_bancario = 1");
    abre([&](TF_Recebimento_Titulo& r) {
        banco(r, {16301}, [&](TF_Recebimento_Titulo_Banco& b) {
            // With numbering switched on, the movement's key is reserved while the dialog is being
            // prepared and offered as the document, where one title would otherwise give its own
            // number.
            EXPECT_EQ(b.Edit_Documento->text().toLongLong(), b.seq_movimento_bancario);
            EXPECT_GT(b.seq_movimento_bancario, 0);
            b.Edit_Especie->setText(QStringLiteral("DEP"));
            // The test adds no such movement: it relies on the demo already having document 16331
            // with species DEP on this account. Both fields must match for the refusal.
            b.Edit_Documento->setText(QStringLiteral("16331"));
            script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"),
                          int(mrOk));
            b.B_OK->Press();
            EXPECT_TRUE(b.isVisible());
            b.B_Cancela->Press();
        });
    });
    EXPECT_EQ(conta(movimentos), 0);
}

TEST_F(BaixaTitulo, TheBankDialogFollowsTheTypesDefaultsAndRefusesWhatIsMissing) {
    const std::string movimentos = "SELECT count(*) FROM velmo_fin.movimento_bancario WHERE origem = 'R'";
    // A company without a receipt history: refused while the dialog is prepared, then the type's
    // history fills the field; the type fixes its account and history.
    adminSql("UPDATE velmo_fis.empresa SET codigo_historico_recebimento = NULL WHERE codigo_empresa = 1;"
             "UPDATE velmo_fin.tipo_baixa SET permite_alterar_conta = 0, permite_alterar_historico = 0 WHERE codigo_tipo_baixa = 2");
    abre([&](TF_Recebimento_Titulo& r) {
        script.Expect("MessageDlg", QStringLiteral("Histórico Inexistente !"), int(mrOk));
        banco(r, {16301}, [&](TF_Recebimento_Titulo_Banco& b) {
            EXPECT_EQ(b.Edit_Historico->text(), QStringLiteral("101"));
            EXPECT_EQ(b.Label_Historico->text(), QStringLiteral("DEPÓSITO EM CONTA"));
            EXPECT_EQ(b.Edit_Especie->text(), QStringLiteral("1"));
            // The two locks differ: a fixed account leaves its field read-only with the search
            // button off, while a fixed history disables the field as well as the button.
            EXPECT_TRUE(b.Edit_Conta->ReadOnly());
            EXPECT_FALSE(b.b_conta->isEnabled());
            EXPECT_FALSE(b.Edit_Historico->isEnabled());
            EXPECT_FALSE(b.b_historico->isEnabled());
            b.B_Cancela->Press();
        });
    });
    // A type without an account and a history code that is no whole number.
    adminSql("UPDATE velmo_fin.tipo_baixa SET permite_alterar_conta = 1, permite_alterar_historico = 1, sequencial_conta_corrente = NULL "
             "WHERE codigo_tipo_baixa = 2");
    abre([&](TF_Recebimento_Titulo& r) {
        // The company still has no receipt history from the block above, so the same message comes
        // up again while the dialog is prepared.
        script.Expect("MessageDlg", QStringLiteral("Histórico Inexistente !"), int(mrOk));
        banco(r, {16301}, [&](TF_Recebimento_Titulo_Banco& b) {
            EXPECT_TRUE(b.Edit_Conta->text().isEmpty());
            EXPECT_FALSE(b.Edit_Conta->ReadOnly());
            // The account is checked before the history. Once 45120 is filled in, the second press
            // gets past it and reaches the history code.
            script.Expect("MessageDlg", QStringLiteral("Número de Conta Corrente Inválido !"), int(mrOk));
            b.B_OK->Press();
            b.Edit_Conta->setText(QStringLiteral("45120"));
            // The last character is a letter l, not the digit one. A conversion that stopped at
            // the first non-digit would read 10 and look up a different history.
            b.Edit_Historico->setText(QStringLiteral("10l"));
            script.Expect("MessageDlg", QStringLiteral("Histórico Inexistente !"), int(mrOk));
            b.B_OK->Press();
            EXPECT_TRUE(b.isVisible());
            EXPECT_FALSE(db().inTransaction());
            b.B_Cancela->Press();
        });
    });
    EXPECT_EQ(conta(movimentos), 0);
}

// The bank and cheque dialogs own their detail forms: closing a dialog frees each of them once
// and leaves no pointer to a freed one behind (the dialog's own destructor used to go back to a
// detail its owner had already freed).
TEST_F(BaixaTitulo, ClosingTheBankOrChequeDialogFreesItsDetailFormsOnce) {
    for (const char* t : {"2", "4"}) {
        SCOPED_TRACE(t);
        abre([&](TF_Recebimento_Titulo& r) {
            tipo(r, t);
            marca(r, {16301});
            // Declared outside the modal handler because `destroyed` fires as the dialog is torn
            // down, after that handler has returned; the lambdas hold these counters by reference.
            int detalhes = 0, liberados = 0;
            script.ExpectModal(std::string(t) == "2" ? "F_Recebimento_Titulo_Banco" : "F_Recebimento_Titulo_Cheque", [&](Form& f) {
                // Direct children only, so a form nested inside a detail is not counted as one of
                // the dialog's own.
                for (auto* d : f.findChildren<Form*>(QString(), Qt::FindDirectChildrenOnly)) {
                    ++detalhes;
                    QObject::connect(d, &QObject::destroyed, [&] { ++liberados; });
                }
                if (auto* b = dynamic_cast<TF_Recebimento_Titulo_Banco*>(&f)) b->B_Cancela->Press();
                else static_cast<receivables::TF_Recebimento_Titulo_Cheque&>(f).B_Cancela->Press();
            });
            r.b_baixar->Press();
            // The minimum keeps the next check from passing as 0 equal to 0 if no detail form was
            // found: at least one for the bank dialog, two for the cheque dialog.
            EXPECT_GE(detalhes, std::string(t) == "2" ? 1 : 2);
            EXPECT_EQ(liberados, detalhes);
        });
    }
}

TEST_F(BaixaTitulo, ACheckSettlementReservesANumberAndFillsEachChequeRow) {
    // Agency 17021 and species 9603 are the keys the cheque row has to find by itself: the test
    // enters bank 237 and agency number 1701, and never the species.
    adminSql("INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) VALUES (17021, 237, '1701', 'CENTRO');"
             "UPDATE velmo_fin.parametros SET sequencial_especie_cheque = 9603 WHERE codigo_empresa = 1");
    abre([&](TF_Recebimento_Titulo& r) {
        tipo(r, "4");
        marca(r, {16301, 16302});
        // The cheque dialog opens on the screen's cheque rows; what its rows get from the screen.
        script.ExpectModal("F_Recebimento_Titulo_Cheque", [&](Form& c) {
            ASSERT_TRUE(r.Q_Cheque_Pre->Active());
            EXPECT_TRUE(r.Q_Cheque_Pre->IsEmpty());
            EXPECT_EQ(conta("SELECT count(*) FROM work_recebimento WHERE sequencial_titulo_receber IN (16301, 16302)"), 2);
            auto& q = *r.Q_Cheque_Pre;
            q.Append();
            // Counts the rows entered before this one: 0 on the first Append, 1 on the next Append
            // after a row has been posted.
            EXPECT_EQ(r.v_total_cheques_inserido, 0);
            EXPECT_EQ(q.FieldByName("TIPO_PESSOA").AsString(), QStringLiteral("F"));
            EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsString(), QStringLiteral("1"));
            EXPECT_EQ(q.FieldByName("NUMERO_COBRANCA").AsString(), QStringLiteral("0"));
            EXPECT_EQ(q.FieldByName("DATA").AsDateTime().date(), r.DataBase->Date());
            // The key is already reserved on Append, before the row is posted, and is used below
            // to find the stored cheque.
            EXPECT_GT(q.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value().toLongLong(), 0);
            EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), QStringLiteral("REC"));
            q.FieldByName("CODIGO_CLIENTE").SetValue(1);
            q.FieldByName("CODIGO_BANCO").SetValue(237);
            q.FieldByName("CODIGO_AGENCIA").SetAsString(QStringLiteral("1701"));
            q.FieldByName("VALOR").SetAsString(QStringLiteral("100"));
            q.Post();
            // Posting completes the row: bank 237 with agency "1701" leads to key 17021, and the
            // species comes from the company's parameters.
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_AGENCIA").AsString(), QStringLiteral("17021"));
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsString(), QStringLiteral("9603"));
            q.ApplyUpdates();
            q.CommitUpdates();
            // Read from the table and not the dataset, so it has to follow ApplyUpdates. Person
            // type "F" and company 1 are joined without a space, hence "F1".
            EXPECT_EQ(valorSql("SELECT tipo_pessoa || codigo_empresa || ' ' || sequencial_agencia || ' ' || sequencial_especie_titulo "
                               "FROM velmo_fin.cheque_pre WHERE sequencial_cheque_pre = " + q.FieldByName("SEQUENCIAL_CHEQUE_PRE").AsString().toStdString()),
                      "F1 17021 9603");
            q.Append();
            EXPECT_EQ(r.v_total_cheques_inserido, 1);
            // The second row was added just to see the counter move, so it is dropped before the
            // dialog is cancelled.
            q.Cancel();
            static_cast<receivables::TF_Recebimento_Titulo_Cheque&>(c).B_Cancela->Press();
        });
        r.b_baixar->Press();
    });
}

}  // namespace
