#include <httplib.h>
#include <pugixml.hpp>

#include <QFile>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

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

// Starts a new high-water mark at the current resident set, once the heap's free pages went
// back to the system: memory freed earlier and still resident would otherwise hide the growth.
void resetPeak() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The CT-e of a page.
const ps::Array& itensDe(const QByteArray& answer, const ps::InterfaceDef& intf, const ps::Operation& op) {
    static const ps::Value page = ps::readResponse(cte::module(), intf, op, answer);
    return page.message().get(u"Objeto").message().get(u"Itens").array();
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

    // One read alone for its peak memory, then rounds for the rate. The runtime reads an answer
    // in the buffer it was received in (the call hands it over): the copy handed here counts
    // with the answer, as the received body does.
    QByteArray received = answer;
    received.detach();
    resetPeak();
    const long before = statusKb("VmRSS:");
    size_t sink = 0;
    {
        const ps::Value page = ps::readResponse(cte::module(), intf, op, std::move(received));
        sink += page.message().get(u"Objeto").message().get(u"Itens").array().size();
    }
    const long peak = statusKb("VmHWM:") - before;

    // Each round copies the answer into the buffer the runtime parses, as pugixml's load_buffer
    // copies it into its own on the bare side.
    constexpr int rounds = 5;
    auto t0 = clock::now();
    for (int i = 0; i < rounds; ++i) {
        QByteArray copy = answer;
        copy.detach();
        const ps::Value page = ps::readResponse(cte::module(), intf, op, std::move(copy));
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
    std::printf("peak memory of one read above the answer: %.1f MB (%.2f times the answer; goal at most 1.5)\n", peak / 1024.0,
                peak / 1024.0 / mb);
    std::printf("MB read per second: runtime %.1f; bare pugixml parse of the same bytes %.1f; ratio %.2f (goal at most 3)\n", ours, bare,
                bare / ours);

    // The whole call against a local peer: a 20 MB page received and read, its peak above what
    // the process held before the call; and a 200 MB answer, refused by the service's size.
    const QByteArray page20 = [&] {
        ps::Array parte(itensDe(answer, intf, op).begin(), itensDe(answer, intf, op).begin() + 34);
        ps::Message p = cte::newMessage("PaginacaoOfCTepIzbOyUQ2");
        p.set(u"Itens", parte).set(u"NumeroTotalDeRegistro", int(parte.size()));
        ps::Message r = cte::newMessage("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2");
        r.set(u"CodigoMensagem", 200).set(u"Objeto", p).set(u"Status", true);
        return ps::writeResponse(cte::module(), intf, op, r);
    }();
    httplib::Server srv;
    // Served in pieces from one buffer, so that the peer holds no copy of its own.
    auto serve = [](const QByteArray& body, qint64 total) {
        return [&body, total](const httplib::Request&, httplib::Response& rs) {
            rs.set_content_provider(size_t(total), "text/xml; charset=utf-8", [&body](size_t offset, size_t length, httplib::DataSink& sink) {
                const size_t at = offset % size_t(body.size());
                sink.write(body.constData() + at, std::min({length, size_t(body.size()) - at, size_t(1 << 16)}));
                return true;
            });
        };
    };
    srv.Post("/20", serve(page20, page20.size()));
    srv.Post("/200", serve(page20, qint64(200) * 1024 * 1024));
    const int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto cliente = [&](const char* path) { return cte::GetICTe(false, QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path))); };
    const double mb20 = double(page20.size()) / (1024 * 1024);
    long peak20 = 0;
    size_t lidos = 0;
    {
        auto servico = cliente("/20");
        resetPeak();
        const long antes = statusKb("VmRSS:");
        lidos = servico->BuscarCTesPorCarga(48213, cte::TipoDocumentoRetorno::Todos, 0, 34).Itens().size();
        peak20 = statusKb("VmHWM:") - antes;
    }
    QString recusa;
    long peak200 = 0;
    {
        auto servico = cliente("/200");
        resetPeak();
        const long antes = statusKb("VmRSS:");
        try {
            servico->BuscarCTesPorCarga(48213, cte::TipoDocumentoRetorno::Todos, 0, 1000);
        } catch (const platform::net::NetError& e) {
            recusa = e.message();
        }
        peak200 = statusKb("VmHWM:") - antes;
    }
    srv.stop();
    t.join();
    std::printf("a %.1f MB page through the call (%zu CTe4): peak %.1f MB above the process before it, %.2f times the answer (goal under 2)\n",
                mb20, lidos, peak20 / 1024.0, peak20 / 1024.0 / mb20);
    std::printf("a 200 MB answer: %s (peak %.1f MB)\n", recusa.isEmpty() ? "read, not refused" : qPrintable(recusa), peak200 / 1024.0);
    return recusa.isEmpty() || lidos != 34 ? 1 : 0;
}
