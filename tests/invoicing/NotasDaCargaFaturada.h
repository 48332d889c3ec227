#pragma once
// The billing screen on the demo's billed load, with the invoiced-notes screen it created shown
// on that load's notes.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>

#include <functional>
#include <vector>

#include "billing/U_Faturamento.h"
#include "fixtures/Demo.h"
#include "fixtures/Grade.h"
#include "frame/U_Biblioteca.h"
#include "invoicing/U_Nota_Faturada.h"

namespace notasteste {

// The clerk ticks "Faturados", searches, clicks the billed load's row and opens its notes.
inline void MostraNotasDaCargaFaturada() {
    if (!billing::F_Faturamento) velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& fat = *billing::F_Faturamento;
    if (!fat.cbFaturados->Checked()) ASSERT_TRUE(fat.cbFaturados->Press());
    ASSERT_TRUE(fat.B_Localiza->Press());
    ASSERT_TRUE(testes::clicaLinhaMostrando(fat.cxGrid1DBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), demo::RomaneioFaturado));
    ASSERT_EQ(fat.Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger(), demo::RomaneioFaturado);
    ASSERT_TRUE(invoicing::F_Nota_Faturada.Assigned());
    invoicing::F_Nota_Faturada->Show();
}

// Clicks the notes of the list from the top, as the clerk looks for one, until `quer` takes the
// note the list stands on; false when none does.
inline bool clicaNota(const std::function<bool(platform::db::DataSet&)>& quer) {
    auto& g = *invoicing::F_Nota_Faturada->DBGrid1;
    auto& q = *invoicing::F_Nota_Faturada->Q_Nota_Fiscal;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        g.View()->scrollTo(g.View()->model()->index(r, 1));
        testes::clicaLinha(&g, r);
        if (quer(q)) return true;
    }
    return false;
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
