// The registry's answer as the query reads it: status, reason and first registration, then each
// registration of an answer of several; the postal code read is digits alone.
#include <cstdio>
#include <cstdlib>

#include "billing/U_SEFAZ_Retorno.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace billing;
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    int perguntas = 0;
    const sefaz::CidadeDoCodigo cidade = [&perguntas](const QString& cMun, const QString&) {
        ++perguntas;
        return cMun == QLatin1String("4104808") ? QStringLiteral("Cascavel") : QString();
    };
    TXMLCadastro lido;
    sefaz::LeRetorno(resposta, QStringLiteral("PR"), lido, cidade);
    for (QChar c : lido.CEP)
        if (!c.isDigit()) {
            std::fprintf(stderr, "postal code read as \"%s\"\n", qPrintable(lido.CEP));
            std::abort();
        }
    TXMLCadastro varios = lido;
    for (const QString& elemento : sefaz::ElementosCadastro(resposta)) {
        if (!elemento.startsWith(QLatin1String("<infCad>")) || !elemento.endsWith(QLatin1String("</infCad>"))) std::abort();
        sefaz::LeCadastro(elemento, QStringLiteral("PR"), varios, false, cidade);
    }
    if (perguntas > int(size)) std::abort();
    return 0;
}
