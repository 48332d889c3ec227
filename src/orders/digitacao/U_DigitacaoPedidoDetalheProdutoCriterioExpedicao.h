#pragma once
// The "Critério Expedição" tab of the item entry screen and its criteria dialog: the criteria say
// from which production or validity dates, or from which lot, the item's boxes are taken. Each
// criterion is saved by the dialog in its own transaction, after the item was saved; an item in
// units cannot get criteria for more units than it holds (its product's composition counted).
#include <QPointer>
#include <QRadioButton>

#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(Form* owner, platform::ui::DataSource* criterios);
    platform::ui::Panel *pnlData, *pnlNumeroLote, *Panel1;
    platform::ui::DBDateEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit2;
    platform::ui::DBEdit *DBEdit1, *DBEdit4;
    // Whether the item screen has a date criterion chosen (the dates are asked for).
    bool porData = false;

    void FormShow(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
};

// The tab's controls and datasets, built into the item screen's TabSheet2.
class CriterioExpedicaoItem : public QObject {
    Q_OBJECT
public:
    explicit CriterioExpedicaoItem(TF_DigitacaoPedidoDetalheProduto& tela);
    platform::ui::DBCheckBox *DBCheckBox1, *DBCheckBox2;
    platform::ui::DBEdit *DBEdit9, *DBText9, *dbedtDestinoAbate, *DBText15;
    platform::ui::SpeedButton *b_OrdemVenda, *btnDestinoAbate;
    platform::ui::Panel* pnlDestinoAbate;
    QRadioButton *RBDataProducao, *RbDataValidade;
    platform::ui::Grid* DBGrid1;
    platform::ui::SpeedButton *B_Adiciona, *B_Altera, *B_Exclui;
    platform::db::Query* Q_CriterioExpedicao;
    platform::db::UpdateSql Upd_CriterioExpedicao;
    platform::ui::DataSource* DS_CriterioExpedicao;
    int situacao_alteracao = 0, criterio = 0;
    long long peso_anterior = 0;
    rtl::Decimal quantidade_pedido;
    QPointer<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> dialogo;

    // The tab shown for users who may see it; the item's criteria read.
    void Mostra(bool visivel);
    void AtualizaCriterio();
    void AtualizaColunasCriterio();
    void AtualizaCriterioExpedicao();
    void B_AdicionaClick(QObject* sender);
    void B_AlteraClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void Q_CriterioExpedicaoBeforePost(platform::db::DataSet& d);
    void DBCheckBox2Click(QObject* sender);
    void b_OrdemVendaClick(QObject* sender);
    void DBEdit9Exit(QObject* sender);
    void btnDestinoAbateClick(QObject* sender);
    void dbedtDestinoAbateExit(QObject* sender);

private:
    TF_DigitacaoPedidoDetalheProduto& tela_;
    platform::db::Field& item(const char* nome) const;
    // The item saved and put back in edit, the dialog created, the item's units read.
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* preparaDialogo();
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;

}  // namespace orders
