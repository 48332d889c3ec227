// The document server's NF-e status answer as the point-of-sale operations read it. No answer
// breaks the reader; a value never holds a separator or surrounding blanks, is never longer than
// the answer, and the mode is a code of the table or the one given.
#include <cstdio>
#include <cstdlib>

#include "edoc/U_eDoc_NFCe_Status.h"

namespace {

[[noreturn]] void falha(const char* porque, const QString& resposta) {
    std::fprintf(stderr, "%s: %s\n", porque, qPrintable(resposta));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    edoc::TStatusNFCe antes;
    antes.Modo = 77;
    const edoc::TStatusNFCe s = edoc::lerStatusNFeParametros(resposta, antes);
    for (const QString* v : {&s.Ambiente, &s.SitScan, &s.SitSefaz}) {
        if (v->contains(u'|') || v->contains(u';')) falha("a value holds a separator", resposta);
        if (*v != v->trimmed()) falha("a value is not trimmed", resposta);
        if (v->size() > resposta.size()) falha("a value longer than the answer", resposta);
    }
    if (s.Modo != 77 && (s.Modo < 0 || s.Modo > 5)) falha("a mode outside the table", resposta);
    return 0;
}
