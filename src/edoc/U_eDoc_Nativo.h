#pragma once
// The in-process e-document panel ("Gerenciador e-Doc"): the NF-e of one note, of the settlement
// of a cattle-purchase order or of billed loads, issued through the fiscal kit's components that
// run inside the process. The factory (CreateEDocInterface) creates it and sets up the components;
// the caller enters through one method of IImplementsEdoc, which prepares the tabs and shows the
// panel modally. The frame lists the documents with their state and mode, ticks them into the
// selection table (key 1), writes the progress memo and the answer lines, and guards the action
// buttons; each action runs with the buttons disabled (exibirLog lets the message loop run, so a
// second click must find them so) and enables them again however it ends.
//
// The actions themselves (send, resolve, cancel, print ...) are modules of their own that fill the
// panel's hooks (GanchosPainelNativo) when they are linked in; a button whose hook is empty says
// the screen is not available in this version.
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "frame/C_Single_Form.h"
#include "frame/U_NFe_Conferencia.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Timer.h"

class QBoxLayout;
class QPainter;
class QRect;

namespace platform::fiscal {
class TEmailSettings;
class TspdNFe;
class TspdNFCe;
class TspdCTe;
class TspdMDFe;
}  // namespace platform::fiscal

namespace edoc {

class TF_eDoc_Nativo;

// What the later modules of the panel add to its frame. A button's hook left empty answers
// "Tela não disponível nesta versão."; the others do nothing while empty.
struct GanchosPainelNativo {
    using Acao = std::function<void(TF_eDoc_Nativo&)>;
    // The action buttons (the panel has disabled its buttons and checked its guards first); send
    // and resolve are those of the NF-e tabs, which the dispatchers hand them.
    Acao Envia, Resolve, Cancela, Imprime, Preview, PreviewMDFe, Documentos, Certificados, Comprovantes, Encerra, Monitoramento,
        TermoCompromisso, ObservacoesRomaneio, ObservacoesCompraGado, ExportaRomaneioExcel;
    // The print-only panel of a company that issues no NF-e.
    Acao ComprovantePy, DocumentosPy;

    // What the dispatchers of the visible tab hand the CT-e and trip side, and the steps of the
    // NF-e export and e-mail. A selection hook gets the tab's selection; a check aborts the
    // action with its message. An empty one answers "Tela não disponível nesta versão." and
    // ends the action.
    using AcaoSelecao = std::function<void(TF_eDoc_Nativo&, platform::db::Query& selecao)>;
    Acao EnviaCTe, ResolveCTe;
    AcaoSelecao VerificaSelecaoExportaXml, VerificaSelecaoExportaXMLCTe;
    std::function<void(TF_eDoc_Nativo&, platform::db::Query& selecao, const QString& pasta)> GerenciaExportacao;
    AcaoSelecao VerificaSelecaoReenviarEmail, GerenciaReenvioemails, VerificaSelecaoReenviarEmailCTe, GerenciaReenvioEmailsCte;
    // The slips of the selected notes (operation 1: sent by e-mail).
    std::function<void(TF_eDoc_Nativo&, platform::db::Query& selecao, int operacao)> GerarEnviarBoletos;
    // The action kind in vTipo ("Exportar", "Imprimir", "Visualizar") on a supplier's imported document.
    Acao GerenciarDocumentoImportado;
    // The trip tab's CT-e of the remembered load, read again when the tab is chosen.
    Acao ReabreViagem;
};

// What the number-voiding dialog (screen "TF_Inutilizacao_eDoc") is opened with: 1 voids service
// notes, 0 NF-e; the panel answers its InutilizarNFe.
struct AberturaInutilizacao {
    int tipo = 0;
    TF_eDoc_Nativo* painel = nullptr;
    // The company of the panel's list, whose series are voided and listed (the session's when 0).
    int empresa = 0;
};
GanchosPainelNativo& Ganchos();

class TF_eDoc_Nativo : public velmo::TF_Single_Form5, public TPainelEDoc, public TImpressaoLayoutEDoc, public IImplementsEdoc {
    Q_OBJECT
public:
    explicit TF_eDoc_Nativo(Form* owner = nullptr);
    ~TF_eDoc_Nativo() override;

    // --- controls
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheetCTe, *TabSheetRomaneio, *TabSheetOrdemCompra, *TabSheetViagem, *TabSheetMDFe,
        *TabSheetDFe;
    platform::ui::Panel* Panel1;
    platform::ui::Button *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenvia, *btnExporta, *btnInutiliza,
        *btnDocumentos, *BtnCertificados, *btnComprovante, *btnEncerra, *BtnMonitoramento, *btnTermoCompromisso,
        *btnObservacoesRomaneio, *btnObservacoesCompraGado;
    platform::ui::Label *Label15, *Label17, *LblDanfeDacte;
    platform::ui::GroupBox* GroupBoxEdoc;
    platform::ui::ComboBox* comboModo;
    platform::ui::Button* btnAtualizaStatus;
    platform::ui::Label *lblAmbiente, *lblSefaz, *lblScan, *lblImpressoras;
    platform::ui::GroupBox* GroupBoxMotivoContingencia;
    platform::ui::ComboBox* ComboBoxMotivoContingencia;
    platform::ui::ComboBox* cmbImpressoras;
    platform::ui::Panel* Pnl_Impressao;
    platform::ui::Panel* pnlVerificaCertificado;
    // The certificate's warning line, and its expiry date beside "Data Certificado" on the
    // printing panel.
    platform::ui::Label *lblInfoCertificado, *lblDataCertificado, *lblInfoDataCertificado;
    platform::ui::Panel* pnlAlerta;
    platform::ui::Button* btnContingencia;
    platform::ui::Label* lblTextoDocumentosPendentes;

    // --- datasets (U_eDoc_Nativo_SQL)
    platform::db::Query *Q_NFe, *Q_NotasDestinadas, *Q_Romaneio, *Q_OrdemCompra, *Q_NFeSelecionada, *Q_Parametros,
        *Q_ParametrosVendas, *Q_UsuarioPreferencias;
    platform::db::UpdateSql UPD_UsuarioPreferencias;
    // The conference report of the notes under key 5 (bills of value only); the print and preview
    // actions set its title labels (TitulosConferencia) and print or show it.
    velmo::DadosConferencia DanfeConferencia{5, true};
    platform::db::Query *Q_DanfeConferencia = &DanfeConferencia.notas, *Q_DanfeConferenciaItem = &DanfeConferencia.itens,
                        *Q_DanfeConferenciaFatura = &DanfeConferencia.fatura;
    platform::print::Relatorio* Relatorio;
    // The documents of the CT-e, trip, NFS-e and MDF-e tabs, made by their modules; null until then.
    platform::db::Query *Q_Cte = nullptr, *Q_Viagem = nullptr, *Q_NFSe = nullptr, *Q_MDFe = nullptr;
    platform::ui::DataSource *DS_NFe, *DS_NotasDestinadas, *DS_Romaneio, *DS_OrdemCompra;
    platform::ui::Grid *DBGridNFe, *DBGridDFe, *DBTVRomaneio, *DBTVOrdemCompra;
    // The grids of the CT-e and trip tabs, made by their modules.
    platform::ui::Grid *cxGridDBTViagem = nullptr, *cxGridDBTCTeAvulso = nullptr;

    // --- fiscal components, made by the factory
    std::unique_ptr<platform::fiscal::TspdNFe> spdNFe;
    std::unique_ptr<platform::fiscal::TspdCTe> spdCTe;
    std::unique_ptr<platform::fiscal::TspdMDFe> spdMDFe;
    // The NFC-e component of the note's company (one per company, kept for the panel's life).
    platform::fiscal::TspdNFCe* spdNFCe = nullptr;
    platform::fiscal::TspdNFCe& ComponenteNFCe(long long codigoEmpresa);
    // The company's NFC-e component prepared by the factory, kept as ComponenteNFCe keeps its own.
    platform::fiscal::TspdNFCe& AdotaComponenteNFCe(long long codigoEmpresa, std::unique_ptr<platform::fiscal::TspdNFCe> componente);

    // --- fields
    bool FSemControle = false;
    bool FIs_NFCe = false;
    QString delimitador;
    QString ServerURL;
    int FIntervaloConsultaSefaz = 5000;
    int FNumeroTentativas = 2;
    QString FNomeImpressora;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    int V_QtdeReentradaSelecionado = 0;
    long long v_sequencial_romaneio_selecionado = 0;
    int vParametroDataFaturamento = 0;
    int vCodigoEmpresa = 0;
    QString vDataFaturamento;
    QString vIdentificador;
    long long FEmitente_CTe = 0;
    QVariant vIdEntidadeUsuario;
    // The duplicate text the slip screen prints the documents action's duplicates from.
    QString sql_impressao_duplicata;

    // --- IImplementsEdoc
    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
    void parametroControleCTe(long long vEmitente_CTe);
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(long long id_nota_fiscal) override;
    void gerenciarOrdemCompra(long long id_ordem_compra) override;
    TNFe gerenciarNFe(long long id_nota_fiscal) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(long long pEmitente) override;
    platform::db::Query* selecionarNFe() override;

    // --- TPainelEDoc
    void exibirLog(const QString& texto, TColor cor) override;
    bool Exibindo() const override { return isVisible(); }

    // --- frame operations
    // The current document dataset, or null; its CODIGO_EMPRESA is the company of every lookup.
    platform::db::DataSet* queryAtiva();
    long long empresaAtiva();
    void abrirParametros();
    platform::ui::Grid* gridAtiva(platform::ui::Grid* outra = nullptr);
    // Raises "class message" when the kit's answer is an EXCEPTION text.
    void validaException(const QString& resposta);
    bool validaExceptionSemRetornarExcecao(const QString& resposta);
    void exibirRetorno(const TRetornoManager& retorno, const QString& documento);
    void habilitaBotoes(bool habilitar, bool manterExtras);
    void selecionarImpressoraLista();
    QString GetNomeDiretorioTemp() const;
    bool abaMDFeAtiva() const;
    bool abaNFSeAtiva() const;
    // The days left of the certificate of the kind's component ("nfe", "cte", "mdfe"; no date for
    // any other) in lblInfoCertificado, warned from qtd_dias_notificacao days on (Null: 50); a
    // certificate that cannot be read is told in an error dialog and the panel goes on.
    void VerificaVencimentoCertificado(const QString& tipo);
    // Whether the company may issue in FS-DA (permite_contigencia_FSDA of its sales parameters,
    // Null counting as 1).
    bool permiteContingenciaFSDA(long long codigo_empresa);
    bool existeGuiaRecolhimento(long long ordemCompra, long long codigoEmpresa);
    // The check shared with the document-server panel (U_eDoc_ControleICMSST).
    static bool fechamentoAbateApurado(long long id_ordem_compra_gado);
    void verificarMDFeRomaneio();
    // Returns when a note of `dataSaidaNota` may be sent on the controlled billing date of the
    // company; otherwise the error dialog and a silent abort. Dates as dd/mm/yyyy; a text that is
    // no date is refused with its own message.
    void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaidaNota, long long codigoEmpresa);
    // With billing-date control on, the notes the NF-e or order tab hands an action checked against
    // the chosen billing date: FSemControle set when one of them is refused.
    void verificarDataFaturamento();
    // With billing-date control on, every row of Q_Romaneio in normal emission checked against
    // the chosen billing date.
    void aplicarDataFaturamentoControlada();
    // The action guard before a send, resolve or cancellation: the billing-date control of the
    // load list, then of the notes of the NF-e or order tab.
    void verificarControleAcao();
    // The company issues NF-e (UTILIZA_NFE of its sales parameters is 1).
    bool utilizaNFe(long long codigoEmpresa);

    // --- handlers
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void Q_ParametrosAfterOpen(platform::db::DataSet& ds);
    void Q_NFeAfterOpen(platform::db::DataSet& ds);
    void Q_RomaneioAfterOpen(platform::db::DataSet& ds);
    void btnEnviaClick(QObject* sender);
    void btnResolveClick(QObject* sender);
    void btnCancelaClick(QObject* sender);
    void btnInutilizaClick(QObject* sender);
    // The preview of the tab shown: the manifest tab's own, else the notes' and CT-e's.
    void btnPreviewClick(QObject* sender);
    void cmbImpressorasCloseUp(QObject* sender);
    void GravaImpressoraEdoc(const QString& impressora);
    void carregarPreferenciasUsuario();
    void Q_UsuarioPreferenciasAfterInsert(platform::db::DataSet& ds);
    void Q_UsuarioPreferenciasAfterPost(platform::db::DataSet& ds);

    // Runs one action: the buttons disabled before its first line and enabled again however it
    // ends; a second action while one runs is ignored.
    void executaAcao(const std::function<void()>& acao, bool manterExtras = false);

    // --- emission mode, service status and contingency indicators (U_eDoc_Nativo_Modo)
    platform::ui::Label* Label22;
    platform::ui::Timer *TimerAtualizaStatus, *TimerStandBy;
    platform::ui::Panel* pnlStatusComunicacaoManager;
    platform::ui::Memo* MemoMensagemFalhaComunicacao;

    // The NF-e mode from the list's text: FS-DA 5, SVC-AN 6, SVC-RS 7, EPEC 4, anything else 1
    // "Normal"; with the chosen motive.
    TFormaEmissao formaEmissaoAtual();
    QString motivoContingencia();
    // The list of the motives of a text separated by ";", blanks left out; none chosen.
    void carregarMotivosContingencia(const QString& motivos);
    // Writes the emission form and the chosen motive (whatever `justificativa` says) on one note
    // and commits; raises "Problemas ao setar a forma de Emissão para Contingência! ..." on a
    // refusal.
    void setarFormaEmissao(long long idNota, int formaEmissao, const QString& justificativa);
    // The current mode and motive on a note about to be sent.
    void aplicarFormaEmissao(TNFe& nfe);
    // The NF-e component's operation mode for "NORMAL", "EPEC", "SVC-AN", "SVC-RS", told to the user.
    void alterarModoEmissao(const QString& modo);
    // The status button on the NF-e tabs: at most once every 180 s, never with an expired certificate.
    void consultarStatusServico();
    void comboModoChange(QObject* sender);
    void comboModoCloseUp(QObject* sender);
    void comboModoDrawItem(QPainter& canvas, int indice, const QRect& rect, bool selecionado);
    void TimerAtualizaStatusTimer(QObject* sender);
    void TimerStandByTimer(QObject* sender);
    // The alert of the EPEC notes still waiting, in normal mode with the EPEC control on.
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    // Marks an item the company may not choose (FS-DA without permission), once.
    void desabilitarItemModo(platform::ui::ComboBox* combo, int indice, bool marcar);
    // The notes of `q_notas` from its current row on, already registered in EPEC, sent with their
    // stored XML as one batch; each note of the receipt stored with its outcome. Errors are raised
    // with their text; the notes stored before stay stored.
    void enviar_nfeEpec_completo(platform::db::DataSet& q_notas);
    // "CONTINGENCIA" when the document server runs the CT-e in FS-DA (its environment in
    // lblAmbiente, FS-DA chosen, the motive group shown), else "NORMAL".
    QString retornaModoCTe();
    void carregarModosEmissaoNFe();
    void carregarModosEmissaoNFCe();
    void carregarModosEmissaoCTe();
    // The normal and contingency servers' status into lblSefaz and lblScan; the component's mode
    // is the same afterwards. Failures become the labels' text.
    void atualizarSituacaoSefazNFe();
    void atualizarSituacaoSefazNFCe();
    void atualizarSituacaoSefazCTe();
    void atualizarSituacaoSefazMDFe();
    // The CT-e mode from the list's item: Normal 1, FS-DA 5, SVC-RS 7, SVC-SP 8, EPEC 4, NFF 3.
    TFormaEmissao formaEmissaoCTeSelecionada();
    void alterarModoEmissaoCTe(const QString& modo);
    void consultarStatusServicoCTe();
    void exibirFalhaComunicacao(bool exibir, const QString& texto);
    // Shows the failure panel when the kit's answer tells of an expired certificate.
    bool verificarCertificadoVencido(const QString& resposta) override;
    // It prints through no document server: no printer of the server to name.
    QString retornarImpressoraEdoc() const { return {}; }
    void btnContingenciaClick(QObject* sender);
    void btnAtualizaStatusClick(QObject* sender);
    // An entry's mode list (NF-e or NFC-e), its status, the motive group and the environment.
    void prepararModoEmissao(bool nfce);
    // A plain list when FS-DA is allowed, else drawn by comboModoDrawItem.
    void estiloListaModos();

    // --- the actions by the visible tab (U_eDoc_Nativo_Despacho)
    platform::db::Query* Q_VerificaControle;
    // The action kind on a supplier's imported document.
    QString vTipo;
    // The current row is a supplier's document imported by the purchase-note screen.
    bool documentoImportado();
    // The CT-e side: the "CTe" tab visible, or the "Viagem" tab visible and showing.
    bool abaCTeAtiva() const;
    void enviarFacade();
    void resolverFacade();
    void consultarStatusFacade();
    void alterarModoEmissaoFacade();
    void inutilizarFacade();
    void exportarXmlFacade();
    void reenviarEmailFacade();
    // Voiding of a range of NF-e numbers through the kit, the answer read.
    TRetornoManager InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                  const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa);
    void prcInutilizarCTe(QObject* sender, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                          const QString& aSerie, const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa,
                          TRetornoManager& pRetorno);
    // Writes one exported XML as folder/name.xml.
    void gravarArquivoXml(const QString& xml, const QString& pasta, const QString& nome);
    void Q_VerificaControleBeforeOpen(platform::db::DataSet& ds);
    void PageControl1Change(QObject* sender);
    void ajustarBotoesAba();
    void FormClose(QObject* sender, platform::ui::CloseAction& acao);

    // --- CT-e and trips, and their cargo-insurance endorsement (U_eDoc_Nativo_CTe)
    // After a send, resolve or cancellation: the authorised CT-e of the selection endorsed, the
    // cancelled ones' endorsement cancelled, then those of the company still pending; the
    // outcome on each insurance row, failures in red (the next CT-e goes on); then the
    // selection ticked again.
    void averbarCTesEnviados(platform::db::DataSet& selecao);
    platform::db::Query* selecionarCTeAverbacaoPendente();
    // Reopens the list of the visible CT-e grid and ticks the rows of the selection; errors in black.
    void remarcarSelecaoCTe(platform::db::DataSet& selecao);
    platform::db::DataSet* queryCTeAtiva();
    platform::db::Query *Q_ViagemCteNfe = nullptr, *Q_CTeSelecionado = nullptr, *Q_VerificaFat_NFe_CTe = nullptr,
                        *Q_buscaNotaporCte = nullptr;
    platform::ui::DataSource *DS_Cte = nullptr, *DS_Viagem = nullptr;
    // The trip and the load the trip tab shows, and the load the load list was last on.
    long long vViagemAba = 0, vRomaneioAba = 0, vUltimoRomaneio = 0;
    // Files the ticked CT-e of the visible CT-e grid under key 1 and returns Q_CTeSelecionado.
    platform::db::Query* selecionarCTe() override;
    // The fuel supply orders of the trips of the ticked CT-e (U_eDoc_Abastecimento).
    void previewAbastecimentoViagem(bool p_imprimir);
    // The checks of a send ("E") or a resolve ("R"); each failing one warns, the next still runs.
    bool validarSelecaoOperacaoCTe(QChar operacao);
    // The state writers; each commits by itself and raises its text with the database's reason.
    void setarSituacaoCTeDigitacao(long long id_cte);
    void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
    void setarFormaEmissaoCTe(TCTe& cte, short codigo, const QString& justificativa);
    void gravarXmlCTe(const QStringList& xml, long long id_cte);
    // The answer on the CT-e by its state: A authorised, G denied, C cancelled (the cancellation
    // module's writer), P processing, D typing (only with `digitacao`).
    void atualizarSituacaoCTe(const TRetornoManager& retorno, bool digitacao);
    void exibirResultadoCTe(const TRetornoManager& retorno);
    // Checks of the XML export, the e-mail and the observations: abort with their message.
    void verificaSelecaoExportaXMLCTe(platform::db::Query& query);
    void verificaSelecaoReenviarEmailCTe(platform::db::Query& query, bool pEnviandoAposAutorizacao);
    void verificaSelecaoObservacoesCTe(platform::db::Query& query);
    // The trip tab on the CT-e of a load's notes.
    void habilitaEdoc_Nfe_Cte(long long sequencial_romaneio);
    void verificarCTeRomaneio(long long sequencial_romaneio);
    void Q_RomaneioAfterScroll(platform::db::DataSet& ds);
    void Q_CteAfterOpen(platform::db::DataSet& ds);
    void Q_ViagemAfterOpen(platform::db::DataSet& ds);
    // The denial: "G" under replication mode, then the CT-e package's cancellation with 'G'; commits.
    void setarSituacaoCTeDenegado(long long id_cte);
    // The CT-e of the query (from its first row) mailed to the party of their payer's role; after
    // a send only the authorised ones, without progress lines.
    void gerenciaReenvioEmailsCte(platform::db::Query& query, bool pEnviandoAposAutorizacao);
    // Pre-send check of one CT-e (vehicles, plate and owner states, ICMS fields); each fault
    // written in red; false when any.
    bool validarTagsCTe(const QString& numero, long long id_cte);
    // The trip of a load or the trip itself; when found, its documents are shown.
    void carregarDadosViagem(long long sequencial_romaneio, long long id_cte_viagem);
    void btnDesfazerFaturamentoCTeClick(QObject* sender);
    void btnObservacoesViagemClick(QObject* sender);
    platform::ui::Button *btnDesfazerFaturamentoCTe = nullptr, *btnObservacoesViagem = nullptr;
    platform::db::Query *Q_email = nullptr, *Q_DadosViagem = nullptr, *Q_Observacoes = nullptr;
    platform::ui::DataSource* DS_Observacoes = nullptr;

    // --- XML export, e-mail of notes, undo of a load's billing, observations (U_eDoc_Nativo_Exportacao)
    platform::ui::Button* btnDesfazer = nullptr;
    // The DANFE template of the e-mails; the kit's own when empty.
    QString Caminho_RTM;
    platform::db::UpdateSql upd_Observacoes;
    // Abort with their message when a note of the selection may not be exported or mailed.
    void verificaSelecaoExportaXml(platform::db::Query& selecao);
    void gerenciaExportacao(platform::db::Query& selecao, const QString& pasta);
    // One note's stored XML as folder/key.xml; on the NFS-e tab the document server's XML,
    // downloaded as folder/number.xml.
    void exportarXmlNFe(const QString& chave_acesso, const QString& pasta, long long id_nota_fiscal);
    void verificaSelecaoReenviarEmail(platform::db::Query& selecao, bool pEnviandoAposAutorizacao);
    // Each note of the selection (after a send only those in "A") mailed with its XML and DANFE
    // to the billing addresses of its recipient; a failure of one note is told (or, after a
    // send, dropped) and the next one goes.
    void gerenciaReenvioemails(platform::db::Query& selecao, bool pEnviandoAposAutorizacao);
    void enviarEmailNFe(const QString& chave_acesso, bool exibirProgresso, const QStringList& xml, long long codigo_empresa,
                        const QString& nome_dest, const QString& numero, long long id_entidade);
    // Undo of the billing of the ticked orders of the load, each in a transaction of its own.
    void btnDesfazerClick(QObject* sender);
    // Aborts with the tab's message unless every row may have its billing undone.
    void verificaSelecaoFaturamento(platform::db::Query& selecao);
    // Shared with the document-server panel (U_eDoc_ControleICMSST): inside the undo's
    // transaction of the order, so that a later failure takes the restitution back too.
    static void restaurarControleICMSSTRetido(const QString& sequencial_nota_saida);
    static void excluirControleICMSSTRetido(const QString& sequencial_nota_saida);
    void btnObservacoesRomaneioClick(QObject* sender);
    void btnObservacoesCompraGadoClick(QObject* sender);
    // The observation dialog of the first selected note.
    void observacoes();
    void verificaSelecaoObservacoes(platform::db::Query& selecao);
    // Q_email on the billing addresses of an entity with the company's mail account; a kit's mail
    // settings from its current row, for one message with the subject and text given.
    void abrirEmails(long long id_entidade, long long codigo_empresa);
    void configurarEmail(platform::fiscal::TEmailSettings& s, const QString& assunto, const QString& mensagem);
    // The e-mails of the selected notes, then on the load tab their carrier's and expedition files'.
    void btnReenviaClick(QObject* sender);
    // --- the panel's own reports: delivery receipts, stub list, CT-e conference (U_eDoc_Nativo_Comprovante)
    // and the freight letter (U_eDoc_Nativo_CartaFrete)
    // The receipt dialog for the selected notes; a blocked note (not issued, normal emission,
    // of a category with fiscal validity) stops it with a warning.
    void btnComprovanteClick(QObject* sender);
    // The receipts of the notes under key 1, `linhas` item lines a page, on screen or printer.
    void imprimeComprovante(int linhas, bool Visualiza);
    // The stub list of the notes of Q_NFeSelecionada (filed under key 13).
    void imprimeRelacaoCanhotos(bool visualiza);
    int geraDocumentoSemValidadeFiscal(long long id_nota_fiscal);
    // The conference report of the CT-e under key 5 (manual false) or 25 (true), shown on screen.
    void previewDacteConferencia(bool manual);
    // The freight letters of the ticked CT-e: first prints, then the reprints for the users
    // allowed to make them. p_imprimir true prints on the printer without a print dialog (the
    // documents screen's print button), false shows the preview.
    void imprimeCartaFrete(bool p_imprimir);
    // One emission of a letter (its own key from the emissions' sequence).
    void registrarEmissaoCartaFrete(long long sequencial_carta_frete);
    // The letters under key 5 reprinted: the users listed for reprints are asked (draft or a
    // recorded second copy), the others get copies marked "Sem Valor".
    void reimprimirCartaFrete(bool p_imprimir);
    void imprimirCartaFreteImpressa(bool p_imprimir);
    // Whether the company's letters follow the header rule.
    bool verificarCabecalhoCartaFrete(long long codigo_empresa);
    // Running sheet counter of the CT-e conference report.
    int vFolhaDacte = 0;
    // The reports, their datasets and the printer they go to; made on first use.
    class RelatoriosNativo& relatorios();

    // --- printing on the category's layout, companies without NF-e (U_eDoc_ImpressaoLayout, with
    // what this panel gives it in U_eDoc_Nativo_ImpressaoLayout)
    // Outside a cancellation run only the note's check is made (nothing is confirmed).
    void cancelarNotaImpressa(long long id_nota) override;
    void CopiarChaveAcesso1Click(QObject* sender);

    // The coupon operations the point of sale calls (its connection, station and TX2).
    TeDocNFCe NFCe{*this, true, this};

    // --- checks and helpers of the actions, the CT-e grid ticks and the term (U_eDoc_Nativo_Verificacoes)
    // The forwarding-order load still lacks the buyer's sale-note key or its closed remittance.
    // A failing look-up is written in red (the database's wording) and answers false.
    bool verificarChaveAdquirentePendente(long long sequencial_romaneio);
    // documento_emitido_fora_sistema of the CT-e's category; 0 without one.
    int retornarDocumentoForaSistema(long long id_cte);
    // A tick in the trip grid or the stand-alone grid: the ticked CT-e under key 1, and the
    // buttons the kind of the last of them allows.
    void cxGridDBTViagemSelPropertiesEditValueChanged(QObject* sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject* sender);
    void habilitarBotoesSelecaoCTe();
    // The company's commitment-term template printed once for the loads of the ticked notes.
    void btnTermoCompromissoClick(QObject* sender);
    // When a technical note takes effect for a company, model and environment letter; invalid
    // when it is not registered. The version is compared as a number (1.1 is "1.10").
    QDateTime dataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                      long long empresa);
    // The same on the point of sale's connection.
    QDateTime dataVigenciaNotaTecnicaCupom(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                           long long empresa);
    // The coupon's order category (0 when none) and the category's intermediary.
    long long retornarCategoriaCupom(long long id_cupom);
    QString retornarCNPJIntermediadorCupom(long long categoria);
    QString retornarPerfilIntermediadorCupom(long long categoria);
    // The manifest's notes in the environment of lblAmbiente.
    QDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, long long id_mdfe);
    bool notaTecnicaVigente(const QString& codigo, double versao, long long id_mdfe);
    bool notaTecnica2021001Vigente(long long id_mdfe);
    // The coupon writers and the document server's numbering, through the coupon side.
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, qint64 id_cupom);
    void setarCupomNaoTransmitido(qint64 id_cupom);
    QString retornarNumeracaoAutomatica(const QString& tipo);
    // One audit row; its own failure is ignored.
    void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs);
    // Each note's NFS-e e-mail from the list's first row, without check or confirmation; the buttons
    // back on at the end (U_eDoc_Nativo_NFSe).
    void gerenciaEnvioemailsNFSe(platform::db::DataSet& notas);

private:
    RelatoriosNativo* relatorios_ = nullptr;
    friend void RegistraCTeNativo();
    // The ticked CT-e of the stand-alone grid, or of the trip grid, under key 1.
    void selecionarCTeAvulso();
    void selecionarCTeViagem();
    void enviarCTeFacade(platform::db::Query& selecao);
    void enviarCTe(platform::db::Query& selecao, TRetornoManager& retorno);
    void resolverCTeFacade(platform::db::Query& selecao);
    void resolverCTe(long long id_cte, const QString& chave_acesso, TRetornoManager& retorno);
    void consultarCTe(const QString& chave_acesso, long long id_cte, TRetornoManager& retorno);
    void enviarEmailCTe(const QString& chave_acesso, bool verboso, const QStringList& xml, long long codigo_empresa, const QString& nome,
                        const QString& numero, long long id_entidade);
    void desfazerFaturamentoCTe(long long id_cte_viagem, long long id_cte);
    // The undo's selection check: CT-e in typing or imported from a third party.
    void verificaSelecaoFaturamentoCTe(platform::db::Query& query);
    // The CT-e and trip grids and datasets; made with the frame.
    void montaCTe();
    // The undo button and the observation row of the export module; made with the frame.
    void montaExportacao();
    // What both CT-e entries share once their list has rows.
    void prepararCTe();
    bool logoConferenciaLido_ = false;
    ImpressaoLayoutPainel painelImpressaoLayout() override;
    std::unique_ptr<CancelamentoImpressaoEDoc> cancelamentoImpressao() override;
    void montaTela();
    void layoutSoImpressao();
    void layoutEmissao(bool certificado);
    void mostraModal();
    // The tick buttons' table: the tabs they act on, in order, and their lists.
    std::vector<AbaMarcavel> abasMarcaveis() override;
    void acaoGanchos(const GanchosPainelNativo::Acao& gancho);
    // Wires the mode, status and dispatch controls; made with the frame.
    void montaModoEDespacho();
    // A mode change told to the user: `aplica` sets the component's mode for the upper-cased
    // text and answers whether it is a contingency; a failure is shown, not raised.
    void mudaModo(const QString& modo, const std::function<bool(const QString& maiusculo)>& aplica);
    // The change handler has just refused a marked item: the close-up that follows warns.
    bool modoRecusado_ = false;

    std::vector<std::unique_ptr<platform::fiscal::TspdNFCe>> componentesNFCe_;
    QHash<long long, platform::fiscal::TspdNFCe*> nfcePorEmpresa_;
    bool acaoEmCurso_ = false;
    int revisaoLog_ = -1;
    bool logoCarregado_ = false;
};

extern platform::ui::GlobalForm<TF_eDoc_Nativo> F_eDoc_Nativo;

// The commitment-term button of the in-process panel; called with the panel's registration at
// the library's start-up.
void RegistraVerificacoesNativo();

}  // namespace edoc
