// TX2 batches as the fiscal kit receives them: the reader and the NF-e writer over the layout
// table either convert the text or refuse it with the kit's error; nothing else may happen.
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Leiaute.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/Tx2.h"

namespace {

const platform::fiscal::Leiaute& Tabela() {
    static const platform::fiscal::Leiaute l = [] {
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/data/fiscal/leiautes/nfe-4.00.tsv"));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "layout table missing\n");
            std::abort();
        }
        return platform::fiscal::Leiaute::DoTexto(QString::fromUtf8(f.readAll()), QStringLiteral("nfe-4.00"));
    }();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::fiscal;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const tx2::Lote lote = tx2::Ler(texto);
        if (lote.documentos.empty()) {
            std::fprintf(stderr, "a batch without documents was read\n");
            std::abort();
        }
        const nfe::Resultado r = nfe::Converter(lote, Tabela());
        if (r.notas.size() != lote.documentos.size() || !r.xml.startsWith(QLatin1String("<?xml"))) {
            std::fprintf(stderr, "a conversion lost a document\n");
            std::abort();
        }
    } catch (const ErroKit& e) {
        if (e.mensagem().isEmpty()) {
            std::fprintf(stderr, "a refusal without a message\n");
            std::abort();
        }
    }
    return 0;
}
