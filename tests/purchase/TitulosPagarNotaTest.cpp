// The payables of a purchase note on a clone of the demo, driven from the note screen's
// "Fin&anceiro" tab as a clerk does: the refusals of an add, a freight note's carrier instalments,
// one title through the payable screens (and the automatic one taken away when left unsaved), and
// the deletes (a freight note's titles all together after a question, never a settled one; an
// advance only let go of the note); the receivables offset against the payable made; the
// currency's description; the instalment rows the database keeps for every linked title.
#include <gtest/gtest.h>

#include <QTableView>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Novo;
using purchase::TF_Nota_Entrada_Novo;
using D = TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The demo's open note 2501 (number 10, 100,00, supplier 2501, entered yesterday), its
// category's species allowed for the clerk, its distribution 60/40.
const char kNota[] = R"SQL(
UPDATE velmo_mat.categoria_nota_entrada SET sequencial_especie_titulo = 25501 WHERE id_categoria_nota_entrada = 2501;
INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (25501, 'VELMO_LOGIN') ON CONFLICT DO NOTHING;
UPDATE velmo_mat.parametro_materiais SET complemento_titulo = 'CT' WHERE codigo_empresa = 1;
INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor)
  VALUES (29101, 2501, 12, 9911, 60), (29102, 2501, 14, 9912, 40);
UPDATE velmo.config_velmo SET ativa_log_auditoria = 0;
-- Outside the cost system, so that the payables are not held until the distribution covers the note.
UPDATE velmo.config_velmo SET data_sistema_custo_ne = NULL;
)SQL";

// The same note as a freight note whose carrier has the rules 30/30/40 % at 0, 30 and 60 days.
const char kFrete[] = R"SQL(
UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;
UPDATE velmo_mat.categoria_nota_entrada SET frete = 1 WHERE id_categoria_nota_entrada = 2501;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras,
  criterio_aprovacao_parcelas) VALUES (29100, 'Frigorífico Campo Verde Ltda', 2501, 29100, 'S');
INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) VALUES
  (29100, 1, 30, 0), (29100, 2, 30, 30), (29100, 3, 40, 60);
UPDATE velmo_mat.nota_entrada SET valor_total = 100.01 WHERE sequencial_nota_entrada = 2501;
)SQL";

// Ground shared by the cases below: one clone per test, a way onto the tab, and two readings to
// compare. `grade` reads what the screen's query holds, while `titulos` reads what the database
// holds. The `nota` declared here takes steps to run and hides the base class's `nota(chave,
// colunas)`, which a case would have to call qualified as TelaNotaEntrada::nota.
class TitulosPagarNota : public purchasetest::TelaNotaEntrada {
protected:
    // The clone has to exist before kNota runs, because those statements change the demo's rows in
    // it. The cases then add their own settings on top, and a later statement on the same row
    // wins: kFrete, for example, moves the note's total to 100.01.
    void SetUp() override {
        iniciaClone("t_titulos_nota_");
        adminSql(kNota);
    }
    // Note 2501 opened for change on "Fin&anceiro" (with `nova`, a new note instead), driven by
    // `passos`; closed without saving.
    void nota(const std::function<void(D&)>& passos, bool nova = false) {
        // Key 0 makes naLista press "Novo"; 2501 makes it find the note and press "Altera". Each
        // call builds a new list and a new note screen, so whatever adminSql changed beforehand is
        // what the screen loads. The ASSERT leaves just this lambda: if the tab cannot be clicked,
        // `passos` is skipped and the screen is still closed by `sai`.
        detalhe(nova ? 0 : 2501, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheetCusto));
            passos(d);
        });
    }
    // Gives one text per title, such as "CT10-1 30,00", in the order of the query, so a comparison
    // checks the sorting too. It walks the screen's live query to its end and so moves the current
    // row; a case that acts on a particular title afterwards has to Locate it again.
    static QStringList grade(D& d) {
        QStringList linhas;
        platform::db::Query& q = *d.Q_Titulo_Pagar;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("NUMERO_TITULO").AsString() + QStringLiteral(" ") + q.FieldByName("VALOR_TITULO").DisplayText();
        return linhas;
    }
    // string_agg over no rows gives NULL, which COALESCE turns into the empty text the cases
    // compare with. It finds titles through their own sequencial_nota_entrada, so an advance tied
    // to the note by a vencimentos_nota row alone does not appear. Values come as the database
    // writes them, with a point, unlike the comma of `grade`.
    std::string titulos() {
        return valorSql("SELECT COALESCE(string_agg(numero_titulo || ' ' || valor, ', ' ORDER BY id_titulo_pagar), '') "
                        "FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = 2501");
    }
};

// The four situations share one clone and build on each other in this order. The second puts back
// the total the first set to zero, and the third removes the 150 instalment the second added. The
// third's retained tax is still there, without its configuration, when the fourth expects the
// message about the items' distribution, so moving or inserting a case changes what the next ones
// meet.
TEST_F(TitulosPagarNota, AnAddThatCannotCoverTheNoteSaysWhyAndMakesNothing) {
    // The defaults cover the warnings shown through MessageDlg and answered with mrOk. The
    // retained tax is announced through MessageBox, so that case names its own kind and answers
    // IDOK.
    const struct {
        const char* caso;
        const char* prepara;
        const char* aviso;
        const char* tipo = "MessageDlg";
        int resposta = mrOk;
    } casos[] = {
        {"total zero", "UPDATE velmo_mat.nota_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 2501",
         "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"},
        {"títulos acima do total",
         "UPDATE velmo_mat.nota_entrada SET valor_total = 100 WHERE sequencial_nota_entrada = 2501;"
         "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa) "
         "VALUES (29110, 'AD-1', 2501, 150, 1);"
         "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, valor, valor_pago) "
         "VALUES (29110, 29110, 2501, 150, 150)",
         "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"},
        {"retenção sem configuração",
         "DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_vencimento = 29110;"
         "UPDATE velmo_fis.tipo_imposto SET retencao_fonte = 1, gera_titulo_pagar = 1 WHERE codigo_tipo_imposto = 2;"
         "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, imposto_creditado) "
         "VALUES (29110, 2501, 2, 1.50)",
         "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo Imposto: \r2-IPI",
         "MessageBox", IDOK},
        {"rateio dos itens divergente",
         "UPDATE velmo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE id_categoria_nota_entrada = 2501;"
         "UPDATE velmo_mat.objeto_custo_item_entrada SET valor = 31 WHERE id_objeto_custo_item_entrada = 26602",
         "Existem os itens (25002) com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"},
    };
    // The data is changed first and the note opened afterwards, once per case, so that the screen
    // loads the new state and not the one of the previous turn.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(c.prepara);
        nota([&](D& d) {
            // The button has to be enabled here: the refusal under test comes from pressing it,
            // and a disabled button would show no message.
            ASSERT_TRUE(d.b_add_vencimento->isEnabled());
            // The expectation goes in before the press, because the message is shown and answered
            // while Press is still running. If the message does not come, naLista finds the script
            // unfinished at the end and fails.
            script.Expect(QString::fromLatin1(c.tipo), QString::fromUtf8(c.aviso), c.resposta);
            d.b_add_vencimento->Press();
        });
        // Read after the screen is closed. In the second case the 150 advance does exist, but it
        // carries no note of its own, so the list is still empty.
        EXPECT_EQ(titulos(), "");
    }
}

// The note's titles are handled as a set here: one press makes the three instalments, and one
// deletion, whichever row is current, takes the three away. The steps in between change the answer
// and the payment state to show what stops that deletion.
TEST_F(TitulosPagarNota, AFreightNoteAddsItsCarriersInstalmentsAndDeletesThemTogether) {
    // kFrete turns the freight closing on and sets the total to 100.01, a value that 30/30/40 %
    // does not divide into whole cents, so the rounding shows.
    adminSql(kFrete);
    nota([&](D& d) {
        d.b_add_vencimento->Press();
        // The number joins the complement CT, the note's number 10 and the instalment. Of 100,01,
        // 30 % is 30,003 and gives 30,00 twice; 40 % would be 40,004, which rounds to 40,00 and
        // loses a cent, so the last instalment takes what is left: 100,01 - 60,00 = 40,01.
        EXPECT_EQ(grade(d), (QStringList{"CT10-1 30,00", "CT10-2 30,00", "CT10-3 40,01"}));
        // Their keys come after every title the demo holds.
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar o WHERE o.sequencial_nota_entrada IS DISTINCT FROM 2501 "
                           "AND o.id_titulo_pagar >= (SELECT min(n.id_titulo_pagar) FROM velmo_fin.titulo_pagar n "
                           "WHERE n.sequencial_nota_entrada = 2501)"),
                  "0");
        // Deleting any of them: the question first; No keeps them all.
        script.Expect("MessageDlg", "Todos os títulos gerados para esta nota serão excluídos. Confirma?", int(mrNo));
        d.b_exclui_vencimento->Press();
        // Reading the grid moves the current row to another title, which does not matter here,
        // since the deletion concerns the note's three titles and not the row it starts from.
        EXPECT_EQ(grade(d).size(), 3);
        // A settled one keeps them all without a question.
        adminSql("UPDATE velmo_fin.titulo_pagar SET data_pagamento = current_date WHERE numero_titulo = 'CT10-2'");
        // The payment date was written behind the open screen, after its grid had been loaded, so
        // this refusal depends on the press looking at the database again. One paid instalment out
        // of three is enough to stop the deletion, and no confirmation comes first.
        script.Expect("MessageDlg", "Existe título liquidado nesta nota. Exclusão não permitida!", int(mrOk));
        d.b_exclui_vencimento->Press();
        // The payment is taken back so that the next press reaches the question again; with CT10-2
        // still paid, it would end at the refusal once more.
        adminSql("UPDATE velmo_fin.titulo_pagar SET data_pagamento = NULL WHERE numero_titulo = 'CT10-2'");
        script.Expect("MessageDlg", "Todos os títulos gerados para esta nota serão excluídos. Confirma?", int(mrYes));
        d.b_exclui_vencimento->Press();
        EXPECT_TRUE(grade(d).isEmpty());
    });
    // Read after the note was left without saving: the deletion had already reached the database
    // and leaving the screen does not bring the titles back.
    EXPECT_EQ(titulos(), "");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.custo_titulo_pagar c JOIN velmo_fin.titulo_pagar t ON "
                       "t.id_titulo_pagar = c.sequencial_titulo_pagar WHERE t.numero_titulo LIKE 'CT10-%'"),
              "0");
}

// An advance has a life of its own outside the note, so the same delete button asks a different
// question and merely cuts the link. Both answers are tried on the same title: No first, while it
// is still there to be let go.
TEST_F(TitulosPagarNota, AnAdvanceIsOnlyLetGoOfTheNote) {
    // Origin 'A' is what sets this title apart from the note's own, inserted elsewhere here with
    // 'M'. It is tied to note 2501 both by its own column and by an instalment row of 40, which is
    // the part the grid shows.
    adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem, "
             "sequencial_nota_entrada, data_vencimento) VALUES (29120, 'AD-7', 2501, 40, 1, 'A', 2501, current_date);"
             "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, valor, valor_pago) "
             "VALUES (29120, 29120, 2501, 40, 40)");
    nota([&](D& d) {
        ASSERT_EQ(grade(d), (QStringList{"AD-7 40,00"}));
        script.Expect("MessageDlg", "Deseja DESVINCULAR o título de adiantamento da Nota?", int(mrNo));
        d.b_exclui_vencimento->Press();
        // With a single row in the grid, AD-7 is still the current title after this reading, so
        // the next press needs no Locate.
        EXPECT_EQ(grade(d).size(), 1);
        script.Expect("MessageDlg", "Deseja DESVINCULAR o título de adiantamento da Nota?", int(mrYes));
        d.b_exclui_vencimento->Press();
        EXPECT_TRUE(grade(d).isEmpty());
    });
    // The title must survive with its number and lose its note. Joining a NULL with || would make
    // the whole text NULL, so the missing note is turned into '-', and the key is cast to text
    // because COALESCE wants both values of one type.
    EXPECT_EQ(valorSql("SELECT numero_titulo || '|' || COALESCE(CAST(sequencial_nota_entrada AS text), '-') FROM velmo_fin.titulo_pagar "
                       "WHERE id_titulo_pagar = 29120"),
              "AD-7|-");
}

// The retained tax (type 2, due 10 days after the supplier is paid) of note 2501, entered
// yesterday: its open payable IR-1 and a settled one IR-2 of a second line, and the supplier's
// titles 10-1 and 10-2.
TEST_F(TitulosPagarNota, ARetainedTaxPayableCannotBeDeletedFromTheGridAndFollowsTheSuppliersPayment) {
    // The four titles add up to the note's 100,00: 1,50 + 48,50 + 49,50 + 0,50. IR-1 and IR-2
    // point to a line of tributacao_entrada, while 10-1 and 10-2 leave that column NULL and so are
    // the supplier's own. Dates are set from current_date, with the entry one day back, so that
    // the expected distances hold on whichever day the test runs.
    adminSql("UPDATE velmo_fis.tipo_imposto SET retencao_fonte = 1, gera_titulo_pagar = 1 WHERE codigo_tipo_imposto = 2;"
             "INSERT INTO velmo_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa, dias_vencimento) VALUES (2, 1, 10);"
             "UPDATE velmo_mat.nota_entrada SET data_entrada = current_date - 1 WHERE sequencial_nota_entrada = 2501;"
             "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, imposto_creditado) "
             "VALUES (29130, 2501, 2, 1.50), (29131, 2501, 2, 0.50);"
             "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem, "
             "sequencial_nota_entrada, data_vencimento, sequencial_tributacao_entrada, data_pagamento, sequencial_especie_titulo, data_emissao, codigo_empresa_local, usuario_criacao) "
             "SELECT k, n, 2501, v, 1, 'M', 2501, current_date + d, tr, p, 25501, current_date - 1, 1, 'VELMO_LOGIN' FROM (VALUES "
             "(29130, 'IR-1', 1.50, 0, 29130, CAST(NULL AS date)), (29131, '10-1', 48.50, 1, NULL, NULL), "
             "(29132, '10-2', 49.50, 5, NULL, NULL), (29133, 'IR-2', 0.50, 6, 29131, current_date)) AS t (k, n, v, d, tr, p)");
    // Gives the due dates of the two retained titles as days from today, for example "IR-1 15,
    // IR-2 6". Subtracting two dates gives a whole number of days, hence the cast of the column.
    // It asks the database and not the grid, so it also leaves the screen's current row alone.
    const auto vencimentos = [this] {
        return valorSql("SELECT string_agg(numero_titulo || ' ' || CAST(CAST(data_vencimento AS date) - current_date AS text), ', ' "
                        "ORDER BY numero_titulo) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar IN (29130, 29133)");
    };
    nota([&](D& d) {
        // The rows come by due date: today, then 1, 5 and 6 days ahead. This order is compared
        // again at the end, after IR-1 has moved.
        ASSERT_EQ(grade(d), (QStringList{"IR-1 1,50", "10-1 48,50", "10-2 49,50", "IR-2 0,50"}));
        // The clerk clicks each row.
        for (const auto& [titulo, exclui] : {std::pair{"IR-1", false}, std::pair{"10-1", true}, std::pair{"IR-2", false}}) {
            SCOPED_TRACE(titulo);
            ASSERT_TRUE(d.Q_Titulo_Pagar->Locate("NUMERO_TITULO", QString::fromLatin1(titulo)));
            EXPECT_TRUE(d.b_modifica_vencimento->isEnabled());
            // The state follows the row just located. IR-1 is as unpaid as 10-1 and still cannot
            // be deleted, so it is the link to the tax line that closes the button, not the
            // payment. Changing the title stays possible for the three rows.
            EXPECT_EQ(d.b_exclui_vencimento->isEnabled(), exclui);
        }
        // Each supplier title deleted: the open retained one falls due 10 days after the earliest
        // supplier title left, then after the entry date; the settled one keeps its date.
        for (const auto& [titulo, depois] : {std::pair{"10-1", "IR-1 15, IR-2 6"}, std::pair{"10-2", "IR-1 9, IR-2 6"}}) {
            SCOPED_TRACE(titulo);
            ASSERT_TRUE(d.Q_Titulo_Pagar->Locate("NUMERO_TITULO", QString::fromLatin1(titulo)));
            // This note is not a freight note, so the question is about the one current record and
            // the other titles stay.
            script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
            d.b_exclui_vencimento->Press();
            // Checked inside the loop so that a question that was not asked is reported under its
            // own title, before the next turn adds another expectation.
            EXPECT_TRUE(script.Done());
            // Without 10-1, the earliest supplier title left is 10-2, due in 5 days, so IR-1 moves
            // to 5 + 10 = 15. Without 10-2 as well, the entry date of yesterday is the base: -1 +
            // 10 = 9. IR-2 is paid and keeps its 6 days both times.
            EXPECT_EQ(vencimentos(), depois);
        }
        // IR-1 now falls due in 9 days and IR-2 in 6, so they have changed places: the grid was
        // read again after the deletion moved the date.
        EXPECT_EQ(grade(d), (QStringList{"IR-2 0,50", "IR-1 1,50"}));
    });
}

// Two separate situations on one clone. The first must leave no title behind, because the second
// opens the same note and relies on it still having its whole value to cover.
TEST_F(TitulosPagarNota, OneTitleGoesThroughThePayableScreenAndAnAutomaticOneLeftUnsavedIsTakenAway) {
    // Automatic insert: the title is stored before the screen shows, and leaving it with No takes
    // it away again, with its cost line.
    // The title is charged to the supplier's commitment.
    adminSql("UPDATE velmo.config_velmo SET insere_titulo_automatico_nf = 1;"
             "UPDATE velmo_mat.fornecedor SET codigo_empenho = 12 WHERE codigo_fornecedor = 2501");
    nota([&](D& d) {
        // The steps in this block run inside the press further down, while the payable screen is
        // open. The queries in it therefore see the database at that moment, which is how the case
        // shows that the title is stored before the clerk has saved anything.
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
            auto& t = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            // No other title covers part of the note yet, so the proposed value is its whole
            // total.
            EXPECT_EQ(t.DBEdit_Valor->text(), QStringLiteral("100,00"));
            EXPECT_EQ(valorSql("SELECT codigo_empenho FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = 2501"), "12");
            EXPECT_FALSE(t.B_Novo->isVisible());
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = 2501"), "1");
            // The title is already stored when the screen opens, so a change is typed to give the
            // screen something unsaved to ask about on the way out.
            t.SetActiveControl(t.DBEdit_Observacao);
            t.DBEdit_Observacao->TypeText(QStringLiteral("alterado"));
            script.Expect("MessageDlg", "", int(mrNo));
            t.B_Sair->Press();
        });
        d.b_add_vencimento->Press();
        // Back on the note screen, the grid has to be empty as well: the title that existed while
        // the payable screen was open must not linger in the rows the note shows.
        EXPECT_TRUE(grade(d).isEmpty());
    });
    EXPECT_EQ(titulos(), "");
    // A customer that is not a supplier pays nothing.
    adminSql("UPDATE velmo.config_velmo SET insere_titulo_automatico_nf = 0;"
             "UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 1 WHERE sequencial_nota_entrada = 2501;"
             // A note of a customer is a return's.
             "UPDATE velmo_mat.categoria_nota_entrada SET devolucao = 1 WHERE id_categoria_nota_entrada = 2501;"
             "UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '01', id_modelo_documento_efd = 2703, chave_acesso = NULL "
             "WHERE sequencial_nota_entrada = 2501");
    nota([&](D& d) {
        // The note now names customer 1 and no supplier, so the add ends at this warning. No
        // payable screen is scripted, since there is nobody to pay.
        script.Expect("MessageDlg", "Atenção! Este cliente não é um fornecedor!", int(mrOk));
        d.b_add_vencimento->Press();
    });
    EXPECT_EQ(titulos(), "");
}

// The description is looked up when the focus leaves the currency edit, so each code is typed and
// then left for another edit before the record is read. It needs a new note, which is what the
// `true` at the end of the call asks for.
TEST_F(TitulosPagarNota, LeavingTheCurrencyFillsItsDescription) {
    // The order of the codes matters. The unknown 777 comes after a code that was found, so an
    // empty description proves that the former one was cleared; the known 1 after it shows that
    // the lookup still works following a miss.
    const struct {
        const char* codigo;
        const char* descricao;
    } casos[] = {{"9601", "Dólar Americano"}, {"777", ""}, {"1", "Real"}};
    // A new note's currency (a stored one keeps its own). Leaving the category, where the screen
    // opens, takes the clerk to the supplier's document first, wherever the click went.
    nota(
        [&](D& d) {
        // The starting point is part of the check: the screen's reaction belongs to leaving this
        // edit, so a different first control would make the next step mean something else.
        ASSERT_EQ(d.ActiveControl(), d.DBEdit28);
        // The change of focus is accepted and yet ends in another edit, so the result of
        // SetActiveControl alone does not tell where the clerk is. Doing this once before the loop
        // gets the detour out of the way, and the loop can then reach the currency directly.
        ASSERT_TRUE(d.SetActiveControl(d.DBEdit31));
        EXPECT_EQ(d.ActiveControl(), d.DBEdtCNPJPessoa);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            ASSERT_TRUE(d.DBEdit31->isEnabled());
            ASSERT_TRUE(d.SetActiveControl(d.DBEdit31));
            d.DBEdit31->TypeText(QString::fromLatin1(c.codigo));
            // Moving on to the next edit is what triggers the lookup; reading the fields before
            // this would show the state from the former code.
            ASSERT_TRUE(d.SetActiveControl(d.DBEdit4));
            // The code stays as typed even when it matches no currency: 777 is kept in the record,
            // and just its description is empty.
            EXPECT_EQ(d.MainTable->FieldByName("CODIGO_INDICE").AsString(), QString::fromLatin1(c.codigo));
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_INDICE").AsString(), QString::fromUtf8(c.descricao));
        }
        },
        true);
}

// Receivables 29140-29142 (10, 20 and 30, by due date) of the note's supplier as a customer,
// in reais like the note, and the company offsets them.
const char kCompensacao[] = R"SQL(
UPDATE velmo_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
UPDATE velmo_mat.nota_entrada SET codigo_indice = 1 WHERE sequencial_nota_entrada = 2501;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (2501, 'Frigorífico Campo Verde Ltda') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, codigo_empresa, codigo_empresa_local,
  codigo_indice, valor, data_emissao, data_vencimento) VALUES
  (29140, 'R-1', 2501, 1, 1, 1, 10, current_date, current_date + 5), (29141, 'R-2', 2501, 1, 1, 1, 20, current_date, current_date + 6),
  (29142, 'R-3', 2501, 1, 1, 1, 30, current_date, current_date + 7);
)SQL";

// Three visits to the note, each depending on the one before: a cancelled choice that leaves the
// receivables free, a choice that uses two of them, and a last visit that offers what remains.
// kFrete is there because its instalments are made without the payable screen, which keeps the
// scripts to the offset alone.
TEST_F(TitulosPagarNota, ReceivablesChosenToOffsetBelongToThePayableMade) {
    adminSql(kFrete);
    adminSql(kCompensacao);
    // Each offset is written as receivable>payable, such as "29141>CT10-1". The LEFT JOIN keeps an
    // offset whose payable is not found and shows it as '-', so it would fail the comparison
    // instead of dropping out of it.
    const std::string compensacoes = "SELECT COALESCE(string_agg(c.sequencial_titulo_receber || '>' || COALESCE(t.numero_titulo, '-'), ', ' "
                                     "ORDER BY c.sequencial_titulo_receber), '') FROM velmo_mat.nota_entrada_compensacao c "
                                     "LEFT JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = c.sequencial_titulo_pagar";
    const QString pergunta = QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?");
    // Gives the tick of each row, from top to bottom, as "1" or "0". A row's place in the view
    // need not be its place in the data, so the view row is first turned into its record.
    const auto marcas = [](purchase::TF_Nota_Entrada_Detalhe_Titulos_Compensacao& c) {
        QStringList m;
        for (int i = 0; i < c.view_Titulo->ViewRowCount(); ++i)
            m << c.view_Titulo->Value(c.view_Titulo->RecordOfViewRow(i), QStringLiteral("SELECIONADO")).toString();
        return m;
    };
    // Cancelled: the titles are made, no offset.
    nota([&](D& d) {
        // The expectations are listed in the order the press meets them: the question, then the
        // dialog that a Yes opens.
        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [&](Form& f) {
            auto& c = static_cast<purchase::TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(f);
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Adicionar Títulos a Receber"));
            EXPECT_EQ(c.B_Sair->text(), QStringLiteral("&Cancela"));
            EXPECT_LT(c.btnAdiciona->x(), c.B_Sair->x()) << "\"&OK\" before \"&Cancela\"";
            EXPECT_EQ(c.view_Titulo->ViewRowCount(), 3);
            // The footer adds the three open receivables: 10 + 20 + 30.
            EXPECT_EQ(c.view_Titulo->FooterText(QStringLiteral("VALOR_ABERTO")), QStringLiteral("60,00"));
            // A row is ticked before cancelling, so that the checks after the press show the tick
            // was dropped and not merely that nothing had been chosen.
            c.view_Titulo->SetChecked(0, QStringLiteral("SELECIONADO"), true);
            c.B_Sair->Press();
        });
        d.b_add_vencimento->Press();
        // Cancelling gives up the offset but not the add: the three instalments are still made.
        EXPECT_EQ(grade(d).size(), 3);
        EXPECT_EQ(valorSql(compensacoes), "");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in_sessao WHERE chave = 3"), "0");
        // The instalments of this visit cover the whole note. They are deleted so that the next
        // visit again has something to cover and the question comes back.
        script.Expect("MessageDlg", "Todos os títulos gerados para esta nota serão excluídos. Confirma?", int(mrYes));
        d.b_exclui_vencimento->Press();
    });
    // Chosen: "&OK" without a tick is refused; inverting 1, 0, 0 gives 0, 1, 1; the two offsets
    // are written with the first instalment made, and the tab lists them.
    nota([&](D& d) {
        ASSERT_TRUE(d.tbsTituloReceber->TabVisible());
        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [&](Form& f) {
            auto& c = static_cast<purchase::TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(f);
            // Pressed before any row is ticked: the dialog refuses and has to stay open, as the
            // visibility check shows, because the rest of the choice is made in this same dialog.
            script.Expect("MessageDlg", "Não há Títulos selecionados!", int(mrOk));
            c.btnAdiciona->Press();
            EXPECT_TRUE(c.isVisible());
            c.view_Titulo->SetChecked(0, QStringLiteral("SELECIONADO"), true);
            EXPECT_EQ(marcas(c), (QStringList{"1", "0", "0"}));
            c.b_InverterSelecao->Press();
            EXPECT_EQ(marcas(c), (QStringList{"0", "1", "1"}));
            c.b_MarcarTodos->Press();
            EXPECT_EQ(marcas(c), (QStringList{"1", "1", "1"}));
            // The rows were left ticked by the button before, so they are cleared first; the two
            // ticks that follow then pick exactly R-2 and R-3, the receivables 29141 and 29142.
            c.b_DesmarcarTodos->Press();
            c.view_Titulo->SetChecked(1, QStringLiteral("SELECIONADO"), true);
            c.view_Titulo->SetChecked(2, QStringLiteral("SELECIONADO"), true);
            EXPECT_TRUE(layout::NumbersFormatted(c));
            layout::SavePicture(c, "titulos_compensacao.png");
            c.btnAdiciona->Press();
            // Still inside the dialog's steps, after "&OK" was accepted. The rows are written once
            // control is back in the note's add, which is why the same query is compared again
            // after the press.
            EXPECT_EQ(valorSql(compensacoes), "") << "the choice alone writes nothing";
        });
        d.b_add_vencimento->Press();
        // The offset does not reduce the payables: with 50,00 chosen, the instalments keep the
        // values they have without it and still add up to 100,01.
        EXPECT_EQ(grade(d), (QStringList{"CT10-1 30,00", "CT10-2 30,00", "CT10-3 40,01"}));
        // Both offsets go to the first instalment, although their 50,00 is more than its 30,00;
        // they are not spread over the others.
        EXPECT_EQ(valorSql(compensacoes), "29141>CT10-1, 29142>CT10-1");
        QStringList aba;
        for (d.Q_Titulo_Compensacao->First(); !d.Q_Titulo_Compensacao->Eof(); d.Q_Titulo_Compensacao->Next())
            aba << d.Q_Titulo_Compensacao->FieldByName("NUMERO_TITULO").AsString() + QStringLiteral(" ") +
                       d.Q_Titulo_Compensacao->FieldByName("VALOR_ABERTO").DisplayText();
        EXPECT_EQ(aba, (QStringList{"R-2 20,00", "R-3 30,00"}));
        // The two chosen receivables, 20,00 + 30,00.
        EXPECT_EQ(d.view_TituloCompensacao->FooterText(QStringLiteral("VALOR")), QStringLiteral("50,00"));
        EXPECT_TRUE(layout::OkAt(d, QSize(1280, 860)));
        layout::SavePicture(d, "nota_financeiro_titulos.png");
        // The receivables' tab has to be brought to the front before the second picture, which
        // otherwise would show the titles again.
        ASSERT_TRUE(testes::clicaAba(d.tbsTituloReceber));
        layout::SavePicture(d, "nota_financeiro_compensados.png");
    });
    // Offset against this note, they are not offered again (the note, now of 200,00, still has
    // something to cover).
    adminSql("UPDATE velmo_mat.nota_entrada SET valor_total = 200 WHERE sequencial_nota_entrada = 2501");
    nota([&](D& d) {
        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [&](Form& f) {
            auto& c = static_cast<purchase::TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(f);
            // With the total raised to 200, the note still lacks 200,00 - 100,01 = 99,99, so the
            // question is asked. Of the three receivables, R-1 alone was not used and is the one
            // left to offer.
            EXPECT_EQ(c.view_Titulo->ViewRowCount(), 1);
            c.B_Sair->Press();
        });
        d.b_add_vencimento->Press();
        EXPECT_TRUE(script.Done());
    });
}

// The database keeps one instalment row per note and linked title: a note's own title at its
// value (following it), an advance at what is open of it up to what the note still needs; let
// go of the note or deleted, the row goes; a second row replaces the first.
TEST_F(TitulosPagarNota, EveryLinkedTitleHasOneInstalmentRowForItsNote) {
    // Reads valor_pago, the part of the title that counts for this note, and not valor: an advance
    // of 200 may have just 55 of it here. Reading vencimentos_nota without joining the titles
    // means a row that outlived its title would show up.
    const std::string linhas = "SELECT COALESCE(string_agg(v.sequencial_titulo_pagar || ':' || v.valor_pago, ', ' "
                               "ORDER BY v.sequencial_titulo_pagar), '') FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = 2501";
    // The steps are cumulative and have to run in this order. The note is worth 100, so with 29150
    // at 45 the advance of 200 gets 100 - 45 = 55. The inserted row of 50 then stands in place of
    // that one and not beside it. Letting the advance go removes its row and leaves 29150 at 45,
    // until that title is deleted too.
    const struct {
        const char* caso;
        const char* sql;
        const char* esperado;
    } passos[] = {
        {"título da nota", "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem, "
                           "sequencial_nota_entrada) VALUES (29150, '10-1', 2501, 40, 1, 'M', 2501)", "29150:40.00"},
        {"o valor mudou", "UPDATE velmo_fin.titulo_pagar SET valor = 45 WHERE id_titulo_pagar = 29150", "29150:45.00"},
        {"adiantamento: só o que falta à nota",
         "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem) "
         "VALUES (29151, 'AD-9', 2501, 200, 1, 'A');"
         "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 2501 WHERE id_titulo_pagar = 29151", "29150:45.00, 29151:55.00"},
        {"uma segunda linha substitui a primeira",
         "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, valor, valor_pago) "
         "VALUES (29151, 29151, 2501, 200, 50)", "29150:45.00, 29151:50.00"},
        {"desvinculado", "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE id_titulo_pagar = 29151", "29150:45.00"},
        {"excluído", "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 29150", ""},
    };
    // No screen is opened in this loop: plain statements change the titles, so the instalment rows
    // that appear, follow and vanish are the database's own work.
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caso);
        adminSql(p.sql);
        EXPECT_EQ(valorSql(linhas), p.esperado);
    }
    // The grid: the note's titles without a row (at their value) and those with one (at the row's part).
    adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem, "
             "sequencial_nota_entrada, data_vencimento, codigo_indice, multa, mora_diaria) VALUES "
             "(29152, '10-2', 2501, 30, 1, 'M', 2501, current_date, 1, 1.5, 0.25), (29153, '10-3', 2501, 20, 1, 'M', 2501, current_date + 1, 1, 0, 0);"
             "UPDATE velmo_mat.vencimentos_nota SET valor_pago = 12 WHERE sequencial_titulo_pagar = 29153;"
             "DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 29152");
    nota([&](D& d) {
        // 10-2 lost its instalment row and is shown at its own 30; 10-3 kept one, cut to 12, and
        // is shown at that instead of its value of 20.
        EXPECT_EQ(grade(d), (QStringList{"10-2 30,00", "10-3 12,00"}));
        platform::db::Query& q = *d.Q_Titulo_Pagar;
        // `grade` has just walked the query to its end, so the first row has to be made current
        // again before its fields are read.
        q.First();
        // The fine of 1,50 is shown in a column of its own and is not added to the total, which
        // stays at 30,00.
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayText() + QStringLiteral(" ") + q.FieldByName("CIFRA").AsString() +
                      QStringLiteral(" ") + q.FieldByName("MULTA").DisplayText(),
                  QStringLiteral("30,00 R$ 1,50"));
        q.Last();
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayText(), QStringLiteral("12,00"));
        // The footer adds the parts shown, 30 + 12 = 42, and not the titles' values, which would
        // give 50.
        EXPECT_EQ(d.view_Titulo_Pagar->FooterText(QStringLiteral("VALOR_TITULO")), QStringLiteral("42,00"));
    });
}

// The supplier's settled advance AD-1 (30,00) and unsettled AD-2 (20,00), in company 1.
const char kAdiantamentos[] = R"SQL(
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem, data_emissao,
  data_vencimento, data_baixa) VALUES
  (29160, 'AD-1', 2501, 30, 1, 'A', current_date - 10, current_date - 5, current_date - 5),
  (29161, 'AD-2', 2501, 20, 1, 'A', current_date - 10, current_date + 5, NULL);
)SQL";

// One dialog stays open for three attempts: nothing picked, a settled advance together with an
// unsettled one, and the settled one alone. The order matters, because the successful pick takes
// AD-1 off the list and the mixed pick needs it there.
TEST_F(TitulosPagarNota, TheNoteTakesOnlySettledAdvancesAndAllThePickedOrNone) {
    adminSql(kFrete);
    adminSql(kAdiantamentos);
    // Leaves exactly the named titles selected. The former selection is cleared first, so an empty
    // list means no row at all. The Select flag adds to what is already selected, which lets
    // several numbers pile up, and Rows extends the pick from the first column to the whole line.
    const auto escolhe = [](purchase::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& a, const QStringList& numeros) {
        auto& g = *a.DBGrid1;
        g.View()->clearSelection();
        for (int i = 0; i < g.ViewRowCount(); ++i)
            if (numeros.contains(g.Value(g.RecordOfViewRow(i), QStringLiteral("NUMERO_TITULO")).toString()))
                g.View()->selectionModel()->select(g.View()->model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Restricted to origin 'A', so the carrier's instalments made later for the same note do not
    // mix with the advances taken.
    const std::string vinculados = "SELECT COALESCE(string_agg(t.numero_titulo || ' ' || v.valor_pago, ', ' ORDER BY t.numero_titulo), '') "
                                   "FROM velmo_mat.vencimentos_nota v JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar "
                                   "WHERE v.sequencial_nota_entrada = 2501 AND t.origem = 'A'";
    nota([&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [&](Form& f) {
            auto& a = static_cast<purchase::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento&>(f);
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Titulo Adiantamento"));
            // The dialog lists AD-1 and AD-2 alike: being unsettled does not keep a title off the
            // list, it is refused when picked.
            ASSERT_EQ(a.DBGrid1->ViewRowCount(), 2);
            EXPECT_FALSE(a.DBGrid1->Columns()[size_t(a.DBGrid1->ColumnIndex(QStringLiteral("OC")))].Visible) << "no advance names an order";
            escolhe(a, {});
            script.Expect("MessageDlg", "ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", int(mrOk));
            a.SpeedButton1->Press();
            // AD-1 could be taken by itself, but it is picked along with the unsettled AD-2 to
            // show that one bad pick stops both.
            escolhe(a, {"AD-1", "AD-2"});
            script.Expect("MessageDlg",
                          "O adiantamento não está liquidado! Efetue a liquidação deste título (AD-2) para poder inclui-lo nos Vencimentos desta Nota!",
                          int(mrOk));
            a.SpeedButton1->Press();
            EXPECT_EQ(valorSql(vinculados), "") << "an unsettled pick takes none";
            escolhe(a, {"AD-1"});
            EXPECT_TRUE(layout::NumbersFormatted(a));
            layout::SavePicture(a, "titulo_adiantamento.png");
            a.SpeedButton1->Press();
            // Already in the database with the dialog still open: the link is written by the
            // button, not when the dialog closes.
            EXPECT_EQ(valorSql(vinculados), "AD-1 30.00");
            EXPECT_EQ(a.DBGrid1->ViewRowCount(), 1) << "used up, it is not offered again";
            a.B_Sair->Press();
        });
        // After the dialog closes, the same press goes on to the instalments. The note of 100,01
        // less the advance of 30,00 leaves 70,01; 30 % of it is 21,003, giving 21,00 twice, and
        // the last instalment takes the 28,01 left.
        d.b_add_vencimento->Press();
        // The carrier's instalments cover what the advance left: 70,01.
        EXPECT_EQ(grade(d), (QStringList{"AD-1 30,00", "CT10-1 21,00", "CT10-2 21,00", "CT10-3 28,01"}));
    });
}

// Return bulletin 29170 of sales order 106 (condition of 28 days; its item 1061 at 2 % of
// commercial agreement) on the note: the single title's due date and discount.
const char kBoletim[] = R"SQL(
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, refaturamento, pendente_refaturamento,
  voucher_utilizado, codigo_empresa, sequencial_nota_entrada) VALUES (29170, 106, 0, 0, 0, 1, 2501);
INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto,
  sequencial_item_pedido, quantidade, peso, valor_unitario) SELECT 29170, 29170, i.sequencial_produto, i.sequencial_item_pedido, 1, 1, 1
  FROM velmo_ven.item_pedido i WHERE i.sequencial_item_pedido = 1061;
UPDATE velmo_ven.item_pedido SET desconto_contratual = 2 WHERE sequencial_item_pedido = 1061;
)SQL";

// Two dates compete, the order's condition counted from the issue and the company's minimum
// counted from the entry, and the later one wins. The cases swap the winner by moving the minimum
// from 0 to 60 days. The second also turns the agreement's discount on.
TEST_F(TitulosPagarNota, TheSingleTitleFallsDueAsTheOrdersSayAndTakesTheAgreementsDiscount) {
    adminSql(kBoletim);
    // `vencimento` is an SQL expression over the note under the alias n, put as it stands into the
    // query in the loop, so it may name the note's columns but not another table's.
    const struct {
        const char* caso;
        const char* prepara;
        const char* vencimento;  // SQL of the date shown
        const char* desconto;    // empty: none
    } casos[] = {
        {"o pedido vence depois do mínimo", "UPDATE velmo_fin.parametros SET dias_minimo_vencimento = 0, gera_desc_tit_acordo_comercial = 0",
         "n.data_emissao + interval '28 days'", ""},
        {"o mínimo vence depois do pedido, com desconto do acordo",
         "UPDATE velmo_fin.parametros SET dias_minimo_vencimento = 60, gera_desc_tit_acordo_comercial = 1", "n.data_entrada + interval '60 days'", "2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(c.prepara);
        // The database works out the expected date from the note's own dates and writes it as
        // day/month/year, the form the edit shows, so the text can be compared directly.
        const QString vencimento = QString::fromStdString(valorSql(std::string("SELECT to_char(") + c.vencimento +
                                                                   ", 'DD/MM/YYYY') FROM velmo_mat.nota_entrada n WHERE sequencial_nota_entrada = 2501"));
        nota([&](D& d) {
            script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
                auto& t = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
                EXPECT_EQ(t.DBEdit_Vencimento->text(), vencimento);
                // An edit left empty and one showing 0,00 both count as no discount, so they are
                // reduced to the same empty text before comparing. A case with a discount expects
                // the 2 of the order's item, shown as 2,00.
                EXPECT_EQ(t.DBEdit_Desconto->text().isEmpty() || t.DBEdit_Desconto->text() == QStringLiteral("0,00") ? QString()
                                                                                                                      : t.DBEdit_Desconto->text(),
                          QString::fromLatin1(c.desconto).isEmpty() ? QString() : QStringLiteral("2,00"));
                // True when the text has at least one character, so the type and date of the
                // discount are checked just in the case that has one. That date is the title's own
                // due date.
                if (*c.desconto) {
                    EXPECT_EQ(t.DBEdit_TipoDesconto->text(), QStringLiteral("P"));
                    EXPECT_EQ(t.DBEdit_DataDesconto->text(), vencimento);
                }
                // The question is expected although nothing was typed: the proposed title counts
                // as unsaved by itself.
                script.Expect("MessageDlg", "", int(mrNo));
                t.B_Sair->Press();
            });
            d.b_add_vencimento->Press();
        });
        // The refused title has to be gone before the next case, or it would already cover the
        // note and leave nothing to add.
        EXPECT_EQ(titulos(), "");
    }
}


// Purchase orders 2024/12 (advance AD-12 of 30,00) and 2024/13 (advance AD-13 of `valor13`)
// of the note's supplier, both delivered on note 2501; settled when `liquidado`.
std::string ordensComAdiantamento(const char* valor13, bool liquidado13) {
    // Builds one batch of statements, ended by a semicolon so that callers can append their own.
    // `valor13` is pasted in as an SQL number, with a point if it has cents, both in the
    // supplier's advance and in its title, so the two agree. AD-12 is settled whatever the
    // arguments; `liquidado13` decides whether AD-13 gets a settlement date or NULL. The
    // deliveries list order 13 before order 12, though the cases expect 12 to be taken first.
    return std::string(
               "INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, valor_total, enviada, aprovado, "
               "codigo_empresa, codigo_fornecedor, codigo_empenho) VALUES (2024, 12, 'OC-12', 50, 1, 'S', 1, 2501, 12), "
               "(2024, 13, 'OC-13', 30, 1, 'S', 1, 2501, NULL);"
               "INSERT INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES "
               "(2501, 2024, 13), (2501, 2024, 12);"
               "INSERT INTO velmo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, "
               "ano_ordem_compra, numero_ordem_compra) VALUES (29180, current_date, 30, 2024, 12), (29181, current_date, ") +
           valor13 +
           ", 2024, 13);"
           "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem, "
           "data_emissao, data_vencimento, data_baixa, id_adiantamento_fornecedor) VALUES "
           "(29180, 'AD-12', 2501, 30, 1, 'A', current_date - 10, current_date - 5, current_date - 5, 29180), "
           "(29181, 'AD-13', 2501, " +
           valor13 + ", 1, 'A', current_date - 10, current_date - 5, " + (liquidado13 ? "current_date - 5" : "NULL") + ", 29181);";
}

// An advance known through an order delivered on the note is taken by the add itself, and the
// clerk is just told. The dialog still opens afterwards for the advance that could not be taken
// that way.
TEST_F(TitulosPagarNota, TheSettledAdvancesOfTheNotesOrdersAreTakenWithoutAQuestion) {
    adminSql(kFrete);
    const std::string vinculados = "SELECT COALESCE(string_agg(t.numero_titulo || ' ' || v.valor_pago, ', ' ORDER BY t.numero_titulo), '') "
                                   "FROM velmo_mat.vencimentos_nota v JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar "
                                   "WHERE v.sequencial_nota_entrada = 2501 AND t.origem = 'A'";
    // The notice gives the amount used by the note, not the advance's full value. Here they are
    // equal, as 30,00 fits within the 100,01.
    const QString aviso12 = QStringLiteral("Atenção! Adiantamento gerado a partir da Ordem de Compra 2024/12 incluído automaticamente.\r"
                                           "Título: AD-12 Valor Compensado: 30,00");
    // AD-13 unsettled: the order's own advance is taken and reported, AD-13 is left for the
    // clerk, who closes the dialog; the carrier's instalments cover the 70,01 left.
    adminSql(ordensComAdiantamento("20", false));
    nota([&](D& d) {
        script.Expect("MessageDlg", aviso12, int(mrOk));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [&](Form& f) {
            auto& a = static_cast<purchase::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento&>(f);
            ASSERT_EQ(a.DBGrid1->ViewRowCount(), 1) << "AD-12 is used up";
            EXPECT_EQ(a.DBGrid1->Value(a.DBGrid1->RecordOfViewRow(0), QStringLiteral("OC")).toString(), QStringLiteral("2024/13"));
            // The column is visible because AD-13 names order 2024/13; with the advances that name
            // none, in the earlier case, the same column is hidden.
            EXPECT_TRUE(a.DBGrid1->Columns()[size_t(a.DBGrid1->ColumnIndex(QStringLiteral("OC")))].Visible);
            // Leaving without a pick keeps AD-13 off the note and lets the press go on to the
            // instalments.
            a.B_Sair->Press();
        });
        d.b_add_vencimento->Press();
        // The order's advance counts like one picked by hand: 100,01 - 30,00 = 70,01, split into
        // 21,00, 21,00 and 28,01.
        EXPECT_EQ(grade(d), (QStringList{"AD-12 30,00", "CT10-1 21,00", "CT10-2 21,00", "CT10-3 28,01"}));
    });
    EXPECT_EQ(valorSql(vinculados), "AD-12 30.00");
}

// AD-13 is settled here, so its payment state cannot be what keeps it off the note; being fully
// covered by the first order's advance is.
TEST_F(TitulosPagarNota, AnOrdersAdvanceIsNotTakenOnceTheNoteIsCovered) {
    adminSql(kFrete);
    // A note of 20,00: the first order's AD-12 covers it with 20,00 of its 30,00; the second
    // order's settled AD-13 is neither taken nor offered, and nothing is left to make.
    adminSql(ordensComAdiantamento("15", true) + "UPDATE velmo_mat.nota_entrada SET valor_total = 20 WHERE sequencial_nota_entrada = 2501");
    nota([&](D& d) {
        // Only this notice is scripted. The advance is worth 30,00, but 20,00 is all the note
        // needs, and the notice tells that part.
        script.Expect("MessageDlg",
                      "Atenção! Adiantamento gerado a partir da Ordem de Compra 2024/12 incluído automaticamente.\r"
                      "Título: AD-12 Valor Compensado: 20,00",
                      int(mrOk));
        d.b_add_vencimento->Press();
        // No instalment of the carrier follows: 20,00 less 20,00 leaves nothing to divide, even
        // with the freight rules on.
        EXPECT_EQ(grade(d), (QStringList{"AD-12 20,00"}));
    });
    // A '-' stands for NULL: the title of AD-13 was not tied to the note.
    EXPECT_EQ(valorSql("SELECT COALESCE(CAST(sequencial_nota_entrada AS text), '-') FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 29181"),
              "-");
}

// Inside the cost system, company 1 charged to cost object 9911: the automatic single title of
// a note that delivers order 2024/12 (50,00 of the note's 100,00, commitment 12) gets the
// order's cost line, and loses it with the title when the clerk leaves it unsaved.
TEST_F(TitulosPagarNota, AnAutomaticSingleTitleIsChargedToItsOrdersCommitment) {
    // The shared batch is trimmed to what this case needs: one delivered order and no advance
    // titles. With AD-12 still there, it would be taken first and the single title would no longer
    // be worth 100,00. The cost system's date, which kNota cleared, is set again here, so this
    // batch has to run after SetUp.
    adminSql(ordensComAdiantamento("20", false) +
             "DELETE FROM velmo_mat.ordem_compra_entregue WHERE numero_ordem_compra = 13;"
             "UPDATE velmo.config_velmo SET insere_titulo_automatico_nf = 1, data_sistema_custo_ne = DATE '2000-01-01';"
             "UPDATE velmo_fis.empresa SET codigo_objeto_custo = 9911 WHERE codigo_empresa = 1;"
             "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar IN (29180, 29181);"
             // The note's distribution alone (60/40) covers it, so the payables are not held.
             "DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 2501");
    // Writes a cost line as object|commitment|value. It goes through the title's link to the note,
    // so it covers whatever title the add makes without knowing its key.
    const std::string custo = "SELECT COALESCE(string_agg(c.codigo_objeto_custo || '|' || c.codigo_empenho || '|' || c.valor, ', '), '') "
                              "FROM velmo_fin.custo_titulo_pagar c JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = c.sequencial_titulo_pagar "
                              "WHERE t.sequencial_nota_entrada = 2501";
    nota([&](D& d) {
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
            auto& t = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            EXPECT_EQ(t.DBEdit_Valor->text(), QStringLiteral("100,00"));
            // Each part has its own source: object 9911 is the company's, commitment 12 is the
            // order's, and 50.00 is the order's value, half of the title's 100,00. The line is
            // already stored while the payable screen is open, like the title.
            EXPECT_EQ(valorSql(custo), "9911|12|50.00");
            t.SetActiveControl(t.DBEdit_Observacao);
            t.DBEdit_Observacao->TypeText(QStringLiteral("alterado"));
            script.Expect("MessageDlg", "", int(mrNo));
            t.B_Sair->Press();
        });
        // Inside the cost system the add is held until the distribution covers the note. Here 60 +
        // 40 reaches the 100,00, so the button must be usable; checking it first tells a held note
        // from a press that did nothing.
        ASSERT_TRUE(d.b_add_vencimento->isEnabled());
        d.b_add_vencimento->Press();
    });
    EXPECT_EQ(valorSql(custo), "");
    EXPECT_EQ(titulos(), "");
}

// The demo's note 4000 delivers order 2025/12, whose supplier was paid the settled advance
// AD-4000 of 200,00: "Adiciona" takes it without a question and the title of the 300,00 left goes
// through the payable screens.
TEST_F(TitulosPagarNota, TheDemoNoteOfAnOrderTakesTheOrdersAdvance) {
    // Goes through `detalhe` directly, because the fixture's `nota` opens note 2501 or a new one;
    // the click on the tab is therefore repeated here.
    detalhe(4000, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetCusto));
        script.Expect("MessageDlg",
                      "Atenção! Adiantamento gerado a partir da Ordem de Compra 2025/12 incluído automaticamente.\r"
                      "Título: AD-4000 Valor Compensado: 200,00",
                      int(mrOk));
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
            auto& t = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            // The advance is taken before the payable screen opens, so the value proposed is what
            // is left after its 200,00 and not the note's total.
            EXPECT_EQ(t.DBEdit_Valor->text(), QStringLiteral("300,00"));
            t.SetActiveControl(t.DBEdit_Observacao);
            t.DBEdit_Observacao->TypeText(QStringLiteral("alterado"));
            script.Expect("MessageDlg", "", int(mrNo));
            t.B_Sair->Press();
        });
        d.b_add_vencimento->Press();
        // Answering No drops the 300,00 title but not the advance, which was tied to the note
        // earlier in the same press and stays in the grid.
        EXPECT_EQ(grade(d), (QStringList{"AD-4000 200,00"}));
    });
}

}  // namespace
