/*
 * Measures how fast the SOAP runtime serialises one big request, against a plain DOM writer given
 * the same data. main builds a single Viagem message tree, writes it repeatedly with
 * ps::writeRequest, then as often with bare, which walks each message's member table and appends
 * pugixml elements. Both sides read the same tree, so neither may change it. One more request is
 * written outside the timing and its items counted before the figures are printed.
 */
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "soap/WSIntegracaoRavex/WSIntegracaoRavex.h"

namespace ps = platform::net::soap;
namespace ravex = soap::ravex;

namespace {

// The same members a bare pugixml writer would put down: every set or always-written one, by
// name, without namespaces, nil marks or the runtime's tables beyond the names.
void bare(pugi::xml_node into, const ps::Message& m) {
    const ps::Registry& reg = ps::Registry::instance();
    // i runs in step with members, as at and isStored take a position, not a name. The increment
    // at the foot of the loop therefore has to run for skipped members too.
    int i = 0;
    for (const ps::Member& mb : m.cls().members) {
        const ps::Value& v = m.at(i);
        if (m.isStored(i) || (mb.flags & ps::Always)) {
            pugi::xml_node e = into.append_child(mb.name);
            if (mb.kind == ps::Kind::Array) {
                // The items are messages, so each becomes an element named by the array definition
                // and is filled by this same function. Viagem thus goes down through Entregas,
                // NotasFiscais and Itens. An array of plain values would need a branch of its own.
                const ps::ArrayDef& a = reg.array(ravex::module(), mb.type);
                for (const ps::Value& item : v.array()) bare(e.append_child(a.itemName), item.message());
            } else if (mb.kind == ps::Kind::String) {
                e.text().set(v.toString().toUtf8().constData());
            } else if (mb.kind == ps::Kind::Decimal) {
                e.text().set(v.toDecimal().toString().toUtf8().constData());
            } else if (mb.kind == ps::Kind::DateTime) {
                e.text().set(v.isNil() ? "0001-01-01T00:00:00" : v.toDateTime().toString().toUtf8().constData());
            } else if (mb.kind == ps::Kind::Boolean) {
                e.text().set(v.toBool());
            } else {
                // Whatever kind has no branch above is read as an integer, so a new non-integer
                // kind has to be tested before this point.
                e.text().set(static_cast<long long>(v.toInt()));
            }
        }
        ++i;
    }
}

}  // namespace

// What a user waits for: the trip integration's ImportarViagem request of a large load built
// by the SOAP runtime, beside a bare pugixml writer of the same members.
int main() {
    using clock = std::chrono::steady_clock;
    auto seconds = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    constexpr int deliveries = 100, notes = 5, items = 20;
    const rtl::Decimal quantidade = rtl::Decimal::fromString(u"25.430");

    // Built from the inside out, each array complete before it is set in its parent: 100 * 5 * 20
    // = 10,000 items in all.
    ps::Array entregas;
    for (int d = 0; d < deliveries; ++d) {
        ps::Array notas;
        for (int n = 0; n < notes; ++n) {
            ps::Array itens;
            for (int i = 0; i < items; ++i) {
                ps::Message item = ravex::newMessage("Item");
                item.set(u"Codigo", QString::number(7000 + i)).set(u"Descricao", "CARNE BOVINA DESOSSADA RESFRIADA").set(u"Unidade", "KG");
                item.set(u"Lote", "L2612-04").set(u"Sequencia", i + 1).set(u"Quantidade", quantidade).set(u"DiasValidade", 30);
                itens.push_back(item);
            }
            ps::Message nota = ravex::newMessage("NotaFiscal");
            // The sum numbers notes without gaps or repeats across deliveries: d = 2, n = 3 gives
            // 48000 + 2 * 5 + 3 = 48013.
            nota.set(u"Numero", QString::number(48000 + d * notes + n)).set(u"TipoOperacao", "VENDA").set(u"NomeVendedor", "Ana Souza");
            nota.set(u"EmailVendedor", "ana.souza@frigorifico.com.br").set(u"Sequencia", n + 1).set(u"Itens", itens);
            notas.push_back(nota);
        }
        ps::Message entrega = ravex::newMessage("Entrega");
        entrega.set(u"Codigo", QStringLiteral("C-%1").arg(d)).set(u"Endereco", "Rua das Palmeiras, 1200").set(u"Bairro", "Centro");
        entrega.set(u"Cidade", "Uberlândia").set(u"Sequencia", d + 1).set(u"NotasFiscais", notas);
        entregas.push_back(entrega);
    }
    ps::Message viagem = ravex::newMessage("Viagem");
    viagem.set(u"Identificador", "CARGA-48213").set(u"CNPJUnidade", "11222333000181").set(u"Placa", "ABC1D23").set(u"Entregas", entregas);
    const auto& intf = ravex::SiviraFullWebServiceSoapDef();
    const auto& op = *ps::findOperation(intf, u"ImportarViagem");
    const std::vector<ps::Value> args{QStringLiteral("frigorifico.sp"), QStringLiteral("senha"), viagem};

    constexpr int rounds = 10;
    size_t ourBytes = 0, bareBytes = 0;
    auto t0 = clock::now();
    for (int r = 0; r < rounds; ++r) ourBytes += size_t(ps::writeRequest(ravex::module(), intf, op, args).size());
    auto t1 = clock::now();
    for (int r = 0; r < rounds; ++r) {
        pugi::xml_document doc;
        pugi::xml_node body = doc.append_child("Envelope").append_child("Body").append_child("ImportarViagem");
        body.append_child("Login").text().set("frigorifico.sp");
        body.append_child("Senha").text().set("senha");
        bare(body.append_child("Viagem"), viagem);
        std::ostringstream os;
        doc.save(os, "", pugi::format_raw);
        bareBytes += os.str().size();
    }
    auto t2 = clock::now();
    const QByteArray request = ps::writeRequest(ravex::module(), intf, op, args);
    // The count matches the literal tag, so it holds only while Item is written with no prefix or
    // attribute. A mismatch ends the run with 1 before any speed is printed.
    if (request.count("<Item>") != deliveries * notes * items) {
        std::fprintf(stderr, "the request did not carry every item\n");
        return 1;
    }
    const double ms = seconds(t0, t1) * 1000 / rounds;
    // Each rate uses its own byte total, since the two outputs differ in length. A ratio of 2.00
    // means the bare writer puts out bytes twice as fast as the runtime.
    const double ours = ourBytes / seconds(t0, t1) / (1024 * 1024), plain = bareBytes / seconds(t1, t2) / (1024 * 1024);
    std::printf("%.2f MB ImportarViagem request: %d deliveries, %d notes each, %d items a note\n", double(request.size()) / (1024 * 1024), deliveries,
                notes, items);
    std::printf("request built in %.1f ms; runtime %.1f MB/s; bare pugixml writer %.1f MB/s; ratio %.2f\n", ms, ours, plain, plain / ours);
    return 0;
}
