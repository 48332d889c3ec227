#pragma once
// The advances and contract titles of the note supplier's group, in the note company's group,
// still open: the clerk picks those the note takes. Only settled ones are taken, all of the
// picked or none.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(platform::ui::Form* owner = nullptr);

    // The note whose payables take the advances (its key, supplier's CNPJ and company).
    TF_Nota_Entrada_Detalhe_Novo* nota = nullptr;

    platform::db::Query* Q_Titulo_Adiantamento;
    platform::ui::DataSource* DS_Titulo_Adiantamento;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton* SpeedButton1;

    void FormShow(QObject* sender) override;
    void SpeedButton1Click(QObject* sender);
    // Opens the advances of the note's supplier group and company group.
    void Abre(const QVariant& cgcFornecedor, const QVariant& empresa);

private:
    QVariant cgc_, empresa_;
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

// The advance list's columns, as the advance dialogs show them.
void ColunasAdiantamentos(platform::ui::DBGrid& grid);
// "Ordem Compra" shown only when a listed advance has an order; the list back on its first row.
void MostraOrdemCompraAdiantamentos(platform::ui::DBGrid& grid, platform::db::Query& q);

}  // namespace purchase
