#pragma once
// The payables of a purchase note, behind the three buttons of the note screen's payables grid:
// adding what the note still has to cover (a freight note's carrier instalments, or one title
// through the payable screens), changing one through the payable screens, deleting one (or, on a
// freight note with carrier instalments, all of them after a question; an advance or contract
// title is only let go of the note).
#include <QtGlobal>

namespace platform::db {
class DataSet;
}

namespace purchase {

class TF_Nota_Entrada_Detalhe_Novo;

void AdicionaTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela);
void ModificaTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela);
void ExcluiTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela);

// The note's payables grid shows its amounts as "1.234,50".
void Q_Titulo_PagarAfterOpen(platform::db::DataSet& d);

// True when every retained-at-source tax type of the note's lines that makes payables has its
// title settings for the note's company; otherwise the "Atenção" box lists those without and the
// answer is false.
bool Valida_GeracaoTitPagar_ImpostosRetidos(qint64 Sequencial_Nota_Entrada);

}  // namespace purchase
