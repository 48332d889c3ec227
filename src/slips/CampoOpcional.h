#pragma once
// The columns a slip reads from rows that may be missing: a parameter row a company lacks, a
// query that does not select the column.
#include <QString>

namespace platform::db {
class DataSet;
class Field;
}

namespace slips {

// The dataset is open and stands on a row.
bool TemLinha(const platform::db::DataSet* ds);
// The column at the current row; null when there is no dataset, it is closed or empty, or it
// has no such column.
platform::db::Field* CampoOpcional(platform::db::DataSet* ds, const QString& coluna);
// Its text; empty also when the value is null.
QString TextoOpcional(platform::db::DataSet* ds, const QString& coluna);
inline QString TextoOpcional(platform::db::DataSet* ds, const char* coluna) { return TextoOpcional(ds, QString::fromLatin1(coluna)); }

}  // namespace slips
