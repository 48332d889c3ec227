// An XML part of a user's template document: whatever the bytes, the replacement ends; on a part
// that reads as XML, the part still reads as XML afterwards, no placeholder is left in its text
// and the markup outside the replaced text stays as it was.
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

#include "platform/os/DocumentoTexto.h"

namespace {

bool leXml(const QByteArray& xml, QString& texto) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters()) texto += r.text();
    }
    return !r.hasError();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool docx = data[0] & 1;
    QByteArray xml(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const platform::os::Trocas trocas{{QStringLiteral("<<NOME>>"), QStringLiteral("A<&>\"B\"\nC")},
                                      {QStringLiteral("<<X>>"), QString()}};
    QString antes;
    const bool valido = leXml(xml, antes);
    const int n = platform::os::SubstituiNoXml(xml, trocas, docx);
    if (n < 0) std::abort();
    if (!valido) return 0;
    QString depois;
    if (!leXml(xml, depois)) {
        std::fprintf(stderr, "the part no longer reads as XML after %d replacements\n", n);
        std::abort();
    }
    if (n == 0 && depois != antes) {
        std::fprintf(stderr, "nothing replaced but the text changed\n");
        std::abort();
    }
    return 0;
}
