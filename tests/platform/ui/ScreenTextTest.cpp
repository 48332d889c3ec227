// What the clerk reads and types on real widgets: the dialog service's buttons and captions in
// the session's language, label accelerators, and the date and time edits' masks and refusals.
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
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

TEST(ScreenText, DateAndTimeEditsRefuseOnLeavingATextThatIsNoDateOrTimeAndKeepTheFocus) {
    QString erro;
    Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = ExceptionMessage(e); };
    auto* f = Form::Create<Form>(nullptr);
    auto* t = new platform::db::MemTable(f);
    t->AddFieldDef("HORARIO", platform::db::FieldType::String, 8);
    t->Open();
    t->Append();
    t->Post();
    auto* ds = new DataSource(f, "DS_Lacre", t);
    auto* data = new DateEdit(f, "DateEdit1");
    auto* bound = new DBDateEdit(f, "DBDateEdit1");
    auto* hora = new DBTimeEdit(f, "DBTimeEdit1", ds, "HORARIO");
    auto* outro = new Edit(f, "Outro");
    EXPECT_EQ(data->inputMask(), QStringLiteral("99/99/9999;_"));
    EXPECT_EQ(bound->inputMask(), QStringLiteral("99/99/9999;_"));
    EXPECT_EQ(hora->inputMask(), QStringLiteral("99:99;_"));

    struct Case {
        const char* what;
        CustomEdit* edit;
        const char* typed;
        const char* error;
    } cases[] = {
        {"31 February", data, "31/02/2026", "'31/02/2026' não é uma data válida"},
        {"29 February of a common year", data, "29/02/2025", "'29/02/2025' não é uma data válida"},
        {"month 13", data, "10/13/2026", "'10/13/2026' não é uma data válida"},
        {"zeros", data, "00/00/0000", "'00/00/0000' não é uma data válida"},
        {"half typed", data, "3102", "'31/02/' não é uma data válida"},
        {"hour and minute 99", hora, "99:99", "'99:99' não é um horário válido"},
        {"hour 24", hora, "24:00", "'24:00' não é um horário válido"},
        {"minute 60", hora, "12:60", "'12:60' não é um horário válido"},
        {"hour only", hora, "12", "'12:' não é um horário válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(f->SetActiveControl(c.edit));
        c.edit->TypeText(QString::fromUtf8(c.typed));
        erro.clear();
        EXPECT_FALSE(f->SetActiveControl(outro));
        EXPECT_EQ(f->ActiveControl(), c.edit);
        EXPECT_EQ(erro, QString::fromUtf8(c.error));
        EXPECT_TRUE(t->FieldByName("HORARIO").IsNull());
        c.edit->TypeText(QString());
        EXPECT_TRUE(f->SetActiveControl(outro));
    }

    // Letters never enter; a date and a time are taken.
    erro.clear();
    ASSERT_TRUE(f->SetActiveControl(data));
    data->TypeText("xx/yy");
    EXPECT_EQ(data->displayText(), QStringLiteral("__/__/____"));
    data->TypeText("28022026");
    EXPECT_TRUE(f->SetActiveControl(hora));
    EXPECT_EQ(data->Date(), QDate(2026, 2, 28));
    hora->TypeText("0830");
    EXPECT_TRUE(f->SetActiveControl(outro));
    EXPECT_EQ(t->FieldByName("HORARIO").AsString(), QStringLiteral("08:30"));
    EXPECT_TRUE(erro.isEmpty());
    Application::Instance().OnException = nullptr;
    f->Free();
}

TEST(ScreenText, ADateEditReportsAChangeOnlyWhenItsTextIsADateOrEmpty) {
    auto* f = Form::Create<Form>(nullptr);
    auto* data = new DateEdit(f, "DateEdit1");
    QList<QDate> seen;
    data->OnChange = [&](QObject*) { seen << data->Date(); };
    data->TypeText("31/02/2026");
    data->TypeText("3");
    data->TypeText("28/02/2026");
    data->TypeText(QString());
    EXPECT_EQ(seen, (QList<QDate>{QDate(2026, 2, 28), QDate()}));
    f->Free();
}

// Qt's own dialogs speak the session's language: switching it loads Qt's translation.
TEST(ScreenText, QtsOwnDialogsFollowTheSessionLanguage) {
    auto& d = platform::ui::LangDispatcher::Main();
    const int antes = d.ActiveLanguage();
    d.SetActiveLanguage(1);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Salvar como"));
    d.SetActiveLanguage(3);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    d.SetActiveLanguage(antes);
}

// File and folder dialogs start in the folder asked for, else in the last one the user chose,
// else in the documents folder.
TEST(ScreenText, FileDialogsStartInTheDocumentsFolderOrTheLastOneChosen) {
    QTemporaryDir dir;
    QSettings().remove(QStringLiteral("Dialogos/UltimaPasta"));
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString esperadoPrimeiro = QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
    QDir().mkpath(dir.filePath(QStringLiteral("saida")));
    platform::ui::DialogScript s;
    platform::ui::ScopedDialogScript usa(s);
    s.Expect(QStringLiteral("SaveDialog"), QString(), dir.filePath(QStringLiteral("saida/pedidos.xlsx")));
    s.Expect(QStringLiteral("OpenDialog"), QString(), QVariant());
    s.Expect(QStringLiteral("SelectFolder"), QString(), QVariant());
    platform::ui::FileRequest salvar{QStringLiteral("Exportar"), QStringLiteral("Excel XLSX (*.xlsx)"), QStringLiteral("xlsx"), {}, {}};
    ASSERT_TRUE(platform::ui::DialogService::Instance().SaveDialog(salvar));
    EXPECT_EQ(s.shown.back().folder, esperadoPrimeiro);
    platform::ui::FileRequest abrir{QStringLiteral("Abrir"), QString(), QString(), {}, {}};
    EXPECT_FALSE(platform::ui::DialogService::Instance().OpenDialog(abrir));
    EXPECT_EQ(s.shown.back().folder, dir.filePath(QStringLiteral("saida")));
    QString pasta = QStringLiteral("/tmp");
    EXPECT_FALSE(platform::ui::DialogService::Instance().SelectFolder(QString(), pasta));
    EXPECT_EQ(s.shown.back().folder, QStringLiteral("/tmp"));
    EXPECT_TRUE(s.Done());
    QSettings().remove(QStringLiteral("Dialogos/UltimaPasta"));
}

// The print dialog's file starts in the last folder chosen (else the documents folder), not in
// the folder the program started in; a file printed to is remembered for the next dialog.
TEST(ScreenText, ThePrintDialogsFileStartsInTheLastFolderChosen) {
    QTemporaryDir antes, depois;
    QSettings().setValue(QStringLiteral("Dialogos/UltimaPasta"), antes.path());
    const QString destino = QDir(depois.path()).filePath(QStringLiteral("notas.pdf"));
    QString mostrado;
    bool achou = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QPrintDialog*>(w);
            if (!d || !d->isVisible()) continue;
            auto* arquivo = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* impressoras = d->findChild<QComboBox*>(QStringLiteral("printers"));
            if (arquivo && impressoras) {
                achou = true;
                mostrado = arquivo->text();
                impressoras->setCurrentIndex(impressoras->count() - 1);  // Print to File (PDF)
                arquivo->setText(destino);
            }
            d->accept();
        }
    });
    QPrinter printer;
    ASSERT_TRUE(platform::ui::DialogService::Instance().PrintDialog(&printer));
    ASSERT_TRUE(achou);
    EXPECT_TRUE(mostrado.startsWith(antes.path() + u'/')) << mostrado.toStdString();
    EXPECT_EQ(printer.outputFileName(), destino);
    EXPECT_EQ(QSettings().value(QStringLiteral("Dialogos/UltimaPasta")).toString(), depois.path());
    QSettings().remove(QStringLiteral("Dialogos/UltimaPasta"));
}

// A screen that gives itself a title keeps it when the language is applied: the placeholder
// title of the screen it is built on is not written over it; one with the title's translations
// still follows the language.
TEST(ScreenText, AScreensOwnTitleIsNotReplacedByItsBasesPlaceholder) {
    const QStringList placeholder{QStringLiteral("<Inserir um Título>"), QStringLiteral("<Insertar un Título>"),
                                  QStringLiteral("<Insert a Title>")};
    auto* f = Form::Create<Form>(nullptr);
    f->AddTranslation(QString(), QStringLiteral("Caption"), placeholder);
    f->setWindowTitle(QStringLiteral("Notas Faturadas"));
    f->ApplyLanguage(1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Notas Faturadas"));
    f->ApplyLanguage(2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Notas Faturadas"));
    f->Free();

    auto* g = Form::Create<Form>(nullptr);
    g->AddTranslation(QString(), QStringLiteral("Caption"), placeholder);
    g->setWindowTitle(placeholder[0]);
    g->ApplyLanguage(2);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("<Insertar un Título>"));
    g->setWindowTitle(QStringLiteral("Romaneios"));
    g->AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Romaneios"), QStringLiteral("Cargas"), QStringLiteral("Loads")});
    g->ApplyLanguage(2);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Cargas"));
    g->Free();
}
