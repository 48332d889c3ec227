#include "soap/WS_CEP/WS_CEP.h"

namespace soap::ws_cep {

using namespace platform::net::soap;

namespace {

constexpr const char* kNs = "urn:U_Korvid-IKorvidCep";
constexpr const char* kTypes = "urn:ActionWebService";

const Module kModule{
    "WS_CEP",
    {
        {"CepStruct", "CepStruct", kTypes,
         {{"cod_munic", Kind::String, nullptr, Always},
          {"cep", Kind::String, nullptr, Always},
          {"endereco", Kind::String, nullptr, Always},
          {"uf", Kind::String, nullptr, Always},
          {"nome_munic", Kind::String, nullptr, Always},
          {"bairro", Kind::String, nullptr, Always}}},
    },
    {
        {"CepStructArray", "CepStructArray", kTypes, Kind::Class, "CepStruct", "item"},
    },
    {},
    {
        {"IKorvidCep", kNs, "urn:U_Korvid-IKorvidCep#%operationName%", Style::Rpc, Version::Soap11,
         {
             // The data-provider operations of the server's interface: never called from here.
             {"AS_ApplyUpdates",
              {{"ProviderName", Kind::String}, {"Delta", Kind::Xml}, {"MaxErrors", Kind::Int}, {"OwnerData", Kind::Xml}, {"ErrorCount", Kind::Int}},
              {"return", Kind::Xml},
              true},
             {"AS_GetRecords",
              {{"ProviderName", Kind::String},
               {"Count", Kind::Int},
               {"Options", Kind::Int},
               {"CommandText", Kind::String},
               {"Params", Kind::Xml},
               {"OwnerData", Kind::Xml},
               {"RecsOut", Kind::Int}},
              {"return", Kind::Xml},
              true},
             {"AS_DataRequest", {{"ProviderName", Kind::String}, {"Data", Kind::Xml}}, {"return", Kind::Xml}, true},
             {"AS_GetProviderNames", {}, {"return", Kind::Xml}, true},
             {"AS_GetParams", {{"ProviderName", Kind::String}, {"OwnerData", Kind::Xml}}, {"return", Kind::Xml}, true},
             {"AS_RowRequest",
              {{"ProviderName", Kind::String}, {"Row", Kind::Xml}, {"RequestType", Kind::Int}, {"OwnerData", Kind::Xml}},
              {"return", Kind::Xml},
              true},
             {"AS_Execute", {{"ProviderName", Kind::String}, {"CommandText", Kind::String}, {"Params", Kind::Xml}, {"OwnerData", Kind::Xml}}, {}, true},
             {"ConsultaCep", {{"pHashAut", Kind::String}, {"cep", Kind::String}, {"pInfo", Kind::String}}, {"return", Kind::Array, "CepStructArray"}},
             {"ConsultaEndereco",
              {{"pHashAut", Kind::String},
               {"endereco", Kind::String},
               {"bairro", Kind::String},
               {"nome_munic", Kind::String},
               {"uf", Kind::String},
               {"limit", Kind::Int},
               {"pInfo", Kind::String}},
              {"return", Kind::Array, "CepStructArray"}},
         }, {}, 4 /* the addresses of one postal code */},
    },
};

const Module& registered() {
    static const bool once = (Registry::instance().add(kModule), true);
    (void)once;
    return kModule;
}

QString defaultAddress(bool useWSDL) {
    const QString base = platform::net::soap::httpsBase("VELMO_SERVICO_CEP", QStringLiteral("de consulta de CEP"));
    return base + (useWSDL ? QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/IKorvidCep") : QStringLiteral("/WS/ConsultaCepWS.dll/soap/IKorvidCep"));
}

CepStructArray messages(const Value& v) {
    CepStructArray out;
    for (const Value& item : v.array())
        out.push_back(item.isNil() ? newCepStruct() : item.message());
    return out;
}

}  // namespace

const Module& module() { return registered(); }

const ClassDef& CepStruct() { return Registry::instance().cls(registered(), "CepStruct"); }

Message newCepStruct() { return Message(CepStruct()); }

IKorvidCep::IKorvidCep(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), *kModule.interfaces.begin(), useWSDL, addr, rio, ServiceBinding{"IKorvidCepservice", "IKorvidCepPort", defaultAddress}) {}

CepStructArray IKorvidCep::ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) {
    return messages(call("ConsultaCep", {pHashAut, cep, pInfo}));
}

CepStructArray IKorvidCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro, const QString& nome_munic,
                                            const QString& uf, int limit, const QString& pInfo) {
    return messages(call("ConsultaEndereco", {pHashAut, endereco, bairro, nome_munic, uf, limit, pInfo}));
}

std::unique_ptr<IKorvidCep> GetIKorvidCep(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<IKorvidCep>(new IKorvidCep(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::ws_cep
