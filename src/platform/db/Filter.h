#pragma once
// A dataset's filter text (" IMPRESSO = 0 AND NOME <> 'X' "), read once against the dataset's
// fields and evaluated on each record in memory; it never reaches the server. Comparisons
// = <> < > <= >=, IS [NOT] NULL, AND, OR, NOT and parentheses; numbers, 'quoted' texts and
// field names. A comparison with a null value is false.
#include <QString>

#include <memory>

namespace platform::db {

class DataSet;

class FiltroTexto {
public:
    // Raises DbError in Portuguese for a field the dataset does not have or a text that does not
    // parse.
    static std::shared_ptr<const FiltroTexto> compila(const QString& texto, DataSet& ds);
    virtual ~FiltroTexto() = default;
    // Whether the current record of ds passes.
    virtual bool aceita(DataSet& ds) const = 0;
};

}  // namespace platform::db
