#pragma once
// The return detail: what a goods return did to the sale, read-only. The receivable title of the
// returned sale with its collection instructions, the return order's discounted items with their
// reasons, and the agent's current-account rows of the order with the commission the return
// reversed. Opened by the return order entry with titulo_historico set; writes nothing.
#include <QVariant>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Notebook.h"

namespace invoicing {

class TF_AprovacaoTituloPagarDetalhe : public velmo::TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarDetalhe(Form* owner = nullptr);

    // 1 when the return order entry opens the screen: both keys come from it.
    int titulo_historico = 0;
    // The receivable title of the returned sale and the return order.
    QVariant sequencial_titulo_receber, sequencial_pedido;

    platform::db::Query *Q_Detalhes, *Q_Instrucao, *Q_Comissao, *Q_ContaCorrente;
    platform::ui::DataSource *DS_Detalhes, *DS_Instrucao, *DS_Comissao, *DS_ContaCorrente;
    platform::ui::DBEdit *DBEdit_Pedido, *DBEdit_NotaFiscal, *DBEdit_Titulo, *DBEdit_Agente;
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabInstrucoes, *TabItens, *TabContaCorrente;
    platform::ui::DBGrid *GridInstrucoes, *GridItens, *GridContaCorrente;
    platform::ui::Label *Label_TotalValorBase, *Label_Comissao, *Label_ExtornoComissao;
    platform::ui::SpeedButton* b_imprime;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *TituloReceber1, *Pedido1;

    // The keys of a return, for the return order entry.
    void Abre(const QVariant& titulo, const QVariant& pedido);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void Q_ComissaoAfterOpen(platform::db::DataSet& d);
    void Q_ContaCorrenteAfterOpen(platform::db::DataSet& d);
    void b_detalheClick(QObject* sender);
};

extern platform::ui::GlobalForm<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;

void RegistraAprovacaoTituloPagarDetalhe();

}  // namespace invoicing
