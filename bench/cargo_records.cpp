#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "soap/CargasTeste.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSNFe/WSNFe.h"

namespace ps = platform::net::soap;
namespace cargas = soap::wscargas;

// What a user compares: a load's tractor with its trailers, as the freight integration fills
// them, written and read back by the SOAP runtime, beside writing the same elements with bare
// pugixml; and what the cargo module's first registration adds to the first call.
namespace {

using clock_ = std::chrono::steady_clock;
double micros(clock_::time_point a, clock_::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

ps::Message veiculo(const QString& placa, int tipo) {
    ps::Message modelo = cargas::newMessage("ModeloVeicular2").set(u"CodigoIntegracao", "CAV6X2").set(u"Descricao", "Cavalo 6x2").set(u"TipoModeloVeicular", ps::EnumValue{4});
    ps::Message v = cargas::newMessage("Veiculo4");
    v.set(u"Ativo", true).set(u"TipoVeiculo", ps::EnumValue{tipo}).set(u"TipoRodado", ps::EnumValue{3}).set(u"TipoCarroceria", ps::EnumValue{2});
    v.set(u"TipoPropriedadeVeiculo", ps::EnumValue{1}).set(u"Placa", placa).set(u"Renavam", "01234567890").set(u"RNTC", "045678912");
    v.set(u"CapacidadeKG", 27000).set(u"UF", "SP").set(u"ModeloVeicular", modelo);
    return v;
}

void elementos(pugi::xml_node v, const char* placa, const char* tipo) {
    v.append_child("Ativo").text() = "true";
    v.append_child("CapacidadeKG").text() = "27000";
    pugi::xml_node m = v.append_child("ModeloVeicular");
    m.append_attribute("xmlns:b") = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";
    m.append_child("b:CodigoIntegracao").text() = "CAV6X2";
    m.append_child("b:Descricao").text() = "Cavalo 6x2";
    m.append_child("b:TipoModeloVeicular").text() = "Tracao";
    v.append_child("Placa").text() = placa;
    v.append_child("RNTC").text() = "045678912";
    if (std::strcmp(tipo, "Tracao") == 0) v.append_child("Reboques");
    v.append_child("Renavam").text() = "01234567890";
    v.append_child("TipoCarroceria").text() = "FechadaBau";
    v.append_child("TipoPropriedadeVeiculo").text() = "Terceiros";
    v.append_child("TipoRodado").text() = "CavaloMecanico";
    v.append_child("TipoVeiculo").text() = tipo;
    v.append_child("UF").text() = "SP";
}

// The same elements, written with pugixml: the floor of any writer of them.
size_t pugixmlWrite(int trailers) {
    pugi::xml_document doc;
    pugi::xml_node env = doc.append_child("s:Envelope");
    env.append_attribute("xmlns:s") = "http://schemas.xmlsoap.org/soap/envelope/";
    pugi::xml_node op = env.append_child("s:Body").append_child("EnviarVeiculo");
    op.append_attribute("xmlns") = "http://tempuri.org/";
    pugi::xml_node v = op.append_child("veiculo");
    v.append_attribute("xmlns") = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota";
    elementos(v, "ABC1D23", "Tracao");
    pugi::xml_node reboques = v.child("Reboques");
    for (int i = 0; i < trailers; ++i) elementos(reboques.append_child("Veiculo"), "REB1A11", "Reboque");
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
    cargas::module();
    const auto r2 = clock_::now();
    std::printf("first registration: NF-e and CT-e modules %.2f ms; the cargo module on them %.2f ms\n", micros(r0, r1) / 1000, micros(r1, r2) / 1000);

    const ps::InterfaceDef& intf = cargas_teste::ICargasTesteDef();
    const ps::Operation& op = cargas_teste::operacao("EnviarVeiculo");
    const ps::Module& m = cargas_teste::modulo();
    double razao = 0;
    for (int trailers : {10, 1000}) {
        ps::Array reboques;
        for (int i = 0; i < trailers; ++i) reboques.push_back(veiculo(QStringLiteral("REB%1").arg(i, 4, 10, QChar(u'0')), 1));
        ps::Message tracao = veiculo(QStringLiteral("ABC1D23"), 0);
        tracao.set(u"Reboques", reboques);
        const int rounds = trailers >= 1000 ? 20 : 2000;
        size_t sink = 0;
        const auto t0 = clock_::now();
        QByteArray xml;
        for (int i = 0; i < rounds; ++i) {
            xml = ps::writeRequest(m, intf, op, {tracao});
            sink += size_t(xml.size());
        }
        const auto t1 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += ps::readRequest(m, intf, op, xml)[0].message().get(u"Reboques").array().size();
        const auto t2 = clock_::now();
        for (int i = 0; i < rounds; ++i) sink += pugixmlWrite(trailers);
        const auto t3 = clock_::now();
        if (!(ps::readRequest(m, intf, op, xml)[0] == ps::Value(tracao))) {
            std::fprintf(stderr, "the vehicle did not read back equal\n");
            return 1;
        }
        const double per = double(rounds) * trailers;
        std::printf("Veiculo4 with %d trailers (%.1f kB): us per trailer: runtime write %.2f, read %.2f; pugixml write of the same elements %.2f "
                    "(write ratio %.2f) [%zu]\n",
                    trailers, double(xml.size()) / 1024, micros(t0, t1) / per, micros(t1, t2) / per, micros(t2, t3) / per,
                    micros(t0, t1) / micros(t2, t3), sink % 10);
        razao = micros(t0, t1) / micros(t2, t3);
    }
    std::printf("ratio %.2f (ours/bare pugixml write, a tractor with 1,000 trailers)\n", razao);
    return 0;
}
