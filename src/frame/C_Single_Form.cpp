/*
 * Provides the base screens from which the application's windows derive: a white toolbar strip on
 * top, a client panel below, and shared keyboard and exit behaviour. A generation number passed up
 * the constructors selects the differences in layout, wording and key handling. Events are bound
 * in the constructors to virtual methods, so descendants change behaviour by overriding them. The
 * last class also prepares dataset fields for updates, by setting which of them are written and
 * which locate the record.
 */
#include "frame/C_Single_Form.h"

#include <QContextMenuEvent>

#include "frame/U_Marcadores.h"
#include "platform/db/DataSet.h"
#include "frame/U_VELMO_Controles.h"

namespace velmo {

using namespace platform::ui;

namespace {
// Translation lists in this file run Portuguese, Spanish, English; entry 0 is also the title shown
// at first.
const QStringList kTitulo{QStringLiteral("<Inserir um Título>"), QStringLiteral("<Insertar un Título>"),
                          QStringLiteral("<Insert a Title>")};

// Climbs the parents like gridOf below, so a true result guarantees that gridOf gives a grid for
// the same widget. Null gives false.
bool isDataGrid(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (dynamic_cast<Grid*>(w)) return true;
    return false;
}
Grid* gridOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<Grid*>(w)) return g;
    return nullptr;
}
}  // namespace

// Builds the frame that descendants fill: buttons go into ToolBar1 and content into Panel_Client,
// which is aligned last and takes the space the toolbar strip leaves.
TF_Global_Form::TF_Global_Form(Form* owner, int generation) : Form(owner), generation_(generation) {
    setWindowTitle(kTitulo[0]);
    AddTranslation(QString(), QStringLiteral("Caption"), kTitulo);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    setFont(f);
    resize(640, 420);
    Panel_ToolBar = new Panel(this, QStringLiteral("Panel_ToolBar"));
    SetColor(Panel_ToolBar, Qt::white);
    Panel_ToolBar->resize(width(), 37);
    Panel_TopToolBar = new Panel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    SetColor(Panel_TopToolBar, Qt::white);
    Panel_TopToolBar->resize(width(), 5);
    Panel::SetAlign(Panel_TopToolBar, Align::Top);
    ToolBar1 = new ToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    SetColor(ToolBar1, Qt::white);
    ToolBar1->resize(width(), 30);
    Panel::SetAlign(ToolBar1, Align::Top);
    Bevel_Panel = new Bevel(Panel_ToolBar, QStringLiteral("Bevel_Panel"));
    Bevel_Panel->resize(width(), 3);
    Panel::SetAlign(Bevel_Panel, Align::Bottom);
    if (generation >= 5) {
        Panel_Separator_1 = new Panel(ToolBar1, QStringLiteral("Panel_Separator_1"));
        SetColor(Panel_Separator_1, Qt::white);
        Panel_Separator_1->resize(1, 26);
        ToolBar1->AddControl(Panel_Separator_1);
    }
    Panel::SetAlign(Panel_ToolBar, Align::Top);
    Panel_Client = new Panel(this, QStringLiteral("Panel_Client"));
    Panel::SetAlign(Panel_Client, Align::Client);
}

void TF_Global_Form::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // Aligned panels do not follow the window by themselves; without this they would keep their
    // old size.
    Panel::Realign(this);
}

void TF_Global_Form::B_SairClick(QObject*) { Close(); }

// Makes F3 in a field press its search button. The field's earlier key handler is kept and runs
// first, so it can suppress the search by clearing the key. Assigning OnKeyDown afterwards would
// drop the search. If two buttons are attached to one field, the first wins: its wrapper clears
// the key before the second looks at it. Both pointers are captured raw, so field and button must
// live as long as the handler can be called.
void TF_Global_Form::LigaPesquisaF3(CustomEdit* campo, SpeedButton* botao) {
    auto previous = campo->OnKeyDown;
    campo->OnKeyDown = [campo, botao, previous](QObject* s, int& key, Qt::KeyboardModifiers m) {
        if (previous) previous(s, key, m);
        if (key == Qt::Key_F3) {
            key = 0;
            botao->Click();
            // The exit handler is run by hand so that it sees the value the search brought,
            // although the user has not left the field. It is read at this moment, so one assigned
            // after the call to LigaPesquisaF3 counts too.
            if (campo->OnExit) campo->OnExit(campo);
        }
    };
}

// Adds the exit button, the popup menu and the form events to the frame. The captions and hints
// set here are the starting texts, which differ by generation; the translation entries carry the
// three languages.
TF_Single_Form::TF_Single_Form(Form* owner, int generation) : TF_Global_Form(owner, generation) {
    KeyPreview = true;
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    PopupMenu3 = new PopupMenu(this, QStringLiteral("PopupMenu3"));
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                 generation >= 5 ? QStringLiteral("Fechar a tela") : QStringLiteral("Cerra la pantalla"));
    if (generation >= 5) {
        Sair1 = PopupMenu3->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
        AddTranslation(QStringLiteral("Sair1"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("&Exit")});
        AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Hint"),
                       {QStringLiteral("Fechar a tela"), QStringLiteral("Cerrar la pantalla"), QStringLiteral("Close the screen")});
    } else {
        Sair1 = PopupMenu3->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Salir"), QKeySequence(Qt::Key_Escape));
        AddTranslation(QStringLiteral("Sair1"), QStringLiteral("Caption"), {QStringLiteral("&Salir"), QStringLiteral("&Salir"), QStringLiteral("&Exit")});
        AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Hint"),
                       {QStringLiteral("Cerra la pantalla"), QStringLiteral("Cerrar la pantalla"), QStringLiteral("Close the screen")});
    }
    AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("&Exit")});
    // The menu item, with its Escape shortcut, clicks the button rather than closing the form, so
    // every way out offered here goes through B_SairClick and one override covers them.
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_Single_Form::contextMenuEvent(QContextMenuEvent* e) { PopupMenu3->popup(e->globalPos()); }

void TF_Single_Form::B_SairClick(QObject* sender) { TF_Global_Form::B_SairClick(sender); }
void TF_Single_Form::Sair1Click(QObject*) { B_Sair->Click(); }
void TF_Single_Form::FormCreate(QObject*) { Application::ProcessMessages(); }
void TF_Single_Form::FormShow(QObject*) {}
void TF_Single_Form::FormDestroy(QObject*) {}

// Turns Enter into a move to the next control. Grids are tested first since they use Enter to
// change column. From generation 5 on a memo keeps the key for a new line; in older screens Enter
// leaves the memo. Clearing the key stops the control from also handling it.
void TF_Single_Form::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* active = ActiveControl();
    if (isDataGrid(active)) {
        // The grid keeps the key; its selected column moves one to the right and wraps.
        gridOf(active)->SelectNextColumn();
        return;
    }
    if (generation_ >= 5 && active && (dynamic_cast<Memo*>(active) != nullptr)) return;
    key = QChar(0);
    SelectNext(true);
}

// These three buttons come without handlers; the descendant binds the ones it uses.
TF_Consult_Form::TF_Consult_Form(Form* owner) : TF_Single_Form(owner) {
    b_legenda = ToolBar1->AddButton(QStringLiteral("b_legenda"), QStringLiteral("&Legenda"));
    b_grafico = ToolBar1->AddButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"));
    b_detalhe = ToolBar1->AddButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"));
}

TF_Single_Form5::TF_Single_Form5(Form* owner) : TF_Single_Form(owner, 5) {}

TF_Consult_Form5::TF_Consult_Form5(Form* owner) : TF_Single_Form5(owner) {
    // Adds to the flags the base has set instead of replacing them. It belongs in the constructor,
    // because Qt hides a visible window when its flags change.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    // The base registered a hint with other wording for this button, so both the tooltip and the
    // translation entry are given the new one.
    AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Hint"),
                   {QStringLiteral("Fechar a janela"), QStringLiteral("Cerrar la ventana"), QStringLiteral("Close the window")});
    auto* div = new Panel(ToolBar1, QStringLiteral("ToolButton1"));
    div->resize(8, 26);
    ToolBar1->AddControl(div);
    b_detalhe = ToolBar1->AddButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"), QStringLiteral("Exibir detalhes do item selecionado"));
    b_grafico = ToolBar1->AddButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"), QStringLiteral("Exibir o gráfico da consulta"));
    // Stays hidden until a descendant with a chart shows it.
    b_grafico->setVisible(false);
    b_imprime = ToolBar1->AddButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir os dados da consulta"));
    B_Localiza = ToolBar1->AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    AddTranslation(QStringLiteral("b_detalhe"), QStringLiteral("Caption"), {QStringLiteral("&Detalhes"), QStringLiteral("&Detalles"), QStringLiteral("&Details")});
    AddTranslation(QStringLiteral("b_imprime"), QStringLiteral("Caption"), {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")});
    AddTranslation(QStringLiteral("B_Localiza"), QStringLiteral("Caption"), {QStringLiteral("&Localizar"), QStringLiteral("&Localizar"), QStringLiteral("&Find")});
}

// Taking the focus away lets a pending edit reach its field before the search. An override should
// call this first.
void TF_Consult_Form5::B_LocalizaClick(QObject*) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(platform::ui::Grid& grid, int column) {
    OrdenaPeloTitulo(grid, column, InclusaoWhere::SemOrdemAnterior);
}

// Derives from the plain frame, not from TF_Single_Form, so it has no exit button, no popup menu
// and no create or show events bound; only the key handler is set up. As generation 7 it gets the
// frame's separator and then its own.
TCF_Global_Form7::TCF_Global_Form7(Form* owner) : TF_Global_Form(owner, 7) {
    KeyPreview = true;
    auto* sep = new Panel(ToolBar1, QStringLiteral("Template_Separator1"));
    sep->resize(1, 26);
    ToolBar1->AddControl(sep);
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

// Same rule for Enter as in TF_Single_Form, but without the exception for memos: here Enter moves
// on from a memo too.
void TCF_Global_Form7::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* active = ActiveControl();
    if (isDataGrid(active)) {
        gridOf(active)->SelectNextColumn();
        return;
    }
    key = QChar(0);
    SelectNext(true);
}

// Replaces the flags of the named fields completely, so anything set earlier, by SetFlagKey for
// instance, is lost. The fields also stop being required, so an empty one no longer holds back a
// post on that account.
void TCF_Global_Form7::SetFlagField(platform::db::DataSet& DataSet, const QStringList& Field,
                                    platform::db::ProviderFlagSet Flags) {
    for (const QString& name : Field) {
        auto& f = DataSet.FieldByName(name);
        f.ProviderFlags = Flags;
        f.Required = false;
    }
}

// Makes the listed keys the fields that locate a record on update. With Keys holding "ID", ID gets
// all three flags, while NOME with update and where keeps only update. Other flags of a field
// outside the list stay as they were.
void TCF_Global_Form7::SetFlagKey(platform::db::DataSet& DataSet, const QStringList& Keys) {
    using namespace platform::db;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        auto& f = DataSet.Fields(i);
        // Case matters: "id" does not match a field ID, which would then lose its where flag like
        // a field outside the list. A key name without a field is passed over silently.
        if (Keys.contains(f.FieldName(), Qt::CaseSensitive)) f.ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
        else f.ProviderFlags &= ~ProviderFlagSet(pfInWhere);
    }
}

}  // namespace velmo
