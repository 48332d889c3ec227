#pragma once

namespace velmo {

// The conference report: the NF-e records whose note ids stand under a key of the selection table
// (:CHAVE), and the items and bills of one (:NOTA); the panels print only the bills with a value.
extern const char Q_Conferencia_SQL[];
extern const char Q_ConferenciaItem_SQL[];
extern const char Q_ConferenciaFatura_SQL[];
extern const char Q_ConferenciaFaturaComValor_SQL[];

}  // namespace velmo
