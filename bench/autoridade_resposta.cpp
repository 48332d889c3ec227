// Goal: the authority's answer read in at most 3 times its size (the answer itself included), flat from 1 MB to 50 MB.
// What a user compares: a receipt answer of many elements (50 MB, under the NF-e answer cap)
// taken out of its envelope with its protocol entries and a field read, against holding the
// answer alone (the bare reference for memory) and one bare pass over its bytes (for time).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>

#include "platform/fiscal/RespostaAutoridade.h"

using namespace platform::fiscal;

namespace {

// The process's resident memory now and at its peak since the last ZeraPico, in MB.
double Linha(const char* campo) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char linha[256];
    double kb = 0;
    while (f && std::fgets(linha, sizeof linha, f))
        if (std::strncmp(linha, campo, std::strlen(campo)) == 0) kb = std::atof(linha + std::strlen(campo));
    if (f) std::fclose(f);
    return kb / 1024.0;
}
double AgoraMb() { return Linha("VmRSS:"); }
double PicoMb() { return Linha("VmHWM:"); }
void ZeraPico() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// An envelope of about `mb` megabytes: a batch's 50 protocol entries, each with many small
// elements (the authority's extensions a reader must pass over).
QByteArray Resposta(int mb) {
    QByteArray r;
    const qsizetype alvo = qsizetype(mb) * 1024 * 1024;
    r.reserve(alvo + 4096);
    r += "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
         "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeRetAutorizacao4\"><retConsReciNFe versao=\"4.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb><cStat>104</cStat><xMotivo>Lote processado</xMotivo>";
    const qsizetype porEntrada = (alvo - r.size()) / 50;
    char entrada[512];
    for (int n = 1; n <= 50; ++n) {
        const qsizetype fim = r.size() + porEntrada - 200;
        const int k = std::snprintf(entrada, sizeof entrada,
                                    "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>X</verAplic>"
                                    "<chNFe>3526121122233300018155001%09d1%08d</chNFe><dhRecbto>2026-12-28T10:00:00-03:00</dhRecbto>"
                                    "<nProt>1352600%08d</nProt><cStat>100</cStat><xMotivo>Autorizado</xMotivo><infAdic>",
                                    n, n, n);
        r.append(entrada, k);
        while (r.size() < fim) r.append("<a>1</a><b/>", 12);
        r += "</infAdic></infProt></protNFe>";
    }
    r += "</retConsReciNFe></nfeResultMsg></soap:Body></soap:Envelope>";
    return r;
}

}  // namespace

int main() {
    double razao = 0;
    for (int mb : {1, 10, 50}) {
        ZeraPico();
        const double antes = AgoraMb();
        double tamanho = 0, msPuro = 0;
        size_t protocolos = 0, marcas = 0;
        std::chrono::steady_clock::duration leitura{};
        {
            QByteArray resultado;
            {
                // As the kit reads it: the answer's text goes once its result is taken out.
                const QByteArray resposta = Resposta(mb);
                tamanho = double(resposta.size()) / 1024.0 / 1024.0;
                const auto t0 = std::chrono::steady_clock::now();
                for (const char* p = resposta.constData(); (p = static_cast<const char*>(std::memchr(p, '<', size_t(resposta.constEnd() - p)))); ++p)
                    ++marcas;
                const auto t1 = std::chrono::steady_clock::now();
                msPuro = std::chrono::duration<double, std::milli>(t1 - t0).count();
                resultado = autoridade::Resultado(resposta);
                leitura += std::chrono::steady_clock::now() - t1;
            }
            const auto t2 = std::chrono::steady_clock::now();
            protocolos = autoridade::Protocolos(resultado, "protNFe").size();
            if (autoridade::Campo(resultado, "cStat") != QLatin1String("104")) {
                std::fprintf(stderr, "the answer read wrongly\n");
                return 1;
            }
            leitura += std::chrono::steady_clock::now() - t2;
        }
        const double pico = PicoMb() - antes;
        const double ms = std::chrono::duration<double, std::milli>(leitura).count();
        razao = pico / tamanho;
        std::printf("resposta de %.1f MB (%zu protocolos, %zu marcas): pico %.1f MB com a resposta (%.2f vezes ela), %.0f ms (passada pura %.1f ms)\n",
                    tamanho, protocolos, marcas, pico, razao, ms, msPuro);
    }
    std::printf("ratio %.2f (ours/bare peak memory: reading the 50 MB answer against holding it)\n", razao);
    return 0;
}
