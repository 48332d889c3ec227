#pragma once
// One attachment line of a purchase note: the file picked (F3 in the file name too) and its
// description, on the note screen's current attachment row. The note screen numbers, checks and
// stores the line and the file's content.
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public payables::TDialogoAnexo {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(Form* owner = nullptr);
};

// Registers the dialog by its class name; the note screen creates it with itself.
void RegistraAnexosNotaEntrada();

}  // namespace purchase
