#pragma once
// Helpers that change a query's SQL at run time (optional blocks, text replacement), reopen a
// dataset on its current record, and tell whether the record being edited really changed.
#include <QString>
#include <QStringList>

class QObject;

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db

namespace velmo {

// Switches every optional block of each name on or off. A block that is on reads
// "/*N(I)*/ ... /*N(F)*/"; off, it is one comment "/*N(R) ... N(R)*/" whose colons are doubled,
// so the query no longer sees its parameters.
void HabilitaBlocoSQL(platform::db::Query& query, const QStringList& nomes, bool habilita);
// Replaces every occurrence, scanning on after each replacement (a replacement is never rescanned).
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// SubstituiTexto on each line of the query's SQL.
void SubstituiTextoSQL(platform::db::Query& query, const QString& antigo, const QString& novo);
// Closes and reopens, back on the record that was current when it is still there.
void AtualizaDataSet(platform::db::DataSet& dataset);
// Whether the record being edited or inserted holds a change.
bool RegistroAlterado(platform::db::DataSet* query);
// Creates a query on the shared connection with that SQL, opens it and hands it over; the caller
// owns it (also when opening fails: the variable holds it then).
platform::db::Query* AbreQuery(platform::db::Query*& variavel, const QString& sql);
// Closes every open query owned by the form.
void FechaQueries(QObject* form);

}  // namespace velmo
