#include "soap/WSCTe/WSCTe.h"

#include "soap/WSCTe/WSCTeTables.h"
#include "soap/WSNFe/WSNFe.h"

namespace soap::wscte {

using namespace platform::net::soap;

namespace {

const Module& registered() {
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = sgt::uris("ICTe", kContracts, kContractCount);
    static const Module& m = added(tables(u, wsnfe::module()));
    return m;
}

QString defaultAddress(bool useWSDL) {
    return sgt::address("CTe.svc", QStringLiteral("de CT-e da gestão de transportes"), useWSDL);
}

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& ICTeDef() { return *registered().interfaces.begin(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

std::optional<qint32> CTe4::PrimeiroProtocoloDePedido() const {
    const Array& protocolos = record.get(u"ProtocolosDePedidos").array();
    if (protocolos.empty()) return std::nullopt;
    return qint32(protocolos.front().toInt());
}
qint32 CTe4::Numero() const { return qint32(record.get(u"Numero").toInt()); }
qint32 CTe4::Serie() const { return qint32(record.get(u"Serie").toInt()); }
QString CTe4::Chave() const { return record.get(u"Chave").toString(); }
QString CTe4::DataEmissao() const { return record.get(u"DataEmissao").toString(); }
std::optional<int> CTe4::SituacaoCTeSefaz() const {
    if (!record.isStored(u"SituacaoCTeSefaz")) return std::nullopt;
    return record.get(u"SituacaoCTeSefaz").toEnum();
}
QString CTe4::XML() const { return record.get(u"XML").toString(); }
QString CTe4::PDF() const { return record.get(u"PDF").toString(); }

std::vector<CTe4> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2::Itens() const {
    std::vector<CTe4> itens;
    const Value& pagina = envelope.get(u"Objeto");
    if (pagina.isNil()) return itens;
    for (const Value& cte : pagina.message().get(u"Itens").array())
        if (!cte.isNil()) itens.push_back({cte.message()});
    return itens;
}

qint32 RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2::NumeroTotalDeRegistro() const {
    const Value& pagina = envelope.get(u"Objeto");
    return pagina.isNil() ? 0 : qint32(pagina.message().get(u"NumeroTotalDeRegistro").toInt());
}

ICTe::ICTe(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), ICTeDef(), useWSDL, addr, rio, ServiceBinding{"CTe", "BasicHttpBinding_ICTe", defaultAddress}) {}

RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 ICTe::BuscarCTesPorCarga(qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                  qint32 inicio, qint32 limite) {
    const Value r = call("BuscarCTesPorCarga", {protocoloIntegracaoCarga, EnumValue{int(tipoDocumentoRetorno)}, inicio, limite});
    return {sgt::envelopeOf(r, Registry::instance().cls(registered(), "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"))};
}

std::unique_ptr<ICTe> GetICTe(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<ICTe>(new ICTe(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::wscte
