#pragma once
// The texts of the NF-e hand-off. Column aliases are the NF-e field names the text writer reads.
namespace invoicing::nfe {

// Kind "F" items of one note (:SEQUENCIAL_NOTA): one row per item, its weighings summed.
extern const char Q_NFItem_Faturamento_SQL[];
// The company's hand-off parameters (:CODIGO_EMPRESA).
extern const char Q_Parametros_NFe_SQL[];

}  // namespace invoicing::nfe
