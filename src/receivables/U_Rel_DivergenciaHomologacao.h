#pragma once
// The report of what the slip-approval check of this session found changed in an approved slip
// configuration: under each account's header (company, bank, agency, account, collection kind)
// one line per changed setting, ordered by the setting. The caller creates the form and
// releases it after use.
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/Form.h"

namespace receivables {

class TF_Rel_DivergenciaHomologacao : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Rel_DivergenciaHomologacao(Form* owner = nullptr);
    platform::db::Query* Q_Divergencia;
    platform::print::Relatorio* ppRelatorio;
    platform::print::ElementoRelatorio* ppLbUsuario;
    platform::print::ElementoRelatorio* ppLbTitulo;

    // Reads the session's divergences again and shows them in the preview; the query is closed
    // again when the preview closes, also after an error.
    void Pr_ImprimeDivergenciaHomologacao();
};

// The slip service prints a run's divergences with this report.
void RegistraRelDivergenciaHomologacao();

}  // namespace receivables
