// Orders of the browser put on loads (on a clone of the demo data: every action commits), with
// the browser's state filled by hand: company 3 of the simplified expedition, its orders 201 to
// 207 closed, and two butcher-agent orders (2701, 2702) of the agent's own customer.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QTableView>

#include <thread>

#include <unistd.h>

#include "billing/FakeServidorDocumentos.h"
#include "billing/FaturamentoTeste.h"
#include "fixtures/Grade.h"
#include "fixtures/Numero.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "loads/U_AdicionaPedidoRomaneio.h"
#include "loads/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "fixtures/TestDb.h"
#include "platform/db/Database.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using loads::TF_AdicionaPedidoRomaneio;

namespace {

// Base data for the tests built on the fixture, run on top of the demo data. The two new orders
// get numbers 22701 and 22702 (key plus 20000) and items 27011 and 27021 (key times 10 plus 1).
// Their issue date is today by velmo.sysdate(), cut to midnight, so it falls inside the date
// window that SetUp gives the browser state. They are inserted already closed, since the UPDATE
// above them runs first and cannot reach them.
const char kDados[] = R"SQL(
UPDATE velmo_ven.pedido SET fechado = 1 WHERE codigo_empresa = 3;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, sequencial_regiao_venda, situacao, fechado, codigo_modalidade_frete, data_emissao)
SELECT s, s + 20000, 3, 8, 2, 1, 1, 'A', 1, 0, date_trunc('day', velmo.sysdate()) FROM unnest(ARRAY[2701, 2702]) s;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_peso, expedido, modo_embarque, tipo_unidade_medida, valor_unitario)
SELECT s * 10 + 1, s, 1, 100, 100, 0, 'B', 'P', 10 FROM unnest(ARRAY[2701, 2702]) s;
UPDATE velmo_fin.regiao_venda SET nome = descricao;
)SQL";

}  // namespace

// The tests share one pattern: change the clone with adminSql, set the browser state in digitacao,
// open the screen with abre(), pick rows with seleciona(), queue the expected dialogs in script,
// press a button through clica(), then read the tables back with valor() or carga(). The order
// matters. Dialog answers must be queued before the press that raises them, and digitacao must be
// filled before abre(), which hands it to the screen.
class AdicionaPedidoRomaneio : public billingtest::BibliotecaClonada {
protected:
    // The base SetUp comes first because adminSql() and db() work on the clone it prepares. The
    // 30-day window is counted from the database's own date, not the machine's, so it agrees with
    // the issue dates kDados writes even if the two clocks differ. The user name is kept in upper
    // case because loads are matched on upper(session_user).
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql(kDados);
        usuario = db().scalar("SELECT CAST(upper(session_user) AS text)").toString();
        digitacao.empresa = 3;
        const QDate hoje = db().scalar("SELECT CAST(velmo.sysdate() AS date)").toDate();
        digitacao.data = digitacao.dataEdit = hoje.addDays(-30);
        digitacao.dataFinal = digitacao.dataFinalEdit = hoje;
        digitacao.vFiltro_digitacao_pedido = QStringLiteral("R");
    }
    // The screen goes before the base takes down what it works on. A test that frees the screen
    // itself must set tela to null, or it would be freed a second time here.
    void TearDown() override {
        if (tela) tela->Free();
        BibliotecaClonada::TearDown();
    }
    // Builds the screen from the current digitacao and calls FormShow directly after Show. It
    // overwrites tela without freeing an earlier screen, so a test that opens several must free
    // the old one first, as the loops below do at the end of each case.
    TF_AdicionaPedidoRomaneio& abre() {
        tela = Form::Create<TF_AdicionaPedidoRomaneio>(nullptr, digitacao);
        tela->Show();
        tela->FormShow(tela);
        return *tela;
    }
    // The load's number typed as the clerk types it, then "Sair" to take it.
    static void escolheRomaneio(loads::TF_DigitacaoPedidoSelecionaRomaneio& s, long long numero) {
        // The number editor takes a double, which holds load numbers of this size exactly.
        testes::digitaNumero(s, s.NumEdit1, double(numero));
        EXPECT_TRUE(s.B_Sair->Press());
    }
    // Picks the rows of these orders in a grid, in this order: a click on the first, Ctrl+click on the others.
    static void seleciona(Grid& g, std::initializer_list<long long> pedidos) {
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        // The first click has no modifier, so each call starts a new selection instead of adding
        // to the previous one. With {205, 206, 207}, 205 is a plain click, and 206 and 207 are
        // Ctrl+clicks.
        for (long long p : pedidos) {
            EXPECT_TRUE(testes::clicaLinhaMostrando(&g, QStringLiteral("SEQUENCIAL_PEDIDO"), p, mods)) << p;
            mods = Qt::ControlModifier;
        }
    }
    // Tells a refused action from a finished one: the screen's EAbort becomes false, and other
    // exceptions still reach the test. True only means that nothing aborted. An add that skipped
    // some of the orders after a message also returns true, so the tests check the tables or grids
    // as well.
    static bool clica(Button* b) {
        try {
            b->Click();
        } catch (const rtl::EAbort&) {
            return false;
        }
        return true;
    }
    // First column of the first row, as text. The queries that may aggregate no rows wrap the
    // result in COALESCE where the comparison depends on it.
    QString valor(const QString& sql) { return db().scalar(sql).toString(); }
    // "pedido:load:order" of the orders, by key.
    QString carga(const QString& pedidos) {
        // A NULL prints as '-', so an order never loaded reads "205:-:-", while one taken off a
        // load reads "205:-:0": its loading order is zero, not NULL. Keys not in the table are
        // simply absent from the result. The list goes into the SQL as written, so it must be
        // comma-separated keys and not empty.
        return valor("SELECT string_agg(sequencial_pedido || ':' || COALESCE(CAST(sequencial_romaneio AS text), '-') || ':' || "
                     "COALESCE(CAST(ordem_carregamento AS text), '-'), ' ' ORDER BY sequencial_pedido) FROM velmo_ven.pedido "
                     "WHERE sequencial_pedido IN (" + pedidos + ")");
    }
    // Counts sent and unsent loads alike, but only those under the session's user. Loads the tests
    // insert for 'OUTRA' do not count, so zero proves that the screen created none or removed what
    // it had created.
    long long romaneiosDoUsuario() {
        return db().scalar("SELECT count(*) FROM velmo_ven.romaneio WHERE usuario_visto = upper(session_user)").toLongLong();
    }
    // The load's orders let go, the load and the screen gone, for the next case.
    void desfazCarga(const QString& romaneio) {
        // The orders are released before the load is deleted, so none is left pointing at a
        // missing load. Their loading order is not reset, as the next add numbers them afresh. The
        // load number must not be empty, or the statement would be incomplete SQL.
        adminSql("UPDATE velmo_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_romaneio = " + romaneio.toStdString() +
                 "; DELETE FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + romaneio.toStdString() + ";");
        // The screen is freed rather than closed, because closing it with orders on the load asks
        // whether to send the load.
        tela->Free();
        tela = nullptr;
    }
    // Order numbers from top to bottom as the grid shows them. Unlike carga(), which sorts by key,
    // this also catches a wrong row order.
    QStringList linhas(Grid& g) {
        QStringList l;
        for (int r = 0; r < g.ViewRowCount(); ++r) l << g.ViewText(r, "NUMERO_PEDIDO");
        return l;
    }

    // Browser state handed to the screen by abre(). Tests switch its options on before opening.
    orders::DigitacaoPedido digitacao;
    // The open screen, or null when there is none. The fixture owns it, and TearDown relies on the
    // null.
    TF_AdicionaPedidoRomaneio* tela = nullptr;
    QString usuario;
};

TEST_F(AdicionaPedidoRomaneio, TheListShowsTheClosedOrdersOnNoLoadAndAddingCreatesTheUsersLoad) {
    auto& f = abre();
    // Seven demo orders, 201 to 207, plus the butcher-agent orders 2701 and 2702.
    EXPECT_EQ(f.DBGrid1->ViewRowCount(), 9);
    EXPECT_FALSE(f.b_Enviar->isEnabled());
    // Clicked in reverse on purpose: 205 still gets loading order 1 and 206 gets 2, so the
    // numbering does not follow the order of the clicks.
    seleciona(*f.DBGrid1, {206, 205});
    ASSERT_TRUE(clica(f.b_Adiciona));
    // Copied because the screen empties its own field once the load is deleted, and the number is
    // still needed then to query the table.
    const QString romaneio = f.sequencial_romaneio;
    ASSERT_FALSE(romaneio.isEmpty());
    EXPECT_EQ(carga("205,206"), "205:" + romaneio + ":1 206:" + romaneio + ":2");
    EXPECT_EQ(valor("SELECT usuario_visto || '/' || codigo_empresa || '/' || codigo_modalidade_frete FROM velmo_ven.romaneio "
                    "WHERE sequencial_romaneio = " + romaneio),
              usuario + "/3/0");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = " + romaneio +
                    " AND usuario_inclusao_romaneio = upper(session_user) AND data_inclusao_romaneio IS NOT NULL"), "2");
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"20205", "20206"}));
    // Nine listed orders less the two now on the load.
    EXPECT_EQ(f.DBGrid1->ViewRowCount(), 7);
    EXPECT_EQ(f.Label4->text(), "2");
    EXPECT_TRUE(f.Label5->text().endsWith(" KG"));
    // While the load has orders, leaving is disabled and sending is enabled. Emptying the load
    // gives the exit back.
    EXPECT_FALSE(f.B_Sair->isEnabled());
    EXPECT_TRUE(f.b_Enviar->isEnabled());
    EXPECT_EQ(f.GroupBox2->Caption(), " Romaneio Número - " + romaneio);

    // Up and down swap neighbours; each move commits by itself.
    ASSERT_TRUE(f.Q_Pedido_Romaneio->Locate("SEQUENCIAL_PEDIDO", 206));
    // The move acts on the dataset's current record, hence the Locate on 206 just before it. 206
    // goes from 2 to 1 and 205 takes the 2.
    ASSERT_TRUE(clica(f.b_Sobe));
    EXPECT_EQ(carga("205,206"), "205:" + romaneio + ":2 206:" + romaneio + ":1");
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"20206", "20205"}));
    // The cursor must follow the moved order. The next press has no new Locate and depends on 206
    // still being current to move it back down.
    EXPECT_EQ(f.Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 206);
    ASSERT_TRUE(clica(f.b_Desce));
    EXPECT_EQ(carga("205,206"), "205:" + romaneio + ":1 206:" + romaneio + ":2");

    // Removing the last orders deletes the user's emptied load.
    seleciona(*f.DBGrid2, {205});
    ASSERT_TRUE(clica(f.b_Remove));
    // The gap is closed at once: with 205 gone, 206 drops from 2 to 1. The load itself stays
    // because it still holds an order.
    EXPECT_EQ(carga("205,206"), "205:-:0 206:" + romaneio + ":1");
    seleciona(*f.DBGrid2, {206});
    ASSERT_TRUE(clica(f.b_Remove));
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + romaneio), "0");
    EXPECT_TRUE(f.sequencial_romaneio.isEmpty());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    EXPECT_EQ(f.Label4->text(), "0");
}

// Covers three selections: one butcher order makes a load, two together abort, and a mixture
// leaves the butcher order out and loads the rest.
TEST_F(AdicionaPedidoRomaneio, ButcherAgentOrdersGoOnALoadOfTheirOwn) {
    struct Caso {
        const char* nome;
        std::initializer_list<long long> selecao;
        const char* mensagem;  // the error or the information shown
        bool adicionou;
        const char* pedidos;   // the orders then on the new load, by key
    } casos[] = {
        {"one alone", {2701}, nullptr, true, "2701"},
        {"two alone", {2701, 2702}, "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant !", false, ""},
        {"one among ordinary orders", {205, 2702, 207},
         "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 2702, não serão incluidos",
         true, "205,207"},
    };
    // Each case opens its own screen and ends by releasing the orders and deleting the user's
    // loads, so the next one starts with every order listed again.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& f = abre();
        seleciona(*f.DBGrid1, c.selecao);
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        EXPECT_EQ(clica(f.b_Adiciona), c.adicionou);
        EXPECT_TRUE(script.Done());
        // When the add was refused the screen has no load number, so -1 keeps the SQL valid and
        // matches no load. COALESCE then turns the NULL of an empty aggregate into the '' the case
        // expects.
        EXPECT_EQ(valor("SELECT COALESCE(string_agg(CAST(sequencial_pedido AS text), ',' ORDER BY sequencial_pedido), '') "
                        "FROM velmo_ven.pedido WHERE sequencial_romaneio = " + (f.sequencial_romaneio.isEmpty() ? "-1" : f.sequencial_romaneio)),
                  c.pedidos);
        // Only the mixed case goes on to here, with 205 and 207 already on the load.
        if (c.adicionou && QString::fromUtf8(c.pedidos) == "205,207") {
            // The load shown may take no butcher-agent order either.
            seleciona(*f.DBGrid1, {2702});
            script.Expect("MessageDlg", "Os pedidos: 2702, não serão incluidos no romaneio!", int(mrOk));
            // Unlike the mixed selection, where the ordinary orders still went through, nothing
            // remains to add once 2702 is left out, so the action aborts.
            EXPECT_FALSE(clica(f.b_Adiciona));
        }
        // Back to the start: the orders off their loads, the loads gone.
        adminSql("UPDATE velmo_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = NULL WHERE codigo_empresa = 3 "
                 "AND sequencial_romaneio IN (SELECT sequencial_romaneio FROM velmo_ven.romaneio WHERE usuario_visto = '" +
                 usuario.toStdString() + "'); DELETE FROM velmo_ven.romaneio WHERE usuario_visto = '" + usuario.toStdString() + "';");
        tela->Free();
        tela = nullptr;
    }
}

TEST_F(AdicionaPedidoRomaneio, APickedLoadHoldingAButcherOrderIsRefusedBeforeAnyWrite) {
    // Load 2790 of region 1, granted to this user, holds butcher order 2701.
    adminSql("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, sequencial_regiao_venda) "
             "VALUES (2790, 3, 'OUTRA', 1); UPDATE velmo_ven.pedido SET sequencial_romaneio = 2790 WHERE sequencial_pedido = 2701; "
             "INSERT INTO velmo_fin.regiao_usuario VALUES (1, '" + usuario.toStdString() + "');");
    // With this option on, adding first asks whether to make a new load. No opens the picker of
    // existing loads. The tests that leave it off expect no such question.
    digitacao.alterarPedidos = 1;
    auto& f = abre();
    seleciona(*f.DBGrid1, {205});
    script.Expect("MessageDlg", "Deseja gerar um novo romaneio?", int(mrNo));
    // Runs when the picker opens, while the add's click is still in progress. It needs nothing
    // from the fixture because escolheRomaneio is static.
    script.ExpectModal("F_DigitacaoPedidoSelecionaRomaneio", [](Form& d) {
        auto& s = static_cast<loads::TF_DigitacaoPedidoSelecionaRomaneio&>(d);
        escolheRomaneio(s, 2790);
    });
    script.Expect("MessageDlg", "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant !", int(mrOk));
    EXPECT_FALSE(clica(f.b_Adiciona));
    // The order still has NULL in both columns rather than a zero, so it was neither added nor
    // added and taken off again.
    EXPECT_EQ(carga("205"), "205:-:-");
    EXPECT_EQ(romaneiosDoUsuario(), 0);
}

TEST_F(AdicionaPedidoRomaneio, AnOrderInProductionIsSkippedAndTheOthersGoOn) {
    // The two production states must behave differently with the check on: 'P' keeps 206 off the
    // load, while 'FI' lets 207 through.
    adminSql("UPDATE velmo_ven.pedido SET situacao_producao = 'P' WHERE sequencial_pedido = 206; "
             "UPDATE velmo_ven.pedido SET situacao_producao = 'FI' WHERE sequencial_pedido = 207;");
    digitacao.utilizaProducaoEncomenda = 1;
    auto& f = abre();
    seleciona(*f.DBGrid1, {205, 206, 207});
    script.Expect("MessageDlg",
                  "Atenção! Pedido 206 está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio.",
                  int(mrOk));
    // A skipped order is not a refusal: the add completes, and the load holds 205 and 207.
    ASSERT_TRUE(clica(f.b_Adiciona));
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"20205", "20207"}));
}

TEST_F(AdicionaPedidoRomaneio, ABilledOrderRefusesTheWholeRemovalAndClosingWithNoRemovesTheOrders) {
    auto& f = abre();
    seleciona(*f.DBGrid1, {205, 206});
    ASSERT_TRUE(clica(f.b_Adiciona));
    const QString romaneio = f.sequencial_romaneio;
    // The status changes behind the open screen, after its grids were read.
    adminSql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 206;");
    seleciona(*f.DBGrid2, {205, 206});
    script.Expect("MessageDlg", "Operação não Permitida! O Pedido (206), está Faturado!", int(mrOk));
    EXPECT_FALSE(clica(f.b_Remove));
    // The removal is all or nothing: 205 is not billed, yet it stays on the load with its number
    // because 206 was selected with it.
    EXPECT_EQ(carga("205,206"), "205:" + romaneio + ":1 206:" + romaneio + ":2");
    // The order is made removable again, since closing with No has to take both orders off.
    adminSql("UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 206;");

    // Answering No undoes the load: the orders come off with loading order 0 and the load is
    // deleted.
    script.Expect("MessageDlg", "Deseja enviar o romaneio gerado para expedição ?", int(mrNo));
    f.Close();
    EXPECT_EQ(carga("205,206"), "205:-:0 206:-:0");
    EXPECT_EQ(romaneiosDoUsuario(), 0);
}

TEST_F(AdicionaPedidoRomaneio, SendingReversesTheLoadingOrderWhenTheCompanyDeliversInReverse) {
    struct Caso {
        const char* nome;
        const char* parametros;  // the company's sales parameters before sending
        const char* aviso;
        const char* depois;      // the orders' loading order afterwards
        const char* expedido;
    } casos[] = {
        {"delivery order", "UPDATE velmo_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 3", nullptr, "3 2 1", "1"},
        {"no parameter row", "DELETE FROM velmo_ven.parametros WHERE codigo_empresa = 3",
         "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas.", "1 2 3", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& f = abre();
        seleciona(*f.DBGrid1, {205, 206, 207});
        ASSERT_TRUE(clica(f.b_Adiciona));
        const QString romaneio = f.sequencial_romaneio;
        // Changed only after the load is built, so the parameters take effect at sending and the
        // add runs the same way in both cases.
        adminSql(c.parametros);
        f.Edit1->setText(QStringLiteral("Carregar pela doca 2"));
        if (c.aviso) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
        // A case without a warning must complete, and a case with one must abort.
        EXPECT_EQ(clica(f.b_Enviar), c.aviso == nullptr);
        // Orders 205, 206 and 207 start as 1, 2, 3. Reversing gives 3, 2, 1, with the middle one
        // unchanged. Without the parameter row the numbers stay as they were and the load stays
        // unsent.
        EXPECT_EQ(valor("SELECT string_agg(CAST(ordem_carregamento AS text), ' ' ORDER BY sequencial_pedido) FROM velmo_ven.pedido "
                        "WHERE sequencial_romaneio = " + romaneio), c.depois);
        EXPECT_EQ(valor("SELECT expedido FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + romaneio), c.expedido);
        if (!c.aviso) {
            EXPECT_EQ(valor("SELECT observacoes FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + romaneio), "Carregar pela doca 2");
            // After a successful send the screen lets go of the load: its dataset is closed and
            // the exit is enabled again.
            EXPECT_FALSE(f.Q_Pedido_Romaneio->Active());
            EXPECT_TRUE(f.B_Sair->isEnabled());
        }
        desfazCarga(romaneio);
    }
}

TEST_F(AdicionaPedidoRomaneio, TwoStationsAddingOneOrderLeaveItOnOneLoad) {
    auto& f = abre();
    // The rows are picked before the other station writes, so the screen's list still shows 206 as
    // free when the add is pressed.
    seleciona(*f.DBGrid1, {205, 206});
    // Between the list's reading and the add, another station puts 206 on its load.
    adminSql("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto) VALUES (2791, 3, 'OUTRA'); "
             "UPDATE velmo_ven.pedido SET sequencial_romaneio = 2791 WHERE sequencial_pedido = 206;");
    // The message gives the order number, 20206, not the key 206, and names the load that got
    // there first.
    script.Expect("MessageDlg", "O pedido 20206 já foi incluído no romaneio 2791 por outro usuário", int(mrOk));
    ASSERT_TRUE(clica(f.b_Adiciona));
    // 206 keeps the other station's load, and its loading order is still NULL, so the add wrote
    // nothing to it. 205 is loaded as usual.
    EXPECT_EQ(carga("205,206"), "205:" + f.sequencial_romaneio + ":1 206:2791:-");
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"20205"}));
}

// The texts of these screens prepare against the migrated schema (the catalogue test's binary
// links the other modules).
TEST(AdicionaPedidoRomaneioSql, EveryTextPrepares) {
    // A plain test on a connection of its own, without the clone. The inner block ends the
    // Database object before PQfinish closes the handle it uses.
    PGconn* conn = testdb::connect();
    {
        platform::db::Database db(QStringLiteral("SqlLoads"));
        db.setHandle(conn);
        db.startTransaction();
        int textos = 0;
        // Each text that fails to prepare is reported by name and the loop goes on, so one run
        // lists them all.
        for (const platform::db::SqlCheckFailure& f : platform::db::checkSqlCatalog(db)) ADD_FAILURE() << f.name.toStdString() << ": " << f.message.toStdString();
        // Guards against an empty success: if these screens' texts were not in the catalogue, the
        // check above would have nothing of theirs to fail on.
        for (const char* nome : {"AdicionaPedidoRomaneio.Q_PedidosRegiao_SQL", "AdicionaPedidoRomaneio.Q_SelecionaRomaneioEquipe_SQL",
                                 "AdicionaPedidoRomaneio.Upd_InverteOrdem_SQL"})
            textos += platform::db::SqlCatalog::contains(QString::fromUtf8(nome)) ? 1 : 0;
        EXPECT_EQ(textos, 3);
        // Nothing is to be kept from the check, so its transaction is rolled back.
        db.rollback();
    }
    PQfinish(conn);
}

TEST_F(AdicionaPedidoRomaneio, TheLoadingOrderTwinKeepsOneCostObjectAndItsLoadOpen) {
    // Gives categories 1 and 2 different cost objects, one of them NULL, for the refusal of 204
    // further down. 207 is made open and 'E' to show that the twin lists it anyway.
    adminSql("UPDATE velmo_ven.categoria_pedido SET codigo_objeto_custo = 902 WHERE sequencial_categoria_pedido = 2; "
             "UPDATE velmo_ven.categoria_pedido SET codigo_objeto_custo = NULL WHERE sequencial_categoria_pedido = 1; "
             "UPDATE velmo_ven.pedido SET fechado = 0, situacao = 'E' WHERE sequencial_pedido = 207;");
    // Created here because abre() builds the other class. It is still kept in tela, so TearDown
    // frees it.
    tela = Form::Create<loads::TF_AdicionaPedidoRomaneioCarregamento>(nullptr, digitacao);
    auto& f = *tela;
    f.Show();
    f.FormShow(&f);
    EXPECT_EQ(f.windowTitle(), "-");
    EXPECT_FALSE(f.chkMeusPedidos->isVisible());
    // Not closed and in expedition, 207 is listed here all the same.
    EXPECT_EQ(f.DBGrid1->ViewRowCount(), 9);
    // The twin is stricter than the other screen with a mixed selection: one butcher order refuses
    // all of it, where the other screen loads the ordinary orders. No load is left behind.
    seleciona(*f.DBGrid1, {2701, 205});
    script.Expect("MessageDlg", "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant !", int(mrOk));
    EXPECT_FALSE(clica(f.b_Adiciona));
    EXPECT_EQ(romaneiosDoUsuario(), 0);

    seleciona(*f.DBGrid1, {205});
    ASSERT_TRUE(clica(f.b_Adiciona));
    const QString romaneio = f.sequencial_romaneio;
    EXPECT_FALSE(f.B_Sair->isEnabled());
    seleciona(*f.DBGrid1, {204});
    // The load takes its cost object from the order already on it, so 204 is refused and 205 stays
    // as the only order.
    script.Expect("MessageDlg", "A categoria do pedido (204) não possui o mesmo objeto de custo do romaneio!", int(mrOk));
    EXPECT_FALSE(clica(f.b_Adiciona));
    EXPECT_EQ(carga("204,205"), "204:-:- 205:" + romaneio + ":1");
    // A title click orders the load grid as well.
    f.DBGrid1->ClickTitle(f.DBGrid1->ColumnIndex("FANTASIA"));
    // The marker must appear exactly once: sorting has to replace the statement's ORDER BY, not
    // add another.
    EXPECT_EQ(f.Q_Pedido_Romaneio->SqlText().count("/* Clausula ORDER BY */"), 1);
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"20205"}));

    // With orders on its load the twin does not close, and says nothing.
    f.Close();
    EXPECT_TRUE(f.isVisible());
    // Emptying the load deletes it and gives the exit back.
    ASSERT_TRUE(clica(f.b_Remove_Todos));
    EXPECT_TRUE(f.B_Sair->isEnabled());
    EXPECT_EQ(romaneiosDoUsuario(), 0);
}

TEST_F(AdicionaPedidoRomaneio, TheSelectionOffersOpenRecentLoadsOfTheUsersRegions) {
    // Each refused load breaks one rule only: 2792 has a seal, 2793 is 91 days old and 2794
    // belongs to region 2, while the user is granted region 1. 2795 meets all three and sits on
    // the age limit, which shows that 90 days still counts.
    adminSql("INSERT INTO velmo_fin.regiao_usuario VALUES (1, '" + usuario.toStdString() + "'); "
             "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, sequencial_regiao_venda, numero_lacre, data) VALUES "
             "(2792, 3, 'OUTRA', 1, 'L-1', velmo.sysdate()), (2793, 3, 'OUTRA', 1, NULL, velmo.sysdate() - interval '91 days'), "
             "(2794, 3, 'OUTRA', 2, NULL, velmo.sysdate()), (2795, 3, 'OUTRA', 1, NULL, velmo.sysdate() - interval '90 days');");
    struct Caso {
        const char* nome;
        double numero;
        bool achou;
    } casos[] = {
        {"sealed", 2792, false}, {"91 days old", 2793, false}, {"a region not granted", 2794, false}, {"90 days old", 2795, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The picker is opened on its own with Show, not modally from an add, so no ExpectModal is
        // queued.
        auto* d = Form::Create<loads::TF_DigitacaoPedidoSelecionaRomaneio>(nullptr);
        d->Show();
        if (!c.achou) script.Expect("MessageDlg", "Atenção! Romaneio não encontrado.", int(mrOk));
        escolheRomaneio(*d, c.numero);
        EXPECT_TRUE(script.Done());
        // Zero means that no load was chosen. A number not found also keeps the dialog open for
        // another try, while a match closes it.
        EXPECT_EQ(d->romaneioEscolhido, c.achou ? (long long)c.numero : 0);
        EXPECT_EQ(d->isVisible(), !c.achou);
        d->Free();
    }
}

TEST_F(AdicionaPedidoRomaneio, AnIntegratedLoadNeedsTheRightToChangeIt) {
    // Load 2796 counts as integrated through its order 201, which has a row in pedido_integracao.
    // That order also holds loading position 1.
    adminSql("INSERT INTO velmo_fin.regiao_usuario VALUES (1, '" + usuario.toStdString() + "'); "
             "UPDATE velmo_ven.parametros SET layout_exportacao_dados = '3' WHERE codigo_empresa = 3; "
             "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, sequencial_regiao_venda) "
             "VALUES (2796, 3, 'OUTRA', 1); UPDATE velmo_ven.pedido SET sequencial_romaneio = 2796, ordem_carregamento = 1 "
             "WHERE sequencial_pedido = 201; INSERT INTO velmo_ven.pedido_integracao VALUES (1, 201, 'E');");
    digitacao.alterarPedidos = 1;
    struct Caso {
        const char* nome;
        int permite;
        bool adicionou;
    } casos[] = {{"without the right", 0, false}, {"with it", 1, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The employee row is deleted and inserted again so that each case has exactly one row for
        // the user, with the right set to that case's value.
        adminSql("DELETE FROM velmo_rh.funcionario WHERE codigo_funcionario = 2799; INSERT INTO velmo_rh.funcionario "
                 "(codigo_funcionario, username, permite_alterar_rom_integrado) VALUES (2799, '" + usuario.toStdString() + "', " +
                 std::to_string(c.permite) + ");");
        auto& f = abre();
        seleciona(*f.DBGrid1, {205});
        script.Expect("MessageDlg", "Deseja gerar um novo romaneio?", int(mrNo));
        script.ExpectModal("F_DigitacaoPedidoSelecionaRomaneio", [](Form& d) {
            auto& s = static_cast<loads::TF_DigitacaoPedidoSelecionaRomaneio&>(d);
            escolheRomaneio(s, 2796);
        });
        if (!c.adicionou)
            script.Expect("MessageDlg",
                          "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Pathfind! Verifique!",
                          int(mrOk));
        // The refused case comes first and writes nothing, so 205 is still free for the second and
        // no cleanup is needed between them.
        EXPECT_EQ(clica(f.b_Adiciona), c.adicionou);
        EXPECT_TRUE(script.Done());
        // Picked among existing loads, the order follows the load's last.
        EXPECT_EQ(carga("205"), c.adicionou ? QStringLiteral("205:2796:2") : QStringLiteral("205:-:-"));
        tela->Free();
        tela = nullptr;
    }
}

namespace {
// PostgreSQL roles belong to the whole server, not to one database, so cloning does not separate
// them. The process id keeps the names of parallel runs apart.
std::string papelLoads(const char* qual) { return std::string("ap_") + qual + "_" + std::to_string(getpid()); }
const char kSenhaLoads[] = "libera27";
}  // namespace

TEST_F(AdicionaPedidoRomaneio, ADebtorsOrderNeedsASupervisorWithTheRight) {
    // Customer 4 (order 205) owes an overdue title and company 3 checks it.
    for (const char* q : {"libera", "semdireito"}) {
        // Drops a role of the same name left by an earlier run, since CREATE ROLE fails if it
        // exists.
        testdb::exec("DROP ROLE IF EXISTS " + papelLoads(q));
        testdb::exec("CREATE ROLE " + papelLoads(q) + " LOGIN PASSWORD '" + kSenhaLoads + "'");
    }
    // Sets up the debt, a title three days overdue for customer 4, and one employee row per role,
    // of which only the first carries the right. The user names are stored in upper case, although
    // the roles are created in lower case.
    adminSql("UPDATE velmo_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 3; "
             "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_empresa_local, codigo_cliente, "
             "numero_titulo, data_vencimento, valor) VALUES (2701, 1, 3, 4, '2701-1', date_trunc('day', velmo.sysdate()) - interval '3 days', 10); "
             "INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, permite_cliente_dev_romaneio) VALUES "
             "(2701, 'Libera', upper('" + papelLoads("libera") + "'), 1), (2702, 'Sem direito', upper('" + papelLoads("semdireito") + "'), 0);");
    db().params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(sessaoClone)};
    struct Caso {
        const char* nome;
        const char* papel;  // null: the clerk answers No
        const char* recusa;
        bool incluiu;
    } casos[] = {
        {"the clerk says No", nullptr, nullptr, false},
        {"a supervisor without the right", "semdireito",
         "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!", false},
        {"a supervisor with it", "libera", nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& f = abre();
        seleciona(*f.DBGrid1, {205, 206});
        // Only part of the message is given. The clerk's answer decides whether a supervisor is
        // asked for at all.
        script.Expect("MessageBox", "possui título vencido desde", c.papel ? IDYES : IDNO);
        if (c.papel) {
            const std::string papel = papelLoads(c.papel);
            // The name is captured by value because papel goes out of scope at the end of this
            // block, while the handler runs later, during the add.
            script.ExpectModal("F_Login_Confirmacao", [papel](Form& d) {
                auto& l = static_cast<velmo::TF_Login_Confirmacao&>(d);
                l.Usuario->TypeText(QString::fromStdString(papel));
                l.Senha->TypeText(QString::fromLatin1(kSenhaLoads));
                l.B_OK->Press();
            });
        }
        if (c.recusa) script.Expect("MessageBox", QString::fromUtf8(c.recusa), IDOK);
        // The add completes in all three cases: a refused debtor only drops 205, and 206 still
        // goes on the load.
        ASSERT_TRUE(clica(f.b_Adiciona));
        EXPECT_TRUE(script.Done());
        const QString r = f.sequencial_romaneio;
        // Checks who is recorded as having added each order: the supervisor for the released 205,
        // but the clerk for 206 on the same load.
        EXPECT_EQ(valor("SELECT string_agg(sequencial_pedido || ':' || usuario_inclusao_romaneio, ' ' ORDER BY sequencial_pedido) "
                        "FROM velmo_ven.pedido WHERE sequencial_romaneio = " + r),
                  (c.incluiu ? "205:" + QString::fromStdString(papelLoads("libera")).toUpper() + " " : QString()) + "206:" + usuario);
        // Frees 205 and 206, as the next case has to find both in the list again.
        desfazCarga(r);
    }
    for (const char* q : {"libera", "semdireito"}) testdb::exec("DROP ROLE IF EXISTS " + papelLoads(q));
}

TEST_F(AdicionaPedidoRomaneio, ATitleClickSortsTheListByItsColumn) {
    auto& f = abre();
    // Like linhas(), but for the column given.
    auto coluna = [&f](Grid& g, const char* texto) {
        QStringList l;
        for (int r = 0; r < g.ViewRowCount(); ++r) l << g.ViewText(r, texto);
        return l;
    };
    // FANTASIA comes back after another column has been sorted, so its second click must again
    // give ascending order.
    for (const char* campo : {"FANTASIA", "NUMERO_PEDIDO", "FANTASIA"}) {
        SCOPED_TRACE(campo);
        f.DBGrid1->ClickTitle(f.DBGrid1->ColumnIndex(campo));
        // The grid shows the dataset's order: the statement sorted it.
        QStringList esperado = coluna(*f.DBGrid1, campo);
        if (QString::fromLatin1(campo) == "NUMERO_PEDIDO") {
            // Order numbers are compared as numbers, because as text "1000" would come before
            // "999".
            std::sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
        } else {
            std::sort(esperado.begin(), esperado.end());
        }
        EXPECT_EQ(coluna(*f.DBGrid1, campo), esperado);
        EXPECT_EQ(f.Q_Pedidos->SqlText().count("/* Clausula ORDER BY */"), 1);
        EXPECT_EQ(f.DBGrid1->ViewRowCount(), 9);
    }
}

TEST_F(AdicionaPedidoRomaneio, ABlockedCustomerRefusesTheSendWithTheChecksMessage) {
    billingtest::FakeServidorDocumentos server;
    // One answer per customer document. The two differ in their number and in the last argument,
    // "1" for the first and "0" for the second.
    server.responde("34.567.812/0001-35", billingtest::retConsCad("111", "Ok", billingtest::infCad("9012345678", "1")));
    server.responde("45.678.123/0001-14", billingtest::retConsCad("111", "Ok", billingtest::infCad("9023456789", "0")));
    // Points company 3's document server at the fake one, on whatever port it got. The upsert
    // works whether or not the company already has a row. Clearing the block history keeps earlier
    // entries from influencing the result.
    adminSql("UPDATE velmo_ven.parametros SET consultar_sefaz_romaneio = 1 WHERE codigo_empresa = 3; "
             "INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, mensageiro) "
             "VALUES (3, '127.0.0.1', " + std::to_string(server.port()) + ", 'g', 'u', 's', 'M') "
             "ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta, "
             "edoc_grupo = 'g', edoc_usuario = 'u', edoc_senha = 's', mensageiro = 'M'; "
             "UPDATE velmo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = 1; "
             "DELETE FROM velmo_fin.historico_bloqueio_cliente;");
    auto& f = abre();
    seleciona(*f.DBGrid1, {202, 206});
    ASSERT_TRUE(clica(f.b_Adiciona));
    const QString romaneio = f.sequencial_romaneio;
    // The consultation window opens first and is closed with OK. The refusal message follows it,
    // so the two are queued in that order.
    script.ExpectModal("F_ExpedicaoNovoConsultaClienteSefaz", [](Form& t) { t.SetModalResult(mrOk); });
    script.Expect("MessageDlg", "OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + romaneio + ") possui Cliente(s) Bloqueado(s). \r2", int(mrOk));
    EXPECT_FALSE(clica(f.b_Enviar));
    // A refused send leaves the load unsent and its dataset open, whereas a successful one closes
    // it.
    EXPECT_EQ(valor("SELECT expedido FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + romaneio), "0");
    EXPECT_TRUE(f.Q_Pedido_Romaneio->Active());
}

TEST_F(AdicionaPedidoRomaneio, RomaneioContinuesOneOfTheUsersUnsentLoads) {
    // The load is the user's own, is unsent and already holds order 201, so the screen can take it
    // up again.
    adminSql("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, expedido) VALUES (2797, 3, '" +
             usuario.toStdString() + "', 0); UPDATE velmo_ven.pedido SET sequencial_romaneio = 2797, ordem_carregamento = 1 "
             "WHERE sequencial_pedido = 201;");
    auto& f = abre();
    EXPECT_TRUE(f.b_Romaneio->isVisible());
    script.ExpectModal("F_PesquisaGlobal5", [](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(d);
        p.B_Localiza->Press();
        // Only the load inserted above may be offered. A second row would mean that the search
        // lets through loads it should leave out.
        EXPECT_EQ(p.Query->RecordCount(), 1);
        p.B_OK->Press();
    });
    ASSERT_TRUE(clica(f.b_Romaneio));
    // From here the screen is in the same state as after an add: the load's order is shown, the
    // exit is disabled and sending is enabled.
    EXPECT_EQ(f.sequencial_romaneio, "2797");
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"20201"}));
    EXPECT_FALSE(f.B_Sair->isEnabled());
    EXPECT_TRUE(f.b_Enviar->isEnabled());
    // The flag stays false even though the load was in the table before the screen opened.
    EXPECT_FALSE(f.existe_romaneio);
}
