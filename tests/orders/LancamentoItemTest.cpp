// The posting of an order item on the order detail: the posting rules, the price checks against
// the table and the maximum price, the write and the stock shortfall after the post, the release
// of an order the registry could not clear and the cuts, on the fixture's order 9500.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Numero.h"
#include "frame/Rotinas.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoCorteProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/digitacao/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/digitacao/U_MotivoSintegra.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"

#include <libpq-fe.h>
#include <unistd.h>

#include "orders/LancamentoItemTeste.h"

using lancamentoteste::LancamentoItem;

// Runs one table of cases against a single open order form. Each case applies its SQL, prepares
// the entry of a new item or a change of item 1, posts, and compares both the dialog and the way
// the post ended. What a case leaves behind is taken back at the end of the loop, so the cases
// don't build on each other.
TEST_F(LancamentoItem, EachRuleRefusesWithItsOwnText) {
    // Ten stored items serve two cases. With limite_itens_pedido = 10 the next new item is the
    // eleventh and is refused, and with the 20 rows generated by the per-note case the order holds
    // 30, so the item typed there is the 31st.
    for (int i = 1; i <= 10; ++i) item(i, 2, "P", "1", "10");
    auto& d = abre();
    using Prepara = std::function<void(LancamentoItem&, TF_DigitacaoPedidoDetalheProduto&)>;
    // A refusal reaches the test in one of two ways: as a dialog followed by an abort, where
    // mensagem is set and resultado is "abort", or as an exception carrying its own text, where
    // mensagem is null and resultado holds the text. With mensagem null and resultado "" the item
    // must post silently. alterar chooses between changing item 1 and entering a new item.
    struct Caso {
        const char* nome;
        const char* sql;
        bool alterar;
        Prepara prepara;
        const char* mensagem;  // the dialog shown, or null
        const char* resultado; // "abort", the exception text, or "" when posted
    };
    // The returned lambda runs long after this call has ended, so it holds the value by copy. The
    // field name stays a bare pointer, which is fine for string literals because they live as long
    // as the program. A name built at run time would dangle.
    auto campo = [](const char* n, QVariant v) {
        return [n, v](LancamentoItem&, TF_DigitacaoPedidoDetalheProduto& t) { t.MainTable->FieldByName(QString::fromLatin1(n)).SetValue(v); };
    };
    // Types product, quantity and price, then runs depois, so a case can overwrite a field after
    // the typing has filled the others. An empty depois tests false and is skipped. Cases that
    // change item 1 pass 0 as the product. Everything is captured by copy because the lambda
    // outlives the call.
    auto novo = [](int produto, const char* q, const char* u, Prepara depois = {}) {
        return [=](LancamentoItem& s, TF_DigitacaoPedidoDetalheProduto& t) {
            digita(t, produto, q, u);
            if (depois) depois(s, t);
        };
    };
    // Several rules come with a counterpart that must pass: the limit of ten refuses a new item
    // but not a change, and a missing net weight refuses a product but not a service
    // (tipo_material 'S'). Keep such pairs together when a rule changes, since the refusal alone
    // would not show that a rule has become too strict.
    const Caso casos[] = {
        {"limit of 10 with ten stored", "UPDATE velmo.config_velmo SET limite_itens_pedido = 10", false, novo(1001, "5", "10"),
         "Quantidade de itens maior que a quantidade permitida.", "abort"},
        {"limit of 10: a change passes", "UPDATE velmo.config_velmo SET limite_itens_pedido = 10", true, novo(0, "2", "10"), nullptr, ""},
        {"expedition mode changed with lots",
         "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES (1, 1, 2, 1)",
         true, campo("MODO_EMBARQUE", QStringLiteral("B")), nullptr,
         "Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de Expedição\"!"},
        {"quantity 0", "", false, novo(1001, "0", "10"), "Valor inválido para o campo quantidade.\rValor informado: 0", "abort"},
        {"line not released", "", false,
         novo(1001, "5", "10", campo("CODIGO_PRODUTO", 1003)),
         "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do cadastro do agente.", "abort"},
        {"no net weight", "UPDATE velmo_ven.produto SET peso_liquido = 0 WHERE sequencial_produto = 1", false, novo(1001, "5", "10"),
         "Produto sem Peso Líquido Cadastrado!", "abort"},
        {"no net weight, a service", "UPDATE velmo_ven.produto SET peso_liquido = 0 WHERE sequencial_produto = 1;"
         "UPDATE velmo_mat.material SET tipo_material = 'S' WHERE codigo_material = 'MAT1'", false, novo(1001, "5", "10"), nullptr, ""},
        {"not in the table", "UPDATE velmo_ven.produto SET sequencial_linha = 9301, codigo_material = 'MAT1' WHERE sequencial_produto = 4", false, novo(1001, "5", "10", campo("CODIGO_PRODUTO", 1004)),
         "Este produto não está liberado na tabela de preço ! ", "abort"},
        {"zero price", "", false, novo(1001, "5", "0"), "O item está com o valor unitário zerado. Verifique!", "abort"},
        {"billing unit", "", false, novo(1001, "5", "10", campo("UNIDADE_MEDIDA_FATURAMENTO", QStringLiteral("CX"))),
         "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do cadastro de produto.",
         "abort"},
        {"billing-criterion unit",
         "INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao) SELECT 'KG', 'Quilo' "
         " WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'KG');"
         "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES ('MAT1', 'KG', 1)",
         false,
         novo(1001, "5", "10",
              [](LancamentoItem&, TF_DigitacaoPedidoDetalheProduto& t) {
                  // The case's SQL adds a KG conversion for MAT1. Without it KG would be stopped
                  // by the conversion rule, as CX is in the case before, and the comparison with
                  // the criterion's unit would never be reached.
                  t.MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).SetAsString(QStringLiteral("KG"));
                  // The criterion's unit is compared when the criterion is in view, so the flag
                  // and the unit are both set on the form. Item and criterion then both say KG,
                  // which is the forbidden equality.
                  t.vVisualizaCriterioFat = 1;
                  t.vUnidadeMedida = QStringLiteral("KG");
              }),
         "A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no folder geral opção "
         "\"Tipo de Medida\".",
         "abort"},
        {"below what was shipped", "UPDATE velmo_ven.item_pedido SET quantidade_peso = 1, expedido = 1 WHERE sequencial_item_pedido = 1", true,
         novo(0, "0.5", "10"), nullptr, "Este Item está Expedido. Somente quantidades maiores do que a expedida (1,000) serão aceitas."},
        {"commission lowered without the right",
         "UPDATE velmo_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 0 WHERE codigo_funcionario = 9801", true,
         [](LancamentoItem&, TF_DigitacaoPedidoDetalheProduto& t) {
             // Old value 2 against new value 1 makes this a reduction. The old one is set on the
             // form because the stored item gives no commission of its own to lower.
             t.OldComissao = 2;
             t.MainTable->FieldByName(QStringLiteral("COMISSAO")).SetValue(1);
         },
         "Usuário não possui permissão para reduzir o percentual de comissão!", "abort"},
        {"grouped platform order",
         "UPDATE velmo.config_velmo SET utiliza_pedido_plataforma = '1';"
         "INSERT INTO velmo_ven.distribuicao_pedido VALUES (1, 101);"
         "INSERT INTO velmo_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, sequencial_pedido, id_distribuicao_pedido) VALUES (1, 9500, 1)",
         true,
         [](LancamentoItem& s, TF_DigitacaoPedidoDetalheProduto& t) {
             // This changes the header held by the open form, not a row written by the case's SQL,
             // so it has to be cleared separately after the case.
             s.cabecalho("PEDIDO_PLATAFORMA").SetValue(1);
             digita(t, 0, "3", "10");
         },
         "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!", "abort"},
        {"billed", "UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9500", true, novo(0, "2", "10"),
         "Alteração não permitida! O Pedido já foi faturado!", "abort"},
        {"the 31st item at 5860 with 30 per note",
         "UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860, total_itens_nota = 30;"
         "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade, "
         "  valor_unitario, modo_embarque, expedido) SELECT 100 + g, 9500, 2, 'P', 1, 10, 'L', 0 FROM generate_series(1, 20) g",
         false, novo(1001, "5", "10"), "Este pedido excedeu o total de 30 itens! Por favor, gere um novo pedido! ", "abort"},
        {"purchase-order data", "", false,
         novo(1001, "5", "10", [](LancamentoItem&, TF_DigitacaoPedidoDetalheProduto&) { orders::F_DigitacaoPedidoDetalhe->vExigeInfPedidoCompraXML = 1; }),
         "ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!", "abort"},
        {"auxiliary quantity", "", false,
         novo(1001, "5", "10",
              [](LancamentoItem&, TF_DigitacaoPedidoDetalheProduto& t) {
                  // The flag sits on the order form, which stays open for the whole table. Left at
                  // 1 it would demand the auxiliary quantity in later cases too, so the loop sets
                  // it back to 0.
                  orders::F_DigitacaoPedidoDetalhe->vExigeInfQtdeAuxiliar = 1;
                  t.MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE")).SetAsString(QStringLiteral("B"));
              }),
         "ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!", "abort"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The SQL must be in force before the limits are read again and before the cursor is
        // placed. Later cases also rely on earlier SQL being gone: a limit of 10 left over from
        // the first case would refuse every new item after it.
        caso(c.sql);
        // The form was opened before this case's SQL ran, so the limits it loaded then are out of
        // date. Without the reload the limit and per-note cases would be judged by the old
        // configuration.
        d.CarregaLimitesLancamento();
        // The country code is a separate member of the form and is refreshed here from the
        // configuration. The case of the 31st item depends on it being 5860 by the time of the
        // post.
        d.v_codigo_pais_empresa = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble();
        const QString total = cabecalho("VALOR_TOTAL").AsNumericText();
        // A change works on the item under the cursor, so the cursor has to stand on item 1. If
        // the item can't be found the assertion ends the test, rather than letting the case change
        // some other row.
        if (c.alterar) ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1));
        QString r;
        entrada(
            d,
            [&](TF_DigitacaoPedidoDetalheProduto& t) {
                c.prepara(*this, t);
                // Queued after the preparation and right before the post, so the expected dialog
                // belongs to the post. Cases without a message queue nothing, and their exception
                // text comes back through r.
                if (c.mensagem) script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(c.mensagem), mrOk);
                r = posta(t);
            },
            !c.alterar);
        EXPECT_EQ(r.toStdString(), std::string(c.resultado));
        // The comparison is limited to refusals, because an item that posts may rightly change the
        // order's total. The total is compared as text, so a difference in the decimals counts as
        // well.
        if (!QString::fromUtf8(c.resultado).isEmpty()) EXPECT_EQ(cabecalho("VALOR_TOTAL").AsNumericText(), total) << "a refusal keeps the total";
        // These flags and the header field below live in the open form, out of reach of anything
        // that undoes database rows. They are cleared whether or not the case set them.
        d.vExigeInfPedidoCompraXML = d.vExigeInfQtdeAuxiliar = 0;
        cabecalho("PEDIDO_PLATAFORMA").Clear();
        fimCaso();
    }
}

// Checks two treatments of decimals. The change of the order's total is rounded to cents before
// the credit limit is tested, while a unit price with too many decimals is cut, not rounded, to
// four.
TEST_F(LancamentoItem, TheChangeOfTheOrderIsRoundedBeforeTheCreditTestsAndThePriceTruncated) {
    item(1, 1, "P", "1", "10");
    // The last UPDATE sets the credit limit to exactly the debt plus the pending orders, and the
    // tolerance and the order limit are 0, so there is no room left: an increase of a single cent
    // is already over. It runs after the item is stored, so the limit is worked out with that item
    // in place.
    sql("UPDATE velmo_fin.cliente SET bloqueio_limite_cliente = 1, tipo_limite_pedido = 'P', limite_pedido = 0, cgc_matriz = NULL "
        " WHERE codigo_cliente = 1;"
        "UPDATE velmo_ven.categoria_pedido SET bloqueio_por_limite = 1, tolerancia = 0 WHERE sequencial_categoria_pedido = 1;"
        "UPDATE velmo_fin.cliente SET limite_credito = velmo_fin.pkg_cliente__valor_debito(1) + velmo_fin.pkg_cliente__pedidos_pendentes(1, 0, 0) "
        " WHERE codigo_cliente = 1");
    auto& d = abre();
    // Read once for both cases. The first posts and the second is refused, yet neither may move
    // the total, so the same value serves for both and again as the base for the new item at the
    // end.
    const QString total = cabecalho("VALOR_TOTAL").AsNumericText();
    struct Caso {
        const char *nome, *valorTotal;
        bool recusa;
    };
    // The item starts at 1 x 10 = 10. A total of 10.004 is a change of 0.004, which rounds to 0.00
    // and asks nothing of the credit limit. A total of 10.01 is a change of 0.01, which survives
    // the rounding and goes over the limit by one cent.
    for (const Caso& c : {Caso{"+0.004 is no change", "10.004", false}, Caso{"+0.01 is tested", "10.01", true}}) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1));
        QString r;
        entrada(
            d,
            [&](TF_DigitacaoPedidoDetalheProduto& t) {
                // The total is written straight into its field, past quantity and price, because
                // that gives exact control over the third decimal.
                t.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsNumeric(QString::fromLatin1(c.valorTotal));
                if (c.recusa) script.Expect("MessageBox", QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), IDOK);
                r = posta(t);
            },
            false);
        EXPECT_EQ(r, c.recusa ? QStringLiteral("abort") : QString());
        EXPECT_EQ(cabecalho("VALOR_TOTAL").AsNumericText(), total);
    }
    // A new item: its unit price cut to four decimals, its total added to the order's.
    sql("UPDATE velmo_fin.cliente SET limite_credito = limite_credito + 1000 WHERE codigo_cliente = 1");
    entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
        // 12.34567 has five decimals on purpose: cut to four it is 12.3456, rounded it would be
        // 12.3457, so the stored price tells the two apart.
        digita(t, 1001, "2", "12.34567");
        EXPECT_EQ(posta(t), QString());
    });
    // The key of the new item is not known here, so it is found as the item of the order that
    // isn't number 1. That holds as long as the order has exactly these two.
    EXPECT_EQ(texto("SELECT valor_unitario FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500 AND sequencial_item_pedido <> 1"),
              QStringLiteral("12.3456"));
    // 2 x 12.3456 = 24.6912, which is 24.69 in cents. Decimals are added as Decimal, so the sum
    // carries no binary rounding error.
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsDecimal(), Decimal::fromString(total) + Decimal::fromString(QStringLiteral("24.69")));
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 2);
}

// Every case enters a new item of product 1001 into an otherwise empty order under a different
// pricing setup. It checks which floor applies, which figure the refusal quotes and which table
// value is stored with the item.
TEST_F(LancamentoItem, ThePricePoliciesOfTheTable) {
    auto& d = abre();
    // mensagem and valorTabela are independent. A case that posts may leave valorTabela null, as
    // the one with the release at 9.5 does, and then the stored table value is not looked at.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* unitario;
        int campanha;
        bool acrescer;
        const char* mensagem;      // the refusal, or null
        const char* valorTabela;   // VALOR_UNITARIO_TABELA of the stored item, when it posted
    };
    // Two different figures are in play here. The 9.5 set by this SQL is what comes back as the
    // item's table value, while the floor that refuses a price in the cases using it is 9.0000.
    const char* tabela = "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1;"
                         "UPDATE velmo_ven.item_preco SET preco_minimo_tabela = 9.5 WHERE sequencial_tabela_preco = 9201";
    // Prices are compared at four decimals: 8.99995 rounds to 9.0000 and passes, 8.9999 is 0.0001
    // short and is refused. With table price 15 and base price 12, a price of 12 passes and 11
    // does not, yet the refusal quotes 15 and the accepted item also stores 15. With the discount
    // added, 9.6 passes although the agreement says 9.8, because the release at 9.5 is the floor.
    const Caso casos[] = {
        {"below the table allowed", "UPDATE velmo_ven.parametros SET item_pedido_abaixo_tabela = 1 WHERE codigo_empresa = 1;"
         "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1;"
         "UPDATE velmo_ven.item_preco SET preco_minimo_tabela = 9.5 WHERE sequencial_tabela_preco = 9201", "1", 0, false, nullptr, "9.5000"},
        {"the campaign's floor", "INSERT INTO velmo_ven.campanha_fifo VALUES (77, 'Fifo', 1, 9.5)", "9", 77, false,
         "Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 9,5000 ) !", nullptr},
        {"nothing else refuses a campaign item", "INSERT INTO velmo_ven.campanha_fifo VALUES (77, 'Fifo', 1, 5);"
         "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1", "6", 77, false, nullptr, "10.0000"},
        {"equal to the minimum after rounding", tabela, "8.99995", 0, false, nullptr, "9.5000"},
        {"lower in the fourth decimal", tabela, "8.9999", 0, false, "Valor unitário não pode ser menor que 9,0000 !", nullptr},
        {"at the base table's price", "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1;"
         "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
         "  (9202, 9202, 'Base', 1, 'UN');"
         "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9202, 1, 12);"
         "UPDATE velmo_ven.item_preco SET preco = 15 WHERE sequencial_tabela_preco = 9201 AND sequencial_produto = 1;"
         "UPDATE velmo_ven.tabela_preco SET tabela_preco_base = 9202 WHERE sequencial_tabela_preco = 9201", "12", 0, false, nullptr, "15.0000"},
        {"under the base: the table price", "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1;"
         "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
         "  (9202, 9202, 'Base', 1, 'UN');"
         "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9202, 1, 12);"
         "UPDATE velmo_ven.item_preco SET preco = 15 WHERE sequencial_tabela_preco = 9201 AND sequencial_produto = 1;"
         "UPDATE velmo_ven.tabela_preco SET tabela_preco_base = 9202 WHERE sequencial_tabela_preco = 9201", "11", 0, false,
         "Valor unitário não pode ser menor que 15,0000 !", nullptr},
        {"a product missing in the base", "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1;"
         "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
         "  (9202, 9202, 'Base', 1, 'UN');"
         "UPDATE velmo_ven.tabela_preco SET tabela_preco_base = 9202 WHERE sequencial_tabela_preco = 9201", "12", 0, false,
         "O Produto 1001 não está informado na Tabela Base 9202 .Verifique!", nullptr},
        {"discount added: the release is the floor, not the agreement",
         "INSERT INTO velmo_ven.acordo_comercial_preco VALUES (1, 1, '2020-01-01', NULL, 9.8);"
         "INSERT INTO velmo_ven.preco_liberado_cliente VALUES (1, 1, 9201, NULL, 9.5)", "9.6", 0, true, nullptr, nullptr},
        {"discount added: under the release", "INSERT INTO velmo_ven.acordo_comercial_preco VALUES (1, 1, '2020-01-01', NULL, 9.8);"
         "INSERT INTO velmo_ven.preco_liberado_cliente VALUES (1, 1, 9201, NULL, 9.5)", "9.4", 0, true,
         "Valor unitário não pode ser menor que 9,5000 !", nullptr},
        {"commission composed \"O\" with \"T\": the table's value", "UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1, "
         " valor_unitario_tabela_preco = 'T';"
         "UPDATE velmo_ven.item_preco SET preco_minimo_tabela = 9.5 WHERE sequencial_tabela_preco = 9201;"
         "UPDATE velmo_fin.tipo_comissao SET composicao = 'O' WHERE id_tipo_comissao = 1", "10", 0, false, nullptr, "10.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caso(c.sql);
        // The parameters are held in a dataset of the browser that was opened before the case's
        // SQL. Closing and opening it makes the changed item_pedido_abaixo_tabela visible to the
        // post.
        browser->Q_Parametros->Close();
        browser->Q_Parametros->Open();
        // Set on the header in memory, so it is cleared by hand at the end of the loop. Left at 1
        // it would change the floor of the following cases.
        cabecalho("CONDICAO_DESCONTO_ACRESCER").SetValue(c.acrescer ? 1 : 0);
        QString r;
        entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            digita(t, 1001, "2", c.unitario);
            // The campaign replaces the other price checks. A price of 6 is under the table's
            // floor of 9.0000 but over the campaign's 5, and posts, while 9 is refused against a
            // campaign floor of 9.5.
            if (c.campanha) t.MainTable->FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).SetValue(c.campanha);
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), mrOk);
            // Post is called directly here because the fields have to be inspected between the
            // abort and the Cancel. Just the silent abort is caught, so an exception with a text
            // of its own is not taken for a refusal.
            try {
                t.MainTable->Post();
            } catch (const rtl::EAbort&) {
                r = QStringLiteral("abort");
                // The campaign's refusal makes the user type quantity and price again.
                if (c.campanha && c.mensagem) {
                    // Must be read before Cancel, which drops the record being entered and the
                    // evidence with it. The other refusals leave the typed values alone as far as
                    // this test looks.
                    EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).IsNull());
                    EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO")).IsNull());
                }
                // After a refusal the record is still in edit. It is dropped before the form is
                // closed, so that closing has no pending entry to deal with.
                t.MainTable->Cancel();
            }
            t.B_Sair->Click();
        });
        EXPECT_EQ(r, c.mensagem ? QStringLiteral("abort") : QString());
        // The query names the order and not the item, so it relies on the order holding just the
        // item posted in this case.
        if (!c.mensagem && c.valorTabela)
            EXPECT_EQ(texto("SELECT valor_unitario_tabela FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9500"), QString::fromLatin1(c.valorTabela));
        cabecalho("CONDICAO_DESCONTO_ACRESCER").Clear();
        fimCaso();
    }
}

// The maximum price has three outcomes: the item posts silently, posts with a notice that the
// order goes for approval, or is refused. The same dialog wording begins both the notice and the
// refusal, so each case states separately whether the item posts.
TEST_F(LancamentoItem, TheMaximumPriceRefusesOrSendsForApproval) {
    auto& d = abre();
    struct Caso {
        const char* nome;
        const char* sql;
        const char* unitario;
        const char* mensagem;
        bool posta;
    };
    // The maximum is 10. A price of 10.00004 rounds to 10.0000 and is equal, not over. A release
    // at 12 lets 11 through. At 10.5 approval needs both conditions, the category's
    // necessita_aprovacao and METODO_O: with the category alone the item is refused just as with
    // neither.
    const Caso casos[] = {
        {"equal after rounding", "", "10.00004", nullptr, true},
        {"within a positive release", "INSERT INTO velmo_ven.preco_liberado_cliente VALUES (1, 1, 9201, NULL, 12)", "11", nullptr, true},
        {"over it, the category needs approval with METODO_O",
         "UPDATE velmo_ven.categoria_pedido SET necessita_aprovacao = 'S' WHERE sequencial_categoria_pedido = 1;"
         "UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_O'", "10.5",
         "O valor máximo permitido é de R$ 10,0000. O Pedido será enviado para Aprovação!", true},
        {"over it, approval without METODO_O",
         "UPDATE velmo_ven.categoria_pedido SET necessita_aprovacao = 'S' WHERE sequencial_categoria_pedido = 1", "10.5",
         "O valor máximo permitido é de R$ 10,0000", false},
        {"over it", "", "10.5", "O valor máximo permitido é de R$ 10,0000", false},
    };
    // Set outside the per-case SQL because the maximum has to hold for the whole table. The cases
    // add their own conditions on top of it.
    sql("UPDATE velmo.config_velmo SET utiliza_tabela_preco = 1;"
        "UPDATE velmo_ven.item_preco SET preco_maximo = 10 WHERE sequencial_tabela_preco = 9201");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        caso(c.sql);
        QString r;
        entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
            digita(t, 1001, "1", c.unitario);
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), mrOk);
            r = posta(t);
        });
        // The outcome is taken from posta and not from the message, since a message is shown both
        // when the item posts for approval and when it is refused.
        EXPECT_EQ(r, c.posta ? QString() : QStringLiteral("abort"));
        if (c.mensagem) EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
        fimCaso();
    }
}

// Unlike the tables above, these cases are not undone one by one: the items they post stay in the
// order, and the checks at the end count on them. The order of the cases therefore matters.
TEST_F(LancamentoItem, TheShortfallIsToldAndADistributedOrdersItemsShareTheirStores) {
    sql("UPDATE velmo_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1;"
        "UPDATE velmo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 9500");
    item(1, 2, "U", "50", "10");
    // The commercial stock of the entry screen's warehouse: 60 kg of product 1 and 40 units of
    // product 2 free besides what order 9500 holds.
    auto livre = [&](int produto, const char* coluna, int quer) {
        sql(QStringLiteral("UPDATE velmo_mat.saldo_estoque s SET %2 = s.%2 + %3 - (SELECT l.%2 FROM velmo_mat.pkg_saldo_estoque__saldo_livre(1, "
                           "  s.codigo_almoxarifado, s.codigo_material, CAST(date_trunc('day', velmo.sysdate()) AS timestamp), NULL) l "
                           "  WHERE l.sequencial_produto = %1) "
                           " WHERE s.codigo_almoxarifado = (SELECT almoxarifado_padrao FROM velmo_ven.parametros WHERE codigo_empresa = 1) "
                           "   AND s.codigo_material = (SELECT codigo_material FROM velmo_ven.produto WHERE sequencial_produto = %1) "
                           "   AND s.data = (SELECT max(x.data) FROM velmo_mat.saldo_estoque x WHERE x.codigo_almoxarifado = s.codigo_almoxarifado "
                           "                  AND x.codigo_material = s.codigo_material)")
                .arg(produto)
                .arg(QString::fromLatin1(coluna))
                .arg(quer));
    };
    // livre updates an existing row and would silently change nothing without one, so an empty row
    // for today is made sure of first. ON CONFLICT keeps a balance that is already there.
    sql("INSERT INTO velmo_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data, quantidade, peso) "
        "SELECT p.almoxarifado_padrao, m.m, date_trunc('day', velmo.sysdate()), 0, 0 FROM velmo_ven.parametros p, "
        " (VALUES ('MAT1'), ('MAT2')) m(m) WHERE p.codigo_empresa = 1 ON CONFLICT DO NOTHING");
    livre(1, "peso", 60);
    livre(2, "quantidade", 40);
    auto& d = abre();
    d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1);
    const QString aviso = QStringLiteral("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!");
    struct Caso {
        const char* nome;
        bool alterar;
        const char *quantidade, *modo;
        bool informa;
    };
    // For a change the increase is what has to fit, not the whole quantity. From 50 to 80 needs 30
    // more and 40 are free, so nothing is said, though 80 alone would be too much. From 50 to 100
    // needs 50 and falls short by 10. In mode B even 100 kg brings no notice.
    const Caso casos[] = {
        {"100 kg with 60 free", false, "100", "L", true},
        {"50 to 80 units with 40 free", true, "80", "L", false},
        {"50 to 100 units with 40 free", true, "100", "L", true},
        {"mode B never", false, "100", "B", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.alterar) {
            // Each change must start from 50. After the case that posts 80, going to 100 would be
            // an increase of 20, which fits into 40, and the expected notice would not come.
            sql("UPDATE velmo_ven.item_pedido SET quantidade = 50 WHERE sequencial_item_pedido = 1");
            // The SQL went past the form's dataset, so the items are read again. Otherwise the
            // entry would start from the quantity still in memory.
            d.ReabreItensPedido();
            ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1));
        }
        d.modifica_item = c.alterar;
        entrada(
            d,
            [&](TF_DigitacaoPedidoDetalheProduto& t) {
                digita(t, c.alterar ? 0 : 1001, c.quantidade, "10");
                t.MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE")).SetAsString(QString::fromLatin1(c.modo));
                if (c.informa) script.Expect("MessageDlg", aviso, mrOk);
                EXPECT_EQ(posta(t), QString());
            },
            !c.alterar);
        // Other dialogs are tolerated here, as long as the last one isn't the shortfall notice.
        if (!c.informa) EXPECT_TRUE(script.shown.empty() || script.shown.back().text != aviso);
        // Without this the notice of an earlier case would still be the last one shown, and a
        // following case that expects silence would fail on it.
        script.shown.clear();
        // Fills in the stores on every distribution row the order has so far, so the next item is
        // entered into an order whose stores are known.
        if (!c.alterar) sql("UPDATE velmo_ven.pedido_distribuicao_rede SET codigo_cliente_1 = 1, codigo_cliente_2 = 2 WHERE sequencial_pedido = 9500");
    }
    // The first new item got a row without stores; the later ones the stores of the first.
    EXPECT_EQ(texto("SELECT string_agg(COALESCE(CAST(codigo_cliente_1 AS text), '-') || '/' || COALESCE(CAST(codigo_cliente_2 AS text), '-'), ' ' "
                    "ORDER BY sequencial_item_pedido) FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_pedido = 9500"),
              QStringLiteral("1/2 1/2 1/2"));
    // Three rows for three items: the one stored at the start and the two new ones. The changes in
    // between add none, and distinct keys show that the items don't share a row.
    EXPECT_EQ(texto("SELECT count(DISTINCT id_pedido_distribuicao_rede) FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_pedido = 9500"),
              QStringLiteral("3"));
}

// Follows the release button through its stages: login of a confirming user, that user's right,
// the reason, and the saved result. Each earlier stage is made to fail once, and the order must
// then still be "N".
TEST_F(LancamentoItem, AnOrderTheRegistryCouldNotClearIsReleasedByAConfirmedUserWithAReason) {
    // Roles belong to the whole PostgreSQL server and not to one database, so the process number
    // keeps runs going on at the same time from using the same one.
    const QString papel = QStringLiteral("lanc_conf_%1").arg(getpid());
    PQclear(PQexec(admin, QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel).toUtf8().constData()));
    PQclear(PQexec(admin, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'segredo1'").arg(papel).toUtf8().constData()));
    // Runs on every way out of the test, a failed assertion included, so that no login role is
    // left on the server.
    rtl::ScopeExit semPapel{[&] { PQclear(PQexec(admin, QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel).toUtf8().constData())); }};
    // A server that trusts every local login cannot tell a wrong password.
    const std::string sonda = sessaoClone + " user=" + papel.toStdString() + " password=errada";
    PGconn* p = PQconnectdb(sonda.c_str());
    const bool confia = PQstatus(p) == CONNECTION_OK;
    // libpq needs PQfinish for a failed connection as well, because the connection object exists
    // either way.
    PQfinish(p);
    auto& base = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // The database entry is looked up by name and shared, so it outlives this test. Its parameters
    // are kept here and put back by the guard below, whichever way the test ends.
    const QStringList antes = base.params;
    base.params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(sessaoClone)};
    rtl::ScopeExit volta{[&] { base.params = antes; }};
    // Employee 9801 gets the right while 9802, who is tied to the new role, does not. The refusal
    // further down therefore shows that the right of the user who confirms is what counts.
    sql(QStringLiteral("UPDATE velmo_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE codigo_funcionario = 9801;"
                       "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, libera_pedido_sem_sintegra) VALUES (9802, upper('%1'), 'Supervisor', 0);"
                       "UPDATE velmo_ven.pedido SET situacao_sintegra = 'N' WHERE sequencial_pedido = 9500")
            .arg(papel));
    auto& d = abre();
    EXPECT_TRUE(d.btnHabilitaPedido->isEnabled());
    auto situacao = [&] { return texto("SELECT situacao_sintegra FROM velmo_ven.pedido WHERE sequencial_pedido = 9500"); };
    // Each occurrence reads as kind, reason and user joined by colons, and "-" stands for none.
    // Comparing the whole string before and after shows that a failed attempt wrote nothing.
    auto ocorrencias = [&] {
        return texto("SELECT COALESCE(string_agg(tipo_consulta || ':' || historico || ':' || usuario, ' '), '-') FROM velmo_fin.ocorrencia_cliente "
                     " WHERE codigo_cliente = 1");
    };
    const QString semOcorrencia = ocorrencias();
    // Queues the answer to the login form and must be called before each click, since the click
    // runs the form to its end. The password is copied because the handler runs after this call
    // has returned. The role name is a local of the test and can be held by reference.
    auto confirma = [&](const char* senha) {
        script.ExpectModal(QStringLiteral("F_Login_Confirmacao"), [&, senha](Form& f) {
            auto& l = static_cast<velmo::TF_Login_Confirmacao&>(f);
            l.Usuario->TypeText(papel);
            l.Senha->TypeText(QString::fromLatin1(senha));
            l.B_OK->Press();
            // A failed login leaves the form open, so it has to be cancelled here or the modal
            // form would never return.
            if (!l.conectou) l.B_Cancela->Press();
        });
    };
    // A wrong password changes nothing.
    if (!confia) {
        confirma("errada");
        // The message comes up while the login form is still open, so its step goes directly
        // behind the form's own, which confirma has just queued as the first.
        script.steps.insert(script.steps.begin() + 1, DialogScript::Step{"MessageDlg", "Senha e usuário não combinam !", int(mrOk), {}});
        d.btnHabilitaPedido->Click();
        EXPECT_EQ(situacao(), QStringLiteral("N"));
    }
    // The confirming user lacks the right.
    confirma("segredo1");
    script.Expect("MessageDlg", QStringLiteral("Usuário sem permissão para Habilitar o Pedido"), mrOk);
    d.btnHabilitaPedido->Click();
    EXPECT_EQ(situacao(), QStringLiteral("N"));
    EXPECT_EQ(ocorrencias(), semOcorrencia);
    sql("UPDATE velmo_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE codigo_funcionario = 9802");
    // An empty reason is refused; cancelled, the header is still saved and stays "N".
    confirma("segredo1");
    // The message is raised inside this form, so its step is pushed to the front of the queue from
    // within the handler. The refusal must leave ok false and the form open, which is why a second
    // button is needed to leave it.
    script.ExpectModal(QStringLiteral("F_MotivoSintegra"), [&](Form& f) {
        auto& m = static_cast<orders::TF_MotivoSintegra&>(f);
        script.steps.push_front(DialogScript::Step{"MessageDlg", "Informe um Motivo!", int(mrOk), {}});
        m.B_Sair->Click();
        EXPECT_FALSE(m.ok);
        m.SpeedButton1->Click();
    });
    d.btnHabilitaPedido->Click();
    // Read from the database and not from the form, so it covers what was saved. The button stays
    // enabled, and the next attempt starts again from the login.
    EXPECT_EQ(situacao(), QStringLiteral("N"));
    EXPECT_TRUE(d.btnHabilitaPedido->isEnabled());
    EXPECT_EQ(ocorrencias(), semOcorrencia);
    // Confirmed with a reason: "F", the occurrence with the reason and who confirmed.
    confirma("segredo1");
    script.ExpectModal(QStringLiteral("F_MotivoSintegra"), [&](Form& f) {
        auto& m = static_cast<orders::TF_MotivoSintegra&>(f);
        m.Memo1->setPlainText(QStringLiteral("Cliente conhecido"));
        m.B_Sair->Click();
    });
    d.btnHabilitaPedido->Click();
    EXPECT_EQ(situacao(), QStringLiteral("F"));
    EXPECT_EQ(d.txtSituacaoConsultaSefaz->text(), QStringLiteral("HABILITADO PELO USUÁRIO"));
    EXPECT_FALSE(d.btnHabilitaPedido->isEnabled());
    // Checks just the end of the string, as the customer may already have other occurrences. The
    // user appears in upper case, the way the employee's username was stored.
    EXPECT_TRUE(ocorrencias().endsWith(QStringLiteral("O:Cliente conhecido:") + papel.toUpper()));
}

// The notice is expected before the order is opened because it appears during the opening itself.
// Editing and adding are shut off, but the exit button has to stay usable.
TEST_F(LancamentoItem, ATransferOrdersOrderOnlyShows) {
    sql("INSERT INTO velmo_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (1, 9500)");
    script.Expect("MessageDlg", QStringLiteral("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido "
                                               "visualizar os dados"),
                  mrOk);
    auto& d = abre();
    EXPECT_TRUE(d.v_gerado_automatico_ordem_transferencia);
    EXPECT_TRUE(d.DBEdit3->isReadOnly());
    EXPECT_FALSE(d.B_Adiciona->isEnabled());
    EXPECT_TRUE(d.B_Sair->isEnabled());
}

// Checks that a cut is refused for an item already in expedition, that each input rule refuses
// without touching the row, and that successive cuts add up until nothing is left.
TEST_F(LancamentoItem, CuttingAnItem) {
    item(1, 1, "P", "10", "10");
    item(2, 2, "U", "8", "10");
    sql("UPDATE velmo_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1");
    auto& d = abre();
    ASSERT_TRUE(d.btnCortarProdutoPedido->isVisible());
    // Clicks the grid row instead of moving the dataset, so the selection goes the way a user
    // makes it. A fatal assertion in a lambda leaves the lambda and not the test.
    const auto clicaItem = [&](long long item) {
        ASSERT_TRUE(testes::clicaLinhaCom(d.cxGridItens, *d.Q_Item_Pedido, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
    };
    // The clerk is on item 1 when the expedition takes a box of it: nothing opens.
    clicaItem(1);
    ASSERT_TRUE(d.btnCortarProdutoPedido->isEnabled());
    // The lot is added after the button was found enabled, so the refusal has to come from a check
    // made at the moment of the press, not from the state of the button.
    sql("INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES (1, 1, 1, 1)");
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: O produto 1001 - Alcatra Bovina Resfriada encontra-se em expedição! Não será possível "
                                               "realizar o corte de produtos."),
                  mrOk);
    EXPECT_TRUE(d.btnCortarProdutoPedido->Press());
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(orders::F_DigitacaoPedidoCorteProduto.Assigned());
    // Makes one attempt at a cut of item 2. mensagem is the expected refusal, or null if the cut
    // must go through, and mostrada is the quantity the form should show on opening, which shrinks
    // from 8 to 5 after the first cut. The handler copies its arguments because it runs later,
    // from inside the press.
    auto corta = [&](double quantidade, const char* justificativa, const char* mensagem, const char* mostrada = "8") {
        clicaItem(2);
        script.ExpectModal(QStringLiteral("F_DigitacaoPedidoCorteProduto"), [=, this](Form& f) {
            auto& c = static_cast<orders::TF_DigitacaoPedidoCorteProduto&>(f);
            EXPECT_EQ(c.edtQuantidade->text(), QString::fromLatin1(mostrada));
            EXPECT_TRUE(layout::OkAt(c, QSize(560, 330)));
            testes::digitaNumero(c, c.nedtQtdeCortar, quantidade);
            c.SetActiveControl(c.mmJustificativa);
            c.mmJustificativa->setPlainText(QString::fromUtf8(justificativa));
            if (mensagem) script.steps.push_front(DialogScript::Step{"MessageDlg", QString::fromUtf8(mensagem), int(mrOk), {}});
            c.btnCortarProduto->Press();
            // A refused cut keeps the form open, so it is left by the exit button. After a
            // successful cut the form closes by itself.
            if (mensagem) EXPECT_TRUE(c.B_Sair->Press());
        });
        EXPECT_TRUE(d.btnCortarProdutoPedido->Press());
    };
    auto linha = [&] {
        return texto("SELECT quantidade || ' ' || COALESCE(quantidade_corte, 0) || ' ' || expedido || ' ' || COALESCE(justificativa_corte, '-') "
                     "FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 2");
    };
    // Each of the three attempts breaks one rule and keeps the others: a quantity of 0, an empty
    // reason, and 9 out of 8. The row is compared after all three and must still be untouched.
    corta(0, "Falta", "A quantidade à cortar deve ser maior que zero!");
    corta(3, "", "A Justificativa deve ser preenchida!");
    corta(9, "Falta", "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!");
    EXPECT_EQ(linha(), QStringLiteral("8.000 0 0 -"));
    // The cut moves 3 of the 8 over: 5 stay in the item and 3 are recorded as cut.
    corta(3, "Falta de estoque", nullptr);
    EXPECT_EQ(linha(), QStringLiteral("5.000 3.000 0 Falta de estoque"));
    // Exactly the rest of the original (8 less 3): nothing left to ship, the row drawn green.
    corta(5, "Resto", nullptr, "5");
    EXPECT_EQ(linha(), QStringLiteral("0.000 8.000 1 Resto"));
    EXPECT_EQ(d.cxGridItens->CellStyle(1, 0, false).Text, QColor(Qt::darkGreen));
}

// Recovers the same cut in two steps as stock arrives and discards another. The expected numbers
// of each step rest on what the step before has written.
TEST_F(LancamentoItem, TheCutsListRecoversWhatStockAllowsAndDiscards) {
    // Order 9501 of customer 1 had 10 boxes of product 2 cut; 9500 holds 5 boxes of it; the
    // warehouse 0 frees 6 boxes of it besides order 9500's.
    sql("UPDATE velmo_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
        "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega, "
        "  data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento) "
        "  VALUES (9501, 9501, 1, 1, 9101, 1, 1, 1, 'A', 0, 0, 0, velmo.sysdate(), 0, 9201, 1);"
        "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade, "
        "  quantidade_original, valor_unitario, modo_embarque, expedido, quantidade_corte, data_corte, usuario_corte, justificativa_corte) "
        "  VALUES (11, 9501, 2, 'U', 0, 10, 10, 'L', 1, 10, velmo.sysdate(), 'VENDAS', 'Falta'),"
        "         (12, 9501, 1, 'U', 0, 4, 10, 'L', 1, 4, velmo.sysdate(), 'VENDAS', 'Falta')");
    item(1, 2, "U", "5", "10");
    // Product 2 has 11 boxes in stock and order 9500 already holds 5, which leaves the 6 that the
    // list must offer.
    sql("INSERT INTO velmo_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data, quantidade, peso) "
        "  VALUES (0, 'MAT2', date_trunc('day', velmo.sysdate()), 11, 1000), (0, 'MAT1', date_trunc('day', velmo.sysdate()), 100, 1000)");
    auto& d = abre();
    ASSERT_TRUE(d.btnListaCortesProdutos->isVisible());
    // Opens the list, hands it to faz and waits for it to close. References are enough here
    // because the press runs the form before lista returns. Done then confirms that every scripted
    // dialog really came up.
    auto lista = [&](const std::function<void(orders::TF_DigitacaoPedidoListaCortesProdutos&)>& faz) {
        ASSERT_TRUE(d.btnListaCortesProdutos->isEnabled());
        script.ExpectModal(QStringLiteral("F_DigitacaoPedidoListaCortesProdutos"),
                           [&](Form& f) { faz(static_cast<orders::TF_DigitacaoPedidoListaCortesProdutos&>(f)); });
        EXPECT_TRUE(d.btnListaCortesProdutos->Press());
        EXPECT_TRUE(script.Done());
    };
    auto resgate = [&](int item) {
        return texto(QStringLiteral("SELECT COALESCE(CAST(quantidade_resgatada AS text), '-') FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = %1")
                         .arg(item));
    };
    lista([&](orders::TF_DigitacaoPedidoListaCortesProdutos& l) {
        auto* g = l.grdPendentes;
        ASSERT_EQ(g->ViewRowCount(), 2);
        EXPECT_EQ(g->ViewText(1, QStringLiteral("QTDE_CORTE")), QStringLiteral("10"));
        EXPECT_EQ(g->ViewText(1, QStringLiteral("DISPONIVEL_CAIXA")), QStringLiteral("6"));
        EXPECT_TRUE(layout::OkAt(l, QSize(1180, 560)));
        // Nothing ticked.
        script.steps.push_front(DialogScript::Step{"MessageDlg", "Não há itens selecionados para recuperar!", int(mrOk), {}});
        l.btnRecuperar->Click();
        // Row 1 is the cut of product 2. Of its 10 boxes just the 6 in stock can come back, so the
        // row stays pending with 4 open.
        g->SetChecked(1, QStringLiteral("FLAG"), true);
        l.btnRecuperar->Click();
    });
    // The recovered boxes go into the item of product 2 that the order already has: 5 + 6 = 11.
    EXPECT_EQ(texto("SELECT quantidade FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1"), QStringLiteral("11.000"));
    EXPECT_EQ(resgate(11), QStringLiteral("6.000"));
    // The replication mode must read false once the recovery is over, so that it doesn't carry on
    // into later work on the same connection.
    EXPECT_EQ(texto("SELECT CAST(velmo.pkg_rpl__replication_mode() AS text)"), QStringLiteral("false"));
    // 4 more boxes later clear the row; the other cut is discarded.
    sql("UPDATE velmo_mat.saldo_estoque SET quantidade = quantidade + 4 WHERE codigo_almoxarifado = 0 AND codigo_material = 'MAT2'");
    lista([&](orders::TF_DigitacaoPedidoListaCortesProdutos& l) {
        auto* g = l.grdPendentes;
        ASSERT_EQ(g->ViewRowCount(), 2);
        EXPECT_EQ(g->ViewText(1, QStringLiteral("DISPONIVEL_CAIXA")), QStringLiteral("4"));
        // Row 0 is the other cut, item 12. Once it is discarded just the partly recovered one is
        // pending, so selecting all picks that row alone.
        g->SetChecked(0, QStringLiteral("FLAG"), true);
        script.steps.push_front(DialogScript::Step{"MessageDlg", "Os itens selecionados serão descartados", int(mrYes), {}});
        l.btnDescartar->Click();
        ASSERT_EQ(g->ViewRowCount(), 1);
        EXPECT_EQ(l.grdDescartados->ViewRowCount(), 1);
        l.btnSelecionarTodos->Click();
        l.btnRecuperar->Click();
    });
    // 11 + 4 = 15 in the item and 6 + 4 = 10 recovered, the full cut. The discarded item keeps a
    // NULL recovered quantity, shown as "-".
    EXPECT_EQ(texto("SELECT quantidade FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1"), QStringLiteral("15.000"));
    EXPECT_EQ(resgate(11), QStringLiteral("10.000"));
    EXPECT_EQ(resgate(12), QStringLiteral("-"));
    lista([&](orders::TF_DigitacaoPedidoListaCortesProdutos& l) {
        EXPECT_EQ(l.grdPendentes->ViewRowCount(), 0);
        EXPECT_FALSE(l.btnRecuperar->isEnabled());
        l.rdgTipoFiltro->SetItemIndex(1);
        // The handler is called explicitly, so the filter is applied whether or not setting the
        // index triggers it.
        l.rdgTipoFiltroClick(l.rdgTipoFiltro);
        EXPECT_EQ(l.grdDescartados->ViewRowCount(), 0);  // "Meu Pedido": the cuts were of order 9501
        l.B_Sair->Click();
    });
    // Both recoveries raised the existing item, so the grid still has its single row.
    EXPECT_EQ(d.cxGridItens->ViewRowCount(), 1);
}

// The criteria of an item in units may together reach its quantity but not pass it. Changes,
// deletions, automatic criteria and campaign items are checked in the same entry, and an item in
// kilos shows where the limit does not apply.
TEST_F(LancamentoItem, TheExpeditionCriteriaOfAnItemInUnitsStayWithinItsQuantity) {
    item(1, 2, "U", "10", "10");
    item(2, 1, "P", "10", "10");
    // Item 1 has 10 units and starts with criteria for 6 + 3 = 9, leaving room for 1. Criterion
    // 902 is the automatic one and must resist changes by hand.
    sql("UPDATE velmo_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE codigo_funcionario = 9801;"
        "INSERT INTO velmo_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, "
        "  automatico, criterio) VALUES (901, 1, '2026-01-01', '2026-01-10', 6, 0, 'P'), (902, 1, '2026-01-11', '2026-01-20', 3, 1, 'P')");
    auto& d = abre();
    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1));
    auto total = [&](int item) {
        return texto(QStringLiteral("SELECT CAST(COALESCE(sum(quantidade), 0) AS integer) FROM velmo_ven.criterio_expedicao WHERE sequencial_item_pedido = %1").arg(item));
    };
    // The dialog for a new criterion (or the current one) with this quantity.
    auto criterio = [&](orders::CriterioExpedicaoItem& c, bool novo, const char* quantidade, const char* recusa) {
        script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [=, this](Form& f) {
            auto& dlg = static_cast<orders::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
            EXPECT_TRUE(dlg.pnlData->isVisibleTo(&dlg));
            EXPECT_TRUE(layout::OkAt(dlg, QSize(420, 220)));
            dlg.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetAsNumeric(QString::fromLatin1(quantidade));
            // Pushed to the front from inside the handler, so the refusal comes before the
            // question about unsaved data that is already waiting in the queue.
            if (recusa) script.steps.push_front(DialogScript::Step{"MessageDlg", QString::fromUtf8(recusa), int(mrOk), {}});
            dlg.B_Grava->Press();
            if (recusa) dlg.B_Sair->Press();
        });
        // After a refusal the dialog still holds changed data, so leaving it asks whether to save.
        // The answer is no, which keeps the refused quantity out of the table.
        if (recusa) script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        if (novo) c.B_AdicionaClick(c.B_Adiciona);
        else c.B_AlteraClick(c.B_Altera);
    };
    entrada(
        d,
        [&](TF_DigitacaoPedidoDetalheProduto& t) {
            auto& c = *t.Criterios;
            ASSERT_TRUE(t.TabSheet2->TabVisible());
            EXPECT_EQ(c.DBGrid1->ViewRowCount(), 2);
            EXPECT_FALSE(c.RBDataProducao->isEnabled());  // the kind is the first criterion's
            EXPECT_TRUE(c.RBDataProducao->isChecked());
            // 6 + 3 + 2 = 11 is over 10 and must leave the sum at 9. The next attempt with 1 gives
            // exactly 10 and is accepted.
            criterio(c, true, "2",
                     "Quantidade do critério(11) deve ser menor ou igual a quantidade do Pedido(10)!!\r\n\r\nObs: Aqui é considerado a "
                     "quantidade da composição do produto.");
            EXPECT_EQ(total(1), QStringLiteral("9"));
            criterio(c, true, "1", nullptr);
            EXPECT_EQ(total(1), QStringLiteral("10"));
            // 6 → 7 with 3 and 1 beside it is 11; after deleting the 1 it is 10.
            ASSERT_TRUE(c.Q_CriterioExpedicao->Locate(QStringLiteral("QUANTIDADE"), 1));
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), mrYes);
            c.B_ExcluiClick(c.B_Exclui);
            ASSERT_TRUE(c.Q_CriterioExpedicao->Locate(QStringLiteral("ID_CRITERIO_EXPEDICAO"), 901));
            // A changed criterion counts with its new value in place of the old: 7 + 3 = 10 fits,
            // whereas with the old 6 still included it would be 16.
            criterio(c, false, "7", nullptr);
            EXPECT_EQ(total(1), QStringLiteral("10"));
            // The automatic one stays.
            ASSERT_TRUE(c.Q_CriterioExpedicao->Locate(QStringLiteral("ID_CRITERIO_EXPEDICAO"), 902));
            for (bool altera : {true, false}) {
                script.Expect("MessageDlg",
                              altera ? QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Alterar !")
                                     : QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Excluir !"),
                              mrYes);
                // Both buttons end in a silent abort after their message, so neither the dialog
                // nor the question about deleting may appear.
                EXPECT_THROW(altera ? c.B_AlteraClick(c.B_Altera) : c.B_ExcluiClick(c.B_Exclui), rtl::EAbort);
            }
            // A campaign item takes no criteria by hand.
            t.MainTable->FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).SetValue(77);
            script.Expect("MessageDlg", QStringLiteral("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"), mrYes);
            EXPECT_THROW(c.B_AdicionaClick(c.B_Adiciona), rtl::EAbort);
            t.MainTable->Cancel();
            t.B_Sair->Click();
        },
        false);
    // The item's edit was cancelled, yet the sum is still 10: criteria are saved on their own and
    // not together with the item.
    EXPECT_EQ(total(1), QStringLiteral("10"));
    // An item in kilos is not checked.
    ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 2));
    entrada(
        d,
        [&](TF_DigitacaoPedidoDetalheProduto& t) {
            auto& c = *t.Criterios;
            EXPECT_TRUE(c.RBDataProducao->isEnabled());
            // 50 is five times the item's 10 and is still accepted, because the item is measured
            // in kilos. The kind of criterion can be chosen here, as this item has none yet.
            criterio(c, true, "50", nullptr);
            t.MainTable->Cancel();
            t.B_Sair->Click();
        },
        false);
    EXPECT_EQ(total(2), QStringLiteral("50"));
}

// Calls the tab's exit and click handlers directly and watches the fields they fill or clear.
// Nothing is posted: the item is cancelled at the end.
TEST_F(LancamentoItem, TheCriteriaTabChecksTheMarketAndTheSalesOrderSwitchClearsTheOrder) {
    item(1, 2, "U", "10", "10");
    // Product 2 gets the classification with which the market panel is shown. Of the markets, 1 is
    // active and 2 is not, and the item already points to sales order 5.
    sql("UPDATE velmo_rh.funcionario SET visualiza_criterio_expedicao = 1, permite_desativar_validacao = 1 WHERE codigo_funcionario = 9801;"
        "UPDATE velmo_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = 2;"
        "INSERT INTO velmo_pec.destino_abate (id_destino_abate, descricao, ativo) VALUES (1, 'Mercado Interno', 1), (2, 'China', 0);"
        "INSERT INTO velmo_ven.ordem_venda VALUES (5, 'Contrato Atacado');"
        "UPDATE velmo_ven.item_pedido SET id_ordem_venda = 5 WHERE sequencial_item_pedido = 1");
    auto& d = abre();
    entrada(
        d,
        [&](TF_DigitacaoPedidoDetalheProduto& t) {
            auto& c = *t.Criterios;
            // The return type is spelled out because a lambda without it would return a copy of
            // the field instead of a reference to it.
            auto campo = [&](const char* n) -> platform::db::Field& { return t.MainTable->FieldByName(QString::fromLatin1(n)); };
            EXPECT_FALSE(c.pnlDestinoAbate->isHidden());
            struct Caso {
                int destino;
                const char *descricao, *aviso;
            };
            // Market 2 exists but is inactive and 9 does not exist. Both must end the same way:
            // the message, an abort and an emptied code.
            for (const Caso& k : {Caso{1, "Mercado Interno", nullptr}, Caso{2, "", "Destino Abate não cadastrado ou inativo!"},
                                  Caso{9, "", "Destino Abate não cadastrado ou inativo!"}}) {
                SCOPED_TRACE(k.destino);
                // Emptied before each case, so a description can't be left over from market 1 when
                // the refused ones are checked.
                campo("DESCRICAO_DESTINO_ABATE").Clear();
                campo("ID_DESTINO_ABATE").SetValue(k.destino);
                if (k.aviso) {
                    script.Expect("MessageDlg", QString::fromUtf8(k.aviso), mrOk);
                    EXPECT_THROW(c.dbedtDestinoAbateExit(c.dbedtDestinoAbate), rtl::EAbort);
                    EXPECT_TRUE(campo("ID_DESTINO_ABATE").IsNull());
                } else {
                    c.dbedtDestinoAbateExit(c.dbedtDestinoAbate);
                }
                EXPECT_EQ(campo("DESCRICAO_DESTINO_ABATE").AsString(), QString::fromUtf8(k.descricao));
            }
            // The order's number came from the SQL, so its description is filled in by the exit
            // handler alone.
            c.DBEdit9Exit(c.DBEdit9);
            EXPECT_EQ(campo("DESC_ORDEM_VENDA").AsString(), QStringLiteral("Contrato Atacado"));
            // The field is set before the click handler is called, since the handler is meant to
            // see the switch already on. It then clears the sales order and locks its input.
            campo("DESATIVAR_CONTRATO").SetValue(1);
            c.DBCheckBox2Click(c.DBCheckBox2);
            EXPECT_TRUE(campo("ID_ORDEM_VENDA").IsNull());
            EXPECT_FALSE(c.DBEdit9->isEnabled());
            EXPECT_TRUE(layout::OkAt(t, QSize(720, 560)));
            t.MainTable->Cancel();
            t.B_Sair->Click();
        },
        false);
}
