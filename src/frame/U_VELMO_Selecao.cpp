// Selection table, audit log and user preferences.
#include <QCheckBox>
#include <QGroupBox>

#include <atomic>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/os/IniText.h"
#include "platform/rtl/Errors.h"

using platform::db::Sql;

namespace velmo {

namespace {

std::atomic<bool> telaListaCriada{false};

QList<QCheckBox*> checkBoxesOf(QGroupBox* grupo) {
    if (!grupo) return {};
    return grupo->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void LimpaClausulaIn(int chave) {
    Sql(QString::fromUtf8(LimpaClausulaIn_SQL)).Bind("Chave", (long long)chave).Exec();
}

void InsereClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    QString texto;
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    // Whole numbers of any width: the dataset layer hands whole NUMERIC values over as 64-bit.
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::Long: case QMetaType::LongLong: case QMetaType::UChar:
        coluna = QStringLiteral("NUMERO ) ");
        texto = QString::number(valor.toLongLong());
        break;
    case QMetaType::Double: case QMetaType::Float:
        coluna = QStringLiteral("NUMERO ) ");
        texto = QString::number(valor.toDouble(), 'g', 15);
        break;
    case QMetaType::QDate:
        coluna = QStringLiteral("DATA )");
        texto = valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        texto = valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        break;
    case QMetaType::QString:
        coluna = QStringLiteral("CARACTER ) ");
        texto = valor.toString();
        break;
    default:   // Boolean, Null, empty, unsigned words and anything else with no column of its own
        throw rtl::Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    Sql(QStringList{QStringLiteral("INSERT INTO VELMO.CLAUSULA_IN ( CHAVE , "), coluna, QStringLiteral("VALUES ( :CHAVE , :DADOS )")}
            .join(u'\n'))
        .Bind("CHAVE", (long long)chave)
        .Bind("DADOS", texto)
        .Exec();
}

void InsereClausulaInNumeros(int chave, const QList<long long>& valores) {
    if (valores.isEmpty()) return;
    QStringList textos;
    textos.reserve(valores.size());
    for (long long v : valores) textos << QString::number(v);
    Sql(QString::fromUtf8(InsereClausulaInNumeros_SQL)).Bind("CHAVE", (long long)chave).Bind("NUMEROS", textos.join(u',')).Exec();
}

void InsereClausulaInTextos(int chave, const QStringList& valores) {
    if (valores.isEmpty()) return;
    QStringList itens;
    itens.reserve(valores.size());
    for (QString v : valores) {
        if (v.isEmpty()) {
            itens << QStringLiteral("NULL");
            continue;
        }
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        itens << u'"' + v + u'"';
    }
    Sql(QString::fromUtf8(InsereClausulaInTextos_SQL))
        .Bind("CHAVE", (long long)chave)
        .Bind("TEXTOS", QString(u'{' + itens.join(u',') + u'}'))
        .Exec();
}

void DefineTelaListaCriada(bool criada) { telaListaCriada = criada; }
bool TelaListaCriada() { return telaListaCriada; }

void GravaLog(const QString& observacao, const QString& acao, const QString& form) {
    const QVariant ativa = RetornaConfig(QStringLiteral("ativa_log_auditoria"));
    if (!ativa.isValid() || ativa.isNull() || ativa.toDouble() != 0) return;
    if (RetornaUsuario() == QLatin1String("VELMO")) return;
    if (!TelaListaCriada()) return;

    platform::db::Database& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    try {
        Sql(QString::fromUtf8(GravaLog_SQL)).Bind("form", form).Bind("action", acao)
                .Bind("log", observacao).Exec();
    } catch (const std::exception&) {
        // The audit never makes its caller fail; a failed insert undid only itself and
        // commits nothing.
        return;
    }
    // The audit row and the session's work so far become permanent together.
    db.commitWork();
}

void GravaPreferenciaUsuario(const QString& form, QGroupBox* grupo) {
    platform::os::IniText ini;
    for (QCheckBox* cb : checkBoxesOf(grupo))
        ini.writeString(cb->objectName(), QStringLiteral("Checked"),
                        cb->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    // The update, or the insert when the user has no row for the form yet, in one statement.
    Sql(QString::fromUtf8(GravaPreferenciaUsuario_SQL))
        .Bind("FORM", form)
        .Bind("PREFERENCIA", ini.toText().toUtf8())
        .Exec();
}

void CarregaPreferenciaUsuario(const QString& form, QGroupBox* grupo) {
    Sql consulta(QString::fromUtf8(CarregaPreferenciaUsuario_SQL));
    auto& q = consulta.Bind("FORM", form).Open();
    const QByteArray bytes = q.IsEmpty() ? QByteArray() : q.Fields(0).AsBytes();
    const platform::os::IniText ini = platform::os::IniText::parse(QString::fromUtf8(bytes));
    for (QCheckBox* cb : checkBoxesOf(grupo)) {
        const QString v = ini.readString(cb->objectName(), QStringLiteral("Checked"),
                                         cb->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        // "True"/"False" or a number (0 is false); a value that is no Boolean leaves the box as
        // it was.
        bool numero = false;
        const double n = v.trimmed().toDouble(&numero);
        if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) cb->setChecked(true);
        else if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) cb->setChecked(false);
        else if (numero) cb->setChecked(n != 0);
    }
}

}  // namespace velmo
