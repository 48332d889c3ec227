// The readers of the tax authority's answers: any text either reads or is refused with the
// readers' own error, never a fault; what a reader keeps is text of the answer.
#include <cstdio>
#include <cstdlib>

#include "edoc/U_eDoc_Retorno.h"
#include "platform/rtl/Errors.h"

namespace {

void confere(const TRetornoManager& r, const QString& resposta) {
    for (const QString* campo : {&r.codigoRetorno, &r.descricaoRetorno, &r.protocolo, &r.chaveAcesso, &r.recibo}) {
        if (campo->size() > resposta.size()) {
            std::fprintf(stderr, "a field longer than the answer: %s\n", qPrintable(resposta.left(200)));
            std::abort();
        }
    }
    if (r.situacao.size() > 1) std::abort();
}

template <class F>
void tenta(F le) {
    try {
        le();
    } catch (const rtl::Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    tenta([&] { confere(edoc::ParseSefazReturnStatus(resposta), resposta); });
    tenta([&] { confere(edoc::ParseSefazReturnEnvio(resposta), resposta); });
    tenta([&] { confere(edoc::ParseSefazReturn(resposta), resposta); });
    tenta([&] { confere(edoc::ParseSefazReturnEvento(resposta), resposta); });
    tenta([&] { confere(edoc::ParseSefazReturnInutilizacao(resposta), resposta); });
    tenta([&] {
        const TRetornoRecibo r = edoc::ParseSefazReturnRecibo(resposta, 3);
        if (r.protNFe.size() > 3) std::abort();
        for (const auto& p : r.protNFe) confere(p, resposta);
    });
    (void)edoc::ExtraiValorTag(resposta, QStringLiteral("<cStat>"), QStringLiteral("</cStat>"));
    return 0;
}
