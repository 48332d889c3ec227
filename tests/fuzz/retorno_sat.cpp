// The SAT's answers relayed by the document server; the input's first character is the
// delimiter, the rest the answer. Every reader either refuses an answer without the delimiter
// with the delimiter message or reads it; the fields read put together give the answer back,
// only the last of a layout holds the delimiter, and the exception rule raises exactly on
// "EXCEPTION".
#include <cstdio>
#include <cstdlib>

#include "edoc/U_SAT_Retorno.h"

namespace {

[[noreturn]] void falha(const char* porque, const QString& resposta) {
    std::fprintf(stderr, "%s: %s\n", porque, qPrintable(resposta));
    std::abort();
}

template <class F>
bool recusa(const QString& resposta, F&& f) {
    try {
        f();
    } catch (const rtl::Exception& e) {
        if (e.message() != edoc::kMensagemDelimitadorSAT) falha("another error text", resposta);
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString entrada = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (entrada.isEmpty()) return 0;
    const QString d = entrada.left(1), resposta = entrada.mid(1);
    const bool temDelimitador = resposta.contains(d);

    edoc::TRetornoEnvioSAT e;
    if (recusa(resposta, [&] { e = edoc::LeRetornoEnvioSAT(resposta, d); }) == temDelimitador) falha("send: refusal and delimiter disagree", resposta);
    edoc::TRetornoCancelamentoSAT c;
    if (recusa(resposta, [&] { c = edoc::LeRetornoCancelamentoSAT(resposta, d); }) == temDelimitador)
        falha("cancel: refusal and delimiter disagree", resposta);
    edoc::TRetornoConsultaSAT q;
    if (recusa(resposta, [&] { q = edoc::LeRetornoConsultaSAT(resposta, d); }) == temDelimitador)
        falha("query: refusal and delimiter disagree", resposta);

    if (temDelimitador) {
        if (e.protocolo.contains(d) || e.chave.contains(d) || e.status.contains(d)) falha("send: a leading field holds the delimiter", resposta);
        if (resposta.count(d) >= 3 && e.protocolo + d + e.chave + d + e.status + d + e.descricao != resposta)
            falha("send: the fields do not give the answer back", resposta);
        if (resposta.count(d) >= 2 && c.protocolo + d + c.status + d + c.descricao != resposta)
            falha("cancel: the fields do not give the answer back", resposta);
        for (const QString* f : {&q.chave, &q.status, &q.horaEmissao, &q.numeroCupom, &q.descricao})
            if (f->contains(d) || f->size() > resposta.size()) falha("query: a field holds the delimiter", resposta);
        if (q.dataEmissao.size() > 10) falha("query: a date longer than dd/mm/yyyy", resposta);
        (void)edoc::LeDataHoraEmissaoSAT(q.dataEmissao, q.horaEmissao);
    }

    bool excecao = false;
    try {
        edoc::verificarExcecaoRetornoSAT(resposta, d);
    } catch (const rtl::Exception& x) {
        excecao = true;
        if (!x.message().startsWith(u' ') || x.message().size() > resposta.size() + 1) falha("exception: a wrong text", resposta);
    }
    if (excecao != resposta.toUpper().contains(QLatin1String("EXCEPTION"))) falha("exception: raised on the wrong answer", resposta);
    if (edoc::ReplaceCaracteresSAT(resposta).size() != resposta.size()) falha("replace: the length changed", resposta);
    (void)edoc::RegistroNaoEncontradoSAT(resposta);
    return 0;
}
