#pragma once
// The order detail: edits the order browser's current header row in place (its edits are bound
// to F_DigitacaoPedido->DS_MainTable, its memos to the browser's observations) and saves it with
// the record protocol: post, apply, the observations, commit, in one transaction. Opened by the
// browser's buttons and by the billing screen's order edit (FEdicaoDoRomaneio).
#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

namespace orders {

using platform::ui::CheckBox;
using platform::ui::DBEdit;
using platform::ui::DBMemo;
using platform::ui::GroupBox;
using platform::ui::Label;
using platform::ui::Panel;
using platform::ui::SpeedButton;
using platform::ui::TabSheet;

class TF_DigitacaoPedidoDetalhe : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalhe(Form* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;

    // ---- tool bar and header ----
    SpeedButton* B_FecharPedido;
    Panel *Panel_Abaixo_DbEdits, *Panel_EquipeVenda, *Panel_AgenteCliente, *Panel_Secao, *Panel4, *pnlNotaDevolucao, *pnlDataEntrega;
    DBEdit *edtNumeroPedido, *txtSituacaoPedido, *edtRegiaoVenda, *edtEmpresa, *edtDataEmissao, *edtCriacao;
    DBEdit *dbEquipeVenda, *DBEdit1, *DBEdit4, *DBEdit9, *DBEdit3, *DBEdit5, *DBEdit6, *DBEdit11;
    DBEdit *edtDescricaoEquipe, *edtNomeRepresentante, *edtNomeCliente, *edtCategoria, *edtTabela, *edtCondicao, *edtEspecie;
    SpeedButton *b_EquipeVenda, *b_representante, *B_Cliente, *b_secao, *B_Categoria, *B_TabelaPreco, *B_CondicaoPagamento,
        *B_EspeciePagamento;
    CheckBox* CheckBox1;
    platform::ui::DBDateEdit* AdrockDBDateTimeEdit1;

    // ---- pages ----
    platform::ui::PageControl *PageControl1, *PgC_LocalEntrega;
    TabSheet *Tab_Produto, *TabSheet1, *Tab_LocalEntrega, *TabFretes, *Tab_Exp, *tabRemessaContaOrdem, *tabDistribuicaoRede,
        *tabComissao, *TbS_Local, *TbS_HistoricoReentrega;
    SpeedButton *B_Adiciona, *B_Altera, *B_Exclui, *btnListaCortesProdutos, *btnCortarProdutoPedido, *btnLiberarPrecoVenda;
    Panel *pnlOrdem, *pnlNumeroReservado, *tabRemessaContaOrdemPanelSituacaoSEFAZ;
    DBEdit *DBEdit10, *DBEdit12;

    // ---- right side and observations ----
    GroupBox *gbSituacaoCliente, *gbConsultaSefaz;
    Panel *pnlSituacao, *pnlVencimentos, *pnlSituacaoPagamento, *Panel5;
    SpeedButton* B_SolicitaCredito;
    Label* txtSituacaoConsultaSefaz;
    SpeedButton* btnHabilitaPedido;
    Panel* pnObervacao;
    GroupBox *gbObservacaoPedido, *gbObservacaoExpedicao, *gbObservacaoCorpoNota, *gbObservacaoFaturamento;
    DBMemo *memoObservacaoPedido, *memoObservacaoExpedicao, *memoObservacaoCorpoNota, *memoObservacaoFaturamento;

    // ---- screen state ----
    bool Agente_OK = false, Cliente_OK = false, Categoria_OK = false, TabelaPreco_OK = false, CondicaoPagamento_OK = false,
         EspeciePagamento_OK = false, NotaDevolucao_Ok = true, Secao_OK = false, QuantidadePrevista_OK = true,
         DataEntrega_OK = true;
    bool sair = false, GravandoPedido = false, FechandoPedido = false, permiteFechar = true, exibeMensagem = true,
         modifica_item = false, inseriu = false, vExecutouAtualizacaoLimiteCredCliente = false;
    int realiza_consulta = 0;
    bool FConsultaRomaneio = false, FEdicaoDoRomaneio = false, v_gerado_automatico_ordem_transferencia = false;
    bool vProducaoSobEncomenda = false;
    int vFiltroCategoriaVenda = 0, limite_itens_pedido = 0, vExigeInfQtdeAuxiliar = 0, vExigeInfPedidoCompraXML = 0;
    QString vFiltro_digitacao_pedido, vCota_Estoque_Segmentar, vUf_Cliente, v_UF_Cliente;
    QVariant vUtilizaReplicacaoDados, vUtilizaLimiteCreditoRpl;
    double v_codigo_pais_empresa = 0, v_total_itens_nota = 0, vcodClienteAntigo = 0;
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
    double IndiceDolarTabela = 0;

    // Rounds to two decimals as the order's totals do: a third decimal of 5 or more adds one hundredth.
    static double Truncar(double Valor);
    // Whether the registry query applies to orders of the category (the company asks for it and
    // the category does not skip it).
    bool ativaConsultaSEFAZ(double categoria);
    // The header checks at save; a refusal shows its message and aborts silently.
    virtual void ValidaCabecalhoPedido() {}
    // The OnCommit hook: the observations go with the header's save.
    void GravaObservacoesPedido(bool exclusao);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_SairClick(QObject* sender) override;
    void PageControl1Change(QObject* sender);
    void CheckBox1Click(QObject* sender);

protected:
    // Steps of the show that later screens of the order fill; here they do nothing.
    virtual void ValidaIndiceDolar() {}
    virtual void Visualiza_Descontos() {}
    virtual void ConfiguraAbasCategoria() {}
    virtual void ConfiguraNumeroReservado() {}
    virtual void CarregaCreditoCliente() {}
    virtual void ReabreItensPedido() {}
    virtual void AplicaSituacaoPedido() {}
    virtual void AtualizaEstadoFechamento() {}
    virtual void HabilitaObservacoesPedidoFilho() {}
    virtual void ValidaFecharAutomatico() {}
    virtual bool PedidoFilhoDistribuicaoRede() { return false; }
    virtual bool PermiteAlterarPedidoCliente() { return false; }
    virtual bool VerificaOrdemTransferencia() { return false; }

private:
    void AjustaPainelSituacaoCliente();
    void HabilitaDataEntrega();
    bool novoPedido() const;
    bool alteraPedido() const;
    QString campo(const char* nome) const;
    platform::ui::DataSource* ds() const;
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;

}  // namespace orders
