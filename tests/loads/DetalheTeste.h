#pragma once
// Opens the billing screen on today's list with every state and ticks one load, ready for
// "F&echamento" to open its detail.
#include <gtest/gtest.h>

#include "billing/U_Faturamento.h"
#include "frame/U_VELMO.h"

namespace loadstest {

inline void marcaRomaneio(int romaneio) {
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    billing::TF_Faturamento& f = *billing::F_Faturamento;
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    auto& g = *f.cxGrid1DBTableView1;
    f.MarcaRomaneios(0);
    int linha = -1;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == romaneio) linha = r;
    ASSERT_GE(linha, 0) << "load " << romaneio << " not in today's list";
    g.SetChecked(linha, "SELECAO_EDOC", true);
}

}  // namespace loadstest
