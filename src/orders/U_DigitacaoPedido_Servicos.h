#pragma once
// The checks of the order browser that the screens putting orders on a load call: a load must
// not mix freight modalities, and a customer with overdue debts goes on a load only when a
// supervisor releases it.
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

}  // namespace orders
