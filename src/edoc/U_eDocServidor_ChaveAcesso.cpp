// The access keys of the NF-e and DF-e tabs: a click on a key text opens the copy menu at the
// mouse, and the menu copies the key of the text that was clicked.
#include <QBoxLayout>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

#include "edoc/U_PainelEDoc.h"
#include "platform/db/DataSet.h"

namespace edoc {

using namespace platform::ui;

void TF_eDoc::montaChaveAcesso() {
    ppChaveAcesso = new PopupMenu(this, QStringLiteral("ppChaveAcesso"));
    CopiarChaveAcesso1 = ppChaveAcesso->AddItem(QStringLiteral("CopiarChaveAcesso1"), QStringLiteral("Copiar Chave Acesso"), {}, false);
    CopiarChaveAcesso1->OnClick = [this](QObject* s) { CopiarChaveAcesso1Click(s); };
    const auto texto = [this](TabSheet* aba, const char* nome, DataSource* ds, const char* campo) {
        auto* t = new DBText(aba, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        t->setCursor(Qt::PointingHandCursor);
        t->setTextInteractionFlags(Qt::NoTextInteraction);
        t->OnClick = [this](QObject* s) { DBText4Click(s); };
        if (auto* l = qobject_cast<QBoxLayout*>(aba->layout())) l->addWidget(t);
        return t;
    };
    DBText4 = texto(TabSheetNFe, "DBText4", DS_NFe, "CHAVE_ACESSO");
    DBText18 = texto(TabSheetNotasDestinadas, "DBText18", DS_NotasDestinadas, "CHAVE_ACESSO_NFE");
}

void TF_eDoc::DBText4Click(QObject* sender) {
    origemChaveAcesso_ = sender;
    ppChaveAcesso->popup(QCursor::pos());
}

void TF_eDoc::CopiarChaveAcesso1Click(QObject*) {
    // The DF-e tab's text names its own note's key, not the NF-e tab's current row.
    const bool dfe = origemChaveAcesso_ && origemChaveAcesso_ == DBText18;
    platform::db::DataSet* d = dfe ? Q_NotasDestinadas : Q_NFe;
    if (!d || !d->Active() || d->IsEmpty()) return;
    QGuiApplication::clipboard()->setText(d->FieldByName(dfe ? QStringLiteral("CHAVE_ACESSO_NFE") : QStringLiteral("CHAVE_ACESSO")).AsString());
}

}  // namespace edoc
