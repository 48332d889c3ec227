// The document server's answer to a CT-e voiding: any text reads without fault; an accepted
// answer holds "|102|" and gives a protocol without blanks, bars or semicolons.
#include <cstdio>
#include <cstdlib>

#include "invoicing/U_Inutilizacao_CTe_Retorno.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const invoicing::RetornoInutilizacao r = invoicing::LeRetornoInutilizacao(resposta);
    const bool protocoloLimpo = !r.protocolo.contains(u' ') && !r.protocolo.contains(u'|') && !r.protocolo.contains(u';');
    if (r.aceito && (!resposta.toUpper().contains(QLatin1String("|102|")) || !protocoloLimpo)) {
        std::fprintf(stderr, "an accepted answer reads wrongly: %s\n", qPrintable(resposta));
        std::abort();
    }
    if (!r.aceito && (!r.protocolo.isEmpty() || r.motivoRecusa.size() > resposta.size())) {
        std::fprintf(stderr, "a refused answer reads wrongly: %s\n", qPrintable(resposta));
        std::abort();
    }
    return 0;
}
