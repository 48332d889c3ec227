// The cost distribution of a payable title on a clone of the demo (its saves commit): the account
// check under the unified chart, the commitment and cost-object searches and exits with their
// warnings, the accounting label, the history panel, the closed purchase note, the save's checks
// and the totals after every close.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "payables/AbreTitulo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/rtl/Decimal.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/Saida.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;

namespace custotest {

using Tela = payables::TF_Titulo_Pagar_Detalhe_Custo;

// The clerk (the session's user) may use the fleet, expedition and slaughter cost objects.
// Title 99691 of company 1, 1.000,00, of the demo's supplier 99591. Beside the demo's
// commitments: 15 linked only to a cost object the clerk may not use, 16 inactive, 17 not
// financial; the revenue commitment 31 linked to the fleet; commitment 13 on the expedition
// without an account.
const char kTitulo[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (99690, 'VELMO_LOGIN', 'Faturista');
INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (9911, 99690), (9912, 99690), (9913, 99690);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor, sequencial_especie_titulo, usuario_criacao, origem) VALUES (99691, 'T-99691', 1, 99591, date '2026-12-01', date '2026-12-31', 1000.00, 25501, 'VELMO_LOGIN', 'M');
INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  (15, 'Material de Escritório', 991, 1, 1), (16, 'Fretes Antigos', 991, 0, 1), (17, 'Provisões', 991, 1, 0);
INSERT INTO velmo_ger.empenho_conta (id_empenho_conta, codigo_empenho, codigo_empresa, codigo_objeto_custo, conta) VALUES
  (99691, 15, 1, 9914, 3101), (99692, 16, 1, 9911, NULL), (99693, 17, 1, 9911, NULL), (99694, 31, 1, 9911, NULL),
  (99695, 13, 1, 9912, NULL);
)SQL";

// The warning expected when the commitment field is left with an unknown code while the unified
// chart is on. There the code typed is an account, so the text speaks of the chart of accounts and
// not of commitments.
const char kContaNaoEncontrada[] =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
    "financeiro! Verifique o cadastro de Conta Contábil!";
// The counterpart of the text above for the chart that is not unified. One text covers several
// causes (not registered, not allowed to the user, inactive, not financial), so codes 999 and 15
// must both produce it.
const char kEmpenhoNaoEncontrado[] =
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
    "empenho financeiro! Verifique no cadastro de empenho!";
// Expected when a cost object is typed that the clerk may not use with the line's commitment, such
// as 9914 on commitment 12.
const char kObjetoDoEmpenho[] =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
    "pertencer a este empenho! Verifique no cadastro de empenho!";

// Builds the insert of one stored line of title 99691. `objeto`, `valor` and `origem` go into the
// statement as they are, so a caller passes SQL: "NULL" for no object, "'A'" with its quotes for
// an origin. The closing semicolon lets several lines be joined with + into one adminSql call.
std::string linha(long long id, int empenho, const char* objeto, const char* valor, const char* origem = "NULL") {
    return "INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
           "codigo_objeto_custo, valor, origem) VALUES (" + std::to_string(id) + ", 99691, " + std::to_string(empenho) + ", " +
           objeto + ", " + valor + ", " + origem + ");";
}

// The tests work from the inside out: abreTitulo runs a callback while the title shows, and
// abreLinha or novaLinha runs another while the line's dialog shows. Each dialog or message is
// announced to `script` before the press that raises it, because the press goes on inside the
// modal. Stored results are read back with valorSql, apart from what the screen displays.
class CustoTituloPagar : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        // The base goes first: the inserts of kTitulo need the cloned database in place.
        BibliotecaClonada::SetUp();
        adminSql(kTitulo);
    }
    void TearDown() override {
        // `lista` is a QPointer and turns null when the form is destroyed elsewhere, so the check
        // also holds for a test that never opened the list. The form is freed before the base is
        // torn down, while what it was opened on still exists.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // Has no WHERE, so it sets every row of the configuration. The tests call it before they open
    // the title, so that title and line screens both start under the chosen chart.
    void unificado(bool sim) { adminSql(std::string("UPDATE velmo.config_velmo SET plano_contas_unificado = ") + (sim ? "1" : "0")); }
    // The title found in the list and opened with its change button; `ver` runs while it shows.
    void abreTitulo(long long titulo, const std::function<void()>& ver, int devolucao = 0) {
        // Drops the detail form the helper hands over; callbacks reach it through lista->Detalhe.
        // `devolucao` stays 0 except in the return of goods case, which passes 1.
        titulopagarteste::abreTitulo(script, lista, titulo, [&ver](payables::TF_Titulo_Pagar_Detalhe&) { ver(); }, devolucao);
    }
    // The line clicked in the grid and opened with the change button; `ver` drives the screen,
    // which is then left without saving unless `ver` closed it.
    void abreLinha(long long id, const std::function<void(Tela&)>& ver) {
        // The change button works on the grid's current line, so the line is clicked first.
        clicaCusto("id_custo_titulo_pagar = " + std::to_string(id));
        // An ASSERT that fails inside clicaCusto returns from that helper alone. Without this
        // check the code would go on to announce a dialog and press the button on whatever line is
        // current.
        if (HasFatalFailure()) return;
        // `ver` is captured by value, so the handler holds its own copy of the callback and
        // doesn't depend on the caller's argument when the dialog runs it.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [this, ver](Form& f) { fecha(f, ver); });
        lista->Detalhe->b_modifica->Press();
    }
    // The stored line `qual` picks, clicked in the grid on its tab; the grid lists the lines by
    // cost object, then by key.
    void clicaCusto(const std::string& qual) {
        auto* d = lista->Detalhe;
        ASSERT_TRUE(testes::clicaAba(d->TabSheet2));  // the clerk opens the tab
        // Works out the row to click. The lines are numbered over the whole title inside the
        // subquery and `qual` filters outside it, so the number is still the position in the full
        // grid; n - 1 makes it zero based. With 99651 on object 9911 and 99652 on 9912, asking for
        // 99652 gives "1|99652": row 1, key 99652. When several lines match, the first in grid
        // order is taken.
        const std::string naGrade = valorSql(
            "SELECT concat_ws('|', n - 1, id_custo_titulo_pagar) FROM (SELECT c.*, row_number() OVER (ORDER BY codigo_objeto_custo, "
            "id_custo_titulo_pagar) AS n FROM velmo_fin.custo_titulo_pagar c WHERE sequencial_titulo_pagar = 99691) c WHERE " + qual + " ORDER BY n LIMIT 1");
        const auto barra = naGrade.find('|');
        // Without the separator there is no position to click, and the failure message shows the
        // condition that found no line.
        ASSERT_NE(barra, std::string::npos) << qual;
        const int r = std::stoi(naGrade.substr(0, barra));
        // The database may hold more lines than the grid has loaded, for instance one inserted
        // after the title was opened. Such a line has to fail here instead of being clicked
        // outside the rows.
        ASSERT_LT(r, d->DBGrid_Custo->ViewRowCount()) << qual;
        testes::clicaLinha(d->DBGrid_Custo, r);
        // Compares the dataset's current key with the one the query found. If the grid's order
        // ever differs from the ORDER BY above, the test stops here and does not change or delete
        // another line.
        ASSERT_EQ(d->Q_Custo_Titulo_Pagar->FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).AsInteger(), std::stoll(naGrade.substr(barra + 1)));
    }
    // Same course as abreLinha but through the add button, so no line has to be selected first and
    // the dialog starts with a new record.
    void novaLinha(const std::function<void(Tela&)>& ver) {
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [this, ver](Form& f) { fecha(f, ver); });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet2));  // the clerk opens the tab
        lista->Detalhe->b_adiciona->Press();
    }
    // The cast rests on the name the dialog was announced under: each caller waits for
    // F_Titulo_Pagar_Detalhe_Custo before it passes the form on.
    void fecha(Form& f, const std::function<void(Tela&)>& ver) {
        auto& t = static_cast<Tela&>(f);
        ver(t);
        testes::saiSemGravar(script, t);
    }
    // Types into a field and leaves it for the amount, as a clerk does.
    static bool digita(Tela& t, DBEdit* campo, const QString& texto) {
        // Moving the focus to the amount is what runs the field's exit check, so the result tells
        // whether the check let the clerk go. Typing 999 as a commitment returns false and leaves
        // the focus on DBEdit3; typing 12 returns true.
        t.SetActiveControl(campo);
        campo->TypeText(texto);
        return t.SetActiveControl(t.DBEdit1);
    }
    // Reads the record behind the screen and not the edit's text, so it also shows what the
    // screen's own code filled in or cleared. A cleared cost object is expected as an empty text.
    static QString valor(Tela& t, const char* coluna) { return t.MainTable->FieldByName(QString::fromLatin1(coluna)).AsString(); }
    // The rows the search dialog lists in one column, answered with `escolha` (empty: cancelled).
    QStringList pesquisa(SpeedButton* botao, const char* coluna, const QVariant& escolha = {}) {
        // The handler fills this list by reference. That works because Press returns after the
        // search dialog has closed, while the list is still in scope.
        QStringList linhas;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& p) {
            auto& g = static_cast<velmo::TF_PesquisaGlobal2&>(p);
            // Reading all rows leaves the query at its end, so the row to choose has to be found
            // and clicked again afterwards. Column names are converted as UTF-8 because of
            // accented ones such as "Código".
            for (g.Query->First(); !g.Query->Eof(); g.Query->Next())
                linhas << g.Query->FieldByName(QString::fromUtf8(coluna)).AsString();
            // OK is pressed when a choice was given and its row was found. A choice that is not in
            // the list ends in the cancel button, so the dialog still closes and the caller's next
            // expectation on the field fails.
            if (escolha.isValid() && testes::clicaLinhaCom(g.DBGrid1, *g.Query, QString::fromUtf8(coluna), escolha)) g.B_OK->Press();
            else g.B_Cancela->Press();
        });
        botao->Press();
        return linhas;
    }
    QPointer<TF_Titulo_Pagar> lista;
};

// Each case stores one line and looks at what opening it does to the object, without saving. The
// later parts build on the three lines this leaves: the search uses the last one, and the value
// proposed for a new line depends on their sum.
TEST_F(CustoTituloPagar, UnifiedChartAccountFillsClearsOrLocksTheCostObject) {
    unificado(true);
    struct Caso {
        const char* nome;
        int empenho;
        // Goes into the insert as SQL, so "NULL" here means a line stored without an object.
        const char* objeto;       // the line's object before
        const char* depois;       // after the opening's account check
        const char* mostrado;     // "(code) text" of the object
        bool objetoLivre;         // object edit writable and its search enabled
    };
    // Account 12 has one object to offer, so the empty field becomes 9911 and is locked. Account
    // 13 takes no cost centre, so the stored 9912 is cleared and locked. Account 14 is linked to
    // 9912 and 9913, so the stored 9913 stays and the clerk may choose.
    const Caso casos[] = {{"cost centre and one linked object", 12, "NULL", "9911", "(9911) Frota", false},
                          {"no cost centre", 13, "9912", "", "", false},
                          {"several linked objects", 14, "9913", "9913", "(9913) Abate", true}};
    // Incremented before use, so the cases get 99611, 99612 and 99613. After the loop it still
    // names the line of account 14, which the search below opens again.
    long long id = 99610;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(linha(++id, c.empenho, c.objeto, "100.00"));
        abreTitulo(99691, [&] {
            abreLinha(id, [&c](Tela& t) {
                EXPECT_EQ(valor(t, "CODIGO_OBJETO_CUSTO"), QString::fromLatin1(c.depois));
                EXPECT_EQ(t.DBText_Objeto->text(), QString::fromUtf8(c.mostrado));
                // The edit is locked by being read-only and the search button by being disabled,
                // so one expected value is compared with two different properties.
                EXPECT_EQ(!t.DBEdit2->isReadOnly(), c.objetoLivre);
                EXPECT_EQ(t.b_objeto->isEnabled(), c.objetoLivre);
                EXPECT_EQ(t.Label_Empenho->text(), QStringLiteral("Conta Contábil"));
                EXPECT_FALSE(t.L_Conta_Contabil->isVisibleTo(&t));
            });
        });
    }
    // The search of an account with several objects lists only those linked to it.
    abreTitulo(99691, [&] {
        abreLinha(id, [this](Tela& t) {
            // Sorted before comparing, so the check is about which objects are offered and not
            // about the order of the list.
            QStringList objetos = pesquisa(t.b_objeto, "Código");
            objetos.sort();
            EXPECT_EQ(objetos, (QStringList{"9912", "9913"}));
        });
    });

    // Typed on a new line: the one object of the account comes with it.
    abreTitulo(99691, [&] {
        novaLinha([](Tela& t) {
            // Leaving the field with 12 fills the object as the opening's check does for a stored
            // line, so the clerk types no object at all and can save at once.
            EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("12")));
            EXPECT_EQ(t.DBText_Empenho->text(), QStringLiteral("(12) Combustíveis"));
            EXPECT_EQ(valor(t, "CODIGO_OBJETO_CUSTO"), QStringLiteral("9911"));
            EXPECT_TRUE(t.DBEdit2->isReadOnly());
            t.B_Grava->Press();
        });
        // The key separates the line saved by the screen from those inserted by the test, whose
        // keys are all far below 1000000. Its value is what the three earlier lines of 100,00
        // leave of the title: 1.000,00 - 300,00 = 700,00.
        EXPECT_EQ(valorSql("SELECT concat_ws('|', codigo_empenho, codigo_objeto_custo, valor) FROM velmo_fin.custo_titulo_pagar"
                           " WHERE sequencial_titulo_pagar = 99691 AND id_custo_titulo_pagar >= 1000000"),
                  "12|9911|700.00");

        // An object the account is not apportioned to is refused when the line is posted.
        adminSql(linha(99621, 14, "9912", "50.00"));
    });
    abreTitulo(99691, [&] {
        abreLinha(99621, [this](Tela& t) {
            // Typed, the field's own exit refuses it first; the save's check is its last guard.
            t.MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetValue(9911);
            // The clerk's objects are checked against the account first.
            script.Expect("MessageDlg",
                          "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de "
                          "Contas Unificado, aba Objeto Custo!",
                          int(mrOk));
            // Account 14 is linked to 9912 and 9913, so 9911 is refused although the clerk may use
            // it. The dialog stays open, and the stored object is still 9912 afterwards.
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
        });
        EXPECT_EQ(valorSql("SELECT codigo_objeto_custo FROM velmo_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 99621"), "9912");

        // A line of origin "A": commitment and object stay locked, also after the account check.
        adminSql(linha(99631, 14, "9912", "50.00", "'A'"));
    });
    abreTitulo(99691, [&] {
        abreLinha(99631, [](Tela& t) {
            // Opened for a change, so the opening's account check has run after the lock.
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            // The list's type is written out because the widgets are of different classes, from
            // which a braced list cannot deduce one element type.
            for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit3, t.DBEdit2, t.b_empenho, t.b_objeto})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        });
        // The next line is editable again.
        abreLinha(99621, [](Tela& t) {
            for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit3, t.DBEdit2, t.b_empenho, t.b_objeto})
                EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        });
    });
}

// Without the unified chart, what the clerk may choose comes from the links between commitments
// and cost objects, narrowed to the objects 9911, 9912 and 9913 granted in kTitulo.
TEST_F(CustoTituloPagar, NotUnifiedTheClerksCostObjectsDecideCommitmentsAndObjects) {
    unificado(false);
    adminSql(linha(99641, 12, "9911", "100.00"));
    abreTitulo(99691, [&] {
        abreLinha(99641, [this](Tela& t) {
            EXPECT_EQ(t.Label_Empenho->text(), QStringLiteral("Empenho"));
            QStringList empenhos = pesquisa(t.b_empenho, "Código Empenho");
            empenhos.sort();
            // The commitments added in kTitulo are there to be left out: 15 hangs on 9914, which
            // is not the clerk's, 16 is inactive, 17 is not financial, and 31 is a revenue
            // commitment although it is linked to the clerk's 9911. Commitment 13 is offered even
            // though its link has no account.
            EXPECT_EQ(empenhos, (QStringList{"12", "13", "14", "21"}));
            // Commitment 12 is also linked to the administration, which is not the clerk's.
            EXPECT_EQ(pesquisa(t.b_objeto, "Código"), (QStringList{"9911"}));
            // 9914 is linked to commitment 12 but not granted to the clerk, so leaving the field
            // is refused and the focus stays on it.
            script.Expect("MessageDlg", QString::fromUtf8(kObjetoDoEmpenho), int(mrOk));
            EXPECT_FALSE(digita(t, t.DBEdit2, QStringLiteral("9914")));
            EXPECT_EQ(t.ActiveControl(), t.DBEdit2);
        });
        // The refused object was typed into a line that was then left without saving, so the
        // stored one must be unchanged.
        EXPECT_EQ(valorSql("SELECT codigo_objeto_custo FROM velmo_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 99641"), "9911");
    });
}

TEST_F(CustoTituloPagar, CommitmentExitWarnsByChartAndShowsWhatTheCommitmentAndAccountAre) {
    struct Caso {
        bool unificado;
        const char* aviso;
    };
    // The same keystrokes run under both charts; the wording of the warning is what changes.
    for (const Caso& c : {Caso{true, kContaNaoEncontrada}, Caso{false, kEmpenhoNaoEncontrado}}) {
        SCOPED_TRACE(c.unificado ? "unified" : "not unified");
        unificado(c.unificado);
        abreTitulo(99691, [&] {
            novaLinha([&](Tela& t) {
                // 999 does not exist and 15 does, yet both get the same warning: the clerk is not
                // told which of the causes applies.
                for (const char* desconhecido : {"999", "15"}) {
                    SCOPED_TRACE(desconhecido);
                    // 15 has no account, and only a cost object the clerk may not use.
                    script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
                    EXPECT_FALSE(digita(t, t.DBEdit3, QString::fromLatin1(desconhecido)));
                    EXPECT_EQ(t.ActiveControl(), t.DBEdit3);
                }
                // A refused code must not block the field: a valid one typed over it is accepted
                // and its description appears.
                EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("12")));
                EXPECT_EQ(t.DBText_Empenho->text(), QStringLiteral("(12) Combustíveis"));
            });
        });
    }
    // The accounting label: the account the commitment posts to for the object, empty without one.
    unificado(false);
    // Two lines that differ in the account of their link: commitment 12 on 9911 posts to 3101,
    // while 13 on 9912 was linked in kTitulo with a null account.
    adminSql(linha(99651, 12, "9911", "100.00") + linha(99652, 13, "9912", "100.00"));
    abreTitulo(99691, [&] {
        const std::pair<long long, const char*> rotulos[] = {{99651, "3101 - Combustíveis e Lubrificantes"}, {99652, ""}};
        for (auto [id, rotulo] : rotulos) {
            SCOPED_TRACE(id);
            // The label is copied through an initialiser because a name from a structured binding
            // cannot be captured directly in C++17.
            abreLinha(id, [rotulo = rotulo](Tela& t) {
                // The label is visible in both cases, so a commitment without an account shows as
                // an empty text and not as a hidden label. Under the unified chart the label is
                // hidden.
                EXPECT_TRUE(t.L_Conta_Contabil->isVisibleTo(&t));
                EXPECT_EQ(t.L_Conta_Contabil->text(), QString::fromUtf8(rotulo));
            });
        }
    });
}

TEST_F(CustoTituloPagar, HistoryPanelFollowsTheParameterAndAChosenCodeFillsTheLine) {
    unificado(false);
    adminSql(linha(99661, 12, "9911", "100.00"));
    struct Caso {
        const char* nome;
        const char* sql;
        bool mostra;
    };
    // The order matters, as each statement builds on the one before: the delete makes room for the
    // insert, and the update needs the inserted row. Missing and 0 must behave alike; 1 shows the
    // panel and is what the rest of the test runs under.
    const Caso casos[] = {
        {"missing", "DELETE FROM velmo_fis.parametro_contabil WHERE nome = 'p$_visualiza_historico_titulo_pagar'", false},
        {"0", "INSERT INTO velmo_fis.parametro_contabil VALUES ('p$_visualiza_historico_titulo_pagar', 0)", false},
        {"1", "UPDATE velmo_fis.parametro_contabil SET valor_n = 1 WHERE nome = 'p$_visualiza_historico_titulo_pagar'", true}};
    abreTitulo(99691, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // The parameter changes while the title stays open, so the panel has to follow the
            // value in force when the line's dialog opens.
            adminSql(c.sql);
            abreLinha(99661, [&c](Tela& t) { EXPECT_EQ(t.Panel_Historico->isVisibleTo(&t), c.mostra); });
        }
        abreLinha(99661, [this](Tela& t) {
            // The clerk picks by code but the line keeps the history's key: code 102 is stored as
            // 992, and code 101 typed further down as 991.
            pesquisa(t.btn_historico, "Código", 102);
            EXPECT_EQ(valor(t, "ID_HISTORICO"), QStringLiteral("992"));
            EXPECT_EQ(t.DBText_Historico->text(), QStringLiteral("Rateio de despesas da frota"));
            // A code that names no history is not saved as none.
            script.Expect("MessageDlg", "Histórico não cadastrado!", int(mrOk));
            // Leaving the field is refused, so the line cannot go on to be saved with an unknown
            // code silently turned into no history.
            EXPECT_FALSE(digita(t, t.DBEdit4, QStringLiteral("999")));
            EXPECT_TRUE(digita(t, t.DBEdit4, QStringLiteral("101")));
            t.B_Grava->Press();
        });
        EXPECT_EQ(valorSql("SELECT id_historico FROM velmo_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 99661"), "991");
    });
}

TEST_F(CustoTituloPagar, ClosedPurchaseNoteShowsTheLineLocked) {
    unificado(false);
    adminSql(linha(99671, 12, "9911", "100.00"));
    // The title is tied to a purchase note in situation 'F'. The line itself is an ordinary one,
    // so whatever is locked below comes from the note.
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_fornecedor, situacao) "
             "VALUES (99691, 1, 99691, 99591, 'F'); UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 99691 "
             "WHERE id_titulo_pagar = 99691");
    abreTitulo(99691, [&] {
        abreLinha(99671, [](Tela& t) {
            EXPECT_EQ(t.DBText_Empenho->text(), QStringLiteral("(12) Combustíveis"));
            // The text fields are made read-only while the buttons and the amount are disabled, so
            // the two groups are checked through different properties.
            for (DBEdit* e : {t.DBEdit3, t.DBEdit2, t.DBEdit4, t.DBEdit_Observacao}) EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            for (QWidget* w : std::initializer_list<QWidget*>{t.b_empenho, t.b_objeto, t.btn_historico, t.DBEdit1, t.B_Novo, t.B_Grava})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_FALSE(t.Grava1->isEnabled());
        });
        // A title of an open note: the same screen edits its line.
        adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 99691");
    });
    // Opened again after the note went from 'F' to 'A', so the title is read with the note's new
    // situation.
    abreTitulo(99691, [&] {
        abreLinha(99671, [](Tela& t) {
            for (DBEdit* e : {t.DBEdit3, t.DBEdit2, t.DBEdit4, t.DBEdit_Observacao}) EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
            for (QWidget* w : std::initializer_list<QWidget*>{t.b_empenho, t.DBEdit1, t.B_Novo, t.B_Grava}) EXPECT_TRUE(w->isEnabled());
        });
    });
}

TEST_F(CustoTituloPagar, SaveNeedsACommitmentAndEveryCloseRereadsTheTotals) {
    unificado(false);
    // No line yet: "A Distribuir" is the title's value, and a new line takes it.
    abreTitulo(99691, [&] {
        auto* d = lista->Detalhe;
        EXPECT_EQ(d->DBText_ADistribuir->text(), QStringLiteral("1.000,00"));
        novaLinha([this](Tela& t) {
            // Compared as decimals and not as text, so the check doesn't depend on how the value
            // is formatted.
            EXPECT_EQ(t.MainTable->FieldByName("VALOR").AsDecimal(), rtl::Decimal::fromString(QStringLiteral("1000")));
            // The missing commitment stops the save before anything is stored: the focus goes to
            // the commitment field and the record stays in insert, so the clerk completes the same
            // line.
            script.Expect("MessageDlg", "Cadastre um empenho válido!", int(mrOk));
            t.B_Grava->Press();
            EXPECT_EQ(t.ActiveControl(), t.DBEdit3);
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Insert);
            EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("12")));
            EXPECT_TRUE(digita(t, t.DBEdit2, QStringLiteral("9911")));
            // The amount already holds the proposed 1.000,00, and typing 300,00 replaces it.
            t.SetActiveControl(t.DBEdit1);
            t.DBEdit1->TypeText(QStringLiteral("300,00"));
            t.B_Grava->Press();
        });
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691"), "1");
        // Read while the title is still open, so the totals were refreshed by the close of the
        // line's dialog: 1.000,00 - 300,00 = 700,00.
        EXPECT_EQ(d->DBText_ADistribuir->text(), QStringLiteral("700,00"));
        EXPECT_EQ(d->DBText_Distribuido->text(), QStringLiteral("300,00"));
        // The next line takes what is left; the totals follow a change and a deletion.
        novaLinha([](Tela& t) {
            // The proposal follows what is left and not the title's value, so clerks can split a
            // title line by line. Here 250,00 is then taken from the 700,00, which leaves 450,00.
            EXPECT_EQ(t.MainTable->FieldByName("VALOR").AsDecimal(), rtl::Decimal::fromString(QStringLiteral("700")));
            EXPECT_EQ(t.DBText_ADistribuir->text(), QStringLiteral("700,00"));
            EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("14")));
            EXPECT_TRUE(digita(t, t.DBEdit2, QStringLiteral("9912")));
            t.SetActiveControl(t.DBEdit1);
            t.DBEdit1->TypeText(QStringLiteral("250,00"));
            t.B_Grava->Press();
        });
        EXPECT_EQ(d->DBText_ADistribuir->text(), QStringLiteral("450,00"));
        // The line's dialog has closed by now but its form object still exists, and its own label
        // must show the same new remainder as the title's.
        EXPECT_EQ(payables::F_Titulo_Pagar_Detalhe_Custo->DBText_ADistribuir->text(), QStringLiteral("450,00"));
        // Deleting shows two messages in this order: the question, then what is missing. Giving
        // back 250 to the 450 left makes 700, written as a plain number and not as 700,00.
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        script.Expect("MessageDlg", "Atenção! Faltam 700 a serem distribuídos na apuração dos custos!!!", int(mrOk));
        clicaCusto("codigo_empenho = 14");
        if (HasFatalFailure()) return;
        d->b_exclui->Press();
        EXPECT_EQ(d->DBText_ADistribuir->text(), QStringLiteral("700,00"));

        // Return of goods: a failing apply leaves the line in edit, with what was typed.
        adminSql("ALTER TABLE velmo_fin.custo_titulo_pagar ADD CONSTRAINT teste_valor CHECK (sequencial_titulo_pagar <> 99691 OR valor < 500)");
    });
    // The last argument opens the title as a return of goods. The line still stored holds 300 and
    // meets the new constraint, while the next line is proposed with the remaining 700 and breaks
    // the limit of 500, so it is the database that refuses the save and not one of the screen's
    // checks.
    abreTitulo(99691, [&] {
        auto* d = lista->Detalhe;
        QString erro;
        // Announced directly and not through novaLinha, because this test leaves the dialog itself
        // and checks the question that comes up on the way out.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [&](Form& f) {
            auto& t = static_cast<Tela&>(f);
            EXPECT_FALSE(t.B_Novo->isEnabled());
            EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("13")));
            EXPECT_TRUE(digita(t, t.DBEdit2, QStringLiteral("9911")));
            // Announced before the save that fails, since the error form opens inside that press.
            // Its text is kept to be checked after the dialogs have closed; it stays empty if the
            // form was never shown.
            script.ExpectModal("F_Erro", [&erro](Form& e) {
                erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
            // The refused line is in edit here, whereas the line stopped earlier for want of a
            // commitment was still in insert. In both cases the typed values remain.
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(valor(t, "CODIGO_EMPENHO"), QStringLiteral("13"));
            // Leaving without saving.
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            f.SetModalResult(mrCancel);
        });
        ASSERT_TRUE(testes::clicaAba(d->TabSheet2));  // the clerk opens the tab
        d->b_adiciona->Press();
        EXPECT_FALSE(erro.isEmpty());
        // Just the line of 300 is left, so the refused one left nothing stored and the remainder
        // is again 700,00.
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691"), "1");
        EXPECT_EQ(d->DBText_ADistribuir->text(), QStringLiteral("700,00"));
    }, 1);
}

TEST_F(CustoTituloPagar, OnlyAClerkWithTheRightChangesTheDistributionAndApprovedTitlesNeedTheirOwn) {
    unificado(false);
    adminSql(linha(99696, 12, "9911", "100.00"));
    // %1 takes the verb of the button pressed, such as "adicionar", so one text serves all three
    // actions.
    const char* semDireito = "Usuário não possui permissão para %1 a Distribuição Financeira !";
    const char* aprovados = "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !";
    // Three things together make the refusal: approval control switched on, the title approved,
    // and the clerk without the right to change approved titles. The string ends in a semicolon so
    // that a case can add a further statement.
    const std::string aprovado = "UPDATE velmo.config_velmo SET aprovacao_pagamento = 1;"
                                 "UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE id_titulo_pagar = 99691;"
                                 "UPDATE velmo_rh.funcionario SET alterar_distribuicao = 0 WHERE codigo_funcionario = 99690;";
    // A null message means the buttons must work. The last case is the third plus origin 'P': an
    // approved forecast is not held to the right for approved titles.
    const struct {
        const char* caso;
        std::string prepara;
        const char* mensagem;
    } casos[] = {
        {"sem o direito", "UPDATE velmo_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE codigo_funcionario = 99690", semDireito},
        {"sem cadastro de funcionário", "UPDATE velmo_rh.funcionario SET username = 'OUTRO_USUARIO' WHERE codigo_funcionario = 99690", semDireito},
        {"aprovado, sem o direito aos aprovados", aprovado, aprovados},
        {"previsão aprovada", aprovado + "UPDATE velmo_fin.titulo_pagar SET origem = 'P' WHERE id_titulo_pagar = 99691", nullptr},
    };
    // The buttons are given as functions of the detail form because the form does not exist yet
    // when the table is built; each opening of the title supplies the one to press.
    const struct {
        SpeedButton* (*botao)(payables::TF_Titulo_Pagar_Detalhe&);
        const char* acao;
    } botoes[] = {{[](payables::TF_Titulo_Pagar_Detalhe& d) { return d.b_adiciona; }, "adicionar"},
                  {[](payables::TF_Titulo_Pagar_Detalhe& d) { return d.b_modifica; }, "alterar"},
                  {[](payables::TF_Titulo_Pagar_Detalhe& d) { return d.b_exclui; }, "excluir"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Restores everything the cases touch before applying the next one, so no case inherits
        // the rights, login, approval or origin of the one before. The preparation comes last in
        // the same call and overrides these defaults.
        adminSql("UPDATE velmo_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1, username = 'VELMO_LOGIN' "
                 "WHERE codigo_funcionario = 99690; UPDATE velmo.config_velmo SET aprovacao_pagamento = 0;"
                 "UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'N', origem = 'D' WHERE id_titulo_pagar = 99691;" + c.prepara);
        abreTitulo(99691, [&] {
            auto* d = lista->Detalhe;
            // Change and delete act on the current line, so it is selected once before the three
            // buttons are tried.
            clicaCusto("id_custo_titulo_pagar = 99696");
            if (HasFatalFailure()) return;
            for (const auto& b : botoes) {
                SCOPED_TRACE(b.acao);
                // With a message, the refusal is all that may appear. Without one, delete must
                // reach its question and the other two must open the dialog. The question is
                // answered No and the dialog left unsaved, so each button finds the same line.
                if (c.mensagem) {
                    script.Expect("MessageDlg", QString::fromUtf8(c.mensagem).arg(QLatin1String(b.acao)), int(mrOk));
                } else if (QLatin1String(b.acao) == QLatin1String("excluir")) {
                    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrNo));
                } else {
                    script.ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [this](Form& f) { fecha(f, [](Tela&) {}); });
                }
                b.botao(*d)->Press();
            }
            // One line must remain in every case, whether the action was refused or begun and
            // given up.
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691"), "1");
        });
    }
}

TEST_F(CustoTituloPagar, TheLinesMustAddUpToTheValueWhenTheSpeciesAsksItAndDeletingTellsWhatIsLeft) {
    unificado(false);
    // The first line is always 60.00, so the second decides: 60.00 + 39.99 = 99.99 is refused by
    // one cent, 60.00 + 40.00 = 100.00 passes, and 99.99 passes too when the species does not ask
    // for the lines to add up.
    const struct {
        int obrigatorio;
        const char* segunda;
        bool recusa;
    } casos[] = {{1, "39.99", true}, {1, "40.00", false}, {0, "39.99", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.obrigatorio) + "/" + c.segunda);
        // The old lines go first because each case inserts the same two keys again. The title's
        // value is set to 100 to make the sums short.
        adminSql("DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691;"
                 "UPDATE velmo_fin.titulo_pagar SET valor = 100, origem = 'D' WHERE id_titulo_pagar = 99691;"
                 "UPDATE velmo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = " + std::to_string(c.obrigatorio) +
                 " WHERE sequencial_especie_titulo = 25501;" + linha(99696, 12, "9911", "60.00") + linha(99697, 12, "9911", c.segunda));
        abreTitulo(99691, [&] {
            auto* d = lista->Detalhe;
            if (c.recusa)
                script.Expect("MessageDlg", "O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !", int(mrOk));
            d->B_Sair->Press();
            // A refused exit leaves the title open; an accepted one closes it, and nothing more
            // can be done on the form.
            EXPECT_EQ(d->isVisible(), c.recusa);
            if (c.recusa) {
                EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
                // Deleting a line tells what is left, in plain number form.
                script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
                // With the line of 39.99 deleted, 100 - 60 = 40 is missing.
                script.Expect("MessageDlg", "Atenção! Faltam 40 a serem distribuídos na apuração dos custos!!!", int(mrOk));
                clicaCusto("id_custo_titulo_pagar = 99697");
                if (HasFatalFailure()) return;
                d->b_exclui->Press();
                // Still short: leaving is refused until the lines add up again.
                script.Expect("MessageDlg", "O total do rateio custo ( 60,00 ) não confere com o \nvalor do título ( 100,00 ) !", int(mrOk));
                d->B_Sair->Press();
                EXPECT_TRUE(d->isVisible());
                // Raising the remaining line from 60,00 to 100,00 makes the lines match the title
                // again, so that the title can be left when the callback ends.
                abreLinha(99696, [](Tela& t) {
                    t.SetActiveControl(t.DBEdit1);
                    t.DBEdit1->TypeText(QStringLiteral("100,00"));
                    t.B_Grava->Press();
                });
            }
        });
    }
}

// What the clerk gives up at "&Sair" leaves nothing to balance: the title closes though its
// stored lines fall short, and a new title given up does not check the title the list stands on.
TEST_F(CustoTituloPagar, GivingUpAChangeLeavesTheTitleWhateverItsLinesAddUpTo) {
    unificado(false);
    // Sets up a title that would be refused if it were checked: the species asks for matching
    // lines, the value is 100 and the stored line is 60. Changing titles is enabled for the
    // company so that the change button can be used.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "UPDATE velmo_fin.titulo_pagar SET valor = 100, origem = 'D' WHERE id_titulo_pagar = 99691;"
             "UPDATE velmo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = 25501;" +
             linha(99696, 12, "9911", "60.00"));
    // Counted before the cases, so the end of each can show that the abandoned new title was not
    // inserted.
    const std::string titulos = valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar");
    const struct {
        const char* caso;
        bool novo;
    } casos[] = {{"valor alterado", false}, {"título novo", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The list alone is opened here, because each case presses a different button on it and
        // handles the title's dialog itself.
        titulopagarteste::abreLista(lista, 99691);
        if (HasFatalFailure()) return;
        bool fechou = false;
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
            auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            d.SetActiveControl(d.DBEdit_Valor);
            d.DBEdit_Valor->TypeText(QStringLiteral("250"));
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
            // Taken inside the handler, while the form is known to exist. It starts as false, so
            // the test also fails if the dialog never opened.
            fechou = !d.isVisible();
        });
        (c.novo ? lista->B_Novo : lista->B_Altera)->Press();
        EXPECT_TRUE(fechou);
        EXPECT_TRUE(script.Done());
        // Looks through every message shown, so a balance warning is caught whatever its numbers
        // are.
        for (const auto& m : script.shown) EXPECT_FALSE(m.text.contains(QStringLiteral("rateio"))) << m.text.toStdString();
        // Giving up must also cancel the pending edit or insert in the list's dataset; otherwise
        // the typed 250 would still be waiting there.
        EXPECT_EQ(lista->Q_TituloPagar->State(), platform::db::DataSetState::Browse);
        EXPECT_EQ(valorSql("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 99691"), "100.00");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar"), titulos);
    }
}

TEST_F(CustoTituloPagar, ANoteTitlesLinesChangeOnlyInTheirValueAndTheirText) {
    unificado(false);
    // The dates are relative to today, which keeps the note (two days ago) after the start of the
    // notes' cost system (thirty days ago) on whatever day the test runs.
    adminSql("UPDATE velmo.config_velmo SET data_sistema_custo_ne = current_date - 30;"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_fornecedor, valor_total, "
             "origem, data_entrada) VALUES (99696, 1, 99696, 99591, 1000, 'M', current_date - 2);"
             "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 99696, origem = 'M' WHERE id_titulo_pagar = 99691;" +
             linha(99696, 12, "9911", "1000.00"));
    const QString nota = QString::fromUtf8(
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário "
        "ajustar a Distribuição Financeira da Nota!");
    abreTitulo(99691, [&] {
        // A new amount alone is accepted and stored, although the title comes from a purchase
        // note.
        abreLinha(99696, [](Tela& t) {
            t.SetActiveControl(t.DBEdit1);
            t.DBEdit1->TypeText(QStringLiteral("900,00"));
            t.B_Grava->Press();
        });
        EXPECT_EQ(valorSql("SELECT CAST(valor AS text) FROM velmo_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 99696"), "900.00");
        abreLinha(99696, [&](Tela& t) {
            // The exit check accepts commitment 13, so the refusal comes from the save: on a
            // note's title the line may not move to another commitment.
            EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("13")));
            script.Expect("MessageDlg", nota, int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
        });
        // Adding a line is refused in the same way, after both fields were accepted, and the
        // dialog stays open.
        novaLinha([&](Tela& t) {
            EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("12")));
            EXPECT_TRUE(digita(t, t.DBEdit2, QStringLiteral("9911")));
            script.Expect("MessageDlg", nota, int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
        });
        // Deletion asks first and refuses after the Yes, so the two messages are announced in that
        // order.
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        script.Expect("MessageDlg", nota, int(mrOk));
        lista->Detalhe->b_exclui->Press();
        // Count and sum are read together: still one line, with the 900.00 from the accepted
        // change.
        EXPECT_EQ(valorSql("SELECT count(*) || '/' || CAST(sum(valor) AS text) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691"),
                  "1/900.00");
    });
}

TEST_F(CustoTituloPagar, ALineRefusesADueTermShorterThanTheMinimumUnlessItWasReleased) {
    unificado(false);
    // Title 99691: issued 01/12/2026, due 20 days later.
    adminSql("UPDATE velmo_fin.titulo_pagar SET data_vencimento = date '2026-12-21' WHERE id_titulo_pagar = 99691;"
             "UPDATE velmo_fin.parametros SET dias_minimo_vencimento = 30 WHERE codigo_empresa = 1");
    // The term from 01/12 to 21/12 is 20 days. Against a minimum of 30 it is refused; a release
    // for this user, supplier, title number and due date lets it through; then, with the release
    // deleted, a minimum of 10 on commitment 12 replaces the 30 and 20 days are enough. The cases
    // build on each other and have to keep this order.
    const struct {
        const char* caso;
        const char* prepara;
        bool recusa;
    } casos[] = {
        {"mínimo do local de cobrança", "", true},
        {"liberado para o usuário",
         "INSERT INTO velmo_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, "
         "data_vencimento) VALUES (1, 99591, 'T-99691', 'VELMO_LOGIN', date '2026-12-21')", false},
        {"mínimo do empenho substitui o do local",
         "DELETE FROM velmo_fin.liberacao_vencimento_pagar; INSERT INTO velmo_fin.parametros_empenho (codigo_empresa, codigo_empenho, "
         "dias_minimo_vencimento) VALUES (1, 12, 10)", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.prepara) adminSql(c.prepara);
        adminSql("UPDATE velmo_fin.titulo_pagar SET codigo_empresa = 1 WHERE id_titulo_pagar = 99691");
        abreTitulo(99691, [&] {
            novaLinha([&](Tela& t) {
                EXPECT_TRUE(digita(t, t.DBEdit3, QStringLiteral("12")));
                EXPECT_TRUE(digita(t, t.DBEdit2, QStringLiteral("9911")));
                if (c.recusa) script.Expect("MessageDlg", "O prazo de vencimento deve ser maior que 30 dias!", int(mrOk));
                t.B_Grava->Press();
                // A saved line closes the dialog and a refused one leaves it open, so visibility
                // tells the outcome.
                EXPECT_EQ(t.isVisible(), c.recusa);
            });
        });
    }
    // The refused case stored nothing and the two accepted ones stored a line each.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691"), "2");
}

}  // namespace custotest

namespace custotest {

// A generated line (origin "A": commitment and object locked, so the fields' own checks stay
// silent) opened with the change button, its value typed again and saved: the checks before it
// is stored speak in their order, and a refused line stays in the dialog.
TEST_F(CustoTituloPagar, ALinesCommitmentAndCostObjectAreCheckedAgainstTheClerkAndEachOtherBeforeItIsStored) {
    // Account 15 under the unified chart: two cost objects, neither the clerk's; account 13 has none.
    adminSql("INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (9915, 'Diretoria', 1);"
             "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, "
             "possui_centro_custo) VALUES (99109, 1, 15, 'Material de Escritório', 99100, 1);"
             "INSERT INTO velmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (99109, 9914), (99109, 9915)");
    // The second and fourth cases share commitment and object and differ in the calculation
    // method, which changes the message. Commitment 31 is linked to the clerk's own 9911, so it
    // passes the permission checks and is stopped by its group, with an error icon. Under the
    // unified chart, 14 with 9914 and 14 with 9911 both fall outside the account's 9912 and 9913,
    // again with a text for each method. Account 13 takes no object, so a line without one is
    // stored.
    const struct {
        const char* caso;
        bool unificado;
        const char* calculo;
        int empenho;
        const char* objeto;
        const char* recusa;  // nullptr: stored
        const char* icone;
    } casos[] = {
        {"empenho de objeto alheio", false, "N", 15, "NULL", "Empenho Inexistente ou não permitido para o usuário!", "warning"},
        {"objeto alheio", false, "N", 12, "9914", "Objeto Custo Inexistente ou não permitido para o usuário!", "warning"},
        {"sem objeto e sem linha do objeto 0", false, "N", 12, "NULL",
         "Empenho não cadastrado ou não permitido para o objeto de custo!", "warning"},
        {"METODO_C: só a existência do objeto do usuário", false, "METODO_C", 12, "9914",
         "Objeto Custo não cadastrado ou não permitido para o usuário!", "warning"},
        {"grupo de receitas", false, "N", 31, "9911",
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", "error"},
        {"permitido", false, "N", 12, "9911", nullptr, nullptr},
        {"conta sem objetos do usuário", true, "N", 15, "9914", "Conta Contábil Inexistente ou não permitida para o usuário!",
         "warning"},
        {"objeto fora da conta", true, "N", 14, "9914",
         "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas "
         "Unificado, aba Objeto Custo!",
         "warning"},
        {"METODO_C: objeto fora da conta", true, "METODO_C", 14, "9911",
         "Conta Contábil não cadastrada ou não permitida para o objeto de custo!", "warning"},
        {"conta sem objetos: textos da conta calados", true, "N", 13, "NULL", nullptr, nullptr},
    };
    // Each case gets a new key, as the lines of earlier cases stay on the title.
    long long id = 99700;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        unificado(c.unificado);
        adminSql(std::string("UPDATE velmo.config_velmo SET calculo_faturamento = '") + c.calculo + "';" +
                 linha(++id, c.empenho, c.objeto, "100.00", "'A'"));
        abreTitulo(99691, [&] {
            abreLinha(id, [&](Tela& t) {
                // The amount is what can still be typed on a line with locked commitment and
                // object; changing it gives the save something to store.
                t.SetActiveControl(t.DBEdit1);
                t.DBEdit1->TypeText(QStringLiteral("90,00"));
                if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                t.B_Grava->Press();
                EXPECT_EQ(t.isVisible(), c.recusa != nullptr);
                // After a refusal the record on the screen holds the typed 90 while the database
                // keeps 100.00; both are checked, so neither a lost entry nor a silent save goes
                // unnoticed.
                if (c.recusa) {
                    EXPECT_EQ(script.shown.back().icon, QString::fromLatin1(c.icone));
                    EXPECT_EQ(t.MainTable->FieldByName("VALOR").AsDecimal(), rtl::Decimal(90));
                }
            });
            EXPECT_EQ(valorSql("SELECT CAST(valor AS text) FROM velmo_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = " + std::to_string(id)),
                      c.recusa ? "100.00" : "90.00");
        });
    }
}

// Title 99691 of note 99696 (distribution 60 on fuel, 40 on packaging) from the day the notes'
// costs start: a changed value writes itself and makes the lines again in the note's proportions;
// a failing regeneration leaves what is stored and the typed value on the screen.
TEST_F(CustoTituloPagar, ANoteTitlesNewValueRemakesItsLinesInTheNotesProportionsAllOrNothing) {
    unificado(false);
    // The note is dated after the start of the notes' cost system, which is what lets the title's
    // lines be made from it. The title begins with a single line of 100.00, so two lines
    // afterwards can only come from the note's 60 and 40.
    adminSql("UPDATE velmo.config_velmo SET data_sistema_custo_ne = date '2026-11-01';"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_fornecedor, valor_total, "
             "origem, data_entrada) VALUES (99696, 1, 99696, 99591, 100, 'M', date '2026-12-01');"
             "INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, "
             "valor) VALUES (99697, 99696, 12, 9911, 60), (99698, 99696, 14, 9912, 40);"
             "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 99696, origem = 'M', valor = 100 WHERE id_titulo_pagar = 99691;" +
             linha(99696, 12, "9911", "100.00"));
    // Puts the title's stored value and its lines into one text, ordered by commitment, so a
    // single comparison shows whether the two changed together.
    const std::string linhas =
        "SELECT (SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 99691) || ' = ' || "
        "string_agg(concat_ws('/', codigo_empenho, codigo_objeto_custo, valor), ' ' ORDER BY codigo_empenho) "
        "FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 99691";
    abreTitulo(99691, [&] {
        auto* d = lista->Detalhe;
        // Leaving the value field for the due date is what writes the value and remakes the lines;
        // no save button is pressed. The lambda returns nothing because ASSERT_TRUE needs a void
        // function.
        const auto digitaValor = [d](const QString& texto) {
            ASSERT_TRUE(testes::clicaAba(d->TabSheet1));  // the clerk opens the tab
            d->SetActiveControl(d->DBEdit_Valor);
            d->DBEdit_Valor->TypeText(texto);
            d->SetActiveControl(d->DBEdit_Vencimento);
        };
        digitaValor(QStringLiteral("80,00"));
        // 80 split as in the note: 60 of 100 gives 48.00 and 40 of 100 gives 32.00. The old line
        // of 100.00 is gone.
        EXPECT_EQ(valorSql(linhas), "80.00 = 12/9911/48.00 14/9912/32.00");
        // The title's own dataset must have been read again, or it would still hold the one old
        // line.
        EXPECT_EQ(d->Q_Custo_Titulo_Pagar->RecordCount(), 2);

        // The replacement deletes the lines before it raises its error, so the test can tell a
        // rollback from a failure that happened before anything was touched.
        adminSql("CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric, "
                 "p_sequencial_titulo_pagar numeric) LANGUAGE plpgsql AS $$ BEGIN DELETE FROM velmo_fin.custo_titulo_pagar "
                 "WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar; "
                 "RAISE EXCEPTION 'rateio da nota indisponível'; END $$");
        // Just the start of the message is given, as the rest carries the database's own text,
        // which is checked after the value is typed.
        script.Expect("MessageDlg", "Erro ao atualizar a Distribuição Financeira. (", int(mrOk));
        digitaValor(QStringLiteral("70,00"));
        EXPECT_TRUE(script.shown.back().text.contains(QStringLiteral("rateio da nota indisponível")));
        // Value and lines are both as they were after the 80,00: the deletion inside the procedure
        // and the new 70,00 were undone together.
        EXPECT_EQ(valorSql(linhas), "80.00 = 12/9911/48.00 14/9912/32.00");
        // The typed 70 stays in the dataset, still in edit, so the clerk can try again or give it
        // up.
        EXPECT_EQ(lista->Q_TituloPagar->FieldByName("VALOR").AsDecimal(), rtl::Decimal(70));
        EXPECT_EQ(lista->Q_TituloPagar->State(), platform::db::DataSetState::Edit);
        // The failure must also end its transaction; one left open would take in whatever is done
        // next on this connection.
        EXPECT_FALSE(db().inTransaction());
        // Leaving without saving asks, as for any change.
        script.Expect("MessageDlg", "", int(mrNo));
        d->B_Sair->Press();
    });
}

}  // namespace custotest
