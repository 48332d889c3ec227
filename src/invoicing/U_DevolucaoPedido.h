#pragma once
// The database side of a goods return, as the goods-return wizard runs it without its pages:
// the return type of a kind, the recording of a return with the update of the returned order's
// items, and the undoing of both when the process is cancelled.
#include <QString>
#include <QVariant>

#include <vector>

#include "platform/rtl/Decimal.h"

namespace invoicing {

// The kinds of return of the goods-return screen, by their index there.
enum class TipoRetorno {
    Devolucao = 0, Refaturamento, Instrucoes, Bonificacao, RetornoBonificacao, DevolucaoRejeitada, Classificacao,
    DevolucaoTituloPagar, DevolucaoAbatimentoOutraVenda
};
// D, R, B or O by kind; Q for any kind when the goods came back for a weight loss.
QString TipoDevolucao(TipoRetorno tipo, bool quebraPeso);

// One row of the goods-return screen's work list.
struct ItemDevolvido {
    qint64 sequencial_produto = 0;
    rtl::Decimal quantidade;
    rtl::Decimal desconto;
};

struct Devolucao {
    qint64 sequencial_pedido = 0;      // the returned order (also for a grouped one)
    qint64 sequencial_nota_saida = 0;  // the note returned
    qint64 codigo_motivo = 0;
    QString tipo_devolucao;
    qint64 sequencial_pedido_abatimento = 0;  // 0: none
    std::vector<ItemDevolvido> itens;
};

// Records the return (VELMO_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO) and writes every item of
// the work list back onto the returned order (ATUALIZA_PEDIDO, one call per item), all or
// nothing: inside the caller's transaction under a savepoint, else in one of its own. Returns
// the return's key; a failure leaves no trace of the return and raises its error.
qint64 AtualizaPedidoDevolvido(const Devolucao& d);

// Undoes what AtualizaPedidoDevolvido wrote for this return, with the payable links made for it.
void DesfazDevolucao(qint64 idDevolucaoPedido);

}  // namespace invoicing
