/*
 * Builds the modal dialog that edits one attachment row of its opener and registers it, with the
 * purchase note viewer, under their class names. A chosen file travels two ways: its full path
 * stays in arquivoAnexado for whoever stores the content, and its bare name goes into NOME_ARQUIVO
 * of the current row. FormShow empties the path at each showing, so the member speaks for the
 * present showing alone. Grava leaves the saving to the base and puts the path back when that
 * fails.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace payables {

using namespace platform::ui;

TDialogoAnexo::TDialogoAnexo(Form* owner, const Nomes& n) : TF_DetailGrid5(owner) {
    setObjectName(QString::fromLatin1(n.objeto));
    setWindowTitle(QString::fromUtf8(n.titulo));
    resize(560, 260);
    // Bound to the opener's list at each opening (the base's ListSource).
    DS_Anexo = new DataSource(this, QStringLiteral("DS_Anexo"), nullptr);
    // DS_Anexo is created without a data set and handed to the base as its ListSource, so both
    // data edits below show nothing until the opener's list is bound to it.
    ListSource = DS_Anexo;
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    lblArquivo = new Label(Panel_Client, QString::fromLatin1(n.rotuloArquivo), QStringLiteral("Arquivo"));
    edtArquivo = new DBEdit(Panel_Client, QString::fromLatin1(n.arquivo), DS_Anexo, QStringLiteral("NOME_ARQUIVO"));
    edtArquivo->SetReadOnly(true);
    SetColor(edtArquivo, clMenu());
    B_Anexo = new SpeedButton(Panel_Client, QStringLiteral("B_Anexo"), QStringLiteral("..."));
    B_Anexo->setToolTip(QStringLiteral("Escolher o arquivo (F3)"));
    lblDescricao = new Label(Panel_Client, QString::fromLatin1(n.rotuloDescricao), QString::fromUtf8("Descrição"));
    edtDescricao = new DBMemo(Panel_Client, QString::fromLatin1(n.descricao), DS_Anexo, QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(250);
    g->addWidget(lblArquivo, 0, 0);
    g->addWidget(edtArquivo, 0, 1);
    g->addWidget(B_Anexo, 0, 2);
    g->addWidget(lblDescricao, 1, 0, Qt::AlignTop);
    g->addWidget(edtDescricao, 1, 1, 1, 2);
    g->setColumnStretch(1, 1);
    FirstTabField = edtArquivo;
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Anexo->OnClick = [this](QObject* s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { edtArquivoKeyDown(s, k); };
}

void TDialogoAnexo::FormShow(QObject* sender) {
    // Cleared before the base's FormShow runs, so a path left from the previous row can't be
    // stored with this one.
    arquivoAnexado.clear();
    FocaSePuder(edtArquivo);
    TF_DetailGrid5::FormShow(sender);
}

void TDialogoAnexo::B_AnexoClick(QObject*) {
    FileRequest pedido;
    pedido.filter = QStringLiteral("*.*");
    // A cancelled chooser or an empty name leaves both the earlier path and the row as they were.
    if (!DialogService::Instance().OpenDialog(pedido) || pedido.fileName.isEmpty()) return;
    arquivoAnexado = pedido.fileName;
    // The row gets the name without its folder: /docs/nota.pdf is kept whole in arquivoAnexado and
    // written here as nota.pdf. Without a MainTable just the path is kept.
    if (MainTable) MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetValue(QFileInfo(pedido.fileName).fileName());
    FocaSePuder(edtDescricao);
}

void TDialogoAnexo::edtArquivoKeyDown(QObject*, int& key) {
    if (key == Qt::Key_F3 && B_Anexo->isEnabled()) B_Anexo->Click();
}

void TDialogoAnexo::B_NovoClick(QObject* sender) {
    FocaSePuder(edtArquivo);
    TF_DetailGrid5::B_NovoClick(sender);
}

void TDialogoAnexo::Grava() {
    // The copy is taken before the base save, because the member may no longer hold the path by
    // the time the exception is caught.
    const QString escolhido = arquivoAnexado;
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        // The row went back to edit: the file is still the one to store.
        arquivoAnexado = escolhido;
        // Rethrown so that the caller still learns that the save failed.
        throw;
    }
}

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(Form* owner)
    : TDialogoAnexo(owner, {"F_Titulo_Pagar_Detalhe_Anexos", "Título Pagar Detalhe Anexos", "DBEdit_Arquivo", "lblArquivo",
                            "DBMemo_Descricao", "lblDescricao"}) {}

void RegistraAnexosTituloPagar() {
    ScreenRegistry::Register({QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Titulo_Pagar_Detalhe_Anexos>(dono); }, ModalRule::Modal, {}});
    // Takes ties the opener's AnexosNotaEntrada argument to AbreAnexos, which receives the note's
    // key.
    ScreenRegistry::Register(ScreenDef{QString::fromLatin1(kTituloPagarAnexosNotaEntrada),
                              [](Form* dono) -> Form* { return Form::Create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(dono); }, ModalRule::Modal, {}}
                                  .Takes(&TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreAnexos));
}

}  // namespace payables
