// What the clerk reads on real widgets: the dialog service's buttons and captions in the
// session's language, and label accelerators.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translator.h"

using namespace platform::ui;

namespace {

struct Shown {
    QString title;
    QStringList buttons;
};

// Waits for the next real dialog of type D, reads its title and button texts, and presses the
// button whose text is `press`.
template <class D>
void answerNext(Shown& seen, const QString& press) {
    auto* t = new QTimer(qApp);
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, t, [t, &seen, press] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<D*>(w);
            if (!d || !d->isVisible()) continue;
            t->stop();
            t->deleteLater();
            seen.title = d->windowTitle();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : d->template findChildren<QAbstractButton*>()) {
                if (!qobject_cast<QDialogButtonBox*>(b->parentWidget())) continue;
                seen.buttons << b->text();
                if (b->text() == press) chosen = b;
            }
            seen.buttons.sort();
            if (chosen) chosen->click();
            else d->reject();
            return;
        }
    });
    t->start();
}

struct LanguageScope {
    explicit LanguageScope(int l) { LangDispatcher::Main().SetActiveLanguage(l); }
    ~LanguageScope() { LangDispatcher::Main().SetActiveLanguage(1); }
};

QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

}  // namespace

TEST(ScreenText, MessageDialogsShowTheirButtonsAndCaptionsInTheSessionLanguage) {
    struct Case {
        int language;
        QString caption, yes, no;
    } cases[] = {{1, "Confirmação", "&Sim", "&Não"}, {2, "Confirmación", "&Sí", "&No"}, {3, "Confirm", "&Yes", "&No"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageScope lang(c.language);
        Shown seen;
        answerNext<QMessageBox>(seen, c.no);
        EXPECT_EQ(MessageDlg("Deseja Sair?", MsgDlgType::mtConfirmation, mbYes | mbNo, mbNo), int(mrNo));
        EXPECT_EQ(seen.title, c.caption);
        EXPECT_EQ(seen.buttons, sorted({c.yes, c.no}));

        Shown sim;
        answerNext<QMessageBox>(sim, c.yes);
        EXPECT_EQ(MessageDlg("Deseja Sair?", MsgDlgType::mtConfirmation, mbYes | mbNo), int(mrYes));
    }
}

TEST(ScreenText, BoxesAndInputQueriesShowOkAndCancelInTheSessionLanguage) {
    struct Case {
        int language;
        QString ok, cancel;
    } cases[] = {{1, "OK", "Cancelar"}, {2, "Aceptar", "Cancelar"}, {3, "OK", "Cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageScope lang(c.language);
        Shown box;
        answerNext<QMessageBox>(box, c.cancel);
        EXPECT_EQ(MessageBox("Confirma?", "Título", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
        EXPECT_EQ(box.title, QStringLiteral("Título"));
        EXPECT_EQ(box.buttons, sorted({c.ok, c.cancel}));

        Shown query;
        answerNext<QInputDialog>(query, c.ok);
        QString value = "12";
        EXPECT_TRUE(InputQuery("Romaneio", "Número", value));
        EXPECT_EQ(value, QStringLiteral("12"));
        EXPECT_EQ(query.buttons, sorted({c.ok, c.cancel}));
    }
}

TEST(ScreenText, TheScriptStillAnswersByButtonAndRecordsTheLanguagesCaption) {
    LanguageScope lang(3);
    DialogScript s;
    ScopedDialogScript on(s);
    s.Expect("MessageDlg", "Deseja Sair?", int(mrYes));
    EXPECT_EQ(MessageDlg("Deseja Sair?", MsgDlgType::mtConfirmation, mbYes | mbNo), int(mrYes));
    ASSERT_EQ(s.shown.size(), 1u);
    EXPECT_EQ(s.shown[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(s.shown[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(s.shown[0].answer, QStringLiteral("Yes"));
    EXPECT_TRUE(s.failures.empty());
}

TEST(ScreenText, LabelsShowTheirAcceleratorAsALabelWithABuddyDoes) {
    struct Case {
        QString caption, shown;
    } cases[] = {{"&Romaneio", "Romaneio"}, {"&Romaneio  - 12", "Romaneio  - 12"}, {"Peso && Preço", "Peso & Preço"},
                 {"Sem acelerador", "Sem acelerador"}};
    QWidget pai;
    auto* buddy = new QLineEdit(&pai);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        Label sozinho(&pai, "sozinho", c.caption);
        Label comBuddy(&pai, "comBuddy", c.caption);
        comBuddy.setBuddy(buddy);
        EXPECT_EQ(sozinho.DisplayText(), c.shown);
        EXPECT_EQ(sozinho.text(), c.caption);
        EXPECT_EQ(sozinho.sizeHint(), comBuddy.sizeHint());
        sozinho.resize(comBuddy.sizeHint());
        comBuddy.resize(comBuddy.sizeHint());
        EXPECT_EQ(sozinho.grab().toImage(), comBuddy.grab().toImage());
        if (c.caption.contains(u'&')) {
            // Qt alone, without the buddy, would draw the ampersand.
            QLabel cru(c.caption, &pai);
            cru.resize(comBuddy.sizeHint());
            EXPECT_NE(cru.grab().toImage(), comBuddy.grab().toImage());
        }
    }
}
