#include "platform/db/Sql.h"

namespace platform::db {

QString ArrayText(const std::vector<qint64>& values) {
    QString t = QStringLiteral("{");
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) t += u',';
        t += QString::number(values[i]);
    }
    return t + u'}';
}

QString ArrayText(const QStringList& values) {
    QString t = QStringLiteral("{");
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i) t += u',';
        if (values[i].isEmpty()) {
            t += QStringLiteral("NULL");
            continue;
        }
        QString v = values[i];
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        t += u'"' + v + u'"';
    }
    return t + u'}';
}

Sql::Sql(const QString& text, const QString& databaseName) : q_(nullptr, databaseName) { q_.SetSql(text); }

Sql::Sql(const QString& text, const Params& params, const QString& databaseName) : Sql(text, databaseName) {
    for (int i = 0; i < params.count(); ++i) Bind(params[i].name(), params[i].value());
}

Sql::Sql(const char* utf8Text, const Params& params, const QString& databaseName)
    : Sql(QString::fromUtf8(utf8Text), params, databaseName) {}

Sql& Sql::Bind(const QString& name, const QVariant& value) {
    q_.ParamByName(name).setValue(value);
    return *this;
}

Query& Sql::Open() {
    q_.Open();
    return q_;
}

long long Sql::Exec() {
    q_.ExecSQL();
    return q_.RowsAffected();
}

QVariant Sql::Value() {
    Open();
    return q_.IsEmpty() ? QVariant() : q_.Fields(0).Value();
}

QString Sql::Text() {
    Open();
    return q_.IsEmpty() ? QString() : q_.Fields(0).AsString();
}

}  // namespace platform::db
