#pragma once
// The texts of the traceability export: the service settings, the qualifying orders of a load,
// their boxes and the origin of each box (slaughter, boning, farm), the stored texts per load and
// per order, the load's state and the failure notification.

namespace integrations {

extern const char Q_ParametrosSafeTrace_SQL[];
extern const char Q_PedidosSafeTrace_SQL[];
extern const char Q_ModoAbateSafeTrace_SQL[];
extern const char Q_CaixasSafeTrace_SQL[];
extern const char Q_MateriaPrimaSafeTrace_SQL[];
extern const char Q_DbLinkSafeTrace_SQL[];
extern const char Q_OrigemLocalSafeTrace_SQL[];
extern const char Q_OrigemLinkLocalSafeTrace_SQL[];
extern const char Q_OrigemLinkRemotoSafeTrace_SQL[];
extern const char Q_ExisteSafeTrace_SQL[];
extern const char U_SafeTrace_SQL[];
extern const char I_SafeTrace_SQL[];
extern const char Q_ExisteSafeTracePedido_SQL[];
extern const char U_SafeTracePedido_SQL[];
extern const char I_SafeTracePedido_SQL[];
extern const char Q_XMLPedidoSafeTrace_SQL[];
extern const char U_SituacaoSafeTrace_SQL[];
extern const char Q_AutoTextoSafeTrace_SQL[];
extern const char Q_IdSafeTrace_SQL[];
extern const char I_NotificacaoSafeTrace_SQL[];
extern const char Q_RomaneiosPainelSafeTrace_SQL[];
extern const char Q_RomaneioXMLSafeTrace_SQL[];

}  // namespace integrations
