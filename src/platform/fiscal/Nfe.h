#pragma once
// TX2 documents to NF-e XML of a published layout: every key mapped through the layout's table,
// elements in schema order whatever the TX2 order, empty optional groups left out, values checked
// against type and size, mandatory fields required, the access key's check digit recomputed.
// Every refusal is an ErroKit whose message names the TX2 key (and its line).
#include <QHash>
#include <QString>
#include <vector>

#include "platform/fiscal/Leiaute.h"
#include "platform/fiscal/Tx2.h"

namespace platform::fiscal::nfe {

inline constexpr char kNamespace[] = "http://www.portalfiscal.inf.br/nfe";

// What a converted note carries beside its XML: its key and the kit instructions of its text.
struct Nota {
    QString chave;  // the 44 digits
    bool ignorarModo = false;
    QString impressora;
    QHash<QString, QString> instrucoes;  // lower-case key → value (e-mail lines, printer)
};

struct Resultado {
    QString xml;  // the batch: enviNFe with idLote 1 and one NFe per document, unsigned
    std::vector<Nota> notas;
};

Resultado Converter(const tx2::Lote& lote, const Leiaute& leiaute);

// One document's blocks as the XML of a layout's first group (its root element, no namespace),
// with the same mapping, order and checks as an NF-e; the caller checks its own access key. For
// the kit's other documents.
QByteArray EscreveDocumento(const tx2::Bloco& raiz, const Leiaute& leiaute);

// The check digit of the first 43 digits of an access key (modulus 11, weights 2 to 9).
int DigitoChave(const QString& chave43);

}  // namespace platform::fiscal::nfe
