#pragma once
// The order browser as the holder of the order: MainTable is the order header row the order
// detail edits and saves, and its company, parameter, permission and observation datasets and
// its public fields are what every order screen reads through F_DigitacaoPedido. The billing
// screen's order edit uses it without showing it (velmo::telas::EditaPedidoRomaneio).
#include <QDate>
#include <QString>

#include "frame/C_EntryGrid5.h"
#include "orders/U_DigitacaoPedido_Servicos.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

namespace billing {
class TF_SEFAZ;
}

namespace velmo::telas {
struct EditaPedidoRomaneio;
}

namespace orders {

using platform::db::Query;
using platform::ui::DataSource;
using platform::ui::Label;
using platform::ui::SpeedButton;

class TF_DigitacaoPedidoDetalhe;

// The first route-planner answer of an order; both 0 without one.
struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
};

class TF_DigitacaoPedido : public velmo::TF_EntryGrid5, public DigitacaoPedido {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedido(Form* owner = nullptr);
    ~TF_DigitacaoPedido() override;

    Query *Q_Empresa, *Q_Parametros, *Q_VerificaPermissao, *Q_Funcionario, *Q_Observacoes;
    DataSource *DsQ_Empresa, *DS_Observacoes;
    platform::db::UpdateSql UPD_Observacoes;
    SpeedButton *B_Carregamento, *B_Cancela, *B_MoverPedido;
    Label *lblEqpVenda, *lbRegiaoVenda;
    // The list's first day (the hidden date edit "Data").
    QDate Data;

    QString origem;
    bool novo = false, altera = false, ChamadaTelaDetalhe = false, vSelecao = false;
    bool vValidouDuplicidadePedido = false, validarGravacaoPedido = false;
    double codigo_agente = 0;
    int vGerarRomaneioPedido = 0, v_controla_numeracao_pedido = 0;
    QString vCalculoFaturamento;
    bool ProcessoSimplificadoExpedicaoManual = false;
    bool vExibirQtdeNegociadaMixProduto = false, vQtdeNegociadaPorItem = false;
    QString Log, SqlItemPedido, MainTableOriginal;

    // Reloads the user's rights (Q_VerificaPermissao) for the session user.
    void BuscaPermissaoUsuario();

    // ---- the record's life cycle ----
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    // Replaces the order's reserved-invoice-number row; a number another order holds for a
    // reason other than "0" is refused with its warning and the silent abort.
    void geraRegistroNumeroReservado();
    // The customer's situation at the state registry: "H" enabled, "B" blocked (occurrence and
    // block rows written in the caller's transaction), "N" not known.
    QString ConsultaSituacaoSefazCliente(double codigoCliente, double codigoEmpresa);
    void ConsultaClienteNotaRemessaSituacaoSEFAZ();
    TRetornoPedido verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido);
    void Cancela_Pedido(double pedido);
    // One audit row when the configuration asks for it, committed at once; `log` is cleared.
    void Registra_Log_Velmo(QString& log, const QString& action, const QString& form);
    // Each deletes and commits by itself.
    void excluiPedido(int codigoEmpresa, int sequencialPedido);
    void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
    void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();
    // The delivery date against the company's limit (calendar or business days) after a post.
    void validaDataEntrega();

    // The billing screen's order edit: narrows MainTable to the order and edits it on the
    // order detail, shown modally; the detail is freed afterwards (also on error).
    void EditaPedidoRomaneio(const velmo::telas::EditaPedidoRomaneio& pedido);

    void FormCreate(QObject* sender) override;
    void FormDestroy(QObject* sender) override;

    // ---- the browser shown as a list ----
    enum CampoPesquisa { NumeroPedido, Categoria, Romaneio, Cliente, CnpjCliente, EquipeVenda, RegiaoVenda };
    Query* Q_ItemPedido;
    DataSource* DS_ItemPedido;
    platform::ui::Panel *pnFiltro, *pnPesquisaCliente, *pnPesquisaEquipe, *pnPesquisaRegiao, *pnAguardandoLiberacao, *pnBotoes;
    platform::ui::ComboBox *ComboEmpresa, *ComboPeriodo, *ComboTipoData, *ComboCampo, *ComboOperador;
    platform::ui::DateEdit *DataInicial, *DataFinal;
    Label *lblPeriodo, *lblData, *lblCliente;
    platform::ui::Edit* Word_Search;
    SpeedButton *btnPesquisaCliente, *btnPesqEquipeVendas, *btnPesqRegiaoVenda;
    platform::ui::CheckBox* cb_somente_aguardando_liberacao;
    platform::ui::GroupBox *gbSituacoes, *gbProducao;
    // In the order the search lists them: Incompleto, Pendente, Expedido, Em Expedição,
    // Aprovado, Cancelado, Faturado, Reprovado.
    std::vector<platform::ui::CheckBox*> cbSituacoes;
    platform::ui::CheckBox* cbTodasSituacoes;
    std::vector<platform::ui::CheckBox*> cbProducao;  // Planejamento, Produzindo, Finalizado, Estoque
    platform::ui::CheckBox* cbProducaoEncomenda;
    platform::ui::Button* cxButton1;
    platform::ui::Grid* grd_Pedido;
    platform::ui::Button *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao, *btnExportarExcel, *btnExpandir, *btnRetrair;
    platform::ui::MenuItem *Localiza1, *Estoque1;

    void FormShow(QObject* sender) override;
    void B_LocalizaClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void B_Pesquisa_PrincipalClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void B_CarregamentoClick(QObject* sender);
    // The company's sales parameters read again, and the settings the browser keeps of them.
    void LeParametrosVenda();
    // A column of those parameters (opened when closed): 0 (or empty) without a row or such a column.
    int ParametroVenda(const char* coluna);
    QString ParametroVendaTexto(const char* coluna);
    void B_MoverPedidoClick(QObject* sender);
    void ComboEmpresaCloseUp(QObject* sender);
    void ComboPeriodoCloseUp(QObject* sender);
    void ComboCampoCloseUp(QObject* sender);
    void Word_SearchChange(QObject* sender);
    void Word_SearchEnter(QObject* sender);
    void Word_SearchExit(QObject* sender);
    void Word_SearchKeyDown(QObject* sender, int& key);
    void btnPesquisaClienteClick(QObject* sender);
    void btnPesqEquipeVendasClick(QObject* sender);
    void btnPesqRegiaoVendaClick(QObject* sender);
    void cbTodasSituacoesClick(QObject* sender);
    void cbSituacaoClick(QObject* sender);
    void cbProducaoEncomendaClick(QObject* sender);
    void cbProducaoClick(QObject* sender);
    void cxButton1Click(QObject* sender);
    // The enabling rule of the period, date, release and situation controls.
    void HabilitaFiltrosPeriodo();
    // Ticks (1) or unticks (0) "Imprime" on every row the grid shows.
    void MarcaPedidos(int valor);
    void InvertePedidos();
    int ContaPedidosMarcados();
    void ExportarExcelClick(QObject* sender);
    // The colour of an order's letters for its situation text (invalid: none).
    static QColor CorSituacao(const QString& situacaoPed);

private:
    platform::db::Field* campoParametroVenda(const char* coluna);
    void MainTableAfterInsert(platform::db::DataSet&);
    void MainTableNewRecord(platform::db::DataSet&);
    void MainTableBeforeEdit(platform::db::DataSet&);
    void MainTableBeforePost(platform::db::DataSet&);
    void MainTableAfterPostPedido(platform::db::DataSet&);
    void MainTableAfterCancel(platform::db::DataSet&);
    void MainTableBeforeDelete(platform::db::DataSet&);
    void Q_EmpresaAfterScroll(platform::db::DataSet&);
    void reabreLista(double pedido);
    double empresaAtual();
    void criaLista();
    void focoPedidoMudou();
    void MainTableAfterOpenLista(platform::db::DataSet&);
    void MainTableAfterScrollLista(platform::db::DataSet&);
    bool pedidoCancelado();
    bool pesquisaPorChave() const;  // "Número Pedido" or "Romaneio" with a text
    void posicionaPesquisa(const QVariant& valor);
    // Runs the search again from a dialog that closed (ChamadaTelaDetalhe meanwhile).
    void pesquisaDeNovo();
    void emCadaLinhaDoGrid(const std::function<void(int record)>& f);
    void marcaLinhas(const std::function<int(int atual)>& novo);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedido> F_DigitacaoPedido;

// A column of the company's sales parameters of the order browser (TF_DigitacaoPedido::ParametroVenda);
// 0 (or empty) without a browser.
int ParametroVenda(const char* coluna);
QString ParametroVendaTexto(const char* coluna);
// The registry query screen the browser creates for the order screens.
extern platform::ui::GlobalForm<billing::TF_SEFAZ> F_SEFAZ;

// Registers the order edit under velmo::telas::kDigitacaoPedido.
void RegistraDigitacaoPedido();

}  // namespace orders
