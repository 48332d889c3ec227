#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "platform/net/SoapXml.h"
#include "soap/CargasTeste.h"
#include "soap/WSCargas/WSCargas.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What a user waits for when a complete load goes to the service: a load with 10 and 1,000
// orders written and read back by the SOAP runtime, beside the same elements written with bare
// pugixml.
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

constexpr const char* kCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
constexpr const char* kPessoas = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas";
constexpr const char* kFilial = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial";

QString numero(int i) { return QStringLiteral("PV-%1").arg(100000 + i); }

ps::Message pedido(int i) {
    ps::Message remetente = cargas::newMessage("Pessoa2").set(u"CPFCNPJ", "11222333000181").set(u"RazaoSocial", "Frigorífico Boa Vista").set(u"TipoPessoa", ps::EnumValue{1});
    ps::Message p = cargas::newMessage("Pedido7");
    p.set(u"DataPrevisaoEntrega", "20/12/2026 08:00:00").set(u"NumeroPedidoEmbarcador", numero(i));
    p.set(u"Observacao", "Carne bovina resfriada").set(u"PesoBruto", rtl::Decimal::fromString(u"1250.500")).set(u"Protocolo", 770000 + i);
    p.set(u"QuantidadeVolumes", 48).set(u"Remetente", remetente).set(u"TipoPagamento", ps::EnumValue{0}).set(u"TipoTomador", ps::EnumValue{1});
    p.set(u"ValorPedagio", rtl::Decimal::fromString(u"182.40"));
    return p;
}

size_t pugixmlWrite(int count) {
    pugi::xml_document doc;
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = "http://schemas.xmlsoap.org/soap/envelope/";
    pugi::xml_node op = env.append_child("soap:Body").append_child("EnviarCargaCompleta");
    op.append_attribute("xmlns") = "http://tempuri.org/";
    pugi::xml_node c = op.append_child("cargaIntegracaoCompleta");
    c.append_attribute("xmlns:NS1") = kCarga;
    c.append_child("NS1:DataCriacaoCarga").text() = "18/12/2026 05:10:00";
    c.append_child("NS1:FecharCargaAutomaticamente").text() = "true";
    pugi::xml_node f = c.append_child("NS1:Filial");
    f.append_attribute("xmlns:NS2") = kFilial;
    f.append_child("NS2:CodigoIntegracao").text() = "0001";
    c.append_child("NS1:NumeroCarga").text() = "48213";
    pugi::xml_node lista = c.append_child("NS1:Pedidos");
    char buf[64];
    for (int i = 0; i < count; ++i) {
        pugi::xml_node p = lista.append_child("NS1:Pedido");
        p.append_child("NS1:DataPrevisaoEntrega").text() = "20/12/2026 08:00:00";
        p.append_child("NS1:NumeroPedidoEmbarcador").text() = numero(i).toUtf8().constData();
        p.append_child("NS1:Observacao").text() = "Carne bovina resfriada";
        p.append_child("NS1:PesoBruto").text() = "1250.500";
        std::snprintf(buf, sizeof buf, "%d", 770000 + i);
        p.append_child("NS1:Protocolo").text() = buf;
        p.append_child("NS1:QuantidadeVolumes").text() = "48";
        pugi::xml_node r = p.append_child("NS1:Remetente");
        r.append_attribute("xmlns:NS3") = kPessoas;
        r.append_child("NS3:CPFCNPJ").text() = "11222333000181";
        r.append_child("NS3:RazaoSocial").text() = "Frigorífico Boa Vista";
        r.append_child("NS3:TipoPessoa").text() = "Juridica";
        p.append_child("NS1:TipoPagamento").text() = "Pago";
        p.append_child("NS1:TipoTomador").text() = "Remetente";
        p.append_child("NS1:ValorPedagio").text() = "182.40";
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str().size();
}

}  // namespace

int main() {
    const ps::InterfaceDef& intf = cargas_teste::ICargasTesteDef();
    const ps::Operation& op = cargas_teste::operacao("EnviarCargaCompleta");
    const ps::Module& m = cargas_teste::modulo();
    double ratio = 0;
    for (int count : {10, 1000}) {
        ps::Array pedidos;
        for (int i = 0; i < count; ++i) pedidos.push_back(pedido(i));
        ps::Message carga = cargas::newMessage("CargaIntegracaoCompleta2");
        carga.set(u"DataCriacaoCarga", "18/12/2026 05:10:00").set(u"FecharCargaAutomaticamente", true);
        carga.set(u"Filial", cargas::newMessage("Filial4").set(u"CodigoIntegracao", "0001")).set(u"NumeroCarga", "48213").set(u"Pedidos", pedidos);
        const int rounds = count >= 1000 ? 20 : 2000;
        size_t sink = 0, pugiBytes = 0;
        QByteArray xml;
        const auto t0 = clock_::now();
        for (int i = 0; i < rounds; ++i) {
            xml = ps::writeRequest(m, intf, op, {carga});
            sink += size_t(xml.size());
        }
        const auto t1 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += ps::readRequest(m, intf, op, xml)[0].message().get(u"Pedidos").array().size();
        const auto t2 = clock_::now();
        for (int i = 0; i < rounds; ++i) pugiBytes = pugixmlWrite(count);
        const auto t3 = clock_::now();
        if (!(ps::readRequest(m, intf, op, xml)[0] == ps::Value(carga))) {
            std::fprintf(stderr, "the complete load did not read back equal\n");
            return 1;
        }
        const double per = double(rounds) * count;
        const double write = micros(t0, t1) / per, read = micros(t1, t2) / per, bare = micros(t2, t3) / per;
        std::printf("CargaIntegracaoCompleta2 with %d orders (%.1f kB; pugixml's %.1f kB): us per order: runtime write %.2f, read %.2f; pugixml write %.2f [%zu]\n",
                    count, double(xml.size()) / 1024, double(pugiBytes) / 1024, write, read, bare, sink % 10);
        ratio = write / bare;
    }
    std::printf("ratio %.2f (ours/bare pugixml write, a complete load, 1,000 orders)\n", ratio);
    return 0;
}
