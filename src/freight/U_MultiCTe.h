#pragma once
// The transport-management integration of one authorised load: its header and notes with the
// integration rows the service gave them, the clerk's ticks (kept on the screen only), the
// progress memo, the check of the company's integration settings, the SOAP client every call is
// made on (SOAP 1.2, the token header, the request rewritten and both sides kept), and the log
// row of each call. Opened modally by name (velmo::telas::kMultiCTe) with IntegraMultiCTe.
// While an action runs, the action and selection buttons are off: the memo lets clicks through.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/net/SoapValue.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace platform::net::soap {
class HttpRio;
}

namespace freight {

// A colour of the progress memo (0x00BBGGRR).
using TColor = int;
inline constexpr TColor clBlack = 0;
inline constexpr TColor clGreen = 32768;
inline constexpr TColor clRed = 255;

// One logged resource of the service: its name as registered for the API, what its log row is
// keyed by, the identifier of the row (%1 the load, %2 the note number or the order, %3 the
// protocol; on failure `identificadorFalha` when it has one), the codes that are a success, and
// whether a success keeps the answer (else one blank).
struct RecursoMultiCTe {
    enum Chave { NotaFiscal, Pedido, Romaneio };
    const char* nome;
    Chave chave;
    const char* identificador;
    const char* identificadorFalha;
    int sucessoDe, sucessoAte;
    bool sucesso500;       // 500 is a success too
    bool aceita500SemLog;  // 500 is taken without a log row
    bool guardaResposta;
    bool mensagemComoVeio;  // an empty text stays empty on success
};
extern const std::array<RecursoMultiCTe, 7> kRecursosMultiCTe;
// The resource of that name; std::logic_error for one the table lacks.
const RecursoMultiCTe& RecursoMultiCTePorNome(const char* nome);
bool SucessoMultiCTe(const RecursoMultiCTe& recurso, int codigo);

// The SOAP header element of the service's token.
// The last error of a CT-e's entry on the order rows of that integration protocol, or on the
// complementary CT-e of that protocol; an empty text empties it. Raises what the database raises.
void GravaLogErroMultiCTE(qint64 protocoloIntegracao, const QString& mensagem, bool complementar = false);

// Why a CT-e issued on `emissao` cannot be entered while the automatic entry taxes are off or
// start later; empty when it can.
QString ParadaImpostoAutomaticoMultiCTe(const QDate& emissao);
// The first entry setting missing on this row of Q_ParametroMultiCte_SQL (an empty one has
// none; an account outside the company's chart is missing), the entry category being
// `categoria`: its two-line text; empty when all are set.
QString ParadaParametroMultiCTe(platform::db::DataSet& parametros, qint64 categoria);
// The third generation's account and cost object of the note's distribution, with their
// descriptions, from that row.
void PreencheContaMultiCTe(velmo::telas::ImportaXmlCTe& pedido, platform::db::DataSet& parametros);

class TSOAPCredentials {
public:
    QString Token;
    // The header element: "Token" under the header, its text the token, no reference id.
    QByteArray ObjectToSOAP() const;
};

// The request as the service wants it: its token element in the namespace "Token", the product
// and driver records in their data-contract namespaces.
void ReescreveRequisicaoMultiCTe(QByteArray& request);

class TF_MultiCTe : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MultiCTe(Form* owner = nullptr);
    ~TF_MultiCTe() override;

    double SequencialRomaneio() const { return double(FSequencialRomaneio); }
    void SetSequencialRomaneio(double romaneio) { FSequencialRomaneio = qint64(romaneio); }
    QString CNPJDestinatario() const { return FCNPJDestinatario; }
    void SetCNPJDestinatario(const QString& cnpj) { FCNPJDestinatario = cnpj; }
    // The billing screen's request.
    void Integra(const velmo::telas::IntegraMultiCTe& pedido);

    // The last request exactly as sent and the last answer as received.
    QByteArray FXMLRequest, FXMLResponse;
    QVariant codEmpresa;
    long long id_categoria_MultiCTe = 0;

    platform::db::Query *Q_Romaneio, *Q_NotasFiscais, *Q_DadosAPI, *Q_Remetente, *Q_Transportadora;
    platform::db::Query *Q_ItemMultiCTe, *Q_RomaneioMultiCTe, *Q_ItensNotaFiscal, *Q_Veiculo;
    platform::db::Query *Q_ParametroMultiCte, *Q_ParametrosEDoc;
    platform::db::UpdateSql UPD_NotasFiscais, UPD_ItemMultiCTe, UPD_RomaneioMultiCTe;
    platform::ui::DataSource *DS_Romaneio, *DS_NotasFiscais;

    platform::ui::SpeedButton* B_Localiza;
    platform::ui::Panel* pnlDados;
    platform::ui::Grid* cxGridNotasFiscaisDBBTV;
    platform::ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    platform::ui::GroupBox *gbOperacoes, *gbCTe, *gbMDFe, *gbProgresso;
    platform::ui::Button *btnEnviarNFe, *btnResolveNFe, *btnCancelaNFe;
    platform::ui::Button *btnVisualizaCTe, *btnImprimeCTe, *btnVisualizaMDFe, *btnImprimeMDFe;
    platform::ui::Memo* RichProgresso;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;

    void B_LocalizaClick(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender) { MarcaNotas(1); }
    void b_DesmarcarTodosClick(QObject* sender) { MarcaNotas(0); }
    void b_InverterSelecaoClick(QObject* sender) { InverteSelecao(); }
    // The send ("Reenvia": every authorised note again): the configuration and the notes' states
    // checked, one AdicionarCarga per note to send, the last of them not yet integrated closing the
    // load, the first failure ending it in red; the load's state read back in every case.
    void btnEnviarNFeClick(QObject* sender);
    // Raises "Existe(m) Nota(s) com a situação …" for the first note still being issued or denied.
    void ValidaSituacaoNotas();
    // The parties, the carrier and one vehicle of the load message from the current row of their
    // data set; an error comes back inside the builder's own "Erro na geração do … (" text.
    platform::net::soap::Message GeraDestinatario();
    platform::net::soap::Message GeraRemetente();
    platform::net::soap::Message GeraTransportadora();
    platform::net::soap::Message GeraVeiculo();
    // The load's state at the service into its integration row (a new one when missing); every
    // failure is ignored and nothing is logged. Nothing is asked without a protocol.
    void AtualizaSituacaoCarga(const QVariant& protocoloCarga);

    // Ticks (a = 1) or unticks the notes, from their initial ticks; ticking more than 50 asks
    // whether only the first 50 shown.
    void MarcaNotas(int a);
    void InverteSelecao();
    int QuantidadeSelecionada() const;

    // One line of the memo: bold unless black; pending events run afterwards.
    void exibirLog(const QString& texto, TColor cor);

    // The file of a service (0 cargo, 1 NF-e, 2 CT-e, 3 MDF-e) and its address: the API's URL as
    // stored, "/", the file.
    static QString NomeServico(int tipo);
    QString EnderecoServico(int tipo);
    // A new client for one call: SOAP 1.2, the token header, this screen's capture of request and
    // answer. The caller keeps it as long as the proxy bound to it.
    std::unique_ptr<platform::net::soap::HttpRio> CriaClienteSOAP();

    // Raises the first missing setting's "Processo abortado! …" text.
    void ValidaConfiguracaoAPI();

    // The resource's id for the configured API; 0 when it is not registered.
    qint64 RetornaRecursoIntegracao(const QString& recurso);
    // The log row of one call (the pending row of the key and resource updated in place, else a
    // new one); never raises: a failure goes to the memo in red and the call goes on.
    void GravaLogIntegracao(const QString& recurso, const QString& chave, const QByteArray& resposta, const QByteArray& requisicao,
                            bool pendente, const QString& mensagem, const QString& identificador);
    // The log row of a call's answer by its resource's rules, with FXMLRequest and FXMLResponse;
    // raises "Código Retorno: …" after logging a failure. `valores`: the identifier's %1, %2, %3.
    void RegistraRetornoMultiCTe(const RecursoMultiCTe& recurso, const QString& chave, const QStringList& valores, int codigo,
                                 const QString& texto);
    // The last error of a CT-e's entry on the order rows of that protocol; errors reach the caller.
    void GravaLogErroMultiCTE(qint64 FProtocoloIntegracao, const QString& FMessage);

    // "Resolve": the hand-over phase, then the entry of the CT-e as purchase notes, and in every
    // case the load's state read back and the screen refreshed.
    void btnResolveNFeClick(QObject* sender);
    // The entry of the load's authorised CT-e (of notes "A" or "T") whose key is not yet among the
    // received documents, over the rows of Q_NotasFiscais in order. Each is registered there, the
    // entry settings checked and the CT-e handed to the import screen of its layout generation;
    // its outcome goes to the order's CTE_LOG_ERROS and the memo. A missing setting ends the
    // entry at that CT-e; an error moves on to the next. A CT-e whose entry did not succeed
    // leaves no received-document row, so a later resolve tries it again.
    void ImportaCTesMultiCTe();
    // Enters the CT-e of the current note row for the company through the hidden import screen
    // (velmo::telas::ImportaXmlCTe); raises what the screen raises, "Erro ao importar XML do CTe:
    // …" without XML and kTelaNaoDisponivel without the screen. While it runs, the application's
    // exception handler is NotificarErroMultiCTE and ImportacaoXMLEmAndamento is true; both come
    // back as they were. `nNF` is not used.
    void ImportaXmlMultiCTE(const QVariant& CodigoEmpresa, const QString& ChaveAcesso, const QVariant& nNF);
    // The "versao" attribute of the CT-e processing document (kind "CTE"); raises for a text that
    // is no XML.
    static QString VersaoXML(const QString& xml, const QString& tipo);
    // The application's exception handler during an entry: the error goes to CTE_LOG_ERROS of the
    // order being entered.
    void NotificarErroMultiCTE(QObject* Sender, const std::exception& E);

    // The NF-e XML of a note (:ID_NOTA_FISCAL) as the service reads an upload: its UTF-16 code
    // units, low byte first, no byte-order mark.
    static QByteArray CorpoXMLNFe(const QString& xml);
    // Uploads the note's stored XML; the token the service gave it ("Não encontrado o Arquivo XML
    // para a NFe: " without XML). A success stores the token on the order's integration row.
    platform::net::soap::Message EnviaXMLNFe(const QVariant& pedido, const QVariant& idNotaFiscal);
    // Ties the uploaded note to its order at the service and marks the order integrated.
    void IntegraNotaFiscal(const platform::net::soap::Message& protocolos, const platform::net::soap::Message& token, const QVariant& pedido);
    // The load's CT-e, page after page, onto every order row of their orders; the load's MDF-e
    // (the authorised one, else the last) onto its integration row. Both refresh at their end.
    void BuscaCTes();
    void BuscaMDFes();
    // The state letters of the service's CT-e and MDF-e states, by ordinal; empty for one unknown.
    static QString LetraSituacaoCTe(int situacao);
    static QString LetraSituacaoMDFe(int situacao);
    // A date and time of the service: "dd/mm/yyyy hh:nn:ss" or ISO; raises for anything else.
    static QDateTime LeDataHoraServico(const QString& texto);

    // View (imprime false) or print the ticked rows' CT-e or the load's MDF-e, merged into one file.
    void ImprimeDocumentos(bool imprime, bool cte);
    // One stored PDF into this action's private folder; its full name, or empty without the row.
    QString GravaArquivoPDF(const QVariant& id, bool cte);
    void btnVisualizaCTeClick(QObject* sender);
    void btnImprimeCTeClick(QObject* sender);
    void btnVisualizaMDFeClick(QObject* sender);
    void btnImprimeMDFeClick(QObject* sender);

    // "Cancela": the reason asked, the request and its details; the state read back in every case.
    void btnCancelaNFeClick(QObject* sender);
    void SolicitaCancelamentoCarga(qint32 protocolo, const QString& motivo, const QString& usuario);
    void ConsultaCancelamentoCarga(qint32 protocolo);

    // An action with the action and selection buttons off, its error in red in the memo, and the
    // refresh at its end.
    void ExecutaAcao(const std::function<void()>& acao);
    bool AcaoEmAndamento() const { return emAcao_; }

private:
    // One note of the send: its message, the call, the log row and the order's (and, closing,
    // the load's) integration row.
    void EnviaNota(bool reenvio, bool fecha);
    qint64 FSequencialRomaneio = 0;
    QString FCNPJDestinatario;
    bool emAcao_ = false;
    int revisaoLog_ = -1;
    std::map<QString, qint64> recursosLidos_;  // integration resource ids read in the current action
    qint64 FProtocoloEntrada = 0;  // the order whose CT-e is being entered
    QString pastaAcao_;            // the private folder of the view or print under way
    // Reopens the load's live integration row on its last row (none: empty).
    void ReabreRomaneioMultiCTe();
};

extern platform::ui::GlobalForm<TF_MultiCTe> F_MultiCTe;

// Registers the screen under velmo::telas::kMultiCTe.
void RegistraMultiCTe();

}  // namespace freight
