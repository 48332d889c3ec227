#pragma once
// The stock allotted for sale to the sales region (or team) the order browser searches, on the
// browser's day: allotted, sold and left per product, and its report in the preview. The
// company's logo is read once per screen, at its first print.
#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_DigitacaoPedidoConsultaSaldo : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoConsultaSaldo(platform::ui::Form* owner = nullptr);

    QString vFiltro_digitacao_pedido;
    platform::db::Query *Q_ConsultaEstoqueR, *Q_ConsultaEstoqueE;
    platform::ui::DataSource *DS_ConsultaEstoqueR, *DS_ConsultaEstoqueE;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton* SpeedButton1;
    platform::print::Relatorio *RB_RelatorioR, *RB_RelatorioE;
    // How many times the logo was read (once per screen).
    int leiturasLogotipo = 0;

    // The browser's company, day and search: set before the show.
    void ConsultaSaldo(const velmo::telas::ConsultaSaldoPedido& c) { consulta_ = c; }
    void FormShow(QObject* sender) override;
    void SpeedButton1Click(QObject* sender);

private:
    velmo::telas::ConsultaSaldoPedido consulta_;
    bool logoCarregado_ = false;
    QImage logo_;
    platform::print::Relatorio* criaRelatorio(platform::db::DataSet* dados, bool regiao);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoConsultaSaldo> F_DigitacaoPedidoConsultaSaldo;

// Registers the stock query and the order print dialog under their names.
void RegistraRelatoriosPedido();

}  // namespace orders
