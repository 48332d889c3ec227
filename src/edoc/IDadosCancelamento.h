#pragma once
// What the cancellation dialog of the in-process panel answers, and how the panel gets one: the
// dialog lives with the invoiced notes and registers its maker at the library's start-up, so
// the panel neither links nor sets the dialog's widgets.
#include <QString>

#include <functional>

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class Form;
}
class QObject;

namespace edoc {

// The dialog's answers, read by the panel's callback when the dialog hands itself over.
class IDadosCancelamento {
public:
    virtual ~IDadosCancelamento() = default;
    virtual QString justificativaCancelamento() const = 0;
    virtual int reimprime() const = 0;
    virtual bool cancelar() const = 0;
    virtual QString motivoCancelamento() const = 0;
    virtual int recepcaoFisica() const = 0;
    virtual int pedidoDestino() const = 0;
    virtual bool variosDocumentosComLeitor() const = 0;
    // Before showing: the justification cleared, and whether an outgoing note is among the
    // notes (1: the reprint choice is offered).
    virtual void limpaJustificativa() = 0;
    virtual void validaReimpressao(int notaSaida) = 0;
};

// The dialog made for the panel's notes (`notas`, edited in memory), its sales parameters,
// whether its load tab is shown, and the callback called with the dialog as sender on OK and
// on destruction. The form also is an IDadosCancelamento.
using FabricaDialogoCancelamento =
    std::function<platform::ui::Form*(platform::ui::Form* dono, platform::db::DataSet* notas, platform::db::DataSet* parametrosVendas,
                                      bool abaRomaneio, std::function<void(QObject*)> retorno)>;
void RegistraDialogoCancelamento(FabricaDialogoCancelamento fabrica);
const FabricaDialogoCancelamento& DialogoCancelamento();

}  // namespace edoc
