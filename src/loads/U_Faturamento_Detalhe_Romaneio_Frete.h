#pragma once
// The freight of the load detail: the tab "Frete" (price table, distance, charges, total), the
// per-order grids of both freight modes, calculating, changing and closing the freight, and the
// ICMS retained on interstate freight. The detail creates one and calls it from its show, its
// page change and its tool-bar buttons.
#include <QObject>
#include <QVariant>

#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace loads {

class TF_Faturamento_Detalhe_Romaneio;

// The ICMS retention on one order's freight.
class TPedidoFrete {
public:
    long long FSeqPedido = 0;
    rtl::Decimal FBase, FAliquota, FCFOP;
    int FIndexGrid = 0;
    // FAliquota % of FBase, to 2 places with ties to the even digit; with pGravar also the
    // order's five retention columns (one statement, exact decimals, no commit of its own).
    rtl::Decimal CalcularManualRetencaoICMSFrete(bool pGravar);
    static rtl::Decimal Retencao(const rtl::Decimal& base, const rtl::Decimal& aliquota);
};

// Fills the retention of every interstate order of an open manual grid (Q_PedidoFrete's rows),
// in grid order: the order's own rate and CFOP when above 0, else the company's; one statement
// per interstate order. The grid is left at its end.
void PreencheRetencaoPedidos(platform::db::DataSet& pedidos, const rtl::Decimal& aliquotaPadrao, const rtl::Decimal& cfopPadrao,
                             TPedidoFrete& pedido);

// Unloading of a load: the price per tonne on the vehicle's capacity while the load fits in it
// (unless the calculation disregards the capacity), else on the load's gross weight; not rounded.
rtl::Decimal ValorDescarga(const rtl::Decimal& porTonelada, const rtl::Decimal& capacidade, const rtl::Decimal& pesoBruto,
                           bool desconsiderarCapacidade);

class FreteRomaneio : public QObject {
    Q_OBJECT
public:
    explicit FreteRomaneio(TF_Faturamento_Detalhe_Romaneio& tela);

    // ---- the tab "Frete" ----
    platform::ui::Panel *pnlTopoFrete, *pnlBonus, *pnlBotoesFrete;
    platform::ui::GroupBox* gbTabelaPreco;
    platform::ui::DBEdit *edtDescricaoTabela, *edtDescricaoFrota, *edtTipoValor, *edtValorTabela, *edtCapacidade,
        *edtCapacidadeKg, *edtDistancia, *edtValorFechado, *edtBonusKm, *edtBonusPeso, *edtTotalTabela, *edtFaixaKm,
        *edtValorKm, *edtValorFrete, *edtValorPedagio, *edtValorSeguro, *edtValorDescarga, *edtDespesaAdicional,
        *edtTotalFrete, *edtPesoBruto, *edtPesoLiquido, *edtPesoBalancao;
    platform::ui::Label *lblValorKm, *lblPesoAcima, *lblFaixa, *lblKm, *lblRS, *lblPorKm, *LbValorFrete, *lblValorEntrega;
    platform::ui::DBCheckBox* cbPagarEntrega;
    platform::ui::SpeedButton* b_AlterarFrete;
    // ---- the per-order grids ----
    platform::ui::Grid *cxGrid1, *grdFreteAutomatico;

    platform::db::Query *Q_TabelaPreco, *Q_Distancia_km, *Qr_TipoTabelaFrete, *Q_ValorFrete, *Q_ValoresTelaAutomatico,
        *Q_VerificaTipoTabelaFrete, *Q_PedidoFrete, *Q_FretePedidoAutomatico;
    platform::ui::DataSource *DS_TabelaPreco, *DS_Distancia_km, *DS_ValorFrete, *DS_PedidoFrete, *DS_FretePedidoAutomatico,
        *DS_PesoBruto, *DS_Pesagem;

    bool vPermiteAlterarPedagio = false, vPermiteAlterarSeguro = false, vPermiteAlterarDescarga = false,
         vPermiteAlterarDespAdic = false;
    QVariant oldRateioFreteManual;
    TPedidoFrete cPedidoFrete;

    // Freight mode of the detail at show.
    void AoExibir();
    // The tab "Frete" became active.
    void AoMudarPagina();
    // Whether this load's freight retains ICMS (decided at show).
    bool ReterICMSFrete();

    void AtualizaValoresTela();
    void HabilitaBotoesFrete();
    void AtualizaFrete();
    void AjustaPainelTabela();
    void validarFreteContainer(bool recalcularTotal);
    void PreencheRetencaoICMSFrete();
    void b_CalcularFreteClick(QObject* sender);
    void b_FecharFreteClick(QObject* sender);
    void b_AlterarFreteClick(QObject* sender);
    void DBEdit101Exit(QObject* sender);

    bool Automatico() const;
    bool Fechado() const;

private:
    TF_Faturamento_Detalhe_Romaneio& t_;
    platform::db::Field& campo(const char* nome) const;
    double romaneio() const;
    void reabre(platform::db::Query* q);
    void abreTabelaPreco();
    void colunasGrid(platform::ui::Grid* g, bool manual);
    void visibilidadeColunas(platform::ui::Grid* g);
    void aposPostManual();
    void guardaTotal(platform::db::Query* q, const char* total);
};

}  // namespace loads
