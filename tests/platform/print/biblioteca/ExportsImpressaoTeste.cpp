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

#define VELMO_TABELA_IMPRESSAO_EXTRA(X) X(ex_impressao_teste_avulsa, B, exportsteste::ImpressaoTeste)
#include "frame/ExportsImpressao.cpp"
