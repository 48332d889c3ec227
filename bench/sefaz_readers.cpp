// The receipt reader on receipts of 10 and of 1,000 protNFe, per document, beside a bare pugixml
// walk of the same text that takes the same fields (the floor of any reader of them).
// Goal: the time per document flat from 10 to 1,000 protocols, within a small factor of the bare walk.
#include <malloc.h>
#include <pugixml.hpp>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "edoc/U_ControleTipoDocumento.h"

namespace {

// The thread's own processor time: on a shared machine the wall clock also counts the time the
// others run.
struct relogio {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<relogio, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

QString recibo(int protocolos) {
    QString s = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<tpAmb>1</tpAmb><verAplic>PR-v4_8_31</verAplic><nRec>411000087654321</nRec><cStat>104</cStat>"
        "<xMotivo>Lote processado</xMotivo><cUF>41</cUF><dhRecbto>2024-03-05T14:07:09-03:00</dhRecbto>");
    for (int i = 0; i < protocolos; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0'));
        s += QStringLiteral(
                 "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>PR-v4_8_31</verAplic>"
                 "<chNFe>4124034567891200015555001%1100010401%2</chNFe><dhRecbto>2024-03-05T14:07:10-03:00</dhRecbto>"
                 "<nProt>141240%1</nProt><digVal>vFL68WETQ+mvj3aJAMDhhNNUvKw=</digVal><cStat>100</cStat>"
                 "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                 .arg(n)
                 .arg(i % 10);
    }
    return s + QStringLiteral("</retConsReciNFe>");
}

struct Protocolo {
    std::string chave, situacao, protocolo, data, motivo;
};

// The same fields, straight from the parsed tree: no checks, no conversions.
size_t caminhada(const std::string& texto) {
    pugi::xml_document doc;
    doc.load_buffer(texto.data(), texto.size());
    const pugi::xml_node raiz = doc.document_element();
    std::string nRec = raiz.child_value("nRec"), cStat = raiz.child_value("cStat"), motivo = raiz.child_value("xMotivo");
    std::vector<Protocolo> lidos;
    for (pugi::xml_node p = raiz.child("protNFe"); p; p = p.next_sibling("protNFe")) {
        const pugi::xml_node inf = p.child("infProt");
        lidos.push_back({inf.child_value("chNFe"), inf.child_value("cStat"), inf.child_value("nProt"), inf.child_value("dhRecbto"),
                         inf.child_value("xMotivo")});
    }
    return lidos.size() + nRec.size() + cStat.size() + motivo.size();
}

// Microseconds per document of one reading, over enough readings to last a fifth of a second.
template <class F>
double umaRodada(int documentos, F le) {
    int vezes = 0;
    size_t lixo = 0;
    const auto inicio = relogio::now();
    auto agora = inicio;
    do {
        lixo += le();
        ++vezes;
        agora = relogio::now();
    } while (agora - inicio < std::chrono::milliseconds(200));
    if (lixo == 0) std::fprintf(stderr, "nothing read\n");
    return std::chrono::duration<double, std::micro>(agora - inicio).count() / vezes / documentos;
}

// The best of five rounds: the machine is shared, and the other work only ever adds time.
template <class F>
double porDocumento(int documentos, F le) {
    double melhor = umaRodada(documentos, le);
    for (int i = 1; i < 5; ++i) melhor = std::min(melhor, umaRodada(documentos, le));
    return melhor;
}

struct Figura {
    double nosso = 0, puro = 0;
};

// Both readers on receipts of 10 and of 1,000 protocols; the figure of the last.
Figura mede(const char* heap) {
    Figura f;
    for (const int n : {10, 1000}) {
        const QString texto = recibo(n);
        const std::string utf8 = texto.toStdString();
        if (edoc::ParseSefazReturnRecibo(texto).protNFe.size() != n || caminhada(utf8) < size_t(n)) {
            std::fprintf(stderr, "the receipt of %d protocols does not read whole\n", n);
            return {};
        }
        f.nosso = porDocumento(n, [&] { return size_t(edoc::ParseSefazReturnRecibo(texto).protNFe.size()); });
        f.puro = porDocumento(n, [&] { return caminhada(utf8); });
        std::printf("%5d protNFe, %s: reader %.3f us per document, bare pugixml walk %.3f us per document\n", n, heap, f.nosso, f.puro);
    }
    return f;
}

}  // namespace

int main() {
    // First as a fresh process allocates: the 1,000 records of a receipt (about 600 KB) come from
    // pages mapped and faulted in anew at each reading, which on a virtual machine can cost more
    // than the reading. Then with the large blocks kept in the heap, as a process that has run a
    // while keeps them: that is the reader's own cost.
    const Figura frio = mede("fresh heap");
    if (frio.nosso == 0) return 1;
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    const Figura f = mede("kept heap");
    if (f.nosso == 0) return 1;
    std::printf("ratio %.2f (ours/bare pugixml walk, per document of a receipt of 1,000 protNFe, kept heap: %.3f us against %.3f us; "
                "fresh heap %.2f)\n",
                f.nosso / f.puro, f.nosso, f.puro, frio.nosso / frio.puro);
    return 0;
}
