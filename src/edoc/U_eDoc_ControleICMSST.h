#pragma once
// What the undo of a load's billing and the opening of a cattle order share on both e-document
// panels: the retained ICMS-ST an undone exit note had consumed given back and its control rows
// removed, the load's reclassification told to the webhook service, and whether an order's
// slaughter lies in a closed SIGSIF reckoning.
#include <QString>
#include <QStringList>

namespace edoc {

class TPainelEDoc;

// For each control row of the exit note, the first row of another exit note of the same entry
// note and material gets as available the entry quantity less all units the other notes used
// (when above 0). Runs inside the caller's open transaction, else in one of its own, committed.
// An exit note that is not a number is refused with a Portuguese error, nothing written.
void restituirICMSSTRetidoNota(const QString& sequencial_nota_saida);
// The exit note's control rows deleted, no commit of its own.
void excluirICMSSTRetidoNota(const QString& sequencial_nota_saida);
// The load text read as a number (0, and so no reclassification, when it does not read as one)
// and told to the webhook; raises "Erro ao comunicar com o WebHooks " + CR + the reason.
void avisarReclassificacaoRomaneio(const QString& romaneio, const QString& operacao);
// The undo of billing ("D") told to the webhook after the undo of each order was committed: a
// failure cannot take the undo back, so each one is written to the panel's log in red (the
// integration registry holds the call itself) and, after the run, shown in one warning. The
// orders are those undone, in order, by their load text.
class AvisoDesfazimento {
public:
    explicit AvisoDesfazimento(TPainelEDoc& painel) : painel_(painel) {}
    void avisa(const QString& romaneio);
    // The warning with every failure, when there was one.
    void mostraFalhas() const;

private:
    TPainelEDoc& painel_;
    QStringList falhas_;
};
// A batch of the order's settlements listed in the closed reckoning (fechamento_data set,
// situation other than "A") of its slaughter day.
bool apuracaoAbateSigSifFechada(long long id_ordem_compra_gado);

}  // namespace edoc
