// The purchase-note screen on a clone of the demo, opened from its header module as a clerk
// does: new, change, view only and delete; the header's checks; save, save and new, and close in
// their steps; the reclassification post inside the save against a REST peer on 127.0.0.1; the
// item search and marks; the dialogs found by name; the schema that widens the note and item
// records (twice the same, the freight bill's note still saved); opening by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLayout>

#include "TelaNotaEntrada.h"
#include "fixtures/FakeItemNotaEntrada.h"
#include "fixtures/FakeRest.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/TestDb.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Erro.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_NotaEntrada.h"
#include "platform/rtl/ScopeExit.h"
#include "purchase/U_Consulta_Divergencia_Baixar.h"
#include "purchase/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using fakes::FakeRest;
using purchase::TF_Nota_Entrada_Detalhe_Novo;
using purchase::TF_Nota_Entrada_Novo;
using D = TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The demo's open note 2501 (number 10, three items, 25001 composed) and closed note 2502.
constexpr long long kAberta = 2501, kFechada = 2502;
// The demo's open purchase note 2701, still without items (its party may change).
constexpr long long kCompra = 2701;
// The peer's accepting answer. Acceptance is read from the body's status, not from the HTTP code:
// the refused case of the commit-step test also answers 200, but with another status and a
// message.
const char kOk[] = R"({"status":"OK","message":"x"})";

// Fixture of the tests below. Each one works on its own clone, mostly in three moves: adminSql
// arranges the data, detalhe opens the screen on a note and runs the steps, and nota or valorSql
// reads back what was really stored. Dialogs have to be announced to script before the action that
// opens them, and script.Done() then shows that they came up.
class NotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    // The clone comes first because the statements after it run on it. With the demo's own service
    // rows gone, the integration rows present are those a test adds through webhook(), so a test
    // without that call has no service to post to. The audit log is switched off as well.
    void SetUp() override {
        iniciaClone("t_nota_entrada_");
        // The demo's own webhook service gives way to the test's peer.
        adminSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 9950;"
                 "DELETE FROM velmo_mat.integracao_api WHERE id_integracao_api = 9950;"
                 "UPDATE velmo.config_velmo SET ativa_log_auditoria = 0");
    }
    // The fake item dialog is taken out of the registry after every test, although a single test
    // registers it, so that its name cannot reach a later test in the same process. This happens
    // before the base class tears down.
    void TearDown() override {
        fakes::FakeItemNotaEntrada::Remove();
        TelaNotaEntrada::TearDown();
    }
    // On the list the case opened (a new one when none is): a case may work on the list too.
    void detalhe(long long chave, const std::function<void(D&)>& passos) {
        // Takes the place of the base's detalhe for the tests here. A list that is already open is
        // used again and keeps the rows it has read, so a test that changes the stored note or the
        // settings between two rounds calls abreModulo() itself before coming here.
        if (!modulo) abreModulo();
        naLista(chave, passos);
    }
    // A note of a paper model, whose number and series no access key repeats.
    static std::string notaEmPapel(long long chave) {
        // Gives SQL text and runs nothing. The text ends in a semicolon but does not begin with
        // one, so whatever is put before it must close its own statement, as advertenciaNoConsole
        // and the update in the offset test do.
        return "UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '01', id_modelo_documento_efd = 2703, chave_acesso = NULL "
               "WHERE sequencial_nota_entrada = " + std::to_string(chave) + ";";
    }
    // Another series typed on the NF-e 2501, with the key of the document in that series.
    void digitaSerie(D& d, const char* serie) {
        // Builds the 44 digits from the stored key: 22 characters kept from the left, the series
        // padded to three, 18 characters from position 26, then the check digit over those 43.
        // Series "7" puts "007" in positions 23 to 25. The key is typed before the series. Note
        // 2501 is fixed in the query, so the helper fits no other note.
        digita(d, d.DBEdit_ChaveAcessoNFe,
               QString::fromStdString(valorSql(std::string("SELECT c || velmo_mat.digito_chave_nfe(c) FROM (SELECT left(chave_acesso, 22) || "
                                                           "lpad('") + serie + "', 3, '0') || substr(chave_acesso, 26, 18) AS c "
                                               "FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2501) k")));
        digita(d, d.DBEdit3, QString::fromLatin1(serie));
    }
    // Types as the clerk does: enter the field, type, and move on to DBEdit11 so that the field's
    // exit runs. It does not tell whether the exit let the focus go, so tests that expect a
    // refusal make these calls themselves and check the result of SetActiveControl. For DBEdit11
    // itself the focus stays where it is, and its exit waits for the next field entered.
    static void digita(D& d, DBEdit* campo, const QString& texto) {
        d.SetActiveControl(campo);
        campo->TypeText(texto);
        d.SetActiveControl(d.DBEdit11);
    }
    // The webhook service at the peer, with its resource; the reception of note 10 brings the
    // child 2504 of a composition whose parent material (25001) the note brings.
    void webhook() {
        // Call it once per test: the ids are fixed and the inserts have no conflict clause. The
        // service, its resource and the peer's address hang together through id 9850. The
        // reception repeats number 10, series 1 and supplier 2501 of the open note, and its one
        // item is child product 2504, with weight 1.5 and quantity 3.
        adminSql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (9850, 'QuorvaneWebhooks', '" + peer.base() +
                 "');"
                 "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
                 "VALUES (9850, 9850, 'Reclassificacao', 'Reclassificacao');"
                 "INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade) "
                 "VALUES (2501, 2501, 2504, 2);"
                 "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, "
                 "codigo_fornecedor) VALUES (2501, 1, velmo.sysdate(), 10, '1', 2501);"
                 "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso, "
                 "quantidade, codigo_almoxarifado) VALUES (2501, 2501, 2504, 1.5, 3, 2501)");
    }

    // An advertence of the note that the purchase console still holds: the save's validation
    // leaves the note "V" (not closed) and opens no viewer.
    static std::string advertenciaNoConsole(long long chave) {
        // One number serves as the id in all three tables: the note's key times ten plus nine, so
        // 2501 gives 25019 and 2704 gives 27049. The three rows are linked by it, and ON CONFLICT
        // DO NOTHING lets the text run again on a note that already has them. Like notaEmPapel
        // this only returns SQL, ending in a semicolon.
        const std::string k = std::to_string(chave), id = std::to_string(chave * 10 + 9);
        return "INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, situacao, "
               "tipo_divergencia, descricao) VALUES (" + id + ", " + k + ", 'A', 'P', 'PR', 'Preço acima do da ordem de compra') "
               "ON CONFLICT DO NOTHING;"
               "INSERT INTO velmo_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada) VALUES (" + id + ", " + k +
               ") ON CONFLICT DO NOTHING;"
               "INSERT INTO velmo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
               "id_nota_entrada_divergencia, situacao) VALUES (" + id + ", " + id + ", " + id + ", 'P') ON CONFLICT DO NOTHING;";
    }

    // googletest builds a new fixture object for each test, so the recorded requests start empty
    // there. Inside a loop over cases they add up, which is why the commit-step test compares the
    // count before and after.
    FakeRest peer;
};

}  // namespace

// Key 0 in the company combo stands for all companies, and a note needs one. The refusal is
// checked on three sides: the message, the combo, which falls back to company 1, and the dataset,
// which stays in Browse because no insert was begun.
TEST_F(NotaEntrada, AllCompaniesRefusesANewNoteAndOpensNothing) {
    auto& m = abreModulo();
    ASSERT_TRUE(m.Combo_Empresa->ChooseKey(0));
    script.Expect("MessageBox", QStringLiteral("Empresa não foi selecionada."), IDOK);
    m.B_Novo->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().caption, QStringLiteral("Informação"));
    EXPECT_EQ(m.Combo_Empresa->KeyValue().toInt(), 1);
    EXPECT_EQ(m.Q_Nota_Entrada->State(), platform::db::DataSetState::Browse);
}

// The reference picture of an open note: what state, colours, captions, item rows and tabs look
// like before any test changes a setting. A failure here usually means that the opening itself
// changed, so look at it before the narrower tests.
TEST_F(NotaEntrada, ChangeOpensTheOpenNoteInEditOnTheItemsTab) {
    detalhe(kAberta, [](D& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes Nota Entrada"));
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
        EXPECT_FALSE(d.DBEdit5->isEnabled());
        EXPECT_EQ(ColorOf(d.DBEdit5), clMenu());
        EXPECT_EQ(d.DBEdit4->text(), QStringLiteral("10"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Fornecedor"));
        EXPECT_EQ(d.DBText1->text(), QStringLiteral("Frigorífico Campo Verde Ltda"));
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Fechar Nota"));
        EXPECT_EQ(d.b_conferir_nota->toolTip(), QStringLiteral("Fecha/Reabre a Nota"));
        // The same 193 is the width to which the description column of the physical-reception grid
        // returns in the conference-tab test.
        EXPECT_EQ(d.v_larguracoluna, 193);
        ASSERT_EQ(d.view_ItensEntrada->ViewRowCount(), 3);
        EXPECT_EQ(d.view_ItensEntrada->ViewText(0, "NOME_MATERIAL"), QStringLiteral("FILE MIGNON"));
        // The first item is the composed one (25001) and carries the mark that the
        // reclassification depends on; the second is a plain item.
        EXPECT_EQ(d.view_ItensEntrada->ViewValue(0, "ITEM_COMPOSTO").toInt(), 1);
        EXPECT_EQ(d.view_ItensEntrada->ViewValue(1, "ITEM_COMPOSTO").toInt(), 0);
        EXPECT_EQ(d.view_ItensEntrada->ViewText(0, "VALOR_TOTAL"), QStringLiteral("60,00"));
        // The captions are gathered from all pages without looking at TabVisible. The invoice page
        // is in this list although the category's setting decides whether its tab shows.
        QStringList abas;
        for (auto* p : d.PageControl1->Pages()) abas << p->Caption();
        EXPECT_EQ(abas.join('|'), QStringLiteral("I&tens|Imp&ostos|Rateio de Frete|Fin&anceiro|Histórico do Bem|Invoices|"
                                                 "Documentos Relacionados|Anexos|Conferência"));
        EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
    });
}

// The payables screen finds the note through NotaEntradaDoTitulo() while the note's screen is up.
// The same insertion is made twice, once inside detalhe and once after it, to show that the link
// exists only as long as the screen does.
TEST_F(NotaEntrada, APayableOpenedWhileTheNoteIsUpTakesTheNotesHeader) {
    // Opens the payables list, starts an insert so that the new record gets its defaults, lets the
    // caller check them, and cancels before freeing the form. Nothing is stored, so it can run
    // while the note is in edit.
    const auto tituloNovo = [](const std::function<void(platform::db::Query&)>& confere) {
        auto* lista = Form::Create<payables::TF_Titulo_Pagar>(nullptr);
        auto& q = *lista->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE")).setValue(1);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
        q.Open();
        q.Insert();
        confere(q);
        q.Cancel();
        lista->Free();
    };
    detalhe(kAberta, [&](D& d) {
        tituloNovo([&d](platform::db::Query& q) {
            EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), kAberta);
            EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsDecimal(), d.Campo("VALOR_TOTAL").AsDecimal());
        });
    });
    // The pointer has to be null once the screen is closed. Left behind, it would give the next
    // payable, whatever its origin, the header of a note nobody is looking at.
    EXPECT_EQ(payables::NotaEntradaDoTitulo(), nullptr);
    tituloNovo([](platform::db::Query& q) {
        EXPECT_TRUE(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull());
        EXPECT_NE(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
    });
}

// Both halves run on the same list. The first show locks the buttons and grids for lack of the
// right; the second, with the right back, must undo that lock, or a new note would open with dead
// controls.
TEST_F(NotaEntrada, WithoutTheUpdateRightTheNoteIsViewOnlyUntilTheNextNewNote) {
    // The rights are set through db(), the connection the screen works on, and not through the
    // administrative one.
    db().exec("CALL velmo.pkg_velmo__set_direitos(0, 1, 0)");
    detalhe(kAberta, [](D& d) {
        // Only named buttons are compared, and B_Sair must be the one left enabled, so a button
        // added to the screen later is covered by this check without being listed.
        for (auto* b : d.findChildren<SpeedButton*>())
            if (!b->objectName().isEmpty()) EXPECT_EQ(b->isEnabled(), b == d.B_Sair) << b->objectName().toStdString();
        for (auto* g : d.findChildren<DBGrid*>()) EXPECT_TRUE(g->ReadOnly) << g->objectName().toStdString();
    });
    db().exec("CALL velmo.pkg_velmo__set_direitos(0, 0, 0)");
    detalhe(0, [](D& d) {
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Insert);
        EXPECT_TRUE(d.b_conferir_nota->isEnabled());
        EXPECT_TRUE(d.b_add_item->isEnabled());
        EXPECT_FALSE(d.view_ItensEntrada->ReadOnly);
        EXPECT_TRUE(d.DBEdit5->isEnabled());
        EXPECT_EQ(d.Campo("SITUACAO").AsString(), QStringLiteral("A"));
        EXPECT_EQ(d.Campo("CODIGO_EMPRESA").AsInteger(), 1);
    });
}

// Deleting is tried twice, first answered No and then Yes. The items have to go with the note, and
// the webhook peer must hear nothing although everything for a post is in place.
TEST_F(NotaEntrada, DeleteAsksAndRemovesTheNoteWithItsItemsWithoutAPost) {
    webhook();
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, kOk});
    auto& m = abreModulo();
    // Shown once, the screen has its commit step; the note is one a closing would post.
    detalhe(kAberta, [](D&) {});
    ASSERT_TRUE(m.Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kAberta));
    // These two values are set by hand to put the screen in the condition of a note about to be
    // posted; "S" is also what a save that closes the note leaves in EnviaWebHooks. With the peer
    // ready to answer OK, an empty request list shows that the deletion itself keeps from posting.
    m.Detalhe()->Tipo_Operacao = QStringLiteral("I");
    m.Detalhe()->EnviaWebHooks = QStringLiteral("S");
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrNo));
    m.B_Exclui->Press();
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2501"), "1");
    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
    m.B_Exclui->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2501"), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 2501"), "0");
    EXPECT_TRUE(peer.requests().empty());
}

// The header's checks before it is stored, each refusing with its message and leaving nothing written.
TEST_F(NotaEntrada, TheHeaderIsRefusedForItsCategoryAndForARejectedAccessKey) {
    // Three categories for three answers: 2590 is not active, 2591 is restricted and lists no
    // user, 2592 is restricted and lists the session's user, stored in upper case.
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa) VALUES (2590, 'Inativa', 0);"
             "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, utiliza_permissao_usuario) "
             "VALUES (2591, 'Restrita', 1, 1), (2592, 'Restrita ao usuário', 1, 1);"
             "INSERT INTO velmo_mat.categoria_entrada_usuario VALUES (2592, upper('" +
             valorSql("SELECT session_user") + "'))");
    const QString permissao = QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
    const QString chave = QStringLiteral("41261225010001000148550010000000101000000107");
    // recusa holds the message expected, and an empty one means that the header is stored. The
    // same inactive category gives two texts: a new note hears that it is not active, a stored one
    // that the user has no permission.
    const struct {
        const char* caso;
        bool nova;
        int categoria;
        const char* erroChave;
        QString recusa;
    } casos[] = {
        {"categoria inativa numa nota nova", true, 2590, "N", QStringLiteral("Categoria informada não está ativa!")},
        {"categoria inativa numa nota gravada", false, 2590, "N", permissao},
        {"categoria de outros usuários", false, 2591, "N", permissao},
        {"categoria do usuário", false, 2592, "N", QString()},
        {"chave cancelada", false, 2501, "CANCELADA", QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + chave +
                                                           QStringLiteral(" pois ela se encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! ")},
        {"chave não localizada", false, 2501, " NÃO LOCALIZADA ", QStringLiteral("pois ela se encontra com a situação NÃO LOCALIZADA")},
        {"chave válida", false, 2501, "N", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto& m = abreModulo();
        auto& q = *m.Q_Nota_Entrada;
        // Read again in every round, because an accepted case changes the note: after "categoria
        // do usuário" the stored category is 2592, and that is what the next refusal must leave in
        // place.
        const std::string antes = nota(kAberta, "id_categoria_nota_entrada, chave_acesso");
        // The state of the access key is planted directly, with no consultation. "N" lets the note
        // pass and any other text of the table refuses it. The value with blanks at both ends
        // shows that they are cut: the message expected has one space before NÃO LOCALIZADA.
        m.Detalhe()->ErroChaveAcessoSefaz = QString::fromUtf8(c.erroChave);
        if (c.nova) {
            q.Insert();
            q.FieldByName("CODIGO_FORNECEDOR").SetValue(2501);
            q.FieldByName("CODIGO_MODELO_DOCUMENTO").SetValue(QStringLiteral("01"));
        } else {
            ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_ENTRADA", kAberta));
            q.Edit();
            q.FieldByName("CHAVE_ACESSO_NFE").SetValue(chave);
        }
        q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(c.categoria);
        if (!c.recusa.isEmpty()) script.Expect("MessageDlg", c.recusa, int(mrOk));
        bool recusada = false;
        try {
            // The steps of a save, by hand: open the transaction, post, apply, commit, and only
            // then CommitUpdates, so the cached changes are given up for good once the database
            // has them. A check that refuses raises EAbort on the way.
            db().startTransaction();
            q.Post();
            q.ApplyUpdates();
            db().commit();
            q.CommitUpdates();
        } catch (const rtl::EAbort&) {
            recusada = true;
            // After a refusal the database is rolled back first, then the record's edit is
            // cancelled and the cached updates are dropped. Without the last two the refused
            // values would still be pending in the dataset.
            db().rollback();
            q.Cancel();
            q.CancelUpdates();
        }
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(recusada, !c.recusa.isEmpty());
        if (recusada) EXPECT_EQ(nota(kAberta, "id_categoria_nota_entrada, chave_acesso"), antes);
        else EXPECT_EQ(nota(kAberta, "id_categoria_nota_entrada, chave_acesso"), std::to_string(c.categoria) + "|" + chave.toStdString());
    }
}

// Two refusals one after the other on the same screen, the series first and the requester second.
// The stored note is read after each, because the cost tab saves on its own and could have written
// the header before the second check was reached.
TEST_F(NotaEntrada, SavingWithoutRequesterOrOrderIsRefusedAndNothingIsWritten) {
    // The requester shows where the divergence workflow is on and the category needs no order.
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_funcionario = NULL WHERE sequencial_nota_entrada = 2501;"
             "INSERT INTO velmo_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, descricao, ativo) "
             "VALUES (1, 1, 'Divergências de notas de entrada', 1);"
             "UPDATE velmo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0 WHERE id_categoria_nota_entrada = 2501");
    detalhe(kAberta, [this](D& d) {
        ASSERT_TRUE(d.GroupBox1->isVisible() && d.panel_Solicitante->isVisible());
        // The series is changed without its access key, unlike digitaSerie, so key and series
        // disagree and the save refuses it.
        digita(d, d.DBEdit3, QStringLiteral("2"));
        // The cost tab saves the note to generate its lines: the typed series is refused there first.
        script.Expect("MessageDlg", QStringLiteral("Série inválida"), int(mrOk));
        testes::clicaAba(d.TabSheetCusto);
        EXPECT_TRUE(script.Done());
        // The requester is NULL and adds nothing to the text, so "1" alone says two things: the
        // series is the old one and the requester is still empty.
        EXPECT_EQ(nota(kAberta, "serie, codigo_funcionario"), "1");
        script.Expect("MessageDlg", QStringLiteral("Informe o solicitante da ordem de compra!"), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        EXPECT_TRUE(d.isVisible());
        // The refusal leads the clerk to the field at fault: the items tab, which holds the
        // requester, becomes the active page and DBEdit11 takes the focus.
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
        EXPECT_EQ(d.ActiveControl(), d.DBEdit11);
        EXPECT_EQ(nota(kAberta, "serie, codigo_funcionario"), "1");
    });
}

// Three saves and one log line: a save without a change writes none, changing 10 to 11 writes one
// with both numbers, and the insertion of number 77 adds none.
TEST_F(NotaEntrada, AChangedNumberOfAStoredNoteIsLoggedOnce) {
    const std::string linhas = "SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Entrada_Detalhe' AND action = 'update'";
    // The note keeps an advertence, so its saves leave it open; a paper note, whose number no
    // access key repeats.
    adminSql(advertenciaNoConsole(kAberta) + notaEmPapel(kAberta));
    detalhe(kAberta, [](D& d) { d.B_Grava->Press(); });
    EXPECT_EQ(valorSql(linhas), "0");
    detalhe(kAberta, [](D& d) {
        digita(d, d.DBEdit4, QStringLiteral("11"));
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(nota(kAberta, "nota_entrada"), "11");
    ASSERT_EQ(valorSql(linhas), "1");
    const std::string usuario = valorSql("SELECT upper(session_user)");
    // The query has no key, so it depends on the assertion above that exactly one line exists. The
    // day comes from the server, not from the machine that runs the test, because the two can
    // differ around midnight.
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo.log_velmo WHERE form = 'F_Nota_Entrada_Detalhe'"),
              "(Alteração) Numero Antigo da Nota: 10 - Numero Novo da Nota: 11 - Usuário: " + usuario +
                  " - Data: " + hojeNoServidor().toString("dd/MM/yyyy").toStdString());
    // A new note is logged by nobody.
    detalhe(0, [](D& d) {
        // The least a new note needs to be stored here: supplier, document model, requester and
        // number. Model 01 is a paper one, so no access key is asked.
        digita(d, d.DBEdit1, QStringLiteral("2501"));
        digita(d, d.DBEdtModeloDocumento, QStringLiteral("01"));
        digita(d, d.DBEdit11, QStringLiteral("2501"));
        digita(d, d.DBEdit4, QStringLiteral("77"));
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    // Without divergences the save's validation closes the new note.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE nota_entrada = 77 AND situacao = 'F' AND codigo_empresa = 1"), "1");
    EXPECT_EQ(valorSql(linhas), "1");
}

// The button would normally go on to an empty note. When the closing leaves divergences it must
// stay on the saved one, in edit, with the database at "D", so that the clerk can work on them.
TEST_F(NotaEntrada, SaveAndNewKeepsANoteTheClosingLeftWithDivergences) {
    purchase::RegistraNotaEntradaDetalhe();
    // A mandatory divergence the validation keeps: the closing leaves the note "D".
    adminSql("INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, situacao, "
             "tipo_divergencia, descricao, valor_a, valor_b) VALUES (25019, 2501, 'O', 'P', 'QT', 'Quantidade acima da ordem', '1', '2')");
    detalhe(kAberta, [this](D& d) {
        // The viewer of the divergences is modal and comes up inside the press of B_Novo, so its
        // handler is announced first and closes it with its own exit button.
        script.ExpectModal("F_Consulta_Divergencia_Detalhe_Novo", [](Form& f) {
            static_cast<purchase::TF_Consulta_Divergencia_Detalhe_Novo&>(f).B_Sair->Press();
        });
        d.B_Novo->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(d.Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), kAberta);
        EXPECT_EQ(nota(kAberta, "situacao"), "D");
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Fechar Nota"));
        // Leaving it asks about the divergences; No keeps it in edit.
        script.Expect("MessageDlg", QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), int(mrNo));
        d.B_Sair->Press();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        script.Expect("MessageDlg", QStringLiteral("Ainda possue(m) divergência(s)"), int(mrYes));
        // The timer is started by hand to show that leaving the screen stops it. Left running, it
        // would fire for a screen that has been closed.
        d.TimerSefaz->SetEnabled(true);
        sai(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.TimerSefaz->Enabled());
    });
    EXPECT_EQ(nota(kAberta, "situacao"), "D");
}

// Leaving is held back by a question in two cases: an invoice sum that differs from the total, and
// data changed but not saved. In both the answer that declines keeps the screen open.
TEST_F(NotaEntrada, AnInvoiceSumOtherThanTheTotalAsksBeforeClosing) {
    // A category of imports with invoices shows the invoice tab.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET utiliza_invoice = 1 WHERE id_categoria_nota_entrada = 2501");
    // The note's total is 100, so 90 and 110 try a difference on each side, and both must ask. At
    // exactly 100, further down, the screen closes without a word.
    for (const char* soma : {"90", "110"}) {
        SCOPED_TRACE(soma);
        detalhe(kAberta, [this, soma](D& d) {
            d.valor_total_invoice = QString::fromLatin1(soma);  // the invoice grid's footer
            script.Expect("MessageDlg", QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"),
                          int(mrNo));
            d.B_Sair->Press();
            EXPECT_TRUE(d.isVisible());
            d.valor_total_invoice = QStringLiteral("100");
            d.B_Sair->Press();
            EXPECT_FALSE(d.isVisible());
        });
    }
    // Changed data is asked about; Cancel keeps the screen.
    detalhe(kAberta, [this](D& d) {
        digita(d, d.DBEdit3, QStringLiteral("2"));
        script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrCancel));
        d.B_Sair->Press();
        EXPECT_TRUE(d.isVisible());
    });
}

// One table for the whole decision. A post goes out only when the clerk presses the close or
// reopen button, the service has an address, the note really reaches "F" or returns to "A", and it
// has a composed item. The other rows each take one of these conditions away.
TEST_F(NotaEntrada, TheCommitStepPostsOnlyForAClosedOrReopenedNoteWithComposedItems) {
    const struct {
        const char* caso;
        bool registrado;
        const char* situacao;  // stored before
        // True presses the close/reopen button and false the save button. Both can take an open
        // note to "F", since the save validates and closes too, but the plain save posts nothing.
        bool fecha;            // the clerk presses "&Fechar Nota" / "&Reabrir Nota" (else "&Grava")
        bool advertencia;      // the console holds an advertence of the note
        bool composto;
        std::string resposta;
        const char* operacao;  // posted ("" none)
        const char* erro;      // "" saved
        const char* depois;    // stored after
    } casos[] = {
        {"fechamento", true, "A", true, false, true, kOk, "insert", "", "F"},
        {"reabertura", true, "F", true, false, true, kOk, "delete", "", "A"},
        {"sem recurso", false, "A", true, false, true, kOk, "", "", "F"},
        {"gravação que valida", true, "A", false, false, true, kOk, "", "", "F"},
        {"fechada com advertências", true, "A", true, true, true, kOk, "", "", "V"},
        {"sem composto", true, "A", true, false, false, kOk, "", "", "F"},
        {"recusado", true, "A", true, false, true, R"({"status":"Erro","message":"estoque bloqueado"})", "insert",
         "Erro ao comunicar com o WebHooks estoque bloqueado", "A"},
    };
    webhook();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every round starts from the same point: the address set or emptied, the note's state
        // forced, and occurrences, divergences, log and composed rows cleared before those of the
        // case are added. Emptying the address is how "sem recurso" makes the service unavailable
        // while its rows stay.
        adminSql(std::string("UPDATE velmo_mat.integracao_api SET url = ") + (c.registrado ? "'" + peer.base() + "'" : "NULL") +
                 " WHERE id_integracao_api = 9850;"
                 "UPDATE velmo_mat.nota_entrada SET situacao = '" + c.situacao + "' WHERE sequencial_nota_entrada = 2501;"
                 "DELETE FROM velmo_mat.nota_entrada_ocorr_item; DELETE FROM velmo_mat.nota_entrada_ocorrencia;"
                 "DELETE FROM velmo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 2501;" +
                 (c.advertencia ? advertenciaNoConsole(kAberta) : std::string()) + "DELETE FROM velmo_mat.integracao_log;"
                 "DELETE FROM velmo_mat.item_entrada_composto;" +
                 (c.composto ? "INSERT INTO velmo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, "
                               "codigo_material, id_conta_corrente_estoque, quantidade, peso) VALUES (2501, 25011, '25004', 2501, 3, 1.5)"
                             : ""));
        peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, c.resposta});
        // The peer keeps the requests of earlier rounds, so this round is judged by the
        // difference, either 1 or 0.
        const size_t antes = peer.requests().size();
        QString erro;
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            if (*c.erro) esperaErro(erro);
            (c.fecha ? d.b_conferir_nota : d.B_Grava)->Press();
            EXPECT_TRUE(script.Done());
            // A refusal by the peer has to undo the closing: the screen stays up in edit, the mark
            // for posting returns to "N", and the stored note still reads "A", since the commit
            // comes after the post.
            if (*c.erro) {
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
                EXPECT_EQ(d.EnviaWebHooks, QStringLiteral("N"));
            }
        });
        EXPECT_EQ(peer.requests().size() - antes, *c.operacao ? 1u : 0u);
        if (*c.operacao) {
            // The document is the prefix NE followed by the note's key, and the operation is
            // insert for a closing and delete for a reopening.
            EXPECT_NE(peer.requests().back().body.find(R"("documento":"NE2501")"), std::string::npos);
            EXPECT_NE(peer.requests().back().body.find(std::string("\"") + c.operacao + "\""), std::string::npos) << peer.requests().back().body;
        }
        EXPECT_EQ(nota(kAberta, "situacao"), c.depois);
        if (*c.erro) EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
    }
}

// The reverse of the refused post: the peer accepts and then the database refuses. The post cannot
// be taken back, so a log line has to say that the two sides differ.
TEST_F(NotaEntrada, ACommitThatFailsAfterThePeerTookThePostIsLogged) {
    webhook();
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, kOk});
    // The commit refuses a closed note (as a deferred rule of the database would).
    adminSql("CREATE FUNCTION public.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "RAISE EXCEPTION 'gravação recusada no commit'; END $$;"
             "CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER UPDATE ON velmo_mat.nota_entrada DEFERRABLE INITIALLY DEFERRED "
             "FOR EACH ROW WHEN (NEW.situacao = 'F') EXECUTE FUNCTION public.recusa_no_commit();");
    QString erro;
    detalhe(kAberta, [&](D& d) {
        esperaErro(erro);
        d.b_conferir_nota->Press();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
    });
    EXPECT_TRUE(erro.contains(QStringLiteral("gravação recusada no commit"))) << erro.toStdString();
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(nota(kAberta, "situacao"), "A");
    // The note went back to "A" with the rollback, yet the log line is there, so it cannot have
    // been written inside the transaction that failed. It carries the note's key, the resolve mark
    // and the database's own message.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.integracao_log WHERE chave = '2501' AND resolve_integracao = 1 AND "
                       "mensagem_retorno LIKE 'A gravação da nota de entrada 2501 falhou depois que o WebHooks aceitou a "
                       "reclassificação: %gravação recusada no commit%'"),
              "1");
}

// Entry 0 of the combo searches by code and entry 1 by description, and each keystroke moves the
// current item. Code 25003 leads to item 25013.
TEST_F(NotaEntrada, TheItemSearchFindsByCodeOrDescription) {
    detalhe(kAberta, [this](D& d) {
        auto& q = *d.Q_Item_Entrada;
        ASSERT_TRUE(d.cbCampoPesq->Choose(0));
        EXPECT_EQ(d.ActiveControl(), d.edtPesq);
        d.edtPesq->TypeText(QStringLiteral("25003"));
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 25013);
        d.edtPesq->clear();
        script.Expect("MessageDlg",
                      QStringLiteral("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no campo de Pesquisa"),
                      int(mrOk));
        // By code, a text that is no number brings the message, and the current item must not
        // move: it is still 25013 from the search before.
        d.edtPesq->TypeText(QStringLiteral("12a"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 25013);
        ASSERT_TRUE(d.cbCampoPesq->Choose(1));
        EXPECT_TRUE(d.edtPesq->text().isEmpty());
        // Typed in lower case against descriptions stored in capitals: "file" stops at FILE MIGNON
        // and "contra" at CONTRA FILE.
        d.edtPesq->TypeText(QStringLiteral("file"));
        EXPECT_EQ(q.FieldByName("NOME_MATERIAL").AsString(), QStringLiteral("FILE MIGNON"));
        d.edtPesq->clear();
        d.edtPesq->TypeText(QStringLiteral("contra"));
        EXPECT_EQ(q.FieldByName("NOME_MATERIAL").AsString(), QStringLiteral("CONTRA FILE"));
    });
}

// Marking all goes through the rows in the dataset, so it could easily leave the cursor on the
// last one. The test stands on the middle item first and expects to find it current afterwards.
TEST_F(NotaEntrada, TheMarksTickEveryItemAndKeepTheCurrentOne) {
    detalhe(kAberta, [](D& d) {
        auto& q = *d.Q_Item_Entrada;
        ASSERT_TRUE(q.Locate("SEQUENCIAL_ITEM_ENTRADA", 25012));
        const auto marcas = [&] {
            QStringList m;
            for (int i = 0; i < d.view_ItensEntrada->ViewRowCount(); ++i) m << d.view_ItensEntrada->ViewValue(i, "SELECIONADO").toString();
            return m.join(',');
        };
        d.b_MarcarTodos->Press();
        EXPECT_EQ(marcas(), QStringLiteral("1,1,1"));
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 25012);
        // vSelecao tells a tick by the clerk from one made by the buttons: marking all leaves it
        // false, and a single tick in the grid sets it.
        EXPECT_FALSE(d.vSelecao);
        d.b_DesmarcarTodos->Press();
        EXPECT_EQ(marcas(), QStringLiteral("0,0,0"));
        // A tick of the clerk is a selection change.
        d.view_ItensEntrada->SetChecked(2, "SELECIONADO", true);
        EXPECT_TRUE(d.vSelecao);
        EXPECT_EQ(marcas(), QStringLiteral("0,0,1"));
    });
}

// The note module reaches its dialogs by class name. A registered name is created with the module
// and handed out as the same object each time; an unregistered one gives a message and an EAbort
// instead of a null to stumble over.
TEST_F(NotaEntrada, TheDialogsAreFoundByNameAndGoWithTheScreen) {
    // The fake is registered before the module opens, because the dialog's pointer is expected to
    // be filled as soon as the module is up.
    fakes::FakeItemNotaEntrada::Registra();
    abreModulo();
    ASSERT_TRUE(purchase::F_Nota_Entrada_Detalhe_Item_Novo.Assigned());
    auto* item = dynamic_cast<fakes::FakeItemNotaEntrada*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(&purchase::DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo"), item);
    EXPECT_TRUE(item->configurarCampoDesconto(0, rtl::Decimal(0), QStringLiteral("N")));
    // The fake writes down its calls with their arguments, which shows that the call through the
    // base type reached this object.
    EXPECT_EQ(item->chamadas.join('|'), QStringLiteral("configurarCampoDesconto 0 0 N"));
    EXPECT_FALSE(purchase::F_Nota_Entrada_Frete_Novo.Assigned());
    script.Expect("MessageDlg", QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
    EXPECT_THROW(purchase::DialogoNotaEntrada("TF_Nota_Entrada_Frete_Novo"), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    // The dialogs and the detail screen live as long as the module. Freeing it has to clear the
    // global pointers too, so Assigned() answers false and no pointer to a destroyed form is left.
    modulo->Free();
    EXPECT_FALSE(purchase::F_Nota_Entrada_Detalhe_Item_Novo.Assigned());
    EXPECT_FALSE(purchase::F_Nota_Entrada_Detalhe_Novo.Assigned());
}

// Opened by name, the screen asks the note's code, offering the company's latest open note.
TEST_F(NotaEntrada, OpenedByNameItShowsTheNoteOfTheCodeTypedEditableOrReadOnlyByItsState) {
    // Registers the screen under its name, which AbreTelaModal needs in order to find it.
    purchase::RegistraNotaEntradaDetalhe();
    // Four ways through the question for the code: an open note, a closed one, a cancelled
    // question and a number that does not exist. The last two must end without the screen.
    struct Caso {
        QVariant codigo;  // null: the clerk cancels
        long long nota;   // 0: no screen
        bool editavel;
        const char* mensagem;
    };
    const Caso casos[] = {{QStringLiteral("2501"), kAberta, true, nullptr},
                          {QStringLiteral("2502"), kFechada, false, nullptr},
                          {QVariant(), 0, false, nullptr},
                          {QStringLiteral("999"), 0, false, "Nota de entrada 999 não encontrada na empresa."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toString().toStdString());
        // A null QVariant as the answer means that the question is cancelled. The not-found
        // message is announced after it, in the order in which the two come up.
        script.Expect("InputQuery", QString::fromUtf8("Código"), c.codigo);
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        if (c.nota)
            script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&c](Form& f) {
                auto& d = static_cast<D&>(f);
                EXPECT_EQ(d.Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), c.nota);
                EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
                EXPECT_EQ(d.pnTopoEsquerdo->isEnabled(), c.editavel);
                EXPECT_EQ(d.b_add_item->isEnabled(), c.editavel);
                EXPECT_EQ(d.b_conferir_nota->text(), c.editavel ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
                d.B_Sair->Press();
            });
        // True is expected in all four cases: it says that the name was known and handled, not
        // that a note was shown.
        EXPECT_TRUE(velmo::AbreTelaModal(QString::fromLatin1(purchase::kNotaEntradaDetalhe)));
        EXPECT_TRUE(script.Done());
        // front() is the question for the code, being the first dialog of the round. The list is
        // cleared at the end of each round so that this holds for the next one as well.
        EXPECT_EQ(script.shown.front().answer, c.codigo.isNull() ? QStringLiteral("Cancel") : c.codigo.toString());
        EXPECT_FALSE(purchase::F_Nota_Entrada_Detalhe_Novo.Assigned());
        script.shown.clear();
    }
}

// The note and item records widened once: the file run again changes nothing; a freight bill's
// note, written without a state, is stored again through the header module.
TEST_F(NotaEntrada, TheSchemaRunsTwiceUnchangedAndTheFreightBillsNoteStillSaves) {
    // A fingerprint of the tables in one string: name, type, nullability and default of each
    // column, then the name and definition of each constraint. The fixed ordering makes two
    // readings comparable as plain text.
    const std::string catalogo =
        "SELECT string_agg(table_name || '.' || column_name || ':' || data_type || ':' || is_nullable || ':' || COALESCE(column_default, ''), "
        "',' ORDER BY table_name, column_name) || '#' || (SELECT string_agg(conname || ':' || pg_get_constraintdef(oid), ',' ORDER BY conname) "
        "FROM pg_constraint WHERE conrelid IN ('velmo_mat.nota_entrada'::regclass, 'velmo_mat.item_entrada'::regclass, "
        "'velmo_mat.item_entrada_composto'::regclass, 'velmo_mat.categoria_nota_entrada'::regclass)) "
        "FROM information_schema.columns WHERE table_schema = 'velmo_mat' AND table_name IN ('nota_entrada', 'item_entrada', "
        "'categoria_nota_entrada', 'nota_entrada_parametros', 'item_entrada_composto', 'conta_corrente_estoque', 'ordem_compra_entregue')";
    const std::string antes = valorSql(catalogo);
    QFile f(QStringLiteral(VELMO_SCHEMA_NOTA_ENTRADA));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string texto = f.readAll().toStdString();
    // The delivered-orders view is rebuilt over the order's year and number by a later
    // migration; this file's first form of it no longer fits the table.
    const size_t visao = texto.find("CREATE OR REPLACE VIEW velmo_mat.v_ordem_compra_entregue");
    ASSERT_NE(visao, std::string::npos);
    // Cuts the whole statement, from CREATE to its first semicolon inclusive; the "+ 1" takes the
    // semicolon along. This holds only as long as the view's text has no semicolon inside.
    texto.erase(visao, texto.find(';', visao) + 1 - visao);
    // The clone already has this schema, so both runs are repetitions. An ADD or CREATE that did
    // not first look whether its object is there would fail or change the fingerprint.
    adminSql("SET client_min_messages = warning;" + texto);
    adminSql(texto);
    EXPECT_EQ(valorSql(catalogo), antes);
    // Guards against an empty comparison: the fingerprint must contain the check on the note's
    // state, or two blank texts would pass as equal.
    EXPECT_NE(antes.find("nota_entrada_situacao_check"), std::string::npos);

    // The freight bill of company 3 paid by its related company gets a purchase note.
    adminSql("UPDATE velmo.config_velmo SET gerar_titulo_frete_ctrc = 0;"
             "UPDATE velmo_ven.entidade SET cpf_cnpj = '23456789000195' WHERE id_entidade = 14002");
    const QDateTime venc(hojeNoServidor().addDays(10), QTime(0, 0));
    db().exec(QStringLiteral("CALL velmo_pec.pkg_frete_ctrc__gera_nota(14001, 9911, 'obs pagar', CAST(:v AS timestamp), 9912, 0, "
                             "CAST(:v AS timestamp), 'obs receber', 31, 31)"),
              {{"v", venc}});
    const long long chave = std::stoll(valorSql("SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE id_frete_ctrc = 14001"));
    // The routine leaves state and origin NULL, which COALESCE turns into dashes. Such a note must
    // pass the check on the state and be stored again below without getting one.
    EXPECT_EQ(nota(chave, "COALESCE(situacao, '-'), COALESCE(origem, '-')"), "-|-");
    // The note belongs to company 3, so the session is moved there before the module is opened and
    // asked for the note by its key.
    db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
    auto& m = abreModulo();
    m.AbreNotas(3, chave);
    ASSERT_EQ(m.Q_Nota_Entrada->RecordCount(), 1);
    auto& q = *m.Q_Nota_Entrada;
    q.Edit();
    q.FieldByName("OBSERVACOES").SetValue(QStringLiteral("conferida"));
    // The routine leaves the model to the clerk.
    q.FieldByName("CODIGO_MODELO_DOCUMENTO").SetValue(QStringLiteral("01"));
    // The same order as in a save from the screen, with CommitUpdates after the commit. Afterwards
    // the state is still "-" and the link to the freight bill is intact.
    db().startTransaction();
    q.Post();
    q.ApplyUpdates();
    db().commit();
    q.CommitUpdates();
    EXPECT_EQ(nota(chave, "observacoes, COALESCE(situacao, '-'), id_frete_ctrc"), "conferida|-|14001");
}

// Each menu item and double click presses its list's button, those marked so only while it is enabled.
TEST_F(NotaEntrada, TheListsMenusPressTheirButtons) {
    // The wiring is tested without running any action: each button's handler is swapped for a
    // counter, the menu item or double click is fired, and the count tells whether the button was
    // pressed.
    detalhe(kAberta, [](D& d) {
        const struct {
            MenuItem* item;  // or the grid's double click
            Grid* grade;
            SpeedButton* botao;
            bool soHabilitado;
        } casos[] = {
            {d.Adiciona1Ordem, nullptr, d.b_add_ordem, false},          {d.Exclui1Ordem, nullptr, d.b_exclui_ordem, false},
            {d.Adiciona2, nullptr, d.b_add_vencimento, true},           {d.Modifica2, nullptr, d.b_modifica_vencimento, true},
            {d.Exclui2, nullptr, d.b_exclui_vencimento, true},          {nullptr, d.view_Titulo_Pagar, d.b_modifica_vencimento, true},
            {d.Adiciona3, nullptr, d.b_add_item, false},                {d.Modifica3, nullptr, d.b_modifica_item, false},
            {d.Exclui3, nullptr, d.b_exclui_item, false},               {nullptr, d.view_ItensEntrada, d.b_modifica_item, false},
            {d.MenuItem1, nullptr, d.b_adiciona_tributacao, false},     {d.MenuItem3, nullptr, d.b_exclui_tributacao, false},
            {d.Adiciona4, nullptr, d.B_Adiciona_Nota, false},           {d.Exclui4, nullptr, d.B_Exclui_Nota, false},
            {d.Adiciona5, nullptr, d.b_add_tributacao, false},          {d.Modifica5, nullptr, d.b_modifica_tributacao, false},
            {d.Exclui5, nullptr, d.b_del_tributacao, false},            {nullptr, d.view_OutrosImpostos, d.b_modifica_tributacao, true},
            {d.MenuItem2, nullptr, d.b_AdicionaCusto, false},           {d.MenuItem4, nullptr, d.b_ModificaCusto, false},
            {d.MenuItem5, nullptr, d.b_ExcluiCusto, false},             {nullptr, d.view_DistribuicaoCusto, d.b_ModificaCusto, false},
            {d.MenuItem6, nullptr, d.b_AdicionaHistorico, false},       {d.MenuItem7, nullptr, d.b_ModificaHist, false},
            {d.MenuItem8, nullptr, d.b_ExcluiHistorico, false},         {nullptr, d.view_HistoricoEquip, d.b_ModificaHist, true},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.botao->objectName().toStdString() + (c.item ? " " + c.item->objectName().toStdString() : " (duplo clique)"));
            int cliques = 0;
            // The button's own action is its module's; here it only counts.
            const Notify acao = c.botao->OnClick;
            // The original handler is put back at the end of the round. Several buttons stand
            // twice in the table, once for the menu and once for the grid's double click, and each
            // round has to find its button as the module left it.
            c.botao->OnClick = [&cliques](QObject*) { ++cliques; };
            const auto aciona = [&] {
                if (c.item) c.item->OnClick(c.item);
                else c.grade->OnDblClick(c.grade);
            };
            aciona();
            EXPECT_EQ(cliques, 1);
            c.botao->setEnabled(false);
            aciona();
            // Fired again with the button disabled: the count stays at 1 where the handler looks
            // at the enabled state first, and reaches 2 where it calls the button's action
            // regardless.
            EXPECT_EQ(cliques, c.soHabilitado ? 1 : 2);
            c.botao->setEnabled(true);
            c.botao->OnClick = acao;
        }
        // F3 in the party, company and property edits presses their search while it is enabled.
        for (auto [edit, busca] : {std::pair{d.DBEdit1, d.b_fornecedor}, std::pair{d.DBEdtCNPJPessoa, d.b_fornecedor},
                                   std::pair{d.DBEdit5, d.b_empresa}, std::pair{d.DBEdit32, d.b_propriedade}}) {
            // Three key presses and one click expected: F3 with the search enabled counts, F3 with
            // it disabled does not, and F2 does not even when it is enabled.
            int cliques = 0;
            busca->OnClick = [&cliques](QObject*) { ++cliques; };
            int tecla = Qt::Key_F3;
            busca->setEnabled(true);
            edit->OnKeyDown(edit, tecla, Qt::NoModifier);
            busca->setEnabled(false);
            edit->OnKeyDown(edit, tecla, Qt::NoModifier);
            tecla = Qt::Key_F2;
            busca->setEnabled(true);
            edit->OnKeyDown(edit, tecla, Qt::NoModifier);
            EXPECT_EQ(cliques, 1) << edit->objectName().toStdString();
            busca->OnClick = nullptr;
        }
    });
}

// The tick column is read-only while an item row is being edited; a collapsed group hides the
// order-history button.
TEST_F(NotaEntrada, TheTickWaitsForTheItemBeingEditedAndACollapsedGroupHidesTheOrderHistory) {
    // The note delivers a purchase order of its items' materials, so they have an order history.
    adminSql("INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor) "
             "VALUES (2024, 29901, 'OC-29901', 1, 2501);"
             "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, aprovado) "
             "SELECT 29900 + row_number() OVER (), 2024, 29901, codigo_material, 1, 1 FROM (SELECT DISTINCT codigo_material "
             "FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 2501) m;"
             "INSERT INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
             "VALUES (2501, 2024, 29901)");
    detalhe(kAberta, [](D& d) {
        auto& g = *d.view_ItensEntrada;
        const int tick = g.ColumnIndex(QStringLiteral("view_ItensEntradaSELECIONADO"));
        EXPECT_FALSE(g.ColumnCheckReadOnly(tick));
        // While a row is in edit, a tick would write to the same record as the item screen, so the
        // column locks. Cancelling the edit must free it again.
        d.Q_Item_Entrada->Edit();  // as the item screen edits the row
        EXPECT_TRUE(g.ColumnCheckReadOnly(tick));
        d.Q_Item_Entrada->Cancel();
        EXPECT_FALSE(g.ColumnCheckReadOnly(tick));
        // The first group is opened and closed in turn. When it is collapsed no item row is shown
        // for the history to refer to, and the button hides. The grouping is taken off at the end.
        g.GroupBy({QStringLiteral("CODIGO_ALMOXARIFADO")});
        g.SetGroupExpanded(0, true);
        EXPECT_TRUE(d.b_Historico_OC->isVisibleTo(&d));
        g.SetGroupExpanded(0, false);
        EXPECT_FALSE(d.b_Historico_OC->isVisibleTo(&d));
        g.GroupBy({});
    });
}

// Eight states, each checked three times: on opening, on the taxes tab and back on the items tab.
// The tab changes set controls of their own, and the test makes sure that none of them undoes what
// the state has decided.
TEST_F(NotaEntrada, TheNotesStateMakesTheScreenEditableOrReadOnlyAndEveryTabChangeKeepsIt) {
    struct Caso {
        const char* situacao;
        bool editavel;
        const char* botao;
        bool conferir;
    };
    // A, D, V and L can be edited and closed. F is read-only but can be reopened; C and R are
    // read-only and cannot. O, a note sent for analysis, is read-only too, yet its disabled button
    // still carries the closing caption.
    const Caso casos[] = {{"A", true, "&Fechar Nota", true},  {"D", true, "&Fechar Nota", true},
                          {"V", true, "&Fechar Nota", true},  {"L", true, "&Fechar Nota", true},
                          {"F", false, "&Reabrir Nota", true}, {"C", false, "&Reabrir Nota", false},
                          {"R", false, "&Reabrir Nota", false}, {"O", false, "&Fechar Nota", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET situacao = '") + c.situacao + "' WHERE sequencial_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&c, this](D& d) {
            const auto confere = [&] {
                EXPECT_EQ(d.b_conferir_nota->text(), QString::fromLatin1(c.botao));
                EXPECT_EQ(d.b_conferir_nota->isEnabled(), c.conferir);
                EXPECT_EQ(d.pnTopoEsquerdo->isEnabled(), c.editavel);
                EXPECT_EQ(d.b_add_item->isEnabled(), c.editavel);
                EXPECT_EQ(d.DBMemo_Observacao->isEnabled(), c.editavel);
                EXPECT_EQ(d.b_exclui_vencimento->isEnabled(), c.editavel);
                // Lines stay viewable on a read-only note.
                EXPECT_TRUE(d.b_modifica_item->isEnabled());
                EXPECT_EQ(d.btnProtocolo->isEnabled(), QLatin1String(c.situacao) == QLatin1String("F"));
                // On opening only "V" offers the write-off. A note that a save has just left at
                // "D" offers it as well, as the validation test expects.
                EXPECT_EQ(d.b_baixar->isEnabled(), QLatin1String(c.situacao) == QLatin1String("V"));
                // The access-key panel keeps its buttons as its own rules leave them.
                EXPECT_FALSE(d.SBConsultaSEFAZ->isEnabled());
                EXPECT_FALSE(d.SBResultadoSefazOk->isVisibleTo(&d));
                // A note under analysis locks even the save button and the taxes page, but the
                // conference page has to stay reachable, because the button that takes the sending
                // back is on it.
                if (QLatin1String(c.situacao) == QLatin1String("O")) {
                    EXPECT_FALSE(d.B_Grava->isEnabled());
                    EXPECT_FALSE(d.GroupBox1->isEnabled());
                    EXPECT_FALSE(d.TabSheetImpostos->isEnabled());
                    EXPECT_TRUE(d.TabSheetConferencia->isEnabled());
                    EXPECT_TRUE(d.b_EnviarAnalise->isEnabled());
                    EXPECT_FALSE(d.b_baixar->isEnabled());
                }
            };
            confere();
            EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
            confere();
            EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
            confere();
            // Announced last, because the question comes when the screen is closed after these
            // steps, and only a note at "D" asks it.
            if (QLatin1String(c.situacao) == QLatin1String("D"))
                script.Expect("MessageDlg", QString::fromUtf8("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                              int(mrYes));
        });
    }
}

// Note 2599 is made without items so that the lock can be seen coming: free at first, locked once
// a payable points to it. The demo's open note shows the same lock caused by its items.
TEST_F(NotaEntrada, TheIdentityFieldsLockOnceTheNoteHasAnItemOrAPayableAndCategoryAndCurrencyOnChange) {
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
             "data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_indice, codigo_modelo_documento, "
             "valor_total) SELECT 2599, 1, 77, '1', 'NF', data_emissao, data_entrada, codigo_fornecedor, id_categoria_nota_entrada, "
             "'A', 'M', 1, '55', 0 FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2501");
    abreModulo();
    // The enabled state of the five identity fields, in a fixed order: party code, party CNPJ,
    // currency, DBEdit2 and series. The currency is third, the one false expected on a stored note
    // without items.
    const auto identidade = [](D& d) {
        std::vector<bool> r;
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit1, d.DBEdtCNPJPessoa, d.DBEdit31, d.DBEdit2, d.DBEdit3})
            r.push_back(w->isEnabled());
        return r;
    };
    detalhe(2599, [&](D& d) {
        EXPECT_EQ(identidade(d), (std::vector<bool>{true, true, false, true, true})) << "the currency is locked on a stored note";
        EXPECT_FALSE(d.DBEdit28->isEnabled());
        EXPECT_EQ(ColorOf(d.DBEdit28), clMenu());
        EXPECT_EQ(ColorOf(d.DBEdit31), clMenu());
        EXPECT_FALSE(d.b_categoria->isEnabled());
        EXPECT_FALSE(d.DBDateEdit1->isReadOnly());
    });
    detalhe(kAberta, [&](D& d) {
        EXPECT_EQ(identidade(d), std::vector<bool>(5, false));
        EXPECT_FALSE(d.DBEdit4->isEnabled());
        // With items on the note the entry and issue dates become read-only too, and the entry
        // date is disabled as well.
        EXPECT_TRUE(d.DBDateEdit1->isReadOnly());
        EXPECT_TRUE(d.dbDataEmissao->isReadOnly());
        EXPECT_FALSE(d.DBDateEdit1->isEnabled());
        EXPECT_FALSE(d.pnlPageControl2->isVisible()) << "no lower tab shows for this note";
    });
    // The payable is tied to the note twice, by its own column and by a due-date row, and this
    // alone must lock the party and the entry date although the note still has no item.
    adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, valor, sequencial_nota_entrada) "
             "VALUES (2599, '77', 10.00, 2599);"
             "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada) "
             "VALUES (2599, 2599, 2599)");
    detalhe(2599, [&](D& d) {
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_TRUE(d.DBDateEdit1->isReadOnly());
    });
    // A new note is the opposite case: category and currency are free here and locked on any
    // stored note, with the colour following the state.
    detalhe(0, [&](D& d) {
        EXPECT_TRUE(d.DBEdit28->isEnabled());
        EXPECT_TRUE(d.DBEdit31->isEnabled());
        EXPECT_EQ(ColorOf(d.DBEdit28), clWindow());
        EXPECT_TRUE(d.b_categoria->isEnabled());
        EXPECT_TRUE(d.DBEdit1->isEnabled());
        EXPECT_TRUE(d.DBDateEdit1->isEnabled());
    });
}

// What came from the supplier's file stays as it was, so the key, the property, the transport data
// and the adding of items or orders are closed. What the clerk adds, such as the observations and
// DBEdit27, stays open, and the items can still be opened.
TEST_F(NotaEntrada, AnImportedNoteBeingChangedKeepsWhatCameFromTheXml) {
    adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2501");
    detalhe(kAberta, [](D& d) {
        EXPECT_TRUE(d.DBEdit_ChaveAcessoNFe->isReadOnly());
        EXPECT_TRUE(d.DBEdit32->isReadOnly());
        // Transport, weights and volumes, and the energy bill's data.
        for (DBEdit* e : {d.DBEdit14, d.DBEdit15, d.DBEdit_PesoLiquido, d.DBEdit_PesoBruto}) EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_FALSE(d.DBLookupTipoLigacao->isEnabled());
        EXPECT_FALSE(d.DBLookupGrupoTensao->isEnabled());
        EXPECT_FALSE(d.DBMemo_Observacao->isReadOnly()) << "the observations are the clerk's";
        EXPECT_FALSE(d.b_propriedade->isEnabled());
        EXPECT_FALSE(d.b_add_item->isEnabled());
        EXPECT_FALSE(d.b_add_ordem->isEnabled());
        EXPECT_TRUE(d.DBEdit27->isEnabled());
        EXPECT_FALSE(d.DBEdit27->isReadOnly());
        EXPECT_TRUE(d.b_modifica_item->isEnabled());
    });
}

// Three settings at once and then their reverse: the cost object brings the accounting tab, model
// 06 the energy tab, and country code 5860 renames the tax captions to IVA. The module is opened
// again after each change so that it reads them.
TEST_F(NotaEntrada, TheSettingsShapeTheTabsAndTheTaxCaptions) {
    adminSql("UPDATE velmo.config_velmo SET utiliza_objeto_custo_entrada = 1, codigo_pais_empresa = 5860;"
             "UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '06' WHERE sequencial_nota_entrada = 2501");
    abreModulo();
    detalhe(kAberta, [](D& d) {
        EXPECT_TRUE(d.tbsContabil->TabVisible());
        EXPECT_TRUE(d.tbsEnergia->TabVisible());
        EXPECT_TRUE(d.pnlPageControl2->isVisible());
        EXPECT_EQ(d.GrIcmsIpi->Caption(), QStringLiteral("IVA"));
        EXPECT_EQ(d.view_ItensEntrada->Columns()[d.view_ItensEntrada->ColumnIndex("view_ItensEntradaVALOR_TOTAL")].Caption, "IVA");
        EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
    });
    adminSql("UPDATE velmo.config_velmo SET utiliza_objeto_custo_entrada = 0, codigo_pais_empresa = 1058");
    abreModulo();
    // The second half uses the closed note, because the open one now has model 06 and would go on
    // showing the energy tab.
    detalhe(kFechada, [](D& d) {
        EXPECT_FALSE(d.tbsContabil->TabVisible());
        EXPECT_FALSE(d.tbsEnergia->TabVisible());
        EXPECT_EQ(d.GrIcmsIpi->Caption(), QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
        EXPECT_EQ(d.view_ItensEntrada->Columns()[d.view_ItensEntrada->ColumnIndex("view_ItensEntradaVALOR_TOTAL")].Caption, "Valor Total");
    });
}

// The configuration places the document and the complement number beside the note number.
TEST_F(NotaEntrada, TheNumberRowPlacesTheDocumentAndTheComplementNumberByTheConfiguration) {
    struct Caso {
        int documento, complemento;
        bool documentoVisivel, complementoVisivel, rotuloVisivel;
        int esquerdaDocumento, esquerdaComplemento;
        bool documentoAntes;
    };
    // The places are 240 and 316. The document stands at 240 whenever it is shown; when it is off
    // the two swap, so a complement shown alone does not leave a gap after the number.
    const Caso casos[] = {{1, 1, true, true, true, 240, 316, true},
                          {0, 1, false, true, false, 316, 240, false},
                          {1, 0, true, false, false, 240, 316, true},
                          {0, 0, false, false, false, 316, 240, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.documento) + "/" + std::to_string(c.complemento));
        adminSql("UPDATE velmo.config_velmo SET documento_nota_entrada = " + std::to_string(c.documento) +
                 ", visualiza_numero_complemento = " + std::to_string(c.complemento));
        abreModulo();
        detalhe(kAberta, [&c](D& d) {
            EXPECT_EQ(d.DBEdit25->isVisibleTo(&d), c.documentoVisivel);
            EXPECT_EQ(d.DBEdit30->isVisibleTo(&d), c.complementoVisivel);
            EXPECT_EQ(d.Label29->isVisibleTo(&d), c.rotuloVisivel);
            EXPECT_EQ(d.DBEdit25->x(), c.esquerdaDocumento);
            EXPECT_EQ(d.DBEdit30->x(), c.esquerdaComplemento);
            // The one at 240 comes third in the tab order, after the series, the other fourth.
            QWidget* terceiro = c.documentoAntes ? static_cast<QWidget*>(d.DBEdit25) : d.DBEdit30;
            QWidget* quarto = c.documentoAntes ? static_cast<QWidget*>(d.DBEdit30) : d.DBEdit25;
            // Follows Qt's focus chain and skips whatever does not take the Tab key, such as
            // labels. What comes out is the order the clerk meets with Tab, not the order in which
            // the widgets were created.
            const auto proximo = [](QWidget* w) {
                do w = w->nextInFocusChain();
                while (!(w->focusPolicy() & Qt::TabFocus));
                return w;
            };
            EXPECT_EQ(proximo(d.DBEdit3), terceiro);
            EXPECT_EQ(proximo(terceiro), quarto);
            EXPECT_EQ(d.DBEdit25->DataField, QStringLiteral("DOCUMENTO"));
            EXPECT_EQ(d.DBEdit30->DataField, QStringLiteral("NUMERO_COMPLEMENTO"));
            EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
        });
    }
}

// "Imp&ostos" generates the note's tax lines from its stored items once, when it has none.
TEST_F(NotaEntrada, TheTaxesTabGeneratesTheLinesOnlyForANoteWithNone) {
    const auto linhas = [this](long long chave) {
        return valorSql("SELECT string_agg(concat_ws(':', tipo_imposto, tipo_tributacao, codigo_natureza_operacao, base_calculo, "
                        "aliquota, imposto_creditado, origem), ' ' ORDER BY tipo_imposto, tipo_tributacao) "
                        "FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = " + std::to_string(chave));
    };
    // No item carries IPI: its whole value counts under "Outras".
    const std::string geradas = "1:1:1102.0:92.00:12.0000:11.04:A 1:3:1102.0:8.00:0.0000:0.00:A 2:3:1102.0:100.00:0.0000:0.00:A "
                                "3:1:1102.0:60.00:1.6500:0.99:A 4:1:1102.0:60.00:7.6000:4.56:A";
    detalhe(kAberta, [&](D& d) {
        EXPECT_EQ(linhas(kAberta), "");
        EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        EXPECT_EQ(linhas(kAberta), geradas);
        ASSERT_EQ(d.view_Tributacao->ViewRowCount(), 5);
        QStringList tipos;
        for (int i = 0; i < 5; ++i) tipos << d.view_Tributacao->ViewText(i, "TIPO_IMPOSTO") + QStringLiteral(" ") + d.view_Tributacao->ViewText(i, "TRIBUTACAO");
        // The grid sorts by the tax's name, while the query above sorts by its code. So COFINS
        // comes first here, and row 1, checked next, is the taxed ICMS.
        EXPECT_EQ(tipos.join('|'), QStringLiteral("COFINS Tributado|ICMS Tributado|ICMS Outras|IPI Outras|PIS Tributado"));
        EXPECT_EQ(d.view_Tributacao->ViewText(1, "IMPOSTO_CREDITADO"), QStringLiteral("11,04"));
        EXPECT_EQ(d.view_Tributacao->ViewText(1, "DESCRICAO_NATUREZA_OPERACAO"), QStringLiteral("Compra para comercialização"));
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1102"));
        // Shown again, the note has lines: nothing is generated twice.
        EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
        EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        EXPECT_EQ(linhas(kAberta), geradas);
    });
    // A note whose only line was typed by hand keeps it alone.
    adminSql("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES (99, 2502, 1, 2, 1102, 45, 0, 0, 'M')");
    detalhe(kFechada, [&](D& d) {
        EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        EXPECT_EQ(linhas(kFechada), "1:2:1102.0:45.00:0.0000:0.00:M");
        EXPECT_EQ(d.view_Tributacao->ViewText(0, "TRIBUTACAO"), QStringLiteral("Isentas"));
    });
    // Shown again, the screen opens with the CFOP of its first tax line.
    detalhe(kFechada, [](D& d) { EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1102")); });
}

// "Fin&anceiro" shows the cost group from the cost system's start and generates the note's cost
// lines with the save they read, the same lines however often it is shown.
TEST_F(NotaEntrada, TheFinancialTabSavesAndGeneratesTheCostLinesOfANoteInTheCostSystem) {
    const auto custos = [this] {
        return valorSql("SELECT string_agg(concat_ws(':', codigo_empenho, COALESCE(codigo_objeto_custo, 0), valor, origem), ' ' "
                        "ORDER BY codigo_objeto_custo NULLS LAST) FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 2501");
    };
    struct Caso {
        const char* inicio;
        bool custo;
        const char* linhas;
        const char* serieGravada;
    };
    // The lines read commitment, cost object, value, origin: 92.00 on object 2660 and 8.00 without
    // an object, shown as 0, which together make the note's 100.00. The last column tells whether
    // the save took place: "007" against the old "1".
    const Caso casos[] = {{"NULL", false, "", "1"},
                          {"velmo.sysdate() + interval '1 day'", false, "", "1"},
                          {"TIMESTAMP '2020-01-01 00:00:00'", true, "2660:2660:92.00:A 2660:0:8.00:A", "007"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        adminSql(std::string("DELETE FROM velmo_mat.nota_entrada_custo; UPDATE velmo_mat.nota_entrada SET serie = '1' "
                             "WHERE sequencial_nota_entrada = 2501; UPDATE velmo.config_velmo SET data_sistema_custo_ne = ") + c.inicio);
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            // The model's format "000" shows the typed series as "007".
            digitaSerie(d, "7");
            EXPECT_TRUE(testes::clicaAba(d.TabSheetCusto));
            EXPECT_EQ(d.GrCusto->isVisibleTo(&d), c.custo);
            EXPECT_EQ(custos(), c.linhas);
            // Only the save the generation reads is made; the header stays in edit with what was typed.
            EXPECT_EQ(nota(kAberta, "serie"), c.serieGravada);
            EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(d.Campo("SERIE").AsString(), QStringLiteral("007"));
            ASSERT_EQ(d.view_DistribuicaoCusto->ViewRowCount(), c.custo ? 2 : 0);
            // Going away and coming back runs the tab's work a second time. The text must be the
            // same, so the lines are replaced or left alone, not added to.
            EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
            EXPECT_TRUE(testes::clicaAba(d.TabSheetCusto));
            EXPECT_EQ(custos(), c.linhas);
        });
    }
}

// Save and generation have to share one transaction. If the header were committed first, a failing
// generation would leave the note with the new series and no cost lines.
TEST_F(NotaEntrada, AFailedCostGenerationLeavesTheStoredNoteAsItWasAndTheTypedHeaderInEdit) {
    // The substitute procedure inserts a row before it fails. That row must be gone afterwards,
    // which proves a rollback and not merely an early exit.
    adminSql("CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(sequencial_nota numeric) "
             "LANGUAGE plpgsql AS $$ BEGIN "
             "INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor, origem) "
             "VALUES (1, sequencial_nota, 2660, 1, 'A'); RAISE EXCEPTION 'Rateio do item sem empenho'; END $$");
    QString erro;
    detalhe(kAberta, [&](D& d) {
        digitaSerie(d, "7");
        esperaErro(erro);
        EXPECT_TRUE(testes::clicaAba(d.TabSheetCusto));
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(erro.contains(QStringLiteral("Rateio do item sem empenho"))) << erro.toStdString();
        EXPECT_EQ(nota(kAberta, "serie"), "1");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = " + std::to_string(kAberta)), "0");
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        // The typed series survives in the dataset although the database went back to "1", so the
        // clerk loses nothing and can try again.
        EXPECT_EQ(d.Campo("SERIE").AsString(), QStringLiteral("007"));
        EXPECT_TRUE(d.isVisible());
    });
    // The header typed is still saved by the next save.
    adminSql("CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(sequencial_nota numeric) "
             "LANGUAGE plpgsql AS $$ BEGIN END $$");
    detalhe(kAberta, [&](D& d) {
        digitaSerie(d, "8");
        EXPECT_TRUE(testes::clicaAba(d.TabSheetCusto));
        EXPECT_EQ(nota(kAberta, "serie"), "008");
    });
}

// Energy, communication and gas bills show the energy tab with the company's defaults; any other
// model hides it and zeroes both fields.
TEST_F(NotaEntrada, EnergyBillsShowTheEnergyTabWithTheCompanysDefaults) {
    struct Caso {
        long long nota;
        const char* antes;  // the note's connection type and voltage group
        bool energia;
        long long ligacao, tensao;
    };
    // The defaults are 3 and 5. With both NULL both are taken; with "1, 0" the 1 is kept and the 0
    // counts as missing and becomes 5. Note 2501 is no energy bill, so its 2 and 7 are set to
    // zero.
    const Caso casos[] = {{2661, "NULL, NULL", true, 3, 5}, {2661, "1, 0", true, 1, 5}, {kAberta, "2, 7", false, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nota) + " " + c.antes);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET (codigo_tipo_ligacao, codigo_grupo_tensao) = (") + c.antes +
                 ") WHERE sequencial_nota_entrada = " + std::to_string(c.nota));
        abreModulo();
        detalhe(c.nota, [&c](D& d) {
            EXPECT_EQ(d.tbsEnergia->TabVisible(), c.energia);
            EXPECT_EQ(d.pnlPageControl2->isVisible(), c.energia);
            EXPECT_EQ(d.Campo("CODIGO_TIPO_LIGACAO").AsInteger(), c.ligacao);
            EXPECT_EQ(d.Campo("CODIGO_GRUPO_TENSAO").AsInteger(), c.tensao);
            if (c.energia) {
                EXPECT_TRUE(testes::clicaAba(d.tbsEnergia));
                EXPECT_EQ(d.DBLookupGrupoTensao->currentText(), QStringLiteral("A4 - Alta Tensão (2,3kV a 25kV)"));
                EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
            }
        });
    }
}

// Anything but an explicit setting means "N": a NULL column and a missing company row give the
// same answer. The list is not reopened between rounds, so the setting has to be read at each show
// of the screen.
TEST_F(NotaEntrada, TheAutomaticReimbursementIsTheCompanysSettingOrNo) {
    const std::pair<const char*, const char*> casos[] = {
        {"UPDATE velmo_mat.parametro_materiais SET ressarcimento_automatico = 'S' WHERE codigo_empresa = 1", "S"},
        {"UPDATE velmo_mat.parametro_materiais SET ressarcimento_automatico = NULL WHERE codigo_empresa = 1", "N"},
        {"DELETE FROM velmo_mat.parametro_materiais WHERE codigo_empresa = 1", "N"}};
    for (auto [sql, esperado] : casos) {
        SCOPED_TRACE(sql);
        adminSql(sql);
        detalhe(kAberta, [esperado = esperado](D& d) { EXPECT_EQ(d.V_Ressarcimento_Automatico, QString::fromLatin1(esperado)); });
    }
}

// Receivables are offset against a purchase note where the company offsets them: the payables
// go into the first page of the titles' page control.
TEST_F(NotaEntrada, TheOffsetTabShowsForAPurchaseNoteOfACompanyThatOffsets) {
    struct Caso {
        int compensa, devolucao;
        bool visivel;
    };
    // The tab needs both: a company that offsets and a category that is not a return. Each of the
    // last two rows takes one of them away.
    const Caso casos[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.compensa) + "/" + std::to_string(c.devolucao));
        // An upsert, because the company's row may or may not be there when a round begins. The
        // party is set to both a client and a supplier, and the note is made a paper one.
        adminSql("INSERT INTO velmo_fin.parametros (codigo_empresa, utiliza_compensacao_financeira) VALUES (1, " +
                 std::to_string(c.compensa) + ") ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_compensacao_financeira = " +
                 std::to_string(c.compensa) + "; UPDATE velmo_mat.categoria_nota_entrada SET devolucao = " + std::to_string(c.devolucao) +
                 " WHERE id_categoria_nota_entrada = 2501; UPDATE velmo_mat.nota_entrada SET codigo_cliente = 1, codigo_fornecedor = 2501 WHERE sequencial_nota_entrada = 2501;" +
                 notaEmPapel(kAberta));
        abreModulo();
        detalhe(kAberta, [&c](D& d) {
            EXPECT_TRUE(testes::clicaAba(d.TabSheetCusto));
            EXPECT_EQ(d.tbsTituloReceber->TabVisible(), c.visivel);
            EXPECT_EQ(d.pgcTitulos->isVisibleTo(&d), c.visivel);
            // The payables group is moved between two parents: into the first page when the offset
            // shows, and back onto the tab itself when it does not. Its own caption is emptied in
            // the first case and restored in the second.
            EXPECT_EQ(d.GrTitulo->parentWidget(), c.visivel ? static_cast<QWidget*>(d.tbsTituloPagar) : d.TabSheetCusto);
            EXPECT_EQ(d.GrTitulo->Caption(), c.visivel ? QString() : QStringLiteral(" Títulos a Pagar "));
            EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
        });
    }
}

// ---- The note's totals and header helpers.

TEST_F(NotaEntrada, TheTotalIsTheSumOfItsPartsWithMissingValuesAsZeroAndAnImportNoteKeepsIt) {
    const struct {
        const char* frete;
        int categoria;
        const char* total;
    } casos[] = {{"10", 2501, "130.00"}, {"NULL", 2501, "120.00"}, {"10", 2708, "55.00"}};
    // With freight 10 the sum is 100 + 10 + 5 + 7 + 3 + 20 - 15 = 130. With freight NULL it is
    // 120, as a missing part counts as zero and does not make the total NULL. Category 2708 is the
    // import one, and there the stored 55 is kept.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.frete) + " " + std::to_string(c.categoria));
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET total_produtos = 100, valor_frete = ") + c.frete +
                 ", despesas_acessorias = 5, valor_ipi = 7, substituicao_icms = 3, valor_servico = 20, desconto_valor = 15, "
                 "vicmsmonoreten = NULL, valor_total = 55, id_categoria_nota_entrada = " + std::to_string(c.categoria) +
                 " WHERE sequencial_nota_entrada = 2501;"
                 "DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            d.SetActiveControl(d.DBEdit10);
            EXPECT_EQ(d.Campo("VALOR_TOTAL").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.total)));
        });
    }
}

// Three items, so each header value is three times the item's: 1.10 gives 3.30, 2.00 gives 6.00,
// 0.50 gives 1.50 and 3 gives 9. The import tax is NULL on every item and must arrive as 0.00. No
// save button is pressed: AtualizaValorNota stores the sums itself and leaves the header in edit.
TEST_F(NotaEntrada, TheItemSumsGoIntoTheHeaderAndAreSaved) {
    adminSql("UPDATE velmo_mat.item_entrada SET valor_icms_st = 1.10, valor_frete = 2.00, valor_imposto_importacao = NULL, "
             "vicmsmonoreten = 0.50, qbcmonoreten = 3 WHERE sequencial_nota_entrada = 2501");
    detalhe(kAberta, [&](D& d) {
        d.AtualizaValorNota();
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
    });
    EXPECT_EQ(nota(kAberta, "substituicao_icms, valor_frete, valor_imposto_importacao, vicmsmonoreten, qbcmonoreten"),
              "3.30|6.00|0.00|1.50|9.0000");
}

// Of the five lines, 10.00 and 1.25 count and make 11.25. Left out are the line of treatment 2,
// the one with a zero credit, and the 7.00 that belongs to tax 2. An unknown note and a note
// without lines both give zero.
TEST_F(NotaEntrada, TheCreditedIcmsLeavesOutSubstitutionAndZeroLines) {
    adminSql("DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501;"
             "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "imposto_creditado) VALUES (27001, 2501, 1, 1, 10.00), (27002, 2501, 1, 2, 5.00), (27003, 2501, 1, 1, 0), "
             "(27004, 2501, 2, 1, 7.00), (27005, 2501, 1, 3, 1.25)");
    detalhe(kAberta, [&](D& d) {
        EXPECT_EQ(d.ValorNotaTransferenciaICMS(kAberta), rtl::Decimal::fromString(QStringLiteral("11.25")));
        EXPECT_EQ(d.ValorNotaTransferenciaICMS(0), rtl::Decimal());
        EXPECT_EQ(d.ValorNotaTransferenciaICMS(kFechada), rtl::Decimal());
    });
}

TEST_F(NotaEntrada, TheCommitmentsAccountFillsOrFreesTheCostObject) {
    // Account 2711 (of company 2, whose branch company 1 is) ties one cost object, 2712 two, 2713
    // needs no cost centre.
    adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 1, utiliza_objeto_custo_entrada = 1;"
             "INSERT INTO velmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1) ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (2711, 'Energia'), (2712, 'Manutenção'), (2713, 'Tarifas');"
             "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (2711, 'Abate');"
             "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES "
             "(2711, 2, 2711, 'Energia', 1), (2712, 1, 2712, 'Manutenção', 1), (2713, 1, 2713, 'Tarifas', 0);"
             "INSERT INTO velmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES "
             "(2711, 2660), (2712, 2660), (2712, 2711)");
    const struct {
        int empenho;
        bool travado;
        const char* objeto;
    } casos[] = {{2711, true, "2660"}, {2712, false, "2711"}, {2713, true, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empenho);
        adminSql("UPDATE velmo_mat.nota_entrada SET codigo_objeto_custo = 2711, codigo_empenho = " + std::to_string(c.empenho) +
                 " WHERE sequencial_nota_entrada = 2501;"
                 "DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            EXPECT_TRUE(d.tbsContabil->TabVisible());
            EXPECT_EQ(d.DBEdit24->ReadOnly(), c.travado);
            EXPECT_EQ(d.b_objeto_custo->isEnabled(), !c.travado);
            EXPECT_EQ(d.Campo("CODIGO_OBJETO_CUSTO").AsString(), QString::fromLatin1(c.objeto));
            if (c.empenho == 2711) EXPECT_EQ(d.Campo("DESCRICAO_OBJETO_CUSTO").AsString(), QString::fromUtf8("(2660) Câmara Fria"));
            if (c.empenho == 2713) EXPECT_TRUE(d.Campo("DESCRICAO_OBJETO_CUSTO").IsNull());
        });
    }
    // A closed note never frees it.
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_empenho = 2712 WHERE sequencial_nota_entrada = 2502");
    detalhe(kFechada, [&](D& d) {
        EXPECT_TRUE(d.DBEdit24->ReadOnly());
        EXPECT_FALSE(d.b_objeto_custo->isEnabled());
    });
}

// Only a number is brought into the model's three-digit format: "1" becomes "001". "A1" cannot be
// read as a number and stays as typed, in the edit and in the field alike.
TEST_F(NotaEntrada, ASeriesTypedAsANumberTakesTheModelsFormat) {
    for (const char* digitada : {"1", "A1"}) {
        SCOPED_TRACE(digitada);
        detalhe(kAberta, [&](D& d) {
            digita(d, d.DBEdit3, QString::fromLatin1(digitada));
            const QString esperada = QLatin1String(digitada) == QLatin1String("1") ? QStringLiteral("001") : QStringLiteral("A1");
            EXPECT_EQ(d.DBEdit3->text(), esperada);
            EXPECT_EQ(d.Campo("SERIE").AsString(), esperada);
        });
    }
}

// ---- Service routines.

TEST_F(NotaEntrada, TheTaxObservationIsTheCompanysOrEveryCompanysOrEmpty) {
    adminSql("INSERT INTO velmo_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, "
             "codigo_empresa, observacao) VALUES (1102, 1, 1, 1, 'ICMS da empresa'), (1102, 1, 1, NULL, 'ICMS geral'), "
             "(1102, 2, 1, NULL, 'IPI geral')");
    const struct {
        int imposto, empresa;
        const char* observacao;
    } casos[] = {{1, 1, "ICMS da empresa"}, {1, 2, "ICMS geral"}, {2, 1, "IPI geral"}, {3, 1, ""}};
    detalhe(kAberta, [&](D& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.imposto) + "/" + std::to_string(c.empresa));
            const QVariant v = d.Observacao_Imposto(1102, c.imposto, 1, c.empresa);
            // The type is checked because an empty text and an invalid QVariant look alike once
            // converted: the caller must get a string even when no row was found.
            EXPECT_EQ(v.typeId(), QMetaType::QString);
            EXPECT_EQ(v.toString(), QString::fromUtf8(c.observacao));
        }
    });
}

TEST_F(NotaEntrada, TheReimbursementTakesTheOpenAdvancesByTheCompanysSetting) {
    // Advance 2711 of 200.00 to the note's supplier, 50.00 of it already used by a note: 150.00 open.
    adminSql("INSERT INTO velmo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, "
             "sequencial_titulo_pagar) VALUES (2711, velmo.sysdate(), 200.00, 27110);"
             "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_fornecedor, origem, valor, numero_titulo, "
             "id_adiantamento_fornecedor, data_emissao, data_vencimento) VALUES (27110, 1, 2501, 'A', 200.00, 'AD-2711', 2711, "
             "velmo.sysdate(), velmo.sysdate());"
             "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, data_vencimento, valor, valor_pago, "
             "sequencial_nota_entrada) VALUES (27110, 27110, velmo.sysdate(), 50.00, 50.00, 2502);"
             "UPDATE velmo_mat.nota_entrada SET valor_total = 100.00 WHERE sequencial_nota_entrada = 2501");
    // The message names the whole advance, 200.00, against the note's 100.00, while the balance
    // offered is what is still open: 200.00 less the 50.00 already used.
    const QString pergunta = QString::fromUtf8("O(s) adiantamentos(s) selecionados(s) de (R$ 200,00) ultrapassam o Valor do Acerto (R$ 100,00), "
                                   "restando um Saldo a Compensar de (R$ 150,00).  Deseja gerar um ressarcimento neste valor?");
    const struct {
        const char* regra;
        const char* anterior;
        int resposta;  // 0: not asked
        const char* valor;
    } casos[] = {{"N", "0", 0, "0"}, {"P", "0", mrNo, "0"}, {"P", "0", mrYes, "150.00"}, {"P", "5", 0, "150.00"}, {"S", "0", 0, "150.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.regra) + c.anterior + std::to_string(c.resposta));
        adminSql(std::string("UPDATE velmo_mat.parametro_materiais SET ressarcimento_automatico = '") + c.regra +
                 "' WHERE codigo_empresa = 1; UPDATE velmo_mat.nota_entrada SET valor_ressarcimento = " + c.anterior +
                 " WHERE sequencial_nota_entrada = 2501;"
                 "DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            if (c.resposta) script.Expect("MessageDlg", pergunta, c.resposta);
            d.GeraRessarcimentoAutomatico();
            EXPECT_EQ(d.Campo("VALOR_RESSARCIMENTO").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.valor)));
        });
    }
}

// Settled titles must survive, and settled means either an amount paid on the title or a payment
// row of its own, hence D-B and D-C. Titles of another tax line or of none are not the routine's
// business.
TEST_F(NotaEntrada, OnlyTheOpenDifalPayablesOfTheNoteAreDeletedAndTheSettledOnesNamed) {
    // Line 27101 is the note's ICMS rate difference, 27102 an ordinary ICMS line. Titles: D-A open
    // on the difference, D-B and D-C settled on it (an amount paid, a payment), D-D on the other
    // line, D-E on none.
    const char* dados =
        "DELETE FROM velmo_fin.pagamento_titulo WHERE id_pagamento_titulo = 27103;"
        "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar BETWEEN 27101 AND 27105;"
        "DELETE FROM velmo_fis.tributacao_entrada WHERE id_tributacao_entrada IN (27101, 27102);"
        "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
        "diferencial_aliquota, imposto_creditado) VALUES (27101, 2501, 1, 4, 6.0, 0), (27102, 2501, 1, 1, NULL, 12);"
        "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_nota_entrada, origem, valor, "
        "valor_pago, numero_titulo, sequencial_tributacao_entrada, data_emissao, data_vencimento) VALUES "
        "(27101, 1, 2501, 2501, 'M', 6, 0, 'D-A', 27101, velmo.sysdate(), velmo.sysdate()),"
        "(27102, 1, 2501, 2501, 'M', 6, 6, 'D-B', 27101, velmo.sysdate(), velmo.sysdate()),"
        "(27103, 1, 2501, 2501, 'M', 6, 0, 'D-C', 27101, velmo.sysdate(), velmo.sysdate()),"
        "(27104, 1, 2501, 2501, 'M', 6, 0, 'D-D', 27102, velmo.sysdate(), velmo.sysdate()),"
        "(27105, 1, 2501, 2501, 'M', 6, 0, 'D-E', NULL, velmo.sysdate(), velmo.sysdate());"
        "INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor) "
        "VALUES (27103, 27103, velmo.sysdate(), 1)";
    const auto titulos = [this] {
        return valorSql("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM velmo_fin.titulo_pagar "
                        "WHERE id_titulo_pagar BETWEEN 27101 AND 27105");
    };
    for (const char* parametro : {"NULL", "0", "1"}) {
        SCOPED_TRACE(parametro);
        adminSql(std::string(dados) + "; UPDATE velmo_mat.parametro_materiais SET gerar_titulo_pagar_difal = " + parametro +
                 " WHERE codigo_empresa = 1");
        detalhe(kAberta, [&](D& d) {
            // With the parameter NULL or 0 the routine does nothing: D-A stays as well and no
            // message is expected. With 1 only D-A goes, and one message names both settled
            // titles.
            if (std::string(parametro) == "1")
                script.Expect("MessageDlg", QString::fromUtf8("Os títulos de DIFAL D-B, D-C já possuem pagamento e não foram excluídos."), int(mrOk));
            d.ExcluiTitulosDifal(1, kAberta);
        });
        EXPECT_EQ(titulos(), std::string(parametro) == "1" ? "D-B D-C D-D D-E" : "D-A D-B D-C D-D D-E");
    }
}

// The entry category decides the requester panel (with the divergence workflow), the bulletin
// buttons and the commission panels.
TEST_F(NotaEntrada, TheCategoryShapesTheRequesterTheBulletinsAndTheCommissionPanels) {
    struct Caso {
        int workflow;
        const char* categoria;  // the SET of the category's columns
        bool solicitante, boletins, contaCorrente, fechamento;
        const char* rotulo;
    };
    const Caso casos[] = {
        {1, "obrigatorio_ordem_compra = 0", true, false, false, false, nullptr},
        {1, "obrigatorio_ordem_compra = NULL", false, false, false, false, nullptr},
        {0, "obrigatorio_ordem_compra = 0", false, false, false, false, nullptr},
        {1, "obrigatorio_ordem_compra = 0, contrato_despesa = 1", false, false, false, false, nullptr},
        {0, "solicitar_boletim_ocorrencia = 1", false, true, false, false, nullptr},
        {0, "valida_comissao = 1, valida_comissao_compra = 1", false, false, true, false, nullptr},
        {0, "valida_comissao_compra = 1", false, false, false, true, "Fechamento Comissão Compra"},
        {0, "valida_fechamento_frete_compra = 1", false, false, false, true, "Fechamento Frete Compra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.workflow) + " " + c.categoria);
        adminSql("DELETE FROM velmo_ger.grupo_workflow; INSERT INTO velmo_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo) "
                 "VALUES (1, 1, " + std::to_string(c.workflow) + ");"
                 "UPDATE velmo_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = NULL, contrato_despesa = NULL, "
                 "solicitar_boletim_ocorrencia = 0, valida_comissao = NULL, valida_comissao_compra = NULL, "
                 "valida_fechamento_frete_compra = NULL WHERE id_categoria_nota_entrada = 2501;"
                 "UPDATE velmo_mat.categoria_nota_entrada SET " + std::string(c.categoria) + " WHERE id_categoria_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&c](D& d) {
            EXPECT_EQ(d.panel_Solicitante->isVisibleTo(&d), c.solicitante);
            EXPECT_EQ(d.SpeedButton8->isEnabled(), c.boletins);
            EXPECT_EQ(d.SpeedButton9->isEnabled(), c.boletins);
            EXPECT_EQ(d.PnlContaCorrente->isVisibleTo(&d), c.contaCorrente);
            EXPECT_EQ(d.Pnl_FechamentoComissaEntidade->isVisibleTo(&d), c.fechamento);
            if (c.rotulo) EXPECT_EQ(d.Lb_ComissaoEntidade->text(), QString::fromUtf8(c.rotulo));
        });
    }
    // A new note asks no bulletins yet.
    detalhe(0, [](D& d) { EXPECT_FALSE(d.SpeedButton8->isEnabled()); });
}

// "Conferência" shows the console's tabs where the company works its divergences on the console,
// and the physical-reception grid in the divergence layout where the category asks for bulletins.
TEST_F(NotaEntrada, TheConferenceTabFollowsTheConsoleAndTheBulletinsOfTheNote) {
    struct Caso {
        int console, boletim;
    };
    // All four combinations, because the two settings act on different things: the console decides
    // the tabs and which page holds the reception group, the bulletins decide the bands and
    // columns of the grid.
    for (const Caso c : {Caso{0, 0}, Caso{1, 0}, Caso{0, 1}, Caso{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.console) + "/" + std::to_string(c.boletim));
        adminSql("UPDATE velmo_mat.nota_entrada_parametros SET utiliza_console_divergencia = " + std::to_string(c.console) +
                 " WHERE codigo_empresa = 1; UPDATE velmo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = " +
                 std::to_string(c.boletim) + " WHERE id_categoria_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&c](D& d) {
            auto& g = *d.view_RecepcaoFisica;
            // Answers false for a title that is not in the grid too, so where a band is expected
            // to be hidden it may equally be absent.
            const auto banda = [&g](const char* titulo) {
                for (const auto& b : g.Bands())
                    if (b.Caption == QString::fromUtf8(titulo)) return b.Visible;
                return false;
            };
            const auto coluna = [&g](const char* campo) {
                return g.Columns()[size_t(g.ColumnIndex(QStringLiteral("view_RecepcaoFisica") + QString::fromLatin1(campo)))];
            };
            EXPECT_TRUE(testes::clicaAba(d.TabSheetConferencia));
            EXPECT_EQ(d.tbsDivergenciaCompra->TabVisible(), c.console == 1);
            EXPECT_EQ(d.tbsDivergenciaResolvida->TabVisible(), c.console == 1);
            EXPECT_EQ(d.grpRecepcaoFisica->parentWidget(), c.console == 1 ? d.tbsDivergenciaCompra : d.tbsDivergenciaNota);
            EXPECT_FALSE(d.lvl_RecepcaoFisica2->isVisibleTo(&d)) << "the demo note's reception has no composed items";
            const bool divergencia = c.boletim == 1;
            EXPECT_EQ(banda("NF Saída"), divergencia);
            EXPECT_EQ(banda("NF Compl."), !divergencia);
            EXPECT_EQ(banda("NF Dev."), !divergencia);
            EXPECT_EQ(coluna("TOLERANCIA").Visible, !divergencia);
            EXPECT_EQ(coluna("PESO_DEVOLUCAO").Visible, !divergencia);
            // In the divergence layout the description column gains 70 over its usual 193. It must
            // not grow again at each visit, so the width is read once more after the tab is left.
            EXPECT_EQ(coluna("NOME_MATERIAL").Width, divergencia ? 193 + 70 : 193);
            // Away from "Conferência" the grid is laid out in full again.
            EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
            EXPECT_FALSE(banda("NF Saída"));
            EXPECT_EQ(coluna("NOME_MATERIAL").Width, 193);
        });
    }
}

// One setting, two effects: with the unified chart the commitment is called by the ledger
// account's name, in the label and in the grid, and the two separate account columns disappear, as
// they would repeat it.
TEST_F(NotaEntrada, TheUnifiedChartNamesTheCommitmentByItsLedgerAccount) {
    for (int unificado : {1, 0}) {
        SCOPED_TRACE(unificado);
        adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = " + std::to_string(unificado));
        abreModulo();
        detalhe(kAberta, [unificado](D& d) {
            auto& g = *d.view_DistribuicaoCusto;
            const auto& col = [&g](const char* nome) { return g.Columns()[size_t(g.ColumnIndex(QString::fromLatin1(nome)))]; };
            const QString rotulo = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
            EXPECT_EQ(d.L_Empenho->text(), rotulo);
            // The lambda returns a copy of the column, so each check reads the grid at that
            // moment.
            EXPECT_EQ(col("view_DistribuicaoCustoDESCRICAO_EMPENHO").Caption, rotulo);
            EXPECT_EQ(col("view_DistribuicaoCustoCONTA").Visible, unificado == 0);
            EXPECT_EQ(col("view_DistribuicaoCustoDESCRICAO_CONTA_CONTABIL").Visible, unificado == 0);
            EXPECT_FALSE(d.pnDistribuicaoFinanceiraTopo->isVisibleTo(&d)) << "the items tab shows";
        });
    }
}

// A note the reception made takes neither payables nor items on this screen, whatever its state allows.
TEST_F(NotaEntrada, ANoteOfTheReceptionTakesNoPayablesNorItemsHere) {
    for (const char* origem : {"R", "M"}) {
        SCOPED_TRACE(origem);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET origem = '") + origem + "' WHERE sequencial_nota_entrada = 2501");
        abreModulo();
        // Note 2501 is open, so its state would allow everything. The origin "R" alone closes the
        // six controls, while the payables grid stays enabled for reading.
        detalhe(kAberta, [origem](D& d) {
            const bool manual = QLatin1String(origem) == QLatin1String("M");
            for (QWidget* w : std::initializer_list<QWidget*>{d.b_add_vencimento, d.b_modifica_vencimento, d.b_exclui_vencimento,
                                                              d.GroupBox1, d.b_add_item, d.b_exclui_item})
                EXPECT_EQ(w->isEnabled(), manual) << w->objectName().toStdString();
            EXPECT_TRUE(d.view_Titulo_Pagar->isEnabled());
            // The tab change sets the item buttons again, so the check is repeated there to see
            // that the origin still has the last word.
            EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
            EXPECT_EQ(d.b_add_item->isEnabled(), manual);
        });
    }
}

// From the cost system's start a new note shows the distribution and holds its payables.
TEST_F(NotaEntrada, ANewNoteShowsTheCostGroupFromTheCostSystemsStart) {
    for (const char* inicio : {"TIMESTAMP '2020-01-01 00:00:00'", "NULL"}) {
        SCOPED_TRACE(inicio);
        adminSql(std::string("UPDATE velmo.config_velmo SET data_sistema_custo_ne = ") + inicio);
        detalhe(0, [inicio](D& d) { EXPECT_EQ(d.GrCusto->isVisibleTo(d.TabSheetCusto), QLatin1String(inicio) != QLatin1String("NULL")); });
    }
}

// An empty note whose items the configuration generates is saved on the items tab, in the
// generation's transaction; otherwise showing the tab saves nothing.
TEST_F(NotaEntrada, AnEmptyNoteIsSavedForItsItemGenerationOnTheItemsTabOnly) {
    for (int gera : {1, 0}) {
        SCOPED_TRACE(gera);
        adminSql("UPDATE velmo.config_velmo SET gerar_item_entrada = " + std::to_string(gera) +
                 "; UPDATE velmo_mat.nota_entrada SET serie = '1' WHERE sequencial_nota_entrada = 2661");
        abreModulo();
        detalhe(2661, [&](D& d) {
            digita(d, d.DBEdit3, QStringLiteral("4"));
            EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
            EXPECT_EQ(nota(2661, "serie"), "1") << "the taxes tab saves nothing";
            EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
            EXPECT_EQ(nota(2661, "serie"), gera ? "4" : "1");
            EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
            // Saved or not, the screen goes on in edit with the typed series, so the save made for
            // the generation is not felt by the clerk.
            EXPECT_EQ(d.Campo("SERIE").AsString(), QStringLiteral("4"));
        });
    }
}

// Related documents: the manual apportionment is offered for entry notes only, its column shows
// with it, and the tab shows the dates and the freight value of the kind chosen.
TEST_F(NotaEntrada, TheRelatedDocumentsFollowTheirKind) {
    struct Caso {
        const char* tipo;
        int rateio, frete, fechamento;
        bool rateioManual, colunaRateio, emissao, entrada, valorFrete;
    };
    // NE is the kind that offers the manual apportionment, and its column shows when the mark is
    // set. NS shows the freight value only if the category is a freight one and the company closes
    // freight at invoicing. NE and NS show the entry date, CT the issue date.
    const Caso casos[] = {{"NE", 1, 0, 0, true, true, false, true, false},
                          {"NE", 0, 0, 0, true, false, false, true, false},
                          {"NS", 0, 1, 1, false, false, false, true, true},
                          {"NS", 0, 0, 1, false, false, false, true, false},
                          {"CT", 0, 0, 0, false, false, true, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.rateio) + std::to_string(c.frete) + std::to_string(c.fechamento));
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = '") + c.tipo + "', rateio_manual = " +
                 std::to_string(c.rateio) + " WHERE sequencial_nota_entrada = 2501; UPDATE velmo_mat.categoria_nota_entrada SET permitir_digitacao_manual = 1, relacionar_documentos = 1, frete = " +
                 std::to_string(c.frete) + " WHERE id_categoria_nota_entrada = 2501; UPDATE velmo_ven.parametros "
                 "SET fechamento_frete_faturamento = " + std::to_string(c.fechamento) + " WHERE codigo_empresa = 1");
        abreModulo();
        detalhe(kAberta, [&c](D& d) {
            auto& g = *d.view_DocumentosRelacionados;
            const auto visivel = [&g](const char* nome) { return g.Columns()[size_t(g.ColumnIndex(QString::fromLatin1(nome)))].Visible; };
            EXPECT_EQ(d.checkRateioManual->isVisibleTo(d.tsDocumentosRelacionados), c.rateioManual);
            // The category lets its related documents be typed by hand.
            if (c.rateioManual) EXPECT_TRUE(d.checkRateioManual->isEnabled());
            EXPECT_EQ(visivel("view_DocRelacionadosRateio"), c.colunaRateio);
            ASSERT_TRUE(testes::clicaAba(d.tsDocumentosRelacionados));
            EXPECT_EQ(visivel("view_DocRelacionadosDATA_EMISSAO"), c.emissao);
            EXPECT_EQ(visivel("view_DocRelacionadosDATA_ENTRADA"), c.entrada);
            EXPECT_EQ(visivel("view_DocRelacionadosVALOR_FRETE"), c.valorFrete);
            EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
        });
    }
}

// ---- The category's rules.

TEST_F(NotaEntrada, TheCategoryTypedIntoANewNoteLaysOutTheScreen) {
    const char* const grupos[] = {"GroupBox1", "GroupBox6", "gbOrdemAbastecimento", "grbContratoDespesas", "groupOrdemCompraAnimais"};
    const struct {
        int categoria;
        const char* grupo;
        bool impostos, historico, invoices, documentos;
        int altura;
        const char* parte;
        bool transporte, soTipoFrete, ativo;
    } casos[] = {
        {2701, "GroupBox1", true, false, false, false, 220, "Fornecedor", false, false, false},
        {2702, "GroupBox1", true, false, false, false, 220, "Fornecedor", true, false, false},
        {2709, "GroupBox1", true, false, false, false, 220, "Fornecedor", false, true, false},
        {2703, "GroupBox6", true, false, false, false, 220, "Cliente", false, false, false},
        {2704, "GroupBox1", true, true, false, true, 220, "Fornecedor", false, false, true},
        {2705, "grbContratoDespesas", false, false, false, false, 320, "Fornecedor", false, false, false},
        {2706, "gbOrdemAbastecimento", true, false, false, false, 220, "Fornecedor", false, false, false},
        {2707, "groupOrdemCompraAnimais", true, false, false, false, 220, "Fornecedor", false, false, false},
        {2708, "GroupBox1", true, false, true, false, 220, "Fornecedor", true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        detalhe(0, [&](D& d) {
            digita(d, d.DBEdit28, QString::number(c.categoria));
            // All five groups are looked at, not just the one expected, because a group left
            // visible from another category would lie beside or over the right one.
            for (const char* g : grupos)
                EXPECT_EQ(d.findChild<QWidget*>(QString::fromLatin1(g))->isVisibleTo(&d), QLatin1String(g) == QLatin1String(c.grupo)) << g;
            EXPECT_EQ(d.TabSheetImpostos->TabVisible(), c.impostos);
            EXPECT_EQ(d.TabSheetEquipamento->TabVisible(), c.historico);
            EXPECT_EQ(d.TabInvoice->TabVisible(), c.invoices);
            EXPECT_EQ(d.tsDocumentosRelacionados->TabVisible(), c.documentos);
            // The header takes at least 220 and what its rows and the chosen group need.
            EXPECT_GE(d.Panel1->height(), 220);
            EXPECT_EQ(d.Label1->text(), QString::fromLatin1(c.parte));
            const bool cliente = QLatin1String(c.parte) == QLatin1String("Cliente");
            // The same two controls serve client and supplier: the category turns them by changing
            // the field they are bound to, so code that reads DBEdit1 has to know which party is
            // in force.
            EXPECT_EQ(d.DBEdit1->DataField, cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
            EXPECT_EQ(d.DBText1->DataField, cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
            EXPECT_EQ(d.tbsTransporte->TabVisible(), c.transporte);
            EXPECT_EQ(d.DBEdit14->inputMask().isEmpty(), !c.transporte);
            // For category 2709 the tab itself is not visible, so isVisibleTo would answer false
            // for everything on it. isHidden() reads each control's own flag and can tell the
            // freight type, left showing, from the rest.
            if (c.soTipoFrete) {
                EXPECT_FALSE(d.PnlTransporte->isHidden());
                EXPECT_FALSE(d.DBLookupComboBox2->isHidden());
                for (QWidget* w : std::initializer_list<QWidget*>{d.Label18, d.DBEdit14, d.DBEdit13, d.b_transportadora, d.DBEdit17})
                    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
            }
            EXPECT_EQ(d.DBEdit7->isEnabled(), !c.ativo);
            // The payables button has a second reason to be off: where the cost group is shown, a
            // new note holds its payables back whatever the category says.
            EXPECT_EQ(d.b_add_vencimento->isEnabled(), !c.ativo && !d.GrCusto->isVisibleTo(&d));
            EXPECT_EQ(d.Campo("NOME_CATEGORIA").AsString().isEmpty(), false);
            EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
        });
    }
}

// The values are put back into the table before the second round, so the screen has to zero them
// again and not only the first time. The advertence keeps the save from closing the note, which
// would open read-only the second time.
TEST_F(NotaEntrada, TheAssetCategoryZeroesTheValuesAndLocksThePayablesAtEveryShow) {
    adminSql(advertenciaNoConsole(2704));
    for (int vez = 0; vez < 2; ++vez) {
        adminSql("UPDATE velmo_mat.nota_entrada SET total_produtos = 50, desconto_valor = 1, despesas_acessorias = 2, valor_servico = 3, "
                 "valor_total = 54 WHERE sequencial_nota_entrada = 2704");
        detalhe(2704, [&](D& d) {
            for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
                EXPECT_TRUE(d.Campo(c).AsDecimal().isZero()) << c;
            for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit7, d.DBEdit8, d.DBEdit9, d.DBEdit29, d.DBEdit10, d.b_add_vencimento,
                                                              d.b_modifica_vencimento, d.b_exclui_vencimento})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(d.view_Titulo_Pagar->isEnabled());
            d.B_Grava->Press();
        });
        EXPECT_EQ(nota(2704, "total_produtos, valor_total"), "0.00|0.00");
    }
}

// The category's code is accepted at the exit, but its name and its rules are not loaded; the
// refusal with its message comes at the save. The count of 1 is the demo's own note of that
// category, so no second one was stored.
TEST_F(NotaEntrada, ACategoryNotPermittedToTheUserLeavesTheNameEmptyAndTheSaveRefused) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 1 WHERE id_categoria_nota_entrada = 2703");
    detalhe(0, [&](D& d) {
        digita(d, d.DBEdit28, QStringLiteral("2703"));
        EXPECT_EQ(d.Campo("NOME_CATEGORIA").AsString(), QString());
        EXPECT_TRUE(d.Campo("NOTA_COMPLEMENTO").IsNull());
        digita(d, d.DBEdit1, QStringLiteral("1"));
        script.Expect("MessageDlg", QString::fromUtf8("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE id_categoria_nota_entrada = 2703"), "1");
}

// ---- Numbering of the notes the company issues itself.

TEST_F(NotaEntrada, ACompanyIssuedNoteDrawsItsNfeNumberOnceWhenSaved) {
    // Asking does not use the number up: the function gives 2 each time until a note with that
    // number is stored, which is what lets the test ask as often as it likes.
    const auto proximo = [this] { return valorSql("SELECT velmo_mat.gerar_numero_nfe(1, 'DS')"); };
    EXPECT_EQ(proximo(), "2");
    for (int vez = 0; vez < 3; ++vez)
        detalhe(0, [&](D& d) {
            digita(d, d.DBEdit28, QStringLiteral("2703"));
            EXPECT_TRUE(d.Campo("NOTA_ENTRADA").IsNull());
            EXPECT_EQ(d.Campo("ORIGEM").AsString(), QStringLiteral("D"));
            // The number is given at the save, so document kind, series, number, document and
            // complement cannot be typed meanwhile.
            for (DBEdit* e : {d.DBEdit2, d.DBEdit3, d.DBEdit4, d.DBEdit25, d.DBEdit30}) EXPECT_FALSE(e->isEnabled());
        });
    EXPECT_EQ(proximo(), "2");
    detalhe(0, [&](D& d) {
        digita(d, d.DBEdit28, QStringLiteral("2703"));
        digita(d, d.DBEdit1, QStringLiteral("1"));
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', nota_entrada, serie, especie, origem), ' ') FROM velmo_mat.nota_entrada "
                       "WHERE id_categoria_nota_entrada = 2703 AND sequencial_nota_entrada <> 2703"),
              "2|3|NF|D");
    EXPECT_EQ(proximo(), "3");
}

// The two stored notes show what counts: 40 is of the company's own issue (origin D) and gives 41,
// while 90, of origin M, is a supplier's number and is passed over. A typed 77 is kept as it is.
TEST_F(NotaEntrada, AnOwnReturnTakesTheNextNumberOfItsSeriesOrKeepsTheTypedOne) {
    // Without NF-e the company numbers its returns itself, in the raw-material series 4.
    adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = 0, controla_numeracao_nota = 1 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem, situacao) "
             "VALUES (27190, 1, 40, '4', 'NF', 'D', 'A'), (27191, 1, 90, '4', 'NF', 'M', 'A')");
    for (const char* digitado : {"", "77"}) {
        SCOPED_TRACE(digitado);
        abreModulo();
        detalhe(0, [&](D& d) {
            digita(d, d.DBEdit28, QStringLiteral("2703"));
            EXPECT_TRUE(d.DBEdit4->isEnabled());
            if (*digitado) digita(d, d.DBEdit4, QString::fromLatin1(digitado));
            digita(d, d.DBEdit1, QStringLiteral("1"));
            d.B_Grava->Press();
        });
    }
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', nota_entrada, serie), ' ' ORDER BY sequencial_nota_entrada) FROM velmo_mat.nota_entrada "
                       "WHERE id_categoria_nota_entrada = 2703 AND sequencial_nota_entrada <> 2703"),
              "41|4 77|4");
}

// Outgoing notes and own purchase notes share one sequence. If the next number were 10, the own
// note would be stored as 15 and the supplier's as 25, and the answer must be 16: past the own
// note and blind to the other.
TEST_F(NotaEntrada, OutgoingNotesNumberAfterTheCompanysOwnPurchaseNotes) {
    const std::string antes = valorSql("SELECT velmo_mat.gerar_numero_nfe(1, 'NS')");
    const long long proprio = std::stoll(antes) + 5;
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem, situacao) "
             "VALUES (27192, 1, " + std::to_string(proprio) + ", '1', 'NF', 'D', 'A'), (27193, 1, " + std::to_string(proprio + 10) +
             ", '1', 'NF', 'M', 'A')");
    EXPECT_EQ(valorSql("SELECT velmo_mat.gerar_numero_nfe(1, 'NS')"), std::to_string(proprio + 1));
}

// Without a lock both sessions would read the same last number. The first must hold the second
// back until its note is committed, and the second must then see that note and count on from it.
TEST_F(NotaEntrada, TwoSessionsNumberingReturnsAtOnceGetDifferentNumbers) {
    PGconn* a = PQconnectdb(sessaoClone.c_str());
    PGconn* b = PQconnectdb(sessaoClone.c_str());
    ASSERT_EQ(PQstatus(a), CONNECTION_OK);
    ASSERT_EQ(PQstatus(b), CONNECTION_OK);
    // Runs a statement and gives the first cell, or an empty text when there is no row. It accepts
    // results with and without rows, so BEGIN and COMMIT pass through it as well as queries.
    const auto exec = [](PGconn* c, const std::string& sql) {
        PGresult* r = PQexec(c, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) << PQerrorMessage(c);
        PQclear(r);
        return v;
    };
    const std::string grava = "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
                              "origem, situacao) VALUES (";
    exec(a, "BEGIN");
    const std::string primeiro = exec(a, "SELECT velmo_mat.gerar_numero_nfe(1, 'DS')");
    exec(a, grava + "27194, 1, " + primeiro + ", '3', 'NF', 'D', 'A')");
    // The second session waits for the first one's note.
    exec(b, "BEGIN");
    // Sent without waiting: PQexec would block this single thread until the first session commits,
    // and that commit is made by the same thread further down.
    ASSERT_EQ(PQsendQuery(b, "SELECT velmo_mat.gerar_numero_nfe(1, 'DS')"), 1);
    EXPECT_TRUE(testdb::esperaBloqueio(PQbackendPID(b), PQbackendPID(a)));
    PQconsumeInput(b);
    // PQisBusy judges by what has been read so far, which is why PQconsumeInput comes first. Still
    // busy means that the second session has no number yet.
    EXPECT_EQ(PQisBusy(b), 1);
    exec(a, "COMMIT");
    // Fetched after the first session's commit, which releases the wait. libpq wants its results
    // read until a null one comes before the connection takes another command, so this is done
    // before the COMMIT.
    PGresult* r = PQgetResult(b);
    const std::string segundo = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    while ((r = PQgetResult(b))) PQclear(r);
    exec(b, "COMMIT");
    EXPECT_EQ(std::stoll(segundo), std::stoll(primeiro) + 1);
    PQfinish(a);
    PQfinish(b);
}

// The stored counterpart of the test after it: the category imposes the freight type, so its panel
// is locked with the value showing, while carrier and modality beside it remain the clerk's.
TEST_F(NotaEntrada, TheRoadFreightNoteShowsItsCarrierPlateAndTheModalityItsCategoryImposes) {
    detalhe(2741, [&](D& d) {
        EXPECT_TRUE(d.tbsTransporte->TabVisible());
        EXPECT_EQ(d.DBText18->text(), QStringLiteral("Transportadora Rodo Sul Ltda"));
        EXPECT_EQ(d.Campo("PLACA_VEICULO").AsString(), QStringLiteral("BVG2A41"));
        EXPECT_EQ(d.DBEdit17->text(), QStringLiteral("ROD"));
        EXPECT_EQ(d.DBText19->text(), QStringLiteral("Rodoviário"));
        for (QWidget* w : std::initializer_list<QWidget*>{d.Label18, d.DBEdit14, d.DBEdit15}) EXPECT_TRUE(w->isVisibleTo(&d));
        // The freight type the category imposes stays locked; the rest of the tab is free.
        EXPECT_FALSE(d.Pn_ModalidadeFrete->isEnabled());
        EXPECT_EQ(d.DBLookupComboBox2->currentText(), QStringLiteral("1 - Por conta do destinatário"));
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit13, d.b_transportadora, d.DBEdit17, d.b_modalidade})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
    });
}

// The category fills freight type and modality as soon as it is typed, and its two flags reach the
// stored note although no field on the screen was typed for them. The final query reads all four
// back.
TEST_F(NotaEntrada, ANewNoteOfTheRoadFreightCategoryTakesItsFreightTypeModalityAndFlags) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET credito_ciap = 1, exige_os_mnt_aplicacao_direta = 1 "
             "WHERE id_categoria_nota_entrada = 2741");
    detalhe(0, [&](D& d) {
        digita(d, d.DBEdit28, QStringLiteral("2741"));
        EXPECT_EQ(d.Campo("TIPO_FRETE").AsString(), QStringLiteral("F"));
        EXPECT_EQ(d.DBEdit17->text(), QStringLiteral("ROD"));
        EXPECT_EQ(d.DBText19->text(), QStringLiteral("Rodoviário"));
        EXPECT_TRUE(d.DBEdit14->isVisibleTo(&d));
        EXPECT_FALSE(d.Pn_ModalidadeFrete->isEnabled());
        digita(d, d.DBEdit1, QStringLiteral("2501"));
        digita(d, d.DBEdit4, QStringLiteral("2742"));
        EXPECT_TRUE(testes::clicaAba(d.tbsTransporte));
        digita(d, d.DBEdit19, QStringLiteral("1"));
        digita(d, d.DBEdit22, QStringLiteral("2"));
        // The CT-e's key as the clerk types it from the document.
        if (d.Campo("DATA_EMISSAO").IsNull()) digita(d, d.dbDataEmissao, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // The key has to agree with the note: its year and month come from the issue date, its
        // series from the field and its number from the 2742 typed. The pieces have 2, 4, 14, 2,
        // 3, 9, 1 and 8 digits, 43 in all, and the check digit makes 44.
        digita(d, d.DBEdit_ChaveAcessoNFe,
               QString::fromStdString(valorSql("SELECT c || velmo_mat.digito_chave_nfe(c) FROM (SELECT '41' || to_char(CAST('" +
                                               d.Campo("DATA_EMISSAO").AsDateTime().date().toString(Qt::ISODate).toStdString() +
                                               "' AS date), 'YYMM') || '25010001000148' || '57' || lpad('" +
                                               d.Campo("SERIE").AsString().toStdString() + "', 3, '0') || '000002742' || '1' || '00002742' AS c) k")));
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(valorSql("SELECT concat_ws('|', tipo_frete, id_modalidade_transporte, credito_ciap, exige_os_mnt_aplicacao_direta) "
                       "FROM velmo_mat.nota_entrada WHERE id_categoria_nota_entrada = 2741 AND sequencial_nota_entrada <> 2741"),
              "F|2741|1|1");
}

// The cases run on one open screen and each starts from what the one before left. The plate shows
// this: AER hides it, an empty modality leaves it hidden, ROD brings it back. The order of the
// table is therefore part of the test.
TEST_F(NotaEntrada, TheModalityAndCarrierExitsCheckWhatIsTypedOrPicked) {
    adminSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (2742, 2742, 'Transportadora Parada Ltda', 0);"
             "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo, uf_placa) "
             "VALUES (2742, 'Transportadora Parada Ltda', 2742, 'PRD1B42', 'PR')");
    const struct {
        const char* caso;
        DBEdit* D::*campo;
        const char* texto;
        const char* recusa;
        bool placa;
        const char* esperado;  // "NOME|ID_MODALIDADE|UTILIZA_PLACA|PLACA"
    } casos[] = {
        {"modalidade sem placa", &D::DBEdit17, "AER", nullptr, false, "Transportadora Rodo Sul Ltda|2742|0|BVG2A41"},
        {"modalidade vazia mantém a placa como está", &D::DBEdit17, "", nullptr, false, "Transportadora Rodo Sul Ltda||0|BVG2A41"},
        {"modalidade com placa", &D::DBEdit17, "ROD", nullptr, true, "Transportadora Rodo Sul Ltda|2741|1|BVG2A41"},
        {"modalidade desconhecida", &D::DBEdit17, "XYZ", "Modalidade de Transporte não encontrada!", true, nullptr},
        {"transportadora zero", &D::DBEdit13, "0", nullptr, true, "|2741|1|BVG2A41"},
        {"transportadora desconhecida", &D::DBEdit13, "9999", "Tranportadora não encontrada ou não cadastrada!", true, nullptr},
        {"transportadora inativa", &D::DBEdit13, "2742",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", true,
         "Transportadora Parada Ltda|2741|1|PRD1B42"},
        {"transportadora ativa", &D::DBEdit13, "1", nullptr, true, "Transportadora Rodo Sul Ltda|2741|1|BVG2A41"},
    };
    detalhe(2741, [&](D& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            DBEdit* campo = d.*c.campo;
            if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
            d.SetActiveControl(campo);
            campo->TypeText(QString::fromUtf8(c.texto));
            const bool saiu = d.SetActiveControl(d.DBEdit11);
            EXPECT_TRUE(script.Done());
            // SetActiveControl returns false when the field's exit refuses, and the focus then
            // stays in the field, so one value tells both whether the typed text was taken and
            // where the clerk is.
            EXPECT_EQ(saiu, c.recusa == nullptr);
            EXPECT_EQ(d.DBEdit14->isVisibleTo(&d), c.placa);
            if (c.esperado)
                EXPECT_EQ(QStringList({d.Campo("RAZAO_SOCIAL").AsString(), d.Campo("ID_MODALIDADE_TRANSPORTE").AsString(),
                                       d.Campo("UTILIZA_PLACA").AsString(), d.Campo("PLACA_VEICULO").AsString()})
                              .join(u'|'),
                          QString::fromUtf8(c.esperado));
            if (c.recusa) {
                EXPECT_EQ(d.ActiveControl(), campo);
                // A refused value would hold the focus for good. A good one is typed so that the
                // field can be left and the next case can start.
                campo->TypeText(campo == d.DBEdit17 ? QStringLiteral("ROD") : QStringLiteral("1"));
                d.SetActiveControl(d.DBEdit11);
            }
        }
    });
}

// The NF-e layout of the company decides the list: 4.00 offers seven rows, 3.10 and a missing
// version six. The first and last rows are the same in all, and the note's own type stays
// selected.
TEST_F(NotaEntrada, TheFreightTypeListFollowsTheCompanysNfeLayout) {
    adminSql("INSERT INTO velmo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (5, 'Outra modalidade')");
    const struct {
        const char* versao;
        int linhas;
    } casos[] = {{"3.10", 6}, {nullptr, 6}, {"4.00", 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao ? c.versao : "sem versão");
        adminSql(std::string("UPDATE velmo_ven.parametros SET versao_xml_nfe = ") + (c.versao ? "'" + std::string(c.versao) + "'" : "NULL") +
                 " WHERE codigo_empresa = 1");
        detalhe(2741, [&](D& d) {
            auto* lista = d.DBLookupComboBox2;
            ASSERT_EQ(lista->count(), c.linhas);
            EXPECT_EQ(lista->itemText(0), QStringLiteral("0 - Por conta do emitente"));
            EXPECT_EQ(lista->itemText(c.linhas - 1), QStringLiteral("9 - Sem frete"));
            EXPECT_EQ(lista->currentText(), QStringLiteral("1 - Por conta do destinatário"));
        });
    }
}

// The grid has a weight and a quantity column for each measure. For a category that receives
// materials, the weight column is renamed to Quantidade and the quantity column is hidden, so that
// the same heading does not stand twice.
TEST_F(NotaEntrada, AMaterialReceptionCategoryShowsQuantitiesInTheReceptionGridsWeightColumns) {
    for (int material : {1, 0}) {
        SCOPED_TRACE(material);
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1, possui_recepcao_material = " +
                 std::to_string(material) + " WHERE id_categoria_nota_entrada = 2701");
        detalhe(2701, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia));
            auto& g = *d.view_RecepcaoFisica;
            EXPECT_TRUE(d.grpRecepcaoFisica->isVisibleTo(&d));
            for (const char* medida : {"NOTA", "RECEPCAO", "COMPLEMENTO", "DEVOLUCAO", "DIFERENCA"}) {
                const auto coluna = [&](const char* prefixo) {
                    return g.Columns()[size_t(g.ColumnIndex(QStringLiteral("view_RecepcaoFisica") + QString::fromLatin1(prefixo) +
                                                            QString::fromLatin1(medida)))];
                };
                EXPECT_EQ(coluna("PESO_").Caption, material ? QStringLiteral("Quantidade") : QStringLiteral("Kg")) << medida;
                // With materials off the quantity column follows its weight column, so a measure
                // that the layout hides is hidden in both.
                EXPECT_EQ(coluna("QUANTIDADE_").Visible, material == 0 && coluna("PESO_").Visible) << medida;
            }
        });
    }
}

namespace {
// The divergences seeded on the open note: type, situation and kind of each.
std::string divergencias(std::initializer_list<const char*> linhas) {
    std::string sql = "DELETE FROM velmo_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 2501;";
    int id = 25010;
    for (const char* l : linhas) {
        const std::string s(l);  // "O|P|QT"
        // The text is cut by position: character 0 is the type, 2 the situation, and the kind runs
        // from 4 to the end. "O|P|QT" gives O, P and QT, so type and situation must be one letter
        // each.
        sql += "INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, situacao, "
               "tipo_divergencia, descricao, valor_a, valor_b) VALUES (" +
               std::to_string(++id) + ", 2501, '" + s.substr(0, 1) + "', '" + s.substr(2, 1) + "', '" + s.substr(4) + "', 'Divergência " +
               std::to_string(id) + "', '1', '2');";
    }
    return sql;
}
}  // namespace

// The save decides the state by what is still unresolved: a mandatory divergence gives "D",
// advertences alone give "V", nothing open gives "F". A divergence accepted on the console counts
// as resolved, and a resolved one is ignored.
TEST_F(NotaEntrada, TheSaveValidatesTheNoteAndTurnsTheUnresolvedDivergencesIntoItsState) {
    purchase::RegistraNotaEntradaDetalhe();
    // The console's occurrence 25011 for the first divergence, its item in the situation given.
    const auto console = [](const char* situacao) {
        return std::string("INSERT INTO velmo_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada) "
                           "VALUES (25011, 2501);"
                           "INSERT INTO velmo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
                           "id_nota_entrada_divergencia, situacao) VALUES (25011, 25011, 25011, '") +
               situacao + "');";
    };
    const struct {
        const char* caso;
        std::initializer_list<const char*> linhas;
        std::string console;
        const char* situacao;
        const char* descricao;
        int vermelhas;  // rows of the viewer, -1: no viewer
    } casos[] = {
        {"ocorrência e advertência", {"O|P|QT", "A|P|PR"}, "", "D", "DIVERGÊNCIAS", 1},
        {"só advertências", {"A|P|PR", "O|R|QT"}, "", "V", "ADVERTÊNCIAS", 0},
        {"nenhuma", {"O|R|QT"}, "", "F", "FECHADA", -1},
        {"ocorrência aceita no console", {"O|P|QT"}, console("A"), "F", "FECHADA", -1},
        {"ocorrência pendente no console", {"O|P|QT", "A|P|PR"}, console("P"), "D", "DIVERGÊNCIAS", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql("DELETE FROM velmo_mat.nota_entrada_ocorrencia WHERE sequencial_nota_entrada = 2501;"
                 "UPDATE velmo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 2501;" +
                 divergencias(c.linhas) + c.console);
        // The list read again: the note as the case stored it.
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            // The save validates the note, then closes it (the closing validates again).
            int vermelhas = -1;
            // Two viewers are announced, as the save validates once for itself and once more in
            // the closing. With -1 the loop does not run, and a viewer that came up all the same
            // would be unexpected.
            for (int vez = 0; c.vermelhas >= 0 && vez < 2; ++vez)
                script.ExpectModal("F_Consulta_Divergencia_Detalhe_Novo", [&](Form& f) {
                    auto& v = static_cast<purchase::TF_Consulta_Divergencia_Detalhe_Novo&>(f);
                    EXPECT_EQ(v.windowTitle(), QStringLiteral("Detalhes Divergências"));
                    vermelhas = 0;
                    for (int r = 0; r < v.Q_Compra->RecordCount(); ++r)
                        if (v.grdDivergencias->CellStyle(r, 1).Text == QColor(255, 0, 0)) ++vermelhas;
                    EXPECT_EQ(v.grdDivergencias->CellStyle(0, 1, true).Background, QColor(10, 36, 106));
                    v.B_Sair->Press();
                });
            // Leaving a note with divergences asks first.
            if (*c.situacao == 'D')
                script.Expect("MessageDlg", QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), int(mrYes));
            d.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(vermelhas, c.vermelhas);
            // The mark for posting is set only when the note ended closed; with divergences or
            // advertences left there is nothing to reclassify yet.
            EXPECT_EQ(d.EnviaWebHooks, QLatin1String(*c.situacao == 'F' ? "S" : "N"));
            // The closing's refresh offers the write-off for divergences and advertences.
            EXPECT_EQ(d.b_baixar->isEnabled(), *c.situacao == 'V' || *c.situacao == 'D');
            EXPECT_FALSE(d.ReabrirDivergncias1->isEnabled());
            EXPECT_EQ(d.Campo("DESCRICAO_SITUACAO").AsString(), QString::fromUtf8(c.descricao));
        });
        EXPECT_EQ(nota(kAberta, "situacao"), c.situacao);
    }
    // With the console, or while a supplier's XML is imported, no viewer opens.
    for (int vez = 0; vez < 2; ++vez) {
        adminSql(std::string("UPDATE velmo_mat.nota_entrada_parametros SET utiliza_console_divergencia = ") + (vez == 0 ? "1" : "0") +
                 " WHERE codigo_empresa = 1;"
                 "UPDATE velmo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 2501;" +
                 divergencias({"A|P|PR"}));
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            const bool antes = velmo::ImportacaoXMLEmAndamento;
            // The import flag is global, so its old value is put back when the block is left, also
            // when an assertion ends it early.
            rtl::ScopeExit volta{[antes] { velmo::ImportacaoXMLEmAndamento = antes; }};
            velmo::ImportacaoXMLEmAndamento = vez == 1;
            d.encontrouDivergencia = false;
            d.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            // The console keeps silent and leaves encontrouDivergencia false, while the import,
            // which has nobody to show a viewer to, learns of the divergences through it. The note
            // reaches "V" in both.
            EXPECT_EQ(d.encontrouDivergencia, vez == 1);
        });
        EXPECT_EQ(nota(kAberta, "situacao"), "V");
    }
}

// The routine that joins the item observations is replaced by one that changes the note and then
// fails. Its change must be rolled back, its message must reach the clerk, and the note must stay
// open.
TEST_F(NotaEntrada, AFailedValidationStepRollsBackReachesTheClerkAndLeavesNoReplicationMode) {
    adminSql(divergencias({}) +
             "UPDATE velmo_mat.item_entrada SET observacao = 'Entregue sem nota de remessa' WHERE sequencial_nota_entrada = 2501;"
             "CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_pagar__concatena_itens_obs_titulo(sequencial_nota numeric) "
             "LANGUAGE plpgsql AS $$ BEGIN UPDATE velmo_mat.nota_entrada SET observacoes = 'x' WHERE sequencial_nota_entrada = sequencial_nota; "
             "RAISE EXCEPTION 'observação recusada'; END $$;");
    QString erro;
    detalhe(kAberta, [&](D& d) {
        esperaErro(erro);
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.isVisible());
        // The screen's own session is not left in replication mode.
        EXPECT_EQ(db().scalar("SELECT CASE WHEN velmo.pkg_rpl__replication_mode() THEN 1 ELSE 0 END").toInt(), 0);
        EXPECT_NE(nota(kAberta, "observacoes"), "x");
    });
    EXPECT_TRUE(erro.contains(QStringLiteral("observação recusada"))) << erro.toStdString();
    EXPECT_EQ(nota(kAberta, "situacao"), "A");
}

// The write-off passes several gates in turn: the kind of the divergence, the login, the user's
// right, mandatory divergences and the justification. Each case stops at one of them, and the last
// goes through and closes the note.
TEST_F(NotaEntrada, TheWriteOffByHandChecksTheNoteAndTheAuthorisingUserAndClosesTheNote) {
    // PostgreSQL roles belong to the whole server and not to one database. The process id in the
    // name keeps parallel runs apart, and the role is dropped on leaving, because it would outlive
    // the clone.
    const std::string papel = "w_baixa_" + std::to_string(getpid());
    adminSql("DROP ROLE IF EXISTS " + papel + "; CREATE ROLE " + papel + " LOGIN PASSWORD 'baixa123'");
    rtl::ScopeExit remove{[&] { adminSql("DROP ROLE IF EXISTS " + papel); }};
    // The confirmation logs in with the user typed, so the connection's parameters must point to
    // this clone; the new role's right is stored here and nowhere else.
    db().params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(sessaoClone)};
    const QString usuario = QString::fromStdString(papel).toUpper();
    const auto login = [&](bool entra) {
        script.ExpectModal("F_Login_Confirmacao", [&, entra](Form& f) {
            auto& l = static_cast<velmo::TF_Login_Confirmacao&>(f);
            if (!entra) return l.B_Cancela->Press(), void();
            l.Usuario->setText(usuario);
            l.Senha->TypeText(QStringLiteral("baixa123"));
            l.B_OK->Press();
            // The password served the test connection only.
            EXPECT_TRUE(l.Senha->text().isEmpty());
        });
    };
    // Plays several texts into one and the same dialog. An empty or blank text presses OK and must
    // leave the dialog open, "cancela" presses the cancel item, and any other text confirms and
    // ends it.
    const auto justifica = [&](std::vector<const char*> textos) {
        script.ExpectModal("F_Consulta_Divergencia_Baixar", [textos](Form& f) {
            auto& j = static_cast<purchase::TF_Consulta_Divergencia_Baixar&>(f);
            EXPECT_EQ(j.windowTitle(), QStringLiteral("Informe uma Justificativa..."));
            for (const char* t : textos) {
                j.Memo1->setPlainText(QString::fromUtf8(t));
                if (!*t || QString::fromUtf8(t).trimmed().isEmpty()) {
                    j.B_OK->Press();
                    EXPECT_TRUE(j.isVisible());
                } else if (QLatin1String(t) == QLatin1String("cancela")) {
                    j.Cancela1->Click();
                } else {
                    j.B_OK->Press();
                }
            }
        });
    };
    // The write-off that closes the note posts the reclassification to the webhook peer.
    webhook();
    peer.route("POST", "/Reclassificacao", FakeRest::Answer{200, kOk});
    // The cases build on one another: an empty preparo keeps the data of the case before, and the
    // right given to the user in the fourth case serves the rest. Moving a row changes what the
    // following ones test.
    const struct {
        const char* caso;
        std::string preparo;
        std::function<void()> roteiro;
        const char* situacao;
    } casos[] = {
        {"recepção física no controle de estoque 2", divergencias({"A|P|RF"}) + "UPDATE velmo.config_velmo SET versao_controle_estoque = 2",
         [&] { script.Expect("MessageDlg", QStringLiteral("Não é possível baixar divergências do tipo Recepção Física."), int(mrOk)); }, "V"},
        {"login cancelado", divergencias({"A|P|PR"}) + "UPDATE velmo.config_velmo SET versao_controle_estoque = 1;"
                                                        "UPDATE velmo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1",
         [&] { login(false); }, "V"},
        {"usuário sem permissão", "",
         [&] {
             login(true);
             script.Expect("MessageDlg", QStringLiteral("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\nVerifique em Parâmetros de Materiais"),
                           int(mrOk));
         },
         "V"},
        {"ocorrência obrigatória", divergencias({"A|P|PR", "O|P|QT"}) + "INSERT INTO velmo_mat.parametro_materiais_usuario_cp VALUES (1, '" +
                                       usuario.toStdString() + "')",
         [&] {
             login(true);
             script.Expect("MessageDlg", QStringLiteral("É necessário resolver todas as divergências do tipo \"Obrigatório!\""), int(mrOk));
         },
         "V"},
        {"justificativa vazia e cancelada", divergencias({"A|P|PR"}),
         [&] {
             login(true);
             justifica({"", "   ", "cancela"});
             // Announced once for the empty text and once for the blanks, both shown while the
             // justification dialog is still open.
             script.Expect("MessageDlg", QStringLiteral("Justificativa inválida !"), int(mrOk));
             script.Expect("MessageDlg", QStringLiteral("Justificativa inválida !"), int(mrOk));
         },
         "V"},
        {"conferido", "",
         [&] {
             login(true);
             justifica({"conferido"});
         },
         "F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!c.preparo.empty()) adminSql(c.preparo);
        adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 2501");
        // Everything the write-off would fill in is read beforehand. For the cases that stop at a
        // gate it must be the same text afterwards, and the peer must have had no request.
        const std::string antes = nota(kAberta, "situacao, usuario_baixa_divergencia, data_baixa_divergencia, justificativa_baixa_divergen");
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia));
            EXPECT_TRUE(d.b_baixar->isEnabled());
            c.roteiro();
            d.b_baixar->Press();
            EXPECT_TRUE(script.Done());
        });
        if (*c.situacao == 'V') {
            EXPECT_EQ(nota(kAberta, "situacao, usuario_baixa_divergencia, data_baixa_divergencia, justificativa_baixa_divergen"), antes);
            EXPECT_TRUE(peer.requests().empty());
        } else {
            // The first and only request of the test, since none of the earlier cases reached the
            // closing. It is the same insert that a closing by the button sends.
            ASSERT_EQ(peer.requests().size(), 1u);
            EXPECT_NE(peer.requests().back().body.find(R"("documento":"NE2501")"), std::string::npos);
            EXPECT_NE(peer.requests().back().body.find(R"("operacao":"insert")"), std::string::npos) << peer.requests().back().body;
            // Two users are involved: the note records the one of the session, who did the
            // write-off, and the log line names the one who authorised it with the password.
            EXPECT_EQ(nota(kAberta, "situacao, usuario_baixa_divergencia, justificativa_baixa_divergen, data_baixa_divergencia IS NOT NULL"),
                      "F|" + valorSql("SELECT session_user") + "|conferido|t");
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE action = 'baixa_divergencia' AND observacao LIKE '%" +
                               usuario.toStdString() + "%'"),
                      "1");
        }
    }
}

// With this way of writing off, the button does not close the note: it files a request for
// approval and locks the screen until an answer comes. No login is asked for here.
TEST_F(NotaEntrada, TheWorkflowRouteAsksForApprovalAndLocksTheScreenByTheLatestAnswer) {
    adminSql("INSERT INTO velmo_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 1) "
             "ON CONFLICT (codigo_empresa) DO UPDATE SET forma_baixar_divergencia = 1;" +
             divergencias({"A|P|PR", "O|P|QT"}) + "UPDATE velmo_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 2501");
    // Every request of the note as situation and justification in one text, empty when there is
    // none, so the same call shows that nothing was filed and later that exactly one was.
    const auto pedidos = [this] {
        return valorSql("SELECT string_agg(situacao || ':' || justificativa, ',') FROM velmo_mat.aprovacao_divergencia_workflow "
                        "WHERE sequencial_nota_entrada = 2501");
    };
    // A mandatory divergence refuses; the manual dialog never opens.
    detalhe(kAberta, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia));
        EXPECT_TRUE(d.pnlWorkflow->isVisibleTo(&d));
        EXPECT_FALSE(d.Panel36->isVisibleTo(&d));
        script.Expect("MessageDlg",
                      QStringLiteral("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""),
                      int(mrOk));
        d.b_baixar->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(pedidos(), "");
    // Warnings only: one pending request, committed, and the screen locked.
    adminSql(divergencias({"A|P|PR"}));
    abreModulo();
    detalhe(kAberta, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia));
        script.ExpectModal("F_Consulta_Divergencia_Baixar", [](Form& f) {
            auto& j = static_cast<purchase::TF_Consulta_Divergencia_Baixar&>(f);
            j.Memo1->setPlainText(QStringLiteral("preço combinado"));
            j.B_OK->Press();
        });
        d.b_baixar->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(pedidos(), "P:preço combinado");
        // While the request is pending the header and the write-off are locked. Saving and
        // reopening the divergences stay possible, the second being the way out once an answer has
        // come.
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.b_baixar->isEnabled());
        EXPECT_TRUE(d.b_reabrir->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.ReabrirDivergncias1->isEnabled());
    });
    // The latest answer decides: an older approval beside a newer pending request locks; a newer
    // rejection frees the screen again, on reopening the divergences.
    const struct {
        const char* caso;
        const char* respostas;
        bool travada;
    } casos[] = {
        {"aprovado antes, pendente depois", "('A', '-2 day'), ('P', '-1 day')", true},
        {"reprovado por último", "('P', '-2 day'), ('R', '-1 day')", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(std::string("DELETE FROM velmo_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 2501;"
                             "INSERT INTO velmo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, "
                             "usuario, situacao) SELECT nextval('velmo_mat.sq_aprovacao_diverg_workflow'), 2501, velmo.sysdate() + "
                             "CAST(r.d AS interval), 'X', r.s FROM (VALUES ") +
                 c.respostas + ") r(s, d)");
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            EXPECT_EQ(d.DBEdit4->isEnabled(), false);
            EXPECT_EQ(d.DBEdit11->isEnabled(), !c.travada);
            EXPECT_EQ(d.b_reabrir->isEnabled(), c.travada);
            if (c.travada) {
                ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia));
                // The approver's rejection arrives from outside while the screen is open. The
                // screen does not notice it by itself; pressing the reopen button reads the
                // answers again and frees the fields.
                adminSql("UPDATE velmo_mat.aprovacao_divergencia_workflow SET situacao = 'R' WHERE situacao = 'P' AND sequencial_nota_entrada = 2501");
                d.b_reabrir->Press();
                EXPECT_TRUE(d.DBEdit11->isEnabled());
                EXPECT_FALSE(d.b_reabrir->isEnabled());
            }
        });
    }
}

// Three exits with one scheme: the value is looked up as the field is left, and a refusal holds
// the focus there. The column read afterwards shows what each exit does with the refused value.
TEST_F(NotaEntrada, TheCompanyRequesterAndReceptionExitsRefuseWhatTheNoteMayNotTake) {
    adminSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (27501, 27501, 'Solicitante Inativo', 0);"
             "INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (27501, 'Solicitante Inativo', 27501);"
             "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, codigo_fornecedor) "
             "VALUES (27501, 1, velmo.sysdate(), 901, '1', 2501), (27502, 1, velmo.sysdate(), 902, '1', 2501), "
             "(27503, 2, velmo.sysdate(), 903, '1', 2501), (27504, 1, velmo.sysdate(), 904, '1', 2501);"
             "UPDATE velmo_mat.nota_entrada SET id_recepcao_produto = 27502 WHERE sequencial_nota_entrada = 2502;"
             "UPDATE velmo_mat.nota_entrada SET id_recepcao_produto = 27504 WHERE sequencial_nota_entrada = 2501;"
             // The category asks for the reception; the divergence workflow shows the requester.
             "UPDATE velmo_mat.categoria_nota_entrada SET solicita_numero_recepcao = 1, obrigatorio_ordem_compra = 0 "
             "WHERE id_categoria_nota_entrada IN (2501, 2701);"
             "INSERT INTO velmo_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, descricao, ativo) VALUES (1, 1, 'Divergências', 1)");
    const QString inativo = QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString recepcao = QStringLiteral("Recepção do Produto não informada no Sistema!");
    const struct {
        const char* caso;
        DBEdit* D::*campo;
        const char* texto;
        QString recusa;
        const char* coluna;
        const char* fica;  // the column afterwards
    } casos[] = {
        {"empresa desconhecida", &D::DBEdit5, "999", QStringLiteral("Empresa não permitida ou não cadastrada!"), "CODIGO_EMPRESA", ""},
        {"empresa permitida", &D::DBEdit5, "1", QString(), "RAZAO_SOCIAL_EMPRESA", "Frigorífico Vale do Iguaçu Ltda"},
        {"solicitante inativo", &D::DBEdit11, "27501", inativo, "NOME", "Solicitante Inativo"},
        {"solicitante ativo", &D::DBEdit11, "2501", QString(), "CODIGO_FUNCIONARIO", "2501"},
        {"recepção de outra empresa", &D::DBEdit16, "27503", recepcao, "ID_RECEPCAO_PRODUTO", ""},
        {"recepção de outra nota", &D::DBEdit16, "27502", recepcao, "ID_RECEPCAO_PRODUTO", ""},
        {"recepção da própria nota", &D::DBEdit16, "27504", QString(), "ID_RECEPCAO_PRODUTO", "27504"},
        {"recepção livre", &D::DBEdit16, "27501", QString(), "ID_RECEPCAO_PRODUTO", "27501"},
    };
    detalhe(kAberta, [&](D& d) {
        ASSERT_TRUE(d.DBEdit16->isVisibleTo(&d));
        ASSERT_TRUE(d.DBEdit11->isVisibleTo(&d));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            DBEdit* campo = d.*c.campo;
            if (!c.recusa.isEmpty()) script.Expect("MessageDlg", c.recusa, int(mrOk));
            d.SetActiveControl(campo);
            campo->TypeText(QString::fromUtf8(c.texto));
            const bool saiu = d.SetActiveControl(d.DBEdit4);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(saiu, c.recusa.isEmpty());
            EXPECT_EQ(d.Campo(c.coluna).AsString(), QString::fromUtf8(c.fica));
            if (!saiu) {
                EXPECT_EQ(d.ActiveControl(), campo);
                // A valid value is typed in place of the refused one so that the focus can leave
                // and the next case begins on a free screen.
                campo->TypeText(campo == d.DBEdit5 ? QStringLiteral("1") : campo == d.DBEdit11 ? QStringLiteral("2501") : QStringLiteral("27504"));
                EXPECT_TRUE(d.SetActiveControl(d.DBEdit4));
            }
        }
    });
    // The category search of a new note takes the requester away, also when cancelled.
    detalhe(0, [&](D& d) {
        digita(d, d.DBEdit28, QStringLiteral("2701"));
        d.SetActiveControl(d.DBEdit11);
        d.DBEdit11->TypeText(QStringLiteral("2501"));
        d.SetActiveControl(d.DBEdit4);
        EXPECT_EQ(d.Campo("CODIGO_FUNCIONARIO").AsString(), QStringLiteral("2501"));
        script.ExpectModal("F_PesquisaGlobal2", [](Form& f) { static_cast<velmo::TF_PesquisaGlobal2&>(f).B_Cancela->Press(); });
        d.b_categoria->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.Campo("CODIGO_FUNCIONARIO").IsNull());
        EXPECT_TRUE(d.Campo("NOME").IsNull());
    });
}

// A full round of one button whose meaning turns with the note's state: send, then undo. Between
// the two, the stored data is changed from outside to test what the screen checks before it
// writes.
TEST_F(NotaEntrada, SendingForAnalysisSavesTheTypedHeaderAndUndoingRestoresThePreviousState) {
    adminSql(divergencias({"A|P|PR"}));
    const QString envia = QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?");
    const QString desfaz = QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?");
    const QString alterada = QStringLiteral("A nota foi alterada por outro usuário. Por favor, reabra a nota.");
    detalhe(kAberta, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetConferencia));
        // No changes nothing.
        script.Expect("MessageDlg", envia, int(mrNo));
        d.b_EnviarAnalise->Press();
        EXPECT_EQ(nota(kAberta, "situacao"), "A");
        // Yes saves the typed observation with the sending.
        d.MainTable->Edit();
        d.Campo("OBSERVACOES").SetValue(QStringLiteral("enviada para análise"));
        script.Expect("MessageDlg", envia, int(mrYes));
        d.b_EnviarAnalise->Press();
        EXPECT_TRUE(script.Done());
        // The sending keeps the old state in its own column, and the undo takes it from there. The
        // typed observation is stored in the same step, so nothing typed is lost when the screen
        // locks.
        EXPECT_EQ(nota(kAberta, "situacao, situacao_anterior, observacoes"), "O|A|enviada para análise");
        EXPECT_EQ(d.b_EnviarAnalise->text(), QStringLiteral("Desfazer Envio"));
        EXPECT_TRUE(d.b_EnviarAnalise->isEnabled());
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        // A divergence resolved by the console keeps the sending.
        adminSql("UPDATE velmo_mat.nota_entrada_divergencia SET situacao = 'R' WHERE sequencial_nota_entrada = 2501");
        script.Expect("MessageDlg", desfaz, int(mrYes));
        script.Expect("MessageDlg",
                      QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!"),
                      int(mrOk));
        d.b_EnviarAnalise->Press();
        EXPECT_EQ(nota(kAberta, "situacao"), "O");
        // Another session's change in between is refused and nothing is written.
        adminSql("UPDATE velmo_mat.nota_entrada_divergencia SET situacao = 'P' WHERE sequencial_nota_entrada = 2501;"
                 "UPDATE velmo_mat.nota_entrada SET situacao = 'L' WHERE sequencial_nota_entrada = 2501");
        // The screen still holds "O" while the table has "L". The button must compare with the
        // stored state and not with its own, and so it leaves the other user's change alone.
        script.Expect("MessageDlg", desfaz, int(mrYes));
        script.Expect("MessageDlg", alterada, int(mrOk));
        d.b_EnviarAnalise->Press();
        EXPECT_EQ(nota(kAberta, "situacao, situacao_anterior"), "L|A");
        // The undo puts the previous state back.
        adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'O' WHERE sequencial_nota_entrada = 2501");
        script.Expect("MessageDlg", desfaz, int(mrYes));
        d.b_EnviarAnalise->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(nota(kAberta, "situacao, situacao_anterior"), "A|");
        EXPECT_EQ(d.b_EnviarAnalise->text(), QStringLiteral("Enviar para Análise"));
        EXPECT_TRUE(d.pnTopoEsquerdo->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
    });
}

// The exits load the description first and then judge, so a refused account still shows its name.
// The chart of accounts changes only the wording: Empenho when separate, Conta Contábil when
// unified.
TEST_F(NotaEntrada, TheLedgerAccountAndCostObjectExitsSpeakByTheChartOfAccounts) {
    adminSql("INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES "
             "(27511, 'Conta inativa', 0, 1), (27512, 'Conta sem financeiro', 1, 0), (27513, 'Conta boa', 1, 1);"
             "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (27511, 'Objeto inativo', 0), (27512, 'Frota', 1);"
             "UPDATE velmo.config_velmo SET utiliza_objeto_custo_entrada = 1");
    const struct {
        int unificado;
        DBEdit* D::*campo;
        const char* texto;
        const char* recusa;
        const char* descricao;
    } casos[] = {
        {0, &D::DBEdit23, "27511", "Empenho Desativado!!", "Conta inativa"},
        {0, &D::DBEdit23, "27512", "Empenho não ativado para Financeiro!!", "Conta sem financeiro"},
        {1, &D::DBEdit23, "27511", "Conta Contábil Desativada!!", "Conta inativa"},
        {1, &D::DBEdit23, "27512", "Conta Contábil não ativada para Financeiro!!", "Conta sem financeiro"},
        {0, &D::DBEdit23, "99999", nullptr, ""},
        {0, &D::DBEdit23, "27513", nullptr, "Conta boa"},
        {0, &D::DBEdit24, "27511", "Objeto de Custo não esta Ativo!!", "Objeto inativo"},
        {0, &D::DBEdit24, "99999", "Objeto de Custo não esta Ativo!!", ""},
        {0, &D::DBEdit24, "27512", nullptr, "Frota"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + (c.unificado ? " unificado" : ""));
        adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = " + std::to_string(c.unificado));
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            DBEdit* campo = d.*c.campo;
            ASSERT_TRUE(campo->isVisibleTo(&d) || d.tbsContabil->TabVisible());
            // Both edits sit on the accounting tab, so it is opened before the focus is set; a
            // control on a page that is not shown cannot take it.
            ASSERT_TRUE(testes::clicaAba(d.tbsContabil));
            if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
            d.SetActiveControl(campo);
            campo->TypeText(QString::fromLatin1(c.texto));
            EXPECT_EQ(d.SetActiveControl(d.DBEdit4), c.recusa == nullptr);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(d.Campo(campo == d.DBEdit23 ? "DESCRICAO_EMPENHO" : "DESCRICAO_OBJETO_CUSTO").AsString(), QString::fromUtf8(c.descricao));
        });
    }
}

// The kind of the CFOP has to match the two states: DE for the same one, EI for a party in EX, FE
// for the others. The company is always in PR here, so the party's state alone selects the rule.
TEST_F(NotaEntrada, TheCfopIsCheckedAgainstTheStatesOfTheCompanyAndTheParty) {
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome) VALUES "
             "(27101, 'DE', 'E', 'Compra dentro do estado'), (27201, 'FE', 'E', 'Compra de fora do estado'), "
             "(27301, 'EI', 'E', 'Compra do exterior'), (2949, 'FE', 'E', 'Outra entrada de fora do estado'), "
             "(3949, 'EI', 'E', 'Outra entrada do exterior')");
    const QString dentro = QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    const QString exterior = QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    const QString fora = QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
    const struct {
        const char* caso;
        const char* ufParte;
        int frete, pais;
        const char* cfop;
        QString recusa;
    } casos[] = {
        {"mesmo estado, DE", "PR", 0, 1058, "27101", QString()},
        {"mesmo estado, FE", "PR", 0, 1058, "27201", dentro},
        {"exterior, EI", "EX", 0, 1058, "27301", QString()},
        {"exterior, DE", "EX", 0, 1058, "27101", exterior},
        {"outro estado, FE", "SP", 0, 1058, "27201", QString()},
        {"outro estado, DE", "SP", 0, 1058, "27101", fora},
        {"nota de frete, qualquer", "SP", 1, 1058, "27101", QString()},
        {"país 5860, isento", "SP", 0, 5860, "27101", QString()},
        {"inexistente", "PR", 0, 1058, "9999", QStringLiteral("CFOP inexistente !")},
        {"texto", "PR", 0, 1058, "12a", QStringLiteral("'12a' não é um valor inteiro válido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql("UPDATE velmo.config_velmo SET codigo_pais_empresa = " + std::to_string(c.pais) +
                 "; UPDATE velmo_mat.categoria_nota_entrada SET frete = " + std::to_string(c.frete) + ", livro_fiscal = 1 "
                 "WHERE id_categoria_nota_entrada = 2501;"
                 "UPDATE velmo_fis.empresa SET uf = 'PR' WHERE codigo_empresa = 1;"
                 "UPDATE velmo_ven.entidade SET uf = '" + std::string(c.ufParte) + "' WHERE id_entidade = "
                 "(SELECT id_entidade FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2501);"
                 // The items carry a nature that fits the party, so the tax tab opens on lines of one that passes.
                 "UPDATE velmo_mat.item_entrada SET codigo_natureza_operacao = " +
                 (c.ufParte == std::string("PR") ? "1102" : c.ufParte == std::string("EX") ? "3949" : "2949") +
                 " WHERE sequencial_nota_entrada = 2501;"
                 "DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501");
        abreModulo();
        detalhe(kAberta, [&](D& d) {
            ASSERT_EQ(d.Campo("UF_CLIENTE_FORNECEDOR").AsString(), QString::fromLatin1(c.ufParte));
            ASSERT_TRUE(testes::clicaAba(d.TabSheetImpostos));
            EXPECT_TRUE(script.Done());
            EXPECT_FALSE(d.encontrouDivergencia);
            if (!c.recusa.isEmpty()) script.Expect("MessageDlg", c.recusa, int(mrOk));
            d.SetActiveControl(d.Edit1);
            d.Edit1->setEditText(QString::fromLatin1(c.cfop));
            EXPECT_EQ(d.SetActiveControl(d.DBEdit4), c.recusa.isEmpty());
            EXPECT_TRUE(script.Done());
            // Only a CFOP that was read and then refused raises the mark, so a wrong kind and an
            // unknown code set it. The text "12a" stops at the conversion and leaves it false.
            EXPECT_EQ(d.encontrouDivergencia, !c.recusa.isEmpty() && !c.recusa.startsWith(u'\''));
            EXPECT_TRUE(d.b_gera_tributacao->isEnabled());
            if (c.recusa.isEmpty()) EXPECT_FALSE(d.Label32->text().isEmpty());
            d.SetActiveControl(d.Edit1);
            // Zero counts as no CFOP: the field can be left without a message, but the button that
            // generates the taxes goes off, as there is nothing to generate with.
            d.Edit1->setEditText(QStringLiteral("0"));
            EXPECT_TRUE(d.SetActiveControl(d.DBEdit4));
            EXPECT_FALSE(d.b_gera_tributacao->isEnabled());
        });
    }
}

// Reprocessing the items is costly, so it must happen once for a real change and not at all when
// the clerk merely passes through the field.
TEST_F(NotaEntrada, AChangedProductTotalRecomputesTheNoteAndReprocessesTheItemsTaxesOnce) {
    detalhe(kAberta, [&](D& d) {
        std::vector<std::string> chamadas;
        // The hook is replaced by one that writes down its three amounts, the product total first.
        // The test thus sees how often and with what the items would be recomputed, without
        // touching them.
        d.RecalculaImpostoItens = [&](const rtl::Decimal& p, const rtl::Decimal& e, const rtl::Decimal& desc) {
            chamadas.push_back(p.toString().toStdString() + "|" + e.toString().toStdString() + "|" + desc.toString().toStdString());
        };
        // Leaving without a change reprocesses nothing.
        d.SetActiveControl(d.DBEdit7);
        d.SetActiveControl(d.DBEdit4);
        EXPECT_TRUE(chamadas.empty());
        d.SetActiveControl(d.DBEdit7);
        d.DBEdit7->TypeText(QStringLiteral("150"));
        d.SetActiveControl(d.DBEdit4);
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(d.Campo("TOTAL_PRODUTOS").AsDecimal(), rtl::Decimal(150));
        EXPECT_EQ(chamadas[0].substr(0, chamadas[0].find('|')), rtl::Decimal(150).toString().toStdString());
        // The note's value follows its parts.
        const rtl::Decimal esperado = d.Campo("TOTAL_PRODUTOS").AsDecimal() + d.Campo("VALOR_SERVICO").AsDecimal() - d.Campo("DESCONTOS").AsDecimal() +
                                      d.Campo("DESPESAS_ACESSORIAS").AsDecimal() + d.Campo("FRETE").AsDecimal() + d.Campo("VALOR_IPI").AsDecimal() +
                                      d.Campo("SUBSTITUICAO_ICMS").AsDecimal();
        EXPECT_EQ(d.Campo("VALOR_TOTAL").AsDecimal(), esperado);
        // The replacement refers to a local vector, so it has to be taken off before these steps
        // end.
        d.RecalculaImpostoItens = nullptr;
    });
}

namespace {
// The search dialog picks the row of `codigo` after typing `busca` (nothing picked: cancel).
void escolheNaPesquisa(platform::ui::DialogScript& script, const QString& busca, const QVariant& codigo, int* linhas = nullptr) {
    script.ExpectModal("F_PesquisaGlobal5", [busca, codigo, linhas](Form& f) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
        p.Word_Search->TypeText(busca);
        p.B_Localiza->Press();
        if (linhas) *linhas = p.Query->RecordCount();
        if (codigo.isNull() || !p.Query->Locate(QStringLiteral("Código"), codigo)) return p.B_Cancela->Press(), void();
        p.B_OK->Press();
    });
}
}  // namespace

// The party can be entered by code or by CNPJ, with or without punctuation. A CNPJ shared by two
// suppliers opens a choice. Whatever ends without a valid supplier leaves code, name and CNPJ all
// empty, not half filled.
TEST_F(NotaEntrada, TheCounterpartIsLoadedByCodeOrCnpjAndAnInactiveOneIsRefused) {
    const QString fornecedorInativo = QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const struct {
        const char* caso;
        std::string preparo;
        bool porCnpj;
        const char* texto;
        int escolha;  // the supplier chosen among those of the CNPJ; 0 cancels, -1: no choice offered
        QString recusa;
        const char* fica;  // code|name|CNPJ afterwards
    } casos[] = {
        {"CNPJ de dois, escolhido o segundo", "", true, "28.701.000/0001-38", 28702, QString(),
         "28702|Laticínios Vale Verde Ltda - Entreposto|28701000000138"},
        {"código", "", false, "28701", -1, QString(), "28701|Laticínios Vale Verde Ltda|28701000000138"},
        {"código inativo", "", false, "28703", -1, fornecedorInativo, "||"},
        {"CNPJ de dois, nenhum escolhido", "", true, "28701000000138", 0, QString(), "||"},
        {"CNPJ inativo", "", true, "28703000000177", -1, fornecedorInativo, "||"},
        {"CNPJ de dois, escolhido o inativo", "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 28702", true, "28701000000138",
         28702, fornecedorInativo, "||"},
        {"código desconhecido", "", false, "987654", -1, QString(), "||"},
    };
    detalhe(kCompra, [&](D& d) {
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Fornecedor"));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            if (!c.preparo.empty()) adminSql(c.preparo);
            // The first two cases leave a different supplier loaded, so each of the following ones
            // also shows that the one before is cleared and not kept by mistake.
            DBEdit* campo = c.porCnpj ? d.DBEdtCNPJPessoa : d.DBEdit1;
            int linhas = -1;
            if (c.escolha >= 0) escolheNaPesquisa(script, QStringLiteral("Lat"), c.escolha ? QVariant(c.escolha) : QVariant(), &linhas);
            if (!c.recusa.isEmpty()) script.Expect("MessageDlg", c.recusa, int(mrOk));
            d.SetActiveControl(campo);
            campo->TypeText(QString::fromUtf8(c.texto));
            const bool saiu = d.SetActiveControl(d.DBEdit4);
            EXPECT_TRUE(script.Done());
            // Both suppliers are offered even when one of them is inactive: the search does not
            // filter, and the refusal comes after the choice.
            if (c.escolha >= 0) EXPECT_EQ(linhas, 2);
            EXPECT_EQ(saiu, c.recusa.isEmpty());
            EXPECT_EQ((d.Campo("CODIGO_FORNECEDOR").AsString() + "|" + d.Campo("RAZAO_SOCIAL_FORNECEDOR").AsString() + "|" +
                       d.Campo("CGC_FORNECEDOR").AsString())
                          .toStdString(),
                      c.fica);
            if (!saiu) EXPECT_EQ(d.ActiveControl(), campo) << (d.ActiveControl() ? d.ActiveControl()->objectName().toStdString() : "-");
            // Both edits empty and left: the placeholders cover them.
            if (*c.fica == '|') {
                d.SetActiveControl(d.DBEdit4);
                EXPECT_TRUE(d.edtCodTransparente->isVisibleTo(&d));
                EXPECT_TRUE(d.edtCNPJTransparente->isVisibleTo(&d));
                EXPECT_EQ(d.edtCodTransparente->text(), QStringLiteral("Código"));
                // A click on the placeholder enters its edit.
                d.SetActiveControl(d.edtCodTransparente);
                EXPECT_EQ(d.ActiveControl(), d.DBEdit1) << (d.ActiveControl() ? d.ActiveControl()->objectName().toStdString() : "-");
                EXPECT_FALSE(d.edtCodTransparente->isVisibleTo(&d));
            }
        }
        // Made active again because the second half of the test picks this supplier in the lookup
        // and must not be refused.
        adminSql("UPDATE velmo_ven.entidade SET ativa = 1 WHERE id_entidade = 28702");
    });
    // The steps above were not saved, so the stored note still has its first supplier and the
    // second half starts from it.
    EXPECT_EQ(nota(kCompra, "codigo_fornecedor"), "2501");

    // A supplier picked in the lookup while an origin note is shown: the origin goes.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET nota_complemento = 1 WHERE id_categoria_nota_entrada = 2701;"
             "UPDATE velmo_mat.nota_entrada SET nota_complemento = 55, serie_complemento = '1' WHERE sequencial_nota_entrada = 2701");
    detalhe(kCompra, [&](D& d) {
        ASSERT_TRUE(d.dbNFOrigem->isVisibleTo(&d));
        ASSERT_TRUE(d.DBEdit1->isEnabled() && d.b_fornecedor->isEnabled());
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            p.Word_Search->TypeText(QStringLiteral("Laticínios Vale Verde Ltda - "));
            p.B_Localiza->Press();
            ASSERT_EQ(p.Query->RecordCount(), 1);
            p.B_OK->Press();
        });
        // A note that refers to an origin note cannot keep it when the supplier changes, as the
        // origin belongs to the old one. After the question the new supplier stands and both
        // origin fields are empty.
        script.Expect("MessageDlg", QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), int(mrYes));
        d.b_fornecedor->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.Campo("CODIGO_FORNECEDOR").AsString(), QStringLiteral("28702"));
        EXPECT_TRUE(d.Campo("NOTA_COMPLEMENTO").IsNull());
        EXPECT_TRUE(d.Campo("SERIE_COMPLEMENTO").IsNull());
        // A cancelled lookup changes nothing, and the next exit loads the party again.
        adminSql("UPDATE velmo_mat.fornecedor SET razao_social = 'Entreposto Vale Verde' WHERE codigo_fornecedor = 28702");
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) { static_cast<velmo::TF_PesquisaGlobal5&>(f).B_Cancela->Press(); });
        d.b_fornecedor->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.Campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Laticínios Vale Verde Ltda - Entreposto"));
        d.SetActiveControl(d.DBEdit4);
        EXPECT_EQ(d.Campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Entreposto Vale Verde"));
    });
}

// The same edits as for a supplier, bound to the client's fields by the return category. The
// common code field follows the client, and the supplier's stays NULL.
TEST_F(NotaEntrada, AReturnNoteTakesAClientAndRefusesAnInactiveOne) {
    // The demo's return note, of a client.
    detalhe(2703, [&](D& d) {
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Cliente"));
        digita(d, d.DBEdit1, QStringLiteral("2"));
        EXPECT_EQ(d.Campo("CODIGO_CLIENTE").AsString(), QStringLiteral("2"));
        EXPECT_EQ(d.Campo("CGC_CLIENTE").AsString(), QStringLiteral("45.678.123/0001-14"));
        EXPECT_EQ(d.Campo("CODIGO_CLIENTE_FORNECEDOR").AsString(), QStringLiteral("2"));
        EXPECT_TRUE(d.Campo("CODIGO_FORNECEDOR").IsNull());
        // The inactive client is tried by code and by CNPJ; both ways must refuse, clear the three
        // client fields and hold the focus in the edit that was used.
        for (DBEdit* campo : {d.DBEdit1, d.DBEdtCNPJPessoa}) {
            script.Expect("MessageDlg", QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                          int(mrOk));
            d.SetActiveControl(campo);
            campo->TypeText(campo == d.DBEdit1 ? QStringLiteral("28704") : QStringLiteral("28704000000191"));
            EXPECT_FALSE(d.SetActiveControl(d.DBEdit4));
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(d.Campo("CODIGO_CLIENTE").IsNull());
            EXPECT_TRUE(d.Campo("RAZAO_SOCIAL_CLIENTE").IsNull());
            EXPECT_TRUE(d.Campo("CGC_CLIENTE").IsNull());
            EXPECT_EQ(d.ActiveControl(), campo);
        }
    });
}

// The panel depends on the party: it shows as soon as the supplier has one property and hides when
// there is none. One screen is taken through suppliers with one, two and no properties, so the
// changes between them are tested too.
TEST_F(NotaEntrada, TheRuralPropertyPanelFollowsTheRanchersProperties) {
    // Gives property 28702 an address through a postal code. After it is picked, the state used
    // for the note becomes SP, so it is taken from the property and not from the rancher.
    adminSql("INSERT INTO velmo_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('01310-100', 'Avenida Paulista', 5, 'Bela Vista');"
             "UPDATE velmo_coop.propriedade_rural SET cep = '01310-100' WHERE id_propriedade_rural = 28702");
    detalhe(kCompra, [&](D& d) {
        EXPECT_FALSE(d.panel_propriedade->isVisibleTo(&d));
        // One property: the panel shows.
        digita(d, d.DBEdit1, QStringLiteral("28706"));
        EXPECT_TRUE(d.panel_propriedade->isVisibleTo(&d));
        EXPECT_TRUE(d.b_propriedade->isEnabled());
        // Two: the lookup offers both, by their address.
        digita(d, d.DBEdit1, QStringLiteral("28705"));
        int linhas = 0;
        escolheNaPesquisa(script, QStringLiteral("Estrada"), 28702, &linhas);
        d.b_propriedade->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(linhas, 2);
        EXPECT_EQ(d.Campo("ID_PROPRIEDADE_RURAL").AsString(), QStringLiteral("28702"));
        EXPECT_EQ(d.Campo("DESC_PROPRIEDADE_RURAL").AsString(), QStringLiteral("Sítio Água Limpa"));
        EXPECT_EQ(d.Campo("UF_CLIENTE_FORNECEDOR").AsString(), QStringLiteral("SP"));
        // An unknown property changes nothing; another rancher's is refused.
        digita(d, d.DBEdit32, QStringLiteral("987654"));
        EXPECT_EQ(d.Campo("DESC_PROPRIEDADE_RURAL").AsString(), QStringLiteral("Sítio Água Limpa"));
        script.Expect("MessageDlg", QStringLiteral("Propriedade Rural inválida para o Pecuarista informado ! "), int(mrOk));
        // Here the refusal empties the field and holds the focus, unlike the unknown code just
        // before, which lets the clerk go on with the old property.
        d.SetActiveControl(d.DBEdit32);
        d.DBEdit32->TypeText(QStringLiteral("28703"));
        EXPECT_FALSE(d.SetActiveControl(d.DBEdit4));
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.Campo("ID_PROPRIEDADE_RURAL").IsNull());
        d.DBEdit32->TypeText(QStringLiteral("28701"));
        EXPECT_TRUE(d.SetActiveControl(d.DBEdit4));
        EXPECT_EQ(d.Campo("DESC_PROPRIEDADE_RURAL").AsString(), QStringLiteral("Fazenda Santa Rita"));
        // A supplier without properties hides the panel and takes the property off the note.
        digita(d, d.DBEdit1, QStringLiteral("2501"));
        EXPECT_FALSE(d.panel_propriedade->isVisibleTo(&d));
        EXPECT_TRUE(d.Campo("ID_PROPRIEDADE_RURAL").IsNull());
    });
}

// The carrier is proposed only where it does no harm: an empty field is filled without a word, one
// that holds another carrier is replaced only after a Yes. With No the party changes and the
// carrier stays.
TEST_F(NotaEntrada, ACteNoteProposesItsPartysCarrierAndAsksBeforeReplacingAnother) {
    // Supplier 14001 is the entity of carrier 6001; CT-e note 2741 has carrier 1, CT-e note 2702 none.
    const struct {
        const char* caso;
        long long nota;
        int resposta;  // to the replacement question; 0: not asked
        const char* transportadora;
    } casos[] = {
        {"sem transportadora", 2702, 0, "6001|Vale do Iguaçu Transportes"},
        {"outra, substituída", 2741, mrYes, "6001|Vale do Iguaçu Transportes"},
        {"outra, mantida", 2741, mrNo, "1|Transportadora Rodo Sul Ltda"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abreModulo();
        detalhe(c.nota, [&](D& d) {
            ASSERT_TRUE(d.tbsTransporte->TabVisible());
            if (c.resposta) script.Expect("MessageDlg", QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), c.resposta);
            digita(d, d.DBEdit1, QStringLiteral("14001"));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ((d.Campo("SEQUENCIAL_TRANSPORTADORA").AsString() + "|" + d.Campo("RAZAO_SOCIAL").AsString()).toStdString(),
                      c.transportadora);
            // The same party again asks nothing.
            digita(d, d.DBEdit1, QStringLiteral("14001"));
            EXPECT_TRUE(script.Done());
        });
    }
}

// The masks belong to the party, not to the screen: one supplier brings the plate mask and the
// company's number mask, and the one of entity type E without a country must take both away again.
TEST_F(NotaEntrada, ThePartysCountryAndEntityTypeSetThePlateAndNumberMasks) {
    adminSql("UPDATE velmo_mat.nota_entrada_parametros SET mascara_numero_documento = '000.000.000' WHERE codigo_empresa = 1;"
             "UPDATE velmo_ven.entidade SET tipo_entidade = 'E', id_pais = NULL WHERE id_entidade = 28706");
    const struct {
        const char* fornecedor;
        const char* placa;
        const char* numero;
    } casos[] = {
        {"28705", "LLL 0A00", "000.000.000"},
        {"28706", "", ""},
    };
    detalhe(kCompra, [&](D& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.fornecedor);
            digita(d, d.DBEdit1, QString::fromLatin1(c.fornecedor));
            EXPECT_EQ(d.Campo("PLACA_VEICULO").EditMask, QString::fromLatin1(c.placa));
            EXPECT_EQ(d.Campo("NOTA_ENTRADA").EditMask, QString::fromLatin1(c.numero));
            EXPECT_EQ(d.Campo("NOTA_ENTRADA").DisplayFormat, QString::fromLatin1(c.numero));
        }
    });
}

// Works with the real item screen and not the fake, because what is checked is the enabled state
// of that screen's own discount edits.
TEST_F(NotaEntrada, TheTaxesTabAndProcessarRefreshTheTaxGridsAndTheNoteDiscountClosesTheItemDiscounts) {
    // The real item screen, as the library's start-up registers it.
    purchase::item::RegistraItemNotaEntrada();
    // The registry is shared by the whole process, so the name is taken out again on leaving;
    // otherwise a later test would find the real dialog where it expects none or the fake.
    rtl::ScopeExit tira{[] { ScreenRegistry::Unregister(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo")); }};
    const std::string linhaManual =
        "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
        "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES (98, 2501, 1, 2, 1102, 45, 0, 0, 'M')";
    detalhe(kAberta, [&](D& d) {
        EXPECT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1102"));
        EXPECT_TRUE(d.b_gera_tributacao->isEnabled());
        // Counted before the foreign line is added, so the check needs only the difference of one
        // and not the number of lines the demo generates.
        const int antes = d.view_Tributacao->ViewRowCount();
        // Another station's line shows after "Processar".
        adminSql(linhaManual);
        d.b_gera_tributacao->Press();
        EXPECT_EQ(d.view_Tributacao->ViewRowCount(), antes + 1);
        // The note's discount closes the item screen's own discount edits; none opens them again.
        auto* item = dynamic_cast<purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get());
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(d.DBEdit8->isEnabled());
        // A discount on the note and discounts on the items exclude each other: "10" closes both
        // item edits and "0" opens them again. The order matters, as the second value proves that
        // the lock is lifted.
        for (const char* desconto : {"10", "0"}) {
            SCOPED_TRACE(desconto);
            digita(d, d.DBEdit8, QString::fromLatin1(desconto));
            EXPECT_EQ(item->DBEdit12->isEnabled(), *desconto == '0');
            EXPECT_EQ(item->DBEdit17->isEnabled(), *desconto == '0');
        }
    });
}
