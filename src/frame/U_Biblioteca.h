#pragma once
// Start-up, session take-over and release of the library. The exports of
// Exports.cpp call these.
#include <QString>

typedef struct pg_conn PGconn;

namespace velmo {

// Creates the singletons owned by the application object; needs the QApplication (the host
// creates it before it loads the library). Runs once.
void InicializaBiblioteca();
bool BibliotecaInicializada();
// Reads and deletes the "*BDE*" rows of the session table: "name=value" lines.
QString RetornaParametrosSessaoBDE();
void DBSync(PGconn* handle);
void LibExit();
// Opens the billing workspace, modal or modeless.
void executa_faturamento(unsigned char modal);

}  // namespace velmo
