// The conference page of the purchase note as a clerk opens it on the demo's note 3920: its
// divergences (the mandatory one red), the physical reception against the note, and, for a
// company with the purchase console, what the console holds open and what it resolved.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/PdfTexto.h"
#include "platform/print/Report.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The SQL in these tests spells 3920 out, so a change of the demo note has to be made in those
// texts as well as here.
constexpr long long kNota = 3920;

// The tests prepare rows with adminSql, then open the screen with detalhe and check it inside the
// callback, while the form is alive. What the page should show must therefore be in the database
// before detalhe is called. Dialogs are answered by script, whose replies are queued before the
// action that raises them.
class ConferenciaNota : public purchasetest::TelaNotaEntrada {
protected:
    // The integracao_recurso rows go before the integracao_api row with the same id, so that a
    // reference between the two cannot stop the delete.
    void SetUp() override {
        iniciaClone("t_conferencia_nota_");
        adminSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 9950;"
                 "DELETE FROM velmo_mat.integracao_api WHERE id_integracao_api = 9950;"
                 "UPDATE velmo.config_velmo SET ativa_log_auditoria = 0");
    }
    // Writes 0 or 1 for company 1 and leaves it there, so the setting holds for each later detalhe
    // of the same test until console is called again. It comes before the form is opened.
    void console(int liga) {
        adminSql("UPDATE velmo_mat.nota_entrada_parametros SET utiliza_console_divergencia = " + std::to_string(liga) +
                 " WHERE codigo_empresa = 1");
    }
    // A console occurrence in `situacao` holding divergence 39201, its item in `item`.
    void ocorrencia(const char* situacao, const char* item = "P") {
        // The description row is shared by the cases and survives their clean-up, hence ON
        // CONFLICT DO NOTHING. The occurrence and its item are plain inserts under the fixed key
        // 3920, so an occurrence left by an earlier call has to be deleted before the next one.
        adminSql(std::string("INSERT INTO velmo_mat.ocorrencias_compras (id_ocorrencia_compra, descricao, tipo_divergencia) "
                             "VALUES (3920, 'Falta na recepção', 'NF') ON CONFLICT DO NOTHING;"
                             "INSERT INTO velmo_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, "
                             "id_ocorrencia_compra, situacao) VALUES (3920, 3920, 3920, '") +
                 situacao + "');INSERT INTO velmo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
                            "id_nota_entrada_divergencia, situacao) VALUES (3920, 3920, 39201, '" + item + "')");
    }
    // An ASSERT needs a function returning void, and a failed one returns from this helper alone:
    // the calling lambda goes on with its next line.
    static void abreConferencia(D& d) { ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia)); }
    // Leaving a note with divergences asks first; the clerk leaves.
    void deixaComDivergencias(D& d) {
        // The answer is queued only when the open note is in state D. A note the test has put in
        // state O leaves without the question, and an answer queued for it would stay unused. Call
        // this last in the callback, since the question comes as the form closes.
        if (d.Campo("SITUACAO").AsString() == QLatin1String("D"))
            script.Expect("MessageDlg", QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), int(mrYes));
    }
    // What the clerk reads in a column, row by row.
    static QStringList linhas(const Grid& g, const char* campo) {
        // Trimming lets the lists be compared without padding. It also takes off the indent of the
        // component names, so a check of the indent has to read ViewText directly, as the first
        // test does for MAMINHA DA ALCATRA.
        QStringList l;
        for (int r = 0; r < g.ViewRowCount(); ++r) l << g.ViewText(r, QString::fromLatin1(campo)).trimmed();
        return l;
    }
    // A column of the rows a list shows, beyond its visible ones.
    static QStringList campo(platform::db::DataSet& q, const char* nome) {
        // Walks the dataset itself, so the cursor moves and ends on the first record, wherever it
        // stood before. A check on another record needs its own Locate afterwards.
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) l << q.FieldByName(nome).AsString();
        q.First();
        return l;
    }
};

// Rows are checked by position: row 0 is the divergence of type O and row 1 that of type A, while
// in the reception row 0 is product 39201 and row 1 is 39203.
TEST_F(ConferenciaNota, TheNotesDivergencesShowWithTheMandatoryOneInRedAndTheReceptionComparedByProduct) {
    // This limit is the source of the tolerance column: the 2 stored here is read below as
    // "2,00%".
    adminSql("UPDATE velmo_ven.parametros SET limite_quebra_peso = 2 WHERE codigo_empresa = 1");
    detalhe(kNota, [&](D& d) {
        abreConferencia(d);
        // The test does not switch the console on, and without it the purchase order page stays
        // hidden and the reception is checked on the conference page itself.
        EXPECT_FALSE(d.tbsDivergenciaCompra->TabVisible());
        auto& lista = *d.view_Conferencia;
        ASSERT_EQ(lista.ViewRowCount(), 2);
        EXPECT_EQ(linhas(lista, "TIPO"), (QStringList{"O", "A"}));
        // CellStyle takes the row first and the column second. The type O row is the mandatory
        // one; the next line makes sure that red is not simply the colour of the whole list.
        EXPECT_EQ(lista.CellStyle(0, 1).Text, QColor(Qt::red));
        EXPECT_NE(lista.CellStyle(1, 1).Text, QColor(Qt::red));
        EXPECT_EQ(d.Q_Compra->FieldByName("SITUACAO").AsString(), QStringLiteral("P"));

        auto& recepcao = *d.view_RecepcaoFisica;
        EXPECT_TRUE(d.grpRecepcaoFisica->isVisibleTo(&d));
        ASSERT_EQ(recepcao.ViewRowCount(), 2);
        EXPECT_EQ(linhas(recepcao, "CODIGO_MATERIAL"), (QStringList{"39201", "39203"}));
        EXPECT_EQ(recepcao.ViewText(1, "NOME_MATERIAL"), QStringLiteral("39203 - COXAO DURO"));
        EXPECT_EQ(recepcao.ViewText(1, "TOLERANCIA").trimmed(), QStringLiteral("2,00%"));
        // The valor lambda reads the record the cursor is on, so without this Locate the figures
        // could be those of 39201.
        ASSERT_TRUE(d.Q_DivergenciaRecepcaoFisica->Locate("CODIGO_MATERIAL", "39203"));
        // Comparing the decimals as text checks their scale too: the billed quantity carries two
        // places, "10.00", and the received one none, "8".
        const auto valor = [&d](const char* campo) { return d.Q_DivergenciaRecepcaoFisica->FieldByName(campo).AsDecimal().toString(); };
        EXPECT_EQ(valor("QUANTIDADE_NOTA"), QStringLiteral("10.00"));
        EXPECT_EQ(valor("QUANTIDADE_RECEPCAO"), QStringLiteral("8"));
        // Received minus billed: 8 - 10 = -2, so a shortage is negative.
        EXPECT_EQ(valor("QUANTIDADE_DIFERENCA"), QStringLiteral("-2.00"));
        EXPECT_EQ(valor("PESO_DIFERENCA"), QStringLiteral("-20.000"));
        // A short weight reads red bold.
        const int difPeso = recepcao.ColumnIndex(QStringLiteral("view_RecepcaoFisicaPESO_DIFERENCA"));
        // The column is found by its name, so moving columns in the grid does not break the check.
        // Row 1 is product 39203, the one 20 short in weight.
        EXPECT_EQ(recepcao.CellStyle(1, difPeso).Text, QColor(Qt::red));
        // Bold is an optional, and comparing it with an engaged true also fails when the style
        // leaves it unset.
        EXPECT_EQ(recepcao.CellStyle(1, difPeso).Bold, std::optional<bool>(true));

        // The composed alcatra's component, received on its own, under the alcatra.
        EXPECT_TRUE(d.lvl_RecepcaoFisica2->isVisibleTo(&d));
        auto& componentes = *d.lvl_RecepcaoFisica2;
        ASSERT_EQ(componentes.ViewRowCount(), 1);
        EXPECT_EQ(componentes.ViewText(0, "NOME_MATERIAL"), QStringLiteral("    39202 - MAMINHA DA ALCATRA"));
        // No Locate is needed here: the level has just been checked to hold a single row.
        EXPECT_EQ(d.Q_DivergenciaRecepcaoFisicaDet->FieldByName("CODIGO_MATERIAL_PAI").AsString(), QStringLiteral("39201"));
        EXPECT_EQ(d.Q_DivergenciaRecepcaoFisicaDet->FieldByName("QTDE_RECEPCAO").AsDecimal().toString(), QStringLiteral("2"));
        EXPECT_EQ(d.Q_DivergenciaRecepcaoFisicaDet->FieldByName("PESO_RECEPCAO").AsDecimal().toString(), QStringLiteral("25.000"));
        deixaComDivergencias(d);
    });
}

// The cases run on one clone and nothing is undone between them, so their order matters. The
// second deletes composition 3921 and the level disappears; the third, still without it, brings
// the level back with romaneio_composicao = 1 alone; the fourth sets that flag to 0 and inserts
// composition 3923, which is then enough by itself.
TEST_F(ConferenciaNota, TheComponentsLevelShowsOnlyForANoteWithComposedItems) {
    const struct {
        const char* caso;
        const char* sql;
        bool visivel;
    } casos[] = {
        {"produto com composição", "", true},
        {"sem composição", "DELETE FROM velmo_ven.composicao WHERE id_composicao = 3921", false},
        {"romaneio por composição", "UPDATE velmo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 3923", true},
        {"composição com romaneio 0", "UPDATE velmo_ven.produto SET romaneio_composicao = 0 WHERE sequencial_produto = 3923;"
                                      "INSERT INTO velmo_ven.composicao VALUES (3923, 3923, 3922, 2)", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A case with an empty text sends no statement and sees the database as it stands.
        if (*c.sql) adminSql(c.sql);
        // The note is opened anew for each case, so that the screen loads the rows the case has
        // just changed.
        detalhe(kNota, [&](D& d) {
            abreConferencia(d);
            EXPECT_EQ(d.lvl_RecepcaoFisica2->isVisibleTo(&d), c.visivel);
            deixaComDivergencias(d);
        });
    }
}

// A divergence moves between the lists with its occurrence. While the occurrence is P or A, 39201
// leaves the note's list for the purchase order list and 39202 stays. Once it is R with the item
// approved, 39201 is back in the note's list, the purchase order list is empty and the resolved
// page has one row.
TEST_F(ConferenciaNota, WithTheConsoleEachSubPageListsWhatTheConsoleHoldsAndTheAnalysisButtonFollows) {
    console(1);
    const struct {
        const char* caso;
        const char* ocorrencia;  // nullptr: none
        // Used only when ocorrencia is not null, as the item is written by the same helper call.
        const char* item;
        // Besides the page, this decides how the note is left: deixaComDivergencias queues its
        // answer for D and none for O.
        const char* situacaoNota;
        QStringList nota;        // "Divergências Nota"
        QStringList compra;      // "Divergências Ordem Compra x Nota"
        // Whether the analysis button is enabled. It is checked in the cases with an empty list as
        // well, where the button is off but still reads "Enviar para Análise".
        bool envia;
        const char* legenda;
        QStringList resolvidas;  // situations on "Divergências Resolvidas pelo Console"
    } casos[] = {
        {"sem console", nullptr, "", "D", {"39201", "39202"}, {}, false, "Enviar para Análise", {}},
        {"pendente no console", "P", "P", "D", {"39202"}, {"39201"}, true, "Enviar para Análise", {}},
        {"enviada para análise", "A", "N", "O", {"39202"}, {"39201"}, true, "Desfazer Envio", {}},
        {"resolvida, item aprovado", "R", "A", "D", {"39201", "39202"}, {}, false, "Enviar para Análise", {"Aprovada"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts by removing the occurrence of the one before, because ocorrencia
        // inserts under the same key, and by writing the note's state, because the third case
        // leaves it at O.
        adminSql(std::string("DELETE FROM velmo_mat.nota_entrada_ocorrencia WHERE sequencial_nota_entrada = 3920;"
                             "UPDATE velmo_mat.nota_entrada SET situacao = '") + c.situacaoNota + "' WHERE sequencial_nota_entrada = 3920");
        if (c.ocorrencia) ocorrencia(c.ocorrencia, c.item);
        detalhe(kNota, [&](D& d) {
            abreConferencia(d);
            EXPECT_TRUE(d.tbsDivergenciaCompra->TabVisible());
            // With the console the reception group belongs to the purchase order page, so its
            // parent widget is checked and not only its visibility.
            EXPECT_EQ(d.grpRecepcaoFisica->parentWidget(), d.tbsDivergenciaCompra);
            EXPECT_EQ(campo(*d.Q_Compra, "ID_NOTA_ENTRADA_DIVERGENCIA"), c.nota);
            // The dataset was compared just above; the equal row count shows that the grid
            // displays all of its records.
            EXPECT_EQ(d.view_Conferencia->ViewRowCount(), c.nota.size());

            ASSERT_TRUE(testes::clicaAba(d.tbsDivergenciaCompra));
            EXPECT_EQ(campo(*d.Q_DivergenciaCompra, "ID_NOTA_ENTRADA_DIVERGENCIA"), c.compra);
            EXPECT_EQ(d.cxGridDBTableView1->ViewRowCount(), c.compra.size());
            // An empty list has no row 0 whose style could be read.
            if (!c.compra.isEmpty()) EXPECT_EQ(d.cxGridDBTableView1->CellStyle(0, 1).Text, QColor(Qt::red));
            EXPECT_EQ(d.b_EnviarAnalise->isEnabled(), c.envia);
            EXPECT_EQ(d.b_EnviarAnalise->text(), QString::fromUtf8(c.legenda));

            ASSERT_TRUE(testes::clicaAba(d.tbsDivergenciaResolvida));
            // The item is stored as 'A' and the grid shows it as "Aprovada", so the expected
            // values are the displayed words.
            EXPECT_EQ(linhas(*d.view_ItensOcorrencias, "SITUACAO"), c.resolvidas);
            if (!c.resolvidas.isEmpty()) {
                // The occurrence helper stores the type as 'NF' and the description as given; the
                // grid spells the type out and takes the description from the occurrence's own
                // row.
                EXPECT_EQ(d.view_ItensOcorrencias->ViewText(0, "TIPO_DIVERGENCIA"), QString::fromUtf8("Nota Entrada x Físico"));
                EXPECT_EQ(d.view_ItensOcorrencias->ViewText(0, "OCORRENCIA_COMPRA"), QString::fromUtf8("Falta na recepção"));
            }
            deixaComDivergencias(d);
        });
    }
}

// Only the note's state is changed, not its divergences, yet both read R, whereas the open note in
// the first test shows a P. The result thus follows from the closed note. No answer is queued on
// leaving, since the state is F and not D.
TEST_F(ConferenciaNota, AClosedNotesDivergencesReadResolvedWithOrWithoutTheConsole) {
    adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 3920");
    for (int liga : {0, 1}) {
        SCOPED_TRACE(liga);
        console(liga);
        detalhe(kNota, [&](D& d) {
            abreConferencia(d);
            EXPECT_EQ(d.view_Conferencia->ViewRowCount(), 2);
            EXPECT_EQ(campo(*d.Q_Compra, "SITUACAO"), (QStringList{"R", "R"}));
        });
    }
}

// The function is static and works from the note's key, so no form is opened. It is called before
// and after the link is made, and the second answer comes from the new row.
TEST_F(ConferenciaNota, TheNfeStateOfANoteIsItsLinkedNfesOrDWithoutOne) {
    EXPECT_EQ(D::retornaSituacaoNfe(kNota), QStringLiteral("D"));
    // The linked state is 'A', which differs from the "D" given without a link, so the second
    // check cannot pass on the default. The fiscal note is inserted before the purchase note
    // points to it.
    adminSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (3920, 'A');"
             "UPDATE velmo_mat.nota_entrada SET id_nota_fiscal = 3920 WHERE sequencial_nota_entrada = 3920");
    EXPECT_EQ(D::retornaSituacaoNfe(kNota), QStringLiteral("A"));
}

TEST_F(ConferenciaNota, TheProtocolPrintsEachPayableOfTheNoteWithThePayeesBankAndNoneWithoutTitles) {
    // The directory and the PDF in it are removed when this object is destroyed at the end of the
    // test.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("protocolo.pdf"));
    detalhe(3921, [&](D& d) {
        // Queued before the press, because the preview is modal and opens within it. The handler
        // saves the report while the preview is up and then sets a modal result to close it.
        script.ExpectModal("F_Preview", [&](Form& p) {
            d.ppProtocolo->SalvarPdf(pdf);
            p.SetModalResult(mrOk);
        });
        d.btnProtocolo->Press();
        EXPECT_TRUE(script.Done());
        // After the preview closes, the protocol's query must not be left open.
        EXPECT_FALSE(d.Q_Protocolo->Active());
    });
    const QString texto = testpdf::textoDoPdf(pdf);
    for (const char* parte : {"Protocolo de Pagamento", "3921/1", "3921/2", "Primeira parcela", "Segunda parcela", "450,00",
                              "Distribuidora Serra Azul Ltda", "39.200.001/0001-15", "1 - Banco do Brasil S.A.", "39201", "Vendedor:",
                              "Marcos Teixeira"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("3921/A"))) << "an advance is no part of the protocol";
    // One due date label for each of the instalments 3921/1 and 3921/2; a third printed payable
    // would raise the count.
    EXPECT_EQ(texto.count(QStringLiteral("Vencimento:")), 2);

    // Without seller or bank the parts are left out; with only advances there is nothing to print.
    adminSql("UPDATE velmo_mat.fornecedor SET nome_vendedor = NULL, codigo_banco = 0 WHERE codigo_fornecedor = 3920");
    // The second print goes to the same path, which is why the text of the first was read before
    // this point.
    detalhe(3921, [&](D& d) {
        script.ExpectModal("F_Preview", [&](Form& p) {
            d.ppProtocolo->SalvarPdf(pdf);
            p.SetModalResult(mrOk);
        });
        d.btnProtocolo->Press();
    });
    const QString semBanco = testpdf::textoDoPdf(pdf);
    EXPECT_FALSE(semBanco.contains(QStringLiteral("Vendedor:"))) << semBanco.toStdString();
    EXPECT_FALSE(semBanco.contains(QString::fromUtf8("Agência:"))) << semBanco.toStdString();
    // The two checks above look for missing text and would also pass on an empty page; this one
    // proves that the protocol was printed.
    EXPECT_TRUE(semBanco.contains(QStringLiteral("3921/2"))) << semBanco.toStdString();
    adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar IN (3921, 3922)");
    detalhe(3921, [&](D& d) {
        // No preview is queued here: with both titles gone the button answers with this message
        // alone.
        script.Expect("MessageDlg", QString::fromUtf8("Não existe Protocolo a ser impresso!"), int(mrOk));
        d.btnProtocolo->Press();
        EXPECT_TRUE(script.Done());
    });
}

}  // namespace

namespace {

// What the demo note's conference compares besides its product reception (keys 4300 to 4329): a
// material counted at the reception, a re-billed bulletin order that skipped it, a returned lot
// of the alcatra's component, an issued return note, and a closed physical conference of the
// console for the note's delivered order.
const char kFontes[] =
    "INSERT INTO velmo_ven.item_recepcao_material (id_recepcao_produto, codigo_material, quantidade, peso) VALUES (3920, '39203', 1, 10);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente)"
    " SELECT g, 1, (SELECT min(codigo_cliente) FROM velmo_fin.cliente) FROM generate_series(4300, 4301) g;"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_expedido,"
    " tipo_unidade_medida) VALUES (4301, 4301, 3923, 15, 2, 'P');"
    "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada, refaturamento,"
    " gera_recepcao_fisica) VALUES (4300, 4300, 3920, 1, 0);"
    "INSERT INTO velmo_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (4300, 4301);"
    "INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto,"
    " quantidade, peso) VALUES (4300, 4300, 3922, 1, 3);"
    "INSERT INTO velmo_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (4300, 4300);"
    "INSERT INTO velmo_ven.item_lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev_item, quantidade, peso) VALUES (4300, 4300, 1, 3);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, situacao) VALUES (4300, 'I'), (4301, 'G');"
    "INSERT INTO velmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (4300, 4300), (4301, 4301);"
    "INSERT INTO velmo_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES (3920, 4300), (3920, 4301);"
    "INSERT INTO velmo_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material, quantidade_caixa_digitada,"
    " quantidade_digitada) VALUES (4300, 4300, '39203', 1, 10), (4301, 4301, '39203', 5, 50);"
    "INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor) VALUES (2026, 4300, 1, 2501);"
    "INSERT INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (3920, 2026, 4300);"
    "INSERT INTO velmo_mat.conferencia_fisica_oc (id_conferencia_fisica_oc, codigo_empresa, codigo_fornecedor, serie, nota,"
    " numero_ordem_compra, ano_ordem_compra, usuario_fechamento, data_fechamento) VALUES"
    " (4300, 1, 2501, '1', 3920, 4300, 2026, 'CONFERENTE', velmo.sysdate()), (4301, 1, 2501, '1', 3920, 4300, 2026, NULL, NULL);"
    "INSERT INTO velmo_mat.item_conferencia_fisica_oc (id_conferencia_fisica_oc, codigo_material, nome_material, unidade_medida,"
    " quantidade_conferida) VALUES (4300, NULL, 'PALETE DE MADEIRA', 'UN', 3), (4300, '39203', 'COXAO DURO', 'KG', 9),"
    " (4300, NULL, 'CAIXA VAZIA', 'UN', 0), (4301, NULL, 'GANCHO', 'UN', 4);";

}  // namespace

// Each source counts on the note's material it belongs to: the counted material and the returned
// lot as received, the re-billed order as re-billing, the issued return note (not the one still
// unissued) as returned; the component's lot under the alcatra; with the console, the unnamed
// lines of the closed conference.
TEST_F(ConferenciaNota, EverySourceOfTheConferenceCountsOnTheNotesMaterialItBelongsTo) {
    // Loaded once for both rounds, since the inserts use fixed keys and a second run would repeat
    // them. The rounds differ only in the console setting, so the figures below must be equal in
    // both.
    adminSql(kFontes);
    for (int liga : {0, 1}) {
        SCOPED_TRACE(liga);
        console(liga);
        detalhe(kNota, [&](D& d) {
            abreConferencia(d);
            // With the console the conference is split into sub-pages, and the note's own page is
            // brought up first.
            if (liga) ASSERT_TRUE(testes::clicaAba(d.tbsDivergenciaNota));
            auto& q = *d.Q_DivergenciaRecepcaoFisica;
            ASSERT_TRUE(q.Locate("CODIGO_MATERIAL", "39203"));
            // Captures the dataset, not a record: after the later Locate the same lambda reads
            // product 39201.
            const auto valor = [&q](const char* campo) { return q.FieldByName(campo).AsDecimal().toString(); };
            // The demo reception of 8 plus the 1 counted as material makes 9, and 80 kg plus 10
            // make 90. The 9 of the console's closed conference carry the code 39203 but are not
            // added: the result is the same with the console on.
            EXPECT_EQ(valor("QUANTIDADE_RECEPCAO"), QStringLiteral("9"));
            EXPECT_EQ(valor("PESO_RECEPCAO"), QStringLiteral("90.000"));
            // The re-billed item is in unit 'P': its 2 dispatched count as the quantity and its 15
            // as the weight.
            EXPECT_EQ(valor("QUANTIDADE_REFATURAMENTO"), QStringLiteral("2.000"));
            EXPECT_EQ(valor("PESO_REFATURAMENTO"), QStringLiteral("15.000"));
            // Only return note 4300, whose outgoing note is in state 'I', counts. With 4301 as
            // well, in state 'G', the totals would be 6 and 60.
            EXPECT_EQ(valor("QUANTIDADE_DEVOLUCAO"), QStringLiteral("1.000"));
            EXPECT_EQ(valor("PESO_DEVOLUCAO"), QStringLiteral("10.000"));
            // 9 received and 2 re-billed against 10 billed and 1 returned; 105 kg against 90.
            EXPECT_EQ(valor("QUANTIDADE_DIFERENCA"), QStringLiteral("2.000"));
            EXPECT_EQ(valor("PESO_DIFERENCA"), QStringLiteral("15.000"));
            ASSERT_TRUE(q.Locate("CODIGO_MATERIAL", "39201"));
            // The returned lot belongs to component 39202 and does not raise the received quantity
            // of its parent.
            EXPECT_EQ(valor("QUANTIDADE_RECEPCAO"), QStringLiteral("0"));

            auto& det = *d.Q_DivergenciaRecepcaoFisicaDet;
            ASSERT_TRUE(det.Locate("CODIGO_MATERIAL", "39202"));
            EXPECT_EQ(det.FieldByName("CODIGO_MATERIAL_PAI").AsString(), QStringLiteral("39201"));
            // The 2 pieces and 25 kg of the demo reception plus the returned lot's 1 piece and 3
            // kg give 3 and 28.
            EXPECT_EQ(det.FieldByName("QTDE_RECEPCAO").AsDecimal().toString(), QStringLiteral("3"));
            EXPECT_EQ(det.FieldByName("PESO_RECEPCAO").AsDecimal().toString(), QStringLiteral("28.000"));
            // One comparison covers both rounds: the pallet must be listed with the console and
            // absent without it. It comes from conference 4300, which has a closing user and date,
            // and it has no material code.
            EXPECT_EQ(linhas(*d.lvl_RecepcaoFisica2, "NOME_MATERIAL").contains(QStringLiteral("PALETE DE MADEIRA")), liga == 1);
            // The hook is in conference 4301, which has neither closing user nor closing date.
            EXPECT_FALSE(linhas(*d.lvl_RecepcaoFisica2, "NOME_MATERIAL").contains(QStringLiteral("GANCHO")));
            // This line is in the closed conference, but its counted quantity is 0.
            EXPECT_FALSE(linhas(*d.lvl_RecepcaoFisica2, "NOME_MATERIAL").contains(QStringLiteral("CAIXA VAZIA")));
            deixaComDivergencias(d);
        });
    }
}
