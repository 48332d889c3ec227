#pragma once
// What the family engines share to turn a field of a layout into its text: a column's value
// with the field's mask (a date as dd/mm/yyyy, null as empty), and the field's alignment.
#include <QString>

#include "printing/LayoutNotaSaida.h"

namespace platform::db {
class Field;
}

namespace printing {

QString TextoDaColuna(platform::db::Field* f, const QString& mascara);
QString AlinhaCampo(const QString& texto, const Campo& c);
// The cut, the alignment and the prefix of a field, on its raw text.
QString AcabaCampo(QString texto, const Campo& c);
// Pieces of `tamanho` characters, at most `maximo` (0: all), empty pieces left out.
QStringList Pedacos(const QString& texto, int tamanho, int maximo);

// The agricultural-input forms' packaging declaration, before the plant's return point.
extern const char kDeclaracaoEmbalagem[];

// The statement with the layout's tag right after its first keyword.
QString ComEtiqueta(const QString& sql, const QString& etiqueta);

}  // namespace printing
