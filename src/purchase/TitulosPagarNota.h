#pragma once
// The payables of a purchase note, behind the three buttons of the note screen's payables grid:
// adding what the note still has to cover (a freight note's carrier instalments, or one title
// through the payable screens), changing one through the payable screens, deleting one (or, on a
// freight note with carrier instalments, all of them after a question; an advance or contract
// title is only let go of the note).
#include <QtGlobal>

#include "platform/rtl/Decimal.h"

namespace platform::db {
class DataSet;
class Query;
}

namespace purchase {

class TF_Nota_Entrada_Detalhe_Novo;

void AdicionaTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela);
void ModificaTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela);
void ExcluiTituloPagarNota(TF_Nota_Entrada_Detalhe_Novo& tela);

// The note's payables grid shows its amounts as "1.234,50".
void Q_Titulo_PagarAfterOpen(platform::db::DataSet& d);
// The offsets tab shows its amounts as "1.234,50".
void Q_Titulo_CompensacaoAfterOpen(platform::db::DataSet& d);
// On each row of the payables grid of a note not closed: a retained-tax payable cannot be
// deleted here; any other may while it may be changed.
void Q_Titulo_PagarAfterScroll(TF_Nota_Entrada_Detalhe_Novo& tela);

// True when every retained-at-source tax type of the note's lines that makes payables has its
// title settings for the note's company; otherwise the "Atenção" box lists those without and the
// answer is false.
// Leaving the note's currency: while the note is edited its description follows the code (empty
// for an unknown one); the note's payables take both.
void DBEdit31Exit(TF_Nota_Entrada_Detalhe_Novo& tela);

bool Valida_GeracaoTitPagar_ImpostosRetidos(qint64 Sequencial_Nota_Entrada);

// The settled advances paid for the note's delivered purchase orders, among `adiantamentos`
// (the advance dialog's rows), taken without a question while the note still has something
// to cover, each reported with the part of it the note took.
void VinculaAdiantamentoOrdemCompra(platform::db::Query& adiantamentos, qint64 nota, const rtl::Decimal& total);

}  // namespace purchase
