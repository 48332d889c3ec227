#include "frame/U_VELMO.h"

#include <QRegularExpression>

#include "platform/db/DataSet.h"

using platform::db::DbError;
using platform::db::Query;

namespace velmo {

namespace {

// Column and table names come from the callers' fixed texts; anything else is refused before
// it reaches the server.
const QString& checkedIdentifier(const QString& name) {
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    if (!ok.match(name.trimmed()).hasMatch()) throw DbError(QStringLiteral("Nome inválido: %1").arg(name));
    return name;
}

}  // namespace

QVariant RetornaConfig(const QString& coluna) {
    Query q;
    q.SetSql(QStringLiteral("SELECT ") + checkedIdentifier(coluna).trimmed() + QStringLiteral(" FROM VELMO.CONFIG_VELMO"));
    q.Open();
    if (q.IsEmpty()) return {};
    return q.Fields(0).Value();
}

QDateTime RetornaDataServidor() {
    Query q;
    q.SetSql(QStringLiteral("SELECT velmo.sysdate() \"Data\""));
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

QString RetornaUsuario() {
    Query q;
    q.SetSql(QStringLiteral("SELECT upper(session_user) \"USER\""));
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

QVariant RetornaEmpresa() {
    Query q;
    q.SetSql(QStringLiteral("SELECT velmo.pkg_velmo__get_empresa() EMPRESA"));
    q.Open();
    if (q.FieldByName(QStringLiteral("EMPRESA")).IsNull()) return {};
    return q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

}  // namespace velmo
