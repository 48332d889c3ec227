#include "soap/WSMDFe/WSMDFe.h"

#include "soap/SGT/SGT.h"
#include "soap/WSMDFe/WSMDFeTables.h"

namespace soap::wsmdfe {

using namespace platform::net::soap;

namespace {

const Module& registered() {
    // The tables point into the URIs: both live as long as the process.
    static const sgt::Uris u = sgt::uris("IMDFe", wsnfe::kContracts, wsnfe::kContractCount);
    static const Module& m = added(tables(u, wsnfe::module()));
    return m;
}

QString defaultAddress(bool useWSDL) { return sgt::address("MDFe.svc", QStringLiteral("de MDF-e da gestão de transportes"), useWSDL); }

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& IMDFeDef() { return *registered().interfaces.begin(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

QString MDFe2::Chave() const { return manifesto.get(u"Chave").toString(); }
qint32 MDFe2::Numero() const { return qint32(manifesto.get(u"Numero").toInt()); }
qint32 MDFe2::Serie() const { return qint32(manifesto.get(u"Serie").toInt()); }
QString MDFe2::DataEmissao() const { return manifesto.get(u"DataEmissao").toString(); }
StatusMDFe MDFe2::statusMDFe() const { return StatusMDFe(manifesto.get(u"StatusMDFe").toEnum()); }
bool MDFe2::IsStatusMDFeStored() const { return manifesto.isStored(u"StatusMDFe"); }
QString MDFe2::PDF() const { return manifesto.get(u"PDF").toString(); }

qint32 RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2::NumeroTotalDeRegistro() const {
    const Value& pagina = envelope.get(u"Objeto");
    return pagina.isNil() ? 0 : qint32(pagina.message().get(u"NumeroTotalDeRegistro").toInt());
}

std::vector<MDFe2> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2::Itens() const {
    std::vector<MDFe2> itens;
    const Value& pagina = envelope.get(u"Objeto");
    if (pagina.isNil()) return itens;
    for (const Value& v : pagina.message().get(u"Itens").array())
        if (!v.isNil()) itens.push_back({v.message()});
    return itens;
}

IMDFe::IMDFe(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), IMDFeDef(), useWSDL, addr, rio, ServiceBinding{"MDFe", "BasicHttpBinding_IMDFe", defaultAddress}) {}

RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 IMDFe::BuscarMDFesPorCarga(qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                     qint32 inicio, qint32 limite) {
    const Value r = call("BuscarMDFesPorCarga", {protocoloIntegracaoCarga, EnumValue{int(tipoDocumentoRetorno)}, inicio, limite});
    return {{sgt::envelopeOf(r, Registry::instance().cls(module_, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"))}};
}

std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<IMDFe>(new IMDFe(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::wsmdfe
