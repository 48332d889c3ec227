// The grid offscreen on an in-memory table: editing through the validate event, the cell
// decision, the user's multi-selection and column filter, driven by real mouse and key events.
#include <map>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

#include "fixtures/Grade.h"
#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LookupField.h"

namespace grid_test {

using namespace platform::ui;
using namespace platform::db;

// Shared by the style function and the screen test, which counts pixels equal to exactly this
// colour, so changing it here changes the painted row and the expected one together.
const QColor kAzulSelecao(0x0A, 0x24, 0x6A);

// Gives each test a fresh form with an open, empty in-memory table and a data source on it. Tests
// fill the table with add(), build the grid with grid() once the rows are in, and show the form
// themselves when they need a real layout, focus or painting.
class GridTest : public ::testing::Test {
protected:
    // The field definitions come before Open(), and the field names are the ones that grid(),
    // validaLoja and estiloItem look up, so renaming one here means renaming it there. The two
    // store quantities, QUANTIDADE_1 and QUANTIDADE_2, are the editable fields of the grid.
    void SetUp() override {
        form = Form::Create<Form>(nullptr);
        form->resize(700, 400);
        t = new MemTable(form);
        t->AddFieldDef("ITEM", FieldType::Integer);
        t->AddFieldDef("ROTULO", FieldType::String, 20);
        t->AddFieldDef("QUANTIDADE", FieldType::Numeric);
        t->AddFieldDef("QUANTIDADE_CORTE", FieldType::Numeric);
        t->AddFieldDef("VALOR_UNITARIO", FieldType::Numeric);
        t->AddFieldDef("PRECO_MINIMO", FieldType::Numeric);
        t->AddFieldDef("QUANTIDADE_1", FieldType::Numeric);
        t->AddFieldDef("QUANTIDADE_2", FieldType::Numeric);
        t->Open();
        ds = new DataSource(form, QStringLiteral("DS_Item"), t);
    }
    // Only the form is freed: the table, the data source and the grids are all built with it as
    // their parent, so a test that frees one of them itself must do so before this runs.
    void TearDown() override { form->Free(); }
    // Posts one row and leaves the table standing on it, which is why most tests call First()
    // before building the grid. Items added as 1, 2, 3 become records 0, 1, 2 of the grid and
    // RecNo 1, 2, 3 of the table. The default price of 10 over a minimum of 5 keeps a plain row
    // out of the under-minimum case of estiloItem.
    void add(int item, const char* rotulo, const char* qtde, const char* corte = "0", const char* unitario = "10",
             const char* minimo = "5") {
        t->Append();
        t->FieldByName("ITEM").SetAsInteger(item);
        t->FieldByName("ROTULO").SetAsString(rotulo);
        t->FieldByName("QUANTIDADE").SetAsNumeric(qtde);
        t->FieldByName("QUANTIDADE_CORTE").SetAsNumeric(corte);
        t->FieldByName("VALOR_UNITARIO").SetAsNumeric(unitario);
        t->FieldByName("PRECO_MINIMO").SetAsNumeric(minimo);
        // The store quantities start at zero rather than null, so the totals summed by validaLoja
        // begin from a real number.
        t->FieldByName("QUANTIDADE_1").SetAsNumeric("0");
        t->FieldByName("QUANTIDADE_2").SetAsNumeric("0");
        t->Post();
    }
    // Builds the grid over whatever the table holds at that moment. The five shown columns get
    // indexes 0 to 4 in this order, and some tests rely on that by using plain numbers such as 1
    // for ROTULO or 2 for QUANTIDADE. The grid isn't shown here; that waits for the form.
    Grid* grid() {
        auto* g = new Grid(form, QStringLiteral("cxGridItens"), ds);
        g->resize(680, 380);
        AddColumns(g, {
            {.Caption = "Item", .FieldName = "ITEM", .Width = 50},
            {.Caption = "Rótulo", .FieldName = "ROTULO", .Width = 100},
            {.Caption = "Qtde", .FieldName = "QUANTIDADE", .Width = 80},
            {.Caption = "Loja 1", .FieldName = "QUANTIDADE_1", .Width = 80, .Editing = true, .Decimals = 3},
            {.Caption = "Loja 2", .FieldName = "QUANTIDADE_2", .Width = 80, .Editing = true, .Decimals = 3},
        });
        // These fields have no visible column, but estiloItem reads them by name and the grouping
        // test uses two of them as its group levels, so they have to be columns of the grid all
        // the same.
        AddHiddenColumns(g, {"QUANTIDADE_CORTE", "VALOR_UNITARIO", "PRECO_MINIMO"});
        g->Reload();
        return g;
    }
    // The row is a position in the view, not a record number. The two agree only while the grid is
    // unsorted, unfiltered and ungrouped; in the grouping test the row clicked is a group header.
    static void click(Grid* g, int viewRow, Qt::KeyboardModifiers mods = Qt::NoModifier) { testes::clicaLinha(g, viewRow, mods); }
    Form* form = nullptr;
    MemTable* t = nullptr;
    DataSource* ds = nullptr;
};

// One handler for every store column: the item's distributed total may not pass its quantity.
const QString kAcimaDaQuantidade = QStringLiteral(
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.");

// Accepts by leaving erro untouched and refuses by writing the message into it. The typed value
// isn't in the grid yet, so the total starts from valor and adds what the other store column
// holds.
void validaLoja(Grid& g, const GridCell& c, const QVariant& valor, QString& erro) {
    double total = valor.toDouble();
    // The edited column is skipped because its stored value is the one being replaced. With 4.5
    // and 5.5 stored and 4,501 typed into the first store, the total is 4.501 + 5.5 = 10.001;
    // counting the old 4.5 as well would refuse almost any change.
    for (const char* loja : {"QUANTIDADE_1", "QUANTIDADE_2"})
        if (g.ColumnIndex(QString::fromLatin1(loja)) != c.Column) total += g.Value(c.Record, QString::fromLatin1(loja)).toDouble();
    // Reaching the quantity exactly is allowed: 4.5 + 5.5 = 10 passes for an item of 10.
    if (total > g.Value(c.Record, QStringLiteral("QUANTIDADE")).toDouble()) erro = kAcimaDaQuantidade;
}

TEST_F(GridTest, AStoreColumnRefusesATotalAboveTheQuantityKeepingTheOldValue) {
    add(1, "", "10");
    t->First();
    auto* g = grid();
    g->OnValidate = validaLoja;
    g->EditableBackground = QColor(0xFF, 0xFF, 0xE0);
    g->EnterMovesToNextCell = true;
    // The background and flag checks below go straight to the model, but the later part opens a
    // cell editor in the view, which needs the form on screen and its pending events handled.
    form->Show();
    QApplication::processEvents();

    // Editable columns have a background of their own; the others keep the view's.
    auto* m = g->View()->model();
    EXPECT_EQ(m->index(0, g->ColumnIndex("QUANTIDADE_1")).data(Qt::BackgroundRole).value<QColor>(), g->EditableBackground);
    EXPECT_FALSE(m->index(0, g->ColumnIndex("QUANTIDADE")).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(m->flags(m->index(0, g->ColumnIndex("QUANTIDADE_1"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, g->ColumnIndex("QUANTIDADE"))) & Qt::ItemIsEditable);

    // A step typed into row 0: digitado is the text as the user types it, and loja1 and loja2 are
    // what both store fields must hold afterwards, whether the step was accepted or not.
    struct Caso {
        const char* nome;
        const char* coluna;
        const char* digitado;
        bool aceito;
        double loja1, loja2;
    };
    // The steps build on one another on the same row, so their order matters. The first leaves
    // 4.5, the second fills the rest up to 10, and the two refusals must leave 4.5 and 5.5.
    // "1.000" has to be read as one thousand: read as 1, the total would be 4.5 + 1 = 5.5 and the
    // value would be accepted.
    const Caso casos[] = {
        {"a quantity within the item's", "QUANTIDADE_1", "4,5", true, 4.5, 0},
        {"the rest up to the quantity", "QUANTIDADE_2", "5,500", true, 4.5, 5.5},
        {"one more than the quantity", "QUANTIDADE_1", "4,501", false, 4.5, 5.5},
        {"far above", "QUANTIDADE_2", "1.000", false, 4.5, 5.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The script lives for one iteration only, so an expected message that didn't appear fails
        // its own case and can't answer the next one. The guard needs a name, since an unnamed
        // temporary would end at the semicolon.
        DialogScript script;
        ScopedDialogScript em(script);
        // A message is expected only for the refused steps, so an accepted value that raised one
        // would show up as a dialog nobody announced.
        if (!c.aceito) script.Expect(QStringLiteral("MessageDlg"), kAcimaDaQuantidade, mbOK);
        EXPECT_EQ(g->EditCell(0, QString::fromLatin1(c.coluna), QString::fromUtf8(c.digitado)), c.aceito);
        EXPECT_TRUE(script.Done());
        if (!c.aceito) {
            // An assertion and not an expectation, because the next line reads element 0 and must
            // not run on an empty list.
            ASSERT_EQ(script.shown.size(), 1u);
            EXPECT_EQ(script.shown[0].icon, QStringLiteral("error"));
        }
        EXPECT_EQ(t->State(), DataSetState::Browse);  // refused: nothing half-written, nothing posted
        // The fields are read from the table's current row, which is the edited one: the table was
        // put on its first row and every step edits row 0.
        EXPECT_DOUBLE_EQ(t->FieldByName("QUANTIDADE_1").AsFloat(), c.loja1);
        EXPECT_DOUBLE_EQ(t->FieldByName("QUANTIDADE_2").AsFloat(), c.loja2);
    }
    // Enter went on to the next editable cell after an accepted value.
    g->EditCell(0, QStringLiteral("QUANTIDADE_1"), QStringLiteral("1"));
    // The edit just before stored 1 in the first store, since 1 + 5.5 = 6.5 still fits in 10. The
    // editor part below therefore starts from 1 and 5.5, and its 99 gives a total of 100.
    EXPECT_EQ(g->SelectedColumn(), g->ColumnIndex("QUANTIDADE_2"));

    // The same through the cell's own editor: typed, Enter, refused, the old text stays.
    DialogScript script;
    ScopedDialogScript em(script);
    script.Expect(QStringLiteral("MessageDlg"), kAcimaDaQuantidade, mbOK);
    const QModelIndex loja2 = m->index(0, g->ColumnIndex("QUANTIDADE_2"));
    g->View()->setCurrentIndex(loja2);
    g->View()->edit(loja2);
    // Qt item views create cell editors as children of the viewport, so the open editor is looked
    // up there. With no editor open the pointer is null, and the assertion stops the test before
    // it is used.
    auto* editor = g->View()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("99"));
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack.
    // postEvent would need it on the heap.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // A Qt item delegate may commit on Enter through a queued call, so the event loop runs once
    // before the message and the stored value are checked.
    QApplication::processEvents();
    EXPECT_TRUE(script.Done());
    EXPECT_DOUBLE_EQ(t->FieldByName("QUANTIDADE_2").AsFloat(), 5.5);
    EXPECT_EQ(t->State(), DataSetState::Browse);
}

// Enter moving on from a cell still in its editor writes the cell first, also when the post
// reads the rows again (the view then stands on the fresh rows, not on indexes that are gone).
// A cell's button acts on its row: on the row being typed it finds it still typed (moving to it
// would post it half filled); on another row the grid moves there first.
TEST_F(GridTest, ACellButtonOnTheRowBeingTypedLeavesItUnposted) {
    add(1, "um", "10");
    auto* g = grid();
    std::vector<std::pair<int, DataSetState>> cliques;
    // Notes which record the button was pressed for and the state of the table at that very
    // moment. The state is the point of the test: checked after the click, it couldn't tell
    // whether the grid had posted before or after calling the handler.
    g->Columns()[size_t(g->ColumnIndex(QStringLiteral("ROTULO")))].OnButtonClick = [&](Grid&, int record) {
        cliques.emplace_back(record, t->State());
    };
    int gravacoes = 0;
    // Set after the first row was added, so that row's own post isn't counted.
    t->AfterPost = [&](DataSet&) { ++gravacoes; };
    // The row is appended through the table, not the grid, and left unposted. After the reload it
    // has to be the second row of the view, which the next assertion checks before its button is
    // pressed.
    t->Append();
    g->Reload();
    ASSERT_EQ(g->ViewRowCount(), 2);
    // The row being typed goes first, while it is still in insert. The click on row 0 then forces
    // the move that posts it, so the order of these two lines can't be swapped.
    ASSERT_TRUE(g->ClickCellButton(1, QStringLiteral("ROTULO")));
    ASSERT_TRUE(g->ClickCellButton(0, QStringLiteral("ROTULO")));
    // Record 1 is heard still in Insert and record 0 already in Browse. The single post comes from
    // leaving the new row for the second click.
    EXPECT_EQ(cliques, (std::vector<std::pair<int, DataSetState>>{{1, DataSetState::Insert}, {0, DataSetState::Browse}}));
    EXPECT_EQ(gravacoes, 1);
}

TEST_F(GridTest, MovingOnFromAnOpenEditorWritesTheCellEvenWhenThePostReadsTheRowsAgain) {
    add(1, "A", "10");
    add(2, "B", "20");
    t->First();
    auto* g = grid();
    form->Show();
    // Rereading the rows inside the post is the hard case: the grid is still in the middle of
    // writing the cell and changing column when its rows are replaced. Model indexes taken
    // earlier, such as loja1 below, mustn't be used after this has run.
    t->AfterPost = [g](DataSet&) { g->Reload(); };
    const QModelIndex loja1 = g->View()->model()->index(0, g->ColumnIndex("QUANTIDADE_1"));
    g->View()->setCurrentIndex(loja1);
    g->View()->edit(loja1);
    auto* editor = g->View()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Setting the text only fills the editor. Nothing reaches the table until the change of column
    // on the next line closes the editor and writes the cell.
    editor->setText(QStringLiteral("4"));
    g->SetSelectedColumn(g->ColumnIndex("QUANTIDADE_2"));
    QApplication::processEvents();
    EXPECT_EQ(g->SelectedColumn(), g->ColumnIndex("QUANTIDADE_2"));
    // The text is "4", without padded zeros, although the column is declared with three decimals.
    // The footers and group sums in the other tests do pad, as in "9,000".
    EXPECT_EQ(g->ViewText(0, QStringLiteral("QUANTIDADE_1")), QStringLiteral("4"));
    EXPECT_EQ(t->State(), DataSetState::Browse);
}

// The items grid's decision as a screen declares it: letters black, a cancelled item red, an
// item cut to nothing green, an item under its minimum price red; the selected row white on
// dark blue.
GridCellStyle estiloItem(Grid& g, const GridCell& c) {
    // The order of the checks is the rule. Selection comes first, so a cancelled row that is
    // selected turns white on blue and not red.
    if (c.Selected) return {.Text = QColor(Qt::white), .Background = kAzulSelecao};
    // Only the letters are set. Leaving Background unset lets the row keep the grid's own
    // background, plain or alternate.
    if (g.Value(c.Record, QStringLiteral("ROTULO")).toString() == QLatin1String("CANCELADO")) return {.Text = QColor(Qt::red)};
    // A quantity of zero alone isn't enough; something must also have been cut. Record 2 of the
    // test has quantity 0 and cut 8 and turns green, while a zero with nothing cut falls through
    // to the price check.
    if (g.Value(c.Record, QStringLiteral("QUANTIDADE")).toDouble() == 0 && g.Value(c.Record, QStringLiteral("QUANTIDADE_CORTE")).toDouble() > 0)
        return {.Text = QColor(Qt::darkGreen)};
    // Strictly below: a price equal to the minimum stays black. The test row has 4.5 against a
    // minimum of 6, and this is the only branch that asks for bold.
    if (g.Value(c.Record, QStringLiteral("VALOR_UNITARIO")).toDouble() < g.Value(c.Record, QStringLiteral("PRECO_MINIMO")).toDouble())
        return {.Text = QColor(Qt::red), .Bold = true};
    // Text is set on every path, and the test relies on that when it asserts that the style has a
    // letter colour.
    return {.Text = QColor(Qt::black)};
}

// Checks the same decision twice: first by asking the grid for a cell's style with the selected
// flag passed in by hand, then by painting the grid and counting pixels. The first part needs
// neither a shown form nor a real selection.
TEST_F(GridTest, TheCellDecisionAsATableOfCasesAndOnTheGrabbedWidget) {
    add(1, "", "10");
    add(2, "CANCELADO", "5");
    add(3, "", "0", "8");
    add(4, "", "3", "0", "4,5", "6");
    t->First();
    auto* g = grid();
    g->OnCellStyle = estiloItem;
    g->AlternateBackground = QColor(0xF0, 0xF0, 0xF0);

    // An invalid fundo means the style must leave the background alone, which differs from asking
    // for white.
    struct Caso {
        const char* nome;
        int record;
        bool selecionada;
        QColor letra;
        QVariant fundo;
        bool negrito;
    };
    const Caso casos[] = {
        {"an ordinary item", 0, false, Qt::black, {}, false},
        {"cancelled", 1, false, Qt::red, {}, false},
        {"cut to zero", 2, false, Qt::darkGreen, {}, false},
        {"under the minimum price", 3, false, Qt::red, {}, true},
        {"selected, whatever the row", 1, true, Qt::white, kAzulSelecao, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const GridCellStyle st = g->CellStyle(c.record, g->ColumnIndex("ROTULO"), c.selecionada);
        // The optional is dereferenced on the next line, so a missing colour has to end the test
        // here.
        ASSERT_TRUE(st.Text.has_value());
        EXPECT_EQ(st.Text->name().toStdString(), c.letra.name().toStdString());
        // An absent background becomes an invalid QVariant, which equals the empty one in the
        // table, so one comparison covers both the set and the unset case.
        EXPECT_EQ(st.Background ? QVariant(*st.Background) : QVariant(), c.fundo);
        EXPECT_EQ(st.Bold.value_or(false), c.negrito);
    }

    // On screen: the cancelled row selected is white on blue; the other rows keep their
    // letters, odd rows on the alternate background.
    form->Show();
    // Focusing the row is what makes it selected on screen; the table itself stood on the first
    // row until now.
    g->FocusViewRow(1);
    QApplication::processEvents();
    // The viewport is grabbed rather than the grid because visualRect answers in viewport
    // coordinates. The rectangles can then index the image directly, as long as the screen has one
    // device pixel per logical pixel.
    const QImage img = g->View()->viewport()->grab().toImage();
    // Counts the pixels of a ROTULO cell that match the colour exactly. The softened edges of
    // letters aren't counted, so text is tested only for being more than zero.
    auto conta = [&](int viewRow, const QColor& cor) {
        const QRect r = g->View()->visualRect(g->View()->model()->index(viewRow, g->ColumnIndex("ROTULO")));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == cor;
        return n;
    };
    // The area of one cell in pixels. A background must cover more than half of it, which leaves
    // room for letters and grid lines; row 3 is an odd row and shows the alternate colour, while
    // row 0 must not have a single pixel of it.
    const int celula = g->View()->columnWidth(1) * g->View()->rowHeight(0);
    EXPECT_GT(conta(1, kAzulSelecao), celula / 2);
    EXPECT_GT(conta(1, QColor(Qt::white)), 0);
    EXPECT_GT(conta(3, g->AlternateBackground), celula / 2);
    EXPECT_EQ(conta(0, g->AlternateBackground), 0);
}

// Selection is kept in the order of the clicks, and SelectedRecords returns zero-based records in
// that order. The clicks form one sequence, with each expectation starting from the selection the
// previous click left.
TEST_F(GridTest, CtrlClicksKeepTheirOrderAndShiftExtends) {
    for (int i = 1; i <= 12; ++i) add(i, "", "1");
    t->First();
    auto* g = grid();
    g->SetMultiSelect(true);
    form->Show();
    QApplication::processEvents();
    click(g, 5);
    click(g, 2, Qt::ControlModifier);
    click(g, 9, Qt::ControlModifier);
    EXPECT_EQ(g->SelectedRecords(), (std::vector<int>{5, 2, 9}));
    // RecNo counts from one, so record 9 is RecNo 10.
    EXPECT_EQ(t->RecNo(), 10);  // the current row is the last one clicked, among them
    // With Ctrl held the range from the last clicked row, 9, to 11 is added to what was there. Row
    // 9 is already selected and keeps its place, so only 10 and 11 are appended.
    click(g, 11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g->SelectedRecords(), (std::vector<int>{5, 2, 9, 10, 11}));
    click(g, 2, Qt::ControlModifier);  // a second Ctrl-click leaves the row out
    EXPECT_EQ(g->SelectedRecords(), (std::vector<int>{5, 9, 10, 11}));
    // The last row clicked was 2, and it still anchors the range although that click took it out
    // of the selection. The range 2 to 3 therefore goes in at the end, and 2 loses its former
    // second place.
    click(g, 3, Qt::ShiftModifier);  // Shift alone extends too, from the last row clicked
    EXPECT_EQ(g->SelectedRecords(), (std::vector<int>{5, 9, 10, 11, 2, 3}));
    click(g, 7);
    EXPECT_EQ(g->SelectedRecords(), (std::vector<int>{7}));
}

TEST_F(GridTest, SwitchingToSeveralRowsCountsTheRowShownSelected) {
    for (int i = 1; i <= 5; ++i) add(i, "", "1");
    t->First();
    auto* g = grid();
    form->Show();
    QApplication::processEvents();
    click(g, 2);  // the current row, drawn selected
    // The switch comes after the click. Row 2 was selected under the single-row rules, and it has
    // to be counted as chosen without being clicked again.
    g->SetMultiSelect(true);
    EXPECT_EQ(g->SelectedRecords(), (std::vector<int>{2}));
    g->SelectAll();
    // Sorted before comparing, because row 2 was chosen before the others and the order left by
    // SelectAll isn't what is tested here.
    auto todos = g->SelectedRecords();
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(todos, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(GridTest, AFilteredGridWalksOnlyItsShownRowsInViewOrder) {
    // Items 2, 4 and 6 are cancelled and item 5 is a bonus. The labels are interleaved so that a
    // filtered walk has to skip rows in the middle and not just at the ends.
    const char* rotulos[] = {"", "CANCELADO", "", "CANCELADO", "BONIFICADO", "CANCELADO"};
    for (int i = 0; i < 6; ++i) add(i + 1, rotulos[i], "1");
    t->First();
    auto* g = grid();
    // Collects the ITEM of each row walked. ForEachViewRow hands over record numbers, so the value
    // is read by record and not by position in the view.
    auto anda = [&] {
        std::vector<int> itens;
        g->ForEachViewRow([&](int rec) { itens.push_back(g->Value(rec, QStringLiteral("ITEM")).toInt()); });
        return itens;
    };
    g->SortBy({QStringLiteral("ITEM")}, Qt::DescendingOrder);
    g->SetColumnFilter(QStringLiteral("ROTULO"), {QStringLiteral("CANCELADO")});
    EXPECT_TRUE(g->Filtered());
    EXPECT_EQ(anda(), (std::vector<int>{6, 4, 2}));
    // A second filter on the same column replaces the first, and a row is shown when its text is
    // any one of those given. Item 5 joins in its sorted place between 6 and 4.
    g->SetColumnFilter(QStringLiteral("ROTULO"), {QStringLiteral("CANCELADO"), QStringLiteral("BONIFICADO")});
    EXPECT_EQ(anda(), (std::vector<int>{6, 5, 4, 2}));
    // Applied to the dataset while a print reads it: the dataset walks the same rows.
    g->ApplyFilterToDataSet(true);
    // The dataset shows the same four rows but in its own order, 2, 4, 5, 6: the filter is handed
    // to it, the grid's descending sort isn't.
    std::vector<int> lidos;
    for (t->First(); !t->Eof(); t->Next()) lidos.push_back(t->FieldByName("ITEM").AsInteger());
    EXPECT_EQ(lidos, (std::vector<int>{2, 4, 5, 6}));
    g->ApplyFilterToDataSet(false);
    // The filter has to be taken off again after use, or every other reader of the table would go
    // on seeing four rows of six.
    EXPECT_EQ(t->RecordCount(), 6);
    EXPECT_FALSE(t->Filtered());
    EXPECT_EQ(anda(), (std::vector<int>{6, 5, 4, 2}));  // the grid keeps the user's filter
    g->ClearFilters();
    EXPECT_FALSE(g->Filtered());
    EXPECT_EQ(anda(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(t->RecordCount(), 6);  // the dataset keeps every row
}


// The user's sort: a title click sorts by that column alone (again: the other way), Shift adds a
// column or turns it round; a column may refuse; the event hears the sort in order. Off grid mode
// the view sorts itself, by the shown text without regard to case; in grid mode it leaves the
// order to the dataset.
TEST_F(GridTest, TheUsersSortGivesItsColumnsInOrderAndSortsTheViewOnlyOffGridMode) {
    // Chosen so that quantity alone leaves a tie, items 2 and 4 with 1, which the label has to
    // break, and so that "Alfa" and "alfa" are the same text once case is ignored.
    const char* rotulos[] = {"beta", "Alfa", "alfa", "Gama"};
    const char* qtdes[] = {"2", "1", "3", "1"};
    for (int i = 0; i < 4; ++i) add(i + 1, rotulos[i], qtdes[i]);
    auto* g = grid();
    g->UserSorting = true;
    g->SortByDisplayText = true;
    // A click on this title must change nothing and raise no event, which is why four clicks below
    // give only three notifications.
    g->Columns()[size_t(g->ColumnIndex(QStringLiteral("ITEM")))].Sortable = false;
    std::vector<std::vector<std::pair<int, Qt::SortOrder>>> ouvidos;
    // The keys are copied out at the time of the event, because Sorting() read later would show
    // only the final sort.
    g->OnSortingChanged = [&](Grid& gr) {
        std::vector<std::pair<int, Qt::SortOrder>> k;
        for (const GridSortKey& s : gr.Sorting()) k.emplace_back(s.Column, s.Order);
        ouvidos.push_back(k);
    };
    const int rotulo = g->ColumnIndex(QStringLiteral("ROTULO")), qtde = g->ColumnIndex(QStringLiteral("QUANTIDADE"));
    const auto itens = [&] {
        std::vector<int> v;
        g->ForEachViewRow([&](int rec) { v.push_back(g->Value(rec, QStringLiteral("ITEM")).toInt()); });
        return v;
    };
    // The first click sorts by quantity ascending, the second turns it round, and the Shift click
    // adds the label after it. The last falls on the column that refuses sorting.
    g->ClickTitle(qtde);
    g->ClickTitle(qtde);
    g->ClickTitle(rotulo, Qt::ShiftModifier);
    g->ClickTitle(g->ColumnIndex(QStringLiteral("ITEM")));
    using K = std::vector<std::pair<int, Qt::SortOrder>>;
    ASSERT_EQ(ouvidos.size(), 3u);
    EXPECT_EQ(ouvidos[0], (K{{qtde, Qt::AscendingOrder}}));
    EXPECT_EQ(ouvidos[1], (K{{qtde, Qt::DescendingOrder}}));
    EXPECT_EQ(ouvidos[2], (K{{qtde, Qt::DescendingOrder}, {rotulo, Qt::AscendingOrder}}));
    EXPECT_TRUE(g->GridMode());
    // Three sorts have been asked for and the rows still come in table order: in grid mode the
    // keys are only recorded and announced.
    EXPECT_EQ(itens(), (std::vector<int>{1, 2, 3, 4}));
    g->SetGridMode(false);
    // Leaving grid mode applies the keys already recorded. Quantity descending gives item 3 with 3
    // and item 1 with 2, then the tie at 1 is settled by the label, "Alfa" (item 2) before "Gama"
    // (item 4).
    EXPECT_EQ(itens(), (std::vector<int>{3, 1, 2, 4}));
    g->SetSorting({{rotulo, Qt::AscendingOrder}});
    // Ignoring case, the order is the two alfas, beta, Gama. The alfas tie, so only the
    // lower-cased text of the first row is checked and not which of the two comes first.
    EXPECT_EQ(itens().back(), 4);
    EXPECT_EQ(g->ViewText(0, QStringLiteral("ROTULO")).toLower(), QStringLiteral("alfa"));
    EXPECT_EQ(g->ViewText(2, QStringLiteral("ROTULO")), QStringLiteral("beta"));
    // The same sort set again is no change.
    g->SetSorting({{rotulo, Qt::AscendingOrder}});
    // Three from the clicks and one from the first SetSorting. The changes of grid mode and the
    // repeated sort raise none.
    EXPECT_EQ(ouvidos.size(), 4u);
    g->SetGridMode(true);
    EXPECT_EQ(itens(), (std::vector<int>{1, 2, 3, 4}));
}

// A posted or cancelled edit redraws its own row, in its new place of the user's sort, and
// leaves what the view read of the other rows as it was.
TEST_F(GridTest, AnEditRedrawsItsRowInPlaceAndKeepsTheOthersAsRead) {
    // Sorted by quantity ascending, these give the items in the order 4, 2, 3, 1, so item 1 starts
    // at the bottom and the edit below can carry it to the top.
    const char* qtdes[] = {"4", "2", "3", "1"};
    for (int i = 0; i < 4; ++i) add(i + 1, "", qtdes[i]);
    auto* g = grid();
    std::map<int, int> lidos;
    // Returns the text unchanged and counts how often the grid asks for it, per record. The
    // counter is how the test sees which rows were read again.
    g->OnGetText = [&](const Grid&, int rec, int, const QString& text) {
        ++lidos[rec];
        return text;
    };
    g->SetGridMode(false);
    g->SetSorting({{g->ColumnIndex(QStringLiteral("QUANTIDADE")), Qt::AscendingOrder}});
    const auto itens = [&] {
        std::vector<int> v;
        g->ForEachViewRow([&](int rec) { v.push_back(g->Value(rec, QStringLiteral("ITEM")).toInt()); });
        return v;
    };
    const auto leTudo = [&] {
        QStringList l;
        for (int r = 0; r < g->ViewRowCount(); ++r) l << g->ViewText(r, QStringLiteral("QUANTIDADE"));
        return l;
    };
    ASSERT_EQ(itens(), (std::vector<int>{4, 2, 3, 1}));
    // Reads every row once so that the grid has all the texts, then the counts are cleared.
    // Whatever is counted from here on is a second reading caused by the edit.
    leTudo();
    lidos.clear();
    ASSERT_TRUE(t->Locate(QStringLiteral("ITEM"), 1));
    // Turns the one-based RecNo into the zero-based record that OnGetText receives.
    const int registro = t->RecNo() - 1;
    t->Edit();
    t->FieldByName("QUANTIDADE").SetAsNumeric("0.5");
    t->Post();
    // 0.5 is now the smallest quantity, so item 1 moves from last to first while 4, 2, 3 keep
    // their order among themselves.
    EXPECT_EQ(itens(), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(g->ViewValue(0, QStringLiteral("QUANTIDADE")).toString(), QStringLiteral("0.5"));
    leTudo();
    // Only the edited record may have been read again, although the other three rows all moved
    // down one place.
    for (const auto& [rec, n] : lidos) EXPECT_EQ(rec, registro) << "registro " << rec << " lido de novo " << n << " vezes";
    t->Edit();
    t->FieldByName("QUANTIDADE").SetAsNumeric("9");
    t->Cancel();
    // The cancelled 9 would have sent item 1 to the bottom, so both the order and the value show
    // that the grid went back to the posted 0.5.
    EXPECT_EQ(itens(), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(g->ViewValue(0, QStringLiteral("QUANTIDADE")).toString(), QStringLiteral("0.5"));
}

// Grouped by two hidden columns: a header per value, nested, collapsed at first, each with its
// group's sum; opened and closed one by one, by a click and all at once.
TEST_F(GridTest, GroupedByHiddenColumnsHeadersOpenCloseAndExpandAll) {
    // The groups by hand: order 1 has items 1 and 5 in lot 10 and item 3 in lot 20, and order 2
    // has items 2 and 4 in lot 10. Quantity equals the item number, so order 1 sums 1 + 3 + 5 = 9
    // and order 2 sums 2 + 4 = 6.
    const char* pedidos[] = {"1", "2", "1", "2", "1"};
    const char* lotes[] = {"10", "10", "20", "10", "10"};
    // The order number goes into PRECO_MINIMO and the lot into VALOR_UNITARIO, two hidden columns
    // that serve only as group keys here. The temporary byte array lives until the end of the
    // statement, so its pointer is valid during the call.
    for (int i = 0; i < 5; ++i) add(i + 1, "", QByteArray::number(i + 1).constData(), "0", lotes[i], pedidos[i]);
    t->First();
    auto* g = grid();
    g->SetColumnCaption(g->ColumnIndex(QStringLiteral("PRECO_MINIMO")), QStringLiteral("Pedido"));
    g->SetColumnCaption(g->ColumnIndex(QStringLiteral("VALOR_UNITARIO")), QStringLiteral("Lote"));
    g->GroupSummaries = {{.Column = "QUANTIDADE", .Decimals = 3}};
    g->GroupBy({QStringLiteral("PRECO_MINIMO"), QStringLiteral("VALOR_UNITARIO")});
    // Lists the grid as text from top to bottom, using the header's line for a group and "item n"
    // for a record, so one comparison covers both which rows are shown and how they nest.
    auto linhas = [&] {
        QStringList l;
        for (int r = 0; r < g->ViewRowCount(); ++r)
            l << (g->IsGroupRow(r) ? g->GroupText(r) : QStringLiteral("item ") + g->ViewText(r, QStringLiteral("ITEM")));
        return l;
    };
    const QString p1 = QStringLiteral("Pedido : 1  Qtde: 9,000"), p2 = QStringLiteral("Pedido : 2  Qtde: 6,000");
    // Lot 10 appears under both orders with the same text, because 1 + 5 and 2 + 4 both give 6.
    // They are still two separate groups that open and close on their own.
    const QString l10a = QStringLiteral("Lote : 10  Qtde: 6,000"), l20 = QStringLiteral("Lote : 20  Qtde: 3,000");
    const QString l10b = QStringLiteral("Lote : 10  Qtde: 6,000");
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        QStringList mostra;
    };
    // The steps run in order and each starts from the rows left by the one before, so row numbers
    // refer to the list shown at that moment. Lot 10 is row 1 only after order 1 was opened, and
    // the click lands on row 6, where the header of order 2 stands with everything open. That step
    // also shows that groups hidden by the filter come back open.
    const Caso casos[] = {
        {"agrupado, tudo fechado", [] {}, {p1, p2}},
        {"abre o pedido 1", [&] { g->SetGroupExpanded(0, true); }, {p1, l10a, l20, p2}},
        {"abre o lote 10 do pedido 1", [&] { g->SetGroupExpanded(1, true); }, {p1, l10a, "item 1", "item 5", l20, p2}},
        {"expandir tudo", [&] { g->ExpandAll(true); },
         {p1, l10a, "item 1", "item 5", l20, "item 3", p2, l10b, "item 2", "item 4"}},
        {"um filtro deixa só os grupos com linhas", [&] { g->SetColumnFilter(QStringLiteral("ITEM"), {"2", "4"}); },
         {p2, l10b, "item 2", "item 4"}},
        {"um clique fecha o pedido 2", [&] { g->ClearFilters(); click(g, 6); },
         {p1, l10a, "item 1", "item 5", l20, "item 3", p2}},
        {"em ordem decrescente os grupos ficam em ordem e as linhas se invertem",
         [&] { g->SortBy({QStringLiteral("ITEM")}, Qt::DescendingOrder); }, {p1, l10a, "item 5", "item 1", l20, "item 3", p2}},
        {"recolher tudo", [&] { g->ExpandAll(false); }, {p1, p2}},
        {"sem grupos, as linhas na ordem da grade", [&] { g->GroupBy({}); }, {"item 5", "item 4", "item 3", "item 2", "item 1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.faz();
        EXPECT_EQ(linhas(), c.mostra);
    }
    // A header is no record: the walk of the shown rows leaves it out.
    g->SortBy({});
    // Grouping again starts with the groups closed, so they are opened before the rows are walked.
    // Order 1 comes first with items 1, 3, 5 and then order 2 with 2 and 4.
    g->GroupBy({QStringLiteral("PRECO_MINIMO")});
    g->ExpandAll(true);
    // Callers that turn a view row into a record have to expect -1 for a header before using it as
    // an index.
    EXPECT_EQ(g->RecordOfViewRow(0), -1);
    // The view draws the header's line across the whole row, the members cell by cell.
    EXPECT_EQ(g->View()->model()->index(0, 0).data().toString(), p1);
    EXPECT_EQ(g->View()->columnSpan(0, 0), int(g->Columns().size()));
    EXPECT_EQ(g->View()->columnSpan(1, 0), 1);
    std::vector<int> itens;
    g->ForEachViewRow([&](int rec) { itens.push_back(g->Value(rec, QStringLiteral("ITEM")).toInt()); });
    EXPECT_EQ(itens, (std::vector<int>{1, 3, 5, 2, 4}));
    // Row 0 is the header of order 1, and the summary passed in is worked out for that group
    // alone: three items, although the configured group summary is a sum.
    EXPECT_EQ(g->GroupSummaryText(0, {.Column = "QUANTIDADE", .kind = GridSummary::Count}), QStringLiteral("3"));
}

TEST_F(GridTest, BandsCaptionsAndWidthsSetByCodeAsTheStoreColumnsAreBuilt) {
    add(1, "", "10");
    t->First();
    auto* g = grid();
    // AddBand returns the band's index, which is what a column's Band and the later calls to hide,
    // show and size the band take.
    const int produto = g->AddBand({.Caption = "Produto"});
    const int distribuicao = g->AddBand({.Caption = "Distribuição"});
    for (const char* loja : {"QUANTIDADE_1", "QUANTIDADE_2"}) g->Columns()[size_t(g->ColumnIndex(loja))].Band = distribuicao;
    g->SetHeaderLines(2);
    g->SetAutoWidth(true);
    form->Show();
    QApplication::processEvents();
    // The shown columns fill the grid in the proportions of their widths (50 against 100).
    int cheio = 0;
    for (int c = 0; c < int(g->Columns().size()); ++c)
        if (!g->View()->isColumnHidden(c)) cheio += g->View()->columnWidth(c);
    // The sum must be exact, so pixels lost in rounding the shares have to be given to some
    // column. The next check allows a difference of two pixels for the same reason.
    EXPECT_EQ(cheio, g->View()->viewport()->width());
    EXPECT_NEAR(g->View()->columnWidth(g->ColumnIndex("ROTULO")), 2 * g->View()->columnWidth(g->ColumnIndex("ITEM")), 2);

    // The grid is built again: every store column hidden, then those with a store shown with a
    // two-line caption (the header breaks the title at its carriage return), the band 80 pixels a column, the automatic width off.
    g->SetBandVisible(distribuicao, false);
    EXPECT_TRUE(g->View()->isColumnHidden(g->ColumnIndex("QUANTIDADE_1")));
    EXPECT_FALSE(g->View()->isColumnHidden(g->ColumnIndex("ITEM")));
    // Hidden on its own while its band is hidden too. Showing the band again mustn't bring it
    // back, so a column's own visibility is kept apart from its band's.
    g->SetColumnVisible(g->ColumnIndex("QUANTIDADE_2"), false);
    g->SetColumnCaption(g->ColumnIndex("QUANTIDADE_1"), QStringLiteral("1234\rSUPERMERCAD"));
    g->SetBandVisible(distribuicao, true);
    g->SetAutoWidth(false);
    // The width is for the whole band, shared by its visible columns. Only QUANTIDADE_1 is left in
    // it, so that column takes all 80 pixels.
    g->SetBandWidth(distribuicao, 80 * 1);
    QApplication::processEvents();

    struct Caso {
        const char* coluna;
        bool visivel;
        int largura;
        const char* titulo;
    };
    // With the automatic width off, ITEM returns to its declared 50. The width of the hidden store
    // column isn't compared, since a hidden section of a Qt header measures zero.
    for (const Caso& c : {Caso{"ITEM", true, 50, "Item"}, Caso{"QUANTIDADE_1", true, 80, "1234\nSUPERMERCAD"},
                          Caso{"QUANTIDADE_2", false, 80, "Loja 2"}}) {
        SCOPED_TRACE(c.coluna);
        const int col = g->ColumnIndex(c.coluna);
        EXPECT_EQ(!g->View()->isColumnHidden(col), c.visivel);
        if (c.visivel) EXPECT_EQ(g->View()->columnWidth(col), c.largura);
        EXPECT_EQ(g->View()->model()->headerData(col, Qt::Horizontal).toString(), QString::fromUtf8(c.titulo));
    }
    EXPECT_EQ(g->View()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_GE(g->View()->horizontalHeader()->height(), 2 * g->View()->fontMetrics().height());
    EXPECT_EQ(g->Bands()[size_t(produto)].Caption, QStringLiteral("Produto"));

    // On screen: the bands' captions over their columns, a line above the titles.
    const QImage img = g->grab().toImage();
    QHeaderView* h = g->View()->horizontalHeader();
    // Counts dark pixels over a column in the top 20 pixel rows of the grid, where the band
    // captions are drawn. The image is of the whole grid while section positions are relative to
    // the header, so the offsets of the view and its viewport are added.
    auto tinta = [&](int col) {
        const int x0 = g->View()->x() + g->View()->viewport()->x() + h->sectionViewportPosition(col);
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = x0; x < x0 + h->sectionSize(col); ++x) n += img.pixelColor(x, y).lightness() < 100;
        return n;
    };
    EXPECT_GT(tinta(g->ColumnIndex("QUANTIDADE_1")), 5);  // "Distribuição"
    EXPECT_GT(tinta(g->ColumnIndex("ROTULO")), 5);        // "Produto"
}

TEST_F(GridTest, AHintOnlyWhenTheRowChangesTheFocusedColumnAndTheNewRecordLine) {
    for (int i = 1; i <= 4; ++i) add(i, "", "1");
    t->First();
    auto* g = grid();
    int perguntas = 0;
    // The same handler answers for all cells, and an empty string means no hint. The counter only
    // shows that the grid asks at all, not how many times.
    g->OnCellHint = [&](Grid& gr, int rec, int col) -> QString {
        ++perguntas;
        return col == gr.ColumnIndex("QUANTIDADE") ? QStringLiteral("Base de calculo para variação de preços por unidade vendida") : QString();
    };
    int colunas = 0;
    g->OnFocusedColumnChanged = [&](QObject*) { ++colunas; };
    g->SetNewRowText(QStringLiteral("Clique aqui para incluir um novo registro"));
    form->Show();
    QApplication::processEvents();
    const int qtde = g->ColumnIndex("QUANTIDADE");

    // Shown in a new row; moving within the row does not show it again: another tip put up
    // in between stays.
    const QString dica = QStringLiteral("Base de calculo para variação de preços por unidade vendida");
    struct Caso {
        const char* nome;
        int linha, coluna;
        bool mostrada;
    };
    // The steps run in order because the grid remembers the last row that showed a hint. Going to
    // column 0 clears that memory, which is why the same row 2 shows the hint again in the last
    // step.
    const Caso casos[] = {
        {"over the column, first row", 0, qtde, true},
        {"the same row again", 0, qtde, false},
        {"another row", 2, qtde, true},
        {"another column: hidden and the row forgotten", 2, 0, false},
        {"back to the same row", 2, qtde, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QPoint em = g->View()->viewport()->mapToGlobal(g->View()->visualRect(g->View()->model()->index(c.linha, c.coluna)).center());
        // Another tip is put up first so that the outcome can be seen. If the grid does nothing
        // the text stays "outra", and without this the hint left from the previous step would look
        // like a new one.
        QToolTip::showText(em, QStringLiteral("outra"), g->View()->viewport());
        g->HoverCell(c.linha, c.coluna, em);
        EXPECT_EQ(QToolTip::text() == dica, c.mostrada);
    }
    g->HoverLeave();
    EXPECT_GT(perguntas, 0);

    // The focused column's change is told once per change.
    g->SetSelectedColumn(2);
    g->SetSelectedColumn(2);
    g->SetSelectedColumn(3);
    // Three calls but two changes: setting column 2 a second time isn't a change.
    EXPECT_EQ(colunas, 2);

    // The new-record line: its text on screen, a click starts a new record.
    EXPECT_TRUE(g->NewRow()->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(g->NewRow())->text(), QStringLiteral("Clique aqui para incluir um novo registro"));
    EXPECT_LT(g->NewRow()->y(), g->View()->y());
    // Built once and sent twice, the second time to start another record that is then cancelled.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), g->NewRow()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->NewRow(), &press);
    EXPECT_EQ(t->State(), DataSetState::Insert);
    // The new record is a row of the grid at once, and a cell typed into it lands there.
    ASSERT_EQ(g->ViewRowCount(), 5);
    // Row 4 is the new, fifth row. The edit also posts it, as the record count checked next shows.
    ASSERT_TRUE(g->EditCell(4, QStringLiteral("QUANTIDADE_1"), QStringLiteral("2")));
    EXPECT_EQ(t->RecordCount(), 5);
    EXPECT_EQ(g->ViewText(4, QStringLiteral("QUANTIDADE_1")), QStringLiteral("2"));
    // Given up, it leaves the grid.
    QApplication::sendEvent(g->NewRow(), &press);
    ASSERT_EQ(g->ViewRowCount(), 6);
    t->Cancel();
    // Back to five: the four rows of the start and the one posted above. Only the cancelled line
    // goes away.
    EXPECT_EQ(g->ViewRowCount(), 5);
}


TEST_F(GridTest, ARegistersCodeColumnSearchesWithItsButtonOrF3AndRefusesWhatTheRegisterDoesNot) {
    add(1, "", "10");
    t->First();
    auto* g = grid();
    auto produtos = std::make_shared<LookupSource>();
    // A small register in which codes 1 to 5 exist and 4 is inactive. Code 9 still comes back with
    // active set, so its refusal has to come from found, which must be looked at first to give the
    // right message.
    produtos->describe = [](long long code) {
        LookupAnswer a;
        a.found = code >= 1 && code <= 5;
        a.active = code != 4;
        return a;
    };
    // Stands for the user picking code 3 in a search, without opening any window.
    produtos->search = [] { return QVariant(3LL); };
    produtos->notFound = QStringLiteral("Produto não cadastrado!");
    produtos->inactive = QStringLiteral("Produto inativo!");
    produtos->inactiveType = MsgDlgType::mtWarning;
    const int item = g->ColumnIndex("ITEM");
    // grid() leaves ITEM read-only, so this test makes it editable before attaching the register.
    g->Columns()[size_t(item)].Editing = true;
    g->Columns()[size_t(item)].Lookup = produtos;
    form->Show();
    QApplication::processEvents();

    struct Caso {
        const char* nome;
        const char* digitado;
        const char* mensagem;  // empty: accepted
        const char* icone;
        int fica;
    };
    // The row starts with item 1 and keeps it through both refusals; fica is the value the field
    // must hold after each step. The two messages also differ in icon, the inactive one being set
    // to a warning above.
    const Caso casos[] = {
        {"an unknown code", "9", "Produto não cadastrado!", "error", 1},
        {"an inactive one", "4", "Produto inativo!", "warning", 1},
        {"a code of the register", "2", "", "", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DialogScript script;
        ScopedDialogScript em(script);
        const QString msg = QString::fromUtf8(c.mensagem);
        if (!msg.isEmpty()) script.Expect(QStringLiteral("MessageDlg"), msg, mbOK);
        EXPECT_EQ(g->EditCell(0, QStringLiteral("ITEM"), QString::fromLatin1(c.digitado)), msg.isEmpty());
        EXPECT_TRUE(script.Done());
        if (!msg.isEmpty()) EXPECT_EQ(script.shown.at(0).icon, QString::fromLatin1(c.icone));
        EXPECT_EQ(t->FieldByName("ITEM").AsInteger(), c.fica);
        EXPECT_EQ(t->State(), DataSetState::Browse);
    }

    // In the cell's editor: F3 searches, the chosen code goes in, Enter stores it.
    const QModelIndex cel = g->View()->model()->index(0, item);
    g->View()->setCurrentIndex(cel);
    g->View()->edit(cel);
    // This editor is found by its object name because it is a compound widget, with the line edit
    // and the search button inside it.
    auto* editor = g->View()->viewport()->findChild<QWidget*>(QStringLiteral("LookupEditor"));
    ASSERT_NE(editor, nullptr);
    auto* codigo = editor->findChild<QLineEdit*>();
    EXPECT_NE(editor->findChild<QToolButton*>(), nullptr);
    // Emptied first, so the 3 checked below can only have come from the search and not from the
    // text already in the cell.
    codigo->clear();
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(codigo, &f3);
    EXPECT_EQ(codigo->text(), QStringLiteral("3"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(codigo, &enter);
    QApplication::processEvents();
    EXPECT_EQ(t->FieldByName("ITEM").AsInteger(), 3);
}


TEST_F(GridTest, AListColumnShowsTheTextOfItsKeyAndStoresOnlyAKeyOfTheList) {
    auto* lista = new MemTable(form);
    lista->AddFieldDef("CODIGO", FieldType::Numeric);
    lista->AddFieldDef("NOME", FieldType::String, 20);
    lista->Open();
    // The first row of the list has no key: its code is left null when the text is empty. It gives
    // the list an entry for "no value", which the last case below uses.
    for (const auto& [codigo, nome] : {std::pair{"", ""}, {"10", "Dez"}, {"20", "Vinte"}}) {
        lista->Append();
        if (*codigo) lista->FieldByName("CODIGO").SetAsNumeric(codigo);
        lista->FieldByName("NOME").SetAsString(nome);
        lista->Post();
    }
    for (int item : {10, 20, 30}) add(item, "", "1");
    auto* g = grid();
    const int item = g->ColumnIndex("ITEM");
    g->Columns()[size_t(item)].Editing = true;
    g->Columns()[size_t(item)].ListLookup = GridListLookup{.List = lista, .KeyField = "CODIGO", .ListField = "NOME"};
    // The list is attached after grid() has already read the rows, so they are read again to show
    // names in place of codes.
    g->Reload();
    auto mostra = [g] {
        std::vector<QString> r;
        for (int l = 0; l < g->ViewRowCount(); ++l) r.push_back(g->ViewText(l, "ITEM"));
        return r;
    };
    // A key the list lacks shows nothing.
    EXPECT_EQ(mostra(), (std::vector<QString>{"Dez", "Vinte", ""}));
    // What is typed into EditCell is the key, not the name, and depois is what the three rows show
    // afterwards. The cases build on one another: the refused 99 must leave row 0 showing "Dez"
    // and row 2 as the first case set it.
    const struct {
        const char* nome;
        int linha;
        const char* chave;
        const char* mensagem;  // empty: stored
        std::vector<QString> depois;
    } casos[] = {
        {"a key of the list", 2, "20", "", {"Dez", "Vinte", "Vinte"}},
        {"one it lacks", 0, "99", "O valor \"99\" não está entre as opções da coluna Item.", {"Dez", "Vinte", "Vinte"}},
        {"the row without key", 0, "", "", {"", "Vinte", "Vinte"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DialogScript script;
        ScopedDialogScript em(script);
        const QString msg = QString::fromUtf8(c.mensagem);
        if (!msg.isEmpty()) script.Expect(QStringLiteral("MessageDlg"), msg, mbOK);
        EXPECT_EQ(g->EditCell(c.linha, "ITEM", QString::fromLatin1(c.chave)), msg.isEmpty());
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(mostra(), c.depois);
        EXPECT_EQ(t->State(), DataSetState::Browse);
    }
    t->First();
    // Clearing the cell stores null and not zero, matching the keyless row of the list.
    EXPECT_TRUE(t->FieldByName("ITEM").IsNull());
}

TEST_F(GridTest, AFixedBandStaysAtItsSideWhileTheOthersScroll) {
    // Thirty rows and three columns of 300 pixels in a grid 420 wide make sure both scroll bars
    // have somewhere to go.
    for (int i = 1; i <= 30; ++i) add(i, "", "1");
    t->First();
    auto* g = grid();
    const int fixa = g->AddBand({.Caption = "Produto", .Fixed = GridBand::Left});
    const int loja = g->AddBand({.Caption = "Distribuição"});
    // The test is on the prefix with its underscore, so QUANTIDADE itself falls into the fixed
    // band here and is moved to the scrolling one on the next line.
    for (auto& c : g->Columns()) c.Band = c.FieldName.startsWith("QUANTIDADE_") ? loja : fixa;
    g->Columns()[size_t(g->ColumnIndex("QUANTIDADE"))].Band = loja;
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_1", "QUANTIDADE_2"}) g->SetColumnWidth(g->ColumnIndex(c), 300);
    g->resize(420, 300);
    form->Show();
    // Called once the form is on screen, since the fixed view is placed and sized from the real
    // layout.
    g->PlaceFixedBands();
    QApplication::processEvents();

    QTableView* f = g->FixedView(GridBand::Left);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(g->FixedView(GridBand::Right), nullptr);
    EXPECT_FALSE(f->isColumnHidden(g->ColumnIndex("ITEM")));
    EXPECT_FALSE(f->isColumnHidden(g->ColumnIndex("ROTULO")));
    EXPECT_TRUE(f->isColumnHidden(g->ColumnIndex("QUANTIDADE_1")));
    // Only the shown columns count, Item with 50 and Rótulo with 100. The hidden columns also
    // assigned to this band add nothing.
    EXPECT_EQ(f->width(), 50 + 100);
    // Scrolled to the right and down, the fixed columns stay at the left, on the same rows.
    g->View()->horizontalScrollBar()->setValue(g->View()->horizontalScrollBar()->maximum());
    g->View()->verticalScrollBar()->setValue(5);
    QApplication::processEvents();
    // Without this check the test could pass on a grid that never scrolled, where staying at the
    // left proves nothing.
    EXPECT_GT(g->View()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(f->x(), g->View()->frameWidth());
    EXPECT_EQ(f->verticalScrollBar()->value(), 5);
    EXPECT_EQ(f->rowAt(0), g->View()->rowAt(0));
    EXPECT_TRUE(f->isVisible());
    // On screen: the item numbers still drawn at the left.
    const QImage img = g->View()->grab().toImage();
    // The cell's rectangle is relative to the fixed view's own viewport, so it is moved into the
    // coordinates of the main view, which is what was grabbed.
    const QRect r = f->visualRect(f->model()->index(f->rowAt(0), g->ColumnIndex("ITEM"))).translated(f->viewport()->mapTo(g->View(), QPoint()));
    int tinta = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) tinta += img.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(tinta, 3);
}

// Columns added to a grid already on screen over read rows, one by one and several at once: every
// cell of the old and new columns reads its own field, the focused row stays, the footer sums the
// new column, and a fixed band keeps to its own columns.
TEST_F(GridTest, ColumnsAddedToAShownGridReadTheirCellsAndKeepTheFocusedRow) {
    add(1, "um", "1", "0", "10.5");
    add(2, "dois", "2", "0", "20.25");
    add(3, "tres", "3", "0", "30");
    t->First();
    auto* g = grid();
    const int fixa = g->AddBand({.Caption = "Produto", .Fixed = GridBand::Left});
    const int resto = g->AddBand({.Caption = "Valores"});
    for (auto& c : g->Columns()) c.Band = c.FieldName == "ITEM" || c.FieldName == "ROTULO" ? fixa : resto;
    // The footer is declared on VALOR_UNITARIO while that field is still only a hidden column;
    // 10.5 + 20.25 + 30 gives the 60,75 checked at the end.
    g->Summaries = {{.Column = "VALOR_UNITARIO", .Decimals = 2, .EmptyWhenZero = false}};
    form->Show();
    g->PlaceFixedBands();
    QApplication::processEvents();
    // Reads the cells before any column is added, so that a grid which keeps what it has read is
    // caught if the old texts end up under the wrong column afterwards.
    for (int r = 0; r < g->ViewRowCount(); ++r) g->ViewText(r, QStringLiteral("ROTULO"));
    click(g, 1);
    ASSERT_EQ(t->RecNo(), 2);

    // These columns get a Name of their own because the same fields are already in the grid as
    // hidden columns. Below they are looked up by that name, which tells the new column from the
    // old one.
    g->AddColumn({.Name = "cxUnitario", .Caption = "Unitário", .FieldName = "VALOR_UNITARIO", .Width = 90, .Band = resto});
    g->AddColumns({{.Name = "cxMinimo", .Caption = "Mínimo", .FieldName = "PRECO_MINIMO", .Width = 70, .Band = resto},
                   {.Name = "cxSemCampo", .Caption = "Nada", .FieldName = "NAO_EXISTE", .Width = 40, .Band = resto}});
    QApplication::processEvents();

    struct Caso {
        const char* coluna;
        const char* textos[3];
    };
    // Both the old and the new columns are compared. The column whose field isn't in the table has
    // to show empty cells rather than fail.
    for (const Caso& c : {Caso{"ITEM", {"1", "2", "3"}}, Caso{"ROTULO", {"um", "dois", "tres"}},
                          Caso{"cxUnitario", {"10,5", "20,25", "30"}}, Caso{"cxMinimo", {"5", "5", "5"}},
                          Caso{"cxSemCampo", {"", "", ""}}}) {
        SCOPED_TRACE(c.coluna);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(g->ViewText(r, QString::fromLatin1(c.coluna)), QString::fromLatin1(c.textos[r]));
    }
    EXPECT_EQ(g->View()->model()->columnCount(), int(g->Columns().size()));
    const int unitario = g->ColumnIndex(QStringLiteral("cxUnitario"));
    EXPECT_EQ(g->View()->model()->headerData(unitario, Qt::Horizontal).toString(), QString::fromUtf8("Unitário"));
    EXPECT_FALSE(g->View()->isColumnHidden(unitario));
    EXPECT_EQ(g->View()->columnWidth(unitario), 90);
    EXPECT_EQ(g->View()->columnWidth(g->ColumnIndex(QStringLiteral("ROTULO"))), 100);
    EXPECT_EQ(g->FocusedViewRow(), 1);
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_EQ(g->FooterText(QStringLiteral("VALOR_UNITARIO")), QStringLiteral("60,75"));
    QTableView* f = g->FixedView(GridBand::Left);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isColumnHidden(unitario));
    EXPECT_FALSE(f->isColumnHidden(g->ColumnIndex(QStringLiteral("ROTULO"))));

    // A click on a new column's cell moves the dataset as on any other.
    testes::clicaCelula(g, 2, unitario);
    EXPECT_EQ(t->RecNo(), 3);
}

// Columns added one by one while the table is closed: opened, it shows them all.
TEST_F(GridTest, ColumnsAddedWhileTheTableIsClosedShowTheirFieldsOnceItOpens) {
    t->Close();
    // Built by hand instead of with grid(), so that the columns arrive one at a time on a closed
    // table and without a call to Reload().
    auto* g = new Grid(form, QStringLiteral("cxGridFechada"), ds);
    form->Show();
    QApplication::processEvents();
    for (const char* campo : {"ITEM", "ROTULO", "QUANTIDADE"})
        g->AddColumn({.Caption = QString::fromLatin1(campo), .FieldName = QString::fromLatin1(campo), .Width = 60});
    EXPECT_EQ(g->ViewRowCount(), 0);
    t->Open();
    // Nobody reloads the grid: opening the table and posting this row must reach it through the
    // data source alone.
    add(7, "sete", "7");
    ASSERT_EQ(g->ViewRowCount(), 1);
    EXPECT_EQ(g->ViewText(0, QStringLiteral("ITEM")), QStringLiteral("7"));
    EXPECT_EQ(g->ViewText(0, QStringLiteral("ROTULO")), QStringLiteral("sete"));
    EXPECT_EQ(g->ViewText(0, QStringLiteral("QUANTIDADE")), QStringLiteral("7"));
}

// A grid's view is built at its first show or at the first call that needs it, with all that
// was set before: it ends as the grid whose view was there from the start.
TEST_F(GridTest, AViewBuiltAtTheFirstShowEndsAsOneBuiltAtOnce) {
    const char* rotulos[] = {"b", "a", "b", "c", "a"};
    for (int i = 1; i <= 5; ++i) add(i, rotulos[i - 1], QByteArray::number(i * 3).constData());
    t->First();
    using Passo = std::function<void(Grid&)>;
    // The steps in antes run while the form is hidden and those in depois once it is shown.
    // semVistaAntes says whether the second grid must still be without a table view just before
    // the show.
    struct Caso {
        const char* nome;
        std::vector<Passo> antes, depois;
        bool semVistaAntes;
    };
    const Passo largura = [](Grid& g) { g.SetColumnWidth(1, 133); };
    // Narrower than its title (a hidden column's, the shown ones' titles are checked at the
    // show): the rows read again widen it to the title, a width set does not.
    const Passo estreita = [](Grid& g) { g.SetColumnWidth(3, 7); };
    // Works on column 3, the hidden VALOR_UNITARIO, so the width set earlier under its title
    // becomes visible and can be compared.
    const Passo mostrada = [](Grid& g) { g.SetColumnVisible(3, true); };
    const Passo escondida = [](Grid& g) { g.SetColumnVisible(2, false); };
    const Passo relida = [](Grid& g) { g.Reload(); };
    // Both grids share one table and each step runs once per grid, so this runs twice. It names a
    // fixed record and not a relative move, and the second run changes nothing.
    const Passo terceira = [this](Grid&) { t->SetRecNo(3); };
    const Passo ordenada = [](Grid& g) {
        // Out of grid mode first, because only then does the view sort itself.
        g.SetGridMode(false);
        g.SetSorting({{2, Qt::DescendingOrder}});
    };
    const Passo rodape = [](Grid& g) {
        AddSummaries(&g, {{.Column = "QUANTIDADE", .Decimals = 3}, {.Column = "ITEM", .kind = GridSummary::Count}});
        g.Reload();
        // The footer is read here on purpose, before the show in some cases: it has to give its
        // text without having a view.
        EXPECT_FALSE(g.FooterText("QUANTIDADE").isEmpty());
    };
    const Passo duasLinhas = [](Grid& g) { g.SetHeaderLines(2); };
    const Passo ajustada = [](Grid& g) { g.SetAutoWidth(true); };
    const Passo agrupada = [](Grid& g) { g.GroupBy({"ROTULO"}); };
    const Passo variasLinhas = [](Grid& g) { g.SetMultiSelect(true); };
    // The one step that makes the grid build its view early, which is why its case expects a view
    // to exist before the show.
    const Passo navegador = [](Grid& g) { g.SetNavigatorInfo(true); };
    const Caso casos[] = {
        {"only the columns", {}, {}, true},
        {"a width set and a column hidden before the show", {largura, escondida}, {}, true},
        {"the rows read again after a width was set", {largura, relida}, {}, true},
        {"a row made current before the show", {terceira}, {}, true},
        {"sorted, a footer read and another row", {ordenada, rodape, terceira}, {}, true},
        {"two header lines and the automatic width", {duasLinhas, ajustada}, {}, true},
        {"grouped by a column", {agrupada}, {}, true},
        {"a multi-selection and another row", {variasLinhas, terceira}, {}, true},
        {"a column selected before the show", {terceira, [](Grid& g) { g.SetSelectedColumn(2); }}, {}, true},
        {"the navigator asks for the view", {navegador, terceira}, {}, false},
        {"a column hidden and a row made current after the show", {}, {escondida, terceira, largura}, true},
        {"set before and after the show", {largura, terceira}, {escondida, rodape}, true},
        {"a width under the title's set before the show", {estreita}, {mostrada}, true},
        {"a width under the title's, then the rows read again", {estreita, relida}, {mostrada}, true},
    };
    const auto monta = [this](bool logo) {
        auto* g = new Grid(form, logo ? QStringLiteral("cxGridLogo") : QStringLiteral("cxGridDepois"), ds);
        // Asking for the view at once is the whole difference between the two grids. Both have the
        // same size and columns, one above the other, so the automatic width has the same space to
        // share out.
        if (logo) g->View();
        g->setGeometry(0, logo ? 0 : 200, 680, 190);
        AddColumns(g, {
            {.Caption = "Item", .FieldName = "ITEM", .Width = 50},
            {.Caption = "Rótulo", .FieldName = "ROTULO", .Width = 100},
            {.Caption = "Qtde", .FieldName = "QUANTIDADE", .Width = 80},
        });
        AddHiddenColumns(g, {"VALOR_UNITARIO"});
        g->Reload();
        return g;
    };
    // What the clerk sees of a grid, and what the screen reads of it.
    const auto retrato = [](Grid* g) {
        // Describes a grid as lines of text, so a difference shows up as a readable line. It asks
        // for the view and would build it, so it is called only after the checks on whether the
        // view exists.
        QStringList r;
        QTableView* v = g->View();
        for (int c = 0; c < int(g->Columns().size()); ++c)
            r << QStringLiteral("coluna %1: %2%3").arg(c).arg(v->columnWidth(c)).arg(v->isColumnHidden(c) ? " oculta" : "");
        r << QStringLiteral("cabeçalho %1").arg(v->horizontalHeader()->height());
        if (v->horizontalHeader()->isSortIndicatorShown())
            r << QStringLiteral("ordem %1 %2").arg(v->horizontalHeader()->sortIndicatorSection()).arg(int(v->horizontalHeader()->sortIndicatorOrder()));
        r << QStringLiteral("atual %1,%2").arg(v->currentIndex().row()).arg(v->currentIndex().column());
        QStringList marcadas;
        for (const QModelIndex& i : v->selectionModel()->selectedRows()) marcadas << QString::number(i.row());
        // Qt promises no order for the selected rows, so they are sorted. The grid's own chosen
        // records below aren't, because their order counts.
        marcadas.sort();
        r << QStringLiteral("marcadas ") + marcadas.join(u',');
        QStringList escolhidos;
        for (int rec : g->SelectedRecords()) escolhidos << QString::number(rec);
        r << QStringLiteral("escolhidos ") + escolhidos.join(u',');
        r << QStringLiteral("rodapé ") + g->FooterText("QUANTIDADE") + u'|' + g->FooterText("ITEM");
        r << QStringLiteral("navegador ") + g->NavigatorText();
        r << QStringLiteral("focada %1 coluna %2").arg(g->FocusedViewRow()).arg(g->SelectedColumn());
        for (int row = 0; row < g->ViewRowCount(); ++row)
            r << (g->IsGroupRow(row) ? g->GroupText(row) : g->ViewText(row, "ITEM") + u' ' + g->ViewText(row, "QUANTIDADE"));
        return r.join(u'\n');
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t->First();
        Grid* logo = monta(true);
        Grid* depois = monta(false);
        for (const Passo& p : c.antes) {
            p(*logo);
            p(*depois);
        }
        // findChildren searches the whole tree below the grid, so this catches a table view built
        // anywhere inside it and not only as a direct child.
        EXPECT_EQ(depois->findChildren<QTableView*>().isEmpty(), c.semVistaAntes);
        form->Show();
        QApplication::processEvents();
        EXPECT_FALSE(depois->findChildren<QTableView*>().isEmpty());
        for (const Passo& p : c.depois) {
            p(*logo);
            p(*depois);
        }
        QApplication::processEvents();
        EXPECT_EQ(retrato(depois).toStdString(), retrato(logo).toStdString());
        // Hidden and cleared away before the next case, so the new pair of grids again starts on a
        // form that isn't shown, and nothing from this case listens to the shared table.
        form->hide();
        delete logo;
        delete depois;
    }
}

}  // namespace grid_test

namespace ctrlgrid_test {

using namespace platform::ui;
using namespace platform::db;

// No fixture here: the form is created in the test and freed on its last line, taking with it the
// table, the grid and the navigator built on it.
TEST(DBCtrlGridTest, EightRecordsInViewTheControlsOnTheCurrentOneAndANavigatorOfInsertAndDelete) {
    Form* form = Form::Create<Form>(nullptr);
    form->resize(500, 320);
    auto* t = new MemTable(form);
    t->AddFieldDef("CAMPO", FieldType::String, 30);
    t->AddFieldDef("VALOR1", FieldType::String, 30);
    t->Open();
    for (int i = 1; i <= 10; ++i) {
        t->Append();
        t->FieldByName("CAMPO").SetAsString(QStringLiteral("campo%1").arg(i));
        t->FieldByName("VALOR1").SetAsString(QString::number(i * 100));
        t->Post();
    }
    t->First();
    auto* ds = new DataSource(form, QStringLiteral("DS_Criterio"), t);
    // Eight panels of 28 pixels, 224 in all, which is also the height set on the next line. All
    // the positions checked below are a panel number times 28.
    auto* grade = new DBCtrlGrid(form, QStringLiteral("DBCtrlGrid1"), ds, 8, 28);
    grade->setGeometry(4, 4, 400, 8 * 28);
    // The edit is a child of the current record's panel, so moving that one panel moves it. The
    // other records show painted text and have no controls of their own.
    auto* campo = new DBEdit(grade->Panel(), QStringLiteral("DBEdit1"), ds, QStringLiteral("CAMPO"));
    campo->setGeometry(0, 3, 180, 22);
    auto* nav = new DBNavigator(form, QStringLiteral("DBNavigator1"), ds, {NavButton::Insert, NavButton::Delete});
    nav->move(4, 240);
    form->Show();
    QApplication::processEvents();

    // The navigator: only its two buttons.
    EXPECT_NE(nav->Button(NavButton::Insert), nullptr);
    EXPECT_NE(nav->Button(NavButton::Delete), nullptr);
    EXPECT_EQ(nav->Button(NavButton::Post), nullptr);
    EXPECT_EQ(nav->findChildren<SpeedButton*>().size(), 2);

    // registro and topo are both zero-based: the current record and the first record in view.
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        int registro, topo;
    };
    // The steps follow one another. Going to the last record, 9, with eight panels puts 9 - 7 = 2
    // at the top. Record 2 is then still in view, so going back to it doesn't scroll, while going
    // to record 0 must.
    const Caso casos[] = {
        {"opened on the first", [] {}, 0, 0},
        {"a click on the fourth panel", [&] { grade->ClickPanel(3); }, 3, 0},
        {"the last record scrolls the view", [&] { t->Last(); }, 9, 2},
        {"back to the third keeps the view", [&] { t->SetRecNo(3); }, 2, 2},
        {"the first scrolls back", [&] { t->First(); }, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.faz();
        QApplication::processEvents();
        EXPECT_EQ(t->RecNo() - 1, c.registro);
        EXPECT_EQ(grade->TopRecord(), c.topo);
        // The controls sit in the current record's panel and show its field.
        EXPECT_EQ(grade->Panel()->y(), grade->PanelOfRecord(c.registro) * 28);
        EXPECT_EQ(campo->Text(), QStringLiteral("campo%1").arg(c.registro + 1));
    }
    // The table is back on the first record, so records 0 to 7 are in view and 8 is the first one
    // outside.
    EXPECT_EQ(grade->PanelOfRecord(8), -1);  // out of view
    // Reads another record's text; the table stays where it was, as the image below still expects
    // the first record to be current.
    EXPECT_EQ(grade->RecordText(4, QStringLiteral("CAMPO")), QStringLiteral("campo5"));

    // On screen: another record's panel shows its text where the control stands.
    const QImage img = grade->grab().toImage();
    // The edit sits in panel 0 now, so the same spot four panels down, 112 pixels lower, is where
    // the fifth record's text must be painted.
    const QRect onde = campo->geometry().translated(0, 4 * 28);
    int tinta = 0;
    for (int y = onde.top(); y <= onde.bottom(); ++y)
        for (int x = onde.left(); x <= onde.right(); ++x) tinta += img.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(tinta, 10);

    // Insert and delete through the navigator; the controls follow the new record.
    nav->Button(NavButton::Insert)->Press();
    EXPECT_EQ(t->State(), DataSetState::Insert);
    t->FieldByName("CAMPO").SetAsString(QStringLiteral("novo"));
    t->Post();
    EXPECT_EQ(t->RecordCount(), 11);
    // Written without assuming where the new record goes: whichever number it gets, the panel must
    // stand where the grid says that record is.
    EXPECT_EQ(grade->PanelOfRecord(t->RecNo() - 1) * 28, grade->Panel()->y());
    nav->Button(NavButton::Delete)->Press();
    // Deletes the record just posted, still the current one, and returns to the ten of the start.
    EXPECT_EQ(t->RecordCount(), 10);
    form->Free();
}

}  // namespace ctrlgrid_test

namespace griddetail_test {

using namespace platform::ui;
using namespace platform::db;

// Runs the master and detail grid on a real connection taken from the base fixture, because the
// items are fetched by a query with a parameter.
class GridDetailTest : public testdb::TesteBanco {
protected:
    void SetUp() override {
        // The base goes first, since conn, used two lines below, belongs to it.
        TesteBanco::SetUp();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        form = Form::Create<Form>(nullptr);
        form->resize(700, 500);
    }
    void TearDown() override {
        // The reverse of the set-up: the form with its queries goes first, then the database they
        // run on, and the connection's owner last.
        form->Free();
        db.reset();
        TesteBanco::TearDown();
    }
    std::unique_ptr<Database> db;
    Form* form = nullptr;
};

TEST_F(GridDetailTest, ItemsFetchedOnExpandUnderTheirOrderAndNoExpandButtonWithoutItems) {
    auto* pedidos = new Query(form);
    pedidos->SetSql(QStringLiteral("select n sequencial_pedido, 'Cliente ' || n nome from generate_series(1, 3) n order by n"));
    pedidos->Open();
    auto* itens = new Query(form);
    // The conditions give order 1 items 1 and 2, order 3 items 1 to 4, and order 2 none. At 1.5
    // per item number the sums are 1.5 * 3 = 4.5 and 1.5 * 10 = 15, the footers expected below.
    itens->SetSql(QStringLiteral("select p sequencial_pedido, i produto, CAST(i * 1.5 AS numeric(12,3)) quantidade "
                                 "from generate_series(1, 3) p, generate_series(1, 4) i "
                                 "where p <> 2 and i <= p + 1 and p = :SEQUENCIAL_PEDIDO order by i"));
    auto* g = new Grid(form, QStringLiteral("grd_Pedido"), new DataSource(form, QStringLiteral("DS_MainTable"), pedidos));
    g->resize(680, 480);
    AddColumns(g, {{.Caption = "Pedido", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 80},
                   {.Caption = "Nome", .FieldName = "NOME", .Width = 200}});
    // The item query isn't opened by the test. Its parameter carries the name of the master key,
    // and the grid runs it for the order in question.
    g->SetDetail({.DataSet = itens,
                  .MasterKey = "SEQUENCIAL_PEDIDO",
                  .DetailKey = "SEQUENCIAL_PEDIDO",
                  .Columns = {{.Caption = "Produto", .FieldName = "PRODUTO", .Width = 60},
                              {.Caption = "Quantidade", .FieldName = "QUANTIDADE", .Width = 90}},
                  .Summaries = {{.Column = "QUANTIDADE", .kind = GridSummary::Sum, .Decimals = 3}},
                  .Height = 120});
    form->Show();
    QApplication::processEvents();

    struct Caso {
        const char* nome;
        int linha;
        bool botao;
        int itens;
        const char* soma;
    };
    const Caso casos[] = {
        {"order 1, two items", 0, true, 2, "4,500"},
        {"order 2, no items", 1, false, 0, ""},
        {"order 3, four items", 2, true, 4, "15,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Checked before expanding, so the grid must already know whether an order has items at
        // the moment it offers the button.
        EXPECT_EQ(g->HasExpandButton(c.linha), c.botao);
        // Also called on the order without items, where it must leave the row collapsed and create
        // no detail grid.
        g->SetExpanded(c.linha, true);
        EXPECT_EQ(g->Expanded(c.linha), c.botao);
        Grid* d = g->DetailGrid(c.linha);
        ASSERT_EQ(d != nullptr, c.botao);
        if (!d) continue;
        EXPECT_EQ(d->ViewRowCount(), c.itens);
        EXPECT_EQ(d->FooterText("QUANTIDADE"), QString::fromLatin1(c.soma));  // the level's own footer
    }
    // Each level sits under its own order, whose line keeps its height.
    QApplication::processEvents();
    // Only orders 1 and 3, rows 0 and 2, have a detail grid to look at.
    for (int linha : {0, 2}) {
        SCOPED_TRACE(linha);
        Grid* d = g->DetailGrid(linha);
        EXPECT_TRUE(d->isVisible());
        // The row has grown to hold the level, so the detail starts one normal row height below
        // the top of the row, right under the order's own line.
        EXPECT_EQ(d->y(), g->View()->rowViewportPosition(linha) + g->View()->verticalHeader()->defaultSectionSize());
        EXPECT_EQ(d->ViewText(0, "PRODUTO"), QStringLiteral("1"));
    }
    // Both levels come from the same query, run again for the second order. The first must still
    // have its two rows and not the four fetched later.
    EXPECT_EQ(g->DetailGrid(2)->ViewRowCount(), 4);  // the first level kept its own rows
    EXPECT_EQ(g->DetailGrid(0)->ViewRowCount(), 2);

    // A click on the box collapses; on the order without items it does nothing.
    auto clicaCaixa = [&](int linha) {
        QWidget* vp = g->View()->viewport();
        const QRect r = g->View()->visualRect(g->View()->model()->index(linha, 0));
        // A point close to the top left corner, not the centre: an expanded row is tall, and its
        // centre would fall on the detail grid instead of the box.
        const QPoint at(r.left() + 6, r.top() + 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        // On release the left button is the one that changed and no longer one that is held, hence
        // NoButton in the second place.
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    };
    clicaCaixa(0);
    EXPECT_FALSE(g->Expanded(0));
    clicaCaixa(1);
    EXPECT_FALSE(g->Expanded(1));
    g->ExpandAll(true);
    EXPECT_TRUE(g->Expanded(0));
    EXPECT_FALSE(g->Expanded(1));
    EXPECT_TRUE(g->Expanded(2));
    g->ExpandAll(false);
    // Collapsing gives up the detail grid itself, so a pointer taken from DetailGrid earlier
    // mustn't be used after this.
    EXPECT_EQ(g->DetailGrid(2), nullptr);
    EXPECT_EQ(g->View()->rowHeight(2), g->View()->verticalHeader()->defaultSectionSize());
}

}  // namespace griddetail_test
