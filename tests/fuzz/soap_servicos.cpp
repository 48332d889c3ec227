// Answers and requests of the other services: the trip integration (SOAP 1.2, two contracts),
// the traceability service, the toll-voucher service (unqualified, unwrapped arrays), the
// invoice service, the insurer's endorsement service (RPC, Latin-1), the trip-registration (SMP)
// service and the supplier-document status service (RPC); and what the library reads of the
// trip services' results.
#include "SoapModules.h"
#include "soap/ApisulLogProd/ApisulLogProd.h"
#include "soap/WS_MDE/WS_MDE.h"
#include "soap/InvoiceCareServices1/InvoiceCareServices1.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"
#include "soap/WSIntegracaoRavex/WSIntegracaoRavex.h"
#include "soap/WSIntegracaoSafeTrace/WSIntegracaoSafeTrace.h"
#include "soap/WS_PamCard/WS_PamCard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const Module& ravex = soap::ravex::module();
    const Module& smp = soap::apisullogprod::module();
    fuzzcheck::operations({&ravex, &soap::safetrace::module(), &soap::pamcard::module(), &soap::invoicecare::module(), &soap::averbacao::module(),
                           &smp, &soap::ws_mde::module()},
                          xml);
    // What the monitoring screen reads of the SMP's answers.
    for (const char* op : {"InsereSMP", "BuscaSMP", "CancelaSMP"}) {
        if (!xml.contains(op)) continue;
        const Value v = fuzzcheck::answer(smp, op, xml);
        if (v.isNil()) continue;
        const Message& r = v.message();
        r.get(u"TransacaoOk").toBool();
        for (const char16_t* lista : {u"MensagensErro", u"MensagensSucesso", u"MensagensAviso"}) {
            if (!findMember(r.cls(), QStringView(lista))) continue;
            for (const Value& item : r.get(QStringView(lista)).array())
                if (!item.isNil()) item.message().get(u"Codigo").toInt(), item.message().get(u"Mensagem").toString();
        }
        if (findMember(r.cls(), u"NumeroSMP")) r.get(u"NumeroSMP").toInt(), r.isStored(u"NumeroSMP"), r.get(u"AnoSMP").toInt();
        if (findMember(r.cls(), u"SMP") && !r.get(u"SMP").isNil()) r.get(u"SMP").message().get(u"Status").toString();
        if (findMember(r.cls(), u"SMPCancelada")) r.get(u"SMPCancelada").toBool();
    }
    for (const char* op : {"ImportarViagem", "CancelarViagem"}) {
        if (!xml.contains(op)) continue;
        const Value v = fuzzcheck::answer(ravex, op, xml);
        const soap::ravex::Retorno2 r{v.isNil() ? soap::ravex::newMessage("Retorno2") : v.message()};
        r.Id(), r.Mensagem(), r.IsMensagemStored(), r.Identificador();
    }
    return 0;
}
