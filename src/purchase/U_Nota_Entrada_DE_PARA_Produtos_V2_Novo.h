#pragma once
// The second-generation supplier-XML import screen (NF-e 3.10, CT-e 2.00): it holds one supplier
// document in memory and, once the caller has put the XML in and called ExecutaWS, its show step
// loads the header, the supplier, the transport, the payable titles and the referenced
// documents. The same steps run on a screen that is never shown (the automatic freight entry):
// the loading asks nothing; its only message is the unknown emitter, which then stops it.
// Texts of the document (codes, units, CFOPs, component names) are kept as the parser decoded
// them from UTF-8: plain ASCII passes unchanged.
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <unordered_map>
#include <optional>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/fiscal/DocumentoXml.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Comum.h"

namespace velmo {
class TNumEdit;
}
class QJsonArray;
namespace platform::print {
class Relatorio;
}
namespace platform::ui {
enum class MsgDlgType;
}

namespace purchase {

class TF_Nota_Entrada_Novo;

// The XML document component of the screen: the caller puts the text in while it is inactive;
// activating it parses the text.
struct TXMLDocumentoFornecedor {
    bool Active = false;
    QByteArray XML;  // UTF-8
    platform::fiscal::DocumentoXml Documento;
    void SetActive(bool on);
};

// "NFe" or "CTe": the kind of the document the last loading read, shared by every instance.
extern QString EspecieDocumentoXML;

// A title of the document before the advances are taken off it.
struct TituloDocumento {
    QVariant valor;  // the amount's text; null: none given
    QString numero;
    QVariant vencimento;  // "dd/mm/yyyy" or a date
    int aprovado = 0;
};

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(Form* owner = nullptr);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;
    const GeracaoImportacao& Geracao() const { return geracao_; }

    // ---- Public fields, set by the caller before the loading.
    QString CNPJEmitente, TipoAmbiente, nChaveAcesso, nEspecie, UfEmpresa;
    qint64 codigo_fornecedor = 0;
    qint64 CodigoEmpresa = 0;
    TXMLDocumentoFornecedor XMLDocument1;

    QString ChaveNFe() const { return FChaveNFe; }
    void SetChaveNFe(const QString& v) { FChaveNFe = v; }
    QString UrlWebService() const { return FUrlWebService; }
    void SetUrlWebService(const QString& v) { FUrlWebService = v; }
    QString UsuarioInvoice() const { return FUsuarioInvoice; }
    void SetUsuarioInvoice(const QString& v) { FUsuarioInvoice = v; }
    QString SenhaInvoice() const { return FSenhaInvoice; }
    void SetSenhaInvoice(const QString& v) { FSenhaInvoice = v; }
    QVariant SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
    virtual void SetSeqCategoriaEntrada(const QVariant& v) { FSeqCategoriaEntrada = v; }

    // ---- The document as the loading read it: texts as the XML gives them.
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, ValorIPI, ValorIPINota, ValorFrete, SubstituicaoICMS, PesoBruto, PesoLiquido, EspVol,
        PlacaTransporte, UFTransportadora, cMunicipioOrigem, cMunicipioDestino, CNPJDestinatario;
    qint64 codFornec = 0, IdEntidade = 0;
    QString UF, NomeEmitente;
    int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0;
    QString NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao, EnquadramentoFornecedorDescricao;
    bool vImpostoEntradaAutomatico = false;
    QVariant vDataImpostoEntradaAutomatico;
    bool Confere = false, ExisteRegraCTE = false, ExisteRegraNFE = false;
    QString nNF;
    int ContadorTitulos = 1;
    // The XML's processed document, bound by ExecutaWS: nfeProc or cteProc.
    platform::fiscal::NoXml DocXML, DocXMLCTe;

    // ---- Memory tables.
    platform::db::MemTable *RxMemoryData, *RxMemoryDataAux, *RxMTitulos, *RxMemoryDocRelacionados, *RxMDistribuicaoCusto,
        *RxMDistribuicaoCustoAux, *RxMemoryOrdemCompra;
    platform::ui::DataSource *DS_RxMemoryData, *DS_RxMTitulos, *DS_RxMemoryDocRelacionados, *DS_RxMDistribuicaoCusto;
    platform::db::Query *Q_ParametrosMateriais, *Q_VerificaTransportadora, *Q_BuscaNfe, *q_CategoriaEntrada, *Q_Almoxarifado;

    // ---- Controls.
    platform::ui::Panel *pnlCabecalho, *pTituloPagar;
    // "Aguarde, criando nota!", shown while the stored note is opened for the clerk.
    platform::ui::Panel* pnlGerandoNota = nullptr;
    platform::ui::Label *L_Documento, *L_Remetente, *L_Valor, *Label2, *lbPreenchimento, *lblCategoria;
    platform::ui::Memo* Memo_OrdemCompra;
    platform::ui::SpeedButton *B_OrdemCompra, *B_LimpaOC, *b_Pesquisa, *btnPreview, *btnVisualizaRegrasImpostos,
        *sbInserirTitulo, *sbExcluirTitulo;
    platform::ui::DateEdit *edt_Data, *edt_DataEmi;
    velmo::TNumEdit* edt_CategoriaEntrada;
    platform::ui::GroupBox *grpTituloPagar, *grpDocReferenciados, *GBDistribuicao;
    platform::ui::Grid *cxGrid1DBBandedTableView1, *cxGridTitulos, *cxGridDocReferenciados, *cxGridDistribuicao;
    // The rule viewer of the entry-tax rules this screen created (null when this build has none).
    platform::ui::Form* RegrasImposto() const { return regrasImposto_; }

    // ---- Steps.
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // Activates the XML document and binds it by kind ("NFE": nfeProc; anything else: cteProc),
    // after checking it against its layout's published schema; reads the emitter's and the
    // recipient's identification. A text that is not well-formed, of another root, or refused by
    // the schema raises with its reason and leaves the document unbound.
    void ExecutaWS(const QString& sEspecie);
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void CarregaDadosNotaFiscal();
    virtual void HabilitaDesabilitaColunasImpostoAuto();
    // Leaving the category: its label; the first time a registered category is left, the mapping
    // pass builds the item rows (an unregistered one is refused and may be corrected); the hint.
    virtual void edt_CategoriaEntradaExit(QObject* sender);
    void edt_CategoriaEntradaChange(QObject* sender);
    // The typed category's description in its label; the category typed (0 or less: none).
    double mostraCategoria();
    // One item row per NF-e item, or per CT-e freight component ("FRETE" at the total without
    // any), mapped from what earlier imports of the category learned.
    virtual void buscaDeParaCategoria();
    // The category the pass ran for (0: not yet; it runs once per screen).
    double old_Categoria = 0;
    double calcula_qtd = 0;
    qint64 IdClassificacaoFiscal = 0;
    // The title's supplier: its name, or the refusal (silent abort after the message).
    void RxMTitulosfornecedorChange(platform::db::Field& f);

    // ---- Completing a row from its material.
    // The current row from its ProdutoPara: name, units, factor and quantities, stock location and
    // direct application; a material missing or blocked is told and taken off the row.
    void rxmDataProdutoChange();
    // Every row with a material, as above, back on the row that was current.
    void atualizaProdutosGrade();
    // The factor registered for the material in that unit, with its quantities; none: nothing changes.
    void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
    void RxMemoryDataFatorConversaoChange(platform::db::Field& f);
    // The chosen orders are direct orders (their items say how they are applied).
    int ordemCompraDireta = 0;

    // ---- The clerk's corrections of the grid.
    // The lookup of a column (0 material, 1 CFOP, 2 ICMS, 3 IPI, 4 PIS/COFINS, 5 stock location,
    // 6 supplier, 7 material unit, 8 account, 9 cost object): the code chosen, empty when none;
    // the list's values are bound, never written into its text.
    virtual QString pesquisaGrade(int tipo);
    QVariant abrePesquisa(const QString& sql, const platform::db::Params& valores);
    // The PARA buttons (CFOP, ICMS, IPI, PIS/COFINS): nothing while automatic entry taxes decide.
    void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(QObject* sender);
    void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(QObject* sender);
    void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(QObject* sender);
    void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(QObject* sender);
    void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(QObject* sender);
    void cxGrid2DBTableView1FornedeorPropertiesButtonClick(QObject* sender);
    // The product button: the material chosen completes the row; one of direct application bought
    // on the memo's orders takes its cost split.
    void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(QObject* sender);
    void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(QObject* sender);
    void b_PesquisaClick(QObject* sender);
    // F3 on the items grid of an NF-e, outside automatic entry taxes: the focused column's button.
    void cxGrid1DBBandedTableView1EditKeyDown(int& key);
    // A PARA code written to the row is checked (once the document is loaded); a refusal tells
    // why, keeps the old value and ends in the silent abort.
    void RxMemoryDataCfopParaValidate(platform::db::Field& f);
    // What the CFOP check varies by generation: the rule of the row, the state's operations
    // (the code, null when it is none of them) and the direction's refusal (raised).
    virtual void regraCfopGrade();
    virtual QVariant cfopDoEstado(const QString& cfop);
    virtual void direcaoCfopGrade(const QString& cfop);
    void RxMemoryDataIcmsParaValidate(platform::db::Field& f);
    void RxMemoryDataIpiParaValidate(platform::db::Field& f);
    virtual void RxMemoryDataCofinsParaValidate(platform::db::Field& f);
    // A situation decides whether its rate columns are typed in (a CT-e) or taken as given.
    void RxMemoryDataIcmsParaChange(platform::db::Field& f);
    void RxMemoryDataIpiParaChange(platform::db::Field& f);
    virtual void RxMemoryDataCofinsParaChange(platform::db::Field& f);
    // The entry natures the current row's document CFOP asks for (5, 6, 7: those beginning 1, 2, 3).
    void verificaRegraCfop();
    QString SQLRegraCFOPNFE, SQLRegraCFOPNFEPrefixo;
    // The current row's entry CFOP against the direction its document CFOP names (5, 6, 7 ask
    // for 1, 2, 3; any other allows any): a refusal is told and ends in the silent abort.
    void validaCfopOperacao();
    // The stock quantity the save writes for a row.
    rtl::Decimal retornaQtd(const QString& codigoMaterial, const rtl::Decimal& produtoQtde, const rtl::Decimal& qtdeConvertida,
                            const QString& unidade);
    // The material's cost split over the memo's orders, once per material; the distribution is
    // left filtered on it.
    void distribuiCustoOrdemCompra(const QString& material);

    // ---- Purchase orders of the document.
    // The document's order references and the typed orders, merged into the order memo as
    // "year/number" lines; then every row is completed again for them.
    void atualizaOrdensCompraXML();
    // "year/number" of the order a reference names (year: characters 1-4, number: from the sixth);
    // empty when no order has them.
    QString retornaNumeroOrdemCompra(const QString& referencia);

    // ---- Opened by the XML import dialog.
    // The document read for the dialog's company, the dialog's checks heard (its supplier taken);
    // the registry then shows the screen.
    void ImportaDocumento(const velmo::telas::ImportaXmlDocumento& pedido);
    // The freight entry's CT-e, shown nowhere: read, shown step, dates and category, then saved.
    void ImportaCTe(const velmo::telas::ImportaXmlCTe& pedido);
    // Run by the save once a note of the document is written (the dialog's backup move); empty
    // when nobody asked.
    std::function<void()> AposGravarNota;

    // The twelve tax-mapping columns of the item grid, in the order of their focus step.
    static const char* const kColunasImposto[12];

    // ---- The save ("&Importar").
    // Checks the entry, then writes the note's header and its item rows in one transaction on
    // the shared connection (a caller's open one is used and committed with it), commits, puts
    // the purchase-note browser on the new note and opens it for the clerk. A refused check
    // before the transaction shows its message and ends in the silent abort, nothing written;
    // any failure inside it rolls everything back and raises "Importação não realizada!". Once
    // committed, a failure of the closing steps is told with the note's number, as saved.
    void B_GravaClick(QObject* sender) override;
    // Set when an item credits IPI, ICMS, ICMS ST, PIS or COFINS (read by the average-cost update).
    bool geraCustoMedio = false;
    // The note the last save wrote (0: none yet).
    qint64 NotaGravada() const { return notaGravada_; }

protected:
    // ---- The save's frame. B_GravaClick checks the entry, writes the note in one transaction
    // through the steps below, in this order, and closes it after the commit; a generation
    // changes a step by overriding it and its texts through its GeracaoImportacao.
    // Checks after the dates and the category, before the transaction (none here).
    virtual void confereAntesDaTransacao() {}
    // The row checks: the PARA codes of every row not marked "Agrupar Qtde", then its CFOP; then
    // a generation's own check of every row.
    virtual void conferePara();
    virtual void confereCfopGravacao();
    virtual void confereLinhaGravacao() {}
    // The cost distribution the save completes before it is checked.
    virtual void geraDistribuicoesGravacao() { geraDistribuicaoCustoAutomatica(); }
    void geraDistribuicaoCustoAutomatica();
    void confereDistribuicao();
    // What a direct-application item's lines must add up to.
    virtual rtl::Decimal valorDistribuivel(platform::db::DataSet& item);
    virtual void confereTitulos();
    void confereEntidade();
    void confereChaveAcesso();
    // The header row's values, as the frame sets them, for a generation to complete.
    virtual void completaCabecalhoGravacao(platform::db::Params&) {}
    qint64 insereCabecalho();
    // What the note links right after its header (none here).
    virtual void gravaVinculosNota(qint64) {}
    // One aggregated row of the save: the first, last and summed values of its run of item rows.
    struct ItemGravacao {
        int registro = 0;  // the item table's row the run starts on
        qint64 idItem = 0;
        QString produtoPara, descricao, unidadeMedida, unidadeMaterial, unidadeEstoque, cfopPara, icmsPara, ipiPara, cofinsPara;
        rtl::Decimal fatorConversao, quantidadeConvertida, quantidadeCompra, produtoValor, produtoQtde, produtoUnitario;
        int aplicacaoDireta = 0;
        QVariant almoxarifado, regraIcms, regraIpi, regraPisCofins;
        rtl::Decimal valorFrete, aliquotaIpi, aliquotaPis, aliquotaCofins, aliquotaIcms, aliquotaIcmsSt;
        rtl::Decimal reducaoIcms, baseIcms, valorIcms, baseIcmsSt, valorIcmsSt, baseIpi, valorIpi, basePis, valorPis, baseCofins,
            valorCofins, desconto, despesas;
        // The later layout's: the outgoing note whose goods return, the boxes, the ICMS ST the
        // supplier withheld and its format.
        QVariant sequencialNotaSaida, quantidadeCaixa, formatoStRetido;
        rtl::Decimal baseStRetido, valorStRetido, aliquotaStRetido, aliquotaRedStRetido;
    };
    // The writers of the transaction, each at its place: the supplier's codes, the aggregated
    // rows, the learned mappings, the item rows (with the stock-location and unit checks and a
    // CT-e's parameters), the cost lines, the purchase orders, the payable titles, the related
    // documents and the XML text.
    virtual void gravaMateriaisFornecedor();
    virtual std::vector<ItemGravacao> agrupaItens();
    // What an aggregated row takes from the item table's current row: the run's first row, the
    // rates, and what every row adds (value, quantity, location, units, codes, freight, sums; a
    // row marked "Agrupar Qtde" gives its quantity instead of adding it). Then the aggregated
    // rows as the screen keeps them.
    void iniciaItemGravacao(ItemGravacao& g);
    void aliquotasItemGravacao(ItemGravacao& g);
    void acumulaItemGravacao(ItemGravacao& g, bool marcado, bool primeira);
    void guardaItensGravacao(const std::vector<ItemGravacao>& agrupados);
    virtual void gravaAprendizado();
    virtual void gravaItens(qint64 nota, std::vector<ItemGravacao>& agrupados);
    virtual bool validaAlmoxarifadoMaterial(const QString& material, const QVariant& almoxarifado);
    // A stop inside the save after its own message: the transaction goes back and nothing more is said.
    struct GravacaoInterrompida : rtl::EAbort {};
    virtual void validaUnidadeGravacao(const QString& unidade);
    // Each aggregated row's stock location checked (what the register allows read at once); a
    // refusal ends in the silent abort.
    void confereAlmoxarifadosGravacao(const std::vector<ItemGravacao>& agrupados);
    // The item rows (`linhas`, one JSON object per aggregated row, by column) in one statement,
    // then a CT-e's parameters learned from each; `destacaIpiDoMaterial`: whether the IPI enters
    // the ICMS base is the material's (else 0).
    void insereItensGravacao(qint64 nota, const std::vector<ItemGravacao>& agrupados, const QJsonArray& linhas, bool destacaIpiDoMaterial);
    virtual void gravaObjetosCusto(qint64 nota);
    virtual void gravaOrdensCompra(qint64 nota);
    virtual void gravaTitulos(qint64 nota);
    // One title of the grid as the save writes it.
    struct TituloGravacao {
        qint64 fornecedor = 0;
        QDate vencimento;
        rtl::Decimal valor;
        bool aprovado = false;
        // A supplier's advance the note takes over, and its own payable title.
        bool adiantamento = false;
        qint64 sequencialTitulo = 0;
    };
    // The grid's titles in the order of their due dates (equal dates as the grid has them).
    std::vector<TituloGravacao> titulosGravacao();
    // Every title's supplier registered and its entity active; else refused as the generation
    // refuses (with the document's number when its refusals raise).
    void confereFornecedoresTitulos(const std::vector<TituloGravacao>& titulos);
    // The new titles [de, ate) of one supplier, in one statement of the titles' writer (cost split
    // and approval with them): numbered on from the note's last, or by their positions in the
    // grid (from 1) when `porPosicao`; of `especie`, or the company's default when it is null.
    void gravaParcelasTitulos(qint64 nota, const QVariant& empresaLocal, const std::vector<TituloGravacao>& titulos, size_t de, size_t ate,
                              const QVariant& especie = {}, bool porPosicao = false);
    virtual void gravaDocumentosRelacionados(qint64 nota);
    // The related documents' rows of the note, in one statement; `mantemNaoEncontrado` keeps the
    // key and model of a key not found; `confere` sees the keys first and may refuse them.
    void insereDocumentosRelacionados(qint64 nota, bool mantemNaoEncontrado,
                                      const std::function<void(const QStringList& chaves)>& confere = {});
    virtual void gravaArquivoXML(qint64 nota);
    // After the commit: the browser and the note screen on the new note, the clerk told.
    virtual void abreNotaGerada(qint64 nota);
    // The browser the closing works on (the save makes one when none is open).
    TF_Nota_Entrada_Novo* navegadorGravacao() const;
    // A refusal's text (" - " and the message) as the generation writes it: after the document's
    // number, or alone.
    QString textoRecusa(const char* texto) const;
    // A refusal of the save: its message and the silent abort, or, for a generation that runs
    // unattended without boxes, the text raised.
    bool semUsuarioGravacao() const;
    [[noreturn]] void recusaCaixaGravacao(const QString& texto, const QString& titulo, int flags, QWidget* foco = nullptr) const;
    [[noreturn]] void recusaGravacao(const QString& texto, platform::ui::MsgDlgType tipo, QWidget* foco = nullptr) const;
    // A failure's text in the clerk's words (a database error's server text left out).
    static QString textoFalhaGravacao(const std::exception& e);
    // A refusal's text after the document's number, unless the generation names none.
    QString comNumero(const char* texto) const;
    qint64 codigoClienteNota_ = 0;
    // The checks inside or before the transaction, as the generation has them; then the writing.
    void confereGravacao();
    void gravaNota();
    // The step the save is at, named by a failure's text where the generation's has "%2".
    QString etapaGravacao_;
    qint64 notaGravada_ = 0;
    QStringList ordensDoMemo() const;
    // The first value of a statement; during a pass over many rows the same statement with the
    // same values is read once (the registers it reads do not change under a pass).
    QVariant consultaValor(const char* sql, const platform::db::Params& valores);
    // As consultaValor for a statement of one parameter: within a pass a code read already costs
    // no parameter list and no key of its own.
    QVariant consultaCodigo(const char* sql, const char* parametro, const QString& codigo);

public:

    // ---- Orders, titles, cost distribution, CT-e parameters, divergences and DANFE.
    // The order lookup: the chosen order's "year/number" goes into the memo as a new line and
    // every row is completed again for it; a cancelled lookup changes nothing.
    void B_OrdemCompraClick(QObject* sender);
    void B_LimpaOCClick(QObject* sender);
    // The key ("year/number") of the open order of the emitter's family the clerk picks in the
    // lookup (750 wide, values at the index of the entry date); empty when cancelled.
    QString pesquisaOrdemCompra();
    // ordemCompraDireta from the first of the memo's orders found (0 when none is); the memo's
    // lines are bound, never written into the statement.
    virtual void verificaOrdemCompraDireta();
    // The titles of a CT-e rebuilt for the category typed: the carrier's plan (read-only until
    // the next category exit) or the document's own; an NF-e's stay as they are.
    void geraTitulosAutomaticos();
    // The title buttons and their pop-up items (the titles grid's Adiciona1 and Exclui1) act on a
    // CT-e only.
    void sbInserirTituloClick(QObject* sender);
    void sbExcluirTituloClick(QObject* sender);
    void Adiciona1Click(QObject* sender);
    void Exclui1Click(QObject* sender);

    // The cost distribution of direct-application items, shown for the current item only.
    void RxMDistribuicaoCustoAfterOpen(platform::db::DataSet& d);
    void RxMemoryDataAfterScroll(platform::db::DataSet& d);
    bool RxMDistribuicaoCustoFilterRecord(platform::db::DataSet& d);
    bool RxMDistribuicaoCustoAuxFilterRecord(platform::db::DataSet& d);
    void BIncluirDistribuicaoClick(QObject* sender);
    void BExcluirDistribuicaoClick(QObject* sender);
    void cxGrid5DBCodigoContaContabilPropertiesButtonClick(QObject* sender);
    void cxGrid5DBCodObjetoCustoPropertiesButtonClick(QObject* sender);
    // An account or cost object that does not exist is told and stops (the line stays in edit).
    virtual void RxMDistribuicaoCustoCodigoContaContabilChange(platform::db::Field& f);
    virtual void RxMDistribuicaoCustoCodigoObjetoCustoChange(platform::db::Field& f);
    // A line with an account needs a value.
    void RxMDistribuicaoCustoBeforePost(platform::db::DataSet& d);
    platform::ui::SpeedButton *BIncluirDistribuicao = nullptr, *BExcluirDistribuicao = nullptr;
    // The material whose lines the save is checking (the copy's filter).
    QString CodigoProdutoAux;

    // Learns the CT-e parameters of the current item from the values bound to its insert
    // (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS_NFE,
    // SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, ALIQUOTA_PIS,
    // ALIQUOTA_COFINS), unless the category already has a row for its description. Runs inside
    // the caller's transaction.
    virtual void gravaParametrosCte(const platform::db::Params& itemInserido);
    // geraCustoMedio (declared with the save above) set: the stored items of the note get their
    // average unit cost (and DIFAL) worked out again; runs inside the save's transaction and raises.
    void atualizaDadosCustoMedioUnitario(qint64 SQ_NotaEntrada);
    // The import divergences of today for the company, in the preview.
    void B_NovoClick(QObject* sender) override;
    void ppRDivergenciaBeforePrint();
    platform::db::Query* Q_Divergencia = nullptr;
    platform::print::Relatorio* ppRDivergencia = nullptr;
    // The supplier's DANFE from the document server, opened as the library opens a PDF.
    void btnPreviewClick(QObject* sender);
    void btnVisualizaRegrasImpostosClick(QObject* sender);

protected:
    // A later generation: its own caption, layouts, fields and columns.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(Form* owner, const GeracaoImportacao& geracao);
    // The loader's steps a generation adds: the preparation, the header after the supplier is
    // known, the supplier's advances taken before the document's own titles (their sum, which
    // those titles are reduced by), and the referenced documents of a CT-e.
    virtual void preparaCarga() {}
    virtual void completaCabecalho() {}
    virtual rtl::Decimal carregaAdiantamentos() { return {}; }
    virtual void carregaDocumentosReferenciados();
    // The loading's titles, of the document's supplier, in their order and in one go (shown in
    // `razaoSocial`, else in the emitter's name).
    void insereTitulos(const std::vector<TituloDocumento>& titulos, const std::optional<QString>& razaoSocial = std::nullopt);
    // The supplier's name for a title, read once for a loading; a supplier not registered is told
    // and ends the action.
    QString razaoSocialFornecedorTitulo(qint64 codigo);
    // One referenced document of a CT-e: a paper note (infNF) or an NF-e found by its key (infNFe).
    void insereNFReferenciada(const platform::fiscal::NoXml& nf);
    void insereNFeReferenciada(const platform::fiscal::NoXml& nfe);
    // A material missing or blocked has just been taken off the row: the clerk is told why.
    virtual void materialRecusado();
    // The hint under the header: shown until the entry date and a category are given.
    void atualizaDica();
    // Whether the material converts the unit: from the materials a pass read, else asked now.
    bool materialConverteUnidade(const QString& material, const QString& unidade);
    // A new item row with what the NF-e item's prod says (codes, quantity, unit, values, freight,
    // discount, other expenses) and its net value: less the discount, plus the other expenses.
    void insereValoresDocumento(const platform::fiscal::NoXml& det);
    // What earlier imports of the category learned, read once per pass: table (0 CFOP, 1 ICMS,
    // 2 IPI, 3 PIS/COFINS) and "DE" value to the first "PARA" value found.
    void carregaAprendidos();
    QString aprendido(int tabela, const QString& de) const;
    std::unordered_map<QString, QString> aprendidos_[4];
    // The materials' data for the rows about to take them, read at once.
    void carregaMateriais(const QStringList& codigos);
    // Passes over many rows under way: the materials read stay known until the last ends.
    int lotes_ = 0;
    void fimLote();
    // What a row takes from an active material, read for many materials at once.
    struct DadosMaterial {
        QString nome, unidade;
        int aplicacaoDireta = 0;
        QVariant almoxarifado, almoxarifadoProprio;
        // Units it arrives in: factor, and whether the unit is registered.
        std::map<QString, std::pair<QVariant, bool>> conversoes;
    };
    std::optional<DadosMaterial> dadosMaterial(const QString& codigo);
    // The titles' helpers a generation rebuilds its CT-e titles with.
    bool carregandoTitulos_ = false;
    std::optional<std::pair<qint64, QString>> fornecedorLido_;
    void titulosSomenteLeitura(bool somenteLeitura);
    // The CT-e's own titles (its debt or each of its instalments), as the loading makes them.
    // The advances the note takes come off them once, from the first due on.
    void titulosDoDocumentoCTe(const rtl::Decimal& adiantamentos = {});
    // The carrier's instalment rules for the supplier and the category typed, opened.
    platform::db::Query& abreRegrasTransportadora();
    // The carrier's plan of the rules query `q` (opened) over `total`, read-only.
    void titulosDoPlanoCTe(platform::db::Query& q, const rtl::Decimal& total);
    bool titulosPlano_ = false;

private:
    const GeracaoImportacao& geracao_;
    void criaTabelas();
    void leDocumento(const QString& sEspecie);
    void montaTela();
    void ligaCampos(platform::db::DataSet& ds);
    void carregaTitulos();
    void mapeiaItemNFe(const platform::fiscal::NoXml& det);
    void mapeiaFrete(int numero, const QString& descricao, const QString& valor);
    // The supplier's codes of the document's items to their materials, read once per pass.
    void carregaMateriaisFornecedor(const QStringList& codigos);
    struct MaterialFornecedor {
        QString material;
        qint64 classificacaoFiscal = 0;
    };
    std::unordered_map<QString, MaterialFornecedor> materiaisFornecedor_;
    std::unordered_map<QString, std::optional<DadosMaterial>> materiais_;
    // A pass's answers by statement text, then by its values joined.
    std::unordered_map<const char*, std::unordered_map<QString, QVariant>> consultas_;
    bool completaLinha(bool todas);
    void escolhePara(QObject* sender, int tipo, const char* campo);
    // The lookup button of an items-grid column (null: the column has none).
    using Botao = void (TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::*)(QObject*);
    static Botao botaoDaColuna(const QString& campo);
protected:
    void aliquotasPorSituacao(const char* sql, const QString& codigo, std::initializer_list<const char*> campos);
    QVariant tributacao(const char* sql, const QString& codigo);
    // What a refused tax code's message begins with (the document's number, or nothing).
    QString prefixoRecusa() const;

private:
    // True when the caller named the supplier; else the document's CNPJ found it.
    bool fornecedorEscolhido_ = false;
    // The automatic entry-tax rules of the row being built: ICMS, IPI, PIS/COFINS, each on its own.
    void aplicaRegrasAutomaticas(bool reducaoIcms);
    // The rules a pass found (or not) per tax (0 ICMS, 1 IPI, 2 PIS/COFINS) and classification:
    // the rest of their lookup does not change within a pass.
    std::map<std::pair<int, qint64>, QVariantList> regrasDoLote_;

    QString FChaveNFe, FUrlWebService, FUsuarioInvoice, FSenhaInvoice;
    QVariant FSeqCategoriaEntrada;
    platform::ui::Form* regrasImposto_ = nullptr;
    // Orders, titles, distribution and divergences.
    void ligaSecoes();
    void criaDivergencia();
    bool logoCarregado_ = false;

protected:
    // The split from the orders writes its lines whole: their checks are the clerk's.
    bool distribuindo_ = false;
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// "dd/mm/yyyy" of an XML date ("2015-03-10T10:00:00-03:00"): characters 9-10, 6-7 and 1-4; "//"
// for an empty text.
QString DataXML(const QString& data);
// An amount of the XML ("1234.56"); 0 for an empty text; anything else that is no number raises.
rtl::Decimal ValorXML(const QString& texto);

// A unit the save is about to write must be registered: else the clerk is told, with the
// document's number, and the silent abort stops the save.
void validaUnidadeMedida(const QString& nNF, const QString& unidade);
// Why an ICMS base reduction cannot be typed for the row's ICMS situation; empty when it can
// (020 and 070 only).
QString recusaReducaoIcms(const QString& icmsPara);
// The first digit an entry CFOP must have for the operation, checked; raises the refusal with the
// document's number. A CT-e enters as own-state when emitter and destination share the state,
// unless the category takes the destination state's interstate freight as own-state.
void validaCfopOperacao(const QString& nNF, bool cte, const QString& cfopDe, const QString& cfopPara, const QString& ufEmitente,
                        const QString& ufDestinatario, bool permiteInterestadual, double categoria, bool excecaoLiberaMesmoEstado = false);

// ---- Shared with the third-generation import screen.
// 1 when the first of the orders ("year/number" lines) that exists is a direct order, else 0
// (also without orders); the lines are bound. `leitor` reads the statement (a screen's cache
// of its pass); without one it is read now.
int OrdemCompraDireta(const QStringList& ordens,
                      const std::function<QVariant(const char* sql, const platform::db::Params& valores)>& leitor = {});
// The CT-e parameters of an item of the category learned from the values bound to the item's
// insert, unless the category has a row for the description (compared in capitals).
void GravaParametrosCte(qint64 categoria, const QString& descricao, const platform::db::Params& itemInserido);
// The report of the company's import divergences of a day: its statement (`dados`, made here)
// and its layout, owned by `dono`; shown for today in a preview of its own; before each print,
// the logo (read once while `logoCarregado` is false) and the user in the footer.
platform::print::Relatorio* CriaRelatorioDivergencia(QObject* dono, platform::db::Query*& dados);
void MostraDivergenciasDoDia(platform::ui::Form* dono, platform::db::Query& dados, platform::print::Relatorio& relatorio, qint64 codigoEmpresa);
void PreparaRelatorioDivergencia(platform::print::Relatorio& relatorio, bool& logoCarregado);
// The DANFE of a supplier's document (NF-e or CT-e of both import generations) from the company's
// document server: asked by its access key, which must be 44 digits; the server's answer must be
// an http or https address of a file beginning "%PDF-", which is written to the user's own
// temporary folder as key + ".pdf" and opened as the library opens a PDF. Anything else raises
// rtl::Exception with the reason and leaves no file.
void AbreDanfeFornecedor(qint64 codigoEmpresa, const QString& chave);

// Whether the entry category asks every note for its purchase order (both import generations).
bool categoriaExigeOrdemCompra(double categoria);

// Opened by its name, the clerk names a stored supplier document by its access key (the newest
// of the layouts `documentos` lists offered, `filtro` its parameters); the screen reads it as the
// import dialog would. False when the clerk gave up or no document has the key (told).
bool EscolheDocumentoArmazenado(const char* documentos, QString& chave, QByteArray& xml, const platform::db::Params& filtro = {});
void LeDocumentoArmazenado(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, const QString& chave, const QByteArray& xml);
template <class Tela>
platform::ui::Form* AbreDocumentoArmazenado(platform::ui::Form* dono, const char* documentos, const platform::db::Params& filtro = {}) {
    QString chave;
    QByteArray xml;
    if (!EscolheDocumentoArmazenado(documentos, chave, xml, filtro)) return nullptr;
    auto* t = platform::ui::Form::Create<Tela>(dono);
    try {
        LeDocumentoArmazenado(*t, chave, xml);
    } catch (...) {
        t->Free();
        throw;
    }
    return t;
}

void RegistraNotaEntradaDeParaV2();

}  // namespace purchase
