#pragma once
// The statements of the note's other taxes and retentions: the list and its writes, what a tax
// type and a retention code allow on the note, and their searches.
namespace purchase {

extern const char Q_Outra_Tributacao_SQL[];
extern const char Upd_Outra_Tributacao_Insert_SQL[];
extern const char Upd_Outra_Tributacao_Modify_SQL[];
extern const char Upd_Outra_Tributacao_Delete_SQL[];
extern const char TipoImpostoOutra_SQL[];
extern const char PesquisaTipoImpostoOutra_SQL[];
extern const char TipoImpostoValidoNota_SQL[];
extern const char RetencaoPermitida_SQL[];
extern const char PesquisaCodigoRetencao_SQL[];

}  // namespace purchase
