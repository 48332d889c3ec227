#pragma once
#include <QDate>
#include <QVariant>

#include <functional>
#include <vector>

class QObject;

// The names the library's screens are registered and opened under (platform::ui::ScreenRegistry),
// and the intents through which one screen asks another for something.
namespace platform::db {
class DataSet;
class Query;
}

namespace velmo::telas {

inline constexpr char kFaturamento[] = "TF_Faturamento";
inline constexpr char kDistribuicaoMarchant[] = "TF_DistribuicaoMarchant";
inline constexpr char kDistribuicaoMarchantPeso[] = "TF_DistribuicaoMarchantPeso";
inline constexpr char kGeraNotaSaida[] = "TF_Gera_Nota_Saida";
inline constexpr char kNotaFaturada[] = "TF_Nota_Faturada";
inline constexpr char kDetalheRomaneio[] = "TF_Faturamento_Detalhe_Romaneio";
inline constexpr char kDetalheRomaneioFrete[] = "TF_Faturamento_Detalhe_Romaneio_Frete";
inline constexpr char kDetalheRomaneioRemessa[] = "TF_Faturamento_Detalhe_Romaneio_Remessa";
inline constexpr char kDetalheRomaneioValePedagio[] = "TF_Faturamento_Detalhe_RomaneioValePedagio";
inline constexpr char kControlePallet[] = "TF_ControlePallet";
inline constexpr char kMonitoramentoViagens[] = "TF_IntegracaoMonitoramentoViagens";
inline constexpr char kMultiCTe[] = "TF_MultiCTe";
inline constexpr char kFaturamentoNotaSaida[] = "TF_Faturamento_Nota_Saida";
inline constexpr char kDigitacaoPedido[] = "TF_DigitacaoPedido";
inline constexpr char kCancelamentoPedido[] = "TF_DigitacaoPedidoCancelamento";
inline constexpr char kTituloReceberNovo[] = "TF_Titulo_Receber_Novo";
inline constexpr char kTituloReceberNovoDetalhe[] = "TF_Titulo_Receber_Novo_Detalhe";
inline constexpr char kMotivoDevolucao[] = "TF_MotivoDevolucao";
inline constexpr char kDetalheDevolucao[] = "TF_AprovacaoTituloPagarDetalhe";
inline constexpr char kBanco[] = "TF_Banco";
inline constexpr char kSolicitaLimiteCredito[] = "TF_Solicita_Alteracao_Limite_Credito";
inline constexpr char kHistoricoTransacaoPagamento[] = "TF_HistoricoTransacaoPagamento";
inline constexpr char kMoverPedido[] = "TF_DigitacaoPedidoMover";
inline constexpr char kParametroRelatorioPedido[] = "TF_DigitacaoPedidoParametroRelatorio";
inline constexpr char kConsultaSaldoPedido[] = "TF_DigitacaoPedidoConsultaSaldo";
inline constexpr char kLiberacaoPreco[] = "TF_LiberacaoPreco";
inline constexpr char kInstrucaoTitulo[] = "TF_Instrucao_Titulo";
inline constexpr char kRecebimentoTitulo[] = "TF_Recebimento_Titulo";
inline constexpr char kDevolucaoDigitacaoPedido[] = "TF_DevolucaoDigitacaoPedido";
inline constexpr char kCertificadoInspecao[] = "TF_Rel_Nota_Avulsa_Certificado_Inspecao";
inline constexpr char kLiberacaoPrecoProduto[] = "TF_LiberacaoPrecoProduto";
inline constexpr char kLiberacaoPrecoProdutoPadrao[] = "TF_LiberacaoPrecoProdutoPadrao";
inline constexpr char kGerarFrete[] = "TF_GerarFrete";
inline constexpr char kNotaFaturadaCTRC[] = "TF_Nota_Faturada_CTRC";
// The supplier-XML import screens of the purchase notes: the second layout generation and the
// third (CT-e "3.00" and "4.00").
inline constexpr char kNotaEntradaDeParaProdutosV2[] = "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
inline constexpr char kNotaEntradaDeParaProdutosV3[] = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
// The first layout generation (NF-e "2.00", CT-e "1.04").
inline constexpr char kNotaEntradaDeParaProdutos[] = "TF_Nota_Entrada_DE_PARA_Produtos";
// The purchase-note browser's XML import dialog (by access key, file or folder).
inline constexpr char kDadosXmlNovo[] = "TF_Dados_XML_Novo";
// The recipient-manifestation history of an access key.
inline constexpr char kHistoricoManifesto[] = "TF_HistoricoManifesto";

// The pallets of each order of a load; `atualiza` hears the load's new total.
struct ControlePalletRomaneio {
    double romaneio = 0;
    std::function<void(QObject*, int)> atualiza;
};
// The boxes of a load's orders, read only.
struct CaixasRomaneio {
    double romaneio = 0;
};

// Edit the current row of this list; the caller reloads the list afterwards.
struct AlteraRegistro {
    platform::db::DataSet* lista = nullptr;
};

// Make the distribution notes of the current load of this list (SEQUENCIAL_ROMANEIO,
// CODIGO_EMPRESA, DISTRIBUIR), dated by default on this billing date.
struct GeraNotasRomaneio {
    platform::db::DataSet* lista = nullptr;
    QDate dataFaturamento;
};

// Follow the trip of this authorised load of this company. `doFaturamento`: opened from the
// billing screen, whose variant of the screen has no correction button.
struct MonitoraViagem {
    long long codigoEmpresa = 0;
    long long sequencialRomaneio = 0;
    bool doFaturamento = false;
};

// Hand this authorised load to the transport-management integration.
struct IntegraMultiCTe {
    long long sequencialRomaneio = 0;
};

// Edit this order of a load (its company, key and emission day) on the order detail.
struct EditaPedidoRomaneio {
    long long codigoEmpresa = 0;
    long long sequencialPedido = 0;
    QDate dataEmissao;
};

// Move the current order of this order list to another company of the user's, or (desfazer)
// move the copy back to its origin; `razaoEmpresa` is the list's company as its combo shows it.
struct MovePedido {
    platform::db::DataSet* pedido = nullptr;
    QString razaoEmpresa;
    bool desfazer = false;
};

// Print the orders under key 2 of the selection table; `filtro` narrows the dialog's order
// query at its marker "/*FILTRO*/"; the company's print model ("B": model B) and its name.
struct ImprimePedidos {
    QString filtro;
    QString modeloImpressao;
    QString razaoEmpresa;
};

// The stock allotted for sale on `data` to the region (or team) the order list searches.
struct ConsultaSaldoPedido {
    long long codigoEmpresa = 0;
    QDate data;
    QString regiaoVenda, equipeVenda;
};

// Print the certificate or transit guide of this note (its key and number) of this company. The
// panel that opens the screen gives the issuing company's city and name of its selected NF-e
// when it has one (doPainel); otherwise they are read from the company's row.
struct ImprimeCertificado {
    double sequencialNotaSaida = 0;
    double notaSaida = 0;
    double codigoEmpresa = 0;
    bool doPainel = false;
    QString cidadeEmpresa, nomeEmpresa;
};

// Cancel this order (its key) in the order cancellation dialog.
struct CancelaPedido {
    double sequencialPedido = 0;
};

// A receivable title of a note added by hand (origin F): the title list opens its detail on a
// new title with these values; the values left null are the user's to type.
struct NovoTituloReceber {
    QVariant codigo_cliente, codigo_empresa, id_especie_cobranca, codigo_representante, data_emissao;
    QVariant valor, numero_titulo;
    // What the collection species gives the title: its title species, that species' code and the commitment.
    QVariant sequencial_especie_titulo, codigo_especie, codigo_empenho;
};

// Change this receivable title (of this company) in the title detail.
struct AlteraTituloReceber {
    QVariant empresa, chave;
};

// What the receivable-title list (created by name, kTituloReceberNovo) does for its callers:
// each shows the title detail modally and returns when it closes; the caller frees the list.
class ListaTitulosReceber {
public:
    virtual ~ListaTitulosReceber() = default;
    virtual void NovoTitulo(const NovoTituloReceber& titulo) = 0;
    // A new title typed by the clerk for this company, as the list's "&Novo" makes it (origin
    // "D", approval pending).
    virtual void NovoTituloDigitado(const QVariant& empresa) = 0;
    virtual void AlteraTitulo(const AlteraTituloReceber& titulo) = 0;
    // The same title shown read-only: every edit disabled, only the exit enabled.
    virtual void ConsultaTitulo(const AlteraTituloReceber& titulo) = 0;
};

// A new credit-limit request for this customer with this origin ("PD" from the order detail),
// shown on the request detail; the request list itself is not shown.
struct SolicitaLimiteCredito {
    double codigoCliente = 0;
    QString origem;
};

// The card transactions of one order (SetSequencialPedido).
struct HistoricoTransacaoPagamento {
    double sequencialPedido = 0;
};

// The collection instruction of a goods return: the titles of `sqlTitulos` for the order
// `sequencialPedido` (its parameter SEQUENCIAL_PEDIDO), the instruction proposed (null: none)
// with its description, the search and filters locked; `travaSelecao` locks the title choice too.
struct InstrucaoDevolucao {
    QString sqlTitulos;
    QVariant sequencialPedido;
    QVariant codigoInstrucao;
    bool travaSelecao = true;
};

// The settlement of a returned note's titles for this customer, on today's date, the company
// and settlement kind fixed; `integral`: the whole note came back. `sqlTitulosAbertos`: the
// goods-return screen's open-titles text (parameters DATA_BASE, EMPRESA, LOCAL; it ends in its
// conditions); empty: the settlement screen's own.
struct BaixaDevolucao {
    QVariant codigoCliente;
    bool integral = false;
    QString sqlTitulosAbertos;
};

// A new return order entered on this header dataset (the goods-return wizard's Q_Pedido).
struct NovoPedidoDevolucao {
    platform::db::Query* pedido = nullptr;
};

// Freight bills for these invoiced notes of this load (the invoiced-notes screen's selection, in
// the order picked; the first is its current note, whose company the bills are of).
struct GeraFretesNotas {
    long long sequencialRomaneio = 0;
    QString freteRomaneio;  // the load's freight payer code; "E": paid
    long long codigoEmpresa = 0;
    struct Nota {
        long long sequencialNotaSaida = 0;
        long long sequencialPedido = 0;
    };
    std::vector<Nota> notas;
};

// Enter this supplier CT-e as a purchase note of this company without showing anything (an
// import screen takes it hidden). The screen prepares the purchase-note browser it works on,
// reads the XML as a user's import would (document kind `especie`), fills the dates and the entry
// category, hands the third generation the account and cost object of the note's financial
// distribution, and saves; every error it meets is raised to the caller.
struct ImportaXmlCTe {
    long long codigoEmpresa = 0;
    QString ufEmpresa;
    QString chaveAcesso;
    QString especie = QStringLiteral("CTE");
    QString xml;
    QDate dataEmissao;
    QDate dataEntrada;
    long long categoriaEntrada = 0;
    // Third generation only; null for the second.
    QVariant conta, objetoCusto;
    QString descricaoConta, descricaoObjetoCusto;
};

// Open the XML import dialog for this company (the purchase-note browser's XML import). The
// dialog shows itself modally; the browser may keep one dialog and hand it this intent again
// (ScreenRegistry::Deliver), so that its mode, texts and last folder import persist.
struct ImportaXmlNotaEntrada {
    QVariant codigoEmpresa;
};

// Show the manifestation history of this access key. Opened from a purchase note (`sincroniza`),
// the screen offers "&Sincronizar" and knows the note's kind and company (as text).
struct HistoricoManifesto {
    QString chave, especie, empresa;
    bool sincroniza = false;
};

// Load this supplier document in an import screen and show it, as the XML import dialog does:
// the screen reads `xml` as kind `especie` ("NFE" or "CTE") for the company; once it is read,
// `confere` (when given) hears the emitter's and the recipient's CNPJ (or CPF) and answers the
// supplier the screen takes, or raises to refuse the document (the screen is then not shown).
// `aposGravar` (when given) runs after the screen saved a purchase note of the document;
// `limpaChave` (when given) empties the opener's key field, for a screen that does so.
struct ImportaXmlDocumento {
    long long codigoEmpresa = 0;
    QString chaveAcesso;
    QString especie;
    QString xml;
    std::function<long long(const QString& cnpjEmitente, const QString& cnpjDestinatario)> confere;
    std::function<void()> aposGravar;
    std::function<void()> limpaChave;
};

}  // namespace velmo::telas
