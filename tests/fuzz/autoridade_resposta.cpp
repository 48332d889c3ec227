// The fiscal kit's reading of the tax authority's answers: any text reads without fault; a
// result taken out of an envelope reads again as XML, and its protocol entries keep their keys
// to the digits they had.
#include <cstdio>
#include <cstdlib>

#include "platform/fiscal/Erros.h"
#include "platform/fiscal/RespostaAutoridade.h"

using namespace platform::fiscal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray texto(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray resultado;
    try {
        resultado = autoridade::Resultado(texto);
    } catch (const ErroKit&) {
        resultado = texto;
    }
    try {
        for (const char* elemento : {"protNFe", "protCTe"})
            for (const autoridade::Protocolo& p : autoridade::Protocolos(resultado, elemento))
                if (p.xml.isEmpty() || p.chave.size() > resultado.size()) {
                    std::fprintf(stderr, "a protocol entry reads wrongly\n");
                    std::abort();
                }
        autoridade::Campo(resultado, "cStat");
        const QByteArray retEvento = autoridade::Elemento(resultado, "retEvento");
        if (!retEvento.isEmpty()) autoridade::Campo(retEvento, "nProt");
    } catch (const ErroKit&) {
        // A result that is no XML is refused, as the kit refuses it.
    }
    return 0;
}
