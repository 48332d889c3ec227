#pragma once
// The published schema check (libxml2): a document the schema refuses raises ErroKit with the
// validator's first refusal told in Portuguese, its line and element.
#include <QByteArray>
#include <QString>

namespace platform::fiscal {

// `esquema` is a file of the kit's schema folder, "nfe-4.00/enviNFe_v4.00.xsd". The schema is
// parsed once per process.
void ValidaEsquema(const QByteArray& xml, const QString& esquema);

// The text canonicalised (C14N 1.0, blanks between elements dropped): two documents that
// differ only in layout of their text compare equal.
QByteArray Canonico(const QByteArray& xml);

}  // namespace platform::fiscal
