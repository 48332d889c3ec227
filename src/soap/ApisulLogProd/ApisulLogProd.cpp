/*
 * Offers the trip-registration service as typed methods over the generic SOAP proxy. Each
 * operation hands its name and arguments to chama, which makes the call and gives back a result
 * message. The type tables are built and registered at first use through registered(), which every
 * entry point reaches, so none of them has to be called first.
 */
#include "soap/ApisulLogProd/ApisulLogProd.h"

#include "soap/ApisulLogProd/ApisulLogProdTables.h"

namespace soap::apisullogprod {

using namespace platform::net::soap;

namespace {

// The local static runs its initialiser once, even when several threads arrive together; later
// calls return the same module.
const Module& registered() {
    static const Module& m = added(tables(uris()));
    return m;
}

// Handed to the proxy as a function, not as a value, so the host setting need not be present when
// the caller gives an address.
QString defaultAddress(bool useWSDL) {
    const QString base = httpsBase("VELMO_SERVICO_SMP", QStringLiteral("de registro de viagens (SMP)"));
    return base + QStringLiteral("/ApisulLog.Integracao.SMP.svc") + (useWSDL ? QStringLiteral("?singleWsdl") : QString());
}

}  // namespace

const Module& module() { return registered(); }

// Takes the first interface of the module, so the tables must hold at least one and ISMP must stay
// first.
const InterfaceDef& ISMPDef() { return *registered().interfaces.begin(); }

// The result is dropped on purpose; the call only forces the registration.
void RegistraISMP() { registered(); }

// Calling registered() for the argument puts the module in place before the class is looked up.
Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

ISMP::ISMP(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), ISMPDef(), useWSDL, addr, rio, ServiceBinding{"SMP", "BasicHttpBinding_ISMP", defaultAddress}) {}

// A nil answer becomes an empty message of the operation's declared result type, so callers can
// read members without a separate nil case. operacao must be a name in the interface's table.
Message ISMP::chama(const char* operacao, std::vector<Value> args) {
    const Value r = call(operacao, std::move(args));
    if (!r.isNil()) return r.message();
    const Operation* op = findOperation(intf_, QString::fromLatin1(operacao));
    return Message(Registry::instance().cls(module_, op->result.type));
}

Message ISMP::InsereSMP(qint32 token, const Message& smp) { return chama("InsereSMP", {token, smp}); }
Message ISMP::BuscaSMP(qint32 token, const Message& m) { return chama("BuscaSMP", {token, m}); }
Message ISMP::BuscaListaSMP(qint32 token) { return chama("BuscaListaSMP", {token}); }
Message ISMP::CancelaSMP(qint32 token, const Message& m) { return chama("CancelaSMP", {token, m}); }
// Each point becomes one element, in the caller's order; an empty list is passed as an empty
// array.
Message ISMP::InserePontoSMP(qint32 token, const std::vector<Message>& listPontoSMP, qint64 idSMP) {
    Array pontos;
    pontos.reserve(listPontoSMP.size());
    for (const Message& p : listPontoSMP) pontos.emplace_back(p);
    return chama("InserePontoSMP", {token, std::move(pontos), idSMP});
}
Message ISMP::FinalizaSMP(qint32 token, const Message& m) { return chama("FinalizaSMP", {token, m}); }
Message ISMP::BuscaTiposCarga(qint32 token, const Message& m) { return chama("BuscaTiposCarga", {token, m}); }
Message ISMP::BuscaTipoCarga(qint32 token, const Message& m) { return chama("BuscaTipoCarga", {token, m}); }
Message ISMP::BuscaSMPPlanoViagem(qint32 token, const Message& m) { return chama("BuscaSMPPlanoViagem", {token, m}); }
Message ISMP::AtualizaPreSMPCarregamento(qint32 token, const Message& m) { return chama("AtualizaPreSMPCarregamento", {token, m}); }
Message ISMP::ReprogramaSMP(qint32 token, const Message& m) { return chama("ReprogramaSMP", {token, m}); }
Message ISMP::InserePreSMP(qint32 token, const Message& m) { return chama("InserePreSMP", {token, m}); }

std::unique_ptr<ISMP> GetISMP(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    // The constructor is private and open only to this friend, which std::make_unique is not,
    // hence the plain new.
    return std::unique_ptr<ISMP>(new ISMP(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::apisullogprod
