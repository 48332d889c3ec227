#include "slips/U_PlugBoletoRespostas.h"

#include <nlohmann/json.hpp>

#include "platform/net/JsonEntrada.h"
#include "platform/rtl/Errors.h"

namespace slips {

namespace {

using Json = nlohmann::ordered_json;

QString texto(const Json& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return {};
    return QString::fromStdString(v.dump());
}

Json objeto(const QString& resposta) {
    Json j = Json::parse(resposta.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw rtl::Exception(QStringLiteral("A resposta do serviço de boletos não pôde ser lida: \"%1\"").arg(resposta.left(200)));
    const QString motivo = platform::net::MotivoJsonRecusado(j);
    if (!motivo.isEmpty()) throw rtl::Exception(QStringLiteral("A resposta do serviço de boletos foi recusada: %1.").arg(motivo));
    return j;
}

const Json* membro(const Json& o, const char* nome) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(nome);
    return it == o.end() ? nullptr : &*it;
}

QString semDados() { return QStringLiteral("Atenção boleto não processado! Objeto _dados não encontrado"); }

}  // namespace

TRespostaInclusaoPlugBoleto LeRespostaInclusaoPlugBoleto(const QString& resposta) {
    TRespostaInclusaoPlugBoleto r;
    const Json j = objeto(resposta);
    const Json* dados = membro(j, "_dados");
    const Json* sucesso = dados ? membro(*dados, "_sucesso") : nullptr;
    if (sucesso && sucesso->is_array() && !sucesso->empty()) {
        const Json* id = membro(sucesso->front(), "idintegracao");
        r.resultado = TRespostaInclusaoPlugBoleto::Incluido;
        r.idIntegracao = id ? texto(*id) : QString();
        return r;
    }
    const Json* falha = dados ? membro(*dados, "_falha") : nullptr;
    if (!falha || !falha->is_array() || falha->empty()) return r;
    const Json& f0 = falha->front();
    const Json* fd = membro(f0, "_dados");
    const Json* id = fd ? membro(*fd, "idintegracao") : nullptr;
    const Json* erro = membro(f0, "_erro");
    const Json* lista = erro ? membro(*erro, "erros") : nullptr;
    r.resultado = TRespostaInclusaoPlugBoleto::Recusado;
    r.falha = lista ? QString::fromStdString(lista->dump()) : QString();
    r.falha.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    r.idIntegracao = id ? texto(*id) : QString();
    return r;
}

QList<TBoletoConsultadoPlugBoleto> LeConsultaPlugBoleto(const QString& resposta) {
    const Json j = objeto(resposta);
    const Json* dados = membro(j, "_dados");
    if (!dados || !dados->is_array()) throw rtl::Exception(semDados());
    QList<TBoletoConsultadoPlugBoleto> lista;
    for (const Json& d : *dados) {
        TBoletoConsultadoPlugBoleto b;
        if (const Json* id = membro(d, "idintegracao")) b.idIntegracao = texto(*id);
        if (const Json* s = membro(d, "situacao")) b.situacao = texto(*s);
        lista << b;
    }
    return lista;
}

std::optional<QString> LeSituacaoImpressaoPlugBoleto(const QString& resposta) {
    const Json j = objeto(resposta);
    if (const Json* d = membro(j, "_dados"))
        if (const Json* s = membro(*d, "situacao")) return texto(*s);
    return std::nullopt;
}

QString RetornaProtocoloImpressao(const QString& resposta) {
    const Json r = objeto(resposta);
    const Json* dados = membro(r, "_dados");
    if (!dados) throw rtl::Exception(semDados());
    const Json* p = membro(*dados, "protocolo");
    if (!p) throw rtl::Exception(QStringLiteral("Atenção boleto não processado! Protocolo de impressão não encontrado"));
    return texto(*p);
}

void ConfereRespostaDescartePlugBoleto(const QString& resposta) { objeto(resposta); }

}  // namespace slips
