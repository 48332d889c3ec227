#pragma once
// The header and item queries of a reclassification, one pair per kind of document ("OP"
// production order, "NF" incoming note, "FAT" load, "EP" production order with composition).
// Columns are quoted lower-case labels, the names of the members posted.

namespace integrations {

extern const char Reclassificacao_CabecalhoOP_SQL[];
extern const char Reclassificacao_ItensOP_SQL[];
extern const char Reclassificacao_CabecalhoNF_SQL[];
extern const char Reclassificacao_ItensNF_SQL[];
extern const char Reclassificacao_CabecalhoFAT_SQL[];
extern const char Reclassificacao_ItensFAT_SQL[];
extern const char Reclassificacao_CabecalhoEP_SQL[];
extern const char Reclassificacao_ItensEP_SQL[];

}  // namespace integrations
