// The indirect-export tab of an order item, on the fixture's order 9500 in category 1 made an
// indirect export: item 1 is 10 boxes of product 2 (1002, material MAT2) of 12.5 kg, 125 kg to
// export. Purchase note 881 (export purpose, 300 kg of MAT2) has 150 kg left: another order holds
// 100 and an issued export note took 50; note 882 has nothing left.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/LayoutCheck.h"
#include "frame/U_PesquisaGlobal.h"
#include "orders/LancamentoItemTeste.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoExportacao.h"

using lancamentoteste::LancamentoItem;
using orders::ExportacaoItem;

namespace exportacaoteste {

// Puts the export tab to work on real rows: SetUp fills the tables, naTela opens the item screen
// on item 1, and menor gives the warning the tests expect when the exported total and the item's
// weight differ. The item weighs 10 boxes × 12.5 kg = 125 kg.
class ExportacaoItemTeste : public LancamentoItem {
public:
    void SetUp() override {
        // The base goes first: the item and the updates below work on the order, category and
        // connection it prepares.
        LancamentoItem::SetUp();
        item(1, 2, "U", "10", "10");
        // The balances come out of these rows. Note 881 enters 300, less 100 held by item 95011
        // and 50 exported, leaving 150. Note 882 enters 40 and the same item holds all 40, leaving
        // 0. Item 95011's quantity of 140 is the sum of its two lines.
        sql("UPDATE velmo_ven.item_pedido SET peso_medio_estoque = 12.5 WHERE sequencial_item_pedido = 1;"
            "UPDATE velmo_ven.categoria_pedido SET sub_operacao = 'EXP', venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 1;"
            "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (8801, 'Frigorífico Parceiro Ltda');"
            "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal) VALUES (88101), (88201);"
            "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, data_entrada, codigo_fornecedor, "
            "  id_nota_fiscal) VALUES (881, 4410, '1', 'NFE', '2026-11-20', 8801, 88101), (882, 4411, '1', 'NFE', '2026-11-21', 8801, 88201);"
            "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
            "  codigo_natureza_operacao, codigo_unidade_medida) VALUES (8811, 881, 'MAT2', 300, 1501.001, 'KG'), (8821, 882, 'MAT2', 40, 2501, 'KG');"
            // Another order holds 100 of note 881 and all of 882; an issued export note took 50 of 881.
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, "
            "  expedido, fechado, reentrega, data_emissao) VALUES (9501, 9501, 1, 1, 9101, 'A', 0, 0, 0, velmo.sysdate());"
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade, "
            "  valor_unitario, modo_embarque, expedido) VALUES (95011, 9501, 2, 'P', 140, 10, 'B', 0);"
            "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_pedido, "
            "  sequencial_produto, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES "
            "  (90001, 95011, 9501, 2, 881, 'MAT2', 100, 'RE-1'), (90002, 95011, 9501, 2, 882, 'MAT2', 40, 'RE-1');"
            "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, situacao) VALUES (88901, 'I');"
            "INSERT INTO velmo_mat.item_nota_servico VALUES (889011, 88901, 'MAT2');"
            "INSERT INTO velmo_mat.item_nota_exportacao VALUES (1, 889011, 881, 50)");
    }
    // Opens the order, moves its item query to item 1 and hands f the item screen with its export
    // object. A failed Locate returns from this helper before f runs, so the checks never work on
    // another item; the calling test itself goes on.
    void naTela(const std::function<void(TF_DigitacaoPedidoDetalheProduto&, ExportacaoItem&)>& f) {
        auto& d = abre();
        ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1));
        entrada(
            d, [&](TF_DigitacaoPedidoDetalheProduto& t) { f(t, *t.Exportacao); }, false);
    }
    // The quantities are passed as the dialog prints them, with a decimal comma, as in "125,001".
    // The last argument turns the same sentence from "menor" to "maior".
    static QString menor(const char* exportada, const char* pedido, const char* qual = "menor") {
        return QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está %1 que a quantidade do item do Pedido! "
                              "Quantidade exportada:%2, Quantidade do pedido:%3.  Por Favor verifique!")
            .arg(QString::fromLatin1(qual), QString::fromLatin1(exportada), QString::fromLatin1(pedido));
    }
};

}  // namespace exportacaoteste

using exportacaoteste::ExportacaoItemTeste;

TEST_F(ExportacaoItemTeste, TheTabFollowsTheConfigurationAndTheCategory) {
    struct Caso {
        int utiliza;
        const char* subOperacao;
        int indireta;
        bool aba, grupo;
    };
    // The rows show that the tab needs utiliza_exportacao at 0 and the sub-operation EXP, and that
    // the group box needs venda_exportacao_indireta as well. The last row puts back the indirect
    // export that the checks after the loop rely on.
    naTela([&](TF_DigitacaoPedidoDetalheProduto& t, ExportacaoItem& e) {
        EXPECT_TRUE(t.TabSheetExport->TabVisible());
        for (const Caso& c : {Caso{1, "EXP", 1, false, false}, Caso{0, "EXP", 0, true, false}, Caso{0, "VEN", 1, false, false},
                              Caso{0, "EXP", 1, true, true}}) {
            SCOPED_TRACE(testing::Message() << c.utiliza << c.subOperacao << c.indireta);
            sql(QStringLiteral("UPDATE velmo.config_velmo SET utiliza_exportacao = %1;"
                               "UPDATE velmo_ven.categoria_pedido SET sub_operacao = '%2', venda_exportacao_indireta = %3 "
                               " WHERE sequencial_categoria_pedido = 1")
                    .arg(c.utiliza)
                    .arg(QString::fromLatin1(c.subOperacao))
                    .arg(c.indireta));
            // The screen is already open, so the changed configuration has to be applied by hand.
            e.ConfiguraExportacao();
            EXPECT_EQ(t.TabSheetExport->TabVisible(), c.aba);
            // isHidden looks at the group box's own flag; isVisible would also be false whenever
            // the page around it is not showing.
            EXPECT_EQ(!e.GroupBoxExp->isHidden(), c.grupo);
        }
        // The indirect export's items ship by hand.
        EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString(), QStringLiteral("B"));
        EXPECT_FALSE(t.AdrockDBRadioGroup2->isEnabled());
        e.AtualizaQuantidade();
        // 10 boxes × 12.5 kg = 125.
        EXPECT_EQ(e.lblQuantExpt->text(), QStringLiteral("125"));
        EXPECT_EQ(e.lblpesoexpr->text(), QStringLiteral("Unidade"));
        EXPECT_TRUE(layout::OkAt(t, QSize(720, 560)));
        // Without the export features the item leaves freely.
        sql("UPDATE velmo.config_velmo SET utiliza_exportacao = 1");
        // The new setting counts once it is applied again. Cancel then drops the pending edit, so
        // the exit has nothing left to save or check.
        e.ConfiguraExportacao();
        t.MainTable->Cancel();
        t.B_Sair->Click();
    });
}

TEST_F(ExportacaoItemTeste, AnItemWithoutItsLinesIsNeitherSavedNorLeftAndALineNamesANoteWithBalance) {
    naTela([&](TF_DigitacaoPedidoDetalheProduto& t, ExportacaoItem& e) {
        // 10 boxes of 12.5 kg need 125, and none is exported yet.
        script.Expect("MessageDlg", menor("0", "125"), mrOk);
        // The handler is called directly so that its EAbort reaches the test. Leaving through
        // B_Sair shows the same warning but raises nothing here; it just keeps the screen on the
        // item.
        EXPECT_THROW(t.B_GravaClick(t.B_Grava), rtl::EAbort);
        script.Expect("MessageDlg", menor("0", "125"), mrOk);
        t.B_Sair->Click();
        EXPECT_TRUE(t.MainTable->Editing()) << "the screen stays on the item";
        // A line: the R.E. and a positive quantity are required; the search offers what is left.
        QStringList notas, saldos;
        // Both dialogs are scripted before the clicks that open them. The search is registered
        // inside the line dialog's driver because btnNEClick opens it from there.
        script.ExpectModal("F_DigitacaoPedidoDetalheProdutoExportacao", [&](Form& f) {
            auto& dlg = static_cast<orders::TF_DigitacaoPedidoDetalheProdutoExportacao&>(f);
            EXPECT_TRUE(layout::OkAt(dlg, QSize(560, 260)));
            auto campo = [&](const char* n) -> platform::db::Field& { return dlg.MainTable->FieldByName(QString::fromLatin1(n)); };
            script.ExpectModal("F_PesquisaGlobal5", [&](Form& w) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(w);
                // The loop leaves the query past its last row, so First has to bring it back
                // before OK takes the current note.
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) {
                    notas << p.Query->Fields(0).AsString();
                    saldos << QString::number(p.Query->Fields(8).AsFloat());
                }
                p.Query->First();
                p.B_OK->Click();
            });
            dlg.btnNEClick(dlg.btnNE);
            // The search lists note 881 by its key; the line shows that note's number, 4410.
            EXPECT_EQ(campo("NOTA_ENTRADA").AsString(), QStringLiteral("4410"));
            EXPECT_EQ(campo("FORNECEDOR").AsString(), QStringLiteral("8801-Frigorífico Parceiro Ltda"));
            struct Caso {
                const char *re, *quantidade, *erro;
            };
            // Each row breaks one rule and keeps the other field valid, so the message can come
            // from that rule alone. A single blank counts as no R.E.
            for (const Caso& c : {Caso{" ", "125", "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"},
                                  Caso{"2026/0012345-6", "0", "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"}}) {
                campo("NUMERO_RE").SetAsString(QString::fromLatin1(c.re));
                campo("QUANTIDADE_EXPORTADA").SetAsNumeric(QString::fromLatin1(c.quantidade));
                script.Expect("MessageDlg", QString::fromUtf8(c.erro), mrOk);
                EXPECT_THROW(dlg.B_Grava->Click(), rtl::EAbort);
                // A refused save must leave the line in edit, since the same dialog is corrected
                // and saved below.
                EXPECT_TRUE(dlg.MainTable->Editing());
            }
            // NUMERO_RE still holds the value from the loop's second row, so the quantity is the
            // one thing left to correct.
            campo("QUANTIDADE_EXPORTADA").SetAsNumeric(QStringLiteral("125"));
            dlg.B_Grava->Click();
        });
        e.btnincluiNEEXP->Click();
        // Note 882 is missing from the search because its balance is 0.
        EXPECT_EQ(notas, QStringList{QStringLiteral("881")});
        EXPECT_EQ(saldos, QStringList{QStringLiteral("150")});
        EXPECT_EQ(e.cxGridExportacao->ViewRowCount(), 1);
        // Order 9500 and product 2 were not typed in the dialog; the line takes them from the
        // item.
        EXPECT_EQ(texto("SELECT sequencial_pedido || ' ' || sequencial_produto || ' ' || numero_re || ' ' || CAST(quantidade_exportada AS integer) "
                        "  FROM velmo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 1"),
                  QStringLiteral("9500 2 2026/0012345-6 125"));
        // 125 exported against 125 ordered: the check must now return without an exception.
        e.validaQuantidadeExpIndireta();
        t.MainTable->Cancel();
        t.B_Sair->Click();
    });
}

TEST_F(ExportacaoItemTeste, TheExportedTotalIsComparedAtThreeDecimals) {
    // The lines go straight into the table, past the dialog: 60 + 65 = 125, the item's weight.
    sql("INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_pedido, "
        "  sequencial_produto, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES "
        "  (90003, 1, 9500, 2, 881, 'MAT2', 60, 'RE-2'), (90004, 1, 9500, 2, 881, 'MAT2', 65, 'RE-2')");
    struct Caso {
        const char* segunda;  // the second line's quantity
        const char* mensagem;
    };
    naTela([&](TF_DigitacaoPedidoDetalheProduto& t, ExportacaoItem& e) {
        // The first line stays at 60, so the totals are 125.0004, 125.001, 124.999 and 125. The
        // first comes to 125.000 at three decimals and passes; a difference of 0.001 either way is
        // refused.
        for (const Caso& c : {Caso{"65.0004", nullptr}, Caso{"65.001", "maior"}, Caso{"64.999", "menor"}, Caso{"65", nullptr}}) {
            SCOPED_TRACE(c.segunda);
            sql(QStringLiteral("UPDATE velmo_ven.item_pedido_exportacao SET quantidade_exportada = %1 WHERE id_item_pedido_exportacao = 90004")
                    .arg(QString::fromLatin1(c.segunda)));
            if (!c.mensagem) {
                e.validaQuantidadeExpIndireta();
                continue;
            }
            const bool maior = std::strcmp(c.mensagem, "maior") == 0;
            script.Expect("MessageDlg", menor(maior ? "125,001" : "124,999", "125", c.mensagem), mrOk);
            EXPECT_THROW(e.validaQuantidadeExpIndireta(), rtl::EAbort);
        }
        // A closed order is not checked.
        sql("UPDATE velmo_ven.item_pedido_exportacao SET quantidade_exportada = 1 WHERE id_item_pedido_exportacao = 90004");
        // The total is now 60 + 1 = 61, which an open order would refuse. FECHADO is changed in
        // the browser's row in memory, not in the database.
        browser->MainTable->FieldByName(QStringLiteral("FECHADO")).SetValue(1);
        e.validaQuantidadeExpIndireta();
        // The order is opened again and the total goes back to 125, so that leaving the screen is
        // not refused.
        browser->MainTable->FieldByName(QStringLiteral("FECHADO")).SetValue(0);
        sql("UPDATE velmo_ven.item_pedido_exportacao SET quantidade_exportada = 65 WHERE id_item_pedido_exportacao = 90004");
        t.MainTable->Cancel();
        t.B_Sair->Click();
    });
}
