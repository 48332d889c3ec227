/*
 * A small modal window that shows the OBSERVACAO field of the data source its caller passes in.
 * The constructor builds the controls and binds the memo, and the show handler then sets the
 * scroll bars from the text.
 */
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <QVBoxLayout>

namespace receivables {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Observacao_Instrucao> F_Titulo_Receber_Novo_Observacao_Instrucao;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(Form* owner, DataSource* instrucoes)
    : TFilter(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    setWindowTitle(QStringLiteral("Observação Instrução"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Titulo_Receber_Novo_Observacao_Instrucao = this;
    // One button on the tool bar: the base's OK and Cancel give way to "&Sair".
    B_OK->setVisible(false);
    B_Cancela->setVisible(false);
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    ToolBar1->PlaceInOrder();
    // Leaving always reports mrCancel, so the caller cannot tell from the result whether the text
    // was edited.
    B_Sair->OnClick = [this](QObject*) { SetModalResult(mrCancel); };
    auto* v = new QVBoxLayout(Panel_Client);
    v->addWidget(DBMemo1 = new DBMemo(Panel_Client, QStringLiteral("DBMemo1"), instrucoes, QStringLiteral("OBSERVACAO")));
    DBMemo1->SetMaxLength(1024);
    DBMemo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    resize(520, 300);
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(QObject*) {
    DBMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured on show, not while typing: 500 characters leave the bar hidden, 501 display it.
    DBMemo1->setVerticalScrollBarPolicy(DBMemo1->Text().size() > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace receivables
