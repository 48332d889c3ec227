#pragma once
// The detail of one purchase note on the header module's row (the record-detail protocol: the
// module hands over Q_Nota_Entrada, saving posts through the module's checks, applies, runs the
// commit step and commits in one transaction). Around the header the screen holds the note's
// lists, each opened for the note's key. Save and close, save and new, and close follow the
// note's state; the commit step posts the reclassification of a closed or reopened note with
// composed items inside the save, so a refusal by the peer rolls the save back, and a commit that
// fails after the peer took the post leaves a line in the integration log. The tabs' contents
// and the steps that belong to them are filled in by their own modules through the hooks below.
#include <QBoxLayout>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "frame/C_DetailGrid2.h"
#include "payables/AnexosArquivo.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Timer.h"
#include "purchase/U_Nota_Entrada_Novo.h"



namespace edoc {
class TClienteServidorEdoc;
}
namespace payables {
class TDialogoAnexo;
}
namespace platform::print {
class Relatorio;
}

namespace purchase {
class TF_Nota_Entrada_Frete_Novo;

inline constexpr char kNotaEntradaDetalhe[] = "TF_Nota_Entrada_Detalhe_Novo";

class TF_Nota_Entrada_Detalhe_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Novo(Form* owner, TF_Nota_Entrada_Novo* modulo);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    // ---- Own fields (initial values as at creation).
    bool vSelecao = false;
    bool itemRecepcaoSelect = false;
    bool encontrouDivergencia = false;
    int v_larguracoluna = 193;
    int v_credito_icms_ativo_permanente = 0;
    rtl::Decimal new_despesas_acessorias, old_despesas_acessorias, new_total_produtos, old_total_produtos, new_descontos,
        old_descontos;
    QString vCGCFornecedorold;
    qint64 codigo_fornecedor_pesquisa_lupa = 0;
    bool v_nf_importacao_cat108 = false;
    // The reclassification the next save posts: "N" none, "I" closing, "D" reopening.
    QString Tipo_Operacao = QStringLiteral("N");
    QString EnviaWebHooks = QStringLiteral("N");
    QString v_codigo_modelo_documento_old;
    qint64 v_sequencial_categoria_entrada_old = 0, v_codigo_cliente_old = 0, v_codigo_fornecedor_old = 0;
    QString ServerURL;
    QString v_ChaveAcessoNfe;
    int SincronizaTecnoSpeed = 0;
    bool V_Carrega_CPF_CNPJ = false;
    QString V_Ressarcimento_Automatico;
    quint8 GERAR_ITEM_ENTRADA = 0;
    int solicita_boletim_ocorrencia = 0, exige_ordem_abastecimento = 0;
    int quebraPeso = 0, utilizaQuantidadeCaixa = 0;
    QString flag;
    bool titulo = false;
    bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
    bool valida_ordem_compra_animais = false;
    // The footer sum of the invoice grid (null while it has none).
    QVariant valor_total_invoice;
    // The note number as loaded (null for a new note).
    QVariant numero_antigo;
    QString Usuario;
    int plano_contas_unificado = 0;
    int obriga_ordem_compra = 0, contrato_despesa = 0;
    int utiliza_workflow = 0;
    int Estoque = 0;
    int tamanho_form = 0;
    int utiliza_registroc100 = 0, vObrigatorioTituloPagar = 0, vRealizaApontamentoRetornoNotaRemessa = 0,
        vInformarQtdeAuxMovEstoque = 0, vNFE_Produtor_Rural = 0, vNF_Frete = 0;
    // 1 when the note was opened for change, 0 for a new note.
    int auxT = 0;
    bool nao_gravou_detalhe = false;
    bool v_atualiza_boletim = false;
    QString ErroChaveAcessoSefaz = QStringLiteral("N");
    int NFE_transferenciaICMS = 0, NFeEstorno = 0;
    // The note's number is drawn from the NF-e numbering ("NE", "DS", "NEP") or the own return
    // numbering when it is saved; empty while it is typed.
    QString tipoNumeracaoNota;
    int solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }
    void setSolicitarBoletimOcorrencia(int v) { FsolicitarBoletimOcorrencia = v; }
    qint64 SequenceNotaEntradaImportacao = 0;
    QString InsereDataVencimentoTitulo;
    bool InseriuCompensacao = false;

    // ---- Tool bar, menu, header.
    platform::ui::SpeedButton *b_conferir_nota, *btnProtocolo;
    platform::ui::MenuItem *Protocolo1, *FecharNota1, *BaixarDivergncias1, *ReabrirDivergncias1;
    platform::ui::DataSource* DS_Nota_Entrada;
    platform::ui::Panel *Panel1, *pnTopoEsquerdo, *pnTopoDireito;
    platform::ui::Label *Label1, *LblResultadoSefaz;
    // An imported note's mark beside its key.
    platform::ui::Label* imgChaveValidaSefaz = nullptr;
    // Number DBEdit4, species DBEdit2, series DBEdit3; the document DBEdit25 and the complement
    // number DBEdit30 beside the number, placed by the configuration.
    platform::ui::DBEdit *DBEdit5, *DBEdit1, *DBEdtCNPJPessoa, *DBEdit28, *DBEdit4, *DBEdit25, *DBEdit30, *DBEdit2, *DBEdit3,
        *DBEdtModeloDocumento, *DBEdit_ChaveAcessoNFe, *DBEdit31, *DBEdit32, *DBEdit11, *DBEdit10, *DBEdit27, *DBEdit14, *DBEdit15,
        *DBEdit_PesoLiquido, *DBEdit_PesoBruto, *edtContrato, *edtParcela;
    platform::ui::DBDateEdit* edtDataVencimento;
    // The header values (products, discounts, expenses, services), the cost object of the
    // commitment, the destination state of a freight note and the origin of a complementary note.
    platform::ui::DBEdit *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit29, *DBEdit24, *dbNFOrigem, *dbSerieOrigem;
    platform::ui::SpeedButton *b_objeto_custo, *b_NF_Origem;
    platform::ui::Label *Label63, *LblNFOrigem, *LblSerieComplemento;
    platform::ui::DBLookupComboBox* DBLookupComboBox1;
    // The transport tab: carrier, freight type and transport modality.
    platform::ui::Label *Label16, *Label17, *Label20;
    platform::ui::DBEdit *DBEdit13, *DBEdit17;
    // The volume panel: number of volumes and their species.
    platform::ui::Label *lblQtdVolumes, *lblEspVol;
    platform::ui::DBEdit *DBEdit12, *DBEdit18;
    platform::ui::DataSource* DS_ModalidadeFrete;
    platform::ui::SpeedButton *b_transportadora, *b_modalidade;
    platform::ui::DBText *DBText18, *DBText19;
    platform::ui::Panel *Pn_ModalidadeFrete, *Pn_ModalidadeTransporte;
    platform::ui::Panel* pnNumero;
    platform::ui::Label *Label29, *Label18, *Label32, *Lb_ComissaoEntidade, *L_Empenho;
    platform::ui::SpeedButton *b_moeda, *SBResultadoSefazErro, *SBResultadoSefazOk, *SBSinconizaSEFAZ, *SBConsultaSEFAZ, *btnContrato,
        *btnParcela, *btnAdicionaOc, *btnExcluiOc, *SpeedButton8, *SpeedButton9;
    platform::ui::PopupMenu* PopupMenuBO;
    platform::ui::MenuItem *MenuItem9, *MenuItem11;
    platform::ui::DBRadioGroup* cxDB_RegraFinanceira;
    platform::ui::DBLookupComboBox *DBLookupComboBox2, *DBLookupTipoLigacao, *DBLookupGrupoTensao;
    // What came from a supplier's XML and stays so on an imported note.
    platform::ui::Panel *panel_propriedade, *Panel25, *PnlTransporte, *PnlOBjCustoEmpenho, *PnlPeso, *pnlNotaEnergiaEletrica,
        *PnlQuantVol;
    platform::ui::DBText *DBText1, *DBText_Empresa, *DBText_Solicitante, *DBText_Situacao;
    platform::ui::DBDateEdit *DBDateEdit1, *dbDataEmissao;
    platform::ui::SpeedButton *b_empresa, *b_fornecedor, *b_categoria, *b_propriedade, *b_solicitante;
    platform::ui::GroupBox *GroupBox1, *GroupBox6, *GRB_RegraFinanceira, *gbOrdemAbastecimento, *groupOrdemCompraAnimais,
        *grbContratoDespesas, *gbCartaFrete;
    platform::ui::Panel *panel_Solicitante, *PnlContaCorrente, *Pnl_FechamentoComissaEntidade, *PnRecepcao;
    platform::ui::Panel* pnlPageControl2;
    platform::ui::PageControl* PageControl2;
    platform::ui::TabSheet *tbsTransporte, *tbsContabil, *tbsEnergia;

    // ---- The main tabs.
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheetItens, *TabSheetImpostos, *TabSheetFrete, *TabSheetCusto, *TabSheetEquipamento, *TabInvoice,
        *tsDocumentosRelacionados, *tabAnexos, *TabSheetConferencia;
    // "I&tens".
    platform::ui::GroupBox* GroupBox2;
    platform::ui::ComboBox* cbCampoPesq;
    platform::ui::Edit* edtPesq;
    platform::ui::SpeedButton *b_MarcarTodos, *b_DesmarcarTodos;
    platform::ui::DBGrid* view_ItensEntrada;
    platform::ui::Panel* Panel7;
    platform::ui::SpeedButton *b_add_item, *b_modifica_item, *b_exclui_item, *b_Historico_OC;
    platform::ui::PopupMenu* PopupMenuItens;
    platform::ui::MenuItem *Adiciona3, *Modifica3, *Exclui3;
    // "Ordem Compra".
    platform::ui::DBGrid* view_OrdemCompra;
    platform::ui::SpeedButton *b_add_ordem, *b_exclui_ordem;
    platform::ui::PopupMenu* PopupMenuOrdem;
    platform::ui::MenuItem *Adiciona1Ordem, *Exclui1Ordem;
    // "Imp&ostos".
    platform::ui::GroupBox *GrIcmsIpi, *GrOutrosImpostos;
    platform::ui::ComboBox* Edit1;
    platform::ui::DBGrid *view_Tributacao, *view_OutrosImpostos;
    platform::ui::SpeedButton *b_adiciona_tributacao, *b_exclui_tributacao, *b_add_tributacao, *b_modifica_tributacao, *b_del_tributacao;
    platform::ui::PopupMenu *PopupMenuTributacao, *PopupMenuOutrosImpostos;
    platform::ui::MenuItem *MenuItem1, *MenuItem3, *Adiciona5, *Modifica5, *Exclui5;
    // "Rateio de Frete".
    platform::ui::DBGrid* view_FreteNota;
    platform::ui::SpeedButton *B_Adiciona_Nota, *B_Exclui_Nota;
    platform::ui::PopupMenu* PopupMenuFrete;
    platform::ui::MenuItem *Adiciona4, *Exclui4;
    // "Fin&anceiro".
    platform::ui::GroupBox *GrCusto, *GrTitulo;
    platform::ui::Panel* pnDistribuicaoFinanceiraTopo;
    platform::ui::PageControl* pgcTitulos;
    platform::ui::TabSheet *tbsTituloPagar, *tbsTituloReceber;
    platform::ui::DBGrid *view_DistribuicaoCusto, *view_Titulo_Pagar, *view_TituloCompensacao;
    platform::ui::SpeedButton *b_AdicionaCusto, *b_ModificaCusto, *b_ExcluiCusto, *b_add_vencimento, *b_modifica_vencimento,
        *b_exclui_vencimento;
    platform::ui::PopupMenu *PopupMenuCusto, *PopupMenuTitulos;
    platform::ui::MenuItem *MenuItem2, *MenuItem4, *MenuItem5, *Adiciona2, *Modifica2, *Exclui2;
    // "Histórico do Bem".
    platform::ui::DBGrid* view_HistoricoEquip;
    platform::ui::SpeedButton *b_AdicionaHistorico, *b_ModificaHist, *b_ExcluiHistorico;
    platform::ui::PopupMenu* PopupMenuHistorico;
    platform::ui::MenuItem *MenuItem6, *MenuItem7, *MenuItem8;
    // "Invoices", "Documentos Relacionados", "Anexos".
    platform::ui::DBGrid *view_Invoice, *view_DocumentosRelacionados, *view_Anexos;
    platform::ui::DBLookupComboBox* dbcomboTipo;
    platform::ui::DBCheckBox* checkRateioManual;
    platform::ui::Panel *Panel22, *Panel26;
    platform::ui::SpeedButton *B_AdicionaDocumento, *B_ExcluiDocumento, *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
    platform::ui::DataSource* ds_TipoDocRelacionados;
    // "Conferência".
    platform::ui::PageControl* pgcConferencia;
    platform::ui::TabSheet *tbsDivergenciaNota, *tbsDivergenciaCompra, *tbsDivergenciaResolvida;
    platform::ui::SpeedButton *b_baixar, *b_reabrir, *b_EnviarAnalise;
    // The divergence write-off: the workflow's latest request, or the date of a write-off by hand.
    platform::ui::Panel *pnlWorkflow, *Panel36;
    // The product reception of the note.
    platform::ui::DBEdit* DBEdit16;
    // The commitment (ledger account) of "Contábil", the frete total and the taxes tab's nature list.
    platform::ui::DBEdit *DBEdit23, *DBEdit6;
    platform::ui::SpeedButton *b_empenho, *SpeedButton1, *b_gera_tributacao;
    platform::ui::SpeedButton *SpeedButton7, *SpeedButton5;
    platform::ui::DataSource* DS_Workflow;
    // The physical reception against the note, with its detail level of composed items.
    platform::ui::GroupBox* grpRecepcaoFisica;
    platform::ui::DBGrid *view_RecepcaoFisica, *lvl_RecepcaoFisica2;
    platform::ui::DBGrid *view_Conferencia, *cxGridDBTableView1, *view_ItensOcorrencias;
    platform::print::Relatorio* ppProtocolo = nullptr;
    platform::ui::DataSource *DS_DivergenciaRecepcaoFisica, *DS_DivergenciaRecepcaoFisicaDet;
    // The bottom panel.
    platform::ui::Panel *pnBottom, *Panel3, *Panel35;
    platform::ui::GroupBox *GroupBox4, *grpInformacoesfisco;
    platform::ui::DBMemo *DBMemo_Observacao, *DBMemo_InformacoesFisco;

    platform::ui::Timer* TimerSefaz;

    // ---- Datasets, each opened for the note's key by the step that needs it.
    platform::db::Query *Q_Ordem_Compra_Entregue, *Q_Item_Entrada, *Q_Titulo_Pagar, *Q_Grid_Tributacao, *Q_Outra_Tributacao,
        *Q_Frete_Nota, *Q_DistribuicaoCusto, *Q_Total_Custo, *Q_HistoricoEquip, *Q_NotaEntradaInvoice,
        *q_DocumentosRelacionados, *Q_TipoDocRelacionados, *Q_NotaEntradaAnexos, *Q_Parametros, *Q_BO, *Q_OrdemAbastecimento,
        *qryOrdCompAnimais, *Q_CartaFrete, *Q_VerificaNotasReferenciadas, *qryTipoLigacao, *qryGrupoTensao, *Q_EspecieSerie,
        *Q_ModalidadeFrete, *Q_ModalidadeTransporte, *Q_UF, *Q_NumeroNFe, *Q_ParametrosEDoc, *Q_Compra, *Q_DivergenciaCompra,
        *Q_ItensOcorencias, *Q_DivergenciaRecepcaoFisica, *Q_DivergenciaRecepcaoFisicaDet, *Q_Divergencias,
        *Q_PermissaoBaixarDivergencias, *qryWorkflow, *qryConsultaSituacaoChave, *Q_Titulo_Compensacao, *Qr_Ressarcimento,
        *Q_Empenho, *Q_ContaContabil, *Q_validaAlteracaoDistribuicao, *Q_VerificaLoteValidade, *Q_ItemPedidoBO, *Q_ItemNota,
        *Q_Atualiza_Item, *Q_ItensOrdemCompra, *Q_Invoice, *Q_Protocolo, *Q_ParametrosFinanceiro, *Q_TaxaDescontoContratual,
        *Q_VerificaTransportadora, *Q_GeraTituloPagar, *Q_ExcluirTitulos, *SP_ComplementoTitulo, *Q_InsereNotasRomaneioRef,
        *Q_ValidaNotaAlmoxarifado;
    platform::db::UpdateSql Upd_Ordem_Compra_Entregue, Upd_Item_Entrada, Upd_Titulo_Pagar, UpdateSQL1, Upd_Outra_Tributacao,
        Upd_Frete_Nota, Upd_DistribuicaoCusto, Upd_HistoricoEquip, Upd_NotaEntradaInvoice, UPD_DocumentosRelacionados,
        UPD_NotaEntradaAnexos, updOrdCompAnimais, Up_Titulo_Compensacao;
    platform::ui::DataSource *DS_Ordem_Compra_Entregue, *DS_Item_Entrada, *DS_Titulo_Pagar, *DS_Grid_Tributacao,
        *DS_Outra_Tributacao, *DS_Frete_Nota, *DS_DistribuicaoCusto, *DS_HistoricoEquip, *DS_NotaEntradaInvoice,
        *ds_DocumentosRelacionados, *DS_NotaEntradaAnexos, *DS_Titulo_Compensacao;

    // ---- Steps that later modules fill (each does nothing until then).
    // The note's validation before a save (divergences).
    std::function<void()> Verifica_Divergencia;
    // The closing or reopening of the note ("&Fechar Nota" / "&Reabrir Nota").
    std::function<void()> ConferirNota;
    // The show step of the later modules, after this screen's own.
    std::function<void()> AoMostrar;
    // An occurrence bulletin of the note comes from a sales order paid by card.
    std::function<bool()> PossuiBOPedidoCartao;
    // The workflow panel of the note.
    std::function<void()> verificaWorkflow;
    // The access key's checks at the tax authority, when the key or the company changes.
    std::function<void()> DBEdit_ChaveAcessoNFeExit;
    // The average unit cost of an imported note's items.
    std::function<void()> atualizaDadosCustoMedioUnitario;

    // ---- Operations.
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender);
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    // The base's save; when the commit fails after the peer took the reclassification, the
    // integration log says so before the error goes on.
    void Grava() override;
    // Closes the note or reopens it, by the button's caption ("&Fechar Nota" closes); the steps
    // and their refusals in their order, then the save (U_Nota_Entrada_Detalhe_Novo_Fechamento).
    void b_conferir_notaClick(QObject* sender);
    // True, after its message, when a finished stock inventory dated after the note's entry
    // blocks `acao` ("Fechar" or "Reabrir"); any other action is never blocked.
    bool VerificaInventarioFinalizado(const QString& acao);
    // The state's organ code at the national services (empty for an unknown state).
    QString RetornaCodigoOrgaoSefaz(const QString& uf);
    // True, after its message, when the note's entry date lies in a closed ICMS/IPI or
    // PIS/COFINS apuration of its company.
    bool VerificaApuracaoFechada(qint64 SequencialNotaEntrada);
    // The financial rule of a note with occurrence bulletins (the bulletins' module fills it).
    std::function<void()> VerificaRegraFinanceira;
    // Editable (true) or read-only (false); the note's state decides which at every show and tab change.
    void ativaDesativaTela(bool status);
    // The analysis lock of a note awaiting analysis: only "Enviar para Análise" stays.
    void HabilitaEdicaoNota(bool habilita);
    // Locks the note's identity fields once it has an item or a payable.
    void habilitaDesabilitaCampos();
    void PageControl1Change(QObject* sender);
    // The energy tab by the document model.
    void ConfiguraEnergia();
    // The lower page control shows while one of its tabs does.
    void exibePageControlInferior();
    // The company's automatic reimbursement of advances ("S"/"N"; "N" without a setting).
    void RetornaRessarcimentoAutomatico(QString& valor);
    // The divergence tabs as the company works its divergences (console or not).
    void TabSheetConferenciaShow(QObject* sender);
    void tbsDivergenciaNotaShow(QObject* sender);
    void tbsDivergenciaCompraShow(QObject* sender);
    void tbsDivergenciaResolvidaShow(QObject*) {}

    // ---- Routines of the later modules, called in their steps' places; each does nothing
    // until its module fills it in.
    // The category's rules (the category edit's exit, and every show).
    void DBEdit28Exit(QObject* sender);
    // The transport tab by the document model and the category's imposed freight type and modality.
    void ConfiguraTransporte();
    void HabilitaTransporte();
    void DesabilitaTransporte();
    // The divergences: the validation into the note's state (the save's and the closing's step,
    // through Verifica_Divergencia), the write-off by hand or by the approval workflow, and their
    // reopening.
    void VerificaDivergenciaNota();
    void b_baixarClick(QObject* sender);
    void b_reabrirClick(QObject* sender);
    void verificaAdvertencia();
    void verificaAdvertenciaObrigatoria();
    void verificaWorkflowNota();
    void Q_CompraBeforeOpen();
    // The company, category, currency, requester and product reception of the header, and the
    // sending of the divergences for analysis.
    void b_empresaClick(QObject* sender);
    void DBEdit5Exit(QObject* sender);
    void b_categoriaClick(QObject* sender);
    void b_moedaClick(QObject* sender);
    // The currency's rule belongs to the payables of the note.
    std::function<void()> DBEdit31Exit;
    void b_solicitanteClick(QObject* sender);
    void DBEdit11Exit(QObject* sender);
    void DBEdit11KeyDown(QObject*, int key) { buscaComF3(key, b_solicitante); }
    void SpeedButton7Click(QObject* sender);
    void DBEdit16Exit(QObject* sender);
    void b_EnviarAnaliseClick(QObject* sender);
    // The ledger account (or commitment) and the cost object of "Contábil", the operation nature
    // of the taxes tab and the refresh of its grids, and the total fields.
    void DBEdit23Exit(QObject* sender);
    void DBEdit24Exit(QObject* sender);
    void b_empenhoClick(QObject* sender);
    void b_objeto_custoClick(QObject* sender);
    void DBEdit23KeyDown(QObject*, int key) { buscaComF3(key, b_empenho); }
    void DBEdit24KeyDown(QObject*, int key) { buscaComF3(key, b_objeto_custo); }
    void SpeedButton1Click(QObject* sender);
    void Edit1KeyDown(QObject*, int key) { buscaComF3(key, SpeedButton1); }
    void AtualizaTributacao();
    void DBEdit7Exit(QObject* sender);
    void DBEdit6Exit(QObject* sender) { totalAlterado(sender); }
    void DBEdit9Exit(QObject* sender);
    void DBEdit8Exit(QObject* sender);
    void DBEdit27Exit(QObject* sender) { totalAlterado(sender); }
    // The items' taxes reprocessed for the loaded and the typed products, expenses and discounts.
    std::function<void(const rtl::Decimal& totalProdutos, const rtl::Decimal& despesas, const rtl::Decimal& descontos)>
        RecalculaImpostoItens;
    // The tax generation of "Processar".
    std::function<void()> GeraTributacao;
    // ---- The header's products value, discount and expenses apportioned over the items, in one
    // transaction with the header's amounts (RecalculaImpostoItens is wired to it), and the
    // occurrence-bulletin guards of the products value and the dates.
    void RecalculaImpostoItensNota();
    void RecalculaRateioItens();
    void AjustaDiferencaRateio(const rtl::Decimal& descontos, const rtl::Decimal& despesas, qint64 nota);
    void DBEdit7Enter(QObject* sender);
    void DBEdit9Enter(QObject* sender);
    void DBDateEdit1Enter(QObject* sender);
    void dbDataEmissaoEnter(QObject* sender);
    // The carrier and the transport modality of the transport tab, and their lists.
    void b_transportadoraClick(QObject* sender);
    void DBEdit13Exit(QObject* sender);
    void DBEdit13KeyDown(QObject*, int key) { buscaComF3(key, b_transportadora); }
    void b_modalidadeClick(QObject* sender);
    void DBEdit17Exit(QObject* sender);
    void DBEdit17KeyDown(QObject*, int key) { buscaComF3(key, b_modalidade); }
    void Q_ModalidadeFreteBeforeOpen();
    void Q_ModalidadeTransporteBeforeOpen();
    // The note total from its parts (nulls as 0); an import note of the CAT 108 rule keeps its total.
    void Valor_Total(QObject* sender);
    // The item sums into the header, saved.
    void AtualizaValorNota();
    // The ICMS the note credits (ICMS lines, substitution and zero lines left out).
    rtl::Decimal ValorNotaTransferenciaICMS(qint64 SequencialNotaEntrada);
    // The note's category forbids purchase orders issued after the note.
    bool validar_emissao_compra();
    // The typed series in the document model's format.
    void DBEdit3Exit(QObject* sender);
    // The observation of a tax line of the operation nature ("" without one).
    QVariant Observacao_Imposto(const QVariant& CFOP, const QVariant& Tipo_Imposto, const QVariant& Tipo_Tributacao,
                                const QVariant& Codigo_empresa);
    // The note's reimbursement from its supplier's open advances, by the company's setting.
    void GeraRessarcimentoAutomatico();
    void Qr_RessarcimentoBeforeOpen();
    // Deletes the note's open DIFAL payables when the company asks for it; settled ones stay, named.
    void ExcluiTitulosDifal(qint64 codigo_empresa, qint64 sequencial_nota_entrada);
    // The access-key edit is open for a typed electronic document.
    void ExibeChaveAcesso();
    // Returns follow the new financial rule from the configured entry date.
    bool UtilizaNovaDevolucaoFinanceira();
    bool utilizaRegraFinanceiraDevolucao() { return UtilizaNovaDevolucaoFinanceira(); }
    // The own return numbering of a company without NF-e (kind "DEV"), drawn in the save's
    // transaction for a new note typed without a number.
    void NumeraNotaPropria();
    // The ledger account of a commitment in the unified chart of accounts.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    // The placeholders over empty party edits, and the party's country, entity type and rural property.
    void AtualizaExibicaoFornecedor() { AlternaCamposTransparentes(); }
    void AtualizaPropriedadeRural() { VerificaPropriedadeRural(); }
    // ---- The counterpart (supplier, or client on a return note) and its rural property.
    void b_fornecedorClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdtCNPJPessoaExit(QObject* sender);
    void DBEdit1Enter(QObject* sender);
    void edtCodTransparenteEnter(QObject* sender);
    void edtCNPJTransparenteEnter(QObject* sender);
    // `saindo`: the party edit being left, which no longer counts as focused.
    void AlternaCamposTransparentes(QObject* saindo = nullptr);
    void CarregaFornecedor();
    void CarregaCliente();
    // The supplier chosen among those sharing the CNPJ: code, state and name (null when none).
    void PesquisaFornecedorPorCNPJ(const QString& cnpj, QVariant& codigo, QVariant& uf, QVariant& nome);
    void HabilitaPropriedadeRural(bool Value);
    void VerificaPropriedadeFornecedor();
    void VerificaPropriedadeCliente();
    void VerificaPropriedadeRural();
    void b_propriedadeClick(QObject* sender);
    void DBEdit32Exit(QObject* sender);
    // A CT-e's carrier is its counterpart's carrier registration (the transport tab).
    void SugereTransportadoraCTe();
    void AtualizaTransportadoraCTe() { SugereTransportadoraCTe(); }
    bool aplicaEscolha(const QVariant& escolha, const char* campo, platform::ui::DBEdit* edicao);
    // Supplier mode: the code edit is bound to the supplier's code.
    bool modoFornecedor() const;
    // The party's state is that of its rural property's city, when the property is found.
    void atualizaUfDaPropriedade();
    // The CNPJ's digits of the supplier loaded last.
    QString vCNPJFornecedorold;
    platform::ui::Edit *edtCodTransparente = nullptr, *edtCNPJTransparente = nullptr;
    // The control whose exit started the counterpart's lookup (the CNPJ side searches by CNPJ).
    QObject* ctrl = nullptr;
    // The checks of the operation nature typed in Edit1.
    void Edit1Exit(QObject* sender);
    // The purchase-order history button of the current item.
    void AtualizaBotaoHistoricoOC();
    // The access-key panel (supplier document state at the tax authority): shown only for a new
    // NF-e note typed by hand with the key edit open, where the company checks the key.
    void AtualizaPainelChaveAcesso();
    // Model "55" and the company's consulta_chave_acesso_sefaz above 0.
    bool ConsultaChaveAcessoAtiva();
    // The key's state at the supplier-document status service; an unknown key is synchronised
    // once and queried again. Only a key of 44 digits is sent. Errors of the service propagate;
    // the cursor and the timer come back in every case.
    void ConsultaSituacaoChaveAcesso();
    // The DF-e synchronisation asked of the XML server, then the query again when it answered.
    void SincronizaDocumentosSefaz();
    // The XML server's client from the company's parameters; raises
    // "Atenção! Host não configurado para CNPJ " + CNPJ when one is missing.
    void ConfiguraServidorXml();
    void SBConsultaSEFAZClick(QObject* sender);
    void SBSinconizaSEFAZClick(QObject* sender);
    void TimerSefazTimer(QObject* sender);
    platform::ui::Panel* PnConsultaChaveAcesso = nullptr;
    // The plate edits of the transport tab.
    void ExibePlacaVeiculo(bool Exibe);
    // The note has composed items; the page of "Conferência" shown.
    bool existemItensCompostos();
    // The state of the NF-e linked to the note; "D" when it has none.
    static QString retornaSituacaoNfe(qint64 nota);
    void pgcConferenciaChange(QObject* sender);
    // The payable buttons by the category's payable rules; the contract instalment edit's exit.
    void controlaBotoesTitulosPagar();
    void edtParcelaExit(QObject* sender);
    // The purchase orders and cattle orders of the note.
    void b_add_ordemClick(QObject* sender);
    void b_exclui_ordemClick(QObject* sender);
    void btnAdicionaOcClick(QObject* sender);
    void btnExcluiOcClick(QObject* sender);
    // The divergence-approval workflow is active for purchase notes (0: no).
    int UtilizaWorkflowNotaEntrada();
    // The items of an empty note generated from its purchase orders, inside the save's transaction.
    void GeraItensEntrada(qint64 sequencial_nota);
    // The state rule: editable exactly in "A", "D", "V" and "L".
    static bool SituacaoEditavel(const QString& situacao);
    void EnviaReclassificacaoNotaEntrada(bool exclusao);
    void HabilitaFornecedorOuCliente(int Devolucao);
    // The note has composed-item rows.
    bool PossuiItemEntradaComposto(qint64 sequencial_nota_entrada);

    // ---- The items tab: the list's events, its three commands, the refresh after a stored
    // item, the note's weight and the unit-cost refresh of every item.
    void b_add_itemClick(QObject* sender);
    void b_modifica_itemClick(QObject* sender);
    void b_exclui_itemClick(QObject* sender);
    void Q_Item_EntradaAfterInsert(platform::db::DataSet& d);
    void Q_Item_EntradaAfterEdit(platform::db::DataSet& d);
    void Q_Item_EntradaAfterPost(platform::db::DataSet& d);
    void Q_Item_EntradaBeforeDelete(platform::db::DataSet& d);
    void Q_Item_EntradaAfterDelete(platform::db::DataSet& d);
    void Q_Item_EntradaAfterScroll(platform::db::DataSet& d);
    // The rows of the item grid whose tick is set.
    int QuantidadeItensSelecionados();
    // The header's net and gross weight from the stored items (unchanged without a counted item).
    void PesoNota();
    void DBEdit26Exit(QObject* sender);
    void DBEdit29Exit(QObject* sender);
    // The note's generated tax lines made again from its items (of the note `nota`, else of the
    // header's), the typed ones kept; delete and generation in one transaction (the caller's when
    // one is open), so a failed generation leaves the lines as they were.
    void RegeraTributacaoItens(const QVariant& nota = QVariant());
    // The average unit cost of every item stored again, then the tax lines once; only when the
    // first item's taxes ask for it.
    void AtualizaCustoMedioItens();
    // The same walk for every item of the note the main table stands on, whatever the first
    // item's taxes (the XML import decides that itself).
    void RecalculaCustoMedioItens(bool listaRecemLida = false);
    platform::ui::DBEdit* DBEdit26 = nullptr;
    // The name of the company's warehouse that keeps the material; after its error, empty when
    // the warehouse is another company's or not the material's, or its stock row is deactivated.
    QString ValidaAlmoxarifado(const QVariant& material, const QVariant& empresa, const QVariant& almoxarifado);
    // Before a payable is added: the items whose cost objects do not add up to their value are
    // named and the action stops; the item list is left on its first row.
    void verificaDivergenciaRateioItem();
    // The current item's value and the sum of its cost objects differ to the cent.
    bool itemComDivergenciaRateio();
    // ---- The main tax lines: a manual ICMS/IPI line added (a CFOP shown first) or a line
    // removed; a new line's defaults; what a stored line takes from the CFOP shown; a clicked
    // line's CFOP brought into Edit1.
    void b_adiciona_tributacaoClick(QObject* sender);
    void b_exclui_tributacaoClick(QObject* sender);
    void Q_Grid_TributacaoAfterInsert(platform::db::DataSet& d);
    void Q_Grid_TributacaoBeforePost(platform::db::DataSet& d);
    void view_TributacaoCellClick(QObject* sender);
    // The delete (and, without an items tab, the add) of the main tax lines by the current line.
    void ds_grid_tributacaoDataChange(QObject* sender);
    // ---- The other taxes and retentions: a line added, changed or deleted through its dialog;
    // its defaults, its checks before it is stored (type, retention code, base against the
    // note's total) and the generated lines made again with it.
    void b_add_tributacaoClick(QObject* sender);
    void b_modifica_tributacaoClick(QObject* sender);
    void b_del_tributacaoClick(QObject* sender);
    static void Q_Outra_TributacaoAfterOpen(platform::db::DataSet& d);
    void Q_Outra_TributacaoAfterInsert(platform::db::DataSet& d);
    void Q_Outra_TributacaoBeforePost(platform::db::DataSet& d);
    void Q_Outra_TributacaoAfterPost(platform::db::DataSet& d);
    void Q_Outra_TributacaoAfterScroll(platform::db::DataSet& d);
    // The checks before an item is stored, in their order; a refusal aborts the post after its
    // message (during an XML import most raise the import's error instead).
    void Q_Item_EntradaBeforePost(platform::db::DataSet& d);
    // The item's quantity in the stock unit, its lots, asset and substitution-tax columns and
    // its PIS/COFINS pair made consistent; refuses like the checks.
    void BeforePostItemEntrada();
    // The item's cost objects against its value (a difference is only reported, outside the
    // first-generation import screen) and, where the note demands it, their service-order
    // quantity against the item's; false refuses.
    bool Verifica_RateioItem();

    // Item search and marks.
    void MarcaItensEntrada(int marca);
    void b_MarcarTodosClick(QObject*) { MarcaItensEntrada(1); }
    void b_DesmarcarTodosClick(QObject*) { MarcaItensEntrada(0); }
    void cbCampoPesqClick(QObject* sender);
    void cbCampoPesqKeyPress(QObject* sender, QChar& key);
    void edtPesqChange(QObject* sender);
    void DS_Item_EntradaStateChange(QObject* sender);
    void view_ItensEntradaSELECIONADOPropertiesEditValueChanged(QObject* sender);
    void view_ItensEntradaGroupRowCollapsed(QObject* sender);
    void view_ItensEntradaGroupRowExpanded(QObject*) {}

    // Forwarding handlers.
    void Adiciona1Click(QObject*) { b_add_ordem->Click(); }
    void Exclui1Click(QObject*) { b_exclui_ordem->Click(); }
    void Adiciona2Click(QObject*) { clicaSeHabilitado(b_add_vencimento); }
    void Modifica2Click(QObject*) { clicaSeHabilitado(b_modifica_vencimento); }
    void Exclui2Click(QObject*) { clicaSeHabilitado(b_exclui_vencimento); }
    void view_Titulo_PagarDblClick(QObject*) { clicaSeHabilitado(b_modifica_vencimento); }
    void Adiciona3Click(QObject*) { b_add_item->Click(); }
    void Modifica3Click(QObject*) { b_modifica_item->Click(); }
    void Exclui3Click(QObject*) { b_exclui_item->Click(); }
    void view_ItensEntradaDblClick(QObject*) { b_modifica_item->Click(); }
    void MenuItem1Click(QObject*) { b_adiciona_tributacao->Click(); }
    void MenuItem3Click(QObject*) { b_exclui_tributacao->Click(); }
    void Adiciona4Click(QObject*) { B_Adiciona_Nota->Click(); }
    void Exclui4Click(QObject*) { B_Exclui_Nota->Click(); }
    void Adiciona5Click(QObject*) { b_add_tributacao->Click(); }
    void Modifica5Click(QObject*) { b_modifica_tributacao->Click(); }
    void Exclui5Click(QObject*) { b_del_tributacao->Click(); }
    void view_OutrosImpostosDblClick(QObject*) { clicaSeHabilitado(b_modifica_tributacao); }
    void MenuItem2Click(QObject*) { b_AdicionaCusto->Click(); }
    void MenuItem4Click(QObject*) { b_ModificaCusto->Click(); }
    void MenuItem5Click(QObject*) { b_ExcluiCusto->Click(); }
    void view_DistribuicaoCustoDblClick(QObject*) { b_ModificaCusto->Click(); }
    void MenuItem6Click(QObject*) { b_AdicionaHistorico->Click(); }
    void MenuItem7Click(QObject*) { b_ModificaHist->Click(); }
    void MenuItem8Click(QObject*) { b_ExcluiHistorico->Click(); }
    void view_HistoricoEquipDblClick(QObject*) { clicaSeHabilitado(b_ModificaHist); }
    void DBEdit1KeyDown(QObject*, int key) { buscaComF3(key, b_fornecedor); }
    void DBEdit5KeyDown(QObject*, int key) { buscaComF3(key, b_empresa); }
    void DBEdit32KeyDown(QObject*, int key) { buscaComF3(key, b_propriedade); }
    void DBEdit10Enter(QObject* s) { Valor_Total(s); }
    void DBEdit28KeyDown(QObject*, int key) { buscaComF3(key, b_categoria); }

    // ---- "Documentos Relacionados" (U_Nota_Entrada_Detalhe_Novo_DocumentosRelacionados): the
    // references of the note, added and changed through their dialog, deleted at once; the
    // checks of a reference being posted; the kind locked while the note references anything.
    enum TTipo_Nota { tn_Entrada, tn_Saida };
    platform::ui::SpeedButton* B_ModificaDocumento = nullptr;
    platform::ui::PopupMenu* pmDocumentosRelacionados = nullptr;
    platform::ui::MenuItem *B_InsereDocRef = nullptr, *B_ModificaDocRef = nullptr, *B_ExcluiDocRef = nullptr;
    void b_addDocumentosRelacionadosClick(QObject* sender);
    void B_modificaRefClick(QObject* sender);
    void b_delDocumentosRelacionadosClick(QObject* sender);
    void MenuItem16Click(QObject*) { clicaSeHabilitado(B_AdicionaDocumento); }
    void MenuItem17Click(QObject*) { clicaSeHabilitado(B_ExcluiDocumento); }
    void q_DocumentosRelacionadosAfterOpen(platform::db::DataSet& d);
    void q_DocumentosRelacionadosAfterInsert(platform::db::DataSet& d);
    void q_DocumentosRelacionadosBeforePost(platform::db::DataSet& d);
    void dbcomboTipoCloseUp(QObject* sender);
    void checkRateioManualClick(QObject* sender);
    // The key of the note the row's typed data name, or -1 after the message that says why not.
    qint64 sequencial_nota(TTipo_Nota tipo_nota);
    // False, after "Documento já relacionado!", when the note already references that document.
    bool verificaNotaRelacionada(const QVariant& nota_relacionada);
    bool verificaRomaneioRelacionado(const QVariant& nota_relacionada, const QVariant& romaneio);
    // The stored note value not yet apportioned over its references (never below 0).
    rtl::Decimal retornaValorPendenteRel();
    // Refuses the post when the apportioned values pass the note's value.
    void validaValorRateioDocRel();
    // The kind and the apportionment mode change only while the note references nothing.
    void travaTipoDocumentos();

    // ---- "Anexos" (U_Nota_Entrada_Detalhe_Novo_Anexos): the note's own files added, changed and
    // deleted through the attachment dialog, listed with those of its titles (read-only here);
    // the chosen file read before the line is posted and written with it in the save's
    // transaction; a click on a file name opens it.
    platform::ui::PopupMenu* PopupMenuAnexos = nullptr;
    platform::ui::MenuItem *AdicionaAnexo1 = nullptr, *ModificaAnexo1 = nullptr, *ExcluiAnexo1 = nullptr;
    void B_AdicionaAnexosClick(QObject* sender);
    void B_ModificaAnexosClick(QObject* sender);
    void B_ExcluiAnexosClick(QObject* sender);
    void view_AnexosDblClick(QObject*) { clicaSeHabilitado(B_ModificaAnexos); }
    void Q_NotaEntradaAnexosAfterInsert(platform::db::DataSet& d);
    void Q_NotaEntradaAnexosBeforePost(platform::db::DataSet& d);
    // Run in the save's transaction once the line is written: the chosen file's content.
    void Q_NotaEntradaAnexosAfterPost();
    void Q_NotaEntradaAnexosAfterScroll(platform::db::DataSet& d);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject* sender);

    TF_Nota_Entrada_Novo* Modulo() const { return modulo_; }
    platform::db::Field& Campo(const char* coluna) const;

    // The financial cost distribution's commands, checks and allocation table.
    platform::ui::Edit* Edit2 = nullptr;
    platform::ui::Label* Label39 = nullptr;
    platform::ui::SpeedButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    platform::ui::DBText *DBTextValorNotaCusto = nullptr, *DBTextDistribuido = nullptr, *DBTextADistribuir = nullptr;
    platform::ui::DataSource* DS_Total_Custo = nullptr;
    void montaDistribuicao(QBoxLayout* botoes, QBoxLayout* grupo);
    void b_AdicionaCustoClick(QObject* sender);
    void b_ModificaCustoClick(QObject* sender);
    void b_ExcluiCustoClick(QObject* sender);
    void Q_DistribuicaoCustoAfterInsert(platform::db::DataSet& d);
    void Q_DistribuicaoCustoAfterScroll(platform::db::DataSet& d);
    void Q_DistribuicaoCustoBeforePost(platform::db::DataSet& d);
    void Q_Total_CustoAfterOpen(platform::db::DataSet& d);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void Edit2Exit(QObject* sender);
    void Edit2KeyDown(QObject*, int key) { if (key == 114) clicaSeHabilitado(SpeedButton2); }
    void Q_DistribuicaoCustoAfterOpen(platform::db::DataSet& d);
    // The origin note of a complementary note, among the partner's notes.
    void b_NF_OrigemClick(QObject* sender);
    void dbNFOrigemKeyDown(QObject*, int key) { buscaComF3(key, b_NF_Origem); }

    // The purchase orders the note delivers: the links' events, the order history of an item.
    platform::ui::DataSource* DS_ItensOrdemCompra = nullptr;
    void montaOrdemCompra();
    void montaRateio();
    void Q_Ordem_Compra_EntregueAfterInsert(platform::db::DataSet& d);
    void Q_Ordem_Compra_EntregueBeforePost(platform::db::DataSet& d);
    void b_Historico_OCClick(QObject* sender);
    // The supplier key of the order rules: the head office's CNPJ, else the supplier's.
    QString fornecedorOrdemCompra() const;

private:
    void montaPainelChaveAcesso(QWidget* pai);
    void ligaChaveAcesso();
    void DBEdit_ChaveAcessoNFeSaida();
    // The markers and the label emptied and hidden.
    void limpaResultadoSefaz();
    // What the label shows, in its colour.
    void mostraResultadoSefaz(const QString& texto, const QColor& cor);
    std::shared_ptr<edoc::TClienteServidorEdoc> servidorXml_;
    // The supplier's document at the tax authority and the confirmation of the operation.
    void ConsultaSituacaoSefaz();
    void FechaOuReabreNota();
    // Saves the header being edited when it holds a change, and puts it back in edit; a header
    // as stored is not saved again (nothing would be written).
    void gravaPendente();
    static void clicaSeHabilitado(platform::ui::SpeedButton* b) {
        if (b->isEnabled()) b->Click();
    }
    // The edits hand over Qt key codes, not the old virtual-key numbers.
    static void buscaComF3(int key, platform::ui::SpeedButton* b) {
        if (key == Qt::Key_F3) clicaSeHabilitado(b);
    }
    struct ItemMenu {
        const char* nome;
        const char* rotulo;
        platform::ui::MenuItem** item;
        void (TF_Nota_Entrada_Detalhe_Novo::*acao)(QObject*);
        QKeySequence atalho = {};
    };
    // A list's pop-up menu: its items, each running its handler.
    platform::ui::PopupMenu* menuDaLista(const char* nome, QWidget* lista, std::initializer_list<ItemMenu> itens);
    void montaCabecalho();
    void montaAbas();
    void criaConsultas();
    void reabreLista(platform::db::Query* q);
    // A list that only shows data on one tab, reopened when that tab is first shown; `abre`
    // opens it when it takes more than the note's key.
    void reabreNaAba(platform::db::Query* q, std::function<void()> abre = {});
    platform::ui::TabSheet* abaDaLista(const platform::db::Query* q) const;
    // The list has its statement (a later module's list may not have it yet).
    static bool temTexto(platform::db::Query* q);
    // The divergence and protocol buttons by the note's state.
    void botoesDivergencia();
    // The state rule with the analysis lock, at the show and at every tab change.
    void aplicaSituacao();
    // The note has payables (the screen's list while it is open, else the stored ones).
    bool possuiTitulos();
    // The show step's settings, each in its step.
    void configuraDocumento();
    void configuraOrigem();
    void configuraCusto();
    void configuraPlanoContas();
    void leCategoria();
    void configuraComissao();
    void configuraTitulosReceber();
    void alturaCusto();
    void botoesBoletim();
    void configuraDocumentosRelacionados();
    // The physical-reception grid's layout for the divergence view or the full one.
    void layoutRecepcaoFisica();
    // The note's tax lines generated when it has none, and the CFOP list of Edit1.
    void tributacaoDaAba();
    // Saves the header with `geracao` in the save's transaction: both stay or neither does, and
    // a failure leaves the typed header in edit; the header goes back into edit afterwards.
    void gravaComGeracao(const std::function<void(qint64)>& geracao);
    // The three payable buttons and their menu items.
    void botoesTitulos(bool adiciona, bool modifica, bool exclui);
    QPointer<TF_Nota_Entrada_Novo> modulo_;
    // The company works its divergences in the purchase console (1).
    int consoleDivergencia() const;
    // The note's validation and its unresolved occurrences and advertences.
    std::pair<qint64, qint64> validaNota();
    // The workflow's lock over the screen; what it disabled, freed again by the unlock.
    void travaWorkflow(bool trava);
    // The total edit left: the note's value again (freight and IPI).
    void totalAlterado(QObject* sender);
    // The typed CFOP's kind against the states of the company and the party.
    void recusaCfop(const QString& texto, bool abaImpostos);
    // The header read again from the database, on the same note.
    void recarregaCabecalho();
    std::vector<QPointer<QWidget>> travadosWorkflow_;
    // The entry category receives material: the reception grid shows quantities in its weight columns.
    bool recepcaoMaterial_ = false;
    int FsolicitarBoletimOcorrencia = 0;
    // Opened by name: the screen's module goes with it.
    bool moduloProprio_ = false;
    friend void RegistraNotaEntradaDetalhe();
    // The key the peer took a reclassification of in the save running now (0: none).
    qint64 reclassificacaoPostada_ = 0;
    // The items tab's events on the list, set once with the list.
    void ligaEventosItens();
    // The main tax lines' events and buttons, set once with the tab.
    void ligaEventosTributacao();
    void ligaEventosOutrosImpostos();
    // The refresh after a stored item is being run by the unit-cost walk, which regenerates the
    // tax lines once at its end.
    bool atualizandoCusto_ = false;
    // The item being stored is a new controlled asset: its asset rows follow its row's write.
    bool gerarBemAposGravar_ = false;
    // Whether the note's supplier is foreign, read once for the unit-cost walk's items.
    std::optional<bool> estrangeiroNoCusto_;
    // What the checks before storing an item read from the note's category, a tax code and a
    // material's warehouse: read once per post, and kept over a unit-cost refresh run (one
    // transaction) for every item that shares them.
    struct CategoriaVerificada {
        QVariant categoria;
        int objetoCusto = 0, importacao = 0, ressarcimentoSt = 0, notaComplemento = 0, notaTransferencia = 0;
    };
    struct SituacaoVerificada {
        bool existe = false;
        int tipoReducao = 0, substituicao = 0;
    };
    std::optional<CategoriaVerificada> categoriaVerificada_;
    std::map<QString, SituacaoVerificada> situacoesVerificadas_;
    std::map<QString, QString> almoxarifadosNoCusto_;
    // A refresh run's factors from an entry unit to the material's stock unit, by material and unit.
    std::map<QString, rtl::Decimal> fatoresNoCusto_;
    rtl::Decimal quantidadeConvertida(const QVariant& material, const rtl::Decimal& quantidade, const QVariant& unidade);
    const CategoriaVerificada& categoriaVerificada(const QVariant& categoria);
    const SituacaoVerificada& situacaoVerificada(const QString& cst);
    void esqueceLeiturasVerificacao();
    // A post outside a refresh run reads all of the above for its row in one statement; its
    // warehouse and factor serve that post only.
    bool lidoNoPost_ = false;
    void leLeiturasDoPost(platform::db::DataSet& item);
    // A refresh run reads every item's factor and warehouse in one statement before its walk.
    void leLeiturasDoCusto();
    // The discounts of the rows the running mass delete removed so far.
    rtl::Decimal descontoExcluido_;
    // The referenced-document dialog open now (null outside an add or change).
    QPointer<platform::ui::Form> dialogoDocumento_;
    void ligaDocumentosRelacionados();
    void abreDocumentoReferenciado(bool novo);
    // The load typed alone: one reference per available outgoing note, written at once.
    void referenciaRomaneio(platform::db::DataSet& d);
    // The generation the save running now carries in its transaction.
    std::function<void(qint64)> geracaoNaGravacao_;

    void ligaAnexos();
    payables::TDialogoAnexo& dialogoAnexo();
    // The content read before the post of the line being saved (none: keep the stored one).
    std::optional<QByteArray> conteudoAnexo_;
    std::unique_ptr<payables::anexos::Aberturas> aberturasAnexos_;

    // ---- Equipment history, export invoices, occurrence bulletins and the commission
    // settlement (U_Nota_Entrada_Detalhe_Novo_Historico, _Invoices, _Boletins, _Comissao).
public:
    platform::ui::DBGrid* view_BO = nullptr;
    platform::ui::SpeedButton *SpeedButton4 = nullptr, *SpeedButton6 = nullptr;
    platform::ui::PopupMenu* PopupMenuInvoice = nullptr;
    platform::ui::MenuItem *MenuItem12 = nullptr, *MenuItem14 = nullptr;
    platform::ui::DBEdit* DBContaCorrente = nullptr;
    platform::ui::SpeedButton* SbtContaCorrente = nullptr;
    void b_AdicionaHistoricoClick(QObject* sender);
    void b_ModificaHistClick(QObject* sender);
    void b_ExcluiHistoricoClick(QObject* sender);
    void Q_HistoricoEquipAfterInsert(platform::db::DataSet& d);
    void Q_HistoricoEquipBeforePost(platform::db::DataSet& d);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton6Click(QObject* sender);
    void Q_NotaEntradaInvoiceAfterInsert(platform::db::DataSet& d);
    // Refuses an invoice already on the note and a split above the note's total.
    void Q_NotaEntradaInvoiceBeforePost(platform::db::DataSet& d);
    void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(int record);
    // The note's save refuses a split above its total.
    void verificaSomaInvoices();
    // The bulletin's value added to (or taken from) the note's totals.
    void PreencherDados(qint64 BO, bool Adiciona);
    void SpeedButton8Click(QObject* sender);
    void SpeedButton9Click(QObject* sender);
    void SbtContaCorrenteClick(QObject* sender);
    void DBContaCorrenteExit(QObject* sender);
    void DBEdit1Change(QObject* sender);
    // The clerk's Portuguese refusal of a save that broke one of the links' unique keys; nothing for another error.
    void recusaVinculoDuplicado(const std::exception& e);

private:
    void ligaVinculos();
    void ligaHistoricoEquipamento();
    void ligaInvoices();
    void ligaBoletins();
    void ligaConferencia();
    // The reception comparison and its components, read again for the note.
    void reabreRecepcaoFisica();
    void criaProtocolo();
    void btnProtocoloClick(QObject* sender);
    void ligaComissao();
    // The invoice lines' sum, with `linha` (the line being posted) at its typed value.
    rtl::Decimal somaInvoices(platform::db::DataSet* linha = nullptr);
    // The financial rule locked to a refund while a card-paid bulletin is linked.
    void travaRegraFinanceira();
    void restauraTotais(const QVariant& produtos, const QVariant& total);

    // ---- "Rateio de Frete" (U_Nota_Entrada_Detalhe_Novo_RateioFrete).
    QPointer<TF_Nota_Entrada_Frete_Novo> dialogoFrete_;
    TF_Nota_Entrada_Frete_Novo* dialogoFrete();
    void ligaRateioFrete();
    void B_Adiciona_NotaClick(QObject* sender);
    void B_Exclui_NotaClick(QObject* sender);
    void Q_Frete_NotaAfterInsert(platform::db::DataSet& d);
    void Q_Frete_NotaBeforePost(platform::db::DataSet& d);

    // ---- The document model, the purchase commission or freight closing, the freight cities,
    // the entry date's financial rule and the freight letter (U_Nota_Entrada_Detalhe_Novo_Modelo,
    // _ComissaoCompra, _CidadesFrete).
public:
    platform::ui::DBEdit *DBE_ComissaoEntidade = nullptr, *DBEdit19 = nullptr, *DBEdit22 = nullptr;
    platform::ui::SpeedButton *b_comissaoentidade = nullptr, *btnCidadeOrigem = nullptr, *btnCidadeDestino = nullptr;
    platform::ui::DBGrid* view_CartaFrete = nullptr;
    platform::ui::DataSource* DS_CartaFrete = nullptr;
    platform::ui::Panel* pnCidadesFrete = nullptr;
    // The model's description and key, the energy, transport and access-key set-up; an unknown
    // model is refused with the focus back on the edit.
    void DBEdtModeloDocumentoExit(QObject* sender);
    // The financial-rule group shows exactly while the entry date follows the new rule.
    void DBDateEdit1Exit(QObject* sender);
    void DBDateEdit1PropertiesCloseUp(QObject* sender) { DBDateEdit1Exit(sender); }
    // The typed closing of the note's supplier, of the kind the category settles; a refused one is cleared.
    void DBE_ComissaoEntidadeExit(QObject* sender);
    void b_comissaoentidadeClick(QObject* sender);
    void DBE_ComissaoEntidadeKeyDown(QObject*, int key) { buscaComF3(key, b_comissaoentidade); }
    void DBContaCorrenteKeyDown(QObject*, int key) { buscaComF3(key, SbtContaCorrente); }
    void btnCidadeOrigemClick(QObject* sender);
    void btnCidadeDestinoClick(QObject* sender);
    void DBEdit19Exit(QObject* sender);
    void DBEdit22Exit(QObject* sender);
    void DBEdit19KeyDown(QObject*, int key) { buscaComF3(key, btnCidadeOrigem); }
    void DBEdit22KeyDown(QObject*, int key) { buscaComF3(key, btnCidadeDestino); }
    static void Q_CartaFreteAfterOpen(platform::db::DataSet& d);

private:
    void ligaCabecalho();
    void ligaComissaoCompra();
    // The refusal of a closing not free for this note, worded for the category's kind.
    QString fechamentoCompraNaoLocalizado() const;
    void ligaCidadesFrete();
    // The city's description into `descricao` while the header is edited.
    void descricaoCidade(const char* campo, const char* descricao);
    void escolheCidade(platform::ui::DBEdit* edicao, const char* campo, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(QObject*));

    // ---- The expense contract's instalment, the cattle purchase orders and the trips' fuel
    // supplies of the note (U_Nota_Entrada_Detalhe_Novo_Contrato, _PedidosGado, _Abastecimento).
public:
    platform::ui::DBText *txtValor = nullptr, *lblDescricaoContrato = nullptr;
    platform::ui::DBGrid *view_OrdCompAnimais = nullptr, *view_OrdemAbastecimento = nullptr;
    platform::ui::SpeedButton *btnAdicionaOrdemAbastecimento = nullptr, *btnExcluiOrdemAbastecimento = nullptr;
    platform::ui::MenuItem *AdicionaOrdCompAnimais = nullptr, *ExcluiOrdCompAnimais = nullptr, *AdicionaAbastecimento1 = nullptr,
                           *MenuItem15 = nullptr;
    void btnContratoClick(QObject* sender);
    void edtContratoExit(QObject* sender);
    void btnParcelaClick(QObject* sender);
    void edtDataVencimentoExit(QObject* sender);
    // The header's checks before it is stored: a cattle category's order (when the category asks
    // for them), the instalment's due date.
    void verificaOrdensGadoCategoria(bool exigeOrdens);
    void verificaVencimentoContrato();
    void qryOrdCompAnimaisAfterInsert(platform::db::DataSet& d);
    static void qryOrdCompAnimaisAfterOpen(platform::db::DataSet& d);
    void btnAdicionaOrdemAbastecimentoClick(QObject* sender);
    void btnExcluiOrdemAbastecimentoClick(QObject* sender);
    static void Q_OrdemAbastecimentoAfterOpen(platform::db::DataSet& d);
    void MenuItem15Click(QObject*) { btnExcluiOrdemAbastecimento->Click(); }

private:
    void ligaContrato();
    void ligaOrdensGado();
    void ligaAbastecimento();
    void AdicionaOrdCompAnimaisClick(QObject*) { clicaSeHabilitado(btnAdicionaOc); }
    void ExcluiOrdCompAnimaisClick(QObject*) { clicaSeHabilitado(btnExcluiOc); }
    void AdicionaAbastecimento1Click(QObject*) { clicaSeHabilitado(btnAdicionaOrdemAbastecimento); }
    // The note is open ("A") or has divergences ("D").
    bool contratoEditavel() const;
    // The header's fields emptied; a header with nothing to empty stays out of edit.
    void limpaCamposContrato(std::initializer_list<const char*> campos);
    bool vencimentoParcelaAnterior() const;
    // The cached link written at once, in its own transaction.
    void gravaOrdensGado();
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;

// The note screen and its header module, opened by name on the session company's latest open note.
void RegistraNotaEntradaDetalhe();

}  // namespace purchase
