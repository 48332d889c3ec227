#pragma once
// The items tab of the return order: the order's items in the grid, the returned products
// added from the goods-return screen's work list, the unit keys, the row total, the price rules
// checked before a row is written, the composition and the delete. Rows are never typed in.
#include <QObject>

#include <functional>
#include <QVariant>

#include "platform/db/DataSet.h"

class QChar;

namespace platform::ui {
class SpeedButton;
}

namespace invoicing {

class TF_DevolucaoDigitacaoPedido;

// Adds the work list's returned products to the order, one item per product it does not hold
// yet; returns how many were added. For a re-billing the item keeps the returned table price.
int AdicionaItensDevolvidos(qint64 sequencialPedido, platform::db::DataSet& trabalho, bool refaturamento);

class ItensDevolucaoPedido : public QObject {
    Q_OBJECT
public:
    // Sets the screen's item query, grid and buttons up.
    explicit ItensDevolucaoPedido(TF_DevolucaoDigitacaoPedido& tela);

    platform::db::UpdateSql UpdQ_Item_Pedido;
    platform::db::Query* Q_PPL_TABELA_PRECO;
    platform::ui::SpeedButton* SpeedButton4;  // deletes the current item

    // The three billing columns, shown when the company bills by its own criterion.
    void MostraColunasFaturamento(bool mostrar);
    // Reopens the items and the order's weight with the totals below the grid.
    void Reabre();

    void b_adicionaClick(QObject* sender);
    void b_ComposicaoClick(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void DBGrid1KeyPress(QChar& key);
    void DBGrid1ColExit(int coluna);
    void Q_Item_PedidoBeforePost(platform::db::DataSet& d);
    void Q_Item_PedidoAfterPost(platform::db::DataSet& d);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool refaturamento() const;
    // Posts and applies the header when it is being typed, with `tambem` in the same transaction,
    // and puts it back in edit state.
    void gravaCabecalho(const std::function<void(bool gravou)>& tambem);
    void focaQuantidade();
    void excluiAgora(const std::function<void()>& tambem, const QString& falha);
    TF_DevolucaoDigitacaoPedido& t_;
    int colunaAnterior_ = -1;
};

}  // namespace invoicing
