#pragma once
// The texts of a load's freight payment: the payments, their components and instalments, their
// choices and the sums the payment dialog checks at its close.
namespace loads {

// The payments of a load (SEQUENCIAL_ROMANEIO) with the responsible's trade name, the bank's
// name and the type's description; their writes by the old id.
extern const char Q_PagamentoFrete_SQL[];
extern const char Q_PagamentoFrete_Insert_SQL[];
extern const char Q_PagamentoFrete_Modify_SQL[];
extern const char Q_PagamentoFrete_Delete_SQL[];
// What a deleted payment (ID_ROMANEIO_PAGAMENTO_FRETE) takes with it.
extern const char Q_ExcluiComponentesPagFrete_SQL[];
extern const char Q_ExcluiParcelasPagFrete_SQL[];
// The choices: payment types, anticipation of instalments, component types.
extern const char Q_TipoPagamentoFrete_SQL[];
extern const char Q_AntecipacaoParcela_SQL[];
extern const char Q_TipoComponenteFrete_SQL[];
// The components of a payment (ID_PAGAMENTO_FRETE), and their writes.
extern const char Q_ComponentesPagFrete_SQL[];
extern const char Q_ComponentesPagFrete_Insert_SQL[];
extern const char Q_ComponentesPagFrete_Modify_SQL[];
extern const char Q_ComponentesPagFrete_Delete_SQL[];
// The instalments of a payment (ID_ROMANEIO_PAGAMENTO_FRETE), and their writes.
extern const char Q_InformacoesPagPrazo_SQL[];
extern const char Q_InformacoesPagPrazo_Insert_SQL[];
extern const char Q_InformacoesPagPrazo_Modify_SQL[];
extern const char Q_InformacoesPagPrazo_Delete_SQL[];
// Instalments of a payment (ID_ROMANEIO_PAGAMENTO_FRETE) other than one (ID_ROMANEIO_PAGAMENTO_PRAZO)
// that fall due after a day (DATA_VENCIMENTO).
extern const char Q_VencimentoPosterior_SQL[];
// The stored sum of a payment's components, and the number and sum of its instalments
// (ID_ROMANEIO_PAGAMENTO_FRETE).
extern const char Q_SomaComponentesPagFrete_SQL[];
extern const char Q_SomaParcelasPagFrete_SQL[];

}  // namespace loads
