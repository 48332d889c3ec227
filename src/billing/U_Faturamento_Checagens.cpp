// The billing screen's public checks on a load that the load detail and the closing action call.
#include "billing/U_Faturamento.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"

namespace billing {

// One order with a positive COBRAR_FRETE_VENDA is enough: values 0, null and 1 give a maximum of 1
// and so true. A load without orders has no maximum, which converts to 0 and gives false.
bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio) {
    const QVariant maior = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PEDIDO"), QStringLiteral("MAX(NVL(COBRAR_FRETE_VENDA, 0))"),
                                                    QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), sequencialRomaneio);
    return maior.toDouble() > 0;
}

// Counts the transfer orders that name this load. If there are some, it tells the user itself
// before returning true, so a caller just has to stop and should not show a second message.
bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio) {
    const QVariant ordens = velmo::RetornaValorCampo(QStringLiteral("VELMO_PCP.ORDEM_TRANSFERENCIA"), QStringLiteral("COUNT(1)"),
                                                     QStringLiteral("TRANSF_ROMANEIO"), QString(), sequencial_romaneio);
    if (ordens.toLongLong() <= 0) return false;
    platform::ui::MessageDlg(
        QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de Transferência Abate"),
        platform::ui::MsgDlgType::mtInformation, platform::ui::mbOK);
    return true;
}

}  // namespace billing
