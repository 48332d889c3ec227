#include "integrations/U_CieloCheckout.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include "integrations/U_CieloCheckout_Json.h"
#include "integrations/U_CieloCheckout_SQL.h"
#include "orders/U_CieloCheckout_Servico.h"
#include "platform/db/Database.h"
#include "platform/db/SessaoCurta.h"
#include "platform/db/Sql.h"
#include "platform/net/JsonEntrada.h"
#include "platform/net/Net.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Application.h"

namespace integrations {

using nlohmann::json;
using platform::db::SessaoCurta;
using platform::db::Sql;
using rtl::Decimal;

namespace cielocheckout {

const QString kNaoEncontrado = QStringLiteral("Pedido não foi encontrado, Verifique.");
const QString kNaoConfigurada = QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
const QString kSemLink = QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
const QString kSemOrderNumber = QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
const QString kRetornoVazio = QStringLiteral("Retorno da API vazio. Por favor verifique.");
const QString kFalhaToken = QStringLiteral("Falha ao gerar novo token.");

struct Falha : std::runtime_error {
    explicit Falha(const QString& m) : std::runtime_error(m.toStdString()) {}
};

struct Comando : Sql {
    Comando(const SessaoCurta& s, const char* texto, std::initializer_list<std::pair<const char*, QVariant>> vinculos)
        : Sql(QString::fromUtf8(texto), s.nome()) {
        for (auto& [nome, valor] : vinculos) Bind(nome, valor);
    }
};

// An amount as the checkout takes it: cents (thousandths for a weight), without separators.
QString centavos(const Decimal& valor, int casas = 2) {
    Decimal fator = Decimal::fromUnits(1, 0);
    for (int i = 0; i < casas; ++i) fator = fator * Decimal::fromUnits(10, 0);
    return QString::number((valor * fator).roundHalfAwayFromZero(0).toInt64());
}

Decimal deCentavos(const json& v) {
    const QString texto = v.is_string() ? QString::fromStdString(v.get<std::string>()) : v.is_number() ? QString::fromStdString(v.dump()) : QString();
    const Decimal d = Decimal::fromString(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto.trimmed());
    return d.divide(Decimal::fromUnits(100, 0), 2);
}

QString texto(const json& o, const char* nome) {
    if (!o.is_object() || !o.contains(nome) || o[nome].is_null()) return {};
    return o[nome].is_string() ? QString::fromStdString(o[nome].get<std::string>()) : QString::fromStdString(o[nome].dump());
}

// The answer as a JSON object; an empty or unreadable one is refused.
json leResposta(const QString& resposta) {
    json r = json::parse(resposta.toStdString(), nullptr, false);
    if (resposta.trimmed().isEmpty() || r.is_discarded() || !r.is_object()) throw Falha(kRetornoVazio);
    const QString motivo = platform::net::MotivoJsonRecusado(r);
    if (!motivo.isEmpty()) throw Falha(QStringLiteral("Retorno da API recusado: %1.").arg(motivo));
    return r;
}

// One writer call on the client's session, committed at once.
void grava(SessaoCurta& s, const char* texto, std::initializer_list<std::pair<const char*, QVariant>> vinculos) {
    s.db().startTransaction();
    Comando(s, texto, vinculos).Open();
    s.db().commit();
}

QVariant data(const QString& iso) {
    if (iso.isEmpty()) return {};
    QDateTime d = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(iso, Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace cielocheckout

using namespace cielocheckout;

// The order as the checkout needs it, read on the client's own session.
struct TCieloCheckoutCliente::Pedido {
    QString numero, idLink, orderNumberLink, cartaoSituacao;
    long long chave = 0;
    long long idIntegracao = 0;
    QString valorTotal, peso, valorEnviado, valorTotalNota, descricao;
};

TCieloCheckoutCliente::TCieloCheckoutCliente() = default;
TCieloCheckoutCliente::~TCieloCheckoutCliente() = default;

QString TCieloCheckoutCliente::executa(const QString& AIdPedido, QString& AJsonRetorno, const Operacao& op) {
    AJsonRetorno.clear();
    try {
        SessaoCurta sessao(platform::db::Database::byName(QStringLiteral("Data_Base")));
        bool ok = false;
        const long long chave = AIdPedido.trimmed().toLongLong(&ok);
        Comando consulta(sessao, TPedido_SQL, {{"SEQUENCIAL_PEDIDO", ok ? chave : 0}});
        auto& q = consulta.Open();
        if (q.IsEmpty()) return kNaoEncontrado;
        if (q.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1) return kNaoConfigurada;
        Pedido p;
        p.chave = chave;
        p.numero = q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString();
        p.idLink = q.FieldByName(QStringLiteral("ID_LINK")).AsString().trimmed();
        p.orderNumberLink = q.FieldByName(QStringLiteral("ORDER_NUMBER_LINK")).AsString().trimmed();
        p.cartaoSituacao = q.FieldByName(QStringLiteral("CARTAO_SITUACAO")).AsString();
        p.idIntegracao = q.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsInteger();
        p.valorTotal = centavos(q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal());
        p.peso = centavos(q.FieldByName(QStringLiteral("PESO")).AsDecimal(), 3);
        p.valorEnviado = centavos(q.FieldByName(QStringLiteral("VALOR_ENVIADO")).AsDecimal());
        p.valorTotalNota = centavos(q.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).AsDecimal());
        p.descricao = q.FieldByName(QStringLiteral("DESCRICAO_PRODUTOS")).AsString();
        if (op.exigeLink && p.idLink.isEmpty()) return kSemLink;
        if (op.exigeOrderNumber && p.orderNumberLink.isEmpty()) return kSemOrderNumber;
        if (op.verifica) {
            const QString recusa = op.verifica(p);
            if (!recusa.isEmpty()) return recusa;
        }
        QString resultado = QStringLiteral("OK");
        Comando recurso(sessao, Q_RecursoHabilitado_SQL, {{"ID_INTEGRACAO_API", p.idIntegracao}, {"NOME_RECURSO", QString::fromLatin1(op.recurso)}});
        const QString caminho = recurso.Text();
        if (!recurso.query().IsEmpty()) {
            const QString token = verificaToken(sessao, p.idIntegracao);
            platform::net::HttpRequest req;
            req.method = op.metodo;
            req.url = urlServico(sessao, p.idIntegracao) + caminho + (op.caminho ? op.caminho(p) : QString());
            req.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token.toUtf8()}};
            req.body = op.corpo ? QByteArray::fromStdString(op.corpo(p).dump()) : QByteArrayLiteral("{}");
            const platform::net::HttpResponse r = platform::net::send(req);
            AJsonRetorno = QString::fromUtf8(r.body);
            if (r.status < 200 || r.status > 299)
                resultado = QStringLiteral("Erro ao executar ") + QString::fromLatin1(op.recurso) + QStringLiteral(": ") +
                            (AJsonRetorno.trimmed().isEmpty() ? QStringLiteral("HTTP %1").arg(r.status) : AJsonRetorno);
        }
        // A disabled resource sends nothing, and its writer then finds no answer.
        if (resultado == QLatin1String("OK") && op.grava) op.grava(sessao, p, AJsonRetorno);
        return resultado;
    } catch (const std::exception& e) {
        return platform::ui::ExceptionMessage(e);
    }
}

QString TCieloCheckoutCliente::urlServico(SessaoCurta& sessao, long long idIntegracao) {
    return Comando(sessao, Q_DadosAPI_SQL, {{"ID_INTEGRACAO_API", idIntegracao}}).Open().FieldByName(QStringLiteral("URL")).AsString().trimmed();
}

QString TCieloCheckoutCliente::verificaToken(SessaoCurta& sessao, long long idIntegracao) {
    Comando dados(sessao, Q_DadosAPI_SQL, {{"ID_INTEGRACAO_API", idIntegracao}});
    auto& q = dados.Open();
    if (q.IsEmpty()) throw Falha(kFalhaToken);
    if (q.FieldByName(QStringLiteral("TOKEN_VIGENTE")).AsInteger() == 1) return q.FieldByName(QStringLiteral("TOKEN")).AsString();
    const QString usuario = q.FieldByName(QStringLiteral("USUARIO")).AsString();
    const QString senha = q.FieldByName(QStringLiteral("SENHA")).AsString();
    const QString url = q.FieldByName(QStringLiteral("URL")).AsString().trimmed();
    try {
        Comando recurso(sessao, Q_RecursoHabilitado_SQL, {{"ID_INTEGRACAO_API", idIntegracao}, {"NOME_RECURSO", QStringLiteral("Token")}});
        const QString caminho = recurso.Text();
        if (recurso.query().IsEmpty()) throw Falha(kFalhaToken);
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = url + caminho;
        req.headers = {{"Content-Type", "application/json"},
                       {"Authorization", "Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64()}};
        req.body = "{}";
        const platform::net::HttpResponse r = platform::net::send(req);
        if (r.status < 200 || r.status > 299) throw Falha(kFalhaToken);
        const json resposta = json::parse(r.body.toStdString(), nullptr, false);
        if (!platform::net::MotivoJsonRecusado(resposta).isEmpty()) throw Falha(kFalhaToken);
        const QString token = texto(resposta, "access_token");
        bool ok = false;
        const int segundos = texto(resposta, "expires_in").toInt(&ok);
        if (token.isEmpty() || !ok) throw Falha(kFalhaToken);
        Comando(sessao, Upd_TokenAPI_SQL, {{"ID_INTEGRACAO_API", idIntegracao}, {"TOKEN", token}, {"SEGUNDOS", segundos}}).Exec();
        return token;
    } catch (const std::exception&) {
        throw Falha(kFalhaToken);
    }
}

// ---------------------------------------------------------------------------------------------
// Operations

QString TCieloCheckoutCliente::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "CriarLinkPagamento";
    op.metodo = "POST";
    op.corpo = [](const Pedido& p) {
        json corpo = json::object();
        corpo["Type"] = "Asset";
        corpo["name"] = (QStringLiteral("Pedido (") + p.numero + QLatin1Char(')')).toStdString();
        corpo["description"] = p.descricao.toStdString();
        corpo["showDescription"] = "true";
        corpo["price"] = p.valorTotal.toStdString();
        corpo["weight"] = p.peso.toStdString();
        corpo["shipping"] = json{{"type", "Free"}};
        corpo["SoftDescriptor"] = (QStringLiteral("Pedido") + p.numero).toStdString();
        return corpo;
    };
    op.grava = [](SessaoCurta& s, const Pedido& p, const QString& resposta) {
        const json r = leResposta(resposta);
        QVariant validade = data(texto(r, "expirationDate"));
        grava(s, Grava_RetornoLink_SQL,
                {{"SEQUENCIAL_PEDIDO", p.chave}, {"ID_LINK", texto(r, "id")}, {"URL_LINK", texto(r, "shortUrl")},
                 {"VALOR", deCentavos(r.contains("price") ? r["price"] : json()).toString()}, {"VIGENCIA", validade}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "ExcluirLinkPagamento";
    op.metodo = "DELETE";
    op.exigeLink = true;
    op.caminho = [](const Pedido& p) { return QLatin1Char('/') + platform::net::urlEncode(p.idLink); };
    op.grava = [](SessaoCurta& s, const Pedido& p, const QString&) {
        grava(s, Grava_ExclusaoLink_SQL, {{"SEQUENCIAL_PEDIDO", p.chave}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "ConsultarPagamentoIDLink";
    op.metodo = "GET";
    op.exigeLink = true;
    op.caminho = [](const Pedido& p) { return QLatin1Char('/') + platform::net::urlEncode(p.idLink) + QStringLiteral("/payments"); };
    op.grava = [](SessaoCurta& s, const Pedido& p, const QString& resposta) {
        const json r = leResposta(resposta);
        if (!r.contains("orders") || !r["orders"].is_array() || r["orders"].empty()) return;
        const json& pedido = r["orders"].front();
        const json pagamento = pedido.is_object() && pedido.contains("payment") ? pedido["payment"] : json::object();
        const int codigo = RetornaCodigoStatus(texto(pagamento, "status"));
        QString situacao, cartao, operacao;
        if (codigo == 3) situacao = QStringLiteral("C"), cartao = QStringLiteral("R"), operacao = QStringLiteral("C");
        else if (codigo == 4 || codigo == 5 || codigo == 8) situacao = QStringLiteral("C"), cartao = QStringLiteral("C"), operacao = QStringLiteral("C");
        else if (codigo == 2 || codigo == 7) situacao = QStringLiteral("A"), cartao = QStringLiteral("A"), operacao = QStringLiteral("P");
        else return;
        grava(s, Grava_RetornoPagamento_SQL,
                {{"SEQUENCIAL_PEDIDO", p.chave}, {"ORDER_NUMBER", texto(pedido, "orderNumber")}, {"SITUACAO", situacao}, {"CARTAO", cartao},
                 {"OPERACAO", operacao}, {"DATA_EVENTO", data(texto(pagamento, "createdDate"))},
                 {"VALOR", deCentavos(pagamento.contains("price") ? pagamento["price"] : json()).toString()}, {"STATUS", codigo}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "CancelarTransacao";
    op.metodo = "PUT";
    op.exigeOrderNumber = true;
    op.verifica = [](const Pedido& p) -> QString {
        if (p.cartaoSituacao == QLatin1String("C")) return QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
        if (p.valorEnviado.toLongLong() < p.valorTotalNota.toLongLong())
            return QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
        return {};
    };
    op.caminho = [](const Pedido& p) {
        QString c = QLatin1Char('/') + platform::net::urlEncode(p.orderNumberLink) + QStringLiteral("/void");
        if (p.valorEnviado != p.valorTotalNota) c += QStringLiteral("?amount=") + p.valorTotalNota;
        return c;
    };
    op.grava = [](SessaoCurta& s, const Pedido& p, const QString& resposta) {
        const json r = leResposta(resposta);
        bool ok = false;
        const int status = texto(r, "status").toInt(&ok);
        if (!ok || status < 1 || status > 8) return;
        grava(s, Grava_CancelamentoTransacao_SQL,
                {{"SEQUENCIAL_PEDIDO", p.chave}, {"VALOR", Decimal::fromUnits(p.valorTotalNota.toLongLong(), 2).toString()}, {"STATUS", status}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

void RegistraCieloCheckout() {
    orders::RegistraCieloCheckout([] { return std::make_unique<TCieloCheckoutCliente>(); });
}

}  // namespace integrations
