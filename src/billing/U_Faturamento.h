#pragma once
#include <QPointer>
// The billing workspace: the loads of a period with their computed state, the manifests, the
// note consultation and the NF-e counters of the billing date, for one company or all.
#include <QColor>

#include <functional>

#include "billing/U_Faturamento_OrdemCarregamento.h"
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LookupField.h"
#include "platform/ui/Timer.h"

namespace billing {

using platform::db::Query;
using platform::ui::Button;
using platform::ui::CheckBox;
using platform::ui::DataSource;
using platform::ui::DateEdit;
using platform::ui::Edit;
using platform::ui::Grid;
using platform::ui::GroupBox;
using platform::ui::Label;
using platform::ui::MenuItem;
using platform::ui::Panel;
using platform::ui::SpeedButton;
using platform::ui::TabSheet;

class TF_Faturamento : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento(Form* owner = nullptr);
    ~TF_Faturamento() override;

    // The items of the period combos.
    enum Periodo { Hoje, Ontem, EstaSemana, SemanaPassada, EsteMes, MesPassado, PeriodoPersonalizado };
    // The period of an item on a given day (weeks start on Monday); false for the custom one.
    static bool DatasDoPeriodo(int item, const QDate& hoje, QDate& inicial, QDate& final_);
    // Font colour of a load of state TIPO_ROMANEIO; invalid for the default text colour.
    static QColor CorTipoRomaneio(const QString& tipo);

    // ---- components ----
    platform::ui::PageControl* pgcPrincipal;
    TabSheet *tbsExpedicao, *tbsRomaneio, *tbsFaturamento, *tbsMDFe, *tbsConsulta;
    platform::ui::PageControl* pgcRomaneio;
    TabSheet* tbsRomaneioMontagem;
    Panel *pnlBackgroudPedidoRomaneio, *pnlRomaneioPedidosExpedido;
    Edit* edtRomaneio;
    Edit* edtPedidoExpedicao;

    SpeedButton *b_faturar, *b_Pedidos, *b_eDoc, *b_fechamento, *b_frete, *b_distribuir, *b_ordem_entrega,
        *B_Localiza;
    MenuItem *Faturar1, *Pedidos1, *eDoc1, *Fechamento1, *Frete1, *ExecutaConsulta1;

    Panel* pnlTopoPrincipalFaturamento;
    Label* lblEmpresa;
    platform::ui::DBLookupComboBox* combo_empresas;
    Panel* pnl_dataFaturamentoOriginal;
    DateEdit* AdrockDateTimeEdit3;
    Panel* pnl_DataFaturamento;
    DateEdit* AdrockDateTimeEdit3_new;
    Label* pnl_EtiquetaSituacaoFat;
    Button *btnAbrir, *btnFechar, *btnAtualizar;
    Panel* pnlPainel;
    struct Contador {
        const char* campo;
        Panel* painel;
        Label* titulo;
        Label* numero;   // DBTXT_...
        QString codigo;
    };
    std::vector<Contador> contadores;

    platform::ui::ComboBox* ComboPeriodo;
    Panel* pnData;
    DateEdit *DataInicial, *DataFinal;
    CheckBox *cbPendentes, *cbAptosFaturar, *cbFaturados, *cbAutorizados;
    Panel* pnlBotoesFuncoes;
    SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *b_MultiCTe, *b_Monitoramento;
    Grid* cxGrid1DBTableView1;
    GroupBox* gbObservacaoFaturamento;
    Grid* grdObservacaoFaturamento;

    platform::ui::ComboBox* comboPeriodoMDfe;
    DateEdit *DataIniMDFe, *DataFimMDFe;
    CheckBox *cbSemMDFe, *cbMDFeAbertos, *cbMDFeEmitidos, *cbMDFeDenegados, *cbMDFeCancelados, *cbMDFeEncerrados;
    SpeedButton *SpeedButton11, *SpeedButton10, *SpeedButton9;
    Grid* grdMDFeDBTableView1;

    DateEdit *dtInicialConsulta, *dtFinalConsulta;
    CheckBox *cbAutorizadasConsulta, *cbCanceladasConsulta, *cbDenegadasConsulta;
    SpeedButton *btnSelecionarTodosConsulta, *btnDesmarcarTodosConsulta, *btnInverterSelecaoConsulta;
    Button *cxButton7, *btnXMLConsulta;
    Grid* cxDBTConsulta;

    Query *Q_Empresa, *Q_Parametros, *Q_DataFaturamento, *Q_ControleDataFaturamento, *Q_Painel,
        *Q_ObservacaoFaturamento, *Q_Romaneio, *Q_MDFe, *Q_ConsultaNFe;
    DataSource *ds_Empresa, *ds_Romaneio, *ds_ObservacaoFaturamento, *ds_MDFe, *ds_ConsultaNFe;
    platform::ui::Timer *Timer1, *TMR_Painel;

    // ---- state ----
    QString calculo_faturamento, Metodo_Faturamento, Calculo_Mora, forma_faturamento;
    double Utiliza_Liberacao_Romaneio = 0, utiliza_pedido_balcao = 0;
    QString vRamoAtividade;
    double empresa = 0;
    bool ProcessoSimplificadoExpedicaoManual = false;
    int vTimerAtivo = 0;
    bool frete = false, grava_romaneio = false, GravandoFreteRomaneio = false, distribuido = false;
    double transp_conhecimento_tr = 0;

    int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
    void setExibindoNotasPaineis(int v) { FexibindoNotasPaineis = v; }
    int parametroControleDataFaturamento() const { return FparametroControleDataFaturamento; }
    void setParametroControleDataFaturamento(int v) { FparametroControleDataFaturamento = v; }

    // ---- handlers ----
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void FormKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void FormResize(QObject* sender);
    void combo_empresasCloseUp(QObject* sender);
    void pgcPrincipalChange(QObject* sender);
    void ComboPeriodoCloseUp(QObject* sender);
    void comboPeriodoMDfeCloseUp(QObject* sender);
    void Timer1Timer(QObject* sender);
    void TMR_PainelTimer(QObject* sender);
    void Q_EmpresaAfterScroll(platform::db::DataSet& ds);
    void AdrockDateTimeEdit2Exit(QObject* sender);
    void AdrockDateTimeEdit3_newExit(QObject* sender);
    void AdrockDateTimeEdit3_newPropertiesChange(QObject* sender);
    void btnAtualizarClick(QObject* sender);
    void AtualizaSituacaoDataFaturamento();
    void AtualizaPainel();
    void Q_PainelBeforeOpen(platform::db::DataSet& ds);
    void Q_ConsultaNFeBeforeOpen(platform::db::DataSet& ds);
    void Q_RomaneioAfterOpen(platform::db::DataSet& ds);
    void Q_RomaneioAfterScroll(platform::db::DataSet& ds);
    void Q_ObservacaoFaturamentoAfterOpen(platform::db::DataSet& ds);
    void b_executaClick(QObject* sender);
    void ExecutaConsulta1Click(QObject* sender);
    void AtualizaBotoesRomaneio();
    void cxGrid1DBTableView1FocusedRecordChanged(QObject* sender);
    void MostraDocumentosInconsistentes(const QString& codigo);
    void b_PedidosClick(QObject* sender);
    void b_MonitoramentoClick(QObject* sender);
    void b_MultiCTeClick(QObject* sender);
    void b_ordem_entregaClick(QObject* sender);

    // Billing-date control and the merging of billed loads (the merge dialog takes the rows of
    // Q_AgruparRomaneios, the loads being under selection key 14).
    SpeedButton* b_Agrupar = nullptr;
    platform::db::MemTable* Q_AgruparRomaneios = nullptr;
    DataSource* ds_AgruparRomaneios = nullptr;
    void btn_abrirClick(QObject* sender);
    void btn_FecharClick(QObject* sender);
    void b_AgruparClick(QObject* sender);
    // True when the account's own-number range is exhausted; warns as the range ends. Reads no
    // field of the screen and never raises: a failure is shown and the answer is false.
    static bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente);

    // ---- helpers ----
    void MarcaRomaneios(int valor);
    void InverteSelecaoRomaneios();
    int ContaRomaneiosSelecionados();
    void MarcaMDFe(int valor);
    void InverteSelecaoMDFe();
    int ContaMDFeSelecionados();
    void MarcaNotasConsulta(int valor);
    void InverteSelecaoNotasConsulta();
    int ContaNotasConsultaSelecionadas();
    // With `avisa` false the refusal's message is left to the caller (AvisaTipoFreteMisturado).
    bool ValidaModalidadeFreteRomaneio(double romaneio, bool avisa = true);
    static void MascaraPlaca(const QString& uf, QString& mascara);
    // Why a CT-e order may not serve a load of this carrier, in the order the checks run: its
    // message and icon; an empty message when it may. One statement.
    static std::pair<QString, platform::ui::MsgDlgType> RecusaPedidoCTe(long long pedido, long long transportadora);
    void LocalizaRomaneio(double romaneio);

    // The billing run
    void b_faturarClick(QObject* sender);
    // Bills the current load of Q_Romaneio (also called by the order list of the load).
    void faturar();
    void faturamentoAntecipado();
    int UtilizaICMSSTRet(double ARomaneio);
    bool VerificaICMSRetido(double ASequencial);
    bool ExisteQtdSuficiente(double AEmpresa, const QString& AMaterial, double AQtd);
    void GeraLogVelmo(double sequencial);
    Query *Q_ItemPedidoExportacao, *Q_Pesagem, *Q_PesoRomaneios, *Q_PesoTipoFrota,
        *Q_ContaTipoParametroCR, *Q_Atualiza_Nr_Titulo, *Q_Atualiza_Nr_Titulo_Marchant, *Q_ValidaRomaneio, *Q_Distribuicao,
        *Q_Log_Velmo, *Q_Notas, *Q_Documentos_Financeiros;
    Label* LblMensagem;
    // An order of the load has items drawn from a product stock account whose lots carry another
    // product: a reclassification for the webhook service.
    bool PossuiReclassificacao(double romaneio);

private:
    void criaQueriesFaturar();
    QDate dataFaturamentoEscolhida() const;
    void RegistraDiferencaPeso(double diferenca, double idPesagem);
    void GeraArquivosExportacaoPedido(double romaneio);
    void ExcluiEnvioArquivoPendente(double romaneio);
    bool GeraMDFeAutomatico(double codigoEmpresa);
    void GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio);
    bool BoletosHomologados();
    void EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao);

public:

    // The company code of the selector (0 for "<Todas>").
    long long CodigoSelecionado() const;
    // Chooses a company in the selector as the user would (runs the company change).
    bool EscolheEmpresa(long long codigo);

    // Load building and the checks when a load is saved
    // ---- the " Romaneio " tab: orders that can be added, the load chooser, the load being built ----
    Query *Q_PedidosExpedidos, *Q_RomaneiosNaoFaturados, *Q_BuscaRomaneio, *Q_BuscaPedidosRomaneio, *Q_ModalidadePadrao,
        *Q_VerificaPermissao;
    platform::db::MemTable *Q_RomaneioTMP, *Q_Pedido_RomaneioTMP;
    DataSource *ds_PedidosExpedidos, *ds_RomaneiosNaoFaturados, *ds_RomaneioTMP, *ds_Pedido_RomaneioTMP, *ds_ModalidadePadrao;
    platform::db::UpdateSql* Upd_Romaneio;
    Grid *viewPedidosExpedidos, *viewRomaneio;
    platform::ui::DBLookupComboBox* ComboRomaneio;
    Label* lblNumeroRomaneio;
    platform::ui::PageControl* pgcDadosRomaneio;
    TabSheet *tbsDadosRomaneio, *tbsDadosTransporte;
    Button *btnAdicionar, *btnRemover, *btnOrdemUp, *btnOrdemDown, *btnGravaRomaneio, *btnCancelaRomaneio;
    SpeedButton *btnMarcaPedidosRomaneio, *btnDesmarcaPedidosRomaneio, *btnInvertePedidosRomaneio;
    SpeedButton *btnMarcaPedidosExpedidos, *btnDesmarcaPedidosExpedidos, *btnInvertePedidosExpedidos;
    platform::ui::DBDateEdit *DBDataRomaneio, *DBDataSaida;
    platform::ui::DBLookupComboBox* DBModalidadeFrete;
    platform::ui::DBEdit *DBEdit6, *DBHorarioLacre, *DBE_UF, *DBE_Placa, *DBEdit2, *DBEdit7, *DBEdit8, *DBEdit9,
        *DBE_Entregador2;
    platform::ui::DBMemo* DBObservacoes;
    // Carrier, vehicle, driver and both deliverers; the edits, buttons and labels are their parts.
    platform::ui::LookupField *lkTransportadora, *lkVeiculo, *lkMotorista, *lkEntregador, *lkEntregador2;
    SpeedButton *b_transportadora, *b_veiculo, *b_motorista, *b_entregador, *b_entregador2;
    Label *lblTransportadora, *lblVeiculo, *lblMotorista, *lblEntregador, *lblEntregador2;
    QString PedidosExpedidosSQL;
    std::vector<double> IdentPedido, IdentMarchant;
    int qtde_marchant = 0;
    QString pedidoMarchant;
    QString usuarioInclusaoRomaneio;
    QDateTime dataInclusaoRomaneio;
    QString vCodigoVeiculoOld;

    void ComboRomaneioEnter(QObject* sender);
    void ComboRomaneioPropertiesCloseUp(QObject* sender);
    void btnAdicionarClick(QObject* sender);
    void btnRemoverClick(QObject* sender);
    void btnOrdemUpClick(QObject* sender);
    void btnOrdemDownClick(QObject* sender);
    void btnGravaRomaneioClick(QObject* sender);
    void btnCancelaRomaneioClick(QObject* sender);
    // What follows an accepted vehicle: its capacity, the focus on the driver, the default crew.
    void DBEdit7Exit(QObject* sender);
    // A load row with neither driver nor deliverer 1 takes its vehicle's default crew (checked
    // through their lookups), and an empty plate the vehicle's (with its state when `copiaUf`).
    static void AplicaEquipePadrao(platform::db::DataSet& rom, platform::ui::LookupField& lkMotorista,
                                   platform::ui::LookupField& lkEntregador, bool copiaUf);
    void Q_RomaneioTMPNewRecord(platform::db::DataSet& ds);
    void Q_RomaneioTMPAfterEdit(platform::db::DataSet& ds);
    void Q_RomaneiosNaoFaturadosBeforeOpen(platform::db::DataSet& ds);
    void Q_BuscaRomaneioBeforeOpen(platform::db::DataSet& ds);
    void Q_BuscaPedidosRomaneioBeforeOpen(platform::db::DataSet& ds);
    void AtualizaPedidosParaRomanear();
    void RemovePedidosSemNumero();
    int ColetaPedidosExpedidosSelecionados();
    bool ValidaClienteInadimplente(double empresa, double cliente);
    void ListaPedidosRomaneio(QString& lista);
    void HabilitaEdicaoRomaneio(bool flag);
    void CarregaRomaneioEdicao();
    void RenumeraOrdemCarregamento();
    void AbrePermissoesUsuario();
    void RetornaObjetoCustoPedido(long long pedido, QVariant& objeto);
    bool TransportadoraTerceiro(double transportadora);
    int ContaPedidosRomaneioSelecionados();
    void MarcaPedidosRomaneio(int valor);
    void InverteSelecaoPedidosRomaneio();
    void MarcaPedidosExpedidos(int valor);
    void InverteSelecaoPedidosExpedidos();
    // ---- the load list's other actions and the checks of every post of its rows ----
    void b_fechamentoClick(QObject* sender);
    void b_freteClick(QObject* sender);
    // Some order of the load charges its freight to the customer.
    bool cobrarFreteCliente(double sequencialRomaneio);
    // The load was closed by a slaughter transfer order (after saying so): nothing may touch it.
    bool RomaneioOrdemTransferenciaAbate(double sequencial_romaneio);
    // Opens the load detail on the current load row; the global is cleared however it ends.
    bool abreDetalheRomaneio();
    bool romaneioTemQuantidades(double romaneio);
    void Q_RomaneioBeforeEdit(platform::db::DataSet& ds);
    void Q_RomaneioBeforePost(platform::db::DataSet& ds);
    void Q_RomaneioAfterPost(platform::db::DataSet& ds);
    void cxRomaneioPropertiesEditValueChanged(QObject* sender);
    // The load detail screen while it exists (it clears itself when freed).
    platform::ui::GlobalForm<platform::ui::Form> F_Faturamento_Detalhe_Romaneio;
    // The invoiced-notes screen, created with this one (owner: the application).
    QPointer<platform::ui::Form> F_Nota_Faturada;
    // Set up by the screen's construction.
    void montaRomaneio();

    // The delivery orders of the notes under selection key 0, a group (and a page) per load.
    OrdemCarregamento* OrdemEntrega = nullptr;
    Query* Q_Ordem_Carregamento = nullptr;
    platform::print::Relatorio* RP_Ordem_Carregamento = nullptr;
    platform::print::ElementoRelatorio* ppImage1 = nullptr;
    void montaAgrupar();

private:
    QVariant selecaoAntesEdicao_;
    void abreTabelasRomaneio();
    // Reopens the default freight modality for the company's NF-e layout version.
    void abreModalidadePadrao();

public:
    // ---- e-document hand-off, manifests and note export (U_Faturamento_EDoc) ----
    Panel* pnDataMDFe = nullptr;
    Button *btnGerarMDFe = nullptr, *b_eDocMDFe = nullptr;
    void b_eDocClick(QObject* sender);
    void b_eDocMDFeClick(QObject* sender);
    void btnGerarMDFeClick(QObject* sender);
    void cxButton7Click(QObject* sender);
    void btnXMLConsultaClick(QObject* sender);
    // Text colour of a manifest row (and of its state's check box); invalid for the default one.
    static QColor CorSituacaoMDFe(const QString& situacao, bool semMDFe);

private:
    // mode 0 the stored XML, 1 the DANFE.
    void ExportaDocumentosNFe(int modo);

public:

    // ---- the " Expedição " tab: an order's items shipped by hand, then concluded ----
    Query *Q_Pedido = nullptr, *Q_Item_Pedido = nullptr;
    platform::db::UpdateSql* Upd_Item_Pedido = nullptr;
    DataSource *ds_Pedido = nullptr, *ds_Item_Pedido = nullptr;
    Grid* viewPedidoExpedicao = nullptr;
    SpeedButton* btnLocalizaPedidos = nullptr;
    Button *btnConcluirExpedicao = nullptr, *btnEditarPedido = nullptr;
    platform::ui::DBEdit *edtDataPedidoExpedicao = nullptr, *edtCategoriaPedidoExpedicao = nullptr,
                         *edtClientePedidoExpedicao = nullptr, *edtAgentePedidoExpedicao = nullptr;
    void btnLocalizaPedidosClick(QObject* sender);
    void Q_PedidoAfterScroll(platform::db::DataSet& ds);
    void Q_Item_PedidoBeforePost(platform::db::DataSet& ds);
    void Q_Item_PedidoAfterPost(platform::db::DataSet& ds);
    void Q_Item_PedidoAfterOpen(platform::db::DataSet& ds);
    void btnConcluirExpedicaoClick(QObject* sender);
    void btnEditarPedidoClick(QObject* sender);
    void FechaPedidoExpedicao();
    void montaExpedicao();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int FexibindoNotasPaineis = 0;
    int FparametroControleDataFaturamento = 0;
    long long empresaSessao_ = 0;
    bool ajustandoAbas_ = false;

    void montaTela();
    void montaFaturamento(QWidget* tab);
    void montaMDFe(QWidget* tab);
    void montaConsulta(QWidget* tab);
    void posicionaEmpresa(const QVariant& codigo);
    long long empresaDaLinha() const;
    double empresaDoSeletor() const;
    void reabreParametros(long long codigo);
    int parametroInteiro(const QString& campo) const;
    QDate dataFaturamento(long long codigo);
    void visibilidadeMultiCTe();
    void visibilidadeAbasExpedicao();
    void visibilidadeMonitoramento();
    void ligaTimerSeAutomatico();
    // An action that opens another screen: the timer is off while it runs and on again when it
    // ends normally and the company searches automatically; a refusal leaves it off.
    void acaoComTela(const std::function<void()>& acao);
    void naoDisponivel();
    // The last ticked load of the list, once every ticked one is authorised (else a warning and
    // a silent abort).
    long long romaneioAutorizadoMarcado();
    void pesquisaFaturamento();
    void pesquisaMDFe();
    void pesquisaConsulta();
    void periodoValido(platform::ui::ComboBox* combo, DateEdit* ini, DateEdit* fim, platform::db::DataSet* lista);
    void preenchePainel();
    void marcaGrade(Grid* grade, const QString& campoChave, const QString& campo, int valor, bool inverte);
    int contaGrade(Grid* grade, const QString& campo, const QString& texto);
};

extern platform::ui::GlobalForm<TF_Faturamento> F_Faturamento;

// Creates the billing screen into F_Faturamento (its creation handlers run).
platform::ui::Form* CriaFaturamento();

}  // namespace billing
