#pragma once
// Outside calls over libcurl: HTTP(S) requests and SMTP mail. Every call has time-outs, TLS
// peers are verified, and failures come back as NetError with a Portuguese message; secrets
// never appear in messages.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace platform::net {

class NetError : public std::runtime_error {
public:
    NetError(const QString& message, int curlCode = 0, long httpStatus = 0);
    QString message() const { return QString::fromUtf8(what()); }
    // Nobody accepted the connection (refused, or the host unreachable).
    bool connectionRefused() const;
    int curlCode;
    long httpStatus;
    // The SOAP operation whose call failed, when a call raised it: the message stays the
    // transport's or the reader's own.
    QString operation;
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    Headers headers;
    QByteArray body;
    int connectTimeoutMs = 10000;
    int timeoutMs = 30000;
    // Mutual TLS: the client's certificate and private key (PEM files). Their paths never
    // appear in an error.
    QString clientCertFile, clientKeyFile;
    // The same in memory (PEM), for a key that must not be written to a file.
    QByteArray clientCertPem, clientKeyPem;
    // The longest answer taken, in bytes (0: the VELMO_HTTP_MAX_MB cap), and the setting that
    // sets it, named in the refusal.
    qsizetype maxBodyBytes = 0;
    QString maxBodySetting;
};

struct HttpResponse {
    long status = 0;
    Headers headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const;
};

// Sends the request; an answer with any status is returned (the caller judges it), a failed
// connection, time-out or TLS failure raises NetError. HTTPS peers are verified against the
// certificates of the file named by the setting VELMO_CA_FILE, or the system's when unset. An
// answer longer than the setting VELMO_HTTP_MAX_MB megabytes (256 when unset) raises NetError too.
HttpResponse send(const HttpRequest& request);

// Requests that keep their connection: a request to the host and port of the one before, with
// the same TLS settings (certificates, CA file), goes over the same verified connection and TLS
// session instead of a new handshake. Each request is checked and refused as send() does. Not
// for use from two threads at once.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    HttpResponse send(const HttpRequest& request);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

// A text in a URL or form value.
QString urlEncode(const QString& text);
// A text encoded whole as the document server's form bodies and queries want it: ASCII letters,
// digits and ! $ ' ( ) * - . @ _ stay, a blank becomes "+", every other UTF-8 byte "%XX".
QString formEncode(const QString& text);

struct SmtpAccount {
    QString host;
    int port = 25;
    QString address;   // the sender
    QString user;      // the login; the sender's address when empty
    QString password;
    bool authenticate = false;
    bool secure = false;   // TLS: implicit on port 465, STARTTLS otherwise; a password is only sent over TLS
    int timeoutMs = 30000;
};

struct MailAttachment {
    QString fileName;      // as the recipient sees it
    QByteArray contentType;
    QByteArray data;
};

struct MailMessage {
    QStringList to;
    QString subject;
    QString body;   // plain text
    QStringList cc;
    QStringList bcc;  // envelope recipients only: never in a header
    QList<MailAttachment> attachments;
};

// Sends one plain-text message, with its attachments in a multipart/mixed body; answers the
// server's last reply (its acceptance of the message, "250 ..."); raises NetError when the
// server refuses it.
QString sendMail(const SmtpAccount& account, const MailMessage& message);

// The message as it goes on the wire (headers and body, CRLF line ends).
QByteArray mailPayload(const QString& from, const MailMessage& message);

}  // namespace platform::net
