#pragma once
// Client of the postal-code service: addresses by postal code and postal codes by address,
// an RPC/encoded SOAP 1.1 service. Its host is the setting VELMO_SERVICO_CEP (an https base
// address); there is no built-in host.
#include <QString>

#include <memory>
#include <vector>

#include "platform/net/SoapClient.h"

namespace soap::ws_cep {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
const platform::net::soap::ClassDef& CepStruct();
// A new CepStruct: cod_munic, cep, endereco, uf, nome_munic, bairro.
Message newCepStruct();
using CepStructArray = std::vector<Message>;

class IKorvidCep : public platform::net::soap::Proxy {
public:
    // Both raise SoapFault for a fault of the service and NetError for every other failure.
    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo);
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro, const QString& nome_munic,
                                    const QString& uf, int limit, const QString& pInfo);

private:
    friend std::unique_ptr<IKorvidCep> GetIKorvidCep(bool, const QString&, HttpRio*);
    IKorvidCep(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the default address on the configured host (its description address
// with UseWSDL); HTTPRIO, when given, stays the caller's. NetError when the host is needed and
// not configured, or is not an https address.
std::unique_ptr<IKorvidCep> GetIKorvidCep(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::ws_cep
