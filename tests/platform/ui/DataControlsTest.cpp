// Data-aware controls on real datasets, driven through the framework's own calls: focus moves
// with SetActiveControl, typing with TypeText, clicks with Press and the setters.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace datacontrols_test {

using namespace platform::ui;
using namespace platform::db;

// Each test starts from the same small world: a form, an in-memory table open on its first record
// (Ana, with Bruno after her), a data source over that table and a plain edit that serves as the
// place to move the focus to. Components are created with the form as their first argument, and
// TearDown frees the form rather than the single controls.
class DataControls : public testdb::TesteBanco {
protected:
    // The base SetUp runs first because it provides the conn that is handed to the Database here.
    void SetUp() override {
        TesteBanco::SetUp();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        form = Form::Create<Form>(nullptr);
        t = new MemTable(form);
        t->AddFieldDef("CODIGO", FieldType::Integer);
        t->AddFieldDef("NOME", FieldType::String, 40);
        t->AddFieldDef("ATIVO", FieldType::String, 1);
        t->AddFieldDef("TIPO", FieldType::String, 1);
        t->AddFieldDef("CIDADE", FieldType::Integer);
        t->AddFieldDef("NASCIMENTO", FieldType::Date);
        t->AddFieldDef("SALDO", FieldType::Numeric);
        t->AddFieldDef("OBS", FieldType::Memo);
        t->Open();
        // NASCIMENTO, SALDO and OBS are left unset in both rows. Later tests count on that: the
        // date test expects a null NASCIMENTO after a refused text, and the memo test expects
        // Bruno's OBS to be empty.
        add(1, "Ana", "1", "F", 2);
        add(2, "Bruno", "0", "J", 1);
        // The appends leave the cursor on Bruno. Going back to the first record makes Ana the
        // current one, which the expectations on "Ana", "1" and city 2 depend on.
        t->First();
        ds = new DataSource(form, QStringLiteral("DS_Pessoa"), t);
        other = new Edit(form, QStringLiteral("EditOutro"));
    }
    // The order matters. The exception handler goes first, because the application object outlives
    // the test while the handlers set here capture locals of the test body by reference. The form
    // and its controls go next, then the Database that holds the connection's handle, and last the
    // base fixture that provided the connection.
    void TearDown() override {
        Application::Instance().OnException = nullptr;
        form->Free();
        db.reset();
        TesteBanco::TearDown();
    }
    // Appends and posts one complete row, leaving the table in browse state with the new row
    // current, so a test that adds rows must position the cursor itself if it needs another one.
    void add(int codigo, const char* nome, const char* ativo, const char* tipo, int cidade) {
        t->Append();
        t->FieldByName("CODIGO").SetAsInteger(codigo);
        t->FieldByName("NOME").SetAsString(nome);
        t->FieldByName("ATIVO").SetAsString(ativo);
        t->FieldByName("TIPO").SetAsString(tipo);
        t->FieldByName("CIDADE").SetAsInteger(cidade);
        t->Post();
    }

    std::unique_ptr<Database> db;
    Form* form = nullptr;
    MemTable* t = nullptr;
    DataSource* ds = nullptr;
    Edit* other = nullptr;
};

// Runs each case through a new edit on Ana's name: set the options, type, commit by one of the two
// ways, then cancel the record. The cancel puts "Ana" back, so the cases do not depend on one
// another.
TEST_F(DataControls, AnEditWritesItsTextWhenLeftOrOnTheNilCommitWithItsOptions) {
    struct Case {
        const char* what;
        CharCase charCase;
        int maxLength;
        // An empty mask means a free text. With "99/99/9999;_" the digits 01022024 are stored as
        // 01/02/2024, so the literals of the mask go into the field too.
        const char* mask;
        bool password;
        const char* typed;
        const char* stored;
        bool byNil;  // the "active control := nil" commit instead of leaving
    };
    const Case cases[] = {
        {"plain, left", CharCase::Normal, 0, "", false, "Carla", "Carla", false},
        {"plain, nil", CharCase::Normal, 0, "", false, "Carla", "Carla", true},
        {"upper", CharCase::Upper, 0, "", false, "carla souza", "CARLA SOUZA", false},
        {"lower", CharCase::Lower, 0, "", false, "CARLA", "carla", true},
        {"max length", CharCase::Normal, 3, "", false, "Carla", "Car", false},
        {"mask", CharCase::Normal, 0, "99/99/9999;_", false, "01022024", "01/02/2024", true},
        {"password", CharCase::Normal, 0, "", true, "segredo", "segredo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->First();
        auto* e = new DBEdit(form, QStringLiteral("DBEdit1"), ds, QStringLiteral("NOME"));
        // The edit shows the current record as soon as it is constructed on a data source that is
        // already open.
        EXPECT_EQ(e->text(), QStringLiteral("Ana"));
        // The options are set after the edit is bound but before it gets the focus, so they apply
        // to what is typed: a maximum of 3 turns "Carla" into "Car".
        e->SetCharCase(c.charCase);
        e->SetMaxLength(c.maxLength);
        e->SetEditMask(QString::fromUtf8(c.mask));
        // The password character changes what is seen, not what is kept: the stored text is still
        // "segredo".
        if (c.password) e->SetPasswordChar(u'*');
        ASSERT_TRUE(form->SetActiveControl(e));
        e->TypeText(QString::fromUtf8(c.typed));
        // Typing puts the dataset in edit mode; the field waits for the commit.
        EXPECT_EQ(t->State(), DataSetState::Edit);
        EXPECT_EQ(t->FieldByName("NOME").AsString(), QStringLiteral("Ana"));
        // Both commits go through the form. A null active control must write the pending text just
        // as a move to the other edit does. The cast gives the two branches of the conditional one
        // common type.
        ASSERT_TRUE(form->SetActiveControl(c.byNil ? nullptr : static_cast<QWidget*>(other)));
        EXPECT_EQ(t->FieldByName("NOME").AsString(), QString::fromUtf8(c.stored));
        // After the commit nothing is pending in the edit, so a later exit has no text to write
        // again.
        EXPECT_FALSE(e->Modified());
        // The commit wrote to the field but did not post, so cancelling still restores the
        // record's old name.
        t->Cancel();
        // The masked case is left out because "Ana" does not fit a mask of digits, and the edit's
        // text then need not equal the field's.
        if (!*c.mask) {
            EXPECT_EQ(e->text(), QStringLiteral("Ana"));
        }
        // The focus leaves the edit before it is deleted, so the form is not left with a destroyed
        // control as its active one.
        form->SetActiveControl(nullptr);
        delete e;
    }
}

// Checks that values written by the dataset's own handlers reach the edits even when the handler
// then raises. The two edits are created once and live through the three cases, so each case also
// shows that they recover from the one before.
TEST_F(DataControls, ANewRecordsDefaultsAndAPostsRulesShowInTheEditsAlsoWhenTheyRaise) {
    auto* nome = new DBEdit(form, QStringLiteral("DBEditNome"), ds, QStringLiteral("NOME"));
    auto* codigo = new DBEdit(form, QStringLiteral("DBEditCodigo"), ds, QStringLiteral("CODIGO"));
    const struct {
        const char* caso;
        bool recusaNovo;  // the new record's handler raises after its defaults
        bool recusaPost;  // the post's rule raises after writing its value
        const char* nome;
        const char* codigo;
        DataSetState estado;
    } casos[] = {
        {"defaults and post", false, false, "NOVO", "9", DataSetState::Browse},
        {"the new record's handler raises", true, false, "Novo", "", DataSetState::Insert},
        {"the post's rule refuses", false, true, "NOVO", "9", DataSetState::Insert},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        t->First();
        ASSERT_EQ(nome->text(), QStringLiteral("Ana"));
        // The name is written before the possible abort and the code after it. When the handler
        // raises, the edits must therefore show "Novo" and an empty code, with the record still in
        // insert state.
        t->AfterInsert = [&](DataSet& d) {
            d.FieldByName("NOME").SetAsString("Novo");
            if (c.recusaNovo) rtl::Abort();
            d.FieldByName("CODIGO").SetAsInteger(9);
        };
        // The rule writes the upper-case name before it refuses. A refused post thus leaves "NOVO"
        // both in the record and in the edit, and the dataset stays in insert state.
        t->BeforePost = [&](DataSet& d) {
            d.FieldByName("NOME").SetAsString(d.FieldByName("NOME").AsString().toUpper());
            if (c.recusaPost) rtl::Abort();
        };
        try {
            t->Append();
            // This line is reached when Append returns normally, so it fails the case in which the
            // handler should have raised. The same check after Post does so for the refusing rule.
            EXPECT_FALSE(c.recusaNovo);
            EXPECT_EQ(nome->text(), QStringLiteral("Novo"));
            EXPECT_EQ(codigo->text(), QStringLiteral("9"));
            t->Post();
            EXPECT_FALSE(c.recusaPost);
        } catch (const rtl::EAbort&) {
        }
        // These checks stand outside the try block, so they hold for the path that ended in an
        // exception as well as for the one that did not.
        EXPECT_EQ(nome->text(), QString::fromUtf8(c.nome));
        EXPECT_EQ(codigo->text(), QString::fromUtf8(c.codigo));
        EXPECT_EQ(t->State(), c.estado);
        // Gives up the record that a raising handler left in insert state. In the case that
        // posted, the dataset is already browsing.
        t->Cancel();
        // The handlers capture this round's case by reference, so they are removed before the
        // round ends.
        t->AfterInsert = nullptr;
        t->BeforePost = nullptr;
        // A successful post is the one outcome that leaves a third record, and that record is
        // still current. Deleting it brings the table back to two rows for the next case.
        if (c.estado == DataSetState::Browse) t->Delete();
        EXPECT_EQ(t->RecordCount(), 2);
    }
}

// Two ways of being held in a control: an exit handler that aborts in silence, and a text that
// cannot be converted, which is reported. In both, SetActiveControl returns false and the active
// control stays the same until the text is put right.
TEST_F(DataControls, ARefusedExitOrABadValueKeepsTheFocusInTheEdit) {
    QString error;
    // Collects the message that would be shown to the user, so an empty string afterwards means
    // that nothing was reported.
    Application::Instance().OnException = [&](QObject*, const std::exception& ex) { error = ExceptionMessage(ex); };
    auto* nome = new DBEdit(form, QStringLiteral("DBEdit1"), ds, QStringLiteral("NOME"));
    // The handler judges the edit's text, not the field, since the field has not received the text
    // yet when the exit is being decided.
    nome->OnExit = [&](QObject*) {
        if (nome->text().trimmed().isEmpty()) rtl::Abort();
    };
    ASSERT_TRUE(form->SetActiveControl(nome));
    // Typing an empty text empties the edit, which is what the exit handler refuses.
    nome->TypeText(QString());
    EXPECT_FALSE(form->SetActiveControl(other));
    EXPECT_EQ(form->ActiveControl(), nome);
    EXPECT_TRUE(error.isEmpty());  // a silent abort shows nothing
    nome->TypeText(QStringLiteral("Ana Maria"));
    EXPECT_TRUE(form->SetActiveControl(other));
    EXPECT_EQ(t->FieldByName("NOME").AsString(), QStringLiteral("Ana Maria"));

    // A text the field cannot take is an error: shown, and the focus stays.
    auto* data = new DBDateEdit(form, QStringLiteral("DBDateEdit1"), ds, QStringLiteral("NASCIMENTO"));
    ASSERT_TRUE(form->SetActiveControl(data));
    // February has no day 31, so the text is complete in form and still not a date. The conversion
    // fails at the commit, and the field stays null.
    data->TypeText(QStringLiteral("31/02/2024"));
    EXPECT_FALSE(form->SetActiveControl(nullptr));
    EXPECT_EQ(form->ActiveControl(), data);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(t->FieldByName("NASCIMENTO").IsNull());
    data->TypeText(QStringLiteral("28/02/2024"));
    EXPECT_TRUE(form->SetActiveControl(nullptr));
    EXPECT_EQ(t->FieldByName("NASCIMENTO").AsDate(), QDate(2024, 2, 28));
    // Posts the record that has been in edit since the first typing, with both the new name and
    // the new date in it.
    t->Post();
}

// The clerk types part of a date, clicks among the blanks and types the rest: the digits go on
// from where the typing stopped, whatever the click's place.
TEST_F(DataControls, AClickAmongTheBlanksOfADateTypesOnFromWhereTheTypingStopped) {
    auto* data = new DBDateEdit(form, QStringLiteral("DBDateEdit1"), ds, QStringLiteral("NASCIMENTO"));
    // The clicks below are given in pixels, so the edit needs a known width and a place of its own
    // below the other edit, inside a form that is shown.
    data->setGeometry(0, other->height() + 8, 160, data->sizeHint().height());
    form->resize(200, data->geometry().bottom() + 8);
    form->Show();
    // Sends real key events, one press and one release per digit, so that the cursor's place
    // decides where each digit lands. It takes digits alone: the key code is Key_0 plus the
    // digit's value.
    const auto digita = [&](const QString& texto) {
        for (QChar c : texto) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(data, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(data, &release);
        }
    };
    // Clicks at x pixels from the edit's left side, halfway down. The press reports the left
    // button as held and the release reports no button held, as a real click does.
    const auto clica = [&](int x) {
        const QPointF ponto(x, data->height() / 2), global = data->mapToGlobal(ponto);
        QMouseEvent press(QEvent::MouseButtonPress, ponto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(data, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, ponto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(data, &release);
    };
    // The same eight digits, 12032027, split after none, two and four of them, so the click falls
    // before the day, before the month and before the year.
    const struct {
        const char *antes, *depois;
    } casos[] = {{"", "12032027"}, {"12", "032027"}, {"1203", "2027"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes);
        t->Edit();
        // The field is emptied in each round because the one before left a whole date in it, and
        // there must be blanks to click among.
        t->FieldByName("NASCIMENTO").Clear();
        ASSERT_TRUE(form->SetActiveControl(data));
        // Typing starts at the first place of the mask wherever the focus change left the cursor.
        data->setCursorPosition(0);
        digita(QString::fromLatin1(c.antes));
        // Eight pixels from the right side lies well past the typed digits. If the cursor stayed
        // at the click, the remaining digits would not land right after the first ones.
        clica(data->width() - 8);
        digita(QString::fromLatin1(c.depois));
        EXPECT_EQ(data->text(), QStringLiteral("12/03/2027"));
        // Moving away commits the date to the field, which the next line reads as 12 March 2027,
        // day before month.
        ASSERT_TRUE(form->SetActiveControl(other));
        EXPECT_EQ(t->FieldByName("NASCIMENTO").AsDate(), QDate(2027, 3, 12));
    }
    // A click inside what was typed still places the cursor there, to correct a digit.
    ASSERT_TRUE(form->SetActiveControl(data));
    // Two pixels from the left is over the first characters of a full date, so the cursor has to
    // go there and not to the end.
    clica(2);
    EXPECT_LT(data->cursorPosition(), 2);
    t->Post();
    // A mask with a literal space and the space as its blank: typed whole, a click at its end
    // stays there; half typed, it goes back to where the typing stopped.
    auto* placa = new Edit(form, QStringLiteral("EditPlaca"));
    placa->setGeometry(0, data->geometry().bottom() + 8, 160, placa->sizeHint().height());
    // The mask has eight places: three letters, a literal space at position 3, then a digit, a
    // letter or digit and two digits. The leading > turns letters into capitals.
    placa->SetEditMask(QStringLiteral(">AAA 9N99"));
    placa->show();
    // The same click as above, aimed at the plate's edit.
    const auto clicaPlaca = [&](int x) {
        const QPointF ponto(x, placa->height() / 2), global = placa->mapToGlobal(ponto);
        QMouseEvent press(QEvent::MouseButtonPress, ponto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(placa, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, ponto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(placa, &release);
    };
    // The text has seven characters and the mask supplies the space between "QWE" and "1R23". The
    // text is then complete, and the cursor stays at the end, position 8.
    placa->setText(QStringLiteral("QWE1R23"));
    clicaPlaca(placa->width() - 8);
    EXPECT_EQ(placa->cursorPosition(), 8);
    // With three letters typed, the next free place is position 4, because position 3 is the
    // mask's own space. The literal and the blanks look alike here, so looking for the last
    // character that is not a space would give 3.
    placa->setText(QStringLiteral("QWE"));
    clicaPlaca(placa->width() - 8);
    EXPECT_EQ(placa->cursorPosition(), 4);
}

// Unlike the edits, these controls write as soon as they are changed and do not wait for the focus
// to leave. The handlers' counters show that a change made from code counts as a click too.
TEST_F(DataControls, CheckBoxesAndRadioGroupsWriteTheirValuesAndClickWhenSetFromCode) {
    auto* cb = new DBCheckBox(form, QStringLiteral("DBCheckBox1"), QStringLiteral("Ativo"), ds, QStringLiteral("ATIVO"));
    int clicks = 0;
    cb->OnClick = [&](QObject*) { ++clicks; };
    EXPECT_TRUE(cb->Checked());  // "1"
    // Press toggles the box as a user's click would: the dataset enters edit mode and the field
    // goes from "1" to "0" in the same call.
    ASSERT_TRUE(cb->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(t->State(), DataSetState::Edit);
    EXPECT_EQ(t->FieldByName("ATIVO").AsString(), QStringLiteral("0"));
    // Setting the state from code does the same work as a press: one more click, and the value
    // written to the field.
    cb->SetChecked(true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(t->FieldByName("ATIVO").AsString(), QStringLiteral("1"));
    t->Post();
    // Moving to a record with "0" unticks the box; the change fires the click too, but writes nothing.
    t->Next();
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(t->State(), DataSetState::Browse);
    EXPECT_EQ(t->FieldByName("ATIVO").AsString(), QStringLiteral("0"));

    // The group is created without a data source so that its items and values are in place before
    // it first reads the field. It has to find "J" in Values to know which item to mark.
    auto* rg = new DBRadioGroup(form, QStringLiteral("DBRadioGroup1"), QStringLiteral("Tipo"), nullptr, QStringLiteral("TIPO"));
    rg->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    // Values pairs with the items by position: item 0 stands for "F" and item 1 for "J".
    rg->Values = {QStringLiteral("F"), QStringLiteral("J")};
    rg->SetDataSource(ds);
    EXPECT_EQ(rg->ItemIndex(), 1);  // Bruno: "J"
    int rclicks = 0;
    rg->OnClick = [&](QObject*) { ++rclicks; };
    // Choosing an item by its index writes the value at that index, so 0 puts "F" in Bruno's
    // record and fires one click.
    rg->SetItemIndex(0);
    EXPECT_EQ(rclicks, 1);
    EXPECT_EQ(t->FieldByName("TIPO").AsString(), QStringLiteral("F"));
    rg->ReadOnly = true;
    // A read-only group refuses the choice by returning false, and the field keeps its value.
    EXPECT_FALSE(rg->Choose(1));
    EXPECT_EQ(t->FieldByName("TIPO").AsString(), QStringLiteral("F"));
    t->Post();
}

// The combo sits between two datasets: the people's table holds the key, and the query gives the
// list in which that key is looked up. Both sides have to be heard, because either may change
// after the combo is bound.
TEST_F(DataControls, ALookupComboShowsTheListItemOfTheKeyAndWritesTheChosenKey) {
    // The list's query opens after the combo was bound, as screens open theirs in FormShow.
    auto* cidades = new Query(form);
    // The query's columns are codigo and nome in small letters while the combo names them in
    // capitals, so the fields are matched without regard to case.
    cidades->SetSql(QStringLiteral("select n codigo, 'Cidade ' || n nome from generate_series(1, 3) n order by n"));
    auto* dsCidades = new DataSource(form, QStringLiteral("DS_Cidade"), cidades);
    auto* combo = new DBLookupComboBox(form, QStringLiteral("DBLookupComboBox1"));
    combo->ListSource = dsCidades;
    combo->KeyField = QStringLiteral("CODIGO");
    combo->ListField = QStringLiteral("NOME");
    combo->DataField = QStringLiteral("CIDADE");
    combo->SetDataSource(ds);
    // Opening the list is what fills the combo. It must also look up the current record's key
    // again, since the list was still closed when the combo was bound.
    cidades->Open();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cidade 2"));  // Ana: 2
    // The choice is made by key, not by position, and it writes that key to CIDADE at once.
    ASSERT_TRUE(combo->ChooseKey(3));
    EXPECT_EQ(t->FieldByName("CIDADE").AsInteger(), 3);
    t->Post();
    t->Next();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cidade 1"));  // Bruno: 1
    EXPECT_EQ(combo->KeyValue().toInt(), 1);
    t->Edit();
    // The list holds keys 1 to 3, so 9 matches nothing. The combo then shows no item instead of
    // keeping the last one, "Cidade 1".
    t->FieldByName("CIDADE").SetAsInteger(9);  // not in the list
    EXPECT_EQ(combo->currentIndex(), -1);
    t->Cancel();
    combo->ReadOnly = true;
    EXPECT_FALSE(combo->ChooseKey(2));
    // The value is 1 for two reasons: the cancel dropped the 9, and the read-only combo refused
    // the 2.
    EXPECT_EQ(t->FieldByName("CIDADE").AsInteger(), 1);
}

// The table of texts runs through both numeric edits, since they must agree on what a number is: a
// point between thousands, a comma before the decimals. The second half is about what the edits
// show, with and without the focus.
TEST_F(DataControls, NumericEditsTakeTheBrazilianFormAndRefuseWhatIsNotANumber) {
    QString error;
    Application::Instance().OnException = [&](QObject*, const std::exception& ex) { error = ExceptionMessage(ex); };
    struct Case {
        const char* what;
        const char* typed;
        bool ok;
        double value;
        // An empty text is accepted and clears the field, which differs from writing zero.
        bool null;
    };
    const Case cases[] = {
        {"thousands and decimals", "1.234,50", true, 1234.5, false},
        {"millions", "1.234.567,891", true, 1234567.891, false},
        {"negative", "-0,75", true, -0.75, false},
        {"whole", "12", true, 12, false},
        {"blanks around", "  3,5 ", true, 3.5, false},
        {"empty", "", true, 0, true},
        {"two commas", "1,2,3", false, 0, false},
        {"letters", "abc", false, 0, false},
        {"a minus alone", "-", false, 0, false},
    };
    for (bool calc : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (calc ? " / calc" : " / currency"));
            error.clear();
            // Every round starts from 7 on the first record, a value none of the typed texts
            // gives. A refused text can then be told from one that was written.
            t->First();
            t->Edit();
            t->FieldByName("SALDO").SetAsNumeric(QStringLiteral("7"));
            t->Post();
            // The cast gives both branches of the conditional the common base type, through which
            // the rest of the round works.
            DBNumberEdit* e = calc ? static_cast<DBNumberEdit*>(new DBCalcEdit(form, QStringLiteral("DBCalcEdit1"), ds, QStringLiteral("SALDO")))
                                   : new DBCurrencyEdit(form, QStringLiteral("DBCurrencyEdit1"), ds, QStringLiteral("SALDO"));
            ASSERT_TRUE(form->SetActiveControl(e));
            e->TypeText(QString::fromUtf8(c.typed));
            // The result of the move is the verdict itself: true when the text was taken, false
            // when the edit kept the focus.
            EXPECT_EQ(form->SetActiveControl(other), c.ok);
            Field& f = t->FieldByName("SALDO");
            if (c.ok) {
                EXPECT_TRUE(error.isEmpty());
                EXPECT_EQ(f.IsNull(), c.null);
                if (!c.null) EXPECT_DOUBLE_EQ(f.AsFloat(), c.value);
                t->Post();
            } else {
                // Shown, the focus stays, the field keeps its value.
                EXPECT_EQ(error, QStringLiteral("'%1' não é um valor numérico válido").arg(QString::fromUtf8(c.typed)));
                EXPECT_EQ(form->ActiveControl(), e);
                EXPECT_DOUBLE_EQ(f.AsFloat(), 7);
                // After a refusal the edit must still be usable: a good text typed over the bad
                // one is taken and lets the focus go. The cancel then drops the 8.25.
                e->TypeText(QStringLiteral("8,25"));
                EXPECT_TRUE(form->SetActiveControl(other));
                EXPECT_DOUBLE_EQ(f.AsFloat(), 8.25);
                t->Cancel();
            }
            // As with the text edits, the control gives up the focus before it is deleted.
            form->SetActiveControl(nullptr);
            delete e;
        }
    }
    // What they show: the currency edit its cents; a read-only edit the field's display format.
    t->First();
    t->Edit();
    // SetAsNumeric takes the number with a point as its decimal mark. The comma belongs to what
    // the edits show and accept.
    t->FieldByName("SALDO").SetAsNumeric(QStringLiteral("1234.5"));
    t->Post();
    auto* moeda = new DBCurrencyEdit(form, QStringLiteral("DBCurrencyEdit2"), ds, QStringLiteral("SALDO"));
    EXPECT_EQ(moeda->text(), QStringLiteral("1.234,50"));
    // With ",0.000" the value has separated thousands and three decimals, so 1234.5 is shown as
    // 1.234,500.
    t->FieldByName("SALDO").DisplayFormat = QStringLiteral(",0.000");
    // Built unbound, made read-only and given its field, then bound last, so the first text it
    // shows already follows these settings.
    auto* so = new DBEdit(form, QStringLiteral("DBEdit_Saldo"));
    so->setReadOnly(true);
    so->DataField = QStringLiteral("SALDO");
    so->SetDataSource(ds);
    EXPECT_EQ(so->text(), QStringLiteral("1.234,500"));
    // An edit that takes typing: the format while it is not being typed into, the plain value
    // while it has the focus, and what was typed under the format once it is left.
    auto* editavel = new DBEdit(form, QStringLiteral("DBEdit_Editavel"), ds, QStringLiteral("SALDO"));
    auto* calculo = new DBCalcEdit(form, QStringLiteral("DBCalcEdit_Saldo"), ds, QStringLiteral("SALDO"));
    // What follows depends on hasFocus, so the form has to be a shown and active window with its
    // controls laid out inside it.
    editavel->setGeometry(10, 10, 120, 22);
    calculo->setGeometry(10, 40, 120, 22);
    other->setGeometry(10, 70, 120, 22);
    moeda->setGeometry(10, 100, 120, 22);
    so->setGeometry(10, 130, 120, 22);
    form->resize(200, 170);
    form->Show();
    form->activateWindow();
    QApplication::processEvents();
    // For each edit the value goes through the whole round: 1.234,500 at rest, 1234,5 with the
    // focus, 2500,5 typed, then 2500.5 in the field and 2.500,500 on the screen once the edit is
    // left.
    for (DBEdit* e : {editavel, static_cast<DBEdit*>(calculo)}) {
        SCOPED_TRACE(e->objectName().toStdString());
        t->First();
        EXPECT_EQ(e->text(), QStringLiteral("1.234,500"));
        ASSERT_TRUE(form->SetActiveControl(e));
        // Pending events are processed after each change of focus so that the texts are compared
        // once the change has taken effect.
        QApplication::processEvents();
        ASSERT_TRUE(e->hasFocus());
        EXPECT_EQ(e->text(), QStringLiteral("1234,5"));
        e->TypeText(QStringLiteral("2500,5"));
        ASSERT_TRUE(form->SetActiveControl(other));
        QApplication::processEvents();
        EXPECT_EQ(t->FieldByName("SALDO").AsNumericText(), QStringLiteral("2500.5"));
        EXPECT_EQ(e->text(), QStringLiteral("2.500,500"));
        // Left untouched, it shows the format again.
        ASSERT_TRUE(form->SetActiveControl(e));
        QApplication::processEvents();
        EXPECT_EQ(e->text(), QStringLiteral("2500,5"));
        ASSERT_TRUE(form->SetActiveControl(other));
        QApplication::processEvents();
        EXPECT_EQ(e->text(), QStringLiteral("2.500,500"));
        t->Post();
        t->Edit();
        // Puts back the 1234.5 with which the next edit in the loop expects to start.
        t->FieldByName("SALDO").SetAsNumeric(QStringLiteral("1234.5"));
        t->Post();
    }
}

// One memo serves the three cases and must follow the record through posts, cancels and moves. The
// cases run on Ana and the last leaves her OBS empty, which the checks after the loop rely on.
TEST_F(DataControls, AMemoWritesItsLinesWhenLeftOrOnTheNilCommit) {
    auto* m = new DBMemo(form, QStringLiteral("DBMemo1"), ds, QStringLiteral("OBS"));
    struct Case {
        const char* what;
        const char* text;
        bool byNil;
    };
    const Case cases[] = {
        {"left", "uma linha", false},
        {"nil commit", "linha 1\nlinha 2\n\nlinha 4", true},
        {"emptied", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->First();
        t->Edit();
        // The value is set through the field, not the memo. The memo has to show it before the
        // case begins, and "antes" then tells an uncommitted text from a written one.
        t->FieldByName("OBS").SetAsString(QStringLiteral("antes"));
        t->Post();
        EXPECT_EQ(m->Text(), QStringLiteral("antes"));
        ASSERT_TRUE(form->SetActiveControl(m));
        // Setting the text of the focused memo counts as typing: it puts the dataset in edit mode
        // but leaves the field alone.
        m->SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(t->State(), DataSetState::Edit);
        EXPECT_EQ(t->FieldByName("OBS").AsString(), QStringLiteral("antes"));  // waits for the commit
        // The text must arrive whole, with its line breaks and the empty line between "linha 2"
        // and "linha 4".
        ASSERT_TRUE(form->SetActiveControl(c.byNil ? nullptr : static_cast<QWidget*>(other)));
        EXPECT_EQ(t->FieldByName("OBS").AsString(), QString::fromUtf8(c.text));
        t->Post();
    }
    // A cancel drops what was typed; another record shows its own text.
    ASSERT_TRUE(form->SetActiveControl(m));
    m->SetText(QStringLiteral("descartado"));
    // The memo still has the focus and an uncommitted text here. The cancel must replace that text
    // with the record's own, or it would be written on the next exit.
    t->Cancel();
    EXPECT_EQ(m->Text(), QString());
    form->SetActiveControl(nullptr);
    t->Next();
    EXPECT_EQ(m->Text(), QString());
    t->Edit();
    // A value written from code while the memo is not focused shows in it as well.
    t->FieldByName("OBS").SetAsString(QStringLiteral("de Bruno"));
    t->Post();
    EXPECT_EQ(m->Text(), QStringLiteral("de Bruno"));
    t->First();
    EXPECT_EQ(m->Text(), QString());
}

// The style handler is asked about records, while the cells are read by view row. Comparing name
// and colour row by row shows that the grid translates between the two after sorting and after a
// change of data.
TEST_F(DataControls, TheRowColourFollowsTheRecordThroughTheViewsOrderAndItsChanges) {
    add(3, "Carla", "1", "F", 3);
    auto* g = new Grid(form, QStringLiteral("cxGrid1"), ds);
    g->AddColumn({QStringLiteral("cxCodigo"), QStringLiteral("Código"), QStringLiteral("CODIGO"), 60});
    g->AddColumn({QStringLiteral("cxNome"), QStringLiteral("Nome"), QStringLiteral("NOME"), 120});
    GridColumn ativo{QStringLiteral("cxAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"), 40};
    ativo.Visible = false;  // the colour may come from a hidden column
    g->AddColumn(ativo);
    const QColor azul(0xE0, 0xF0, 0xFF);
    // The handler receives the record's index, not the view's row. An invalid colour stands for no
    // colour of its own, and the cell then returns no background value at all.
    g->OnRowStyle = [&](Grid& gr, int rec) -> GridRowStyle { return {.Background = gr.Value(rec, "ATIVO").toString() == "1" ? azul : QColor()}; };
    g->Reload();
    // Reads the cell as the table view would, through the model it is attached to, so sorting is
    // taken into account.
    auto cor = [&](int viewRow, int col) { return g->View()->model()->index(viewRow, col).data(Qt::BackgroundRole); };
    auto nome = [&](int viewRow) { return g->ViewText(viewRow, "NOME"); };
    ASSERT_EQ(g->ViewRowCount(), 3);
    struct Esperado {
        const char* nome;
        bool colorida;
    };
    // Goes down the view from its first row and checks the name and then both visible columns,
    // since the colour belongs to the whole row.
    auto confere = [&](const std::vector<Esperado>& linhas) {
        for (int r = 0; r < int(linhas.size()); ++r) {
            SCOPED_TRACE(linhas[size_t(r)].nome);
            EXPECT_EQ(nome(r), QString::fromUtf8(linhas[size_t(r)].nome));
            for (int c = 0; c < 2; ++c) {
                if (linhas[size_t(r)].colorida) EXPECT_EQ(cor(r, c).value<QColor>(), azul);
                else EXPECT_FALSE(cor(r, c).isValid());  // the view's own colour
            }
        }
    };
    confere({{"Ana", true}, {"Bruno", false}, {"Carla", true}});
    g->SortBy({QStringLiteral("cxNome")}, Qt::DescendingOrder);
    confere({{"Carla", true}, {"Bruno", false}, {"Ana", true}});
    // Bruno becomes active: his row turns blue where the view shows it.
    ASSERT_TRUE(t->Locate(QStringLiteral("CODIGO"), 2));
    t->Edit();
    t->FieldByName("ATIVO").SetAsString(QStringLiteral("1"));
    t->Post();
    // Bruno is still in the middle of the descending order and the row is now blue, so the style
    // was worked out again after the post.
    confere({{"Carla", true}, {"Bruno", true}, {"Ana", true}});
}

// Builds the grid from tables of columns and summaries, leaving out what the defaults can supply,
// then checks the resulting names, widths and visibility and the three things a row style can set.
TEST_F(DataControls, ATableOfColumnsAndARowsLettersBackgroundAndWeight) {
    auto* g = new Grid(form, QStringLiteral("cxGrid1"), ds);
    AddColumns(g, {
        {.FieldName = "ATIVO", .Width = 24, .CheckBox = true},
        {.Name = "cxNome", .Caption = "Nome", .FieldName = "NOME", .Width = 120},
        {.Caption = "Código", .FieldName = "CODIGO", .Width = 60},
    });
    AddHiddenColumns(g, {"TIPO"});
    AddSummaries(g, {{.Column = "CODIGO", .kind = GridSummary::Count, .Decimals = 0, .Suffix = " Pessoas"}});
    const QColor azul(0, 0, 0x80), amarelo(0xFF, 0xFF, 0xE0);
    // Bruno's type is "J", so his row gets the full style. Ana's gets an invalid text colour,
    // which must act as if no style had been given.
    g->OnRowStyle = [&](Grid& gr, int rec) -> GridRowStyle {
        if (gr.Value(rec, "TIPO").toString() == "J") return {.Text = azul, .Background = amarelo, .Bold = true};
        return {.Text = QColor()};  // an invalid colour is the view's own
    };
    g->Reload();

    // The columns: named by the grid and the field unless the table names them.
    QStringList nomes, titulos;
    for (auto& c : g->Columns()) {
        nomes << c.Name;
        titulos << c.Caption;
    }
    // A column without a name gets the grid's name followed by the field's, as in cxGrid1ATIVO. A
    // visible column without a caption stays without one, while the hidden column has its field's
    // name as caption.
    EXPECT_EQ(nomes, QStringList({"cxGrid1ATIVO", "cxNome", "cxGrid1CODIGO", "cxGrid1TIPO"}));
    EXPECT_EQ(titulos, QStringList({"", "Nome", "Código", "TIPO"}));
    EXPECT_TRUE(g->Columns()[0].CheckBox);
    EXPECT_TRUE(g->View()->isColumnHidden(3));
    EXPECT_FALSE(g->View()->isColumnHidden(2));
    EXPECT_EQ(g->View()->columnWidth(1), 120);
    EXPECT_EQ(g->FooterText("CODIGO"), QStringLiteral("2 Pessoas"));

    struct Caso {
        const char* nome;
        // An empty variant is the expected answer for a row without style: the model returns
        // nothing and the view uses its own colours.
        QVariant letra, fundo;
        bool negrito;
    };
    for (const Caso& c : {Caso{"Ana", {}, {}, false}, Caso{"Bruno", azul, amarelo, true}}) {
        SCOPED_TRACE(c.nome);
        // The row is looked up by the name it shows, so the check does not depend on the grid's
        // order.
        int row = 0;
        while (row < g->ViewRowCount() && g->ViewText(row, "NOME") != QString::fromUtf8(c.nome)) ++row;
        const QModelIndex i = g->View()->model()->index(row, 1);
        EXPECT_EQ(i.data(Qt::ForegroundRole), c.letra);
        EXPECT_EQ(i.data(Qt::BackgroundRole), c.fundo);
        // For a plain row the model gives no font at all, rather than one that is not bold.
        EXPECT_EQ(i.data(Qt::FontRole).isValid(), c.negrito);
        EXPECT_EQ(i.data(Qt::FontRole).value<QFont>().bold(), c.negrito);
    }
}

// Values typed into a record being edited show in the footer's sums at once, and the footer
// keeps one label a sum however many values are typed (it does not pile up as they come).
TEST_F(DataControls, TheFooterFollowsTypedValuesWithoutGrowing) {
    auto* q = new Query(form);
    q->SetSql(QStringLiteral("select n numero, CAST(n * 10 AS numeric(12,2)) valor from generate_series(1, 3) n order by n"));
    // The rows come from generate_series and have no table behind them, so the changes are kept in
    // the dataset.
    q->CachedUpdates = true;
    q->Open();
    auto* src = new DataSource(form, QStringLiteral("DS_Rodape"), q);
    auto* g = new Grid(form, QStringLiteral("cxRodape"), src);
    g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 60});
    g->AddColumn({QStringLiteral("cxValor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), 90});
    // A sum of cxValor with two decimals and nothing after it: 10 + 20 + 30 shows as 60,00.
    g->Summaries.push_back({QStringLiteral("cxValor"), GridSummary::Sum, 2, {}});
    g->Reload();
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("60,00"));
    // Finds the footer from outside, through a label whose text ends with the sum being shown, and
    // returns the widget that holds it. The search depends on the current sum, so it is made again
    // after the values change.
    const auto rodape = [&]() -> QWidget* {
        for (auto* l : g->findChildren<QLabel*>())
            if (l->text().endsWith(g->FooterText("cxValor"))) return l->parentWidget();
        return nullptr;
    };
    ASSERT_NE(rodape(), nullptr);
    // The number of items in the layout before any typing is the measure for growth. Spacers or
    // leftover labels would raise it even if the visible text were right.
    const int itens = rodape()->layout()->count();
    q->Edit();
    // Fifty values go into the first row without a post. The last is 50, so the footer must read
    // 50 + 20 + 30 = 100,00 while the record is still being edited.
    for (int v = 1; v <= 50; ++v) q->FieldByName("VALOR").SetValue(v);
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("100,00"));
    ASSERT_NE(rodape(), nullptr);
    EXPECT_EQ(rodape()->layout()->count(), itens);
    EXPECT_EQ(rodape()->findChildren<QLabel*>().size(), 1);
    // Giving up the edit restores the row's 10, and the sum goes back to 60,00.
    q->Cancel();
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("60,00"));
}

// Follows one grid through its footer, its sorting, its tick boxes and the closing of its dataset.
// Later steps use the order and the current record that earlier ones leave behind, so they cannot
// be moved freely.
TEST_F(DataControls, TheGridHasItsOwnOrderPostsTicksAtOnceAndSumsAndCountsInTheFooter) {
    auto* q = new Query(form);
    q->SetSql(QStringLiteral("select n numero, n % 2 grupo, CAST(n * 10.25 AS numeric(12,2)) valor, '0' ativo "
                             "from generate_series(1, 12) n order by n"));
    q->CachedUpdates = true;
    q->Open();
    auto* src = new DataSource(form, QStringLiteral("DS_Pedido"), q);
    auto* g = new Grid(form, QStringLiteral("cxGrid1"), src);
    g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 60});
    g->AddColumn({QStringLiteral("cxGrupo"), QStringLiteral("Grupo"), QStringLiteral("GRUPO"), 60});
    g->AddColumn({QStringLiteral("cxValor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), 90});
    GridColumn tick{QStringLiteral("cxAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"), 40};
    tick.CheckBox = true;
    g->AddColumn(tick);
    g->Summaries.push_back({QStringLiteral("cxValor"), GridSummary::Sum, 2, {}});
    g->Summaries.push_back({QStringLiteral("cxNumero"), GridSummary::Count, 0, QStringLiteral(" Pedidos")});
    g->Reload();
    EXPECT_EQ(g->ViewRowCount(), 12);
    EXPECT_EQ(g->FooterText("cxNumero"), QStringLiteral("12 Pedidos"));
    // The numbers 1 to 12 add up to 78, and 78 times 10,25 is 799,50.
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("799,50"));
    // A sum padded with zeros ("000").
    g->Summaries.push_back({.Column = QStringLiteral("cxGrupo"), .kind = GridSummary::Sum, .Decimals = 0, .MinDigits = 3});
    g->Reload();
    EXPECT_EQ(g->FooterText("cxGrupo"), QStringLiteral("006"));

    // Numbers order as numbers; the dataset keeps its own order and record.
    g->SortBy({QStringLiteral("cxValor")}, Qt::DescendingOrder);
    EXPECT_EQ(g->ViewValue(0, "NUMERO").toInt(), 12);
    EXPECT_EQ(g->ViewValue(2, "NUMERO").toInt(), 10);
    EXPECT_EQ(g->ViewValue(3, "NUMERO").toInt(), 9);
    EXPECT_EQ(q->RecNo(), 1);
    // The order may be given by field names as well as by column names, with the first one
    // deciding. Group 0 fills rows 0 to 5 with the even numbers, and row 6 begins the odd ones
    // with 1.
    g->SortBy({QStringLiteral("GRUPO"), QStringLiteral("NUMERO")});
    EXPECT_EQ(g->ViewValue(0, "NUMERO").toInt(), 2);
    EXPECT_EQ(g->ViewValue(5, "NUMERO").toInt(), 12);
    EXPECT_EQ(g->ViewValue(6, "NUMERO").toInt(), 1);
    // Focusing a view row moves the dataset: row 1 of this order is number 4, though that is the
    // dataset's fourth record.
    g->FocusViewRow(1);
    EXPECT_EQ(q->FieldByName("NUMERO").AsInteger(), 4);

    // A tick posts at once, on the record the view row shows.
    g->SetChecked(5, QStringLiteral("cxAtivo"), true);
    EXPECT_EQ(q->State(), DataSetState::Browse);
    ASSERT_TRUE(q->Locate(QStringLiteral("NUMERO"), 12));
    EXPECT_EQ(q->FieldByName("ATIVO").AsString(), QStringLiteral("1"));
    // The first record still has "0", so the tick reached one record and not the one that merely
    // comes first.
    q->First();
    EXPECT_EQ(q->FieldByName("ATIVO").AsString(), QStringLiteral("0"));
    EXPECT_EQ(g->ViewValue(5, "NUMERO").toInt(), 12);  // the view keeps its order
    EXPECT_EQ(g->ViewText(5, "ATIVO"), QStringLiteral("1"));
    g->SetChecked(5, QStringLiteral("cxAtivo"), false);
    ASSERT_TRUE(q->Locate(QStringLiteral("NUMERO"), 12));
    EXPECT_EQ(q->FieldByName("ATIVO").AsString(), QStringLiteral("0"));

    // The footer follows the data.
    q->Edit();
    // Number 12 is current after the Locate above. Its 123,00 becomes 1000,00, so the sum is
    // 799,50 - 123,00 + 1000,00 = 1.676,50, and deleting it then leaves 676,50.
    q->FieldByName("VALOR").SetAsNumeric(QStringLiteral("1000.00"));
    q->Post();
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("1.676,50"));
    q->Delete();
    EXPECT_EQ(g->FooterText("cxNumero"), QStringLiteral("11 Pedidos"));
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("676,50"));
    q->Close();
    // A closed dataset leaves no rows, and the footer goes blank instead of showing a count or sum
    // of zero.
    EXPECT_EQ(g->ViewRowCount(), 0);
    EXPECT_EQ(g->FooterText("cxNumero"), QString());
    EXPECT_EQ(g->FooterText("cxValor"), QString());
}

// The footer keeps each row's part of its sums: every way a row changes must reach it, and
// the sum is exact (1,005 shows 1,01 where a binary float gives 1,00).
TEST_F(DataControls, TheFooterSumFollowsEveryChangeOfItsRowsExactly) {
    auto* q = new Query(form);
    // The rows start as 1.005, 0 and 0 with three decimals, one more than the footer shows. The
    // rounding is therefore part of what is tested.
    q->SetSql(QStringLiteral("select n numero, CAST(CASE n WHEN 1 THEN 1.005 ELSE 0 END AS numeric(12,3)) valor from generate_series(1, 3) n order by n"));
    q->CachedUpdates = true;
    q->Open();
    auto* src = new DataSource(form, QStringLiteral("DS_Soma"), q);
    auto* g = new Grid(form, QStringLiteral("cxSoma"), src);
    g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 60});
    g->AddColumn({QStringLiteral("cxValor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), 90});
    g->Summaries.push_back({QStringLiteral("cxValor"), GridSummary::Sum, 2, {}});
    g->Reload();
    // The exact sums behind the texts are 1.005, then 1001.505 with 1000.5 in the last row,
    // -998.495 after -2000 is appended and -999.5 once the 1.005 is deleted. A half is rounded
    // away from zero, so -998.495 shows as -998,50.
    const struct {
        const char* passo;
        std::function<void()> faz;
        const char* soma;
    } casos[] = {
        {"opened", [] {}, "1,01"},
        {"a value typed", [&] { q->Last(); q->Edit(); q->FieldByName("VALOR").SetValue("1000,5"); }, "1.001,51"},
        {"posted", [&] { q->Post(); }, "1.001,51"},
        {"another row typed and cancelled", [&] { q->First(); q->Edit(); q->FieldByName("VALOR").SetValue(7); q->Cancel(); }, "1.001,51"},
        {"a row appended", [&] { q->Append(); q->FieldByName("NUMERO").SetValue(4); q->FieldByName("VALOR").SetValue("-2000"); q->Post(); }, "-998,50"},
        {"a row deleted", [&] { q->First(); q->Delete(); }, "-999,50"},
        {"a figure shown on another row while one is edited",
         [&] {
             q->First();
             q->Edit();
             // Row and field count from zero: row 2 is the appended -2000 and field 1 is VALOR.
             // With 3 shown in its place the sum is 0 + 1000.5 + 3 = 1.003,50, although the row
             // being edited is the first.
             q->SetShownValue(2, 1, 3);
         },
         "1.003,50"},
        {"the changes dropped", [&] { q->Cancel(); q->CancelUpdates(); }, "1,01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        c.faz();
        EXPECT_EQ(g->FooterText("cxValor"), QString::fromUtf8(c.soma));
    }
}

// A control that counts how often it reads its record again.
class Contador : public DataLink {
public:
    // Joining the data source is all it takes to be notified, as the visible controls are.
    explicit Contador(DataSource* src) { SetDataSource(src); }
    // Nothing is read here. The counter rises once per notice, which makes an extra refresh
    // visible even when it would not change what is shown.
    void refresh() override { ++leituras; }
    int leituras = 0;
};

// A posted record is heard by each control once, for its state and its values together; the
// grid, the edits and the footer then show what controls built afresh on the same dataset show,
// with the same current and selected row. Each step is checked against such fresh controls.
TEST_F(DataControls, APostRefreshesEachControlOnceAndShowsWhatFreshControlsShow) {
    auto* q = new Query(form);
    q->SetSql(QStringLiteral("select n numero, 'nome ' || n nome, CAST(n * 10.25 AS numeric(12,2)) valor from generate_series(1, 5) n order by n"));
    q->CachedUpdates = true;
    q->Open();
    auto* src = new DataSource(form, QStringLiteral("DS_Linhas"), q);
    // Old and fresh grids come from this one builder, so a difference between them can come only
    // from what the old one went through. The sort is applied after the rows are loaded.
    const auto grade = [&](const QString& nome, bool ordenada = false) {
        auto* g = new Grid(form, nome, src);
        g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 60});
        g->AddColumn({QStringLiteral("cxNome"), QStringLiteral("Nome"), QStringLiteral("NOME"), 90});
        g->AddColumn({QStringLiteral("cxValor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), 90});
        g->Summaries.push_back({QStringLiteral("cxValor"), GridSummary::Sum, 2, {}});
        g->Reload();
        if (ordenada) g->SortBy({QStringLiteral("cxValor")}, Qt::DescendingOrder);
        return g;
    };
    auto* g = grade(QStringLiteral("cxLinhas"));
    // The user's own order: a row taken in goes to its place in it.
    auto* gs = grade(QStringLiteral("cxOrdenada"), true);
    auto* nome = new DBEdit(form, QStringLiteral("DBNome"), src, QStringLiteral("NOME"));
    auto* valor = new DBText(form, QStringLiteral("DBValor"), src, QStringLiteral("VALOR"));
    auto* contador = new Contador(src);
    int estados = 0, dados = 0;
    src->OnStateChange = [&](QObject*) { ++estados; };
    src->OnDataChange = [&](QObject*) { ++dados; };
    // The rule a post runs changes another value of the record.
    q->BeforePost = [](DataSet& d) { d.FieldByName("NOME").SetValue(d.FieldByName("NOME").AsString().toUpper()); };
    // Puts all that is compared into one text: the rows in view order, the footer, the current
    // row, the selected rows and the texts of the two controls. A mismatch then prints both states
    // in full.
    const auto mostra = [](Grid* grid, DBEdit* e, DBText* t) {
        QStringList linhas;
        for (int r = 0; r < grid->ViewRowCount(); ++r)
            linhas << grid->ViewText(r, "NUMERO") + "|" + grid->ViewText(r, "NOME") + "|" + grid->ViewText(r, "VALOR");
        const auto* sm = grid->View()->selectionModel();
        QStringList selecionadas;
        for (const QModelIndex& i : sm->selectedRows()) selecionadas << QString::number(i.row());
        return linhas.join(";") + " rodapé " + grid->FooterText("cxValor") + " atual " + QString::number(grid->View()->currentIndex().row()) +
               " selecionadas " + selecionadas.join(",") + " edit " + e->text() + " texto " + t->text();
    };
    // Each step, then its post (none where the step posts by itself or does not post): the
    // readings a control makes in the post, the rule's change of the name heard once when the
    // rule ends and the post's state and values once together.
    const struct {
        const char* passo;
        std::function<void()> faz;
        bool posta;
        // The readings expected during the post alone. It is not looked at when posta is false.
        int leituras;
    } passos[] = {
        {"a value typed and posted on the third row", [&] { q->SetRecNo(3); q->Edit(); q->FieldByName("VALOR").SetValue("1000,5"); }, true, 2},
        {"a row appended and posted", [&] { q->Append(); q->FieldByName("NUMERO").SetValue(6); q->FieldByName("NOME").SetValue("seis"); q->FieldByName("VALOR").SetValue(-2); }, true, 2},
        {"a row inserted before the first and posted", [&] { q->First(); q->Insert(); q->FieldByName("NUMERO").SetValue(0); q->FieldByName("NOME").SetValue("zero"); }, true, 2},
        // An insert is heard once, its defaults in, the new row taken in where it stands.
        {"a row inserted in the middle, being typed",
         [&] {
             q->SetRecNo(3);
             // Moving to the third record has already caused a notice, so the count starts again
             // just before the insert.
             contador->leituras = 0;
             q->Insert();
             EXPECT_EQ(contador->leituras, 1);
             q->FieldByName("NUMERO").SetValue(9);
             q->FieldByName("VALOR").SetValue("0,5");
         },
         false, 0},
        {"the row typed posted", [] {}, true, 2},
        {"an edit given up", [&] { q->SetRecNo(2); q->Edit(); q->FieldByName("NOME").SetValue("outro"); q->Cancel(); }, false, 0},
        {"a post with the controls off", [&] { ControlsOff off{*q}; q->Last(); q->Edit(); q->FieldByName("VALOR").SetValue(7); q->Post(); }, false, 0},
        {"a row deleted", [&] { q->First(); q->Delete(); }, false, 0},
        {"the grid's own row picked and posted", [&] { g->FocusViewRow(1); q->Edit(); q->FieldByName("NOME").SetValue("escolhida"); }, true, 2},
        {"posted without a rule", [&] { q->BeforePost = nullptr; q->SetRecNo(2); q->Edit(); q->FieldByName("VALOR").SetValue(3); }, true, 1},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz();
        if (p.posta) {
            // The step itself may have caused notices by moving, editing or typing. The counters
            // are cleared here so that they hold the post's alone.
            contador->leituras = 0;
            estados = dados = 0;
            q->Post();
            EXPECT_EQ(contador->leituras, p.leituras);
            // The state changes once, from editing or inserting to browsing, while the data
            // notices must match the readings of the counting control.
            EXPECT_EQ(estados, 1);
            EXPECT_EQ(dados, p.leituras);
        }
        // The fresh controls are built after the step, so they show the dataset as it now stands,
        // even in the middle of an insert that has not been posted.
        auto* g2 = grade(QStringLiteral("cxFresca"));
        auto* e2 = new DBEdit(form, QStringLiteral("DBNomeFresco"), src, QStringLiteral("NOME"));
        auto* t2 = new DBText(form, QStringLiteral("DBValorFresco"), src, QStringLiteral("VALOR"));
        EXPECT_EQ(mostra(g, nome, valor), mostra(g2, e2, t2));
        auto* gs2 = grade(QStringLiteral("cxOrdenadaFresca"), true);
        // The sorted pair checks that a row added or changed after sorting has moved to the place
        // a new sort would give it, with the current row following it.
        EXPECT_EQ(mostra(gs, nome, valor), mostra(gs2, e2, t2));
        // The fresh controls are removed before the next step, so each comparison is made against
        // controls that heard none of the changes.
        delete gs2;
        delete g2;
        delete e2;
        delete t2;
    }
    // A last check against the dataset itself, since the comparisons above set controls against
    // controls.
    EXPECT_EQ(nome->text(), q->FieldByName("NOME").AsString());
}

}  // namespace datacontrols_test
