// The form framework's own semantics, driven through its calls (never real input).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include "fixtures/Aba.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LinhaLog.h"
#include "platform/ui/Translator.h"

using namespace platform::ui;

TEST(Ui, SettingACheckBoxOrRadioGroupFromCodeFiresItsClick) {
    auto* f = Form::Create<Form>(nullptr);
    auto* cb = new CheckBox(f, "CheckBox1", "Marca");
    int clicks = 0;
    cb->OnClick = [&](QObject*) { ++clicks; };
    cb->SetChecked(true);
    cb->SetChecked(true);  // no change, no click
    EXPECT_EQ(clicks, 1);
    auto* rg = new RadioGroup(f, "RadioGroup1", "Tipo");
    rg->SetItems({"A", "B"});
    int rclicks = 0;
    rg->OnClick = [&](QObject*) { ++rclicks; };
    rg->SetItemIndex(1);
    EXPECT_EQ(rclicks, 1);
    EXPECT_EQ(rg->ItemIndex(), 1);
    f->Free();
}

TEST(Ui, ARefusedExitKeepsTheFocusAndHandlersCanBeDetached) {
    auto* f = Form::Create<Form>(nullptr);
    auto* a = new Edit(f, "EditA");
    auto* b = new Edit(f, "EditB");
    bool refuse = true;
    a->OnExit = [&](QObject*) { if (refuse) rtl::Abort(); };
    EXPECT_TRUE(f->SetActiveControl(a));
    EXPECT_FALSE(f->SetActiveControl(b));
    EXPECT_EQ(f->ActiveControl(), a);
    auto saved = a->OnExit;  // detached and restored
    a->OnExit = nullptr;
    EXPECT_TRUE(f->SetActiveControl(b));
    a->OnExit = saved;
    refuse = false;
    EXPECT_TRUE(f->SetActiveControl(a));
    EXPECT_TRUE(f->SetActiveControl(b));
    f->Free();
}

TEST(Ui, AnExitHandlerThatSendsTheFocusElsewhereRunsOnceAndTheFocusStaysThere) {
    auto* f = Form::Create<Form>(nullptr);
    auto* a = new Edit(f, "EditA");
    auto* b = new Edit(f, "EditB");
    auto* c = new Edit(f, "EditC");
    int saidas = 0, entradas = 0;
    a->OnExit = [&](QObject*) {
        ++saidas;
        EXPECT_TRUE(f->SetActiveControl(c));
    };
    c->OnEnter = [&](QObject*) { ++entradas; };
    EXPECT_TRUE(f->SetActiveControl(a));
    EXPECT_TRUE(f->SetActiveControl(b));
    EXPECT_EQ(f->ActiveControl(), c);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(entradas, 1);
    // Called by the screen itself while the control is still active, the same holds.
    EXPECT_TRUE(f->SetActiveControl(a));
    a->OnExit(a);
    EXPECT_EQ(f->ActiveControl(), c);
    EXPECT_EQ(saidas, 3);
    f->Free();
}

TEST(Ui, GlobalHoldersClearThemselvesAndOwnersFreeTheirForms) {
    GlobalForm<Form> holder;
    auto* owner = Form::Create<Form>(nullptr);
    holder = Form::Create<Form>(owner);
    EXPECT_TRUE(holder.Assigned());
    owner->Free();
    EXPECT_FALSE(holder.Assigned());
}

TEST(Ui, AnOwnerFreesEveryFormItOwns) {
    auto* owner = Form::Create<Form>(nullptr);
    std::vector<QPointer<Form>> donos;
    for (int i = 0; i < 4; ++i) donos.emplace_back(Form::Create<Form>(owner));
    owner->Free();
    for (const auto& f : donos) EXPECT_TRUE(f.isNull());
}

TEST(Ui, TheScriptAnswersRecordsAndFlagsUnexpectedDialogs) {
    DialogScript s;
    ScopedDialogScript on(s);
    s.Expect("MessageDlg", "Deseja Sair?", int(mrNo));
    EXPECT_EQ(MessageDlg("Deseja Sair?", MsgDlgType::mtConfirmation, mbYes | mbNo), int(mrNo));
    EXPECT_EQ(MessageBox("Atenção!", ".:: Advertência ::.", MB_OK | MB_ICONWARNING), int(IDOK));
    ASSERT_EQ(s.shown.size(), 2u);
    EXPECT_EQ(s.shown[0].buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(s.shown[0].answer, "No");
    EXPECT_EQ(s.shown[1].caption, ".:: Advertência ::.");
    EXPECT_EQ(s.shown[1].icon, "warning");
    EXPECT_EQ(s.failures.size(), 1u);  // the message box was not expected
}

TEST(Ui, AModalScreenIsDrivenByTheScriptAndGivesItsResult) {
    DialogScript s;
    ScopedDialogScript on(s);
    auto* f = Form::Create<Form>(nullptr);
    f->setObjectName("F_Teste");
    auto* ok = new Button(f, "B_OK", "OK");
    ok->ModalResult = mrOk;
    s.ExpectModal("F_Teste", [](Form& form) { form.Find<Button>("B_OK")->Press(); });
    EXPECT_EQ(f->ShowModal(), int(mrOk));
    EXPECT_TRUE(s.failures.empty());
    f->Free();
}

TEST(Ui, TheDispatcherSwallowsAbortAndRoutesErrors) {
    QString seen;
    Application::Instance().OnException = [&](QObject*, const std::exception& e) { seen = ExceptionMessage(e); };
    EXPECT_FALSE(Dispatch(nullptr, [] { rtl::Abort(); }));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_FALSE(Dispatch(nullptr, [] { throw std::runtime_error("falhou"); }));
    EXPECT_EQ(seen, "falhou");
    Application::Instance().OnException = nullptr;
    // With no handler installed the error still shows, as an error box of the dialog service.
    DialogScript s;
    ScopedDialogScript scoped(s);
    s.Expect("MessageDlg", "sem tratador", int(mrOk));
    EXPECT_FALSE(Dispatch(nullptr, [] { throw std::runtime_error("falhou sem tratador"); }));
    ASSERT_EQ(s.shown.size(), 1u);
    EXPECT_EQ(s.shown[0].text, QStringLiteral("falhou sem tratador"));
    EXPECT_EQ(s.shown[0].icon, QStringLiteral("error"));
    EXPECT_EQ(s.shown[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(s.Done());
    EXPECT_TRUE(s.failures.empty());
}

// What only a page shows waits for that page to be shown: a screen used hidden never does it,
// a step that needs it first asks for it, and once shown a page does it at once.
TEST(Ui, APagesWaitingWorkRunsAtItsFirstShowOrWhenAStepNeedsIt) {
    std::vector<std::string> feito;
    const int a = 0, b = 0, c = 0;
    const auto anota = [&feito](const char* o) { return [&feito, o] { feito.push_back(o); }; };
    auto* f = Form::Create<Form>(nullptr);
    f->resize(400, 300);
    auto* paginas = new PageControl(f, "PageControl1");
    paginas->setGeometry(0, 0, 400, 300);
    auto* primeira = paginas->AddPage("TabSheet1", "Itens");
    auto* segunda = paginas->AddPage("TabSheet2", "Anexos");
    auto* terceira = paginas->AddPage("TabSheet3", "Impostos");

    // Hidden, no page runs what it was given; a key asked again keeps only its last request.
    primeira->WhenShown(&a, anota("itens"));
    segunda->WhenShown(&a, anota("anexos 1"));
    segunda->WhenShown(&b, anota("contagem"));
    segunda->WhenShown(&a, anota("anexos 2"));
    terceira->WhenShown(&c, anota("impostos"));
    EXPECT_TRUE(feito.empty());
    EXPECT_FALSE(segunda->WasShown());
    // A step that reads the count gets it now, and only it.
    EXPECT_TRUE(segunda->Ready(&b));
    EXPECT_FALSE(segunda->Ready(&b));
    EXPECT_EQ(feito, (std::vector<std::string>{"contagem"}));

    // Shown, the current page runs its work; the others still wait.
    f->Show();
    EXPECT_EQ(feito, (std::vector<std::string>{"contagem", "itens"}));
    EXPECT_TRUE(primeira->WasShown());
    EXPECT_FALSE(segunda->WasShown());
    primeira->WhenShown(&a, anota("itens de novo"));
    EXPECT_EQ(feito.back(), "itens de novo");

    // The clerk opens the second page: its last request runs, once.
    ASSERT_TRUE(testes::clicaAba(segunda));
    EXPECT_EQ(feito, (std::vector<std::string>{"contagem", "itens", "itens de novo", "anexos 2"}));
    ASSERT_TRUE(testes::clicaAba(primeira));
    ASSERT_TRUE(testes::clicaAba(segunda));
    EXPECT_EQ(feito.size(), 4u);
    // A page shown once runs at once even while another is current.
    ASSERT_TRUE(testes::clicaAba(primeira));
    segunda->WhenShown(&a, anota("anexos 3"));
    EXPECT_EQ(feito.back(), "anexos 3");

    // A refusal in the work a show runs ends quietly; an error reaches the handler, not Qt's loop.
    QString visto;
    Application::Instance().OnException = [&](QObject*, const std::exception& e) { visto = ExceptionMessage(e); };
    terceira->WhenShown(&a, [] { rtl::Abort(); });
    terceira->WhenShown(&b, [] { throw std::runtime_error("lista com erro"); });
    ASSERT_TRUE(testes::clicaAba(terceira));
    EXPECT_EQ(visto, QStringLiteral("lista com erro"));
    EXPECT_EQ(feito.back(), "impostos");
    Application::Instance().OnException = nullptr;
    f->Free();
}

TEST(Ui, SwitchingTheLanguageRecaptionsOpenAndLaterForms) {
    auto* f = Form::Create<Form>(nullptr);
    auto* b = new SpeedButton(f, "B_Sair", "&Sair");
    f->AddTranslation("B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"});
    LangDispatcher::Main().SetActiveLanguage(3);
    EXPECT_EQ(b->text(), "&Exit");
    auto* g = new Form(nullptr);
    auto* c = new SpeedButton(g, "B_Sair", "&Sair");
    g->AddTranslation("B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"});
    g->DoCreate();
    EXPECT_EQ(c->text(), "&Exit");
    LangDispatcher::Main().SetActiveLanguage(2);
    EXPECT_EQ(b->text(), "&Salir");
    EXPECT_EQ(c->text(), "&Salir");
    LangDispatcher::Main().SetActiveLanguage(1);
    f->Free();
    g->Free();
}

// A progress memo holds each line as soon as it is written, in its colour, and once the message
// loop runs it shows the last one, its scroll range over every line.
TEST(Ui, AProgressMemoHoldsEachLineAtOnceAndShowsTheLastWhenTheLoopRuns) {
    auto* f = Form::Create<Form>(nullptr);
    f->resize(400, 200);
    auto* m = new Memo(f, "Memo1");
    m->setReadOnly(true);
    m->setGeometry(0, 0, 400, 120);
    f->Show();
    int revisao = -1;
    // An empty first line is a line too.
    AcrescentaLinhaLog(*m, revisao, QString(), QColor(Qt::black), false);
    for (int i = 0; i < 300; ++i)
        AcrescentaLinhaLog(*m, revisao, QStringLiteral("Linha %1").arg(i), i % 2 ? QColor(Qt::red) : QColor(Qt::black), i % 2 == 1);
    AcrescentaLinhaLog(*m, revisao, QString(), QColor(Qt::black), false);
    AcrescentaLinhaLog(*m, revisao, QStringLiteral("Fim"), QColor(Qt::black), false);
    const QStringList linhas = m->toPlainText().split(u'\n');
    ASSERT_EQ(linhas.size(), 303);
    EXPECT_EQ(linhas[0], QString());
    EXPECT_EQ(linhas[1], QStringLiteral("Linha 0"));
    EXPECT_EQ(linhas[300], QStringLiteral("Linha 299"));
    EXPECT_EQ(linhas[301], QString());
    EXPECT_EQ(linhas[302], QStringLiteral("Fim"));
    const QTextBlock vermelha = m->document()->findBlockByNumber(2);
    EXPECT_EQ(vermelha.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(vermelha.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QCoreApplication::processEvents();
    QScrollBar* barra = m->verticalScrollBar();
    EXPECT_GT(barra->maximum(), 250);
    EXPECT_GE(barra->value(), barra->maximum() - 1);
    EXPECT_TRUE(m->viewport()->rect().contains(m->cursorRect().center()));
    EXPECT_EQ(m->textCursor().position(), m->document()->characterCount() - 1);
    // A memo cleared and written again starts over.
    m->clear();
    AcrescentaLinhaLog(*m, revisao, QStringLiteral("Nova"), QColor(Qt::black), false);
    QCoreApplication::processEvents();
    EXPECT_EQ(m->toPlainText(), QStringLiteral("Nova"));
    EXPECT_EQ(barra->maximum(), 0);
    f->Free();
}
