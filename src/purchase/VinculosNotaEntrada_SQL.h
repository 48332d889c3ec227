#pragma once
// The statements of a purchase note's equipment history, export invoices, return occurrence
// bulletins and commission settlement link.
namespace purchase {

// Equipment history.
extern const char Q_HistoricoEquip_SQL[];
extern const char Upd_HistoricoEquip_Insert_SQL[];
extern const char Upd_HistoricoEquip_Modify_SQL[];
extern const char Upd_HistoricoEquip_Delete_SQL[];
extern const char BemDaNota_SQL[];
extern const char BemRateadoNaNota_SQL[];
extern const char PesquisaBemNota_SQL[];

// Export invoices.
extern const char Q_NotaEntradaInvoice_SQL[];
extern const char Upd_NotaEntradaInvoice_Insert_SQL[];
extern const char Upd_NotaEntradaInvoice_Modify_SQL[];
extern const char Upd_NotaEntradaInvoice_Delete_SQL[];
extern const char Q_Invoice_SQL[];
extern const char PesquisaInvoice_SQL[];
extern const char InvoiceJaRelacionada_SQL[];
extern const char SomaInvoicesNota_SQL[];

// Return occurrence bulletins.
extern const char Q_BO_SQL[];
extern const char Q_ItemPedidoBO_SQL[];
extern const char ValorBoletim_SQL[];
extern const char PesquisaBoletimLivre_SQL[];
extern const char VinculaBoletim_SQL[];
extern const char DesvinculaBoletimFalha_SQL[];
extern const char DesvinculaBoletim_SQL[];
extern const char RevinculaBoletim_SQL[];
extern const char PossuiBOPedidoCartao_SQL[];

// Commission settlement.
extern const char PesquisaComissaoFechada_SQL[];
extern const char ComissaoFechada_SQL[];

}  // namespace purchase
