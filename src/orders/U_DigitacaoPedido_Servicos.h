#pragma once
// The checks of the order browser that the screens putting orders on a load call: a load must
// not mix freight modalities, and a customer with overdue debts goes on a load only when a
// supervisor releases it.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform::ui {
class Form;
}

namespace orders {

// Who let the last order that passed the debtor check into a load, and when (server time).
struct InclusaoRomaneio {
    QString usuarioInclusaoRomaneio;
    QDateTime dataInclusaoRomaneio;
};

// True when the load's orders carry one freight modality (orders without one form a group of
// their own); `validarTipoFreteRomaneio` is the company's VALIDAR_TIPO_FRETE_ROMANEIO (0: no
// check). On False the message was shown.
bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio, int validarTipoFreteRomaneio);
// The same check without its message, for a caller that shows it after undoing its work.
bool TipoFreteUnicoRomaneio(double pSequencialRomaneio, int validarTipoFreteRomaneio);
// The message of a load that mixes freight modalities.
void AvisaTipoFreteMisturado();

// True when the customer may go on a load of the company: no overdue title or returned cheque
// (only looked for when the company's VALIDA_CLIENTE_DEV_ROMANEIO is 1), or a supervisor with
// the right released it. On True `inclusao` holds the session user (or the supervisor) and the
// server time; on False it is left as it was. The login dialog is owned by `dono`.
bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa, InclusaoRomaneio& inclusao,
                                       platform::ui::Form* dono = nullptr);

// Links an order to a load only while it is on no other load (another station may have linked
// it meanwhile: then false and nothing written); records who let it in and when.
bool vinculaPedidoRomaneio(long long pedido, long long romaneio, const QString& usuario, const QDateTime& data, int ordem);
// The load the order stands on now (empty when none), for the message of a lost race.
QString romaneioAtualPedido(long long pedido);
// The message of an order (its number and key) that another station put on a load meanwhile.
QString mensagemPedidoEmOutroRomaneio(long long numeroPedido, long long pedido);

// What the screens that put orders on loads read of the order browser while they are open;
// the browser fills it (a test fills it by hand). The two checks and the inclusion user and
// time are the browser's.
class DigitacaoPedido {
public:
    virtual ~DigitacaoPedido() = default;

    long long empresa = 0;                 // its company combo
    QDate data, dataFinal;                 // its list's period (DATA, DATA_FINAL)
    QDate dataEdit, dataFinalEdit;         // its date edits, as the loading-order screen reads the period
    QString equipeVenda = QStringLiteral("0");  // EqpVenda: the team searched, "0" for none
    QString regiaoVenda = QStringLiteral("0");  // RegVenda: the region searched, "0" for none
    // The user's grants (Q_VerificaPermissao) and the company's settings (Q_Empresa, Q_Parametros).
    int alterarPedidos = 0, visualizaPedidosUsuario = 0;
    int utilizaProducaoEncomenda = 0;
    int utilizaOrdemCarregamento = 0, validarTipoFreteRomaneio = 0;
    QString vFiltro_digitacao_pedido;      // "R": by sales region, else by sales team
    InclusaoRomaneio inclusao;             // usuarioInclusaoRomaneio, dataInclusaoRomaneio

    QString EqpVenda() const { return equipeVenda.trimmed(); }
    QString RegVenda() const { return regiaoVenda.trimmed().isEmpty() ? QStringLiteral("0") : regiaoVenda.trimmed(); }
    virtual bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa, platform::ui::Form* dono) {
        return orders::validaClienteInadimplenteRomaneio(codigoCliente, codigoEmpresa, inclusao, dono);
    }
    virtual bool ValidaTipoFretePedidoRomaneio(double romaneio) {
        return orders::ValidaTipoFretePedidoRomaneio(romaneio, validarTipoFreteRomaneio);
    }
};

}  // namespace orders
