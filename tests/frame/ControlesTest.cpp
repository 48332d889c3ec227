// The control-state helpers and the walks they rely on: exact class against descendant,
// nested containers, marks, tab sheets, tool-bar order, and a screen's components in
// creation order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/U_VELMO_Controles.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace controles_test {

using namespace platform::ui;
using namespace velmo;

// A screen's own edit class, derived from TEdit: the field helper leaves it alone.
class EditProprio : public Edit {
public:
    using Edit::Edit;
};

struct Look {
    bool enabled, readOnly, tabStop;
    QColor color;
};

bool readOnlyOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->isReadOnly();
    if (auto* c = dynamic_cast<DBLookupComboBox*>(w)) return c->ReadOnly;
    if (auto* c = dynamic_cast<DBComboBox*>(w)) return c->ReadOnly;
    return false;
}

Look lookOf(QWidget* w) { return {w->isEnabled(), readOnlyOf(w), bool(w->focusPolicy() & Qt::TabFocus), ColorOf(w)}; }

TEST(Controles, HabilitaCampoActsOnTheExactClassesOnlyWithTheProductsLooks) {
    auto* f = Form::Create<Form>(nullptr);
    struct Case {
        const char* what;
        QWidget* w;
        bool acts;
        bool tabWhenReadOnly;  // memos stay in the tab order
        bool keepsState;       // the grid-pack memo: neither enabled nor moved in the tab order
    };
    const Case cases[] = {
        {"TEdit", new Edit(f), true, false, false},
        {"TDBEdit", new DBEdit(f), true, false, false},
        {"TMemo", new Memo(f), true, true, false},
        {"TDBMemo", new DBMemo(f), true, true, false},
        {"TcxDBMemo", new CxDBMemo(f), true, false, true},
        {"TcxDateEdit", new DateEdit(f), true, false, false},
        {"TcxDBDateEdit", new DBDateEdit(f), true, false, false},
        {"TDBDateEdit", new DBDateEditOld(f), true, false, false},
        {"TDBLookupComboBox", new DBLookupComboBox(f), true, false, false},
        {"TDBComboBox", new DBComboBox(f), true, false, false},
        {"TcxDBCalcEdit", new DBCalcEdit(f), true, false, false},
        {"descendant of TEdit", new EditProprio(f), false, false, false},
        {"TcxDBCurrencyEdit (not listed)", new DBCurrencyEdit(f), false, false, false},
        {"TCustomEdit (not listed)", new CustomEdit(f), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.w->setFocusPolicy(Qt::StrongFocus);
        SetColor(c.w, Qt::yellow);
        Look before = lookOf(c.w);
        HabilitaCampo(c.w, 0);
        Look ro = lookOf(c.w);
        if (!c.acts) {
            EXPECT_EQ(ro.readOnly, before.readOnly);
            EXPECT_EQ(ro.tabStop, before.tabStop);
            EXPECT_EQ(ro.color, before.color);
            continue;
        }
        EXPECT_TRUE(ro.enabled);  // nothing is disabled
        EXPECT_TRUE(ro.readOnly);
        EXPECT_EQ(ro.tabStop, c.keepsState ? before.tabStop : c.tabWhenReadOnly);
        EXPECT_EQ(ro.color, clMenu());
        // Back to editable from a disabled, out-of-tab-order control.
        c.w->setEnabled(false);
        c.w->setFocusPolicy(Qt::ClickFocus);
        HabilitaControle(c.w, 1);
        Look ed = lookOf(c.w);
        EXPECT_EQ(ed.enabled, !c.keepsState);
        EXPECT_FALSE(ed.readOnly);
        EXPECT_EQ(ed.tabStop, !c.keepsState);
        EXPECT_EQ(ed.color, clWindow());
    }
    f->Free();
}

TEST(Controles, HabilitaControlesWalksNestedContainersAndMarksKeepEarlierStates) {
    auto* f = Form::Create<Form>(nullptr);
    auto* painel = new Panel(f, QStringLiteral("Panel1"));
    auto* edit = new Edit(painel, QStringLiteral("Edit1"));
    auto* botao = new Button(painel, QStringLiteral("Button1"));
    auto* rotulo = new Label(painel, QStringLiteral("Label1"));
    auto* grupo = new GroupBox(painel, QStringLiteral("GroupBox1"));
    auto* interno = new Panel(grupo, QStringLiteral("Panel2"));
    auto* dbedit = new DBEdit(interno, QStringLiteral("DBEdit1"));
    auto* speed = new SpeedButton(interno, QStringLiteral("SpeedButton1"));
    auto* check = new CheckBox(interno, QStringLiteral("CheckBox1"));
    auto* data = new DBDateEdit(interno, QStringLiteral("DBDateEdit1"));
    auto* jaDesligado = new Button(interno, QStringLiteral("Button2"));
    jaDesligado->setEnabled(false);

    HabilitaControles(painel, false);
    // Text edits stay enabled but read-only; the rest is disabled, at any depth.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(dbedit->isEnabled());
    EXPECT_TRUE(dbedit->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(data->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled());  // other kinds are left alone
    HabilitaControles(painel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(dbedit->isReadOnly());
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_TRUE(jaDesligado->isEnabled());  // the plain walk enables everything

    jaDesligado->setEnabled(false);
    HabilitaControlesMarcados(painel, false, 7);
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_TRUE(dbedit->isReadOnly());
    EXPECT_EQ(botao->Tag, 7);
    EXPECT_EQ(jaDesligado->Tag, 0);
    HabilitaControlesMarcados(painel, true, 7);
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_FALSE(dbedit->isReadOnly());
    EXPECT_FALSE(jaDesligado->isEnabled());  // disabled before the first call: still disabled
    f->Free();
}

// What a container helper did to one control that started enabled, writable and yellow.
enum class Efeito { Nada, SoLeitura, Desligado, AparenciaSoLeitura };

Efeito efeitoEm(QWidget* w) {
    bool ro = readOnlyOf(w);
    if (auto* r = dynamic_cast<RadioGroup*>(w)) ro = r->ReadOnly;
    if (!w->isEnabled()) return Efeito::Desligado;
    if (ro && ColorOf(w) == clMenu()) return Efeito::AparenciaSoLeitura;
    if (ro) return Efeito::SoLeitura;
    return Efeito::Nada;
}

TEST(Controles, TheContainerHelpersSwitchEachKindOfControlTheirOwnWay) {
    struct Case {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        Efeito controles;   // HabilitaControles(false)
        Efeito marcados;    // HabilitaControlesMarcados(false)
        Efeito campos;      // HabilitaCamposContainer(0)
    };
    using E = Efeito;
    const Case cases[] = {
        {"TEdit", [](QWidget* p) { return new Edit(p); }, E::SoLeitura, E::SoLeitura, E::AparenciaSoLeitura},
        {"TDBEdit", [](QWidget* p) { return new DBEdit(p); }, E::SoLeitura, E::SoLeitura, E::AparenciaSoLeitura},
        {"TCustomEdit", [](QWidget* p) { return new CustomEdit(p); }, E::Desligado, E::Desligado, E::Nada},
        {"TMemo", [](QWidget* p) { return new Memo(p); }, E::Desligado, E::Desligado, E::AparenciaSoLeitura},
        {"TDBMemo", [](QWidget* p) { return new DBMemo(p); }, E::Desligado, E::Desligado, E::AparenciaSoLeitura},
        {"TcxDBMemo", [](QWidget* p) { return new CxDBMemo(p); }, E::Nada, E::Nada, E::Nada},
        {"TcxDateEdit", [](QWidget* p) { return new DateEdit(p); }, E::Desligado, E::Desligado, E::AparenciaSoLeitura},
        {"TcxDBDateEdit", [](QWidget* p) { return new DBDateEdit(p); }, E::Desligado, E::Desligado,
         E::AparenciaSoLeitura},
        {"TDBDateEdit", [](QWidget* p) { return new DBDateEditOld(p); }, E::Desligado, E::Desligado,
         E::AparenciaSoLeitura},
        {"TcxDBCalcEdit", [](QWidget* p) { return new DBCalcEdit(p); }, E::Nada, E::Nada, E::AparenciaSoLeitura},
        {"TcxDBCurrencyEdit", [](QWidget* p) { return new DBCurrencyEdit(p); }, E::Desligado, E::Desligado, E::Nada},
        {"TcxDBSpinEdit", [](QWidget* p) { return new DBSpinEdit(p); }, E::Desligado, E::Nada, E::Nada},
        {"TDBLookupComboBox", [](QWidget* p) { return new DBLookupComboBox(p); }, E::Desligado, E::Desligado,
         E::AparenciaSoLeitura},
        {"TDBComboBox", [](QWidget* p) { return new DBComboBox(p); }, E::Nada, E::Nada, E::AparenciaSoLeitura},
        {"TButton", [](QWidget* p) { return new Button(p); }, E::Desligado, E::Desligado, E::Desligado},
        {"TSpeedButton", [](QWidget* p) { return new SpeedButton(p); }, E::Desligado, E::Desligado, E::Desligado},
        {"TCustomRadioGroup", [](QWidget* p) { return new RadioGroup(p); }, E::Desligado, E::Desligado,
         E::Desligado},
        {"TcxRadioGroup", [](QWidget* p) { return new CxRadioGroup(p); }, E::Desligado, E::Desligado, E::Desligado},
        {"TcxDBRadioGroup", [](QWidget* p) { return new DBRadioGroup(p); }, E::Desligado, E::Desligado,
         E::SoLeitura},
        {"TCheckBox", [](QWidget* p) { return new CheckBox(p); }, E::Desligado, E::Desligado, E::Desligado},
        {"TDBCheckBox", [](QWidget* p) { return new DBCheckBox(p); }, E::Desligado, E::Desligado, E::Desligado},
        {"TcxDBCheckBox", [](QWidget* p) { return new CxDBCheckBox(p); }, E::Desligado, E::Desligado, E::Nada},
        {"TcxGrid", [](QWidget* p) { return new Grid(p); }, E::Desligado, E::Desligado, E::Nada},
        {"TLabel", [](QWidget* p) { return new Label(p); }, E::Nada, E::Nada, E::Nada},
    };
    enum Helper { Controles, Marcados, Campos };
    for (Helper h : {Controles, Marcados, Campos}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / helper " + std::to_string(int(h)));
            // Nested one level down, beside a sibling, so every helper walks into the inner panel.
            auto* f = Form::Create<Form>(nullptr);
            auto* externo = new Panel(f, QStringLiteral("Panel1"));
            auto* interno = new Panel(externo, QStringLiteral("Panel2"));
            new Label(externo, QStringLiteral("Label1"));
            QWidget* w = c.make(interno);
            new Label(interno, QStringLiteral("Label2"));
            SetColor(w, Qt::yellow);
            const Efeito esperado = h == Controles ? c.controles : h == Marcados ? c.marcados : c.campos;
            if (h == Controles) HabilitaControles(externo, false);
            else if (h == Marcados) HabilitaControlesMarcados(externo, false, 5);
            else HabilitaCamposContainer(externo, 0);
            EXPECT_EQ(efeitoEm(w), esperado);
            if (h == Controles) HabilitaControles(externo, true);
            else if (h == Marcados) HabilitaControlesMarcados(externo, true, 5);
            else HabilitaCamposContainer(externo, 1);
            EXPECT_TRUE(w->isEnabled());
            EXPECT_FALSE(readOnlyOf(w));
            f->Free();
        }
    }
}

TEST(Controles, HabilitaCamposContainerTreatsAContainerWithOneChildAsAControl) {
    auto* f = Form::Create<Form>(nullptr);
    auto* painel = new Panel(f, QStringLiteral("Panel1"));
    auto* sozinho = new GroupBox(painel, QStringLiteral("GroupBox1"));
    auto* dentro = new Edit(sozinho, QStringLiteral("Edit1"));
    auto* grupo = new GroupBox(painel, QStringLiteral("GroupBox2"));
    auto* memo = new DBMemo(grupo, QStringLiteral("DBMemo1"));
    auto* botao = new Button(grupo, QStringLiteral("Button1"));
    HabilitaCamposContainer(painel, 0);
    EXPECT_FALSE(dentro->isReadOnly());
    EXPECT_TRUE(sozinho->isEnabled());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->focusPolicy() & Qt::TabFocus);  // a read-only memo stays in the tab order
    EXPECT_FALSE(botao->isEnabled());
    HabilitaCamposContainer(painel, 1);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(ColorOf(memo), clWindow());
    EXPECT_TRUE(botao->isEnabled());
    f->Free();
}

TEST(Controles, FocaControleShowsTheHiddenSheetsAndFocusesTheControl) {
    auto* f = Form::Create<Form>(nullptr);
    auto* externo = new PageControl(f, QStringLiteral("PageControl1"));
    externo->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
    TabSheet* outra = externo->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Outros"));
    auto* interno = new PageControl(outra, QStringLiteral("PageControl2"));
    interno->AddPage(QStringLiteral("TabSheet3"), QStringLiteral("A"));
    TabSheet* fundo = interno->AddPage(QStringLiteral("TabSheet4"), QStringLiteral("B"));
    auto* edit = new Edit(fundo, QStringLiteral("Edit1"));
    int changes = 0;
    externo->OnChange = [&](QObject*) { ++changes; };
    ASSERT_EQ(externo->ActivePage()->objectName(), QStringLiteral("TabSheet1"));
    FocaControle(edit);
    EXPECT_EQ(externo->ActivePage(), outra);
    EXPECT_EQ(interno->ActivePage(), fundo);
    EXPECT_EQ(f->ActiveControl(), edit);
    EXPECT_EQ(changes, 0);  // set from code: no change handler
    f->Free();
}

TEST(Controles, OrdenaBotoesToolBarPlacesTheVisibleButtonsByTag) {
    auto* f = Form::Create<Form>(nullptr);
    auto* bar = new ToolBar(f, QStringLiteral("ToolBar1"));
    SpeedButton* b[5];
    const int tags[] = {2, 0, 1, 3, 9};
    for (int i = 0; i < 5; ++i) {
        b[i] = bar->AddButton(QStringLiteral("B%1").arg(i), QStringLiteral("B%1").arg(i));
        b[i]->Tag = tags[i];
    }
    b[0]->resize(50, 26);  // tag 2
    b[3]->setVisible(false);  // tag 3: hidden, leaves no gap
    b[4]->move(500, 0);       // tag beyond the count: not moved
    OrdenaBotoesToolBar(bar);
    EXPECT_EQ(b[1]->x(), 0);    // tag 0
    EXPECT_EQ(b[2]->x(), 70);   // tag 1
    EXPECT_EQ(b[0]->x(), 140);  // tag 2
    EXPECT_EQ(b[4]->x(), 500);
    // Of two controls with the same tag only the first is placed.
    b[3]->setVisible(true);
    b[3]->Tag = 0;
    b[3]->move(400, 0);
    OrdenaBotoesToolBar(bar);
    EXPECT_EQ(b[1]->x(), 0);
    EXPECT_EQ(b[3]->x(), 400);
    f->Free();
}

TEST(Controles, AScreensComponentsComeInCreationOrder) {
    auto* f = Form::Create<Form>(nullptr);
    auto* painel = new Panel(f, QStringLiteral("Panel1"));
    new DataSource(f, QStringLiteral("DataSource1"));
    new Edit(f, QStringLiteral("Edit1"));
    new Edit(painel, QStringLiteral("Edit2"));
    new Button(painel, QStringLiteral("Button1"));
    new Edit(f, QStringLiteral("Edit3"));
    QStringList controls;
    for (QObject* o : f->Components())
        if (dynamic_cast<Control*>(o)) controls << o->objectName();
    EXPECT_EQ(controls, QStringList({"Panel1", "Edit1", "Edit2", "Button1", "Edit3"}));
    f->Free();
}

}  // namespace controles_test
