#include "frame/U_VELMO.h"
#include "platform/rtl/Mask.h"

#include <QHash>
#include <QRegularExpression>

#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"

using platform::db::DbError;
using platform::db::Query;
using platform::db::Sql;

namespace velmo {

namespace {

const QRegularExpression& identifierPattern() {
    static const QRegularExpression ok(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    return ok;
}

// Table and column names come from the callers' fixed texts; anything else is refused before
// it reaches the server.
QString checkedIdentifier(const QString& name) {
    const QString t = name.trimmed();
    if (!identifierPattern().match(t).hasMatch()) throw DbError(QStringLiteral("Nome inválido: %1").arg(name));
    return t;
}

// The column expressions the screens pass: columns, numbers, quoted texts, the aggregate and
// null-replacing functions of a fixed list, arithmetic, an optional alias. The text is rebuilt
// from its tokens (NVL becomes COALESCE); anything else is refused.
class LookupExpression {
public:
    explicit LookupExpression(const QString& text) : src_(text) { tokenize(); }

    QString sql() {
        pos_ = 0;
        out_.clear();
        expression();
        if (peek().kind == Tok::Ident && peek().text.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
            take();
            if (peek().kind != Tok::Ident) fail();
            out_ += QStringLiteral(" AS ") + take().text;
        } else if (peek().kind == Tok::Ident && !isFunction(peek().text)) {
            out_ += QStringLiteral(" ") + take().text;   // alias
        }
        if (peek().kind != Tok::End) fail();
        return out_;
    }

private:
    enum class Tok { Ident, Number, Text, Punct, End };
    struct Token {
        Tok kind;
        QString text;
    };

    [[noreturn]] void fail() const {
        throw DbError(QStringLiteral("Expressão de coluna não permitida: %1").arg(src_));
    }

    static bool isFunction(const QString& name) {
        static const QStringList allowed = {"COUNT", "SUM", "MIN", "MAX", "AVG", "NVL", "COALESCE",
                                            "UPPER", "LOWER", "TRIM", "ROUND", "ABS"};
        return allowed.contains(name.toUpper());
    }

    void tokenize() {
        static const QRegularExpression tok(QStringLiteral(
            R"(\s*(?:([A-Za-z_][A-Za-z0-9_$#]*(?:\.[A-Za-z_][A-Za-z0-9_$#]*){0,2})|(\d+(?:\.\d+)?)|('(?:[^']|'')*')|([(),*+\-/])))"));
        qsizetype i = 0;
        while (i < src_.size()) {
            if (src_.mid(i).trimmed().isEmpty()) break;
            auto m = tok.match(src_, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch() || m.capturedLength() == 0) fail();
            if (m.capturedLength(1)) toks_.push_back({Tok::Ident, m.captured(1)});
            else if (m.capturedLength(2)) toks_.push_back({Tok::Number, m.captured(2)});
            else if (m.capturedLength(3)) toks_.push_back({Tok::Text, m.captured(3)});
            else toks_.push_back({Tok::Punct, m.captured(4)});
            i += m.capturedLength();
        }
        toks_.push_back({Tok::End, {}});
    }

    const Token& peek() const { return toks_[size_t(pos_)]; }
    Token take() { return toks_[size_t(pos_++)]; }
    bool punct(const char* p) const { return peek().kind == Tok::Punct && peek().text == QLatin1String(p); }

    void expression() {
        term();
        while (punct("+") || punct("-") || punct("*") || punct("/")) {
            out_ += QStringLiteral(" ") + take().text + QStringLiteral(" ");
            term();
        }
    }

    void term() {
        const Token& t = peek();
        if (punct("-")) {
            out_ += take().text;
            term();
        } else if (punct("(")) {
            out_ += take().text;
            expression();
            if (!punct(")")) fail();
            out_ += take().text;
        } else if (t.kind == Tok::Number || t.kind == Tok::Text) {
            out_ += take().text;
        } else if (t.kind == Tok::Ident && toks_[size_t(pos_ + 1)].kind == Tok::Punct && toks_[size_t(pos_ + 1)].text == QLatin1String("(")) {
            const QString name = take().text.toUpper();
            if (!isFunction(name)) fail();
            out_ += (name == QLatin1String("NVL") ? QStringLiteral("COALESCE") : name) + take().text;
            if (name == QLatin1String("COUNT") && punct("*")) {
                out_ += take().text;
            } else {
                if (peek().kind == Tok::Ident && peek().text.compare(QLatin1String("DISTINCT"), Qt::CaseInsensitive) == 0)
                    out_ += take().text.toUpper() + QStringLiteral(" ");
                expression();
                while (punct(",")) {
                    out_ += take().text + QStringLiteral(" ");
                    expression();
                }
            }
            if (!punct(")")) fail();
            out_ += take().text;
        } else if (t.kind == Tok::Ident && !isFunction(t.text)) {
            out_ += take().text;
        } else {
            fail();
        }
    }

    QString src_;
    std::vector<Token> toks_;
    int pos_ = 0;
    QString out_;
};

// A comma-separated list of column expressions ("*" alone is every column).
QString checkedColumns(const QString& list) {
    if (list.trimmed() == QLatin1String("*")) return QStringLiteral("*");
    QStringList parts;
    int depth = 0;
    bool quoted = false;
    QString cur;
    for (QChar c : list) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u'(') ++depth;
        if (!quoted && c == u')') --depth;
        if (!quoted && depth == 0 && c == u',') {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur;
    QStringList out;
    for (const QString& p : parts) out << LookupExpression(p).sql();
    return out.join(QStringLiteral(", "));
}

// The key as the text the server converts back to the column's type.
QString keyText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: return v.toString();
    }
}

void lookupSql(Query& q, const QString& tabela, const QString& colunas, const QString& colunaChave,
               const QString& condicaoExtra, const platform::db::Params& parametros) {
    q.SetSql(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + checkedIdentifier(tabela) +
             QStringLiteral(" WHERE ") + checkedIdentifier(colunaChave) + QStringLiteral(" = :1"));
    if (!condicaoExtra.isEmpty()) q.AddSql(QStringLiteral("AND (") + condicaoExtra + QStringLiteral(")"));
    for (int i = 0; i < parametros.count(); ++i) {
        platform::db::Param* p = q.ParamsList().find(parametros[i].name());
        if (p) *p = parametros[i];
    }
}

}  // namespace

QVariant RetornaConfig(const QString& coluna) {
    Sql consulta(QStringLiteral("SELECT ") + checkedIdentifier(coluna) + QStringLiteral(" FROM VELMO.CONFIG_VELMO"));
    return consulta.Value();
}

QVariant RetornaValorCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                           const QString& condicaoExtra, const QVariant& valorChave,
                           const platform::db::Params& parametros) {
    Query q;
    lookupSql(q, tabela, LookupExpression(coluna).sql(), colunaChave, condicaoExtra, parametros);
    q.ParamByName(QStringLiteral("1")).setAsString(keyText(valorChave));
    q.Open();
    if (q.IsEmpty()) return {};
    return q.Fields(0).Value();
}

std::unique_ptr<platform::db::Params> RetornaRegistro(const QString& tabela, const QString& colunas,
                                                      const QString& colunaChave, const QString& condicaoExtra,
                                                      const QVariant& valorChave,
                                                      const platform::db::Params& parametros) {
    Query q;
    lookupSql(q, tabela, checkedColumns(colunas), colunaChave, condicaoExtra, parametros);
    q.ParamByName(QStringLiteral("1")).setValue(valorChave);
    q.Open();
    if (q.IsEmpty()) return nullptr;
    auto out = std::make_unique<platform::db::Params>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        platform::db::Field& f = q.Fields(i);
        platform::db::Param& p = out->add(f.FieldName());
        p.setDataType(f.DataType());
        // Numbers in the form the database reads back, so the list can bind other statements.
        switch (f.DataType()) {
        case platform::db::FieldType::Integer: case platform::db::FieldType::LargeInt:
        case platform::db::FieldType::Float: case platform::db::FieldType::Numeric:
            p.setValue(f.IsNull() ? QStringLiteral("") : f.AsNumericText());
            break;
        default:
            p.setValue(f.IsNull() ? QStringLiteral("") : f.AsString());
        }
    }
    return out;
}

QDateTime RetornaDataServidor() {
    Sql consulta(QString::fromUtf8(RetornaDataServidor_SQL));
    auto& q = consulta.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

QString RetornaUsuario() {
    Sql consulta(QString::fromUtf8(RetornaUsuario_SQL));
    auto& q = consulta.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

long long RetornaCodigoUsuario() {
    Sql consulta(QString::fromUtf8(RetornaCodigoUsuario_SQL));
    auto& q = consulta.Open();
    return q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger();
}

QVariant RetornaEmpresa() {
    Sql consulta(QString::fromUtf8(RetornaEmpresa_SQL));
    auto& q = consulta.Open();
    if (q.FieldByName(QStringLiteral("EMPRESA")).IsNull()) return {};
    return q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

QString RetornaNomeEmpresa(long long codigoEmpresa) {
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    Sql consulta(QString::fromUtf8(RetornaNomeEmpresa_SQL));
    auto& q = consulta.Bind("empresa", codigoEmpresa).Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

QImage RetornaLogotipo() {
    // A logo is decoration: no logo, a broken one or a failed read all give no picture.
    try {
        Sql consulta(QString::fromUtf8(RetornaLogotipo_SQL));
        auto& q = consulta.Open();
        if (q.IsEmpty() || q.Fields(0).IsNull()) return {};
        return QImage::fromData(q.Fields(0).AsBytes());
    } catch (...) {
        return {};
    }
}

QString RetornaRamoAtividade(long long codigoEmpresa) {
    return Sql(QString::fromUtf8(RetornaRamoAtividade_SQL))
        .Bind("CODIGO_EMPRESA", codigoEmpresa)
        .Text();
}

bool RamoFrigOuSoap(const QString& ramo) { return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"); }

QString MascaraEdicao(const QString& mascara) { return rtl::ToQtInputMask(mascara).mask; }

QString RetornaNomeBanco() {
    return Sql(QString::fromUtf8(RetornaNomeBanco_SQL)).Text();
}

long long RetornaSequencia(const QString& nomeSequencia) {
    const QString nome = nomeSequencia.trimmed();
    try {
        // The name goes to nextval as a bound text: the server resolves it as a sequence name.
        Sql consulta(QString::fromUtf8(RetornaSequencia_SQL));
        return consulta.Bind("nome", nome).Open().FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger();
    } catch (const std::exception&) {
        throw rtl::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

QString RetornaNomeMes(int mes) {
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12) throw rtl::EConvertError(QStringLiteral("Mês inválido: %1").arg(mes));
    return QString::fromUtf8(nomes[mes - 1]);
}

}  // namespace velmo
