#pragma once
// "Detalhes do Título a Receber": one receivable title of the list's dataset, as new, to change or
// to view (the record-detail protocol on the list's Q_Titulo_Receber). Every show decides from the
// title, the configuration, the company's parameters and the user's right which fields are
// writable (white) or locked (grey), which buttons, tabs and origins are open, and how the approval
// state and the currency summary look. The history tabs (settlements of every source, bordereau,
// commissions, cancelled settlements) only read.
#include <QDateTime>
#include <QVariant>

#include <functional>

#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

class QRadioButton;

namespace receivables {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_Acompanhamento_Titulo_Receber;
struct RotasBoletoTitulo;

class TF_Titulo_Receber_Novo_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe(Form* owner, TF_Titulo_Receber_Novo* lista);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    TF_Titulo_Receber_Novo* Lista() const { return lista_; }

    // ---- screen state ----
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool PesquisarConta = false;
    qint64 OldCodBanco = 0, NewCodBanco = 0;
    qint64 old_banco = 0, old_conta = 0, new_banco = 0, new_conta = 0;
    QVariant mora, multa;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;
    // Opened to view only (every data control disabled, "&Sair" on).
    bool vVisualizacao = false;
    // "Boleto" tab actions: each checks the title's state before handing the work over.
    void btnVisualizaBoletoClick(QObject* sender);
    void btnNovoBoletoClick(QObject* sender);
    void btnSubstituirBoletoClick(QObject* sender);
    void btnComplementarClick(QObject* sender);
    // "Envia": the notification composer for the title's customer with the newest slip attached
    // (its file stays in the temporary folder) and the slip template's subject and message when
    // the company mails its slips.
    void btnEnviaClick(QObject* sender);
    // Passes when the title has no electronic note or its first one is authorised.
    void VerificaSituacaoNota(qint64 p_sequencial_titulo_receber);
    // The slip routines of the slip dialogs, of "Visualiza" and of the reprints of the list's run
    // (null: the slip service's; a test may stand in).
    const RotasBoletoTitulo* RotasBoleto = nullptr;
    qint64 tituloChave() const;
    bool possuiHistoricoRecebimento();
    bool possuiBoletos();
    // The complementary ("C") or substitute ("S") title of this one, then the open value read again.
    void abreComplementar(const QString& origem);
    bool podeConverter(const QString& nascidoDeBoleto);
    // "Atualizar" for the list's slip run: a slip for every ticked title of the list without one.
    void btnNovoBoletoLote();
    void boletoLoteTitulo(qint64 titulo, class TF_Titulo_Receber_Novo_Detalhe_Boleto*& dialogo);

    // ---- toolbar ----
    platform::ui::SpeedButton *b_parcela, *b_aprovacao;

    // ---- header ----
    platform::ui::DBEdit *DBEdit_Chave, *DBEdit_EmpresaLocal, *DBEdit_Empresa, *DBEdit_EspecieTitulo, *DBEdit_Numero,
        *DBEdit_Cliente, *DBEdit_Cedente, *DBEdit_Emitente, *DBEdit_Representante, *DBEdit_Empenho, *DBEdit_ObjetoCusto,
        *DBEdit_Especie, *DBEdit_Banco, *DBEdit_Conta, *DBEdit_BancoCorrespondente, *DBEdit_ContaCorrespondente,
        *DBEdit_UsuarioCriacao, *DBEdit_DataCriacao, *DBEdit_UsuarioAprova, *DBEdit_DataAprova;
    platform::ui::SpeedButton *SB_EmpresaLocal, *SB_Empresa, *SB_EspecieTitulo, *SB_Cliente, *SB_Cedente, *SB_Emitente,
        *SB_Representante, *SB_Empenho, *SB_ObjetoCusto, *SB_Especie, *SB_Banco, *SB_Conta;
    platform::ui::Label *Label_Empenho, *Label_Conta, *Label_NomeConta, *Label_CNPJ, *Label_ObjetoCusto, *Label_DocumentoOrigem,
        *Label_Emissao;
    platform::ui::Edit* Edit_DocumentoOrigem;
    platform::ui::Panel *Panel_Correspondente, *Panel_Aprovacao;
    platform::ui::Label* Label_Aprovacao;
    platform::ui::DBText* DBText_SituacaoAprovacao;
    platform::ui::DBRadioGroup* AdrockDBRadioGroup1;

    // ---- tabs ----
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet1, *TabSheet5, *TabBoleto, *TabSheet4, *TabSheet2, *TabConversao, *TabSerasa, *TabSheet7,
        *TabSheet3, *TabSheet6, *TabSheet8, *TabSheet9;

    // "Documento".
    platform::ui::DBEdit *DBEdit_Emissao, *DBEdit_VencimentoOriginal, *DBEdit_Vencimento, *DBEdit_Moeda, *DBEdit_Valor,
        *DBEdit_Multa, *DBEdit_Mora, *DBEdit_Desconto, *DBEdit_DataDesconto, *DBEdit_Abatimento, *DBEdit_ValorAtualizado,
        *DBEdit_NumeroTituloBanco, *DBEdit_NossoNumeroCorrespondente, *DBEdit_NotaSaida, *DBEdit_EspecieNota, *DBEdit_SerieNota,
        *DBEdit_NotaEntrada, *DBEdit_EspecieNotaEntrada, *DBEdit_SerieNotaEntrada, *DBEdit_DataBaixaPerda,
        *DBEdit_DataFechamentoCambio, *DBEdit_ValorFechamentoCambio, *DBEdit_CotacaoDia, *DBEdit_CotacaoEmissao, *DBEdit_Despesas;
    platform::ui::SpeedButton* SB_Moeda;
    platform::ui::DBMemo* DBMemo_Observacao;
    platform::ui::Label *Label_CifraAbatimento, *Label_CifraAtualizado;
    platform::ui::Panel *Panel_NotaSaida, *Panel_NotaEntrada, *Panel_CotacaoDia;

    // "Instruções": the title's collection instructions; a new one is written whole, an existing
    // one only gets its observation. Those added to a title not stored yet are written with it.
    platform::db::Query* Q_Instrucao;
    platform::db::UpdateSql Upd_Instrucao;
    platform::ui::DataSource* DSQ_Instrucao_Titulo;
    platform::ui::DBGrid* DBGrid_Instrucao;
    platform::ui::SpeedButton *b_add_instrucao, *b_mod_Instrucao, *b_del_instrucao;
    // The grid's pop-up: "Adiciona" (Insert) and "Exclui" (Ctrl+Del) press their buttons while enabled.
    platform::ui::PopupMenu* PopupMenu_Instrucao;
    platform::ui::MenuItem *Adiciona_Instrucao, *Exclui_Instrucao;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

    // "Boleto": the title's slips (the slip service writes them) and the buttons' panel.
    platform::db::Query* qryTituloReceberBoleto;
    platform::ui::DataSource* dsTituloReceberBoleto;
    platform::ui::DBGrid* DBGrid_Boleto;
    platform::ui::Panel* Panel_BotoesBoleto;
    platform::ui::SpeedButton *btnVisualiza, *btnEnvia, *btnAtualizar, *btnSubstituir, *btnComplementar;

    // "Negociação".
    platform::db::Query* Q_Bordero;
    platform::ui::DataSource* DS_Bordero;
    QRadioButton *rbBanco, *rbFactoring;
    platform::ui::CheckBox* cbRetornadoCarteira;

    // "Histórico Recebimento" and the currency summary below it.
    platform::db::Query *Q_Baixa, *Q_ConfigVelmo, *Q_Resumo, *Q_Cotacao;
    platform::ui::DataSource *DS_Baixa, *DS_Resumo, *DS_Cotacao;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::Panel *Panel_Resumo, *Panel_Nacional, *Panel_Cotacao, *Panel_Estrangeira;
    platform::ui::Label *Label_Nacional, *Label_Estrangeira, *Label_LiquidadoE1, *Label_LiquidadoE2, *Label_EmAberto,
        *Label_LiquidadoDolar2, *Label_LiquidadoDolar3, *Label_EmAbertoDolar;
    platform::ui::DBText *DBText_LiquidadoE1, *DBText_LiquidadoE2, *DBText_EmAberto, *DBText_LiquidadoDolar2,
        *DBText_LiquidadoDolar3, *DBText_EmAbertoDolar;

    // "Lucros e Perdas".
    platform::ui::DBEdit *DBEdit_DataLucroPerda, *DBEdit_IndiceLucroPerda, *DBEdit_ValorLucroPerda;
    platform::ui::SpeedButton* SB_IndiceLucroPerda;

    // "Observações": the title's observation rows, written with the title in its save.
    platform::db::Query* Q_Observacao;
    platform::db::UpdateSql Upd_Observacao;
    platform::ui::DataSource* DS_Observacao;
    platform::ui::DBGrid* DBGrid_Observacao;
    platform::ui::SpeedButton *b_add_observacao, *b_mod_observacao, *b_del_observacao;
    void b_add_observacaoClick(QObject* sender);
    void b_mod_observacaoClick(QObject* sender);
    void b_del_observacaoClick(QObject* sender);
    void Q_ObservacaoAfterInsert(platform::db::DataSet& ds);
    // The rows without their day or their value, dropped before the save writes the others.
    void descartaObservacoesIncompletas();

    // "Comentários": the follow-up comments, read again each time the tab is entered.
    platform::db::Query* Q_Comentario;
    platform::ui::DataSource* Ds_Comentario;
    platform::ui::DBGrid* DBGrid4;
    platform::db::UpdateSql Upd_Comentario;
    platform::db::Query* QParametroVenda;
    platform::ui::SpeedButton *b_add_adiciona, *b_Mod_Comentario, *b_exclui_comentario;
    // Made anew at every show of the screen.
    TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;
    void b_add_adicionaClick(QObject* sender);
    void b_Mod_ComentarioClick(QObject* sender);
    void b_exclui_comentarioClick(QObject* sender);
    void DBGrid4DblClick(QObject* sender);
    void Q_ComentarioAfterInsert(platform::db::DataSet& ds);

    // "Conversão": the conversions the title took part in, their origin items and the
    // destination titles of the last one listed.
    platform::db::Query *Q_Conversao, *Q_Origem, *Q_Destino;
    platform::ui::DataSource *DS_Conversao, *DS_Origem, *DS_Destino;
    platform::ui::DBGrid *DBGrid_Origem, *DBGrid_Destino;
    void AbreConversao();
    void montaAbasAcompanhamento();
    void criaAcompanhamento();

    // "Serasa/PEFIN": the credit-bureau item holding the title and its slip on demand.
    platform::db::Query *Q_OrigemSerasa, *Q_BoletoSerasa;
    platform::db::UpdateSql Upd_BoletoSerasa;
    platform::ui::DataSource *DS_OrigemSerasa, *DS_BoletoSerasa;
    platform::ui::DBGrid *DBGrid_OrigemSerasa, *DBGrid_BoletoSerasa;
    platform::ui::SpeedButton* btnVisualizaBoletoSerasa;
    void AbreSerasa();
    void btnVisualizaBoletoSerasaClick(QObject* sender);

    // "Comissão" and "Hist. Cancelamento Baixa": they follow the list's current title.
    platform::db::Query *Q_Comissao, *Q_HistCancelamentoBaixa, *Q_Comissao_Transferida;
    platform::ui::DataSource *DS_Comissao, *DS_HistCancelamentoBaixa;
    platform::ui::DBGrid *DBGrid_Comissao, *DBGrid_HistCancelamentoBaixa;
    platform::ui::Panel* Panel_ComissaoTransferida;
    platform::ui::Label *Label_ComissaoTransferidaTitulo, *Label_ComissaoTransferida;

    // The header's lookups and checks (the show runs them as if the user had left the field).
    std::function<void()> DBEdit_EmpenhoExit, DBEdit_BancoEnter, DBEdit_BancoExit, DBEdit_EmpresaExit, verifica_conta_contabil;

    // The company's financial parameters (cost-object requirement) and the ledger account of the
    // title's account with its cost objects.
    platform::db::Query *Q_Parametro, *Q_ContaContabil;
    // Reopens Q_ContaContabil for the account and the title's company and locks, fills or empties
    // the cost object by what the ledger account takes.
    void verificaContaContabil(const QVariant& codigo_empenho);
    // The title's bank account at store time: refused (message, silent abort) when it is not of
    // the title's bank or company; an account of a correspondent bank is replaced by its correspondent.
    void ValidaContaCorrente();
    // The account search of the title's bank; the chosen row's column (1-based) or Null.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    void DBEdit_ClienteExit();
    void DBEdit_CedenteExit();
    void DBEdit_EmitenteExit();
    void DBEdit_RepresentanteExit();
    void DBEdit_ObjetoCustoExit();
    void DBEdit_EspecieTituloExit();
    void DBEdit_EspecieExit();
    void DBEdit_ContaChange();
    void DBEdit_ContaExit();
    void DBEdit_EmpresaLocalExit();
    void DBEdit_MoedaExit();
    void DBEdit_ValorExit();
    void DBEdit_DescontoEnter();
    void DBEdit_DescontoExit();
    void DBEdit_VencimentoOriginalExit();
    void DBEdit_IndiceLucroPerdaExit();
    void AdrockDBRadioGroup1Change();
    void LimpaContaCorrente();

    // ---- operations ----
    // Reads the stored title back into the list's cached row (after an instruction, inside its
    // transaction): the row takes the stored values as its own, nothing is written.
    void AtualizaTituloReceber();
    void HabilitaEdicaoTitulo(bool habilita);
    // Whether an instruction of the title manages the field of the code ("T" discount, "L" local company).
    bool InstrucaoAlteraCampo(const QString& codigo);
    void HabilitaDesconto(bool habilita);
    void AjustaDataDesconto();
    void HabilitaEmpresaLocal(bool habilita);
    void ExibeAprovacao();
    void CoresSituacaoAprovacao();
    void AjustaDataEmissao();
    void ExibePaineisMoeda(bool exibe);
    void VerificaAutorizacaoFornecedor();
    void FocaPrimeiroCampoEditavel();
    // The title's commissions and cancelled settlements, for the list's current row.
    void AbreHistoricoLista();

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void FormActivate(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    // "Enviar Aprovação" / "Retornar Edição": the code and the send's stored report in one unit.
    void B_EnviarAprovacaoClick(QObject* sender);
    // "G&erar Parcelas": the instalment dialog on the stored title, then the list on the last one made.
    void b_parcelaClick(QObject* sender);
    // The base save; the observation rows go in its transaction (OnCommit) and leave the cache with it.
    void Grava() override;
    void PageControl1Change(QObject* sender);
    void b_add_instrucaoClick(QObject* sender);
    void DBGrid_InstrucaoDblClick(QObject* sender);
    void Q_InstrucaoAfterInsert(platform::db::DataSet& ds);
    void Q_InstrucaoAfterPost(platform::db::DataSet& ds);
    // "Exclui": the user's rights, then the protocol's deletion under the order and origin rules.
    void b_del_instrucaoClick(QObject* sender);
    // "Modifica": the instruction dialog on the current row (only its observation can change).
    void b_mod_InstrucaoClick(QObject* sender);
    void Q_InstrucaoAfterScroll(platform::db::DataSet& ds);
    void Q_InstrucaoBeforePost(platform::db::DataSet& ds);
    void Q_InstrucaoBeforeDelete(platform::db::DataSet& ds);
    void Q_BorderoAfterOpen(platform::db::DataSet& ds);
    void Q_ResumoAfterOpen(platform::db::DataSet& ds);
    void Q_CotacaoBeforeOpen(platform::db::DataSet& ds);
    void DBGrid1TitleClick(platform::ui::Grid& grid, int coluna);

private:
    TF_Titulo_Receber_Novo* lista_;
    platform::ui::DataSource* ds_;
    // The configuration switches of the last show.
    QString calculo_faturamento_;
    int codigo_cooperativa_ = 0, controla_lucro_perda_ = 0, utiliza_emitente_titulo_ = 0, conta_corrente_titulo_receber_ = 0,
        utiliza_replicacao_dados_ = 0, utiliza_academico_ = 0;
    QVariant moeda_nacional_;
    // The company's financial parameters of the last show.
    qint64 codigo_especie_cobranca_ = 0;
    int obrig_aprov_receber_manuais_ = 0;
    QVariant historicoChave_;

    platform::db::Field& campo(const char* nome) const;
    QVariant valor(const char* nome) const;
    bool inserindo() const;
    bool visualizando() const;
    QString origem() const;
    void abreInstrucoes();
    // Saves the title row being edited before an instruction re-reads it: when it has changes,
    // or `sempre`.
    void gravaAntesDaInstrucao(bool sempre);
    // Settlements, bordereau, instructions, observations, settlement currencies and sums, in that order.
    void abreConsultasDoTitulo();
    // The title's rows of a tab, read again for the current title.
    void abreDoTitulo(platform::db::Query& q);
    void travaCampos();
    void resumoMoedas();
    void empresaPorReplicacao();
    void regraIntegracao();
    void habilitaBotoesBoleto();
    void mostraComissaoTransferida();
    // The header's searches, exits and F3 keys, wired once at creation.
    void ligaCabecalho();
    void pesquisa(platform::ui::DBEdit* edit, const char* coluna, const QString& sql, int resultado, bool palavra,
                  const std::function<void()>& saida);
    bool editaOuInsere() const;
    // The returns-of-goods wizard opened the list for its title: it stores everything at its end.
    bool tituloDevolucao() const;
    void DBEdit_EmpenhoExitRegra();
    void DBEdit_BancoExitRegra();
    void DBEdit_EmpresaExitRegra();
    void SB_ObjetoCustoClick();
    void SB_ContaClick();
    // The configuration's interest and fine methods, upper-cased, of the last show.
    QString calculo_mora_, calculo_multa_;
    // The origin the radio last showed for the title: only a change of it is an origin change.
    QString origemMostrada_;
};

extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

}  // namespace receivables
