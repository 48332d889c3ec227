// The collection instructions of a receivable title, driven from the title detail on a clone of
// the demo: an existing instruction takes only a new observation; a new one takes the server's
// date on a new title, its complement shaped by the instruction's kind, and only an instruction
// visible on titles that the user may give, checked when the code is left and again on saving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "receivables/AbreTitulo.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Controls.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

using namespace platform::ui;
using receivables::TF_Titulo_Receber_Novo;
using receivables::TF_Titulo_Receber_Novo_Detalhe;
using receivables::TF_Titulo_Receber_Novo_Detalhe_Instrucao;

namespace {

// Fixture for one title whose instructions are all known: the title starts with none and SetUp
// adds one, so a test can compare the complete list afterwards and notice a missing or extra row
// as well as a wrong value.
class InstrucaoTitulo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The NOT EXISTS picks a title without instructions, which the exact row counts below
        // depend on. With no such title, min() gives NULL and the assertion below stops the setup.
        titulo = valorSql("SELECT min(t.sequencial_titulo_receber) FROM velmo_fin.titulo_receber t WHERE t.codigo_empresa_local = 1 "
                          "AND NOT EXISTS (SELECT 1 FROM velmo_fin.instrucao_titulo i "
                          "WHERE i.sequencial_titulo_receber = t.sequencial_titulo_receber)");
        // The key is spliced as text into the statements that follow, so an empty one would break
        // their syntax. After this failure the test body is skipped but TearDown still runs, with
        // lista null.
        ASSERT_FALSE(titulo.empty());
        // One instruction for each case: 9901, 9902 and 9903 take a complement of kind D, C and V,
        // 9904 takes none, 9905 is not visible on titles, and 9906 is given to another user. The
        // title itself receives 9902 with '10,00' and 'obs antiga', the values that later checks
        // expect to find unchanged.
        executaSql("INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, complemento, tipo_complemento, "
                   "visivel_titulo_receber) VALUES "
                   "(9901, 'PROTESTAR EM', 1, 'D', 1), (9902, 'CONCEDER ABATIMENTO', 1, 'C', 1), "
                   "(9903, 'NAO PROTESTAR', 1, 'V', 1), (9904, 'BAIXAR TITULO', 0, NULL, 1), "
                   "(9905, 'INSTRUCAO OCULTA', 0, NULL, 0), (9906, 'INSTRUCAO RESTRITA', 0, NULL, 1);"
                   "INSERT INTO velmo_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario) VALUES (9906, 'OUTRO_USUARIO');"
                   "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento, data, "
                   "usuario, observacao, data_criacao) VALUES (" + titulo + ", 9902, '10,00', '2026-01-05', 'FULANO', "
                   "'obs antiga', '2026-01-05 10:00:00')");
        // The list form is created without an owner, so TearDown has to free it.
        lista = Form::Create<TF_Titulo_Receber_Novo>(nullptr);
    }
    void TearDown() override {
        // lista is still null when SetUp stopped at its assertion. The form is freed before the
        // base class tears down what it was working on.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The title detail on the demo title, with its instruction list.
    void abreTitulo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& drive) {
        // The qualified name is needed: a plain abreTitulo would find this member and not the
        // helper.
        tituloreceberteste::abreTitulo(script, *lista, std::stoll(titulo), drive);
    }
    // Queues the handler for the instruction dialog, so it must be called before the button that
    // opens the dialog is pressed. The lambda copies drive because it runs after this method has
    // returned. The cast is unchecked and relies on the form name matching the type.
    void instrucao(const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Instrucao&)>& drive) {
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Instrucao",
                           [drive](Form& f) { drive(static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f)); });
    }
    // Types the code and leaves the focus in the field. The check made on leaving runs only when
    // the caller moves the focus, which lets a test go straight to saving instead.
    static void codigo(TF_Titulo_Receber_Novo_Detalhe_Instrucao& i, const char* c) {
        i.SetActiveControl(i.DBEdit1);
        i.DBEdit1->TypeText(QString::fromLatin1(c));
    }
    // Puts the title's instructions on one line, in order of their id, as
    // code:complement:observation with a dash for null. The seeded row reads "9902:10,00:obs
    // antiga"; a second one without an observation adds " 9904:.:-".
    std::string instrucoes() {
        return valorSql("SELECT string_agg(codigo_instrucao || ':' || coalesce(complemento, '-') || ':' || coalesce(observacao, '-'), ' ' "
                        "ORDER BY id_instrucao_titulo) FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = " + titulo);
    }
    // The message names the user in upper case, so it is built from the session's own login and
    // holds for whatever account runs the tests.
    QString proibida() {
        return QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                              "\"INSTRUCAO RESTRITA\".  Por favor, verifique")
            .arg(QString::fromStdString(valorSql("SELECT upper(session_user)")));
    }
    // Today according to the server, cut to the day. The clock of the machine running the test
    // could be on another date.
    QDate hoje() { return db().scalar("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))").toDateTime().date(); }
    std::string titulo;
    TF_Titulo_Receber_Novo* lista = nullptr;
};

// Expected both when the code is left and when saving, so the two checks have to give the same
// words.
const char kInvalida[] = "A instrução de cobrança informada não é válida.";

// The dialog is opened through the modify button on the seeded row; the last check shows that the
// row was changed in place and its complement kept.
TEST_F(InstrucaoTitulo, AnExistingInstructionTakesOnlyANewObservation) {
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        // A fatal assertion inside a lambda leaves only that lambda. The checks after abreTitulo
        // still run.
        ASSERT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 1);
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(0, "DESCRICAO"), "CONCEDER ABATIMENTO");
        // Only queued here; it runs when b_mod_Instrucao is pressed at the end of the outer
        // lambda.
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            EXPECT_EQ(i.windowTitle(), "Detalhes Instrução");
            // The list type is spelled out because the controls are of different classes, from
            // which a plain braced list could not deduce one common pointer type.
            for (QWidget* w : std::initializer_list<QWidget*>{i.DBEdit_Data, i.DBEdit1, i.DBEdit_Complemento, i.DBEdit_Descricao,
                                                               i.b_instrucao})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(i.DBMemo_Observacao->isEnabled());
            EXPECT_FALSE(layout::SavePicture(i, "titulo_instrucao.png").isEmpty());
            EXPECT_FALSE(layout::SavePicture(t, "titulo_receber_detalhe.png").isEmpty());
            i.SetActiveControl(i.DBMemo_Observacao);
            // The prefix has 16 characters, so 16 + 1100 = 1116 are offered and the field keeps
            // the first 1024.
            i.DBMemo_Observacao->SetText("nova observação " + QString(1100, u'x'));
            EXPECT_EQ(i.DBMemo_Observacao->Text().size(), 1024);
            // A short text replaces the cut one, so the stored value can be compared in full.
            i.DBMemo_Observacao->SetText("nova observação");
            i.B_Grava->Press();
        });
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        t.b_mod_Instrucao->Press();
    });
    // Still a single row with its old complement: the new observation replaced 'obs antiga' and
    // added no instruction.
    EXPECT_EQ(instrucoes(), "9902:10,00:nova observação");
}

TEST_F(InstrucaoTitulo, TheComplementFollowsTheKindAndOnlyAllowedVisibleInstructionsAreSaved) {
    // A null mensagem means the code is accepted and the remaining columns are compared. Refused
    // codes leave mascara and complemento null, and the loop never reads them.
    const struct {
        const char* codigo;
        const char* mensagem;  // refused when leaving the code; "!" the forbidden message
        const char* mascara;   // the complement's input mask
        // somenteLeitura counts only while the field is enabled, so its value for 9904 is not
        // compared.
        bool habilitado, somenteLeitura;
        // What the record holds once the code is accepted: empty where the user has to type a
        // value, "." for 9903 and 9904, where nothing can be typed.
        const char* complemento;
    } casos[] = {
        {"9901", nullptr, "99/99/0000", true, false, ""},
        {"9902", nullptr, "", true, false, ""},
        {"9903", nullptr, "", true, true, "."},
        {"9904", nullptr, "", false, false, "."},
        {"9905", kInvalida, nullptr, false, false, nullptr},
        {"9906", "!", nullptr, false, false, nullptr},
        {"1234567", kInvalida, nullptr, false, false, nullptr},
    };
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            // On a stored title the date is today's on the server and not to be changed.
            EXPECT_FALSE(i.DBEdit_Data->isEnabled());
            EXPECT_EQ(i.DBEdit_Data->Date(), hoje());
            EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
            // All codes go through the same open dialog, so each case starts from the state the
            // previous one left. An accepted code must therefore reset mask, enabled state and
            // complement completely.
            for (const auto& c : casos) {
                SCOPED_TRACE(c.codigo);
                codigo(i, c.codigo);
                // The answer has to be scripted before the focus moves, since the message appears
                // during that move. The "!" marker stands for a text that depends on the session's
                // user and so is not a constant of the table.
                if (c.mensagem)
                    script.Expect("MessageDlg", std::string(c.mensagem) == "!" ? proibida() : QString::fromUtf8(c.mensagem), int(mrOk));
                i.SetActiveControl(i.DBMemo_Observacao);
                if (c.mensagem) {
                    // A refusal brings the focus back to the code, although the observation had
                    // been asked for.
                    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
                    // The two refusals differ in icon too: a forbidden instruction is shown as
                    // information, an unknown or hidden one as an error.
                    EXPECT_EQ(script.shown.back().icon, std::string(c.mensagem) == "!" ? "information" : "error");
                    continue;
                }
                // Qt can append a semicolon and the blank character to the mask it returns, so
                // only the part before the semicolon is compared. A field without a mask gives an
                // empty text, as 9902 to 9904 expect.
                EXPECT_EQ(i.DBEdit_Complemento->inputMask().section(';', 0, 0), QString::fromLatin1(c.mascara));
                EXPECT_EQ(i.DBEdit_Complemento->isEnabled(), c.habilitado);
                if (c.habilitado) EXPECT_EQ(i.DBEdit_Complemento->ReadOnly(), c.somenteLeitura);
                EXPECT_EQ(i.MainTable->FieldByName("COMPLEMENTO").AsString(), QString::fromLatin1(c.complemento));
                EXPECT_FALSE(i.MainTable->FieldByName("DESCRICAO").AsString().isEmpty());
            }
            // Saving checks again, also when the code was never left.
            for (const char* c : {"9905", "9906"}) {
                // The focus is not moved after typing, so the message expected next has to come
                // from saving.
                codigo(i, c);
                script.Expect("MessageDlg", std::string(c) == "9905" ? QString::fromUtf8(kInvalida) : proibida(), int(mrOk));
                i.B_Grava->Press();
                // A refused save keeps the dialog open, and the next code is typed into it.
                EXPECT_TRUE(i.isVisible()) << c;
            }
            // Ends with an accepted code, so that the dialog saves and closes and exactly one row
            // is added.
            codigo(i, "9904");
            i.SetActiveControl(i.DBMemo_Observacao);
            i.B_Grava->Press();
        });
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        t.b_add_instrucao->Press();
        // Read once the dialog has closed: the seeded row and the new one, without reopening the
        // title.
        EXPECT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 2);
    });
    // None of the refused codes left a row. The new row has "." as its complement and a null
    // observation, shown as a dash.
    EXPECT_EQ(instrucoes(), "9902:10,00:obs antiga 9904:.:-");
    // The creating user's numeric id, as the instruction screen stores it.
    EXPECT_EQ(valorSql("SELECT usuario = CAST(velmo.uid() AS varchar) AND usuario_criacao = upper(session_user) AND data = data_criacao FROM velmo_fin.instrucao_titulo "
                       "WHERE codigo_instrucao = 9904"),
              "t");
}

// The lookup is opened by key from the code field, and the row chosen there must fill the dialog
// just as a typed code does.
TEST_F(InstrucaoTitulo, TheLookupOffersOnlyVisibleInstructionsTheUserMayGive) {
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            // Queued inside the dialog's own handler because the lookup opens on top of it, when
            // F3 is pressed below.
            script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
                QStringList codigos;
                // Walks the whole query and not just the rows the grid has on screen, so a hidden
                // code further down would also be found.
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields(1).AsString();
                EXPECT_TRUE(codigos.contains("9901"));
                EXPECT_FALSE(codigos.contains("9905"));
                EXPECT_FALSE(codigos.contains("9906"));
                // The loop has left the query at its end, so the wanted row must be selected again
                // before OK is pressed.
                ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("Código"), 9901));
                p.B_OK->Press();
            });
            i.SetActiveControl(i.DBEdit1);
            i.PressKey(Qt::Key_F3);
            EXPECT_EQ(i.MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsInteger(), 9901);
            EXPECT_EQ(i.DBEdit_Descricao->text(), "PROTESTAR EM");
            // The same mask that typing 9901 gives: a choice in the lookup also shapes the
            // complement.
            EXPECT_EQ(i.DBEdit_Complemento->inputMask().section(';', 0, 0), "99/99/0000");
            // The chosen code counts as a change, so leaving asks whether to save. The answer No
            // drops it, and the final check finds only the seeded row.
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            i.B_Sair->Press();
        });
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        t.b_add_instrucao->Press();
    });
    EXPECT_EQ(instrucoes(), "9902:10,00:obs antiga");
}

TEST_F(InstrucaoTitulo, ANewTitleIsSavedBeforeItsFirstInstructionAndARefusedSaveOpensNoDialog) {
    // Counted before the new title is opened, to show at the end that neither the refused save nor
    // the exit stored one.
    const std::string titulos = valorSql("SELECT count(1) FROM velmo_fin.titulo_receber");
    tituloreceberteste::novoTitulo(script, *lista, [&](TF_Titulo_Receber_Novo_Detalhe& t) {
        EXPECT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 0);
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        // The incomplete title is refused by its own save; the row stays as typed, in insert.
        script.Expect("MessageDlg", "O empenho deve pertencer a um grupo de empenho", int(mrOk));
        // No handler is queued for the instruction dialog, because the title has to be saved first
        // and that save is refused.
        t.b_add_instrucao->Press();
        EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Insert);
        EXPECT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 0);
        // The title is still an unsaved insert, so leaving asks about it; No discards the row.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        t.B_Sair->Press();
    });
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.titulo_receber"), titulos);
}

}  // namespace

namespace {

// Title-updating instructions 9907 (older) and 9908 (newer) beside the demo's 9902; the user's
// right to delete comes from a velmo_rh.funcionario row, inserted when `direito` is given.
class AbaInstrucoes : public InstrucaoTitulo {
protected:
    // The base setup runs first because the rows below need the title it chose.
    void SetUp() override {
        InstrucaoTitulo::SetUp();
        // Both title rows carry code 9907 and are told apart by their fixed ids. Their dates, the
        // 6th and 7th of January, follow the 5th of the base's row, so the grid shows 9902, 99071
        // and 99072 as rows 0, 1 and 2.
        executaSql("INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, complemento, visivel_titulo_receber, "
                   "atualiza_titulo, campo_modificacao) VALUES (9907, 'ABATER VALOR', 0, 1, 1, 'V'), (9909, 'TROCAR ESPECIE', 0, 1, 0, 'I');"
                   "INSERT INTO velmo_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao, complemento, "
                   "data, data_criacao) VALUES (99071, " + titulo + ", 9907, '.', '2026-01-06', '2026-01-06 09:00:00'), "
                   "(99072, " + titulo + ", 9907, '.', '2026-01-07', '2026-01-07 09:00:00')");
    }
    // Ties the right to the session's login in upper case. The employee code is fixed, so a test
    // calls this once and changes the right afterwards with an UPDATE.
    void direito(int permite) {
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, permite_excluir_instrucoes) "
                   "VALUES (99001, upper(session_user), " + std::to_string(permite) + ")");
    }
    // Selects the row first because the button acts on the current one. The expected messages must
    // be scripted before the call. If the row is not found, only this helper returns, without
    // pressing the button.
    void exclui(TF_Titulo_Receber_Novo_Detalhe& t, long long chave) {
        ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), chave));
        t.b_del_instrucao->Press();
    }
    // Lists only the 9907 rows, so the seeded 9902 never appears. Once both are deleted the
    // aggregate has no rows, and the result is compared with an empty text.
    std::string chaves() {
        return valorSql("SELECT string_agg(CAST(id_instrucao_titulo AS text), ' ' ORDER BY id_instrucao_titulo) "
                        "FROM velmo_fin.instrucao_titulo WHERE codigo_instrucao = 9907 AND sequencial_titulo_receber = " + titulo);
    }
};

TEST_F(AbaInstrucoes, DeletingNeedsTheRightAndTakesTitleUpdatingInstructionsNewestFirst) {
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        EXPECT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 3);
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(0, "CODIGO_INSTRUCAO_COBRANCA"), "9902");  // oldest first
        // No employee row, then a row without the right.
        for (int permite : {-1, 0}) {
            SCOPED_TRACE(permite);
            // The -1 pass inserts nothing and stands for a user without an employee row; the 0
            // pass adds the row with the right denied.
            if (permite == 0) direito(0);
            script.Expect("MessageDlg", "Usuário não possui permissão para excluir a Instrução !", int(mrOk));
            exclui(t, 99072);
        }
        EXPECT_EQ(chaves(), "99071 99072");
        // Changed while the title is open, and the next deletion already goes by it: the right is
        // not fixed when the title is opened.
        executaSql("UPDATE velmo_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE codigo_funcionario = 99001");
        // The question comes first and the refusal only after Yes. 99071 is refused because the
        // newer 99072 is still there.
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        script.Expect("MessageDlg", "Exclusão Não Permitida! As instruções que estão configuradas para atualizar", int(mrOk));
        exclui(t, 99071);
        EXPECT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 3);
        EXPECT_EQ(chaves(), "99071 99072");
        // In this order each row is the newest one left when its turn comes, so both deletions go
        // through.
        for (long long chave : {99072LL, 99071LL}) {
            script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
            exclui(t, chave);
        }
        EXPECT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 1);
    });
    EXPECT_EQ(chaves(), "");
}

TEST_F(AbaInstrucoes, SentAnsweredAndFinancialReturnRowsStayAndASpeciesChangeIsRefused) {
    // With the right granted, the refusals below can only come from the state of the rows.
    direito(1);
    // The shipment, return and occurrence rows are inserted before the instructions point to them:
    // 99071 becomes sent, 99072 answered, and 9902 the product of a financial return.
    executaSql("INSERT INTO velmo_fin.remessa (sequencial_remessa, numero_remessa, data_remessa) VALUES (99001, 501, '2026-01-08');"
               "INSERT INTO velmo_fin.retorno (sequencial_retorno, data_retorno) VALUES (99001, '2026-01-09');"
               "UPDATE velmo_fin.instrucao_titulo SET sequencial_remessa = 99001 WHERE id_instrucao_titulo = 99071;"
               "UPDATE velmo_fin.instrucao_titulo SET sequencial_retorno = 99001 WHERE id_instrucao_titulo = 99072;"
               "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (99001, 101);"
               "UPDATE velmo_fin.instrucao_titulo SET id_boletim_ocorrencia_dev = 99001 WHERE codigo_instrucao = 9902");
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        const struct {
            long long chave;
            bool exclui;
        } linhas[] = {{99071, false}, {99072, false}};
        for (const auto& l : linhas) {
            ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), l.chave));
            EXPECT_EQ(t.b_del_instrucao->isEnabled(), l.exclui) << l.chave;
            t.Exclui_Instrucao->Click();  // the pop-up of a disabled button does nothing
        }
        // Rows 1 and 2 are 99071 and 99072, by date.
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(1, "NUMERO_REMESSA"), "501");
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(2, "SEQUENCIAL_RETORNO"), "99001");
        // The financial return's row: deletion and a new observation refused.
        ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9902));
        // Unlike the sent and answered rows, this one keeps the button enabled; its refusal comes
        // after the question has been answered.
        ASSERT_TRUE(t.b_del_instrucao->isEnabled());
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        script.Expect("MessageDlg", "Esta instrução foi gerada através da uma devolução financeira", int(mrOk));
        t.Exclui_Instrucao->Click();
        // Opened by the modify button below, on the 9902 row that is still selected.
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            i.SetActiveControl(i.DBMemo_Observacao);
            i.DBMemo_Observacao->SetText("outra");
            script.Expect("MessageDlg", "Esta instrução foi gerada através da uma devolução financeira", int(mrOk));
            i.B_Grava->Press();
            EXPECT_TRUE(i.isVisible());
            // The refused text is still pending in the dialog, so leaving asks about it.
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            i.B_Sair->Press();
        });
        t.b_mod_Instrucao->Press();
        // A species change belongs to the instruction screen.
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            // 9909 is the instruction seeded with 'I' as its modified field. It is accepted when
            // typed and refused on saving, through a MessageBox and not the usual MessageDlg.
            codigo(i, "9909");
            script.Expect("MessageBox", "Cadastro de Instruções", int(IDOK));
            i.B_Grava->Press();
            EXPECT_EQ(script.shown.back().caption, ".:: Atenção ::.");
            EXPECT_TRUE(i.isVisible());
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            i.B_Sair->Press();
        });
        t.b_add_instrucao->Press();
    });
    // The three rows from the setup: no deletion succeeded and 9909 was not added.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = " + titulo), "3");
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.instrucao_titulo WHERE codigo_instrucao = 9902 AND sequencial_titulo_receber = " +
                       titulo),
              "obs antiga");
}

TEST_F(AbaInstrucoes, ApprovalLocksModifyAndTheDoubleClickShowsOnlyAnObservation) {
    executaSql("UPDATE velmo_fin.instrucao_cobranca SET necessita_aprovacao = 1 WHERE codigo_instrucao = 9907;"
               "UPDATE velmo_fin.instrucao_titulo SET situacao_aprovacao = 'A' WHERE id_instrucao_titulo = 99071");
    // The title is opened anew in each pass, after the setting has been changed.
    for (int aprovacao : {0, 1}) {
        SCOPED_TRACE(aprovacao);
        executaSql("UPDATE velmo.config_velmo SET aprovacao_pagamento = " + std::to_string(aprovacao));
        abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
            ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
            const struct {
                long long chave;
                // Only the approved row depends on the setting: 99071 can be modified at 0 and is
                // locked at 1, while 99072 can be modified in both passes.
                bool modifica;
            } linhas[] = {{99071, aprovacao == 0}, {99072, true}};
            for (const auto& l : linhas) {
                ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), l.chave));
                EXPECT_EQ(t.b_mod_Instrucao->isEnabled(), l.modifica) << l.chave;
            }
            // Leaves only this lambda, so the viewer is tried just in the pass without approval.
            // The loop above has left 99072 selected, which has no observation.
            if (aprovacao) return;
            // No observation: nothing opens; one: the viewer, read-only.
            testes::duploCliqueLinha(t.DBGrid_Instrucao, t.Q_Instrucao->RecNo() - 1);
            ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9902));
            script.ExpectModal("F_Titulo_Receber_Novo_Observacao_Instrucao", [](Form& f) {
                auto& v = static_cast<receivables::TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
                EXPECT_EQ(v.DBMemo1->Text(), "obs antiga");
                EXPECT_TRUE(v.DBMemo1->isReadOnly());
                v.B_Sair->Press();
            });
            testes::duploCliqueLinha(t.DBGrid_Instrucao, t.Q_Instrucao->RecNo() - 1);
        });
    }
}

// Who checked and who approved an instruction (the latest of each), and a new instruction: refused
// without a code, then stored with the server's moment.
TEST_F(AbaInstrucoes, TheGridShowsTheCheckerAndApproverAndANewInstructionTakesTheServersTime) {
    // Two 'V' entries for the same instruction: CONFERENTE at 10:15:20 must win over ANTIGO at
    // 09:30:00. 99072 has no entries and must still be listed, with empty columns.
    executaSql("INSERT INTO velmo_fin.titulo_pagar_aprovacao (id_instrucao_titulo, tipo, usuario, data) VALUES "
               "(99071, 'V', 'ANTIGO', '2026-01-06 09:30:00'), (99071, 'V', 'CONFERENTE', '2026-01-06 10:15:20'), "
               "(99071, 'A', 'GERENTE', '2026-01-06 11:30:05')");
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        for (const char* coluna : {"USUARIO_VISTO", "DATA_VISTO", "USUARIO_APROVACAO", "DATA_APROVACAO"})
            EXPECT_GE(t.DBGrid_Instrucao->ColumnIndex(QString::fromLatin1(coluna)), 0) << coluna;
        ASSERT_EQ(t.DBGrid_Instrucao->ViewRowCount(), 3);
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(1, "USUARIO_VISTO"), "CONFERENTE");
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(1, "DATA_VISTO"), "06/01/2026 10:15:20");
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(1, "USUARIO_APROVACAO"), "GERENTE");
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(1, "DATA_APROVACAO"), "06/01/2026 11:30:05");
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(2, "USUARIO_VISTO"), "");
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            // Saving before any code is typed. The dialog stays open with the focus on the code,
            // and the same dialog then stores 9904.
            script.Expect("MessageDlg", "É necessário informar uma instrução de cobrança! Por Favor verifique! .", int(mrOk));
            i.B_Grava->Press();
            EXPECT_EQ(script.shown.back().icon, "error");
            EXPECT_TRUE(i.isVisible());
            EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
            codigo(i, "9904");
            i.SetActiveControl(i.DBMemo_Observacao);
            i.B_Grava->Press();
        });
        t.b_add_instrucao->Press();
        ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9904));
        // Taken from the selected record, so the grid's text is compared with the value it was
        // formatted from, cut to the minute.
        const QDateTime data = t.Q_Instrucao->FieldByName("DATA").AsDateTime();
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(t.Q_Instrucao->RecNo() - 1, "DATA"), data.toString("dd/MM/yyyy HH:mm"));
    });
    // Both columns must hold one and the same moment. It may lie up to 300 seconds from the
    // server's clock, since time passes between the save and this query.
    EXPECT_EQ(valorSql("SELECT data = data_criacao AND abs(extract(epoch FROM data - velmo.sysdate())) < 300 "
                       "FROM velmo_fin.instrucao_titulo WHERE codigo_instrucao = 9904 AND sequencial_titulo_receber = " + titulo),
              "t");
}

TEST_F(AbaInstrucoes, AnEmptiedComplementIsRefusedTheDateShowsItsTimeAndTheForeignSymbolsStay) {
    // Sets the title's index and the configured national currency to different values before the
    // title is opened; the symbol labels checked at the end depend on it.
    executaSql("UPDATE velmo_fin.titulo_receber SET codigo_indice = (SELECT max(codigo_indice) FROM velmo_fin.indice) "
               "WHERE sequencial_titulo_receber = " + titulo + ";"
               "UPDATE velmo.config_velmo SET moeda_nacional = -1");
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        // The seeded row was stored with a date alone, so its time shows as midnight.
        EXPECT_EQ(t.DBGrid_Instrucao->ViewText(0, "DATA"), "05/01/2026 00:00");
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            codigo(i, "9902");
            i.SetActiveControl(i.DBEdit_Complemento);
            i.DBEdit_Complemento->TypeText("5,00");
            // The clerk takes the amount out again before saving.
            for (auto [tecla, mod] : {std::pair{Qt::Key_A, Qt::ControlModifier}, std::pair{Qt::Key_Delete, Qt::NoModifier}}) {
                // Ctrl+A selects the amount and Delete removes it, as key events like a user's
                // own. sendEvent returns after the field has handled the key, so the text can be
                // checked right after the loop.
                QKeyEvent e(QEvent::KeyPress, tecla, mod);
                QApplication::sendEvent(i.DBEdit_Complemento, &e);
            }
            ASSERT_TRUE(i.DBEdit_Complemento->text().isEmpty());
            script.Expect("MessageDlg", "É necessário preencher o complemento para esta instrução! Por Favor verifique! .", int(mrOk));
            i.B_Grava->Press();
            EXPECT_EQ(script.shown.back().icon, "error");
            EXPECT_TRUE(i.isVisible());
            // The refused dialog is still open and usable: a new amount completes the same entry,
            // which then saves and closes.
            i.DBEdit_Complemento->TypeText("7,00");
            i.B_Grava->Press();
            EXPECT_FALSE(i.isVisible());
        });
        t.b_add_instrucao->Press();
        // A widget on a tab that is not in front is never reported as visible, so the tab is
        // brought forward before the labels are checked.
        ASSERT_TRUE(testes::clicaAba(t.TabSheet1));
        EXPECT_TRUE(t.Label_CifraAbatimento->isVisible());
        EXPECT_TRUE(t.Label_CifraAtualizado->isVisible());
    });
    // The seeded row was created in January and comes first. The erased 5,00 must not appear.
    EXPECT_EQ(valorSql("SELECT string_agg(complemento, ' ' ORDER BY data_criacao) FROM velmo_fin.instrucao_titulo "
                       "WHERE codigo_instrucao = 9902 AND sequencial_titulo_receber = " + titulo),
              "10,00 7,00");
}

// The title is edited but not saved by hand; adding and then modifying an instruction must each
// store that edit first, or reading the title back would lose it.
TEST_F(AbaInstrucoes, WhatTheClerkTypedInTheTitleIsStoredBeforeAnInstructionReadsTheTitleBack) {
    abreTitulo([&](TF_Titulo_Receber_Novo_Detalhe& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabSheet1));
        ASSERT_TRUE(t.DBMemo_Observacao->isEnabled());
        t.SetActiveControl(t.DBMemo_Observacao);
        t.DBMemo_Observacao->SetText("anotada 1");
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            codigo(i, "9904");
            i.SetActiveControl(i.DBMemo_Observacao);
            i.B_Grava->Press();
        });
        t.b_add_instrucao->Press();
        EXPECT_EQ(t.DBMemo_Observacao->Text(), "anotada 1");
        // Queried while the title is still open, so the text was stored by adding the instruction
        // and not by closing.
        EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + titulo), "anotada 1");
        EXPECT_TRUE(t.MainTable->Editing());
        // A change of observation saves the title too, changed or not, and leaves it in edit.
        ASSERT_TRUE(testes::clicaAba(t.TabSheet1));
        t.SetActiveControl(t.DBMemo_Observacao);
        // A different text from the first, so the final check can tell that the modify path stored
        // it as well.
        t.DBMemo_Observacao->SetText("anotada 2");
        ASSERT_TRUE(testes::clicaAba(t.TabSheet5));
        ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid_Instrucao, *t.Q_Instrucao, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 9904));
        instrucao([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& i) {
            i.SetActiveControl(i.DBMemo_Observacao);
            i.DBMemo_Observacao->SetText("conferida");
            i.B_Grava->Press();
        });
        t.b_mod_Instrucao->Press();
        EXPECT_EQ(t.DBMemo_Observacao->Text(), "anotada 2");
        EXPECT_TRUE(t.MainTable->Editing());
    });
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + titulo), "anotada 2");
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.instrucao_titulo WHERE codigo_instrucao = 9904 AND sequencial_titulo_receber = " + titulo),
              "conferida");
}

}  // namespace
