// A box file as the weighing program writes it: every line either reads or is refused with the
// clerk's message naming the file and the line; what reads is a number in the database's notation,
// a real date and a box number of eleven characters when the file gave none; order, product and box
// number are digits alone.
#include <cstdio>
#include <cstdlib>

#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "platform/rtl/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray texto(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString arquivo = QStringLiteral("000123.EXP");
    try {
        for (const loads::CaixaPesada& c : loads::LeArquivoPesos(texto, arquivo)) {
            bool ok = false;
            c.peso.toDouble(&ok);
            if (!ok || c.peso.contains(u',') || !c.producao.isValid() || c.linha < 1 || c.idLote.isEmpty()) {
                std::fprintf(stderr, "line %d read as weight \"%s\", box \"%s\"\n", c.linha, qPrintable(c.peso), qPrintable(c.numeroCaixa));
                std::abort();
            }
            // Order and box number are digits alone: a NUL or a letter there is refused, never kept.
            for (QChar ch : c.pedido + c.numeroCaixa + c.produto)
                if (ch < u'0' || ch > u'9') {
                    std::fprintf(stderr, "line %d kept order \"%s\", box \"%s\"\n", c.linha, qPrintable(c.pedido), qPrintable(c.numeroCaixa));
                    std::abort();
                }
        }
    } catch (const rtl::Exception& e) {
        if (!e.message().startsWith(QStringLiteral("Arquivo: (000123.EXP) linha "))) {
            std::fprintf(stderr, "refused without naming the file: %s\n", qPrintable(e.message()));
            std::abort();
        }
    }
    return 0;
}
