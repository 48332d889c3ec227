#pragma once
// The texts of the NF-e hand-off. Column aliases are the NF-e field names the text writer reads.
namespace invoicing::nfe {

// Kind "F" items of one note (:SEQUENCIAL_NOTA): one row per item, its weighings summed.
extern const char Q_NFItem_Faturamento_SQL[];
// Kinds "F" and "A": the number, series and customer of one outgoing note (:SEQUENCIAL_NOTA), as
// the list of notes without text shows them.
extern const char Q_Resumo_NotaSaida_SQL[];
// The company's hand-off parameters (:CODIGO_EMPRESA).
extern const char Q_Parametros_NFe_SQL[];

// The conference report: the NF-e records under key 2, and the items and bills of one (:NOTA).
extern const char Q_Relatorio_SQL[];
extern const char Q_RelatorioItens_SQL[];
extern const char Q_RelatorioFatura_SQL[];

}  // namespace invoicing::nfe
