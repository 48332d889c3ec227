// The document-server panel's steps after a send: the payment supplier's requests, the slips of
// the sent notes, the expedition files mailed and the numbering refreshed, through the same code
// as the in-process panel.
#include <QFileInfo>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/os/Folders.h"

namespace edoc {

PassosAposEnvioNFe& PassosAposEnvio() {
    static PassosAposEnvioNFe p;
    return p;
}

QString GetNomeDiretorioTemp() {
    const QString pasta = velmo::GetNomeDiretorioTemp();
    const QFileInfo info(pasta);
    if (pasta.isEmpty() || !info.isDir() || !info.isWritable()) return {};
    return pasta;
}

QString TF_eDoc::GetNomeDiretorioTemp() const { return edoc::GetNomeDiretorioTemp(); }

void TF_eDoc::validarPreAutorizacaoSupplierPay() {
    if (auto& f = PassosAposEnvio().ValidarPreAutorizacaoSupplierPay) f(*this);
}

void TF_eDoc::enviarFaturamentoSupplierPay() {
    if (auto& f = PassosAposEnvio().EnviarFaturamentoSupplierPay) f(*this);
}

void TF_eDoc::solicitarBoletosSupplierPay() {
    if (auto& f = PassosAposEnvio().SolicitarBoletosSupplierPay) f(*this);
}

void TF_eDoc::solicitarCancelamentoSupplierPay(long long idNota) {
    if (auto& f = PassosAposEnvio().CancelarFaturamentoSupplierPay) f(*this, idNota);
}

void TF_eDoc::gerarBoletosNotas(platform::db::Query& notas) {
    if (auto& f = PassosAposEnvio().GerarBoletosNotas) f(*this, notas);
}

void TF_eDoc::gerarEnviarBoletos(platform::db::Query& notas, bool operacao) {
    if (auto& f = PassosAposEnvio().GerarEnviarBoletos) f(*this, notas, operacao ? 1 : 0);
}

bool TF_eDoc::verificarHomologacaoBoletosNotas() {
    auto& f = PassosAposEnvio().VerificarHomologacaoBoletosNotas;
    return f && f();
}

void TF_eDoc::enviarArquivoExpedicaoEmail() {
    if (auto& f = PassosAposEnvio().EnviarArquivoExpedicaoEmail) f(*this, GetNomeDiretorioTemp());
}

void TF_eDoc::atualizarNumeracaoNota(platform::db::Query& notas) {
    if (!notas.Active() || notas.IsEmpty()) return;
    if (auto& f = PassosAposEnvio().AtualizarNumeracaoNota)
        f(retornarQueryAtiva(), notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), &notas);
}

}  // namespace edoc
