#pragma once
// A stored procedure run with CALL, its parameters passed by name: IN and INOUT values go in
// bound, OUT positions go in as NULL, and after the call the INOUT and OUT parameters hold what
// the procedure gave back. Errors of the procedure reach the caller as DbError, unchanged.
#include <QString>

#include <vector>

#include "platform/db/Params.h"

namespace platform::db {

enum class DirecaoParam { Entrada, EntradaSaida, Saida };

class StoredProc {
public:
    explicit StoredProc(QString nome = {}, QString databaseName = QStringLiteral("Data_Base"));

    QString StoredProcName;  // "schema.procedure"
    QString DatabaseName;

    // A parameter of the procedure under its own name; adding a name twice gives the first.
    Param& AddParam(const QString& nome, DirecaoParam direcao, FieldType tipo = FieldType::Unknown);
    // An unknown name is an error.
    Param& ParamByName(const QString& nome) { return params_.byName(nome); }
    int ParamCount() const { return params_.count(); }

    void ExecProc();

private:
    Params params_;
    std::vector<DirecaoParam> direcoes_;
};

}  // namespace platform::db
