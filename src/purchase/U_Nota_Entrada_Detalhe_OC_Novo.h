#pragma once
// The order history of a purchase-note item: the order item it was bought under (the note
// screen's Q_ItensOrdemCompra) and the notes that delivered that order, with the order item's
// quantity and values. The note screen fills and shows it; it has no behaviour of its own.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_OC_Novo : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_OC_Novo(Form* owner = nullptr);

    platform::ui::DataSource* DS_ItensOrdemCompra = nullptr;
    // The material, as the note screen writes it.
    platform::ui::Label* DBText3 = nullptr;
    platform::ui::DBText *DBTextOrdem = nullptr, *DBTextUnitario = nullptr, *DBTextImpostos = nullptr, *DBTextFrete = nullptr,
                         *DBTextAcrescimos = nullptr, *DBTextDescontos = nullptr, *DBTextTotal = nullptr, *DBTextComprada = nullptr,
                         *DBTextRecebida = nullptr, *DBTextSaldo = nullptr;
    platform::db::Query* Q_Notas = nullptr;
    platform::ui::DataSource* DS_Notas = nullptr;
    platform::ui::DBGrid* grdNotas = nullptr;
};

void RegistraHistoricoOrdemCompra();

}  // namespace purchase
