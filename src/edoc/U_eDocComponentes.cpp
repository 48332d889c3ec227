// The set-up of the fiscal kit's components for a company.
#include <QFileInfo>

#include "edoc/U_eDocFabrica.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"

namespace edoc {

namespace {

// 1. to 6., for the component's ini file and its document's print settings.
void configura(platform::fiscal::TspdComponente& c, const char* ini, platform::fiscal::TConfiguracaoDocumento& impressao) {
    // The name is appended without a separator, so the folder text has to end in one.
    const QString arquivo = platform::os::executableFolder() + QString::fromLatin1(ini);
    // Without its ini file the component stays as constructed: no CNPJ, UF, certificate or logo is
    // set, and no error is raised.
    if (!QFileInfo(arquivo).isFile()) return;
    c.AtualizarArquivoServidores = false;
    c.LoadConfig(arquivo);
    // The company's values are written after LoadConfig, so they have the last word over what the
    // ini file holds.
    c.CNPJ = vCNPJ;
    c.UF = vUF;
    c.DefineCertificado(vCaminhoCertificado, vSenhaCertificado);
    // An empty vArquivoLogo leaves the logo setting as it stands after the load.
    if (!vArquivoLogo.isEmpty()) impressao.LogotipoEmitente = vArquivoLogo;
}

}  // namespace

void ConfiguraComponenteNFe(platform::fiscal::TspdNFe& c) { configura(c, "nfeConfig.ini", c.DanfeSettings); }
void ConfiguraComponenteCTe(platform::fiscal::TspdCTe& c) { configura(c, "cteConfig.ini", c.DacteSettings); }
void ConfiguraComponenteMDFe(platform::fiscal::TspdMDFe& c) { configura(c, "mdfeConfig.ini", c.DAMDFESettings); }
void ConfiguraComponenteNFCe(platform::fiscal::TspdNFCe& c) { configura(c, "nfceConfig.ini", c.DanfceSettings); }

// codigoEmpresa goes only to LoadEDocParameters; configura reads shared variables such as vCNPJ,
// so the load has to come first. The caller owns the result, which is an object even when the ini
// file is absent.
std::unique_ptr<platform::fiscal::TspdNFe> CriaComponenteNFe(long long codigoEmpresa) {
    auto c = std::make_unique<platform::fiscal::TspdNFe>();
    LoadEDocParameters(codigoEmpresa);
    ConfiguraComponenteNFe(*c);
    return c;
}

std::unique_ptr<platform::fiscal::TspdCTe> CriaComponenteCTe(long long codigoEmpresa) {
    auto c = std::make_unique<platform::fiscal::TspdCTe>();
    LoadEDocParameters(codigoEmpresa);
    ConfiguraComponenteCTe(*c);
    return c;
}

std::unique_ptr<platform::fiscal::TspdNFCe> CriaComponenteNFCe(long long codigoEmpresa) {
    auto c = std::make_unique<platform::fiscal::TspdNFCe>();
    LoadEDocParameters(codigoEmpresa);
    ConfiguraComponenteNFCe(*c);
    return c;
}

}  // namespace edoc
