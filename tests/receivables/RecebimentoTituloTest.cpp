// The settlement screen of a goods return on a clone of the demo: opened by the wizard's intent
// on the demo's first customer with the choices locked; work rows private to the session; the
// settled movements of the month by kind with their titles and buttons; the line dialog's
// recomputation, account checks, saving to the work rows and deletion.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Telas.h"
#include "platform/db/SqlCatalog.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using namespace platform::ui;
using receivables::TF_Recebimento_Titulo;
using receivables::TF_Recebimento_Titulo_Banco_Detalhe;

namespace {

// Puts each test in the state the settlement screen needs: a cloned database, the registered
// screens and an employee row of the session user that may cancel settlements. Tests open the
// screen through abre, whose callback runs while the screen is shown, and check the outcome
// through valorSql on the fixture's own session or naOutra on a second one.
class RecebimentoTitulo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        receivables::RegistraInstrucaoRecebimento();
        receivables::RegistraTituloReceberNovo();
        // The insert adds an employee for the session user only when no row matches, comparing
        // both names in upper case; the update then sets cancelar_liquidacao on whichever row is
        // there. The settled-movements test counts on this when it expects permite_cancelar to be
        // 1.
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 16399, upper(session_user), 'CAIXA' "
                   "WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = upper(session_user));"
                   "UPDATE velmo_rh.funcionario SET cancelar_liquidacao = 1 WHERE upper(username) = upper(session_user)");
    }
    void TearDown() override {
        // Closed before the base class tears down, since PostgreSQL refuses to drop a database
        // while another session is connected to it. The null check covers the tests that do not
        // call naOutra.
        if (outra) PQfinish(outra);
        outra = nullptr;
        BibliotecaClonada::TearDown();
    }
    // The screen as the wizard opens it for a customer, driven while it is shown.
    void abre(const QVariant& cliente, const std::function<void(TF_Recebimento_Titulo&)>& drive, const QString& sql = {}) {
        velmo::telas::BaixaDevolucao baixa;
        baixa.codigoCliente = cliente;
        baixa.sqlTitulosAbertos = sql;
        // The handler is queued before Open because Open shows the screen modally and returns once
        // it is closed. Setting mrCancel after drive closes it, so references to its widgets
        // belong inside the callback.
        script.ExpectModal("F_Recebimento_Titulo", [&](Form& f) {
            drive(static_cast<TF_Recebimento_Titulo&>(f));
            f.SetModalResult(mrCancel);
        });
        ScreenRegistry::Open(velmo::telas::kRecebimentoTitulo, nullptr, baixa);
    }
    // A second session of the same database user.
    std::string naOutra(const std::string& sql) {
        // The second session is opened on first use and then kept for the rest of the test, so
        // rows private to it are still there at the next call.
        if (!outra) outra = PQconnectdb(sessaoClone.c_str());
        PGresult* r = PQexec(outra, sql.c_str());
        // Gives the first column of the first row, or an empty text for a command or a result
        // without rows. The value is copied into a std::string before PQclear because PQgetvalue
        // points into the result.
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        return v;
    }
    static std::vector<std::string> chaves(Grid& g) {
        std::vector<std::string> v;
        for (int i = 0; i < g.ViewRowCount(); ++i) v.push_back(g.ViewText(i, "SEQUENCIAL_TITULO_RECEBER").toStdString());
        return v;
    }
    PGconn* outra = nullptr;
};

TEST_F(RecebimentoTitulo, EveryTextOfTheScreenPreparesAgainstTheSchema) {
    // Proves that the screen's texts are in the catalog at all; with none registered the loop
    // below would find no failure and pass.
    ASSERT_TRUE(platform::db::SqlCatalog::contains(QStringLiteral("RecebimentoTitulo.Q_Baixa_Movimentos_SQL")));
    // The texts are checked inside a transaction that is rolled back at the end. The returned list
    // covers the whole catalog, hence the filter on the screen's prefix.
    db().startTransaction();
    for (const auto& f : platform::db::checkSqlCatalog(db()))
        if (f.name.startsWith(QStringLiteral("RecebimentoTitulo.")))
            ADD_FAILURE() << f.name.toStdString() << ": " << f.message.toStdString();
    db().rollback();
}

TEST_F(RecebimentoTitulo, TheWizardOpensItOnTheCustomerLockedAndTheMonthAndTitleClicksShapeTheList) {
    // The expected counts are read from the view itself before the screen opens, so they follow
    // the demo's rows. The month filter compares the month without the year: titles due in the
    // same month of two years both count.
    const int abertos = std::stoi(valorSql("SELECT count(*) FROM velmo_fin.v_titulo_receber_aberto WHERE codigo_cliente = 1"));
    const std::string mes = valorSql("SELECT to_char(data_vencimento, 'MM') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 16303");
    const int doMes = std::stoi(valorSql("SELECT count(*) FROM velmo_fin.v_titulo_receber_aberto WHERE codigo_cliente = 1 "
                                         "AND to_char(data_vencimento, 'MM') = '" + mes + "'"));
    ASSERT_GE(abertos, 3);
    abre(1, [&](TF_Recebimento_Titulo& r) {
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Liquidação de Títulos"));
        for (QWidget* x : std::initializer_list<QWidget*>{r.DBLookupComboBox1, r.DBLookupComboBox3, r.DataBase, r.ComboBox1, r.Edit2,
                                                           r.Edit_Mes, r.b_cliente})
            EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
        EXPECT_EQ(r.ComboBox1->Text(), QStringLiteral("Cliente"));
        EXPECT_EQ(r.DBLookupComboBox3->currentText(), QStringLiteral("(0) <Todas> "));
        EXPECT_EQ(r.DataBase->Date(), hojeNoServidor());
        // Month 0: every due month.
        EXPECT_EQ(r.DBGrid3->ViewRowCount(), abertos);
        EXPECT_FALSE(layout::SavePicture(r, "recebimento_titulo_pendentes.png").isEmpty());
        EXPECT_TRUE(r.b_detalhes->isEnabled());
        const auto antes = chaves(*r.DBGrid3);
        r.DBGrid3->ClickTitle(r.DBGrid3->ColumnIndex(QStringLiteral("VALOR")));
        std::vector<double> valores;
        for (int i = 0; i < r.DBGrid3->ViewRowCount(); ++i) valores.push_back(r.DBGrid3->ViewValue(i, "VALOR").toDouble());
        EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
        EXPECT_EQ(r.DBGrid3->ViewRowCount(), int(antes.size()));
        // The field is disabled for the clerk, but setText from code still works; the new month
        // takes effect when b_executa runs the query again.
        r.Edit_Mes->setText(QString::fromStdString(mes));
        r.b_executa->Press();
        EXPECT_EQ(r.DBGrid3->ViewRowCount(), doMes);
        r.Edit2->setText(QStringLiteral("0"));
        r.b_executa->Press();
        EXPECT_FALSE(r.Q_Titulo_Aberto->Active());
        EXPECT_FALSE(r.b_detalhes->isEnabled());
    });
}

// The text lists title 16302 only if DATA_BASE is bound and EMPRESA and LOCAL are both 0. The
// single row in the grid therefore proves two things: the caller's text replaced the screen's own,
// and the screen binds those three parameters to it.
TEST_F(RecebimentoTitulo, TheGoodsReturnScreensTextIsTheOneRun) {
    abre(1, [&](TF_Recebimento_Titulo& r) { EXPECT_EQ(chaves(*r.DBGrid3), std::vector<std::string>{"16302"}); },
         QStringLiteral("SELECT V.*, 0 AS VALOR_MULTA, 0 AS VALOR_MORA, V.VALOR_ABERTO AS VALOR_ATUALIZADO "
                        "FROM VELMO_FIN.V_TITULO_RECEBER_ABERTO V WHERE V.SEQUENCIAL_TITULO_RECEBER = 16302 "
                        "AND CAST(:DATA_BASE AS date) IS NOT NULL AND CAST(:EMPRESA AS numeric) = 0 AND CAST(:LOCAL AS numeric) = 0 "));
}

// Work rows belong to a session, not to a user: the second session holds title 16301 and this one
// holds 16302 and 16303, so this one counts 2 where a shared table would give 3.
TEST_F(RecebimentoTitulo, TwoSessionsOfOneUserKeepTheirOwnWorkRows) {
    naOutra("INSERT INTO work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, "
            "valor_bruto, valor_liquido) VALUES (1, 1, 16301, 1850, 1850)");
    executaSql("INSERT INTO work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, "
               "valor_bruto, valor_liquido) VALUES (1, 1, 16302, 2400, 2400), (1, 1, 16303, 980.50, 980.50)");
    EXPECT_EQ(valorSql("SELECT count(*) FROM work_recebimento"), "2");
    db().startTransaction();
    // An uncommitted change used as a witness: were the opening of the screen to commit, the
    // second session would read PENDENTE instead of LQ16303-1.
    executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo = 'PENDENTE' WHERE sequencial_titulo_receber = 16303");
    abre(1, [&](TF_Recebimento_Titulo&) {
        // Opening empties this session's rows only, and commits nothing.
        EXPECT_EQ(valorSql("SELECT count(*) FROM work_recebimento"), "0");
        EXPECT_EQ(naOutra("SELECT string_agg(CAST(sequencial_titulo_receber AS text), ',') FROM work_recebimento"), "16301");
        EXPECT_TRUE(db().inTransaction());
    });
    EXPECT_EQ(naOutra("SELECT numero_titulo FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 16303"), "LQ16303-1");
    db().rollback();
}

TEST_F(RecebimentoTitulo, EachSettledKindSwitchesTheDetailAndTheButtons) {
    // One row per kind of settled movement: the query that must feed the detail grid, the titles
    // it lists joined by commas, and the state of the three buttons. A conversion covers two
    // titles, can be neither modified nor cancelled by title, and is the one kind here that shows
    // the print button.
    const struct {
        const char* especie;
        const char* detalhe;
        const char* titulos;
        bool modifica, cancelaTitulo, imprime;
    } casos[] = {
        {"T I T", "Q_Recebimento_Fatura", "LQ16311-1", true, false, false},
        {"DEP", "Q_Recebimento", "LQ16312-1", true, true, false},
        {"P R E", "Q_Recebimento_Titulo_Cheque", "LQ16313-1", true, false, false},
        {"CONV.", "Q_Recebimento_Conversao", "LQ16314-1,LQ16315-1", false, false, true},
    };
    abre(1, [&](TF_Recebimento_Titulo& r) {
        EXPECT_EQ(r.permite_cancelar, 1);
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        EXPECT_FALSE(r.b_detalhes->isEnabled());
        EXPECT_EQ(r.DBLookupComboBox2->currentText(), QStringLiteral("<Todos>"));
        r.SpeedButton1->Press();
        ASSERT_TRUE(r.Q_Baixa->Active());
        EXPECT_TRUE(r.b_cancelar->isEnabled());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.especie);
            // Clicking a movement switches DS_Detalhe to another query according to its ESPECIE;
            // the data set's object name tells which one is in place.
            ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid1, *r.Q_Baixa, QStringLiteral("ESPECIE"), QString::fromUtf8(c.especie)));
            EXPECT_EQ(r.DS_Detalhe->DataSet()->objectName(), QString::fromLatin1(c.detalhe));
            QStringList titulos;
            for (int i = 0; i < r.DBGrid2->ViewRowCount(); ++i) titulos << r.DBGrid2->ViewText(i, "NUMERO_TITULO");
            EXPECT_EQ(titulos.join(','), QString::fromLatin1(c.titulos));
            EXPECT_EQ(r.b_modifica->isEnabled(), c.modifica);
            EXPECT_EQ(r.SpeedButton2->isEnabled(), c.cancelaTitulo);
            EXPECT_EQ(r.B_Imprime->isVisibleTo(&r), c.imprime);
            if (std::string(c.especie) == "DEP") layout::SavePicture(r, "recebimento_titulo_liquidados.png");
        }
        // A period without movements.
        r.DataInicial->SetDate(QDate(2001, 1, 1));
        r.DataFinal->SetDate(QDate(2001, 1, 31));
        r.SpeedButton1->Press();
        EXPECT_EQ(r.DBGrid1->ViewRowCount(), 0);
        EXPECT_EQ(r.DBGrid2->ViewRowCount(), 0);
        EXPECT_FALSE(r.b_cancelar->isEnabled());
        EXPECT_FALSE(r.b_modifica->isEnabled());
    });
    // Without an employee row the user may not cancel.
    executaSql("UPDATE velmo_rh.funcionario SET username = 'OUTRO_' || codigo_funcionario WHERE upper(username) = upper(session_user)");
    abre(1, [&](TF_Recebimento_Titulo& r) {
        EXPECT_EQ(r.permite_cancelar, 0);
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        r.SpeedButton1->Press();
        // Movements are listed, so the disabled button comes from the missing permission and not
        // from an empty list.
        EXPECT_GT(r.DBGrid1->ViewRowCount(), 0);
        EXPECT_FALSE(r.b_cancelar->isEnabled());
    });
}

// Adds the line dialog to the fixture: linha puts one work row on title 16301, edits it through
// the dialog and hands the still open settlement screen to a second callback for the checks.
class LinhaRecebimento : public RecebimentoTitulo {
protected:
    void SetUp() override {
        RecebimentoTitulo::SetUp();
        executaSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
                   "(16391, 1, 916391, 'JUROS RECEBIDOS') ON CONFLICT DO NOTHING");
    }
    // The line dialog on the work row of title 16301, from the settlement screen (return mode or
    // the Local list on company 1 with every line permitted).
    // `valores`: gross, net, surcharges and discounts of the work row.
    void linha(bool devolucao, const std::function<void(TF_Recebimento_Titulo_Banco_Detalhe&)>& drive,
               const std::function<void(TF_Recebimento_Titulo&)>& depois, const std::string& valores = "1850, 1850, 0, 0, 0, 0") {
        // The work row is inserted after the screen has opened, because opening empties the
        // session's work rows. The text of `valores` goes in as six SQL values: gross, net, two
        // surcharges, two discounts.
        abre(1, [&](TF_Recebimento_Titulo& r) {
            executaSql("INSERT INTO work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, "
                       "valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data) "
                       "VALUES (1, 1, 16301, " + valores + ", CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)))");
            // Switches the screen out of return mode. The insert makes sure company 1 has a
            // parameter row and the update then opens the four amounts and four accounts; the
            // company is chosen last, when its permissions are already stored.
            if (!devolucao) {
                r.devolucao = false;
                executaSql("INSERT INTO velmo_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
                           "UPDATE velmo_fin.parametros SET rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1, "
                           "rec_desconto1_permite_conta = 1, rec_desconto2_permite_conta = 1, rec_acrescimo1_permite_valor = 1, "
                           "rec_acrescimo2_permite_valor = 1, rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1 "
                           "WHERE codigo_empresa = 1");
                r.DBLookupComboBox1->SetKeyValue(1);
            }
            // The query is closed, rebuilt from its base text with a filter on 16301, and opened
            // again, so the inserted row becomes the record the dialog edits.
            r.Q_Recebimento_Titulo->Close();
            r.Q_Recebimento_Titulo->SetSql(r.sql_anterior + QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (16301)"));
            r.Q_Recebimento_Titulo->Open();
            auto* d = Form::Create<TF_Recebimento_Titulo_Banco_Detalhe>(&r);
            script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe", [&](Form& f) { drive(static_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(f)); });
            platform::db::Query* q = r.Q_Recebimento_Titulo;
            d->AlteraRegistro(q);
            // Tag is read before Free destroys the dialog: 1 after a save, 0 after leaving.
            ultimoTag = d->Tag;
            d->Free();
            depois(r);
        });
    }
    static void digita(TF_Recebimento_Titulo_Banco_Detalhe& d, platform::ui::DBEdit* e, const char* texto) {
        // The amounts are recomputed when the field loses the focus, so the helper enters the
        // field, types, and moves to the notes.
        d.SetActiveControl(e);
        e->TypeText(QString::fromUtf8(texto));
        d.SetActiveControl(d.DBMemo_Observacao);
    }
    int ultimoTag = -1;
};

// Two directions of one sum. With RadioButton1 the net follows: 1850 + 10 = 1860.00. With
// RadioButton2 the net stays and the gross follows: 1860 - 20 = 1840.00, then 1860 - 0.01 =
// 1859.99. The first save is refused while surcharge 1 has an amount but no account, and one cent
// is enough for that.
TEST_F(LinhaRecebimento, SurchargesMoveTheNetOrTheGrossAndAnAmountNeedsItsAccount) {
    linha(false, [&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Recebimento Título"));
        layout::SavePicture(d, "recebimento_titulo_linha.png");
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_FALSE(d.DBEdit_Liquido->isEnabled());
        EXPECT_TRUE(d.DBEdit_Acrescimo1->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        digita(d, d.DBEdit_Acrescimo1, "10");
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_LIQUIDO").AsDecimal().toString(), "1860.00");
        d.RadioButton2->click();
        EXPECT_TRUE(d.DBEdit_Liquido->isEnabled());
        EXPECT_FALSE(d.DBEdit_Bruto->isEnabled());
        digita(d, d.DBEdit_Acrescimo1, "20");
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_BRUTO").AsDecimal().toString(), "1840.00");
        digita(d, d.DBEdit_Acrescimo1, "0,01");
        script.Expect("MessageDlg", QStringLiteral("Falta Conta Acréscimo 1 !"), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(d.isVisible());
        digita(d, d.DBEdit11, "916391");
        EXPECT_EQ(d.Label_CA1->text(), QStringLiteral("JUROS RECEBIDOS"));
        d.B_Grava->Press();
    }, [&](TF_Recebimento_Titulo&) {
        EXPECT_EQ(ultimoTag, 1);
        EXPECT_EQ(valorSql("SELECT acrescimo1 || ' ' || valor_bruto || ' ' || valor_liquido || ' ' || conta_acrescimo1 "
                           "FROM work_recebimento"), "0.01 1859.99 1860.00 16391");
    });
}

// A line prepared with the title's updated value as its net and an early-payment discount opens
// with the net its amounts give, which is what a save stores.
TEST_F(LinhaRecebimento, TheLineOpensWithTheNetItsAmountsGive) {
    linha(false, [&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        EXPECT_EQ(d.DBEdit_Liquido->text(), QStringLiteral("1.813,00"));
        digita(d, d.DBEdit13, "916391");
        d.B_Grava->Press();
    }, [&](TF_Recebimento_Titulo&) {
        EXPECT_EQ(valorSql("SELECT valor_bruto || ' ' || valor_liquido || ' ' || desconto1 FROM work_recebimento"), "1850.00 1813.00 37.00");
    }, "1850, 1889, 0, 0, 37, 0");
}

// A return's line follows company 0's parameters: the demo's open every amount and account.
TEST_F(LinhaRecebimento, InReturnModeTheLineFollowsCompanyZerosParameters) {
    linha(true, [&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit_Acrescimo1, d.DBEdit_Acrescimo2, d.DBEdit_Desconto1, d.DBEdit_Desconto2,
                                                           d.DBEdit11, d.DBEdit12, d.DBEdit13, d.DBEdit14, d.b_ca1, d.b_cd2})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        d.B_Sair->Press();
    }, [&](TF_Recebimento_Titulo&) {});
}

TEST_F(LinhaRecebimento, InReturnModeTheSavedLineReachesTheWorkRowsAndDeletingRemovesIt) {
    executaSql("DELETE FROM velmo_fin.parametros WHERE codigo_empresa = 0");
    linha(true, [&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        // Company 0 has no parameter row: no amount or account may be changed.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit_Acrescimo1, d.DBEdit_Acrescimo2, d.DBEdit_Desconto1, d.DBEdit_Desconto2,
                                                           d.DBEdit11, d.DBEdit12, d.DBEdit13, d.DBEdit14, d.b_ca1, d.b_cd2})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        digita(d, d.DBEdit_Bruto, "1500");
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_LIQUIDO").AsDecimal().toString(), "1500.00");
        d.B_Grava->Press();  // 0 without account saves
    }, [&](TF_Recebimento_Titulo& r) {
        EXPECT_EQ(ultimoTag, 1);
        EXPECT_EQ(r.Q_Recebimento_Titulo->FieldByName("VALOR_LIQUIDO").AsDecimal().toString(), "1500.00");
        EXPECT_EQ(valorSql("SELECT valor_bruto || ' ' || valor_liquido FROM work_recebimento"), "1500.00 1500.00");
        auto* d = Form::Create<TF_Recebimento_Titulo_Banco_Detalhe>(&r);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        platform::db::Query* q = r.Q_Recebimento_Titulo;
        // The deletion asks first; the answer Yes queued above removes the row from the work table
        // itself, not just from the grid.
        d->ExcluiRegistro(q);
        d->Free();
        EXPECT_EQ(valorSql("SELECT count(*) FROM work_recebimento"), "0");
    });
    // Leaving keeps the row as it was, with Tag 0.
    linha(true, [&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        // This second run opens the screen anew and inserts a fresh row of 1850, so the deletion
        // above has no effect on it. The 1000 typed here is dropped on leaving.
        digita(d, d.DBEdit_Bruto, "1000");
        d.B_Sair->Press();
    }, [&](TF_Recebimento_Titulo&) {
        EXPECT_EQ(ultimoTag, 0);
        EXPECT_EQ(valorSql("SELECT valor_liquido FROM work_recebimento"), "1850.00");
    });
}

}  // namespace
