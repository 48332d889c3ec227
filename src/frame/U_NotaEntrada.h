#pragma once
// What the purchase-note screens share with the screens that drive them: the entry-tax rule's
// start in the configuration row, and the flags under which the import screens run unattended.
#include <QVariant>

#include <exception>
#include <functional>

class QObject;
namespace platform::ui {
class Form;
}

namespace velmo {

namespace telas {
struct ImportaXmlCTe;
}

// True while a screen drives an XML import screen without showing it: the import screens then
// show no panel, question or closing message. Whoever sets it puts the old value back.
extern bool ImportacaoXMLEmAndamento;
// True while the note on the purchase-note screen is one the supplier XML import has just
// written; the screen's change actions clear it.
extern bool NotaGeradaPorXML;
// Set by the import save when the note it stored could not be closed (cleared before each
// commit); an unattended caller then records the note as imported with inconsistencies.
extern bool ImportacaoComInconsistencia;

// A run of unattended imports, a caller's loop over its documents: while one is open, the
// hidden screens an import makes for its save are kept for the run's next document instead of
// built again for each, and freed when the outermost run ends (also after an exception).
class LoteImportacaoXML {
public:
    LoteImportacaoXML();
    ~LoteImportacaoXML();
    LoteImportacaoXML(const LoteImportacaoXML&) = delete;
    LoteImportacaoXML& operator=(const LoteImportacaoXML&) = delete;
    static bool Aberto();
    // `libera` runs when the outermost run ends, the last given first; a failure there is
    // dropped (the run's documents are stored by then).
    static void AoTerminar(std::function<void()> libera);
};

// True when the configuration row's `inicio_imposto_entrada_auto` is set (the automatic entry
// taxes are in use); false when it is empty or there is no row.
bool UtilizaImpostoEntradaAutomatico();
// The configuration row's `inicio_imposto_entrada_auto` (a date); Null when it is empty or there
// is no row.
QVariant RetornaInicioImpostoEntradaAutomatico();

// The import screen of a CT-e of this layout version: "3.00" and "4.00" the third generation,
// any other the second.
const char* TelaImportacaoCTe(const QString& versao);
// Enters this CT-e as a purchase note through the hidden import screen of its layout version,
// opened by name with the intent and owned by `dono`; the second generation gets no account or cost object. While it
// runs, `notifica` is the application's exception handler and ImportacaoXMLEmAndamento is true;
// both are put back as they were, also after an exception. Raises kTelaNaoDisponivel when the
// screen is not registered for the intent, and whatever the screen raises.
void ImportaCTeSemUsuario(platform::ui::Form* dono, const QString& versao, telas::ImportaXmlCTe pedido,
                          std::function<void(QObject* sender, const std::exception& e)> notifica);

}  // namespace velmo
