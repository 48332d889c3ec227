/*
 * Resolves where a SOAP service lives, sends one operation to it by HTTP POST and turns the answer
 * into a Value or an exception. Proxy::call looks an operation up by name and passes it to
 * HttpRio::call, which runs exchange() and puts the operation's name on errors. exchange() gets
 * its target from address(), which may first fetch and cache a service description. It records
 * each step in last_, from which log() later builds its text, so log() describes only the latest
 * exchange.
 */
#include "platform/net/SoapClient.h"

#include <pugixml.hpp>

#include <QUrl>

#include <cstring>
#include <stdexcept>

namespace platform::net::soap {

namespace {

// Unset, non-numeric, zero and negative settings all give the fallback: "0" or "30s" leaves a
// 30000 default in force, while "5000" replaces it.
int settingMs(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

const char* afterColon(const char* qname) {
    const char* c = std::strchr(qname, ':');
    return c ? c + 1 : qname;
}

// Matches by local name whatever the prefix, so "wsdl:service" and "service" are the same. A null
// nameAttr accepts any element of that name; an empty but non-null one still compares the
// attribute. On a null node the loop does not run and a null node comes back.
pugi::xml_node childNamed(pugi::xml_node n, const char* local, const QString& nameAttr) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(afterColon(c.name()), local) == 0 &&
            (nameAttr.isNull() || QString::fromUtf8(c.attribute("name").value()) == nameAttr))
            return c;
    return {};
}

QString hostOf(const QString& url) { return QUrl(url).host(); }

}  // namespace

int callTimeoutMs() { return settingMs("VELMO_SOAP_TIMEOUT_MS", 30000); }
int connectTimeoutMs() { return settingMs("VELMO_SOAP_CONNECT_TIMEOUT_MS", 10000); }

QString httpsBase(const char* setting, const QString& service) {
    const QString host = qEnvironmentVariable(setting).trimmed();
    const QString name = QString::fromUtf8(setting);
    if (host.isEmpty()) throw NetError(QStringLiteral("O endereço do serviço %1 não está configurado (%2)").arg(service, name));
    if (!host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw NetError(QStringLiteral("O serviço %1 só é acessado por conexão segura: %2 deve começar por https:// (%3)").arg(service, name, host));
    QString base = host;
    while (base.endsWith(u'/')) base.chop(1);
    return base;
}

QString wsdlAddress(const QByteArray& wsdl, const QString& service, const QString& port, const QString& host) {
    pugi::xml_document doc;
    if (!doc.load_buffer(wsdl.constData(), size_t(wsdl.size())))
        throw NetError(QStringLiteral("A descrição do serviço (WSDL) em %1 não é um XML válido").arg(host));
    pugi::xml_node svc = childNamed(doc.document_element(), "service", service);
    pugi::xml_node prt = childNamed(svc, "port", port);
    // A missing service or port gives a null node that passes through the remaining lookups, so
    // the one empty test below covers every missing level.
    pugi::xml_node adr = childNamed(prt, "address", QString());
    const QString location = QString::fromUtf8(adr.attribute("location").value());
    if (location.isEmpty())
        throw NetError(QStringLiteral("A descrição do serviço (WSDL) não traz o endereço do serviço %1, porta %2").arg(service, port));
    return location;
}

QString HttpRio::address() {
    if (wsdlLocation.isEmpty()) {
        if (url.isEmpty()) throw NetError(QStringLiteral("Endereço do serviço não informado"));
        return url;
    }
    if (wsdlFrom_ == wsdlLocation && !wsdlAddress_.isEmpty()) return wsdlAddress_;
    HttpRequest rq;
    rq.url = wsdlLocation;
    rq.timeoutMs = callTimeoutMs();
    rq.connectTimeoutMs = connectTimeoutMs();
    const HttpResponse rs = send(rq);
    if (rs.status != 200)
        throw NetError(QStringLiteral("A descrição do serviço (WSDL) em %1 não pôde ser lida: código HTTP %2").arg(hostOf(wsdlLocation)).arg(rs.status), 0,
                       rs.status);
    const QString location = wsdlAddress(rs.body, service, port, hostOf(wsdlLocation));
    // Stored only once the address was found: a failed fetch or an unusable description throws
    // earlier, and the next call fetches again.
    wsdlFrom_ = wsdlLocation;
    wsdlAddress_ = location;
    return location;
}

QString HttpRio::log() const {
    if (last_.operation.isEmpty()) return {};
    QString log = QStringLiteral("Requisição %1 para %2: %3").arg(last_.operation, last_.target, maskedForLog(last_.request, last_.secrets));
    // No answer was recorded, as when send() threw, so only the request is shown.
    if (!last_.answered) return log;
    const QString answer = last_.responseSize > kLogAnswerBytes
                               ? QStringLiteral("(resposta de %1 bytes, longa demais para o registro)").arg(last_.responseSize)
                               : maskedForLog(last_.response, last_.secrets);
    log += QStringLiteral("\nResposta HTTP %1: %2").arg(last_.status).arg(answer);
    if (!last_.parserDetail.isEmpty()) log += QStringLiteral("\nXML ilegível: ") + last_.parserDetail;
    return log;
}

Value HttpRio::call(const Module& module, const InterfaceDef& intf, const Operation& op, const std::vector<Value>& args) {
    if (op.refused)
        throw NetError(QStringLiteral("A operação %1 do serviço %2 não é usada por esta biblioteca").arg(QString::fromUtf8(op.name), QString::fromUtf8(intf.name)));
    const QString opName = QString::fromUtf8(op.name);
    try {
        return exchange(module, intf, op, args);
    } catch (NetError& e) {
        // A name already set further in is kept; the bare rethrow keeps the exception's own type.
        if (e.operation.isEmpty()) e.operation = opName;
        throw;
    }
}

Value HttpRio::exchange(const Module& module, const InterfaceDef& declared, const Operation& op, const std::vector<Value>& args) {
    // A copy, so the version override reaches this call's envelope, headers and reading without
    // touching the shared definition.
    InterfaceDef intf = declared;
    if (version) intf.version = *version;
    const QString target = address();
    const QString action = soapAction(intf, op);
    const QString opName = QString::fromUtf8(op.name);
    QByteArray request = writeRequest(module, intf, op, args, headers);
    if (beforeExecute) beforeExecute(opName, request);
    // Recorded after the hook, so the log shows the request as sent; replacing the whole struct
    // also clears the previous answer, status and parser detail.
    last_ = Exchange{opName, target, request, {}, intf.secrets};
    HttpRequest rq;
    rq.method = "POST";
    rq.url = target;
    rq.body = request;
    rq.timeoutMs = callTimeoutMs();
    rq.connectTimeoutMs = connectTimeoutMs();
    rq.maxBodyBytes = maxAnswerBytes(intf);
    rq.maxBodySetting = maxAnswerSetting(intf);
    rq.headers.append({"Content-Type", contentType(intf.version, action, intf.encoding)});
    if (intf.version == Version::Soap11) rq.headers.append({"SOAPAction", '"' + action.toUtf8() + '"'});
    HttpResponse rs = send(rq);
    last_.answered = true;
    last_.status = rs.status;
    last_.responseSize = rs.body.size();
    // Bodies up to 1048576 bytes are shared with the log. A longer one is not, so the log holds no
    // reference to the buffer moved into readResponse below.
    if (rs.body.size() <= kLogAnswerBytes) last_.response = rs.body;
    if (afterExecute) afterExecute(opName, rs.body);
    auto httpFailure = [&] {
        return NetError(QStringLiteral("O serviço em %1 respondeu com o código HTTP %2 à operação %3").arg(hostOf(target)).arg(rs.status).arg(opName), 0,
                        rs.status);
    };
    // SOAP faults may come with status 500, so that body is still read; a 404, say, fails here
    // unread.
    if (rs.status != 200 && rs.status != 500) throw httpFailure();
    try {
        // The answer is read in its own buffer: no second copy of a large one.
        Value v = readResponse(module, intf, op, std::move(rs.body));
        // Status 500 with a body that reads as a normal result is still a failure.
        if (rs.status != 200) throw httpFailure();
        return v;
    } catch (SoapFault& f) {
        f.httpStatus = rs.status;
        throw;
    } catch (const RespostaIlegivel& e) {
        last_.parserDetail = e.detalhe;
        if (rs.status != 200) throw httpFailure();
        throw;
    } catch (const NetError&) {
        // With status 500 the HTTP code replaces the reading error; with 200 the reading error
        // itself goes up.
        if (rs.status != 200) throw httpFailure();
        throw;
    }
}

// Both definitions are kept by reference and must outlive the proxy.
Proxy::Proxy(const Module& module, const InterfaceDef& intf, bool useWSDL, const QString& addr, HttpRio* rio, const ServiceBinding& b)
    : module_(module), intf_(intf) {
    Registry::instance().add(module);
    const QString address = addr.isEmpty() ? b.defaultAddress(useWSDL) : addr;
    std::unique_ptr<HttpRio> created;
    if (!rio) {
        created = std::make_unique<HttpRio>();
        rio = created.get();
    }
    if (useWSDL) {
        rio->wsdlLocation = address;
        rio->service = QString::fromUtf8(b.service);
        rio->port = QString::fromUtf8(b.port);
    } else {
        rio->url = address;
    }
    // Moving the pointer leaves the object where it is, so rio stays valid; with a caller's
    // object, owned_ stays null.
    owned_ = std::move(created);
    rio_ = rio;
}

Value Proxy::call(const char* operation, std::vector<Value> args) {
    const Operation* op = findOperation(intf_, QString::fromUtf8(operation));
    // Thrown before anything is sent.
    if (!op) throw std::logic_error("SOAP interface " + std::string(intf_.name) + " has no operation " + operation);
    return rio_->call(module_, intf_, *op, args);
}

}  // namespace platform::net::soap
