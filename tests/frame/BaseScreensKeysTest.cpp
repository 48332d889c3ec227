// The base screens' keys, pressed through Form::PressKey: Enter to the next control (grids and,
// in generation 5, memos keep it), F3 in a code field, the menu twins' shortcuts; and the
// provider flags of generation 7.
#include <gtest/gtest.h>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"

namespace basescreenkeys_test {

using namespace platform::ui;
using namespace platform::db;
using namespace velmo;

struct Tela {
    TF_Global_Form* form;
    Edit* edit1;
    Memo* memo;
    Edit* edit2;
    Grid* grid;
};

Tela novaTela(int generation, MemTable*& dados) {
    TF_Global_Form* f = generation == 1   ? static_cast<TF_Global_Form*>(Form::Create<TF_Single_Form>(nullptr))
                        : generation == 5 ? static_cast<TF_Global_Form*>(Form::Create<TF_Single_Form5>(nullptr))
                                          : static_cast<TF_Global_Form*>(Form::Create<TCF_Global_Form7>(nullptr));
    Tela t{f, new Edit(f->Panel_Client, QStringLiteral("Edit1")), new Memo(f->Panel_Client, QStringLiteral("Memo1")),
           new Edit(f->Panel_Client, QStringLiteral("Edit2")), nullptr};
    dados = new MemTable(f);
    dados->AddFieldDef("A", FieldType::String, 5);
    dados->AddFieldDef("B", FieldType::String, 5);
    dados->AddFieldDef("C", FieldType::String, 5);
    dados->Open();
    dados->Append();
    dados->FieldByName("A").SetAsString("x");
    dados->Post();
    t.grid = new Grid(f->Panel_Client, QStringLiteral("cxGrid1"), new DataSource(f, QStringLiteral("DS1"), dados));
    for (const char* c : {"A", "B", "C"}) t.grid->AddColumn({QString::fromLatin1(c), QString::fromLatin1(c), QString::fromLatin1(c), 50});
    return t;
}

TEST(BaseScreenKeys, EnterMovesToTheNextControlExceptInGridsAndGenerationFiveMemos) {
    for (int generation : {1, 5, 7}) {
        SCOPED_TRACE(generation);
        MemTable* dados = nullptr;
        Tela t = novaTela(generation, dados);
        Form& f = *t.form;
        ASSERT_TRUE(f.SetActiveControl(t.edit1));
        f.PressKey(Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), t.memo);
        EXPECT_EQ(t.edit1->text(), QString());
        f.PressKey(Qt::Key_Return);
        if (generation == 5) {
            EXPECT_EQ(f.ActiveControl(), t.memo);
            EXPECT_EQ(t.memo->toPlainText(), QStringLiteral("\n"));  // a line break
        } else {
            EXPECT_EQ(f.ActiveControl(), t.edit2);
            EXPECT_EQ(t.memo->toPlainText(), QString());
        }
        // Other keys pass to the control.
        ASSERT_TRUE(f.SetActiveControl(t.edit2));
        f.PressKey(Qt::Key_Z);
        EXPECT_EQ(t.edit2->text(), QStringLiteral("z"));
        // In a grid the selected column steps right and wraps to the first on the same row.
        ASSERT_TRUE(f.SetActiveControl(t.grid));
        t.grid->SetSelectedColumn(1);
        f.PressKey(Qt::Key_Return);
        EXPECT_EQ(t.grid->SelectedColumn(), 2);
        f.PressKey(Qt::Key_Return);
        EXPECT_EQ(t.grid->SelectedColumn(), 0);
        EXPECT_EQ(t.grid->FocusedViewRow(), 0);
        EXPECT_EQ(f.ActiveControl(), t.grid);
        f.Free();
    }
}

TEST(BaseScreenKeys, F3InACodeFieldClicksItsSearchAndRunsTheExitWithTheChosenValue) {
    auto* f = Form::Create<TF_Single_Form5>(nullptr);
    auto* codigo = new Edit(f->Panel_Client, QStringLiteral("Edit_Codigo"));
    auto* pesquisa = new SpeedButton(f->Panel_Client, QStringLiteral("b_pesquisa"));
    bool cancela = false;
    int buscas = 0;
    QStringList saidas;
    pesquisa->OnClick = [&](QObject*) {
        ++buscas;
        if (cancela) rtl::Abort();
        codigo->TypeText(QStringLiteral("42"));
    };
    codigo->OnExit = [&](QObject*) { saidas << codigo->text(); };
    f->LigaPesquisaF3(codigo, pesquisa);
    ASSERT_TRUE(f->SetActiveControl(codigo));
    f->PressKey(Qt::Key_F3);
    EXPECT_EQ(buscas, 1);
    EXPECT_EQ(saidas, QStringList({"42"}));
    EXPECT_EQ(f->ActiveControl(), codigo);
    // A search given up runs no exit; other function keys do nothing.
    cancela = true;
    f->PressKey(Qt::Key_F3);
    f->PressKey(Qt::Key_F4);
    EXPECT_EQ(buscas, 2);
    EXPECT_EQ(saidas.size(), 1);
    f->Free();
}

TEST(BaseScreenKeys, TheMenuTwinsShortcutsClickTheirItems) {
    auto* f = Form::Create<TF_Single_Form5>(nullptr);
    auto* edit = new Edit(f->Panel_Client, QStringLiteral("Edit1"));
    auto* edit2 = new Edit(f->Panel_Client, QStringLiteral("Edit2"));
    edit2->move(0, 30);
    struct Case {
        const char* item;
        int key;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"Novo1", Qt::Key_Insert, Qt::NoModifier},      {"Altera1", Qt::Key_Return, Qt::AltModifier},
        {"Exclui1", Qt::Key_Delete, Qt::ControlModifier}, {"Filtro1", Qt::Key_F, Qt::ControlModifier},
        {"Imprime1", Qt::Key_P, Qt::ControlModifier},     {"Grava1", Qt::Key_S, Qt::ControlModifier},
    };
    QStringList clicked;
    for (const Case& c : cases) {
        MenuItem* m = f->PopupMenu3->AddItem(QString::fromLatin1(c.item), QString::fromLatin1(c.item),
                                             QKeySequence(QKeyCombination(c.mods, Qt::Key(c.key))));
        m->OnClick = [&clicked, m](QObject*) { clicked << m->objectName(); };
    }
    f->PopupMenu3->findChild<MenuItem*>(QStringLiteral("Altera1"))->setVisible(false);  // a hidden twin still works
    f->Show();
    ASSERT_TRUE(f->SetActiveControl(edit));
    edit->setText(QStringLiteral("abc"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        clicked.clear();
        f->PressKey(c.key, c.mods);
        EXPECT_EQ(clicked, QStringList({QString::fromLatin1(c.item)}));
        EXPECT_EQ(f->ActiveControl(), edit);  // Alt+Enter is the menu's, not the next field
        EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    }
    EXPECT_TRUE(f->isVisible());
    f->PressKey(Qt::Key_Escape);  // Sair1 clicks B_Sair: the screen closes
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(edit2->text(), QString());
    f->Free();
}

TEST(BaseScreenKeys, ProviderFlagsForFieldsAndKeys) {
    auto* f = Form::Create<TCF_Global_Form7>(nullptr);
    MemTable t;
    t.AddFieldDef("CODIGO_EMPRESA", FieldType::Integer);
    t.AddFieldDef("CODIGO", FieldType::Integer);
    t.AddFieldDef("NOME", FieldType::String, 40);
    t.AddFieldDef("TOTAL", FieldType::Numeric);
    t.Open();
    for (int i = 0; i < t.FieldCount(); ++i) EXPECT_EQ(t.Fields(i).ProviderFlags, ProviderFlagSet(pfInUpdate | pfInWhere));
    t.FieldByName("TOTAL").Required = true;
    f->SetFlagField(t, {"TOTAL", "nome"}, 0);
    EXPECT_FALSE(t.FieldByName("TOTAL").Required);
    EXPECT_EQ(t.FieldByName("TOTAL").ProviderFlags, 0u);
    EXPECT_EQ(t.FieldByName("NOME").ProviderFlags, 0u);
    f->SetFlagField(t, {"NOME"}, pfInUpdate);
    EXPECT_EQ(t.FieldByName("NOME").ProviderFlags, ProviderFlagSet(pfInUpdate));

    f->SetFlagKey(t, {"CODIGO_EMPRESA", "CODIGO"});
    EXPECT_EQ(t.FieldByName("CODIGO_EMPRESA").ProviderFlags, ProviderFlagSet(pfInUpdate | pfInWhere | pfInKey));
    EXPECT_EQ(t.FieldByName("CODIGO").ProviderFlags, ProviderFlagSet(pfInUpdate | pfInWhere | pfInKey));
    EXPECT_EQ(t.FieldByName("NOME").ProviderFlags, ProviderFlagSet(pfInUpdate));  // keeps in-update, loses in-where
    EXPECT_EQ(t.FieldByName("TOTAL").ProviderFlags, 0u);
    // Names are compared exactly: another spelling is not the key.
    f->SetFlagKey(t, {"codigo"});
    EXPECT_EQ(t.FieldByName("CODIGO").ProviderFlags, ProviderFlagSet(pfInUpdate | pfInKey));
    f->Free();
}

}  // namespace basescreenkeys_test
