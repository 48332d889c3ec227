#pragma once
// The print routines, by name. The export table (library/U_Impressao_Tabela.h) lists every routine once;
// the library exports each with C linkage under its name and registers the same functions here,
// so a screen that prints by a configured name finds the library's own routine, never another
// module's symbol.
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>

#include "platform/rtl/Errors.h"

namespace platform::db {
class Query;
}
namespace platform::print {
class DotMatrixPrinter;
}

namespace velmo {

// How a routine takes its arguments.
enum class FormaArgumentos {
    A,  // the address of the caller's variable that holds its screen
    B,  // the calling screen (owner) and the printer object
    C,  // the addresses of the caller's fields that hold the slip query and the printer object
    D,  // the calling screen (owner), the printer object and the document's key
};

using ExportFormaA = void (*)(void* variavelTela);
using ExportFormaB = void (*)(void* dono, void* impressora);
using ExportFormaC = void (*)(void* campoConsulta, void* campoImpressora);
using ExportFormaD = void (*)(void* dono, void* impressora, double chave);

// The document a routine prints; each kind has one argument form.
enum class TipoDocumento {
    NotaSaida,
    NotaSaidaAvulsaServico,
    NotaDevolucao,
    NotaAvulsa,
    Duplicata,
    CertificadoSanitario,
    GuiaTransito,
    Boleto,
    FreteCTRC,  // form A: the address of the freight bill list's variable
    NotaEntrada,  // form D: the purchase-note list, its printer and the note's key
};

struct RotinaImpressao {
    const char* nome;
    FormaArgumentos forma;
    void (*funcao)();  // the export, of the type of its form; null while the routine is not built
    TipoDocumento tipo;
};

// The print routine cannot be called: no name, or no routine of that name and form.
class ErroCarregandoDll : public rtl::Exception {
public:
    ErroCarregandoDll() : rtl::Exception(QStringLiteral("erro tratado")) {}
};

// Adds rows to the table the lookups read (the library does it for its exports when loaded).
void RegistraRotinasImpressao(const RotinaImpressao* rotinas, std::size_t quantidade);

// The routine of a configured name: trimmed, then matched exactly, letter case included; a name
// that is not in the table, or whose routine is not built yet, raises ErroCarregandoDll.
const RotinaImpressao& LocalizaRotinaImpressao(const QString& nomeConfigurado);

// Calls the routine with the arguments of its form; a routine of another form or of another
// kind than the site expects is not called (ErroCarregandoDll, as for a name not found).
void ExecutaImpressao(TipoDocumento tipo, const QString& nome, void* variavelTela);
void ExecutaImpressao(TipoDocumento tipo, const QString& nome, QObject* dono,
                      platform::print::DotMatrixPrinter* impressora);
void ExecutaImpressao(TipoDocumento tipo, const QString& nome, platform::db::Query** campoConsulta,
                      platform::print::DotMatrixPrinter** campoImpressora);
void ExecutaImpressao(TipoDocumento tipo, const QString& nome, QObject* dono, platform::print::DotMatrixPrinter* impressora,
                      double chave);

// The dispatch sites: runs the call; a routine that cannot be called is answered with the site's
// message (error icon, OK button) and gives false. Any other error passes on unchanged.
bool ImprimeOuAvisa(const QString& mensagem, const std::function<void()>& chamada);

namespace impressao {
// The exports hand their untyped arguments to the routine's own parameter types.
template <class T>
void chamaA(void (*rotina)(T**), void* a) {
    rotina(static_cast<T**>(a));
}
// A routine that reaches its screen through the screen's global variable.
template <class T>
void chamaA(void (*rotina)(T*), void* a) {
    rotina(static_cast<T*>(a));
}
template <class O, class P>
void chamaB(void (*rotina)(O*, P*), void* o, void* p) {
    rotina(static_cast<O*>(o), static_cast<P*>(p));
}
template <class O, class P>
void chamaD(void (*rotina)(O*, P*, double), void* o, void* p, double chave) {
    rotina(static_cast<O*>(o), static_cast<P*>(p), chave);
}
template <class Q, class P>
void chamaC(void (*rotina)(Q**, P**), void* q, void* p) {
    rotina(static_cast<Q**>(q), static_cast<P**>(p));
}
}  // namespace impressao

}  // namespace velmo
