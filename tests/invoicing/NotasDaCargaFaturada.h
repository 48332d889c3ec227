#pragma once
// The billing screen on the demo's billed load, with the invoiced-notes screen it created shown
// on that load's notes.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>

#include <vector>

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

// These notes picked in the list's grid, in this order, the first of them current.
inline void SelecionaNotas(const std::vector<long long>& notas) {
    auto& g = *invoicing::F_Nota_Faturada->DBGrid1;
    if (!notas.empty()) ASSERT_TRUE(invoicing::F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", notas.front()));
    g.View()->clearSelection();
    for (long long n : notas)
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.Value(g.RecordOfViewRow(r), "SEQUENCIAL_NOTA_SAIDA").toLongLong() == n)
                g.View()->selectionModel()->select(g.View()->model()->index(r, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(g.SelectedRecords().size(), notas.size());
}

}  // namespace notasteste
