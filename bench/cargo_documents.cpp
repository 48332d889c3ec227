#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "platform/net/SoapXml.h"
#include "soap/CargasTeste.h"
#include "soap/WSCargas/WSCargas.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What a user compares: a load's documents with 10 and 1,000 freight bills, written and read
// back by the SOAP runtime, beside the same elements written with bare pugixml and the
// runtime's bytes parsed by pugixml (the floor of any reader of them).
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

constexpr const char* kCTe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
constexpr const char* kCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
constexpr const char* kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

QString chave(int i) { return QStringLiteral("5026121122233300018157001%1").arg(i, 19, 10, QChar(u'0')); }

// A freight bill as the service answers it for a load: keys, numbers, dates, weights, protocols.
ps::Message cte(int i) {
    ps::Message c = cargas::newMessage("CTe4");
    c.set(u"Chave", chave(i)).set(u"DataEmissao", "18/12/2026 04:47:00").set(u"Numero", 1000 + i).set(u"Peso", rtl::Decimal::fromString(u"27000.000"));
    c.set(u"Protocolo", 880000 + i).set(u"ProtocoloAutorizacao", "150260000123456").set(u"ProtocoloCarga", 48213).set(u"ProtocolosDePedidos", ps::Array{3, 4});
    c.set(u"Serie", 1).set(u"ValorTotalMercadoria", rtl::Decimal::fromString(u"182340.55"));
    return c;
}

size_t pugixmlWrite(int count) {
    pugi::xml_document doc;
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = "http://schemas.xmlsoap.org/soap/envelope/";
    pugi::xml_node op = env.append_child("soap:Body").append_child("EnviarCargaDocumentos");
    op.append_attribute("xmlns") = "http://tempuri.org/";
    pugi::xml_node d = op.append_child("cargaDocumentos");
    d.append_attribute("xmlns:NS1") = kCarga;
    pugi::xml_node lista = d.append_child("NS1:Conhecimentos");
    lista.append_attribute("xmlns:NS2") = kCTe;
    char buf[64];
    for (int i = 0; i < count; ++i) {
        pugi::xml_node c = lista.append_child("NS2:CTe");
        c.append_child("NS2:Chave").text() = chave(i).toUtf8().constData();
        c.append_child("NS2:DataEmissao").text() = "18/12/2026 04:47:00";
        std::snprintf(buf, sizeof buf, "%d", 1000 + i);
        c.append_child("NS2:Numero").text() = buf;
        c.append_child("NS2:Peso").text() = "27000.000";
        std::snprintf(buf, sizeof buf, "%d", 880000 + i);
        c.append_child("NS2:Protocolo").text() = buf;
        c.append_child("NS2:ProtocoloAutorizacao").text() = "150260000123456";
        c.append_child("NS2:ProtocoloCarga").text() = "48213";
        pugi::xml_node p = c.append_child("NS2:ProtocolosDePedidos");
        p.append_attribute("xmlns:NS3") = kArrays;
        p.append_child("NS3:int").text() = "3";
        p.append_child("NS3:int").text() = "4";
        c.append_child("NS2:Serie").text() = "1";
        c.append_child("NS2:ValorTotalMercadoria").text() = "182340.55";
    }
    d.append_child("NS1:ProtocoloCarga").text() = "48213";
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str().size();
}

}  // namespace

int main() {
    const ps::InterfaceDef& intf = cargas_teste::ICargasTesteDef();
    const ps::Operation& op = cargas_teste::operacao("EnviarCargaDocumentos");
    const ps::Module& m = cargas_teste::modulo();
    double razao = 0;
    for (int count : {10, 1000}) {
        ps::Array conhecimentos;
        for (int i = 0; i < count; ++i) conhecimentos.push_back(cte(i));
        ps::Message documentos = cargas::newMessage("CargaDocumentos2").set(u"Conhecimentos", conhecimentos).set(u"ProtocoloCarga", 48213);
        const int rounds = count >= 1000 ? 20 : 2000;
        size_t sink = 0, pugiBytes = 0;
        QByteArray xml;
        const auto t0 = clock_::now();
        for (int i = 0; i < rounds; ++i) {
            xml = ps::writeRequest(m, intf, op, {documentos});
            sink += size_t(xml.size());
        }
        const auto t1 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += ps::readRequest(m, intf, op, xml)[0].message().get(u"Conhecimentos").array().size();
        const auto t2 = clock_::now();
        for (int i = 0; i < rounds; ++i) pugiBytes = pugixmlWrite(count);
        const auto t3 = clock_::now();
        for (int i = 0; i < rounds; ++i) {
            pugi::xml_document doc;
            if (!doc.load_buffer(xml.constData(), size_t(xml.size()))) return 1;
            sink += size_t(doc.first_child().first_child() ? 1 : 0);
        }
        const auto t4 = clock_::now();
        if (!(ps::readRequest(m, intf, op, xml)[0] == ps::Value(documentos))) {
            std::fprintf(stderr, "the load documents did not read back equal\n");
            return 1;
        }
        const double per = double(rounds) * count;
        std::printf("CargaDocumentos2 with %d CTe4 (%.1f kB; pugixml's %.1f kB): us per CT-e: runtime write %.2f, read %.2f; pugixml write %.2f, parse %.2f [%zu]\n",
                    count, double(xml.size()) / 1024, double(pugiBytes) / 1024, micros(t0, t1) / per, micros(t1, t2) / per, micros(t2, t3) / per,
                    micros(t3, t4) / per, sink % 10);
        razao = micros(t0, t1) / micros(t2, t3);
    }
    std::printf("ratio %.2f (ours/bare pugixml write, a load's documents, 1,000 CT-e)\n", razao);
    return 0;
}
