#pragma once
// "Detalhes Instrução": the date, complement and observation of the instruction screen's current
// pending line. The date is the server's day and not to be changed; OK checks the complement by
// the instruction's kind ("D" a date, "N" a number not below zero) and keeps the dialog open on a
// bad one.
#include "frame/U_FiltroGlobal.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Instrucao_Titulo;

class TF_Instrucao_Titulo_Detalhe : public velmo::TFilter {
    Q_OBJECT
public:
    TF_Instrucao_Titulo_Detalhe(Form* owner, TF_Instrucao_Titulo* tela);
    platform::ui::DBDateEdit* DBEdit_Data;
    platform::ui::DBEdit* DBEdit_Complemento;
    platform::ui::DBMemo* DBMemo_Observacao;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *OK1, *Cancela1;

    void FormShow(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;

private:
    TF_Instrucao_Titulo* tela_;
};

extern platform::ui::GlobalForm<TF_Instrucao_Titulo_Detalhe> F_Instrucao_Titulo_Detalhe;

}  // namespace receivables
