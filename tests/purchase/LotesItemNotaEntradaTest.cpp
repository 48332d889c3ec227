// The lot page of a purchase item, as a clerk turns to it from the item screen: the lots the
// database proposes for an item without any, the total in the material's unit, the checks of a
// typed lot (a lot above the item's quantity is never stored) and a received note's buttons.
#include <gtest/gtest.h>

#include <string>

#include "TelaNotaEntrada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// Item 27601 of note 2760: 1,5 KG of material 25001, whose only product is 2501 (KG).
class LotesItemNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    // The clone comes first because both updates and the delete run against it. Item 27601 is
    // flagged as using lots and left with none, so the test of the proposal starts from an empty
    // page, while the test of typed lots inserts its own row afterwards.
    void SetUp() override {
        iniciaClone("t_lotes_item_nota_");
        purchase::item::RegistraItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL; "
                 "UPDATE velmo_mat.item_entrada SET utiliza_lote_validade = 'S' WHERE sequencial_item_entrada = 27601; "
                 "DELETE FROM velmo_mat.lote_validade WHERE sequencial_item_entrada = 27601");
    }
    // The registry is static and outlives the fixture, so the two screen names are taken out here,
    // before the base class tears down the rest.
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // The lot page of item 27601 turned to, driven by `passos`, then left.
    void paginaLote(const std::function<void(Item&)>& passos) {
        // Modal screens run inside the press that opens them, so the handler for the item screen
        // is queued before `b_modifica_item` is pressed. By the time this method returns both
        // screens have been left, and a test can read with SQL what was really stored.
        detalhe(2760, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheetItens));
            ASSERT_TRUE(testes::clicaLinhaCom(d.view_ItensEntrada, *d.Q_Item_Entrada, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 27601));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                ASSERT_TRUE(t.tsLoteValidade->TabVisible());
                EXPECT_TRUE(testes::clicaAba(t.tsLoteValidade));
                passos(t);
                // The steps may have closed the screen themselves; the exit button is pressed only
                // while it is still showing.
                if (t.isVisible()) t.B_Sair->Press();
            });
            d.b_modifica_item->Press();
        });
    }
    // concat_ws leaves out nulls, so a lot without factory number and expiry date reads
    // "2501|1.500" and a full one "2501|1.000|L-1|2099-01-31". Lots are joined with ';' in the
    // order of their ids, which makes a second proposed lot show up as extra text.
    std::string lotes() {
        return valorSql("SELECT concat_ws(';', VARIADIC array_agg(concat_ws('|', sequencial_produto, quantidade, numero_lote_fabrica, "
                        "to_char(data_validade, 'YYYY-MM-DD')) ORDER BY id_lote_validade)) FROM velmo_mat.lote_validade "
                        "WHERE sequencial_item_entrada = 27601");
    }
};

}  // namespace

TEST_F(LotesItemNotaEntrada, TurningToThePageProposesTheLotsOnceAndShowsTheTotalInTheUnit) {
    // A category that spreads items over cost objects gives the item its distribution page to turn to.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada c SET objeto_custo_item_nota_entrada = 1 FROM velmo_mat.nota_entrada n "
             "WHERE n.sequencial_nota_entrada = 2760 AND c.id_categoria_nota_entrada = n.id_categoria_nota_entrada");
    paginaLote([&](Item& t) {
        // Fatal, because the cell checks below read row 0. The single lot carries the item's whole
        // quantity, which the screen writes with a decimal comma ("1,500") and the database with a
        // point ("1.500").
        ASSERT_EQ(t.DBGrid2->ViewRowCount(), 1);
        EXPECT_EQ(t.DBGrid2->ViewText(0, QStringLiteral("CODIGO_PRODUTO")), QStringLiteral("2501"));
        EXPECT_EQ(t.DBGrid2->ViewText(0, QStringLiteral("QUANTIDADE")), QStringLiteral("1,500"));
        EXPECT_EQ(t.DBTextTotalLote->text(), QStringLiteral("1,500"));
        EXPECT_EQ(t.findChild<DBText*>(QStringLiteral("DBTextUnidadeLote"))->text(), QStringLiteral("KG"));
        // Turning away and back proposes nothing more: the item has its lot now.
        EXPECT_TRUE(testes::clicaAba(t.tsDistribuicao));
        EXPECT_TRUE(testes::clicaAba(t.tsLoteValidade));
        EXPECT_EQ(t.DBGrid2->ViewRowCount(), 1);
    });
    // Read after the screen is closed, so it proves that the proposed lot was stored once and not
    // merely shown in the grid.
    EXPECT_EQ(lotes(), "2501|1.500");
}

// Each case opens the item anew on the same stored lot of 1 KG, edits one cell and compares both
// the total on the page and the row in the database. A case has either a message (refused) or a
// stored text (accepted), never both.
TEST_F(LotesItemNotaEntrada, ATypedLotIsCheckedBeforeItIsWritten) {
    adminSql("INSERT INTO velmo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade, "
             "data_validade, numero_lote_fabrica) VALUES (3890, 27601, 2501, 1, DATE '2099-01-31', 'L-1')");
    // What a refused edit must leave behind: the row exactly as inserted above.
    const std::string antes = "2501|1.000|L-1|2099-01-31";
    struct Caso {
        const char* coluna;
        const char* texto;
        const char* mensagem;
        const char* gravado;
    } casos[] = {
        {"NUMERO_LOTE_FABRICA", "", "Número do Lote não pode ser nulo! ", nullptr},
        {"QUANTIDADE", "0", "Quantidade do Lote não pode ser zero! ", nullptr},
        {"DATA_VALIDADE", "01/01/2020", "Data de Validade tem que ser maior que a Data Atual !", nullptr},
        {"QUANTIDADE", "1,6", "Quantidade do Lote não pode ser maior que a Quantidade da Nota !", nullptr},
        {"QUANTIDADE", "1,5", nullptr, "2501|1.500|L-1|2099-01-31"},
        {"NUMERO_LOTE_FABRICA", "L-2", nullptr, "2501|1.000|L-2|2099-01-31"},
    };
    // The limit is the item's 1,5 KG and is inclusive: 1,6 is refused while 1,5 is stored as
    // 1.500. An empty number, a zero quantity and a past date are refused each with its own
    // message.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.texto);
        paginaLote([&](Item& t) {
            ASSERT_EQ(t.DBGrid2->ViewRowCount(), 1);
            t.b_ModificaLote->Press();
            // Queued before the edit, since the message box opens while the cell is being posted.
            // EditCell then answers false for a refused value and true for an accepted one.
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_EQ(t.DBGrid2->EditCell(0, QString::fromLatin1(c.coluna), QString::fromUtf8(c.texto)), c.mensagem == nullptr);
            EXPECT_TRUE(script.Done());
            if (c.mensagem) {
                EXPECT_EQ(t.DBTextTotalLote->text(), QStringLiteral("1,000"));
                // The refused value is still pending in the dataset; cancelling drops it before
                // the page is left, so that leaving does not try to post it again.
                t.Q_LoteValidade->Cancel();
            } else {
                // The first character tells the two accepted cases apart: "1,5" changes the
                // quantity, so the total becomes 1,500, while "L-2" changes only the number and
                // the total stays at 1,000.
                EXPECT_EQ(t.DBTextTotalLote->text(), QString::fromLatin1(c.texto[0] == '1' ? "1,500" : "1,000"));
            }
        });
        EXPECT_EQ(lotes(), c.gravado ? c.gravado : antes);
        // Puts back both columns that an accepted case can change, so the next case starts from
        // `antes` whatever this one did.
        adminSql("UPDATE velmo_mat.lote_validade SET quantidade = 1, numero_lote_fabrica = 'L-1' WHERE id_lote_validade = 3890");
    }
}

// Origin 'R' must leave adding and deleting disabled even after the lot page is turned to, while
// modifying stays enabled. Origin 'M' is the counter-check: there all three buttons are enabled,
// so a page that simply disabled them would fail.
TEST_F(LotesItemNotaEntrada, AReceivedNoteKeepsTheButtonsOfTheShowWhenThePageIsTurnedTo) {
    for (const char* origem : {"R", "M"}) {
        SCOPED_TRACE(origem);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET origem = '") + origem + "' WHERE sequencial_nota_entrada = 2760");
        paginaLote([&](Item& t) {
            const bool livre = std::string(origem) != "R";
            EXPECT_EQ(t.b_AdicionaLote->isEnabled(), livre);
            EXPECT_EQ(t.b_ExcluiLote->isEnabled(), livre);
            EXPECT_TRUE(t.b_ModificaLote->isEnabled());
        });
    }
}
