#include "integrations/U_CieloCheckout.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include "integrations/QuorvaneCheckout_API_Conn.h"
#include "integrations/U_CieloCheckout_Json.h"
#include "integrations/U_CieloCheckout_SQL.h"
#include "integrations/Webhooks_API_Json.h"
#include "orders/U_CieloCheckout_Servico.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/net/JsonEntrada.h"
#include "platform/net/Net.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using nlohmann::json;
using platform::db::Sql;
using rtl::Decimal;

namespace cielocheckout {

const QString kNaoEncontrado = QStringLiteral("Pedido não foi encontrado, Verifique.");
const QString kNaoConfigurada = QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
const QString kSemLink = QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
const QString kSemOrderNumber = QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
const QString kRetornoVazio = QStringLiteral("Retorno da API vazio. Por favor verifique.");
const QString kFalhaToken = QStringLiteral("Falha ao gerar novo token.");
const QString kFalhaTokenAutenticacao = QStringLiteral("Falha ao gerar o Token de Autenticação.");
const QString kValorMaior =
    QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
const QString kJaCancelado = QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");

// An amount as the checkout takes it: cents (thousandths for a weight), without separators.
QString centavos(const Decimal& valor, int casas = 2) {
    Decimal fator = Decimal::fromUnits(1, 0);
    for (int i = 0; i < casas; ++i) fator = fator * Decimal::fromUnits(10, 0);
    return QString::number((valor * fator).roundHalfAwayFromZero(0).toInt64());
}

QString texto(const json& o, const char* nome) {
    if (!o.is_object() || !o.contains(nome) || o[nome].is_null()) return {};
    return o[nome].is_string() ? QString::fromStdString(o[nome].get<std::string>()) : QString::fromStdString(o[nome].dump());
}

// Cents read from the checkout ("price", "unitPrice"), as currency units.
QString deCentavos(const json& o, const char* nome) {
    const QString t = texto(o, nome).trimmed();
    return Decimal::fromString(t.isEmpty() ? QStringLiteral("0") : t).divide(Decimal::fromUnits(100, 0), 2).toString();
}

json membro(const json& o, const char* nome) { return o.is_object() && o.contains(nome) ? o[nome] : json::object(); }

// The answer as a JSON object; an empty or unreadable one is refused.
json leResposta(const QString& resposta) {
    if (resposta.trimmed().isEmpty()) throw rtl::Exception(kRetornoVazio);
    json r = json::parse(resposta.toStdString(), nullptr, false);
    if (r.is_discarded() || !r.is_object()) throw rtl::Exception(kRetornoVazio);
    const QString motivo = platform::net::MotivoJsonRecusado(r);
    if (!motivo.isEmpty()) throw rtl::Exception(QStringLiteral("Retorno da API recusado: %1.").arg(motivo));
    return r;
}

// One writer's block on the checkout connection, committed at once.
void grava(TQuorvaneCheckoutConn& c, const char* texto, const platform::db::Params& vinculos) {
    platform::db::EmTransacao(c.Sessao(), [&] { Sql(texto, vinculos, c.NomeSessao()).Exec(); });
}

// An ISO 8601 moment as the wall clock it names (a zone given is not converted).
QVariant data(const QString& iso) {
    const QString t = iso.trimmed();
    if (t.isEmpty()) return {};
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid()) throw rtl::Exception(QStringLiteral("Retorno da API com data inválida: \"%1\".").arg(t.left(40)));
    return QVariant(QDateTime(d.date(), d.time()));
}

QVariant maisHoras(const QVariant& momento, int horas) {
    return momento.isValid() ? QVariant(momento.toDateTime().addSecs(qint64(horas) * 3600)) : QVariant();
}

// The link's answer: the card states and the pre-authorisation, valid until the link expires.
void gravaRetornoLink(TQuorvaneCheckoutConn& c, qint64 chave, const QString& resposta) {
    const json r = leResposta(resposta);
    grava(c, Grava_RetornoLink_SQL,
          {{"SEQUENCIAL_PEDIDO", chave}, {"ID_LINK", texto(r, "id")}, {"URL_LINK", texto(r, "shortUrl")},
           {"VALOR", deCentavos(r, "price")}, {"VIGENCIA", data(texto(r, "expirationDate"))}});
}

}  // namespace cielocheckout

using namespace cielocheckout;

// The order as the checkout needs it, read on the checkout connection.
struct TCieloCheckoutCliente::Pedido {
    QString numero, idLink, orderNumberLink, cartaoSituacao;
    qint64 chave = 0;
    qint64 idIntegracao = 0;
    QString valorTotal, peso, valorEnviado, valorTotalNota, descricao;
    // Amounts compare as cents, never as texts.
    qint64 enviado() const { return valorEnviado.toLongLong(); }
    qint64 totalNota() const { return valorTotalNota.toLongLong(); }
};

TCieloCheckoutCliente::TCieloCheckoutCliente() = default;
TCieloCheckoutCliente::~TCieloCheckoutCliente() = default;

QString TCieloCheckoutCliente::executa(const QString& AIdPedido, QString& AJsonRetorno, const Operacao& op) {
    AJsonRetorno.clear();
    try {
        // 1
        TQuorvaneCheckoutConn conexao;
        if (op.atualizaPercentual) AtualizaPercentualPreAutorizacao(AIdPedido, conexao);
        // 2
        bool ok = false;
        const qint64 chave = AIdPedido.trimmed().toLongLong(&ok);
        Sql consulta(TPedido_SQL, {{"SEQUENCIAL_PEDIDO", ok ? chave : 0}}, conexao.NomeSessao());
        auto& TPedido = consulta.Open();
        if (TPedido.IsEmpty()) return kNaoEncontrado;
        if (TPedido.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1) return kNaoConfigurada;
        Pedido p;
        p.chave = chave;
        p.numero = TPedido.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString();
        p.idLink = TPedido.FieldByName(QStringLiteral("ID_LINK")).AsString().trimmed();
        p.orderNumberLink = TPedido.FieldByName(QStringLiteral("ORDER_NUMBER_LINK")).AsString().trimmed();
        p.cartaoSituacao = TPedido.FieldByName(QStringLiteral("CARTAO_SITUACAO")).AsString();
        p.idIntegracao = TPedido.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsInteger();
        p.valorTotal = centavos(TPedido.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal());
        p.peso = centavos(TPedido.FieldByName(QStringLiteral("PESO")).AsDecimal(), 3);
        p.valorEnviado = centavos(TPedido.FieldByName(QStringLiteral("VALOR_ENVIADO")).AsDecimal());
        p.valorTotalNota = centavos(TPedido.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).AsDecimal());
        p.descricao = TPedido.FieldByName(QStringLiteral("DESCRICAO_PRODUTOS")).AsString();
        if (op.exigeLink && p.idLink.isEmpty()) return kSemLink;
        if (op.exigeOrderNumber && p.orderNumberLink.isEmpty()) return kSemOrderNumber;
        if (op.verifica)
            if (const QString recusa = op.verifica(p); !recusa.isEmpty()) return recusa;
        // 3: a resource the registry does not enable sends nothing and writes nothing.
        const QString idApi = QString::number(p.idIntegracao);
        const QString recurso = QString::fromLatin1(op.recurso);
        if (!conexao.RecursoHabilitado(idApi, recurso)) return QStringLiteral("OK");
        // 4
        VerificaToken(AIdPedido, p.idIntegracao, conexao);
        const QString servico = conexao.RetornaNomeServico(idApi, recurso);
        const QByteArray corpo = op.corpo ? op.corpo(p) : QByteArrayLiteral("{}");
        const bool vigente = op.verificaVigencia && AutorizacaoVigente(AIdPedido, conexao);
        int status = 0;
        const QString resultado = conexao.RequestJson(idApi, QString::fromLatin1(op.letra), servico, recurso, AIdPedido, corpo,
                                                      op.parametro ? op.parametro(p) : QString(), status, AJsonRetorno,
                                                      QString::fromLatin1(op.letra), TAutenticacao::OAUTH2, op.verificaVigencia, vigente);
        // 5
        if (resultado == QLatin1String("OK") && op.grava) op.grava(conexao, p, AJsonRetorno);
        return resultado;
    } catch (const std::exception& e) {
        // 6
        return platform::ui::ExceptionMessage(e);
    }
}

void TCieloCheckoutCliente::AtualizaPercentualPreAutorizacao(const QString& AIdPedido, TQuorvaneCheckoutConn& conexao) {
    const QString chave = AIdPedido.trimmed();
    if (chave.isEmpty() || chave == QLatin1String("0")) return;
    grava(conexao, Exec_AtualizaPercPreAutorizacao_SQL, {{"SEQUENCIAL_PEDIDO", chave.toLongLong()}});
}

bool TCieloCheckoutCliente::AutorizacaoVigente(const QString& AIdPedido, TQuorvaneCheckoutConn& conexao) {
    return Sql(Q_AutorizacaoVigente_SQL, {{"SEQUENCIAL_PEDIDO", AIdPedido.trimmed().toLongLong()}}, conexao.NomeSessao()).Value().toInt() == 1;
}

void TCieloCheckoutCliente::VerificaToken(const QString& AIdPedido, qint64 AIdIntegracao, TQuorvaneCheckoutConn& conexao) {
    // 1
    {
        Sql dados(Q_DadosAPI_SQL, {{"ID_INTEGRACAO_API", AIdIntegracao}}, conexao.NomeSessao());
        auto& TDadosAPI = dados.Open();
        if (!TDadosAPI.IsEmpty() && TDadosAPI.FieldByName(QStringLiteral("TOKEN_VIGENTE")).AsInteger() == 1) return;
    }
    try {
        // 2 (GeraToken), on a connection of its own; the token call is not logged.
        const QString idApi = QString::number(AIdIntegracao);
        QString retorno;
        int status = 0;
        {
            TQuorvaneCheckoutConn geracao;
            if (!geracao.RecursoHabilitado(idApi, QStringLiteral("Token"))) throw rtl::Exception(kFalhaTokenAutenticacao);
            const QString resultado =
                geracao.RequestJson(idApi, QStringLiteral("I"), geracao.RetornaNomeServico(idApi, QStringLiteral("Token")), QString(),
                                    AIdPedido, QByteArrayLiteral("{}"), QString(), status, retorno, QStringLiteral("I"), TAutenticacao::BASIC);
            // 3
            if (resultado != QLatin1String("OK") || status < 200 || status > 299) throw rtl::Exception(kFalhaTokenAutenticacao);
        }
        // 4
        const json r = json::parse(retorno.toStdString(), nullptr, false);
        if (r.is_discarded() || !r.is_object() || !platform::net::MotivoJsonRecusado(r).isEmpty())
            throw rtl::Exception(kFalhaTokenAutenticacao);
        const QString token = texto(r, "access_token").trimmed();
        bool ok = false;
        const qint64 segundos = texto(r, "expires_in").trimmed().toLongLong(&ok);
        if (token.isEmpty() || !ok || segundos < 0) throw rtl::Exception(kFalhaTokenAutenticacao);
        // 5
        grava(conexao, Upd_TokenAPI_SQL, {{"ID_INTEGRACAO_API", AIdIntegracao}, {"TOKEN", token}, {"SEGUNDOS", segundos}});
    } catch (const std::exception& e) {
        // 6, with the reason beneath.
        const QString motivo = platform::ui::ExceptionMessage(e);
        throw rtl::Exception(motivo == kFalhaTokenAutenticacao ? kFalhaToken + u'\n' + motivo : kFalhaToken);
    }
}

// ---------------------------------------------------------------------------------------------
// Operations

namespace cielocheckout {

// The link as the checkout takes it: every value a text.
QByteArray corpoLink(const TCieloCheckoutCliente::Pedido& p, bool criando);

}  // namespace cielocheckout

QByteArray cielocheckout::corpoLink(const TCieloCheckoutCliente::Pedido& p, bool criando) {
    TJsonObjeto o;
    o.Texto(QStringLiteral("Type"), QStringLiteral("Asset"));
    o.Texto(QStringLiteral("name"), QStringLiteral("Pedido (") + p.numero + u')');
    o.Texto(QStringLiteral("description"), p.descricao);
    if (criando) o.Texto(QStringLiteral("showDescription"), QStringLiteral("true"));
    o.Texto(QStringLiteral("price"), p.valorTotal);
    o.Texto(QStringLiteral("weight"), p.peso);
    TJsonObjeto frete;
    frete.Texto(QStringLiteral("type"), QStringLiteral("Free"));
    o.Valor(QStringLiteral("shipping"), frete.ToJson());
    o.Texto(QStringLiteral("SoftDescriptor"), QStringLiteral("Pedido") + p.numero);
    return o.ToJson();
}

namespace {

QString idLink(const TCieloCheckoutCliente::Pedido& p) { return platform::net::urlEncode(p.idLink); }
QString numeroCheckout(const TCieloCheckoutCliente::Pedido& p) { return platform::net::urlEncode(p.orderNumberLink); }

QString verificaValor(const TCieloCheckoutCliente::Pedido& p) { return p.enviado() < p.totalNota() ? kValorMaior : QString(); }

// "/capture" or "/void", with the invoiced amount when it differs from the amount sent.
QString transacao(const TCieloCheckoutCliente::Pedido& p, const char* acao) {
    QString c = numeroCheckout(p) + u'/' + QString::fromLatin1(acao);
    if (p.enviado() != p.totalNota()) c += QStringLiteral("?amount=") + p.valorTotalNota;
    return c;
}

// The answer of a capture or a void.
void gravaRetornoTransacao(TQuorvaneCheckoutConn& c, const TCieloCheckoutCliente::Pedido& p, const QString& resposta, bool captura) {
    const json r = leResposta(resposta);
    bool ok = false;
    const int status = texto(r, "status").trimmed().toInt(&ok);
    if (!ok) return;
    if (captura) {
        const char* motivo = nullptr;
        switch (status) {
        case 1:
        case 6: motivo = "Transação em processamento"; break;
        case 3: motivo = "Transação não autorizada"; break;
        case 4: motivo = "Transação expirada"; break;
        case 5: motivo = "Transação cancelada pelo logista"; break;
        case 8: motivo = "Transação cancelada pelo cliente"; break;
        default: break;
        }
        if (motivo) throw rtl::Exception(QStringLiteral("Erro ao capturar a transação: ") + QString::fromUtf8(motivo));
    }
    if (status < 1 || status > 8) return;
    grava(c, Grava_RetornoTransacao_SQL,
          {{"SEQUENCIAL_PEDIDO", p.chave}, {"CARTAO", captura ? QStringLiteral("A") : QStringLiteral("C")},
           {"OPERACAO", captura ? QStringLiteral("V") : QStringLiteral("C")},
           {"VALOR", Decimal::fromUnits(p.totalNota(), 2).toString()}, {"STATUS", status}});
}

}  // namespace

QString TCieloCheckoutCliente::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    // The increase in force now is the order's before its amount is read.
    op.atualizaPercentual = true;
    op.recurso = "CriarLinkPagamento";
    op.letra = "I";
    op.corpo = [](const Pedido& p) { return corpoLink(p, true); };
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& r) { gravaRetornoLink(c, p.chave, r); };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "AtualizarLinkPagamento";
    op.letra = "U";
    op.exigeLink = true;
    op.parametro = idLink;
    op.corpo = [](const Pedido& p) { return corpoLink(p, false); };
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& r) { gravaRetornoLink(c, p.chave, r); };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "ConsultarLinkPagamento";
    op.letra = "G";
    op.exigeLink = true;
    op.parametro = idLink;
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& r) { gravaRetornoLink(c, p.chave, r); };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "ExcluirLinkPagamento";
    op.letra = "D";
    op.exigeLink = true;
    op.parametro = idLink;
    // The answer is not read.
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString&) {
        grava(c, Grava_ExclusaoLink_SQL, {{"SEQUENCIAL_PEDIDO", p.chave}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "ConsultarPagamentoIDLink";
    op.letra = "G";
    op.exigeLink = true;
    op.verificaVigencia = true;
    op.parametro = [](const Pedido& p) { return idLink(p) + QStringLiteral("/payments"); };
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& resposta) {
        const json r = leResposta(resposta);
        const json pedidos = membro(r, "orders");
        if (!pedidos.is_array() || pedidos.empty()) return;
        const json& pedido = pedidos.front();
        const json pagamento = membro(pedido, "payment");
        const int codigo = RetornaCodigoStatus(texto(pagamento, "status"));
        const char *situacao, *cartao, *operacao;
        switch (codigo) {
        case 3: situacao = "C", cartao = "R", operacao = "C"; break;
        case 4:
        case 5:
        case 8: situacao = "C", cartao = "C", operacao = "C"; break;
        case 2:
        case 7: situacao = "A", cartao = "A", operacao = "P"; break;
        default: return;
        }
        grava(c, Grava_RetornoPagamento_SQL,
              {{"SEQUENCIAL_PEDIDO", p.chave}, {"ORDER_NUMBER", texto(pedido, "orderNumber")}, {"SITUACAO", QString::fromLatin1(situacao)},
               {"CARTAO", QString::fromLatin1(cartao)}, {"OPERACAO", QString::fromLatin1(operacao)},
               {"DATA_EVENTO", data(texto(pagamento, "createdDate"))}, {"VALOR", deCentavos(pagamento, "price")}, {"STATUS", codigo}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "ConsultarPagamentoCheckoutOrderNumber";
    op.letra = "G";
    op.exigeOrderNumber = true;
    op.parametro = numeroCheckout;
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& resposta) {
        const json r = leResposta(resposta);
        const json itens = membro(membro(r, "cart"), "items");
        const json item = itens.is_array() && !itens.empty() ? itens.front() : json::object();
        const json pagamento = membro(r, "payment");
        const int codigo = RetornaCodigoStatus(texto(pagamento, "status"));
        const char *cartao, *operacao;
        switch (codigo) {
        case 3: cartao = "R", operacao = "C"; break;
        case 4:
        case 5:
        case 8: cartao = "C", operacao = "C"; break;
        case 2:
        case 7: cartao = "A", operacao = "F"; break;
        default: return;
        }
        grava(c, Grava_RetornoConsulta_SQL,
              {{"SEQUENCIAL_PEDIDO", p.chave}, {"CARTAO", QString::fromLatin1(cartao)}, {"OPERACAO", QString::fromLatin1(operacao)},
               {"DATA_EVENTO", data(texto(pagamento, "createdDate"))}, {"VIGENCIA", maisHoras(data(texto(pagamento, "finishedDate")), 360)},
               {"VALOR", deCentavos(item, "unitPrice")}, {"STATUS", codigo}, {"BANDEIRA", texto(pagamento, "brand")},
               {"CODIGO_AUTORIZACAO", texto(pagamento, "authorizationCode")}});
    };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "CapturarTransacao";
    op.letra = "U";
    op.exigeOrderNumber = true;
    op.verifica = verificaValor;
    op.parametro = [](const Pedido& p) { return transacao(p, "capture"); };
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& r) { gravaRetornoTransacao(c, p, r, true); };
    return executa(AIdPedido, AJsonRetorno, op);
}

QString TCieloCheckoutCliente::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
    Operacao op;
    op.recurso = "CancelarTransacao";
    op.letra = "U";
    op.exigeOrderNumber = true;
    op.verifica = [](const Pedido& p) { return p.cartaoSituacao == QLatin1String("C") ? kJaCancelado : verificaValor(p); };
    op.parametro = [](const Pedido& p) { return transacao(p, "void"); };
    op.grava = [](TQuorvaneCheckoutConn& c, const Pedido& p, const QString& r) { gravaRetornoTransacao(c, p, r, false); };
    return executa(AIdPedido, AJsonRetorno, op);
}

void RegistraCieloCheckout() {
    orders::RegistraCieloCheckout([] { return std::make_unique<TCieloCheckoutCliente>(); });
}

}  // namespace integrations
