/*
 * Drives a point-of-sale coupon through the station's SAT document server over HTTP: it builds the
 * coupon's text, sends it, reads the delimited answers, stores the outcome on the coupon row and
 * prints. A TSAT constructor copies the station's settings from a query of the shared F_SAT into
 * its own fields, and the later operations work from those copies. enviarCFESat chains the rest in
 * a fixed order: GerarTX2Sat, the post, atualizarTX2Cupom, the reading of the answer,
 * ConsultarCFeSAT, ImprimirCFE. The server calls go through pedido, apart from the PDF download.
 * F_SAT appears on first use through formulario and goes away in liberaSat.
 */
#include "edoc/U_SAT.h"
#include "platform/db/DataSet.h"

#include <QFile>
#include <QUrl>

#include "edoc/U_SAT_SQL.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/os/Shell.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;
using platform::ui::ExceptionMessage;

// Holds the one form that all TSAT objects share. formulario creates it when it is empty and
// liberaSat empties it again, so code outside those two should not keep a reference to it beyond
// the life of a TSAT.
platform::ui::GlobalForm<TF_SAT> F_SAT;

namespace {

const QString kCR = QStringLiteral("\r");
// Status codes are compared as text, so the leading zero counts: an answer of "6000" would not
// match.
const QString kStatusAutorizadoSat = QStringLiteral("06000");
const QString kStatusCanceladoSat = QStringLiteral("07000");

bool vazioSat(const QString& s) { return s.trimmed().isEmpty(); }

Query* consultaSat(TF_SAT* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// One value of the server's login; the settings have no built-in values.
QString loginSat(const char* nome) {
    // A variable holding nothing but blanks counts as not configured. The error names the variable
    // and no value.
    const QString v = qEnvironmentVariable(nome).trimmed();
    if (v.isEmpty())
        throw rtl::Exception(QStringLiteral("O login do servidor de documentos do SAT não está configurado (%1).").arg(QString::fromLatin1(nome)));
    return v;
}

// Keeps the digits of the CNPJ, so a setting written as 12.345.678/0001-90 travels as
// 12345678000190. Any missing setting raises here, which is before the request is sent.
QString cookieSat() {
    QString cnpj;
    for (QChar c : loginSat("VELMO_SAT_CNPJ"))
        if (c.isDigit()) cnpj += c;
    return QStringLiteral("VoruzizEROVad=cnpj=") + cnpj + QStringLiteral("&grupo=") + loginSat("VELMO_SAT_GRUPO") + QStringLiteral("&usuario=") +
           loginSat("VELMO_SAT_USUARIO") + QStringLiteral("&senha=") + loginSat("VELMO_SAT_SENHA") + u';';
}

// The access key as a file name: its letters and digits.
QString nomeArquivoSat(const QString& chave) {
    // Keeping just ASCII letters and digits means no separator, dot or blank of the key reaches
    // the path: "CFe35-19/A" becomes "CFe3519A". A key with nothing left raises instead of
    // producing a file called ".pdf".
    QString s;
    for (QChar c : chave)
        if (c.isLetterOrNumber() && c.unicode() < 128) s += c;
    if (s.isEmpty()) throw rtl::Exception(QStringLiteral("A chave de acesso \"%1\" não serve de nome de arquivo.").arg(chave.left(60)));
    return s;
}

// Frees the form and its datasets; what a failed constructor and the destructor share.
void liberaSat() {
    // The form may already be gone, either because another TSAT was destroyed first or because its
    // creation failed, and then there is nothing to release.
    if (!F_SAT) return;
    for (Query* q : {F_SAT->Q_PDV_CUPOM, F_SAT->Q_PDV_CUPOM_DBE, F_SAT->Q_PARAMETRO_PDV, F_SAT->Q_TagsSAT, F_SAT->Q_TagsSatItem,
                     F_SAT->Q_TagsRecebCupom})
        q->Close();
    // The queries are closed before the form that holds them is freed. Clearing the global
    // afterwards is what makes the next formulario call build a new form instead of using the
    // freed one.
    F_SAT->Free();
    F_SAT.Clear();
}

}  // namespace

// ---- TF_SAT -----------------------------------------------------------------------------------

TF_SAT::TF_SAT(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_SAT"));
    // Q_PDV_CUPOM and Q_PDV_CUPOM_DBE carry the same SQL, so a column added for the TSAT
    // constructor reaches both connection types.
    Q_PDV_CUPOM = consultaSat(this, "Q_PDV_CUPOM", Q_PDV_CUPOM_SQL);
    Q_PDV_CUPOM_DBE = consultaSat(this, "Q_PDV_CUPOM_DBE", Q_PDV_CUPOM_SQL);
    Q_PARAMETRO_PDV = consultaSat(this, "Q_PARAMETRO_PDV", Q_PARAMETRO_PDV_SQL);
    Q_TagsSAT = consultaSat(this, "Q_TagsSAT", Q_TagsSAT_SQL);
    Q_TagsSatItem = consultaSat(this, "Q_TagsSatItem", Q_TagsSatItem_SQL);
    Q_TagsRecebCupom = consultaSat(this, "Q_TagsRecebCupom", Q_TagsRecebCupom_SQL);
}

void TF_SAT::GerarTags(QStringList& arquivo, DataSet& Q_Tags) {
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        platform::db::Field& f = Q_Tags.Fields(i);
        // Column order in the tag queries is part of the output. With columns A, B, FIM, C and a
        // null B, the text gets the line for A and nothing else; a column moved behind FIM
        // silently leaves the text.
        if (f.FieldName().toUpper() == QLatin1String("FIM")) break;
        if (f.IsNull()) continue;
        const QString valor = ReplaceCaracteres(f.AsString());
        // Most values are one line already; the joining of lines only changes those that are not.
        const bool umaLinha = !valor.contains(u'\n') && !valor.contains(u'\r');
        // Each tag must stay on its own line, because a line break inside a value would begin a
        // new line of the TX2 text.
        arquivo << f.FieldName() + u'=' + (umaLinha ? rtl::Trim(valor) : velmo::TextoEmUmaLinha(valor)).trimmed();
    }
}

// ---- TSAT -------------------------------------------------------------------------------------

TF_SAT& TSAT::formulario() {
    // Created without an owner, so liberaSat is what ends its life. If another TSAT has freed the
    // form, the next call here builds a fresh one, with its queries closed.
    if (!F_SAT) F_SAT = platform::ui::Form::Create<TF_SAT>(nullptr);
    return *F_SAT;
}

TSAT::TSAT(long long id_cupom, TTipoConexao tipoConexao) {
    try {
        // 1, 2.
        TF_SAT& f = formulario();
        Query& q = tipoConexao == TTipoConexao::tcDBE ? *f.Q_PDV_CUPOM : *f.Q_PDV_CUPOM_DBE;
        // The query belongs to the shared form and may still be open on an earlier coupon, so it
        // is closed before the parameter changes.
        q.Close();
        q.ParamByName(QStringLiteral("id_cupom")).setAsInteger(id_cupom);
        q.Open();
        if (q.Eof()) throw rtl::Exception(QStringLiteral("O cupom %1 não foi encontrado.").arg(id_cupom));
        FPortaSat = platform::db::TextoCampo(q, "SAT_PORTA");
        FIpSat = platform::db::TextoCampo(q, "SAT_IP");
        FSequencialPDV = q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsInteger();
        FNumeroCupom = platform::db::TextoCampo(q, "NUMERO_CUPOM");
        FDelimitador = platform::db::TextoCampo(q, "SAT_DELIMITADOR");
        FNomeImpressora = platform::db::TextoCampo(q, "NFCE_IMPRESSORA");
        FSerie = platform::db::TextoCampo(q, "SAT_SERIE");
        FFormaImpressao = platform::db::TextoCampo(q, "FORMA_IMPRESSAO");
        // These values, like the customer's below, are read for the checks alone and are not kept
        // in the object.
        const QString cnpjSoftwareHouse = platform::db::TextoCampo(q, "CNPJ_SOFTWARE_HOUSE"), versao = platform::db::TextoCampo(q, "SAT_VERSAO"),
                      modelo = platform::db::TextoCampo(q, "SAT_ID_MODELO_DOCUMENTO"), assinatura = platform::db::TextoCampo(q, "SAT_SIGN_AC");
        const bool informadoCliente = q.FieldByName(QStringLiteral("INFORMADO_CLIENTE")).AsInteger() == 1;
        const QString uf = platform::db::TextoCampo(q, "CLI_UF"), municipio = platform::db::TextoCampo(q, "CLI_MUNI"), bairro = platform::db::TextoCampo(q, "CLI_BAIRRO"),
                      endereco = platform::db::TextoCampo(q, "CLI_END");
        // 3.
        FIdCupom = QString::number(id_cupom);
        // 4.
        const auto exige = [](bool falta, const char* mensagem) {
            if (falta) throw rtl::Exception(QString::fromUtf8(mensagem));
        };
        exige(vazioSat(FPortaSat) || vazioSat(FIpSat), "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
        // Tested with isEmpty and not vazioSat, since a blank or a tab can itself be the
        // delimiter.
        exige(FDelimitador.isEmpty(),
              "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na velmo_pdv.parametros campo sat_delimitador.");
        exige(vazioSat(cnpjSoftwareHouse), "O CNPJ da Software House não está parametrizado.");
        exige(vazioSat(versao), "A versão do SAT utilizado não está parametrizada.");
        exige(vazioSat(modelo), "O modelo de documento utilizado para o SAT não está parametrizado.");
        exige(vazioSat(assinatura), "A assinatura do SAT não está parametrizada.");
        // A coupon without an identified customer skips the address checks altogether.
        if (informadoCliente) {
            exige(vazioSat(uf), "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
            exige(vazioSat(municipio),
                  "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.");
            exige(vazioSat(bairro), "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.");
            exige(vazioSat(endereco),
                  "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.");
        }
    } catch (...) {
        // C++ does not run the destructor of an object whose constructor throws, so the shared
        // form has to be released here.
        liberaSat();
        throw;
    }
}

// Leaves FIdCupom and FDelimitador empty. That is why sending, querying and cancelling need the
// other constructor: the server's answers could not be split, and the coupon id would convert to 0
// in the updates.
TSAT::TSAT(long long sequencialPDV) {
    try {
        Query& q = *formulario().Q_PARAMETRO_PDV;
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_pdv")).setAsInteger(sequencialPDV);
        q.Open();
        // An unknown station leaves port and address empty and so ends in the same error as a
        // station whose parameters were not filled in.
        FPortaSat = q.Eof() ? QString() : platform::db::TextoCampo(q, "SAT_PORTA");
        FIpSat = q.Eof() ? QString() : platform::db::TextoCampo(q, "SAT_IP");
        if (!q.Eof()) {
            FSequencialPDV = q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsInteger();
            FNomeImpressora = platform::db::TextoCampo(q, "NFCE_IMPRESSORA");
            FSerie = platform::db::TextoCampo(q, "SAT_SERIE");
            FFormaImpressao = platform::db::TextoCampo(q, "FORMA_IMPRESSAO");
        }
        if (vazioSat(FPortaSat) || vazioSat(FIpSat))
            throw rtl::Exception(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
    } catch (...) {
        liberaSat();
        throw;
    }
}

// Another TSAT still alive keeps its copied settings and gets a new form at its next call, but any
// query or reference it had taken from the old form is gone.
TSAT::~TSAT() { liberaSat(); }

QString TSAT::base() const { return QStringLiteral("http://") + FIpSat.trimmed() + u':' + FPortaSat.trimmed(); }

// The body and its content type go out with POST; a body passed with another method is dropped.
QString TSAT::pedido(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo) {
    platform::net::HttpRequest rq;
    rq.method = metodo;
    rq.url = base() + caminho;
    rq.headers = {{"Cookie", cookieSat().toUtf8()}, {"Accept", "*/*"}, {"Content-Language", "pt-br"}};
    if (metodo == "POST") {
        rq.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        rq.body = corpo;
    }
    const platform::net::HttpResponse rs = formulario().IdHTTP1.send(rq);
    // A 2xx status means just that the server answered. A refusal by the SAT comes inside the
    // text, which is why callers go on to verificarExcecaoRetorno and the status code. The message
    // quotes at most 300 characters of the answer.
    if (rs.status < 200 || rs.status >= 300)
        throw rtl::Exception(QStringLiteral("O servidor do SAT recusou o pedido (HTTP %1): %2").arg(rs.status).arg(QString::fromUtf8(rs.body).trimmed().left(300)));
    return QString::fromUtf8(rs.body);
}

void TSAT::GerarTX2Sat(int, TNFCe& rCFe, DataSet& q_Parametros, QObject*) {
    TF_SAT& f = formulario();
    // Starts from an empty list, so building the text again for the same rCFe does not double its
    // lines.
    rCFe.NFCe = QStringList();
    QStringList& l = rCFe.NFCe;
    // Q_TagsSAT has no inline close like the other two queries; this closes it on every way out,
    // exceptions included.
    rtl::ScopeExit fecha{[&f] { f.Q_TagsSAT->Close(); }};
    // Rows are chosen by rCFe.id_NFCe, while IdIntegracao, the later query and the updates use
    // FIdCupom. The caller must therefore pass the rCFe of the same coupon this object was built
    // for.
    const auto abre = [&rCFe](Query& q) {
        q.Close();
        q.ParamByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(rCFe.id_NFCe);
        q.Open();
    };
    // 1.
    l << QStringLiteral("Formato=tx2") << QStringLiteral("IdIntegracao=") + FIdCupom << QStringLiteral("INCLUIR");
    // 2.
    abre(*f.Q_TagsSAT);
    if (!f.Q_TagsSAT->Eof()) f.GerarTags(l, *f.Q_TagsSAT);
    // 3.
    abre(*f.Q_TagsSatItem);
    // Each item becomes its own block: two items give INCLUIRITEM, tags, SALVARITEM, and then the
    // same three again. The tags do not say which item they belong to, so the pair of markers must
    // enclose them.
    for (; !f.Q_TagsSatItem->Eof(); f.Q_TagsSatItem->Next()) {
        l << QStringLiteral("INCLUIRITEM");
        f.GerarTags(l, *f.Q_TagsSatItem);
        l << QStringLiteral("SALVARITEM");
    }
    f.Q_TagsSatItem->Close();
    // 4.
    abre(*f.Q_TagsRecebCupom);
    // Payments follow the same pattern with the PAGAMENTO part, one block per row; a coupon
    // without payment rows writes none.
    for (; !f.Q_TagsRecebCupom->Eof(); f.Q_TagsRecebCupom->Next()) {
        l << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
        f.GerarTags(l, *f.Q_TagsRecebCupom);
        l << QStringLiteral("SALVARPARTE=PAGAMENTO");
    }
    f.Q_TagsRecebCupom->Close();
    // 5.
    const QString impressora = platform::db::TextoCampo(q_Parametros, "NFCE_IMPRESSORA");
    // The printer is named just for print form "E". Both values come from the caller's parameter
    // row, whereas ImprimirCFE uses the ones this object read from its own station.
    if (platform::db::TextoCampo(q_Parametros, "FORMA_IMPRESSAO") == QLatin1String("E") && !impressora.isEmpty())
        l << QStringLiteral("Impressora=") + impressora;
    // 6.
    l << QStringLiteral("SALVAR");
}

TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, DataSet& q_Parametros, QObject* mmFita) {
    TRetornoManager resultado;
    try {
        // 1, 2.
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        // The lines are joined with CRLF, the same way atualizarTX2Cupom joins them, so the stored
        // text matches what was sent before encoding.
        const QString retorno = pedido("POST", QStringLiteral("/VoruzizEROVad/nfce/envia"),
                                       platform::net::formEncode(rCFe.NFCe.join(QStringLiteral("\r\n"))).toLatin1());
        // 3 to 6.
        atualizarTX2Cupom(rCFe.NFCe);
        // The text was stored before the answer is judged. Whether it outlives a refusal depends
        // on what the caller does with its transaction after the exception.
        verificarExcecaoRetorno(retorno);
        if (vazioSat(retorno)) throw rtl::Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        const TRetornoEnvioSAT envio = LeRetornoEnvioSAT(retorno, FDelimitador);
        // The fields are filled before the status test, so after a refusal the caller can still
        // read Stat and descricao. On success the query below replaces key, status and
        // description, while the protocol stays the one from this answer.
        FProtocolo = envio.protocolo;
        FChave = envio.chave;
        FStat = envio.status;
        FDescricao = envio.descricao;
        if (FStat != kStatusAutorizadoSat) throw rtl::Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + retorno);
        // 7.
        resultado = ConsultarCFeSAT();
        // The key comes from the query's answer, not from the sending one. By this point the SAT
        // has authorised the coupon and its state is on the row, so an exception from printing
        // does not mean the coupon was refused.
        ImprimirCFE(resultado.chaveAcesso);
    } catch (const std::exception& e) {
        // Failures of different kinds leave here as one exception type, so a caller cannot single
        // out TRegistroNaoEncontrado after a send as it can after a direct query.
        throw rtl::Exception(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.") + kCR + ExceptionMessage(e));
    }
    return resultado;
}

TRetornoManager TSAT::ConsultarCFeSAT() {
    TRetornoManager r;
    // 1.
    const QString retorno = pedido("GET", QStringLiteral("/VoruzizEROVad/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + FIdCupom);
    if (vazioSat(retorno)) throw rtl::Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // 2.
    if (RegistroNaoEncontradoSAT(retorno)) throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    // 3.
    verificarExcecaoRetorno(retorno);
    // The test for an unknown coupon stands ahead of the general check so that this case keeps its
    // own exception type.
    const TRetornoConsultaSAT c = LeRetornoConsultaSAT(retorno, FDelimitador);
    FChave = c.chave;
    FStat = c.status;
    FDataEmissao = c.dataEmissao;
    FHoraEmissao = c.horaEmissao;
    FNumeroCupomConsulta = c.numeroCupom;
    // From here on numeroCupom gives the SAT's number instead of the one read from the coupon row.
    FNumeroCupom = c.numeroCupom;
    FDescricao = c.descricao;
    // 4.
    r.numero_documento = c.numeroCupom;
    r.chaveAcesso = c.chave;
    // "06000" gives situacao "A" with code "100", and "07000" gives "C" with "101". Any other
    // status sets none of these three fields, yet the row update below still runs with that
    // situacao.
    if (c.status == kStatusAutorizadoSat) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (c.status == kStatusCanceladoSat) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    // 5.
    atualizarSituacaoCupom(r);
    return r;
}

void TSAT::atualizarTX2Cupom(const QStringList& tx2) {
    try {
        Sql(AtualizaTX2Cupom_SQL, {{QStringLiteral("TXT2"), tx2.join(QStringLiteral("\r\n"))}, {QStringLiteral("ID_CUPOM"), FIdCupom.toLongLong()}})
            .Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Erro ao atualizar o TX2!") + kCR + ExceptionMessage(e));
    }
}

// The issue date is taken from FDataEmissao and FHoraEmissao, not from retorno, so ConsultarCFeSAT
// must have filled them before an "A" is stored.
void TSAT::atualizarSituacaoCupom(const TRetornoManager& retorno) {
    const QString prefixo = QStringLiteral("Falha ao atualizar o cupom! ");
    QDateTime emissao;
    if (retorno.situacao == QLatin1String("A")) {
        // The SAT's date is day/month/year whatever the session's format is.
        emissao = LeDataHoraEmissaoSAT(FDataEmissao, FHoraEmissao);
        // Raised outside the try block; inside it, the handler would put the prefix on the message
        // a second time.
        if (!emissao.isValid())
            throw rtl::Exception(prefixo + QStringLiteral("A data de emissão \"%1 %2\" informada pelo SAT não é válida.").arg(FDataEmissao, FHoraEmissao));
    }
    try {
        Sql s(AtualizaSituacaoCupom_SQL, {{QStringLiteral("SITUACAO"), retorno.situacao},
                                          {QStringLiteral("CHAVE_ACESSO"), retorno.chaveAcesso},
                                          {QStringLiteral("NUMERO_DOCUMENTO"), retorno.numero_documento},
                                          {QStringLiteral("SERIE_NFE"), FSerie},
                                          {QStringLiteral("ID_CUPOM"), FIdCupom.toLongLong()}});
        // The date parameter is bound in both cases. Without a date it is an explicit null that is
        // given the DateTime type, as there is no value to take a type from.
        if (emissao.isValid()) s.Param(QStringLiteral("DATA_EMISSAO")).setAsDateTime(emissao);
        else s.Param(QStringLiteral("DATA_EMISSAO")).clear().setDataType(platform::db::FieldType::DateTime);
        s.Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(prefixo + ExceptionMessage(e));
    }
}

TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString&) {
    TRetornoManager r;
    const QString retorno = pedido("POST", QStringLiteral("/VoruzizEROVad/nfce/cancela"),
                                   platform::net::formEncode(QStringLiteral("chavenota=") + Chave_Acesso).toLatin1());
    verificarExcecaoRetorno(retorno);
    // Splitting the answer needs FDelimitador, but the coupon itself is identified by the key
    // passed in, not by FIdCupom.
    const TRetornoCancelamentoSAT c = LeRetornoCancelamentoSAT(retorno, FDelimitador);
    FProtocolo = c.protocolo;
    FStat = c.status;
    FDescricao = c.descricao;
    // A refusal by status is returned, not raised: the caller must test situacao. Failed requests
    // and answers rejected by verificarExcecaoRetorno do raise.
    if (c.status == kStatusCanceladoSat) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = c.descricao;
    } else {
        r.situacao.clear();
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + c.status + QStringLiteral(": ") + c.descricao;
    }
    return r;
}

QString TSAT::ImprimirCFE(const QString& chaveAcesso) {
    try {
        // The encoded key is for the request addresses; the file name further down is built from
        // the key as received.
        const QString chave = platform::net::formEncode(chaveAcesso);
        if (FFormaImpressao == QLatin1String("E")) {
            QString caminho = QStringLiteral("/VoruzizEROVad/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=0") +
                              QStringLiteral("&ModoImpressao=impressora");
            // Without a configured printer the parameter is left out and the request names none.
            if (!FNomeImpressora.isEmpty()) caminho += QStringLiteral("&Impressora=") + platform::net::formEncode(FNomeImpressora);
            return pedido("GET", caminho + QStringLiteral("&quantidade=1"));
        }
        // With Url=1 the answer is the address of the PDF, not its content, hence the second
        // request below.
        const QString resposta = pedido("GET", QStringLiteral("/VoruzizEROVad/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=1") +
                                                   QStringLiteral("&ModoImpressao=PDF"));
        // The PDF is fetched only from the station's own server, and printed as a PDF, never
        // opened by whatever program the address would name.
        const QString endereco = resposta.trimmed();
        const QUrl url(endereco, QUrl::StrictMode);
        // The host is compared as text, ignoring case and without resolving names: if SAT_IP holds
        // a numeric address, an answer naming the same machine by host name is refused. The port
        // is not compared.
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
            url.host().compare(FIpSat.trimmed(), Qt::CaseInsensitive) != 0)
            throw rtl::Exception(QStringLiteral("O servidor do SAT indicou o PDF do cupom fora do seu endereço: \"%1\".").arg(endereco.left(200)));
        // pedido does not fit here: it would put base() in front of the full address and decode
        // the PDF's bytes as text.
        platform::net::HttpRequest rq;
        rq.url = url.toString(QUrl::FullyEncoded);
        rq.headers = {{"Cookie", cookieSat().toUtf8()}, {"Accept", "*/*"}};
        const platform::net::HttpResponse rs = formulario().IdHTTP1.send(rq);
        if (rs.status < 200 || rs.status >= 300)
            throw rtl::Exception(QStringLiteral("O servidor do SAT não entregou o PDF do cupom (HTTP %1).").arg(rs.status));
        // A server can answer 2xx with an error page, so the content must begin with the PDF
        // signature before it is saved and printed.
        if (!rs.body.startsWith("%PDF-")) throw rtl::Exception(QStringLiteral("O servidor do SAT não entregou um PDF para o cupom."));
        // Printing the same key again overwrites the earlier file. The directory is joined without
        // a separator, so it has to end in one.
        const QString arquivo = velmo::RetornaDiretorioTemp() + nomeArquivoSat(chaveAcesso) + QStringLiteral(".pdf");
        QFile f(arquivo);
        // The file is still open when it is handed to printing, so the flush is needed for the
        // whole content to be there. Comparing the written size catches a partial write.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rs.body) != rs.body.size() || !f.flush())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
        if (!platform::os::printFile(arquivo)) throw rtl::Exception(QStringLiteral("Não foi possível imprimir o arquivo \"%1\".").arg(arquivo));
        return resposta;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

}  // namespace edoc
