// The print exports, with C linkage, generated from the export table, and their registration in
// the table the library's own screens look names up in. Compiled into the shared library only.
#include "frame/U_Impressao.h"
#include "library/U_Impressao_Tabela.h"

// A build of the library for tests may add rows of its own.
#ifndef VELMO_TABELA_IMPRESSAO_EXTRA
#define VELMO_TABELA_IMPRESSAO_EXTRA(X)
#endif

#define VELMO_EXPORTA_IMPRESSAO extern "C" __attribute__((visibility("default")))
#define VELMO_EXPORTA_A(nome, rotina) \
    VELMO_EXPORTA_IMPRESSAO void nome(void* a) { velmo::impressao::chamaA(&rotina, a); }
#define VELMO_EXPORTA_B(nome, rotina) \
    VELMO_EXPORTA_IMPRESSAO void nome(void* a, void* b) { velmo::impressao::chamaB(&rotina, a, b); }
#define VELMO_EXPORTA_C(nome, rotina) \
    VELMO_EXPORTA_IMPRESSAO void nome(void* a, void* b) { velmo::impressao::chamaC(&rotina, a, b); }
#define VELMO_EXPORTA_D(nome, rotina) \
    VELMO_EXPORTA_IMPRESSAO void nome(void* a, void* b, double c) { velmo::impressao::chamaD(&rotina, a, b, c); }
#define VELMO_DEFINE_EXPORT(nome, forma, tipo, rotina) VELMO_EXPORTA_##forma(nome, rotina)
#define VELMO_SEM_EXPORT(nome, forma, tipo)

VELMO_TABELA_IMPRESSAO(VELMO_DEFINE_EXPORT, VELMO_SEM_EXPORT)
VELMO_TABELA_IMPRESSAO_EXTRA(VELMO_DEFINE_EXPORT)

namespace {

#define VELMO_LINHA_IMPRESSAO(nome, forma, tipo, rotina) \
    {#nome, velmo::FormaArgumentos::forma, reinterpret_cast<void (*)()>(&nome), velmo::TipoDocumento::tipo},
#define VELMO_LINHA_SEM_ROTINA(nome, forma, tipo) \
    {#nome, velmo::FormaArgumentos::forma, nullptr, velmo::TipoDocumento::tipo},

const velmo::RotinaImpressao kRotinasExportadas[] = {
    VELMO_TABELA_IMPRESSAO(VELMO_LINHA_IMPRESSAO, VELMO_LINHA_SEM_ROTINA)
    VELMO_TABELA_IMPRESSAO_EXTRA(VELMO_LINHA_IMPRESSAO)
};

[[maybe_unused]] const bool kRotinasRegistradas = [] {
    velmo::RegistraRotinasImpressao(kRotinasExportadas, sizeof kRotinasExportadas / sizeof kRotinasExportadas[0]);
    return true;
}();

}  // namespace
