#include "integrations/Webhooks_API_Json.h"

#include <QDateTime>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"

namespace integrations {

using platform::db::FieldType;

QByteArray TextoJson(const QString& texto) { return QByteArray::fromStdString(nlohmann::json(texto.toStdString()).dump()); }

bool NumeroJson(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    return numero.match(texto).hasMatch();
}

void TJsonObjeto::nome(const QString& n) {
    if (!corpo_.isEmpty()) corpo_ += ',';
    corpo_ += TextoJson(n) + ':';
}

TJsonObjeto& TJsonObjeto::Texto(const QString& n, const QString& valor) {
    nome(n);
    corpo_ += TextoJson(valor);
    return *this;
}

TJsonObjeto& TJsonObjeto::Numero(const QString& n, const QString& numero) {
    if (!NumeroJson(numero))
        throw rtl::Exception(QStringLiteral("O valor de \"%1\" não é um número: \"%2\".").arg(n, numero));
    nome(n);
    corpo_ += numero.toLatin1();
    return *this;
}

TJsonObjeto& TJsonObjeto::Valor(const QString& n, const QByteArray& json) {
    nome(n);
    corpo_ += json;
    return *this;
}

TJsonObjeto LinhaJson(platform::db::DataSet& ds) {
    TJsonObjeto o;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        platform::db::Field& f = ds.Fields(i);
        const QString nome = f.ServerName().toLower();
        if (f.IsNull()) {
            o.Valor(nome, "null");
            continue;
        }
        switch (f.DataType()) {
        case FieldType::Integer:
        case FieldType::LargeInt:
            o.Numero(nome, QString::number(f.AsInteger()));
            break;
        case FieldType::Numeric: {
            const QString texto = f.AsNumericText();
            if (NumeroJson(texto)) o.Numero(nome, texto);
            else o.Valor(nome, "null");  // NaN has no JSON form
            break;
        }
        case FieldType::Float:
            o.Numero(nome, QString::number(f.AsFloat(), 'g', 17));
            break;
        case FieldType::Boolean:
            o.Valor(nome, f.AsBoolean() ? "true" : "false");
            break;
        case FieldType::Date:
        case FieldType::DateTime:
            o.Texto(nome, f.AsDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            break;
        default:
            o.Texto(nome, f.AsString());
            break;
        }
    }
    return o;
}

QByteArray LinhasJson(platform::db::DataSet& ds) {
    QByteArray lista = "[";
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (lista.size() > 1) lista += ',';
        lista += LinhaJson(ds).ToJson();
    }
    return lista + ']';
}

}  // namespace integrations
