// The release spreadsheet on a clone of the demo data (each saved row commits): customer 1 (Bom
// Preço, representative 1 as entity 5001) on the unit-price table 9001 of company 1, where
// products 1001 and 1002 are standard and cost 100,00 and 120,00; the user's ranges are 0-5 %
// and 10-20 %, without permission to release outside them. The period is this month.
#include <gtest/gtest.h>

#include <QLabel>

#include "billing/FaturamentoTeste.h"
#include "orders/LiberacaoPrecoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Numero.h"
#include "frame/U_PesquisaGlobal.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using orders::TF_LiberacaoPrecoProduto;
using orders::TF_LiberacaoPrecoProdutoPadrao;

namespace {

// Works the spreadsheet as a user does: `abre` types the customer and the period and runs the
// query, after which a price entered in a grid cell is stored in liberacao_preco at once. Rows are
// found by product code with `linhaDe`, and `liberacoes` turns a product's stored releases into
// one text to compare. The grid shows codes 1001 to 1004 where the tables hold keys 1 to 4. The
// period and the dates in the SQL both come from the server's clock, so they fall in the same
// month.
class LiberacaoPrecoProduto : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The prices are upserted, so 100, 120 and 130 hold whatever the demo data has. The user's
        // two ranges leave a gap between 5 and 10 %, on which the refused 7 % of a later test
        // depends.
        executaSql(LIBERADOR_SEM_FORA_DA_FAIXA
                   "UPDATE velmo_ven.item_preco SET preco_minimo = preco WHERE sequencial_tabela_preco = 9001;"
                   "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) "
                   "  VALUES (9001, 1, 100, 100), (9001, 2, 120, 120), (9001, 3, 130, 130) "
                   "  ON CONFLICT (sequencial_tabela_preco, sequencial_produto) DO UPDATE SET preco = EXCLUDED.preco, "
                   "  preco_minimo = EXCLUDED.preco_minimo;"
                   "DELETE FROM velmo_ven.tabela_preco_representante WHERE codigo_representante = 1;"
                   "INSERT INTO velmo_ven.tabela_preco_representante VALUES (1, 9001);"
                   "DELETE FROM velmo_fin.cliente_tabela_preco WHERE codigo_cliente = 1;"
                   "DELETE FROM velmo_ven.liberacao_preco; DELETE FROM velmo_ven.liberacao_preco_produto;"
                   "INSERT INTO velmo_ven.liberacao_preco_produto VALUES (1, 1), (2, 2);"
                   "DELETE FROM velmo_ven.faixa_liberacao_preco_user;"
                   "INSERT INTO velmo_ven.faixa_liberacao_preco VALUES (9601, 0, 5, 'P'), (9602, 10, 20, 'P') ON CONFLICT DO NOTHING;"
                   "INSERT INTO velmo_ven.faixa_liberacao_preco_user VALUES (9601, upper(session_user)), (9602, upper(session_user));");
        inicio = QDate(hojeNoServidor().year(), hojeNoServidor().month(), 1);
        // Going to the next month's first day and one back gives the last day for any month
        // length: from 01/02 to 01/03, then 28/02 or 29/02.
        fim = inicio.addMonths(1).addDays(-1);
        planilha = Form::Create<TF_LiberacaoPrecoProduto>(nullptr);
    }
    void TearDown() override {
        if (planilha) planilha->Free();
        BibliotecaClonada::TearDown();
    }
    // The screen shown, customer 1 typed (its representative and table follow) over the period.
    TF_LiberacaoPrecoProduto& abre() {
        planilha->Show();
        testes::digitaNumero(*planilha, planilha->NumEdit2, 1);
        // The focus is set before typing, so moving to the second date also leaves the first one
        // through its exit.
        for (auto [campo, dia] : {std::pair{planilha->AdrockDateTimeEdit1, inicio}, std::pair{planilha->AdrockDateTimeEdit2, fim}}) {
            planilha->SetActiveControl(campo);
            campo->TypeText(dia.toString(QStringLiteral("dd/MM/yyyy")));
        }
        // The grid stays disabled until the query has run, so a refused press here would make the
        // edits that follow meaningless.
        EXPECT_TRUE(planilha->b_execute->Press());
        return *planilha;
    }
    // Compares the text as displayed and returns the first match, or -1 when the product is not
    // listed. The index holds until rows are added, removed or sorted again, so the tests ask for
    // it anew at each use.
    int linhaDe(const char* codigo) {
        auto* g = planilha->DTVProduto;
        for (int i = 0; i < g->ViewRowCount(); ++i)
            if (g->ViewText(i, "CODIGO_PRODUTO") == QLatin1String(codigo)) return i;
        return -1;
    }
    // `produto` is the key, not the code: "3" for 1003. A release reads like "1 96.0000
    // 01/05-31/05 rede 0 peso 0.000 fora 0", and several are joined with "; " by start date, then
    // id. The COALESCEs matter: a null end date or weight would make the whole concatenation null
    // and string_agg would skip that release. Without releases the tests expect "".
    std::string liberacoes(const char* produto) {
        return valorSql(std::string("SELECT string_agg(codigo_empresa || ' ' || preco_liberado || ' ' || to_char(data_vencimento, 'DD/MM') "
                                    "  || '-' || to_char(COALESCE(data_vencimento_final, data_vencimento), 'DD/MM') || ' rede ' || rede "
                                    "  || ' peso ' || COALESCE(CAST(peso_minimo_liberacao AS text), '-') || ' fora ' || liberado_preco_fora_alcada, "
                                    "  '; ' ORDER BY data_vencimento, id_liberacao_preco) FROM velmo_ven.liberacao_preco "
                                    " WHERE sequencial_produto = ") + produto);
    }
    // Same form as to_char's 'DD/MM' in `liberacoes`, so expected texts can be built from the
    // period.
    std::string dm(QDate d) { return d.toString(QStringLiteral("dd/MM")).toStdString(); }
    TF_LiberacaoPrecoProduto* planilha = nullptr;
    // First and last day of the server's current month, both part of the period.
    QDate inicio, fim;
};

}  // namespace

// A release is listed when it covers the whole period, not just part of it. The 40 days of 96003
// from the first day pass the end of any month, while 96004 has no end date and so counts for its
// first day alone.
TEST_F(LiberacaoPrecoProduto, TheHeaderFollowsTheCustomerAndTheGridListsStandardAndReleasedProducts) {
    // Two releases of 1001 hold the period; 1003 is released though not standard; 1004 only for a day.
    executaSql("INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, data_vencimento_final) "
               "VALUES (96001, 1, 1, 1, 9001, 1, 100, 97, date_trunc('month', velmo.sysdate()), date_trunc('month', velmo.sysdate()) + interval '2 months'),"
               "       (96002, 1, 1, 1, 9001, 1, 100, 95.5, date_trunc('month', velmo.sysdate()) - interval '1 month', "
               "          date_trunc('month', velmo.sysdate()) + interval '1 month'),"
               "       (96003, 1, 1, 1, 9001, 3, 130, 125, date_trunc('month', velmo.sysdate()), date_trunc('month', velmo.sysdate()) + interval '40 days'),"
               "       (96004, 1, 1, 1, 9001, 4, 140, 135, date_trunc('month', velmo.sysdate()), NULL)");
    auto& p = *planilha;
    p.Show();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Planilha de Liberação"));
    // Nothing chosen: the standard products (no table, no minimum price), the grid off.
    ASSERT_EQ(p.DTVProduto->ViewRowCount(), 2);
    EXPECT_EQ(p.DTVProduto->ViewText(0, "CODIGO_PRODUTO"), QStringLiteral("1001"));
    EXPECT_FALSE(p.DTVProduto->isEnabled());
    EXPECT_FALSE(p.B_Adiciona->isEnabled());

    abre();
    EXPECT_EQ(p.Label5->text(), QStringLiteral("Bom Preço"));
    // The header shows the representative by its entity, 5001; the releases store it as 1.
    EXPECT_EQ(p.NumEdit1->Value(), 5001);
    EXPECT_EQ(p.NumEdit3->text(), QStringLiteral("9001"));
    EXPECT_EQ(p.Label6->text(), QStringLiteral("Tabela Única"));
    EXPECT_FALSE(p.NumEdit4->isEnabled()) << "a unit-price table takes no condition";
    EXPECT_TRUE(p.DTVProduto->isEnabled());
    // 1001 and 1002 as standard products, 1003 through its release.
    ASSERT_EQ(p.DTVProduto->ViewRowCount(), 3);
    EXPECT_EQ(p.DTVProduto->ViewText(linhaDe("1001"), "PRECO_LIBERADO"), QStringLiteral("95,50")) << "the lower of the two";
    // 1002 has no release, so its previous price is the table's own 120.
    EXPECT_EQ(p.DTVProduto->ViewText(linhaDe("1002"), "PRECO_ANTERIOR"), QStringLiteral("120,00"));
    EXPECT_EQ(p.DTVProduto->ViewText(linhaDe("1003"), "PRECO_LIBERADO"), QStringLiteral("125,00"));
    EXPECT_EQ(linhaDe("1004"), -1);
    EXPECT_TRUE(layout::OkAt(p, QSize(1000, 620)));
    // A standard product's row cannot be deleted; a released one's can, with its releases.
    p.DTVProduto->FocusViewRow(linhaDe("1001"));
    EXPECT_FALSE(p.B_Exclui->isEnabled());
    // The button follows the focused row, so it is checked again after each move.
    p.DTVProduto->FocusViewRow(linhaDe("1003"));
    ASSERT_TRUE(p.B_Exclui->isEnabled());
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
    p.B_Exclui->Click();
    EXPECT_TRUE(script.Done());
    // Deleting the row removes the product's stored releases, not just its line in the grid.
    EXPECT_EQ(liberacoes("3"), "");
    EXPECT_EQ(p.DTVProduto->ViewRowCount(), 2);
}

TEST_F(LiberacaoPrecoProduto, ARowIsStoredForExactlyItsPeriodAndOnlyWithAPrice) {
    // A year-long release of 1002, and one of 1001 for one day of the month.
    executaSql("INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, data_vencimento_final) "
               "VALUES (96011, 1, 1, 1, 9001, 2, 120, 118, date_trunc('year', velmo.sysdate()), "
               "          date_trunc('year', velmo.sysdate()) + interval '1 year' - interval '1 day')");
    // The year-long release as `liberacoes` writes it, with "-" for its empty weight. It has to
    // appear unchanged in the later expectations: saving a month must not shorten or overwrite it.
    const std::string ano = "1 118.0000 01/01-31/12 rede 0 peso - fora 0";
    auto& p = abre();
    auto* g = p.DTVProduto;
    // `esperado` is the full list of the product's releases after the step, and a null `recusa`
    // means the edit is accepted.
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* preco;
        const char* recusa;
        std::string esperado;
    };
    // The row's minimum weight goes as shown: 0 on a standard product's row, empty from the year-long one.
    const std::string mes = " " + dm(inicio) + "-" + dm(fim) + " rede 0 peso ";
    // The steps share one form and one set of rows and build on each other, so their order
    // matters. For 1001 at 100: 96 is 4 % off, 99 is 1 %, 93 is 7 % and falls in the gap, 88 is 12
    // %. The refusal therefore still expects 99.0000 from the step before. For 1002 at 120, 117 is
    // 2,5 % off.
    const Caso casos[] = {
        {"first save inserts", "1001", "96", nullptr, "1 96.0000" + mes + "0.000 fora 0"},
        {"second save updates the same release", "1001", "99", nullptr, "1 99.0000" + mes + "0.000 fora 0"},
        {"7 % lies between the ranges: refused, nothing changes", "1001", "93",
         "Usuário não tem permissão de liberação de preço de 7%", "1 99.0000" + mes + "0.000 fora 0"},
        {"12 % inside the second range", "1001", "88", nullptr, "1 88.0000" + mes + "0.000 fora 0"},
        {"a month inside a year-long release gives a new one", "1002", "117", nullptr, ano + "; 1 117.0000" + mes + "- fora 0"},
        {"a price of 0 writes nothing", "1002", "0", nullptr, ano + "; 1 117.0000" + mes + "- fora 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
        // EditCell returns false when the price is refused, so its result has to agree with
        // whether a message was expected.
        EXPECT_EQ(g->EditCell(linhaDe(c.codigo), "PRECO_LIBERADO", QString::fromLatin1(c.preco)), c.recusa == nullptr);
        EXPECT_TRUE(script.Done());
        // A refused price leaves the dataset in edit mode; without the Cancel it would carry over
        // into the next step.
        if (p.Q_Produtos->Editing()) p.Q_Produtos->Cancel();
        // The code's last digit picks the key, "1" for 1001 and "2" for anything else. A step for
        // another product needs this mapping extended.
        EXPECT_EQ(liberacoes(c.codigo[3] == '1' ? "1" : "2"), c.esperado);
    }
}

TEST_F(LiberacaoPrecoProduto, ANewRowTakesItsProductAndAChainReleaseIsStoredForTheBoxsCompany) {
    // Table 9003 with a price for product 3 is what the second half needs, where the release goes
    // to company 3.
    executaSql("INSERT INTO velmo_ven.tabela_preco_representante VALUES (1, 9003) ON CONFLICT DO NOTHING;"
               "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) "
               "  VALUES (9003, 3, 130, 130) ON CONFLICT DO NOTHING");
    auto& p = abre();
    auto* g = p.DTVProduto;
    // The line under the grid appends a row; an unknown code is refused there.
    ASSERT_TRUE(g->NewRow()->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(g->NewRow())->text(), QStringLiteral("Clique aqui para incluir um novo registro"));
    g->ClickNewRow();
    ASSERT_EQ(g->ViewRowCount(), 3);
    script.Expect("MessageDlg", QStringLiteral("Produto não encontrado!"), int(mrOk));
    // The refusal leaves the new row in place, so the next edit puts a valid code in the same
    // cell.
    EXPECT_FALSE(g->EditCell(2, "CODIGO_PRODUTO", QStringLiteral("777")));
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(g->EditCell(2, "CODIGO_PRODUTO", QStringLiteral("1003")));
    EXPECT_EQ(g->ViewText(2, "DESCRICAO"), QStringLiteral("Contrafilé Bovino Resfriado"));
    EXPECT_EQ(g->ViewText(2, "PRECO_ANTERIOR"), QStringLiteral("130,00"));
    EXPECT_EQ(liberacoes("3"), "") << "no price yet";
    // The box's company is the one written; a chain release keeps no quantity.
    p.CheckBox1->setChecked(true);
    p.dblEmpresa->SetKeyValue(3);
    p.NumEdit3->setText(QStringLiteral("9003"));
    // setText alone does not run the edit's exit, so the handler is called by hand; the query then
    // runs again for table 9003 before a row is added.
    p.NumEdit3Exit(p.NumEdit3);
    p.b_executeClick(p.b_execute);
    g->ClickNewRow();
    // Counted after the new row is added, since the grid now lists the rows of another table.
    const int nova = g->ViewRowCount() - 1;
    ASSERT_TRUE(g->EditCell(nova, "CODIGO_PRODUTO", QStringLiteral("1003")));
    // Entering the price is what stores the row, so the product has to be chosen first. 128,5
    // against 130 is about 1,15 % off, inside 0-5.
    ASSERT_TRUE(g->EditCell(nova, "PRECO_LIBERADO", QStringLiteral("128,5")));
    // The leading 3 is the company chosen in the box, and "peso -" shows that the weight was
    // stored as null.
    EXPECT_EQ(liberacoes("3"), "3 128.5000 " + dm(inicio) + "-" + dm(fim) + " rede 1 peso - fora 0");
}

TEST_F(LiberacaoPrecoProduto, TheStandardProductsScreenAddsOnlyProductsNotStandardAndRemovesOne) {
    // Created by the test rather than the fixture, so the test itself frees it at the end.
    auto* padrao = Form::Create<TF_LiberacaoPrecoProdutoPadrao>(nullptr);
    padrao->Show();
    EXPECT_EQ(padrao->windowTitle(), QStringLiteral("Produtos Padrão"));
    ASSERT_EQ(padrao->DBGrid1->ViewRowCount(), 2);
    EXPECT_TRUE(layout::OkAt(*padrao, QSize(560, 440)));
    script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
        auto& s = static_cast<velmo::TF_PesquisaGlobal5&>(f);
        bool ofereceStandard = false;
        // Goes through the whole result of the search, not just its first row, since one standard
        // product anywhere in it would be wrong.
        for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
            ofereceStandard |= s.Query->Fields(0).AsInteger() == 1001 || s.Query->Fields(0).AsInteger() == 1002;
        EXPECT_FALSE(ofereceStandard);
        // The loop left the cursor at the end; Locate puts it on 1004, the row that B_OK then
        // takes.
        s.Query->Locate(s.Query->Fields(0).FieldName(), 1004);
        s.B_OK->Click();
    });
    padrao->B_AdicionaClick(padrao->B_Adiciona);
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(padrao->DBGrid1->ViewRowCount(), 3);
    EXPECT_EQ(padrao->DBGrid1->ViewText(2, "CODIGO_PRODUTO"), QStringLiteral("1004"));
    padrao->DBGrid1->FocusViewRow(0);
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
    padrao->B_ExcluiClick(padrao->B_Exclui);
    EXPECT_TRUE(script.Done());
    // The keys of 1002 and 1004: row 0, the one deleted, was 1001, key 1.
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(sequencial_produto AS text), ',' ORDER BY sequencial_produto) FROM velmo_ven.liberacao_preco_produto"), "2,4");
    padrao->Free();
}
