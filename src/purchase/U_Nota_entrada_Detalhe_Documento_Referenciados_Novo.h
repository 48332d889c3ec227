#pragma once
// What the note screen asks of its referenced-document dialog while a reference row is posted:
// the kind of the page it shows, the purchase or outgoing note it chose, and that it closes
// once a whole load was referenced. The note screen creates the dialog by name for each add or
// change (a build without it answers "Tela não disponível nesta versão.") and frees it after.
#include <QString>
#include <QVariant>

#include "frame/C_DetailGrid5.h"

namespace purchase {

inline constexpr char kDocumentoReferenciadoNota[] = "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo";

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public velmo::TF_DetailGrid5 {
public:
    using velmo::TF_DetailGrid5::TF_DetailGrid5;

    // The notes chosen through the dialog's look-ups (null until one is chosen).
    QVariant nota_entrada_relacionada, nota_saida_relacionada;

    // The kind of the page shown: "NE", "NS", "RG", "NP" or "CT".
    virtual QString PaginaAtiva() const = 0;
    // The save that runs now ends the dialog instead of starting another row.
    virtual void FechaAposGravar() = 0;
};

}  // namespace purchase
