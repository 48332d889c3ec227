// The CT-e processing document the transport-management service hands over: any text reads
// without fault; a well-formed one keeps the issuer's CNPJ to 14 digits and the total to a plain
// decimal, and a broken one gives its reason and nothing else.
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

#include "freight/U_MultiCTe_CTeXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const freight::LeituraCTe r = freight::LeCTe(xml);
    static const QRegularExpression cnpj(QStringLiteral("^[0-9]{14}$"));
    static const QRegularExpression valor(QStringLiteral("^[0-9]{1,13}(\\.[0-9]{1,2})?$"));
    if (r.valido) {
        if ((!r.cnpjEmitente.isNull() && !cnpj.match(r.cnpjEmitente.toString()).hasMatch()) ||
            (!r.valorPrestacao.isNull() && !valor.match(r.valorPrestacao.toString()).hasMatch()) || !r.erro.isEmpty() ||
            r.nomeEmitente.toString().size() > 100) {
            std::fprintf(stderr, "a well-formed CT-e reads wrongly: %s\n", qPrintable(xml));
            std::abort();
        }
    } else if (r.erro.isEmpty() || !r.versao.isEmpty() || !r.cnpjEmitente.isNull() || !r.nomeEmitente.isNull() || !r.valorPrestacao.isNull()) {
        std::fprintf(stderr, "a broken CT-e reads wrongly: %s\n", qPrintable(xml));
        std::abort();
    }
    return 0;
}
