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

}  // namespace

const Module& module() { return registered(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

}  // namespace soap::wscargas
