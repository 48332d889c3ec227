#pragma once
// Start-up, session take-over and release of the library. The exports of
// Exports.cpp call these.
#include <QString>

typedef struct pg_conn PGconn;

namespace platform::ui {
class Form;
}

namespace velmo {

// Creates the singletons owned by the application object; needs the QApplication (the host
// creates it before it loads the library). Runs once.
void InicializaBiblioteca();
bool BibliotecaInicializada();
// Reads and deletes the "*BDE*" rows of the session table: "name=value" lines.
QString RetornaParametrosSessaoBDE();
void DBSync(PGconn* handle);
void LibExit();
// The billing screen's factory: creates the screen (its creation handlers run) and stores it in
// its global. The billing module registers it; a library without that module says so instead.
using FabricaFaturamento = platform::ui::Form* (*)();
void RegistraFaturamento(FabricaFaturamento fabrica);
// Opens the billing workspace, modal or modeless.
void executa_faturamento(unsigned char modal);
// Modal: the screen is shown only when the server's clock is within three hours of the local
// one, and it is freed afterwards in both cases. Modeless: shown at once, no clock check; the
// screen lives until the library is released.
void ExibeFaturamento(platform::ui::Form* tela, unsigned char modal);
// Creates the screen registered under `nome`, shows it modally and frees it (also on error);
// false, after the message of a screen this build lacks, when no such name is registered.
bool AbreTelaModal(const QString& nome);

}  // namespace velmo
