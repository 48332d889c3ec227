#pragma once
// The library started as the host starts it, for a benchmark of its screens: the benchmark's own
// database with the demo rows and its fixture, every dialog answered by the script, a company
// chosen. Ends the library, the script and the session when it goes.
#include <libpq-fe.h>

#include <string>

#include "BenchDb.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"

namespace bench {

class Biblioteca {
public:
    Biblioteca(const std::string& banco, const char* quem, const std::string& fixture, int empresa)
        : banco_(banco, quem), conn(connect(banco_.dsn(), quem)) {
        loadDemo(conn, quem);
        mustRun(conn, fixture, quem);
        // Any dialog not scripted is answered at once: a benchmark waits for nobody.
        platform::ui::DialogService::Instance().SetScript(&script);
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        db().exec(QStringLiteral("CALL velmo.pkg_velmo__set_empresa(%1)").arg(empresa));
    }
    ~Biblioteca() {
        velmo::LibExit();
        platform::ui::DialogService::Instance().SetScript(nullptr);
        PQfinish(conn);
    }
    Biblioteca(const Biblioteca&) = delete;
    Biblioteca& operator=(const Biblioteca&) = delete;

    platform::db::Database& db() { return *velmo::DataModule_Library->Database1; }
    // For a second, raw connection of the bare side.
    const std::string& dsn() const { return banco_.dsn(); }

private:
    const OwnDatabase banco_;

public:
    PGconn* const conn;
    platform::ui::DialogScript script;
};

}  // namespace bench
