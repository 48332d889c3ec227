#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "platform/net/SoapXml.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSNFe/WSNFe.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What the freight integration pays to send a load: the load message with 10 and 1,000 products,
// as the integration fills them, written and read back by the SOAP runtime, beside writing the
// same product elements with bare pugixml; and the one-time build of the module's type tables.
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

ps::Message produto(int i) {
    ps::Message lote = cargas::newMessage("Lote2").set(u"NumeroLote", "L-0412").set(u"QuantidadeLote", rtl::Decimal::fromString(u"18.500"));
    ps::Message p = cargas::newMessage("Produto3");
    p.set(u"CodigoProduto", QString::number(1000 + i)).set(u"DescricaoProduto", "Contrafilé resfriado").set(u"CodigoGrupoProduto", "10");
    p.set(u"DescricaoGrupoProduto", "Bovinos").set(u"UnidadeMedida", "KG").set(u"Quantidade", rtl::Decimal::fromString(u"18.500"));
    p.set(u"ValorUnitario", rtl::Decimal::fromString(u"42.9000")).set(u"PesoUnitario", rtl::Decimal::fromString(u"1.0000"));
    p.set(u"PesoLiquidoUnitario", rtl::Decimal::fromString(u"0.9800")).set(u"Altura", rtl::Decimal::fromString(u"0.30"));
    p.set(u"Largura", rtl::Decimal::fromString(u"0.40")).set(u"MetroCubito", rtl::Decimal::fromString(u"0.036")).set(u"ProdutoLotes", ps::Array{lote});
    return p;
}

ps::Message carga(int produtos) {
    ps::Array itens;
    for (int i = 0; i < produtos; ++i) itens.push_back(produto(i));
    ps::Message c = cargas::newMessage("CargaIntegracao2");
    c.set(u"NumeroCarga", "000412").set(u"NumeroPedidoEmbarcador", "000412-1").set(u"PesoBruto", rtl::Decimal::fromString(u"18.50"));
    c.set(u"FecharCargaAutomaticamente", true).set(u"TipoTomador", ps::EnumValue{1}).set(u"Produtos", itens);
    return c;
}

// The same elements with pugixml: the floor of any writer of them.
size_t pugixmlWrite(int produtos) {
    pugi::xml_document doc;
    pugi::xml_node env = doc.append_child("s:Envelope");
    env.append_attribute("xmlns:s") = "http://schemas.xmlsoap.org/soap/envelope/";
    pugi::xml_node op = env.append_child("s:Body").append_child("AdicionarCarga");
    op.append_attribute("xmlns") = "http://tempuri.org/";
    pugi::xml_node c = op.append_child("cargaIntegracao");
    c.append_attribute("xmlns:a") = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
    c.append_child("a:FecharCargaAutomaticamente").text() = "true";
    c.append_child("a:NumeroCarga").text() = "000412";
    c.append_child("a:NumeroPedidoEmbarcador").text() = "000412-1";
    c.append_child("a:PesoBruto").text() = "18.50";
    pugi::xml_node ps_ = c.append_child("a:Produtos");
    ps_.append_attribute("xmlns:b") = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido";
    for (int i = 0; i < produtos; ++i) {
        pugi::xml_node p = ps_.append_child("b:Produto");
        p.append_child("b:Altura").text() = "0.30";
        p.append_child("b:CodigoGrupoProduto").text() = "10";
        p.append_child("b:CodigoProduto").text() = std::to_string(1000 + i).c_str();
        p.append_child("b:DescricaoGrupoProduto").text() = "Bovinos";
        p.append_child("b:DescricaoProduto").text() = "Contrafilé resfriado";
        p.append_child("b:Largura").text() = "0.40";
        p.append_child("b:MetroCubito").text() = "0.036";
        p.append_child("b:PesoLiquidoUnitario").text() = "0.9800";
        p.append_child("b:PesoUnitario").text() = "1.0000";
        pugi::xml_node l = p.append_child("b:ProdutoLotes").append_child("c:Lote");
        l.append_attribute("xmlns:c") = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe";
        l.append_child("c:NumeroLote").text() = "L-0412";
        l.append_child("c:QuantidadeLote").text() = "18.500";
        p.append_child("b:Quantidade").text() = "18.500";
        p.append_child("b:UnidadeMedida").text() = "KG";
        p.append_child("b:ValorUnitario").text() = "42.9000";
    }
    c.append_child("a:TipoTomador").text() = "Remetente";
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str().size();
}

}  // namespace

int main() {
    const auto r0 = clock_::now();
    soap::wsnfe::module();
    soap::wscte::module();
    const auto r1 = clock_::now();
    const ps::Module& m = cargas::module();
    const auto r2 = clock_::now();
    std::printf("type tables built once: NF-e and CT-e modules %.2f ms; the cargo module on them %.2f ms\n", micros(r0, r1) / 1000, micros(r1, r2) / 1000);

    const ps::InterfaceDef& intf = cargas::ICargasDef();
    const ps::Operation& op = *ps::findOperation(intf, u"AdicionarCarga");
    double ratio = 0;
    for (int produtos : {10, 1000}) {
        const ps::Message c = carga(produtos);
        const int rounds = produtos >= 1000 ? 20 : 2000;
        size_t sink = 0;
        QByteArray xml;
        const auto t0 = clock_::now();
        for (int i = 0; i < rounds; ++i) {
            xml = ps::writeRequest(m, intf, op, {c});
            sink += size_t(xml.size());
        }
        const auto t1 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += ps::readRequest(m, intf, op, xml)[0].message().get(u"Produtos").array().size();
        const auto t2 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += pugixmlWrite(produtos);
        const auto t3 = clock_::now();
        if (!(ps::readRequest(m, intf, op, xml)[0] == ps::Value(c))) {
            std::fprintf(stderr, "the load did not read back equal\n");
            return 1;
        }
        const double per = double(rounds) * produtos;
        ratio = micros(t0, t1) / micros(t2, t3);
        std::printf("CargaIntegracao2 with %d products (%.1f kB): us per product: runtime write %.2f, read %.2f; pugixml write of the same elements %.2f [%zu]\n",
                    produtos, double(xml.size()) / 1024, micros(t0, t1) / per, micros(t1, t2) / per, micros(t2, t3) / per, sink % 10);
    }
    std::printf("ratio %.2f (ours/bare pugixml write, a load of 1,000 products)\n", ratio);
    return 0;
}
