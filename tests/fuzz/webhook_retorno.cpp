// Replies of the webhook server: any text is prepared and judged without a crash; a reply that
// passes the format check holds "status" and "message", and a verdict that is no refusal is
// "OK" or the reply itself.
#include <cstdio>
#include <cstdlib>

#include "integrations/Webhooks_API_Retorno.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString retorno = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!integrations::PreparaRetorno(retorno).isEmpty()) return 0;
    if (!retorno.contains(QLatin1String("status")) || !retorno.contains(QLatin1String("message"))) {
        std::fprintf(stderr, "a reply out of the format passed the check\n");
        std::abort();
    }
    const integrations::TVeredito v = integrations::JulgaRetorno(retorno);
    if (!v.recusado && v.texto != QLatin1String("OK") && v.texto != retorno) {
        std::fprintf(stderr, "an accepted reply reads differently\n");
        std::abort();
    }
    return 0;
}
