// The order header's checks at every save (order 9701 of customer 1 and representative 1 on the
// demo data, issued 40 days ago, which passes them all): each case changes one thing and expects
// the refusal's text, or what the passing steps write.
#include <gtest/gtest.h>

#include <cstring>

#include "billing/FaturamentoTeste.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

// Holds one open order for a test: SetUp inserts order 9701, abre() shows it, campo() changes its
// header, valida() runs the checks and fecha() closes both screens. Rows a test needs must be
// written before abre(), because the screens read them while opening.
class ValidacaoCabecalho : public billingtest::BibliotecaFaturamento {
public:
    // The rows below refer to company 1, customer 1, category 1 and price list 9001, which this
    // fixture does not insert, so the base's SetUp has to run first.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // The employee is tied to the database session through upper(session_user), which is how
        // the checks of the user's rights find row 9801. Species 3, of type CT, serves the card
        // case and the agreement cases, and its link to representative 1 keeps the species check
        // from refusing it. ON CONFLICT DO NOTHING covers a link that is already there.
        executaSql(
            "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
            "  VALUES (9801, upper(session_user), 'Digitador', 1, 1);"
            "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'Cartão de Crédito', 'CT');"
            "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (1, 1), (1, 3) "
            "  ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
            "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_condicao_pagamento, sequencial_tabela_preco, "
            "  sequencial_regiao_venda, situacao, expedido, reentrega, codigo_modalidade_frete, data_emissao, data_entrega) VALUES "
            "  (9701, 9701, 1, 1, 1, 1, 1, 2, 9001, 1, 'E', 0, 0, 0, date_trunc('day', velmo.sysdate()) - interval '40 days', "
            "   date_trunc('day', velmo.sysdate()) + interval '1 day');");
    }
    // Several tests end with the screens still open, so they are closed here, before the base
    // takes down what they work on.
    void TearDown() override {
        fecha();
        BibliotecaFaturamento::TearDown();
    }
    // Opens the browser on order 9701, puts its table into edit state and hands that same table to
    // the detail. A value set through campo() is therefore what the detail's checks read, with no
    // copy in between. The call overwrites browser, so an order opened earlier must go through
    // fecha() first.
    TF_DigitacaoPedidoDetalhe& abre() {
        // The row was dated with the server's clock, so the date to look for is also counted from
        // the server's day; the test machine's date could differ around midnight.
        browser = pedidoteste::abreNavegador(9701, hojeNoServidor().addDays(-40));
        auto* m = browser->MainTable;
        m->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = m;
        d->Show();
        return *d;
    }
    // The detail goes first, since it was created with the browser as its parent form and works on
    // the browser's table. Both steps are guarded and browser is reset to null, because TearDown
    // calls this again after tests that have already closed their screens.
    void fecha() {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        browser = nullptr;
    }
    // Works between abre() and fecha() only, as browser is null outside them.
    platform::db::Field& campo(const char* nome) { return browser->MainTable->FieldByName(QString::fromLatin1(nome)); }
    // The checks of a save; whether they let it go on.
    bool valida(TF_DigitacaoPedidoDetalhe& d) {
        // A refusal leaves ValidaCabecalhoPedido as EAbort, after its message has been answered,
        // and becomes false here. Other exceptions are not caught, so a failing query, for
        // instance, breaks the test and is not mistaken for a refusal.
        try {
            d.ValidaCabecalhoPedido();
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    }
    // Set by abre() and cleared by fecha(); null means that no order is open.
    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

// Runs a table of cases against the same order. A case may prepare rows, change the open header,
// name the text of a refusal and look at the fields after a pass. A null recusa does double duty:
// no message is scripted, and the checks are expected to let the save go on.
TEST_F(ValidacaoCabecalho, EachCheckRefusesWithItsTextOrLetsTheSaveGoOn) {
    struct Caso {
        const char* nome;
        std::string prepara;                                   // rows, before the order opens
        std::function<void(ValidacaoCabecalho&)> altera;       // the header, once open
        const char* recusa;                                    // null: passes
        std::function<void(ValidacaoCabecalho&)> confere;      // after a pass
    };
    // Builds the usual altera step, which sets one header field. The name and the value are
    // captured by copy because the returned function runs later, in the loop:
    // valor("ID_ESPECIE_COBRANCA", 3) writes 3 once the order is open.
    auto valor = [](const char* c, QVariant v) { return [c, v](ValidacaoCabecalho& t) { t.campo(c).SetValue(v); }; };
    // Sets both halves of the SUFRAMA check, the category that asks for it and the customer's
    // registration, so that the expiry date alone decides: today passes, yesterday is refused. The
    // fragments here end in a semicolon so that a case can append its own statements.
    const std::string sufixo = "UPDATE velmo_ven.categoria_pedido SET valida_suframa = 1 WHERE sequencial_categoria_pedido = 1;"
                               "UPDATE velmo_fin.cliente SET suframa = '200400401' WHERE codigo_cliente = 1;";
    // Turns the region filter on for a user who may see all regions, so a case meets the user's
    // region check only after taking a right away. The cases also fix the order of the checks: the
    // species case has no agent linked to region 1 either, yet expects the species text. The agent
    // case lists no species for the region and gets past that check.
    const std::string filtroR = "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1;"
                                "UPDATE velmo_rh.funcionario SET visualizar_regioes = 1 WHERE codigo_funcionario = 9801;";
    // Creates team EQ96 with neither users nor members. The cases then add one link at a time, and
    // each gets one check further: no team on the order, a user outside the team, a representative
    // outside the team, and finally both links present, which passes.
    const std::string filtroE = "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
                                "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) "
                                "  VALUES ('EQ96', 'Equipe Oeste', 96);";
    // With this flag on the category, the order needs a warehouse of type ET related to the
    // customer's entity. One case leaves it out and is refused, and the next inserts it with
    // id_entidade_relacionada 1 and passes.
    const std::string terceiro = "UPDATE velmo_ven.categoria_pedido SET retorno_benef_terceiro = 1 WHERE sequencial_categoria_pedido = 1;";
    // Customer 1's chain head is customer 2; the generic agreement, the customer's own with its
    // representative (the most specific) and the chain head's.
    const std::string acordos =
        "UPDATE velmo_fin.cliente SET cgc_matriz = '45.678.123/0001-14' WHERE codigo_cliente = 1;"
        "INSERT INTO velmo_ven.condicao_desconto (codigo_empresa, codigo_cliente, codigo_representante, desconto_financeiro, "
        "  desconto_instrucao, desconto_financeiro_acrescido, desconto_instrucao_acrescido, incluir_rede) VALUES "
        "  (NULL, NULL, NULL, 1, 0, 0, 0, 0), (1, 1, NULL, 2, 0, 0, 0, 0), (1, 1, 1, 0, 2.5, 0, 1, 0), (1, 2, NULL, 0, 4, 1, 0, 1);";
    // The cases do not build on each other, as the loop undoes the rows of each one. A new case
    // can go anywhere in the table, but it must state all it needs beyond the rows of SetUp.
    const Caso casos[] = {
        {"the order as it is passes", "", nullptr, nullptr,
         [](ValidacaoCabecalho& t) {
             // The order is stored with modality 0, which gives C. The two cases that follow show
             // 4 giving F and 9 giving C again.
             EXPECT_EQ(t.campo("TIPO_FRETE").AsString(), QStringLiteral("C"));
             // SetUp gives the order no registry situation and the checks write H. The case that
             // stores B beforehand shows that a value already there is not overwritten.
             EXPECT_EQ(t.campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("H"));
         }},
        {"modality 4 is freight paid by the receiver", "", valor("CODIGO_MODALIDADE_FRETE", 4), nullptr,
         [](ValidacaoCabecalho& t) { EXPECT_EQ(t.campo("TIPO_FRETE").AsString(), QStringLiteral("F")); }},
        {"modality 9 is paid by the issuer", "", valor("CODIGO_MODALIDADE_FRETE", 9), nullptr,
         [](ValidacaoCabecalho& t) { EXPECT_EQ(t.campo("TIPO_FRETE").AsString(), QStringLiteral("C")); }},
        {"a filled registry situation stays", "UPDATE velmo_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 9701",
         nullptr, nullptr, [](ValidacaoCabecalho& t) { EXPECT_EQ(t.campo("SITUACAO_SINTEGRA").AsString(), QStringLiteral("B")); }},
        {"category 0 passes the active check", "", valor("SEQUENCIAL_CATEGORIA_PEDIDO", 0),
         "Categoria de Pedido inválida para o Agente", nullptr},
        {"an inactive category", "UPDATE velmo_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido = 2;"
                                 "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (2, 1, 0) ON CONFLICT DO NOTHING",
         valor("SEQUENCIAL_CATEGORIA_PEDIDO", 2), "Atenção! Esta categoria está desativada!", nullptr},
        {"a customer without postal code", "UPDATE velmo_fin.cliente SET cep = NULL WHERE codigo_cliente = 1", nullptr,
         "CEP do cliente não informado!", nullptr},
        {"a blocked customer",
         "INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
         "  VALUES (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 1, velmo.sysdate(), 'B')",
         nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!", nullptr},
        {"a blocked customer paying by card passes",
         "INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
         "  VALUES (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 1, velmo.sysdate(), 'B');"
         "UPDATE velmo_ven.pedido SET id_especie_cobranca = 3 WHERE sequencial_pedido = 9701",
         nullptr, nullptr, nullptr},
        {"another representative's customer", "DELETE FROM velmo_fin.cliente_representante WHERE codigo_cliente = 1 AND codigo_representante = 1",
         nullptr, "Esse Cliente não é deste Representante!", nullptr},
        {"a condition the situation does not allow",
         "DELETE FROM velmo_fin.condicao_situacao WHERE sequencial_situacao_cliente = 1 AND sequencial_condicao_pagamento = 2",
         nullptr, "Esta Condição de Pagamento não é autorizada para este Cliente!", nullptr},
        {"a species of neither the customer nor the representative",
         "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (4, 'Cheque', 'CH')",
         valor("ID_ESPECIE_COBRANCA", 4),
         "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", nullptr},
        {"a species the condition does not allow",
         "INSERT INTO velmo_fin.especie_cobranca_condicao (sequencial_condicao_pagamento, id_especie_cobranca) VALUES (2, 3)",
         nullptr, "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", nullptr},
        {"filter 3 checks as 2: the customer's category passes",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 1;"
         "DELETE FROM velmo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 1 AND codigo_representante = 1;"
         "INSERT INTO velmo_ven.categoria_pedido_cliente VALUES (1, 1, 0)",
         nullptr, nullptr, nullptr},
        {"filter 3 checks as 2: neither link refuses",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 1;"
         "DELETE FROM velmo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 1 AND codigo_representante = 1",
         nullptr, "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!", nullptr},
        {"SUFRAMA valid today passes",
         sufixo + "UPDATE velmo_fin.cliente SET data_validade_suframa = date_trunc('day', velmo.sysdate()) WHERE codigo_cliente = 1",
         nullptr, nullptr, nullptr},
        {"SUFRAMA valid until yesterday",
         sufixo + "UPDATE velmo_fin.cliente SET data_validade_suframa = date_trunc('day', velmo.sysdate()) - interval '1 day' "
                  "WHERE codigo_cliente = 1",
         nullptr, "A data de validade SUFRAMA deste cliente venceu dia ", nullptr},
        {"layout 4 without delivery date passes", "UPDATE velmo_ven.parametros SET layout_exportacao_dados = 4 WHERE codigo_empresa = 1",
         valor("DATA_ENTREGA", QVariant()), nullptr, nullptr},
        {"layout 3 without delivery date", "UPDATE velmo_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 1",
         valor("DATA_ENTREGA", QVariant()), "É necessário informar a data de entrega!", nullptr},
        {"an inactive customer", "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 1", nullptr,
         "Atenção! Esse Cliente encontra-se inativado no Sistema.", nullptr},
        {"freight charged with modality 0 passes", "", valor("COBRAR_FRETE_VENDA", 1), nullptr, nullptr},
        {"freight charged with modality 1",
         "", [](ValidacaoCabecalho& t) { t.campo("COBRAR_FRETE_VENDA").SetValue(1); t.campo("CODIGO_MODALIDADE_FRETE").SetValue(1); },
         "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", nullptr},
        // The region filter: the user's regions, the region's species and the agent serving it.
        {"filter R: a region not the user's",
         filtroR + "UPDATE velmo_rh.funcionario SET visualizar_pedidos = 0 WHERE codigo_funcionario = 9801;"
                   "INSERT INTO velmo_fin.regiao_usuario VALUES (1, upper(session_user))",
         valor("SEQUENCIAL_REGIAO_VENDA", 2), "Região de Venda não permitida para o usuário! ", nullptr},
        {"filter R: a species the region does not take",
         filtroR + "INSERT INTO velmo_fin.regiao_especie_cobranca VALUES (1, 2)", nullptr,
         "Espécie de Cobrança não permitida para esta Região de Venda! ", nullptr},
        {"filter R: an agent who does not serve the region", filtroR, nullptr,
         "Este agente não é permitido para a região do cliente!", nullptr},
        {"filter R: a user who sees every order but not every region",
         filtroR + "INSERT INTO velmo_fin.regiao_representante VALUES (1, 1);"
                   "UPDATE velmo_rh.funcionario SET visualizar_regioes = 0 WHERE codigo_funcionario = 9801",
         nullptr, "Região de Venda não permitida para o usuário!\rUsuário sem permissão de visualizar todas as regiões de venda", nullptr},
        {"filter R: the user's region, its species and its agent pass",
         filtroR + "INSERT INTO velmo_fin.regiao_representante VALUES (1, 1);"
                   "INSERT INTO velmo_fin.regiao_especie_cobranca VALUES (1, 1);"
                   "INSERT INTO velmo_fin.regiao_usuario VALUES (1, upper(session_user));"
                   "UPDATE velmo_rh.funcionario SET visualizar_regioes = 0 WHERE codigo_funcionario = 9801",
         nullptr, nullptr, nullptr},
        // The sales-team filter.
        {"filter E: no team", filtroE, nullptr, "Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", nullptr},
        {"filter E: a team the user is not in", filtroE, valor("CODIGO_EQUIPE_VENDA", QStringLiteral("EQ96")),
         "não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não existe.", nullptr},
        {"filter E: a representative outside the team",
         filtroE + "INSERT INTO velmo_ven.equipe_venda_usuario (codigo_equipe_venda, usuario) VALUES ('EQ96', upper(session_user))",
         valor("CODIGO_EQUIPE_VENDA", QStringLiteral("EQ96")),
         "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", nullptr},
        {"filter E: the user's team with its member writes the team",
         filtroE + "INSERT INTO velmo_ven.equipe_venda_usuario (codigo_equipe_venda, usuario) VALUES ('EQ96', upper(session_user));"
                   "INSERT INTO velmo_ven.equipe_venda_membro VALUES ('EQ96', 1)",
         valor("CODIGO_EQUIPE_VENDA", QStringLiteral("EQ96")), nullptr,
         [](ValidacaoCabecalho& t) {
             // The case sets nothing but the team's code, EQ96. The id 96 and the description come
             // from the team's row, written into the header by the checks once the user and the
             // representative have been accepted.
             EXPECT_EQ(t.campo("ID_EQUIPE_VENDA").AsInteger(), 96);
             EXPECT_EQ(t.campo("DESCRICAO_EQUIPE_VENDA").AsString(), QStringLiteral("Equipe Oeste"));
         }},
        // The customer's entity among the agent's customers, and a third party's warehouse.
        {"another agent's customer's entity", "", valor("CODIGO_ENTIDADE_CLIENTE", 8),
         "Este Cliente não pertence ao Agente informado! ", nullptr},
        {"a third party's goods without its warehouse", terceiro, nullptr,
         "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 1 - Supermercado Bom Preço Ltda", nullptr},
        {"a third party's goods with its warehouse pass",
         terceiro + "INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, tipo_almoxarifado, "
                    "  id_entidade_relacionada) VALUES (9601, 1, 'Terceiro Bom Preço', 'ET', 1)",
         nullptr, nullptr, nullptr},
        // The commercial agreement, read again when a key changes.
        {"agreements: the customer's own, most specific, before the chain's", acordos, valor("ID_ESPECIE_COBRANCA", 3), nullptr,
         [](ValidacaoCabecalho& t) {
             // Four agreements could apply: the generic one of 1, the customer's own of 2, the one
             // for customer and representative of 2.5 and the chain head's of 4. The one that
             // matches both customer and representative wins. Changing the species from 1 to 3 is
             // what makes the checks read the agreements again.
             EXPECT_DOUBLE_EQ(t.campo("CONDICAO_DESCONTO_VALOR").AsFloat(), 2.5);
             // The chosen row has 0 in its financial flag and 1 in its instruction flag. The field
             // takes the flag that belongs to the 2.5, which is an instruction discount.
             EXPECT_EQ(t.campo("CONDICAO_DESCONTO_ACRESCER").AsString(), QStringLiteral("1"));
         }},
        {"agreements: without its own, the chain head's",
         acordos + "DELETE FROM velmo_ven.condicao_desconto WHERE codigo_cliente = 1 OR codigo_cliente IS NULL",
         valor("ID_ESPECIE_COBRANCA", 3), nullptr,
         [](ValidacaoCabecalho& t) {
             // The DELETE also removes the generic agreement, so the chain head's row, with
             // incluir_rede 1, is the one left of the four. This case therefore says nothing about
             // which of the generic and the chain's agreements would come first.
             EXPECT_DOUBLE_EQ(t.campo("CONDICAO_DESCONTO_VALOR").AsFloat(), 4);
             // The mirror of the previous case: the financial flag is 1 and the instruction flag
             // 0, and the field is 0 because the 4 is an instruction discount.
             EXPECT_EQ(t.campo("CONDICAO_DESCONTO_ACRESCER").AsString(), QStringLiteral("0"));
         }},
        {"agreements: none clears the discount",
         "UPDATE velmo_ven.pedido SET condicao_desconto_valor = 7, condicao_desconto_acrescer = '1' WHERE sequencial_pedido = 9701",
         valor("ID_ESPECIE_COBRANCA", 3), nullptr,
         [](ValidacaoCabecalho& t) {
             // The order is stored with 7 and '1'. When no agreement is found both fields must
             // become null, or the order would keep a discount that no agreement backs.
             EXPECT_TRUE(t.campo("CONDICAO_DESCONTO_VALOR").IsNull());
             EXPECT_TRUE(t.campo("CONDICAO_DESCONTO_ACRESCER").IsNull());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lets each case undo its own rows while those of SetUp stay. PostgreSQL accepts the same
        // savepoint name on the next round; the newer one then hides the older.
        executaSql("SAVEPOINT caso");
        // Must come before abre(), since the order and its customer's data are to be read with
        // these rows in place.
        if (!c.prepara.empty()) executaSql(c.prepara);
        auto& d = abre();
        // Runs on the open header and before the message is scripted, so these changes stand for
        // what the user typed before saving.
        if (c.altera) c.altera(*this);
        // The category's own check answers in a message box, every other in a message dialog.
        if (c.recusa)
            script.Expect(std::strstr(c.recusa, "desativada") ? QStringLiteral("MessageBox") : QStringLiteral("MessageDlg"),
                          QString::fromUtf8(c.recusa), int(mrOk));
        // The result is kept because it is used twice: compared with the expectation and as the
        // condition for confere.
        const bool passou = valida(d);
        // A refusal with another text, or with none, would leave the scripted answer unused. The
        // return value alone could not tell one refusal from another.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(passou, c.recusa == nullptr);
        // After a refusal the header holds no results worth reading, so confere is limited to a
        // pass.
        if (passou && c.confere) c.confere(*this);
        // The screens close before the rollback so that no open table still stands on rows about
        // to vanish, and so that the next abre() does not lose the pointer to this browser.
        fecha();
        // Takes back the prepared rows and whatever the checks themselves wrote to the database.
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// A customer without postal code is refused by the header's checks, as the table of cases shows.
// Here the same order is posted with the selection flag on and no message scripted, so the post
// can go through only if the checks are skipped.
TEST_F(ValidacaoCabecalho, ASelectionTickChecksNothing) {
    executaSql("UPDATE velmo_fin.cliente SET cep = NULL WHERE codigo_cliente = 1");
    abre();
    // Has to be set before Post, which is the moment when the flag counts.
    browser->vSelecao = true;
    browser->MainTable->Post();
    // A refused post would leave the table in edit state, so this shows that the row was really
    // posted.
    EXPECT_FALSE(browser->MainTable->Editing());
}

// The second order, 9702, copies company, customer and both dates from 9701, which makes it a
// duplicate for the same delivery day. The question is a choice and not a plain refusal: No stops
// the save and Yes lets it go on.
TEST_F(ValidacaoCabecalho, ADuplicateOrderAsksAtEverySaveAndNoKeepsTheEdits) {
    executaSql("UPDATE velmo_ven.parametros SET validar_duplicidade_pedido = 1 WHERE codigo_empresa = 1;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido, "
               "  reentrega, data_emissao, data_entrega) SELECT 9702, 9702, 1, 1, 'E', 0, 0, data_emissao, data_entrega "
               "  FROM velmo_ven.pedido WHERE sequencial_pedido = 9701");
    auto& d = abre();
    // An edit that has nothing to do with the question, there to show that answering No does not
    // throw away what was typed.
    campo("PEDIDO_CLIENTE").SetValue(QStringLiteral("OC-77"));
    // Two rounds, because an answer of No must not be remembered: a second attempt to save has to
    // ask again.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // The text stops where the delivery date comes in, as that changes with the day on which
        // the test runs.
        script.Expect("MessageDlg", QStringLiteral("Esse cliente já possui pedido para a entrega no dia "), int(mrNo));
        EXPECT_FALSE(valida(d));
        EXPECT_TRUE(script.Done());
        // No leads back to the open detail with the typed value still in it, so the user can
        // correct the order and save again.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(campo("PEDIDO_CLIENTE").AsString(), QStringLiteral("OC-77"));
    }
    // The third attempt runs on the same open order, so the two earlier refusals must have left it
    // in a state that can still be saved.
    script.Expect("MessageDlg", QStringLiteral("Esse cliente já possui pedido para a entrega no dia "), int(mrYes));
    EXPECT_TRUE(valida(d));
    EXPECT_TRUE(script.Done());
}

// The order starts with the distribution on, one item and one distribution row. Turning the flag
// off makes that row pointless, and the checks ask before they delete it.
TEST_F(ValidacaoCabecalho, SwitchingTheChainDistributionOffAsksBeforeDeletingItsRows) {
    executaSql("UPDATE velmo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 9701;"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, "
               "  quantidade_peso, valor_unitario, tipo_unidade_medida) VALUES (97011, 9701, 1, 10, 0, 10, 0, 'P');"
               "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1) "
               "  VALUES (9701, 97011, 2, 5);");
    // Counts in the database at each call, because the deletion is a database change that the
    // header's fields would not show.
    auto linhas = [this] { return valorSql("SELECT count(*) FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_pedido = 9701"); };
    auto& d = abre();
    // This single edit serves both attempts: after No the field is still 0, so the next check asks
    // the same question.
    campo("DISTRIBUICAO_REDE").SetValue(0);
    script.Expect("MessageDlg", QStringLiteral("A distribuição rede do pedido será excluída. Confirma?"), int(mrNo));
    EXPECT_FALSE(valida(d));
    // No must leave the row in place as well as stop the save.
    EXPECT_EQ(linhas(), "1");
    script.Expect("MessageDlg", QStringLiteral("A distribuição rede do pedido será excluída. Confirma?"), int(mrYes));
    EXPECT_TRUE(valida(d));
    EXPECT_TRUE(script.Done());
    // Nothing has been posted at this point, so the row was deleted by the checks themselves.
    EXPECT_EQ(linhas(), "0");
}

TEST_F(ValidacaoCabecalho, ACategoryChangeListsTheItemsWithoutAnIcmsGroupForItAndTheDestination) {
    // Customer 1 is of PR (destination 1); its order's item of product 1 is of ICMS group 900.
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, descricao) VALUES (900, 'Carnes');"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 900 WHERE sequencial_produto = 1;"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, "
               "  quantidade_peso, valor_unitario, tipo_unidade_medida) VALUES (97012, 9701, 1, 1, 0, 1, 0, 'P');"
               "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (2, 1, 0) ON CONFLICT DO NOTHING;");
    // The message lists a product as its code, a space and the first 20 characters of its
    // description. Building the text from the stored row keeps the test independent of the demo
    // product's name.
    const QString produto = QString::fromStdString(valorSql("SELECT codigo_produto || ' ' || substr(descricao, 1, 20) FROM velmo_ven.produto "
                                                            "WHERE sequencial_produto = 1"));
    // The order of the rounds matters. There is no rollback between them, so the round without the
    // row must come first; once inserted, the row for group 900, category 2 and destination 1
    // stays.
    for (bool temGrupo : {false, true}) {
        SCOPED_TRACE(temGrupo ? "with the group's row" : "without it");
        if (temGrupo)
            executaSql("INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, "
                       "codigo_situacao_tributaria) VALUES (900, 2, 1, '000')");
        auto& d = abre();
        // The item is not touched. Moving the order from category 1 to category 2 is enough to
        // have its items checked against the new category.
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(2);
        if (!temGrupo)
            script.Expect("MessageBox",
                          QStringLiteral("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 2 e "
                                         "destino 1\rGrupo ICMS: 900\rProdutos: \r") + produto,
                          int(mrOk));
        // The same value drives both sides: without the row the change is refused, with it the
        // save goes on.
        EXPECT_EQ(valida(d), temGrupo);
        EXPECT_TRUE(script.Done());
        // The next round opens the order afresh, which needs this one closed first.
        fecha();
    }
}
