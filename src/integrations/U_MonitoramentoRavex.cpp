/*
 * Registers orders and vehicles on the Ravex platform and stores the ids it returns in the local
 * tables. Each member builds a JSON body from the current row of a dataset, sends it through
 * Envia, and then either ends in Falha or stores the id and logs the call. EnviaPedidos and
 * EnviaCarga run the members in dependency order, skip records that already have an id, and reopen
 * the datasets between steps so the next body sees the ids just stored. Codes of the current
 * order, product, item and vehicle travel in the shared TMonitoramentoViagens.
 */
#include "integrations/U_MonitoramentoRavex.h"

#include <QTimeZone>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <set>

#include "frame/U_VELMO.h"
#include "integrations/U_MonitoramentoRavexFrame.h"
#include "integrations/U_MonitoramentoRavex_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using platform::db::Query;
using platform::db::Sql;

// An invalid date gives an empty text. The Z is true only because of the conversion to UTC before
// it: 2024-03-05 21:00 at -03:00 becomes 2024-03-06T00:00:00.000Z, already the next day.
QString DataIsoRavex(const QDateTime& local) {
    if (!local.isValid()) return QString();
    return local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// Only a comma marks a text as Brazilian. "1.234,56" becomes "1234.56", but "1.234" has no comma
// and is returned as it is, read as one and a fraction rather than as a thousand.
QString NumeroRavex(QString texto) {
    if (!texto.contains(u',')) return texto;
    // A Brazilian text ("1.234,56"): its point groups thousands, its comma is the decimal one.
    QString t = texto.trimmed();
    // The points must go before the comma is replaced; in the other order the new decimal point
    // would be removed too.
    t.remove(u'.');
    t.replace(u',', u'.');
    rtl::Decimal d;
    // A text that still is no number keeps its form except for its first comma: "1,2,3" comes back
    // as "1.2,3".
    if (rtl::Decimal::tryParse(t, d)) return d.toString();
    const qsizetype i = texto.indexOf(u',');
    texto[i] = u'.';
    return texto;
}

namespace ravex {

// Reads the current row. A missing, closed or empty dataset gives the same empty text as an empty
// field, so callers need no checks of their own but cannot tell these cases apart.
QString Campo(Query* q, const char* campo) {
    return q && q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(campo)).AsString() : QString();
}
// An empty text counts as null, and so does a dataset without rows. The "is it already registered"
// tests below rest on this; a stored "0" counts as filled.
bool Nulo(Query* q, const char* campo) {
    return !q || !q->Active() || q->IsEmpty() || q->FieldByName(QString::fromLatin1(campo)).AsString().isEmpty();
}
// Closing first makes Open run the select again with the new values, and this is how ids stored a
// moment ago come into view. It also drops the former cursor position.
void Abre(Query* q, std::initializer_list<std::pair<const char*, QVariant>> params) {
    q->Close();
    for (const auto& [n, v] : params) q->ParamByName(QString::fromLatin1(n)).setValue(v);
    q->Open();
}
// toStdString yields UTF-8, which the JSON library requires when it writes the text out. An empty
// value becomes "", not null.
Json Texto(const QString& s) { return Json(s.toStdString()); }
// The number travels as JSON text, such as "12.5" in quotes, with a decimal point whatever the
// field's format. An empty field is sent as "".
Json Numero(Query* q, const char* campo) { return Texto(NumeroRavex(Campo(q, campo))); }
// Unlike Texto, an empty date is sent as JSON null.
Json Data(Query* q, const char* campo) {
    if (Nulo(q, campo)) return Json(nullptr);
    return Texto(DataIsoRavex(q->FieldByName(QString::fromLatin1(campo)).AsDateTime()));
}
QByteArray Corpo(const Json& j) { return QByteArray::fromStdString(j.dump()); }
// Encodes the value so that it stays a single path segment: "A/B 1" becomes "A%2FB%201", where a
// bare slash would change the resource addressed.
QString Segmento(const QString& valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

// Separates two outcomes: respondeu means that an answer arrived, ok that it was a 200 whose
// "success" is true in either letter case. A 200 with success false is respondeu without ok.
// Members that treat "not found" as a normal result test respondeu first; the others test ok
// alone.
Resposta Envia(TMonitoramentoViagens& m, const QByteArray& metodo, const QString& url, const QByteArray& corpo) {
    Resposta r;
    m.vMsgRetorno.clear();
    try {
        const RespostaRest a = m.ExecutaRest(metodo, url, corpo);
        r.status = a.status;
        r.texto = a.texto();
        r.respondeu = true;
        r.ok = r.status == 200 &&
               TMonitoramentoViagens::getCamposJsonString(r.texto, QStringLiteral("success")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    } catch (const rtl::EAbort&) {
        // This handler has to come before the general one, so that a user's or a nested abort
        // passes through instead of being reported as a communication failure.
        throw;
    } catch (const std::exception& e) {
        // No answer arrived: respondeu and ok keep their initial values, and the exception's
        // message stands in for the answer's text.
        r.texto = platform::ui::ExceptionMessage(e);
    }
    return r;
}

// Returns false on every path that returns, so a member can end with "return Falha(...)". The
// fields and the red line come first because the abort leaves the function.
bool Falha(TMonitoramentoViagens& m, const FalhaRavex& f, const Resposta& r, const QString& envio) {
    m.vStatusCode = static_cast<int>(r.status);
    m.vRecurso = f.recurso;
    m.vJsonEnvio = envio;
    m.vIdentificador = f.identificador;
    m.exibirLog(f.prefixo + r.texto + f.sufixo, kCorVermelho);
    // vErro outlives this call. ObterEstado and ObterCidade test it right after resolving their
    // URL and give up when it is set.
    if (f.fim == FimFalha::FalsoComErro) m.vErro = true;
    if (f.fim == FimFalha::Aborta) rtl::Abort();
    return false;
}

// Each text passed here must use exactly the parameters id and chave: the Ravex id to store and
// the local key of the row that receives it.
void Grava(const char* sql, const QString& id, const QVariant& chave) { Sql(sql, {{"id", id}, {"chave", chave}}).Exec(); }

// Fills in what the Ravex log rows share; the answer's text and HTTP code come from r, so a call
// must have been made first.
void Log(TMonitoramentoViagens& m, const QString& ARecurso, const Resposta& r, const QString& chave, const QString& envio,
         const QString& identificador) {
    m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, static_cast<int>(r.status), chave, envio, r.texto, identificador);
}

}  // namespace ravex

using namespace ravex;

namespace {


// The hard failures of the members, as the platform console shows them.
const FalhaRavex kFalhaGrupo{QStringLiteral("enviarGrupoReferencia"), QStringLiteral("Envio de Grupo de Referência Pendente"),
                             QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - "), kSufixoVerifique, FimFalha::Aborta};
// FalsoComErro: the member returns false and vErro stays set, where Aborta would leave the whole
// operation at once.
const FalhaRavex kFalhaEstado{QStringLiteral("ObterEstado"), QStringLiteral("Localiza ObterEstado Pendente"),
                              QStringLiteral("Atenção! Falha no ObterEstado - "), kSufixoVerifique, FimFalha::FalsoComErro};
const FalhaRavex kFalhaCidade{QStringLiteral("BuscarEstado"), QStringLiteral("Localiza Entrega Pendente"),
                              QStringLiteral("Atenção! Falha no Localiza Entrega - "), kSufixoVerifique, FimFalha::FalsoComErro};
// Aborta, since the order sent later refers to this point by its Ravex id and cannot go without
// it.
const FalhaRavex kFalhaPonto{QStringLiteral("enviarPontoReferencia"), QStringLiteral("Envio de Ponto de Referência Pendente"),
                             QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - "), kSufixoVerifique, FimFalha::Aborta};
const FalhaRavex kFalhaAlteraPonto{QStringLiteral("AlterarPontoReferencia"), QStringLiteral("Update de Ponto de Referência Pendente"),
                                   QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - "), QString(), FimFalha::Falso};
// Falso leaves the decision to the caller; EnviaPedidos returns on it, so the orders after the
// failing one are not sent either.
const FalhaRavex kFalhaProduto{QStringLiteral("enviarProdutos"), QStringLiteral("Envio de Produto Pendente"),
                               QStringLiteral("Atenção! Falha no Envio do Produto - "), kSufixoVerifique, FimFalha::Falso};
const FalhaRavex kFalhaPedido{QStringLiteral("enviarPedido"), QStringLiteral("Envio de Pedido Pendente"),
                              QStringLiteral("Atenção! Falha no Envio do Pedido - "), kSufixoVerique, FimFalha::Falso};
const FalhaRavex kFalhaItemPedido{QStringLiteral("enviarItensPedido"), QStringLiteral("Envio de Itens do Pedido Pendente"),
                                  QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - "), kSufixoVerifique, FimFalha::Falso};
const FalhaRavex kFalhaTipoVeiculo{QStringLiteral("enviarTipoVeiculo"), QStringLiteral("Envio de Tipo Veículo Pendente"),
                                   QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - "), kSufixoVerifique, FimFalha::Aborta};
// Used only when no answer came. A carrier the platform does not know is a normal result, reported
// through vExisteTransportadora.
const FalhaRavex kFalhaTransportadora{QStringLiteral("localizarTransportadora"), QStringLiteral("Consulta de Transportadora Pendente"),
                                      QStringLiteral("Atenção! Falha na Consulta da Transportadora - "), kSufixoVerifique, FimFalha::Aborta};
const FalhaRavex kFalhaVeiculo{QStringLiteral("enviarVeiculo"), QStringLiteral("Envio de Veículo Pendente"),
                               QStringLiteral("Atenção! Falha no Envio do Veículo - "), kSufixoVerifique, FimFalha::Aborta};
const FalhaRavex kFalhaAlteraVeiculo{QStringLiteral("alterarVeiculoRavex"), QStringLiteral("Atualização de Veículo Pendente"),
                                     QStringLiteral("Atenção! Falha na Atualização do Veículo - "), kSufixoVerifique, FimFalha::Falso};

QString rxNumero(qint64 v) { return QString::number(v); }


// The query belongs to its QObject parent and is deleted with it, so callers keep plain pointers
// and must not delete them. It is only given its text here, not opened.
Query* rxNovaQuery(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// The body of a reference point: the customer as the order delivers to it.
Json rxPontoReferencia(Query* p, bool comCidade) {
    // The dataset is read at its current row, so openQuerys must have run for the order. Creating
    // and changing a point share this body, differing only in cidadeId.
    Json j = Json::object();
    j["codigo"] = Texto(Campo(p, "CODIGO_CLIENTE"));
    j["tipoPessoa"] = "F";
    j["cnPjCpf"] = Texto(Campo(p, "CGC"));
    j["numeroIdentificacao"] = Texto(Campo(p, "INSCRICAO_ESTADUAL"));
    j["nome"] = Texto(Campo(p, "RAZAO_SOCIAL"));
    j["telefone"] = Texto(Campo(p, "TELEFONE"));
    j["email"] = Texto(Campo(p, "E_MAIL"));
    j["contato"] = Texto(Campo(p, "E_MAIL"));
    j["endereco"] = Texto(Campo(p, "ENDERECO"));
    j["complemento"] = "";
    j["bairro"] = Texto(Campo(p, "BAIRRO"));
    j["cep"] = Texto(Campo(p, "CEP"));
    // Coordinates pass through Numero because a comma decimal would not be understood: "-23,55" is
    // sent as "-23.55".
    j["latitude"] = Numero(p, "latitude");
    j["longitude"] = Numero(p, "longitude");
    j["grupoReferenciaId"] = Texto(Campo(p, "grupoReferenciaId"));
    // Sent only on creation, where enviarPontoReferencia has first checked that the city id
    // exists.
    if (comCidade) j["cidadeId"] = Texto(Campo(p, "id_cidade_Ravex"));
    return j;
}

}  // namespace

// Builds the datasets closed, with dono_ as their parent. Until openQuerys or a member opens them,
// Campo reads them as empty.
TRavex::TRavex() {
    Q_ValidaClienteRavex = rxNovaQuery(&dono_, "Q_ValidaClienteRavex", Q_ValidaClienteRavex_SQL);
    Q_Pedido = rxNovaQuery(&dono_, "Q_Pedido", Q_Pedido_Ravex_SQL);
    Q_Peso = rxNovaQuery(&dono_, "Q_Peso", Q_Peso_Ravex_SQL);
    Q_ItemPedido = rxNovaQuery(&dono_, "Q_ItemPedido", Q_ItemPedido_Ravex_SQL);
    Q_PedidoIntegracao = rxNovaQuery(&dono_, "Q_PedidoIntegracao", Q_PedidoIntegracao_Ravex_SQL);
    Q_ViagemFaturada = rxNovaQuery(&dono_, "Q_ViagemFaturada", Q_ViagemFaturada_Ravex_SQL);
    Q_Entregas = rxNovaQuery(&dono_, "Q_Entregas", Q_Entregas_Ravex_SQL);
    Q_NotasFiscais = rxNovaQuery(&dono_, "Q_NotasFiscais", Q_NotasFiscais_Ravex_SQL);
    Q_ItensNotasFiscais = rxNovaQuery(&dono_, "Q_ItensNotasFiscais", Q_ItensNotasFiscais_Ravex_SQL);
    Q_TipoVeiculo = rxNovaQuery(&dono_, "Q_TipoVeiculo", Q_TipoVeiculo_Ravex_SQL);
    Q_Veiculo = rxNovaQuery(&dono_, "Q_Veiculo", Q_Veiculo_Ravex_SQL);
}

TRavex::~TRavex() = default;

// Runs for layout "X" only; under another layout the datasets and the codes in m stay as they
// were. Being called again for the same order is its normal use: it is the refresh after an id has
// been stored.
void TRavex::openQuerys(TMonitoramentoViagens& m, const QString& vProcesso) {
    if (m.Layout() != QLatin1String("X")) return;
    if (vProcesso == QLatin1String("EnviaPedidoRavex")) {
        // The order comes first because its CODIGO_CLIENTE is the parameter of the customer query.
        Abre(Q_Pedido, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_pedido", m.vSequencialPedido}});
        Abre(Q_ValidaClienteRavex, {{"codigo_cliente", Campo(Q_Pedido, "CODIGO_CLIENTE")}});
        // These two codes are the keys under which the point's and the group's ids are stored
        // later. With no customer row the empty text converts to 0.
        m.vCodigoCliente = Campo(Q_ValidaClienteRavex, "codigo_cliente").toLongLong();
        m.vSequencialTipoCliente = Campo(Q_ValidaClienteRavex, "sequencial_tipo_cliente").toLongLong();
    } else if (vProcesso == QLatin1String("MonitoramentoRavex")) {
        // The array behind a named initializer_list lives as long as the variable, so the same
        // parameters can serve all three opens.
        const std::initializer_list<std::pair<const char*, QVariant>> p{{"codigo_empresa", m.vCodigoEmpresa},
                                                                        {"sequencial_romaneio", m.vSequencialRomaneio}};
        Abre(Q_ViagemFaturada, p);
        Abre(Q_Entregas, p);
        Abre(Q_NotasFiscais, p);
    }
}

// ---- Orders ----

bool TRavex::enviarGrupoReferencia(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarGrupoReferencia"), QStringLiteral("Enviando Tipo de Cliente..."));
    const QString chave = Campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
    // The reference group is named after the order's customer type.
    const QByteArray corpo = Corpo(Json{{"nome", Texto(Campo(Q_Pedido, "descricao_tipo_cliente"))}});
    const Resposta r = Envia(m, "POST", url, corpo);
    // This failure aborts, so a false return does not actually reach EnviaPedidos from here.
    if (!r.ok) return Falha(m, kFalhaGrupo, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    // The id is stored on the customer type, not on the customer, so later orders of the same type
    // find it filled and skip this call.
    Grava(Ravex_GravaTipoCliente_SQL, r.data(), m.vSequencialTipoCliente);
    m.exibirLog(QStringLiteral("Tipo de Cliente enviado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, chave, QString::fromUtf8(corpo), QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"));
    return true;
}

// Stores a state or city id where the order's address came from.
static void rxGravaLocal(Query* p, const char* sqlLocal, const char* sqlCliente, const QString& id) {
    // Both conditions are needed: the address must come from a delivery place and that place must
    // have a key. Otherwise the id goes to the customer's own record, keyed by codigo_cliente.
    if (Campo(p, "identificaUF") == QLatin1String("localEntrega") && !Nulo(p, "sequencial_local_entrega"))
        Grava(sqlLocal, id, Campo(p, "sequencial_local_entrega"));
    else
        Grava(sqlCliente, id, Campo(p, "codigo_cliente"));
}

// Returns true even when the platform does not know the state; false means only that vErro was set
// or that no answer came. The caller finds out whether an id was stored by reading Q_Pedido again.
bool TRavex::ObterEstado(TMonitoramentoViagens& m, const QString& ARecurso) {
    QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("ObterEstado"), QStringLiteral("Buscando Estado..."));
    if (m.vErro) return false;
    url = TMonitoramentoViagens::SubstituiMarcador(url, QStringLiteral(":sigla"), Campo(Q_Pedido, "UF"));
    // The country is fixed, so only Brazilian states can be found.
    url = TMonitoramentoViagens::SubstituiMarcador(url, QStringLiteral(":pais"), QStringLiteral("Brasil"));
    const Resposta r = Envia(m, "GET", url, "{}");
    if (!r.respondeu) return Falha(m, kFalhaEstado, r, QStringLiteral("{}"));
    const QString id = r.id();
    if (r.ok && !id.isEmpty()) {
        rxGravaLocal(Q_Pedido, Ravex_GravaUfLocalEntrega_SQL, Ravex_GravaUfCliente_SQL, id);
        m.exibirLog(QStringLiteral("Estado encontrado com sucesso..."), kCorVerde);
    } else {
        m.exibirLog(QStringLiteral("Estado não encontrada"), kCorDestaque);
    }
    // Logged whether or not the state was found, so the platform's answer can be consulted in both
    // cases.
    Log(m, ARecurso, r, Campo(Q_Pedido, "sequencial_pedido"), QStringLiteral("{}"), QStringLiteral("ObterEstado"));
    return true;
}

// Needs id_uf_ravex in the open Q_Pedido, so after ObterEstado the dataset must be reopened. Like
// that member, it answers true for a city not found.
bool TRavex::ObterCidade(TMonitoramentoViagens& m, const QString& ARecurso) {
    QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("ObterCidade"), QString());
    if (m.vErro) return false;
    // Shown here rather than through RecursoPlataforma, which gets an empty message, so the line
    // appears only once vErro has been ruled out.
    m.exibirLog(QStringLiteral("Buscando Cidade..."), kCorPreto);
    url = TMonitoramentoViagens::SubstituiMarcador(url, QStringLiteral(":estadoId"), Campo(Q_Pedido, "id_uf_ravex"));
    url = TMonitoramentoViagens::SubstituiMarcador(url, QStringLiteral(":nome"), Campo(Q_Pedido, "cidade"));
    const Resposta r = Envia(m, "GET", url, "{}");
    if (!r.respondeu) return Falha(m, kFalhaCidade, r, QStringLiteral("{}"));
    const QString id = r.id();
    if (r.ok && !id.isEmpty()) {
        rxGravaLocal(Q_Pedido, Ravex_GravaCidadeLocalEntrega_SQL, Ravex_GravaCidadeCliente_SQL, id);
        m.exibirLog(QStringLiteral("Cidade encontrado com sucesso..."), kCorVerde);
    } else {
        m.exibirLog(QStringLiteral("Cidade não encontrada"), kCorDestaque);
    }
    Log(m, ARecurso, r, Campo(Q_Pedido, "sequencial_pedido"), QStringLiteral("{}"), QStringLiteral("ObterCidade"));
    return true;
}

bool TRavex::enviarPontoReferencia(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url =
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarPontoReferencia"), QStringLiteral("Enviando Ponto de Referencia..."));
    // This is where an unsuccessful ObterCidade finally stops the work: that member returned true,
    // but the reopened order still lacks the city id. The abort is not caught in EnviaPedidos, so
    // the remaining orders are left unsent.
    if (Nulo(Q_Pedido, "id_cidade_Ravex")) {
        m.exibirLog(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex e "
                                   "envie novamente."),
                    kCorVermelho);
        rtl::Abort();
    }
    const QByteArray corpo = Corpo(rxPontoReferencia(Q_Pedido, true));
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.ok) return Falha(m, kFalhaPonto, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    const QString id = r.data();
    // Keyed by the customer that openQuerys put in vCodigoCliente, not by the order, so the
    // customer's next orders reuse the point.
    Grava(Ravex_GravaCliente_SQL, id, m.vCodigoCliente);
    m.exibirLog(QStringLiteral("Ponto de Referência enviado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, id, QString::fromUtf8(corpo), QStringLiteral("Envio de Ponto de Referência Concluído"));
    return true;
}

// Changes a point that already exists: its id must be in Q_Pedido, as it forms the last segment of
// the URL. The answer's id is read with id() here, where the creation uses data().
bool TRavex::alterarPontoReferencia(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url =
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("alterarPontoReferencia"), QStringLiteral("Alterando Ponto de Referência...")) +
        Segmento(Campo(Q_Pedido, "pontoReferenciaId"));
    const QByteArray corpo = Corpo(rxPontoReferencia(Q_Pedido, false));
    const Resposta r = Envia(m, "PUT", url, corpo);
    if (!r.ok) return Falha(m, kFalhaAlteraPonto, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    const QString id = r.id();
    Grava(Ravex_GravaCliente_SQL, id, m.vCodigoCliente);
    m.exibirLog(QStringLiteral("Ponto de Referência alterado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, id, QString::fromUtf8(corpo), QStringLiteral("Update de Ponto de Referência Concluído"));
    return true;
}

// Expects Q_ItemPedido to stand on the item whose product vSequencialProduto names: the body comes
// from the row, while the stored id and the log use the code in m.
bool TRavex::enviarProdutos(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString produto = rxNumero(m.vSequencialProduto);
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarProdutos"), QStringLiteral("Enviando Produto: ") + produto);
    Json j = Json::object();
    j["codigo"] = Texto(Campo(Q_ItemPedido, "codigo_produto"));
    j["descricao"] = Texto(Campo(Q_ItemPedido, "descricao"));
    j["unidade"] = Texto(Campo(Q_ItemPedido, "unidade_medida_indea"));
    j["pesoLiquido"] = Numero(Q_ItemPedido, "peso_liquido");
    j["pesoBruto"] = Numero(Q_ItemPedido, "peso_bruto");
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.ok) return Falha(m, kFalhaProduto, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    Grava(Ravex_GravaProduto_SQL, r.data(), m.vSequencialProduto);
    m.exibirLog(QStringLiteral("Produto: ") + produto + QStringLiteral(" enviado com sucesso!"), kCorVerde);
    Log(m, ARecurso, r, produto, QString::fromUtf8(corpo), QStringLiteral("Envio de Produto Concluído"));
    return true;
}

// Q_Pedido must have been reopened after the reference point was stored, since pontoReferenciaId
// is read from it. Q_Peso is opened here, for the order in vSequencialPedido.
bool TRavex::enviarPedido(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarPedido"), QStringLiteral("Enviando Pedido"));
    Abre(Q_Peso, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_pedido", m.vSequencialPedido}});
    // The order weighs what all its products weigh, gross and net.
    rtl::Decimal bruto, liquido;
    // Sums in decimal arithmetic, after turning commas into points, so no binary rounding enters
    // the total: "1,5" and "2,25" give 3.75.
    for (Q_Peso->First(); !Q_Peso->Eof(); Q_Peso->Next()) {
        bruto += rtl::Decimal::fromString(NumeroRavex(Campo(Q_Peso, "peso_bruto")));
        liquido += rtl::Decimal::fromString(NumeroRavex(Campo(Q_Peso, "peso_liquido")));
    }
    Json j = Json::object();
    j["numero"] = Texto(Campo(Q_Pedido, "sequencial_pedido"));
    // An order without a delivery date sends null here instead of an empty text.
    j["estimativaEntrega"] = Data(Q_Pedido, "DATA_ENTREGA");
    j["dataPedido"] = Data(Q_Pedido, "DATA_EMISSAO");
    j["pesoBruto"] = Texto(bruto.toString());
    j["pesoLiquido"] = Texto(liquido.toString());
    j["valorPedido"] = Numero(Q_Pedido, "valor");
    j["observacoes"] = Texto(Campo(Q_Pedido, "OBSERVACAO"));
    // The only field not taken from the order: the sending unit comes from the parameters dataset
    // held by m, and it is an empty text if that dataset is closed.
    j["unidadeId"] = Texto(Campo(m.Q_Parametros, "id_empresa_ravex"));
    j["pontoReferenciaId"] = Texto(Campo(Q_Pedido, "pontoReferenciaId"));
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.ok) return Falha(m, kFalhaPedido, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    const QString id = r.data();
    // Once this id is stored, a later run finds ped_integracao_ravex filled and does not create
    // the order again.
    Grava(Ravex_GravaPedido_SQL, id, m.vSequencialPedido);
    Log(m, ARecurso, r, id, QString::fromUtf8(corpo), QStringLiteral("Confirmação de Envio do Pedido Concluído"));
    return true;
}

// Sends the item at the cursor. Its row must already carry the Ravex ids of the order (in the URL)
// and of the product (in the body), so Q_ItemPedido has to be opened after both were stored.
bool TRavex::enviarItensPedido(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString item = rxNumero(m.vSequencialItemPedido);
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarItensPedido"), QStringLiteral("Enviando Item: ") + item),
        QStringLiteral(":id_pedido"), Campo(Q_ItemPedido, "ped_integracao_ravex"));
    Json j = Json::object();
    j["quantidade"] = Numero(Q_ItemPedido, "quantidade");
    j["valorUnitario"] = Numero(Q_ItemPedido, "valor_unitario");
    j["produtoId"] = Texto(Campo(Q_ItemPedido, "prod_integracao_ravex"));
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.respondeu) return Falha(m, kFalhaItemPedido, r, QString::fromUtf8(corpo));
    if (!r.ok) return false;
    m.vStatusCode = 200;
    Grava(Ravex_GravaItemPedido_SQL, r.data(), m.vSequencialItemPedido);
    m.exibirLog(QStringLiteral("Itens do Pedido: ") + item + QStringLiteral(" enviado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, item, QString::fromUtf8(corpo), QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"));
    return true;
}

// Each step is skipped when its id is already stored, so running again after a failure resumes
// where the order stopped. A step that fails ends the whole run, not just its order.
void TRavex::EnviaPedidos(TMonitoramentoViagens& m) {
    // The selection is read in full before the first order is sent, so the steps below cannot
    // disturb the loop, and its query is released with the inner block.
    std::vector<qint64> pedidos;
    {
        Sql s(Q_PedidosSelecionados_Ravex_SQL, {});
        Query& q = s.Open();
        for (q.First(); !q.Eof(); q.Next()) pedidos.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString().toLongLong());
    }
    for (qint64 pedido : pedidos) {
        // Must be set before openQuerys, which uses it as the parameter of Q_Pedido.
        m.vSequencialPedido = pedido;
        const QString n = rxNumero(pedido);
        m.exibirLog(QStringLiteral("Integrando Pedido ") + n + QStringLiteral("..."), kCorPreto);
        openQuerys(m, QStringLiteral("EnviaPedidoRavex"));
        if (Nulo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex") && !enviarGrupoReferencia(m, QStringLiteral("enviarGrupoReferencia")))
            return;
        // Brings in the group id stored just before, which the reference point sends as
        // grupoReferenciaId.
        openQuerys(m, QStringLiteral("EnviaPedidoRavex"));
        if (Nulo(Q_Pedido, "id_cidade_Ravex")) {
            // The state is asked for only when the city is missing, since it serves just to find
            // the city.
            if (Nulo(Q_Pedido, "id_uf_ravex")) {
                if (!ObterEstado(m, QStringLiteral("obterEstado"))) return;
                // The city is looked up under the state just found.
                openQuerys(m, QStringLiteral("EnviaPedidoRavex"));
            }
            if (!ObterCidade(m, QStringLiteral("obterCidade"))) return;
        } else {
            m.exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), kCorPreto);
        }
        if (Nulo(Q_ValidaClienteRavex, "cliente_integracao_ravex")) {
            // Rereads the city id that ObterCidade may have stored; without this
            // enviarPontoReferencia would see the old empty value and abort.
            openQuerys(m, QStringLiteral("EnviaPedidoRavex"));
            if (!enviarPontoReferencia(m, QStringLiteral("enviarPontoReferencia"))) return;
        }
        Abre(Q_ItemPedido, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_pedido", pedido}});
        // Q_ItemPedido was read before the products were sent, so a product repeated in the order
        // still looks unregistered on its later rows. With products 10, 10 and 12, the set keeps
        // the second 10 from being sent again.
        std::set<qint64> enviados;
        for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            m.vSequencialProduto = Campo(Q_ItemPedido, "sequencial_produto").toLongLong();
            if (!Nulo(Q_ItemPedido, "prod_integracao_ravex") || enviados.count(m.vSequencialProduto)) continue;
            if (!enviarProdutos(m, QStringLiteral("enviarProdutos"))) return;
            enviados.insert(m.vSequencialProduto);
        }
        // The order needs the point's id, stored after the last reading of Q_Pedido.
        openQuerys(m, QStringLiteral("EnviaPedidoRavex"));
        if (Nulo(Q_Pedido, "ped_integracao_ravex") && !enviarPedido(m, QStringLiteral("enviarPedido"))) return;
        // Opened a second time because the items now need the ids of the order and of the
        // products, both absent from the first reading.
        Abre(Q_ItemPedido, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_pedido", pedido}});
        int tratados = 0;
        // Taken from the first row before the loop moves the cursor. An order without items gives
        // 0, equal to tratados, and so counts as complete.
        const int total = Campo(Q_ItemPedido, "total_registro").toInt();
        for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            m.vSequencialItemPedido = Campo(Q_ItemPedido, "sequencial_item_pedido").toLongLong();
            if (Nulo(Q_ItemPedido, "item_integracao_ravex") && !enviarItensPedido(m, QStringLiteral("enviarItensPedido"))) return;
            // Counts items already registered as well as those sent now: with three items, one of
            // them sent in an earlier run, it still reaches 3.
            ++tratados;
        }
        if (tratados == total) {
            // One integration row per order: an existing row is marked unless it already has
            // situation 'E', and a missing one is inserted. Repeating the run therefore adds no
            // second row.
            Abre(Q_PedidoIntegracao, {{"sequencial_pedido", pedido}});
            if (!Q_PedidoIntegracao->IsEmpty()) {
                if (Campo(Q_PedidoIntegracao, "situacao_integracao") != QLatin1String("E"))
                    Sql(Ravex_MarcaPedidoIntegracao_SQL, {{"id_pedido_integracao", Campo(Q_PedidoIntegracao, "id_pedido_integracao")}}).Exec();
            } else {
                Sql(Ravex_InserePedidoIntegracao_SQL, {{"sequencial_pedido", pedido}}).Exec();
            }
            m.exibirLog(QStringLiteral("Pedido ") + n + QStringLiteral(" integrado com sucesso..."), kCorVerde);
        }
        m.exibirLog(QStringLiteral("...................................."), kCorPreto);
    }
}

// ---- Cargo ----

bool TRavex::enviarTipoVeiculo(TMonitoramentoViagens& m, const QString& ARecurso) {
    // The body below comes from Q_TipoVeiculo, which EnviaCarga opens for the load's vehicle and
    // checks for a row beforehand.
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarTipoVeiculo"), QStringLiteral("Enviando Tipo Veículo..."));
    Json j = Json::object();
    j["nome"] = Texto(Campo(Q_TipoVeiculo, "nome"));
    j["peso"] = Numero(Q_TipoVeiculo, "peso");
    j["cubagem"] = Numero(Q_TipoVeiculo, "cubagem");
    j["tara"] = Numero(Q_TipoVeiculo, "tara");
    j["descricao"] = "";
    j["ehCavalo"] = false;
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.ok) return Falha(m, kFalhaTipoVeiculo, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    // Stored on the fleet type, so other vehicles of the same type skip this registration.
    Grava(Ravex_GravaTipoFrota_SQL, r.data(), Campo(Q_TipoVeiculo, "codigo_tipo"));
    m.exibirLog(QStringLiteral("Tipo Veículo enviado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, Campo(Q_TipoVeiculo, "codigo_tipo"), QString::fromUtf8(corpo), QStringLiteral("Envio de Tipo Veículo Concluído"));
    return true;
}

// Looks the carrier up by its document and reports the result in vExisteTransportadora, not in the
// return value, which is true for a carrier not found. Needs both vehicle datasets open: the
// document comes from Q_TipoVeiculo and the owner's key from Q_Veiculo.
bool TRavex::localizarTransportadora(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url =
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("localizarTransportadora"), QStringLiteral("Localizando Transportadora...")) +
        Segmento(Campo(Q_TipoVeiculo, "CNPJ_CPF"));
    const Resposta r = Envia(m, "GET", url, "{}");
    if (!r.respondeu) return Falha(m, kFalhaTransportadora, r, QStringLiteral("{}"));
    const QString id = r.id();
    m.vExisteTransportadora = r.ok && !id.isEmpty();
    if (m.vExisteTransportadora) {
        m.vStatusCode = 200;
        Grava(Ravex_GravaProprietario_SQL, id, Campo(Q_Veiculo, "codigo_proprietario"));
        m.exibirLog(QStringLiteral("Atualização Transportadora enviado com sucesso..."), kCorVerde);
    }
    // The id serves as the row's identifier, so an empty identifier marks a search that found
    // nothing.
    Log(m, ARecurso, r, Campo(Q_Veiculo, "codigo_proprietario"), QStringLiteral("{}"), id);
    return true;
}

// Q_Veiculo must be reopened after the type and carrier ids were stored, since both are read from
// its row and sent with the vehicle.
bool TRavex::enviarVeiculoRavex(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarVeiculo"), QStringLiteral("Enviando Veículo"));
    Json j = Json::object();
    j["transportadoraId"] = Texto(Campo(Q_Veiculo, "transportadorid"));
    j["tipoVeiculoId"] = Texto(Campo(Q_Veiculo, "tipoVeiculoId"));
    j["frota"] = Texto(Campo(Q_Veiculo, "frota"));
    j["placa"] = Texto(Campo(Q_Veiculo, "placa"));
    j["peso"] = Numero(Q_Veiculo, "peso");
    j["cubagem"] = Numero(Q_Veiculo, "cubagem");
    j["tara"] = Numero(Q_Veiculo, "tara");
    // Sent as a JSON number, unlike the measures above it; a text that is not a whole number
    // converts to 0.
    j["eixos"] = Campo(Q_Veiculo, "tipo_rodado").toInt();
    j["spot"] = false;
    j["estrangeiro"] = false;
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.ok) return Falha(m, kFalhaVeiculo, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    const QString id = r.data();
    Grava(Ravex_GravaEquipamento_SQL, id, Campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"));
    m.exibirLog(QStringLiteral("Veículo enviado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, Campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"), QString::fromUtf8(corpo), id);
    return true;
}

// Updates a vehicle already on the platform, whose id closes the URL. Carrier and plate are not
// part of this body, so the change does not touch them.
bool TRavex::alterarVeiculoRavex(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("alterarVeiculoRavex"),
                                            QStringLiteral("Enviando Atualização Veículo...")) +
                        Segmento(Campo(Q_Veiculo, "id_integracao_ravex"));
    Json j = Json::object();
    // The vehicle's type goes as its type, not as its carrier.
    j["tipoVeiculoId"] = Texto(Campo(Q_Veiculo, "tipoVeiculoId"));
    j["frota"] = Texto(Campo(Q_Veiculo, "frota"));
    j["peso"] = Numero(Q_Veiculo, "peso");
    j["cubagem"] = Numero(Q_Veiculo, "cubagem");
    j["tara"] = Numero(Q_Veiculo, "tara");
    j["spot"] = true;
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "PUT", url, corpo);
    if (!r.ok) return Falha(m, kFalhaAlteraVeiculo, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    Grava(Ravex_GravaEquipamento_SQL, r.data(), Campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"));
    m.exibirLog(QStringLiteral("Veículo enviado com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, Campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"), QString::fromUtf8(corpo), QStringLiteral("Atualização de Veículo Concluído"));
    return true;
}

// Registers the load's vehicle with what it depends on, in order: fleet type, carrier, then the
// vehicle. A missing vehicle code, type or carrier ends the work with a message instead of an
// exception.
void TRavex::EnviaCarga(TMonitoramentoViagens& m) {
    if (m.vCodigoVeiculoCarga <= 0) {
        m.exibirLog(QStringLiteral("Atenção, informe o veículo da carga para o envio à plataforma Ravex."), kCorVermelho);
        return;
    }
    const std::initializer_list<std::pair<const char*, QVariant>> p{{"codigo_equipamento", m.vCodigoVeiculoCarga}};
    Abre(Q_TipoVeiculo, p);
    if (Q_TipoVeiculo->IsEmpty()) {
        m.exibirLog(QStringLiteral("Atenção, veículo %1 sem tipo de frota cadastrado.").arg(m.vCodigoVeiculoCarga), kCorVermelho);
        return;
    }
    if (Nulo(Q_TipoVeiculo, "Id_Integracao_Ravex") && !enviarTipoVeiculo(m, QStringLiteral("enviarTipoVeiculo"))) return;
    // Opened before the carrier search, which takes the owner's key from it.
    Abre(Q_Veiculo, p);
    // The flag lives in m and could still be true from an earlier vehicle; without the reset a
    // vehicle with no CNPJ_CPF, whose search is skipped, would pass the test below.
    m.vExisteTransportadora = false;
    if (!Nulo(Q_TipoVeiculo, "CNPJ_CPF") && !localizarTransportadora(m, QStringLiteral("localizarTransportadora"))) return;
    if (!m.vExisteTransportadora) {
        // Without its carrier on the platform the vehicle cannot be registered there.
        m.exibirLog(QStringLiteral("Transportadora não localizada"), kCorDestaque);
        return;
    }
    // The ids just stored (type, carrier) go with the vehicle.
    Abre(Q_Veiculo, p);
    // A vehicle that already has its id is left as it is. The result can be ignored because a
    // failed registration aborts rather than returning false.
    if (Nulo(Q_Veiculo, "equipamentoId")) enviarVeiculoRavex(m, QStringLiteral("enviarVeiculo"));
}

void RegistraMonitoramentoRavex() {
    // Stores a factory, so each use gets its own TRavex with its own set of closed datasets.
    Plataformas().ravex = [] { return std::make_unique<TRavex>(); };
}

}  // namespace integrations
