#include "platform/db/StoredProc.h"

#include <QRegularExpression>

#include "platform/db/DataSet.h"

namespace platform::db {

namespace {

// Names go into the statement's text, so only plain identifiers are taken.
void confereNome(const QString& nome, bool qualificado) {
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QRegularExpression composto(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    if (!(qualificado ? composto : simples).match(nome).hasMatch())
        throw DbError(qualificado ? QStringLiteral("Nome de procedimento inválido: \"%1\".").arg(nome)
                                  : QStringLiteral("Nome de parâmetro inválido: \"%1\".").arg(nome));
}

bool ehNumeroProc(FieldType t) {
    return t == FieldType::Numeric || t == FieldType::Float || t == FieldType::Integer || t == FieldType::LargeInt;
}

}  // namespace

StoredProc::StoredProc(QString nome, QString databaseName)
    : StoredProcName(std::move(nome)), DatabaseName(std::move(databaseName)) {}

Param& StoredProc::AddParam(const QString& nome, DirecaoParam direcao, FieldType tipo) {
    confereNome(nome, false);
    if (Param* p = params_.find(nome)) return *p;
    direcoes_.push_back(direcao);
    return params_.add(nome).setDataType(tipo);
}

void StoredProc::ExecProc() {
    confereNome(StoredProcName, true);
    QStringList argumentos;
    bool devolve = false;
    for (int i = 0; i < params_.count(); ++i) {
        const QString& n = params_[i].name();
        const bool entra = direcoes_[size_t(i)] != DirecaoParam::Saida;
        devolve = devolve || direcoes_[size_t(i)] != DirecaoParam::Entrada;
        argumentos << QStringLiteral("%1 => %2").arg(n, entra ? QLatin1Char(':') + n : QStringLiteral("NULL"));
    }
    Query q(nullptr, DatabaseName);
    q.SetSql(QStringLiteral("CALL %1(%2)").arg(StoredProcName, argumentos.join(QStringLiteral(", "))));
    for (int i = 0; i < params_.count(); ++i)
        if (direcoes_[size_t(i)] != DirecaoParam::Saida) q.ParamByName(params_[i].name()) = params_[i];
    if (!devolve) {
        q.ExecSQL();
        return;
    }
    q.Open();
    for (int i = 0; i < params_.count(); ++i) {
        if (direcoes_[size_t(i)] == DirecaoParam::Entrada) continue;
        Param& p = params_[i];
        Field* f = q.FindField(p.name());
        if (!f) throw DbError(QStringLiteral("O procedimento %1 não devolveu o parâmetro %2.").arg(StoredProcName, p.name()));
        if (f->IsNull()) p.clear();
        else if (ehNumeroProc(f->DataType())) p.setAsNumeric(f->AsNumericText());
        else p.setValue(f->Value());
    }
}

}  // namespace platform::db
