#pragma once
// The one writer and reader of SOAP envelopes, driven by the type tables: document/literal and
// RPC/encoded, SOAP 1.1 and 1.2. A fault in an answer raises SoapFault; an answer that does not
// read (bad XML, a value of the wrong form, a nil where none is allowed) raises NetError.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "platform/net/Net.h"
#include "platform/net/SoapTypes.h"
#include "platform/net/SoapValue.h"

namespace platform::net::soap {

class SoapFault : public NetError {
public:
    SoapFault(const QString& code, const QString& text, const QString& detail, long httpStatus = 0);
    QString code;    // faultcode (1.2: Code/Value), with its prefix as sent
    QString text;    // faultstring (1.2: Reason/Text)
    QString detail;  // the detail element's content, as XML text
};

// An answer that is no XML. The message is the clerk's; `detalhe` is the XML parser's own account
// (in English), which goes to the exchange log only.
class RespostaIlegivel : public NetError {
public:
    RespostaIlegivel(const QString& message, const QString& detalhe);
    QString detalhe;
};

// The namespaces and content type of a SOAP version.
const char* envelopeNamespace(Version v);
QByteArray contentType(Version v, const QString& action, const char* encoding = nullptr);
QString soapAction(const InterfaceDef& intf, const Operation& op);

// The request envelope: one argument per parameter of the operation, in slot order (a nil
// argument goes as xsi:nil when the parameter is nillable, as its empty value otherwise);
// `headers` are extra header elements, each a well-formed XML element.
QByteArray writeRequest(const Module& module, const InterfaceDef& intf, const Operation& op, const std::vector<Value>& args,
                        const QList<QByteArray>& headers = {});

// The result of an answer envelope (nil when the answer carries no result element). Handed
// over (an rvalue), the answer is parsed in its own buffer, with no copy of it.
Value readResponse(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml);
Value readResponse(const Module& module, const InterfaceDef& intf, const Operation& op, QByteArray&& xml);

namespace detail {
// The two readers behind readResponse, apart: the one over the answer's text, which hands what
// it does not take to the other (none), and the one over the parsed tree, which reads any answer.
std::optional<Value> readResponseStreamed(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml);
Value readResponseParsed(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml);
}  // namespace detail

// The arguments of a request envelope, as a service would read them (absent ones nil).
std::vector<Value> readRequest(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml);

// The answer envelope a service would send: the result element holding `result`.
QByteArray writeResponse(const Module& module, const InterfaceDef& intf, const Operation& op, const Value& result);

// A fault envelope (used by test peers and to check the reader).
QByteArray writeFault(Version v, const QString& code, const QString& text, const QString& detailXml = {});

// The envelope with the text of header elements, of password-, token- and hash-named elements
// and of the elements named in `alsoSecret` replaced by "***", for logs. A text that is no XML
// comes back as a note saying so.
QString maskedForLog(const QByteArray& xml, std::initializer_list<const char*> alsoSecret = {});

}  // namespace platform::net::soap
