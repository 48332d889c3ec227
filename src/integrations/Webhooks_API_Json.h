#pragma once
// JSON texts of the webhook posts, written member by member in the order given: texts escaped,
// numbers from their exact text (never through a binary float), and dataset rows as objects
// whose members are the columns' labels in lower case.
#include <QByteArray>
#include <QString>

namespace platform::db {
class DataSet;
}

namespace integrations {

class TJsonObjeto {
public:
    TJsonObjeto& Texto(const QString& nome, const QString& valor);
    // A number given as its text, written unchanged; a text that is no JSON number raises
    // rtl::Exception naming the member.
    TJsonObjeto& Numero(const QString& nome, const QString& numero);
    // A value already written as JSON (an object, an array).
    TJsonObjeto& Valor(const QString& nome, const QByteArray& json);
    QByteArray ToJson() const { return '{' + corpo_ + '}'; }

private:
    void nome(const QString& nome);
    QByteArray corpo_;
};

// The text as a JSON string.
QByteArray TextoJson(const QString& texto);
// Whether the text is a number in JSON's grammar.
bool NumeroJson(const QString& texto);
// The current row as an object: numbers as numbers, date-times as "yyyy-mm-dd hh:nn:ss", other
// values as texts, nulls as null.
TJsonObjeto LinhaJson(platform::db::DataSet& ds);
// Every row, from the first, as an array of such objects; the dataset ends on its last row.
QByteArray LinhasJson(platform::db::DataSet& ds);

}  // namespace integrations
