#pragma once
// The goods-return wizard: one page at a time it asks the reason, records the return and writes
// it back onto the returned order, then walks the kind's road through the instruction,
// settlement, new order, shipped boxes and title screens. The goods-return screen
// (F_DevolucaoMercadoria) sets its values and shows the wizard modally; the wizard also owns the
// return order's header Q_Pedido, which the return order entry edits, also while the wizard is
// hidden. Cancelling after the update undoes the return's own writes.
#include <QString>

#include "frame/NumEdit.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class Notebook;
}

namespace invoicing {

class TF_DevolucaoMercadoria;

class TF_DevolucaoMercadoriaAssistente : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoMercadoriaAssistente(Form* owner = nullptr);

    platform::ui::Notebook* Notebook1;
    // Page 0: the update of the returned order.
    platform::ui::SpeedButton *B_GerarPedido, *SpeedButton1, *SpeedButton2, *SpeedButton25;
    // Page 1: abatement instruction.
    platform::ui::SpeedButton *B_Instrucao, *SpeedButton5, *SpeedButton3;
    // Page 2: full-return instruction; page 3: settlement.
    platform::ui::SpeedButton *SpeedButton6, *SpeedButton9, *SpeedButton7;
    platform::ui::SpeedButton *B_BaixaTitulo, *SpeedButton12, *SpeedButton10;
    // Page 4: new order; page 5: instruction.
    platform::ui::SpeedButton *b_Pedido, *SpeedButton16, *SpeedButton15;
    platform::ui::SpeedButton *SpeedButton4, *SpeedButton11, *SpeedButton8;
    // Page 6: the reason.
    velmo::TNumEdit* CurrencyEdit1;
    platform::ui::Label* Label16;
    platform::ui::SpeedButton *SpeedButton17, *SpeedButton21, *SpeedButton13, *SpeedButton14;
    // Page 7: receivable title; page 8: shipped boxes.
    platform::ui::SpeedButton *SpeedButton20, *SpeedButton19, *SpeedButton18;
    platform::ui::SpeedButton *SpeedButton22, *b_ExpManual, *SpeedButton24, *SpeedButton23;
    // Page 9: instruction or payable title; page 10: the abatement order; page 11: the choice.
    platform::ui::SpeedButton *SpeedButton33, *SpeedButton37, *SpeedButton35, *SpeedButton34;
    velmo::TNumEdit* CurrencyEdit2;
    platform::ui::SpeedButton *SpeedButton38, *SpeedButton40, *SpeedButton39;
    platform::ui::RadioGroup* cxRadioGroup1;
    platform::ui::SpeedButton *SpeedButton43, *SpeedButton42;
    // The "&Cancelar" of each page (page 6's is SpeedButton13).
    platform::ui::SpeedButton* Cancelar[12] = {};

    // The return order's header, which the return order entry edits.
    platform::db::Query* Q_Pedido;
    platform::db::UpdateSql UPD_Pedido;
    platform::ui::DataSource* DS_Pedido;

    QString tipo_devolucao;
    bool atualiza_item = false;
    double sequencial_pedido_abatimento = 0;
    double pedido = 0;
    int v_controla_numeracao_pedido = 0;
    double gerou_titulo = 0;
    bool titulo_devolucao = false;

    int PageIndex() const;

    void FormShow(QObject* sender);
    void CurrencyEdit1Exit(QObject* sender);
    void SpeedButton17Click(QObject* sender);
    void SpeedButton14Click(QObject* sender);
    void SpeedButton21Click(QObject* sender);
    void CurrencyEdit2Exit(QObject* sender);
    void SpeedButton38Click(QObject* sender);
    void B_GerarPedidoClick(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void VoltarInstrucaoClick(QObject* sender);
    void B_InstrucaoClick(QObject* sender);
    void SpeedButton6Click(QObject* sender);
    void B_BaixaTituloClick(QObject* sender);
    void b_PedidoClick(QObject* sender);
    void SpeedButton15Click(QObject* sender);
    void SpeedButton22Click(QObject* sender);
    void b_ExpManualClick(QObject* sender);
    void SpeedButton23Click(QObject* sender);
    void SpeedButton20Click(QObject* sender);
    void SpeedButton37Click(QObject* sender);
    void SpeedButton42Click(QObject* sender);
    void ConcluirClick(QObject* sender);
    void SpeedButton25Click(QObject* sender);
    void SpeedButton13Click(QObject* sender);

private:
    TF_DevolucaoMercadoria& tela() const;
    int tipo() const;
    bool integral() const;
    void vaiPara(int pagina);
    void conclui();
    void cancela();
    // The returned order, or the first distribution order with titles of a grouped one, with its note.
    struct PedidoTitulos {
        QVariant pedido, nota;
    };
    PedidoTitulos pedidoDosTitulos() const;
    QVariant instrucaoProposta(bool paginaIntegral) const;
    void instrucao(bool paginaIntegral);
    // The payable title of the return; true when one was entered.
    bool tituloPagar();
};

extern platform::ui::GlobalForm<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;

}  // namespace invoicing
