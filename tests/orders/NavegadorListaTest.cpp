// The order browser shown as a list, on the demo data: today's orders 7001 to 7006 of the plant
// (7001 open, 7002 closed with one item, 7003 pending, 7004 cancelled, 7005 billed on two notes,
// 7006 with one item shipped). The search, its filters, the grid and its selection and export.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <set>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Planilha.h"
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include "frame/Rotinas.h"
#include "frame/U_PesquisaGlobal.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "platform/db/Database.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;

namespace {

// Both inserts take the name from session_user, so the rights go to whichever user the test
// connection logs in as. Companies that user may already see are left as they are by ON CONFLICT
// DO NOTHING.
const char kDireitos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, cancelar_pedido, permite_gerar_rom_tela_pedido)
VALUES (9836, upper(session_user), 'Navegador', 1, 1, 1);
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa)
SELECT upper(session_user), codigo_empresa FROM velmo_fis.empresa WHERE codigo_empresa IN (1, 2, 3) ON CONFLICT DO NOTHING;
)SQL";

// The helpers below work on the form held in tela, so a test has to call abre() before pesquisa()
// or pedidos(); both use the pointer without checking it.
class NavegadorLista : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // The rights are in place before a test creates the form, so the form opens for a user who
        // may see and cancel orders.
        executaSql(kDireitos);
    }
    void TearDown() override {
        // The form is freed before the base fixture is torn down, in the reverse order of
        // creation. The pointer is still null when a test ends before abre().
        if (tela) tela->Free();
        BibliotecaFaturamento::TearDown();
    }
    // The form is created without an owner, so TearDown has to free it. Call this once in a test:
    // a second call would replace the pointer, and the first form would no longer be freed.
    TF_DigitacaoPedido& abre() {
        tela = Form::Create<TF_DigitacaoPedido>(nullptr);
        tela->Show();
        return *tela;
    }
    // The search with this field, operator and text; false when it was refused.
    bool pesquisa(int campo, int operador, const QString& texto) {
        tela->ComboCampo->Choose(campo);
        tela->ComboOperador->SetItemIndex(operador);
        tela->Word_Search->setText(texto);
        // The change handler is called directly, so the form has taken in the new text before the
        // search button is clicked.
        tela->Word_SearchChange(tela->Word_Search);
        try {
            tela->B_Localiza->Click();
        } catch (const rtl::EAbort&) {
            // EAbort is how the form breaks off a search it refuses. Another exception type is not
            // caught here and fails the test.
            return false;
        }
        return true;
    }
    // The demo orders of this file among the visible grid rows (one entry per row).
    std::multiset<int> pedidos() const {
        // A multiset keeps repeats, so an order shown on two rows counts twice. The loop runs over
        // the visible rows, which means a column filter on the grid also narrows this result.
        std::multiset<int> r;
        for (int i = 0; i < tela->grd_Pedido->ViewRowCount(); ++i) {
            // Value() takes a record index, not a position on screen, so the visible row is
            // translated first. Sorting or filtering can make the two differ.
            const int p = tela->grd_Pedido->Value(tela->grd_Pedido->RecordOfViewRow(i), "SEQUENCIAL_PEDIDO").toInt();
            if (p > 7000 && p < 7010) r.insert(p);
        }
        return r;
    }
    // Gives the first visible row of the order, or -1 when it is not shown. The result is a view
    // row: it suits ViewText or SetExpanded, but has to pass through RecordOfViewRow before Value
    // or CellStyle.
    static int linha(TF_DigitacaoPedido& t, int pedido) {
        for (int i = 0; i < t.grd_Pedido->ViewRowCount(); ++i)
            if (t.grd_Pedido->Value(t.grd_Pedido->RecordOfViewRow(i), "SEQUENCIAL_PEDIDO").toInt() == pedido) return i;
        return -1;
    }
    TF_DigitacaoPedido* tela = nullptr;
};

// Six orders on seven rows: 7005 stands twice because it was billed on two notes.
const std::multiset<int> kHoje = {7001, 7002, 7003, 7004, 7005, 7005, 7006};

}  // namespace

TEST_F(NavegadorLista, ShowsTodaysOrdersAsTheClerkSeesThem) {
    auto& t = abre();
    EXPECT_EQ(t.windowTitle(), "Digitação Pedido Venda");
    EXPECT_EQ(t.grd_Pedido->ViewRowCount(), 0) << "empty until the first search";
    t.B_Localiza->Click();
    EXPECT_EQ(pedidos(), kHoje);
    EXPECT_TRUE(layout::OkAt(t, QSize(1280, 720)));
    EXPECT_EQ(t.grd_Pedido->ViewText(linha(t, 7004), "SITUACAO_PED"), "Cancelado");
    EXPECT_EQ(t.B_MoverPedido->text(), "&Mover");
}

TEST_F(NavegadorLista, TheSearchBindsTheTypedValueForEveryFieldAndOperator) {
    auto& t = abre();
    // Customer 2 gets a punctuated CNPJ before the first search, so the CNPJ cases below have a
    // known text to match. The entity is found through the customer row.
    executaSql("UPDATE velmo_ven.entidade SET cpf_cnpj = '45.678.123/0001-14' "
               "WHERE id_entidade = (SELECT id_entidade FROM velmo_fin.cliente WHERE codigo_cliente = 2)");
    const QString cnpj = "45.678.123/0001-14";
    struct Caso {
        int campo, operador;
        QString texto;
        std::multiset<int> esperado;
    };
    // The values are passed to SetItemIndex, so their order has to follow the items of
    // ComboOperador. Igual is 3, the bare 3 that other tests here pass as the operator.
    enum { Contendo, Iniciado, Finalizado, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
    // The typed number is not the key: 37003 finds order 7003. So "3700" is contained in the
    // numbers of today's orders, and greater than 37004 leaves 7005 on its two rows and 7006.
    // Customer 2 has 7001 and 7004; "up to 2" adds 7003 and 7006. The text with quotes finds
    // nothing, since as a bound value it is just a CNPJ that no customer has.
    const std::vector<Caso> casos = {
        {TF_DigitacaoPedido::NumeroPedido, Igual, "37003", {7003}},
        {TF_DigitacaoPedido::NumeroPedido, Contendo, "3700", kHoje},
        {TF_DigitacaoPedido::NumeroPedido, Iniciado, "37005", {7005, 7005}},
        {TF_DigitacaoPedido::NumeroPedido, Finalizado, "7002", {7002}},
        {TF_DigitacaoPedido::NumeroPedido, Maior, "37004", {7005, 7005, 7006}},
        {TF_DigitacaoPedido::NumeroPedido, Diferente, "37001", {7002, 7003, 7004, 7005, 7005, 7006}},
        {TF_DigitacaoPedido::Categoria, Igual, "1", kHoje},
        {TF_DigitacaoPedido::Categoria, Igual, "2", {}},
        {TF_DigitacaoPedido::Romaneio, Igual, "987654", {}},
        {TF_DigitacaoPedido::Cliente, Contendo, "2", {7001, 7004}},
        {TF_DigitacaoPedido::Cliente, MenorIgual, "2", {7001, 7003, 7004, 7006}},
        {TF_DigitacaoPedido::CnpjCliente, Igual, cnpj, {7001, 7004}},
        {TF_DigitacaoPedido::CnpjCliente, Igual, "X' OR '1'='1", {}},
        {TF_DigitacaoPedido::EquipeVenda, Igual, "EQ98", {}},
        {TF_DigitacaoPedido::RegiaoVenda, MaiorIgual, "0", kHoje},
    };
    auto& log = db().log();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(t.ComboCampo->Items()[c.campo], t.ComboOperador->Items()[c.operador], c.texto).toStdString());
        log.clear();
        ASSERT_TRUE(pesquisa(c.campo, c.operador, c.texto));
        EXPECT_EQ(pedidos(), c.esperado);
        const QString digitos = QString(c.texto).remove(QRegularExpression("[^0-9]"));
        const QString procurado = c.campo == TF_DigitacaoPedido::EquipeVenda ? digitos : c.texto;
        bool achou = false;
        for (const QString& s : log.statements())
            if (s.contains("PRG# 0263") && s.contains("VALOR_PESQUISA") && s.contains(procurado)) achou = true;
        EXPECT_FALSE(achou) << "the typed value reached the statement text";
        // The placeholder is still in the statement after the search, which shows that the value
        // travels as a parameter.
        EXPECT_TRUE(t.MainTable->SqlText().contains(":VALOR_PESQUISA"));
    }
    // Categoria takes a number, so "A1" brings up this message and the search is broken off. The
    // answer has to be scripted before the click that opens the message.
    script.Expect("MessageDlg", "Informe um número para pesquisar por \"Categoria\".", mrOk);
    EXPECT_FALSE(pesquisa(TF_DigitacaoPedido::Categoria, Igual, "A1"));
}

TEST_F(NavegadorLista, ANumberOrALoadIgnoresPeriodAndSituationsAndGreysThem) {
    auto& t = abre();
    // Order 7003 is moved 40 days back, out of the searched period. As it is also pending while
    // just the cancelled box is ticked below, both filters would hide it if they applied.
    executaSql("UPDATE velmo_ven.pedido SET data_emissao = data_emissao - interval '40 days' WHERE sequencial_pedido = 7003");
    for (auto* c : t.cbSituacoes) c->SetChecked(false);
    t.cbSituacoes[5]->SetChecked(true);  // only the cancelled
    ASSERT_TRUE(pesquisa(TF_DigitacaoPedido::NumeroPedido, 3, "37003"));
    EXPECT_EQ(pedidos(), std::multiset<int>{7003}) << "an old order, not cancelled, found by its number";
    EXPECT_FALSE(t.gbSituacoes->isEnabled());
    EXPECT_FALSE(t.ComboPeriodo->isEnabled());
    EXPECT_FALSE(t.ComboTipoData->isEnabled());
    // Emptying the text brings the filters back: the change handler sets their enabled state from
    // the text, without a new search.
    t.Word_Search->setText(QString());
    t.Word_SearchChange(t.Word_Search);
    EXPECT_TRUE(t.gbSituacoes->isEnabled());
    EXPECT_TRUE(t.ComboPeriodo->isEnabled());
    // The load field is chosen but has no text, so there is nothing to look up and the normal
    // filters apply. Of today's orders just 7004 is cancelled, and 7003 is excluded by its date as
    // well.
    ASSERT_TRUE(pesquisa(TF_DigitacaoPedido::Romaneio, 3, ""));
    EXPECT_EQ(pedidos(), std::multiset<int>{7004}) << "without a text the period and situations hold";
}

TEST_F(NavegadorLista, OneToSevenSituationsFilterNoneOrEightDoNot) {
    auto& t = abre();
    struct Caso {
        const char* nome;
        std::vector<int> marcadas;  // indices in the search's order
        std::multiset<int> esperado;
    };
    // Incompleto, Pendente, Expedido, Em Expedição, Aprovado, Cancelado, Faturado, Reprovado
    const std::vector<Caso> casos = {
        {"none", {}, kHoje},
        {"all eight", {0, 1, 2, 3, 4, 5, 6, 7}, kHoje},
        {"only cancelled", {5}, {7004}},
        {"incomplete and billed", {0, 6}, {7001, 7005, 7005}},
        {"seven: all but cancelled", {0, 1, 2, 3, 4, 6, 7}, {7001, 7002, 7003, 7005, 7005, 7006}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The loop sets unticked boxes as well as ticked ones, so nothing carries over from the
        // case before.
        for (size_t i = 0; i < t.cbSituacoes.size(); ++i)
            t.cbSituacoes[i]->SetChecked(std::find(c.marcadas.begin(), c.marcadas.end(), int(i)) != c.marcadas.end());
        // The box for all situations follows the single ones and is ticked just when the eight
        // are.
        EXPECT_EQ(t.cbTodasSituacoes->Checked(), c.marcadas.size() == 8);
        ASSERT_TRUE(pesquisa(TF_DigitacaoPedido::NumeroPedido, 3, ""));
        EXPECT_EQ(pedidos(), c.esperado);
    }
    // The link also works the other way: ticking the common box ticks the single ones.
    t.cbTodasSituacoes->SetChecked(true);
    for (auto* c : t.cbSituacoes) EXPECT_TRUE(c->Checked());
}

// The function gets today's date as an argument, so the calendar edges can be tested without the
// form or the database.
TEST(PeriodosLista, TheLastWeekOnAMondayAndTheLastMonthOnTheFirstOfMarch) {
    struct Caso {
        int periodo;
        QDate hoje, inicial, final_;
    };
    // 14 December 2026 is a Monday, so last week runs from Monday 7 to Sunday 13, and this week,
    // which ends today, is a single day. February ends on the 28th in 2026 and on the 29th in the
    // leap year 2028.
    const std::vector<Caso> casos = {
        {Rotinas::SemanaPassada, QDate(2026, 12, 14), QDate(2026, 12, 7), QDate(2026, 12, 13)},
        {Rotinas::EstaSemana, QDate(2026, 12, 14), QDate(2026, 12, 14), QDate(2026, 12, 14)},
        {Rotinas::MesPassado, QDate(2026, 3, 1), QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {Rotinas::MesPassado, QDate(2028, 3, 1), QDate(2028, 2, 1), QDate(2028, 2, 29)},
        {Rotinas::Ontem, QDate(2026, 3, 1), QDate(2026, 2, 28), QDate(2026, 2, 28)},
    };
    for (const Caso& c : casos) {
        QDate i, f;
        ASSERT_TRUE(Rotinas::DatasDoPeriodo(c.periodo, c.hoje, i, f));
        EXPECT_EQ(i, c.inicial) << c.hoje.toString().toStdString();
        EXPECT_EQ(f, c.final_) << c.hoje.toString().toStdString();
    }
    QDate i, f;
    // A custom period has no dates to derive from today, and the function reports this by
    // returning false.
    EXPECT_FALSE(Rotinas::DatasDoPeriodo(Rotinas::PeriodoPersonalizado, QDate(2026, 3, 1), i, f));
}

TEST_F(NavegadorLista, EnterOpensANumberFoundOnceButNotOneListedTwice) {
    auto& t = abre();
    t.ComboCampo->Choose(TF_DigitacaoPedido::NumeroPedido);
    t.Word_Search->setText("37005");
    int tecla = Qt::Key_Return;
    t.Word_SearchKeyDown(t.Word_Search, tecla);
    EXPECT_EQ(pedidos(), (std::multiset<int>{7005, 7005})) << "two notes, two rows, no detail";
    bool abriu = false;
    // The dialog is scripted after the first Enter, because 37005 fills two rows and must not open
    // one. 37002 gives a single row, and its detail opens straight from the search.
    script.ExpectModal("F_DigitacaoPedidoDetalhe", [&abriu](Form& d) {
        abriu = true;
        d.SetModalResult(mrCancel);
    });
    t.Word_Search->setText("37002");
    // The key is passed as a variable, so it is set again in case the handler changed it during
    // the first call.
    tecla = Qt::Key_Return;
    t.Word_SearchKeyDown(t.Word_Search, tecla);
    EXPECT_TRUE(abriu);
}

TEST_F(NavegadorLista, GridColoursFooterOnceAnOrderAndSelectionOfTheShownRows) {
    // Other orders of company 1 are moved out of the period, because the row count, the footer and
    // the total below are exact and must cover 7001 to 7006 alone.
    executaSql("UPDATE velmo_ven.pedido SET data_emissao = data_emissao - interval '30 days' "
               "WHERE codigo_empresa = 1 AND sequencial_pedido NOT BETWEEN 7001 AND 7006");
    auto& t = abre();
    t.B_Localiza->Click();
    auto& g = *t.grd_Pedido;
    const int situacao = g.ColumnIndex("view_PedidoSITUACAO_PED");
    for (int p : {7001, 7003, 7004, 7005}) {
        const int r = g.RecordOfViewRow(linha(t, p));
        // A cell without a text colour yields an invalid QColor here, which differs from a real
        // situation colour, so a missing style fails the check.
        EXPECT_EQ(g.CellStyle(r, situacao).Text.value_or(QColor()), TF_DigitacaoPedido::CorSituacao(g.Value(r, "SITUACAO_PED").toString()))
            << p;
    }
    EXPECT_EQ(TF_DigitacaoPedido::CorSituacao("Incompleto"), QColor(0xFF, 0, 0));
    EXPECT_EQ(TF_DigitacaoPedido::CorSituacao("Cancelado"), QColor(0x8C, 0, 0x8C));
    // The footer counts 6 orders over 7 rows, and the billed order's value once.
    ASSERT_EQ(g.ViewRowCount(), 7);
    EXPECT_EQ(g.FooterText("view_PedidoNUMERO_PEDIDO"), "6 Pedidos");
    // The expected total is worked out in the database from the order items, without joining the
    // notes. The two rows of 7005 therefore cannot double its value.
    const std::string soma = valorSql(
        "SELECT to_char(sum(velmo_ven.pkg_item_pedido__calcular_valor_total(i.expedido, i.tipo_unidade_medida, i.quantidade_peso, "
        "i.valor_unitario, i.quantidade_expedido, i.quantidade, i.peso_medio_estoque, pr.codigo_unidade_peso, pr.codigo_unidade_medida, "
        "pr.peso_liquido, c.codigo_pais_empresa, NULL, c.moeda_estrangeira1, 2)), 'FM999G999G990D00') "
        "FROM velmo_ven.item_pedido i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
        "CROSS JOIN (SELECT * FROM velmo.config_velmo LIMIT 1) c WHERE i.sequencial_pedido BETWEEN 7001 AND 7006");
    QString esperado = QString::fromStdString(soma);
    // Swaps the separators, turning 1,234.50 into 1.234,50. The # holds the place of the commas;
    // without it the first replacement would mix them with the decimal point.
    esperado.replace(',', '#').replace('.', ',').replace('#', '.');
    EXPECT_EQ(g.FooterText("VALOR_TOTAL_GRID"), esperado);
    EXPECT_EQ(g.Value(g.RecordOfViewRow(0), "TOTAL_PEDIDO").toInt(), 6);

    // The filter leaves 7001 and the two rows of 7005, which makes three.
    g.SetColumnFilter("view_PedidoSITUACAO_PED", {"Incompleto", "Faturado"});
    ASSERT_EQ(g.ViewRowCount(), 3);
    auto& log = db().log();
    log.clear();
    t.btnSelecionarTodos->Click();
    EXPECT_EQ(log.count(), 0) << "a tick is not written";
    // The filter is lifted before the ticks are read, so rows hidden during the selection are
    // visible and can be shown to have stayed unticked.
    g.ClearFilters();
    std::set<int> marcados;
    for (int i = 0; i < g.ViewRowCount(); ++i)
        if (g.ViewValue(i, "SELECIONA").toInt() == 1) marcados.insert(g.Value(g.RecordOfViewRow(i), "SEQUENCIAL_PEDIDO").toInt());
    EXPECT_EQ(marcados, (std::set<int>{7001, 7005}));
    // The count goes by rows, so 7005 counts twice although the set above holds it once. Inverting
    // the seven rows then leaves 7 - 3 = 4.
    EXPECT_EQ(t.ContaPedidosMarcados(), 3);
    t.btnInverterSelecao->Click();
    EXPECT_EQ(t.ContaPedidosMarcados(), 4);
    t.btnDesmarcarTodos->Click();
    EXPECT_EQ(t.ContaPedidosMarcados(), 0);

    // Items are fetched when an order is expanded; an order without items has no button.
    log.clear();
    EXPECT_TRUE(g.HasExpandButton(linha(t, 7001)));
    EXPECT_EQ(log.count(), 0);
    g.SetExpanded(linha(t, 7001), true);
    ASSERT_NE(g.DetailGrid(linha(t, 7001)), nullptr);
    EXPECT_EQ(g.DetailGrid(linha(t, 7001))->ViewRowCount(), 3);
    // Asking for the button ran no statement, and opening the row ran exactly one, which fetched
    // the three items.
    EXPECT_EQ(log.count(), 1);
    t.btnRetrair->Click();
    EXPECT_FALSE(g.Expanded(linha(t, 7001)));
}

TEST_F(NavegadorLista, TheExcelFileHoldsTheGridsRows) {
    auto& t = abre();
    t.B_Localiza->Click();
    t.grd_Pedido->SetColumnFilter("view_PedidoSITUACAO_PED", {"Faturado"});
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("pedidos.xlsx");
    // Both dialogs are answered in advance: the first returns the path inside the temporary
    // directory, which is deleted when the test ends.
    script.Expect("SaveDialog", "", arquivo);
    script.Expect("MessageDlg", "Exportação do grid concluída.", mrOk);
    t.btnExportarExcel->Click();
    const auto celulas = testplanilha::celulasDaPlanilha(arquivo);
    int linhasPedido = 0;
    // The cells are keyed by reference, such as "A1", so counting those that hold the order's
    // number counts its rows.
    for (auto i = celulas.begin(); i != celulas.end(); ++i)
        if (i.value().valor == "37005") ++linhasPedido;
    EXPECT_EQ(linhasPedido, 2) << "the billed order's two rows, and no other order";
    for (auto i = celulas.begin(); i != celulas.end(); ++i) EXPECT_NE(i.value().valor, "37001");
    EXPECT_EQ(t.grd_Pedido->ViewRowCount(), 2) << "the grid's filter stays";

    // The first row holds the captions of the columns the grid shows, in their order, and no
    // other column is written.
    QStringList mostradas;
    QTableView* v = t.grd_Pedido->View();
    for (int visual = 0; visual < v->horizontalHeader()->count(); ++visual) {
        // The header is walked in screen order, and logicalIndex gives the model column behind
        // each position. Hidden columns and tick boxes are left out, as they are not expected in
        // the file.
        const int c = v->horizontalHeader()->logicalIndex(visual);
        if (!v->isColumnHidden(c) && !t.grd_Pedido->Columns()[size_t(c)].CheckBox)
            mostradas << v->model()->headerData(c, Qt::Horizontal).toString().trimmed();
    }
    ASSERT_FALSE(mostradas.isEmpty());
    const auto coluna = [](int c) {
        QString ref;
        // Turns a zero-based index into column letters: 0 gives A, 25 gives Z and 26 gives AA.
        // There is no zero digit in this notation, hence the c - 1 in both places.
        for (++c; c > 0; c = (c - 1) / 26) ref.prepend(QChar(u'A' + (c - 1) % 26));
        return ref;
    };
    QStringList titulos;
    for (int c = 0; c < mostradas.size(); ++c) titulos << celulas.value(coluna(c) + QStringLiteral("1")).valor.trimmed();
    EXPECT_EQ(titulos, mostradas);
    for (auto i = celulas.begin(); i != celulas.end(); ++i) {
        QString col = i.key();
        col.remove(QRegularExpression(QStringLiteral("[0-9]")));
        int n = 0;
        // The reverse calculation: "AB12" loses its digits, and AB becomes 1 * 26 + 2 = 28. A cell
        // to the right of the last shown column would exceed the number of captions.
        for (QChar ch : col) n = n * 26 + (ch.unicode() - u'A' + 1);
        EXPECT_LE(n, mostradas.size()) << i.key().toStdString();
    }
}
