#pragma once
// The reading of the registry's answer (retConsCad) as the document server passes it on, apart
// from the query form: no screen and no database, the city of a municipal code asked of the
// caller. Whatever the answer holds, reading it takes time in proportion to its length.
#include <QString>

#include <functional>
#include <vector>

namespace billing {

// The registration as read from the answer.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;   // cStat: "111" one found, "112" several, otherwise none usable
    QString MotivoRetorno;     // xMotivo, or the error text
    QString SituacaoCadastro;  // cSit: "1" enabled
    QString Nome, Fantasia, CNPJ, IE, Endereco, Numero, Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
};

namespace sefaz {

// The city of an IBGE municipal code in a state; empty when none is known.
using CidadeDoCodigo = std::function<QString(const QString& cMun, const QString& uf)>;

// The text between the first <tag> and the first </tag>; empty when either is missing or the
// closing one comes first.
QString ValorTag(const QString& tag, const QString& xml);

// Every reader below refuses (rtl::Exception, naming the tag) a field holding a NUL or another
// character its type does not admit: a control character or a line break in a text, anything but
// digits in a code; nothing of a refused element is kept.

// Refuses an answer holding a NUL or another control character anywhere, before it is kept.
void ConfereResposta(const QString& resposta);

// The registration's fields from one infCad element; the address only when the element has an
// <ender> or `soDigitosCep` (the postal code then kept as its digits alone).
void LeCadastro(const QString& elemento, const QString& uf, TXMLCadastro& c, bool soDigitosCep, const CidadeDoCodigo& cidade);

// Status, reason and the first registration of an answer; the document server's error text
// (without its exception names and separators) as the reason and no status.
void LeRetorno(const QString& resposta, const QString& uf, TXMLCadastro& lido, const CidadeDoCodigo& cidade);

// The infCad elements of an answer of several registrations, in order, each with its tags.
std::vector<QString> ElementosCadastro(const QString& resposta);

// The digits of a text, in order.
QString SoDigitos(const QString& s);

// A text with the HTML character entities of the authority's texts decoded.
QString DecodificaHtml(const QString& s);

}  // namespace sefaz

}  // namespace billing
