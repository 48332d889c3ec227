#include "soap/WSCargas/WSCargas.h"

#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargasTables.h"
#include "soap/WSNFe/WSNFe.h"

namespace soap::wscargas {

using namespace platform::net::soap;

namespace {

const Module& registered() {
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = sgt::uris("ICargas", kContracts, kContractCount);
    static const Module& m = added(tables(u, wsnfe::module(), wscte::module()));
    return m;
}

QString defaultAddress(bool useWSDL) {
    return sgt::address("Cargas.svc", QStringLiteral("de cargas da gestão de transportes"), useWSDL);
}

std::optional<RetornoSolicitacaoCancelamento> situacaoCancelamento(const Message& m, QStringView member) {
    if (!m.isStored(member) || m.get(member).isNil()) return std::nullopt;
    return RetornoSolicitacaoCancelamento(m.get(member).toEnum());
}

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& ICargasDef() { return *registered().interfaces.begin(); }

void RegistraICargas() { registered(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

Message Protocolos4(qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido) {
    Message m = newMessage("Protocolos4");
    m.set(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga).set(u"protocoloIntegracaoPedido", protocoloIntegracaoPedido);
    return m;
}

Message Protocolos4(qint32 protocoloIntegracaoCarga) {
    Message m = newMessage("Protocolos4");
    m.set(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga);
    return m;
}

namespace {

std::optional<qint32> protocolo(const Message& p, QStringView member) {
    if (!p.isStored(member) || p.get(member).isNil()) return std::nullopt;
    return qint32(p.get(member).toInt());
}

}  // namespace

std::optional<qint32> protocoloIntegracaoCarga(const Message& protocolos) { return protocolo(protocolos, u"protocoloIntegracaoCarga"); }
std::optional<qint32> protocoloIntegracaoPedido(const Message& protocolos) { return protocolo(protocolos, u"protocoloIntegracaoPedido"); }

const Message* RetornoOfProtocolosVQbIXuKl2::Objeto() const {
    const Value& v = envelope.get(u"Objeto");
    return v.isNil() ? nullptr : &v.message();
}
bool RetornoOfProtocolosVQbIXuKl2::IsObjetoStored() const { return envelope.isStored(u"Objeto"); }

std::optional<int> CargaSituacao2::SituacaoCarga() const {
    if (!record.isStored(u"SituacaoCarga")) return std::nullopt;
    return record.get(u"SituacaoCarga").toEnum();
}
QString CargaSituacao2::NomeSituacaoCarga() const {
    const std::optional<int> s = SituacaoCarga();
    if (!s) return {};
    return enumName(Registry::instance().enumeration(registered(), "SituacaoCarga"), *s);
}
std::optional<qint32> CargaSituacao2::ProtocoloCarga() const { return protocolo(record, u"ProtocoloCarga"); }
QString CargaSituacao2::NumeroCarga() const { return record.get(u"NumeroCarga").toString(); }
QString CargaSituacao2::Mensagem() const { return record.get(u"Mensagem").toString(); }

std::vector<CargaSituacao2> RetornoOfArrayOfCargaSituacaoVQbIXuKl2::Objeto() const {
    std::vector<CargaSituacao2> itens;
    for (const Value& s : envelope.get(u"Objeto").array())
        if (!s.isNil()) itens.push_back({s.message()});
    return itens;
}
bool RetornoOfArrayOfCargaSituacaoVQbIXuKl2::IsObjetoStored() const { return envelope.isStored(u"Objeto"); }

std::optional<RetornoSolicitacaoCancelamento> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2::Objeto() const {
    return situacaoCancelamento(envelope, u"Objeto");
}
bool RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2::IsObjetoStored() const { return envelope.isStored(u"Objeto"); }

std::optional<RetornoSolicitacaoCancelamento> CargaCancelamento4::SituacaoCancelamento() const {
    return situacaoCancelamento(record, u"SituacaoCancelamento");
}
QString CargaCancelamento4::DataCancelamento() const { return record.get(u"DataCancelamento").toString(); }
QString CargaCancelamento4::MotivoCancelamento() const { return record.get(u"MotivoCancelamento").toString(); }
QString CargaCancelamento4::MotivoRejeicaoCancelamento() const { return record.get(u"MotivoRejeicaoCancelamento").toString(); }
QString CargaCancelamento4::UsuarioERP() const { return record.get(u"UsuarioERP").toString(); }
QString CargaCancelamento4::UsuarioMultisoftware() const { return record.get(u"UsuarioMultisoftware").toString(); }

std::optional<CargaCancelamento4> RetornoOfCargaCancelamentoVQbIXuKl2::Objeto() const {
    const Value& v = envelope.get(u"Objeto");
    if (v.isNil()) return std::nullopt;
    return CargaCancelamento4{v.message()};
}
bool RetornoOfCargaCancelamentoVQbIXuKl2::IsObjetoStored() const { return envelope.isStored(u"Objeto"); }

ICargas::ICargas(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), ICargasDef(), useWSDL, addr, rio, ServiceBinding{"Cargas", "BasicHttpBinding_ICargas", defaultAddress}) {}

sgt::Envelope ICargas::envelope(const char* operation, std::vector<Value> args) {
    const Operation* op = findOperation(intf_, QString::fromUtf8(operation));
    if (!op) throw std::logic_error("SOAP interface ICargas has no operation " + std::string(operation));
    const Value r = call(operation, std::move(args));
    return {sgt::envelopeOf(r, Registry::instance().cls(module_, op->result.type))};
}

RetornoOfProtocolosVQbIXuKl2 ICargas::AdicionarCarga(const Message& cargaIntegracao) {
    return {envelope("AdicionarCarga", {cargaIntegracao})};
}

RetornoOfArrayOfCargaSituacaoVQbIXuKl2 ICargas::BuscarSituacaoCarga(const Message& protocolo) {
    return {envelope("BuscarSituacaoCarga", {protocolo})};
}

RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 ICargas::SolicitarCancelamentoDaCarga(qint32 protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                                                                      const QString& usuarioERPSolicitouCancelamento) {
    return {envelope("SolicitarCancelamentoDaCarga", {protocoloIntegracaoCarga, motivoDoCancelamento, usuarioERPSolicitouCancelamento})};
}

RetornoOfCargaCancelamentoVQbIXuKl2 ICargas::ConsultarDetalhesCancelamentoDaCarga(qint32 protocoloIntegracaoCarga) {
    return {envelope("ConsultarDetalhesCancelamentoDaCarga", {protocoloIntegracaoCarga})};
}

std::unique_ptr<ICargas> GetICargas(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<ICargas>(new ICargas(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::wscargas
