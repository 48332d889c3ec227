// Answers of the card checkout: any text reads without a crash, and a member that is found is
// found again in the same text; a member with a character a text does not admit is refused.
#include <cstdio>
#include <cstdlib>

#include "integrations/U_CieloCheckout_Json.h"
#include "platform/rtl/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* campo : {"orderNumber", "id", "shortUrl", "price", "status", "access_token", "expires_in"}) {
        QString uma;
        try {
            uma = integrations::getCamposJsonString(texto, QString::fromLatin1(campo));
        } catch (const rtl::Exception&) {
            continue;
        }
        if (uma != integrations::getCamposJsonString(texto, QString::fromLatin1(campo))) {
            std::fprintf(stderr, "the same member read twice differs\n");
            std::abort();
        }
        integrations::RetornaCodigoStatus(uma);
    }
    return 0;
}
