#pragma once
// Road freight bills generated from invoiced notes. TF_GerarFrete collects the sender, the freight
// price (or, where the company calculates freight automatically, the values of the notes'
// orders), the cargo nature, the payer, the carrier and an observation, puts the notes under key
// 1 of the selection table and has the freight package create one pending bill per note, which
// commits; the bill list then shows them and the screen closes. TF_Nota_Faturada_CTRC, for a
// load whose notes all have bills, offers editing the load's bills in the list or generating more.
// Both are opened by name with the notes they work on (velmo::telas::GeraFretesNotas).
#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "frame/U_Telas.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LookupField.h"

namespace freight {

class TF_GerarFrete : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarFrete(Form* owner = nullptr);

    platform::ui::SpeedButton* B_GerarFrete;
    platform::ui::GroupBox *GroupBox_Remetente, *GroupBox_Manual, *GroupBox_Automatico, *GroupBox_Observacao;
    // "Remetente": "Entidade", its name and "UF".
    platform::ui::LookupField* Remetente;
    platform::ui::Label* Label_UFRemetente;
    // "Composição do Frete", typed.
    platform::ui::RadioGroup* RG_QuemPaga;  // "Pago" 0, "A Pagar" 1
    platform::ui::LookupField* PrecoFrete;
    platform::ui::Label* Label_TipoFrete;
    velmo::TNumEdit *Edit_ValorTonelada, *Edit_PesoNotas, *Edit_QtdeItens, *Edit_ConsiderarPeso;
    platform::ui::LookupField *NaturezaCarga, *Transportadora;
    // "Composição do Frete", calculated from the orders.
    platform::ui::RadioGroup* RG_TipoFrete;  // "Carne" 1, "Farinha" 2, "Sebo" 3
    platform::ui::LookupField* NaturezaCargaAutomatico;
    // "Observações".
    platform::ui::Memo* Memo_Observacao;
    platform::ui::SpeedButton *B_ObservacaoPadrao, *B_ObservacaoTransporte;

    // The company's CALCULA_FRETE_AUTOMATICO, read when the screen is shown.
    int CalculaFreteAutomatico = 0;
    // The chosen price's freight type (1 meat, 2 meal, 3 tallow); 0 without a price.
    int TipoFretePreco = 0;
    // What the carrier's exit read: whether it accepts the subcontracted transport observation.
    int AceitaObsSubcontrato = 0;

    // The intent: the load and the notes to bill the freight of.
    void GeraFretes(const velmo::telas::GeraFretesNotas& pedido);
    const velmo::telas::GeraFretesNotas& Pedido() const { return pedido_; }

    void FormShow(QObject* sender) override;
    void B_ObservacaoPadraoClick(QObject* sender);
    void B_ObservacaoTransporteClick(QObject* sender);
    void B_GerarFreteClick(QObject* sender);

    // The exits' follow-ups, once the code was accepted.
    void RemetenteExit(platform::ui::LookupField& campo);
    void PrecoFreteExit(platform::ui::LookupField& campo);
    void TransportadoraExit(platform::ui::LookupField& campo);

private:
    void mostraAutomatico();
    void mostraManual();
    rtl::Decimal valor(const velmo::TNumEdit* e) const;
    void poeValor(velmo::TNumEdit* e, const rtl::Decimal& v);
    velmo::telas::GeraFretesNotas pedido_;
};

extern platform::ui::GlobalForm<TF_GerarFrete> F_GerarFrete;

// Registers the generation screen and the options dialog under their names.
void RegistraGerarFrete();

}  // namespace freight
