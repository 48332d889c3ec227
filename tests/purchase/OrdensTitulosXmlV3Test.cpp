// The third-generation import screen's purchase orders and payable titles, driven as the clerk
// drives them: the order list's buttons (the lookup answered from the script) steer every item's
// warehouse and direct application; leaving the category rebuilds a CT-e's titles from the
// carrier's instalment rules (read-only) or from its invoice and duplicates, keeping the advance
// titles and asking before the clerk's own are dropped.
#include <gtest/gtest.h>

#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Grid.h"
#include "purchase/ImportacaoXmlV3Clerk.h"

namespace mapeamentov3 {

namespace {

// Orders of the demo supplier 9471 to company 1 besides the demo's 2026/4400 and 2026/4401:
// 2026/5120 (document "2026/5120", not direct, in index 5120 worth 2 on the entry date, its
// process's quotation giving "28 DDL") buys 4851 for direct application (request of kind 2 at
// location 4521) and 4852 for stock (at 4521); 2026/5121 (direct, in index 5121 with no value)
// buys 4852 as "A"; 2026/5127 qualifies too. Closed by hand, not sent, of company 2, received
// in full and not approved: 5122 to 5126, never offered. AB-3 is material 4853.
const char kOrdens[] =
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) VALUES "
    "('4853', 'FRALDINHA RESFRIADA', 'KG', 'D', 2501);"
    "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('4853', 'KG', 1, 1);"
    "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES (9471, 'AB-3', '4853');"
    "INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (5120, 'INDICE V3'), (5121, 'INDICE SEM VALOR');"
    "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (5120, TIMESTAMP '2026-12-01 00:00:00', 2);"
    "INSERT INTO velmo_mat.processo_compra (ano_processo, numero_processo) VALUES (2026, 5120);"
    "INSERT INTO velmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (5120, '28 DDL');"
    "INSERT INTO velmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (5120, 2026, 5120);"
    "INSERT INTO velmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, id_condicao_pagamento_compra) VALUES (5120, 9471, 5120);"
    "INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, valor_total, enviada, aprovado, codigo_empresa, "
    "codigo_fornecedor, direta, codigo_indice, codigo_empenho, ano_processo, numero_processo, data_baixa) VALUES "
    "(2026, 5120, '2026/5120', 100, 1, 'S', 1, 9471, 0, 5120, 5120, 2026, 5120, NULL), "
    "(2026, 5121, '2026/5121', 50, 1, 'S', 1, 9471, 1, 5121, 5121, NULL, NULL, NULL), "
    "(2026, 5122, '2026/5122', 10, 1, 'S', 1, 9471, 0, NULL, NULL, NULL, NULL, TIMESTAMP '2026-12-02 00:00:00'), "
    "(2026, 5123, '2026/5123', 10, 0, 'S', 1, 9471, 0, NULL, NULL, NULL, NULL, NULL), "
    "(2026, 5124, '2026/5124', 10, 1, 'S', 2, 9471, 0, NULL, NULL, NULL, NULL, NULL), "
    "(2026, 5125, '2026/5125', 10, 1, 'S', 1, 9471, 0, NULL, NULL, NULL, NULL, NULL), "
    "(2026, 5126, '2026/5126', 10, 1, 'N', 1, 9471, 0, NULL, NULL, NULL, NULL, NULL), "
    "(2026, 5127, '2026/5127', 10, 1, 'S', 1, 9471, 0, NULL, NULL, NULL, NULL, NULL);"
    "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
    "quantidade_recebida, aprovado, valor_unitario, tipo_aplicacao) VALUES "
    "(5120, 2026, 5120, '4851', 10, 0, 1, 10, NULL), (5121, 2026, 5120, '4852', 10, 4, 1, 5, NULL), "
    "(5122, 2026, 5121, '4852', 5, 0, 1, 10, 'A'), (5123, 2026, 5122, '4851', 1, 0, 1, 10, NULL), "
    "(5124, 2026, 5123, '4851', 1, 0, 1, 10, NULL), (5125, 2026, 5124, '4851', 1, 0, 1, 10, NULL), "
    "(5126, 2026, 5125, '4851', 1, 1, 1, 10, NULL), (5127, 2026, 5126, '4851', 1, 0, 1, 10, NULL), "
    "(5128, 2026, 5127, '4851', 1, 0, 1, 10, NULL);"
    "INSERT INTO velmo_mat.solicitacao_compra (sequencial_solicitacao_compra, ano_processo, numero_processo, codigo_material, "
    "id_item_compra, tipo, codigo_almoxarifado) VALUES (5120, 2026, 5120, '4851', 5120, 2, 4521), (5121, 2026, 5120, '4852', 5121, 1, 4521);";

// One row of the order lookup as text: key, document, value and pending value. The memberwise
// comparison lets whole lists go into one EXPECT_EQ, and the stream operator makes a failed one
// print readable rows.
struct Ordem {
    std::string chave, documento, valor, pendente;
    bool operator==(const Ordem&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Ordem& x) {
        return o << x.chave << '|' << x.documento << '|' << x.valor << '|' << x.pendente;
    }
};

// The lookup's rows, then the row of `chave` taken (empty: cancelled); `antes` runs before OK.
std::vector<Ordem> respondeOrdens(velmo::TF_PesquisaGlobal& p, const QString& chave, const std::function<void()>& antes = {}) {
    // Reads the whole list first, then answers the dialog, so the caller gets what was offered
    // whether the lookup is cancelled or accepted.
    std::vector<Ordem> r;
    auto& q = *p.Query;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("Ordem Compra").AsString().toStdString(), q.FieldByName("Documento").AsString().toStdString(),
                     q.FieldByName("Valor").AsString().toStdString(), q.FieldByName("Vr.Pendente").AsString().toStdString()});
    // The empty key is the cancel case. It returns before the search below, which would otherwise
    // run to the end of the query looking for an empty key.
    if (chave.isEmpty()) {
        p.B_Cancela->Press();
        return r;
    }
    // The loop stops with the query's cursor on the wanted row, which is the row OK is pressed on.
    // A key that is not listed leaves the cursor at the end, so callers should pass a key the
    // lookup offers.
    for (q.First(); !q.Eof() && q.FieldByName("Ordem Compra").AsString() != chave;) q.Next();
    // Runs once the row is chosen but before the dialog returns. A test can use this moment to
    // change the database between the listing and the screen's own reading of the order.
    if (antes) antes();
    p.B_OK->Press();
    return r;
}

// What the refresh writes on one document item: the material and its description, the direct
// application mark (1 or 0) and the warehouse code as text.
struct Item {
    std::string material, descricao;
    long long aplicacao;
    std::string almoxarifado;
    bool operator==(const Item&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Item& i) {
        return o << i.material << '|' << i.descricao << '|' << i.aplicacao << '|' << i.almoxarifado;
    }
};

// Reads the item rows in dataset order by walking the dataset itself, so it moves the cursor and
// has to put it back.
std::vector<Item> itens(TelaV3& t) {
    std::vector<Item> r;
    auto& d = *t.RxMemoryData;
    // The record number is kept because tests check RecNo() right after calling this function.
    // Without the restore below they would see the cursor where the walk ended, not where the
    // screen left it.
    const int atual = d.RecNo();
    for (d.First(); !d.Eof(); d.Next())
        r.push_back({d.FieldByName("ProdutoPara").AsString().toStdString(), d.FieldByName("DescricaoProdutoPara").AsString().toStdString(),
                     d.FieldByName("AplicacaoDireta").AsInteger(), d.FieldByName("CodigoAlmoxarifado").AsString().toStdString()});
    d.SetRecNo(atual);
    return r;
}

// Each listed order as "year/number|commitment code|payment term", taken from the text the grid
// shows. An order without a payment term ends in a bare bar, as in "2026/5121|5121|".
std::vector<std::string> ordensListadas(TelaV3& t) {
    std::vector<std::string> r;
    for (int i = 0; i < t.grd_OC->ViewRowCount(); ++i)
        r.push_back((t.grd_OC->ViewText(i, "ANO_ORDEM_COMPRA") + u'/' + t.grd_OC->ViewText(i, "NUMERO_ORDEM_COMPRA") + u'|' +
                     t.grd_OC->ViewText(i, "CODIGO_EMPENHO") + u'|' + t.grd_OC->ViewText(i, "PRAZO_PAGAMENTO"))
                        .toStdString());
    return r;
}

// An NF-e with the given number of items. The tests here use 1 to 3, and with 3 the last item maps
// to material 4853, which kOrdens adds.
QByteArray NFe(int itens) {
    fakes::NFe400 n;
    n.itens = itens;
    return fakes::DocumentoNFe400(n);
}

// One payable title as the tests compare it: number and due date as shown, the value as a decimal
// with two places, and the approved and advance marks as 0 or 1.
struct Titulo {
    std::string numero, vencimento, valor;
    long long aprovado, adiantamento;
    bool operator==(const Titulo&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Titulo& t) {
        return o << t.numero << '|' << t.vencimento << '|' << t.valor << '|' << t.aprovado << '|' << t.adiantamento;
    }
};

// Lists the titles in the order the grid shows them. It goes by the grid's rows and does not walk
// the dataset, so the expected lists depend on display order.
std::vector<Titulo> titulos(TelaV3& t) {
    std::vector<Titulo> r;
    for (int i = 0; i < t.cxGridTitulos->ViewRowCount(); ++i) {
        // A view row and a dataset record are numbered separately, so the row is translated before
        // the raw fields are read. Using i directly would pair one title's number with another's
        // value if the two orders differ.
        const int rec = t.cxGridTitulos->RecordOfViewRow(i);
        auto valor = [&](const char* f) { return t.RxMTitulos->FieldByName(f).ValueOf(t.RxMTitulos->RecordRaw(rec, t.RxMTitulos->FieldByName(f).Index())); };
        // The number and date come from the displayed text, but the value and the marks come from
        // the raw record. Fixing the scale at two places makes 850 and 850.00 compare equal, both
        // as "850.00".
        r.push_back({t.cxGridTitulos->ViewText(i, "NumeroDuplicata").toStdString(), t.cxGridTitulos->ViewText(i, "DataVencimento").toStdString(),
                     rtl::Decimal::fromVariant(valor("Valor")).withScale(2).toString().toStdString(), valor("Aprovado").toLongLong(),
                     valor("Adiantamento").toLongLong()});
    }
    return r;
}

}  // namespace

// Adds the orders of kOrdens to the mapping fixture and gives the tests three helpers: picking an
// order through the lookup, setting up a carrier's rules and counting the entry notes written.
class OrdensTitulosXmlV3 : public MapeamentoXmlV3 {
protected:
    void SetUp() override {
        // The base goes first because kOrdens builds on data it does not insert itself, such as
        // supplier 9471 and materials 4851 and 4852.
        MapeamentoXmlV3::SetUp();
        adminSql(kOrdens);
    }
    // The clerk picks `chave` in the order lookup (empty: cancels it); the rows it listed. The
    // dialogs the refresh shows after it are `seguintes`.
    std::vector<Ordem> adicionaOrdem(TelaV3& t, const char* chave, const std::function<void()>& antes = {},
                                     const std::function<void()>& seguintes = {}) {
        // Filled by reference from the handler below, which runs while the button press is still
        // in progress. The list is therefore complete when Press() returns.
        std::vector<Ordem> listadas;
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            // The width is copied while the dialog is open, so a test can check it after the
            // lookup has closed.
            largura = p.width();
            listadas = respondeOrdens(p, QString::fromLatin1(chave), antes);
        });
        // Queued after the lookup's answer and before the press, so the script's order matches the
        // screen's: first the lookup, then the messages raised while the items are refreshed.
        if (seguintes) seguintes();
        EXPECT_TRUE(t.b_add_ordem->Press());
        return listadas;
    }
    // A freight category 4851 and a carrier on the demo supplier with the rules given (none:
    // a rule set without instalments).
    void regrasTransportadora(const std::vector<std::pair<const char*, int>>& parcelas) {
        // The carrier and its instalments are deleted first so that a test can call this once per
        // case with the same ids. The two updates make category 4851 a freight one and switch on
        // the configuration flag for freight closing.
        adminSql("DELETE FROM velmo_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 5120;"
                 "DELETE FROM velmo_ven.transportadora WHERE sequencial_transportadora = 5120;"
                 "UPDATE velmo_mat.categoria_nota_entrada SET frete = 1 WHERE id_categoria_nota_entrada = 4851;"
                 "UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;"
                 "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras, "
                 "criterio_aprovacao_parcelas) VALUES (5120, 'Campos Gerais Transportes', 9471, 5120, 'T')");
        // Numbers the instalments from 1 and also derives their ids: the second one gets number 2
        // and id 5122. The order of the vector thus decides which instalment is the last, the one
        // that takes the rest.
        int n = 0;
        // The percent stays text and is pasted into the statement as written, so no binary
        // rounding touches it before the database reads it.
        for (const auto& [percentual, dias] : parcelas) {
            ++n;
            adminSql("INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
                     "percentual, dias_vencimento) VALUES (" + std::to_string(5120 + n) + ", 5120, " + std::to_string(n) + ", " + percentual +
                     ", " + std::to_string(dias) + ")");
        }
    }
    // Counts the stored entry notes over the test's own connection. Comparing the count before and
    // after a refused save shows whether a note was written, and the result must be cleared
    // because libpq leaves that to the caller.
    long long notas() {
        PGresult* r = PQexec(admin, "SELECT count(*) FROM velmo_mat.nota_entrada");
        const long long n = std::atoll(PQgetvalue(r, 0, 0));
        PQclear(r);
        return n;
    }
    // Width of the last order lookup opened through adicionaOrdem; 0 until one has been opened.
    int largura = 0;
};

// Only the open, sent, approved orders of the company whose supplier is the emitter's, with
// items still to receive, are offered, valued at their index on the entry date (none: 1).
TEST_F(OrdensTitulosXmlV3, TheLookupOffersTheSuppliersOpenOrdersAtTheirIndexOnTheEntryDate) {
    abre(NFe(2), "NFE", [&](TelaV3& t) {
        // The entry date selects the index value: 20/12/2026 is after 01/12/2026, the date from
        // which index 5120 is worth 2.
        informa(t, "20/12/2026", "4850");
        ASSERT_TRUE(t.gbOrdemCompra->isVisibleTo(&t));
        // The empty key cancels the lookup, so this reads the offer without adding an order. The
        // checks after the list confirm that nothing was left behind.
        const std::vector<Ordem> listadas = adicionaOrdem(t, "");
        // Order 2026/5120 shows that value and pending value are worked out separately. Its total
        // 100 times 2 gives 200,00. Its items still lack 10 at 10 and 10 - 4 = 6 at 5, so 100 + 30
        // = 130, times 2 gives 260,00. Order 2026/5121 has an index without a value, so its 50 is
        // multiplied by 1.
        EXPECT_EQ(listadas, (std::vector<Ordem>{{"2026/4400", "OC-4400", "500,00", "500,00"},
                                                {"2026/4401", "OC-4401", "250,00", "250,00"},
                                                {"2026/5120", "2026/5120", "200,00", "260,00"},
                                                {"2026/5121", "2026/5121", "50,00", "50,00"},
                                                {"2026/5127", "2026/5127", "10,00", "10,00"},
                                                {"2026/5325", "OC-5325", "240,00", "240,00"},
                                                {"2026/5326", "OC-5326", "160,00", "160,00"}}));
        EXPECT_EQ(largura, 750);
        EXPECT_TRUE(ordensListadas(t).empty());
        // The memo is hidden on this screen but still holds the order keys, so its text can be
        // checked although the clerk does not see it.
        EXPECT_TRUE(t.Memo_OrdemCompra->Text().isEmpty());
        EXPECT_FALSE(t.Memo_OrdemCompra->isVisibleTo(&t));
    });
    EXPECT_TRUE(script.Done());
}

// Each order added or deleted rebuilds the memo and refreshes every item: a first order not
// direct gives each item its request's kind and location; a direct first order its item's
// application kind and the material's location; no order the material's own.
TEST_F(OrdensTitulosXmlV3, AddingAndDeletingOrdersSteerEveryItemsWarehouseAndDirectApplication) {
    // One step of a single session. The steps build on each other: each starts from the orders and
    // items the one before left, so their order in the table matters and none can be moved or
    // dropped alone.
    struct Passo {
        const char* nome;
        const char* adiciona;  // a key picked; null: the first listed order deleted
        bool some;             // the order picked is gone when the lookup returns
        // The answer to the deletion question; it has no effect in a step that adds an order.
        bool confirma;
        std::vector<std::string> listadas;
        const char* memo;
        // Follows the first listed order alone: it stays 0 while 2026/5120 leads the direct
        // 2026/5121, turns 1 when 2026/5120 is deleted, and is 0 again with an empty list.
        int direta;
        // With 2026/5120 first, the request of kind 2 marks 4851 as direct (1) and that of kind 1
        // leaves 4852 at 0, both at 4521. With 2026/5121 first, 4852 is bought as "A" and gets 1
        // at its own 2501. Material 4851 is not in that order, so its mark falls to 0 while its
        // warehouse stays 4521 until the list is empty.
        std::vector<Item> itens;
    } passos[] = {
        {"a stock order whose requests place the items", "2026/5120", false, true,
         {"2026/5120|5120|28 DDL"}, "2026/5120", 0,
         {{"4851", "ALCATRA RESFRIADA", 1, "4521"}, {"4852", "MAMINHA RESFRIADA", 0, "4521"}}},
        {"a direct order after it: the first decides", "2026/5121", false, true,
         {"2026/5120|5120|28 DDL", "2026/5121|5121|"}, "2026/5120\n2026/5121", 0,
         {{"4851", "ALCATRA RESFRIADA", 1, "4521"}, {"4852", "MAMINHA RESFRIADA", 0, "4521"}}},
        {"an order gone meanwhile: nothing listed, the items still refreshed", "2026/5127", true, true,
         {"2026/5120|5120|28 DDL", "2026/5121|5121|"}, "2026/5120\n2026/5121", 0,
         {{"4851", "ALCATRA RESFRIADA", 1, "4521"}, {"4852", "MAMINHA V3", 0, "4521"}}},
        {"the deletion refused", nullptr, false, false,
         {"2026/5120|5120|28 DDL", "2026/5121|5121|"}, "2026/5120\n2026/5121", 0,
         {{"4851", "ALCATRA RESFRIADA", 1, "4521"}, {"4852", "MAMINHA V3", 0, "4521"}}},
        {"the first deleted: the direct one decides", nullptr, false, true,
         {"2026/5121|5121|"}, "2026/5121", 1,
         {{"4851", "ALCATRA RESFRIADA", 0, "4521"}, {"4852", "MAMINHA V3", 1, "2501"}}},
        {"none left: the materials' own", nullptr, false, true,
         {}, "", 0,
         {{"4851", "ALCATRA RESFRIADA", 0, "2501"}, {"4852", "MAMINHA V3", 0, "2501"}}},
    };
    abre(NFe(2), "NFE", [&](TelaV3& t) {
        informa(t, "20/12/2026", "4850");
        // The starting point before any order: both materials unmarked and in their own warehouse
        // 2501, the same state the last step has to return to apart from the changed description.
        EXPECT_EQ(itens(t), (std::vector<Item>{{"4851", "ALCATRA RESFRIADA", 0, "2501"}, {"4852", "MAMINHA RESFRIADA", 0, "2501"}}));
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            if (p.adiciona) {
                // In the step where the order vanishes, the description of 4852 is changed in the
                // same moment. Nothing new can be listed, so the new text "MAMINHA V3" on the item
                // is what proves that the refresh still ran.
                adicionaOrdem(t, p.adiciona, [&] {
                    if (p.some)
                        adminSql("UPDATE velmo_mat.material SET descricao = 'MAMINHA V3' WHERE codigo_material = '4852';"
                                 "DELETE FROM velmo_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 5127");
                });
            } else {
                // The delete button works on the focused row, so the first order has to be focused
                // before the press. The question's answer is queued before it too, because the
                // dialog opens during the press.
                t.grd_OC->FocusViewRow(0);
                script.Expect("MessageDlg", QString::fromUtf8("Confirma exclusão do registro selecionado?"), int(p.confirma ? mrYes : mrNo));
                EXPECT_TRUE(t.b_exclui_ordem->Press());
            }
            // Checked at the end of each step, so a dialog that did not come is reported under
            // that step's name and not at the end of the test.
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(ordensListadas(t), p.listadas);
            EXPECT_EQ(t.Memo_OrdemCompra->Text(), QString::fromLatin1(p.memo));
            EXPECT_EQ(t.ordemCompraDireta, p.direta);
            EXPECT_EQ(itens(t), p.itens);
        }
    });
    EXPECT_TRUE(script.Done());
}

// Accepting the category again empties the list: the memo follows, and the items go back to
// their materials' own marks.
TEST_F(OrdensTitulosXmlV3, AcceptingTheCategoryAgainLeavesNoOrderBehind) {
    abre(NFe(2), "NFE", [&](TelaV3& t) {
        informa(t, "20/12/2026", "4850");
        adicionaOrdem(t, "2026/5120");
        ASSERT_EQ(t.Memo_OrdemCompra->Text(), QStringLiteral("2026/5120"));
        // Typing the same date and category once more is enough: the acceptance itself clears the
        // orders, without a different category being needed.
        informa(t, "20/12/2026", "4850");
        EXPECT_TRUE(ordensListadas(t).empty());
        EXPECT_TRUE(t.Memo_OrdemCompra->Text().isEmpty());
        EXPECT_EQ(t.ordemCompraDireta, 0);
        // Both items had been moved to 4521 by the order's requests, and 4851 was marked as
        // direct. Seeing 2501 and 0 again shows that the items were refreshed and not just the
        // list emptied.
        EXPECT_EQ(itens(t), (std::vector<Item>{{"4851", "ALCATRA RESFRIADA", 0, "2501"}, {"4852", "MAMINHA RESFRIADA", 0, "2501"}}));
    });
    EXPECT_TRUE(script.Done());
}

// A product the clerk types on one item refreshes every item from the listed orders.
TEST_F(OrdensTitulosXmlV3, AProductTypedOnOneItemRefreshesThemAll) {
    abre(NFe(2), "NFE", [&](TelaV3& t) {
        informa(t, "20/12/2026", "4850");
        adicionaOrdem(t, "2026/5120");
        // Changed behind the screen's back, after the items were filled. The second item is not
        // touched by the clerk, so it can show the new description only if typing on the first one
        // refreshes it as well.
        adminSql("UPDATE velmo_mat.material SET descricao = 'MAMINHA V3' WHERE codigo_material = '4852'");
        EXPECT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, "ProdutoPara", "4852"));
        // The first item now carries 4852 and takes over that material's request in 2026/5120:
        // kind 1, so the mark goes from 1 to 0, at location 4521.
        EXPECT_EQ(itens(t), (std::vector<Item>{{"4852", "MAMINHA V3", 0, "4521"}, {"4852", "MAMINHA V3", 0, "4521"}}));
        EXPECT_EQ(t.RxMemoryData->RecNo(), 1);
    });
    EXPECT_TRUE(script.Done());
}

// A material blocked since the mapping is told for its item, which loses it; the others are
// refreshed and the clerk's item is current again.
TEST_F(OrdensTitulosXmlV3, ABlockedMaterialIsToldForItsItemOnlyAndTheCursorComesBack) {
    const struct {
        const char* bloqueado;
        // The item the clerk stands on, counted from 1 like RecNo(). It is a different item from
        // the blocked one in both cases, so the refresh has to visit another row and come back.
        int linha;
        std::vector<Item> itens;
    } casos[] = {
        {"4853", 2, {{"4851", "ALCATRA RESFRIADA", 1, "4521"}, {"4852", "MAMINHA RESFRIADA", 0, "4521"}, {"", "", 0, "2501"}}},
        {"4851", 3, {{"", "", 0, "2501"}, {"4852", "MAMINHA RESFRIADA", 0, "4521"}, {"4853", "FRALDINHA RESFRIADA", 0, "2501"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bloqueado);
        // Undoes the block the previous case left behind. Without it the second case would open
        // with 4853 still blocked, and its third item could not be expected to be mapped.
        adminSql("UPDATE velmo_mat.material SET situacao = 'D' WHERE codigo_material IN ('4851', '4853')");
        abre(NFe(3), "NFE", [&](TelaV3& t) {
            informa(t, "20/12/2026", "4850");
            ASSERT_EQ(itens(t).size(), 3u);
            // Grid rows count from 0 and records from 1, so record 2 is view row 1.
            t.cxGrid1DBBandedTableView1->FocusViewRow(c.linha - 1);
            // The block comes after the screen has mapped the items and before the order is added,
            // so it is the refresh that meets the blocked material, not the loading.
            adminSql(std::string("UPDATE velmo_mat.material SET situacao = 'B' WHERE codigo_material = '") + c.bloqueado + "'");
            adicionaOrdem(t, "2026/5120", {}, [&] { script.Expect("MessageBox", QString::fromUtf8("Material não existe ou está bloqueado!"), int(IDOK)); });
            EXPECT_TRUE(script.Done());
            ASSERT_FALSE(script.shown.empty());
            // The script keeps the dialogs shown so far, and the last one is the warning. Its
            // caption and icon are checked here because the expectation above covers just the kind
            // of dialog, the text and the answer.
            const DialogRecord& aviso = script.shown[script.shown.size() - 1];
            EXPECT_EQ(aviso.caption, QStringLiteral("Material"));
            EXPECT_EQ(aviso.icon, QStringLiteral("information"));
            // The blocked item ends without code and description, with mark 0 and warehouse 2501.
            // In the first case 4853 is lost while 4851 and 4852 still get their places from the
            // order; in the second, 4853 is not in the order and keeps its own 2501.
            EXPECT_EQ(itens(t), c.itens);
            EXPECT_EQ(t.RxMemoryData->RecNo(), c.linha);
        });
        EXPECT_TRUE(script.Done());
    }
}

// The order a reference of the document names: its number; text that is no order, nothing.
TEST_F(OrdensTitulosXmlV3, AReferenceGivesItsOrdersNumber) {
    // Calls the lookup function on a screen that has been loaded but not shown modally, since no
    // typing or dialog is needed for it.
    TelaV3& t = le(NFe(1), "NFE");
    // The three cases are an order that exists, text not shaped like a key, and a well-formed key
    // with no order behind it. The last shows that the number is looked up and not just echoed
    // back.
    for (const auto& [referencia, numero] : std::vector<std::pair<const char*, const char*>>{
             {"2026/5120", "2026/5120"}, {"abc", ""}, {"2026/9999", ""}})
        EXPECT_EQ(t.RetornaNumeroOrdem(QString::fromLatin1(referencia)), QString::fromLatin1(numero)) << referencia;
}

// A category that demands an order refuses the save without one, with its text; nothing written.
TEST_F(OrdensTitulosXmlV3, ACategoryDemandingAnOrderRefusesTheSaveWithoutOne) {
    // The flag is set before the screen opens and the category is typed, so the category is
    // accepted with the demand already in force.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 1 WHERE id_categoria_nota_entrada = 4850");
    const long long antes = notas();
    abre(NFe(2), "NFE", [&](TelaV3& t) {
        informa(t, "20/12/2026", "4850");
        t.edt_DataEmi->TypeText(QStringLiteral("15/12/2026"));
        script.Expect("MessageBox",
                      QString::fromUtf8("Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório."),
                      int(IDOK));
        // No order was added, so the press ends in the message queued above. The script check that
        // follows would fail if the save had gone by without it.
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(notas(), antes);
    EXPECT_TRUE(script.Done());
}

// With the carrier's rules, each category accepted makes the titles of the CT-e's total: every
// instalment but the last by its percent, to the cent (halves away from zero), the last the rest;
// only what is above 0; the first of several approved; read-only.
TEST_F(OrdensTitulosXmlV3, TheCarriersRulesMakeTheCTeTitlesReadOnly) {
    // On 100.01, 30 percent is 30.003, so the first two titles are 30.00 and the last takes 100.01
    // - 60.00 = 40.01 instead of its own 40.00. The last percent is therefore ignored: 45/45 gives
    // 55.00 and 60/50 gives 40.00. Days count from the emission date, 15/12/2026 plus 30 being
    // 14/01/2027, not from the entry date.
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, int>> regras;
        const char* total;
        // A plan of 100 and 10 percent leaves nothing for its last instalment, yet the single
        // title is approved, because the plan has two instalments. A plan with just one instalment
        // gives an unapproved title.
        std::vector<Titulo> titulos;
    } casos[] = {
        {"30/30/40 on 100.01", {{"30", 30}, {"30", 60}, {"40", 90}}, "100.01",
         {{"321", "14/01/2027", "30.00", 1, 0}, {"321", "13/02/2027", "30.00", 0, 0}, {"321", "15/03/2027", "40.01", 0, 0}}},
        {"summing 90 %", {{"45", 30}, {"45", 60}}, "100.00", {{"321", "14/01/2027", "45.00", 1, 0}, {"321", "13/02/2027", "55.00", 0, 0}}},
        {"summing 110 %", {{"60", 30}, {"50", 60}}, "100.00", {{"321", "14/01/2027", "60.00", 1, 0}, {"321", "13/02/2027", "40.00", 0, 0}}},
        {"a last instalment of nothing", {{"100", 30}, {"10", 60}}, "100.00", {{"321", "14/01/2027", "100.00", 1, 0}}},
        {"a rule set without instalments", {}, "100.00", {{"321", "15/12/2026", "100.00", 0, 0}}},
        {"one instalment", {{"100", 15}}, "100.00", {{"321", "30/12/2026", "100.00", 0, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rules are in the database before the screen opens. The helper replaces those of the
        // previous case, so the cases do not add up.
        regrasTransportadora(c.regras);
        fakes::CTeFornecedor cte;
        cte.valorTotal = QString::fromLatin1(c.total);
        cte.fatura = true;
        abre(fakes::DocumentoCTeFornecedor(cte), "CTE", [&](TelaV3& t) {
            informa(t, "20/12/2026", "4851");
            EXPECT_EQ(titulos(t), c.titulos);
            // Holds for the rule set without instalments as well: its title is for the whole
            // 100.00, due on the emission date, and still cannot be edited.
            EXPECT_TRUE(t.cxGridTitulos->ReadOnly);
            EXPECT_FALSE(t.sbInserirTitulo->isEnabled());
            EXPECT_FALSE(t.sbExcluirTitulo->isEnabled());
            EXPECT_FALSE(t.cxGridTitulos->EditCell(0, "Valor", "1"));
        });
        EXPECT_TRUE(script.Done());
    }
}

// Without rules a CT-e's titles come from its invoice, or from its duplicates when it has them;
// an NF-e keeps the titles it was loaded with, whatever category is accepted.
TEST_F(OrdensTitulosXmlV3, WithoutRulesTheTitlesComeFromTheDocument) {
    const std::vector<fakes::DupFornecedor> dups{{"001", "2027-01-15", "500.00"}, {"002", "2027-02-15", "350.00"}};
    // The two duplicates as titles: their own numbers and due dates, not the document's number
    // 321, and unapproved. They add up to 850.00, the same amount the invoice alone gives.
    const std::vector<Titulo> dasDuplicatas{{"001", "15/01/2027", "500.00", 0, 0}, {"002", "15/02/2027", "350.00", 0, 0}};
    // The case with both sources matters most: the duplicates replace the invoice's title. Adding
    // them to it would owe 1700.00 for a freight of 850.00.
    const struct {
        const char* nome;
        bool fatura;
        std::vector<fakes::DupFornecedor> dups;
        std::vector<Titulo> titulos;
    } casos[] = {
        {"the invoice alone", true, {}, {{"321", "15/12/2026", "850.00", 0, 0}}},
        {"two duplicates", false, dups, dasDuplicatas},
        {"the invoice and its duplicates", true, dups, dasDuplicatas},
        {"neither", false, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::CTeFornecedor cte;
        cte.fatura = c.fatura;
        cte.dups = c.dups;
        abre(fakes::DocumentoCTeFornecedor(cte), "CTE", [&](TelaV3& t) {
            informa(t, "20/12/2026", "4851");
            EXPECT_EQ(titulos(t), c.titulos);
            // Without a carrier's rules the grid and the insert button stay open to the clerk,
            // even in the case where the document yields no title at all.
            EXPECT_FALSE(t.cxGridTitulos->ReadOnly);
            EXPECT_TRUE(t.sbInserirTitulo->isEnabled());
        });
        EXPECT_TRUE(script.Done());
    }
    // Category 4851 rebuilds the titles of a CT-e in the cases above. Running it on an NF-e next
    // to 4850 shows that the kind of document decides, not the category.
    for (const char* categoria : {"4850", "4851"}) {
        SCOPED_TRACE(categoria);
        abre(NFe(1), "NFE", [&](TelaV3& t) {
            informa(t, "20/12/2026", categoria);
            EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "14/01/2027", "1000.00", 0, 0}}));
        });
    }
    EXPECT_TRUE(script.Done());
}

// An invoice without its value owes the freight's first component, less the advances taken,
// both when the document is loaded and when the category is accepted; the second generation
// leaves such an invoice without value.
TEST_F(OrdensTitulosXmlV3, AnInvoiceWithoutValueOwesTheFirstComponent) {
    purchase::RegistraNotaEntradaDeParaV2();
    // The components add up to 850.00 and the first is 600.00, so the expected value tells which
    // of the two amounts the screen took.
    const std::vector<std::pair<QString, QString>> componentes{{QStringLiteral("FRETE PESO"), QStringLiteral("600.00")},
                                                               {QStringLiteral("PEDAGIO"), QStringLiteral("250.00")}};
    using Linhas = std::vector<std::string>;
    // The expected rows of both generations for the same document. With an advance of 300, the
    // third generation owes 600.00 - 300.00 = 300,00 and lists the advance before it. The second
    // shows neither the advance nor a value.
    const struct {
        const char* nome;
        bool semValor;
        std::vector<std::pair<QString, QString>> componentes;
        bool adiantamento;
        Linhas v3, v2;
    } casos[] = {
        {"the invoice's value", false, componentes, false, {"321|15/12/2026|850,00"}, {"321|15/12/2026|850,00"}},
        {"the first component", true, componentes, false, {"321|15/12/2026|600,00"}, {"321|15/12/2026|"}},
        {"no component either", true, {}, false, {"321|15/12/2026|"}, {"321|15/12/2026|"}},
        {"the first component less an advance", true, componentes, true, {"A5610|20/11/2026|300,00", "321|15/12/2026|300,00"},
         {"321|15/12/2026|"}},
    };
    // Takes the second-generation form and is also called with the third-generation screen, so
    // both are read in the same way. It compares the shown text because a title without value must
    // appear as an empty text, which a conversion to a decimal could hide.
    auto grade = [](purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t) {
        Linhas r;
        auto& g = *t.cxGridTitulos;
        for (int i = 0; i < g.ViewRowCount(); ++i)
            r.push_back((g.ViewText(i, "NumeroDuplicata") + u'|' + g.ViewText(i, "DataVencimento") + u'|' + g.ViewText(i, "Valor")).toStdString());
        return r;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the advance of an earlier case, so the cases stay independent of their order and
        // the insert below cannot meet its own id.
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 5610");
        if (c.adiantamento)
            adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, parcela, numero_titulo, codigo_fornecedor, codigo_empresa, origem, "
                     "valor, data_emissao, data_vencimento, data_baixa, situacao_aprovacao) VALUES (5610, 1, 'A5610', 9471, 1, 'A', 300, "
                     "DATE '2026-11-01', DATE '2026-11-20', DATE '2026-11-05', 'A')");
        fakes::CTeFornecedor cte;
        cte.fatura = true;
        cte.faturaSemValor = c.semValor;
        cte.componentes = c.componentes;
        const QByteArray xml = fakes::DocumentoCTeFornecedor(cte);
        // Queued before the screen opens, because the question about the advance comes while the
        // document is loading.
        if (c.adiantamento) script.Expect("MessageDlg", QString::fromUtf8("Foi localizado um título de adiantamento"), int(mrYes));
        abre(xml, "CTE", [&](TelaV3& t) {
            // Checked once before a category is typed and again after, since the value is worked
            // out on two occasions: at loading and when the titles are rebuilt. The advance must
            // not be subtracted a second time.
            EXPECT_EQ(grade(t), c.v3);
            informa(t, "20/12/2026", "4851");
            EXPECT_EQ(grade(t), c.v3);
        });
        EXPECT_TRUE(script.Done());
        // The form is created without an owner, so the test has to free it. The QPointer turns
        // null when the form is destroyed.
        QPointer<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> v2 = Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
        v2->CodigoEmpresa = demo::Empresa;
        v2->UfEmpresa = QStringLiteral("SP");
        v2->nEspecie = QStringLiteral("CTE");
        // The XML document is closed before its text is replaced, and ExecutaWS then loads it. The
        // company, its state and the kind of document are set before that call.
        v2->XMLDocument1.Active = false;
        v2->XMLDocument1.XML = xml;
        v2->ExecutaWS(v2->nEspecie);
        // Registered before ShowModal(), which blocks until the form closes. The handler compares
        // the titles and then leaves through the exit button, which is what lets ShowModal()
        // return.
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            auto& t = static_cast<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(f);
            EXPECT_EQ(grade(t), c.v2);
            t.B_Sair->Press();
        });
        v2->ShowModal();
        v2->Free();
        EXPECT_TRUE(script.Done());
    }
}

// The clerk's titles: an unknown supplier is refused and stays typed; accepting the category
// again drops them only when the clerk agrees.
TEST_F(OrdensTitulosXmlV3, TheClerksTitlesAreCheckedAndDroppedOnlyWhenTheClerkAgrees) {
    fakes::CTeFornecedor cte;
    cte.fatura = true;
    abre(fakes::DocumentoCTeFornecedor(cte), "CTE", [&](TelaV3& t) {
        informa(t, "20/12/2026", "4851");
        EXPECT_TRUE(t.sbInserirTitulo->Press());
        // An assertion and not an expectation, because the lines below address view row 1, which
        // exists only if the insert worked.
        ASSERT_EQ(t.cxGridTitulos->ViewRowCount(), 2);
        EXPECT_EQ(t.cxGridTitulos->ViewText(1, "RazaoSocial"), t.L_Remetente->text());
        // The insert leaves the clerk on the supplier column, ready to type over the sender
        // proposed there.
        EXPECT_EQ(t.cxGridTitulos->SelectedColumn(), t.cxGridTitulos->ColumnIndex("Fornecedor"));
        QString erro;
        // The expected error has to be announced before the edit that raises it; its text is
        // collected in erro and compared afterwards.
        esperaErro(erro);
        EXPECT_FALSE(t.cxGridTitulos->EditCell(1, "Fornecedor", "99999"));
        EXPECT_EQ(erro, QString::fromUtf8("Fornecedor não existe!"));
        EXPECT_TRUE(t.RxMTitulos->Editing());
        EXPECT_EQ(t.RxMTitulos->FieldByName("Fornecedor").AsString(), QStringLiteral("99999"));
        // The refused edit is still open with 99999 in it. Cancelling restores the supplier, so
        // the edit of the value below does not carry the unknown code along.
        t.RxMTitulos->Cancel();
        EXPECT_TRUE(t.cxGridTitulos->EditCell(1, "Valor", "0,50"));
        const QString pergunta = QString::fromUtf8("Os títulos incluídos manualmente serão excluídos");
        // Answering no keeps both titles, including the 0.50 just typed. The document's title
        // appears once, so the refusal does not add a second copy of it either.
        script.Expect("MessageDlg", pergunta, int(mrNo));
        informa(t, "20/12/2026", "4851");
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"321", "15/12/2026", "850.00", 0, 0}, {"0", "15/12/2026", "0.50", 0, 0}}));
        // The same question is asked again because the clerk's title is still there. Answering yes
        // leaves the document's title alone.
        script.Expect("MessageDlg", pergunta, int(mrYes));
        informa(t, "20/12/2026", "4851");
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"321", "15/12/2026", "850.00", 0, 0}}));
        // The delete button is not limited to titles the clerk added: here it removes the one that
        // came from the invoice.
        EXPECT_TRUE(t.sbExcluirTitulo->Press());
        EXPECT_TRUE(titulos(t).empty());
    });
    EXPECT_TRUE(script.Done());
}

// An advance title taken at the loading stays through every category accepted, in blue and not
// editable; the document's titles are what it leaves.
TEST_F(OrdensTitulosXmlV3, AnAdvanceTitleSurvivesTheCategoryAndRefusesEditing) {
    // An advance of 300 to the same supplier and company, already paid on 05/11/2026. Accepting it
    // at loading makes it the first title in the grid.
    adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, parcela, numero_titulo, codigo_fornecedor, codigo_empresa, origem, valor, "
             "data_emissao, data_vencimento, data_baixa, situacao_aprovacao) VALUES (5120, 1, 'A5120', 9471, 1, 'A', 300, DATE '2026-11-01', "
             "DATE '2026-11-20', DATE '2026-11-05', 'A')");
    fakes::CTeFornecedor cte;
    cte.fatura = true;
    script.Expect("MessageDlg", QString::fromUtf8("Foi localizado um título de adiantamento"), int(mrYes));
    abre(fakes::DocumentoCTeFornecedor(cte), "CTE", [&](TelaV3& t) {
        const std::vector<Titulo> esperado{{"A5120", "20/11/2026", "300.00", 1, 1}, {"321", "15/12/2026", "550.00", 0, 0}};
        // The second pass shows that accepting the category again neither repeats the question,
        // for which the script has a single answer, nor deducts the advance twice: 850.00 - 300.00
        // stays 550.00 and does not become 250.00.
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            informa(t, "20/12/2026", "4851");
            EXPECT_EQ(titulos(t), esperado);
        }
        auto& g = *t.cxGridTitulos;
        EXPECT_FALSE(g.EditCell(0, "Valor", "1"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(titulos(t), esperado);
        EXPECT_EQ(g.ViewText(0, "AdiantamentoDescricao"), QStringLiteral("Adiantamento"));
        // CellStyle is asked by record and column, so the view row is translated first. The next
        // check, on the document's title, makes sure that blue marks the advance and not the whole
        // grid.
        EXPECT_EQ(g.CellStyle(g.RecordOfViewRow(0), g.ColumnIndex("Valor")).Text, QColor(Qt::blue));
        EXPECT_NE(g.CellStyle(g.RecordOfViewRow(1), g.ColumnIndex("Valor")).Text, QColor(Qt::blue));
        // The lock is per title: the document's own title can still be edited while the advance
        // beside it refuses.
        EXPECT_TRUE(g.EditCell(1, "NumeroDuplicata", "321-A"));
    });
    EXPECT_TRUE(script.Done());
}

}  // namespace mapeamentov3
