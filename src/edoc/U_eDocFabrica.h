#pragma once
// The e-document factory: the panel that serves a company (the document server's for messenger
// "M", the in-process one otherwise), the company's e-document parameters it reads, and the
// set-up of the fiscal kit's components from their ini files and those parameters.
#include <QString>

#include <memory>

#include "edoc/IImplementsEdoc.h"

namespace platform::fiscal {
class TspdNFe;
class TspdNFCe;
class TspdCTe;
class TspdMDFe;
}  // namespace platform::fiscal

namespace edoc {

// The company's e-document parameters of the last LoadEDocParameters (empty before the first and
// after the library's exit). The certificate password stays here, never in a log or a message.
extern QString vMensageiro, vCNPJ, vUF, vCaminhoCertificado, vSenhaCertificado, vArquivoLogo;

// Reads the company's parameters (velmo_nfe.parametros with its company and state) into the six
// values; a company without a row empties all six. Raises only the database's errors.
void LoadEDocParameters(long long codigoEmpresa);
// The company's MENSAGEIRO as stored (empty without a row).
QString RetornaMensageiroEdoc(long long codigoEmpresa);
// Empties the six values (the library's exit).
void LimpaParametrosEDoc();

// A new panel for the company, owned by the returned reference: released, the panel is freed and
// its holder (F_eDoc, F_eDoc_Nativo) clears itself. Exactly "M" gives the document-server panel;
// anything else (no row too) the in-process panel with its NF-e, CT-e and MDF-e components set
// up. The document kind (0 notes and loads, 2 manifests) is accepted and not used. A kit set-up
// failure propagates.
std::unique_ptr<IImplementsEdoc> CreateEDocInterface(int tipoDocumento, long long empresa);
std::unique_ptr<IImplementsEdoc> CreateEDocInterface(long long empresa);

// The set-up of a component with the values of the last LoadEDocParameters: the kind's ini file
// beside the host executable ("nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini",
// "nfceConfig.ini"); without it the component keeps what it has. With it: no automatic update of
// the server-address file, the file loaded, CNPJ, UF, certificate file and password, and the
// document's logo when vArquivoLogo is set. The component's errors propagate.
void ConfiguraComponenteNFe(platform::fiscal::TspdNFe& componente);
void ConfiguraComponenteCTe(platform::fiscal::TspdCTe& componente);
void ConfiguraComponenteMDFe(platform::fiscal::TspdMDFe& componente);
void ConfiguraComponenteNFCe(platform::fiscal::TspdNFCe& componente);
// A new component for the company: parameters loaded, then set up; the caller owns it.
std::unique_ptr<platform::fiscal::TspdNFe> CriaComponenteNFe(long long codigoEmpresa);
std::unique_ptr<platform::fiscal::TspdCTe> CriaComponenteCTe(long long codigoEmpresa);
std::unique_ptr<platform::fiscal::TspdNFCe> CriaComponenteNFCe(long long codigoEmpresa);

// Hands the factory and the NF-e component to the billing workspace; called at the library's
// start-up.
void RegistraEDocNativo();

}  // namespace edoc
