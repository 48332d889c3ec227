// The checks of every post of a load-list row, on the demo data inside a transaction that each
// test rolls back: one case that refuses with the system's message and one that passes for each.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "billing/U_Faturamento.h"
#include "FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/TestDb.h"
#include "fixtures/Parametros.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_VELMO.h"
#include "orders/U_DigitacaoPedido_Servicos.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

// The members are public because the lambdas in the case table receive the fixture as a
// ChecagemRomaneio&, and a test class could not reach protected members through a reference to its
// base. For the same reason sql passes statements on to the database. All SQL run through it
// belongs to the test's transaction, so a check that queries the database sees it before anything
// is committed.
class ChecagemRomaneio : public billingtest::BibliotecaFaturamento {
public:
    // The script is detached before the forms go. The billing form holds a pointer to detalhe, so
    // it is freed first. In tests that never create either form both steps do nothing.
    void TearDown() override {
        DialogService::Instance().SetScript(nullptr);
        if (F_Faturamento) F_Faturamento->Free();
        delete detalhe;
        detalhe = nullptr;
        BibliotecaFaturamento::TearDown();
    }
    void sql(const QString& s) { db().exec(s); }

    Form* detalhe = nullptr;
    // A case sets this while it prepares its row, and the loop then copies it to the billing form.
    // It goes back to false before each case.
    bool detalheGravandoFrete = false;
};

TEST_F(ChecagemRomaneio, EachCheckRefusesWithItsMessageAndPassesOtherwise) {
    // One row of the table. An empty kind does double duty: it says that no dialog is expected and
    // that the post must go through, so texto and icone count only for a refusal. prepara runs
    // once the row is in edit, after the list was read, while antes runs before that reading.
    struct Caso {
        const char* nome;
        std::function<void(ChecagemRomaneio&, platform::db::DataSet&)> prepara;
        const char* kind;   // empty: the post passes
        const char* texto;
        const char* icone;
        const char* antes = nullptr;  // run before the list is read, so that it sets the old values
        std::function<void(platform::db::DataSet&)> depois = {};  // after a post that passed
    };
    // An empty QVariant clears the field. The lambdas below hold campo by reference, which works
    // because the table is used up inside this same function.
    auto campo = [](platform::db::DataSet& r, const char* c, const QVariant& v) { r.FieldByName(QString::fromLatin1(c)).SetValue(v); };
    // Load 1: company 1, modality 0, carrier 1, vehicle 1, driver 31, seal and plate filled.
    const std::vector<Caso> casos = {
        {"plain save passes", [](auto&, auto&) {}, "", "", ""},
        {"no carrier with modality 0", [&](auto&, auto& r) { campo(r, "SEQUENCIAL_TRANSPORTADORA", QVariant()); },
         "MessageDlg", "É necessário selecionar a Transportadora !", "error"},
        {"no carrier with modality 9 passes",
         [&](auto&, auto& r) { campo(r, "SEQUENCIAL_TRANSPORTADORA", QVariant()); campo(r, "CODIGO_MODALIDADE_FRETE", 9); }, "", "", ""},
        {"transport operation required by the multi CT-e",
         [](auto& t, auto&) { t.sql(parametros::vendas("ativar_integracao_multi_cte", 1, demo::Empresa)); },
         "MessageDlg", "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.", "information"},
        {"transport operation given passes",
         [&](auto& t, auto& r) {
             // The same parameter as in the refused case before it; only the operation type given
             // in the row makes the difference.
             t.sql(parametros::vendas("ativar_integracao_multi_cte", 1, demo::Empresa));
             campo(r, "ID_TIPO_OPERACAO_TRANSP", 3);
         },
         "", "", ""},
        {"hooks without bone-in meat",
         [&](auto& t, auto& r) {
             // With each product classified as CSO the load has no bone-in meat at all, so even
             // two hooks are too many.
             t.sql("UPDATE velmo_ven.produto SET tipo_classificacao = 'CSO'");
             campo(r, "QUANTIDADE_GANCHO", 2);
         },
         "MessageDlg",
         "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento de carne com osso!", "error"},
        {"more hooks than bone-in meat",
         [&](auto& t, auto& r) {
             // Together the three updates make the bone-in total exactly 5: item 1011 ships 5, its
             // product alone is CCO and the others are CSO. Six hooks are then one too many, and
             // the message has to name the 5.
             t.sql("UPDATE velmo_ven.item_pedido SET quantidade_expedido = 5 WHERE sequencial_item_pedido = 1011");
             t.sql("UPDATE velmo_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = (SELECT sequencial_produto FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011)");
             t.sql("UPDATE velmo_ven.produto SET tipo_classificacao = 'CSO' WHERE sequencial_produto <> (SELECT sequencial_produto FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011)");
             campo(r, "QUANTIDADE_GANCHO", 6);
         },
         "MessageDlg", "Quantidade de ganchos maior que o carregamento de carne c/ osso (5)!", "error"},
        {"hooks equal to the bone-in meat pass",
         [&](auto& t, auto& r) {
             t.sql("UPDATE velmo_ven.item_pedido SET quantidade_expedido = 5 WHERE sequencial_item_pedido = 1011");
             t.sql("UPDATE velmo_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = (SELECT sequencial_produto FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011)");
             t.sql("UPDATE velmo_ven.produto SET tipo_classificacao = 'CSO' WHERE sequencial_produto <> (SELECT sequencial_produto FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011)");
             campo(r, "QUANTIDADE_GANCHO", -5);
         },
         "", "", ""},
        {"weighing required", [](auto& t, auto&) { t.sql(parametros::vendas("solicita_placa_expedicao", 1, demo::Empresa)); },
         "MessageBox", "É necessário informar uma pesagem para este romaneio.", "error"},
        {"CT-e order unknown", [&](auto&, auto& r) { campo(r, "ID_CTE_PEDIDO", 77); }, "MessageDlg", "Atenção! Pedido CT-e não cadastrado.", "information"},
        {"CT-e order of another carrier",
         [&](auto& t, auto& r) { t.sql("INSERT INTO velmo_fis.cte_pedido VALUES (77, 22, 'A', 100, 0)"); campo(r, "ID_CTE_PEDIDO", 77); },
         "MessageDlg", "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", "confirmation"},
        {"CT-e order closed",
         [&](auto& t, auto& r) { t.sql("INSERT INTO velmo_fis.cte_pedido VALUES (77, 21, 'F', 100, 0)"); campo(r, "ID_CTE_PEDIDO", 77); },
         "MessageDlg", "Atenção! O Pedido CT-e informado já está Fechado.", "confirmation"},
        {"CT-e order without balance",
         [&](auto& t, auto& r) { t.sql("INSERT INTO velmo_fis.cte_pedido VALUES (77, 21, 'A', 100, 100)"); campo(r, "ID_CTE_PEDIDO", 77); },
         "MessageDlg", "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", "information"},
        {"CT-e order with balance passes",
         [&](auto& t, auto& r) { t.sql("INSERT INTO velmo_fis.cte_pedido VALUES (77, 21, 'A', 100, 40)"); campo(r, "ID_CTE_PEDIDO", 77); },
         "", "", ""},
        {"return note of another warehouse",
         [&](auto& t, auto& r) {
             // The note has no supplier and the row names no warehouse, so nothing ties the note
             // to a warehouse's administrator.
             t.sql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (88)");
             campo(r, "LOCAL_EXPEDICAO", "A");
             campo(r, "SEQUENCIAL_NOTA_ENTRADA", 88);
         },
         "MessageDlg", "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! ", "error"},
        {"return note of the warehouse's administrator passes",
         [&](auto& t, auto& r) {
             // Builds the link the check follows: warehouse 5 belongs to entity 21, supplier 9 is
             // entity 21, and note 88 comes from supplier 9. Note and warehouse thus lead to the
             // same entity, and the post passes.
             t.sql("INSERT INTO velmo_ven.armazem_exportacao (id_armazem_exportacao, id_entidade) VALUES (5, 21)");
             t.sql("INSERT INTO velmo_mat.fornecedor VALUES (9, 21)");
             t.sql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor) VALUES (88, 9)");
             campo(r, "LOCAL_EXPEDICAO", "A");
             campo(r, "ID_ARMAZEM_EXPORTACAO", 5);
             campo(r, "SEQUENCIAL_NOTA_ENTRADA", 88);
         },
         "", "", ""},
        {"justification of 14 characters",
         [&](auto& t, auto& r) { t.detalheGravandoFrete = true; campo(r, "JUSTIFICATIVA_ALTERACAO_FRETE", "  12345678901234  "); },
         "MessageDlg", "É Necessário informar uma Justificativa maior que 15 caracteres", "warning"},
        {"justification of 15 characters passes",
         [&](auto& t, auto& r) { t.detalheGravandoFrete = true; campo(r, "JUSTIFICATIVA_ALTERACAO_FRETE", " 123456789012345 "); }, "", "", ""},
        {"inactive carrier", [](auto& t, auto&) { t.sql("UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 21"); }, "MessageDlg",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"inactive driver", [](auto& t, auto&) { t.sql("UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 31"); }, "MessageDlg",
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"inactive vehicle", [](auto& t, auto&) { t.sql("UPDATE velmo_fro.equipamento SET ativo_inativo = 'I' WHERE codigo_equipamento = 1"); },
         "MessageDlg", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", "warning"},
        {"seal changed while the freight is being closed",
         [&](auto&, auto& r) { F_Faturamento->frete = true; campo(r, "NUMERO_LACRE", "777001"); },
         "MessageDlg", "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!", "warning"},
        {"seal changed while the freight is being closed, with the billing release, passes",
         [&](auto&, auto& r) {
             // Set on the billing form itself, which exists by the time prepara runs. The loop
             // puts it back to false before the next case.
             F_Faturamento->frete = true;
             campo(r, "NUMERO_LACRE", "777001");
             // The release is the only difference from the refused case before it: with a user
             // recorded here the seal may change.
             campo(r, "USUARIO_LIBERACAO_FATURAMENTO", "SUPERVISOR");
         },
         "", "", ""},
        {"seal given while an order is still in the expedition",
         [&](auto& t, auto& r) {
             // Order 101 is on load 1. The case's antes has emptied the stored seal before the
             // list is read, so the row goes from no seal to 777002, which is what makes the check
             // look for orders not yet shipped.
             t.sql("UPDATE velmo_ven.pedido SET expedido = 0 WHERE sequencial_pedido = 101");
             campo(r, "NUMERO_LACRE", "777002");
         },
         "MessageBox", "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram encerrados na Expedição. Por favor, verifique!",
         "warning", "UPDATE velmo_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 1"},
        {"seal given with every order shipped passes", [&](auto&, auto& r) { campo(r, "NUMERO_LACRE", "777002"); }, "", "", "",
         "UPDATE velmo_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 1"},
        {"transport operation required by the integration layout A",
         [](auto& t, auto&) { t.sql(parametros::vendas("layout_integracao", "A", demo::Empresa)); },
         "MessageDlg", "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.", "information"},
        {"transport operation cleared without the integration", [&](auto&, auto& r) { campo(r, "ID_TIPO_OPERACAO_TRANSP", 3); }, "", "", "",
         nullptr, [](auto& r) { EXPECT_TRUE(r.FieldByName("ID_TIPO_OPERACAO_TRANSP").IsNull()); }},
        {"delivery sector taken from its code",
         [&](auto& t, auto& r) {
             // Id and code differ, 5 and 55, so the field checked afterwards shows that the id was
             // looked up from the code and not copied from it.
             t.sql("INSERT INTO velmo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) VALUES (5, 55, 'Setor Norte')");
             campo(r, "CODIGO_SETOR_ENTREGA", 55);
         },
         "", "", "", nullptr, [](auto& r) { EXPECT_EQ(r.FieldByName("ID_SETOR_ENTREGA").AsInteger(), 5); }},
        {"delivery sector cleared without transport",
         [&](auto&, auto& r) {
             // Modality 9 means the row needs no carrier, and the sector goes with it. Sector 55
             // does exist, inserted by antes, so the id is emptied because of the modality and not
             // because the code was unknown.
             campo(r, "CODIGO_MODALIDADE_FRETE", 9);
             campo(r, "CODIGO_SETOR_ENTREGA", 55);
             campo(r, "ID_SETOR_ENTREGA", 5);
         },
         "", "", "", "INSERT INTO velmo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) VALUES (5, 55, 'Setor Norte')",
         [](auto& r) { EXPECT_TRUE(r.FieldByName("ID_SETOR_ENTREGA").IsNull()); }},
        {"third-party carrier that issues CT-e without a CT-e order",
         [](auto& t, auto&) {
             // The flag is turned on for carrier 1, the carrier of load 1, and the row keeps its
             // empty CT-e order.
             t.sql("UPDATE velmo_ven.transportadora SET gerar_conhecimento_transporte = 1 WHERE sequencial_transportadora = 1");
             // The cases that do not show the detail form run with it hidden, since the loop hides
             // it after each post.
             t.detalhe->show();
         },
         "MessageDlg", "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
         "information"},
        {"the company's own carrier needs no CT-e order",
         [](auto& t, auto&) {
             t.sql("UPDATE velmo_ven.transportadora SET gerar_conhecimento_transporte = 1 WHERE sequencial_transportadora = 1");
             // The only difference from the refused case before it: with this cgc on the company,
             // the carrier counts as the company's own and the missing CT-e order is accepted.
             t.sql("UPDATE velmo_fis.empresa SET cgc = '21.345.678/0001-86' WHERE codigo_empresa = 1");
             t.detalhe->show();
         },
         "", "", ""},
        {"CT-e order cancelled",
         [&](auto& t, auto& r) { t.sql("INSERT INTO velmo_fis.cte_pedido VALUES (77, 21, 'C', 100, 0)"); campo(r, "ID_CTE_PEDIDO", 77); },
         "MessageDlg", "Atenção! O Pedido CT-e informado foi Cancelado.", "confirmation"},
        {"inactive first deliverer",
         [&](auto& t, auto& r) {
             // Entity 32 is not the load's driver, which is 31, so the refusal can come only from
             // the first deliverer.
             t.sql("UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 32");
             campo(r, "CODIGO_ENTREGADOR", 32);
             campo(r, "ENTREGADOR_NOME", "Marcos Vinícius Oliveira");
         },
         "MessageDlg", "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"inactive second deliverer",
         [&](auto& t, auto& r) {
             // The same for the second deliverer with entity 33, leaving the first one as it was,
             // so the message has to name the right position.
             t.sql("UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 33");
             campo(r, "CODIGO_ENTREGADOR2", 33);
             campo(r, "ENTREGADOR_NOME2", "Luiz Fernando Santos");
         },
         "MessageDlg", "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", "error"},
        {"active deliverers pass",
         [&](auto&, auto& r) {
             // The same two people in the same positions, this time left active: being named as
             // deliverers does not refuse the post by itself.
             campo(r, "CODIGO_ENTREGADOR", 32);
             campo(r, "ENTREGADOR_NOME", "Marcos Vinícius Oliveira");
             campo(r, "CODIGO_ENTREGADOR2", 33);
             campo(r, "ENTREGADOR_NOME2", "Luiz Fernando Santos");
         },
         "", "", ""},
        {"unknown vehicle", [&](auto&, auto& r) { campo(r, "CODIGO_VEICULO", 999); }, "MessageDlg", "Atenção! Veículo não localizado. Verifique!",
         "warning"},
        {"pallets without quantity",
         [&](auto& t, auto& r) {
             // Ties one CSO item of order 101 to an entry lot. With pallet control on in the row,
             // the order then needs a number of pallets, which it does not have yet.
             t.sql("INSERT INTO velmo_pcp.lote_entrada VALUES (1, 500)");
             t.sql("INSERT INTO velmo_ven.item_pedido_lote SELECT 1, i.sequencial_item_pedido, 1 FROM velmo_ven.item_pedido i "
                   " JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto WHERE i.sequencial_pedido = 101 "
                   "  AND p.tipo_classificacao = 'CSO' LIMIT 1");
             campo(r, "ATIVAR_CONTROLE_PALLET", 1);
         },
         "MessageDlg", "Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!", "information"},
        {"pallets with quantity pass",
         [&](auto& t, auto& r) {
             t.sql("INSERT INTO velmo_pcp.lote_entrada VALUES (1, 500)");
             t.sql("INSERT INTO velmo_ven.item_pedido_lote SELECT 1, i.sequencial_item_pedido, 1 FROM velmo_ven.item_pedido i "
                   " JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto WHERE i.sequencial_pedido = 101 "
                   "  AND p.tipo_classificacao = 'CSO' LIMIT 1");
             // The lot and the item are those of the refused case; the 2 pallets on the order are
             // what lets the post pass.
             t.sql("UPDATE velmo_ven.pedido SET quantidade_pallet = 2 WHERE sequencial_pedido = 101");
             campo(r, "ATIVAR_CONTROLE_PALLET", 1);
         },
         "", "", ""},
    };
    // This call creates the form that F_Faturamento points to, so the reference below can only be
    // taken after it.
    velmo::executa_faturamento(0);
    auto& f = *F_Faturamento;
    // With this ticked the list holds the load ready for billing, which each case has to find by
    // its key.
    f.cbAptosFaturar->SetChecked(true);
    // A plain form takes the place of the load detail form. It has no parent to delete it, so the
    // fixture owns it and deletes it in TearDown.
    detalhe = new Form(nullptr);
    f.F_Faturamento_Detalhe_Romaneio = detalhe;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own savepoint in the test's transaction. Rolling back to a savepoint
        // does not remove it, but a new one with the same name hides the older, so the next
        // rollback goes to the start of its own case.
        PQclear(PQexec(conn, "SAVEPOINT caso"));
        // Both flags are cleared first, since a case may have left them on and the database
        // rollback does not touch them.
        detalheGravandoFrete = false;
        f.frete = false;
        // Has to come before the list is read, so that the row takes these values as its old ones
        // and a later change is measured against them.
        if (c.antes) sql(QString::fromUtf8(c.antes));
        // Reads the list again for each case, so the row starts from the state the rollback
        // restored.
        f.b_executaClick(nullptr);
        auto& r = *f.Q_Romaneio;
        // Without the load there is nothing to post, so the whole test stops here instead of going
        // on with another row.
        ASSERT_TRUE(r.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
        r.Edit();
        // The row was read before this, so SQL run here does not change its fields. It reaches the
        // checks only through what they query in the database.
        c.prepara(*this, r);
        // Comes after prepara because that is where a case asks for it. The justification cases
        // need it: outer blanks do not count, so the 18 characters of the first one are taken as
        // 14 and refused, while the 17 of the second are taken as 15 and pass.
        f.GravandoFreteRomaneio = detalheGravandoFrete;
        // Marks the post as a save of the load, which is when the checks run. The tick at the end
        // of this test shows the opposite case.
        f.grava_romaneio = true;
        // The answer has to be registered before the post, because the dialog opens inside it. A
        // MessageBox and a MessageDlg return different constants for OK, so the answer depends on
        // the kind.
        if (*c.kind) script.Expect(c.kind, QString::fromUtf8(c.texto), c.kind == std::string("MessageBox") ? IDOK : int(mrOk));
        bool recusado = false;
        try {
            // A refusing check shows its message and then aborts, which arrives here as EAbort.
            // Another type of exception is not caught and fails the test.
            r.Post();
        } catch (const rtl::EAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, *c.kind != 0);
        if (recusado) {
            // A refused post must leave the row in edit, so that the user can correct it without
            // typing it all again. The edit is cancelled afterwards so that the next case does not
            // find the row still open.
            EXPECT_EQ(r.State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(script.shown.back().icon, QString::fromLatin1(c.icone));
            r.Cancel();
        } else if (c.depois) {
            // Runs only after a post that went through, to look at the fields the post itself
            // filled or emptied.
            c.depois(r);
        }
        detalhe->hide();
        // Catches a message that was expected and did not come, which the exception alone would
        // not show.
        EXPECT_TRUE(script.Done());
        f.GravandoFreteRomaneio = false;
        // Undoes the SQL of antes and prepara, so parameters, orders and entities are back on the
        // demo data for the next case.
        PQclear(PQexec(conn, "ROLLBACK TO SAVEPOINT caso"));
    }

    // A tick never runs the load checks, whatever the row holds.
    sql("UPDATE velmo_fro.equipamento SET ativo_inativo = 'I' WHERE codigo_equipamento = 1");
    f.b_executaClick(nullptr);
    // Turned on on purpose: the tick has to switch it off by itself, which is expected right
    // after.
    f.grava_romaneio = true;
    f.cxGrid1DBTableView1->SetChecked(0, "SELECAO_EDOC", true);
    EXPECT_FALSE(f.grava_romaneio);
    EXPECT_EQ(f.ContaRomaneiosSelecionados(), 1);
    // The tick stays in the data set as a pending change; nothing has applied it to the database
    // at this point.
    EXPECT_TRUE(f.Q_Romaneio->UpdatesPending());
}

// A saved row goes to the load through the update object, every column it names.
TEST_F(ChecagemRomaneio, ASavedRowIsWrittenThroughTheUpdateObject) {
    velmo::executa_faturamento(0);
    auto& f = *F_Faturamento;
    f.cbAptosFaturar->SetChecked(true);
    f.b_executaClick(nullptr);
    auto& r = *f.Q_Romaneio;
    ASSERT_TRUE(r.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
    // The sector has to be in the database before the row refers to it. Only its id is set in the
    // row, not its code, and the 5 still has to reach the table.
    sql("INSERT INTO velmo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) VALUES (5, 55, 'Setor Norte')");
    r.Edit();
    auto campo = [&](const char* c, const QVariant& v) { r.FieldByName(QString::fromLatin1(c)).SetValue(v); };
    campo("PLACA_VEICULO", "QWE1R23");
    campo("UF_PLACA", "SC");
    campo("NUMERO_LACRE", "L-8899");
    campo("HORARIO_LACRE", "10:45");
    campo("QUANTIDADE_PALLET", 4);
    campo("CODIGO_MOTORISTA", 32);
    campo("MOTORISTA_NOME", "Marcos Vinícius Oliveira");
    campo("CODIGO_ENTREGADOR2", 34);
    campo("ENTREGADOR_NOME2", "Paulo Roberto Almeida");
    campo("JUSTIFICATIVA_ALTERACAO_FRETE", "Frete revisto com a transportadora");
    campo("ID_SETOR_ENTREGA", 5);
    campo("CEP_FINAL", "88000-000");
    f.grava_romaneio = true;
    // The order matters: Post ends the edit and leaves the change pending in the data set,
    // ApplyUpdates writes it to the database, and CommitUpdates then drops the applied change so
    // that it is not sent again.
    r.Post();
    r.ApplyUpdates();
    r.CommitUpdates();
    // CONCAT_WS leaves out NULL values together with their separator. A column the update forgot
    // would therefore shorten the text: without the state it would start QWE1R23|L-8899. The names
    // of the driver and the deliverer are not read back here.
    EXPECT_EQ(db().scalar("SELECT CONCAT_WS('|', placa_veiculo, uf_placa, numero_lacre, horario_lacre, quantidade_pallet, codigo_motorista, "
                          "       codigo_entregador2, justificativa_alteracao_frete, id_setor_entrega, cep_final) "
                          "  FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1")
                  .toString(),
              "QWE1R23|SC|L-8899|10:45|4|32|34|Frete revisto com a transportadora|5|88000-000");
    // An emptied column is written as empty; other loads are untouched.
    const QString outro = db().scalar("SELECT placa_veiculo FROM velmo_ven.romaneio WHERE sequencial_romaneio = 2").toString();
    // A second save of the same row, which works only if the first one left it without pending
    // changes. The plate of load 2 was read just before, to show that this update stays on its own
    // load.
    r.Edit();
    campo("NUMERO_LACRE", QVariant());
    r.Post();
    r.ApplyUpdates();
    r.CommitUpdates();
    EXPECT_TRUE(db().scalar("SELECT numero_lacre FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1").isNull());
    EXPECT_EQ(db().scalar("SELECT placa_veiculo FROM velmo_ven.romaneio WHERE sequencial_romaneio = 2").toString(), outro);
}

TEST_F(ChecagemRomaneio, MixedFreightModalitiesAndOverdueCustomers) {
    // One modality, or the check switched off: passes; two (or with and without one): refused.
    EXPECT_TRUE(orders::ValidaTipoFretePedidoRomaneio(1, 1));
    // An order without a modality counts as different from one that has it, so clearing a single
    // order is enough to mix the load. With 0 as the second argument the check is off and the same
    // load passes; with 1 it is refused.
    sql("UPDATE velmo_ven.pedido SET codigo_modalidade_frete = NULL WHERE sequencial_pedido = 102");
    EXPECT_TRUE(orders::ValidaTipoFretePedidoRomaneio(1, 0));
    script.Expect("MessageBox", "Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!", IDOK);
    EXPECT_FALSE(orders::ValidaTipoFretePedidoRomaneio(1, 1));
    EXPECT_EQ(script.shown.back().caption, "Atenção");

    // An overdue title is looked for only when the company asks; a returned cheque counts the same.
    orders::InclusaoRomaneio inc;
    // Customer 2 gets an unpaid title three days overdue. It is there before the first call, so
    // that call passes because the company has not asked for the check and not because nothing is
    // overdue.
    sql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_empresa_local, codigo_cliente, numero_titulo, "
        " data_vencimento, valor) VALUES (9001, 1, 1, 2, '4100-1', date_trunc('day', velmo.sysdate()) - interval '3 days', 10)");
    EXPECT_TRUE(orders::validaClienteInadimplenteRomaneio(2, 1, inc));
    // When nothing stops the order, the inclusion is recorded under the session's user with a
    // date, even though no question was asked.
    EXPECT_EQ(inc.usuarioInclusaoRomaneio, velmo::RetornaUsuario());
    EXPECT_TRUE(inc.dataInclusaoRomaneio.isValid());
    // From here to the end of the test the company asks for the check.
    sql(parametros::vendas("valida_cliente_dev_romaneio", 1, demo::Empresa));
    // The date comes from the database clock that also dated the title, in the format of the
    // message, so the text matches whatever day that clock gives.
    const QString vencido = db().scalar("SELECT to_char(velmo.sysdate() - interval '3 days', 'DD/MM/YYYY')").toString();
    script.Expect("MessageBox", "O cliente \"2 - Açougue Boi Nobre Ltda\" possui título vencido desde " + vencido +
                                    ". Confirma a inclusão deste pedido no Romaneio?", IDNO);
    // The accepted call before this filled the structure. Without the reset, the check that a
    // refusal records nobody would see that old user.
    inc = {};
    EXPECT_FALSE(orders::validaClienteInadimplenteRomaneio(2, 1, inc));
    EXPECT_TRUE(inc.usuarioInclusaoRomaneio.isEmpty());
    EXPECT_EQ(script.shown.back().caption, ".:Aviso:.");
    // Yes with a cancelled supervisor login refuses too.
    script.Expect("MessageBox", "possui título vencido desde", IDYES);
    // Answering yes opens the supervisor login inside the same call, so both answers have to be
    // registered before it.
    script.ExpectModal("F_Login_Confirmacao", [](Form& l) { l.SetModalResult(mrCancel); });
    EXPECT_FALSE(orders::validaClienteInadimplenteRomaneio(2, 1, inc));
    // A title with a settlement date no longer counts as overdue: the check is still on, but the
    // order goes in without a question.
    sql("UPDATE velmo_fin.titulo_receber SET data_baixa = velmo.sysdate() WHERE sequencial_titulo_receber = 9001");
    EXPECT_TRUE(orders::validaClienteInadimplenteRomaneio(2, 1, inc));
    // The title is settled by now, so only the cheque can raise the question. It falls due ten
    // days from now; what makes it count is its movement with a return reason, not its date.
    sql("INSERT INTO velmo_fin.motivo_devolucao VALUES (11, 'Sem fundos')");
    sql("INSERT INTO velmo_fin.cheque_pre VALUES (1, 2, 555, velmo.sysdate() + interval '10 days', 50, NULL, 1)");
    sql("INSERT INTO velmo_fin.movimento_cheque_pre VALUES (1, 1, 11, 2)");
    script.Expect("MessageBox", "O cliente \"2 - Açougue Boi Nobre Ltda\" possui título vencido desde", IDNO);
    EXPECT_FALSE(orders::validaClienteInadimplenteRomaneio(2, 1, inc));
}

namespace {

// Used twice: to create the roles and to type the login into the confirmation window.
const char kSenhaSupervisor[] = "supervisor123";
// Login roles of this binary: a supervisor who may allow customers in default, and one who may not.
std::string supervisor(const char* qual) { return std::string("cr_") + qual + "_" + std::to_string(getpid()); }

}  // namespace

class ChecagemRomaneioSupervisor : public ChecagemRomaneio {
protected:
    // Roles belong to the whole database server and not to one database, so the process id in
    // their names keeps test runs side by side from dropping each other's. They are made once for
    // the suite, outside the tests' own transactions, because the login uses another connection
    // and that one would not see an uncommitted role. The DROP comes first because a role left by
    // a run that was cut short would make CREATE ROLE fail.
    static void SetUpTestSuite() {
        for (const char* q : {"permite", "semdireito"}) {
            testdb::exec("DROP ROLE IF EXISTS " + supervisor(q));
            testdb::exec("CREATE ROLE " + supervisor(q) + " LOGIN PASSWORD '" + kSenhaSupervisor + "'");
        }
    }
    // Runs once after the last test of the suite. Rolling back a test does not remove the roles,
    // so they are dropped here.
    static void TearDownTestSuite() {
        for (const char* q : {"permite", "semdireito"}) testdb::exec("DROP ROLE IF EXISTS " + supervisor(q));
    }
    void SetUp() override {
        ChecagemRomaneio::SetUp();
        // The confirmation window connects with the name and password typed into it, and takes the
        // server from these parameters. They are set after the base SetUp, which gets the
        // library's database ready.
        db().params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo())};
    }
};

TEST_F(ChecagemRomaneioSupervisor, OverdueCustomerGoesInOnlyWithASupervisorWhoMayAllowIt) {
    sql(parametros::vendas("valida_cliente_dev_romaneio", 1, demo::Empresa));
    sql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_empresa_local, codigo_cliente, numero_titulo, "
        " data_vencimento, valor) VALUES (9001, 1, 1, 2, '4100-1', date_trunc('day', velmo.sysdate()) - interval '3 days', 10)");
    // The roles are created in lower case, while the login typed and the employee's username are
    // in upper case. With process id 4242 the role is cr_permite_4242 and the user here
    // CR_PERMITE_4242.
    const QString permite = QString::fromStdString(supervisor("permite")).toUpper();
    const QString semDireito = QString::fromStdString(supervisor("semdireito")).toUpper();
    // Both users are employees with a working login; they differ in the last column, which says
    // who may let a customer in default onto a load.
    sql(QStringLiteral("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, permite_cliente_dev_romaneio) VALUES "
                       "(9401, '%1', 'Supervisor', 1), (9402, '%2', 'Auxiliar', 0)").arg(permite, semDireito));
    struct Caso {
        const char* nome;
        QString usuario;
        bool aceita;
    };
    // Both passes connect with success, so the different results can come only from the right and
    // not from a failed login.
    for (const Caso& c : {Caso{"connected and allowed", permite, true}, Caso{"connected without the right", semDireito, false}}) {
        SCOPED_TRACE(c.nome);
        orders::InclusaoRomaneio inc;
        // The dialogs are registered in the order they open: the question, the login and, for the
        // user without the right, the refusal.
        script.Expect("MessageBox", "possui título vencido desde", IDYES);
        script.ExpectModal("F_Login_Confirmacao", [&](Form& f) {
            auto& l = static_cast<velmo::TF_Login_Confirmacao&>(f);
            l.Usuario->TypeText(c.usuario);
            l.Senha->TypeText(QString::fromLatin1(kSenhaSupervisor));
            l.B_OK->Press();
            // Checked inside the handler because the window no longer exists once the call has
            // returned.
            EXPECT_TRUE(l.conectou);
        });
        if (!c.aceita)
            script.Expect("MessageBox",
                          "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!", IDOK);
        // Read from the database clock before the call, as a lower limit for the recorded date.
        // The comparison accepts an equal value, since both readings may give the same moment.
        const QDateTime antes = db().scalar("SELECT velmo.sysdate()").toDateTime();
        EXPECT_EQ(orders::validaClienteInadimplenteRomaneio(2, 1, inc), c.aceita);
        // The global pointer has to be empty again after each login, whether it was accepted or
        // not, or the next pass would start with a window that is already gone.
        EXPECT_FALSE(velmo::F_Login_Confirmacao.Assigned());
        if (c.aceita) {
            // The supervisor who allowed it is recorded, not the session's user.
            EXPECT_EQ(inc.usuarioInclusaoRomaneio, permite);
            EXPECT_NE(inc.usuarioInclusaoRomaneio, velmo::RetornaUsuario());
            EXPECT_GE(inc.dataInclusaoRomaneio, antes);
        } else {
            // Connecting is not enough: without the right nobody is recorded as having allowed the
            // order.
            EXPECT_TRUE(inc.usuarioInclusaoRomaneio.isEmpty());
            EXPECT_EQ(script.shown.back().caption, ".:Aviso:.");
            EXPECT_EQ(script.shown.back().icon, "error");
        }
    }
}
