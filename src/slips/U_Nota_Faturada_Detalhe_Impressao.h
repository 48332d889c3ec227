#pragma once
// TF_Nota_Faturada_Detalhe_Impressao: the slips of the notes of a billed load, as the
// invoiced-notes screen opens it. The opener sets the company, chooses the note text (the
// butcher-dealer one for distributed loads), opens the notes and the index titles, and enables
// the date edit when there are titles under an index. This build lists the notes; generating
// and printing their slips is not in it.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace slips {

class TF_Nota_Faturada_Detalhe_Impressao : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(Form* owner = nullptr);
    double Empresa = 0;
    // Q_Nota (parameter romaneio) and its butcher-dealer text; Q_Indice (sequencial_romaneio,
    // nota, sequencial_nota_saida: 0 for every note of the load).
    platform::db::Query *Q_Nota, *Q_NotaMarchant, *Q_Indice;
    platform::ui::DataSource* DS_Nota;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::Label* Label1;
    platform::ui::DateEdit* AdrockDateTimeEdit1;
};

extern platform::ui::GlobalForm<TF_Nota_Faturada_Detalhe_Impressao> F_Nota_Faturada_Detalhe_Impressao;

}  // namespace slips
