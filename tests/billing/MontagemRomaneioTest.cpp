// Building a load on the billing screen's " Romaneio " tab and saving it (against committed
// rows of a company of its own, removed afterwards), and the checks of every post of a load-list
// row (on the demo data, rolled back).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QTextEdit>

#include <unistd.h>

#include "fixtures/Aba.h"
#include "billing/U_ConsultaClienteSefaz.h"
#include "billing/U_Faturamento.h"
#include "fixtures/TesteBanco.h"
#include "fixtures/Parametros.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

// Company 71 with three shipped orders of two customers; load 7199 belongs to "another station".
const char kDados[] = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf) VALUES
  (71, 'Frigorífico de Teste da Montagem', 'FRIG', '71.000.000/0001-71', 'PR');
INSERT INTO velmo_ven.parametros (codigo_empresa, expedicao_manual_simplificada, utiliza_ordem_entrega,
       validar_tipo_frete_romaneio, valida_cliente_dev_romaneio, versao_xml_nfe, frete_padrao) VALUES
  (71, 1, 0, 1, 0, '4.00', 0);
INSERT INTO velmo_ven.entidade (id_entidade, nome, ativa) VALUES (7101, 'Cliente Montagem Um', 1), (7102, 'Cliente Montagem Dois', 1);
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, uf, id_entidade) VALUES
  (7101, 'Cliente Montagem Um', 'J', 'PR', 7101), (7102, 'Cliente Montagem Dois', 'J', 'PR', 7102);
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_liquido)
  VALUES (7101, 7101, 'Corte de Teste', 'KG', 1);
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto) VALUES (7199, 71, 'OUTRA'), (7198, 71, 'ESTA');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7101, 'Boleto de Teste', 'CO');
INSERT INTO velmo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (7101, 'Marchant de Teste', 'R');
INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) VALUES
  (7101, 'Marchant Dois', 7102, 7101);
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, codigo_objeto_custo) VALUES
  (7101, 'Venda de Teste', 501), (7102, 'Outra Venda de Teste', 502);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido,
       codigo_modalidade_frete, data_emissao, sequencial_categoria_pedido) VALUES
  (71001, 81001, 71, 7101, 'A', 1, 0, velmo.sysdate(), 7101),
  (71002, 81002, 71, 7102, 'A', 1, 0, date_trunc('day', velmo.sysdate()) - interval '2 days', 7102),
  (71003, 81003, 71, 7101, 'A', 1, 0, velmo.sysdate(), 7101);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_peso, quantidade_faturar, expedido, tipo_unidade_medida, valor_unitario)
SELECT p * 10 + 1, p, 7101, 100, 100, 100, 1, 'P', 10 FROM unnest(ARRAY[71001, 71002, 71003]) p;
)SQL";

// Run before and after each test, so it must work on an empty database as well as on leftovers of
// an aborted run. Rows that refer to others go first: the item rows are found through the orders
// of company 71 and would be missed once those are gone. It also lists rows that single tests
// insert, so a test that fills a new table needs a line here.
const char kLimpa[] = R"SQL(
DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM velmo_ven.pedido WHERE codigo_empresa = 71);
DELETE FROM velmo_ven.pedido WHERE codigo_empresa = 71;
DELETE FROM velmo_fin.local_entrega WHERE codigo_cliente IN (7101, 7102);
DELETE FROM velmo_fin.representante WHERE codigo_representante = 7101;
DELETE FROM velmo_fin.tipo_comissao WHERE id_tipo_comissao = 7101;
DELETE FROM velmo_ven.parametro_equipamento WHERE codigo_equipamento = 7101;
DELETE FROM velmo_fro.equipamento WHERE codigo_equipamento = 7101;
DELETE FROM velmo_ven.transportadora WHERE sequencial_transportadora IN (7101, 7102);
DELETE FROM velmo_rh.funcionario WHERE codigo_funcionario IN (7101, 7102);
DELETE FROM velmo_ven.romaneio WHERE codigo_empresa = 71;
DELETE FROM velmo_fin.titulo_receber WHERE codigo_empresa_local = 71;
DELETE FROM velmo_fin.especie_cobranca WHERE id_especie_cobranca = 7101;
DELETE FROM velmo_ven.categoria_pedido WHERE sequencial_categoria_pedido IN (7101, 7102);
DELETE FROM velmo_ven.produto WHERE sequencial_produto = 7101;
DELETE FROM velmo_fin.cliente WHERE codigo_cliente IN (7101, 7102);
DELETE FROM velmo_fin.cidade WHERE id_cidade = 7101;
DELETE FROM velmo_ven.entidade WHERE id_entidade IN (7101, 7102);
DELETE FROM velmo_ven.parametros WHERE codigo_empresa = 71;
DELETE FROM velmo_fis.empresa WHERE codigo_empresa = 71;
)SQL";

// Login roles of this binary: a supervisor who may release a debtor's order and one who may not.
std::string papelMontagem(const char* qual) { return std::string("mr_") + qual + "_" + std::to_string(getpid()); }
const char kSenhaMontagem[] = "libera71";

// Gives the first column of the first row as text. A failed query, an empty result and a NULL all
// come back as "", which is why queries that expect a NULL wrap it in coalesce(..., 'nulo'). The
// text is copied before PQclear, because PQgetvalue points into the result.
std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Reports an error as a fatal failure, yet ASSERT_TRUE only returns from this function: the
// calling test goes on. Tuples count as success too, so SELECT ... FOR UPDATE can be run through
// it. A text with several statements, such as kDados, runs as one transaction when it has no
// BEGIN, so an error leaves none of it behind.
void executa(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    auto st = PQresultStatus(r);
    std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    ASSERT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << msg;
}

}  // namespace

// Two connections take part: conn, on which the screen works, and outro, which plays the other
// station and checks the results. Under PostgreSQL's default isolation outro sees only what conn
// has committed, so a row read through it was really saved, and a lock it can take is one that the
// screen does not hold.
class MontagemRomaneio : public testdb::TesteBanco {
protected:
    // Building a load commits: the rows are committed and removed around each test.
    MontagemRomaneio() : TesteBanco(false) {}
    // Roles belong to the whole server and not to the test's rows, so they are made once for the
    // suite and dropped apart from kLimpa. The process id in the name keeps two runs at the same
    // time from sharing a role; the DROP before the CREATE removes one left by an earlier process
    // with the same id.
    static void SetUpTestSuite() {
        for (const char* q : {"libera", "semdireito"}) {
            testdb::exec("DROP ROLE IF EXISTS " + papelMontagem(q));
            testdb::exec("CREATE ROLE " + papelMontagem(q) + " LOGIN PASSWORD '" + kSenhaMontagem + "'");
        }
    }
    static void TearDownTestSuite() {
        for (const char* q : {"libera", "semdireito"}) testdb::exec("DROP ROLE IF EXISTS " + papelMontagem(q));
    }
    // The order matters: conn must be open before DBSync receives it, and db() goes through the
    // library's data module, so the company is set after the initialisation. kLimpa comes before
    // kDados because the inserts could collide with leftover rows.
    void SetUp() override {
        conecta();
        outro = testdb::connect();
        executa(outro, kLimpa);
        executa(outro, kDados);
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        velmo::RegistraFaturamento(&billing::CriaFaturamento);
        db().exec("CALL velmo.pkg_velmo__set_empresa(71)");
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        DialogService::Instance().SetScript(&script);
    }
    // The service lets go of the script first, since the script is a member of this fixture. The
    // screen and the library are closed before kLimpa deletes the rows they worked on.
    // F_Faturamento is tested because some tests free the screen themselves. The last check fails
    // a test that announced a dialog which was not shown.
    void TearDown() override {
        DialogService::Instance().SetScript(nullptr);
        if (F_Faturamento) F_Faturamento->Free();
        velmo::LibExit();
        executa(outro, kLimpa);
        PQfinish(outro);
        desconecta();
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    platform::db::Database& db() { return *velmo::DataModule_Library->Database1; }
    // The screen on the tab.
    TF_Faturamento& abreAba() {
        velmo::executa_faturamento(0);
        auto& f = *F_Faturamento;
        EXPECT_TRUE(testes::clicaAba(f.tbsRomaneio));
        EXPECT_EQ(f.edtRomaneio->text(), "Novo");
        return f;
    }
    // Looks the orders up by key in the rows as displayed, so the caller need not know their
    // position. The argument order has no effect on the load: {71001, 71002, 71003} is added in
    // the grid's order, 71003, 71002, 71001. An order that is not offered fails the test with its
    // number; ticks set earlier are not cleared.
    void marca(TF_Faturamento& f, std::initializer_list<int> pedidos) {
        for (int p : pedidos) {
            bool achou = false;
            for (int r = 0; r < f.viewPedidosExpedidos->ViewRowCount(); ++r)
                if (f.viewPedidosExpedidos->ViewValue(r, "SEQUENCIAL_PEDIDO").toInt() == p) {
                    f.viewPedidosExpedidos->SetChecked(r, "SELECIONA", true);
                    achou = true;
                }
            EXPECT_TRUE(achou) << p;
        }
    }
    // The screen on the tab, with the given orders moved into a new load.
    TF_Faturamento& montaComPedidos(std::initializer_list<int> pedidos) {
        auto& f = abreAba();
        marca(f, pedidos);
        f.btnAdicionar->Click();
        return f;
    }
    // An existing load taken in the chooser.
    void escolhe(TF_Faturamento& f, long long romaneio) {
        // The enter handler is called directly before a choice, as the chooser tests do before
        // they read the list. The assertions end only this helper when they fail; the test that
        // called it runs on.
        f.ComboRomaneioEnter(f.ComboRomaneio);
        f.ComboRomaneio->hidePopup();
        ASSERT_TRUE(f.ComboRomaneio->ChooseKey(romaneio));
        ASSERT_EQ(f.edtRomaneio->text(), QString::number(romaneio));
    }
    bool oferecido(TF_Faturamento& f, int pedido) {
        for (int r = 0; r < f.viewPedidosExpedidos->ViewRowCount(); ++r)
            if (f.viewPedidosExpedidos->ViewValue(r, "SEQUENCIAL_PEDIDO").toInt() == pedido) return true;
        return false;
    }
    // Customer 7102 owes an overdue title and the company checks it.
    void cliente7102Devedor() {
        // kDados has neither part: the company's check is 0 and no customer has a title, so other
        // tests save order 71002 without the debtor question. The title fell due three days ago
        // and is deleted by kLimpa through company 71.
        executa(outro, parametros::vendas("valida_cliente_dev_romaneio", 1, 71));
        executa(outro, "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_empresa_local, codigo_cliente, "
                       " numero_titulo, data_vencimento, valor) VALUES (71901, 7101, 71, 7102, '7190-1', "
                       " date_trunc('day', velmo.sysdate()) - interval '3 days', 10)");
    }
    long long romaneioEmMemoria(TF_Faturamento& f) { return f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(); }
    // Reads through outro, so work that the screen has not committed stays out of sight. While
    // outro itself has a transaction open, the query runs inside it.
    std::string linhas(const std::string& sql) { return valor(outro, sql); }

    // A BEGIN sent here stays open over later calls, with its row locks, until the test sends
    // COMMIT or ROLLBACK. Left open, it would also undo the cleanup of TearDown when the
    // connection closes.
    PGconn* outro = nullptr;
    DialogScript script;
};

// Follows a new load from the first tick to the committed rows. Until the save it exists only in
// the screen's datasets; the save has to write the load, link the three orders, keep their loading
// order and stamp them with user and date.
TEST_F(MontagemRomaneio, ThreeOrdersMakeALoadInLoadingOrderWithTheInclusionUserAndDate) {
    auto& f = montaComPedidos({71001, 71002, 71003});
    // Taken before the save, which closes Q_RomaneioTMP; the queries afterwards need the number.
    const long long romaneio = romaneioEmMemoria(f);
    EXPECT_GT(romaneio, 0);
    EXPECT_EQ(f.lblNumeroRomaneio->text(), QStringLiteral("&Romaneio  - ") + QString::number(romaneio));
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 3);
    // The added orders are no longer offered; nothing is in the database yet.
    EXPECT_EQ(f.Q_PedidosExpedidos->RecordCount(), 0);
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + std::to_string(romaneio)), "0");
    // Down and up keep 1..n; the moved order stays current.
    // Added in the grid's order (newest first); 71001 is last.
    f.Q_Pedido_RomaneioTMP->Locate("SEQUENCIAL_PEDIDO", 71001);
    f.btnOrdemDown->Click();  // last: nothing
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO").AsInteger(), 3);
    // 71001 goes from 3 to 2 and back to 3 with the next Down, so the saved order checked below is
    // again the one in which the orders were added.
    f.btnOrdemUp->Click();
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 71001);
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO").AsInteger(), 2);
    f.btnOrdemDown->Click();
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO").AsInteger(), 3);

    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    f.btnGravaRomaneio->Click();
    const std::string r = std::to_string(romaneio);
    EXPECT_EQ(linhas("SELECT codigo_empresa || '|' || expedido || '|' || usuario_visto FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r),
              "71|1|" + velmo::RetornaUsuario().toStdString());
    EXPECT_EQ(linhas("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' ORDER BY ordem_carregamento) "
                     "FROM velmo_ven.pedido WHERE sequencial_romaneio = " + r),
              "71003:1,71002:2,71001:3");
    // Both ends of the range use the database's clock, so a difference to the test machine's clock
    // does no harm. The count must be 3: an order with another user, or without a date, drops out
    // of it.
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = " + r +
                     " AND usuario_inclusao_romaneio = '" + velmo::RetornaUsuario().toStdString() + "'"
                     " AND data_inclusao_romaneio BETWEEN velmo.sysdate() - interval '5 minutes' AND velmo.sysdate()"),
              "3");
    EXPECT_EQ(f.edtRomaneio->text(), "Novo");
    EXPECT_FALSE(f.Q_RomaneioTMP->Active());
}

// The checks run when the focus leaves an edit, so the test drives them with SetActiveControl:
// false means that the exit was refused and the focus stayed.
TEST_F(MontagemRomaneio, TransportLookupsRefuseAnUnknownOrInactiveCodeOnExitAndKeepTheFocus) {
    // The inactive mark sits on the entity, not on the carrier: 7102 exists as a carrier but
    // points to this entity, so it gets the message for an inactive one, while 999 gets the one
    // for an unknown code.
    executa(outro, "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 7102");
    executa(outro, "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES "
                   "(7101, 'Transportes da Montagem', 7101), (7102, 'Transportes Parados', 7102)");
    executa(outro, "INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (7101, 'Motorista da Montagem', 7101)");
    executa(outro, "INSERT INTO velmo_fro.equipamento (codigo_equipamento, numero_placa, capacidade_carga, ativo_inativo) "
                   "VALUES (7101, 'MTG7101', 12000, 'A')");
    // This row is the source of the default driver: choosing vehicle 7101 must fill in driver 7101
    // although nobody types it.
    executa(outro, "INSERT INTO velmo_ven.parametro_equipamento (codigo_equipamento, codigo_motorista) VALUES (7101, 7101)");
    auto& f = montaComPedidos({71001});
    ASSERT_TRUE(testes::clicaAba(f.tbsDadosTransporte));
    auto& rom = *f.Q_RomaneioTMP;
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit2));
    struct Caso {
        const char* codigo;
        const char* mensagem;
    } recusados[] = {
        {"999", "Atenção! Transportadora não localizada. Verifique!"},
        {"7102", "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    };
    // The refused text stays in the edit, and the second code is typed over the first without
    // leaving it. The message has to be scripted before the focus change, because the dialog opens
    // inside SetActiveControl.
    for (const Caso& c : recusados) {
        SCOPED_TRACE(c.codigo);
        f.DBEdit2->TypeText(c.codigo);
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        EXPECT_FALSE(f.SetActiveControl(f.DBEdit7));
        EXPECT_EQ(f.ActiveControl(), f.DBEdit2);
        EXPECT_EQ(f.DBEdit2->text(), c.codigo);
    }
    f.DBEdit2->TypeText("7101");
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit7));
    EXPECT_EQ(f.lblTransportadora->text(), "Transportes da Montagem");
    EXPECT_EQ(rom.FieldByName("RAZAO_SOCIAL").AsString(), "Transportes da Montagem");
    EXPECT_EQ(rom.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 7101);

    // A known vehicle: its description and capacity, its default driver, the focus on the driver.
    f.DBEdit7->TypeText("7101");
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit6));
    EXPECT_EQ(f.lblVeiculo->text(), "MTG7101");
    EXPECT_EQ(rom.FieldByName("CAPACIDADE_CARGA").AsInteger(), 12000);
    EXPECT_EQ(rom.FieldByName("CODIGO_MOTORISTA").AsInteger(), 7101);
    EXPECT_EQ(f.lblMotorista->text(), "Motorista da Montagem");
    EXPECT_EQ(rom.FieldByName("MOTORISTA_NOME").AsString(), "Motorista da Montagem");
    EXPECT_EQ(rom.FieldByName("PLACA_VEICULO").AsString(), "MTG7101");

    // F3 in the driver's edit searches the employees; an unknown deliverer is refused.
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit9));
    f.DBEdit9->TypeText("7199");
    script.Expect("MessageDlg", "Atenção! Entregador 1 não localizado. Verifique!", int(mrOk));
    EXPECT_FALSE(f.SetActiveControl(f.DBEdit8));
    // A refused code holds the focus, so the edit is emptied before the test can move on; an empty
    // deliverer is accepted.
    f.DBEdit9->TypeText("");
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit8));
    // Registered first and run later, inside PressKey. The lower-case word must still find
    // 'Motorista da Montagem', the single hit that B_OK then takes over.
    script.ExpectModal("F_PesquisaGlobal", [&](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal&>(d);
        p.Word_Search->TypeText("montagem");
        p.B_Pesquisa->Press();
        EXPECT_EQ(p.Query->RecordCount(), 1);
        p.B_OK->Press();
    });
    f.DBEdit8->TypeText("7");  // typed, then searched: the chosen code wins
    f.PressKey(Qt::Key_F3);
    EXPECT_EQ(rom.FieldByName("CODIGO_MOTORISTA").AsInteger(), 7101);
    EXPECT_EQ(f.DBEdit8->text(), "7101");
    EXPECT_EQ(f.lblMotorista->text(), "Motorista da Montagem");
    // Emptying the carrier clears its name.
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit2));
    f.DBEdit2->TypeText("");
    ASSERT_TRUE(f.SetActiveControl(f.DBEdit7));
    EXPECT_EQ(f.lblTransportadora->text(), "");
    EXPECT_TRUE(rom.FieldByName("RAZAO_SOCIAL").IsNull());
}

// One load is saved three times on the same screen: refused for its freight modalities, refused by
// the clerk after the customers' check, then accepted. Number r stays the same throughout, so a
// refusal must neither write anything nor lose the load that was put together.
TEST_F(MontagemRomaneio, ARefusedSaveWritesNothing) {
    // Two freight modalities on one load.
    executa(outro, "UPDATE velmo_ven.pedido SET codigo_modalidade_frete = 1 WHERE sequencial_pedido = 71002");
    auto& f = montaComPedidos({71001, 71002});
    const std::string r = std::to_string(romaneioEmMemoria(f));
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    script.Expect("MessageBox", "Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes", IDOK);
    EXPECT_THROW(f.btnGravaRomaneio->Click(), rtl::EAbort);
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r), "0");
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.pedido WHERE codigo_empresa = 71 AND sequencial_romaneio IS NOT NULL"), "0");
    EXPECT_TRUE(f.btnGravaRomaneio->isEnabled());

    // A company that requires the customers' status check, whose customers could not be checked
    // (it has no e-document parameters): a load the clerk does not release is not written.
    executa(outro, "UPDATE velmo_ven.pedido SET codigo_modalidade_frete = 0 WHERE sequencial_pedido = 71002");
    executa(outro, parametros::vendas("consultar_sefaz_fat_saida", 1, 71));
    // Both categories get the mark, since 71001 has category 7101 and 71002 has 7102.
    executa(outro, "UPDATE velmo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido IN (7101, 7102)");
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    // While the check's window is up nothing of the load is written or locked: another station
    // can take the orders' rows at once.
    auto semTravas = [this](Form& t) {
        EXPECT_NE(static_cast<billing::TF_ConsultaClienteSefaz&>(t).redtResultado->toPlainText().indexOf(" NAO CONSULTADO  |     NÃO    |"), -1);
        // NOWAIT covers the rows alone; the time-out limits a wait for the table itself. The
        // ROLLBACK matters as much as the SELECT: with the locks still held, the screen's own
        // later writes would wait for this connection, which the same thread serves.
        executa(outro, "BEGIN");
        executa(outro, "SET LOCAL lock_timeout = '1s'");
        executa(outro, "SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido IN (71001, 71002) FOR UPDATE NOWAIT");
        executa(outro, "ROLLBACK");
        t.SetModalResult(mrOk);
    };
    script.ExpectModal("F_ExpedicaoNovoConsultaClienteSefaz", semTravas);
    script.Expect("MessageDlg", "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?", int(mrNo));
    EXPECT_THROW(f.btnGravaRomaneio->Click(), rtl::EAbort);
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r), "0");
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.pedido WHERE codigo_empresa = 71 AND sequencial_romaneio IS NOT NULL"), "0");
    // Besides the load and its links, the outcome of the check must not be left behind: no state
    // on the orders and no entry for the customers.
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido IN (71001, 71002) AND situacao_sefaz_expedicao IS NOT NULL"), "0");
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_fin.ocorrencia_cliente WHERE codigo_cliente IN (7101, 7102)"), "0");

    // Customers that need no request pass: their states are written with the load, in its
    // transaction.
    executa(outro, "UPDATE velmo_fin.cliente SET tipo_pessoa = 'F' WHERE codigo_cliente IN (7101, 7102)");
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    script.ExpectModal("F_ExpedicaoNovoConsultaClienteSefaz", [](Form& t) {
        EXPECT_NE(static_cast<billing::TF_ConsultaClienteSefaz&>(t).redtResultado->toPlainText().indexOf(" HABILITADO      |     NÃO    |"), -1);
        t.SetModalResult(mrOk);
    });
    EXPECT_NO_THROW(f.btnGravaRomaneio->Click());
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r), "1");
    // An order with a NULL in either column gives a NULL text, which string_agg skips, so the two
    // expected entries show that both orders got the state H and the load's number.
    EXPECT_EQ(linhas("SELECT string_agg(situacao_sefaz_expedicao || ':' || sequencial_romaneio, ',' ORDER BY sequencial_pedido) "
                     "FROM velmo_ven.pedido WHERE sequencial_pedido IN (71001, 71002)"),
              "H:" + r + ",H:" + r);
    executa(outro, "UPDATE velmo_fin.cliente SET tipo_pessoa = 'J' WHERE codigo_cliente IN (7101, 7102)");
}

// The new load lives in memory while the other station commits, so the clash comes to light at the
// save. There the whole load is given up: 71003 stays on 7199, 71001 is not linked either and no
// load row is written. On an existing load, by contrast, the add skips the taken order and links
// the others.
TEST_F(MontagemRomaneio, AnOrderThatAnotherStationLinkedIsNeverMoved) {
    auto& f = montaComPedidos({71001, 71003});
    const std::string r = std::to_string(romaneioEmMemoria(f));
    // Meanwhile another station puts order 71003 on its load and commits.
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7199 WHERE sequencial_pedido = 71003 AND sequencial_romaneio IS NULL");
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    script.Expect("MessageDlg", "O pedido 81003 já foi incluído no romaneio 7199 por outro usuário", int(mrOk));
    EXPECT_THROW(f.btnGravaRomaneio->Click(), rtl::EAbort);
    EXPECT_EQ(linhas("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 71003"), "7199");
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 71001 AND sequencial_romaneio IS NOT NULL"), "0");
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r), "0");
    EXPECT_EQ(script.shown.back().icon, "error");
}

// Order 71002 differs from the ticked ones in cost object and date: category 7102 gives 502 and
// its date is two days back, against 501 and today for 71001 and 71003. A load row filled from the
// current record would therefore show 502 and the older date.
TEST_F(MontagemRomaneio, TheNewLoadRowComesFromTheFirstTickedOrderWhateverRowTheListStandsOn) {
    auto& f = abreAba();
    marca(f, {71001, 71003});
    // The list stands on an unticked order of another day and cost object.
    ASSERT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 71002));
    f.btnAdicionar->Click();
    ASSERT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 2);
    const std::string r = std::to_string(romaneioEmMemoria(f));
    const std::string hoje = linhas("SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD')");
    EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 501);
    EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("DATA_SAIDA").AsDateTime().date().toString("yyyy-MM-dd").toStdString(), hoje);
    EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("CODIGO_EMPRESA").AsInteger(), 71);
    // At save the list stands on the other order again: the load keeps its own cost object.
    ASSERT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 71002));
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    f.btnGravaRomaneio->Click();
    EXPECT_EQ(linhas("SELECT codigo_objeto_custo || '|' || to_char(data_saida, 'YYYY-MM-DD') FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r),
              "501|" + hoje);
}

// On a load that is already stored the add writes the links right away, so a debtor's order
// refused at the save has to be unlinked again, not merely left out. No to the question removes
// that order alone: the save goes on with 71001, without an exception, and 71002 returns to the
// offered list.
TEST_F(MontagemRomaneio, AnExistingLoadLetsARefusedDebtorOrderGo) {
    cliente7102Devedor();
    auto& f = abreAba();
    escolhe(f, 7198);
    marca(f, {71001, 71002});
    f.btnAdicionar->Click();
    // The add links at once.
    EXPECT_EQ(linhas("SELECT string_agg(sequencial_pedido::text, ',' ORDER BY sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_romaneio = 7198"),
              "71001,71002");
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    script.Expect("MessageBox", "O cliente \"7102 - Cliente Montagem Dois\" possui título vencido desde", IDNO);
    f.btnGravaRomaneio->Click();
    EXPECT_EQ(linhas("SELECT string_agg(sequencial_pedido::text, ',') FROM velmo_ven.pedido WHERE sequencial_romaneio = 7198"), "71001");
    EXPECT_EQ(linhas("SELECT coalesce(sequencial_romaneio::text, 'nulo') || '|' || coalesce(usuario_inclusao_romaneio, 'nulo') "
                     "FROM velmo_ven.pedido WHERE sequencial_pedido = 71002"),
              "nulo|nulo");
    EXPECT_EQ(linhas("SELECT expedido FROM velmo_ven.romaneio WHERE sequencial_romaneio = 7198"), "1");
    EXPECT_TRUE(oferecido(f, 71002));
}

// Here the add writes to the database at once, so it must look at each order's present link and
// not at the list read earlier. Order 71002 is taken by 7199 after the ticks: it is reported and
// skipped, and the other two are linked.
TEST_F(MontagemRomaneio, AnExistingLoadLinksAtOnceAndNeverTakesOrLetsGoOfAnotherStationsOrder) {
    auto& f = abreAba();
    escolhe(f, 7198);
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 0);
    marca(f, {71001, 71002, 71003});
    // Another station links order 71002 after the list was read.
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7199 WHERE sequencial_pedido = 71002");
    script.Expect("MessageDlg", "O pedido 81002 já foi incluído no romaneio 7199 por outro usuário e não pode ser movido. Verifique!", int(mrOk));
    f.btnAdicionar->Click();
    EXPECT_EQ(script.shown.back().icon, "warning");
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 2);
    // The load's total is money: two decimals.
    const QString total = f.viewRomaneio->FooterText("VALOR_TOTAL");
    // Accepts 2.000,00 and 950,50 but not 2000 or 2.000,0: groups of three with a point, then a
    // comma and two digits. This checks the displayed format and not the amount.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})*,[0-9]{2}$")).match(total).hasMatch()) << total.toStdString();
    // The loading order closes up over the skipped order: 71003 gets 1 and 71001 gets 2, with no
    // gap for 71002. The list is sorted by order key, so 71001 stands first although it is second
    // on the load.
    EXPECT_EQ(linhas("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento || ':' || usuario_inclusao_romaneio, ',' "
                     "ORDER BY sequencial_pedido) FROM velmo_ven.pedido WHERE sequencial_romaneio = 7198"),
              "71001:2:" + velmo::RetornaUsuario().toStdString() + ",71003:1:" + velmo::RetornaUsuario().toStdString());
    EXPECT_EQ(linhas("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 71002"), "7199");

    // Removing lets go only of orders still on this load.
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7199 WHERE sequencial_pedido = 71003");
    // Both rows still stand in the load's grid, though 71003 now belongs to 7199 in the database.
    // Removing empties the grid of both, but may clear the link of 71001 only.
    for (int r = 0; r < f.viewRomaneio->ViewRowCount(); ++r) f.viewRomaneio->SetChecked(r, "SELECIONA", true);
    f.btnRemover->Click();
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 0);
    EXPECT_EQ(linhas("SELECT coalesce(sequencial_romaneio::text, 'nulo') || '|' || coalesce(usuario_inclusao_romaneio, 'nulo') "
                     "FROM velmo_ven.pedido WHERE sequencial_pedido = 71001"),
              "nulo|nulo");
    EXPECT_EQ(linhas("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 71003"), "7199");
    EXPECT_TRUE(oferecido(f, 71001));
}

// Representative 7101 of kDados turns 71002 into a butcher order. By itself it is ignored without
// a question; beside a normal order the clerk decides whether to go on without it. In both cases
// it must remain on the offered list.
TEST_F(MontagemRomaneio, ButcherOrdersStayOutOfTheLoad) {
    executa(outro, "UPDATE velmo_ven.pedido SET codigo_representante = 7101 WHERE sequencial_pedido = 71002");
    auto& f = abreAba();
    // Reading last_value draws no number. The comparison after the click shows that none was taken
    // for a load that was not started, as long as nothing else uses the sequence meanwhile.
    const std::string sequencia = linhas("SELECT last_value FROM velmo_ven.sq_romaneio");
    // Alone it asks nothing, adds nothing and starts no load.
    marca(f, {71002});
    f.btnAdicionar->Click();
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 0);
    EXPECT_TRUE(f.Q_RomaneioTMP->IsEmpty());
    EXPECT_EQ(linhas("SELECT last_value FROM velmo_ven.sq_romaneio"), sequencia);
    EXPECT_FALSE(f.btnGravaRomaneio->isEnabled());
    // With a normal order it asks; No adds nothing, Yes adds only the normal one.
    marca(f, {71001, 71002});
    const QString pergunta = QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, "
                                            "os pedidos 81002 não serão incluidos no romaneio. Deseja Continuar?");
    script.Expect("MessageDlg", pergunta, int(mrNo));
    EXPECT_THROW(f.btnAdicionar->Click(), rtl::EAbort);
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 0);
    // The No left the ticks in place, so the second click works on the same two orders without
    // ticking them again.
    script.Expect("MessageDlg", pergunta, int(mrYes));
    f.btnAdicionar->Click();
    ASSERT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 1);
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 71001);
    EXPECT_TRUE(oferecido(f, 71002));
}

// kDados sets this parameter to 0, and the first test shows the plain order. With 1, position p of
// n is stored as n + 1 - p: 71003, added first of three, is saved with 3, and 71001 with 1.
TEST_F(MontagemRomaneio, TheDeliveryOrderReversesTheLoadingOrder) {
    executa(outro, parametros::vendas("utiliza_ordem_entrega", 1, 71));
    auto& f = montaComPedidos({71001, 71002, 71003});
    const std::string r = std::to_string(romaneioEmMemoria(f));
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    f.btnGravaRomaneio->Click();
    // Loaded 71003, 71002, 71001: delivered in the reverse order.
    EXPECT_EQ(linhas("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' ORDER BY ordem_carregamento) "
                     "FROM velmo_ven.pedido WHERE sequencial_romaneio = " + r),
              "71001:1,71002:2,71003:3");
}

// Yes to the debtor question is not enough: a supervisor has to log in, and the right decides.
// With it, 71002 is linked and carries the supervisor's name as inclusion user; without it, the
// order is left out and the rest of the load is saved. Neither case ends in an exception.
TEST_F(MontagemRomaneio, ASupervisorWithTheRightReleasesADebtorsOrder) {
    cliente7102Devedor();
    // Each employee is tied to its database role by username, and the right is what sets the two
    // apart. The name is stored in capitals, and the supervisor's stamp is later expected in
    // capitals too, although the role is typed in lower case.
    for (auto [codigo, qual, direito] : {std::tuple{7101, "libera", 1}, std::tuple{7102, "semdireito", 0}})
        executa(outro, "INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, permite_cliente_dev_romaneio) VALUES (" +
                           std::to_string(codigo) + ", 'Supervisor " + qual + "', upper('" + papelMontagem(qual) + "'), " +
                           std::to_string(direito) + ")");
    db().params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo())};
    // papel is captured by value, because the handler runs later, inside the save's Click, when
    // the string passed to entra is already gone.
    auto entra = [this](const std::string& papel) {
        script.ExpectModal("F_Login_Confirmacao", [papel](Form& f) {
            auto& l = static_cast<velmo::TF_Login_Confirmacao&>(f);
            l.Usuario->TypeText(QString::fromStdString(papel));
            l.Senha->TypeText(QString::fromLatin1(kSenhaMontagem));
            l.B_OK->Press();
        });
    };
    struct Caso {
        const char* papel;
        bool libera;
    };
    for (const Caso& c : {Caso{"semdireito", false}, Caso{"libera", true}}) {
        SCOPED_TRACE(c.papel);
        auto& f = montaComPedidos({71001, 71002});
        const std::string r = std::to_string(romaneioEmMemoria(f));
        script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
        script.Expect("MessageBox", "O cliente \"7102 - Cliente Montagem Dois\" possui título vencido desde", IDYES);
        entra(papelMontagem(c.papel));
        if (!c.libera)
            script.Expect("MessageBox", "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!", IDOK);
        f.btnGravaRomaneio->Click();
        EXPECT_FALSE(velmo::F_Login_Confirmacao.Assigned());
        const QString supervisor = QString::fromStdString(papelMontagem(c.papel)).toUpper();
        // max() returns a row even when the order is not on this load, so the refused case reads
        // 'nulo' rather than the empty text, which a failed query would also give.
        EXPECT_EQ(linhas("SELECT coalesce(max(usuario_inclusao_romaneio), 'nulo') FROM velmo_ven.pedido WHERE sequencial_pedido = 71002 "
                         "AND sequencial_romaneio = " + r),
                  c.libera ? supervisor.toStdString() : "nulo");
        // The other customer's order is linked with the session's user either way.
        EXPECT_EQ(linhas("SELECT usuario_inclusao_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 71001 AND sequencial_romaneio = " + r),
                  velmo::RetornaUsuario().toStdString());
        // Frees the orders for the next turn: 71001, and 71002 when released, are committed on
        // this turn's load and would not be offered again.
        executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL WHERE codigo_empresa = 71");
        f.Free();
    }
}

TEST_F(MontagemRomaneio, TheLoadChooserShowsNumberDateOrdersAndObservationCountedAsTheLoadList) {
    // Load 7198 holds two orders, one of them with nothing left to bill: the load list counts one.
    executa(outro, "UPDATE velmo_ven.romaneio SET data = '2026-03-10', observacoes = 'Carga da manhã' WHERE sequencial_romaneio = 7198");
    // 7199 has the higher number but the earlier date, so the check that 7198 comes right after
    // "Novo" tells sorting by date from sorting by descending number. It also has a time of day,
    // which the list must show here and leave out for 7198, whose date is at midnight.
    executa(outro, "UPDATE velmo_ven.romaneio SET data = '2026-03-09 14:30:00' WHERE sequencial_romaneio = 7199");
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7198 WHERE sequencial_pedido IN (71001, 71002)");
    executa(outro, "UPDATE velmo_ven.item_pedido SET quantidade_faturar = 0 WHERE sequencial_pedido = 71002");
    auto& f = abreAba();
    f.ComboRomaneioEnter(f.ComboRomaneio);
    f.ComboRomaneio->hidePopup();
    const QAbstractItemModel& lista = *f.ComboRomaneio->model();
    QStringList titulos;
    for (int c = 0; c < lista.columnCount(); ++c) titulos << lista.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Número", "Data", "Qtde. Pedidos", "Observação"}));
    auto linha = [&](const QString& numero) {
        QStringList l;
        for (int r = 0; r < lista.rowCount(); ++r)
            if (lista.index(r, 0).data().toString() == numero)
                for (int c = 0; c < lista.columnCount(); ++c) l << lista.index(r, c).data().toString();
        return l;
    };
    EXPECT_EQ(linha("Novo"), (QStringList{"Novo", "", "", ""}));
    EXPECT_EQ(linha("7198"), (QStringList{"7198", "10/03/2026", "1", "Carga da manhã"}));
    EXPECT_EQ(linha("7199"), (QStringList{"7199", "09/03/2026 14:30:00", "0", ""}));
    // Newest first after "Novo".
    EXPECT_EQ(lista.index(1, 0).data().toString(), "7198");
}

// Both orders belong to customer 7101 and both addresses are in the same city, so what decides the
// text is the order's own link to a delivery place: 71003 has it, 71001 falls back on the
// customer's address.
TEST_F(MontagemRomaneio, AnOrderWithADeliveryPlaceShowsThatPlaceAndOneWithoutTheCustomersAddress) {
    executa(outro, "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (7101, 'Cascavel', 'PR')");
    executa(outro, "UPDATE velmo_fin.cliente SET endereco = 'Rua Principal', numero = '10', codigo_cidade = 7101 "
                   " WHERE codigo_cliente = 7101");
    executa(outro, "INSERT INTO velmo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, codigo_cidade) "
                   " VALUES (7101, 7101, 'Rua da Entrega', '45', 7101)");
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_local_entrega = 7101 WHERE sequencial_pedido = 71003");
    auto& f = abreAba();
    const struct {
        int pedido;
        const char* local;
    } casos[] = {{71003, "Rua da Entrega - 45 ,Cascavel/PR"}, {71001, "Rua Principal - 10 ,Cascavel/PR"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        ASSERT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", c.pedido));
        EXPECT_EQ(f.Q_PedidosExpedidos->FieldByName("LOCAL_ENTREGA").AsString(), c.local);
    }
    // Moved into the load, its order grid shows the same places.
    marca(f, {71001, 71003});
    f.btnAdicionar->Click();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // The start value tells a row that is missing in the grid from one whose place is shown as
        // empty text.
        QString mostrado = QStringLiteral("<ausente>");
        for (int r = 0; r < f.viewRomaneio->ViewRowCount(); ++r)
            if (f.viewRomaneio->ViewValue(r, "SEQUENCIAL_PEDIDO").toInt() == c.pedido) mostrado = f.viewRomaneio->ViewText(r, "LOCAL_ENTREGA");
        EXPECT_EQ(mostrado, c.local);
    }
}

// The ASSERTs after the Post make sure that seal number, departure date and observations were on
// display; otherwise finding them empty later would mean nothing. Switching off clears what is
// displayed and leaves the dataset alone, as the last check shows.
TEST_F(MontagemRomaneio, SwitchingTheLoadEditingOffEmptiesItsEditorsAndLabels) {
    auto& f = montaComPedidos({71001});
    f.Q_RomaneioTMP->Edit();
    f.Q_RomaneioTMP->FieldByName("NUMERO_LACRE").SetAsString("L-71");
    f.Q_RomaneioTMP->FieldByName("OBSERVACOES").SetAsString("Observação da carga");
    f.Q_RomaneioTMP->Post();
    ASSERT_EQ(f.DBEdit6->text(), "L-71");
    ASSERT_FALSE(f.DBDataSaida->text().trimmed().isEmpty());
    ASSERT_EQ(f.DBObservacoes->Text(), "Observação da carga");

    // The last order leaves the load: editing goes off.
    for (int r = 0; r < f.viewRomaneio->ViewRowCount(); ++r) f.viewRomaneio->SetChecked(r, "SELECIONA", true);
    f.btnRemover->Click();
    ASSERT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 0);
    EXPECT_FALSE(f.DBEdit6->isEnabled());
    for (DBEdit* e : std::initializer_list<DBEdit*>{f.DBDataRomaneio, f.DBDataSaida, f.DBEdit6, f.DBHorarioLacre, f.DBE_UF,
                                                    f.DBE_Placa, f.DBEdit2, f.DBEdit7, f.DBEdit8, f.DBEdit9, f.DBE_Entregador2}) {
        SCOPED_TRACE(e->objectName().toStdString());
        // Masked editors can keep their separators when empty: a text such as "__/__/____" is
        // reduced to "" by taking out slashes, colons, underscores and spaces. A digit left over
        // still fails the check.
        EXPECT_EQ(e->text().remove(QRegularExpression("[/:_ ]")), "");
    }
    EXPECT_EQ(f.DBObservacoes->Text(), "");
    EXPECT_EQ(f.DBModalidadeFrete->currentText(), "");
    for (Label* l : {f.lblTransportadora, f.lblVeiculo, f.lblMotorista, f.lblEntregador, f.lblEntregador2}) EXPECT_EQ(l->text(), "");
    // What the load holds stays there.
    EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("NUMERO_LACRE").AsString(), "L-71");
}

// The order is billed after the screen read it, so the refusal has to come from the database's
// present state. On the new load 71001 has no link there and must get none (F|nulo|nulo); on the
// stored load it keeps 7198 and its user (F|7198|ESTA). Order 71002, ticked with it, is removed in
// both cases.
TEST_F(MontagemRomaneio, RemovingRefusesABilledOrderAndKeepsItOnItsLoad) {
    struct Caso {
        const char* nome;
        bool existente;
    };
    for (const Caso& c : {Caso{"carga nova", false}, Caso{"carga gravada", true}}) {
        SCOPED_TRACE(c.nome);
        auto& f = abreAba();
        if (c.existente) {
            executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7198, usuario_inclusao_romaneio = 'ESTA' "
                           " WHERE sequencial_pedido IN (71001, 71002)");
            escolhe(f, 7198);
        } else {
            marca(f, {71001, 71002});
            f.btnAdicionar->Click();
        }
        ASSERT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 2);
        // Another station billed order 71001 meanwhile.
        executa(outro, "UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 71001");
        for (int r = 0; r < f.viewRomaneio->ViewRowCount(); ++r) f.viewRomaneio->SetChecked(r, "SELECIONA", true);
        script.Expect("MessageDlg", "O pedido 81001 já foi faturado e não pode ser removido do Romaneio.", int(mrOk));
        f.btnRemover->Click();
        ASSERT_TRUE(script.Done()) << "the refusal was not shown";
        EXPECT_EQ(script.shown.back().icon, "warning");
        ASSERT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 1);
        EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 71001);
        EXPECT_EQ(f.viewRomaneio->ViewRowCount(), 1);
        EXPECT_EQ(linhas("SELECT situacao || '|' || coalesce(sequencial_romaneio::text, 'nulo') || '|' || coalesce(usuario_inclusao_romaneio, 'nulo') "
                         "FROM velmo_ven.pedido WHERE sequencial_pedido = 71001"),
                  c.existente ? "F|7198|ESTA" : "F|nulo|nulo");
        EXPECT_EQ(linhas("SELECT coalesce(sequencial_romaneio::text, 'nulo') FROM velmo_ven.pedido WHERE sequencial_pedido = 71002"), "nulo");
        EXPECT_TRUE(oferecido(f, 71002));
        f.Free();
        // The second case starts from the same state, both orders open and on no load. Without
        // this 71001 would come in already billed.
        executa(outro, "UPDATE velmo_ven.pedido SET situacao = 'A', sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL "
                       " WHERE codigo_empresa = 71");
    }
}

// Two ways of meeting a locked order. First the other station commits the billing while the remove
// waits, and the remove must judge the order by what was committed. Then the lock outlasts the
// time-out, and the remove must give up with a message and leave no transaction open.
TEST_F(MontagemRomaneio, RemovingAnOrderWhileAnotherStationBillsTheLoadLeavesItBilledOnTheLoad) {
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7198 WHERE sequencial_pedido IN (71001, 71002)");
    auto& f = abreAba();
    escolhe(f, 7198);
    for (int r = 0; r < f.viewRomaneio->ViewRowCount(); ++r)
        f.viewRomaneio->SetChecked(r, "SELECIONA", f.viewRomaneio->ViewValue(r, "SEQUENCIAL_PEDIDO").toInt() == 71001);
    // The other station's billing run holds the order, billed, until it commits.
    executa(outro, "BEGIN");
    executa(outro, "UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 71001");
    // Read before the thread starts, since conn is in use by the Click afterwards and a libpq
    // connection must not be used by two threads at once.
    const int estacao = PQbackendPID(conn);
    std::atomic<bool> esperou{false};
    std::thread faturamento([this, estacao, &esperou] {
        // outro holds the billing transaction, so the watching goes over a third connection.
        PGconn* vigia = testdb::connect();
        // Commits once this station waits for the order's row.
        for (int i = 0; i < 500 && !esperou; ++i) {
            // An ungranted lock of the screen's backend means that the remove waits for the row.
            // It is asked up to 500 times with 10 ms between, about five seconds; after that the
            // commit is sent regardless, so the Click can return and the test fails on esperou
            // instead of hanging.
            esperou = valor(vigia, "SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = " + std::to_string(estacao)) != "0";
            if (!esperou) usleep(10000);
        }
        PQfinish(vigia);
        PQclear(PQexec(outro, "COMMIT"));
    });
    script.Expect("MessageDlg", "O pedido 81001 já foi faturado e não pode ser removido do Romaneio.", int(mrOk));
    f.btnRemover->Click();
    // Must come before the next linhas(), because the thread uses outro as well.
    faturamento.join();
    EXPECT_TRUE(esperou);
    EXPECT_EQ(linhas("SELECT situacao || '|' || coalesce(sequencial_romaneio::text, 'nulo') FROM velmo_ven.pedido WHERE sequencial_pedido = 71001"),
              "F|7198");
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 2);

    // A station that holds the order past the time-out: the clear message, and the order stays.
    executa(outro, "UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 71001");
    executa(outro, "BEGIN");
    executa(outro, "SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 71001 FOR UPDATE");
    // This time no thread lets go: outro keeps the row until the ROLLBACK after the Click, on the
    // same thread, so the limit has to end the wait. The false applies the setting to the whole
    // session, so it also holds for a transaction that the remove opens itself.
    db().exec("SELECT set_config('lock_timeout', '100ms', false)");
    script.Expect("MessageDlg", "O registro está em uso por outra estação e não foi liberado a tempo. Nada foi gravado", int(mrOk));
    f.btnRemover->Click();
    executa(outro, "ROLLBACK");
    EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 2);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(linhas("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 71001"), "7198");
}

// Billing decides, not plate or seal: 7198 and 7197 have billed orders alone and disappear, one
// without and one with plate and seal; 7199 stays for its open order, and 7196 stays although it
// has none. The three base orders are used up by 7198 and 7199, so 7197 gets 71004.
TEST_F(MontagemRomaneio, TheLoadChooserLeavesOutLoadsWhoseOrdersAreAllBilled) {
    executa(outro, "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, placa_veiculo, uf_placa, numero_lacre) "
                   "VALUES (7197, 71, 'ESTA', 'ABC1234', 'PR', 'L-7197'), (7196, 71, 'ESTA', 'ABC1234', 'PR', 'L-7196')");
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7198, situacao = 'F' WHERE sequencial_pedido = 71001");
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7199, situacao = 'F' WHERE sequencial_pedido = 71002");
    executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = 7199 WHERE sequencial_pedido = 71003");
    executa(outro, "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido, "
                   " codigo_modalidade_frete, data_emissao, sequencial_categoria_pedido, sequencial_romaneio) "
                   "VALUES (71004, 81004, 71, 7101, 'F', 1, 0, velmo.sysdate(), 7101, 7197)");
    executa(outro, "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
                   " quantidade_peso, quantidade_faturar, expedido, tipo_unidade_medida, valor_unitario) "
                   "VALUES (710041, 71004, 7101, 100, 100, 100, 1, 'P', 10)");
    auto& f = abreAba();
    f.ComboRomaneioEnter(f.ComboRomaneio);
    f.ComboRomaneio->hidePopup();
    const struct {
        long long romaneio;
        const char* caso;
        bool oferecido;
    } casos[] = {
        {7198, "todos os pedidos faturados, sem placa nem lacre", false},
        {7197, "todos os pedidos faturados, placa e lacre informados", false},
        {7199, "um pedido faturado e outro não", true},
        {7196, "sem pedidos, placa e lacre informados", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(f.Q_RomaneiosNaoFaturados->Locate("SEQUENCIAL_ROMANEIO", c.romaneio), c.oferecido);
        bool naLista = false;
        for (int r = 0; r < f.ComboRomaneio->model()->rowCount(); ++r)
            naLista = naLista || f.ComboRomaneio->model()->index(r, 0).data().toString() == QString::number(c.romaneio);
        EXPECT_EQ(naLista, c.oferecido);
    }
}

// A dialog can stay open for as long as the clerk likes, so rows locked meanwhile would hold up
// other stations. The two cases cover No on a new load and a cancelled login on a stored one; each
// ends with 71002 off the load and 71003 saved on it.
TEST_F(MontagemRomaneio, NoOrderIsLockedWhileTheDebtorQuestionOrTheLoginIsShown) {
    cliente7102Devedor();
    struct Caso {
        const char* nome;
        bool existente;
        bool login;  // Yes to the question, then the supervisor's login is cancelled
    };
    for (const Caso& c : {Caso{"carga nova, não à pergunta", false, false}, Caso{"carga gravada, login cancelado", true, true}}) {
        SCOPED_TRACE(c.nome);
        auto& f = abreAba();
        if (c.existente) escolhe(f, 7198);
        // 71003 (a customer without debts) comes first in the loading order, 71002 (the debtor) after it.
        marca(f, {71002, 71003});
        f.btnAdicionar->Click();
        const long long romaneio = romaneioEmMemoria(f);
        const std::string r = std::to_string(romaneio);
        std::vector<std::string> travas;
        auto trava = [&] {
            for (const char* sql : {"SELECT 1 FROM velmo_ven.pedido WHERE codigo_empresa = 71 FOR UPDATE NOWAIT",
                                    "SELECT 1 FROM velmo_ven.romaneio WHERE codigo_empresa = 71 FOR UPDATE NOWAIT"}) {
                // Each SELECT is a transaction of its own, so the locks it gets are gone when it
                // returns and do not stand in the way of the save. A refusal is kept as the error
                // text, which then appears in the failed comparison.
                PGresult* res = PQexec(outro, sql);
                travas.push_back(PQresultStatus(res) == PGRES_TUPLES_OK ? "livre" : PQresultErrorMessage(res));
                PQclear(res);
            }
        };
        script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
        if (c.login) {
            script.Expect("MessageBox", "O cliente \"7102 - Cliente Montagem Dois\" possui título vencido desde", IDYES);
            script.ExpectModal("F_Login_Confirmacao", [&](Form& d) {
                trava();
                static_cast<velmo::TF_Login_Confirmacao&>(d).B_Cancela->Press();
            });
        } else {
            script.Expect("MessageBox", "O cliente \"7102 - Cliente Montagem Dois\" possui título vencido desde", IDNO, trava);
        }
        f.btnGravaRomaneio->Click();
        // Two entries, one per table, also show that the probe ran once; a handler that was not
        // called would leave the list empty.
        EXPECT_EQ(travas, (std::vector<std::string>{"livre", "livre"}));
        // The refused order is not on the load; the other one is, and the load was written.
        EXPECT_EQ(linhas("SELECT coalesce(sequencial_romaneio::text, 'nulo') FROM velmo_ven.pedido WHERE sequencial_pedido = 71002"), "nulo");
        EXPECT_EQ(linhas("SELECT sequencial_romaneio FROM velmo_ven.pedido WHERE sequencial_pedido = 71003"), r);
        EXPECT_EQ(linhas("SELECT expedido FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + r), "1");
        f.Free();
        executa(outro, "UPDATE velmo_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL WHERE codigo_empresa = 71");
    }
}

// ARefusedSaveWritesNothing looks at the rows after this refusal; here the probe runs while the
// message is on screen. By then the transaction must be undone, or the company's orders would stay
// locked while the clerk reads the text.
TEST_F(MontagemRomaneio, ARefusalFoundWhileWritingIsShownAfterTheWorkIsUndone) {
    // Two freight modalities on one load: the message comes with nothing written and nothing locked.
    executa(outro, "UPDATE velmo_ven.pedido SET codigo_modalidade_frete = 1 WHERE sequencial_pedido = 71002");
    auto& f = montaComPedidos({71001, 71002});
    std::string trava;
    script.Expect("MessageDlg", "Deseja liberar o Romaneio para o Faturamento?", int(mrYes));
    script.Expect("MessageBox", "Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes", IDOK, [&] {
        PGresult* res = PQexec(outro, "SELECT 1 FROM velmo_ven.pedido WHERE codigo_empresa = 71 FOR UPDATE NOWAIT");
        trava = PQresultStatus(res) == PGRES_TUPLES_OK ? "livre" : PQresultErrorMessage(res);
        PQclear(res);
    });
    EXPECT_THROW(f.btnGravaRomaneio->Click(), rtl::EAbort);
    EXPECT_EQ(trava, "livre");
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(linhas("SELECT count(*) FROM velmo_ven.pedido WHERE codigo_empresa = 71 AND sequencial_romaneio IS NOT NULL"), "0");
}
