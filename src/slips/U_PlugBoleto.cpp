/*
 * Registers slips with an online slip service, downloads their PDFs and keeps each title's link to
 * the service. Registration posts one slip per request and stores the returned id in the title;
 * the PDF routines start from that id and go through query, print request, protocol and download.
 * THttpPlugBoleto::envia turns a status outside 200 to 299 into an exception, so code after a call
 * sees accepted answers only. IncluiBoletosPlugBoleto and GeraPDFBoletoPlugBoleto write a log row
 * for each title they handle, whether it succeeds or fails.
 */
#include "slips/U_PlugBoleto.h"

#include "slips/CampoOpcional.h"

#include <QColor>
#include <QFile>
#include <QStringDecoder>
#include <QTextEdit>
#include <QUrl>

#include <nlohmann/json.hpp>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"
#include "slips/UDeDadosParaJSON.h"
#include "slips/U_PlugBoleto_SQL.h"

namespace slips {

namespace {

namespace plugboleto {

using Json = nlohmann::ordered_json;
using platform::db::DataSet;
using platform::db::Field;

// An unset variable gives an empty text, the same as one that holds only blanks.
QString ajuste(const char* nome) { return qEnvironmentVariable(nome).trimmed(); }

// Drops trailing slashes because the paths added later begin with one. An unset variable leaves
// the base empty; the address then has no host, and envia refuses it with the configuration
// message before sending anything.
QString base(const char* nome) {
    QString b = ajuste(nome);
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b;
}

QString api(const TServicosPlugBoleto& s) {
    // Only the exact text "1" selects production; an empty value, or any other, leads to the
    // homologation address.
    return base(s.Producao() == QLatin1String("1") ? "VELMO_PLUGBOLETO_API_PRODUCAO" : "VELMO_PLUGBOLETO_API_HOMOLOGACAO");
}
QString impressao(const TServicosPlugBoleto& s) {
    return base(s.Producao() == QLatin1String("1") ? "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO" : "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO");
}
QString apiHomologacao() { return base("VELMO_PLUGBOLETO_API_HOMOLOGACAO"); }
QString impressaoHomologacao() { return base("VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO"); }

// Rewrites plain http to https and leaves other schemes alone. Only the discard address passes
// through here; the others are used as configured.
QString seguro(const QString& endereco) {
    QUrl u(endereco);
    if (u.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) u.setScheme(QStringLiteral("https"));
    return u.toString();
}

// A data set without the column counts as having no id, just like a null or blank value, so its
// titles are treated as not yet registered.
bool semIdentificador(DataSet& ds) {
    Field* f = ds.FindField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

// rtl::Exception holds its message as a QString; for other exceptions the bytes of what() are read
// as UTF-8.
QString mensagemDe(const std::exception& e) {
    if (auto* r = dynamic_cast<const rtl::Exception*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

QString naoIncluido(const QString& nnb, long codigo, const QString& resposta) {
    return QStringLiteral("Boleto com título nosso número %1 não foi incluído. Código %2: %3").arg(nnb).arg(codigo).arg(resposta);
}

platform::db::Database& banco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

void avisa(const QString& m) { platform::ui::MessageDlg(m, platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK); }

}  // namespace plugboleto

}  // namespace

// Declared ahead because gravaErro calls it before its definition. The declaration stands outside
// the unnamed namespace, otherwise it would name a different function.
void GravaLogPlugBoleto(const tLogBoleto& log);

namespace {
namespace plugboleto {

// The title's log row for an error that ends the routine, before the error goes on.
void gravaErro(tLogBoleto& log, const std::exception& e) {
    log.resultado = QStringLiteral("Erro");
    log.mensagem = mensagemDe(e);
    GravaLogPlugBoleto(log);
}

}  // namespace plugboleto

}  // namespace

// --- addresses ---

QString TServicosPlugBoleto::UploadArquivoRetornoRemessa() const { return plugboleto::apiHomologacao() + "/api/v1/retornos"; }
QString TServicosPlugBoleto::ConsultaArquivoRetornoRemessa() const { return plugboleto::apiHomologacao() + "/api/v1/retornos/"; }
QString TServicosPlugBoleto::IncluiServicoBoleto() const { return plugboleto::api(*this) + "/api/v1/boletos/lote"; }
QString TServicosPlugBoleto::DescartaServicoBoleto() const {
    return plugboleto::seguro(plugboleto::api(*this) + "/api/v1/boletos/descarta/lote");
}
QString TServicosPlugBoleto::ConsultaBoleto() const { return plugboleto::api(*this) + "/api/v1/boletos"; }
QString TServicosPlugBoleto::SolicitandoPDF() const { return plugboleto::api(*this) + "/api/v1/boletos/impressao/lote"; }
// Ends in a slash because the protocol is appended to it; the print request itself goes to the api
// base, the download to this separate one.
QString TServicosPlugBoleto::ProtocoloPDF() const { return plugboleto::impressao(*this) + "/api/v1/boletos/impressao/lote/"; }
QString TServicosPlugBoleto::GeraArquivoRemessa() const { return plugboleto::apiHomologacao() + "/api/v1/remessas/lote"; }
QString TServicosPlugBoleto::GeraArquivoRemessaBaixa() const { return plugboleto::apiHomologacao() + "/api/v1/boletos/baixa/lote"; }
QString TServicosPlugBoleto::ConsultaRemessaBaixa() const { return plugboleto::apiHomologacao() + "/api/v1/boletos/baixa/lote/"; }
QString TServicosPlugBoleto::ConsultaRemessaAlteracao() const { return plugboleto::apiHomologacao() + "/api/v1/boletos/altera/lote/"; }
QString TServicosPlugBoleto::GeraArquivoRemessaAlteracao() const { return plugboleto::apiHomologacao() + "/api/v1/boletos/altera/lote"; }
QString TServicosPlugBoleto::IncluiContaCorrente() const { return plugboleto::apiHomologacao() + "/api/v1/cedentes/contas"; }
QString TServicosPlugBoleto::AlteraContaCorrente() const { return plugboleto::apiHomologacao() + "/api/v1/cedentes/contas/"; }
QString TServicosPlugBoleto::IncluiConvenioConta() const { return plugboleto::apiHomologacao() + "/api/v1/cedentes/contas/convenios"; }
QString TServicosPlugBoleto::AlteraConvenioConta() const { return plugboleto::impressaoHomologacao() + "/api/v1/cedentes/contas/convenios/"; }

// --- HTTP client ---

EIdHTTPProtocolException::EIdHTTPProtocolException(long code, const QString& text)
    : rtl::Exception(QStringLiteral("HTTP/1.1 %1 %2").arg(code).arg(text)), ErrorCode(code), ErrorMessage(text) {}

// Tries UTF-8 first and falls back to Windows-1252 only when the bytes are not valid UTF-8. A lone
// byte E7 followed by a letter is an error in UTF-8 and comes out as ç by the second route. The
// order matters: Windows-1252 text would rarely be rejected, so trying it first would garble UTF-8
// answers.
QString TextoResposta(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString t = utf8(bytes);
    if (!utf8.hasError()) return t;
    return rtl::FromWindows1252(bytes);
}

QByteArray THttpPlugBoleto::envia(const QByteArray& method, const QString& url, const QByteArray& body) {
    const QUrl u(url);
    if (!u.isValid() || u.host().isEmpty())
        throw rtl::Exception(QStringLiteral("O endereço do serviço de boletos não está configurado. Informe-o nos ajustes da instalação."));
    platform::net::HttpRequest rq;
    rq.method = method;
    rq.url = url;
    rq.headers = Headers;
    rq.body = body;
    rq.connectTimeoutMs = ConnectTimeoutMs;
    rq.timeoutMs = TimeoutMs;
    const platform::net::HttpResponse rs = platform::net::send(rq);
    // Set before the status check, so the code is still readable from the client after a refusal
    // has thrown. The exception carries the response body as its text, which is what the
    // registration log keeps.
    ResponseCode = rs.status;
    if (rs.status < 200 || rs.status > 299) throw EIdHTTPProtocolException(rs.status, TextoResposta(rs.body));
    return rs.body;
}

QByteArray THttpPlugBoleto::Get(const QString& url) { return envia("GET", url, {}); }

QByteArray THttpPlugBoleto::Post(const QString& url, const QString& body) {
    // The body travels as Windows-1252, one byte a character; a character outside that set is sent
    // as a question mark.
    return envia("POST", url, rtl::ToWindows1252(body, '?'));
}

std::unique_ptr<THttpPlugBoleto> CriaHttpPlugBoleto(platform::db::DataSet* dados) {
    auto http = std::make_unique<THttpPlugBoleto>();
    platform::db::Field* cnpj = dados ? dados->FindField(QStringLiteral("CNPJ")) : nullptr;
    // Read once, from the row the data set stands on at creation, and sent with every request of
    // this client. Without a data set or a CNPJ column the configured sandbox number takes its
    // place.
    const QString cedente = cnpj ? cnpj->AsString() : plugboleto::ajuste("VELMO_PLUGBOLETO_CNPJ_SANDBOX");
    http->Headers = {
        {"Content-Type", "application/json"},
        // Basic authentication with no user and no password, as the service expects.
        {"Authorization", "Basic " + QByteArray(":").toBase64()},
        {"cnpj-sh", plugboleto::ajuste("VELMO_PLUGBOLETO_CNPJ_SH").toUtf8()},
        {"token-sh", plugboleto::ajuste("VELMO_PLUGBOLETO_TOKEN_SH").toUtf8()},
        {"cnpj-cedente", cedente.toUtf8()},
    };
    return http;
}

// A missing data set or a missing CONTA_HOMOLOGADA column means "0", so production is never chosen
// by default. The value comes from the current row and then holds for the whole run.
void DefineAmbientePlugBoleto(platform::db::DataSet* dados, TServicosPlugBoleto& servicos) {
    platform::db::Field* f = dados ? dados->FindField(QStringLiteral("CONTA_HOMOLOGADA")) : nullptr;
    servicos.SetProducao(f ? f->AsString() : QStringLiteral("0"));
}

// --- log, title link ---

void GravaLogPlugBoleto(const tLogBoleto& log) {
    try {
        // Catching the exception is not enough: a failed insert could leave the caller's open
        // transaction unusable, so the insert runs under its own savepoint.
        platform::db::EmSavepoint(plugboleto::banco(), QStringLiteral("velmo_log_plugboleto"), [&] {
            platform::db::Sql s(QString::fromLatin1(PlugBoleto_InserirLog_SQL));
            s.Param(QStringLiteral("p_sequencial_titulo_receber")).setValue(log.sequencial_ttulo_receber);
            s.Param(QStringLiteral("p_json")).setValue(log.json_envio);
            s.Param(QStringLiteral("p_json_retorno")).setValue(log.json_retorno);
            s.Param(QStringLiteral("p_resultado")).setValue(log.resultado);
            s.Param(QStringLiteral("p_mensagem")).setValue(log.mensagem);
            s.Exec();
        });
    } catch (const std::exception&) {
        // The history must never stop a slip from being registered or printed.
    }
}

QString RetornaTipoRemessaConta(const QVariant& conta) {
    platform::db::Sql s(QString::fromLatin1(PlugBoleto_TipoRemessaConta_SQL));
    s.Param(QStringLiteral("sq")).setValue(conta);
    auto& q = s.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// Writes to the table, not to an open data set. A data set read earlier still shows the title
// without an id until it is reopened, which ImprimeBoletosPlugBoleto does first.
void AtualizaIntegracaoTitulo(qint64 titulo, const QString& idIntegracao, const QString& tipoRemessa) {
    platform::db::Sql s(QString::fromLatin1(PlugBoleto_AtualizaIntegracao_SQL));
    s.Param(QStringLiteral("id_integracao")).setValue(idIntegracao);
    s.Param(QStringLiteral("tipo_remessa")).setValue(tipoRemessa);
    s.Param(QStringLiteral("sequencial_titulo_receber")).setValue(titulo);
    s.Exec();
}

// Adds the text at the end of the memo, one block per line, and does nothing without a memo. The
// colour's low byte is red: 255 gives pure red, and 32768, which is 0x008000, gives green 128.
// Colour 0 is written in normal weight, any other in bold.
void AdicionaLinhaMemo(QTextEdit* memo, const QString& texto, int cor) {
    if (!memo) return;
    // The colour is a BGR value, as the callers' colour constants are.
    const QColor c(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    QTextCharFormat f;
    f.setForeground(c);
    f.setFontWeight(cor == 0 ? QFont::Normal : QFont::Bold);
    QTextCursor cur(memo->document());
    cur.movePosition(QTextCursor::End);
    const QStringList linhas = QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& l : linhas) {
        // The first line of an empty memo goes into the block that already exists; a new block
        // there would leave a blank line on top.
        if (!memo->document()->isEmpty()) cur.insertBlock();
        cur.insertText(l, f);
    }
    memo->setCurrentCharFormat(f);
    if (memo->isVisible() && memo->isEnabled()) memo->setFocus();
}

// --- registration ---

void IncluiBoletosPlugBoleto(platform::db::DataSet* titulos, platform::db::DataSet* observacoes, QTextEdit* memo) {
    using plugboleto::Json;
    if (!titulos) return;
    auto http = CriaHttpPlugBoleto(titulos);
    // The writer already writes every character as itself; the bodies need no un-escaping.
    const Json boletos = Json::parse(MontaJSONTitulos(titulos, MapaCamposBoleto(), observacoes).toStdString());
    QStringList sucessos, erros;
    // Rows and JSON elements are walked in step, so both must start at the first title and the
    // writer must give one element per row in the same order. The loop ends with whichever runs
    // out first.
    titulos->First();
    TServicosPlugBoleto servicos;
    DefineAmbientePlugBoleto(titulos, servicos);
    for (const Json& boleto : boletos) {
        if (titulos->Eof()) break;
        // A title that already has an id is skipped, which makes a repeated run send only what is
        // left. Its JSON element is used up as well, since the loop moves on with the row;
        // otherwise the next title would be sent with the wrong data.
        if (!plugboleto::semIdentificador(*titulos)) {
            titulos->Next();
            continue;
        }
        tLogBoleto log;
        log.sequencial_ttulo_receber = titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
        const QString nnb = TextoOpcional(titulos, "NUMERO_TITULO_BANCO");
        try {
            // The service takes a batch, but each request carries an array of one slip, so a
            // refusal concerns a single title and the log row holds exactly what was sent for it.
            log.json_envio = QStringLiteral("[") + QString::fromStdString(boleto.dump()) + QStringLiteral("]");
            const QString resposta = TextoResposta(http->Post(servicos.IncluiServicoBoleto(), log.json_envio));
            log.json_retorno = resposta;
            // Statuses such as 201 or 202 pass envia without an exception but are not taken as
            // registered; they end in the else branch and are reported as errors.
            if (http->ResponseCode == 200) {
                const TRespostaInclusaoPlugBoleto r = LeRespostaInclusaoPlugBoleto(resposta);
                const QVariant conta = titulos->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value();
                if (r.resultado == TRespostaInclusaoPlugBoleto::Incluido) {
                    const QString linha = QStringLiteral("Boleto com título nosso número %1 foi incluído.").arg(nnb);
                    sucessos << linha;
                    AtualizaIntegracaoTitulo(log.sequencial_ttulo_receber, r.idIntegracao,
                                             RetornaTipoRemessaConta(conta));
                    log.resultado = QStringLiteral("Sucesso");
                    log.mensagem = linha;
                } else {
                    // An answer that says neither yes nor no is not guessed at. The exception goes
                    // to the general handler below, which logs the title and ends the run, so the
                    // titles after it are not sent.
                    if (r.resultado == TRespostaInclusaoPlugBoleto::Indefinido)
                        throw rtl::Exception(QStringLiteral("A resposta do serviço de boletos para o boleto %1 não diz se ele foi incluído.").arg(nnb));
                    const QString& textoFalha = r.falha;
                    const QString& ident = r.idIntegracao;
                    // The service already holds a slip for this title: link it.
                    if (!ident.isEmpty())
                        AtualizaIntegracaoTitulo(log.sequencial_ttulo_receber, ident, RetornaTipoRemessaConta(conta));
                    else
                        erros << QStringLiteral("Ocorreu um erro:") + textoFalha;
                    log.resultado = QStringLiteral("Erro");
                    log.mensagem = textoFalha;
                }
            } else {
                erros << plugboleto::naoIncluido(nnb, http->ResponseCode, resposta);
                log.resultado = QStringLiteral("Erro");
                log.mensagem = resposta;
            }
        } catch (const EIdHTTPProtocolException& e) {
            log.resultado = QStringLiteral("Erro");
            log.mensagem = e.ErrorMessage;
            log.json_retorno.clear();
            // For 400 and 403 the route depends on the memo. With one, the text joins the list
            // printed at the end; without one, a warning appears at once and the list stays
            // untouched, so these two codes alone do not cause the closing exception.
            if (e.ErrorCode == 400) {
                if (memo)
                    erros << QStringLiteral("Boleto com o título nosso número %1 não foi incluído. ").arg(nnb)
                          << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ");
                else
                    plugboleto::avisa(QStringLiteral(" Boleto %1 não Gerado, Verifique os campos Cedente Conta Número, "
                                                     "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.")
                                          .arg(nnb));
            } else if (e.ErrorCode == 403) {
                if (memo)
                    erros << QStringLiteral("Boleto com título nosso número %1 não foi incluído. ").arg(nnb)
                          << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                else
                    plugboleto::avisa(QStringLiteral(" Boleto %1 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ").arg(nnb));
            } else {
                // Any other refusal is told too, so no title is left unregistered unnoticed.
                erros << plugboleto::naoIncluido(nnb, e.ErrorCode, e.ErrorMessage);
            }
        } catch (const std::exception& e) {
            // Anything other than an HTTP refusal, such as a database error while linking, is
            // logged and passed on. This handler must come after the one for
            // EIdHTTPProtocolException, or it would catch the refusals too.
            plugboleto::gravaErro(log, e);
            throw;
        }
        // Reached for successes and for handled refusals alike, so each title that was sent has
        // its row before the next one starts.
        GravaLogPlugBoleto(log);
        titulos->Next();
    }
    while (!titulos->Eof()) titulos->Next();
    // With a memo, errors come first in red and successes after them in green, and nothing is
    // thrown. Without one, the collected errors become a single exception, raised only after the
    // remaining titles have been tried.
    if (memo) {
        if (!erros.isEmpty()) AdicionaLinhaMemo(memo, erros.join(QLatin1Char('\n')), 255);
        if (!sucessos.isEmpty()) AdicionaLinhaMemo(memo, sucessos.join(QLatin1Char('\n')), 32768);
    } else if (!erros.isEmpty()) {
        throw rtl::Exception(erros.join(QLatin1Char('\n')));
    }
}

void DescartaBoletoPlugBoleto(platform::db::DataSet* dados, const QString& idIntegracao) {
    auto http = CriaHttpPlugBoleto(dados);
    TServicosPlugBoleto servicos;
    DefineAmbientePlugBoleto(dados, servicos);
    plugboleto::Json corpo = plugboleto::Json::array();
    corpo.push_back(idIntegracao.toStdString());
    // The service is asked first and its answer checked before the link is cleared. If either step
    // throws, the title keeps its id and still points to the slip the service holds.
    ConfereRespostaDescartePlugBoleto(TextoResposta(http->Post(servicos.DescartaServicoBoleto(), QString::fromStdString(corpo.dump()))));
    platform::db::Sql s(QString::fromLatin1(PlugBoleto_LimpaIntegracao_SQL));
    s.Param(QStringLiteral("id_integracao")).setValue(idIntegracao);
    s.Exec();
}

// --- PDFs ---

bool BoletoJaGravado(qint64 titulo) {
    platform::db::Sql s(QString::fromLatin1(PlugBoleto_BoletoJaGravado_SQL));
    s.Param(QStringLiteral("sequencial_titulo_receber")).setValue(titulo);
    return !s.Open().IsEmpty();
}

void GravaBoletoPDF(const TDadosBoleto& dados, const QString& origem, const QString& justificativa) {
    // Both stay null unless the origin is one of the two known names: FINANCEIRO stores "M" and
    // GESTAO_VENDAS stores "A", each with the justification. For another origin the justification
    // is not stored.
    QString o, j;
    if (origem == QLatin1String("FINANCEIRO")) o = QStringLiteral("M"), j = justificativa;
    else if (origem == QLatin1String("GESTAO_VENDAS")) o = QStringLiteral("A"), j = justificativa;
    try {
        // A database error while storing the PDF is shown and not passed on, so the run continues
        // with the next title; the savepoint keeps the caller's transaction usable.
        platform::db::EmSavepoint(plugboleto::banco(), QStringLiteral("velmo_boleto_pdf"), [&] {
            platform::db::Sql s(QString::fromLatin1(PlugBoleto_GravaBoletoPDF_SQL));
            s.Param(QStringLiteral("sequencial_titulo_receber")).setValue(dados.sequencialTitulo);
            s.Param(QStringLiteral("nome_arquivo")).setValue(dados.nomeArquivo);
            s.Param(QStringLiteral("boleto_impresso")).setAsBlob(dados.arquivoBoleto);
            s.Param(QStringLiteral("origem")).setValue(o);
            s.Param(QStringLiteral("valor_boleto")).setValue(dados.valorBoleto);
            s.Param(QStringLiteral("justificativa")).setValue(j);
            s.Exec();
        });
    } catch (const platform::db::DbError& e) {
        platform::ui::ShowMessage(QStringLiteral("Não foi possível gravar o boleto do título %1: %2").arg(dados.sequencialTitulo).arg(e.message()));
    }
}

void GeraPDFBoletoPlugBoleto(platform::db::DataSet* titulos, const QString& origem, const QString& contexto,
                             const QString& justificativa) {
    if (!titulos) return;
    auto http = CriaHttpPlugBoleto(titulos);
    TServicosPlugBoleto servicos;
    DefineAmbientePlugBoleto(titulos, servicos);
    // With a single row the cursor stays where the caller left it.
    if (titulos->RecordCount() > 1) titulos->First();
    for (; !titulos->Eof(); titulos->Next()) {
        platform::db::Field& campoId = titulos->FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (campoId.IsNull()) continue;
        tLogBoleto log;
        log.sequencial_ttulo_receber = titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
        const QString id = campoId.AsString();
        try {
            // A GET has no body, so the log keeps the address asked for. The answer noted next is
            // later replaced by that of the print request, so the row shows the last answer
            // received.
            log.json_envio = servicos.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + platform::net::urlEncode(id);
            log.json_retorno = TextoResposta(http->Get(log.json_envio));
            const QList<TBoletoConsultadoPlugBoleto> dados = LeConsultaPlugBoleto(log.json_retorno);
            if (!dados.isEmpty()) {
                // The state from the query is only a starting value; a state in the print answer
                // replaces it.
                QString estado = dados.front().situacao.value_or(QString());
                const QString pedido = MontaJSONImpressao(titulos, MapaCamposImpressao(), {id});
                log.json_retorno = TextoResposta(http->Post(servicos.SolicitandoPDF(), pedido));
                // The state is read from the answer's members, never from its text (a customer's
                // name may hold any word).
                if (const std::optional<QString> s = LeSituacaoImpressaoPlugBoleto(log.json_retorno)) estado = *s;
                // A failed slip is discarded at the service and its id cleared, so the title
                // counts as unregistered and can be sent again once its data are corrected. The
                // user has been told by then, so the exception carries an empty text and serves
                // only to log the title and stop the run.
                if (estado == QLatin1String("FALHA")) {
                    DescartaBoletoPlugBoleto(titulos, id);
                    plugboleto::avisa(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
                    log.json_retorno.clear();
                    throw rtl::Exception(QString());
                }
                if (estado == QLatin1String("PROCESSANDO")) log.mensagem = QStringLiteral("Impressão em processamento");
                const QString protocolo = RetornaProtocoloImpressao(log.json_retorno);
                // The print request returns a protocol, not the PDF; the document is fetched with
                // that protocol after a short pause.
                rtl::Sleep(100);
                const QByteArray pdf = http->Get(servicos.ProtocoloPDF() + platform::net::urlEncode(protocolo));
                // From TITULOS_RECEBER the PDF is stored each time; from E-DOC only when the title
                // has none stored yet. In another context it is downloaded but not stored.
                const bool grava = contexto == QLatin1String("TITULOS_RECEBER") ||
                                   (contexto == QLatin1String("E-DOC") && !BoletoJaGravado(log.sequencial_ttulo_receber));
                if (grava) {
                    TDadosBoleto b;
                    b.sequencialTitulo = log.sequencial_ttulo_receber;
                    b.valorBoleto = titulos->FieldByName(QStringLiteral("VALOR")).AsNumericText();
                    // For the id ABC on 5 March 2025 the name is pb_05-03-2025_ABC.pdf. Passing
                    // both values to one arg call keeps a percent sign in the id from being read
                    // as a marker.
                    b.nomeArquivo = QStringLiteral("pb_%1_%2.pdf").arg(rtl::Now().toString(QStringLiteral("dd-MM-yyyy")), id);
                    b.arquivoBoleto = pdf;
                    GravaBoletoPDF(b, origem, justificativa);
                }
            }
            log.resultado = QStringLiteral("Sucesso");
        } catch (const std::exception& e) {
            plugboleto::gravaErro(log, e);
            throw;
        }
        GravaLogPlugBoleto(log);
    }
}

void ImprimeBoletosPlugBoleto(platform::db::DataSet* titulos, const QString& modo, QTextEdit* memo, const QString& pasta) {
    if (!titulos) return;
    // The folder and the file name are joined without a separator, so pasta has to end with one.
    const QString arquivo = (pasta.isEmpty() ? platform::os::tempFolder() : pasta) + QStringLiteral("QUORVANEPlugBoleto.pdf");
    // Reopened to pick up the ids that registration has just written to the table.
    titulos->Close();
    titulos->Open();
    TServicosPlugBoleto servicos;
    DefineAmbientePlugBoleto(titulos, servicos);
    auto http = CriaHttpPlugBoleto(titulos);
    QStringList ids;
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
        platform::db::Field& f = titulos->FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        // Each id is encoded by itself and the comma added afterwards, so the commas stay
        // separators: ids A and B give IdIntegracao=A,B.
        if (!f.IsNull()) ids << platform::net::urlEncode(f.AsString());
    }
    QByteArray pdf;
    try {
        const QList<TBoletoConsultadoPlugBoleto> dados = LeConsultaPlugBoleto(
            TextoResposta(http->Get(servicos.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + ids.join(QLatin1Char(',')))));
        if (memo && dados.isEmpty()) AdicionaLinhaMemo(memo, QStringLiteral("Não foi possível solicitar os Boletos"), 255);
        QStringList lista;
        for (const TBoletoConsultadoPlugBoleto& d : dados)
            if (d.idIntegracao) lista << *d.idIntegracao;
        const QString resposta = TextoResposta(http->Post(servicos.SolicitandoPDF(), MontaJSONImpressao(titulos, MapaCamposImpressao(), lista)));
        const QString protocolo = RetornaProtocoloImpressao(resposta);
        rtl::Sleep(100);
        pdf = http->Get(servicos.ProtocoloPDF() + platform::net::urlEncode(protocolo));
    } catch (const EIdHTTPProtocolException&) {
        // Every refusal is told: otherwise nothing prints and nobody knows why.
        plugboleto::avisa(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
        // Ends the operation after the warning, before the existing file is touched. Errors other
        // than HTTP refusals are not caught here and reach the caller.
        rtl::Abort();
    }
    // The old file is removed first; when that fails the routine stops, so an earlier run's slips
    // are not printed or opened in place of the new ones.
    if (QFile::exists(arquivo) && !QFile::remove(arquivo))
        throw rtl::EInOutError(QStringLiteral("Não foi possível substituir o arquivo %1: ele está em uso.").arg(arquivo));
    QFile f(arquivo);
    // A short write, as on a full disk, counts as failure, so an incomplete PDF is not passed on.
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        throw rtl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
    // Closed before printing or opening, so that the buffered data is written and the other
    // program finds the whole file. With a mode other than "Print" or "Open" the file is just left
    // in the folder.
    f.close();
    if (modo == QLatin1String("Print")) platform::os::printFile(arquivo);
    else if (modo == QLatin1String("Open")) platform::os::openFile(arquivo);
}

}  // namespace slips
