#pragma once
// What the benchmarks of the invoiced-notes screen share, on the library a bench::Biblioteca
// started: the billing screen on the demo's billed load and the invoiced-notes screen shown on
// it with its note detail.
#include <cstdio>

#include "billing/U_Faturamento.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"

namespace bench {

// The shown list, or null when the load or its screens are missing (said on stderr).
inline invoicing::TF_Nota_Faturada* AbreNotasFaturadas(const char* quem) {
    velmo::RegistraFaturamento(&billing::CriaFaturamento);
    invoicing::RegistraNotaFaturada();
    invoicing::RegistraFaturamentoNotaSaida();
    velmo::executa_faturamento(0);
    billing::TF_Faturamento& f = *billing::F_Faturamento;
    f.cbFaturados->SetChecked(true);
    f.B_Localiza->Press();
    if (!f.Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), demo::RomaneioFaturado) || !invoicing::F_Nota_Faturada ||
        !invoicing::F_Nota_Faturada->F_Faturamento_Nota_Saida) {
        std::fprintf(stderr, "%s: the billed load or its screens are missing\n", quem);
        return nullptr;
    }
    invoicing::F_Nota_Faturada->Show();
    return invoicing::F_Nota_Faturada.get();
}

// The screens closed, before the library ends.
inline void FechaNotasFaturadas() {
    if (billing::F_Faturamento) billing::F_Faturamento->Free();
}

}  // namespace bench
