#include <pugixml.hpp>

#include <chrono>
#include <cstdio>

#include "platform/net/SoapXml.h"
#include "soap/CargasTeste.h"
#include "soap/WSCargas/WSCargas.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What a user waits for when the freight integration asks for a load: the service's answer of a
// load with 10 and 1,000 orders read by the SOAP runtime, beside a bare pugixml parse of the
// same bytes with the runtime's parse options (the floor of any reader of them).
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// An order as the service answers it inside a load: numbers, dates, weights, payer and sender.
ps::Message pedido(int i) {
    ps::Message remetente = cargas::newMessage("Pessoa2").set(u"CPFCNPJ", "11222333000181").set(u"RazaoSocial", "Frigorífico Boa Vista").set(u"TipoPessoa", ps::EnumValue{1});
    ps::Message p = cargas::newMessage("Pedido7");
    p.set(u"DataPrevisaoEntrega", "20/12/2026 08:00:00").set(u"NumeroPedidoEmbarcador", QStringLiteral("PV-%1").arg(100000 + i));
    p.set(u"Observacao", "Carne bovina resfriada").set(u"PesoBruto", rtl::Decimal::fromString(u"1250.500")).set(u"Protocolo", 770000 + i);
    p.set(u"QuantidadeVolumes", 48).set(u"Remetente", remetente).set(u"TipoPagamento", ps::EnumValue{0}).set(u"TipoTomador", ps::EnumValue{1});
    p.set(u"ValorPedagio", rtl::Decimal::fromString(u"182.40"));
    return p;
}

}  // namespace

int main() {
    const ps::Module& m = cargas::module();
    const ps::InterfaceDef& intf = cargas_teste::ICargasTesteDef();
    const ps::ClassDef& carga = ps::Registry::instance().cls(m, "Carga4");
    const ps::Operation op{"BuscarCarga", {}, {"BuscarCargaResult", ps::Kind::Class, "Carga4", ps::Nillable, carga.ns}};
    double ratio = 0;
    for (int count : {10, 1000}) {
        ps::Array pedidos;
        for (int i = 0; i < count; ++i) pedidos.push_back(pedido(i));
        ps::Message c(carga);
        c.set(u"NumeroCarga", "48213").set(u"Protocolo", 48213).set(u"DataCriacaoCarga", "18/12/2026 05:10:00").set(u"Origem", "Campo Grande/MS");
        c.set(u"Destino", "Santos/SP").set(u"Pedidos", pedidos);
        const QByteArray xml = ps::writeResponse(m, intf, op, c);
        const int rounds = count >= 1000 ? 20 : 2000;
        size_t sink = 0;
        const auto t0 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += ps::readResponse(m, intf, op, xml).message().get(u"Pedidos").array().size();
        const auto t1 = clock_::now();
        for (int i = 0; i < rounds; ++i) {
            pugi::xml_document doc;
            if (!doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata)) return 1;
            sink += size_t(doc.first_child().first_child() ? 1 : 0);
        }
        const auto t2 = clock_::now();
        if (!(ps::readResponse(m, intf, op, xml) == ps::Value(c))) {
            std::fprintf(stderr, "the load did not read back equal\n");
            return 1;
        }
        const double per = double(rounds) * count;
        const double ours = micros(t0, t1) / per, bare = micros(t1, t2) / per;
        std::printf("Carga4 answer with %d orders (%.1f kB): us per order: runtime read %.2f, pugixml parse %.2f [%zu]\n", count, double(xml.size()) / 1024, ours,
                    bare, sink % 10);
        ratio = ours / bare;
    }
    std::printf("ratio %.2f (ours/bare pugixml parse, a load's answer read, 1,000 orders)\n", ratio);
    return 0;
}
