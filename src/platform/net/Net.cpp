/*
 * Carries HTTP requests and outgoing mail over libcurl and turns each transfer failure into a
 * NetError. Both HTTP entry points end in perform(), which checks the request for line breaks,
 * sets the options, runs the transfer and fills the response through the collect callbacks; they
 * differ only in whether the curl handle lasts one call or the life of a Session. Mail is built
 * whole by mailPayload() and then fed to curl by readUpload(). The callbacks write through raw
 * pointers to locals of the calling function, so those locals must outlive curl_easy_perform.
 */
#include "platform/net/Net.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <QUuid>

#include <cstring>
#include <memory>
#include <mutex>

namespace platform::net {

namespace {

// Runs curl's global set-up once per process, before the first handle is made; call_once makes
// threads that arrive together wait until it is done.
void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets unique_ptr free the handle on each way out, including the throws after a failed transfer.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// What one answer may hold: VELMO_HTTP_MAX_MB megabytes (256 when unset), so that a server that
// never stops sending cannot take the station's memory.
qsizetype maxBodyBytes() {
    // Unset, non-numeric, zero and negative values all fall back to 256, that is 268435456 bytes;
    // a value of 10 gives 10485760.
    bool ok = false;
    const int mb = qEnvironmentVariableIntValue("VELMO_HTTP_MAX_MB", &ok);
    return qsizetype(ok && mb > 0 ? mb : 256) * 1024 * 1024;
}

// What collectBody needs between chunks. The over flag tells a stop made here from other write
// errors, since curl reports the same code for both; sized marks that the declared length has been
// looked at.
struct Body {
    QByteArray* data;
    qsizetype limit;
    CURL* curl = nullptr;
    bool over = false;
    bool sized = false;
};

// Called by curl for each chunk received. Returning a count other than size * n makes curl abort
// the transfer with a write error.
size_t collectBody(char* data, size_t size, size_t n, void* user) {
    auto* b = static_cast<Body*>(user);
    if (!b->sized) {
        // An answer that says its length is received into one buffer of that size, refused
        // before any of it is kept when it says more than the limit.
        b->sized = true;
        // Stays negative when the server declares no length, as with a chunked answer; then only
        // the check on each chunk below applies.
        curl_off_t length = -1;
        if (curl_easy_getinfo(b->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
            if (length > b->limit) {
                b->over = true;
                return 0;
            }
            b->data->reserve(qsizetype(length));
        }
    }
    // Compared by subtraction: the data held never passes the limit, so the right side is never
    // negative. With a limit of 1048576 and 1040000 bytes held, 8576 are left and a chunk of 16384
    // is refused whole.
    if (qsizetype(size * n) > b->limit - b->data->size()) {
        b->over = true;
        return 0;  // curl stops the transfer
    }
    b->data->append(data, qsizetype(size * n));
    return size * n;
}

// Called once per header line. The split is at the first colon, so a value may hold others; the
// status line "HTTP/1.1 200 OK" and the blank line that ends the headers have none and are
// dropped. Repeated names are kept in order of arrival.
size_t collectHeader(char* data, size_t size, size_t n, void* user) {
    QByteArray line(data, qsizetype(size * n));
    int colon = int(line.indexOf(':'));
    if (colon > 0) static_cast<Headers*>(user)->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size * n;
}

// A server that wants a client certificate and got none (or one it does not trust) ends the
// handshake with an alert, which curl reports as a receive or connect error; under TLS 1.3 the
// client often sees only the connection dropped right after the handshake.
QString clientCertificateRefused(CURLcode code, const QString& detail, bool httpsWithoutCertificate) {
    // Other codes, such as a time-out or an unknown host, say nothing about the client's
    // certificate and are left to failureText.
    if (code != CURLE_RECV_ERROR && code != CURLE_SSL_CONNECT_ERROR && code != CURLE_SEND_ERROR) return {};
    if (detail.contains(QLatin1String("certificate required")) || detail.contains(QLatin1String("alert bad certificate")) ||
        detail.contains(QLatin1String("alert unknown ca")) || detail.contains(QLatin1String("handshake failure")))
        return QStringLiteral("o servidor recusou a conexão segura (certificado do cliente ausente ou não aceito)");
    // Without an alert in the detail this is only a likely cause, hence the "pode" in the text. A
    // plain handshake error is left out, since it may equally concern the server's own
    // certificate.
    if (httpsWithoutCertificate && code != CURLE_SSL_CONNECT_ERROR)
        return QStringLiteral("o servidor encerrou a conexão segura (ele pode exigir um certificado do cliente)");
    // Empty means that the failure is not about the client's certificate.
    return {};
}

// Asks about the client's certificate first, because CURLE_SSL_CONNECT_ERROR would otherwise be
// blamed on the server's certificate below. Cases that return at once drop curl's detail; those
// that set what get it appended in parentheses.
QString failureText(CURLcode code, const char* detail, bool httpsWithoutCertificate = false) {
    const QString recusa = clientCertificateRefused(code, QString::fromUtf8(detail), httpsWithoutCertificate);
    if (!recusa.isEmpty()) return recusa;
    QString what;
    switch (code) {
    // curl's own English account of these adds nothing for the clerk: the host is named already.
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("servidor não encontrado");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("não foi possível conectar ao servidor");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("o servidor não respondeu no tempo limite");
    case CURLE_PEER_FAILED_VERIFICATION: case CURLE_SSL_CACERT_BADFILE: case CURLE_SSL_CONNECT_ERROR:
        what = QStringLiteral("falha na conexão segura (certificado do servidor não confirmado)"); break;
    case CURLE_LOGIN_DENIED: what = QStringLiteral("usuário ou senha recusados pelo servidor"); break;
    case CURLE_SSL_CERTPROBLEM: return QStringLiteral("o certificado ou a chave privada do cliente não pôde ser lido");
    // Codes not listed keep curl's own English description.
    default: what = QString::fromUtf8(curl_easy_strerror(code)); break;
    }
    // The error buffer may be empty; then no bare "()" is added.
    QString d = QString::fromUtf8(detail).trimmed();
    return d.isEmpty() ? what : what + QStringLiteral(" (") + d + u')';
}

// The message being sent and how much of it curl has already taken.
struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// Copies the next piece into curl's buffer. With 40000 bytes to send and room for 16384,
// successive calls give 16384, 16384, 7232 and then 0, which tells curl that the upload is over.
size_t readUpload(char* buffer, size_t size, size_t n, void* user) {
    auto* u = static_cast<Upload*>(user);
    size_t room = size * n;
    size_t left = size_t(u->data.size() - u->pos);
    size_t take = std::min(room, left);
    memcpy(buffer, u->data.constData() + u->pos, take);
    u->pos += qsizetype(take);
    return take;
}

// RFC 2047 for a header with non-ASCII text.
QByteArray encodedWord(const QString& text) {
    // Pure ASCII text passes unchanged. Otherwise the whole text becomes one encoded word: "ç" is
    // the bytes C3 A7 and gives "=?UTF-8?B?w6c=?=".
    QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) return utf8;
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// The bracketed form serves both the mail headers and the SMTP envelope; blanks around the address
// are dropped first.
QByteArray angle(const QString& address) { return "<" + address.trimmed().toUtf8() + ">"; }

// A line break in a header value ends that header and starts another (or, in an address, an
// SMTP command): such a value is refused for every caller, before anything is sent. The value
// is quoted only where it holds no secret (addresses and subjects, not HTTP tokens).
void semQuebraDeLinha(const QString& campo, const QString& valor, bool mostraValor = true) {
    // A lone CR or a lone LF is enough to refuse the value, not just the pair.
    if (!valor.contains(u'\r') && !valor.contains(u'\n')) return;
    if (!mostraValor)
        throw NetError(QStringLiteral("%1 contém quebra de linha e não foi enviado.").arg(campo));
    QString visivel = valor;
    // The pair is replaced before the single characters, so that a CRLF shows as one blank and not
    // two.
    visivel.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    throw NetError(QStringLiteral("%1 contém quebra de linha e não foi enviado: \"%2\". Corrija o cadastro e tente novamente.")
                       .arg(campo, visivel.trimmed()));
}

}  // namespace

// The text is held as UTF-8 in runtime_error, which is how message() reads it back.
NetError::NetError(const QString& message, int code, long status)
    : std::runtime_error(message.toStdString()), curlCode(code), httpStatus(status) {}

// True only for a failed connect: an unknown host or a time-out has its own curl code and answers
// false.
bool NetError::connectionRefused() const { return curlCode == CURLE_COULDNT_CONNECT; }

// Names are compared without regard to case and the first match wins. An empty result means either
// an absent header or one with an empty value.
QByteArray HttpResponse::header(const QByteArray& name) const {
    for (auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

// A blank becomes "%20" here, where formEncode gives "+".
QString urlEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// Works on UTF-8 bytes, not characters, so one accented letter gives two escapes: "é a" becomes
// "%C3%A9+a".
QString formEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray r;
    for (const char ch : text.toUtf8()) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and the
        // shift below would index outside hex.
        const auto c = static_cast<unsigned char>(ch);
        // The test for zero is needed because strchr also finds the terminator of its string, so a
        // NUL byte would count as allowed and go out unescaped.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c != 0 && std::strchr("!$'()*-.@_", c)))
            r += char(c);
        else if (c == ' ')
            r += '+';
        else
            r += '%', r += hex[c >> 4], r += hex[c & 15];
    }
    return QString::fromLatin1(r);
}

namespace {

// One request on a handle; the handle's live connection and TLS session, when it has them, are
// reused by libcurl only for the same host with the same certificate settings.
HttpResponse perform(CURL* c, const HttpRequest& request) {
    // The handle is left holding pointers to this function's locals, so a handle that is used
    // again must first be reset, as Session::send does.
    HttpResponse response;
    char errbuf[CURL_ERROR_SIZE] = {0};
    // All checks come before the first option is set, so a refused request never touches the
    // network. The messages leave the value out, since a URL or header may carry a token.
    semQuebraDeLinha(QStringLiteral("O endereço da requisição"), request.url, false);
    semQuebraDeLinha(QStringLiteral("O método da requisição"), QString::fromUtf8(request.method), false);
    for (auto& h : request.headers) {
        semQuebraDeLinha(QStringLiteral("O nome de um cabeçalho da requisição"), QString::fromUtf8(h.first), false);
        semQuebraDeLinha(QStringLiteral("O cabeçalho \"%1\" da requisição").arg(QString::fromUtf8(h.first)), QString::fromUtf8(h.second), false);
    }
    QByteArray url = request.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for its time-outs, which is not sound in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs));
    // Covers the whole transfer, connecting included: with the defaults, a connection that takes 8
    // seconds leaves 22 for the rest.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate match the host name, besides the chain check of the line
    // above.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Read again for each request, and used in place of curl's default certificate file.
    const QByteArray caFile = qgetenv("VELMO_CA_FILE");
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    const QByteArray clientCert = request.clientCertFile.toUtf8(), clientKey = request.clientKeyFile.toUtf8();
    if (!clientCert.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSLCERT, clientCert.constData());
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
    }
    if (!clientKey.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSLKEY, clientKey.constData());
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    if (!request.clientCertPem.isEmpty()) {
        // curl_blob takes a non-const pointer, hence the cast; CURL_BLOB_COPY makes curl keep its
        // own copy, so this local struct may go out of scope.
        curl_blob cert{const_cast<char*>(request.clientCertPem.constData()), size_t(request.clientCertPem.size()), CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &cert);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
    }
    if (!request.clientKeyPem.isEmpty()) {
        // curl's copy lives only as long as the handle's options.
        curl_blob key{const_cast<char*>(request.clientKeyPem.constData()), size_t(request.clientKeyPem.size()), CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &key);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    // A URL with another scheme, such as file: or ftp:, is refused by curl.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collectBody);
    // The request's own limit, when positive, replaces the general one and may be higher than it.
    Body body{&response.body, request.maxBodyBytes > 0 ? request.maxBodyBytes : maxBodyBytes(), c};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.headers);
    // A GET with a body goes as one (some REST services read it).
    if (request.method == "GET" && request.body.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // This changes only the verb that is sent; whether a body goes along is decided by the
        // POSTFIELDS options below.
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
        // POST and PUT send a body even when it is empty, so the server sees a length of zero; a
        // DELETE without a body sends none.
        if (!request.body.isEmpty() || request.method == "POST" || request.method == "PUT") {
            // curl does not copy the body: request must stay alive and unchanged until the
            // transfer ends. With this option curl adds a form Content-Type unless the request's
            // headers give one.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
            // The explicit size lets the body hold NUL bytes; without it curl would stop at the
            // first one.
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        }
    }
    // curl reads this list during the transfer without copying it, so its owner is declared at
    // this level and frees it on return or throw.
    std::unique_ptr<curl_slist, ListDeleter> headers;
    curl_slist* list = nullptr;
    for (auto& h : request.headers) list = curl_slist_append(list, (h.first + ": " + h.second).constData());
    headers.reset(list);
    if (list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
    CURLcode rc = curl_easy_perform(c);
    // Tested before the general failure, which would show only curl's write error and not the
    // limit that was passed.
    if (rc != CURLE_OK && body.over)
        throw NetError(QStringLiteral("Falha na comunicação com %1: a resposta do servidor passa de %2 MB%3")
                           .arg(QUrl(request.url).host())
                           .arg(body.limit / (1024 * 1024))
                           .arg(request.maxBodySetting.isEmpty() ? QString() : QStringLiteral(" (limite da configuração %1)").arg(request.maxBodySetting)),
                       rc);
    if (rc != CURLE_OK) {
        // The hint about a missing client certificate makes sense only over HTTPS and when neither
        // a file nor an in-memory certificate was given.
        const bool httpsSemCertificado = request.clientCertFile.isEmpty() && request.clientCertPem.isEmpty() && request.url.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
        QString texto = failureText(rc, errbuf, httpsSemCertificado);
        // curl names the file it could not use; the paths of a client's key stay out of messages.
        for (const QString& caminho : {request.clientCertFile, request.clientKeyFile})
            if (!caminho.isEmpty()) texto.replace(caminho, QStringLiteral("(arquivo do certificado)"));
        // The prefix names just the host, leaving out the path and query of the URL.
        throw NetError(QStringLiteral("Falha na comunicação com ") + QUrl(request.url).host() + QStringLiteral(": ") + texto, rc);
    }
    // Reached for any HTTP status, 404 and 500 included; judging it is the caller's part.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace

// Uses a new handle for each call, closed on return, so no connection is carried over to the next
// request.
HttpResponse send(const HttpRequest& request) {
    initCurl();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw NetError(QStringLiteral("Falha ao preparar a conexão"));
    return perform(curl.get(), request);
}

// Defined here so that the header needs no curl types.
struct Session::Handle {
    std::unique_ptr<CURL, CurlDeleter> curl;
};

// Constructor and destructor are defined after Handle because unique_ptr needs the complete type
// to delete it.
Session::Session() = default;
Session::~Session() = default;

HttpResponse Session::send(const HttpRequest& request) {
    initCurl();
    // The handle is made at the first request and then kept, also after a request that fails.
    if (!handle_) {
        handle_ = std::make_unique<Handle>();
        handle_->curl.reset(curl_easy_init());
    }
    if (!handle_->curl) throw NetError(QStringLiteral("Falha ao preparar a conexão"));
    // Every option back to its default, each request setting its own; the connection stays.
    curl_easy_reset(handle_->curl.get());
    // A new connection makes a full handshake: a server that asks for client certificates may
    // refuse to resume a TLS session it did not mark for that.
    curl_easy_setopt(handle_->curl.get(), CURLOPT_SSL_SESSIONID_CACHE, 0L);
    return perform(handle_->curl.get(), request);
}

// Refuses line breaks in the sender, recipients and subject as it builds the text. Blind copies
// are not written here; sendMail puts them only in the envelope.
QByteArray mailPayload(const QString& from, const MailMessage& message) {
    semQuebraDeLinha(QStringLiteral("O remetente do e-mail"), from);
    for (auto& r : message.to) semQuebraDeLinha(QStringLiteral("O destinatário do e-mail"), r);
    semQuebraDeLinha(QStringLiteral("O assunto do e-mail"), message.subject);
    QByteArray p;
    p += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() + "\r\n";
    p += "From: " + angle(from) + "\r\n";
    QByteArrayList to;
    for (auto& r : message.to) to << angle(r);
    // Left out when there is no direct recipient, as in a message sent only by blind copy.
    if (!to.isEmpty()) p += "To: " + to.join(", ") + "\r\n";
    QByteArrayList cc;
    for (auto& r : message.cc) {
        semQuebraDeLinha(QStringLiteral("O destinatário do e-mail"), r);
        cc << angle(r);
    }
    if (!cc.isEmpty()) p += "Cc: " + cc.join(", ") + "\r\n";
    p += "Subject: " + encodedWord(message.subject) + "\r\n";
    // A fresh identifier for each call, so building the same message twice gives two different
    // texts.
    p += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@velmo>\r\n";
    p += "MIME-Version: 1.0\r\n";
    QString body = message.body;
    // Line ends are first brought to LF, pairs before single CRs, and then all made CRLF:
    // "a\r\nb\rc" ends as "a\r\nb\r\nc\r\n". Turning LF into CRLF directly would double the CR of
    // existing pairs.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(u'\r', u'\n');
    QByteArray texto = body.toUtf8().replace("\n", "\r\n");
    // The closing line end matters in the multipart form, where the next boundary must start on
    // its own line.
    if (!texto.endsWith("\r\n")) texto += "\r\n";
    if (message.attachments.isEmpty()) {
        p += "Content-Type: text/plain; charset=UTF-8\r\n";
        p += "Content-Transfer-Encoding: 8bit\r\n";
        p += "\r\n";
        return p + texto;
    }
    // Random for each message, so that the text is most unlikely to contain a line equal to the
    // boundary.
    const QByteArray fronteira = "velmo-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    p += "Content-Type: multipart/mixed; boundary=\"" + fronteira + "\"\r\n\r\n";
    p += "--" + fronteira + "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + texto;
    for (const MailAttachment& a : message.attachments) {
        semQuebraDeLinha(QStringLiteral("O nome do anexo do e-mail"), a.fileName);
        // The name goes between quotes in two headers; a quote or backslash in it would upset that
        // quoting, so both are removed.
        QString nome = a.fileName;
        nome.remove(u'"').remove(u'\\');
        p += "--" + fronteira + "\r\n";
        p += "Content-Type: " + (a.contentType.isEmpty() ? QByteArray("application/octet-stream") : a.contentType) + "; name=\"" + encodedWord(nome) + "\"\r\n";
        p += "Content-Transfer-Encoding: base64\r\n";
        p += "Content-Disposition: attachment; filename=\"" + encodedWord(nome) + "\"\r\n\r\n";
        const QByteArray b64 = a.data.toBase64();
        // MIME allows at most 76 characters on a base64 line: 100 bytes encode to 136 characters,
        // written as lines of 76 and 60.
        for (qsizetype i = 0; i < b64.size(); i += 76) p += b64.mid(i, 76) + "\r\n";
    }
    // The two dashes after the boundary mark the end of the last part.
    p += "--" + fronteira + "--\r\n";
    return p;
}

namespace {

// The server's replies, kept one line each; what the client sends (the login among it) is not.
int collectReply(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // Each non-blank line overwrites the one before, so what remains after the transfer is the
    // last thing the server said.
    if (type == CURLINFO_HEADER_IN) {
        const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
        if (!line.isEmpty()) *static_cast<QByteArray*>(user) = line;
    }
    return 0;
}

}  // namespace

// Checks the account and recipients, builds the message, and only then opens a connection. The
// server's last reply is the result on success and part of the error text on failure.
QString sendMail(const SmtpAccount& account, const MailMessage& message) {
    initCurl();
    if (account.host.trimmed().isEmpty()) throw NetError(QStringLiteral("Servidor de e-mail não informado"));
    // One recipient of any of the three kinds is enough.
    if (message.to.isEmpty() && message.cc.isEmpty() && message.bcc.isEmpty())
        throw NetError(QStringLiteral("Nenhum destinatário informado para o e-mail"));
    // mailPayload checks the other recipients but never looks at the blind copies, which still go
    // into SMTP commands.
    for (auto& r : message.bcc) semQuebraDeLinha(QStringLiteral("O destinatário do e-mail"), r);
    semQuebraDeLinha(QStringLiteral("O servidor de e-mail"), account.host);
    // Built first: it refuses a header value with a line break before any connection is made.
    Upload up{mailPayload(account.address, message), 0};
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw NetError(QStringLiteral("Falha ao preparar a conexão"));
    CURL* c = curl.get();
    char errbuf[CURL_ERROR_SIZE] = {0};
    // Secure on port 465 starts in TLS with smtps; secure on another port, such as 587, starts as
    // smtp and is raised by STARTTLS.
    const bool implicitTls = account.secure && account.port == 465;
    QByteArray url = QStringLiteral("%1://%2:%3").arg(implicitTls ? "smtps" : "smtp", account.host.trimmed()).arg(account.port).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Connecting may take 15 seconds at most and never more than the whole time-out: 30000 gives
    // 15000, 10000 stays 10000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(account.timeoutMs, 15000)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(account.timeoutMs));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // A password never travels in the clear: when one is sent, the session must go over TLS
    // (STARTTLS when it is not implicit), whatever the account's SSL flag says.
    const bool enviaSenha = account.authenticate && !account.password.isEmpty();
    // CURLUSESSL_ALL makes curl fail when the server offers no STARTTLS, instead of going on
    // unencrypted.
    if ((account.secure || enviaSenha) && !implicitTls) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    QByteArray user = (account.user.trimmed().isEmpty() ? account.address : account.user.trimmed()).toUtf8(), pass = account.password.toUtf8();
    if (account.authenticate) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
    }
    QByteArray from = angle(account.address);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    std::unique_ptr<curl_slist, ListDeleter> rcpt;
    curl_slist* list = nullptr;
    QByteArrayList keep;
    // All three kinds become envelope recipients alike. Repeats are not removed: an address in
    // both to and cc is given to the server twice.
    for (const QStringList* grupo : {&message.to, &message.cc, &message.bcc})
        for (auto& r : *grupo) {
            keep << angle(r);
            list = curl_slist_append(list, keep.last().constData());
        }
    rcpt.reset(list);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, list);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &up);
    // Makes curl send the message by way of readUpload; without it no message body would be
    // transferred.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const QByteArray caFile = qgetenv("VELMO_CA_FILE");
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    QByteArray reply;
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, collectReply);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &reply);
    // curl calls the debug function only in verbose mode, so without this line reply would stay
    // empty.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    CURLcode rc = curl_easy_perform(c);
    // Arises when the account did not ask for TLS but its password forced it; the text then
    // explains what to change. An account already marked secure gets the general message below.
    if (rc == CURLE_USE_SSL_FAILED && !account.secure)
        throw NetError(QStringLiteral("O servidor de e-mail ") + account.host.trimmed() +
                           QStringLiteral(" não oferece conexão segura (STARTTLS): a senha da conta não é enviada sem criptografia. "
                                          "Ative a conexão segura (SSL) da conta ou use um servidor que a ofereça."),
                       rc);
    if (rc != CURLE_OK) {
        QString texto = failureText(rc, errbuf);
        if (!reply.isEmpty()) texto += QStringLiteral(" (") + QString::fromUtf8(reply) + u')';
        // A server's reply could repeat the password, so it is masked after the reply is added.
        // The test for empty matters: replacing an empty text would put "***" between all
        // characters.
        if (!account.password.isEmpty()) texto.replace(account.password, QStringLiteral("***"));
        throw NetError(QStringLiteral("Falha ao enviar o e-mail por ") + account.host + QStringLiteral(": ") + texto, rc);
    }
    return QString::fromUtf8(reply);
}

}  // namespace platform::net
