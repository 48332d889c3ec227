#pragma once
// What a host that prints by note key sets up first: the invoiced-notes screen (created hidden
// when the session has none) with the keys under selection key 0.
#include <QString>

#include <vector>

namespace printing {

// The address of the screen's global variable, the argument of the invoice exports.
void* PreparaContextoImpressao(const std::vector<long long>& chaves);

// What a run of a print routine by note keys ended in.
enum class ResultadoImpressaoHost {
    Impresso = 0,        // the routine ran to its end (a dialog the user cancelled included)
    Recusado = 1,        // refused or failed; the reason was shown on screen
    NaoDisponivel = 3,   // no routine of that name is built
};

// Runs the routine of the export table by its name on outgoing-note keys, with the arguments
// its form takes: the invoice routines on the invoiced-notes screen of those keys; the return-note
// and stand-alone invoice routines on return ids or hand-made note keys, with an owner without a rural property and a printer of their own; a routine
// that prints from a screen a host does not open (slips, duplicates, stand-alone notes) is
// refused with a message naming it. Every failure is shown to the user through the library's
// error handling; nothing escapes.
ResultadoImpressaoHost ImprimePorChaves(const QString& rotina, const std::vector<long long>& chaves);

}  // namespace printing
