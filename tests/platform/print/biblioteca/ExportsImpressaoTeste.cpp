// The library's print exports, built with one row of the tests: what a routine's row gives once
// it is in the export table.
#include <QObject>

#include "platform/print/DotMatrixPrinter.h"

namespace exportsteste {
// Prints the owner's name, so the test sees both arguments arrive in their order.
inline void ImpressaoTeste(QObject* dono, platform::print::DotMatrixPrinter* impressora) {
    impressora->Abrir();
    impressora->Imp(1, 1, dono->objectName());
    impressora->Fechar();
}
}  // namespace exportsteste

#define VELMO_TABELA_IMPRESSAO_EXTRA(X) X(ex_impressao_teste_avulsa, B, NotaAvulsa, exportsteste::ImpressaoTeste)
#include "library/ExportsImpressao.cpp"

#include <string>

#define VELMO_SONDA extern "C" __attribute__((visibility("default")))

// What the library's own screens get for a name: the function of its row in the table.
VELMO_SONDA void (*velmo_sonda_localiza_impressao(const char* nome))() {
    try {
        return velmo::LocalizaRotinaImpressao(QString::fromUtf8(nome)).funcao;
    } catch (const velmo::ErroCarregandoDll&) {
        return nullptr;
    }
}

// Runs a routine of the owner-and-printer form by name inside the library: an empty text when
// it ran, the error's message when the name cannot be called.
VELMO_SONDA const char* velmo_sonda_executa_impressao(const char* nome, void* dono, void* impressora) {
    static std::string erro;
    erro.clear();
    try {
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromUtf8(nome), static_cast<QObject*>(dono),
                                static_cast<platform::print::DotMatrixPrinter*>(impressora));
    } catch (const velmo::ErroCarregandoDll& e) {
        erro = e.message().toStdString();
    }
    return erro.c_str();
}
