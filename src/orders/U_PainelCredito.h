#pragma once
// The customer's credit figures as a panel shows them: a grid of label, customer column and
// chain column ("Cliente", "Rede") for the per-order limit, credit limit, category tolerance,
// debit and pending orders (in red) and balance, bound to a credit dataset's columns. The order
// detail and the credit-request detail lay their panels out with it.
class QGridLayout;
class QWidget;

namespace platform::ui {
class DataSource;
class DBEdit;
}  // namespace platform::ui

namespace orders {

struct PainelCredito {
    platform::ui::DBEdit *limitePedidoC, *limitePedidoR, *limiteCreditoC, *limiteCreditoR, *toleranciaC, *toleranciaR,
        *debitoC, *debitoR, *pendentesC, *pendentesR, *saldoC, *saldoR;
    QGridLayout* grade;
    int proximaLinha;  // the grid's first free row
    // The chain column's six figures, shown or hidden together.
    void MostraRede(bool visivel);
};

// Lays the panel out in `painel` (which gets the grid) on `fonte`; each figure shows its field's
// display text, bold, right-aligned, on the button face.
PainelCredito MontaPainelCredito(QWidget* painel, platform::ui::DataSource* fonte);

}  // namespace orders
