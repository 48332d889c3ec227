// ShowModal in a real event loop (closed by a timer, by a button clicked inside the loop, by a
// nested modal screen) and under the dialog service's script.
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace modal_test {

using namespace platform::ui;

Form* modalForm(const QString& name, Button** ok = nullptr) {
    auto* f = Form::Create<Form>(nullptr);
    f->setObjectName(name);
    auto* b = new Button(f, QStringLiteral("B_OK"), QStringLiteral("OK"));
    b->ModalResult = mrOk;
    if (ok) *ok = b;
    return f;
}

TEST(Modal, ARealLoopEndsByTimerByAButtonClickOrByClose) {
    struct Case {
        const char* what;
        std::function<void(Form*, Button*)> inLoop;
        int result;
    };
    const Case cases[] = {
        {"result set by a timer", [](Form* f, Button*) { f->SetModalResult(mrYes); }, mrYes},
        {"button clicked", [](Form*, Button* b) { b->click(); }, mrOk},
        {"closed", [](Form* f, Button*) { f->Close(); }, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* ok = nullptr;
        Form* f = modalForm(QStringLiteral("F_Modal"), &ok);
        bool shownModal = false;
        QTimer::singleShot(20, f, [&, f, ok] {
            shownModal = f->isVisible() && f->Modal();
            c.inLoop(f, ok);
        });
        EXPECT_EQ(f->ShowModal(), c.result);
        EXPECT_TRUE(shownModal);
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(f->Modal());
        EXPECT_EQ(f->ModalResult(), c.result);
        f->Free();
    }
}

TEST(Modal, ACloseQueryRefusalKeepsTheLoopRunningAndNestedScreensReturnInOrder) {
    Button* ok = nullptr;
    Form* outer = modalForm(QStringLiteral("F_Externa"), &ok);
    int queries = 0;
    outer->OnCloseQuery = [&](QObject*, bool& can) { can = ++queries > 1; };
    int inner = -1;
    ok->OnClick = [&](QObject*) {
        if (queries != 1) return;
        // A second modal screen from inside the first one's loop.
        Form* f = modalForm(QStringLiteral("F_Interna"));
        QTimer::singleShot(10, f, [f] { f->SetModalResult(mrNo); });
        inner = f->ShowModal();
        f->Free();
    };
    QTimer::singleShot(10, outer, [ok] { ok->click(); });         // refused: stays open
    QTimer::singleShot(40, outer, [ok] { ok->click(); });         // nested screen, then closes
    EXPECT_EQ(outer->ShowModal(), mrOk);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(inner, mrNo);
    outer->Free();
}

TEST(Modal, AScreenThatFreesItselfWhileShownEndsItsLoopWithCancel) {
    // Released from inside its loop (a screen that frees itself when done) ...
    QPointer<Form> f = modalForm(QStringLiteral("F_Solta"));
    QTimer::singleShot(10, f.data(), [p = f] { p->Release(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isNull());
    // ... or closed with caFree: the caller still reads the result, then the screen goes.
    QPointer<Form> g = modalForm(QStringLiteral("F_Libera"));
    g->OnClose = [](QObject*, CloseAction& a) { a = CloseAction::caFree; };
    QTimer::singleShot(10, g.data(), [p = g] { p->SetModalResult(mrOk); });
    EXPECT_EQ(g->ShowModal(), mrOk);
    ASSERT_FALSE(g.isNull());
    EXPECT_EQ(g->ModalResult(), mrOk);
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.isNull());
}

TEST(Modal, TheScriptDrivesModalScreensAndFlagsOnesLeftOpen) {
    DialogScript s;
    ScopedDialogScript on(s);
    Button* ok = nullptr;
    Form* f = modalForm(QStringLiteral("F_Teste"), &ok);
    // Drives a screen that opens its own confirmation.
    ok->OnClick = [](QObject*) {
        if (MessageDlg(QStringLiteral("Confirma?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) rtl::Abort();
    };
    s.ExpectModal("F_Teste", [](Form& form) { form.Find<Button>("B_OK")->Press(); })
        .Expect("MessageDlg", "Confirma?", int(mrYes));
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(s.failures.empty());
    ASSERT_EQ(s.shown.size(), 2u);
    EXPECT_EQ(s.shown[0].kind, QStringLiteral("ShowModal"));
    EXPECT_EQ(s.shown[0].caption, QStringLiteral("F_Teste"));
    EXPECT_EQ(s.shown[0].answer, QStringLiteral("OK"));
    EXPECT_EQ(s.shown[1].icon, QStringLiteral("confirmation"));
    EXPECT_FALSE(f->Modal());

    // A script that leaves the screen open: a failure, and the screen ends with Cancel.
    s.ExpectModal("F_Teste", [](Form&) {});
    EXPECT_EQ(f->ShowModal(), mrCancel);
    ASSERT_EQ(s.failures.size(), 1u);
    EXPECT_TRUE(s.failures[0].contains(QStringLiteral("left open")));
    EXPECT_FALSE(f->isVisible());

    // A modal screen nobody expected: a failure, answered with Cancel.
    EXPECT_EQ(f->ShowModal(), mrCancel);
    ASSERT_GE(s.failures.size(), 2u);
    EXPECT_TRUE(s.failures[1].contains(QStringLiteral("unexpected dialog")));
    EXPECT_TRUE(s.Done());
    f->Free();
}

}  // namespace modal_test
