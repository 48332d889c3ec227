#pragma once
// The statements of a payable title's occurrences, their dialogs, the due dates of a note and
// the title's offsets against receivables.
namespace payables {

extern const char Upd_HistoricoOcorrencia_Insert_SQL[];
extern const char Upd_HistoricoOcorrencia_Modify_SQL[];
extern const char Upd_HistoricoOcorrencia_Delete_SQL[];
extern const char Q_OcorrenciaPagar_SQL[];
extern const char Q_PermissaoExcluirOcorrencia_SQL[];
extern const char Q_UltimaOcorrenciaAtualiza_SQL[];
extern const char Q_PesquisaOcorrenciaPagar_SQL[];
extern const char Q_ObservacaoOcorrencia_SQL[];
extern const char Q_VencimentosNotaEntrada_SQL[];
extern const char Q_TituloCompensado_SQL[];

}  // namespace payables
