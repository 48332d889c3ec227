#pragma once
// The texts of the invoiced-notes screen.
namespace invoicing {

extern const char Q_Nota_Fiscal_SQL[];
extern const char Q_Total_SQL[];
extern const char Q_Peso_Romaneio_SQL[];
extern const char Q_Parametros_SQL[];
extern const char Q_VerificaMarchant_SQL[];
extern const char Q_VerificaDistribuicao_SQL[];
extern const char Q_Distribuido_SQL[];
extern const char Q_VerificaBExcluir_SQL[];
extern const char Parametros_NFe_SQL[];
extern const char Permite_Cancelar_SQL[];
extern const char Libera_Notas_SQL[];
extern const char Q_Atualiza_NotaC_SQL[];
extern const char Q_Atualiza_Nota_SQL[];
extern const char Q_Atualiza_Titulo_SQL[];
// The list's update object (manual notes).
extern const char Upd_Nota_Fiscal_Insert_SQL[];
extern const char Upd_Nota_Fiscal_Modify_SQL[];
extern const char Upd_Nota_Fiscal_Delete_SQL[];
// The number shown while a note is added: the series' highest over all companies plus one.
extern const char Proposta_Numero_Nota_SQL[];
// The charge species type of an order; a printed note holding a seal; an order on a load.
extern const char Tipo_Cobranca_Pedido_SQL[];
extern const char Selo_Impresso_SQL[];
extern const char Pedido_No_Romaneio_SQL[];
// Print template: a note's item and body-text rows, kinds 1 to 13 (column TIPO).
extern const char Q_Item_Nota_Frig_SQL[];
// Print template: a note's items valued by quantity or weight.
extern const char Q_Item_Nota_MetodoC_SQL[];
// The observation lines of a note: its design text and the two templates that replace it.
extern const char Q_Observacao_SQL[];
extern const char Q_Observacao_MetodoC_SQL[];
extern const char Q_ObservacaoMarchant_SQL[];
// The header rows of the notes to print (the routine appends its selection and order).
extern const char Q_Imprime_Nota_SQL[];
// The items of a note (design text of the item query) and the freight price of its city.
extern const char Q_Item_Nota_SQL[];
extern const char Q_Frete_SQL[];
// Print queries: the note's titles, ICMS summary, weights and a product's fiscal list price.
extern const char Q_Fatura_SQL[];
extern const char Q_Resumo_SQL[];
extern const char Q_PesoNota_SQL[];
// Dastrova's body rows: items, discounts and tax-group texts (column TIPO 1 to 3).
extern const char Q_Item_Nota_Dastrova_SQL[];
extern const char Q_Romaneio_Transportadora_SQL[];
extern const char Q_VerificaFreteCTRC_SQL[];
extern const char Q_AgenteProprioCliente_SQL[];
extern const char Q_CondicaoPagamentoCodigo_SQL[];
extern const char Q_VerificaPauta_SQL[];
// Print queries of the other customer groups' layouts (Brinmora, Gelmaro and Ostravel, Weskal, the
// second group).
extern const char Q_Item_Nota_Brinmora_SQL[];
extern const char Q_Item_Nota_Geral_SQL[];
extern const char Q_Obs_Tesmor_SQL[];
extern const char Q_Nota_Farinha_SQL[];
extern const char Q_PesquisaEmpresa_SQL[];
extern const char Q_TituloNota_SQL[];
extern const char Q_Item_Pedido_SQL[];
extern const char Q_VerificaReducao_SQL[];

}  // namespace invoicing
