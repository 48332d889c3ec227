// The documents the clerk links to the entry on the third-generation import screen: a return's
// occurrence bulletins, a cattle category's purchase orders, the expense contract with its
// instalment, and the colours and panels of the CT-e's related documents.
#include <QBoxLayout>
#include <QLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "purchase/ContratoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Vinculos_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using namespace platform::ui;
using platform::db::MemTable;
using platform::db::Query;
using platform::db::Sql;

namespace {

QString tv(const char* s) { return QString::fromUtf8(s); }

const char kSemFornecedor[] = "É necessário informar o fornecedor!";
const char kConfirmaExclusao[] = "Confirma exclusão do registro selecionado?";
const char kTextoNaoEncontrado[] = "Documento Referenciado não encontrado";
const char kTextoEntradaAberta[] = "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada";

// The number a free-text edit holds; 0 when it holds none.
qint64 NumeroDe(const QString& texto) {
    // Text that is not wholly a number, such as "12a", gives 0. A negative one is returned as it
    // is, so callers test for a value above 0 and not just for 0.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// What a related document's row signals: nothing, not found, an incoming note not closed, an
// outgoing note not authorised.
enum class Sinal { Nenhum, NaoEncontrado, EntradaAberta, SaidaNaoAutorizada };

// The not-found flag outranks the status. Without it an "Entrada" in status "A" signals an open
// entry, a "Saida" in status "I" signals nothing, and a type starting with neither letter is never
// signalled. The status is trimmed first, so "F " counts as "F".
Sinal SinalDocumento(int naoEncontrada, const QString& tipo, const QString& situacao) {
    // The flag covers two cases that only the type text tells apart: the exact "Não Encon." is a
    // document not found, and any other text an entry that is not closed.
    if (naoEncontrada == 1) return tipo == tv("Não Encon.") ? Sinal::NaoEncontrado : Sinal::EntradaAberta;
    if (tipo.startsWith(u'E') && situacao.trimmed() != QLatin1String("F")) return Sinal::EntradaAberta;
    if (tipo.startsWith(u'S') && situacao.trimmed() != QLatin1String("I")) return Sinal::SaidaNaoAutorizada;
    return Sinal::Nenhum;
}

SpeedButton* BotaoVinculo(QWidget* dono, const char* nome, const char* texto) {
    auto* b = new SpeedButton(dono, QString::fromLatin1(nome), tv(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

// Builds the two pick lists and the contract line inside group boxes that must already exist with
// their layouts, then wires their events. The buttons are created here, so each handler is set
// only after the call that creates its button.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaVinculos() {
    // A grid of picked rows with its add and delete buttons beside it.
    auto lista = [this](GroupBox* g, MemTable* t, const char* grade, const char* adiciona, const char* exclui,
                        std::initializer_list<GridColumn> colunas, SpeedButton*& a, SpeedButton*& e) {
        // The source is named after its table, which keeps the names of the two lists' sources
        // apart.
        auto* ds = new DataSource(this, QStringLiteral("DS_") + t->objectName(), t);
        auto* grid = new Grid(g, QString::fromLatin1(grade), ds);
        AddColumns(grid, colunas);
        // Rows change only through the two buttons, whose handlers check for duplicates and ask
        // before deleting.
        grid->ReadOnly = true;
        grid->setMinimumHeight(70);
        grid->setMaximumHeight(120);
        g->layout()->addWidget(grid);
        auto* botoes = new QVBoxLayout;
        // Both parameters are references to the screen's own button pointers, so these assignments
        // fill the members that the OnClick lines further down use.
        a = BotaoVinculo(g, adiciona, "Adiciona registro ");
        e = BotaoVinculo(g, exclui, "Exclui registro ");
        botoes->addWidget(a);
        botoes->addWidget(e);
        botoes->addStretch();
        // The cast is unchecked: the group box has to carry a box layout, or this call is
        // undefined. The grid was added before, so the buttons follow it.
        static_cast<QBoxLayout*>(g->layout())->addLayout(botoes);
        return grid;
    };
    cxGridBO = lista(gbBoletimOcorrencia, RxMemoryBO, "cxGridBO", "btnAdicionaBO", "btnExcluiBO",
                     {{.Caption = "B.O.", .FieldName = "ID_BOLETIM_OCORRENCIA_DEV", .Width = 60},
                      {.Caption = "Data", .FieldName = "DATA", .Width = 80},
                      {.Caption = "Pedido", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 60},
                      {.Caption = tv("Devolução Física"), .FieldName = "DESC_RECEPCAO_FISICA", .Width = 90},
                      {.Caption = "N.F.", .FieldName = "NF", .Width = 60},
                      {.Caption = tv("Tipo Devolução"), .FieldName = "TIPO_DEVOLUCAO", .Width = 80}},
                     btnAdicionaBO, btnExcluiBO);
    cxGridOcAnimais = lista(gbOrdemCompraAnimais, RxMemoryOcAnimais, "cxGridOcAnimais", "btnAdicionaOcAnimais", "btnExcluiOcAnimais",
                            {{.Caption = tv("Número"), .FieldName = "ID_ORDEM_COMPRA_GADO", .Width = 60},
                             {.Caption = "Pecuarista", .FieldName = "PECUARISTA", .Width = 150},
                             {.Caption = "Propriedade", .FieldName = "PROPRIEDADE", .Width = 120},
                             {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 80}},
                            btnAdicionaOcAnimais, btnExcluiOcAnimais);
    // The value's format, again each time a document reopens the table.
    auto formato = [](platform::db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral(" ,0.00;-,0.00"); };
    // The handler already on the table is captured and run first, so whatever was set on opening
    // before still happens.
    RxMemoryOcAnimais->AfterOpen = [formato, antes = RxMemoryOcAnimais->AfterOpen](platform::db::DataSet& d) {
        if (antes) antes(d);
        formato(d);
    };
    // A table that is already open will not fire AfterOpen until it is reopened, so its format is
    // set at once.
    if (RxMemoryOcAnimais->Active()) formato(*RxMemoryOcAnimais);
    btnAdicionaBO->OnClick = [this](QObject* s) { btnAdicionaBOClick(s); };
    btnExcluiBO->OnClick = [this](QObject* s) { btnExcluiBOClick(s); };
    btnAdicionaOcAnimais->OnClick = [this](QObject* s) { btnAdicionaOcAnimaisClick(s); };
    btnExcluiOcAnimais->OnClick = [this](QObject* s) { btnExcluiOcAnimaisClick(s); };

    // The contract's search, description, instalment and value between the contract and the due date.
    auto* linha = static_cast<QBoxLayout*>(gbContratoDespesas->layout());
    // The new widgets go in right after the contract edit. If that edit is at index 2, the six of
    // them take 3 to 8 in the order listed, and what followed moves behind them. An edit missing
    // from the layout gives -1 + 1 = 0, the front of the line.
    int pos = linha->indexOf(edtContrato) + 1;
    btnContrato = BotaoVinculo(gbContratoDespesas, "btnContrato", "...");
    txtContrato = new Label(gbContratoDespesas, QStringLiteral("txtContrato"));
    txtContrato->setMinimumWidth(160);
    edtParcela = new Edit(gbContratoDespesas, QStringLiteral("edtParcela"));
    edtParcela->setFixedWidth(80);
    btnParcela = BotaoVinculo(gbContratoDespesas, "btnParcela", "...");
    txtValor = new Label(gbContratoDespesas, QStringLiteral("txtValor"));
    txtValor->setMinimumWidth(70);
    for (QWidget* w : std::initializer_list<QWidget*>{btnContrato, txtContrato, new Label(gbContratoDespesas, QStringLiteral("lblParcela"), tv("Parcela")),
                                                      edtParcela, btnParcela, txtValor})
        linha->insertWidget(pos++, w);
    btnContrato->OnClick = [this](QObject* s) { btnContratoClick(s); };
    btnParcela->OnClick = [this](QObject* s) { btnParcelaClick(s); };
    edtContrato->OnExit = [this](QObject* s) { edtContratoExit(s); };
    edtParcela->OnExit = [this](QObject* s) { edtParcelaExit(s); };
    edtDataVencimento->OnExit = [this](QObject* s) { edtDataVencimentoExit(s); };
    // Lets F3 in an edit do what its search button does, but only while the button is enabled. The
    // button pointer is copied into the handler, so both buttons must exist before this is used.
    auto f3 = [](SpeedButton* b) {
        return [b](QObject*, int& k, Qt::KeyboardModifiers) {
            if (k == Qt::Key_F3 && b->isEnabled()) b->Click();
        };
    };
    edtContrato->OnKeyDown = f3(btnContrato);
    edtParcela->OnKeyDown = f3(btnParcela);

    // The colour goes by what the load found, which the grid does not show.
    AddHiddenColumns(cxGridDocReferenciados, {"NotaNaoEncontrada", "situacao"});
    // The style handler reads the hidden columns by name together with tipo_doc, so renaming one
    // of them also means changing the handler.
    cxGridDocReferenciados->OnCellStyle = [this](Grid& g, const GridCell& c) { return cxGridDBTableView1CustomDrawCell(g, c); };
}

// ---- Occurrence bulletins.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(QObject*) {
    {
        // The inner block destroys this query before the search opens; only the client's code and
        // CNPJ outlive it, in members, as the search's filters.
        Sql cliente(Q_ClienteBoletimV3_SQL, {{"ID_ENTIDADE", IdEntidade}});
        Query& c = cliente.Open();
        if (c.Eof()) {
            // The last client is forgotten before the refusal, so its code and CNPJ do not linger.
            // The reads after this block rely on Recusa not returning.
            ClienteBOCodigo = 0;
            ClienteBOCnpj.clear();
            Recusa(tv("Cliente não encontrado! "), MsgDlgType::mtWarning);
        }
        ClienteBOCodigo = c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger();
        ClienteBOCnpj = c.FieldByName(QStringLiteral("CGC")).AsString();
    }
    const QVariant escolha = velmo::PesquisaPalavras5(
        Q_PesquisaBoletimV3_SQL, {{"CODIGO_EMPRESA", CodigoEmpresa}, {"CODIGO_CLIENTE", ClienteBOCodigo}, {"CNPJ", ClienteBOCnpj}}, 1, 1, 1);
    // A search left without a choice comes back null or empty and changes nothing.
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    const qint64 boletim = escolha.toLongLong();
    auto& b = *RxMemoryBO;
    // One bulletin is linked to one entry once: a second row would link it twice.
    if (b.Locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), boletim))
        Recusa(tv("Este B.O. já foi adicionado a esta nota!"), MsgDlgType::mtWarning);
    // The items are read before Append, so a bulletin without any is refused while the list is
    // still unchanged.
    Sql itens(Q_ItensBoletimV3_SQL, {{"ID_BOLETIM_OCORRENCIA_DEV", boletim}});
    Query& i = itens.Open();
    if (i.Eof()) Recusa(tv("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "), MsgDlgType::mtWarning);
    // One row is added per bulletin, filled from the first row the query gives: a bulletin of five
    // items still adds a single line.
    b.Append();
    for (const char* c : {"ID_BOLETIM_OCORRENCIA_DEV", "DATA", "SEQUENCIAL_PEDIDO", "DESC_RECEPCAO_FISICA", "NF", "TIPO_DEVOLUCAO"})
        b.FieldByName(QString::fromLatin1(c)).SetValue(i.FieldByName(QString::fromLatin1(c)).Value());
    b.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(QObject*) {
    // The empty test comes first, so the question is not asked when there is nothing to delete.
    if (RxMemoryBO->IsEmpty() || !Confirma(tv(kConfirmaExclusao))) return;
    RxMemoryBO->Delete();
}

// ---- Cattle purchase orders.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(QObject*) {
    FocaSePuder(cxGridOcAnimais);
    const std::vector<std::pair<const char*, QVariant>> filtro{{"CODIGO_EMPRESA", CodigoEmpresa}, {"ID_ENTIDADE", IdEntidade}};
    const QVariant escolha = velmo::PesquisaPalavras5(Q_PesquisaOrdemGadoV3_SQL, filtro, 1, 4, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    const qint64 ordem = escolha.toLongLong();
    auto& o = *RxMemoryOcAnimais;
    // The link table takes an order once per entry.
    if (o.Locate(QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem))
        Recusa(tv("Esta Ordem de Compra de Animais já foi adicionada a esta nota!"), MsgDlgType::mtWarning);
    // The search returns only the order's number, so the columns to show are read here, again
    // bound to the company and the entity. If nothing comes back, the list stays as it is.
    Sql leitura(Q_OrdemGadoV3_SQL, {{"CODIGO_EMPRESA", CodigoEmpresa}, {"ID_ENTIDADE", IdEntidade}, {"ID_ORDEM_COMPRA_GADO", ordem}});
    Query& q = leitura.Open();
    if (q.Eof()) return;
    o.Append();
    // The number comes from the choice itself; only the other three columns are copied from the
    // query.
    o.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem);
    for (const char* c : {"PECUARISTA", "PROPRIEDADE", "VALOR_TOTAL"})
        o.FieldByName(QString::fromLatin1(c)).SetValue(q.FieldByName(QString::fromLatin1(c)).Value());
    o.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(QObject*) {
    if (RxMemoryOcAnimais->IsEmpty() || !Confirma(tv(kConfirmaExclusao))) return;
    RxMemoryOcAnimais->Delete();
}

// ---- The expense contract and its instalment.

namespace {

// Empties what is shown and also the title number and key kept behind it. The key matters because
// edtParcelaExit hands it to its query: left over, it would go along with the next contract's
// instalment.
void LimpaContrato(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t) {
    // The two edits are cast to their common base so that one list can hold both.
    for (CustomEdit* e : {static_cast<CustomEdit*>(t.edtContrato), static_cast<CustomEdit*>(t.edtParcela)}) e->clear();
    t.txtContrato->clear();
    t.txtValor->clear();
    t.edtDataVencimento->SetDate(QDate());
    t.NumeroTitulo.clear();
    t.SeqTituloPagar = 0;
}

}  // namespace

// Picks one of the supplier's contracts and then goes through edtContratoExit, so a picked
// contract and a typed one are handled by the same code.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(QObject*) {
    FocaSePuder(edtContrato);
    if (codFornec <= 0) {
        LimpaContrato(*this);
        Recusa(tv(kSemFornecedor), MsgDlgType::mtWarning);
    }
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaContratoNota_SQL,
                                                      {{"CODIGO_FORNECEDOR", codFornec}, {"SEQUENCIAL_NOTA_ENTRADA", QVariant()}}, 1, 1, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    edtContrato->setText(escolha.toString());
    // Setting the text does not mean the edit was left, so the exit handler is called directly to
    // read the description.
    edtContratoExit(btnContrato);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(QObject*) {
    const qint64 contrato = NumeroDe(edtContrato->text());
    // An empty, zero or unreadable contract is a way to drop the link: everything is cleared
    // without a message.
    if (contrato <= 0) {
        LimpaContrato(*this);
        return;
    }
    // The description query needs the supplier, so a contract typed before one is known is cleared
    // and refused, with the contract edit passed along to the message.
    if (codFornec <= 0) {
        LimpaContrato(*this);
        Recusa(tv(kSemFornecedor), MsgDlgType::mtWarning, edtContrato);
    }
    // Only the supplier's own contract is described, as only its own are offered.
    txtContrato->setText(Sql(DescricaoContratoFornecedor_SQL,
                             {{"ID_CONTRATO", contrato}, {"CODIGO_FORNECEDOR", codFornec}, {"SEQUENCIAL_NOTA_ENTRADA", QVariant()}})
                             .Text());
    FocaSePuder(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(QObject*) {
    FocaSePuder(edtParcela);
    const qint64 contrato = NumeroDe(edtContrato->text());
    // The instalments are searched within one contract, so without a contract number the search
    // would have nothing to filter by; the lines below rely on the refusal ending the method.
    if (contrato <= 0) Recusa(tv("É necessário informar o contrato antes de pesquisar a parcela!"), MsgDlgType::mtWarning);
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaParcelaContrato_SQL,
                                                      {{"ID_CONTRATO", contrato}, {"SEQUENCIAL_NOTA_ENTRADA", QVariant()}}, 1, 2, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // The choice is the title's key, while the edit holds the number a clerk would type, so the
    // key is translated first. edtParcelaExit then fills in the date, the value and the key, as it
    // does for typed input.
    NumeroTitulo = Sql(NumeroParcelaContrato_SQL, {{"SEQUENCIAL_TITULO_PAGAR", escolha}}).Text();
    edtParcela->setText(NumeroTitulo);
    edtParcelaExit(btnParcela);
}

// Turns the contract and the instalment number into the payable title behind them, and takes the
// due date, number, key and value from that one row so that they belong together.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(QObject*) {
    const QString parcela = edtParcela->text().trimmed();
    const qint64 contrato = NumeroDe(edtContrato->text());
    // Either part missing clears the title's number, key and value. Only an instalment without a
    // contract is refused; an empty instalment may be left freely. The clearing comes first, so it
    // holds after the refusal too.
    if (parcela.isEmpty() || contrato <= 0) {
        NumeroTitulo.clear();
        SeqTituloPagar = 0;
        txtValor->clear();
        if (!parcela.isEmpty()) Recusa(tv("É necessário informar o contrato!"), MsgDlgType::mtWarning, edtParcela);
        return;
    }
    // The key of the title already held goes along when there is one; 0 means none and is passed
    // as null, not as a key of 0.
    Sql consulta(ParcelaLivreContrato_SQL, {{"ID_CONTRATO", contrato},
                                            {"NUMERO_TITULO", parcela},
                                            {"SEQUENCIAL_TITULO_PAGAR", SeqTituloPagar > 0 ? QVariant(SeqTituloPagar) : QVariant()},
                                            {"SEQUENCIAL_NOTA_ENTRADA", QVariant()}});
    Query& p = consulta.Open();
    if (p.Eof()) return;
    edtDataVencimento->SetDate(p.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date());
    NumeroTitulo = p.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    SeqTituloPagar = p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    // There may be no navigator, hence the test; when there is one, it receives the same title
    // number the screen keeps.
    if (TF_Nota_Entrada_Novo* navegador = navegadorGravacao()) navegador->v_numero_titulo = NumeroTitulo;
    txtValor->setText(rtl::FormatFloat(QStringLiteral(",0.00"), p.FieldByName(QStringLiteral("VALOR")).AsDecimal()));
}

// Applies only to a category that works with an expense contract, and only when both dates are
// filled. The same day is accepted: with an entry on the 10th, a due date on the 10th passes and
// one on the 9th is refused.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(QObject*) {
    if (contrato_despesa != 1) return;
    const QDate vencimento = edtDataVencimento->Date();
    if (vencimento.isValid() && edt_Data->Date().isValid() && vencimento < edt_Data->Date())
        Recusa(tv("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"),
               MsgDlgType::mtWarning, edtDataVencimento);
}

// ---- The CT-e's related documents.

GridCellStyle TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(Grid& g, const GridCell& c) {
    GridCellStyle st;
    // For other kinds of document the empty style is returned, so the grid keeps its usual
    // colours.
    if (EspecieDocumentoXML != QLatin1String("CTe")) return st;
    // Uses the same rule as sinalizaDocumentosReferenciados, so a row's colour and the panels
    // agree. Red stands for a document not found or an open entry, blue for an outgoing note not
    // authorised.
    const Sinal s = SinalDocumento(g.Value(c.Record, QStringLiteral("NotaNaoEncontrada")).toInt(),
                                   g.Value(c.Record, QStringLiteral("tipo_doc")).toString(), g.Value(c.Record, QStringLiteral("situacao")).toString());
    if (s == Sinal::NaoEncontrado || s == Sinal::EntradaAberta) st.Text = QColor(Qt::red);
    if (s == Sinal::SaidaNaoAutorizada) st.Text = QColor(Qt::blue);
    return st;
}

// Walks all related documents and shows the warning panels their signals call for. It only ever
// shows a panel; rows that are in order do not hide one.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sinalizaDocumentosReferenciados() {
    if (EspecieDocumentoXML != QLatin1String("CTe")) return;
    auto& r = *RxMemoryDocRelacionados;
    // The walk moves the table's cursor, so controls are switched off for its length and the
    // record is kept for the clerk.
    platform::db::ControlsOff quieto(r, platform::db::ControlsOff::KeepRecord);
    for (r.First(); !r.Eof(); r.Next()) {
        const Sinal s = SinalDocumento(int(r.FieldByName(QStringLiteral("NotaNaoEncontrada")).AsInteger()),
                                       r.FieldByName(QStringLiteral("tipo_doc")).AsString(), r.FieldByName(QStringLiteral("situacao")).AsString());
        // A panel shown stays so: the last row's text is the one it shows.
        if (s == Sinal::NaoEncontrado || s == Sinal::EntradaAberta) {
            // Two signals share this label and panel. With a document not found in row 1 and an
            // open entry in row 3, the text ends as the open entry's.
            lbDocRefNaoEncontrado->setText(tv(s == Sinal::NaoEncontrado ? kTextoNaoEncontrado : kTextoEntradaAberta));
            pnlDocRefNaoEncontrado->setVisible(true);
        }
        // Outgoing notes have a panel of their own, so both warnings can stand side by side.
        if (s == Sinal::SaidaNaoAutorizada) pnlDocRefNaoEncontradoSaida->setVisible(true);
    }
}

}  // namespace purchase
