// The items of an order on the order detail and the item entry screen, on the demo data plus an
// open order 9500 of company 1 (customer 1, representative 9101, table 9201 of kind "UN") whose
// items are typed by each test. Products 1 and 2 are in the table (price 10, minimum 9) and in
// line 9301 released to the representative; product 3 is in the table but in line 9302, which is
// not; product 4 is outside the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QToolTip>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Demo.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/PedidoItensTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_PrecoItemPedido.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;
using orders::TF_DigitacaoPedidoDetalheProduto;
using rtl::Decimal;

namespace {

// The SQL texts in the fixture and the tests repeat 9500 as a literal, so a change of this number
// alone would open an order other than the one whose rows they write.
constexpr int Pedido = 9500;

// Fixture for the item tests. A test writes its rows with `item` and `sql`, opens the order with
// `abre`, then changes the header through `cabecalho`, works on the detail's buttons or drives the
// entry screen through `entrada`. Browser and detail share one MainTable, so a header value set by
// a test is what the detail reads, without being posted first.
class ItensPedido : public billingtest::BibliotecaClonada {
public:
    // The base set-up has to run first, because the inserts go through its session. The order
    // exists before the test body starts, but without items, so a test decides its own rows.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        sql(pedidoitensteste::kPedidoAberto);
        sql(pedidoitensteste::materiaisProdutos().toStdString());
    }
    // The detail goes before the browser, since it was created on the browser and works on the
    // browser's MainTable. Both checks allow for a test that opened neither, and the base is torn
    // down last because the forms use its session.
    void TearDown() override {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaClonada::TearDown();
    }
    // An item of order 9500: product, kind, quantity, unit price (and SQL for the rest).
    void item(int seq, int produto, const char* tipo, const char* quantidade, const char* unitario, const char* resto = "") {
        // Marker %4 stands twice, so quantity and original quantity start equal: item(1, 1, "P",
        // "0.4", "10") stores 0.4 in both. Quantity and price enter as bare SQL numbers and need a
        // decimal point, not a comma. `resto` follows the semicolon and so runs as further
        // statements after the insert. The four texts are filled in by one call, so a percent
        // marker inside `resto` is not replaced.
        sql(QStringLiteral("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
                                  "  quantidade, quantidade_original, valor_unitario, modo_embarque, expedido) VALUES (%1, 9500, %2, '%3', %4, %4, %5, 'L', 0); %6")
                       .arg(seq)
                       .arg(produto)
                       .arg(QString::fromLatin1(tipo), QString::fromLatin1(quantidade), QString::fromLatin1(unitario), QString::fromUtf8(resto))
                       .toUtf8()
                       .constData());
    }
    // Statements of the library's session, each committed on its own.
    void sql(const std::string& texto) {
        // The text is cut at every semicolon, even one inside a quoted literal, so the literals
        // passed here must not contain one. Blank pieces, such as the one after a closing
        // semicolon, are skipped.
        for (const QString& st : QString::fromStdString(texto).split(u';', Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) db().exec(st);
    }
    // Takes the day from the database's own clock function instead of the test machine's, so the
    // browser is opened on the server's day even where the two clocks or time zones differ.
    QDate hojeNoServidor() {
        return db().scalar(QStringLiteral("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))")).toDateTime().date();
    }
    // Opens the browser on the order, puts its table in edit state and shows the detail on that
    // same table. The edit state is what lets `cabecalho` set header values afterwards. Rows that
    // the screens read while opening must be written before this call. Call it once per test: a
    // second call would overwrite the pointer that TearDown frees.
    TF_DigitacaoPedidoDetalhe& abre() {
        browser = pedidoteste::abreNavegador(Pedido, hojeNoServidor());
        auto* m = browser->MainTable;
        m->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        // The table is assigned before Show, so the detail already has its order when it opens.
        d->MainTable = m;
        d->Show();
        return *d;
    }
    // The entry screen on the items as the detail opens it, without the detail's header save:
    // a new item (or the current one when `novo` is false), driven by `tela`.
    void entrada(TF_DigitacaoPedidoDetalhe& d, std::function<void(TF_DigitacaoPedidoDetalheProduto&)> tela, bool novo = true) {
        // The handler is registered before the screen is opened, because NovoRegistro and
        // AlteraRegistro run it modally and return after it closes. The callbacks in these tests
        // therefore end with B_Sair.
        script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"),
                           [tela](Form& f) { tela(static_cast<TF_DigitacaoPedidoDetalheProduto&>(f)); });
        auto* t = Form::Create<TF_DigitacaoPedidoDetalheProduto>(&d);
        if (novo) t->NovoRegistro(d.Q_Item_Pedido);
        else t->AlteraRegistro(d.Q_Item_Pedido);
        // The entry screen is freed first, then the item query is reopened, so that rows and
        // buttons of the detail match what the callback left in the database.
        t->Free();
        d.ReabreItensPedido();
    }
    // A value set here stays in the table's pending edit. MainTable->Cancel() drops it, and Edit()
    // must follow before the next one is set.
    platform::db::Field& cabecalho(const char* nome) { return browser->MainTable->FieldByName(QString::fromLatin1(nome)); }
    // Reads the row the item query stands on, so a test with several items has to Locate the one
    // it means first.
    platform::db::Field& itemAtual(TF_DigitacaoPedidoDetalhe& d, const char* nome) { return d.Q_Item_Pedido->FieldByName(QString::fromLatin1(nome)); }
    QString texto(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toString(); }
    QString texto(const QString& sql) { return db().scalar(sql).toString(); }
    // A case's rows, in a transaction of the library's session that `fimCaso` rolls back.
    void caso(const char* sql) {
        // Must be paired with `fimCaso`, otherwise the next case would start a transaction inside
        // this one. An empty text is allowed and just opens the transaction. Rows written through
        // the same session before the rollback, also by the screens, disappear with it.
        db().startTransaction();
        for (const QString& st : QString::fromUtf8(sql).split(u';', Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) db().exec(st);
    }
    void fimCaso() {
        // Without an open transaction there is nothing to roll back and the call does nothing. It
        // restores database rows, not header values or form members; the tests reset those
        // themselves.
        if (db().inTransaction()) db().rollback();
    }

    // Set by `abre` and freed in TearDown; null as long as the test has not opened the order.
    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

TEST_F(ItensPedido, TheDerivedColumnsCountUnitsOfWeighedItemsAndCancelledItemsCountNothing) {
    // Two weighed items and one sold by the unit. Their totals are 0.4 x 10 = 4, 2.5 x 10 = 25 and
    // 4 x 10.125 = 40.5, together 69.5.
    item(1, 1, "P", "0.4", "10");
    item(2, 1, "P", "2.5", "10");
    item(3, 2, "U", "4", "10.125");
    auto& d = abre();
    auto* q = d.Q_Item_Pedido;
    ASSERT_EQ(q->RecordCount(), 3);
    // Expected texts of one row; the decimal comma is the one AsString produces. The kind is the
    // derived one, where a stored "P" reads "KG" and a stored "U" reads "UN".
    struct Caso {
        int item;
        const char *quantidadeItem, *pesoItem, *tipo, *total;
    };
    // A weighed item counts whole units: 0.4 kg still counts as 1 and 2.5 kg as 3, while its
    // weight keeps the fraction. For the item sold by the unit both columns show the quantity, 4.
    for (const Caso& c : {Caso{1, "1", "0,4", "KG", "4"}, Caso{2, "3", "2,5", "KG", "25"}, Caso{3, "4", "4", "UN", "40,5"}}) {
        SCOPED_TRACE(c.item);
        // Without the right current row the comparisons below would read another item, hence the
        // ASSERT.
        ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item));
        EXPECT_EQ(itemAtual(d, "QUANTIDADE_ITEM").AsString(), QString::fromLatin1(c.quantidadeItem));
        EXPECT_EQ(itemAtual(d, "PESO_ITEM").AsString(), QString::fromLatin1(c.pesoItem));
        EXPECT_EQ(itemAtual(d, "TIPO_UNIDADE_MEDIDA").AsString(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(itemAtual(d, "VALOR_TOTAL").AsString(), QString::fromLatin1(c.total));
    }
    // The order's total is a column of the item query, so it can be read from whichever row is
    // current after the loop.
    EXPECT_EQ(itemAtual(d, "VALOR_TOTAL_GERAL_PEDIDO").AsString(), QStringLiteral("69,5"));
    // The grid shows the rows, its footer the sums, and the order's weight is below it.
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 3);
    EXPECT_EQ(d.cxGridItens->FooterText(QStringLiteral("VALOR_TOTAL")), QStringLiteral("69,50"));
    // 0.4 + 2.5 + 4 = 6.9: the weight of the order adds the unit item's 4 to the two weighed ones.
    EXPECT_EQ(d.Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).DisplayText(), QStringLiteral("6,900"));
    EXPECT_TRUE(layout::OkAt(d, QSize(1180, 760)));

    // All cancelled: the totals are 0 and every row is drawn red.
    sql("UPDATE velmo_ven.item_pedido SET rotulo = 'CANCELADO' WHERE sequencial_pedido = 9500");
    // The update went past the screen, so the query has to be reopened before it shows the new
    // label and recomputes its totals.
    d.Q_Item_Pedido->Close();
    d.Q_Item_Pedido->Open();
    for (const char* t : {"VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM", "TOTAL_PRODUTO_ENCOMENDA"}) EXPECT_EQ(itemAtual(d, t).AsFloat(), 0) << t;
    for (int r = 0; r < 3; ++r) EXPECT_EQ(d.cxGridItens->CellStyle(r, 0, false).Text, QColor(Qt::red)) << r;
}

// EstiloItem is called directly with the texts of a row, so no order is opened and no item is
// needed.
TEST_F(ItensPedido, ARowIsDrawnByItsOwnValues) {
    using E = TF_DigitacaoPedidoDetalhe;
    // `marca` switches the comparison with the minimum on. `letra` is the expected text colour and
    // `abaixo` the expected answer in the output parameter.
    struct Caso {
        const char* nome;
        const char *rotulo, *quantidade, *corte, *unitario, *minimo;
        bool selecionada, marca;
        QColor letra;
        bool abaixo;
    };
    // Prices come as display texts with a decimal comma. 8,5000 against 9,0000 is below and turns
    // red, equal prices are not below, and a price that cannot be read as a number leaves the row
    // ordinary. With `marca` false the same 8,5000 stays black and is not reported as below. Dark
    // green takes a quantity of 0 together with a cut of 5.
    const Caso casos[] = {
        {"ordinary", "", "5", "0", "10,0000", "9,0000", false, true, Qt::black, false},
        {"cancelled", "CANCELADO", "5", "0", "10,0000", "9,0000", false, true, Qt::red, false},
        {"cut to nothing", "", "0", "5", "10,0000", "9,0000", false, true, Qt::darkGreen, false},
        {"selected", "", "5", "0", "10,0000", "9,0000", true, true, Qt::white, false},
        {"under the minimum", "", "5", "0", "8,5000", "9,0000", false, true, Qt::red, true},
        {"equal to the minimum", "", "5", "0", "9,0000", "9,0000", false, true, Qt::black, false},
        {"under it while editing", "", "5", "0", "8,5000", "9,0000", false, false, Qt::black, false},
        {"a price that is no number", "", "5", "0", "x", "9,0000", false, true, Qt::black, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Reset for each case, so a result of the case before cannot carry over.
        bool abaixo = false;
        const GridRowStyle s = E::EstiloItem(QString::fromUtf8(c.rotulo), QString::fromLatin1(c.quantidade), QString::fromLatin1(c.corte),
                                             QString::fromLatin1(c.unitario), QString::fromLatin1(c.minimo), c.selecionada, c.marca, &abaixo);
        EXPECT_EQ(s.Text, c.letra);
        EXPECT_EQ(abaixo, c.abaixo);
        // The background is compared just for the selected row, whose white text needs a dark
        // ground; the other cases fix the text colour alone.
        if (c.selecionada) EXPECT_EQ(s.Background, QColor(10, 36, 106));
    }
}

TEST_F(ItensPedido, AForeignCurrencyTableShowsTotalsWithThreeDecimalsAndTheNumberOfItemsHasItsHint) {
    // The price table's index equals the company's foreign currency index, 77, which makes this a
    // foreign currency table. The rows are written before the order is opened, because the detail
    // settles formats and columns while it opens.
    sql("INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (77, 'Dólar');"
               "UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860, moeda_estrangeira1 = 77;"
               "UPDATE velmo_ven.tabela_preco SET codigo_indice = 77, variacao_unidade_vendida = 1, tipo_qtde_negociada = 'I' "
               " WHERE sequencial_tabela_preco = 9201;");
    // 2 x 10.1255 = 20.251, a total that two decimals could not show in full.
    item(1, 1, "P", "2", "10.1255");
    auto& d = abre();
    EXPECT_EQ(d.IndiceDolarTabela, 77);
    EXPECT_EQ(itemAtual(d, "VALOR_TOTAL").DisplayFormat, QStringLiteral("###,###0.000"));
    EXPECT_EQ(itemAtual(d, "VALOR_TOTAL_GERAL_PEDIDO").DisplayFormat, QStringLiteral("###,##0.000"));

    auto* g = d.cxGridItens;
    // The table varies by units sold: the opening shows the column.
    const int col = g->ColumnIndex(QStringLiteral("cxGridItensDBTVUNIDADES_VENDIDAS"));
    // An ASSERT, because a hidden column has no cell rectangle and the position computed below
    // would mean nothing.
    ASSERT_FALSE(g->View()->isColumnHidden(col));
    // Pending layout events must be handled first, otherwise visualRect could still give the
    // position from before the column was laid out.
    QApplication::processEvents();
    const QPoint em = g->View()->viewport()->mapToGlobal(g->View()->visualRect(g->View()->model()->index(0, col)).center());
    // The hover is reported to the grid directly, with the middle of the cell in screen
    // coordinates, so the hint does not depend on where the real mouse pointer is.
    g->HoverCell(0, col, em);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Base de calculo para variação de preços por unidade vendida"));
    g->HoverLeave();
}

TEST_F(ItensPedido, TheItemButtonsFollowTheOrdersState) {
    // Change and delete need a row to act on; without an item their expected states below could
    // not be told apart from an empty list.
    item(1, 1, "P", "2", "10");
    auto& d = abre();
    // One state of the order: database rows in `sql`, header values or the browser's origin in
    // `cabecalho`, then the three button states expected once the items are reopened.
    struct Caso {
        const char* nome;
        const char* sql;  // the company's configuration and the order's rows
        std::function<void(ItensPedido&)> cabecalho;
        bool adiciona, altera, exclui;
    };
    // Builds a header change to be run later. It captures the name as a pointer and not as a copy,
    // so names must be string literals, which outlive the lambda.
    auto campo = [](const char* n, QVariant v) { return [n, v](ItensPedido& t) { t.cabecalho(n).SetValue(v); }; };
    // A closed order or a child order can still have its items looked at through change, but not
    // added to or deleted from. A billed or re-billed one loses all three buttons. A lot on the
    // item has the same effect as closing. For an order by load the seal number decides: without
    // it everything stays open, with it just the change button remains.
    const Caso casos[] = {
        {"open", "", {}, true, true, true},
        {"closed", "", campo("FECHADO", 1), false, true, false},
        {"child of another order", "", campo("SEQUENCIAL_PEDIDO_ORIGEM", 101), false, true, false},
        {"billed", "", campo("CONDICAO_PEDIDO", QStringLiteral("FATURADO")), false, false, false},
        {"re-billed", "", campo("PEDIDO_REFATURADO", 1), false, false, false},
        {"an item with lots: change, no delete",
         "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES (1, 1, 1, 2)", {},
         false, true, false},
        {"by load, no seal, from the load screen", "UPDATE velmo.config_velmo SET forma_faturamento = 'R'",
         [](ItensPedido& t) { t.browser->origem = QStringLiteral("CA"); }, true, true, true},
        {"by load, sealed", "UPDATE velmo.config_velmo SET forma_faturamento = 'R'",
         [](ItensPedido& t) {
             t.browser->origem = QStringLiteral("CA");
             t.cabecalho("NUMERO_LACRE").SetAsString(QStringLiteral("L-77"));
             t.cabecalho("MODO_EMBARQUE").Clear();
         },
         false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows and header values have to be in place before ReabreItensPedido, which works out the
        // buttons from both.
        caso(c.sql);
        // From buttons all off: what a case does not switch stays off.
        for (auto* b : {d.B_Adiciona, d.B_Altera, d.B_Exclui}) b->setEnabled(false);
        // Cases that differ in their rows alone carry an empty function, and calling that would
        // throw.
        if (c.cabecalho) c.cabecalho(*this);
        d.ReabreItensPedido();
        EXPECT_EQ(d.B_Adiciona->isEnabled(), c.adiciona);
        EXPECT_EQ(d.B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(d.B_Exclui->isEnabled(), c.exclui);
        // Cancel drops the case's header values and Edit restores the state `abre` left, which the
        // next case needs for its own. The origin is a member of the browser, not a field, so it
        // is cleared separately, and the rows go with the rollback.
        browser->MainTable->Cancel();
        browser->MainTable->Edit();
        browser->origem.clear();
        fimCaso();
    }
    // "METODO_C" keeps the buttons as they are (after the closed and child steps).
    sql("UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_C'");
    // Add off with delete on is a pair that no case above produces, so finding it unchanged proves
    // that the reopening did not touch the buttons.
    d.B_Adiciona->setEnabled(false);
    d.B_Exclui->setEnabled(true);
    d.ReabreItensPedido();
    EXPECT_FALSE(d.B_Adiciona->isEnabled());
    EXPECT_TRUE(d.B_Exclui->isEnabled());
}

TEST_F(ItensPedido, AlterarPedidoRefusesClosedBilledSealedAndCancelledOrders) {
    auto& d = abre();
    // The plain open order is accepted, so each refusal below comes from the one value that was
    // changed.
    EXPECT_TRUE(d.alterarPedido());
    struct Caso {
        const char* campo;
        QVariant valor;
    };
    // Each value is enough by itself to refuse the change. CONDICAO_PEDIDO appears twice because
    // billed and cancelled are both refused.
    for (const Caso& c : {Caso{"FECHADO", 1}, Caso{"SEQUENCIAL_PEDIDO_ORIGEM", 101}, Caso{"SITUACAO_PED", QStringLiteral("Faturado")},
                          Caso{"PEDIDO_REFATURADO", 1}, Caso{"CONDICAO_PEDIDO", QStringLiteral("FATURADO")},
                          Caso{"CONDICAO_PEDIDO", QStringLiteral("CANCELADO")}, Caso{"NUMERO_LACRE", QStringLiteral("L-1")}}) {
        SCOPED_TRACE(c.campo);
        // The old value is put back after the check; otherwise the refusals would pile up and a
        // later case would pass because of an earlier one.
        const QVariant antes = cabecalho(c.campo).Value();
        cabecalho(c.campo).SetValue(c.valor);
        EXPECT_FALSE(d.alterarPedido());
        cabecalho(c.campo).SetValue(antes);
    }
    // A cancelled distribution parent with child orders may still be altered.
    sql("UPDATE velmo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 9500;"
               "UPDATE velmo_ven.pedido SET sequencial_pedido_origem = 9500 WHERE sequencial_pedido = 101;");
    cabecalho("DISTRIBUICAO_REDE").SetValue(1);
    cabecalho("CONDICAO_PEDIDO").SetAsString(QStringLiteral("CANCELADO"));
    EXPECT_TRUE(d.alterarPedido());
}

TEST_F(ItensPedido, AddingAnItemThroughTheEntryScreen) {
    auto& d = abre();
    // The forecast of a mix table must be typed first: nothing opens.
    browser->vExibirQtdeNegociadaMixProduto = true;
    cabecalho("QUANTIDADE_PREVISTA").SetValue(0);
    // The expected dialog and its answer must be queued before the press, because the message
    // appears while Press is still running.
    script.Expect("MessageDlg", QStringLiteral("Por favor Informe a Quantidade Prevista, não pode ser 0"), mrOk);
    d.B_Adiciona->Press();
    // The entry form's global pointer is still unassigned, which shows that the press stopped at
    // the message.
    EXPECT_FALSE(orders::F_DigitacaoPedidoDetalheProduto.Assigned());
    browser->vExibirQtdeNegociadaMixProduto = false;

    // A customer blocked at the authority: the item is refused before the screen shows.
    cabecalho("SITUACAO_SINTEGRA").SetAsString(QStringLiteral("B"));
    // The flag was reset above, so the forecast, still 0, no longer stops the press and the
    // customer's state is what refuses it.
    script.Expect("MessageDlg", QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"), mrOk);
    d.B_Adiciona->Press();
    cabecalho("SITUACAO_SINTEGRA").Clear();

    // The item typed and saved; a second click meanwhile does nothing.
    script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](Form& f) {
        auto& t = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
        // While the entry screen is open the button has no click handler. This is what makes the
        // second press harmless; the handler is back once the screen has closed.
        EXPECT_FALSE(d.B_Adiciona->OnClick);
        d.B_Adiciona->Press();
        // "&Grava" without a product warns and saves nothing.
        script.Expect("MessageDlg", QStringLiteral("Informe os dados antes de gravar !"), mrOk);
        t.B_Grava->Click();
        // 1001 is the product's code, not its key: the rows refer to the same product as
        // sequencial_produto 1.
        t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(1001);
        // Setting the field in code does not move the focus, so the exit handler, which checks the
        // product and fills in name, kind and shipping mode, is called by hand.
        t.Codigo_ProdutoExit(t.Codigo_Produto);
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Alcatra Bovina Resfriada"));
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("P"));
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString(), QStringLiteral("L"));
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), 0);  // the price is typed
        t.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(12.5);
        t.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO")).SetValue(10.2);
        t.B_Grava->Click();
    });
    // The callback above runs inside this call, so everything after it sees the screen closed and
    // the item saved.
    d.B_Adiciona->Press();
    EXPECT_FALSE(orders::F_DigitacaoPedidoDetalheProduto.Assigned());
    EXPECT_TRUE(d.B_Adiciona->OnClick);
    // The last number is the original quantity, which the new item takes from the typed one. The
    // zeros come from the columns' scales: three decimals for quantities, four for the price.
    EXPECT_EQ(texto("SELECT quantidade || ' ' || valor_unitario || ' ' || tipo_unidade_medida || ' ' || quantidade_original "
                    "FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500"),
              QStringLiteral("12.500 10.2000 P 12.500"));
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 1);
    // 12.5 x 10.2 = 127.5, read from the reopened query and not from the entry screen.
    EXPECT_EQ(itemAtual(d, "VALOR_TOTAL").AsString(), QStringLiteral("127,5"));
    // With an item the representative and the customer are fixed.
    EXPECT_FALSE(d.DBEdit4->isEnabled());
}

TEST_F(ItensPedido, AFailingNewStaysOnTheItemWithoutAMessage) {
    auto& d = abre();
    script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](Form& f) {
        auto& t = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
        t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(1001);
        t.Codigo_ProdutoExit(t.Codigo_Produto);
        t.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(1e14);  // beyond the column
        t.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO")).SetValue(1);
        // B_Novo first saves the current item and goes on to an empty one if that worked. The save
        // fails on the quantity, so the product code is still there, the table is still being
        // edited and Gravou stays false. No dialog is queued, since the failure brings none.
        t.B_Novo->Click();
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), QStringLiteral("1001"));
        EXPECT_TRUE(t.MainTable->Editing());
        EXPECT_FALSE(t.Gravou);
        t.B_Sair->Click();
    });
    d.B_Adiciona->Press();
    // The count confirms that leaving with B_Sair did not store the failed item either.
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500"), QStringLiteral("0"));
}

TEST_F(ItensPedido, DeletingRemovesTheItemItsExportLinesAndItsDistributionRowTogether) {
    // Both items get an export line and a distribution row of their own, so deleting one can be
    // checked without the other's rows hiding a leftover.
    item(1, 1, "P", "2", "10",
         "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, sequencial_item_pedido) "
         "  VALUES (1, 9500, 1, 1);"
         "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido) VALUES (9500, 1);");
    item(2, 2, "P", "3", "10",
         "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, sequencial_item_pedido) "
         "  VALUES (2, 9500, 2, 2);"
         "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido) VALUES (9500, 2);");
    auto& d = abre();
    // Clicks the grid row that holds the item, which makes it the row B_Exclui works on. The
    // ASSERT leaves just this lambda, not the test, and requires it to return void.
    const auto clicaItem = [&](long long item) {
        ASSERT_TRUE(testes::clicaLinhaCom(d.cxGridItens, *d.Q_Item_Pedido, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
    };
    // Gives three digits: the item's rows, its export lines and its distribution rows. "111" means
    // that everything is there and "000" that everything is gone; a mixture such as "011" would
    // show a delete done by halves.
    auto restam = [&](int it) {
        return texto(QStringLiteral("SELECT CAST((SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = %1) AS text) || "
                                    "CAST((SELECT count(*) FROM velmo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = %1) AS text) || "
                                    "CAST((SELECT count(*) FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = %1) AS text)")
                         .arg(it));
    };
    clicaItem(1);
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), mrYes);
    EXPECT_TRUE(d.B_Exclui->Press());
    // Done tells that the queued question was really asked, so the delete did not skip the
    // confirmation.
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(restam(1), QStringLiteral("000"));
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 1);

    // The item's own delete fails (the expedition took a box of it while the order was open): all
    // three stay, and the clerk is told why.
    clicaItem(2);
    // The button's state was worked out before the lot below exists. If the lot were inserted
    // before the items are read, the button would be off and the failing delete could not be
    // reached.
    ASSERT_TRUE(d.B_Exclui->isEnabled());
    sql("INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES (99, 2, 2, 3)");
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), mrYes);
    QString erro;
    // The text is copied out inside the handler because the error form is open just while it runs;
    // the comparison follows after the press.
    script.ExpectModal("F_Erro", [&erro](Form& e) {
        erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
        static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
    });
    d.B_Exclui->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(erro, QStringLiteral("Registro relacionado a outro cadastro. Operação não permitida!"));
    // The export line and the distribution row are still there although the item's own delete was
    // what failed, so the three deletes stand or fall together.
    EXPECT_EQ(restam(2), QStringLiteral("111"));
    // The click handler is back even after the failure, so the clerk can press the button again.
    EXPECT_TRUE(d.B_Exclui->OnClick);
}

TEST_F(ItensPedido, TheEntryScreenLocksWhatTheOrdersStateFixes) {
    // The quantity lock is set on the item for the whole test. In the open order the quantity can
    // still be typed, so the lock has effect just when the order re-bills a return.
    item(1, 1, "P", "2", "10", "UPDATE velmo_ven.item_pedido SET trava_qtde_item_refaturado = 1 WHERE sequencial_item_pedido = 1;");
    auto& d = abre();
    // The flags tell whether the product, kind, quantity and price can be typed, and whether the
    // re-billing panel is shown.
    struct Caso {
        const char* nome;
        const char* sql;
        std::function<void(ItensPedido&)> cabecalho;
        bool produto, tipo, quantidade, preco, refaturamento;
    };
    // The screen opens on an existing item, so product and kind are fixed even in the open order.
    // Closed and child orders fix quantity and price too. Re-billing a return leaves the price
    // open but not the quantity.
    const Caso casos[] = {
        {"open", "", {}, false, false, true, true, false},
        {"closed", "", [](ItensPedido& t) { t.cabecalho("FECHADO").SetValue(1); }, false, false, false, false, false},
        {"child", "", [](ItensPedido& t) { t.cabecalho("SEQUENCIAL_PEDIDO_ORIGEM").SetValue(101); }, false, false, false, false, false},
        {"re-billing a return",
         "INSERT INTO velmo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido) VALUES (1, 101);"
         "INSERT INTO velmo_ven.devolucao_pedido_refaturado VALUES (1, 9500);",
         {}, false, false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caso(c.sql);
        if (c.cabecalho) c.cabecalho(*this);
        entrada(
            d,
            [&](TF_DigitacaoPedidoDetalheProduto& t) {
                EXPECT_EQ(t.Codigo_Produto->isEnabled(), c.produto);
                EXPECT_EQ(t.dbRgTipoUnidadeMedida->isEnabled(), c.tipo);
                EXPECT_EQ(t.DBEdit2->isEnabled(), c.quantidade);
                EXPECT_EQ(t.DBEdit3->isEnabled(), c.preco);
                // isVisibleTo asks whether the panel would show together with its form, so the
                // answer does not depend on the window itself being on the screen.
                EXPECT_EQ(t.pnlRefaturamento->isVisibleTo(&t), c.refaturamento);
                // The entry screen works with the stored kind "P", while the detail's list shows
                // the derived "KG" for the same item.
                EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("P"));
                // Cancel comes before B_Sair, so the screen closes without a pending edit and the
                // item stays the same for the next case.
                t.MainTable->Cancel();
                t.B_Sair->Click();
            },
            false);
        browser->MainTable->Cancel();
        browser->MainTable->Edit();
        fimCaso();
    }
}

TEST_F(ItensPedido, TheProductExitChecksTableLineAndBlock) {
    auto& d = abre();
    // `aborta` tells whether the exit handler throws EAbort, and `aceito` whether the product code
    // is still in the field afterwards. The two are independent.
    struct Caso {
        const char* nome;
        const char* sql;
        int produto;
        const char* aviso;  // the warning, or null
        bool aborta, aceito;
    };
    // A product outside the table, also for lack of the order's payment condition or of a place on
    // the return note, is warned about, cleared and aborted. A line that is not released warns and
    // clears without aborting. A blocked material aborts but leaves the code in the field. Of
    // several block entries the one with the latest date counts, so the same two dates give
    // opposite results when the states are swapped.
    const Caso casos[] = {
        {"in the table and the line", "", 1001, nullptr, false, true},
        {"outside the table", "", 1004, "Este produto não pertence à tabela de preço selecionada ! ", true, false},
        {"a CO table without the order's condition",
         "UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CO' WHERE sequencial_tabela_preco = 9201;"
         "UPDATE velmo_ven.item_preco SET sequencial_condicao_pagamento = 2 WHERE sequencial_tabela_preco = 9201",
         1001, "Este produto não pertence à tabela de preço selecionada ! ", true, false},
        {"a return note limits to its products",
         "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (9600);"
         "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (9601, 9600, 'MAT2')",
         1001, "Este produto não pertence à tabela de preço selecionada ! ", true, false},
        {"a line not released", "", 1003, "Este produto pertence a uma linha que não está liberada para o agente.", false, false},
        {"blocked, then released: accepted",
         "INSERT INTO velmo_mat.historico_bloqueio_material VALUES ((SELECT codigo_material FROM velmo_ven.produto WHERE sequencial_produto = 1), "
         " '2026-01-01', 'B'), ((SELECT codigo_material FROM velmo_ven.produto WHERE sequencial_produto = 1), '2026-02-01', 'L')",
         1001, nullptr, false, true},
        {"released, then blocked",
         "INSERT INTO velmo_mat.historico_bloqueio_material VALUES ((SELECT codigo_material FROM velmo_ven.produto WHERE sequencial_produto = 1), "
         " '2026-01-01', 'L'), ((SELECT codigo_material FROM velmo_ven.produto WHERE sequencial_produto = 1), '2026-02-01', 'B')",
         1001, nullptr, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caso(c.sql);
        // Header values cannot come from the case's SQL, since the order is already open. They are
        // chosen by the start of the case's name, so renaming a case can silently take its setting
        // away.
        if (QString::fromUtf8(c.nome).startsWith(QStringLiteral("a return"))) cabecalho("NOTA_DEVOLUCAO").SetValue(9600);
        if (QString::fromUtf8(c.nome).startsWith(QStringLiteral("a CO"))) cabecalho("TIPO_PRECO").SetAsString(QStringLiteral("CO"));
        entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            if (c.aviso) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), mrOk);
            // Just the case whose name starts with "released" ends in a blocked state; "blocked,
            // then released" does not match. This warning arrives as a MessageBox and is therefore
            // answered with IDOK, not mrOk.
            if (QString::fromUtf8(c.nome).startsWith(QStringLiteral("released")))
                script.Expect("MessageBox", QStringLiteral("Não é possível realizar esta operação com um material bloqueado"), IDOK);
            t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(c.produto);
            // EAbort is an expected outcome here and is caught on the spot, so the field can still
            // be checked and the screen closed. Another exception would not be caught.
            bool abortou = false;
            try {
                t.Codigo_ProdutoExit(t.Codigo_Produto);
            } catch (const rtl::EAbort&) {
                abortou = true;
            }
            EXPECT_EQ(abortou, c.aborta);
            EXPECT_EQ(!t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull(), c.aceito);
            t.MainTable->Cancel();
            t.B_Sair->Click();
        });
        // The header's edit is not cancelled between the cases of this test, so both fields are
        // cleared by hand; otherwise the next case would still be limited to the return note.
        cabecalho("NOTA_DEVOLUCAO").Clear();
        cabecalho("TIPO_PRECO").Clear();
        fimCaso();
    }
}

TEST_F(ItensPedido, TheUnitPriceComesFromTheTableReleaseAndAgreement) {
    auto& d = abre();
    struct Caso {
        const char* nome;
        const char* sql;
        const char *preco, *rotulo;
    };
    // Price 10 and minimum 9 give 9: the minimum is what counts as the table's price, and the
    // label repeats it as "Valor Tabela". A released price wins over an agreement, an agreement
    // over a promotion and a promotion over the table. Two cases hold both a lower and a higher
    // rank, so the order is tested and not just the single prices. The plain table price has no
    // label.
    const Caso casos[] = {
        {"the minimum stands for the table", "", "9", ""},
        {"promotional", "UPDATE velmo_ven.item_preco SET preco_promocao = 8.5 WHERE sequencial_produto = 1", "8,5",
         "(*Preço Promocional*) - Valor Tabela: 9,0000"},
        {"agreement beats promotional",
         "UPDATE velmo_ven.item_preco SET preco_promocao = 8.5 WHERE sequencial_produto = 1;"
         "INSERT INTO velmo_ven.acordo_comercial_preco VALUES (1, 1, '2020-01-01', NULL, 9.25)",
         "9,25", "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 9,0000"},
        {"released beats agreement",
         "INSERT INTO velmo_ven.acordo_comercial_preco VALUES (1, 1, '2020-01-01', NULL, 9.25);"
         "INSERT INTO velmo_ven.preco_liberado_cliente VALUES (1, 1, 9201, NULL, 8.1235)",
         "8,1235", "(*Preço Liberado*) - Valor Tabela: 9,0000"},
    };
    // The table's kind does not let the price be typed: the product exit prices the item.
    sql("INSERT INTO velmo_ven.tipo_tabela VALUES (1, 'Fixa', 0); UPDATE velmo_ven.tabela_preco SET id_tipo_tabela = 1 WHERE sequencial_tabela_preco = 9201");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caso(c.sql);
        entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(1001);
            t.Codigo_ProdutoExit(t.Codigo_Produto);
            EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO")).AsString(), QString::fromLatin1(c.preco));
            EXPECT_EQ(t.lb_descricao_preco->text(), QString::fromUtf8(c.rotulo));
            t.MainTable->Cancel();
            t.B_Sair->Click();
        });
        fimCaso();
    }
}

TEST_F(ItensPedido, AShippedQuantityIsAcceptedEqualAndRefusedBelow) {
    // The shipped quantity is kept in quantidade_peso. It equals the ordered 10, so the first
    // check below meets the exact limit.
    item(1, 1, "P", "10", "10", "UPDATE velmo_ven.item_pedido SET quantidade_peso = 10, expedido = 1 WHERE sequencial_item_pedido = 1;");
    auto& d = abre();
    entrada(
        d,
        [&](TF_DigitacaoPedidoDetalheProduto& t) {
            EXPECT_NO_THROW(t.VerificaExpedicao());
            // 9.5 is below the shipped 10 and is refused, while the unchanged 10 passed just
            // before.
            t.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(9.5);
            try {
                t.VerificaExpedicao();
                // Reached when nothing was thrown; without it a missing refusal would pass
                // unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const std::exception& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          QStringLiteral("Este Item está Expedido. Somente quantidades maiores do que a expedida (10,000) serão aceitas."));
            }
            // The quantity is still 9.5: with the origin "BO" the same value passes, so the check
            // depends on where the order was opened from. The origin is cleared afterwards because
            // it belongs to the browser.
            browser->origem = QStringLiteral("BO");
            EXPECT_NO_THROW(t.VerificaExpedicao());
            browser->origem.clear();
            t.MainTable->Cancel();
            t.B_Sair->Click();
        },
        false);
}

TEST_F(ItensPedido, TheCommissionRightRefusesLoweringOrRaisingByMode) {
    auto& d = abre();
    struct Caso {
        const char* nome;
        const char* sql;
        double valor;
        const char* mensagem;
    };
    // Measured against an old commission of 2: in mode 0 a change to 1.5 is refused and 2.5
    // passes, in mode 1 it is the other way round. Without the right to see commissions the 1.5
    // that mode 0 refuses goes through with no message.
    const Caso casos[] = {
        {"mode 0 lowers", "UPDATE velmo_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 0 WHERE codigo_funcionario = 9801",
         1.5, "Usuário não possui permissão para reduzir o percentual de comissão!"},
        {"mode 0 raises", "UPDATE velmo_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 0 WHERE codigo_funcionario = 9801",
         2.5, nullptr},
        {"mode 1 raises", "UPDATE velmo_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 1 WHERE codigo_funcionario = 9801",
         2.5, "Usuário não possui permissão para aumentar o percentual de comissão!"},
        {"mode 1 lowers", "UPDATE velmo_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 1 WHERE codigo_funcionario = 9801",
         1.5, nullptr},
        {"not seeing commissions", "UPDATE velmo_rh.funcionario SET permite_visualizar_comissao = 0, modo_alteracao_comissao = 0 WHERE codigo_funcionario = 9801",
         1.5, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Committed and not rolled back. This is harmless between the cases because each one sets
        // both columns and so does not depend on the one before.
        sql(c.sql);
        entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            // The old value is set by hand, so the comparison does not depend on a product or its
            // commission having been loaded.
            t.OldComissao = 2;
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), mrOk);
            EXPECT_EQ(t.ValidaPermissaoUsuario(c.valor), c.mensagem == nullptr);
            t.MainTable->Cancel();
            t.B_Sair->Click();
        });
    }
}

TEST_F(ItensPedido, AnItemsOwnPriceTableIsCheckedAgainstTheOrder) {
    // Table 9202 is the representative's too; each case sets its kind and rows.
    sql("UPDATE velmo.config_velmo SET multi_tabela_app_pedido = 1;"
        "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
        "  (9202, 9202, 'Tabela Varejo', 1, 'UN'), (9203, 9203, 'Tabela do Cliente', 1, 'UN');"
        "INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (9101, 9202);"
        "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) VALUES (9202, 1, 12, 11)");
    auto& d = abre();
    struct Caso {
        const char* nome;
        const char* sql;
        const char* aviso;  // null: accepted
        bool depoisDeEscolher = false;  // the rows change after the choice, as before a later save
    };
    // Kind "UN" asks for no payment condition. "CA" needs the order's condition listed for the
    // table, and "CO" needs it on the item price itself; the order's condition is 1. Of several
    // occurrences the latest date decides whether the table is blocked. Once the customer has a
    // table of its own, 9203, the representative's 9202 no longer fits the order.
    const Caso casos[] = {
        {"one price for any condition", "", nullptr},
        {"by condition, without the order's", "UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 9202",
         "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"},
        {"by condition, with the order's",
         "UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 9202;"
         "INSERT INTO velmo_ven.tabela_preco_condicao VALUES (9202, 1)",
         nullptr},
        {"by item price of the order's condition",
         "UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CO' WHERE sequencial_tabela_preco = 9202;"
         "UPDATE velmo_ven.item_preco SET sequencial_condicao_pagamento = 1 WHERE sequencial_tabela_preco = 9202",
         nullptr},
        {"by item price of another condition", "UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CO' WHERE sequencial_tabela_preco = 9202",
         "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"},
        {"released, then blocked",
         "INSERT INTO velmo_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao) VALUES (9202, '2026-01-01', 'L'), "
         " (9202, '2026-02-01', 'B')",
         "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"blocked, then released",
         "INSERT INTO velmo_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao) VALUES (9202, '2026-01-01', 'B'), "
         " (9202, '2026-02-01', 'L')",
         nullptr},
        {"the customer has tables of its own", "INSERT INTO velmo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (1, 9203)",
         "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // For the late case the transaction is opened without rows, so table 9202 can first be
        // chosen without a warning.
        caso(c.depoisDeEscolher ? "" : c.sql);
        entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            EXPECT_TRUE(t.pnlTabelaPreco->isVisibleTo(&t));
            EXPECT_TRUE(t.cmbTabelaPreco->isEnabled());
            // A new item starts on the order's table.
            EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsInteger(), 9201);
            EXPECT_EQ(t.cmbTabelaPreco->currentText(), QStringLiteral("Tabela Atacado"));
            t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(1001);
            if (c.aviso && !c.depoisDeEscolher) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), mrOk);
            // Choosing the table runs the check, so a queued warning has to be used up by the time
            // this call returns.
            t.cmbTabelaPreco->ChooseKey(9202);
            EXPECT_TRUE(script.Done());
            // Another table: the product must be entered again.
            EXPECT_EQ(t.vSequencialTabelaPreco, 9202);
            EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull());
            if (c.depoisDeEscolher) {
                // Empty pieces are not skipped here, so the late case's SQL must not end with a
                // semicolon. The statements join the open transaction and go with its rollback.
                for (const QString& st : QString::fromUtf8(c.sql).split(u';')) db().exec(st);
                script.Expect("MessageDlg", QString::fromUtf8(c.aviso), mrOk);
                // The check that just warned at the choice also aborts when it is called on its
                // own, which keeps the item from being saved with a table that no longer fits.
                EXPECT_THROW(t.validaTabelaPrecoItem(), rtl::EAbort);
            }
            t.MainTable->Cancel();
            t.B_Sair->Click();
        });
        fimCaso();
    }
}

TEST_F(ItensPedido, TheBillingCriteriaSearchAndCheckTheirCodes) {
    // The parameter switches the billing tab on. 'CX' is inserted where it is missing, so the test
    // works with or without it in the demo data. Its conversion is given to MAT2, the material
    // behind product code 1002.
    sql("UPDATE velmo_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao) SELECT 'CX', 'CAIXA' "
        " WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'CX');"
        "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES ('MAT2', 'CX', 20)");
    auto& d = abre();
    entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
        EXPECT_TRUE(t.TabSheet3->TabVisible());
        // F3 in the product edit searches the table's products and returns the code.
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            // Walks the result until the code in its second column is 1002. If the code is missing
            // the loop ends at Eof, and the comparison after the search fails instead of the loop
            // running on.
            for (p.Query->First(); !p.Query->Eof() && p.Query->Fields(1).AsInteger() != 1002;) p.Query->Next();
            p.B_OK->Click();
        });
        int f3 = Qt::Key_F3;
        // The key handler is called directly, so the search opens without the edit having the
        // focus.
        t.Codigo_Produto->OnKeyDown(t.Codigo_Produto, f3, Qt::NoModifier);
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsInteger(), 1002);
        // The billing product by its search; then its units.
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            for (p.Query->First(); !p.Query->Eof() && p.Query->Fields(1).AsInteger() != 1002;) p.Query->Next();
            p.B_OK->Click();
        });
        t.b_DescFaturamento->Click();
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO_FATURAMENTO")).AsInteger(), 1002);
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("NOME_PRODUTO_FATURAMENTO")).AsString(),
                  texto("SELECT descricao FROM velmo_ven.produto WHERE codigo_produto = 1002"));
        QStringList unidades;
        script.ExpectModal("F_PesquisaGlobal5", [&unidades](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            // Collects the whole list before choosing, to show that the search offers the
            // product's conversion units and no others.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) unidades << p.Query->Fields(1).AsString();
            // The loop has run to the end of the result, so the query goes back to its first row;
            // B_OK takes the current one.
            p.Query->First();
            p.B_OK->Click();
        });
        t.btnUnidade->Click();
        EXPECT_EQ(unidades, QStringList{QStringLiteral("CX")});
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).AsString(), QStringLiteral("CAIXA"));
        // A unit outside the conversions is refused and its description cleared.
        t.MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).SetAsString(QStringLiteral("KG"));
        script.Expect("MessageDlg",
                      QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
                                     "cadastro de produto."),
                      mrOk);
        // The field was set in code, so the exit is called by hand. It warns first and then
        // aborts, which keeps the user on the unit.
        EXPECT_THROW(t.DBEdit6Exit(t.DBEdit6), rtl::EAbort);
        EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).IsNull());
        t.MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).Clear();
        // An empty unit is accepted: no dialog is queued and nothing is thrown. This also leaves
        // the screen without a refused unit before it is closed.
        t.DBEdit6Exit(t.DBEdit6);
        t.MainTable->Cancel();
        t.B_Sair->Click();
    });
}

TEST_F(ItensPedido, TheCommissionTabListsTheOrdersEntries) {
    item(1, 1, "P", "2", "10");
    // One credit of 20 (2 % of 1000) and one debit of 5 (2 % of 250), both on order 9500.
    sql("INSERT INTO velmo_fin.especie_comissao (id_especie_comissao, nome) VALUES (9901, 'Venda');"
        "INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, id_especie_comissao, data_criacao, data, "
        "  operacao, documento, valor_base, aliquota_comissao, valor) VALUES "
        "  (1, 9500, 9901, '2026-03-01', '2026-03-02', 'C', '9500', 1000, 2, 20), (2, 9500, 9901, '2026-03-05', '2026-03-06', 'D', '9500', 250, 2, 5)");
    auto& d = abre();
    EXPECT_TRUE(d.tabComissao->TabVisible());
    ASSERT_TRUE(testes::clicaAba(d.tabComissao));
    // The page change handler is called explicitly, so the comparison of the grid's rows does not
    // rest on the click alone.
    d.PageControl1Change(d.PageControl1);
    EXPECT_EQ(d.cxGridComissao->ViewRowCount(), 2);
    // The debit is subtracted: 20 - 5 = 15, where a plain sum would give 25. The comparison is
    // made in Decimal and therefore exact.
    EXPECT_EQ(d.Q_ItemComissao->FieldByName(QStringLiteral("VALOR_COMISSAO_TOTAL")).AsDecimal(), Decimal::fromString(QStringLiteral("15")));
    EXPECT_TRUE(layout::OkAt(d, QSize(1180, 760)));
}

// Plain TEST without the fixture: the function works on its arguments alone and needs neither
// database nor form.
TEST(PrecoItemPedido, UnitsOfAWeighedItem) {
    using orders::precoitem::UnidadesMedias;
    struct Caso {
        const char *quilos, *peso;
        long long unidades;
    };
    // Kilos divided by the average weight, rounded to the nearest unit: 10 / 3 = 3.33 gives 3 and
    // 10.5 / 3 = 3.5 gives 4. A positive quantity counts at least 1, so 0.5 / 3 = 0.17 gives 1 and
    // not 0. No kilos give 0, and an average weight of 0 gives 0 instead of a division by zero.
    for (const Caso& c : {Caso{"10", "3", 3}, Caso{"10.5", "3", 4}, Caso{"0.5", "3", 1}, Caso{"0", "3", 0}, Caso{"10", "0", 0}}) {
        SCOPED_TRACE(std::string(c.quilos) + " / " + c.peso);
        EXPECT_EQ(UnidadesMedias(Decimal::fromString(QString::fromLatin1(c.quilos)), Decimal::fromString(QString::fromLatin1(c.peso))), c.unidades);
    }
}

TEST(PrecoItemPedido, TheTotalRoundsCentsToEvenExceptInTheForeignCurrency) {
    using orders::precoitem::TotalItem;
    // `porQuilo` decides whether `peso` enters the total, and `estrangeira` whether the rounding
    // to cents is left out.
    struct Caso {
        const char *quantidade, *unitario, *desconto;
        bool porQuilo;
        const char* peso;
        bool estrangeira;
        const char* total;
    };
    // Halves go to the even cent: 0.125 becomes 0.12 and 0.375 becomes 0.38, so rounding halves up
    // would fail the first case. The foreign currency keeps 0.125. Priced by the kilo, 3 pieces of
    // 2.5 at 10 make 75. The discount is a percentage: 30 less 10 % is 27, and the weight of 0
    // does not matter there because the price is not by the kilo.
    const Caso casos[] = {
        {"1", "0.125", "0", false, "0", false, "0.12"},
        {"1", "0.375", "0", false, "0", false, "0.38"},
        {"1", "0.125", "0", false, "0", true, "0.125"},
        {"3", "10", "0", true, "2.5", false, "75.00"},
        {"3", "10", "10", false, "0", false, "27.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        const Decimal t = TotalItem(Decimal::fromString(QString::fromLatin1(c.quantidade)), Decimal::fromString(QString::fromLatin1(c.unitario)),
                                    Decimal::fromString(QString::fromLatin1(c.desconto)), c.porQuilo, Decimal::fromString(QString::fromLatin1(c.peso)),
                                    c.estrangeira);
        EXPECT_EQ(t, Decimal::fromString(QString::fromLatin1(c.total)));
    }
}
