#pragma once
// The reading of the tax authority's answers: a pure function of the text (no network, no
// files), so the fuzz target reads what the kit reads. Every refusal is an ErroKit in Portuguese.
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform::fiscal::autoridade {

// The result inside a SOAP 1.2 answer (the element in nfeResultMsg, cteRecepcaoSincResult...),
// as text, with the namespace it is in declared on it. A SOAP fault raises ErroKit with the
// fault's reason; an answer that is no XML or has no result raises ErroKit too.
QByteArray Resultado(const QByteArray& envelope);

// One protocol entry of a result (protNFe, protCTe): the access key, code, text, protocol number
// and the entry's own XML as text.
struct Protocolo {
    QString chave, cStat, xMotivo, nProt;
    QByteArray xml;
};
std::vector<Protocolo> Protocolos(const QByteArray& resultado, const char* elemento);

// The text of the first element with that local name, anywhere in the result; empty when none.
QString Campo(const QByteArray& resultado, const char* nome);

// The first element with that local name, as text (empty when none): the retEvento of an event
// answer, for the processed event.
QByteArray Elemento(const QByteArray& resultado, const char* nome);

}  // namespace platform::fiscal::autoridade
