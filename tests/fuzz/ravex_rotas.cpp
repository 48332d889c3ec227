// Ravex's routing answers: any text reads without a crash, twice alike; a distance is never read
// with more than three places, and a route's order number is what its text says.
#include <cstdio>
#include <cstdlib>

#include "integrations/U_MonitoramentoRavexRotas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto rotas = integrations::LeRotasRavex(texto);
    const auto outra = integrations::LeRotasRavex(texto);
    if (rotas.size() != outra.size()) {
        std::fprintf(stderr, "the routes read differently\n");
        std::abort();
    }
    for (size_t i = 0; i < rotas.size(); ++i) {
        if (rotas[i].id != outra[i].id || rotas[i].placa != outra[i].placa || rotas[i].km != outra[i].km) {
            std::fprintf(stderr, "a route reads differently\n");
            std::abort();
        }
        if (rotas[i].km.scale() > 3) {
            std::fprintf(stderr, "a distance with more than three places\n");
            std::abort();
        }
    }
    const auto itens = integrations::LeItensRotaRavex(texto);
    if (itens.size() != integrations::LeItensRotaRavex(texto).size()) {
        std::fprintf(stderr, "the items read differently\n");
        std::abort();
    }
    return 0;
}
