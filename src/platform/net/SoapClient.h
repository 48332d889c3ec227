#pragma once
// The client side of a SOAP service: the remote-interface object that carries the calls (its
// address or WSDL location, the caller's hooks and header elements, a masked log), and the base
// of the generated-style proxies with the factory steps every service shares.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/net/SoapXml.h"

namespace platform::net::soap {

// Time-outs of every call, read from the settings VELMO_SOAP_TIMEOUT_MS (30000 when unset) and
// VELMO_SOAP_CONNECT_TIMEOUT_MS (10000) at each call.
int callTimeoutMs();
int connectTimeoutMs();

class HttpRio {
public:
    QString url;
    QString wsdlLocation;
    QString service;
    QString port;
    QList<QByteArray> headers;  // extra SOAP header elements, each a whole XML element
    // The SOAP version of this client's envelopes and content type, when a service speaks another
    // than its interface declares; the interface's when unset.
    std::optional<Version> version;
    // The request may be changed by the hook before it goes; the answer is seen before it is read.
    std::function<void(const QString& operation, QByteArray& request)> beforeExecute;
    std::function<void(const QString& operation, const QByteArray& response)> afterExecute;

    // The address calls go to: `url`, or with a WSDL location the soap:address of the named
    // service and port in it (fetched once per location). NetError when neither gives one.
    QString address();
    // One call: raises SoapFault for a fault, NetError for every other failure, each naming
    // the operation in `operation`.
    Value call(const Module& module, const InterfaceDef& intf, const Operation& op, const std::vector<Value>& args);
    // The last exchange, with header values, password, token and hash elements and the interface's secrets masked.
    // Made when asked for: an answer longer than kLogAnswerBytes is given by its size only.
    QString log() const;
    static constexpr qsizetype kLogAnswerBytes = 1024 * 1024;

private:
    Value exchange(const Module& module, const InterfaceDef& intf, const Operation& op, const std::vector<Value>& args);
    QString wsdlFrom_;
    QString wsdlAddress_;
    // What log() is made of.
    struct Exchange {
        QString operation, target;
        QByteArray request, response;
        std::initializer_list<const char*> secrets;
        bool answered = false;
        long status = 0;
        qsizetype responseSize = 0;
        QString parserDetail;  // why an answer was no XML
    } last_;
};

// The soap:address location of the named service and port in a service description; NetError
// naming the description's host when it is no XML or holds no such address.
QString wsdlAddress(const QByteArray& wsdl, const QString& service, const QString& port, const QString& host);

// The https base address a service's host setting holds, without trailing slashes. NetError
// naming the service ("de consulta de CEP") and the setting when it is empty or not https.
QString httpsBase(const char* setting, const QString& service);

// What a service's factory fills in: its service and port names, and its default address
// (the description address when asked with useWSDL), asked only when the caller gives none.
struct ServiceBinding {
    const char* service;
    const char* port;
    std::function<QString(bool useWSDL)> defaultAddress;
};

// A proxy holds its remote-interface object: the caller's, which it never frees, or its own.
class Proxy {
public:
    HttpRio& rio() { return *rio_; }
    // Any operation of the interface by name; refused operations raise NetError.
    Value call(const char* operation, std::vector<Value> args);

protected:
    // The factory steps: an empty address becomes the default (the description address with
    // useWSDL); the caller's object is used when given; with useWSDL its WSDL location, service
    // and port are set, otherwise its URL.
    Proxy(const Module& module, const InterfaceDef& intf, bool useWSDL, const QString& addr, HttpRio* rio, const ServiceBinding& binding);
    const Module& module_;
    const InterfaceDef& intf_;

private:
    std::unique_ptr<HttpRio> owned_;
    HttpRio* rio_;
};

}  // namespace platform::net::soap
