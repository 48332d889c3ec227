// The readers of the tax authority's answers: any text either reads or is refused as XML that is
// not well-formed, never a fault; what a reader keeps is no longer than the answer, a date is at
// most "dd/mm/yyyy hh:mm:ss" long, and a second reading gives the same record.
//
// One program for every reader: run as fuzz_retorno_sefaz it feeds each text to all of them; run
// through one of its links (fuzz_sefaz_lote, fuzz_sefaz_recibo, ...) it feeds only that reader,
// so each reader gets a campaign of its own without a build of its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "edoc/U_ControleTipoDocumento.h"
#include "platform/rtl/Errors.h"

using namespace edoc;

namespace {

[[noreturn]] void falha(const char* porque, const QString& resposta) {
    std::fprintf(stderr, "%s: %s\n", porque, qPrintable(resposta.left(300)));
    std::abort();
}

bool igual(const TRetornoManager& a, const TRetornoManager& b) {
    return a.recibo == b.recibo && a.protocolo == b.protocolo && a.chaveAcesso == b.chaveAcesso && a.codigoRetorno == b.codigoRetorno &&
           a.descricaoRetorno == b.descricaoRetorno && a.situacao == b.situacao && a.descricaoSituacao == b.descricaoSituacao &&
           a.dataCancelamento == b.dataCancelamento && a.dataAutorizacao == b.dataAutorizacao &&
           a.protocoloCancelamento == b.protocoloCancelamento && a.dataEncerramento == b.dataEncerramento &&
           a.protocoloEncerramento == b.protocoloEncerramento && a.XML == b.XML;
}

void confere(const TRetornoManager& r, const QString& resposta) {
    for (const QString* campo : {&r.recibo, &r.protocolo, &r.chaveAcesso, &r.codigoRetorno, &r.descricaoRetorno, &r.situacao,
                                 &r.descricaoSituacao, &r.protocoloCancelamento, &r.protocoloEncerramento})
        if (campo->size() > resposta.size()) falha("a field longer than the answer", resposta);
    for (const QString* data : {&r.dataAutorizacao, &r.dataCancelamento, &r.dataEncerramento})
        if (data->size() > 19) falha("a date longer than dd/mm/yyyy hh:mm:ss", resposta);
    if (r.id_documento != 0 || r.EPEC || !r.digitoChaveAcesso.isEmpty() || !r.retorno_completo.isEmpty())
        falha("a field no reader fills", resposta);
    if (SefazStatusLetter(r.situacao).size() != 1) falha("a state that is not one letter", resposta);
}

// A reader's result, or its refusal; a refusal of any other kind is a fault.
template <class F>
void tenta(const QString& resposta, F le) {
    try {
        le();
    } catch (const rtl::Exception& e) {
        if (!e.message().startsWith(QStringLiteral("A resposta da SEFAZ não é um XML bem formado: "))) falha("an unexpected refusal", resposta);
    }
}

void manager(const QString& resposta, TRetornoManager (*le)(const QString&)) {
    tenta(resposta, [&] {
        const TRetornoManager r = le(resposta);
        confere(r, resposta);
        if (!igual(r, le(resposta))) falha("two readings differ", resposta);
    });
}

void recibo(const QString& resposta) {
    tenta(resposta, [&] {
        const TRetornoRecibo r = ParseSefazReturnRecibo(resposta, 3);
        if (r.protNFe.size() > 3) falha("more protocols than the batch's notes", resposta);
        for (const TRetornoManager& p : r.protNFe) confere(p, resposta);
        if (r.dhRecbto.size() > 19) falha("a date longer than dd/mm/yyyy hh:mm:ss", resposta);
        if (ParseSefazReturnRecibo(resposta).protNFe.size() < r.protNFe.size()) falha("fewer protocols without a limit", resposta);
    });
}

void docZip(const QString& resposta) {
    tenta(resposta, [&] {
        if (ExtraiDocZipDistDFe(resposta).size() > resposta.size()) falha("a document longer than the answer", resposta);
    });
}

using Leitor = void (*)(const QString&);

const struct {
    const char* nome;
    Leitor le;
} kLeitores[] = {
    {"sefaz_simples", [](const QString& t) { manager(t, ParseSefazReturnSimples); }},
    {"sefaz_lote", [](const QString& t) { manager(t, ParseSefazReturnLote); }},
    {"sefaz_evento_cte", [](const QString& t) { manager(t, ParseSefazReturnEventoCTe); }},
    {"sefaz_geral", [](const QString& t) { manager(t, ParseSefazReturn); }},
    {"sefaz_recibo", recibo},
    {"sefaz_evento", [](const QString& t) { manager(t, ParseSefazReturnEvento); }},
    {"sefaz_inutilizacao", [](const QString& t) { manager(t, ParseSefazReturnInutilizacao); }},
    {"sefaz_situacao_nfe", [](const QString& t) { manager(t, ParseSefazReturnSituacaoNFe); }},
    {"sefaz_doczip", docZip},
    // The text both as the query's answer and as the event's.
    {"sefaz_cancelamento", [](const QString& t) {
         tenta(t, [&] {
             const TRetornoManager r = leRetornoCancelamentoNFe(t, t);
             confere(r, t);
             if (!igual(r, leRetornoCancelamentoNFe(t, t))) falha("two readings differ", t);
         });
     }},
};

Leitor escolhido = nullptr;  // null: every reader

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 1) return 0;
    std::string nome = (*argv)[0];
    nome = nome.substr(nome.find_last_of('/') + 1);
    if (nome.rfind("fuzz_", 0) == 0) nome = nome.substr(5);
    for (const auto& l : kLeitores)
        if (nome == l.nome) escolhido = l.le;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (escolhido) {
        escolhido(resposta);
        return 0;
    }
    for (const auto& l : kLeitores) l.le(resposta);
    const QString valor = ExtraiValorTag(resposta, QStringLiteral("<cStat"), QStringLiteral("</cStat"));
    if (valor.size() > resposta.size()) falha("a tag value longer than the text", resposta);
    return 0;
}
