#include <httplib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/net/Net.h"
#include "soap/WS_CEP/WS_CEP.h"

namespace ps = platform::net::soap;

// The figures a user compares: a postal-code call to a local peer through the SOAP runtime
// beside the same bytes sent bare, and a large answer read by the runtime beside pugixml alone.
namespace {

// The ratio of the two sides in the middle of their turns: a burst of load on the machine
// during one turn moves the figure no more than any other turn.
double medianRatio(std::vector<double> ratios) {
    std::sort(ratios.begin(), ratios.end());
    const size_t n = ratios.size();
    return n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
}

}  // namespace

int main() {
    using clock = std::chrono::steady_clock;
    auto seconds = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };

    std::ifstream in(std::string(VELMO_SOURCE_DIR) + "/tests/golden/soap/consulta_cep_inline.xml", std::ios::binary);
    std::ostringstream answer;
    answer << in.rdbuf();
    httplib::Server srv;
    srv.Post("/cep", [&](const httplib::Request&, httplib::Response& rs) { rs.set_content(answer.str(), "text/xml; charset=utf-8"); });
    const int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const QString url = QStringLiteral("http://127.0.0.1:%1/cep").arg(port);

    auto cep = soap::ws_cep::GetIKorvidCep(false, url);
    const auto& intf = *soap::ws_cep::module().interfaces.begin();
    const auto& op = *ps::findOperation(intf, u"ConsultaCep");
    platform::net::HttpRequest rq;
    rq.method = "POST";
    rq.url = url;
    rq.body = ps::writeRequest(soap::ws_cep::module(), intf, op, {"a1b2c3", "01001000", "estacao=CAIXA01"});
    rq.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:U_Korvid-IKorvidCep#ConsultaCep\""}};
    // Short rounds that take turns, each side first every other round, so that a warm-up falls
    // on both sides alike; the first turn of each is not counted.
    constexpr int turns = 20, perTurn = 50;
    size_t sink = 0;
    double soapCallSeconds = 0, bareCallSeconds = 0;
    std::vector<double> callRatios;
    for (int i = -1; i < turns; ++i) {
        double turn[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const bool soapSide = (side == 0) == (i % 2 == 0);
            auto a = clock::now();
            for (int k = 0; k < perTurn; ++k)
                sink += soapSide ? cep->ConsultaCep("a1b2c3", "01001000", "estacao=CAIXA01").size() : size_t(platform::net::send(rq).body.size());
            auto b = clock::now();
            turn[soapSide ? 0 : 1] = seconds(a, b);
        }
        if (i < 0) continue;
        soapCallSeconds += turn[0];
        bareCallSeconds += turn[1];
        callRatios.push_back(turn[0] / turn[1]);
    }
    srv.stop();
    t.join();
    const double soapMs = soapCallSeconds * 1000 / (turns * perTurn), bareMs = bareCallSeconds * 1000 / (turns * perTurn);
    // What the runtime itself adds to a call, with no HTTP: the request written and the answer read.
    const QByteArray small = QByteArray::fromStdString(answer.str());
    constexpr int alone = 5000;
    auto l0 = clock::now();
    for (int k = 0; k < alone; ++k) {
        sink += size_t(ps::writeRequest(soap::ws_cep::module(), intf, op, {"a1b2c3", "01001000", "estacao=CAIXA01"}).size());
        sink += ps::readResponse(soap::ws_cep::module(), intf, op, small).array().size();
    }
    const double layerUs = seconds(l0, clock::now()) * 1e6 / alone;
    std::printf("ConsultaCep through the SOAP runtime: %.3f ms per call (%.1f us of it the request written and the answer read); "
                "the same bytes bare: %.3f ms per call; ratio %.2f, median of %d turns (goal at most 1.2)\n",
                soapMs, layerUs, bareMs, medianRatio(callRatios), turns);

    ps::Array items;
    ps::Message m = soap::ws_cep::newCepStruct();
    m.set(u"cod_munic", "3550308").set(u"endereco", "Avenida Paulista, de 1 a 9999, lado ímpar").set(u"uf", "SP");
    m.set(u"nome_munic", "São Paulo").set(u"bairro", "Bela Vista");
    QByteArray big;
    for (int n = 0; big.size() < 20 * 1024 * 1024; n += 20000) {
        for (int i = 0; i < 20000; ++i) {
            m.set(u"cep", QString::number(1000000 + n + i));
            items.push_back(m);
        }
        big = ps::writeResponse(soap::ws_cep::module(), intf, op, items);
    }
    const double mb = double(big.size()) / (1024 * 1024);
    // The two sides take turns, each first every other round, so that neither runs alone on a
    // heap the other has warmed; the first turn of each, on a heap neither has used yet, is not
    // counted.
    constexpr int rounds = 5;
    double oursSeconds = 0, bareSeconds = 0;
    std::vector<double> readRatios;
    for (int i = -1; i < rounds; ++i) {
        double turn[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const bool oursSide = (side == 0) == (i % 2 == 0);
            auto a = clock::now();
            if (oursSide) {
                sink += ps::readResponse(soap::ws_cep::module(), intf, op, big).array().size();
            } else {
                pugi::xml_document doc;
                sink += doc.load_buffer(big.constData(), size_t(big.size())) ? 1 : 0;
            }
            turn[oursSide ? 0 : 1] = seconds(a, clock::now());
        }
        if (i < 0) continue;
        oursSeconds += turn[0];
        bareSeconds += turn[1];
        readRatios.push_back(turn[0] / turn[1]);
    }
    const double ours = mb * rounds / oursSeconds, bare = mb * rounds / bareSeconds;
    std::printf("%.1f MB answer (%zu CepStruct): read by the runtime %.1f MB/s; parsed by bare pugixml %.1f MB/s; ratio %.2f, median of %d rounds (goal at most 2) (%zu)\n",
                mb, items.size(), ours, bare, medianRatio(readRatios), rounds, sink);
    return 0;
}
