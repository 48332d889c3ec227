#include "integrations/Webhooks_API_Retorno.h"

#include <nlohmann/json.hpp>

#include "platform/net/JsonEntrada.h"

namespace integrations {

const QString kJsonForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por favor verifique!");

QString PreparaRetorno(QString& retorno) {
    const qsizetype p = retorno.indexOf(QLatin1String("\"mensagem\""));
    if (p >= 0) retorno.replace(p, 10, QStringLiteral("\"message\""));
    if (!retorno.contains(QLatin1String("status")) || !retorno.contains(QLatin1String("message"))) return kJsonForaDoPadrao;
    return {};
}

TVeredito JulgaRetorno(const QString& retorno) {
    const nlohmann::json resposta = nlohmann::json::parse(retorno.toStdString(), nullptr, false);
    if (resposta.is_discarded() || !resposta.is_object()) return {true, QStringLiteral("O retorno do servidor não é um objeto JSON válido.")};
    const QString recusa = platform::net::MotivoJsonRecusado(resposta);
    if (!recusa.isEmpty()) return {true, QStringLiteral("Retorno do servidor recusado: %1.").arg(recusa)};
    if (!resposta.contains("status")) return {false, retorno};
    const auto& status = resposta["status"];
    if (status.is_string() && status.get<std::string>() == "OK") return {false, QStringLiteral("OK")};
    QString mensagem;
    if (resposta.contains("message")) {
        const auto& m = resposta["message"];
        mensagem = (m.is_string() ? QString::fromStdString(m.get<std::string>()) : QString::fromStdString(m.dump())).trimmed();
    }
    return {true, mensagem.isEmpty() ? retorno : mensagem};
}

}  // namespace integrations
