#include "frame/C_DetailGrid7.h"

namespace velmo {

using namespace platform::ui;

TCF_DetailGrid7::TCF_DetailGrid7(Form* owner) : TCF_Global_Form7(owner) {
    setObjectName(QStringLiteral("CF_DetailGrid7"));
    Detail_PopupMenu = new PopupMenu(this, QStringLiteral("Detail_PopupMenu"));
    Novo1 = Detail_PopupMenu->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = Detail_PopupMenu->AddItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = Detail_PopupMenu->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    Detail_PopupMenu->addSeparator();
    // Descendants attach the child menu to their grids.
    Child_PopupMenu = new PopupMenu(this, QStringLiteral("Child_PopupMenu"));
    Adiciona1 = new MenuItem(Child_PopupMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = new MenuItem(Child_PopupMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1 = new MenuItem(Child_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Child_PopupMenu->addAction(Adiciona1);
    Child_PopupMenu->addAction(Modifica1);
    Child_PopupMenu->addAction(Exclui1);
    B_Novo = ToolBar1->AddButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Gravar e inserir um registro"));
    B_Grava = ToolBar1->AddButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela"));
    auto* sep = new Panel(ToolBar1, QStringLiteral("Template_Separator2"));
    sep->resize(1, 26);
    ToolBar1->AddControl(sep);
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { B_Novo2Click(s); };
    Grava1->OnClick = [this](QObject* s) { B_Grava2Click(s); };
}

void TCF_DetailGrid7::B_NovoClick(QObject* sender) {
    if (OnShow) OnShow(sender);
}

}  // namespace velmo
