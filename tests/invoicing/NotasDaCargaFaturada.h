#pragma once
// The billing screen on the demo's billed load, with the invoiced-notes screen it created shown
// on that load's notes.
#include <gtest/gtest.h>

#include "billing/U_Faturamento.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "invoicing/U_Nota_Faturada.h"

namespace notasteste {

inline void MostraNotasDaCargaFaturada() {
    if (!billing::F_Faturamento) velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& fat = *billing::F_Faturamento;
    fat.cbFaturados->SetChecked(true);
    fat.B_Localiza->Press();
    ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
    ASSERT_TRUE(invoicing::F_Nota_Faturada.Assigned());
    invoicing::F_Nota_Faturada->Show();
}

}  // namespace notasteste
