#pragma once
// The third-generation supplier-XML import screen (NF-e 4.00, CT-e 3.00 and 4.00): the second
// generation's screen and loader with what this layout adds: the withheld ICMS ST of an item,
// its remittance note and box quantity, the company's state, the supplier's open advances
// offered as titles of the note, and the referenced documents found among the company's own
// incoming and outgoing notes. The loader is public: the unattended freight entry runs it on a
// screen it never shows, and then nothing is asked (no advance is taken).
#include <set>
#include <tuple>
#include <vector>

#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

namespace velmo::telas {
struct ImportaXmlCTe;
}

namespace purchase {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(Form* owner = nullptr);

    // ---- Public fields added.
    QString UfDestinatario;
    // The ledger account and cost object the unattended freight entry gives the note.
    QVariant MultiCte_CONTA, MultiCte_OBJETO_CUSTO;
    QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;

    // ---- What the loader adds.
    QString UFIni, UFFim;
    qint64 codFornecNf = 0;
    rtl::Decimal nValotTotalNF;
    int vCategoriaServico = 0;

    platform::db::MemTable *RxMemoryBO, *RxMemoryOcAnimais;
    platform::db::Query *Q_FormatoST, *Q_Titulo_Adiantamento, *Q_BuscaNotaEntradaSaida;
    platform::ui::DataSource* DS_Titulo_Adiantamento;
    platform::ui::Panel *pnlDocRefNaoEncontrado, *pnlDocRefNaoEncontradoSaida;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // Closing closes every query and memory table of the screen.
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    // The sum of the titles taken from advances.
    rtl::Decimal SomaTitulosAdiantamento();
    // Takes the advance title the query stands on as a title of the note, worth at most `limite`,
    // of the emitter or of the title's own supplier; its value.
    rtl::Decimal AdicionaTituloAdiantamento(platform::db::Query& q, const rtl::Decimal& limite, bool fornecedorDoTitulo);
    // The supplier's open advances, those already taken left out.
    void AbreTitulosAdiantamento();

    // The expense contract of the note and its instalment's due date, in "Contrato Despesas".
    platform::ui::Edit *edtContrato, *edtParcela;
    platform::ui::DateEdit* edtDataVencimento;
    platform::ui::SpeedButton *btnContrato, *btnParcela;
    platform::ui::Label *txtContrato, *txtValor, *lbDocRefNaoEncontrado;

    // ---- The documents linked to the entry.
    // The bulletins and cattle orders the clerk picked, each in its group's grid.
    platform::ui::Grid *cxGridBO, *cxGridOcAnimais;
    platform::ui::SpeedButton *btnAdicionaBO, *btnExcluiBO, *btnAdicionaOcAnimais, *btnExcluiOcAnimais;
    // The customer record of the supplier's entity, whose bulletins a return takes.
    qint64 ClienteBOCodigo = 0;
    QString ClienteBOCnpj;
    // A bulletin of the supplier as a customer (or of its branches) without entry note, picked
    // once; a customer record missing or a bulletin without items is told and nothing is added.
    void btnAdicionaBOClick(QObject* sender);
    void btnExcluiBOClick(QObject* sender);
    // A cattle order of the supplier's entity for the company, picked once.
    void btnAdicionaOcAnimaisClick(QObject* sender);
    void btnExcluiOcAnimaisClick(QObject* sender);
    // The supplier's contracts with a pending value; leaving the contract describes it (only a
    // contract of the supplier's).
    void btnContratoClick(QObject* sender);
    void edtContratoExit(QObject* sender);
    // The contract's open instalments; leaving the instalment reads its due date and value and
    // hands its number to the note browser.
    void btnParcelaClick(QObject* sender);
    void edtParcelaExit(QObject* sender);
    // A due date before the entry date is refused while the category asks for a contract.
    void edtDataVencimentoExit(QObject* sender);
    // A CT-e's related documents: red for one not found or an incoming note not closed, blue for
    // an outgoing note not authorised.
    platform::ui::GridCellStyle cxGridDBTableView1CustomDrawCell(platform::ui::Grid& grade, const platform::ui::GridCell& celula);
    // The panels that tell what the colours of the related documents mean, as the rows show them.
    void sinalizaDocumentosReferenciados();
    // Whether a bulletin linked to the entry belongs to an order paid by card.
    bool BoletimPedidoCartao(qint64 nota);
    // The CT-e's related documents written for the entry when the category relates them: each
    // found note by company and key, an unknown key kept with its model, the paper producer
    // notes by their data and value; the entry's kind of related documents by the last found.
    // A key two of the company's notes carry is refused.
    void GravaDocumentosRelacionados(qint64 nota);

    // ---- The save ("&Importar"): the second generation's frame with this layout's checks,
    // header and closing. A refusal before the transaction shows its message, nothing written;
    // a failure inside it rolls everything back and raises "Erro ao importar nota " + number +
    // " - " + the failure. After the commit (the note closed through the note screen, the
    // supplier's NF-e confirmed at the authority, the note screen opened) a failure is raised as
    // "Documento " + number + " gravado; " + the failure. Unattended, nothing is shown or asked
    // and a note that could not be closed raises "Multi CTe importado com inconsistências".
    // The save's steps that later builds fill, each at its place and with its default:
    // 0, 1. The category typed, and whether it demands a purchase order.
    virtual bool CategoriaExigeOrdemCompra(qint64 categoria);
    // 4. Right after the note row, the frame's verificaOrdemCompraDireta reads the order memo,
    // which the order list keeps (below).
    // 2. An item's entry CFOP against its operation: raises the direction's reason when the current
    // item's entry CFOP goes the wrong way (the grid's check too).
    virtual void ValidaCFOPOperacao();
    // 3. The distribution from the listed orders, the freight entry's account, a freight category's.
    virtual void geraDistribuicaoCustoAutomatica();
    virtual void geraDistribuicaoCustoMultiCte() { GeraDistribuicaoMultiCte(); }
    virtual void geraDistribuicaoCustoFrete() { GeraDistribuicaoFrete(); }
    // 5. After the bulletins are linked: whether one of them belongs to an order paid by card
    // (the note's return is then refunded, rule 'R').
    virtual bool boletimComPedidoCartao(qint64 nota) { return BoletimPedidoCartao(nota); }
    // The note's cattle purchase orders and occurrence bulletins; a failure raises with the
    // document's number and undoes the bulletins already linked.
    virtual void gravaOrdensCompraAnimais(qint64 nota);
    virtual void gravaBoletinsOcorrencia(qint64 nota);
    // The return's financial rule in "Regra Financeira": "Reembolso" (R) or "Compensação" (C).
    platform::ui::RadioGroup* cxDB_RegraFinanceira;

protected:
    void confereAntesDaTransacao() override;
    void confereCfopGravacao() override;
    void confereLinhaGravacao() override;
    void geraDistribuicoesGravacao() override;
    void completaCabecalhoGravacao(platform::db::Params& valores) override;
    void gravaVinculosNota(qint64 nota) override;
    // The item rows: one per material and returning delivery note whose rows are taxed alike,
    // credited as the category says, with the ICMS ST the supplier withheld (the rate of merged
    // rows is theirs, or what their sums give, never their sum); under automatic entry taxes the
    // item's ICMS is worked out from its value. A row without quantity stops the save, except in
    // a return or complementary category; so does a grid left without rows.
    std::vector<ItemGravacao> agrupaItens() override;
    void gravaItens(qint64 nota, std::vector<ItemGravacao>& agrupados) override;
    void gravaDocumentosRelacionados(qint64 nota) override { GravaDocumentosRelacionados(nota); }
    // The titles in due-date order: an advance linked to the note (refused when the note's total is
    // 0 or its titles would pay more than it), the others new titles numbered by their place,
    // of the species the user may use (refused when none).
    void gravaTitulos(qint64 nota) override;
    QVariant especieTituloGravacao();
    // 6. A location the material's register does not allow: asked as the second generation
    // asks, raised without a user.
    bool validaAlmoxarifadoMaterial(const QString& material, const QVariant& almoxarifado) override;
    // 6. The item's unit must be registered: asked as the second generation asks, raised without a user.
    void validaUnidadeGravacao(const QString& unidade) override;
    // 8. The XML text, inside the transaction.
    void gravaArquivoXML(qint64 nota) override;
    void abreNotaGerada(qint64 nota) override;

public:
    // ---- The cost distribution of direct-application items.
    // An account unknown to the company (and to the companies it is a branch of) is told and the
    // change abandoned, raised while unattended; an unknown cost object raises.
    void RxMDistribuicaoCustoCodigoContaContabilChange(platform::db::Field& f) override;
    void RxMDistribuicaoCustoCodigoObjetoCustoChange(platform::db::Field& f) override;
    // The unattended freight entry's account and cost object for the first item, when given and
    // that item is a direct application with no line yet (a line the clerk or another step made is not doubled).
    void GeraDistribuicaoMultiCte();
    // A freight category's lines for the first item, a direct application without lines: the stock accounts of the
    // first incoming note among the related documents, shared by its items' values, or the
    // category's own account. The cent the rounding leaves goes to the last line.
    void GeraDistribuicaoFrete();
    // With no line yet and orders listed, each direct-application item's lines from the orders.
    void GeraDistribuicaoOrdemCompra();
    // The material's items' lines from the listed orders, when the material has none yet.
    void DistribuiCustoOrdemCompra(const QString& material);
    platform::ui::PopupMenu* PopupMenuDistribuicao = nullptr;
    platform::ui::MenuItem *AdicionaDistribuicao = nullptr, *ExcluiDistribuicao = nullptr;

public:
    // The unattended freight entry: the document loaded, its dates and category, the account and
    // cost object, then the save.
    void ImportaCTe(const velmo::telas::ImportaXmlCTe& pedido);

    // The recipient's confirmation of the operation of the supplier's NF-e, once per key, with
    // its history row; a refusal of the authority raises its reason.
    void ConfirmaOperacao(qint64 empresa);

    // ---- The item mapping.
    // One row per NF-e item (one "FRETE" row for a CT-e), its own values from the entry-tax rules
    // in force for the entry date, else from what the category learned, the supplier's products,
    // the category's CT-e parameters and the document. A missing rule (or a rule lookup that
    // fails) raises "Ocorreu um erro ao buscar as Regras de Impostos de <tax>: " CR and why; a
    // mapping stopped so leaves no rows and may run again once the category is confirmed again.
    void buscaDeParaCategoria() override;
    // The entry CFOPs the current item may take: an NF-e by its document CFOP's first digit, a
    // CT-e by the supplier's and the company's states. The lookup texts keep their prefix bound.
    void DefineRegraCFOP();
    QString SQLRegraCFOPCTE, SQLRegraCFOPCTEPrefixo;
    int vPermiteTrasporteInterestadual = 0;
    // Default PIS or COFINS rates of the category's mapping applied: the clerk may change the rates.
    bool permiteAlterarAliqPISCOFINS = false;
    // The tax texts of the item being mapped, as the document writes them.
    QString CstICMS, CstIPI, CstPIS, CstCOFINS;

    // ---- The entry category.
    // Leaving the category: its name; an unknown one is refused ("Categoria de entrada não
    // cadastrada", raised with the field focused); the first known one maps the items, and every
    // known one reads its switches, credit flags and titles; then the reduction column, the groups
    // of linked documents it asks for, the hint and the automatic-tax mode for the entry date.
    void edt_CategoriaEntradaExit(QObject* sender) override;
    // Under automatic taxes the twelve tax columns are read-only and shaded; else as they were made.
    void HabilitaDesabilitaColunasImpostoAuto() override;
    void limpaDocumentosCategoria();
    void exibeGruposCategoria();
    // The new financial rule of returns: configured, and in force on the entry date.
    bool novaDevolucaoFinanceiraAtiva();
    // The category's ICMS and IPI credit flags (null and no category: 0).
    static void retornaCreditoCategoria(double categoria, int& creditaIcms, int& creditaIpi);
    int vRealizaApontamentoRetornoNotaRemessa = 0, vIdModalidadeTransporte = 0;
    int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
    QString NumeroTitulo;
    qint64 SeqTituloPagar = 0;
    // A purchase unit the row's material does not convert is refused: "Unidade de Medida não
    // cadastrada para este material!" (shown, then the silent abort; raised while unattended).
    void RxMemoryDataUnidadeMaterialValidate(platform::db::Field& f);
    // A refusal of the screen: shown and ended by the silent abort, or raised while an unattended
    // import drives the screen.
    [[noreturn]] void recusa(const QString& texto, const QString& titulo);

    // ---- Checks of the grid.
    // The entry CFOP typed: the rule of the supplier's CFOP, else the operations of the
    // supplier's direction (any, under the category's exception); the direction's reason first.
    void regraCfopGrade() override { DefineRegraCFOP(); }
    QVariant cfopDoEstado(const QString& cfop) override;
    void direcaoCfopGrade(const QString&) override { ValidaCFOPOperacao(); }
    // A situation checked, then its default PIS and COFINS rates (and bases still 0) filled.
    void RxMemoryDataCofinsParaValidate(platform::db::Field& f) override;
    // Rates the mapping's defaults set stay the clerk's to change.
    void RxMemoryDataCofinsParaChange(platform::db::Field& f) override;
    // The outgoing storage remittance the item returns, of the supplier's own entity and the
    // item's material; cleared with the note.
    void RxMemoryDataNotaRemessaValidate(platform::db::Field& f);
    // Whether the material is stocked in the warehouse; else told (raised while unattended).
    bool AlmoxarifadoPermitido(double almoxarifado, double material);
    bool AlmoxarifadoPermitido(double almoxarifado, const QString& material);
    void ExibeColunaNotaRemessa();
    // The category takes the company's state as an interstate exception for the CFOP.
    bool excecaoInterestadual();
    platform::ui::GroupBox *gbBoletimOcorrencia, *gbContratoDespesas, *gbOrdemCompra, *gbOrdemCompraAnimais, *GRB_RegraFinanceira;

    // ---- Purchase orders linked to the entry (group "Ordem Compra").
    // The supplier's open orders in the lookup (values at the index of the entry date); the one
    // picked is read by its key and listed with its account and payment term; then every item
    // is refreshed, whether or not a row was listed.
    void b_add_ordemClick(QObject* sender);
    // Asked first; the current order's row deleted and every item refreshed.
    void b_exclui_ordemClick(QObject* sender);
    void RxMemoryOrdemCompraAfterPost(platform::db::DataSet& d);
    void RxMemoryOrdemCompraAfterDelete(platform::db::DataSet& d);
    // The memo as "year/number" lines of the listed orders, in their order.
    void AtualizaMemoOrdemCompra();
    // Every item with a material, in table order, from the material register and the listed
    // orders: name, units and factor, warehouse and direct application; a material missing or
    // blocked is told for its item (raised while unattended), taken off it, and the others go
    // on; the current item is current again at the end. Nothing when the current item has no
    // material. A constant number of statements, whatever the number of items.
    void AtualizaItensOrdemCompra();
    // The document number of the order a reference names ("2024/15": year, number); empty
    // when no order has them.
    QString RetornaNumeroOrdem(const QString& referencia) { return retornaNumeroOrdemCompra(referencia); }
    platform::ui::Grid* grd_OC;
    platform::ui::SpeedButton *b_add_ordem, *b_exclui_ordem;
    platform::ui::DataSource* DS_RxMemoryOrdemCompra;

    // ---- Payable titles. A CT-e's are rebuilt at every category accepted: from the carrier's
    // instalment rules (then read-only) or from the document's invoice and duplicates, less
    // the advance titles, which stay. Titles the clerk added are dropped only when the clerk
    // agrees; else the titles stay as they were.
    void geraTitulosAutomaticos();
    // CT-e only, unless the carrier's rules made the titles.
    void sbInserirTituloClick(QObject* sender);
    void sbExcluirTituloClick(QObject* sender);
    // A typed supplier must exist: "Fornecedor não existe!", the value kept in edit.
    void RxMTitulosfornecedorChange(platform::db::Field& f);
    void RxMTitulosNewRecord(platform::db::DataSet& d);
    void RxMTitulosCalcFields(platform::db::DataSet& d);
    // An advance title is not edited (silently); advances are drawn in blue.
    bool cxGrid2DBTableView1InitEdit(int registro);
    platform::ui::GridCellStyle cxGrid2DBTableView1CustomDrawCell(const platform::ui::GridCell& celula);

protected:
    void preparaCarga() override;
    void completaCabecalho() override;
    rtl::Decimal carregaAdiantamentos() override;
    void carregaDocumentosReferenciados() override;

protected:
    // A material missing or blocked leaves the row without a word.
    void materialRecusado() override {}

private:
    // Every memory table of the screen open and empty, as a new document needs them.
    void reabreTabelas();
    void criaMenuDistribuicao();
    // Appends a generated line for the current item, its descriptions given.
    void acrescentaDistribuicao(const QVariant& conta, const QVariant& objeto, const rtl::Decimal& valor, const QVariant& descricaoConta,
                                const QVariant& descricaoObjeto);
    // The item a line is made for: its id_item, material and warehouse.
    struct ItemDistribuicao {
        QVariant id, material, almoxarifado;
    };
    void acrescentaDistribuicao(const ItemDistribuicao& item, const QVariant& conta, const QVariant& objeto, const rtl::Decimal& valor,
                                const QVariant& descricaoConta, const QVariant& descricaoObjeto, bool daOrdem);
    QVariant valorItem(int registro, const char* campo) const;
    // Each of the items (records of the item table, 0-based) spread over the listed orders' shares.
    void distribuiItensOrdemCompra(const std::vector<int>& itens);
    // Drops the lines made from orders of the materials without a line of the clerk's; returns
    // the materials that keep theirs.
    std::set<QString> descartaLinhasOrdemCompra();
    // The lines made from orders carry the items' freight, which the items' net value lacks.
    rtl::Decimal valorDistribuivel(platform::db::DataSet& item) override;
    std::set<QString> freteNasLinhas_;
    QVariant descricaoDistribuicao(bool conta, const QVariant& codigo, std::map<std::pair<bool, qint64>, QVariant>& lidas);
    bool itemTemDistribuicao();
    void criaGruposCategoria();
    void criaOrdensCompra();
    void ligaTitulos();
    bool adiantamento(int registro) const;
    bool titulosPlanoV3_ = false;
    void criaVinculos();
    // The entry's CFOP direction check, its texts after `prefixo`.
    void validaCfopItem(const QString& prefixo);
    // The "Aplicação Direta" mark of the current row may be ticked only while it is 0.
    void marcaAplicacaoDireta();
    std::vector<bool> editaveisImposto_;
    void insereReferenciado(const QString& chave, const char* especie);
    // The mapping's steps and what it reads once per document.
    void mapeiaNFe();
    void mapeiaItem(const platform::fiscal::NoXml& det);
    void mapeiaCTe();
    void regraIcms(const TextosImposto& icms);
    void regraIpi();
    void regraPisCofins();
    // The lines of a missing rule's text: the product and category; the states, nature and framing.
    QString textoProdutoRegra() const;
    QString textoEstadosRegra() const;
    struct MaterialDoFornecedor {
        QString material;
        qint64 fornecedor = 0, classificacaoFiscal = 0;
    };
    std::unordered_map<QString, MaterialDoFornecedor> produtosFornecedor_;
    struct PisCofinsPadrao {
        QString para;
        QVariant aliquotaPis, aliquotaCofins;
    };
    std::unordered_map<QString, PisCofinsPadrao> pisCofins_;
    // (supplier, material, entry CFOP) to the IPI situation of the newest entry of them.
    std::map<std::tuple<qint64, QString, QString>, QString> ultimoIpi_;
    // The rules found in this mapping, by tax (0 ICMS, 1 IPI, 2 PIS/COFINS) and fiscal
    // classification: every other input of a lookup is the document's and the entry date.
    std::map<std::pair<int, qint64>, QVariantList> regras_;
    QVariantList regraDoItem(int imposto, const char* nome, const std::function<QVariantList()>& busca, const std::function<QString()>& falta);
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

void RegistraNotaEntradaDeParaV3();

}  // namespace purchase
