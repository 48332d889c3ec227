#pragma once
// The statements of the note's main tax lines: the manual lines the clerk adds or removes.
namespace purchase {

extern const char UpdateSQL1_Insert_SQL[];
extern const char UpdateSQL1_Modify_SQL[];
extern const char UpdateSQL1_Delete_SQL[];
extern const char NomeNaturezaOperacao_SQL[];

}  // namespace purchase
