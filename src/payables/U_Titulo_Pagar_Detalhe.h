#pragma once
// The record screen of one payable title: it edits the current record of the title module's
// Q_TituloPagar in place, saves it (the frame's Grava, or Gravar in returns mode), asks about
// unsaved changes at close, refuses a due term shorter than the minimum before anything is
// stored, and locks its controls when shown by the title's state, origin, approval and caller.
#include <QDate>
#include <QKeySequence>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

#include "frame/C_DetailGrid2.h"
#include "payables/AnexosArquivo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarras.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

class QGridLayout;
namespace platform::print {
class Relatorio;
}
class QLabel;
class QVBoxLayout;

namespace payables {

class TF_Titulo_Pagar;
class TDialogoAnexo;

class TF_Titulo_Pagar_Detalhe_Modalidade;

// The detail also lists the title's payment lines (Q_Titulo_Modalidade, cached updates applied
// by the modality screen's save) and opens the modality screen on them; a new title is saved
// before its first line is added, changed or deleted.
class TF_Titulo_Pagar_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe(Form* owner, TF_Titulo_Pagar* lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    // Set by callers that open the detail on a title they prepared.
    bool AtivaOuDesativa = false;
    platform::ui::SpeedButton* b_parcela;
    // The header: company, collecting company, species, number, contract, supplier, currency, value.
    platform::ui::DBEdit *DBEdit_Empresa, *DBEdit_EmpresaLocal, *DBEdit_Especie, *DBEdit_Numero, *DBEdit_Contrato,
        *DBEdit_Fornecedor, *DBEdit_Razao, *DBEdit_Moeda, *DBEdit_Valor;
    // "Documento": dates, amounts, bank and observations.
    platform::ui::DBEdit *DBEdit_Emissao, *DBEdit_VencimentoOriginal, *DBEdit_Vencimento, *DBEdit_Desconto, *DBEdit_TipoDesconto,
        *DBEdit_DataDesconto, *DBEdit_DescontoDiario, *DBEdit_Abatimento, *DBEdit_ValorLiquido, *DBEdit_PercMulta, *DBEdit_Multa,
        *DBEdit_PercJuros, *DBEdit_MoraDiaria, *DBEdit_Juros, *DBEdit_Despesas, *DBEdit_TaxaBoleto, *DBEdit_Banco,
        *DBEdit_NumeroBanco, *DBEdit_Documento, *DBEdit_Observacao, *DBEdit_ObservacaoPagfor;
    QLabel* lbEmissao = nullptr;
    platform::ui::Label* lbCotacaoDia;
    platform::ui::DBText* DBText_CotacaoDia;
    // "Favorecido".
    platform::ui::DBEdit *DBEdit_Favorecido, *DBEdit_RazaoFavorecido, *DBEdit_CgcFavorecido, *DBEdit_BancoFav, *DBEdit_AgenciaFav,
        *DBEdit_ContaFav;
    platform::ui::Label* lbDocumentoFavorecido;
    // "Modalidade Pagamento": what the lines still have to cover.
    platform::ui::DBEdit* DBEdit_ValorCarteira;

    // The thirteen tabs.
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet1, *TabSheet2, *tbFavorecido, *TabSheet4, *TabSheet3, *TabSheet5, *tabAnexos, *TabSheet6,
        *TabSheet7, *tbs_Conversao, *tabTitulosAdiantamento, *tbHistoricoCancelamentoBaixa, *tbsHistoricoAprovacao;
    // "Histórico Pagamento": the settlements and the liquidated totals by currency.
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton* B_Imprime;
    platform::ui::Label *lbMoedaNacional, *lbMoedaEstrangeira, *LbNacional, *LbEstrangeira1, *LbEstrangeira2;
    platform::ui::DBText *DBText_LiquidadoN, *DBText_Liquidado1E, *DBText_Liquidado2E;
    platform::db::Query *Q_Resumo, *Q_ConfigVelmo;
    platform::ui::DataSource *DS_Baixa, *DS_Resumo;
    // "Nota Entrada" / "Compensação".
    platform::db::Query* Q_NotaEntrada;
    platform::ui::DataSource* DS_NotaEntrada;
    platform::ui::DBGrid* DBGrid_NotaEntrada;
    platform::ui::GroupBox *gbNotaEntrada, *gbTipoBaixa;
    platform::ui::Panel* p_Total;
    platform::ui::SpeedButton *b_Vencimentos, *b_AnexosNota;
    // "Ocorrências", "Anexos", the cancellation and approval histories, the conversion.
    platform::db::Query *Q_HistoricoOcorrencia, *Q_HistoricoCancelamentoPagFor, *Q_HistoricoCancelamento, *Q_HistoricoAprovacao,
        *Q_Parametros, *Q_ConversaoDestino;
    platform::ui::DataSource *DS_HistoricoOcorrencia, *DS_HistoricoCancelamentoPagFor, *DS_HistoricoCancelamento,
        *DS_HistoricoAprovacao, *DS_ConversaoDestino;
    platform::ui::DBGrid *DBGrid_Ocorrencia, *DBGrid_Anexos, *DBGrid6, *DBGrid_HistoricoCancelamento, *DBGrid_HistoricoAprovacao,
        *DBGrid_ConversaoDestino, *DBGrid_TitulosAdiantamento;
    platform::ui::SpeedButton *b_AdicionaOcorrencia, *b_ExcluiOcorrencia;
    // "Histórico Pagamento": the legend, the national, rate and foreign panels laid out by
    // AjustaPainelMoeda, the open amount, and the printed history.
    platform::ui::Panel *pLegenda, *pMoedaNacional, *pMoedaEstrangeira;
    platform::ui::Label *lbEmAberto, *lbValorEmAberto;
    platform::print::Relatorio* RB_HistoricoPagamento = nullptr;
    void B_ImprimeClick(QObject* sender);
    // "Ocorrências": the history grid (its fourth column opens the observation), its pop-up menu,
    // the add and delete with their checks; title-updating occurrences leave last-in, first-out.
    platform::ui::DBGrid* DBGrid4;
    // "Conversão": the origin and destination titles of the title's conversion, the title's own
    // row in navy bold; the conversion's number, date and value above them.
    platform::db::Query* Q_ConversaoOrigem;
    platform::ui::DataSource* DS_ConversaoOrigem;
    platform::ui::DBGrid* DBGrid_ConversaoOrigem;
    platform::ui::DBText *DBText_Conversao, *DBText_DataConversao, *DBText_ValorConversao;
    platform::ui::PopupMenu* PopupMenu_Ocorrencia;
    platform::ui::MenuItem *Adiciona_Ocorrencia, *Exclui_Ocorrencia;
    platform::db::UpdateSql Upd_HistoricoOcorrencia;
    void b_AdicionaOcorrenciaClick(QObject* sender);
    void b_ExcluiOcorrenciaClick(QObject* sender);
    void DBGrid4CellClick(const platform::ui::GridCell& celula);
    // An advance's balance (panel p_Total), the titles it paid ("Tipo Baixa"), the advance titles
    // that paid this one, and the title's rate beside the payment history.
    platform::db::Query *Q_Total, *Q_TipoBaixa, *Q_TitulosAdiantamento, *Q_Cotacao;
    platform::ui::DataSource *DS_Total, *DS_TipoBaixa, *DS_TitulosAdiantamento, *DS_Cotacao;
    platform::ui::DBGrid* DBGrid_TipoBaixa;
    platform::ui::DBText *DBText_ValorAdiantamento, *DBText_Compensado, *DBText_Ressarcido, *DBText_Saldo, *DBText_TotalPago,
        *DBText_ValorCambio, *DBText_CotacaoHoje;
    platform::ui::Panel* pCotacao;

    // The tab of a control brought to the front, so that a refusal can focus it; the control.
    QWidget* NaFrente(QWidget* controle);
    // The show step's enabling by AtivaOuDesativa, and the tab change.
    void AtivaDesativaControle();
    void PageControl1Change(QObject* sender);
    // The note-instalments dialog on the current note of "Nota Entrada".
    void b_VencimentosClick(QObject* sender);
    // The origin of the title (M, T, A, D, P, C when the school part is in use, O, L).
    platform::ui::RadioGroup* RG_Origem;
    platform::ui::Label* lblOrdemVenda;
    // Set when the advance-payment screen opens the detail.
    bool AdiantamentoFornecedorDetalhe = false;
    // The header's search buttons (F3 in their edits presses them) and what they show beside.
    platform::ui::SpeedButton *b_Empresa, *B_Local, *B_Especie, *b_Fornecedor, *B_Contrato, *b_Matricula, *btnOrdemVenda,
        *btnFavorecido, *b_indice, *b_Banco;
    platform::ui::DBText *DBText_RazaoEmpresa, *DBText_RazaoLocal, *DBText_DescricaoEspecie, *DBText_DescricaoIndice,
        *DBText_NomeBanco;
    QWidget *lbContrato = nullptr, *lbDocumento = nullptr;
    // The exchange closing of a foreign-currency title, and the sales order of an offset title.
    platform::ui::Panel *pnlFechamentoCambio, *pnlOrdemVenda;
    platform::ui::DBEdit *DBEdit_DataFechamentoCambio, *DBEdit_ValorFechamentoCambio, *edtOrdemExp;

    // The origin group: the kind of title decides the note tab, the contract and document fields
    // and the company; leaving the note kinds unlinks the title's notes with its save.
    void RG_OrigemChange(QObject* sender);
    void RG_OrigemClick(QObject* sender);
    void RG_OrigemEnter(QObject* sender);
    void RG_OrigemExit(QObject* sender);
    // A pending or seen forecast may become an other-expenses title.
    void habilita_origem_previsao();
    // Raises "Empresa não permitida!" for a company the user may not use, focusing edit.
    void VerificaEmpresaPermitida(const QVariant& codigo, QWidget* edit);
    // The user's collecting company of the title's company, for a note's title.
    void AplicaLocalCobrancaUsuario();
    void DBEdit_EmpresaExit(QObject* sender);
    void DBEdit_EmpresaLocalExit(QObject* sender);
    void DBEdit_EspecieExit(QObject* sender);
    void DBEdit_NumeroExit(QObject* sender);
    void DBEdit_FornecedorExit(QObject* sender);
    // Leaving the favoured party: one of the accounts registered under the title's supplier
    // names it, and its name, document and account fill the tab; any other code is refused, the
    // shown data cleared, the focus kept.
    void DBEdit_FavorecidoExit(QObject* sender);
    void DBEdit_ContratoExit(QObject* sender);
    void edtOrdemExpExit(QObject* sender);
    void btnFavorecidoClick(QObject* sender);
    // A typed number with the characters a bank file refuses replaced.
    static QString NumeroSemAcentos(const QString& numero);

    // "Documento": the currency and its rate, the exchange closing, the value and its charges,
    // the discounts, the dates and the bearer bank.
    // The exchange panel shows for a foreign currency; a currency the clerk changed to the
    // national one loses its closing date and rate.
    void AjustaFechamentoCambio(bool moedaAlterada = false);
    // The currency's rate today on the server; 1 without one.
    rtl::Decimal RetornaCotacaoDia(const QVariant& moeda);
    void b_indiceClick(QObject* sender);
    void b_BancoClick(QObject* sender);
    void DBEdit_MoedaExit(QObject* sender);
    void DBEdit_ValorExit(QObject* sender);
    void dbMultaPercExit(QObject* sender);
    void dbMoraPercExit(QObject* sender);
    void DBEdit_JurosExit(QObject* sender);
    void DBEdit_MultaExit(QObject* sender);
    void DBEdit_DescontoExit(QObject* sender);
    void DBEdit_TipoDescontoExit(QObject* sender);
    void DBEdit_DescontoDiarioExit(QObject* sender);
    void DBEdit_TaxaBoletoExit(QObject* sender);
    void DBEdit_VencimentoOriginalExit(QObject* sender);
    void DBEdit_VencimentoExit(QObject* sender);
    void DBEdit_BancoExit(QObject* sender);

    // The title's fields and line buttons open to changes, or read-only.
    void AtivaControles(bool ativa);
    // The origin letters in the order of RG_Origem's items.
    QString LetrasOrigem() const;
    platform::db::Query *Q_Titulo_Modalidade, *Q_Total_Modalidade;
    platform::db::UpdateSql Upd_Titulo_Modalidade;
    platform::ui::DataSource *DS_Titulo_Modalidade, *DS_Total_Modalidade;
    platform::ui::DBGrid* DBGrid_Modalidade;
    platform::ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    // The title belongs to a closed purchase note: its payment lines open read-only.
    bool v_nota_entrada_fechado = false;

    // The title's cost distribution lines (Q_Custo_Titulo_Pagar, cached updates applied by the
    // distribution screen's save) and their totals, opened on F_Titulo_Pagar_Detalhe_Custo; a new
    // title is saved before its first line is added or changed.
    platform::db::Query *Q_Custo_Titulo_Pagar, *Q_Total_Custo;
    platform::db::UpdateSql Upd_Custo_Titulo_Pagar;
    platform::ui::DataSource *DS_Custo_Titulo_Pagar, *DS_Total_Custo;
    platform::ui::DBGrid* DBGrid_Custo;
    platform::ui::SpeedButton *b_adiciona, *b_modifica, *b_exclui;
    platform::ui::DBText *DBText_Distribuido, *DBText_ADistribuir;
    void b_adicionaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void AbreCustos();
    // Refuses, naming the action ("adicionar", "alterar", "excluir"), a clerk who may not change
    // the distribution, or not that of an approved or seen title.
    void PermiteAlterarDistribuicao(const QString& acao);
    // True when the lines add up to the title's value, or its species does not require them to;
    // otherwise it says so, puts the title in edit and aborts.
    bool Verifica_Rateio();
    // Told when the distribution does not add up (the instalment dialog starts its series over).
    std::function<void()> ZeraNovaSequenciaParcelas;
    // The title's lines come from its purchase note: only their value and text may change.
    bool CustoTravadoPelaNota();
    // The totals read again; "A Distribuir" shows the title's value while it has no line.
    void AbreTotalCusto();
    // A title of a purchase note (from the date the note's costs start, with no lines yet or a
    // changed value): the value written, the title saved and its lines made again in the note's
    // proportions, in one transaction. A failure is shown ("Erro ao atualizar a Distribuição
    // Financeira. (...)"), leaves what is stored as it was and the typed value in the record, and
    // the screen goes on. The lines are read again.
    void GeraCustoTituloPagar();

    // "G&erar Parcelas": the title saved, the instalment dialog shown, and the list reopened on the
    // last instalment made (on the title itself when none was).
    void b_parcelaClick(QObject* sender);
    // The title saved while it stays open for changes: Gravar in returns mode, else the frame's
    // save, the record put back in edit.
    void GravaTituloAberto();
    // The allocation tables under the unified chart of accounts: the table's number, its search,
    // the inclusion of its distribution, and the table's description beside the number.
    platform::ui::Panel* Panel12;
    platform::ui::Edit* Edit2;
    platform::ui::SpeedButton *SpeedButton4, *SpeedButton5;
    platform::ui::Label* Label44;
    void SpeedButton4Click(QObject* sender);
    // The title's distribution replaced by the table's: the title's pending changes and the new
    // lines are stored in one transaction, or neither is.
    void SpeedButton5Click(QObject* sender);
    void Edit2Exit(QObject* sender);
    // The record brought back to the stored title after the database changed it: the stored values
    // are shown as the record's own, so that nothing counts as changed and no statement writes;
    // the title's lines read again and its header locked.
    void RecarregaTitulo();

    // "Anexos" (U_Titulo_Pagar_Detalhe_AbaAnexos): the title's files, added, changed and deleted
    // through the attachment dialog, each opened from its name; " &Anexos" of "Nota Entrada"
    // shows the attachments of the selected note.
    platform::db::Query* Q_TituloPagarAnexos = nullptr;
    platform::db::UpdateSql UPD_TituloPagarAnexos;
    platform::ui::DataSource* DS_TituloPagarAnexos = nullptr;
    platform::ui::SpeedButton *b_AdicionaAnexo = nullptr, *b_ModificaAnexo = nullptr, *b_ExcluiAnexo = nullptr;
    platform::ui::MenuItem *AdicionaAnexo1 = nullptr, *ModificaAnexo1 = nullptr, *ExcluiAnexo1 = nullptr;
    void AbreAnexos();
    void tabAnexosShow(QObject* sender);
    void b_AdicionaAnexoClick(QObject* sender);
    void b_ModificaAnexoClick(QObject* sender);
    void b_ExcluiAnexoClick(QObject* sender);
    void Q_TituloPagarAnexosAfterInsert(platform::db::DataSet& ds);
    void Q_TituloPagarAnexosBeforePost(platform::db::DataSet& ds);
    // Run in the save's transaction once the row is written: the chosen file's content.
    void Q_TituloPagarAnexosAfterPost();
    void DBGrid_AnexosNOME_ARQUIVOPropertiesStartClick(QObject* sender);
    void b_AnexosNotaClick(QObject* sender);

    TF_Titulo_Pagar* Lista() const { return lista_; }
    void FormShow(QObject* sender) override;
    void FormCreate(QObject* sender) override;

    // Set when the clerk answered No to the save question at close; the note screen reads it.
    bool nao_gravou = false;
    // The clerk may change the distribution of an approved or seen title.
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    // 1 once instalments were generated from this screen.
    int gerou_parcela = 0;
    int oldOrigem = -1;
    // Q_Baixa's text as loaded, put back before each reopening.
    QString sql_baixa;
    platform::db::Query *Q_Baixa, *Q_ValorAtualizado, *Q_Conversao;

    // Posts the title, applies and commits its cached updates and goes on editing it; on any
    // failure it goes back to edit and the failure goes on. Opens no transaction of its own.
    void Gravar(platform::db::Query& titulo);
    // The frame's save, refused first when the due term is shorter than the minimum.
    void Grava() override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    // The record's updated and net value, while it is being edited.
    void Calcula_Valor_Liquido();
    // The net value of the title record on the day given; 0 for a settled title.
    static rtl::Decimal ValorLiquidoTitulo(platform::db::DataSet& titulo, const QDate& hoje);
    // The same on the server's day.
    rtl::Decimal ValorLiquidoTitulo();
    // The gross amount settled outside any payment modality, reversals subtracted. The payment
    // history then lists only those settlements until it is opened again.
    rtl::Decimal ValorBaixadoSemModalidade();
    // True when the title keeps the minimum due term of its collecting company and of the
    // commitments it is charged to (a conversion's destination keeps any term); otherwise it
    // says so, brings the due date to the front and answers false.
    bool VerificaPrazoMinimo();
    // Add, change and delete a payment line.
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    // The title's payment lines and their totals read again.
    void AbreModalidades();

private:
    // Add stays enabled only while the title's lines leave something to pay; it enables again
    // only what it disabled itself, so the screen's other locks stand.
    void habilitaAdicionaModalidade();
    bool desligouAdiciona_ = false;
    struct Carteira {
        rtl::Decimal p, r;
        bool vazia = true;
    };
    Carteira carteira();
    void ligaAdiciona(const Carteira& c);
    // After the lines are read: what they still have to cover (the title's updated value less
    // what its lines launched, were not rejected and are not settled yet) decides Add and, for
    // an unsettled title, becomes its portfolio value. The value is worked out in the record
    // alone: looking at the tab writes nothing and changes nothing the clerk is asked to save;
    // the clerk's own save stores it. The favoured party can be chosen only while the title has
    // no line.
    void Q_Titulo_ModalidadeAfterOpen(platform::db::DataSet& ds);
    bool desligouFavorecido_ = false;
    void confirmaDigitado();
    void Q_Titulo_ModalidadeAfterInsert(platform::db::DataSet& ds);
    void Q_Titulo_ModalidadeBeforePost(platform::db::DataSet& ds);
    // The refusal of a line that would make the title's lines pay more than the title.
    modalidade::RecusaPagamento valorAcimaDoTitulo(platform::db::DataSet& linha);
    // Saves the title when it is new, and goes on editing it; true when it saved.
    bool gravaTituloNovo();
    void gravaTitulo();
    void releGravado(platform::db::Query& titulo);
    // Runs a line's action; the lines and totals are read again afterwards, also when it fails.
    void comReleitura(const std::function<void()>& acao);
    // The cost lines' group on the detail, and their dataset's events.
    void montaCusto(QGridLayout& g, int linha);
    void montaTabelaRateio(QGridLayout& g, int linha);
    void Q_Custo_Titulo_PagarAfterInsert(platform::db::DataSet& ds);
    void Q_Custo_Titulo_PagarBeforePost(platform::db::DataSet& ds);
    void Q_Custo_Titulo_PagarBeforeDelete(platform::db::DataSet& ds);
    void Q_Custo_Titulo_PagarAfterPost(platform::db::DataSet& ds);
    void checaEmpenhoObjetoDaLinha(platform::db::DataSet& linha, bool unificado);
    void prazoMinimoDaLinha(platform::db::DataSet& linha);
    void Q_Total_CustoAfterOpen(platform::db::DataSet& ds);
    void comReleituraCusto(const std::function<void()>& acao);
    void montaCabecalho(QVBoxLayout& v, platform::ui::DataSource* ds);
    void montaPaginas(platform::ui::DataSource* ds);
    void montaModalidades(QVBoxLayout& v, platform::ui::DataSource* ds);
    void montaHistoricos();
    // The title's lists read again for the key.
    void abreListas();
    // The show step's locks by state, approval, origin and caller.
    void travaPorEstado(bool notaAberta);
    void travaPorOrigem(bool notaAberta);
    // The editable look of the main edits: white when enabled, button face when not.
    void pintaEditaveis();
    // The close's step 4: every header and document control open again.
    void liberaControles();
    // The rate panel and the foreign-currency totals beside the payment history, or not.
    void AjustaPainelMoeda(bool mostra);
    // The sales-order panel shows only for a title offset against receivables.
    void VerificaTituloCompensado();
    // The issue date open when the list's rule allows it for the title, in the editable look.
    void HabilitaCampoEmissao();
    void montaHistoricoPagamento();
    void montaOcorrencias();
    void montaConversao();
    void Q_HistoricoOcorrenciaAfterInsert(platform::db::DataSet& ds);
    void Q_HistoricoOcorrenciaBeforePost(platform::db::DataSet& ds);
    void Q_HistoricoOcorrenciaBeforeDelete(platform::db::DataSet& ds);
    // The open amount beside the history: the history's own, else the title's updated value.
    void mostraEmAberto();
    void criaRelatorioHistorico();
    bool gerandoCusto_ = false;
    bool custoGravado_ = false;
    bool saindoDoValor_ = false;
    // The header's handlers and searches wired.
    void ligaCabecalho();
    // A search's choice into the record's column, then the edit's exit.
    void escolhe(const char* coluna, const QVariant& escolhido, void (TF_Titulo_Pagar_Detalhe::*saida)(QObject*), QWidget* edit);
    // The unlink of the title's notes the clerk confirmed, run with the title's save.
    bool desvinculaNotas_ = false;
    void desvinculaNotasPendentes();
    // The contract and document fields of the chosen origin.
    void camposDaOrigem();
    void montaAnexos();
    // The attachment dialog, ready for an opening on the list.
    TDialogoAnexo& dialogoAnexo();
    // The content read before the post of the row being saved (none: keep the stored one).
    std::optional<QByteArray> conteudoAnexo_;
    std::unique_ptr<anexos::Aberturas> aberturasAnexos_;
    QVariant moedaAoEntrar_;
    TF_Titulo_Pagar* lista_;
    QKeySequence atalhoNovo_;
};

extern platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
// The screen's dialogs of instalments, occurrences and attachments, when this build has them.
extern platform::ui::GlobalForm<platform::ui::Form> F_GerarParcelasContasPagar, F_Titulo_Pagar_Detalhe_Ocorrencia,
    F_Titulo_Pagar_Detalhe_Anexos;

// What "&Vencimentos" hands the note-instalments dialog: the note's key.
struct VencimentosNotaEntrada {
    qint64 pb_Sequencial_Nota_Entrada = 0;
};
inline constexpr char kTituloPagarVencimentosNotas[] = "TF_Titulo_Pagar_Vencimentos_Notas_Entrada";

}  // namespace payables
