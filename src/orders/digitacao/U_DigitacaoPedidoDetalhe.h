#pragma once
// The order detail: edits the order browser's current header row in place (its edits are bound
// to F_DigitacaoPedido->DS_MainTable, its memos to the browser's observations) and saves it with
// the record protocol: post, apply, the observations, commit, in one transaction. Opened by the
// browser's buttons and by the billing screen's order edit (FEdicaoDoRomaneio).
#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

namespace rtl {
class Decimal;
}

namespace orders {

class TF_DigitacaoPedidoDetalheProduto;
class CreditoCliente;
struct PedidoCredito;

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

    // ---- header fields typed on the detail (customer, commercial terms, delivery, freight) ----
    Label *Label20, *lbSituacaoPagamento;
    DBEdit *DBNotaDevolucao, *DBtDev;
    SpeedButton* b_nota_dev;
    Label *Label14, *Label15, *Label16, *Label19, *Label21, *Label22, *Label34;
    DBEdit *DBEdit2, *DBEdit7, *DBEdit8;
    CheckBox *check_enderecoprincipal, *check_outro;
    platform::ui::DBLookupComboBox* DBLookupComboBox2;
    SpeedButton* B_Local_Entrega;
    Label *lb_endereco_cliente, *lb_bairro_local_entrega, *lb_cidade_local_entrega, *lb_cep_local_entrega, *lb_uf_local_entrega;
    DBEdit *dbtnumres, *dbEdtSerieRes;
    DBEdit* edtValorFrete;
    Label* lblValorFrete;
    // "Filial Cliente" on the delivery tab.
    DBEdit* DBEdit16;
    // The order's redelivery history ("Histórico Reentrega").
    platform::db::Query* Q_HistoricoReentrega;
    platform::ui::DataSource* DS_HistoricoReentrega;
    platform::ui::Grid* cxGridHistoricoReentrega;
    platform::ui::DBLookupComboBox* dblkModalidadeFrete;
    platform::ui::DBCheckBox* chkCobrarFrete;
    DBEdit *DBEdit14, *DBText7, *DBEdit15, *DBText8, *DBText30;
    SpeedButton *b_porto, *SpeedButton4;
    DBMemo* DBMemo6;
    platform::db::Query *Q_Cliente, *Q_LocalEntrega, *Q_ModalidadePadrao, *Q_Categoria;
    platform::ui::DataSource *DS_LocalEntrega, *DS_ModalidadePadrao;

    // ---- item posting (U_DigitacaoPedidoDetalhe_Lancamento) ----
    // The posting rules of an item, in their order; a refusal shows its message, focuses the entry
    // screen and aborts silently (a changed expedition mode with lots raises). The header's total
    // takes the item's change only once every rule passed.
    void Q_Item_PedidoBeforePost(platform::db::DataSet&);
    // Writes the posted item, refreshes the weight, the payment condition and the credit, tells of
    // a stock shortfall and gives a distributed order's new item the order's stores.
    void Q_Item_PedidoAfterPost(platform::db::DataSet&);
    // The item's price against its table t for the factor quantity q; refuses like the rules. The
    // campaign floor read is left in `precoFifo` (0 without one).
    void ValidaPrecoTabelaItem(double tabela, double quantidadeFator, rtl::Decimal& precoFifo);
    // The unit price against the maximum (or the released price, when positive); false refuses.
    bool ValidaPrecoMaximo(const rtl::Decimal& unitario, const rtl::Decimal& tabela, const rtl::Decimal& liberado,
                           const rtl::Decimal& maximo);
    // True when the item may be cut (no box of it in expedition); else tells why.
    bool ValidaItemEmExpedicao(const QString& produto, double item);
    void btnListaCortesProdutosClick(QObject* sender);
    void btnCortarProdutoPedidoClick(QObject* sender);
    // Releases an order the taxpayer registry could not clear, with a confirmed user and a reason.
    void btnHabilitaPedidoClick(QObject* sender);
    void VerificaOrdemTransferencia(double pedido);
    void BloqueiaPedidoTransferencia();
    bool necessitaAprovacao = false;
    // The company's limits of items per order and per note, read when the screen is shown.
    void CarregaLimitesLancamento();

    // ---- right side and observations ----
    GroupBox *gbSituacaoCliente, *gbConsultaSefaz;
    Panel *pnlSituacao, *pnlVencimentos, *pnlSituacaoPagamento, *Panel5;
    SpeedButton* B_SolicitaCredito;
    // ---- the customer's credit (U_DigitacaoPedidoDetalhe_Credito) ----
    CreditoCliente* Credito;
    platform::db::Query *Q_Credito_Cliente, *Q_LogoAnaliseCredito, *Q_ValidaBotaoSolicitaCredito;
    platform::ui::DataSource* DsQ_Credito_Cliente;
    DBEdit *dbLimitePedidoC, *dbLimiteCreditoC, *dbTolLimiteCreditoC, *dbDebitoC, *dbPedPendenteC, *dbSaldoC;
    DBEdit *dbLimitePedidoR, *dbLimiteCreditoR, *dbTolLimiteCreditoR, *dbDebitoR, *dbPedPendenteR, *dbSaldoR;
    DBEdit *dbSituacaoCliente, *dbVencimentos;
    DBMemo* dbObsAtualizacaoLimiteCredito;
    SpeedButton* btnAtualizaLimiteCredito;
    Panel* pnlLogoAnaliseCredito;
    Label* imgFoto;
    // The tests of the value that the change under way adds to the order (the items' and the
    // header's checks call them); a limit that cannot be read refuses with its message.
    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem);
    bool UltrapassouLimitePedido(double valorPendente);
    bool UltrapassouLimiteDia(double valorPendente);
    // One customer occurrence row, in the caller's transaction.
    void GravaOcorrenciaCliente(const QString& historico, double codigoCliente);
    // Reloads the customer row and the credit panel for the header's customer.
    virtual void CarregaCreditoCliente();
    // The chain's column or the customer's, as the customer belongs to a chain.
    virtual void ConfiguraPainelCreditoRede();
    void Q_Credito_ClienteAfterOpen();
    void btnAtualizaLimiteCreditoClick(QObject* sender);
    void B_SolicitaCreditoClick(QObject* sender);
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
    double v_codigo_pais_empresa = 0, vcodClienteAntigo = 0;
    qint64 v_total_itens_nota = 0;  // the most items a note may carry; 0: no limit
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
    double IndiceDolarTabela = 0;
    double vcodClienteNovo = 0;
    int especie_pagamento_cliente = 0, especie_pagamento_cliente_padrao = 0, qtd_item_expedido = 0;
    bool vValidarCotaEstoqueComercial = false, vRepresentanteDigitando = false;

    // ---- items (the "&Produtos" tab) ----
    // The order's items, edited in place by the item entry screen; cached updates written by
    // UpdQ_Item_Pedido. Every item action ends by reopening it for the order.
    platform::db::Query *Q_Item_Pedido, *Q_Peso, *Q_ItemComissao, *Q_PPL_TABELA_PRECO;
    platform::db::UpdateSql UpdQ_Item_Pedido;
    platform::ui::DataSource *DSQ_Item_Pedido, *DSQ_Peso, *DSQ_ItemComissao;
    platform::ui::Grid* cxGridItens;
    Panel *Panel2, *pnlMensagemGrid, *gbAdicionaItensBO;
    SpeedButton *B_AdicionaItens, *b_Composicao;
    Label* lblPesoPedido;
    GroupBox* gbQtdeNegociadaMixProduto;
    DBEdit *edtQuantidadePrevista, *DBText9;
    SpeedButton* btnCalcular;
    platform::ui::Grid* cxGridComissao;
    // Reopens the commission entries of the order ("Comissão" tab).
    void AbreComissaoPedido();
    platform::ui::PopupMenu* PopupMenu5;
    double old_sequencial_produto = 0;
    int sequencial_linha = 0;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    QString vTipoRepresentante;
    double vCodigoRepresentanteConectado = 0;
    // The item update the order's items are written with: with the commission when the company
    // lets it be changed on the item.
    QString vUpdateItemPedido;
    // ---- minimum prices and the price release of an item (U_DigitacaoPedidoDetalhe_PrecoMinimo) ----
    // The "Preço Mínimo" cells for the quantity that applies, in one statement; shown only.
    void CalculaPrecoMinimoItens();
    void edtQuantidadePrevistaExit(QObject* sender);
    // Every item at its minimum price for the order's total, by its own table and line.
    void btnCalcularClick(QObject* sender);
    void btnLiberarPrecoVendaClick(QObject* sender);
    // The hidden release list of this screen and the handlers of the three controls.
    void CriaLiberacaoPreco();
    // Reopens the items and the order's weight for the header's order.
    virtual void ReabreItensPedido();
    // Number of items of an order (0 without any).
    double QuantidadeItensPedido(double seqPedido);
    // Whether the order may still be altered (items, the item screen's tabs and tool bar).
    bool alterarPedido();
    bool PossuiPedidosDistribuidos();
    void B_AdicionaClick(QObject* sender);
    void B_AlteraClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void Q_Item_PedidoAfterScroll(platform::db::DataSet&);
    // Opens Q_PPL_TABELA_PRECO for one product of the order.
    void AbrePrecoTabela(double tabela, double produto, double empresa, double cliente, double condicao, double linha, double regiao,
                         double representante, double especie, double secao, double peso, double quantidadePrevista, double item,
                         double campanha, const QDateTime& data);
    // How a row of the items grid is drawn: red for a cancelled item, green for one cut to
    // nothing, white on dark blue when selected; red when its unit price is under its minimum
    // (only when `marcaPrecoMinimo`). `abaixoDoMinimo` tells whether that happened.
    static platform::ui::GridRowStyle EstiloItem(const QString& rotulo, const QString& quantidade, const QString& quantidadeCorte,
                                                 const QString& unitario, const QString& precoMinimo, bool selecionada,
                                                 bool marcaPrecoMinimo, bool* abaixoDoMinimo = nullptr);

    // Rounds to two decimals as the order's totals do: a third decimal of 5 or more adds one hundredth.
    static double Truncar(double Valor);
    // Whether the registry query applies to orders of the category (the company asks for it and
    // the category does not skip it).
    bool ativaConsultaSEFAZ(double categoria);
    // The header checks at save; a refusal shows its message and aborts silently.
    virtual void ValidaCabecalhoPedido();
    // The OnCommit hook: the observations go with the header's save.
    void GravaObservacoesPedido(bool exclusao);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormActivate(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_SairClick(QObject* sender) override;
    void PageControl1Change(QObject* sender);
    void CheckBox1Click(QObject* sender);
    void B_GravaClick(QObject* sender) override;
    void FormCloseQuery(QObject* sender, bool& canClose);

    // ---- closing, reopening and the situation (U_DigitacaoPedidoDetalhe_Fechamento) ----
    platform::db::Query* Q_BuscaSituacao;
    // "&Fechar" closes the order (the screen closes after it), "&Reabrir" reopens it.
    void B_FecharPedidoClick(QObject* sender);
    // The database validates and closes the order in one call that commits; its text refuses.
    void FechaPedido();
    // The six checks in order, then one call that commits; the first check that fails stops.
    void ReabrePedido();
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    // An open order already on a load is closed (the stored row decides, not the screen's copy).
    void ValidaFecharAutomatico();
    // Controls from the situation; on an error every data control stays locked and it is shown.
    void AplicaSituacaoPedido();
    void AtualizaEstadoFechamento();
    bool PedidoFilhoDistribuicaoRede();
    bool PermiteAlterarPedidoCliente();
    void HabilitaObservacoesPedidoFilho();
    void B_NovoClick(QObject* sender) override;
    // "Fechar o pedido?" for an order not on a load; Yes closes it.
    void PerguntaFecharPedido();
    // A card order (species "CT" integrated with the checkout) gets its payment link; the order is
    // saved first. A failure raises "Erro ao comunicar com a Cielo " + CR + the client's text.
    void GeraSuperLinkCartao();
    void btnSituacaoPagamentoClick(QObject* sender);
    SpeedButton* btnSituacaoPagamento;

    // ---- chain-store distribution (U_DigitacaoPedidoDetalhe_DistribuicaoRede) ----
    // The order's items with the quantity of each chosen store (cached updates; each posted cell
    // writes its row's 50 quantities through UPD_ItemDistribuicaoRede).
    platform::db::Query* Q_ItemDistribuicaoRede;
    platform::db::UpdateSql UPD_ItemDistribuicaoRede;
    platform::ui::DataSource* DS_ItemDistribuicaoRede;
    platform::ui::Grid* cxGridDistribuicaoRede;
    SpeedButton* btnDestinos;
    void ckbDistribuicaoRedeClick(QObject* sender);
    void btnDestinosClick(QObject* sender);
    // The rows completed, the store columns shown with their captions, the band sized to them.
    void MontaGradeDistribuicaoRede();
    // One call: every item its row, every row the order's stores; commits.
    void GeraLinhasDistribuicaoRede();
    // Store column k (1 to 50): refuses a value that takes the item's total above its quantity.
    void cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int coluna, QVariant& valor, QString& erro);
    // The current row's distributed total with novoValor in column `coluna` (an empty text is 0).
    double calculaTotalDistribuido(const QVariant& novoValor, int coluna);
    void Q_ItemDistribuicaoRedeBeforePost(platform::db::DataSet&);
    void Q_ItemDistribuicaoRedeAfterPost(platform::db::DataSet&);
    void Q_ItemDistribuicaoRedeAfterOpen(platform::db::DataSet&);
    void cxGridDistribuicaoRedeExit(QObject* sender);

    // ---- customer ----
    void DBEdit4Enter(QObject* sender);
    void DBEdit4Exit(QObject* sender);
    void B_ClienteClick(QObject* sender);
    void CarregaClienteAgente();
    void Q_ClienteAfterOpen();
    // ---- commercial terms ----
    void b_representanteClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void B_CategoriaClick(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void B_TabelaPrecoClick(QObject* sender);
    void DBEdit5Exit(QObject* sender);
    void B_CondicaoPagamentoClick(QObject* sender);
    void DBEdit6Exit(QObject* sender);
    void B_EspeciePagamentoClick(QObject* sender);
    void DBEdit11Exit(QObject* sender);
    // The price tables the user may choose: "L" this screen's search, any other kind the item
    // screen's; the customer stays the bound :CODIGO_CLIENTE (set by the caller).
    QString alimentaSqlTabelaPreco(const QString& pTipo);
    bool ValidaTabelaPreco();
    void HabilitaCondicaoPagamento();
    double buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                      double sequencialCondicaoPagamento);
    // The species' minimum order value; refuses a save below it, and on leaving asks whether to
    // go on typing or to delete the order's items.
    void ValidaPedidoMinimoEspecie();
    void Visualiza_Descontos();
    // ---- delivery and logistics ----
    void AdrockDBDateTimeEdit1Enter(QObject* sender);
    void AdrockDBDateTimeEdit1Exit(QObject* sender);
    void check_enderecoprincipalClick(QObject* sender);
    void check_outroClick(QObject* sender);
    void DBLookupComboBox2Exit(QObject* sender);
    void B_Local_EntregaClick(QObject* sender);
    void b_secaoClick(QObject* sender);
    void DBEdit9Exit(QObject* sender);
    void b_EquipeVendaClick(QObject* sender);
    void dbEquipeVendaExit(QObject* sender);
    QString RetornaEquipeVendaRepresentante(double codigoRepresentante);
    void b_portoClick(QObject* sender);
    void DBEdit14Exit(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void DBEdit15Exit(QObject* sender);
    void b_nota_devClick(QObject* sender);
    void DBNotaDevolucaoExit(QObject* sender);
    void dblkModalidadeFreteCloseUp(QObject* sender);
    void cxDBCheckBox1PropertiesChange(QObject* sender);
    void CarregaModalidadeFrete();
    void ConfiguraAbasCategoria();
    void ConfiguraNumeroReservado();
    void ValidaPedidoClienteObrigatorio();

protected:
    // Steps of the show that later screens of the order fill; here they do nothing.
    virtual void ValidaIndiceDolar();
    // The postal code and city checks of the customer and its entity (the save's header checks).
    virtual void VerificaEnderecoCliente();
    virtual void AjustaAlturaPaineis() {}

private:
    void CriaFechamento();
    void CriaDistribuicaoRede();
    // At the show: the tab and the grid's rows for a distributed order.
    void MostraDistribuicaoRede();
    // The store columns follow the situation: editable only for an open order.
    void AplicaSituacaoDistribuicaoRede(bool editavel);
    void AbreItemDistribuicaoRede();
    QColor corSituacao_;
    // Closing from the button closes the screen afterwards, unless the screen is already closing.
    bool fecharTela_ = false, saindo_ = false;
    // Builds the items grid, its buttons, datasets and handlers.
    void CriaGradeItens();
    void CriaGradeComissao();
    void Q_Item_PedidoBeforeInsert(platform::db::DataSet&);
    void Q_Item_PedidoAfterInsert(platform::db::DataSet&);
    void Q_Item_PedidoBeforeDelete(platform::db::DataSet&);
    void Q_Item_PedidoAfterDelete(platform::db::DataSet&);
    void Q_Item_PedidoAfterOpen(platform::db::DataSet&);
    // Changing or deleting the current item on the entry screen: the button's click detached
    // meanwhile, the header saved first, the items reopened at the end.
    void acaoItem(SpeedButton* botao, bool alteracao, const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& acao);
    // Frees or locks the representative and customer by the order's items.
    void TravaPartesPorItens();
    // Builds the header's typed fields, their tabs' contents and datasets, and wires their handlers.
    void CriaCamposCabecalho();
    // Wires the posting events, the cut buttons and the release button.
    void LigaLancamentoItens();
    // Builds the credit panel into gbSituacaoCliente.
    void CriaPainelCredito();
    PedidoCredito pedidoCredito() const;
    // The items button when every ready flag of a new order holds.
    void EntradaAutomaticaItens();
    bool cabecalhoAlterado() const;
    void travaCampo(DBEdit* edit, SpeedButton* botao, bool travado);
    void preencheTabela(platform::db::DataSet& tabela);
    // The browser's negotiated-quantity flags and the grid's "Nº Itens" and "Preço Mínimo" by the
    // price table's kind of negotiation and its variation by units sold.
    void aplicaVariacaoTabela(const QString& tipoQtdeNegociada, int variacao);
    // The logged-in representative: read, proposed on a new order, and what it may change.
    void CarregaRepresentanteConectado();
    // The freight fields by the company's parameter and the user's right.
    void ConfiguraCamposFrete();
    // The item update statement by the company's commission parameter.
    void ConfiguraUpdateItemPedido();
    void AbreHistoricoReentrega();
    void preencheEspecie(platform::db::DataSet& especie, bool comTipo = true);
    void preencheLabelsLocal();
    void abreLocalEntrega(double local, int mostraLocal);
    void regioesDoRepresentante();
    int itensDoPedido();
    void excluiItensDoPedido();
    void carregaEspeciePagamentoCliente();
    void verificaEspecieNaAtivacao();
    void AjustaPainelSituacaoCliente();
    void HabilitaDataEntrega();
    bool novoPedido() const;
    bool alteraPedido() const;
    QString campo(const char* nome) const;
    platform::ui::DataSource* ds() const;
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;

}  // namespace orders
