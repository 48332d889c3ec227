// Titles converted into new ones, their promissory notes, and the settled tab's cancel and amend
// actions, on a clone of the demo: what the clerk sees and what another session reads after.
#include <gtest/gtest.h>

#include <QApplication>

#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "receivables/TelaLiquidacaoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_RRelatorioNotaPromissoria.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Conversao.h"
#include "receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using namespace platform::ui;
using receivables::TF_Recebimento_Titulo;
using receivables::TF_Recebimento_Titulo_Conversao;
using receivables::TF_Recebimento_Titulo_Conversao_Detalhe;

namespace {

// Works the screen on the program's own connection and checks the outcome through the separate
// admin connection, so a change the screen made but did not commit does not count as done.
class ConversaoTitulo : public receivablestest::TelaLiquidacao {
protected:
    // What a second session reads.
    std::string outraSessao(const std::string& sql) {
        // Being another connection, it sees committed data only. An error, an empty result and a
        // NULL all come back as an empty string, so a query that must tell them apart has to use
        // COALESCE or a count.
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        // The value has already been copied into the string, so the result can be freed before
        // returning.
        PQclear(r);
        return v;
    }
    // The settled tab searched, on the movement of that kind's key.
    static void liquidados(TF_Recebimento_Titulo& r, const char* campo, long long chave) {
        // The tab comes first, then the search that fills Q_Baixa, then the click on the wanted
        // row. An ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        r.SpeedButton1->Press();
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid1, *r.Q_Baixa, QString::fromLatin1(campo), chave)) << campo << " " << chave;
    }
    // Settles the marked open titles by the conversion type (6), the dialog driven while shown.
    void converte(TF_Recebimento_Titulo& r, std::initializer_list<int> chaves, const std::function<void(TF_Recebimento_Titulo_Conversao&)>& drive) {
        tipo(r, "6");
        marca(r, chaves);
        // The conversion dialog opens inside the press on b_baixar, so its handler must be waiting
        // before that. The press returns once `drive` has led the dialog to close.
        script.ExpectModal("F_Recebimento_Titulo_Conversao", [&](Form& f) { drive(static_cast<TF_Recebimento_Titulo_Conversao&>(f)); });
        r.b_baixar->Press();
    }
    // The notes "Im&prime" previews: the texts of the preview's first page.
    QString notasVistas(SpeedButton* imprime) {
        QString textos;
        script.ExpectModal("F_Preview", [&](Form& f) {
            auto& p = static_cast<velmo::TF_Preview&>(f);
            // The texts are copied out while the preview is open; the report belongs to the viewer
            // and is not read after the exit button.
            textos = p.ppViewer1->relatorio()->TextosDaPagina(0).join(u'\n');
            p.B_Sair->Press();
        });
        imprime->Press();
        return textos;
    }
    // A new title through the new-title dialog: what it proposed, then saved with that value.
    QString novoTitulo(TF_Recebimento_Titulo_Conversao& c, const char* valor, QString* especie = nullptr) {
        QString proposto;
        script.ExpectModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
            // The proposal is read before anything is typed, since the typed value will replace
            // it.
            proposto = d.DBEdit_Valor->text();
            // A new title's number is proposed as its own key.
            EXPECT_EQ(d.DBEdit_Numero->text(), d.DBText_Chave->text());
            if (especie) *especie = d.DBEdit_Especie->text();
            // Leaving the original due date while inserting copies it into the due date, locked.
            d.SetActiveControl(d.DBEdit_VencimentoOriginal);
            d.DBEdit_VencimentoOriginal->TypeText(QStringLiteral("05/03/2025"));
            // Moving the focus to the value is what leaves the date edit and triggers the copy
            // checked next.
            d.SetActiveControl(d.DBEdit_Valor);
            EXPECT_EQ(d.DBEdit_Vencimento->text(), QStringLiteral("05/03/2025"));
            EXPECT_FALSE(d.DBEdit_Vencimento->isEnabled());
            d.DBEdit_Valor->TypeText(QString::fromLatin1(valor));
            // An empty `valor` asks for the other way out: the dialog is left without saving,
            // which a caller uses to read just the proposal.
            if (!QByteArray(valor).isEmpty()) {
                d.B_Grava->Press();
                return;
            }
            // The date typed above already counts as a change, so leaving raises this question; No
            // drops the new row.
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            d.B_Sair->Press();
        });
        c.b_adiciona->Press();
        return proposto;
    }
};

TEST_F(ConversaoTitulo, NewTitlesProposeWhatIsMissingAndOkRecordsTheConversionWhenTotalsAgree) {
    // Both titles get the same account, which the new titles are expected to inherit, and a round
    // value on 16303 makes the sums below easy to follow.
    adminSql("UPDATE velmo_fin.titulo_receber SET codigo_empenho = 1101 WHERE sequencial_titulo_receber IN (16302, 16303);"
             "UPDATE velmo_fin.titulo_receber SET valor = 300.00 WHERE sequencial_titulo_receber = 16303");
    const std::string conversoes = "SELECT count(*) FROM velmo_fin.conversao_titulo_receber";
    const std::string antes = outraSessao(conversoes);
    abre([&](TF_Recebimento_Titulo& r) {
        converte(r, {16303}, [&](TF_Recebimento_Titulo_Conversao& c) {
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Detalhes Recebimento"));
            EXPECT_EQ(c.Label_Total_Origem->text(), QStringLiteral("300,00"));
            EXPECT_TRUE(c.Label_Cliente->text().startsWith(QStringLiteral("1 - ")));
            QString especie;
            // Nothing has been distributed yet, so the first proposal is the whole origin total.
            EXPECT_EQ(novoTitulo(c, "100,00", &especie), QStringLiteral("300,00"));
            EXPECT_EQ(especie, QStringLiteral("NPR"));
            // The current new title's note.
            const QString numero = c.Q_Titulo_Destino->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
            EXPECT_TRUE(notasVistas(c.B_Imprime).contains(QStringLiteral("R$100,00")));
            // Key 0 of this table holds the titles to be printed; it must contain the current new
            // title alone, not all the titles of the conversion.
            EXPECT_EQ(valorSql("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 0"), numero.toStdString());
            // 300,00 minus the 100,00 already saved leaves 200,00. Saving 199,99 instead leaves
            // one cent missing on purpose.
            EXPECT_EQ(novoTitulo(c, "199,99"), QStringLiteral("200,00"));
            // Each saved title is already stored for every session.
            EXPECT_EQ(outraSessao("SELECT count(*) FROM velmo_fin.titulo_receber WHERE origem = 'D' AND numero_titulo_banco = '.' "
                                  "AND codigo_especie = 'NPR' AND codigo_cliente = 1 AND codigo_empenho = 1101"),
                      "2");
            // 100,00 + 199,99 = 299,99 against 300,00: a difference of one cent is enough to
            // refuse the conversion.
            script.Expect("MessageDlg",
                          QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\nProcessamento Cancelado."),
                          int(mrOk));
            c.B_OK->Press();
            // The refusal comes before anything is recorded, although the two new titles are
            // already stored.
            EXPECT_EQ(outraSessao(conversoes), antes);
            layout::SavePicture(c, "recebimento_titulo_conversao.png");
            EXPECT_EQ(novoTitulo(c, "0,01"), QStringLiteral("0,01"));
            // The totals now agree, so the proposal is zero, and the helper leaves this fourth
            // title unsaved.
            EXPECT_EQ(novoTitulo(c, ""), QStringLiteral("0,00"));
            // With equal totals OK records the conversion and closes the dialog, so the handler
            // needs no close of its own.
            c.B_OK->Press();
        });
    });
    // One conversion: one origin item per work row, one destination item per new title.
    EXPECT_EQ(outraSessao("SELECT count(DISTINCT c.sequencial_conversao) || ' ' || min(c.codigo_cliente) || ' ' || "
                          "count(i.sequencial_titulo_origem) || '/' || count(i.sequencial_titulo_destino) "
                          "FROM velmo_fin.conversao_titulo_receber c JOIN velmo_fin.item_conversao_receber i USING (sequencial_conversao) "
                          "WHERE c.sequencial_conversao IN (SELECT sequencial_conversao FROM velmo_fin.item_conversao_receber "
                          "WHERE sequencial_titulo_origem = 16303)"),
              "1 1 1/3");
}

TEST_F(ConversaoTitulo, CancelDeletesTheSavedNewTitlesAndRefusedAccountsAreNotSaved) {
    // Renaming 'NPR' takes away the default species. The two added accounts are refused for
    // different reasons: 17901 belongs to a cost group, and 17902 is an income account not set up
    // for this company's unified chart.
    adminSql("UPDATE velmo_fin.titulo_receber SET codigo_empenho = 1101 WHERE sequencial_titulo_receber IN (16302, 16303);"
             "UPDATE velmo_fin.titulo_receber SET valor = 300.00 WHERE sequencial_titulo_receber = 16303;"
             "UPDATE velmo_fin.especie_titulo SET codigo_especie = 'NPX' WHERE codigo_especie = 'NPR';"
             "INSERT INTO velmo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (17901, 'Custos', 'C');"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (17901, 'Custo Geral', 17901);"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)"
             " VALUES (17902, 'Receita Sem Conta', 1390, 1, 1)");
    // New titles are recognised by origin 'D' together with the dot as bank number, the same marks
    // the previous test checks on saved ones.
    const std::string novos = "SELECT count(*) FROM velmo_fin.titulo_receber WHERE origem = 'D' AND numero_titulo_banco = '.'";
    const std::string conversoes = outraSessao("SELECT count(*) FROM velmo_fin.conversao_titulo_receber");
    abre([&](TF_Recebimento_Titulo& r) {
        converte(r, {16303}, [&](TF_Recebimento_Titulo_Conversao& c) {
            // Each chart refuses an account with its own text; the title is not saved. No "NPR":
            // the species stays empty until the user picks one.
            struct Caso {
                int unificado;
                const char* empenho;
                const char* mensagem;
            };
            // Account 17901 is tried under both charts to show that the same refusal is worded
            // differently, while 17902 gets past the group check and stops at the next one.
            for (const Caso& k : {Caso{0, "17901", "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
                                  Caso{1, "17901", "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
                                  Caso{1, "17902", "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                                                   "É necessário configurá-la no cadastro de Plano de Contas! "}}) {
                // Changed before the detail dialog opens, because the label of the account edit is
                // expected to follow the chart in use.
                adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = " + std::to_string(k.unificado));
                script.ExpectModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](Form& f) {
                    auto& d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
                    EXPECT_EQ(d.DBEdit_Especie->text(), QString());
                    EXPECT_EQ(d.Label_Empenho->text(), k.unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
                    d.DBEdit_Especie->TypeText(QStringLiteral("DM"));
                    d.DBEdit_Empenho->TypeText(QString::fromLatin1(k.empenho));
                    script.Expect("MessageDlg", QString::fromUtf8(k.mensagem), int(mrOk));
                    d.B_Grava->Press();
                    // Compares the last message shown in full, so that a text matching the script
                    // in part would still be caught.
                    EXPECT_EQ(script.shown.back().text, QString::fromUtf8(k.mensagem)) << k.empenho;
                    EXPECT_EQ(outraSessao(novos), "0");
                    // The refused row is still being edited, so leaving asks about it, and No
                    // discards it before the next case starts.
                    script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                    d.B_Sair->Press();
                });
                c.b_adiciona->Press();
            }
            // Back to the separate chart, under which the account proposed from the origin title
            // is accepted.
            adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 0");
            script.ExpectModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](Form& f) {
                auto& d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(f);
                // The species has to be typed since there is no default; the account is left as
                // the dialog proposed it.
                d.DBEdit_Especie->TypeText(QStringLiteral("DM"));
                d.B_Grava->Press();
            });
            c.b_adiciona->Press();
            // The title is already committed here, so Cancel cannot rely on a rollback and has to
            // delete it.
            EXPECT_EQ(outraSessao(novos), "1");
            c.B_Cancela->Press();
        });
    });
    EXPECT_EQ(outraSessao(novos), "0");
    // Comparing with the count taken at the start shows that Cancel recorded no conversion on its
    // way out.
    EXPECT_EQ(outraSessao("SELECT count(*) FROM velmo_fin.conversao_titulo_receber"), conversoes);
}

TEST_F(ConversaoTitulo, AFailedItemLeavesNoConversionAndNoOpenTransactionAndRemovingAnOriginLowersTheTotal) {
    // The trigger lets origin items through and raises an error on a destination item, so the
    // recording fails partway, after the new title was saved and the conversion begun.
    adminSql("UPDATE velmo_fin.titulo_receber SET codigo_empenho = 1101 WHERE sequencial_titulo_receber IN (16302, 16303);"
             "UPDATE velmo_fin.titulo_receber SET valor = 300.00 WHERE sequencial_titulo_receber = 16303;"
             "CREATE FUNCTION velmo_fin.t_item_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             " IF NEW.sequencial_titulo_destino IS NOT NULL THEN RAISE EXCEPTION 'item recusado'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER t_item_falha BEFORE INSERT ON velmo_fin.item_conversao_receber FOR EACH ROW"
             " EXECUTE FUNCTION velmo_fin.t_item_falha()");
    const std::string conversoes = outraSessao("SELECT count(*) FROM velmo_fin.conversao_titulo_receber");
    abre([&](TF_Recebimento_Titulo& r) {
        converte(r, {16302, 16303}, [&](TF_Recebimento_Titulo_Conversao& c) {
            // 2.400,00 from title 16302 plus 300,00 from 16303.
            EXPECT_EQ(c.Label_Total_Origem->text(), QStringLiteral("2.700,00"));
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrNo));
            c.b_exclui_origem->Press();
            EXPECT_EQ(c.Label_Total_Origem->text(), QStringLiteral("2.700,00"));
            // The delete button works on the current row, so the row to remove is clicked first;
            // what stays must be 16303 with its 300,00.
            ASSERT_TRUE(testes::clicaLinhaCom(c.DBGrid_Origem, *c.DS_Origem->DataSet(), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 16302));
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
            c.b_exclui_origem->Press();
            EXPECT_EQ(c.Label_Total_Origem->text(), QStringLiteral("300,00"));
            EXPECT_EQ(c.DBGrid_Origem->ViewRowCount(), 1);
            // The proposal follows the lowered total: with 16302 still counted it would be
            // 2.700,00.
            EXPECT_EQ(novoTitulo(c, "300,00"), QStringLiteral("300,00"));
            // The database error reaches the user through the error form, with the trigger's text
            // in it, and the form's button lets OK return to the dialog.
            script.ExpectModal("F_Erro", [](Form& e) {
                EXPECT_TRUE(static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().contains("item recusado"));
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
            c.B_OK->Press();
            // The dialog stays open so the user can try again or cancel. The transaction must be
            // finished by then, or later work on the same connection would join a failed one.
            EXPECT_TRUE(c.isVisible());
            EXPECT_FALSE(db().inTransaction());
            EXPECT_EQ(outraSessao("SELECT count(*) FROM velmo_fin.conversao_titulo_receber"), conversoes);
            // The saved new title was committed on its own and survives the rollback, so Cancel is
            // still needed to remove it.
            c.B_Cancela->Press();
        });
    });
    EXPECT_EQ(outraSessao("SELECT count(*) FROM velmo_fin.titulo_receber WHERE origem = 'D' AND numero_titulo_banco = '.'"), "0");
    adminSql("DROP TRIGGER t_item_falha ON velmo_fin.item_conversao_receber; DROP FUNCTION velmo_fin.t_item_falha()");
}

TEST_F(ConversaoTitulo, CancellingCommitsAtOnceTheMovementOrTheTitleAndNoLeavesAll) {
    // Movement 17911 holds three receipts, 100 + 200 + 300 = 600, and 17912 a single one of 50.
    // Title 16301 is also marked as settled, so that its reopening can be observed.
    adminSql("INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,"
             " documento, data, valor, codigo_historico) SELECT m, 4701, 'DEP', m, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)),"
             " 600.00, 101 FROM (VALUES (17911), (17912)) v(m);"
             "INSERT INTO velmo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,"
             " codigo_tipo_baixa, data_recebimento, usuario, valor_bruto, valor_liquido)"
             " SELECT k, t, m, 2, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)), 'VELMO_LOGIN', v, v FROM (VALUES"
             " (17921, 16301, 17911, 100.00), (17922, 16302, 17911, 200.00), (17923, 16303, 17911, 300.00), (17924, 16303, 17912, 50.00)) x(k, t, m, v);"
             "UPDATE velmo_fin.titulo_receber SET valor_recebido = 100, data_baixa = velmo.sysdate() WHERE sequencial_titulo_receber = 16301");
    // The right to cancel belongs to the employee whose username is the session's user, so that
    // row is created if it does not exist and then given the right.
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 17999, upper(session_user), 'CAIXA' "
               "WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = upper(session_user));"
               "UPDATE velmo_rh.funcionario SET cancelar_liquidacao = 1 WHERE upper(username) = upper(session_user)");
    // Left open on purpose: each use appends the key and the closing "), 'gone')", so a deleted
    // movement reads as 'gone' and not as an empty text.
    const std::string movimento = "SELECT COALESCE((SELECT CAST(valor AS text) FROM velmo_fin.movimento_bancario WHERE sequencial_movimento_bancario = ";
    abre([&](TF_Recebimento_Titulo& r) {
        liquidados(r, "MOVIMENTO_BANCARIO", 17911);
        EXPECT_TRUE(r.SpeedButton2->isEnabled());
        // One title of three, without a question, inside a transaction the connection held open.
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid2, *r.Q_Recebimento, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 16301));
        // The transaction is opened so the check after the press shows that cancelling commits it,
        // and does not leave the change waiting inside it.
        db().startTransaction();
        r.SpeedButton2->Press();
        EXPECT_FALSE(db().inTransaction());
        // 600,00 minus the cancelled receipt of 100,00; the movement stays because two receipts
        // remain.
        EXPECT_EQ(outraSessao(movimento + "17911), 'gone')"), "500.00");
        // The title is open again: nothing received and no settlement date.
        EXPECT_EQ(outraSessao("SELECT valor_recebido || ' ' || COALESCE(CAST(data_baixa AS text), 'aberto') FROM velmo_fin.titulo_receber "
                              "WHERE sequencial_titulo_receber = 16301"),
                  "0.00 aberto");
        EXPECT_EQ(r.DBGrid2->ViewRowCount(), 2);
        // No: nothing; Yes: the movement and its receipts.
        script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrNo));
        r.b_cancelar->Press();
        EXPECT_EQ(outraSessao(movimento + "17911), 'gone')"), "500.00");
        script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrYes));
        r.b_cancelar->Press();
        // The movement and its remaining receipts must go together; a receipt left behind would
        // point to nothing.
        EXPECT_EQ(outraSessao(movimento + "17911), 'gone') || ' ' || (SELECT count(*) FROM velmo_fin.recebimento_titulo "
                                          "WHERE sequencial_movimento_bancario = 17911)"),
                  "gone 0");
        // The last title of a movement takes the movement with it.
        liquidados(r, "MOVIMENTO_BANCARIO", 17912);
        // The movement is worth 600,00 and its receipt 50,00, so its removal follows from having
        // no receipts left and not from its amount reaching zero.
        r.SpeedButton2->Press();
        EXPECT_EQ(outraSessao(movimento + "17912), 'gone')"), "gone");
        // A conversion: the screen deletes exactly its items and itself; the database then removes
        // its origins' receipts, so they are open again, and its new title.
        liquidados(r, "SEQUENCIAL_RECEBIMENTO_FATURA", 16351);
        // A conversion has no bank amounts to amend, so the button is off here, while it is on for
        // the bank movement in the next test.
        EXPECT_FALSE(r.b_modifica->isEnabled());
        // Its new titles' notes, from the settled tab.
        ASSERT_TRUE(r.B_Imprime->isVisible());
        EXPECT_TRUE(notasVistas(r.B_Imprime).contains(QStringLiteral("Nota Promissória referente ao(s) Título(s) :")));
        // The printed list holds the conversion's new title, not the two origins it replaced.
        EXPECT_EQ(valorSql("SELECT string_agg(DISTINCT CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 0"), "16316");
        script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrYes));
        r.b_cancelar->Press();
    });
    // The counts are the conversion, its items and the receipts of its two origin titles; all of
    // them must be gone.
    EXPECT_EQ(outraSessao("SELECT (SELECT count(*) FROM velmo_fin.conversao_titulo_receber WHERE sequencial_conversao = 16351) || ' ' || (SELECT count(*) FROM "
                          "velmo_fin.item_conversao_receber WHERE sequencial_conversao = 16351) || ' ' || (SELECT count(*) FROM "
                          "velmo_fin.recebimento_fatura WHERE sequencial_titulo_receber IN (16314, 16315))"),
              "0 0 0");
    // Three titles are asked for and two come back: the origins 16314 and 16315 are open again,
    // and the new title 16316 no longer exists.
    EXPECT_EQ(outraSessao("SELECT string_agg(sequencial_titulo_receber || ':' || valor_recebido || ':' || COALESCE(CAST(data_baixa AS text), "
                          "'aberto'), ',' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber "
                          "WHERE sequencial_titulo_receber IN (16314, 16315, 16316)"),
              "16314:0.00:aberto,16315:0.00:aberto");
}

TEST_F(ConversaoTitulo, ASettledLineOpensWithItsAmountsReadOnlyAndWithoutTheRightNothingCancels) {
    // The same employee row as in the cancelling test, this time with the right taken away.
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 17999, upper(session_user), 'CAIXA' "
               "WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = upper(session_user));"
               "UPDATE velmo_rh.funcionario SET cancelar_liquidacao = 0 WHERE upper(username) = upper(session_user)");
    abre([&](TF_Recebimento_Titulo& r) {
        liquidados(r, "MOVIMENTO_BANCARIO", 16331);
        // Without the right both ways of cancelling are off, the whole movement and the single
        // title, but the line can still be opened.
        EXPECT_FALSE(r.b_cancelar->isEnabled());
        EXPECT_FALSE(r.SpeedButton2->isEnabled());
        EXPECT_TRUE(r.b_modifica->isEnabled());
        script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe", [&](Form& f) {
            auto& d = static_cast<receivables::TF_Recebimento_Titulo_Banco_Detalhe&>(f);
            EXPECT_EQ(d.DBEdit_Bruto->text(), QStringLiteral("1.200,00"));
            // The six amounts of a settled line cannot be edited, while the four edits checked
            // after them stay open for changes.
            for (auto* e : {d.DBEdit_Bruto, d.DBEdit_Liquido, d.DBEdit_Acrescimo1, d.DBEdit_Acrescimo2, d.DBEdit_Desconto1, d.DBEdit_Desconto2})
                EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            for (auto* e : {d.DBEdit11, d.DBEdit12, d.DBEdit13, d.DBEdit14}) EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
            d.B_Sair->Press();
        });
        r.b_modifica->Press();
    });
    EXPECT_EQ(outraSessao("SELECT count(*) FROM velmo_fin.movimento_bancario WHERE sequencial_movimento_bancario = 16331"), "1");
}

TEST_F(ConversaoTitulo, ThePromissoryNoteWritesValueAndDueDateInWords) {
    // The amount has cents and the month has an accent, so both show up in the words. With the
    // links deleted, no origin title is tied to the note.
    adminSql("UPDATE velmo_fin.titulo_receber SET valor = 1234.56, data_vencimento = '2025-03-05' WHERE sequencial_titulo_receber = 16316;"
             "DELETE FROM velmo_fin.link_recebimento_nota");
    // The report takes its titles from key 0, so the key is emptied and filled before the query is
    // opened; rows left from an earlier print would add notes.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaInNumeros(0, {16316});
    receivables::TF_RRelatorioNotaPromissoria nota;
    nota.Q_Relatorio->Open();
    nota.Gerar();
    ASSERT_EQ(nota.TotalPaginas(), 1);
    const QString pagina = nota.TextosDaPagina(0).join(u'\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("Março"))) << pagina.toStdString();
    EXPECT_TRUE(nota.QRLabel_Data1->texto.startsWith(QStringLiteral("cinco dia(s) do mês de Março do ano de dois mil e vinte e cinco")))
        << nota.QRLabel_Data1->texto.toStdString();
    // "rea" is the start of both "real" and "reais": a day or a year in words must not carry the
    // currency that the amount has.
    EXPECT_FALSE(nota.QRLabel_Data1->texto.contains(QStringLiteral("rea")));
    // The words may run over from the first label into the second, so the two are joined before
    // the comparison.
    const QString valor = nota.QRLabel_Valor1->texto + u' ' + nota.QRLabel_Valor2->texto;
    EXPECT_TRUE(valor.startsWith(QStringLiteral("mil duzentos e trinta e quatro reais e cinquenta e seis centavos"))) << valor.toStdString();
    // The rest of the space is filled with asterisks on all four labels, even where the second
    // line has no words to carry, so nothing can be written in afterwards.
    for (auto* l : {nota.QRLabel_Data1, nota.QRLabel_Data2, nota.QRLabel_Valor1, nota.QRLabel_Valor2}) EXPECT_TRUE(l->texto.contains(QStringLiteral(" * * *"))) << l->nome.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Nota Promissória referente ao(s) Título(s) :")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("R$1.234,56"))) << pagina.toStdString();
    // With no linked origin the query still gives one row, with an empty number, and the heading
    // that refers to the titles is printed all the same.
    EXPECT_EQ(nota.Q_Titulos->RecordCount(), 1);
    EXPECT_TRUE(nota.Q_Titulos->FieldByName(QStringLiteral("NUMERO_TITULO")).IsNull());
    nota.SalvarPdf(QString::fromLocal8Bit(qgetenv("TMPDIR")) + QStringLiteral("/nota.pdf"));

    // Nothing in key 0: one empty page.
    velmo::LimpaClausulaIn(0);
    receivables::TF_RRelatorioNotaPromissoria vazia;
    // The key was emptied above, so this query has no rows, and the report must still give a page
    // without failing.
    vazia.Q_Relatorio->Open();
    vazia.Gerar();
    EXPECT_EQ(vazia.TotalPaginas(), 1);
}

}  // namespace
