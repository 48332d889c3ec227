#include "soap/InvoiceCareServices1/InvoiceCareServices1.h"

#include <string>

namespace soap::invoicecare {

using namespace platform::net::soap;

namespace {

struct Uris {
    std::string ns, action;
};

const Module& tables(const Uris& u) {
    static const Module m{
        "InvoiceCareServices1",
        {},
        {},
        {},
        {{"InvoiceCareServicesSoap", u.ns.c_str(), u.action.c_str(), Style::Document, Version::Soap11,
          {{"ObterDadosNFe",
            {{"userName", Kind::String}, {"Password", Kind::String}, {"chaveNFe", Kind::String}},
            {"ObterDadosNFeResult", Kind::String},
            true},
           {"ObterListagemNFe",
            {{"userName", Kind::String}, {"Password", Kind::String}, {"tipoNfe", Kind::Int}, {"PeriodoMesAno", Kind::String}},
            {"ObterListagemNFeResult", Kind::String},
            true}}}},
    };
    return m;
}

const Module& registered() {
    static const std::string ns = setting("VELMO_INVOICECARE_NAMESPACE", "http://tempuri.org/");
    static const Uris u{ns, ns + "%operationName%"};
    static const Module& m = added(tables(u));
    return m;
}

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& InvoiceCareServicesSoapDef() { return *registered().interfaces.begin(); }

}  // namespace soap::invoicecare
