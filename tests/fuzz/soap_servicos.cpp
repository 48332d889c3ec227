// Answers and requests of the other services: the trip integration (SOAP 1.2, two contracts),
// the traceability service, the toll-voucher service (unqualified, unwrapped arrays), the
// invoice service and the insurer's endorsement service (RPC, Latin-1); and what the library
// reads of the trip service's results.
#include "SoapModules.h"
#include "soap/InvoiceCareServices1/InvoiceCareServices1.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"
#include "soap/WSIntegracaoRavex/WSIntegracaoRavex.h"
#include "soap/WSIntegracaoSafeTrace/WSIntegracaoSafeTrace.h"
#include "soap/WS_PamCard/WS_PamCard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const Module& ravex = soap::ravex::module();
    fuzzcheck::operations({&ravex, &soap::safetrace::module(), &soap::pamcard::module(), &soap::invoicecare::module(), &soap::averbacao::module()}, xml);
    for (const char* op : {"ImportarViagem", "CancelarViagem"}) {
        if (!xml.contains(op)) continue;
        const Value v = fuzzcheck::answer(ravex, op, xml);
        const soap::ravex::Retorno2 r{v.isNil() ? soap::ravex::newMessage("Retorno2") : v.message()};
        r.Id(), r.Mensagem(), r.IsMensagemStored(), r.Identificador();
    }
    return 0;
}
