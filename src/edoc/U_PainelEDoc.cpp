#include "edoc/U_PainelEDoc.h"

#include <QColor>
#include <QVBoxLayout>

namespace edoc {

platform::ui::GlobalForm<TF_eDoc> F_eDoc;

TF_eDoc::TF_eDoc(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_eDoc"));
    SetCaption(QStringLiteral("Gerenciador de Documentos Eletrônicos - Servidor"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);
    pcDocumentos = new platform::ui::PageControl(this, QStringLiteral("pcDocumentos"));
    TabSheetNFe = pcDocumentos->AddPage(QStringLiteral("TabSheetNFe"), QStringLiteral("NF-e"));
    TabSheetNFSe = pcDocumentos->AddPage(QStringLiteral("TabSheetNFSe"), QStringLiteral("NFS-e"));
    mmLog = new platform::ui::Memo(this, QStringLiteral("mmLog"));
    mmLog->setReadOnly(true);
    layout->addWidget(pcDocumentos, 3);
    layout->addWidget(mmLog, 1);
}

void TF_eDoc::exibirLog(const QString& texto, TColor cor) {
    const QColor c(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    mmLog->appendHtml(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c.name(), texto.toHtmlEscaped()));
}

TPainelEDoc* PainelLog() {
    if (F_eDoc.Assigned()) return F_eDoc.get();
    if (F_eDoc_Nativo.Assigned()) return F_eDoc_Nativo.get();
    return nullptr;
}

}  // namespace edoc
