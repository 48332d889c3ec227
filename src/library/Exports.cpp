// The library's exports, with C linkage and the names the host calls.
#include <QApplication>

#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_NFSe.h"
#include "frame/U_Biblioteca.h"
#include "library/RegistroTelas.h"
#include "printing/ContextoImpressaoHost.h"

#define VELMO_EXPORT extern "C" __attribute__((visibility("default")))

// The library's main block (InicializaBiblioteca) runs at the first call of DBSync rather than
// inside dlopen: the static objects of the library's other modules are not yet constructed
// while the loader runs this unit's initialisers.

// handle: the host's open PGconn*; the first and third arguments are ignored. The screens are
// registered here, at the start, so that whatever the host calls next finds them.
VELMO_EXPORT void DBSync(void*, void* handle, void*) {
    velmo::DBSync(static_cast<PGconn*>(handle));
    velmo::RegistraTelasDaBiblioteca();
}

VELMO_EXPORT void executa_faturamento(void*, unsigned char modal) {
    velmo::RegistraTelasDaBiblioteca();
    velmo::executa_faturamento(modal);
}

// Shows one of the library's screens that no screen opens (the order browser, for one) by its
// registered name, modally; 0 when it was shown, 3 when this build has no screen of that name.
VELMO_EXPORT int velmo_abre_tela(const char* nome) {
    velmo::RegistraTelasDaBiblioteca();
    return velmo::AbreTelaModal(QString::fromUtf8(nome ? nome : "")) ? 0 : 3;
}

// The NFS-e tab of the e-document panel on the given service notes, as an issuing program opens
// it (no screen of the library does): 0 when shown, 1 when refused (the reason shown on screen).
VELMO_EXPORT int velmo_gerencia_nfse(const long long* notas, int quantidade) {
    velmo::RegistraTelasDaBiblioteca();
    QList<long long> ids;
    for (int i = 0; i < quantidade; ++i) ids << notas[i];
    return edoc::GerenciarNFSeNotas(ids) ? 0 : 1;
}

// The print context of the outgoing-invoice exports for a host that prints by note key: the
// invoiced-notes screen with the keys selected; the result is the exports' argument.
VELMO_EXPORT void* velmo_contexto_impressao_notas(const long long* chaves, int quantidade) {
    return printing::PreparaContextoImpressao(std::vector<long long>(chaves, chaves + (quantidade > 0 ? quantidade : 0)));
}

// Runs a print routine by name on outgoing-note keys, as `velmo-host print` does: 0 printed, 1
// refused or failed (the reason shown on screen), 3 no routine of that name in this build.
VELMO_EXPORT int velmo_imprime_por_chaves(const char* rotina, const long long* chaves, int quantidade) {
    return int(printing::ImprimePorChaves(QString::fromUtf8(rotina ? rotina : ""),
                                          std::vector<long long>(chaves, chaves + (quantidade > 0 ? quantidade : 0))));
}

VELMO_EXPORT void LibExit() {
    // The company's e-document parameters (with its certificate password) end with the library.
    edoc::LimpaParametrosEDoc();
    velmo::LibExit();
}
