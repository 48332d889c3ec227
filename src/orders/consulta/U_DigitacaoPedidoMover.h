#pragma once
// Moves the order browser's current order to another company of the user's (the database
// procedure cancels it there and makes the copy), or undoes a move: the copy and its items and
// integration rows deleted and the source reactivated, all in one transaction or nothing.
#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"

namespace orders {

class TF_DigitacaoPedidoMover : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoMover(platform::ui::Form* owner = nullptr);

    bool vDesfazer = false;
    platform::ui::GroupBox* gbPedidoOrigem;
    platform::ui::Label *txtEmpresa, *txtPedido, *txtAgente, *txtCliente, *txtCategoria, *txtTotalPedido;
    platform::ui::ComboBox* ComboEmpresa;
    platform::db::Query* Q_Empresa;
    platform::ui::SpeedButton* B_Confirmar;

    // The order (the browser's current row) and how the browser's company combo reads.
    void MovePedido(const velmo::telas::MovePedido& pedido);
    void FormShow(QObject* sender) override;
    void B_ConfirmarClick(QObject* sender);
    // The chosen company's code (0 when the list is empty).
    long long EmpresaEscolhida() const;

private:
    platform::db::DataSet* pedido_ = nullptr;
    QString razaoEmpresa_;
    QString campo(const char* nome) const;
    void move();
    void desfaz();
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoMover> F_DigitacaoPedidoMover;

}  // namespace orders
