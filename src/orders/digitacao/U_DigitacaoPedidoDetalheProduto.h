#pragma once
// The order item entry screen: enters a new item of the order or changes one, writing straight
// into the current row of the order detail's Q_Item_Pedido (its MainTable, handed over by the
// record protocol). Saving posts that row and applies it in one transaction. The product exit
// checks the product against the item's price table, the representative's lines and the
// material's blocks, fills its defaults and prices it from the table.
#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

namespace orders {

using platform::ui::DBEdit;
using platform::ui::Label;
using platform::ui::Panel;
using platform::ui::SpeedButton;

class CriterioExpedicaoItem;
class ReservaItem;
class CampanhaItem;
class ExportacaoItem;

class TF_DigitacaoPedidoDetalheProduto : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheProduto(Form* owner = nullptr);

    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet1, *TabSheet2, *TabSheet3, *tabObs, *TabSheetExport;
    Panel *pnlTabelaPreco, *pnlProduto, *PnlItemPedidoCampanhaFIFO, *pnlProdutoCliente, *pnlItemPedidoUnidade, *pnlRefaturamento,
        *pnlItemPedidoQtdeAuxiliar, *pnlItemPedidoValores, *pnlDesativarValidacaoOrdemVenda, *Panel5expindireta;
    DBEdit *Codigo_Produto, *DBText1, *edtItemPedidoCliente, *edtCodigoProdutoCliente, *DBEdit2, *DBText5, *edtQtdeExpedido, *DBEdit10,
        *DBText12, *DBEdit3, *DBEdit5, *DBEdit1, *DBText3, *DBText4, *edtI_CamanhaFIFO;
    DBEdit *DBEdit4, *DBEdit6, *DBEdit7, *DBEdit8, *DBTextNomeFaturamento, *DBTextDescUnidadeFat, *DBTextTotalFaturamento;
    SpeedButton *B_Produto, *B_Campanha, *btnAtualizaEstoque, *SpeedButton1;
    platform::ui::DBRadioGroup *dbRgTipoUnidadeMedida, *AdrockDBRadioGroup2, *rgTipoVenda;
    Label *lblTipoVenda, *lb_descricao_preco, *lbDescMedia, *lbMedia, *Label9, *Label12;
    platform::ui::GroupBox *gbEstoqueVirtual, *gbEstoqueDisponibilidade;
    platform::ui::DBMemo* DBMemo1;
    platform::db::Query *Q_Parametro_Funcionario, *Q_Comissao, *Q_Estoque_venda, *Q_Disponibilidade;
    platform::ui::DataSource *DSQ_Estoque_venda, *DS_Disponibilidade;
    // The "Critério Expedição" tab.
    CriterioExpedicaoItem* Criterios = nullptr;
    // Its " Reservas " group.
    ReservaItem* Reservas = nullptr;
    void AtualizaDadosReserva();
    // Its FIFO campaign.
    CampanhaItem* Campanha = nullptr;
    // Its "Exportação" tab.
    ExportacaoItem* Exportacao = nullptr;

    // ---- state ----
    double sequencial_produto = 0, vSequencialTabelaPreco = 0, Codigo_Almoxarifado = 0;
    bool vMultiTabelaAppPedido = false, AlteraPreco = true, Gravou = false;
    QString Old_produto, New_produto, vUnidadeMedida;
    double Old_quantidade = 0, New_quantidade = 0, Quantidade = 0, v_preco_tabela = 0, OldComissao = 0;
    double xPeso = 0, MediaPeso = 0;
    long long MediaQuantidade = 0;
    int vVisualizaCriterioFat = 0;

    // ---- public checks (the item posting rules call them) ----
    // A quantity under what was already shipped raises "Este Item está Expedido. …".
    void VerificaExpedicao();
    bool ValidaPermissaoUsuario(double Value);
    bool validaTabelaPrecoItem();
    // The edit a refusal sends the user back to: the product of a new item, else the quantity.
    QWidget* EditAposMensagem() const;
    void FocaEditAposMensagem();
    // ---- quantities, prices and totals ----
    void Valor_Total();
    void Estoque_Vendas(double codigoProduto);
    void CalculaValorFaturamento();
    void CalculaMedia();
    double CalculaPrecoItem();

    // ---- handlers ----
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void FormActivate(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void GravaENovo();
    void HabilitaEdicao();
    void Codigo_ProdutoEnter(QObject* sender);
    void Codigo_ProdutoExit(QObject* sender);
    void B_ProdutoClick(QObject* sender);
    void dbRgTipoUnidadeMedidaClick(QObject* sender);
    void dbRgTipoUnidadeMedidaExit(QObject* sender);
    void DBEdit2Enter(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void DBEdit5Exit(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void AdrockDBRadioGroup2Click(QObject* sender);
    // ---- the item's own price table and the billing criteria ----
    platform::ui::DBLookupComboBox* cmbTabelaPreco;
    platform::db::Query* Q_TabelaPreco;
    platform::ui::DataSource* dsTabelaPreco;
    SpeedButton *b_DescFaturamento, *btnUnidade;
    void cmbTabelaPrecoCloseUp(QObject* sender);
    void cmbTabelaPrecoExit(QObject* sender);
    void b_DescFaturamentoClick(QObject* sender);
    void btnUnidadeClick(QObject* sender);
    void DBEdit4Exit(QObject* sender);
    // A billing unit outside the product's conversions is refused with its warning.
    void DBEdit6Exit(QObject* sender);
    void FormKeyPress(QObject* sender, QChar& key) override;
    bool PermiteAlterarFormaExpedicao();
    void HabilitaFormaExpedicao();

private:
    friend class CampanhaItem;
    // A close the export check refused: "&Sair" stops there.
    bool saidaRecusada_ = false;
    bool novoItem() const;
    bool itemEditando() const;
    platform::db::Field& item(const char* nome) const;
    platform::db::Field& pedido(const char* nome) const;
    bool PermiteAlterarPreco(double tabela);
    void defineTipoMedida(const QString& tipo);
    void reabreDisponibilidade();
    void mostraComissao();
    void CriaTabelaPrecoEFaturamento();
    // The list of the combo for the order (positioned on the order's table for a new item).
    void PreparaTabelasPreco(bool novo);
    void trocaTabelaPreco(bool fechouLista);
    QVariant produtoDaUnidadeFaturamento() const;
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;

}  // namespace orders
