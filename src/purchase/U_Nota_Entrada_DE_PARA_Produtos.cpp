/*
 * Reworks the inherited import screen for the first-generation layouts and feeds it a supplier's
 * XML. A request enters through ImportaDocumento, which stores company, key and kind and has
 * ExecutaWS read the XML; FormShow then loads it through the inherited CarregaDadosNotaFiscal,
 * which calls back into completaCabecalho and carregaDocumentosReferenciados. The document must
 * therefore be read before the form is shown. Afterwards the cell checks wired by ligaValidacoes
 * and the category and order handlers work on the same tables, with Confere as the switch of the
 * checks.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QLayout>
#include <QVBoxLayout>

#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using platform::fiscal::NoXml;

GlobalForm<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;

namespace {

QString txt(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(Form* owner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner, kGeracaoV1) {
    F_Nota_Entrada_DE_PARA_Produtos = this;

    // The items of the note and those of its purchase orders, on two tabs.
    auto* raiz = static_cast<QVBoxLayout*>(Panel_Client->layout());
    // The base constructor has to have given Panel_Client a QVBoxLayout, as the cast above does
    // not check it. The tabs go in at position 2 of that layout, so a change in the order of the
    // inherited widgets moves them.
    pgcItens = new PageControl(Panel_Client, QStringLiteral("pgcItens"));
    tsItensNota = pgcItens->AddPage(QStringLiteral("tsItensNota"), QStringLiteral("Itens Nota"));
    tsItensCompra = pgcItens->AddPage(QStringLiteral("tsItensCompra"), QStringLiteral("Itens Compra"));
    auto* itensNota = new QVBoxLayout(tsItensNota);
    itensNota->setContentsMargins(0, 0, 0, 0);
    // Adding the grid to the tab's layout takes it out of the inherited one and makes the tab its
    // parent.
    itensNota->addWidget(cxGrid1DBBandedTableView1);
    if (auto* agrupar = findChild<QWidget*>(QStringLiteral("lblAgrupar"))) agrupar->setVisible(false);
    raiz->insertWidget(2, pgcItens, 1);

    qryItensCompra = new Query(this);
    qryItensCompra->setObjectName(QStringLiteral("qryItensCompra"));
    qryItensCompra->SetSql(QString::fromUtf8(qryItensCompra_SQL));
    // The formats are set again at each opening, since atualizaItensCompra closes and reopens this
    // query whenever the orders change.
    qryItensCompra->AfterOpen = [](DataSet& d) {
        d.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral(",0.00");
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    DS_ItensCompra = new DataSource(this, QStringLiteral("DS_ItensCompra"), qryItensCompra);
    grdItensCompra = new Grid(tsItensCompra, QStringLiteral("grdItensCompra"), DS_ItensCompra);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(grdItensCompra, {{.Caption = "Ordem Compra", .FieldName = "ORDEM_COMPRA", .Width = 90},
                                {.Caption = "Código Material", .FieldName = "CODIGO_MATERIAL", .Width = 90},
                                {.Caption = "Descrição", .FieldName = "DESCRICAO_MATERIAL", .Width = 260},
                                {.Caption = "Qtde Compra", .FieldName = "QUANTIDADE", .Width = 90, .Alignment = direita},
                                {.Caption = "Unidade", .FieldName = "CODIGO_UNIDADE_MEDIDA", .Width = 60},
                                {.Caption = "Valor Unitário", .FieldName = "VALOR_UNITARIO", .Width = 100, .Alignment = direita},
                                {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 100, .Alignment = direita}});
    grdItensCompra->ReadOnly = true;
    (new QVBoxLayout(tsItensCompra))->addWidget(grdItensCompra);

    // This layout's grid lacks the later generations' purchase, stock-unit and net-value columns.
    auto& g = *cxGrid1DBBandedTableView1;
    for (const char* c : {"ProdutoValorLiquido", "QuantidadeCompra", "UnidadeEstoque", "AgruparMaterial"})
        g.SetColumnVisible(g.ColumnIndex(QString::fromLatin1(c)), false);
    g.SetColumnCaption(g.ColumnIndex(QStringLiteral("ProdutoValor")), QStringLiteral("Valor"));
    g.SetColumnCaption(g.ColumnIndex(QStringLiteral("QuantidadeConvertida")), QStringLiteral("Quantidade"));

    // No cost distribution on the screen, no entry-tax rules.
    GBDistribuicao->setVisible(false);
    RxMemoryData->AfterScroll = nullptr;
    btnVisualizaRegrasImpostos->setVisible(false);
    RxMemoryData->OnNewRecord = nullptr;
    // The handler installed so far is kept and runs first, so the handlers and formats set by
    // ligaValidacoes replace whatever it put on the same fields. In the other order the inherited
    // settings could win.
    auto abertura = RxMemoryData->AfterOpen;
    RxMemoryData->AfterOpen = [this, abertura](DataSet& d) {
        if (abertura) abertura(d);
        ligaValidacoes(d);
    };
    ligaValidacoes(*RxMemoryData);

    // The events are pointed at this class's methods. The two order buttons still run the
    // inherited action from there and then refresh the order items; the cleared OnChange handlers
    // leave the category to be handled on exit.
    edt_CategoriaEntrada->OnExit = [this](QObject* o) { edt_CategoriaEntradaExit(o); };
    edt_CategoriaEntrada->OnChange = nullptr;
    edt_Data->OnChange = nullptr;
    B_OrdemCompra->OnClick = [this](QObject* s) { B_OrdemCompraClick(s); };
    B_LimpaOC->OnClick = [this](QObject* s) { B_LimpaOCClick(s); };
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() = default;

// Needs the fields of the item table to exist, which is why it runs once from the constructor and
// again after each opening. The rates lose their display format and so show as stored.
void TF_Nota_Entrada_DE_PARA_Produtos::ligaValidacoes(DataSet& d) {
    for (const char* c : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat.clear();
    d.FieldByName(QStringLiteral("CfopPara")).OnValidate = [this](Field& f) { RxMemoryDataCfopParaValidate(f); };
    d.FieldByName(QStringLiteral("IcmsPara")).OnValidate = [this](Field& f) {
        validaSituacao(f, Q_TributacaoIcms_SQL, "ICMS inválido.", "ICMS");
    };
    d.FieldByName(QStringLiteral("IpiPara")).OnValidate = [this](Field& f) { validaSituacao(f, Q_TributacaoIpi_SQL, "IPI inválido.", "IPI"); };
    d.FieldByName(QStringLiteral("CofinsPara")).OnValidate = [this](Field& f) {
        validaSituacao(f, Q_TributacaoPisCofins_SQL, "PIS/Cofins inválido.", "PIS/Cofins");
    };
    // The situations leave the rate columns as they are; the IPI's change checks it once more.
    d.FieldByName(QStringLiteral("IcmsPara")).OnChange = nullptr;
    d.FieldByName(QStringLiteral("CofinsPara")).OnChange = nullptr;
    d.FieldByName(QStringLiteral("IpiPara")).OnChange = [this](Field& f) { validaSituacao(f, Q_TributacaoIpi_SQL, "IPI inválido.", "IPI"); };
}

// Looks the code up with the given statement, where a null result means unknown. It returns
// quietly while Confere is off, for an empty cell and for a known code; an unknown one gets the
// message and ends in rtl::Abort, so the caller does not go on with it.
void TF_Nota_Entrada_DE_PARA_Produtos::validaSituacao(Field& f, const char* sql, const char* texto, const char* titulo) {
    if (!Confere || f.AsString().isEmpty()) return;
    if (!consultaValor(sql, {{"CODIGO", f.AsString()}}).isNull()) return;
    MessageBox(txt(texto), txt(titulo), MB_OK | MB_ICONINFORMATION);
    rtl::Abort();
}

// The entry natures of the states' kind ("DE" within the company's state, else "FE"); an accepted
// nature with a default IPI situation gives the row that situation.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate(Field& f) {
    // While Confere is off the document is still being loaded, and its values are taken without a
    // check.
    if (!Confere) return;
    const QString cfop = f.AsString().trimmed();
    if (cfop.isEmpty()) return;
    if (consultaValor(Q_PesquisaCfopEstado_SQL, {{"CNPJ", CNPJEmitente}, {"CODIGO_EMPRESA", CodigoEmpresa}, {"CFOP", cfop}}).isNull()) {
        MessageBox(txt("CFOP inválido."), QStringLiteral("CFOP"), MB_OK | MB_ICONINFORMATION);
        rtl::Abort();
    }
    // A nature without a default situation leaves IpiPara as it stands.
    const QVariant ipi = consultaValor(Q_CstPadraoIpiNatureza_SQL, {{"CFOP", cfop}});
    if (!ipi.isNull() && !ipi.toString().isEmpty()) f.Owner()->FieldByName(QStringLiteral("IpiPara")).SetValue(ipi.toString());
}

// Type 1 uses the statement that also validates a typed nature, but with CFOP null, so the search
// is not tied to one code. Types above 7 give an empty answer, and the rest go to the inherited
// search.
QString TF_Nota_Entrada_DE_PARA_Produtos::pesquisaGrade(int tipo) {
    if (tipo == 1)
        return abrePesquisa(QString::fromUtf8(Q_PesquisaCfopEstado_SQL), {{"CNPJ", CNPJEmitente}, {"CODIGO_EMPRESA", CodigoEmpresa}, {"CFOP", QVariant()}})
            .toString();
    // No account or cost-object lists on this screen.
    if (tipo > 7) return {};
    return TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::pesquisaGrade(tipo);
}

// ---- Loading.

void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(QObject* sender) {
    // Calls TF_DetailGrid5 directly, past the immediate parent. Confere stays off from here until
    // CarregaDadosNotaFiscal has finished.
    velmo::TF_DetailGrid5::FormCreate(sender);
    Confere = false;
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Returns the taker's CNPJ and, as a side effect, sets CNPJTipoCTe. The first non-empty code of
// toma3, toma03 and toma4 decides: "3", for example, reads dest/CNPJ and gives "Destinatario".
// Code "0", a missing code or an unlisted one falls through to the sender, rem/CNPJ.
QString TF_Nota_Entrada_DE_PARA_Produtos::BuscaCNPJTomadorCTe(const NoXml& ide) {
    // The later layouts' name of the element counts as this layout's.
    QString toma = ide.Texto("toma3/toma");
    if (toma.isEmpty()) toma = ide.Texto("toma03/toma");
    if (toma.isEmpty()) toma = ide.Texto("toma4/toma");
    const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
    struct Papel {
        const char *codigo, *caminho, *papel;
    };
    static const Papel papeis[] = {{"1", "exped/CNPJ", "Expedidor"},
                                   {"2", "receb/CNPJ", "Recebedor"},
                                   {"3", "dest/CNPJ", "Destinatario"},
                                   {"4", "ide/toma4/CNPJ", "Tomador"}};
    for (const Papel& p : papeis)
        if (toma == QLatin1String(p.codigo)) {
            CNPJTipoCTe = QString::fromLatin1(p.papel);
            return inf.Texto(p.caminho);
        }
    CNPJTipoCTe = QStringLiteral("Remetente");
    return inf.Texto("rem/CNPJ");
}

// Needs nEspecie and the XML in place. Both taker fields are cleared first, so an NF-e read after
// a CT-e does not keep the former taker.
void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() {
    CNPJEmitenteCTe.clear();
    CNPJTipoCTe.clear();
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(nEspecie);
    if (DocXMLCTe.Existe()) CNPJEmitenteCTe = BuscaCNPJTomadorCTe(DocXMLCTe.Filho("CTe/infCte/ide"));
}

// CarregaDadosNotaFiscal comes before the rest because it sets EspecieDocumentoXML, on which the
// tab height and the order tab depend. It throws when no document was read.
void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(QObject* sender) {
    velmo::TF_DetailGrid5::FormShow(sender);
    vImpostoEntradaAutomatico = false;
    pgcItens->SetActivePage(tsItensNota);
    CarregaDadosNotaFiscal();
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    pgcItens->setMinimumHeight(cte ? kGeracaoV1.alturaItensCTe : kGeracaoV1.alturaItensNFe);
    tsItensCompra->SetTabVisible(!cte);
    lbPreenchimento->setVisible(false);
    btnVisualizaRegrasImpostos->setVisible(false);
    atualizaItensCompra();
    // The load disables the emission date once the document has supplied it; the focus then goes
    // to edt_Data, the first date left to type.
    if (edt_DataEmi->isEnabled()) SetActiveControl(edt_DataEmi);
    else SetActiveControl(edt_Data);
}

// Called by CarregaDadosNotaFiscal after the header is read. For an NF-e that method fills just
// ValorIPINota, so ValorIPI is copied from it here; a CT-e goes the other way round.
void TF_Nota_Entrada_DE_PARA_Produtos::completaCabecalho() {
    // The document's IPI total is the note's; this layout names no municipalities of the freight.
    if (EspecieDocumentoXML == QLatin1String("NFe")) ValorIPI = ValorIPINota;
    else ValorIPINota = ValorIPI;
    cMunicipioOrigem.clear();
    cMunicipioDestino.clear();
}

// Replaces the inherited reading, which looks under infCTeNorm/infDoc. Closing and opening the
// table empties it before the rows go in.
void TF_Nota_Entrada_DE_PARA_Produtos::carregaDocumentosReferenciados() {
    RxMemoryDocRelacionados->Close();
    RxMemoryDocRelacionados->Open();
    platform::db::ControlsOff quieto(*RxMemoryDocRelacionados);
    const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
    // This layout keeps the sender's notes under the sender.
    const NoXml rem = inf.Filho("rem");
    // The paper notes come from one place, not both: if rem holds a single infNF, those under
    // infDoc are not read, so a note listed twice does not give two rows.
    if (rem.Conta("infNF") > 0) rem.ParaCada("infNF", [&](const NoXml& nf) { insereNFReferenciada(nf); });
    else inf.Filho("infCTeNorm/infDoc").ParaCada("infNF", [&](const NoXml& nf) { insereNFReferenciada(nf); });
    rem.ParaCada("infNFe", [&](const NoXml& nfe) { insereNFeReferenciada(nfe); });
}

// ---- The category and the purchase orders.

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(QObject*) {
    // The category's data is fetched while old_Categoria is 0, that is, until a first category has
    // been accepted; later exits go straight to the automatic titles. A category of zero or less
    // does nothing.
    const double categoria = mostraCategoria();
    if (categoria <= 0) return;
    if (old_Categoria == 0) {
        auto& q = *q_CategoriaEntrada;
        q.Close();
        q.SetSql(QString::fromUtf8(Q_CategoriaEntradaV2_SQL));
        q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(qint64(categoria));
        q.Open();
        // An unknown category leaves old_Categoria at 0, so the next exit from the field looks it
        // up again.
        if (q.Eof()) {
            MessageBox(QStringLiteral("Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."), MB_OK | MB_ICONINFORMATION);
            SetActiveControl(edt_CategoriaEntrada);
            rtl::Abort();
        }
        // The category is stored before buscaDeParaCategoria runs, which searches by category.
        SetSeqCategoriaEntrada(qint64(categoria));
        old_Categoria = categoria;
        buscaDeParaCategoria();
        // This layout books the document's quantities as they come.
        calcula_qtd = 0;
    }
    geraTitulosAutomaticos();
}

// Rebuilds key 0 of the selection table from the memo, one order per line, trimmed and without
// blank lines, and then reopens the query so that it reads the new selection. Clearing first drops
// orders removed from the memo.
void TF_Nota_Entrada_DE_PARA_Produtos::atualizaItensCompra() {
    velmo::LimpaClausulaIn(0);
    for (const QString& linha : Memo_OrdemCompra->Lines())
        if (!linha.trimmed().isEmpty()) velmo::InsereClausulaIn(0, linha.trimmed());
    qryItensCompra->Close();
    qryItensCompra->Open();
}

// The inherited action changes the memo, so the items are read after it; the same holds for
// B_LimpaOCClick.
void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(QObject* sender) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(sender);
    atualizaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(QObject* sender) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(sender);
    atualizaItensCompra();
}

// ---- Opened by the XML import dialog.

void TF_Nota_Entrada_DE_PARA_Produtos::ImportaDocumento(const velmo::telas::ImportaXmlDocumento& pedido) {
    // The company is set first because the next query reads its state by that code.
    CodigoEmpresa = pedido.codigoEmpresa;
    UfEmpresa = Sql(Q_UfEmpresa_SQL, {{"CODIGO_EMPRESA", CodigoEmpresa}}).Text();
    if (!pedido.chaveAcesso.isEmpty()) nChaveAcesso = pedido.chaveAcesso;
    SetChaveNFe(pedido.chaveAcesso);
    nEspecie = pedido.especie;
    // The document is deactivated before its text is replaced, and nEspecie is already set because
    // ExecutaWS chooses the reader by it.
    XMLDocument1.Active = false;
    XMLDocument1.XML = pedido.xml.toUtf8();
    ExecutaWS();
    // Runs after the reading, which supplies the two CNPJs. The code it returns is the one
    // CarregaDadosNotaFiscal looks the supplier up by; without the callback codigo_fornecedor
    // stays as it was.
    if (pedido.confere) codigo_fornecedor = pedido.confere(CNPJEmitente, CNPJDestinatario);
    limpaChaveDialogo_ = pedido.limpaChave;
}

// Registers two ways to create the screen: by name, which asks for a stored document and reads it
// before the form is returned, and for a request, which builds the bare form and leaves the
// document to ImportaDocumento.
void RegistraNotaEntradaDeParaV1() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutos),
                  [](Form* dono) -> Form* {
                      // Opened by its name: a stored supplier document of this layout, as the dialog would bring it.
                      QString chave;
                      QByteArray xml;
                      // Cancelling or giving an unknown key returns no form at all.
                      if (!EscolheDocumentoArmazenado(Q_DocumentosFornecedorV1_SQL, chave, xml)) return nullptr;
                      auto* t = Form::Create<TF_Nota_Entrada_DE_PARA_Produtos>(dono);
                      try {
                          velmo::telas::ImportaXmlDocumento pedido;
                          pedido.codigoEmpresa = velmo::RetornaEmpresa().toLongLong();
                          pedido.chaveAcesso = chave;
                          // Positions 21 and 22 of the 44-digit access key hold the document
                          // model, hence mid(20, 2): "57" is a CT-e, and anything else is read as
                          // an NF-e.
                          pedido.especie = chave.mid(20, 2) == QLatin1String("57") ? QStringLiteral("CTE") : QStringLiteral("NFE");
                          pedido.xml = QString::fromUtf8(xml);
                          t->ImportaDocumento(pedido);
                      } catch (...) {
                          // The form has not been handed to the caller yet, so it is freed here
                          // before the error goes on.
                          t->Free();
                          throw;
                      }
                      return t;
                  },
                  ModalRule::Modal, {}};
    // The dialog brings its document: nothing to ask first.
    def.createForIntent = [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_DE_PARA_Produtos>(dono); };
    def.Takes(&TF_Nota_Entrada_DE_PARA_Produtos::ImportaDocumento);
    ScreenRegistry::Register(def);
}

}  // namespace purchase
