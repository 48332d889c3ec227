#pragma once
// The helper routines every screen calls by name. Each one that reads the database runs its own
// query on the shared connection ("Data_Base") and keeps nothing between calls.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace velmo {

// The value of one column of the configuration row; Null when the table has no row.
QVariant RetornaConfig(const QString& coluna);
// The database server's date and time.
QDateTime RetornaDataServidor();
// The database user, in upper case.
QString RetornaUsuario();
// The session's current company.
QVariant RetornaEmpresa();

}  // namespace velmo
