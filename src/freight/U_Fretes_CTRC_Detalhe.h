#pragma once
// The detail of one freight bill on the list's row (the record-detail protocol: the list hands
// over Q_Fretes, saving posts through the list's checks and commits). This form holds the fields
// those checks name, on the three pages "&CTRC", "Dados Adicionais" and "&Nota Fiscal
// Transportada"; the lookups, the numbering and the freight computations are not here.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace freight {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Fretes_CTRC_Detalhe(Form* owner, TF_Fretes_CTRC* lista);

    platform::ui::DataSource* DS_Frete;
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet_CTRC, *TabSheet_DadosAdicionais, *TabSheet_NotaFiscal;
    platform::ui::DBEdit *DBEdit_NumeroCTRC, *DBEdit_Serie, *DBEdit_Remetente, *DBEdit_Destinatario,
        *DBEdit_SituacaoICMS, *DBEdit_AliquotaReducao, *DBEdit_CFOP, *DBEdit_QuemPaga, *DBEdit_Veiculo, *DBEdit_Placa,
        *DBEdit_Motorista, *DBEdit_Viagem, *DBEdit_Observacao;
    platform::ui::DBDateEdit *DBDateEdit_Emissao, *DBDateEdit_Retorno;
    platform::ui::DBEdit *DBEdit_CidadeColeta, *DBEdit_CidadeEntrega;
    platform::ui::DBEdit *DBEdit_NaturezaCarga, *DBEdit_TotalFatura, *DBEdit_SerieNF, *DBEdit_ModeloNF, *DBEdit_TotalNF;
    platform::ui::DBDateEdit* DBDateEdit_EmissaoNF;

    // Shows the page that holds the field of this column and gives that field, for the focus;
    // null when the screen has no such field.
    QWidget* MostraCampo(const QString& coluna);

    void Novo() override;
    void FormShow(QObject* sender) override;

private:
    TF_Fretes_CTRC* lista_;
};

extern platform::ui::GlobalForm<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;

}  // namespace freight
