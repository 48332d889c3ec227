// Answers of the insurer's endorsement service: any text either reads or is refused with the
// reader's own error; a text read keeps the answer whole, is classified by its capitals, fills
// no field longer than itself and reads the same twice.
#include <cstdio>
#include <cstdlib>

#include "edoc/U_AverbacaoSeguro.h"
#include "platform/rtl/Errors.h"

namespace {

[[noreturn]] void falha(const char* porque) {
    std::fprintf(stderr, "%s\n", porque);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    edoc::TXMLAverbacao r;
    try {
        r = edoc::LeRetornoAverbacao(resposta);
    } catch (const rtl::Exception& e) {
        if (!e.message().startsWith(QStringLiteral("A resposta da averbação do seguro não é um XML bem formado: "))) falha("another error text");
        return 0;
    }
    if (r.XML != resposta) falha("the answer was not kept whole");
    const QString m = resposta.toUpper();
    const bool averbado = m.contains(QLatin1String("<AVERBADO>"));
    const bool teste = !averbado && m.contains(QLatin1String("<TESTE>"));
    using T = edoc::TTipoRetorno;
    if (averbado && r.tipoRetorno != T::trAverbado) falha("an endorsed answer reads otherwise");
    if (teste && r.tipoRetorno != T::trTeste) falha("a test answer reads otherwise");
    if (!averbado && !teste && r.tipoRetorno != T::trErroAverbacao && !(r.tipoRetorno == T::trAverbado && r.CodigoErro == QLatin1String("001")))
        falha("a refusal reads otherwise");
    for (const QString* f : {&r.NumDoc, &r.SerieDoc, &r.FilialDoc, &r.CNPJEmissor, &r.DataAverbacao, &r.HoraAverbacao, &r.ProtocoloAverbacao,
                             &r.CodigoErro, &r.ValorEnviado, &r.ValorEsperado, &r.Limite, &r.DescCompletaErro})
        if (f->size() > resposta.size()) falha("a field longer than the answer");
    const edoc::TXMLAverbacao de_novo = edoc::LeRetornoAverbacao(resposta);
    if (de_novo.tipoRetorno != r.tipoRetorno || de_novo.ProtocoloAverbacao != r.ProtocoloAverbacao || de_novo.CodigoErro != r.CodigoErro)
        falha("two readings differ");
    return 0;
}
