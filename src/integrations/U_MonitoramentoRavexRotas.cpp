/*
 * Turns the JSON text of the routing answers into plain rows for the import. Both readers take
 * their elements from rrDados, pick members through rrMembro and convert them with rrTexto or
 * rrInteiro. An element with unreadable members still yields a row with defaults, so the caller
 * sees as many rows as the array holds.
 */
#include "integrations/U_MonitoramentoRavexRotas.h"

#include <nlohmann/json.hpp>

namespace integrations {

namespace {

using JsonRr = nlohmann::ordered_json;

// A number or a text of one as the platform writes it; a JSON number keeps its own digits.
QString rrTexto(const JsonRr& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_number()) return QString::fromStdString(v.dump());
    return QString();
}

// The pointer aims into the given object, so it is valid only while that object lives.
const JsonRr* rrMembro(const JsonRr& o, const char* nome) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(nome);
    return it == o.end() ? nullptr : &*it;
}

// Parsing with exceptions off gives a discarded value for bad text, which rrMembro answers with
// null.
JsonRr rrDados(const QString& texto) {
    JsonRr j = JsonRr::parse(texto.toStdString(), nullptr, false);
    const JsonRr* d = rrMembro(j, "data");
    return d && d->is_array() ? *d : JsonRr::array();
}

// Absent, non-numeric and out-of-range values all become 0; "1234" and 1234 both give 1234.
qint64 rrInteiro(const JsonRr* v) {
    if (!v) return 0;
    rtl::Decimal d;
    if (!rtl::Decimal::tryParse(rrTexto(*v), d)) return 0;
    try {
        return d.toInt64();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::vector<RotaRavex> LeRotasRavex(const QString& texto) {
    std::vector<RotaRavex> rotas;
    for (const JsonRr& r : rrDados(texto)) {
        RotaRavex rota;
        if (const JsonRr* id = rrMembro(r, "id")) rota.id = rrTexto(*id);
        if (const JsonRr* v = rrMembro(r, "veiculo"))
            if (const JsonRr* p = rrMembro(*v, "Placa")) rota.placa = rrTexto(*p);
        rtl::Decimal metros;
        if (const JsonRr* m = rrMembro(r, "distanciaAjustadaemMetros"); m && rtl::Decimal::tryParse(rrTexto(*m), metros)) {
            try {
                // 15250 metres become 15.25 km; a failed division leaves zero.
                rota.km = metros.divide(rtl::Decimal(1000), 3);
            } catch (const std::exception&) {
                rota.km = rtl::Decimal();
            }
        }
        rotas.push_back(rota);
    }
    return rotas;
}

std::vector<ItemRotaRavex> LeItensRotaRavex(const QString& texto) {
    std::vector<ItemRotaRavex> itens;
    for (const JsonRr& i : rrDados(texto)) {
        ItemRotaRavex item;
        const JsonRr* p = rrMembro(i, "pedido");
        item.pedido = rrInteiro(p ? rrMembro(*p, "numero") : nullptr);
        // An absent or null order stays empty, while an unreadable one becomes 0.
        if (const JsonRr* o = p ? rrMembro(*p, "ordemCarregamento") : nullptr; o && !o->is_null()) item.ordemCarregamento = rrInteiro(o);
        itens.push_back(item);
    }
    return itens;
}

}  // namespace integrations
