// The stored processed documents the auxiliary documents are drawn from (NF-e, NFC-e, CT-e,
// MDF-e with their protocols): the reader either takes the text, with a key of 44 digits, or
// refuses it with the kit's error; nothing else may happen.
#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "platform/fiscal/DocumentoAutorizado.h"

namespace {

// The published schemas of the tree, whatever folder the target runs from.
const bool kDados = [] {
    qputenv("VELMO_DADOS_FISCAIS", QByteArray(VELMO_SOURCE_DIR "/data/fiscal"));
    return true;
}();

}  // namespace

// The published schemas are parsed once per process and kept for its life, by design; libxml2's
// frames carry no frame pointers, so what its schema parser holds can only be named by its module.
extern "C" const char* __lsan_default_suppressions() { return "leak:libxml2.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::fiscal;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const DocumentoAutorizado d = DocumentoAutorizado::Le(texto);
        bool digitos = d.chave().size() == 44;
        for (QChar c : d.chave()) digitos = digitos && c.isDigit();
        if (!digitos) {
            std::fprintf(stderr, "a document was read with the key \"%s\"\n", qPrintable(d.chave()));
            std::abort();
        }
        if (d.tipoEmissao() == 1 && !d.temProtocolo()) {
            std::fprintf(stderr, "a normal document was read without its protocol\n");
            std::abort();
        }
    } catch (const ErroKit&) {
    }
    return 0;
}
