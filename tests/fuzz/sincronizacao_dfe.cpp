// The XML server's answer to the DF-e synchronisation as the purchase-note screen reads it, under
// the delimiters companies use. No answer breaks the reader; only an answer with 137 or 138 and
// the delimiter queries again; a text other than the screen's own never keeps the delimiter
// unless the answer is an exception, and is never longer than the answer.
#include <cstdio>
#include <cstdlib>

#include "purchase/ChaveAcessoNotaEntrada.h"

namespace {

[[noreturn]] void falha(const char* porque, const QString& resposta) {
    std::fprintf(stderr, "%s: %s\n", porque, qPrintable(resposta));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString d : {QStringLiteral("|"), QStringLiteral(";"), QStringLiteral("#|#"), QString()}) {
        const purchase::ResultadoSincronizacao r = purchase::InterpretaSincronizacao(resposta, d);
        const bool codigo = resposta.contains(QStringLiteral("137") + d) || resposta.contains(QStringLiteral("138") + d);
        if (r.consultaDeNovo != codigo) falha("queried again without 137 or 138", resposta);
        if (!r.erro) continue;
        if (r.texto.size() > resposta.size()) falha("a text longer than the answer", resposta);
        if (!d.isEmpty() && r.texto.contains(d) && !resposta.contains(QLatin1String("EXCEPTION"))) falha("the delimiter kept", resposta);
    }
    (void)purchase::ChaveAcessoConsultavel(resposta);
    return 0;
}
