#pragma once
// The item screen of a purchase note: one row of the note screen's Q_Item_Entrada, edited in
// place through its data source, on the record protocol of the detail screens. "Grava" stores
// and closes, "Novo" stores and starts the next item, leaving with changes asks whether to
// store. Writes that closing makes (asset cost objects, empty lots) and the interim save a
// page change makes for a new item belong to the store: answering No removes them with the row.
#include <QColor>
#include <QHash>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase {
class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Novo;
}  // namespace purchase

namespace purchase::item {

// A note's chain of complementary notes, as the unit cost walks it: the keys from the last note
// that complements `nota` back to the first it complements; `ciclo` when the chain loops.
struct CadeiaNotas {
    qint64 nota = 0;
    bool ciclo = false;
    std::vector<qint64> notas;
};

class TF_Nota_Entrada_Detalhe_Item_Novo : public purchase::TF_Nota_Entrada_Detalhe_Item_Novo {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(Form* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

    // ---- Screen state (reloaded by every show).
    bool Novo = false;
    rtl::Decimal ValorUnitarioAntigo;
    // Each value as it was on entering its edit and as it is on leaving it.
    rtl::Decimal valor_total_Old, valor_total_New, valor_frete_Old, valor_frete_New, quantidade_Old,
           quantidade_new, valor_unitario_Old, valor_unitario_new, valor_ipi_Old, valor_ipi_New,
           desconto_Old, desconto_New, qtde_caixas_Old, qtde_caixas_New, base_Old, base_New,
           aliq_Old, aliq_New, aliq_red_Old, aliq_red_New, valorDescontoOld, valorDescontoNew,
           valorBaseCiapOld, valorBaseCiapNew, Custo_medio_unit_old, Custo_medio_unit_new,
           aliq_Desoneracao_Old, aliq_Desoneracao_New, aliq_estado_origem_old, aliq_estado_origem_new,
           aliq_icms_interno_old, aliq_icms_interno_new, qBCMonoReten_Old, qBCMonoReten_New,
           adRemICMSReten_Old, adRemICMSReten_New, vICMSMonoReten_Old, vICMSMonoReten_New,
           qBCMonoRet_Old, qBCMonoRet_New, adRemICMSRet_Old, adRemICMSRet_New, vICMSMonoRet_Old,
           vICMSMonoRet_New, PercentualDestino_Old, PercentualDestino_New;
    // The CFOP as a number at entering and leaving its edit, 0 when empty.
    double Cfop_Old = 0, CFOP_new = 0;
    rtl::Decimal valor_icms_old, valor_icms_new, Valor_Icms_Destacado_Nfe_Old, Valor_Icms_Destacado_Nfe_New, aliq_IPI_Old,
           aliq_IPI_New, base_ipi_old, base_ipi_New, base_pis_cofins_old, base_pis_cofins_new,
           Base_Calculo_Cofins_old, Base_Calculo_Cofins_new, aliq_pis_old, aliq_pis_new, aliq_cofins_old,
           aliq_cofins_new, base_iss_old, base_iss_new, aliq_iss_old, aliq_iss_new;
    QString sit_trib_Old, sit_trib_New, sitTribIPIOld, sitTribIPINew, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new,
        codBemOld, codBemNew, UNIDADE_MEDIDA_OLD;
    rtl::Decimal qtd_compra_old, qtd_compra_new, qtd_estoque_old, qtd_estoque_new, Qtde_Old;
    rtl::Decimal Qtde_Conv;
    int V_CodigoTipoTributacao = -1, V_Codigo_TipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
    QString V_CodigoSituacaoTributaria;
    bool V_TributacaoMonofasica = false, V_SituacaoTributariaIcmsOrigemMonofasica = false;
    rtl::Decimal v_aliquota_adrem_icms, v_indice_mistura;
    bool V_CteDifal = false;
    int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
    bool executaVerificaSituacao = false;
    bool vCalculaQtdeEstoque = true;
    bool validaBaseCiap = false;
    int plano_contas_unificado = 0;
    bool vImpostoEntradaAutomatico = false;
    QVariant qtde_objeto;

    // ---- Datasets of the screen.
    platform::db::Query *Q_Unidade, *Q_Objeto_Custo_Empenho, *Q_Total_Custo, *Q_Viagem_Despesa, *Q_VerificaOrdemServicoIndustrial,
        *Q_LoteValidade, *Q_TotalLote, *Q_Categoria, *Q_Bem, *Q_Bens, *Q_Localizacao_Bem, *Q_SeriePlaca, *Q_CiapBem,
        *Q_NF_Complementar, *Q_NF_Origem, *Q_NF_Item, *Q_BaseCreditoCFOP, *Q_FormatoICMSSTRetido, *Q_Adicao,
        *Q_ValidaNotaAlmoxarifado;
    platform::db::UpdateSql UPD_Objeto_Custo_Empenho, Upd_LoteValidade, Upd_Localizacao_Bem, UPD_SeriePlaca, upd_CiapBem,
        Upd_Adiciao;
    platform::ui::DataSource *DS_Unidade, *DS_Objeto_Custo_Empenho, *DS_Total_Custo, *DS_LoteValidade, *DS_TotalLote,
        *DS_Localizacao_Bem, *DS_SeriePlaca, *DS_CiapBem, *DS_FormatoICMSSTRetido, *DS_Adicao;

    // ---- Layout.
    platform::ui::Panel *Panel1, *pnCodigo, *pnProduto, *pnNotaRemessa, *pnCodigoFabricante, *pnAplicacaoDireta, *pnValores;
    platform::ui::GroupBox *grpEstoque, *grpTributacao;
    platform::ui::Panel* pnBemGeral = nullptr;
    platform::ui::PageControl *PageControl2, *PageControl1, *pgcPatrimonio, *pgcLocalizacao, *pgcImportacao, *pgcPrevidencia;
    platform::ui::TabSheet *tsICMS, *tsMonofasica, *tsICMSST, *tsIPI, *tsPISCOFINS, *tsISS, *tsIVA, *tsDIFAL, *tsPrevidencia;
    platform::ui::TabSheet *tsDistribuicao, *tsLoteValidade, *tsPatrimonio, *tsImportacao;
    platform::ui::TabSheet *tsSeriePlaca, *tsDepreciacao, *tsLocalizacao, *tsObjetoCusto, *tsGeral, *tsCIAP, *tsComplemento,
        *tsAgregado;
    platform::ui::TabSheet *tsDeclaracaoImportacao, *tsValoresImportacao, *tsIntermediador, *tsAdicao;
    platform::ui::TabSheet *tsRetencaoPrincipal, *tsRetencaoAdicional;
    // The controls the rules of the item name; the rest are bound to their columns by the page tables.
    platform::ui::DBEdit *DBEdit1 = nullptr, *DBEdit11 = nullptr, *DBEdit13 = nullptr, *DBEdit19 = nullptr, *DBEdit3 = nullptr,
                         *DBEdit12 = nullptr, *DBEdit17 = nullptr, *DBEdit14 = nullptr, *DBEdit15 = nullptr, *DBEdit46 = nullptr,
                         *DBEdit18 = nullptr, *DBEdit20 = nullptr, *DBEdit38 = nullptr, *DBEdit51 = nullptr,
                         *DBEditQuantidadeEstoque = nullptr;
    platform::ui::Edit* edtCodigoFabricante = nullptr;
    platform::ui::DBMemo* DBMemoDetalhes = nullptr;
    platform::ui::DBLookupComboBox *DBLookupComboBoxUnidade = nullptr, *DBLCBFormatoICMSST = nullptr;
    platform::ui::DBCheckBox *cbIcms = nullptr, *cbIpi = nullptr, *cbPis = nullptr, *cbCofins = nullptr, *cbIcmsSt = nullptr,
                             *cbxDifAliquota = nullptr, *cbNaoConsideraDesconto = nullptr, *cbAplicacaoDireta = nullptr,
                             *chkPossuiContribuicao = nullptr;
    platform::ui::DBCheckBox *DBCheckPautaICMS = nullptr, *DBCheckPautaICMSST = nullptr, *dbCheckImprimeObsLivros = nullptr,
                             *chkLiberaRetencaoPrincipal = nullptr, *chkLiberaRetencaoAdicional = nullptr, *cbGerarCIAP = nullptr;
    platform::ui::DBEdit *DBEditValorDifAliquota = nullptr, *DBEdit34 = nullptr, *DBEdit29 = nullptr, *DBEdit21 = nullptr,
                         *DBEdit32 = nullptr, *DBEdit31 = nullptr, *DBEdit27 = nullptr, *DBEdit23 = nullptr;
    platform::ui::SpeedButton *b_material = nullptr, *b_almoxarifado = nullptr, *btnVisualizaRegrasImpostos = nullptr;
    platform::ui::Label *lblQuantidadeCaixa = nullptr;
    // The lot page: its grid (columns by position) and buttons, the lots' total below.
    platform::ui::DBGrid* DBGrid2 = nullptr;
    platform::ui::SpeedButton *b_AdicionaLote = nullptr, *b_ModificaLote = nullptr, *b_ExcluiLote = nullptr;
    platform::ui::DBText* DBTextTotalLote = nullptr;
    // The distribution page: the read-only grid of the lines, its buttons and the distribution
    // table bar of the unified chart of accounts.
    platform::ui::DBGrid* cxGridDistribuicao = nullptr;
    platform::ui::SpeedButton *b_add_obj_custo_empenho = nullptr, *b_modify_obj_custo_empenho = nullptr,
                              *b_exc_obj_custo_empenho = nullptr, *btnDespesa = nullptr, *SpeedButton1 = nullptr,
                              *SpeedButton2 = nullptr;
    platform::ui::Panel* Panel5 = nullptr;
    platform::ui::Edit* Edit2 = nullptr;
    platform::ui::Label* Label29 = nullptr;
    platform::ui::MenuItem* Despesa1 = nullptr;
    // The page's handlers. Adding, changing, applying a table and the trip expenses save the item
    // first (its note's full check before storing left out until the lines are there).
    void b_modify_obj_custo_empenhoClick(QObject* sender);
    void b_exc_obj_custo_empenhoClick(QObject* sender);
    void btnDespesaClick(QObject* sender);
    void cbTipoAplicacaoClick(QObject* sender);
    void TabSheet2Show();
    void SpeedButton1Click(QObject* sender);
    void Edit2Exit(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void Q_Objeto_Custo_EmpenhoAfterInsert(platform::db::DataSet& d);
    // The checks of a line, whichever dialog stores it: the item's balance, the commitment or
    // account, the cost object, the asset, the fuel reading and the maintenance order.
    void Q_Objeto_Custo_EmpenhoBeforePost(platform::db::DataSet& d);
    void Q_Objeto_Custo_EmpenhoBeforeDelete(platform::db::DataSet& d);
    // Stores the item for the line work; `editar` puts a row at rest in edit first.
    void GravaItemDistribuicao(bool editar);
    void ReabreTotalCusto();
    // The commitment (or account) of a line refused in the mode in force: the refusal, else empty;
    // its description into `descricao`.
    QString RecusaEmpenho(const QVariant& empenho, QVariant* descricao);
    // The cost object of a line among the user's allowed ones (under the unified chart, of the
    // account `contaContabil` when given): its description, null when not allowed.
    QVariant ObjetoCustoPermitido(const QVariant& objeto, const QVariant& empenho, const QVariant& contaContabil);
    // Releases the trip expense a line was made from, in the deletion's transaction (the
    // trip-expense dialog's module sets it).
    std::function<void(platform::db::DataSet&)> LiberaDespesaViagem;

    // ---- The interface the note screen calls.
    bool configurarCampoDesconto(qint64 sequencial_item_entrada, const rtl::Decimal& desconto_item, const QString& gravar_valor) override;
    void Valor_Unitario(QObject* sender) override;
    void habilitaDescontoItem(bool habilita) override;
    void LiberaMaterial(bool livre) override;
    void DBEdit18Exit(QObject* sender) override;
    void MostraCodigoFabricante(const QVariant& codigo) override;
    void ReabreSeriePlaca() override;
    void MostraIntermediador() override;
    void FocaColuna(const QString& coluna) override;
    // The item total: goods, IPI and ICMS ST.
    void Valor_Total();
    // What the database's ROUND gives: halves away from zero.
    static rtl::Decimal Redonda(const rtl::Decimal& VR, int casasDecimais);
    // The unit price from a typed goods value (refused with no quantity or a 100 % discount).
    void Valor_Unitario_Item(QObject* sender);
    // The goods value from quantity, price and the item's discount.
    void Valor_Total_Item(QObject* sender);
    // The cost of one item row carrying its note's totals; keeps its stock quantity as divisor.
    rtl::Decimal ItemCostValue(const platform::db::DataSet& r);
    void verificaBoletimNotaEntrada();
    void cbNaoConsideraDescontoClick(QObject* sender);

    // ---- Handlers.
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void PageControl1Change(QObject* sender);
    // 742 pixels high with a lower page shown, else 515; kept on the monitor.
    void AjustaForm();
    // The monitor the screen is kept on (the primary screen's geometry unless a test sets one).
    QRect Monitor() const;
    void DefineMonitor(const QRect& r) { monitor_ = r; }

    // The note screen the item belongs to and the header module of its note.
    TF_Nota_Entrada_Detalhe_Novo* NotaDetalhe() const;
    TF_Nota_Entrada_Novo* NotaCabecalho() const;

    // The three dialogs the screen opens, made by the factory of their own module; null until a
    // build registers it ("Tela não disponível nesta versão." then).
    platform::ui::Form* DialogoObjetoCusto() const { return dlgObjetoCusto_; }
    platform::ui::Form* DialogoAdicao() const { return dlgAdicao_; }
    platform::ui::Form* DialogoRegrasImposto() const { return dlgRegras_; }
    platform::ui::Form& AbreDialogo(const char* nome);

    // ---- The automatic entry-tax rules of the item.
    // The start of the rules in the configuration (Null when not in use).
    QVariant vDataImpostoEntradaAutomatico;
    // Locks the fields the rules fill, their lookups and the six credit boxes.
    void BloqueiaCamposImpostoEntrada();
    // Empties the fields the rules fill (with their descriptions) and locks them; the credit boxes stay.
    void LimpaImpostosEntradaAutomatico();
    void CorCamposImpostoEntrada(const QColor& cor);
    // The viewer of the rules the item was given.
    void btnVisualizaRegrasImpostosClick();
    // The rules' stage of the material exit: the ICMS, IPI and PIS/COFINS rules of the item
    // applied through the fields' own enter and exit handlers, each field a rule sets then locked.
    // Rules missing: the notice, every rule field emptied, false (the exit stops there). A value
    // refused on the way: the tax's message, the fields emptied, false. A lookup that fails in the
    // database raises before anything is written.
    bool AplicaRegrasImpostoEntrada();
    // The tax checks of the row before the note stores it, for a note of country 55: the CFOP
    // (not while a supplier's XML is imported), the credit base and type the CFOP allows, the
    // three CSTs with their rates and values required, the PIS/COFINS CST of a natural-person
    // supplier. False at the first refusal, which has shown why.
    bool ValidaImpostosGravacao(bool importacaoXml);
    // The note's check of the row before it is stored.
    bool ValidaImpostosItem(bool importacaoXml) override { return ValidaImpostosGravacao(importacaoXml); }
    // The exit of the material code: a code changed by the clerk must name a material (a blocked
    // one is warned about) and finds the note's counterpart entity; then the rules' stage.
    void DBEdit1Exit(QObject* sender);
    // The purchase quantity: the quantities kept on entering it; on leaving, the stock quantity
    // by the unit's conversion factor, the values again and, when it changed, every released tax
    // value locked and recomputed.
    void DBEdit13Enter(QObject* sender);
    void DBEdit13Exit(QObject* sender);
    // The purchase units the material converts from, read again.
    void DBLookupComboBox1Click(QObject* sender);
    void DBLookupComboBox1KeyUp(QObject* sender) { DBEdit13Exit(this); }
    // The supplier's own code for a material, when it is typed instead of ours.
    void Edit1Exit(QObject* sender);
    // The storage location: one of the company's where the material is kept and active, its name
    // shown; the lookup lists those locations.
    void DBEdit11Exit(QObject* sender);
    void b_almoxarifadoClick(QObject* sender);
    // The location against the note's physical reception: the first received material, when it is
    // the item's, must have been received in the item's location (else a notice and a cancel).
    bool ValidaNotaAlmoxarifado();
    // Adding a distribution line: the item's location is checked first.
    void b_add_obj_custo_empenhoClick(QObject* sender);
    // The storage-remittance note by its number: its key, or a notice and none.
    void edtNotaRemessaExit(QObject* sender);
    // The material's first product (0 for none).
    qint64 RetornaSequencialProduto(const QString& codigoMaterial);
    // Whether the item's material is of the group and family the company's fleet takes as fuel.
    bool MaterialFamiliaCombustivel();
    // Whether an approved item of a purchase order delivered for the note brings the material.
    bool ExisteOrdemCompraEntregue(const QString& codigoMaterial, qint64 nota);
    // The material lookup (blocked materials in red) and the remittance lookup.
    void b_fornecedorClick(QObject* sender);
    void btnNotaRemessaClick(QObject* sender);
    platform::ui::GridCellStyle CorGridPesquisa(platform::ui::Grid& grid, const platform::ui::GridCell& cell);
    platform::ui::Edit* Edit1 = nullptr;
    platform::ui::DBEdit* edtNotaRemessa = nullptr;
    // The material's situation: "D" released, "B" blocked; empty for no such material.
    QString RetornaSituacaoMaterial(const QString& codigoMaterial);
    // The entity of the note's supplier (or client) the material exit found; 0 until it looks.
    qint64 vIdEntidade = 0;

    // The category's ICMS and IPI credit flags (0 when none).
    void buscaCreditoCategoria(int& icms, int& ipi);
    // The shipment-note panel by the note's rule, then the code row's panels side by side.
    void posicionaPainelNotaRemessa();
    // With true every lot column but the validity date becomes read-only; false changes nothing.
    void bloqueiaColunasLote(bool flag);
    // The lot page: "Adiciona" (a product of the material, posted with quantity 0), "Modifica",
    // "Exclui" and their menu; the checks of a lot before it is written.
    void b_AdicionaLoteClick();
    void b_ModificaLoteClick();
    void b_ExcluiLoteClick();
    void Q_LoteValidadeBeforePost(platform::db::DataSet& q);
    // The material's products times its products in its own unit with one unit a box.
    double ContaProdutosMaterial();
    platform::ui::PopupMenu* PopupMenuLote = nullptr;
    // The import page: the declaration, its values, the intermediary and the additions.
    platform::ui::DBRadioGroup *cxDBRadioGroup2 = nullptr, *rgViaTransporteIntermediador = nullptr, *rgTipoIntermediador = nullptr;
    platform::ui::DBEdit *DBEdit62 = nullptr, *DBEdit63 = nullptr, *DBEdit66 = nullptr, *DBEdit67 = nullptr, *DBEdtExportador = nullptr,
                         *DBEValorAdicionalRenovacao = nullptr, *DBIntermediador = nullptr;
    platform::ui::DBDateEdit *cxDBDateEdit1 = nullptr, *cxDBDateEdit2 = nullptr;
    platform::ui::DBText* DBTxtIntermediador = nullptr;
    platform::ui::Label *lblValorAdicionalRenovacao = nullptr, *lblIntermediador = nullptr;
    platform::ui::SpeedButton *B_UF_Desembaracao = nullptr, *B_exportador = nullptr, *b_Intermediador = nullptr, *SpeedButton12 = nullptr,
                              *SpeedButton13 = nullptr, *SpeedButton14 = nullptr;
    platform::ui::DBGrid* cxGrid2 = nullptr;
    platform::ui::PopupMenu* PopupMenuAdicao = nullptr;
    void B_UF_DesembaracaoClick();
    // The state's name (none for an unknown state, which is not refused).
    void DBEdit66Exit();
    void B_exportadorClick();
    // An active supplier's name and entity; any other code empties both without a word.
    void DBEdtExportadorExit();
    void b_IntermediadorClick();
    void DBIntermediadorExit();
    void rgTipoIntermediadorClick();
    void rgViaTransporteIntermediadorClick();
    // The additions: "Adiciona" stores the item first, then the dialog opens for a new addition.
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    // The declaration data of an import item, in their order: the first gap is warned about and
    // its field brought to the front with the focus.
    bool validaDadosImportacao() override;
    platform::ui::MenuItem *Adiciona2 = nullptr, *Exclui2 = nullptr;

    // Routines of the later pages and tax rules, called by the show in its order; each does
    // nothing until its rule is built.
    // Whether the note is a freight CT-e (model "57") whose items carry a rate differential.
    virtual bool CalculaDifalCte();
    // "ICMS Destacado Nota": open for an untaxed ICMS CST of an open note, not single-phase.
    virtual void HabilitaIcmsDestacadoNfe(int codigoTipoTributacao);
    // The tax fields by the three CSTs: which edits are open, what is cleared, and the ICMS, IPI,
    // PIS/COFINS, ISS and desonerated amounts recomputed as far as the flags ask; nothing on a
    // closed note or before the show allows it.
    virtual void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins,
                                   bool pergunta, bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi,
                                   bool atualiza_valor_ipi, bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                                   bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
    // The field states alone, nothing recomputed (the show and the note's check before storing).
    void verifica_situacao(const QString& icms, const QString& ipi, const QString& pisCofins) override {
        verifica_situacao(icms, ipi, pisCofins, false, false, false, false, false, false, false, false, false, false, false);
    }
    // The credit boxes by the CSTs' tax types (manual mode only).
    void MarcaCreditosImpostos(int tipoIcms, int substituicao, int tipoIpi, int tipoPisCofins, int incideCustoMedio);
    void AjustaRotulosMonofasicos(bool monofasico);
    // The item's stock quantity in the taxable unit of its product.
    rtl::Decimal QuantidadeBaseMonofasica(const QString& codigoMaterial);
    rtl::Decimal V_Valor_ICMS, V_Valor_Desonerado;
    // "Imprime na OBS. dos Livros" clicked (or set): its state applied to the observation edits, once shown.
    virtual void dbCheckImprimeObsLivrosClick();
    // The single-phase page for a single-phase product, the flag and captions by the CST.
    virtual void ConfiguraTributacaoMonofasica(bool produtoMonofasico);
    // The single-phase fuel ICMS of the row by its CST's last two digits; released values stay.
    virtual void CalculaIcmsMonofasico();
    // The observation edits open, or closed and (while editing) emptied.
    virtual void HabilitaObservacaoLivros(bool habilita);
    // The single-phase edits by the CST's last two digits (`codigo`); a CST that is not single-phase
    // opens the ordinary ones.
    void HabilitaCamposMonofasicos(const QString& codigo);
    // A product may not be of direct application; a material of no delivered purchase order
    // takes its registry's direct application.
    virtual void VerificaAplicacaoDireta();
    virtual void cbGerarCIAPClick();
    // The release boxes of the tax values: the clicked box's edit opened or locked, the value
    // recomputed when the clerk unticks it; no sender runs the seven boxes as the show does.
    virtual void chkLiberadoICMSClick();
    void chkLiberadoICMSClick(QObject* sender);
    void CkB_Libera_qBCMonoRetenClick(QObject* sender);
    // The differential's base released for typing, or locked and recomputed.
    virtual void CKLIBERABASEDIFClick();
    // The ICMS CST left: refused single-phase changes, the release withdrawn and the single-phase
    // values reset on a change, the CST checked, its description and tax type, then the taxes again.
    virtual void DBEdit20Exit();
    // An existing item keeps single-phase taxation, or keeps out of it (a message and a silent abort).
    void ValidaAlteracaoTributacaoMonofasica();
    // The IPI CST left: checked, described, the IPI again (its base only when it changed).
    virtual void DBEdit38Exit();
    // The PIS/COFINS CST left: checked and described, its company defaults and base exceptions on a
    // change, the credit boxes by its type, then PIS/COFINS again.
    virtual void DBEdit51Exit();
    // The single-phase rates of the item by its CST: from the product's ICMS group when the note asks
    // for a bulletin, else from the fuel table at the entry date.
    virtual void CarregaTributacaoMonofasica();
    // The CFOP left: an entry CFOP of the note's kind (by the states of company and party), its
    // credit base and type, its name; a refusal says why, keeps the focus and aborts.
    void DBEdit18Saida(QObject* sender);
    // The credit base and type left: allowed for the CFOP, or refused with the focus kept.
    void DBEdit49Exit();
    void DBEdit50Exit();
    // The IVA "Rubro" (the ICMS CST of the IVA page) entered and left.
    void DBEditRubroEnter();
    void DBEditRubroExit();
    // The observation CST left: its description (an unknown code is not refused).
    void DBEditCSTOBSExit();
    // The desonerated ICMS value, reason and EFD adjustment code by the billing calculation method
    // of the configuration; other methods change nothing.
    virtual void CalculaValorDesoneracao();
    // The company works with ICMS benefit codes (0 when not found); it has one for the CST.
    int ExigeBeneficioFiscal(qint64 empresa);
    bool PossuiBeneficioFiscal(const QString& cst, qint64 empresa);
    // The EFD adjustment code of the desonerated ICMS for the state and entry category; empty for none.
    QString BuscaAjusteIcmsDesonerado(const QString& uf, const QVariant& categoria);
    void Edt_AliquotaDesoneracaoEnter();
    void Edt_AliquotaDesoneracaoExit();
    // 1 when the note's supplier (or `fornecedor`) holds a court order keeping ICMS out of the
    // PIS/COFINS bases; 0 for none or no such supplier.
    virtual int RetornaLiminarFornecedor();
    int RetornaLiminarFornecedor(qint64 fornecedor);
    // The PIS (3) or COFINS (4) credit rate of an item row as a fraction: the observation rate of
    // its CFOP, cut by the presumed credit of its classification. No row gives 0; a failed read raises.
    rtl::Decimal BuscaAliquotaPisCofins(platform::db::DataSet& QueryItem, int Imposto) override;
    rtl::Decimal BuscaAliquotaObservacaoImposto(qint64 empresa, const QVariant& cfop, int imposto);
    // Whether the computed ICMS base is written: not for an import or complement note, nor for a
    // note not stored.
    bool BuscaBaseICMS();
    // Under the supplier's court order, both PIS/COFINS bases without the ICMS and poverty fund the
    // item's or the company's deductions take out (never below 0).
    void AtualizaBasePisCofinsLiminar(const rtl::Decimal& mercadoria, const rtl::Decimal& despesas, const rtl::Decimal& desconto,
                                      const rtl::Decimal& frete);
    // Set when CST 090 of a transfer or special-regime note opened the ICMS rate and base.
    bool vHabilitaCheck = false;
    // The DIFAL page for an interstate or foreign CFOP, or a freight CT-e with DIFAL.
    virtual void HabilitaAbaDifal();
    virtual void VerificaImpostoEntradaAutomatico();
    // A taxed item's highlighted ICMS is its ICMS value; PIS/COFINS follow it.
    virtual void AtualizaIcmsDestacadoNfe();
    // The social-security retention switch: on an item being edited of a note not closed, the
    // page unlocked or locked by it and, ticked without a base, the base proposed.
    virtual void chkPossuiContribuicaoClick();
    // The desoneration's rate, value and release by the bulletin, the reason and the company's
    // benefits, or by the special regime; a single-phase item keeps its controls.
    virtual void HabilitaDesoneracao(int regimeEspecial);
    // The differential rate of the item again, then "DIF (+)" by the company's parameter.
    virtual void AtualizaDiferencialAliquota();
    virtual void MarcaCreditaDiferencialAliquota();
    // The DIFAL form chosen and written, then the differential's base and value by it.
    virtual void CalculaDiferencialAliquotaItem();
    void RecalculaDiferencialAliquota();
    bool MarcaAutoDifalEmpresa(qint64 codigo_empresa);
    // "Calcular" of the "DIFAL" page: the differential shared between the origin and destination states.
    void CalculaDifalPartilha();
    void btnCalculoDifalClick();
    void cbxDifAliquotaClick();
    void edtDifaValorCombatePobrezaExit();
    virtual void Base_Depreciacao_Bem();
    std::function<void()> ConfiguraPaginaLote, MostraDistribuicao;

    // ---- The social-security retention page.
    platform::ui::Panel *pnlPrevClient = nullptr, *pnlTotalPrev = nullptr;
    platform::ui::DBEdit *edtTipoImposto = nullptr, *edtTipoServico = nullptr, *edtPrevBaseCalculo = nullptr, *edtPrincipalAliq = nullptr,
                         *edtPrincipalSub = nullptr, *edtPrincipalRetApurada = nullptr, *edtPrevProcessoPrincipal = nullptr,
                         *edtPrevTotalPrincipal = nullptr, *edt15Anos = nullptr, *edt20anos = nullptr, *edt25Anos = nullptr,
                         *edtAliq15Anos = nullptr, *edtAliq20Anos = nullptr, *edtAliq25Anos = nullptr, *edtAdicionalApurada = nullptr,
                         *edtPrevProcessoAdicional = nullptr, *edtPrevTotalAdicional = nullptr, *edtPrevTotalGeral = nullptr;
    platform::ui::SpeedButton *btnTipoImposto = nullptr, *btnTipoServico = nullptr;
    platform::ui::Label *lblPrevProcessoPrincipal = nullptr, *lblPrevProcessoAdicional = nullptr;
    // The lookups and the codes' inputs unlocked (their handlers attached) or locked.
    void habilitaCamposPrevidencia(bool habilitar);
    // A tax type of social-security retention usable on the note's category: its rates on the
    // item (the gross-revenue rate for a supplier on gross revenue), then the amounts again.
    void btnTipoImpostoClick();
    void edtTipoImpostoExit();
    void btnTipoServicoClick();
    void edtTipoServicoExit();
    void edtPrevBaseCalculoExit();
    // The two amounts from the database, except those typed by hand, then the totals.
    void calculaRetencaoPrevidencia();
    // The totals of the page (never stored).
    void totalizaRetencaoPrevidencia();
    void chkLiberaRetencaoPrincipalClick();
    void chkLiberaRetencaoAdicionalClick();
    void tbPrevidenciaShow();
    void lblPrevProcessoPrincipalClick();
    void lblPrevProcessoAdicionalClick();
    // The item stored, then the processes of the type (0 principal, 1 additional) edited; their
    // sum into `campo` and the amounts again.
    void abreProcessosRetencao(int tipo, const char* campo, qint64 sequencial_item_entrada, qint64 codigo_empresa);
    void MemorizaCadeiaNotas(bool liga) override;
    void MemorizaFormasDifal(bool liga) override;

    // ---- The item's fixed assets and their CIAP credit.
    // The assets of a new item under asset control ("A" or "T"), one per unit numbered from the
    // initial code (the next free one when another item holds it), inside the caller's
    // transaction; the code used is written back to the row. Always true.
    bool GerarBem() override;
    // The asset carrying the item's initial code follows the item's columns.
    void atualizaDadosBemPatrimonio() override;
    // The item's asset of that company and code; 0 when none.
    qint64 RetornaIdBem(const QVariant& codigo_bem, const QVariant& codigo_empresa);
    // The item stored while the asset pages need its key (its checks run as on any store); a
    // CIAP credit not below the unit value is refused first.
    void GravaItemPatrimonio();
    // The CIAP instalments agree with the item: generated, as many as asked, adding up to the
    // credit; false after the message that says which.
    bool validaSomaParcelaCIAPBem() override;
    // Deletes the item's instalments in the caller's transaction.
    void excluirCiapItem(qint64 sequencialItemEntrada) override;
    void DBEdit34Enter();
    void DBEdit34Exit();
    void DBEdit29Exit();
    void DBEdit22Exit();
    void DBEdit31Exit();
    void DBEdit25Exit();
    void DBEdit24Exit();
    void DBEdit23Exit();
    void DBEdit28Exit();
    void DBEdit35Exit();
    void pcPatrimonioChange();
    // The distribution of the units over cost objects: "Adiciona" and "Exclui".
    void b_AdicionaHistoricoClick();
    void b_ExcluiHistoricoClick();
    void DBValorCreditoEnter();
    void DBValorCreditoExit();
    void cbNumeroParcelaChange();
    void cbNumeroParcelaExit();
    void bGerarParcelasClick();
    platform::ui::DBGrid *dbgSeriePlaca = nullptr, *cxGrid1 = nullptr, *cxgCiap = nullptr;
    platform::ui::SpeedButton *b_AdicionaHistorico = nullptr, *b_ExcluiHistorico = nullptr, *bGerarParcelas = nullptr,
                              *SpeedButton3 = nullptr, *B_Marca = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr,
                              *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr;
    platform::ui::DBEdit *DBValorCredito = nullptr, *dbeValorOriginalCiap = nullptr;
    platform::ui::DBComboBox* cbNumeroParcela = nullptr;
    platform::ui::Edit* edtValorParcela = nullptr;

protected:
    void moveEvent(QMoveEvent* e) override;

private:
    void criaConsultas();
    // The body of verifica_situacao; the public one runs it and then what a change of the ICMS
    // value during it asked for.
    void verificaSituacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins,
                          bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                          bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
                          bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
    // The ICMS value changed, by the clerk or by a recalculation: the highlighted ICMS follows it.
    void ValorIcmsMudou();
    // Withdraws a manual release as a clerk's untick would.
    void retiraLiberacao(const char* caixa);
    int verificando_ = 0;
    bool destacadoPendente_ = false;
    // The value and tax edits that recompute the taxes when left with another value.
    void ligaRecalculo();
    void ligaRecalculoQuandoMuda();
    // The IVA, deferral and ICMS ST value edits and the ST format list.
    void ligaRecalculoIvaSt();
    // The code edits: their lookups, F3 and exits, the credit and observation boxes.
    void ligaCodigos();
    // The eleven release boxes: their hints and click handlers.
    void ligaLiberacoes();
    // The DIFAL edits, boxes and "Calcular"; the desoneration's rate edit.
    void ligaDifal();
    void ligaDesoneracao();
    // The DIFAL form of the item: its stored one on a bulletin note, else the rules'.
    QString formaCalculoDifal();
    // The automatic DIFAL routines do nothing on a cancelled, closed, awaiting or denied note, or
    // while the item is not edited.
    bool difalBloqueado() const;
    // The ICMS kept out of the PIS/COFINS bases under the supplier's court order, after the DIFAL fund changed.
    void exclusaoIcmsPisCofins();
    // The observation box after an ICMS CST was left: `fechado` for a closed note, `bloqueia` keeps it
    // shut, `excecaoMonofasica` leaves a single-phase CST out of the type rule.
    void ajustaObservacaoLivros(bool mudou, const QString& antigo, const QString& tipoNovo, bool bloqueia, bool excecaoMonofasica);
    // The CST's tax type as text (empty for no such CST), and its description into `descricao`.
    static QString tipoCstIcms(const QString& codigo, QVariant* descricao);
    // A credit code left: allowed for the item's CFOP by `valida`, or refused with the focus kept.
    void saiCredito(const char* coluna, const char* colunaDescricao, const char* nomeEdit, const char* nomeDescricao,
                    bool (*valida)(platform::ui::DataLink*, double, qint64));
    // Focuses `e` when it can take the focus.
    void focaSePuder(QWidget* e);
    void montaLotes();
    void ligaLotes();
    void montaImportacao();
    void ligaImportacao();
    void montaPrevidencia();
    void ligaPrevidencia();
    void abreAliquotasPrevidencia(bool abre);
    void liberaRetencao(platform::ui::DBCheckBox* caixa, platform::ui::DBEdit* valor);
    // The look-up of a code field (its text's values bound): the chosen value into `coluna`, then that field's exit.
    void pesquisaPara(QWidget* edit, const char* sql, const char* coluna, void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)(),
                      const std::vector<std::pair<const char*, QVariant>>& parametros = {});
    // The lot page as the clerk turns to it: lots proposed by the database for an item without any.
    void configuraPaginaLote();
    // A column of the note's header (null without one).
    QVariant cabecalhoNota(const char* coluna) const;
    // 0 until the item is stored by "Adiciona" or a page change: until then no lot row is inserted.
    int tagLoteValidade_ = 0;
    // The rule fields: each column with the control that edits it and its lookup button.
    struct CampoRegra {
        const char* coluna;
        QWidget* controle;
        QWidget* botao;
    };
    std::vector<CampoRegra> camposRegra() const;
    std::vector<platform::ui::DBCheckBox*> marcasCredito() const;
    void montaDistribuicao();
    // The asset and CIAP pages' grids, buttons and handlers.
    void montaPatrimonio();
    void ligaPatrimonio();
    void ligaCiap();
    // What closing asks of the asset pages: the instalments agree, and a spread over cost objects
    // that does not match the quantity is confirmed; then its cost objects go to the assets.
    bool fechaPatrimonio();
    void somaLocalizacao();
    // The serial and instalment grids take typing only on an open note (the values of a transfer's
    // instalments only).
    void ajustaGradesPatrimonio();
    void abreCiap();
    rtl::Decimal valorParcelaCiap() const;
    void poeValorParcelaCiap(const rtl::Decimal& v);
    platform::db::DataSet::Event eventoBefore, eventoAfter;
    void ligaDistribuicao();
    void adicionaLinha();
    // The material stays while the item has lines.
    void travaMaterialPelasLinhas();
    // Reopens a list of the screen, its parameters taken from the item row's columns of the same name.
    void reabre(platform::db::Query* q);
    static bool vazia(platform::db::Query* q);
    // The screen's control of that name (kept once found: the checks of a run over many rows
    // reach the same controls for every row).
    QWidget* controle(const char* nome) const;
    // Q_Categoria on the note's category: read again unless this run of reads already read it
    // for the same category.
    void abreCategoria(const QVariant& categoria);
    bool marcado(const char* nome) const;
    // The check boxes marcado has found, by name: each item's post asks several, many times.
    mutable QHash<QString, QPointer<platform::ui::DBCheckBox>> caixas_;
    rtl::Decimal decimal(const char* coluna) const;
    void poe(const char* coluna, const QVariant& v);
    void poeDecimal(const char* coluna, const rtl::Decimal& v);
    QLabel* rotuloDe(QWidget* edit) const;
    bool ProdutoMonofasico();
    // The value of a column of the row; null when the list does not bring it.
    QVariant valor(const char* coluna) const;
    void carregaPares();
    void configuraPatrimonio();
    // The release boxes in the order the discount box undoes them.
    std::vector<platform::ui::DBCheckBox*> liberacoes() const;
    void montaTela();
    platform::db::Field& Campo(const char* coluna) const;
    bool inserindo() const;
    // The store of the row and what hangs on it, in one transaction (the base save's).
    void gravaItem();
    // Undoes an interim save of a new item: the row and every row keyed by it, in one transaction.
    void desfazGravacaoProvisoria();
    // Brings the screen back within the monitor; `margem` is kept free at the bottom.
    void mantemNoMonitor(int margem);

    QRect monitor_;
    platform::ui::Form *dlgObjetoCusto_ = nullptr, *dlgAdicao_ = nullptr, *dlgRegras_ = nullptr;
    // The key of a new item stored by a page change while the clerk had not yet saved it.
    qint64 gravadoProvisorio_ = 0;
    bool ajustando_ = false;
    bool mostrando_ = false;
    rtl::Decimal divisorCusto_;
    bool memorizaCadeia_ = false;
    std::optional<CadeiaNotas> cadeiaMemo_;
    // The run's DIFAL forms by the row's keys (CST, material, classification, CFOP).
    std::optional<std::map<QString, QString>> formasMemo_;
    mutable QHash<QString, QPointer<QWidget>> controles_;
    quint64 categoriaDaExecucao_ = 0;
    QVariant categoriaLida_;
};

// One run of AtualizaValorUnitarioItensNota over the rows of a note: the note's chain is walked
// once and the other notes' row of each material costed once, for as long as the object lives
// (the rows of the other notes do not change while one note's rows are costed). A new run reads
// them again.
class CustoItensNota {
public:
    // What a row of another note of the chain adds: its cost and stock quantity; none when that
    // note has no row of the material.
    struct Linha {
        bool existe = false;
        rtl::Decimal custo, quantidade;
    };
    std::optional<CadeiaNotas> cadeia;
    std::map<std::pair<qint64, QString>, Linha> linhas;
};

// The stock unit cost of an item row of the first-generation note screens, in edit, over its
// note's chain of complementary notes (`cabecalho` is that note's header): as the item screen's,
// with the goods counted before the item's own discount and the note share cut to two places.
// A row not in edit is left alone; a looping chain warns and leaves it unchanged. Given a run,
// the chain and the other notes' rows are those of the run.
void AtualizaValorUnitarioItensNota(platform::db::DataSet& item, const platform::db::DataSet& cabecalho, CustoItensNota* execucao = nullptr);

// The stock unit cost of every stored item row of note `nota`, by the item screen's rule and
// outside it (no screen's checks on the rows): each row's DIFAL worked out again by the entry
// rules first, then its cost over the note's chain of complementary notes; the costs and DIFAL
// written back in one statement. Raises what the reads and the write raise; a looping chain warns
// and leaves the rows as they were. Returns the rows written.
int AtualizaCustoMedioItensNota(qint64 nota);

// The rate differential of an item outside any screen: each opens its own statement on the
// shared connection. The difference of two rates (Null taken as 0).
rtl::Decimal CalculaDiferencialAliquota(const QVariant& aliquota_icms, const QVariant& aliquota_icms_origem);
// The package's base and value of the differential for a DIFAL form ("U" or "D"); 0 without a row.
rtl::Decimal CalculaBaseDifAliquota(const QString& forma, const rtl::Decimal& valor_mercadoria, const rtl::Decimal& diferencial_aliquota,
                                    const rtl::Decimal& aliquota_estado_origem, const rtl::Decimal& aliquota_icms_interno,
                                    bool libera_base_dif_aliquota, const rtl::Decimal& base_diferencial_aliquota);
rtl::Decimal CalculaValorDifAliquota(const QString& forma, const rtl::Decimal& valor_mercadoria, const rtl::Decimal& diferencial_aliquota,
                                     const rtl::Decimal& aliquota_estado_origem, const rtl::Decimal& aliquota_icms_interno,
                                     const rtl::Decimal& base_diferencial_aliquota);
// Both, the value on the new base (one round trip).
void CalculaDifAliquota(const QString& forma, rtl::Decimal& valor, rtl::Decimal& base, const rtl::Decimal& valor_mercadoria,
                        const rtl::Decimal& diferencial_aliquota, const rtl::Decimal& aliquota_estado_origem,
                        const rtl::Decimal& aliquota_icms_interno, bool libera_base_dif_aliquota,
                        const rtl::Decimal& base_diferencial_aliquota);
// `Vr` to `Casas` places, an exact half to the even neighbour.
rtl::Decimal RedondaValores(const rtl::Decimal& Vr, int Casas);
// The item screen's differential for a row in edit outside the screen (the supplier XML import):
// its note's header row, the bulletin flag and the base release are the caller's; no single-phase
// condition. `formaDasRegras`, when given, is the form the rules chose for the row (read for the
// whole run by FormasCalculoDifalItens).
void CalculaDiferencialAliquotaItemExterno(platform::db::DataSet& item, platform::db::DataSet& cabecalho, int solicitaBoletim,
                                           bool liberaBase, const QString* formaDasRegras = nullptr);
// The form the rules choose for each row of `itens` (walked from its first), in their order, one
// statement for them all.
std::vector<QString> FormasCalculoDifalItens(platform::db::DataSet& itens, platform::db::DataSet& cabecalho);

// The item screen under its name, for the note screen to create it.
void RegistraItemNotaEntrada();

}  // namespace purchase::item
