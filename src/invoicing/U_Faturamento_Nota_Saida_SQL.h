#pragma once
// The texts of the outgoing-note detail screen and its item dialog.
namespace invoicing {

// Items: unweighed and weighed parts (standard) and the single part of the method-C companies.
extern const char Q_Item_Saida_SQL[];
extern const char Q_Item_Saida_MetodoC_SQL[];
// Product, discount and note totals, :valor_frete and :valor_ipi given (method C also
// :icms_substituicao, and leaves ES discounts out).
extern const char Q_Totais_SQL[];
extern const char Q_Totais_MetodoC_SQL[];
extern const char Q_Desconto_Nota_SQL[];
extern const char Q_Total_Desconto_SQL[];
extern const char Q_Tributacao_Saida_SQL[];
// One tax amount of a note (:tipo_imposto, :tipo_tributacao null for any), 0 without a row.
extern const char Imposto_Nota_SQL[];
// 1 when the note's order category adds its freight as a fixed value.
extern const char Frete_Valor_Fixo_SQL[];
extern const char Q_ValidaPedido_SQL[];
// The note's receivable titles; method C also counts them (contador = their number + 1).
extern const char Q_Titulos_SQL[];
extern const char Q_Titulos_MetodoC_SQL[];
// The payment-condition key of a code; the code of a condition key.
extern const char Especie_Titulo_Cobranca_SQL[];
extern const char Condicao_Por_Codigo_SQL[];
extern const char Codigo_Condicao_SQL[];
extern const char Utiliza_Selo_Fiscal_SQL[];
// The latest blocking-history row of a customer is of type B.
extern const char Cliente_Bloqueado_SQL[];
// The ICMS group row of a product for the note's category and its customer's region.
extern const char Grupo_Icms_Item_SQL[];
// The first positive price of a product in the configured pauta table, 0 without one.
extern const char Preco_Pauta_SQL[];
// Number and weight sum of an item's stored weighings.
extern const char Pesagens_Item_SQL[];
// Boxes distributed to a deleted item are free again.
extern const char Libera_Caixas_Item_SQL[];
// The update objects of the items, the discounts and the weighings.
extern const char Upd_Item_Saida_Insert_SQL[];
extern const char Upd_Item_Saida_Modify_SQL[];
extern const char Upd_Item_Saida_Delete_SQL[];
extern const char Upd_Desconto_Nota_Insert_SQL[];
extern const char Upd_Desconto_Nota_Modify_SQL[];
extern const char Upd_Desconto_Nota_Delete_SQL[];
extern const char Q_Item_Lote_SQL[];
extern const char Upd_Item_Lote_Insert_SQL[];
extern const char Upd_Item_Lote_Modify_SQL[];
extern const char Upd_Item_Lote_Delete_SQL[];
extern const char Calcula_Peso_B_SQL[];
extern const char Gera_Titulo_SQL[];
extern const char Tributacao_SQL[];

// The header's and titles' searches (quoted aliases are the columns' titles) and what leaving a
// code field reads.
extern const char Pesquisa_Pedido_Romaneio_SQL[];
// Customers not blocked by their latest history row; :representante, when given, keeps those
// linked to that representative.
extern const char Pesquisa_Cliente_Nota_SQL[];
extern const char Pesquisa_Categoria_Nota_SQL[];
extern const char Pesquisa_Transportadora_Nota_SQL[];
extern const char Pesquisa_Especie_Cobranca_SQL[];
extern const char Pesquisa_Agente_Venda_SQL[];
// Payment conditions allowed for the customer's situation.
extern const char Pesquisa_Condicao_Cliente_SQL[];
// Products by description; :sequencial_pedido, when given, keeps those of that order's items.
extern const char Pesquisa_Produto_Nota_SQL[];
// The note's order's representative (null without order).
extern const char Representante_Pedido_Nota_SQL[];

}  // namespace invoicing
