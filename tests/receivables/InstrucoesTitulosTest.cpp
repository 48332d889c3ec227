// The collection-instruction screen on a clone of the demo: the word search with its value bound,
// the sort, search-and-include, pending lines added and removed for one and for several titles,
// the refusals of the instruction, species, account and complement checks, the species change
// with the fine and daily interest of the four settings, the all-or-nothing confirmation, and the
// observation viewer's scroll bar.
#include <gtest/gtest.h>

#include <algorithm>

#include <QItemSelectionModel>
#include <QTableView>

#include <set>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Controls.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Instrucao_Titulo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

using namespace platform::ui;
using receivables::TF_Instrucao_Titulo;
using receivables::TF_Instrucao_Titulo_Detalhe;

namespace {

// Drives the collection-instruction screen through its own controls, as a clerk would, and
// compares what the grids and labels show with values read straight from the cloned database.
// SetUp opens a fresh form for each test, and the helpers work on that one form. Dialogs and
// messages are answered by handlers queued in the script, so each expectation must be registered
// before the press or focus change that brings the dialog up. The tests follow a line from typed
// code and search, through the pending list, to the confirmed rows in the database.
class InstrucoesTitulos : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The doubled quote stores O'BRIEN with one apostrophe. The word-search test types that
        // name to show that a quote in the text does not disturb the query.
        executaSql("UPDATE velmo_fin.cliente SET razao_social = 'O''BRIEN CARNES LTDA' WHERE codigo_cliente = 9651");
        t = Form::Create<TF_Instrucao_Titulo>(nullptr);
        t->Show();
    }
    void TearDown() override {
        // The pointer is still null if SetUp stopped before creating the form. The form is freed
        // before the base teardown because it works on the clone that the base class set up.
        if (t) t->Free();
        BibliotecaClonada::TearDown();
    }
    // Types into a field and leaves it for the word-search text (its exit rule runs).
    void digita(CustomEdit* campo, const char* texto) {
        // Entering the field first matters, since only a field that had the focus can be left.
        // When its exit rule refuses the text the focus ends up back on the field, which the tests
        // check through ActiveControl.
        t->SetActiveControl(campo);
        campo->TypeText(QString::fromUtf8(texto));
        t->SetActiveControl(t->Word_Search);
    }
    // Without a button the plain search is pressed; passing SpeedButton2 searches and includes,
    // which also opens the detail dialog for the current title.
    void pesquisa(const char* campo, const char* operador, const char* texto, SpeedButton* botao = nullptr) {
        // The captions must match the list entries exactly: findText returns -1 for an unknown
        // one, and the search would then run without the intended field or operator.
        t->ComboBox1->SetItemIndex(t->ComboBox1->findText(QString::fromUtf8(campo)));
        t->ComboBox2->SetItemIndex(t->ComboBox2->findText(QString::fromUtf8(operador)));
        t->Word_Search->setText(QString::fromUtf8(texto));
        (botao ? botao : t->B_Pesquisa)->Press();
    }
    // Reads the rows the grid shows, not the dataset behind it. Being a set, the result ignores
    // order and would not reveal a title listed twice.
    std::set<long long> titulos() {
        std::set<long long> v;
        for (int i = 0; i < t->DBGrid1->ViewRowCount(); ++i) v.insert(t->DBGrid1->ViewText(i, "CHAVE").toLongLong());
        return v;
    }
    // The expected side of the comparisons: the keys of unsettled titles with a local company that
    // meet the condition, fetched without going through the screen.
    std::set<long long> chavesSql(const std::string& condicao) {
        std::set<long long> v;
        const std::string lista = valorSql("SELECT string_agg(CAST(sequencial_titulo_receber AS text), ',') FROM velmo_fin.v_titulo_receber "
                                           "WHERE data_baixa IS NULL AND codigo_empresa_local IS NOT NULL AND " + condicao);
        // Skipping empty parts turns an empty list into an empty set. Otherwise the empty text
        // would convert to 0 and the set would hold a title that does not exist.
        for (const QString& s : QString::fromStdString(lista).split(u',', Qt::SkipEmptyParts)) v.insert(s.toLongLong());
        return v;
    }
    void seleciona(std::initializer_list<long long> chaves) {
        auto& g = *t->DBGrid1;
        // Earlier selections are dropped so that only the given keys count. Each match is then
        // added by selecting its first cell with the Rows flag, which widens it to the whole row.
        g.View()->clearSelection();
        for (long long c : chaves)
            for (int i = 0; i < g.ViewRowCount(); ++i)
                if (g.ViewText(i, "CHAVE").toLongLong() == c)
                    g.View()->selectionModel()->select(g.View()->model()->index(i, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Catches a key that the current search does not list. A failed ASSERT leaves only this
        // helper, so the calling test still goes on.
        ASSERT_EQ(g.SelectedRecords().size(), chaves.size());
    }
    // The detail dialog shown next, driven; OK unless `ok` is false.
    void detalhe(const char* complemento, const char* observacao, bool ok = true) {
        // The handler runs later, when a press opens the dialog and this helper has already
        // returned. It therefore captures the arguments by copy; capturing them by reference would
        // leave it reading dead parameters.
        script.ExpectModal("F_Instrucao_Titulo_Detalhe", [=, this](Form& f) {
            auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            EXPECT_EQ(d.windowTitle(), "Detalhes Instrução");
            EXPECT_FALSE(d.DBEdit_Data->isEnabled());
            // The date comes from the server's clock, so the test does not depend on the
            // workstation's date.
            EXPECT_EQ(d.DBEdit_Data->Date(), hojeNoServidor());
            // A null complement leaves the field alone, as instruction 1714 needs: its complement
            // is read-only and already filled with a point.
            if (complemento) {
                d.SetActiveControl(d.DBEdit_Complemento);
                d.DBEdit_Complemento->TypeText(QString::fromUtf8(complemento));
            }
            d.SetActiveControl(d.DBMemo_Observacao);
            d.DBMemo_Observacao->SetText(QString::fromUtf8(observacao));
            (ok ? d.B_OK : d.B_Cancela)->Press();
        });
    }
    // Writes each pending line as key:date:complement:observation, joined by spaces, so that a
    // single comparison covers the whole list.
    std::string linhas() {
        QStringList v;
        ForEachRecord(*t->Q_Instrucao, [&] {
            auto& q = *t->Q_Instrucao;
            v << q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + u':' + q.FieldByName("DATA").AsString() + u':' +
                     q.FieldByName("COMPLEMENTO").AsString() + u':' + q.FieldByName("OBSERVACAO").AsString();
        });
        // The list has no order of its own: the lines by title key.
        std::sort(v.begin(), v.end(), [](const QString& a, const QString& b) {
            // Compares the keys as numbers; as text, 10001 would come before 9601.
            return a.section(u':', 0, 0).toLongLong() < b.section(u':', 0, 0).toLongLong();
        });
        return v.join(' ').toStdString();
    }
    void esperaErro(QString* texto = nullptr) {
        // To be called before the action that fails. Pressing the button closes the error form,
        // without which the modal call would not return to the test.
        script.ExpectModal("F_Erro", [texto](Form& f) {
            if (texto) *texto = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    // The amount is given with a decimal point and goes through FormatFloat, so the expected text
    // has the separator in force. The pattern has no thousands grouping, unlike the grid's
    // ",0.00".
    QString total(const char* valor) { return rtl::FormatFloat(QStringLiteral("0.00"), rtl::Decimal::fromString(QString::fromLatin1(valor))); }
    // The species change of instruction 1715 to this species, on local company 1 and this account.
    void alteraEspecie(const char* especie, const char* conta) {
        // The order follows the screen: the code comes first, since leaving it with 1715 sends the
        // focus to the species. The species then reveals the account and the fine and interest
        // panels, and the local company is filled before the account.
        digita(t->Edit_Instrucao, "1715");
        EXPECT_EQ(t->ActiveControl(), t->Edit_Especie);
        digita(t->Edit_Especie, especie);
        EXPECT_TRUE(t->pnlContaCorrente->isVisible());
        EXPECT_TRUE(t->pnlMoraMulta->isVisible());
        digita(t->EdtEmpresaLocal, "1");
        EXPECT_FALSE(t->lblEmpresaLocal->text().isEmpty());
        if (*conta) digita(t->EdtContaCorrente, conta);
    }
    // One test frees this form and opens another in its place; TearDown then frees whichever form
    // it points to.
    TF_Instrucao_Titulo* t = nullptr;
};

TEST_F(InstrucoesTitulos, EveryTextOfTheScreenPreparesAgainstTheSchema) {
    // Guards the loop below: if the catalogue had no texts for this screen, the loop would find
    // nothing to report and the test would pass without checking anything.
    ASSERT_TRUE(platform::db::SqlCatalog::contains(QStringLiteral("InstrucaoTitulo.Q_PastasFechadas_SQL")));
    // The check covers the whole catalogue, but only failures under this screen's prefix count
    // here. The rollback discards whatever the check did in the transaction.
    db().startTransaction();
    for (const auto& f : platform::db::checkSqlCatalog(db()))
        if (f.name.startsWith(QStringLiteral("InstrucaoTitulo.")))
            ADD_FAILURE() << f.name.toStdString() << ": " << f.message.toStdString();
    db().rollback();
}

TEST_F(InstrucoesTitulos, TheWordSearchBindsItsTextAndTheSortKeepsOneOrder) {
    EXPECT_EQ(t->windowTitle(), "Instruções");
    EXPECT_EQ(t->ComboBox1->currentText(), "Favorecido");
    EXPECT_EQ(t->ComboBox2->currentText(), "Contendo");
    EXPECT_EQ(t->DBLookupComboBox1->currentText(), "<Todas>");
    EXPECT_EQ(t->Lb_Instrucao->text(), "< Nenhum >");
    EXPECT_FALSE(t->b_remove->isEnabled());
    EXPECT_FALSE(t->b_confirmar->isEnabled());

    pesquisa("Favorecido", "Contendo", "O'BRIEN");
    EXPECT_EQ(titulos(), chavesSql("codigo_cliente = 9651"));
    // The typed name is absent from the SQL text, so it travelled as a bound value and its
    // apostrophe never became part of the statement.
    EXPECT_FALSE(t->Q_Titulo->SqlText().contains(QLatin1String("BRIEN")));
    EXPECT_TRUE(t->b_adiciona->isEnabled());

    // Each row pairs a search with a condition written by hand. An empty "Contendo" matches
    // whatever has a description. The value is compared as text, so 987.45 counts as >= 10000
    // because "9" sorts after "1". The last row's quotes and OR are searched as plain characters
    // and match no number.
    const struct {
        const char *campo, *operador, *texto, *condicao;
    } casos[] = {
        {"Favorecido", "Contendo", "", "descricao_titulo IS NOT NULL"},
        {"Numero", "=", "D9601-1", "numero_titulo = 'D9601-1'"},
        {"Numero", "Iniciado", "d960", "numero_titulo LIKE 'D960%'"},  // typed small, searched in capitals
        {"Favorecido", "Finalizado", "BOI NOBRE LTDA", "descricao_titulo LIKE '%BOI NOBRE LTDA'"},
        {"Valor", ">=", "10000", "CAST(valor AS text) >= '10000'"},
        {"Numero", "Contendo", "X' OR '1'='1", "false"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.texto);
        pesquisa(c.campo, c.operador, c.texto);
        EXPECT_EQ(titulos(), chavesSql(c.condicao));
    }

    pesquisa("Favorecido", "Contendo", "");
    const int valor = t->DBGrid1->ColumnIndex(QStringLiteral("VALOR"));
    t->DBGrid1->ClickTitle(valor);
    t->DBGrid1->ClickTitle(valor);
    // Sorting twice must replace the earlier ORDER BY; a second clause appended to the first would
    // make the statement invalid.
    EXPECT_EQ(t->Q_Titulo->SqlText().count(QLatin1String("\nORDER BY ")), 1);
    // After the second click the order is ascending, so the first row must hold the smallest value
    // among the open titles, written in the grid's own format.
    EXPECT_EQ(t->DBGrid1->ViewText(0, "VALOR"),
              rtl::FormatFloat(QStringLiteral(",0.00"),
                               rtl::Decimal::fromString(QString::fromStdString(valorSql(
                                   "SELECT min(valor) FROM velmo_fin.v_titulo_receber WHERE data_baixa IS NULL AND codigo_empresa_local IS NOT NULL")))));
    EXPECT_TRUE(layout::NumbersFormatted(*t));
}

TEST_F(InstrucoesTitulos, PeriodAndClosedFoldersNarrowTheSearch) {
    // Titles 9601 to 9603 in load 1's closed folder, sent by slip; 9602 already has an instruction
    // that goes to the bank, 9603 is of another title species.
    executaSql("UPDATE velmo_ven.romaneio SET data_baixa = velmo.sysdate() WHERE sequencial_romaneio = 1;"
               "INSERT INTO velmo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida) "
               "VALUES (97101, 1, 9601), (97102, 1, 9602), (97103, 1, 9603);"
               "UPDATE velmo_fin.especie_titulo SET remessa_bancaria = 1 WHERE sequencial_especie_titulo IN (9601, 9602);"
               "UPDATE velmo_fin.titulo_receber SET sequencial_especie_titulo = 9602 WHERE sequencial_titulo_receber = 9603;"
               "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) VALUES (9602, 1711, '1')");
    EXPECT_FALSE(t->DataInicial->isVisible());
    t->CheckBox2->Press();
    EXPECT_TRUE(t->cbEspecie->isVisible());
    EXPECT_FALSE(t->cbEspecie->Checked());
    EXPECT_FALSE(t->edEspecie->isEnabled());
    pesquisa("Favorecido", "Contendo", "");
    // The species filter is still off, so 9603 stays in spite of its other species. Only 9602
    // drops out, because of the instruction it already has.
    EXPECT_EQ(titulos(), (std::set<long long>{9601, 9603}));
    // Ticking the species box enables its field and moves the focus there, ready for the code.
    t->cbEspecie->Press();
    EXPECT_TRUE(t->edEspecie->isEnabled());
    EXPECT_EQ(t->ActiveControl(), t->edEspecie);
    digita(t->edEspecie, "DM");
    EXPECT_EQ(t->lbEspecie->text(), "Duplicata Mercantil");
    pesquisa("Favorecido", "Contendo", "");
    // With species DM, 9603 goes too, leaving the one title that meets the folder, instruction and
    // species conditions together.
    EXPECT_EQ(titulos(), (std::set<long long>{9601}));

    // The period takes the place of the closed folders.
    t->CheckBox1->Press();
    // The two filters exclude each other: choosing the period unticks the closed folders and hides
    // the species box that belongs to them.
    EXPECT_FALSE(t->CheckBox2->Checked());
    EXPECT_FALSE(t->cbEspecie->isVisible());
    EXPECT_TRUE(t->DataInicial->isVisible());
    EXPECT_EQ(t->DataInicial->Date(), hojeNoServidor());
    EXPECT_TRUE(t->rbVencimento->isChecked());
    // The day is read from title 9605 rather than written as a fixed date, so the test follows the
    // due dates that the clone holds.
    const QDate vencimento = QDate::fromString(
        QString::fromStdString(valorSql("SELECT to_char(data_vencimento, 'YYYY-MM-DD') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9605")),
        Qt::ISODate);
    t->DataInicial->SetDate(vencimento);
    t->DataFinal->SetDate(vencimento);
    pesquisa("Favorecido", "Contendo", "");
    const std::string dia = "'" + vencimento.toString(Qt::ISODate).toStdString() + "'";
    // Both ends are the same day, and the condition casts to a date, so the end day counts in full
    // whatever time the title carries.
    EXPECT_EQ(titulos(), chavesSql("CAST(data_vencimento AS date) = " + dia));
    // The dates stay as they are; only the column they apply to changes, from due date to issue
    // date.
    t->rbEmissao->setChecked(true);
    pesquisa("Favorecido", "Contendo", "");
    EXPECT_EQ(titulos(), chavesSql("CAST(data_emissao AS date) = " + dia));
}

TEST_F(InstrucoesTitulos, TheInstructionLookupOffersTheUsersCodesUpToTheCompanysCeiling) {
    // NULL means no ceiling, 1713 is itself still offered, and 0 leaves nothing. Code 1716 is
    // missing even without a ceiling, because this user has no permission for it.
    const struct {
        const char* teto;  // velmo_fin.parametros.codigo_instrucao_cobranca of company 1
        std::set<long long> esperados;
    } casos[] = {{"NULL", {1711, 1712, 1713, 1714, 1715}}, {"1713", {1711, 1712, 1713}}, {"0", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teto);
        // The screen stays open between passes, so the new ceiling must be read when the lookup
        // opens and not once when the form is created.
        executaSql(std::string("UPDATE velmo_fin.parametros SET codigo_instrucao_cobranca = ") + c.teto + " WHERE codigo_empresa = 1");
        std::set<long long> oferecidos;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                if (long long k = p.Query->Fields(1).AsInteger(); k >= 1711 && k <= 1716) oferecidos.insert(k);
            // When the ceiling hides 1712 there is no row to click, so the lookup is cancelled and
            // the code field must stay empty.
            if (testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("Código"), 1712)) p.B_OK->Press();
            else p.B_Cancela->Press();
        });
        // Clears the 1712 left by the previous pass, which would otherwise look like a choice made
        // in this one.
        t->Edit_Instrucao->clear();
        t->SetActiveControl(t->Edit_Instrucao);
        int f3 = Qt::Key_F3;
        t->Edit_Instrucao->OnKeyDown(t->Edit_Instrucao, f3, Qt::NoModifier);
        EXPECT_EQ(oferecidos, c.esperados);
        // A choice is written and its exit rule runs; a closed lookup changes nothing.
        EXPECT_EQ(t->Edit_Instrucao->text(), c.esperados.count(1712) ? "1712" : "");
        if (c.esperados.count(1712)) EXPECT_EQ(t->Lb_Instrucao->text(), "ALTERAR VENCIMENTO PARA");
    }
}

TEST_F(InstrucoesTitulos, TwoSearchesAndIncludesShowBothLessThePendingTitle) {
    digita(t->Edit_Instrucao, "1714");
    EXPECT_EQ(t->Lb_Instrucao->text(), "NÃO PROTESTAR");
    // The first search finds titles, so a line is added at once for the current one.
    script.ExpectModal("F_Instrucao_Titulo_Detalhe", [](Form& f) {
        auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
        EXPECT_TRUE(d.DBEdit_Complemento->ReadOnly());
        EXPECT_EQ(d.DBEdit_Complemento->text(), ".");
        d.B_OK->Press();
    });
    pesquisa("Numero", "Iniciado", "D960", t->SpeedButton2);
    ASSERT_EQ(t->Q_Instrucao->RecordCount(), 1);
    // Which title is current depends on the order of the list, so its key is read from the pending
    // line instead of being assumed.
    const long long pendente = t->Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger();
    // The second search and include opens the dialog as well. Cancelling it adds no line, so the
    // pending list stays at one.
    detalhe(nullptr, "", false);
    pesquisa("Numero", "=", "D9612-1", t->SpeedButton2);
    // The second search adds its title to those of the first instead of replacing them, and the
    // pending title must not come back with it.
    std::set<long long> esperados = chavesSql("numero_titulo LIKE 'D960%' OR numero_titulo = 'D9612-1'");
    esperados.erase(pendente);
    EXPECT_EQ(titulos(), esperados);
    EXPECT_EQ(t->Q_Instrucao->RecordCount(), 1);
}

TEST_F(InstrucoesTitulos, LinesLeaveTheListAddUpAndSeveralTitlesShareOneDialog) {
    digita(t->Edit_Instrucao, "1713");
    pesquisa("Numero", "Iniciado", "D960");
    // Kept so that the list can be checked twice: without 9603 while its line is pending, and
    // whole again once the line is removed.
    const std::set<long long> todos = titulos();
    ASSERT_TRUE(testes::clicaLinhaCom(t->DBGrid1, *t->Q_Titulo, "CHAVE", 9603));
    detalhe("ABC", "uma");
    t->b_adiciona->Press();
    std::set<long long> semUm = todos;
    semUm.erase(9603);
    EXPECT_EQ(titulos(), semUm);
    // 1262.35 is the value of title 9603, the only pending line.
    EXPECT_EQ(t->Lb_Total->text(), total("1262.35"));
    EXPECT_TRUE(t->b_remove->isEnabled());
    EXPECT_TRUE(t->b_confirmar->isEnabled());
    EXPECT_EQ(t->DBGrid2->ViewText(0, "DESCRICAO_INSTRUCAO"), "OBSERVAÇÃO AO BANCO");
    t->b_remove->Press();
    EXPECT_EQ(titulos(), todos);
    EXPECT_EQ(t->Lb_Total->text(), total("0"));
    EXPECT_FALSE(t->b_remove->isEnabled());

    // The keys are given out of order on purpose for the comparison, since the lines are sorted by
    // key. Only one dialog is queued for the three titles, and its answers must reach each line.
    seleciona({9604, 9601, 9602});
    detalhe("XYZ", "três");
    t->b_adiciona->Press();
    const std::string dia = hojeNoServidor().toString("dd/MM/yyyy").toStdString();
    EXPECT_EQ(linhas(), "9601:" + dia + ":XYZ:três 9602:" + dia + ":XYZ:três 9604:" + dia + ":XYZ:três");
    EXPECT_EQ(t->Lb_Total->text(), total("3512.15"));  // 987.45 + 1124.90 + 1399.80
    seleciona({9605, 9606});
    detalhe("NAO", "cancelada", false);
    t->b_adiciona->Press();
    // Cancelling the shared dialog drops the whole selection: neither 9605 nor 9606 becomes a
    // line, and the total stays unchanged.
    EXPECT_EQ(t->Q_Instrucao->RecordCount(), 3);
    EXPECT_EQ(t->Lb_Total->text(), total("3512.15"));

    // A code typed on a fresh screen and not left (a button takes no focus): the species field is
    // still enabled, yet an instruction that changes no species takes the dialog and no species.
    t->Free();
    t = Form::Create<TF_Instrucao_Titulo>(nullptr);
    t->Show();
    pesquisa("Numero", "=", "D9601-1");
    ASSERT_TRUE(t->Edit_Especie->isEnabled());
    // setText does not move the focus, so the exit rule of the code has not run when the add
    // button is pressed.
    t->Edit_Instrucao->setText(QStringLiteral("1713"));
    detalhe("AVISO", "sem sair do código");
    t->b_adiciona->Press();
    ASSERT_EQ(t->Q_Instrucao->RecordCount(), 1);
    EXPECT_TRUE(t->Q_Instrucao->FieldByName("ID_ESPECIE_COBRANCA").IsNull());
    EXPECT_EQ(t->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), "AVISO");
    // The description is present although the field was never left, so adding a line looks up the
    // instruction by itself.
    EXPECT_EQ(t->Q_Instrucao->FieldByName("DESCRICAO_INSTRUCAO").AsString(), "OBSERVAÇÃO AO BANCO");
}

TEST_F(InstrucoesTitulos, RefusalsOfTheCodeSpeciesAccountAndComplement) {
    // The message must be queued first, because it appears inside the focus change that digita
    // makes.
    script.Expect("MessageDlg", "Instrução cobrança inválida !", int(mrOk));
    digita(t->Edit_Instrucao, "9999");
    EXPECT_EQ(script.shown.back().icon, "error");
    EXPECT_EQ(t->ActiveControl(), t->Edit_Instrucao);
    script.Expect("MessageDlg",
                  QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                                 "\"PROTESTAR (SUPERVISOR)\".  Por favor, verifique")
                      .arg(QString::fromStdString(valorSql("SELECT upper(session_user)"))),
                  int(mrOk));
    t->Edit_Instrucao->TypeText(QStringLiteral("1716"));
    t->SetActiveControl(t->Word_Search);
    EXPECT_EQ(script.shown.back().icon, "information");

    digita(t->Edit_Instrucao, "1715");
    EXPECT_EQ(t->ActiveControl(), t->Edit_Especie);
    script.Expect("MessageDlg", "É necessário selecionar uma Espécie Cobrança!", int(mrOk));
    t->SetActiveControl(t->Word_Search);
    EXPECT_EQ(script.shown.back().icon, "warning");
    EXPECT_EQ(t->ActiveControl(), t->Edit_Especie);
    // Leaving the species empty is refused, so a valid one is typed before alteraEspecie moves the
    // focus back to the instruction code.
    t->Edit_Especie->TypeText(QStringLiteral("1711"));

    // Bank 237's species: the number 71100 in two agencies opens the choice.
    script.ExpectModal("F_PesquisaGlobal", [](Form& f) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
        EXPECT_EQ(p.Query->RecordCount(), 2);
        ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("Chave"), 1712));
        p.B_OK->Press();
    });
    alteraEspecie("1711", "71100");
    EXPECT_EQ(t->lblContaCorrente->text(), "Cobrança Bradesco Toledo");
    EXPECT_EQ(t->lblBanco->text(), "237 - Banco Bradesco S.A.");
    EXPECT_EQ(t->lblAgencia->text(), "4321 - Toledo");
    // The account number alone is not unique, so the chosen key is what identifies it. This 1712
    // is an account key; the same number also serves as an instruction and a species in these
    // tests.
    EXPECT_EQ(t->contaCorrenteSelecionada->getSequencialContaCorrente(), 1712);

    // Bank 341's species: 71100 is no account of bank 341.
    digita(t->Edit_Especie, "1712");
    // Choosing the species fills in its daily interest and fine, which the confirmation later
    // applies to the title.
    EXPECT_EQ(t->edtMoraDiaria->text(), "0,04");
    EXPECT_EQ(t->edtMulta->text(), "1,50");
    script.Expect("MessageBox", "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", int(IDOK));
    digita(t->EdtContaCorrente, "71100");
    EXPECT_EQ(script.shown.back().caption, ".:: Atenção ::.");
    EXPECT_EQ(t->ActiveControl(), t->EdtContaCorrente);
    // A refused account also clears the bank label, so no earlier bank stays beside a number that
    // was not accepted.
    EXPECT_TRUE(t->lblBanco->text().isEmpty());
    // An account of bank 341 lets the focus leave the field; the refused number would hold it
    // there for the rest of the test.
    t->EdtContaCorrente->TypeText(QStringLiteral("12345"));

    // The complements: a date, a number not below zero; the dialog stays open on a bad one.
    pesquisa("Numero", "=", "D9601-1");
    // 31/02/2025 fits the date mask but is no real day, and 0 is accepted as the lowest number. A
    // null message marks the text that is no number at all, which brings up the error form instead
    // of a message.
    const struct {
        const char *codigo, *ruim, *mensagem, *bom;
    } casos[] = {
        {"1712", "31/02/2025", "Data inválida. Por favor, verifique!", "28/02/2025"},
        {"1711", "-5", "Não são permitidos valores negativos!", "5,50"},
        {"1711", "abc", nullptr, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruim);
        digita(t->Edit_Instrucao, c.codigo);
        script.ExpectModal("F_Instrucao_Titulo_Detalhe", [&, this](Form& f) {
            auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            // A Qt input mask may carry its blank character after a semicolon, so only the part
            // before it is compared. Just the date instruction has a mask.
            EXPECT_EQ(d.DBEdit_Complemento->inputMask().section(';', 0, 0), std::string(c.codigo) == "1712" ? "99/99/0000" : "");
            d.SetActiveControl(d.DBEdit_Complemento);
            d.DBEdit_Complemento->TypeText(QString::fromUtf8(c.ruim));
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            else esperaErro();
            d.B_OK->Press();
            // The refusal must not close the dialog, since the same handler goes on to correct the
            // complement and press OK again.
            EXPECT_TRUE(d.isVisible());
            d.DBEdit_Complemento->clear();
            d.DBEdit_Complemento->TypeText(QString::fromUtf8(c.bom));
            d.B_OK->Press();
        });
        t->b_adiciona->Press();
        ASSERT_EQ(t->Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(t->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), QString::fromUtf8(c.bom));
        // Returns the title to the search list, so that the next pass can add it again.
        t->b_remove->Press();
    }
}

TEST_F(InstrucoesTitulos, ASpeciesChangeStoresTheSpeciesFineAndInterestByTheSettings) {
    // Title 9901 (origin "D", bank 237, 1850.00) moves to bank 341's species 1712 (0.04 a day, 1.5 fine).
    const struct {
        const char *mora, *multa;
        const char* esperado;  // mora_diaria|multa
    } casos[] = {
        {"METODO_C", "METODO_C", "0.0400|27.7500"},
        {"METODO_C", "S", "0.0400|1.5000"},
        {"metodo_x", "metodo_c", "0.7400|27.7500"},
        {NULL, NULL, "0.7400|1.5000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mora ? c.mora : "-") + "/" + (c.multa ? c.multa : "-"));
        // The 9s are put back in each pass, so the amounts checked must come from this
        // confirmation and not from the one before. Title 9902 gets them too, for the same-bank
        // check after the loop.
        executaSql(std::string("UPDATE velmo.config_velmo SET calculo_mora = ") + (c.mora ? "'" + std::string(c.mora) + "'" : "NULL") +
                   ", calculo_multa = " + (c.multa ? "'" + std::string(c.multa) + "'" : "NULL") +
                   "; UPDATE velmo_fin.titulo_receber SET mora_diaria = 9, multa = 9 WHERE sequencial_titulo_receber IN (9901, 9902)");
        alteraEspecie("1712", "12345");
        EXPECT_EQ(t->contaCorrenteSelecionada->getSequencialContaCorrente(), 4702);
        pesquisa("Numero", "=", "DET-9901");
        t->b_adiciona->Press();  // no dialog for a species change
        ASSERT_EQ(t->Q_Instrucao->RecordCount(), 1);
        // The picture is taken in the first pass only. The fine is compared only after the
        // interest matched, so a row with METODO_C interest needs a fine that is not null.
        if (c.mora && std::string(c.mora) == "METODO_C" && std::string(c.multa) == "METODO_C")
            EXPECT_FALSE(layout::SavePicture(*t, "instrucao_titulos.png").isEmpty());
        script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
        t->b_confirmar->Press();
        EXPECT_EQ(valorSql("SELECT concat_ws('|', mora_diaria, multa) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9901"),
                  c.esperado);
        // A confirmation resets the screen: total, lines, code and account panel are cleared, so
        // the next pass has to enter the species change again.
        EXPECT_EQ(t->Lb_Total->text(), total("0"));
        EXPECT_EQ(t->Q_Instrucao->RecordCount(), 0);
        EXPECT_TRUE(t->Edit_Instrucao->text().isEmpty());
        EXPECT_FALSE(t->pnlContaCorrente->isVisible());
        EXPECT_FALSE(t->b_confirmar->isEnabled());
    }
    // One row for each of the four passes. A species change stores the new species as its
    // complement and a point as its observation, along with the chosen account, the user and the
    // date without a time.
    EXPECT_EQ(valorSql("SELECT count(*) || '|' || min(complemento) || '|' || min(observacao) || '|' || min(seq_conta_corrente) || '|' || "
                       "bool_and(usuario = CAST(velmo.uid() AS text)) || '|' || bool_and(data = date_trunc('day', velmo.sysdate())) "
                       "FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 9901 AND codigo_instrucao = 1715"),
              "4|1712|.|4702|true|true");

    // The same bank: the title keeps its fine and interest.
    executaSql("UPDATE velmo.config_velmo SET calculo_mora = 'METODO_C', calculo_multa = 'METODO_C'");
    // Accepts whichever account is current in the choice, since this part does not depend on which
    // of the two agencies is taken.
    const auto primeiraConta = [](Form& f) { static_cast<velmo::TF_PesquisaGlobal&>(f).B_OK->Press(); };
    script.ExpectModal("F_PesquisaGlobal", primeiraConta);
    alteraEspecie("1711", "71100");
    pesquisa("Numero", "=", "DET-9902");
    script.ExpectModal("F_PesquisaGlobal", primeiraConta);  // the account is checked again on adding
    t->b_adiciona->Press();
    script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
    t->b_confirmar->Press();
    // These are the 9s left by the loop's last update. Species 1711 belongs to the title's own
    // bank, so the confirmation records the instruction without touching either amount.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', mora_diaria, multa) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9902"),
              "9.0000|9.0000");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = 9902 AND codigo_instrucao = 1715"),
              "1");
}

TEST_F(InstrucoesTitulos, AFailingLineLeavesNoRowWrittenAndThePendingLines) {
    // The trigger refuses title 9604 alone, so the rows of 9601 and 9602 would be accepted on
    // their own and only a rollback can keep them out.
    adminSql("CREATE FUNCTION velmo_fin.t_recusa_9604() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF NEW.sequencial_titulo_receber = 9604 THEN RAISE EXCEPTION 'recusada'; END IF; RETURN NEW; END $$; "
             "CREATE TRIGGER recusa_9604 BEFORE INSERT ON velmo_fin.instrucao_titulo FOR EACH ROW EXECUTE FUNCTION velmo_fin.t_recusa_9604()");
    const std::string antes = valorSql("SELECT count(*) FROM velmo_fin.instrucao_titulo");
    digita(t->Edit_Instrucao, "1714");
    pesquisa("Numero", "Iniciado", "D960");
    seleciona({9601, 9602, 9604});
    detalhe(nullptr, "três");
    t->b_adiciona->Press();
    esperaErro();
    t->b_confirmar->Press();
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.instrucao_titulo"), antes);
    // The lines and their total survive the failure and the button stays enabled, so the clerk can
    // confirm again without entering them anew.
    EXPECT_EQ(t->Q_Instrucao->RecordCount(), 3);
    EXPECT_EQ(t->Lb_Total->text(), total("3512.15"));
    EXPECT_TRUE(t->b_confirmar->isEnabled());
    // A transaction left open would carry the failed work into whatever the screen does next.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(InstrucoesTitulos, TheObservationViewerScrollsOnlyPast500Characters) {
    platform::db::MemTable linhas;
    linhas.AddFieldDef(QStringLiteral("OBSERVACAO"), platform::db::FieldType::String, 1024);
    linhas.Open();
    DataSource fonte(nullptr, QStringLiteral("DS_Observacao"), &linhas);
    // The two sizes sit on either side of the limit: 500 characters still show no scroll bar, 501
    // do.
    for (int tamanho : {500, 501}) {
        SCOPED_TRACE(tamanho);
        // Each pass appends a record, which becomes the current one, so the viewer opened next
        // shows the text of this size.
        linhas.Append();
        linhas.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QString(tamanho, u'a'));
        linhas.Post();
        auto* v = Form::Create<receivables::TF_Titulo_Receber_Novo_Observacao_Instrucao>(nullptr, &fonte);
        // The memo is made read-only before the viewer is shown, and the handler then expects only
        // the exit button, with OK hidden.
        v->DBMemo1->setReadOnly(true);
        script.ExpectModal("F_Titulo_Receber_Novo_Observacao_Instrucao", [tamanho](Form& f) {
            auto& o = static_cast<receivables::TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
            EXPECT_EQ(o.windowTitle(), "Observação Instrução");
            EXPECT_EQ(o.DBMemo1->Text().size(), tamanho);
            EXPECT_EQ(o.DBMemo1->verticalScrollBarPolicy(), tamanho > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(o.DBMemo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_FALSE(o.B_OK->isVisible());
            EXPECT_TRUE(o.B_Sair->isVisible());
            o.B_Sair->Press();
        });
        v->ShowModal();
        // The form was created without an owner and still exists after its modal call ends, so
        // each pass frees its own.
        v->Free();
    }
}

}  // namespace
