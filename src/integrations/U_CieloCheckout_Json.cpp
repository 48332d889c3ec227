#include "integrations/U_CieloCheckout_Json.h"

#include <nlohmann/json.hpp>

#include "platform/net/JsonEntrada.h"
#include "platform/rtl/Errors.h"

namespace integrations {

namespace cielojson {

using nlohmann::json;

const json* procura(const json& no, const std::string& nome, int profundidade) {
    // Deeper than any answer of the service: refused rather than risk the stack.
    if (profundidade > 64) return nullptr;
    if (no.is_object()) {
        for (auto it = no.begin(); it != no.end(); ++it) {
            QString chave = QString::fromStdString(it.key()).trimmed();
            if (chave.compare(QString::fromStdString(nome), Qt::CaseInsensitive) == 0) return &it.value();
            if (const json* achado = procura(it.value(), nome, profundidade + 1)) return achado;
        }
    } else if (no.is_array() && !no.empty()) {
        return procura(no.front(), nome, profundidade + 1);
    }
    return nullptr;
}

}  // namespace cielojson

QString getCamposJsonString(const QString& AJson, const QString& ACampo) {
    const nlohmann::json raiz = nlohmann::json::parse(AJson.toStdString(), nullptr, false);
    if (raiz.is_discarded() || !raiz.is_object()) return {};
    const nlohmann::json* valor = cielojson::procura(raiz, ACampo.trimmed().toStdString(), 0);
    if (!valor || valor->is_null()) return {};
    if (const QString m = platform::net::MotivoJsonRecusado(*valor, ACampo.trimmed()); !m.isEmpty())
        throw rtl::Exception(QStringLiteral("Retorno da API recusado: %1.").arg(m));
    if (valor->is_string()) return QString::fromStdString(valor->get<std::string>());
    return QString::fromStdString(valor->dump());
}

int RetornaCodigoStatus(const QString& status) {
    const QString s = status.trimmed().toUpper();
    struct Par {
        const char* texto;
        int codigo;
    };
    static const Par pares[] = {{"PENDENTE", 1}, {"PENDING", 1},      {"PAGO", 2},       {"PAID", 2},       {"NEGADO", 3},
                                {"DENIED", 3},   {"EXPIRADO", 4},     {"EXPIRED", 4},    {"CANCELADO", 5},  {"CANCELED", 5},
                                {"ANULADO", 5},  {"VOIDED", 5},       {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7},
                                {"AUTHORIZED", 7}, {"CHARGEBACK", 8}};
    for (const Par& p : pares)
        if (s == QString::fromUtf8(p.texto)) return p.codigo;
    return 0;
}

}  // namespace integrations
