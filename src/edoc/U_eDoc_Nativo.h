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
#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "frame/C_Single_Form.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace platform::fiscal {
class TspdNFe;
class TspdNFCe;
class TspdCTe;
class TspdMDFe;
}  // namespace platform::fiscal

namespace edoc {

class TF_eDoc_Nativo;

// The emission mode chosen in the panel.
struct TFormaEmissao {
    short codigo = 0;
    QString descricao;
    QString MotivoContingencia;
};

// What the later modules of the panel add to its frame. A button's hook left empty answers
// "Tela não disponível nesta versão."; the others do nothing while empty.
struct GanchosPainelNativo {
    using Acao = std::function<void(TF_eDoc_Nativo&)>;
    // The action buttons (the panel has disabled its buttons and checked its guards first).
    Acao Envia, Resolve, Cancela, Imprime, Preview, ReenviaEmail, ExportaXML, Inutiliza, Documentos, Certificados,
        Comprovantes, Encerra, Monitoramento, TermoCompromisso, AtualizaStatus, ObservacoesRomaneio, ObservacoesCompraGado,
        ExportaRomaneioExcel, Contingencia;
    // The print-only panel of a company that issues no NF-e.
    Acao ImprimeNota, CancelaIntegral, CancelaFormulario, ComprovantePy, DocumentosPy;
    // The mode list, the service status, the motive group and the environment label of the NF-e
    // (nfce false) or of the NFC-e component.
    std::function<void(TF_eDoc_Nativo&, bool nfce)> CarregaModosEmissao;
    // The motive list from the company's edoc_motivos_contingencia.
    Acao CarregaMotivosContingencia;
    // When the panel is shown: the EPEC contingency control with its timer and the contingency
    // indicators of the current emission form.
    Acao ControleContingencia;
    // The billing-date control of the notes of an action: sets FSemControle when they may not be
    // processed.
    Acao VerificaDataFaturamento;
    // The trip tab of a load whose CT-e belong to a trip.
    Acao VerificaViagemRomaneio;
};
GanchosPainelNativo& Ganchos();

class TF_eDoc_Nativo : public velmo::TF_Single_Form5, public TPainelEDoc, public IImplementsEdoc {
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
    platform::ui::GroupBox* GroupBoxProgresso;
    platform::ui::Memo* RichProgresso;
    platform::ui::Panel* Panel4;
    platform::ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *btnExportaRomaneioExcel;
    platform::ui::Panel* Pnl_Impressao;
    platform::ui::Button *btnImprimeNota, *BtnCancelaIntegral, *BtnCancelaFormulario, *btnComprovantePy, *btnDocumentosPy;
    platform::ui::Panel* pnlVerificaCertificado;
    platform::ui::Label* lblVerificaCertificado;
    platform::ui::Panel* pnlAlerta;
    platform::ui::Button* btnContingencia;
    platform::ui::Label* lblTextoDocumentosPendentes;
    platform::ui::GroupBox* GroupCancelamento;
    platform::ui::Label* lblCancelamento;

    // --- datasets (U_eDoc_Nativo_SQL)
    platform::db::Query *Q_NFe, *Q_NotasDestinadas, *Q_Romaneio, *Q_OrdemCompra, *Q_NFeSelecionada, *Q_Parametros,
        *Q_ParametrosVendas, *Q_UsuarioPreferencias;
    platform::db::UpdateSql UPD_UsuarioPreferencias;
    platform::db::Query *Q_DanfeConferencia, *Q_DanfeConferenciaItem, *Q_DanfeConferenciaFatura;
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
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    bool vPermiteContigenciaFSDA = true;
    int V_QtdeReentradaSelecionado = 0;
    long long v_sequencial_romaneio_selecionado = 0;
    int vParametroDataFaturamento = 0;
    int vCodigoEmpresa = 0;
    QString vDataFaturamento;
    QString vIdentificador;
    long long vEmitenteCTe = 0;
    QVariant vIdEntidadeUsuario;

    // --- IImplementsEdoc
    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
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
    void VerificaVencimentoCertificado(const QString& documento);
    void permiteContingenciaFSDA();
    bool existeGuiaRecolhimento(long long ordemCompra, long long codigoEmpresa);
    bool apuracaoSigsifFechada(long long ordemCompra);
    void verificarMDFeRomaneio();
    void verificarDataFaturamento();
    // The company issues NF-e (UTILIZA_NFE of its sales parameters is 1).
    bool utilizaNFe(long long codigoEmpresa);

    // --- handlers
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void Q_NFeAfterOpen(platform::db::DataSet& ds);
    void Q_RomaneioAfterOpen(platform::db::DataSet& ds);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    void btnEnviaClick(QObject* sender);
    void btnResolveClick(QObject* sender);
    void btnCancelaClick(QObject* sender);
    void btnInutilizaClick(QObject* sender);
    void cmbImpressorasCloseUp(QObject* sender);
    void GravaImpressoraEdoc(const QString& impressora);
    void carregarPreferenciasUsuario();
    void Q_UsuarioPreferenciasAfterInsert(platform::db::DataSet& ds);
    void Q_UsuarioPreferenciasAfterPost(platform::db::DataSet& ds);

    // Runs one action: the buttons disabled before its first line and enabled again however it
    // ends; a second action while one runs is ignored.
    void executaAcao(const std::function<void()>& acao, bool manterExtras = false);

private:
    void montaTela();
    void layoutSoImpressao();
    void layoutEmissao(bool certificado);
    void mostraModal();
    // The select-all family: reopen (or not), then tick by `marca` row by row in view order.
    void marcaTodos(platform::db::Query& ds, platform::ui::Grid& grid, const QString& colunaChave, const QString& campoChave,
                    bool reabrir, const std::function<QVariant(const QVariant& atual, int linha)>& marca);
    void marcaAba(bool selecionar);
    void acaoGanchos(const GanchosPainelNativo::Acao& gancho);
    bool documentoImportado();
    QString pastaConfiguracaoKit() const;

    std::vector<std::unique_ptr<platform::fiscal::TspdNFCe>> componentesNFCe_;
    QHash<long long, platform::fiscal::TspdNFCe*> nfcePorEmpresa_;
    bool acaoEmCurso_ = false;
    int revisaoLog_ = -1;
    bool logoCarregado_ = false;
};

extern platform::ui::GlobalForm<TF_eDoc_Nativo> F_eDoc_Nativo;

// The factory of the document-server panel (mensageiro "M"), registered by its module.
using FabricaPainelEDoc = std::function<std::unique_ptr<IImplementsEdoc>(double empresa)>;
void RegistraEDocServidor(FabricaPainelEDoc fabrica);

// The e-document factory for a company: the in-process panel (mensageiro other than "M") into
// F_eDoc_Nativo with its delimiter, server address and components; for "M" the document-server
// panel's factory, null while none is registered. The reference frees the panel when released.
std::unique_ptr<IImplementsEdoc> CreateEDocInterface(double empresa);

// Hands the factory to the billing workspace; called at the library's start-up.
void RegistraEDocNativo();

}  // namespace edoc
