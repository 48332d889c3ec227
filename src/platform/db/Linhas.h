#pragma once
// The small questions a routine asks of a dataset and of the shared connection, written once
// instead of in every unit.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

namespace platform::db {

// The dataset is open and holds a row; no dataset holds none.
inline bool TemLinhas(const DataSet* d) { return d && d->Active() && !d->IsEmpty(); }
inline bool TemLinhas(const DataSet& d) { return TemLinhas(&d); }
// The text of the current row's field of that name.
inline QString TextoCampo(DataSet& d, const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).AsString(); }
// The library's shared connection ("Data_Base").
inline Database& BancoPrincipal() { return Database::byName(QStringLiteral("Data_Base")); }

}  // namespace platform::db
