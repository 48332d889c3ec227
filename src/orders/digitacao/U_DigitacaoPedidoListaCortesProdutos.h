#pragma once
// The pending and discarded cuts of the order's customer (or of the order alone): the ticked
// pending ones are taken back into the order, as far as stock allows, or discarded for good.
// Both actions commit by themselves.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_DigitacaoPedidoListaCortesProdutos : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoListaCortesProdutos(Form* owner = nullptr);
    platform::ui::SpeedButton *btnRecuperar, *btnDescartar;
    platform::ui::RadioGroup* rdgTipoFiltro;
    platform::ui::PageControl* pgcCortes;
    platform::ui::TabSheet *tabPendentes, *tabDescartados;
    platform::ui::Grid *grdPendentes, *grdDescartados;
    platform::ui::Panel* pnlBotoes;
    platform::ui::Button *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
    platform::db::Query *Q_Pendentes, *Q_Descartados;
    platform::db::UpdateSql UPD_Pendentes;
    platform::ui::DataSource *DS_Pendentes, *DS_Descartados;

    void FormShow(QObject* sender) override;
    void rdgTipoFiltroClick(QObject* sender);
    void btnSelecionarTodosClick(QObject* sender);
    void btnDesmarcarTodosClick(QObject* sender);
    void btnInverterSelecaoClick(QObject* sender);
    void btnDescartarClick(QObject* sender);
    void btnRecuperarClick(QObject* sender);

private:
    void reabre();
    void parametros(platform::db::DataSet& d);
    // Sets the tick of every shown row: 1, 0, or -1 for its opposite.
    void marca(int valor);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoListaCortesProdutos> F_DigitacaoPedidoListaCortesProdutos;

}  // namespace orders
