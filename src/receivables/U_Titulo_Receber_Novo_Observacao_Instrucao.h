#pragma once
// "Observação Instrução": an instruction's observation, read in a memo bound to the opener's
// instruction rows; a vertical scroll bar only for a text longer than 500 characters.
#include "frame/U_FiltroGlobal.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public velmo::TFilter {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(Form* owner, platform::ui::DataSource* instrucoes);
    platform::ui::DBMemo* DBMemo1;
    platform::ui::SpeedButton* B_Sair;

    void FormShow(QObject* sender);
};

extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Observacao_Instrucao> F_Titulo_Receber_Novo_Observacao_Instrucao;

}  // namespace receivables
