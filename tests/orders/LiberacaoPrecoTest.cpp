// The price releases' checks before a release is stored (product 1 at 100,00 on table 9001 of
// company 1, customer 1 and representative 1 of the demo data): the user's authority over the
// discount by his ranges and permission, the previous price read from the table, and the checks
// that follow whatever the authority said.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "orders/LiberacaoPrecoTeste.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_LiberacaoPreco;

namespace {

// Checks the release rules in three places: the checks that run when a record is posted, the list
// form that shows the releases, and the database function that gives an order its price. `grava`
// creates the list form, fills a new record and posts it, and returns false when a check aborts;
// `campo` then reads what the checks left in that record. A test creates `lista` itself, through
// `grava` or directly, and TearDown frees the one still there. The cases that change shared rows
// run between savepoints, which need an open transaction.
class LiberacaoPreco : public billingtest::BibliotecaFaturamento {
public:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // Product 2 loses its price so that one case can meet a table without one. The ranges are
        // created but linked to nobody: a case adds the links it needs, and without any the user
        // has no range at all.
        executaSql(LIBERADOR_SEM_FORA_DA_FAIXA
                   "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_custo) "
                   "  VALUES (9001, 1, 100, 60) ON CONFLICT (sequencial_tabela_preco, sequencial_produto) "
                   "  DO UPDATE SET preco = 100, preco_custo = 60;"
                   "DELETE FROM velmo_ven.item_preco WHERE sequencial_tabela_preco = 9001 AND sequencial_produto = 2;"
                   "DELETE FROM velmo_ven.faixa_liberacao_preco_user;"
                   "INSERT INTO velmo_ven.faixa_liberacao_preco VALUES (9601, 0, 5, 'P'), (9602, 10, 20, 'P'), (9603, 0, 10, 'V');");
    }
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaFaturamento::TearDown();
    }
    // A new release of product `produto` at `liberado`; whether the checks let it be stored.
    bool grava(const char* liberado, int produto = 1) {
        // Overwrites the pointer, so an earlier form has to be freed before `grava` is called
        // again.
        lista = Form::Create<TF_LiberacaoPreco>(nullptr);
        lista->DBLookupComboBox1->SetKeyValue(1);
        auto* m = lista->MainTable;
        m->ParamByName("CODIGO_EMPRESA").setValue(1);
        m->Open();
        m->Insert();
        auto f = [m](const char* n) -> platform::db::Field& { return m->FieldByName(QString::fromLatin1(n)); };
        f("CODIGO_CLIENTE").SetValue(1);
        f("CODIGO_REPRESENTANTE").SetValue(1);
        f("SEQUENCIAL_TABELA_PRECO").SetValue(9001);
        f("NUMERO_TABELA").SetValue(QStringLiteral("9001"));
        // Given on purpose although 9001 is a unit-price table: the stored case then shows that
        // the checks clear it.
        f("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(2);
        // Read from the table at this moment, so a case that has just set it to 1 is seen here. A
        // null counts as 0.
        f("VARIACAO_UNIDADE_VENDIDA").SetValue(QString::fromStdString(valorSql(
            "SELECT COALESCE(variacao_unidade_vendida, 0) FROM velmo_ven.tabela_preco WHERE sequencial_tabela_preco = 9001")));
        f("SEQUENCIAL_PRODUTO").SetValue(produto);
        // Built from the text, so that 87.5 or 89.99 reaches the check exactly, without a detour
        // through a binary float.
        f("PRECO_LIBERADO").SetAsDecimal(rtl::Decimal::fromString(QString::fromLatin1(liberado)));
        // EAbort is the refusal whose message has already been shown. Any other exception leaves
        // the function and fails the test instead of passing for a refusal.
        try {
            m->Post();
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    }
    QString campo(const char* n) { return lista->MainTable->FieldByName(QString::fromLatin1(n)).AsString(); }
    TF_LiberacaoPreco* lista = nullptr;
};

}  // namespace

TEST_F(LiberacaoPreco, TheUsersAuthorityAndTheChecksAfterIt) {
    struct Caso {
        const char* nome;
        std::string prepara;
        const char* liberado;
        const char* recusa;  // null: stored
        // Expected LIBERADO_PRECO_FORA_ALCADA, "1" when the permission rather than a range let the
        // price through. It is read for stored cases alone, so refusals leave it null.
        const char* foraAlcada;
        int produto = 1;
    };
    // The second login is stored with blanks around it: the 12,5 % case is accepted only if the
    // comparison ignores them.
    const std::string percentuais = "INSERT INTO velmo_ven.faixa_liberacao_preco_user VALUES (9601, upper(session_user)), "
                                    "(9602, '  ' || upper(session_user) || ' ');";
    const std::string valor = "INSERT INTO velmo_ven.faixa_liberacao_preco_user VALUES (9603, upper(session_user));";
    // An UPDATE, so the login must already have an employee row; otherwise the permission would
    // silently not be given.
    const std::string permite = "UPDATE velmo_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = upper(session_user);";
    // Discounts are measured against 100: 93 is 7 %, 87.5 is 12,5 %, and 95 is exactly 5 %, which
    // shows the upper bound belongs to the range. In the value range 89.99 is 10,01 off, just
    // above 10, and the message names the price, not the discount. At 97 a range matches, yet the
    // condition check still refuses. Product 2 brings the missing price message alone, not the one
    // about permission.
    const Caso casos[] = {
        {"7 % between 0-5 and 10-20: the permission stores it outside", percentuais + permite, "93", nullptr, "1"},
        {"7 % between 0-5 and 10-20 without permission", percentuais, "93",
         "Usuário não tem permissão de liberação de preço de 7%", nullptr},
        {"12,5 % inside 10-20", percentuais, "87.5", nullptr, "0"},
        {"5,00 % on the bound of 0-5", percentuais, "95", nullptr, "0"},
        {"10,01 off a value range 0-10 without permission", valor, "89.99",
         "Usuário não tem permissão de liberação de preço de R$ 89,9900", nullptr},
        {"no ranges, no permission, below the table", "", "99.99", "Usuário não tem permissão para liberação de preço.", nullptr},
        {"no ranges, no permission, at the table price", "", "100", nullptr, "0"},
        {"no ranges, no permission, above the table price", "", "120", nullptr, "0"},
        {"no ranges, with permission, below the table", permite, "50", nullptr, "1"},
        {"after a matching range the condition is checked",
         percentuais + "UPDATE velmo_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 9001", "97",
         "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", nullptr},
        {"a product the table has no price for", "", "10", "Tabela de Preço sem preço para o produto informado!", nullptr, 2},
        {"a table priced by quantity needs the forecast",
         "UPDATE velmo_ven.tabela_preco SET variacao_unidade_vendida = 1 WHERE sequencial_tabela_preco = 9001", "100",
         "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes the case's links, permission and table changes, so that no case sees another's.
        // PostgreSQL lets the name be used again while the earlier savepoint still exists.
        executaSql("SAVEPOINT caso");
        if (!c.prepara.empty()) executaSql(c.prepara);
        if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
        const bool gravou = grava(c.liberado, c.produto);
        // Inside the loop, so a message that never came is reported under its own case.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(gravou, c.recusa == nullptr);
        if (gravou) {
            EXPECT_EQ(campo("LIBERADO_PRECO_FORA_ALCADA"), QString::fromLatin1(c.foraAlcada));
            // Normalized, so the comparison does not depend on the scale: 100.0000 and 100 give
            // the same text.
            EXPECT_EQ(lista->MainTable->FieldByName("PRECO_ANTERIOR").AsDecimal().normalized().toString(), QStringLiteral("100"));
            EXPECT_EQ(lista->MainTable->FieldByName("PRECO_CUSTO_ANTERIOR").AsDecimal().normalized().toString(), QStringLiteral("60"));
            // A unit-price table takes any condition: none is stored.
            EXPECT_TRUE(lista->MainTable->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull());
        }
        lista->Free();
        // Cleared because TearDown frees whatever `lista` still points to.
        lista = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(LiberacaoPreco, ANewReleaseStartsFromTheCompanyAndTodayAndIsStored) {
    EXPECT_TRUE(grava("100"));
    // `grava` sets the company as the query's parameter and never as a field, so this value was
    // filled in by the screen. The same goes for the date and the two zeros below.
    EXPECT_EQ(campo("CODIGO_EMPRESA"), QStringLiteral("1"));
    EXPECT_EQ(lista->MainTable->FieldByName("DATA_VENCIMENTO").AsDateTime(), QDateTime(hojeNoServidor(), QTime(0, 0)));
    EXPECT_EQ(campo("VENDA_LIBERADA"), QStringLiteral("0"));
    EXPECT_EQ(campo("REDE"), QStringLiteral("0"));
    // The SELECT reads the table itself, so the posted record has to be sent there first. It is
    // found by the id it was given, as `grava` sets none.
    lista->MainTable->ApplyUpdates();
    EXPECT_EQ(valorSql("SELECT codigo_cliente || '/' || preco_anterior || '/' || preco_liberado || '/' || (sequencial_condicao_pagamento IS NULL) "
                       "  FROM velmo_ven.liberacao_preco WHERE id_liberacao_preco = " + campo("ID_LIBERACAO_PRECO").toStdString()),
              "1/100.0000/100.0000/true");
}

TEST_F(LiberacaoPreco, TheListShowsTheCompanysReleasesLatestFirst) {
    // 96003 belongs to company 3 and must stay out of the list. Of the other two, today's 96002
    // comes before 96001 from two days ago.
    executaSql("DELETE FROM velmo_ven.liberacao_preco;"
               "INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento) VALUES "
               "  (96001, 1, 1, 1, 9001, 1, 100, 97, date_trunc('day', velmo.sysdate()) - interval '2 days'), "
               "  (96002, 1, 2, 1, 9001, 1, 100, 95.5, date_trunc('day', velmo.sysdate())), "
               "  (96003, 3, 2, 1, 9001, 1, 100, 90, date_trunc('day', velmo.sysdate()))");
    lista = Form::Create<TF_LiberacaoPreco>(nullptr);
    lista->Show();
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Liberação de Preço"));
    EXPECT_EQ(lista->EmpresaSelecionada().toInt(), 1);
    auto* g = lista->DBGrid1;
    ASSERT_EQ(g->ViewRowCount(), 2);
    EXPECT_EQ(g->ViewText(0, "PRECO_LIBERADO"), QStringLiteral("95,5000"));
    EXPECT_EQ(g->ViewText(0, "CLIENTE"), QStringLiteral("Boi Nobre"));
    EXPECT_EQ(g->ViewText(1, "PRECO_ANTERIOR"), QStringLiteral("100,0000"));
    // "Planilha de Liberação" opens the spreadsheet; the list reads its releases again afterwards.
    orders::RegistraLiberacaoPreco();
    // Deletes a listed release while the spreadsheet is open. The count can drop from 2 to 1
    // afterwards only if the list queries the database again.
    script.ExpectModal("F_LiberacaoPrecoProduto", [this](Form& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Planilha de Liberação"));
        executaSql("DELETE FROM velmo_ven.liberacao_preco WHERE id_liberacao_preco = 96002");
        static_cast<orders::TF_LiberacaoPrecoProduto&>(f).B_Sair->Press();
    });
    lista->SpeedButton1->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(g->ViewRowCount(), 1);
}

TEST_F(LiberacaoPreco, TheOrdersPriceTakesTheReleaseThatHoldsForIt) {
    // Customer 2 heads customer 1's chain; the order: table 9001, product 1, company 1, customer 1,
    // condition 2, representative 1, item 97001, today.
    executaSql("DELETE FROM velmo_ven.liberacao_preco; DELETE FROM velmo_ven.preco_liberado_cliente;"
               "UPDATE velmo_fin.cliente SET cgc_matriz = '45.678.123/0001-14' WHERE codigo_cliente = 1;");
    // Table, product, company and representative are fixed to the order's; `colunas` and `valores`
    // add the rest and must match in number and order.
    auto libera = [this](int id, const std::string& colunas, const std::string& valores) {
        executaSql("INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_representante, "
                   "  sequencial_tabela_preco, sequencial_produto, " + colunas + ") VALUES (" + std::to_string(id) +
                   ", 1, 1, 9001, 1, " + valores + ")");
    };
    // An SQL expression, not a date: it is pasted into the statements and evaluated by the server.
    const std::string hoje = "date_trunc('day', velmo.sysdate())";
    // Asks for the price with the order's data as arguments; "0" means that no release applies.
    auto preco = [this] {
        return valorSql("SELECT preco_liberado FROM velmo_ven.pkg_tabela_preco__ppl_tabela_preco(9001, 1, 1, 1, 2, velmo.sysdate(), "
                        "  NULL, NULL, 1, 1, NULL, 0, 0, 97001, NULL)");
    };
    struct Caso {
        const char* nome;
        int id;
        std::string colunas, valores;
        const char* esperado;
    };
    // Nothing is undone between the cases, so `esperado` is the price with all releases so far.
    // The 70 for condition 3 leaves 85 in force, as the order has condition 2. The item's 90 then
    // beats 85 although it is higher, so the lowest price does not simply win. The 60 whose period
    // ended yesterday changes nothing, and the 88 replaces 90.
    const Caso casos[] = {
        {"another customer's release", 96101, "data_vencimento, codigo_cliente, preco_liberado", hoje + ", 3, 80", "0"},
        {"the chain head's release for the chain", 96102, "data_vencimento, codigo_cliente, preco_liberado, rede", hoje + ", 2, 85, 1",
         "85.0000"},
        {"a release of another condition", 96103, "data_vencimento, codigo_cliente, preco_liberado, sequencial_condicao_pagamento",
         hoje + ", 1, 70, 3", "85.0000"},
        {"the item's own release beats a general one", 96104, "data_vencimento, codigo_cliente, preco_liberado, sequencial_item_pedido",
         hoje + ", 1, 90, 97001", "90.0000"},
        {"a period that ended yesterday", 96105,
         "data_vencimento, data_vencimento_final, codigo_cliente, preco_liberado, sequencial_item_pedido",
         hoje + " - interval '5 days', " + hoje + " - interval '1 day', 1, 60, 97001", "90.0000"},
        {"a period that holds today, later than the day's", 96106,
         "data_vencimento, data_vencimento_final, codigo_cliente, preco_liberado, sequencial_item_pedido",
         hoje + ", " + hoje + " + interval '30 days', 1, 88, 97001", "88.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        libera(c.id, c.colunas, c.valores);
        EXPECT_EQ(preco(), c.esperado);
    }
    // The releases that gave 88 are still there, so the 0 comes from the company's parameter and
    // not from missing rows.
    executaSql("UPDATE velmo_ven.parametros SET liberar_preco_acordo_qtde_neg = 1 WHERE codigo_empresa = 1");
    EXPECT_EQ(preco(), "0") << "a company that keeps releases out of negotiated orders";
}
