#pragma once
// "Gerar Parcelas Contas Receber": the title open in the detail copied into further titles, each
// with its own key, instalment number and due date, each committed on its own.
#include "frame/C_Single_Form.h"
#include "platform/ui/Controls.h"

namespace receivables {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_GerarParcelasContasReceber : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    TF_GerarParcelasContasReceber(Form* owner, TF_Titulo_Receber_Novo_Detalhe* detalhe);

    platform::ui::Edit *Edit1, *Edit2;
    platform::ui::Label *Label1, *Label2, *Label3, *Label4, *Label_Valor;
    platform::ui::RadioGroup* AdrockRadioGroup1;
    platform::ui::SpeedButton* B_OK;
    // The key of the last title created (0: none, or the series stopped); the number being made.
    qint64 v_new_sequencial = 0;
    QString v_numero_titulo;

    void FormShow(QObject* sender) override;
    void AdrockRadioGroup1Click(QObject* sender);
    void Edit1Exit(QObject* sender);
    void B_OKClick(QObject* sender);

private:
    TF_Titulo_Receber_Novo_Detalhe* detalhe_;
};

extern platform::ui::GlobalForm<TF_GerarParcelasContasReceber> F_GerarParcelasContasReceber;

}  // namespace receivables
