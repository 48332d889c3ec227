#pragma once
// What the benchmarks of the invoiced-notes screen share: the library started on the
// benchmark's connection (company 1, dialogs answered by the script), the billing screen on the
// demo's billed load and the invoiced-notes screen shown on it with its note detail.
#include <libpq-fe.h>

#include <cstdio>

#include "billing/U_Faturamento.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"

namespace bench {

// The shown list, or null when the load or its screens are missing (said on stderr).
inline invoicing::TF_Nota_Faturada* AbreNotasFaturadas(PGconn* conn, platform::ui::DialogScript& script, const char* quem) {
    platform::ui::DialogService::Instance().SetScript(&script);
    velmo::InicializaBiblioteca();
    velmo::DBSync(conn);
    velmo::RegistraFaturamento(&billing::CriaFaturamento);
    invoicing::RegistraNotaFaturada();
    invoicing::RegistraFaturamentoNotaSaida();
    velmo::DataModule_Library->Database1->exec(QStringLiteral("CALL velmo.pkg_velmo__set_empresa(1)"));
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

// The screens closed and the library ended.
inline void FechaNotasFaturadas() {
    if (billing::F_Faturamento) billing::F_Faturamento->Free();
    velmo::LibExit();
    platform::ui::DialogService::Instance().SetScript(nullptr);
}

}  // namespace bench
