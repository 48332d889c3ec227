#pragma once
// The purchase-note header module: the header query of a company's notes (Q_Nota_Entrada, cached,
// written by Upd_Nota_Entrada), the company list with "<Todas>", the configuration and the
// company's purchase-note parameters, and the new, change and delete actions that open the note
// screen it owns on that query. Its own list window is not shown in this system: the note screen
// opened by name creates the module, which puts the query on the note wanted. Every post of the
// header passes the checks of Q_Nota_EntradaBeforePost. Shown, it is the list of the company's
// notes, searched by a field and an operator.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <exception>
#include <optional>
#include <vector>

#include "frame/C_EntryGrid2.h"
#include <memory>

#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

class QProgressBar;
class QTextEdit;
class QVBoxLayout;

namespace edoc {
class TClienteServidorEdoc;
}

namespace purchase {

class TF_Nota_Entrada_Detalhe_Novo;
struct SituacaoFornecedor;

// A note's place in a chain of complements: the note, its party (the customer of a return
// category, else the supplier) and the note it complements.
struct TRetornoNFOrigem {
    qint64 codigo_empresa = 0;
    qint64 sequencial_nota_entrada = 0;
    qint64 cod_cli_for = 0;
    int devolucao = 0;
    qint64 Nota_Entrada = 0;
    QString Serie;
    qint64 Nota_Complemento = 0;
    QString Serie_Complemento;
};

class TF_Nota_Entrada_Novo : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Novo(Form* owner = nullptr);
    ~TF_Nota_Entrada_Novo() override;

    platform::db::Query *Q_Nota_Entrada, *Q_Empresa, *Q_ConfigVelmo, *Q_NotaEntradaParametro, *Q_MultiCTE;
    platform::db::UpdateSql Upd_Nota_Entrada;
    platform::ui::DataSource *DS_Nota_Entrada, *DS_Empresa;
    platform::ui::DBLookupComboBox* Combo_Empresa;

    // UTILIZA_NFE of the session company's sales parameters; the configuration's CALCULO_FATURAMENTO;
    // the contract title number of a note the XML import wrote.
    int utiliza_nfe = 0;
    QString vCalculoFaturamento;
    QString v_numero_titulo;
    // The configuration's company country.
    QVariant CODIGO_PAIS_EMPRESA() const;

    // The company list on the session company, the configuration and the sales parameters read.
    void FormShow(QObject* sender) override;
    // The header query on a company's notes (0: every company), or on one note when `chave` is set.
    void AbreNotas(qint64 empresa, qint64 chave = 0);

    // The note screen set for a change of the current note: company and entry date locked, the
    // items tab shown, the party edits bound to the supplier or, for a return, the customer.
    void PreparaTelaAlteracao();
    // The closing of a note the supplier-XML import has just written (`chave`, of `empresa`),
    // without a clerk: the note screen's change mode on the header query, then "&Fechar Nota"
    // under the import's marks. A refusal ends in rtl::EAbort after its message and an error
    // passes on, for the import to report the document as imported with inconsistencies; true
    // when the closing found a divergence. The screen is left as it was, not shown.
    bool FechaNotaImportada(qint64 empresa, qint64 chave);
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;

    void Q_Nota_EntradaAfterInsert(platform::db::DataSet& ds);
    void Q_Nota_EntradaBeforePost(platform::db::DataSet& ds);
    void Q_Nota_EntradaAfterOpen(platform::db::DataSet& ds);

    // The error text of the freight CT-e of this integration protocol: on the complementary CT-e
    // when the current row of the freight list is one, else on the load's; an empty text empties
    // it. One statement in no transaction of its own; a failure is raised.
    void GravaLogErroMultiCTE(qint64 FProtocoloIntegracao, const QString& FMessage);

    // ---- The freight CT-e of the transport-management integration entered as purchase notes.
    // The entry category of the CT-e being entered; the company of the last entry is codEmpresa.
    qint64 id_categoria_MultiCTe = 0;
    platform::db::Query* Q_ParametroMultiCte;
    platform::ui::SpeedButton* btnImportarMultiCTE;
    platform::ui::Panel* pnlGerandoNota;
    // Enters the CT-e of the current freight row as a purchase note without the clerk: the
    // automatic entry taxes and the company's entry settings checked, then the hidden import
    // screen of its layout driven and saved. Every refusal and error goes to the row's
    // CTE_LOG_ERROS (emptied first), nothing is shown, and the list is read again.
    void btnImportarMultiCTEClick(QObject* sender);
    // Drives the CT-e of the current freight row through the import screen of its layout for
    // the company; the entry date is the CT-e's emission date. A missing XML and a layout the
    // check refuses are recorded on the row; what the screen raises passes on. `nNF` is not used.
    void ImportaXmlMultiCTE(const QVariant& CodigoEmpresa, const QString& ChaveAcesso, const QVariant& nNF);
    // The application's exception handler while a CT-e is driven: its text goes to the current
    // freight row, nothing is shown.
    void NotificarErroMultiCTE(QObject* Sender, const std::exception& E);
    void view_MultiCTEDblClick(QObject* sender);
    // The layout check of a CT-e text (kind "CTE"): its version, "3.00" or "4.00". A transport
    // guide is refused as RetornaVersaoXML does; another version after its red line; both with a
    // silent abort.
    QString CriaTelaImportacaoCTe(const QString& documento, const QString& especie, const QVariant& idDocumento);
    // The next value of one of the program's sequences ("velmo_fis.sq_mdeconsultaretorno",
    // "velmo_fis.sq_xmlnfe") as text; any other name, or a failure, raises "Erro ao criar a
    // sequence: " and the reason.
    QString ProximoValorSequence(const QString& sequence);

    TF_Nota_Entrada_Detalhe_Novo* Detalhe() const;

    // ---- The header's record rules.
    // The bulletin of a closed return and the divergence console's links, in the save's transaction.
    void Q_Nota_EntradaAfterPost(platform::db::DataSet& ds);
    // A note a delivered purchase order points to is not deleted.
    void Q_Nota_EntradaBeforeDelete(platform::db::DataSet& ds);
    // The first note of the chain of complements `NF` belongs to (NF itself when it complements
    // nothing); a chain that comes back to a note already seen ends at the last new one.
    TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& NF);
    // The note's model is an electronic document and the note screen takes its access key.
    bool ExigeChaveAcesso();

    // The list shown.
    platform::ui::PageControl* pgPrincipal;
    platform::ui::TabSheet *tsNotasEntrada, *tsImportacaoXML, *tsMultiCte;
    platform::ui::ComboBox *ComboCampo, *ComboOperador;
    platform::ui::Edit* Word_Search;
    platform::ui::SpeedButton *btnLocaliza, *btnPesquisaEmitente;
    platform::ui::Label* lbEmitente;
    platform::ui::DateEdit *DataInicialEd, *DataFinalEd, *cxDataInicial, *cxDataFinal, *cxDataInicialMultiCTE, *cxDataFinalMultiCTE;
    platform::ui::CheckBox *CkbAbertas, *CkbAdvertencia, *CkbDivergentes, *CkbCanceladas, *CkbDenegadas, *CkbFechadas,
        *ChkAgAnalise, *ChkAnalisado;
    platform::ui::Grid *view_NotasEntrada, *grd_MultiCTE;
    platform::ui::DataSource* DS_MultiCTE;

    // False when the configuration switches the screen off: nothing is set up then.
    bool vAtivaCadNotaEntrada = true;
    QString SQLOriginalNotaEntrada, SQLOriginalMultiCTE;
    bool vLimpaMemo = true;
    bool vAtivaModoDesenvolvedor = false;
    QString vFluxoEntrada;
    int tipo_ambiente = 0, tipo_emissor = 0;
    bool v_AprovacaoTituloPagar = false;

    void FormCreate(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void pgPrincipalChange(QObject* sender);
    void btnLocalizaClick(QObject* sender);
    void ComboCampoCloseUp(QObject* sender);
    void Word_SearchChange(QObject* sender);
    void Word_SearchExit(QObject* sender);
    void btnPesquisaEmitenteClick(QObject* sender);
    void Q_Nota_EntradaBeforeOpen(platform::db::DataSet& ds);

    // The supplier-document tab, the e-document parameters, the closing and the XML import dialog.
    platform::db::Query *Q_ImportaXML, *Q_ParametrosEDoc;
    platform::ui::DataSource* DS_ImportaXML;
    platform::ui::Grid* grd_ImportacaoXml;  // its view is view_ImportacaoXml
    platform::ui::CheckBox* cbExibiDocumentosImportacaoXmllgnorada;
    platform::ui::SpeedButton *btnIgnorarImportacao, *btnDesfazerIgnorarImportacao, *BtneDoc;
    platform::ui::Label *lblPendente, *lblManifestadoConfirmado, *lblManifestadoDesconhecimento, *lblXmlBaixadoAutomatico,
        *lblManifestado, *lblXmlBaixadoManual;
    platform::ui::MenuItem *eDoc1, *ImportaXML1, *ExecutaConsulta1;
    QTextEdit* redtResultado;
    QString SQLOriginalImportaXML;
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void Q_Nota_EntradaAfterScroll(platform::db::DataSet& ds);
    void Q_ParametrosEDocBeforeOpen(platform::db::DataSet& ds);
    void Q_ImportaXMLBeforeOpen(platform::db::DataSet& ds);
    void cbExibiDocumentosImportacaoXmllgnoradaClick(QObject* sender);
    // The tab's actions: ticks, hiding and the log.
    platform::ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    // Ticks (1) or unticks (0) every row; inverts every tick.
    void MarcaTodos(int valor);
    void InverteSelecao();
    // A tick beside one of another kind is taken back, with its log line, and the action aborts.
    void ValidaEspecieSelecionada(const QString& especie);
    // The ticked rows as shown; of them, those "AUTORIZADA".
    int QuantidadeSelecionada() const;
    int QuantidadeSelecionadaAutorizada() const;
    platform::ui::GridCellStyle view_ImportacaoXmlCustomDrawCell(platform::ui::Grid& g, const platform::ui::GridCell& c);
    void btnIgnorarImportacaoClick(QObject* sender);
    void btnDesfazerIgnorarImportacaoClick(QObject* sender);
    // A line of the log in a Windows colour value (red in the low byte), shown at once.
    void AdicionaResultado(const QString& texto, int cor, bool negrito = false);
    // The note of the one ticked authorised document: its state at the authority, its full XML,
    // the manifestation that blocks it, then the third-generation screen on it.
    platform::ui::SpeedButton* b_importa_nota;
    void b_importa_notaClick(QObject* sender);
    // The full XML of one document from the national distribution (an NF-e by its key, a CT-e by
    // its sequence number `nsu`), stored with its row's marks; vAborta when it could not be had.
    // A failure of an NF-e's query passes on after its line; a CT-e's ends here with its line.
    void btnForcarDownloadXMLClick(qint64 empresa, const QString& chave, const QString& especie, const QVariant& idDocumento,
                                   const QString& nsu);
    // The same for the current document of the list; its button is hidden and disabled.
    platform::ui::SpeedButton* btnForcarDownloadXML;
    void btnForcarDownloadXMLClick(QObject* sender);
    void ImportaXMLSelecionado(qint64 empresa, const QString& chave, const QString& especie, const QString& numero,
                               const QVariant& idDocumento);
    // "2.00", "3.10", "4.00" of an NF-e; the cteProc's version of a CT-e (a GTVe is refused and
    // its row `idDocumento` taken off the list, then the action aborts).
    QString RetornaVersaoXML(const QString& documento, const QString& especie, const QVariant& idDocumento);
    QVariant codEmpresa;
    bool vAborta = false;
    // Processed NF-e and CT-e files of the suppliers stored for the company as imported by hand.
    platform::ui::SpeedButton* btnImportarManual;
    void btnImportarManualClick(QObject* sender);
    // The printed forms of the ticked documents as PDF.
    platform::ui::SpeedButton* btnArquivoRTM;
    void ExportaDanfeDacte();
    // The XML import dialog the list owns (F_Dados_XML_Novo); a build without it says
    // "Tela não disponível nesta versão." and aborts.
    platform::ui::Form& DadosXML();

    // The spreadsheet exports of the lists, the supplier-XML export, the positioning from a
    // freight CT-e row, and the operations no control of the screen binds, on the current note:
    // printing it, the single-note report, the receipt and the cancellation.
    platform::ui::SpeedButton *btn_ExportaExcelNotaEntrada, *btnExportaExcel, *btnExportarXML, *btnPosicinarInconcistencia;
    platform::print::DotMatrixPrinter* RDprint;
    std::unique_ptr<platform::ui::DialogoImpressao> PrintDialog1;
    void btn_ExportaExcelNotaEntradaClick(QObject* sender);
    void btnExportaExcelClick(QObject* sender);
    void btnExportarXMLClick(QObject* sender);
    // To the note of the current freight CT-e, or to its supplier document; the search bar is
    // left as the clerk had it, also after a failure.
    void btnPosicinarInconcistenciaClick(QObject* sender);
    void b_imprime_notaClick(QObject* sender);
    void BtnImprime1Click(QObject* sender);
    void b_reciboClick(QObject* sender);
    // Cancels the current note in a transaction of its own (inside a caller's open transaction,
    // as part of it, which the caller ends), then lists the notes again on it.
    void b_cancela_notaClick(QObject* sender);

    // ---- The recipient's manifestation of the ticked documents, the manifestation history of
    // the "MDe" cells and the e-document panel of a note's own NF-e.
    platform::ui::SpeedButton* b_mde;
    QProgressBar* ProgressBar1;
    // The document server's address and field delimiter ("|" when not configured) and its
    // client, as the last ConectaEDoc left them.
    QString ServerURL, e_delimitador;
    std::unique_ptr<edoc::TClienteServidorEdoc> IdHTTP1;
    // 1 to 50 ticked documents of one kind: the dialog's event sent for each key, each accepted
    // event kept in the history (one statement each, in no transaction of its own). A kit or
    // database failure stops the keys left with its message; the rows written stay.
    void b_mdeClick(QObject* sender);
    void cxEditRepository1ButtonItem1PropertiesButtonClick(QObject* sender);
    void BtneDocClick(QObject* sender);

private:
    // The red line of each missing server parameter, then the connection's black line; raises
    // "Atenção! Host não configurado para CNPJ " + digits when one is missing.
    void ConectaEDoc();
    void EnviaManifestacao(const QString& especie);
    void criaBotaoManifestacao(QVBoxLayout* direita);

    void criaLista();
    void criaAcoes();
    void criaMultiCTe();
    void listaTudo();
    void chaveZero();
    // The situation boxes' captions and colours as the database names them.
    void legendasSituacao();
    // The field condition of the search put in place of the SQL's markers; false when the content
    // typed does not fit the field (the clerk was told).
    bool condicaoPesquisa(platform::db::Query& q, const char* const* colunas);
    void pesquisaNotas();
    void pesquisaMultiCTe();
    void pesquisaImportaXML(QObject* sender);
    void periodoEmissao(platform::db::Query& q, platform::ui::DateEdit* inicial, platform::ui::DateEdit* ate);
    void criaAbaImportacaoXML();
    void visibilidadeIgnorar();
    QPointer<platform::ui::Form> dadosXml_;
    void criaAcoesImportacaoXML(QVBoxLayout* direita);
    int QuantidadeSelecionada(bool soAutorizadas) const;
    void ignoraImportacao(bool ignorar);
    // matriz: the head office of the company, looked up by the first file that gets that far.
    void importaArquivoXML(const QString& arquivo, qint64 empresa, const QString& cnpjEmpresa, std::optional<QVariant>& matriz);
    platform::ui::GridCellStyle estiloDocumento(platform::ui::Grid& g, int rec);
    std::vector<std::optional<platform::ui::GridCellStyle>> estiloLinhas_;
    SituacaoFornecedor situacaoNaAutoridade(qint64 empresa, const QString& chave, const QString& especie);
    // Q_Empresa on the company the combo shows (its current row is the selected company).
    void posicionaEmpresa();
    bool empresaUnicaEscolhida();
    bool listaCriada_ = false;
    bool modoSuprimento_ = false;

    // The company the combo shows; 0 for "<Todas>".
    qint64 empresaEscolhida() const;
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

// The colour a situation procedure names; black for a name it does not know.
QColor CorPorNome(const QString& nome);
// The list opened by name ("TF_Nota_Entrada_Novo").
void RegistraNotaEntradaLista();

}  // namespace purchase
