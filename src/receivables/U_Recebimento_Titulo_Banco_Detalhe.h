#pragma once
// "Detalhes Recebimento Título": one line of a settlement (the current row of the settlement
// screen's Q_Recebimento_Titulo), opened through the record protocol. The amount of the checked
// option (gross or net) is typed and the other recomputed; surcharges, discounts and their
// accounts follow the financial parameters of the screen's Local company. Tag: 1 saved, 0 left.
// In return mode a saved line is posted to the session's work rows (scratch rows: no title or
// receipt is written) before the dialog closes, so callers read what was typed.
#include <QRadioButton>

#include "frame/C_DetailGrid2.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Recebimento_Titulo_Banco_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(Form* owner = nullptr);

    platform::ui::DataSource* DS_Recebimento_Titulo;
    platform::ui::Label* Label_Titulo;
    platform::ui::DBText *DBText_Vencimento, *DBText_Valor, *DBText_Aberto;
    platform::ui::DBDateEdit* DBEdit_Data;
    QRadioButton *RadioButton1, *RadioButton2;  // "&Bruto", "&Líquido"
    platform::ui::DBNumberEdit *DBEdit_Bruto, *DBEdit_Liquido;
    platform::ui::DBNumberEdit *DBEdit_Acrescimo1, *DBEdit_Acrescimo2, *DBEdit_Desconto1, *DBEdit_Desconto2;
    platform::ui::DBNumberEdit *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14;  // CONTA_CA1, CA2, CD1, CD2
    platform::ui::SpeedButton *b_ca1, *b_ca2, *b_cd1, *b_cd2;
    platform::ui::Label *Label_CA1, *Label_CA2, *Label_CD1, *Label_CD2;
    platform::ui::DBMemo* DBMemo_Observacao;

    void FormShow(QObject* sender) override;
    void Verifica_Opcao();
    // Net from gross (gross checked) or gross from net, with the surcharges and discounts.
    void Atualiza_Valor();
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;

private:
    struct Linha {
        platform::ui::DBNumberEdit *valor, *conta;
        platform::ui::SpeedButton* busca;
        platform::ui::Label* descricao;
        const char *campoValor, *campoConta, *falta;
    };
    Linha linhas_[4];
    bool devolucao() const;
    QVariant empresaLocal() const;
    void contaExit(const Linha& l);
    void pesquisaConta(const Linha& l);
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo_Banco_Detalhe> F_Recebimento_Titulo_Banco_Detalhe;

}  // namespace receivables
