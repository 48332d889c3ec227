// The stage of an outgoing-invoice print benchmark: the user's settings in a temporary folder with the
// Epson queue written to a file there, a database of its own filled by the given SQL, the company set,
// the shared connection on it and the invoiced-notes screen with its print query.
#pragma once

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

#include "BenchDb.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"

namespace bench {

class PalcoImpressao {
public:
    PalcoImpressao(const char* who, const std::string& fill, int empresa)
        : banco_(prepara(who), who), conn(connect(banco_.dsn(), who)) {
        mustRun(conn, fill, who);
        mustRun(conn, "CALL velmo.pkg_velmo__set_empresa(" + std::to_string(empresa) + ")", who);
        db.setHandle(conn);
        tela.sql_impressao = tela.Q_Imprime_Nota->SqlText();
    }
    ~PalcoImpressao() {
        db.close();
        PQfinish(conn);
    }
    // A second session of the same database opens here (another station).
    std::string dsn() const { return banco_.dsn(); }
    PalcoImpressao(const PalcoImpressao&) = delete;
    PalcoImpressao& operator=(const PalcoImpressao&) = delete;

private:
    QTemporaryDir pasta_;
    // Runs before the database is made: the settings folder must exist when the screen reads it.
    std::string prepara(const char* who) {
        QCoreApplication::setOrganizationName(QStringLiteral("velmo-bench"));
        QCoreApplication::setApplicationName(QString::fromLatin1(who));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.path());
        QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pasta_.filePath(QStringLiteral("epson.prn")));
        return std::string("velmo_bench_") + who;
    }
    OwnDatabase banco_;

public:
    PGconn* conn;
    platform::db::Database db{QStringLiteral("Data_Base")};
    invoicing::TF_Nota_Faturada tela;
};

}  // namespace bench
