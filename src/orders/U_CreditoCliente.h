#pragma once
// The customer's credit position and the three limit tests, as the order detail and the load
// detail use them: the credit query with its live or replicated text, the replicated history's
// refresh (at most three tries, one second apart after a failure, once per customer until it
// changes) and the credit, per-order and per-day tests. What the screens do differently is
// RegrasCredito; each screen keeps its own panel and its own loader around this.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"

namespace orders {

struct RegrasCredito {
    // A payment species of type "CT" (card) passes the credit and the per-order tests.
    bool cartaoIsento = true;
    // A customer's per-order limit of exactly 0 takes its chain head's limit.
    bool limitePedidoDaRede = true;
    // The day's orders of the whole chain count when the chain head has a per-order limit.
    bool diaPelaRede = true;
    // A day whose other orders already reach the limit refuses any further value (otherwise the
    // per-day test then passes).
    bool diaEsgotadoRecusa = true;
};

// The order whose customer's figures are read.
struct PedidoCredito {
    QVariant codigoCliente, codigoEmpresa, sequencialPedido, sequencialCategoria, dataEntrega, condicaoPagamento;
    QDateTime dataEmissao;
    QString tipoEspecie;
};

class CreditoCliente : public QObject {
    Q_OBJECT
public:
    CreditoCliente(QObject* dono, const RegrasCredito& regras);

    platform::db::Query* Q_Credito_Cliente;
    // The two texts the credit query takes before each opening.
    QString Q_CreditoCliente, Q_CreditoClienteRPL;
    // The screen's loader, run by the tests when the figures are not open (or, in the live mode,
    // before every credit test).
    std::function<void()> carrega;

    // Opens the figures for the order: in the replicated mode the history is refreshed first
    // unless `executou` (then set) says it was, for this customer. A refresh that fails three
    // times says so once. Inside an open transaction the refresh runs on a short session of its
    // own, so the caller's transaction is neither committed nor broken.
    void Abre(const PedidoCredito& pedido, bool replicado, bool& executou);
    bool Aberto() const;
    rtl::Decimal Valor(const char* coluna) const;

    // True when the pending value is above the available balance and both the category and the
    // customer block by limit; `disponivel` receives the balance.
    bool UltrapassouLimiteCredito(const PedidoCredito& pedido, const rtl::Decimal& valorPendente, bool replicado,
                                  rtl::Decimal* disponivel = nullptr);
    // True when the order's total plus the pending value is above the per-order limit.
    bool UltrapassouLimitePedido(const PedidoCredito& pedido, const rtl::Decimal& totalPedido, const rtl::Decimal& valorPendente);
    // True when the day's other orders plus the order's total and the pending value are above
    // the limit.
    bool UltrapassouLimiteDia(const PedidoCredito& pedido, const rtl::Decimal& totalPedido, const rtl::Decimal& valorPendente);
    // The per-order limit in force (0: none).
    rtl::Decimal LimitePedido();

    // One customer occurrence row, in the caller's transaction.
    // `usuario` is who answers for it (empty: the session's user).
    static void GravaOcorrenciaCliente(const QString& historico, double codigoCliente, const QString& usuario = QString());

private:
    // Runs the loader when `sempre` or the figures are closed; a read error refuses the change
    // with its message (an unreadable limit is never taken as no limit).
    void le(bool sempre);
    void atualizaHistorico(const PedidoCredito& pedido);
    RegrasCredito regras_;
    QVariant clienteAtualizado_;
};

}  // namespace orders
