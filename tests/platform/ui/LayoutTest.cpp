// The layout check of the fixtures on forms made to fail it, and where screens appear when shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include <functional>

#include "fixtures/LayoutCheck.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

using namespace platform::ui;

namespace {

// A small form with a label, an edit and a button side by side, none touching.
Form* formaLimpa() {
    // Widths leave gaps on purpose: the label covers x 10 to 69, the edit 80 to 229 and the button
    // 240 to 319, inside a form 400 wide. Changing these numbers shifts what the cases below
    // break. The caller has to call Free on the form.
    auto* f = Form::Create<Form>(nullptr);
    f->setObjectName(QStringLiteral("F_Teste"));
    f->resize(400, 200);
    auto* l = new Label(f, QStringLiteral("lblNome"), QStringLiteral("&Nome"));
    l->setGeometry(10, 10, 60, 22);
    auto* e = new Edit(f, QStringLiteral("edtNome"));
    e->setGeometry(80, 10, 150, 22);
    auto* b = new Button(f, QStringLiteral("btnOk"), QStringLiteral("&OK"));
    b->setGeometry(240, 10, 80, 26);
    return f;
}

}  // namespace

TEST(Layout, ACleanFormPassesAndEachFaultIsNamed) {
    struct Case {
        const char* name;
        std::function<void(Form&)> spoil;
        QString fault;  // a text the fault list holds; empty: no fault
    };
    // Each case makes one change to a fresh form. Moving the edit to x 40 puts it over the label,
    // which reaches 69; moving the 80-wide button to 360 makes it end at 440, past the 400 of the
    // form. The "cut" cases lengthen the text and leave the width alone.
    const Case cases[] = {
        {"clean", [](Form&) {}, {}},
        {"overlap", [](Form& f) { f.Find<QWidget>(QStringLiteral("edtNome"))->move(40, 10); },
         QStringLiteral("lblNome (\"Nome\") overlaps edtNome")},
        {"label cut", [](Form& f) { f.Find<Label>(QStringLiteral("lblNome"))->setText(QStringLiteral("Nome completo do cliente")); },
         QStringLiteral("lblNome (\"Nome completo do cliente\") is cut")},
        {"button cut", [](Form& f) { f.Find<Button>(QStringLiteral("btnOk"))->setText(QStringLiteral("Confirmar a gravação")); },
         QStringLiteral("btnOk (\"Confirmar a gravação\") is cut")},
        {"raw ampersand", [](Form& f) {
             // A plain QLabel without a buddy draws the ampersand as it stands instead of
             // underlining the next letter. The form is its parent and deletes it.
             auto* l = new QLabel(QStringLiteral("&Romaneio"), &f);
             l->setObjectName(QStringLiteral("lblRomaneio"));
             l->setGeometry(10, 100, 120, 22);
         },
         QStringLiteral("lblRomaneio (\"&Romaneio\") shows a raw \"&\"")},
        {"outside", [](Form& f) { f.Find<QWidget>(QStringLiteral("btnOk"))->move(360, 10); },
         QStringLiteral("btnOk (\"&OK\") lies outside the window")},
    };
    // Declared before the first Show and alive until the test ends, so it spans the showing of
    // every spoiled form.
    layout::ShownScreensUnchecked spoiled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form* f = formaLimpa();
        c.spoil(*f);
        f->Show();
        const QStringList faults = layout::Faults(*f);
        if (c.fault.isEmpty()) {
            EXPECT_TRUE(layout::Ok(*f));
        } else {
            EXPECT_FALSE(layout::Ok(*f));
            // The filter matches part of a text, so the expected fault must be listed exactly
            // once, while other faults beside it do not fail the case.
            EXPECT_TRUE(faults.filter(c.fault).size() == 1) << faults.join(u'\n').toStdString();
        }
        f->Free();
    }
}

TEST(Layout, AGridColumnTooNarrowForItsTextsIsAFault) {
    // The table is on the stack and the data source points to it, so the form is freed at the end
    // of the test, before the table goes.
    platform::db::MemTable t(nullptr);
    t.AddFieldDef(QStringLiteral("DATA"), platform::db::FieldType::DateTime);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(QDate(2026, 12, 17), QTime(10, 20, 30)));
    t.Post();
    Form* f = Form::Create<Form>(nullptr);
    f->resize(400, 200);
    auto* g = new Grid(f, QStringLiteral("grdDatas"), new DataSource(f, QStringLiteral("ds"), &t));
    g->setGeometry(0, 0, 400, 200);
    AddColumns(g, {{.Caption = "Data", .FieldName = "DATA", .Width = 60}});
    layout::ShownScreensUnchecked squeezed;
    f->Show();
    // The grid widens a date-time column to its text; squeezed after that, it cuts it.
    EXPECT_TRUE(layout::Ok(*f));
    // Must come after Show, since the width of 60 given to AddColumns has been widened by then, as
    // the passing check above proves. Set here, 60 pixels stay too few for the 19 characters of
    // the date and time.
    g->View()->setColumnWidth(0, 60);
    const QStringList faults = layout::Faults(*f);
    EXPECT_TRUE(faults.filter(QStringLiteral("grdDatas: column \"Data\" cuts \"17/12/2026 10:20:30\"")).size() == 1)
        << faults.join(u'\n').toStdString();
    f->Free();
}

TEST(Layout, ScreensAppearCentredOnTheScreenOrOnTheirOwner) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form* dono = Form::Create<Form>(nullptr);
    dono->resize(500, 400);
    // Keeps the owner where move puts it, near the top left corner, so that its centre differs
    // from that of a larger screen and the two kinds of centring can be told apart.
    dono->Position = FormPosition::poDesigned;
    dono->move(area.x() + 20, area.y() + 30);
    dono->Show();
    struct Case {
        const char* name;
        FormPosition position;
        bool modal;
        QPoint centre;
    };
    // Built after the owner is shown, because its centre is read here once, window frame included.
    const Case cases[] = {
        {"screen, shown", FormPosition::poScreenCenter, false, area.center()},
        {"screen, modal", FormPosition::poScreenCenter, true, area.center()},
        {"owner, modal", FormPosition::poOwnerFormCenter, true, dono->frameGeometry().center()},
    };
    DialogScript script;
    ScopedDialogScript scoped(script);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form* f = Form::Create<Form>(dono);
        f->resize(200, 100);
        f->Position = c.position;
        QPoint seen;
        if (c.modal) {
            // Registered before ShowModal, which does not return until the dialog closes. The
            // handler reads the position while the form is up, then sets the modal result to end
            // it; seen is captured by reference and outlives the call.
            script.ExpectModal(QString(), [&seen](Form& m) {
                seen = m.geometry().center();
                m.SetModalResult(mrOk);
            });
            f->ShowModal();
        } else {
            f->Show();
            seen = f->geometry().center();
        }
        // Two pixels of slack absorb integer rounding: QRect puts the centre of a 200-wide form at
        // left + 99.
        EXPECT_LE(std::abs(seen.x() - c.centre.x()), 2);
        EXPECT_LE(std::abs(seen.y() - c.centre.y()), 2);
        f->Free();
    }
    EXPECT_TRUE(script.Done());
    dono->Free();
}
