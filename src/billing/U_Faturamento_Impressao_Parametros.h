#pragma once
// The range of load lists (and, for slips, the first slip number, bank, printer kind and base
// date) of a print started from the billing screen.
#include "frame/U_FiltroGlobal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/LookupField.h"

namespace billing {

class TF_Faturamento_Impressao_Parametros : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Faturamento_Impressao_Parametros(Form* owner = nullptr);
    platform::ui::Label *Label1, *Label2, *Label6, *Label3, *Label4, *Label5, *Label7;
    platform::ui::Edit *Romaneio_Inicial, *Romaneio_Final, *boleto_1, *boleto_2, *CurrencyEdit1;
    platform::ui::SpeedButton* b_banco;
    // The bank: CurrencyEdit1, b_banco and Label5 are its parts.
    platform::ui::LookupField* lkBanco;
    platform::ui::RadioGroup* rgTipoImpressao;
    platform::ui::DateEdit* AdrockDateTimeEdit1;
    QString Metodo_Impressao;
    double Banco = 0;

    void FormShow(QObject* sender);
    void rgTipoImpressaoClick(QObject* sender);
    void Romaneio_FinalExit(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;

private:
    static long long numero(platform::ui::Edit* e);
};

extern platform::ui::GlobalForm<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;

}  // namespace billing
