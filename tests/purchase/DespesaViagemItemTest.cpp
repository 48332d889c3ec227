// The trip-expense distribution of a purchase-note item, opened by name with the item as its
// caller opens it, on the demo's note 4153 of "Transportes Vale do Sol" (one item of 900,00):
// trip 4151 has its expenses 4150 (diesel, 350,00, account 12 with commitment 4150), 4151 (tyre,
// 280,00, account 13 without commitment) and 4152 (toll, 120,00, account 3); expense 4153 is
// another supplier's.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "billing/FaturamentoTeste.h"
#include "fixtures/Grade.h"
#include "frame/U_Erro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using namespace platform::ui;
using purchase::item::DespesasViagemItem;
using purchase::item::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

namespace despesaviagem {

using T = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
const char kSaldo[] = "Valor maior que saldo a ser Distribuído!!!";

QString tv(const char* t) { return QString::fromUtf8(t); }

class DespesaViagemItem : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_despesa_viagem_item_");
        // As the library's start-up does.
        purchase::item::RegistraDespesaViagemItem();
    }
    // "Despesa" on the item of note 4153, the dialog driven by `passos`.
    // `valorItem`: the item's goods value as being edited (0: as stored, 900,00).
    void abre(const std::function<void(T&)>& passos, const rtl::Decimal& valorItem = rtl::Decimal()) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Despesa_Novo", [&](Form& f) {
            auto& t = static_cast<T&>(f);
            passos(t);
            if (t.isVisible()) t.B_Sair->Press();
        });
        // The intent as the item's "Despesa" gives it, from the item row and the note header.
        platform::db::Query linha, cabecalho;
        linha.SetSql(QStringLiteral("SELECT * FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 4150"));
        cabecalho.SetSql(QStringLiteral("SELECT * FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 4153"));
        linha.Open();
        cabecalho.Open();
        if (!valorItem.isZero()) {
            linha.Edit();
            linha.FieldByName(QStringLiteral("VALOR_MERCADORIA")).SetAsDecimal(valorItem);
        }
        const DespesasViagemItem item = purchase::item::DespesasDoItem(linha, cabecalho);
        EXPECT_EQ(item.codigo_fornecedor, 4153);
        EXPECT_EQ(item.valor_item, valorItem.isZero() ? rtl::Decimal::fromString(u"900") : valorItem);
        ScreenRegistry::Open(QString::fromLatin1(purchase::item::kDespesaViagemItem), nullptr, item);
        EXPECT_TRUE(script.Done());
    }
    static std::vector<long long> listadas(T& t) {
        std::vector<long long> r;
        for (int i = 0; i < t.grdClientes->ViewRowCount(); ++i) r.push_back(chave(t, i));
        return r;
    }
    // The expense of a row the grid shows (its key is not a column): the list stands on it.
    static long long chave(T& t, int linha) {
        t.grdClientes->FocusViewRow(linha);
        return t.Q_ViagemDespesa->FieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA")).AsInteger();
    }
    // The clerk ticks the row of the expense.
    static void marca(T& t, long long despesa) {
        for (int i = 0; i < t.grdClientes->ViewRowCount(); ++i)
            if (chave(t, i) == despesa) return t.grdClientes->SetChecked(i, QStringLiteral("SELECIONADO"), true);
        ADD_FAILURE() << "expense " << despesa << " not listed";
    }
    static void pesquisa(T& t, const char* campo, const char* operador, const char* valor) {
        t.ComboCampo->setCurrentText(tv(campo));
        t.ComboBox2->setCurrentText(tv(operador));
        t.SetActiveControl(t.edPesquisa);
        t.edPesquisa->selectAll();
        t.edPesquisa->TypeText(tv(valor));
        t.btnLocalizar->Press();
    }
    // The lines of note 4153 and the expense each came from, with its amount and commitment.
    std::string linhas() {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', d.id_cte_viagem_despesa, o.valor, COALESCE(CAST(o.codigo_empenho AS text), '-'), "
                        "o.codigo_objeto_custo, o.id_bem, o.quantidade_combustivel), ' ' ORDER BY d.id_cte_viagem_despesa), '') "
                        "FROM velmo_mat.objeto_custo_item_entrada o LEFT JOIN velmo_fis.cte_viagem_despesa d "
                        "ON d.id_objeto_custo_item_entrada = o.id_objeto_custo_item_entrada WHERE o.sequencial_nota_entrada = 4153");
    }
    std::string livres() {
        return valorSql("SELECT string_agg(CAST(id_cte_viagem_despesa AS text), ' ' ORDER BY 1) FROM velmo_fis.cte_viagem_despesa "
                        "WHERE id_objeto_custo_item_entrada IS NULL");
    }
};

TEST_F(DespesaViagemItem, TheSuppliersFreeExpensesAreListedAndTheTicksAddUp) {
    abre([&](T& t) {
        EXPECT_EQ(t.windowTitle(), tv("Distribuição Financiera de Despesa"));
        EXPECT_FALSE(t.B_Novo->isVisible());
        EXPECT_EQ(listadas(t), (std::vector<long long>{4150, 4151, 4152}));
        EXPECT_EQ(t.ComboCampo->currentText(), tv("Cód. Veiculo"));
        EXPECT_EQ(t.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("0.000.000.000,00"));
        marca(t, 4150);
        marca(t, 4152);
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("00.000.470,00"));
        t.btnInverterTodosImportar->Press();
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("00.000.280,00"));
        t.btnMarcarTodosImportar->Press();
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("00.000.750,00"));
        t.btnDesmarcarTodosImportar->Press();
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("00.000.000,00"));
        // Nothing ticked: "&Grava" writes nothing and closes.
        t.btnGravar->Press();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_EQ(linhas(), "");
    EXPECT_EQ(livres(), "4150 4151 4152 4153");
}

TEST_F(DespesaViagemItem, TwoTickedExpensesBecomeTwoLinesLinkedInOneSave) {
    abre([&](T& t) {
        marca(t, 4150);
        marca(t, 4151);
        // The amount typed is the line's; the expense keeps its own.
        ASSERT_TRUE(t.grdClientes->EditCell(1, QStringLiteral("DESPESA_VALOR"), QStringLiteral("250,00")));
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("00.000.600,00"));
        t.btnGravar->Press();
        EXPECT_FALSE(t.isVisible());
    });
    // The diesel's account has commitment 4150, the tyre's none.
    EXPECT_EQ(linhas(), "4150:350.00:4150:9911:3741:280.00 4151:250.00:-:9911:3741:1.00");
    EXPECT_EQ(livres(), "4152 4153");
    EXPECT_EQ(valorSql("SELECT despesa_valor FROM velmo_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 4151"), "280.00");
    // The next run lists only what is left.
    abre([&](T& t) { EXPECT_EQ(listadas(t), (std::vector<long long>{4152})); });
}

TEST_F(DespesaViagemItem, AFailedLinkOrAnAmountAboveTheBalanceWritesNothing) {
    // Amounts typed above what the item has left (900,00 less a stored line of 300,00).
    adminSql("INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_almoxarifado, valor) VALUES (4160, 4153, '3660', 2501, 300.00)");
    abre([&](T& t) {
        marca(t, 4150);
        marca(t, 4151);
        script.Expect("MessageDlg", tv(kSaldo), int(mrOk));
        t.btnGravar->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(t.isVisible());
        // Exactly the balance passes the check; the second link then fails.
        ASSERT_TRUE(t.grdClientes->EditCell(1, QStringLiteral("DESPESA_VALOR"), QStringLiteral("250,00")));
        adminSql("CREATE FUNCTION velmo.t_falha_despesa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                 "IF NEW.id_cte_viagem_despesa = 4151 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
                 "CREATE TRIGGER falha BEFORE UPDATE ON velmo_fis.cte_viagem_despesa FOR EACH ROW EXECUTE FUNCTION velmo.t_falha_despesa()");
        script.ExpectModal("F_Erro", [](Form& f) { static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press(); });
        t.btnGravar->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "300.00:-");
    EXPECT_EQ(livres(), "4150 4151 4152 4153");
}

TEST_F(DespesaViagemItem, TheSearchComparesAFixedColumnWithABoundValue) {
    abre([&](T& t) {
        struct Caso {
            const char *campo, *operador, *valor;
            std::vector<long long> esperadas;
        };
        const Caso casos[] = {
            {"Descrição Conta", "Contendo", "comb", {4150}},
            {"Valor Despesa", ">", "200", {4150, 4151}},
            // The same field and operator with another value reads the list again.
            {"Valor Despesa", ">", "300", {4150}},
            {"Descrição Objeto Custo", "Iniciado", "exp", {4152}},
            {"Cód. Obj. Custo", "=", "9911", {4150, 4151}},
            {"Viagem", "Contendo", "", {4150, 4151, 4152}},
            // A quote is only a value.
            {"Descrição Veiculo", "Contendo", "x' OR '1'='1", {}},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.valor);
            pesquisa(t, c.campo, c.operador, c.valor);
            EXPECT_EQ(listadas(t), c.esperadas);
        }
        // "Selecionar Todos" after a search ticks only what it found.
        pesquisa(t, "Descrição Conta", "Contendo", "comb");
        t.btnMarcarTodosImportar->Press();
        EXPECT_EQ(t.lblTotal->text(), QStringLiteral("00.000.350,00"));
        // A number field with a text.
        script.Expect("MessageDlg", QStringLiteral("Valor Inválido!"), int(mrOk));
        pesquisa(t, "Valor Despesa", "=", "abc");
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(listadas(t), (std::vector<long long>{4150}));
        // A field name no column has is refused before any statement.
        const QString texto = t.Q_ViagemDespesa->SqlText();
        t.ComboCampo->addItem(QStringLiteral("1=1) OR (despesa_valor"));
        script.Expect("MessageDlg", tv("Campo de pesquisa inválido!"), int(mrOk));
        pesquisa(t, "1=1) OR (despesa_valor", "=", "1");
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.Q_ViagemDespesa->SqlText(), texto);
        EXPECT_EQ(listadas(t), (std::vector<long long>{4150}));
    });
}

// The item's "Despesa" opens the dialog by name with the item screen as its owner: the dialog
// lists the note supplier's expenses and writes the lines of that item.
class DespesaViagemDoItem : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_despesa_viagem_do_item_");
        purchase::RegistraNotaEntradaDetalhe();
        purchase::item::RegistraItemNotaEntrada();
        purchase::item::RegistraDespesaViagemItem();
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", purchase::item::kDespesaViagemItem})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
};

TEST_F(DespesaViagemDoItem, TheItemScreenOpensItsOwnItemsExpenses) {
    detalhe(4153, [&](D& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 4150));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& item = static_cast<purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Despesa_Novo", [&](Form& g) {
                auto& t = static_cast<T&>(g);
                ASSERT_EQ(t.grdClientes->ViewRowCount(), 3);
                t.btnMarcarTodosImportar->Press();
                t.btnGravar->Press();
            });
            ScreenRegistry::Open(QString::fromLatin1(purchase::item::kDespesaViagemItem), &item);
            EXPECT_TRUE(script.Done());
            item.MainTable->Cancel();
            item.B_Sair->Press();
        });
        d.b_modifica_item->Press();
        EXPECT_TRUE(script.Done());
    });
    // The lines are the item's: its material and warehouse.
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws(':', codigo_material, codigo_almoxarifado, valor), ' ' ORDER BY valor) "
                       "FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 4153"),
              "3660:2501:120.00 3660:2501:280.00 3660:2501:350.00");
}

}  // namespace despesaviagem
