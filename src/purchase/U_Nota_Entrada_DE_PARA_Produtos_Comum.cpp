/*
 * Loads a supplier document that has already been read into the import screen's header, titles and
 * referenced documents, and holds the settings by which the three generations of the screen
 * differ. CarregaDadosNotaFiscal drives the load: header, supplier, transport data, then
 * carregaTitulos and, for a CT-e, carregaDocumentosReferenciados. The steps share the form's
 * fields, so a later one relies on what an earlier one set, such as codFornec, ValorTotal and
 * DataEmissao. The two functions at the end fetch a stored XML by its access key and have it read,
 * which must happen before the load.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Comum.h"

#include <QDate>

#include <algorithm>
#include <numeric>

#include "frame/NumEdit.h"
#include "frame/U_VELMO.h"
#include "payables/ParcelasTransportadora.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Sql;
using platform::fiscal::NoXml;
using rtl::Decimal;

namespace {

// Short names for the field lists in kGeracaoV3.
constexpr FieldType S = FieldType::String, N = FieldType::Numeric, I = FieldType::Integer;

// Closing and opening a memory table empties it, and also runs its AfterOpen handler, where the
// first generation wires its validations.
void Reabre(DataSet* t) {
    t->Close();
    t->Open();
}

// Turns a code into its text by position. With the list "Nulo", "Distribuidor", "Fabricante", a 2
// gives "Fabricante"; a negative code or one past the end keeps the text passed as atual.
QString Descricao(int v, std::initializer_list<const char*> textos, const QString& atual) {
    if (v < 0 || v >= int(textos.size())) return atual;
    return QString::fromUtf8(*(textos.begin() + v));
}

// A due date arrives as a QDate from the carrier's plan and as dd/MM/yyyy text from the document.
// An empty or unreadable text gives an invalid date, which the caller has to expect.
QDate Vencimento(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
}

// The advances the note takes pay its instalments once, from the first due on: each instalment
// gives what it has until the advances are used up; one left at nothing is no title.
void DescontaAdiantamentos(std::vector<TituloDocumento>& titulos, Decimal restante) {
    if (restante == Decimal()) return;
    // The positions are sorted, not the titles, so that the titles keep the document's order.
    std::vector<size_t> ordem(titulos.size());
    std::iota(ordem.begin(), ordem.end(), size_t(0));
    // Titles without a valid due date go last. The sort is stable: instalments due on the same day
    // are paid in the order of the document.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const QDate da = Vencimento(titulos[a].vencimento), db = Vencimento(titulos[b].vencimento);
        if (da.isValid() != db.isValid()) return da.isValid();
        return da < db;
    });
    std::vector<bool> zerado(titulos.size(), false);
    for (size_t i : ordem) {
        if (restante == Decimal()) break;
        TituloDocumento& t = titulos[i];
        // A title without a value takes no part: it uses up no advance and stays in the list.
        if (t.valor.isNull()) continue;
        const Decimal valor = ValorXML(t.valor.toString());
        // With advances of 150 and instalments of 100 and 80, the first gives 100 and drops out,
        // the second gives 50 and stays with 30. Taking the smaller of the two keeps both restante
        // and the title from going below zero.
        const Decimal tirado = restante < valor ? restante : valor;
        restante -= tirado;
        t.valor = (valor - tirado).toString();
        zerado[i] = valor - tirado == Decimal();
    }
    // Removal waits until the loop is over, because ordem and zerado refer to positions in the
    // full list.
    std::vector<TituloDocumento> ficam;
    for (size_t i = 0; i < titulos.size(); ++i)
        if (!zerado[i]) ficam.push_back(std::move(titulos[i]));
    titulos = std::move(ficam);
}

}  // namespace

// Settings of the first-generation screen. The two item heights are also used by its own FormShow
// for the tabs, and dataEmissaoNFe is the path, under infNFe, from which the load reads the
// emission date. The entries have to follow the order of the struct's declaration, as C++ requires
// of named initializers.
const GeracaoImportacao kGeracaoV1{
    .nomeObjeto = "F_Nota_Entrada_DE_PARA_Produtos",
    .titulo = "Importação de XML",
    .versoesNFe = {QStringLiteral("2.00")},
    .versoesCTe = {QStringLiteral("1.04")},
    .alturaItensNFe = 347,
    .alturaItensCTe = 135,
    .cteMantemOrdemCompra = false,
    .cteMantemTransporte = true,
    .aplicacaoDiretaMarca = false,
    .leIcmsNFe = retornaICMSItem200,
    .leIcmsCTe = retornaICMSCTe,
    .cteUmaLinhaFrete = false,
    .descricaoUtf8LidoComoAnsi = true,
    .dataEmissaoNFe = "ide/dEmi",
    .distribuicaoCusto = false,
    .gravacaoNumeroNasRecusas = false,
    .gravacaoFalha = "Importação não realizada! Falha ao gravar %2: ",
    .gravacaoFalhaAposGravar = "Documento %1 gravado; ",
    .gravacaoConfereAntes = true,
    .gravacaoRecusasSemNumero = true,
    .gravacaoValoresDoDocumento = true,
    .gravacaoOrdemTransferencia = false,
    .gravacaoAbreNota = false,
};

// Members left out here, such as dataEmissaoNFe and cteFaturaValorComponente, keep the defaults of
// GeracaoImportacao.
const GeracaoImportacao kGeracaoV2{
    .nomeObjeto = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
    .titulo = "Importação de XML CTe 2.00 e NFe 3.10",
    .versoesNFe = {},
    .versoesCTe = {},
    .alturaItensNFe = 262,
    .alturaItensCTe = 135,
    .cteMantemOrdemCompra = false,
    .cteMantemTransporte = false,
    .aplicacaoDiretaMarca = false,
    .leIcmsNFe = retornaICMSItem,
    .leIcmsCTe = retornaICMSCTe,
    .cteUmaLinhaFrete = false,
};

// The newest of the three adds fields and grid columns as well as switches. In colunas, depois
// names the neighbour a column follows; where that neighbour is itself an added column, it stands
// earlier in the list: NotaRemessa comes before QtdeCxPc, ReducaoIcms before the ICMS ST chain.
// Keep this order when adding one. A column's campo must exist in the item table, so a new one
// needs its entry in camposItem unless the table already has it.
const GeracaoImportacao kGeracaoV3{
    .nomeObjeto = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
    .titulo = "Importação de XML CTe 3.00 e NFe 4.00",
    .versoesNFe = {QStringLiteral("4.00")},
    .versoesCTe = {QStringLiteral("3.00"), QStringLiteral("4.00")},
    .alturaItensNFe = 262,
    .alturaItensCTe = 210,
    .cteMantemOrdemCompra = true,
    .cteMantemTransporte = true,
    .aplicacaoDiretaMarca = true,
    .leIcmsNFe = retornaIcmsNFe,
    .leIcmsCTe = retornaIcmsCTe,
    .cteUmaLinhaFrete = true,
    .cteFaturaValorComponente = true,
    .unidadeEmMaiusculas = true,
    .camposItem = {{"NotaRemessa", I}, {"SequencialNotaSaida", I}, {"QtdeCxPc", I}, {"PctReducaoAliq", I},
                   {"FORMATO_ICMS_ST_RETIDO", N}, {"BASE_CALCULO_ICMS_ST_RETIDO", N}, {"ALIQUOTA_ICMS_ST_RETIDO", N},
                   {"VALOR_ICMS_ST_RETIDO", N}, {"ALIQUOTA_RED_ICMS_ST_RETIDO", N}},
    .camposItemAux = {{"SequencialNotaSaida", I}, {"QtdeCxPc", I}, {"PctReducaoAliq", I}, {"FORMATO_ICMS_ST_RETIDO", N},
                      {"BASE_CALCULO_ICMS_ST_RETIDO", N}, {"ALIQUOTA_ICMS_ST_RETIDO", N}, {"VALOR_ICMS_ST_RETIDO", N},
                      {"ALIQUOTA_RED_ICMS_ST_RETIDO", N}},
    .camposTitulo = {{"Adiantamento", I}, {"SequencialTitulo", N}, {"AdiantamentoDescricao", S, 40}},
    .camposDocumento = {{"NotaNaoEncontrada", I}, {"sequencial_nota", N}, {"tipo_doc", S, 10}, {"situacao", S, 30}},
    .banda = "ICMS ST",
    .bandaDepois = "ICMS",
    .colunas = {{.depois = "AgruparMaterial", .titulo = "Nota Remessa", .campo = "NotaRemessa", .largura = 70, .edita = true, .banda = "Material"},
                {.depois = "NotaRemessa", .titulo = "Qtde Cx/Pç", .campo = "QtdeCxPc", .largura = 60, .edita = true, .direita = true,
                 .banda = "Material"},
                {.depois = "AliquotaIcms", .titulo = "% Redução", .campo = "ReducaoIcms", .largura = 60, .edita = true, .direita = true,
                 .banda = "ICMS"},
                {.depois = "ReducaoIcms", .titulo = "Formato", .campo = "FORMATO_ICMS_ST_RETIDO", .largura = 120, .edita = true,
                 .banda = "ICMS ST"},
                {.depois = "FORMATO_ICMS_ST_RETIDO", .titulo = "Base Cálculo", .campo = "BASE_CALCULO_ICMS_ST_RETIDO", .largura = 80,
                 .edita = true, .direita = true, .casas = 2, .banda = "ICMS ST"},
                {.depois = "BASE_CALCULO_ICMS_ST_RETIDO", .titulo = "Alíq.", .campo = "ALIQUOTA_ICMS_ST_RETIDO", .largura = 50,
                 .edita = true, .direita = true, .casas = 2, .banda = "ICMS ST"},
                {.depois = "ALIQUOTA_ICMS_ST_RETIDO", .titulo = "Valor", .campo = "VALOR_ICMS_ST_RETIDO", .largura = 70, .edita = true,
                 .direita = true, .casas = 2, .banda = "ICMS ST"},
                {.depois = "VALOR_ICMS_ST_RETIDO", .titulo = "Alíq Red.", .campo = "ALIQUOTA_RED_ICMS_ST_RETIDO", .largura = 60,
                 .edita = true, .direita = true, .casas = 2, .banda = "ICMS ST"}},
    .gravacaoNumeroNasRecusas = false,
    .gravacaoCasasConferencia = 2,
    .gravacaoRecusasLevantam = true,
    .gravacaoFalha = "Erro ao importar nota %1 - ",
    .gravacaoSemUsuarioLevanta = true,
    .gravacaoFalhaAposGravar = "Documento %1 gravado; ",
    .aprendeUnidadeMaiuscula = true,
    .recusaComNumeroNota = false,
};

// Fills the screen from the document in DocXML or DocXMLCTe. Before the call, the XML must be read
// and nEspecie, CodigoEmpresa and CNPJEmitente set; codigo_fornecedor may name a supplier or be 0.
// It can be run again for another document. A missing document throws and an unregistered issuer
// ends in rtl::Abort, with the load left incomplete in both cases.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDadosNotaFiscal() {
    // A document read before leaves nothing behind.
    ContadorTitulos = 1;
    edt_CategoriaEntrada->setText(QString());
    // Any kind other than "NFE" counts as a CT-e.
    EspecieDocumentoXML = nEspecie == QLatin1String("NFE") ? QStringLiteral("NFe") : QStringLiteral("CTe");
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    // Checked before the tables are emptied, so a call without a document does not wipe the rows
    // on screen.
    if ((cte && !DocXMLCTe.Existe()) || (!cte && !DocXML.Existe()))
        throw rtl::Exception(QStringLiteral("O XML do documento não foi lido: informe o XML e leia-o antes de abrir a importação."));
    cxGrid1DBBandedTableView1->setMinimumHeight(cte ? geracao_.alturaItensCTe : geracao_.alturaItensNFe);
    pTituloPagar->setVisible(cte);
    q_CategoriaEntrada->Close();
    Q_Almoxarifado->Close();
    // The grids bound to the memory tables show the document once it is all in: each refreshes
    // once when the loading ends (also when it stops), not at every emptying and row.
    platform::db::ControlsOff quietoItens(*RxMemoryData), quietoDistribuicao(*RxMDistribuicaoCusto),
        quietoOrdens(*RxMemoryOrdemCompra), quietoTitulos(*RxMTitulos), quietoReferenciados(*RxMemoryDocRelacionados);
    Reabre(RxMemoryData);
    Reabre(RxMDistribuicaoCusto);
    Q_ParametrosMateriais->Close();
    Q_ParametrosMateriais->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
    Q_ParametrosMateriais->Open();
    Reabre(RxMemoryOrdemCompra);
    preparaCarga();

    // The header's values, from the CT-e or the NF-e.
    if (cte) {
        const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
        const QString id = inf.Atributo("Id");
        // A CT-e's Id is "CTe" followed by the 44 digits of the key, 47 characters in all; cutting
        // 3 leaves the bare key. An Id of another length is kept whole.
        ChaveAcessoNFe = id.size() == 47 ? id.mid(3) : id;
        DataEmissao = DataXML(inf.Texto("ide/dhEmi"));
        NumeroNota = inf.Texto("ide/nCT");
        Serie = inf.Texto("ide/serie");
        Especie = QStringLiteral("57");
        // The total comes from vTPrest alone and doubles as the service value. The other amounts
        // are set to the text "0", so no figure of an NF-e loaded before remains in them.
        DespesasAcessorias = QStringLiteral("0");
        ValorTotal = inf.Texto("vPrest/vTPrest");
        Descontos = QStringLiteral("0");
        TotalProdutos = QStringLiteral("0");
        valorServico = ValorTotal;
        ValorIPI = ValorIPINota = ValorFrete = SubstituicaoICMS = QStringLiteral("0");
        // A generation that keeps the purchase orders for a CT-e loses just the preview button; in
        // the others the whole group goes. The NF-e branch shows all five again, as the same form
        // may load a CT-e first.
        if (geracao_.cteMantemOrdemCompra)
            btnPreview->setVisible(false);
        else
            for (QWidget* w : std::initializer_list<QWidget*>{Label2, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC}) w->setVisible(false);
        grpDocReferenciados->setVisible(true);
        cMunicipioOrigem = inf.Texto("ide/cMunIni");
        cMunicipioDestino = inf.Texto("ide/cMunFim");
    } else {
        const NoXml inf = DocXML.Filho("NFe/infNFe");
        ChaveAcessoNFe = inf.Atributo("Id");
        DataEmissao = DataXML(inf.Texto(geracao_.dataEmissaoNFe));
        NumeroNota = inf.Texto("ide/nNF");
        Serie = inf.Texto("ide/serie");
        Especie = inf.Texto("ide/mod");
        const NoXml tot = inf.Filho("total/ICMSTot");
        DespesasAcessorias = tot.Texto("vOutro");
        ValorTotal = tot.Texto("vNF");
        Descontos = tot.Texto("vDesc");
        TotalProdutos = tot.Texto("vProd");
        ValorIPINota = tot.Texto("vIPI");
        ValorFrete = tot.Texto("vFrete");
        SubstituicaoICMS = tot.Texto("vST");
        for (QWidget* w : std::initializer_list<QWidget*>{Label2, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC}) w->setVisible(true);
        grpDocReferenciados->setVisible(false);
    }
    // The grid's messages start with the document's number.
    nNF = NumeroNota;

    // Only a registered issuer's document is imported.
    fornecedorEscolhido_ = codigo_fornecedor != 0;
    Sql consultaFornecedor(Q_FornecedorXML_SQL, {{"CODIGO_FORNECEDOR", codigo_fornecedor}, {"CNPJ", CNPJEmitente}});
    Query& fornecedor = consultaFornecedor.Open();
    // Leaving through Abort still ends the ControlsOff guards above, so the grids are not left
    // switched off.
    if (fornecedor.Eof()) {
        MessageBox(QStringLiteral("Entidade não cadastrada"), QStringLiteral("Importação XML"), MB_OK | MB_ICONINFORMATION);
        rtl::Abort();
    }
    codFornec = fornecedor.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
    IdEntidade = fornecedor.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    // From here on the form works with the supplier found, whether it came from the chosen code or
    // from the CNPJ.
    codigo_fornecedor = codFornec;
    UF = fornecedor.FieldByName(QStringLiteral("UF")).AsString();
    NomeEmitente = fornecedor.FieldByName(QStringLiteral("NOME")).AsString();
    L_Remetente->setText(NomeEmitente);
    NaturezaEstabelecimento = int(fornecedor.FieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO")).AsInteger());
    NaturezaEstabelecimentoDescricao = Descricao(NaturezaEstabelecimento, {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"},
                                                 NaturezaEstabelecimentoDescricao);
    EnquadramentoCliente = int(fornecedor.FieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE")).AsInteger());
    EnquadramentoFornecedor = int(fornecedor.FieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR")).AsInteger());
    EnquadramentoClienteDescricao = Descricao(EnquadramentoCliente, {"Nulo", "Consumidor", "Simples Nacional"}, EnquadramentoClienteDescricao);
    EnquadramentoFornecedorDescricao =
        Descricao(EnquadramentoFornecedor, {"Nulo", "Consumidor", "Simples Nacional"}, EnquadramentoFornecedorDescricao);
    // "//" is a date with no day, month or year. The field is then left alone for the clerk to
    // fill; a real date is shown and locked.
    if (DataEmissao != QLatin1String("//")) {
        edt_DataEmi->SetDate(QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy")));
        edt_DataEmi->setEnabled(false);
    }
    // The hook for a generation's own corrections. It comes after all header values are read and
    // before the titles, which use ValorTotal and DataEmissao.
    completaCabecalho();
    L_Documento->setText(NumeroNota);
    // Shown as money of the clerk's locale; the document's own text stays as written.
    L_Valor->setText(ValorTotal.trimmed().isEmpty() ? QString() : rtl::FormatFloat(QStringLiteral("#,###,##0.00"), ValorXML(ValorTotal)));

    // A CT-e has no volumes of its own; an NF-e's last volume gives the weights.
    if (cte) {
        PesoBruto = PesoLiquido = EspVol = QStringLiteral("0");
        // With cteMantemTransporte off, plate and state are emptied, so those of an earlier
        // document do not stay.
        if (!geracao_.cteMantemTransporte) {
            PlacaTransporte.clear();
            UFTransportadora.clear();
        }
    } else {
        const NoXml transp = DocXML.Filho("NFe/infNFe/transp");
        transp.ParaCada("vol", [&](const NoXml& vol) {
            PesoBruto = vol.Texto("pesoB");
            PesoLiquido = vol.Texto("pesoL");
            EspVol = vol.Texto("esp");
        });
        PlacaTransporte = transp.Texto("veicTransp/placa");
        UFTransportadora = transp.Texto("transporta/UF");
    }

    // The titles, and for a CT-e the documents it carries.
    carregaTitulos();
    // Has to follow carregaTitulos, which empties the table of referenced documents too.
    if (cte) carregaDocumentosReferenciados();

    // The item table, emptied at the start, is in its order of material codes.
    Confere = true;
    // Confere has just been switched on, as the last step of the load: the cell checks that return
    // at once while it is off now apply to what the clerk changes.
    atualizaDica();
    HabilitaDesabilitaColunasImpostoAuto();
}


// Appends the titles in one go. Each takes the next ContadorTitulos, so three titles after a fresh
// load get 1, 2 and 3 and leave the counter at 4. An empty list returns before the supplier is
// checked. The supplier's name is the document's NomeEmitente unless razaoSocial gives another.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereTitulos(const std::vector<TituloDocumento>& titulos,
                                                             const std::optional<QString>& razaoSocial) {
    if (titulos.empty()) return;
    // Every title is the document's supplier's: checked once, as a title's supplier is checked;
    // the document names it.
    razaoSocialFornecedorTitulo(codFornec);
    std::vector<std::vector<QVariant>> linhas;
    linhas.reserve(titulos.size());
    for (const TituloDocumento& t : titulos)
        linhas.push_back({codFornec, razaoSocial ? *razaoSocial : NomeEmitente, ContadorTitulos++, t.valor, t.numero, t.vencimento, t.aprovado});
    // The seven names stand in the order of the seven values built above; a new column has to be
    // added at the same place in both.
    RxMTitulos->AppendRecords({QStringLiteral("Fornecedor"), QStringLiteral("RazaoSocial"), QStringLiteral("Sequencial"), QStringLiteral("Valor"),
                               QStringLiteral("NumeroDuplicata"), QStringLiteral("DataVencimento"), QStringLiteral("Aprovado")},
                              linhas);
}

// Rebuilds the payable titles from one of three sources: the carrier's plan, the CT-e's own
// billing data, or the NF-e's instalments. Advances are taken off in each of them, but at
// different points: before the plan is split, or from the finished titles.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaTitulos() {
    Reabre(RxMTitulos);
    Reabre(RxMemoryDocRelacionados);
    // The grid shows the titles once they are all in.
    platform::db::ControlsOff quieto(*RxMTitulos);
    // A title whose check refuses it is not left half made.
    carregandoTitulos_ = true;
    // Runs on every way out, the early returns and exceptions included. Being declared after
    // quieto it is destroyed first, so an unfinished row is cancelled while the grid is still
    // switched off.
    rtl::ScopeExit desfaz([this] {
        carregandoTitulos_ = false;
        fornecedorLido_.reset();
        if (RxMTitulos->Editing()) RxMTitulos->Cancel();
    });
    const Decimal adiantamentos = carregaAdiantamentos();
    // A document the advances pay in full has no title of its own.
    if (adiantamentos != Decimal()) {
        const Decimal total = ValorXML(ValorTotal);
        // With a total of 1000, advances of 1000 or more leave no title, while 400 go on to be
        // deducted below. A total of zero does not count as paid, and the document's titles are
        // still read.
        if (total != Decimal() && !(adiantamentos < total)) return;
    }
    std::vector<TituloDocumento> titulos;
    auto titulo = [&titulos](const QVariant& valor, const QString& numero, const QVariant& vencimento, int aprovado) {
        titulos.push_back({valor, numero, vencimento, aprovado});
    };
    const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
    if (EspecieDocumentoXML == QLatin1String("CTe")) {
        auto& q = *Q_VerificaTransportadora;
        q.Close();
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codFornec);
        // A category not chosen yet is looked up as 0.
        q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(FSeqCategoriaEntrada.isNull() ? 0 : FSeqCategoriaEntrada.toLongLong());
        q.Open();
        titulosSomenteLeitura(false);
        // The plan applies when the query returns a row with the flag at 1; otherwise the titles
        // come from the document and stay open to editing.
        if (q.Eof() || q.FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).AsInteger() != 1) {
            titulosDoDocumentoCTe(adiantamentos);
            return;
        }
        // The carrier's plan.
        titulosSomenteLeitura(true);
        // The plan splits what the advances leave of the total.
        const Decimal total = ValorXML(ValorTotal) - adiantamentos;
        // The approval criterion is read once, from the first row, and the loop then collects one
        // rule per row. A row without NUMERO carries no instalment and is passed over.
        std::vector<payables::RegraParcelaTransportadora> regras;
        const QString criterio = q.FieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS")).AsString();
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("NUMERO")).IsNull()) continue;
            regras.push_back({.numero = int(q.FieldByName(QStringLiteral("NUMERO")).AsInteger()),
                              .percentual = q.FieldByName(QStringLiteral("PERCENTUAL")).AsDecimal(),
                              .dias_vencimento = int(q.FieldByName(QStringLiteral("DIAS_VENCIMENTO")).AsInteger())});
        }
        // Due from the emission date; nothing is retained on a document's own titles.
        if (!emissao.isValid()) throw rtl::EConvertError(QStringLiteral("'%1' não é uma data válida").arg(DataEmissao));
        // Decimal() stands for nothing retained. Instalments bear the CT-e's number, with a QDate
        // as due date, and approval is stored as 1 or 0.
        for (const payables::ParcelaTransportadora& p : payables::PlanoParcelasTransportadora(regras, total, Decimal(), emissao, criterio))
            titulos.push_back({p.valor.toString(), NumeroNota, p.vencimento, p.aprovada ? 1 : 0});
        // No deduction here: the plan was split from the total less the advances, so taking them
        // off again would count them twice.
        insereTitulos(titulos);
        return;
    }
    const NoXml cobr = DocXML.Filho("NFe/infNFe/cobr");
    cobr.ParaCadaAPartirDe("dup", [&](const NoXml& dup) {
        // A missing vDup becomes a null value, not zero, so the title is kept and
        // DescontaAdiantamentos passes over it.
        const QString valor = dup.Texto("vDup");
        titulo(valor.isEmpty() ? QVariant() : QVariant(ValorXML(valor).toString()), dup.Texto("nDup"), DataXML(dup.Texto("dVenc")), 0);
    });
    DescontaAdiantamentos(titulos, adiantamentos);
    insereTitulos(titulos);
}

// Titles of a CT-e without a carrier's plan. carregaTitulos has already emptied the table and
// switched the titles to editable.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::titulosDoDocumentoCTe(const Decimal& adiantamentos) {
    std::vector<TituloDocumento> titulos;
    auto titulo = [&titulos](const QVariant& valor, const QString& numero, const QVariant& vencimento, int aprovado) {
        titulos.push_back({valor, numero, vencimento, aprovado});
    };
    const NoXml cobr = DocXMLCTe.Filho("CTe/infCte/infCTeNorm/cobr");
    // One title per `fat` and per `dup`: the debt's total once, then each instalment with its
    // own number, due date and value (a `fat` followed by its `dup`s is the same debt).
    const NoXml fat = cobr.PrimeiroFilho("fat");
    int dups = 0;
    cobr.ParaCada("dup", [&](const NoXml& dup) {
        ++dups;
        const QString valor = dup.Texto("vDup");
        const QString venc = dup.Texto("dVenc");
        const QString numero = dup.Texto("nDup");
        // A dup without a number takes the CT-e's, and one without a due date falls due on the
        // emission date.
        titulo(valor.isEmpty() ? QVariant() : QVariant(ValorXML(valor).toString()), numero.isEmpty() ? NumeroNota : numero,
               venc.isEmpty() ? QVariant(DataEmissao) : QVariant(DataXML(venc)), 0);
    });
    // The fat makes a title just when no dup was found. A fat of 300 with two dups of 150 gives
    // two titles of 150; on its own it gives one of 300, due on the emission date. Its value is
    // vLiq, else vOrig, else, where the generation allows it, the vComp of the service components;
    // with none of them it stays null.
    if (dups == 0 && fat.Existe()) {
        QString valor = fat.Texto("vLiq");
        if (valor.isEmpty()) valor = fat.Texto("vOrig");
        if (valor.isEmpty() && geracao_.cteFaturaValorComponente) valor = DocXMLCTe.Filho("CTe/infCte/vPrest/Comp").Texto("vComp");
        titulo(valor.isEmpty() ? QVariant() : QVariant(ValorXML(valor).toString()), NumeroNota, DataEmissao, 0);
    }
    DescontaAdiantamentos(titulos, adiantamentos);
    insereTitulos(titulos);
}

// Reads the references where the CT-e layouts with infCTeNorm/infDoc keep them; the first
// generation overrides this to look under the sender.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaDocumentosReferenciados() {
    Reabre(RxMemoryDocRelacionados);
    platform::db::ControlsOff quieto(*RxMemoryDocRelacionados);
    const NoXml infDoc = DocXMLCTe.Filho("CTe/infCte/infCTeNorm/infDoc");
    infDoc.ParaCada("infNF", [&](const NoXml& nf) { insereNFReferenciada(nf); });
    infDoc.ParaCada("infNFe", [&](const NoXml& nfe) { insereNFeReferenciada(nfe); });
}

// One row for a paper note, whose data stands in the XML itself. It has no access key, so that
// field is cleared. Models 01 and 04, with or without the leading zero, give "NF" and "NFP";
// another model leaves especie unset.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereNFReferenciada(const NoXml& nf) {
    auto& r = *RxMemoryDocRelacionados;
    r.Append();
    const QString mod = nf.Texto("mod");
    r.FieldByName(QStringLiteral("chaveacesso")).Clear();
    r.FieldByName(QStringLiteral("DataEmissao")).SetValue(DataXML(nf.Texto("dEmi")));
    r.FieldByName(QStringLiteral("serie")).SetValue(nf.Texto("serie"));
    // An absent number is stored as null, not as empty text.
    r.FieldByName(QStringLiteral("Nota")).SetValue(nf.Texto("nDoc").isEmpty() ? QVariant() : QVariant(nf.Texto("nDoc")));
    r.FieldByName(QStringLiteral("Mod")).SetValue(mod);
    r.FieldByName(QStringLiteral("Valor")).SetValue(nf.Texto("vNF"));
    if (mod == QLatin1String("01") || mod == QLatin1String("1")) r.FieldByName(QStringLiteral("especie")).SetValue(QStringLiteral("NF"));
    else if (mod == QLatin1String("04") || mod == QLatin1String("4")) r.FieldByName(QStringLiteral("especie")).SetValue(QStringLiteral("NFP"));
    r.Post();
}

// The XML gives just the key of an electronic note; date, series and number come from the
// company's own records, searched by key and company. A note not found there still gets its row,
// with those three left blank.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereNFeReferenciada(const NoXml& nfe) {
    auto& r = *RxMemoryDocRelacionados;
    r.Append();
    const QString chave = nfe.Texto("chave");
    r.FieldByName(QStringLiteral("chaveacesso")).SetValue(chave);
    auto& q = *Q_BuscaNfe;
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
    q.Open();
    if (!q.Eof()) {
        r.FieldByName(QStringLiteral("DataEmissao")).SetValue(q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString());
        r.FieldByName(QStringLiteral("serie")).SetValue(q.FieldByName(QStringLiteral("SERIE")).AsString());
        r.FieldByName(QStringLiteral("Nota")).SetValue(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).Value());
    }
    r.FieldByName(QStringLiteral("especie")).SetValue(QStringLiteral("NFe"));
    r.FieldByName(QStringLiteral("Mod")).SetValue(QStringLiteral("NFe"));
    r.Post();
}


// The first value of the documentos statement is offered as the key, and the clerk may accept or
// replace it. True means that chave and xml are both filled. Cancelling or an unknown key gives
// false: xml is then untouched, but chave may have changed.
bool EscolheDocumentoArmazenado(const char* documentos, QString& chave, QByteArray& xml, const platform::db::Params& filtro) {
    chave = Sql(documentos, filtro).Text();
    if (!InputQuery(QStringLiteral("Importação de XML"), QStringLiteral("Chave de acesso do documento"), chave)) return false;
    chave = chave.trimmed();
    const QVariant texto = Sql(Q_XmlDocumentoFornecedor_SQL, {{"CHAVE", chave}}).Value();
    // A null value means that no document is stored under the key; the clerk is told, and the
    // caller gets false like after a cancel.
    if (texto.isNull()) {
        ShowMessage(QStringLiteral("Nenhum documento de fornecedor armazenado com a chave de acesso ") + chave + u'.');
        return false;
    }
    xml = texto.toString().toUtf8();
    return true;
}

// Prepares the form for a stored document and reads it, without filling the screen:
// CarregaDadosNotaFiscal does that later. The company comes before the state, which is looked up
// by it, and the kind before ExecutaWS. Digits 21 and 22 of the key give the kind, "57" for a CT-e
// and anything else for an NF-e. codigo_fornecedor is not set here.
void LeDocumentoArmazenado(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t, const QString& chave, const QByteArray& xml) {
    t.CodigoEmpresa = velmo::RetornaEmpresa().toLongLong();
    t.UfEmpresa = Sql(Q_UfEmpresa_SQL, {{"CODIGO_EMPRESA", t.CodigoEmpresa}}).Text();
    t.nChaveAcesso = chave;
    t.nEspecie = chave.mid(20, 2) == QLatin1String("57") ? QStringLiteral("CTE") : QStringLiteral("NFE");
    // The old document is deactivated before its content is exchanged, as ImportaDocumento does.
    t.XMLDocument1.Active = false;
    t.XMLDocument1.XML = xml;
    t.ExecutaWS(t.nEspecie);
}

}  // namespace purchase
