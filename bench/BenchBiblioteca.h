#pragma once
// The library started as the host starts it, for a benchmark of its screens: the benchmark's own
// database with the demo rows and its fixture, every dialog answered by the script, a company
// chosen. Ends the library, the script and the session when it goes.
#include <libpq-fe.h>

#include <initializer_list>
#include <string>

#include "BenchDb.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"

namespace bench {

// The rows that let the benchmark's clerk see what a finance screen lists: every company, with
// `especies` every title species too, and an employee of its own holding the rights `direitos`
// (columns of velmo_rh.funcionario, each set).
inline std::string visibilidade(std::initializer_list<const char*> direitos, bool especies = false) {
    std::string sql =
        "INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa)"
        " SELECT upper(session_user), codigo_empresa FROM velmo_fis.empresa ON CONFLICT DO NOTHING;\n";
    if (especies)
        sql += "INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
               " SELECT sequencial_especie_titulo, upper(session_user) FROM velmo_fin.especie_titulo ON CONFLICT DO NOTHING;\n";
    std::string colunas, valores, muda;
    for (const char* d : direitos) {
        colunas += std::string(", ") + d;
        valores += ", '1'";
        muda += std::string(muda.empty() ? " " : ", ") + d + " = EXCLUDED." + d;
    }
    sql += "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome" + colunas + ") VALUES (98000, upper(session_user), 'Bench'" +
           valores + ") ON CONFLICT (username) DO " + (muda.empty() ? std::string("NOTHING") : "UPDATE SET" + muda) + ";\n";
    return sql;
}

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
