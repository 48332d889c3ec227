#include <httplib.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/net/SoapXml.h"
#include "soap/WSCargas/WSCargas.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What the freight integration waits for when it pages through the loads pending integration:
// a page of 10 and of 1,000 load protocols read by the SOAP runtime, beside a bare pugixml parse
// of the same bytes with the runtime's parse options; and one call to a local peer on a client
// made for it, beside one on a client kept from call to call.
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

QByteArray pagina(int itens) {
    const ps::Module& m = cargas::module();
    const ps::Operation& op = *ps::findOperation(cargas::ICargasDef(), u"BuscarCargasPendentesIntegracao");
    ps::Array protocolos;
    for (int i = 0; i < itens; ++i) protocolos.push_back(cargas::Protocolos4(480000 + i, 990000 + i));
    ps::Message p(ps::Registry::instance().cls(m, "PaginacaoOfProtocolosVQbIXuKl2"));
    p.set(u"Itens", protocolos).set(u"NumeroTotalDeRegistro", 25000);
    ps::Message env(ps::Registry::instance().cls(m, op.result.type));
    env.set(u"CodigoMensagem", 200).set(u"DataRetorno", "18/12/2026 06:00:00").set(u"Mensagem", ps::Value()).set(u"Objeto", p).set(u"Status", true);
    return ps::writeResponse(m, cargas::ICargasDef(), op, env);
}

}  // namespace

int main() {
    const ps::Module& m = cargas::module();
    const ps::InterfaceDef& intf = cargas::ICargasDef();
    const ps::Operation& op = *ps::findOperation(intf, u"BuscarCargasPendentesIntegracao");
    double ratio = 0;
    size_t sink = 0;
    for (int count : {10, 1000}) {
        const QByteArray xml = pagina(count);
        const int rounds = count >= 1000 ? 50 : 5000;
        const auto t0 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += ps::readResponse(m, intf, op, xml).message().get(u"Objeto").message().get(u"Itens").array().size();
        const auto t1 = clock_::now();
        for (int i = 0; i < rounds; ++i) {
            pugi::xml_document doc;
            if (!doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata)) return 1;
            sink += size_t(doc.first_child() ? 1 : 0);
        }
        const auto t2 = clock_::now();
        const double per = double(rounds) * count;
        const double ours = micros(t0, t1) / per, bare = micros(t1, t2) / per;
        std::printf("page of %d Protocolos4 (%.1f kB): us per item: runtime read %.3f, pugixml parse %.3f\n", count, double(xml.size()) / 1024, ours, bare);
        ratio = ours / bare;
    }

    const std::string resposta = pagina(10).toStdString();
    httplib::Server srv;
    srv.Post("/SGT.WebService/Cargas.svc", [&](const httplib::Request&, httplib::Response& rs) { rs.set_content(resposta, "text/xml; charset=utf-8"); });
    const int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const QString url = QStringLiteral("http://127.0.0.1:%1/SGT.WebService/Cargas.svc").arg(port);
    constexpr int calls = 300;
    const std::vector<ps::Value> args{0, 10, QString(), QString()};
    const auto c0 = clock_::now();
    for (int i = 0; i < calls; ++i) sink += size_t(cargas::GetICargas(false, url)->envelope("BuscarCargasPendentesIntegracao", args).CodigoMensagem());
    const auto c1 = clock_::now();
    auto kept = cargas::GetICargas(false, url);
    for (int i = 0; i < calls; ++i) sink += size_t(kept->envelope("BuscarCargasPendentesIntegracao", args).CodigoMensagem());
    const auto c2 = clock_::now();
    srv.stop();
    t.join();
    std::printf("one call of a page of 10: fresh client %.3f ms, kept client %.3f ms [%zu]\n", micros(c0, c1) / 1000 / calls, micros(c1, c2) / 1000 / calls,
                sink % 10);
    std::printf("ratio %.2f (ours/bare pugixml parse, a page of 1,000 load protocols read)\n", ratio);
    return 0;
}
