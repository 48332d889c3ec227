// The receivable-title list on the demo titles: the states, company, field and period filters,
// the user's own titles, one title by key, the grid's order reopening the query, the ticks and
// the colours of the shown window, the computed columns and the update object's statements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <map>

#include <QRegularExpression>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_Preview.h"
#include "platform/print/Report.h"
#include "platform/print/ReportViewer.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "fixtures/LayoutCheck.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Grid.h"
#include "frame/U_Telas.h"
#include "receivables/AbreTitulo.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using namespace platform::ui;
using platform::db::DataSet;
using receivables::TF_Titulo_Receber_Novo;

namespace {

using Chaves = QSet<qint64>;

// Fixture that opens the list on seeded data and names a set of titles in two independent ways:
// chaves() reads the keys from the screen's dataset, titulos() asks the database with a plain SQL
// condition. Tests compare the two as sets, so a title listed twice counts once and the order of
// the rows is not seen; tests that care about repeats or order walk the dataset themselves.
class ListaTitulos : public billingtest::BibliotecaFaturamento {
protected:
    // The slips go in after the base set-up and before the form is created, so the query the list
    // opens with already sees titles 9637 and 9638 as having one.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // The slips of two titles (the demo leaves the slip table empty).
        executaSql("INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao,"
                   " origem, valor_boleto) SELECT t, 'Boleto_' || t || '.pdf', decode('255044462d312e340a', 'hex'), 'VELMO_LOGIN', 'A', 2150.00"
                   " FROM (VALUES (9637), (9638)) x (t)");
        lista = Form::Create<TF_Titulo_Receber_Novo>(nullptr);
        lista->Show();  // the clerk searches on the screen he opened
    }
    // The form goes before the base fixture is torn down. Google Test runs TearDown even when
    // SetUp failed, so the pointer can still be null here.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaFaturamento::TearDown();
    }
    // The keys the list's dataset holds.
    Chaves chaves() const {
        // Walks the whole dataset and leaves it at its end, so a test that goes on reading fields
        // must position it again. A closed dataset gives the same empty set as an open one without
        // rows; tests that need the difference check Active() as well.
        Chaves c;
        auto& q = *lista->Q_Titulo_Receber;
        if (!q.Active()) return c;
        for (q.First(); !q.Eof(); q.Next()) c.insert(q.FieldByName(QStringLiteral("CHAVE")).AsInteger());
        return c;
    }
    // The keys of the demo login's titles that a condition on T (the title) takes.
    Chaves titulos(const std::string& condicao) {
        Chaves c;
        // The condition is pasted behind an AND, so one with an OR needs its own parentheses. It
        // can use T for the title and H.hoje for the database's midnight of today. This local
        // string hides the member of the same name.
        const std::string lista = valorSql(
            "SELECT string_agg(CAST(T.sequencial_titulo_receber AS varchar), ',') FROM velmo_fin.titulo_receber T, "
            "(SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp) AS hoje) H WHERE T.codigo_empenho IS NOT NULL AND " +
            condicao);
        // Empty parts are skipped because an empty string would convert to key 0; with them
        // skipped, a condition that takes no title gives the empty set.
        for (const QString& k : QString::fromStdString(lista).split(u',', Qt::SkipEmptyParts)) c.insert(k.toLongLong());
        return c;
    }
    // The boxes to tick first, then those to untick, so one stays ticked all along.
    void estados(bool a, bool l, bool v) {
        // At least one argument must be true: the screen never lets the last ticked box go, it
        // ticks another instead.
        const std::pair<CheckBox*, bool> caixas[] = {{lista->cbAbertos, a}, {lista->cbLiquidados, l}, {lista->cbVencidos, v}};
        for (const auto& [c, on] : caixas)
            if (on && !c->Checked()) c->Press();
        // From only Abertos to only Vencidos, the first pass ticks Vencidos and this one unticks
        // Abertos. The other way round, unticking Abertos first would make the screen tick
        // Liquidados by itself.
        for (const auto& [c, on] : caixas)
            if (!on && c->Checked()) c->Press();
    }
    // The order of the steps matters: choosing a field refills the operators and clears the text,
    // so the operator and the text come after it. The operator must be one the field offers,
    // otherwise indexOf gives -1. The result is that of the button press, which is false when the
    // search ends in a conversion error.
    bool pesquisa(int campo, const QString& operador, const QString& texto) {
        lista->cbCampo->Choose(campo);
        lista->cbOperador->Choose(lista->cbOperador->Items().indexOf(operador));
        lista->edConteudo->TypeText(texto);
        return lista->B_Pesquisa->Press();
    }
    int coluna(const char* campo) { return lista->view_TituloReceber->ColumnIndex(QString::fromLatin1(campo)); }
    // Gives the position in the dataset, counted from 0, which is not the row shown in the grid
    // once a view order applies. A title listed twice gives its first record, and one that is not
    // listed gives -1, so callers check for that before using it as an index.
    int registro(qint64 chave) {
        auto& q = *lista->Q_Titulo_Receber;
        for (int r = 0; r < q.RecordCount(); ++r)
            if (lista->view_TituloReceber->Value(r, QStringLiteral("CHAVE")).toLongLong() == chave) return r;
        return -1;
    }
    // Owned by the fixture: created without an owner in SetUp and released by Free in TearDown.
    TF_Titulo_Receber_Novo* lista = nullptr;
};

// No search is pressed here: showing the form must already have filled the list with the default
// filter.
TEST_F(ListaTitulos, OpensOnTheOpenTitlesDueFromTodayOfEveryPermittedCompany) {
    lista->Show();
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Títulos a Receber"));
    EXPECT_TRUE(lista->cbAbertos->Checked());
    EXPECT_FALSE(lista->cbLiquidados->Checked() || lista->cbVencidos->Checked());
    EXPECT_EQ(lista->lcEmpresa->currentText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(lista->cbCampo->Text(), QStringLiteral("Numero Titulo"));
    // Due today still counts as open and not overdue, since the comparison is with midnight and
    // includes it.
    const Chaves esperado = titulos("T.data_baixa IS NULL AND T.data_vencimento >= H.hoje");
    EXPECT_EQ(chaves(), esperado);
    // Checks the expected set itself. Without a title of another company in it, the equality above
    // would also hold for a list limited to one company.
    EXPECT_TRUE(esperado.contains(9641)) << "company 2 is listed too";
    EXPECT_TRUE(layout::OkAt(*lista, QSize(1600, 900)));
}

// Four settings of the employee row are tried in turn: 1 and NULL list every title, 0 and no row
// at all list only those the login created. Titles 9601 to 9605 are handed to another user, so
// 9601 tells the two outcomes apart.
TEST_F(ListaTitulos, AUserWhoMayNotSeeEveryTitleSeesHisOwnAlsoWithEveryCompany) {
    // The tests' session user has no employee row of the demo's: one that sees every title.
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_titulo_receber)"
               " VALUES (9860, upper(session_user), 'Financeiro', 1);"
               "UPDATE velmo_fin.titulo_receber SET usuario_criacao = 'OUTRO_USUARIO' WHERE sequencial_titulo_receber BETWEEN 9601 AND 9605");
    // All three states are ticked so that only the ownership rule can keep 9601 out of the list.
    estados(true, true, true);
    lista->B_Pesquisa->Press();
    EXPECT_TRUE(chaves().contains(9601));
    // NULL is not read as 0: an employee row without a value leaves the user unrestricted, while
    // an explicit 0 limits him to his own titles.
    for (const char* visualiza : {"0", "NULL"}) {
        SCOPED_TRACE(visualiza);
        executaSql(std::string("UPDATE velmo_rh.funcionario SET visualizar_titulo_receber = ") + visualiza +
                   " WHERE codigo_funcionario = 9860");
        lista->B_Pesquisa->Press();
        const bool proprios = std::string(visualiza) == "0";
        EXPECT_EQ(chaves().contains(9601), !proprios);
        if (proprios) {
            EXPECT_EQ(chaves(), titulos("T.usuario_criacao = 'VELMO_LOGIN'"));
        }
    }
    executaSql("DELETE FROM velmo_rh.funcionario WHERE codigo_funcionario = 9860");
    lista->B_Pesquisa->Press();
    EXPECT_FALSE(chaves().contains(9601)) << "a user without an employee row sees his own";
}

// The seven rows are all the combinations of three boxes except none ticked, which the screen does
// not allow.
TEST_F(ListaTitulos, TheStateBoxesTakeTheirTitles) {
    // Most rows are the union of their boxes: Abertos with Liquidados takes what is due from today
    // on or is settled. Liquidados with Vencidos is different: it takes whatever was due before
    // today, settled or not, so a settled title with a later due date is not in it.
    const struct {
        bool a, l, v;
        const char* condicao;
    } casos[] = {
        {true, false, false, "T.data_baixa IS NULL AND T.data_vencimento >= H.hoje"},
        {true, true, false, "(T.data_vencimento >= H.hoje OR T.data_baixa IS NOT NULL)"},
        {true, false, true, "T.data_baixa IS NULL"},
        {false, true, false, "T.data_baixa IS NOT NULL"},
        {false, true, true, "T.data_vencimento < H.hoje"},
        {false, false, true, "T.data_baixa IS NULL AND T.data_vencimento < H.hoje"},
        {true, true, true, "TRUE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicao);
        estados(c.a, c.l, c.v);
        lista->B_Pesquisa->Press();
        EXPECT_EQ(chaves(), titulos(c.condicao));
    }
    // Every box ticked on every company is every title.
    tituloreceberteste::pesquisaTodos(*lista, 0);
    EXPECT_EQ(chaves(), titulos("TRUE"));
    // One company.
    ASSERT_TRUE(lista->lcEmpresa->ChooseKey(2));
    // No press of B_Pesquisa stands between the choice and this check: choosing a company has to
    // run the search by itself.
    EXPECT_EQ(chaves(), titulos("T.codigo_empresa = 2"));
}

// Unticking the only ticked box moves the tick: Abertos hands it to Liquidados, and Liquidados
// hands it back to Abertos. A search therefore always has a state to filter by.
TEST_F(ListaTitulos, OneBoxStaysTicked) {
    lista->cbAbertos->Press();
    EXPECT_FALSE(lista->cbAbertos->Checked());
    EXPECT_TRUE(lista->cbLiquidados->Checked());
    lista->cbLiquidados->Press();
    EXPECT_TRUE(lista->cbAbertos->Checked());
    EXPECT_FALSE(lista->cbLiquidados->Checked());
}

TEST_F(ListaTitulos, ACallersKeyGivesThatTitleWhateverTheBoxesAndTheOperatorSay) {
    // Leaves behind a filter that 9626 does not meet, value above 999999. If the caller's key were
    // merely added to what is on the screen, the list would come out empty.
    lista->cbCampo->Choose(TF_Titulo_Receber_Novo::cValor);
    lista->cbOperador->Choose(lista->cbOperador->Items().indexOf(QStringLiteral(">")));
    lista->edConteudo->TypeText(QStringLiteral("999999"));
    // The billing screen asks the list for the title to change (9626 is settled and overdue).
    auto& chamada = dynamic_cast<velmo::telas::ListaTitulosReceber&>(*lista);
    // The letters stand for Abertos, Liquidados and Vencidos, S for ticked. 9626 is settled, so
    // SNN and NNS would both hide it, and only SSS would let it through on the boxes alone.
    for (const char* estado : {"SNN", "NNS", "SSS"}) {
        SCOPED_TRACE(estado);
        estados(estado[0] == 'S', estado[1] == 'S', estado[2] == 'S');
        // Set inside the callback, so the test fails if the detail form never opened; the checks
        // in the callback alone would then simply not run.
        bool mostrou = false;
        // The answer to the dialog is registered before the call, because AlteraTitulo stays
        // inside the modal form until B_Sair closes it.
        script.ExpectModal(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), [&](Form& f) {
            mostrou = true;
            // Read off the grid: moving the dataset would post the title being changed.
            auto& g = *lista->view_TituloReceber;
            ASSERT_EQ(g.ViewRowCount(), 1);
            EXPECT_EQ(g.ViewValue(0, QStringLiteral("CHAVE")).toLongLong(), 9626);
            EXPECT_EQ(static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(f).DBEdit_Chave->text(), QStringLiteral("9626"));
            static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(f).B_Sair->Press();
        });
        chamada.AlteraTitulo({1, 9626});
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(chaves(), Chaves({9626}));
        EXPECT_EQ(lista->cbOperador->Text(), QStringLiteral("="));
        // The call has put the operator back to "=". It is set to ">" again so that the next pass
        // also starts from an operator that would miss the key.
        lista->cbOperador->Choose(lista->cbOperador->Items().indexOf(QStringLiteral(">")));
    }
}

TEST_F(ListaTitulos, TheFieldTextBecomesTheBlocksConditionAndValue) {
    estados(true, true, true);
    // With the case choice at its start value the text is raised to upper case, and "Contendo"
    // puts a percent sign on both sides: abc is bound as %ABC%.
    pesquisa(TF_Titulo_Receber_Novo::cNumeroTitulo, QStringLiteral("Contendo"), QStringLiteral("abc"));
    // The text travels as a bound parameter; only the column, the LIKE and the parameter's name
    // enter the statement, so what the clerk types never becomes SQL.
    EXPECT_TRUE(lista->Q_Titulo_Receber->SqlText().contains(QStringLiteral("T.NUMERO_TITULO LIKE CAST(:NUMERO_TITULO AS varchar)")));
    EXPECT_EQ(lista->Q_Titulo_Receber->ParamByName(QStringLiteral("NUMERO_TITULO")).value().toString(), QStringLiteral("%ABC%"));
    EXPECT_TRUE(chaves().isEmpty());
    // The case choice: 0 upper, 1 lower, 2 as typed; the column is compared as stored.
    const struct {
        // Each row is one search and the SQL condition that must give the same titles. "FALSE"
        // stands for no title: "boa carne" raised to upper case misses the stored "Boa Carne",
        // which is found when typed exactly with choice 2, and D9601-1 turned to lower case misses
        // the stored number.
        int campo;
        const char* operador;
        int caixa;
        const char* texto;
        const char* condicao;
    } casos[] = {
        {TF_Titulo_Receber_Novo::cNumeroTitulo, "Iniciado", 0, "d962", "T.numero_titulo LIKE 'D962%'"},
        {TF_Titulo_Receber_Novo::cNumeroTitulo, "Finalizado", 0, "9-1", "T.numero_titulo LIKE '%9-1'"},
        {TF_Titulo_Receber_Novo::cValor, ">=", 0, "2500", "T.valor >= 2500"},
        {TF_Titulo_Receber_Novo::cChave, "=", 0, "9636", "T.sequencial_titulo_receber = 9636"},
        {TF_Titulo_Receber_Novo::cDataBaixa, "<>", 0, "01/01/2000", "T.data_baixa IS NOT NULL"},
        {TF_Titulo_Receber_Novo::cFavorecido, "Contendo", 0, "boa carne", "FALSE"},
        {TF_Titulo_Receber_Novo::cFavorecido, "Contendo", 2, "Boa Carne", "T.codigo_cliente = 9652"},
        {TF_Titulo_Receber_Novo::cNumeroTitulo, "=", 1, "D9601-1", "FALSE"},
        {TF_Titulo_Receber_Novo::cBoletoGerado, "=", 0, "sim", "T.sequencial_titulo_receber IN (9637, 9638)"},
        {TF_Titulo_Receber_Novo::cNotaSaida, "=", 0, "643", "T.sequencial_titulo_receber = 9615"},
    };
    // For the settlement date, "<>" against a day no title was settled on takes the settled titles
    // only, since in SQL a NULL date is not different from anything. The slip search finds 9637
    // and 9638, the two slips the fixture inserted.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(lista->rgCaixa->Choose(c.caixa));
        pesquisa(c.campo, QString::fromUtf8(c.operador), QString::fromUtf8(c.texto));
        EXPECT_EQ(chaves(), titulos(c.condicao));
        // Item 20's text is rewritten as the column holds it.
        if (c.campo == TF_Titulo_Receber_Novo::cBoletoGerado) {
            // The upper case choice would turn "sim" into SIM, which the column never holds, so
            // this field writes the text its own way.
            EXPECT_EQ(lista->edConteudo->text(), QStringLiteral("Sim"));
        }
    }
    // The period takes the two dates, not the text.
    lista->cbCampo->Choose(TF_Titulo_Receber_Novo::cPeriodo);
    // Choosing the period changes the input as well: one operator is left, the text box goes and
    // the panel with the two dates takes its place.
    EXPECT_EQ(lista->cbOperador->Items(), QStringList{QStringLiteral("Entre")});
    EXPECT_FALSE(lista->edConteudo->isVisibleTo(lista));
    EXPECT_TRUE(lista->Panel_Periodo->isVisibleTo(lista));
    // The day comes from the server because the expected set is built on the database's own date;
    // near midnight the workstation's clock could give another day.
    const QDate hoje = hojeNoServidor();
    lista->deDataInicial->TypeText(hoje.addDays(-10).toString(QStringLiteral("dd/MM/yyyy")));
    lista->deDataFinal->TypeText(hoje.addDays(10).toString(QStringLiteral("dd/MM/yyyy")));
    lista->B_Pesquisa->Press();
    // Both ends belong to the period, as with BETWEEN.
    EXPECT_EQ(chaves(), titulos("T.data_vencimento BETWEEN H.hoje - interval '10 days' AND H.hoje + interval '10 days'"));
}

TEST_F(ListaTitulos, ABadNumberOrDateIsTheConversionErrorAndLeavesTheGridEmpty) {
    lista->B_Pesquisa->Press();
    // The list must hold rows first, otherwise an empty grid after the failed search would prove
    // nothing.
    ASSERT_GT(lista->view_TituloReceber->ViewRowCount(), 0);
    for (int campo : {int(TF_Titulo_Receber_Novo::cValor), int(TF_Titulo_Receber_Novo::cChave),
                      int(TF_Titulo_Receber_Novo::cNotaSaida), int(TF_Titulo_Receber_Novo::cDataEmissao),
                      int(TF_Titulo_Receber_Novo::cDataBaixa)}) {
        SCOPED_TRACE(campo);
        // The clerk gets the conversion error on the error screen.
        QString erro;
        // The error screen is modal, so its answer is registered before the search. The text is
        // copied out of the memo while the form still exists and compared afterwards.
        script.ExpectModal("F_Erro", [&erro](Form& e) {
            erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
        EXPECT_FALSE(pesquisa(campo, QStringLiteral("="), QStringLiteral("x")));
        EXPECT_TRUE(erro.startsWith(QStringLiteral("'x' não é um"))) << erro.toStdString();
        // The failed search leaves the dataset closed, not open on the old rows, so titles of an
        // earlier search cannot be taken for the result of this one.
        EXPECT_FALSE(lista->Q_Titulo_Receber->Active());
        EXPECT_EQ(lista->view_TituloReceber->ViewRowCount(), 0);
    }
    // The bordereau and the sales order read a text that is no number as 0.
    for (int campo : {int(TF_Titulo_Receber_Novo::cBordero), int(TF_Titulo_Receber_Novo::cOrdemVenda)}) {
        pesquisa(campo, QStringLiteral("="), QStringLiteral("x"));
        // Active tells this case from the one above: the search did run, with 0 as the value, and
        // found nothing. There the grid is empty because no query was opened.
        EXPECT_TRUE(lista->Q_Titulo_Receber->Active());
        EXPECT_EQ(lista->view_TituloReceber->ViewRowCount(), 0);
    }
    // Reads the parameter left by the last pass of the loop, the sales order, to show that "x" was
    // bound as 0.
    EXPECT_EQ(lista->Q_Titulo_Receber->ParamByName(QStringLiteral("NUMERO_ORDEM_VENDA")).value().toString(), QStringLiteral("0"));
}

TEST_F(ListaTitulos, TheOperatorsGoByTheFieldAndAChangeOfFieldClearsTheText) {
    const QStringList numero = {"=", "<", "<=", ">", ">=", "<>"};
    // The lists are compared with their order: a text field offers the three LIKE operators first
    // and the comparisons after them, so its default is "Contendo" and that of a number or date is
    // "=".
    const QStringList texto = QStringList{"Contendo", "Iniciado", "Finalizado"} + numero;
    // From the last item down, so that each choice changes the item.
    for (int campo = TF_Titulo_Receber_Novo::cPeriodo; campo >= 0; --campo) {
        SCOPED_TRACE(campo);
        // Text is put in before each change of field, so the check for an empty box below sees a
        // real clearing and not a box that was empty anyway.
        lista->edConteudo->setText(QStringLiteral("algo"));
        lista->cbCampo->Choose(campo);
        // The items compared as numbers or dates: 1, 6 to 11, 14 and 17. Item 21 is the period
        // with its single operator, and the rest are texts. A field added in the middle of the
        // combo shifts these positions.
        const bool numerico = campo == 1 || (campo >= 6 && campo <= 11) || campo == 14 || campo == 17;
        EXPECT_EQ(lista->cbOperador->Items(), campo == 21 ? QStringList{"Entre"} : numerico ? numero : texto);
        EXPECT_EQ(lista->cbOperador->ItemIndex(), 0);
        EXPECT_TRUE(lista->edConteudo->text().isEmpty());
    }
    EXPECT_EQ(lista->cbCampo->Items().size(), 22);
}

TEST_F(ListaTitulos, SortingTheGridReopensTheQueryInThatOrder) {
    estados(true, true, true);
    lista->B_Pesquisa->Press();
    // The computed columns' own subqueries order too.
    const qsizetype proprias = lista->sql_anterior.count(QStringLiteral("ORDER BY"));
    Grid& g = *lista->view_TituloReceber;
    // The first click sorts ascending, the second turns it to descending, and the click with Shift
    // adds a second column instead of replacing the first.
    g.ClickTitle(coluna("DATA_VENCIMENTO"));
    g.ClickTitle(coluna("DATA_VENCIMENTO"));
    g.ClickTitle(coluna("VALOR"), Qt::ShiftModifier);
    EXPECT_EQ(lista->OrdenacaoCxGrid, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC"));
    const QString sql = lista->Q_Titulo_Receber->SqlText();
    // Rows that tie keep the order of their keys.
    EXPECT_TRUE(sql.contains(QStringLiteral(" ORDER BY DATA_VENCIMENTO DESC ,VALOR ASC,CHAVE ASC  "))) << sql.right(200).toStdString();
    // Exactly one more ORDER BY than the unsorted statement has: each of the three clicks must
    // replace the list's order, not add another behind the last.
    EXPECT_EQ(sql.count(QStringLiteral("ORDER BY")), proprias + 1);
    auto& q = *lista->Q_Titulo_Receber;
    // Stays invalid until the first row has been read, so that row has nothing to be compared
    // with.
    QDateTime antes;
    for (q.First(); !q.Eof(); q.Next()) {
        const QDateTime v = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime();
        if (antes.isValid()) {
            EXPECT_LE(v, antes);
        }
        antes = v;
    }
    // The tick column does not sort; with no sorted column the list is by due date, then key.
    g.ClickTitle(coluna("CHECK"));
    EXPECT_EQ(lista->OrdenacaoCxGrid, QStringLiteral("DATA_VENCIMENTO DESC ,VALOR ASC"));
    // Clearing the sort does not leave the statement without an order: OrdenacaoCxGrid is empty,
    // but the ORDER BY count stays the same because the due date and the key step in.
    g.SetSorting({});
    EXPECT_TRUE(lista->OrdenacaoCxGrid.isEmpty());
    EXPECT_EQ(lista->Q_Titulo_Receber->SqlText().count(QStringLiteral("ORDER BY")), proprias + 1);
    // Compares neighbours by due date and, when it is equal, by key. The keys may be equal as
    // well, hence the "<=" below.
    QPair<QDateTime, qint64> anterior{QDateTime(), 0};
    // With fewer than two rows the loop below would compare nothing.
    ASSERT_GT(q.RecordCount(), 1);
    for (q.First(); !q.Eof(); q.Next()) {
        const QPair<QDateTime, qint64> v{q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(),
                                         q.FieldByName(QStringLiteral("CHAVE")).AsInteger()};
        if (anterior.first.isValid()) {
            // A title with two link rows is listed twice, side by side.
            EXPECT_TRUE(anterior.first < v.first || (anterior.first == v.first && anterior.second <= v.second))
                << v.second << " after " << anterior.second;
        }
        anterior = v;
    }
}

// The key is added as the last column unless the order already has it, in either direction: "CHAVE
// DESC " comes back unchanged with its blank. Rows with the same value thus have one fixed order
// each time the query is reopened.
TEST(OrdemDaLista, TheGridsOrderEndsOnTheKeyAndNoOrderIsTheDueDate) {
    const struct {
        const char* grade;
        const char* esperado;
    } casos[] = {
        {"", "DATA_VENCIMENTO ASC,CHAVE ASC"},
        {"VALOR ASC", "VALOR ASC,CHAVE ASC"},
        {"DATA_VENCIMENTO DESC ,VALOR ASC", "DATA_VENCIMENTO DESC ,VALOR ASC,CHAVE ASC"},
        {"CHAVE DESC ", "CHAVE DESC "},
        {"VALOR ASC,CHAVE ASC", "VALOR ASC,CHAVE ASC"},
    };
    for (const auto& c : casos) EXPECT_EQ(receivables::OrdemDaLista(QString::fromLatin1(c.grade)).toStdString(), c.esperado) << c.grade;
}

// AplicaOrdenacao works on the statement's text. An order at the end is cut and the new one
// written in its place; without a new one the marker ORDENACAO is left there, which a later call
// replaces. When the order sits inside a derived table, the closing ") X" must survive, and the
// parentheses of upper(A) must not be taken for that closing.
TEST(OrdemDaLista, ADesignedOrderIsCutOnceAndTheInnerQueryKeepsItsClosing) {
    const struct {
        const char* sql;
        const char* ordem;
        const char* esperado;
    } casos[] = {
        {"SELECT A FROM T\nORDER BY A", "B ASC", "SELECT A FROM T\n ORDER BY B ASC  "},
        {"SELECT A FROM T ORDER BY A", "", "SELECT A FROM T\n/*ORDENACAO*/"},
        {"SELECT * FROM (SELECT A FROM T ORDER BY upper(A)) X", "A DESC ", "SELECT * FROM (SELECT A FROM T\n ORDER BY A DESC   \n) X"},
        {"SELECT * FROM (SELECT A FROM T) X\n/*ORDENACAO*/", "A ASC", "SELECT * FROM (SELECT A FROM T) X\n ORDER BY A ASC  "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const QString uma = receivables::AplicaOrdenacao(QString::fromLatin1(c.sql), QString::fromLatin1(c.ordem));
        EXPECT_EQ(uma.toStdString(), std::string(c.esperado));
        // Built again on its own result, the order is still there once.
        const QString duas = receivables::AplicaOrdenacao(uma, QString::fromLatin1(c.ordem));
        // The result is fed back in because the list rebuilds its statement at each change of
        // sort. A second ORDER BY would be invalid SQL. The second case has no order, so both
        // counts are 0.
        EXPECT_EQ(duas.count(QStringLiteral("ORDER BY")), uma.count(QStringLiteral("ORDER BY")));
    }
}

TEST_F(ListaTitulos, TheRowsShowTheirStateInColourInTheShownWindow) {
    // A billed note's title is issued at the billing's hour.
    executaSql("UPDATE velmo_fin.titulo_receber SET data_emissao = date_trunc('day', data_emissao) + interval '6 hours', "
               "data_vencimento = date_trunc('day', data_vencimento) + interval '8 hours' WHERE sequencial_titulo_receber = 9635");
    // The expected days are read after the hours were moved to 6 and 8 o'clock, as text without
    // the time. A grid that showed the hour would therefore differ.
    const std::string dias = valorSql("SELECT to_char(data_emissao, 'DD/MM/YYYY') || '|' || to_char(data_vencimento, 'DD/MM/YYYY') "
                                      "FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9635");
    // Abertos is already ticked from opening, so with these two all three states are listed and
    // each title of the table below has a row.
    lista->cbVencidos->setChecked(true);
    lista->cbLiquidados->setChecked(true);
    lista->Show();
    lista->B_Pesquisa->Press();
    Grid& g = *lista->view_TituloReceber;
    // Red is open and overdue, blue open and not yet due, black settled or written off. 9626 is
    // both settled and overdue and must be black, so the settlement is decided before the due
    // date.
    const struct {
        qint64 chave;
        QColor cor;
    } casos[] = {{9616, Qt::red}, {9636, Qt::red}, {9601, Qt::blue}, {9640, Qt::blue}, {9626, Qt::black}, {9634, Qt::black}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        const int r = registro(c.chave);
        ASSERT_GE(r, 0);
        // A cell without a colour of its own falls back to an invalid QColor, which equals none of
        // the expected ones, not even black. A missing style therefore fails.
        EXPECT_EQ(g.CellStyle(r, coluna("NUMERO_TITULO")).Text.value_or(QColor()), c.cor);
        EXPECT_EQ(g.CellStyle(r, coluna("NUMERO_TITULO"), true).Background.value_or(QColor()), QColor(0, 0, 128));
    }
    EXPECT_TRUE(layout::OkAt(*lista, QSize(1600, 900)));
    EXPECT_TRUE(layout::NumbersFormatted(*lista));
    const QString foto = layout::SavePicture(*lista, QStringLiteral("titulos_receber.png"));
    EXPECT_FALSE(foto.isEmpty());
    // Money with the grid's formats, dates as days.
    const int r = registro(9635);
    // registro() gives a dataset record while ViewText wants a row of the view, so the row that
    // shows the record is looked up first.
    for (int v = 0; v < g.ViewRowCount(); ++v)
        if (g.RecordOfViewRow(v) == r) {
            EXPECT_EQ(g.ViewText(v, QStringLiteral("VALOR")), QStringLiteral("12.500,00"));
            EXPECT_EQ(g.ViewText(v, QStringLiteral("CIFRA")), QStringLiteral("US$"));
            EXPECT_EQ((g.ViewText(v, QStringLiteral("DATA_EMISSAO")) + u'|' + g.ViewText(v, QStringLiteral("DATA_VENCIMENTO"))).toStdString(),
                      dias);
        }
}

TEST_F(ListaTitulos, TheTickButtonsTickUntickAndFlipEveryShownRow) {
    lista->Show();
    Grid& g = *lista->view_TituloReceber;
    const int n = g.ViewRowCount();
    ASSERT_GT(n, 3);
    // CHECK holds 0 or 1, so the sum over the shown rows is the number of ticks.
    const auto marcados = [&] {
        int k = 0;
        for (int v = 0; v < n; ++v) k += g.ViewValue(v, QStringLiteral("CHECK")).toInt();
        return k;
    };
    lista->B_SelecionarTodos->Press();
    EXPECT_EQ(marcados(), n);
    // One row is unticked so that the flip can be told from a plain "tick all" or "untick all": n
    // - 1 ticks turn into exactly one.
    g.SetChecked(0, QStringLiteral("CHECK"), false);
    lista->B_InverterSelecao->Press();
    EXPECT_EQ(marcados(), 1);
    lista->B_DesmarcarTodos->Press();
    EXPECT_EQ(marcados(), 0);
    EXPECT_FALSE(lista->vSelecao);
    // A tick by hand is posted as a selection too; the post clears the flag again.
    auto& q = *lista->Q_Titulo_Receber;
    // The form's own handler is kept and called first, so the flag recorded afterwards is the one
    // the form has set for that post.
    const DataSet::Event antes = q.BeforePost;
    std::vector<bool> vistos;
    q.BeforePost = [&](DataSet& d) {
        antes(d);
        vistos.push_back(lista->vSelecao);
    };
    g.SetChecked(1, QStringLiteral("CHECK"), true);
    // The same tick again changes nothing: no selection.
    g.SetChecked(1, QStringLiteral("CHECK"), true);
    // The untouched post runs the save rules, which may post it again with its due date moved.
    ASSERT_GE(vistos.size(), 2u);
    // The first post is the tick itself and carries the flag; the posts that follow from the save
    // rules must see it lowered, so that they are not treated as a selection too.
    EXPECT_TRUE(vistos[0]);
    for (size_t i = 1; i < vistos.size(); ++i) EXPECT_FALSE(vistos[i]) << i;
    EXPECT_EQ(g.ViewValue(1, QStringLiteral("CHECK")).toInt(), 1);
    EXPECT_FALSE(lista->vSelecao);
}

TEST_F(ListaTitulos, TheComputedColumnsOfTheDemoTitles) {
    executaSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao, cifra) VALUES (9699, 'Índice Livre', 'IL');"
               "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (9699, date_trunc('day', velmo.sysdate()), 2.5),"
               " (9699, date_trunc('day', velmo.sysdate()) - interval '300 days', 2);"
               "UPDATE velmo_fin.titulo_receber SET codigo_indice = 9699 WHERE sequencial_titulo_receber = 9605");
    estados(true, true, true);
    lista->B_Pesquisa->Press();
    auto& q = *lista->Q_Titulo_Receber;
    // Moves the dataset to the title before reading, so each call stands on its own. The direct
    // FieldByName reads further down need their own Locate first.
    const auto campo = [&](qint64 chave, const char* nome) {
        EXPECT_TRUE(q.Locate("CHAVE", chave));
        return q.FieldByName(QString::fromLatin1(nome)).AsString();
    };
    // A title without customer is named by its account, cut at 40.
    EXPECT_EQ(campo(9640, "DESCRICAO_TITULO"), QStringLiteral("Aluguéis e Outros Créditos Operacionais "));
    // The 40th character is the blank after "Operacionais". It is kept, so the text is cut by
    // length and not trimmed.
    EXPECT_EQ(campo(9640, "FAVORECIDO").size(), 40);
    EXPECT_EQ(campo(9637, "GERADO"), QStringLiteral("Sim"));
    EXPECT_EQ(campo(9639, "GERADO"), QStringLiteral("Não"));
    EXPECT_EQ(campo(9639, "QTDE_INCONSISTENCIAS"), QStringLiteral("2"));
    EXPECT_EQ(campo(9634, "VALOR_CANCELADO"), QStringLiteral("990"));
    EXPECT_EQ(campo(9626, "VALOR_RECEBIDO_GRID"), QStringLiteral("1510"));
    EXPECT_EQ(campo(9626, "VALOR_ATUALIZADO"), QStringLiteral("0"));
    EXPECT_EQ(campo(9626, "CHECK"), QStringLiteral("0"));
    EXPECT_EQ(campo(9601, "NOTA_SAIDA"), QStringLiteral("601"));
    EXPECT_EQ(campo(9601, "DESCRICAO_SITUACAO_APROVACAO"), QStringLiteral("Aprovado"));
    EXPECT_EQ(campo(9601, "SITUACAO_APROVA"), QStringLiteral("A"));
    EXPECT_EQ(campo(9601, "P_ABERTO"), QStringLiteral("S"));
    // An index none of the three currencies: the unpaid value times today's index value.
    ASSERT_TRUE(q.Locate("CHAVE", 9605));
    // 1537.25 times today's index value of 2.5 gives 3843.125. The value of 2 from 300 days ago
    // would give 3074.50, so a query taking the wrong day is noticed.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat(), 3843.125);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_ABERTO_DOLAR")).AsFloat(), 1537.25);
    // The dollar title at the issue day's rate.
    ASSERT_TRUE(q.Locate("CHAVE", 9635));
    // Half a cent of tolerance, because the converted value may be rounded to cents while the
    // product of value and rate is not.
    EXPECT_NEAR(q.FieldByName(QStringLiteral("VALOR_CONVERTIDO")).AsFloat(),
                q.FieldByName(QStringLiteral("VALOR")).AsFloat() * q.FieldByName(QStringLiteral("VALOR_CAMBIO")).AsFloat(), 0.005);
    // Either decimal mark is accepted; what counts is the rate with five decimals at the end of
    // the text.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("COTACAO_DIA")).AsString().endsWith(QStringLiteral(" - 5.43210")) ||
                q.FieldByName(QStringLiteral("COTACAO_DIA")).AsString().endsWith(QStringLiteral(" - 5,43210")));
    // A title of two notes is listed once per note.
    int vezes = 0;
    // The comparison adds 1 for each row of the title, so this counts rows, which the key sets
    // used elsewhere cannot do.
    for (q.First(); !q.Eof(); q.Next()) vezes += q.FieldByName(QStringLiteral("CHAVE")).AsInteger() == 9615;
    EXPECT_EQ(vezes, 2);
}

// The list computes its amounts row by row in the query itself: they are the receivables
// package's, title by title (open, overdue with fine and interest, settled, settled later than
// now, cancelled, in dollars and euros, with an exchange loss).
TEST_F(ListaTitulos, TheAmountsAreTheReceivablesPackagesOwn) {
    // Makes the cases the demo lacks: 9627 settled two days from now, 9635 in dollars with a loss
    // of 150, and 9618 partly received without a settlement date.
    executaSql("UPDATE velmo_fin.titulo_receber SET data_baixa = velmo.sysdate() + interval '2 days' WHERE sequencial_titulo_receber = 9627;"
               "UPDATE velmo_fin.titulo_receber SET valor_lucro_perda = -150, codigo_indice_lucro_perda = 1 WHERE sequencial_titulo_receber = 9635;"
               "UPDATE velmo_fin.titulo_receber SET valor_recebido = 300, data_baixa = NULL WHERE sequencial_titulo_receber = 9618");
    // The order must be that of the package's values in the statement below, after the key: the
    // two are matched by position only.
    const char* colunas[] = {"VALOR_CANCELADO", "VALOR_RECEBIDO_GRID", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_ATUALIZADO_DOLAR",
                             "VALOR_ABERTO_DOLAR", "VALOR_CONVERTIDO"};
    // One record per title, fields parted by "|" and records by ";". concat_ws leaves out NULL
    // arguments, which would shift the later fields, so the last one, often without a value, is
    // turned into an empty string that keeps its place.
    const std::string pacote = valorSql(
        "SELECT string_agg(concat_ws('|', T.sequencial_titulo_receber, velmo_fin.pkg_titulo_receber__valor_cancelado(T.sequencial_titulo_receber),"
        " velmo_fin.pkg_titulo_receber__valor_liquidado(T.sequencial_titulo_receber, velmo.sysdate(), T.codigo_indice),"
        " velmo_fin.pkg_titulo_receber__valor_atualizado(T.sequencial_titulo_receber), velmo_fin.pkg_titulo_receber__valor_aberto(T.sequencial_titulo_receber),"
        " velmo_fin.pkg_titulo_receber__valor_atualizado(T.sequencial_titulo_receber)"
        "   / velmo_fin.valor_indice(T.codigo_indice, COALESCE(T.data_emissao, date_trunc('day', velmo.sysdate()))),"
        " velmo_fin.pkg_titulo_receber__valor_aberto(T.sequencial_titulo_receber)"
        "   / velmo_fin.valor_indice(T.codigo_indice, COALESCE(T.data_emissao, date_trunc('day', velmo.sysdate()))),"
        " COALESCE(CAST(CASE WHEN COALESCE(T.valor_lucro_perda, 0) <> 0 THEN velmo_fin.valor_titulo_lucro_perda(T.sequencial_titulo_receber,"
        "   COALESCE(T.data_baixa, date_trunc('day', velmo.sysdate()))) END AS varchar), '')), ';')"
        "  FROM velmo_fin.titulo_receber T WHERE T.codigo_empenho IS NOT NULL AND T.codigo_indice IN (1, 9601, 9602)");
    std::map<qint64, QStringList> esperado;
    for (const QString& linha : QString::fromStdString(pacote).split(u';')) {
        QStringList v = linha.split(u'|');
        // Key plus seven amounts. A NULL amount would have been dropped by concat_ws and shows up
        // here as a shorter record, before values are compared with the wrong column.
        ASSERT_EQ(v.size(), 8) << linha.toStdString();
        // takeFirst removes the key before the list is copied into the map, so position 0 of the
        // stored list is the first of the seven columns.
        esperado[v.takeFirst().toLongLong()] = v;
    }
    estados(true, true, true);
    lista->B_Pesquisa->Press();
    auto& q = *lista->Q_Titulo_Receber;
    int vistos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 chave = q.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        // Titles in other indexes are in the list but not in the package's result, which was
        // limited to three of them.
        if (!esperado.count(chave)) continue;
        ++vistos;
        SCOPED_TRACE(chave);
        const QStringList& v = esperado[chave];
        for (size_t c = 0; c < std::size(colunas); ++c) {
            SCOPED_TRACE(colunas[c]);
            const platform::db::Field& f = q.FieldByName(QString::fromLatin1(colunas[c]));
            // The converted value is the package's only with an exchange gain or loss.
            if (c == 6 && v[int(c)].isEmpty()) continue;
            EXPECT_DOUBLE_EQ(f.AsFloat(), v[int(c)].toDouble());
        }
    }
    // The loop skips unknown titles, so this count proves that every title of the package's result
    // was in fact listed.
    EXPECT_EQ(vistos, int(esperado.size()) + 1) << "9615 is listed once per note";
    // The cases are there: a fine with interest, a settlement still to come, a cancellation.
    ASSERT_TRUE(q.Locate("CHAVE", 9618));
    // These last checks keep the comparison meaningful: if no title had a charge, a pending
    // settlement or a cancellation, both sides could agree on plain values alone.
    EXPECT_GT(q.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat(), q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat());
    ASSERT_TRUE(q.Locate("CHAVE", 9627));
    // A settlement dated in the future counts as nothing received yet.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_RECEBIDO_GRID")).AsFloat(), 0.0);
    ASSERT_TRUE(q.Locate("CHAVE", 9634));
    EXPECT_GT(q.FieldByName(QStringLiteral("VALOR_CANCELADO")).AsFloat(), 0.0);
}

// Each amount of one title (open, updated, fine, interest, received, written off) is the title
// rule's own on every day that tells the states apart: the demo's titles and titles open, partly
// settled (before and after their due date), settled, settled later, cancelled and in another
// index; a title that does not exist has no amount and nothing written off.
TEST_F(ListaTitulos, EachTitlesAmountsAreTheTitleRulesOwnOnEveryDay) {
    // Seven titles of 1000 with keys 5610 to 5616, one per state. Due and settlement dates are
    // given as days from today; a NULL number of days gives a NULL date, which is an open title.
    // Fine 2 and daily interest 0.33 are the same for all of them, so differences in the amounts
    // come from the state.
    executaSql(
        "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,"
        " codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, valor_recebido, valor_baixado, data_baixa,"
        " codigo_tipo_baixa, multa, mora_diaria, origem, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice,"
        " usuario_criacao) SELECT 5610 + c.n, 'V' || c.n, 1, 1, 1, 1, 237, 1, H.hoje - interval '60 days', H.hoje + c.vence * interval '1 day',"
        " 1000, c.recebido, c.baixado, H.hoje + c.baixa * interval '1 day', CASE WHEN c.cancela THEN (SELECT min(codigo_tipo_baixa)"
        " FROM velmo_fin.tipo_baixa WHERE tipo = 'N') WHEN c.baixa IS NOT NULL THEN 2 END, 2, 0.33, 'F', 1101, 9601, 'DM', c.indice,"
        " 'VELMO_LOGIN' FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp) AS hoje) H, (VALUES"
        "  (0, 10, 0, 0, NULL::int, false, 1),"      // open, not yet due
        "  (1, 10, 400, 400, NULL, false, 1),"       // partly settled, not yet due
        "  (2, -20, 400, 400, NULL, false, 1),"      // partly settled, overdue: fine and interest on the rest
        "  (3, -20, 1000, 1000, -5, false, 1),"      // settled after its due date
        "  (4, -20, 1000, 1000, 3, false, 1),"       // to be settled in three days
        "  (5, -20, 1000, 1000, -2, true, 1),"       // written off
        "  (6, -20, 0, 0, NULL, false, 9601)"        // open in another index
        " ) c (n, vence, recebido, baixado, baixa, cancela, indice)");
    // Compares the amounts of one call to valores_titulo with the package's single functions,
    // title by title on up to seven days, and returns the differing pairs as key@day. The
    // settlement days drop out for open titles, whose date is NULL. IS DISTINCT FROM treats NULL
    // on both sides as equal but NULL on one side as a difference, where "<>" would let it pass.
    const std::string diferentes = valorSql(
        // A title in another index is looked at only on the days its index has a value.
        "WITH d AS MATERIALIZED (SELECT t.sequencial_titulo_receber, t.codigo_indice, d.dia FROM velmo_fin.titulo_receber t"
        "   CROSS JOIN LATERAL (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp) AS hoje) H"
        "   CROSS JOIN LATERAL (VALUES (H.hoje), (H.hoje - interval '1 year'), (H.hoje + interval '1 year'), (t.data_vencimento),"
        "     (t.data_vencimento + interval '1 day'), (t.data_baixa - interval '1 day'), (t.data_baixa)) d (dia)"
        "  WHERE d.dia IS NOT NULL AND (COALESCE(t.codigo_indice, 1) = 1 OR velmo_fin.valor_indice_ou_nulo(t.codigo_indice, d.dia) IS NOT NULL))"
        "SELECT COALESCE(string_agg(t.sequencial_titulo_receber || '@' || t.dia, '; '), '') FROM d t"
        " CROSS JOIN LATERAL (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp) AS hoje) H"
        " CROSS JOIN LATERAL velmo_fin.pkg_titulo_receber__valores_titulo(t.sequencial_titulo_receber, t.dia) v"
        " WHERE (v.aberto, v.atualizado, v.multa, v.mora, v.liquidado) IS DISTINCT FROM"
        "   (velmo_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber, t.dia),"
        "    velmo_fin.pkg_titulo_receber__valor_atualizado(t.sequencial_titulo_receber, t.dia),"
        "    velmo_fin.pkg_titulo_receber__valor_multa(t.sequencial_titulo_receber, t.dia),"
        "    velmo_fin.pkg_titulo_receber__valor_mora(t.sequencial_titulo_receber, t.dia),"
        "    velmo_fin.pkg_titulo_receber__valor_liquidado(t.sequencial_titulo_receber, t.dia, t.codigo_indice))"
        " OR (t.dia = H.hoje AND v.cancelado IS DISTINCT FROM velmo_fin.pkg_titulo_receber__valor_cancelado(t.sequencial_titulo_receber))"
        " OR (t.dia = H.hoje AND (v.aberto, v.atualizado) IS DISTINCT FROM (velmo_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber),"
        "    velmo_fin.pkg_titulo_receber__valor_atualizado(t.sequencial_titulo_receber)))");
    // Empty means no difference anywhere; otherwise the message names the titles and days to look
    // at.
    EXPECT_EQ(diferentes, "");
    // The states are there, each with the amounts it should have today.
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', t.sequencial_titulo_receber, v.aberto, v.atualizado, v.liquidado, v.cancelado), '; '"
                       " ORDER BY t.sequencial_titulo_receber) FROM velmo_fin.titulo_receber t CROSS JOIN LATERAL"
                       " velmo_fin.pkg_titulo_receber__valores_titulo(t.sequencial_titulo_receber,"
                       " CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) v WHERE t.sequencial_titulo_receber BETWEEN 5610 AND 5616"),
              "5610|1000.00|1000.00|0.00|0; 5611|600.00|600.00|400.00|0; 5612|600.00|618.60|400.00|0; 5613|0|0|1000.00|0; "
              "5614|1000.00|1026.60|0|0; 5615|0|0|1000.00|1000.00; 5616|5432.10|5547.34|0.00|0");
    // concat_ws drops the NULL open amount of the missing title, so the single "0" is the
    // cancelled amount. An open amount of 0 would read "0|0".
    EXPECT_EQ(valorSql("SELECT concat_ws('|', velmo_fin.pkg_titulo_receber__valor_aberto(-1, velmo.sysdate()),"
                       " velmo_fin.pkg_titulo_receber__valor_cancelado(-1))"),
              "0");
}

TEST_F(ListaTitulos, TheUpdateObjectStoresEmptyAmountsAsZeroAndTheOriginsManualFlag) {
    tituloreceberteste::pesquisaTodos(*lista, 1);
    auto& q = *lista->Q_Titulo_Receber;
    // Writes one new title through the dataset and returns its key as text, ready to be joined to
    // a statement. The key is read right after Append, so the new record must have it before it is
    // posted.
    const auto novo = [&](const char* origem, int manual) {
        q.Append();
        const qint64 chave = q.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        // Emptied on purpose after Append, so that no starting value of the record hides what the
        // update object does with a missing amount.
        for (const char* c : {"VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "VALOR_RECEBIDO", "COMISSAO", "TERMO_RESPONSABILIDADE",
                              "DESPESAS", "NUMERO_COBRANCA", "VALOR_LUCRO_PERDA", "CODIGO_REPRESENTANTE"})
            q.FieldByName(QString::fromLatin1(c)).Clear();
        q.FieldByName(QStringLiteral("ORIGEM")).SetValue(QString::fromLatin1(origem));
        q.FieldByName(QStringLiteral("MANUAL")).SetValue(manual);
        q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(1);
        q.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(1);
        q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(1101);
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(9601);
        q.FieldByName(QStringLiteral("NUMERO_TITULO")).SetValue(QStringLiteral("T-%1").arg(origem));
        // The time of 15:30 is there to be dropped: the stored issue date is expected at 00:00.
        q.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(QDateTime(QDate(2026, 12, 1), QTime(15, 30)));
        // Outside the billed-note screen the save rules refuse origin "F": the update object alone is tested here.
        lista->vSelecao = QByteArray(origem) == "F";
        q.Post();
        // The checks read the table and not the dataset, so the posted record has to be applied
        // before they run.
        q.ApplyUpdates();
        q.CommitUpdates();
        return std::to_string(chave);
    };
    // The manual flag is set against its origin in both cases, 0 for "D" and 1 for "F". The table
    // must end with 1 and 0, so the flag follows the origin and not the field.
    const std::string d = novo("D", 0), f = novo("F", 1);
    // The emptied amounts are stored as zero, but the representative stays NULL ("vazio"), since 0
    // there would be a code and not an amount.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', valor, multa, mora_diaria, desconto, valor_recebido, comissao, termo_responsabilidade,"
                       " despesas, numero_cobranca, valor_lucro_perda, coalesce(CAST(codigo_representante AS varchar), 'vazio'),"
                       " manual, to_char(data_emissao, 'DD/MM/YYYY HH24:MI'))"
                       " FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + d),
              "0.00|0.0000|0.0000|0.0000|0.00|0.00|0|0.00|0|0.00|vazio|1|01/12/2026 00:00");
    EXPECT_EQ(valorSql("SELECT manual FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + f), "0");

    // A change of a settled title keeps its settlement date, rebate and manual flag.
    tituloreceberteste::pesquisaTitulo(*lista, 1, 9626);
    // Read before the edit, so the comparison is with the date the title had and not with the one
    // written into the field.
    const std::string baixa = valorSql("SELECT CAST(data_baixa AS varchar) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9626");
    q.Edit();
    q.FieldByName(QStringLiteral("DATA_BAIXA")).SetValue(QDateTime(QDate(2020, 1, 1), QTime()));
    q.FieldByName(QStringLiteral("ABATIMENTO")).SetValue(55);
    q.FieldByName(QStringLiteral("MANUAL")).SetValue(1);
    q.FieldByName(QStringLiteral("OBSERVACAO")).SetValue(QStringLiteral("revisto"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // The changed remark proves that the update reached the table; without it, the three unchanged
    // values would also fit a statement that did nothing. The rebate of 55 is not stored and stays
    // NULL.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', CAST(data_baixa AS varchar), coalesce(CAST(abatimento AS varchar), 'nulo'), manual, observacao)"
                       " FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9626"),
              baixa + "|nulo|0|revisto");

    // The delete goes by the old key.
    tituloreceberteste::pesquisaTitulo(*lista, 1, std::stoll(f));
    // Stops here if the title was not found, since the delete below needs a current record.
    ASSERT_FALSE(q.IsEmpty());
    q.Delete();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + f), "0");
}

}  // namespace

// "E&xportar": the listed titles as the comma file of the workstation's code page, the name
// as chosen with ".csv" appended when missing; an empty list writes nothing. The navigator under the grid
// counts the listed rows.
TEST_F(ListaTitulos, TheExportWritesTheListedTitlesAndTheNavigatorCountsThem) {
    estados(true, true, true);
    lista->Show();
    Grid& g = *lista->view_TituloReceber;
    // The navigator counts from 1 while FocusViewRow counts from 0: focusing row 2 reads "Registro
    // 3".
    EXPECT_EQ(g.NavigatorText(), QStringLiteral("Registro 1 de %1").arg(g.ViewRowCount()));
    g.FocusViewRow(2);
    EXPECT_EQ(g.NavigatorText(), QStringLiteral("Registro 3 de %1").arg(g.ViewRowCount()));
    EXPECT_EQ(lista->b_exportar->toolTip(), QStringLiteral("Exportar dados"));
    EXPECT_TRUE(lista->b_Boleto->isHidden()) << "no slip run is registered in this binary";

    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("titulos.csv"));
    // The two dialogs are expected in the order in which they come up, first the file name, then
    // the message.
    script.Expect("SaveDialog", QString(), nome);
    script.Expect("MessageDlg", "Arquivo gerado !", int(mrOk));
    lista->b_exportar->Press();
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "a name ending in .csv is kept";
    // The ending is added only when missing, so no file with a doubled ending may appear beside
    // the right one.
    EXPECT_FALSE(QFile::exists(nome + QStringLiteral(".csv")));
    const QStringList linhas = rtl::FromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), lista->Q_Titulo_Receber->RecordCount() + 2);  // header, rows, nothing after the last end
    // The titles carry a blank before the comma, except that the last comma is followed by one.
    // The line is compared as a whole, blanks included, because whoever reads the file may look
    // the columns up by these names.
    EXPECT_EQ(linhas[0], QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                                        "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança "));
    EXPECT_TRUE(linhas.last().isEmpty());
    const int r = registro(9635);
    ASSERT_GE(r, 0);
    // The rows of the file are in the dataset's order, so record r is at line r + 1, behind the
    // header.
    const QStringList v = linhas[r + 1].split(u',');
    ASSERT_GE(v.size(), 15) << linhas[r + 1].toStdString();
    auto& q = *lista->Q_Titulo_Receber;
    // Record numbers start at 1 while registro() starts at 0.
    q.SetRecNo(r + 1);
    EXPECT_EQ(v[1], QStringLiteral("9635"));
    EXPECT_EQ(v[3], q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
    EXPECT_EQ(v[8], q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    // The grid shows the same value as 12.500,00. Its decimal comma would split the column in a
    // file parted by commas.
    EXPECT_EQ(v[10], QStringLiteral("12500.00")) << "two decimals, a point, no thousands";
    EXPECT_TRUE(v[14].startsWith(u' ')) << "the settlement type is followed by \", \"";

    // A description holding a comma and quotes is quoted, so the columns stay where they are; a
    // name without ".csv" gets it.
    executaSql("UPDATE velmo_fin.cliente SET razao_social = 'Serra, Mar & \"Filhos\"' WHERE codigo_cliente ="
               " (SELECT codigo_cliente FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9635)");
    // The list still holds the name read before the change; only a new search brings the new one
    // into the export.
    lista->B_Pesquisa->Press();
    script.Expect("SaveDialog", QString(), dir.filePath(QStringLiteral("virgula")));
    script.Expect("MessageDlg", "Arquivo gerado !", int(mrOk));
    lista->b_exportar->Press();
    QFile fv(dir.filePath(QStringLiteral("virgula.csv")));
    ASSERT_TRUE(fv.open(QIODevice::ReadOnly));
    const QStringList lv = rtl::FromWindows1252(fv.readAll()).split(QStringLiteral("\r\n"));
    const int rv = registro(9635);
    ASSERT_GE(rv, 0);
    // The usual quoting of comma files: the field is put in quotes and each quote inside it is
    // doubled. The columns before it must be the same as in the first export.
    EXPECT_TRUE(lv[rv + 1].startsWith(v[0] + u',' + v[1] + u',' + v[2] + u',' + v[3] + QStringLiteral(",\"Serra, Mar & \"\"Filhos\"\"\",")))
        << lv[rv + 1].toStdString();
    // The first quote followed by a comma is the end of the quoted description. Skipping those two
    // characters leaves column 5 onwards, which must match the first export.
    EXPECT_EQ(lv[rv + 1].mid(lv[rv + 1].indexOf(QStringLiteral("\",")) + 2), QStringList(v.mid(5)).join(u','));

    // Nothing listed: the message, and no file.
    pesquisa(TF_Titulo_Receber_Novo::cNumeroTitulo, QStringLiteral("="), QStringLiteral("NAO EXISTE"));
    ASSERT_EQ(g.ViewRowCount(), 0);
    EXPECT_EQ(g.NavigatorText(), QStringLiteral("Registro 0 de 0"));
    // The file name is asked for before the rows are looked at, so the save dialog is expected
    // here too; the chosen name must still not be created.
    script.Expect("SaveDialog", QString(), dir.filePath(QStringLiteral("vazio")));
    script.Expect("MessageDlg", "Não há dados para serem gerados !", int(mrOk));
    lista->b_exportar->Press();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("vazio.csv"))));

    // A registered slip run shows "&Boleto" on the lists made after it, and runs on the list.
    std::vector<TF_Titulo_Receber_Novo*> rodadas;
    // The run is held in one place for the whole program. The lambda keeps a reference to the
    // local list of calls, so it must not outlive this test.
    receivables::GeraBoletosDaLista() = [&](TF_Titulo_Receber_Novo& l) { rodadas.push_back(&l); };
    // Takes the run away again even when an assertion ends the test early; otherwise later tests
    // would see the slip button. It is declared before the guard that frees the form, so the form
    // goes first.
    rtl::ScopeExit sem([] { receivables::GeraBoletosDaLista() = nullptr; });
    // A second form is needed: the fixture's list was created while no run was registered and has
    // its button hidden.
    auto* outra = Form::Create<TF_Titulo_Receber_Novo>(nullptr);
    rtl::ScopeExit libera([outra] { outra->Free(); });
    outra->Show();
    EXPECT_FALSE(outra->b_Boleto->isHidden());
    outra->b_Boleto->Press();
    EXPECT_EQ(rodadas, std::vector<TF_Titulo_Receber_Novo*>{outra});
}

// "&Imprime": the listing of the titles as listed, with the state boxes, the company and the totals.
TEST_F(ListaTitulos, TheListingCarriesTheStateBoxesTheCompanyAndTheTotals) {
    estados(true, true, false);
    lista->B_Pesquisa->Press();
    const int n = lista->Q_Titulo_Receber->RecordCount();
    ASSERT_GT(n, 0);
    // The expected total is added up in decimals from the stored values, so no floating-point
    // error creeps in before it is formatted. A value that does not parse, such as an empty one,
    // is left out.
    rtl::Decimal total;
    for (int r = 0; r < n; ++r) {
        rtl::Decimal v;
        if (rtl::Decimal::tryParse(lista->Q_Titulo_Receber->RecordRaw(r, lista->Q_Titulo_Receber->FieldByName(QStringLiteral("VALOR")).Index()).toString(), v))
            total = total + v;
    }
    QStringList textos;
    // The preview is modal and the report hangs on its viewer, so the texts of all pages are
    // collected here, before B_Sair closes the form, and checked after it.
    script.ExpectModal("F_Preview", [&](Form& f) {
        auto& p = static_cast<velmo::TF_Preview&>(f);
        auto* r = p.ppViewer1->relatorio();
        ASSERT_NE(r, nullptr);
        for (int i = 0; i < r->TotalPaginas(); ++i) textos += r->TextosDaPagina(i);
        p.B_Sair->Click();
    });
    lista->B_Print->Press();
    const QString tudo = textos.join(u'\n');
    EXPECT_TRUE(tudo.contains(QString::fromUtf8("Listagem de Títulos a Receber")));
    // value(0) gives an empty string when no text matches, so a missing line fails the checks
    // below instead of reading past the end of the list.
    const QString caixas = textos.filter(QStringLiteral("Liquidados")).value(0);
    // An X stands before each ticked box; Vencidos was left unticked by estados(true, true, false)
    // and has none.
    EXPECT_TRUE(caixas.contains(QStringLiteral("X Abertos X Liquidados Vencidos"))) << caixas.toStdString();
    EXPECT_TRUE(caixas.contains(QStringLiteral("Empresa: ") + lista->lcEmpresa->currentText())) << caixas.toStdString();
    // Only a text that begins with "Total" will do, so the amount is not found by chance in a row
    // of the listing.
    const QString soma = textos.filter(QRegularExpression(QStringLiteral("^Total"))).value(0);
    EXPECT_TRUE(soma.contains(rtl::FormatFloat(QStringLiteral("##,##0.00"), total))) << soma.toStdString();
    EXPECT_TRUE(tudo.contains(QStringLiteral("VELMO - Sistemas Corporativos")));
}
