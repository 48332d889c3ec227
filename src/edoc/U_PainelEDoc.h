#pragma once
// The two e-document panels as the slip service and the billing run use them: the in-process
// panel (U_eDoc_Nativo) and the document-server panel, whose issuing comes later.
#include <QDateTime>
#include <QString>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_PainelEDoc_Boletos.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDocServidor.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "frame/U_NFe_Conferencia.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Timer.h"

class QBoxLayout;
class QPainter;
class QRect;

namespace platform::print {
class Relatorio;
}

namespace edoc {

class TF_eDoc;
class RelatorioDacteConferencia;
struct TXMLAverbacao;

// What later modules add to the document-server panel: the trip tab of a load with CT-e and the
// manifest tab of a load with manifests (each makes its tab visible when it finds them). Empty:
// nothing is looked up.
struct GanchosPainelServidor {
    std::function<void(TF_eDoc&, long long sequencial_romaneio)> VerificarCTeRomaneio, VerificarMDFeViagem;
    // The manifest of a load (trip 0) or of a trip (load 0), shown when there is one.
    std::function<void(TF_eDoc&, long long sequencial_romaneio, long long id_cte_viagem)> HabilitaEdocViagem;
    // The tab changes to the manifest tab and to a trip with CT-e: their lists, modes and status.
    std::function<void(TF_eDoc&)> AtivarAbaMDFe, ConsultarStatusCTe;
    // The pallet voucher of one sent note, previewed when its order has pallets (the report
    // module fills it at start-up).
    std::function<void(TF_eDoc&, long long id_nota_fiscal)> ValePallet;
    // "Envia" on the manifest tab and the NFS-e tab (their modules fill them).
    std::function<void(TF_eDoc&)> EnviarMDFe, EnviarNFSe;
    // A "C" answer stored on its note (the cancellation's module fills it).
    std::function<void(TF_eDoc&, const TRetornoManager&)> SetarNFeCancelada;
    // "Resolve" on the manifest and NFS-e tabs, "Encerra" on the manifest tab (their modules fill them).
    std::function<void(TF_eDoc&)> ResolverMDFe, ResolverNFSe, EncerrarMDFe;
    // "Documentos" and "Certificados" (the documents module fills them).
    std::function<void(TF_eDoc&)> Documentos, Certificados;
};
GanchosPainelServidor& GanchosServidor();

class TF_eDoc : public platform::ui::Form, public TPainelEDoc, public TImpressaoLayoutEDoc, public IImplementsEdoc {
    Q_OBJECT
public:
    explicit TF_eDoc(Form* owner = nullptr);

    // The progress memo RichProgresso again, as the slip service and the integrations name it.
    platform::ui::Memo* mmLog;
    platform::ui::TabSheet *TabSheetRomaneio, *TabSheetCTe, *TabSheetViagem, *TabSheetMDFe, *TabSheetOrdemCompra,
        *TabSheetNotasDestinadas;
    platform::ui::Button *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenvia, *btnExporta, *btnInutiliza,
        *btnEncerra, *btnAtualizaStatus, *btnObservacoesRomaneio, *btnDocumentos, *btnTermoCompromisso, *btnObservacoesCompraGado,
        *btnComprovante;
    platform::ui::GroupBox *GroupBoxEdoc, *GroupBoxMotivoContingencia;
    platform::ui::ComboBox* comboModo;
    platform::ui::Panel* pnlStatusComunicacaoManager;
    platform::ui::Memo* MemoMensagemFalhaComunicacao;
    platform::ui::Label *lblAmbiente, *lblScan, *lblSefaz;
    platform::ui::ComboBox* ComboBoxMotivoContingencia;
    platform::ui::CheckBox* CheckUtilizaImpressaoEdoc;
    platform::ui::ComboBox* ComboBoxImpressoras;
    platform::ui::Panel *Panel1, *pnlVerificaCertificado, *Pnl_Impressao, *pnlAlerta;
    platform::ui::Label *lblInfoCertificado, *lblInfoDataCertificado, *lblTextoDocumentosPendentes;
    platform::ui::Button *btnContingencia, *BtnCertificados, *BtnMonitoramento;
    platform::ui::Timer *TimerAtualizaStatus, *TimerStandBy;

    // The lists (ticks held in memory only) and the parameters read with them.
    platform::db::Query *Q_Romaneio, *Q_NFe, *Q_OrdemCompra, *Q_NotasDestinadas, *Q_ParametrosVendas, *Q_NFeSelecionada;
    // The CT-e, trip, NFS-e and MDF-e lists, made by their modules; null until then.
    platform::db::Query *Q_Cte = nullptr, *Q_Viagem = nullptr, *Q_NFSe = nullptr, *Q_MDFe = nullptr;
    platform::ui::DataSource *DS_Romaneio, *DS_NFe, *DS_OrdemCompra, *DS_NotasDestinadas;
    platform::ui::Grid *DBTVRomaneio, *DBGridNFe, *DBTVOrdemCompra, *DBGridDFe;
    platform::ui::Grid *cxGridDBTViagem = nullptr, *cxGridDBTCTeAvulso = nullptr;

    // Set when the panel opens on a list; read by the send and the cancellation.
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    int V_QtdeReentradaSelecionado = 0;

    // The action buttons on or off; manterListas keeps the last five (the list buttons) on.
    void habilitarBotoes(bool habilitar, bool manterListas);
    // The failure panel in place of the working area (or hidden again).
    void exibirFalhaComunicacao(bool visivel, const QString& texto);
    // An expired certificate in a status answer: shown in the failure panel, true.
    bool verificarCertificadoVencido(const QString& resposta) override;
    // The coloured result line of one document.
    void exibirRetornoDocumento(const TRetornoManager& r, const QString& prefixo);

    // The server's current mode into comboModo; a server out of reach sets FSemControle and shows
    // the failure panel.
    bool FSemControle = false;
    bool vModoCTeContingencia = false;
    void retornarModoAtual();
    QString retornaModoCTe();

    // Mails the XML and PDF of one authorised note to each invoicing address of its recipient.
    void enviarEmailNFe(const QString& chave, const QString& nomeDestinatario, const QString& numero, qint64 idEntidade);
    // The part both documents' e-mails share: one request to rota per invoicing address of the
    // entity, each answer checked and then handed to aoResponder. False when it has no address.
    bool postarEmailsEntidade(qint64 idEntidade, const QString& rota, const QString& chave, const QString& assunto, const QString& texto,
                              const std::function<void(const QString&)>& aoResponder);

    // The user's printer preference.
    platform::db::Query* Q_UsuarioPreferencias;
    platform::db::UpdateSql UPD_UsuarioPreferencias;
    QVariant vIdEntidadeUsuario;
    void carregarPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick(QObject* sender);
    void ComboBoxImpressorasCloseUp(QObject* sender);
    void preencherImpressoras(const QString& lista, const QString& impressora);
    QString retornarImpressoraEdoc() const;
    void salvarPreferenciasImpressao();

    // The panel's document-server client (address, login cookie, delimiter).
    TClienteServidorEdoc servidor;
    // The coupon operations the point of sale calls (its connection, station and TX2).
    TeDocNFCe NFCe{*this, false, this};
    // Loads the server parameters of the company (vCodigoEmpresa when 0); a failure is shown in
    // the configuration box and leaves the client refusing every request until the next load.
    void carregarParametrosEdoc(const QVariant& cnpj, int codigoEmpresa = 0);
    void validaException(const QString& retorno) const { servidor.validaException(retorno); }
    static bool validaExceptionSemRetornarExcecao(const QString& retorno) {
        return TClienteServidorEdoc::validaExceptionSemRetornarExcecao(retorno);
    }

    void exibirLog(const QString& texto, TColor cor) override;
    bool Exibindo() const override { return isVisible(); }

    // ---- lists, opening and selection (U_eDoc_Listas)
    // The first list with a row (notes, loads, purchase order, CT-e, trips, NFS-e, MDF-e), else
    // the supplier note of the purchase-note screen; null when none.
    platform::db::Query* retornarQueryAtiva();
    // The company of the active list (vCodigoEmpresa without one).
    int empresaAtiva();
    // Q_Parametros reopened for the company of the active list.
    void abrirParametros();
    // Reopens the active list and ticks again the notes of `notas`; a failure is a black line.
    void remarcarSelecao(platform::db::DataSet& notas);
    static int retornarTipoDocumentoNota(long long id);
    static QString retornarModeloNota(long long id_nota);
    platform::ui::Grid* gridAtiva(platform::ui::Grid* outra);
    // One NF-e queried at the server by its access key.
    TRetornoManager consultarNFePorChave(const QString& chave, long long id);
    void Q_NFeAfterOpen(platform::db::DataSet& ds);
    // The load list's formats; the load it opens on becomes the one followed.
    void Q_RomaneioAfterOpen(platform::db::DataSet& ds);
    void marcarTodosRomaneio(bool marcar);
    void inverterSelecaoRomaneio();
    void marcarTodosOrdemCompra(bool marcar);
    void inverterSelecaoOrdemCompra();
    void marcarTodosViagem(bool marcar);
    void inverterSelecaoViagem();
    void marcarTodosCTe(bool marcar);
    void inverterSelecaoCTe();
    // The tick buttons' table: the tabs they act on, in order, and their routines.
    std::vector<AbaMarcavel> abasMarcaveis() override;
    // The trip and manifest tabs of a load (filled by their modules).
    void verificarCTeRomaneio(long long sequencial_romaneio);
    void verificarMDFeViagem(long long sequencial_romaneio);
    // The billing-date control: refuses (an error and a silent abort) a note outside the date.
    void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int codigoEmpresa);
    // The certificate's expiry asked of the server ("nfe", "cte", "nfse", "mdfe") into the label.
    void VerificaVencimentoCertificado(const QString& tipo);
    static bool possuiGuiaRecolhimento(long long id_ordem_compra, long long codigoEmpresa);
    bool documentoImportado();

    // ---- CT-e and trips (U_eDocServidor_CTe)
    platform::db::Query *Q_ViagemCteNfe = nullptr, *Q_CTeSelecionado = nullptr, *Q_VerificaFat_NFe_CTe = nullptr,
                        *Q_Observacoes = nullptr, *Q_EnvEmail = nullptr;
    platform::db::UpdateSql upd_Observacoes;
    platform::ui::DataSource *DS_Cte = nullptr, *DS_Viagem = nullptr, *DS_Observacoes = nullptr;
    platform::ui::Button *btnDesfazerFaturamentoCTe = nullptr, *btnObservacoesViagem = nullptr;
    platform::ui::Label* LblDanfeDacte = nullptr;
    long long v_sequencial_romaneio_selecionado = 0, v_id_viagem_romaneio = 0, v_sequencial_romaneio_viagem = 0;
    void habilitaEdoc_Nfe_Cte(long long sequencial_romaneio);
    void PageControl1Change(QObject* sender);
    void atualizarAbaAtiva();
    void Q_RomaneioAfterScroll(platform::db::DataSet& ds);
    bool abaCTeAtiva() const;
    void carregarModosCTe();
    void retornarFormaEmissaoCTe(TFormaEmissao& forma);
    void Q_CteAfterOpen(platform::db::DataSet& ds);
    void Q_ViagemAfterOpen(platform::db::DataSet& ds);
    // Reopens the visible CT-e list with only the CT-e of `selecao` ticked; a failure is a black line.
    void remarcarSelecaoCTe(platform::db::DataSet& selecao);
    void setarSituacaoCTeDigitacao(long long id_cte);
    void setarSituacaoCTeDenegado(long long id_cte);
    // The database half of a cancellation the server made, in the caller's transaction; errors
    // raised worded by the message package.
    void cancelarNotaFiscalBanco(long long id_nota_fiscal, const QDateTime& data_cancelamento);
    void cancelarCTeBanco(long long id_cte, const QString& data_cancelamento);
    void btnDesfazerFaturamentoCTeClick(QObject* sender);
    void desfaturarCTe(long long id_cte_viagem, long long id_cte);
    void btnObservacoesViagemClick(QObject* sender);
    void verificarSelecaoObservacoesCTe(platform::db::Query& query);
    void extrairXMLProc(const QString& resposta, QString& xml);
    // The CT-e's TX2 into the record's CTe (its key set), stored on the CT-e; raises "Atenção! A
    // Chave de acesso não foi gerada corretamente!" for a CT-e without key.
    void montarTX2CTe(TCTe& cte);
    void incluirDocumentosCTe(TCTe& cte);
    void incluirComponentesCTe(TCTe& cte);
    void incluirCargaCTe(TCTe& cte);
    void incluirSeguroCTe(TCTe& cte);
    void incluirDocAnteriorCTe(TCTe& cte);
    void incluirMultimodalCTe(TCTe& cte);
    void incluirComplementosCTe(TCTe& cte);
    void incluirComponentesComplementoCTe(long long id_cte_complemento, TCTe& cte);
    void incluirValePedagioCTe(TCTe& cte);
    void incluirVeiculosCTe(TCTe& cte);
    void incluirMotoristasCTe(TCTe& cte);
    // The payer's billing addresses as the "emaildestinatario=" line (also when none); a payer
    // without one is told of in red.
    void incluirEmailsCTe(TCTe& cte);
    void incluirEmailDestinatarioCTe(TCTe& cte) { incluirEmailsCTe(cte); }

    // ---- service status and emission mode (U_eDoc_Modo)
    TFormaEmissao retornarFormaEmissao();
    QString retornarMotivoContingencia();
    // Stores a note's emission form with the chosen motive; commits by itself.
    void setarFormaEmissaoNota(long long id_nota, int forma_emissao);
    void aplicarFormaEmissaoNota(TNFe& nota);
    void carregarMotivosContingencia(const QString& lista);
    void carregarModosNFe();
    void consultarStatusFacade();
    void consultarStatusServico();
    // A status answer into the labels and the combo; the mode as the server wrote it.
    QString validarStatus(const QString& retorno);
    // A status answer's mode into comboModo (and the motive group); spellings compared exactly.
    void selecionarModoLido(const QString& modo);
    void alterarModoFacade();
    void alterarModoEmissaoNFe(const QString& modo);
    void validarModo(const QString& retorno);
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
    void HabilitarControleContingenciaEPEC(bool habilitar);
    void permiteContingenciaFSDA(long long codigoEmpresa);
    void marcarItemDesabilitado(platform::ui::ComboBox& combo, int posicao, bool marcar);
    void FormShow(QObject* sender);
    void comboModoChange(QObject* sender);
    void comboModoCloseUp(QObject* sender);
    void comboModoDrawItem(QPainter& canvas, int indice, const QRect& rect, bool selecionado);
    void TimerAtualizaStatusTimer(QObject* sender);
    void TimerStandByTimer(QObject* sender);
    void btnAtualizaStatusClick(QObject* sender);

    // The panel's side of IImplementsEdoc; the manifest and NFS-e entries come with their modules
    // and answer "Tela não disponível nesta versão." until then.
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    int vCodigoEmpresa = 0;
    QString vIdentificador;
    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
    // ---- server configuration (U_eDocServidor_Configuracao)
    // The CT-e issuer handed in by the caller; kept for it, read by no operation of the panel.
    long long FEmitente_CTe = 0;
    void parametroControleCTe(long long vEmitente_CTe);
    // The server's taxable-unit printing for the notes under selection key 1: "1" when an item's
    // units differ (or VELMO_EDOC_UNIDADE_TRIBUTADA_SEMPRE is "1"), else "0".
    void configurarUnidadeTributada();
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
    platform::db::Query* selecionarCTe() override;
    // The fuel supply orders of the trips of the ticked CT-e (U_eDoc_Abastecimento).
    void previewAbastecimentoViagem(bool p_imprimir);
    // The list of EPEC documents not yet authorised, only in normal emission (U_eDoc_Abastecimento).
    void btnContingenciaClick(QObject* sender);
    // The reports both panels share (U_eDoc_Nativo_Comprovante), made on first use: the freight
    // letters of the ticked CT-e, the receipt dialog and the stub list of the selected notes, the
    // CT-e conference with its running sheet counter (0 at each CT-e preview).
    int vFolhaDacte = 0;
    class RelatoriosNativo& relatorios();
    void imprimeCartaFrete(bool p_imprimir);
    void btnComprovanteClick(QObject* sender);
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimirRelacaoCanhotos(bool Visualiza);
    int geraDocSemValidadeFiscal(long long id_nota_fiscal);
    // The note's order has returned items; a receivable title of the CT-e has money received.
    bool VerificaBO(long long AID_NFe);
    bool cteComTituloRecebido(long long id_cte);
    // ---- freight letter, expedition file and access key under the panel's own names
    // (U_eDocServidor_CartaFrete, U_eDocServidor_Expedicao, U_eDocServidor_ChaveAcesso)
    void reimprimirCartaFrete(bool p_imprimir);
    void registrarEmissaoCartaFrete(long long sequencial_carta_frete);
    // Whether the issuer of the letter being printed follows the header rule; then its header.
    bool verificaCabecalhoCartaFrete();
    void exibirCabecalhoCartaFrete();
    // The entry notes of the letters of the last letter print (first prints and reprints).
    void geraNotaEntradaCartaFrete();
    static QString retornaFormatoLayoutExpedicao(long long id_layout);
    static QString formataNumeroMascara(const QString& mascara, const QString& numero);
    static QString formataDataHoraMascara(const QString& dataHora, const QString& mascara);
    static QString completarTexto(const QString& mascara, const QString& valor);
    // The text kinds of the expedition file; another kind leaves the file empty (false).
    static bool FormataCampoLayoutExpedicao(platform::db::Query& dados, const QString& tipo, long long id_layout, const QString& arquivo);
    // The key texts of the NF-e and DF-e tabs open ppChaveAcesso at the mouse; its item copies
    // the key of the text that opened it.
    platform::ui::DBText *DBText4 = nullptr, *DBText18 = nullptr;
    platform::ui::PopupMenu* ppChaveAcesso = nullptr;
    platform::ui::MenuItem* CopiarChaveAcesso1 = nullptr;
    void DBText4Click(QObject* sender);
    void CopiarChaveAcesso1Click(QObject* sender);
    void montaChaveAcesso();
    QObject* origemChaveAcesso_ = nullptr;
    // Mails each NFS-e of the list, from its first row (U_eDocServidor_Relatorios).
    void gerenciaEnvioemailsNFSe(platform::db::DataSet& notas);

    // ---- NF-e send through the server (U_eDocServidor_EnvioNFe)
    void btnEnviaClick(QObject* sender);
    // "Termo Compromisso": the company's commitment-term template printed, without its screen,
    // for the distinct loads of the ticked notes.
    void btnTermoCompromissoClick(QObject* sender);
    void enviarFacade();
    void enviarNFeFacade(platform::db::Query& selecao);
    // "E" send or "R" resolve: warns and answers false when the selection may not go on.
    bool validarSelecaoOperacao(platform::db::Query& selecao, QChar operacao);
    void enviarLoteNFe(platform::db::Query& selecao, TRetornoManager& retorno);
    // One note alone, the server told to ignore its mode (the resend after an EPEC answer).
    void enviarNFe(const QString& idNota, const QString& chave, TRetornoManager& retorno);
    // One note in processing resolved at the server; a failure is written in red and answers false.
    [[nodiscard]] bool resolverNFe(long long idNota, const QString& chave, TRetornoManager& retorno);
    void gravarRetornoNFe(TRetornoManager& retorno, bool reenviar);
    // Opens the batch text with its "NumLote=" line; answers the number.
    long long gerarNumeroLote(QStringList& lote);
    void montarTX2NFe(TNFe& nfe);
    void descartarNFe(const QString& chave);
    // The authorised XML on the note: the answer's, else fetched by key; a failed fetch keeps
    // the stored one and says so in red.
    void gravarXMLNFe(const TRetornoManager& retorno);
    void aplicarDataFaturamentoControlada();
    // The guard of a send, resolve or cancellation: the billing-date control of the load list (a
    // refusal aborts after its dialog), then of the notes of the NF-e or order tab; true when one of
    // those is refused or the panel works without the server's control.
    bool semControle();
    // The server's NumeroAutomatico of a document kind ("NFE", "NFCE", "CTE", "MDFE").
    QString retornarNumeracaoAutomatica(const QString& tipo);
    // "Reenvia Email": the e-mail resend of the visible tab, then the load's e-mails.
    void btnReenviaClick(QObject* sender);
    // Load tab: the carrier's e-mail and the expedition file's for the ticked notes; their
    // failures are red lines and never undo what came before.
    void enviarEmailsRomaneio();
    // The pallet voucher of the selection's current note; its failures are ignored.
    void valePalletNFe(platform::db::Query& selecao);

    // ---- resolve and XML export (U_eDocServidor_Resolve)
    void btnResolveClick(QObject* sender);
    void resolverNFeFacade(platform::db::Query& selecao);
    void btnExportaClick(QObject* sender);
    // Every selected note authorised or cancelled; otherwise warns and answers false.
    bool verificaSelecaoExportaXml(platform::db::Query& selecao);
    void gerenciaExportacao(platform::db::Query& selecao, const QString& caminho);
    // The note's XML saved byte for byte as caminho + "/" + chave + ".xml".
    void exportarXMLNFe(const QString& chave, const QString& caminho, long long id_nota);

    // ---- undo of a load's billing (U_eDocServidor_Desfazer)
    platform::ui::Button* btnDesfazer = nullptr;
    void montaDesfazer();
    void btnDesfazerClick(QObject* sender);
    // Refuses (silent abort after its warning) an empty selection or a document not in typing.
    void verificaSelecaoFaturamento(platform::db::Query& selecao);
    // The undo's helpers and the reckoning check (U_eDoc_ControleICMSST, shared with the
    // in-process panel); the first two run inside the caller's transaction.
    static void recalcularICMSSTRetido(const QString& sequencial_nota_saida);
    static void excluirControleICMSSTRetido(const QString& sequencial_nota_saida);
    static void EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao);
    static bool apuracaoSigSifFechada(long long id_ordem_compra);
    static void Registra_Log_Retorno(const QString& form, const QString& action, const QString& observacao);

    // ---- e-mail lines, e-mail resend and observations (U_eDocServidor_Emails)
    TX2NFe::Emails buscarEmailsNota(long long id_nota);
    void incluirEmailsNFe(TNFe& nota);
    // The same for a service note: addresses joined by ";", its own subject and text, no PDF line.
    void incluirEmailsNFSe(TNFe& nota);
    // The checks end with a silent abort after their warning.
    void verificaSelecaoReenviarEmail(platform::db::Query& selecao);
    void gerenciaReenvioemails(platform::db::Query& selecao);
    void verificaSelecaoObservacoes(platform::db::Query& selecao);
    void gerenciaObservacoes(platform::db::Query& selecao);
    void observacoes();
    // The conference report of the notes under key 5 (bills of value only), which the print and
    // preview actions title and print or show; its handlers below.
    velmo::DadosConferencia DanfeConferencia{5, true};
    platform::db::Query *Q_DanfeConferencia = &DanfeConferencia.notas, *Q_DanfeConferenciaItem = &DanfeConferencia.itens,
                        *Q_DanfeConferenciaFatura = &DanfeConferencia.fatura;
    platform::print::Relatorio* Relatorio = nullptr;
    void montaConferencia();
    // The company logo into ppImage2 on the first run only (a logo that cannot be read leaves it
    // empty), then the notes reopened.
    void RelatorioBeforePrint(platform::print::Relatorio& r);
    void ppDetailBand2BeforePrint();
    void ppGroupHeaderBand2BeforePrint();

    // ---- actions by tab (U_eDocServidor_Acoes): MDF-e, CT-e, NFS-e or, by default, NF-e
    // The action of import mode: "Exportar", "Visualizar" or "Imprimir".
    QString vTipo;
    void btnInutilizaClick(QObject* sender);
    void btnPreviewClick(QObject* sender);
    void btnImprimeClick(QObject* sender);
    // The duplicate text the documents action chose last (for duplicate routines of the panel).
    QString sql_impressao_duplicata;
    void inutilizarFacade();
    void exportarXmlFacade();
    void reenviarEmailFacade();
    void cancelarFacade();
    void previewFacade();
    // The checks warn and end with a silent abort.
    void verificaSelecaoExportaXMLCTe(platform::db::Query& query);
    void verificaSelecaoReenviarEmailCTe(platform::db::Query& query);
    // The server's XML of one CT-e saved byte for byte as pasta + "/" + chave + ".xml".
    void exportarXMLCTe(const QString& chave, const QString& pasta);
    // Each selected CT-e mailed to the billing addresses of its taker.
    void gerenciaReenvioEmailsCte(platform::db::Query& query);
    // One request per address of the entity; a failure is written in red and answers false.
    bool enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, long long id_entidade);

    // ---- printing and preview through the server (U_eDocServidor_Impressao)
    // The NF-e PDFs downloaded by the running preview.
    QStringList sDanfes;
    // The NF-e conference report is `Relatorio` above; the CT-e one is relatorios().dacte.
    void imprimeFacade();
    void previewNFe();
    void previewNFSe();
    void previewCTe();
    // The current row of the supplier documents by vTipo.
    void processarNotasDestinadas();

    // ---- after the send (U_eDocServidor_Boletos), the same steps as the in-process panel's
    // The payment supplier's requests for the selected notes of its customers: the
    // pre-authorisations before the batch (a refusal raises), billing and slips after it.
    void validarPreAutorizacaoSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void solicitarCancelamentoSupplierPay(long long idNota);
    void cancelarFaturamentoSupplierPay(long long idNota) { solicitarCancelamentoSupplierPay(idNota); }
    // ---- online slips of the tab shown: the shared core's (U_PainelEDoc_Boletos), under the
    // panel's names.
    platform::db::Query *Q_ParametrosPlugBoleto = nullptr, *Q_NotasPlugBoleto = nullptr, *Q_NotaSaidaPlugBoleto = nullptr,
                        *Q_SolicitaPlugBoleto = nullptr, *Q_Obs_Bancos = nullptr;
    void montaPlugBoleto();
    void reabrirNotasPlugBoleto() { Boletos->reabrirListaBoletos(); }
    void reabrirParametrosPlugBoleto() { Boletos->restaurarConsultaBoletos(); }
    void fecharQueriesPlugBoleto() { Boletos->fecharConsultasBoletos(); }
    QString retornarTipoRemessaBoleto() { return Boletos->retornarTipoRemessaBoleto(); }
    void incluirBoletosPlugBoleto() { Boletos->incluirBoletosPlugBoleto(); }
    void gerarPDFBoletosPlugBoleto() { Boletos->imprimirBoletosPlugBoleto(); }
    QString gerarNossoNumeroTitulo(long long sequencialTitulo) { return Boletos->gerarNossoNumero(sequencialTitulo); }
    bool devolucaoEntradaBoleto(long long codigoEmpresa) { return edoc::devolucaoEntradaBoleto(codigoEmpresa); }
    bool retornarDevolucaoEntradaBoleto(long long codigoEmpresa) { return edoc::devolucaoEntradaBoleto(codigoEmpresa); }
    // The slips of the sent notes: registered at the slip service or generated here.
    void gerarBoletosNotas(platform::db::Query& notas);
    void gerarEnviarBoletos(platform::db::Query& notas, bool operacao);
    bool verificarHomologacaoBoletosNotas();
    // The expedition file of each sent note of the selection whose customer asks for it.
    void enviarArquivoExpedicaoEmail();
    // The current note's number, series and key into the active list and `notas`.
    void atualizarNumeracaoNota(platform::db::Query& notas);
    QString GetNomeDiretorioTemp() const;

    // ---- cancellation through the server (U_eDocServidor_Cancelamento)
    // The dialog's answers for one run, emptied before each dialog.
    struct TDadosCancelamento {
        QString justificativa, motivo;
        int reimprime = 0, recepcaoFisica = 0, pedidoDestino = 0;
        bool confirmado = false, variosDocumentosComLeitor = false;
    } vDadosCancelamento;
    void btnCancelaClick(QObject* sender);
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota);

    // ---- printing on the form layouts, companies without NF-e (U_eDoc_ImpressaoLayout, with
    // what this panel gives it in U_eDocServidor_ImpressaoFormulario)
    // The selection may be printed (validarImpressaoLayout under this panel's name).
    bool validarSelecaoImpressao();
    void cancelarNotaImpressa(long long id_nota_fiscal) override;

    // ---- CT-e send, resolve, status and mode through the server (U_eDocServidor_EnvioCTe)
    platform::ui::Button *btnAverbarSeguro = nullptr, *btnAverbarSeguroManual = nullptr;
    void enviarCTeFacade(platform::db::Query& query);
    // "E" send or "R" resolve: every check runs and warns; false when any refused.
    bool validarSelecaoOperacaoCTe(QChar operacao);
    void enviarLoteCTe(platform::db::Query& query, TRetornoManager& retorno);
    // The next batch number; the batch's header lines outside layout "4.00".
    long long gerarNumeroLoteCTe(QStringList& lista);
    void setarFormaEmissaoCTe(TCTe& cte);
    TRetornoManager consultarCTePorChave(const QString& chave, long long id_cte);
    void gravarRetornoCTe(TRetornoManager& retorno, bool descartar);
    void setarCTeAutorizada(const TRetornoManager& retorno);
    void gravarXMLCTe(const TRetornoManager& retorno);
    void descartarCTe(const QString& chave);
    void exibirRetornoCTe(const TRetornoManager& retorno);
    void resolverFacade();
    void resolverCTeFacade(platform::db::Query& query);
    void resolverCTe(long long id_cte, const QString& chave, TRetornoManager& retorno);
    void consultarStatusServicoCTe();
    void lerStatusCTe(const QString& resposta);
    void alterarModoCTe(const QString& modo);
    // Empty when the server has none or the request fails.
    QString retornarXMLCancelamentoCTe(const QString& chave);
    // The cancellation event of a server answer, from its first "<procEventoCTe" to the first
    // closing tag; an answer without it gives an empty text and a red line naming the CT-e.
    QString extrairProcEventoCTe(const QString& resposta, const QString& cte);
    // A suspended authority (108, 109) written in red: true.
    bool verificarParalisacaoSefaz(const QString& resposta);
    // ---- cargo-insurance endorsement of the CT-e (U_eDocServidor_AverbacaoCTe)
    // Both "Averbar Seguro" buttons: the ticked CT-e, then the pending cancellations; an error is
    // a red line.
    void btnAverbarSeguroClick(QObject* sender);
    // The end of a CT-e send, resolve or cancellation and of the buttons: the CT-e service status
    // (asked and with rows), the CT-e of `query`, the pending ones, then `query`'s CT-e ticked
    // again; an error ends the run in red and is not passed on.
    void averbarCTes(platform::db::Query& query, bool status);
    void processarAverbacao(platform::db::DataSet& query);
    void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, long long id_cte);
    platform::db::Query* selecionarCTeAverbacaoPendente();
    // ---- ticks in the CT-e grids (U_eDocServidor_MarcacaoCTe)
    // The ticked CT-e of one grid under key 1.
    void selecionarCTeViagem();
    void selecionarCTeAvulso();
    void cxGridDBTViagemSelPropertiesEditValueChanged(QObject* sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject* sender);
    // The buttons the selected CT-e allow, by the kind of the last one.
    void habilitarBotoesSelecaoCTe();
    bool validarTagsCTe(const QString& numero_documento, long long id_cte);
    // ---- card, carrier e-mail, trip monitoring and traceability (U_eDocServidor_Integracoes)
    // The card pre-authorisations of the notes about to be sent (a refused note is left out of
    // the selection) and, after the batch, the capture of the sent notes' transactions.
    void consultarPagamentoCartao(platform::db::Query& selecao);
    void capturarTransacaoCartao();
    // The carrier e-mail of the sent notes of `notas` (text only, no files).
    void EnviarEmailTransportadora(platform::db::Query& notas);
    // The loads of the selected notes handed to the SOAP trip monitoring (or taken back after a
    // cancellation), to traceability and to the REST trip monitoring.
    void enviarViagemMonitoramento();
    void cancelarViagemMonitoramento();
    void cancelarMonitoramentoViagem() { cancelarViagemMonitoramento(); }
    void enviarSafeTrace();
    void integrarMonitoramentoViagem();
    // The steps after a batch, in their order: the trips and the traceability of the loads.
    void integrarCargasAposEnvio();
    void BtnMonitoramentoClick(QObject* sender);
    void btnExportaRomaneioExcelClick(QObject* sender);

private:
    ImpressaoLayoutPainel painelImpressaoLayout() override;
    std::unique_ptr<CancelamentoImpressaoEDoc> cancelamentoImpressao() override;
    void montaImpressao(QBoxLayout* lateral);
    void montaCTe();
    void montaEnvioCTe();
    void montaTela();
    void montaListas();
    void montaModo();
    void layoutEmissao(int altura);
    void layoutSoImpressao();
    void estiloListaModos();
    // The change handler has just refused a marked item: the close-up that follows warns.
    bool modoRecusado_ = false;
    bool logoConferenciaLido_ = false;
    int revisaoLog_ = -1;
};

extern platform::ui::GlobalForm<TF_eDoc> F_eDoc;

// The panel whose log takes the lines of a run: the document-server panel when it exists, else
// the in-process one; null when neither exists.
TPainelEDoc* PainelLog();

}  // namespace edoc
