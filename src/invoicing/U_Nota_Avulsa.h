#pragma once
// What the stand-alone invoice layouts may read of the host's stand-alone note screen ("Nota
// Fiscal de Saída Manual"), which the host supplies: its print dialog and the rural property the
// note is delivered to. The screen puts itself in F_Nota_Avulsa while it exists and clears it when
// it goes; a layout that needs it and finds none asks through a dialog of its own.
#include "platform/ui/Dialogs.h"

namespace invoicing {

class TF_Nota_Avulsa {
public:
    virtual ~TF_Nota_Avulsa() = default;
    static constexpr const char* Caption = "Nota Fiscal de Saída Manual";

    platform::ui::DialogoImpressao PrintDialog1;
    qint64 id_propriedade_rural = 0;
};

extern TF_Nota_Avulsa* F_Nota_Avulsa;

}  // namespace invoicing
