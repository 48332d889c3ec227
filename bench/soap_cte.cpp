#include <pugixml.hpp>

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "soap/WSCTe/WSCTe.h"

namespace ps = platform::net::soap;
namespace cte = soap::wscte;

namespace {

// The process's resident set (VmRSS) or its high-water mark (VmHWM), in KB.
long statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').front().toLong();
    return -1;
}

// Starts a new high-water mark at the current resident set.
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

}  // namespace

// What a user compares: the page of a load's CT-e with their XML and PDF, read by the SOAP
// runtime into messages beside a bare pugixml parse of the same bytes, and what the read costs
// in memory above the answer itself.
int main() {
    using clock = std::chrono::steady_clock;
    auto seconds = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    constexpr int ctes = 50;

    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc versao=\"4.00\"><CTe><infCte>");
    for (int i = 1; xml.size() < 300 * 1024; ++i)
        xml += QStringLiteral("<infNFe><chave>352612112223330001815500100004%1</chave><natOp>PRESTAÇÃO DE SERVIÇO &amp; FRETE</natOp></infNFe>")
                   .arg(i, 16, 10, QChar(u'0'));
    xml += QStringLiteral("</infCte></CTe></cteProc>");
    QByteArray pdfBytes;
    for (int i = 0; pdfBytes.size() < 150 * 1024; ++i) pdfBytes += char(i * 37 % 256);
    const QString pdf = QString::fromLatin1(pdfBytes.toBase64());  // 200 KB of base64

    ps::Array itens;
    for (int n = 0; n < ctes; ++n) {
        ps::Message c = cte::newMessage("CTe4");
        c.set(u"Chave", QStringLiteral("352612112223330001815700100000%1").arg(n, 14, 10, QChar(u'0'))).set(u"DataEmissao", "17/12/2026 06:58:12");
        c.set(u"Numero", 1000 + n).set(u"PDF", pdf).set(u"ProtocolosDePedidos", ps::Array{770 + n}).set(u"Serie", 1);
        c.set(u"SituacaoCTeSefaz", ps::EnumValue{0}).set(u"XML", xml);
        itens.push_back(c);
    }
    ps::Message pagina = cte::newMessage("PaginacaoOfCTepIzbOyUQ2");
    pagina.set(u"Itens", itens).set(u"NumeroTotalDeRegistro", ctes);
    ps::Message retorno = cte::newMessage("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2");
    retorno.set(u"CodigoMensagem", 200).set(u"Mensagem", ps::Value()).set(u"Objeto", pagina).set(u"Status", true);
    const auto& intf = cte::ICTeDef();
    const auto& op = *ps::findOperation(intf, u"BuscarCTesPorCarga");
    const QByteArray answer = ps::writeResponse(cte::module(), intf, op, retorno);
    itens.clear();
    pagina = cte::newMessage("PaginacaoOfCTepIzbOyUQ2");
    retorno = cte::newMessage("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2");

    // One read alone for its peak memory, then rounds for the rate.
    const long before = statusKb("VmRSS:");
    resetPeak();
    size_t sink = 0;
    {
        const ps::Value page = ps::readResponse(cte::module(), intf, op, answer);
        sink += page.message().get(u"Objeto").message().get(u"Itens").array().size();
    }
    const long peak = statusKb("VmHWM:") - before;

    constexpr int rounds = 5;
    auto t0 = clock::now();
    for (int i = 0; i < rounds; ++i) {
        const ps::Value page = ps::readResponse(cte::module(), intf, op, answer);
        const auto& lidos = page.message().get(u"Objeto").message().get(u"Itens").array();
        sink += lidos.size();
        if (lidos.back().message().get(u"XML").toString() != xml || lidos.back().message().get(u"PDF").toString() != pdf) {
            std::fprintf(stderr, "the XML or the PDF came back changed\n");
            return 1;
        }
    }
    auto t1 = clock::now();
    for (int i = 0; i < rounds; ++i) {
        pugi::xml_document doc;
        sink += doc.load_buffer(answer.constData(), size_t(answer.size())) ? 1 : 0;
    }
    auto t2 = clock::now();
    if (sink != size_t(rounds + 1) * ctes + rounds) {
        std::fprintf(stderr, "the page did not read whole (%zu)\n", sink);
        return 1;
    }
    const double mb = double(answer.size()) / (1024 * 1024);
    const double ours = mb * rounds / seconds(t0, t1), bare = mb * rounds / seconds(t1, t2);
    std::printf("%.2f MB answer page of %d CTe4, each with a 300 KB XML and a 200 KB base64 PDF\n", mb, ctes);
    std::printf("peak memory of one read above the answer: %.1f MB (%.1f times the answer)\n", peak / 1024.0, peak / 1024.0 / mb);
    std::printf("MB read per second: runtime %.1f; bare pugixml parse of the same bytes %.1f; ratio %.2f\n", ours, bare, bare / ours);
    return 0;
}
