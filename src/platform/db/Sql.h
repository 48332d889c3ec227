#pragma once
// A one-off statement: its text, its parameters bound by name (values never go into the text),
// then opened for its rows or executed. The statement runs on its own query object on the named
// database, so it never disturbs a screen's datasets.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

namespace platform::db {

// A list bound as one parameter, read in the text as an array (CAST(:IDS AS numeric[])): the
// server's array text of the values, each text quoted (an empty one goes as NULL, as every bound text does).
QString ArrayText(const std::vector<qint64>& values);
QString ArrayText(const QStringList& values);

class Sql {
public:
    explicit Sql(const QString& text, const QString& databaseName = QStringLiteral("Data_Base"));
    // Every parameter of the list goes in by name.
    Sql(const QString& text, const Params& params, const QString& databaseName = QStringLiteral("Data_Base"));
    // A named text of a module's _SQL unit (UTF-8) with its parameters:
    //   Sql(Q_Cliente_SQL, {{"CODIGO_CLIENTE", cliente}}).Value()
    Sql(const char* utf8Text, const Params& params, const QString& databaseName = QStringLiteral("Data_Base"));

    // The value of a parameter, its type taken from the value; an unknown name is an error.
    Sql& Bind(const QString& name, const QVariant& value);
    Sql& Bind(const char* name, const QVariant& value) { return Bind(QString::fromLatin1(name), value); }
    // The parameter itself, for a typed setter.
    platform::db::Param& Param(const QString& name) { return q_.ParamByName(name); }

    // Runs the statement for its rows; the query lives as long as this object.
    Query& Open();
    // Runs a statement that returns no rows; the number of rows it touched.
    long long Exec();
    // The first column of the first row; null when there is no row.
    QVariant Value();
    // The first column of the first row as its text; empty when there is no row.
    QString Text();

    Query& query() { return q_; }

private:
    Query q_;
};

}  // namespace platform::db
