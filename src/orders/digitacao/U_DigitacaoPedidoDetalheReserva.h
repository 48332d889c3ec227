#pragma once
// Box and pallet reservations of an order item: the " Reservas " group of the item screen's
// criteria tab and its two selection dialogs. Reservations are written at once, in one
// transaction per "&Reservar", for a saved item only; a box or pallet holds one active
// reservation (the station that comes second is told), and an item never gets more units than
// it holds.
#include <QPointer>

#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_DigitacaoPedidoDetalheProduto;
class ReservaItem;

// The selection of boxes or pallets of the item's product: ticked rows are reserved.
class SelecaoReserva : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    enum class Tipo { Caixa, Pallet };
    SelecaoReserva(Form* owner, ReservaItem& reservas, Tipo tipo);

    platform::ui::Edit* Word_Search;
    platform::ui::Button *B_Pesquisa, *b_SelecionarTodos, *b_DesmarcarTodos;
    platform::ui::Grid* grd_Selecao;
    platform::db::Query* Q_Selecao;
    platform::db::UpdateSql UPD_Selecao;
    platform::ui::DataSource* DS_Selecao;
    QString SQL_Original;
    const Tipo tipo;

    // Reopens the selection for the item's product, narrowed by the search text.
    void B_PesquisaClick(QObject* sender);
    void MarcaTodos(int valor);
    void B_GravaClick(QObject* sender) override;
    void FormKeyPress(QObject* sender, QChar& key) override;

private:
    ReservaItem& reservas_;
    QString chave() const;
};

class TF_DigitacaoPedidoDetalheReservaPallet : public SelecaoReserva {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheReservaPallet(Form* owner, ReservaItem& reservas);
};

class TF_DigitacaoPedidoDetalheReservaCaixa : public SelecaoReserva {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheReservaCaixa(Form* owner, ReservaItem& reservas);
};

// The " Reservas " group, built into the criteria tab of the item screen.
class ReservaItem : public QObject {
    Q_OBJECT
public:
    explicit ReservaItem(TF_DigitacaoPedidoDetalheProduto& tela);
    platform::ui::GroupBox* gbReservas;
    platform::ui::Grid *DBGridResrvaPallet, *DBGridReservaCaixas;
    platform::ui::SpeedButton *btnReservaPallet, *btnReservaCaixa, *btnExcluiReservaPallet, *btnExcluiReservaCaixa;
    platform::ui::Label *lblTotalDoITemValor, *lblFaltamValor;
    platform::db::Query *Q_ReservaPallet, *Q_ReservaCaixa, *Q_Reserva;
    platform::ui::DataSource *DS_ReservaPallet, *DS_ReservaCaixa;

    void AtualizaDadosReserva();
    // The units the item still lacks (the item's quantity less what is reserved; may be negative).
    long long Faltam() const;
    platform::db::Field& item(const char* nome) const;
    void btnReservaPalletClick(QObject* sender);
    void btnReservaCaixaClick(QObject* sender);
    void btnExcluiReservaPalletClick(QObject* sender);
    void btnExcluiReservaCaixaClick(QObject* sender);

private:
    TF_DigitacaoPedidoDetalheProduto& tela_;
    void abre(SelecaoReserva* dialogo);
    void exclui(platform::db::Query* q, const char* pergunta, const char* sql, const char* chave);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalheReservaPallet> F_DigitacaoPedidoDetalheReservaPallet;
extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalheReservaCaixa> F_DigitacaoPedidoDetalheReservaCaixa;

}  // namespace orders
