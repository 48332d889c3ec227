// A supplier's processed document read by element paths: any text parses or is refused with a
// reason; once parsed, every path reads without fault, a missing one as "", and the sibling walk
// ends.
#include <cstdio>
#include <cstdlib>

#include "platform/fiscal/DocumentoXml.h"

using platform::fiscal::NoXml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::fiscal::DocumentoXml doc;
    QString erro;
    if (!doc.TentaCarregar(xml, &erro)) {
        if (erro.isEmpty() || doc.Raiz().Existe()) {
            std::fprintf(stderr, "a refused text reads wrongly\n");
            std::abort();
        }
        return 0;
    }
    const NoXml raiz = doc.Raiz();
    for (const char* caminho : {"NFe/infNFe", "CTe/infCte", "NFe/infNFe/ide/nNF", "CTe/infCte/vPrest/vTPrest", "a//b/", ""}) {
        const NoXml n = raiz.Filho(caminho);
        if (!n.Existe() && !raiz.Texto(caminho).isEmpty()) {
            std::fprintf(stderr, "a missing element has text\n");
            std::abort();
        }
        (void)n.Atributo("Id");
        int passos = 0;
        n.ParaCadaAPartirDe("dup", [&](const NoXml&) { ++passos; });
        n.ParaCada("vol", [&](const NoXml&) { ++passos; });
        if (passos > int(size)) std::abort();
    }
    return 0;
}
