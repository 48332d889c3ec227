#include "edoc/U_PainelEDoc.h"

#include <QColor>
#include <QVBoxLayout>

namespace edoc {

platform::ui::GlobalForm<TF_eDoc_Nativo> F_eDoc_Nativo;
platform::ui::GlobalForm<TF_eDoc> F_eDoc;

TPainelEDoc::TPainelEDoc(Form* owner, const QString& nome, const QString& titulo) : Form(owner) {
    setObjectName(nome);
    SetCaption(titulo);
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

void TPainelEDoc::exibirLog(const QString& texto, TColor cor) {
    const QColor c(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    mmLog->appendHtml(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c.name(), texto.toHtmlEscaped()));
}

bool TPainelEDoc::PaginaVisivel(const platform::ui::TabSheet* pagina) const {
    return pagina && pagina->TabVisible() && pcDocumentos->ActivePage() == pagina;
}

TF_eDoc_Nativo::TF_eDoc_Nativo(Form* owner)
    : TPainelEDoc(owner, QStringLiteral("F_eDoc_Nativo"), QStringLiteral("Gerenciador de Documentos Eletrônicos")) {}

TF_eDoc::TF_eDoc(Form* owner)
    : TPainelEDoc(owner, QStringLiteral("F_eDoc"), QStringLiteral("Gerenciador de Documentos Eletrônicos - Servidor")) {}

TPainelEDoc* PainelLog() {
    if (F_eDoc.Assigned()) return F_eDoc.get();
    if (F_eDoc_Nativo.Assigned()) return F_eDoc_Nativo.get();
    return nullptr;
}

}  // namespace edoc
