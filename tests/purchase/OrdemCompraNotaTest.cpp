// The purchase orders of a purchase note, on the demo's open note 3660 of "Frigorífico Demo"
// (orders 2024/15 of its branch, goods, and 2024/16 of its head office, a service), driven as a
// clerk does: the one-order rule, the question on a note with items, the order search, lookup
// and check with the search's conditions, the items generated from the orders (and their
// failure), the orders' amounts in the header, removing a link, and the order history of an
// item on note 3661.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_OC_Novo;
using purchase::TF_Nota_Entrada_Detalhe_Ordem_Novo;

namespace ordemcompranota {

// 3661 was delivered against order 2024/17 and serves the history window. 2501 already has items
// but no linked order, so it reaches the question about existing items without any setup.
constexpr long long kNota = 3660, kNotaEntregue = 3661, kNotaComItens = 2501;
const char kDialogo[] = "F_Nota_Entrada_Detalhe_Ordem_Novo";
const char kPergunta[] = "Dados alterados. Deseja gravar o registro?";
const char kComItens[] = "Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?";
const char kNaoCadastrada[] = "Ordem de Compra não cadastrada ou já baixada!";
const char kVarias[] =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma "
    "nota fiscal. Por favor verifique.";

// The helpers come in two kinds. permiteVarias, geraItens and notaEmPapel change settings or the
// note by SQL, and the tests call them before opening the note. ordens and itens read back what is
// stored, while cabecalho reads the open form, so a test can tell what is on screen from what was
// saved.
class OrdemCompraNota : public purchasetest::TelaNotaEntrada {
protected:
    using O = TF_Nota_Entrada_Detalhe_Ordem_Novo;
    // Note 3660 as a paper note: its supplier, without an entity, has no state for an access key.
    void notaEmPapel() {
        adminSql("UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '01', id_modelo_documento_efd = 2703, chave_acesso = NULL "
                 "WHERE sequencial_nota_entrada = 3660");
    }
    void SetUp() override {
        iniciaClone("t_ordem_compra_nota_");
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
    }
    // Only company 1 is changed, the company of the orders that these tests link. 0 lets a note
    // have a single order, 1 lets it have several.
    void permiteVarias(int v) {
        adminSql("UPDATE velmo_mat.nota_entrada_parametros SET permite_varias_ordens_compra = " + std::to_string(v) +
                 " WHERE codigo_empresa = 1");
    }
    // With 1, the dialog's "Grava" and the note's items tab generate the items of the orders.
    // "Novo" generates them with 0 as well.
    void geraItens(int v) { adminSql("UPDATE velmo.config_velmo SET gerar_item_entrada = " + std::to_string(v)); }
    // Links as "year/number" sorted by number, for example "2024/15 2024/16". string_agg gives
    // NULL when there is no row, so COALESCE turns a note without links into "", which the tests
    // compare directly.
    std::string ordens(long long nota = kNota) {
        return valorSql("SELECT COALESCE(string_agg(ano_ordem_compra || '/' || numero_ordem_compra, ' ' ORDER BY numero_ordem_compra), '') "
                        "FROM velmo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = " + std::to_string(nota));
    }
    // Each item reads material:quantity:unit cost:total, for example "3662:1.000:800.0000:800.00".
    // Sorting by the order item first keeps the text stable whatever order the rows were inserted
    // in. concat_ws leaves out NULLs, so a missing value shows as an item with fewer parts. A note
    // without items gives "".
    std::string itens(long long nota = kNota) {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', codigo_material, quantidade, valor_unitario, valor_total), ' ' "
                        "ORDER BY id_item_compra, sequencial_item_entrada), '') FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " +
                        std::to_string(nota));
    }
    // The order number typed in the dialog and confirmed with Enter.
    static void digita(O& o, const char* numero) {
        // The field needs the focus before the key is sent, as Enter is what starts the lookup. It
        // is cleared first so that a number left from an earlier try does not get mixed with the
        // new one.
        o.SetActiveControl(o.DBEdit1);
        o.DBEdit1->clear();
        o.DBEdit1->TypeText(QString::fromUtf8(numero));
        o.PressKey(Qt::Key_Return);
    }
    // "Sair"; asked to save, the clerk says `resposta`.
    void sai(O& o, int resposta = mrNo) {
        // "Sair" asks only when there is something to save, so the answer is queued beforehand and
        // a question that was not asked is taken out again. Left in the script, it would make the
        // script.Done() check in adiciona fail.
        const size_t antes = script.steps.size();
        script.Expect("MessageDlg", QString::fromUtf8(kPergunta), resposta);
        o.B_Sair->Press();
        if (antes + 1 - script.steps.size() <= antes) script.steps.pop_back();
    }
    // The note's "Ordem Compra" add, the dialog driven by `passos`.
    void adiciona(D& d, const std::function<void(O&)>& passos) {
        // The steps are queued before the button is pressed because the dialog is modal: Press()
        // returns after it closes, and `passos` runs in between. The cast relies on kDialogo
        // naming this very form. On a note with items the caller must queue the answer to
        // kComItens before calling, since that question comes ahead of the dialog.
        script.ExpectModal(kDialogo, [&](Form& f) { passos(static_cast<O&>(f)); });
        d.b_add_ordem->Press();
        EXPECT_TRUE(script.Done());
    }
    // Amounts as the open header holds them, saved or not, in the order
    // goods|services|IPI|discount|expenses, for example "1500.00|800.00|25.00|10.00|0.00". Compare
    // with nota() for the stored ones.
    std::string cabecalho(D& d) const {
        QStringList v;
        for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_IPI", "DESCONTOS", "DESPESAS_ACESSORIAS"})
            v << d.Campo(c).AsDecimal().toString();
        return v.join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(OrdemCompraNota, OneOrderOnlyRefusesTheAddButtonAndTheDialogsSecondLink) {
    notaEmPapel();
    permiteVarias(0);
    // Generation is off, so any items found later in this test come from "Novo" and not from
    // "Grava".
    geraItens(0);
    detalhe(kNota, [this](D& d) {
        EXPECT_EQ(d.view_OrdemCompra->ViewRowCount(), 0);
        adiciona(d, [this](O& o) {
            EXPECT_EQ(o.windowTitle(), QStringLiteral("Detalhes Ordem Compra"));
            digita(o, "OC-15");
            // "Novo" stores the first link and begins another: a second one is refused.
            o.B_Novo->Press();
            // Read while the dialog is still open: the link is stored by "Novo" itself and does
            // not wait for the dialog to close.
            EXPECT_EQ(ordens(), "2024/15");
            digita(o, "OC-16");
            // The script is answered in this order: the clerk agrees to save, and only then is the
            // one-order rule checked. The refusal keeps the dialog open with the second order
            // still typed in it.
            script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrYes));
            script.Expect("MessageDlg", QString::fromUtf8(kVarias), int(mrOk));
            o.B_Grava->Press();
            EXPECT_TRUE(o.isVisible());
            // The refused order is still pending, so leaving may ask to save it. The answer No
            // drops it and the note keeps its single link.
            sai(o);
        });
        EXPECT_EQ(d.view_OrdemCompra->ViewRowCount(), 1);
        // Column 3 of the orders grid holds the payment terms of the linked order.
        EXPECT_EQ(d.view_OrdemCompra->View()->model()->index(0, 3).data().toString(), QStringLiteral("28/35/42 DDL"));
        // "Novo" generated the first order's items. With a link, the add is refused before any
        // dialog, the note saved.
        d.DBMemo_Observacao->setPlainText(QStringLiteral("uma ordem"));
        // The question about existing items comes before the one-order refusal, so both must be
        // queued in this order. No dialog is expected after them.
        script.Expect("MessageDlg", QString::fromUtf8(kComItens), int(mrYes));
        script.Expect("MessageDlg", QString::fromUtf8(kVarias), int(mrOk));
        d.b_add_ordem->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(ordens(), "2024/15");
    // The text typed before the refused add is stored, because the add button saves the note
    // before it applies the rule.
    EXPECT_EQ(nota(kNota, "observacoes"), "uma ordem");
    // Several allowed: both.
    permiteVarias(1);
    // The note is opened anew after the parameter was changed. It still has the items of order
    // 2024/15, so the question comes first here too.
    detalhe(kNota, [this](D& d) {
        script.Expect("MessageDlg", QString::fromUtf8(kComItens), int(mrYes));
        adiciona(d, [this](O& o) {
            digita(o, "OC-16");
            script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrYes));
            o.B_Grava->Press();
            EXPECT_FALSE(o.isVisible());
        });
        EXPECT_EQ(d.view_OrdemCompra->ViewRowCount(), 2);
    });
    EXPECT_EQ(ordens(), "2024/15 2024/16");
}

TEST_F(OrdemCompraNota, ANoteWithItemsAsksFirstAndNoLeavesItUnchanged) {
    // State before the click, compared with the same columns and items afterwards. A No must leave
    // the database as it was, including the observation typed below.
    const std::string antes = nota(kNotaComItens, "observacoes, total_produtos, valor_total, situacao");
    const std::string itensAntes = itens(kNotaComItens);
    detalhe(kNotaComItens, [this](D& d) {
        // An unsaved edit makes the check meaningful: if the button saved the note before asking,
        // this text would turn up in the database.
        d.DBMemo_Observacao->setPlainText(QStringLiteral("digitado"));
        script.Expect("MessageDlg", QString::fromUtf8("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"),
                      int(mrNo));
        d.b_add_ordem->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(nota(kNotaComItens, "observacoes, total_produtos, valor_total, situacao"), antes);
    EXPECT_EQ(itens(kNotaComItens), itensAntes);
    EXPECT_EQ(ordens(kNotaComItens), "");
}

// The lookup refuses what the search would not offer; the branch's and the head office's orders
// are found, the number compared trimmed.
TEST_F(OrdemCompraNota, TheLookupAppliesTheSearchsConditions) {
    permiteVarias(1);
    // Six orders that each break one condition and meet the others: 3670 belongs to company 2,
    // 3671 was not sent, 3672 is closed by data_baixa, 3673 has another supplier, 3674 is already
    // linked to note 2501, and 3675 has received 10 of the 10 ordered. Each gets one item with id
    // 3600 + n, so 3670 gets item 7270. Without open items the first five could be refused for the
    // wrong reason.
    adminSql("INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, valor_total, enviada, "
             "aprovado, codigo_empresa, codigo_fornecedor) VALUES "
             "(2024, 3670, 'OC-OUTRA-EMPRESA', TIMESTAMP '2024-03-01 00:00:00', 100, 1, 'S', 2, 3660), "
             "(2024, 3671, 'OC-NAO-ENVIADA', TIMESTAMP '2024-03-01 00:00:00', 100, 0, 'S', 1, 3660), "
             "(2024, 3672, 'OC-BAIXADA', TIMESTAMP '2024-03-01 00:00:00', 100, 1, 'S', 1, 3660), "
             "(2024, 3673, 'OC-OUTRO-FORNECEDOR', TIMESTAMP '2024-03-01 00:00:00', 100, 1, 'S', 1, 2501), "
             "(2024, 3674, 'OC-NOTA-ABERTA', TIMESTAMP '2024-03-01 00:00:00', 100, 1, 'S', 1, 3660), "
             "(2024, 3675, 'OC-RECEBIDA', TIMESTAMP '2024-03-01 00:00:00', 100, 1, 'S', 1, 3660);"
             "UPDATE velmo_mat.ordem_compra SET data_baixa = TIMESTAMP '2024-03-02 00:00:00' WHERE numero_ordem_compra = 3672;"
             "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
             "quantidade_recebida, aprovado, valor_unitario, valor_total) SELECT 3600 + n, 2024, n, '3660', 10, "
             "CASE WHEN n = 3675 THEN 10 ELSE 0 END, 1, 10, 100 FROM generate_series(3670, 3675) n;"
             "INSERT INTO velmo_mat.ordem_compra_entregue VALUES (2501, 2024, 3674)");
    // A null `data` marks a number that must be refused. An accepted one gives the issue date, the
    // process and the amount that the dialog shows. The empty number counts as not found and gets
    // the same message.
    const struct {
        const char *numero, *data, *processo, *valor;
    } casos[] = {
        {"", nullptr, nullptr, nullptr},
        {"XX-99", nullptr, nullptr, nullptr},
        {"OC-OUTRA-EMPRESA", nullptr, nullptr, nullptr},
        {"OC-NAO-ENVIADA", nullptr, nullptr, nullptr},
        {"OC-BAIXADA", nullptr, nullptr, nullptr},
        {"OC-OUTRO-FORNECEDOR", nullptr, nullptr, nullptr},
        {"OC-NOTA-ABERTA", nullptr, nullptr, nullptr},
        {"OC-RECEBIDA", nullptr, nullptr, nullptr},
        {"OC-15", "05/03/2024", "2024/7", "1.490,00"},
        {"  OC-16 ", "06/03/2024", "", "800,00"},
    };
    detalhe(kNota, [&](D& d) {
        adiciona(d, [&](O& o) {
            for (const auto& c : casos) {
                SCOPED_TRACE(c.numero);
                if (!c.data) script.Expect("MessageDlg", QString::fromUtf8(kNaoCadastrada), int(mrOk));
                digita(o, c.numero);
                EXPECT_TRUE(script.Done());
                // A refusal also has to empty the record's own order number, not just the
                // displayed fields. Otherwise a later save could link an order that the lookup
                // rejected.
                EXPECT_EQ(o.MainTable->FieldByName("NUMERO_ORDEM").IsNull(), c.data == nullptr);
                EXPECT_EQ(o.Edit1->text(), c.data ? QString::fromUtf8(c.data) : QString());
                if (!c.data) continue;
                EXPECT_EQ(o.Edit2->text(), QString::fromUtf8(c.processo));
                EXPECT_EQ(o.Edit4->text(), QString::fromUtf8(c.valor));
                // Emptied by hand so that the date checked in the next case must come from its own
                // lookup and cannot be left over from this one.
                o.Edit1->clear();
            }
            // A refused number leaves nothing to save.
            script.Expect("MessageDlg", QString::fromUtf8(kNaoCadastrada), int(mrOk));
            // This refusal follows an accepted order, so it also shows that the earlier choice is
            // forgotten. "Grava" then stops with its own message, without the question about
            // saving.
            digita(o, "XX-99");
            script.Expect("MessageDlg", QString::fromUtf8("Ordem de Compra inválida!"), int(mrOk));
            o.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(o.isVisible());
            sai(o);
        });
    });
    EXPECT_EQ(ordens(), "");
}

// With the category's rule, an order issued after the note is refused, by day.
TEST_F(OrdemCompraNota, TheCheckRefusesAnOrderIssuedAfterTheNoteWhenTheCategoryAsks) {
    permiteVarias(1);
    // The note is dated 09/03/2024 and the order one day later. The rule is a flag on the note's
    // category, so it is switched on for the category that note 3660 has.
    adminSql("UPDATE velmo_mat.nota_entrada SET data_emissao = TIMESTAMP '2024-03-09 00:00:00' WHERE sequencial_nota_entrada = 3660;"
             "UPDATE velmo_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1 WHERE id_categoria_nota_entrada = "
             "(SELECT id_categoria_nota_entrada FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 3660);"
             "UPDATE velmo_mat.ordem_compra SET data_emissao = TIMESTAMP '2024-03-10 00:00:00' WHERE numero_ordem_compra = 15");
    detalhe(kNota, [this](D& d) {
        adiciona(d, [this](O& o) {
            // The lookup accepts the order despite its date and shows no message. The dates are
            // compared only on saving, after the clerk has agreed to save.
            digita(o, "OC-15");
            script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrYes));
            script.Expect("MessageDlg",
                          QString::fromUtf8("A emissão da ordem compra (10/03/2024) não pode ser maior que a emissão da nota (09/03/2024) !"),
                          int(mrOk));
            o.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(o.isVisible());
            // The same day passes.
            adminSql("UPDATE velmo_mat.ordem_compra SET data_emissao = TIMESTAMP '2024-03-09 00:00:00' WHERE numero_ordem_compra = 15");
            // The order was changed in the database with the dialog still open and without a new
            // lookup. The save passes, so the check reads the order's date at that moment and does
            // not use the one found earlier. The question returns because the first save did not
            // go through.
            script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrYes));
            o.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_FALSE(o.isVisible());
        });
    });
    EXPECT_EQ(ordens(), "2024/15");
}

TEST_F(OrdemCompraNota, TheSearchListsTheOpenOrdersOfTheSuppliersGroupAtTheNotesRate) {
    permiteVarias(1);
    // `indice` goes into the SQL as text, so "NULL" becomes a real NULL and the others become
    // index codes. `valor16` and `indice16` are the converted amount and the index name expected
    // for order 16.
    struct Caso {
        const char* indice;
        const char *valor16, *indice16;
    };
    // The note's issue date is 27/12/2026: the dollar of 29/11/2026; an index without a value counts 1.
    const Caso casos[] = {{"NULL", "800,00", ""}, {"9601", "4.321,68", "Dólar Americano"}, {"2801", "800,00", "DOLAR"}};
    // Order 16 is worth 800,00. With index 9601 the rate is 5,4021, and 800 x 5,4021 = 4.321,68.
    // Without an index, or with one that has no value, the amount stays 800,00, though the index
    // name is still shown in the latter case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        adminSql(std::string("UPDATE velmo_mat.ordem_compra SET codigo_indice = ") + c.indice + " WHERE numero_ordem_compra = 16");
        detalhe(kNota, [&](D& d) {
            adiciona(d, [&](O& o) {
                script.ExpectModal("F_PesquisaGlobal", [&](Form& p) {
                    auto& g = static_cast<velmo::TF_PesquisaGlobal&>(p);
                    EXPECT_EQ(g.width(), 750);
                    QStringList linhas;
                    // The rows are read from the query and joined with "|", so one comparison
                    // covers the final columns in sequence: two amounts at the note's rate, the
                    // index name, the amount in the order's own currency and the payment terms.
                    for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) {
                        QStringList l;
                        for (int i = 0; i < g.Query->FieldCount(); ++i) l << g.Query->Fields(i).AsString();
                        linhas << l.join(QLatin1Char('|'));
                    }
                    EXPECT_EQ(g.Query->Fields(1).FieldName(), QStringLiteral("DOCUMENTO"));
                    EXPECT_EQ(linhas.size(), 2) << linhas.join(QLatin1Char('\n')).toStdString();
                    // EXPECT_EQ does not stop the test, so the rows are indexed only when both
                    // exist. With fewer, the failure above already prints what was found.
                    if (linhas.size() == 2) {
                        EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("2024/15|OC-15|"))) << linhas[0].toStdString();
                        EXPECT_TRUE(linhas[0].endsWith(QString::fromUtf8("|1.490,00|1.500,00||1.490,00|28/35/42 DDL"))) << linhas[0].toStdString();
                        EXPECT_TRUE(linhas[1].endsWith(QString::fromUtf8("|") + QString::fromUtf8(c.valor16) + QStringLiteral("|") +
                                                       QString::fromUtf8(c.valor16) + QStringLiteral("|") + QString::fromUtf8(c.indice16) +
                                                       QStringLiteral("|800,00|30 DDL / 60 DDL")))
                            << linhas[1].toStdString();
                    }
                    // The loop has run past the end, so the cursor is put on the last row, order
                    // 16, which "OK" then takes.
                    g.Query->Last();
                    g.B_OK->Press();
                });
                o.SetActiveControl(o.DBEdit1);
                // F3 in the number field opens the search. The last part of the test opens it
                // through the button, so both ways are covered.
                o.PressKey(Qt::Key_F3);
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(o.DBEdit1->text(), QStringLiteral("OC-16"));
                EXPECT_EQ(o.Edit1->text(), QStringLiteral("06/03/2024"));
                // The dialog shows the converted amount, as the search did, and not the 800,00 of
                // the order.
                EXPECT_EQ(o.Edit4->text(), QString::fromUtf8(c.valor16));
                // Left without saving on purpose. A stored link would take order 16 off the
                // search, and the next case would find one row instead of two.
                sai(o);
            });
        });
    }
    // An order linked to this open note is offered no more.
    adminSql("INSERT INTO velmo_mat.ordem_compra_entregue VALUES (3660, 2024, 15)");
    detalhe(kNota, [&](D& d) {
        adiciona(d, [&](O& o) {
            script.ExpectModal("F_PesquisaGlobal", [&](Form& p) {
                auto& g = static_cast<velmo::TF_PesquisaGlobal&>(p);
                EXPECT_EQ(g.Query->RecordCount(), 1);
                EXPECT_EQ(g.Query->Fields(1).AsString(), QStringLiteral("OC-16"));
                // Cancelling picks nothing, so no order is linked here either.
                g.B_Cancela->Press();
            });
            o.b_pesquisa->Press();
            EXPECT_TRUE(script.Done());
            sai(o);
        });
    });
}

// Saving with the generation on creates the order's items and copies the orders' amounts; "Novo"
// generates whatever the setting; a failing generation is rolled back and the link stays.
TEST_F(OrdemCompraNota, SavingAndNewGenerateTheOrdersItemsAndAFailureKeepsTheLink) {
    permiteVarias(1);
    geraItens(1);
    detalhe(kNota, [this](D& d) {
        adiciona(d, [this](O& o) {
            digita(o, "OC-15");
            // With generation on, "Grava" saves without the question about changed data, so none
            // is queued. With it off, the same button asks first, as the other tests expect.
            o.B_Grava->Press();
            EXPECT_FALSE(o.isVisible());
        });
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 2);
        // 1.500,00 of goods, IPI 25,00, the order's discount 10,00 (the company counts it).
        EXPECT_EQ(cabecalho(d), "1500.00|0.00|25.00|10.00|0.00");
        // The first order has just created items, so adding the second one now asks before its
        // dialog opens.
        script.Expect("MessageDlg", QString::fromUtf8(kComItens), int(mrYes));
        adiciona(d, [this](O& o) {
            digita(o, "OC-16");
            o.B_Grava->Press();
        });
        // With a service, the discount and expenses take the orders' sums even when 0.
        EXPECT_EQ(cabecalho(d), "1500.00|800.00|25.00|10.00|0.00");
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
    });
    // The goods' unit costs take their share of the order's discount (6,67 and 3,33).
    EXPECT_EQ(itens(), "3660:100.000:9.9333:1000.00 3661:50.000:9.9334:500.00 3662:1.000:800.0000:800.00");
    // The unit costs just compared come from sharing the discount by value: (1000 - 6.67) / 100 =
    // 9.9333 and (500 - 3.33) / 50 = 9.9334. The service takes no share and stays at 800.0000, and
    // the item totals stay gross. The header amounts seen on screen are also the stored ones.
    EXPECT_EQ(nota(kNota, "total_produtos, valor_servico, valor_ipi, desconto_valor"), "1500.00|800.00|25.00|10.00");
}

TEST_F(OrdemCompraNota, NewGeneratesWithTheSettingOffAndAFailingGenerationKeepsTheLink) {
    notaEmPapel();
    permiteVarias(1);
    geraItens(0);
    detalhe(kNota, [this](D& d) {
        adiciona(d, [this](O& o) {
            digita(o, "OC-16");
            o.B_Novo->Press();
            // After storing the link, "Novo" starts a blank record, so the dialog is ready for the
            // next order number.
            EXPECT_TRUE(o.MainTable->FieldByName("NUMERO_ORDEM").IsNull());
            sai(o);
        });
    });
    EXPECT_EQ(ordens(), "2024/16");
    EXPECT_EQ(itens(), "3662:1.000:800.0000:800.00");
    // The generation made to fail: the error is shown, nothing of it stays, the link does.
    adminSql("ALTER TABLE velmo_mat.item_entrada ADD CONSTRAINT t_sem_fita CHECK (codigo_material <> '3661')");
    // Material 3661 is the second item of order 2024/15, so the constraint can fail the generation
    // after the first item was inserted. Item 3662, already on the note, satisfies it, which lets
    // the constraint be added. Generation is turned on so that "Grava" reaches it.
    geraItens(1);
    detalhe(kNota, [this](D& d) {
        script.Expect("MessageDlg", QString::fromUtf8(kComItens), int(mrYes));
        adiciona(d, [this](O& o) {
            digita(o, "OC-15");
            QString erro;
            // Queued before the button is pressed, as the error appears during the save. Its text
            // lands in `erro`, and the test asks only that there is some, not its wording.
            esperaErro(erro);
            o.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_FALSE(erro.isEmpty());
            EXPECT_TRUE(o.isVisible());
            sai(o);
        });
    });
    // Link and generation succeed or fail apart: the new link is kept, but no item of order
    // 2024/15 remains, not even material 3660, which the constraint allows.
    EXPECT_EQ(ordens(), "2024/15 2024/16");
    EXPECT_EQ(itens(), "3662:1.000:800.0000:800.00");
}

// "I&tens" on an empty note generates the items of all its orders inside the note's save; made
// to fail, the note and its items stay as they were and the header keeps what was typed.
TEST_F(OrdemCompraNota, TheItemsTabGeneratesTheItemsOfTheNotesOrders) {
    geraItens(1);
    // The links are inserted directly, so the dialog never ran and the note has two orders but no
    // items. That is the state in which opening the items tab generates them.
    adminSql("INSERT INTO velmo_mat.ordem_compra_entregue VALUES (3660, 2024, 15), (3660, 2024, 16);"
             "ALTER TABLE velmo_mat.item_entrada ADD CONSTRAINT t_sem_fita CHECK (codigo_material <> '3661')");
    detalhe(kNota, [this](D& d) {
        EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        d.SetActiveControl(d.DBEdit3);
        d.DBEdit3->clear();
        d.DBEdit3->TypeText(QStringLiteral("4"));
        // Moving the focus away completes the entry in DBEdit3. The typed "4" becomes "004" in the
        // header.
        d.SetActiveControl(d.DBEdit11);
        QString erro;
        esperaErro(erro);
        EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(erro.isEmpty());
        // The failure undoes the database work but not the clerk's typing. The header is still
        // being edited with series "004", while the stored note keeps "1".
        EXPECT_TRUE(d.MainTable->Editing());
        EXPECT_EQ(d.Campo("SERIE").AsString(), QStringLiteral("004"));
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 0);
    });
    EXPECT_EQ(itens(), "");
    EXPECT_EQ(nota(kNota, "serie"), "1");
    adminSql("ALTER TABLE velmo_mat.item_entrada DROP CONSTRAINT t_sem_fita");
    // With the constraint gone, the same click succeeds and creates all three items, two from the
    // goods order and one from the service order.
    detalhe(kNota, [this](D& d) {
        EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
    });
    // Generated this way, the items carry the plain order prices, 1000 / 100 = 10.0000 and 500 /
    // 50 = 10.0000, with no share of a discount as happens when the order is added through the
    // dialog.
    EXPECT_EQ(itens(), "3660:100.000:10.0000:1000.00 3661:50.000:10.0000:500.00 3662:1.000:800.0000:800.00");
}

TEST_F(OrdemCompraNota, WithoutServicesAZeroDiscountLeavesTheNotesAndRemovingTheLastLinkKeepsItemsAndAmounts) {
    permiteVarias(1);
    geraItens(1);
    // The company ignores the order's discount, so the order brings 0 and the note's own 7.00 and
    // 3.00 must survive. They are shared 1000 to 500 in the unit costs: (1000 - 4.67 + 2.00) / 100
    // = 9.9733 and (500 - 2.33 + 1.00) / 50 = 9.9734.
    adminSql("UPDATE velmo_mat.parametro_materiais SET considera_desc_oc_ne = 0 WHERE codigo_empresa = 1;"
             "UPDATE velmo_mat.nota_entrada SET desconto_valor = 7.00, despesas_acessorias = 3.00 WHERE sequencial_nota_entrada = 3660");
    detalhe(kNota, [this](D& d) {
        adiciona(d, [this](O& o) {
            digita(o, "OC-15");
            o.B_Grava->Press();
        });
        EXPECT_EQ(cabecalho(d), "1500.00|0.00|25.00|7.00|3.00");
        // Removing the link asks for confirmation first. It deletes only the link: the two
        // generated items and the amounts copied to the header remain, both on screen and in the
        // database.
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.b_exclui_ordem->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_OrdemCompra->ViewRowCount(), 0);
        EXPECT_EQ(cabecalho(d), "1500.00|0.00|25.00|7.00|3.00");
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 2);
    });
    EXPECT_EQ(ordens(), "");
    // The unit costs take the items' shares of the note's discount and expenses.
    EXPECT_EQ(itens(), "3660:100.000:9.9733:1000.00 3661:50.000:9.9734:500.00");
    EXPECT_EQ(nota(kNota, "total_produtos, desconto_valor, despesas_acessorias"), "1500.00|7.00|3.00");
}

// The boxes came by two orders of the note: the window shows the first order's item and the
// notes that delivered it. An item no order of the note bought has no history.
TEST_F(OrdemCompraNota, TheHistoryWindowShowsTheFirstOrderItemOfTheMaterial) {
    // This item has no purchase order item behind it. It gives the grid a row for which the
    // history button must stay hidden.
    adminSql("INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, "
             "quantidade, valor_unitario, valor_total) VALUES (3669, 3661, '25001', 2501, 1, 1, 1)");
    // The demo note's dates are the run's (days before today).
    const std::string emissao =
        valorSql("SELECT to_char(data_emissao, 'DD/MM/YYYY') FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 3661");
    detalhe(kNotaEntregue, [this, &emissao](D& d) {
        EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
        ASSERT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
        auto& g = *d.view_ItensEntrada;
        // Finds the displayed row of an item by its key, going through RecordOfViewRow because the
        // position on screen need not match the record's. It returns -1 when the item is not
        // displayed.
        const auto linhaDoItem = [&g](long long item) {
            for (int r = 0; r < g.ViewRowCount(); ++r)
                if (g.Value(g.RecordOfViewRow(r), QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).toLongLong() == item) return r;
            return -1;
        };
        // The item without history is selected first, then the ordered one, so the button is seen
        // to follow the selected row. isVisibleTo asks about visibility relative to the form,
        // whether or not the form itself is on screen.
        testes::clicaLinha(&g, linhaDoItem(3669));
        EXPECT_FALSE(d.b_Historico_OC->isVisibleTo(&d));
        testes::clicaLinha(&g, linhaDoItem(3661));
        EXPECT_TRUE(d.b_Historico_OC->isVisibleTo(&d));
        script.ExpectModal("F_Nota_Entrada_Detalhe_OC_Novo", [&emissao](Form& f) {
            auto& h = static_cast<TF_Nota_Entrada_Detalhe_OC_Novo&>(f);
            EXPECT_EQ(h.windowTitle(), QStringLiteral("Notas de Entrada vinculadas ao Item da Ordem de Compra"));
            EXPECT_EQ(h.DBText3->text(), QStringLiteral("3660 - CAIXA DE PAPELAO"));
            // The figures tie together: 30 units at 9,50 make 285,00, with taxes, freight,
            // surcharges and discounts shown apart and not included. The balance is what was
            // bought less what was received, 30 - 30 = 0.
            const std::pair<platform::ui::DBText*, const char*> valores[] = {
                {h.DBTextOrdem, "2024/17"},       {h.DBTextUnitario, "9,50"},         {h.DBTextImpostos, "3,50"},
                {h.DBTextFrete, "5,00"},          {h.DBTextAcrescimos, "0,25"},       {h.DBTextDescontos, "0,50"},
                {h.DBTextTotal, "285,00"},        {h.DBTextComprada, "30,0000 UN"},   {h.DBTextRecebida, "30,0000 UN"},
                {h.DBTextSaldo, "0,0000 UN"}};
            for (const auto& [t, texto] : valores) EXPECT_EQ(t->text(), QString::fromUtf8(texto)) << t->objectName().toStdString();
            ASSERT_EQ(h.grdNotas->ViewRowCount(), 1);
            auto* m = h.grdNotas->View()->model();
            QStringList linha;
            for (int c = 0; c < m->columnCount(); ++c) linha << m->index(0, c).data().toString();
            // Column 5 is taken from the row itself, so any value there matches. The issue date
            // comes from the database because it moves with the day of the run.
            EXPECT_EQ(linha.join(QLatin1Char('|')).toStdString(),
                      "55|NF|1|3661|" + emissao + "|" + linha[5].toStdString() + "|ABERTA|3660|Frigorífico Demo|30|UN|9,50|285,00");
            // The footers sum the delivering notes. With a single row they equal it, though the
            // quantity is shown with four decimals here and as "30" in the row.
            EXPECT_EQ(h.grdNotas->FooterText(QStringLiteral("VALOR_TOTAL")), QStringLiteral("285,00"));
            EXPECT_EQ(h.grdNotas->FooterText(QStringLiteral("QUANTIDADE")), QStringLiteral("30,0000"));
            // The window has to be closed inside the handler, since the Press() that opened it
            // waits for it to end.
            h.B_Sair->Press();
        });
        d.b_Historico_OC->Press();
        EXPECT_TRUE(script.Done());
    });
}

}  // namespace ordemcompranota
