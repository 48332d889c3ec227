// Answers of the online slip service: any text reads without a crash, raising at most the
// service's own unreadable-answer error, and reads the same twice.
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/Errors.h"
#include "slips/U_PlugBoletoRespostas.h"

namespace {

void falha(const char* o) {
    std::fprintf(stderr, "the %s answer reads differently the second time\n", o);
    std::abort();
}

template <typename F>
void leDuasVezes(const char* nome, F le) {
    bool ok1 = true, ok2 = true;
    QString m1, m2;
    decltype(le()) a{}, b{};
    try { a = le(); } catch (const rtl::Exception& e) { ok1 = false, m1 = e.message(); }
    try { b = le(); } catch (const rtl::Exception& e) { ok2 = false, m2 = e.message(); }
    if (ok1 != ok2 || m1 != m2 || (ok1 && !(a == b))) falha(nome);
}

struct Inclusao {
    slips::TRespostaInclusaoPlugBoleto r;
    bool operator==(const Inclusao& o) const {
        return r.resultado == o.r.resultado && r.idIntegracao == o.r.idIntegracao && r.falha == o.r.falha;
    }
};

struct Consulta {
    QList<slips::TBoletoConsultadoPlugBoleto> l;
    bool operator==(const Consulta& o) const {
        if (l.size() != o.l.size()) return false;
        for (qsizetype i = 0; i < l.size(); ++i)
            if (l[i].idIntegracao != o.l[i].idIntegracao || l[i].situacao != o.l[i].situacao) return false;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    leDuasVezes("registration", [&] { return Inclusao{slips::LeRespostaInclusaoPlugBoleto(texto)}; });
    leDuasVezes("state", [&] { return Consulta{slips::LeConsultaPlugBoleto(texto)}; });
    leDuasVezes("print state", [&] { return slips::LeSituacaoImpressaoPlugBoleto(texto); });
    leDuasVezes("print protocol", [&] { return slips::RetornaProtocoloImpressao(texto); });
    leDuasVezes("discard", [&] { slips::ConfereRespostaDescartePlugBoleto(texto); return true; });
    return 0;
}
