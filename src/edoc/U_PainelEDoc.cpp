/*
 * Sets up the document-server panel and hands its manifest, service-note and parameter calls to
 * the modules that do the work. PainelLog lets other code find a panel to log to, preferring this
 * one over the in-process panel.
 */
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_eDoc_MDFe.h"

#include <QColor>
#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

platform::ui::GlobalForm<TF_eDoc> F_eDoc;

TF_eDoc::TF_eDoc(Form* owner) : Form(owner), servidor(this) {
    setObjectName(QStringLiteral("F_eDoc"));
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    resize(1060, 640);
    montaTela();
    // Must follow montaTela, which creates the label; the coupon client was constructed before it
    // existed.
    NFCe.lblAmbiente = lblAmbiente;
}

void TF_eDoc::carregarParametrosEdoc(const QVariant& cnpj, int codigoEmpresa) {
    // A company of 0 falls back to that of the active list. The client reports failure as text, so
    // an empty answer means success.
    const QString erro = servidor.carregar(codigoEmpresa ? codigoEmpresa : empresaAtiva(), cnpj);
    if (erro.isEmpty()) return;
    platform::ui::MessageBox(
        QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.") + u'\r' + erro,
        windowTitle(), platform::ui::MB_OK | platform::ui::MB_ICONERROR);
}

void TF_eDoc::parametroControleDataFaturamento(int p, const QString& data, int empresa) {
    vParametroDataFaturamento = p;
    vDataFaturamento = data;
    vCodigoEmpresa = empresa;
}
void TF_eDoc::gerenciarMDFe() { edoc::gerenciarMDFe(*this); }
void TF_eDoc::gerenciarNFSe(long long id_nota_fiscal) { TNFSeServidor(*this).gerenciarNFSe(id_nota_fiscal); }
void TF_eDoc::fncSetIdentificador(const QString& pIdentificador) { vIdentificador = pIdentificador; }

TPainelEDoc* PainelLog() {
    if (F_eDoc.Assigned()) return F_eDoc.get();
    if (F_eDoc_Nativo.Assigned()) return F_eDoc_Nativo.get();
    return nullptr;
}

}  // namespace edoc
