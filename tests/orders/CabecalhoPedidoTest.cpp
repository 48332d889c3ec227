// The order header typed on the order detail, on the demo data: the customer's exit and the
// terms it proposes, the representative, table, condition and species checks, the default species,
// the species' minimum order value, the discounts view, freight, remittance customer and the
// customer's order number. Representative 9101 sells to customers 1 and 2 in region 1.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Demo.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/NavegadorPedidoTeste.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

// Fixture that drives the order detail by calling its event handlers directly. The detail edits
// the browser's MainTable, so a value set through campo is what the handlers read, and what they
// propose is read back the same way.
class CabecalhoPedido : public billingtest::BibliotecaFaturamento {
public:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // Gives the session's user the rights to view and change orders, and builds representative
        // 9101 with species 1 only. Region 1 is assigned to another user, which matters once a
        // test takes visualizar_pedidos away. Customers 1 and 2 share region and situation, and no
        // customer or representative has a price table yet, so each case adds exactly the links it
        // is about.
        executaSql(
            "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
            "  VALUES (9801, upper(session_user), 'Digitador', 1, 1);"
            "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES (9101, 9101, 'Rep Teste Ltda', 'Rep Teste', 1);"
            "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) VALUES (9101, 'Rep Teste Ltda', 9101, 1);"
            "INSERT INTO velmo_fin.regiao_representante VALUES (9101, 1);"
            "INSERT INTO velmo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (1, 'OUTRO_USUARIO');"
            "INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 9101), (2, 9101);"
            "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (9101, 1);"
            "UPDATE velmo_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1 WHERE codigo_cliente IN (1, 2);"
            "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
            "  (9201, 9201, 'Tabela Atacado', 1, 'UN'), (9202, 9202, 'Tabela Varejo', 1, 'UN');"
            "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'Cartão de Crédito', 'CT');");
    }
    // The detail is freed before the browser, since it was created with the browser as owner and
    // works on its table. A test that frees the browser itself must set the pointer to null, or it
    // would be freed a second time here.
    void TearDown() override {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaFaturamento::TearDown();
    }
    // The browser as the order screens create it, on order `pedido` (-1: none), and its detail shown.
    TF_DigitacaoPedidoDetalhe& abre(int pedido = -1) {
        browser = pedidoteste::abreNavegador(pedido, hojeNoServidor());
        auto* m = browser->MainTable;
        // A new order starts in insert mode and an existing one in edit mode, so in both cases the
        // fields can be set at once.
        if (pedido < 0) m->Insert(); else m->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        // The table is handed over before Show, because showing the form already works with the
        // order: it can even refuse it, in which case this method throws and the form stays
        // assigned in F_DigitacaoPedidoDetalhe.
        d->MainTable = m;
        d->Show();
        return *d;
    }
    // A new order of representative 9101 whose customer edit is left with entity `cliente`.
    TF_DigitacaoPedidoDetalhe& clienteDigitado(int cliente) {
        auto& d = abre();
        // The representative is settled before the customer, because several of the customer's
        // proposed terms fall back on the representative's. Setting a field fires no exit event,
        // so each handler is called by hand.
        campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(9101);
        d.DBEdit1Exit(d.DBEdit1);
        campo("CODIGO_ENTIDADE_CLIENTE").SetValue(cliente);
        d.DBEdit4Exit(d.DBEdit4);
        return d;
    }
    // Valid only while a browser is open, since the field belongs to its MainTable.
    platform::db::Field& campo(const char* nome) { return browser->MainTable->FieldByName(QString::fromLatin1(nome)); }
    // Runs a handler that may refuse silently; whether it went through.
    template <class F>
    bool passa(F&& f) {
        // Only EAbort, the silent exception a handler raises after showing its message, counts as
        // a refusal. Any other exception passes through and fails the test.
        try {
            f();
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    }

    // Null whenever no browser is open; TearDown relies on it.
    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

// Each case adds the links of customer 1 or of the representative, leaves the customer edit and
// checks the proposed terms. A single candidate is filled in and its edit locked; among several
// the one marked as default or main is proposed and the edit stays free. Without candidates of the
// customer's own, the representative's are used.
TEST_F(CabecalhoPedido, TheCustomersExitProposesItsTermsAndLocksWhatIsUnique) {
    struct Caso {
        const char* nome;
        const char* dados;
        const char* mensagem;  // a refusal, or null
        std::function<void(CabecalhoPedido&, TF_DigitacaoPedidoDetalhe&)> confere;
    };
    // Values are compared as text, so one helper serves numbers, codes and descriptions.
    auto num = [](CabecalhoPedido& t, const char* c) { return t.campo(c).AsString(); };
    // The two filter cases differ in one parameter: representative and customer both have a
    // default category, 1 and 3, and filtro_categoria_pedido decides which is taken.
    const Caso casos[] = {
        {"one category of the representative", "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (2, 9101, 0)", nullptr,
         [&](auto& t, auto& d) { EXPECT_EQ(num(t, "SEQUENCIAL_CATEGORIA_PEDIDO"), "2"); EXPECT_TRUE(d.Categoria_OK); }},
        {"the default among several", "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (1, 9101, 0), (2, 9101, 1)", nullptr,
         [&](auto& t, auto&) { EXPECT_EQ(num(t, "SEQUENCIAL_CATEGORIA_PEDIDO"), "2"); }},
        {"filter 2 prefers the representative's default",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 2 WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (1, 9101, 1); INSERT INTO velmo_ven.categoria_pedido_cliente VALUES (3, 1, 1)",
         nullptr, [&](auto& t, auto&) { EXPECT_EQ(num(t, "SEQUENCIAL_CATEGORIA_PEDIDO"), "1"); }},
        {"filter 3 prefers the customer's",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (1, 9101, 1); INSERT INTO velmo_ven.categoria_pedido_cliente VALUES (3, 1, 1)",
         nullptr, [&](auto& t, auto&) { EXPECT_EQ(num(t, "SEQUENCIAL_CATEGORIA_PEDIDO"), "3"); }},
        {"one customer table, locked", "INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0)", nullptr,
         [&](auto& t, auto& d) {
             // Table 9201 is the only choice, so it arrives already accepted: TabelaPreco_OK is
             // set although the table's own exit handler never ran.
             EXPECT_EQ(num(t, "NUMERO_TABELA"), "9201");
             EXPECT_EQ(num(t, "DESCRICAO_TABELA_PRECO"), "Tabela Atacado");
             EXPECT_FALSE(d.DBEdit5->isEnabled());
             EXPECT_TRUE(d.TabelaPreco_OK);
         }},
        {"two customer tables: the default one, free", "INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0), (1, 9202, 1)", nullptr,
         [&](auto& t, auto& d) { EXPECT_EQ(num(t, "NUMERO_TABELA"), "9202"); EXPECT_TRUE(d.DBEdit5->isEnabled()); }},
        {"no customer table: the representative's single one", "INSERT INTO velmo_ven.tabela_preco_representante VALUES (9101, 9202)", nullptr,
         [&](auto& t, auto& d) { EXPECT_EQ(num(t, "NUMERO_TABELA"), "9202"); EXPECT_FALSE(d.DBEdit5->isEnabled()); }},
        {"one condition of the situation, locked",
         "INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0); UPDATE velmo_fin.cliente SET sequencial_situacao_cliente = 2 WHERE codigo_cliente = 1",
         nullptr, [&](auto& t, auto& d) {
             // Situation 2 leaves one payment condition. Both the code typed by users, "001", and
             // the internal key, 1, have to be filled in.
             EXPECT_EQ(num(t, "CODIGO_CONDICAO_PAGAMENTO"), "001");
             EXPECT_EQ(num(t, "SEQUENCIAL_CONDICAO_PAGAMENTO"), "1");
             EXPECT_FALSE(d.DBEdit6->isEnabled());
             EXPECT_TRUE(d.CondicaoPagamento_OK);
         }},
        {"several conditions: the main one, free",
         "INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0);"
         "UPDATE velmo_fin.condicao_situacao SET principal = 1 WHERE sequencial_situacao_cliente = 1 AND sequencial_condicao_pagamento = 2",
         nullptr, [&](auto& t, auto& d) {
             // Unlike the single condition, the main one is only a proposal: its edit stays open
             // and CondicaoPagamento_OK stays false, so it has yet to be confirmed.
             EXPECT_EQ(num(t, "CODIGO_CONDICAO_PAGAMENTO"), "028");
             EXPECT_TRUE(d.DBEdit6->isEnabled());
             EXPECT_FALSE(d.CondicaoPagamento_OK);
         }},
        {"a single species, locked", "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (1, 2)", nullptr,
         [&](auto& t, auto& d) {
             // The customer's species 2 wins although the representative is linked only to species
             // 1.
             EXPECT_EQ(num(t, "ID_ESPECIE_COBRANCA"), "2");
             EXPECT_EQ(num(t, "DESCRICAO_ESPECIE_COBRANCA"), "Duplicata");
             EXPECT_FALSE(d.DBEdit11->isEnabled());
             EXPECT_TRUE(d.EspeciePagamento_OK);
         }},
        {"the default species among several",
         "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES (1, 1, 0), (1, 2, 1)", nullptr,
         [&](auto& t, auto&) { EXPECT_EQ(num(t, "ID_ESPECIE_COBRANCA"), "2"); }},
        {"several species without default: the representative's single one",
         "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (1, 1), (1, 2);"
         "DELETE FROM velmo_fin.especie_cobranca_repres WHERE codigo_representante = 9101;"
         "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (9101, 2)",
         nullptr, [&](auto& t, auto&) { EXPECT_EQ(num(t, "ID_ESPECIE_COBRANCA"), "2"); }},
        {"a card species waits for its link",
         "INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0);"
         "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (1, 3)",
         nullptr, [&](auto& t, auto& d) {
             // Species 3 is of type CT, which makes the handler fill the card situation and show
             // it in the payment panel as well as in the order's field.
             EXPECT_EQ(num(t, "TIPO_ESPECIE_COBRANCA"), "CT");
             EXPECT_EQ(num(t, "DESCRICAO_CARTAO_SITUACAO"), QString::fromUtf8("Aguardando geração do link."));
             EXPECT_TRUE(d.pnlSituacaoPagamento->isVisible());
             EXPECT_EQ(d.lbSituacaoPagamento->text(), QString::fromUtf8("Aguardando geração do link."));
         }},
        {"a customer abroad shows the export page",
         "INSERT INTO velmo_mat.estado (uf) VALUES ('EX') ON CONFLICT DO NOTHING; UPDATE velmo_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 1",
         nullptr, [&](auto&, auto& d) { EXPECT_TRUE(d.Tab_Exp->TabVisible()); }},
        {"a domestic customer hides it", "", nullptr, [&](auto&, auto& d) { EXPECT_FALSE(d.Tab_Exp->TabVisible()); }},
        {"an inactive entity is refused", "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 1",
         "Esse Cliente encontra-se inativado", [&](auto&, auto&) {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        if (*c.dados) executaSql(c.dados);
        // Queued before the handler runs, because the dialog is answered while the handler is
        // still executing.
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        TF_DigitacaoPedidoDetalhe* d = nullptr;
        const bool ok = passa([&] { d = &clienteDigitado(1); });
        EXPECT_EQ(ok, c.mensagem == nullptr);
        // On a refusal the helper never returns and `d` stays null, so the form is fetched from
        // its global holder, where it remains assigned.
        d = orders::F_DigitacaoPedidoDetalhe.get();
        ASSERT_NE(d, nullptr);
        // Checked in every case, the refused one included: the inactive entity is reported only
        // after the customer has been found and stored.
        EXPECT_EQ(campo("CODIGO_CLIENTE").AsString(), "1");
        EXPECT_TRUE(d->Cliente_OK);
        c.confere(*this, *d);
        EXPECT_TRUE(script.Done());
        // The forms go before the rollback, so none is left open on rows that disappear. The null
        // pointer keeps TearDown from freeing the browser again.
        d->Free();
        browser->Free();
        browser = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Runs the exit handlers of representative, price table and condition against data prepared to be
// refused, and checks the message of each refusal. The one silent case must go through without any
// dialog.
TEST_F(CabecalhoPedido, TheRepresentativeTableAndConditionChecksRefuseWithTheirMessages) {
    // Table 9201 was released two days ago and blocked yesterday, so the later entry decides.
    // Condition 9301 is allowed for the customers' situation but has no instalments, so only that
    // check can stop it. Taking visualizar_pedidos away brings the user's regions into play.
    executaSql("UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1;"
               "UPDATE velmo_rh.funcionario SET visualizar_pedidos = 0 WHERE codigo_funcionario = 9801;"
               "INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0);"
               "INSERT INTO velmo_ven.tabela_preco_representante VALUES (9101, 9202);"
               "INSERT INTO velmo_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao) VALUES "
               "  (9201, velmo.sysdate() - interval '2 days', 'L'), (9201, velmo.sysdate() - interval '1 day', 'B');"
               "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (9301, '9301', 'Sem parcelas');"
               "INSERT INTO velmo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (1, 9301);");
    struct Caso {
        const char* nome;
        const char* regiao;  // the order's region, null for none
        std::function<void(CabecalhoPedido&, TF_DigitacaoPedidoDetalhe&)> digita;
        const char* mensagem;  // null: goes through silently
    };
    auto representante = [](CabecalhoPedido& t, TF_DigitacaoPedidoDetalhe& d) {
        t.campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(9101);
        d.DBEdit1Exit(d.DBEdit1);
    };
    // Writes the two codes straight into the order and skips their exit handlers, so that only the
    // handler under test can raise a message.
    auto comCliente = [](CabecalhoPedido& t) {
        t.campo("CODIGO_REPRESENTANTE").SetValue(9101);
        t.campo("CODIGO_CLIENTE").SetValue(1);
    };
    // The table cases are a pair. 9201 belongs to the customer and is still refused, because it is
    // blocked; 9202 belongs to the representative and is refused, because a customer with a table
    // of its own may not use the representative's.
    const Caso casos[] = {
        {"representative outside the user's regions, order with a region", "1", representante, "pelo a região de venda"},
        {"representative outside the user's regions, order without a region", nullptr, representante, "pelo menos uma região de venda"},
        {"a blocked table, even the customer's", "1",
         [&](auto& t, auto& d) { comCliente(t); t.campo("NUMERO_TABELA").SetValue(9201); d.DBEdit5Exit(d.DBEdit5); },
         "Tabela Bloqueada"},
        {"the representative's table when the customer has one", "1",
         [&](auto& t, auto& d) { comCliente(t); t.campo("NUMERO_TABELA").SetValue(9202); d.DBEdit5Exit(d.DBEdit5); },
         "não pertence ao Cliente ou ao Representante"},
        {"condition 0 ends silently", "1",
         [&](auto& t, auto& d) { comCliente(t); t.campo("CODIGO_CONDICAO_PAGAMENTO").SetValue("0"); d.DBEdit6Exit(d.DBEdit6); }, nullptr},
        {"a condition without instalments", "1",
         [&](auto& t, auto& d) { comCliente(t); t.campo("CODIGO_CONDICAO_PAGAMENTO").SetValue("9301"); d.DBEdit6Exit(d.DBEdit6); },
         "Esta Condição de Pagamento não possui parcelas cadastradas !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& d = abre();
        // The form has read the parameter by the time it is shown, so parameters must be changed
        // before abre.
        EXPECT_EQ(d.vFiltro_digitacao_pedido, QStringLiteral("R"));
        // Whether the order already has a region decides which of the two region messages appears.
        if (c.regiao) campo("SEQUENCIAL_REGIAO_VENDA").SetValue(QString::fromLatin1(c.regiao).toInt());
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        EXPECT_EQ(passa([&] { c.digita(*this, d); }), c.mensagem == nullptr);
        EXPECT_TRUE(script.Done());
        // Going through is not the same as being accepted: condition 0 lets the user leave the
        // edit but doesn't mark the condition as checked.
        if (!c.mensagem) EXPECT_FALSE(d.CondicaoPagamento_OK);
        d.Free();
        browser->Free();
        browser = nullptr;
    }
}

TEST_F(CabecalhoPedido, TheDefaultSpeciesIsTheCustomersElseTheLastBilledOrdersElseTheCompanys) {
    // Customer 1 has a species of its own, 3. Customer 2 has none, so its orders of category 1
    // decide: 9402 with species 2 is billed and was created after 9401, while 9403 is newer but
    // not billed and doesn't count. In category 2 it has no orders, which leaves the company's
    // species 1.
    executaSql("UPDATE velmo_ven.parametros SET id_especie_cobranca_padrao = 1 WHERE codigo_empresa = 1;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
               "  id_especie_cobranca, situacao, expedido, reentrega, data_emissao, data_criacao) VALUES "
               "  (9401, 9401, 1, 2, 1, 3, 'F', 1, 0, velmo.sysdate(), velmo.sysdate() - interval '3 days'),"
               "  (9402, 9402, 1, 2, 1, 2, 'F', 1, 0, velmo.sysdate(), velmo.sysdate() - interval '1 day'),"
               "  (9403, 9403, 1, 2, 1, 1, 'A', 0, 0, velmo.sysdate(), velmo.sysdate());"
               "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (1, 3);");
    auto& d = abre();
    EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 1, 1, 2), 3.0);   // the customer's own
    EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 2, 1, 2), 2.0);   // the last billed order of the category
    EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 2, 2, 2), 1.0);   // the company's
}

TEST_F(CabecalhoPedido, BelowTheSpeciesMinimumSavingIsRefusedAndLeavingAsksTwiceBeforeDeletingTheItems) {
    // Order 9501 of customer 1, species 2 of representative 9101 with a minimum of 5.000,00; order
    // 101 of the demo keeps its three items and the one added here.
    executaSql("INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES (9101, 2, 5000);"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
               "  id_especie_cobranca, situacao, expedido, reentrega, data_emissao) VALUES (9501, 9501, 1, 1, 9101, 2, 'A', 0, 0, velmo.sysdate());"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, "
               "  quantidade_peso, valor_unitario, tipo_unidade_medida, quantidade_expedido) VALUES "
               "  (95011, 9501, 1, 10, 0, 10, 40, 'P', 0), (95012, 9501, 2, 10, 0, 10, 40, 'P', 0);"
               "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto) VALUES (95011, 9501, 1);"
               "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1) "
               "  VALUES (9501, 95011, 2, 5);"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, "
               "  quantidade_peso, valor_unitario, tipo_unidade_medida) VALUES (95021, 101, 1, 1, 0, 1, 1, 'P');");
    // Four counts in one text: items, export lines and distribution rows of order 9501, then the
    // items of order 101. The last must never change, because it shows that a deletion stays
    // within its own order.
    auto linhas = [this] {
        return valorSql("SELECT (SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9501) || '/' || "
                        "(SELECT count(*) FROM velmo_ven.item_pedido_exportacao WHERE sequencial_pedido = 9501) || '/' || "
                        "(SELECT count(*) FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_pedido = 9501) || '/' || "
                        "(SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 101)");
    };
    // The order is worth 2 items x 10 x 40 = 800, well below the minimum of 5,000.
    auto& d = abre(9501);
    const QString minimo = QString::fromUtf8("abaixo do valor mínimo ( 5.000,00 ) para a Espécie Pagamento ( 2 )!");
    SCOPED_TRACE("saving");
    script.Expect("MessageDlg", minimo, int(mrOk));
    d.B_Grava->Press();
    EXPECT_TRUE(script.Done());
    // After the refusal the form is still open, the order is still being edited and GravandoPedido
    // is back to false, so the user can add items and save again.
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(browser->MainTable->Editing());
    EXPECT_FALSE(d.GravandoPedido);
    struct Caso {
        const char* nome;
        int continuar, confirma;  // answers; confirma 0: not asked
        bool fecha;
        const char* restam;
    };
    // The cases share one open form and one set of rows, so their order matters: the first two
    // delete nothing, and only then can the last one find everything and remove it.
    const Caso casos[] = {
        {"OK goes on typing", mrOk, 0, false, "2/1/1/4"},
        {"Cancel then No keeps every item", mrCancel, mrNo, false, "2/1/1/4"},
        {"Cancel then Yes deletes the order's items, export lines and distribution", mrCancel, mrYes, true, "0/0/0/4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script.Expect("MessageDlg", QStringLiteral("Deseja continuar digitando o pedido?"), c.continuar);
        // The second question follows only on Cancel. When the user goes on typing it must not
        // appear, and Done would fail if it had been queued.
        if (c.confirma) script.Expect("MessageDlg", QString::fromUtf8("Os itens do pedido serão excluídos. Confirma?"), c.confirma);
        // Starts as true, so a false afterwards can only come from the handler.
        bool pode = true;
        d.FormCloseQuery(&d, pode);
        EXPECT_EQ(pode, c.fecha);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(linhas(), c.restam);
    }
}

// Checks when the discounts page appears, which of its two edits can be used and which values are
// imposed. Three things can open it: a right of the representative, a discount of the payment
// condition and a valid Suframa registration of the customer.
TEST_F(CabecalhoPedido, TheDiscountsTabFollowsRightsConditionsAndSuframa) {
    // The rate of 7 hangs on category 1 and destination 4, so the customer's state PR has to be in
    // region 4 for it to be found. Order 9601 uses that category and payment condition 2.
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 4) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 4;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria, desconto_suframa) "
               "  VALUES (1, 1, 4, '000', 7);"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_condicao_pagamento, situacao, expedido, reentrega, data_emissao) "
               "  VALUES (9601, 9601, 1, 1, 9101, 1, 1, 2, 'A', 0, 0, date_trunc('day', velmo.sysdate()));");
    // `aba` is the visibility of the page; the next three describe the two edits and are compared
    // only when the page shows. A null value means that the discount isn't compared.
    struct Caso {
        const char* nome;
        const char* dados;
        bool aba, promocionalLivre, financeiroVisivel, financeiroLivre;
        const char *promocional, *financeiro;
    };
    // The last case repeats the valid Suframa on a billed order that already has a promotional
    // discount of 2: the page opens, but the 2 stays and is not replaced by 7.
    const Caso casos[] = {
        {"no right, condition or Suframa", "", false, false, false, false, nullptr, nullptr},
        {"valid Suframa imposes the category's rate",
         "UPDATE velmo_fin.cliente SET suframa = '123', data_validade_suframa = velmo.sysdate() + interval '1 day' WHERE codigo_cliente = 1",
         true, false, false, true, "7", nullptr},
        {"expired Suframa does not",
         "UPDATE velmo_fin.cliente SET suframa = '123', data_validade_suframa = velmo.sysdate() - interval '2 days' WHERE codigo_cliente = 1",
         false, false, false, false, nullptr, nullptr},
        {"a financial condition value locks its edit",
         "UPDATE velmo_fin.representante SET desconto_concedido = 1 WHERE codigo_representante = 9101;"
         "INSERT INTO velmo_ven.condicao_desconto (sequencial_condicao_pagamento, desconto_financeiro) VALUES (2, 3)",
         true, false, true, false, nullptr, "3"},
        {"a billed order changes the view only",
         "UPDATE velmo_fin.cliente SET suframa = '123', data_validade_suframa = velmo.sysdate() + interval '1 day' WHERE codigo_cliente = 1;"
         "UPDATE velmo_ven.pedido SET situacao = 'F', desconto_promocional = 2 WHERE sequencial_pedido = 9601",
         true, false, false, true, "2", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        if (*c.dados) executaSql(c.dados);
        auto& d = abre(9601);
        d.Visualiza_Descontos();
        EXPECT_EQ(d.TabSheet1->TabVisible(), c.aba);
        if (c.aba) {
            // isVisibleTo asks whether the edit would show if its page did. Plain isVisible would
            // be false whenever another page is in front.
            EXPECT_EQ(d.DBEdit2->isVisibleTo(d.TabSheet1) && d.DBEdit2->isEnabled(), c.promocionalLivre);
            EXPECT_EQ(d.DBEdit8->isVisibleTo(d.TabSheet1), c.financeiroVisivel);
            // Compared only for a visible edit, so financeiroLivre has no effect in the cases
            // where the edit is hidden.
            if (c.financeiroVisivel) EXPECT_EQ(d.DBEdit8->isEnabled(), c.financeiroLivre);
        }
        if (c.promocional) EXPECT_EQ(campo("DESCONTO_PROMOCIONAL").AsFloat(), QString::fromLatin1(c.promocional).toDouble());
        if (c.financeiro) EXPECT_EQ(campo("DESCONTO_DUPLICATA").AsFloat(), QString::fromLatin1(c.financeiro).toDouble());
        // The case is recognised by the word "financial" in its name; renaming it without that
        // word would silently skip this step.
        if (std::string(c.nome).find("financial") != std::string::npos) {
            SCOPED_TRACE("a later condition without value frees the edit");
            // The same form is asked again after the condition's discount is gone. The lock has to
            // follow the current condition and not stay from the first call.
            executaSql("DELETE FROM velmo_ven.condicao_desconto");
            d.Visualiza_Descontos();
            EXPECT_TRUE(d.DBEdit8->isEnabled());
        }
        d.Free();
        browser->Free();
        browser = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(CabecalhoPedido, FreightModalitiesFollowTheLayoutAndTheCustomersOwn) {
    struct Caso {
        const char* nome;
        const char* versao;
        const char* clienteModalidade;
        std::vector<int> oferecidas;
        int proposta;
    };
    // The list is compared in order, not just by content: the company's modality comes first, then
    // the customer's, then the rest. With company 0 and customer 9 that gives 0, 9, 1, 2, 3, 4,
    // and 0 is proposed.
    const Caso casos[] = {
        {"layout 3.10 hides 3 and 4", "3.10", "NULL", {0, 1, 2, 9}, 0},
        {"layout 4.00 offers every one", "4.00", "NULL", {0, 1, 2, 3, 4, 9}, 0},
        {"customer 9 against company 0: 0 first", "4.00", "9", {0, 9, 1, 2, 3, 4}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // clienteModalidade is pasted in as SQL text, so "NULL" becomes a real null. Each case
        // sets both columns again, which is why no savepoint is needed.
        executaSql(std::string("UPDATE velmo_ven.parametros SET frete_padrao = 0, versao_xml_nfe = '") + c.versao + "' WHERE codigo_empresa = 1;"
                   "UPDATE velmo_fin.cliente SET codigo_modalidade_frete = " + c.clienteModalidade + " WHERE codigo_cliente = 1");
        auto& d = abre();
        campo("CODIGO_CLIENTE").SetValue(1);
        d.CarregaModalidadeFrete();
        std::vector<int> vistas;
        // Walks the query itself to see the order of the rows; the combo below is checked only for
        // their number.
        for (d.Q_ModalidadePadrao->First(); !d.Q_ModalidadePadrao->Eof(); d.Q_ModalidadePadrao->Next())
            vistas.push_back(int(d.Q_ModalidadePadrao->Fields(0).AsInteger()));
        EXPECT_EQ(vistas, c.oferecidas);
        EXPECT_EQ(campo("CODIGO_MODALIDADE_FRETE").AsInteger(), c.proposta);
        EXPECT_EQ(d.dblkModalidadeFrete->count(), int(c.oferecidas.size()));
        d.Free();
        browser->Free();
        browser = nullptr;
    }
    SCOPED_TRACE("modality 1 unticks the charge and zeroes the freight");
    // A fresh order starts from modality 0 with the charge ticked and a freight of 150, so that
    // there is something for modality 1 to undo.
    auto& d = abre();
    campo("CODIGO_MODALIDADE_FRETE").SetValue(0);
    // Setting the field doesn't close the combo, so its handler is called by hand. The check box
    // handler below is called for the same reason.
    d.dblkModalidadeFreteCloseUp(&d);
    campo("COBRAR_FRETE_VENDA").SetValue(1);
    d.cxDBCheckBox1PropertiesChange(&d);
    campo("VALOR_FRETE").SetValue(150);
    EXPECT_TRUE(d.chkCobrarFrete->isEnabled());
    EXPECT_FALSE(d.edtValorFrete->isReadOnly());
    campo("CODIGO_MODALIDADE_FRETE").SetValue(1);
    d.dblkModalidadeFreteCloseUp(&d);
    // The stored values and the controls are both checked: the charge is off, the freight is zero,
    // and neither can be changed while modality 1 stands.
    EXPECT_EQ(campo("COBRAR_FRETE_VENDA").AsInteger(), 0);
    EXPECT_FALSE(d.chkCobrarFrete->isChecked());
    EXPECT_FALSE(d.chkCobrarFrete->isEnabled());
    EXPECT_EQ(campo("VALOR_FRETE").AsFloat(), 0.0);
    EXPECT_TRUE(d.edtValorFrete->isReadOnly());
}

TEST_F(CabecalhoPedido, ARemittanceChosenByEntityStoresTheCustomerAndTheOrderNumberIsAskedOnlyWithItems) {
    // Customer 2's entity code differs from its customer code here.
    executaSql("UPDATE velmo_ven.entidade SET codigo_entidade = 9702 WHERE id_entidade = 2;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
               "  situacao, expedido, reentrega, data_emissao) VALUES (9701, 9701, 1, 1, 9101, 'A', 0, 0, velmo.sysdate());"
               "UPDATE velmo_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 1;");
    auto& d = abre(9701);
    script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
        // Moves to the row of entity 9702 before confirming, because OK takes the current row. Had
        // the entity not been offered, the loop would end at Eof and the check on the stored
        // customer would fail.
        for (p.Query->First(); !p.Query->Eof() && p.Query->Fields(0).AsInteger() != 9702;) p.Query->Next();
        p.B_OK->Click();
    });
    d.SpeedButton4Click(d.SpeedButton4);
    EXPECT_TRUE(script.Done());
    // The search lists entity codes but the order keeps the customer code, so 9702 has to be
    // turned into 2.
    EXPECT_EQ(campo("CODIGO_CLIENTE_REMESSA").AsInteger(), 2);
    EXPECT_EQ(campo("RAZAO_CLIENTE_REMESSA").AsString(), QString::fromUtf8("Açougue Boi Nobre Ltda"));

    // With the requirement on, "S/N" doesn't count as an order number. It is still let through
    // while the order has no items; the same text is refused once an item exists, and "PC-1" then
    // passes.
    d.vExigeInfPedidoCompraXML = 1;
    campo("PEDIDO_CLIENTE").SetValue("S/N");
    EXPECT_TRUE(passa([&] { d.ValidaPedidoClienteObrigatorio(); }));  // no items yet
    executaSql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, "
               "  quantidade_peso, valor_unitario, tipo_unidade_medida) VALUES (97011, 9701, 1, 1, 0, 1, 1, 'P')");
    script.Expect("MessageDlg", QStringLiteral("obrigatório informar o Pedido Cliente"), int(mrOk));
    EXPECT_FALSE(passa([&] { d.ValidaPedidoClienteObrigatorio(); }));
    campo("PEDIDO_CLIENTE").SetValue("PC-1");
    EXPECT_TRUE(passa([&] { d.ValidaPedidoClienteObrigatorio(); }));

    SCOPED_TRACE("a return note must be an open one of the order's customer");
    // Both notes are open and differ only in their customer, so the refusal of 9912 can only come
    // from that. The field takes the internal key, while the description shows the note's number
    // and series.
    executaSql("INSERT INTO velmo_mat.categoria_nota_entrada VALUES (9901, 'Devolução', 1);"
               "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, "
               "  id_categoria_nota_entrada, codigo_cliente) VALUES (9911, 1, 311, '1', 'A', 9901, 1), (9912, 1, 312, '1', 'A', 9901, 2);");
    campo("NOTA_DEVOLUCAO").SetValue(9912);
    script.Expect("MessageDlg", QStringLiteral("não pertence ao cliente informado neste pedido"), int(mrOk));
    EXPECT_FALSE(passa([&] { d.DBNotaDevolucaoExit(d.DBNotaDevolucao); }));
    // A refused note must leave the flag false; only the accepted one below sets it.
    EXPECT_FALSE(d.NotaDevolucao_Ok);
    campo("NOTA_DEVOLUCAO").SetValue(9911);
    EXPECT_TRUE(passa([&] { d.DBNotaDevolucaoExit(d.DBNotaDevolucao); }));
    EXPECT_EQ(campo("DESC_ENTRADA_DEV").AsString(), QString::fromUtf8("Nota: 311 Série: 1"));
    EXPECT_TRUE(d.NotaDevolucao_Ok);
}

// Checks the SQL text built for the price table search, not its rows. The customer has to appear
// as the parameter :CODIGO_CLIENTE and never as a literal, here "= 1 ".
TEST_F(CabecalhoPedido, ThePriceTableSearchKeepsTheCustomerABoundParameter) {
    executaSql("INSERT INTO velmo_fin.cliente_tabela_preco VALUES (1, 9201, 0);");
    auto& d = abre();
    campo("CODIGO_CLIENTE").SetValue(1);
    for (const char* tipo : {"L", "P"}) {
        SCOPED_TRACE(tipo);
        const QString texto = d.alimentaSqlTabelaPreco(QString::fromLatin1(tipo));
        EXPECT_TRUE(texto.contains(QStringLiteral(":CODIGO_CLIENTE")));
        EXPECT_FALSE(texto.contains(QStringLiteral("= 1 ")));
    }
    // Customer 2 has no table of its own, so the text for "L" no longer mentions the customer's
    // tables: its shape depends on the customer's rows, and it has to be built again when the
    // customer changes.
    campo("CODIGO_CLIENTE").SetValue(2);
    EXPECT_FALSE(d.alimentaSqlTabelaPreco(QStringLiteral("L")).contains(QStringLiteral("CLIENTE_TABELA_PRECO")));
}

TEST_F(CabecalhoPedido, AnExistingOrdersSpeciesIsCheckedAgainstTheCustomersAtActivation) {
    executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
               "  id_especie_cobranca, situacao, expedido, reentrega, data_emissao) VALUES (9801, 9801, 1, 1, 9101, 1, 'A', 0, 0, velmo.sysdate());"
               "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (1, 2);");
    // The message must be queued before the form is opened, because the check runs while abre
    // shows it.
    script.Expect("MessageDlg", QString::fromUtf8("Essa Espécie Cobrança não é autorizada para este Cliente!"), int(mrOk));
    EXPECT_FALSE(passa([&] { abre(9801); }));
    EXPECT_TRUE(script.Done());
    // abre threw before it could return the form, so it is taken from the global holder.
    auto& d = *orders::F_DigitacaoPedidoDetalhe;
    // The refusal leaves the species edit and its search button usable, so the user can replace
    // the species that was refused.
    EXPECT_TRUE(d.DBEdit11->isEnabled());
    EXPECT_TRUE(d.B_EspeciePagamento->isEnabled());
    d.Free();
    browser->Free();
    browser = nullptr;
    SCOPED_TRACE("the customer's species passes");
    // Only the order changes; the customer still allows just species 2. This time nothing is
    // queued, so the form must open without a message, and TearDown frees it.
    executaSql("UPDATE velmo_ven.pedido SET id_especie_cobranca = 2 WHERE sequencial_pedido = 9801");
    EXPECT_TRUE(passa([&] { abre(9801); }));
}

TEST_F(CabecalhoPedido, EachHeaderPageShowsItsFieldsWithinTheWindow) {
    // Each change opens something checked below: the representative's two rights bring up the
    // discounts page with its edits, and category 2, with remittance note and the EXP
    // sub-operation, brings up the remittance and export pages.
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 4) ON CONFLICT (uf) DO NOTHING;"
               "UPDATE velmo_fin.representante SET desconto_promocional = 1, desconto_concedido = 1 WHERE codigo_representante = 9101;"
               "UPDATE velmo_ven.categoria_pedido SET gerar_nota_remessa = 1, sub_operacao = 'EXP' WHERE sequencial_categoria_pedido = 2;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_categoria_pedido, id_especie_cobranca, situacao, expedido, reentrega, data_emissao, codigo_modalidade_frete) "
               "  VALUES (9901, 9901, 1, 1, 9101, 2, 1, 'A', 0, 0, velmo.sysdate(), 0);");
    auto& d = abre(9901);
    // The customer's address, the modalities offered, and the pages the category and rights open.
    EXPECT_EQ(d.lb_endereco_cliente->text(), QString::fromUtf8("Endereço: Avenida Brasil 1520"));
    // The full set offered is 0, 1, 2, 3, 4 and 9.
    EXPECT_EQ(d.dblkModalidadeFrete->count(), 6);
    EXPECT_TRUE(d.chkCobrarFrete->isEnabled());
    for (auto* p : {d.TabSheet1, d.Tab_LocalEntrega, d.TabFretes, d.Tab_Exp, d.tabRemessaContaOrdem}) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_TRUE(p->TabVisible());
        // Each page is brought to the front before its layout is measured, since a page in the
        // background is not shown. A failed click ends the test, because the measurement would
        // then be of another page.
        ASSERT_TRUE(testes::clicaAba(p));
        EXPECT_TRUE(layout::OkAt(d, QSize(1180, 760)));
    }
    EXPECT_TRUE(d.DBEdit2->isVisibleTo(d.TabSheet1));
    EXPECT_TRUE(d.DBEdit8->isVisibleTo(d.TabSheet1));
    EXPECT_FALSE(d.DBEdit7->isVisibleTo(d.TabSheet1));
}

// Opens the customer search under each filter, reads the offered entity codes in the order shown
// and cancels. What is offered depends on three things: the filter parameter, whether the order
// has a representative and whether it has a region.
TEST_F(CabecalhoPedido, TheCustomerSearchOffersTheCustomersTheFilterAndTheRepresentativesRegionsAllow) {
    // Customer 2 moves to region 2, outside the representative's region 1, and customer 3 gets a
    // link that has already ended. The team filter must drop customer 3, the region filter
    // customer 2.
    executaSql("UPDATE velmo_fin.cliente SET sequencial_regiao_venda = 2 WHERE codigo_cliente = 2;"
               "INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao) VALUES (3, 9101, velmo.sysdate());");
    // The expected list for "every link" is computed from the demo rows. It has no condition on
    // data_exclusao, so the ended link of customer 3 counts here.
    const QString todos = QString::fromStdString(valorSql(
        "SELECT string_agg(codigo_entidade::text, ',' ORDER BY fantasia) FROM (SELECT DISTINCT e.codigo_entidade, e.fantasia FROM velmo_ven.entidade e "
        "JOIN velmo_fin.cliente c ON c.id_entidade = e.id_entidade JOIN velmo_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente) x"));
    struct Caso {
        const char* nome;
        const char* filtro;
        bool agente, regiao;
        QString oferecidos;
        const char* chave2;  // the selection's key 2 afterwards
    };
    // Only the last case has to work out the regions itself: it stores the representative's region
    // 1 under key 2 for the search to use. With a region on the order, or without a
    // representative, that key stays empty.
    const Caso casos[] = {
        {"team filter: the representative's active links, by trade name", "E", true, false, QStringLiteral("2,1"), ""},
        {"region filter without representative: every link", "R", false, false, todos, ""},
        {"region filter with the order's region", "R", true, true, QStringLiteral("1"), ""},
        {"region filter without region: the representative's regions", "R", true, false, QStringLiteral("1"), "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The stored selection is emptied first, otherwise the key 2 rows of an earlier case would
        // still be there when it is checked.
        executaSql(std::string("DELETE FROM velmo.clausula_in_sessao; UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = '") + c.filtro +
                   "' WHERE codigo_empresa = 1");
        auto& d = abre();
        if (c.agente) {
            // The entity code and the representative code are both set by hand, since the exit
            // handler that would fill the second is not called here.
            campo("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(9101);
            campo("CODIGO_REPRESENTANTE").SetValue(9101);
        }
        if (c.regiao) campo("SEQUENCIAL_REGIAO_VENDA").SetValue(1);
        QStringList vistos;
        script.ExpectModal("F_PesquisaGlobal5", [&vistos](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            // Reads all rows before cancelling, while the search form and its query still exist.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) vistos << p.Query->Fields(0).AsString();
            p.B_Cancela->Click();
        });
        d.B_ClienteClick(d.B_Cliente);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(vistos.join(u','), c.oferecidos);
        // string_agg gives null when there are no rows; COALESCE turns that into the empty text
        // the cases expect.
        EXPECT_EQ(QString::fromStdString(valorSql("SELECT COALESCE(string_agg(numero::text, ','), '') FROM velmo.clausula_in WHERE chave = 2")),
                  QString::fromLatin1(c.chave2));
        // Cancelling the search must leave the order's customer untouched.
        EXPECT_TRUE(campo("CODIGO_ENTIDADE_CLIENTE").IsNull());
        d.Free();
        browser->Free();
        browser = nullptr;
    }
}
