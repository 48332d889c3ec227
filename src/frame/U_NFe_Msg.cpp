#include "frame/U_NFe_Msg.h"

#include <QHeaderView>
#include <QTableWidget>

namespace velmo {

using namespace platform::ui;

platform::ui::GlobalForm<TF_NFe_Msg> F_NFe_Msg;

TF_NFe_Msg::TF_NFe_Msg(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_NFe_Msg"));
    setWindowTitle(QStringLiteral("Atenção"));
    resize(500, 233);
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    Label1->setGeometry(8, 8, 480, 16);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(3);
    StringGrid1->horizontalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setGeometry(8, 28, 486, 150);
    BitBtn_Ok = new Button(this, QStringLiteral("BitBtn_Ok"), QStringLiteral("OK"));
    BitBtn_Ok->setGeometry(300, 186, 90, 28);
    BitBtn_Dica = new Button(this, QStringLiteral("BitBtn_Dica"), QStringLiteral("Dica >>"));
    BitBtn_Dica->setGeometry(400, 186, 90, 28);
    Panel_Dica = new Panel(this, QStringLiteral("Panel_Dica"));
    Panel_Dica->setGeometry(8, 222, 486, 140);
    auto* gb = new GroupBox(Panel_Dica, QStringLiteral("GroupBox1"), QStringLiteral("Dica"));
    gb->setGeometry(0, 0, 486, 140);
    Memo_Dica = new Memo(gb, QStringLiteral("Memo1"));
    Memo_Dica->setGeometry(8, 18, 470, 114);
    Memo_Dica->setReadOnly(true);
    Memo_Dica->setPlainText(QStringList{
        QStringLiteral("Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal "),
        QStringLiteral("Eletrônica, por favor, verifique as seguintes situações:"), QString(),
        QStringLiteral("- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP "),
        QStringLiteral("cadastrado no sistema;"), QString(),
        QStringLiteral("- No cadastro de CEP verifique se o campo Cidade está preenchido;")}.join(u'\n'));
    BitBtn_Ok->OnClick = [this](QObject* s) { BitBtn_OkClick(s); };
    BitBtn_Dica->OnClick = [this](QObject* s) { BitBtn_DicaClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, short mtx_linha) {
    int n = std::max(0, std::min<int>(mtx_linha, int(mtx_nota.size())));
    StringGrid1->setRowCount(n);
    StringGrid1->setColumnWidth(0, 100);
    StringGrid1->setColumnWidth(1, 60);
    StringGrid1->setColumnWidth(2, 326);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) StringGrid1->setItem(i, c, new QTableWidgetItem(mtx_nota[size_t(i)][size_t(c + 1)]));
}

void TF_NFe_Msg::FormShow(QObject*) {
    SetActiveControl(BitBtn_Dica);
    Panel_Dica->setVisible(false);
    resize(width(), 233);
}

void TF_NFe_Msg::BitBtn_DicaClick(QObject*) {
    bool show = !Panel_Dica->isVisibleTo(this);
    Panel_Dica->setVisible(show);
    BitBtn_Dica->setText(show ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    resize(width(), show ? 370 : 233);
}

void TF_NFe_Msg::BitBtn_OkClick(QObject*) { Close(); }

}  // namespace velmo
