#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/net/SoapXml.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSNFe/WSNFe.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What sending loads costs end to end: 10 and 1,000 AdicionarCarga calls to a peer on 127.0.0.1,
// a new client for each call as the integration screen makes them, beside a bare HTTP POST of
// the same bytes; and the one-time registration of the module.
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

const char* kResposta =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><AdicionarCargaResponse xmlns=\"http://tempuri.org/\">"
    "<AdicionarCargaResult xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>18/12/2026 05:12:40</a:DataRetorno><a:Mensagem>Carga integrada com sucesso</a:Mensagem>"
    "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"><b:protocoloIntegracaoCarga>48213</b:protocoloIntegracaoCarga>"
    "<b:protocoloIntegracaoPedido>99071</b:protocoloIntegracaoPedido></a:Objeto><a:Status>true</a:Status></AdicionarCargaResult></AdicionarCargaResponse>"
    "</s:Body></s:Envelope>";

ps::Message carga() {
    ps::Message p = cargas::newMessage("Produto3").set(u"CodigoProduto", "1020").set(u"DescricaoProduto", "Contrafilé resfriado");
    p.set(u"Quantidade", rtl::Decimal::fromString(u"18.500")).set(u"ValorUnitario", rtl::Decimal::fromString(u"42.9000"));
    ps::Message c = cargas::newMessage("CargaIntegracao2").set(u"NumeroCarga", "000412").set(u"NumeroPedidoEmbarcador", "000412-1");
    c.set(u"PesoBruto", rtl::Decimal::fromString(u"18.50")).set(u"FecharCargaAutomaticamente", true).set(u"Produtos", ps::Array{p});
    return c;
}

}  // namespace

int main() {
    const auto r0 = clock_::now();
    soap::wsnfe::module();
    soap::wscte::module();
    cargas::RegistraICargas();
    const auto r1 = clock_::now();
    std::printf("one-time registration of the NF-e, CT-e and cargo modules: %.2f ms\n", micros(r0, r1) / 1000);

    httplib::Server srv;
    srv.Post("/SGT.WebService/Cargas.svc", [](const httplib::Request&, httplib::Response& rs) { rs.set_content(kResposta, "text/xml; charset=utf-8"); });
    const int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const QString url = QStringLiteral("http://127.0.0.1:%1/SGT.WebService/Cargas.svc").arg(port);

    const ps::Message c = carga();
    const std::string corpo = ps::writeRequest(cargas::module(), cargas::ICargasDef(), *ps::findOperation(cargas::ICargasDef(), u"AdicionarCarga"), {c}).toStdString();
    size_t sink = 0;
    double ratio = 0;
    for (int calls : {10, 1000}) {
        const auto c0 = clock_::now();
        for (int i = 0; i < calls; ++i) {
            const auto r = cargas::GetICargas(false, url)->AdicionarCarga(c);
            sink += r.Objeto() ? size_t(cargas::protocoloIntegracaoCarga(*r.Objeto()).value_or(0)) : 0;
        }
        const auto c1 = clock_::now();
        for (int i = 0; i < calls; ++i) {
            httplib::Client http("127.0.0.1", port);
            const httplib::Headers h{{"SOAPAction", "\"http://tempuri.org/ICargas/AdicionarCarga\""}};
            auto res = http.Post("/SGT.WebService/Cargas.svc", h, corpo, "text/xml; charset=utf-8");
            sink += res ? res->body.size() : 0;
        }
        const auto c2 = clock_::now();
        ratio = micros(c0, c1) / micros(c1, c2);
        std::printf("%d AdicionarCarga calls: ms per call: a new client each %.3f, bare HTTP POST of the same bytes %.3f [%zu]\n", calls,
                    micros(c0, c1) / 1000 / calls, micros(c1, c2) / 1000 / calls, sink % 10);
    }
    srv.stop();
    t.join();
    std::printf("ratio %.2f (ours/bare HTTP POST, 1,000 AdicionarCarga calls)\n", ratio);
    return 0;
}
