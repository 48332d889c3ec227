#pragma once
// The read-only viewer of one receivable title, for a screen that lists titles: it opens the
// receivable-title screen on the screen's current title with every edit disabled and only the
// exit enabled, shows the detail modally, releases the title screen and re-enables the screen's
// refresh timer, also when an error interrupts it (the error passes on).
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace invoicing {

// What the viewer reads of the screen that calls it.
class TelaTitulosReceber {
public:
    virtual ~TelaTitulosReceber() = default;
    // The owner of the title screen.
    virtual platform::ui::Form* Tela() = 0;
    // The current row's CODIGO_EMPRESA.
    virtual platform::db::DataSet& Empresa() = 0;
    // The current row's SEQUENCIAL_TITULO_RECEBER.
    virtual platform::db::DataSet& Titulo() = 0;
    virtual platform::ui::Timer& Timer() = 0;
};

void VisualizaTituloReceber(TelaTitulosReceber& tela);
// The same for one title of a company, the title screen owned by `dono`.
void VisualizaTituloReceber(platform::ui::Form* dono, const QVariant& empresa, const QVariant& chave);

}  // namespace invoicing
