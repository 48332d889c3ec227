#pragma once
// The texts of the return forms that print each item under its reverse CFOP (Brinmora, Caltrevo).
namespace printing {

// A return's rows: its products with the order item and the reverse nature of their tax group
// (CODIGO_NATUREZA_OPERACAO, SEQUENCIAL_NOTA_SAIDA), the discounts of its sale notes but the
// special ones (the value in VALOR_TOTAL_PRODUTO), and a SUFRAMA row per sale note whose category
// validates a registration still valid on its issue date; products by code, then the rest.
extern const char Itens_Devolucao_Cfop_Reverso_SQL[];
// The distinct non-blank observations (450 characters, no carriage returns) of the tax groups of
// one sale note's items.
extern const char Observacoes_Grupo_Devolucao_SQL[];

}  // namespace printing
